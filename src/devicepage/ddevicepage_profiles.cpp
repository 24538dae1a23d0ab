// The profiles and on-board topic: the software profile list, the profile
// editor, the on-board configurations, layers and download.

#include "ddevicepage.h"

void DDevicePage::loadProfileList(bool skipKeyMarks)
{
    Q_UNUSED(skipKeyMarks)
}

void DDevicePage::loadKeyboardProfile(int profileIndex)
{
    Q_UNUSED(profileIndex)
}

void DDevicePage::loadMouseProfile(int profileIndex)
{
    Q_UNUSED(profileIndex)
}

void DDevicePage::createDefaultCustomLightSets(int profileIndex)
{
    Q_UNUSED(profileIndex)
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
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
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
}

void DDevicePage::onRecveSleepTimeAndUpdatePerformancePage()
{
}

void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    Q_UNUSED(selIndex)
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
