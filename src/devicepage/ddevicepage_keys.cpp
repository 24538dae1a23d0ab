// The key-assignment topic: selecting a key or mouse button, choosing its
// function and feeding the key page, handing captured keys to the remap and
// combination pages, and what follows a stored assignment: the toast, the
// key marks and captions, and the mouse's copy of the assignment (0x47).

#include "ddevicepage.h"
#include "ddevicepage_operation.h"

#include "cbnotice.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "devicepagebuttons.h"
#include "devicepagelog.h"
#include "devicewritescope.h"
#include "eventwait.h"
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
#include "dmousepage.h"
#include "dmultimediapage.h"
#include "donboardpage.h"
#include "dresetdefaultpage.h"
#include "drotatemodeselpage.h"
#include "dsetingspecialkeymodedia.h"
#include "dsidelightcustomeventpage.h"
#include "dsoftkeyboardpage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "protocol/mousekeydata.h"
#include "protocol/systemsettings.h"
#include "softkeyboardbutcustom.h"
#include "textnumber.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// The page each key-function button opens, as m_selectPage records it.
int selectPageOfFunction(int id)
{
    // Key functions and m_selectPage use two different numberings, and this is the bridge between
    // them. Function 2 (remap) gives 1 and function 7 (combination) gives 2, the two values the
    // soft-keyboard handlers test; function 0 (reset) gives 10.
    switch (id) {
    case 0: return 10;
    case 1: return 0;
    case 2: return 1;
    case 3: return 4;
    case 4: return 6;
    case 5: return 5;
    case 6: return 3;
    case 7: return 2;
    case 8: return 8;
    case 9: return 9;
    case 10: return 7;
    case 11: return 11;
    default: return id; // 19, 20, 30
    }
}

// Mouse buttons of the mouse view: caption and key code by button index.
struct MouseButtonEntry
{
    // Source text for translation; tr() is applied at the moment of use, so a later change of
    // language can produce the caption again.
    const char *caption;
    // Not unique: 16 stands at indexes 2 and 6, and 8 at indexes 3 and 7. Assignments are stored
    // by key code, so the two buttons of such a pair share one record.
    int keyCode;
};
// The position in this table is the button index that the mouse view reports and that
// encodeMouseKeyData() receives, so the order of the entries must not change.
const MouseButtonEntry kMouseButtons[8] = {
    {QT_TRANSLATE_NOOP("DDevicePage", "Left Click"), 1},   {QT_TRANSLATE_NOOP("DDevicePage", "Dpi Loop"), 32},
    {QT_TRANSLATE_NOOP("DDevicePage", "Forward_L"), 16},   {QT_TRANSLATE_NOOP("DDevicePage", "Backward_L"), 8},
    {QT_TRANSLATE_NOOP("DDevicePage", "Right Click"), 2},  {QT_TRANSLATE_NOOP("DDevicePage", "Center Click"), 4},
    {QT_TRANSLATE_NOOP("DDevicePage", "Forward_R"), 16},   {QT_TRANSLATE_NOOP("DDevicePage", "Backward_R"), 8},
};

// The ids whose pages also open on an on-board layer.
bool opensOnboard(int id)
{
    return id == 0 || id == 1 || id == 2 || id == 3 || id == 6 || id == 7;
}

// The pages fed with the key but no stored record: the reset page.
constexpr int kResetFunction = 0;
// These constants are function ids, the argument of onCurIndexChanged_Key(), and not values of
// m_selectPage.
constexpr int kRemapFunction = 2;
constexpr int kMouseFunction = 3;
constexpr int kCombinationFunction = 7;
// How long the mouse is given to answer each 0x47 report.
constexpr int kMouse0x47WaitMs = 100;

// Start value for a lookup. Callers test keyCode for -1 to learn that a key has no stored
// assignment, so each read in this file begins from this record.
CustomKeyInfo noRecord()
{
    CustomKeyInfo info;
    setFixedText(info.keyCode, "-1");
    return info;
}

} // namespace

// ---- Pages and buttons ---------------------------------------------------

void DDevicePage::resetKeyFunctionButtons()
{
    resetPanelButtons(DevicePageTables::keyFunctionButtons());
}

// Gives a page for ids 0 to 11, 19, 20 and 30 and null for the rest. The loop in
// showDefaultPageForMode() relies on 0 to 11 having a page and does not test for null.
DKeyPage *DDevicePage::keyPageOfFunction(int id) const
{
    switch (id) {
    case 0: return m_resetDefaultPage;
    case 1: return m_macroCmdPage;
    case 2: return m_changeKeyPage;
    case 3: return m_mouseKeyPage;
    case 4: return m_keyWithTextPage;
    case 5: return m_keyDisablePage;
    case 6: return m_multimediaPage;
    case 7: return m_keyCombinationPage;
    case 8: return m_keyWithAppPage;
    case 9: return m_hotKeyPage;
    case 10: return m_changProfilePage;
    case 11: return m_rotateModeSelPage;
    case 19: return m_keyConfigFunctionPage;
    case 20: return m_keyboardLightCustomEventPage;
    case 30: return m_sideLightCustomEventPage;
    default: return nullptr;
    }
}

// Has to cover the same ids as keyPageOfFunction(): callers hand the result straight to
// setCurrentWidget() after checking only the id.
QWidget *DDevicePage::stackPageOfFunction(int id) const
{
    switch (id) {
    case 0: return ui->page_Default;
    case 1: return ui->page_Macro;
    case 2: return ui->page_RemapKey;
    case 3: return ui->page_Mouse;
    case 4: return ui->page_Text;
    case 5: return ui->page_Disable;
    case 6: return ui->page_Multimedia;
    case 7: return ui->page_CombinationKey;
    case 8: return ui->page_OpenApp;
    case 9: return ui->page_Shortcuts;
    case 10: return ui->page_SwitchProfile;
    case 11: return ui->page_Rotate;
    case 19: return ui->page_KeyConfigFunctionAbout;
    case 20: return ui->page_KeyboardLightAbout;
    case 30: return ui->page_SideLightAbout;
    default: return nullptr;
    }
}

// Turns the operateType of a stored record into the id of the function that edits it. The numbers
// differ: type 0 is function 2 (remap) and type 2 is function 7 (combination). A type without an
// editor here, such as 10, gives -1, which the caller must handle before using it as an id.
int DDevicePage::keyFunctionOfRecord(int operateType)
{
    switch (operateType) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 7;
    case 3: return 6;
    case 4: return 3;
    case 5: return 5;
    case 6: return 4;
    case 7: return 10;
    case 8: return 8;
    case 9: return 9;
    case 11: return 11;
    default: return -1;
    }
}

// The file that an assignment is stored in: the layer's file while an on-board layer is edited,
// otherwise the profile. A layer outside 0 to 2 gives an empty path instead of reading past the
// end of the path array.
QString DDevicePage::keyPageTargetPath() const
{
    if (m_onboardMode == 1)
        return m_onboardLayer >= 0 && m_onboardLayer <= 2 ? m_onboardXmlPath[m_onboardLayer] : QString();
    return m_profileXmlPath;
}

// Prepares the page of one function for one key. It neither shows the page nor sets m_selectPage;
// onCurIndexChanged_Key() does both first. Ids without a page are ignored.
void DDevicePage::feedKeyPage(int id, int keyDec, const QString &keyName, const QString &targetPath,
                              int onboardMode)
{
    DKeyPage *page = keyPageOfFunction(id);
    if (!page)
        return;
    // Interfaces, key and paths come before loadCustomKeyInfo(), which takes no arguments and so
    // depends on what the page already holds.
    page->setHidAndXmlInterface(m_currentHid, m_xml);
    page->setCurrentKey(keyDec, keyName);
    page->setXmlPaths(m_macroXmlPath.toLocal8Bit().constData(), targetPath.toLocal8Bit().constData());
    // Only these two pages are given the map of key names, which onSoftKeyboardAlreadyLoad()
    // fills.
    if (id == kRemapFunction || id == kCombinationFunction)
        page->setKeyNameMap(m_keyNameMap);
    if (id != kResetFunction)
        page->loadCustomKeyInfo();
    // The soft keyboard serves both pages and is told which one it works for: 0 for remap, 1 for
    // combination. onCurIndexChangedOperate() uses the same numbers.
    if (id == kRemapFunction)
        m_softKeyboardPage->setOperateIndex(0);
    else if (id == kCombinationFunction)
        m_softKeyboardPage->setOperateIndex(1);
    if (id == kMouseFunction)
        m_mouseKeyPage->setHidType(m_currentHidInfo.type);
    if (opensOnboard(id))
        page->setOnboardMode(onboardMode);
}

// Puts the key area back to the reset page for the current mode. m_onboardMode and the layer must
// already have their new values, because the target path and the mode given to the pages are taken
// from them.
void DDevicePage::showDefaultPageForMode()
{
    m_selectPage = 10;
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    resetKeyFunctionButtons();
    ui->toolButton_Default->setSelected(true);
    // No page keeps the other mode's file or key: a save can only follow a
    // key picked in the new mode, which feeds the page again.
    const QByteArray target = keyPageTargetPath().toLocal8Bit();
    const QByteArray macros = m_macroXmlPath.toLocal8Bit();
    // Covers the pages for ids 0 to 11, hidden ones included, as each keeps its own key and paths
    // from the last time it was fed.
    for (int id = 0; id <= 11; ++id) {
        DKeyPage *page = keyPageOfFunction(id);
        // Key -1 stands for no key, as it does in m_selectKeyDec and m_onboardSelectKeyDec.
        page->setCurrentKey(-1, id == kResetFunction ? tr("Empty") : QString());
        page->setXmlPaths(macros.constData(), target.constData());
        if (opensOnboard(id))
            page->setOnboardMode(m_onboardMode);
    }
}

// Looks the key up in the profile under the current profile index, even while an on-board layer is
// edited. Without an XML interface the result is the empty record, so callers need no separate
// check.
CustomKeyInfo DDevicePage::readProfileKeyInfo(int keyDec) const
{
    CustomKeyInfo info = noRecord();
    if (m_xml)
        m_xml->getCustomKeyInfo(m_profileXmlPath, QByteArray::number(m_currentProfileIndex),
                                QByteArray::number(keyDec), info);
    return info;
}

// Brings the key settings to the front after a key was picked, and sets the three tab buttons to
// match.
void DDevicePage::showKeySettingTab()
{
    const bool running = m_currentHid && m_currentHid->isLoopRunning();
    // Nothing is touched when the device loop is not running, or when the frame is already visible
    // with m_stopPageIndexp at 0.
    if (!running || (!ui->frame_Custom->isHidden() && m_stopPageIndexp == 0))
        return;
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
}

// Turns the caption of a key into the name shown on the key pages, with fixed names for a few
// keys.
QString DDevicePage::keyNameOnLayout(int keyDec, const QString &keyCharacter) const
{
    QString name = keyCharacter;
    // Double quotes are stripped from the caption, so key 52, whose name contains one, gets its
    // full name written out below.
    name.remove(QLatin1Char('"'));
    if (keyDec == 52)
        name = QStringLiteral("' \"");
    // Runs after the general rule for key 52 and overrides it: with layout 91 that key ends up as
    // "~^" and not as the two quote characters.
    if (m_languageNum == 91) {
        if (keyDec == 47)
            name = QStringLiteral("\u00B4 `");
        else if (keyDec == 51)
            name = QStringLiteral("\u00C7");
        else if (keyDec == 52)
            name = QStringLiteral("~^");
    }
    return name;
}

// ---- Choosing a key function ----------------------------------------------

void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    // Opens the page of a function for the selected key. Clicks on function buttons and the
    // automatic choice after picking a key both end here. The profile and the on-board layers each
    // have their own selected key, and the branch on m_onboardMode decides which one is used.
    if (refuseUnloadedDevice())
        return;
    if (!m_currentHid || !m_currentHid->isLoopRunning()) {
        m_notice->showNotice(tr("Please open hid first!"), noticePosition());
        return;
    }
    // Recorded before the test for a selected key, so the choice is remembered even when the call
    // then stops with a notice.
    m_selectKeyFunctionIndex = selIndex;

    if (m_onboardMode != 1) {
        if (m_selectKeyDec == -1) {
            m_notice->showNotice(tr("Please select one Key first!"), noticePosition());
            return;
        }
        // Remap and combination take their keys from the soft keyboard, so it is brought up beside
        // them. For other functions a mouse (type 1) gets its DPI page and a keyboard gets the
        // list of custom events.
        if (selIndex == kRemapFunction || selIndex == kCombinationFunction) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
            ui->pushButton_SoftKeyboard->setChecked(true);
        } else if (m_currentHidInfo.type == 1) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
        } else {
            // Goes through the tool switch instead of setting the widget directly, because that
            // also rebuilds the list from the profile.
            onCurIndexChangedOperate(1);
            ui->pushButton_CustomList->setChecked(true);
        }
        resetKeyFunctionButtons();
        // Ids 19, 20 and 30 open a page only on an on-board layer. Here they leave the stacked
        // page as it is, with the function buttons already cleared.
        if (selIndex < 0 || selIndex > 11)
            return;
        m_selectPage = selectPageOfFunction(selIndex);
        ui->stackedWidget_Customize->setCurrentWidget(stackPageOfFunction(selIndex));
        markSelected(panelButton(this, DevicePageTables::keyFunctionButtons(), selIndex));
        // The last argument, 0, tells the pages that also work on-board that this key belongs to
        // the profile; the on-board branch passes 1.
        feedKeyPage(selIndex, m_selectKeyDec, m_selectKeyChar, m_profileXmlPath, 0);
        return;
    }

    // Editing an on-board layer.
    if (m_onboardSelectKeyDec == -1) {
        m_notice->showNotice(tr("Please select one Key first!"), noticePosition());
        return;
    }
    // Here the on-board mode is on, so this is the path of the edited layer, or empty when the
    // layer index is out of range.
    const QString layerPath = keyPageTargetPath();
    resetKeyFunctionButtons();
    if (opensOnboard(selIndex)) {
        m_selectPage = selectPageOfFunction(selIndex);
        ui->stackedWidget_Customize->setCurrentWidget(stackPageOfFunction(selIndex));
        markSelected(panelButton(this, DevicePageTables::keyFunctionButtons(), selIndex));
        // The reset page shows "Empty" in place of the key's name; the key code is still the
        // selected one.
        const QString name = selIndex == kResetFunction ? tr("Empty") : m_onboardSelectKeyChar;
        feedKeyPage(selIndex, m_onboardSelectKeyDec, name, layerPath, 1);
    } else if (selIndex == 4 || selIndex == 5 || (selIndex >= 8 && selIndex <= 10)) {
        // These functions open no page on an on-board layer. Only m_selectPage follows the choice;
        // the visible page stays and no function button is marked.
        m_selectPage = selectPageOfFunction(selIndex);
    } else if (selIndex == 19 || selIndex == 20 || selIndex == 30) {
        m_selectPage = selIndex;
        ui->stackedWidget_Customize->setCurrentWidget(stackPageOfFunction(selIndex));
        markSelected(panelButton(this, DevicePageTables::keyFunctionButtons(), selIndex));
        // The cast is unchecked: the pages that keyPageOfFunction() returns for 19, 20 and 30 must
        // derive from DOnboardKeyPage. They are set up through that class's own calls and not
        // through feedKeyPage().
        auto *page = static_cast<DOnboardKeyPage *>(keyPageOfFunction(selIndex));
        page->setEventType(selIndex);
        page->setHidAndXml(m_currentHid, m_xml);
        page->setKeyInfo(m_onboardSelectKeyDec, m_onboardSelectKeyChar);
        page->setConfigPaths(m_macroXmlPath.toLocal8Bit().constData(), layerPath.toLocal8Bit().constData());
        page->setDefaultSelection();
        page->setImmediateMode(1);
    }
}

// ---- Selecting a key or a mouse button -------------------------------------

void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    // Selects a key and opens the page that fits its stored assignment. A record of type 2, for
    // example, maps to function 7, and the combination page opens already loaded.
    if (refuseUnloadedDevice())
        return;
    const QString name = keyNameOnLayout(keyDec, keyCharacter);
    // The rotate function is offered for the key codes 253 and 254 only.
    ui->toolButton_Rotate->setVisible(keyDec == 253 || keyDec == 254);
    // Code and name must be set before onCurIndexChanged_Key() is called below: it refuses to work
    // while the code is -1, and it feeds the page from these two members.
    m_selectKeyDec = keyDec;
    m_selectKeyChar = name;

    // Without a profile file there is nothing to look up, so no function page is opened, but the
    // key is still selected and highlighted.
    if (m_xml && QFileInfo(m_profileXmlPath).isFile()) {
        const CustomKeyInfo info = readProfileKeyInfo(keyDec);
        if (textToInt(info.keyCode) == -1) {
            onCurIndexChanged_Key(kResetFunction);
        } else {
            // A type that has no editor gives -1; the page that is open then stays.
            const int id = keyFunctionOfRecord(textToInt(info.operateType));
            if (id >= 0)
                onCurIndexChanged_Key(id);
        }
        showKeySettingTab();
    }

    const QMap<int, keyboardButCustom *> buttons =
        m_keyboardPage ? m_keyboardPage->getKeyButtonMap() : QMap<int, keyboardButCustom *>();
    // The old button loses its highlight while the pointer still refers to it; the pointer is
    // replaced only afterwards.
    if (m_selectedKeyButton)
        m_selectedKeyButton->setSelected(false, true);
    // value() gives null for a key that has no button, which then simply leaves nothing
    // highlighted.
    m_selectedKeyButton = buttons.value(keyDec);
    if (m_selectedKeyButton)
        m_selectedKeyButton->setSelected(true, true);
    if (m_onboardMode == 1)
        updateContentMargins();
}

void DDevicePage::onKeyboardClicked_Special(int keyDec, QString keyCharacter)
{
    qCDebug(lcDevicePage) << "special key clicked" << keyDec << keyCharacter;
    if (refuseUnloadedDevice())
        return;
    // The light tab uses the key picture for the light.
    if (m_stopPageIndexp == 1)
        return;
    // Modal without a nested event loop: the device link and the other
    // devices go on while it is open. The dialog deletes itself on close.
    auto *dialog = new DSetingSpecialKeyModeDia(this);
    // show() returns at once, so the chosen mode arrives later through this signal.
    connect(dialog, &DSetingSpecialKeyModeDia::sigModeSelection, this, &DDevicePage::onModeSelection_SpecialKey);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

// The device state is tested again here, because the device may have changed while the dialog was
// open.
void DDevicePage::onModeSelection_SpecialKey(int selModeIndex)
{
    if (refuseUnloadedDevice())
        return;
    unsigned char report[HidReport::Size];
    protocol::KnobMode::encode(report, selModeIndex);
    // A missing device counts as a failed write. Failure is only logged, and the success notice
    // appears only after a write that returned 0 or more.
    const int result = m_currentHid ? m_currentHid->writeCmdData(report, HidReport::Size) : -1;
    if (result < 0) {
        qCWarning(lcDevicePage) << "USB serial port [Write 0x14 Mode] Failed ...";
        return;
    }
    m_notice->showNotice(tr("Operate successful"), noticePosition());
}

// The counterpart of onKeyboardClicked() for a mouse. It turns the button index into the key code
// under which the assignment is stored and opens the matching page.
void DDevicePage::onMouseButtonClicked(int selIndex)
{
    if (refuseUnloadedDevice())
        return;
    m_selectMouseButtonIndex = selIndex;
    QString caption;
    if (selIndex >= 0 && selIndex < 8) {
        m_selectKeyDec = kMouseButtons[selIndex].keyCode;
        caption = tr(kMouseButtons[selIndex].caption);
    }
    m_selectKeyChar = caption;
    // A second copy of the caption, kept so that retranslateMouseButtonName() can recognise text
    // that came from here.
    m_mouseKeyText = caption;

    int id = kResetFunction;
    const CustomKeyInfo info = readProfileKeyInfo(m_selectKeyDec);
    // Each type from 0 to 9 has a function in keyFunctionOfRecord(), so the range test below also
    // keeps id from becoming -1. A missing record or a type such as 11 leaves the reset page.
    const int operateType = textToInt(info.operateType);
    // A mouse opens the "Default" page for what it cannot carry.
    if (textToInt(info.keyCode) != -1 && operateType >= 0 && operateType <= 9)
        id = keyFunctionOfRecord(operateType);
    onCurIndexChanged_Key(id);
    showKeySettingTab();
}

void DDevicePage::retranslateMouseButtonName()
{
    // The key pages show the chosen mouse button by its caption, which is a
    // text of the program (keyboard keys are named by their layout files).
    if (m_mouseKeyText.isEmpty() || m_selectMouseButtonIndex < 0 || m_selectMouseButtonIndex >= 8)
        return;
    const MouseButtonEntry &button = kMouseButtons[m_selectMouseButtonIndex];
    const QString caption = tr(button.caption);
    // A page is renamed only when both the code and the old caption match. The code alone is not
    // enough: 16 and 8 each belong to two buttons with different captions.
    for (int id : kKeyPageFunctionIds) {
        DKeyPage *page = keyPageOfFunction(id);
        if (page && page->currentKeyDec() == button.keyCode && page->currentKeyName() == m_mouseKeyText)
            page->setCurrentKey(button.keyCode, caption);
    }
    if (m_selectKeyChar == m_mouseKeyText)
        m_selectKeyChar = caption;
    // Replaced last, since the comparisons above need the caption in the previous language.
    m_mouseKeyText = caption;
}

void DDevicePage::onMouseInfoAlreadyLoad()
{
    if (m_mousePage && m_mouseConfigView)
        m_mouseConfigView->setSupportEnableXY(m_mousePage->getSupportEnableXY() == 1);
}

// ---- Key capture and the soft keyboard -------------------------------------

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    // The remap and combination pages, the custom-event list and the on-board captions take key
    // names from this copy.
    m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
}

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyCharacter)
    if (!m_isChangKeyOrCombinationKeyFocusIn || !m_currentHid || !m_currentHid->isLoopRunning())
        return;
    // These are m_selectPage values, not function ids: 1 is the remap page and 2 the combination
    // page. A click counts only while an input field of such a page has the focus and the device
    // loop runs.
    if (m_selectPage == 1)
        m_changeKeyPage->setCapturedKey(keyDec);
    else if (m_selectPage == 2)
        m_keyCombinationPage->captureKey(keyDec);
}

void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    m_isChangKeyOrCombinationKeyFocusIn = isFocus;
    // Only the combination page passes its focus on to the soft keyboard; for remap the flag alone
    // is enough.
    if (m_selectPage == 2)
        m_softKeyboardPage->setKeyInputFocus(isFocus);
}

void DDevicePage::onSoftKeyboardClickedKeyReset()
{
    m_softKeyboardPage->resetAllKeys();
}

void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec)
{
    m_softKeyboardPage->resetKeyToDefault(keyDec);
}

// Switches the tool area by its own index, which is unrelated to the function ids. An unknown
// index leaves the area unchanged.
void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    if (selIndex == 2)
        m_softKeyboardPage->setHidName(m_oldDeviceItem ? m_oldDeviceItem->getHidName() : QString());
    switch (selIndex) {
    case 0:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        break;
    case 1:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        // Rebuilt each time it is shown, because assignments stored while the list was hidden do
        // not update it.
        m_customEventListPage->updateCustomEventList(m_xml, m_profileXmlPath, m_currentProfileIndex, m_keyNameMap);
        break;
    case 2:
        // Tells the keyboard who uses it: m_selectPage 1 gives 0 (remap), 2 gives 1 (combination),
        // and any other page gives 2.
        m_softKeyboardPage->setOperateIndex(m_selectPage == 1 ? 0 : m_selectPage == 2 ? 1 : 2);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        break;
    case 3:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
        break;
    case 4:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        break;
    default:
        break;
    }
}

// ---- After a key page stored or reset an assignment ------------------------

void DDevicePage::onClickedCancel()
{
    onCurIndexChanged_Key(kResetFunction);
}

void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
    m_notice->showNotice(tr("Operate successful"), noticePosition());
    // Only a mouse whose profile is being edited gets a copy of the assignment. The transfer is
    // addressed by button index, not by key code, so that buttons sharing a code stay distinct.
    if (m_currentHidInfo.type == 1 && m_onboardMode != 1 && m_selectKeyDec != -1)
        sendMouseKeyData(m_selectMouseButtonIndex);
}

// Brings the picture of a key in line with what is now stored. An on-board layer, a mouse and a
// keyboard each keep their marks elsewhere, so each has its own branch.
void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    if (m_onboardMode == 1) {
        refreshOnboardKey(keyDec);
        return;
    }
    if (m_currentHidInfo.type == 1) {
        if (!m_mousePage)
            return;
        const CustomKeyInfo info = readProfileKeyInfo(keyDec);
        if (textToInt(info.keyCode) != -1) {
            // The map and the mouse page are changed together, here and in the branch below, so
            // that both show the same assignments.
            m_mouseKeyMap.insert(keyDec, info);
            m_mousePage->setMouseKeyInfo(keyDec, info);
        } else {
            m_mouseKeyMap.remove(keyDec);
            m_mousePage->setButtonDefaultText(keyDec);
        }
        return;
    }
    keyboardButCustom *button = m_keyboardPage ? m_keyboardPage->getKeyButtonMap().value(keyDec) : nullptr;
    if (!button)
        return;
    const QString code = QString::number(keyDec);
    // The test keeps each code in the list once when a key is assigned again.
    if (!m_customKeyCodeList.contains(code))
        m_customKeyCodeList.append(code);
    button->setAssigned(true);
    // A hidden list is left alone; onCurIndexChangedOperate(1) rebuilds it when it is next shown.
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
        m_customEventListPage->updateCustomEventList(m_xml, m_profileXmlPath, m_currentProfileIndex, m_keyNameMap);
}

// The reverse of onShoudUpdateKeyboard(), for a key whose assignment was reset. For a mouse and a
// keyboard it clears the marks without reading the profile again; an on-board key is read from its
// layer.
void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    if (m_onboardMode == 1) {
        refreshOnboardKey(keyDec);
        return;
    }
    if (m_currentHidInfo.type == 1) {
        m_mouseKeyMap.remove(keyDec);
        if (m_mousePage)
            m_mousePage->setButtonDefaultText(keyDec);
        return;
    }
    keyboardButCustom *button = m_keyboardPage ? m_keyboardPage->getKeyButtonMap().value(keyDec) : nullptr;
    if (!button)
        return;
    m_customKeyCodeList.removeAll(QString::number(keyDec));
    button->setAssigned(false);
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qCDebug(lcDevicePage) << "key" << keyDec << "reset: the custom-event list is rebuilt";
        m_customEventListPage->updateCustomEventList(m_xml, m_profileXmlPath, m_currentProfileIndex, m_keyNameMap);
    }
}

// ---- The mouse's copy of an assignment (0x47) ------------------------------

bool DDevicePage::waitForMouse0x47Answer(MainHidInterFace *hid)
{
    // Events are processed during the wait, so the device object may be deleted in the meantime.
    // QPointer then becomes null, where a plain pointer would dangle.
    QPointer<MainHidInterFace> guarded(hid);
    // User input goes on meanwhile.
    processEventsUntil(m_mouse0x47Timer, kMouse0x47WaitMs, QEventLoop::AllEvents,
                       [this, &guarded] { return !guarded || m_isMouse0x47Acked; });
    // Running out of time is not a failure: after 100 ms without an answer the result is still
    // true and the next packet goes out. The transfer stops only when the device was deleted, was
    // replaced as the current one, or its loop ended.
    if (!guarded || guarded != m_currentHid || !guarded->isLoopRunning()) {
        qCWarning(lcDevicePage) << "mouse key data: the mouse went away; transfer stopped";
        return false;
    }
    return true;
}

// Sends the stored assignment of one button to the mouse. The record is read from the profile at
// the time of sending, so it must be saved before this call. A macro goes out packet by packet
// with waits between; other assignments are written without waiting.
void DDevicePage::sendMouseKeyData(int buttonIndex)
{
    if (buttonIndex < 0 || buttonIndex >= 8)
        return;
    // Can happen because the waits of a macro let user input through, and that input may save
    // another button.
    if (m_isMouse0x47Sending) {
        // One transfer at a time: this button goes when the running one ends.
        if (!m_pendingMouseKeyButtons.contains(buttonIndex))
            m_pendingMouseKeyButtons.append(buttonIndex);
        return;
    }
    // Kept in a local so that the whole transfer talks to one device; the wait compares it with
    // m_currentHid to notice a change.
    MainHidInterFace *hid = m_currentHid;
    if (!m_xml || !hid)
        return;
    const CustomKeyInfo info = readProfileKeyInfo(kMouseButtons[buttonIndex].keyCode);
    const int operateType = textToInt(info.operateType);
    // Types 0 to 5 are sent. A button with no record or with another type, such as 8 (open an
    // application), is left without a transfer and without a notice.
    if (textToInt(info.keyCode) == -1 || operateType < 0 || operateType > 5)
        return;

    // Stays empty unless the assignment is a macro, whose steps are stored in the macro file under
    // the index held in Value.
    QList<MacroStepInfo> steps;
    if (operateType == 1)
        m_xml->getMacroItems(m_macroXmlPath, info.Value, steps);
    const protocol::MouseKeyDataReports encoded = protocol::encodeMouseKeyData(buttonIndex, info, steps);
    // The complete set of packets is encoded before the first write, so an assignment that cannot
    // be encoded never reaches the mouse in part.
    if (!encoded.ok()) {
        qCWarning(lcDevicePage).noquote() << "mouse key data not sent:" << encoded.error;
        m_notice->showNotice(tr("The assignment cannot be sent to the mouse"), noticePosition());
        return;
    }

    {
        // A macro's packets wait with the user let in: no window may open a
        // loop of its own over them meanwhile.
        const DeviceWriteScope writing;
        // From here until it is cleared, calls for other buttons are queued instead of mixing
        // their packets into this transfer.
        m_isMouse0x47Sending = true;
        for (int i = 0; i < encoded.reports.size(); ++i) {
            if (encoded.isMacro) {
                if (!waitForMouse0x47Answer(hid))
                    break;
                // Cleared after the wait and before the write, so that the flag the next wait sees
                // can only be set by an answer that came after this point. Clearing it after the
                // write could lose a quick answer.
                m_isMouse0x47Acked = false;
            }
            QByteArray report = encoded.reports.at(i);
            const int result = hid->writeCmdData(reinterpret_cast<unsigned char *>(report.data()), HidReport::Size);
            // The result of a macro's last packet is not logged. For the other packets a failed
            // write is logged and the loop goes on.
            const bool endOfMacro = encoded.isMacro && i == encoded.reports.size() - 1;
            if (endOfMacro)
                continue;
            if (result < 0)
                qCWarning(lcDevicePage) << "USB serial port [Mouse 0x47] Failed ...";
            else
                qCDebug(lcDevicePage) << "USB serial port [Mouse 0x47] Successful ...";
        }
        // Reached also when a wait broke off the loop. It must come before the queued buttons are
        // handled, or they would only be queued again.
        m_isMouse0x47Sending = false;
    }
    heldOperationEnded();

    // Buttons saved during the transfer, each with its record as stored now.
    const QList<int> pending = m_pendingMouseKeyButtons;
    // The queue is copied and emptied first, because each call below may itself queue buttons and
    // work through them. Emptying it afterwards would drop those or send buttons twice.
    m_pendingMouseKeyButtons.clear();
    for (int index : pending)
        sendMouseKeyData(index);
}

// Sends a macro again to each button that uses it. Buttons sharing a key code share the record, so
// a macro stored under code 16 goes to both index 2 and index 6. If a transfer is already running,
// sendMouseKeyData() queues them.
void DDevicePage::resendMouseButtonsBoundTo(const QByteArray &macroIndex)
{
    for (int i = 0; i < 8; ++i) {
        const CustomKeyInfo info = readProfileKeyInfo(kMouseButtons[i].keyCode);
        // The macro index is compared as text, byte for byte, not as a number.
        if (textToInt(info.keyCode) == -1 || textToInt(info.operateType) != 1
            || QByteArray(info.Value) != macroIndex)
            continue;
        sendMouseKeyData(i);
    }
}

// ---- On-board keys ----------------------------------------------------------

QVector<int> DDevicePage::combinationToOnboardKeys(const CustomKeyInfo &info) const
{
    // The order is fixed: first modifier, second modifier, then the key itself.
    const protocol::OnboardCombination keys = protocol::onboardCombinationKeys(info);
    return {keys.firstModifier, keys.secondModifier, keys.keyCode};
}

int DDevicePage::multimediaToOnboardCode(const CustomKeyInfo &info) const
{
    return protocol::onboardMultimediaCode(info);
}

int DDevicePage::mouseToOnboardCode(const CustomKeyInfo &info) const
{
    return protocol::onboardMouseCode(info);
}

// Builds the caption from m_onboardKeyInfo, so the caller has to store the record there first.
// Types without a caption, such as 5, give an empty text.
QString DDevicePage::onboardCaptionText(bool afterSave) const
{
    switch (textToInt(m_onboardKeyInfo.operateType)) {
    case 0: {
        // For a remapped key, Value is the code of the new key; a code missing from the name map
        // gives an empty caption.
        const QString name = m_keyNameMap.value(textToInt(m_onboardKeyInfo.Value));
        // In configuration 2 the key named "Win" is captioned "Com", but only when the caption
        // follows a save.
        if (afterSave && m_onboardConfigIndex == 2 && name == QLatin1String("Win"))
            return QStringLiteral("Com");
        return name;
    }
    case 1: return describeMacro();
    case 2: return describeCombination();
    case 3: return describeMultimedia();
    case 4: return describeMouse();
    case 19: return describeSpecialFunction();
    case 20: return describeLightEffect();
    case 21: return describeLightBrightness();
    case 22: return describeLightSpeed();
    case 23: return describeLightDirection();
    case 24: return describeLightColor();
    case 25: return describeCustomLight();
    case 26: return describeLightClose();
    case 27: return tr("Light recording");
    case 30: return describeSideLightEffect();
    case 31: return describeSideLightBrightness();
    case 32: return describeSideLightSpeed();
    case 33: return describeSideLightColor();
    case 34: return describeSideLightClose();
    default: return QString();
    }
}

// Updates one key of the edited layer after a save or a reset, and keeps the FN1 key consistent
// between the layers. An FN1 key is recognised by the Value "-20".
void DDevicePage::refreshOnboardKey(int keyDec)
{
    if (!m_xml || m_onboardLayer < 0 || m_onboardLayer > 2)
        return;
    const QByteArray configuration = QByteArray::number(m_onboardConfigIndex);
    const QByteArray code = QByteArray::number(keyDec);
    // B: the FN1 layer beside the Default layer, else the Default layer.
    const int otherLayer = m_onboardLayer == 0 ? 1 : 0;
    CustomKeyInfo current = noRecord();
    CustomKeyInfo other = noRecord();
    m_xml->getCustomKeyInfo(m_onboardXmlPath[m_onboardLayer], configuration, code, current);
    m_xml->getCustomKeyInfo(m_onboardXmlPath[otherLayer], configuration, code, other);
    const bool hasCurrent = textToInt(current.keyCode) != -1;
    const bool otherIsFn1Key = textToInt(other.keyCode) != -1 && QByteArray(other.Value) == "-20";

    SoftKeyboardButCustom *button = m_onboardPage ? m_onboardPage->getKeyButtonMap().value(keyDec) : nullptr;
    bool dropFn1Key = false;
    if (hasCurrent) {
        // Must be set before the caption is requested, since onboardCaptionText() reads this
        // member.
        m_onboardKeyInfo = current;
        if (button)
            button->setAssignedKey(textToInt(current.operateType), textToInt(current.mode), onboardCaptionText(true));
        // Dropped only when the new assignment is something else. If this layer also holds "-20",
        // the layers agree and nothing is removed.
        dropFn1Key = otherIsFn1Key && QByteArray(current.Value) != "-20";
    } else {
        if (button)
            button->setAssignedKey(-1, -1, QString());
        // A reset counts as well: when this layer has no record left but the other still marks the
        // key as FN1, that mark is removed too.
        dropFn1Key = otherIsFn1Key;
    }
    if (!dropFn1Key)
        return;
    // The FN1 key got another function in this layer: its items in the
    // other layers go.
    for (int layer = 0; layer < 3; ++layer) {
        // The edited layer is skipped, so the assignment just stored there survives.
        if (layer != m_onboardLayer)
            m_xml->removeCustomKeyInfo(m_onboardXmlPath[layer], configuration, code);
    }
}

// Redraws all captions of the on-board view from the edited layer, for the current configuration.
// The selection is dropped, so a key must be picked again before a function can be chosen.
void DDevicePage::refreshOnboardKeyCaptions()
{
    if (!m_onboardPage)
        return;
    const QMap<int, SoftKeyboardButCustom *> buttons = m_onboardPage->getKeyButtonMap();
    // The key picked before is forgotten, so the view shows none picked.
    m_onboardPage->clearSelectedKey();
    m_onboardSelectKeyDec = -1;
    m_onboardSelectKeyChar.clear();
    // All buttons are cleared first because the loop below visits only keys that have a record;
    // the others would keep captions from the layer shown before.
    for (SoftKeyboardButCustom *button : buttons)
        button->setAssignedKey(-1, -1, QString());
    if (!m_xml || m_onboardLayer < 0 || m_onboardLayer > 2)
        return;
    const QString &layerPath = m_onboardXmlPath[m_onboardLayer];
    const QByteArray configuration = QByteArray::number(m_onboardConfigIndex);
    QStringList codes;
    m_xml->getCustomKeyCodeList(layerPath, configuration, codes);
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo info = noRecord();
        m_xml->getCustomKeyInfo(layerPath, configuration, code.toUtf8(), info);
        if (textToInt(info.keyCode) == -1)
            continue;
        // Overwritten for each key as input to onboardCaptionText(); after the loop it holds the
        // last record read.
        m_onboardKeyInfo = info;
        // A stored code without a button in this view is skipped.
        if (SoftKeyboardButCustom *button = buttons.value(code.toInt()))
            button->setAssignedKey(textToInt(info.operateType), textToInt(info.mode), onboardCaptionText(false));
    }
}

void DDevicePage::onKeyPageSaveRefused(QString reason)
{
    // No reason: the page had no file to store into.
    if (reason.isEmpty() && refuseUnloadedDevice())
        return;
    // An empty reason gets this far only with a loaded device, and is then replaced by a general
    // text so that the notice is never blank.
    if (reason.isEmpty())
        reason = tr("The profile cannot be saved");
    if (m_notice)
        m_notice->showNotice(reason, noticePosition());
}
