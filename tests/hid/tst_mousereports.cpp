// The mouse's input reports through an open link against the virtual
// device: event scripts of button and wheel reports with the exact reports
// the link sends back, the DPI and sniper keys, the mouse light engine, and
// the effect-id lists.

#include "ddevicekeyboardlink.h"
#include "hidtestsupport.h"
#include "keyscript.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QSignalSpy>

using namespace hidtest;
namespace vr = virtualreports;

namespace {

using ButtonItem = keyscript::Item;
using keyscript::Script;
using keyscript::textsOf;

// The mouse answers on a "col06" interface: what it receives has id 6.
QByteArray out(const QByteArray &r)
{
    return vr::withReportId(r, 6);
}
// Builds the expected relay with the same builder as the injected report, so apart from the report
// id a pass-through must match byte for byte, the motion bytes included.
QByteArray buttonsOut(int buttons, int wheel = 0, std::initializer_list<int> motion = {})
{
    return out(vr::mouseButtons(buttons, wheel, motion));
}
// The list holds the usages still down after the edge, not the key that changed, so an empty list
// is the report that lets the last key go. The modifier byte is 0 throughout.
QByteArray keysOut(std::initializer_list<int> usages)
{
    return out(vr::sixKeyOut(0, usages));
}
QByteArray consumerOut(int b0)
{
    QByteArray r = vr::consumerState(b0);
    // Byte 5 is 4 whatever b0 is, so the release, consumerOut(0), must carry it just as the press
    // does.
    r[5] = 4;
    return out(r);
}

// An open mouse link with a profile file of its own; the script compares
// what the link sends back: key states, consumer keys and mouse reports
// (0x13, 0x40).
struct MouseLink : keyscript::LinkRig
{
    // The items are the assignments in the profile when the link opens, each as button bit,
    // operateType and value: {8, 0, "30"} makes button 8 send key 30. Reports with ids outside the
    // list are left out of the comparison, so start-up requests do not disturb a script.
    explicit MouseLink(const QList<ButtonItem> &items = {})
        : LinkRig(items, {0x04, 0x06, 0x13, 0x40})
    {
        addDevice(VirtualDeviceScenario::mouse());
        openLink("BormetRGB", 1);
    }

    // Waits until the link has finished reading its light lists. Each test checks this before it
    // sends anything, because start-up traffic still under way could mix with the reports it
    // compares.
    bool ready()
    {
        return settle([this] { return link->isLightListInitDone(); });
    }
};

} // namespace

// Counts the calls the link makes to a light engine. There is no Q_OBJECT here, so the two
// handlers are plain methods that a lookup by name through the meta-object would not find; keep
// their names and signatures as the link expects them.
class FakeMouseLight : public QObject
{
public:
    int keyPresses = 0;
    int dpiPresses = 0;
    void onMouseKeyPressed() { ++keyPresses; }
    void onDpiKeyPressed() { ++dpiPresses; }
};

class TestMouseReports : public QObject
{
    Q_OBJECT

private slots:
    // A script step is one injected report and the exact reports it must cause, in order. An
    // assigned button is taken out of the relayed button byte and its key or consumer report goes
    // out first; the mouse report follows even when it holds no button.
    void buttonScripts_data()
    {
        QTest::addColumn<QList<ButtonItem>>("items");
        QTest::addColumn<int>("onboard");
        QTest::addColumn<Script>("script");
        using vr::mouseButtons;

        QTest::newRow("left without assignment") << QList<ButtonItem>{} << 0
                                                 << Script{{mouseButtons(1), {buttonsOut(1)}},
                                                           {mouseButtons(0), {buttonsOut(0)}}};
        QTest::newRow("bytes 7 to 10 pass on") << QList<ButtonItem>{} << 0
                                               << Script{{mouseButtons(1, 0, {5, 6, 7, 8}), {buttonsOut(1, 0, {5, 6, 7, 8})}},
                                                         {mouseButtons(0, 0, {9}), {buttonsOut(0, 0, {9})}}};
        // In the second step 9 is 8 + 1: button 8 is still held, so no second key report comes,
        // and only the left button is relayed. The last step lets both go at once: first the key,
        // then the empty button byte.
        QTest::newRow("back remapped to a key")
            << QList<ButtonItem>{{8, 0, "30"}} << 0
            << Script{{mouseButtons(8), {keysOut({30}), buttonsOut(0)}},
                      {mouseButtons(9), {buttonsOut(1)}},
                      {mouseButtons(0), {keysOut({}), buttonsOut(0)}}};
        // The only difference from the row before is the mode value 1; the assignment must work
        // just the same.
        QTest::newRow("same in on-board mode")
            << QList<ButtonItem>{{8, 0, "30"}} << 1
            << Script{{mouseButtons(8), {keysOut({30}), buttonsOut(0)}},
                      {mouseButtons(0), {keysOut({}), buttonsOut(0)}}};
        QTest::newRow("button assigned Left")
            << QList<ButtonItem>{{16, 4, "0"}} << 0
            << Script{{mouseButtons(16), {buttonsOut(1)}}, {mouseButtons(0), {buttonsOut(0)}}};
        // Both held buttons stand for button bit 1. Adding them up would give 2, a right click, so
        // they have to be combined as held functions: 24 (8 + 16) still gives 1, and letting 16 go
        // keeps 1 because 8 still holds it. The real right click at the end shows that no count
        // was left over.
        QTest::newRow("two buttons assigned Left make no right click")
            << QList<ButtonItem>{{8, 4, "0"}, {16, 4, "0"}} << 0
            << Script{{mouseButtons(8), {buttonsOut(1)}},
                      {mouseButtons(24), {buttonsOut(1)}},
                      {mouseButtons(8), {buttonsOut(1)}},
                      {mouseButtons(0), {buttonsOut(0)}},
                      {mouseButtons(2), {buttonsOut(2)}},
                      {mouseButtons(0), {buttonsOut(0)}}};
        // 18 is 16 + 2: the assigned 16 gives left (1) and the physical right button (2) stays,
        // together 3. Releasing 16 alone must take away only the 1 and leave 2.
        QTest::newRow("a physical button while a mouse function holds")
            << QList<ButtonItem>{{16, 4, "0"}} << 0
            << Script{{mouseButtons(16), {buttonsOut(1)}},
                      {mouseButtons(18), {buttonsOut(3)}},
                      {mouseButtons(2), {buttonsOut(2)}},
                      {mouseButtons(0), {buttonsOut(0)}}};
        // Releases are handled one at a time, the lower button bit first: 8 goes and leaves {31},
        // then 16 goes and leaves nothing. That makes two key reports but a single mouse report at
        // the end.
        QTest::newRow("two assigned buttons released in one report")
            << QList<ButtonItem>{{8, 0, "30"}, {16, 0, "31"}} << 0
            << Script{{mouseButtons(8), {keysOut({30}), buttonsOut(0)}},
                      {mouseButtons(24), {keysOut({30, 31}), buttonsOut(0)}},
                      {mouseButtons(0), {keysOut({31}), keysOut({}), buttonsOut(0)}},
                      {mouseButtons(1), {buttonsOut(1)}},
                      {mouseButtons(0), {buttonsOut(0)}}};
        // The button byte counts in a report that also turns the wheel. If a wheel report skipped
        // the button handling, key 30 would stay down, and the next press of 8 would not be seen
        // as a new edge.
        QTest::newRow("a wheel report still carries the release")
            << QList<ButtonItem>{{8, 0, "30"}} << 0
            << Script{{mouseButtons(8), {keysOut({30}), buttonsOut(0)}},
                      {mouseButtons(0, 0xFF), {keysOut({}), buttonsOut(0, 0xFF)}},
                      {mouseButtons(8), {keysOut({30}), buttonsOut(0)}},
                      {mouseButtons(0), {keysOut({}), buttonsOut(0)}}};
        QTest::newRow("wheel only") << QList<ButtonItem>{} << 0
                                    << Script{{mouseButtons(0, 0xFF), {buttonsOut(0, 0xFF)}},
                                              {mouseButtons(0, 0x01, {3}), {buttonsOut(0, 0x01, {3})}}};
        // 5 is 4 + 1: the disabled button 4 is removed and left still gets through. A disabled
        // button sends an empty mouse report, not silence.
        QTest::newRow("disabled button") << QList<ButtonItem>{{4, 5, "0"}} << 0
                                         << Script{{mouseButtons(5), {buttonsOut(1)}},
                                                   {mouseButtons(4), {buttonsOut(0)}},
                                                   {mouseButtons(0), {buttonsOut(0)}}};
        // The wheel step goes out once with the press. The release and the later left click must
        // carry wheel 0, or the page would go on scrolling.
        QTest::newRow("wheel up function") << QList<ButtonItem>{{16, 4, "3"}} << 0
                                           << Script{{mouseButtons(16), {buttonsOut(0, 0x01)}},
                                                     {mouseButtons(0), {buttonsOut(0)}},
                                                     {mouseButtons(1), {buttonsOut(1)}}};
        // Function 0 sets bit 0x01 of the consumer state, and the release clears it with a
        // consumer report of its own before the mouse report.
        QTest::newRow("multimedia function") << QList<ButtonItem>{{8, 3, "0"}} << 0
                                             << Script{{mouseButtons(8), {consumerOut(0x01), buttonsOut(0)}},
                                                       {mouseButtons(0), {consumerOut(0), buttonsOut(0)}}};
    }
    void buttonScripts()
    {
        QFETCH(QList<ButtonItem>, items);
        QFETCH(int, onboard);
        QFETCH(Script, script);
        MouseLink m(items);
        QVERIFY(m.ready());
        // The mode is set before the first report of the script, so all steps of a row run in one
        // mode.
        m.link->setOnboardMode(onboard);
        m.run(script);
    }

    // A release undoes what the press did, whatever the assignment is now.
    void assignmentChangedWhileHeld()
    {
        {
            MouseLink m;
            QVERIFY(m.ready());
            // The number given to send is how many reports to wait for, and it has to match the
            // expected list: 1 here, 2 where a key report goes ahead of the mouse report.
            QCOMPARE(textsOf(m.send(vr::mouseButtons(8), 1)), textsOf({buttonsOut(8)}));
            // Button 8 went down as a plain back button. Its release must follow that press and
            // not the new Left assignment, which would take away a left press that never happened.
            m.assign({8, 4, "0"});
            QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 1)), textsOf({buttonsOut(0)}));
            // No button state was left behind by the release.
            QCOMPARE(textsOf(m.send(vr::mouseButtons(2), 1)), textsOf({buttonsOut(2)}));
        }
        {
            MouseLink m({{8, 0, "30"}});
            QVERIFY(m.ready());
            QCOMPARE(textsOf(m.send(vr::mouseButtons(8), 2)), textsOf({keysOut({30}), buttonsOut(0)}));
            // The assignment disappears while key 30 is down. The link has to remember what the
            // press sent, or the key would stay held on the host; the next press of 8 is then
            // relayed as plain 8.
            m.store.removeCustomKeyInfo(m.profile, "1", "8");
            QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 2)), textsOf({keysOut({}), buttonsOut(0)}));
            QCOMPARE(textsOf(m.send(vr::mouseButtons(8), 1)), textsOf({buttonsOut(8)}));
        }
    }

    void sniperKey()
    {
        MouseLink m({{8, 4, "7"}});
        QVERIFY(m.ready());
        // The signal carries true on the press and false on the release. The reports in between,
        // where 8 stays held while left is clicked, must add no signal, which is why the final
        // count is 2.
        QSignalSpy sniper(m.link.get(), &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
        QCOMPARE(textsOf(m.send(vr::mouseButtons(8), 1)), textsOf({buttonsOut(0)}));
        QCOMPARE(sniper.count(), 1);
        QCOMPARE(sniper.at(0).at(0).toBool(), true);
        // Aiming with the sniper key held still clicks.
        QCOMPARE(textsOf(m.send(vr::mouseButtons(9), 1)), textsOf({buttonsOut(1)}));
        QCOMPARE(textsOf(m.send(vr::mouseButtons(8), 1)), textsOf({buttonsOut(0)}));
        QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 1)), textsOf({buttonsOut(0)}));
        QCOMPARE(sniper.count(), 2);
        QCOMPARE(sniper.at(1).at(0).toBool(), false);
    }

    // The mouse-function codes of an assignment (operateType 4), each run
    // through a keyboard key and through a mouse button: the buttons and
    // the wheel step of the software mouse state while it is held, and the
    // sniper key (a mouse's own function: a keyboard key assigned it only
    // sends the unchanged state).
    void mouseFunctionTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("wheel");
        QTest::addColumn<bool>("sniper");
        QTest::newRow("0 left") << 0 << 0x01 << 0x00 << false;
        // The codes do not follow the order of the button bits: 1 is centre (0x04) and 2 is right
        // (0x02), so a code cannot simply be shifted into a bit.
        QTest::newRow("1 centre") << 1 << 0x04 << 0x00 << false;
        QTest::newRow("2 right") << 2 << 0x02 << 0x00 << false;
        QTest::newRow("3 wheel up") << 3 << 0x00 << 0x01 << false;
        QTest::newRow("4 wheel down") << 4 << 0x00 << 0xFF << false;
        // The same goes for 5 and 6: forward is the higher bit 0x10 and back the lower 0x08.
        QTest::newRow("5 forward") << 5 << 0x10 << 0x00 << false;
        QTest::newRow("6 back") << 6 << 0x08 << 0x00 << false;
        // Codes 7 and 8 leave the same empty mouse state; only the sniper column tells them apart.
        QTest::newRow("7 sniper key") << 7 << 0x00 << 0x00 << true;
        QTest::newRow("8 no function") << 8 << 0x00 << 0x00 << false;
    }
    void mouseFunctionTable()
    {
        QFETCH(int, code);
        QFETCH(int, buttons);
        QFETCH(int, wheel);
        QFETCH(bool, sniper);
        const QByteArray value = QByteArray::number(code);
        // Gives the text of a mouse state as two hex digits for the buttons and two for the wheel,
        // in lower case: held(0, 0xFF) is "M00ff".
        const auto held = [](int b, int w) {
            return QStringLiteral("M%1%2").arg(b, 2, 16, QLatin1Char('0')).arg(w, 2, 16, QLatin1Char('0'));
        };
        {
            // A keyboard key: the state goes out at once (0x13), then the
            // key report of the edge.
            keyscript::KeyboardRig rig;
            rig.assign({4, 4, value});
            QVERIFY(rig.open());
            QSignalSpy sniperSpy(rig.link.get(), &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
            QVERIFY(rig.keys(0, {4}));
            QVERIFY(rig.keys(0));
            const QString none = QStringLiteral("K0000000000000000");
            // The assigned key never shows up in a key report, so both edges give an empty one.
            // Each edge sends the mouse state first: wheel up gives M0001 and an empty key report,
            // then M0000 and an empty key report.
            QCOMPARE(rig.received(), (QStringList{held(buttons, wheel), none, held(0, 0), none}));
            // Holds for code 7 as well: from a keyboard key the sniper function gives no signal.
            QCOMPARE(sniperSpy.count(), 0);
        }
        {
            // A mouse button (back, 8): taken out of the relayed button
            // byte, the state put in while it is held.
            MouseLink m({{8, 4, value}});
            QVERIFY(m.ready());
            QSignalSpy sniperSpy(m.link.get(), &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
            // The assigned function replaces bit 8 in the relayed report itself, so one report is
            // enough here, where a keyboard key needs a separate mouse state.
            QCOMPARE(textsOf(m.send(vr::mouseButtons(8), 1)), textsOf({buttonsOut(buttons, wheel)}));
            QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 1)), textsOf({buttonsOut(0)}));
            // Nothing is left held: a left click afterwards is a left click.
            QCOMPARE(textsOf(m.send(vr::mouseButtons(1), 1)), textsOf({buttonsOut(1)}));
            QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 1)), textsOf({buttonsOut(0)}));
            // Two signals for code 7, one for each edge, and none for the other codes.
            QCOMPARE(sniperSpy.count(), sniper ? 2 : 0);
            if (sniper) {
                QCOMPARE(sniperSpy.at(0).at(0).toBool(), true);
                QCOMPARE(sniperSpy.at(1).at(0).toBool(), false);
            }
        }
    }

    // A wheel step held by a key or button is let go by its release even
    // when everything was let go meanwhile (all macros stopped): the release
    // never turns into a step the other way.
    void wheelReleasedAfterAClear()
    {
        {
            keyscript::KeyboardRig rig;
            rig.assign({4, 4, "3"});
            QVERIFY(rig.open());
            QVERIFY(rig.keys(0, {4}));
            // Clears everything held, the wheel step included, while key 4 is still physically
            // down.
            rig.link->stopAllMacroThreads();
            QVERIFY(rig.keys(0));
            QVERIFY(rig.keys(0, {5}));
            const QString none = QStringLiteral("K0000000000000000");
            // In order: M0001 and an empty key report for the press, an empty key report and M0000
            // for the clear, M0000 and an empty key report for the release. A release that
            // subtracted its step from the cleared state would go from 0 to 0xFF, a step down. Key
            // 5 at the end shows that normal keys still work.
            QCOMPARE(rig.received(), (QStringList{"M0001", none, none, "M0000", "M0000", none,
                                                  "K0000050000000000"}));
        }
        {
            MouseLink m({{16, 4, "3"}, {8, 4, "0"}});
            QVERIFY(m.ready());
            QCOMPARE(textsOf(m.send(vr::mouseButtons(16), 1)), textsOf({buttonsOut(0, 0x01)}));
            m.link->stopAllMacroThreads();
            const QByteArray mouseStateCleared = out(vr::report(0x13, 0, QByteArray(6, 0)));
            // Three reports are awaited because the two sent by the clear, empty keys and the
            // empty mouse state, have not been collected yet; only the third answers the release.
            QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 3)),
                     textsOf({keysOut({}), mouseStateCleared, buttonsOut(0)}));
            // A wheel step left over from the clear would show in this report, as the Left
            // function sends the same state.
            QCOMPARE(textsOf(m.send(vr::mouseButtons(8), 1)), textsOf({buttonsOut(1)}));
            QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 1)), textsOf({buttonsOut(0)}));
        }
    }

    void dpiKeyAndLightEngine_data()
    {
        QTest::addColumn<int>("around");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("logo");
        QTest::addColumn<bool>("assigned");
        QTest::addColumn<int>("dpiSignals");
        QTest::addColumn<int>("keyPresses"); // engine calls, press and release of 32 and 1
        QTest::addColumn<int>("dpiPresses");
        // The DPI signal does not depend on the light effects: it comes here without any engine
        // call.
        QTest::newRow("no reactive effect") << 1 << 1 << 1 << false << 1 << 0 << 0;
        // Any one of the three zones with a suitable effect is enough for the engine to hear of
        // the DPI key: 7 around, 3 on the scroll wheel or 3 on the logo. Ordinary buttons do not
        // reach it in these rows.
        QTest::newRow("around 7") << 7 << 1 << 1 << false << 1 << 0 << 1;
        QTest::newRow("scroll 3") << 1 << 3 << 1 << false << 1 << 0 << 1;
        QTest::newRow("logo 3") << 1 << 1 << 3 << false << 1 << 0 << 1;
        // Effect 8 reports edges of all buttons instead: 32 down, 32 up, 1 down and 1 up make 4
        // calls, and the DPI key gets no separate one.
        QTest::newRow("around 8: every edge") << 8 << 1 << 1 << false << 1 << 4 << 0;
        // An assignment, here disabling the key, stops the DPI signal and takes 32 out of the
        // relay, but the light still reacts to the physical press.
        QTest::newRow("assigned DPI key") << 7 << 1 << 1 << true << 0 << 0 << 1;
    }
    void dpiKeyAndLightEngine()
    {
        QFETCH(int, around);
        QFETCH(int, scroll);
        QFETCH(int, logo);
        QFETCH(bool, assigned);
        QFETCH(int, dpiSignals);
        QFETCH(int, keyPresses);
        QFETCH(int, dpiPresses);
        MouseLink m;
        if (assigned)
            m.assign({32, 5, "0"});
        QVERIFY(m.ready());
        FakeMouseLight light;
        m.link->setMouseLightEngine(&light);
        m.link->setMouseAroundLedType(around);
        m.link->setMouseScrollLedType(scroll);
        m.link->setMouseLogoLedType(logo);
        QSignalSpy dpi(m.link.get(), &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
        // Without an assignment the DPI key is both relayed as bit 32 and signalled; the signal
        // does not replace the report.
        QCOMPARE(textsOf(m.send(vr::mouseButtons(32), 1)), textsOf({buttonsOut(assigned ? 0 : 32)}));
        QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 1)), textsOf({buttonsOut(0)}));
        QCOMPARE(textsOf(m.send(vr::mouseButtons(1), 1)), textsOf({buttonsOut(1)}));
        QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 1)), textsOf({buttonsOut(0)}));
        // Checked after both clicks, so the one DPI signal covers the press and release of 32
        // together, and the left click adds none.
        QCOMPARE(dpi.count(), dpiSignals);
        QCOMPARE(light.keyPresses, keyPresses);
        QCOMPARE(light.dpiPresses, dpiPresses);
    }

    void effectLists_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<QList<int>>>("lists"); // ids..., speed, brightness
        // A list is its ids up to a marker, 0xA5 or 0x5A, then two bytes for the highest speed and
        // brightness. Here 00 01 A5 04 03 gives ids 0 and 1 with speed 4 and brightness 3; 00 5A
        // 02 02 and 01 A5 01 04 follow in the same way.
        QTest::newRow("three lists")
            << vr::bytes({0x00, 0x01, 0xA5, 0x04, 0x03, 0x00, 0x5A, 0x02, 0x02, 0x01, 0xA5, 0x01, 0x04})
            << QList<QList<int>>{{0, 1, 4, 3}, {0, 2, 2}, {1, 1, 4}};
        // A run of markers counts as one: 07 A5 5A A5 05 06 is id 7 with 5 and 6. A list may also
        // have no ids, as 5A 01 02 and A5 5A 03 04 show.
        QTest::newRow("repeated markers")
            << vr::bytes({0x07, 0xA5, 0x5A, 0xA5, 0x05, 0x06, 0x5A, 0x01, 0x02, 0xA5, 0x5A, 0x03, 0x04})
            << QList<QList<int>>{{7, 5, 6}, {1, 2}, {3, 4}};
        QByteArray noMarker(58, 0x11);
        QList<int> all;
        for (int i = 0; i < 58; ++i)
            all.append(0x11);
        // All 58 payload bytes become ids of the first list. No bytes remain for its speed and
        // brightness, which are 0, and the other two lists stay empty.
        QTest::newRow("no marker: the first list takes every byte")
            << noMarker << QList<QList<int>>{all + QList<int>{0, 0}, {0, 0}, {0, 0}};
    }
    void effectLists()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<QList<int>>, lists);
        MouseLink m;
        QVERIFY(m.ready());
        QCOMPARE(m.link->getMouseLightTypeList(), (QList<int>{1, 2, 3})); // the device's own answer
        m.device->injectInput(vr::report(0x43, 0, payload));
        const DDeviceKeyboardLink::EffectListId ids[3] = {DDeviceKeyboardLink::MouseAroundEffects,
                                                          DDeviceKeyboardLink::MouseScrollEffects,
                                                          DDeviceKeyboardLink::MouseLogoEffects};
        // The injected report is handled later, so this waits for the first list to change; the
        // two maxima at the end are cut off first. A new row must not start with ids 1, 2, 3, or
        // the wait would end on the old list.
        QTRY_COMPARE(m.link->getMouseLightTypeList(), lists[0].mid(0, lists[0].size() - 2));
        for (int i = 0; i < 3; ++i) {
            const DDeviceKeyboardLink::EffectList l = m.link->getEffectList(ids[i]);
            QCOMPARE(l.ids + (QList<int>{l.speedMax, l.brightnessMax}), lists[i]);
        }
        QCOMPARE(m.link->getMouseScrollLightTypeList(), lists[1].mid(0, lists[1].size() - 2));
        QCOMPARE(m.link->getMouseLogoLightTypeList(), lists[2].mid(0, lists[2].size() - 2));
        QVERIFY(m.link->isLightTypeListReceived());
    }

    // The status and key reports are injected before 0x47, so once its signal has arrived the link
    // has had the others to handle too. The mouse link must neither signal a charging status nor
    // send anything back for them.
    void keyDataAnswerAndOtherCommands()
    {
        MouseLink m;
        QVERIFY(m.ready());
        QSignalSpy keyData(m.link.get(), &DDeviceKeyboardLink::sigRuningMouse0x47Cmd);
        QSignalSpy status(m.link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        m.device->setAnswering(false);
        m.device->injectInput(vr::status(1, 1, 50));
        m.device->injectInput(vr::keyState(0, {4}));
        m.device->injectInput(vr::report(0x47, 0, {}));
        QTRY_COMPARE(keyData.count(), 1);
        // Leaves time for a late signal or report before their absence is checked.
        QTest::qWait(30);
        QCOMPARE(status.count(), 0);
        QCOMPARE(m.records(), QList<QByteArray>{});
    }

    void garbageReports()
    {
        MouseLink m({{8, 0, "30"}, {16, 4, "0"}});
        QVERIFY(m.ready());
        m.device->setAnswering(false);
        // The device keeps 64 unread reports: the link takes each batch
        // before the next comes, so that every report reaches it.
        for (int batch = 0; batch < 10; ++batch) {
            m.device->injectGarbage(20);
            QVERIFY(m.waitUntilIdle());
        }
        // A fixed start value gives the same reports on each run, so a failure can be repeated.
        quint32 seed = 777;
        for (int i = 0; i < 200; ++i) {
            if (i % 40 == 0)
                QVERIFY(m.waitUntilIdle());
            QByteArray r(64, 0);
            for (char &c : r) {
                // The multiplication wraps at 32 bits on purpose. The byte is taken from the top
                // because the low bits of such a generator repeat after short periods.
                seed = seed * 1664525u + 1013904223u;
                c = char(seed >> 24);
            }
            // Random bytes would seldom hit a known command, so odd rounds are made button reports
            // (0x40) and even rounds effect lists (0x43).
            r[1] = char(i % 2 ? 0x40 : 0x43);
            // The length runs from 1 to 64, so the link also gets reports cut off in the middle of
            // a list or in the header.
            m.device->injectInput(r, 1 + int(seed % 64));
        }
        QVERIFY(m.waitUntilIdle());
        // Without this check, reports lost to a full queue would let the test pass without having
        // tested them.
        QCOMPARE(m.device->droppedInputCount(), 0);
        // Clean slate: whatever the random buttons held is let go, and what
        // the link sent for it is in before the presses are compared.
        m.device->injectInput(vr::mouseButtons(0));
        QVERIFY(m.waitUntilIdle());
        // Moves the start of the comparison past everything the random reports caused, so the next
        // send returns only its own reports.
        m.compared = m.records().size();
        QCOMPARE(textsOf(m.send(vr::mouseButtons(2), 1)), textsOf({buttonsOut(2)}));
        QCOMPARE(textsOf(m.send(vr::mouseButtons(0), 1)), textsOf({buttonsOut(0)}));
    }
};

QTEST_MAIN(TestMouseReports)
#include "tst_mousereports.moc"
