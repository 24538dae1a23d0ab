// The keyboard light engine's plain arithmetic: record handling, speed and
// brightness rules, key-press reactions, blending, music bars, the static
// mode tick by tick, and the 0x0F / 0x17 reports.

#include "lightenginecore.h"
#include "lightframereports.h"
#include "lightmodes.h"

#include <QtTest>

#include <memory>

namespace {

// Fills only the type and the effect colour; the other fields keep whatever colorInfoData gives
// them by default, so a test that depends on brightness, direction or background sets those
// itself.
colorInfoData record(int type, int r = 0, int g = 0, int b = 0)
{
    colorInfoData d;
    d.ledType = type;
    d.ledModeR = r;
    d.ledModeG = g;
    d.ledModeB = b;
    return d;
}

// A state with a keyboard record taken, as the engine's apply does.
std::unique_ptr<LightEngineState> stateWith(const colorInfoData &d, int brightnessMax = 4)
{
    // The ranges go in before the record because taking a record is what computes the zone's
    // brightness step from them. In the other order the step would still be the one for an unset
    // range.
    auto s = std::make_unique<LightEngineState>();
    setZoneRanges(s->keyboard, 4, brightnessMax);
    takeZoneRecord(s->keyboard, d);
    s->keyMode = d.ledType;
    return s;
}

// Leaves alpha out, so a test that cares about alpha checks it separately.
QString rgb(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

struct Packet
{
    int zone;
    int packet;
    int length;
};

} // namespace

// Lets QVector<int> serve as a test data column, since Qt Test stores and fetches columns by
// metatype.
Q_DECLARE_METATYPE(QVector<int>)

class TestLightCore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot ending in _data with the slot of the same name without the suffix
    // and runs the latter once per row. The tests share no state: each one builds its own engine
    // state or zone.
    void recordNormalisation_data();
    void recordNormalisation();
    void brightnessStep_data();
    void brightnessStep();
    void darkening_data();
    void darkening();
    void speedIntervals_data();
    void speedIntervals();
    void keyEffectColor_data();
    void keyEffectColor();
    void blendColorTruncates();
    void reactiveAndCrossPresses_data();
    void reactiveAndCrossPresses();
    void ringFillsAndRefusesTheTwentyFirst();
    void ringRadiusAndRepeatableColours();
    void offGridPressIsRefused_data();
    void offGridPressIsRefused();
    void keyPathLastIndex_data();
    void keyPathLastIndex();
    void musicBars_data();
    void musicBars();
    void foldSpectrumIntoBars();
    void framePackets_data();
    void framePackets();
    void frameBytes();
    void lightSyncReport();
    void staticModeTicks();
    void staticSideTicks();
    void customFrameModeKeepsFrame();
};

// Directions 6 and 7 fold onto 0 and 1 in the working copy; the other values listed pass through
// unchanged.
void TestLightCore::recordNormalisation_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("working");
    QTest::newRow("6 -> 0") << 6 << 0;
    QTest::newRow("7 -> 1") << 7 << 1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 5;
}

// A zone keeps two copies of a record: stored holds the values as they came, working holds the
// normalised ones the effects run on. Brightness shows the split: the record's 3 stays in stored
// while working holds 4, so the user's level has to be read from stored.
void TestLightCore::recordNormalisation()
{
    QFETCH(int, direction);
    QFETCH(int, working);

    colorInfoData d = record(2, 10, 20, 30);
    d.ledKeyboardOrSide = 1;
    d.ledBrightness = 3;
    d.ledSpeed = 2;
    d.ledBgR = 40;
    d.ledDirection = direction;
    d.ledModeType = 0;
    d.ledOpenOrClose = 1;
    d.ledUpdate = 9;

    LightZoneEffect z;
    // A new zone has mode type 1 but fullColor still false: the flag is worked out when a record
    // is taken, not at construction.
    QCOMPARE(z.working.ledModeType, 1); // construction
    QVERIFY(!z.fullColor);
    takeZoneRecord(z, d);
    QCOMPARE(z.stored.ledDirection, direction);
    QCOMPARE(z.stored.ledBrightness, 3);
    QCOMPARE(z.working.ledDirection, working);
    QCOMPARE(z.working.ledBrightness, 4);
    QCOMPARE(z.working.ledType, 2);
    QCOMPARE(z.working.ledModeG, 20);
    QCOMPARE(z.working.ledBgR, 40);
    QCOMPARE(z.working.ledUpdate, 9);
    QVERIFY(!z.fullColor);

    // A mode type of 3 also turns fullColor on, so the flag does not stand for the value 1 alone.
    d.ledModeType = 3;
    takeZoneRecord(z, d);
    QVERIFY(z.fullColor);
}

// The rows fit 160 / (max + 1): 160 / 5 = 32, 160 / 10 = 16, and a maximum of 0 gives the whole
// 160. A zone whose ranges were never set uses 32, the same as a maximum of 4; brightnessMax is
// not read in that row.
void TestLightCore::brightnessStep_data()
{
    QTest::addColumn<bool>("rangesSet");
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("step");
    QTest::newRow("max 4") << true << 4 << 32;
    QTest::newRow("max 9") << true << 9 << 16;
    QTest::newRow("max 0") << true << 0 << 160;
    QTest::newRow("ranges not yet set") << false << 0 << 32;
}

void TestLightCore::brightnessStep()
{
    QFETCH(bool, rangesSet);
    QFETCH(int, brightnessMax);
    QFETCH(int, step);

    LightZoneEffect z;
    if (rangesSet)
        setZoneRanges(z, 4, brightnessMax);
    takeZoneRecord(z, record(0));
    QCOMPARE(z.brightnessStep, step);

    // The step follows the next record, not the ranges alone.
    setZoneRanges(z, 4, 19);
    // Still the old step: setZoneRanges has stored the new maximum, but no record has been taken
    // since.
    QCOMPARE(z.brightnessStep, step);
    takeZoneRecord(z, record(0));
    // 20 levels now, so 160 / 20 = 8.
    QCOMPARE(z.brightnessStep, 8);
}

// The factor is 100 + (max - brightness) * step. For 3 of 4 that is 100 + 1 * 32 = 132, for 0 of 9
// it is 100 + 9 * 16 = 244. A brightness outside 0..max gives 100, which means no darkening, so a
// bad value shows at full brightness instead of going dark.
void TestLightCore::darkening_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    QTest::newRow("4 of 4") << 4 << 4 << 100;
    QTest::newRow("3 of 4") << 4 << 3 << 132;
    QTest::newRow("2 of 4") << 4 << 2 << 164;
    QTest::newRow("1 of 4") << 4 << 1 << 196;
    QTest::newRow("0 of 4") << 4 << 0 << 228;
    QTest::newRow("0 of 9") << 9 << 0 << 244;
    QTest::newRow("above the maximum") << 4 << 5 << 100;
    QTest::newRow("negative") << 4 << -2 << 100;
}

void TestLightCore::darkening()
{
    QFETCH(int, brightnessMax);
    QFETCH(int, brightness);
    QFETCH(int, factor);

    colorInfoData d = record(0, 200, 100, 50);
    d.ledBrightness = brightness;
    auto s = stateWith(d, brightnessMax);
    QCOMPARE(lightDarkenFactor(s->keyboard), factor);

    // The static step shows exactly the darkened preview colour.
    QCOMPARE(initStaticKeys(*s), 0);
    // init comes before the first step, and its return value of 0 is checked along the way.
    stepStaticKeys(*s);
    // QColor::darker divides the brightness by factor / 100 and leaves alpha alone, so the 180 the
    // static step gives each key survives. The first and last keys stand for the whole frame.
    const QColor expected = QColor(200, 100, 50, 180).darker(factor);
    QCOMPARE(s->keyFrame[0], expected);
    QCOMPARE(s->keyFrame[LightKeyCount - 1], expected);
    // At factor 100 the frame is also compared with the plain colour, so this case does not rest
    // on darker() at all.
    if (factor == 100)
        QCOMPARE(s->keyFrame[7], QColor(200, 100, 50, 180));
}

// A higher speed gives a shorter interval. The two zones choose their table differently: the
// keyboard reads the 5-level one for maxima 0, 3 and 4 and the 10-level one for 9, while the side
// reads 5 levels for 4 but 10 levels for 3. So speed 3 of 3 is 14 on the keys and 22 on the side.
// Speeds past the table end take its last entry, 8, and a negative speed takes the first, 28.
void TestLightCore::speedIntervals_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("key 5-level 0") << false << 4 << 0 << 28;
    QTest::newRow("key 5-level 2") << false << 4 << 2 << 19;
    QTest::newRow("key 5-level 4") << false << 4 << 4 << 8;
    QTest::newRow("key max 3 reads 5 levels") << false << 3 << 3 << 14;
    QTest::newRow("key max 0 reads 5 levels") << false << 0 << 1 << 25;
    QTest::newRow("key 10-level 5") << false << 9 << 5 << 17;
    QTest::newRow("key 10-level 9") << false << 9 << 9 << 8;
    QTest::newRow("side max 4 reads 5 levels") << true << 4 << 3 << 14;
    QTest::newRow("side max 3 reads 10 levels") << true << 3 << 3 << 22;
    QTest::newRow("side max 9") << true << 9 << 7 << 12;
    QTest::newRow("beyond the 5-level table") << false << 4 << 7 << 8;
    QTest::newRow("beyond the 10-level table") << true << 9 << 200 << 8;
    QTest::newRow("negative speed") << false << 4 << -1 << 28;
}

void TestLightCore::speedIntervals()
{
    QFETCH(bool, side);
    QFETCH(int, speedMax);
    QFETCH(int, speed);
    QFETCH(int, interval);
    QCOMPARE(lightSpeedInterval(side ? LightZone::Side : LightZone::Keyboard, speedMax, speed), interval);
}

// Each channel is (colour * level + background * (255 - level)) / 256, cut to a whole number: 200
// at level 255 gives 199. In full colour a pulsing mode swaps the background, not the key's own
// colour, for a palette entry. With palette green 127 at level 128, green is (100 * 128 + 127 *
// 127) / 256 = 113 instead of 50. Outside the usable countdowns, or in a mode that does not pulse,
// the record's background stays.
void TestLightCore::keyEffectColor_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fullColor");
    QTest::addColumn<int>("countdown");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");

    // State colour (200, 100, 0), background (0, 0, 255).
    QTest::newRow("plain, full level") << 6 << false << 3 << 255 << "199,99,0";
    QTest::newRow("plain, level 0") << 6 << false << 3 << 0 << "0,0,254";
    QTest::newRow("plain, half") << 7 << false << 0 << 128 << "100,50,126";
    // fullColorPalette[4] = (0, 127, 255); countdown 3 is raised to 4.
    QTest::newRow("full colour, odd countdown") << 6 << true << 3 << 128 << "100,113,126";
    QTest::newRow("full colour, even countdown") << 15 << true << 4 << 128 << "100,113,126";
    QTest::newRow("full colour, countdown 0") << 6 << true << 0 << 128 << "100,50,126";
    QTest::newRow("full colour, countdown 9") << 16 << true << 9 << 128 << "100,50,126";
    QTest::newRow("full colour, countdown off the palette") << 5 << true << 12 << 128 << "100,50,126";
    QTest::newRow("full colour, mode not pulsing") << 8 << true << 3 << 128 << "100,50,126";
    QTest::newRow("full colour, mode 12") << 12 << true << 3 << 128 << "100,50,126";
}

void TestLightCore::keyEffectColor()
{
    QFETCH(int, mode);
    QFETCH(bool, fullColor);
    QFETCH(int, countdown);
    QFETCH(int, level);
    QFETCH(QString, expected);

    colorInfoData d = record(mode);
    d.ledBgB = 255;
    d.ledModeType = fullColor ? 1 : 0;
    auto s = stateWith(d);
    // One key off the grid's edges is enough, as the colour depends only on that key's state and
    // on the zone's record.
    ledStateData &k = s->keyStates[2][5];
    k.red = 200;
    k.green = 100;
    k.level = level;
    // aux is the countdown that picks the palette entry; a key press sets it to 9.
    k.aux = countdown;
    // The leading :: is needed because this test method has the same name and would hide the free
    // function inside the class.
    const QColor c = ::keyEffectColor(*s, 2, 5);
    QCOMPARE(rgb(c), expected);
    QCOMPARE(c.alpha(), 255);
}

// The weights add up to 255 but the sum is divided by 256, so even a blend at full weight loses
// one: 255 * 255 / 256 gives 254. In the mixed case red is (10 * 100 + 40 * 155) / 256 = 7200 /
// 256, cut to 28. The alphas of both inputs are ignored and the result is opaque.
void TestLightCore::blendColorTruncates()
{
    QCOMPARE(rgb(blendColor(QColor(255, 255, 255), 255, QColor(0, 0, 0))), QString("254,254,254"));
    QCOMPARE(rgb(blendColor(QColor(0, 0, 0), 0, QColor(255, 255, 255))), QString("254,254,254"));
    QCOMPARE(rgb(blendColor(QColor(10, 20, 30), 100, QColor(40, 50, 60))), QString("28,38,48"));
    QCOMPARE(blendColor(QColor(10, 20, 30, 7), 100, QColor(40, 50, 60, 9)).alpha(), 255);
}

// Mode 6 lights the pressed key alone, mode 11 its whole row and column; both are run with the
// record's colour and with the palette's.
void TestLightCore::reactiveAndCrossPresses_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fullColor");
    QTest::newRow("reactive, plain") << 6 << false;
    QTest::newRow("reactive, full colour") << 6 << true;
    QTest::newRow("cross, plain") << 11 << false;
    QTest::newRow("cross, full colour") << 11 << true;
}

// Presses one key, then walks the full grid so that keys which should stay untouched are checked
// as closely as those which should light.
void TestLightCore::reactiveAndCrossPresses()
{
    QFETCH(int, mode);
    QFETCH(bool, fullColor);

    colorInfoData d = record(mode, 1, 2, 3);
    d.ledModeType = fullColor ? 1 : 0;
    auto s = stateWith(d);
    // Gives aux a value a press does not write, so a key reset by mistake shows up as something
    // other than 4.
    for (auto &row : s->keyStates)
        for (ledStateData &k : row)
            k.aux = 4;

    QVERIFY(triggerKeyPress(*s, 3, 10));
    QCOMPARE(s->lastPressedRow, 3);
    QCOMPARE(s->lastPressedColumn, 10);

    // In full colour the record's colour is ignored and the lit keys take palette entry 9, the
    // same number their countdown starts from.
    const QColor lit = fullColor ? QColor::fromRgb(fullColorPalette[9]) : QColor(1, 2, 3);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            const ledStateData &k = s->keyStates[r][c];
            // For mode 11 the row and the column share the pressed key, so 22 + 6 - 1 = 27 keys
            // are hit.
            const bool hit = mode == 6 ? (r == 3 && c == 10) : (r == 3 || c == 10);
            const QString where = QStringLiteral("(%1,%2)").arg(r).arg(c);
            if (!hit) {
                QVERIFY2(k.level == 0 && k.phase == 0 && k.aux == 4, qPrintable(where));
                continue;
            }
            QVERIFY2(k.red == lit.red() && k.green == lit.green() && k.blue == lit.blue(), qPrintable(where));
            QCOMPARE(k.level, 255);
            // The starting phase tells the two kinds of press apart: 1 in full colour, 2 in plain.
            QCOMPARE(k.phase, fullColor ? 1 : 2);
            QCOMPARE(k.aux, 9);
        }
    }
}

// The ring fills from slot 19 down to slot 0, so press i lands in slot 19 - i and its order equals
// the slot number. A full ring drops the press but triggerKeyPress still returns true, because the
// key is on the grid and is remembered as the last one pressed.
void TestLightCore::ringFillsAndRefusesTheTwentyFirst()
{
    for (int mode : {7, 8, 16}) {
        auto s = stateWith(record(mode));
        clearRingSlots(*s);
        for (int i = 0; i < 20; ++i) {
            QVERIFY(triggerKeyPress(*s, i % 6, i));
            const LightRingSlot &slot = s->ring[19 - i];
            QCOMPARE(int(slot.row), i % 6);
            QCOMPARE(int(slot.column), i);
            QCOMPARE(int(slot.order), 19 - i);
        }
        // The index stops at 0 instead of wrapping to 19, so the oldest rings are not overwritten.
        QCOMPARE(s->nextRingSlot, 0);

        // The 21st press changes no slot, only the last pressed key.
        LightRingSlot before[LightRingSlotCount];
        std::copy(std::begin(s->ring), std::end(s->ring), before);
        QVERIFY(triggerKeyPress(*s, 5, 21));
        QCOMPARE(s->lastPressedColumn, 21);
        for (int i = 0; i < LightRingSlotCount; ++i)
            QCOMPARE(int(s->ring[i].column), int(before[i].column));

        // Once slot 0 is free again the next press takes it.
        s->ring[0].column = LightRingSlot::Free;
        // A slot counts as free by its column alone; the index already stands at 0, so the freed
        // slot is taken at once and the index stays there.
        QVERIFY(triggerKeyPress(*s, 5, 21));
        QCOMPARE(int(s->ring[0].column), 21);
        QCOMPARE(s->nextRingSlot, 0);
    }
}

// With direction 1 or 3, modes 7 and 8 start a ring at the distance to the farther side edge:
// column 3 gives max(3, 21 - 3) = 18, column 15 gives 15. Direction 0 starts at 0. Directions 6
// and 7 act as 0 and 1 after normalisation, and mode 16 starts at 0 even with direction 1.
void TestLightCore::ringRadiusAndRepeatableColours()
{
    struct Case
    {
        int mode;
        int direction;
        int column;
        int radius;
    };
    const Case cases[] = {
        {7, 1, 3, 18}, {7, 0, 3, 0}, {8, 7, 15, 15}, {8, 6, 15, 0}, {16, 1, 3, 0}, {7, 3, 11, 11},
    };
    for (const Case &c : cases) {
        colorInfoData d = record(c.mode);
        d.ledDirection = c.direction;
        auto s = stateWith(d);
        clearRingSlots(*s);
        triggerKeyPress(*s, 2, c.column);
        // The first press after clearRingSlots goes to slot 19.
        QCOMPARE(int(s->ring[19].radius), c.radius);
    }

    // The colour indices come from the seeded source: the same seed gives
    // the same sequence, and every index lies in 0..6.
    auto colours = [](quint32 seed) {
        auto s = stateWith(record(8));
        clearRingSlots(*s);
        // Seeded right before the presses, so nothing drawn earlier can shift the sequence.
        s->random.seed(seed);
        QVector<int> out;
        for (int i = 0; i < 20; ++i) {
            triggerKeyPress(*s, 0, i);
            out.append(s->ring[19 - i].colorIndex);
        }
        return out;
    };
    const QVector<int> a = colours(42);
    QCOMPARE(colours(42), a);
    QVERIFY(colours(43) != a);
    for (int v : a)
        QVERIFY(v >= 0 && v < 7);
}

// The grid has rows 0 to 5 and columns 0 to 21. The rows cover values just past each edge as well
// as far ones, in modes that write key states and in modes that write ring slots.
void TestLightCore::offGridPressIsRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("reactive, row 6") << 6 << 6 << 0;
    QTest::newRow("reactive, row -1") << 6 << -1 << 0;
    QTest::newRow("cross, column 22") << 11 << 0 << 22;
    QTest::newRow("cross, column -1") << 11 << 3 << -1;
    QTest::newRow("ripple, column 255") << 8 << 0 << 255;
    QTest::newRow("aurora, row 300") << 7 << 300 << 2;
}

// A refused press returns false and must leave no trace: neither the last pressed key, nor the
// ring, nor the key states may change.
void TestLightCore::offGridPressIsRefused()
{
    QFETCH(int, mode);
    QFETCH(int, row);
    QFETCH(int, column);

    auto s = stateWith(record(mode, 9, 9, 9));
    clearRingSlots(*s);
    const auto before = std::make_unique<LightEngineState>(*s);
    QVERIFY(!triggerKeyPress(*s, row, column));
    // -10 is the value both fields hold before the first accepted press; it lies off the grid, so
    // it cannot be mistaken for a key.
    QCOMPARE(s->lastPressedRow, -10);
    QCOMPARE(s->lastPressedColumn, -10);
    QCOMPARE(s->nextRingSlot, 19);
    QVERIFY(!s->ring[19].inUse());
    QVERIFY(memcmp(s->keyStates, before->keyStates, sizeof s->keyStates) == 0);
}

// Several layouts share a last index, such as 104 and 108 with 131, the final key of the 6 by 22
// grid. A layout that is not listed returns the second argument unchanged.
void TestLightCore::keyPathLastIndex_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("last");
    QTest::newRow("61") << 61 << 74;
    QTest::newRow("65") << 65 << 74;
    QTest::newRow("69") << 69 << 79;
    QTest::newRow("84") << 84 << 95;
    QTest::newRow("91") << 91 << 107;
    QTest::newRow("97") << 97 << 113;
    QTest::newRow("108") << 108 << 131;
    QTest::newRow("104") << 104 << 131;
    QTest::newRow("70 keeps the previous") << 70 << 55;
    QTest::newRow("21 keeps the previous") << 21 << 55;
}

void TestLightCore::keyPathLastIndex()
{
    QFETCH(int, layout);
    QFETCH(int, last);
    // 55 is the previous index handed in, and no listed layout gives it, so a row expecting 55
    // proves the fallback.
    QCOMPARE(::keyPathLastIndex(layout, 55), last);
}

// Every bar gets columns / bars, and the remainder goes one each to the middle bars. Layout 61 has
// 15 columns: 15 / 11 is 1 with 4 left over, and these start at bar (11 - 4) / 2 = 3. Three models
// replace the requested number of bars with their own, 7 or 22, and a request for 0 becomes one
// bar.
void TestLightCore::musicBars_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("bars");
    QTest::addColumn<QVector<int>>("counts"); // the first `bars` entries

    QTest::newRow("61 over 11") << "X" << 61 << 11 << QVector<int>{1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1};
    QTest::newRow("22 over 11") << "X" << 104 << 11 << QVector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("34 over 11") << "X" << 34 << 11 << QVector<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    QTest::newRow("BalsarRGB: 7 bars") << "BalsarRGB" << 104 << 11 << QVector<int>{3, 3, 3, 4, 3, 3, 3};
    QTest::newRow("BulpinRGB: 22 bars") << "BulpinRGB" << 21 << 11 << QVector<int>(22, 1);
    QTest::newRow("DambryBTRGB: 22 bars") << "DambryBTRGB" << 21 << 3 << QVector<int>(22, 1);
    QTest::newRow("97 over 11") << "X" << 97 << 11 << QVector<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
    QTest::newRow("no bars: one takes all") << "X" << 81 << 0 << QVector<int>{17};
}

void TestLightCore::musicBars()
{
    QFETCH(QString, model);
    QFETCH(int, layout);
    QFETCH(int, bars);
    QFETCH(QVector<int>, counts);

    LightEngineState s;
    // The model has to be set first, because initMusicBars lets it override the requested number
    // of bars.
    setEngineModel(s, model);
    initMusicBars(s, layout, bars, 30.0, 930.0);
    QCOMPARE(s.layoutId, layout);
    QCOMPARE(s.bars.size(), counts.size());
    QCOMPARE(s.columnsPerBar.mid(0, counts.size()), counts);
    // The list is padded with zeros to at least 22 entries, so its size is not the number of bars;
    // bars.size() is.
    QCOMPARE(s.columnsPerBar.size(), qMax(22, counts.size()));
    for (int i = counts.size(); i < s.columnsPerBar.size(); ++i)
        QCOMPARE(s.columnsPerBar[i], 0);

    // Columns go to the bars left to right; the rest map to bar 0.
    int column = 0;
    // Rebuilds the expected column-to-bar map from the counts, leaving column at the first one
    // that belongs to no bar.
    for (int b = 0; b < counts.size(); ++b)
        for (int i = 0; i < counts[b]; ++i, ++column)
            QCOMPARE(s.columnToBar[column], b);
    // The counts must add up to the layout's columns, so no column is lost or given out twice.
    QCOMPARE(column, musicKeyColumns(layout));
    for (; column < LightColumns; ++column)
        QCOMPARE(s.columnToBar[column], 0);
}

// A bin belongs to bar (frequency - 30) / 81.8, cut to a whole number: 112 Hz gives 82 / 81.8, so
// bar 1. The lower limit is inside the band and the upper one outside. A bar keeps its largest
// amplitude, and it is clipped if any of its bins is.
void TestLightCore::foldSpectrumIntoBars()
{
    LightEngineState s;
    initMusicBars(s, 104, 11, 30.0, 930.0); // bars ~81.8 Hz wide
    // Left over from an earlier spectrum, as it were: no bin below falls into bar 4, so only a
    // reset can bring it back to 0.
    s.bars[4].value = 0.9;                   // reset by the fold

    FrequencySpectrum spectrum(7);
    auto set = [&](int i, double f, double a, bool clipped) {
        spectrum[i].frequency = f;
        spectrum[i].amplitude = a;
        spectrum[i].clipped = clipped;
    };
    set(0, 29.99, 1.0, true);  // below the band
    set(1, 30.0, 0.2, false);  // bar 0
    set(2, 100.0, 0.6, false); // bar 0
    set(3, 112.0, 0.3, true);  // bar 1
    set(4, 929.99, 0.5, false); // bar 10
    set(5, 930.0, 1.0, true);  // above the band
    set(6, 80.0, 0.4, true);   // bar 0, smaller than 0.6
    foldSpectrum(s, spectrum);

    QCOMPARE(s.bars.size(), 11);
    QCOMPARE(s.bars[0].value, 0.6);
    // The clipped flag comes from the 80 Hz bin although the 0.6 comes from the unclipped 100 Hz
    // one; the two are gathered independently.
    QVERIFY(s.bars[0].clipped);
    QCOMPARE(s.bars[1].value, 0.3);
    QVERIFY(s.bars[1].clipped);
    QCOMPARE(s.bars[4].value, 0.0);
    QCOMPARE(s.bars[10].value, 0.5);
    QVERIFY(!s.bars[10].clipped);

    // An empty band folds nothing.
    initMusicBars(s, 104, 11, 500.0, 500.0);
    // With both limits at 500 the bars have no width to divide by, so the bins must be skipped
    // rather than placed.
    foldSpectrum(s, spectrum);
    for (const MusicBar &b : s.bars)
        QCOMPARE(b.value, 0.0);
}

// Three bytes go to an LED and at most 54 bytes, or 18 LEDs, to a packet. The default {54, 45} is
// 99 bytes for 33 LEDs; {54, 54, 39} is 147 bytes for 49. The model name is matched with case, so
// a lower-case spelling gets the default 33.
void TestLightCore::framePackets_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVector<int>>("sideLengths");

    QTest::newRow("not listed") << "BalmunRGB" << QVector<int>{54, 45};
    QTest::newRow("DadrovRGB") << "DadrovRGB" << QVector<int>{54, 54, 39};
    QTest::newRow("DurmetRGB") << "DurmetRGB" << QVector<int>{54, 54, 27};
    QTest::newRow("DuraskBTRGB") << "DuraskBTRGB" << QVector<int>{54, 54, 27};
    QTest::newRow("BavrinRGB") << "BavrinRGB" << QVector<int>{54, 54, 15};
    QTest::newRow("DambryBTRGB") << "DambryBTRGB" << QVector<int>{54, 54, 15};
    QTest::newRow("DaskelRGB") << "DaskelRGB" << QVector<int>{54, 54, 42};
    QTest::newRow("DortunRGB") << "DortunRGB" << QVector<int>{54, 54, 42};
    QTest::newRow("name compared exactly") << "daskelrgb" << QVector<int>{54, 45};
}

// Checks the six header bytes of each report: 1, 0x0F, the zone (0 keys, 1 side), 0, the packet
// number and the payload length. Packet numbers start again at 0 for the side zone. The 132 keys
// take 396 bytes, which is seven packets of 54 and one of 18.
void TestLightCore::framePackets()
{
    QFETCH(QString, model);
    QFETCH(QVector<int>, sideLengths);

    QColor keys[LightKeyCount];
    QColor side[LightSideCount];
    LightReport out[MaxLightFrameReports];
    const int n = packColorReports(keys, side, sideLightLedCount(model), out);
    QCOMPARE(n, 8 + sideLengths.size());
    for (int i = 0; i < n; ++i) {
        const bool key = i < 8;
        const int packet = key ? i : i - 8;
        QCOMPARE(int(out[i][0]), 1);
        QCOMPARE(int(out[i][1]), 0x0F);
        QCOMPARE(int(out[i][2]), key ? 0 : 1);
        QCOMPARE(int(out[i][3]), 0);
        QCOMPARE(int(out[i][4]), packet);
        QCOMPARE(int(out[i][5]), key ? (packet < 7 ? 54 : 18) : sideLengths[packet]);
    }
}

// Joins the payloads of each zone back together and compares them with the input, so an error at a
// packet boundary shows as a shifted colour.
void TestLightCore::frameBytes()
{
    QColor keys[LightKeyCount];
    for (int k = 0; k < LightKeyCount; ++k) {
        // The varying alpha must not reach the reports, which carry red, green and blue only. Key
        // 20 stays an invalid QColor and has to arrive as black.
        if (k != 20) // key 20 keeps its default colour
            keys[k] = QColor(k, 255 - k, (k * 7) % 256, k % 200);
    }
    QColor side[LightSideCount];
    for (int i = 0; i < LightSideCount; ++i)
        side[i] = QColor(100 + i, i, 3, 0);

    LightReport out[MaxLightFrameReports];
    const int n = packColorReports(keys, side, sideLightLedCount(QStringLiteral("DadrovRGB")), out);
    QCOMPARE(n, 11);

    QVector<int> keyBytes;
    QVector<int> sideBytes;
    for (int i = 0; i < n; ++i) {
        QVector<int> &into = out[i][2] == 0 ? keyBytes : sideBytes;
        for (int b = 0; b < out[i][5]; ++b)
            into.append(out[i][6 + b]);
        // The bytes behind the payload must be zero, including the last four of a full packet,
        // where 6 + 54 = 60.
        for (int b = 6 + out[i][5]; b < 64; ++b)
            QVERIFY2(out[i][b] == 0, qPrintable(QStringLiteral("report %1 byte %2").arg(i).arg(b)));
    }
    QCOMPARE(keyBytes.size(), 3 * LightKeyCount);
    for (int k = 0; k < LightKeyCount; ++k) {
        const QColor expected = k == 20 ? QColor(0, 0, 0) : keys[k];
        QCOMPARE(keyBytes[3 * k], expected.red());
        QCOMPARE(keyBytes[3 * k + 1], expected.green());
        QCOMPARE(keyBytes[3 * k + 2], expected.blue());
    }
    // 49 side LEDs are sent; entries 49..59 never are.
    QCOMPARE(sideBytes.size(), 3 * 49);
    // Side LED 48 is the last one sent; its red is 100 + 48 = 148, and its alpha of 0 did not
    // blank it.
    QCOMPARE(sideBytes[3 * 48], 148);
    QCOMPARE(sideBytes[3 * 48 + 1], 48);

    // The side zone of a frame with side colours past 60 is cut at 60.
    QCOMPARE(packColorReports(keys, side, 200, out), 8 + 4);
    // 60 LEDs make 180 bytes, three packets of 54 and one of 18, so the side zone's last packet is
    // report 8 + 3 = 11.
    QCOMPARE(int(out[11][5]), 18);
}

// The on and off reports differ in byte 6 alone. Byte 5 is 1 in both, in the place where the 0x0F
// reports carry their payload length.
void TestLightCore::lightSyncReport()
{
    LightReport on;
    buildLightSyncReport(true, on);
    LightReport off;
    buildLightSyncReport(false, off);
    for (int i = 0; i < 64; ++i) {
        int expected = 0;
        if (i == 0 || i == 5)
            expected = 1;
        if (i == 1)
            expected = 0x17;
        QCOMPARE(int(off[i]), expected);
        QCOMPARE(int(on[i]), i == 6 ? 1 : expected);
    }
}

// Follows the order init, setKeyFrameMode, step. Switching the mode fills the frame with the plain
// colour at alpha 255; the first step then replaces it with the darkened colour at alpha 180.
void TestLightCore::staticModeTicks()
{
    colorInfoData d = record(0, 255, 64, 0);
    d.ledBrightness = 2;
    auto s = stateWith(d);
    QCOMPARE(findKeyLightMode(0)->init(*s), 0);
    setKeyFrameMode(*s, 0);
    QCOMPARE(s->keyMode, 0);
    QCOMPARE(s->keyFrame[50], QColor(255, 64, 0, 255));
    QCOMPARE(s->keyStates[5][21].level, 255);

    // Brightness 2 of 4 gives 100 + 2 * 32 = 164. Repeated ticks must give the same frame: each
    // one starts from the record's colour, and darkening the previous frame again would fade the
    // keys out.
    const QColor expected = QColor(255, 64, 0, 180).darker(164);
    for (int tick = 0; tick < 3; ++tick) {
        findKeyLightMode(0)->step(*s);
        for (int k = 0; k < LightKeyCount; ++k)
            QCOMPARE(s->keyFrame[k], expected);
    }

    // A black effect colour shows transparent.
    auto black = stateWith(record(0, 0, 0, 0));
    initStaticKeys(*black);
    stepStaticKeys(*black);
    QCOMPARE(black->keyFrame[3].alpha(), 0);

    // Out-of-range record colours are bounded, not invalid.
    colorInfoData wildRecord = record(0, 300, -5, 128);
    wildRecord.ledBrightness = 4;
    auto wild = stateWith(wildRecord);
    initStaticKeys(*wild);
    stepStaticKeys(*wild);
    // 300 is cut to 255 and -5 raised to 0. Without the bounds QColor would become invalid and the
    // key would lose its colour altogether. Brightness 4 of 4 keeps darkening out of the
    // comparison.
    QCOMPARE(rgb(wild->keyFrame[0]), QString("255,0,128"));

    // Ids without a mode here have no entry; 13 never has one.
    QVERIFY(!findKeyLightMode(13));
    QVERIFY(!findKeyLightMode(-1));
}

// The side zone runs the same sequence with alphas of its own: 0 after the mode switch, 250 after
// a step. Only the first sideSegmentCount entries are coloured, so entry 33 stays transparent
// black throughout.
void TestLightCore::staticSideTicks()
{
    LightEngineState s;
    setZoneRanges(s.side, 4, 4);
    colorInfoData d = record(0, 0, 200, 100);
    d.ledBrightness = 3;
    takeZoneRecord(s.side, d);
    s.sideSegmentCount = 33;

    const SideLightMode *mode = findSideLightMode(0);
    QVERIFY(mode);
    QCOMPARE(mode->init(s), 0);
    setSideFrameMode(s, 0);
    QCOMPARE(s.sideFrame[32], QColor(0, 200, 100, 0));
    QCOMPARE(s.sideFrame[33], QColor(0, 0, 0, 0)); // not a segment

    mode->step(s);
    // Brightness 3 of 4 gives the factor 100 + 32 = 132.
    QCOMPARE(s.sideFrame[0], QColor(0, 200, 100, 250).darker(132));
    QCOMPARE(s.sideFrame[32], QColor(0, 200, 100, 250).darker(132));
    QCOMPARE(s.sideFrame[33], QColor(0, 0, 0, 0));
    QVERIFY(!findSideLightMode(6));
}

// Unlike static, mode 10 does not repaint the frame when it is switched on: the old colours stay
// until the first step copies the key states over them.
void TestLightCore::customFrameModeKeepsFrame()
{
    colorInfoData d = record(10);
    d.ledBrightness = 4;
    auto s = stateWith(d);
    s->keyFrame[5] = QColor(1, 2, 3, 4);
    setCustomKeyState(*s, 0, 5, QColor(9, 8, 7));
    // Row 6 would be index 6 * 22 = 132, one past the last key, so the call has to be dropped
    // before it writes.
    setCustomKeyState(*s, 6, 0, QColor(9, 8, 7)); // off the grid: ignored
    setKeyFrameMode(*s, 10);
    QCOMPARE(s->keyMode, 10);
    QCOMPARE(s->keyFrame[5], QColor(1, 2, 3, 4));

    findKeyLightMode(10)->step(*s);
    QCOMPARE(s->keyFrame[5], QColor(9, 8, 7, 180));
    // A key that was given no custom colour becomes transparent.
    QCOMPARE(s->keyFrame[6].alpha(), 0);
    QCOMPARE(s->keyStates[0][5].level, 255);
}

// QColor is a plain value type, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestLightCore)
#include "test_lightcore.moc"
