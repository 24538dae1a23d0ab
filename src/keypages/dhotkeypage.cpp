#include "dhotkeypage.h"

#include <QLabel>
#include <QVBoxLayout>

DHotKeyPage::DHotKeyPage(QWidget *parent) : DKeyPage(parent)
{
    m_layout->addStretch();
    updataAllUI();
}

void DHotKeyPage::updataAllUI()
{
    m_title->setText(tr("Shortcuts"));
}
