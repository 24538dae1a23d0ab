// The language refresh of the page and of everything it hosts.

#include "ddevicepage.h"

#include "colorwheeltool.h"
#include "custombutton.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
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
#include "dmouselightpage.h"
#include "dmousepage.h"
#include "dmouseperformanceview.h"
#include "dmultimediapage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "drotatemodeselpage.h"
#include "dsidelightcustomeventpage.h"
#include "devicepagebuttons.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"


// Works in layers, and the order matters: the form's texts are reset first, the live names and
// button marks are laid over them, then the hosted pages translate themselves, and the mouse parts
// and the on-board layer come last. Moving a live value above the retranslation would let the
// form's placeholder overwrite it.
void DDevicePage::updataAllUI()
{
    // The form's texts come back in the new language, and with them its
    // placeholders in the labels that show live values.
    ui->retranslateUi(this);
    initFunctionButtons();

    // In on-board mode the side-light button depends on the device: without a link, or with an
    // empty side effect list, it is hidden.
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
    showCurrentProfileName(m_strCurrentProfileName);

    // The backlight and side-light functions (20 to 27, 30 to 34) share
    // one button each; the mouse DPI effect (13) is not marked again.
    int keyFunction = m_selectKeyFunctionIndex;
    // Folds a function onto the button that stands for its group: 23 becomes 20 and 32 becomes 30,
    // while 28 or 29 pass through unchanged.
    if (keyFunction >= 20 && keyFunction <= 27)
        keyFunction = 20;
    else if (keyFunction >= 30 && keyFunction <= 34)
        keyFunction = 30;
    markSelected(panelButton(this, DevicePageTables::keyFunctionButtons(), keyFunction));
    if (m_selectLedIndex != 13)
        markSelected(panelButton(this, DevicePageTables::keyboardEffectButtons(), m_selectLedIndex));
    markSelected(panelButton(this, DevicePageTables::sideEffectButtons(), m_selectSideLedIndex));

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
    // The event list is filled from the profile and not from the form, so it is built again with
    // the current profile index and key names.
    m_customEventListPage->updateCustomEventList(m_xml, m_profileXmlPath, m_currentProfileIndex, m_keyNameMap);
    m_colorWheelTool->updataAllUI();

    // Type 1 is a mouse. Its button names are renewed before the assignments are written over
    // them.
    if (m_currentHidInfo.type == 1) {
        retranslateMouseButtonName();
        showMouseAssignments();
        if (m_mouseLightPage)
            m_mouseLightPage->updataAllUI();
        m_mousePerformanceView->updataAllUI();
        m_mouseConfigView->updataAllUI();
    }

    // Selecting the current layer again refills what it shows; an index outside 0 to 2 means there
    // is no layer to refill.
    if (m_onboardMode == 1 && m_onboardLayer >= 0 && m_onboardLayer <= 2)
        onCurIndexChangedOn_board(m_onboardLayer);
}

// Puts the default texts on the mouse buttons, then overlays the custom assignments of the current
// profile. m_customKeyCodeList is rebuilt on the way, so it matches the profile just read.
void DDevicePage::showMouseAssignments()
{
    if (!m_mousePage)
        return;
    m_mousePage->setDefaultButtonTexts();
    // Cleared before the profile check, so that without a profile the list ends up empty and the
    // buttons keep their default texts.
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
        // A code whose stored key is "-1" still enters the list, but its button keeps the default
        // text set above.
        if (QByteArray(info.keyCode) != "-1")
            m_mousePage->setMouseKeyInfo(code.toInt(), info);
    }
}
