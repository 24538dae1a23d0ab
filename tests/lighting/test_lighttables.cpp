// Colour tables of the light effects: values, the rules that derive the
// layout variants of the key maps, and the selection by layout and model.

#include "lighteffecttables.h"

#include <QColor>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Masking drops the alpha byte, so a comparison through this function says nothing about opacity;
// the tests that care check the top byte separately. Padding keeps leading zeros: 0xFF003FFF
// becomes 3FFF after the mask and conversion, then "003FFF", the upper-case six-digit form of the
// expected strings.
QString hex(LightColor c)
{
    return QString::number(c & 0xFFFFFFu, 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

// Selects the family of key maps in the data-driven tests. The rows store it as a plain int, so
// the test columns need no metatype for this enum.
enum Table { Diagonal, Radar };

// Returns a reference into the tables, so nothing is copied. The slot is used as an index without
// a range check: the -1 that lightKeyMapSlot gives when no map fits must not be passed in. A table
// value other than Diagonal selects the radar maps.
const LightKeyMap &keyMap(int table, int slot)
{
    return table == Diagonal ? waveDiagonalMaps[slot] : radarMaps[slot];
}

// Every colour of every key map and side strip, with a label for messages.
struct NamedColor
{
    // Identifies the entry in a failure message, for example "radarMaps 3[2][10]" for slot 3, row
    // 2, column 10.
    QString where;
    LightColor color;
};

// Flattens the tables into one list so that a single loop can apply the same rule to each entry.
// The palettes are left out because that rule would reject the white in some of them.
QVector<NamedColor> allMapColors()
{
    QVector<NamedColor> out;
    // Appends to the captured list, so the calls below determine the order of the entries and thus
    // which bad entry is reported first.
    auto addMap = [&](const QString &name, const LightKeyMap &map) {
        for (int r = 0; r < LightRows; ++r)
            for (int c = 0; c < LightColumns; ++c)
                out.append({QStringLiteral("%1[%2][%3]").arg(name).arg(r).arg(c), map[r][c]});
    };
    addMap(QStringLiteral("waveMapWide"), waveMapWide);
    addMap(QStringLiteral("waveMapNarrow"), waveMapNarrow);
    // The diagonal and radar maps are indexed by the same slot numbers, so one loop covers both
    // families.
    for (int s = 0; s < KeyMapSlotCount; ++s) {
        addMap(QStringLiteral("waveDiagonalMaps %1").arg(s), waveDiagonalMaps[s]);
        addMap(QStringLiteral("radarMaps %1").arg(s), radarMaps[s]);
    }
    // Strips differ in length, so the inner loop takes its bound from the strip's own count rather
    // than from a shared constant.
    for (int m = 0; m < SideWaveMapCount; ++m)
        for (int i = 0; i < sideLightRainbowMaps[m].count; ++i)
            out.append({QStringLiteral("side map %1 entry %2").arg(m).arg(i),
                        sideLightRainbowMaps[m].colors[i]});
    return out;
}

} // namespace

// Qt Test calls the private slots itself. A slot whose name ends in _data runs before its namesake
// and fills a table, and the namesake then runs once per row. The class has no data members, so no
// test depends on what an earlier one left behind.
class TestLightTables : public QObject
{
    Q_OBJECT

private slots:
    void mapEntriesAreOpaqueSaturatedOrBlack();
    void spotValues_data();
    void spotValues();
    void derivedMaps_data();
    void derivedMaps();
    void diagonalL108BlacksTwoKeys();
    void keypadMaps_data();
    void keypadMaps();
    void layoutSelection_data();
    void layoutSelection();
    void waveStartColors();
    void radarStartColors();
    void sideStrips_data();
    void sideStrips();
    void sideStripRepeats();
    void sideWaveStartColors_data();
    void sideWaveStartColors();
    void palettes();
    void rhythmStartColors();
    void generatedFileIsCurrent();
};

void TestLightTables::mapEntriesAreOpaqueSaturatedOrBlack()
{
    // A mistyped digit in the data almost always breaks this.
    for (const NamedColor &nc : allMapColors()) {
        // fromRgba keeps the alpha byte. The QColor constructor that takes a QRgb ignores it and
        // yields an opaque colour, which would make the alpha check below pass for any input.
        const QColor c = QColor::fromRgba(nc.color);
        QVERIFY2(c.alpha() == 255, qPrintable(nc.where));
        const int hi = qMax(c.red(), qMax(c.green(), c.blue()));
        const int lo = qMin(c.red(), qMin(c.green(), c.blue()));
        // Either the colour is black, or its largest channel is 255 and its smallest 0. 5DFF00
        // passes with hi 255 and lo 0; 5DFE00 fails on hi and 5DFF01 on lo. White fails too, since
        // its lo is 255.
        QVERIFY2(hi == 0 || (hi == 255 && lo == 0), qPrintable(nc.where + QLatin1Char(' ') + hex(nc.color)));
    }
}

// Pins single entries to literal values. The rule checks in derivedMaps compare tables with each
// other, so an error carried through both sides would pass there; the literals here catch it at
// the chosen positions.
void TestLightTables::spotValues_data()
{
    QTest::addColumn<LightColor>("color");
    QTest::addColumn<QString>("expected");

    QTest::newRow("wide [0][7]") << waveMapWide[0][7] << "5DFF00";
    QTest::newRow("wide [3][0]") << waveMapWide[3][0] << "FF1E00";
    QTest::newRow("wide [5][18]") << waveMapWide[5][18] << "9D00FF";
    QTest::newRow("wide [5][21]") << waveMapWide[5][21] << "FF003F";
    QTest::newRow("narrow [2][0]") << waveMapNarrow[2][0] << "FF0028";
    QTest::newRow("narrow [3][13]") << waveMapNarrow[3][13] << "7D00FF";
    QTest::newRow("narrow [5][17]") << waveMapNarrow[5][17] << "FF0055";
    // The narrow map is black at these two positions, whereas the wide map has a colour at
    // [5][21].
    QTest::newRow("narrow [0][18]") << waveMapNarrow[0][18] << "000000";
    QTest::newRow("narrow [5][21]") << waveMapNarrow[5][21] << "000000";

    const LightKeyMap &d = waveDiagonalMaps[KeyMapDefault];
    QTest::newRow("diag D [0][1]") << d[0][1] << "000000";
    QTest::newRow("diag D [0][20]") << d[0][20] << "FF003F";
    QTest::newRow("diag D [2][14]") << d[2][14] << "5AFF00";
    QTest::newRow("diag D [3][11]") << d[3][11] << "FF0000";
    QTest::newRow("diag D [5][21]") << d[5][21] << "FF003F";
    // Many of the variant entries from here on lie in rows that derivedMaps skips through its
    // mask: row 3 for L34, rows 2 and 4 for L61 and L83, row 4 for L63, L68 and L97, and rows 2 to
    // 5 for L81. If a mask changes, choose the positions here to match.
    QTest::newRow("diag L34 [3][3]") << waveDiagonalMaps[KeyMapL34][3][3] << "FF0000";
    QTest::newRow("diag L34 [3][21]") << waveDiagonalMaps[KeyMapL34][3][21] << "FF0000";
    QTest::newRow("diag L61 [2][13]") << waveDiagonalMaps[KeyMapL61][2][13] << "00FFBE";
    QTest::newRow("diag L61 [4][12]") << waveDiagonalMaps[KeyMapL61][4][12] << "00FF6E";
    QTest::newRow("diag L63 [4][12]") << waveDiagonalMaps[KeyMapL63][4][12] << "00FFBE";
    QTest::newRow("diag L63 [4][18]") << waveDiagonalMaps[KeyMapL63][4][18] << "000000";
    QTest::newRow("diag L63 [2][13]") << waveDiagonalMaps[KeyMapL63][2][13] << "00FFBE";
    QTest::newRow("diag L68 [4][12]") << waveDiagonalMaps[KeyMapL68][4][12] << "00FF78";
    QTest::newRow("diag L81 [2][13]") << waveDiagonalMaps[KeyMapL81][2][13] << "000000";
    QTest::newRow("diag L81 [3][1]") << waveDiagonalMaps[KeyMapL81][3][1] << "000000";
    QTest::newRow("diag L81 [4][2]") << waveDiagonalMaps[KeyMapL81][4][2] << "00FF78";
    QTest::newRow("diag L81 [5][19]") << waveDiagonalMaps[KeyMapL81][5][19] << "FF003F";
    QTest::newRow("diag L81 [5][20]") << waveDiagonalMaps[KeyMapL81][5][20] << "000000";
    QTest::newRow("diag L83 [2][13]") << waveDiagonalMaps[KeyMapL83][2][13] << "000000";
    QTest::newRow("diag L83 [4][13]") << waveDiagonalMaps[KeyMapL83][4][13] << "00FF5A";
    QTest::newRow("diag L97 [4][13]") << waveDiagonalMaps[KeyMapL97][4][13] << "00FFBE";
    QTest::newRow("diag L97 [2][13]") << waveDiagonalMaps[KeyMapL97][2][13] << "000000";

    QTest::newRow("radar [0][0]") << radarMap[0][0] << "35FF00";
    QTest::newRow("radar [2][10]") << radarMap[2][10] << "00FF3F";
    QTest::newRow("radar [3][11]") << radarMap[3][11] << "FF00D3";
    QTest::newRow("radar [5][21]") << radarMap[5][21] << "C900FF";
    // These values follow from the radar rules in derivedMaps_data. L83 [0][0] reads base [0][2].
    // L61 moves down one row and shifts by three, so its [0][0] and [1][0] both read base [0][3]
    // and share 14FF00, while [5][18] reads base [4][21].
    QTest::newRow("radar L83 [0][0]") << radarMaps[KeyMapL83][0][0] << "21FF00";
    QTest::newRow("radar L61 [0][0]") << radarMaps[KeyMapL61][0][0] << "14FF00";
    QTest::newRow("radar L61 [1][0]") << radarMaps[KeyMapL61][1][0] << "14FF00";
    QTest::newRow("radar L61 [5][18]") << radarMaps[KeyMapL61][5][18] << "9D00FF";

    // Several of these are the last entry of their strip, such as index 40 of 41 or 48 of 49, so a
    // lost or added entry further up would normally move a different colour there.
    QTest::newRow("side 41 [40]") << sideWaveMap41[40] << "FF0010";
    QTest::newRow("side 33B [15]") << sideWaveMap33B[15] << "00D2FF";
    QTest::newRow("side 33C [7]") << sideWaveMap33C[7] << "FF0000";
    QTest::newRow("side 14A [11]") << sideWaveMap14A[11] << "AB00FF";
    QTest::newRow("side 27 [26]") << sideWaveMap27[26] << "FF0040";
    QTest::newRow("side 49 [48]") << sideWaveMap49[48] << "FF0030";
    QTest::newRow("side 6 [5]") << sideWaveMap6[5] << "8000FF";
    QTest::newRow("side 8 [7]") << sideWaveMap8[7] << "FF00FF";
    QTest::newRow("side 14B [6]") << sideWaveMap14B[6] << "FF0000";
    QTest::newRow("side 16 [2]") << sideWaveMap16[2] << "0080FF";
}

void TestLightTables::spotValues()
{
    QFETCH(LightColor, color);
    QFETCH(QString, expected);
    QCOMPARE(hex(color), expected);
    // Needed because hex() has discarded the alpha byte: a transparent colour with the right RGB
    // digits would pass the comparison above.
    QCOMPARE(color >> 24, 0xFFu);
}

// Each row names a map, the map it is derived from, and the parameters of the rule. A row with
// rowsDown, shift and rotate all 0 demands plain equality outside the masked rows.
void TestLightTables::derivedMaps_data()
{
    // map[r][c] = base[max(r - rowsDown, 0)][c + shift] (black past column 21),
    // or base[r][(c + rotate) mod 22]; rows in the mask have values of their own.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("rowsDown");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("rotate");
    // Bit r set means row r is skipped. 0x3C is binary 111100, so rows 2 to 5 are skipped and the
    // rule covers rows 0 and 1; 1 << 2 | 1 << 4 skips rows 2 and 4.
    QTest::addColumn<int>("ownRows");

    // Rotation wraps instead of running into black: column 14 reads base column 21, and column 15
    // reads (15 + 7) mod 22 = 0.
    QTest::newRow("diag L34") << int(Diagonal) << int(KeyMapL34) << int(KeyMapDefault) << 0 << 0 << 7 << (1 << 3);
    QTest::newRow("diag L61") << int(Diagonal) << int(KeyMapL61) << int(KeyMapDefault) << 0 << 3 << 0 << (1 << 2 | 1 << 4);
    // The base here is another variant, not the default map. Row 2, which L61 does not derive from
    // the default, is therefore still checked as equal between the two, and just row 4 is exempt.
    // L68 and L97 are handled the same way.
    QTest::newRow("diag L63 as L61") << int(Diagonal) << int(KeyMapL63) << int(KeyMapL61) << 0 << 0 << 0 << (1 << 4);
    QTest::newRow("diag L68 as L61") << int(Diagonal) << int(KeyMapL68) << int(KeyMapL61) << 0 << 0 << 0 << (1 << 4);
    QTest::newRow("diag L81") << int(Diagonal) << int(KeyMapL81) << int(KeyMapDefault) << 0 << 3 << 0 << 0x3C;
    QTest::newRow("diag L83") << int(Diagonal) << int(KeyMapL83) << int(KeyMapDefault) << 0 << 2 << 0 << (1 << 2 | 1 << 4);
    QTest::newRow("diag L97 as L83") << int(Diagonal) << int(KeyMapL97) << int(KeyMapL83) << 0 << 0 << 0 << (1 << 4);

    QTest::newRow("radar L108") << int(Radar) << int(KeyMapL108) << int(KeyMapDefault) << 0 << 0 << 0 << 0;
    QTest::newRow("radar L34") << int(Radar) << int(KeyMapL34) << int(KeyMapDefault) << 0 << 0 << 7 << 0;
    // The three layouts share one rule. With rowsDown 1, rows 0 and 1 both read base row 0 and row
    // 5 reads row 4, so base row 5 is not used.
    QTest::newRow("radar L61") << int(Radar) << int(KeyMapL61) << int(KeyMapDefault) << 1 << 3 << 0 << 0;
    QTest::newRow("radar L63") << int(Radar) << int(KeyMapL63) << int(KeyMapDefault) << 1 << 3 << 0 << 0;
    QTest::newRow("radar L68") << int(Radar) << int(KeyMapL68) << int(KeyMapDefault) << 1 << 3 << 0 << 0;
    QTest::newRow("radar L81") << int(Radar) << int(KeyMapL81) << int(KeyMapDefault) << 0 << 3 << 0 << 0;
    QTest::newRow("radar L83") << int(Radar) << int(KeyMapL83) << int(KeyMapDefault) << 0 << 2 << 0 << 0;
    QTest::newRow("radar L97") << int(Radar) << int(KeyMapL97) << int(KeyMapDefault) << 0 << 2 << 0 << 0;
}

// Recomputes each unmasked entry from the base map and compares the full value, alpha included.
// The rule is evaluated here independently of how the tables were produced.
void TestLightTables::derivedMaps()
{
    QFETCH(int, table);
    QFETCH(int, slot);
    QFETCH(int, base);
    QFETCH(int, rowsDown);
    QFETCH(int, shift);
    QFETCH(int, rotate);
    QFETCH(int, ownRows);

    const LightKeyMap &map = keyMap(table, slot);
    const LightKeyMap &from = keyMap(table, base);
    for (int r = 0; r < LightRows; ++r) {
        if (ownRows & (1 << r))
            continue;
        for (int c = 0; c < LightColumns; ++c) {
            LightColor expected;
            // A non-zero rotate takes precedence, and rowsDown and shift are then ignored, so a
            // row of the test data should not combine them. For the shift branch with shift 3,
            // columns 0 to 18 read base columns 3 to 21, and columns 19 to 21 fall through to
            // black.
            if (rotate)
                expected = from[r][(c + rotate) % LightColumns];
            else if (c + shift < LightColumns)
                expected = from[qMax(r - rowsDown, 0)][c + shift];
            else
                expected = LightBlack;
            QVERIFY2(map[r][c] == expected,
                     qPrintable(QStringLiteral("[%1][%2] is %3, rule gives %4")
                                    .arg(r).arg(c).arg(hex(map[r][c]), hex(expected))));
        }
    }
}

// The difference from the default map is two keys in rows that otherwise match. The mask in
// derivedMaps exempts whole rows, so this test goes key by key and keeps the other columns of rows
// 2 and 4 covered.
void TestLightTables::diagonalL108BlacksTwoKeys()
{
    const LightKeyMap &d = waveDiagonalMaps[KeyMapDefault];
    const LightKeyMap &m = waveDiagonalMaps[KeyMapL108];
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            // True at [2][13] and [4][13]. The key between them, [3][13], must still carry the
            // default map's colour.
            const bool own = c == 13 && (r == 2 || r == 4);
            QCOMPARE(hex(m[r][c]), own ? QStringLiteral("000000") : hex(d[r][c]));
        }
    }
}

void TestLightTables::keypadMaps_data()
{
    // Layout 21: columns 18 to 21 (and for DambryBTRGB 0 to 3) take the base
    // map's columns 8 to 11; everything else is the base map.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("leftBlock");

    QTest::newRow("radar BulpinRGB") << int(Radar) << int(KeyMapL21Bulpin) << false;
    QTest::newRow("radar DambryBTRGB") << int(Radar) << int(KeyMapL21Dambry) << true;
    QTest::newRow("diag BulpinRGB") << int(Diagonal) << int(KeyMapL21Bulpin) << false;
    QTest::newRow("diag DambryBTRGB") << int(Diagonal) << int(KeyMapL21Dambry) << true;
}

// Maps each column back to its source column in the base map of the same family and requires equal
// values, alpha included.
void TestLightTables::keypadMaps()
{
    QFETCH(int, table);
    QFETCH(int, slot);
    QFETCH(bool, leftBlock);

    const LightKeyMap &map = keyMap(table, slot);
    const LightKeyMap &base = keyMap(table, KeyMapDefault);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            // Columns keep their own source unless a block replaces it: 18 reads 8 and 21 reads
            // 11, and with leftBlock 0 reads 8 and 3 reads 11. Columns 4 to 17 stay as they are in
            // both cases. The two blocks do not overlap, so the order of the tests does not
            // matter.
            int src = c;
            if (c >= 18)
                src = 8 + (c - 18);
            else if (leftBlock && c < 4)
                src = 8 + c;
            QVERIFY2(map[r][c] == base[r][src], qPrintable(QStringLiteral("[%1][%2]").arg(r).arg(c)));
        }
    }
    // The keypad block sees the centre of the pattern: no black key in it.
    for (int r = 0; r < LightRows; ++r)
        for (int c = 18; c < LightColumns; ++c)
            QVERIFY(map[r][c] != LightBlack);
}

// The slot and the narrow flag are separate columns because the two choices do not go together:
// layouts 97 to 99 have a key map slot of their own but keep the wide wave map, as do 34, 108 and
// 21.
void TestLightTables::layoutSelection_data()
{
    QTest::addColumn<int>("layoutId");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("narrow");

    QTest::newRow("104") << 104 << "BavrinRGB" << int(KeyMapDefault) << false;
    QTest::newRow("70 unknown") << 70 << "" << int(KeyMapDefault) << false;
    QTest::newRow("0") << 0 << "" << int(KeyMapDefault) << false;
    QTest::newRow("108") << 108 << "" << int(KeyMapL108) << false;
    QTest::newRow("34") << 34 << "BalsarRGB" << int(KeyMapL34) << false;
    QTest::newRow("61") << 61 << "" << int(KeyMapL61) << true;
    QTest::newRow("62") << 62 << "" << int(KeyMapL61) << true;
    QTest::newRow("63") << 63 << "" << int(KeyMapL63) << true;
    QTest::newRow("65") << 65 << "" << int(KeyMapL63) << true;
    QTest::newRow("64 not grouped") << 64 << "" << int(KeyMapDefault) << false;
    QTest::newRow("68") << 68 << "" << int(KeyMapL68) << true;
    QTest::newRow("69") << 69 << "" << int(KeyMapL68) << true;
    QTest::newRow("81") << 81 << "" << int(KeyMapL81) << true;
    QTest::newRow("82") << 82 << "" << int(KeyMapL81) << true;
    QTest::newRow("84") << 84 << "" << int(KeyMapL81) << true;
    QTest::newRow("83") << 83 << "" << int(KeyMapL83) << true;
    QTest::newRow("87") << 87 << "" << int(KeyMapL83) << true;
    QTest::newRow("88") << 88 << "" << int(KeyMapL83) << true;
    QTest::newRow("91") << 91 << "" << int(KeyMapL83) << true;
    QTest::newRow("97") << 97 << "" << int(KeyMapL97) << false;
    QTest::newRow("98") << 98 << "" << int(KeyMapL97) << false;
    QTest::newRow("99") << 99 << "" << int(KeyMapL97) << false;
    // Layout 21 needs both the id and the exact model name. Another model, or the same name in
    // different case, gives -1 rather than the default slot, and a listed name on layout 104 has
    // no effect.
    QTest::newRow("21 BulpinRGB") << 21 << "BulpinRGB" << int(KeyMapL21Bulpin) << false;
    QTest::newRow("21 DambryBTRGB") << 21 << "DambryBTRGB" << int(KeyMapL21Dambry) << false;
    QTest::newRow("21 other model") << 21 << "BalsarRGB" << -1 << false;
    QTest::newRow("21 name case differs") << 21 << "bulpinrgb" << -1 << false;
    QTest::newRow("BulpinRGB on 104") << 104 << "BulpinRGB" << int(KeyMapDefault) << false;
}

// The slot depends on layout and model, the wave map on the layout alone.
void TestLightTables::layoutSelection()
{
    QFETCH(int, layoutId);
    QFETCH(QString, model);
    QFETCH(int, slot);
    QFETCH(bool, narrow);

    QCOMPARE(lightKeyMapSlot(layoutId, model), slot);
    // Compares addresses, so the function must return the table itself by reference; a copy with
    // equal contents would fail.
    QCOMPARE(&waveMapForLayout(layoutId), narrow ? &waveMapNarrow : &waveMapWide);
}

// Checks how layout, direction and position lead to a colour, including the inputs that must fall
// back to black.
void TestLightTables::waveStartColors()
{
    const QString model = QStringLiteral("BavrinRGB");
    // Directions 2 and 3: one colour per row, whatever the column.
    const QStringList narrowRows = {"FF00FF", "0000FF", "00FFFF", "00FF00", "FFFF00", "FF0000"};
    // The row colours follow the same split as the wave maps: layout 61 is narrow and 104 wide.
    // Entry r of each list belongs to row r, so both lists need LightRows entries.
    const QStringList wideRows = {"003FFF", "00FFFF", "00FF3F", "7FFF00", "FFBF00", "FF0000"};
    for (int dir : {2, 3}) {
        for (int r = 0; r < LightRows; ++r) {
            for (int c = 0; c < LightColumns; ++c) {
                QCOMPARE(hex(waveStartColor(61, model, dir, r, c)), narrowRows.at(r));
                QCOMPARE(hex(waveStartColor(104, model, dir, r, c)), wideRows.at(r));
            }
        }
    }

    // Directions 0 and 1 read the map at the key; 4 and 5 the diagonal map.
    QCOMPARE(hex(waveStartColor(83, model, 1, 3, 13)), QStringLiteral("7D00FF"));
    // The same key as in the line above, but layout 97 uses the wide map, so the colour differs
    // from the narrow map's 7D00FF.
    QCOMPARE(hex(waveStartColor(97, model, 0, 3, 13)), QStringLiteral("00D3FF"));
    // Reads the L83 diagonal map at [4][13], an entry also pinned in spotValues_data.
    QCOMPARE(hex(waveStartColor(83, model, 5, 4, 13)), QStringLiteral("00FF5A"));
    // Column 19 lies in the keypad block, so the colour comes from column 9 of the default
    // diagonal map.
    QCOMPARE(hex(waveStartColor(21, QStringLiteral("BulpinRGB"), 4, 2, 19)), QStringLiteral("FF0000"));

    // Layout 21 with another model, unknown directions and positions off the
    // grid give black.
    for (int r = 0; r < LightRows; ++r)
        for (int c = 0; c < LightColumns; ++c)
            QCOMPARE(waveStartColor(21, model, 4, r, c), LightBlack);
    // These calls sit just outside each limit: directions 6 and -1, row 6, row -1 and column 22.
    // They use directions of all three kinds, so the bounds must also hold for direction 2, where
    // the colour depends on the row and not on the column.
    QCOMPARE(waveStartColor(104, model, 6, 1, 1), LightBlack);
    QCOMPARE(waveStartColor(104, model, -1, 1, 1), LightBlack);
    QCOMPARE(waveStartColor(104, model, 0, 6, 0), LightBlack);
    QCOMPARE(waveStartColor(104, model, 2, -1, 0), LightBlack);
    QCOMPARE(waveStartColor(104, model, 4, 0, 22), LightBlack);
}

// The comparisons use full values rather than hex(), so the black returned for a missing map or
// position must be opaque black like LightBlack.
void TestLightTables::radarStartColors()
{
    const QString model = QStringLiteral("DalsarRGB");
    for (int r = 0; r < LightRows; ++r) {
        // Layout 83 shifts by two, so columns 20 and 21 would read base columns 22 and 23, past
        // the last one. Column 19 still has a source.
        QCOMPARE(radarStartColor(83, model, r, 20), LightBlack);
        QCOMPARE(radarStartColor(83, model, r, 21), LightBlack);
        // This model has no map for layout 21, so even a column inside the keypad block is black.
        QCOMPARE(radarStartColor(21, model, r, 19), LightBlack);
    }
    // The shift of two makes column 0 read radar column 2.
    QCOMPARE(radarStartColor(83, model, 0, 0), radarMap[0][2]);
    QCOMPARE(radarStartColor(104, model, 5, 10), 0xFFFF0000u);
    // Column 2 is in the left block of this model, so it reads radar column 8 + 2 = 10.
    QCOMPARE(radarStartColor(21, QStringLiteral("DambryBTRGB"), 5, 2), radarMap[5][10]);
    QCOMPARE(radarStartColor(104, model, 0, -1), LightBlack);
}

// The first and last colours tell apart several strips of equal length: the two 14-entry ones
// start with FF0000 and 8000FF, and the two 45-entry ones end with FF00AC and FF0000.
void TestLightTables::sideStrips_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("BoglinRGB") << "BoglinRGB" << 8 << "FF0000" << "FF00FF";
    QTest::newRow("BodrovJPRGB") << "BodrovJPRGB" << 8 << "FF0000" << "FF00FF";
    QTest::newRow("DarmetRGB") << "DarmetRGB" << 14 << "FF0000" << "FF0055";
    QTest::newRow("BonnikRGB") << "BonnikRGB" << 14 << "8000FF" << "8000FF";
    QTest::newRow("BovrinUKRGB") << "BovrinUKRGB" << 16 << "8000FF" << "8000FF";
    QTest::newRow("BavrinRGB") << "BavrinRGB" << 41 << "FF0000" << "FF0010";
    QTest::newRow("BulpinRGB") << "BulpinRGB" << 33 << "FF0000" << "00FF7F";
    QTest::newRow("DambryBTRGB") << "DambryBTRGB" << 33 << "FF0000" << "00FF7F";
    QTest::newRow("DortunRGB") << "DortunRGB" << 33 << "FF0000" << "FF0000";
    QTest::newRow("DalvenRGB") << "DalvenRGB" << 33 << "FF0000" << "00FF7F";
    QTest::newRow("BulsarRGB") << "BulsarRGB" << 27 << "FF0000" << "FF0040";
    QTest::newRow("DadrovRGB") << "DadrovRGB" << 49 << "FF0000" << "FF0030";
    QTest::newRow("Doskel") << "Doskel" << 6 << "FF0000" << "8000FF";
    QTest::newRow("DonnikRGB") << "DonnikRGB" << 6 << "FF0000" << "8000FF";
    QTest::newRow("DurmetRGB") << "DurmetRGB" << 45 << "FF0000" << "FF00AC";
    QTest::newRow("DuraskBTRGB") << "DuraskBTRGB" << 45 << "FF0000" << "FF0000";
    // A name without a strip must give count 0 and no pointer. The empty first and last strings
    // are placeholders that sideStrips does not compare.
    QTest::newRow("unknown model") << "DaskelRGB" << 0 << "" << "";
    QTest::newRow("name case differs") << "dadrovrgb" << 0 << "" << "";
    QTest::newRow("empty name") << "" << 0 << "" << "";
}

void TestLightTables::sideStrips()
{
    QFETCH(QString, model);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const LightColorList strip = sideWaveMapForModel(model);
    QCOMPARE(strip.count, count);
    // The return is required: an empty strip has a null pointer, and the checks below would read
    // entry 0 and entry -1 through it.
    if (count == 0) {
        QVERIFY(!strip.colors);
        return;
    }
    QCOMPARE(hex(strip.colors[0]), first);
    QCOMPARE(hex(strip.colors[count - 1]), last);
}

// Compares strips with each other or with their own earlier entries, which covers the positions
// between the ends that sideStrips looks at.
void TestLightTables::sideStripRepeats()
{
    // The 45-entry strip of DustelRGB is the start of DadrovRGB's 49.
    for (int i = 0; i < 45; ++i)
        QCOMPARE(hex(sideWaveMap45A[i]), hex(sideWaveMap49[i]));
    // Two strips go round a 22-colour cycle.
    for (int i = 22; i < 33; ++i)
        QCOMPARE(hex(sideWaveMap33A[i]), hex(sideWaveMap33A[i - 22]));
    // Indices 22 to 43 are a full second lap, and 44 opens a third: it must equal entry 22, which
    // was compared with entry 0.
    for (int i = 22; i < 45; ++i)
        QCOMPARE(hex(sideWaveMap45B[i]), hex(sideWaveMap45B[i - 22]));
}

// A segment that is not valid turns black and does not use up a strip entry. With "11011",
// segments 0 and 1 take entries 0 and 1, segment 2 is black, and segment 3 takes entry 2, FF3E00.
// Once the strip runs out, further valid segments are black: six entries for eight segments leave
// the last two without colour.
void TestLightTables::sideWaveStartColors_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("valid"); // one character per segment, '1' = valid
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("third segment not valid")
        << "DadrovRGB" << "11011"
        << QStringList{"FF0000", "FF1F00", "000000", "FF3E00", "FF5D00"};
    QTest::newRow("first segments not valid")
        << "Doskel" << "0011"
        << QStringList{"000000", "000000", "FF0000", "FFFF00"};
    QTest::newRow("more valid segments than entries")
        << "Doskel" << "11111111"
        << QStringList{"FF0000", "FFFF00", "00FF00", "00FFFF", "0000FF", "8000FF", "000000", "000000"};
    QTest::newRow("model without a strip")
        << "DaskelRGB" << "111"
        << QStringList{"000000", "000000", "000000"};
    QTest::newRow("no segments") << "DadrovRGB" << "" << QStringList{};
}

// The leading :: in the call below is needed because this member has the same name as the function
// under test and would hide it.
void TestLightTables::sideWaveStartColors()
{
    QFETCH(QString, model);
    QFETCH(QString, valid);
    QFETCH(QStringList, expected);

    // QVector<bool> stores real bools, so constData() can be passed as a pointer to them;
    // std::vector<bool> packs its bits and could not be used this way.
    QVector<bool> flags;
    for (QChar ch : valid)
        flags.append(ch == QLatin1Char('1'));
    // One spare entry past the end shows that nothing beyond count is written.
    QVector<LightColor> out(flags.size() + 1, 0x12345678u);
    ::sideWaveStartColors(model, flags.constData(), flags.size(), out.data());
    QStringList got;
    for (int i = 0; i < flags.size(); ++i)
        got.append(hex(out[i]));
    // A segment left unwritten would still hold the filler and show up here as 345678. The alpha
    // loop below then checks that black segments are opaque as well.
    QCOMPARE(got, expected);
    for (int i = 0; i < flags.size(); ++i)
        QCOMPARE(out[i] >> 24, 0xFFu);
    // With no segments the loops above do nothing, and this is the check that the function left
    // the buffer alone.
    QCOMPARE(out.last(), 0x12345678u);
}

// Each palette is compared as one string, so a wrong colour and a wrong order both fail, and the
// message shows the whole palette.
void TestLightTables::palettes()
{
    // The pointer carries no length, so n must be the palette's size: a larger value reads past
    // the array, and a smaller one leaves the tail unchecked.
    auto joined = [](const LightColor *p, int n) {
        QStringList s;
        for (int i = 0; i < n; ++i)
            s.append(hex(p[i]));
        return s.join(QLatin1Char(' '));
    };
    QCOMPARE(joined(fullColorPalette, 10),
             QStringLiteral("FF00FF BF00FF 9600FF 7F00FF 007FFF 00FFBF 00FF3F 7FFF00 FFFF00 FF7F00"));
    QCOMPARE(joined(breathPalette, 8), QStringLiteral("FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FFFFFF 000000"));
    QCOMPARE(joined(twinklePalette, 9),
             QStringLiteral("FF0000 FF8000 FFFF00 00FF00 00FFFF 0000FF FF00FF FFFFFF 000000"));
    QCOMPARE(joined(speedRespondPalette, 6), QStringLiteral("FFFF00 00FF00 00FFFF 0000FF FF00FF FF0000"));
    QCOMPARE(joined(collisionPalette, 8), QStringLiteral("FF00FF 7F00FF 007FFF 00FFBF 00FF3F FFFF00 FF7F00 FF3F00"));
    QCOMPARE(joined(rainbow8Palette, 8), QStringLiteral("FF0000 FF8000 FFFF00 00FF00 00FFFF FF00FF 8000FF 0000FF"));
    QCOMPARE(joined(mouseReactionPalette, 8),
             QStringLiteral("FF8000 FFFF00 00FF00 00FFFF 0000FF 8000FF FF00FF FF0000"));
    QCOMPARE(joined(rhythmPalette, 11),
             QStringLiteral("FF0000 FF8000 FFFF00 80FF00 00FF00 00FF80 00FFFF 0080FF 0000FF 8000FF FF00FF"));
    // Each repeated piece ends in a space, so the 18 blacks join directly to the four colours and
    // give 22 entries.
    QCOMPARE(joined(rhythmPalette21, 22),
             QStringLiteral("000000 ").repeated(18) + QStringLiteral("FF0000 FFFF00 00FFFF 8000FF"));
    // Seven colours followed by four blacks fill the 11 places; rhythmStartColors relies on that
    // black tail for bars 7 and 8.
    QCOMPARE(joined(rhythmPalette34, 11),
             QStringLiteral("FF0000 FF8000 FFFF00 00FF00 00FFFF 0000FF 8000FF 000000 000000 000000 000000"));

    // Every palette colour is opaque, black and white included.
    for (const LightColor c : breathPalette)
        QCOMPARE(c >> 24, 0xFFu);
    for (const LightColor c : twinklePalette)
        QCOMPARE(c >> 24, 0xFFu);
    for (const LightColor c : rhythmPalette21)
        QCOMPARE(c >> 24, 0xFFu);
}

void TestLightTables::rhythmStartColors()
{
    // Comparing with the address of the first element shows which table was chosen, not just that
    // the colours match. The bare array name would have array type, which QCOMPARE does not accept
    // against a pointer.
    QCOMPARE(rhythmPaletteForLayout(34).colors, &rhythmPalette34[0]);
    QCOMPARE(rhythmPaletteForLayout(21).colors, &rhythmPalette21[0]);
    QCOMPARE(rhythmPaletteForLayout(21).count, 22);
    QCOMPARE(rhythmPaletteForLayout(61).colors, &rhythmPalette[0]);
    QCOMPARE(rhythmPaletteForLayout(61).count, 11);

    // Layout 34 with 7 bars: the seven columns take bars 0 to 6, the seven
    // colours in order. With 11 bars they fall on bars 2 to 8, and the last
    // two reach the black end of the palette.
    const QStringList seven = {"FF0000", "FF8000", "FFFF00", "00FF00", "00FFFF", "0000FF", "8000FF"};
    for (int bar = 0; bar < 7; ++bar)
        QCOMPARE(hex(rhythmStartColor(34, bar)), seven.at(bar));
    QCOMPARE(hex(rhythmStartColor(34, 6)), QStringLiteral("8000FF"));
    QCOMPARE(hex(rhythmStartColor(34, 7)), QStringLiteral("000000"));
    QCOMPARE(hex(rhythmStartColor(34, 8)), QStringLiteral("000000"));

    // Bars past the palette (22 bars on an 11-colour layout) are black.
    QCOMPARE(hex(rhythmStartColor(104, 10)), QStringLiteral("FF00FF"));
    QCOMPARE(rhythmStartColor(104, 11), LightBlack);
    QCOMPARE(rhythmStartColor(104, 21), LightBlack);
    QCOMPARE(rhythmStartColor(104, -1), LightBlack);
    // Index 21 is the last of the four colours that follow the 18 blacks.
    QCOMPARE(hex(rhythmStartColor(21, 21)), QStringLiteral("8000FF"));
}

// Runs the generator in its check mode as a separate process and takes the exit code as the
// verdict.
void TestLightTables::generatedFileIsCurrent()
{
    // lighteffecttables.cpp must be what the generator makes of the data
    // file; an edit of either alone fails here.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Without an interpreter the test is skipped, not failed, so a skipped result says nothing
    // about whether the tables are current.
    if (python.isEmpty())
        QSKIP("python3 not found");
    QProcess check;
    // LIGHT_TABLES_GENERATOR has to be a string literal supplied by the build, since
    // QStringLiteral works on literals and not on run-time strings.
    check.start(python, {QStringLiteral(LIGHT_TABLES_GENERATOR), QStringLiteral("--check")});
    // start() returns before the process has run. This wait fails after 30 seconds and also when
    // the process could not be started, so the exit status below is read for a finished run.
    QVERIFY(check.waitForFinished(30000));
    // The exit code has a meaning just after a normal exit, hence both conditions. The generator's
    // error output becomes the failure message.
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             check.readAllStandardError().constData());
}

// Creates a QCoreApplication, so the test runs without a display; QColor needs no GUI application.
// The moc file is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestLightTables)
#include "test_lighttables.moc"
