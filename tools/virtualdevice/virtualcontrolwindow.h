#pragma once

// A small window beside the program: one row per virtual device, to plug,
// unplug and replug it, send it a status report, make a keyboard change its
// light by itself or press and release a key, and see what it received and
// what its light is.

#include <QWidget>

class QCheckBox;
class QLabel;
class VirtualHidBus;
class VirtualHidDevice;

class VirtualControlWindow : public QWidget
{
    Q_OBJECT
public:
    explicit VirtualControlWindow(VirtualHidBus *bus, QWidget *parent = nullptr);

private:
    void refresh();
    static QString onboardText(VirtualHidDevice *device);
    static QString mouseSettingsText(VirtualHidDevice *device);
    static QString lightText(VirtualHidDevice *device);

    VirtualHidBus *m_bus;
    QList<QLabel *> m_counts;
    // Each device's "Plugged in", kept in step with the bus (an upgrade
    // takes a device off and puts it back by itself).
    QList<QCheckBox *> m_plugged;
    // What the light writes set on each device.
    QList<QLabel *> m_lights;
};
