#pragma once

// The style sheets of the key pages and of the on-board function pages, each
// built from a theme. One function per style; every page takes its sheets
// from here.

#include "themecolors.h"

#include <QString>

class QWidget;

// The current theme of the data manager.
ThemeColors keyPageTheme();

// Labels, radio buttons and check boxes in the text colour, a checked one's
// text in the checked colour; a checked radio button's indicator filled with
// the checked colour (radius 6, 2 px white border). Frames lose their border.
QString keyPageOptionSheet(const ThemeColors &colors);
// Check-box indicators 13 x 13 drawn with the check-box pictures.
QString keyPageCheckBoxSheet();
// The OK/Cancel buttons (and the pages' other push buttons): 1 px border in
// the border colour on the control colour, hover background at alpha 130
// with the checked colour's border, pressed text and border in the checked
// colour. Radius 8 unless given (the launch page's chooser has 0).
QString keyPageButtonSheet(const ThemeColors &colors, int radius = 8);
// Labels in the text colour, 10 pt.
QString keyPageLabelSheet(const ThemeColors &colors);
// Line edits (and text edits) in the text colour with a 1 px border on the
// given background, the checked colour's border while hovered or focused;
// a read-only one has a dashed border.
QString keyPageLineEditSheet(const ThemeColors &colors, const QString &background, int pointSize = 10);
// The combo boxes of the macro and profile pages.
QString keyPageComboSheet(const ThemeColors &colors);
// The caption of the disable and reset pages (11 pt).
QString keyPageCaptionSheet(const ThemeColors &colors);
// The key name under it: text and 1 px border in the checked colour.
QString keyPageKeyNameSheet(const ThemeColors &colors);
// A 3-pixel vertical scroll bar without arrows for a scrolled option list.
QString keyPageScrollBarSheet(const ThemeColors &colors);
// The 4-pixel vertical scroll bar of the text page's editor.
QString keyPageTextScrollBarSheet();

// The sheet DKeyPage gives a page of its own: options, check boxes and line
// edits on the right-hand background.
QString keyPageStyleSheet(const ThemeColors &colors);

// The look of a page whose options scroll in a container, a scroll area and
// its contents, with an OK/Cancel frame under them.
void styleScrolledOptionPage(QWidget *page, QWidget *container, QWidget *scrollArea, QWidget *contents,
                             QWidget *okCancelFrame, const ThemeColors &colors);

// The option captions may be cut short on the narrow key-page column: each
// radio button of the page gets its caption as its tool tip too.
void setCaptionToolTips(QWidget *page);
