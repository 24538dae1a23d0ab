#include "dmainwidget.h"

#include "applog.h"
#include "appservices.h"
#include "apptray.h"
#include "cbnotice.h"
#include "dailylog.h"
#include "dappllication.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "eventwait.h"
#include "devicenotifier.h"
#include "dhomepage.h"
#include "dialoghost.h"
#include "dlcdscreenabout.h"
#include "dlinkagepage.h"
#include "dmacropage.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "updatefirmwareinfoitem.h"
#include "hidscanscheduler.h"
#include "mainhidinterface.h"
#include "protocol/bootloader.h"
#include "quitsignals.h"
#include "sessionconnection.h"
#include "sharedtexts.h"
#include "ui_dmainwidget.h"
#include "usersettings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSessionManager>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// However many devices there are, the window does not wait longer for its
// first scan; a list that comes later reaches the pages when it comes.
constexpr int kFirstScanLimitMs = 30000;

// How often a receiver is scanned again while the keyboard upgraded through
// it is awaited back.
constexpr int kReceiverRescanMs = 1000;

QString msecsText()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

// Between two long steps of the window's construction: timers and the
// devices' answers are handled, so that no step holds the GUI thread for
// long. User input waits (the window is not shown yet).
void passPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A style sheet set again restyles the widget and everything inside it:
// only a changed one is set.
void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

DMainWidget::DMainWidget(QWidget *parent) : DMainWidget(std::make_unique<AppServices>(), parent) {}

DMainWidget::DMainWidget(std::unique_ptr<AppServices> owned, QWidget *parent) : DMainWidget(*owned, parent)
{
    m_ownedServices = std::move(owned);
}

DMainWidget::DMainWidget(AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), ui(new Ui::DMainWidget), m_frame(this)
{
    ui->setupUi(this);
    m_languageSwitch = [](int language) {
        DAppllication *app = DAppllication::instance();
        return app && app->setLanguage(language);
    };
    // The window's layout frames draw no panel of their own (frame_Bg draws
    // the window's border from its sheet). Set on each frame, so that nothing
    // reaches the frames, labels and lists of the hosted pages.
    for (QFrame *f : {ui->frame_Title, ui->frame_4, ui->frame_3, ui->frame, ui->frame_2, ui->frame_ChangPage,
                      ui->frame_WindowOperate, ui->frame_Main})
        f->setFrameShape(QFrame::NoFrame);

    m_frame.setUp(ui->frame_4, {ui->frame_Bg, ui->frame_Title, ui->frame_Main, ui->stackedWidget_Main});
    installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);

    DDataManager *data = DDataManager::getInstance();
    dailylog::mainWindowInitStart(*data);

    ui->pushButton_Linkage->hide();

    {
        const DefaultSettings defaults;
        data->setUseFontStatus(defaults.useLocalFont());
        m_companyName = defaults.companyName();
    }
    setWindowTitle(m_companyName);

    QFont captionFont = data->getFont(0);
    captionFont.setPointSize(16);
    ui->label_AppName->setFont(captionFont);
    ui->label_AppName->setText(m_companyName);

    const QString logo = QStringLiteral(":/images/qarvixLogo.png");
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(logo));
    setWindowIcon(QIcon(logo));

    // The first-run values of the services and the window id go to disk
    // together.
    m_services.settings().setMainWindowId(static_cast<qulonglong>(winId()));
    m_services.settings().sync();

    if (data->getIsSupportAnimation()) {
        m_pageAnimation = new QPropertyAnimation(ui->stackedWidget_Main, "geometry");
        m_pageAnimation->setDuration(500);
    }

    initTrayIcon();
    initQuitCauses();
    registerDeviceNotify();

    m_navGroup = new QButtonGroup(this);
    m_navGroup->addButton(ui->pushButton_Home, PageHome);
    m_navGroup->addButton(ui->pushButton_Device, PageDevice);
    m_navGroup->addButton(ui->pushButton_Macro, PageMacro);
    m_navGroup->addButton(ui->pushButton_Linkage, PageLinkage);
    ui->pushButton_Home->setChecked(true);
    connect(m_navGroup, &QButtonGroup::idClicked, this, &DMainWidget::onCurIndexChanged);

    // The window's own sheets before the pages exist: set afterwards, they
    // would restyle every widget of every page once more. The theme is
    // applied in full below, after the first scan.
    applyTheme(m_services.settings().themeIndex());
    passPendingEvents();
    initPages();
    m_devicePage->setMainWidget(this);
    passPendingEvents();
    // Quit from the tray during a pass: nothing is scanned or opened.
    if (m_quitting)
        return;

    // A device that comes or goes while the first scan runs (its events are
    // served meanwhile) is scanned after it.
    connect(m_services.scanScheduler(), &HidScanScheduler::sigScanStarting, this, [this](int mode) {
        if (mode == MainHidInterFace::ScanFull)
            return;
        m_scanMode = mode;
        m_refreshPending = true;
    });
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    // The first scan runs here, so that the pages hold the device list
    // before the window shows.
    MainHidInterFace *scanner = m_services.scanner();
    connect(scanner, &MainHidInterFace::sigGetHidListSuccessful, this, &DMainWidget::onGetHidListSuccessful);
    runFirstScan();
    if (m_quitting)
        return;
    passPendingEvents();

    // However the event loop ends (the quit paths, the last window closed,
    // the session ending), nothing of ours may still run after it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { stopRunningWork(); });

    dailylog::mainWindowInitEnd(*data);

    onChangAppTheme(m_services.settings().themeIndex());
    prepareStartupNotice();

    qCInfo(lcApp) << "----------------------------------*** Qarvix Runing ***--------------------------------";
    qCDebug(lcApp) << "---------------- *** Win *** ----------------";

    m_building = false;
    // Asked to show while it was built: shown after the application's own
    // showing (which an autostart start undoes).
    if (m_showWhenBuilt)
        QTimer::singleShot(0, this, [this] {
            if (!m_quitting)
                show();
        });
}

DMainWidget::~DMainWidget()
{
    delete ui;
    ui = nullptr;
    // The pages and the tray are children; the services are the
    // application's unless the window made its own.
}

QString DMainWidget::themeName(int themeIndex)
{
    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    if (themeIndex < 0 || themeIndex > 4)
        return QString();
    return QLatin1String(names[themeIndex]);
}

MainHidInterFace *DMainWidget::scanner() const
{
    return m_services.scanner();
}

// ---- Construction steps ------------------------------------------------------

void DMainWidget::initTrayIcon()
{
    m_tray = new AppTray(this, m_companyName);
    connect(m_tray, &AppTray::minimizeRequested, this, &DMainWidget::onMinApp);
    connect(m_tray, &AppTray::quitRequested, this, &DMainWidget::onQuitApp);
    connect(m_tray, &AppTray::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::initQuitCauses()
{
    // A signal that came before is told once the event loop runs: during
    // the first scan it ends the scan's wait as the tray's Quit does.
    if (QuitSignals *quitSignals = QuitSignals::instance())
        connect(quitSignals, &QuitSignals::received, this, [this] { requestQuit(QuitCause::Signal); });
    // The session manager lost (crashed, killed, ended before its clients)
    // ends the session as its Die does; a loss that came before is told the
    // same way.
    if (SessionConnection *session = SessionConnection::instance())
        connect(session, &SessionConnection::lost, this, [this] { requestQuit(QuitCause::SessionEnd); });
    // Direct: the session manager waits for the answer within the save.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &DMainWidget::saveSession, Qt::DirectConnection);
}

void DMainWidget::registerDeviceNotify()
{
    DeviceNotifier *notifier = m_services.notifier();
    connect(notifier, &DeviceNotifier::sigDeviceArrived, this, &DMainWidget::onDeviceInterfaceArrived);
    connect(notifier, &DeviceNotifier::sigDeviceRemoved, this, &DMainWidget::onDeviceInterfaceRemoved);
}

void DMainWidget::initPages()
{
    const char *macroPath = m_services.macroXmlPath();
    xmlInterface *store = m_services.store();

    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    m_devicePage->setMacroStore(macroPath, store);
    connect(m_devicePage, &DDevicePage::sigCloseWindowForThis_DevicePage, this, &DMainWidget::onCloseWindowForThis_Main);
    connect(m_devicePage, &DDevicePage::sig24GDongleIsInvalid, this, &DMainWidget::on24GDongleIsInvalid);
    connect(m_devicePage, &DDevicePage::sigQN9080Recv0x0bCmd_MainPage, this,
            &DMainWidget::onQN9080Recv0x0bCmd_MainPage);
    connect(m_devicePage, &DDevicePage::sigOpenLedScreen, this, &DMainWidget::onOpenLedScreen);
    connect(m_devicePage, &DDevicePage::sigRecvedLcdScreenBack_Response02, this,
            &DMainWidget::onRecvedLcdScreenBack_Response02);
    connect(m_devicePage, &DDevicePage::sigUsbHidConnectIsInvalid, this, &DMainWidget::onUsbHidConnectIsInvalid);
    // Queued: the operation that ended goes on to its end first.
    connect(
        m_devicePage, &DDevicePage::sigHeldOperationsEnded, this,
        [this] {
            if (!m_firmwareCheckHeld)
                return;
            m_firmwareCheckHeld = false;
            ontheHidIntoFirmwareUpgradeWait();
        },
        Qt::QueuedConnection);
    // The end of the on-board download or of a mouse button's transfer,
    // and an upgraded device back with its serial number.
    connect(m_devicePage, &DDevicePage::sigHeldOperationsEnded, this, &DMainWidget::onDeviceWriteEnded,
            Qt::QueuedConnection);
    connect(m_devicePage, &DDevicePage::sigUpgradedDeviceSettled, this, &DMainWidget::onDeviceWriteEnded,
            Qt::QueuedConnection);
    connect(m_devicePage, &DDevicePage::sigUpgradedDeviceSettled, this, [this] {
        m_receiverRescanTimer->stop();
        if (m_updateFirmwareDia)
            m_updateFirmwareDia->setUpgradesHeld(false);
    });
    m_receiverRescanTimer = new QTimer(this);
    m_receiverRescanTimer->setObjectName(QStringLiteral("receiverRescanTimer"));
    m_receiverRescanTimer->setInterval(kReceiverRescanMs);
    connect(m_receiverRescanTimer, &QTimer::timeout, this, [this] {
        HidScanScheduler *scheduler = m_services.scanScheduler();
        if (!scheduler || m_quitting || !m_devicePage->isAwaitingKeyboardBehindReceiver()) {
            m_receiverRescanTimer->stop();
            return;
        }
        scheduler->requestScan(MainHidInterFace::ScanArrival);
    });
    // Queued: the asker acts on the answer first.
    connect(
        m_devicePage, &DDevicePage::sigLightEditResolved, this,
        [this](int answer) {
            if (!m_quitAfterLightQuestion)
                return;
            m_quitAfterLightQuestion = false;
            if (answer == DDevicePage::LightEditSaved || answer == DDevicePage::LightEditDiscarded)
                requestQuit(QuitCause::User);
        },
        Qt::QueuedConnection);
    passPendingEvents();

    m_homePage = new DHomePage(ui->page_Home);
    ui->page_Home->layout()->addWidget(m_homePage);
    connect(m_devicePage, &DDevicePage::sigHidDeviceListUpdate, m_homePage, &DHomePage::sigHidDeviceListUpdateHome);
    connect(m_homePage, &DHomePage::sigHomePage, this, &DMainWidget::onHomePageDeviceItemClick);
    connect(m_homePage, &DHomePage::sigHomePage, m_devicePage, &DDevicePage::sigHomePageDeviceItemClicked);
    m_homePage->updateDeviceList(m_devicePage->getHidStructInfoList());

    m_macroPage = new DMacroPage(ui->page_Macro);
    ui->page_Macro->layout()->addWidget(m_macroPage);
    m_macroPage->setMacroFile(macroPath, store);
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(m_macroPage, &DMacroPage::sigMacroLibraryChanged, m_devicePage, &DDevicePage::onMacroLibraryChanged);
    connect(m_macroPage, &DMacroPage::sigHookKeyboardRecviveStream, m_devicePage,
            &DDevicePage::sigHookKeyboardRecviveStreamToDevice);

    m_linkagePage = new DLinkagePage(ui->page_Linkage);
    ui->page_Linkage->layout()->addWidget(m_linkagePage);
}

void DMainWidget::runFirstScan()
{
    HidScanScheduler *scheduler = m_services.scanScheduler();
    if (!scheduler) {
        m_services.scanner()->getHidList(MainHidInterFace::ScanFull);
        return;
    }
    // The scan waits up to a quarter of a second for each device's answer:
    // it runs on the scan worker while the event loop runs here, user input
    // held back, so that a device that does not answer holds up nothing
    // else. Its list reaches the pages before this returns.
    bool over = false;
    const QMetaObject::Connection watch =
        connect(scheduler, &HidScanScheduler::sigScanFinished, this, [&over](int mode) {
            over = over || mode == MainHidInterFace::ScanFull;
        });
    scheduler->requestScan(MainHidInterFace::ScanFull);
    QElapsedTimer timer;
    timer.start();
    // The tray's Quit ends the wait at once (the scheduler it deletes
    // tells no end of the scan).
    processEventsUntil(timer, kFirstScanLimitMs, QEventLoop::ExcludeUserInputEvents,
                       [this, &over] { return over || m_quitting; });
    disconnect(watch);
}

// ---- Navigation ----------------------------------------------------------------

void DMainWidget::onCurIndexChanged(int selIndex)
{
    if (selIndex == m_currentNavId)
        return;

    // An unsaved light edit is asked about as the device page asks: Discard
    // puts its stored effect back on the panel and in the light engine.
    // Closed keeps the edit, Save stores and sends it; both stay on the
    // device page.
    if (m_devicePage->getLightConfigChanged()) {
        const int answer = m_devicePage->resolveLightEdit();
        if (answer == DDevicePage::LightEditKept || answer == DDevicePage::LightEditSaved) {
            ui->pushButton_Device->setChecked(true);
            return;
        }
    }

    m_macroPage->setPageShowing(false);
    stopMacroRecord();

    switch (selIndex) {
    case PageHome:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Home);
        break;
    case PageDevice:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
        m_devicePage->loadCurrentDevice();
        break;
    case PageMacro:
        m_macroPage->setPageShowing(true);
        m_macroPage->loadKeyboardInfo();
        m_macroPage->loadMacroList();
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Macro);
        break;
    case PageLinkage:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Linkage);
        break;
    default:
        break;
    }

    // The animation exists only when the default settings ask for slides.
    if (m_pageAnimation) {
        const int w = ui->stackedWidget_Main->width();
        const int h = ui->stackedWidget_Main->height();
        m_pageAnimation->stop();
        m_pageAnimation->setStartValue(QRect(selIndex > m_currentNavId ? w : -w, 1, w, h));
        m_pageAnimation->setEndValue(QRect(10, 1, w, h));
        m_pageAnimation->start();
    }
    m_currentNavId = selIndex;
}

void DMainWidget::onHomePageDeviceItemClick(QString hidPath)
{
    Q_UNUSED(hidPath)
    m_currentNavId = PageDevice;
    ui->pushButton_Device->setChecked(true);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
}

void DMainWidget::stopMacroRecord()
{
    if (m_macroPage && m_macroPage->isRecording())
        m_macroPage->toggleRecord();
}

void DMainWidget::onCloseMenuWidow()
{
    // No popup menu widget is made; nothing to hide.
}

// ---- Tray --------------------------------------------------------------------------

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger:
        showNormal();
        break;
    default:
        break;
    }
}

bool DMainWidget::closeHidesToTray() const
{
    return m_services.settings().closeToTray() && canHideToTray();
}

bool DMainWidget::minimizeHidesToTray() const
{
    return m_services.settings().minimizeToTray() && canHideToTray();
}

void DMainWidget::onMinApp()
{
    // Without a tray the hidden window could not be brought back.
    if (canHideToTray())
        hide();
    else
        showMinimized();
}

void DMainWidget::onQuitApp()
{
    requestQuit(QuitCause::User);
}

// ---- Title-bar buttons -------------------------------------------------------------

void DMainWidget::on_pushButton_Close_clicked()
{
    stopMacroRecord();
    if (closeHidesToTray()) {
        hide();
        return;
    }
    requestQuit(QuitCause::User);
}

void DMainWidget::on_pushButton_Min_clicked()
{
    stopMacroRecord();
    if (minimizeHidesToTray())
        hide();
    else
        showMinimized();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    m_frame.toggleMaximized(ui->pushButton_Max);
}

QWidget *DMainWidget::makeOverlay()
{
    auto *overlay = new QWidget(this);
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->resize(size());
    overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    overlay->show();
    return overlay;
}

void DMainWidget::showOverlay()
{
    QWidget *overlay = makeOverlay();
    if (m_overlay)
        m_overlay->deleteLater();
    m_overlay = overlay;
}

void DMainWidget::centreOver(QWidget *dialog) const
{
    dialog->move(pos().x() + (width() - dialog->width()) / 2, pos().y() + (height() - dialog->height()) / 2);
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    // Its loop would hold a write that waits on this thread until it
    // closed, and what it starts (the firmware check's upgrade window, a
    // language or theme switch restyling the device page) has no place
    // under such a write: refused then, saying why.
    if (DialogHost::refuseWhileWriting(this))
        return;
    stopMacroRecord();
    showOverlay();

    auto *dialog = new DSettingsDia(this);
    m_settingsDia = dialog;
    dialog->setHidDeviceMap(m_services.scanner()->getDeviceInfoMap());
    dialog->setLanguageSwitch(m_languageSwitch);
    dialog->setWritesAutoStartEntry(AppServices::isRegisteringAutoStart());
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    centreOver(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->activateWindow();
    dialog->setFocus();
    dialog->exec();
}

void DMainWidget::setLanguageSwitch(std::function<bool(int language)> languageSwitch)
{
    m_languageSwitch = std::move(languageSwitch);
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_overlay)
        m_overlay->hide();
}

void DMainWidget::onUpdateApp()
{
    // Empty by design: the settings dialog's update request has no effect.
}

void DMainWidget::onCloseWindowForThis_Main()
{
    showMinimized();
}

void DMainWidget::restoreShow()
{
    qCInfo(lcApp) << "----------------------------------*** Restore MainWidget Show ***--------------------------------";
    setMinimumSize(1280, 715);
    show();
}

// ---- Quitting ----------------------------------------------------------------------

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // A close from the window manager (Alt+F4, its close button) takes the
    // close button's way: hide into a shown tray, otherwise quit.
    if (!m_quitting && event->spontaneous()) {
        event->ignore();
        on_pushButton_Close_clicked();
        return;
    }
    if (m_tray)
        m_tray->hideIcon();
    event->accept();
}

void DMainWidget::stopRunningWork()
{
    stopMacroRecord();
    // A hot-plug scan may still run on its worker: wait for it.
    m_services.stopScanning();
    if (m_pageAnimation)
        m_pageAnimation->stop();
    if (m_devicePage)
        m_devicePage->stopAllDevices();
}

bool DMainWidget::isWritingDeviceMemory() const
{
    if (m_updateFirmwareDia && !m_updateFirmwareDia->isClosable())
        return true;
    if (m_lcdScreen && m_lcdScreen->isTransferRunning())
        return true;
    if (!m_devicePage)
        return false;
    // The upgraded device is listed again from the scan that found it, before
    // the page has its list (what the page holds it answers for below): from
    // then until it holds its number.
    if (m_devicePage->isAwaitingUpgradedDevice() && m_services.scanner()
        && m_devicePage->isUpgradedDeviceListedIn(m_services.scanner()->getHidStructInfoList()))
        return true;
    return m_devicePage->isWritingDeviceMemory();
}

bool DMainWidget::isEndWaitingForDevices() const
{
    return isWritingDeviceMemory() || (m_devicePage && m_devicePage->isAwaitingUpgradedDevice());
}

QList<QWidget *> DMainWidget::windowsOverThis() const
{
    // How many windows lie between a window and this one.
    auto depth = [this](const QWidget *window) {
        int n = 0;
        for (const QWidget *w = window; w; w = w->parentWidget()) {
            if (w == this)
                return n;
            if (w->isWindow())
                ++n;
        }
        return -1;
    };
    QList<QWidget *> known;
    for (QWidget *w : {static_cast<QWidget *>(m_settingsDia.data()), static_cast<QWidget *>(m_lcdScreen.data()),
                       static_cast<QWidget *>(m_updateFirmwareDia.data())})
        if (w && w->isVisible())
            known.append(w);
    QList<QPair<int, QWidget *>> others;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == this || !top->isVisible() || known.contains(top) || top->windowType() == Qt::Popup
            || top->windowType() == Qt::ToolTip)
            continue;
        const int d = depth(top);
        if (d > 0)
            others.append(qMakePair(d, top));
    }
    std::stable_sort(others.begin(), others.end(),
                     [](const QPair<int, QWidget *> &a, const QPair<int, QWidget *> &b) { return a.first < b.first; });
    for (const auto &other : others)
        known.append(other.second);
    return known;
}

void DMainWidget::sayDeviceBeingWritten()
{
    // Also from the tray: the window comes up to say why. The windows open
    // over it come up with it, each over the one it was opened over, so
    // that none is left under the main window, which it blocks.
    if (isHidden() || isMinimized())
        showNormal();
    raise();
    QWidget *top = this;
    for (QWidget *over : windowsOverThis()) {
        over->raise();
        top = over;
    }
    top->activateWindow();
    // The window on top says it, where the user looks: the window that runs
    // the write with its own toast, any other (the settings window over a
    // download) with one made on it.
    const QString text = sharedtexts::deviceBeingWritten();
    if (top == m_updateFirmwareDia) {
        m_updateFirmwareDia->showNotice(text);
    } else if (top == m_lcdScreen) {
        m_lcdScreen->notice()->showNotice(text, m_lcdScreen->rect().center());
    } else {
        DialogHost::sayDeviceBeingWritten(top);
    }
}

bool DMainWidget::refuseQuitWhileWriting()
{
    if (!isWritingDeviceMemory())
        return false;
    sayDeviceBeingWritten();
    return true;
}

void DMainWidget::onDeviceWriteEnded()
{
    if (!m_quitWhenWritten || m_quitting || isEndWaitingForDevices())
        return;
    m_quitWhenWritten = false;
    quitApplication();
}

void DMainWidget::requestQuit(QuitCause cause)
{
    if (m_quitting)
        return;
    if (cause == QuitCause::Signal || cause == QuitCause::SessionEnd) {
        // The sender (or the session, which cannot be refused: its save was
        // the time to cancel a logout) asked for the end: a write into a
        // device's memory is never cut, so the end waits for it, saying why
        // (and for an upgraded device to be back with its number).
        if (isEndWaitingForDevices()) {
            m_quitWhenWritten = true;
            sayDeviceBeingWritten();
            return;
        }
        quitApplication();
        return;
    }
    // A write into a device's memory is never cut: the program stays (the
    // user quits again once it has ended).
    if (refuseQuitWhileWriting())
        return;
    if (cause == QuitCause::User && m_devicePage) {
        // The save-light question is open (a page switch asked it): the
        // quit goes on after its Save or Discard, and a closed question
        // keeps the program and the edit.
        if (m_devicePage->isAskingSaveLight()) {
            m_quitAfterLightQuestion = true;
            return;
        }
        // An unsaved light edit is asked about; a closed question keeps
        // the program running. The question ran the event loop: what holds
        // after it decides again.
        if (!m_devicePage->settleLightEdit())
            return;
        if (refuseQuitWhileWriting())
            return;
    }
    quitApplication();
}

void DMainWidget::saveSession(QSessionManager &manager)
{
    if (m_quitting)
        return;
    // The logout must wait for the write to end: the user logs out again
    // then.
    if (refuseQuitWhileWriting()) {
        manager.cancel();
        return;
    }
    if (!m_devicePage || !m_devicePage->getLightConfigChanged())
        return;
    // An unsaved light edit: asked about now, while the session manager
    // lets the program ask (a question at the session's end would find
    // nobody to answer it). Without leave to ask, the logout goes on and
    // the edit goes with the session's end, as nothing can be asked then.
    if (!manager.allowsInteraction())
        return;
    // The question is open already (a page switch asked it): the user
    // answers it before the logout.
    if (m_devicePage->isAskingSaveLight()) {
        manager.cancel();
        return;
    }
    const bool settled = m_devicePage->settleLightEdit();
    manager.release();
    if (!settled || refuseQuitWhileWriting())
        manager.cancel();
}

void DMainWidget::quitApplication()
{
    if (m_quitting)
        return;
    m_quitting = true;
    m_quitWhenWritten = false;
    m_quitAfterLightQuestion = false;
    dailylog::stopCollecting(*DDataManager::getInstance());
    // The windows over this one end as when closed by hand, each telling
    // its owner once (an LCD window also clears its GIF frames).
    if (m_lcdScreen)
        m_lcdScreen->close();
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->close();
    if (m_settingsDia)
        m_settingsDia->close();
    close();
    stopRunningWork();
    // Leaves every event loop, nested ones included; the program then ends
    // normally with status 0.
    QCoreApplication::exit(0);
}

// ---- Frame ------------------------------------------------------------------------

void DMainWidget::updateResizeRegion(int globalX, int globalY)
{
    m_frame.updateResizeRegion(globalX, globalY);
}

void DMainWidget::pickResizeRegion(const QPoint &globalPos)
{
    m_frame.pickResizeRegion(globalPos);
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_frame.mousePress(event))
        QWidget::mousePressEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    m_frame.mouseMove(event);
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_frame.mouseRelease(event);
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (ui && watched == ui->frame_Main && event->type() == QEvent::Enter)
        m_frame.showArrow();
    return QWidget::eventFilter(watched, event);
}

QSystemTrayIcon *DMainWidget::trayIcon() const
{
    return m_tray->icon();
}

bool DMainWidget::canHideToTray() const
{
    return m_tray->isAvailable();
}

QMenu *DMainWidget::trayMenu() const
{
    return m_tray->menu();
}

// ---- Start-up notice ----------------------------------------------------------------

void DMainWidget::prepareStartupNotice()
{
    QStringList lines;
    if (!m_services.macroLibrarySetAside().isEmpty())
        lines.append(tr("The macro library was damaged and has been set aside: %1")
                         .arg(m_services.macroLibrarySetAside()));
    for (const QString &folder : DDataManager::getInstance()->getUnwritableFolders())
        lines.append(tr("This folder cannot be written: %1").arg(folder));
    if (lines.isEmpty())
        return;
    m_startupNoticeText = lines.join(QStringLiteral("  "));
    m_startupNotice = new CbNotice(this);
    m_startupNotice->setFontPixelSize(14);
}

void DMainWidget::setVisible(bool visible)
{
    if (m_building) {
        m_showWhenBuilt = visible;
        if (visible)
            return;
    }
    QWidget::setVisible(visible);
}

void DMainWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_startupNotice && !m_startupNoticeShown) {
        m_startupNoticeShown = true;
        m_startupNotice->showNotice(m_startupNoticeText, rect().center());
    }
}

// ---- Theme and language ------------------------------------------------------------

void DMainWidget::onChangAppTheme(int selThemeIndex)
{
    qCDebug(lcApp).noquote() << "------------------------selThemeIndex:" << selThemeIndex;
    qCDebug(lcApp).noquote() << "---------- Theme ----------BBB111:" << msecsText();
    applyTheme(selThemeIndex);
    qCDebug(lcApp).noquote() << "---------- Theme ----------BBB222:" << msecsText();
    m_homePage->updateTheme();
    qCDebug(lcApp).noquote() << "---------- Theme ----------BBB333:" << msecsText();
    m_macroPage->updateTheme();
    qCDebug(lcApp).noquote() << "---------- Theme ----------BBB444:" << msecsText();
    m_devicePage->updateTheme();
    qCDebug(lcApp).noquote() << "---------- Theme ----------BBB555:" << msecsText();
    qCDebug(lcApp) << "";
}

void DMainWidget::applyTheme(int themeIndex)
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColors colors = data->getThemeColors();
    data->setUseFontStatus(DefaultSettings().useLocalFont());

    QFont titleFont = data->getFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);
    setSheet(ui->label_AppName, QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(colors.TextCheckedColor));

    setSheet(ui->frame_ChangPage,
        QStringLiteral("QPushButton{background-color:transparent; color: rgb(%1); border: none;}"
                       "QPushButton::unchecked{color: rgb(%1); border: none;}"
                       "QPushButton::hover{color: rgb(%2); border: none;}"
                       "QPushButton::pressed{color: rgb(%3); border: none;}"
                       "QPushButton::checked{color: rgb(%3); border-bottom: 3px solid rgb(%3);}")
            .arg(colors.TextDefaultColor, colors.TextHoverColor, colors.TextCheckedColor));

    QFont navFont = data->getFont(0);
    navFont.setPointSize(14);
    for (QPushButton *b : {ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro, ui->pushButton_Linkage})
        b->setFont(navFont);

    setSheet(ui->pushButton,
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(themeName(themeIndex)));

    if (data->getBgImageIsUsing()) {
        const QString dir = DDataManager::getAppDirPath();
        const QString title = dir + QStringLiteral("/images/bgImageTitle_%1.png").arg(themeName(themeIndex));
        const QString main = dir + QStringLiteral("/images/bgImageMain_%1.png").arg(themeName(themeIndex));
        setSheet(ui->frame_Title, QStringLiteral("QFrame#frame_Title{border-image:url(%1);}").arg(title));
        setSheet(ui->frame_Main, QStringLiteral("QFrame#frame_Main{border-image:url(%1);}").arg(main));
    } else {
        setSheet(ui->frame_Title,
            QStringLiteral("QFrame#frame_Title{background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
                           "x2:0.446909, y2:0, stop:0 rgba(%1, 255), stop:1 rgba(%2, 255));}")
                .arg(colors.MainWidgetTitleColorStart, colors.MainWidgetTitleColorStop));
        setSheet(ui->frame_Bg,
            QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background-color: rgb(%2);}")
                .arg(colors.MainWidgetBorderColor, colors.MainWidgetBgColor));
        setSheet(ui->frame_Main,
            QStringLiteral("QFrame#frame_Main{\tbackground-color:rgb(%1); }").arg(colors.MainWidgetBgColor));
    }
}

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_companyName);
    ui->label_AppName->setText(m_companyName);
    m_tray->retranslate();
    m_devicePage->updataAllUI();
    m_macroPage->updataAllUI();
    m_homePage->updataAllUI();
}

// ---- LCD screen window ---------------------------------------------------------------

void DMainWidget::onOpenLedScreen()
{
    // Its loop would hold a write that waits on this thread, and it would
    // write its own reports to the device meanwhile: refused then, the tab
    // shown before stays the checked one.
    if (DialogHost::refuseWhileWriting(this)) {
        m_devicePage->restoreMainPageButtons();
        return;
    }
    showOverlay();
    auto *lcd = new DLcdScreenAbout(this);
    m_lcdScreen = lcd;
    connect(lcd, &DLcdScreenAbout::sigSettingsWindowClose, this, &DMainWidget::onLcdScreenWindowClose);
    connect(lcd, &DLcdScreenAbout::sigInitUiIsOver_LCD, this, &DMainWidget::onInitUiIsOver_LCD);
    connect(lcd, &DLcdScreenAbout::sigCurrentFileDownloadStatus_LCD, this,
            &DMainWidget::onCurrentFileDownloadStatus_LCD);
    centreOver(lcd);
    lcd->setWindowModality(Qt::WindowModal);
    lcd->setHidInterface(m_devicePage->getCurrentHidInterface());
    lcd->setKeyboardMode(m_devicePage->getKeyboardMode());
    lcd->activateWindow();
    lcd->setFocus();
    lcd->exec();
}

void DMainWidget::onLcdScreenWindowClose()
{
    m_devicePage->restoreMainPageButtons();
    if (m_overlay)
        m_overlay->hide();
    m_lcdScreen = nullptr;
}

void DMainWidget::onInitUiIsOver_LCD()
{
    m_devicePage->inquireLcdConfig();
}

void DMainWidget::onCurrentFileDownloadStatus_LCD(int downloadStatus)
{
    m_devicePage->setLcdDownloadStatus(downloadStatus);
    // 0 starts a transfer; the others end it (the window marks it over
    // right after telling).
    if (downloadStatus != 0)
        QMetaObject::invokeMethod(this, &DMainWidget::onDeviceWriteEnded, Qt::QueuedConnection);
}

void DMainWidget::onRecvedLcdScreenBack_Response02(int cmd, int backStatus)
{
    if (m_lcdScreen)
        m_lcdScreen->recvedLcdScreenBackResponse(cmd, backStatus);
}

// ---- Device arrival and removal ------------------------------------------------------

int DMainWidget::matchSupportedDevice(const QString &path, const QList<SupportedHidInfo> &supported)
{
    for (int i = 0; i < supported.size(); ++i) {
        const QString vid = QString::fromLatin1(supported[i].Vid);
        const QString pid = QString::fromLatin1(supported[i].Pid);
        if (path.contains(vid, Qt::CaseInsensitive) && path.contains(pid, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

bool DMainWidget::isBootloaderPath(const QString &path)
{
    return protocol::isBootloaderPath(path);
}

void DMainWidget::onDeviceInterfaceArrived(QString path)
{
    qCDebug(lcApp).noquote() << "-------------------------- ******** Path:" << path;
    if (matchSupportedDevice(path, DDataManager::getInstance()->getSupportHidList()) >= 0) {
        // Give the device a moment to settle before it is scanned.
        QTimer::singleShot(300, this, [this, path] { emit sigHidDeviceConnectChanging_Into(path); });
    }
    if (isBootloaderPath(path)) {
        QTimer::singleShot(1000, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
    }
}

void DMainWidget::onDeviceInterfaceRemoved(QString path)
{
    if (matchSupportedDevice(path, DDataManager::getInstance()->getSupportHidList()) >= 0)
        QTimer::singleShot(300, this, [this, path] { emit sigHidDeviceConnectChanging_Remove(path); });
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    Q_UNUSED(hidPath)
    if (HidScanScheduler *scheduler = m_services.scanScheduler())
        scheduler->requestScan(MainHidInterFace::ScanArrival);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    Q_UNUSED(hidPath)
    if (HidScanScheduler *scheduler = m_services.scanScheduler())
        scheduler->requestScan(MainHidInterFace::ScanRemoval);
}

void DMainWidget::onGetHidListSuccessful()
{
    // The devices were stopped for the quit: a list that comes later opens
    // none.
    if (m_quitting)
        return;
    const QList<hidStructInfo> list = m_services.scanner()->getHidStructInfoList();
    const QList<hidStructInfo> before = m_devicePage->getHidStructInfoList();
    const bool rebuilt = m_devicePage->updateHidDeviceList(list);
    if (!rebuilt && m_refreshPending) {
        // One scan sees every device that came or went since the last one
        // (several at once, or an unplug and replug); the page takes one
        // removal or arrival per call, so it gets one call per device.
        auto pathsOf = [](const QList<hidStructInfo> &infos) {
            QStringList paths;
            for (const hidStructInfo &info : infos)
                paths.append(QString::fromLatin1(info.hidPath));
            return paths;
        };
        const QStringList oldPaths = pathsOf(before);
        const QStringList newPaths = pathsOf(list);
        for (const QString &path : oldPaths) {
            if (!newPaths.contains(path))
                m_devicePage->hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
        }
        for (const QString &path : newPaths) {
            if (!oldPaths.contains(path))
                m_devicePage->hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        }
        m_refreshPending = false;
    }
    // Open windows show the versions the devices report now (after an
    // upgrade, the device's new one).
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->updateDevices(m_services.scanner()->getDeviceInfoList());
    if (m_settingsDia)
        m_settingsDia->setHidDeviceMap(m_services.scanner()->getDeviceInfoMap());
    if (DDataManager::getInstance()->getVersionChanged())
        QTimer::singleShot(2000, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
}

void DMainWidget::on24GDongleIsInvalid(QString strCurrentHidPath, QString strHidName)
{
    m_services.scanner()->updateInvalid24G_Hid(strCurrentHidPath, strHidName);
    if (strHidName == QLatin1String(kReceiverAloneName) && m_lcdScreen)
        m_lcdScreen->closeOnDeviceLost();
}

void DMainWidget::onUsbHidConnectIsInvalid()
{
    if (m_lcdScreen)
        m_lcdScreen->closeOnDeviceLost();
}

void DMainWidget::onQN9080Recv0x0bCmd_MainPage(int recvNum)
{
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->setQN9080Recv0x0bCmd(recvNum);
}

// ---- Firmware upgrade ------------------------------------------------------------------
// The version check lives in firmware/firmwarecheck.cpp; the bootloader
// transfer and the upgrade window hand over here.

int DMainWidget::connectionModeOf(const QString &hidPath) const
{
    if (const DDeviceKeyboardLink *link = m_devicePage->getDeviceLinkMap().value(hidPath)) {
        if (link->getConnectionMode() >= 0)
            return link->getConnectionMode();
    }
    for (const hidStructInfo &info : m_devicePage->getHidStructInfoList()) {
        if (hidPath == QLatin1String(info.hidPath))
            return std::strcmp(info.product, kReceiverAloneName) == 0 ? 1 : 0;
    }
    return 0;
}

bool DMainWidget::checkDeviceFirmware(HidDeviceInfo info)
{
    const QString path = QString::fromLatin1(info.hidPath);
    const firmware::DeviceCheck result =
        firmware::checkDevice(info, [this, &path] { return connectionModeOf(path); });
    if (result.dongleMode >= 0)
        m_upgrade.dongleModes.insert(path, result.dongleMode);
    if (result.imageFound)
        m_upgrade.imageSizes.insert(path, result.imageSize);
    if (!result.upgradeable)
        return false;
    m_upgrade.newVersion = result.newVersion;
    return true;
}

bool DMainWidget::collectUpgradeableDevices(int fromCheck)
{
    m_upgrade.upgradeList.clear();
    const QList<HidDeviceInfo> devices = m_services.scanner()->getDeviceInfoList();
    for (HidDeviceInfo info : devices) {
        m_upgrade.newVersion.clear();
        if (!checkDeviceFirmware(info))
            continue;
        setFixedText(info.newVersion, m_upgrade.newVersion.toLatin1().left(63).constData());
        m_upgrade.upgradeList.append(info);
        qCDebug(lcApp).noquote() << "---------- upgradeable:" << info.model << info.firmwareVersion << "->"
                                 << info.newVersion << info.hidPath;
    }
    if (m_upgrade.upgradeList.isEmpty())
        return false;
    m_upgrade.startedFromCheck = fromCheck;
    if (fromCheck == 1)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(1300, this, &DMainWidget::onUpdateFirmwareWindowOpen);
    return true;
}

DUpdateFirmwareDia *DMainWidget::upgradeWindow() const
{
    return m_updateFirmwareDia;
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    if (m_updateFirmwareDia)
        return;
    ++m_testNum;
    // Over a question, a file dialog or an operation of the device page the
    // window would hide it and take its clicks: the delayed check runs again
    // once the page holds none.
    if (m_upgrade.startedFromCheck == 0 && m_devicePage->hasHeldOperation()) {
        m_firmwareCheckHeld = true;
        return;
    }
    qCDebug(lcApp).noquote() << "---------------------------------------(Upgrade Firmware)m_testNum:" << m_testNum;
    // The delayed check dims the window; a check from the settings dialog
    // leaves that dialog's overlay as it is.
    if (m_upgrade.startedFromCheck == 0)
        m_upgradeMask = makeOverlay();
    auto *dialog = new DUpdateFirmwareDia(this);
    m_updateFirmwareDia = dialog;
    DDevicePage *page = m_devicePage;
    dialog->setTransportLookup([page](const QString &hidPath) -> MainHidInterFace * {
        const DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(hidPath);
        return link ? link->getHidInterface() : nullptr;
    });
    dialog->setDeviceList(m_upgrade.upgradeList, m_devicePage->getDeviceLinkMap());
    dialog->setUpgradesHeld(m_devicePage->isAwaitingUpgradedDevice());
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    // Direct, before the window marks the transfer over.
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this,
            [this, dialog] { onUpgradeTransferSucceeded(dialog); });
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this,
            [this] { m_devicePage->upgradeTransferEnded(false, 0); });
    // Queued: the window marks the upgrade over right after telling.
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DMainWidget::onDeviceWriteEnded,
            Qt::QueuedConnection);
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DMainWidget::onDeviceWriteEnded,
            Qt::QueuedConnection);
    centreOver(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

void DMainWidget::onUpgradeTransferSucceeded(DUpdateFirmwareDia *dialog)
{
    // The upgraded device has the bootloader's arrival limit to come back
    // and tell its serial number: the upgrade lasts until then.
    m_devicePage->upgradeTransferEnded(true, dialog->bootloaderUpgrade()->arrivalTimeout());
    dialog->setUpgradesHeld(m_devicePage->isAwaitingUpgradedDevice());
    if (m_devicePage->isAwaitingKeyboardBehindReceiver())
        m_receiverRescanTimer->start();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    // Only the window that closed goes, with its mask: a window that a
    // later check opened meanwhile stays.
    auto *closed = qobject_cast<DUpdateFirmwareDia *>(sender());
    if (closed && closed != m_updateFirmwareDia) {
        closed->deleteLater();
        return;
    }
    if (m_upgradeMask)
        m_upgradeMask->deleteLater();
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->deleteLater();
    m_updateFirmwareDia = nullptr;
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    if (!m_updateFirmwareDia || !m_updateFirmwareDia->currentRow())
        return;
    MainHidInterFace *hid = m_updateFirmwareDia->getUpgradeHidInterface();
    if (hid && hid->isLoopRunning())
        hid->closeHid();
    m_updateFirmwareDia->bootloaderUpgrade()->start();
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    collectUpgradeableDevices(0);
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    qCDebug(lcApp).noquote() << "----------------------------------------- strHidPath:" << strHidPath
                             << "  strSN:" << strSN << "  strHidName:" << strHidName;
    if (!m_updateFirmwareDia)
        return;
    // The number the device is to have back is the one its link knows now:
    // the row's was taken when the window opened, perhaps before the device
    // told it. It is kept on disk before anything is sent to the device.
    QString serial = strSN;
    if (const DDeviceKeyboardLink *link = m_devicePage->getDeviceLinkMap().value(strHidPath);
        link && !link->getCurrentSN().isEmpty())
        serial = link->getCurrentSN();
    const UpdateFirmwareInfoItem *row = m_updateFirmwareDia->currentRow();
    if (!m_devicePage->setHidUpgradeStatus(true, strHidPath, serial, row ? row->getNewVersion() : QString())) {
        m_updateFirmwareDia->callOffUpgrade();
        return;
    }
    // The transfer takes its own copy: a check while it runs changes none
    // of it.
    firmware::UpgradeJob job;
    job.dongleMode = 0;
    if (firmware::isRawImageModel(strHidName))
        job.dongleMode = m_upgrade.dongleModes.value(strHidPath, connectionModeOf(strHidPath));
    job.imageName = firmware::imageName(strHidName, job.dongleMode);
    job.imageSize = m_upgrade.imageSizes.value(strHidPath, 0);
    m_updateFirmwareDia->bootloaderUpgrade()->prepare(job);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qCDebug(lcApp) << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
    if (collectUpgradeableDevices(1))
        return;
    if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
        dialog->showNoUpgradeableDevice();
}
