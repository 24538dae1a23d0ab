// The mouse key-data reports (0x47) of a button's assignment: the button
// numbers, the bytes of each kind of function, the on-board code
// conversions, the macro stream cut into packets, and the assignments that
// are refused rather than sent with values cut to fit.

#include "hidtestsupport.h"
#include "protocol/mousekeydata.h"
#include "xmlrecords.h"

using namespace protocol;

namespace {

// A 64-byte report: the first bytes as given, the rest 0.
QByteArray reportOf(const QList<int> &head)
{
    // Bytes past the head stay 0, so an expected report that ends in zeros can leave them out. The
    // head must not be longer than HidReport::Size.
    QByteArray r(HidReport::Size, '\0');
    // The cast keeps the low eight bits only, so 0xFF and 255 store the same byte. An expected
    // number above 255 would be cut here without notice.
    for (int i = 0; i < head.size(); ++i)
        r[i] = char(head.at(i));
    return r;
}

QList<int> bytesOf(const QByteArray &r)
{
    // Going through uchar gives 0 to 255 on every platform. Where char is signed, a plain
    // conversion would turn byte 0xFF into -1, and a comparison with 255 or 0xFF would fail.
    QList<int> out;
    for (char c : r)
        out.append(uchar(c));
    return out;
}

CustomKeyInfo record(const QString &operateType, const QString &value, const QString &repeatNum = "1",
                     const QString &mode = "1")
{
    // Builds the assignment that the encoder and the conversions are given. Numbers are passed as
    // text because the fields hold text, which also lets a row supply an empty or unreadable one.
    CustomKeyInfo info;
    // The same for every row, while the button under test is passed to the encoder as buttonIndex.
    // The expected byte 2 follows that index, so this field must not influence the report.
    setFixedText(info.keyCode, "2");
    setFixedText(info.operateType, operateType.toLatin1().constData());
    setFixedText(info.repeatNum, repeatNum.toLatin1().constData());
    setFixedText(info.mode, mode.toLatin1().constData());
    setFixedText(info.Value, value.toUtf8().constData());
    return info;
}

// A step from its type, key code, action text and delay.
MacroStepInfo step(const QString &type, const QString &keyCode, const QString &action, const QString &delay)
{
    MacroStepInfo s;
    setFixedText(s.type, type.toLatin1().constData());
    setFixedText(s.keyCode, keyCode.toLatin1().constData());
    setFixedText(s.operateExplain, action.toLatin1().constData());
    setFixedText(s.delay, delay.toLatin1().constData());
    // No expected step byte comes from the name; it is filled only so that the step is complete.
    setFixedText(s.codeName, "x");
    return s;
}

// n key steps with codes 1, 2, ..., down and up in turn, delays 0, 7, 14...
QList<MacroStepInfo> keySteps(int n)
{
    QList<MacroStepInfo> steps;
    // The modulo keeps codes within 1 to 255 for any n. Step i = 2 is code 3, down, delay 14.
    // Delays pass 255 from i = 37 on (259), so of the macroPackets rows only the one with 50 steps
    // has delays that need their high byte.
    for (int i = 0; i < n; ++i)
        steps.append(step("key", QString::number(i % 255 + 1), i % 2 ? "up" : "down", QString::number(i * 7)));
    return steps;
}

// The step bytes keySteps(n) stand for.
QByteArray keyStepBytes(int n)
{
    // These formulas mirror those in keySteps and have to be changed together with them, or
    // macroPackets compares against the wrong stream.
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
        bytes.append(char(i % 255 + 1));
        bytes.append(char(i % 2 ? 0x00 : 0x10));
        // The delay goes high byte first. For i = 49 it is 343, or 0x0157, giving the bytes 0x01
        // and 0x57.
        bytes.append(char((i * 7) >> 8));
        bytes.append(char((i * 7) & 0xFF));
    }
    return bytes;
}

// The one report of a single-report assignment; empty when there is not
// exactly one.
QByteArray singleReport(int buttonIndex, const CustomKeyInfo &info)
{
    const MouseKeyDataReports out = encodeMouseKeyData(buttonIndex, info, {});
    // A refusal, a macro or a different number of reports all become an empty array. That can't
    // equal a 64-byte expected report, so the caller's comparison fails without a check of its
    // own.
    if (!out.ok() || out.isMacro || out.reports.size() != 1)
        return QByteArray();
    return out.reports.first();
}

using Steps = QList<QStringList>; // type, key code, action, delay

} // namespace

// Each _data slot fills a table, and Qt Test runs the slot of the same name once per row. The
// tests keep no state between rows: each builds its records, calls the protocol functions and
// compares bytes, so rows can be added or reordered freely.
class TestMouseKeyData : public QObject
{
    Q_OBJECT

private slots:
    // Each mouse-view button reaches the mouse under its own number; the
    // two forward and the two backward buttons share one.
    void buttonNumbers_data()
    {
        QTest::addColumn<int>("buttonIndex");
        QTest::addColumn<QByteArray>("expected");
        // Listed in buttonIndex order, parallel to the numbers below: index 4 is Right Click and
        // is expected as number 1. The names only label the rows.
        const char *names[8] = {"Left Click",  "Dpi Loop",     "Forward_L", "Backward_L",
                                "Right Click", "Center Click", "Forward_R", "Backward_R"};
        const int numbers[8] = {0xFF, 4, 2, 3, 1, 0, 2, 3};
        for (int i = 0; i < 8; ++i)
            QTest::addRow("disable %s", names[i]) << i << reportOf({1, 0x47, numbers[i], 0, 0, 0x3A, 0});
    }
    void buttonNumbers()
    {
        QFETCH(int, buttonIndex);
        QFETCH(QByteArray, expected);
        // This function's report has nothing but zeros after byte 5, so the rows differ in byte 2
        // alone. The value "-1" leaves no trace in the report.
        QCOMPARE(singleReport(buttonIndex, record("5", "-1")).toHex(' '), expected.toHex(' '));
        // Holds the number function and the encoder to the same table. Left Click is why uchar is
        // needed: its 0xFF has to compare as 255, not -1.
        QCOMPARE(mouseKeyButtonNumber(buttonIndex), int(uchar(expected.at(2))));
    }

    void remap_data()
    {
        QTest::addColumn<int>("buttonIndex");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");
        // Bytes 6 and 7 tell the kind of function, and the key code sits at byte 14 after six
        // zeros. Byte 5 is 0x3A, or 58, which is all the room left after the first six bytes of a
        // 64-byte report.
        QTest::newRow("Right Click to key 4")
            << 4 << "4" << reportOf({1, 0x47, 1, 0, 0, 0x3A, 3, 2, 0, 0, 0, 0, 0, 0, 4});
        QTest::newRow("Dpi Loop to key 255")
            << 1 << "255" << reportOf({1, 0x47, 4, 0, 0, 0x3A, 3, 2, 0, 0, 0, 0, 0, 0, 255});
        // Code 0 is valid, and its byte 14 comes from the zero fill of reportOf. With the row for
        // 255 this marks both ends of the accepted range; 256 and -20 are in refused_data.
        QTest::newRow("Center Click to key 0") << 5 << "0" << reportOf({1, 0x47, 0, 0, 0, 0x3A, 3, 2});
        QTest::newRow("Backward_R to Space")
            << 7 << "44" << reportOf({1, 0x47, 3, 0, 0, 0x3A, 3, 2, 0, 0, 0, 0, 0, 0, 44});
    }
    void remap()
    {
        QFETCH(int, buttonIndex);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(singleReport(buttonIndex, record("0", value)).toHex(' '), expected.toHex(' '));
    }

    // Value "<modifier bits>,<key code>": one modifier gives kind 2 and two
    // codes, two modifiers kind 3 and three codes.
    void combination_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");
        // Bit n of the modifier number stands for key code 0xE0 + n, so 1 gives 0xE0 and 128, bit
        // 7, gives 0xE7. The key code follows directly after the last modifier, with no gap when
        // there is only one.
        QTest::newRow("L_CTRL + A") << "1,4" << reportOf({1, 0x47, 1, 0, 0, 0x3A, 4, 2, 0, 0, 0, 0, 0, 0, 0xE0, 4});
        QTest::newRow("R_WIN + Tab")
            << "128,43" << reportOf({1, 0x47, 1, 0, 0, 0x3A, 4, 2, 0, 0, 0, 0, 0, 0, 0xE7, 43});
        QTest::newRow("L_CTRL + L_ALT + A")
            << "5,4" << reportOf({1, 0x47, 1, 0, 0, 0x3A, 4, 3, 0, 0, 0, 0, 0, 0, 0xE0, 0xE2, 4});
        // 136 is 8 + 128, bits 3 and 7, so 0xE3 and 0xE7. The lower bit comes first.
        QTest::newRow("L_WIN + R_WIN + key 255")
            << "136,255" << reportOf({1, 0x47, 1, 0, 0, 0x3A, 4, 3, 0, 0, 0, 0, 0, 0, 0xE3, 0xE7, 255});
    }
    void combination()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(singleReport(4, record("2", value)).toHex(' '), expected.toHex(' '));
    }

    void multimedia_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        // Indexed by the function's value. Values 0 to 7 are 16 plus the value, but from 8 on the
        // codes follow no formula (8 gives 48, 11 gives 35), so the whole table is spelled out.
        const int codes[16] = {16, 17, 18, 19, 20, 21, 22, 23, 48, 50, 52, 35, 32, 56, 57, 33};
        for (int i = 0; i < 16; ++i)
            QTest::addRow("function %d", i) << QString::number(i) << codes[i];
    }
    void multimedia()
    {
        QFETCH(QString, value);
        QFETCH(int, code);
        QCOMPARE(singleReport(3, record("3", value)).toHex(' '),
                 reportOf({1, 0x47, 3, 0, 0, 0x3A, 3, 3, 0, 0, 0, 0, 0, 0, code}).toHex(' '));
    }

    // Scroll Up and Scroll Down go as class 3 with data byte 1; the other
    // mouse functions, the sniper key too, as class 1 with data byte 0.
    void mouseFunction_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<int>>("classKindCode");
        // The button codes are single bits, but not in the order of the values: value 1 is 4 and
        // value 2 is 2.
        QTest::newRow("Mouse Left") << "0" << QList<int>{1, 0, 1};
        QTest::newRow("Mouse Center") << "1" << QList<int>{1, 0, 4};
        QTest::newRow("Mouse Right") << "2" << QList<int>{1, 0, 2};
        QTest::newRow("Scroll Up") << "3" << QList<int>{3, 1, 1};
        // 0xFF is the byte for -1, the opposite of the 1 sent for Scroll Up.
        QTest::newRow("Scroll Down") << "4" << QList<int>{3, 1, 0xFF};
        QTest::newRow("Forward") << "5" << QList<int>{1, 0, 8};
        QTest::newRow("Backward") << "6" << QList<int>{1, 0, 16};
        // The page offers it for mice and the profile keeps it: the mouse
        // gets the mouse-button class with code 0.
        QTest::newRow("Sniper Key") << "7" << QList<int>{1, 0, 0};
    }
    void mouseFunction()
    {
        QFETCH(QString, value);
        QFETCH(QList<int>, classKindCode);
        // The three numbers land in bytes 6, 7 and 14 of the report.
        const int c = classKindCode[0];
        const int k = classKindCode[1];
        const int code = classKindCode[2];
        QCOMPARE(singleReport(5, record("4", value)).toHex(' '),
                 reportOf({1, 0x47, 0, 0, 0, 0x3A, c, k, 0, 0, 0, 0, 0, 0, code}).toHex(' '));
    }

    // The on-board code conversions, in and out of their ranges.
    void onboardConversions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<int>>("expected");
        // These functions convert and do not refuse: input they can't use gives zeros, and some
        // values the encoder turns down pass through. With one modifier the second place is 0.
        QTest::newRow("combination, one modifier") << "combination" << "2,4" << QList<int>{0xE1, 0, 4};
        QTest::newRow("combination, two modifiers") << "combination" << "48,30" << QList<int>{0xE4, 0xE5, 30};
        // 7 sets bits 0, 1 and 2, and the middle one, 0xE1, is lost. The encoder must therefore
        // check the number of modifiers itself; refused_data has the same three for it.
        QTest::newRow("combination, three modifiers: the lowest and the highest")
            << "combination" << "7,30" << QList<int>{0xE0, 0xE2, 30};
        QTest::newRow("combination, four modifiers: the lowest and the highest")
            << "combination" << "139,30" << QList<int>{0xE0, 0xE7, 30};
        QTest::newRow("combination, key code kept") << "combination" << "1,995" << QList<int>{0xE0, 0, 995};
        // A readable value without modifiers keeps its key code, whereas the malformed values in
        // the next rows give 0 for all three numbers.
        QTest::newRow("combination, no modifier") << "combination" << "0,4" << QList<int>{0, 0, 4};
        QTest::newRow("combination, one part") << "combination" << "5" << QList<int>{0, 0, 0};
        QTest::newRow("combination, no numbers") << "combination" << "a,b" << QList<int>{0, 0, 0};
        QTest::newRow("combination, three parts") << "combination" << "1,4,5" << QList<int>{0, 0, 0};
        QTest::newRow("multimedia 7") << "multimedia" << "7" << QList<int>{23};
        QTest::newRow("multimedia 8") << "multimedia" << "8" << QList<int>{48};
        QTest::newRow("multimedia 16") << "multimedia" << "16" << QList<int>{0};
        QTest::newRow("multimedia -1") << "multimedia" << "-1" << QList<int>{0};
        QTest::newRow("multimedia not a number") << "multimedia" << "x" << QList<int>{0};
        QTest::newRow("mouse 4") << "mouse" << "4" << QList<int>{0xFF};
        QTest::newRow("mouse 6") << "mouse" << "6" << QList<int>{16};
        // Value 7 and an empty value both convert to 0, so the code alone can't tell a valid
        // function from a fault. The encoder has to look at the value: it accepts 7 and refuses
        // the empty text.
        QTest::newRow("mouse 7 (Sniper Key)") << "mouse" << "7" << QList<int>{0};
        QTest::newRow("mouse empty") << "mouse" << "" << QList<int>{0};
    }
    void onboardConversions()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QList<int>, expected);
        // The function is "0" for all three conversions, so they must work from Value alone and
        // not depend on operateType.
        const CustomKeyInfo info = record("0", value);
        QList<int> got;
        if (function == QLatin1String("combination")) {
            const OnboardCombination c = onboardCombinationKeys(info);
            got = {c.firstModifier, c.secondModifier, c.keyCode};
        } else if (function == QLatin1String("multimedia")) {
            got = {onboardMultimediaCode(info)};
        } else {
            got = {onboardMouseCode(info)};
        }
        QCOMPARE(got, expected);
    }

    // A macro: the stream (class 5, the header, 4 bytes per step) cut into
    // packets of 56, 48, 48 and 58 bytes at offsets 0, 56, 104, 152, then
    // the end-of-macro report.
    void macroPackets_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("lengths"); // byte 5 of each packet
        // The stream is 8 header bytes plus 4 per step. Twelve steps make 56 and fill the first
        // packet; the thirteenth makes 60 and spills 4 bytes into a second.
        QTest::newRow("no steps: the header only") << 0 << QList<int>{8};
        QTest::newRow("1 step") << 1 << QList<int>{12};
        QTest::newRow("12 steps fill one packet") << 12 << QList<int>{56};
        QTest::newRow("13 steps") << 13 << QList<int>{56, 4};
        QTest::newRow("24 steps") << 24 << QList<int>{56, 48};
        QTest::newRow("25 steps") << 25 << QList<int>{56, 48, 4};
        QTest::newRow("37 steps") << 37 << QList<int>{56, 48, 48, 4};
        // 50 steps make 208 bytes, cut as 56 + 48 + 48 + 56. The four packets hold 210 at most,
        // and the 2 bytes left over are too few for another step, so 51 steps are refused.
        QTest::newRow("50 steps") << 50 << QList<int>{56, 48, 48, 56};
    }
    void macroPackets()
    {
        QFETCH(int, steps);
        QFETCH(QList<int>, lengths);
        const MouseKeyDataReports out = encodeMouseKeyData(2, record("1", "3", "7", "2"), keySteps(steps));
        QVERIFY2(out.ok(), qPrintable(out.error));
        QVERIFY(out.isMacro);
        // One more than the data packets, for the end-of-macro report.
        QCOMPARE(out.reports.size(), lengths.size() + 1);

        QByteArray stream;
        // Each offset is the sum of the packet sizes before it: 56, then 56 + 48 = 104, then 104 +
        // 48 = 152.
        const int offsets[4] = {0, 56, 104, 152};
        for (int i = 0; i < lengths.size(); ++i) {
            const QByteArray &r = out.reports.at(i);
            QCOMPARE(r.size(), 64);
            QCOMPARE(bytesOf(r.left(6)), (QList<int>{1, 0x47, 2, 0, offsets[i], lengths[i]}));
            // Joining the payloads again lets the whole stream be compared at once, so a step
            // lost, repeated or damaged where two packets meet shows up.
            stream += r.mid(6, lengths[i]);
            QCOMPARE(r.mid(6 + lengths[i]), QByteArray(58 - lengths[i], '\0'));
        }
        // The lengths are given explicitly because the literals contain zero bytes, at which a
        // plain C string would end. Mode "2" is sent as 1, one less than its text, then come the
        // size of the steps in bytes and the repeat count 7.
        const QByteArray header = QByteArray::fromRawData("\x05\x01\x00", 3) + char(4 * steps)
                                  + QByteArray::fromRawData("\x00\x07\x00\x00", 4);
        QCOMPARE(stream.toHex(' '), (header + keyStepBytes(steps)).toHex(' '));
        QCOMPARE(out.reports.last().toHex(' '), reportOf({1, 0x47, 2, 0xFF, 0xFF, 0x3A, 5}).toHex(' '));
    }

    // The header's play mode and repeat count, and the four bytes of a step.
    void macroHeaderAndStep_data()
    {
        QTest::addColumn<QString>("repeatNum");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("step"); // type, key code, action, delay
        QTest::addColumn<QList<int>>("expected"); // bytes 7 to 17
        // In these rows byte 7 is the mode less one, byte 9 the size of the steps and byte 11 the
        // repeat count. The step starts at byte 14: code, action, then the delay in two bytes.
        QTest::newRow("play once, key down")
            << "1" << "1" << QStringList{"key", "4", "down", "10"} << QList<int>{0, 0, 4, 0, 1, 0, 0, 4, 0x10, 0, 10};
        // 300 is 1 * 256 + 44, hence the last two bytes.
        QTest::newRow("repeat 255, key up after 300 ms")
            << "255" << "2" << QStringList{"key", "4", "up", "300"}
            << QList<int>{1, 0, 4, 0, 255, 0, 0, 4, 0, 1, 44};
        QTest::newRow("while held, repeat 0, longest delay")
            << "0" << "4" << QStringList{"key", "255", "down", "65535"}
            << QList<int>{3, 0, 4, 0, 0, 0, 0, 255, 0x10, 0xFF, 0xFF};
        QTest::newRow("on/off, key 0 without delay")
            << "1" << "3" << QStringList{"key", "0", "up", "0"} << QList<int>{2, 0, 4, 0, 1, 0, 0, 0, 0, 0, 0};
        // The action byte joins two marks: 0x10 for down and 0x01 for a mouse step. A button going
        // down is thus 0x11 and going up 0x01, against 0x10 and 0 for a key.
        QTest::newRow("left button down")
            << "1" << "1" << QStringList{"mouse", "513", "down", "5"}
            << QList<int>{0, 0, 4, 0, 1, 0, 0, 1, 0x11, 0, 5};
        QTest::newRow("left button up")
            << "1" << "1" << QStringList{"mouse", "514", "up", "5"} << QList<int>{0, 0, 4, 0, 1, 0, 0, 1, 0x01, 0, 5};
        QTest::newRow("right button down")
            << "1" << "1" << QStringList{"mouse", "516", "down", "5"}
            << QList<int>{0, 0, 4, 0, 1, 0, 0, 2, 0x11, 0, 5};
        QTest::newRow("right button up")
            << "1" << "1" << QStringList{"mouse", "517", "up", "5"} << QList<int>{0, 0, 4, 0, 1, 0, 0, 2, 0x01, 0, 5};
        QTest::newRow("middle button down")
            << "1" << "1" << QStringList{"mouse", "519", "down", "5"}
            << QList<int>{0, 0, 4, 0, 1, 0, 0, 4, 0x11, 0, 5};
        QTest::newRow("middle button up")
            << "1" << "1" << QStringList{"mouse", "520", "up", "5"} << QList<int>{0, 0, 4, 0, 1, 0, 0, 4, 0x01, 0, 5};
        // The match is exact, so a text that merely contains "Down" releases. The action text sets
        // the down mark, not the code 513, which here only selects the button.
        QTest::newRow("an action text other than \"down\" is up")
            << "1" << "1" << QStringList{"mouse", "513", "Left Click Down", "5"}
            << QList<int>{0, 0, 4, 0, 1, 0, 0, 1, 0x01, 0, 5};
    }
    void macroHeaderAndStep()
    {
        QFETCH(QString, repeatNum);
        QFETCH(QString, mode);
        QFETCH(QStringList, step);
        QFETCH(QList<int>, expected);
        // The fetched list is also called step and hides the helper function, so the call needs
        // the leading colons.
        const MouseKeyDataReports out = encodeMouseKeyData(
            4, record("1", "1", repeatNum, mode), {::step(step[0], step[1], step[2], step[3])});
        QVERIFY2(out.ok(), qPrintable(out.error));
        QCOMPARE(out.reports.size(), 2);
        const QByteArray first = out.reports.first();
        // Length 12 is the 8-byte header plus one step, and the final 5 is already the first byte
        // of the stream.
        QCOMPARE(bytesOf(first.left(7)), (QList<int>{1, 0x47, 1, 0, 0, 12, 5}));
        QCOMPARE(bytesOf(first.mid(7, 11)), expected);
        QCOMPARE(first.mid(18), QByteArray(46, '\0'));
    }

    // Faults are refused with a reason; nothing is sent and no value is cut
    // to fit.
    void refused_data()
    {
        QTest::addColumn<int>("buttonIndex");
        QTest::addColumn<QStringList>("fields"); // operateType, Value, repeatNum, mode
        QTest::addColumn<Steps>("steps");
        // Lets the rows that are not macros leave out the step list.
        const auto row = [](const char *name, int button, const QStringList &fields, const Steps &steps = {}) {
            QTest::newRow(name) << button << fields << steps;
        };
        row("button index -1", -1, {"5", "-1", "1", "1"});
        row("button index 8", 8, {"0", "4", "1", "1"});
        // Cut to one byte, 995 would become 227 and remap the button to a different key without
        // any sign of it.
        row("remap to 995", 4, {"0", "995", "1", "1"});
        row("remap to 9944", 4, {"0", "9944", "1", "1"});
        row("remap to the special key 8889", 4, {"0", "8889", "1", "1"});
        row("remap to 256", 4, {"0", "256", "1", "1"});
        row("remap to -20", 4, {"0", "-20", "1", "1"});
        row("remap to no number", 4, {"0", "a", "1", "1"});
        row("remap to nothing", 4, {"0", "", "1", "1"});
        row("remap to a number with a tail", 4, {"0", "4x", "1", "1"});
        row("combination of one part", 4, {"2", "5", "1", "1"});
        row("combination without numbers", 4, {"2", "a,b", "1", "1"});
        row("combination of three parts", 4, {"2", "1,4,5", "1", "1"});
        row("combination, empty", 4, {"2", "", "1", "1"});
        row("combination with key 995", 4, {"2", "1,995", "1", "1"});
        row("combination with key 8889", 4, {"2", "5,8889", "1", "1"});
        row("combination with modifiers 256", 4, {"2", "256,4", "1", "1"});
        // The low byte of 257 is 1, so a check made after narrowing would take this for the valid
        // "1,4". The range has to be checked on the full number.
        row("combination with modifiers 257", 4, {"2", "257,4", "1", "1"});
        row("combination with modifiers -1", 4, {"2", "-1,4", "1", "1"});
        row("combination without a modifier", 4, {"2", "0,4", "1", "1"});
        row("combination of three modifiers", 4, {"2", "7,4", "1", "1"});
        row("multimedia 16", 4, {"3", "16", "1", "1"});
        row("multimedia -1", 4, {"3", "-1", "1", "1"});
        row("multimedia without a number", 4, {"3", "x", "1", "1"});
        row("mouse function 8", 4, {"4", "8", "1", "1"});
        row("mouse function 9", 4, {"4", "9", "1", "1"});
        row("mouse function empty", 4, {"4", "", "1", "1"});
        const Steps one{{"key", "4", "down", "10"}};
        Steps many;
        for (int i = 0; i < 51; ++i)
            many.append(QStringList{"key", "4", "down", "10"});
        row("macro of 51 steps", 4, {"1", "1", "1", "1"}, many);
        row("macro play mode 0", 4, {"1", "1", "1", "0"}, one);
        row("macro play mode 5", 4, {"1", "1", "1", "5"}, one);
        row("macro play mode empty", 4, {"1", "1", "1", ""}, one);
        row("macro repeat 256", 4, {"1", "1", "256", "2"}, one);
        row("macro repeat -1", 4, {"1", "1", "-1", "2"}, one);
        row("macro repeat no number", 4, {"1", "1", "many", "2"}, one);
        row("macro on button index 9", 9, {"1", "1", "1", "1"}, one);
        // One past the largest delay that two bytes hold; cut to fit, it would become 0.
        row("step delay 65536", 4, {"1", "1", "1", "1"}, {{"key", "4", "down", "65536"}});
        row("step delay -1", 4, {"1", "1", "1", "1"}, {{"key", "4", "down", "-1"}});
        row("step delay no number", 4, {"1", "1", "1", "1"}, {{"key", "4", "down", "soon"}});
        row("step of another type", 4, {"1", "1", "1", "1"}, {{"wheel", "4", "down", "10"}});
        row("step without a type", 4, {"1", "1", "1", "1"}, {{"", "4", "down", "10"}});
        row("mouse step 515", 4, {"1", "1", "1", "1"}, {{"mouse", "515", "down", "10"}});
        row("mouse step 1", 4, {"1", "1", "1", "1"}, {{"mouse", "1", "down", "10"}});
        // The first step is valid, so this shows that one bad step refuses the whole macro and
        // leaves no reports for the steps before it.
        row("key step 995 after a good one", 4, {"1", "1", "1", "1"},
            {{"key", "4", "down", "10"}, {"key", "995", "down", "10"}});
        row("key step 8889", 4, {"1", "1", "1", "1"}, {{"key", "8889", "up", "10"}});
        row("key step without a code", 4, {"1", "1", "1", "1"}, {{"key", "", "up", "10"}});
    }
    void refused()
    {
        QFETCH(int, buttonIndex);
        QFETCH(QStringList, fields);
        QFETCH(Steps, steps);
        QList<MacroStepInfo> macroSteps;
        for (const QStringList &s : steps)
            macroSteps.append(step(s[0], s[1], s[2], s[3]));
        const MouseKeyDataReports out =
            encodeMouseKeyData(buttonIndex, record(fields[0], fields[1], fields[2], fields[3]), macroSteps);
        QVERIFY(!out.ok());
        QVERIFY(!out.error.trimmed().isEmpty());
        // Even a caller that overlooks the error finds nothing to send.
        QCOMPARE(out.reports, QList<QByteArray>{});
    }

    // Functions other than 0 to 5 are not sent: no reports and no error,
    // whatever the button.
    void otherFunctionsSendNothing_data()
    {
        QTest::addColumn<QString>("operateType");
        QTest::addColumn<int>("buttonIndex");
        for (const char *type : {"6", "7", "8", "9", "11", "30", "-1", "", "abc"})
            QTest::addRow("operateType \"%s\"", type) << type << 4;
        // Index 12 is outside 0 to 7, yet no error is expected, so the function has to be looked
        // at before the button. A macro on index 9, by contrast, is refused.
        QTest::newRow("text on button index 12") << "6" << 12;
    }
    void otherFunctionsSendNothing()
    {
        QFETCH(QString, operateType);
        QFETCH(int, buttonIndex);
        // Steps are passed although none of these functions is a macro; they must not produce
        // packets or set isMacro.
        const MouseKeyDataReports out = encodeMouseKeyData(buttonIndex, record(operateType, "4"), keySteps(2));
        QVERIFY(out.ok());
        QVERIFY(out.reports.isEmpty());
        QVERIFY(!out.isMacro);
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestMouseKeyData)
#include "tst_mousekeydata.moc"
