#include "dkeyboardlightcustomeventpage.h"

#include <QVBoxLayout>

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DKeyboardLightCustomEventPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// No options to restyle or retranslate yet.
void DKeyboardLightCustomEventPage::updateTheme()
{
}

void DKeyboardLightCustomEventPage::updataAllUI()
{
}
