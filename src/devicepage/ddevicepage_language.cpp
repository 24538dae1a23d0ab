// The language refresh of the page and of everything it hosts.

#include "ddevicepage.h"

#include "colorwheeltool.h"
#include "custombutton.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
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
#include "dmouselightpage.h"
#include "dmousepage.h"
#include "dmouseperformanceview.h"
#include "dmultimediapage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "drotatemodeselpage.h"
#include "dsidelightcustomeventpage.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

namespace {

// The key-function button that carries a selected key-function id.
CustomButton *keyFunctionButton(Ui::DDevicePage *ui, int id)
{
    if (id >= 20 && id <= 27)
        return ui->toolButton_KBLightAbout;
    if (id >= 30 && id <= 34)
        return ui->toolButton_SideLightAbout;
    switch (id) {
    case 0: return ui->toolButton_Default;
    case 1: return ui->toolButton_Macro;
    case 2: return ui->toolButton_RemapKey;
    case 3: return ui->toolButton_Mouse;
    case 4: return ui->toolButton_Text;
    case 5: return ui->toolButton_Disable;
    case 6: return ui->toolButton_Multimedia;
    case 7: return ui->toolButton_CombinationKey;
    case 8: return ui->toolButton_OpenApp;
    case 9: return ui->toolButton_Shortcuts;
    case 10: return ui->toolButton_SwitchProfile;
    case 11: return ui->toolButton_Rotate;
    case 19: return ui->toolButton_KeyConfigFunction;
    default: return nullptr;
    }
}

// The keyboard light-effect button of a selected id; the mouse DPI entry
// (13) is not marked again.
CustomButton *lightEffectButton(Ui::DDevicePage *ui, int id)
{
    switch (id) {
    case 0: return ui->toolButton_Static;
    case 1: return ui->toolButton_Neon;
    case 2: return ui->toolButton_Breath;
    case 3: return ui->toolButton_Wave;
    case 4: return ui->toolButton_Twinkle;
    case 5: return ui->toolButton_Snack;
    case 6: return ui->toolButton_Radar;
    case 7: return ui->toolButton_Aurora;
    case 8: return ui->toolButton_Ripple;
    case 9: return ui->toolButton_SpeedRespond;
    case 10: return ui->toolButton_Reactive;
    case 11: return ui->toolButton_CustomLed;
    case 12: return ui->toolButton_Cross;
    case 14: return ui->toolButton_MusicalRhythm;
    case 15: return ui->toolButton_AutoRipple;
    case 16: return ui->toolButton_Striation;
    case 17: return ui->toolButton_Fireworks;
    default: return nullptr;
    }
}

CustomButton *sideEffectButton(Ui::DDevicePage *ui, int id)
{
    switch (id) {
    case 0: return ui->toolButton_SideStatic;
    case 1: return ui->toolButton_SideNeon;
    case 2: return ui->toolButton_SideBreath;
    case 3: return ui->toolButton_SideWave;
    case 4: return ui->toolButton_SideCollision;
    case 5: return ui->toolButton_SideClose;
    default: return nullptr;
    }
}

void markSelected(CustomButton *button)
{
    if (button)
        button->setSelected(true);
}

} // namespace

void DDevicePage::updataAllUI()
{
    // The form's texts come back in the new language, and with them its
    // placeholders in the labels that show live values.
    ui->retranslateUi(this);
    initFunctionButtons();

    if (m_onboardMode == 1) {
        ui->toolButton_KBLightAbout->show();
        ui->toolButton_KeyConfigFunction->show();
        ui->toolButton_SideLightAbout->setVisible(m_currentLink
                                                  && !m_currentLink->getSideLightTypeList().ids.isEmpty());
    }

    if (m_oldDeviceItem) {
        ui->label_ProductName->setText(m_oldDeviceItem->getProductName());
        ui->label_DeviceName->setText(m_oldDeviceItem->getLikeName());
    }
    ui->label_currentProfileName->setText(m_strCurrentProfileName);

    markSelected(keyFunctionButton(ui, m_selectKeyFunctionIndex));
    markSelected(lightEffectButton(ui, m_selectLedIndex));
    markSelected(sideEffectButton(ui, m_selectSideLedIndex));

    m_macroCmdPage->updataAllUI();
    m_resetDefaultPage->updataAllUI();
    m_changeKeyPage->updataAllUI();
    m_mouseKeyPage->updataAllUI();
    m_keyWithTextPage->updataAllUI();
    m_keyDisablePage->updataAllUI();
    m_multimediaPage->updataAllUI();
    m_keyCombinationPage->updataAllUI();
    m_hotKeyPage->updataAllUI();
    m_changProfilePage->updataAllUI();
    m_keyWithAppPage->updataAllUI();
    m_rotateModeSelPage->updataAllUI();
    m_keyboardLightCustomEventPage->updataAllUI();
    m_sideLightCustomEventPage->updataAllUI();
    m_keyConfigFunctionPage->updataAllUI();
    m_performancePage->updataAllUI();
    m_customEventListPage->updataAllUI();
    m_customEventListPage->updateCustomEventList(m_xml, m_profileXmlPath, m_currentProfileIndex, m_keyNameMap);
    m_colorWheelTool->updataAllUI();

    if (m_currentHidInfo.type == 1) {
        showMouseAssignments();
        if (m_mouseLightPage)
            m_mouseLightPage->updataAllUI();
        m_mousePerformanceView->updataAllUI();
        m_mouseConfigView->updataAllUI();
    }

    if (m_onboardMode == 1 && m_onboardLayer >= 0 && m_onboardLayer <= 2)
        onCurIndexChangedOn_board(m_onboardLayer);
}

void DDevicePage::showMouseAssignments()
{
    if (!m_mousePage)
        return;
    m_mousePage->setDefaultButtonTexts();
    m_customKeyCodeList.clear();
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(m_currentProfileIndex);
    QStringList codes;
    m_xml->getCustomKeyCodeList(m_profileXmlPath, profile, codes);
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo info;
        m_xml->getCustomKeyInfo(m_profileXmlPath, profile, QByteArray::number(code.toInt()), info);
        m_customKeyCodeList.append(code);
        if (QByteArray(info.keyCode) != "-1")
            m_mousePage->setMouseKeyInfo(code.toInt(), info);
    }
}
