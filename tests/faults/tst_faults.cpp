// Fault scenarios with the virtual device: a device pulled out during the
// information query, during software light streaming and during a macro; a
// device that answers nothing; a device that floods input reports at 1000
// a second. In each the program keeps working: the GUI thread makes no call
// that waits on a device (the bus lists such calls by thread), nor waits on
// the transport or the scan while the device holds one of their calls (it
// answers while the device still holds it: HeldCallWatch), closing what is
// open does not wait on the device (its reads or writes are held until the
// test lets them go, or a macro's step lasts an hour), the device is found
// again after it comes back, and memory does not grow with the flood.

#include "hidscanscheduler.h"
#include "keyscript.h"
#include "lightdealmain.h"
#include "lighttickers.h"
#include "mainhidinterface.h"
#include "waiting.h"
#include "wavestream.h"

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

// The watch on the GUI thread. The device holds a call of the transport or the
// scan (a write, a read) for as long as the test says; meanwhile the GUI
// thread must go on answering: a marker it posts itself after the call is
// handled behind every event queued before it, and the scenario's condition
// (the device still holds the call, the frames, steps or reports that came
// meanwhile were handled on it) is reached, before the hold ends. A GUI thread
// that waits on the transport or the device, whatever the call (the call
// itself, a lock the transport keeps over it, a condition signalled after it,
// a join of the thread that makes it), does neither until the hold ends, on a
// slow machine as on a fast one. The hold is the test's to end once the watch
// is over; so that a held GUI thread fails the test instead of hanging it, a
// helper thread ends it after the default wait (letGo), and the watch fails.
class HeldCallWatch
{
public:
    explicit HeldCallWatch(std::function<void()> letGo) : m_letGo(std::move(letGo)) {}

    // Runs act on the GUI thread (the call that must not wait; none for a
    // scenario driven by the device's own events), then the event loop until
    // the marker is answered and reached() holds. True when both came before
    // the hold ended.
    bool answers(const std::function<void()> &act, const std::function<bool()> &reached = {})
    {
        std::mutex lock;
        std::condition_variable wake;
        bool answered = false; // GUI thread only
        bool done = false;
        bool letGo = false;
        std::thread helper([&] {
            std::unique_lock<std::mutex> lk(lock);
            if (!wake.wait_for(lk, std::chrono::milliseconds(testsupport::kDefaultWaitMs), [&] { return done; })) {
                letGo = true;
                lk.unlock();
                m_letGo();
            }
        });
        if (act)
            act();
        // The marker is posted by the GUI thread itself once act is back, so
        // it is answered only after every event queued before it was handled.
        // (Posted from another thread, the hand-over would go through Qt's
        // own locks, which the thread sanitizer does not see.)
        QObject marker;
        QMetaObject::invokeMethod(&marker, [&answered] { answered = true; }, Qt::QueuedConnection);
        testsupport::waitUntil(
            [&] {
                std::lock_guard<std::mutex> g(lock);
                if (!letGo && answered && (!reached || reached()))
                    done = true;
                return done || letGo;
            },
            testsupport::kLongWaitMs);
        wake.notify_all();
        helper.join();
        std::lock_guard<std::mutex> g(lock);
        failure = done ? QString()
                       : QStringLiteral("the GUI thread %1 while the device held the call")
                             .arg(answered ? QStringLiteral("did not get through its events")
                                           : QStringLiteral("did not answer"));
        return done;
    }

    QString failure;

private:
    std::function<void()> m_letGo;
};

// Counts the events the GUI thread hands to objects of one class (a light
// ticker's ticks, say). The GUI thread reads the count between events, so
// every event it counted has been handled by then.
class DeliveredEvents : public QObject
{
public:
    explicit DeliveredEvents(const char *className) : m_className(className) { qApp->installEventFilter(this); }
    ~DeliveredEvents() override { qApp->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (watched->inherits(m_className))
            ++m_count;
        return false;
    }

private:
    const char *m_className;
    int m_count = 0;
};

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
        // The answer is held back, the query's read for it waits until the
        // device is pulled out, and it is pulled out meanwhile.
        kb->holdAnswers(HidReport::CmdDeviceInfo, true);
        kb->holdReads(true);
        MainHidInterFace scanner(0, QStringLiteral("mainThread"));
        scanner.setHidNameList({QStringLiteral("BalmunRGB")});
        HidScanScheduler scheduler(&scanner);
        int finished = 0;
        connect(&scheduler, &HidScanScheduler::sigScanFinished, this, [&] { ++finished; });
        scope.bus->watchCallingThread();
        HeldCallWatch watch([kb] { kb->holdReads(false); });
        QVERIFY2(watch.answers([&] { scheduler.requestScan(MainHidInterFace::ScanFull); },
                               [kb] { return kb->countOf(HidReport::CmdDeviceInfo) == 1 && kb->readWaits().heldNow == 1; }),
                 qPrintable(watch.failure));
        scope.bus->unplug(kb);
        kb->holdReads(false);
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
    // closing it waits neither for the read its reader sleeps in nor for a
    // write the device holds.
    void deviceThatAnswersNothing_data()
    {
        QTest::addColumn<bool>("writeHeld");
        QTest::newRow("closed with its reader in a held read") << false;
        QTest::newRow("closed with its writer in a held write") << true;
    }
    void deviceThatAnswersNothing()
    {
        QFETCH(bool, writeHeld);
        BusScope scope;
        VirtualHidDevice *silent = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        silent->setAnswering(false);
        VirtualHidDevice *good = scope.bus->addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("BormetRGB"), 0x0416, 0xC345));
        MainHidInterFace scanner(0, QStringLiteral("mainThread"));
        scanner.setHidNameList({QStringLiteral("BalmunRGB"), QStringLiteral("BormetRGB")});
        HidScanScheduler scheduler(&scanner);
        int finished = 0;
        connect(&scheduler, &HidScanScheduler::sigScanFinished, this, [&] { ++finished; });
        scope.bus->watchCallingThread();
        // The query's read waits on the scan's worker until the test lets it
        // go; the GUI thread answers meanwhile.
        silent->holdReads(true);
        HeldCallWatch watch([silent] {
            silent->holdReads(false);
            silent->holdWrites(false);
        });
        QVERIFY2(watch.answers([&] { scheduler.requestScan(MainHidInterFace::ScanFull); },
                               [silent] { return silent->readWaits().heldNow == 1; }),
                 qPrintable(watch.failure));
        silent->holdReads(false);
        QTRY_COMPARE(finished, 1);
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

        // The link's reader sleeps in a read that lasts until it is
        // interrupted or the test lets it go; the GUI thread opens the link
        // and its handshake timer queues the first handshake meanwhile (it
        // goes out a while after the serial inquiry).
        std::unique_ptr<DDeviceKeyboardLink> link;
        silent->holdReads(true);
        QVERIFY2(watch.answers(
                     [&] {
                         link = std::make_unique<DDeviceKeyboardLink>(1);
                         link->openHidDevice(recordOf(silent, "BalmunRGB", 0));
                     },
                     [silent] {
                         return silent->readWaits().heldNow == 1 && silent->countOf(HidReport::CmdHandshake) >= 1;
                     }),
                 qPrintable(watch.failure));
        QVERIFY(link->getCurrentSN().isEmpty());
        QCOMPARE(scope.bus->waitingCallsOfWatchedThread(), QStringList());

        if (!writeHeld) {
            // Closing ends the held read instead of waiting for it.
            QVERIFY2(watch.answers([&] { link.reset(); }), qPrintable(watch.failure));
            silent->holdReads(false);
        } else {
            // The writer sits in a handshake's write that the device holds;
            // the GUI thread closes the transport (as the device page does
            // when the device goes, and the main window before an upgrade)
            // and answers while the write is still held.
            silent->holdWrites(true);
            QVERIFY(testsupport::waitUntil([silent] { return silent->writesHeldNow() == 1; }));
            QVERIFY2(watch.answers([&] { link->getHidInterface()->closeHid(); },
                                   [silent] { return silent->writesHeldNow() == 1; }),
                     qPrintable(watch.failure));
            QVERIFY(!link->getHidInterface()->isLoopRunning());
            silent->holdWrites(false);
            silent->holdReads(false);
            link.reset();
        }
        QCOMPARE(silent->openHandleCount(), 0);
        QCOMPARE(scope.bus->waitingCallsOfWatchedThread(), QStringList());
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
        testsupport::startWaveStream(engine, hid, QStringLiteral("BalmunRGB"));
        QTRY_VERIFY(kb->countOf(HidReport::CmdLightFrame) >= 20);

        // The writer sits in a frame's write that the device holds; the
        // engine goes on making frames and offering them on the GUI thread,
        // which answers meanwhile. Then the device is pulled out and the
        // held write fails.
        const DeliveredEvents frameTicks(sendLightUpdataThread::staticMetaObject.className());
        scope.bus->watchCallingThread();
        kb->holdWrites(true);
        QVERIFY(testsupport::waitUntil([kb] { return kb->writesHeldNow() == 1; }));
        const int ticksBefore = frameTicks.count();
        HeldCallWatch watch([kb] { kb->holdWrites(false); });
        QVERIFY2(watch.answers({}, [&] { return kb->writesHeldNow() == 1 && frameTicks.count() >= ticksBefore + 10; }),
                 qPrintable(watch.failure));

        int failedLightWrites = 0;
        QObject counter; // counts on this thread what the transport reports
        connect(hid, &MainHidInterFace::sigHidWriteErrorInfo, &counter, [&] { ++failedLightWrites; });
        scope.bus->unplug(kb);
        kb->holdWrites(false);
        // The engine keeps producing frames meanwhile, and their writes fail.
        QTRY_VERIFY(failedLightWrites >= 50);
        QCOMPARE(scope.bus->waitingCallsOfWatchedThread(), QStringList());

        testsupport::stopWaveStream(engine, hid);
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

        // The writer sits in a write that the device holds; macro 7's steps
        // and key reports (each answered with a six-key report) go on
        // through the GUI thread, which answers meanwhile. Then the device is
        // pulled out and the held write fails.
        rig.scope.bus->watchCallingThread();
        int reportsHandled = 0;
        QObject counter; // after the link's own handling of each report
        connect(rig.link->getHidInterface(), &MainHidInterFace::sigHidDataArrived, &counter,
                [&] { ++reportsHandled; });
        rig.device->holdWrites(true);
        QVERIFY(testsupport::waitUntil([&] { return rig.device->writesHeldNow() == 1; }));
        HeldCallWatch watch([&] { rig.device->holdWrites(false); });
        QVERIFY2(watch.answers(
                     [&] {
                         for (int i = 0; i < 10; ++i)
                             rig.device->injectInput(keyReport(i % 2 ? 0 : 0x1E));
                     },
                     [&] { return rig.device->writesHeldNow() == 1 && reportsHandled >= 10; }),
                 qPrintable(watch.failure));
        const long writesBefore = rig.scope.bus->writeCount();
        rig.scope.bus->unplug(rig.device);
        rig.device->holdWrites(false);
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
        int reportsHandled = 0;
        QObject counter; // after the link's own handling of each report
        connect(rig.link->getHidInterface(), &MainHidInterFace::sigHidDataArrived, &counter,
                [&] { ++reportsHandled; });
        auto flood = [&](int count, const std::function<void()> &meanwhile) {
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
            if (meanwhile)
                meanwhile();
            // Long enough for the slowest (sanitizer) builds; join waits anyway.
            testsupport::waitUntil([&] { return done.load(); }, 120000);
            t.join();
        };
        const int sentBefore = rig.device->countOf(HidReport::CmdSixKey);
        const int droppedBefore = rig.device->droppedInputCount();
        // In the first round the writer sits in a write that the device
        // holds (a handshake's or an answer's) while the GUI thread handles
        // what comes in, and answers meanwhile.
        rig.device->holdWrites(true);
        QVERIFY(testsupport::waitUntil([&] { return rig.device->writesHeldNow() == 1; }));
        HeldCallWatch watch([&] { rig.device->holdWrites(false); });
        bool answered = false;
        flood(1000, [&] {
            const int handledBefore = reportsHandled;
            answered = watch.answers(
                {}, [&] { return rig.device->writesHeldNow() == 1 && reportsHandled >= handledBefore + 200; });
            rig.device->holdWrites(false);
        });
        QVERIFY2(answered, qPrintable(watch.failure));
        QTest::qWait(300);
        const qint64 rssWarm = residentBytes();
        flood(3000, {});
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
