// Loading the current device: its wait, serial number, profile file with
// defaults, views, engines and tabs.

#include "ddevicepage.h"

#include "devicepagelog.h"

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qCDebug(lcDevicePage) << "load device" << strHidName << "from" << connectFrom;
}
