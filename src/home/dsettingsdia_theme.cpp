// The settings dialog's restyle from the current theme's colours.
#include "dsettingsdia.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "readablecolor.h"
#include "ui_dsettingsdia.h"

namespace settingsdiastyle {

// The colour places here and below sit inside rgb(), so the theme's colour strings must be bare
// components such as "255, 35, 76". Naming frame_16 keeps the border off the frames and labels
// inside it.
const char kSdFrame16[] = "QFrame#frame_16{border: none; border: 1px solid rgb(%1);}";

// One sheet on the frame also styles label_Title inside it. The family name is quoted because it
// may contain blanks.
const char kSdFrameTitle[] = "QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 3px solid rgb(%2);}"
                           "QLabel#label_Title{color: rgb(%3); font-weight: 75; font-size: 13pt; font-family: \"%4\";}";

// There is no object name here, so the image would also apply to any frame or label placed inside
// the logo frame.
const char kSdLogo[] = "QFrame{border-image: url(%1);}";

const char kSdFrameBg[] = "QFrame#frame_Bg{background-color: rgb(%1);}";

const char kSdFrame3[] = "QFrame#frame_3{border: none; border-right: 3px solid rgb(%1);}";

// Rules of equal weight are decided by order. A checked button keeps %6 under the mouse because
// its rule follows the hover rule. A button pressed but not yet checked takes the background %6,
// yet its text stays %2, since the :!checked rule comes last.
const char kSdPageButtons[] =
    "QPushButton{border: 0px solid rgb(20, 20, 20); background-color: rgb(%1); color: rgb(%2); font-weight: 75;"
    " font-size: 11pt; font-family: \"%3\";}"
    "QPushButton:hover{background-color: rgb(%4);}"
    "QPushButton:pressed, QPushButton:checked{color: rgb(%5); background-color: rgb(%6);}"
    "QPushButton:!checked{color: rgb(%2); font-weight: 75; font-size: 11pt; font-family: \"%3\";}";

// The plain selectors reach all labels and combo boxes of the page. %5 is the text colour on the
// list background %3, and %7 the one on the selection background %6; changing a background means
// recomputing its partner.
const char kSdPageSettings[] =
    "QLabel{color: rgb(%1); font-weight: 75; font-size: 10pt; font-family: \"%2\";}"
    "QComboBox{background-color: rgb(%3); padding-left: 5px; border: 1px solid rgb(%4); font-weight: bold;"
    " font-size: 10pt; font-family: \"%2\"; color: rgb(%4);}"
    "QComboBox:hover{border: 1px solid rgb(%1);}"
    "QComboBox QAbstractItemView{outline: 0px; background-color: rgb(%3); color: rgb(%5);"
    " selection-background-color: rgb(%6); selection-color: rgb(%7);}"
    "QComboBox::item{color: rgb(%5);}"
    "QComboBox::item:selected{background-color: rgb(%6); color: rgb(%7);}"
    "QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}"
    "QComboBox::down-arrow{width: 10px; height: 10px; image: url(:/images/publicIco/comboxDef.png);}"
    "QComboBox::down-arrow:hover{image: url(:/images/publicIco/comboxDef.png);}"
    "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}"
    "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; subcontrol-origin: padding;"
    " subcontrol-position: top right;}";

// The text colour follows the state by itself, from %1 to %2 when ticked, so the click handlers
// need no restyling.
const char kSdCheckBoxes[] =
    "QCheckBox{color: rgb(%1); font-weight: 75; font-size: 10pt; font-family: \"%3\";}"
    "QCheckBox:unchecked{color: rgb(%1);}"
    "QCheckBox:checked{color: rgb(%2);}"
    "QCheckBox::indicator{width: 13px; height: 13px;}"
    "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
    "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}";

// %2 is a bare number that the sheet completes: "16" becomes 16pt.
const char kSdLabel[] = "QLabel{color: rgb(%1); font-weight: 75; font-size: %2pt; font-family: \"%3\";}";

// No font is given here, because a font in a style sheet would override the one updateTheme() sets
// on the version label with setFont().
const char kSdLabelColour[] = "QLabel{color: rgb(%1);}";

// The hover background reuses the pressed colour %5 at alpha 130 of 255, about half opaque. The
// pressed rule stands last so that it wins while the mouse is over the button.
const char kSdButtons[] =
    "QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%3);"
    " font-weight: 75; font-size: 10pt; font-family: \"%4\";}"
    "QPushButton:hover{background-color: rgba(%5, 130); border: 1px solid rgb(%6);}"
    "QPushButton:pressed{color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6);}";

} // namespace settingsdiastyle

using namespace settingsdiastyle;

// Applies whatever colours DDataManager currently holds and loads none itself, so
// loadThemeColors() must run first when the theme changes. It can be repeated at will, as each
// call replaces the previous sheets.
void DSettingsDia::updateTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    QFont titleFont = DDataManager::getInstance()->getFont(0);

    m_notice->setBackgroundColor(themeColor(c.AllBgColor, 200));
    m_notice->setTextColor(themeColor(c.TextCheckedColor, 255));
    QFont noticeFont(c.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setNoticeFont(noticeFont);

    const QString font = c.TextFont;
    ui->frame_16->setStyleSheet(QString::fromLatin1(kSdFrame16).arg(c.MainWidgetBorderColor));
    ui->frame_Title->setStyleSheet(
        QString::fromLatin1(kSdFrameTitle).arg(c.SettingsTitleColorStart, c.SettingsBorderColor, c.TextCheckedColor, font));
    // The logo is the same in every theme; this repeats the sheet set in the constructor.
    ui->frame_LogoSet->setStyleSheet(QString::fromLatin1(kSdLogo).arg(QStringLiteral(":/images/qarvixLogo.png")));
    ui->frame_Bg->setStyleSheet(QString::fromLatin1(kSdFrameBg).arg(c.SettingsBgColor));
    ui->frame_3->setStyleSheet(QString::fromLatin1(kSdFrame3).arg(c.SettingsBorderColor));
    ui->frame_4->setStyleSheet(QString::fromLatin1(kSdPageButtons)
                                   .arg(c.SettingsControlDefaultColor, c.TextDefaultColor, font,
                                        c.SettingsControlHoverBgColor, c.TextCheckedColor,
                                        c.SettingsControlSelectedBgColor));
    // The drop-down list is a window of its own: without its own colours it
    // would show the theme's text on the platform's list background. Its
    // entries are drawn as the combo box's items (QComboBox::item), in the
    // combo box's font and, without an item rule, its own text colour, so the
    // readable colours go there too. "bold" is weight 75: a bare number in a
    // style sheet is read on the CSS scale, where 75 is the thinnest face.
    const QString selectionBg = QStringLiteral("255, 35, 76");
    // The values fill %1 to %7 in order. selectionBg is passed twice, as the background %6 and to
    // the call that works out %7, so the selected text is matched to the colour it is drawn on.
    ui->page_Settings->setStyleSheet(QString::fromUtf8(kSdPageSettings)
                                         .arg(c.TextCheckedColor, font, c.SettingsControlDefaultColor, c.TextDefaultColor,
                                              ReadableColor::readableRgb(c.TextDefaultColor, c.SettingsControlDefaultColor),
                                              selectionBg, ReadableColor::readableRgb(c.TextCheckedColor, selectionBg)));
    const QString checks = QString::fromLatin1(kSdCheckBoxes).arg(c.TextDefaultColor, c.TextCheckedColor, font);
    ui->frame_7->setStyleSheet(checks);
    ui->checkBox_UsingBgImage->setStyleSheet(checks);
    ui->label_AppName->setStyleSheet(QString::fromLatin1(kSdLabel).arg(c.TextCheckedColor, QStringLiteral("16"), font));
    ui->label_APP->setStyleSheet(QString::fromLatin1(kSdLabel).arg(c.TextCheckedColor, QStringLiteral("12"), font));
    ui->label_Copyright->setStyleSheet(QString::fromLatin1(kSdLabel).arg(c.TextCheckedColor, QStringLiteral("10"), font));
    ui->label_AppVersion->setStyleSheet(QString::fromLatin1(kSdLabelColour).arg(c.TextCheckedColor));
    // titleFont is a local copy, so the new size does not change the font held by DDataManager.
    titleFont.setPointSize(12);
    ui->label_AppVersion->setFont(titleFont);

    const QString buttons = QString::fromLatin1(kSdButtons).arg(c.SettingsControlBorderColor, c.SettingsControlDefaultColor,
                                                              c.TextDefaultColor, font, c.SettingsControlHoverBgColor,
                                                              c.TextCheckedColor);
    // Each button gets the sheet directly, hidden ones included; a new button has to be added to
    // this list to follow the theme.
    for (QPushButton *button : {ui->pushButton_CheckUpdate, ui->pushButton_UpgradeCheck, ui->pushButton_feedbock,
                                ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02})
        button->setStyleSheet(buttons);

    ui->label_Link->setAlignment(Qt::AlignCenter);
    // The link's colour is written into its text, so the text has to be built again for a theme
    // change to show.
    ui->label_Link->setText(linkText());
}
