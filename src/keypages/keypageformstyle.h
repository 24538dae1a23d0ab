#pragma once

// Style sheets of the key pages built from Designer forms: the option
// column (labels, radio buttons and check boxes), the OK/Cancel row, the
// thin scroll bar of the long option lists and the combo box of the macro
// page. Every colour comes from the current theme.

#include <QString>

class QWidget;

struct ThemeColors;

// Labels and radio buttons in the text colour, a checked radio button and
// its indicator in the accent colour.
QString keyPageOptionSheet(const ThemeColors &colors);
// The OK/Cancel buttons (and the pages' other push buttons).
QString keyPageButtonSheet(const ThemeColors &colors);
// A 3-pixel vertical scroll bar without arrows for the container of a
// scrolled option list.
QString keyPageScrollBarSheet(const ThemeColors &colors);
// A line edit in the text colour on the given background colour.
QString keyPageLineEditSheet(const ThemeColors &colors, const QString &background, int pointSize = 10);
// The macro page's combo box.
QString keyPageComboSheet(const ThemeColors &colors);
// The option captions may be cut short on the narrow key-page column: each
// radio button of the page gets its caption as its tool tip too.
void setCaptionToolTips(QWidget *page);
