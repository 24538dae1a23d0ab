#include "keypagestyle.h"

#include "themecolors.h"

QString keyPageStyleSheet(const ThemeColors &colors)
{
    // %1 text, %2 checked text and hovered border, %3 edit background, %4 font family
    static const QString sheet = QStringLiteral(
        "QLabel, QCheckBox, QRadioButton { color: rgb(%1); font-family: '%4';"
        " font-weight: 75; font-size: 10pt; background: transparent; }"
        "QCheckBox:checked, QRadioButton:checked { color: rgb(%2); }"
        "QCheckBox::indicator { width: 13px; height: 13px; }"
        "QCheckBox::indicator:unchecked { image: url(:/images/publicIco/checkBoxDef.png); }"
        "QCheckBox::indicator:checked { image: url(:/images/publicIco/checkBoxSel.png); }"
        "QLineEdit { color: rgb(%1); background-color: rgb(%3); border: 1px solid rgb(%1);"
        " font-family: '%4'; font-weight: 75; font-size: 10pt; }"
        "QLineEdit:hover, QLineEdit:focus { border: 1px solid rgb(%2); }");
    return sheet.arg(colors.TextDefaultColor)
        .arg(colors.TextCheckedColor)
        .arg(colors.DeviceRightBgColor)
        .arg(colors.TextFont);
}
