// The reactive keyboard effects end to end: a virtual BormetRGB keyboard
// opened by a device link in driver mode, the light engine streaming
// software light to it, and key presses the keyboard sends (0x04) reaching
// the effect through the link.

#include "lightdealmain.h"
#include "lightmodes.h"
#include "waiting.h"

#include "keyscript.h"
#include "virtualinputreports.h"

#include <QtTest>

namespace {

const QString Model = QStringLiteral("BormetRGB");
constexpr int UsageA = 0x04;
constexpr int KeyRow = 2;
constexpr int KeyColumn = 10;

QColor keyColor(const VirtualLightFrames &f, int row, int column)
{
    const int i = 3 * (row * LightColumns + column);
    if (f.keyColors.size() < i + 3)
        return QColor(0, 0, 0);
    return QColor(uchar(f.keyColors[i]), uchar(f.keyColors[i + 1]), uchar(f.keyColors[i + 2]));
}

bool lit(const VirtualLightFrames &f, int row, int column)
{
    const QColor c = keyColor(f, row, column);
    // A key shows when any channel is clearly above black.
    return c.red() > 4 || c.green() > 4 || c.blue() > 4;
}

QList<QPair<int, int>> litKeys(const VirtualLightFrames &f)
{
    QList<QPair<int, int>> out;
    for (int r = 0; r < LightRows; ++r)
        for (int c = 0; c < LightColumns; ++c)
            if (lit(f, r, c))
                out.append({r, c});
    return out;
}

// A keyboard opened by its link, with the light engine streaming to it and
// fed with the keyboard's key presses; key A sits at (2, 10).
struct LitKeyboard
{
    keyscript::LinkRig rig{{}, {0x0F}};
    lightDealMain engine;
    keyscript::FakeButton keyA{KeyRow, KeyColumn};

    bool open(const QString &mcuName)
    {
        rig.addDevice(VirtualDeviceScenario::keyboard(Model));
        rig.link->setCurrentProfileIndex(1);
        rig.openLink("BormetRGB", 0);
        if (!rig.settle([this] { return rig.link->isLightTypeListReceived(); }))
            return false;
        MainHidInterFace *hid = rig.link->getHidInterface();
        // Driver mode: the program runs the key functions and the light
        // reactions.
        rig.link->setOnboardMode(0);
        hid->setDriverMode(1);
        rig.link->setLightEngine(&engine);
        rig.link->setKeyButtonMap(QMap<int, keyscript::FakeButton *>{{UsageA, &keyA}});

        engine.setHidInterface(hid);
        engine.setDeviceModel(Model);
        engine.setMcuName(mcuName);
        engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
        // Software light on, as the device page does it.
        engine.clearLed_WaveFullColor_TabSaveUpdateAll();
        hid->setLightSynchronousStatus(1);
        engine.setLightSynchronize(true);
        engine.setHidSendThreadRunning(true);
        return true;
    }

    // The effect in plain colours: red on black, fastest speed.
    void apply(int id, int direction = 0)
    {
        colorInfoData d;
        d.ledType = id;
        d.ledModeR = 255;
        d.ledBrightness = 4;
        d.ledSpeed = 4;
        d.ledDirection = direction;
        engine.applyKeyboardLightEffect(d);
        rig.link->setKeyboardLedType(id);
    }

    // Key A pressed and released on the keyboard.
    bool tapA() { return rig.keys(0, {UsageA}) && rig.keys(0); }

    VirtualLightFrames frames() const { return rig.device->lightFrames(); }

    // Waits for n more whole frames.
    bool moreFrames(int n)
    {
        const int target = frames().whole + n;
        return testsupport::waitUntil([&] { return frames().whole >= target; });
    }

    // Stops the frames and waits until the keyboard has switched software
    // light off; false when the last frame was not written whole before the
    // link refused light, or the keyboard did not switch.
    bool stop()
    {
        engine.setHidSendThreadRunning(false);
        MainHidInterFace *hid = rig.link->getHidInterface();
        const bool drained = hid->waitForLightWritten(testsupport::kDefaultWaitMs);
        hid->setLightSynchronousStatus(0);
        engine.setLightSynchronize(false);
        engine.stopAllThreads();
        return drained && testsupport::waitUntil([this] { return !frames().softwareLight; });
    }
};

} // namespace

class TestEffectsReactiveE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { resetReactiveAccumulators(); }
    void pressChangesFramesAroundTheKey_data();
    void pressChangesFramesAroundTheKey();
    void everyReactiveEffectStreamsWholeFrames();
};

void TestEffectsReactiveE2E::pressChangesFramesAroundTheKey_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("mcu");
    QTest::newRow("reactive") << 6 << "SN32F";
    QTest::newRow("ripple, diamonds") << 8 << "SN32F";
    QTest::newRow("ripple, column bars") << 8 << "nuc126";
}

void TestEffectsReactiveE2E::pressChangesFramesAroundTheKey()
{
    QFETCH(int, effect);
    QFETCH(QString, mcu);

    LitKeyboard kb;
    QVERIFY(kb.open(mcu));
    kb.apply(effect);

    // Nothing pressed: the keyboard gets whole black frames.
    QVERIFY(kb.moreFrames(4));
    QCOMPARE(litKeys(kb.frames()), (QList<QPair<int, int>>{}));

    // Key A on the keyboard: the next frames light the keys around (2, 10).
    QVERIFY(kb.tapA());
    QTRY_VERIFY(!litKeys(kb.frames()).isEmpty());
    const VirtualLightFrames f = kb.frames();
    const QList<QPair<int, int>> keys = litKeys(f);
    QVERIFY2(lit(f, KeyRow, KeyColumn), qPrintable(QString::number(keys.size())));
    if (effect == 6) {
        QCOMPARE(keys, (QList<QPair<int, int>>{{KeyRow, KeyColumn}}));
        const QColor c = keyColor(f, KeyRow, KeyColumn);
        QVERIFY2(c.red() > 150 && c.green() < 5 && c.blue() < 5, qPrintable(c.name()));
    } else {
        // Rings spread alike to both sides of the key's column.
        for (const auto &k : keys) {
            const int mirror = 2 * KeyColumn - k.second;
            if (mirror >= 0 && mirror < LightColumns)
                QVERIFY2(lit(f, k.first, mirror), qPrintable(QStringLiteral("(%1,%2)").arg(k.first).arg(k.second)));
        }
        // Column bars light the key's whole column.
        if (mcu.contains(QLatin1String("nuc"), Qt::CaseInsensitive)) {
            for (int r = 0; r < LightRows; ++r)
                QVERIFY(lit(f, r, KeyColumn));
        }
    }

    QVERIFY(kb.stop());
    const VirtualLightFrames end = kb.frames();
    QCOMPARE(end.partial, 0);
    QCOMPARE(end.dropped, 0);
}

void TestEffectsReactiveE2E::everyReactiveEffectStreamsWholeFrames()
{
    LitKeyboard kb;
    QVERIFY(kb.open(QStringLiteral("SN32F")));
    struct Run
    {
        int effect;
        bool press;
    };
    const Run runs[] = {{6, true},  {7, true},   {8, true},  {11, true},
                        {12, true}, {14, false}, {15, false}, {16, true}};
    for (const Run &run : runs) {
        const QString id = QString::number(run.effect);
        kb.apply(run.effect);
        QVERIFY2(kb.moreFrames(3), qPrintable(id));
        if (run.press) {
            // Dark until a key is pressed.
            QVERIFY2(litKeys(kb.frames()).isEmpty(), qPrintable(id));
            QVERIFY2(kb.tapA(), qPrintable(id));
        }
        // Lit keys reach the keyboard within a second or so.
        QVERIFY2(testsupport::waitUntil([&] { return !litKeys(kb.frames()).isEmpty(); }), qPrintable(id));
        const int whole = kb.frames().whole;
        QVERIFY2(kb.moreFrames(10), qPrintable(id));
        QVERIFY(kb.frames().whole >= whole + 10);
        QCOMPARE(kb.frames().keyColors.size(), 3 * LightKeyCount);
    }
    QVERIFY(kb.stop());
    const VirtualLightFrames end = kb.frames();
    QCOMPARE(end.partial, 0);
    QCOMPARE(end.dropped, 0);
}

QTEST_MAIN(TestEffectsReactiveE2E)
#include "test_effects_reactive_e2e.moc"
