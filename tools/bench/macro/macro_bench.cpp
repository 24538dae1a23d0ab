// qarvix_macro_bench: how exactly macro steps keep their delays.
//
//   qarvix_macro_bench [--seconds N]
//
// A keyboard on the virtual bus has a key assigned a macro (mode 1) whose
// steps press and release one key, every step with the same delay. The key
// is pressed once; each step then reaches the device as a 0x04 report. The
// figure is the timing error of a step: the time between two consecutive
// step reports at the device minus the step's delay, for delays of 10, 50
// and 200 ms, given as median and 99th percentile (signed, and of the
// absolute value). Each delay runs for about N seconds (default 6).

#include "../benchstats.h"

#include "ddevicekeyboardlink.h"
#include "hidbackend.h"
#include "hidreport.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace benchstats;

MacroStepInfo step(int delay, int usage, bool down)
{
    MacroStepInfo s;
    setFixedText(s.mark, "m");
    setFixedText(s.delay, QByteArray::number(delay).constData());
    setFixedText(s.type, "key");
    setFixedText(s.keyCode, QByteArray::number(usage).constData());
    setFixedText(s.codeName, "B");
    setFixedText(s.operateExplain, down ? "down" : "up");
    return s;
}

QByteArray keyState(int usage)
{
    QByteArray r(64, 0);
    r[0] = 1;
    r[1] = char(HidReport::CmdSixKey);
    r[5] = 8;
    r[8] = char(usage);
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    int seconds = 6;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!strcmp(argv[i], "--seconds"))
            seconds = std::max(1, atoi(argv[++i]));
    }

    VirtualHidBus bus;
    HidBackend::install(&bus);
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
    s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
    VirtualHidDevice *device = bus.addDevice(s);

    const QString profile = home.filePath(QStringLiteral("profile.xml"));
    xmlInterface store;
    store.createXmlFile(profile);
    store.addConfig(profile, "1", "Bench", "", "", 0);
    store.addCustomKeyInfo(profile, "1", "4", "A", "1", "0", "1", "7");

    DDeviceKeyboardLink link(1);
    link.setProfileStore(&store, profile.toLocal8Bit().constData());
    link.setCurrentProfileIndex(1);
    hidStructInfo info;
    info.vid = s.vid;
    info.pid = s.pid;
    setFixedText(info.hidPath, device->vendorPath().toLatin1().constData());
    setFixedText(info.hidName, "BalmunRGB");
    info.type = 0;
    link.openHidDevice(info);
    if (!waitFor([&] { return link.isLightTypeListReceived(); }, 5000)) {
        fprintf(stderr, "the virtual keyboard did not answer\n");
        return 1;
    }

    printf("macro step timing error at the virtual device (ms)\n");
    printf("%8s %6s %10s %10s %10s %10s\n", "delay", "steps", "median", "p99", "|median|", "|p99|");
    for (int delay : {10, 50, 200}) {
        const int steps = std::max(20, seconds * 1000 / delay);
        QList<MacroStepInfo> list;
        for (int i = 0; i < steps; ++i)
            list.append(step(delay, 0x0B, i % 2 == 0));
        store.removeBindMacro(profile, "1", "Macro7");
        store.addBindMacro(profile, "1", list, "7", "Macro7");

        device->clearRecords();
        device->injectInput(keyState(4));
        waitFor([&] { return link.liveMacroThreadCount() > 0; }, 2000);
        if (!waitFor([&] { return link.liveMacroThreadCount() == 0; }, (steps * delay) * 2 + 5000)) {
            fprintf(stderr, "the macro did not end\n");
            return 1;
        }
        device->injectInput(keyState(0));
        waitFor([&] { return device->countOf(HidReport::CmdSixKey) >= steps + 3; }, 2000);

        // Reports: the key press, one per step, the macro's end, the release.
        const QList<VirtualRecord> keys = device->recordsOf(HidReport::CmdSixKey);
        std::vector<double> err;
        std::vector<double> abserr;
        for (int i = 2; i <= steps && i < keys.size(); ++i) {
            const double gapMs = double(keys[i].timeNs - keys[i - 1].timeNs) / 1e6;
            err.push_back(gapMs - delay);
            abserr.push_back(std::fabs(gapMs - delay));
        }
        if (err.empty()) {
            fprintf(stderr, "no step reports\n");
            return 1;
        }
        printf("%8d %6d %10.3f %10.3f %10.3f %10.3f\n", delay, steps, median(err),
               percentile(err, 0.99), median(abserr), percentile(abserr, 0.99));
        fflush(stdout);
    }
    link.stopAllMacroThreads();
    HidBackend::install(nullptr);
    return 0;
}
