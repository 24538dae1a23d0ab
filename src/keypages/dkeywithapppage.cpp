#include "dkeywithapppage.h"

#include <QLabel>
#include <QVBoxLayout>

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent) : DKeyPage(parent)
{
    m_layout->addStretch();
    updataAllUI();
}

void DKeyWithAppPage::updataAllUI()
{
    m_title->setText(tr("Launch application"));
}
