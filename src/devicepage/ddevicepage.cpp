// Construction of the device page: the form, the sub-pages, the button
// groups, the light engines, the timers and every connection, in the order
// the page relies on.

#include "ddevicepage.h"

#include "ddevicekeyboardlink.h"

#include "arrowwidget.h"
#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "ddatamanager.h"
#include "devicepagelog.h"
#include "devicepagetables.h"
#include "dhotkeypage.h"
#include "dkeyboardlightcustomeventpage.h"
#include "dkeycombinationpage.h"
#include "dkeyconfigfunctionpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmacrocmdpage.h"
#include "dmouseconfigview.h"
#include "dmousekeypage.h"
#include "dmouseperformanceview.h"
#include "dmultimediapage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "drotatemodeselpage.h"
#include "dsidelightcustomeventpage.h"
#include "dsoftkeyboardpage.h"
#include "dtipinfodia.h"
#include "lightpreviewwatch.h"
#include "lightdealmain.h"
#include "mouselightdealmain.h"
#include "ui_ddevicepage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLayout>
#include <QMovie>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Creates a sub-page on a page of the form and adds it to that page's layout.
template<class Page>
Page *hostPage(QWidget *formPage)
{
    // The form page becomes the new page's parent, so Qt deletes the sub-page with it and nothing
    // here frees it. The form page must already carry a layout from the form, because layout() is
    // used without a check.
    auto *page = new Page(formPage);
    formPage->layout()->addWidget(page);
    return page;
}

// The key pages' three signals that every key page sends to the device page.
template<class Page>
void connectStandardThree(DDevicePage *devicePage, Page *page)
{
    // The signals are named through Page, so a class that lacks one of them, sigSaveRefused
    // included, stops the build instead of failing at run time. Pages with further signals, or
    // with another target for one of these, are connected by hand in buildSubPages.
    QObject::connect(page, &Page::sigShoudUpdateKeyboard, devicePage, &DDevicePage::onShoudUpdateKeyboard);
    QObject::connect(page, &Page::sigCustomKeyInfoSaveSuccessful, devicePage,
                     &DDevicePage::onCustomKeyInfoSaveSuccessful);
    QObject::connect(page, &Page::sigClickedCancel, devicePage, &DDevicePage::onClickedCancel);
    QObject::connect(page, &Page::sigSaveRefused, devicePage, &DDevicePage::onKeyPageSaveRefused);
}

} // namespace

// The order of the steps matters: setupUi comes before any use of ui, buildSubPages before
// m_softKeyboardPage is asked for its key names, and both light engines before the watch that
// receives them. The layout members stay null until near the end, so nothing may add device,
// profile or custom-light rows earlier.
DDevicePage::DDevicePage(QWidget *parent) : QWidget(parent), ui(new Ui::DDevicePage)
{
    ui->setupUi(this);
    // The form alone is a long step of the program's start: timers and
    // device answers are handled before the sub-pages are built. Nothing
    // is connected to the page yet; user input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    ui->pushButton_MoreOperate->hide();
    ui->pushButton_PerformanceChang->hide();
    // setChecked does not emit clicked, so setting the start state here does not run
    // on_checkBox_LightSynchronize_clicked.
    ui->checkBox_LightSynchronize->setChecked(false);
    ui->frame_24->hide();
    ui->frame_33->hide();
    ui->label_5->hide();
    ui->label_6->hide();

    // These widgets, and toolButton_Explain further down, share the page's one eventFilter, which
    // can tell them apart only by its watched argument.
    ui->label_currentProfileName->installEventFilter(this);
    ui->textEdit_profileName->installEventFilter(this);
    // The page filters its own events too. Objects created below with the page as parent send it
    // child events at once, so eventFilter can run while later members still hold their null
    // initialisers from the header.
    installEventFilter(this);

    m_desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);

    QFont titleFont = DDataManager::getInstance()->getFont(0);
    titleFont.setPointSize(14);
    ui->label_ProductName->setFont(titleFont);
    ui->label_DeviceName->setFont(titleFont);
    // Model and product names come from devices: never rich text.
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    ui->label_currentProfileName->setTextFormat(Qt::PlainText);

    buildSubPages();

    // buildSubPages has already connected this page's signals, so a loaded signal sent during this
    // call reaches onSoftKeyboardAlreadyLoad before the key names below are stored.
    m_softKeyboardPage->loadKeyboardInfo(QStringLiteral("Bolmun"));
    // Taken after the load and kept as the page's own copy. The on-board caption functions read
    // their key names from it, so a later change in the soft keyboard page does not show there
    // until the map is fetched again.
    m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
    initDpiValueMap();

    m_mouseConfigView = hostPage<DmouseConfigView>(ui->page_MouseDpiConfig);
    connect(m_mouseConfigView, &DmouseConfigView::sigDpiConfigChanged, this, &DDevicePage::onMouseDpiInfoSet);
    m_mousePerformanceView = hostPage<DMousePerformanceView>(ui->page_MousePerformance);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigResetoreMouseCurrentProfile, this,
            &DDevicePage::onResetoreMouseCurrentProfile);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex, this,
            &DDevicePage::onCurIndexChanged_MouseRateNumIndex);

    buildButtonGroup(DevicePageTables::MainTabsGroup);
    // A button group reports idClicked for clicks, not for setChecked, so the button is marked
    // here without running a tab slot while the page is half built.
    ui->pushButton_Custom->setChecked(true);

    // The engines stay idle until a device is shown; they go with the page.
    m_lightDealMain = new lightDealMain(this);
    m_mouseLightDealMain = new mouseLightDealMain(this);
    // Their tickers run while their frames are on screen or streamed.
    new LightPreviewWatch(m_lightDealMain, ui->hidDeviceShowFrame, m_mouseLightDealMain, ui->mouseLightFrame, this);
    connect(m_lightDealMain, &lightDealMain::sigMusicCaptureFailed, this, &DDevicePage::onMusicCaptureFailed);

    ui->frame_Custom->hide();
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->toolButton_Explain->installEventFilter(this);
    // The slot works with the entry's text, so the index is turned into it first. Clearing the box
    // emits index -1, for which itemText gives an empty text: the slot has to cope with a name
    // that matches no configuration.
    connect(ui->comboBox_OnboardProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onOnboardProfileComboxCurrentIndexChanged(ui->comboBox_OnboardProfile->itemText(index)); });

    initFunctionButtons();

    m_tipInfoDia = new DTipInfoDia(this);
    connect(m_tipInfoDia, &DTipInfoDia::sigTipInfoDiaClose, this, &DDevicePage::onTipInfoDiaClose);

    buildButtonGroup(DevicePageTables::KeyFunctionGroup);
    // This form page holds the reset page that buildSubPages put there, so the key panel starts
    // with no key function open.
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Rotate->hide();
    // The remaining groups are built by number, so the enumerators from LightZoneGroup up to
    // GroupCount must follow one another without gaps. Building a group a second time would move
    // its buttons into a new group and leave the first one empty.
    for (int group = DevicePageTables::LightZoneGroup; group < DevicePageTables::GroupCount; ++group)
        buildButtonGroup(group);

    buildLightPanel();
    m_isLightOpen = true;

    // Connected but never started: the engines repeat their own keep-alive.
    m_light0x17Timer = new QTimer(this);
    connect(m_light0x17Timer, &QTimer::timeout, this, &DDevicePage::onSendLight0x17Cmd);

    ui->pushButton_Test->hide();

    // The page listens to its own signals, so emitting one is a way into the slot of the same
    // topic. Emitted in the page's thread the slot runs before the emit returns; emitted from
    // another thread it is queued to the page's thread.
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigHookKeyboardRecviveStreamToDevice, this,
            &DDevicePage::onHookKeyboardRecviveStreamToDevice);

    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    ui->label_Loading->setMovie(m_loadingMovie);
    // The animation runs only while the label shows it (an on-board download).
    ui->label_Loading->hide();

    m_batteryAnimationNum = 0;
    m_batteryTimer = new QTimer(this);
    // One step every 50 ms, which is 20 steps a second while the timer runs; it is not started
    // here.
    m_batteryTimer->setInterval(50);
    connect(m_batteryTimer, &QTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);

    // Runs only while the device shown is asked again for its serial number.
    m_serialAskTimer = new QTimer(this);
    m_serialAskTimer->setObjectName(QStringLiteral("serialAskTimer"));
    // It fires once for each start, so every further ask needs a new start and asks cannot pile up
    // while one is being handled.
    m_serialAskTimer->setSingleShot(true);
    connect(m_serialAskTimer, &QTimer::timeout, this, &DDevicePage::askSerialAgain);

    // Runs only while an upgraded device is awaited back after its
    // transfer, until it tells its serial number.
    m_upgradeReturnTimer = new QTimer(this);
    m_upgradeReturnTimer->setSingleShot(true);
    // The timeout carries no argument, so the lambda supplies the reason. Passing the page as
    // context ends the connection with the page, and the captured pointer is never used after it.
    connect(m_upgradeReturnTimer, &QTimer::timeout, this,
            [this] { endUpgradeHandOver(UpgradeOutOfTime); });

    // Readable names for layouts that belong to the form; the page only borrows them and must not
    // delete them.
    m_deviceListLayout = ui->horizontalLayout_24;
    m_profileListLayout = ui->verticalLayout_30;
    m_customLightListLayout = ui->verticalLayout_39;

    // While this page is in front shownDevicePath() is empty, so the page counts as showing no
    // device until one is loaded.
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
}

// Devices stop first, then the engines let go of the transports, then the links are cut off and
// deleted, and ui goes last because the earlier steps may still touch the form's widgets.
DDevicePage::~DDevicePage()
{
    // The engines and links must not outlive the views' buttons; links
    // close their transports and wait for them.
    stopAllDevices();
    // No upgrade is awaited by a page that is gone.
    if (m_isAwaitingUpgradedDevice)
        OwedSerials::instance()->setAwaited(OwedSerial());
    // The engines are children of the page and are destroyed only after this body, when the links
    // and their transports are already gone. Clearing the pointer keeps them from reaching a
    // deleted transport.
    m_lightDealMain->setHidInterface(nullptr);
    m_mouseLightDealMain->setHidInterface(nullptr);
    // Closing a link may still make it emit signals; without this they would run slots of a page
    // that is being taken apart.
    for (DDeviceKeyboardLink *link : qAsConst(m_allLinks))
        disconnect(link, nullptr, this, nullptr);
    // m_allLinks also holds the links of removed devices, which m_linkMap may no longer have. The
    // map holds the same pointers, so links are deleted through this list alone; doing it through
    // both would delete them twice.
    qDeleteAll(m_allLinks);
    m_allLinks.clear();
    m_linkMap.clear();
    // The bubble and the save question's mask have other parents.
    delete m_arrowWidget;
    delete m_maskWidget;
    m_loadingMovie->stop();
    // This frees only the structure of pointers. The widgets, sub-pages, timers and engines are
    // children and go in the base class destructors, by which time events no longer reach this
    // class's eventFilter.
    delete ui;
}

// Builds each tool page on its form page and connects it straight away. It must run once, before
// the constructor uses any of these members, since a second run would stack another set of pages
// in the same layouts.
void DDevicePage::buildSubPages()
{
    m_resetDefaultPage = hostPage<DResetDefaultPage>(ui->page_Default);
    // The reset page's refresh reaches the handler that reloads the whole
    // keyboard, not the one that refreshes a single key.
    connect(m_resetDefaultPage, &DResetDefaultPage::sigShoudUpdateKeyboard, this,
            &DDevicePage::onKeyboardAlreadyLoad);
    connect(m_resetDefaultPage, &DResetDefaultPage::sigCustomKeyInfoSaveSuccessful, this,
            &DDevicePage::onCustomKeyInfoSaveSuccessful);
    connect(m_resetDefaultPage, &DResetDefaultPage::sigClickedCancel, this, &DDevicePage::onClickedCancel);
    connect(m_resetDefaultPage, &DResetDefaultPage::sigSaveRefused, this, &DDevicePage::onKeyPageSaveRefused);

    m_macroCmdPage = hostPage<DMacroCmdPage>(ui->page_Macro);
    connectStandardThree(this, m_macroCmdPage);

    m_changeKeyPage = hostPage<DChangeKeyPage>(ui->page_RemapKey);
    // The usual key page connections, written out because this page also reports when its input
    // gains or loses the focus.
    connect(m_changeKeyPage, &DChangeKeyPage::sigShoudUpdateKeyboard, this, &DDevicePage::onShoudUpdateKeyboard);
    connect(m_changeKeyPage, &DChangeKeyPage::sigCustomKeyInfoSaveSuccessful, this,
            &DDevicePage::onCustomKeyInfoSaveSuccessful);
    connect(m_changeKeyPage, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
            &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(m_changeKeyPage, &DChangeKeyPage::sigClickedCancel, this, &DDevicePage::onClickedCancel);
    connect(m_changeKeyPage, &DChangeKeyPage::sigSaveRefused, this, &DDevicePage::onKeyPageSaveRefused);

    m_mouseKeyPage = hostPage<DMouseKeyPage>(ui->page_Mouse);
    connectStandardThree(this, m_mouseKeyPage);
    m_keyWithTextPage = hostPage<DKeyWithTextPage>(ui->page_Text);
    connectStandardThree(this, m_keyWithTextPage);
    m_keyDisablePage = hostPage<DKeyDisablePage>(ui->page_Disable);
    connectStandardThree(this, m_keyDisablePage);
    m_multimediaPage = hostPage<DMultimediaPage>(ui->page_Multimedia);
    connectStandardThree(this, m_multimediaPage);

    m_keyCombinationPage = hostPage<DKeyCombinationPage>(ui->page_CombinationKey);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigShoudUpdateKeyboard, this,
            &DDevicePage::onShoudUpdateKeyboard);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigCustomKeyInfoSaveSuccessful, this,
            &DDevicePage::onCustomKeyInfoSaveSuccessful);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this,
            &DDevicePage::onSoftKeyboardClickedKeyReset);
    // The change-key page reports to the same slot. The slot receives only the focus state, so it
    // cannot tell from its argument which of the two pages sent it.
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
            &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigClickedCancel, this, &DDevicePage::onClickedCancel);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigSaveRefused, this, &DDevicePage::onKeyPageSaveRefused);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, this,
            &DDevicePage::onResetSoftKeyStatusToDefault);

    m_hotKeyPage = hostPage<DHotKeyPage>(ui->page_Shortcuts);
    connectStandardThree(this, m_hotKeyPage);
    m_changProfilePage = hostPage<DChangProfilePage>(ui->page_SwitchProfile);
    connectStandardThree(this, m_changProfilePage);
    m_keyWithAppPage = hostPage<DKeyWithAppPage>(ui->page_OpenApp);
    connectStandardThree(this, m_keyWithAppPage);
    m_rotateModeSelPage = hostPage<DRotateModeSelPage>(ui->page_Rotate);
    connectStandardThree(this, m_rotateModeSelPage);
    m_keyboardLightCustomEventPage = hostPage<DKeyboardLightCustomEventPage>(ui->page_KeyboardLightAbout);
    connectStandardThree(this, m_keyboardLightCustomEventPage);
    m_sideLightCustomEventPage = hostPage<DSideLightCustomEventPage>(ui->page_SideLightAbout);
    connectStandardThree(this, m_sideLightCustomEventPage);
    m_keyConfigFunctionPage = hostPage<DKeyConfigFunctionPage>(ui->page_KeyConfigFunctionAbout);
    connectStandardThree(this, m_keyConfigFunctionPage);

    // Not a key page: it has no save, cancel or refresh connections, only the profile reset and
    // the sleep times.
    m_performancePage = hostPage<DPerformancePage>(ui->page_Performance);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            &DDevicePage::onResetoreCurrentProfile);
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);

    m_customEventListPage = hostPage<DCustomEventListPage>(ui->page_CustomList);
    // A click in the list acts exactly as a click on that key of the view.
    connect(m_customEventListPage, &DCustomEventListPage::sigCustomEventItemMouseClicked, this,
            &DDevicePage::onKeyboardClicked);

    m_softKeyboardPage = hostPage<DSoftKeyboardPage>(ui->page_SoftKeyboard);
    connect(m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, this,
            &DDevicePage::onSoftKeyboardAlreadyLoad);
    connect(m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
            &DDevicePage::onSoftKeyboardClicked);
}

// Turns one table entry into a button group whose clicks reach a single slot. The index selects
// both the buttons and the slot, so it must be a valid position in buttonGroups() and in
// groupSlots.
void DDevicePage::buildButtonGroup(int index)
{
    using namespace DevicePageTables;
    // Each group's idClicked(int) goes to one slot; the groups are kept
    // only as children of the page.
    using Slot = void (DDevicePage::*)(int);
    // The position is the group number: entry 0 sends the main tabs to onMainTabClicked, entry 1
    // the key functions to onCurIndexChanged_Key. A group added to the enumeration needs its slot
    // at the same position here; an entry left out at the end would be a null member pointer.
    static const Slot groupSlots[GroupCount] = {
        &DDevicePage::onMainTabClicked,            &DDevicePage::onCurIndexChanged_Key,
        &DDevicePage::onCurIndexChanged_LedSelect, &DDevicePage::onCurIndexChanged_Led,
        &DDevicePage::onCurIndexChanged_SideLed,   &DDevicePage::onCurIndexChanged_ScrollAndLogoLed,
        &DDevicePage::onCurIndexChangedOperate,    &DDevicePage::onCurIndexChangedSelMode,
        &DDevicePage::onCurIndexChangedOn_board,
    };
    // A button group is exclusive by default, so checking one of its checkable buttons unchecks
    // the others.
    auto *group = new QButtonGroup(this);
    group->setObjectName(QString::fromLatin1(buttonGroups().at(index).name));
    for (const GroupButton &entry : buttonGroups().at(index).buttons) {
        // The search covers all descendants of the page by object name, so renaming a button in
        // the form also means changing the table. The assertion reports a mismatch in debug
        // builds.
        auto *button = findChild<QAbstractButton *>(QString::fromLatin1(entry.objectName));
        Q_ASSERT(button);
        // The id from the table is the number the slot receives, so reordering the table's rows
        // changes nothing for the slots, while changing an id does.
        group->addButton(button, entry.id);
    }
    connect(group, &QButtonGroup::idClicked, this, groupSlots[index]);
}

void DDevicePage::buildLightPanel()
{
    // The connections follow the construction, so anything the tool emits from its own constructor
    // does not reach the page.
    m_colorWheelTool = new ColorWheelTool(ui->page);
    connect(m_colorWheelTool, &ColorWheelTool::sigSendUpdataColorBuildUp, this,
            &DDevicePage::onSendUpdataColorBuildUp);
    ui->page->layout()->addWidget(m_colorWheelTool);
    connect(m_colorWheelTool, &ColorWheelTool::sigInitColorOver, this, &DDevicePage::onInitColorOver);
    connect(m_colorWheelTool, &ColorWheelTool::sigSendSetKeyboardColorData, this,
            &DDevicePage::onSendSetKeyboardColorData);
    connect(m_colorWheelTool, &ColorWheelTool::sigSendSetSideColorData, this, &DDevicePage::onSendSetSideColorData);
    connect(m_colorWheelTool, &ColorWheelTool::sigSelectKeyboardLightType, this,
            &DDevicePage::onSelectKeyboardLightType);
    connect(m_colorWheelTool, &ColorWheelTool::sigSelectSideLightType, this, &DDevicePage::onSelectSideLightType);
    connect(m_colorWheelTool, &ColorWheelTool::sigLightOpenOrCloseType, this, &DDevicePage::onLightOpenOrCloseType);
    connect(m_colorWheelTool, &ColorWheelTool::sigSetLightEffectSuccessful, this,
            &DDevicePage::onSetLightEffectSuccessful);
    connect(m_colorWheelTool, &ColorWheelTool::sigLightCancelSettings, this, &DDevicePage::onLightCancelSettings);
    connect(m_colorWheelTool, &ColorWheelTool::sigLightConfigHaveChanged, this,
            &DDevicePage::onLightConfigHaveChanged);
    // Choosing an effect has one signal and slot for each mouse zone, while sending the colours
    // goes through a single slot that is told the zone by its argument.
    connect(m_colorWheelTool, &ColorWheelTool::sigSelectightTypeMouseAround, this,
            &DDevicePage::onSelectMouseAroundLightType);
    connect(m_colorWheelTool, &ColorWheelTool::sigSelectightTypeMouseScroll, this,
            &DDevicePage::onSelectMouseScrollLightType);
    connect(m_colorWheelTool, &ColorWheelTool::sigSelectightTypeMouseLogo, this,
            &DDevicePage::onSelectMouseLogoLightType);
    connect(m_colorWheelTool, &ColorWheelTool::sigSendSetMouseColorData, this, &DDevicePage::onSendSetMouseColorData);
}

// A null path is stored as an empty text; otherwise the bytes are read as UTF-8. The path is
// copied, but xml is only borrowed: the page never deletes it, so the caller must keep it alive as
// long as the page uses it.
void DDevicePage::setMacroStore(const char *macroXmlPath, xmlInterface *xml)
{
    m_macroXmlPath = QString::fromUtf8(macroXmlPath ? macroXmlPath : "");
    m_xml = xml;
}

// Borrowed as well: the destructor leaves the main window alone.
void DDevicePage::setMainWidget(QWidget *mainWidget)
{
    m_mainWidget = mainWidget;
}

void DDevicePage::initFunctionButtons()
{
    resetKeyFunctionButtons();
    resetLedButtons();
    resetSideLedButtons();
    resetScrollAndLogoLedButtons();
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    // Every run hides these three buttons again, so after a language change they stay hidden until
    // other code shows them.
    ui->toolButton_KBLightAbout->hide();
    ui->toolButton_SideLightAbout->hide();
    ui->toolButton_KeyConfigFunction->hide();
}

void DDevicePage::resetPanelButtons(const QVector<DevicePageTables::PanelButton> &entries)
{
    for (const DevicePageTables::PanelButton &entry : entries) {
        // A name that is not found, or that belongs to a widget of another class than
        // CustomButton, gives null and its entry is skipped, so the other buttons still get their
        // look.
        auto *button = findChild<CustomButton *>(QString::fromLatin1(entry.objectName));
        if (!button)
            continue;
        // The table holds source texts, translated at each call; running this again after a
        // language change is what renews the captions. A text without a translation is shown as it
        // stands in the table.
        button->setIconAndText(QString::fromLatin1(entry.icon),
                               QCoreApplication::translate("DDevicePage", entry.caption));
        // The selection is not kept, so a caller that refreshes the captions has to mark the
        // chosen button again.
        button->setSelected(false);
    }
}

void DDevicePage::initDpiValueMap()
{
    // Replaces the whole map, so a repeated call leaves no old entries behind.
    m_dpiValueMap = DevicePageTables::dpiCodeTable();
}
