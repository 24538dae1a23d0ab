// Fault scenarios with the virtual device: a device pulled out during the
// information query, during software light streaming and during a macro; a
// device that answers nothing; a device that floods input reports at 1000
// a second. In each the program keeps working: the GUI thread makes no call
// that waits on a device (the bus lists such calls by thread), closing what
// is open does not wait on the device (its reads are held until the test
// lets them go, or a macro's step lasts an hour), the device is found again
// after it comes back, and memory does not grow with the flood.

#include "hidscanscheduler.h"
#include "keyscript.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "waiting.h"

#include <QElapsedTimer>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using namespace keyscript;

namespace {

// How long after a flood's end the link may still be answering what it read.
constexpr int kFloodMarginMs = 20000;
// A macro step that outlasts any test.
constexpr int kHourMs = 60 * 60 * 1000;

qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

bool listed(const MainHidInterFace &scanner, const char *model)
{
    for (const hidStructInfo &i : scanner.getHidStructInfoList()) {
        if (qstrcmp(i.hidName, model) == 0)
            return true;
    }
    return false;
}

// Runs a scan on the scan scheduler's worker, as the main window does, and
// waits for its end.
bool scan(HidScanScheduler &scheduler, int mode)
{
    int finished = 0;
    QObject receiver;
    QObject::connect(&scheduler, &HidScanScheduler::sigScanFinished, &receiver, [&] { ++finished; });
    scheduler.requestScan(mode);
    return testsupport::waitUntil([&] { return finished > 0; });
}

// Runs call while the device's reads are held (VirtualHidDevice::holdReads,
// turned on before the read began): a call that waited for a held read
// would not return. So that such a call fails the test rather than hang it,
// a helper lets the reads go after the default wait, and the call counts as
// having waited. True when call returned with the reads still held.
bool returnedWhileReadsHeld(VirtualHidDevice *device, const std::function<void()> &call)
{
    std::mutex lock;
    std::condition_variable returnedWake;
    bool returned = false;
    bool letGo = false;
    std::thread ceiling([&] {
        std::unique_lock<std::mutex> lk(lock);
        if (!returnedWake.wait_for(lk, std::chrono::milliseconds(testsupport::kDefaultWaitMs),
                                   [&] { return returned; })) {
            letGo = true;
            device->holdReads(false);
        }
    });
    call();
    {
        std::lock_guard<std::mutex> g(lock);
        returned = true;
    }
    returnedWake.notify_all();
    ceiling.join();
    device->holdReads(false);
    return !letGo;
}

// A six-key report the device received with the usage among its keys.
bool holdsUsage(const QByteArray &report, int usage)
{
    return report.size() >= 14 && uchar(report.at(HidReport::CmdByte)) == HidReport::CmdSixKey
           && report.mid(8, 6).contains(char(usage));
}

QByteArray keyReport(int usage)
{
    return report({1, HidReport::CmdSixKey, 0, 0, 0, 8, 0, 0, usage});
}

} // namespace

class TstFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setSupportedList();
    }

    void unplugDuringTheInformationQuery()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        // The answer is held back, and the device is pulled out meanwhile.
        kb->holdAnswers(HidReport::CmdDeviceInfo, true);
        MainHidInterFace scanner(0, QStringLiteral("mainThread"));
        scanner.setHidNameList({QStringLiteral("BalmunRGB")});
        HidScanScheduler scheduler(&scanner);
        int finished = 0;
        connect(&scheduler, &HidScanScheduler::sigScanFinished, this, [&] { ++finished; });
        scope.bus->watchCallingThread();
        scheduler.requestScan(MainHidInterFace::ScanFull);
        QVERIFY(kb->waitForCommand(HidReport::CmdDeviceInfo, 1, testsupport::kDefaultWaitMs));
        scope.bus->unplug(kb);
        QTRY_COMPARE(finished, 1);
        QVERIFY(!listed(scanner, "BalmunRGB"));
        // The query waited on the scan's worker, not on the GUI thread.
        QCOMPARE(scope.bus->waitingCallsOfWatchedThread(), QStringList());

        // Back in, it is found by the next scan.
        kb->holdAnswers(HidReport::CmdDeviceInfo, false);
        scope.bus->plug(kb);
        QVERIFY(scan(scheduler, MainHidInterFace::ScanArrival));
        QVERIFY(listed(scanner, "BalmunRGB"));
    }

    // A device that never answers costs each scan the query's own waits and
    // is left out; a link opened on it leaves the GUI thread free, and
    // closing it does not wait for the read its reader sleeps in.
    void deviceThatAnswersNothing()
    {
        BusScope scope;
        VirtualHidDevice *silent = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        silent->setAnswering(false);
        VirtualHidDevice *good = scope.bus->addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("BormetRGB"), 0x0416, 0xC345));
        MainHidInterFace scanner(0, QStringLiteral("mainThread"));
        scanner.setHidNameList({QStringLiteral("BalmunRGB"), QStringLiteral("BormetRGB")});
        HidScanScheduler scheduler(&scanner);
        scope.bus->watchCallingThread();
        QVERIFY(scan(scheduler, MainHidInterFace::ScanFull));
        QVERIFY(!listed(scanner, "BalmunRGB"));
        QVERIFY(listed(scanner, "BormetRGB"));
        // One unanswered query: at most its tries, and reads that together
        // asked to wait no longer than the tries' waits.
        const VirtualHidDevice::ReadWaits waits = silent->readWaits();
        QVERIFY(silent->countOf(HidReport::CmdDeviceInfo) <= MainHidInterFace::kInfoTries);
        QCOMPARE(waits.unlimited, 0);
        QVERIFY2(waits.limitsMs <= MainHidInterFace::kInfoWaitMs * MainHidInterFace::kInfoTries,
                 qPrintable(QStringLiteral("%1 reads asked for %2 ms").arg(waits.reads).arg(waits.limitsMs)));
        QCOMPARE(scope.bus->waitingCallsOfWatchedThread(), QStringList());

        auto link = std::make_unique<DDeviceKeyboardLink>(1);
        link->openHidDevice(recordOf(silent, "BalmunRGB", 0));
        // The first handshake goes out a while after the serial inquiry.
        QVERIFY(waitForCmd(silent, HidReport::CmdHandshake));
        QVERIFY(link->getCurrentSN().isEmpty());
        QCOMPARE(scope.bus->waitingCallsOfWatchedThread(), QStringList());

        // The link's reader goes to sleep in a read that lasts until it is
        // interrupted or the test lets it go (a report the link passes over
        // ends the read it sleeps in now).
        silent->holdReads(true);
        silent->injectInput(report({1, 0x03}));
        QVERIFY(testsupport::waitUntil([&] { return silent->readWaits().heldNow == 1; }));
        QVERIFY2(returnedWhileReadsHeld(silent, [&] { link.reset(); }), "closing waited for the held read");
        Q_UNUSED(good)
    }

    void unplugDuringLightStreaming()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        auto link = std::make_unique<DDeviceKeyboardLink>(1);
        link->openHidDevice(recordOf(kb, "BalmunRGB", 0));
        MainHidInterFace *hid = link->getHidInterface();
        QVERIFY(hid->isLoopRunning());

        lightDealMain engine;
        engine.setHidInterface(hid);
        engine.setDeviceModel(QStringLiteral("BalmunRGB"));
        engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
        colorInfoData wave;
        wave.ledType = 1;
        wave.ledModeR = 200;
        wave.ledBrightness = 4;
        wave.ledSpeed = 2;
        engine.applyKeyboardLightEffect(wave);
        engine.clearLed_WaveFullColor_TabSaveUpdateAll();
        hid->setLightSynchronousStatus(true);
        engine.setLightSynchronize(true);
        engine.setHidSendThreadRunning(true);
        QTRY_VERIFY(kb->countOf(HidReport::CmdLightFrame) >= 20);

        int failedLightWrites = 0;
        QObject counter; // counts on this thread what the transport reports
        connect(hid, &MainHidInterFace::sigHidWriteErrorInfo, &counter, [&] { ++failedLightWrites; });
        scope.bus->watchCallingThread();
        scope.bus->unplug(kb);
        // The engine keeps producing frames meanwhile, and their writes fail.
        QTRY_VERIFY(failedLightWrites >= 50);
        QCOMPARE(scope.bus->waitingCallsOfWatchedThread(), QStringList());

        engine.setHidSendThreadRunning(false);
        hid->setLightSynchronousStatus(false);
        engine.setLightSynchronize(false);
        engine.stopAllThreads();
        // Closing ends (a hang fails the test by its time-out) and lets go of
        // the handle.
        link.reset();
        QCOMPARE(kb->openHandleCount(), 0);
    }

    void unplugDuringAMacro()
    {
        KeyboardRig rig;
        // Toggle mode: each macro plays until it is stopped. Macro 7 taps a
        // key every 20 ms; macro 8 presses another and then waits an hour.
        rig.assign({4, 1, "7", 3, 0});
        rig.assign({5, 1, "8", 3, 0});
        rig.addMacro(7, tap(0x0B, 20));
        rig.addMacro(8, {step(10, "key", 0x0C, "down"), step(kHourMs, "key", 0x0C, "up")});
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {4, 5}));
        QVERIFY(rig.keys(0));
        QTRY_VERIFY(rig.device->countOf(HidReport::CmdSixKey) >= 6);
        // Macro 8 pressed its key: it is in its hour's wait.
        QVERIFY(testsupport::waitUntil([&] {
            const QList<QByteArray> got = rig.records();
            return std::any_of(got.begin(), got.end(), [](const QByteArray &r) { return holdsUsage(r, 0x0C); });
        }));
        QCOMPARE(rig.link->liveMacroThreadCount(), 2);

        rig.scope.bus->watchCallingThread();
        const long writesBefore = rig.scope.bus->writeCount();
        rig.scope.bus->unplug(rig.device);
        // Macro 7 plays on into the gone device.
        QVERIFY(testsupport::waitUntil([&] { return rig.scope.bus->writeCount() >= writesBefore + 20; }));
        QCOMPARE(rig.scope.bus->waitingCallsOfWatchedThread(), QStringList());
        QCOMPARE(rig.link->liveMacroThreadCount(), 2);

        // Closing stops both macros within their steps: a close that waited
        // out macro 8's hour would not return.
        rig.link.reset();
        QCOMPARE(rig.device->openHandleCount(), 0);
    }

    // 1000 key reports a second for a few seconds: every report the link
    // reads is handled (the link answers each with its six-key report), the
    // GUI thread waits on the device for none, and memory stays where it was
    // after a first round. A reader that falls 64 reports behind loses the
    // oldest, as with hidraw; on a loaded machine that happens, so the
    // reports the device's handles threw away are no answers owed.
    void floodOfInputReports_data()
    {
        QTest::addColumn<bool>("garbage");
        QTest::newRow("key reports") << false;
        QTest::newRow("random bytes") << true;
    }
    void floodOfInputReports()
    {
        QFETCH(bool, garbage);
        KeyboardRig rig;
        QVERIFY(rig.open());
        rig.scope.bus->watchCallingThread();
        auto flood = [&](int count) {
            std::atomic<bool> done{false};
            std::thread t([&] {
                auto next = std::chrono::steady_clock::now();
                for (int i = 0; i < count; ++i) {
                    if (garbage)
                        rig.device->injectGarbage(1);
                    else
                        rig.device->injectInput(keyReport(i % 2 ? 0 : 0x04 + (i / 2) % 26));
                    next += std::chrono::milliseconds(1);
                    std::this_thread::sleep_until(next);
                }
                done = true;
            });
            // Long enough for the slowest (sanitizer) builds; join waits anyway.
            testsupport::waitUntil([&] { return done.load(); }, 120000);
            t.join();
        };
        const int sentBefore = rig.device->countOf(HidReport::CmdSixKey);
        const int droppedBefore = rig.device->droppedInputCount();
        flood(1000);
        QTest::qWait(300);
        const qint64 rssWarm = residentBytes();
        flood(3000);
        QTest::qWait(300);
        const qint64 rssAfter = residentBytes();
        // The link handled the reports without waiting on the device.
        QCOMPARE(rig.scope.bus->waitingCallsOfWatchedThread(), QStringList());
        if (!garbage) {
            // Every key report read was answered soon after the flood's end,
            // none twice: nothing piles up.
            const auto answered = [&] { return rig.device->countOf(HidReport::CmdSixKey) - sentBefore; };
            const auto dropped = [&] { return rig.device->droppedInputCount() - droppedBefore; };
            QElapsedTimer late;
            late.start();
            testsupport::waitUntil([&] { return answered() + dropped() >= 4000; }, kFloodMarginMs);
            qInfo("key reports: %d answered, %d lost unread, the last %lld ms after the flood's end", answered(),
                  dropped(), late.elapsed() + 300);
            QVERIFY2(answered() + dropped() >= 4000 && answered() <= 4000,
                     qPrintable(QStringLiteral("%1 answered, %2 lost unread").arg(answered()).arg(dropped())));
        }
        const qint64 grown = rssAfter - rssWarm;
        qInfo("flood of %d reports: resident memory %+lld KiB", 3000, grown / 1024);
        QVERIFY2(grown < 16 * 1024 * 1024, qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(grown / 1024)));
        // The link still works.
        QVERIFY(rig.keys(0, {0x05}));
        QVERIFY(rig.keys(0));
    }
};

QTEST_MAIN(TstFaults)
#include "tst_faults.moc"
