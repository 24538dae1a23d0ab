#pragma once

// The firmware check of one device: does the image built in for its model
// belong to it and carry a newer version? And the upgrade state the main
// window keeps between the check and the upgrade.

#include "firmwareimage.h"
#include "hidstructinfo.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace firmware {

struct DeviceCheck
{
    bool upgradeable = false;
    QString imageName; // empty for a receiver's own record
    bool imageFound = false; // the image exists and opened
    QString newVersion; // the image's version when upgradeable
    // The chip family's image size once the image was found; 0 outside
    // the table.
    int imageSize = 0;
    // The connection mode read for the raw-image model (-1: not read).
    int dongleMode = -1;
};

// Checks one device record against the image for its model in the folder
// (a resource folder ending in "/"). connectionMode is asked only for the
// raw-image model: 0 wired, anything else through its receiver. Writes one
// debug line when an image exists but cannot be opened or is rejected.
DeviceCheck checkDevice(const HidDeviceInfo &info, const std::function<int()> &connectionMode,
                        const QString &folder = QLatin1String(kImageFolder));

// What the main window keeps of the last check for the upgrade window and
// the bootloader transfer.
struct UpgradeState
{
    // Devices found upgradeable by the last collection, in the scanner's
    // order, their newVersion filled.
    QList<HidDeviceInfo> upgradeList;
    // Scratch: the image version found for the device under examination.
    QString newVersion;
    // 1 when the last collection came from the settings dialog, 0 from the
    // delayed check.
    int startedFromCheck = 0;
    // Per HID path: the image size of every device examined, and the
    // connection mode read for the raw-image model.
    QMap<QString, int> imageSizes;
    QMap<QString, int> dongleModes;
};

} // namespace firmware
