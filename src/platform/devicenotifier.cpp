/*
 * Decides which notifier a caller gets: one from the installed factory, or a udev monitor when
 * none is set.
 */
#include "devicenotifier.h"

#include "udevmonitor.h"

namespace {
DeviceNotifier::Factory &installedFactory()
{
    // Built on first use, so the order of static initialisation does not matter.
    static DeviceNotifier::Factory factory;
    return factory;
}
} // namespace

DeviceNotifier *DeviceNotifier::create(QObject *parent)
{
    if (installedFactory())
        return installedFactory()(parent);
    return new UdevMonitor(parent);
}

void DeviceNotifier::installFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
