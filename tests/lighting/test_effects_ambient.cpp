// The ambient keyboard effects tick by tick on the plain engine state:
// Breath, Wave, Neon, Radar, Snack, Twinkle and Musical Rhythm, their level
// tables and key paths, the shared level and hue steps, and bad values.

#include "effectrecord.h"
#include "lighteffecttables.h"
#include "lightenginecore.h"
#include "lightmodes.h"

#include "colorcheck.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// Inputs of one test run. A test fills in a Setup, start turns it into an engine state whose mode
// has been initialised, tick steps that state, and the checks then read keyStates (level, phase,
// aux, colour) or keyFrame, the colours shown. Changing a Setup later has no effect on a state
// already built, so tests call start again after changing it.
struct Setup
{
    int id = 0;
    QColor fg = QColor(200, 100, 50);
    // Black is a special case for the expected values: plain Wave, for example, lets the frame's
    // alpha follow the level up to 200 on black, but uses a fixed 180 on any coloured background
    // tested here.
    QColor bg = QColor(0, 0, 0);
    int direction = 0;
    bool colourful = false;
    int layout = 104;
    QString model;
};

colorInfoData recordOf(const Setup &s)
{
    // Brightness 4, the maximum: no darkening.
    return lightrig::effectRecord(s.id, s.fg, s.bg, 4, 2, s.direction, s.colourful ? 1 : 0);
}

// A state set up and initialised as the engine's apply and initEffect do.
std::unique_ptr<LightEngineState> start(const Setup &setup)
{
    // Ranges, record, layout, path end and model must all be in place before init runs, because
    // init derives the first key states from them. A backward Snack, for instance, starts at the
    // path's last entry, which is 74 on layout 61.
    auto s = std::make_unique<LightEngineState>();
    setZoneRanges(s->keyboard, 4, 4);
    takeZoneRecord(s->keyboard, recordOf(setup));
    s->layoutId = setup.layout;
    s->keyPathLast = keyPathLastIndex(setup.layout, s->keyPathLast);
    setEngineModel(*s, setup.model);
    s->keyMode = setup.id;
    const KeyLightMode *mode = findKeyLightMode(setup.id);
    // Custom has a step but no init, so it keeps the keyMode set above. For the other modes init
    // returns the frame mode that setKeyFrameMode stores.
    if (mode && mode->init)
        setKeyFrameMode(*s, mode->init(*s));
    return s;
}

void tick(LightEngineState &s, int n = 1)
{
    // The mode is looked up by the state's own keyMode, which setKeyFrameMode may have set, and is
    // used without a null check. Call this only for a state whose keyMode is registered.
    const KeyLightMode *mode = findKeyLightMode(s.keyMode);
    for (int i = 0; i < n; ++i)
        mode->step(s);
}

QColor frameAt(const LightEngineState &s, int r, int c)
{
    // The frame is one flat array, row after row, while keyStates is indexed by row and column.
    // With 22 columns, key (1,18) is entry 1 * 22 + 18 = 40.
    return s.keyFrame[r * LightColumns + c];
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Level, phase and aux of a key, for compact comparisons.
QString lpa(const ledStateData &s)
{
    // Phase 1 is rising, 2 falling and 0 idle, so "255/2/0" reads as full level, falling, aux 0.
    return QStringLiteral("%1/%2/%3").arg(s.level).arg(s.phase).arg(s.aux);
}

int gridIndex(int key)
{
    // A key code keeps the column in its low five bits and the row above them. Code 181 is row 5,
    // column 21, and gives grid index 5 * 22 + 21 = 131, the last key.
    return (key >> 5) * LightColumns + (key & 31);
}

// The key (row * 32 + column) that holds the Snack head (aux 1), or -1.
int snackHead(const LightEngineState &s)
{
    // This suits the plain Snack only. The colourful one counts aux down from 9 and passes through
    // 1, so a key that is merely fading would be taken for the head.
    for (int r = 0; r < LightRows; ++r)
        for (int c = 0; c < LightColumns; ++c)
            if (s.keyStates[r][c].aux == 1)
                return r * 32 + c;
    return -1;
}

} // namespace

// Qt Test runs the private slots in order. A slot ending in _data fills a table, and the slot with
// the same name then runs once per row. The class has no fields, so no test depends on what
// another left behind.
class TestEffectsAmbient : public QObject
{
    Q_OBJECT

private slots:
    void registry();
    void stepLevelEdges_data();
    void stepLevelEdges();
    void hueStepEdges_data();
    void hueStepEdges();

    void levelTables();
    void twinkleTables();
    void snackPaths_data();
    void snackPaths();

    void waveInit_data();
    void waveInit();
    void waveColourfulInit();
    void wavePlainStep();
    void waveColourfulStep_data();
    void waveColourfulStep();
    void radarInit_data();
    void radarInit();
    void radarColourfulStep_data();
    void radarColourfulStep();

    void breathCycle_data();
    void breathCycle();
    void breathColourfulList();
    void neonPauseSkipsSixKeys();
    void neonPauseCarriesOver();
    void neonColourful();

    void snackStartKey_data();
    void snackStartKey();
    void snackHandOver_data();
    void snackHandOver();
    void snackWrapsOnLayout61();
    void snackColourfulPulse();

    void twinkleOrderOfStarts();
    void twinkleKeyAndColours();
    void musicDrain();
    void musicColourfulInit();

    void badValuesStayInBounds_data();
    void badValuesStayInBounds();
};

void TestEffectsAmbient::registry()
{
    for (int id : {0, 1, 2, 3, 4, 5, 9, 100}) {
        const KeyLightMode *m = findKeyLightMode(id);
        // None of these modes has a press handler, so key presses do not reach them; init and step
        // must both be there, since start and tick rely on them.
        QVERIFY2(m && m->init && m->step && !m->press, qPrintable(QString::number(id)));
        Setup setup;
        setup.id = id;
        auto s = start(setup);
        QCOMPARE(s->keyMode, id); // each init names its own frame mode
    }
    // Custom's init is the engine's (the key buttons), its step is here.
    const KeyLightMode *custom = findKeyLightMode(10);
    QVERIFY(custom && !custom->init && custom->step);
    QVERIFY(!findKeyLightMode(13));
}

// The table fixes the contract of stepLevel: result 0 means the level moved or stayed within its
// range, 1 that a rise would have gone past 255, and 2 that a fall would have gone below 0. In the
// last two cases the level is clamped to the bound.
void TestEffectsAmbient::stepLevelEdges_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("result");

    QTest::newRow("rise") << 100 << 5 << 1 << 105 << 0;
    // Landing exactly on a bound is not reported. 250 + 5 is 255 with result 0, and only the next
    // step, which would pass 255, returns 1. The effects therefore turn one tick later when they
    // hit a bound exactly.
    QTest::newRow("rise to 255 exactly") << 250 << 5 << 1 << 255 << 0;
    QTest::newRow("rise from 255") << 255 << 5 << 1 << 255 << 1;
    // 253 + 4 would be 257, so the level is clamped to 255 and the bound is reported in the same
    // step.
    QTest::newRow("rise past 255") << 253 << 4 << 1 << 255 << 1;
    QTest::newRow("fall") << 100 << 5 << 2 << 95 << 0;
    QTest::newRow("fall to 0 exactly") << 5 << 5 << 2 << 0 << 0;
    QTest::newRow("fall from 0") << 0 << 5 << 2 << 0 << 2;
    QTest::newRow("fall below 0") << 3 << 5 << 2 << 0 << 2;
    QTest::newRow("idle") << 77 << 5 << 0 << 77 << 0;
    // A phase other than 1 or 2 leaves the level alone, which is what holds idle keys still.
    QTest::newRow("unknown phase") << 77 << 5 << 3 << 77 << 0;
}

void TestEffectsAmbient::stepLevelEdges()
{
    QFETCH(int, level);
    QFETCH(int, step);
    QFETCH(int, phase);
    QFETCH(int, after);
    QFETCH(int, result);
    // stepLevel takes the level by reference, so this check makes the call and the next one reads
    // the changed level. The two cannot be swapped.
    QCOMPARE(int(stepLevel(level, quint8(step), quint8(phase))), result);
    QCOMPARE(level, after);
}

// One hue step moves a single channel along an edge of the colour wheel. Going forward from red,
// blue rises until it is full, and then red falls. Going backward, green rises first.
void TestEffectsAmbient::hueStepEdges_data()
{
    QTest::addColumn<QColor>("from");
    QTest::addColumn<int>("direction"); // 0 forward, 1 backward, other: by direction only
    QTest::addColumn<int>("step");
    QTest::addColumn<QColor>("to");

    QTest::newRow("red forward") << QColor(255, 0, 0) << 0 << 9 << QColor(255, 0, 9);
    QTest::newRow("red backward") << QColor(255, 0, 0) << 1 << 9 << QColor(255, 9, 0);
    QTest::newRow("magenta forward, red falls") << QColor(255, 0, 255) << 0 << 9 << QColor(246, 0, 255);
    // 250 + 9 would be 259. The channel stops at 255 and the rest of the step is dropped, not
    // carried over to the red channel.
    QTest::newRow("blue saturates at 255") << QColor(255, 0, 250) << 0 << 9 << QColor(255, 0, 255);
    QTest::newRow("red channel saturates at 0") << QColor(4, 0, 255) << 0 << 9 << QColor(0, 0, 255);
    QTest::newRow("yellow backward, red falls") << QColor(255, 255, 0) << 1 << 12 << QColor(243, 255, 0);
    QTest::newRow("cyan forward, blue falls") << QColor(0, 255, 255) << 0 << 6 << QColor(0, 255, 249);
    // Grey, white and black have three equal channels and so no place on the wheel; they must come
    // back unchanged in either direction.
    QTest::newRow("grey unchanged") << QColor(128, 128, 128) << 0 << 9 << QColor(128, 128, 128);
    QTest::newRow("white unchanged") << QColor(255, 255, 255) << 1 << 9 << QColor(255, 255, 255);
    QTest::newRow("black unchanged") << QColor(0, 0, 0) << 0 << 9 << QColor(0, 0, 0);
    // Only directions 0 and 1 move the hue. Radar depends on this to keep its colours still for
    // other directions.
    QTest::newRow("direction 2 unchanged") << QColor(255, 0, 0) << 2 << 12 << QColor(255, 0, 0);
    QTest::newRow("direction -1 unchanged") << QColor(255, 0, 0) << -1 << 12 << QColor(255, 0, 0);
}

void TestEffectsAmbient::hueStepEdges()
{
    QFETCH(QColor, from);
    QFETCH(int, direction);
    QFETCH(int, step);
    QFETCH(QColor, to);
    VERIFY_NEAR(hueStepByDirection(from, direction, step), to);
    // hueStep takes a bool for backward, so only directions 0 and 1 can be put to it. Any other
    // value would turn into forward and move the colour.
    if (direction == 0 || direction == 1)
        VERIFY_NEAR(hueStep(from, direction == 1, step), to);
}

void TestEffectsAmbient::levelTables()
{
    const QVector<int> waveRow0 = {36, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51,
                                   92, 133, 174, 240, 208, 166, 124, 84, 40, 25, 10};
    // One mask per column, with bit r standing for row r. 63 has all six rows rising, 33 only rows
    // 0 and 5, and 59 all but row 2, which is why key (2,3) falls in the Wave test further down.
    const QVector<int> waveMask = {63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 0};
    const QVector<int> radarRow0 = {154, 156, 160, 164, 168, 174, 186, 196, 214, 238, 254,
                                    214, 192, 178, 168, 154, 148, 144, 140, 136, 130, 106};
    const QVector<int> radarRow5 = {112, 98, 94, 92, 88, 86, 84, 64, 44, 24, 2,
                                    22, 44, 54, 74, 76, 78, 82, 84, 86, 88, 92};
    for (int c = 0; c < LightColumns; ++c) {
        QCOMPARE(int(waveCornerLevelMaps[KeyMapDefault][0][c]), waveRow0[c]);
        QCOMPARE(int(waveCornerMasks[KeyMapDefault][c]), waveMask[c]);
        QCOMPARE(int(radarLevelMaps[KeyMapDefault][0][c]), radarRow0[c]);
        QCOMPARE(int(radarLevelMaps[KeyMapDefault][5][c]), radarRow5[c]);
        // For Radar a set bit means falling. Columns 0 to 9 fall in every row, column 10 has 56,
        // which is rows 3 to 5, and the columns to the right rise.
        QCOMPARE(int(radarMasks[KeyMapDefault][c]), c < 10 ? 63 : c == 10 ? 56 : 0);
    }

    // The made-up rows agree with the masks: in every row of the default
    // Wave map a rising key's level is below its right neighbour's on the
    // left half (the peak lies to its right) and a falling key there is at
    // or past the peak.
    for (int r = 0; r < LightRows; ++r) {
        // The loop stops at column 9 because each key is compared with its right neighbour, and
        // column 10 is the dip between the two halves of row 0. Beyond it the slope runs the other
        // way.
        for (int c = 0; c < 10; ++c) {
            const bool rising = waveCornerMasks[KeyMapDefault][c] >> r & 1;
            const int here = waveCornerLevelMaps[KeyMapDefault][r][c];
            const int next = waveCornerLevelMaps[KeyMapDefault][r][c + 1];
            QVERIFY2(rising == (next > here), qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        }
    }

    // Layout groups read their own slot; a layout-21 model without maps and
    // positions off the grid read 0.
    const ModelTraits &plain = modelTraits(QStringLiteral("BavrinRGB"));
    QCOMPARE(waveCornerLevel(104, plain, 2, 3), int(waveCornerLevelMaps[KeyMapDefault][2][3]));
    // Compact layouts read the default map through an offset: key (0,0) takes column 3 on layout
    // 61, while layout 34 starts at column 7 and layout 83 at column 2 in row 1.
    QCOMPARE(waveCornerLevel(61, plain, 0, 0), int(waveCornerLevelMaps[KeyMapDefault][0][3]));
    QCOMPARE(waveCornerLevel(83, plain, 1, 0), int(waveCornerLevelMaps[KeyMapDefault][1][2]));
    QCOMPARE(waveCornerLevel(34, plain, 0, 0), int(waveCornerLevelMaps[KeyMapDefault][0][7]));
    QCOMPARE(radarLevel(63, plain, 0, 0), int(radarLevelMaps[KeyMapDefault][0][3]));
    // On layout 63 row 3 reads map row 2, though row 0 still reads row 0, so the row offset starts
    // somewhere below the top row.
    QCOMPARE(radarLevel(63, plain, 3, 0), int(radarLevelMaps[KeyMapDefault][2][3]));
    QCOMPARE(radarMaskBit(61, plain, 3, 7), false); // bit 3 of 56 moved a row down
    QCOMPARE(radarMaskBit(61, plain, 4, 7), true);
    // On layout 21 the model decides which map is read. The dark point with level 2 is at column
    // 20 for one model and at column 2 for another, while the default map has it at column 10.
    QCOMPARE(radarLevel(21, modelTraits(QStringLiteral("BulpinRGB")), 5, 20), 2);
    QCOMPARE(radarLevel(21, modelTraits(QStringLiteral("DambryBTRGB")), 5, 2), 2);
    QCOMPARE(radarMaskBit(21, modelTraits(QStringLiteral("DambryBTRGB")), 5, 2), true);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            QCOMPARE(waveCornerLevel(21, plain, r, c), 0);
            QCOMPARE(waveCornerMaskBit(21, plain, r, c), false);
            QCOMPARE(radarLevel(21, plain, r, c), 0);
        }
    }
    // Row 6, column 22 and row -1 each lie one step outside the grid of 6 rows and 22 columns, so
    // these calls test the bounds checks themselves.
    QCOMPARE(waveCornerLevel(104, plain, 6, 0), 0);
    QCOMPARE(radarLevel(104, plain, 0, 22), 0);
    QCOMPARE(radarMaskBit(104, plain, -1, 0), false);
}

void TestEffectsAmbient::twinkleTables()
{
    const QVector<int> orderStart = {42, 109, 17, 125, 114, 72};
    const QVector<int> paletteStart = {3, 1, 4, 5, 5, 2};
    // The set drops duplicates. If it ends up with as many entries as there are keys, and each one
    // is below that number, every key occurs exactly once in the start order.
    std::set<int> seen;
    for (int k = 0; k < LightTwinkleKeys; ++k) {
        seen.insert(twinkleOrder[k]);
        QVERIFY(twinkleOrder[k] < LightTwinkleKeys);
        // The start palette numbers run from 0 to 7, the same range in which the colourful Twinkle
        // counts down before going from 0 back to 7.
        QVERIFY(twinkleStartPalette[k] <= 7);
    }
    QCOMPARE(int(seen.size()), LightTwinkleKeys); // a permutation
    for (int i = 0; i < orderStart.size(); ++i) {
        QCOMPARE(int(twinkleOrder[i]), orderStart[i]);
        QCOMPARE(int(twinkleStartPalette[i]), paletteStart[i]);
    }
}

// The length is the number of columns times the number of rows used. Layout 98 has 19 * 6 = 114
// entries; layout 62 leaves out row 0 and has 15 * 5 = 75.
void TestEffectsAmbient::snackPaths_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("columns");

    QTest::newRow("104") << 104 << 132 << 0 << 22;
    QTest::newRow("108") << 108 << 132 << 0 << 22;
    QTest::newRow("21 as default") << 21 << 132 << 0 << 22;
    QTest::newRow("34 as default") << 34 << 132 << 0 << 22;
    QTest::newRow("98") << 98 << 114 << 0 << 19;
    QTest::newRow("87") << 87 << 108 << 0 << 18;
    QTest::newRow("84") << 84 << 96 << 0 << 16;
    QTest::newRow("62") << 62 << 75 << 1 << 15;
    QTest::newRow("65") << 65 << 75 << 1 << 15;
    QTest::newRow("69") << 69 << 80 << 1 << 16;
}

void TestEffectsAmbient::snackPaths()
{
    QFETCH(int, layout);
    QFETCH(int, length);
    QFETCH(int, firstRow);
    QFETCH(int, columns);

    QCOMPARE(snackPathLength(layout), length);
    // The path end that the layout id sets is the path's last entry.
    QCOMPARE(keyPathLastIndex(layout, length - 1), length - 1);
    std::set<int> keys;
    for (int i = 0; i < length; ++i) {
        const int key = snackPathKey(layout, i);
        const int row = key >> 5;
        const int column = key & 31;
        keys.insert(key);
        // Dividing by the column count gives the band, and the first row is added to it. On layout
        // 62 entry 15 is in band 1, so it lies in row 2, and as that band runs right to left its
        // column is 14.
        QCOMPARE(row, firstRow + i / columns);
        // Snake: even bands left to right, odd bands right to left; each
        // step moves to a neighbouring key.
        QCOMPARE(column, (i / columns) % 2 == 0 ? i % columns : columns - 1 - i % columns);
        if (i > 0) {
            const int prev = snackPathKey(layout, i - 1);
            // The row and column distances must add up to 1, which rules out diagonal moves as
            // well as jumps at the end of a band.
            QCOMPARE(qAbs((prev >> 5) - row) + qAbs((prev & 31) - column), 1);
        }
    }
    // Having as many different keys as entries shows that the path never visits a key twice.
    QCOMPARE(int(keys.size()), length);
    // Out of the path: its ends.
    QCOMPARE(snackPathKey(layout, length + 40), snackPathKey(layout, length - 1));
    QCOMPARE(snackPathKey(layout, -3), snackPathKey(layout, 0));
}

void TestEffectsAmbient::waveInit_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVector<int>>("keys");   // row, column pairs
    QTest::addColumn<QVector<int>>("levels"); // one per key
    QTest::addColumn<QVector<int>>("phases"); // one per key

    // Row and column pairs for column 5 in each of the six rows, enough to read off a pattern that
    // changes only by row.
    const QVector<int> rows = {0, 5, 1, 5, 2, 5, 3, 5, 4, 5, 5, 5};
    QTest::newRow("default, direction 2: a level per row")
        << 104 << "" << 2 << rows << QVector<int>{10, 48, 96, 144, 192, 240} << QVector<int>(6, 1);
    QTest::newRow("L81, direction 2") << 81 << "" << 2 << rows << QVector<int>{10, 68, 126, 184, 242, 212}
                                      << QVector<int>(6, 1);
    // Direction 3 is the inverse of direction 2. With the numbers of the row above, 255 - 10 =
    // 245, 255 - 68 = 187 and 255 - 212 = 43. Layouts 61 and 81 share this ramp.
    QTest::newRow("L61, direction 3") << 61 << "" << 3 << rows
                                      << QVector<int>{245, 187, 129, 71, 13, 43} << QVector<int>(6, 1);
    QTest::newRow("direction 0: ramp by column, falling left of column 10")
        << 104 << "" << 0 << QVector<int>{3, 0, 3, 9, 3, 10, 3, 21} << QVector<int>{10, 216, 240, 10}
        << QVector<int>{2, 2, 1, 1};
    // Direction 1 is direction 0 inverted: 255 - 10 = 245 in column 0, 255 - 216 = 39 in column 9
    // and 255 - 240 = 15 in column 10. The phases are not inverted with the levels.
    QTest::newRow("direction 7 taken as 1") << 97 << "" << 7 << QVector<int>{0, 0, 0, 9, 0, 10}
                                            << QVector<int>{245, 39, 15} << QVector<int>{2, 2, 1};
    QTest::newRow("direction 0 on ramp B") << 83 << "" << 0 << QVector<int>{0, 8, 0, 18, 2, 21}
                                           << QVector<int>{242, 0, 0} << QVector<int>{2, 1, 1};
    QTest::newRow("direction 4: corner map, rising where the mask has the row")
        << 104 << "" << 4 << QVector<int>{0, 0, 0, 5, 0, 15, 2, 3, 3, 3, 0, 21}
        << QVector<int>{36, 240, 208, 240, 208, 10} << QVector<int>{1, 2, 1, 2, 1, 2};
    // Only the levels are inverted, 255 - 36 = 219 and 255 - 240 = 15. The phases still come
    // straight from the mask.
    QTest::newRow("direction 5: inverted corner map") << 104 << "" << 5 << QVector<int>{0, 0, 0, 5}
                                                      << QVector<int>{219, 15} << QVector<int>{1, 2};
    QTest::newRow("direction 4, layout 21 BulpinRGB keypad")
        << 21 << "BulpinRGB" << 4 << QVector<int>{0, 18, 0, 21, 0, 4} << QVector<int>{133, 92, 208}
        << QVector<int>{2, 2, 1};
    QTest::newRow("direction 4, layout 21 other model: dark and falling")
        << 21 << "BavrinRGB" << 4 << QVector<int>{0, 0, 3, 10, 5, 21} << QVector<int>{0, 0, 0}
        << QVector<int>{2, 2, 2};
    QTest::newRow("direction 8: dark and rising") << 104 << "" << 8 << QVector<int>{0, 0, 5, 21}
                                                  << QVector<int>{0, 0} << QVector<int>{1, 1};
}

void TestEffectsAmbient::waveInit()
{
    QFETCH(int, layout);
    QFETCH(QString, model);
    QFETCH(int, direction);
    QFETCH(QVector<int>, keys);
    QFETCH(QVector<int>, levels);
    QFETCH(QVector<int>, phases);

    Setup setup;
    setup.id = 2;
    // With a coloured background a blend toward the wrong colour shows up: a key at level 10 must
    // be nearly this blue, not nearly black.
    setup.bg = QColor(0, 40, 80);
    setup.layout = layout;
    setup.model = model;
    setup.direction = direction;
    auto s = start(setup);
    for (int i = 0; i < levels.size(); ++i) {
        // keys is a flat list of pairs, so key i takes entries 2 * i and 2 * i + 1. The number of
        // levels sets how many keys are checked.
        const int r = keys[2 * i];
        const int c = keys[2 * i + 1];
        const ledStateData &k = s->keyStates[r][c];
        const QString where = QStringLiteral("key (%1,%2)").arg(r).arg(c);
        QVERIFY2(k.level == levels[i], qPrintable(where + QStringLiteral(" level %1").arg(k.level)));
        QVERIFY2(k.phase == phases[i], qPrintable(where + QStringLiteral(" phase %1").arg(k.phase)));
        QCOMPARE(k.aux, 0);
        VERIFY_NEAR(stateColor(k), blendColor(setup.fg, levels[i], setup.bg));
        // The new states are shown at once, opaque.
        VERIFY_NEAR(frameAt(*s, r, c), withAlpha(stateColor(k), 255));
    }
}

void TestEffectsAmbient::waveColourfulInit()
{
    Setup setup;
    setup.id = 2;
    setup.colourful = true;
    for (int direction : {0, 1, 2, 3, 4, 5}) {
        setup.direction = direction;
        for (int layout : {104, 61, 21}) {
            setup.layout = layout;
            // The same model goes into the setup and into the expected start colour, since on
            // layout 21 the map used can depend on it.
            setup.model = QStringLiteral("DambryBTRGB");
            auto s = start(setup);
            for (int r = 0; r < LightRows; ++r) {
                for (int c = 0; c < LightColumns; ++c) {
                    const ledStateData &k = s->keyStates[r][c];
                    QCOMPARE(stateColor(k), QColor::fromRgb(waveStartColor(layout, setup.model, direction, r, c)));
                    // Colourful keys start at full level and idle, because this variant moves the
                    // hue and leaves level and phase alone.
                    QCOMPARE(lpa(k), QStringLiteral("255/0/0"));
                }
            }
        }
    }
    // Directions 2 and 3: one colour per row.
    setup.direction = 3;
    // The loops above left layout 21 behind, so the layout is set back before the check by rows.
    setup.layout = 104;
    auto s = start(setup);
    for (int r = 0; r < LightRows; ++r)
        for (int c = 1; c < LightColumns; ++c)
            QCOMPARE(stateColor(s->keyStates[r][c]), stateColor(s->keyStates[r][0]));
    // Other directions: black.
    setup.direction = 9;
    s = start(setup);
    QCOMPARE(stateColor(s->keyStates[2][2]), QColor(0, 0, 0));
    // A direction without a start map gives black as the colour, but the level is still full, as
    // for any other colourful key.
    QCOMPARE(s->keyStates[2][2].level, 255);
}

void TestEffectsAmbient::wavePlainStep()
{
    Setup setup;
    setup.id = 2;
    setup.fg = QColor(250, 250, 0);
    auto s = start(setup);
    // Per key: level, phase before, then (level, phase) after each of two ticks.
    struct Case
    {
        int level, phase;
        int level1, phase1;
        int level2, phase2;
    };
    // The level moves by 4 per tick. A falling key turns when it is below 10 before the step, so 9
    // becomes 13 at once, while 10 first falls to 6. At the top the turn needs a step past 255:
    // 253 turns straight away, 251 reaches 255 first and turns a tick later.
    const Case cases[] = {
        {9, 2, 13, 1, 17, 1},     // below 10 and falling: rises at once
        {3, 2, 7, 1, 11, 1},
        {12, 2, 8, 2, 12, 1},     // falls to 8, then turns
        {10, 2, 6, 2, 10, 1},
        {253, 1, 255, 2, 251, 2}, // passes 255: turns in the same tick
        {251, 1, 255, 1, 255, 2}, // reaches 255 exactly: turns a tick later
        {100, 1, 104, 1, 108, 1},
        {0, 0, 0, 0, 0, 0},       // idle stays
    };
    const int n = int(sizeof cases / sizeof cases[0]);
    for (int i = 0; i < n; ++i) {
        // All cases sit side by side in row 1 and are stepped together, which works because a
        // plain Wave key depends only on its own level and phase.
        s->keyStates[1][i].level = cases[i].level;
        s->keyStates[1][i].phase = cases[i].phase;
    }
    for (int t = 1; t <= 2; ++t) {
        tick(*s);
        for (int i = 0; i < n; ++i) {
            const ledStateData &k = s->keyStates[1][i];
            const int level = t == 1 ? cases[i].level1 : cases[i].level2;
            const int phase = t == 1 ? cases[i].phase1 : cases[i].phase2;
            QVERIFY2(k.level == level && k.phase == phase,
                     qPrintable(QStringLiteral("case %1 tick %2: %3/%4").arg(i).arg(t).arg(k.level).arg(k.phase)));
            // The frame blends fg and bg by the level (the state colour is
            // not used); on black the alpha follows the level.
            VERIFY_NEAR(frameAt(*s, 1, i), withAlpha(blendColor(setup.fg, level, QColor(0, 0, 0)), qMin(level, 200)));
        }
    }
    // On a coloured background the alpha is 180.
    setup.bg = QColor(0, 0, 90);
    // The background reaches the state through the zone record, so a new state is needed after
    // changing it. Key (0,0) then goes from 40 to 44 and shows alpha 180 instead of 44.
    s = start(setup);
    s->keyStates[0][0].level = 40;
    s->keyStates[0][0].phase = 1;
    tick(*s);
    VERIFY_NEAR(frameAt(*s, 0, 0), withAlpha(blendColor(setup.fg, 44, setup.bg), 180));
}

// In the directions tested, even ones run forward round the colour wheel and odd ones backward.
void TestEffectsAmbient::waveColourfulStep_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("reverse");
    QTest::newRow("direction 0 forward") << 0 << false;
    QTest::newRow("direction 3 backward") << 3 << true;
    QTest::newRow("direction 4 forward") << 4 << false;
    QTest::newRow("direction 5 backward") << 5 << true;
}

void TestEffectsAmbient::waveColourfulStep()
{
    QFETCH(int, direction);
    QFETCH(bool, reverse);
    Setup setup;
    setup.id = 2;
    setup.colourful = true;
    setup.direction = direction;
    auto s = start(setup);
    // Thirty ticks of 9 make 270, more than the 255 of one edge of the wheel, so colours on the
    // wheel also pass a corner where the moving channel changes.
    for (int t = 0; t < 30; ++t) {
        // The step overwrites the state colours in place, so they are copied first. Each expected
        // colour is one hue step from the copy.
        QColor before[LightRows][LightColumns];
        for (int r = 0; r < LightRows; ++r)
            for (int c = 0; c < LightColumns; ++c)
                before[r][c] = stateColor(s->keyStates[r][c]);
        tick(*s);
        for (int r = 0; r < LightRows; ++r) {
            for (int c = 0; c < LightColumns; ++c) {
                const QColor expected = hueStep(before[r][c], reverse, 9);
                QCOMPARE(stateColor(s->keyStates[r][c]), expected);
                VERIFY_NEAR(frameAt(*s, r, c), withAlpha(expected, 180));
            }
        }
    }
    // Red moves one way or the other.
    s->keyStates[0][0].red = 255;
    s->keyStates[0][0].green = 0;
    s->keyStates[0][0].blue = 0;
    tick(*s);
    QCOMPARE(stateColor(s->keyStates[0][0]), reverse ? QColor(255, 9, 0) : QColor(255, 0, 9));
}

void TestEffectsAmbient::radarInit_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVector<int>>("keys");
    QTest::addColumn<QVector<int>>("levels");
    QTest::addColumn<QVector<int>>("phases");

    // Falling where the mask has the row.
    QTest::newRow("direction 0") << 104 << 0 << QVector<int>{0, 0, 0, 10, 5, 10, 3, 10, 0, 21, 5, 11}
                                 << QVector<int>{154, 254, 2, 103, 106, 22} << QVector<int>{2, 1, 2, 2, 1, 1};
    // The inverse of direction 0: 255 - 154 = 101 and 255 - 2 = 253. Both keys still fall, because
    // the mask is not inverted.
    QTest::newRow("direction 1") << 104 << 1 << QVector<int>{0, 0, 5, 10} << QVector<int>{101, 253}
                                 << QVector<int>{2, 2};
    QTest::newRow("direction 6 taken as 0, layout 88") << 88 << 6 << QVector<int>{0, 8, 0, 20}
                                                      << QVector<int>{254, 0} << QVector<int>{1, 1};
    QTest::newRow("direction 2: dark, rising") << 104 << 2 << QVector<int>{0, 0, 4, 9} << QVector<int>{0, 0}
                                               << QVector<int>{1, 1};
}

void TestEffectsAmbient::radarInit()
{
    QFETCH(int, layout);
    QFETCH(int, direction);
    QFETCH(QVector<int>, keys);
    QFETCH(QVector<int>, levels);
    QFETCH(QVector<int>, phases);

    Setup setup;
    setup.id = 4;
    setup.layout = layout;
    setup.direction = direction;
    auto s = start(setup);
    for (int i = 0; i < levels.size(); ++i) {
        const ledStateData &k = s->keyStates[keys[2 * i]][keys[2 * i + 1]];
        QCOMPARE(k.level, levels[i]);
        QCOMPARE(k.phase, phases[i]);
        if (direction == 0 || direction == 1 || direction == 6)
            VERIFY_NEAR(stateColor(k), blendColor(setup.fg, levels[i], setup.bg));
    }

    // Colourful: the start map whatever the direction.
    setup.colourful = true;
    // A second state is built from the same setup with only the colour switch changed, so every
    // direction in the table also checks that the colourful start ignores it.
    s = start(setup);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            QCOMPARE(stateColor(s->keyStates[r][c]), QColor::fromRgb(radarStartColor(layout, QString(), r, c)));
            QCOMPARE(lpa(s->keyStates[r][c]), QStringLiteral("255/0/0"));
        }
    }
}

// Radar turns the hue by 12 per tick, and only for directions 0 and 1. Colourful Wave differs
// here, since it also moves for directions 3, 4 and 5.
void TestEffectsAmbient::radarColourfulStep_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QColor>("after"); // of red after one tick
    QTest::newRow("direction 0") << 0 << QColor(255, 0, 12);
    QTest::newRow("direction 1") << 1 << QColor(255, 12, 0);
    QTest::newRow("direction 2 keeps the colours") << 2 << QColor(255, 0, 0);
    QTest::newRow("direction 5 keeps the colours") << 5 << QColor(255, 0, 0);
}

void TestEffectsAmbient::radarColourfulStep()
{
    QFETCH(int, direction);
    QFETCH(QColor, after);
    Setup setup;
    setup.id = 4;
    setup.colourful = true;
    setup.direction = direction;
    auto s = start(setup);
    // This reference points into the state owned by s. It is not valid once s is given a new state
    // further down.
    ledStateData &k = s->keyStates[2][2];
    k.red = 255;
    k.green = 0;
    k.blue = 0;
    // Taken before the tick, so that an untouched key can be checked against one step from its own
    // start colour.
    const QColor other = stateColor(s->keyStates[4][15]);
    tick(*s);
    QCOMPARE(stateColor(k), after);
    QCOMPARE(stateColor(s->keyStates[4][15]), hueStepByDirection(other, direction, 12));
    VERIFY_NEAR(frameAt(*s, 2, 2), withAlpha(after, 180));

    // The plain Radar steps as the plain Wave does.
    setup.colourful = false;
    setup.direction = 0;
    s = start(setup);
    s->keyStates[0][0].level = 9;
    s->keyStates[0][0].phase = 2;
    tick(*s);
    // The same turn as in Wave: 9 is below 10, so the key changes to rising and gains 4 within the
    // tick, giving 13.
    QCOMPARE(lpa(s->keyStates[0][0]), QStringLiteral("13/1/0"));
}

void TestEffectsAmbient::breathCycle_data()
{
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<QColor>("second"); // the list's second colour
    QTest::newRow("black background: fg twice") << QColor(0, 0, 0) << QColor(200, 100, 50);
    QTest::newRow("coloured background") << QColor(0, 60, 120) << QColor(0, 60, 120);
}

void TestEffectsAmbient::breathCycle()
{
    QFETCH(QColor, bg);
    QFETCH(QColor, second);

    Setup setup;
    setup.id = 1;
    setup.bg = bg;
    auto s = start(setup);
    QCOMPARE(s->keyBreath.count, 2);
    QCOMPARE(s->keyBreath.color(0), setup.fg);
    QCOMPARE(s->keyBreath.color(1), second);
    // Breath starts fully lit and falling, so the first colour is visible at once and the first
    // pause comes at the bottom.
    QCOMPARE(lpa(s->keyStates[3][3]), QStringLiteral("255/2/0"));

    // Falling by 2 from 255: level 1 after 127 ticks.
    tick(*s, 127);
    QCOMPARE(s->keyStates[5][21].level, 1);
    // Level 1 leaves every channel at 0; on black that is transparent.
    VERIFY_NEAR(frameAt(*s, 0, 0), withAlpha(QColor(0, 0, 0), bg == QColor(0, 0, 0) ? 0 : 1));
    // Tick 128: key (0,0) reaches the bottom and starts the pause; the other
    // keys wait.
    tick(*s);
    // The fall from level 1 would go below 0, so key (0,0) is clamped to 0, turned to rising and
    // sets the pause. The pause is shared by all keys, which is why the later ones are still at
    // level 1 and falling when the tick ends.
    QVERIFY(s->keyBreath.pausing());
    QCOMPARE(lpa(s->keyStates[0][0]), QStringLiteral("0/1/0"));
    QCOMPARE(lpa(s->keyStates[0][1]), QStringLiteral("1/2/0"));
    QCOMPARE(lpa(s->keyStates[5][21]), QStringLiteral("1/2/0"));

    // Seven pause ticks: the frame is not rewritten.
    for (QColor &c : s->keyFrame)
        c = QColor(1, 2, 3, 4);
    for (int t = 1; t <= 7; ++t) {
        tick(*s);
        // The count runs from 1 to 6, and the seventh tick clears both the flag and the count
        // while moving on to the next colour.
        QCOMPARE(s->keyBreath.pausing(), t < 7);
        QCOMPARE(s->keyBreath.pauseCount, t < 7 ? t : 0);
        for (const QColor &c : s->keyFrame)
            QCOMPARE(c, QColor(1, 2, 3, 4));
    }
    // The pause ended with the next colour, dark and rising.
    QCOMPARE(s->keyBreath.index, 1);
    QCOMPARE(stateColor(s->keyStates[4][4]), second);
    QCOMPARE(lpa(s->keyStates[4][4]), QStringLiteral("0/1/0"));
    tick(*s);
    QCOMPARE(s->keyStates[4][4].level, 2);
    // Channels are scaled by level / 256 with integer division. At level 2 a red of 200 gives 400
    // / 256 = 1, while 100, 50, 60 and 120 all give 0.
    const QColor lit(second.red() * 2 / 256, second.green() * 2 / 256, second.blue() * 2 / 256);
    VERIFY_NEAR(frameAt(*s, 4, 4), withAlpha(lit, lit == QColor(0, 0, 0) && bg == QColor(0, 0, 0) ? 0 : 2));

    // Rising to 254 in 127 ticks, turning at 255, falling to 0 again: the
    // next pause starts 128 + 128 ticks after the colour change, then the
    // list starts over.
    tick(*s, 126);
    QCOMPARE(s->keyStates[0][0].level, 254);
    tick(*s);
    // 254 + 2 would pass 255, so the level is clamped and the phase turns to falling in the same
    // tick.
    QCOMPARE(lpa(s->keyStates[0][0]), QStringLiteral("255/2/0"));
    VERIFY_NEAR(frameAt(*s, 0, 0), withAlpha(QColor(second.red() * 255 / 256, second.green() * 255 / 256,
                                                     second.blue() * 255 / 256), 200));
    // From 255 it takes 127 ticks to reach level 1 and one more to reach the bottom, where the
    // next pause begins.
    tick(*s, 128);
    QVERIFY(s->keyBreath.pausing());
    tick(*s, 7);
    // With two colours in the list the index goes from 1 back to 0, and the cycle starts again
    // with the foreground.
    QCOMPARE(s->keyBreath.index, 0);
    QCOMPARE(stateColor(s->keyStates[0][0]), setup.fg);
}

void TestEffectsAmbient::breathColourfulList()
{
    Setup setup;
    setup.id = 1;
    setup.colourful = true;
    auto s = start(setup);
    QCOMPARE(s->keyBreath.count, 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(s->keyBreath.color(i), QColor::fromRgb(breathPalette[i]));
    QCOMPARE(stateColor(s->keyStates[0][0]), QColor(255, 0, 0));
    // A whole cycle is 128 ticks down, 7 paused, 128 up, 128 down ... : the
    // colour index moves on after each pause and wraps after the seventh.
    tick(*s, 128 + 7);
    QCOMPARE(s->keyBreath.index, 1);
    for (int i = 2; i <= 7; ++i) {
        // After the first pause each colour needs 128 ticks up, 128 down and 7 paused, 263 in all,
        // before the next one is set.
        tick(*s, 256 + 7);
        QCOMPARE(s->keyBreath.index, i % 7);
        QCOMPARE(stateColor(s->keyStates[2][9]), QColor::fromRgb(breathPalette[i % 7]));
    }
}

void TestEffectsAmbient::neonPauseSkipsSixKeys()
{
    Setup setup;
    setup.id = 3;
    auto s = start(setup);
    QCOMPARE(lpa(s->keyStates[0][0]), QStringLiteral("0/1/0"));
    for (int c = 0; c < LightColumns; ++c)
        s->keyStates[0][c].level = 100;
    // Key (0,3) is at the bottom, falling: it sets the pause.
    s->keyStates[0][3].level = 0;
    // Level 0 and falling is the state in which the next step would pass the bottom, so this key
    // sets off the pause without a long run of ticks.
    s->keyStates[0][3].phase = 2;
    for (QColor &c : s->keyFrame)
        c = QColor(1, 2, 3, 4);
    tick(*s);
    for (int c = 0; c < 12; ++c) {
        const ledStateData &k = s->keyStates[0][c];
        // Neon uses up its pause key by key within a tick, unlike Breath, which counts whole
        // ticks. After key 3 sets it, the six keys in columns 4 to 9 are left out, and column 10
        // is stepped as usual.
        const bool skipped = c >= 4 && c <= 9;
        if (c == 3) {
            QCOMPARE(lpa(k), QStringLiteral("0/1/0"));
        } else {
            QVERIFY2(k.level == (skipped ? 100 : 101), qPrintable(QStringLiteral("column %1").arg(c)));
        }
        // The marker colour must survive on exactly the skipped keys: a skipped key gets neither a
        // level step nor a new frame colour.
        QCOMPARE(frameAt(*s, 0, c) == QColor(1, 2, 3, 4), skipped);
    }
    QVERIFY(!s->keyBreath.pausing());
    VERIFY_NEAR(frameAt(*s, 0, 10), withAlpha(blendColor(setup.fg, 101, QColor(0, 0, 0)), 101));
}

void TestEffectsAmbient::neonPauseCarriesOver()
{
    Setup setup;
    setup.id = 3;
    setup.bg = QColor(30, 30, 30);
    auto s = start(setup);
    // The pause starts at key 128 of 132: three keys are skipped in this
    // tick, the first three of the next tick as well.
    s->keyStates[5][18].phase = 2;
    tick(*s);
    QVERIFY(s->keyBreath.pausing());
    // The key that sets the pause counts as one and the three keys after it bring the count to 4.
    // The three keys skipped at the start of the next tick bring it to 7, which ends the pause.
    QCOMPARE(s->keyBreath.pauseCount, 4);
    QCOMPARE(s->keyStates[5][17].level, 1);
    for (int c = 19; c < 22; ++c)
        QCOMPARE(s->keyStates[5][c].level, 0);
    tick(*s);
    QVERIFY(!s->keyBreath.pausing());
    for (int c = 0; c < 3; ++c)
        QCOMPARE(s->keyStates[0][c].level, 1);
    // Key (0,3) is the first one past the pause and has been stepped in both ticks. The three
    // before it missed the second tick and stay at 1.
    QCOMPARE(s->keyStates[0][3].level, 2);
    QCOMPARE(s->keyStates[5][19].level, 1);
    // On a coloured background the alpha is 180.
    VERIFY_NEAR(frameAt(*s, 0, 3), withAlpha(blendColor(setup.fg, 2, setup.bg), 180));
}

void TestEffectsAmbient::neonColourful()
{
    Setup setup;
    setup.id = 3;
    setup.colourful = true;
    auto s = start(setup);
    QCOMPARE(stateColor(s->keyStates[1][1]), QColor(255, 0, 0));
    QCOMPARE(lpa(s->keyStates[1][1]), QStringLiteral("255/0/0"));
    // Backward round the wheel: red, yellow, green, cyan, blue, magenta, red;
    // 43 ticks of 6 per edge, 6 edges.
    tick(*s);
    QCOMPARE(stateColor(s->keyStates[1][1]), QColor(255, 6, 0));
    VERIFY_NEAR(frameAt(*s, 1, 1), QColor(255, 6, 0, 180));
    // With the tick above this makes 43 ticks. Green is at 42 * 6 = 252 after 42 of them, and the
    // last one stops at 255 rather than reaching 258.
    tick(*s, 42);
    QCOMPARE(stateColor(s->keyStates[1][1]), QColor(255, 255, 0));
    tick(*s, 43);
    QCOMPARE(stateColor(s->keyStates[5][21]), QColor(0, 255, 0));
    // The four edges left lead from green through cyan, blue and magenta back to red, which shows
    // that the loop closes without drift.
    tick(*s, 4 * 43);
    QCOMPARE(stateColor(s->keyStates[0][0]), QColor(255, 0, 0));
}

// Even directions start at path entry 0, odd ones at the last entry. On layout 61 entry 74 is in
// band 74 / 15 = 4, so in row 5, and that band runs left to right, which puts it in column 14.
void TestEffectsAmbient::snackStartKey_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("104, direction 0") << 104 << 0 << 0 << 0;
    QTest::newRow("104, direction 1") << 104 << 1 << 5 << 0;
    QTest::newRow("61, direction 1: entry 74") << 61 << 1 << 5 << 14;
    QTest::newRow("61, direction 2") << 61 << 2 << 1 << 0;
    QTest::newRow("68, direction 3: entry 79") << 68 << 3 << 5 << 15;
    QTest::newRow("97, direction 1: entry 113") << 97 << 1 << 5 << 0;
    QTest::newRow("81, direction 5: entry 95") << 81 << 5 << 5 << 0;
}

void TestEffectsAmbient::snackStartKey()
{
    QFETCH(int, layout);
    QFETCH(int, direction);
    QFETCH(int, row);
    QFETCH(int, column);
    for (bool colourful : {false, true}) {
        Setup setup;
        setup.id = 5;
        setup.bg = QColor(10, 20, 30);
        setup.layout = layout;
        setup.direction = direction;
        setup.colourful = colourful;
        auto s = start(setup);
        QCOMPARE(s->snackPosition, 0);
        int lit = 0;
        for (int r = 0; r < LightRows; ++r) {
            for (int c = 0; c < LightColumns; ++c) {
                const ledStateData &k = s->keyStates[r][c];
                if (r == row && c == column) {
                    // The plain head is lit at once and starts to fade, marked by aux 1. The
                    // colourful one starts dark and rising, with aux 9 as its palette index and as
                    // the count of pulses still to come.
                    QCOMPARE(lpa(k), colourful ? QStringLiteral("0/1/9") : QStringLiteral("255/2/1"));
                    QCOMPARE(stateColor(k), colourful ? QColor::fromRgb(fullColorPalette[9]) : setup.fg);
                } else {
                    lit += k.aux != 0;
                    QCOMPARE(lpa(k), QStringLiteral("0/0/0"));
                    // Keys at rest already hold the foreground in the plain Snack and are hidden
                    // by level 0 alone. In the colourful one they hold the background.
                    QCOMPARE(stateColor(k), colourful ? setup.bg : setup.fg);
                }
            }
        }
        QCOMPARE(lit, 0);
    }
}

void TestEffectsAmbient::snackHandOver_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("direction");
    QTest::newRow("104 forward") << 104 << 0;
    QTest::newRow("104 backward") << 104 << 1;
    QTest::newRow("83 forward") << 83 << 0;
}

void TestEffectsAmbient::snackHandOver()
{
    QFETCH(int, layout);
    QFETCH(int, direction);
    Setup setup;
    setup.id = 5;
    setup.layout = layout;
    setup.direction = direction;
    auto s = start(setup);
    const int last = s->keyPathLast;

    // The head hands on when its level falls below 235: five ticks after it
    // was set, or four when it lies later in grid order than the key before
    // (it was stepped once in the tick that set it). The first head was set
    // by the init.
    int head = snackHead(*s);
    bool steppedWhenSet = false;
    int since = 0;
    int handOvers = 0;
    int fours = 0;
    // A hand-over takes at most 5 ticks, so 6 ticks per path entry are enough for more than a full
    // round, wrap included.
    for (int t = 0; t < 6 * (last + 1); ++t) {
        tick(*s);
        ++since;
        const int next = snackHead(*s);
        if (next == head)
            continue;
        // The head loses 5 per tick: four steps from 255 give 235, which is not yet below the
        // limit, and the fifth gives 230. A head already stepped in the tick that set it began at
        // 250, so four more ticks are enough.
        QVERIFY2(since == (steppedWhenSet ? 4 : 5),
                 qPrintable(QStringLiteral("hand-over %1 after %2 ticks").arg(handOvers).arg(since)));
        fours += steppedWhenSet;
        // The step walks the grid in row order. A new head further on is still reached in the same
        // tick, while one further back, as on a band running right to left, waits for the next
        // tick.
        const bool later = gridIndex(next) > gridIndex(head);
        // The old head fades from 230, the new one is where the path goes.
        QCOMPARE(s->keyStates[head >> 5][head & 31].level, 230);
        const int position = s->snackPosition;
        // snackPosition counts forward in both directions. An odd direction only mirrors the
        // lookup, so position 0 is the last entry of the path.
        QCOMPARE(next, snackPathKey(layout, direction % 2 ? last - position : position));
        QCOMPARE(s->keyStates[next >> 5][next & 31].level, later ? 250 : 255);
        head = next;
        steppedWhenSet = later;
        since = 0;
        ++handOvers;
    }
    QVERIFY(handOvers > last + 1); // went round once at least
    // Both delays must occur, otherwise the run never covered bands in both reading directions.
    QVERIFY(fours > 0 && fours < handOvers);

    // The trail: a faded key blends its colour with the background.
    const ledStateData &k = s->keyStates[head >> 5][head & 31];
    VERIFY_NEAR(frameAt(*s, head >> 5, head & 31), withAlpha(blendColor(setup.fg, k.level, setup.bg), qMin(k.level, 200)));
}

void TestEffectsAmbient::snackWrapsOnLayout61()
{
    Setup setup;
    setup.id = 5;
    setup.layout = 61;
    auto s = start(setup);
    QCOMPARE(s->keyPathLast, 74);
    int wraps = 0;
    int previous = 0;
    // A round of 75 keys takes at most 375 ticks and two rounds take at least 600, so in 400 ticks
    // the path wraps exactly once.
    for (int t = 0; t < 5 * 80; ++t) {
        tick(*s);
        if (s->snackPosition < previous) {
            ++wraps;
            QCOMPARE(previous, 74);
            QCOMPARE(s->snackPosition, 0);
            QCOMPARE(snackHead(*s), 1 * 32 + 0);
        }
        previous = s->snackPosition;
        QVERIFY(s->snackPosition <= 74);
        // Row 0 is not on the path of this layout.
        for (int c = 0; c < LightColumns; ++c)
            QCOMPARE(s->keyStates[0][c].aux, 0);
    }
    QCOMPARE(wraps, 1);
}

void TestEffectsAmbient::snackColourfulPulse()
{
    Setup setup;
    setup.id = 5;
    setup.colourful = true;
    auto s = start(setup);
    const ledStateData &k = s->keyStates[0][0];
    // (level/phase/aux) of the first head after each tick: pulses of 60 up
    // and down, aux counting down at each bound, the colour moving to
    // palette colour aux at each odd aux.
    const QStringList expected = {
        "60/1/9", "120/1/9", "180/1/9", "240/1/9", "255/2/8", // top: next head
        "195/2/8", "135/2/8", "75/2/8", "15/2/8", "0/1/7",
        "60/1/7", "120/1/7", "180/1/7", "240/1/7", "255/2/6",
    };
    for (int t = 0; t < expected.size(); ++t) {
        // A colourful key moves by 60 per tick. From 240 the next step would pass 255, so it is
        // clamped, turned to falling and aux drops to 8. From 15 it is clamped to 0 and aux drops
        // to 7.
        tick(*s);
        QCOMPARE(lpa(k), expected.at(t));
        if (t == 4) {
            // The next head started and was stepped in the same tick.
            QCOMPARE(s->snackPosition, 1);
            // Key (0,1) comes after (0,0) in grid order, so it is started by the first head
            // reaching its top and is still stepped in that tick, giving 60 instead of 0.
            QCOMPARE(lpa(s->keyStates[0][1]), QStringLiteral("60/1/9"));
        }
    }
    // Aux is already 6 here, but the state colour changes only when aux becomes odd, so it is
    // still palette colour 7.
    QCOMPARE(stateColor(k), QColor::fromRgb(fullColorPalette[7]));
    // Colour: blended toward palette colour 6 (the next even one), alpha 180.
    VERIFY_NEAR(frameAt(*s, 0, 0), withAlpha(blendColor(QColor::fromRgb(fullColorPalette[7]), 255,
                                                        QColor::fromRgb(fullColorPalette[6])), 180));
    tick(*s, 5);
    QCOMPARE(lpa(k), QStringLiteral("0/1/5"));
    QCOMPARE(stateColor(k), QColor::fromRgb(fullColorPalette[5]));
    // Each half pulse takes 5 ticks and lowers aux by one, so 20 ticks bring it from 5 to 1.
    tick(*s, 20);
    QCOMPARE(lpa(k), QStringLiteral("0/1/1"));
    QCOMPARE(stateColor(k), QColor::fromRgb(fullColorPalette[1]));
    tick(*s, 5);
    QCOMPARE(lpa(k), QStringLiteral("255/2/0"));
    tick(*s, 5);
    // Dark: the background, idle.
    QCOMPARE(lpa(k), QStringLiteral("0/0/0"));
    QCOMPARE(stateColor(k), setup.bg);
    VERIFY_NEAR(frameAt(*s, 0, 0), QColor(0, 0, 0, 0));
    // The heads go on: one every 5 ticks (the first 4 .. 5 ticks after the start).
    QVERIFY(s->snackPosition >= 8);
}

void TestEffectsAmbient::twinkleOrderOfStarts()
{
    Setup setup;
    setup.id = 9;
    auto s = start(setup);
    QCOMPARE(s->twinkleIndex, 0);
    QCOMPARE(s->twinkleTick, 0);
    for (int k = 0; k < LightTwinkleKeys; ++k)
        QCOMPARE(s->keyStates[k % 6][k / 6].aux, int(twinkleStartPalette[k]));

    // One key every second tick, from order position 1 on; position 0 starts
    // after the 131 others.
    std::vector<int> started;
    // Remembers which keys have started, since a key keeps a phase other than 0 for many ticks and
    // must be recorded only at its first start.
    bool phaseSeen[LightRows][LightColumns] = {};
    for (int t = 1; t <= 2 * LightTwinkleKeys; ++t) {
        tick(*s);
        for (int r = 0; r < LightRows; ++r) {
            for (int c = 0; c < LightColumns; ++c) {
                if (s->keyStates[r][c].phase != 0 && !phaseSeen[r][c]) {
                    phaseSeen[r][c] = true;
                    // Twinkle numbers the keys down the columns, with row k % 6 and column k / 6.
                    // This turns a grid position back into that number; key 109 is (1,18).
                    started.push_back(c * 6 + r);
                    QCOMPARE(t % 2, 0);
                    QCOMPARE(s->keyStates[r][c].level, 1);
                }
            }
        }
        if (t == 1)
            QVERIFY(started.empty());
    }
    QCOMPARE(int(started.size()), LightTwinkleKeys);
    for (int i = 0; i < LightTwinkleKeys; ++i)
        QCOMPARE(started[size_t(i)], int(twinkleOrder[(i + 1) % LightTwinkleKeys]));
    // 264 ticks at one start per two ticks make 132 starts, which brings the order index back to
    // 0.
    QCOMPARE(s->twinkleIndex, 0);
}

void TestEffectsAmbient::twinkleKeyAndColours()
{
    // The first key to start, (1,18), rises by 4 to the top, falls and rests.
    Setup setup;
    setup.id = 9;
    auto s = start(setup);
    // Order entry 1 is key 109, the first to start. The reference belongs to this state only and
    // must not be read after s is assigned again below.
    const ledStateData &k = s->keyStates[109 % 6][109 / 6];
    tick(*s, 2);
    // The plain Twinkle starts a key at level 1 and leaves aux at its start value, which only the
    // colourful variant counts down.
    QCOMPARE(lpa(k), QStringLiteral("1/1/%1").arg(twinkleStartPalette[109]));
    // 1 + 63 * 4 = 253, the last level before the top. The next step would pass 255, so it is
    // clamped and the key turns.
    tick(*s, 63);
    QCOMPARE(k.level, 253);
    // Black background: weight and alpha are min(level, 200).
    VERIFY_NEAR(frameAt(*s, 1, 18), withAlpha(blendColor(setup.fg, 200, QColor(0, 0, 0)), 200));
    tick(*s);
    QCOMPARE(lpa(k).left(5), QStringLiteral("255/2"));
    // 255 - 63 * 4 = 3. The step after that would go below 0, so the key stops at 0 with phase 0
    // and stays dark.
    tick(*s, 63);
    QCOMPARE(k.level, 3);
    QCOMPARE(k.phase, 2);
    tick(*s);
    QCOMPARE(k.level, 0);
    QCOMPARE(k.phase, 0); // resting
    tick(*s, 10);
    QCOMPARE(k.level, 0);

    // Colourful, coloured background: the palette colour of the key's aux,
    // counted down at each start (0 becomes 7), alpha 180.
    setup.colourful = true;
    setup.bg = QColor(0, 0, 40);
    s = start(setup);
    const ledStateData &f = s->keyStates[1][18];
    tick(*s, 2);
    const int aux = twinkleStartPalette[109] == 0 ? 7 : twinkleStartPalette[109] - 1;
    // The colourful variant starts the key at level 0, not 1, so the tick after it shows exactly
    // level 4.
    QCOMPARE(lpa(f), QStringLiteral("0/1/%1").arg(aux));
    tick(*s);
    VERIFY_NEAR(frameAt(*s, 1, 18), withAlpha(blendColor(QColor::fromRgb(twinklePalette[aux]), 4, setup.bg), 180));
    // Key number 0 (palette 0) wraps to 7 when it starts.
    const int position0 = int(std::find(std::begin(twinkleOrder), std::end(twinkleOrder), 0) - std::begin(twinkleOrder));
    s = start(setup);
    // Order position n starts on tick 2 * n, so this stops at the tick in which key 0 starts and
    // its aux has been counted down once.
    tick(*s, 2 * position0);
    QCOMPARE(s->keyStates[0][0].aux, int(twinkleStartPalette[0]) == 0 ? 7 : int(twinkleStartPalette[0]) - 1);
}

void TestEffectsAmbient::musicDrain()
{
    Setup setup;
    setup.id = 100;
    setup.bg = QColor(0, 0, 0);
    auto s = start(setup);
    QCOMPARE(lpa(s->keyStates[2][4]), QStringLiteral("0/0/0"));
    QCOMPARE(stateColor(s->keyStates[2][4]), setup.fg);

    // A lit bar in column 4, rows 2 to 5; the top key falls first.
    for (int r = 2; r < LightRows; ++r) {
        s->keyStates[r][4].level = 30;
        // The spare field holds the height of the bar. It has to be set along with the level,
        // because a key whose height is 0 shows the background whatever its level.
        s->keyStates[r][4].spare = 4;
    }
    // Only the top key is set falling. The keys below stay idle at level 30 until the fall is
    // handed down to them, so the bar drains from the top.
    s->keyStates[2][4].phase = 2;
    tick(*s);
    // Music falls by 25 per tick: 30 becomes 5, and the next step would go below 0, so the key
    // goes dark and idle.
    QCOMPARE(lpa(s->keyStates[2][4]), QStringLiteral("5/2/0"));
    QCOMPARE(s->keyStates[3][4].phase, 0);
    VERIFY_NEAR(frameAt(*s, 2, 4), withAlpha(blendColor(setup.fg, 5, setup.bg), 5));
    // Dark: hands the fall to the key below, which falls in the same tick.
    tick(*s);
    QCOMPARE(lpa(s->keyStates[2][4]), QStringLiteral("0/0/0"));
    // Rows are walked from top to bottom, so row 3 is handed the fall and stepped in the same
    // tick, 30 - 25 = 5.
    QCOMPARE(lpa(s->keyStates[3][4]), QStringLiteral("5/2/0"));
    tick(*s, 4);
    QCOMPARE(lpa(s->keyStates[5][4]), QStringLiteral("0/0/0"));
    tick(*s);
    // Row 5 is the last row, so the fall ends there and further ticks leave the key idle.
    QCOMPARE(s->keyStates[5][4].phase, 0);
    // A black colour on black is transparent.
    QCOMPARE(frameAt(*s, 5, 4).alpha(), 0);

    // A key whose bar height is 0 shows the background whatever its level.
    setup.bg = QColor(0, 80, 0);
    s = start(setup);
    s->keyStates[0][0].level = 200;
    s->keyStates[0][1].level = 200;
    s->keyStates[0][1].spare = 3;
    tick(*s);
    VERIFY_NEAR(frameAt(*s, 0, 0), withAlpha(blendColor(setup.fg, 0, setup.bg), 180));
    VERIFY_NEAR(frameAt(*s, 0, 1), withAlpha(blendColor(setup.fg, 200, setup.bg), 180));
}

void TestEffectsAmbient::musicColourfulInit()
{
    Setup setup;
    setup.id = 100;
    setup.colourful = true;
    for (int layout : {104, 34, 21}) {
        setup.layout = layout;
        auto s = std::make_unique<LightEngineState>();
        setZoneRanges(s->keyboard, 4, 4);
        takeZoneRecord(s->keyboard, recordOf(setup));
        // The colourful key colours are looked up through columnToBar, so the bars must be set up
        // before initMusicKeys runs. start does not do that, which is why this test builds the
        // state by hand.
        initMusicBars(*s, layout, 11, 20.0, 20000.0);
        s->keyMode = 100;
        setKeyFrameMode(*s, initMusicKeys(*s));
        QCOMPARE(s->keyMode, 100);
        for (int r = 0; r < LightRows; ++r) {
            for (int c = 0; c < LightColumns; ++c) {
                QCOMPARE(stateColor(s->keyStates[r][c]),
                         QColor::fromRgb(rhythmStartColor(layout, s->columnToBar[c])));
                QCOMPARE(s->keyStates[r][c].level, 0);
            }
        }
    }
}

// Each row gives a brightness or speed outside its normal range, or a maximum that would make a
// poor divisor. The same checks then run for every mode, with and without colours, on four
// layouts.
void TestEffectsAmbient::badValuesStayInBounds_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("speed");
    QTest::newRow("brightness maximum 0") << 0 << 0 << 2;
    QTest::newRow("brightness maximum -1") << -1 << 3 << 2;
    QTest::newRow("brightness beyond the maximum, speed 99") << 4 << 9 << 99;
    QTest::newRow("darkest, speed -5") << 9 << -1 << -5;
}

void TestEffectsAmbient::badValuesStayInBounds()
{
    QFETCH(int, brightnessMax);
    QFETCH(int, brightness);
    QFETCH(int, speed);

    for (int id : {0, 1, 2, 3, 4, 5, 9, 10, 100}) {
        for (bool colourful : {false, true}) {
            for (int layout : {104, 61, 21, 7}) {
                Setup setup;
                setup.id = id;
                setup.colourful = colourful;
                setup.layout = layout;
                // Snack gets an odd direction, so that the path is read from its end and the
                // position is subtracted. The other modes get direction 4, which for Wave reads
                // the corner maps.
                setup.direction = id == 5 ? 1 : 4;
                colorInfoData d = recordOf(setup);
                // The record is built with ordinary values first, and brightness and speed are
                // then overwritten, so nothing in the helper can correct them beforehand.
                d.ledBrightness = brightness;
                d.ledSpeed = speed;
                auto s = std::make_unique<LightEngineState>();
                setZoneRanges(s->keyboard, 4, brightnessMax);
                takeZoneRecord(s->keyboard, d);
                s->layoutId = layout;
                s->keyPathLast = keyPathLastIndex(layout, 131);
                s->keyMode = id;
                const KeyLightMode *mode = findKeyLightMode(id);
                // Custom has no init, so its state keeps the keyMode set above and is stepped from
                // there.
                if (mode->init)
                    setKeyFrameMode(*s, mode->init(*s));
                // Speed is the ticker's: clamped into the interval table.
                const int interval = zoneSpeedInterval(LightZone::Keyboard, s->keyboard);
                QVERIFY(interval >= 8 && interval <= 28);
                // States from elsewhere with values no init gives.
                s->keyStates[0][0].aux = 99;
                // The odd values are written after init, which would otherwise replace them. Aux
                // serves as a palette index in the colourful modes, so 99 and -4 test both ends of
                // the lookup.
                s->keyStates[0][1].aux = -4;
                s->keyStates[0][2].level = 900;
                s->keyStates[0][3].phase = 7;
                s->keyStates[1][1].aux = 9;
                s->keyStates[1][1].phase = 1;
                s->twinkleIndex = 500;
                s->snackPosition = -20;
                s->keyBreath.index = 40;
                // A count of 0 with index 40 means that neither stepping through the colour list
                // nor reading from it can rely on the stored numbers.
                s->keyBreath.count = 0;
                s->keyBreath.setPausing(true);
                // One short of the 7 that ends a pause, so Breath moves on to its next colour in
                // the first tick, while index and count still hold the values set above.
                s->keyBreath.pauseCount = 6;
                for (int t = 0; t < 300; ++t)
                    mode->step(*s);
                for (const QColor &c : s->keyFrame)
                    QVERIFY(c.isValid());
                // Staying inside the arrays is not enough: the index set to 500 must also have
                // come back into range, as must Snack's position from -20.
                if (id == 9)
                    QVERIFY(s->twinkleIndex >= 0 && s->twinkleIndex < LightTwinkleKeys);
                if (id == 5)
                    QVERIFY(s->snackPosition >= 0 && s->snackPosition <= s->keyPathLast);
            }
        }
    }
}

// The tests only compute colours, so an application object without a GUI is enough and no display
// is needed. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestEffectsAmbient)
#include "test_effects_ambient.moc"
