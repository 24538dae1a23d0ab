// Fault scenarios with the virtual device: a device pulled out during the
// information query, during software light streaming and during a macro; a
// device that answers nothing; a device that floods input reports at 1000
// a second. In each the program keeps working: the GUI thread's event loop
// keeps running (no stall longer than kMaxStallMs, well below the 1500 ms
// the device page waits for a device), closing what is open takes bounded
// time, the device is found again after it comes back, and memory does not
// grow with the flood.

#include "keyscript.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "waiting.h"

#include <QElapsedTimer>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace keyscript;

namespace {

// Loose on purpose: the sanitizer builds run several times slower.
constexpr int kMaxStallMs = 400;
constexpr int kMaxCloseMs = 2000;
// How long after a flood's end the link may still be answering what it read.
constexpr int kFloodMarginMs = 20000;

// The longest gap between two ticks of a 5 ms timer on the GUI thread.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    qint64 longestMs()
    {
        // The gap still open counts too.
        return qMax(m_longest, m_clock.elapsed() - m_last);
    }
    void reset()
    {
        m_longest = 0;
        m_last = m_clock.elapsed();
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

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

// Runs a scan on a thread of its own, as the main window does; true when it
// ended within the time.
bool scanOnWorker(MainHidInterFace &scanner, int mode, int timeoutMs, qint64 *tookMs = nullptr)
{
    std::atomic<bool> done{false};
    QElapsedTimer t;
    t.start();
    std::thread worker([&] {
        scanner.getHidList(mode);
        done = true;
    });
    testsupport::waitUntil([&] { return done.load(); }, timeoutMs);
    worker.join();
    if (tookMs)
        *tookMs = t.elapsed();
    return t.elapsed() < timeoutMs;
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
        // The answer comes late, and the device is pulled out meanwhile.
        kb->setAnswerDelay(HidReport::CmdDeviceInfo, 150);
        MainHidInterFace scanner(0, QStringLiteral("mainThread"));
        scanner.setHidNameList({QStringLiteral("BalmunRGB")});
        StallWatch watch;
        std::atomic<bool> done{false};
        std::thread worker([&] {
            scanner.getHidList(MainHidInterFace::ScanFull);
            done = true;
        });
        QVERIFY(kb->waitForCommand(HidReport::CmdDeviceInfo, 1, testsupport::kDefaultWaitMs));
        scope.bus->unplug(kb);
        QTRY_VERIFY(done.load());
        worker.join();
        QVERIFY(!listed(scanner, "BalmunRGB"));
        QVERIFY2(watch.longestMs() < kMaxStallMs, qPrintable(QString::number(watch.longestMs())));

        // Back in, it is found by the next scan.
        kb->setAnswerDelay(HidReport::CmdDeviceInfo, 0);
        scope.bus->plug(kb);
        QVERIFY(scanOnWorker(scanner, MainHidInterFace::ScanArrival, 5000));
        QVERIFY(listed(scanner, "BalmunRGB"));
    }

    // A device that never answers costs each scan the query's own waits and
    // is left out; a link opened on it leaves the GUI thread free.
    void deviceThatAnswersNothing()
    {
        BusScope scope;
        VirtualHidDevice *silent = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        silent->setAnswering(false);
        VirtualHidDevice *good = scope.bus->addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("BormetRGB"), 0x0416, 0xC345));
        MainHidInterFace scanner(0, QStringLiteral("mainThread"));
        scanner.setHidNameList({QStringLiteral("BalmunRGB"), QStringLiteral("BormetRGB")});
        StallWatch watch;
        qint64 took = 0;
        QVERIFY(scanOnWorker(scanner, MainHidInterFace::ScanFull, 5000, &took));
        QVERIFY(!listed(scanner, "BalmunRGB"));
        QVERIFY(listed(scanner, "BormetRGB"));
        // One unanswered query: at most its tries' waits.
        QVERIFY2(took < MainHidInterFace::kInfoWaitMs * MainHidInterFace::kInfoTries + 1000,
                 qPrintable(QString::number(took)));

        watch.reset();
        auto link = std::make_unique<DDeviceKeyboardLink>(1);
        link->openHidDevice(recordOf(silent, "BalmunRGB", 0));
        // The first handshake goes out a while after the serial inquiry.
        QVERIFY(waitForCmd(silent, HidReport::CmdHandshake));
        QVERIFY(link->getCurrentSN().isEmpty());
        QVERIFY2(watch.longestMs() < kMaxStallMs, qPrintable(QString::number(watch.longestMs())));
        QElapsedTimer t;
        t.start();
        link.reset();
        QVERIFY2(t.elapsed() < kMaxCloseMs, qPrintable(QString::number(t.elapsed())));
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

        StallWatch watch;
        scope.bus->unplug(kb);
        QTest::qWait(600); // the engine keeps producing frames meanwhile
        QVERIFY2(watch.longestMs() < kMaxStallMs, qPrintable(QString::number(watch.longestMs())));

        engine.setHidSendThreadRunning(false);
        hid->setLightSynchronousStatus(false);
        engine.setLightSynchronize(false);
        engine.stopAllThreads();
        QElapsedTimer t;
        t.start();
        link.reset();
        QVERIFY2(t.elapsed() < kMaxCloseMs, qPrintable(QString::number(t.elapsed())));
    }

    void unplugDuringAMacro()
    {
        KeyboardRig rig;
        // Toggle mode: the macro plays until it is stopped.
        rig.assign({4, 1, "7", 3, 0});
        rig.addMacro(7, tap(0x0B, 20));
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {4}));
        QVERIFY(rig.keys(0));
        QTRY_VERIFY(rig.device->countOf(HidReport::CmdSixKey) >= 6);
        QCOMPARE(rig.link->liveMacroThreadCount(), 1);

        StallWatch watch;
        rig.scope.bus->unplug(rig.device);
        QTest::qWait(300);
        QVERIFY2(watch.longestMs() < kMaxStallMs, qPrintable(QString::number(watch.longestMs())));

        // Closing stops the macro within its step.
        QElapsedTimer t;
        t.start();
        rig.link.reset();
        QVERIFY2(t.elapsed() < kMaxCloseMs, qPrintable(QString::number(t.elapsed())));
    }

    // 1000 key reports a second for a few seconds: every report the link
    // reads is handled (the link answers each with its six-key report), the
    // GUI thread keeps up, and memory stays where it was after a first
    // round. A reader that falls 64 reports behind loses the oldest, as
    // with hidraw; on a loaded machine that happens, so the reports the
    // device's handles threw away are no answers owed.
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
        StallWatch watch;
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
        watch.reset();
        flood(3000);
        const qint64 stall = watch.longestMs();
        QTest::qWait(300);
        const qint64 rssAfter = residentBytes();
        QVERIFY2(stall < kMaxStallMs, qPrintable(QString::number(stall)));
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
        qInfo("flood of %d reports: longest GUI-thread gap %lld ms, resident memory %+lld KiB",
              3000, stall, grown / 1024);
        QVERIFY2(grown < 16 * 1024 * 1024, qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(grown / 1024)));
        // The link still works.
        QVERIFY(rig.keys(0, {0x05}));
        QVERIFY(rig.keys(0));
    }
};

QTEST_MAIN(TstFaults)
#include "tst_faults.moc"
