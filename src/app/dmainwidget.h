#pragma once

#include "xmlrecords.h"

#include "firmwarecheck.h"
#include "windowframe.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <memory>

class AppServices;
class AppTray;
class CbNotice;
class DDevicePage;
class DHomePage;
class DLcdScreenAbout;
class DLinkagePage;
class DMacroPage;
class DSettingsDia;
class DUpdateFirmwareDia;
class MainHidInterFace;
class QButtonGroup;
class QMenu;
class QPropertyAnimation;
class QSessionManager;
class QTimer;

namespace Ui {
class DMainWidget;
}

// The program's main window: a frameless window with its own title bar
// (WindowFrame), the navigation over the page stack (Home, Device, Macro and
// a hidden Linkage page), the tray (AppTray), and the device list that the
// scanner keeps up to date on hot-plug. The application object builds it
// once on the program's services (AppServices) and never destroys it.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    // Navigation ids of the four pages.
    enum PageId { PageHome = 10, PageDevice = 11, PageMacro = 12, PageLinkage = 13 };

    // A window on the program's services, which outlive it.
    explicit DMainWidget(AppServices &services, QWidget *parent = nullptr);
    // A window with services of its own, for harnesses that need a window
    // alone; they go with the window.
    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // Sets the resize cursor for the window border under the pointer
    // (global coordinates) without storing the region; does nothing while a
    // mouse button is held. The application calls it for every mouse move.
    void updateResizeRegion(int globalX, int globalY);
    // The same test; also stores the region.
    void pickResizeRegion(const QPoint &globalPos);
    // A WindowFrame::Region.
    int resizeRegion() const { return m_frame.region(); }

    // "Black", "Light", "Blue", "Pink", "Other" for 0..4; empty otherwise.
    static QString themeName(int themeIndex);
    // Index of the first supported entry whose Vid and Pid texts both occur
    // in the interface path (case-insensitive), or -1.
    static int matchSupportedDevice(const QString &path, const QList<SupportedHidInfo> &supported);
    // Whether the path is a bootloader interface.
    static bool isBootloaderPath(const QString &path);

    // Restyles the main window's own widgets for a theme.
    void applyTheme(int themeIndex);
    // Shows the window again at the smallest size; not used by the program.
    void restoreShow();
    // Stops a running macro recording.
    void stopMacroRecord();

    int currentNavigationId() const { return m_currentNavId; }
    QString companyName() const { return m_companyName; }
    QSystemTrayIcon *trayIcon() const;
    QMenu *trayMenu() const;
    // Whether the window, once hidden, can come back from a shown tray icon.
    bool canHideToTray() const;
    DDevicePage *devicePage() const { return m_devicePage; }
    DHomePage *homePage() const { return m_homePage; }
    DMacroPage *macroPage() const { return m_macroPage; }
    DLinkagePage *linkagePage() const { return m_linkagePage; }
    MainHidInterFace *scanner() const;
    AppServices &services() const { return m_services; }
    QWidget *overlay() const { return m_overlay; }
    // How the settings dialog switches the language: the application
    // object's translator unless replaced (a test's own files).
    void setLanguageSwitch(std::function<bool(int language)> languageSwitch);
    // The toast that tells, at the window's first showing, what went wrong
    // at start (a damaged macro library set aside, a data folder that
    // cannot be written); null when nothing did.
    CbNotice *startupNotice() const { return m_startupNotice; }
    QString startupNoticeText() const { return m_startupNoticeText; }

    // Whether the close and minimise buttons may hide the window into the
    // tray: the user's setting, and only while there is a tray to come back
    // from.
    bool closeHidesToTray() const;
    bool minimizeHidesToTray() const;

    // The firmware check: collects the connected devices whose built-in
    // image is newer (in the scanner's order) and opens the upgrade window,
    // at once when fromCheck is 1 (the settings dialog asked), 1300 ms later
    // when 0 (the delayed check). False when none was found.
    bool collectUpgradeableDevices(int fromCheck);
    // Whether the device's built-in image matches it and is newer; records
    // the image size and, for the raw-image model, the connection mode of
    // the device; the new version holds the image's version when true.
    bool checkDeviceFirmware(HidDeviceInfo info);
    const firmware::UpgradeState &upgradeState() const { return m_upgrade; }
    // How many times the upgrade window was asked to open.
    int upgradeWindowOpenCount() const { return m_testNum; }
    // The open upgrade window; null when none.
    DUpdateFirmwareDia *upgradeWindow() const;
    // What asks the program to end. Each takes the one quit
    // (quitApplication), which never cuts a write into a device's memory:
    // - User: the tray's Quit, the close button without a tray to hide into,
    //   the window manager's close taking the close button's way. Refused
    //   while a device's memory is written; an unsaved light edit is asked
    //   about (an open save-light question is waited for).
    // - SessionEnd: the session manager ends the session (QEvent::Quit), or
    //   is lost (SessionConnection::lost: its connection broke, or it
    //   reported an error fatal to it). It cannot be refused (the session's
    //   save was the time to cancel a logout): it takes the signal's way.
    // - Signal: SIGTERM, SIGHUP or SIGINT. Not refused, the sender asked for
    //   the end: a write into a device's memory is waited for (the window
    //   on top says so), then the program ends; nothing is asked.
    enum class QuitCause { User, SessionEnd, Signal };
    void requestQuit(QuitCause cause);
    // The session's save (commitDataRequest): no window is hidden or
    // closed. The session manager is asked to cancel a logout while a
    // device's memory is written (the window on top says why). An unsaved
    // light edit is asked about when the session manager lets the program
    // interact, and the logout cancelled when the user keeps it (or the
    // question is open already); without leave to ask, the save is done
    // and the edit goes with the session's end.
    void saveSession(QSessionManager &manager);
    // Whether a quit path has run: the program is ending (also when the
    // tray's Quit came while the window was being built).
    bool isQuitting() const { return m_quitting; }
    // Whether a signal's or the session's quit waits for a write into a
    // device's memory.
    bool isQuitWaitingForWrite() const { return m_quitWhenWritten; }
    // Whether a device's memory is being written: a firmware upgrade's
    // transfer, an upgraded device listed again and being given its serial
    // number (DDevicePage::isGivingUpgradedDeviceItsNumber, and from the
    // scan that lists it, before the page has the list), a picture or
    // firmware going to an LCD screen, the on-board download, a mouse
    // button's data or new sleep times. The user's quit (and the session's
    // save, which cancels a logout) is refused meanwhile, with a message
    // that says why.
    bool isWritingDeviceMemory() const;
    // What a signal's or the session's quit waits for before it ends the
    // program: a write (isWritingDeviceMemory), and the whole hand-over of
    // an upgrade (DDevicePage::isAwaitingUpgradedDevice: also while the
    // upgraded device is still away, within the time it has to come back),
    // so that the program ends with the device's number given back.
    bool isEndWaitingForDevices() const;
    // Until the window is built it does not show: a request to show it
    // meanwhile (the tray's entries are served while its first scan waits)
    // is carried out once it is.
    void setVisible(bool visible) override;

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public slots:
    void onCurIndexChanged(int selIndex);
    void onCloseMenuWidow();
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onLcdScreenWindowClose();
    void onChangAppTheme(int selThemeIndex);
    void onHomePageDeviceItemClick(QString hidPath);
    void onMinApp();
    void onQuitApp();
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void ontheHidIntoFirmwareUpgrade();
    void ontheHidIntoFirmwareUpgradeWait();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName);
    void onCloseWindowForThis_Main();
    void on24GDongleIsInvalid(QString strCurrentHidPath, QString strHidName);
    void onQN9080Recv0x0bCmd_MainPage(int recvNum);
    void onOpenLedScreen();
    void onInitUiIsOver_LCD();
    void onRecvedLcdScreenBack_Response02(int cmd, int backStatus);
    void onCurrentFileDownloadStatus_LCD(int downloadStatus);
    void onUsbHidConnectIsInvalid();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onGetHidListSuccessful();
    void onFirmwareUpgradeCheck();

    // The device monitor's notifications: a device interface (its system
    // path) arrived or went away.
    void onDeviceInterfaceArrived(QString path);
    void onDeviceInterfaceRemoved(QString path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class TestMainWindow;

    DMainWidget(std::unique_ptr<AppServices> owned, QWidget *parent);

    void initTrayIcon();
    // The signals and the session's save that ask for the end.
    void initQuitCauses();
    void registerDeviceNotify();
    void initPages();
    void showOverlay();
    // A new dimming overlay over the whole window, shown.
    QWidget *makeOverlay();
    void prepareStartupNotice();
    void centreOver(QWidget *dialog) const;
    // The connection mode a device reported last through its own link (0
    // wired, else through its receiver); a device that has reported none
    // yet counts as wired unless it is a receiver.
    int connectionModeOf(const QString &hidPath) const;
    // The end itself, once nothing refuses it: writes the stop line to the
    // daily log, closes the windows open over the main window (each tells
    // its owner as when closed by hand), stops what runs and ends the event
    // loop with status 0.
    void quitApplication();
    // While a device's memory is being written: brings the window up, says
    // in the window on top why it stays, and returns true.
    bool refuseQuitWhileWriting();
    // Brings the window up with the windows open over it, in their order
    // (never the main window over one of them); the window on top says
    // that the device is being written.
    void sayDeviceBeingWritten();
    // A write into a device's memory ended: a signal's or the session's
    // quit that waited for it goes on.
    void onDeviceWriteEnded();
    // The windows open over this one (and over those), in the order they
    // stack: the settings dialog, the LCD window, the upgrade window, then
    // the others (the save-light question, the dialogs of the pages) by
    // how deep they are opened.
    QList<QWidget *> windowsOverThis() const;
    void stopRunningWork();
    // The first full scan, over before it returns.
    void runFirstScan();
    // The upgrade window's transfer ended well: the upgraded device has the
    // bootloader's arrival limit to come back and tell its serial number.
    void onUpgradeTransferSucceeded(DUpdateFirmwareDia *dialog);

    // Set only when the window made its own services; declared first so
    // that they go after every other member. The pages keep the store's
    // address but do not use it when they go.
    std::unique_ptr<AppServices> m_ownedServices;
    AppServices &m_services;
    Ui::DMainWidget *ui;

    // Hot-plug: a scan is asked for, and its mode.
    bool m_refreshPending = false;
    int m_scanMode = 10;

    // Navigation and pages.
    int m_currentNavId = PageHome;
    QButtonGroup *m_navGroup = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DHomePage *m_homePage = nullptr;
    DMacroPage *m_macroPage = nullptr;
    DLinkagePage *m_linkagePage = nullptr;
    QPropertyAnimation *m_pageAnimation = nullptr;

    AppTray *m_tray = nullptr;
    QString m_companyName;

    // Frame and the modal windows over it.
    WindowFrame m_frame;
    QPointer<QWidget> m_overlay;
    QPointer<DLcdScreenAbout> m_lcdScreen;
    QPointer<DUpdateFirmwareDia> m_updateFirmwareDia;
    // The settings dialog while it exists.
    QPointer<DSettingsDia> m_settingsDia;
    // The overlay the delayed check's upgrade window dims the window with.
    QPointer<QWidget> m_upgradeMask;
    firmware::UpgradeState m_upgrade;
    int m_testNum = 0;
    // The delayed check found the device page holding a question, a dialog
    // or an operation: it runs again when the page holds none.
    bool m_firmwareCheckHeld = false;
    // Runs only while a keyboard upgraded through its receiver is awaited
    // back: the receiver, back first answering as "Dongle" (which a scan
    // drops), is scanned again until its keyboard answers.
    QTimer *m_receiverRescanTimer = nullptr;
    bool m_quitting = false;
    // A signal's or the session's quit waits for the write into a
    // device's memory to end.
    bool m_quitWhenWritten = false;
    // The user's quit came while the save-light question was open: it goes
    // on after a Save or Discard.
    bool m_quitAfterLightQuestion = false;
    // Set until the constructor is done; whether the window was asked to
    // show meanwhile.
    bool m_building = true;
    bool m_showWhenBuilt = false;

    // Shown once, when the window first shows.
    CbNotice *m_startupNotice = nullptr;
    QString m_startupNoticeText;
    bool m_startupNoticeShown = false;
    std::function<bool(int language)> m_languageSwitch;
};
