// The lighting topic: the effect buttons, the light panel's signals and the
// light switches.

#include "ddevicepage.h"

#include "devicepagelog.h"
#include "devicepagestyles.h"
#include "devicepagetables.h"
#include "colorwheeltool.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

void DDevicePage::resetLedButtons()
{
    resetPanelButtons(DevicePageTables::keyboardEffectButtons());
}

void DDevicePage::resetSideLedButtons()
{
    resetPanelButtons(DevicePageTables::sideEffectButtons());
}

void DDevicePage::resetScrollAndLogoLedButtons()
{
    resetPanelButtons(DevicePageTables::scrollLogoEffectButtons());
}

void DDevicePage::updateSupportedLightEffects()
{
}

void DDevicePage::updateMouseLightEffects()
{
}

void DDevicePage::sendDpiColorsToMouseLight()
{
}

void DDevicePage::showLightPage()
{
    ui->lightOperateFrame->show();
    ui->pushButton_KeyboardLed->setChecked(true);
    m_colorWheelTool->setProfile(m_profileXmlPath, m_xml, m_currentProfileIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (m_keyboardPage) {
        m_keyboardPage->setMultiSelectMode(true);
        m_keyboardPage->setSideLightVisible(true);
    }
    m_colorWheelTool->setLedSelMode(0, m_keyboardLedType, m_ledOpenOrClose);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(100);
    m_stopPageIndexp = 1;
    if (m_keyboardPage)
        m_keyboardPage->setKeyEditMode(false, false);
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setSelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        // The effects the profile holds run on the view (and, with light
        // synchronisation on, on the keyboard).
        colorInfoData light;
        m_keyboardLedType = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 0);
        if (m_xml->getLightItem(m_profileXmlPath, idx, 0, m_keyboardLedType, light))
            m_lightDealMain->applyKeyboardLightEffect(light);
        m_sideLedType = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 1);
        if (m_xml->getLightItem(m_profileXmlPath, idx, 1, m_sideLedType, light))
            m_lightDealMain->applySideLightEffect(light);
        m_ledOpenOrClose = m_xml->getLightOpenOrClose(m_profileXmlPath, idx);
    }
    ui->frame_Custom->setVisible(m_ledOpenOrClose == 0);
    ui->pushButton_LightOnOff->setStyleSheet(DevicePageStyles::lightSwitchSheet(m_ledOpenOrClose == 0));
}

void DDevicePage::onSendSetKeyboardColorData()
{
}

void DDevicePage::onSendSetSideColorData()
{
}

void DDevicePage::onSetLightEffectSuccessful()
{
    qCDebug(lcDevicePage) << "light effect saved";
}

void DDevicePage::onLightCancelSettings(int ledSelMode)
{
    Q_UNUSED(ledSelMode)
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    Q_UNUSED(lightConfigChangedFrom)
    Q_UNUSED(ledSelMode)
}

void DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    Q_UNUSED(colorData)
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    Q_UNUSED(usingCustomIndex)
}

void DDevicePage::onSendSetMouse_AroundColorData()
{
}

void DDevicePage::onSendSetMouse_ScrollColorData()
{
}

void DDevicePage::onSendSetMouse_LogoColorData()
{
}

void DDevicePage::setMouseLightConfig(int ligetType)
{
    Q_UNUSED(ligetType)
}

void DDevicePage::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    Q_UNUSED(ligetType)
    Q_UNUSED(colorData)
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    Q_UNUSED(listColorScale)
    Q_UNUSED(listColor)
}

void DDevicePage::onInitColorOver()
{
}

void DDevicePage::onSelectKeyboardLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onSelectSideLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    Q_UNUSED(ledOpenOrClose)
}

void DDevicePage::onSelectMouseAroundLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onSelectMouseScrollLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onSelectMouseLogoLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onSendSetMouseColorData(int ligetType)
{
    Q_UNUSED(ligetType)
}

void DDevicePage::onMouseTriggeredDPIkey()
{
}

void DDevicePage::keyBoardLedType(int ledType)
{
    Q_UNUSED(ledType)
}

void DDevicePage::keyBoardSideLedType(int ledType)
{
    Q_UNUSED(ledType)
}

void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    Q_UNUSED(ledType)
}

void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightIndex)
    Q_UNUSED(strCustomLightName)
}

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    Q_UNUSED(isUsing)
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty()
{
}

void DDevicePage::onModifyCustomLightItemNameSuccess()
{
}

void DDevicePage::funCustomLightItemChanged(int usingCustomIndex)
{
    Q_UNUSED(usingCustomIndex)
}

void DDevicePage::onSendLight0x17Cmd()
{
}

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                               int sideSpeedMax, int sideBrightnessMax)
{
    m_lightDealMain->setKeyboardAndSideLightSpeedAndBrightness(keyboardSpeedMax, keyboardBrightnessMax,
                                                               sideSpeedMax, sideBrightnessMax);
}

void DDevicePage::onScrollLinkStatus(int status)
{
    Q_UNUSED(status)
}

void DDevicePage::onLogoLinkStatus(int status)
{
    Q_UNUSED(status)
}

void DDevicePage::onSelectMouseLightType(int selLightType)
{
    Q_UNUSED(selLightType)
}

void DDevicePage::onTipInfoDiaClose()
{
    if (m_maskWidget)
        m_maskWidget->hide();
}

void DDevicePage::onCloseMenuWidow()
{
}

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    qCDebug(lcDevicePage) << "keyboard effect button" << selIndex;
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    qCDebug(lcDevicePage) << "side effect button" << selIndex;
}

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qCDebug(lcDevicePage) << "light zone" << selIndex;
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    qCDebug(lcDevicePage) << "scroll and logo effect button" << selIndex;
}

void DDevicePage::on_pushButton_LightOnOff_clicked()
{
}

void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        // Loading a profile applies its own value: no rewrite of the file.
        const QByteArray idx = QByteArray::number(m_currentProfileIndex);
        if (m_xml->getSynchronizeStatus(m_profileXmlPath, idx) != (on ? 1 : 0))
            m_xml->setSynchronizeStatus(m_profileXmlPath, idx, on ? 1 : 0);
    }
    const bool mouse = m_currentHidInfo.type == 1;
    if (on) {
        if (mouse)
            m_mouseLightDealMain->clearLedColors();
        else
            m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
        if (m_currentHid)
            m_currentHid->setLightSynchronousStatus(true);
        if (mouse) {
            m_mouseLightDealMain->setLightSynchronize(true);
            m_mouseLightDealMain->setHidSendThreadRunning(true);
        } else {
            m_lightDealMain->setLightSynchronize(true);
            m_lightDealMain->setHidSendThreadRunning(true);
        }
    } else {
        if (m_currentHid)
            m_currentHid->setLightSynchronousStatus(false);
        if (mouse) {
            m_mouseLightDealMain->setHidSendThreadRunning(false);
            m_mouseLightDealMain->setLightSynchronize(false);
        } else {
            m_lightDealMain->setHidSendThreadRunning(false);
            m_lightDealMain->setLightSynchronize(false);
        }
        if (m_currentHid)
            m_currentHid->clearLightQueue();
    }
}
