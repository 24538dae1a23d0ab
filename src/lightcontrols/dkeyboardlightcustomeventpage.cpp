#include "dkeyboardlightcustomeventpage.h"

#include <QVBoxLayout>

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent) : DOnboardKeyPage(parent)
{
    setObjectName(QStringLiteral("DKeyboardLightCustomEventPage"));
    m_layout->addStretch();
}

// No options to retranslate yet.
void DKeyboardLightCustomEventPage::updataAllUI()
{
}
