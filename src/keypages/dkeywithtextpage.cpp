#include "dkeywithtextpage.h"

#include <QLabel>
#include <QVBoxLayout>

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent) : DKeyPage(parent)
{
    m_layout->addStretch();
    updataAllUI();
}

void DKeyWithTextPage::updataAllUI()
{
    m_title->setText(tr("Text"));
}
