/*
 * Supplies the style sheet texts of the device page and the colour choices that go with them. Most
 * texts are templates with numbered markers; the caller passes a template and a list of theme
 * values to fill, and the position in the list decides which marker a value replaces. Inside rgb()
 * a value is a bare triple such as "0, 0, 0", while markers without rgb() take a complete colour.
 * Changing a marker's number therefore means changing the lists in the restyle code too.
 */
#include "devicepagestyles.h"

#include "readablecolor.h"
#include "themecolors.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace DevicePageStyles {

// Each round replaces every occurrence of the lowest marker still present, so the first value
// fills all %1, the second all %2 and so on. With ListArea a single value colours both frames. A
// missing value leaves its marker in the sheet, and a value must not itself contain a percent sign
// followed by a digit, as the next round would take that for a marker.
QString fill(const QString &styleTemplate, const QStringList &values)
{
    QString text = styleTemplate;
    for (const QString &value : values)
        text = text.arg(value);
    return text;
}

double contrastRatio(const QString &a, const QString &b)
{
    return ReadableColor::contrastRatio(themeColor(a), themeColor(b));
}

// Picks a legible text colour for a given strip: grey where its contrast reaches 3.0, otherwise
// black or white, whichever stands out more. A strip of exactly that grey has a ratio of 1 and so
// gets black or white.
QString stripTextColor(const QString &stripColor)
{
    static const QString grey = QStringLiteral("120, 120, 120");
    if (contrastRatio(grey, stripColor) >= 3.0)
        return grey;
    static const QString black = QStringLiteral("0, 0, 0");
    static const QString white = QStringLiteral("255, 255, 255");
    // On a tie black wins.
    return contrastRatio(black, stripColor) >= contrastRatio(white, stripColor) ? black : white;
}

// Gives a complete colour with its alpha, so a template must use it without rgb() around it, as
// the :hover rules do.
QString hoverColor(const QString &color)
{
    return translucentColor(color, HoverAlpha);
}

// Has no markers and is set on the page itself. Sheets set on widgets inside the page take
// precedence over it, so their borders remain.
const char PageFrames[] = "QFrame { border: none; }";

const char ListArea[] = "QFrame#frame_ConfigSelect { background-color: rgb(%1); } "
                        "QFrame#frame_DeviceList { background-color: rgb(%1); }";
// The marker stands without rgb() because the caller passes a complete translucent colour, unlike
// the next template.
const char DeviceListScrollArea[] = "QScrollArea#scrollArea{ background-color: %1; }";
const char DeviceListContents[] = "QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }";
const char ProfileName[] = "QLabel#label_currentProfileName { color: rgb(%1); }";
// The right border has to come after "border: none", since the later declaration wins; in reverse
// order the line would vanish.
const char LeftTabColumn[] = "QFrame#frame { background-color: rgb(%1); border: none; "
                             "border-right: 2px solid rgb(%2); }";

// Returns a template, not a finished sheet: the name goes into %1 while %2 is replaced by a new
// "%1" for the colour. For "frame_22" the result is "QFrame#frame_22{ background-color: rgb(%1);
// }", which fill then completes with one value.
QString plainFrame(const char *objectName)
{
    return QStringLiteral("QFrame#%1{ background-color: rgb(%2); }").arg(QLatin1String(objectName), QStringLiteral("%1"));
}

const char DeviceHeader[] = "QFrame#frame_9 { background-color: rgb(%1); border: none; "
                            "border-bottom: 3px solid rgb(%2); } "
                            "QLabel#label_ProductName{ color: rgb(%3); } "
                            "QLabel#label_DeviceName{ color: rgb(%4); }";
const char StatusLabels[] = "QLabel { color: rgb(%1); }";
// The pressed rule follows the hover rule because both match while the mouse button is down, and
// of two equally specific rules the later one wins.
const char TabButtons[] = "QPushButton { border-radius:0px; border: 0px solid rgb(195, 160, 129); "
                          "background-color: rgb(%1); color: rgb(%3); font: 75 12pt \"%5\"; } "
                          "QPushButton:hover { background-color: %6; } "
                          "QPushButton:pressed { color: rgb(%4); background-color: rgb(%2); } "
                          "QPushButton::unchecked { color: rgb(%3); font: 75 12pt \"%5\"; } "
                          "QPushButton::checked { color: rgb(%4); background-color: rgb(%2); }";
const char CheckBox[] = "QCheckBox { color: rgb(%1); } QCheckBox:unchecked { color: rgb(%1); } "
                        "QCheckBox:checked { color: rgb(%2); } "
                        "QCheckBox::indicator { width: 13px; height: 13px; } "
                        "QCheckBox::indicator:unchecked { image: url(:/images/publicIco/checkBoxDef.png); } "
                        "QCheckBox::indicator:checked { image: url(:/images/publicIco/checkBoxSel.png); }";
const char LightSwitchCaption[] = "QLabel#label_2 { color: rgb(%1); }";
// The percent signs in the rgba() values are not followed by a digit, so fill does not take them
// for markers; %1 is the only one here.
const char ThinScrollBar[] = "QScrollBar:vertical{ background:transparent; width:3px; margin: 3px 0px 3px 0px; } "
                             "QScrollBar::handle:vertical{ background:rgba(0, 0, 0, 20%); min-height: 20px; "
                             "border-radius: 1px; } "
                             "QScrollBar::handle:vertical:hover{ background:rgba(0, 0, 0, 30% ); } "
                             "QScrollBar::add-line:vertical{ height: 0px; subcontrol-position: bottom; "
                             "subcontrol-origin: margin; } "
                             "QScrollBar::sub-line:vertical{ height: 0px; subcontrol-position: top; "
                             "subcontrol-origin: margin; } "
                             "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical { "
                             "background:rgb(%1); border-radius:3px; }";
const char CustomLightScrollArea[] = "QScrollArea#scrollArea_3{ background-color: rgb(%1); }";
const char ProfileScrollArea[] = "QScrollArea#scrollArea_2{ background-color: rgb(%1); }";
const char CustomLightContents[] = "QWidget#scrollAreaWidgetContents_3{ background-color: rgb(%1); }";
const char ProfileContents[] = "QWidget#scrollAreaWidgetContents_2{ background-color: rgb(%1); }";
const char ProfileListTitle[] = "QLabel#label_MacroGroup { color: rgb(%1); font: 75 12pt \"%2\"; }";
const char ProfileListHeaderLine[] = "QFrame#frame_27 { border: none; border-bottom: 2px solid rgb(%1); }";
const char ProfileEditor[] = "QLabel { color: rgb(%1); font: 75 10pt \"%4\"; } "
                             "QTextEdit { color: rgb(%1); font: 75 10pt \"%4\"; background-color: rgb(%2); "
                             "border: 1px solid rgb(%1); } "
                             "QTextEdit:hover { border: 1px solid rgb(%3); } "
                             "QTextEdit:pressed { border: 1px solid rgb(%3); }";
const char OnboardNameEditor[] = "QLineEdit { color: rgb(%2); font: 75 10pt \"%4\"; background-color: rgb(%1); "
                                 "border: 1px solid rgb(%2); } "
                                 "QLineEdit:hover{ border: 1px solid rgb(%3); } "
                                 "QLineEdit:pressed { border: 1px solid rgb(%3); }";
// Hover and pressed repeat the border with %5, so the outline changes to the highlight colour
// along with the background.
const char SquareButton[] = "QPushButton { border-radius:0px; border: 1px solid rgb(%1); background-color: rgb(%2); "
                            "color: rgb(%4); font: 75 10pt \"%6\"; } "
                            "QPushButton:hover { background-color: %7; border: 1px solid rgb(%5); } "
                            "QPushButton:pressed { color: rgb(%5); background-color: rgb(%3); "
                            "border: 1px solid rgb(%5); }";

// Swaps the radius in the square template by exact text match. If the spelling
// "border-radius:0px;" changed there, even by a space, the corners would silently stay square. The
// markers are untouched, so the same values fit.
QString roundButton8()
{
    return QString::fromLatin1(SquareButton)
        .replace(QLatin1String("border-radius:0px;"), QLatin1String("border-radius:8px;"));
}

const char ComboBox[] = "QComboBox { background-color: rgb(%1); padding-left:5px ; border: 1px solid rgb(%2); "
                        "font: 75 10pt \"%5\"; color: rgb(%3); } "
                        "QComboBox:hover { border: 1px solid rgb(%4); } "
                        "QComboBox QAbstractItemView::item { height:40px; left:10px; } "
                        "QComboBox::down-arrow { border-image: url(:/images/publicIco/comboxDef.png); "
                        "width: 10px; height: 10px; } "
                        "QComboBox::down-arrow:hover { border-image: url(:/images/publicIco/comboxDef.png); } "
                        "QComboBox::down-arrow:on { border-image: url(:/images/publicIco/comboxSel.png); "
                        "selection-background-color: rgb(255, 35, 76); } "
                        "QComboBox::drop-down { width:20px; padding-right:3px; background:transparent; "
                        "position: relative; top: 0px; right: 0px; } "
                        "QComboBox QAbstractItemView { outline:0px; }";
// Markers %1 to %4 mean background, border, text and pressed background, which differs from
// SquareButton; %5 to %7 agree with it.
const char RoundButton6[] = "QPushButton { border-radius: 6px; border: 1px solid rgb(%2); background-color: rgb(%1); "
                            "color: rgb(%3); font: 75 10pt \"%6\"; } "
                            "QPushButton:hover { background-color: %7; border: 1px solid rgb(%5); } "
                            "QPushButton:pressed { color: rgb(%5); background-color: rgb(%4); "
                            "border: 1px solid rgb(%5); }";

// A QPushButton selector does not match a QToolButton, so the type name is replaced in all the
// rules. Markers and value order stay the same.
QString roundToolButton6()
{
    return QString::fromLatin1(RoundButton6).replace(QLatin1String("QPushButton"), QLatin1String("QToolButton"));
}

const char TipLabel[] = "QLabel#label_Tip { color:rgb(%1); }";

// Returns a finished sheet that needs no fill. The stored light state counts 0 as on, so callers
// pass the result of comparing it with 0.
QString lightSwitchSheet(bool on)
{
    return on ? QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}")
              : QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}");
}

} // namespace DevicePageStyles
