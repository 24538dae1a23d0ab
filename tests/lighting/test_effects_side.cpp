// The side-light effects stepped tick by tick on the plain engine state:
// side Wave levels, splits and strips by model, the Collision sparks with
// their pause and palette pulse, side Breath, the side Neon's shared pause,
// Close and Static, and the bounds of the side list.

#include "effectrecord.h"
#include "lightenginecore.h"
#include "lightmodes.h"

#include <QtTest>

#include <memory>

namespace {

enum SideId { Static = 0, Breath = 1, Wave = 2, Collision = 3, Neon = 4, Close = 5 };

// A side zone as the engine sets it up: a model, a side list whose valid
// pattern is given as "1" (valid) and "0" (placeholder), and a side record.
// Brightness at the maximum, so frames are not darkened.
struct SideRig
{
    SideRig(const QString &model, const QString &valid, int type, const QColor &fg, const QColor &bg,
            int direction = 0, bool colourful = false)
        : s(std::make_unique<LightEngineState>())
    {
        setEngineModel(*s, model);
        s->sideSegmentCount = valid.size();
        for (int i = 0; i < valid.size() && i < LightSideCount; ++i)
            s->sideValid[i] = valid.at(i) == QLatin1Char('1');
        const colorInfoData d = lightrig::effectRecord(type, fg, bg, 4, 0, direction, colourful ? 1 : 0);
        setZoneRanges(s->side, 4, 4);
        takeZoneRecord(s->side, d);
    }

    // As the engine's initSideEffect: the mode's init, then its frame mode.
    void init()
    {
        const int id = s->side.stored.ledType;
        s->sideMode = id;
        const SideLightMode *mode = findSideLightMode(id);
        QVERIFY(mode && mode->init && mode->step);
        setSideFrameMode(*s, mode->init(*s));
    }
    void step(int ticks = 1)
    {
        const SideLightMode *mode = findSideLightMode(s->sideMode);
        for (int t = 0; t < ticks; ++t)
            mode->step(*s);
    }
    ledStateData &at(int i) { return s->sideStates[i]; }
    QColor color(int i) const { return lightRgb(s->sideStates[i].red, s->sideStates[i].green, s->sideStates[i].blue); }
    QColor frame(int i) const { return s->sideFrame[i]; }

    std::unique_ptr<LightEngineState> s;
};

QString ones(int n)
{
    return QString(n, QLatin1Char('1'));
}

// (fg * level + bg * (255 - level)) / 256 per channel.
QColor mix(const QColor &fg, int level, const QColor &bg)
{
    auto ch = [&](int a, int b) { return (a * level + b * (255 - level)) / 256; };
    return QColor(ch(fg.red(), bg.red()), ch(fg.green(), bg.green()), ch(fg.blue(), bg.blue()));
}

QColor rgba(const QColor &c, int alpha)
{
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

QColor palette(int i)
{
    return QColor::fromRgb(collisionPalette[i]);
}

// Steps until the Collision advance acts (the counter always changes then)
// and returns the ticks it took.
int stepToAdvance(SideRig &rig)
{
    for (int t = 1; t <= 64; ++t) {
        const int counter = rig.s->collisionCounter;
        const int reverse = rig.s->collisionReverse;
        rig.step();
        if (rig.s->collisionCounter != counter || rig.s->collisionReverse != reverse)
            return t;
    }
    return -1;
}

constexpr int S3[33] = {10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 250,
                        230, 215, 200, 185, 170, 155, 140, 125, 110, 95, 80, 65, 50, 35, 20, 5};

} // namespace

Q_DECLARE_METATYPE(QVector<int>)

class TestEffectsSide : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void waveInitPlain_data();
    void waveInitPlain();
    void waveInitColourful_data();
    void waveInitColourful();
    void waveStepPlain();
    void waveStepColourfulTurnsForward();

    void collisionPassAndPause_data();
    void collisionPassAndPause();
    void collisionPalettePulse();

    void breathCycles_data();
    void breathCycles();
    void neonPauseSkipsSixLeds_data();
    void neonPauseSkipsSixLeds();
    void neonColourfulTurnsBackward();

    void closeAndStaticAlpha_data();
    void closeAndStaticAlpha();
    void listBeyondSixtyIsCut_data();
    void listBeyondSixtyIsCut();
};

void TestEffectsSide::init()
{
    resetSideCollisionAccumulator();
}

void TestEffectsSide::waveInitPlain_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVector<int>>("levels");
    QTest::addColumn<QVector<int>>("phases");

    // S10 (8 levels, split 15): every LED falls first; the placeholder at 3
    // takes level 0 and the phase before it; the ninth valid LED lies past
    // the row and keeps its last level.
    QTest::newRow("S10, placeholder, past the row")
        << "BoglinRGB" << "1110111111" << 0 << QVector<int>{10, 35, 70, 0, 105, 140, 175, 210, 245, 245}
        << QVector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("S10, placeholder first") << "BoglinRGB" << "0111" << 0 << QVector<int>{0, 10, 35, 70}
                                            << QVector<int>{1, 2, 2, 2};
    QTest::newRow("S10, direction 1") << "BoglinRGB" << "11" << 1 << QVector<int>{245, 220} << QVector<int>{2, 2};

    // S3, our BormetRGB: 33 valid LEDs, 3 placeholders, split 18.
    QVector<int> s3(S3, S3 + 33);
    QVector<int> s3Phases;
    for (int i = 0; i < 36; ++i)
        s3Phases.append(i < 18 ? 2 : 1);
    QTest::newRow("S3, direction 0") << "BormetRGB" << ones(33) + "000" << 0 << (s3 + QVector<int>{0, 0, 0})
                                     << s3Phases;
    QVector<int> s3Reverse;
    for (int v : s3)
        s3Reverse.append(255 - v);
    QTest::newRow("S3, direction 1") << "BormetRGB" << ones(33) + "000" << 1
                                     << (s3Reverse + QVector<int>{0, 0, 0}) << s3Phases;
    // S4 shares S3's row with the split at 13.
    QTest::newRow("S4, split 13") << "DortunRGB" << ones(14) << 0 << s3.mid(0, 14)
                                  << QVector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1};
    // S11 (6 levels, split 4).
    QTest::newRow("S11") << "Doskel" << "1111101" << 0 << QVector<int>{245, 200, 155, 110, 55, 0, 10}
                         << QVector<int>{2, 2, 2, 2, 1, 1, 1};

    // Directions other than 0 and 1: every LED level 0, phases by the split.
    QTest::newRow("S3, direction 3") << "BormetRGB" << ones(20) << 3 << QVector<int>(20, 0)
                                     << s3Phases.mid(0, 20);
    // A model of no group: level 0 and rising, whatever the direction.
    QTest::newRow("no group") << "BalmunRGB" << "1101" << 0 << QVector<int>(4, 0) << QVector<int>(4, 1);
    QTest::newRow("unknown model") << "ZzzRGB" << "11" << 1 << QVector<int>(2, 0) << QVector<int>(2, 1);
}

void TestEffectsSide::waveInitPlain()
{
    QFETCH(QString, model);
    QFETCH(QString, valid);
    QFETCH(int, direction);
    QFETCH(QVector<int>, levels);
    QFETCH(QVector<int>, phases);

    const QColor fg(240, 120, 0);
    const QColor bg(0, 30, 60);
    SideRig rig(model, valid, Wave, fg, bg, direction);
    // A state past the list keeps what it held.
    rig.at(valid.size()).level = 77;
    rig.init();

    QCOMPARE(rig.s->sideMode, int(Wave));
    for (int i = 0; i < valid.size(); ++i) {
        QCOMPARE(rig.at(i).level, levels[i]);
        QCOMPARE(rig.at(i).phase, phases[i]);
        QCOMPARE(rig.at(i).aux, 0);
        QCOMPARE(rig.color(i), mix(fg, levels[i], bg));
        QCOMPARE(rig.frame(i), rgba(mix(fg, levels[i], bg), 0));
    }
    QCOMPARE(rig.at(valid.size()).level, 77);
}

void TestEffectsSide::waveInitColourful_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVector<uint>>("colors");

    const uint black = LightBlack;
    // Valid LEDs take the strip in turn; placeholders stay black.
    QTest::newRow("S3 strip, placeholder")
        << "BormetRGB" << "11011" << 0
        << QVector<uint>{sideWaveMap33B[0], sideWaveMap33B[1], black, sideWaveMap33B[2], sideWaveMap33B[3]};
    QTest::newRow("S3 strip, direction 1") << "BormetRGB" << "11" << 1
                                           << QVector<uint>{sideWaveMap33B[0], sideWaveMap33B[1]};
    // Past the strip's end a valid LED is black.
    QVector<uint> s10(sideWaveMap8, sideWaveMap8 + 8);
    QTest::newRow("S10 past the strip") << "BoglinRGB" << ones(9) << 0 << (s10 + QVector<uint>{black});
    // S15 has S13's 45 levels but S12's 27 colours.
    QTest::newRow("S15 past its shorter strip")
        << "BulsarRGB" << ones(28) << 0 << QVector<uint>(sideWaveMap27, sideWaveMap27 + 27) + QVector<uint>{black};
    QTest::newRow("direction 2") << "BormetRGB" << "111" << 2 << QVector<uint>(3, black);
    QTest::newRow("no group") << "BalmunRGB" << "111" << 0 << QVector<uint>(3, black);
}

void TestEffectsSide::waveInitColourful()
{
    QFETCH(QString, model);
    QFETCH(QString, valid);
    QFETCH(int, direction);
    QFETCH(QVector<uint>, colors);

    SideRig rig(model, valid, Wave, QColor(9, 9, 9), QColor(0, 0, 0), direction, true);
    rig.init();
    for (int i = 0; i < valid.size(); ++i) {
        QCOMPARE(rig.color(i), QColor::fromRgb(colors[i]));
        QCOMPARE(rig.at(i).level, 255);
        QCOMPARE(rig.at(i).phase, 1);
    }
}

void TestEffectsSide::waveStepPlain()
{
    // S10: LED 0 starts at 10 falling, LED 7 at 245 falling. A falling LED
    // below 10 turns to rising before it steps; 255 turns it back.
    const QColor fg(200, 100, 0);
    const QColor bg(0, 0, 50);
    SideRig rig("BoglinRGB", ones(8), Wave, fg, bg);
    rig.init();

    struct Tick
    {
        int level0, phase0, level7, phase7;
    };
    const Tick ticks[] = {
        {6, 2, 241, 2},
        {10, 1, 237, 2}, // 6 < 10: rises in the same tick
        {14, 1, 233, 2},
    };
    for (const Tick &t : ticks) {
        rig.step();
        QCOMPARE(rig.at(0).level, t.level0);
        QCOMPARE(rig.at(0).phase, t.phase0);
        QCOMPARE(rig.at(7).level, t.level7);
        QCOMPARE(rig.at(7).phase, t.phase7);
        // The colour is the effect colour over the background by the level;
        // a background that is not black gives alpha 250.
        QCOMPARE(rig.frame(0), rgba(mix(fg, t.level0, bg), 250));
        QCOMPARE(rig.frame(7), rgba(mix(fg, t.level7, bg), 250));
    }

    // Bounds: 253 rising reaches 255 and turns at once; 251 reaches 255
    // and turns on the next tick.
    rig.at(1).level = 253;
    rig.at(1).phase = 1;
    rig.at(2).level = 251;
    rig.at(2).phase = 1;
    rig.step();
    QCOMPARE(rig.at(1).level, 255);
    QCOMPARE(rig.at(1).phase, 2);
    QCOMPARE(rig.at(2).level, 255);
    QCOMPARE(rig.at(2).phase, 1);
    rig.step();
    QCOMPARE(rig.at(1).level, 251);
    QCOMPARE(rig.at(2).level, 255);
    QCOMPARE(rig.at(2).phase, 2);

    // On a black background the alpha follows the level up to 200.
    SideRig dark("BoglinRGB", ones(8), Wave, fg, QColor(0, 0, 0));
    dark.init();
    dark.step();
    QCOMPARE(dark.frame(0).alpha(), 6);
    QCOMPARE(dark.frame(7).alpha(), 200);
}

void TestEffectsSide::waveStepColourfulTurnsForward()
{
    // Whatever the direction, the strip turns forward by 9 per tick:
    // red toward magenta, orange back toward red, yellow-green up to yellow.
    for (int direction : {0, 1}) {
        SideRig rig("BormetRGB", "111111" + QStringLiteral("0"), Wave, QColor(1, 2, 3), QColor(0, 0, 0), direction,
                    true);
        rig.init();
        QCOMPARE(rig.color(1), QColor(255, 0x34, 0));
        QCOMPARE(rig.color(5), QColor(0xFC, 255, 0));
        rig.step();
        QCOMPARE(rig.color(0), QColor(255, 0, 9));
        QCOMPARE(rig.color(1), QColor(255, 0x34 - 9, 0));
        QCOMPARE(rig.color(5), QColor(255, 255, 0)); // saturates at 255
        QCOMPARE(rig.frame(0), QColor(255, 0, 9, 250));
        QCOMPARE(rig.frame(6), QColor(0, 0, 0, 250)); // a placeholder is written too
        rig.step(2);
        QCOMPARE(rig.color(0), QColor(255, 0, 27));
    }
}

void TestEffectsSide::collisionPassAndPause_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("pauses");

    // A pass lasts at least 36 advances: short spans pause for the rest,
    // 45 LEDs flip at once.
    QTest::newRow("33 LEDs") << "BormetRGB" << 33 << 3;
    QTest::newRow("45 LEDs") << "DulpinBTRGB" << 45 << 0;
    QTest::newRow("26 LEDs") << "DaraskBTRGB" << 26 << 10;
    QTest::newRow("33 LEDs, S12 model not in the short list") << "DalsarRGB" << 33 << 3;
}

void TestEffectsSide::collisionPassAndPause()
{
    QFETCH(QString, model);
    QFETCH(int, span);
    QFETCH(int, pauses);

    const QColor fg(0, 200, 40);
    SideRig rig(model, ones(50), Collision, fg, QColor(0, 0, 0));
    rig.init();
    QCOMPARE(rig.at(0).level, 0);
    QCOMPARE(rig.color(0), fg);

    // Forward pass: lighting k lights LEDs k and span - 1 - k; plain, the
    // accumulator grows by 7 and acts above 40, every sixth tick.
    for (int k = 0; k < span; ++k) {
        QCOMPARE(stepToAdvance(rig), 6);
        QCOMPARE(int(rig.s->collisionCounter), k + 1);
        QCOMPARE(int(rig.s->collisionPosition), k + 1);
        for (int led : {k, span - 1 - k}) {
            QCOMPARE(rig.at(led).level, 255);
            QCOMPARE(rig.at(led).phase, 2);
            QCOMPARE(rig.color(led), fg);
        }
    }
    // LEDs beyond the span are never lit.
    for (int i = span; i < 50; ++i)
        QCOMPARE(rig.at(i).level, 0);

    for (int p = 0; p < pauses; ++p) {
        QCOMPARE(stepToAdvance(rig), 6);
        QCOMPARE(int(rig.s->collisionCounter), span + p + 1);
        QCOMPARE(int(rig.s->collisionPosition), span);
        QCOMPARE(int(rig.s->collisionReverse), 0);
    }
    // The flip: back pass from the far end.
    QCOMPARE(stepToAdvance(rig), 6);
    QCOMPARE(int(rig.s->collisionCounter), 0);
    QCOMPARE(int(rig.s->collisionReverse), 1);
    QCOMPARE(int(rig.s->collisionPosition), span - 1);

    // Back pass: the position runs down and rests at 0 for its last lighting.
    for (int k = 0; k < span; ++k) {
        stepToAdvance(rig);
        const int position = span - 1 - k;
        QCOMPARE(rig.at(position).level, 255);
        QCOMPARE(rig.at(span - 1 - position).level, 255);
        QCOMPARE(int(rig.s->collisionPosition), qMax(position - 1, 0));
    }
    for (int p = 0; p < pauses; ++p)
        stepToAdvance(rig);
    stepToAdvance(rig);
    QCOMPARE(int(rig.s->collisionReverse), 0);
    QCOMPARE(int(rig.s->collisionPosition), 0);
    QCOMPARE(int(rig.s->collisionCounter), 0);

    // The lit LEDs fade by 7 per tick and rest at 0.
    SideRig fade(model, ones(span), Collision, fg, QColor(0, 0, 0));
    fade.init();
    resetSideCollisionAccumulator();
    fade.step(6);
    fade.step(1);
    QCOMPARE(fade.at(0).level, 248);
    QCOMPARE(fade.frame(0), rgba(mix(fg, 248, QColor(0, 0, 0)), 200));
    fade.step(40);
    QCOMPARE(fade.at(0).level, 0);
    QCOMPARE(fade.at(0).phase, 0);
}

void TestEffectsSide::collisionPalettePulse()
{
    // Full colour: sparks start in palette colour 7 and pulse by 35, turning
    // at every bound, through the odd colours 5, 3, 1 (blended toward the
    // even colour of the count), then fade on the background; the
    // accumulator grows by 35 and acts above 255, every eighth tick.
    SideRig rig("BormetRGB", ones(33), Collision, QColor(10, 10, 10), QColor(0, 0, 0), 0, true);
    rig.init();
    QCOMPARE(rig.color(0), QColor(0, 0, 0));
    QCOMPARE(stepToAdvance(rig), 8);
    QCOMPARE(rig.color(0), palette(7));
    QCOMPARE(rig.color(32), palette(7));
    QCOMPARE(rig.at(0).aux, 7);
    QCOMPARE(rig.at(0).phase, 1);

    struct Tick
    {
        int tick, level, phase, aux, color, partner, alpha;
    };
    // partner -1: the background.
    const Tick ticks[] = {
        {1, 255, 2, 6, 7, 6, 250},  {2, 220, 2, 6, 7, 6, 250}, {9, 0, 1, 5, 5, 6, 250},
        {10, 35, 1, 5, 5, 6, 250},  {17, 255, 2, 4, 5, 4, 250}, {25, 0, 1, 3, 3, 4, 250},
        {33, 255, 2, 2, 3, 2, 250}, {41, 0, 1, 1, 1, 2, 250},  {49, 255, 2, 0, 1, -1, 200},
        {57, 0, 0, 0, 1, -1, 0},    {58, 0, 0, 0, 1, -1, 0},
    };
    int done = 0;
    for (const Tick &t : ticks) {
        rig.step(t.tick - done);
        done = t.tick;
        const QString at = QStringLiteral("tick %1").arg(t.tick);
        QVERIFY2(rig.at(0).level == t.level, qPrintable(at));
        QVERIFY2(rig.at(0).phase == t.phase, qPrintable(at));
        QVERIFY2(rig.at(0).aux == t.aux, qPrintable(at));
        QVERIFY2(rig.color(0) == palette(t.color), qPrintable(at));
        const QColor partner = t.partner < 0 ? QColor(0, 0, 0) : palette(t.partner);
        QVERIFY2(rig.frame(0) == rgba(mix(palette(t.color), t.level, partner), t.alpha), qPrintable(at));
    }
}

void TestEffectsSide::breathCycles_data()
{
    QTest::addColumn<bool>("colourful");
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");

    const QColor fg(0, 200, 100);
    QTest::newRow("plain, black bg: fg twice") << false << QColor(0, 0, 0) << fg << fg;
    QTest::newRow("plain: fg then bg") << false << QColor(0, 0, 90) << fg << QColor(0, 0, 90);
    QTest::newRow("colourful: the Breath list") << true << QColor(0, 0, 0) << QColor(255, 0, 0)
                                                << QColor(255, 255, 0);
}

void TestEffectsSide::breathCycles()
{
    QFETCH(bool, colourful);
    QFETCH(QColor, bg);
    QFETCH(QColor, first);
    QFETCH(QColor, second);

    SideRig rig("BormetRGB", "1101", Breath, QColor(0, 200, 100), bg, 0, colourful);
    rig.init();
    QCOMPARE(rig.s->sideBreath.count, colourful ? 7 : 2);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rig.color(i), first);
        QCOMPARE(rig.at(i).level, 255);
        QCOMPARE(rig.at(i).phase, 2);
    }

    // Falls by 2 per tick, colour scaled by level / 256, alpha up to 200.
    rig.step();
    QCOMPARE(rig.at(0).level, 253);
    const QColor scaled(first.red() * 253 / 256, first.green() * 253 / 256, first.blue() * 253 / 256, 200);
    QCOMPARE(rig.frame(0), scaled);
    QCOMPARE(rig.frame(2), scaled); // placeholders too

    // At the bottom the first LED sets the pause; the rest are left that tick.
    rig.step(126);
    QCOMPARE(rig.at(0).level, 1);
    const QColor before = rig.frame(1);
    rig.step();
    QCOMPARE(rig.at(0).level, 0);
    QCOMPARE(rig.at(0).phase, 1);
    QCOMPARE(rig.at(1).level, 1);
    QCOMPARE(rig.frame(1), before);
    QVERIFY(rig.s->sideBreath.pausing());

    // Six ticks dark with the frame kept, then the next colour from level 0.
    rig.step(6);
    QCOMPARE(rig.at(1).level, 1);
    QCOMPARE(rig.frame(1), before);
    QCOMPARE(rig.s->sideBreath.index, 0);
    rig.step();
    QCOMPARE(rig.s->sideBreath.index, 1);
    QVERIFY(!(rig.s->sideBreath.pausing()));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rig.color(i), second);
        QCOMPARE(rig.at(i).level, 0);
        QCOMPARE(rig.at(i).phase, 1);
    }
    rig.step();
    QCOMPARE(rig.at(3).level, 2);
}

void TestEffectsSide::neonPauseSkipsSixLeds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("falling");
    QTest::addColumn<QVector<int>>("heldFirst");
    QTest::addColumn<QVector<int>>("heldSecond");

    // The LED that reaches the bottom sets the keyboard Neon pause; the six
    // LEDs visited after it are not stepped, into the next tick if the list
    // ends first.
    QTest::newRow("inside the list") << 20 << 2 << QVector<int>{3, 4, 5, 6, 7, 8} << QVector<int>{};
    QTest::newRow("at the end of the list") << 12 << 9 << QVector<int>{10, 11} << QVector<int>{0, 1, 2, 3};
}

void TestEffectsSide::neonPauseSkipsSixLeds()
{
    QFETCH(int, count);
    QFETCH(int, falling);
    QFETCH(QVector<int>, heldFirst);
    QFETCH(QVector<int>, heldSecond);

    const QColor fg(0, 100, 255);
    const QColor bg(40, 0, 0);
    SideRig rig("BormetRGB", ones(count), Neon, fg, bg);
    rig.init();
    QCOMPARE(rig.at(0).level, 0);
    QCOMPARE(rig.at(0).phase, 1);
    rig.at(falling).phase = 2;

    QColor before[LightSideCount];
    std::copy(rig.s->sideFrame, rig.s->sideFrame + LightSideCount, before);
    rig.step();
    // Still pausing when the list ended before the six were visited.
    QCOMPARE(bool(rig.s->keyBreath.pausing()), !heldSecond.isEmpty());
    QCOMPARE(rig.at(falling).phase, 1);
    for (int i = 0; i < count; ++i) {
        const bool held = heldFirst.contains(i);
        const int level = i == falling || held ? 0 : 1;
        QCOMPARE(rig.at(i).level, level);
        QCOMPARE(rig.frame(i), held ? before[i] : rgba(mix(fg, level, bg), 250));
    }

    rig.step();
    QVERIFY(!(rig.s->keyBreath.pausing()));
    QCOMPARE(rig.s->keyBreath.pauseCount, 0);
    for (int i = 0; i < count; ++i) {
        int level = i == falling || heldFirst.contains(i) ? 1 : 2;
        if (heldSecond.contains(i))
            --level;
        QCOMPARE(rig.at(i).level, level);
    }

    // Rising to 255 turns to falling; alpha on a black bg follows the level.
    SideRig top("BormetRGB", ones(2), Neon, fg, QColor(0, 0, 0));
    top.init();
    top.at(0).level = 255;
    top.step();
    QCOMPARE(top.at(0).phase, 2);
    QCOMPARE(top.frame(0).alpha(), 200);
    QCOMPARE(top.frame(1).alpha(), 1);
}

void TestEffectsSide::neonColourfulTurnsBackward()
{
    SideRig rig("BormetRGB", "101", Neon, QColor(0, 0, 0), QColor(0, 0, 0), 0, true);
    rig.init();
    QCOMPARE(rig.color(1), QColor(255, 0, 0));
    QCOMPARE(rig.at(1).level, 255);
    rig.step();
    QCOMPARE(rig.color(0), QColor(255, 6, 0)); // red toward yellow
    QCOMPARE(rig.frame(1), QColor(255, 6, 0, 250));
    rig.step(42);
    QCOMPARE(rig.color(2), QColor(255, 255, 0));
    rig.step();
    QCOMPARE(rig.color(2), QColor(249, 255, 0)); // yellow toward green
}

void TestEffectsSide::closeAndStaticAlpha_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("fg");
    QTest::addColumn<QColor>("shown");

    QTest::newRow("Close: transparent black") << int(Close) << QColor(200, 10, 10) << QColor(0, 0, 0, 0);
    QTest::newRow("Static") << int(Static) << QColor(200, 10, 10) << QColor(200, 10, 10, 250);
    QTest::newRow("Static, black: transparent") << int(Static) << QColor(0, 0, 0) << QColor(0, 0, 0, 0);
}

void TestEffectsSide::closeAndStaticAlpha()
{
    QFETCH(int, type);
    QFETCH(QColor, fg);
    QFETCH(QColor, shown);

    SideRig rig("BormetRGB", ones(33) + "000", type, fg, QColor(0, 40, 0));
    rig.init();
    QCOMPARE(rig.at(5).level, 255);
    rig.step(3);
    for (int i = 0; i < 36; ++i)
        QCOMPARE(rig.frame(i), shown);
    QCOMPARE(rig.frame(36), QColor(0, 0, 0, 0)); // past the list

    // Close stays undarkened at any brightness.
    if (type == Close) {
        colorInfoData d = rig.s->side.stored;
        d.ledBrightness = 0;
        takeZoneRecord(rig.s->side, d);
        QVERIFY(lightDarkenFactor(rig.s->side) > 100);
        rig.step();
        QCOMPARE(rig.frame(0), QColor(0, 0, 0, 0));
    }
}

void TestEffectsSide::listBeyondSixtyIsCut_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("colourful");
    for (int type = Static; type <= Close; ++type) {
        QTest::newRow(qPrintable(QStringLiteral("%1 plain").arg(type))) << type << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 colourful").arg(type))) << type << true;
    }
}

void TestEffectsSide::listBeyondSixtyIsCut()
{
    QFETCH(int, type);
    QFETCH(bool, colourful);

    // A list of 75 given straight to the state: every effect reads and
    // writes 60 LEDs at most (the count right after the frame stays put).
    SideRig rig("DadrovRGB", ones(60), type, QColor(255, 0, 0), QColor(0, 0, 0), 0, colourful);
    rig.s->sideSegmentCount = 75;
    rig.init();
    // DadrovRGB's row (S5) has 49 levels: valid LEDs past it keep its last.
    if (type == Wave && !colourful) {
        QCOMPARE(rig.at(48).level, 22);
        QCOMPARE(rig.at(59).level, 22);
    }
    rig.step(300);
    QCOMPARE(rig.s->sideSegmentCount, 75);
    QCOMPARE(rig.s->sideMode, type);
}

QTEST_GUILESS_MAIN(TestEffectsSide)
#include "test_effects_side.moc"
