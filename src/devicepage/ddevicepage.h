#pragma once

#include "hidstructinfo.h"
#include "owedserials.h"
#include "xmlrecords.h"

#include <QElapsedTimer>
#include <QHash>
#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class ArrowWidget;
class CbNotice;
class ColorWheelTool;
class DChangProfilePage;
class DChangeKeyPage;
class DCustomEventListPage;
class DCustomLightListItem;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DHotKeyPage;
class DKeyCombinationPage;
class DKeyConfigFunctionPage;
class DKeyDisablePage;
class DKeyPage;
class DKeyWithAppPage;
class DKeyWithTextPage;
class DKeyboardLightCustomEventPage;
class DMacroCmdPage;
class DMouseKeyPage;
class DMouseLightPage;
class DMousePage;
class DMousePerformanceView;
class DMultimediaPage;
class DOnboardPage;
class DPerformancePage;
class DResetDefaultPage;
class DRotateModeSelPage;
class DSideLightCustomEventPage;
class DSoftKeyboardPage;
class DTipInfoDia;
class DmouseConfigView;
class MainHidInterFace;
class QAction;
class QBoxLayout;
class QMenu;
class QMovie;
class QTimer;
class keyboardButCustom;
class keyboardImagePage;
class keyboardPage;
class lightDealMain;
class mouseLightDealMain;
class profileListItem;
class xmlInterface;
class onboardProfileMenuToolWidget;
class QPushButton;

namespace Ui {
class DDevicePage;
}
namespace DevicePageTables {
struct PanelButton;
}

// The central page of the device area: the connected keyboards and mice as
// a row of entries, the current device's view in the middle, the key, light
// and profile panels on the left and the tool pages under the view. The
// main window builds one for the life of the program, hands it every device
// list of the scanner and asks it about unsaved light settings before
// leaving it.
//
// Construction, services and theme live in ddevicepage.cpp,
// ddevicepage_services.cpp and ddevicepage_theme.cpp; the slots of each
// topic in a file of their own: ddevicepage_device.cpp (device list, links,
// switching devices), ddevicepage_init.cpp (loading the current device),
// ddevicepage_status.cpp, ddevicepage_tabs.cpp, ddevicepage_language.cpp,
// ddevicepage_keys.cpp, ddevicepage_light.cpp (with ddevicepage_customlight.cpp
// and ddevicepage_mouselight.cpp), ddevicepage_profiles.cpp and
// ddevicepage_mouse.cpp.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // ---- Wiring by the main window --------------------------------------
    void setMacroStore(const char *macroXmlPath, xmlInterface *xml);
    void setMainWidget(QWidget *mainWidget);

    // Captions, icons and tool tips of the panel buttons; run again on a
    // language change.
    void initFunctionButtons();

    // ---- Device list and hot-plug ---------------------------------------
    // updateHidDeviceList returns true when it built the page's rows from
    // this list, false when the rows were already built and only the records
    // were refreshed (the main window then calls hidDeviceConnectChanged,
    // whose path argument is not read).
    QList<hidStructInfo> getHidStructInfoList() const;
    bool updateHidDeviceList(QList<hidStructInfo> list);
    void hidDeviceConnectChanged(bool isInsert, QString hidPath);
    void loadCurrentDevice();
    void clearDeviceList();
    // Switches software light off on both engines.
    void stopLightSync();
    // Creates (or reuses), wires and opens the link of a device, waits for
    // its opening answers and hands it the device's profile file.
    void createDeviceLink(hidStructInfo info);
    // Makes a linked device current: rebuilds the views of its kind and
    // points the page at its link and transport.
    void loadDevice(hidStructInfo info);
    QString currentHidPath() const;
    // Stops everything the page runs for its devices (links and their
    // transport threads, macro players, light engines) before the program
    // ends; the commands queued for each device are written first (waited
    // for up to half a second each).
    void stopAllDevices();
    // Whether a question, a file dialog or a wait of the page is open, or a
    // transfer to the current device runs (the on-board download, a mouse
    // button's data): no other window may then open over the page.
    // sigHeldOperationsEnded tells when none is left.
    bool hasHeldOperation() const;
    // Whether the page writes into a device's memory now: the on-board
    // download, a mouse button's data, new sleep times waiting for the
    // keyboard's confirmation, or an upgraded device listed again and being
    // given its serial number (isGivingUpgradedDeviceItsNumber). The user's
    // quit is refused meanwhile.
    bool isWritingDeviceMemory() const
    {
        return m_isOnboardDownloading || m_isMouse0x47Sending || m_isSleepTimeWaiting
               || isGivingUpgradedDeviceItsNumber();
    }
    // Within the upgrade's hand-over (isAwaitingUpgradedDevice): the
    // upgraded device is listed again and its serial number is not yet in
    // place: its own link, or a device of its model and new firmware
    // version listed since the upgrade began whose number is not yet known
    // (with no link yet, in a list the page holds back, or just opened and
    // asked). Not while it is away: its number waits on disk for it
    // (OwedSerials), whenever it comes; nor for a device of its model that
    // was listed before (a twin only asked for its number).
    bool isGivingUpgradedDeviceItsNumber() const;
    // The same for a device list newer than the page's (the scanner's): one
    // of its records that the page does not hold yet (in its list or in a
    // list it holds back) is the upgraded device, listed again, with no
    // number in place yet. What the page holds, it answers for itself.
    bool isUpgradedDeviceListedIn(const QList<hidStructInfo> &records) const;
    // The hand-over of an upgrade: from its start (setHidUpgradeStatus),
    // through the transfer, until the upgraded device is back with its own
    // serial number in place (answered whole, or written back and answered
    // whole), or found gone again, or not back within the limit given when
    // its transfer ended well, or not taking the number written (the link's
    // own bound); a transfer that failed ends it at once. The number to
    // give back is owed to the device (OwedSerials) from the start and is
    // given back whenever it comes, also after the hand-over and at a later
    // start. sigUpgradedDeviceSettled tells the end.
    bool isAwaitingUpgradedDevice() const { return m_isAwaitingUpgradedDevice; }
    // Whether the hand-over awaits a keyboard upgraded through its 2.4 GHz
    // receiver that is not back yet: the receiver may be back without it,
    // answering as "Dongle", and is to be asked again.
    bool isAwaitingKeyboardBehindReceiver() const
    {
        return m_isAwaitingUpgradedDevice && m_upgradeAwaited.viaReceiver && m_upgradedLink.isNull();
    }
    // The bootloader transfer of the upgrade ended; after a success the
    // device has returnLimitMs to come back and tell its serial number.
    void upgradeTransferEnded(bool succeeded, int returnLimitMs);
    // What is left of the time the upgraded device has to come back; -1
    // while it is not timed.
    int upgradeReturnRemainingMs() const;
    // How the hand-over ended: the number in place on the device (answered
    // whole, or written back and answered whole), the device gone again
    // before, the transfer failed, or the device not back in time, or not
    // taking the number written.
    enum UpgradeHandOverEnd { SerialInPlace, UpgradedDeviceGone, UpgradeTransferFailed, UpgradeOutOfTime };

    // ---- Services -------------------------------------------------------
    // The save-light question's Save: the panel's OK for the zone edited.
    // Not when the edit was dropped meanwhile, and not when the device went
    // while the question was open: then the toast says it is not connected.
    void saveLightEffect();
    // The answers to the save-light question (the dialog's results), and
    // LightEditNotAsked when there was nothing to ask about.
    enum LightEditAnswer { LightEditKept = 0, LightEditSaved = 1, LightEditDiscarded = 2, LightEditNotAsked = 3 };
    // Asks whether to save the pending light mode, window-modal over the
    // main window: 0 closed without a choice, 1 save, 2 discard. The mask
    // shows only while the question runs: asked again while it runs (shown,
    // or hidden with its answer but not yet returned), it shows nothing and
    // gives that showing's answer so far (0 until one is given).
    int askSaveLightEffect();
    // Before something replaces an unsaved light edit (another zone, device
    // or page, the program ending): asks the save-light question and acts
    // on the answer, which it returns. Save stores and sends the zone
    // edited, Discard shows its stored effect again (the panel and the light
    // engine); a closed question (or one asked again while it runs) keeps
    // the edit: the caller stays where it is. Nothing unsaved, or the device
    // gone (nothing to save to, also when it went while the question was
    // open: the edit is dropped): LightEditNotAsked.
    int resolveLightEdit();
    // resolveLightEdit, true unless the edit was kept.
    bool settleLightEdit();
    // Whether the save-light question is open (its exec() not yet
    // returned).
    bool isAskingSaveLight() const { return m_isAskingSaveLight; }
    // An upgrade to firmware newVersion starts for the listed device at
    // hidPath whose serial number is strSN: the number is owed to it
    // (OwedSerials, on disk) and the hand-over begins; false ends a
    // hand-over not yet begun. Returns false, and begins nothing, when the
    // number could not be stored: the upgrade must not start.
    bool setHidUpgradeStatus(bool upgrading, QString hidPath, QString strSN, QString newVersion = QString());
    void restoreMainPageButtons();
    void inquireLcdConfig();
    void setLcdDownloadStatus(int downloadStatus);
    // Where the page's toasts are centred, in page coordinates.
    QPoint noticePosition() const;
    void updateContentMargins();
    void raiseKeyboardLayer(int ledType);
    void setKeyButtonsAssigned(bool on);
    void clearLightConfigChanged();
    bool getLightConfigChanged() const;
    MainHidInterFace *getCurrentHidInterface() const;
    QMap<QString, DDeviceKeyboardLink *> getDeviceLinkMap() const;
    int getKeyboardMode() const;

    // ---- On-board keys and code conversions (ddevicepage_keys.cpp) -------
    // Empties every caption of the on-board picture, then captions each key
    // of the current layer file under the current on-board configuration.
    void refreshOnboardKeyCaptions();
    // A combination's first modifier usage, second modifier usage (0: none)
    // and key code; the device codes of a multimedia and a mouse function.
    QVector<int> combinationToOnboardKeys(const CustomKeyInfo &info) const;
    int multimediaToOnboardCode(const CustomKeyInfo &info) const;
    int mouseToOnboardCode(const CustomKeyInfo &info) const;

    // ---- Theme and language ---------------------------------------------
    // Restyles the page, its rows and sub-pages from the current theme; a
    // hidden page restyles itself when it is next shown (restyling every
    // widget of the page is the costliest part of building the window).
    void updateTheme();
    void updataAllUI();

    // ---- Operations of the key, light, profile and mouse topics ----------
    void resetKeyFunctionButtons();
    void resetLedButtons();
    void resetSideLedButtons();
    void resetScrollAndLogoLedButtons();
    void updateSupportedLightEffects();
    // The effect buttons and maxima of the device's reported effect lists.
    void updateKeyboardLightEffects();
    void updateSideLightEffects();
    // A mouse's: its load also unmarks the Scroll and Logo buttons
    // (offerMouseLightEffects leaves the marks as they are).
    void updateMouseLightEffects();
    void offerMouseLightEffects();
    // A keyboard with the status frame (hidDeviceType 3) has the light it
    // reports stored into its profile once per link: the backlight at its
    // load, the side light once its side-light list is known too. True
    // when the side light was stored now.
    bool storeReportedLightConfig();
    // The on-board side-light functions are offered: a keyboard with the
    // status frame that reported side-light effects.
    bool offersOnboardSideLightFunctions() const;
    // The effect lists of the device shown came after its load: the page
    // takes them as its load would have (effect buttons, the side-light
    // tabs, the panel's and the engines' ranges, the type-3 side light
    // stored, the on-board side-light functions); the area, tab and zone
    // shown stay, and so do the values edited, brought into the new ranges.
    void takeLateEffectLists();
    void sendDpiColorsToMouseLight();
    void showLightPage();
    // Rebuilds the software-profile list; flag 0 (the panel opens, a theme
    // change) also marks the assigned keys again, 1 after an import, 2
    // after an add, 3 after a rename.
    void loadProfileList(int flag);
    void clearProfileList();
    // Enter in the profile name box confirms it (the event filter's part).
    bool profileNameKeyFilter(QEvent *event);
    void loadKeyboardProfile(int profileIndex);
    void loadMouseProfile(int profileIndex);
    // The default records of a new or reset profile (ddevicepage_profiles.cpp).
    void createDefaultLightItems(int profileIndex, int sideEffect = 2);
    void createDefaultCustomLightSets(int profileIndex);
    void createDefaultMouseConfig(int profileIndex);

    // ---- Choosers and questions of the profile panel ---------------------
    // Tests and other front ends put their own in; null: the toolkit's
    // modal dialogs. A chooser returns an empty text when cancelled.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
    using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start,
                                              const QString &filter)>;
    using QuestionAsker = std::function<bool(QWidget *parent, const QString &title, const QString &text)>;
    void setFolderChooser(FolderChooser chooser) { m_folderChooser = std::move(chooser); }
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    // The program bound to a profile, chosen as on the launch page.
    void setProgramChooser(FileChooser chooser) { m_programChooser = std::move(chooser); }
    void setQuestionAsker(QuestionAsker asker) { m_questionAsker = std::move(asker); }
    // Shows the on-board key menu at the pointer (null: QMenu::popup); the
    // menu deletes itself when it hides.
    using MenuRunner = std::function<void(QMenu *menu, const QPoint &pos)>;
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    // ---- Custom light sets (ddevicepage_customlight.cpp) ----------------
    // Rebuilds the rows of the current profile's sets and shows the set in
    // use on the keyboard picture.
    void loadCustomLightList();
    void clearCustomLightList();
    // Paints a set (or nothing with blankOnly) and sends it to a keyboard
    // slot (2: a set not in use).
    void showCustomLightKeys(QString index, int deviceSlot, bool blankOnly);
    // The picture's 132 key colours to a slot in eight 0x09 reports, then
    // the panel's record as the keyboard's light configuration.
    void sendCustomLight(int deviceSlot);
    void writeCustomLightPacket(int deviceSlot, int packetNumber, const QByteArray &values);
    // Copies the key items of one set of the model's default custom-light
    // file into the set of that index of the profile.
    void addDefaultCustomLights(int profileIndex, int setIndex);
    // The default custom-light file (a name under :/images/configDir/) of a
    // model and its key count.
    static QString customLightDefaultFile(const QString &model, int keyCount);
    void showOnboardExplain();

    // ---- On-board mode, layers and configurations (ddevicepage_onboard.cpp)
    // The configuration's default key items in the three layer files.
    void createOnboardConfigDefaults(int index);
    void removeOnboardConfig(int index);
    // The FN layer file's entry of a configuration, with the Fn item.
    void createFnLayerConfig(int index);
    // A layer file (or its entry of the configuration) lost: made again
    // with the configuration's defaults.
    void createMissingLayerConfig(int layer, int index);
    void resetOnboardKeyView();
    // Fills the current layer of the current configuration with a preset
    // (1 QWERTY, 2 Mac, 3 Dvorak, 100 FN); a missing preset changes nothing
    // and gives false.
    bool applyFastConfig(int layout);
    // The index a new configuration gets: 1, else the first gap, else the
    // highest + 1 (indexes ascending).
    static int nextFreeOnboardIndex(const QList<int> &sortedIndexes);
    static QString onboardPresetResource(const QString &model, int layout);
    // The layout menu's type for a model and device type; height the bubble's.
    static int onboardLayoutMenuType(const QString &model, int hidDeviceType, int *height);
    bool isOnboardInteractive() const { return m_onboardInteractive; }
    int onboardConfigIndex() const { return m_onboardConfigIndex; }
    QString onboardConfigName() const { return m_onboardConfigName; }
    int onboardLayer() const { return m_onboardLayer; }
    int onboardMode() const { return m_onboardMode; }
    QString onboardLayerPath(int layer) const { return layer >= 0 && layer < 3 ? m_onboardXmlPath[layer] : QString(); }
    QString onboardListPath() const { return m_onboardListPath; }
    QMap<int, QString> onboardConfigs() const { return m_onboardListMap; }
    DOnboardPage *onboardPage() const { return m_onboardPage; }
    ArrowWidget *popupBubble() const { return m_arrowWidget; }
    void initDpiValueMap();

    // ---- Caption texts of on-board keys (ddevicepage_captions.cpp) ----
    // The caption of an on-board key, one operation per key function
    // (operateType 1 to 4, 19 to 26 and 30 to 34), built from the record the
    // caller stores in m_onboardKeyInfo just before the call and from
    // m_keyNameMap. A mode or Value without a text gives "Unknow"; a
    // combination without any name gives an empty text.
    QString describeMacro() const;
    QString describeCombination() const;
    QString describeMultimedia() const;
    QString describeMouse() const;
    QString describeSpecialFunction() const;
    QString describeLightEffect() const;
    QString describeLightBrightness() const;
    QString describeLightSpeed() const;
    QString describeLightDirection() const;
    QString describeLightColor() const;
    QString describeCustomLight() const;
    QString describeLightClose() const;
    QString describeSideLightEffect() const;
    QString describeSideLightBrightness() const;
    QString describeSideLightSpeed() const;
    QString describeSideLightColor() const;
    QString describeSideLightClose() const;

signals:
    void sigHidDeviceConnectChangingSend();
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigCloseWindowForThis_DevicePage();
    void sig24GDongleIsInvalid(QString strCurrentHidPath, QString strCurrentHidName);
    void sigUsbHidConnectIsInvalid();
    void sigQN9080Recv0x0bCmd_MainPage(int recvNum);
    void sigOpenLedScreen();
    void sigRecvedLcdScreenBack_Response02(int cmd, int backStatus);
    // The last question, file dialog, wait or transfer of the page ended
    // (hasHeldOperation() is false now).
    void sigHeldOperationsEnded();
    // The upgrade's hand-over of the serial number ended, how (an
    // UpgradeHandOverEnd); isAwaitingUpgradedDevice() is false now.
    void sigUpgradedDeviceSettled(int how);
    // The save-light question was answered and its answer acted on (a
    // LightEditAnswer: kept, saved or discarded).
    void sigLightEditResolved(int answer);

public slots:
    // ---- Device, link, status and tabs (ddevicepage_device.cpp, _init,
    // _status, _tabs) ----------------------------------------------------
    void onInitLoadHid(QString strHidName, int connectFrom);
    void onDeviceItemPressed();
    void onHomePageDeviceItemClicked(QString hidPath);
    void onKeyboardAlreadyLoad_Over();
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    // Macros added, removed or renamed on the macro page: the macro key
    // page's list follows.
    void onMacroLibraryChanged();
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onIntoOnboardDelay500MS();
    void onUpdateCustomLight();
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid,
                                            QString strCurrentSN);
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onSleepTimeSetSuccessful();
    void onTimerChangingBatteryNum();
    void onCurIndexChangedMainPage(int selIndex);
    // A main tab chosen by the user: an unsaved light edit is settled first.
    void onMainTabClicked(int selIndex);
    void on_pushButton_CloseKeyCustom_clicked();
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void on_pushButton_MoreOperate_clicked();

    // ---- Key assignment (ddevicepage_keys.cpp) --------------------------
    void onKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardClicked_Special(int keyDec, QString keyCharacter);
    void onModeSelection_SpecialKey(int selModeIndex);
    void onSoftKeyboardAlreadyLoad();
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void onMouseInfoAlreadyLoad();
    void onMouseButtonClicked(int selIndex);
    void onCustomKeyInfoSaveSuccessful();
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void onClickedCancel();
    void onCurIndexChangedOperate(int selIndex);
    void onCurIndexChanged_Key(int selIndex);

    // ---- Lighting (ddevicepage_light.cpp) -------------------------------
    void onSendSetKeyboardColorData();
    void onSendSetSideColorData();
    void onSetLightEffectSuccessful();
    void onLightCancelSettings(int ledSelMode);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void send0x07Cmd(colorInfoData colorData);
    // The shown keyboard changed its light (0x07, 0x08) or its custom-light
    // slot (0x09) itself; the links' connections pass on only the reports
    // of the device shown.
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onSendSetMouse_AroundColorData();
    void onSendSetMouse_ScrollColorData();
    void onSendSetMouse_LogoColorData();
    void setMouseLightConfig(int ligetType);
    void setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData);
    void onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void onInitColorOver();
    void onSelectKeyboardLightType(int selLedType);
    void onSelectSideLightType(int selLedType);
    void onLightOpenOrCloseType(int ledOpenOrClose);
    void onSelectMouseAroundLightType(int selLedType);
    void onSelectMouseScrollLightType(int selLedType);
    void onSelectMouseLogoLightType(int selLedType);
    void onSendSetMouseColorData(int ligetType);
    void onMouseTriggeredDPIkey();
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);
    void mouseScrollOrLogoLedType(int ledType);
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onCustomLightUsingStatus(bool isUsing);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void funCustomLightItemChanged(int usingCustomIndex);
    void onSendLight0x17Cmd();
    void onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                      int sideSpeedMax, int sideBrightnessMax);
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int selLightType);
    void onTipInfoDiaClose();
    void onCloseMenuWidow();
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onCurIndexChanged_LedSelect(int selIndex);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);
    void on_pushButton_LightOnOff_clicked();
    void on_checkBox_LightSynchronize_clicked();

    // ---- Mouse (ddevicepage_mouse.cpp) ----------------------------------
    void onMouseActivatesSniperKey(bool set);
    void onMouseDpiInfoSet();
    void onResetoreMouseCurrentProfile();
    void onCurIndexChanged_MouseRateNumIndex(int selIndex);

    // ---- Profiles and on-board memory (ddevicepage_profiles.cpp) --------
    void onExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void onDeleteProfile(QString strProfileIndex, QString strProfileName);
    void onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void onResetoreCurrentProfile();
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    // The shown device's profile-switch key (only its link's key is passed
    // on).
    void onCustomEventChangProfile(int changeProfileIndex);
    void onProfileCreateNew();
    void onProfileExport();
    void onProfileImport();
    void onProfileDelete();
    void onProfileRestore();
    void onProfileModifyName();
    void onConfigQWERTY();
    void onConfigMac();
    void onConfigDvorak();
    void onConfigFN();
    void onConfigCleanLayer();
    void onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText);
    void onOnboardKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onEmptyForKey();
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningOnboardDownloadStatus(int statusNun);
    void onRuningMouse0x47Cmd();
    void onQN9080Recv0x0bCmd(int recvNum);
    void onRecvedLcdScreenBack_Response01(int cmd, int backStatus);
    void onRecveSleepTimeAndUpdatePerformancePage();
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void on_pushButton_OnboardSave_clicked();
    void on_pushButton_OnboardCancel_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();
    void on_pushButton_Test_clicked();
    // A key page's OK stored nothing: the toast says why.
    void onKeyPageSaveRefused(QString reason);
    // Music light found no sound output: the toast says so.
    void onMusicCaptureFailed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class TestMainWindow;
    friend class TestDevicePage;
    friend class TestDevicePageStatus;
    friend class TestDevicePageSequence;
    friend class TestDevicePageTabs;
    friend class TestDevicePageLoad;
    friend class TestDevicePageDriver;
    friend class TestDevicePageKeys;
    friend class TestDevicePageFunctions;
    friend class TestAssignmentTexts;
    friend class TestDevicePageLight;
    friend class TestMacroEndToEnd;
    friend class TestDevicePageProfiles;
    friend class TestUserFaults;
    friend class TestMacroRecordX11;
    friend class TestDevicePageOnboard;
    friend class TestDevicePageDownload;
    friend class TestDevicePageMouse;
    friend class MouseSettingsBench;

    void buildButtonGroup(int index);
    // Captions and normal icons of a group of panel buttons, none selected.
    void resetPanelButtons(const QVector<DevicePageTables::PanelButton> &entries);
    void applyTheme();
    // The mouse view's default captions in the current language, then the
    // current profile's assignments over them (ddevicepage_language.cpp).
    void showMouseAssignments();
    // The chosen mouse button's caption on the key pages that show it, in
    // the current language (ddevicepage_keys.cpp).
    void retranslateMouseButtonName();
    void buildSubPages();
    void buildLightPanel();
    // ---- Device list, links and views (ddevicepage_device.cpp) ----------
    class DeviceOperation;
    class DeviceChangesHold;
    class HeldDeviceChanges;
    // Where a question, dialog, wait or transfer ends: tells when the page
    // holds nothing any more.
    void heldOperationEnded();
    // A device list (and the arrivals and removals that follow it) that came
    // while a device was being opened, replayed when the page is done.
    struct PendingListChange
    {
        QList<hidStructInfo> list;
        QList<bool> changes; // isInsert of each hidDeviceConnectChanged
        // The user's device choices made before it came.
        int userChoices = 0;
    };
    bool isListChangeQueued() const;
    // The shown device is gone: no transport, its transport's loop has
    // ended or lost the device, a device list held back (a question was
    // open) lacks it, or it is a receiver whose keyboard went.
    bool isShownDeviceGone() const;
    // Whether the link and transport that a question was asked about are
    // still the page's current ones and their device is still there: the
    // answer's work acts on them only then.
    bool isStillShown(const QPointer<DDeviceKeyboardLink> &link, const QPointer<MainHidInterFace> &hid) const;
    // Whether the replay has anything to do: held list changes, or what a
    // device asked for while the page held its device changes (a profile
    // switch, a receiver's report, the late serial number or effect lists
    // of the device shown).
    bool hasHeldChanges() const;
    // A question, a file dialog or a wait of the page is open, or the held
    // changes are being replayed: what a device tells meanwhile waits for
    // the replay.
    bool holdsDeviceChanges() const;
    // The newest held list (the rows following it when an arrival or
    // removal was told), then the opening of the device shown whose serial
    // number came late, then the effect lists of the device shown that came
    // meanwhile (while it is still shown and loaded on that link), then the
    // held profile switch (only while its device is still listed and shown),
    // then the held receiver reports, each decided from what is true then.
    void replayPendingListChanges();
    // Gives the receivers that reported after the newest held list was
    // handed in the state they reported, in that list's records.
    void keepReceiverReportsSince(QList<hidStructInfo> &list);
    // Writes a receiver's reported state into its record's hidName (its
    // keyboard gone, waiting for its information, or back); while a list is
    // held, the replay of that list keeps it.
    void setReceiverName(hidStructInfo &record, const QString &path, const QByteArray &name);
    // The removals, then the arrivals, between the known paths and the
    // listed ones.
    void followListedPaths();
    // knownPath: the device, else the first path that is new (arrival) or
    // gone (removal) between the scanned and the known paths. A device
    // arriving is shown when nothing is, or when it is of another kind than
    // the device shown and the user chose no device while it was held
    // (m_arrivalsKeepShown).
    void deviceArrived(const QString &knownPath = QString());
    void deviceRemoved(const QString &knownPath = QString());
    // Removes and adds again each listed device whose link's handle is
    // gone: it was pulled out and put back between two scans.
    void reopenLostDevices();
    DDeviceListItem *addDeviceRow(const hidStructInfo &info);
    void removeDeviceRow(const QString &path);
    // UserConfig/<model>/<serial>/qarvixProFile.xml, the texts made
    // path-safe; empty when the model or serial is empty or the path does
    // not fit the link.
    QString profilePathFor(const QString &model, const QString &serial) const;
    // How a wait for a device's first answers ended: the device answered,
    // it was unplugged (its link's handle is gone, or a device list held
    // back by the wait lacks it), or the time ran out.
    enum class LinkWaitEnd { Answered, Unplugged, OutOfTime };
    // Waits up to 1500 ms for the link's first answers; user input is held
    // back, and a link that did not answer is not waited for again within
    // the same device operation (that wait ends at once, out of time). A
    // device already gone is not waited for. A failed read alone does not
    // end it: the device may answer after it.
    LinkWaitEnd waitForLink(DDeviceKeyboardLink *link);
    // The serial number of a link came. When the page loaded that link's
    // device as the device shown but found no serial number (the device
    // answered after the wait), the device is opened now; while a question,
    // a dialog or a wait holds the device changes, after it, in the replay.
    void onLinkSerialNumberArrived(DDeviceKeyboardLink *link);
    // A link told that its effect lists came. Only those of the device
    // shown and loaded on that link count (takeLateEffectLists): at once,
    // or after the page's question, dialog or wait, in the replay. Another
    // device reads its lists when it is loaded.
    void onLinkEffectListsArrived(DDeviceKeyboardLink *link);
    bool isLoadedOnLink(const DDeviceKeyboardLink *link) const;
    // Hands the link the profile file of its device (by model and serial
    // number) for its key functions and its own light reports; none to a
    // receiver without its keyboard or a device without a serial number or
    // model name, which have none.
    void giveLinkItsProfile(DDeviceKeyboardLink *link, const hidStructInfo &info);
    // Opens the device shown whose serial number came late, while it is
    // still the device shown on that link, still without a transport and
    // can be shown.
    void openDeviceWithLateSerial();
    // A link told its serial number, or its device answered the number
    // written whole. The upgraded device's link (made for its path, or
    // holding the number it is owed) ends the hand-over once the number is
    // whole on the device; another device's link does nothing.
    void followUpgradedDevice(DDeviceKeyboardLink *link);
    // Whether a record may be the upgraded device back: its model, and the
    // firmware version it was upgraded to (either unknown aside).
    bool isUpgradedDeviceRecord(const hidStructInfo &info) const;
    // Whether the record, listed during the hand-over, is the upgraded
    // device without its number in place yet (see isGivingUpgradedDeviceItsNumber).
    bool isUpgradedDeviceWithoutNumber(const hidStructInfo &info) const;
    // Whether a record of the page's list, or of a list it holds back,
    // passes the test.
    bool anyHeldRecord(const std::function<bool(const hidStructInfo &)> &test) const;
    // Whether the page holds the record: the same device (path, model and
    // firmware version) in its list or in a list it holds back.
    bool holdsRecord(const hidStructInfo &info) const;
    // Ends the hand-over of the upgraded device's serial number and tells
    // how (sigUpgradedDeviceSettled).
    void endUpgradeHandOver(UpgradeHandOverEnd how);
    // The device shown was loaded without a serial number: the page keeps
    // no file and no transport of another device (nor do its sub-pages),
    // shows nothing to edit, and names the state in the profile-name label.
    void showDeviceNotLoaded();
    // The device shown (the current link) has no serial number: it is asked
    // again for it (askSerialAgain: a few times, spaced, not during a
    // question, a dialog or a wait of the page), then the page says that it
    // does not answer. The asking stops as soon as the device is no longer
    // shown there, is gone or got its number.
    void startAskingSerial();
    // Forgets the device awaiting its number and stops asking.
    void stopAskingSerial();
    void askSerialAgain();
    // While the device shown is not loaded: the toast says why and the
    // caller does nothing (true). Every edit of the page asks this first.
    bool refuseUnloadedDevice();
    // "Loading..." while the device shown is asked for its serial number,
    // then that it does not answer.
    QString unloadedDeviceText() const;
    // A device list held back lacks the device's path: it was unplugged
    // while the page held its lists (plugged in again, it is on a new
    // handle its old link does not have).
    bool isGoneFromHeldList(const QString &path) const;
    // The device's link has a handle whose device went: pulled out (and
    // perhaps put back, which only a new link reaches).
    bool hasGoneHandle(const QString &path) const;
    void detachViewsFromEngines();
    void deleteKeyboardViews();
    void deleteMouseViews();
    void buildKeyboardViews(const hidStructInfo &info);
    void buildMouseViews(const hidStructInfo &info);
    void handProfileToKeyboardView();
    // Who asks for a device switch: the user (a device row, a home-page
    // card), the page itself (a device list, an arrival or a removal), or a
    // device's report in place of the current row (a receiver that lost or
    // regained its keyboard).
    enum class SwitchCause { Row, Card, Page, DeviceReport };
    // The connectFrom that onInitLoadHid is given (and logs): 0 the first
    // list's own load (loadCurrentDevice), 2 a device row, 1 every other
    // switch: a home-page card, and the page's own choices, which take the
    // card's way.
    static int connectFromOf(SwitchCause cause) { return cause == SwitchCause::Row ? 2 : 1; }
    // The user's switches (a row, a card) stop at the current row and may
    // ask the save-light question; one that goes ahead is counted
    // (m_userDeviceChoices). The page's and the devices' switches never
    // ask: they open the device unless it is open as its records say
    // (isOpenAsRecorded), also when it is the current row, which is
    // forgotten only once the switch goes ahead; a device report's switch
    // may also end a running transfer. While the device shown holds an
    // unsaved light edit the user kept, they leave the page with it: the
    // device shown itself is brought back in place (resumeShownDevice).
    // A receiver without its keyboard is never opened.
    void switchToDevice(const QString &hidPath, SwitchCause cause);
    // What the page last opened: the device's path and link, and how many
    // times a receiver had reported its keyboard gone by then. A device is
    // open as its records say while it is the device shown, on that link
    // (the page's link and transport), and its receiver has not lost its
    // keyboard since (which put its link in software mode and stopped its
    // light).
    struct OpenedDevice
    {
        QString path;
        QPointer<DDeviceKeyboardLink> link;
        int keyboardLosses = 0;
    };
    bool isOpenAsRecorded(const QString &path) const;
    // Notes the device just loaded as open (a load that found no serial
    // number opened nothing).
    void noteDeviceOpened();
    // The device shown, a receiver whose keyboard went and came back while
    // the user kept an unsaved light edit on it: what the loss took is put
    // back from its profile (software mode on its link and transport, the
    // light synchronisation and its box), its views, tabs and the edit stay.
    void resumeShownDevice();
    // A receiver's keyboard gone (keyboardBack false) or back with its
    // information (true), as reported; while a question, a dialog or a
    // wait holds the device changes, the report is held with them (the
    // newest of each receiver) and decided after them.
    struct HeldReceiverReport
    {
        QString receiverPath;
        bool keyboardBack = false;
        // The user's device choices made before the report came.
        int userChoices = 0;
    };
    void followReceiverReport(const QString &receiverPath, bool keyboardBack);
    // What the report asks of the page, decided from the records of now:
    // "gone" replaces the receiver only while it is still the device on
    // show (or nothing is) and still without its keyboard, with the first
    // other device that can be shown, else the tip page; "back" opens the
    // receiver afresh (also when it is the current row) while it still has
    // its keyboard, unless the user chose a device after the report.
    void actOnReceiverReport(const HeldReceiverReport &report);
    // A "back" report that opens its receiver when decided now.
    bool isFollowedReturn(const HeldReceiverReport &report) const;
    // One of the receiver reports still held is such a return: what is
    // decided before it gives way to it.
    bool isFollowedReturnHeld() const;
    // The receiver is the device on show, or nothing is: its keyboard's
    // loss or return sets the page's mode, and its loss replaces it.
    bool isReceiverShownOrNothing(const QString &receiverPath) const;
    // The device has a row, a record and its keyboard (not a receiver
    // without it, nor one still waiting for its information), its link's
    // handle has not lost it, and no list held back lacks it.
    bool canShowDevice(const QString &path) const;
    // The device the page opens when it chooses one itself (the first
    // list, the removal of the device shown, the shown receiver's loss):
    // the first listed device of preferredKind (-1: any) that can be shown,
    // else the first that can be shown; empty when none can.
    QString deviceToShow(int preferredKind = -1) const;
    // No device to show: the tip page with "Profile 1", the key tab
    // checked, no transport; an unsaved light edit has no device left.
    void showTipPage();
    // The path of the device on show: the current row (m_oldDeviceItem)
    // while the key area shows a device (page_KeyboardShow rather than the
    // tip page). Empty on the tip page or without a current row.
    QString shownDevicePath() const;
    // ---- Key assignment (ddevicepage_keys.cpp) --------------------------
    // The caption of a key on the layout: double quotes removed, the keys
    // the layout names differently (layout 91) renamed.
    QString keyNameOnLayout(int keyDec, const QString &keyCharacter) const;
    // The key page and the stack page of a key-function button (null for
    // ids without one).
    DKeyPage *keyPageOfFunction(int id) const;
    QWidget *stackPageOfFunction(int id) const;
    // The key-function button that opens a stored function (-1: none).
    static int keyFunctionOfRecord(int operateType);
    // Feeds a key page for the key and target file, in the protocol's order.
    void feedKeyPage(int id, int keyDec, const QString &keyName, const QString &targetPath, int onboardMode);
    // After a mode switch: the default page in front and every key page
    // holding the new mode's file and mode, and no key.
    void showDefaultPageForMode();
    // The key's record in the current software profile; keyCode "-1" when
    // it has none.
    CustomKeyInfo readProfileKeyInfo(int keyDec) const;
    // Shows the key-setting tab, unless it is shown or the device is not
    // open, without changing m_stopPageIndexp.
    void showKeySettingTab();
    // Sends a mouse button's stored function to the mouse (0x47); buttonIndex
    // is the mouse view's 0 to 7.
    void sendMouseKeyData(int buttonIndex);
    // Sends again the buttons of the current mouse profile bound to the
    // macro of that index.
    void resendMouseButtonsBoundTo(const QByteArray &macroIndex);
    // Waits until the mouse answered a 0x47 report or 100 ms passed; false
    // when the device went away meanwhile.
    bool waitForMouse0x47Answer(MainHidInterFace *hid);
    // The caption of the current record (m_onboardKeyInfo) on the on-board
    // picture; afterSave shows a remap to "Win" as "Com" on configuration 2.
    QString onboardCaptionText(bool afterSave) const;
    // Captions the on-board key after a save or reset and drops the
    // "-20" items of the FN1 key from the other layers.
    void refreshOnboardKey(int keyDec);
    // The software profile or the current layer's file, as the target of
    // the key pages.
    QString keyPageTargetPath() const;
    // ---- Lighting (ddevicepage_light.cpp, _customlight, _mouselight) ----
    // The backlight (and side-light) effect the panel holds, shown.
    void previewKeyboardLight(bool apply, bool side);
    // The maxima of a keyboard zone (0 backlight, 1 side) or a mouse zone
    // as the device reported them (0 before the reply).
    int lightSpeedMax(int zone) const;
    int lightBrightnessMax(int zone) const;
    void writeKeyboardLightReport(unsigned char cmd, const colorInfoData &colorData);
    void paintCustomLightKeys(const QList<CustomLightKeyInfo> &items, int alpha);
    void setAllCustomLightKeysOff();
    void handKeyGridToLightEngine();
    void setCustomLightRowUsing(DCustomLightListItem *row, bool on, int slot);
    // ---- Loading the current device (ddevicepage_init.cpp) --------------
    // False when the profile folder or file cannot be made.
    bool prepareProfileFile(const QString &model, int deviceKind);
    void writeDefaultProfile(const QString &model, int deviceKind);
    // ---- Software profiles (ddevicepage_profiles.cpp) -------------------
    // Hands the current profile index to every key, reset and function page
    // (and the performance page, or the mouse's views), in the load order.
    void feedProfileIndex(int profileIndex);
    // The key pages of software profiles in the load order (the reset page
    // tenth); the reset page has no key to read again.
    QList<DKeyPage *> profileKeyPages() const;
    void reloadKeyPages();
    // The current profile's index text, name and list highlight after a
    // switch that did not come from a row.
    void followCurrentProfile(int profileIndex);
    // Appends a new profile with its default records (keyboard: custom sets
    // and light items with sideEffect as the side light; mouse: the mouse
    // defaults) to the profile file in one write: the records are put
    // together in a scratch file first; with replace the profile of that
    // index goes from the file just before. False when nothing was appended.
    bool appendDefaultProfile(int profileIndex, const QByteArray &name, int sideEffect, bool synchronize,
                              bool replace = false);
    void showProfileNotice(const QString &text);
    // The shown device's profile switch (its key), carried out.
    void switchProfileFromDevice(int profileIndex);
    // The profile name in the page's header, on one line whatever it holds,
    // cut at the end where it is too long, whole in its tool tip.
    void showCurrentProfileName(const QString &name);
    bool askQuestion(const QString &text);
    // Asks a Yes/No question about the current profile of the device shown
    // and gives its file, index and transport as they were when asked. True
    // on Yes while that device is still shown and there; when it is not,
    // the toast says so and the answer is false.
    bool askAboutShownProfile(const QString &text, QString *path, int *profileIndex, QPointer<MainHidInterFace> *hid);
    // Sends a sleep-time report and waits up to 1000 ms for the device to
    // take it; true when the current device confirmed it.
    bool sendSleepTimes(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);

    Ui::DDevicePage *ui = nullptr;
    bool m_isLightTabShown = false;
    QString m_desktopPath;
    CbNotice *m_notice = nullptr;
    int m_stopPageIndexp = -1;
    bool m_isLightOpen = false;
    bool m_isLightConfigChanged = false;
    DTipInfoDia *m_tipInfoDia = nullptr;
    QWidget *m_maskWidget = nullptr;
    // The save-light question's exec() runs (its dialog may already be
    // hidden with its answer).
    bool m_isAskingSaveLight = false;
    QWidget *m_mainWidget = nullptr;
    ArrowWidget *m_arrowWidget = nullptr;
    keyboardPage *m_keyboardPage = nullptr;
    keyboardImagePage *m_keyboardImagePage = nullptr;
    QWidget *m_keyboardContainer = nullptr;
    keyboardButCustom *m_selectedKeyButton = nullptr;
    QMap<int, QString> m_keyNameMap;
    QList<QString> m_customKeyCodeList;
    int m_languageNum = 31;
    QElapsedTimer m_elapsedTimer;
    // How long a newly opened device is given to report its effect lists.
    int m_linkWaitMs = 1500;
    bool m_isKeyboardLoadOver = false;
    int m_selectKeyDec = -1;
    QString m_selectKeyChar;
    int m_selectMouseButtonIndex = 0;
    // Paths are kept whole, whatever their length.
    QString m_macroXmlPath;
    QString m_profileXmlPath;
    xmlInterface *m_xml = nullptr;
    QString m_onboardListPath;
    QString m_onboardXmlPath[3];
    QBoxLayout *m_deviceListLayout = nullptr;
    QBoxLayout *m_profileListLayout = nullptr;
    QBoxLayout *m_customLightListLayout = nullptr;
    DCustomLightListItem *m_selectedCustomLight = nullptr;
    QList<DCustomLightListItem *> m_customLightItems;
    // True while the on/off button shows the light on.
    bool m_lightShownOn = true;
    QTimer *m_light0x17Timer = nullptr;
    QString m_currentDeviceSnInfo;
    int m_selectPage = -1;
    int m_selectKeyFunctionIndex = -1;
    int m_selectLedIndex = -1;
    int m_selectSideLedIndex = -1;
    int m_selectScrollAndLogoLedIndex = -1;
    bool m_isChangKeyOrCombinationKeyFocusIn = false;
    int m_currentProfileIndex = 1;
    int m_keyboardLedType = 2;
    int m_sideLedType = 2;
    int m_ledOpenOrClose = 0;
    int m_synchronizeStatus = 0;
    int m_mouseAroundLedType = 2;
    int m_mouseScrollLedType = 2;
    int m_mouseLogoLedType = 2;
    QString m_strCurrentProfileIndex;
    QString m_strCurrentProfileName;
    bool m_isProfileDeleted = false;
    int m_linkCounter = 0;
    bool m_isCurrentDeviceLoaded = false;
    bool m_isCurrentDeviceShown = false;

    // Sub-pages, in creation order.
    DResetDefaultPage *m_resetDefaultPage = nullptr;
    DMacroCmdPage *m_macroCmdPage = nullptr;
    DChangeKeyPage *m_changeKeyPage = nullptr;
    DMouseKeyPage *m_mouseKeyPage = nullptr;
    DKeyWithTextPage *m_keyWithTextPage = nullptr;
    DKeyDisablePage *m_keyDisablePage = nullptr;
    DMultimediaPage *m_multimediaPage = nullptr;
    DKeyCombinationPage *m_keyCombinationPage = nullptr;
    DHotKeyPage *m_hotKeyPage = nullptr;
    DChangProfilePage *m_changProfilePage = nullptr;
    DKeyWithAppPage *m_keyWithAppPage = nullptr;
    DRotateModeSelPage *m_rotateModeSelPage = nullptr;
    DKeyboardLightCustomEventPage *m_keyboardLightCustomEventPage = nullptr;
    DSideLightCustomEventPage *m_sideLightCustomEventPage = nullptr;
    DKeyConfigFunctionPage *m_keyConfigFunctionPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
    DCustomEventListPage *m_customEventListPage = nullptr;
    DSoftKeyboardPage *m_softKeyboardPage = nullptr;
    DmouseConfigView *m_mouseConfigView = nullptr;
    DMousePerformanceView *m_mousePerformanceView = nullptr;

    ColorWheelTool *m_colorWheelTool = nullptr;
    lightDealMain *m_lightDealMain = nullptr;
    QList<DDeviceListItem *> m_deviceItemList;
    DDeviceListItem *m_oldDeviceItem = nullptr;
    QList<hidStructInfo> m_hidDeviceList;
    QMap<QString, DDeviceListItem *> m_deviceItemMap;
    QMap<QString, hidStructInfo> m_hidInfoMap;
    bool m_isDeviceListBuilt = false;
    QList<QString> m_knownHidPaths;
    QList<QString> m_hidPathList;
    profileListItem *m_selectedProfileItem = nullptr;
    QList<profileListItem *> m_profileItemList;
    bool m_isMouseLoadOver = false;
    MainHidInterFace *m_currentHid = nullptr;
    DDeviceKeyboardLink *m_currentLink = nullptr;
    QMap<QString, DDeviceKeyboardLink *> m_linkMap;
    hidStructInfo m_currentHidInfo;
    DMousePage *m_mousePage = nullptr;
    int m_mouseKeyIndex = 1;
    QString m_mouseKeyText;
    QMap<int, CustomKeyInfo> m_mouseKeyMap;
    QMap<int, int> m_dpiValueMap;
    DMouseLightPage *m_mouseLightPage = nullptr;
    mouseLightDealMain *m_mouseLightDealMain = nullptr;
    bool m_isScrollLink = false;
    bool m_isLogoLink = false;
    int m_mouseLightZone = 0;
    bool m_isSniperActive = false;
    // The link whose sniper key set the flag: the flag counts only while
    // that link is the current one.
    QPointer<QObject> m_sniperLink;
    bool m_isMouse0x47Acked = true;
    // Times the waits for the mouse's 0x47 answers; set while a transfer runs.
    QElapsedTimer m_mouse0x47Timer;
    bool m_isMouse0x47Sending = false;
    // Mouse buttons saved while a transfer ran, sent when it ends.
    QList<int> m_pendingMouseKeyButtons;
    bool m_isSupportOnboard = true;
    int m_onboardMode = 0;
    int m_onboardLayer = 0;
    bool m_isOnboardEditing = false;
    int m_hidDeviceType = 1;
    DOnboardPage *m_onboardPage = nullptr;
    QMap<int, QString> m_onboardListMap;
    int m_onboardConfigIndex = 1;
    // On-board names, menus, key encoding and download.
    QString m_onboardConfigName;
    // The key menu while it is open; it goes with the on-board view.
    QPointer<QMenu> m_onboardMenu;
    QPointer<QAction> m_onboardMenuAction;
    int m_onboardSelectKeyDec = -1;
    QString m_onboardSelectKeyChar;
    int m_onboardRenameIndex = -1;
    bool m_isOnboardListLoaded = true;
    bool m_isOnboardNameSaved = true;
    int m_onboardDownloadStep = -1;
    CustomKeyInfo m_onboardKeyInfo;
    QMap<int, CustomKeyInfo> m_onboardKeyInfoMap;
    bool m_isOnboardDownloadOver = true;
    QByteArray m_onboardReport;
    bool m_isOnboardDownloading = false;
    // The on-board download: m_onboardDownloadStep is the last macro slot
    // given out, m_onboardReport the last 0x19 report (resent on a timeout),
    // m_isOnboardDownloading guards against a second download.
    bool m_isOnboardDownloadRunning = false;
    bool m_isOnboard0x19Acked = true;
    bool m_isOnboard0x18Acked = true;
    int m_onboardDownloadStatus = -1;
    int m_onboardPacketCounter = -1;
    // The transport the download started on: another one fails the attempt.
    MainHidInterFace *m_onboardDownloadHid = nullptr;
    QElapsedTimer m_onboardDownloadTimer;
    // The upgrade's hand-over of the serial number (isAwaitingUpgradedDevice):
    // the device awaited (what it is owed), the link the returning device
    // got, and the timer of the device's return after the transfer.
    bool m_isAwaitingUpgradedDevice = false;
    OwedSerial m_upgradeAwaited;
    // The last link number given before the upgrade began: links numbered
    // above it were made for devices listed since.
    int m_upgradeLinksBefore = 0;
    QPointer<DDeviceKeyboardLink> m_upgradedLink;
    QTimer *m_upgradeReturnTimer = nullptr;
    QMovie *m_loadingMovie = nullptr;
    int m_keyboardMode = 0;
    bool m_isSleepTimeSetSuccessful = false;
    QTimer *m_batteryTimer = nullptr;
    int m_batteryAnimationNum = 0;
    // A restyle asked for while the page was hidden, done when it shows.
    bool m_isThemePending = false;
    // Device operations in progress (nested) and whether one waits for a
    // device; list changes queued meanwhile.
    int m_deviceOperationDepth = 0;
    bool m_isWaitingForDevice = false;
    bool m_isReplayingListChanges = false;
    QList<PendingListChange> m_pendingListChanges;
    // What the devices asked for while their changes were held: the shown
    // device's profile switch (-1: none) with its link, and the receivers'
    // reports of their keyboards, in the order they came.
    int m_heldProfileSwitch = -1;
    QPointer<QObject> m_heldProfileSwitchLink;
    QList<HeldReceiverReport> m_heldReceiverReports;
    // The names the receivers reported since the newest list was held
    // (path to hidName): a replay of that list keeps them.
    QMap<QString, QByteArray> m_receiverNamesSinceList;
    // Device switches the user chose that went ahead: a receiver's held
    // return gives way to a choice made after it.
    int m_userDeviceChoices = 0;
    // While held lists are replayed after the user chose a device: the
    // devices that arrived meanwhile do not take the page from it.
    bool m_arrivalsKeepShown = false;
    QList<DDeviceKeyboardLink *> m_unansweredLinks;
    // The link of the device shown that was loaded without a serial number
    // (null: none), and whether its serial number came while the page held
    // its device changes (opened in the replay).
    QPointer<DDeviceKeyboardLink> m_linkAwaitingSerial;
    bool m_isLateSerialHeld = false;
    // The link of the device shown whose effect lists came while the page
    // held its device changes (null: none); taken in the replay.
    QPointer<DDeviceKeyboardLink> m_linkWithHeldLists;
    // The device shown is not loaded (no serial number): see
    // showDeviceNotLoaded. The asks for its number left (set when asking
    // starts), and the timer that spaces them (runs only while asking).
    bool m_isDeviceUnloaded = false;
    int m_serialAsksLeft = 0;
    QTimer *m_serialAskTimer = nullptr;
    // How the last wait for each link's first answers ended (a device
    // back under its path has a new link; links live as long as the page).
    QHash<const DDeviceKeyboardLink *, LinkWaitEnd> m_linkWaitEnds;
    // Each receiver's reports of its keyboard gone, counted (by path).
    QHash<QString, int> m_keyboardLosses;
    OpenedDevice m_openedDevice;
    // Every link made, also those of removed devices; deleted with the page.
    QList<DDeviceKeyboardLink *> m_allLinks;
    // The profile panel's choosers and question (null: the toolkit's).
    FolderChooser m_folderChooser;
    FileChooser m_fileChooser;
    FileChooser m_programChooser;
    QuestionAsker m_questionAsker;
    MenuRunner m_menuRunner;
    // A sleep-time request waits for its device.
    bool m_isSleepTimeWaiting = false;
    // False while the first entry into on-board editing builds the files:
    // the on-board operations then show no toast and ask nothing.
    bool m_onboardInteractive = false;

    QString onboardModel() const;
    void enterOnboardMode();
    void leaveOnboardMode();
    void fillOnboardSelector();
    // The key-function buttons and tabs that on-board mode hides.
    QList<QWidget *> appModeOnlyButtons() const;
    int onboardIndexOfName(const QString &name) const;
    QString freeOnboardName(int index) const;
    void showOnboardNotice(const QString &text);
    // Adds a key's item after removing every item of that key.
    void addOnboardKeyItem(const QString &path, const QByteArray &idx, const char *keyCode, const char *keyChar,
                           const char *value);
    void setPopupBubble(ArrowWidget *bubble);
    void showOnboardMenu(QPushButton *button, onboardProfileMenuToolWidget *menu, int height);
    // The on-board download (ddevicepage_download.cpp).
    struct OnboardDownloadKey
    {
        int layer = 0;
        int keyCode = 0;
        CustomKeyInfo info;
        QList<MacroStepInfo> steps; // a macro key's macro
    };
    QList<OnboardDownloadKey> collectOnboardDownloadKeys(const QList<int> &keyCodes, int *keysPerLayer);
    QString onboardDownloadRefusal(const QList<OnboardDownloadKey> &keys) const;
    bool runOnboardDownloadAttempt(const QList<OnboardDownloadKey> &keys, int keysPerLayer);
    bool isOnboardDownloadDeviceGone() const;
    void sendOnboardKeyPacket(int layer, int packetNumber, const QByteArray &bytes);
    int downloadBoundMacro(const OnboardDownloadKey &key);
    void sendOnboardMacro(const OnboardDownloadKey &key, int slot);
    void sendOnboardMacroPacket(const QByteArray &report);
    void waitOnboardMacroAck();
    bool writeOnboardReport(QByteArray report);
    void setOnboardDownloadLocked(bool locked);
    // The Default and FN1 layers get the FN1 and Esc keys of the models that
    // keep them there.
    void restoreOnboardFn1Keys();
    // Writes the FN1 item of the picked key into the three layers.
    void setOnboardFn1Key();
};
