#pragma once

// Device notifications from a virtual bus: each plug and unplug is handed on
// with the device's USB path, as the operating system names the device.

#include "devicenotifier.h"
#include "virtualhidbus.h"

class VirtualDeviceNotifier : public DeviceNotifier
{
    Q_OBJECT
public:
    explicit VirtualDeviceNotifier(VirtualHidBus *bus, QObject *parent = nullptr)
        : DeviceNotifier(parent), m_bus(bus)
    {
    }

    bool start() override
    {
        connect(m_bus, &VirtualHidBus::sigDeviceArrived, this, &DeviceNotifier::sigDeviceArrived,
                Qt::UniqueConnection);
        connect(m_bus, &VirtualHidBus::sigDeviceRemoved, this, &DeviceNotifier::sigDeviceRemoved,
                Qt::UniqueConnection);
        return true;
    }

private:
    VirtualHidBus *m_bus;
};
