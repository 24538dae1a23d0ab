/*
 * Supplies style sheets for key pages, from single-purpose sheets for one kind of control up to a
 * combined sheet for a whole page and a helper that styles a scrolled page's five widgets. Colours
 * and fonts come from the ThemeColors passed in, which keyPageTheme fetches from the data manager.
 * Nothing here remembers which pages were styled, so a theme change means fetching the theme and
 * applying the sheets again.
 */
#include "keypagestyle.h"

#include "ddatamanager.h"

#include <QRadioButton>
#include <QWidget>

// Returns the theme by value, so a copy kept by a page does not follow later theme changes.
ThemeColors keyPageTheme()
{
    return DDataManager::getInstance()->getThemeColors();
}

// Colours are inserted into rgb() and must be component lists such as "255, 128, 0". An indicator
// is 10 + 2 x 2 = 14 pixels wide in both states, so a caption stays in place when its button is
// checked.
QString keyPageOptionSheet(const ThemeColors &colors)
{
    // %1 text, %2 checked, %3 font family
    static const QString sheet = QStringLiteral(
        "QLabel, QRadioButton, QRadioButton:unchecked, QCheckBox { color: rgb(%1); font: 75 10pt \"%3\";"
        " background: transparent; }"
        "QRadioButton:checked, QCheckBox:checked { color: rgb(%2); }"
        "QFrame { border: none; }"
        "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 7px; }"
        "QRadioButton::indicator:unchecked { border: 2px solid rgb(%1); background: transparent; }"
        "QRadioButton::indicator:checked { background-color: rgb(%2); border: 2px solid rgb(255, 255, 255);"
        " border-radius: 6px; }");
    return sheet.arg(colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont);
}

// Takes no theme: the indicators are resource pictures and look the same whatever the colours. It
// sets nothing but the indicator, so it can be joined to keyPageOptionSheet, which colours the
// check box's text.
QString keyPageCheckBoxSheet()
{
    return QStringLiteral(
        "QCheckBox::indicator { width: 13px; height: 13px; }"
        "QCheckBox::indicator:unchecked { image: url(:/images/publicIco/checkBoxDef.png); }"
        "QCheckBox::indicator:checked { image: url(:/images/publicIco/checkBoxSel.png); }");
}

QString keyPageButtonSheet(const ThemeColors &colors, int radius)
{
    // %1 border, %2 background, %3 hover background, %4 text, %5 checked, %6 font family, %7 radius
    static const QString sheet = QStringLiteral(
        "QPushButton { border-radius: %7px; border: 1px solid rgb(%1); background-color: rgb(%2);"
        " color: rgb(%4); font: 75 10pt \"%6\"; }"
        "QPushButton:hover { background-color: rgba(%3, 130); border: 1px solid rgb(%5); }"
        "QPushButton:pressed { color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5); }");
    // Six strings fill %1 to %6 in one pass, then the int fills %7: radius 0 gives "border-radius:
    // 0px", square corners.
    return sheet
        .arg(colors.DeviceBorderColor, colors.DeviceControlDefaultColor, colors.DeviceControlHoverColor,
             colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont)
        .arg(radius);
}

QString keyPageLabelSheet(const ThemeColors &colors)
{
    return QStringLiteral("QLabel { color: rgb(%1); font: 75 10pt \"%2\"; background: transparent; }")
        .arg(colors.TextDefaultColor, colors.TextFont);
}

// A read-only line edit that is hovered or focused matches two equally specific border rules; the
// dashed one wins because it is written last.
QString keyPageLineEditSheet(const ThemeColors &colors, const QString &background, int pointSize)
{
    // %1 text and border, %2 background, %3 checked, %4 size, %5 font family
    static const QString sheet = QStringLiteral(
        "QLineEdit, QTextEdit { color: rgb(%1); background-color: rgb(%2); border: 1px solid rgb(%1);"
        " font: 75 %4pt \"%5\"; }"
        "QLineEdit:hover, QLineEdit:focus, QTextEdit:hover, QTextEdit:focus { border: 1px solid rgb(%3); }"
        "QLineEdit:read-only { border: 1px dashed rgb(%1); }");
    // The chained calls depend on their order, as each fills the lowest placeholders left. Giving
    // the font before the size would put the font name into %4, in front of "pt".
    return sheet.arg(colors.TextDefaultColor, background, colors.TextCheckedColor)
        .arg(pointSize)
        .arg(colors.TextFont);
}

// Selected popup entries keep the list's background and differ by the checked colour of their
// text. The second arrow picture applies while the popup is open.
QString keyPageComboSheet(const ThemeColors &colors)
{
    // %1 background, %2 text and border, %3 checked, %4 font family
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

QString keyPageCaptionSheet(const ThemeColors &colors)
{
    return QStringLiteral("QLabel { color: rgb(%1); font: 75 11pt \"%2\"; }").arg(colors.TextDefaultColor,
                                                                                 colors.TextFont);
}

// %1 appears twice and arg() replaces every occurrence, so text and border cannot drift apart.
QString keyPageKeyNameSheet(const ThemeColors &colors)
{
    return QStringLiteral("QLabel { color: rgb(%1); border: 1px solid rgb(%1); font: 75 11pt \"%2\"; }")
        .arg(colors.TextCheckedColor, colors.TextFont);
}

// With the arrow buttons at zero height and the bar itself transparent, the theme colour shows in
// the page areas around the handle. The handle never shrinks below 20 pixels, so it can still be
// grabbed in a long list.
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

// Alpha 51 of 255 is 20 % and 77 about 30 %, the same strengths that keyPageScrollBarSheet writes
// as percentages.
QString keyPageTextScrollBarSheet()
{
    return QStringLiteral(
        "QScrollBar:vertical { width: 4px; background: transparent; margin: 3px 0px 3px 0px; border: none; }"
        "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 51); min-height: 20px; border-radius: 2px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(0, 0, 0, 77); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
}

QString keyPageStyleSheet(const ThemeColors &colors)
{
    // The order matters: the option sheet removes the border of every QFrame, and QTextEdit is
    // one. The line-edit sheet must come later so that its equally specific QTextEdit rule
    // restores the 1 px border.
    return keyPageOptionSheet(colors) + keyPageCheckBoxSheet()
        + keyPageLineEditSheet(colors, colors.DeviceRightBgColor);
}

// All five widgets are dereferenced and must exist. setStyleSheet replaces what a widget had
// before, so any extra rules have to be included again after this call.
void styleScrolledOptionPage(QWidget *page, QWidget *container, QWidget *scrollArea, QWidget *contents,
                             QWidget *okCancelFrame, const ThemeColors &colors)
{
    page->setStyleSheet(keyPageOptionSheet(colors));
    container->setStyleSheet(keyPageScrollBarSheet(colors));
    // The object name limits the rule to this one widget: a name of "scrollArea" gives the
    // selector QScrollArea#scrollArea. Names must therefore be set before the call, as setupUi
    // does.
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea#%1 { background-color: rgb(%2); border: none; }")
                                  .arg(scrollArea->objectName(), colors.HomeBgColor));
    // A plain QWidget selector would paint this background on every option inside the contents as
    // well; the name keeps it on the contents widget.
    contents->setStyleSheet(QStringLiteral("QWidget#%1 { background-color: rgb(%2); }")
                                .arg(contents->objectName(), colors.DeviceLeftAreaItemSelectedColor));
    // Set on the frame, the sheet reaches the buttons inside it, with the default radius of 8.
    okCancelFrame->setStyleSheet(keyPageButtonSheet(colors));
}

void setCaptionToolTips(QWidget *page)
{
    // Finds radio buttons at any depth, but those created after the call get no tool tip.
    for (QRadioButton *option : page->findChildren<QRadioButton *>())
        option->setToolTip(option->text());
}
