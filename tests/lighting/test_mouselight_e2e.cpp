// The mouse light end to end: a virtual MalvenRGB mouse opened by its device
// link, the mouse light page's LED buttons handed to the engine, software
// light streamed to the mouse as 0x48 frames, and the mouse's key presses
// reaching the reactive effect through the link.

#include "dmouselightpage.h"
#include "mouselightbuttoncustom.h"
#include "mouselightdealmain.h"
#include "mouselightrig.h"
#include "waiting.h"

#include "keyscript.h"
#include "virtualinputreports.h"

#include <QtTest>

#include <algorithm>

using namespace mouselighttest;

namespace {

const QColor Red(255, 0, 0);

// A mouse opened by its link, with the light engine streaming to it and fed
// with the mouse's key presses.
struct LitMouse
{
    keyscript::LinkRig rig{{}, {0x40}};
    DMouseLightPage page{Model};
    mouseLightDealMain engine;

    bool open()
    {
        page.loadMouseInfo(Model);
        rig.addDevice(VirtualDeviceScenario::mouse());
        rig.link->setCurrentProfileIndex(1);
        rig.openLink("MalvenRGB", 1);
        if (!rig.settle([this] { return rig.link->isLightListInitDone(); }))
            return false;
        MainHidInterFace *hid = rig.link->getHidInterface();
        rig.link->setMouseLightEngine(&engine);

        engine.setHidInterface(hid);
        engine.setLightButtons(page.getLightButtons());
        using Link = DDeviceKeyboardLink;
        const Link::EffectList around = rig.link->getEffectList(Link::MouseAroundEffects);
        const Link::EffectList scroll = rig.link->getEffectList(Link::MouseScrollEffects);
        const Link::EffectList logo = rig.link->getEffectList(Link::MouseLogoEffects);
        engine.setMouseLightSpeedAndBrightness(around.speedMax, around.brightnessMax, scroll.speedMax,
                                               scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
        brightness = around.brightnessMax;
        speed = around.speedMax;
        engine.setDpiColorList({Red, QColor(0, 255, 0), QColor(0, 0, 255), Qt::white, Qt::yellow}, 1);
        // Software light on, as the device page does it.
        hid->setLightSynchronousStatus(true);
        engine.setLightSynchronize(true);
        engine.setHidSendThreadRunning(true);
        return true;
    }

    // Red on black at full brightness and speed.
    colorInfoData effect(int id, int direction = 0) const
    {
        return effectRecord(id, Red, QColor(0, 0, 0), brightness, speed, direction);
    }

    VirtualLightFrames frames() const { return rig.device->lightFrames(); }

    bool moreFrames(int n)
    {
        const int target = frames().mouseWhole + n;
        return testsupport::waitUntil([&] { return frames().mouseWhole >= target; });
    }

    // Stops the frames and waits until the mouse has switched software light
    // off; false when the last frame was not written before the link refused
    // light, or the mouse did not switch.
    bool stop()
    {
        engine.setHidSendThreadRunning(false);
        MainHidInterFace *hid = rig.link->getHidInterface();
        const bool drained = hid->waitForLightWritten(testsupport::kDefaultWaitMs);
        hid->setLightSynchronousStatus(false);
        engine.setLightSynchronize(false);
        engine.stopAllThreads();
        return drained && testsupport::waitUntil([this] { return !frames().softwareLight; });
    }

    int brightness = 4;
    int speed = 4;
};

enum Zone { Around, Scroll, Logo };

// The LEDs of the frame that show the zone (wheel and logo unlinked).
bool zoneLit(const QByteArray &colors, int zone)
{
    if (zone == Scroll)
        return isLit(ledOf(colors, MouseScrollSlot));
    if (zone == Logo)
        return isLit(ledOf(colors, MouseLogoSlot));
    for (int i = 0; i < MouseStripLeds; ++i) {
        if (i != MouseScrollSlot && i != MouseLogoSlot && isLit(ledOf(colors, i)))
            return true;
    }
    return false;
}

} // namespace

class TestMouseLightE2E : public QObject
{
    Q_OBJECT

private slots:
    void everyEffectReachesTheMouse_data();
    void everyEffectReachesTheMouse();
    void mouseKeyPressStartsSpeedRespond();
};

void TestMouseLightE2E::everyEffectReachesTheMouse_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("lights");
    const char *around[] = {"Static", "Breath", "Wave", "Neon", "Snack", "Reactive", "Twinkle", "DPI", "Speed Respond"};
    for (int id = 0; id <= 8; ++id) {
        // Reactive shows what applying painted: black.
        QTest::addRow("around %s", around[id]) << int(Around) << id << (id != 5);
    }
    const char *single[] = {"Static", "Neon", "Breath", "DPI"};
    for (int id = 0; id <= 3; ++id) {
        QTest::addRow("scroll %s", single[id]) << int(Scroll) << id << true;
        QTest::addRow("logo %s", single[id]) << int(Logo) << id << true;
    }
}

void TestMouseLightE2E::everyEffectReachesTheMouse()
{
    QFETCH(int, zone);
    QFETCH(int, id);
    QFETCH(bool, lights);

    LitMouse m;
    QVERIFY(m.open());
    const colorInfoData dark = effectRecord(0, QColor(0, 0, 0), QColor(0, 0, 0), m.brightness);
    m.engine.applyScrollLightEffect(zone == Scroll ? m.effect(id) : dark);
    m.engine.applyLogoLightEffect(zone == Logo ? m.effect(id) : dark);
    m.engine.applyAroundLightEffect(zone == Around ? m.effect(id) : dark);

    m.rig.device->clearLightFrames();
    QVERIFY(m.moreFrames(40));
    // What the row checks is read at one moment while the zone is lit: the
    // frame the mouse received last and, for the strip, the page's buttons,
    // which show it. Speed Respond lights only while keys are pressed (each
    // press lights an LED that fades out in a few steps): every look presses
    // again, for the looks after it.
    auto buttonsLit = [&] {
        const QList<mouseLightButtonCustom *> buttons = m.page.getLightButtons();
        return std::any_of(buttons.cbegin(), buttons.cend(),
                           [](const mouseLightButtonCustom *b) { return isLit(b->color()); });
    };
    auto shows = [&] {
        if (zone == Around && id == 8)
            m.engine.onMouseKeyPressed();
        return zoneLit(m.frames().mouseColors, zone) && (zone != Around || buttonsLit());
    };
    if (lights)
        QTRY_VERIFY(shows());
    else
        QVERIFY(!zoneLit(m.frames().mouseColors, zone));
    const VirtualLightFrames f = m.frames();
    QVERIFY(m.stop());

    // At most one frame every 25 ms (about one every 30 ms), all of them
    // whole. How few come depends on the machine's load: that they keep
    // coming is what moreFrames() saw.
    const double perSecond = f.mouseFramesPerSecond();
    QVERIFY2(perSecond > 0.0 && perSecond <= 40.0, qPrintable(QStringLiteral("%1 frames/s").arg(perSecond)));
    QCOMPARE(f.mousePartial, 0);
    QCOMPARE(m.frames().mouseDropped, 0);
    QCOMPARE(m.rig.device->countOf(0x0F), 0);

    // With a still effect the eight dots of the layout show what the mouse
    // received last, LED by LED.
    if (id == 0) {
        const QList<mouseLightButtonCustom *> dots = m.page.getLightButtons();
        QCOMPARE(dots.size(), 18);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(dots.at(i)->color().rgb(), ledOf(f.mouseColors, i).rgb());
    }
}

void TestMouseLightE2E::mouseKeyPressStartsSpeedRespond()
{
    LitMouse m;
    QVERIFY(m.open());
    // Direction 1: the bar grows from LED 0.
    m.engine.applyAroundLightEffect(m.effect(8, 1));
    m.rig.link->setMouseAroundLedType(8);
    QVERIFY(m.moreFrames(5));
    QVERIFY(!zoneLit(m.frames().mouseColors, Around));
    QCOMPARE(m.engine.lightState().speedRespondCount, 0);

    // The left button, pressed and released on the mouse.
    QCOMPARE(m.rig.send(virtualreports::mouseButtons(1), 1).size(), 1);
    QVERIFY(m.engine.lightState().speedRespondCount >= 1);
    QTRY_VERIFY(isLit(ledOf(m.frames().mouseColors, 0)));
    QCOMPARE(m.rig.send(virtualreports::mouseButtons(0), 1).size(), 1);

    // Another effect: presses no longer reach it.
    m.engine.applyAroundLightEffect(m.effect(0));
    m.rig.link->setMouseAroundLedType(0);
    const int count = m.engine.lightState().speedRespondCount;
    QCOMPARE(m.rig.send(virtualreports::mouseButtons(1), 1).size(), 1);
    QCOMPARE(m.engine.lightState().speedRespondCount, count);
    QVERIFY(m.stop());
}

QTEST_MAIN(TestMouseLightE2E)
#include "test_mouselight_e2e.moc"
