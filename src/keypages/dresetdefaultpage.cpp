#include "dresetdefaultpage.h"

#include <QLabel>
#include <QVBoxLayout>

DResetDefaultPage::DResetDefaultPage(QWidget *parent) : DKeyPage(parent)
{
    m_layout->addStretch();
    updataAllUI();
}

void DResetDefaultPage::updataAllUI()
{
    m_title->setText(tr("Default"));
}
