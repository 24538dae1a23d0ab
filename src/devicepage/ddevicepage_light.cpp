// The lighting topic: the effect buttons, the effect lists a device reports
// after its load, the light panel's signals, the keyboard's light
// configuration reports and the light switches.

#include "ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "arrowwidget.h"
#include "devicepagebuttons.h"
#include "devicepagelight.h"
#include "devicepagelog.h"
#include "devicepagestyles.h"
#include "devicepagetables.h"
#include "dmouselightpage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "sidelightbuttoncustom.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "protocol/lighting.h"
#include "protocol/mouselight.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QSignalBlocker>

using namespace DevicePageLight;

// Clears the marks of the main effect buttons. A keyboard's backlight and a mouse's around zone
// share this table, so one reset serves both device kinds; callers reset the row before they mark
// a button in it.
void DDevicePage::resetLedButtons()
{
    resetPanelButtons(DevicePageTables::keyboardEffectButtons());
}

// The side-light counterpart, used before a side effect's button is marked.
void DDevicePage::resetSideLedButtons()
{
    resetPanelButtons(DevicePageTables::sideEffectButtons());
}

// Scroll and logo share one set of buttons, so this clears the marks of both zones together.
void DDevicePage::resetScrollAndLogoLedButtons()
{
    resetPanelButtons(DevicePageTables::scrollLogoEffectButtons());
}

// Gives the highest speed the device reported for a zone. The zone number depends on the device:
// on a mouse 0 is around, 1 scroll and 2 logo; on a keyboard 0 is the backlight and any other
// number the side light. Without a link the result is 0.
int DDevicePage::lightSpeedMax(int zone) const
{
    if (!m_currentLink)
        return 0;
    using Link = DDeviceKeyboardLink;
    if (m_currentHidInfo.type == 1) {
        const Link::EffectListId ids[3] = {Link::MouseAroundEffects, Link::MouseScrollEffects, Link::MouseLogoEffects};
        // The range check comes before the array is indexed, so a zone such as -1 or 3 gives 0 on
        // a mouse.
        return zone >= 0 && zone < 3 ? m_currentLink->getEffectList(ids[zone]).speedMax : 0;
    }
    return m_currentLink->getEffectList(zone == 0 ? Link::KeyboardEffects : Link::SideEffects).speedMax;
}

// Same zone numbering and same zero results as lightSpeedMax(). Callers pass both values of a zone
// to clampedLight(), so the two methods must keep choosing the same list.
int DDevicePage::lightBrightnessMax(int zone) const
{
    if (!m_currentLink)
        return 0;
    using Link = DDeviceKeyboardLink;
    if (m_currentHidInfo.type == 1) {
        const Link::EffectListId ids[3] = {Link::MouseAroundEffects, Link::MouseScrollEffects, Link::MouseLogoEffects};
        return zone >= 0 && zone < 3 ? m_currentLink->getEffectList(ids[zone]).brightnessMax : 0;
    }
    return m_currentLink->getEffectList(zone == 0 ? Link::KeyboardEffects : Link::SideEffects).brightnessMax;
}

// ---- Which effects the device offers ------------------------------------

void DDevicePage::updateSupportedLightEffects()
{
    // For keyboards; a mouse goes through updateMouseLightEffects(), which fills the same main
    // buttons from other lists.
    updateKeyboardLightEffects();
    updateSideLightEffects();
}

// Rebuilds the visible backlight buttons from the effect list the link holds. Without a link the
// list is empty, and Custom and Musical Rhythm alone stay visible.
void DDevicePage::updateKeyboardLightEffects()
{
    const DDeviceKeyboardLink::EffectList list =
        m_currentLink ? m_currentLink->getLightTypeList() : DDeviceKeyboardLink::EffectList();
    const auto &buttons = DevicePageTables::keyboardEffectButtons();
    for (const auto &entry : buttons) {
        // The row is set back to its two fixed buttons before the reported ones are shown, so
        // buttons of a device shown earlier do not linger.
        if (QWidget *button = panelButton(this, buttons, entry.id))
            button->setVisible(entry.id == 11 || entry.id == 14); // Custom, Musical Rhythm
    }
    for (int id : list.ids) {
        if (id == 100) // the program's own effect has its button already
            continue;
        // The device reports effect numbers while the table is keyed by button numbers, and the
        // two differ: Custom is effect 10 but button 11. An effect without a button is passed
        // over.
        if (QWidget *button = panelButton(this, buttons, buttonOfKeyboardEffect(id)))
            button->show();
    }
    // Before the reply the panel keeps the ranges it has.
    if (!list.ids.isEmpty())
        m_colorWheelTool->setSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

// Unlike the backlight, the side light has no fixed buttons: with an empty list the frame and its
// buttons stay hidden, and the panel keeps its side ranges.
void DDevicePage::updateSideLightEffects()
{
    const DDeviceKeyboardLink::EffectList list =
        m_currentLink ? m_currentLink->getSideLightTypeList() : DDeviceKeyboardLink::EffectList();
    const auto &buttons = DevicePageTables::sideEffectButtons();
    ui->frame_19->hide();
    for (const auto &entry : buttons)
        if (QWidget *button = panelButton(this, buttons, entry.id))
            button->hide();
    if (!list.ids.isEmpty()) {
        ui->frame_19->show();
        for (int id : list.ids)
            if (QWidget *button = panelButton(this, buttons, buttonOfSideEffect(id)))
                button->show();
        // Passed on inside this branch, so that an empty list does not replace the panel's ranges.
        m_colorWheelTool->setSideLightSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
    }
}

// For a mouse whose scroll and logo marks should start afresh. When marks must survive, call
// offerMouseLightEffects() alone, as takeLateEffectLists() does.
void DDevicePage::updateMouseLightEffects()
{
    resetScrollAndLogoLedButtons();
    offerMouseLightEffects();
}

// Shows the effects of the mouse zones and hands their ranges to the engine and the panel, without
// touching marks. The keyboard's side-light frame is hidden even when there is no link.
void DDevicePage::offerMouseLightEffects()
{
    ui->frame_19->hide();
    if (!m_currentLink)
        return;
    using Link = DDeviceKeyboardLink;
    const Link::EffectList around = m_currentLink->getEffectList(Link::MouseAroundEffects);
    const Link::EffectList scroll = m_currentLink->getEffectList(Link::MouseScrollEffects);
    const Link::EffectList logo = m_currentLink->getEffectList(Link::MouseLogoEffects);
    // One filled list is enough for the ranges of the three zones to be passed on; with three
    // empty lists the engine and the panel keep what they have.
    if (!around.ids.isEmpty() || !scroll.ids.isEmpty() || !logo.ids.isEmpty()) {
        m_mouseLightDealMain->setMouseLightSpeedAndBrightness(around.speedMax, around.brightnessMax, scroll.speedMax,
                                                              scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
        m_colorWheelTool->setMouseAroundSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax);
        m_colorWheelTool->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
        m_colorWheelTool->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
    }
    const auto &buttons = DevicePageTables::keyboardEffectButtons();
    // Custom and Musical Rhythm are hidden here too, whereas a keyboard keeps them: a mouse shows
    // just what its around list names.
    for (const auto &entry : buttons)
        if (QWidget *button = panelButton(this, buttons, entry.id))
            button->hide();
    for (int id : around.ids)
        if (QWidget *button = panelButton(this, buttons, buttonOfAroundEffect(id)))
            button->show();
    const auto &scrollButtons = DevicePageTables::scrollLogoEffectButtons();
    // Scroll effects use their own number as the button number, so 0 to 3 need no translation and
    // other numbers are skipped.
    for (int id : scroll.ids)
        if (id >= 0 && id <= 3)
            if (QWidget *button = panelButton(this, scrollButtons, id))
                button->show();
}

// Saves the light configuration a type 3 keyboard reported, at most once per zone while its stored
// flag is set. The result speaks of the side light alone: true means this very call saved it, so
// the caller should load it from the profile. Saving just the backlight still returns false.
bool DDevicePage::storeReportedLightConfig()
{
    if (m_hidDeviceType != 3 || m_currentHidInfo.type != 0 || !m_currentLink)
        return false;
    if (!m_currentLink->isLightConfigStored(0)) {
        m_currentLink->saveLightConfig(0);
        m_currentLink->setLightConfigStored(0, true);
    }
    // While the side effect list is empty the side zone is left unstored and unflagged, so a later
    // call can still save it once the list has come.
    if (m_currentLink->isLightConfigStored(1) || m_currentLink->getSideLightTypeList().ids.isEmpty())
        return false;
    m_currentLink->saveLightConfig(1);
    m_currentLink->setLightConfigStored(1, true);
    return true;
}

// True for a type 3 keyboard that reported at least one side effect. Before the list arrives this
// is false, which is why takeLateEffectLists() asks again.
bool DDevicePage::offersOnboardSideLightFunctions() const
{
    return m_currentHidInfo.type == 0 && m_hidDeviceType == 3 && m_currentLink
           && !m_currentLink->getSideLightTypeList().ids.isEmpty();
}

// ---- Effect lists that come after the load ----------------------------------

void DDevicePage::takeLateEffectLists()
{
    // Brings panel and engines in line with effect lists that arrived after the device was loaded,
    // without treating it as a user's choice. The ranges are set first, then the values already
    // held are clamped to them. The keyboard branch uses m_currentLink directly, so a link must be
    // set when this is called.
    qCDebug(lcDevicePage) << "effect lists came after the load:" << currentHidPath();
    if (m_currentHidInfo.type == 1) {
        // The marks of the zones' effects stay: nothing was chosen anew.
        offerMouseLightEffects();
        // Needs the maxima that offerMouseLightEffects() has just passed to the panel, so it must
        // follow that call.
        m_colorWheelTool->takeZoneMaxima();
        const MouseLightState &engine = m_mouseLightDealMain->lightState();
        // Each zone's stored effect is read from the engine, clamped with that zone's own maxima
        // and stored back. It is stored, not applied, since no effect was chosen.
        m_mouseLightDealMain->storeAroundLightEffect(
            clampedLight(engine.around.effect.stored, lightSpeedMax(0), lightBrightnessMax(0)));
        m_mouseLightDealMain->storeScrollLightEffect(
            clampedLight(engine.scroll.effect.stored, lightSpeedMax(1), lightBrightnessMax(1)));
        m_mouseLightDealMain->storeLogoLightEffect(
            clampedLight(engine.logo.effect.stored, lightSpeedMax(2), lightBrightnessMax(2)));
        return;
    }
    updateSupportedLightEffects();
    const DDeviceKeyboardLink::EffectList keys = m_currentLink->getLightTypeList();
    const DDeviceKeyboardLink::EffectList sides = m_currentLink->getSideLightTypeList();
    // The engine learns the new ranges before its stored effects are clamped and handed back
    // further down.
    onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, sides.speedMax,
                                                 sides.brightnessMax);
    // The button was set when the side list could still be empty, so its visibility is decided
    // again now.
    if (m_onboardMode == 1)
        ui->toolButton_SideLightAbout->setVisible(offersOnboardSideLightFunctions());
    // The zone edited keeps its values, within the new ranges; the engine
    // runs on with what it was given, within them too.
    m_colorWheelTool->takeZoneMaxima();
    const LightEngineState &engine = m_lightDealMain->effectState();
    m_lightDealMain->storeKeyboardLightEffect(
        clampedLight(engine.keyboard.stored, lightSpeedMax(0), lightBrightnessMax(0)));
    // Stays false without a profile, since there is then nowhere to store the report; the side
    // light then keeps the engine's own values.
    bool sideStored = false;
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        // Stored as the load stores it: not a change the keyboard made of
        // itself, which would reload the zones over the user's edit.
        const QSignalBlocker quiet(m_currentLink);
        sideStored = storeReportedLightConfig();
    }
    // Starts as the engine's stored side effect and is replaced by the profile's item when the
    // report has just been saved.
    colorInfoData side = engine.side.stored;
    if (sideStored) {
        // The side light as the keyboard reported it, as the load runs it.
        const QByteArray idx = QByteArray::number(m_currentProfileIndex);
        m_sideLedType = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 1);
        if (m_xml->getLightItem(m_profileXmlPath, idx, 1, m_sideLedType, side)) {
            // Applied and not merely stored, because the keyboard's own side effect is new to the
            // engine and has to start running. The return keeps the store below from following it.
            m_lightDealMain->applySideLightEffect(clampedLight(side, lightSpeedMax(1), lightBrightnessMax(1)));
            return;
        }
    }
    // Reached when nothing new was saved or the profile has no item for the effect.
    m_lightDealMain->storeSideLightEffect(clampedLight(side, lightSpeedMax(1), lightBrightnessMax(1)));
}

// ---- Choosing an effect ---------------------------------------------------

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    // Handles a click on a main effect button. The argument is a button number; it is translated
    // to an effect, the effect is started through keyBoardLedType(), and the button is marked. An
    // unloaded device is refused before any state changes.
    if (refuseUnloadedDevice())
        return;
    // m_stopPageIndexp is 1 while the light area is shown; there a new choice counts as unsaved
    // until OK or Cancel.
    if (m_stopPageIndexp == 1)
        m_isLightConfigChanged = true;
    // Kept as the button number, not the effect: onLightConfigHaveChanged() compares it with 11 to
    // recognise Custom.
    m_selectLedIndex = selIndex;
    resetLedButtons();
    const bool mouse = m_currentHidInfo.type == 1;
    // The same button can stand for different effects on a mouse and on a keyboard, hence the two
    // translations.
    const int ledType = mouse ? aroundEffectOfButton(selIndex) : keyboardEffectOfButton(selIndex);
    if (ledType == NoEffect)
        return;
    keyBoardLedType(ledType);
    markSelected(panelButton(this, DevicePageTables::keyboardEffectButtons(), selIndex));
}

// Starts an effect in the backlight or around zone. The panel switches to the effect first, so
// that the values read back from it are those of the new effect and not of the one before. Then
// the link is told, the light queue is asked to empty, and the engine runs the effect.
void DDevicePage::keyBoardLedType(int ledType)
{
    m_colorWheelTool->setLedType(ledType, m_ledOpenOrClose);
    const colorInfoData rec = clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(0), lightBrightnessMax(0));
    if (m_currentHidInfo.type == 1) {
        // Effect 7 of the around zone works with the DPI colours, so the engine gets them before
        // the effect is applied.
        if (ledType == 7)
            sendDpiColorsToMouseLight();
        if (m_currentLink)
            m_currentLink->setMouseAroundLedType(ledType);
        // Asked for before the new effect is applied, so that reports queued for the previous
        // effect do not mix with the new ones.
        if (m_currentHid)
            m_currentHid->requestClearLightQueue();
        m_mouseLightDealMain->applyAroundLightEffect(rec);
        return;
    }
    if (m_currentLink)
        m_currentLink->setKeyboardLedType(ledType);
    if (m_currentHid)
        m_currentHid->requestClearLightQueue();
    m_lightDealMain->applyKeyboardLightEffect(rec);
    // Effect 100 is the music effect the program plays itself; choosing another effect switches
    // the engine's music mode off again.
    if (ledType == 100) {
        m_lightDealMain->setMusicRhythmEnabled(true);
    } else {
        m_lightDealMain->setMusicRhythmEnabled(false);
        const bool custom = ledType == 10;
        if (m_keyboardPage)
            m_keyboardPage->setCustomLightEditMode(custom);
        // The list of custom sets is loaded before its frame becomes visible.
        if (custom)
            loadCustomLightList();
        ui->frame_CustomLight->setVisible(custom);
    }
    raiseKeyboardLayer(ledType);
}

// The side-light twin of onCurIndexChanged_Led(): button number in, effect started, button marked,
// with the same refusal and the same unsaved flag.
void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    if (refuseUnloadedDevice())
        return;
    if (m_stopPageIndexp == 1)
        m_isLightConfigChanged = true;
    m_selectSideLedIndex = selIndex;
    resetSideLedButtons();
    const int ledType = sideEffectOfButton(selIndex);
    if (ledType == NoEffect)
        return;
    keyBoardSideLedType(ledType);
    markSelected(panelButton(this, DevicePageTables::sideEffectButtons(), selIndex));
}

// Starts a side effect in panel and engine. As with the backlight, the panel must switch first
// because its values are read back in the next statement.
void DDevicePage::keyBoardSideLedType(int ledType)
{
    m_colorWheelTool->setLedType(ledType, m_ledOpenOrClose);
    m_lightDealMain->applySideLightEffect(
        clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(1), lightBrightnessMax(1)));
}

// ---- Marking the button of a loaded effect --------------------------------

void DDevicePage::onSelectKeyboardLightType(int selLedType)
{
    // Goes the opposite way to onCurIndexChanged_Led(): an effect number comes in and its button
    // is marked, with no effect started. The custom editing state follows the effect, so that
    // effect 10 opens the list of sets and any other closes it.
    const bool custom = selLedType == 10;
    if (m_keyboardPage)
        m_keyboardPage->setCustomLightEditMode(custom);
    if (custom)
        loadCustomLightList();
    ui->frame_CustomLight->setVisible(custom);
    resetLedButtons();
    const int button = buttonOfKeyboardEffect(selLedType);
    // An effect without a button leaves the row unmarked and the selected index as it was.
    if (button < 0)
        return;
    markSelected(panelButton(this, DevicePageTables::keyboardEffectButtons(), button));
    m_selectLedIndex = button;
}

void DDevicePage::onSelectSideLightType(int selLedType)
{
    // Marks the button of a side effect without starting it; m_selectSideLedIndex changes just
    // when the effect has a button.
    resetSideLedButtons();
    const int button = buttonOfSideEffect(selLedType);
    if (button < 0)
        return;
    markSelected(panelButton(this, DevicePageTables::sideEffectButtons(), button));
    m_selectSideLedIndex = button;
}

void DDevicePage::onSelectMouseAroundLightType(int selLedType)
{
    // Marks the around effect on the main buttons. The link is told the effect number even when no
    // button stands for it.
    resetLedButtons();
    const int button = buttonOfAroundEffect(selLedType);
    if (button >= 0)
        markSelected(panelButton(this, DevicePageTables::keyboardEffectButtons(), button));
    if (m_currentLink)
        m_currentLink->setMouseAroundLedType(selLedType);
}

void DDevicePage::onSelectMouseScrollLightType(int selLedType)
{
    // Effect and button numbers are equal here, so 0 to 3 are marked directly; any other number
    // leaves the row cleared.
    resetScrollAndLogoLedButtons();
    if (selLedType >= 0 && selLedType <= 3)
        markSelected(panelButton(this, DevicePageTables::scrollLogoEffectButtons(), selLedType));
}

void DDevicePage::onSelectMouseLogoLightType(int selLedType)
{
    // The logo zone uses the scroll zone's buttons, so marking one zone replaces the other's mark.
    onSelectMouseScrollLightType(selLedType);
}

// ---- Zone tabs --------------------------------------------------------------

void DDevicePage::handKeyGridToLightEngine()
{
    // The engine works on the keyboard page's key grid, so this has to run before a backlight
    // effect is applied; loading the backlight zone does so.
    if (m_keyboardPage)
        m_lightDealMain->setKeyButtons(m_keyboardPage->keyGrid);
}

// Loads one zone into panel and engine: 0 is the backlight, any other number the side light. The
// effect comes from the profile when there is one, and the values travel from the profile through
// the panel to the engine. showLightPage() and a change made on the keyboard also load their zone
// through here.
void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qCDebug(lcDevicePage) << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                             "-------------------------------------------";
    if (refuseUnloadedDevice())
        return;
    // Loading a zone replaces what the panel holds: an unsaved edit is
    // settled first, and a closed question leaves the zone edited shown.
    if (!settleLightEdit()) {
        const bool side = m_colorWheelTool->ledSelMode() == 1;
        ui->pushButton_KeyboardLed->setChecked(!side);
        ui->pushButton_SideLed->setChecked(side);
        return;
    }
    // The zone loaded has its tab checked, whatever the question's wait let
    // through (the keyboard reporting the other zone's change meanwhile).
    (selIndex == 0 ? ui->pushButton_KeyboardLed : ui->pushButton_SideLed)->setChecked(true);
    m_colorWheelTool->setSideLightSelected(selIndex != 0);
    const QString model = QString::fromLatin1(m_currentHidInfo.hidName);
    DDeviceListItem *row = m_deviceItemMap.value(currentHidPath());
    if (row)
        m_lightDealMain->setDeviceModel(model);
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    // Reads the effect in use from the profile; without a profile the effect number remembered in
    // the member is used.
    auto usingIndex = [&](int zone, int fallback) {
        return m_xml && !m_profileXmlPath.isEmpty() ? m_xml->getLightUsingIndex(m_profileXmlPath, idx, zone) : fallback;
    };
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        handKeyGridToLightEngine();
        m_keyboardLedType = usingIndex(0, m_keyboardLedType);
        if (m_currentLink)
            m_currentLink->setKeyboardLedType(m_keyboardLedType);
        raiseKeyboardLayer(m_keyboardLedType);
        // A device with a row in the list also gives the engine its layout, taken from the key
        // count of the model, and its identity. Music is set up with the same key count, before
        // the effect is applied below.
        if (row) {
            const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(model);
            m_lightDealMain->setLayoutId(keyCount);
            m_lightDealMain->setMcuName(row->getIdentityText());
            m_lightDealMain->initMusicRhythm(keyCount, 11, 30.0, 930.0);
        }
        // Switched off first and on again just for a keyboard page that has a side light, so the
        // setting of an earlier keyboard does not remain.
        m_lightDealMain->setSideLightHave(false);
        if (m_keyboardPage && m_keyboardPage->isSideLightHave()) {
            m_lightDealMain->setSideLightHave(true);
            m_lightDealMain->setSideLightButtons(m_keyboardPage->getSideLightButtons());
            m_sideLedType = usingIndex(1, m_sideLedType);
            // The panel holds one zone at a time, so it visits the side light first to give the
            // engine that effect. The backlight is loaded after it, so the panel ends on the zone
            // the user asked for.
            m_colorWheelTool->setLedSelMode(1, m_sideLedType, m_ledOpenOrClose);
            m_lightDealMain->applySideLightEffect(
                clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(1), lightBrightnessMax(1)));
        } else if (m_keyboardPage) {
            m_lightDealMain->setSideLightButtons(m_keyboardPage->getSideLightButtons());
        }
        m_colorWheelTool->setLedSelMode(0, m_keyboardLedType, m_ledOpenOrClose);
        m_lightDealMain->applyKeyboardLightEffect(
            clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(0), lightBrightnessMax(0)));
        // Follows the loaded effect: on for 100, off for anything else, so that music left running
        // by an earlier effect stops.
        m_lightDealMain->setMusicRhythmEnabled(m_keyboardLedType == 100);
        return;
    }
    // The side zone alone: the backlight effect already running in the engine is not applied
    // again.
    m_sideLedType = usingIndex(1, m_sideLedType);
    m_lightDealMain->setSideLightHave(true);
    ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
    m_colorWheelTool->setLedSelMode(1, m_sideLedType, m_ledOpenOrClose);
    m_lightDealMain->applySideLightEffect(
        clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(1), lightBrightnessMax(1)));
}

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                               int sideSpeedMax, int sideBrightnessMax)
{
    // Hands the ranges on unchanged; the order is keyboard speed and brightness, then side speed
    // and brightness.
    m_lightDealMain->setKeyboardAndSideLightSpeedAndBrightness(keyboardSpeedMax, keyboardBrightnessMax,
                                                               sideSpeedMax, sideBrightnessMax);
}

// ---- Live preview, OK and Cancel ------------------------------------------

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    // Takes a change of the panel's values to the engine. The source decides how: 2 and 3 store
    // the values without running them, other sources apply them as a live preview. ledSelMode is
    // the zone, numbered as for lightSpeedMax().
    if (refuseUnloadedDevice())
        return;
    const bool store = lightConfigChangedFrom == 2 || lightConfigChangedFrom == 3;
    const colorInfoData rec =
        clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(ledSelMode), lightBrightnessMax(ledSelMode));
    if (ledSelMode < 0)
        return; // no zone is being edited
    // A change on the light area is unsaved until OK: the panel keeps it
    // out of the profile until then.
    if (m_stopPageIndexp == 1)
        m_isLightConfigChanged = true;
    // A mouse takes the change in its own engine whichever page area is shown; a keyboard takes
    // most changes just while the light area is.
    if (m_currentHidInfo.type == 1) {
        switch (ledSelMode) {
        case 0:
            store ? m_mouseLightDealMain->storeAroundLightEffect(rec) : m_mouseLightDealMain->applyAroundLightEffect(rec);
            break;
        case 1:
            store ? m_mouseLightDealMain->storeScrollLightEffect(rec) : m_mouseLightDealMain->applyScrollLightEffect(rec);
            break;
        case 2:
            store ? m_mouseLightDealMain->storeLogoLightEffect(rec) : m_mouseLightDealMain->applyLogoLightEffect(rec);
            break;
        default:
            break;
        }
        return;
    }
    // Any zone but 0 is the side light on a keyboard. Outside the light area the change is
    // dropped.
    if (ledSelMode != 0) {
        if (m_stopPageIndexp == 1)
            store ? m_lightDealMain->storeSideLightEffect(rec) : m_lightDealMain->applySideLightEffect(rec);
        return;
    }
    // While Custom is chosen a preview paints the selected keys alone and does not start an
    // effect. The colours stay on the keys until onSendSetKeyboardColorData() writes them to the
    // profile.
    if (m_selectLedIndex == 11) { // Custom: the colour goes to the selected keys
        if (store)
            m_lightDealMain->storeKeyboardLightEffect(rec);
        else if (m_keyboardPage)
            m_keyboardPage->setSelectedKeysColor(rec.ledModeR, rec.ledModeG, rec.ledModeB);
        return;
    }
    if (m_stopPageIndexp == 1)
        store ? m_lightDealMain->storeKeyboardLightEffect(rec) : m_lightDealMain->applyKeyboardLightEffect(rec);
}

// Runs on the panel's OK for the backlight. A custom effect is written key by key into the
// selected set and then sent as a set; any other effect is sent as one configuration report.
// m_keyboardLedType is updated in both cases, as it is the fallback when no profile can be asked.
void DDevicePage::onSendSetKeyboardColorData()
{
    qCDebug(lcDevicePage) << "------------------------ *** Keyboard onSendSetKeyboardColorData *** "
                             "------------------------";
    // The panel's OK: its success slot says why nothing went.
    if (m_isDeviceUnloaded)
        return;
    const colorInfoData rec = m_colorWheelTool->getColorInfoData();
    m_keyboardLedType = rec.ledType;
    if (rec.ledType == 10) {
        if (!m_isLightTabShown) {
            // Off the light tab the stored sets are sent as they are.
            loadCustomLightList();
            if (m_selectedCustomLight)
                sendCustomLight(m_selectedCustomLight->getUsingFlagIndex());
            return;
        }
        // Without a selected set or a profile there is nothing to write the key colours into.
        if (!m_selectedCustomLight || !m_xml)
            return;
        const QByteArray idx = QByteArray::number(m_currentProfileIndex);
        const QByteArray setIndex = m_selectedCustomLight->getIndex().toUtf8();
        // The set is emptied before it is refilled, so a key that has since been turned black does
        // not keep its old entry.
        m_xml->clearCustomLedItems(m_profileXmlPath, idx, setIndex);
        if (m_keyboardPage) {
            for (int r = 0; r < kGridRows; ++r) {
                for (int c = 0; c < kGridColumns; ++c) {
                    keyboardButCustom *key = m_keyboardPage->keyGrid[r][c];
                    if (!key)
                        continue;
                    const QColor color = key->getLightColor();
                    // Black counts as unlit: such keys are not written, so the set holds lit keys
                    // alone.
                    if (color.red() == 0 && color.green() == 0 && color.blue() == 0)
                        continue;
                    const int code = key->getKeyDec();
                    // Negative codes are skipped, apart from -10, which is stored like a normal
                    // key.
                    if (code < 0 && code != -10)
                        continue;
                    CustomLightKeyInfo item;
                    // qstrncpy cuts a text that is too long and still ends it with a zero byte, so
                    // the fixed-size fields cannot overflow.
                    qstrncpy(item.keyCode, QByteArray::number(code).constData(), sizeof item.keyCode);
                    QString caption = key->getKeyCharacter();
                    caption.remove(QLatin1Char('"'));
                    // Double quotes are stripped from captions, yet the name of code 52 contains
                    // one. It is therefore given as a fixed text that bypasses the stripping.
                    const QByteArray name = code == 52 ? QByteArray("' \"") : caption.toUtf8();
                    qstrncpy(item.codeName, name.constData(), sizeof item.codeName);
                    // X holds the row and Y the column, so a key in row 2, column 5 is stored as X
                    // 2, Y 5. Code that reads the set must use the same order.
                    item.indexX = r;
                    item.indexY = c;
                    item.colorR = color.red();
                    item.colorG = color.green();
                    item.colorB = color.blue();
                    // The alpha stored is the fixed constant and not the alpha of the key's
                    // colour.
                    item.transparentNum = kSentAlpha;
                    m_xml->addCustomLedItem(m_profileXmlPath, idx, setIndex, item);
                }
            }
        }
        // A set marked "Using" is sent under its own flag index; any other set is sent under index
        // 2.
        sendCustomLight(m_selectedCustomLight->getUsingStatus() == QLatin1String("Using")
                            ? m_selectedCustomLight->getUsingFlagIndex()
                            : 2);
        return;
    }
    // The engine's preview is renewed while the light tab is shown; the report goes to the
    // keyboard in either case.
    if (m_isLightTabShown)
        m_lightDealMain->applyKeyboardLightEffect(clampedLight(rec, lightSpeedMax(0), lightBrightnessMax(0)));
    send0x07Cmd(rec);
}

// Builds and writes one configuration report for either keyboard zone. The command chooses the
// zone: the side-light command uses the ranges of zone 1, any other those of zone 0. Clamping
// happens here as well, so callers may pass the panel's raw values.
void DDevicePage::writeKeyboardLightReport(unsigned char cmd, const colorInfoData &colorData)
{
    colorInfoData rec = clampedLight(colorData, lightSpeedMax(cmd == HidReport::CmdSideLightConfig ? 1 : 0),
                                     lightBrightnessMax(cmd == HidReport::CmdSideLightConfig ? 1 : 0));
    if (rec.ledType == 0)
        rec.ledModeType = 0; // Static has no full-colour mode
    HidReport report;
    protocol::LightConfig::fromColorInfo(rec).encodeWrite(report.data(), cmd);
    const bool side = cmd == HidReport::CmdSideLightConfig;
    // A missing device and a negative write result are treated alike: a warning in the log and no
    // message to the user.
    if (!m_currentHid || m_currentHid->writeCmdData(report.data(), HidReport::Size) < 0) {
        qCWarning(lcDevicePage) << (side ? "USB serial port [Write Side Led] Failed ..."
                                         : "USB serial port [Write Led] Failed ...");
        return;
    }
    qCDebug(lcDevicePage) << QStringLiteral("USB serial port [Write %1] Successful ... ledType:%2")
                                 .arg(side ? QStringLiteral("Side Led") : QStringLiteral("Led"))
                                 .arg(rec.ledType);
}

void DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    // A keyboard of type 3 takes a configuration only after it reported its own.
    if (m_hidDeviceType == 3 && (!m_currentLink || !m_currentLink->isKeyboardLightConfigReceived()))
        return;
    qCDebug(lcDevicePage) << "------------- **** 67890 [KB] hidName:" << m_currentHidInfo.hidName
                          << " ledType:" << colorData.ledType << "  ledBrightness:" << colorData.ledBrightness
                          << "  ledSpeed:" << colorData.ledSpeed << " ledModeR:" << colorData.ledModeR
                          << "  ledModeG:" << colorData.ledModeG << "  ledModeB:" << colorData.ledModeB;
    // The values go on as they came, because writeKeyboardLightReport() does the clamping.
    writeKeyboardLightReport(HidReport::CmdKeyboardLightConfig, colorData);
}

// Runs on OK for the side light. The effect is remembered as the fallback for loading the zone
// without a profile, then written with the side command.
void DDevicePage::onSendSetSideColorData()
{
    qCDebug(lcDevicePage) << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    if (m_isDeviceUnloaded)
        return;
    const colorInfoData rec = m_colorWheelTool->getColorInfoData();
    m_sideLedType = rec.ledType;
    writeKeyboardLightReport(HidReport::CmdSideLightConfig, rec);
}

void DDevicePage::onSetLightEffectSuccessful()
{
    // Nothing was stored or sent.
    if (refuseUnloadedDevice())
        return;
    // The edit counts as saved from here on, so the flag is dropped before the user is told.
    m_isLightConfigChanged = false;
    if (m_notice)
        m_notice->showNotice(tr("Set light effect successfully"), noticePosition());
}

// The button Cancel goes back to: the one of the effect in use when the
// model offers it, else Static where offered, else the first offered one;
// -1 when the model offers none.
static int cancelButton(const QWidget *page, const QVector<DevicePageTables::PanelButton> &table, int inUseButton)
{
    // Asks isHidden() and not isVisible(): a button whose parent page is not showing is not
    // visible, yet the model may still offer it. A button number below 0 or one without a widget
    // counts as not offered.
    auto offered = [&](int id) {
        const CustomButton *button = id >= 0 ? panelButton(page, table, id) : nullptr;
        return button && !button->isHidden();
    };
    if (offered(inUseButton))
        return inUseButton;
    if (offered(0))
        return 0;
    // The fallback follows the order of the table, so the first button not hidden wins.
    for (const DevicePageTables::PanelButton &entry : table) {
        if (offered(entry.id))
            return entry.id;
    }
    return -1;
}

void DDevicePage::onLightCancelSettings(int ledSelMode)
{
    if (refuseUnloadedDevice())
        return;
    // Cancel goes back to the zone's effect in use, with its stored settings
    // and its preview; nothing is written to the device and nothing is left
    // to save.
    const bool mouse = m_currentHidInfo.type == 1;
    // Used when there is no profile to ask. Zone 0 is around or backlight; for a mouse 1 is scroll
    // and anything else logo; for a keyboard any other zone is the side light.
    const int fallback = ledSelMode == 0 ? (mouse ? m_mouseAroundLedType : m_keyboardLedType)
                         : mouse         ? (ledSelMode == 1 ? m_mouseScrollLedType : m_mouseLogoLedType)
                                         : m_sideLedType;
    const int inUse = m_xml && !m_profileXmlPath.isEmpty()
                          ? m_xml->getLightUsingIndex(m_profileXmlPath, QByteArray::number(m_currentProfileIndex),
                                                      ledSelMode)
                          : fallback;
    // Turns the effect into its button, using the translation of the zone. For example, a keyboard
    // whose profile uses effect 10 arrives at button 11, and scroll effect 5 has no button and
    // gives -1.
    const int inUseButton = ledSelMode == 0 ? (mouse ? buttonOfAroundEffect(inUse) : buttonOfKeyboardEffect(inUse))
                            : mouse         ? (inUse >= 0 && inUse <= 3 ? inUse : -1)
                                            : buttonOfSideEffect(inUse);
    int button = -1;
    if (ledSelMode == 0) {
        button = cancelButton(this, DevicePageTables::keyboardEffectButtons(), inUseButton);
        // Goes through the ordinary click slot, which brings back panel, preview and mark
        // together. That slot may set the unsaved flag again, which is settled at the end.
        if (button >= 0)
            onCurIndexChanged_Led(button);
    } else if (mouse) {
        button = cancelButton(this, DevicePageTables::scrollLogoEffectButtons(), inUseButton);
        if (button >= 0)
            onCurIndexChanged_ScrollAndLogoLed(button);
    } else {
        button = cancelButton(this, DevicePageTables::sideEffectButtons(), inUseButton);
        if (button >= 0)
            onCurIndexChanged_SideLed(button);
    }
    // Choosing the button may have raised the unsaved flag, so it is lowered again here. If a
    // substitute button had to be taken, the effect differs from the one in the profile and the
    // flag stays as it is.
    if (button >= 0 && button == inUseButton)
        m_isLightConfigChanged = false;
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    // The colour stops and their colours go to the keyboard page together; without a page they are
    // dropped.
    if (m_keyboardPage)
        m_keyboardPage->setColorBuildUp(listColorScale, listColor);
}

void DDevicePage::onInitColorOver()
{
    qCDebug(lcDevicePage) << "------------------- onInitColorOver ------------------";
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    // Answers a light change made on the keyboard itself. It concerns type 3 keyboards alone: with
    // the light tab shown the zone is loaded again, otherwise the configuration the link holds is
    // sent.
    qCDebug(lcDevicePage) << "------------------------------------- hidType" << hidType << " ledType:" << ledType;
    if (m_isDeviceUnloaded)
        return;
    if (m_hidDeviceType != 3 || m_currentHidInfo.type != 0)
        return;
    // With the tab hidden there is no panel to refresh. send0x07Cmd() still holds the report back
    // until the keyboard has reported its own configuration.
    if (!m_isLightTabShown) {
        if (m_currentLink)
            send0x07Cmd(m_currentLink->getKeyboardLightConfig());
        return;
    }
    // A keyboard without side effects has just the backlight, so zone 0 is loaded whatever zone
    // was reported.
    const bool backlightOnly = !m_currentLink || m_currentLink->getSideLightTypeList().ids.isEmpty();
    const int zone = backlightOnly ? 0 : hidType;
    // The user changed the effect on the keyboard itself: that replaces an
    // unsaved edit without a question, and the zones show what the keyboard
    // (and the profile, which the link has written) holds now. An edit of
    // the other zone is shown as stored again first.
    if (m_isLightConfigChanged) {
        // The zone is noted and the flag cleared before any reload, because
        // onCurIndexChanged_LedSelect() settles an unsaved edit first and could otherwise ask the
        // user about it.
        const int editedZone = m_colorWheelTool->ledSelMode();
        clearLightConfigChanged();
        // Compares backlight with side light, not exact numbers. If the side light was being
        // edited and the backlight changed, the side is reloaded first and the backlight after it.
        // For the same zone the reload below is enough, and -1 means no zone was edited.
        if (editedZone >= 0 && (editedZone != 0) != (zone != 0))
            onCurIndexChanged_LedSelect(editedZone);
    }
    // The reload checks the zone's tab.
    onCurIndexChanged_LedSelect(zone);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    if (m_isDeviceUnloaded)
        return;
    // The index of the custom set is all that is needed here; the zone and the effect number are
    // not used.
    funCustomLightItemChanged(usingCustomIndex);
}

void DDevicePage::onTipInfoDiaClose()
{
    // The mask may not have been created yet, hence the check.
    if (m_maskWidget)
        m_maskWidget->hide();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_arrowWidget)
        m_arrowWidget->hide();
}

// The engines repeat their own keep-alive of software light.
void DDevicePage::onSendLight0x17Cmd()
{
    // Empty by design: nothing to add to the engines' own keep-alive.
}

// ---- The light area, on/off and synchronisation ---------------------------

void DDevicePage::showLightPage()
{
    // Opens the light area: the panel gets its profile, the pages are switched, the backlight zone
    // is loaded, and then key editing is put aside. The profile must come first, because loading
    // the zone reads its values through the panel.
    ui->lightOperateFrame->show();
    m_colorWheelTool->setProfile(m_profileXmlPath, m_xml, m_currentProfileIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (m_keyboardPage) {
        // Several keys can be selected here, so that one colour can be given to them together in
        // Custom.
        m_keyboardPage->setMultiSelectMode(true);
        m_keyboardPage->setSideLightVisible(true);
    }
    // The panel loads the zones with the profile's light switch.
    if (m_xml && !m_profileXmlPath.isEmpty())
        m_ledOpenOrClose = m_xml->getLightOpenOrClose(m_profileXmlPath, QByteArray::number(m_currentProfileIndex));
    // Comes after the light switch was read, since the zone is loaded with m_ledOpenOrClose.
    onCurIndexChanged_LedSelect(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(100);
    // From here on changes count as unsaved edits. It is set after the zone has been loaded, so
    // that opening the area does not itself look like an edit.
    m_stopPageIndexp = 1;
    if (m_keyboardPage)
        m_keyboardPage->setKeyEditMode(false, false);
    // The key selected for an assignment is released, and its pointer cleared, so that it does not
    // stay marked in the light area.
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setSelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    // The switch is stored inverted: 0 means the light is on and 1 that it is off.
    ui->frame_Custom->setVisible(m_ledOpenOrClose == 0);
    ui->pushButton_LightOnOff->setStyleSheet(DevicePageStyles::lightSwitchSheet(m_ledOpenOrClose == 0));
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    // Updates the look of the switch and nothing else; any value other than 1 is shown as on.
    m_lightShownOn = ledOpenOrClose != 1;
    ui->pushButton_LightOnOff->setStyleSheet(DevicePageStyles::lightSwitchSheet(m_lightShownOn));
}

void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    // Switches the light of the current profile on or off: the new state is shown, written to the
    // profile and then sent to the device. Without a profile, or without a stored item for the
    // effect in use, nothing changes.
    if (refuseUnloadedDevice())
        return;
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    const int usingIndex = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 0);
    colorInfoData item;
    if (!m_xml->getLightItem(m_profileXmlPath, idx, 0, usingIndex, item))
        return;
    // Read again from the profile, so that the toggle starts from the stored value and not from an
    // older one in the member.
    m_ledOpenOrClose = m_xml->getLightOpenOrClose(m_profileXmlPath, idx);
    // A stored 0 (on) becomes 1 (off), and any other value becomes 0.
    const int newValue = m_ledOpenOrClose == 0 ? 1 : 0;
    m_lightShownOn = newValue == 0;
    ui->pushButton_LightOnOff->setStyleSheet(DevicePageStyles::lightSwitchSheet(m_lightShownOn));
    ui->frame_Custom->setVisible(m_lightShownOn);
    m_ledOpenOrClose = newValue;
    // The state is kept in two places, in the item of the effect in use and in the profile as a
    // whole, and the two must agree.
    m_xml->setLightItemOpenOrClose(m_profileXmlPath, idx, 0, usingIndex, newValue);
    m_xml->setLightOpenOrClose(m_profileXmlPath, idx, newValue);

    const bool mouse = m_currentHidInfo.type == 1;
    colorInfoData rec = clampedLight(item, lightSpeedMax(0), lightBrightnessMax(0));
    // The item was read before the toggle and still carries the old state, so the new one is set
    // before encoding.
    rec.ledOpenOrClose = newValue;
    HidReport report;
    if (mouse) {
        // On a mouse the report is addressed to the around zone, whose effect was read above as
        // zone 0.
        protocol::MouseLightZoneConfig{protocol::MouseLightZoneConfig::Around, protocol::LightConfig::fromColorInfo(rec),
                                       0}
            .encode(report.data());
        // The value passes straight through: 1, light off, disables the choice of effect.
        if (m_mouseLightPage)
            m_mouseLightPage->setLightTypeSelectDisabled(newValue);
    } else {
        protocol::LightConfig::fromColorInfo(rec).encodeWrite(report.data(), HidReport::CmdKeyboardLightConfig);
    }
    // The profile and the button already hold the new state at this point; a failed write is
    // logged and the success notice is left out.
    if (!m_currentHid || m_currentHid->writeCmdData(report.data(), HidReport::Size) < 0) {
        qCWarning(lcDevicePage) << "USB serial port [Write Led] Failed ...";
        return;
    }
    qCDebug(lcDevicePage) << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(rec.ledType);
    if (m_notice)
        m_notice->showNotice(newValue == 0 ? tr("Open light successful") : tr("Close light successful"),
                             noticePosition());
}

void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    // The click has already changed the box, so a refusal turns it back. setChecked() does not
    // emit clicked, so this slot is not entered again.
    if (refuseUnloadedDevice()) {
        ui->checkBox_LightSynchronize->setChecked(!ui->checkBox_LightSynchronize->isChecked());
        return;
    }
    // Turns light synchronisation on or off in the profile, the device object and the engine of
    // the device kind. Starting and stopping use opposite orders, so that the engine's send thread
    // runs just while synchronisation is set.
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        // Loading a profile applies its own value: no rewrite of the file.
        const QByteArray idx = QByteArray::number(m_currentProfileIndex);
        if (m_xml->getSynchronizeStatus(m_profileXmlPath, idx) != (on ? 1 : 0))
            m_xml->setSynchronizeStatus(m_profileXmlPath, idx, on ? 1 : 0);
    }
    const bool mouse = m_currentHidInfo.type == 1;
    if (on) {
        // Old colours are cleared before the thread starts, so that it does not begin with
        // leftovers.
        if (mouse)
            m_mouseLightDealMain->clearLedColors();
        else
            m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
        if (m_currentHid)
            m_currentHid->setLightSynchronousStatus(true);
        if (mouse) {
            m_mouseLightDealMain->setLightSynchronize(true);
            // Started last, when both the device object and the engine already know that
            // synchronisation is on.
            m_mouseLightDealMain->setHidSendThreadRunning(true);
        } else {
            m_lightDealMain->setLightSynchronize(true);
            m_lightDealMain->setHidSendThreadRunning(true);
        }
    } else {
        if (m_currentHid)
            m_currentHid->setLightSynchronousStatus(false);
        if (mouse) {
            // The thread is told to stop before the engine leaves synchronisation, the reverse of
            // the start.
            m_mouseLightDealMain->setHidSendThreadRunning(false);
            m_mouseLightDealMain->setLightSynchronize(false);
        } else {
            m_lightDealMain->setHidSendThreadRunning(false);
            m_lightDealMain->setLightSynchronize(false);
        }
        // Emptied last, after the sender has been told to stop, so that reports still waiting are
        // dropped.
        if (m_currentHid)
            m_currentHid->clearLightQueue();
    }
}

void DDevicePage::onMusicCaptureFailed()
{
    // Informs the user and leaves the chosen effect and the engine's music mode as they are.
    if (m_notice)
        m_notice->showNotice(tr("No sound output could be listened to: music light stays dark"), noticePosition());
}
