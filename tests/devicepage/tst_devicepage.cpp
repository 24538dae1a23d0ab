// The device page as built: what shows and what is hidden after
// construction, the button groups and their ids, where the sub-pages'
// signals arrive, the toast position and content margins, the save
// question, the LCD transfer pausing the software light on a virtual
// keyboard, the themed style sheets, and a keyboard shown without its
// picture.

#include "cbnotice.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "deviceload.h"
#include "dialogends.h"
#include "dkeypage.h"
#include "devicepagestyles.h"
#include "dcustomeventlistpage.h"
#include "dchangekeypage.h"
#include "dkeycombinationpage.h"
#include "dmacrocmdpage.h"
#include "dresetdefaultpage.h"
#include "dsoftkeyboardpage.h"
#include "dtipinfodia.h"
#include "hidtestsupport.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "themecolors.h"
#include "ui_ddevicepage.h"
#include "widgetpixels.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace hidtest;

namespace {

// A theme, with or without the background picture, for one test; Black
// without the picture again at its end.
struct ThemeScope
{
    ThemeScope(int theme, bool backgroundPicture)
    {
        DDataManager::getInstance()->setBgImageIsUsing(backgroundPicture);
        DDataManager::getInstance()->loadThemeColors(theme);
    }
    ~ThemeScope()
    {
        DDataManager::getInstance()->setBgImageIsUsing(false);
        DDataManager::getInstance()->loadThemeColors(0);
    }
};

} // namespace

class TestDevicePage : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    template<class T = QWidget>
    static T *child(DDevicePage &page, const char *name)
    {
        // The page's own widget: the forms of the key pages and of the light
        // panel reuse some names.
        for (T *w : page.findChildren<T *>(QString::fromLatin1(name))) {
            bool onOtherForm = false;
            for (QObject *p = w->parent(); p && p != &page && !onOtherForm; p = p->parent())
                onOtherForm = p->inherits("DKeyPage") || p->inherits("DOnboardKeyPage")
                              || p->inherits("ColorWheelTool");
            if (!onOtherForm)
                return w;
        }
        qWarning() << "no widget" << name;
        return nullptr;
    }

private slots:
    void initTestCase() { DDataManager::getInstance()->loadThemeColors(0); }

    // Right after construction the page shows the key panel's reset page,
    // the key tab checked and every region that needs a device hidden.
    void constructionLeavesThePageIdle()
    {
        DDevicePage page;
        const char *hidden[] = {
            "toolButton_Rotate",       "toolButton_KBLightAbout", "toolButton_SideLightAbout",
            "toolButton_KeyConfigFunction", "pushButton_Test",   "pushButton_MoreOperate",
            "pushButton_PerformanceChang",  "frame_Custom",      "stackedWidget_Onboard",
            "frame_OnboardProfile",    "frame_OnboardDownload",  "frame_24",
            "frame_33",                "label_5",                "label_6",
            "label_Loading",
        };
        for (const char *name : hidden) {
            QWidget *w = child(page, name);
            QVERIFY2(w && w->isHidden(), name);
        }
        QVERIFY(child<QPushButton>(page, "pushButton_Custom")->isChecked());
        QVERIFY(!child<QCheckBox>(page, "checkBox_LightSynchronize")->isChecked());
        QCOMPARE(form(page)->stackedWidget_Customize->currentWidget(), form(page)->page_Default);
        // No device yet: the no-device picture, no current device.
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
        QVERIFY(!page.getCurrentHidInterface());
        QVERIFY(page.getDeviceLinkMap().isEmpty());
        QVERIFY(!page.m_batteryTimer->isActive());
        QVERIFY(!page.m_light0x17Timer->isActive());
        QVERIFY(page.m_isLightOpen);
        // The soft keyboard's names reach the page.
        QVERIFY(!page.m_keyNameMap.isEmpty());
        QCOMPARE(page.m_keyNameMap, page.m_softKeyboardPage->getKeyNameMap());
        // The DPI table: three points of the mouse's code table.
        QCOMPARE(page.m_dpiValueMap.size(), 49);
        QCOMPARE(page.m_dpiValueMap.value(800), 18);
        QCOMPARE(page.m_dpiValueMap.value(2200), 50);
        QCOMPARE(page.m_dpiValueMap.value(5000), 115);
    }

    // Every panel button got its caption and normal icon, none looks
    // selected.
    void panelButtonsCarryCaptionsAndIcons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("icon");
        QTest::newRow("reset") << "toolButton_Default" << "Default" << ":/images/device/defaultDef.png";
        QTest::newRow("combination") << "toolButton_CombinationKey" << "key combination"
                                     << ":/images/device/combinationKeyDef.png";
        QTest::newRow("side light key") << "toolButton_SideLightAbout" << "Atmosphere light"
                                        << ":/images/device/onboardLight/SideLightModeChangedDef.png";
        QTest::newRow("speed respond") << "toolButton_SpeedRespond" << "Speed Respond"
                                       << ":/images/deviceLed/SpeedRespondDef.png";
        QTest::newRow("mouse dpi") << "toolButton_MouseDPI" << "DPI" << ":/images/deviceLed/DpiDef.png";
        QTest::newRow("side collision") << "toolButton_SideCollision" << "Collision"
                                        << ":/images/deviceLed/CollisionDef.png";
        QTest::newRow("side neon") << "toolButton_SideNeon" << "Neon" << ":/images/deviceLed/NeonDef.png";
        QTest::newRow("scroll dpi") << "toolButton_MouseScrollAndLogoDPI" << "DPI" << ":/images/deviceLed/DpiDef.png";
    }
    void panelButtonsCarryCaptionsAndIcons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, icon);
        DDevicePage page;
        auto *button = page.findChild<CustomButton *>(name);
        QVERIFY(button);
        QVERIFY(!button->isSelected());
        QCOMPARE(button->getText(), caption);
        QCOMPARE(button->getIconPath(), icon);
        QVERIFY(QFile::exists(icon));
        // A selected entry marked by a handler loses its mark on the next reset.
        button->setSelected(true);
        page.initFunctionButtons();
        QVERIFY(!button->isSelected());
    }

    // The ids each group delivers when one of its buttons is clicked, and
    // the slot the group reaches.
    void buttonGroupsDeliverTheirIds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("main tab led") << "pushButton_Led" << 1;
        QTest::newRow("main tab third") << "pushButton_PerformanceChang" << 2;
        QTest::newRow("open app") << "toolButton_OpenApp" << 8;
        QTest::newRow("shortcuts") << "toolButton_Shortcuts" << 9;
        QTest::newRow("key config") << "toolButton_KeyConfigFunction" << 19;
        QTest::newRow("kb light") << "toolButton_KBLightAbout" << 20;
        QTest::newRow("side light key") << "toolButton_SideLightAbout" << 30;
        QTest::newRow("side zone") << "pushButton_SideLed" << 1;
        QTest::newRow("speed respond") << "toolButton_SpeedRespond" << 9;
        QTest::newRow("reactive") << "toolButton_Reactive" << 10;
        QTest::newRow("custom") << "toolButton_CustomLed" << 11;
        QTest::newRow("mouse dpi") << "toolButton_MouseDPI" << 13;
        QTest::newRow("fireworks") << "toolButton_Fireworks" << 17;
        QTest::newRow("side neon") << "toolButton_SideNeon" << 1;
        QTest::newRow("side close") << "toolButton_SideClose" << 5;
        QTest::newRow("scroll dpi") << "toolButton_MouseScrollAndLogoDPI" << 3;
        QTest::newRow("soft keyboard tab") << "pushButton_SoftKeyboard" << 2;
        QTest::newRow("dpi config tab") << "pushButton_MouseDpiConfig" << 4;
        QTest::newRow("onboard mode") << "pushButton_OnboardMode" << 1;
        QTest::newRow("fn1 layer") << "pushButton_FN1" << 1;
        QTest::newRow("fn layer") << "pushButton_FN" << 2;
    }
    void buttonGroupsDeliverTheirIds()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        DDevicePage page;
        auto *button = page.findChild<QAbstractButton *>(name);
        QVERIFY(button && button->group());
        QSignalSpy clicked(button->group(), &QButtonGroup::idClicked);
        button->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), id);
    }

    void eachGroupReachesItsSlot()
    {
        DDevicePage page;
        using Slot = void (DDevicePage::*)(int);
        const QList<QPair<const char *, Slot>> groups = {
            {"pushButton_Custom", &DDevicePage::onMainTabClicked},
            {"toolButton_Macro", &DDevicePage::onCurIndexChanged_Key},
            {"pushButton_KeyboardLed", &DDevicePage::onCurIndexChanged_LedSelect},
            {"toolButton_Static", &DDevicePage::onCurIndexChanged_Led},
            {"toolButton_SideStatic", &DDevicePage::onCurIndexChanged_SideLed},
            {"toolButton_MouseScrollAndLogoStatic", &DDevicePage::onCurIndexChanged_ScrollAndLogoLed},
            {"pushButton_Performance", &DDevicePage::onCurIndexChangedOperate},
            {"pushButton_AppMode", &DDevicePage::onCurIndexChangedSelMode},
            {"pushButton_Default", &DDevicePage::onCurIndexChangedOn_board},
        };
        QSet<QButtonGroup *> seen;
        for (const auto &entry : groups) {
            QButtonGroup *group = child<QAbstractButton>(page, entry.first)->group();
            QVERIFY2(group, entry.first);
            seen.insert(group);
            // disconnect() reports whether exactly this connection existed.
            QVERIFY2(QObject::disconnect(group, &QButtonGroup::idClicked, &page, entry.second),
                     entry.first);
        }
        QCOMPARE(seen.size(), 9);
        QCOMPARE(page.findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly).size(), 9);
    }

    // The reset page reloads the whole keyboard; every other key page only
    // refreshes its key; a click in the custom-event list acts as a click
    // on the key.
    void subPageSignalsReachTheirSlots()
    {
        DDevicePage page;
        QVERIFY(QObject::disconnect(page.m_resetDefaultPage, &DResetDefaultPage::sigShoudUpdateKeyboard, &page,
                                    &DDevicePage::onKeyboardAlreadyLoad));
        QVERIFY(!QObject::disconnect(page.m_resetDefaultPage, &DResetDefaultPage::sigShoudUpdateKeyboard, &page,
                                     &DDevicePage::onShoudUpdateKeyboard));
        QVERIFY(QObject::disconnect(page.m_macroCmdPage, &DMacroCmdPage::sigShoudUpdateKeyboard, &page,
                                    &DDevicePage::onShoudUpdateKeyboard));
        QVERIFY(QObject::disconnect(page.m_changeKeyPage, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn,
                                    &page, &DDevicePage::onChangKeyOrCombinationKeyFocusIn));
        QVERIFY(QObject::disconnect(page.m_keyCombinationPage, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault,
                                    &page, &DDevicePage::onResetSoftKeyStatusToDefault));
        QVERIFY(QObject::disconnect(page.m_customEventListPage,
                                    &DCustomEventListPage::sigCustomEventItemMouseClicked, &page,
                                    &DDevicePage::onKeyboardClicked));

        // The focus signal is followed in the page's state.
        DDevicePage fresh;
        emit fresh.m_keyCombinationPage->sigChangKeyOrCombinationKeyFocusIn(true);
        QVERIFY(fresh.m_isChangKeyOrCombinationKeyFocusIn);
    }

    // The toast sits over the middle of the area right of the tab column
    // (and of the side panel while it shows).
    void noticePositionFollowsTheSidePanel()
    {
        DDevicePage page;
        page.resize(1000, 844);
        QCOMPARE(page.width(), 1000);
        form(page)->frame->setFixedWidth(400);
        QCOMPARE(page.noticePosition(), QPoint(699, 125));
        form(page)->frame_Custom->show();
        form(page)->frame_Custom->setFixedWidth(301);
        QCOMPARE(page.noticePosition(), QPoint(849, 125));
    }

    void contentMarginsFollowTheKeyboardArea_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        QTest::newRow("wide") << 1300 << 270;
        QTest::newRow("middle") << 1000 << 120;
        QTest::newRow("odd") << 761 << 0;
    }
    void contentMarginsFollowTheKeyboardArea()
    {
        QFETCH(int, width);
        QFETCH(int, left);
        DDevicePage page;
        form(page)->stackedWidget_KeyboardArea->resize(width, 600);
        page.updateContentMargins();
        QCOMPARE(form(page)->horizontalLayout_32->contentsMargins(), QMargins(left, 0, 9, 0));
        QCOMPARE(form(page)->horizontalLayout_35->contentsMargins(), QMargins(left, 0, 36, 0));
    }

    void restoreMainPageButtonsFollowsTheLastPanel()
    {
        DDevicePage page;
        auto *custom = form(page)->pushButton_Custom;
        auto *led = form(page)->pushButton_Led;
        // Never set: nothing changes (the LCD tab's check stays).
        led->setChecked(true);
        page.restoreMainPageButtons();
        QVERIFY(led->isChecked() && !custom->isChecked());
        page.m_stopPageIndexp = 0;
        page.restoreMainPageButtons();
        QVERIFY(custom->isChecked() && !led->isChecked());
        page.m_stopPageIndexp = 1;
        page.restoreMainPageButtons();
        QVERIFY(led->isChecked() && !custom->isChecked());
        page.m_stopPageIndexp = 0;
        page.restoreMainPageButtons();
        QVERIFY(custom->isChecked() && !led->isChecked());
    }

    // The question runs modally over the main window under a mask and
    // returns what was pressed; however it ends (its buttons, Escape, the
    // window manager's close) the page is told once and the mask goes, and
    // the next question runs as the first.
    void askSaveLightEffectReturnsTheAnswer_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        QTest::newRow("save") << "pushButton_SaveChanged" << 1;
        QTest::newRow("discard") << "pushButton_Discard" << 2;
        QTest::newRow("close") << "pushButton_Close" << 0;
        QTest::newRow("Escape") << "Escape" << 0;
        QTest::newRow("window manager's close") << "wm" << 0;
    }
    void askSaveLightEffectReturnsTheAnswer()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QWidget mainWindow;
        mainWindow.resize(900, 600);
        auto *page = new DDevicePage(&mainWindow);
        page->setMainWidget(&mainWindow);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QSignalSpy told(page->m_tipInfoDia, &DTipInfoDia::sigTipInfoDiaClose);

        for (int round = 0; round < 2; ++round) {
            bool maskShown = false;
            QTimer::singleShot(0, page, [&] {
                maskShown = page->m_maskWidget && page->m_maskWidget->isVisible()
                            && page->m_maskWidget->size() == mainWindow.size();
                QVERIFY(testsupport::endDialog(page->m_tipInfoDia, way));
            });
            QCOMPARE(page->askSaveLightEffect(), answer);
            QVERIFY(maskShown);
            QVERIFY(!page->m_maskWidget->isVisible());
            QCOMPARE(told.count(), round + 1);
        }
        // One mask serves every question.
        QCOMPARE(mainWindow.findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly).size(), 1);
    }

    // A hot-plug while the save-light question is open: the keyboard asked
    // about is unplugged and another one arrives. The page stays with the
    // first until the answer is acted on, then shows the newcomer.
    void hotPlugDuringTheSaveLightQuestion()
    {
        BusScope scope;
        VirtualHidDevice *first = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 6));
        xmlInterface store;
        QWidget mainWindow;
        mainWindow.resize(900, 600);
        auto *page = new DDevicePage(&mainWindow);
        page->setMainWidget(&mainWindow);
        page->setMacroStore("", &store);
        mainWindow.show();
        const hidStructInfo firstInfo = recordOf(first, "BalmunRGB", 0);
        QVERIFY(page->updateHidDeviceList({firstInfo}));
        QCOMPARE(page->currentHidPath(), first->vendorPath());
        VirtualHidDevice *second = nullptr;
        QTimer::singleShot(0, page, [&] {
            second = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 7));
            const hidStructInfo secondInfo = recordOf(second, "BalmunRGB", 0);
            if (!page->updateHidDeviceList({firstInfo, secondInfo}))
                page->hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
            scope.bus->unplug(first);
            if (!page->updateHidDeviceList({secondInfo}))
                page->hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
            page->m_tipInfoDia->findChild<QAbstractButton *>(QStringLiteral("pushButton_SaveChanged"))->click();
        });
        QCOMPARE(page->askSaveLightEffect(), 1);
        QVERIFY(second);
        // The answer is acted on with the keyboard it was about.
        QCOMPARE(page->currentHidPath(), first->vendorPath());
        QTRY_COMPARE(page->currentHidPath(), second->vendorPath());
    }

    // A picture going to the keyboard's screen pauses the software light
    // (no light frames, light synchronisation off on the device, no LCD
    // clock) and the end of the transfer resumes it.
    void lcdTransferPausesTheSoftwareLight()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *device = scope.bus->addDevice(s);
        DDeviceKeyboardLink link(1);
        link.openHidDevice(recordOf(device, "BalmunRGB", 0));
        MainHidInterFace *hid = link.getHidInterface();
        QVERIFY(hid && hid->isLoopRunning());

        DDevicePage page;
        page.m_currentLink = &link;
        page.m_currentHid = hid;
        lightDealMain *engine = page.m_lightDealMain;
        engine->setHidInterface(hid);
        form(page)->checkBox_LightSynchronize->setChecked(true);
        engine->setLightSynchronize(true);
        engine->setHidSendThreadRunning(true);
        QVERIFY(engine->isHidSendTickerRunning());

        device->clearRecords();
        page.setLcdDownloadStatus(0);
        QVERIFY(!engine->isLightSynchronize());
        QVERIFY(!engine->isHidSendTickerRunning());
        QVERIFY(waitForCmd(device, 0x17));
        QCOMPARE(int(device->recordsOf(0x17).last().byte(1)), 0x17);
        // No clock report while the transfer runs.
        device->clearRecords();
        link.sendLcdTime();
        QTest::qWait(100);
        QCOMPARE(device->countOf(0x25), 0);

        page.setLcdDownloadStatus(1);
        QVERIFY(engine->isLightSynchronize());
        QVERIFY(engine->isHidSendTickerRunning());
        link.sendLcdTime();
        QVERIFY(waitForCmd(device, 0x25));

        // With software light off only the link hears of the transfer.
        form(page)->checkBox_LightSynchronize->setChecked(false);
        page.setLcdDownloadStatus(0);
        QVERIFY(engine->isLightSynchronize());
        QVERIFY(engine->isHidSendTickerRunning());
        engine->stopAllThreads();
        page.m_currentLink = nullptr;
        page.m_currentHid = nullptr;
    }

    // Without a current device the LCD hooks do nothing (and do not crash).
    void lcdHooksWithoutADeviceDoNothing()
    {
        DDevicePage page;
        page.setLcdDownloadStatus(0);
        page.inquireLcdConfig();
        QVERIFY(!page.m_lightDealMain->isLightSynchronize());
    }

    // Style sheets of a few themed widgets, exactly, in two themes.
    void themedStyleSheets_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("black left column")
            << 0 << "frame"
            << "QFrame#frame { background-color: rgb(35,35,35); border: none; border-right: 2px solid rgb(55,55,55); }";
        QTest::newRow("light left column")
            << 1 << "frame"
            << "QFrame#frame { background-color: rgb(225,225,225); border: none; border-right: 2px solid "
               "rgb(200,200,200); }";
        QTest::newRow("black profile name")
            << 0 << "label_currentProfileName" << "QLabel#label_currentProfileName { color: rgb(120, 120, 120); }";
        QTest::newRow("light scroll area") << 1 << "scrollArea_2"
                                           << "QScrollArea#scrollArea_2{ background-color: rgb(%1); }";
        QTest::newRow("black profile list") << 0 << "scrollAreaWidgetContents_2"
                                            << "QWidget#scrollAreaWidgetContents_2{ background-color: rgb(%1); }";
        QTest::newRow("light custom-light list") << 1 << "scrollArea_3"
                                                 << "QScrollArea#scrollArea_3{ background-color: rgb(%1); }";
        QTest::newRow("black custom-light rows") << 0 << "scrollAreaWidgetContents_3"
                                                 << "QWidget#scrollAreaWidgetContents_3{ background-color: rgb(%1); }";
        QTest::newRow("black key list frame") << 0 << "frame_2" << "QFrame#frame_2{ background-color: rgb(%1); }";
        QTest::newRow("light tab buttons")
            << 1 << "frame_19"
            << "QPushButton { border-radius:0px; border: 0px solid rgb(195, 160, 129); background-color: "
               "rgb(230,230,230); color: rgb(140,140,140); font: 75 12pt \"Microsoft YaHei\"; } QPushButton:hover { "
               "background-color: rgba(220, 220, 220, 130); } QPushButton:pressed { color: rgb(255,49,53); "
               "background-color: rgb(220,220,220); } QPushButton::unchecked { color: rgb(140,140,140); font: 75 "
               "12pt \"Microsoft YaHei\"; } QPushButton::checked { color: rgb(255,49,53); background-color: "
               "rgb(220,220,220); }";
        QTest::newRow("black download button")
            << 0 << "toolButton_OnboardDownload"
            << "QToolButton { border-radius: 6px; border: 1px solid rgb(55,55,55); background-color: rgb(40,40,40); "
               "color: rgb(205,205,205); font: 75 10pt \"Microsoft YaHei\"; } QToolButton:hover { background-color: "
               "rgba(34, 34, 34, 130); border: 1px solid rgb(193,255,1); } QToolButton:pressed { color: "
               "rgb(193,255,1); background-color: rgb(34,34,34); border: 1px solid rgb(193,255,1); }";
    }
    void themedStyleSheets()
    {
        QFETCH(int, theme);
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        DDataManager::getInstance()->loadThemeColors(theme);
        DDevicePage page;
        page.show();
        page.updateTheme();
        const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
        if (sheet.contains(QLatin1String("%1")))
            sheet = sheet.arg(colors.DeviceCenterBgColor);
        QCOMPARE(child(page, name.toLatin1().constData())->styleSheet(), sheet);
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // Every colour in the style sheets of the page and its sub-pages is one
    // that Qt takes: rgb() with three numbers, rgba() with four (a colour Qt
    // refuses is not drawn at all).
    void styleSheetColoursAreTakenInEveryTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int t = 0; t < 5; ++t)
            QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(t))) << t;
    }
    void styleSheetColoursAreTakenInEveryTheme()
    {
        QFETCH(int, theme);
        ThemeScope scope(theme, false);
        DDevicePage page;
        page.show();
        page.updateTheme();
        const QRegularExpression colour(QStringLiteral("\\b(rgba?)\\(([^)]*)\\)"));
        QList<QWidget *> widgets = page.findChildren<QWidget *>();
        widgets << &page;
        QStringList refused;
        for (const QWidget *w : qAsConst(widgets)) {
            QRegularExpressionMatchIterator it = colour.globalMatch(w->styleSheet());
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const int parts = m.captured(2).split(QLatin1Char(',')).size();
                if (parts != (m.captured(1) == QLatin1String("rgba") ? 4 : 3))
                    refused << w->objectName() + QStringLiteral(": ") + m.captured(0);
            }
        }
        refused.removeDuplicates();
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QStringLiteral("; "))));
    }

    // A hovered button draws the theme's hover colour see-through (alpha
    // 130) in every theme; with the background picture the colour's own
    // fourth number gives way to that alpha.
    void hoveredButtonsDrawTheHoverColour_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("backgroundPicture");
        for (int t = 0; t < 5; ++t)
            QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(t))) << t << false;
        QTest::newRow("theme 0, background picture") << 0 << true;
        QTest::newRow("theme 1, background picture") << 1 << true;
    }
    void hoveredButtonsDrawTheHoverColour()
    {
        QFETCH(int, theme);
        QFETCH(bool, backgroundPicture);
        ThemeScope scope(theme, backgroundPicture);
        DDevicePage page;
        page.resize(1110, 620);
        page.show();
        page.updateTheme();
        const QColor hover = themeColor(DDataManager::getInstance()->getThemeColors().DeviceControlHoverColor, 130);
        QStringList wrong;
        // A tab button, the square and the round-8 buttons, the round-6 push
        // and tool buttons.
        for (const char *name : {"pushButton_CustomList", "pushButton_selectAppPath", "pushButton_OK",
                                 "pushButton_Fn1Key", "toolButton_OnboardDownload"}) {
            auto *button = page.findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(button && !button->isChecked(), name);
            button->resize(120, 32);
            // Under the mouse, which has moved onto it.
            button->setAttribute(Qt::WA_UnderMouse, true);
            QMouseEvent move(QEvent::MouseMove, QPointF(button->rect().center()), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(button, &move);
            const QImage image = testsupport::render(button);
            button->setAttribute(Qt::WA_UnderMouse, false);
            // Above the caption, clear of the border and the corners.
            const QRgb pixel = image.pixel(image.width() / 2, 4);
            if (!testsupport::near(pixel, hover))
                wrong << QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(testsupport::describe(pixel)));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("expected %1: ")
                                                 .arg(QLatin1String(testsupport::describe(hover.rgba())))
                                             + wrong.join(QStringLiteral("; "))));
    }

    // A theme colour made see-through is drawn by Qt with the alpha asked
    // for, whatever the colour text holds beyond red, green and blue.
    void translucentColourIsDrawnAsAsked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QColor>("drawn");
        QTest::newRow("three numbers") << "70,120,215" << 130 << QColor(70, 120, 215, 130);
        QTest::newRow("four numbers") << "34,34,34,128" << 130 << QColor(34, 34, 34, 130);
        QTest::newRow("spaces") << "120, 120, 120" << 200 << QColor(120, 120, 120, 200);
        QTest::newRow("opaque") << "255,90,255" << 255 << QColor(255, 90, 255, 255);
        QTest::newRow("nearly transparent") << "255,255,255" << 1 << QColor(255, 255, 255, 1);
        QTest::newRow("transparent") << "255,255,255" << 0 << QColor(255, 255, 255, 0);
    }
    void translucentColourIsDrawnAsAsked()
    {
        QFETCH(QString, text);
        QFETCH(int, alpha);
        QFETCH(QColor, drawn);
        QWidget box;
        box.resize(20, 20);
        box.setAttribute(Qt::WA_StyledBackground);
        box.setStyleSheet(QStringLiteral("QWidget { background-color: %1; }").arg(translucentColor(text, alpha)));
        const QRgb pixel = testsupport::render(&box).pixel(10, 10);
        // Nearly transparent pixels keep too little of their colour to
        // compare it.
        QVERIFY2(qAlpha(pixel) == drawn.alpha() && (drawn.alpha() < 8 || testsupport::near(pixel, drawn)),
                 testsupport::describe(pixel).constData());
    }

    // Texts on the device strip stay grey where that is readable on the
    // theme's strip colour and turn black or white where it is not.
    void stripTextIsReadableInEveryTheme_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("text");
        QTest::newRow("black") << 0 << "120, 120, 120";
        QTest::newRow("light") << 1 << "0, 0, 0";
        QTest::newRow("blue") << 2 << "255, 255, 255";
        QTest::newRow("pink") << 3 << "0, 0, 0";
        QTest::newRow("other") << 4 << "0, 0, 0";
    }
    void stripTextIsReadableInEveryTheme()
    {
        QFETCH(int, theme);
        QFETCH(QString, text);
        DDataManager::getInstance()->loadThemeColors(theme);
        const QString strip = DDataManager::getInstance()->getThemeColors().DeviceListAreaDefaultBgColor;
        QCOMPARE(DevicePageStyles::stripTextColor(strip), text);
        QVERIFY(DevicePageStyles::contrastRatio(text, strip) >= 3.0);
        DDevicePage page;
        page.show();
        page.updateTheme();
        QCOMPARE(form(page)->label_currentProfileName->styleSheet(),
                 QStringLiteral("QLabel#label_currentProfileName { color: rgb(%1); }").arg(text));
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // The menu entries: an opaque selected background without a background
    // picture, a nearly transparent normal one.
    void menuButtonsTakeTheTheme()
    {
        DDataManager::getInstance()->loadThemeColors(1);
        DDevicePage page;
        page.show();
        page.updateTheme();
        auto *button = page.findChild<CustomButton *>(QStringLiteral("toolButton_Neon"));
        button->resize(200, 35);
        const QImage normal = button->grab().toImage();
        button->setSelected(true);
        const QImage selected = button->grab().toImage();
        const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
        const QStringList parts = colors.DeviceLeftAreaItemSelectedColor.split(QLatin1Char(','));
        const QColor expected(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
        const QColor corner = selected.pixelColor(2, 2);
        QVERIFY2(qAbs(corner.red() - expected.red()) <= 2 && qAbs(corner.green() - expected.green()) <= 2
                     && qAbs(corner.blue() - expected.blue()) <= 2 && corner.alpha() == 255,
                 qPrintable(corner.name(QColor::HexArgb)));
        // The normal background (alpha 1) lets the column show through.
        QVERIFY(normal.pixelColor(2, 2) != corner);
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // A hidden page restyles itself when it is next shown, with the theme
    // current then.
    void hiddenPageRestylesWhenShown()
    {
        DDevicePage page;
        const QString formSheet = form(page)->frame_9->styleSheet();
        page.updateTheme();
        QCOMPARE(form(page)->frame_9->styleSheet(), formSheet);
        DDataManager::getInstance()->loadThemeColors(1);
        page.show();
        const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
        QVERIFY(form(page)->frame_9->styleSheet().contains(QStringLiteral("rgb(%1)").arg(colors.MainWidgetBgColor)));
        // Shown again without a new restyle: nothing is redone.
        form(page)->frame_9->setStyleSheet(QString());
        page.hide();
        page.show();
        QVERIFY(form(page)->frame_9->styleSheet().isEmpty());
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // One scan that sees the only device leave and come back on another
    // path: the removal takes the last row, and the arrival builds the rows
    // again from the latest list and opens the device.
    void aDeviceBackOnANewPathInTheSameScanIsShown()
    {
        BusScope scope;
        VirtualHidDevice *device = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 5));
        xmlInterface store;
        DDevicePage page;
        page.setMacroStore("", &store);
        QVERIFY(page.updateHidDeviceList({recordOf(device, "BalmunRGB", 0)}));
        QCOMPARE(page.currentHidPath(), device->vendorPath());

        scope.bus->replug(device, true);
        const hidStructInfo back = recordOf(device, "BalmunRGB", 0);
        QVERIFY(!page.updateHidDeviceList({back}));
        page.hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
        page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        QCOMPARE(page.m_deviceItemList.size(), 1);
        QCOMPARE(page.m_deviceItemList.first()->getHidPath(), device->vendorPath());
        QVERIFY(testsupport::waitUntilDeviceLoaded(page, device));
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
    }

    // Pulled out and put back between two scans under the same path: the
    // list shows no change, but the old link has lost the device; the page
    // gives the device a new link, which talks to it again.
    void aDeviceBackUnderTheSamePathGetsANewLink()
    {
        BusScope scope;
        VirtualHidDevice *keyboard = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 5));
        VirtualHidDevice *mouse = scope.bus->addDevice(VirtualDeviceScenario::mouse());
        xmlInterface store;
        DDevicePage page;
        page.setMacroStore("", &store);
        const QList<hidStructInfo> list{recordOf(keyboard, "BalmunRGB", 0), recordOf(mouse, "MalvenRGB", 1)};
        QVERIFY(page.updateHidDeviceList(list));
        DDeviceKeyboardLink *old = page.getDeviceLinkMap().value(keyboard->vendorPath());
        QVERIFY(old);

        scope.bus->replug(keyboard, false);
        QVERIFY(testsupport::waitUntil([&] { return old->getHidInterface()->isDeviceGone(); }));
        const int serialQueries = keyboard->countOf(0x15);
        QVERIFY(!page.updateHidDeviceList(list));
        DDeviceKeyboardLink *fresh = page.getDeviceLinkMap().value(keyboard->vendorPath());
        QVERIFY(fresh && fresh != old);
        QVERIFY(!fresh->getHidInterface()->isDeviceGone());
        QCOMPARE(keyboard->countOf(0x15), serialQueries + 1);
        QCOMPARE(page.m_deviceItemList.size(), 2);
        // The other device keeps its link.
        QVERIFY(!page.getDeviceLinkMap().value(mouse->vendorPath())->getHidInterface()->isDeviceGone());
    }

    // A theme change while the page shows reaches labels that take their
    // colour from an enclosing frame's sheet, and the rows' names.
    void restyleOfAShownPageReachesEveryLabel()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        DDevicePage page;
        hidStructInfo info;
        qstrcpy(info.hidPath, "/dev/hidraw-test");
        qstrcpy(info.hidName, "BalmunRGB");
        page.updateHidDeviceList({info});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // A device plugged in while the page shows gets a row in the theme's
        // colours too.
        hidStructInfo second = info;
        qstrcpy(second.hidPath, "/dev/hidraw-test2");
        page.updateHidDeviceList({info, second});
        page.hidDeviceConnectChanged(true, QString());
        QCOMPARE(page.m_deviceItemList.size(), 2);
        QLabel *rowName = page.m_deviceItemList.value(1)->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
        QVERIFY(rowName);
        QCOMPARE(rowName->palette().color(QPalette::WindowText), QColor(120, 120, 120));
        DDataManager::getInstance()->loadThemeColors(1);
        page.updateTheme();
        const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
        QCOMPARE(form(page)->label_ProductName->palette().color(QPalette::WindowText), themeColor(colors.TextCheckedColor));
        QCOMPARE(form(page)->label_DeviceName->palette().color(QPalette::WindowText), themeColor(colors.TextDefaultColor));
        QCOMPARE(rowName->palette().color(QPalette::WindowText),
                 themeColor(DevicePageStyles::stripTextColor(colors.DeviceListAreaDefaultBgColor)));
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // A second restyle finds the same sheets (nothing accumulates) and a
    // page without any device skips the device views.
    void restyleIsRepeatable()
    {
        DDevicePage page;
        page.show();
        page.updateTheme();
        const QString first = form(page)->frame_9->styleSheet();
        page.updateTheme();
        QCOMPARE(form(page)->frame_9->styleSheet(), first);
        QVERIFY(!page.m_keyboardPage && !page.m_mousePage && !page.m_mouseLightPage && !page.m_onboardPage);
    }

    // A keyboard whose picture is not beside the program (BovoskRGB: its
    // layout is built in, no picture is shipped for it) shows its keys over
    // an empty frame, and they answer a click. The daily log names the file
    // looked for once, however often the device is shown again; a keyboard
    // with its picture adds nothing.
    void aKeyboardWithoutItsPictureShowsItsKeysAndIsLoggedOnce()
    {
        const QString missing = keyboardImagePage::picturePath(QStringLiteral("BovoskRGB"));
        QVERIFY2(!QFile::exists(missing), qPrintable(missing));
        const QString present = keyboardImagePage::picturePath(QStringLiteral("BalmunRGB"));
        QVERIFY2(QFile::exists(present), qPrintable(present));
        auto linesNaming = [](const QString &path) {
            return dailyLogText().count(QStringLiteral("Keyboard picture missing: ") + path + QLatin1Char('\n'));
        };
        QCOMPARE(linesNaming(missing), 0);
        // The key area of the size a listed keyboard gets.
        DDataManager *data = DDataManager::getInstance();
        const QMap<QString, HidListItem> listed = data->getHidListMap();
        QMap<QString, HidListItem> withBovosk = listed;
        HidListItem item;
        item.SizeWidth = 674;
        item.SizeHeight = 250;
        withBovosk.insert(QStringLiteral("BovoskRGB"), item);
        data->setHidListMap(withBovosk);
        const auto restore = qScopeGuard([&] { data->setHidListMap(listed); });

        BusScope scope;
        VirtualHidDevice *bare = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BovoskRGB"), 21));
        VirtualHidDevice *pictured = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 22));
        xmlInterface store;
        DDevicePage page;
        page.setMacroStore("", &store);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.updateHidDeviceList({recordOf(bare, "BovoskRGB", 0), recordOf(pictured, "BalmunRGB", 0)});

        for (int shown = 1; shown <= 3; ++shown) {
            page.onHomePageDeviceItemClicked(bare->vendorPath());
            QVERIFY(testsupport::waitUntilDeviceLoaded(page, bare));
            QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
            QVERIFY(page.m_keyboardImagePage && page.m_keyboardPage);
            auto *frame = page.m_keyboardImagePage->findChild<QFrame *>(QStringLiteral("frame"));
            QVERIFY(frame);
            QCOMPARE(frame->styleSheet(), QString());
            keyboardButCustom *esc = page.m_keyboardPage->getKeyButtonMap().value(41);
            QVERIFY(esc);
            // The key area is shown once the page's queued show reaches it.
            QTRY_VERIFY(esc->isVisible());
            QVERIFY(!esc->visibleRegion().isEmpty());
            QTest::mouseClick(esc, Qt::LeftButton);
            QCOMPARE(page.m_selectKeyDec, 41);
            QVERIFY(esc->isSelected());
            QCOMPARE(linesNaming(missing), 1);

            page.onHomePageDeviceItemClicked(pictured->vendorPath());
            QVERIFY(testsupport::waitUntilDeviceLoaded(page, pictured));
            QVERIFY(page.m_keyboardImagePage->findChild<QFrame *>(QStringLiteral("frame"))->styleSheet().contains(
                present));
            QCOMPARE(linesNaming(present), 0);
        }
        QCOMPARE(linesNaming(missing), 1);
    }
};

QTEST_MAIN(TestDevicePage)
#include "tst_devicepage.moc"
