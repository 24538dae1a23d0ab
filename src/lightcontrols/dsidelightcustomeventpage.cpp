#include "dsidelightcustomeventpage.h"

#include <QVBoxLayout>

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DSideLightCustomEventPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// No options to restyle or retranslate yet.
void DSideLightCustomEventPage::updateTheme()
{
}

void DSideLightCustomEventPage::updataAllUI()
{
}
