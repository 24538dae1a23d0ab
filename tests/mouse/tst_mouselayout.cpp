// The mouse layout file reader: the shipped files as both pages read
// them, and the reading rules on small texts (key case, duplicate keys,
// fractions, text after the object, broken or partial files, odd entries).

#include "mouselayoutfile.h"

#include <QtTest>

// QTest keeps table columns as QVariant values, so this registers MouseLayoutInfo for the "mouse"
// column of rules(). The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(MouseLayoutInfo)

namespace {

// Builds a one-key JSON object whose array repeats the same entry, so a long list needs no long
// literal. Both strings are pasted in without escaping, so entry must already be valid JSON. A
// count of 2 gives {"array": [entry, entry]}, and 0 gives an empty array.
QByteArray entries(const char *array, int count, const char *entry)
{
    QByteArray text = QByteArray("{\"") + array + "\": [";
    // The separator goes before each entry but the first, since JSON allows no trailing comma.
    for (int i = 0; i < count; ++i)
        text += QByteArray(i ? ", " : "") + entry;
    return text + "]}";
}

} // namespace

// Table-driven tests: QTest runs each slot once per row of the slot with the same name plus _data.
// rules() parses texts held in memory, while shippedFile() and modelFiles() go through readText()
// and so depend on the resources built into the test.
class TestMouseLayout : public QObject
{
    Q_OBJECT

private slots:
    // The shipped files, one per mouse model: "Mouse", the eight connectors
    // and the 18 LEDs in file order, the absent ones of size 0.
    void shippedFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("Bavosk") << "Bavosk";
        QTest::newRow("MalvenRGB") << "MalvenRGB";
    }
    void shippedFile()
    {
        QFETCH(QString, model);
        // The two steps are separate calls: readText() finds the bytes by model name, and parse()
        // sees only text, which is what lets rules() test it without files.
        const MouseLayoutFile layout = mouselayout::parse(mouselayout::readText(model));
        QVERIFY(layout.valid);
        QCOMPARE(layout.mouse.showInfoTextWidth, 125);
        QCOMPARE(layout.mouse.showInfoTextHeight, 20);
        QCOMPARE(layout.mouse.supportEnableXY, 1);

        // Each row holds three points as X, Y pairs, in the order in which the list "got" is
        // filled below. Changing one order means changing the other.
        const int points[8][6] = {{325, 45, 260, 25, 170, 25},   {350, 95, 260, 70, 170, 70},
                                  {307, 93, 260, 125, 170, 125}, {305, 113, 260, 170, 170, 170},
                                  {375, 45, 440, 25, 530, 25},   {350, 55, 440, 75, 530, 75},
                                  {390, 90, 440, 125, 530, 125}, {392, 110, 440, 170, 530, 170}};
        // Dec values repeat: entries 2 and 6 both have 16, entries 3 and 7 both have 8. Only Index
        // and qtDec tell such a pair apart.
        const int dec[8] = {1, 32, 16, 8, 2, 4, 16, 8};
        const char *characters[8] = {"Left Click",  "Dpi Loop",     "Forward_L", "Backward_L",
                                     "Right Click", "Center Click", "Forward_R", "Backward_R"};
        // A failed QCOMPARE returns from the test function, so at(i) below is never reached with a
        // list of the wrong length.
        QCOMPARE(layout.keys.size(), 8);
        for (int i = 0; i < 8; ++i) {
            const MouseKeyLayoutInfo &k = layout.keys.at(i);
            const QList<int> got{k.PosX01, k.PosY01, k.PosX02, k.PosY02, k.PosX03, k.PosY03};
            QCOMPARE(got, QList<int>(std::begin(points[i]), std::end(points[i])));
            QCOMPARE(k.Index, i);
            QCOMPARE(k.qtDec, i);
            QCOMPARE(k.Dec, dec[i]);
            // Wrapping both sides in QByteArray compares the characters, not the addresses of two
            // char pointers.
            QCOMPARE(QByteArray(k.Character), QByteArray(characters[i]));
        }

        // PosX, PosY and SidePosition of the placed LEDs only. Their size and validStatus are the
        // same for all eight and are checked apart.
        const int leds[8][3] = {{294, 149, 0}, {302, 182, 0}, {329, 205, 0}, {364, 205, 0},
                                {387, 182, 0}, {347, 156, 2}, {396, 149, 0}, {346, 47, 1}};
        QCOMPARE(layout.leds.size(), 18);
        for (int i = 0; i < 18; ++i) {
            const MouseLedLayoutInfo &led = layout.leds.at(i);
            // LED numbers start at 1, unlike the Index of the keys, which starts at 0.
            QCOMPARE(led.Index, i + 1);
            if (i < 8) {
                QCOMPARE(QList<int>({led.PosX, led.PosY, led.SidePosition}),
                         QList<int>(std::begin(leds[i]), std::end(leds[i])));
                QCOMPARE(QList<int>({led.Width, led.Height, led.validStatus}), QList<int>({10, 10, 1}));
            } else {
                // Absent LEDs still take a place in the list, with position -1, -1 and
                // SidePosition 3, so an LED's number stays its list position plus one.
                QCOMPARE(QList<int>({led.PosX, led.PosY, led.Width, led.Height, led.validStatus, led.SidePosition}),
                         QList<int>({-1, -1, 0, 0, 0, 3}));
            }
        }

        // As shipped: CR LF line ends and tabs.
        QFile file(QStringLiteral(":/images/configDir/mouseInfo_%1.config").arg(model));
        // Opened without QIODevice::Text, which could turn CR LF into LF and spoil the count
        // below.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        // Every CR LF pair contains one LF, so equal counts mean that no LF stands without its CR.
        QCOMPARE(raw.count("\r\n"), raw.count('\n'));
        QVERIFY(raw.contains('\t'));
    }

    void rules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<MouseLayoutInfo>("mouse");
        // Index and PosX01 of each button entry; PosX, Width, validStatus
        // of each LED entry.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("leds");
        // Compared only when the row expects at least one key; in the other rows the value is just
        // a filler.
        QTest::addColumn<QByteArray>("firstCharacter");

        // Rows using this follow the initial values of the struct, while those using mouse() spell
        // the numbers out. A changed default therefore also needs the 110, 20 and 1 in those rows
        // changed.
        const MouseLayoutInfo defaults;
        const auto mouse = [](int w, int h, int xy) {
            MouseLayoutInfo m;
            m.showInfoTextWidth = w;
            m.showInfoTextHeight = h;
            m.supportEnableXY = xy;
            return m;
        };
        // The height is left out of the text, so it stays 20 while the other two values are read.
        QTest::newRow("lower-case keys")
            << QByteArray("{\"mouse\": {\"showinfotextwidth\": 90, \"SUPPORTENABLEXY\": 0},"
                          " \"everykeyinfo_row00\": [{\"index\": 3, \"posx01\": 7, \"character\": \"x\"}],"
                          " \"everykeyinfo_mouselight0\": [{\"posx\": 4, \"width\": 6, \"validstatus\": 1}]}")
            << true << mouse(90, 20, 0) << QList<int>{3, 7} << QList<int>{4, 6, 1} << QByteArray("x");
        // The rule holds at both levels: 90 wins over the 70 inside the same object, and the whole
        // second "Mouse" with its 50 is ignored.
        QTest::newRow("a duplicate key: the first counts")
            << QByteArray("{\"Mouse\": {\"showInfoTextWidth\": 90, \"showInfoTextWidth\": 70},"
                          " \"Mouse\": {\"showInfoTextWidth\": 50}}")
            << true << mouse(90, 20, 1) << QList<int>{} << QList<int>{} << QByteArray();
        // Cut toward zero, not rounded: 90.9 gives 90, and -3.7 gives -3 where rounding down would
        // give -4.
        QTest::newRow("a fraction: its integer part")
            << QByteArray("{\"Mouse\": {\"showInfoTextWidth\": 90.9},"
                          " \"EveryKeyInfo_Row00\": [{\"Index\": 2.5, \"PosX01\": -3.7}]}")
            << true << mouse(90, 20, 1) << QList<int>{2, -3} << QList<int>{} << QByteArray();
        // Reading ends at the brace that closes the first object, so the unfinished second "Mouse"
        // neither changes the 90 nor makes the file invalid.
        QTest::newRow("bytes after the object")
            << QByteArray("{\"Mouse\": {\"showInfoTextWidth\": 90}}\r\n\x1a garbage {\"Mouse\": 1")
            << true << mouse(90, 20, 1) << QList<int>{} << QList<int>{} << QByteArray();
        // The outer brace is never closed. Nothing read up to that point is kept: the 90 is
        // dropped and the defaults come back.
        QTest::newRow("not JSON") << QByteArray("{\"Mouse\": {\"showInfoTextWidth\": 90}") << false << defaults
                                  << QList<int>{} << QList<int>{} << QByteArray();
        QTest::newRow("a JSON array, not an object")
            << QByteArray("[{\"Mouse\": {}}]") << false << defaults << QList<int>{} << QList<int>{} << QByteArray();
        // The same input as a missing model file, for which readText() returns empty text.
        QTest::newRow("empty text") << QByteArray() << false << defaults << QList<int>{} << QList<int>{}
                                    << QByteArray();
        // "Mouse" is not required for a valid file. The key entry has no PosX01, which then reads
        // 0.
        QTest::newRow("no \"Mouse\": defaults")
            << QByteArray("{\"EveryKeyInfo_Row00\": [{\"Index\": 1}]}") << true << defaults << QList<int>{1, 0}
            << QList<int>{} << QByteArray();
        // An absent key and a wrong type differ: the missing width keeps 110, but the height given
        // as "24" becomes 0, neither 24 nor the default 20.
        QTest::newRow("\"Mouse\" missing a key keeps its default; a string reads 0")
            << QByteArray("{\"Mouse\": {\"showInfoTextHeight\": \"24\"}}") << true << mouse(110, 0, 1)
            << QList<int>{} << QList<int>{} << QByteArray();
        QTest::newRow("missing arrays") << QByteArray("{\"Mouse\": {}}") << true << defaults << QList<int>{}
                                        << QList<int>{} << QByteArray();
        // A wrong type under an array key gives an empty list and leaves the file valid, just as a
        // missing key does.
        QTest::newRow("an array that is no array")
            << QByteArray("{\"EveryKeyInfo_Row00\": {\"Index\": 1}, \"EveryKeyInfo_MouseLight0\": 3}") << true
            << defaults << QList<int>{} << QList<int>{} << QByteArray();
        // The reader does no range check, so code that uses Index as a subscript has to check it
        // first.
        QTest::newRow("Index outside 0 to 7 is kept")
            << QByteArray("{\"EveryKeyInfo_Row00\": [{\"Index\": 9, \"PosX01\": 1}, {\"Index\": -1, \"PosX01\": 2}]}")
            << true << defaults << QList<int>{9, 1, -1, 2} << QList<int>{} << QByteArray();
        QTest::newRow("two entries of one Index, both kept in order")
            << QByteArray("{\"EveryKeyInfo_Row00\": [{\"Index\": 4, \"PosX01\": 1}, {\"Index\": 4, \"PosX01\": 2}]}")
            << true << defaults << QList<int>{4, 1, 4, 2} << QList<int>{} << QByteArray();
        QTest::newRow("zero-size LEDs are kept")
            << QByteArray("{\"EveryKeyInfo_MouseLight0\": [{\"PosX\": -1, \"Width\": 0, \"validStatus\": 0},"
                          " {\"PosX\": 5, \"Width\": 10, \"validStatus\": 1}]}")
            << true << defaults << QList<int>{} << QList<int>{-1, 0, 0, 5, 10, 1} << QByteArray();
        // The expected list is flat, three numbers per LED, so 18 LEDs make 54 numbers.
        QList<int> eighteen;
        for (int i = 0; i < 18; ++i)
            eighteen << 8 << 10 << 1;
        QTest::newRow("19 LED entries: 18 kept")
            << entries("EveryKeyInfo_MouseLight0", 19, "{\"PosX\": 8, \"Width\": 10, \"validStatus\": 1}") << true
            << defaults << QList<int>{} << eighteen << QByteArray();
        // Skipped elements leave no gap: five elements give one key. Fields missing from the
        // objects that remain read 0.
        QTest::newRow("non-object elements are skipped")
            << QByteArray("{\"EveryKeyInfo_Row00\": [1, \"a\", null, [], {\"Index\": 5}],"
                          " \"EveryKeyInfo_MouseLight0\": [true, {\"PosX\": 3}]}")
            << true << defaults << QList<int>{5, 0} << QList<int>{3, 0, 0} << QByteArray();
        const QByteArray seventy(70, 'c');
        QTest::newRow("a 70-byte Character is cut to 63")
            << (QByteArray("{\"EveryKeyInfo_Row00\": [{\"Index\": 0, \"Character\": \"") + seventy + "\"}]}") << true
            << defaults << QList<int>{0, 0} << QList<int>{} << QByteArray(63, 'c');
        QTest::newRow("a Character that is no string reads empty")
            << QByteArray("{\"EveryKeyInfo_Row00\": [{\"Index\": 1, \"Character\": 12}]}") << true << defaults
            << QList<int>{1, 0} << QList<int>{} << QByteArray();
    }
    void rules()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(MouseLayoutInfo, mouse);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, leds);
        QFETCH(QByteArray, firstCharacter);
        const MouseLayoutFile layout = mouselayout::parse(text);
        QCOMPARE(layout.valid, valid);
        QCOMPARE(layout.mouse.showInfoTextWidth, mouse.showInfoTextWidth);
        QCOMPARE(layout.mouse.showInfoTextHeight, mouse.showInfoTextHeight);
        QCOMPARE(layout.mouse.supportEnableXY, mouse.supportEnableXY);
        // Flattened to two numbers per key, so one comparison checks the number of entries, their
        // order and their values.
        QList<int> gotKeys;
        for (const MouseKeyLayoutInfo &k : layout.keys)
            gotKeys << k.Index << k.PosX01;
        QCOMPARE(gotKeys, keys);
        QList<int> gotLeds;
        for (const MouseLedLayoutInfo &led : layout.leds)
            gotLeds << led.PosX << led.Width << led.validStatus;
        QCOMPARE(gotLeds, leds);
        // first() must not be called on an empty list. Rows whose first key has no Character
        // expect empty text here.
        if (!layout.keys.isEmpty())
            QCOMPARE(QByteArray(layout.keys.first().Character), firstCharacter);
    }

    // The file of a model: missing, or a model name that names no file.
    void modelFiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("readable");
        QTest::newRow("shipped") << "MalvenRGB" << ":/images/configDir/mouseInfo_MalvenRGB.config" << true;
        QTest::newRow("missing file") << "NoSuchMouse" << ":/images/configDir/mouseInfo_NoSuchMouse.config" << false;
        // Each of the three characters in "../" becomes an underscore. With the one after
        // mouseInfo that makes four, and the name cannot leave the folder.
        QTest::newRow("a path in the name") << "../MalvenRGB" << ":/images/configDir/mouseInfo____MalvenRGB.config"
                                            << false;
        // An empty name gives an empty path, not a path with an empty model part.
        QTest::newRow("empty name") << "" << "" << false;
    }
    void modelFiles()
    {
        QFETCH(QString, model);
        QFETCH(QString, path);
        QFETCH(bool, readable);
        QCOMPARE(mouselayout::filePath(model), path);
        QCOMPARE(!mouselayout::readText(model).isEmpty(), readable);
        QCOMPARE(mouselayout::parse(mouselayout::readText(model)).valid, readable);
        // The picture beside the program goes through the same name.
        QCOMPARE(mouselayout::picturePath(model).isEmpty(), path.isEmpty());
        if (!path.isEmpty()) {
            // Takes the cleaned model name back out of the expected path: the text after the first
            // underscore, less the 7 characters of ".config". For "../MalvenRGB" that is
            // "___MalvenRGB".
            const QString name = path.mid(path.indexOf(QLatin1Char('_')) + 1).chopped(7);
            // Only the end is compared, because the folder in front depends on where the program
            // lies.
            QVERIFY(mouselayout::picturePath(model).endsWith(QStringLiteral("/images/hidImages/Keyboard_") + name
                                                              + QStringLiteral(".png")));
        }
    }
};

// Supplies main() with an application object and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestMouseLayout)
#include "tst_mouselayout.moc"
