#pragma once

// What the firmware tests on a main window share.

#include "dmainwidget.h"
#include "mainhidinterface.h"
#include "ddevicepage.h"
#include "usersettings.h"
#include "waiting.h"

#include <QSettings>
#include <QStandardPaths>

namespace firmwaretest {

// Waits until the scanner has read the information of n devices and each
// has a link.
inline bool settled(DMainWidget *w, int n)
{
    return testsupport::waitUntil(
        [&] {
            if (w->scanner()->isScanning() || w->scanner()->getDeviceInfoList().size() != n)
                return false;
            return w->devicePage()->getDeviceLinkMap().size() == n;
        });
}

// The settings of an earlier run of this version: no delayed checks.
inline void storeCurrentVersion()
{
    QSettings ini(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      + QStringLiteral("/UserConfig/QarvixConfig.ini"),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("oldVersion/VersionInfo"), DefaultSettings().appVersion());
    ini.sync();
}

} // namespace firmwaretest
