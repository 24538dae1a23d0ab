#pragma once

// Tells the main window that a device interface arrived or was removed. The
// path text names the device so that the supported-device rules can match it
// (the vendor and product id texts are in it, "vid_0c45&pid_a21c" style).
// The program's notifier is the udev monitor; tests and the virtual-device
// program install their own factory before the main window asks for one.

#include <QObject>
#include <QString>

#include <functional>

class DeviceNotifier : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<DeviceNotifier *(QObject *parent)>;

    explicit DeviceNotifier(QObject *parent = nullptr) : QObject(parent) {}

    // Starts listening; false when notifications are not available (the
    // program then runs without hot-plug; errorString() says why).
    virtual bool start() = 0;
    virtual QString errorString() const { return QString(); }

    // A notifier from the installed factory, else a udev monitor.
    static DeviceNotifier *create(QObject *parent = nullptr);
    // Replaces the default notifier; an empty factory restores it.
    static void installFactory(Factory factory);

signals:
    void sigDeviceArrived(const QString &path);
    void sigDeviceRemoved(const QString &path);
};
