// The on-board key entries, the 0x18 and 0x19 reports and the factory
// reset: byte for byte, and read back the way the virtual keyboard does.

#include "protocol/onboard.h"
#include "protocol/systemsettings.h"
#include "xmlrecords.h"
#include "macrosteps.h"

#include <QtTest>

#include <cstring>

namespace {

// Builds a record from text fields, as a profile holds them. qstrncpy cuts a text that is too long
// and still ends it with a zero byte.
CustomKeyInfo record(const char *operateType, const char *value, const char *mode = "0")
{
    CustomKeyInfo info;
    qstrncpy(info.operateType, operateType, sizeof info.operateType);
    qstrncpy(info.Value, value, sizeof info.Value);
    qstrncpy(info.mode, mode, sizeof info.mode);
    qstrncpy(info.repeatNum, "1", sizeof info.repeatNum);
    return info;
}

// Copies the bytes, so the result may outlive a temporary entry.
QByteArray entryOf(const protocol::OnboardEntry &e)
{
    return QByteArray(reinterpret_cast<const char *>(e.data()), int(e.size()));
}

using testsupport::macroStep;

// The pointer leads into the array's own buffer and is good only while that array lives unchanged;
// the tests keep the report list alive for as long as they read from it.
const unsigned char *bytes(const QByteArray &r)
{
    return reinterpret_cast<const unsigned char *>(r.constData());
}

} // namespace

class TestOnboardKeyData : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void refusals_data();
    void refusals();
    void keyReports_data();
    void keyReports();
    void macroBytes();
    void macroReportsReadBack();
    void emptySlot();
    void factoryResetTold();
};

void TestOnboardKeyData::entries_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("entry");

    // The hex text is the whole four-byte entry. The slot matters to the macro row; the others
    // pass 0.
    auto row = [](const char *name, int key, const char *type, const char *mode, const char *value, int slot,
                  const char *hex) {
        QTest::newRow(name) << key << QByteArray(type) << QByteArray(mode) << QByteArray(value) << slot
                            << QByteArray::fromHex(hex);
    };
    // Type -1 and key code 0 each give an empty entry, even though the value 20 is a valid remap.
    row("no item", 4, "-1", "0", "20", 0, "00000000");
    row("key code 0", 0, "0", "0", "20", 0, "00000000");
    // A plain remap puts the key into byte 1: 20 is 0x14.
    row("remap 20", 4, "0", "0", "20", 0, "00140000");
    // Negative values go into byte 0 instead. They are not just the number without its sign: -20
    // gives 0x14, but -10 gives 0x01.
    row("FN1 key -20", 4, "0", "1", "-20", 0, "14000000");
    row("Fn key -10", 4, "0", "1", "-10", 0, "01000000");
    // A macro entry holds the key code (30 is 0x1e) and the slot. The record's own value 2 does
    // not appear in it.
    row("macro slot 3", 30, "1", "1", "2", 3, "101e0300");
    // The first number is a set of modifier bits, each written as its own usage: 1 gives e0, and 3
    // gives e0 e1, which moves key 4 to the last byte.
    row("combination ctrl", 5, "2", "0", "1,4", 0, "13e00400");
    row("combination ctrl shift", 5, "2", "0", "3,4", 0, "13e0e104");
    row("multimedia mute", 5, "3", "0", "2", 0, "07120000");
    row("multimedia search", 5, "3", "0", "15", 0, "07210000");
    // Beyond the last function, 15, the entry keeps its type byte 07 with code 0 and does not
    // become empty.
    row("multimedia out of range", 5, "3", "0", "16", 0, "07000000");
    row("mouse left", 5, "4", "0", "0", 0, "12000100");
    // A wheel function sets byte 1 to 1 and puts the step into byte 2: 01 up, ff down. Buttons
    // leave byte 1 at 0 and use byte 2 for their bit.
    row("wheel up", 5, "4", "0", "3", 0, "12010100");
    row("wheel down", 5, "4", "0", "4", 0, "1201ff00");
    row("mouse sniper", 5, "4", "0", "7", 0, "12000000");
    row("disable", 5, "5", "0", "0", 0, "00000000");
    row("lock keyboard", 5, "19", "0", "1", 0, "11000000");
    row("win key", 5, "19", "2", "1", 0, "11020100");
    // The time takes two bytes, high byte first: 300 is 0x012c. With 200 the high byte is 0.
    row("pressing time 300", 5, "19", "3", "300", 0, "1103012c");
    row("pressing time 200", 5, "19", "3", "200", 0, "110300c8");
    row("connection", 5, "19", "11", "2,3", 0, "110b0203");
    row("lock F keys", 5, "19", "12", "1", 0, "110c0100");
    row("LCD 0", 5, "19", "13", "0", 0, "110d0601");
    row("LCD 1", 5, "19", "13", "1", 0, "110d0865");
    row("LCD 2", 5, "19", "13", "2", 0, "00000000");
    row("logo light", 5, "19", "14", "0", 0, "19020000");
    row("shutdown", 5, "19", "15", "1", 0, "110c0100");
    row("power saving", 5, "19", "16", "0", 0, "110e0000");
    row("function 17", 5, "19", "17", "0", 0, "00000000");
    row("backlight 20", 5, "20", "0", "2", 0, "02020000");
    // The backlight types are not a fixed distance from their codes: 20 becomes 02, but 25 becomes
    // 08.
    row("backlight 25", 5, "25", "0", "2", 0, "08020000");
    row("backlight close", 5, "26", "0", "1", 0, "11040100");
    row("backlight stop", 5, "26", "1", "1", 0, "11050100");
    row("backlight other", 5, "26", "2", "1", 0, "00000000");
    row("light recording", 5, "27", "0", "0", 0, "09000000");
    row("side light 30", 5, "30", "0", "3", 0, "0a030000");
    row("side light 33", 5, "33", "0", "3", 0, "0d030000");
    // Closing the side light gives the same entry as closing the backlight; stopping them differs,
    // 06 here and 05 there.
    row("side light close", 5, "34", "0", "1", 0, "11040100");
    row("side light stop", 5, "34", "1", "1", 0, "11060100");
    row("type 28", 5, "28", "0", "1", 0, "00000000");
    row("type 35", 5, "35", "0", "1", 0, "00000000");
}

void TestOnboardKeyData::entries()
{
    QFETCH(int, keyCode);
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(int, slot);
    QFETCH(QByteArray, entry);
    const CustomKeyInfo info = record(operateType.constData(), value.constData(), mode.constData());
    // Compared as hex so that a failure shows readable bytes.
    QCOMPARE(entryOf(protocol::onboardKeyEntry(keyCode, info, slot)).toHex(), entry.toHex());
}

void TestOnboardKeyData::refusals_data()
{
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("refused");
    QTest::newRow("two modifiers") << QByteArray("2") << QByteArray("0") << QByteArray("3,4") << false;
    // An entry has four bytes: the type, two modifiers and the key fill it. The value 7 has three
    // modifier bits and would need a fifth byte.
    QTest::newRow("three modifiers") << QByteArray("2") << QByteArray("0") << QByteArray("7,4") << true;
    QTest::newRow("pressing 65535") << QByteArray("19") << QByteArray("3") << QByteArray("65535") << false;
    QTest::newRow("pressing 65536") << QByteArray("19") << QByteArray("3") << QByteArray("65536") << true;
    // The 16-bit limit belongs to the pressing time, mode 3; a large number in another mode is not
    // refused.
    QTest::newRow("other function 70000") << QByteArray("19") << QByteArray("2") << QByteArray("70000") << false;
}

void TestOnboardKeyData::refusals()
{
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(bool, refused);
    const CustomKeyInfo info = record(operateType.constData(), value.constData(), mode.constData());
    // An empty text means the record is accepted.
    QCOMPARE(!protocol::onboardEntryRefusal(info).isEmpty(), refused);
}

void TestOnboardKeyData::keyReports_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("none") << 0 << QList<int>();
    // A report has room for 58 bytes but takes 14 whole entries, 56 bytes, so that no entry is
    // split. With 28 keys no empty third report may follow, and with 15 the last one holds 4
    // bytes.
    QTest::newRow("14") << 14 << QList<int>{56};
    QTest::newRow("28") << 28 << QList<int>{56, 56};
    QTest::newRow("15") << 15 << QList<int>{56, 4};
}

void TestOnboardKeyData::keyReports()
{
    QFETCH(int, keys);
    QFETCH(QList<int>, lengths);
    QByteArray entries;
    for (int k = 0; k < keys; ++k)
        entries.append(QByteArray::fromHex("00") + char(k + 1) + QByteArray(2, '\0'));
    const QList<QByteArray> reports = protocol::OnboardKeyData::reports(2, entries);
    QCOMPARE(reports.size(), lengths.size());
    QByteArray joined;
    for (int i = 0; i < reports.size(); ++i) {
        const unsigned char *r = bytes(reports.at(i));
        QCOMPARE(int(r[0]), 1);
        QCOMPARE(int(r[1]), 0x18);
        QCOMPARE(int(r[2]), 2);
        QCOMPARE(int(r[4]), i);
        QCOMPARE(int(r[5]), lengths.at(i));
        // The part of a 64-byte report behind the data must be zero: 58 bytes less the length.
        QVERIFY(reports.at(i).mid(6 + lengths.at(i)).count('\0') == 58 - lengths.at(i));
        joined += protocol::OnboardKeyData::decode(r).entries;
    }
    QCOMPARE(joined, entries);
}

void TestOnboardKeyData::macroBytes()
{
    // Each step carries the following step's delay; mouse steps their
    // button and flag 0x01; down 0x10.
    const QList<MacroStepInfo> steps = {macroStep("key", "4", "down", "500"), macroStep("key", "4", "up", "300"),
                                        macroStep("mouse", "513", "down", "1000"), macroStep("mouse", "514", "up", "20"),
                                        macroStep("mouse", "519", "down", "7"), macroStep("mouse", "523", "up", "9")};
    QByteArray data;
    QVERIFY(protocol::onboardMacroBytes(steps, &data).isEmpty());
    QCOMPARE(data.size(), 248);
    // The first step becomes 04 10 012c: key 4, down, then 300, the delay of the second step. Its
    // own 500 is not stored. Step three is 01 11 0014, as 0x11 joins down and the mouse flag. The
    // last step has no successor and gets delay 0.
    QCOMPARE(data.left(24).toHex(), QByteArray("0410012c040003e8" "0111001401010007" "0411000900010000"));
    QCOMPARE(data.mid(24).count('\0'), 224);

    QList<MacroStepInfo> long62;
    for (int i = 0; i < 62; ++i)
        long62.append(macroStep("key", "5", i % 2 ? "up" : "down", "10"));
    QVERIFY(protocol::onboardMacroBytes(long62, &data).isEmpty());
    // 62 steps of four bytes fill the 248 bytes exactly, so the 63rd must be refused.
    long62.append(macroStep("key", "5", "down", "10"));
    QVERIFY(!protocol::onboardMacroBytes(long62, &data).isEmpty());
    // The delay that is too large sits on the second step because the first step's delay is never
    // written. 65536 does not fit two bytes.
    QVERIFY(!protocol::onboardMacroBytes({macroStep("key", "4", "down", "0"), macroStep("key", "4", "up", "65536")}, &data)
                 .isEmpty());
    QVERIFY(!protocol::onboardMacroBytes({macroStep("text", "4", "down", "0")}, &data).isEmpty());
}

void TestOnboardKeyData::macroReportsReadBack()
{
    // Bytes 1 to 248 are all different and none is zero, so a value tells its position and cannot
    // be taken for padding.
    QByteArray data(248, '\0');
    for (int i = 0; i < 248; ++i)
        data[i] = char(i + 1);
    const QList<QByteArray> reports = protocol::OnboardMacroData::reports(7, 3, 5, 62, data);
    QCOMPARE(reports.size(), 5);
    // Eight head bytes and 248 data bytes make 256: four full parts of 58 and one of 24.
    const int lengths[5] = {58, 58, 58, 58, 24};
    // Part 0 loses eight bytes to the head and carries only 50 data bytes, starting at byte 14;
    // later parts start at byte 6 and move on by 58, up to 224.
    const int firstData[5] = {0, 50, 108, 166, 224};
    const int firstByte[5] = {14, 6, 6, 6, 6};
    for (int part = 0; part < 5; ++part) {
        const unsigned char *r = bytes(reports.at(part));
        QCOMPARE(int(r[1]), 0x19);
        QCOMPARE(int(r[2]), 7);
        QCOMPARE(int(r[4]), part);
        QCOMPARE(int(r[5]), lengths[part]);
        QCOMPARE(int(r[firstByte[part]]), firstData[part] + 1);
    }
    const unsigned char *head = bytes(reports.at(0));
    QCOMPARE(int(head[7]), 2);      // mode 3 - 1
    QCOMPARE(int(head[9]), 248);    // 4 x 62
    QCOMPARE(int(head[11]), 5);
    // The last part's 24 bytes fill 6 to 29, so byte 29 is the final data byte and the 34 after it
    // are padding.
    QCOMPARE(int(bytes(reports.at(4))[29]), 248);
    QCOMPARE(reports.at(4).mid(30).count('\0'), 34);

    // Read back, with part 2 sent twice as after a lost answer.
    protocol::OnboardMacroSlot slot;
    QVERIFY(!slot.take(bytes(reports.at(0))));
    QVERIFY(!slot.take(bytes(reports.at(1))));
    QVERIFY(!slot.take(bytes(reports.at(2))));
    // A repeated part must neither complete the slot nor shift the data; the comparison of the
    // whole data below would show it. Only the last part makes take return true.
    QVERIFY(!slot.take(bytes(reports.at(2))));
    QVERIFY(!slot.take(bytes(reports.at(3))));
    QVERIFY(slot.take(bytes(reports.at(4))));
    QCOMPARE(slot.slot, 7);
    // Reads back as 3 although the report holds 2, so the reader adds the 1 again. The step count
    // comes back as 62 from the byte count 248.
    QCOMPARE(slot.playMode, 3);
    QCOMPARE(slot.repeat, 5);
    QCOMPARE(slot.steps, 62);
    QCOMPARE(slot.data, data);
}

void TestOnboardKeyData::emptySlot()
{
    // Emptying a slot takes the full five parts with their usual lengths, but the macro head is
    // zero as well as the data.
    const QList<QByteArray> reports = protocol::OnboardMacroData::emptyReports(31);
    QCOMPARE(reports.size(), 5);
    for (int part = 0; part < 5; ++part) {
        const QByteArray expected = QByteArray::fromHex("0119") + char(31) + char(0) + char(part)
                                    + char(part == 4 ? 24 : 58);
        QCOMPARE(reports.at(part).left(6).toHex(), expected.toHex());
        QCOMPARE(reports.at(part).mid(6).count('\0'), 58);
    }
}

void TestOnboardKeyData::factoryResetTold()
{
    // The buffer starts without defined contents, so the bytes compared below have to be written
    // by encode itself.
    unsigned char r[64];
    protocol::FactoryReset::encode(r);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(r), 8).toHex(), QByteArray("0114000000000100"));
    QVERIFY(protocol::FactoryReset::isFactoryReset(r));
    unsigned char profile[64];
    protocol::ResetProfile::encode(profile);
    // The profile reset is a different command and must not be taken for a factory reset.
    QVERIFY(!protocol::FactoryReset::isFactoryReset(profile));
}

QTEST_GUILESS_MAIN(TestOnboardKeyData)
#include "tst_onboardkeydata.moc"
