// The reactive keyboard effects stepped tick by tick on a plain engine state:
// presses, the ring slots and their tick accumulators, the shapes each
// effect paints, and indexes that must stay inside their tables whatever
// the state holds.

#include "lightenginecore.h"
#include "lightmodes.h"

#include "colorcheck.h"

#include <QtTest>

#include <memory>
#include <set>

namespace {

using Key = std::pair<int, int>; // row, column
using KeySet = std::set<Key>;

using testsupport::colorText;
using testsupport::sameColor;

QString text(const KeySet &keys)
{
    QStringList out;
    for (const Key &k : keys)
        out << QStringLiteral("(%1,%2)").arg(k.first).arg(k.second);
    return out.join(QLatin1Char(' '));
}

// One effect on a fresh state, initialised as the engine does it: full
// brightness, foreground (200, 100, 0) on a black background unless given.
struct Effect
{
    explicit Effect(int id, bool full = false, int direction = 0, QColor bg = QColor(0, 0, 0))
        : s(std::make_unique<LightEngineState>())
    {
        resetReactiveAccumulators();
        colorInfoData d;
        d.ledType = id;
        d.ledModeR = 200;
        d.ledModeG = 100;
        d.ledBgR = bg.red();
        d.ledBgG = bg.green();
        d.ledBgB = bg.blue();
        d.ledBrightness = 4;
        d.ledDirection = direction;
        d.ledModeType = full ? 1 : 0;
        setZoneRanges(s->keyboard, 4, 4);
        takeZoneRecord(s->keyboard, d);
        s->keyMode = id;
        mode = findKeyLightMode(id);
        init();
    }
    void init()
    {
        s->keyMode = s->keyboard.stored.ledType;
        setKeyFrameMode(*s, mode->init(*s));
    }
    void tick() { mode->step(*s); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }
    // Steps one tick and returns the keys whose level rose in it.
    KeySet tickRaised()
    {
        int before[LightRows][LightColumns];
        for (int r = 0; r < LightRows; ++r)
            for (int c = 0; c < LightColumns; ++c)
                before[r][c] = s->keyStates[r][c].level;
        tick();
        KeySet raised;
        for (int r = 0; r < LightRows; ++r)
            for (int c = 0; c < LightColumns; ++c)
                if (s->keyStates[r][c].level > before[r][c])
                    raised.insert({r, c});
        return raised;
    }
    bool press(int row, int column) { return triggerKeyPress(*s, row, column); }
    ledStateData &key(int row, int column) { return s->keyStates[row][column]; }
    QColor frame(int row, int column) const { return s->keyFrame[row * LightColumns + column]; }
    int liveSlots() const
    {
        int n = 0;
        for (const LightRingSlot &slot : s->ring)
            n += slot.inUse() ? 1 : 0;
        return n;
    }

    std::unique_ptr<LightEngineState> s;
    const KeyLightMode *mode = nullptr;
};

QColor palette(const LightColor *table, int index)
{
    return QColor::fromRgb(table[index]);
}

} // namespace

Q_DECLARE_METATYPE(KeySet)

class TestEffectsReactive : public QObject
{
    Q_OBJECT

private slots:
    void initsFillTheKeys_data();
    void initsFillTheKeys();
    void reactiveFadeTicks_data();
    void reactiveFadeTicks();
    void crossLightsRowAndColumn();
    void twentySlotsThenPressesIgnoredUntilARelease_data();
    void twentySlotsThenPressesIgnoredUntilARelease();
    void auroraSparkFromColumnZero();
    void auroraFullColourPaintsPulses();
    void rippleDiamondsShrinkToTheKey();
    void rippleDiamondSlotsFromTheTop();
    void rippleColumnBars_data();
    void rippleColumnBars();
    void speedRespondStacksRows_data();
    void speedRespondStacksRows();
    void speedRespondDrainsTheOutermostRow();
    void striationStreaks_data();
    void striationStreaks();
    void striationAndFireworksShareTheStreakAccumulator();
    void fireworkRings_data();
    void fireworkRings();
    void fireworksTicks();
    void autoRippleSequences();
    void autoRippleSkipsCentreFifteen();
    void autoRippleGivesUpAfterAHundredEntries();
    void accumulatorsSharedAndReset();
    void offGridPressesRefused_data();
    void offGridPressesRefused();
    void indexesStayInTheirTables();
};

void TestEffectsReactive::initsFillTheKeys_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QColor>("keys");
    QTest::addColumn<int>("frameMode");
    QTest::addColumn<int>("threshold"); // -1: not set by this init
    const QColor fg(200, 100, 0);
    const QColor bg(0, 30, 60);
    const QColor black(0, 0, 0);
    QTest::newRow("reactive") << 6 << true << bg << 6 << -1;
    QTest::newRow("cross") << 11 << false << bg << 11 << -1;
    QTest::newRow("aurora, plain") << 7 << false << bg << 7 << 40;
    QTest::newRow("aurora, full colour") << 7 << true << black << 7 << 255;
    QTest::newRow("ripple, plain") << 8 << false << bg << 8 << -1;
    QTest::newRow("ripple, full colour") << 8 << true << black << 8 << -1;
    QTest::newRow("speed respond, plain") << 12 << false << fg << 12 << -1;
    QTest::newRow("speed respond, full colour") << 12 << true << black << 12 << -1;
    QTest::newRow("auto ripple: the ripple init, frame mode 14") << 14 << false << bg << 14 << -1;
    QTest::newRow("striation, plain") << 15 << false << fg << 15 << 40;
    QTest::newRow("striation, full colour") << 15 << true << black << 15 << 255;
    QTest::newRow("fireworks, plain") << 16 << false << fg << 16 << 40;
    QTest::newRow("fireworks, full colour") << 16 << true << black << 16 << 255;
}

void TestEffectsReactive::initsFillTheKeys()
{
    QFETCH(int, id);
    QFETCH(bool, full);
    QFETCH(QColor, keys);
    QFETCH(int, frameMode);
    QFETCH(int, threshold);

    Effect e(id, full, 0, QColor(0, 30, 60));
    // Leftovers of an earlier effect are wiped.
    for (auto &row : e.s->keyStates)
        for (ledStateData &k : row)
            k = ledStateData{1, 2, 3, 4, 1, 5, 6};
    e.s->ring[19].column = 4;
    e.s->nextRingSlot = 3;
    e.s->ringThreshold = 7;
    e.s->speedRespondRows = 4;
    e.init();

    QCOMPARE(e.s->keyMode, frameMode);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            const ledStateData &k = e.key(r, c);
            QCOMPARE(QColor(k.red, k.green, k.blue), keys);
            QCOMPARE(k.level, 0);
            QCOMPARE(k.phase, 0);
            QCOMPARE(k.aux, 0);
            QCOMPARE(e.frame(r, c), QColor(keys.red(), keys.green(), keys.blue(), 255));
        }
    }
    QCOMPARE(int(e.s->ringThreshold), threshold < 0 ? 7 : threshold);
    const bool rings = id == 7 || id == 8 || id == 14 || id == 16;
    QCOMPARE(e.s->nextRingSlot, rings ? 19 : 3);
    QCOMPARE(e.s->ring[19].inUse(), !rings);
    QCOMPARE(e.s->speedRespondRows, id == 12 ? 0 : 4);
}

void TestEffectsReactive::reactiveFadeTicks_data()
{
    QTest::addColumn<bool>("full");
    // Per row: ticks after the press, then level, phase, aux of the key.
    QTest::addColumn<QVector<int>>("ticks");
    QTest::addColumn<QVector<int>>("levels");
    QTest::addColumn<QVector<int>>("phases");
    QTest::addColumn<QVector<int>>("auxes");
    // Plain: down by 2 a tick; one tick after the bottom the key rests.
    QTest::newRow("plain") << false << QVector<int>{1, 127, 128, 129} << QVector<int>{253, 1, 0, 0}
                           << QVector<int>{2, 2, 0, 0} << QVector<int>{9, 9, 9, 9};
    // Full colour: 255 reports its bound at once (aux 8, falling), falls by
    // 14 to the bottom (aux 7, palette colour 7, rising) and so on.
    QTest::newRow("full colour") << true << QVector<int>{1, 2, 19, 20, 21} << QVector<int>{255, 241, 3, 0, 14}
                                 << QVector<int>{2, 2, 2, 1, 1} << QVector<int>{8, 8, 8, 7, 7};
}

void TestEffectsReactive::reactiveFadeTicks()
{
    QFETCH(bool, full);
    QFETCH(QVector<int>, ticks);
    QFETCH(QVector<int>, levels);
    QFETCH(QVector<int>, phases);
    QFETCH(QVector<int>, auxes);

    Effect e(6, full);
    QVERIFY(e.press(4, 7));
    int done = 0;
    for (int i = 0; i < ticks.size(); ++i) {
        e.ticks(ticks[i] - done);
        done = ticks[i];
        const ledStateData &k = e.key(4, 7);
        const QString at = QStringLiteral("tick %1").arg(done);
        QVERIFY2(k.level == levels[i], qPrintable(at + QStringLiteral(" level %1").arg(k.level)));
        QVERIFY2(k.phase == phases[i], qPrintable(at));
        QVERIFY2(k.aux == auxes[i], qPrintable(at));
    }
    const ledStateData &k = e.key(4, 7);
    if (full) {
        QCOMPARE(QColor(k.red, k.green, k.blue), palette(fullColorPalette, 7));
        // Aux 7 blends towards palette colour 8; alpha 180 while pulsing.
        const QColor want = blendColor(palette(fullColorPalette, 7), 14, palette(fullColorPalette, 8));
        QVERIFY2(sameColor(e.frame(4, 7), QColor(want.red(), want.green(), want.blue(), 180)), qPrintable(colorText(e.frame(4, 7))));
    } else {
        // At rest the key shows the background; the others never lit.
        QCOMPARE(QColor(k.red, k.green, k.blue), QColor(0, 0, 0));
        QVERIFY(sameColor(e.frame(4, 7), QColor(0, 0, 0, 0)));
    }
    QCOMPARE(e.key(4, 8).level, 0);
}

void TestEffectsReactive::crossLightsRowAndColumn()
{
    Effect e(11, false);
    QVERIFY(e.press(1, 20));
    e.tick();
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            const bool lit = r == 1 || c == 20;
            QCOMPARE(e.key(r, c).level, lit ? 253 : 0);
            // A plain lit key carries the countdown too.
            QCOMPARE(e.key(r, c).aux, lit ? 9 : 0);
            const QColor want = lit ? QColor(197, 98, 0, 200) : QColor(0, 0, 0, 0);
            QVERIFY2(sameColor(e.frame(r, c), want), qPrintable(colorText(e.frame(r, c))));
        }
    }
}

void TestEffectsReactive::twentySlotsThenPressesIgnoredUntilARelease_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("direction");
    QTest::newRow("aurora, even") << 7 << 0;
    QTest::newRow("ripple bars, odd") << 8 << 1;
    QTest::newRow("fireworks, odd") << 16 << 1;
}

void TestEffectsReactive::twentySlotsThenPressesIgnoredUntilARelease()
{
    QFETCH(int, id);
    QFETCH(int, direction);

    Effect e(id, false, direction);
    for (int i = 0; i < 20; ++i) {
        QVERIFY(e.press(i % 6, i));
        QCOMPARE(int(e.s->ring[19 - i].column), i);
    }
    QCOMPARE(e.liveSlots(), 20);
    QCOMPARE(e.s->nextRingSlot, 0);

    // Every further press is ignored while all slots are taken.
    int ticks = 0;
    while (e.liveSlots() == 20 && ticks < 2000) {
        QVERIFY(e.press(5, 21));
        QCOMPARE(e.s->lastPressedColumn, 21);
        for (const LightRingSlot &slot : e.s->ring)
            QVERIFY(slot.column != 21 || slot.row != 5);
        e.tick();
        ++ticks;
    }
    QVERIFY2(e.liveSlots() < 20, "a ring was released");

    // The next press is taken again, in a free slot: no live ring is
    // overwritten (the cursor used to move past the freed slot 0 onto a
    // live one).
    const int cursor = e.s->nextRingSlot;
    QVERIFY(!e.s->ring[cursor].inUse());
    QList<QPair<int, int>> live;
    for (const LightRingSlot &slot : e.s->ring)
        if (slot.inUse())
            live.append({slot.row, slot.column});
    QVERIFY(e.press(5, 21));
    QCOMPARE(int(e.s->ring[cursor].row), 5);
    QCOMPARE(int(e.s->ring[cursor].column), 21);
    QCOMPARE(e.liveSlots(), live.size() + 1);
    for (const LightRingSlot &slot : e.s->ring)
        if (slot.inUse() && !(slot.row == 5 && slot.column == 21))
            QVERIFY(live.removeOne({slot.row, slot.column}));
    QVERIFY(live.isEmpty());
    QCOMPARE(e.s->nextRingSlot, qMax(cursor - 1, 0));
}

void TestEffectsReactive::auroraSparkFromColumnZero()
{
    Effect e(7, false, 0);
    QVERIFY(e.press(2, 0));
    QList<KeySet> painted;
    int releasedAt = 0;
    for (int tick = 1; tick <= 400 && !releasedAt; ++tick) {
        const KeySet raised = e.tickRaised();
        if (!raised.empty())
            painted.append(raised);
        if (!e.s->ring[19].inUse())
            releasedAt = tick;
    }
    // One spark walks right along row 2, one key per advance; the left one
    // never exists. The ring advances once every 40 rows (6 a tick): the
    // 23rd advance, at row 920, lights nothing and frees the slot.
    QCOMPARE(painted.size(), 22);
    for (int n = 0; n < 22; ++n)
        QVERIFY2(painted[n] == KeySet({{2, n}}), qPrintable(QStringLiteral("advance %1: %2").arg(n).arg(text(painted[n]))));
    QCOMPARE(releasedAt, 154);
    QCOMPARE(e.s->nextRingSlot, 19);
    // The spark's key: the effect colour, falling by 7.
    QCOMPARE(e.key(2, 21).aux, 1);
    QCOMPARE(QColor(e.key(2, 21).red, e.key(2, 21).green, e.key(2, 21).blue), QColor(200, 100, 0));
}

void TestEffectsReactive::auroraFullColourPaintsPulses()
{
    Effect e(7, true, 1);
    QVERIFY(e.press(3, 10));
    QCOMPARE(int(e.s->ring[19].radius), 11);
    // 8 per row against 255: the first advance after 32 rows, in tick 6.
    e.ticks(5);
    QCOMPARE(int(e.s->ring[19].radius), 11);
    e.tick();
    QCOMPARE(int(e.s->ring[19].radius), 10);
    // Column 21 (10 + 11) got a pulse start; column -1 does not exist.
    const ledStateData &k = e.key(3, 21);
    QCOMPARE(k.aux, 9);
    QCOMPARE(k.phase, 1);
    QCOMPARE(QColor(k.red, k.green, k.blue), palette(fullColorPalette, 9));
}

void TestEffectsReactive::rippleDiamondsShrinkToTheKey()
{
    Effect e(8, false, 1);
    e.s->nonNucMcu = true;
    QVERIFY(e.press(2, 3));
    QCOMPARE(int(e.s->ring[19].radius), 18);

    // 11 a tick, acting above 41: every fourth tick.
    e.ticks(3);
    QCOMPARE(int(e.s->ring[19].radius), 18);
    QCOMPARE(e.key(2, 21).level, 0);
    e.tick();
    QCOMPARE(int(e.s->ring[19].radius), 17);

    // The band around (2, 3) at radius 18: diamond i at distance 18 - i,
    // level T[9 - i], resting in the outer five, falling from the sixth on.
    const int T[10] = {55, 105, 155, 205, 255, 255, 255, 255, 255, 255};
    for (int i = 0; i < 10; ++i) {
        const ledStateData &k = e.key(2, 21 - i);
        QCOMPARE(k.level, T[9 - i]);
        QCOMPARE(k.phase, i < 5 ? 0 : 2);
        QCOMPARE(k.aux, 19); // the slot's number
        QCOMPARE(QColor(k.red, k.green, k.blue), QColor(200, 100, 0));
    }
    QCOMPARE(e.key(2, 11).level, 0);
    QCOMPARE(e.key(0, 19).level, 255); // two rows up, 16 across
    QCOMPARE(e.key(5, 18).level, 255); // three rows down, 15 across
    QCOMPARE(e.key(5, 17).level, 255); // distance 17: diamond 1
    QCOMPARE(e.key(5, 12).level, 205); // distance 12: diamond 6
    QCOMPARE(e.key(5, 9).level, 55);   // distance 9: diamond 9
    QCOMPARE(e.key(5, 8).level, 0);    // inside the band

    // Next advance: the ring is one smaller. The inner diamonds light only
    // dark keys: (2, 12), still fading from 55, is not raised to 105; the
    // sixth diamond (205) always lights.
    e.ticks(4);
    QCOMPARE(int(e.s->ring[19].radius), 16);
    QCOMPARE(e.key(2, 12).level, 15);
    QCOMPARE(e.key(2, 14).level, 205);
    QCOMPARE(e.key(2, 20).level, 255);

    // It shrinks to the key and is freed after its radius-0 band.
    e.ticks(4 * 16);
    QCOMPARE(int(e.s->ring[19].radius), 0);
    QVERIFY(e.s->ring[19].inUse());
    e.ticks(3);
    QVERIFY(e.s->ring[19].inUse());
    e.tick();
    QVERIFY(!e.s->ring[19].inUse());
    QCOMPARE(e.s->nextRingSlot, 19);
    QCOMPARE(e.key(2, 3).level, 255);
    QCOMPARE(e.key(2, 3).phase, 0);
}

void TestEffectsReactive::rippleDiamondSlotsFromTheTop()
{
    // Diamond slots are painted from slot 19 down: when slot 19 is freed,
    // the ring moved up into it is not painted again in the same advance.
    Effect e(8, false, 1);
    e.s->nonNucMcu = true;
    QVERIFY(e.press(2, 10)); // slot 19, radius 11
    QVERIFY(e.press(4, 0));  // slot 18, radius 21
    e.ticks(4 * 11);
    QCOMPARE(int(e.s->ring[19].radius), 0);
    QCOMPARE(int(e.s->ring[18].radius), 10);
    e.ticks(4);
    QCOMPARE(int(e.s->ring[19].row), 4);
    QCOMPARE(int(e.s->ring[19].column), 0);
    QCOMPARE(int(e.s->ring[19].radius), 10);
    QCOMPARE(int(e.s->ring[19].order), 18); // moved with its slot number
    QVERIFY(!e.s->ring[18].inUse());
    e.ticks(4);
    QCOMPARE(int(e.s->ring[19].radius), 9);
}

void TestEffectsReactive::rippleColumnBars_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("period"); // ticks per advance
    QTest::newRow("plain: 11 a tick above 47") << false << 5;
    QTest::newRow("full colour: 8 a tick above 47") << true << 6;
}

void TestEffectsReactive::rippleColumnBars()
{
    QFETCH(bool, full);
    QFETCH(int, period);

    Effect e(8, full, 0);
    e.s->nonNucMcu = false; // an MCU whose name contains "NUC"
    QVERIFY(e.press(1, 10));
    for (int n = 0; n <= 12; ++n) {
        e.ticks(period - 1);
        QCOMPARE(int(e.s->ring[19].radius), n);
        e.tick();
        if (n == 12) {
            // Both columns off the grid: nothing lit, the slot is freed.
            QVERIFY(!e.s->ring[19].inUse());
            break;
        }
        QCOMPARE(int(e.s->ring[19].radius), n + 1);
        for (int r = 0; r < LightRows; ++r) {
            for (int c = 0; c < LightColumns; ++c) {
                const ledStateData &k = e.key(r, c);
                const bool bar = c == 10 - n || c == 10 + n;
                if (full) {
                    QCOMPARE(k.phase == 1 && k.aux == 9 - n % 9, bar);
                } else if (bar) {
                    QCOMPARE(k.level, 255);
                    QCOMPARE(k.phase, 2);
                } else {
                    QVERIFY(k.level < 255);
                }
            }
        }
    }
    QCOMPARE(e.s->nextRingSlot, 19);
}

void TestEffectsReactive::speedRespondStacksRows_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("full");
    QTest::newRow("even, plain") << 0 << false;
    QTest::newRow("odd, full colour") << 1 << true;
}

void TestEffectsReactive::speedRespondStacksRows()
{
    QFETCH(int, direction);
    QFETCH(bool, full);

    Effect e(12, full, direction);
    // Row i from the edge: the bottom row (even) or the top row (odd).
    const auto rowOf = [direction](int i) { return direction % 2 ? i : 5 - i; };
    const int expectedRows[8] = {1, 2, 3, 4, 5, 6, 6, 6};
    for (int p = 0; p < 8; ++p) {
        QVERIFY(e.press(p % 6, p)); // the key does not matter
        QCOMPARE(e.s->speedRespondRows, expectedRows[p]);
        for (int i = 0; i < LightRows; ++i) {
            const bool lit = i < expectedRows[p];
            for (int c = 0; c < LightColumns; ++c) {
                const ledStateData &k = e.key(rowOf(i), c);
                QCOMPARE(k.level, lit ? 255 - 20 * i : 0);
                if (lit && full)
                    QCOMPARE(QColor(k.red, k.green, k.blue), palette(speedRespondPalette, i));
            }
        }
    }
}

void TestEffectsReactive::speedRespondDrainsTheOutermostRow()
{
    Effect e(12, false, 0);
    QVERIFY(e.press(0, 0));
    QVERIFY(e.press(0, 0));
    QCOMPARE(e.key(5, 3).level, 255);
    QCOMPARE(e.key(4, 3).level, 235);

    // Row 4 drains by 25 a tick; row 5 keeps its level.
    e.ticks(9);
    QCOMPARE(e.key(4, 3).level, 10);
    QCOMPARE(e.key(5, 3).level, 255);
    QCOMPARE(e.s->speedRespondRows, 2);
    e.tick();
    QCOMPARE(e.key(4, 3).level, 0);
    QCOMPARE(e.s->speedRespondRows, 1);

    // Row 5 drains next; a press while it is at 120 or less refreshes it
    // without stacking a row.
    e.ticks(6);
    QCOMPARE(e.key(5, 3).level, 105);
    QVERIFY(e.press(0, 0));
    QCOMPARE(e.s->speedRespondRows, 1);
    QCOMPARE(e.key(5, 3).level, 255);
    QCOMPARE(e.key(4, 3).level, 0);
    // The frame: the key's colour at its level on black, alpha min(level, 200).
    e.tick();
    const QColor want = blendColor(QColor(200, 100, 0), 230, QColor(0, 0, 0));
    QVERIFY(sameColor(e.frame(5, 3), QColor(want.red(), want.green(), want.blue(), 200)));
}

void TestEffectsReactive::striationStreaks_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("advance");
    QTest::addColumn<KeySet>("keys");
    // Cursors start at 21, 31, 41, ...: row 0 starts at once at column 1
    // (cursor 20), row 1 at the tenth advance, row 2 at the twentieth; each
    // row then runs every 22 advances, later passes from column 0.
    QTest::newRow("even 1") << 0 << 1 << KeySet{{0, 1}};
    QTest::newRow("even 2") << 0 << 2 << KeySet{{0, 2}};
    QTest::newRow("even 10") << 0 << 10 << KeySet{{0, 10}, {1, 0}};
    QTest::newRow("even 20") << 0 << 20 << KeySet{{0, 20}, {1, 10}, {2, 0}};
    QTest::newRow("even 21") << 0 << 21 << KeySet{{0, 21}, {1, 11}, {2, 1}};
    QTest::newRow("even 22") << 0 << 22 << KeySet{{0, 0}, {1, 12}, {2, 2}};
    QTest::newRow("even 23") << 0 << 23 << KeySet{{0, 1}, {1, 13}, {2, 3}};
    QTest::newRow("even 30") << 0 << 30 << KeySet{{0, 8}, {1, 20}, {2, 10}, {3, 0}};
    QTest::newRow("odd 1") << 1 << 1 << KeySet{{0, 20}};
    QTest::newRow("odd 22") << 1 << 22 << KeySet{{0, 21}, {1, 9}, {2, 19}};
}

void TestEffectsReactive::striationStreaks()
{
    QFETCH(int, direction);
    QFETCH(int, advance);
    QFETCH(KeySet, keys);

    Effect e(15, false, direction);
    // 7 a tick against 40: every sixth tick.
    KeySet last;
    for (int tick = 1; tick <= 6 * advance; ++tick) {
        last = e.tickRaised();
        if (tick % 6 != 0)
            QVERIFY2(last.empty(), qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(text(last))));
    }
    QVERIFY2(last == keys, qPrintable(text(last)));
    for (const Key &k : keys) {
        QCOMPARE(e.key(k.first, k.second).level, 255);
        QCOMPARE(e.key(k.first, k.second).phase, 2);
    }
}

void TestEffectsReactive::striationAndFireworksShareTheStreakAccumulator()
{
    // Full colour: 45 a tick against 255, so the sixth tick acts (270).
    Effect e(15, true, 0);
    e.ticks(5);
    QCOMPARE(int(e.s->streakAccumulator), 225);
    e.tick();
    QCOMPARE(int(e.s->streakAccumulator), 0);
    const ledStateData &k = e.key(0, 1);
    QCOMPARE(k.phase, 1);
    QCOMPARE(k.aux, 9);
    QCOMPARE(QColor(k.red, k.green, k.blue), palette(fullColorPalette, 9));

    // Fireworks starts on the accumulator as Striation left it; a new
    // Striation start clears it.
    e.ticks(3);
    e.s->keyboard.stored.ledType = 16;
    e.mode = findKeyLightMode(16);
    e.init();
    QCOMPARE(int(e.s->streakAccumulator), 135);
    e.s->keyboard.stored.ledType = 15;
    e.mode = findKeyLightMode(15);
    e.init();
    QCOMPARE(int(e.s->streakAccumulator), 0);
    QCOMPARE(int(e.s->striation[0]), 21);
}

void TestEffectsReactive::fireworkRings_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<KeySet>("ring1");
    QTest::addColumn<KeySet>("ring2");
    // Row 2 at the last column: ring 1 below keeps column 21 (no shift).
    QTest::newRow("(2,21)") << 2 << 21 << KeySet{{1, 21}, {3, 21}, {3, 20}, {2, 20}}
                            << KeySet{{1, 20}, {0, 21}, {3, 19}, {4, 21}, {4, 20}, {4, 19}, {2, 19}};
    // Row 2 inside: the row below is shifted one to the right.
    QTest::newRow("(2,5)") << 2 << 5 << KeySet{{1, 5}, {1, 6}, {3, 6}, {3, 5}, {2, 4}, {2, 6}}
                           << KeySet{{1, 4}, {1, 7}, {0, 5}, {0, 6}, {0, 7}, {3, 7}, {3, 4}, {4, 6}, {4, 5},
                                     {4, 4}, {2, 3}, {2, 7}};
    // Row 3: the row above is shifted one to the left.
    QTest::newRow("(3,5)") << 3 << 5 << KeySet{{2, 4}, {2, 5}, {4, 5}, {4, 4}, {3, 4}, {3, 6}}
                           << KeySet{{2, 3}, {2, 6}, {1, 4}, {1, 5}, {1, 6}, {4, 6}, {4, 3}, {5, 5}, {5, 4},
                                     {5, 3}, {3, 3}, {3, 7}};
    QTest::newRow("(0,0)") << 0 << 0 << KeySet{{1, 0}, {0, 1}} << KeySet{{1, 1}, {2, 0}, {0, 2}};
    QTest::newRow("(5,21)") << 5 << 21 << KeySet{{4, 21}, {5, 20}} << KeySet{{4, 20}, {3, 21}, {5, 19}};
}

void TestEffectsReactive::fireworkRings()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(KeySet, ring1);
    QFETCH(KeySet, ring2);

    const auto asSet = [](const QVector<LightKeyPos> &keys) {
        KeySet out;
        for (const LightKeyPos &p : keys)
            out.insert({p.row, p.column});
        return out;
    };
    QCOMPARE(fireworkRingKeys(row, column, 0), (QVector<LightKeyPos>{{row, column}}));
    QVERIFY2(asSet(fireworkRingKeys(row, column, 1)) == ring1, qPrintable(text(asSet(fireworkRingKeys(row, column, 1)))));
    QVERIFY2(asSet(fireworkRingKeys(row, column, 2)) == ring2, qPrintable(text(asSet(fireworkRingKeys(row, column, 2)))));
    QVERIFY(fireworkRingKeys(row, column, 3).isEmpty());
    QVERIFY(fireworkRingKeys(row, column, -1).isEmpty());
}

void TestEffectsReactive::fireworksTicks()
{
    Effect e(16, false, 0);
    QVERIFY(e.press(2, 21));
    QCOMPARE(int(e.s->ring[19].radius), 0);
    // 7 a tick against 40: the rings move every sixth tick and start at the
    // levels 0, 80, 160 (rising).
    const int levels[3] = {0, 80, 160};
    for (int ring = 0; ring < 3; ++ring) {
        e.ticks(6);
        QCOMPARE(int(e.s->ring[19].radius), ring + 1);
        for (const LightKeyPos &p : fireworkRingKeys(2, 21, ring)) {
            QCOMPARE(e.key(p.row, p.column).level, levels[ring]);
            QCOMPARE(e.key(p.row, p.column).phase, 1);
        }
    }
    // The centre has risen by 7 a tick since.
    QCOMPARE(e.key(2, 21).level, 84);
    e.ticks(6);
    QVERIFY(!e.s->ring[19].inUse());
    QCOMPARE(e.s->nextRingSlot, 19);

    // An odd direction shows only the centre: radius 0 frees the slot.
    Effect odd(16, false, 1);
    QVERIFY(odd.press(4, 3));
    QCOMPARE(int(odd.s->ring[19].radius), 0);
    odd.ticks(6);
    QVERIFY(!odd.s->ring[19].inUse());
    QCOMPARE(odd.key(4, 3).phase, 1);
    QCOMPARE(odd.key(4, 4).phase, 0);
}

void TestEffectsReactive::autoRippleSequences()
{
    Effect a(14, false, 0);
    QCOMPARE(a.s->keyMode, 14);
    QByteArray colors(reinterpret_cast<const char *>(a.s->autoRippleColors), 100);
    QByteArray centres(reinterpret_cast<const char *>(a.s->autoRippleCentres), 100);
    for (int i = 0; i < 100; ++i) {
        QVERIFY(quint8(colors[i]) < 8);
        QVERIFY(quint8(centres[i]) < 16);
    }
    QVERIFY(centres.contains(char(15)));

    // Run it, then start it again: the same two sequences; the cursors keep
    // their places.
    a.ticks(200);
    const quint8 colorCursor = a.s->autoRippleColorCursor;
    const quint8 centreCursor = a.s->autoRippleCentreCursor;
    QVERIFY(centreCursor > 0);
    a.s->random.next();
    a.init();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(a.s->autoRippleColors), 100), colors);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(a.s->autoRippleCentres), 100), centres);
    QCOMPARE(a.s->autoRippleColorCursor, colorCursor);
    QCOMPARE(a.s->autoRippleCentreCursor, centreCursor);

    // Two engines started alike show the same ripples: each start takes
    // the next centre (entries of 15 skipped) and the next colour.
    const auto ripples = [](Effect &e) {
        QList<QVector<int>> out;
        for (int t = 0; t < 600; ++t) {
            const bool wasFree = !e.s->ring[19].inUse();
            e.tick();
            const LightRingSlot &s = e.s->ring[19];
            if (wasFree && s.inUse())
                out.append({s.row, s.column, s.colorIndex});
        }
        return out;
    };
    Effect b(14, true, 1);
    Effect c(14, true, 1);
    const QList<QVector<int>> rb = ripples(b);
    QVERIFY(rb.size() >= 3);
    resetReactiveAccumulators();
    QCOMPARE(ripples(c), rb);
    int cursor = 0;
    for (const QVector<int> &r : rb) {
        do {
            cursor = (cursor + 1) % 100;
        } while (b.s->autoRippleCentres[cursor] == 15);
        const int packed = lightAutoRippleCentres[b.s->autoRippleCentres[cursor]];
        QCOMPARE(r[0], packed / 32);
        QCOMPARE(r[1], packed % 32);
    }
}

void TestEffectsReactive::autoRippleSkipsCentreFifteen()
{
    Effect e(14, false, 1);
    e.s->autoRippleCentreCursor = 40;
    e.s->autoRippleColorCursor = 99;
    e.s->autoRippleCentres[41] = 15;
    e.s->autoRippleCentres[42] = 15;
    e.s->autoRippleCentres[43] = 4; // (1, 7)
    e.s->autoRippleColors[0] = 6;
    // Presses do nothing in this effect.
    QVERIFY(e.press(0, 0));
    QVERIFY(!e.s->ring[19].inUse());
    QCOMPARE(e.s->nextRingSlot, 19);

    e.ticks(3);
    QVERIFY(!e.s->ring[19].inUse());
    e.tick();
    const LightRingSlot &slot = e.s->ring[19];
    QVERIFY(slot.inUse());
    QCOMPARE(int(slot.row), 1);
    QCOMPARE(int(slot.column), 7);
    QCOMPARE(int(slot.radius), 14); // odd: the larger of 7 and 21 - 7
    QCOMPARE(int(slot.colorIndex), 6);
    QCOMPARE(int(e.s->autoRippleCentreCursor), 43);
    QCOMPARE(int(e.s->autoRippleColorCursor), 0);

    // The next advance paints its band.
    e.ticks(4);
    QCOMPARE(int(e.s->ring[19].radius), 13);
    QCOMPARE(e.key(1, 21).level, 255);
}

void TestEffectsReactive::autoRippleGivesUpAfterAHundredEntries()
{
    Effect e(14, false, 0);
    std::fill(std::begin(e.s->autoRippleCentres), std::end(e.s->autoRippleCentres), quint8(15));
    e.s->autoRippleCentreCursor = 250; // past the sequence: wraps to 0
    e.ticks(4);
    QVERIFY(!e.s->ring[19].inUse());
    QVERIFY(e.s->autoRippleCentreCursor < 100);
    e.ticks(40);
    QVERIFY(!e.s->ring[19].inUse());
    for (auto &row : e.s->keyStates)
        for (const ledStateData &k : row)
            QCOMPARE(k.level, 0);
}

void TestEffectsReactive::accumulatorsSharedAndReset()
{
    // Two engines running diamond ripples count on one accumulator.
    Effect a(8, false, 1);
    Effect b(8, false, 1);
    a.s->nonNucMcu = b.s->nonNucMcu = true;
    resetReactiveAccumulators();
    QVERIFY(b.press(2, 10));
    a.ticks(3);
    QCOMPARE(int(reactiveAccumulators().rippleDiamonds), 33);
    b.tick(); // 44: b acts after one tick of its own
    QCOMPARE(int(b.s->ring[19].radius), 10);
    QCOMPARE(int(reactiveAccumulators().rippleDiamonds), 0);

    // Aurora, Auto Ripple and the column bars have accumulators of their own.
    Effect aurora(7, false, 0);
    Effect bars(8, false, 0);
    Effect autoRipple(14, false, 0);
    aurora.tick();
    bars.tick();
    autoRipple.tick();
    autoRipple.tick();
    const ReactiveAccumulators acc = reactiveAccumulators();
    QCOMPARE(int(acc.aurora), 6);
    QCOMPARE(int(acc.rippleBars), 11);
    QCOMPARE(int(acc.autoRipple), 22);
    QCOMPARE(int(acc.rippleDiamonds), 0);

    // After a reset a fresh engine needs its full four ticks.
    resetReactiveAccumulators();
    QCOMPARE(int(reactiveAccumulators().aurora), 0);
    QCOMPARE(int(reactiveAccumulators().autoRipple), 0);
    a.ticks(2);
    resetReactiveAccumulators();
    b.ticks(3);
    QCOMPARE(int(b.s->ring[19].radius), 10);
    b.tick();
    QCOMPARE(int(b.s->ring[19].radius), 9);
}

void TestEffectsReactive::offGridPressesRefused_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("speed respond, row 6") << 12 << 6 << 0;
    QTest::newRow("fireworks, column 22") << 16 << 0 << 22;
    QTest::newRow("fireworks, row -1") << 16 << -1 << 3;
    QTest::newRow("auto ripple, column -5") << 14 << 1 << -5;
    QTest::newRow("striation, row 255") << 15 << 255 << 255;
    QTest::newRow("aurora, column 300") << 7 << 2 << 300;
}

void TestEffectsReactive::offGridPressesRefused()
{
    QFETCH(int, id);
    QFETCH(int, row);
    QFETCH(int, column);

    Effect e(id, true, 1);
    e.ticks(3);
    const auto before = std::make_unique<LightEngineState>(*e.s);
    QVERIFY(!e.press(row, column));
    QCOMPARE(e.s->lastPressedRow, -10);
    QCOMPARE(e.s->speedRespondRows, before->speedRespondRows);
    QCOMPARE(e.s->nextRingSlot, before->nextRingSlot);
    QCOMPARE(e.liveSlots(), 0);
    QVERIFY(memcmp(e.s->keyStates, before->keyStates, sizeof e.s->keyStates) == 0);
}

void TestEffectsReactive::indexesStayInTheirTables()
{
    // Values no effect writes itself (a state handed over from elsewhere):
    // every read stays inside its table.

    // Palette index from aux: past the 10 colours the last one is used.
    Effect bars(8, true, 0);
    bars.key(0, 0).aux = 40;
    bars.key(0, 0).phase = 1;
    bars.key(0, 1).aux = -3;
    bars.key(0, 1).phase = 1;
    bars.tick();
    QCOMPARE(QColor(bars.key(0, 0).red, bars.key(0, 0).green, bars.key(0, 0).blue), palette(fullColorPalette, 9));
    QCOMPARE(QColor(bars.key(0, 1).red, bars.key(0, 1).green, bars.key(0, 1).blue), palette(fullColorPalette, 0));

    // A ring colour index past the palette takes entry 6.
    Effect diamonds(8, true, 1);
    diamonds.s->nonNucMcu = true;
    QVERIFY(diamonds.press(2, 10));
    diamonds.s->ring[19].colorIndex = 200;
    diamonds.ticks(4);
    QCOMPARE(QColor(diamonds.key(2, 21).red, diamonds.key(2, 21).green, diamonds.key(2, 21).blue),
             palette(twinklePalette, 6));

    // A slot whose key lies off the grid paints nothing and is freed.
    for (int id : {7, 8, 16}) {
        Effect e(id, false, 0);
        e.s->nonNucMcu = id == 8;
        e.s->ring[19].row = 9;
        e.s->ring[19].column = 40;
        e.s->nextRingSlot = 18;
        e.ticks(40);
        QVERIFY2(!e.s->ring[19].inUse(), qPrintable(QString::number(id)));
        QCOMPARE(e.s->nextRingSlot, 19);
    }

    // Speed Respond rows beyond six count as six.
    Effect speed(12, false, 0);
    speed.s->speedRespondRows = 9;
    QVERIFY(speed.press(0, 0));
    QCOMPARE(speed.s->speedRespondRows, 6);
    QCOMPARE(speed.key(0, 0).level, 155);
    speed.s->speedRespondRows = -4;
    speed.tick();
    QVERIFY(speed.press(0, 0));
    QCOMPARE(speed.s->speedRespondRows, 1);

    // Auto Ripple cursors past 99 wrap to the start.
    Effect autoRipple(14, false, 0);
    autoRipple.s->autoRippleColorCursor = 180;
    autoRipple.s->autoRippleCentreCursor = 99;
    autoRipple.s->autoRippleCentres[0] = 2;
    autoRipple.ticks(4);
    QCOMPARE(int(autoRipple.s->autoRippleColorCursor), 0);
    QCOMPARE(int(autoRipple.s->autoRippleCentreCursor), 0);
    QCOMPARE(int(autoRipple.s->ring[19].row), 100 / 32);
    QCOMPARE(int(autoRipple.s->ring[19].column), 100 % 32);

    // Striation cursors at 0 (no start value) wrap below 0 and stay off the
    // grid until they count down into it.
    Effect streak(15, false, 0);
    std::fill(std::begin(streak.s->striation), std::end(streak.s->striation), quint8(0));
    streak.ticks(6);
    QCOMPARE(int(streak.s->striation[0]), 255);
    for (auto &row : streak.s->keyStates)
        for (const ledStateData &k : row)
            QCOMPARE(k.level, 0);
}

QTEST_GUILESS_MAIN(TestEffectsReactive)
#include "test_effects_reactive.moc"
