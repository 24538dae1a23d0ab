#include "dchangprofilepage.h"

#include <QLabel>
#include <QVBoxLayout>

DChangProfilePage::DChangProfilePage(QWidget *parent) : DKeyPage(parent)
{
    m_layout->addStretch();
    updataAllUI();
}

void DChangProfilePage::updataAllUI()
{
    m_title->setText(tr("Switch profile"));
}
