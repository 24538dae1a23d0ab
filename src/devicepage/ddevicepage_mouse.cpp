// The mouse topic: sniper key, DPI stages, report rate and the mouse
// profile reset.

#include "ddevicepage.h"

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_isSniperActive = set;
}

void DDevicePage::onMouseDpiInfoSet()
{
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
}

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int selIndex)
{
    Q_UNUSED(selIndex)
}
