#pragma once

// Device notifications on Linux: a libudev monitor of the hidraw and usb
// subsystems, read on the GUI thread through a QSocketNotifier. Each USB
// device or hidraw node that appears or goes away is handed on as a path
// text with its vendor and product ids ("/dev/hidraw5#vid_0c45&pid_a21c&mi_02"
// or "usb#vid_0c45&pid_a21c#<devpath>"). Events that arrive together are
// handed on once per kind and device.

#include "devicenotifier.h"

#include <QMap>

struct udev;
struct udev_monitor;
class QSocketNotifier;

class UdevMonitor : public DeviceNotifier
{
    Q_OBJECT
public:
    explicit UdevMonitor(QObject *parent = nullptr);
    ~UdevMonitor() override;

    bool start() override;
    QString errorString() const override { return m_error; }

    // What one udev event says.
    struct Event
    {
        QString action;
        QString subsystem;
        QString devtype;
        QString devpath;
        QString devnode;
        QMap<QString, QString> properties;
    };
    // The path text of an event; empty when it names no device with a
    // vendor and product id.
    static QString pathTextFor(const Event &event);
    // Drops repeats (same action and path text) from one batch of events and
    // returns the (action, path) pairs in order.
    static QList<QPair<QString, QString>> collapse(const QList<Event> &events);

private slots:
    void onReadable();

private:
    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QString m_error;
};
