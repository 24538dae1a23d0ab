// The macro page as the receiver of the desktop key capture: its key-name
// table and the relay of key events to the device page while it is not
// showing.

#include "dmacropage.h"
#include "waiting.h"
#include "windowshookinterface.h"
#include "winhooktypes.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One relayed event: (dataFrom, keyCode, flag).
QList<int> relayed(const QSignalSpy &spy, int index)
{
    const QList<QVariant> args = spy.at(index);
    return {args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt()};
}

} // namespace

class TestMacroRelay : public QObject
{
    Q_OBJECT
private slots:
    void shippedKeyNames_data();
    void shippedKeyNames();
    void keyNameTableRules();
    void relay_data();
    void relay();
    void nothingRelayedWhileShowing();
    void receivesTheCaptureOfEarlierHookObjects();
};

void TestMacroRelay::shippedKeyNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("dec");

    QTest::newRow("A") << 65 << QStringLiteral("A") << 4;
    QTest::newRow("Space") << 32 << QStringLiteral("Space") << 44;
    QTest::newRow("left Shift") << 160 << QStringLiteral("Left Shift") << 225;
    QTest::newRow("right Windows") << 92 << QStringLiteral("Right Win") << 231;
    QTest::newRow("keypad 5") << 101 << QStringLiteral("5") << 93;
    QTest::newRow("main Enter") << 999 << QStringLiteral("Enter") << 40;
    QTest::newRow("keypad Enter") << 998 << QStringLiteral("Num Enter") << 88;
    QTest::newRow("apostrophe") << 222 << QStringLiteral("' \"") << 52;
    // The label is the caption as JSON text: its escape backslash stays.
    QTest::newRow("backslash") << 220 << QStringLiteral("\\\\|") << 49;
    QTest::newRow("ISO key") << 226 << QStringLiteral("\\|") << 100;
    QTest::newRow("yen") << 981 << QString::fromUtf8("￥|-") << 137;
    QTest::newRow("ro") << 984 << QStringLiteral("\\-") << 135;
    QTest::newRow("muhenkan") << 986 << QString::fromUtf8("無変換") << 139;
    QTest::newRow("henkan") << 987 << QString::fromUtf8("変換") << 138;
    QTest::newRow("katakana/hiragana") << 988 << QString::fromUtf8("カタカナ/ひらかな") << 136;
}

// The page loads the built-in table at construction.
void TestMacroRelay::shippedKeyNames()
{
    QFETCH(int, code);
    QFETCH(QString, label);
    QFETCH(int, dec);

    DMacroPage page;
    QCOMPARE(page.keyNameTable().value(code), label);
    QCOMPARE(page.keyDecTable().value(code, -1), dec);
    // 104 keys, the empty cells under code 0, six fixed entries (226 is no
    // key of the file); the Enter keys only under their own codes.
    QCOMPARE(page.keyDecTable().size(), 104 + 1 + 6);
    QVERIFY(!page.keyDecTable().contains(13));
}

// Leading zeros, the Fn key, the apostrophe's label, later entries replacing
// earlier ones, rows outside 1 to 6, text that is no JSON object, loading
// only once.
void TestMacroRelay::keyNameTableRules()
{
    DMacroPage page;
    const int shipped = page.keyDecTable().size();

    QVERIFY(!page.parseKeyboardInfo("not json"));
    QVERIFY(!page.parseKeyboardInfo("[1, 2]"));
    QCOMPARE(page.keyDecTable().size(), shipped);

    const QByteArray text = R"({
        "Keyboard": {"sideLightHave": 00},
        "EveryKeyInfo_Row00": [{"Dec": 70, "qtDec": 5000, "Character": "side"}],
        "EveryKeyInfo_Row01": [
            {"Dec": 004, "qtDec": 05001, "Character": "Zero\"s"},
            {"Dec": -10, "qtDec": 5002, "Character": "Fn"},
            {"Dec": 52, "qtDec": 5003, "Character": "anything"},
            {"Dec": 11, "qtDec": 5004, "Character": "first"}],
        "EveryKeyInfo_Row06": [{"Dec": 12, "qtDec": 5004, "Character": "second"}],
        "EveryKeyInfo_Row07": [{"Dec": 13, "qtDec": 5007, "Character": "seventh"}]
    })";
    QVERIFY(page.parseKeyboardInfo(text));

    QCOMPARE(page.keyDecTable().value(5001), 4);
    QCOMPARE(page.keyNameTable().value(5001), QStringLiteral("Zero\\s"));
    QVERIFY(!page.keyDecTable().contains(5002));
    QCOMPARE(page.keyNameTable().value(5003), QStringLiteral("' \""));
    QCOMPARE(page.keyDecTable().value(5003), 52);
    QCOMPARE(page.keyDecTable().value(5004), 12);
    QCOMPARE(page.keyNameTable().value(5004), QStringLiteral("second"));
    QVERIFY(!page.keyDecTable().contains(5000));
    QVERIFY(!page.keyDecTable().contains(5007));
    QCOMPARE(page.keyDecTable().value(988), 136);

    // A filled table is not loaded again: nothing is replaced or dropped.
    QVERIFY(page.parseKeyboardInfo(R"({"EveryKeyInfo_Row02": [{"Dec": 7777, "qtDec": 65, "Character": "X"}]})"));
    page.loadKeyboardInfo();
    QCOMPARE(page.keyDecTable().value(65), 7777);
    QCOMPARE(page.keyDecTable().value(5001), 4);
}

void TestMacroRelay::relay_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("scCode");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("hookFlag");
    QTest::addColumn<int>("dec");
    QTest::addColumn<int>("relayedFlag");

    QTest::newRow("main Enter press") << 13 << 0x1C << 1 << 0 << 40 << 1;
    QTest::newRow("main Enter release") << 13 << 0x1C << 0 << 128 << 40 << 0;
    QTest::newRow("keypad Enter press") << 13 << 0x1C << 1 << 1 << 88 << 1;
    QTest::newRow("keypad Enter release") << 13 << 0x1C << 0 << 129 << 88 << 0;
    // Alt held down does not make Enter another key.
    QTest::newRow("main Enter press, Alt held") << 13 << 0x1C << 1 << 0x20 << 40 << 1;
    QTest::newRow("keypad Enter release, Alt held") << 13 << 0x1C << 0 << 0xA1 << 88 << 0;
    QTest::newRow("255 scan 125 press") << 255 << 125 << 1 << 0 << 137 << 1;
    QTest::newRow("255 scan 125 release") << 255 << 125 << 0 << 128 << 137 << 0;
    QTest::newRow("255 scan 121 press") << 255 << 121 << 1 << 0 << 138 << 1;
    QTest::newRow("255 scan 112 release") << 255 << 112 << 0 << 128 << 136 << 0;
    QTest::newRow("255 other scan code stays 255") << 255 << 0 << 1 << 0 << -1 << 1;
    QTest::newRow("193 press") << 193 << 0x73 << 1 << 0 << 135 << 1;
    QTest::newRow("193 release, Alt held") << 193 << 0x73 << 0 << 0xA0 << 135 << 0;
    QTest::newRow("235 release") << 235 << 0x7B << 0 << 128 << 139 << 0;
    QTest::newRow("A press") << 65 << 0x1E << 1 << 0 << 4 << 1;
    QTest::newRow("left Shift keeps its code") << 160 << 0x2A << 0 << 128 << 225 << 0;
    QTest::newRow("ISO key") << 226 << 0x56 << 1 << 0 << 100 << 1;
    QTest::newRow("unknown key") << 0xAD << 0x20 << 1 << 1 << -1 << 1;
}

void TestMacroRelay::relay()
{
    QFETCH(int, keyCode);
    QFETCH(int, scCode);
    QFETCH(int, flag);
    QFETCH(int, hookFlag);
    QFETCH(int, dec);
    QFETCH(int, relayedFlag);

    DMacroPage page;
    page.setPageShowing(false);
    QSignalSpy spy(&page, &DMacroPage::sigHookKeyboardRecviveStream);
    page.onKeyboardRecviveStream(keyCode, scCode, flag, hookFlag);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(relayed(spy, 0), (QList<int>{0, dec, relayedFlag}));
}

void TestMacroRelay::nothingRelayedWhileShowing()
{
    DMacroPage page;
    QSignalSpy spy(&page, &DMacroPage::sigHookKeyboardRecviveStream);
    page.setPageShowing(true);
    page.onKeyboardRecviveStream(65, 0x1E, 1, 0);
    page.onKeyboardRecviveStream(65, 0x1E, 0, 128);
    page.onKeyboardRecviveStream(13, 0x1C, 1, 1);
    QCOMPARE(spy.size(), 0);

    page.setPageShowing(false);
    page.onKeyboardRecviveStream(65, 0x1E, 0, 128);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(relayed(spy, 0), (QList<int>{0, 4, 0}));
}

// The device page's key pages build their hook objects first; events of the
// capture, whoever started it, reach the macro page built after them.
void TestMacroRelay::receivesTheCaptureOfEarlierHookObjects()
{
    WindowsHookInterface keyPageHook;
    DMacroPage page;
    QObject *receiver = WindowsHookInterface::registeredReceiver();
    QVERIFY(receiver && receiver != &keyPageHook);
    QCOMPARE(receiver->parent(), &page);

    QSignalSpy spy(&page, &DMacroPage::sigHookKeyboardRecviveStream);
    KBDLLHOOKSTRUCT press{13, 0x1C, LLKHF_EXTENDED, 0, 0};
    keyboardHookProc(HC_ACTION, WM_KEYDOWN, reinterpret_cast<LPARAM>(&press));
    KBDLLHOOKSTRUCT release{13, 0x1C, LLKHF_EXTENDED | LLKHF_UP, 0, 0};
    keyboardHookProc(HC_ACTION, WM_KEYUP, reinterpret_cast<LPARAM>(&release));
    QTRY_COMPARE(spy.size(), 2);
    QCOMPARE(relayed(spy, 0), (QList<int>{0, 88, 1}));
    QCOMPARE(relayed(spy, 1), (QList<int>{0, 88, 0}));
}

QTEST_MAIN(TestMacroRelay)
#include "tst_macrorelay.moc"
