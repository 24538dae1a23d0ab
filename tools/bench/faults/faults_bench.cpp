// qarvix_faults_bench: how long the GUI thread stalls in the fault scenarios
// of the fault tests (tests/faults), each run from its fault to the end of
// closing what was open.
//
//   qarvix_faults_bench [--runs N]
//
// The scenarios, each N runs (default 10); where the device holds a call, it
// holds it kHoldMs:
// 1. The information query's answer and its read held, the device pulled out.
// 2. A device that answers nothing: a scan with its read held, a link opened
//    on it, closed with its reader in a held read.
// 3. The same link closed (closeHid, as on the device's removal or before an
//    upgrade) with its writer in a held write.
// 4. Software light streaming with a frame's write held, the device pulled
//    out, the frames failing, closing.
// 5. Two macros playing (one in an hour's step), key reports coming, a write
//    held, the device pulled out, closing.
// 6. A flood of 1000 key reports at 1000 a second, the first kHoldMs with a
//    write held.
// The figure is the longest stall of the GUI thread in a run (the largest
// gap between two ticks of a 1 ms timer): median, 99th percentile and
// largest over the runs. A GUI thread that waited on a held call would stall
// at least kHoldMs. Run it with QT_QPA_PLATFORM=offscreen (tools/bench/run
// does).

#include "../benchstats.h"

#include "hidscanscheduler.h"
#include "keyscript.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "wavestream.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace benchstats;
using namespace keyscript;

namespace {

constexpr int kHoldMs = 300;
constexpr int kWaitMs = 20000;
constexpr int kHourMs = 60 * 60 * 1000;

// The largest gap between ticks of a 1 ms timer on the GUI thread while it
// runs.
struct StallWatch
{
    QTimer timer;
    qint64 last = 0;
    qint64 longest = 0;
    StallWatch()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    }
    void tick()
    {
        const qint64 now = nowNs();
        if (last)
            longest = std::max(longest, now - last);
        last = now;
    }
    void start()
    {
        last = nowNs();
        longest = 0;
        timer.start();
    }
    // The gap still open counts too.
    double stop()
    {
        tick();
        timer.stop();
        return double(longest) / 1e6;
    }
};

bool wait(const std::function<bool()> &done)
{
    return waitFor(done, kWaitMs);
}

QByteArray keyReport(int usage)
{
    return report({1, HidReport::CmdSixKey, 0, 0, 0, 8, 0, 0, usage});
}

// 1
bool informationQuery(StallWatch &watch, double &stallMs)
{
    BusScope scope;
    VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
    kb->holdAnswers(HidReport::CmdDeviceInfo, true);
    kb->holdReads(true);
    MainHidInterFace scanner(0, QStringLiteral("mainThread"));
    scanner.setHidNameList({QStringLiteral("BalmunRGB")});
    HidScanScheduler scheduler(&scanner);
    int finished = 0;
    QObject::connect(&scheduler, &HidScanScheduler::sigScanFinished, [&] { ++finished; });
    watch.start();
    scheduler.requestScan(MainHidInterFace::ScanFull);
    bool ok = wait([kb] { return kb->readWaits().heldNow == 1; });
    runEventLoop(kHoldMs);
    scope.bus->unplug(kb);
    kb->holdReads(false);
    ok = wait([&] { return finished == 1; }) && ok;
    stallMs = watch.stop();
    return ok;
}

// 2 and 3
bool silentDevice(StallWatch &watch, double &stallMs, bool writeHeld)
{
    BusScope scope;
    VirtualHidDevice *silent = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
    silent->setAnswering(false);
    MainHidInterFace scanner(0, QStringLiteral("mainThread"));
    scanner.setHidNameList({QStringLiteral("BalmunRGB")});
    HidScanScheduler scheduler(&scanner);
    int finished = 0;
    QObject::connect(&scheduler, &HidScanScheduler::sigScanFinished, [&] { ++finished; });
    std::unique_ptr<DDeviceKeyboardLink> link;
    bool ok = true;
    if (!writeHeld) {
        watch.start();
        silent->holdReads(true);
        scheduler.requestScan(MainHidInterFace::ScanFull);
        ok = wait([silent] { return silent->readWaits().heldNow == 1; });
        runEventLoop(kHoldMs);
        silent->holdReads(false);
        ok = wait([&] { return finished == 1; }) && ok;
        silent->holdReads(true);
        link = std::make_unique<DDeviceKeyboardLink>(1);
        link->openHidDevice(recordOf(silent, "BalmunRGB", 0));
        ok = wait([silent] { return silent->readWaits().heldNow == 1 && silent->countOf(HidReport::CmdHandshake) >= 1; })
             && ok;
        link.reset();
        silent->holdReads(false);
        stallMs = watch.stop();
        return ok;
    }
    link = std::make_unique<DDeviceKeyboardLink>(1);
    link->openHidDevice(recordOf(silent, "BalmunRGB", 0));
    silent->holdWrites(true);
    ok = wait([silent] { return silent->writesHeldNow() == 1; });
    watch.start();
    // The device lets the write go after kHoldMs, whatever the GUI thread does.
    std::thread release([silent] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
        silent->holdWrites(false);
    });
    link->getHidInterface()->closeHid();
    ok = wait([silent] { return silent->writesHeldNow() == 0; }) && ok;
    release.join();
    link.reset();
    stallMs = watch.stop();
    return ok && silent->openHandleCount() == 0;
}

// 4
bool lightStreaming(StallWatch &watch, double &stallMs)
{
    BusScope scope;
    VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
    auto link = std::make_unique<DDeviceKeyboardLink>(1);
    link->openHidDevice(recordOf(kb, "BalmunRGB", 0));
    MainHidInterFace *hid = link->getHidInterface();
    lightDealMain engine;
    testsupport::startWaveStream(engine, hid, QStringLiteral("BalmunRGB"));
    bool ok = wait([kb] { return kb->countOf(HidReport::CmdLightFrame) >= 20; });
    int failed = 0;
    QObject counter;
    QObject::connect(hid, &MainHidInterFace::sigHidWriteErrorInfo, &counter, [&] { ++failed; });
    watch.start();
    kb->holdWrites(true);
    ok = wait([kb] { return kb->writesHeldNow() == 1; }) && ok;
    runEventLoop(kHoldMs);
    scope.bus->unplug(kb);
    kb->holdWrites(false);
    ok = wait([&] { return failed >= 50; }) && ok;
    testsupport::stopWaveStream(engine, hid);
    engine.setHidInterface(nullptr);
    link.reset();
    stallMs = watch.stop();
    return ok && kb->openHandleCount() == 0;
}

// 5
bool macro(StallWatch &watch, double &stallMs)
{
    KeyboardRig rig;
    rig.assign({4, 1, "7", 3, 0});
    rig.assign({5, 1, "8", 3, 0});
    rig.addMacro(7, tap(0x0B, 20));
    rig.addMacro(8, {step(10, "key", 0x0C, "down"), step(kHourMs, "key", 0x0C, "up")});
    if (!rig.open() || !rig.keys(0, {4, 5}) || !rig.keys(0))
        return false;
    bool ok = wait([&] { return rig.link->liveMacroThreadCount() == 2 && rig.device->countOf(HidReport::CmdSixKey) >= 6; });
    watch.start();
    rig.device->holdWrites(true);
    ok = wait([&] { return rig.device->writesHeldNow() == 1; }) && ok;
    for (int i = 0; i < 10; ++i)
        rig.device->injectInput(keyReport(i % 2 ? 0 : 0x1E));
    runEventLoop(kHoldMs);
    const long writesBefore = rig.scope.bus->writeCount();
    rig.scope.bus->unplug(rig.device);
    rig.device->holdWrites(false);
    ok = wait([&] { return rig.scope.bus->writeCount() >= writesBefore + 20; }) && ok;
    rig.link.reset();
    stallMs = watch.stop();
    return ok && rig.device->openHandleCount() == 0;
}

// 6
bool flood(StallWatch &watch, double &stallMs)
{
    KeyboardRig rig;
    if (!rig.open())
        return false;
    const int sentBefore = rig.device->countOf(HidReport::CmdSixKey);
    const int droppedBefore = rig.device->droppedInputCount();
    watch.start();
    rig.device->holdWrites(true);
    bool ok = wait([&] { return rig.device->writesHeldNow() == 1; });
    std::atomic<bool> done{false};
    std::thread t([&] {
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            rig.device->injectInput(keyReport(i % 2 ? 0 : 0x04 + (i / 2) % 26));
            next += std::chrono::milliseconds(1);
            std::this_thread::sleep_until(next);
        }
        done = true;
    });
    runEventLoop(kHoldMs);
    rig.device->holdWrites(false);
    ok = wait([&] { return done.load(); }) && ok;
    t.join();
    ok = wait([&] {
        return rig.device->countOf(HidReport::CmdSixKey) - sentBefore + rig.device->droppedInputCount() - droppedBefore
               >= 1000;
    }) && ok;
    rig.link.reset();
    stallMs = watch.stop();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quietQtMessages();
    QLoggingCategory::setFilterRules(QStringLiteral("qarvix.*=false"));
    int runs = 10;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!strcmp(argv[i], "--runs"))
            runs = std::max(1, atoi(argv[++i]));
    }
    setSupportedList();

    struct Scenario
    {
        const char *label;
        std::function<bool(StallWatch &, double &)> run;
    };
    const std::vector<Scenario> scenarios = {
        {"information query held, pulled out", informationQuery},
        {"silent device: scan, open, close (read held)", [](StallWatch &w, double &s) { return silentDevice(w, s, false); }},
        {"silent device: closeHid with a write held", [](StallWatch &w, double &s) { return silentDevice(w, s, true); }},
        {"light streaming: write held, pulled out", lightStreaming},
        {"macros: write held, pulled out", macro},
        {"flood of 1000 key reports, write held", flood},
    };
    StallWatch watch;
    int failures = 0;
    for (const Scenario &s : scenarios) {
        std::vector<double> stalls;
        for (int r = 0; r < runs; ++r) {
            double stall = 0;
            if (s.run(watch, stall))
                stalls.push_back(stall);
            else
                ++failures;
        }
        std::printf("fault scenario %-46s longest GUI stall median %6.1f ms  p99 %6.1f ms  max %6.1f ms  (%zu runs; "
                    "the device holds a call %d ms)\n",
                    s.label, median(stalls), percentile(stalls, 0.99), percentile(stalls, 1.0), stalls.size(), kHoldMs);
    }
    if (failures) {
        std::fprintf(stderr, "%d scenario runs did not complete\n", failures);
        return 1;
    }
    return 0;
}
