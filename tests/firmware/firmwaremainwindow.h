#pragma once

// What the firmware tests on a main window share.

#include "appservices.h"
#include "ddevicekeyboardlink.h"
#include "dmainwidget.h"
#include "dupdatefirmwaredia.h"
#include "mainhidinterface.h"
#include "ddevicepage.h"
#include "updatefirmwareinfoitem.h"
#include "usersettings.h"
#include "virtualhidbus.h"
#include "waiting.h"

#include <QAbstractButton>
#include <QFile>
#include <QSettings>
#include <QStackedWidget>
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

// No serial number owed to an upgraded device (the window made next reads
// none).
inline void clearOwedSerials()
{
    QFile::remove(AppServices::owedSerialsFile());
}

// Whether the device's link knows its serial number, once it does.
inline bool serialKnown(DDevicePage *page, VirtualHidDevice *device)
{
    return testsupport::waitUntil([&] {
        const DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(device->vendorPath());
        return link && !link->getCurrentSN().isEmpty();
    });
}

// The upgrade window's row of a device, by its path or its model.
inline UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dia, VirtualHidDevice *device)
{
    for (UpdateFirmwareInfoItem *row : dia->rows())
        if (row->getHidPath() == device->vendorPath())
            return row;
    return nullptr;
}
inline UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dia, const QString &model)
{
    for (UpdateFirmwareInfoItem *row : dia->rows())
        if (row->getHidName() == model)
            return row;
    return nullptr;
}

// Waits until the row shows its upgrade complete.
inline bool waitUntilRowComplete(UpdateFirmwareInfoItem *row)
{
    auto *stack = row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    return stack && testsupport::waitUntil(
                        [stack] { return stack->currentWidget()->objectName() == QLatin1String("page_2"); },
                        testsupport::kLongWaitMs);
}

inline QAbstractButton *upgradeButton(UpdateFirmwareInfoItem *row)
{
    return row ? row->findChild<QAbstractButton *>(QStringLiteral("pushButton_Update")) : nullptr;
}

// Once the transfer runs (its bootloader holds it: the device's scenario
// has bootloaderHoldFrom), the time the upgraded device then has to come
// back; the hold ends.
inline bool limitReturnOnceRunning(VirtualHidBus &bus, DUpdateFirmwareDia *dia, int ms)
{
    if (!testsupport::waitUntil([&] { return bus.bootloader() && bus.bootloader()->isHolding(); }))
        return false;
    dia->bootloaderUpgrade()->setArrivalTimeout(ms);
    bus.bootloader()->holdFrom(-1);
    return true;
}

} // namespace firmwaretest
