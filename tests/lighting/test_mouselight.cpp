// The mouse light engine object: the 0x48 frame and its link rule, the
// zone records (brightness levels, ticker intervals), the DPI colour index,
// the LED buttons, the tickers and the 0x17 switch.

#include "mouselightdealmain.h"
#include "mouselighttickers.h"
#include "mouselightrig.h"
#include "waiting.h"

#include "protocol/mouselight.h"

#include <QtTest>

using namespace mouselighttest;
using protocol::MouseLightFramePacket;

namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);

// Runs one of the engine's slots as its ticker would.
void tick(mouseLightDealMain &engine, const char *slot)
{
    // DirectConnection runs the slot before this returns, so callers can check the engine's state
    // on the next line without an event loop. The slot is looked up by its text at run time, so a
    // renamed slot shows up as a failed check here, not as a compile error. QVERIFY returns from
    // this helper only; the calling test runs on.
    QVERIFY(QMetaObject::invokeMethod(&engine, slot, Qt::DirectConnection));
}

} // namespace

// Qt Test runs the private slots as test cases and feeds each one that has a matching _data slot
// row by row. The class holds no members, so a test that needs an engine builds its own and
// nothing carries over from one case to the next.
class TestMouseLight : public QObject
{
    Q_OBJECT

private slots:
    void frameLayout();
    void linkRule_data();
    void linkRule();
    void levelFactors_data();
    void levelFactors();
    void zoneIntervals_data();
    void zoneIntervals();
    void dpiIndex();
    void dpiIndexPastTheListShowsBlack();
    void buttonList_data();
    void buttonList();
    void clearedButtonsPaintNothing();
    void scrollApplyAloneStartsNoTicker();
    void storeKeepsStates();
    void restartRightAfterStop();
    void lightSynchronizeOffWhileIdle();
};

// Pins the byte positions of the 64-byte report, then decodes it again to show that both
// directions agree on them.
void TestMouseLight::frameLayout()
{
    MouseLightFramePacket p;
    p.subCommand = 2;
    p.packetIndex = 3;
    // The values start at 10, so none of them is zero or equals its own index; a shifted or
    // skipped value cannot pass unnoticed.
    for (int i = 0; i < MouseLightFramePacket::Values; ++i)
        p.values[i] = uchar(i + 10);
    unsigned char r[64];
    // Prefilling with 0xEE makes a byte that encode leaves unwritten visible, in particular byte 3
    // and the tail from byte 60, which must be 0.
    memset(r, 0xEE, sizeof r);
    p.encode(r);
    QCOMPARE(int(r[0]), 1);
    QCOMPARE(int(r[1]), 0x48);
    QCOMPARE(int(r[2]), 2);
    QCOMPARE(int(r[3]), 0);
    QCOMPARE(int(r[4]), 3);
    // The count was never set above, so this also pins its default: 18 LEDs with 3 values each
    // make 54.
    QCOMPARE(int(r[5]), 54);
    for (int i = 0; i < 54; ++i)
        QCOMPARE(int(r[6 + i]), i + 10);
    for (int b = 60; b < 64; ++b)
        QCOMPARE(int(r[b]), 0);

    const MouseLightFramePacket back = MouseLightFramePacket::decode(r);
    QCOMPARE(back.subCommand, 2);
    QCOMPARE(back.packetIndex, 3);
    QCOMPARE(back.count, 54);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(back.values), 54),
             QByteArray(reinterpret_cast<const char *>(p.values), 54));

    // A count beyond the frame writes no more than the 18 LEDs.
    p.count = 200;
    // Encodes into the same buffer. Bytes 6 to 59 hold the 54 values, so byte 60 is the first one
    // a count taken at face value would overwrite.
    p.encode(r);
    QCOMPARE(int(r[5]), 54);
    QCOMPARE(int(r[60]), 0);
}

void TestMouseLight::linkRule_data()
{
    QTest::addColumn<bool>("scrollLinked");
    QTest::addColumn<bool>("logoLinked");
    QTest::newRow("no link") << false << false;
    QTest::newRow("scroll linked") << true << false;
    QTest::newRow("logo linked") << false << true;
    QTest::newRow("both linked") << true << true;
}

// Checks that a linked wheel or logo shows the strip's colour and an unlinked one its own, first
// in the report sent to the mouse and then on the buttons. Each zone has a different colour, so
// the source of every checked LED can be told.
void TestMouseLight::linkRule()
{
    QFETCH(bool, scrollLinked);
    QFETCH(bool, logoLinked);

    OpenMouse mouse;
    QVERIFY(mouse.ok);
    // Declared before the engine, as is the mouse, so both are destroyed after it; the engine is
    // handed only plain pointers to the interface and the LEDs.
    FakeLeds leds(18);
    mouseLightDealMain engine;
    engine.setHidInterface(mouse.hid.get());
    engine.setLightButtons(leds.list);
    engine.setMouseLightSpeedAndBrightness(4, 4, 4, 4, 4, 4);
    engine.setScrollLinkStatus(scrollLinked);
    engine.setLogoLinkStatus(logoLinked);
    // Static red strip, green wheel, blue logo.
    engine.applyScrollLightEffect(effectRecord(0, Green));
    engine.applyLogoLightEffect(effectRecord(0, Blue));
    // Comes last because the wheel and logo records start nothing by themselves; this one starts
    // all three zones, with the other two records already in place.
    engine.applyAroundLightEffect(effectRecord(0, Red));
    tick(engine, "onDviceUpdateMouseAroundColor");
    tick(engine, "onDviceUpdateMouseScrollColor");
    tick(engine, "onDviceUpdateMouseLogoColor");
    engine.stopAllThreads();

    mouse.hid->setLightSynchronousStatus(true);
    engine.writeColorReport(0, 0, engine.frameValues());
    // The mouse takes a report when the light queue holds two.
    engine.writeColorReport(0, 0, engine.frameValues());
    QTRY_VERIFY(mouse.device->countOf(0x48) >= 1);
    const QByteArray r = mouse.reportsOf(0x48).first();
    QCOMPARE(int(uchar(r[0])), 6); // the mouse's col06 interface
    QCOMPARE(int(uchar(r[5])), 54);

    auto at = [&r](int byte) { return QColor(uchar(r[byte]), uchar(r[byte + 1]), uchar(r[byte + 2])); };
    QCOMPARE(at(6), Red);
    // LED i begins at byte 6 + 3 * i. Byte 21 is therefore LED 5, which belongs to the logo, and
    // byte 27 is LED 7, which belongs to the wheel. LEDs 0 and 17 stay with the strip in every
    // row.
    QCOMPARE(at(21), logoLinked ? Red : Blue);
    QCOMPARE(at(27), scrollLinked ? Red : Green);
    QCOMPARE(at(6 + 3 * 17), Red);

    // The buttons follow the same rule.
    engine.startThreads();
    tick(engine, "onDviceUpdateMouseAllColorUIAround");
    engine.stopAllThreads();
    // The same LED numbers as in the report: button 5 for the logo, button 7 for the wheel.
    QCOMPARE(leds.list[5]->color.rgb(), (logoLinked ? Red : Blue).rgb());
    QCOMPARE(leds.list[7]->color.rgb(), (scrollLinked ? Red : Green).rgb());
    QCOMPARE(leds.list[0]->color.rgb(), Red.rgb());
}

void TestMouseLight::levelFactors_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<QList<int>>("factors"); // by stored brightness 0, 1, ...
    // With maximum 4 there are five levels and the factor drops by 160 / 5 = 32 per level; with
    // maximum 3 there are four and it drops by 160 / 4 = 40. The top level ends at 100, which
    // leaves the colour unchanged.
    QTest::newRow("maximum 4") << 4 << QList<int>{228, 196, 164, 132, 100};
    QTest::newRow("maximum 3") << 3 << QList<int>{220, 180, 140, 100};
    // A level count of 0 counts as one level: nothing is darkened.
    QTest::newRow("level count 0") << -1 << QList<int>{100, 100};
}

// Checks the factor for every zone at each stored brightness, then follows the strip's factor
// through to the frame values.
void TestMouseLight::levelFactors()
{
    QFETCH(int, brightnessMax);
    QFETCH(QList<int>, factors);
    const MouseZone zones[] = {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo};
    for (int brightness = 0; brightness < factors.size(); ++brightness) {
        // A new engine for each level, so that neither a record nor a frame from the level before
        // can satisfy the checks.
        mouseLightDealMain engine;
        engine.setMouseLightSpeedAndBrightness(4, brightnessMax, 4, brightnessMax, 4, brightnessMax);
        engine.storeAroundLightEffect(effectRecord(0, Red, QColor(0, 0, 0), brightness));
        engine.storeScrollLightEffect(effectRecord(0, Red, QColor(0, 0, 0), brightness));
        engine.storeLogoLightEffect(effectRecord(0, Red, QColor(0, 0, 0), brightness));
        for (MouseZone zone : zones)
            QCOMPARE(mouseZoneDarkenFactor(mouseZone(engine.lightState(), zone)), factors[brightness]);

        // The frame that reaches the mouse is darkened by that factor.
        engine.applyAroundLightEffect(effectRecord(0, Red, QColor(0, 0, 0), brightness));
        tick(engine, "onDviceUpdateMouseAroundColor");
        engine.stopAllThreads();
        const QList<int> values = engine.frameValues();
        const QColor want = QColor(255, 0, 0).darker(factors[brightness]);
        // One step of tolerance allows for rounding. At factor 228 the red value is 255 * 100 /
        // 228, about 111.8, which may end up as 111 or 112.
        QVERIFY2(qAbs(values[0] - want.red()) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(values[0]).arg(want.red())));
        QCOMPARE(values[1], 0);
    }

    // A record taken before the maxima are known divides nothing either.
    mouseLightDealMain early;
    early.applyAroundLightEffect(effectRecord(0, Red, QColor(0, 0, 0), 2));
    early.stopAllThreads();
    QCOMPARE(mouseZoneDarkenFactor(early.lightState().around), 100);
}

void TestMouseLight::zoneIntervals_data()
{
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("5 levels, slowest") << 4 << 0 << 28;
    QTest::newRow("5 levels, fastest") << 4 << 4 << 8;
    // Speeds outside the table are held at its ends: 9 gives the fastest interval, 8 ms, and -3 in
    // the next row the slowest, 28 ms.
    QTest::newRow("5 levels, speed past the table") << 4 << 9 << 8;
    QTest::newRow("5 levels, negative speed") << 2 << -3 << 28;
    QTest::newRow("10 levels") << 9 << 3 << 22;
    QTest::newRow("10 levels, fastest") << 9 << 9 << 8;
    // A maximum of 5 already counts as ten levels, while 4 and below use five.
    QTest::newRow("10 levels, speed past the table") << 5 << 12 << 8;
    // -100 is a marker for the test below, not a speed maximum; it makes the test skip the setter.
    QTest::newRow("maxima not known yet") << -100 << 1 << 25;
}

// Looks up the ticker interval for a speed level in all three zones. Storing the records is enough
// for that; no zone has to run.
void TestMouseLight::zoneIntervals()
{
    QFETCH(int, speedMax);
    QFETCH(int, speed);
    QFETCH(int, interval);
    mouseLightDealMain engine;
    if (speedMax != -100)
        engine.setMouseLightSpeedAndBrightness(speedMax, 4, speedMax, 4, speedMax, 4);
    engine.storeAroundLightEffect(effectRecord(0, Red, QColor(0, 0, 0), 4, speed));
    engine.storeScrollLightEffect(effectRecord(0, Red, QColor(0, 0, 0), 4, speed));
    engine.storeLogoLightEffect(effectRecord(0, Red, QColor(0, 0, 0), 4, speed));
    QCOMPARE(engine.zoneTickerInterval(MouseZone::Around), interval);
    QCOMPARE(engine.zoneTickerInterval(MouseZone::Scroll), interval);
    QCOMPARE(engine.zoneTickerInterval(MouseZone::Logo), interval);

    // The zone tickers keep their intervals within 8..28 ms.
    updateLightMainThreadAround around;
    // 15 ms is the interval a new ticker has before anyone sets one.
    QCOMPARE(around.interval(), 15);
    around.setInterval(3);
    QCOMPARE(around.interval(), 8);
    around.setInterval(40);
    QCOMPARE(around.interval(), 28);
}

// Covers how the stage becomes an index and when the DPI key moves it: the Around zone must be
// running and at least one zone must show a DPI effect, which is mode 3 on the wheel or logo and
// mode 7 on the strip.
void TestMouseLight::dpiIndex()
{
    const QList<QColor> colors{Red, Green, Blue, Qt::white, Qt::yellow};
    mouseLightDealMain engine;
    // The stage counts from 1 and the index from 0, so stage 1 gives 0 and stage 3 gives 2. Stage
    // 0 is held at 0.
    engine.setDpiColorList(colors, 1);
    QCOMPARE(engine.lightState().dpiIndex, 0);
    engine.setDpiColorList(colors, 0);
    QCOMPARE(engine.lightState().dpiIndex, 0); // not -1
    engine.setDpiColorList(colors, 3);
    QCOMPARE(engine.lightState().dpiIndex, 2);

    // The Around zone stopped: nothing.
    engine.storeScrollLightEffect(effectRecord(3, Red));
    engine.onDpiKeyPressed();
    QCOMPARE(engine.lightState().dpiIndex, 2);

    // Around Static, Scroll DPI: the index advances and wraps after 4.
    engine.applyAroundLightEffect(effectRecord(0, Red));
    engine.onDpiKeyPressed();
    QCOMPARE(engine.lightState().dpiIndex, 3);
    engine.onDpiKeyPressed();
    QCOMPARE(engine.lightState().dpiIndex, 4);
    engine.onDpiKeyPressed();
    QCOMPARE(engine.lightState().dpiIndex, 0);

    // No zone on a DPI effect: nothing.
    engine.applyScrollLightEffect(effectRecord(0, Red));
    engine.onDpiKeyPressed();
    QCOMPARE(engine.lightState().dpiIndex, 0);
    // Logo DPI, and Around DPI, each suffice.
    engine.applyLogoLightEffect(effectRecord(3, Red));
    engine.onDpiKeyPressed();
    QCOMPARE(engine.lightState().dpiIndex, 1);
    // The logo leaves its DPI effect first, so the next step from 1 to 2 can only be due to the
    // strip.
    engine.applyLogoLightEffect(effectRecord(0, Red));
    engine.applyAroundLightEffect(effectRecord(7, Red));
    engine.onDpiKeyPressed();
    QCOMPARE(engine.lightState().dpiIndex, 2);
    engine.stopAllThreads();
}

void TestMouseLight::dpiIndexPastTheListShowsBlack()
{
    FakeLeds leds(18);
    mouseLightDealMain engine;
    engine.setLightButtons(leds.list);
    engine.setMouseLightSpeedAndBrightness(4, 4, 4, 4, 4, 4);
    // Two stages listed; the index still runs through five.
    engine.setDpiColorList({Red, Green}, 2);
    // The record's blue must not appear: on the DPI effect the strip takes its colour from the
    // list, here entry 1, green.
    engine.applyAroundLightEffect(effectRecord(7, Blue));
    tick(engine, "onDviceUpdateMouseAroundColor");
    QCOMPARE(engine.lightState().strip[0].rgb(), Green.rgb());
    engine.onDpiKeyPressed();
    // Index 2 is past the end of the two-colour list. The lookup has to yield black there instead
    // of reading beyond the list.
    QCOMPARE(engine.lightState().dpiIndex, 2);
    tick(engine, "onDviceUpdateMouseAroundColor");
    for (int i = 0; i < MouseStripLeds; ++i)
        QVERIFY(!isLit(engine.lightState().strip[i]));
    engine.stopAllThreads();
}

void TestMouseLight::buttonList_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("18") << 18;
    QTest::newRow("fewer") << 5;
    QTest::newRow("more") << 25;
    QTest::newRow("none") << 0;
}

// Gives the engine lists shorter than, equal to and longer than the 18 LEDs it can use, as well as
// an empty one. Buttons past the 18th are ignored, and positions without a button are marked
// invalid.
void TestMouseLight::buttonList()
{
    QFETCH(int, count);
    FakeLeds leds(count);
    mouseLightDealMain engine;
    engine.setLightButtons(leds.list);
    engine.setMouseLightSpeedAndBrightness(4, 4, 4, 4, 4, 4);
    QCOMPARE(engine.lightState().buttonCount, qMin(count, 18));
    for (int i = 0; i < MouseStripLeds; ++i)
        QCOMPARE(engine.lightState().buttonValid[i], i < count);

    // Every Around effect walks the list within its bounds.
    for (int id = 0; id <= 8; ++id) {
        engine.applyAroundLightEffect(effectRecord(id, Red, QColor(0, 0, 40), 4, 4, 0, id % 2));
        for (int t = 0; t < 3; ++t) {
            tick(engine, "onDviceUpdateMouseAroundColor");
            tick(engine, "onDviceUpdateMouseAllColorUIAround");
        }
        engine.onMouseKeyPressed();
    }
    engine.stopAllThreads();
    // Every button among the first 18 must have been painted at least once, and the surplus ones
    // of the 25-button row never.
    for (int i = 0; i < count; ++i)
        QCOMPARE(leds.list[i]->sets > 0, i < 18);

    // An LED the layout marks missing is not valid.
    FakeLeds mixed(18);
    // Goes into owned only, which keeps the LED alive; the list handed to the engine is put
    // together separately from 17 normal LEDs and this one.
    mixed.owned.push_back(std::make_unique<FakeLed>(0));
    QList<FakeLed *> withMissing = mixed.list.mid(0, 17);
    withMissing.append(mixed.owned.back().get());
    engine.setLightButtons(withMissing);
    QVERIFY(engine.lightState().buttonValid[16]);
    QVERIFY(!engine.lightState().buttonValid[17]);
}

// The page goes: with its LED buttons cleared the strip steps on over the
// same LEDs, no button is painted, and the deleted buttons are not touched.
void TestMouseLight::clearedButtonsPaintNothing()
{
    // Held by pointer so that the buttons can be destroyed in mid-test while the engine lives on.
    auto leds = std::make_unique<FakeLeds>(17);
    leds->owned.push_back(std::make_unique<FakeLed>(0)); // LED 17 is missing
    leds->list.append(leds->owned.back().get());
    mouseLightDealMain engine;
    engine.setLightButtons(leds->list);
    engine.setMouseLightSpeedAndBrightness(4, 4, 4, 4, 4, 4);
    engine.applyAroundLightEffect(effectRecord(2, Red, QColor(0, 0, 40), 4, 4));
    // No tick has run yet, so this counts the paints made by the calls above. It must be above
    // zero, or the later comparison would prove nothing.
    const int sets = leds->list[4]->sets;
    QVERIFY(sets > 0);

    // Has to come before the buttons are deleted, since the engine works on plain pointers to
    // them.
    engine.clearLightButtons();
    auto run = [&engine] {
        for (int t = 0; t < 10; ++t) {
            tick(engine, "onDviceUpdateMouseAroundColor");
            tick(engine, "onDviceUpdateMouseAllColorUIAround");
        }
        engine.applyAroundLightEffect(effectRecord(1, Green));
        engine.applyScrollLightEffect(effectRecord(1, Blue));
        engine.applyLogoLightEffect(effectRecord(1, Blue));
        engine.onMouseKeyPressed();
        engine.onDpiKeyPressed();
    };
    // The first run has the buttons still alive, so their paint counter can show that nobody used
    // them. The second runs after their deletion, where a pointer still in use would reach freed
    // memory.
    run();
    QCOMPARE(leds->list[4]->sets, sets);
    leds.reset();
    run();
    // The frame still covers the same LEDs.
    QCOMPARE(engine.lightState().buttonCount, 18);
    QVERIFY(engine.lightState().buttonValid[16]);
    QVERIFY(!engine.lightState().buttonValid[17]);
    engine.stopAllThreads();
}

// Separates the three things that can run: the zones, the UI ticker and the frame sender. Wheel
// and logo records are only kept until an Around record starts the zones.
void TestMouseLight::scrollApplyAloneStartsNoTicker()
{
    mouseLightDealMain engine;
    engine.setMouseLightSpeedAndBrightness(4, 4, 4, 4, 4, 4);
    engine.applyScrollLightEffect(effectRecord(1, Red));
    engine.applyLogoLightEffect(effectRecord(2, Red));
    for (MouseZone zone : {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo}) {
        QVERIFY(!engine.isZoneRunning(zone));
        QVERIFY(!engine.isZoneTickerRunning(zone));
    }
    QVERIFY(!engine.isUiTickerRunning());
    QVERIFY(!engine.isHidSendTickerRunning());
    QCOMPARE(engine.lightState().scroll.mode, 1);
    QCOMPARE(engine.lightState().logo.mode, 2);

    // The Around record starts the zones and the UI ticker, not the frame
    // sender; the zones are stepped with the preview's frames, their own
    // tickers tick only while frames stream to the mouse.
    engine.applyAroundLightEffect(effectRecord(0, Red));
    for (MouseZone zone : {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo}) {
        QVERIFY(engine.isZoneRunning(zone));
        QVERIFY(!engine.isZoneTickerRunning(zone));
    }
    QVERIFY(engine.isUiTickerRunning());
    QVERIFY(!engine.isHidSendTickerRunning());
    engine.setHidSendThreadRunning(true);
    for (MouseZone zone : {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo})
        QVERIFY(engine.isZoneTickerRunning(zone));
    engine.setHidSendThreadRunning(false);
    for (MouseZone zone : {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo})
        QVERIFY(!engine.isZoneTickerRunning(zone));
    engine.stopAllThreads();
}

// Storing a record replaces colours, brightness and speed but leaves a running effect where it is;
// applying one starts the effect from the beginning, even if the mode is the same.
void TestMouseLight::storeKeepsStates()
{
    mouseLightDealMain engine;
    engine.setMouseLightSpeedAndBrightness(4, 4, 4, 4, 4, 4);
    // Snack on the strip, Breath on the wheel, in mid-run.
    engine.applyScrollLightEffect(effectRecord(2, Red, Blue));
    engine.applyAroundLightEffect(effectRecord(4, Red, QColor(0, 0, 40)));
    engine.stopAllThreads();
    engine.startThreads();
    // Steps both effects onward from where apply put them, so that a restart by the store calls
    // can be told from a continued run.
    for (int t = 0; t < 40; ++t) {
        tick(engine, "onDviceUpdateMouseAroundColor");
        tick(engine, "onDviceUpdateMouseScrollColor");
    }
    engine.stopAllThreads();
    // Has to be a copy: it is the snapshot that the engine's state is compared with after the
    // store calls.
    const MouseLightState before = engine.lightState();

    engine.storeAroundLightEffect(effectRecord(4, Green, QColor(0, 40, 0), 2, 1));
    engine.storeScrollLightEffect(effectRecord(2, Green, Red, 2, 1));
    const MouseLightState &after = engine.lightState();
    QCOMPARE(after.snackPosition, before.snackPosition);
    QCOMPARE(after.scroll.breath.index, before.scroll.breath.index);
    for (int i = 0; i < MouseLedStates; ++i)
        QVERIFY2(memcmp(&after.leds[i], &before.leds[i], sizeof(ledStateData)) == 0, qPrintable(QString::number(i)));
    // Shows that the new record did arrive: green replaced red although the effect's progress
    // stayed as it was.
    QCOMPARE(after.around.effect.working.ledModeG, 255);
    QCOMPARE(after.around.mode, 4);

    // Apply starts over.
    engine.applyAroundLightEffect(effectRecord(4, Green));
    QCOMPARE(engine.lightState().snackPosition, 0);
    engine.stopAllThreads();
}

void TestMouseLight::restartRightAfterStop()
{
    FakeLeds leds(18);
    mouseLightDealMain engine;
    engine.setLightButtons(leds.list);
    engine.setMouseLightSpeedAndBrightness(4, 4, 4, 4, 4, 4);
    engine.applyAroundLightEffect(effectRecord(0, Red));
    engine.setHidSendThreadRunning(true);
    // The rounds follow each other without returning to the event loop, so a stop that only took
    // effect later would hit the tickers just started again.
    for (int round = 0; round < 20; ++round) {
        engine.stopAllThreads();
        engine.startThreads();
        // Needed in each round because the frame sender is switched separately from the zones and
        // the UI ticker.
        engine.setHidSendThreadRunning(true);
    }
    for (MouseZone zone : {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo})
        QVERIFY(engine.isZoneTickerRunning(zone));
    QVERIFY(engine.isUiTickerRunning());
    QVERIFY(engine.isHidSendTickerRunning());
    // The UI ticker really runs: the buttons are refreshed again.
    const int sets = leds.list[0]->sets;
    // QTRY_VERIFY processes events while it waits, which lets the ticker fire. Three more paints
    // are required, so a single leftover refresh is not enough.
    QTRY_VERIFY(leds.list[0]->sets > sets + 2);
    engine.stopAllThreads();
    QVERIFY(!engine.isUiTickerRunning());
    QVERIFY(!engine.isHidSendTickerRunning());
}

// Sends the 0x17 switch off, on and off again and checks the report and the timer each time. Off
// is sent even if the timer is not running.
void TestMouseLight::lightSynchronizeOffWhileIdle()
{
    OpenMouse mouse;
    QVERIFY(mouse.ok);
    mouseLightDealMain engine;

    // Without a transport nothing is sent.
    engine.setLightSynchronize(false);
    engine.setHidInterface(mouse.hid.get());
    QVERIFY(!engine.isLightSynchronizeTimerActive());
    engine.setLightSynchronize(false);
    // Exactly one report also proves that the call made before the interface was set was neither
    // sent nor kept for later.
    QTRY_COMPARE(mouse.device->countOf(0x17), 1);
    QByteArray off(64, 0);
    off[0] = 6;
    off[1] = 0x17;
    off[5] = 1;
    QCOMPARE(mouse.reportsOf(0x17).last(), off);
    QVERIFY(!engine.isLightSynchronizeTimerActive());

    engine.setLightSynchronize(true);
    QVERIFY(engine.isLightSynchronizeTimerActive());
    QTRY_COMPARE(mouse.device->countOf(0x17), 2);
    QByteArray on = off;
    // The two reports differ only in byte 6: 1 switches on, 0 switches off.
    on[6] = 1;
    QCOMPARE(mouse.reportsOf(0x17).last(), on);
    QVERIFY(mouse.device->lightFrames().softwareLight);
    engine.setLightSynchronize(false);
    QTRY_COMPARE(mouse.device->countOf(0x17), 3);
    QCOMPARE(mouse.reportsOf(0x17).last(), off);
    QVERIFY(!engine.isLightSynchronizeTimerActive());
}

// The GUI-less main is enough because the buttons here are FakeLed objects and no window is
// opened.
QTEST_GUILESS_MAIN(TestMouseLight)
#include "test_mouselight.moc"
