/*
 * Turns udev events into arrival and removal signals that carry a path text. start() builds the
 * chain of udev context, monitor and socket notifier; the notifier then calls onReadable()
 * whenever events wait. That slot copies the waiting events into plain structs, and collapse()
 * filters them and asks pathTextFor() for their texts. Those two are static and touch no udev
 * object, so they work on events built by hand.
 */
#include "udevmonitor.h"

#include <QRegularExpression>
#include <QSocketNotifier>

#include <libudev.h>

namespace {

// Brings an id to four lower-case hex digits, so that the same id from different sources gives the
// same text: "C45" and "0C45" both become "0c45". Text that is no hex number, or a value above
// FFFF such as "12345", gives an empty string, which callers take as no id.
QString hex4(const QString &text)
{
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    return ok && v <= 0xFFFF ? QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')) : QString();
}

QString idPart(const QString &vid, const QString &pid)
{
    return QStringLiteral("vid_%1&pid_%2").arg(vid, pid);
}

// libudev returns null for a field the event lacks; it becomes an empty string here.
QString text(const char *s)
{
    return s ? QString::fromLocal8Bit(s) : QString();
}

} // namespace

UdevMonitor::UdevMonitor(QObject *parent) : DeviceNotifier(parent) {}

UdevMonitor::~UdevMonitor()
{
    // The notifier goes first, because dropping the monitor closes the socket it watches. It has
    // no parent, so nothing else deletes it.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevMonitor::start()
{
    // The notifier is made last, so its presence means that the whole setup succeeded; a second
    // call changes nothing.
    if (m_notifier)
        return true;
    m_udev = udev_new();
    if (!m_udev) {
        m_error = QStringLiteral("udev is not available");
        return false;
    }
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor) {
        m_error = QStringLiteral("cannot open the udev monitor");
        return false;
    }
    // The filters have to be set before receiving is enabled to take effect. Matching on
    // usb_device keeps out the events of a device's single interfaces.
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device");
    if (udev_monitor_enable_receiving(m_monitor) < 0) {
        m_error = QStringLiteral("cannot receive udev events");
        return false;
    }
    const int fd = udev_monitor_get_fd(m_monitor);
    if (fd < 0) {
        m_error = QStringLiteral("the udev monitor has no socket");
        return false;
    }
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevMonitor::onReadable);
    return true;
}

void UdevMonitor::onReadable()
{
    QList<Event> events;
    // The monitor's socket does not block: null means that nothing more waits, which ends the
    // loop.
    while (udev_device *dev = udev_monitor_receive_device(m_monitor)) {
        Event e;
        e.action = text(udev_device_get_action(dev));
        e.subsystem = text(udev_device_get_subsystem(dev));
        e.devtype = text(udev_device_get_devtype(dev));
        e.devpath = text(udev_device_get_devpath(dev));
        e.devnode = text(udev_device_get_devnode(dev));
        for (const char *name : {"PRODUCT", "ID_VENDOR_ID", "ID_MODEL_ID", "DEVNAME"}) {
            if (const char *v = udev_device_get_property_value(dev, name))
                e.properties.insert(QLatin1String(name), text(v));
        }
        // The strings read above belong to the device, so they are copied into the event before
        // this releases it.
        udev_device_unref(dev);
        events.append(e);
    }
    for (const auto &pair : collapse(events)) {
        if (pair.first == QLatin1String("add"))
            emit sigDeviceArrived(pair.second);
        else
            emit sigDeviceRemoved(pair.second);
    }
}

QList<QPair<QString, QString>> UdevMonitor::collapse(const QList<Event> &events)
{
    QList<QPair<QString, QString>> out;
    for (const Event &e : events) {
        // Other actions, such as "bind" or "change", say nothing about a device coming or going.
        if (e.action != QLatin1String("add") && e.action != QLatin1String("remove"))
            continue;
        const QString path = pathTextFor(e);
        if (path.isEmpty())
            continue;
        const QPair<QString, QString> pair(e.action, path);
        if (!out.contains(pair))
            out.append(pair);
    }
    return out;
}

QString UdevMonitor::pathTextFor(const Event &e)
{
    if (e.subsystem == QLatin1String("hidraw")) {
        // .../1-2:1.2/0003:0C45:A21C.0005/hidraw/hidraw5
        static const QRegularExpression hid(
            QStringLiteral("/[0-9A-Fa-f]{4}:([0-9A-Fa-f]{4}):([0-9A-Fa-f]{4})\\.[0-9A-Fa-f]+/"));
        // Captures the interface number from a USB interface's directory name: 2 from "1-2:1.2".
        static const QRegularExpression usbInterface(QStringLiteral("/\\d+-[\\d.]+:\\d+\\.(\\d+)/"));
        const QRegularExpressionMatch m = hid.match(e.devpath);
        if (!m.hasMatch())
            return QString();
        QString node = e.devnode;
        if (node.isEmpty())
            node = e.properties.value(QStringLiteral("DEVNAME"));
        // With no node name at all the devpath takes its place; a bare name such as "hidraw5"
        // becomes "/dev/hidraw5".
        if (node.isEmpty())
            node = e.devpath;
        else if (!node.startsWith(QLatin1Char('/')))
            node.prepend(QLatin1String("/dev/"));
        QString path = node + QLatin1Char('#') + idPart(hex4(m.captured(1)), hex4(m.captured(2)));
        const QRegularExpressionMatch i = usbInterface.match(e.devpath);
        // A hidraw node that does not sit on a USB interface gets no "&mi_" part.
        if (i.hasMatch())
            path += QStringLiteral("&mi_%1").arg(i.captured(1).toInt(), 2, 10, QLatin1Char('0'));
        return path;
    }
    if (e.subsystem == QLatin1String("usb")) {
        QString vid = hex4(e.properties.value(QStringLiteral("ID_VENDOR_ID")));
        QString pid = hex4(e.properties.value(QStringLiteral("ID_MODEL_ID")));
        const QStringList product = e.properties.value(QStringLiteral("PRODUCT")).split(QLatin1Char('/'));
        // If either id is missing, both are taken from PRODUCT, so that the pair comes from one
        // source. PRODUCT has no leading zeros: "c45/a21c/101" gives "0c45" and "a21c". The size
        // check also covers a missing PRODUCT, which splits into one empty part.
        if ((vid.isEmpty() || pid.isEmpty()) && product.size() >= 2) {
            vid = hex4(product.at(0));
            pid = hex4(product.at(1));
        }
        if (vid.isEmpty() || pid.isEmpty())
            return QString();
        return QStringLiteral("usb#%1#%2").arg(idPart(vid, pid), e.devpath);
    }
    return QString();
}
