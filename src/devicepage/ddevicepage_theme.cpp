// The device page's restyle: every themed look of the page, its rows and
// its sub-pages, rebuilt from the current theme on each call.

#include "ddevicepage.h"

#include "batteryitem.h"
#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "devicepagestyles.h"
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
#include "donboardpage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "drotatemodeselpage.h"
#include "dsidelightcustomeventpage.h"
#include "dsoftkeyboardpage.h"
#include "keyboardpage.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

using DevicePageStyles::fill;

namespace {

// The menu entries of the side panel in the order they take their style.
const char *const kMenuButtons[] = {
    "toolButton_Default", "toolButton_Macro", "toolButton_RemapKey", "toolButton_Mouse", "toolButton_Text",
    "toolButton_Disable", "toolButton_Multimedia", "toolButton_CombinationKey", "toolButton_OpenApp",
    "toolButton_Shortcuts", "toolButton_SwitchProfile", "toolButton_Rotate", "toolButton_KBLightAbout",
    "toolButton_SideLightAbout", "toolButton_KeyConfigFunction", "toolButton_Static", "toolButton_Neon",
    "toolButton_Breath", "toolButton_Wave", "toolButton_Twinkle", "toolButton_Snack", "toolButton_Radar",
    "toolButton_Aurora", "toolButton_Ripple", "toolButton_SpeedRespond", "toolButton_MusicalRhythm",
    "toolButton_MouseDPI", "toolButton_Cross", "toolButton_Reactive", "toolButton_CustomLed",
    "toolButton_AutoRipple", "toolButton_Striation", "toolButton_Fireworks", "toolButton_SideStatic",
    "toolButton_SideBreath", "toolButton_SideWave", "toolButton_SideNeon", "toolButton_SideCollision",
    "toolButton_SideClose", "toolButton_MouseScrollAndLogoStatic", "toolButton_MouseScrollAndLogoNeon",
    "toolButton_MouseScrollAndLogoBreath", "toolButton_MouseScrollAndLogoDPI",
};

} // namespace

// Restyles at once when the page is visible and otherwise just notes that a restyle is due.
// Several theme changes while the page is hidden therefore cost one restyle, done by showEvent
// with the theme current at that time.
void DDevicePage::updateTheme()
{
    // isVisible is also false while a parent is hidden, so a page inside a hidden window waits as
    // well.
    if (!isVisible()) {
        m_isThemePending = true;
        return;
    }
    applyTheme();
}

// Catches up on a restyle that updateTheme put off. Later show events find the flag cleared and do
// no styling.
void DDevicePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_isThemePending)
        applyTheme();
}

// Reads fonts and colours afresh on each call and works from the notice through the page's own
// frames to the sub-pages, ending with the page's own sheet. It does not test visibility;
// updateTheme and showEvent decide when it runs.
void DDevicePage::applyTheme()
{
    // Cleared before the work starts, so a show event arriving during the restyle does not begin a
    // second one.
    m_isThemePending = false;
    DDataManager *data = DDataManager::getInstance();
    // These two fonts stay unchanged below. Each label takes a copy and sets its size there, so
    // one label's size cannot leak into the next.
    QFont titleFont = data->getFont(0);
    QFont textFont = data->getFont(1);
    const ThemeColors colors = data->getThemeColors();
    using namespace DevicePageStyles;

    // Alpha 200 of 255 leaves the notice background slightly see-through, while its text is
    // opaque.
    m_notice->setBackgroundColor(themeColor(colors.AllBgColor, 200));
    m_notice->setTextColor(themeColor(colors.TextCheckedColor, 255));
    QFont noticeFont;
    noticeFont.setFamily(colors.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setNoticeFont(noticeFont);

    // With no device information held, the device rows are left alone.
    if (!m_hidInfoMap.isEmpty())
        for (DDeviceListItem *row : qAsConst(m_deviceItemList))
            row->updateTheme();

    // The upper part: device strip, profile box and left tab column.
    ui->frame_10->setStyleSheet(fill(ListArea, {colors.DeviceListAreaDefaultBgColor}));
    // Black, nearly transparent, in every theme.
    ui->scrollArea->setStyleSheet(fill(DeviceListScrollArea, {translucentColor(QStringLiteral("0,0,0"), 1)}));
    ui->scrollAreaWidgetContents->setStyleSheet(fill(DeviceListContents, {colors.DeviceListAreaDefaultBgColor}));
    // The text colour is derived from the strip's background, not taken from the theme, so the
    // profile name stays legible on light and dark strips alike. The colour passed must be the one
    // the strip is painted with.
    ui->label_currentProfileName->setStyleSheet(
        fill(ProfileName, {stripTextColor(colors.DeviceListAreaDefaultBgColor)}));
    QFont profileFont = titleFont;
    profileFont.setPointSize(12);
    ui->label_currentProfileName->setFont(profileFont);
    // Values are matched to the template by position: the first is the background, the second the
    // line on the right edge.
    ui->frame->setStyleSheet(fill(LeftTabColumn, {colors.DeviceLeftBgColor, colors.DeviceBorderColor}));
    // The selector is built from each frame's own object name, so one loop serves all four. The
    // temporary byte array lives until the end of the statement, which keeps the pointer valid
    // during the plainFrame call.
    for (QFrame *frame : {ui->frame_2, ui->frame_18, ui->frame_20, ui->frame_31})
        frame->setStyleSheet(fill(plainFrame(frame->objectName().toLatin1().constData()),
                                  {colors.DeviceCenterBgColor}));
    ui->frame_9->setStyleSheet(fill(DeviceHeader, {colors.MainWidgetBgColor, colors.DeviceBorderColor,
                                                   colors.TextCheckedColor, colors.TextDefaultColor}));

    QFont headerFont = titleFont;
    headerFont.setPointSize(14);
    ui->label_ProductName->setFont(headerFont);
    // The copy is refilled from the text font, which drops the size set before; hence the size is
    // set again.
    headerFont = textFont;
    headerFont.setPointSize(14);
    ui->label_DeviceName->setFont(headerFont);

    ui->label_ElectricityNum->setBgColor(themeColor(colors.TextCheckedColor, 255));

    // The device area.
    ui->frame_StatusShow->setStyleSheet(fill(StatusLabels, {colors.TextDefaultColor}));
    QFont modeFont = titleFont;
    modeFont.setPointSize(10);
    ui->label_Mode->setFont(modeFont);
    // Hovered tabs and buttons: the hover colour, see-through.
    const QString hoverBackground = hoverColor(colors.DeviceControlHoverColor);
    // The hover colour goes in twice: opaque as the second value, for pressed and checked buttons,
    // and see-through as the last, for a button merely under the mouse. The finished sheet is
    // reused further down for three more frames.
    const QString tabButtons = fill(TabButtons, {colors.DeviceControlDefaultColor, colors.DeviceControlHoverColor,
                                                 colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont,
                                                 hoverBackground});
    ui->frame_19->setStyleSheet(tabButtons);
    // Set on the frame and inherited by the check box inside it, as the rules select by type.
    ui->lightOperateFrame->setStyleSheet(fill(CheckBox, {colors.TextDefaultColor, colors.TextCheckedColor}));
    ui->label_2->setStyleSheet(fill(LightSwitchCaption, {colors.TextDefaultColor}));
    QFont switchFont = titleFont;
    switchFont.setPointSize(11);
    ui->checkBox_LightSynchronize->setFont(switchFont);
    ui->label_2->setFont(switchFont);
    ui->widget_4->setStyleSheet(fill(ThinScrollBar, {colors.HomeScrollBarBgColor}));
    // The lists take their panel's own opaque colour: over the translucent
    // window anything see-through shows black without a compositor.
    ui->scrollArea_3->setStyleSheet(fill(CustomLightScrollArea, {colors.DeviceCenterBgColor}));
    ui->scrollAreaWidgetContents_3->setStyleSheet(fill(CustomLightContents, {colors.DeviceCenterBgColor}));

    // The custom light rows are restyled only while m_selectLedIndex is 11.
    if (m_selectLedIndex == 11)
        for (DCustomLightListItem *row : qAsConst(m_customLightItems))
            row->updateTheme();

    // The profile panel and the on-board controls.
    ui->label_MacroGroup->setStyleSheet(fill(ProfileListTitle, {colors.TextCheckedColor, colors.TextFont}));
    ui->frame_22->setStyleSheet(fill(plainFrame("frame_22"), {colors.DeviceCenterBgColor}));
    ui->frame_27->setStyleSheet(fill(ProfileListHeaderLine, {colors.DeviceBorderColor}));
    ui->widget_profile->setStyleSheet(fill(ThinScrollBar, {colors.HomeScrollBarBgColor}));
    ui->scrollArea_2->setStyleSheet(fill(ProfileScrollArea, {colors.DeviceCenterBgColor}));
    ui->scrollAreaWidgetContents_2->setStyleSheet(fill(ProfileContents, {colors.DeviceCenterBgColor}));
    ui->frame_13->setStyleSheet(fill(plainFrame("frame_13"), {colors.DeviceRightBgColor}));
    // The sheet sits on the whole page, so its unnamed label and text edit rules reach each such
    // widget inside it.
    ui->page_profileModify->setStyleSheet(fill(ProfileEditor, {colors.TextDefaultColor, colors.DeviceRightBgColor,
                                                               colors.TextCheckedColor, colors.TextFont}));
    // This template expects the background first and the text colour second, the reverse of the
    // profile editor above. Copying that list here would paint the text in the background colour.
    ui->lineEdit_OnboardModifyProfileName->setStyleSheet(
        fill(OnboardNameEditor,
             {colors.MacroLeftBgColor, colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont}));
    // One list serves both the square button and its rounded variant, because they share a
    // template. The order is border, background, pressed background, text, highlight, font and
    // hover background.
    const QStringList squareValues = {colors.DeviceBorderColor,     colors.DeviceControlDefaultColor,
                                      colors.DeviceControlHoverColor, colors.TextDefaultColor,
                                      colors.TextCheckedColor,      colors.TextFont,
                                      hoverBackground};
    ui->pushButton_selectAppPath->setStyleSheet(fill(SquareButton, squareValues));
    ui->frame_26->setStyleSheet(fill(roundButton8(), squareValues));
    for (QFrame *frame : {ui->frame_7, ui->frame_ModeSelect, ui->frame_Onboard})
        frame->setStyleSheet(tabButtons);
    // The default text colour is passed twice on purpose: once for the border and once for the
    // text.
    ui->comboBox_OnboardProfile->setStyleSheet(
        fill(ComboBox, {colors.DeviceControlDefaultColor, colors.TextDefaultColor, colors.TextDefaultColor,
                        colors.TextCheckedColor, colors.TextFont}));
    // Not interchangeable with squareValues: here the background comes before the border, and the
    // text before the pressed background. The last three values have the same place in both lists.
    const QStringList roundValues = {colors.DeviceControlDefaultColor, colors.DeviceBorderColor,
                                     colors.TextDefaultColor,          colors.DeviceControlHoverColor,
                                     colors.TextCheckedColor,          colors.TextFont,
                                     hoverBackground};
    ui->pushButton_Fn1Key->setStyleSheet(fill(RoundButton6, roundValues));
    ui->toolButton_OnboardDownload->setStyleSheet(fill(roundToolButton6(), roundValues));
    ui->toolButton_RestoreFactorySettings->setStyleSheet(fill(roundToolButton6(), roundValues));
    ui->label_Tip->setStyleSheet(fill(TipLabel, {colors.TextCheckedColor}));
    QFont tipFont = titleFont;
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);

    // The menu entries: selected and hovered backgrounds take the theme's
    // alpha only while a background picture shows through.
    const bool translucent = data->getBgImageIsUsing();
    const QColor selected = themeColor(colors.DeviceLeftAreaItemSelectedColor, 255, translucent);
    const QColor hover = themeColor(colors.DeviceLeftAreaItemHoverColor, 255, translucent);
    // Alpha 1 of 255 makes an entry that is neither selected nor hovered practically see-through,
    // so the column behind it shows.
    const QColor normal = themeColor(colors.DeviceLeftBgColor, 1);
    const QColor text = themeColor(colors.DeviceLeftAreaItemTextDefaultColor, 255);
    const QColor selectedText = themeColor(colors.DeviceLeftAreaItemTextSelectedColor, 255);
    // The entries are looked up by object name among all descendants of the page. A name that
    // finds no button is skipped, so renaming one in the form would leave it unstyled without any
    // message.
    for (const char *name : kMenuButtons)
        if (auto *button = findChild<CustomButton *>(QString::fromLatin1(name))) {
            button->setStyleColors(selected, hover, normal, text, selectedText, colors.TextFont);
            // Asks for a repaint, so the entry shows the new colours just stored in it.
            button->update();
        }

    // Profile rows have no restyling loop of their own here, unlike the device and custom light
    // rows; the list is loaded again instead.
    loadProfileList(0);

    ui->frame_16->setStyleSheet(fill(plainFrame("frame_16"), {colors.DeviceRightBgColor}));
    m_colorWheelTool->updateTheme();
    ui->frame_3->setStyleSheet(fill(plainFrame("frame_3"), {colors.DeviceRightBgColor}));

    // These sub-pages are used without a null check, as are the notice, the colour wheel and the
    // two mouse views, so they have to exist before the first restyle. The pages tested with an if
    // further down may be absent.
    m_resetDefaultPage->updateTheme();
    m_macroCmdPage->updateTheme();
    m_changeKeyPage->updateTheme();
    m_mouseKeyPage->updateTheme();
    m_keyWithTextPage->updateTheme();
    m_keyDisablePage->updateTheme();
    m_multimediaPage->updateTheme();
    m_keyCombinationPage->updateTheme();
    m_hotKeyPage->updateTheme();
    m_changProfilePage->updateTheme();
    m_keyWithAppPage->updateTheme();
    m_rotateModeSelPage->updateTheme();
    m_keyboardLightCustomEventPage->updateTheme();
    m_sideLightCustomEventPage->updateTheme();
    m_keyConfigFunctionPage->updateTheme();
    m_performancePage->updateTheme();
    m_customEventListPage->updateTheme();
    // The event list is filled again after its page has the new theme, using the current profile
    // and key names.
    m_customEventListPage->updateCustomEventList(m_xml, m_profileXmlPath, m_currentProfileIndex, m_keyNameMap);
    m_softKeyboardPage->updateTheme();

    if (m_onboardPage)
        m_onboardPage->updateTheme();
    if (m_keyboardPage)
        m_keyboardPage->updateTheme();
    if (m_mousePage)
        m_mousePage->updateTheme();
    // Follows the mouse page's restyle, so the assignments are shown on a page that already has
    // the new look.
    showMouseAssignments();
    if (m_mouseLightPage)
        m_mouseLightPage->updateTheme();
    m_mousePerformanceView->updateTheme();
    m_mouseConfigView->updateTheme();

    // Last, the page's own sheet: frames without a themed sheet draw no
    // panel outline. Setting it re-polishes every widget of the page, so
    // none keeps a look from before the sheets above changed (Qt does not
    // re-polish widgets already polished when only a sheet of an ancestor
    // changes).
    setStyleSheet(QString::fromLatin1(DevicePageStyles::PageFrames));
}
