// The input-report dispatchers of an open keyboard and an open mouse fed
// arbitrary reports. The input is cut into 64-byte reports (the last one
// padded with zeros); each goes to the link as the transport hands it over,
// a 64-byte value. Both links are opened once on the virtual device, in
// driver mode, with a profile of their own.

#include "fuzztargets.h"

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "hidbackend.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <cstring>

namespace {

hidStructInfo recordOf(VirtualHidDevice *d, int type)
{
    hidStructInfo info;
    info.vid = d->scenario().vid;
    info.pid = d->scenario().pid;
    setFixedText(info.hidPath, d->vendorPath().toLatin1().constData());
    setFixedText(info.hidName, d->scenario().model.toLatin1().constData());
    info.type = type;
    return info;
}

struct Rig
{
    VirtualHidBus bus;
    xmlInterface store;
    DDeviceKeyboardLink *keyboard = nullptr;
    DDeviceKeyboardLink *mouse = nullptr;
    VirtualHidDevice *keyboardDevice = nullptr;
    VirtualHidDevice *mouseDevice = nullptr;

    Rig()
    {
        const QString dir = fuzz::scratchDir();
        HidBackend::install(&bus);
        SupportedHidInfo kb;
        setFixedText(kb.Vid, "0416");
        setFixedText(kb.Pid, "B23C");
        SupportedHidInfo ms;
        setFixedText(ms.Vid, "0C45");
        setFixedText(ms.Pid, "A21C");
        ms.type = 1;
        DDataManager::getInstance()->setSupportHidList({kb, ms});

        keyboardDevice = bus.addDevice(VirtualDeviceScenario::keyboard());
        mouseDevice = bus.addDevice(VirtualDeviceScenario::mouse());
        keyboard = open(keyboardDevice, 0, dir + "/kb.xml", 1);
        mouse = open(mouseDevice, 1, dir + "/mouse.xml", 2);
        // Let the opening exchange (serial, light configuration, effect
        // lists) settle before the fuzzer's reports come in.
        settle(300);
    }

    DDeviceKeyboardLink *open(VirtualHidDevice *device, int type, const QString &profile, int index)
    {
        store.createXmlFile(profile);
        store.addConfig(profile, "1", "Profile 1", "", "", 0);
        auto *link = new DDeviceKeyboardLink(index);
        link->setProfileStore(&store, QFile::encodeName(profile).constData());
        link->setCurrentProfileIndex(1);
        link->openHidDevice(recordOf(device, type));
        return link;
    }

    // Runs the event loop for ms, sleeping while nothing happens.
    static void settle(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

Rig &rig()
{
    static Rig *r = new Rig; // lives as long as the process, as the program's links do
    return *r;
}

void feed(DDeviceKeyboardLink *link, const uint8_t *data, size_t size)
{
    for (size_t at = 0; at < size; at += HidReport::Size) {
        QByteArray report(HidReport::Size, 0);
        memcpy(report.data(), data + at, qMin(size - at, size_t(HidReport::Size)));
        link->onHidDataArrived(report, HidReport::Size, 1);
        // Queued work the report started (signals, timers of zero length).
        QCoreApplication::processEvents();
    }
}

} // namespace

namespace fuzz {

int keyboardReports(const uint8_t *data, size_t size)
{
    Rig &r = rig();
    HidBackend::install(&r.bus);
    feed(r.keyboard, data, size);
    r.keyboardDevice->clearRecords(); // the device keeps what it received

    return 0;
}

int mouseReports(const uint8_t *data, size_t size)
{
    Rig &r = rig();
    HidBackend::install(&r.bus);
    feed(r.mouse, data, size);
    r.mouseDevice->clearRecords();

    return 0;
}

} // namespace fuzz
