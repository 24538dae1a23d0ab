// The profiles and on-board topic: the software profile list, the profile
// editor, the on-board configurations, layers and download.

#include "ddevicepage.h"

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dchangekeypage.h"
#include "dkeycombinationpage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "dresetdefaultpage.h"
#include "dcustomeventlistpage.h"
#include "devicepagelog.h"
#include "dmouseconfigview.h"
#include "dmouseperformanceview.h"
#include "dmousepage.h"
#include "dperformancepage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mouselightdealmain.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QFileInfo>

#include <cstring>

void DDevicePage::loadProfileList(bool skipKeyMarks)
{
    Q_UNUSED(skipKeyMarks)
}

void DDevicePage::loadKeyboardProfile(int profileIndex)
{
    m_currentProfileIndex = profileIndex;
    const QString &path = m_profileXmlPath;
    if (!m_xml || !QFileInfo(path).isFile())
        return;
    const QByteArray idx = QByteArray::number(profileIndex);

    // Key marks: the previous profile's keys off, this one's on.
    const QMap<int, keyboardButCustom *> buttons =
        m_keyboardPage ? m_keyboardPage->getKeyButtonMap() : QMap<int, keyboardButCustom *>();
    for (const QString &code : qAsConst(m_customKeyCodeList))
        if (keyboardButCustom *button = buttons.value(code.toInt()))
            button->setAssigned(false);
    QStringList codes;
    m_xml->getCustomKeyCodeList(path, idx, codes);
    m_customKeyCodeList.clear();
    for (const QString &code : qAsConst(codes)) {
        m_customKeyCodeList.append(code);
        keyboardButCustom *button = buttons.value(code.toInt());
        if (button && (m_stopPageIndexp == 0 || m_stopPageIndexp == 2))
            button->setAssigned(true);
    }

    ProfileInfo info;
    m_xml->getConfigInfo(path, idx, info);
    ui->label_currentProfileName->setText(QString::fromUtf8(info.name));
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qCDebug(lcDevicePage) << "------------------------ *** Into CustomList *** ------------------------";
        m_customEventListPage->updateCustomEventList(m_xml, path, profileIndex, m_keyNameMap);
    }
    m_performancePage->setProfileIndex(profileIndex);
    m_performancePage->loadPerformanceInfo();

    // The light runs from the light page (showLightPage); here the
    // synchronisation follows the profile and the picture or the keys go
    // in front.
    m_keyboardLedType = m_xml->getLightUsingIndex(path, idx, 0);
    colorInfoData keyboardLight;
    if (m_xml->getLightItem(path, idx, 0, m_keyboardLedType, keyboardLight)) {
        m_lightDealMain->setMusicRhythmEnabled(false);
        m_synchronizeStatus = m_xml->getSynchronizeStatus(path, idx);
        ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
        on_checkBox_LightSynchronize_clicked();
        const HidListItem item = DDataManager::getInstance()->getHidListMap().value(QString::fromUtf8(m_currentHidInfo.hidName));
        raiseKeyboardLayer(m_keyboardLedType != 10 && item.transparentImg == 1 ? 1 : 0);
    }
    m_sideLedType = m_xml->getLightUsingIndex(path, idx, 1);
}

void DDevicePage::loadMouseProfile(int profileIndex)
{
    m_currentProfileIndex = profileIndex;
    m_mouseKeyMap.clear();
    if (m_mousePage)
        m_mousePage->setDefaultButtonTexts();
    const QString &path = m_profileXmlPath;
    if (!m_xml || !QFileInfo(path).isFile())
        return;
    const QByteArray idx = QByteArray::number(profileIndex);
    QStringList codes;
    m_xml->getCustomKeyCodeList(path, idx, codes);
    m_customKeyCodeList.clear();
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo info;
        std::strcpy(info.keyCode, "-1");
        m_xml->getCustomKeyInfo(path, idx, code.toLatin1(), info);
        m_customKeyCodeList.append(code);
        if (QByteArray(info.keyCode).toInt() != -1) {
            if (m_mousePage)
                m_mousePage->setMouseKeyInfo(code.toInt(), info);
            m_mouseKeyMap.insert(code.toInt(), info);
        }
    }
    ProfileInfo header;
    m_xml->getConfigInfo(path, idx, header);
    ui->label_currentProfileName->setText(QString::fromUtf8(header.name));
    m_mousePerformanceView->setProfileIndex(profileIndex);
    m_mouseConfigView->setProfileIndex(profileIndex);

    // The three zones run what the profile holds.
    int *types[3] = {&m_mouseAroundLedType, &m_mouseScrollLedType, &m_mouseLogoLedType};
    for (int zone = 0; zone < 3; ++zone) {
        *types[zone] = m_xml->getLightUsingIndex(path, idx, zone);
        colorInfoData light;
        if (!m_xml->getLightItem(path, idx, zone, *types[zone], light))
            continue;
        if (zone == 0)
            m_mouseLightDealMain->applyAroundLightEffect(light);
        else if (zone == 1)
            m_mouseLightDealMain->applyScrollLightEffect(light);
        else
            m_mouseLightDealMain->applyLogoLightEffect(light);
    }
    m_synchronizeStatus = m_xml->getSynchronizeStatus(path, idx);
    ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
    on_checkBox_LightSynchronize_clicked();
}

void DDevicePage::createDefaultCustomLightSets(int profileIndex)
{
    if (!m_xml)
        return;
    const QByteArray idx = QByteArray::number(profileIndex);
    m_xml->addCustomLed(m_profileXmlPath, idx, "0", "Alphabets", "Using", 0);
    m_xml->addCustomLed(m_profileXmlPath, idx, "1", "WASD+Arrows", "Using", 1);
    for (int set = 2; set < 5; ++set)
        m_xml->addCustomLed(m_profileXmlPath, idx, QByteArray::number(set),
                            QStringLiteral("Custom %1").arg(set + 1).toUtf8(), "UnUsing", -1);
}

void DDevicePage::showOnboardExplain()
{
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    emit sigQN9080Recv0x0bCmd_MainPage(recvNum);
}

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    emit sigRecvedLcdScreenBack_Response02(cmd, backStatus);
}

void DDevicePage::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileIndex)
    Q_UNUSED(strProfileName)
}

void DDevicePage::onDeleteProfile(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileIndex)
    Q_UNUSED(strProfileName)
}

void DDevicePage::onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileIndex)
    Q_UNUSED(strProfileName)
}

void DDevicePage::onResetoreCurrentProfile()
{
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    Q_UNUSED(lightSleepTime)
    Q_UNUSED(keyboardSleepTime)
    Q_UNUSED(prohibitSleepStatus)
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    Q_UNUSED(changeProfileIndex)
}

void DDevicePage::onProfileCreateNew()
{
}

void DDevicePage::onProfileExport()
{
}

void DDevicePage::onProfileImport()
{
}

void DDevicePage::onProfileDelete()
{
}

void DDevicePage::onProfileRestore()
{
}

void DDevicePage::onProfileModifyName()
{
}

void DDevicePage::onConfigQWERTY()
{
}

void DDevicePage::onConfigMac()
{
}

void DDevicePage::onConfigDvorak()
{
}

void DDevicePage::onConfigFN()
{
}

void DDevicePage::onConfigCleanLayer()
{
}

void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText)
{
    Q_UNUSED(strCurrentText)
}

void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    m_onboardSelectKeyDec = keyDec;
    m_onboardSelectKeyChar = keyCharacter;
    // The pages that open on a layer follow the clicked key without opening.
    const QString layerPath = keyPageTargetPath();
    const QByteArray macroPath = m_macroXmlPath.toLocal8Bit();
    const QByteArray targetPath = layerPath.toLocal8Bit();
    for (DKeyPage *page : {static_cast<DKeyPage *>(m_changeKeyPage), static_cast<DKeyPage *>(m_keyCombinationPage),
                           static_cast<DKeyPage *>(m_macroCmdPage), static_cast<DKeyPage *>(m_resetDefaultPage),
                           static_cast<DKeyPage *>(m_multimediaPage), static_cast<DKeyPage *>(m_mouseKeyPage)}) {
        page->setHidAndXmlInterface(m_currentHid, m_xml);
        page->setCurrentKey(keyDec, keyCharacter);
        page->setXmlPaths(macroPath.constData(), targetPath.constData());
    }
    m_changeKeyPage->setKeyNameMap(m_keyNameMap);
    m_keyCombinationPage->setKeyNameMap(m_keyNameMap);
    m_keyCombinationPage->clearKeyText();
}

void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
}

void DDevicePage::onEmptyForKey()
{
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    Q_UNUSED(statusNun)
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_isMouse0x47Acked = true;
}

void DDevicePage::onRecveSleepTimeAndUpdatePerformancePage()
{
}

void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    m_onboardMode = selIndex == 1 ? 1 : 0;
    m_onboardLayer = 0;
    const bool onboard = m_onboardMode == 1;
    for (QWidget *button : {static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
                            static_cast<QWidget *>(ui->toolButton_OpenApp),
                            static_cast<QWidget *>(ui->toolButton_Shortcuts),
                            static_cast<QWidget *>(ui->toolButton_SwitchProfile)})
        button->setVisible(!onboard);
    ui->toolButton_Rotate->hide();
    if (onboard) {
        const bool functionKeys = m_currentHidInfo.type == 0 && m_hidDeviceType == 3;
        ui->toolButton_KeyConfigFunction->setVisible(functionKeys);
        ui->toolButton_KBLightAbout->setVisible(functionKeys);
        ui->toolButton_SideLightAbout->setVisible(functionKeys && m_currentLink
                                                  && !m_currentLink->getSideLightTypeList().ids.isEmpty());
    } else {
        ui->pushButton_Performance->show();
        ui->pushButton_CustomList->show();
        ui->toolButton_KeyConfigFunction->hide();
        ui->toolButton_KBLightAbout->hide();
        ui->toolButton_SideLightAbout->hide();
    }
    const int configuration = onboard ? m_onboardConfigIndex : m_currentProfileIndex;
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20, 30})
        keyPageOfFunction(id)->setProfileIndex(configuration);
    m_performancePage->setProfileIndex(configuration);
    m_resetDefaultPage->setCurrentKey(-1, tr("Empty"));
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    Q_UNUSED(selIndex)
}

void DDevicePage::on_pushButton_Import_clicked()
{
}

void DDevicePage::on_pushButton_Add_clicked()
{
}

void DDevicePage::on_pushButton_selectAppPath_clicked()
{
}

void DDevicePage::on_pushButton_OK_clicked()
{
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
}

void DDevicePage::on_pushButton_OnboardSave_clicked()
{
}

void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
}

void DDevicePage::on_pushButton_Fn1Key_clicked()
{
}

void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
}

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
}

void DDevicePage::on_pushButton_Test_clicked()
{
}
