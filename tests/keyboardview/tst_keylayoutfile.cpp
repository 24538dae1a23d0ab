// The key-layout file: reading it from the resources or the configuration
// folder, the liberties of its JSON, the rows the view gets, the caption
// rules, the per-model rules, and the files that ship.

#include "keylayoutfile.h"
#include "modeltraits.h"
#include "scratch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A small layout: header with every flag, one side segment, an Esc key and a
// placeholder written with leading-zero numbers, and an Enter key on row 2.
const char *const kReference = R"({
  "Keyboard": {
    "KeyboardIntroduction": "87Key",
    "sideLightHave": 1,
    "supportOnboard": 1,
    "specialEnterKey": 1,
    "showOnboardSelect": 1,
    "specialEnterKeyShape": 1,
    "hidDeviceType": 2,
    "flag": "true"
  },
  "EveryKeyInfo_Row00": [
    {"PosX": 3, "PosY": 4, "Width": 5, "Height": 6, "Index": 1, "validStatus": 1, "Mark": "0x01"}
  ],
  "EveryKeyInfo_Row01": [
    {"PosX": 27, "PosY": 12, "Width": 31, "Height": 33, "Dec": 41, "qtDec": 27, "Character": "Esc"},
    {"PosX": -1, "PosY": -1, "Width": 00, "Height": 00, "Dec": 00, "qtDec": 00, "Character": "-"}
  ],
  "EveryKeyInfo_Row02": [
    {"PosX": 40, "PosY": 60, "Width": 73, "Height": 33, "Dec": 40, "qtDec": 13, "Character": "Enter"}
  ]
})";

// Each call builds a fresh QByteArray from the literal, so a test may edit its copy. The
// constructor stops at the terminating NUL, so the text holds none; a row that wants one has to
// append it.
QByteArray reference()
{
    return QByteArray(kReference);
}

// A layout with the given header members and rows (JSON member texts).
QByteArray layoutText(const QString &header, const QStringList &rows)
{
    // A null header leaves the "Keyboard" member out altogether, while an empty but non-null one
    // would still write "Keyboard": {}. The header-absent row relies on this by passing QString().
    QStringList members;
    if (!header.isNull())
        members << QStringLiteral("\"Keyboard\": {%1}").arg(header);
    members << rows;
    return QStringLiteral("{%1}").arg(members.join(QStringLiteral(", "))).toUtf8();
}

// The character argument is raw JSON text, quotes included, so a row can pass escapes such as
// "a\"b" untouched. It is filled in last, after both numbers, so a percent sign in it cannot be
// taken for a later placeholder.
QString keyJson(int x, int dec, const QString &character = QStringLiteral("\"K\""))
{
    return QStringLiteral(R"({"PosX": %1, "PosY": 5, "Width": 31, "Height": 33, "Dec": %2, "qtDec": 0, "Character": %3})")
        .arg(x)
        .arg(dec)
        .arg(character);
}

// The number lands behind a fixed 0, so it must be a single digit: 7 gives EveryKeyInfo_Row07,
// while 10 would give Row010. Entries are JSON texts from keyJson() or sideJson(), and an empty
// list gives an empty array.
QString row(int number, const QStringList &entries)
{
    return QStringLiteral("\"EveryKeyInfo_Row0%1\": [%2]").arg(number).arg(entries.join(QStringLiteral(", ")));
}

QString sideJson(int index, int valid, int rounded = 0)
{
    return QStringLiteral(R"({"PosX": 1, "PosY": 2, "Width": 7, "Height": 30, "Index": %1, "validStatus": %2, "isDrawRounded": %3})")
        .arg(index)
        .arg(valid)
        .arg(rounded);
}

// Side lighting is on, so row 00 is read in the tests that use this header. Two rows turn it off
// by replacing the exact text "sideLightHave": 1, so a change of spacing or value here would make
// those replacements do nothing.
const QString kFullHeader = QStringLiteral(
    R"("sideLightHave": 1, "supportOnboard": 0, "specialEnterKey": 0, "showOnboardSelect": 0, "specialEnterKeyShape": 0, "hidDeviceType": 1)");

// A cell counts as a key when its dec is not 0, which leaves out placeholders and padding. The
// comparison adds 1 or 0 per cell. Extra keys from row 07 lie outside keyRows and are not counted.
int realKeys(const KeyLayoutFile &layout)
{
    int n = 0;
    for (const auto &keys : layout.keyRows)
        for (const KeyLayoutInfo &key : keys)
            n += key.dec != 0;
    return n;
}

// The full pattern of an empty cell: position -1/-1, size 0, dec 0 and the caption "-". It matches
// what the second entry of the reference row 01 spells out.
bool isPlaceholder(const KeyLayoutInfo &key)
{
    return key.posX == -1 && key.posY == -1 && key.width == 0 && key.height == 0 && key.dec == 0
           && key.caption == QLatin1String("-");
}

// Keyboard models of the shipped device list: name -> (picture size, keys).
QMap<QString, QPair<QSize, int>> listedKeyboards()
{
    QMap<QString, QPair<QSize, int>> out;
    QFile file(QStringLiteral(":/images/configDir/hidList.xml"));
    // A missing resource gives an empty map instead of a failure here; shippedFiles() checks for
    // that before it loops.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    // atEnd() also turns true on an XML error, so a malformed list ends the loop and keeps the
    // entries read up to there. Attributes that are absent or not numeric become 0 through
    // toInt(), and a repeated hidName replaces the earlier entry.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("item")) {
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(QLatin1String("hidType")) == QLatin1String("keyboard"))
                out.insert(a.value(QLatin1String("hidName")).toString(),
                           qMakePair(QSize(a.value(QLatin1String("SizeWidth")).toInt(),
                                           a.value(QLatin1String("SizeHeight")).toInt()),
                                     a.value(QLatin1String("keyNum")).toInt()));
        }
    }
    return out;
}

} // namespace

// Qt Test finds the tests as private slots. A slot with a partner ending in _data runs once per
// row that the partner adds, and each QFETCH name must match an addColumn name and type. The slots
// without a partner run once.
class TestKeyLayoutFile : public QObject
{
    Q_OBJECT

private slots:
    void liberties_data();
    void liberties();
    void rowsAndHeader_data();
    void rowsAndHeader();
    void readFile_data();
    void readFile();
    void fileNameIsPathSafe();
    void captions_data();
    void captions();
    void enterNotch_data();
    void enterNotch();
    void roundedSegments_data();
    void roundedSegments();
    void shippedFiles();
    void generatedFilesAreCurrent();
};

void TestKeyLayoutFile::liberties_data()
{
    // Rows are variants of one reference text, and liberties() expects the same layout from each,
    // so a new variant must leave the checked numbers and the Esc caption alone.
    QTest::addColumn<QByteArray>("text");

    const QByteArray plain = reference();
    QByteArray text;
    QTest::newRow("as written") << plain;

    // The pattern finds the first digit after a member's colon and puts three zeros before it, so
    // 41 becomes 00041 and must still read as decimal 41, not as octal. The values -1 and the
    // quoted "0x01" do not match. With only two groups, \1000 is taken as group 1 followed by 000.
    text = QString::fromUtf8(plain).replace(QRegularExpression(QStringLiteral("(\": )(\\d)")),
                                            QStringLiteral("\\1000\\2")).toUtf8();
    QTest::newRow("leading zeros") << text;

    // The explicit length of 2 is needed to get the NUL into the array; without it the literal
    // would end at once and nothing would be appended.
    text = plain + QByteArray("\0}", 2);
    QTest::newRow("NUL and a stray brace after the object") << text;
    QTest::newRow("words after the object") << plain + "\r\n} trailing ] words {";

    text = plain;
    // Indentation becomes tabs and line ends become CR LF. No name or value in the reference holds
    // two blanks in a row, so only white space between tokens changes.
    text.replace("  ", "\t").replace("\n", "\r\n");
    QTest::newRow("tabs and CR LF") << text;

    // Every member name in lower case.
    QString lowered;
    const QString s = QString::fromUtf8(plain);
    // A quoted word counts as a member name only when a colon follows directly, so values such as
    // "Esc" and "true" keep their case.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\"(\\w+)\":")).globalMatch(s);
    int last = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text between the previous match and this one as it stands, then the name in
        // lower case: "PosX": becomes "posx":.
        lowered += s.mid(last, m.capturedStart() - last) + m.captured().toLower();
        last = m.capturedEnd();
    }
    // The text behind the last name has to be added by hand, or the final caption and the closing
    // brackets would be lost.
    lowered += s.mid(last);
    QTest::newRow("member names in lower case") << lowered.toUtf8();
    // toUpper() changes values as well as names, so the two captions are put back; the quotes in
    // the pattern keep "SPECIALENTERKEY" from matching "ENTER". Other values stay in upper case,
    // which is harmless to liberties() because it does not compare them.
    QTest::newRow("member names in upper case") << lowered.toUpper().replace(QLatin1String("\"ESC\""), QLatin1String("\"Esc\""))
                                                       .replace(QLatin1String("\"ENTER\""), QLatin1String("\"Enter\""))
                                                       .toUtf8();
}

void TestKeyLayoutFile::liberties()
{
    QFETCH(QByteArray, text);
    const KeyLayoutFile layout = KeyLayout::parse(text, QStringLiteral("BalmunRGB"));

    QVERIFY(layout.parsed);
    QVERIFY(layout.header.present);
    QCOMPARE(layout.header.sideLightHave, 1);
    QCOMPARE(layout.header.supportOnboard, 1);
    QCOMPARE(layout.header.specialEnterKey, 1);
    QCOMPARE(layout.header.hidDeviceType, 2);

    // Row 00 holds the side segments and is read here because the header sets sideLightHave to 1.
    QCOMPARE(layout.sideEntries.size(), 1);
    const SideLedLayoutInfo &led = layout.sideEntries.first();
    QCOMPARE(QRect(led.posX, led.posY, led.width, led.height), QRect(3, 4, 5, 6));
    QCOMPARE(led.index, 1);
    QCOMPARE(led.validStatus, 1);

    // keyRows starts at 0 with EveryKeyInfo_Row01, so row n of the file is index n - 1, and the
    // Enter key of row 02 is found at keyRows[1][0].
    const KeyLayoutInfo &esc = layout.keyRows[0][0];
    QCOMPARE(QRect(esc.posX, esc.posY, esc.width, esc.height), QRect(27, 12, 31, 33));
    QCOMPARE(esc.dec, 41);
    QCOMPARE(esc.qtDec, 27);
    QCOMPARE(esc.caption, QStringLiteral("Esc"));
    QVERIFY(isPlaceholder(layout.keyRows[0][1]));
    QCOMPARE(layout.keyRows[1][0].dec, 40);
    QCOMPARE(layout.keyRows[1][0].width, 73);
    // Esc and Enter are the two keys; the written placeholder and the cells added by padding have
    // dec 0.
    QCOMPARE(realKeys(layout), 2);
    // The reference has entries for two key rows with at most two cells each, so this shows that
    // short and absent rows are both filled to the full width.
    for (const auto &keys : layout.keyRows)
        QCOMPARE(keys.size(), KeyLayoutFile::kColumns);
}

void TestKeyLayoutFile::rowsAndHeader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<bool>("headerPresent");
    QTest::addColumn<int>("sideLightHave");
    QTest::addColumn<int>("hidDeviceType");
    QTest::addColumn<int>("sideEntries");
    // The expected number of cells with a non-zero dec, as realKeys() counts them, not the number
    // of cells in the grid.
    QTest::addColumn<int>("keys");
    // Row and column of a key to look at, with its Dec, PosX and caption.
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<int>("dec");
    QTest::addColumn<int>("posX");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("extraKeys");

    const QString m = QStringLiteral("BalmunRGB");
    const QString k = QStringLiteral("K");

    // A text that does not parse still yields header defaults: sideLightHave 0 but hidDeviceType
    // 1. The cell, dec, posX and caption values of these rows are only fillers, because the test
    // returns before using them.
    QTest::newRow("not JSON") << QByteArray("{\"Keyboard\": {\"sideLightHave\": 1,") << m << false << false << 0 << 1
                              << 0 << 0 << QPoint(0, 0) << 0 << -1 << QString() << 0;
    QTest::newRow("empty text") << QByteArray() << m << false << false << 0 << 1 << 0 << 0 << QPoint(0, 0) << 0 << -1
                                << QString() << 0;
    QTest::newRow("top level is an array") << QByteArray("[1, 2]") << m << false << false << 0 << 1 << 0 << 0
                                           << QPoint(0, 0) << 0 << -1 << QString() << 0;

    // Row 00 is in the text, yet no side entry is expected, since without a header sideLightHave
    // stays 0.
    QTest::newRow("header absent: no side row, device type 1")
        << layoutText(QString(), {row(0, {sideJson(1, 1)}), row(1, {keyJson(20, 4)})}) << m << true << false << 0
        << 1 << 0 << 1 << QPoint(0, 0) << 4 << 20 << k << 0;
    QTest::newRow("sideLightHave 0 with row 00")
        << layoutText(QString(kFullHeader).replace(QLatin1String("\"sideLightHave\": 1"), QLatin1String("\"sideLightHave\": 0")),
                      {row(0, {sideJson(1, 1), sideJson(2, 1)}), row(1, {keyJson(20, 4)})})
        << m << true << true << 0 << 1 << 0 << 1 << QPoint(0, 0) << 4 << 20 << k << 0;
    // Only the value 1 turns the flag on; 2 is stored as 0 and row 00 is skipped. This differs
    // from hidDeviceType, where the reference text expects 2 to come through unchanged.
    QTest::newRow("sideLightHave 2 is not set")
        << layoutText(QString(kFullHeader).replace(QLatin1String("\"sideLightHave\": 1"), QLatin1String("\"sideLightHave\": 2")),
                      {row(0, {sideJson(1, 1)})})
        << m << true << true << 0 << 1 << 0 << 0 << QPoint(0, 0) << 0 << -1 << QStringLiteral("-") << 0;
    // The second entry has validStatus 0 and is still kept, so parsing does not filter spare
    // segments; callers have to look at validStatus themselves.
    QTest::newRow("sideLightHave 1 reads row 00")
        << layoutText(kFullHeader, {row(0, {sideJson(1, 1), sideJson(2, 0)})}) << m << true << true << 1 << 1 << 2
        << 0 << QPoint(0, 0) << 0 << -1 << QStringLiteral("-") << 0;

    QStringList many;
    // Seventy entries go in, so the ten beyond the limit of 60 must be dropped.
    for (int i = 0; i < 70; ++i)
        many << sideJson(i + 1, 1);
    QTest::newRow("row 00 cut at 60") << layoutText(kFullHeader, {row(0, many)}) << m << true << true << 1 << 1 << 60
                                      << 0 << QPoint(0, 0) << 0 << -1 << QStringLiteral("-") << 0;

    // QPoint(1, 2) is column 1 of index 2, the second key of row 03, expected with dec 5 and posX
    // 60. The rows before it are absent from the text but must not shift it to an earlier index.
    QTest::newRow("missing rows are placeholders")
        << layoutText(kFullHeader, {row(3, {keyJson(20, 4), keyJson(60, 5)})}) << m << true << true << 1 << 1 << 0
        << 2 << QPoint(1, 2) << 5 << 60 << k << 0;
    // Looks at column 21, the last of the 22, where padding must have put a placeholder behind the
    // single key.
    QTest::newRow("a short row is padded")
        << layoutText(kFullHeader, {row(1, {keyJson(20, 4)})}) << m << true << true << 1 << 1 << 0 << 1
        << QPoint(21, 0) << 0 << -1 << QStringLiteral("-") << 0;

    QStringList longRow;
    // Position and dec both follow from the index, so the last kept cell can be told apart: i = 21
    // gives posX 210 and dec 121. Cells 22 to 29 must be gone, which leaves 22 keys.
    for (int i = 0; i < 30; ++i)
        longRow << keyJson(i * 10, 100 + i);
    QTest::newRow("a long row is cut at 22") << layoutText(kFullHeader, {row(2, longRow)}) << m << true << true << 1
                                             << 1 << 0 << 22 << QPoint(21, 1) << 121 << 210 << k << 0;

    // A number in quotes reads as 0, not as its digits: PosX "12" gives 0, and hidDeviceType "3"
    // gives 0 rather than the 1 of an absent header. A bare number as the caption, however, is
    // taken as the text "5".
    QTest::newRow("wrong member types count 0")
        << layoutText(R"("sideLightHave": "1", "supportOnboard": 0, "specialEnterKey": 0, "showOnboardSelect": 0, "specialEnterKeyShape": 0, "hidDeviceType": "3")",
                      {row(1, {QStringLiteral(R"({"PosX": "12", "PosY": true, "Width": 31, "Height": 33, "Dec": 7, "Character": 5})")})})
        << m << true << true << 0 << 0 << 0 << 1 << QPoint(0, 0) << 7 << 0 << QStringLiteral("5") << 0;
    // An object in place of the array counts as no entries, so the row is all placeholders while
    // the rest of the file still parses.
    QTest::newRow("a row that is not an array")
        << layoutText(kFullHeader, {QStringLiteral("\"EveryKeyInfo_Row01\": {\"PosX\": 3}")}) << m << true << true
        << 1 << 1 << 0 << 0 << QPoint(0, 0) << 0 << -1 << QStringLiteral("-") << 0;

    // The JSON text has two backslashes and a bar, and all three characters are expected in the
    // caption. A standard JSON reader would give one backslash, so the caption cannot be compared
    // with one from QJsonDocument.
    QTest::newRow("caption with a backslash keeps its escape")
        << layoutText(kFullHeader, {row(1, {keyJson(20, 49, QStringLiteral(R"("\\|")"))})}) << m << true << true
        << 1 << 1 << 0 << 1 << QPoint(0, 0) << 49 << 20 << QStringLiteral("\\\\|") << 0;
    // Here the escaped quote is dropped but its backslash stays: a\"b comes out as a\b.
    // keyCaption() has to allow for this with the quote key, as the captions rows for dec 52 show.
    QTest::newRow("caption with a quote leaves its backslash")
        << layoutText(kFullHeader, {row(1, {keyJson(20, 9, QStringLiteral(R"("a\"b")"))})}) << m << true << true
        << 1 << 1 << 0 << 1 << QPoint(0, 0) << 9 << 20 << QStringLiteral("a\\b") << 0;
    // The six bytes must come out as two characters; reading them as Latin-1 would give six.
    QTest::newRow("caption in UTF-8")
        << layoutText(kFullHeader, {row(1, {keyJson(20, 9, QString::fromUtf8("\"\xE5\x8F\x98\xE6\x8D\xA2\""))})})
        << m << true << true << 1 << 1 << 0 << 1 << QPoint(0, 0) << 9 << 20 << QString::fromUtf8("\xE5\x8F\x98\xE6\x8D\xA2")
        << 0;

    // Row 07: extra keys of the 8-row family only.
    const QByteArray eightRow =
        layoutText(kFullHeader, {row(1, {keyJson(20, 4)}), row(7, {keyJson(300, 8889, QStringLiteral("\"Special\""))})});
    // The keys column stays at 1, because the row 07 key goes to extraKeys and not into the grid.
    QTest::newRow("row 07 of an 8-row model") << eightRow << QStringLiteral("BolvenRGB") << true << true << 1 << 1 << 0
                                              << 1 << QPoint(0, 0) << 4 << 20 << k << 1;
    // The same text under a model outside that family: row 07 is dropped without an error, so the
    // model name passed to parse() changes the result.
    QTest::newRow("row 07 of another model") << eightRow << m << true << true << 1 << 1 << 0 << 1 << QPoint(0, 0) << 4
                                             << 20 << k << 0;
}

void TestKeyLayoutFile::rowsAndHeader()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, model);
    QFETCH(bool, parsed);
    QFETCH(bool, headerPresent);
    QFETCH(int, sideLightHave);
    QFETCH(int, hidDeviceType);
    QFETCH(int, sideEntries);
    QFETCH(int, keys);
    QFETCH(QPoint, cell);
    QFETCH(int, dec);
    QFETCH(int, posX);
    QFETCH(QString, caption);
    QFETCH(int, extraKeys);

    const KeyLayoutFile layout = KeyLayout::parse(text, model);
    QCOMPARE(layout.parsed, parsed);
    QCOMPARE(layout.header.present, headerPresent);
    QCOMPARE(layout.header.sideLightHave, sideLightHave);
    QCOMPARE(layout.header.hidDeviceType, hidDeviceType);
    QCOMPARE(layout.sideEntries.size(), sideEntries);
    QCOMPARE(layout.extraKeys.size(), extraKeys);
    // After a failed parse the rows are empty rather than padded, so the return must come before
    // keyRows is indexed below. Code that reads cells has to check parsed first.
    if (!parsed) {
        for (const auto &keys : layout.keyRows)
            QVERIFY(keys.isEmpty());
        return;
    }
    // Every cell of the grid is there, whatever the file held.
    for (const auto &rowKeys : layout.keyRows)
        QCOMPARE(rowKeys.size(), KeyLayoutFile::kColumns);
    QCOMPARE(realKeys(layout), keys);
    // In cell, x is the column and y the row index, the reverse of the order in which the grid is
    // indexed.
    const KeyLayoutInfo &key = layout.keyRows[cell.y()][cell.x()];
    QCOMPARE(key.dec, dec);
    QCOMPARE(key.posX, posX);
    QCOMPARE(key.caption, caption);
    if (extraKeys) {
        QCOMPARE(layout.extraKeys.first().dec, 8889);
        QCOMPARE(layout.extraKeys.first().caption, QStringLiteral("Special"));
    }
}

void TestKeyLayoutFile::readFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("userConfig");
    // What the scratch application folder holds: relative path -> text.
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("fromResource");

    // Rows with a non-empty expected text must read exactly that. An empty expected text means the
    // read must fail, unless fromResource is set.
    const QByteArray own("{\"own\": 1}");
    QTest::newRow("user configuration, own file") << QStringLiteral("BalmunRGB") << true
                                                   << QStringLiteral("configDir/KeyInfo_BalmunRGB.config") << own
                                                   << false;
    QTest::newRow("user configuration, no file: no resource fallback")
        << QStringLiteral("BalmunRGB") << true << QString() << QByteArray() << false;
    // A file of the same name is planted in the application folder, so the row also shows that the
    // built-in read does not pick it up.
    QTest::newRow("built-in file") << QStringLiteral("BalmunRGB") << false
                                   << QStringLiteral("configDir/KeyInfo_BalmunRGB.config") << QByteArray() << true;
    QTest::newRow("built-in, model without a file") << QStringLiteral("NoSuchRGB") << false << QString() << QByteArray()
                                                    << false;
    // The planted name is what simply joining prefix, empty model and suffix would give; it must
    // not be opened.
    QTest::newRow("empty model, user configuration") << QString() << true << QStringLiteral("configDir/KeyInfo_.config")
                                                     << QByteArray() << false;
    QTest::newRow("empty model, built-in") << QString() << false << QString() << QByteArray() << false;
    QTest::newRow("model with '..' and '/' stays in configDir")
        << QStringLiteral("/../../secret") << true << QStringLiteral("secret.config") << QByteArray() << false;
    QTest::newRow("model with '/' names no sub-folder")
        << QStringLiteral("sub/x") << true << QStringLiteral("configDir/KeyInfo_sub/x.config") << QByteArray() << false;
}

void TestKeyLayoutFile::readFile()
{
    QFETCH(QString, model);
    QFETCH(bool, userConfig);
    QFETCH(QString, planted);
    QFETCH(QByteArray, expected);
    QFETCH(bool, fromResource);

    testsupport::ScratchDir appDir(QStringLiteral("appdir"));
    QVERIFY(appDir.isValid());
    // The file is closed when this block ends, so its bytes are on disk before readFile() opens
    // it.
    if (!planted.isEmpty()) {
        const QString path = appDir.path() + QLatin1Char('/') + planted;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Where the read must fail, the file still gets some text; were it opened by mistake, the
        // non-empty result would show it.
        file.write(expected.isEmpty() ? QByteArray("{\"planted\": 1}") : expected);
    }

    // Starting with old text lets the error.isEmpty() checks below prove that a successful read
    // clears the message.
    QString error = QStringLiteral("stale");
    const QByteArray bytes = KeyLayout::readFile(model, userConfig, appDir.path(), &error);
    if (fromResource) {
        // The expected bytes come from this one fixed resource, so a further row with fromResource
        // set must use the same model.
        QFile resource(QStringLiteral(":/images/configDir/KeyInfo_BalmunRGB.config"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, resource.readAll());
        QVERIFY(error.isEmpty());
    } else if (!expected.isEmpty()) {
        QCOMPARE(bytes, expected);
        QVERIFY(error.isEmpty());
    } else {
        QVERIFY(bytes.isEmpty());
        QVERIFY(!error.isEmpty());
    }
}

void TestKeyLayoutFile::fileNameIsPathSafe()
{
    QCOMPARE(KeyLayout::fileName(QStringLiteral("BalmunRGB")), QStringLiteral("KeyInfo_BalmunRGB.config"));
    QCOMPARE(KeyLayout::fileName(QString()), QString());
    // The model holds both kinds of separator and a "..". The checks say what must not be left in
    // the name, not what stands in its place.
    const QString unsafe = KeyLayout::fileName(QStringLiteral("../a/b\\c"));
    QVERIFY(unsafe.startsWith(QLatin1String("KeyInfo_")));
    QVERIFY(!unsafe.contains(QLatin1Char('/')));
    QVERIFY(!unsafe.contains(QLatin1Char('\\')));
    QVERIFY(!unsafe.contains(QLatin1String("..")));
}

void TestKeyLayoutFile::captions_data()
{
    QTest::addColumn<int>("dec");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("expected");

    const QString base = QStringLiteral("base");
    // These codes must give the same caption under both layouts. The text "base" stands for a
    // caption from the file that has to be replaced, while the ordinary key keeps its own.
    for (int layout : {31, 91}) {
        const QByteArray tag = "layout " + QByteArray::number(layout) + ", ";
        QTest::newRow(tag + "ordinary key") << 4 << QStringLiteral("A") << layout << QStringLiteral("A");
        QTest::newRow(tag + "135") << 135 << base << layout << QStringLiteral("\\-");
        QTest::newRow(tag + "136") << 136 << base << layout << QStringLiteral("カタカナ/ひらかな");
        QTest::newRow(tag + "137") << 137 << base << layout << QStringLiteral("￥|-");
        QTest::newRow(tag + "138 keeps its blank") << 138 << base << layout << QStringLiteral("変換 ");
        QTest::newRow(tag + "139") << 139 << base << layout << QStringLiteral("無変換");
        QTest::newRow(tag + "144") << 144 << base << layout << QStringLiteral("??");
        QTest::newRow(tag + "145") << 145 << base << layout << QStringLiteral("??");
        QTest::newRow(tag + "504") << 504 << base << layout << QStringLiteral("' \"");
    }
    // The base is what parse() leaves of the JSON caption ' \" once the quote is dropped;
    // keyCaption() must turn it back into an apostrophe and a quote.
    QTest::newRow("layout 31, 52") << 52 << QStringLiteral("' \\") << 31 << QStringLiteral("' \"");
    QTest::newRow("layout 31, 47") << 47 << QStringLiteral("[{") << 31 << QStringLiteral("[{");
    QTest::newRow("layout 31, 51") << 51 << QStringLiteral("; :") << 31 << QStringLiteral("; :");
    // Same key and same base as under layout 31, but the caption of layout 91 must win over the
    // repair of the quote.
    QTest::newRow("layout 91, 52 replaces the quote caption") << 52 << QStringLiteral("' \\") << 91
                                                              << QStringLiteral("~^");
    QTest::newRow("layout 91, 47") << 47 << QStringLiteral("[{") << 91 << QStringLiteral("´ `");
    QTest::newRow("layout 91, 51") << 51 << QStringLiteral("; :") << 91 << QStringLiteral("Ç");
}

void TestKeyLayoutFile::captions()
{
    QFETCH(int, dec);
    QFETCH(QString, base);
    QFETCH(int, layout);
    QFETCH(QString, expected);
    // Only dec and caption are set, since the expected result follows from these two and the
    // layout number.
    KeyLayoutInfo key;
    key.dec = dec;
    key.caption = base;
    QCOMPARE(KeyLayout::keyCaption(key, layout), expected);
}

void TestKeyLayoutFile::enterNotch_data()
{
    // Models are grouped by the point they expect. A model without a point of its own must get the
    // default (10, 30).
    QTest::addColumn<QString>("model");
    QTest::addColumn<QPoint>("notch");
    for (const char *m : {"BostelRGB", "BovrinUKRGB", "BolsarUKRGB", "DovellUKRGB", "HalvenUKRGB", "BonwelJPRGB",
                          "BulvenUKRGB", "BoraskUKRGB", "BodrovJPRGB"})
        QTest::newRow(m) << QString::fromLatin1(m) << QPoint(9, 23);
    for (const char *m : {"BunnikUKRGB", "BuvrinJPRGB"})
        QTest::newRow(m) << QString::fromLatin1(m) << QPoint(10, 28);
    for (const char *m : {"BondorUKRGB", "BombryUKRGB"})
        QTest::newRow(m) << QString::fromLatin1(m) << QPoint(8, 22);
    QTest::newRow("BothelUKRGB") << QStringLiteral("BothelUKRGB") << QPoint(8, 26);
    QTest::newRow("BaskelUKRGB") << QStringLiteral("BaskelUKRGB") << QPoint(8, 23);
    QTest::newRow("DavoskUKRGB") << QStringLiteral("DavoskUKRGB") << QPoint(7, 23);
    QTest::newRow("listed, no own notch") << QStringLiteral("BalmunRGB") << QPoint(10, 30);
    // The name ends like many of those above, which shows that the whole name is looked up and not
    // its ending.
    QTest::newRow("not listed") << QStringLiteral("ZzzUKRGB") << QPoint(10, 30);
    QTest::newRow("case counts") << QStringLiteral("bostelrgb") << QPoint(10, 30);
}

void TestKeyLayoutFile::enterNotch()
{
    QFETCH(QString, model);
    QFETCH(QPoint, notch);
    QCOMPARE(KeyLayout::enterNotch(model), notch);
}

void TestKeyLayoutFile::roundedSegments_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("validStatus");
    QTest::addColumn<int>("isDrawRounded");
    QTest::addColumn<bool>("rounded");
    // For each model of the group one row meets both conditions and two rows break one each, so a
    // segment is rounded only with validStatus 1 and isDrawRounded 1 together.
    for (const char *m : {"BoglinRGB", "BonwelJPRGB", "BulvenUKRGB", "BolpinRGB", "BoraskUKRGB", "BodrovJPRGB"}) {
        QTest::newRow(qPrintable(QString::fromLatin1(m) + QStringLiteral(", valid, rounded")))
            << QString::fromLatin1(m) << 1 << 1 << true;
        QTest::newRow(qPrintable(QString::fromLatin1(m) + QStringLiteral(", spare, rounded")))
            << QString::fromLatin1(m) << 0 << 1 << false;
        QTest::newRow(qPrintable(QString::fromLatin1(m) + QStringLiteral(", valid, square")))
            << QString::fromLatin1(m) << 1 << 0 << false;
    }
    // Both flags are set here and in the next row, so only the model name can make the result
    // false.
    QTest::newRow("outside the group") << QStringLiteral("BormetRGB") << 1 << 1 << false;
    QTest::newRow("8-row model") << QStringLiteral("BolvenRGB") << 1 << 1 << false;
}

void TestKeyLayoutFile::roundedSegments()
{
    QFETCH(QString, model);
    QFETCH(int, validStatus);
    QFETCH(int, isDrawRounded);
    QFETCH(bool, rounded);

    // Through the file, as the view gets the entry.
    const QByteArray text = layoutText(kFullHeader, {row(0, {sideJson(1, validStatus, isDrawRounded)})});
    const KeyLayoutFile layout = KeyLayout::parse(text, model);
    // One entry is expected even with validStatus 0, because spare segments stay in the list; this
    // also guards the first() below.
    QCOMPARE(layout.sideEntries.size(), 1);
    QCOMPARE(KeyLayout::isRoundedSegment(layout.sideEntries.first(), model), rounded);
    // Checked in one direction only: a rounded segment implies that the model has them, but a
    // square one says nothing about the model.
    if (rounded)
        QVERIFY(KeyLayout::hasRoundedSideSegments(model));
}

void TestKeyLayoutFile::shippedFiles()
{
    const QMap<QString, QPair<QSize, int>> keyboards = listedKeyboards();
    // With an empty list the loop would still run for the model added by hand and could pass
    // without looking at a single keyboard.
    QVERIFY(!keyboards.isEmpty());

    QStringList models = keyboards.keys();
    // This model is added by hand and gets the file checks only; the loop goes on to the next
    // model before the key count, the picture and the copy beside the program.
    models << QStringLiteral("Dongle");
    for (const QString &model : models) {
        const QString what = model + QStringLiteral(": ");
        QString error;
        const QByteArray text = KeyLayout::readFile(model, false, QString(), &error);
        QVERIFY2(!text.isEmpty(), qPrintable(what + error));
        const KeyLayoutFile layout = KeyLayout::parse(text, model);
        QVERIFY2(layout.parsed, qPrintable(what + QStringLiteral("not JSON")));
        QVERIFY(layout.header.present);

        // Each shipped row holds exactly 22 entries of its own (no padding).
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        // parse() forgives leading zeros and trailing text, so this second reading by
        // QJsonDocument holds the shipped files to the stricter standard.
        QVERIFY2(doc.isObject(), qPrintable(what + QStringLiteral("not standard JSON")));
        // Counted in the raw document, because parse() pads and cuts rows to 22 and would hide a
        // wrong length. The loop starts at 1, as row 00 holds side segments.
        for (int r = 1; r <= KeyLayoutFile::kKeyRows; ++r)
            QCOMPARE(doc.object().value(QStringLiteral("EveryKeyInfo_Row0%1").arg(r)).toArray().size(),
                     KeyLayoutFile::kColumns);

        const ModelTraits &traits = modelTraits(model);
        if (layout.header.sideLightHave) {
            QVERIFY(layout.sideEntries.size() <= KeyLayoutFile::kMaxSideEntries);
            int valid = 0;
            // Spare entries are allowed in the file, so only those with validStatus 1 are held
            // against the number of side LEDs in the model's traits.
            for (const SideLedLayoutInfo &led : layout.sideEntries)
                valid += led.validStatus == 1;
            QVERIFY2(valid == traits.sideLeds, qPrintable(what + QString::number(valid)));
        }
        if (model == QLatin1String("Dongle"))
            continue;

        const QSize size = keyboards.value(model).first;
        QCOMPARE(realKeys(layout), keyboards.value(model).second);
        const QRect picture(QPoint(0, 0), size);
        // Each key must lie wholly inside the picture: one at x 27 with width 31 covers columns 27
        // to 57, so the picture must be at least 58 wide. Placeholders are left out, since their
        // position of -1 would fail.
        for (const auto &keys : layout.keyRows)
            for (const KeyLayoutInfo &key : keys)
                if (key.dec != 0)
                    QVERIFY2(picture.contains(QRect(key.posX, key.posY, key.width, key.height)),
                             qPrintable(what + key.caption));

        // The picture beside the program, at its device-list size.
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/images/hidImages/Keyboard_")
                             + model + QStringLiteral(".png");
        // A missing or unreadable picture gives a null image, not an error, so that is checked
        // before the sizes are compared.
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        // And the layout file beside it, for the user-configuration switch.
        QCOMPARE(KeyLayout::readFile(model, true, QCoreApplication::applicationDirPath()), text);
    }
}

void TestKeyLayoutFile::generatedFilesAreCurrent()
{
    // The shipped files are what the generator makes of its data.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // QSKIP leaves the function, so a machine without Python reports the test as skipped instead
    // of failed.
    if (python.isEmpty())
        QSKIP("python3 not found");
    QProcess check;
    // The generator's path is a string macro that the build must define. Arguments go as a list,
    // so a path with blanks needs no quoting.
    check.start(python, {QStringLiteral(KEY_LAYOUTS_GENERATOR), QStringLiteral("--check")});
    // Waits up to 30 seconds; the result is also false when the process could not be started.
    QVERIFY(check.waitForFinished(30000));
    // The exit code means something only after a normal exit, so both are checked. The generator's
    // error output becomes the failure message.
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             check.readAllStandardError().constData());
}

// Runs on a QCoreApplication, so no display is needed; QImage works without a GUI application, but
// a QPixmap would not. The moc file is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestKeyLayoutFile)
#include "tst_keylayoutfile.moc"
