#pragma once

// Waiting for the device page to load a device. The page waits a while
// for a device's first answers when it opens it; on a busy machine the
// serial number may come after that wait, and the page loads the device
// only then. A test that looks at what a load leaves (the profile file, the
// page's transport, the views) waits for the load itself.

#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "hidtestsupport.h"
#include "waiting.h"

#include <QString>

namespace testsupport {

// Whether the page shows the device at path loaded: its link has the
// device's serial number and the page's transport is the link's (a device
// shown but not loaded leaves the page without one).
inline bool isDeviceLoaded(const DDevicePage &page, const QString &path)
{
    const DDeviceKeyboardLink *link = page.getDeviceLinkMap().value(path);
    return link && !link->getCurrentSN().isEmpty() && page.currentHidPath() == path && page.getCurrentHidInterface()
           && page.getCurrentHidInterface() == link->getHidInterface();
}

inline bool waitUntilDeviceLoaded(const DDevicePage &page, const QString &path, int timeoutMs = kDefaultWaitMs)
{
    return waitUntil([&] { return isDeviceLoaded(page, path); }, timeoutMs);
}

inline bool waitUntilDeviceLoaded(const DDevicePage &page, VirtualHidDevice *device, int timeoutMs = kDefaultWaitMs)
{
    return waitUntilDeviceLoaded(page, device->vendorPath(), timeoutMs);
}

} // namespace testsupport
