// The virtual keyboard's view of software light: frames put together from
// the engine's own 0x0F reports, counted whole, partial or dropped by 0x17.

#include "lightenginecore.h"
#include "hidreport.h"
#include "lightframereports.h"
#include "virtuallightframes.h"
#include "protocol/mouselight.h"

#include <QtTest>

namespace {

// The reports of one frame, as the engine packs them for a model.
QVector<LightReport> frameOf(const QString &model, int shade)
{
    QColor keys[LightKeyCount];
    QColor side[LightSideCount];
    for (int k = 0; k < LightKeyCount; ++k)
        keys[k] = QColor(shade, k, 255 - k);
    for (int i = 0; i < LightSideCount; ++i)
        side[i] = QColor(i, shade, 7);
    LightReport out[MaxLightFrameReports];
    const int n = packColorReports(keys, side, sideLightLedCount(model), out);
    return QVector<LightReport>(out, out + n);
}

LightReport sync(bool on)
{
    LightReport r;
    buildLightSyncReport(on, r);
    return r;
}

} // namespace

class TestVirtualLightFrames : public QObject
{
    Q_OBJECT

private slots:
    void assembly_data();
    void assembly();
    void colorsOfTheLastWholeFrame();
    void mouseFrames();
};

void TestVirtualLightFrames::assembly_data()
{
    // A script of frames and commands: "F" a whole frame, "S" 0x17 on,
    // "O" 0x17 off, "-N" a frame without its report N, "+N" a frame with
    // report N twice, "<N" only the reports from N on, ">N" only those
    // before N, "L" a frame whose report 3 has the wrong length.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("partial");
    QTest::addColumn<int>("dropped");

    QTest::newRow("whole frames, 10 reports") << "BalmunRGB" << QStringList{"S", "F", "F", "F"} << 3 << 0 << 0;
    QTest::newRow("whole frames, 11 reports") << "DadrovRGB" << QStringList{"S", "F", "F"} << 2 << 0 << 0;
    QTest::newRow("before 0x17 and after it is off")
        << "BalmunRGB" << QStringList{"F", "S", "F", "O", "F", "F"} << 1 << 0 << 3;
    QTest::newRow("a key report missing") << "BalmunRGB" << QStringList{"S", "-3", "F"} << 1 << 1 << 0;
    QTest::newRow("the last side report missing") << "DaskelRGB" << QStringList{"S", "-10", "F"} << 1 << 1 << 0;
    QTest::newRow("a report twice") << "BalmunRGB" << QStringList{"S", "+5", "F"} << 1 << 1 << 0;
    QTest::newRow("start lost") << "BalmunRGB" << QStringList{"S", "<4", "F"} << 1 << 1 << 0;
    QTest::newRow("end lost") << "BalmunRGB" << QStringList{"S", ">6", "F"} << 1 << 1 << 0;
    QTest::newRow("wrong length") << "BalmunRGB" << QStringList{"S", "L", "F"} << 1 << 1 << 0;
    QTest::newRow("off in the middle of a frame") << "BalmunRGB" << QStringList{"S", ">6", "O", "F"} << 0 << 1 << 1;
}

void TestVirtualLightFrames::assembly()
{
    QFETCH(QString, model);
    QFETCH(QStringList, script);
    QFETCH(int, whole);
    QFETCH(int, partial);
    QFETCH(int, dropped);

    VirtualLightReceiver device;
    qint64 t = 0;
    auto send = [&](const LightReport &r) { device.receive(r.data(), t += 1000); };
    const QVector<LightReport> frame = frameOf(model, 1);
    for (const QString &step : script) {
        const QChar op = step.at(0);
        const int n = step.mid(1).toInt();
        if (op == QLatin1Char('S') || op == QLatin1Char('O')) {
            send(sync(op == QLatin1Char('S')));
            continue;
        }
        for (int i = 0; i < frame.size(); ++i) {
            LightReport r = frame[i];
            if ((op == QLatin1Char('-') && i == n) || (op == QLatin1Char('<') && i < n)
                || (op == QLatin1Char('>') && i >= n))
                continue;
            if (op == QLatin1Char('L') && i == 3)
                r[HidReport::LengthByte] = 51;
            send(r);
            if (op == QLatin1Char('+') && i == n)
                send(r);
        }
    }
    const VirtualLightFrames &f = device.frames();
    QCOMPARE(f.whole, whole);
    QCOMPARE(f.partial, partial);
    QCOMPARE(f.dropped, dropped);
    QCOMPARE(f.wholeStartNs.size(), whole);
    QCOMPARE(f.syncCommands, script.count(QStringLiteral("S")) + script.count(QStringLiteral("O")));
}

void TestVirtualLightFrames::colorsOfTheLastWholeFrame()
{
    VirtualLightReceiver device;
    device.receive(sync(true).data(), 1);
    for (const LightReport &r : frameOf(QStringLiteral("DambryBTRGB"), 40))
        device.receive(r.data(), 10);
    const QVector<LightReport> second = frameOf(QStringLiteral("DambryBTRGB"), 90);
    for (const LightReport &r : second)
        device.receive(r.data(), 20);
    // A broken third frame leaves the second one shown.
    device.receive(frameOf(QStringLiteral("DambryBTRGB"), 200)[0].data(), 30);
    device.receive(sync(false).data(), 40);

    const VirtualLightFrames &f = device.frames();
    QCOMPARE(f.whole, 2);
    QCOMPARE(f.partial, 1);
    QVERIFY(!f.softwareLight);
    QCOMPARE(f.wholeStartNs, (QVector<qint64>{10, 20}));
    QCOMPARE(f.keyColors.size(), 3 * LightKeyCount);
    QCOMPARE(f.sideColors.size(), 3 * 41);
    QCOMPARE(int(uchar(f.keyColors[3 * 131])), 90);
    QCOMPARE(int(uchar(f.keyColors[3 * 131 + 1])), 131);
    QCOMPARE(int(uchar(f.sideColors[3 * 40])), 40);
    QCOMPARE(int(uchar(f.sideColors[3 * 40 + 1])), 90);

    device.clearCounts();
    QCOMPARE(device.frames().whole, 0);
    QVERIFY(device.frames().keyColors.isEmpty());
}

void TestVirtualLightFrames::mouseFrames()
{
    // The virtual mouse takes a whole frame in one 0x48 report: it counts
    // them while software light is on and keeps the colours of the last.
    auto frame = [](int shade, int count = protocol::MouseLightFramePacket::Values) {
        protocol::MouseLightFramePacket p;
        p.count = count;
        for (int i = 0; i < protocol::MouseLightFramePacket::Leds; ++i)
            p.setLed(i, shade, i, 255 - i);
        LightReport r;
        p.encode(r.data());
        return r;
    };
    VirtualLightReceiver rx;
    rx.receive(frame(1).data(), 0); // software light still off
    rx.receive(sync(true).data(), 0);
    rx.receive(frame(2).data(), 1000000000);
    rx.receive(frame(3, 30).data(), 1010000000);
    rx.receive(frame(4).data(), 1030000000);
    rx.receive(frame(5).data(), 1060000000);
    const VirtualLightFrames &f = rx.frames();
    QCOMPARE(f.mouseWhole, 3);
    QCOMPARE(f.mousePartial, 1);
    QCOMPARE(f.mouseDropped, 1);
    QCOMPARE(f.whole, 0);
    QCOMPARE(f.partial, 0);
    QCOMPARE(f.mouseColors.size(), 54);
    QCOMPARE(int(uchar(f.mouseColors[0])), 5);
    QCOMPARE(int(uchar(f.mouseColors[3 * 17 + 1])), 17);
    QCOMPARE(int(uchar(f.mouseColors[3 * 17 + 2])), 238);
    // Three frames in 60 ms: two gaps of 30 ms.
    QVERIFY(qAbs(f.mouseFramesPerSecond() - 2 / 0.06) < 0.01);

    rx.clearCounts();
    QCOMPARE(rx.frames().mouseWhole, 0);
    QCOMPARE(rx.frames().mouseFramesPerSecond(), 0.0);
}

QTEST_GUILESS_MAIN(TestVirtualLightFrames)
#include "test_virtuallightframes.moc"
