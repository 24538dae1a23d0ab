/*
 * Turns a theme into style sheets for radio buttons, push buttons, line edits, scroll bars and
 * combo boxes, and copies radio captions into tool tips. Each sheet function keeps its template in
 * a static string that is built once and never changed, since arg() returns a new string. The
 * functions share no other state and can be called in any order.
 */
#include "keypageformstyle.h"

#include "themecolors.h"

#include <QRadioButton>

// The QFrame rule also reaches subclasses such as QLabel and QScrollArea. Both indicator states
// measure 10 + 2 x 2 = 14 pixels, so the radius of 7 makes a full circle and checking a button
// moves nothing.
QString keyPageOptionSheet(const ThemeColors &colors)
{
    // %1 text, %2 accent, %3 font family
    static const QString sheet = QStringLiteral(
        "QLabel, QRadioButton, QRadioButton:unchecked, QCheckBox { color: rgb(%1); font: 75 10pt \"%3\";"
        " background: transparent; }"
        "QRadioButton:checked, QCheckBox:checked { color: rgb(%2); }"
        "QFrame { border: none; }"
        "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 7px; }"
        "QRadioButton::indicator:unchecked { border: 2px solid rgb(%1); background: transparent; }"
        "QRadioButton::indicator:checked { background-color: rgb(%2); border-radius: 7px;"
        " border: 2px solid white; }");
    return sheet.arg(colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont);
}

// The pressed rule stands after the hover rule because a pressed button is normally hovered too,
// and between equally specific rules the last one wins.
QString keyPageButtonSheet(const ThemeColors &colors)
{
    // %1 border, %2 background, %3 hover background, %4 text, %5 accent, %6 font family
    static const QString sheet = QStringLiteral(
        "QPushButton { border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
        " color: rgb(%4); font: 75 10pt \"%6\"; }"
        "QPushButton:hover { background-color: rgba(%3, 130); border: 1px solid rgb(%5); }"
        "QPushButton:pressed { color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5); }");
    return sheet.arg(colors.DeviceBorderColor, colors.DeviceControlDefaultColor, colors.DeviceControlHoverColor,
                     colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont);
}

// The bar's own background is transparent; the visible track is painted by the two page areas
// above and below the handle, which take the theme colour.
QString keyPageScrollBarSheet(const ThemeColors &colors)
{
    static const QString sheet = QStringLiteral(
        "QScrollBar:vertical { width: 3px; background: transparent; margin: 3px 0px 3px 0px; }"
        "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(0, 0, 0, 30%); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: rgb(%1);"
        " border-radius: 3px; }");
    return sheet.arg(colors.HomeScrollBarBgColor);
}

// The background goes into rgb(), so it must be a component list such as "40, 40, 40", not a
// colour name. The read-only rule comes last so that such a field keeps its dashed border even
// while hovered or focused.
QString keyPageLineEditSheet(const ThemeColors &colors, const QString &background, int pointSize)
{
    static const QString sheet = QStringLiteral(
        "QLineEdit { color: rgb(%1); background-color: rgb(%2); border: 1px solid rgb(%1);"
        " font: 75 %4pt \"%5\"; }"
        "QLineEdit:hover, QLineEdit:focus { border: 1px solid rgb(%3); }"
        "QLineEdit:read-only { border: 1px dashed rgb(%1); }");
    // Each arg() call fills the lowest numbers still open, so the order is fixed: three strings
    // for %1 to %3, the size for %4, the font for %5.
    return sheet.arg(colors.TextDefaultColor, background, colors.TextCheckedColor)
        .arg(pointSize)
        .arg(colors.TextFont);
}

// %1 is the background, %2 the text and border, %3 the accent and %4 the font. The popup's
// selection background equals its normal background, so the selected entry stands out by its text
// colour alone.
QString keyPageComboSheet(const ThemeColors &colors)
{
    static const QString sheet = QStringLiteral(
        "QComboBox { background-color: rgb(%1); border: 1px solid rgb(%2); color: rgb(%2);"
        " font: 75 10pt \"%4\"; padding-left: 6px; }"
        "QComboBox:hover { border: 1px solid rgb(%3); }"
        "QComboBox::drop-down { border: none; width: 24px; }"
        "QComboBox::down-arrow { image: url(:/images/publicIco/comboxDef.png); }"
        "QComboBox::down-arrow:on { image: url(:/images/publicIco/comboxSel.png); }"
        "QComboBox QAbstractItemView { background-color: rgb(%1); color: rgb(%2); outline: none;"
        " selection-color: rgb(%3); selection-background-color: rgb(%1); }"
        "QComboBox QAbstractItemView::item { min-height: 40px; }");
    return sheet.arg(colors.DeviceControlDefaultColor, colors.TextDefaultColor, colors.TextCheckedColor,
                     colors.TextFont);
}

void setCaptionToolTips(QWidget *page)
{
    // The search covers nested children too. The text is copied once, so the call belongs after
    // the captions are set and has to be repeated when they change.
    for (QRadioButton *option : page->findChildren<QRadioButton *>())
        option->setToolTip(option->text());
}
