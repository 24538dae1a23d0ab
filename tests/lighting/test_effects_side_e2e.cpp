// Each side-light effect run by the light engine with software light on and
// streamed to a virtual BormetRGB keyboard (33 side LEDs of 36 segments):
// whole 0x0F frames arrive, and their side part is lit (Close: dark).

#include "lightrig.h"
#include "lightdealmain.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"
#include "waiting.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using namespace lightrig;

colorInfoData record(int type, const QColor &fg, bool colourful, int speed = 4)
{
    return effectRecord(type, fg, QColor(0, 0, 0), 4, speed, 0, colourful ? 1 : 0);
}

bool anyLit(const QByteArray &colors)
{
    for (char c : colors) {
        if (c != 0)
            return true;
    }
    return false;
}

} // namespace

class TestEffectsSideE2e : public QObject
{
    Q_OBJECT

private slots:
    void sideEffectReachesTheKeyboard_data();
    void sideEffectReachesTheKeyboard();
};

void TestEffectsSideE2e::sideEffectReachesTheKeyboard_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("colourful");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("animated");

    QTest::newRow("0 Static") << 0 << false << true << false;
    QTest::newRow("1 Breath") << 1 << false << true << true;
    QTest::newRow("1 Breath, colourful") << 1 << true << true << true;
    QTest::newRow("2 Wave") << 2 << false << true << true;
    QTest::newRow("2 Wave, colourful") << 2 << true << true << true;
    QTest::newRow("3 Collision") << 3 << false << true << true;
    QTest::newRow("3 Collision, colourful") << 3 << true << true << true;
    QTest::newRow("4 Neon") << 4 << false << true << true;
    QTest::newRow("4 Neon, colourful") << 4 << true << true << true;
    QTest::newRow("5 Close") << 5 << false << false << false;
}

void TestEffectsSideE2e::sideEffectReachesTheKeyboard()
{
    QFETCH(int, type);
    QFETCH(bool, colourful);
    QFETCH(bool, lit);
    QFETCH(bool, animated);

    const QString model = QStringLiteral("BormetRGB");
    OpenKeyboard kb(model);
    QVERIFY(kb.ok);

    // The segments of BormetRGB's layout file: 33 LEDs, then 3 placeholders.
    std::vector<std::unique_ptr<FakeSegment>> segments;
    QList<FakeSegment *> list;
    for (int i = 0; i < 36; ++i) {
        segments.push_back(std::make_unique<FakeSegment>(i < 33 ? 1 : 0));
        list.append(segments.back().get());
    }

    lightDealMain engine;
    engine.setHidInterface(kb.hid.get());
    engine.setDeviceModel(model);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setSideLightHave(true);
    engine.setSideLightButtons(list);
    engine.applySideLightEffect(record(type, QColor(0, 60, 250), colourful));
    QCOMPARE(engine.effectState().sideMode, type);
    engine.applyKeyboardLightEffect(record(0, QColor(250, 120, 10), false, 2));

    // Software light on, as the device page does it.
    engine.clearLed_WaveFullColor_TabSaveUpdateAll();
    kb.hid->setLightSynchronousStatus(true);
    engine.setLightSynchronize(true);
    engine.setHidSendThreadRunning(true);

    // About a second of frames; each arrival is looked at for lit side LEDs.
    const int wanted = 25;
    int seen = 0;
    int litSeen = 0;
    QSet<QByteArray> sideParts;
    QElapsedTimer limit;
    limit.start();
    while (seen < wanted && limit.elapsed() < 20000) {
        QTest::qWait(20);
        const VirtualLightFrames frames = kb.device->lightFrames();
        if (frames.whole == seen)
            continue;
        seen = frames.whole;
        QCOMPARE(frames.sideColors.size(), 3 * 33);
        sideParts.insert(frames.sideColors);
        if (anyLit(frames.sideColors))
            ++litSeen;
    }

    engine.setHidSendThreadRunning(false);
    // The last frame is written whole before the link refuses light (the
    // 0x17 that switches it off would go out in the middle of it).
    QVERIFY(kb.hid->waitForLightWritten(testsupport::kDefaultWaitMs));
    kb.hid->setLightSynchronousStatus(false);
    engine.setLightSynchronize(false);
    engine.stopAllThreads();
    QTRY_VERIFY(!kb.device->lightFrames().softwareLight);

    const VirtualLightFrames frames = kb.device->lightFrames();
    QVERIFY2(frames.whole >= wanted, qPrintable(QString::number(frames.whole)));
    QCOMPARE(frames.partial, 0);
    QCOMPARE(frames.dropped, 0);
    if (lit)
        QVERIFY2(litSeen > 0, "no frame with a lit side LED");
    else
        QCOMPARE(litSeen, 0);

    // The animated effects changed the side colours from frame to frame;
    // Static and Close sent one side part throughout.
    QVERIFY2(animated ? sideParts.size() > 1 : sideParts.size() == 1,
             qPrintable(QString::number(sideParts.size())));
}

QTEST_GUILESS_MAIN(TestEffectsSideE2e)
#include "test_effects_side_e2e.moc"
