// The device page's main tabs, the right-hand panel's close buttons, the
// profile-name label and the on-board help button: what each shows, which
// key marks and light previews it sets, and that nothing opens without a
// running device.

#include "arrowwidget.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "colorwheeltool.h"
#include "ddevicepage.h"
#include "dmouselightpage.h"
#include "hidtestsupport.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "profileoperatemenutoolwidget.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace hidtest;

namespace {

// A keyboard on the virtual bus with an open link: a running transport.
struct LiveDevice
{
    // Members are destroyed in reverse order, so the link goes first and the bus scope last. Keep
    // scope at the top, or the link would still be open when its virtual bus goes away.
    BusScope scope;
    VirtualHidDevice *device = nullptr;
    // The only owner of the link. Pages get the raw pointer through attach(), so a LiveDevice has
    // to be declared before the page that borrows from it.
    std::unique_ptr<DDeviceKeyboardLink> link;
    hidStructInfo info;

    // Type 0 gives a keyboard record named BalmunRGB and type 1 a record named MalvenRGB, which
    // the tests treat as a mouse. The virtual device behind both is the same keyboard scenario;
    // only the record passed to the link differs.
    explicit LiveDevice(int type = 0)
    {
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        device = scope.bus->addDevice(s);
        info = recordOf(device, type == 1 ? "MalvenRGB" : "BalmunRGB", type);
        link.reset(new DDeviceKeyboardLink(1));
        link->openHidDevice(info);
    }
    // Checks the interface for null before asking about its loop, so a link that failed to open
    // gives false instead of a crash. Tests assert this first, which separates a broken setup from
    // a wrong page.
    bool running() const { return link->getHidInterface() && link->getHidInterface()->isLoopRunning(); }
};

} // namespace

// Each test builds its own page, writes the starting state straight into the page's members and
// form, then triggers one slot, click or event and reads the widgets back. Starting values are
// mostly set to the opposite of the expected result, so a handler that does nothing fails the
// test.
class TestDevicePageTabs : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    // Points the page at the live device as the current one.
    static void attach(DDevicePage &page, LiveDevice &live)
    {
        // Everything set here is borrowed from the LiveDevice. The map key is the record's hidPath
        // read as Latin-1, and it leads to the same link as m_currentLink, so the three pointers
        // and the map agree on one device.
        page.m_currentHidInfo = live.info;
        page.m_currentLink = live.link.get();
        page.m_currentHid = live.link->getHidInterface();
        page.m_linkMap.insert(QString::fromLatin1(live.info.hidPath), live.link.get());
    }
    static void detach(DDevicePage &page)
    {
        // Takes the borrowed link and transport away before the page is destroyed; the LiveDevice
        // still owns and closes them. Only the pointers are dropped: m_currentHidInfo keeps the
        // last record. Calling it on a page that was never attached is harmless.
        page.m_linkMap.clear();
        page.m_currentLink = nullptr;
        page.m_currentHid = nullptr;
    }

    // A keyboard view of a model over its picture, the picture on top, as
    // the device loading leaves them before the key tab.
    static void addKeyboardView(DDevicePage &page)
    {
        // The container hangs under the form's page_KeyboardShow, so Qt's parent ownership frees
        // it and both views with the page. Both views need this same parent, because isAbove()
        // compares positions among siblings.
        page.m_keyboardContainer = new QWidget(form(page)->page_KeyboardShow);
        page.m_keyboardPage = new keyboardPage(page.m_keyboardContainer);
        page.m_keyboardImagePage = new keyboardImagePage(page.m_keyboardContainer);
        page.m_keyboardPage->setDeviceModel(QStringLiteral("BalmunRGB"), 87);
        page.m_keyboardImagePage->raise();
    }

    static QList<keyboardButCustom *> allKeys(DDevicePage &page)
    {
        // Grid cells may be null, so they are skipped. The list holds plain pointers to keys owned
        // by the keyboard page and is valid only while that page lives.
        QList<keyboardButCustom *> keys;
        for (auto &row : page.m_keyboardPage->keyGrid)
            for (keyboardButCustom *key : row)
                if (key)
                    keys.append(key);
        return keys;
    }

    // True when a is drawn above b (later among their siblings).
    static bool isAbove(QWidget *a, QWidget *b)
    {
        // Qt keeps child widgets in stacking order, and raise() moves one to the end of its
        // parent's list. With the keyboard at index 0 and the picture at 1, isAbove(picture,
        // keyboard) is true. The widgets must be siblings: a stranger would get index -1 and count
        // as below.
        const QObjectList siblings = a->parentWidget()->children();
        return siblings.indexOf(a) > siblings.indexOf(b);
    }

    // A snapshot for "nothing moved" checks: taken before the action and compared with a fresh one
    // afterwards. Stack pages are compared by pointer, so both snapshots must come from the same
    // page object.
    struct PanelState
    {
        QWidget *customAll, *tool, *deviceChange;
        bool customShown;
        int stopPage;
        bool operator==(const PanelState &o) const
        {
            return customAll == o.customAll && tool == o.tool && deviceChange == o.deviceChange
                   && customShown == o.customShown && stopPage == o.stopPage;
        }
    };
    static PanelState panelState(DDevicePage &page)
    {
        // isHidden() reads the widget's own hidden state, whereas isVisible() also needs shown
        // ancestors. Most tests never show the page, so isVisible() would be false for the frame
        // whatever the handler did.
        return {form(page)->stackedWidget_CustomAll->currentWidget(), form(page)->stackedWidget_Tool->currentWidget(),
                form(page)->stackedWidget_DeviceChang->currentWidget(), !form(page)->frame_Custom->isHidden(),
                page.m_stopPageIndexp};
    }

    // A profile file whose profile 1 uses around 3, scroll 2 and logo 1.
    static QString writeMouseProfile(xmlInterface &xml, const QTemporaryDir &dir, int lightOff)
    {
        // The file lives in the caller's temporary directory, so that directory object must
        // outlast every use of the returned path. The three zones get different effects (index 0
        // gets 3, index 1 gets 2, index 2 gets 1), so a mix-up between zones shows in the result.
        const QString path = dir.filePath(QStringLiteral("profile.xml"));
        xml.createXmlFile(path);
        xml.addConfig(path, "1", "Profile 1", "", "", 1);
        xml.setLightUsingIndex(path, "1", 0, 3);
        xml.setLightUsingIndex(path, "1", 1, 2);
        xml.setLightUsingIndex(path, "1", 2, 1);
        xml.setLightOpenOrClose(path, "1", lightOff);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Runs once before all tests, so the theme colours and the supported list are in place
        // before the first page is built.
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
    }

    // ---- Main tabs ----------------------------------------------------------

    // Without a device, or with a transport whose loop is not running, no
    // tab opens: a toast asks for a device and the page stays as it was.
    void tabsNeedARunningTransport_data()
    {
        QTest::addColumn<bool>("withTransport");
        QTest::addColumn<int>("tab");
        QTest::newRow("no device, key tab") << false << 0;
        QTest::newRow("no device, light tab") << false << 1;
        QTest::newRow("no device, third tab") << false << 2;
        QTest::newRow("stopped transport, key tab") << true << 0;
        QTest::newRow("stopped transport, third tab") << true << 2;
    }
    void tabsNeedARunningTransport()
    {
        QFETCH(bool, withTransport);
        QFETCH(int, tab);
        BusScope scope;
        // This transport is never opened, so it is non-null but has no running loop. It shows that
        // the tabs check the loop and not just the pointer. It is declared before the page in
        // order to outlive it.
        MainHidInterFace stopped(3, QStringLiteral("BalmunRGB"));
        DDevicePage page;
        if (withTransport)
            page.m_currentHid = &stopped;
        const PanelState before = panelState(page);
        QSignalSpy lcd(&page, &DDevicePage::sigOpenLedScreen);

        page.onCurIndexChangedMainPage(tab);

        // The toast counts as shown when it is not hidden explicitly. The checks after it prove
        // the refusal came before any change: same panels, light flag still off and no screen
        // signal, even for tab 2.
        QVERIFY(!page.m_notice->isHidden());
        QCOMPARE(page.m_notice->text(), QStringLiteral("Please open hid first!"));
        QVERIFY(panelState(page) == before);
        QVERIFY(!page.m_isLightTabShown);
        QCOMPARE(lcd.count(), 0);
        // Drops the pointer to the local transport before the page is destroyed. No link was set
        // and the map was not filled, so detach() is not needed.
        page.m_currentHid = nullptr;
    }

    // A keyboard's third tab is its LCD screen: the signal, nothing else.
    void keyboardThirdTabOpensTheScreenWindow()
    {
        LiveDevice live;
        QVERIFY(live.running());
        DDevicePage page;
        attach(page, live);
        // Taken after attach(), so the comparison covers only what the tab call changes.
        const PanelState before = panelState(page);
        QSignalSpy lcd(&page, &DDevicePage::sigOpenLedScreen);
        page.onCurIndexChangedMainPage(2);
        QCOMPARE(lcd.count(), 1);
        QVERIFY(panelState(page) == before);
        QVERIFY(page.m_notice->isHidden());
        detach(page);
    }

    // The key tab of a keyboard: the key panel, the performance tools, the
    // keys over the picture by stacking order (no window hints), no live
    // light; in software mode the assigned keys are marked and the device
    // view shows, in on-board mode the on-board page with the soft keyboard.
    void keyboardKeyTab_data()
    {
        QTest::addColumn<int>("onboard");
        QTest::newRow("software mode") << 0;
        QTest::newRow("on-board mode") << 1;
    }
    void keyboardKeyTab()
    {
        QFETCH(int, onboard);
        LiveDevice live;
        QVERIFY(live.running());
        DDevicePage page;
        attach(page, live);
        addKeyboardView(page);
        page.m_onboardMode = onboard;
        // Codes 4 and 41 are checked below as marked, and 5 is left out as the control that must
        // stay unmarked. No key is checked for 9999; the tab only has to open normally with it in
        // the list.
        page.m_customKeyCodeList = {QStringLiteral("4"), QStringLiteral("41"), QStringLiteral("9999")};
        const QList<keyboardButCustom *> keys = allKeys(page);
        QVERIFY(keys.size() > 80);
        // Switches the preview on for every key, and the light flag below as well, so that the
        // "off" checks after the call prove the key tab cleared them.
        for (keyboardButCustom *key : keys)
            key->setLivePreview(true);
        page.m_isLightTabShown = true;
        // Confirms the starting order, picture above keys. Without it the reversed check at the
        // end could pass although the tab never restacked anything.
        QVERIFY(isAbove(page.m_keyboardImagePage, page.m_keyboardPage));

        page.onCurIndexChangedMainPage(0);

        Ui::DDevicePage *ui = form(page);
        QVERIFY(!page.m_isLightTabShown);
        QCOMPARE(page.m_stopPageIndexp, 0);
        QVERIFY(!ui->frame_Custom->isHidden() && !ui->frame_6->isHidden() && !ui->frame_7->isHidden());
        // The height limit depends on the panel: 200 for a keyboard's key tab, 240 for a mouse's
        // and 100 for a mouse's light tab. A tab that skipped setting it would keep the previous
        // tab's limit.
        QCOMPARE(ui->frame_6->maximumHeight(), 200);
        QVERIFY(ui->lightOperateFrame->isHidden());
        QCOMPARE(ui->stackedWidget_CustomAll->currentWidget(), ui->page_CustomKey);
        for (keyboardButCustom *key : keys)
            QVERIFY(!key->isLivePreview());

        // value() returns null for a code that is not in the map, and the result is used at once,
        // so the model chosen in addKeyboardView() must have keys 4, 5 and 41.
        const QMap<int, keyboardButCustom *> map = page.m_keyboardPage->getKeyButtonMap();
        const bool marked = onboard == 0;
        QCOMPARE(map.value(4)->isAssigned(), marked);
        QCOMPARE(map.value(41)->isAssigned(), marked);
        QVERIFY(!map.value(5)->isAssigned());
        // The two modes share the key panel but show different device pages. The on-board row has
        // the same custom codes in the list, yet its keys must stay unmarked.
        if (onboard) {
            QCOMPARE(ui->stackedWidget_DeviceChang->currentWidget(), ui->page_Onboard);
            QVERIFY(ui->pushButton_SoftKeyboard->isChecked());
            QVERIFY(!ui->frame_OnboardProfile->isHidden() && !ui->frame_OnboardDownload->isHidden());
        } else {
            QCOMPARE(ui->stackedWidget_DeviceChang->currentWidget(), ui->page_deviceShow);
            QVERIFY(ui->pushButton_CustomList->isChecked());
            QVERIFY(ui->stackedWidget_Onboard->isHidden());
        }
        QCOMPARE(ui->frame_HidDeviceTypeChang->isHidden(), false);

        // The reverse of the order checked before the call: the keys must now be later among the
        // siblings than the picture.
        QVERIFY(isAbove(page.m_keyboardPage, page.m_keyboardImagePage));
        // The two pointers have different types, and the braced list needs one common type, hence
        // the casts. Both widgets must still be plain children without stay-on-top or
        // stay-on-bottom flags, so the order can only come from sibling stacking.
        for (QWidget *w : {static_cast<QWidget *>(page.m_keyboardPage), static_cast<QWidget *>(page.m_keyboardImagePage)}) {
            QVERIFY(!w->isWindow());
            QVERIFY(!(w->windowFlags() & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint)));
        }
        detach(page);
    }

    // The light tab of a keyboard previews light on the keys until the key
    // tab comes back; it clears the light-changed flag, hands the device's
    // maxima on and opens the light page.
    void keyboardLightTabPreviewsLight()
    {
        LiveDevice live;
        QVERIFY(live.running());
        DDevicePage page;
        attach(page, live);
        addKeyboardView(page);
        // Goes through the key tab first, so the light tab starts from a state in which previews
        // are off. Then the changed flag is set and an on-board frame shown, which gives the light
        // tab something to clear and to hide.
        page.onCurIndexChangedMainPage(0);
        page.m_isLightConfigChanged = true;
        form(page)->frame_OnboardProfile->show();

        page.onCurIndexChangedMainPage(1);
        QVERIFY(page.m_isLightTabShown);
        QVERIFY(!page.getLightConfigChanged());
        // The light page records itself as the panel shown.
        QCOMPARE(page.m_stopPageIndexp, 1);
        QVERIFY(form(page)->frame_HidDeviceTypeChang->isHidden());
        QVERIFY(form(page)->frame_OnboardProfile->isHidden());
        QVERIFY(form(page)->frame_OnboardDownload->isHidden());
        QVERIFY(!form(page)->frame_Custom->isHidden());
        // Collected once and used for both loops, so the same key objects are seen with the
        // preview on and, after the return to the key tab, off.
        const QList<keyboardButCustom *> keys = allKeys(page);
        for (keyboardButCustom *key : keys)
            QVERIFY(key->isLivePreview());

        page.onCurIndexChangedMainPage(0);
        QVERIFY(!page.m_isLightTabShown);
        for (keyboardButCustom *key : keys)
            QVERIFY(!key->isLivePreview());
        detach(page);
    }

    // The key tab of a mouse: the DPI tools and the device view.
    void mouseKeyTab()
    {
        LiveDevice live(1);
        QVERIFY(live.running());
        DDevicePage page;
        attach(page, live);
        // Starts with the light button checked and the on-board frame shown. The key tab must move
        // the check to the other button and hide the frame.
        form(page)->pushButton_Led->setChecked(true);
        form(page)->frame_OnboardProfile->show();

        page.onCurIndexChangedMainPage(0);
        Ui::DDevicePage *ui = form(page);
        QCOMPARE(page.m_stopPageIndexp, 0);
        QCOMPARE(ui->stackedWidget_DeviceChang->currentWidget(), ui->page_deviceShow);
        QCOMPARE(ui->stackedWidget_CustomAll->currentWidget(), ui->page_CustomKey);
        QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_MouseDpiConfig);
        QVERIFY(ui->pushButton_MouseDpiConfig->isChecked());
        QVERIFY(ui->pushButton_Custom->isChecked() && !ui->pushButton_Led->isChecked());
        QVERIFY(!ui->frame_Custom->isHidden() && !ui->frame_7->isHidden());
        QVERIFY(ui->lightOperateFrame->isHidden());
        QVERIFY(ui->frame_OnboardProfile->isHidden() && ui->frame_HidDeviceTypeChang->isHidden());
        QCOMPARE(ui->frame_6->maximumHeight(), 240);
        detach(page);
    }

    // The light tab of a mouse runs the three zones' effects of the profile
    // and follows the profile's light switch.
    void mouseLightTab_data()
    {
        QTest::addColumn<int>("lightOff");
        QTest::newRow("light on") << 0;
        QTest::newRow("light off") << 1;
    }
    void mouseLightTab()
    {
        QFETCH(int, lightOff);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        xmlInterface xml;
        // The profile, the XML helper and the directory are all created before the page, so they
        // are still there for as long as the page holds pointers to them.
        const QString profile = writeMouseProfile(xml, dir, lightOff);
        LiveDevice live(1);
        QVERIFY(live.running());
        DDevicePage page;
        attach(page, live);
        page.m_xml = &xml;
        page.m_profileXmlPath = profile;
        // Must match the "1" under which writeMouseProfile() stored the effects, since the page
        // looks up the zones and the light switch by this profile.
        page.m_currentProfileIndex = 1;
        // The page is parented to the form's page_MouseLight, so Qt frees it with the device page.
        // It gets the same file and XML helper as the device page, so both read one profile.
        page.m_mouseLightPage = new DMouseLightPage(QStringLiteral("MalvenRGB"), form(page)->page_MouseLight);
        page.m_mouseLightPage->loadMouseInfo(QStringLiteral("MalvenRGB"));
        page.m_mouseLightPage->setXmlInfo(profile, &xml);
        // the device load tells the panel it edits a mouse
        page.m_colorWheelTool->setDeviceType(1);
        // Set to true so that the check after the call proves the tab cleared it.
        page.m_isLightConfigChanged = true;

        page.onCurIndexChangedMainPage(1);

        Ui::DDevicePage *ui = form(page);
        QCOMPARE(page.m_stopPageIndexp, 1);
        QVERIFY(!page.getLightConfigChanged());
        QCOMPARE(ui->stackedWidget_DeviceChang->currentWidget(), ui->page_MouseLight);
        QCOMPARE(ui->stackedWidget_CustomAll->currentWidget(), ui->page_CustomLed);
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_KeyboardLed);
        QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_LightOffOrOpen);
        QVERIFY(ui->pushButton_Led->isChecked() && !ui->pushButton_Custom->isChecked());
        QVERIFY(!ui->lightOperateFrame->isHidden());
        QVERIFY(ui->frame_7->isHidden());
        QCOMPARE(ui->frame_6->maximumHeight(), 100);

        // The effects must arrive exactly as written to the file: index 0 as around 3, index 1 as
        // scroll 2 and index 2 as logo 1. The state is a reference into the page's light object,
        // so it must not be used after the page is gone.
        QCOMPARE(page.m_mouseAroundLedType, 3);
        const MouseLightState &state = page.m_mouseLightDealMain->lightState();
        QCOMPARE(state.around.mode, 3);
        QCOMPARE(state.scroll.mode, 2);
        QCOMPARE(state.logo.mode, 1);

        // The value is 1 when the light is off. That row expects the custom panel hidden, the
        // ledOff.png picture and the effect selection disabled; with 0 all three are the other way
        // round. The zone effects above are expected in both rows.
        QCOMPARE(page.m_ledOpenOrClose, lightOff);
        QCOMPARE(ui->frame_Custom->isHidden(), lightOff == 1);
        QVERIFY(ui->pushButton_LightOnOff->styleSheet().contains(
            lightOff ? QStringLiteral("ledOff.png") : QStringLiteral("ledOn.png")));
        QCOMPARE(page.m_mouseLightPage->isLightTypeSelectDisabled(), lightOff == 1);
        // Opening the tab started the light effects, so their threads are stopped before detach()
        // and before the page and the device are destroyed.
        page.m_mouseLightDealMain->stopAllThreads();
        detach(page);
    }

    // ---- Close buttons --------------------------------------------------------

    void closeButtonsHideThePanel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tool"); // empty: the tool page stays
        QTest::newRow("key panel, keyboard") << "pushButton_CloseKeyCustom" << 0 << "page_Performance";
        QTest::newRow("key panel, mouse") << "pushButton_CloseKeyCustom" << 1 << "page_MouseDpiConfig";
        QTest::newRow("light panel") << "pushButton_CloseLedCustom" << 0 << "";
        QTest::newRow("profile panel") << "pushButton_CloseProfile" << 1 << "";
    }
    void closeButtonsHideThePanel()
    {
        QFETCH(QString, button);
        QFETCH(int, type);
        QFETCH(QString, tool);
        DDevicePage page;
        // Only the device type is set and no transport is attached, so the close buttons have to
        // work without a running device.
        page.m_currentHidInfo.type = type;
        Ui::DDevicePage *ui = form(page);
        // The panel is shown and the tool stack put on a page that no row expects as its new one.
        // A switch is then visible, and so is a button that wrongly switches.
        ui->frame_Custom->show();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);

        // Looks the button up by object name, so the names in the table must match the form
        // exactly. click() runs the connected slot before it returns, so the checks can follow
        // directly.
        page.findChild<QPushButton *>(button)->click();

        QVERIFY(ui->frame_Custom->isHidden());
        if (tool.isEmpty()) {
            QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_LightOffOrOpen);
        } else {
            QCOMPARE(ui->stackedWidget_Tool->currentWidget()->objectName(), tool);
            // The tool button must agree with the tool page: the DPI button for type 1, the
            // performance button for type 0.
            QVERIFY((type == 1 ? ui->pushButton_MouseDpiConfig : ui->pushButton_Performance)->isChecked());
        }
    }

    // ---- Profile-name label ---------------------------------------------------

    // A left press on the profile name opens the profile panel and is
    // consumed; without a running device or in on-board mode it shows a
    // toast instead, and any other button does nothing.
    void profileLabelOpensTheProfilePanel_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("onboard");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("toast"); // empty: the panel opens
        QTest::newRow("keyboard") << true << 0 << 0 << int(Qt::LeftButton) << "";
        QTest::newRow("mouse") << true << 1 << 0 << int(Qt::LeftButton) << "";
        QTest::newRow("no device") << false << 0 << 0 << int(Qt::LeftButton) << "Please open hid first!";
        QTest::newRow("on-board mode") << true << 0 << 1 << int(Qt::LeftButton)
                                       << "Currently in On-board mode, please exit first";
        // The "-" is a marker and not a toast text: the press must be ignored, with no toast, no
        // panel and no consumed event.
        QTest::newRow("right button") << true << 0 << 0 << int(Qt::RightButton) << "-";
    }
    void profileLabelOpensTheProfilePanel()
    {
        QFETCH(bool, live);
        QFETCH(int, type);
        QFETCH(int, onboard);
        QFETCH(int, button);
        QFETCH(QString, toast);
        // Created in every row, even for "no device"; the live column only decides whether the
        // page is attached to it.
        LiveDevice device(type);
        QVERIFY(device.running());
        DDevicePage page;
        if (live)
            attach(page, device);
        // Attached pages already have this type from the record. It matters for the row without a
        // device, where no record was copied.
        page.m_currentHidInfo.type = type;
        page.m_onboardMode = onboard;
        if (type == 0)
            addKeyboardView(page);
        Ui::DDevicePage *ui = form(page);
        // Shown beforehand because both outcomes are checked: opening the profile panel must hide
        // this frame, and a refused or ignored press must leave it alone.
        ui->lightOperateFrame->show();
        const PanelState before = panelState(page);

        QMouseEvent event(QEvent::MouseButtonPress, QPointF(3, 3), Qt::MouseButton(button),
                          Qt::MouseButton(button), Qt::NoModifier);
        // Calls the filter directly instead of sending the event to the label, because the return
        // value, which says whether the press was consumed, is part of what is tested.
        const bool consumed = page.eventFilter(ui->label_currentProfileName, &event);

        if (!toast.isEmpty()) {
            QVERIFY(!consumed);
            QVERIFY(panelState(page) == before);
            QVERIFY(!ui->lightOperateFrame->isHidden());
            if (toast == QLatin1String("-")) {
                QVERIFY(page.m_notice->isHidden());
            } else {
                QVERIFY(!page.m_notice->isHidden());
                QCOMPARE(page.m_notice->text(), toast);
            }
            // Runs for the row without a device too, where it only resets pointers that are
            // already null.
            detach(page);
            return;
        }
        QVERIFY(consumed);
        QVERIFY(page.m_notice->isHidden());
        // The profile panel records itself as 2, next to 0 for the key tab and 1 for the light
        // tab.
        QCOMPARE(page.m_stopPageIndexp, 2);
        QCOMPARE(ui->stackedWidget_CustomAll->currentWidget(), ui->page_ProfileOperate);
        QCOMPARE(ui->stackedWidget_DeviceChang->currentWidget(), ui->page_deviceShow);
        QVERIFY(!ui->frame_Custom->isHidden() && !ui->frame_7->isHidden());
        QVERIFY(ui->lightOperateFrame->isHidden());
        QVERIFY(ui->pushButton_PerformanceChang->isChecked());
        QVERIFY(!ui->pushButton_Custom->isChecked() && !ui->pushButton_Led->isChecked());
        if (type == 1) {
            QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_MouseDpiConfig);
            QCOMPARE(ui->frame_6->maximumHeight(), 240);
        } else {
            QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_Performance);
            QCOMPARE(ui->frame_6->maximumHeight(), 200);
        }
        detach(page);
    }

    // ---- On-board help button -------------------------------------------------

    // Leaving the help button hides its bubble; neither entering nor
    // leaving is consumed.
    void helpButtonLeaveHidesTheBubble()
    {
        DDevicePage page;
        QToolButton *help = form(page)->toolButton_Explain;
        QEvent leave(QEvent::Leave);
        // No bubble has been made yet, so the filter must cope with a leave event while there is
        // nothing to hide.
        QVERIFY(!page.eventFilter(help, &leave)); // no bubble yet

        page.m_arrowWidget = new ArrowWidget(0, &page);
        page.m_arrowWidget->show();
        // False lets the event go on to the button itself; returning true would stop Qt from
        // delivering it.
        QVERIFY(!page.eventFilter(help, &leave));
        QVERIFY(page.m_arrowWidget->isHidden());

        QEvent enter(QEvent::Enter);
        QVERIFY(!page.eventFilter(help, &enter));
    }

    // The profile operation popup: the menu in a bubble under the button.
    void moreOperatePopupHoldsTheProfileMenu()
    {
        DDevicePage page;
        page.on_pushButton_MoreOperate_clicked();
        QVERIFY(page.m_arrowWidget);
        // isVisible() needs every ancestor up to the nearest window to be visible. The page is
        // never shown here, so this passes only if the bubble is a window of its own.
        QVERIFY(page.m_arrowWidget->isVisible());
        QVERIFY(page.m_arrowWidget->findChild<proFileOperateMenuToolWidget *>());
    }
};

// Supplies a main() that creates the application object, which widgets need, and runs the private
// slots as tests. The moc include after it is required because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestDevicePageTabs)
#include "tst_devicepagetabs.moc"
