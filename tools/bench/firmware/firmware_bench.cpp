// qarvix_firmware_bench: what the firmware check costs the GUI thread.
//
//   qarvix_firmware_bench [--runs N]
//
// 1. One device's check (DMainWidget::checkDeviceFirmware's work: find the
//    image, read it, compare its version block) against the made-up images
//    of tools/firmwareimages: Intel HEX of 0x8000 bytes (a NUC121
//    keyboard), Intel HEX of 0x10000 bytes (the SN4B mouse) and the raw
//    0x80000-byte receiver image. N runs each (default 300); median and
//    99th percentile in ms.
// 2. A run whose version changed (the user settings of an older version):
//    one virtual keyboard on the main window, unplugged and plugged back
//    five times 150 ms apart; counts the device-list refreshes (each
//    schedules a check 2000 ms later) and the checks that ran (each finds
//    the keyboard and asks for the upgrade window).
// Run it with its own XDG_DATA_HOME and QT_QPA_PLATFORM=offscreen (the
// tools/bench/run script does).

#include "../benchstats.h"

#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dmainwidget.h"
#include "firmwarecheck.h"
#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"
#include "xmlrecords.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace benchstats;

namespace {

HidDeviceInfo record(const char *text)
{
    const QList<QByteArray> s = firmware::identitySections(text);
    HidDeviceInfo info;
    setFixedText(info.chipFamily, s[0].constData());
    setFixedText(info.identity1, s[1].constData());
    setFixedText(info.identity2, s[2].constData());
    setFixedText(info.identity3, s[3].constData());
    setFixedText(info.model, s[4].constData());
    setFixedText(info.firmwareVersion, s[5].constData());
    return info;
}

void oneDevice(int runs)
{
    struct Case
    {
        const char *label;
        const char *text;
        int mode;
    };
    const Case cases[] = {
        {"hex 0x8000", "NUC121,TA,K87,R1,BalmunRGB,V1.02", 0},
        {"hex 0x10000", "SN4B,TA,M01,R1,MalvenRGB,V1.02", 0},
        {"raw 0x80000", "9080,TA,K87,R1,DandorRGB,V1.02", 1},
    };
    for (const Case &c : cases) {
        const HidDeviceInfo info = record(c.text);
        std::vector<double> ms;
        bool upgradeable = true;
        for (int i = 0; i < runs; ++i) {
            const qint64 t0 = nowNs();
            const firmware::DeviceCheck r = firmware::checkDevice(info, [&c] { return c.mode; });
            ms.push_back(double(nowNs() - t0) / 1e6);
            upgradeable = upgradeable && r.upgradeable;
        }
        std::printf("firmware check %-12s median_ms=%.3f p99_ms=%.3f runs=%d found=%s\n", c.label, median(ms),
                    percentile(ms, 0.99), runs, upgradeable ? "yes" : "NO");
    }
}

void hotPlugRun()
{
    auto *bus = new VirtualHidBus; // transport threads use it to the end
    VirtualDeviceScenario kb = VirtualDeviceScenario::keyboard();
    kb.serial = QStringLiteral("%1").arg(1, 32, 10, QLatin1Char('0'));
    VirtualHidDevice *device = bus->addDevice(kb);
    HidBackend::install(bus);
    DeviceNotifier::installFactory([bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });
    auto *w = new DMainWidget;
    DeviceNotifier::installFactory({});

    int refreshes = 1; // the constructor's scan
    QObject::connect(w->scanner(), &MainHidInterFace::sigGetHidListSuccessful, w, [&refreshes] { ++refreshes; },
                     Qt::QueuedConnection);
    for (int i = 0; i < 5; ++i) {
        runEventLoop(150);
        bus->unplug(device);
        runEventLoop(150);
        bus->plug(device);
    }
    // Long enough for the last refresh's check and its open call.
    runEventLoop(6000);
    // The keyboard is upgradeable, so every check that ran asked for the
    // window once (the stand-in window never exists to stop it).
    std::printf("firmware hot-plug run: plug events=10 refreshes=%d checks(window opens)=%d upgradeable=%d\n",
                refreshes, w->upgradeWindowOpenCount(), int(w->upgradeState().upgradeList.size()));
    w->devicePage()->stopAllDevices();
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 300;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
    }
    QApplication app(argc, argv);
    // The settings of an older version: this run's version changed.
    QSettings old(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      + QStringLiteral("/UserConfig/QarvixConfig.ini"),
                  QSettings::IniFormat);
    old.setValue(QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("0.9.0.0"));
    old.sync();

    oneDevice(runs);
    hotPlugRun();
    std::fflush(stdout);
    std::_Exit(0);
}
