#pragma once

// Virtual devices for the benchmarks that drive a device page: the
// supported-device entry that lets the page open a scenario's device, the
// device-list record of a plugged-in virtual device and its profile folder.

#include "ddatamanager.h"
#include "hidstructinfo.h"
#include "pathsafetext.h"
#include "virtualhidbus.h"

#include <QDir>
#include <QString>

namespace benchdevices {

// Makes the scenario's vendor and product ids a supported device of the type
// (0 keyboard, 1 mouse).
inline void registerSupported(const VirtualDeviceScenario &s, const char *hidType, int type)
{
    SupportedHidInfo supported;
    setFixedText(supported.hidType, hidType);
    setFixedText(supported.Vid, QByteArray::number(s.vid, 16).rightJustified(4, '0').constData());
    setFixedText(supported.Pid, QByteArray::number(s.pid, 16).rightJustified(4, '0').constData());
    setFixedText(supported.nucName, "bench");
    supported.type = type;
    DDataManager::getInstance()->setSupportHidList({supported});
}

// The device list's record of a plugged-in virtual device.
inline hidStructInfo recordOf(VirtualHidDevice *device, const QString &model, int type)
{
    hidStructInfo info;
    info.vid = device->scenario().vid;
    info.pid = device->scenario().pid;
    setFixedText(info.hidPath, device->vendorPath().toLatin1().constData());
    setFixedText(info.hidName, model.toLatin1().constData());
    info.type = type;
    return info;
}

// The folder of a device's profile file, created.
inline QString profileFolder(const QString &model, const QString &serial)
{
    const QString folder = DDataManager::getInstance()->getUserConfigDir() + QLatin1Char('/') + pathSafeText(model)
                           + QLatin1Char('/') + pathSafeText(serial);
    QDir().mkpath(folder);
    return folder;
}

} // namespace benchdevices
