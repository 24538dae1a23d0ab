#pragma once

// The main window's part in a device-page test: the record it lists for a
// virtual device, and a scan handed to the page as the main window hands it.

#include "ddevicepage.h"
#include "hidtestsupport.h"

#include <QStringList>

namespace testsupport {

// The record of a device as the scanner lists it, under the model name the
// main window holds for it (a receiver's is "Dongle" while it has no
// keyboard); a receiver's USB product text is "Dongle".
inline hidStructInfo scannedRecordOf(VirtualHidDevice *d, const QString &name)
{
    const VirtualDeviceScenario scenario = d->scenario();
    hidStructInfo info = hidtest::recordOf(d, name.toUtf8().constData(),
                                           scenario.kind == VirtualDeviceScenario::Mouse ? 1 : 0);
    if (scenario.kind == VirtualDeviceScenario::Receiver)
        setFixedText(info.product, "Dongle");
    return info;
}

// The list handed to the page, then, when the page only refreshed its
// records, one removal per path gone and one arrival per path new since
// the page's own list (which stays as it was while the page holds lists).
inline void handScanToPage(DDevicePage &page, const QList<hidStructInfo> &list)
{
    QStringList before;
    for (const hidStructInfo &info : page.getHidStructInfoList())
        before.append(QString::fromLatin1(info.hidPath));
    QStringList after;
    for (const hidStructInfo &info : list)
        after.append(QString::fromLatin1(info.hidPath));
    if (page.updateHidDeviceList(list))
        return;
    for (const QString &path : before)
        if (!after.contains(path))
            page.hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
    for (const QString &path : after)
        if (!before.contains(path))
            page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
}

} // namespace testsupport
