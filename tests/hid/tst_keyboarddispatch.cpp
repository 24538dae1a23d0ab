// The keyboard's input reports through an open link against the virtual
// device: event scripts of injected reports with the exact reports the link
// sends back (key states, the key filter, consumer keys, full-key states,
// driver and on-board mode), and the answers the link decodes (status,
// effect lists, light configurations, device information, LCD, sleep times).

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "hidhost.h"
#include "hidtestsupport.h"
#include "keyscript.h"
#include "lcdinfo.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QSignalSpy>

using namespace hidtest;
namespace vr = virtualreports;

namespace {

// A key assignment of the test profile.
using KeyItem = keyscript::Item;
using keyscript::Script;
using keyscript::textsOf;

// An open keyboard link with a profile file of its own; the opening traffic
// (serial, light configuration, effect lists) is over when it is ready. The
// script compares what the link sends back: key states, full-key states,
// consumer keys and mouse reports (0x13, 0x40).
struct KeyboardLink : keyscript::LinkRig
{
    // The second list names the commands whose reports are recorded for comparison. A test that
    // expects a report with another command must count it on the device instead, as is done for
    // 0x02.
    explicit KeyboardLink(int keyFilter = 0, const QList<KeyItem> &items = {})
        : LinkRig(items, {0x04, 0x05, 0x06, 0x13, 0x40})
    {
        // The scenario is filled in before the device is added and the link opened, so that the
        // opening traffic already meets a device with the wanted filter setting.
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.keyFilter = keyFilter;
        addDevice(s);
        // The name given here comes back as the third argument of sigDongleStatus, where
        // statusReports() compares it. The two places must change together.
        openLink("BalmunRGB", 0);
    }

    // Waits for two flags, the finished light lists and the received keyboard light configuration.
    // Tests wrap it in QVERIFY before they inject anything, because an opening answer that came
    // later would overwrite an injected list or mix with the reports being compared.
    bool ready()
    {
        return settle([this] { return link->isLightListInitDone() && link->isKeyboardLightConfigReceived(); });
    }

    // By the rows of keyFilter_data(), f1 blocks Alt+Tab, f2 Alt+F4, f3 Shift+Tab and f4 the GUI
    // keys. The values go into the profile of the running link, so they take effect on reports
    // injected after this call.
    void setFeatures(const char *f1, const char *f2, const char *f3, const char *f4)
    {
        store.setFunctionSetting(profile, "1", f1, f2, f3, f4);
    }
};

// Builds the relayed form of a consumer report: the same four data bytes at bytes 6 to 9, with
// byte 5, the payload length, set to 4. With b3 = 0x5A, for example, byte 9 of the expected report
// is 0x5A.
QByteArray consumerOut(int b0, int b1 = 0, int b2 = 0, int b3 = 0)
{
    QByteArray r = vr::consumerState(b0, b1, b2, b3);
    r[5] = 4;
    return r;
}

} // namespace

// Each test opens a KeyboardLink of its own, injects reports through the virtual device, waits for
// a signal or for the link to be idle, and then compares. Held keys and profiles therefore do not
// pass from test to test, but the DDataManager instance is shared by the whole run, so its LCD and
// sleep values are read only after the signal for the new answer.
class TestKeyboardDispatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the host is in place before any link is
    // opened.
    void initTestCase()
    {
        // The link keeps the LCD and sleep state in its host: the data manager.
        HidHost::install(DDataManager::getInstance());
    }

    // Each step of a script pairs one injected report with the list of reports expected back, in
    // order. keyState() is what the keyboard says is down, sixKeyOut() what the link makes of it.
    // The column names must match the variable names in the QFETCH lines of keyScripts().
    void keyScripts_data()
    {
        QTest::addColumn<QList<KeyItem>>("items");
        QTest::addColumn<Script>("script");
        using vr::keyState;
        using vr::sixKeyOut;

        // The second step repeats the first and still expects a report: an answer is due for each
        // key state that comes in, not just for each change.
        QTest::newRow("press and release, repeated state")
            << QList<KeyItem>{}
            << Script{{keyState(0, {0x04}), {sixKeyOut(0, {0x04})}},
                      {keyState(0, {0x04}), {sixKeyOut(0, {0x04})}},
                      {keyState(0, {}), {sixKeyOut(0, {})}}};
        // Modifiers travel as bits: 0x02 is left Shift and 0x80 right GUI. From 0x82 to 0x80 only
        // Shift is let go, so key 0x06 and right GUI must stay in the answer.
        QTest::newRow("modifier bits")
            << QList<KeyItem>{}
            << Script{{keyState(0x02, {}), {sixKeyOut(0x02, {})}},
                      {keyState(0x82, {0x06}), {sixKeyOut(0x82, {0x06})}},
                      {keyState(0x80, {0x06}), {sixKeyOut(0x80, {0x06})}},
                      {keyState(0, {}), {sixKeyOut(0, {})}}};
        // The output follows the order of pressing, not the keyboard's slots. With 5 and 6 held,
        // the input {7, 6} releases 5 and adds 7 at the end, which gives {6, 7}.
        QTest::newRow("interleaved presses and releases keep the pressing order")
            << QList<KeyItem>{}
            << Script{{keyState(0, {0x04}), {sixKeyOut(0, {0x04})}},
                      {keyState(0, {0x04, 0x05}), {sixKeyOut(0, {0x04, 0x05})}},
                      {keyState(0, {0x05}), {sixKeyOut(0, {0x05})}},
                      {keyState(0, {0x05, 0x06}), {sixKeyOut(0, {0x05, 0x06})}},
                      // the keyboard reorders its slots: no edge
                      {keyState(0, {0x06, 0x05}), {sixKeyOut(0, {0x05, 0x06})}},
                      {keyState(0, {0x07, 0x06}), {sixKeyOut(0, {0x06, 0x07})}},
                      {keyState(0, {}), {sixKeyOut(0, {})}}};
        // Usage 9 goes and 10 comes while the six places are full. The place given up by 9 must be
        // free for 10 within the same report, or the new key would be missing from the answer.
        QTest::newRow("six keys held, one goes and another comes in one report")
            << QList<KeyItem>{}
            << Script{{keyState(0, {4, 5, 6, 7, 8, 9}), {sixKeyOut(0, {4, 5, 6, 7, 8, 9})}},
                      {keyState(0, {4, 5, 6, 7, 8, 10}), {sixKeyOut(0, {4, 5, 6, 7, 8, 10})}},
                      {keyState(0, {4, 5, 6, 7, 10}), {sixKeyOut(0, {4, 5, 6, 7, 10})}},
                      {keyState(0, {}), {sixKeyOut(0, {})}}};
        // The double entry must also vanish with a single release: the later press of 0x05 expects
        // that key alone, with no 0x04 left over.
        QTest::newRow("a usage listed twice is one key")
            << QList<KeyItem>{}
            << Script{{keyState(0, {0x04, 0x04}), {sixKeyOut(0, {0x04})}},
                      {keyState(0, {}), {sixKeyOut(0, {})}},
                      {keyState(0, {0x05}), {sixKeyOut(0, {0x05})}},
                      {keyState(0, {}), {sixKeyOut(0, {})}}};
        // An item is key code, type and value. Type 0 sends another key: 0x1E becomes 31, which is
        // 0x1F, and left Shift (0xE1) becomes 224, left Control, so modifier bit 0x02 turns into
        // 0x01. Type 5 puts nothing in the six-key report, so 0x20 is left out, while the
        // unassigned 0x21 passes unchanged.
        QTest::newRow("remapped, disabled and unassigned keys")
            << QList<KeyItem>{{0x1E, 0, "31"}, {0x20, 5, "0"}, {0xE1, 0, "224"}}
            << Script{{keyState(0, {0x1E}), {sixKeyOut(0, {0x1F})}},
                      {keyState(0, {0x1E, 0x20}), {sixKeyOut(0, {0x1F})}},
                      {keyState(0x02, {0x1E, 0x20, 0x21}), {sixKeyOut(0x01, {0x1F, 0x21})}},
                      {keyState(0, {0x20}), {sixKeyOut(0, {})}},
                      {keyState(0, {}), {sixKeyOut(0, {})}}};
        // The item for 0x04 has no influence on this report. The expected copy carries the length
        // 0x15 in byte 5 and ends after 0x80: the trailing 0x77 of the input is not sent back.
        QTest::newRow("full-key state is sent back as it came")
            << QList<KeyItem>{{0x04, 5, "0"}}
            << Script{{vr::report(0x05, 0, vr::bytes({0x02, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x77})),
                       {vr::report(0x05, 0, vr::bytes({0x02, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}))
                            .replace(5, 1, QByteArray(1, 0x15))}}};
    }
    void keyScripts()
    {
        QFETCH(QList<KeyItem>, items);
        QFETCH(Script, script);
        // A new link for each row: a key left held by one script would otherwise show up as a
        // release in the next.
        KeyboardLink k(0, items);
        QVERIFY(k.ready());
        k.run(script);
    }

    // The features column holds the four profile settings in the order of setFeatures(). A filter
    // acts only when its setting is "1" and the keyboard's status has switched filtering on as
    // well.
    void keyFilter_data()
    {
        QTest::addColumn<QStringList>("features");
        QTest::addColumn<int>("filter"); // the status report's byte 6
        QTest::addColumn<Script>("script");
        using vr::keyState;
        using vr::sixKeyOut;
        const QStringList off{"0", "0", "0", "0"};
        // 0x08 is left GUI and 0x80 right GUI, so 0x88 is both together. The two bits are cleared,
        // and the ordinary key 0x07 still goes out.
        QTest::newRow("GUI taken out") << QStringList{"0", "0", "0", "1"} << 1
                                       << Script{{keyState(0x08, {0x07}), {sixKeyOut(0, {0x07})}},
                                                 {keyState(0x88, {0x07}), {sixKeyOut(0, {0x07})}},
                                                 {keyState(0, {}), {sixKeyOut(0, {})}}};
        // Only Tab (0x2B) is dropped; Alt and the other key 0x05 pass. In the fourth step Alt is
        // released while Tab is still down, and the expected report stays empty: a Tab that was
        // held back does not appear once Alt is gone.
        QTest::newRow("Alt+Tab gives Alt") << QStringList{"1", "0", "0", "0"} << 1
                                           << Script{{keyState(0x04, {}), {sixKeyOut(0x04, {})}},
                                                     {keyState(0x04, {0x2B}), {sixKeyOut(0x04, {})}},
                                                     {keyState(0x04, {0x2B, 0x05}), {sixKeyOut(0x04, {0x05})}},
                                                     {keyState(0, {0x2B}), {sixKeyOut(0, {})}},
                                                     {keyState(0, {}), {sixKeyOut(0, {})}}};
        // 0x40 is right Alt and 0x3D is F4, so the filter has to look at both Alt bits and not
        // only at left Alt, 0x04.
        QTest::newRow("right Alt+F4 gives Alt")
            << QStringList{"0", "1", "0", "0"} << 1
            << Script{{keyState(0x40, {0x3D}), {sixKeyOut(0x40, {})}}, {keyState(0, {}), {sixKeyOut(0, {})}}};
        // Uses right Shift, 0x20, for the same reason: either Shift key must trigger the filter.
        QTest::newRow("Shift+Tab gives Shift")
            << QStringList{"0", "0", "1", "0"} << 1
            << Script{{keyState(0x20, {0x2B}), {sixKeyOut(0x20, {})}}, {keyState(0, {}), {sixKeyOut(0, {})}}};
        // 0x0C is left Alt (0x04) plus left GUI (0x08). The GUI setting is "0" here, so the bit
        // stays in the report, and its presence lets Tab through although the Alt+Tab filter is
        // on.
        QTest::newRow("a GUI bit stops the other filters")
            << QStringList{"1", "1", "1", "0"} << 1
            << Script{{keyState(0x0C, {0x2B}), {sixKeyOut(0x0C, {0x2B})}}, {keyState(0, {}), {sixKeyOut(0, {})}}};
        // The four settings are "1", yet nothing is removed, because the status byte is 0. The
        // second step also shows Alt+F4 passing.
        QTest::newRow("filter off in the status") << QStringList{"1", "1", "1", "1"} << 0
                                                  << Script{{keyState(0x0C, {0x2B}), {sixKeyOut(0x0C, {0x2B})}},
                                                            {keyState(0x04, {0x3D}), {sixKeyOut(0x04, {0x3D})}}};
        // Settings are compared as exact text. "2", "01", an empty text and "true" count as off,
        // so a GUI bit and Alt+Tab both pass.
        QTest::newRow("features not \"1\"") << QStringList{"2", "01", "", "true"} << 1
                                          << Script{{keyState(0x08, {0x2B}), {sixKeyOut(0x08, {0x2B})}},
                                                    {keyState(0x04, {0x2B}), {sixKeyOut(0x04, {0x2B})}}};
    }
    void keyFilter()
    {
        QFETCH(QStringList, features);
        QFETCH(int, filter);
        QFETCH(Script, script);
        // The scenario starts with the same filter value as the status injected below, so the
        // device's own status answers do not contradict it.
        KeyboardLink k(filter);
        QVERIFY(k.ready());
        k.setFeatures(qPrintable(features[0]), qPrintable(features[1]), qPrintable(features[2]),
                      qPrintable(features[3]));
        // The script may start only after this status has been handled. Otherwise its first key
        // state could be judged with the old filter flag.
        k.device->injectInput(vr::status(filter));
        QTRY_COMPARE(k.link->isKeyFilterOn(), filter == 1);
        k.run(script);
    }

    // The arguments of consumerState() are the key groups 1 to 3 and the extra byte 9. In group 1,
    // bit 0 is key code 128 and bit 1 is 129. Bits of assigned keys are masked out of the relayed
    // report, the rest go through.
    void consumerKeys_data()
    {
        QTest::addColumn<QList<KeyItem>>("items");
        QTest::addColumn<Script>("script");
        using vr::consumerState;
        // The empty six-key report. A press or release of a consumer key handled by the program
        // sends one, even if no ordinary key changes.
        const QByteArray noKeys = vr::sixKeyOut(0, {});
        QTest::newRow("unassigned keys are relayed, byte 9 too")
            << QList<KeyItem>{}
            << Script{{consumerState(0x01, 0x00, 0x04, 0x5A), {consumerOut(0x01, 0x00, 0x04, 0x5A)}},
                      {consumerState(0x03, 0x10, 0x04), {consumerOut(0x03, 0x10, 0x04)}},
                      {consumerState(0, 0, 0), {consumerOut(0, 0, 0)}}};
        // Volume+ (bit 0) and Volume- (bit 1) both handled by the program:
        // each edge sends the six-key report, the relay leaves them out.
        QTest::newRow("two group-1 keys pressed and released together")
            << QList<KeyItem>{{128, 5, "0"}, {129, 5, "0"}}
            << Script{{consumerState(0x03), {noKeys, noKeys, consumerOut(0)}},
                      {consumerState(0x07), {consumerOut(0x04)}},
                      {consumerState(0x00), {noKeys, noKeys, consumerOut(0)}},
                      {consumerState(0x04), {consumerOut(0x04)}}};
        // Bit 7 of group 1 is stored under 128 as well: its own bit is
        // masked, not bit 0's.
        QTest::newRow("key code 128 listed twice")
            << QList<KeyItem>{{128, 5, "0"}}
            << Script{{consumerState(0x80), {noKeys, consumerOut(0)}},
                      {consumerState(0x81), {noKeys, consumerOut(0)}},
                      {consumerState(0x01), {noKeys, consumerOut(0)}},
                      {consumerState(0x00), {noKeys, consumerOut(0)}},
                      {consumerState(0x02), {consumerOut(0x02)}}};
        // The calculator is bit 2 of group 3. Of 0x05 only 0x01 is relayed, while the key goes out
        // as usage 30 in the six-key report sent before it.
        QTest::newRow("group 3 calculator (215) remapped to a key")
            << QList<KeyItem>{{215, 0, "30"}}
            << Script{{consumerState(0, 0, 0x05), {vr::sixKeyOut(0, {30}), consumerOut(0, 0, 0x01)}},
                      {consumerState(0, 0, 0x01), {noKeys, consumerOut(0, 0, 0x01)}},
                      {consumerState(0, 0, 0), {consumerOut(0, 0, 0)}}};
        // The function's bit stays down in the relayed report until the key
        // is released, beside physical keys relayed in the same byte.
        QTest::newRow("multimedia function held while its key is down")
            << QList<KeyItem>{{154, 3, "2"}}
            << Script{{consumerState(0x10), {consumerOut(0x04), noKeys, consumerOut(0x04)}},
                      {consumerState(0x11), {consumerOut(0x05)}},
                      {consumerState(0x01), {consumerOut(0x01), noKeys, consumerOut(0x01)}},
                      {consumerState(0x00), {consumerOut(0)}}};
    }
    void consumerKeys()
    {
        QFETCH(QList<KeyItem>, items);
        QFETCH(Script, script);
        KeyboardLink k(0, items);
        QVERIFY(k.ready());
        k.run(script);
    }

    // The assignment of a held consumer key changes: its release still lets
    // it go, and it is relayed again afterwards.
    void consumerAssignmentChangedWhileHeld()
    {
        KeyboardLink k(0, {{129, 5, "0"}});
        QVERIFY(k.ready());
        const QByteArray noKeys = vr::sixKeyOut(0, {});
        QCOMPARE(textsOf(k.send(vr::consumerState(0x02), 2)), textsOf({noKeys, consumerOut(0)}));
        // The key is down at this point. Its release can no longer be matched through the profile,
        // so the link has to rely on what it noted at the press; the next press finds no
        // assignment and is relayed.
        k.store.removeCustomKeyInfo(k.profile, "1", "129");
        QCOMPARE(textsOf(k.send(vr::consumerState(0x00), 2)), textsOf({noKeys, consumerOut(0)}));
        QCOMPARE(textsOf(k.send(vr::consumerState(0x02), 1)), textsOf({consumerOut(0x02)}));
    }

    // On-board mode: the link follows the reports without sending anything back. Key presses still
    // reach the light engine and the download status is still signalled, but filter flag, effect
    // lists and relayed keys must stay untouched.
    void onboardMode()
    {
        KeyboardLink k(0, {{0x04, 5, "0"}});
        QVERIFY(k.ready());
        keyscript::FakeLightEngine light;
        // The pair 2, 3 only serves to recognise the button: the light engine must be called with
        // exactly these two numbers, once, for the press of key 0x04.
        keyscript::FakeButton a{2, 3};
        k.link->setLightEngine(&light);
        k.link->setKeyButtonMap(QMap<int, keyscript::FakeButton *>{{0x04, &a}});
        k.link->setKeyboardLedType(6);
        k.link->setOnboardMode(1);
        // The spies are created after ready(), so that signals from the opening traffic are not
        // counted.
        QSignalSpy download(k.link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);
        QSignalSpy sleepSet(k.link.get(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);

        // One report of each kind that driver mode would act on: key state, consumer keys,
        // full-key state, effect list and status. The status must stay last, because its download
        // signal is what shows that the four before it have been handled.
        k.device->injectInput(vr::keyState(0, {0x04}));
        k.device->injectInput(vr::consumerState(0x01));
        k.device->injectInput(vr::report(0x05, 0, vr::bytes({0, 0, 1})));
        k.device->injectInput(vr::report(0x0A, 0, vr::bytes({9, 0xA5, 1, 1})));
        k.device->injectInput(vr::status(1, 0, 50, 0, 0, 3, 1));
        QTRY_COMPARE(download.count(), 1);
        // The wait above ends with the first signal. The short pause gives a wrongly sent report
        // time to arrive before the checks for nothing sent.
        QTest::qWait(30);
        QCOMPARE(download.at(0).at(0).toInt(), 3);
        QCOMPARE(sleepSet.count(), 0);
        QVERIFY(!k.link->isKeyFilterOn()); // follows driver-mode status only
        QCOMPARE(light.calls, (QList<QPair<int, int>>{{2, 3}}));
        QCOMPARE(k.records(), QList<QByteArray>{});
        QCOMPARE(k.device->countOf(0x02), 0);
        // Still the list from the opening traffic: the injected one, with effect 9 alone, must not
        // replace it in this mode.
        QCOMPARE(k.link->getLightTypeList().ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10}));

        // Back in driver mode: the held key's state is the previous state
        // (no new edge), and the next report relays again.
        k.link->setOnboardMode(0);
        // Key 0x04 has type 5 and so is left out of the answer; the newly pressed 0x05 is the only
        // key expected.
        QCOMPARE(textsOf(k.send(vr::keyState(0, {0x04, 0x05}), 1)), textsOf({vr::sixKeyOut(0, {0x05})}));
    }

    // The arguments of vr::status() are the filter, four values for the charging signal, the
    // download state and the sleep flag. The dongle signal is expected where the fourth argument
    // is 1 and carries the fifth. The download state is signalled in on-board mode only, the sleep
    // confirmation in driver mode only.
    void statusReports_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<int>>("charging"); // empty: not emitted
        QTest::addColumn<int>("dongle"); // is24GValid emitted, -1 none
        QTest::addColumn<int>("download"); // -1 none
        QTest::addColumn<int>("sleepSet");
        QTest::addColumn<bool>("filter");
        QTest::newRow("cable") << 0 << vr::status(0, 1, 64, 0, 1) << QList<int>{1, 64, 0, 1} << -1 << -1 << 0
                               << false;
        QTest::newRow("receiver, filter, sleep set")
            << 0 << vr::status(1, 0, 20, 1, 0, 5, 1) << QList<int>{0, 20, 1, 0} << 0 << -1 << 1 << true;
        QTest::newRow("filter is byte 6 == 1 only")
            << 0 << vr::status(2, 0, 20, 0, 0) << QList<int>{0, 20, 0, 0} << -1 << -1 << 0 << false;
        // With a length of 0 the whole status is ignored, although the bytes behind it are filled:
        // no signal, and the filter stays off despite the 1 in byte 6.
        QTest::newRow("payload length 0") << 0 << vr::status(1, 1, 1, 1, 1, 1, 1).replace(5, 1, QByteArray(1, 0))
                                          << QList<int>{} << -1 << -1 << 0 << false;
        QTest::newRow("on-board download") << 1 << vr::status(1, 0, 90, 1, 1, 2, 1) << QList<int>{0, 90, 1, 1} << 1
                                           << 2 << 0 << false;
    }
    void statusReports()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, input);
        QFETCH(QList<int>, charging);
        QFETCH(int, dongle);
        QFETCH(int, download);
        QFETCH(int, sleepSet);
        QFETCH(bool, filter);
        // The link opens with the filter off, so a true in the filter column can only come from
        // the injected status.
        KeyboardLink k;
        QVERIFY(k.ready());
        k.link->setOnboardMode(mode);
        QSignalSpy status(k.link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QSignalSpy dongleSpy(k.link.get(), &DDeviceKeyboardLink::sigDongleStatus);
        QSignalSpy downloadSpy(k.link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);
        QSignalSpy sleepSpy(k.link.get(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
        // From here on the device gives no more answers of its own, which keeps later status
        // reports out of the counts below.
        k.device->setAnswering(false);
        k.device->injectInput(input);
        k.device->injectInput(vr::keyState(0, {}));
        // Some rows expect no signal, so there is nothing to wait for by count. Being idle is the
        // sign that the injected reports were handled.
        QVERIFY(k.waitUntilIdle());
        QList<QList<QVariant>> injected; // a handshake answer may still come: battery 100
        for (const QList<QVariant> &args : qAsConst(status)) {
            // Battery 100 marks a status that was not injected here. A new row must therefore use
            // another battery value, or its own signal would be dropped from the list.
            if (args.at(1).toInt() != 100)
                injected.append(args);
        }
        if (charging.isEmpty()) {
            QCOMPARE(injected.size(), 0);
        } else {
            QCOMPARE(injected.size(), 1);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(injected.at(0).at(i).toInt(), charging[i]);
            QCOMPARE(injected.at(0).at(4).toString(), QStringLiteral("0123456789abcdef0123456789abcdef"));
        }
        QCOMPARE(dongleSpy.count(), dongle < 0 ? 0 : 1);
        if (dongle >= 0) {
            QCOMPARE(dongleSpy.at(0).at(0).toInt(), dongle);
            QCOMPARE(dongleSpy.at(0).at(1).toString(), k.device->vendorPath());
            QCOMPARE(dongleSpy.at(0).at(2).toString(), QStringLiteral("BalmunRGB"));
        }
        QCOMPARE(downloadSpy.count(), download < 0 ? 0 : 1);
        if (download >= 0)
            QCOMPARE(downloadSpy.at(0).at(0).toInt(), download);
        QCOMPARE(sleepSpy.count(), sleepSet);
        QCOMPARE(k.link->isKeyFilterOn(), filter);
    }

    // A list payload holds effect ids up to a marker byte, 0xA5 or 0x5A, followed by the highest
    // speed and the highest brightness. In the first row 0, 1, 2 are ids, 5 is the speed and 4 the
    // brightness.
    void effectLists_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("speedMax");
        QTest::addColumn<int>("brightnessMax");
        QTest::newRow("keyboard") << 0x0A << vr::bytes({0x00, 0x01, 0x02, 0xA5, 0x05, 0x04}) << QList<int>{0, 1, 2}
                                  << 5 << 4;
        // Two markers in a row count as one end: the values are read after the second, giving
        // speed 6 and brightness 7, and 0x5A is not taken for the speed.
        QTest::newRow("keyboard, two markers") << 0x0A << vr::bytes({0x03, 0xA5, 0x5A, 0x06, 0x07}) << QList<int>{3}
                                               << 6 << 7;
        QTest::newRow("side") << 0x02 << vr::bytes({0x01, 0x02, 0x5A, 0x03, 0x08}) << QList<int>{1, 2} << 3 << 8;
        // 58 bytes are the full payload, the 64 bytes of the report less the 6 before it. Zeros
        // count as ids here, and without a marker speed and brightness stay 0. The 7 and 9 at the
        // ends show that no byte is lost at either edge.
        QList<int> all;
        for (int i = 0; i < 58; ++i)
            all.append(i == 0 ? 7 : i == 57 ? 9 : 0);
        QList<int> ones;
        for (int i = 0; i < 56; ++i)
            ones.append(1);
        QByteArray full(58, 0);
        full[0] = 7;
        full[57] = 9;
        QTest::newRow("no marker: every payload byte") << 0x0A << full << all << 0 << 0;
        // The marker sits at index 56, so 56 ids come before it and index 57 is the speed, 1. The
        // brightness would lie beyond the payload and has to be 0 instead of a byte read past the
        // end.
        QByteArray end(58, 1);
        end[56] = char(0xA5);
        QTest::newRow("marker at the end: no brightness")
            << 0x02 << end << ones << 1 << 0;
    }
    void effectLists()
    {
        QFETCH(int, cmd);
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, ids);
        QFETCH(int, speedMax);
        QFETCH(int, brightnessMax);
        KeyboardLink k;
        QVERIFY(k.ready());
        // A keyboard list makes the link ask for the side list. With the device silent, no answer
        // can change the lists while they are compared.
        k.device->setAnswering(false);
        QByteArray r = vr::report(cmd, 0, payload);
        // Byte 5 carries the payload length, set here to the exact size so that it covers the ids,
        // the marker and the values of the row.
        r[5] = char(payload.size());
        k.device->injectInput(r);
        const auto which = cmd == 0x0A ? DDeviceKeyboardLink::KeyboardEffects : DDeviceKeyboardLink::SideEffects;
        // Waiting for the ids works because each row differs from the list received on opening. A
        // row with the same ids would pass before its report was handled.
        QTRY_COMPARE(k.link->getEffectList(which).ids, ids);
        QCOMPARE(k.link->getEffectList(which).speedMax, speedMax);
        QCOMPARE(k.link->getEffectList(which).brightnessMax, brightnessMax);
        // The two ways of reading a list must agree: getEffectList() by kind, and the getter for
        // each kind.
        const DDeviceKeyboardLink::EffectList record =
            cmd == 0x0A ? k.link->getLightTypeList() : k.link->getSideLightTypeList();
        QCOMPARE(record.ids, ids);
        QCOMPARE(record.speedMax, speedMax);
        QCOMPARE(record.brightnessMax, brightnessMax);
        // A keyboard list asks for the side list once: the question is
        // written before the link is idle again.
        QVERIFY(k.waitUntilIdle());
        QCOMPARE(k.device->countOf(0x02), cmd == 0x0A ? 1 : 0);
    }

    // The opening traffic with the device's own answers sets both flags.
    void effectListsOnOpening()
    {
        KeyboardLink k;
        // Straight after opening, the answer has not been taken in yet; that happens while ready()
        // waits.
        QVERIFY(!k.link->isLightTypeListReceived());
        QVERIFY(k.ready());
        QVERIFY(k.link->isLightTypeListReceived());
        QCOMPARE(k.link->getLightTypeList().ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10}));
        QCOMPARE(k.link->getSideLightTypeList().ids, (QList<int>{1, 2, 3}));
        QCOMPARE(k.link->getEffectList(DDeviceKeyboardLink::SideEffects).speedMax, 4);
    }

    void lightConfigs()
    {
        KeyboardLink k;
        QVERIFY(k.ready());
        // These values come from the virtual device's own answer to the opening question and are
        // the state that the injected configuration replaces.
        const colorInfoData kb = k.link->getKeyboardLightConfig();
        QCOMPARE(kb.ledType, 1);
        QCOMPARE(kb.ledBrightness, 4);
        QCOMPARE(kb.ledModeR, 0xFF);
        QCOMPARE(kb.ledOpenOrClose, 0); // the preset's light is on
        QSignalSpy custom(k.link.get(), &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
        QSignalSpy stored(k.link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);

        // Once a save was asked for, every answer is stored in the profile.
        k.link->saveLightConfig(0);
        // The first payload byte is the light type, 6, and the ninth is the blue part of the
        // background colour, 0x0F. The signal carries 0 for the keyboard and the type; command
        // 0x08 below gives 1 for the side light and its type 4.
        k.device->injectInput(vr::report(0x07, 0, QByteArray::fromHex("0603020a0b0c0d0e0f010001")));
        QTRY_COMPARE(stored.count(), 1);
        QCOMPARE(k.link->getKeyboardLightConfig().ledType, 6);
        QCOMPARE(k.link->getKeyboardLightConfig().ledBgB, 0x0F);
        QCOMPARE(k.link->getKeyboardLightConfig().ledModeType, 0);
        QCOMPARE(stored.at(0), (QList<QVariant>{0, 6}));
        k.device->injectInput(vr::report(0x08, 0, QByteArray::fromHex("0402020000ff000000000001")));
        QTRY_COMPARE(stored.count(), 2);
        QCOMPARE(stored.at(1), (QList<QVariant>{1, 4}));

        // The 3 is the byte after the command, not payload. It comes back as the last signal
        // argument and as the custom light index.
        k.device->injectInput(vr::report(0x09, 3, {}));
        QTRY_COMPARE(custom.count(), 1);
        QCOMPARE(custom.at(0), (QList<QVariant>{0, 10, 3}));
        QCOMPARE(k.link->getCustomLightIndex(), 3);
    }

    // The model is the fifth field between commas. With only four fields it is empty and the
    // signal still comes.
    void deviceInformation_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("model");
        QTest::newRow("five fields") << QByteArray("NUC121,TA,K87,R1,BormetRGB,V1.02") << "BormetRGB";
        QTest::newRow("four fields") << QByteArray("NUC121,TA,K87,R1") << "";
        // The 8 characters of "a,b,c,d," and 50 letters fill the 58 payload bytes, so no zero byte
        // ends the text and reading must stop at the end of the report.
        QTest::newRow("no NUL up to the end") << QByteArray("a,b,c,d,") + QByteArray(50, 'M') << QString(50, 'M');
    }
    void deviceInformation()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, model);
        KeyboardLink k;
        QVERIFY(k.ready());
        QSignalSpy spy(k.link.get(), &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
        k.device->injectInput(vr::report(0x0D, 0, text));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), k.device->vendorPath());
        QCOMPARE(spy.at(0).at(1).toString(), model);
    }

    void lcdAnswers()
    {
        KeyboardLink k;
        QVERIFY(k.ready());
        QSignalSpy spy(k.link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01);
        // These four commands carry no data to decode: the signal just passes on the command and
        // the byte after it, here 2.
        for (int cmd : {0x20, 0x22, 0x23, 0x24})
            k.device->injectInput(vr::report(cmd, 2, {}));
        QTRY_COMPARE(spy.count(), 4);
        QCOMPARE(spy.at(3), (QList<QVariant>{0x24, 2}));

        // Two-byte values have the high byte first: 01 05 is a width of 261 and 01 0a a height of
        // 266. The two bytes for the maxima are 0 and are expected as -1. The last three are the
        // default colour, 10, 11 and 12.
        k.device->injectInput(vr::report(0x21, 0, QByteArray::fromHex("0a010203040105010a00000a0b0c")));
        QTRY_COMPARE(spy.count(), 5);
        QCOMPARE(spy.at(4), (QList<QVariant>{0x21, 0}));
        const LcdConfigInfo c = DDataManager::getInstance()->getLcdConfig();
        QCOMPARE(QList<int>({c.brightness, c.red, c.green, c.blue, c.speed, c.screenWidth, c.screenHeight,
                             c.brightnessMax, c.speedMax, c.defaultRed, c.defaultGreen, c.defaultBlue}),
                 QList<int>({10, 1, 2, 3, 4, 261, 266, -1, -1, 10, 11, 12}));

        // The text has 7 + 52 = 59 characters for 58 payload bytes, so one x is cut off and 51
        // remain. The two commas in a row give an empty section 2 and must not shift the sections
        // after it.
        k.device->injectInput(vr::report(0x26, 0, "A,B,,D," + QByteArray(200, 'x').left(52)));
        QTRY_COMPARE(spy.count(), 6);
        QCOMPARE(spy.at(5), (QList<QVariant>{0x26, 0}));
        const LcdProductInfo p = DDataManager::getInstance()->getLcdProductInfo();
        QCOMPARE(QByteArray(p.section0), QByteArray("A"));
        QCOMPARE(QByteArray(p.section2), QByteArray());
        QCOMPARE(QByteArray(p.section3), QByteArray("D"));
        QCOMPARE(QByteArray(p.section4), QByteArray(51, 'x')); // the payload ends at byte 63
        QCOMPARE(QByteArray(p.section5), QByteArray());
    }

    // The text is month name, day and year, then a comma and the time; the result is
    // year/month/day and time. A day padded with a blank loses the blank, an unknown month becomes
    // 1, and missing parts stay empty, so "Ma" ends up in the place of the year.
    void lcdBuildDate_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("date");
        QTest::newRow("Dec 31") << QByteArray("Dec 31 2023,23:59:59") << "2023/12/31 23:59:59";
        QTest::newRow("Jan  5") << QByteArray("Jan  5 2024,10:11:12") << "2024/1/5 10:11:12";
        QTest::newRow("no month") << QByteArray("Foo 17 2022,01:02:03") << "2022/1/17 01:02:03";
        QTest::newRow("no comma, short") << QByteArray("Ma") << "Ma/1/ ";
        QTest::newRow("empty") << QByteArray() << "/1/ ";
    }
    void lcdBuildDate()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, date);
        KeyboardLink k;
        QVERIFY(k.ready());
        QSignalSpy spy(k.link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01);
        // The byte after the command chooses the meaning of a 0x26 answer: 1 is the build date,
        // while 0, as in lcdAnswers(), is the product information.
        k.device->injectInput(vr::report(0x26, 1, text));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QList<QVariant>{0x26, 1}));
        QCOMPARE(DDataManager::getInstance()->getLcdProductDate(), date);
    }

    // The keyboard reports seconds and the profile keeps whole minutes, rounded down: 119 s gives
    // 1 and 59 s gives 0.
    void sleepTimes_data()
    {
        QTest::addColumn<int>("keyboardSeconds");
        QTest::addColumn<int>("minutes");
        QTest::newRow("3600 s") << 3600 << 60;
        QTest::newRow("119 s") << 119 << 1;
        QTest::newRow("59 s") << 59 << 0;
    }
    void sleepTimes()
    {
        QFETCH(int, keyboardSeconds);
        QFETCH(int, minutes);
        KeyboardLink k;
        QVERIFY(k.ready());
        QSignalSpy updated(k.link.get(), &DDeviceKeyboardLink::sigRecveSleepTimeAndUpdatePerformancePage);
        QSignalSpy set(k.link.get(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
        QByteArray p(8, 0);
        p[3] = char(0x01); // light sleep 0x012C = 300 s
        p[4] = char(0x2C);
        // High byte first: 3600 is 0x0E10, so these bytes become 0x0E and 0x10.
        p[5] = char(keyboardSeconds >> 8);
        p[6] = char(keyboardSeconds & 0xFF);
        p[7] = 1; // prohibit sleep
        // The 2 after the command marks an answer that carries the times. The same command with 1,
        // injected below, only confirms that times were set.
        k.device->injectInput(vr::report(0x14, 2, p));
        QTRY_COMPARE(updated.count(), 1);
        // Neither start value can be a right answer, so a lookup that fills in nothing makes the
        // test fail. The light time stays in seconds, unlike the keyboard time.
        int light = -1;
        int keyboard = -1;
        k.store.getSleepTime(k.profile, "1", light, keyboard);
        QCOMPARE(light, 300);
        QCOMPARE(keyboard, minutes);
        QCOMPARE(DDataManager::getInstance()->getProhibitSleepStatus(), 1);
        k.device->injectInput(vr::report(0x14, 1, {}));
        QTRY_COMPARE(set.count(), 1);
    }

    void otherAnswers()
    {
        KeyboardLink k;
        QVERIFY(k.ready());
        QSignalSpy s18(k.link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd);
        QSignalSpy s19(k.link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);
        QSignalSpy s0b(k.link.get(), &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd);
        k.device->injectInput(vr::report(0x18, 0, {}));
        k.device->injectInput(vr::report(0x19, 0, {}));
        // Injected last on purpose: once its signal has come, the two reports before it have been
        // handled and their counts need no waiting of their own.
        k.device->injectInput(vr::report(0x0B, 7, {}));
        QTRY_COMPARE(s0b.count(), 1);
        QCOMPARE(s0b.at(0).at(0).toInt(), 7);
        QCOMPARE(s18.count(), 1);
        QCOMPARE(s19.count(), 1);
    }

    // Short reads, random bytes and every command with random payloads:
    // nothing crashes, and the link relays keys exactly afterwards.
    void garbageReports()
    {
        KeyboardLink k;
        QVERIFY(k.ready());
        k.device->setAnswering(false);
        // The random reports and the first pass of the loop below run in on-board mode. The link
        // is switched to driver mode at the end of that pass, so the second runs there.
        k.link->setOnboardMode(1);
        // The device keeps 64 unread reports: the link takes each batch
        // before the next comes, so that every report reaches it.
        for (int batch = 0; batch < 10; ++batch) {
            k.device->injectGarbage(30);
            QVERIFY(k.waitUntilIdle());
        }
        // A fixed seed gives the same bytes in each run, so a failure can be repeated. The
        // unsigned product wraps around by definition, and the top eight bits give a number from 0
        // to 255.
        quint32 seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return int(seed >> 24);
        };
        for (int mode = 0; mode < 2; ++mode) {
            for (int cmd = 0; cmd < 0x30; ++cmd) {
                // Up to two reports are injected for each command, so 16 commands make at most 32,
                // well below the 64 the device keeps.
                if (cmd % 16 == 0)
                    QVERIFY(k.waitUntilIdle());
                if (cmd == 0x14 || cmd == 0x16 || cmd == 0x15)
                    continue; // these rewrite the profile or the serial
                QByteArray r(64, 0);
                for (char &c : r)
                    c = char(next());
                // The first two bytes are set after the random fill, so that the report is taken
                // as this command and its decoder really gets the random payload.
                r[0] = 1;
                r[1] = char(cmd);
                // Each command comes twice: first cut to a length from 1 to 64 bytes, which may
                // end before the fields its decoder reads, then in full.
                k.device->injectInput(r, 1 + next() % 64);
                k.device->injectInput(r);
            }
            // Each pass is handled in the mode it was sent for.
            QVERIFY(k.waitUntilIdle());
            // Shows that the passes tested what they claim to: a report dropped by the device
            // would never have reached the link.
            QCOMPARE(k.device->droppedInputCount(), 0);
            k.link->setOnboardMode(0);
        }
        // Clean slate: whatever the random states held is let go.
        k.device->injectInput(vr::keyState(0, {}));
        k.device->injectInput(vr::consumerState(0));
        QVERIFY(k.waitUntilIdle());
        // Moves the comparison past what the random reports made the link send, so the checks
        // below see only their own answers.
        k.compared = k.records().size();
        QCOMPARE(textsOf(k.send(vr::keyState(0x01, {0x04}), 1)), textsOf({vr::sixKeyOut(0x01, {0x04})}));
        QCOMPARE(textsOf(k.send(vr::keyState(0, {}), 1)), textsOf({vr::sixKeyOut(0, {})}));
    }
};

// Supplies main() with an application object for the event loop that the waits and signals need.
// The class with Q_OBJECT lives in this source file, so the generated moc file has to be included
// after it.
QTEST_MAIN(TestKeyboardDispatch)
#include "tst_keyboarddispatch.moc"
