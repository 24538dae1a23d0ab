/*
 * Builds Qt style sheets by filling numbered placeholders with the colour strings and font name of
 * a ThemeColors. Each sheet function is stateless and returns a new string, so a page has to fetch
 * and apply its sheets again after a theme change. The last function prepares a page for a form's
 * own layout and has to run before that form's setupUi.
 */
#include "keyformstyles.h"

#include "ddatamanager.h"

#include <QLabel>
#include <QVBoxLayout>

namespace KeyFormStyles {

// The colours land inside rgb() and rgba(), so they must be component lists: a hover colour of
// "10, 20, 30" becomes rgba(10, 20, 30, 130). The pressed rule has to follow the hover rule,
// because a button under the mouse matches both and the later of two equally specific rules wins.
QString buttonSheet(const ThemeColors &colors, int radius)
{
    // %1 border, %2 background, %3 hover background, %4 text, %5 checked, %6 font, %7 radius
    static const QString sheet = QStringLiteral(
        "QPushButton{border-radius:%7px; border: 1px solid rgb(%1); background-color: rgb(%2);"
        " color: rgb(%4); font: 75 10pt \"%6\";}"
        "QPushButton:hover{background-color: rgba(%3, 130); border: 1px solid rgb(%5);}"
        "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5);}");
    // The first call fills %1 to %6 in one pass. The radius is an int and the multi-argument
    // overload takes strings, so it needs its own call, which fills the remaining %7.
    return sheet.arg(colors.DeviceBorderColor, colors.DeviceControlDefaultColor, colors.DeviceControlHoverColor,
                     colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont)
        .arg(radius);
}

QString editSheet(const ThemeColors &colors)
{
    // %1 text, %2 checked, %3 background, %4 font
    static const QString sheet = QStringLiteral(
        "QLabel{color: rgb(%1); font: 75 10pt \"%4\"; background: transparent;}"
        "QLineEdit, QTextEdit{color: rgb(%1); background-color: rgb(%3); border: 1px solid rgb(%1);"
        " font: 75 10pt \"%4\";}"
        "QLineEdit:hover, QLineEdit:focus, QTextEdit:hover, QTextEdit:focus{border: 1px solid rgb(%2);}");
    return sheet.arg(colors.TextDefaultColor, colors.TextCheckedColor, colors.DeviceRightBgColor, colors.TextFont);
}

// Both indicator states take up the same space, so checking a button does not shift its caption:
// unchecked is 12 + 2 x 1 = 14 pixels wide, checked is 10 + 2 x 2 = 14.
QString radioSheet(const ThemeColors &colors)
{
    // %1 text, %2 checked, %3 font
    static const QString sheet = QStringLiteral(
        "QLabel, QRadioButton{color: rgb(%1); font: 75 10pt \"%3\"; background: transparent;}"
        "QRadioButton:checked{color: rgb(%2);}"
        "QRadioButton::indicator{width: 12px; height: 12px; border-radius: 7px; border: 1px solid rgb(%1);}"
        "QRadioButton::indicator:checked{background-color: rgb(%2); border: 2px solid rgb(255, 255, 255);"
        " border-radius: 6px; width: 10px; height: 10px;}");
    return sheet.arg(colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont);
}

// The :on arrow picture shows while the popup list is open.
QString comboSheet(const ThemeColors &colors)
{
    // %1 text and border, %2 hovered border, %3 background, %4 font
    static const QString sheet = QStringLiteral(
        "QLabel{color: rgb(%1); font: 75 10pt \"%4\"; background: transparent;}"
        "QComboBox{background-color: rgb(%3); color: rgb(%1); border: 1px solid rgb(%1); padding-left: 5px;"
        " font: 75 10pt \"%4\";}"
        "QComboBox:hover{border: 1px solid rgb(%2);}"
        "QComboBox QAbstractItemView{background-color: rgb(%3); color: rgb(%1); outline: 0px;"
        " font: 75 10pt \"%4\";}"
        "QComboBox QAbstractItemView::item{min-height: 40px; padding-left: 10px;}"
        "QComboBox::drop-down{width: 20px; background: transparent; border: none; padding-right: 3px;}"
        "QComboBox::down-arrow{width: 10px; height: 10px; image: url(:/images/publicIco/comboxDef.png);}"
        "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}");
    return sheet.arg(colors.TextDefaultColor, colors.TextCheckedColor, colors.DeviceControlDefaultColor,
                     colors.TextFont);
}

QString captionSheet(const ThemeColors &colors)
{
    return QStringLiteral("QLabel{color: rgb(%1); font: 75 11pt \"%2\";}").arg(colors.TextDefaultColor, colors.TextFont);
}

QString keyNameSheet(const ThemeColors &colors)
{
    return QStringLiteral("QLabel{color: rgb(%1); border: 1px solid rgb(%1); font: 75 11pt \"%2\";}")
        .arg(colors.TextCheckedColor, colors.TextFont);
}

// The alpha values are out of 255: 51 is 20 % black and 77 about 30 %. Line buttons of zero height
// remove the arrows.
QString slimScrollBarSheet()
{
    return QStringLiteral(
        "QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px; border: none;}"
        "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 51); min-height: 20px; border-radius: 2px;}"
        "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 77);}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px; border: none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}");
}

ThemeColors currentTheme()
{
    return DDataManager::getInstance()->getThemeColors();
}

// The pointers are taken by reference so that the caller's own members become null; a second call
// then deletes null, which does nothing. The title needs its own delete because a layout does not
// own the widgets it arranges. If the old layout stayed, Qt would refuse the one that setupUi
// installs.
void dropDefaultColumn(QVBoxLayout *&layout, QLabel *&title)
{
    delete title;
    title = nullptr;
    // Deleting a widget's layout clears it from the widget.
    delete layout;
    layout = nullptr;
}

} // namespace KeyFormStyles
