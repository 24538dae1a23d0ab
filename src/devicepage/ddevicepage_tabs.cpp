// The main tabs (keys, light, third tab), the right-hand panel's close
// buttons, the profile-name label and help button filter, and resizing.

#include "ddevicepage.h"

#include "arrowwidget.h"
#include "cbnotice.h"
#include "colorwheeltool.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "devicepagelog.h"
#include "devicepagestyles.h"
#include "dmouselightpage.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "profileoperatemenutoolwidget.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

// The application build whose keyboards offer no on-board mode switch.
constexpr int kAppWithoutModeSwitch = 789;

// Every key button of the view's grid.
template<class Fn>
void forEachKey(keyboardPage *view, Fn fn)
{
    // The view may be null, since callers pass m_keyboardPage unchecked; nothing is done then, and
    // empty grid cells are skipped as well.
    if (!view)
        return;
    for (auto &row : view->keyGrid)
        for (keyboardButCustom *key : row)
            if (key)
                fn(key);
}

// Key tab and profile panel of a keyboard: plain key selection, no light
// editing; selectCurrent shows the current key selected.
void resetKeyboardView(keyboardPage *view, bool selectCurrent)
{
    if (!view)
        return;
    // Multi-selection, the side light and custom light editing are switched off before key editing
    // is set up, so the view does not keep a half-finished light selection under the key tab.
    view->setMultiSelectMode(false);
    view->setSideLightVisible(false);
    view->setCustomLightEditMode(false);
    view->clearMultiSelection();
    // Comes last, once the light modes are off. The keys tab passes true and gets the current key
    // selected; the profile panel passes false.
    view->setKeyEditMode(selectCurrent, true);
}

} // namespace

// Entry point for a user's click on a main tab. It settles an unsaved light edit first and only
// then hands the index to onCurIndexChangedMainPage, which does no settling itself. Code that
// calls that method directly has to settle the edit on its own where one can be open.
void DDevicePage::onMainTabClicked(int selIndex)
{
    // The keyboard's third tab opens the screen window over the page: the
    // light area stays as it is. Every other tab, the light tab again
    // included, loads its area anew.
    const bool screenWindow = m_currentHidInfo.type != 1 && selIndex == 2;
    // The && stops early for the screen window: a keyboard with index 2 never reaches
    // settleLightEdit, while a mouse (type 1) with index 2 does.
    if (!screenWindow && !settleLightEdit()) {
        // The click was not carried out, so the tab buttons are put back to match the page still
        // on show.
        restoreMainPageButtons();
        return;
    }
    onCurIndexChangedMainPage(selIndex);
}

// Switches the page to a tab, in this order: refusals, the keyboard's screen window, the
// keyboard's keys tab, its light tab, then the two mouse layouts. Each branch sets the stacked
// pages, button checks and frame heights it needs, because the previous tab may have left them
// otherwise.
void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    // The key tab stays the one checked.
    if (refuseUnloadedDevice()) {
        restoreMainPageButtons();
        return;
    }
    // Without a running HID loop nothing is switched; the user gets a notice instead.
    if (!m_currentHid || !m_currentHid->isLoopRunning()) {
        m_notice->showNotice(tr("Please open hid first!"), noticePosition());
        return;
    }
    const bool isMouse = m_currentHidInfo.type == 1;
    if (!isMouse && selIndex == 2) {
        // The third tab of a keyboard is its LCD screen window.
        qCDebug(lcDevicePage).noquote()
            << "------------------------------------- LCD -----------------------------------------------";
        // Returns before the frames below are touched, so the page behind the screen window keeps
        // its current tab.
        emit sigOpenLedScreen();
        return;
    }

    ui->frame_6->show();
    // The close buttons of the panel hide this frame, so choosing a tab has to bring it back.
    ui->frame_Custom->show();
    const bool modeSwitchShown =
        m_isSupportOnboard && DDataManager::getInstance()->getCurrentAppIndexNum() != kAppWithoutModeSwitch;

    if (!isMouse && selIndex == 0) {
        m_isLightTabShown = false;
        // The counterpart of the light tab, which turns the live preview on for the same keys;
        // leaving it on would keep light colours on the keys while they are being assigned.
        forEachKey(m_keyboardPage, [](keyboardButCustom *key) { key->setLivePreview(false); });
        ui->lightOperateFrame->hide();
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
        ui->frame_7->show();
        // The height limit follows the content below: 200 for a keyboard, 240 for the mouse DPI
        // page and 100 for the mouse light switch. Each layout sets its own, or the previous limit
        // would remain.
        ui->frame_6->setMaximumHeight(200);
        // Records the area on show: 0 for keys, 1 for the mouse light, 2 for the profile panel
        // opened from the profile label.
        m_stopPageIndexp = 0;
        resetKeyboardView(m_keyboardPage, true);

        // On-board mode shows the on-board profile controls and operate page 2; otherwise the
        // device picture and operate page 1 are used. The margins are updated after the on-board
        // frames are shown.
        if (m_onboardMode == 1) {
            ui->frame_HidDeviceTypeChang->setVisible(modeSwitchShown);
            ui->frame_OnboardProfile->show();
            ui->frame_OnboardDownload->show();
            updateContentMargins();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
            ui->pushButton_SoftKeyboard->setChecked(true);
            onCurIndexChangedOperate(2);
        } else {
            if (m_keyboardPage) {
                const QMap<int, keyboardButCustom *> keys = m_keyboardPage->getKeyButtonMap();
                // Codes are stored as text and looked up as numbers: "30" finds the key button
                // under 30. A code without a button on this keyboard yields null and is skipped.
                for (const QString &code : qAsConst(m_customKeyCodeList))
                    if (keyboardButCustom *key = keys.value(code.toInt()))
                        key->setAssigned(true);
            }
            ui->frame_HidDeviceTypeChang->setVisible(modeSwitchShown);
            ui->stackedWidget_Onboard->hide();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
            onCurIndexChangedOperate(1);
            ui->pushButton_CustomList->setChecked(true);
        }

        // The keys lie over the picture. Only the stacking order among the
        // siblings changes: window hints would make the children windows.
        if (m_keyboardImagePage)
            m_keyboardImagePage->lower();
        if (m_keyboardPage)
            m_keyboardPage->raise();
        return;
    }

    if (!isMouse && selIndex == 1) {
        forEachKey(m_keyboardPage, [](keyboardButCustom *key) { key->setLivePreview(true); });
        m_isLightTabShown = true;
        ui->frame_HidDeviceTypeChang->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        // A tab click gets here only after settleLightEdit agreed, so the change mark can be
        // dropped before the light page is loaded anew.
        clearLightConfigChanged();
        if (m_currentLink) {
            const DDeviceKeyboardLink::EffectList keys =
                m_currentLink->getEffectList(DDeviceKeyboardLink::KeyboardEffects);
            const DDeviceKeyboardLink::EffectList side = m_currentLink->getEffectList(DDeviceKeyboardLink::SideEffects);
            // The maxima of the key and side effects come from the connected link and are passed
            // on before showLightPage runs. Without a link this is left out and the page is still
            // shown.
            onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax,
                                                         side.brightnessMax);
        }
        showLightPage();
        return;
    }

    // A keyboard's indexes 0, 1 and 2 have returned above, so another index ends here with just
    // the two frames shown. From here on the device is a mouse.
    if (!isMouse)
        return;

    ui->frame_HidDeviceTypeChang->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();

    if (selIndex == 0) {
        m_stopPageIndexp = 0;
        ui->lightOperateFrame->hide();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->frame_7->show();
        ui->frame_6->setMaximumHeight(240);
        return;
    }

    // The mouse light tab.
    clearLightConfigChanged();
    // A mouse has two layouts: index 0 returned above, and any other index shows the light area.
    ui->lightOperateFrame->show();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_MouseLight);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(true);
    ui->pushButton_PerformanceChang->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(100);

    // The colour wheel gets the store and profile before the zones are selected on it below, so
    // that the zone data belongs to the current profile.
    m_colorWheelTool->setProfile(m_profileXmlPath, m_xml, m_currentProfileIndex);
    const QByteArray profile = QByteArray::number(m_currentProfileIndex);
    // The effect each zone uses in the profile (zones 0 Around, 1 Scroll,
    // 2 Logo); without a store the page's own values stand.
    auto effectInUse = [&](int zone, int fallback) {
        return m_xml ? m_xml->getLightUsingIndex(m_profileXmlPath, profile, zone) : fallback;
    };
    // The Around type is stored back in the member because the link and the last setLedSelMode
    // call below both use it. Scroll and Logo types are just passed on.
    m_mouseAroundLedType = effectInUse(0, m_mouseAroundLedType);
    if (m_currentLink)
        m_currentLink->setMouseAroundLedType(m_mouseAroundLedType);
    sendDpiColorsToMouseLight();

    if (m_xml)
        m_ledOpenOrClose = m_xml->getLightOpenOrClose(m_profileXmlPath, profile);
    // A value of 0 means the light is on. With 0 the effect panel is visible and the switch shows
    // its "on" picture; with 1 the panel shown a few lines above is hidden again.
    ui->frame_Custom->setVisible(m_ledOpenOrClose == 0);
    ui->pushButton_LightOnOff->setStyleSheet(DevicePageStyles::lightSwitchSheet(m_ledOpenOrClose == 0));

    // Scroll, Logo, then Around, which stays selected in the panel.
    m_colorWheelTool->setLedSelMode(1, effectInUse(1, m_mouseScrollLedType), m_ledOpenOrClose);
    // getColorInfoData takes no zone, so it has to be read right after the setLedSelMode call for
    // the zone meant. Moving this below the next call would hand the Logo's data to the Scroll
    // light.
    m_mouseLightDealMain->applyScrollLightEffect(m_colorWheelTool->getColorInfoData());
    m_colorWheelTool->setLedSelMode(2, effectInUse(2, m_mouseLogoLedType), m_ledOpenOrClose);
    m_mouseLightDealMain->applyLogoLightEffect(m_colorWheelTool->getColorInfoData());
    m_colorWheelTool->setLedSelMode(0, m_mouseAroundLedType, m_ledOpenOrClose);
    m_mouseLightDealMain->applyAroundLightEffect(m_colorWheelTool->getColorInfoData());

    if (m_mouseLightPage)
        m_mouseLightPage->loadLinkStatus();
    m_stopPageIndexp = 1;
    ui->frame_Custom->setVisible(m_ledOpenOrClose == 0);
    if (m_mouseLightPage)
        m_mouseLightPage->setLightTypeSelectDisabled(m_ledOpenOrClose);
}

// Closing the key panel also returns the tool area to its default page, which is DPI for a mouse
// and performance for a keyboard.
void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    ui->frame_Custom->hide();
    if (m_currentHidInfo.type == 1) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
    }
    // The margins are worked out again after the panel is hidden, and only in on-board mode.
    if (m_onboardMode == 1)
        updateContentMargins();
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    ui->frame_Custom->hide();
    if (m_onboardMode == 1)
        updateContentMargins();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    // The profile panel took the tabs' highlight and the light area: closing
    // it goes back to the keys tab, with the panel closed.
    if (m_currentHid && m_currentHid->isLoopRunning())
        onCurIndexChangedMainPage(0);
    // Placed outside the condition, so the keys button is checked even when no HID loop runs and
    // the tab switch was left out.
    ui->pushButton_Custom->setChecked(true);
    // Has to follow the tab switch, because onCurIndexChangedMainPage shows this frame again.
    ui->frame_Custom->hide();
    if (m_onboardMode == 1)
        updateContentMargins();
}

void DDevicePage::on_pushButton_MoreOperate_clicked()
{
    auto *menu = new proFileOperateMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    // The popup is kept in the member that eventFilter also uses to hide it when the mouse leaves
    // toolButton_Explain.
    m_arrowWidget = new ArrowWidget(0, this);
    m_arrowWidget->setWidgetSize(240, 220);
    m_arrowWidget->setArrowPos(113);
    m_arrowWidget->setCenterWidget(menu);
    QPushButton *button = ui->pushButton_MoreOperate;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 10));
    // The 120 is half the popup's width of 240, which centres it on the button. With the anchor at
    // (500, 300) the popup goes to (380, 290).
    m_arrowWidget->move(anchor - QPoint(120, 10));
    m_arrowWidget->show();
    m_arrowWidget->activateWindow();
}

// Returning true consumes the event, and false lets the watched widget handle it. The profile text
// edit goes to its own filter, a left click on the profile name opens the profile panel, and the
// explain button's enter and leave events toggle its popup but still reach the base class.
bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->textEdit_profileName)
        return profileNameKeyFilter(event);
    if (watched == ui->label_currentProfileName) {
        if (event->type() != QEvent::MouseButtonPress
            || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (refuseUnloadedDevice())
            return false;
        if (!m_currentHid || !m_currentHid->isLoopRunning()) {
            m_notice->showNotice(tr("Please open hid first!"), noticePosition());
            return false;
        }
        // The profile panel is not opened in on-board mode; the user is told to leave that mode
        // first.
        if (m_onboardMode == 1) {
            m_notice->showNotice(tr("Currently in On-board mode, please exit first"), noticePosition());
            return false;
        }
        // The light area goes: an unsaved edit on it is settled first.
        if (!settleLightEdit())
            return true;

        // The profile panel.
        ui->lightOperateFrame->hide();
        qCDebug(lcDevicePage).noquote() << "-------------- Label [profile name] Clicked ---------------";
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        // Marks the profile panel as the area on show; the tab buttons below are set to match,
        // with the third one checked.
        m_stopPageIndexp = 2;
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(false);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(true);
        if (m_currentHidInfo.type == 1) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
            ui->frame_7->show();
            ui->frame_6->setMaximumHeight(240);
        } else {
            // No key is shown selected, as the panel that would edit it has been replaced by the
            // profile list.
            resetKeyboardView(m_keyboardPage, false);
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
            ui->pushButton_Performance->setChecked(true);
            ui->frame_7->show();
            ui->frame_6->setMaximumHeight(200);
        }
        // The list is loaded once the panel is set up, for both kinds of device.
        loadProfileList(0);
        return true;
    }

    if (watched == ui->toolButton_Explain) {
        if (event->type() == QEvent::Enter)
            showOnboardExplain();
        else if (event->type() == QEvent::Leave && m_arrowWidget)
            m_arrowWidget->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Runs after the base class has handled the event, so the margins are worked out for the new
    // size.
    updateContentMargins();
}
