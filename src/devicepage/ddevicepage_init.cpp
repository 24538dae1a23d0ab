// Loading the current device: its wait, serial number, profile file with
// defaults, views, engines and tabs.

#include "ddevicepage.h"
#include "ddevicepage_operation.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "devicepagelog.h"
#include "devicepagestyles.h"
#include "dcustomeventlistpage.h"
#include "dmouseconfigview.h"
#include "dmouselightpage.h"
#include "dmouseperformanceview.h"
#include "dmousepage.h"
#include "dmultimediapage.h"
#include "donboardpage.h"
#include "dperformancepage.h"
#include "dsoftkeyboardpage.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "mouselightbuttoncustom.h"
#include "mouselightdealmain.h"
#include "pathsafetext.h"
#include "protocol/systemsettings.h"
#include "sidelightbuttoncustom.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFileInfo>

// Loads the device behind m_currentHid and m_currentLink. It waits for the link and reads the
// serial number, without which the load stops, since the profile path is made from model and
// serial number. The page is then set to APP mode for a keyboard or a mouse, and
// prepareProfileFile makes sure of a profile file, with writeDefaultProfile filling a new one.
// Only after that are the light engines, pages and tabs filled, because they read their values
// from that file and its current profile index.
void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qCDebug(lcDevicePage) << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                             "--------------------------------- 001 connectFrom:"
                          << connectFrom;
    DeviceOperation operation(this);
    // A device asked again for its serial number is asked no more: another
    // device is loaded, or this one got its number.
    stopAskingSerial();
    // The serial number and the effect lists are read after this wait, not before it.
    waitForLink(m_currentLink);
    // The load reads the effect lists the link holds now: those that came
    // in its wait are its own, not late.
    if (m_linkWithHeldLists == m_currentLink)
        m_linkWithHeldLists = nullptr;
    qCDebug(lcDevicePage) << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                             "--------------------------------- 002";

    // The transport is tested here because there may be none once the wait is over.
    m_currentDeviceSnInfo = m_currentHid ? m_currentHid->getSerialNumber() : QString();
    // Without a serial number (or a model name) the device has no profile
    // file of its own: the page has no transport, and nothing of the
    // device loaded before stays for its edits.
    if (m_currentDeviceSnInfo.isEmpty() || strHidName.isEmpty()) {
        qCWarning(lcDevicePage) << "device" << strHidName << "has no serial number; not loaded";
        // Its first answer may be late (it opens the device when it comes,
        // onLinkSerialNumberArrived) or lost: the device is asked again.
        if (!strHidName.isEmpty() && m_currentHid && !m_currentHid->isDeviceGone())
            startAskingSerial();
        m_currentHid = nullptr;
        showDeviceNotLoaded();
        return;
    }
    m_isDeviceUnloaded = false;
    qCDebug(lcDevicePage) << "------------------------- onInitLoadHid m_currentDeviceSnInfo:"
                          << m_currentDeviceSnInfo;
    // The rest of the load uses the store without testing it again, so it must not go on without
    // one.
    if (!m_xml) {
        qCWarning(lcDevicePage) << "no profile store set; device" << strHidName << "not loaded";
        return;
    }

    // 0 is a keyboard; the other values are handled as a mouse throughout the load.
    const int kind = m_currentHidInfo.type;
    const ModelTraits &traits = modelTraits(strHidName);
    ui->frame_CustomLight->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    m_colorWheelTool->setDeviceType(kind);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    // Whatever mode the device before was left in, the new one starts in APP mode with the
    // on-board frames hidden and the tool buttons of that mode shown.
    ui->pushButton_AppMode->setChecked(true);
    ui->toolButton_Text->show();
    ui->toolButton_Disable->show();
    ui->toolButton_Shortcuts->show();
    ui->toolButton_SwitchProfile->show();
    ui->toolButton_OpenApp->show();
    ui->toolButton_Rotate->hide();
    m_keyboardMode = 0;

    ui->pushButton_PerformanceChang->setVisible(traits.lcdScreenTab);
    ui->pushButton_Led->setVisible(!traits.noLightTab);
    // A keyboard without side lights has no side-light tab.
    ui->pushButton_SideLed->setVisible(kind != 0 || traits.sideGroup != 0);
    // A key picked on the device before must not be edited on this one.
    m_selectKeyDec = -1;

    if (kind == 0) {
        // Without a keyboard page the device counts as having no on-board mode.
        m_isSupportOnboard = m_keyboardPage && m_keyboardPage->isSupportOnboard();
        m_onboardMode = 0;
        m_currentLink->setOnboardMode(0);
        // APP mode: the program carries out the keys, not the keyboard's table.
        if (m_currentHid)
            m_currentHid->setDriverMode(true);
        // The on-board view belongs to the device before. Clearing the pointer matters, as the
        // download and the key slots test it to find out whether the view is still there.
        delete m_onboardPage;
        m_onboardPage = nullptr;
        ui->pushButton_Performance->show();
        ui->pushButton_Performance->setChecked(true);
        ui->pushButton_CustomList->show();
        ui->pushButton_MousePerformance->hide();
        ui->pushButton_MouseDpiConfig->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->toolButton_KeyConfigFunction->hide();
        ui->toolButton_KBLightAbout->hide();
        ui->toolButton_SideLightAbout->hide();
        updateSupportedLightEffects();

        // The link gets its engine and buttons here. The engine itself gets transport, model and
        // buttons further down, once the profile file is ready.
        m_currentLink->setLightEngine(m_lightDealMain);
        if (m_keyboardPage)
            m_currentLink->setKeyButtonMap(m_keyboardPage->getKeyButtonMap());
        const DDeviceKeyboardLink::EffectList keys = m_currentLink->getLightTypeList();
        const DDeviceKeyboardLink::EffectList sides = m_currentLink->getSideLightTypeList();
        onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, sides.speedMax,
                                                     sides.brightnessMax);
        m_languageNum = DDataManager::getInstance()->getLanguageNum(strHidName);
        m_softKeyboardPage->loadKeyboardInfo(strHidName);
        m_keyNameMap.clear();
        // Read after loadKeyboardInfo has loaded the model. The custom event list and the refusal
        // texts of the on-board download take their key names from this map.
        m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
    } else {
        if (m_mouseLightPage)
            m_mouseLightPage->updateTheme();
        // With this false, the frame that switches between APP and on-board mode is hidden at the
        // end of the load.
        m_isSupportOnboard = false;
        m_onboardMode = 0;
        m_currentLink->setOnboardMode(0);
        // APP mode: the program carries out the keys, not the keyboard's table.
        if (m_currentHid)
            m_currentHid->setDriverMode(true);
        // Stays false until the mouse views have been filled, and is set to true near the end of
        // the mouse branch below.
        m_isMouseLoadOver = false;
        m_selectMouseButtonIndex = 0;
        ui->pushButton_MousePerformance->show();
        ui->pushButton_MouseDpiConfig->show();
        ui->pushButton_Performance->hide();
        ui->pushButton_CustomList->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        updateMouseLightEffects();
        m_currentLink->setMouseLightEngine(m_mouseLightDealMain);
    }

    // A false result does not stop the load: the views are still set up, with profile index 1, but
    // the reported light settings are not stored.
    const bool haveProfile = prepareProfileFile(strHidName, kind);
    m_currentProfileIndex = haveProfile ? m_xml->getProfileIndex(m_profileXmlPath) : 1;
    m_currentLink->setCurrentProfileIndex(m_currentProfileIndex);

    // Only sends the question for the sleep times. The load does not wait for an answer, and a
    // failed write is just logged.
    if (traits.sleepTimeCheck) {
        HidReport report;
        protocol::beginReport(report.data(), protocol::SleepTimes::Command, protocol::SubSleepTimes,
                              protocol::SleepTimes::LengthValue);
        if (m_currentHid->writeCmdData(report.data(), HidReport::Size) < 0)
            qCWarning(lcDevicePage) << "---------- *** [Check Sleep time] Failed *** ----------";
    }

    // Taken after prepareProfileFile, which sets the path, and after the index has been read from
    // the file. The store wants the index as text, so 1 becomes "1".
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    const QString path = m_profileXmlPath;
    // The light switch and the synchronise box as the profile has them.
    m_ledOpenOrClose = m_xml->getLightOpenOrClose(path, idx);
    ui->pushButton_LightOnOff->setStyleSheet(DevicePageStyles::lightSwitchSheet(m_ledOpenOrClose == 0));
    m_synchronizeStatus = m_xml->getSynchronizeStatus(path, idx);
    ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
    if (kind == 0) {
        m_lightDealMain->setHidInterface(m_currentHid);
        m_lightDealMain->setDeviceModel(strHidName);
        m_lightDealMain->setLayoutId(m_languageNum);
        if (m_keyboardPage) {
            const QMap<int, keyboardButCustom *> buttons = m_keyboardPage->getKeyButtonMap();
            // The map is keyed by key code, but the light engine is given each button by its row
            // and column.
            for (keyboardButCustom *button : buttons)
                m_lightDealMain->setKeyButton(button->getRow(), button->getColumn(), button);
            m_lightDealMain->setSideLightButtons(m_keyboardPage->getSideLightButtons());
            m_lightDealMain->setSideLightHave(m_keyboardPage->isSideLightHave());
        }
        // Index 0 is the effect of the keys and index 1 that of the side lights.
        m_keyboardLedType = m_xml->getLightUsingIndex(path, idx, 0);
        m_sideLedType = m_xml->getLightUsingIndex(path, idx, 1);
        m_currentLink->setKeyboardLedType(m_keyboardLedType);

        m_performancePage->setHidAndXmlInterface(m_currentHid, m_xml);
        m_performancePage->setProfileIndex(m_currentProfileIndex);
        m_performancePage->setXmlPaths(m_macroXmlPath, path);
        // Comes after the transport, store, profile index and paths have been handed over, since
        // it loads from them.
        m_performancePage->loadPerformanceInfo();
        // Without a keyboard page the type is taken as 1. Type 3 decides more than the battery
        // frame below: the on-board download gives it three layers and waits for its verdict.
        m_hidDeviceType = m_keyboardPage ? m_keyboardPage->getHidDeviceType() : 1;
        m_performancePage->setHidDeviceType(m_hidDeviceType);
        // Stored before loadKeyboardProfile, so that the profile is loaded with these values in
        // it, and only if there is a file to take them.
        if (haveProfile)
            storeReportedLightConfig();
        m_multimediaPage->setHidDeviceType(m_hidDeviceType);
        loadKeyboardProfile(m_currentProfileIndex);
        // The list is refreshed only while its page is the one showing.
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            m_customEventListPage->updateCustomEventList(m_xml, path, m_currentProfileIndex, m_keyNameMap);
        qCDebug(lcDevicePage) << "------------------------------------------------------------ *** Light 01 *** "
                                 "------------------------";
        // Called with 1 here and with 0 below, so the load ends on index 0. The mouse branch does
        // the same.
        onCurIndexChangedMainPage(1);
        qCDebug(lcDevicePage) << "------------------------------------------------------------ *** Light 02 *** "
                                 "------------------------";
        onCurIndexChangedMainPage(0);
        qCDebug(lcDevicePage) << "------------------------------------------------------------ *** Light 03 *** "
                                 "------------------------";
    } else {
        m_mouseLightDealMain->setHidInterface(m_currentHid);
        if (m_mouseLightPage)
            m_mouseLightDealMain->setLightButtons(m_mouseLightPage->getLightButtons());
        m_mouseConfigView->setXmlInfo(path, m_xml);
        // A mouse uses three indexes: 0 for the lights around it, 1 for the scroll wheel and 2 for
        // the logo. The link gets the same three values.
        m_mouseAroundLedType = m_xml->getLightUsingIndex(path, idx, 0);
        m_mouseScrollLedType = m_xml->getLightUsingIndex(path, idx, 1);
        m_mouseLogoLedType = m_xml->getLightUsingIndex(path, idx, 2);
        m_currentLink->setMouseAroundLedType(m_mouseAroundLedType);
        m_currentLink->setMouseScrollLedType(m_mouseScrollLedType);
        m_currentLink->setMouseLogoLedType(m_mouseLogoLedType);
        if (m_mousePage)
            m_mousePage->setXmlPath(path);
        m_mousePerformanceView->setProfileIndex(m_currentProfileIndex);
        m_mouseConfigView->setProfileIndex(m_currentProfileIndex);
        if (m_mouseLightPage) {
            m_mouseLightPage->setXmlInfo(path, m_xml);
            m_mouseLightPage->setProfileIndex(m_currentProfileIndex);
        }
        loadMouseProfile(m_currentProfileIndex);
        onCurIndexChangedMainPage(1);
        onCurIndexChangedMainPage(0);
        // From here on the mouse views hold the values of the loaded profile.
        m_isMouseLoadOver = true;
        if (m_mouseLightPage)
            m_mouseLightPage->loadLinkStatus();
    }

    ProfileInfo info;
    m_xml->getConfigInfo(path, idx, info);
    m_strCurrentProfileIndex = QString::fromLatin1(idx);
    // The profile name is stored as UTF-8, while the index consists of digits and needs no more
    // than Latin-1.
    m_strCurrentProfileName = QString::fromUtf8(info.name);
    showCurrentProfileName(m_strCurrentProfileName);

    const bool appAllowsOnboard = DDataManager::getInstance()->getCurrentAppIndexNum() != 789;
    // Both must hold: the keyboard page supports on-board mode and the running application allows
    // it. For a mouse the first is false.
    if (m_isSupportOnboard && appAllowsOnboard) {
        ui->frame_HidDeviceTypeChang->show();
        if (traits.factoryResetButton) {
            ui->toolButton_RestoreFactorySettings->show();
        } else {
            ui->pushButton_AppMode->show();
            ui->pushButton_OnboardMode->show();
            ui->toolButton_RestoreFactorySettings->hide();
        }
    } else {
        ui->frame_HidDeviceTypeChang->hide();
    }
    // Only keyboards show the battery and connection frame.
    if (kind == 0 && m_hidDeviceType == 3) {
        ui->frame_StatusShow->show();
        ui->frame_9->setContentsMargins(30, 0, 0, 0);
    } else {
        ui->frame_StatusShow->hide();
        ui->frame_9->setContentsMargins(0, 0, 0, 0);
    }
}

// Returns true when the profile file exists at the end, whether found or newly written. If no path
// or folder can be had, m_profileXmlPath is left empty; if only the writing fails, it keeps the
// path. Each failure is shown to the user as a notice.
bool DDevicePage::prepareProfileFile(const QString &model, int deviceKind)
{
    const QString path = profilePathFor(model, m_currentDeviceSnInfo);
    if (path.isEmpty() || !m_xml) {
        m_profileXmlPath.clear();
        m_notice->showNotice(tr("The profile cannot be saved"), noticePosition());
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there, so this is no obstacle for a device
    // seen before.
    if (!QDir().mkpath(folder)) {
        qCWarning(lcDevicePage) << "cannot create the profile folder" << folder;
        m_profileXmlPath.clear();
        m_notice->showNotice(tr("The profile cannot be saved"), noticePosition());
        return false;
    }
    m_profileXmlPath = path;
    // The byte array is a temporary that lives until the call is over. The file itself need not
    // exist yet.
    m_currentLink->setProfileStore(m_xml, m_profileXmlPath.toLocal8Bit().constData());

    // A damaged file is set aside (never deleted) and a fresh one written.
    const QString setAside = m_xml->setAsideCorruptFile(path);
    if (!setAside.isEmpty())
        qCWarning(lcDevicePage) << "damaged profile file set aside as" << setAside;
    // Serves a device seen for the first time as well as a damaged file, which has just been moved
    // out of the way.
    if (!QFileInfo(path).isFile()) {
        writeDefaultProfile(model, deviceKind);
        // writeDefaultProfile returns no result, so its success is judged by whether the file is
        // there now.
        if (!QFileInfo(path).isFile()) {
            qCWarning(lcDevicePage) << "cannot write the profile file" << path;
            m_notice->showNotice(tr("The profile cannot be saved"), noticePosition());
            return false;
        }
    }
    return true;
}

// The helpers that create the default records are given no path. For that reason m_profileXmlPath
// is pointed at the file being built while they run, and it must be set back to the real profile
// path before the method ends.
void DDevicePage::writeDefaultProfile(const QString &model, int deviceKind)
{
    // Built record by record in the scratch file (or, without one, in the
    // profile file itself), then saved to the profile file whole.
    const QString target = m_profileXmlPath;
    const QString scratch = profileScratchFile();
    const QString path = scratch.isEmpty() ? target : scratch;
    m_profileXmlPath = path;
    m_xml->createXmlFile(path);
    // The new file has one profile, number 1. The key below is the same number as text, so the two
    // have to agree.
    m_currentProfileIndex = 1;
    const char *key = "1";
    const bool synchronize = DDataManager::getInstance()->getIsSynchronize();
    if (deviceKind == 0) {
        m_xml->addConfig(path, key, "Profile1", "", "", 0);
        // A negative value means that the model names no side effect of its own, and 2 is used. 0
        // is a valid effect: -1 gives 2, 0 stays 0.
        const int sideEffect = modelTraits(model).sideDefaultEffect;
        createDefaultLightItems(1, sideEffect >= 0 ? sideEffect : 2);
        createDefaultCustomLightSets(1);
    } else {
        m_xml->addConfig(path, key, "Profile1", "", "", 1);
        createDefaultMouseConfig(1);
    }
    // 1 is the value for which onInitLoadHid ticks the synchronise box. With the setting off,
    // nothing is written here.
    if (synchronize)
        m_xml->setSynchronizeStatus(path, key, 1);
    m_profileXmlPath = target;
    // Without a scratch file the records went straight into the profile file, and there is nothing
    // to copy.
    if (path != target)
        m_xml->copyDocument(path, target);
}
