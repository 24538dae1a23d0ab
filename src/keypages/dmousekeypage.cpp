#include "dmousekeypage.h"

#include <QLabel>
#include <QVBoxLayout>

DMouseKeyPage::DMouseKeyPage(QWidget *parent) : DKeyPage(parent)
{
    m_layout->addStretch();
    updataAllUI();
}

void DMouseKeyPage::updataAllUI()
{
    m_title->setText(tr("Mouse"));
}
