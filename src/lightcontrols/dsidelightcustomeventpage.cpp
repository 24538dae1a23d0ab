#include "dsidelightcustomeventpage.h"

#include <QVBoxLayout>

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent) : DOnboardKeyPage(parent)
{
    setObjectName(QStringLiteral("DSideLightCustomEventPage"));
    m_layout->addStretch();
}

// No options to retranslate yet.
void DSideLightCustomEventPage::updataAllUI()
{
}
