// The mouse zone effects frame by frame on the plain mouse light state:
// the effect table, the paint after an initialisation, the brightness
// factors, Breath, Wave, Neon, Snack, Twinkle, DPI and Speed Respond on the
// strip, the Scroll and Logo effects, and values out of range (no maxima,
// DPI index, button lists of other lengths, palette indexes).

#include "effectrecord.h"
#include "lighteffecttables.h"
#include "lightenginecore.h"
#include "mouselightcore.h"
#include "mouselightmodes.h"

#include "colorcheck.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Zone = MouseZone;

struct Setup
{
    int id = 0;
    QColor fg = QColor(200, 100, 50);
    QColor bg = QColor(0, 0, 0);
    int direction = 0;
    bool colourful = false;
    int brightness = 4; // the maximum of the rig: no darkening
};

colorInfoData recordOf(const Setup &s)
{
    return lightrig::effectRecord(s.id, s.fg, s.bg, s.brightness, 2, s.direction, s.colourful ? 1 : 0);
}

// A mouse light state whose three zones have the maxima 4 (speed) and 4
// (brightness), records taken and effects initialised as the engine's apply
// does.
struct Rig
{
    explicit Rig(bool maxima = true)
        : s(std::make_unique<MouseLightState>())
    {
        if (maxima)
            for (Zone z : {Zone::Around, Zone::Scroll, Zone::Logo})
                setZoneRanges(mouseZone(*s, z).effect, 4, 4);
    }
    void start(Zone zone, const Setup &setup)
    {
        takeMouseZoneRecord(mouseZone(*s, zone), recordOf(setup));
        initMouseZone(*s, zone, setup.id);
    }
    void step(Zone zone = Zone::Around, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            stepMouseZone(*s, zone);
    }
    // Steps until the condition holds; the number of frames it took, or -1.
    int stepUntil(Zone zone, const std::function<bool()> &done, int limit = 2000)
    {
        for (int f = 1; f <= limit; ++f) {
            step(zone);
            if (done())
                return f;
        }
        return -1;
    }
    ledStateData &led(int i) { return s->leds[i]; }
    void setValid(const QString &pattern)
    {
        s->buttonCount = pattern.size();
        for (int i = 0; i < pattern.size() && i < MouseStripLeds; ++i)
            s->buttonValid[i] = pattern.at(i) == QLatin1Char('1');
    }

    std::unique_ptr<MouseLightState> s;
};

QColor rgba(const QColor &c, int alpha)
{
    QColor out(c.red(), c.green(), c.blue());
    out.setAlpha(alpha);
    return out;
}

QColor colorOf(const ledStateData &s)
{
    return QColor(qBound(0, s.red, 255), qBound(0, s.green, 255), qBound(0, s.blue, 255));
}

// (c * level + bg * (255 - level)) / 256 per channel.
QColor mix(const QColor &c, int level, const QColor &bg)
{
    auto ch = [&](int a, int b) { return (a * level + b * (255 - level)) / 256; };
    return QColor(ch(c.red(), bg.red()), ch(c.green(), bg.green()), ch(c.blue(), bg.blue()));
}

// Level and phase (and aux) of an LED, for compact comparisons.
QString lp(const ledStateData &s)
{
    return QStringLiteral("%1/%2").arg(s.level).arg(s.phase);
}

QColor palette(const LightColor *table, int i)
{
    return QColor::fromRgb(table[i]);
}

// The LED that carries the Snack head (aux 4), or -1.
int snackHead(const MouseLightState &s)
{
    for (int i = 0; i < MouseStripLeds; ++i)
        if (s.leds[i].aux == 4)
            return i;
    return -1;
}

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

} // namespace

Q_DECLARE_METATYPE(MouseZone)

class TestMouseEffects : public QObject
{
    Q_OBJECT

private slots:
    void sharedSteps();

    void effectTable();
    void unknownAndReactiveChangeNothing();
    void paintAfterInit_data();
    void paintAfterInit();

    void levelFactors_data();
    void levelFactors();
    void staticFrames();

    void breathColours_data();
    void breathColours();
    void breathPauseOfSevenFrames();

    void waveInit_data();
    void waveInit();
    void waveNeverReachesZero();
    void waveColourful();

    void neonStripPause();
    void neonPauseNotReset();
    void neonSinglePause();
    void neonColourful();

    void snackPath_data();
    void snackPath();
    void snackTrail();

    void twinkleStarts();
    void twinkleColourful();

    void speedRespondPresses();
    void speedRespondShrinks();
    void speedRespondDirectionAndPalette();

    void dpiIndex_data();
    void dpiIndex();
    void dpiReadEveryFrame();

    void buttonListBounds();
    void singleZonesKeepApart();
};

// The level step and the hue walk on the values the mouse effects use.
void TestMouseEffects::sharedSteps()
{
    struct LevelCase { int level, step, phase, after, result; };
    const LevelCase levels[] = {
        {250, 8, 1, 255, 1}, // up past the top
        {5, 8, 2, 0, 2},     // down past the bottom
        {100, 8, 0, 100, 0}, // idle
        {255, 30, 2, 225, 0},
        {15, 30, 2, 0, 2},
        {254, 1, 1, 255, 0}, // the top touched exactly: reported next time
        {255, 1, 1, 255, 1},
    };
    for (const LevelCase &c : levels) {
        int level = c.level;
        QCOMPARE(int(stepLevel(level, quint8(c.step), quint8(c.phase))), c.result);
        QCOMPARE(level, c.after);
    }

    struct HueCase { QColor from; bool reverse; int step; QColor to; };
    const HueCase hues[] = {
        {Red, false, 9, QColor(255, 0, 9)},
        {Red, true, 6, QColor(255, 6, 0)},
        {Black, false, 9, Black},
        {Black, true, 6, Black},
        {QColor(128, 128, 128), false, 9, QColor(128, 128, 128)},
        {QColor(128, 128, 128), true, 6, QColor(128, 128, 128)},
    };
    for (const HueCase &c : hues)
        VERIFY_NEAR(hueStep(c.from, c.reverse, c.step), c.to);
}

void TestMouseEffects::effectTable()
{
    for (int id = 0; id <= 8; ++id) {
        const MouseLightMode *m = findMouseLightMode(Zone::Around, id);
        QVERIFY2(m, qPrintable(QString::number(id)));
        QCOMPARE(m->id, id);
        QCOMPARE(m->zone, Zone::Around);
        const bool reactive = id == MouseAroundReactive;
        QCOMPARE(m->init == nullptr, reactive);
        QCOMPARE(m->step == nullptr, reactive);
    }
    for (Zone z : {Zone::Scroll, Zone::Logo}) {
        for (int id = 0; id <= 3; ++id) {
            const MouseLightMode *m = findMouseLightMode(z, id);
            QVERIFY(m && m->init && m->step && m->zone == z && m->id == id);
        }
        QVERIFY(!findMouseLightMode(z, 4));
        QVERIFY(!findMouseLightMode(z, -1));
    }
    QVERIFY(!findMouseLightMode(Zone::Around, 9));
    QVERIFY(!findMouseLightMode(Zone::Around, -1));
}

// An id outside the table and Reactive record the mode and touch neither the
// states nor the colours that the engine painted before.
void TestMouseEffects::unknownAndReactiveChangeNothing()
{
    const struct { Zone zone; int id; } cases[] = {
        {Zone::Around, MouseAroundReactive}, {Zone::Around, 9}, {Zone::Scroll, 4}, {Zone::Logo, 17}};
    for (const auto &c : cases) {
        Rig rig;
        for (int i = 0; i < MouseLedStates; ++i)
            rig.led(i).level = 77;
        for (QColor &strip : rig.s->strip)
            strip = QColor(0, 0, 0, 180);
        rig.s->scrollColor = QColor(1, 2, 3, 4);
        rig.s->logoColor = QColor(5, 6, 7, 8);
        Setup setup;
        setup.id = c.id;
        rig.start(c.zone, setup);
        rig.step(c.zone, 5);
        QCOMPARE(mouseZone(*rig.s, c.zone).mode, c.id);
        for (int i = 0; i < MouseLedStates; ++i)
            QCOMPARE(rig.led(i).level, 77);
        for (const QColor &strip : rig.s->strip)
            QCOMPARE(strip, QColor(0, 0, 0, 180));
        QCOMPARE(rig.s->scrollColor, QColor(1, 2, 3, 4));
        QCOMPARE(rig.s->logoColor, QColor(5, 6, 7, 8));
    }
}

void TestMouseEffects::paintAfterInit_data()
{
    QTest::addColumn<MouseZone>("zone");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("colourful");
    QTest::addColumn<QColor>("painted"); // LED 0 of the strip, or the one LED

    const QColor fg(200, 100, 50);
    const QColor bg(10, 20, 30);
    QTest::newRow("Around Static") << Zone::Around << 0 << false << fg;
    QTest::newRow("Around Breath") << Zone::Around << 1 << false << fg;
    QTest::newRow("Around Breath colourful") << Zone::Around << 1 << true << Red;
    QTest::newRow("Around Wave plain: blend at 245") << Zone::Around << 2 << false << mix(fg, 245, bg);
    QTest::newRow("Around Wave colourful") << Zone::Around << 2 << true << Red;
    QTest::newRow("Around Neon plain") << Zone::Around << 3 << false << fg;
    QTest::newRow("Around Neon colourful") << Zone::Around << 3 << true << Red;
    QTest::newRow("Around Snack: head") << Zone::Around << 4 << false << fg;
    QTest::newRow("Around Snack colourful: head") << Zone::Around << 4 << true << palette(fullColorPalette, 4);
    QTest::newRow("Around Twinkle") << Zone::Around << 6 << false << bg;
    QTest::newRow("Around DPI") << Zone::Around << 7 << false << QColor(0, 255, 0);
    QTest::newRow("Around Speed Respond") << Zone::Around << 8 << false << fg;
    QTest::newRow("Around Speed Respond colourful") << Zone::Around << 8 << true << Black;
    QTest::newRow("Scroll Static") << Zone::Scroll << 0 << false << fg;
    QTest::newRow("Scroll Neon colourful") << Zone::Scroll << 1 << true << Red;
    QTest::newRow("Scroll Breath") << Zone::Scroll << 2 << false << fg;
    QTest::newRow("Logo Static") << Zone::Logo << 0 << false << fg;
    QTest::newRow("Logo Neon") << Zone::Logo << 1 << false << fg;
    QTest::newRow("Logo DPI") << Zone::Logo << 3 << false << QColor(0, 255, 0);
}

// The initialisation shows the states once with alpha 180: the strip along
// the button list, the Scroll or Logo LED alone; nothing else changes.
void TestMouseEffects::paintAfterInit()
{
    QFETCH(MouseZone, zone);
    QFETCH(int, id);
    QFETCH(bool, colourful);
    QFETCH(QColor, painted);

    Rig rig;
    rig.s->dpiColors = {QColor(0, 255, 0)};
    const QColor untouched(9, 9, 9, 9);
    for (QColor &c : rig.s->strip)
        c = untouched;
    rig.s->scrollColor = untouched;
    rig.s->logoColor = untouched;
    rig.s->buttonCount = 12;

    Setup setup;
    setup.id = id;
    setup.bg = QColor(10, 20, 30);
    setup.colourful = colourful;
    rig.start(zone, setup);

    switch (zone) {
    case Zone::Around:
        VERIFY_NEAR(rig.s->strip[0], rgba(painted, 180));
        for (int i = 0; i < 12; ++i)
            VERIFY_NEAR(rig.s->strip[i], rgba(colorOf(rig.led(i)), 180));
        for (int i = 12; i < MouseStripLeds; ++i)
            QCOMPARE(rig.s->strip[i], untouched);
        QCOMPARE(rig.s->scrollColor, untouched);
        QCOMPARE(rig.s->logoColor, untouched);
        break;
    case Zone::Scroll:
        VERIFY_NEAR(rig.s->scrollColor, rgba(painted, 180));
        VERIFY_NEAR(colorOf(rig.led(MouseScrollState)), painted);
        QCOMPARE(rig.s->strip[MouseScrollSlot], untouched);
        QCOMPARE(rig.s->logoColor, untouched);
        break;
    case Zone::Logo:
        VERIFY_NEAR(rig.s->logoColor, rgba(painted, 180));
        VERIFY_NEAR(colorOf(rig.led(MouseLogoState)), painted);
        QCOMPARE(rig.s->strip[MouseLogoSlot], untouched);
        QCOMPARE(rig.s->scrollColor, untouched);
        break;
    }
}

void TestMouseEffects::levelFactors_data()
{
    QTest::addColumn<int>("maximum"); // -1: no maxima handed in yet
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("factor");

    const int four[] = {228, 196, 164, 132, 100};
    for (int b = 0; b <= 4; ++b)
        QTest::addRow("max 4, brightness %d", b) << 4 << b << 32 << four[b];
    const int three[] = {220, 180, 140, 100};
    for (int b = 0; b <= 3; ++b)
        QTest::addRow("max 3, brightness %d", b) << 3 << b << 40 << three[b];
    QTest::newRow("max 3, brightness above the map") << 3 << 9 << 40 << 100;
    QTest::newRow("max 3, brightness below the map") << 3 << -3 << 40 << 100;
    QTest::newRow("no maxima, brightness 0") << -1 << 0 << 160 << 100;
    QTest::newRow("no maxima, brightness 4") << -1 << 4 << 160 << 100;
}

// The factor darkens the frame: a Static LED shows each channel scaled by
// 100 / factor.
void TestMouseEffects::levelFactors()
{
    QFETCH(int, maximum);
    QFETCH(int, brightness);
    QFETCH(int, step);
    QFETCH(int, factor);

    Rig rig(false);
    if (maximum >= 0)
        setZoneRanges(rig.s->around.effect, 4, maximum);
    Setup setup;
    setup.brightness = brightness;
    setup.fg = QColor(200, 100, 50);
    rig.start(Zone::Around, setup);
    QCOMPARE(rig.s->around.effect.brightnessStep, step);
    QCOMPARE(mouseZoneDarkenFactor(rig.s->around), factor);

    rig.step();
    const QColor expected(200 * 100 / factor, 100 * 100 / factor, 50 * 100 / factor, 250);
    QVERIFY2(testsupport::sameColor(rig.s->strip[3], expected, 2), qPrintable(testsupport::colorText(rig.s->strip[3])));
}

// Static shows the colour with alpha 250, a black colour with alpha 0.
void TestMouseEffects::staticFrames()
{
    for (Zone zone : {Zone::Around, Zone::Scroll, Zone::Logo}) {
        for (const QColor &fg : {QColor(200, 100, 50), Black}) {
            Rig rig;
            Setup setup;
            setup.fg = fg;
            rig.start(zone, setup);
            rig.step(zone, 3);
            const QColor expected = rgba(fg, fg == Black ? 0 : 250);
            const QColor shown = zone == Zone::Around ? rig.s->strip[17]
                               : zone == Zone::Scroll ? rig.s->scrollColor
                                                      : rig.s->logoColor;
            VERIFY_NEAR(shown, expected);
        }
    }
}

void TestMouseEffects::breathColours_data()
{
    QTest::addColumn<MouseZone>("zone");
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<bool>("colourful");
    QTest::addColumn<QVector<QColor>>("colours"); // the colour of each breath

    const QVector<QColor> redBlue = {Red, Blue, Red, Blue};
    const QVector<QColor> redOnly = {Red, Red, Red};
    QVector<QColor> palette8;
    for (int i = 0; i < 7; ++i)
        palette8.append(palette(breathPalette, i));
    palette8.append(palette(breathPalette, 0));
    QTest::newRow("Around red over blue") << Zone::Around << Blue << false << redBlue;
    QTest::newRow("Around red over black") << Zone::Around << Black << false << redOnly;
    QTest::newRow("Around colourful") << Zone::Around << Black << true << palette8;
    QTest::newRow("Scroll red over blue") << Zone::Scroll << Blue << false << redBlue;
    QTest::newRow("Logo red over black") << Zone::Logo << Black << false << redOnly;
}

// Breath walks its colour list, one colour per breath; the strip LEDs and
// the single LED alike.
void TestMouseEffects::breathColours()
{
    QFETCH(MouseZone, zone);
    QFETCH(QColor, bg);
    QFETCH(bool, colourful);
    QFETCH(QVector<QColor>, colours);

    Rig rig;
    Setup setup;
    setup.id = zone == Zone::Around ? int(MouseAroundBreath) : int(MouseSingleBreath);
    setup.fg = Red;
    setup.bg = bg;
    setup.colourful = colourful;
    rig.start(zone, setup);
    const int state = zone == Zone::Around ? 17 : zone == Zone::Scroll ? MouseScrollState : MouseLogoState;
    LightEngineState::breathStateData &breath = mouseZone(*rig.s, zone).breath;

    VERIFY_NEAR(colorOf(rig.led(state)), colours[0]);
    for (int k = 1; k < colours.size(); ++k) {
        QVERIFY(rig.stepUntil(zone, [&] { return breath.pausing(); }) > 0);
        QVERIFY(rig.stepUntil(zone, [&] { return !breath.pausing(); }) > 0);
        VERIFY_NEAR(colorOf(rig.led(state)), colours[k]);
        QCOMPARE(lp(rig.led(state)), QStringLiteral("0/1"));
    }
}

// The LED that ends a fall starts a dark pause: the next six frames change
// nothing, the seventh starts the next colour at level 0 (frame colours
// kept), and the frame after that rises by 2. On a black background the dark
// LEDs are transparent.
void TestMouseEffects::breathPauseOfSevenFrames()
{
    Rig rig;
    Setup setup;
    setup.id = MouseAroundBreath;
    setup.fg = Red;
    setup.bg = Black;
    rig.start(Zone::Around, setup);
    LightEngineState::breathStateData &breath = rig.s->around.breath;

    // 255 falls by 2: 127 frames to 1, the 128th ends the fall.
    QCOMPARE(rig.stepUntil(Zone::Around, [&] { return breath.pausing(); }), 128);
    QCOMPARE(lp(rig.led(0)), QStringLiteral("0/1"));
    QCOMPARE(lp(rig.led(1)), QStringLiteral("1/2")); // skipped in the frame LED 0 paused
    QCOMPARE(rig.s->strip[0].alpha(), 0);            // black on black

    QColor frames[MouseStripLeds];
    std::copy(std::begin(rig.s->strip), std::end(rig.s->strip), frames);
    for (int f = 1; f <= 6; ++f) {
        rig.step();
        QVERIFY(breath.pausing());
        QCOMPARE(lp(rig.led(1)), QStringLiteral("1/2"));
    }
    rig.step();
    QVERIFY(!breath.pausing());
    for (int i = 0; i < MouseStripLeds; ++i) {
        QCOMPARE(lp(rig.led(i)), QStringLiteral("0/1"));
        QCOMPARE(rig.s->strip[i], frames[i]);
    }
    rig.step();
    QCOMPARE(lp(rig.led(5)), QStringLiteral("2/1"));
}

void TestMouseEffects::waveInit_data()
{
    QTest::addColumn<QString>("valid");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVector<int>>("levels");
    QTest::addColumn<QVector<int>>("phases");

    const QString eight = QStringLiteral("111111110000000000");
    QTest::newRow("direction 0, 8 valid") << eight << 0
        << QVector<int>{245, 210, 175, 140, 105, 70, 35, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        << QVector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("direction 6 reads as 0") << eight << 6
        << QVector<int>{245, 210, 175, 140, 105, 70, 35, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        << QVector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("direction 1, 8 valid") << eight << 1
        << QVector<int>{10, 45, 80, 115, 150, 185, 220, 245, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        << QVector<int>{2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("gaps keep the phase before, skip the ramp") << QStringLiteral("101111101110000000") << 0
        << QVector<int>{245, 0, 210, 175, 140, 105, 70, 0, 35, 10, 245, 0, 0, 0, 0, 0, 0, 0}
        << QVector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("18 valid: the ninth starts the ramp again") << QString(18, QLatin1Char('1')) << 0
        << QVector<int>{245, 210, 175, 140, 105, 70, 35, 10, 245, 210, 175, 140, 105, 70, 35, 10, 245, 210}
        << QVector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("direction 2: dark, rising") << eight << 2 << QVector<int>(18, 0) << QVector<int>(18, 1);
}

// Plain Wave starts the valid LEDs on the ramp; every LED shows the colour
// blended over the background at its level.
void TestMouseEffects::waveInit()
{
    QFETCH(QString, valid);
    QFETCH(int, direction);
    QFETCH(QVector<int>, levels);
    QFETCH(QVector<int>, phases);

    Rig rig;
    rig.setValid(valid);
    Setup setup;
    setup.id = MouseAroundWave;
    setup.bg = QColor(0, 0, 90);
    setup.direction = direction;
    rig.start(Zone::Around, setup);
    for (int i = 0; i < MouseStripLeds; ++i) {
        QCOMPARE(rig.led(i).level, levels[i]);
        QCOMPARE(rig.led(i).phase, phases[i]);
        VERIFY_NEAR(colorOf(rig.led(i)), mix(setup.fg, levels[i], setup.bg));
    }
}

// A falling LED turns to rising below level 10, so none ever shows level 0;
// the frame is the blend at the level, alpha = level on a black background.
void TestMouseEffects::waveNeverReachesZero()
{
    Rig rig;
    Setup setup;
    setup.id = MouseAroundWave;
    setup.fg = QColor(0, 200, 0);
    rig.setValid(QStringLiteral("111111110000000000"));
    rig.start(Zone::Around, setup);

    // The LED at 10 falls to 6, then rises.
    rig.step();
    QCOMPARE(lp(rig.led(7)), QStringLiteral("6/2"));
    QCOMPARE(lp(rig.led(0)), QStringLiteral("249/1"));
    rig.step();
    QCOMPARE(lp(rig.led(7)), QStringLiteral("10/1"));
    QCOMPARE(lp(rig.led(0)), QStringLiteral("253/1"));
    rig.step();
    QCOMPARE(lp(rig.led(0)), QStringLiteral("255/2"));
    VERIFY_NEAR(rig.s->strip[0], rgba(mix(setup.fg, 255, Black), 255));

    for (int f = 0; f < 400; ++f) {
        rig.step();
        for (int i = 0; i < 8; ++i)
            QVERIFY2(rig.led(i).level > 0, qPrintable(QStringLiteral("LED %1 frame %2").arg(i).arg(f)));
    }
}

// Colourful Wave: valid LEDs take the rainbow of 8 in turn (again from its
// start after the eighth), the others black; the hue moves forward by 9.
void TestMouseEffects::waveColourful()
{
    Rig rig;
    rig.setValid(QStringLiteral("101111111100000000"));
    Setup setup;
    setup.id = MouseAroundWave;
    setup.colourful = true;
    rig.start(Zone::Around, setup);
    const int rainbowAt[18] = {0, -1, 1, 2, 3, 4, 5, 6, 7, 0, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int i = 0; i < MouseStripLeds; ++i) {
        const QColor expected = rainbowAt[i] < 0 ? Black : palette(rainbow8Palette, rainbowAt[i]);
        VERIFY_NEAR(colorOf(rig.led(i)), expected);
    }
    rig.step();
    VERIFY_NEAR(colorOf(rig.led(0)), QColor(255, 0, 9));
    VERIFY_NEAR(rig.s->strip[0], QColor(255, 0, 9, 250));
    VERIFY_NEAR(rig.s->strip[1], QColor(0, 0, 0, 250));

    // Directions other than 0 and 1 start every LED black.
    setup.direction = 3;
    rig.start(Zone::Around, setup);
    for (int i = 0; i < MouseStripLeds; ++i)
        VERIFY_NEAR(colorOf(rig.led(i)), Black);
}

// All strip LEDs rise and fall together; the one that ends its fall first
// (LED 0) pauses the LEDs after it for seven LED steps, so LED 7 and LED 14
// end their falls in the same frame and LEDs between them wait.
void TestMouseEffects::neonStripPause()
{
    Rig rig;
    Setup setup;
    setup.id = MouseAroundNeon;
    setup.fg = QColor(0, 0, 200);
    setup.bg = QColor(50, 0, 0);
    rig.start(Zone::Around, setup);
    QCOMPARE(lp(rig.led(0)), QStringLiteral("0/1"));

    rig.step();
    QCOMPARE(lp(rig.led(17)), QStringLiteral("1/1"));
    VERIFY_NEAR(rig.s->strip[17], rgba(mix(setup.fg, 1, setup.bg), 250));

    // 255 frames up and one at the top, 255 down and one to end the fall.
    QCOMPARE(rig.stepUntil(Zone::Around, [&] { return rig.led(0).phase == 2; }), 255);
    QCOMPARE(rig.stepUntil(Zone::Around, [&] { return rig.led(0).phase == 1; }), 256);
    for (int i = 0; i < MouseStripLeds; ++i) {
        const bool ended = i == 0 || i == 7 || i == 14;
        QCOMPARE(lp(rig.led(i)), ended ? QStringLiteral("0/1") : QStringLiteral("0/2"));
    }
}

// Neon shares the zone's Breath pause and its initialisation leaves it: a
// pause at count 5 skips two more LEDs.
void TestMouseEffects::neonPauseNotReset()
{
    Rig rig;
    rig.s->around.breath.setPausing(true);
    rig.s->around.breath.pauseCount = 5;
    Setup setup;
    setup.id = MouseAroundNeon;
    rig.start(Zone::Around, setup);
    QVERIFY(rig.s->around.breath.pausing());
    rig.step();
    QCOMPARE(rig.led(0).level, 0);
    QCOMPARE(rig.led(1).level, 0);
    QCOMPARE(rig.led(2).level, 1);
    QCOMPARE(rig.led(17).level, 1);
    QVERIFY(!rig.s->around.breath.pausing());
}

// On the Scroll or Logo LED the pause counts once per frame: the frame that
// ends the fall and six more stand still, then the LED rises again.
void TestMouseEffects::neonSinglePause()
{
    for (Zone zone : {Zone::Scroll, Zone::Logo}) {
        Rig rig;
        Setup setup;
        setup.id = MouseSingleNeon;
        setup.fg = QColor(0, 200, 0);
        setup.bg = QColor(0, 0, 60);
        rig.start(zone, setup);
        const int state = zone == Zone::Scroll ? MouseScrollState : MouseLogoState;
        QColor &shown = zone == Zone::Scroll ? rig.s->scrollColor : rig.s->logoColor;

        QCOMPARE(rig.stepUntil(zone, [&] { return rig.led(state).phase == 2; }), 256);
        QCOMPARE(rig.stepUntil(zone, [&] { return rig.led(state).phase == 1; }), 256);
        const QColor paused = shown;
        VERIFY_NEAR(paused, rgba(mix(setup.fg, 0, setup.bg), 250));
        for (int f = 1; f <= 6; ++f) {
            rig.step(zone);
            QCOMPARE(lp(rig.led(state)), QStringLiteral("0/1"));
            QCOMPARE(shown, paused);
        }
        rig.step(zone);
        QCOMPARE(lp(rig.led(state)), QStringLiteral("1/1"));
        // The strip is not touched by the single LED's steps.
        QCOMPARE(rig.led(0).level, 0);
    }
}

// Colourful Neon walks the hue backward by 6 from red, alpha 180.
void TestMouseEffects::neonColourful()
{
    for (Zone zone : {Zone::Around, Zone::Scroll}) {
        Rig rig;
        Setup setup;
        setup.id = zone == Zone::Around ? int(MouseAroundNeon) : int(MouseSingleNeon);
        setup.colourful = true;
        rig.start(zone, setup);
        rig.step(zone, 2);
        const int state = zone == Zone::Around ? 9 : MouseScrollState;
        VERIFY_NEAR(colorOf(rig.led(state)), QColor(255, 12, 0));
        VERIFY_NEAR(zone == Zone::Around ? rig.s->strip[9] : rig.s->scrollColor, QColor(255, 12, 0, 180));
    }
}

void TestMouseEffects::snackPath_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVector<int>>("heads");

    QTest::newRow("direction 1 from LED 7, down, wrapping") << 1 << QVector<int>{7, 6, 5, 4, 3, 2, 1, 0, 7, 6};
    QTest::newRow("direction 0 from LED 0, up, wrapping") << 0 << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
    QTest::newRow("direction 7 reads as 1") << 7 << QVector<int>{7, 6, 5};
}

// The head (aux 4) runs over LEDs 0..7 and never beyond, one LED each time
// it reaches the top (7 frames from level 0 by 40). A head written to an LED
// after the current one in the walk is stepped in the same frame, so its
// move comes one frame sooner.
void TestMouseEffects::snackPath()
{
    QFETCH(int, direction);
    QFETCH(QVector<int>, heads);

    Rig rig;
    Setup setup;
    setup.id = MouseAroundSnack;
    setup.direction = direction;
    rig.start(Zone::Around, setup);
    QCOMPARE(snackHead(*rig.s), heads[0]);
    QCOMPARE(lp(rig.led(heads[0])), QStringLiteral("0/1"));

    for (int k = 1; k < heads.size(); ++k) {
        const int before = snackHead(*rig.s);
        const int frames = rig.stepUntil(Zone::Around, [&] { return snackHead(*rig.s) != before; }, 50);
        QCOMPARE(frames, k >= 2 && heads[k - 1] > heads[k - 2] ? 6 : 7);
        QCOMPARE(snackHead(*rig.s), heads[k]);
        for (int i = 8; i < MouseStripLeds; ++i)
            QCOMPARE(rig.led(i).phase, 0);
    }
}

// The LED the head leaves shows the segment colours, rises once more and
// returns to the background; every frame colour has alpha 180.
void TestMouseEffects::snackTrail()
{
    for (bool colourful : {false, true}) {
        Rig rig;
        Setup setup;
        setup.id = MouseAroundSnack;
        setup.direction = 1;
        setup.fg = QColor(0, 200, 0);
        setup.bg = QColor(0, 0, 80);
        setup.colourful = colourful;
        rig.start(Zone::Around, setup);
        const QColor head = colourful ? palette(fullColorPalette, 4) : setup.fg;
        VERIFY_NEAR(rig.s->strip[7], rgba(head, 180));
        VERIFY_NEAR(rig.s->strip[3], rgba(setup.bg, 180));

        rig.step(Zone::Around, 7); // the head moves to LED 6
        QCOMPARE(rig.led(7).aux, 3);
        VERIFY_NEAR(rig.s->strip[7], rgba(colourful ? palette(fullColorPalette, 3) : setup.fg, 180));

        QCOMPARE(rig.stepUntil(Zone::Around, [&] { return rig.led(7).aux == 1; }, 5), 2);
        VERIFY_NEAR(rig.s->strip[6], rgba(head, 180));
        VERIFY_NEAR(rig.s->strip[7], rgba(colourful ? palette(fullColorPalette, 1) : setup.fg, 180));
        QCOMPARE(lp(rig.led(7)), QStringLiteral("0/1"));

        const int back = rig.stepUntil(Zone::Around, [&] { return rig.led(7).phase == 0; }, 40);
        QCOMPARE(back, 14); // 7 frames up by 40, 7 down
        VERIFY_NEAR(rig.s->strip[7], rgba(setup.bg, 180));
    }
}

// The first twinkle starts on frame 35 at the sequence's second entry; one
// more follows every 35 frames; the first entry comes after the wrap.
void TestMouseEffects::twinkleStarts()
{
    Rig rig;
    Setup setup;
    setup.id = MouseAroundTwinkle;
    setup.fg = QColor(250, 250, 0);
    rig.start(Zone::Around, setup);
    auto lit = [&] {
        QVector<int> on;
        for (int i = 0; i < MouseStripLeds; ++i)
            if (rig.led(i).phase != 0)
                on.append(i);
        return on;
    };

    rig.step(Zone::Around, 34);
    QVERIFY(lit().isEmpty());
    rig.step();
    QCOMPARE(lit(), QVector<int>{1});
    QCOMPARE(lp(rig.led(1)), QStringLiteral("1/1"));
    QCOMPARE(int(twinkleLedSequence[1]), 1);
    rig.step();
    QCOMPARE(lp(rig.led(1)), QStringLiteral("9/1"));
    VERIFY_NEAR(rig.s->strip[1], rgba(mix(setup.fg, 9, Black), 9));
    rig.step(Zone::Around, 34);
    QCOMPARE(lp(rig.led(4)), QStringLiteral("1/1")); // entry 2
    QCOMPARE(int(twinkleLedSequence[2]), 4);

    // LED 1 tops out on frame 67 and is idle again from frame 99.
    QCOMPARE(rig.led(1).phase, 2);
    rig.step(Zone::Around, 28);
    QCOMPARE(rig.led(1).phase, 2);
    rig.step();
    QCOMPARE(rig.led(1).phase, 0);
    QCOMPARE(rig.led(1).level, 0);

    rig.s->twinkleIndex = TwinkleLedSequenceLength - 1;
    rig.s->twinkleFrames = 34;
    for (int i = 0; i < MouseStripLeds; ++i)
        rig.led(i) = ledStateData();
    rig.step();
    QCOMPARE(rig.s->twinkleIndex, 0);
    QCOMPARE(lit(), QVector<int>{3});
}

// Colourful Twinkle: each start takes the palette colour before the LED's
// last one (0 wraps to 7); an index outside the palette reads its end.
void TestMouseEffects::twinkleColourful()
{
    Rig rig;
    Setup setup;
    setup.id = MouseAroundTwinkle;
    setup.colourful = true;
    setup.bg = QColor(0, 0, 100);
    rig.start(Zone::Around, setup);
    rig.step(Zone::Around, 35);
    QCOMPARE(rig.led(1).aux, 7);
    QCOMPARE(lp(rig.led(1)), QStringLiteral("0/1"));
    rig.step();
    VERIFY_NEAR(rig.s->strip[1], rgba(mix(palette(twinklePalette, 7), 8, setup.bg), 250));

    rig.led(2).aux = 99;
    rig.led(2).level = 255;
    rig.led(3).aux = -4;
    rig.led(3).level = 255;
    rig.step();
    VERIFY_NEAR(rig.s->strip[2], rgba(mix(palette(twinklePalette, 8), 255, setup.bg), 250));
    VERIFY_NEAR(rig.s->strip[3], rgba(mix(palette(twinklePalette, 0), 255, setup.bg), 250));
}

// Presses at most four frames apart add an LED until eight are lit; a press
// after the tail faded to 120 or below only relights the bar.
void TestMouseEffects::speedRespondPresses()
{
    Rig rig;
    Setup setup;
    setup.id = MouseAroundSpeedRespond;
    setup.fg = QColor(0, 180, 255);
    rig.start(Zone::Around, setup);
    QCOMPARE(rig.s->speedRespondCount, 0);

    struct Tick { int framesBefore; int count; int tailLevel; };
    // Direction 0: the bar grows from LED 7 down; the tail is LED 8 - count.
    const Tick ticks[] = {
        {0, 1, 255}, // the first press lights one LED
        {4, 2, 255}, // tail at 135
        {4, 3, 255}, {3, 4, 255}, {1, 5, 255}, {4, 6, 255}, {4, 7, 255}, {4, 8, 255},
        {4, 8, 255}, // eight at most
        {5, 8, 255}, // tail at 105: refreshed, not added
    };
    for (const Tick &t : ticks) {
        rig.step(Zone::Around, t.framesBefore);
        mouseSpeedRespondPress(*rig.s);
        QCOMPARE(rig.s->speedRespondCount, t.count);
        for (int j = 0; j < t.count; ++j)
            QCOMPARE(lp(rig.led(7 - j)), QStringLiteral("255/2"));
    }
    for (int i = 8; i < MouseStripLeds; ++i)
        QCOMPARE(rig.led(i).level, 0);

    // From a count of 1 the tail at 105 only refreshes.
    Rig one;
    one.start(Zone::Around, setup);
    mouseSpeedRespondPress(*one.s);
    one.step(Zone::Around, 5);
    QCOMPARE(one.led(7).level, 105);
    mouseSpeedRespondPress(*one.s);
    QCOMPARE(one.s->speedRespondCount, 1);
    QCOMPARE(one.led(7).level, 255);
    one.step(Zone::Around, 4);
    QCOMPARE(one.led(7).level, 135);
    mouseSpeedRespondPress(*one.s);
    QCOMPARE(one.s->speedRespondCount, 2);
}

// Without presses only the tail fades, 9 frames from 255 at step 30, and the
// bar loses one LED each time; the frame blends over the background.
void TestMouseEffects::speedRespondShrinks()
{
    Rig rig;
    Setup setup;
    setup.id = MouseAroundSpeedRespond;
    setup.fg = QColor(255, 0, 0);
    setup.bg = QColor(0, 40, 0);
    rig.start(Zone::Around, setup);
    for (int p = 0; p < 2; ++p) {
        mouseSpeedRespondPress(*rig.s);
        rig.step(Zone::Around, 2);
    }
    mouseSpeedRespondPress(*rig.s);
    QCOMPARE(rig.s->speedRespondCount, 3);

    for (int count = 3; count > 0; --count) {
        const int tail = 8 - count;
        QCOMPARE(rig.stepUntil(Zone::Around, [&] { return rig.s->speedRespondCount < count; }), 9);
        QCOMPARE(lp(rig.led(tail)), QStringLiteral("0/0"));
        VERIFY_NEAR(rig.s->strip[tail], rgba(mix(setup.fg, 0, setup.bg), 250));
        if (count > 1)
            QCOMPARE(rig.led(tail + 1).level, 255);
    }
    rig.step(Zone::Around, 20);
    QCOMPARE(rig.s->speedRespondCount, 0);
    VERIFY_NEAR(rig.s->strip[7], rgba(setup.bg, 250));
}

// Direction 1 grows from LED 0 up; colourful presses take the palette of 8
// that begins with orange, by bar position; a count beyond 8 reads as 8.
void TestMouseEffects::speedRespondDirectionAndPalette()
{
    Rig rig;
    Setup setup;
    setup.id = MouseAroundSpeedRespond;
    setup.direction = 1;
    setup.colourful = true;
    rig.start(Zone::Around, setup);
    VERIFY_NEAR(colorOf(rig.led(0)), Black);
    for (int p = 0; p < 3; ++p)
        mouseSpeedRespondPress(*rig.s);
    QCOMPARE(rig.s->speedRespondCount, 3);
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(lp(rig.led(j)), QStringLiteral("255/2"));
        VERIFY_NEAR(colorOf(rig.led(j)), palette(mouseReactionPalette, j));
    }
    VERIFY_NEAR(colorOf(rig.led(0)), QColor(255, 128, 0));
    QCOMPARE(rig.led(3).level, 0);

    rig.s->speedRespondCount = 40;
    mouseSpeedRespondPress(*rig.s);
    QCOMPARE(rig.s->speedRespondCount, 8);
    VERIFY_NEAR(colorOf(rig.led(7)), QColor(255, 0, 0));
    QCOMPARE(rig.led(8).level, 0);

    rig.s->speedRespondCount = -3;
    rig.step();
    mouseSpeedRespondPress(*rig.s);
    QCOMPARE(rig.s->speedRespondCount, 1);
}

void TestMouseEffects::dpiIndex_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("shown");

    const QColor stages[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                             QColor(0, 255, 255)};
    for (int i = 0; i < 5; ++i)
        QTest::addRow("5 colours, index %d", i) << 5 << i << rgba(stages[i], 250);
    QTest::newRow("index past the list") << 5 << 5 << QColor(0, 0, 0, 0);
    QTest::newRow("index -1 (stage 0)") << 5 << -1 << QColor(0, 0, 0, 0);
    QTest::newRow("3 colours, index 4") << 3 << 4 << QColor(0, 0, 0, 0);
    QTest::newRow("no colours") << 0 << 0 << QColor(0, 0, 0, 0);
}

// Every DPI effect shows the colour of the current stage, black (alpha 0)
// for an index without a colour.
void TestMouseEffects::dpiIndex()
{
    QFETCH(int, colours);
    QFETCH(int, index);
    QFETCH(QColor, shown);

    const QList<QColor> stages = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                                  QColor(0, 255, 255)};
    Rig rig;
    rig.s->dpiColors = stages.mid(0, colours);
    rig.s->dpiIndex = index;
    Setup around;
    around.id = MouseAroundDpi;
    rig.start(Zone::Around, around);
    VERIFY_NEAR(rig.s->strip[2], rgba(shown, 180));
    Setup single;
    single.id = MouseSingleDpi;
    rig.start(Zone::Scroll, single);
    rig.start(Zone::Logo, single);
    for (Zone z : {Zone::Around, Zone::Scroll, Zone::Logo})
        rig.step(z);
    VERIFY_NEAR(rig.s->strip[2], shown);
    VERIFY_NEAR(rig.s->strip[17], shown);
    VERIFY_NEAR(rig.s->scrollColor, shown);
    VERIFY_NEAR(rig.s->logoColor, shown);
}

void TestMouseEffects::dpiReadEveryFrame()
{
    Rig rig;
    rig.s->dpiColors = {QColor(255, 0, 0), QColor(0, 0, 255)};
    Setup setup;
    setup.id = MouseAroundDpi;
    rig.start(Zone::Around, setup);
    rig.step();
    VERIFY_NEAR(rig.s->strip[0], QColor(255, 0, 0, 250));
    rig.s->dpiIndex = 1;
    rig.step();
    VERIFY_NEAR(rig.s->strip[0], QColor(0, 0, 255, 250));
    rig.s->dpiColors[1] = QColor(0, 0, 0);
    rig.step();
    VERIFY_NEAR(rig.s->strip[0], QColor(0, 0, 0, 0));
}

// Static, Wave and DPI walk the button list, at most 18 positions; the other
// effects walk LEDs 0..17 whatever the list.
void TestMouseEffects::buttonListBounds()
{
    const QColor unset(1, 2, 3, 4);
    for (int count : {10, 0, -4, 30}) {
        Rig rig;
        rig.s->buttonCount = count;
        const int span = qBound(0, count, MouseStripLeds);
        QCOMPARE(mouseButtonSpan(*rig.s), span);
        for (int id : {int(MouseAroundStatic), int(MouseAroundWave), int(MouseAroundDpi)}) {
            for (QColor &c : rig.s->strip)
                c = unset;
            Setup setup;
            setup.id = id;
            rig.start(Zone::Around, setup);
            rig.step(Zone::Around, 2);
            for (int i = 0; i < MouseStripLeds; ++i)
                QCOMPARE(rig.s->strip[i] == unset, i >= span);
        }
        Setup breath;
        breath.id = MouseAroundBreath;
        for (QColor &c : rig.s->strip)
            c = unset;
        rig.start(Zone::Around, breath);
        rig.step();
        for (int i = 0; i < MouseStripLeds; ++i)
            QVERIFY(rig.s->strip[i] != unset);
    }
}

// Each zone works on its own record, brightness, Breath state and LED: the
// Scroll Breath darkens by the Scroll brightness and breathes over its own
// background while the strip runs another effect.
void TestMouseEffects::singleZonesKeepApart()
{
    Rig rig;
    Setup around;
    around.id = MouseAroundBreath;
    around.fg = QColor(0, 255, 0);
    rig.start(Zone::Around, around);
    Setup scroll;
    scroll.id = MouseSingleBreath;
    scroll.fg = Red;
    scroll.bg = Blue;
    scroll.brightness = 0;
    rig.start(Zone::Scroll, scroll);
    Setup logo;
    logo.id = MouseSingleStatic;
    logo.fg = QColor(255, 255, 255);
    rig.start(Zone::Logo, logo);

    rig.step(Zone::Around, 10);
    rig.step(Zone::Scroll, 3);
    rig.step(Zone::Logo);
    QCOMPARE(rig.led(0).level, 235);
    QCOMPARE(rig.led(MouseScrollState).level, 249);
    QCOMPARE(rig.led(MouseLogoState).level, 255);
    // Scroll: red at 249, alpha 249 (background not black), darkened by 228.
    const int r = 255 * 249 / 256 * 100 / 228;
    QVERIFY2(testsupport::sameColor(rig.s->scrollColor, QColor(r, 0, 0, 249), 2), qPrintable(testsupport::colorText(rig.s->scrollColor)));
    VERIFY_NEAR(rig.s->logoColor, QColor(255, 255, 255, 250));
    VERIFY_NEAR(rig.s->strip[0], QColor(0, 255 * 235 / 256, 0, 235));

    QCOMPARE(rig.s->scroll.breath.count, 2);
    VERIFY_NEAR(rig.s->scroll.breath.color(1), Blue);
    QCOMPARE(rig.s->around.breath.count, 2);
    VERIFY_NEAR(rig.s->around.breath.color(1), QColor(0, 255, 0));
}

QTEST_GUILESS_MAIN(TestMouseEffects)
#include "test_mouse_effects.moc"
