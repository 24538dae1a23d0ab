#pragma once

// A main window whose device notifications come from a virtual bus (the bus
// must already be installed as the HID backend, e.g. by hidtest::BusScope).

#include "devicenotifier.h"
#include "dmainwidget.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"

#include <memory>

namespace testsupport {

inline std::unique_ptr<DMainWidget> mainWindowOn(VirtualHidBus &bus)
{
    VirtualHidBus *busPtr = &bus;
    DeviceNotifier::installFactory([busPtr](QObject *parent) { return new VirtualDeviceNotifier(busPtr, parent); });
    auto w = std::make_unique<DMainWidget>();
    DeviceNotifier::installFactory({});
    return w;
}

} // namespace testsupport
