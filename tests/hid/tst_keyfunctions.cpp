// The software key functions of driver mode, end to end: key states are
// injected at the virtual keyboard, the link applies the profile's
// assignments, and the reports the keyboard receives back are compared in
// order and content.

#include "keyscript.h"
#include "waiting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace keyscript;

using Calls = QList<QPair<int, int>>;

namespace {

// The inputs of the scripts: a key state (modifier byte, usages) and a
// consumer state (the three group bytes).
QByteArray key(int modifiers, std::initializer_list<int> usages = {})
{
    // The first byte of a state is a bit mask of modifiers, and usages follow in the order the
    // keys went down. The expected "K" strings mirror this: K0300040000000000 is modifier byte 03,
    // a zero byte, then six key slots with usage 04 in the first.
    return virtualreports::keyState(modifiers, usages);
}
QByteArray consumer(int group1, int group2 = 0, int group3 = 0)
{
    // Group 1 lands in the first byte of the expected "C" strings when the state is relayed:
    // consumer(0x01) comes back as C01000000.
    return virtualreports::consumerState(group1, group2, group3);
}

// The all-released keyboard report. It is also expected on a press whose function puts no key in
// the buffer, because every key state is answered with a keyboard report even when that report is
// empty.
const char *const kNone = "K0000000000000000";

} // namespace

// All tests share one fake platform, which records clipboard texts and opened paths instead of
// touching the desktop. The records add up during a test and are emptied before the next, while
// each test builds its own link, so no held key carries over.
class TestKeyFunctions : public QObject
{
    Q_OBJECT

    FakePlatform m_platform;

private slots:
    void initTestCase() { KeyFunctionPlatform::install(&m_platform); }
    void cleanupTestCase() { KeyFunctionPlatform::install(nullptr); }
    void init()
    {
        // Qt Test calls init() before every test function and every data row, so the counts
        // checked later start from zero.
        m_platform.opened.clear();
        m_platform.clipboard.clear();
        m_platform.ownWindowActive = false;
    }

    void scripts_data()
    {
        // An item is key code, operate type and parameter, so {4, 0, "5"} gives key 4 type 0 with
        // parameter 5. Each script step pairs one injected state with the reports expected for it,
        // in order.
        QTest::addColumn<QList<Item>>("items");
        QTest::addColumn<Script>("script");

        QTest::newRow("no item: the key passes through")
            << QList<Item>{}
            << Script{{key(0, {0x04}), {"K0000040000000000"}},
                      {key(0), {kNone}}};
        QTest::newRow("modifiers and keys pass through")
            << QList<Item>{}
            << Script{{key(0x03, {0x04}), {"K0300040000000000"}},
                      {key(0x01, {0x04}), {"K0100040000000000"}},
                      {key(0), {kNone}}};
        QTest::newRow("remap A to B")
            << QList<Item>{{4, 0, "5"}}
            << Script{{key(0, {0x04}), {"K0000050000000000"}},
                      {key(0), {kNone}}};
        // 225 is 0xE1, a modifier usage, so it must become bit 1 of the modifier byte (02) and
        // take no key slot.
        QTest::newRow("remap to a modifier")
            << QList<Item>{{4, 0, "225"}}
            << Script{{key(0, {0x04}), {"K0200000000000000"}},
                      {key(0), {kNone}}};
        // Key 4 leaves no gap: key 5 takes the first slot, and releasing the disabled key leaves
        // the report as it was.
        QTest::newRow("disabled key never appears")
            << QList<Item>{{4, 5, "0"}}
            << Script{{key(0, {0x04, 0x05}), {"K0000050000000000"}},
                      {key(0, {0x05}), {"K0000050000000000"}},
                      {key(0), {kNone}}};
        // The parameter is modifier mask, comma, usage: mask 3 gives byte 03 and usage 6 the first
        // slot. A key pressed meanwhile is added behind it, and the modifiers stay on.
        QTest::newRow("combination 3,6 held")
            << QList<Item>{{4, 2, "3,6"}}
            << Script{{key(0, {0x04}), {"K0300060000000000"}},
                      {key(0, {0x04, 0x07}), {"K0300060700000000"}},
                      {key(0), {kNone}}};
        // A key part that is not a number gives no usage, yet the modifier part still applies.
        QTest::newRow("combination with a non-numeric key part")
            << QList<Item>{{4, 2, "4,x"}}
            << Script{{key(0, {0x04}), {"K0400000000000000"}},
                      {key(0), {kNone}}};
        // A multimedia function sends its own consumer report at once; the keyboard report for the
        // whole key state follows, here empty.
        QTest::newRow("multimedia: volume up")
            << QList<Item>{{4, 3, "0"}}
            << Script{{key(0, {0x04}), {"C01000000", kNone}},
                      {key(0), {"C00000000", kNone}}};
        // Codes 0 and 2 are bits 01 and 04 of the same byte. Held together they give 05, and
        // releasing the first must clear only its bit, leaving 04.
        QTest::newRow("multimedia: two held in one byte, each release lets only its own go")
            << QList<Item>{{4, 3, "0"}, {5, 3, "2"}}
            << Script{{key(0, {0x04}), {"C01000000", kNone}},
                      {key(0, {0x04, 0x05}), {"C05000000", kNone}},
                      {key(0, {0x05}), {"C04000000", kNone}},
                      {key(0), {"C00000000", kNone}}};
        // Three keys in one state make three consumer reports, each adding to the one before, then
        // a single keyboard report. Releases run in the same key order, so the bit set first is
        // the first to go.
        QTest::newRow("multimedia: calculator, browser, brightness")
            << QList<Item>{{4, 3, "9"}, {5, 3, "11"}, {6, 3, "13"}}
            << Script{{key(0, {0x04, 0x05, 0x06}), {"C00000400", "C00080400", "C00080401", kNone}},
                      {key(0), {"C00080001", "C00000001", "C00000000", kNone}}};
        // Code 99 sets no bit on press, so 01 is repeated. Its release has no bit of its own to
        // clear and empties the whole consumer state, although key 4 is still down.
        QTest::newRow("multimedia: release of an unknown code clears all")
            << QList<Item>{{4, 3, "0"}, {5, 3, "99"}}
            << Script{{key(0, {0x04}), {"C01000000", kNone}},
                      {key(0, {0x04, 0x05}), {"C01000000", kNone}},
                      {key(0, {0x04}), {"C00000000", kNone}}};
        QTest::newRow("mouse: left")
            << QList<Item>{{4, 4, "0"}}
            << Script{{key(0, {0x04}), {"M0100", kNone}},
                      {key(0), {"M0000", kNone}}};
        // The button bit must be held as long as one key still holds it. Adding 1 and 1 would give
        // 2, which is the right button's bit, and clearing on the first release would drop a
        // button that key 5 still presses.
        QTest::newRow("mouse: two keys on Left make no right click")
            << QList<Item>{{4, 4, "0"}, {5, 4, "0"}}
            << Script{{key(0, {0x04}), {"M0100", kNone}},
                      {key(0, {0x04, 0x05}), {"M0100", kNone}},
                      {key(0, {0x05}), {"M0100", kNone}},
                      {key(0), {"M0000", kNone}}};
        // Parameters 1, 2, 5 and 6 stand for bits 04, 02, 10 and 08. The mask grows 04, 06, 16,
        // 1e, then shrinks in the same key order: 1a, 18, 08, 00.
        QTest::newRow("mouse: centre, right, forward, back")
            << QList<Item>{{4, 4, "1"}, {5, 4, "2"}, {6, 4, "5"}, {7, 4, "6"}}
            << Script{{key(0, {0x04, 0x05, 0x06, 0x07}), {"M0400", "M0600", "M1600", "M1e00", kNone}},
                      {key(0), {"M1a00", "M1800", "M0800", "M0000", kNone}}};
        // The second byte is the wheel step as a signed byte: 01 is one up and ff is minus one.
        // Release puts it back to zero.
        QTest::newRow("mouse: wheel up and down")
            << QList<Item>{{4, 4, "3"}, {5, 4, "4"}}
            << Script{{key(0, {0x04}), {"M0001", kNone}},
                      {key(0), {"M0000", kNone}},
                      {key(0, {0x05}), {"M00ff", kNone}},
                      {key(0), {"M0000", kNone}}};
        // The chord is Ctrl (01) with usage 0x19, the V key, and it stays down until the key is
        // released.
        QTest::newRow("text: Ctrl+V")
            << QList<Item>{{4, 6, "h\xc3\xa9llo"}}
            << Script{{key(0, {0x04}), {"K0100190000000000"}},
                      {key(0), {kNone}}};
        // The key is still taken by its item: usage 4 does not pass through, so both reports are
        // empty.
        QTest::newRow("unknown operate type does nothing")
            << QList<Item>{{4, 42, "5"}}
            << Script{{key(0, {0x04}), {kNone}},
                      {key(0), {kNone}}};
        // The slots are closed up after a release: without 05, the keys 04 06 07 move together and
        // keep their order.
        QTest::newRow("release keeps the order of the other keys")
            << QList<Item>{}
            << Script{{key(0, {0x04, 0x05, 0x06, 0x07}), {"K0000040506070000"}},
                      {key(0, {0x04, 0x06, 0x07}), {"K0000040607000000"}},
                      {key(0, {0x07}), {"K0000070000000000"}},
                      {key(0), {kNone}}};
        // Equal usages are kept as separate entries, so the first release removes one 06 and the
        // other key's stays down.
        QTest::newRow("two keys remapped to one usage")
            << QList<Item>{{4, 0, "6"}, {5, 0, "6"}}
            << Script{{key(0, {0x04, 0x05}), {"K0000060600000000"}},
                      {key(0, {0x05}), {"K0000060000000000"}},
                      {key(0), {kNone}}};
        // Modifiers need one holder each, as mouse buttons do. The combination's release gives up
        // its own hold on Ctrl, and the physical key keeps bit 01 set.
        QTest::newRow("a combination's Ctrl stays while physical Ctrl is held")
            << QList<Item>{{4, 2, "1,6"}}
            << Script{{key(0x01), {"K0100000000000000"}},
                      {key(0x01, {0x04}), {"K0100060000000000"}},
                      {key(0x01), {"K0100000000000000"}},
                      {key(0), {kNone}}};
        // Usage 10 (0a) finds the six slots full and is dropped, so its release must not remove
        // any other key. Once key 4 is gone, five keys remain and the next press lands in the
        // sixth slot.
        QTest::newRow("seventh key dropped, a release frees a slot")
            << QList<Item>{{128, 0, "10"}}
            << Script{{key(0, {0x04, 0x05, 0x06, 0x07, 0x08, 0x09}), {"K0000040506070809"}},
                      {consumer(0x01), {"K0000040506070809", "C00000000"}},
                      {consumer(0x00), {"K0000040506070809", "C00000000"}},
                      {key(0, {0x05, 0x06, 0x07, 0x08, 0x09}), {"K0000050607080900"}},
                      {consumer(0x01), {"K000005060708090a", "C00000000"}},
                      {consumer(0x00), {"K0000050607080900", "C00000000"}},
                      {key(0), {kNone}}};
        QTest::newRow("consumer key without item is relayed")
            << QList<Item>{}
            << Script{{consumer(0x01), {"C01000000"}},
                      {consumer(0x00), {"C00000000"}}};
        // A remapped consumer key changes the keyboard report, which is sent first. The consumer
        // report that follows is empty because the original code is not relayed.
        QTest::newRow("consumer key remapped to a key")
            << QList<Item>{{128, 0, "4"}}
            << Script{{consumer(0x01), {"K0000040000000000", "C00000000"}},
                      {consumer(0x00), {kNone, "C00000000"}}};
        // Bits 0x80 and 0x01 both look up the item under 128. Each adds its own 0a, so after 0x80
        // is released one 0a must remain for 0x01.
        QTest::newRow("two consumer keys stored under 128, each release takes one")
            << QList<Item>{{128, 0, "10"}}
            << Script{{consumer(0x80), {"K00000a0000000000", "C00000000"}},
                      {consumer(0x81), {"K00000a0a00000000", "C00000000"}},
                      {consumer(0x01), {"K00000a0000000000", "C00000000"}},
                      {consumer(0x00), {kNone, "C00000000"}}};
        // Both sources find the item stored under 4, so both add 05. Their held states are kept
        // apart: releasing the consumer key must leave the 05 of the still held key 4.
        QTest::newRow("consumer code 4 and usage 4 are different keys")
            << QList<Item>{{4, 0, "5"}}
            << Script{{consumer(0x00, 0x04), {"K0000050000000000", "C00000000"}},
                      {key(0, {0x04}), {"K0000050500000000"}},
                      {consumer(0x00), {"K0000050000000000", "C00000000"}},
                      {key(0), {kNone}}};
    }
    void scripts()
    {
        QFETCH(QList<Item>, items);
        QFETCH(Script, script);
        // A fresh rig for each row; the items must be in place before the link is opened and the
        // script runs.
        KeyboardRig rig(items);
        QVERIFY(rig.open());
        rig.run(script);
    }

    void shortcuts_data()
    {
        QTest::addColumn<int>("shortcut");
        // The rows stream plain C strings, which Qt Test stores as QString, matching this column
        // type.
        QTest::addColumn<QString>("held");
        // The index is the shortcut number used as the item's parameter. Entry 0 reads as modifier
        // 04 (Alt) with usage 0x3d (F4).
        const char *const held[12] = {"K04003d0000000000", "K04002b0000000000", "K0800070000000000",
                                      "K0800080000000000", "K08000f0000000000", "K0100060000000000",
                                      "K01001b0000000000", "K0100190000000000", "K0100090000000000",
                                      "K0100110000000000", "K0100130000000000", "K0100160000000000"};
        for (int i = 0; i < 12; ++i)
            QTest::addRow("shortcut %d", i) << i << held[i];
        // 12 is the first number past the table. No chord is sent, but the press still produces
        // its empty report.
        QTest::newRow("unknown shortcut") << 12 << kNone;
    }
    void shortcuts()
    {
        QFETCH(int, shortcut);
        QFETCH(QString, held);
        KeyboardRig rig;
        rig.assign({4, 9, QByteArray::number(shortcut)});
        QVERIFY(rig.open());
        // With no window of the program active, even shortcut 0 must go out as keys and leave this
        // signal silent.
        QSignalSpy close(rig.link.get(), &DDeviceKeyboardLink::sigCloseWindowForThis);
        QVERIFY(rig.keys(0, {4}));
        QVERIFY(rig.keys(0));
        QCOMPARE(rig.received(), (QStringList{held, kNone}));
        QCOMPARE(close.count(), 0);
    }

    void closeWindowOfTheProgramItself()
    {
        KeyboardRig rig;
        rig.assign({4, 9, "0"});
        QVERIFY(rig.open());
        // Set after opening and before the press, so the link has to ask the platform when the key
        // goes down, not when it opens.
        m_platform.ownWindowActive = true;
        QSignalSpy close(rig.link.get(), &DDeviceKeyboardLink::sigCloseWindowForThis);
        QVERIFY(rig.keys(0, {4}));
        QVERIFY(rig.keys(0));
        // One signal for press and release together; a second would mean that the release acts
        // too.
        QCOMPARE(close.count(), 1);
        // Neither Alt nor F4 ever reaches the keyboard.
        QCOMPARE(rig.received(), (QStringList{kNone, kNone}));
    }

    void textGoesToTheClipboardOnPress()
    {
        KeyboardRig rig;
        rig.assign({4, 6, "h\xc3\xa9llo, \xe4\xb8\x96\xe7\x95\x8c"});
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {4}));
        QCOMPARE(m_platform.clipboard, QStringList{QString::fromUtf8("h\xc3\xa9llo, \xe4\xb8\x96\xe7\x95\x8c")});
        QVERIFY(rig.keys(0));
        // Still one entry after the release: releasing lets go of the chord without writing the
        // clipboard again.
        QCOMPARE(m_platform.clipboard.size(), 1);
    }

    void profileSwitchAndLaunchActOnPressOnly()
    {
        KeyboardRig rig;
        rig.assign({4, 7, "3"});
        rig.assign({5, 8, "/opt/some tool/run me.sh"});
        QVERIFY(rig.open());
        QSignalSpy profile(rig.link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        // Both keys go down in one state, so one keyboard report answers the two functions, and it
        // is empty since neither adds a key.
        QVERIFY(rig.keys(0, {4, 5}));
        QVERIFY(rig.keys(0));
        QCOMPARE(profile.count(), 1);
        QCOMPARE(profile.first().first().toInt(), 3);
        // The parameter reaches the platform as one path; its spaces do not split it into a
        // command and arguments.
        QCOMPARE(m_platform.opened, QStringList{"/opt/some tool/run me.sh"});
        QCOMPARE(rig.received(), (QStringList{kNone, kNone}));
    }

    // The release undoes what the press did, whatever the profile says by
    // then.
    void assignmentChangedWhileHeld_data()
    {
        QTest::addColumn<QList<Item>>("atPress"); // empty: no item
        QTest::addColumn<QList<Item>>("atRelease"); // empty: item removed
        QTest::addColumn<QStringList>("expected");
        // Had the release looked up the new item, it would have let go of 06 and left 05 down in
        // the keyboard report.
        QTest::newRow("remap to another usage")
            << QList<Item>{{4, 0, "5"}} << QList<Item>{{4, 0, "6"}}
            << QStringList{"K0000050000000000", kNone};
        QTest::newRow("remap, then the item removed")
            << QList<Item>{{4, 0, "5"}} << QList<Item>{} << QStringList{"K0000050000000000", kNone};
        // No mouse report is expected: the release undoes the combination and the new mouse item
        // plays no part.
        QTest::newRow("combination, then a mouse button")
            << QList<Item>{{4, 2, "2,6"}} << QList<Item>{{4, 4, "0"}}
            << QStringList{"K0200060000000000", kNone};
        // The first two reports belong to the press and the last two to the release. Button 02 is
        // let go although the item now names a combination.
        QTest::newRow("mouse button, then a combination")
            << QList<Item>{{4, 4, "2"}} << QList<Item>{{4, 2, "2,6"}}
            << QStringList{"M0200", kNone, "M0000", kNone};
        QTest::newRow("no item, then remapped")
            << QList<Item>{} << QList<Item>{{4, 0, "6"}} << QStringList{"K0000040000000000", kNone};
        QTest::newRow("no item, then disabled: the key is not left down")
            << QList<Item>{} << QList<Item>{{4, 5, "0"}} << QStringList{"K0000040000000000", kNone};
    }
    void assignmentChangedWhileHeld()
    {
        QFETCH(QList<Item>, atPress);
        QFETCH(QList<Item>, atRelease);
        QFETCH(QStringList, expected);
        KeyboardRig rig;
        for (const Item &item : atPress)
            rig.assign(item);
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {4}));
        // The item is swapped while key 4 is still down. With an empty atRelease it simply stays
        // removed.
        rig.unassign(4);
        for (const Item &item : atRelease)
            rig.assign(item);
        QVERIFY(rig.keys(0));
        QCOMPARE(rig.received(), expected);
    }

    void lightReactions_data()
    {
        QTest::addColumn<int>("effect");
        // Each call is a row and a column, compared in order with what the fake engine recorded.
        QTest::addColumn<Calls>("calls");
        // Script: press A (button at 3,4), press B (no button), release both.
        QTest::newRow("effect 6: the key's own position, presses only") << 6 << Calls{{3, 4}};
        QTest::newRow("effect 16") << 16 << Calls{{3, 4}};
        // This effect is lit at 0,0 whichever key moves, so A's position 3,4 must not show up in
        // any call.
        QTest::newRow("effect 12: row 0 column 0, every release") << 12 << Calls{{0, 0}, {0, 0}, {0, 0}};
        QTest::newRow("effect 3: none") << 3 << Calls{};
    }
    void lightReactions()
    {
        QFETCH(int, effect);
        QFETCH(Calls, calls);
        KeyboardRig rig;
        QVERIFY(rig.open());
        // The engine and button are declared after the rig and are therefore destroyed before it,
        // so the link briefly outlives both.
        FakeLightEngine engine;
        FakeButton a{3, 4};
        rig.link->setLightEngine(&engine);
        rig.link->setKeyButtonMap(QMap<int, FakeButton *>{{4, &a}});
        rig.link->setKeyboardLedType(effect);
        QVERIFY(rig.keys(0, {4}));
        // Key 4 stays down in this state. Only the newly pressed 5 counts as a press, so effect 6
        // must not light A a second time.
        QVERIFY(rig.keys(0, {4, 5}));
        QVERIFY(rig.keys(0));
        QCOMPARE(engine.calls, calls);
    }

    // The keyboard view and its buttons go while the link stays: presses of
    // mapped keys still light at the positions the buttons had; a null
    // button is left out, and an empty map stops the reactions.
    void keyButtonsDeletedAfterMapping()
    {
        KeyboardRig rig;
        QVERIFY(rig.open());
        FakeLightEngine engine;
        // On the heap, so the buttons can be deleted while the link still has their keys mapped.
        auto *a = new FakeButton{3, 4};
        auto *c = new FakeButton{2, 9};
        rig.link->setLightEngine(&engine);
        rig.link->setKeyButtonMap(QMap<int, FakeButton *>{{4, a}, {5, nullptr}, {6, c}});
        rig.link->setKeyboardLedType(6);
        a->row = 0; // later changes of a button do not reach the link
        delete a;
        delete c;
        QVERIFY(rig.keys(0, {4}));
        QVERIFY(rig.keys(0, {4, 5}));
        QVERIFY(rig.keys(0, {4, 5, 6}));
        QVERIFY(rig.keys(0));
        // Key 4 lights at 3,4 and not at the changed row 0, key 5 with its null button adds
        // nothing, and key 6 lights at 2,9.
        QCOMPARE(engine.calls, (Calls{{3, 4}, {2, 9}}));

        rig.link->setKeyButtonMap(QMap<int, FakeButton *>{});
        QVERIFY(rig.keys(0, {4}));
        QVERIFY(rig.keys(0));
        // The count stays at the two calls from before: the empty map replaces the old one and is
        // not merged into it.
        QCOMPARE(engine.calls.size(), 2);
    }

    void onboardModeOnlyLights()
    {
        KeyboardRig rig;
        rig.assign({4, 7, "2"});
        QVERIFY(rig.open());
        FakeLightEngine engine;
        FakeButton a{1, 2};
        rig.link->setLightEngine(&engine);
        rig.link->setKeyButtonMap(QMap<int, FakeButton *>{{4, &a}});
        rig.link->setKeyboardLedType(7);
        // From here on the profile's item for key 4 must not run, so the light reaction is the
        // only visible effect of the press.
        rig.link->setOnboardMode(1);
        QSignalSpy profile(rig.link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        // The report is injected directly at the device. Its last byte is usage 4, the key mapped
        // to the button at 1,2.
        rig.device->injectInput(report({1, HidReport::CmdSixKey, 0, 0, 0, 8, 0, 0, 4}));
        QTRY_COMPARE(engine.calls.size(), 1);
        QCOMPARE(engine.calls.first(), qMakePair(1, 2));
        // Something that must not happen cannot be waited for, so a late signal or report gets 50
        // ms to show up before the checks for none.
        QTest::qWait(50);
        QCOMPARE(profile.count(), 0);
        QCOMPARE(rig.received(), QStringList{});

        // A deleted engine is not called.
        auto *gone = new FakeLightEngine;
        rig.link->setLightEngine(gone);
        delete gone;
        // Key 4 is still mapped and the reactive effect still set, so this press would reach the
        // engine if the link kept a plain pointer to it. The check is that the call returns.
        rig.link->runKeyFunction(HidReport::CmdSixKey, -1, 4, 1);
    }

    // The platform layer the program uses: the real clipboard (the offscreen
    // platform keeps one in the process), no window of the program active.
    void defaultPlatform()
    {
        // Installing null brings the default platform back, so instance() must now return
        // something other than the fake.
        KeyFunctionPlatform::install(nullptr);
        KeyFunctionPlatform *p = KeyFunctionPlatform::instance();
        QVERIFY(p != &m_platform);
        const QString text = QString::fromUtf8("pasted \xe2\x9c\x93");
        QVERIFY(p->setClipboardText(text));
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QVERIFY(!p->isOwnWindowActive());
        // An empty path is refused with false.
        QVERIFY(!p->openPath(QString()));
        // The fake goes back in for the tests that run after this one.
        KeyFunctionPlatform::install(&m_platform);
    }

    void modifierUsages()
    {
        // Bit i of the modifier byte is usage 0xE0 + i: value 2 gives 0xE1, the 225 used in the
        // remap to a modifier.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(DDeviceKeyboardLink::usageOfModifierBit(1 << i), 0xE0 + i);
        // Anything but exactly one bit within the byte gives -1: zero, several bits (3, 6, 255), a
        // bit beyond the byte (256) and a negative value.
        for (int v : {0, 3, 6, 256, -1, 255})
            QCOMPARE(DDeviceKeyboardLink::usageOfModifierBit(v), -1);
    }

    // Without a device the functions change the buffers and send nothing.
    void withoutDevice()
    {
        // There is no rig here, since that would bring a device; the profile is written by hand to
        // a file that goes away with the directory.
        QTemporaryDir dir;
        xmlInterface store;
        const QString profile = dir.filePath(QStringLiteral("p.xml"));
        store.createXmlFile(profile);
        store.addConfig(profile, "1", "P", "", "", 0);
        store.addCustomKeyInfo(profile, "1", "4", "a", "3", "0", "0", "1");
        store.addCustomKeyInfo(profile, "1", "5", "b", "4", "0", "0", "0");
        DDeviceKeyboardLink link(1);
        link.setProfileStore(&store, profile.toLocal8Bit().constData());
        // Presses come first, so the releases find functions to undo. Keys 4 and 5 have items and
        // 128 has none. Nothing is compared: the test passes when all six calls return.
        for (int pressed : {1, 0}) {
            link.runKeyFunction(HidReport::CmdSixKey, -1, 4, pressed);
            link.runKeyFunction(HidReport::CmdSixKey, -1, 5, pressed);
            link.runKeyFunction(HidReport::CmdMultimedia, 1, 128, pressed);
        }
        link.stopAllMacroThreads();
    }
};

// Supplies main() with the application object that the clipboard test needs. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKeyFunctions)
#include "tst_keyfunctions.moc"
