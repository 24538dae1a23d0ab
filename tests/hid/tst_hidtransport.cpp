// The transport (MainHidInterFace as one open device) against the virtual
// device: queuing rules, report ids, the light gate, the handshake, reads,
// and a device that goes away.

#include "hidtestsupport.h"
#include "protocol/handshake.h"
#include "protocol/identity.h"
#include "protocol/lighting.h"
#include "waiting.h"

#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <thread>

using namespace hidtest;

namespace {

// Keeps, in order, what the transport tells of LCD transfer packets.
class LcdNoticeHost final : public NullHidHost
{
public:
    void lcdImagePacketSending() override { add(QStringLiteral("sending 24")); }
    void lcdFirmwarePacketSending(int packetHigh, int packetLow) override
    {
        add(QStringLiteral("sending 23 %1 %2").arg(packetHigh).arg(packetLow));
    }
    void lcdPacketWriteOutcome(int cmd, bool endPacket, bool written) override
    {
        add(QStringLiteral("%1 %2%3")
                .arg(written ? QStringLiteral("written") : QStringLiteral("failed"))
                .arg(cmd, 2, 16, QLatin1Char('0'))
                .arg(endPacket ? QStringLiteral(" end") : QString()));
    }
    QStringList notices() const
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_notices;
    }

private:
    void add(const QString &notice)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_notices << notice;
    }
    mutable std::mutex m_lock;
    QStringList m_notices;
};

} // namespace

class TestHidTransport : public QObject
{
    Q_OBJECT

    // Opens the device's vendor interface and starts the transport. A sink
    // is attached before the start, so that it sees the first replies too.
    static std::unique_ptr<MainHidInterFace> openStarted(VirtualHidDevice *d, const QString &name,
                                                         const QString &path = QString(),
                                                         ReportSink *sink = nullptr)
    {
        std::unique_ptr<MainHidInterFace> hid(new MainHidInterFace(1, name));
        if (sink)
            sink->attach(hid.get());
        if (hid->openHid(path.isEmpty() ? d->vendorPath() : path) == 0)
            hid->start(QThread::TimeCriticalPriority);
        return hid;
    }

    // A report written by a layout's encoder.
    template<typename Encode>
    static QByteArray encoded(Encode encode)
    {
        QByteArray r(HidReport::Size, 0);
        encode(reinterpret_cast<uchar *>(r.data()));
        return r;
    }
    // Piece seq of a keyboard light frame (all LEDs off).
    static QByteArray lightReport(int seq)
    {
        const protocol::LightFramePacket piece{protocol::LightFramePacket::KeyZone, seq,
                                               protocol::LightFramePacket::MaxLength, nullptr};
        return encoded([&piece](uchar *r) { piece.encode(r); });
    }
    // A keyboard light frame as the light engine packs it: the 132 keys in
    // eight pieces, then sideLeds side LEDs in pieces of 18 (all off).
    static QList<QByteArray> lightFrame(int sideLeds)
    {
        using protocol::LightFramePacket;
        QList<QByteArray> frame;
        auto zone = [&frame](int z, int leds) {
            for (int packet = 0; leds > 0; ++packet) {
                const int n = std::min(leds, int(LightFramePacket::MaxLeds));
                const LightFramePacket piece{z, packet, 3 * n, nullptr};
                frame << encoded([&piece](uchar *r) { piece.encode(r); });
                leds -= n;
            }
        };
        zone(LightFramePacket::KeyZone, 132);
        zone(LightFramePacket::SideZone, sideLeds);
        return frame;
    }
    static QByteArray lightSync(bool on = false)
    {
        return encoded([on](uchar *r) { protocol::LightSync{on}.encode(r); });
    }
    // A command report carrying a packet number.
    static QByteArray numbered(int cmd, int packet)
    {
        return encoded([cmd, packet](uchar *r) {
            protocol::beginReport(r, static_cast<uchar>(cmd));
            HidReport::setPacketNumber(r, packet);
        });
    }

    // Queues a command report; returns what writeCmdData returns.
    static int writeCmd(MainHidInterFace &hid, QByteArray r)
    {
        return hid.writeCmdData(reinterpret_cast<uchar *>(r.data()), 64);
    }
    // Offers light report seq of a frame; returns what writeLightData returns.
    static int writeLight(MainHidInterFace &hid, int seq)
    {
        QByteArray light = lightReport(seq);
        return hid.writeLightData(reinterpret_cast<uchar *>(light.data()), 64);
    }

    // Cmds of the records in arrival order, limited to the given ones.
    static QList<int> sequence(const VirtualHidDevice *d, const QList<int> &cmds)
    {
        QList<int> out;
        for (const VirtualRecord &r : d->records()) {
            if (cmds.contains(r.cmd()))
                out.append(r.cmd());
        }
        return out;
    }

private slots:
    void closedInstanceRefusesReports()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        MainHidInterFace hid(1, QStringLiteral("BalmunRGB"));
        QByteArray r = lightSync();
        QCOMPARE(hid.writeCmdData(reinterpret_cast<uchar *>(r.data()), 64), -1);
        QCOMPARE(hid.writeLightData(reinterpret_cast<uchar *>(r.data()), 64), -1);
        QCOMPARE(hid.openHid(QStringLiteral("\\\\?\\hid#vid_dead&pid_beef&mi_02#x")), -1);
        QVERIFY(!hid.isLoopRunning());

        QCOMPARE(hid.openHid(kb->vendorPath()), 0);
        hid.start();
        QVERIFY(hid.isLoopRunning());
        QCOMPARE(hid.closeHid(), 0);
        QVERIFY(hid.wait(testsupport::kDefaultWaitMs));
        QVERIFY(!hid.isLoopRunning());
        QCOMPARE(hid.writeCmdData(reinterpret_cast<uchar *>(r.data()), 64), -1);
        QCOMPARE(kb->openHandleCount(), 0);
        // Other devices stay open: closing one must not end the library.
        QCOMPARE(scope.bus->exitCount(), 0);
    }

    void openSendsSerialInquiryFirst()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"));
        QVERIFY(waitForCmd(kb, HidReport::CmdSerialNumber));
        const VirtualRecord first = kb->records().first();
        QCOMPARE(first.report,
                 encoded([](uchar *r) { protocol::encodeInquiry(r, HidReport::CmdSerialNumber); }));
    }

    void handshakeCarriesTheMode_data()
    {
        QTest::addColumn<bool>("driverMode");
        QTest::newRow("driver mode") << true;
        QTest::newRow("on-board mode") << false;
    }
    void handshakeCarriesTheMode()
    {
        QFETCH(bool, driverMode);
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"));
        hid->setDriverMode(driverMode);
        auto *timer = hid->findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 700);
        QTRY_VERIFY(kb->countOf(HidReport::CmdHandshake) >= 2);
        for (const VirtualRecord &r : kb->recordsOf(HidReport::CmdHandshake))
            QCOMPARE(r.report, encoded([driverMode](uchar *r) { protocol::Handshake{driverMode}.encode(r); }));

        hid->closeHid();
        QVERIFY(!timer->isActive());
    }

    void serialReplyIsSignalledOncePerOpen()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *kb = scope.bus->addDevice(s);
        ReportSink sink;
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"), QString(), &sink);
        QTRY_COMPARE(sink.serialReplies.size(), 1);
        QCOMPARE(protocol::SerialNumber::decode(reinterpret_cast<const uchar *>(sink.serialReplies[0].constData()))
                     .serial,
                 s.serial.toLatin1());
        QCOMPARE(sink.serialNames.first(), QStringLiteral("BalmunRGB"));
        QCOMPARE(sink.serialHandles.first(), static_cast<void *>(hid.get()));
        QTRY_COMPARE(sink.countOf(HidReport::CmdSerialNumber), 1);

        // A second 0x15 before the next open reaches only the data signal.
        kb->injectInput(
            encoded([](uchar *r) { protocol::SerialNumber{"x"}.encode(r, HidReport::CmdSerialNumber); }));
        QTRY_COMPARE(sink.countOf(HidReport::CmdSerialNumber), 2);
        QCOMPARE(sink.serialReplies.size(), 1);
        QCOMPARE(sink.arrived.last().threadIndex, 1);

        // Opening again gives the next reply its signal again.
        hid->closeHid();
        QVERIFY(hid->wait(testsupport::kDefaultWaitMs));
        QCOMPARE(hid->openHid(kb->vendorPath()), 0);
        hid->start();
        QTRY_COMPARE(sink.serialReplies.size(), 2);
    }

    void reportIdFollowsThePath_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<int>("reportId");
        QTest::newRow("mi_02") << "mi_02" << 1;
        QTest::newRow("col06") << "mi_01&col06" << 6;
        QTest::newRow("COL06") << "mi_01&COL06" << 6;
    }
    void reportIdFollowsThePath()
    {
        QFETCH(QString, interface);
        QFETCH(int, reportId);
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.interfaces = QStringList{QStringLiteral("mi_00"), interface};
        VirtualHidDevice *kb = scope.bus->addDevice(s);
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"));
        QVERIFY(waitForCmd(kb, HidReport::CmdSerialNumber));

        QByteArray cmd = lightSync(true);
        QCOMPARE(hid->writeCmdData(reinterpret_cast<uchar *>(cmd.data()), 64), 0);
        QCOMPARE(int(uchar(cmd.at(0))), reportId); // the caller's report is marked too
        hid->setLightSynchronousStatus(true);
        hid->setDeviceType(1);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(writeLight(*hid, i), 0);
            QVERIFY(waitForCmd(kb, HidReport::CmdLightFrame, i + 1));
        }
        QVERIFY(waitForCmd(kb, HidReport::CmdLightSync));
        for (const VirtualRecord &r : kb->records())
            QCOMPARE(int(r.byte(HidReport::IdByte)), reportId);
    }

    void lightGate_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("offers");
        QTest::addColumn<int>("queued"); // the first ones return 0, the rest 1
        QTest::addColumn<int>("sent");
        QTest::newRow("keyboard, frames of 10") << 0 << "BalmunRGB" << 12 << 10 << 10;
        QTest::newRow("keyboard, frames of 11") << 0 << "DadrovRGB" << 12 << 11 << 11;
        QTest::newRow("keyboard, frame not complete") << 0 << "BalmunRGB" << 9 << 9 << 0;
    }
    void lightGate()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, model);
        QFETCH(int, offers);
        QFETCH(int, queued);
        QFETCH(int, sent);
        BusScope scope;
        VirtualHidDevice *d = scope.bus->addDevice(VirtualDeviceScenario::keyboard(model));
        auto hid = openStarted(d, model);
        hid->setDeviceType(deviceType);
        hid->setLightSynchronousStatus(true);
        QVERIFY(waitForCmd(d, HidReport::CmdSerialNumber));

        // Held writes keep the queue from draining while the frame is offered.
        d->holdWrites(true);
        QList<int> results;
        for (int i = 0; i < offers; ++i)
            results.append(writeLight(*hid, i));
        d->holdWrites(false);
        QList<int> expected;
        for (int i = 0; i < offers; ++i)
            expected.append(i < queued ? 0 : 1);
        QCOMPARE(results, expected);

        // A command is the fence: it is written once the writer is idle again.
        writeCmd(*hid, lightSync());
        QVERIFY(waitForCmd(d, HidReport::CmdLightSync));
        // Light reports wait behind commands: the frames taken may still be
        // going out. Then a while for any frame more to show.
        QVERIFY(waitForCmd(d, HidReport::CmdLightFrame, sent));
        QTest::qWait(50);
        const QList<VirtualRecord> frames = d->recordsOf(HidReport::CmdLightFrame);
        QCOMPARE(frames.size(), sent);
        for (int i = 0; i < frames.size(); ++i)
            QCOMPARE(protocol::LightFramePacket::decode(reinterpret_cast<const uchar *>(frames[i].report.constData()))
                         .packet,
                     i); // in the order offered
    }

    // The gate lines up with the frames again at the next frame's first
    // report, whatever came before: a frame a report short (lost, with
    // nothing of the next one), one a report long (its extra report
    // dropped), a clear, a rename that changes the frame's length before the
    // light engine follows it. Every frame after such a one reaches the
    // keyboard whole; nothing reaches it mixed.
    void lightGateLinesUpAtTheNextFrame_data()
    {
        QTest::addColumn<QString>("model");
        // "frame N": a frame of N side LEDs; "short N": the same without its
        // last report; "clear", "request": clearLightQueue,
        // requestClearLightQueue; "rename M": the transport's model becomes M.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("partial");
        const QString balmun = QStringLiteral("BalmunRGB"); // 33 side LEDs, frames of 10
        const QString dadrov = QStringLiteral("DadrovRGB"); // 49 side LEDs, frames of 11
        const QStringList shortThenWhole{"frame 33", "short 33", "frame 33", "frame 33"};
        QTest::newRow("a frame a report short, whole frames") << balmun << shortThenWhole << 3 << 0;
        QTest::newRow("a frame a report short, whole frames, a clear, whole frames")
            << balmun << (shortThenWhole + QStringList{"clear", "frame 33", "frame 33"}) << 5 << 0;
        QTest::newRow("a frame a report short, whole frames, a clear request, whole frames")
            << balmun << (shortThenWhole + QStringList{"request", "frame 33", "frame 33"}) << 5 << 0;
        QTest::newRow("a frame a report short, a clear, whole frames")
            << balmun << QStringList{"short 33", "clear", "frame 33", "frame 33"} << 2 << 0;
        QTest::newRow("a frame a report short, a clear request, whole frames")
            << balmun << QStringList{"short 33", "request", "frame 33", "frame 33"} << 2 << 0;
        // The long frame's first ten reports go out: the keyboard misses its
        // last side piece.
        QTest::newRow("a frame a report long, whole frames")
            << balmun << QStringList{"frame 33", "frame 41", "frame 33", "frame 33"} << 3 << 1;
        QTest::newRow("a rename lengthens the frames before the engine's")
            << balmun << QStringList{"frame 33", "rename " + dadrov, "frame 33", "frame 49", "frame 49"} << 3 << 0;
        QTest::newRow("a rename shortens the frames before the engine's")
            << dadrov << QStringList{"frame 49", "rename " + balmun, "frame 49", "frame 33", "frame 33"} << 3 << 1;
    }
    void lightGateLinesUpAtTheNextFrame()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, steps);
        QFETCH(int, whole);
        QFETCH(int, partial);
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard(model));
        auto hid = openStarted(kb, model);
        hid->setLightSynchronousStatus(true);
        writeCmd(*hid, lightSync(true));
        QVERIFY(waitForCmd(kb, HidReport::CmdLightSync));

        for (const QString &step : steps) {
            const QString what = step.section(QLatin1Char(' '), 0, 0);
            const QString arg = step.section(QLatin1Char(' '), 1);
            if (what == QLatin1String("clear")) {
                hid->clearLightQueue();
            } else if (what == QLatin1String("request")) {
                hid->requestClearLightQueue();
            } else if (what == QLatin1String("rename")) {
                hid->updateInvalid24G_Hid(arg);
            } else {
                QList<QByteArray> frame = lightFrame(arg.toInt());
                if (what == QLatin1String("short"))
                    frame.removeLast();
                for (QByteArray &r : frame)
                    hid->writeLightData(reinterpret_cast<uchar *>(r.data()), HidReport::Size);
            }
            // Each frame finds the queue empty: none is dropped for the one
            // before still going out.
            QVERIFY(hid->waitForLightWritten(testsupport::kDefaultWaitMs));
        }
        const VirtualLightFrames seen = kb->lightFrames();
        QCOMPARE(seen.whole, whole);
        QCOMPARE(seen.partial, partial);
    }

    // A mouse frame is one report: it goes out as soon as it is offered. While
    // one is being written, at most one more waits; further offers are
    // dropped, and whatever was taken goes out in order.
    void mouseFramesGoOutOneByOne()
    {
        BusScope scope;
        VirtualHidDevice *d = scope.bus->addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("MalvenRGB")));
        auto hid = openStarted(d, QStringLiteral("MalvenRGB"));
        hid->setDeviceType(1);
        hid->setLightSynchronousStatus(true);
        QVERIFY(waitForCmd(d, HidReport::CmdSerialNumber));

        for (int i = 0; i < 2; ++i) {
            QCOMPARE(writeLight(*hid, i), 0);
            QVERIFY(waitForCmd(d, HidReport::CmdLightFrame, i + 1));
        }

        // Whether and when the writer takes a kept frame (and then blocks in
        // the held write) depends on the threads: at most one frame is in the
        // write and one waits, so at most two offers are kept, the first
        // always; a later offer can be kept after a dropped one once the
        // writer has taken the waiting frame.
        d->holdWrites(true);
        QList<int> results;
        QList<int> expectedPackets = {0, 1};
        for (int i = 2; i < 6; ++i) {
            results.append(writeLight(*hid, i));
            if (results.last() == 0)
                expectedPackets.append(i);
        }
        d->holdWrites(false);
        const int taken = results.count(0);
        QCOMPARE(results.first(), 0);
        QVERIFY2(taken <= 2, qPrintable(QString::number(taken)));
        for (int r : results)
            QVERIFY(r == 0 || r == 1);
        QVERIFY(waitForCmd(d, HidReport::CmdLightFrame, 2 + taken));
        writeCmd(*hid, lightSync());
        QVERIFY(waitForCmd(d, HidReport::CmdLightSync));
        QTest::qWait(50);
        const QList<VirtualRecord> frames = d->recordsOf(HidReport::CmdLightFrame);
        QCOMPARE(frames.size(), 2 + taken);
        for (int i = 0; i < frames.size(); ++i)
            QCOMPARE(protocol::LightFramePacket::decode(reinterpret_cast<const uchar *>(frames[i].report.constData()))
                         .packet,
                     expectedPackets.at(i));
    }

    void lightSyncOffQueuesNothing()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(writeLight(*hid, i), 0);
        hid->setLightSynchronousStatus(true);
        writeCmd(*hid, lightSync());
        QVERIFY(waitForCmd(kb, HidReport::CmdLightSync));
        QTest::qWait(50);
        QCOMPARE(kb->countOf(HidReport::CmdLightFrame), 0);
    }

    void commandsGoBeforeWaitingLight()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"));
        hid->setLightSynchronousStatus(true);
        QVERIFY(waitForCmd(kb, HidReport::CmdSerialNumber));

        kb->holdWrites(true);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(writeLight(*hid, i), 0);
        // The writer now waits inside the first light write.
        QTRY_VERIFY(scope.bus->writeCount() >= 2);
        writeCmd(*hid, lightSync());
        kb->holdWrites(false);
        QVERIFY(waitForCmd(kb, HidReport::CmdLightFrame, 10));
        QList<int> expected{HidReport::CmdLightFrame, HidReport::CmdLightSync};
        for (int i = 0; i < 9; ++i)
            expected.append(HidReport::CmdLightFrame);
        QCOMPARE(sequence(kb, {HidReport::CmdLightFrame, HidReport::CmdLightSync}), expected);
    }

    // A clear request drops the frames the writer has not begun, whole; a
    // frame it has begun goes out whole.
    void clearRequestDropsFramesNotBegun()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"));
        hid->setLightSynchronousStatus(true);
        QVERIFY(waitForCmd(kb, HidReport::CmdSerialNumber));
        const auto letGo = qScopeGuard([kb] { kb->holdWrites(false); });

        // The writer waits inside the frame's first light write.
        kb->holdWritesAfter(HidReport::CmdLightFrame, 0);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(writeLight(*hid, i), 0);
        QTRY_VERIFY(kb->writesHeldNow() > 0);
        hid->requestClearLightQueue();
        kb->holdWrites(false);
        QVERIFY(hid->waitForLightWritten(testsupport::kDefaultWaitMs));
        QCOMPARE(kb->countOf(HidReport::CmdLightFrame), 10);

        // A frame waiting behind a command is not begun.
        kb->holdWrites(true);
        writeCmd(*hid, lightSync());
        QTRY_VERIFY(kb->writesHeldNow() > 0);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(writeLight(*hid, i), 0);
        hid->requestClearLightQueue();
        kb->holdWrites(false);
        QVERIFY(waitForCmd(kb, HidReport::CmdLightSync));
        QVERIFY(hid->waitForLightWritten(testsupport::kDefaultWaitMs));
        QCOMPARE(kb->countOf(HidReport::CmdLightFrame), 10);

        // The gate opens again for the next frame.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(writeLight(*hid, i), 0);
        QVERIFY(waitForCmd(kb, HidReport::CmdLightFrame, 20));
    }

    void shortAndBrokenReadsNeverCarryStaleBytes()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        ReportSink sink;
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"), QString(), &sink);
        QTRY_COMPARE(sink.countOf(HidReport::CmdSerialNumber), 1);

        kb->injectInput(QByteArray(64, char(0xEE)));
        kb->injectInput(report({1, HidReport::CmdHandshake, 0x05}), 3);
        kb->injectGarbage(3);
        kb->failReads(2);
        const QByteArray last = report({1, HidReport::CmdMouseButtons, 0, 0, 0, 2, 1});
        kb->injectInput(last);
        // The garbage is random, so its command byte may be anything: wait
        // for the exact last report instead of counting commands.
        QTRY_VERIFY(!sink.arrived.isEmpty() && sink.arrived.last().bytes == last);

        const int shortIndex = sink.arrived.size() - 5; // before 3 garbage and the 0x40
        const ReportSink::Arrived &shortRead = sink.arrived.at(shortIndex);
        QCOMPARE(shortRead.length, 3);
        QCOMPARE(shortRead.bytes, report({1, HidReport::CmdHandshake, 0x05}));
        QCOMPARE(sink.arrived.at(shortIndex - 1).bytes, QByteArray(64, char(0xEE)));
    }

    // Failed reads on a device still there are not its going: only the
    // device's leaving marks the handle gone, at once and for good (the
    // device back under its path is on another handle).
    void aFailedReadIsNotAGoneDevice()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        ReportSink sink;
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"), QString(), &sink);
        QTRY_COMPARE(sink.countOf(HidReport::CmdSerialNumber), 1);

        // While reads fail, and after a good one. The reader pauses 100 ms
        // and more after each failure, so after the first few most of them
        // are still to come. (The device's answers to the transport's
        // handshakes may come after the good one.)
        constexpr int kFailures = 1000;
        kb->failReads(kFailures);
        QTRY_VERIFY(kb->readFailuresLeft() <= kFailures - 3);
        QVERIFY(!hid->isDeviceGone());
        QVERIFY(kb->readFailuresLeft() > 0);
        kb->failReads(0);
        const QByteArray after = report({1, HidReport::CmdMouseButtons, 0, 0, 0, 2, 1});
        kb->injectInput(after);
        QTRY_VERIFY(std::any_of(sink.arrived.cbegin(), sink.arrived.cend(),
                                [&after](const ReportSink::Arrived &a) { return a.bytes == after; }));
        QVERIFY(!hid->isDeviceGone());

        scope.bus->unplug(kb);
        QVERIFY(hid->isDeviceGone());
        scope.bus->plug(kb);
        QVERIFY(hid->isDeviceGone());
        hid->closeHid();
        QVERIFY(hid->wait(testsupport::kDefaultWaitMs));
    }

    void vanishedDeviceStopsCleanly()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        LogCatcher log;
        ReportSink sink;
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"), QString(), &sink);
        hid->setLightSynchronousStatus(true);
        QVERIFY(waitForCmd(kb, HidReport::CmdSerialNumber));

        // Pulled out in the middle of a transfer: the writer is inside a
        // write, commands and a light frame wait behind it.
        kb->holdWrites(true);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(writeCmd(*hid, numbered(HidReport::CmdLcdImage, i)), 0);
        for (int i = 0; i < 10; ++i)
            writeLight(*hid, i);
        QTRY_VERIFY(scope.bus->writeCount() >= 2);
        scope.bus->unplug(kb);
        const long readsBefore = scope.bus->readCount();
        // Every write fails and is reported; reads fail and back off.
        QTRY_VERIFY(log.count(QStringLiteral("USB serial port [Write 0x24] Failed")) == 3);
        QTRY_COMPARE(sink.writeErrors.size(), 10);
        QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("USB serial port [Write 0x01] Failed")) >= 1,
                                 5000);
        QTest::qWait(300);
        QVERIFY2(scope.bus->readCount() - readsBefore < 20, "the reading side spins on a dead handle");
        QVERIFY(hid->isRunning());
        QCOMPARE(kb->countOf(HidReport::CmdLcdImage), 0);

        hid->closeHid();
        QVERIFY(hid->wait(testsupport::kDefaultWaitMs));
        QCOMPARE(kb->openHandleCount(), 0);
    }

    // With nothing to write and nothing coming, neither side runs: the
    // reader sleeps in the backend's read until a report comes, and closing
    // ends that sleep at once instead of waiting for its time-out.
    void idleTransportSleeps()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        ReportSink sink;
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"), QString(), &sink);
        QTRY_COMPARE(sink.countOf(HidReport::CmdSerialNumber), 1);
        hid->findChild<QTimer *>()->stop(); // no handshake for this test
        // A handshake the timer queued before it stopped is written, and
        // what the device answered is read: a marker injected after the
        // answers comes back after them.
        QVERIFY(hid->waitForCommandsWritten(testsupport::kDefaultWaitMs));
        const QByteArray marker = report({1, HidReport::CmdMouseButtons, 0, 0, 0, 7, 7});
        kb->injectInput(marker);
        QTRY_VERIFY(!sink.arrived.isEmpty() && sink.arrived.last().bytes == marker);

        const long reads = scope.bus->readCount();
        const long writes = scope.bus->writeCount();
        QTest::qWait(500);
        QVERIFY2(scope.bus->readCount() - reads <= 1, "the reading side wakes while idle");
        QCOMPARE(scope.bus->writeCount(), writes);

        // Input still arrives at once, and a queued command goes out.
        const QByteArray last = report({1, HidReport::CmdMouseButtons, 0, 0, 0, 2, 1});
        kb->injectInput(last);
        // The garbage is random, so its command byte may be anything: wait
        // for the exact last report instead of counting commands.
        QTRY_VERIFY(!sink.arrived.isEmpty() && sink.arrived.last().bytes == last);
        writeCmd(*hid, lightSync());
        QVERIFY(waitForCmd(kb, HidReport::CmdLightSync));

        // The reader sleeps in a read the device holds until it is
        // interrupted or let go (a report ends the read it is in now):
        // closing must end it, not wait for it, however slow the machine.
        kb->holdReads(true);
        kb->injectInput(report({1, HidReport::CmdMouseButtons, 0, 0, 0, 0, 0}));
        QVERIFY(testsupport::waitUntil([kb] { return kb->readWaits().heldNow == 1; }));
        hid->closeHid();
        const bool ended = hid->wait(testsupport::kDefaultWaitMs);
        kb->holdReads(false);
        QVERIFY2(ended, "closing waited for the reader's read");
        QVERIFY(hid->wait(testsupport::kDefaultWaitMs));
        QCOMPARE(kb->openHandleCount(), 0);
    }

    void failedLightWriteIsReported()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        ReportSink sink;
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"), QString(), &sink);
        hid->setLightSynchronousStatus(true);
        QVERIFY(waitForCmd(kb, HidReport::CmdSerialNumber));
        kb->setWriteFails(true);
        for (int i = 0; i < 10; ++i)
            writeLight(*hid, i);
        QTRY_VERIFY(!sink.writeErrors.isEmpty());
        QCOMPARE(sink.writeErrors.first(),
                 QStringLiteral("hid_write lightData ERROR:[-1] write failed (injected)"));
    }

    // Each LCD transfer packet is announced before its write; after the
    // write, a failed packet and every end packet have their outcome told.
    void lcdPacketNotices_data()
    {
        QTest::addColumn<int>("failAt"); // the LCD packet whose write fails (from 1), 0: none
        QTest::addColumn<QStringList>("notices");
        const QString image = QStringLiteral("sending 24");
        const QString firmwareEnd = QStringLiteral("sending 23 255 255");
        QTest::newRow("all written") << 0
                                     << QStringList{image, image, image, QStringLiteral("written 24 end"),
                                                    QStringLiteral("sending 23 0 1"), firmwareEnd,
                                                    QStringLiteral("written 23 end")};
        QTest::newRow("a data packet fails") << 2
                                             << QStringList{image, image, QStringLiteral("failed 24"), image,
                                                            QStringLiteral("written 24 end"),
                                                            QStringLiteral("sending 23 0 1"), firmwareEnd,
                                                            QStringLiteral("written 23 end")};
        QTest::newRow("an end packet fails") << 5
                                             << QStringList{image, image, image, QStringLiteral("written 24 end"),
                                                            QStringLiteral("sending 23 0 1"), firmwareEnd,
                                                            QStringLiteral("failed 23 end")};
    }
    void lcdPacketNotices()
    {
        QFETCH(int, failAt);
        QFETCH(QStringList, notices);
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        s.lcdFailWriteAt = failAt;
        VirtualHidDevice *kb = scope.bus->addDevice(s);
        LcdNoticeHost host;
        // The host in place before comes back when the case ends.
        const std::unique_ptr<HidHost, void (*)(HidHost *)> restore(HidHost::instance(),
                                                                     [](HidHost *h) { HidHost::install(h); });
        HidHost::install(&host);
        auto hid = openStarted(kb, QStringLiteral("BudrovBTRGB"));
        QVERIFY(waitForCmd(kb, HidReport::CmdSerialNumber));
        // Picture: header, one data packet, end; firmware: one data packet, end.
        QCOMPARE(writeCmd(*hid, numbered(HidReport::CmdLcdImage, 0)), 0);
        QCOMPARE(writeCmd(*hid, numbered(HidReport::CmdLcdImage, 1)), 0);
        QCOMPARE(writeCmd(*hid, numbered(HidReport::CmdLcdImage, 0xFFFF)), 0);
        QCOMPARE(writeCmd(*hid, numbered(HidReport::CmdLcdFirmware, 1)), 0);
        QCOMPARE(writeCmd(*hid, numbered(HidReport::CmdLcdFirmware, 0xFFFF)), 0);
        QTRY_COMPARE(host.notices().size(), notices.size());
        QCOMPARE(host.notices(), notices);
        QCOMPARE(kb->countOf(HidReport::CmdLcdImage) + kb->countOf(HidReport::CmdLcdFirmware), failAt ? 4 : 5);
        hid->closeHid();
        QVERIFY(hid->wait(testsupport::kDefaultWaitMs));
        QCOMPARE(host.notices(), notices);
    }

    void producersOnManyThreadsKeepTheirOrder()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        auto hid = openStarted(kb, QStringLiteral("BalmunRGB"));
        hid->setLightSynchronousStatus(true);
        constexpr int kThreads = 4;
        constexpr int kEach = 200;
        std::vector<std::thread> producers;
        for (int t = 0; t < kThreads; ++t) {
            producers.emplace_back([&hid, t] {
                for (int i = 0; i < kEach; ++i) {
                    writeCmd(*hid, numbered(0x30 + t, i));
                    writeLight(*hid, i & 0xFF);
                }
            });
        }
        for (std::thread &p : producers)
            p.join();
        for (int t = 0; t < kThreads; ++t)
            QVERIFY(waitForCmd(kb, 0x30 + t, kEach));
        for (int t = 0; t < kThreads; ++t) {
            const QList<VirtualRecord> got = kb->recordsOf(0x30 + t);
            for (int i = 0; i < kEach; ++i)
                QCOMPARE(HidReport::packetNumber(reinterpret_cast<const uchar *>(got[i].report.constData())), i);
        }
    }
};

QTEST_GUILESS_MAIN(TestHidTransport)
#include "tst_hidtransport.moc"
