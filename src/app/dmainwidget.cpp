#include "dmainwidget.h"

#include "autostart.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dhomepage.h"
#include "dlcdscreenabout.h"
#include "dlinkagepage.h"
#include "dmacropage.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "hidscanscheduler.h"
#include "mainhidinterface.h"
#include "ui_dmainwidget.h"
#include "xmlinterface.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopWidget>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>

namespace {

const char kDefaultIni[] = ":/images/configDir/QarvixDefaultConfig.ini";
const char kMilestone[] = "********************--------------------";
const int kMacroPathBuffer = 256;
const int kBorderBand = 4;
// While no tray exists at start (a session whose panel comes up after the
// program), look for one this often, this many times.
const int kTrayRetryMs = 2000;
const int kTrayRetries = 30;

QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

QString msecsText()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

QString windowButtonSheet(const QString &normal, const QString &active)
{
    return QStringLiteral("QPushButton{border-image: url(%1);}\n"
                          "QPushButton:hover{border-image: url(%2);}\n"
                          "QPushButton:pressed{border-image: url(%2);}")
        .arg(normal, active);
}

Qt::Edges edgesOf(int region)
{
    switch (region) {
    case DMainWidget::UP: return Qt::TopEdge;
    case DMainWidget::DOWN: return Qt::BottomEdge;
    case DMainWidget::LEFT: return Qt::LeftEdge;
    case DMainWidget::RIGHT: return Qt::RightEdge;
    case DMainWidget::LEFTTOP: return Qt::LeftEdge | Qt::TopEdge;
    case DMainWidget::LEFTBOTTOM: return Qt::LeftEdge | Qt::BottomEdge;
    case DMainWidget::RIGHTBOTTOM: return Qt::RightEdge | Qt::BottomEdge;
    case DMainWidget::RIGHTTOP: return Qt::RightEdge | Qt::TopEdge;
    default: return Qt::Edges();
    }
}

struct BootloaderId
{
    const char *vid;
    const char *pid;
};

const BootloaderId kBootloaders[] = {
    {"0416", "3f00"}, {"0416", "3f02"}, {"0C45", "6565"},
    {"0C45", "4560"}, {"0C45", "6587"}, {"1FC9", "F7DF"},
};

} // namespace

DMainWidget::DMainWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DMainWidget)
{
    m_macroXmlPath = new char[kMacroPathBuffer]();
    ui->setupUi(this);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setMinimumSize(minimumSizeFor(screen->availableGeometry().size()));
    else
        setMinimumSize(minimumSizeFor(QSize()));

    for (QWidget *w : {static_cast<QWidget *>(ui->frame_Bg), static_cast<QWidget *>(ui->frame_Title),
                       static_cast<QWidget *>(ui->frame_Main), static_cast<QWidget *>(ui->stackedWidget_Main),
                       static_cast<QWidget *>(this)})
        w->setMouseTracking(true);
    m_resizeRegion = NONE;
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);

    DDataManager *data = DDataManager::getInstance();
    data->writeLog(QLatin1String(kMilestone) + QStringLiteral("Into DMainWidget INIT:") + nowText());

    ui->pushButton_Linkage->hide();

    {
        QSettings defaults(QString::fromLatin1(kDefaultIni), QSettings::IniFormat);
        defaults.setIniCodec("UTF-8");
        data->setUseFontStatus(defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
        m_companyName = QStringLiteral("CompanyName");
        if (defaults.contains(QStringLiteral("CompanyName/ComName")))
            m_companyName = defaults.value(QStringLiteral("CompanyName/ComName")).toString();
    }
    setWindowTitle(m_companyName);

    QFont captionFont = data->getFont(0);
    captionFont.setPointSize(16);
    ui->label_AppName->setFont(captionFont);
    ui->label_AppName->setText(m_companyName);

    const QString logo = QStringLiteral(":/images/qarvixLogo.png");
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(logo));
    setWindowIcon(QIcon(logo));

    // The macro library. The pages take its path as an 8-bit text of at
    // most 255 bytes; a longer path is refused rather than cut, since a cut
    // path names another file.
    const QString macroPath = data->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
    const QByteArray macroPath8 = macroPath.toLocal8Bit();
    if (macroPath8.size() < kMacroPathBuffer)
        std::memcpy(m_macroXmlPath, macroPath8.constData(), static_cast<size_t>(macroPath8.size()) + 1);
    else
        qWarning() << "---------- macro library path too long, macros are off:" << macroPath;
    m_xml = new xmlInterface();
    // A library that no longer parses is kept aside, never overwritten, and
    // a fresh one takes its place.
    if (m_macroXmlPath[0] && !m_xml->setAsideCorruptFile(macroPath).isEmpty())
        m_xml->createXmlFile(macroPath);
    if (m_macroXmlPath[0] && !QFileInfo(macroPath).isFile())
        m_xml->createXmlFile(macroPath);

    loadDeviceLists();

    m_userIniPath = data->getUserConfigDir() + QStringLiteral("/QarvixConfig.ini");
    m_userSettings = new QSettings(m_userIniPath, QSettings::IniFormat);
    {
        const QSettings local(m_userIniPath, QSettings::IniFormat);
        if (!local.contains(QStringLiteral("AutoStart/isAutoStart"))) {
            m_userSettings->setValue(QStringLiteral("AutoStart/isAutoStart"), true);
            if (!AutoStart::setEnabled(true))
                qWarning() << "---------- autostart entry not written:" << AutoStart::entryPath();
        }
        if (!local.contains(QStringLiteral("MinimizeToTray/isMinimizeToTray")))
            m_userSettings->setValue(QStringLiteral("MinimizeToTray/isMinimizeToTray"), true);
        if (!local.contains(QStringLiteral("CloseToTray/isCloseToTray")))
            m_userSettings->setValue(QStringLiteral("CloseToTray/isCloseToTray"), true);
    }
    m_userSettings->setValue(QStringLiteral("MainWinID/MainWinIdNum"), static_cast<qulonglong>(winId()));
    m_userSettings->sync();

    if (data->getIsSupportAnimation()) {
        m_pageAnimation = new QPropertyAnimation(ui->stackedWidget_Main, "geometry");
        m_pageAnimation->setDuration(500);
    }

    initTrayIcon();
    registerDeviceNotify();

    m_navGroup = new QButtonGroup(this);
    m_navGroup->addButton(ui->pushButton_Home, PageHome);
    m_navGroup->addButton(ui->pushButton_Device, PageDevice);
    m_navGroup->addButton(ui->pushButton_Macro, PageMacro);
    m_navGroup->addButton(ui->pushButton_Linkage, PageLinkage);
    ui->pushButton_Home->setChecked(true);
    connect(m_navGroup, &QButtonGroup::idClicked, this, &DMainWidget::onCurIndexChanged);

    initPages();
    m_devicePage->setMainWidget(this);

    // The first scan runs here, on the GUI thread, so that the pages hold
    // the device list before the window shows.
    m_scanner = new MainHidInterFace(0, QStringLiteral("mainThread"));
    m_scanner->setHidNameList(data->getHidNameList());
    connect(m_scanner, &MainHidInterFace::sigGetHidListSuccessful, this, &DMainWidget::onGetHidListSuccessful);
    m_scanner->getHidList(MainHidInterFace::ScanFull);

    // Later scans run one at a time on a worker; a change noticed while one
    // runs is scanned after it instead of being lost.
    m_scanScheduler = new HidScanScheduler(m_scanner);
    connect(m_scanScheduler, &HidScanScheduler::sigScanStarting, this, [this](int mode) {
        m_scanMode = mode;
        m_refreshPending = true;
    });

    // However the event loop ends (the quit paths, the last window closed,
    // the session ending), nothing of ours may still run after it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { stopRunningWork(); });

    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    data->writeLog(QLatin1String(kMilestone) + QStringLiteral("END DMainWidget INIT:") + nowText());

    int themeIndex = 0;
    {
        const QSettings local(m_userIniPath, QSettings::IniFormat);
        themeIndex = local.value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    }
    onChangAppTheme(themeIndex);

    std::fputs("----------------------------------*** Qarvix Runing ***--------------------------------\n", stdout);
    std::fflush(stdout);
    qDebug() << "---------------- *** Win *** ----------------";
}

DMainWidget::~DMainWidget()
{
    delete ui;
    ui = nullptr;
    // The pages and actions are children; the scanner, the store, the
    // settings and the tray menu live as long as the process.
}

QSize DMainWidget::minimumSizeFor(const QSize &available)
{
    if (available.width() > 1920 || available.height() > 1080)
        return QSize(1550, 850);
    return QSize(1280, 715);
}

QString DMainWidget::themeName(int themeIndex)
{
    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    if (themeIndex < 0 || themeIndex > 4)
        return QString();
    return QLatin1String(names[themeIndex]);
}

// ---- Construction steps ------------------------------------------------------

QString DMainWidget::builtInListPath(const QString &fileName, QTemporaryDir &tempDir) const
{
    DDataManager *data = DDataManager::getInstance();
    if (data->getMyselfConfig())
        return DDataManager::getAppDirPath() + QStringLiteral("/configDir/") + fileName;
    if (!tempDir.isValid())
        return QString();
    const QString copy = tempDir.path() + QLatin1Char('/') + fileName;
    if (!QFile::copy(QStringLiteral(":/images/configDir/") + fileName, copy))
        return QString();
    return copy;
}

void DMainWidget::loadDeviceLists()
{
    DDataManager *data = DDataManager::getInstance();

    QList<HidListItem> items;
    {
        QTemporaryDir tempDir;
        const QString path = builtInListPath(QStringLiteral("hidList.xml"), tempDir);
        if (!path.isEmpty())
            m_xml->readHidList(path, items);
    }
    QStringList names;
    QMap<QString, QString> likeNames;
    QMap<QString, QString> productNames;
    QMap<QString, int> keyNums;
    QMap<QString, HidListItem> itemMap;
    for (const HidListItem &item : qAsConst(items)) {
        const QString name = QString::fromLatin1(item.hidName);
        names.append(name);
        likeNames.insert(name, QString::fromLocal8Bit(item.likeName));
        productNames.insert(name, QString::fromLatin1(item.productName));
        keyNums.insert(name, item.keyNum);
        itemMap.insert(name, item);
    }
    data->setHidNameList(names);
    data->setLikeNameMap(likeNames);
    data->setProductNameMap(productNames);
    data->setKeyNumMap(keyNums);
    data->setHidListMap(itemMap);

    QList<SupportedHidInfo> supported;
    {
        QTemporaryDir tempDir;
        const QString path = builtInListPath(QStringLiteral("hidListSupport.xml"), tempDir);
        if (!path.isEmpty())
            m_xml->readHidListSupport(path, supported);
    }
    data->setSupportHidList(supported);
    qDebug() << "---------------------------- *** Get supportHid Over *** --------------------------------";
}

void DMainWidget::initTrayIcon()
{
    createTrayMenu();
    auto createIcon = [this] {
        if (m_trayIcon || !QSystemTrayIcon::isSystemTrayAvailable())
            return m_trayIcon != nullptr;
        m_trayIcon = new QSystemTrayIcon(this);
        m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
        m_trayIcon->setToolTip(m_companyName);
        m_trayIcon->setContextMenu(m_trayMenu);
        m_trayIcon->show();
        connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
        return true;
    };
    if (createIcon())
        return;

    // A session's panel may come up after the program (autostart): keep
    // looking for a tray for a while.
    auto *retry = new QTimer(this);
    retry->setInterval(kTrayRetryMs);
    connect(retry, &QTimer::timeout, this, [retry, createIcon, tries = 0]() mutable {
        if (createIcon() || ++tries >= kTrayRetries)
            retry->deleteLater();
    });
    retry->start();
}

void DMainWidget::createTrayMenu()
{
    m_minAction = new QAction(tr("Minimize(&N)"), this);
    m_maxAction = new QAction(tr("Maximize(&X)"), this);
    m_restoreAction = new QAction(tr("Revert(&R)"), this);
    m_quitAction = new QAction(tr("Quit(&Q)"), this);
    m_quitAction->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")));
    connect(m_minAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    connect(m_maxAction, &QAction::triggered, this, &QWidget::showMaximized);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu(QApplication::desktop());
    m_trayMenu->addAction(m_minAction);
    m_trayMenu->addAction(m_maxAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void DMainWidget::registerDeviceNotify()
{
    m_deviceNotifier = DeviceNotifier::create(this);
    connect(m_deviceNotifier, &DeviceNotifier::sigDeviceArrived, this, &DMainWidget::onDeviceInterfaceArrived);
    connect(m_deviceNotifier, &DeviceNotifier::sigDeviceRemoved, this, &DMainWidget::onDeviceInterfaceRemoved);
    // Without notifications the program still works; it only misses hot-plug.
    if (!m_deviceNotifier->start())
        qDebug().noquote() << "---------- device notifications unavailable:" << m_deviceNotifier->errorString();
}

void DMainWidget::initPages()
{
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    m_devicePage->setMacroStore(m_macroXmlPath, m_xml);
    connect(m_devicePage, &DDevicePage::sigCloseWindowForThis_DevicePage, this, &DMainWidget::onCloseWindowForThis_Main);
    connect(m_devicePage, &DDevicePage::sig24GDongleIsInvalid, this, &DMainWidget::on24GDongleIsInvalid);
    connect(m_devicePage, &DDevicePage::sigQN9080Recv0x0bCmd_MainPage, this,
            &DMainWidget::onQN9080Recv0x0bCmd_MainPage);
    connect(m_devicePage, &DDevicePage::sigOpenLedScreen, this, &DMainWidget::onOpenLedScreen);
    connect(m_devicePage, &DDevicePage::sigRecvedLcdScreenBack_Response02, this,
            &DMainWidget::onRecvedLcdScreenBack_Response02);
    connect(m_devicePage, &DDevicePage::sigUsbHidConnectIsInvalid, this, &DMainWidget::onUsbHidConnectIsInvalid);

    m_homePage = new DHomePage(ui->page_Home);
    ui->page_Home->layout()->addWidget(m_homePage);
    connect(m_devicePage, &DDevicePage::sigHidDeviceListUpdate, m_homePage, &DHomePage::sigHidDeviceListUpdateHome);
    connect(m_homePage, &DHomePage::sigHomePage, this, &DMainWidget::onHomePageDeviceItemClick);
    connect(m_homePage, &DHomePage::sigHomePage, m_devicePage, &DDevicePage::sigHomePageDeviceItemClicked);
    m_homePage->updateDeviceList(m_devicePage->getHidStructInfoList());

    m_macroPage = new DMacroPage(ui->page_Macro);
    ui->page_Macro->layout()->addWidget(m_macroPage);
    m_macroPage->setMacroFile(m_macroXmlPath, m_xml);
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(m_macroPage, &DMacroPage::sigHookKeyboardRecviveStream, m_devicePage,
            &DDevicePage::sigHookKeyboardRecviveStreamToDevice);

    m_linkagePage = new DLinkagePage(ui->page_Linkage);
    ui->page_Linkage->layout()->addWidget(m_linkagePage);
}

// ---- Navigation ----------------------------------------------------------------

void DMainWidget::onCurIndexChanged(int selIndex)
{
    if (selIndex == m_currentNavId)
        return;

    if (m_devicePage->getLightConfigChanged()) {
        const int answer = m_devicePage->askSaveLightEffect();
        if (answer == 0) {
            ui->pushButton_Device->setChecked(true);
            return;
        }
        if (answer == 1) {
            ui->pushButton_Device->setChecked(true);
            m_devicePage->saveLightEffect();
            m_devicePage->clearLightConfigChanged();
            return;
        }
        m_devicePage->clearLightConfigChanged();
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
    const QSettings ini(m_userIniPath, QSettings::IniFormat);
    return ini.value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool() && m_trayIcon
           && QSystemTrayIcon::isSystemTrayAvailable();
}

bool DMainWidget::minimizeHidesToTray() const
{
    const QSettings ini(m_userIniPath, QSettings::IniFormat);
    return ini.value(QStringLiteral("MinimizeToTray/isMinimizeToTray"), false).toBool() && m_trayIcon
           && QSystemTrayIcon::isSystemTrayAvailable();
}

void DMainWidget::onMinApp()
{
    // Without a tray the hidden window could not be brought back.
    if (m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
}

void DMainWidget::onQuitApp()
{
    quitApplication();
}

// ---- Title-bar buttons -------------------------------------------------------------

void DMainWidget::on_pushButton_Close_clicked()
{
    stopMacroRecord();
    if (closeHidesToTray()) {
        hide();
        return;
    }
    quitApplication();
}

void DMainWidget::on_pushButton_Min_clicked()
{
    stopMacroRecord();
    if (minimizeHidesToTray())
        hide();
    else
        showMinimized();
}

void DMainWidget::setMaxButtonImages(bool maximized)
{
    const QString stem = maximized ? QStringLiteral(":/images/mainpage/intoMaxWindow")
                                   : QStringLiteral(":/images/mainpage/maxWindow");
    ui->pushButton_Max->setStyleSheet(windowButtonSheet(stem + QStringLiteral("Def.png"), stem + QStringLiteral("Sel.png")));
}

void DMainWidget::on_pushButton_Max_clicked()
{
    if (isMaximized() || isFullScreen()) {
        setMaxButtonImages(false);
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        setMaxButtonImages(true);
        showMaximized();
    }
}

void DMainWidget::showOverlay()
{
    auto *overlay = new QWidget(this);
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->resize(size());
    overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    overlay->show();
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
    stopMacroRecord();
    showOverlay();

    auto *dialog = new DSettingsDia(this);
    dialog->setHidDeviceMap(m_scanner->getDeviceInfoMap());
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

void DMainWidget::onSettingsWindowClose()
{
    if (m_overlay)
        m_overlay->hide();
}

void DMainWidget::onUpdateApp()
{
}

void DMainWidget::onCloseWindowForThis_Main()
{
    showMinimized();
}

void DMainWidget::restoreShow()
{
    std::fputs("----------------------------------*** Restore MainWidget Show ***--------------------------------\n",
               stdout);
    std::fflush(stdout);
    setMinimumSize(1280, 715);
    show();
}

// ---- Quitting ----------------------------------------------------------------------

void DMainWidget::closeEvent(QCloseEvent *event)
{
    if (m_trayIcon)
        m_trayIcon->hide();
    event->accept();
}

void DMainWidget::stopRunningWork()
{
    stopMacroRecord();
    // A hot-plug scan may still run on its worker: wait for it.
    delete m_scanScheduler;
    m_scanScheduler = nullptr;
    if (m_pageAnimation)
        m_pageAnimation->stop();
    if (m_devicePage)
        m_devicePage->stopAllDevices();
}

void DMainWidget::quitApplication()
{
    if (m_quitting)
        return;
    m_quitting = true;
    DDataManager::getInstance()->writeLog(QLatin1String(kMilestone) + QStringLiteral("*** Stop collect log:")
                                          + nowText());
    close();
    stopRunningWork();
    // Leaves every event loop, nested ones included; the program then ends
    // normally with status 0.
    QCoreApplication::exit(0);
}

// ---- Frame: hit test, drag and resize ---------------------------------------------

int DMainWidget::hitTest(const QPoint &tl, const QPoint &br, const QPoint &p)
{
    const bool left = p.x() >= tl.x() && p.x() <= tl.x() + kBorderBand;
    const bool right = p.x() >= br.x() - kBorderBand && p.x() <= br.x();
    const bool top = p.y() >= tl.y() && p.y() <= tl.y() + kBorderBand;
    const bool bottom = p.y() >= br.y() - kBorderBand && p.y() <= br.y();
    if (left && top)
        return LEFTTOP;
    if (right && bottom)
        return RIGHTBOTTOM;
    if (left && bottom)
        return LEFTBOTTOM;
    if (right && top)
        return RIGHTTOP;
    if (left)
        return LEFT;
    if (right)
        return RIGHT;
    if (top)
        return UP;
    if (bottom)
        return DOWN;
    return NONE;
}

Qt::CursorShape DMainWidget::cursorForRegion(int region)
{
    switch (region) {
    case LEFTTOP:
    case RIGHTBOTTOM: return Qt::SizeFDiagCursor;
    case LEFTBOTTOM:
    case RIGHTTOP: return Qt::SizeBDiagCursor;
    case LEFT:
    case RIGHT: return Qt::SizeHorCursor;
    case UP:
    case DOWN: return Qt::SizeVerCursor;
    default: return Qt::ArrowCursor;
    }
}

QRect DMainWidget::globalRect() const
{
    return QRect(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
}

void DMainWidget::updateResizeRegion(int globalX, int globalY)
{
    if (m_mousePressed)
        return;
    const QRect r = globalRect();
    const Qt::CursorShape shape = cursorForRegion(hitTest(r.topLeft(), r.bottomRight(), QPoint(globalX, globalY)));
    if (cursor().shape() != shape)
        setCursor(shape);
}

void DMainWidget::pickResizeRegion(const QPoint &globalPos)
{
    const QRect r = globalRect();
    m_resizeRegion = hitTest(r.topLeft(), r.bottomRight(), globalPos);
    const Qt::CursorShape shape = cursorForRegion(m_resizeRegion);
    if (cursor().shape() != shape)
        setCursor(shape);
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_titleDrag = false;
    if (event->button() == Qt::LeftButton) {
        m_mousePressed = true;
        const QRect titleRow(ui->frame_4->mapTo(this, QPoint(0, 0)), ui->frame_4->size());
        const bool movable = !isMaximized() && !isFullScreen();
        QWindow *handle = windowHandle();
        if (titleRow.contains(event->pos())) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_titleDrag = true;
            // Where the window system moves windows itself (X11 window
            // managers, Wayland), hand the drag over to it; it keeps the
            // release, so the drag ends here.
            if (movable && handle && handle->startSystemMove()) {
                m_mousePressed = false;
                m_titleDrag = false;
            }
        } else if (m_resizeRegion != NONE && movable && handle && handle->startSystemResize(edgesOf(m_resizeRegion))) {
            m_mousePressed = false;
            m_resizeRegion = NONE;
        }
    } else if (event->button() == Qt::RightButton) {
        // nothing
    } else {
        QWidget::mousePressEvent(event);
    }
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->globalPos();
    if (!m_mousePressed) {
        pickResizeRegion(p);
    } else if (m_titleDrag || isMaximized() || isFullScreen()) {
        if (m_titleDrag && !isMaximized() && !isFullScreen()) {
            move(p - m_dragOffset);
            event->accept();
        }
    } else {
        const QRect current = globalRect();
        const QPoint tl = current.topLeft();
        const QPoint br = current.bottomRight();
        QRect r(tl, br);
        const auto moveLeft = [&] {
            if (br.x() - p.x() > minimumWidth())
                r.setLeft(p.x());
        };
        const auto moveTop = [&] {
            if (br.y() - p.y() > minimumHeight())
                r.setTop(p.y());
        };
        switch (m_resizeRegion) {
        case UP: moveTop(); break;
        case DOWN: r.setHeight(p.y() - tl.y()); break;
        case LEFT: moveLeft(); break;
        case RIGHT: r.setWidth(p.x() - tl.x()); break;
        case LEFTTOP:
            moveLeft();
            moveTop();
            break;
        case LEFTBOTTOM:
            r.setHeight(p.y() - tl.y());
            moveLeft();
            break;
        case RIGHTBOTTOM:
            r.setWidth(p.x() - tl.x());
            r.setHeight(p.y() - tl.y());
            break;
        case RIGHTTOP:
            r.setWidth(p.x() - tl.x());
            moveTop();
            break;
        default: break;
        }
        setGeometry(r);
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mousePressed = false;
    m_titleDrag = false;
    if (m_resizeRegion == NONE)
        return;
    releaseMouse();
    setCursor(Qt::ArrowCursor);
    m_resizeRegion = NONE;
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (ui && watched == ui->frame_Main && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

// ---- Theme and language ------------------------------------------------------------

void DMainWidget::onChangAppTheme(int selThemeIndex)
{
    qDebug().noquote() << "------------------------selThemeIndex:" << selThemeIndex;
    qDebug().noquote() << "---------- Theme ----------BBB111:" << msecsText();
    applyTheme(selThemeIndex);
    qDebug().noquote() << "---------- Theme ----------BBB222:" << msecsText();
    m_homePage->updateTheme();
    qDebug().noquote() << "---------- Theme ----------BBB333:" << msecsText();
    m_macroPage->updateTheme();
    qDebug().noquote() << "---------- Theme ----------BBB444:" << msecsText();
    m_devicePage->updateTheme();
    qDebug().noquote() << "---------- Theme ----------BBB555:" << msecsText();
    qDebug() << "";
}

void DMainWidget::applyTheme(int themeIndex)
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColors colors = data->getThemeColors();
    {
        QSettings defaults(QString::fromLatin1(kDefaultIni), QSettings::IniFormat);
        defaults.setIniCodec("UTF-8");
        data->setUseFontStatus(defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    }

    QFont titleFont = data->getFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);
    ui->label_AppName->setStyleSheet(QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(colors.TextCheckedColor));

    ui->frame_ChangPage->setStyleSheet(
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

    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(themeName(themeIndex)));

    if (data->getBgImageIsUsing()) {
        const QString dir = DDataManager::getAppDirPath();
        const QString title = dir + QStringLiteral("/images/bgImageTitle_%1.png").arg(themeName(themeIndex));
        const QString main = dir + QStringLiteral("/images/bgImageMain_%1.png").arg(themeName(themeIndex));
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{border-image:url(%1);}").arg(title));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{border-image:url(%1);}").arg(main));
    } else {
        ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
                           "x2:0.446909, y2:0, stop:0 rgba(%1, 255), stop:1 rgba(%2, 255));}")
                .arg(colors.MainWidgetTitleColorStart, colors.MainWidgetTitleColorStop));
        ui->frame_Bg->setStyleSheet(
            QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background-color: rgb(%2);}")
                .arg(colors.MainWidgetBorderColor, colors.MainWidgetBgColor));
        ui->frame_Main->setStyleSheet(
            QStringLiteral("QFrame#frame_Main{\tbackground-color:rgb(%1); }").arg(colors.MainWidgetBgColor));
    }
}

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_companyName);
    ui->label_AppName->setText(m_companyName);
    m_minAction->setText(tr("Minimize(&N)"));
    m_maxAction->setText(tr("Maximize(&X)"));
    m_restoreAction->setText(tr("Revert(&R)"));
    m_quitAction->setText(tr("Quit(&Q)"));
    m_devicePage->updataAllUI();
    m_macroPage->updataAllUI();
    m_homePage->updataAllUI();
}

// ---- LCD screen window ---------------------------------------------------------------

void DMainWidget::onOpenLedScreen()
{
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
    for (const BootloaderId &id : kBootloaders) {
        if (path.contains(QLatin1String(id.vid), Qt::CaseInsensitive)
            && path.contains(QLatin1String(id.pid), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void DMainWidget::onDeviceInterfaceArrived(QString path)
{
    qDebug().noquote() << "-------------------------- ******** Path:" << path;
    if (matchSupportedDevice(path, DDataManager::getInstance()->getSupportHidList()) >= 0) {
        // Give the device a moment to settle before it is scanned.
        QTimer::singleShot(300, this, [this, path] { emit sigHidDeviceConnectChanging_Into(path); });
    }
    if (isBootloaderPath(path)) {
        m_bootloaderRetry = 0;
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
    if (m_scanScheduler)
        m_scanScheduler->requestScan(MainHidInterFace::ScanArrival);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_scanScheduler)
        m_scanScheduler->requestScan(MainHidInterFace::ScanRemoval);
}

void DMainWidget::onGetHidListSuccessful()
{
    const QList<hidStructInfo> list = m_scanner->getHidStructInfoList();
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
    if (DDataManager::getInstance()->getVersionChanged())
        QTimer::singleShot(2000, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
}

void DMainWidget::on24GDongleIsInvalid(QString strCurrentHidPath, QString strHidName)
{
    m_scanner->updateInvalid24G_Hid(strCurrentHidPath, strHidName);
    if (strHidName == QLatin1String("Dongle") && m_lcdScreen)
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
// The bootloader transfer and the version check come with the firmware
// upgrade; these slots are where the main window hands over to it.

void DMainWidget::onUpdateFirmwareWindowOpen()
{
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (m_overlay)
        m_overlay->hide();
    m_updateFirmwareDia = nullptr;
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    Q_UNUSED(strHidPath)
    Q_UNUSED(strSN)
    Q_UNUSED(strHidName)
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qDebug() << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
}
