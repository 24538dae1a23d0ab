// The ambient keyboard effects end to end: each effect runs in the engine
// with software light on and reaches a virtual BormetRGB keyboard (99 keys,
// 33 side LEDs) as whole 0x0F frames that light some key.

#include "lightrig.h"
#include "lightdealmain.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"
#include "waiting.h"

#include <QtTest>

#include <memory>

namespace {

using namespace lightrig;

} // namespace

class TestEffectsAmbientE2e : public QObject
{
    Q_OBJECT

private slots:
    void effectReachesKeyboard_data();
    void effectReachesKeyboard();
};

void TestEffectsAmbientE2e::effectReachesKeyboard_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("colourful");
    QTest::addColumn<int>("direction");

    QTest::newRow("Static") << 0 << false << 0;
    QTest::newRow("Breath") << 1 << false << 0;
    QTest::newRow("Breath colourful") << 1 << true << 0;
    QTest::newRow("Wave direction 4") << 2 << false << 4;
    QTest::newRow("Wave colourful") << 2 << true << 1;
    QTest::newRow("Neon") << 3 << false << 0;
    QTest::newRow("Neon colourful") << 3 << true << 0;
    QTest::newRow("Radar") << 4 << false << 0;
    QTest::newRow("Radar colourful") << 4 << true << 0;
    QTest::newRow("Snack") << 5 << false << 1;
    QTest::newRow("Snack colourful") << 5 << true << 0;
    QTest::newRow("Twinkle") << 9 << false << 0;
    QTest::newRow("Twinkle colourful") << 9 << true << 0;
    QTest::newRow("Custom") << 10 << false << 0;
    QTest::newRow("Musical Rhythm") << 100 << false << 2;
}

void TestEffectsAmbientE2e::effectReachesKeyboard()
{
    QFETCH(int, id);
    QFETCH(bool, colourful);
    QFETCH(int, direction);

    const QString model = QStringLiteral("BormetRGB");
    OpenKeyboard kb(model);
    QVERIFY(kb.ok);

    std::unique_ptr<FakeKey> keys[LightRows][LightColumns];
    lightDealMain engine;
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            keys[r][c] = std::make_unique<FakeKey>(r, c);
            keys[r][c]->setLightColor(QColor(10 * r, 200, 9 * c)); // read by Custom
            engine.setKeyButton(r, c, keys[r][c].get());
        }
    }
    engine.setHidInterface(kb.hid.get());
    engine.setDeviceModel(model);
    engine.setLayoutId(99); // the layout group follows the key count
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    if (id == 100)
        engine.initMusicRhythm(99, 11, 20.0, 20000.0);

    colorInfoData d;
    d.ledType = id;
    d.ledBrightness = 4;
    d.ledSpeed = 3;
    d.ledModeR = 240;
    d.ledModeG = 160;
    d.ledModeB = 20;
    d.ledBgR = 0;
    d.ledBgG = 0;
    d.ledBgB = id == 100 ? 90 : 0; // the drained music keys show the background
    d.ledDirection = direction;
    d.ledModeType = colourful ? 1 : 0;
    engine.applyKeyboardLightEffect(d);
    QCOMPARE(engine.effectState().keyMode, id);

    // Software light on, as the device page switches it.
    engine.clearLed_WaveFullColor_TabSaveUpdateAll();
    kb.hid->setLightSynchronousStatus(true);
    engine.setLightSynchronize(true);
    engine.setHidSendThreadRunning(true);

    // Frames for about a second, counted from a frame's end: once frames
    // arrive, the GUI thread (which packs them) waits until the transport
    // has written what it queued, so no frame is half counted.
    QTRY_VERIFY(kb.device->lightFrames().whole >= 1);
    QVERIFY(kb.hid->waitForLightWritten(testsupport::kDefaultWaitMs));
    kb.device->clearLightFrames();
    QTRY_VERIFY_WITH_TIMEOUT(kb.device->lightFrames().whole >= 25, 20000);
    const VirtualLightFrames frames = kb.device->lightFrames();

    engine.setHidSendThreadRunning(false);
    // The last frame is written whole before the link refuses light.
    QVERIFY(kb.hid->waitForLightWritten(testsupport::kDefaultWaitMs));
    kb.hid->setLightSynchronousStatus(false);
    engine.setLightSynchronize(false);
    engine.stopAllThreads();

    QCOMPARE(frames.partial, 0);
    QCOMPARE(frames.dropped, 0);
    QCOMPARE(frames.keyColors.size(), 3 * LightKeyCount);
    int lit = 0;
    for (char byte : frames.keyColors)
        lit += uchar(byte) > 0;
    QVERIFY2(lit > 0, "the last whole frame is black");
}

QTEST_GUILESS_MAIN(TestEffectsAmbientE2e)
#include "test_effects_ambient_e2e.moc"
