#pragma once

// Style sheets of the key pages built from Designer forms (remap,
// combination, hot key, profile switch, disable, launch program, text,
// reset), filled from the current theme, and the step that puts such a form
// on a key page in place of the plain column the page starts with.

#include "themecolors.h"

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace KeyFormStyles {

// OK and Cancel (and the launch page's chooser with radius 0): the theme's
// border, control and hover colours, the text font at weight 75, 10 pt.
QString buttonSheet(const ThemeColors &colors, int radius = 8);
// Labels, line edits and text edits of a page: text and 1 px border in the
// text colour on the right-hand background, the checked colour while hovered
// or pressed.
QString editSheet(const ThemeColors &colors);
// Labels and radio buttons; a checked one's text and indicator in the
// checked colour.
QString radioSheet(const ThemeColors &colors);
// The profile page's title and combo box.
QString comboSheet(const ThemeColors &colors);
// The caption of the disable and reset pages (11 pt).
QString captionSheet(const ThemeColors &colors);
// The key name under it: text and 1 px border in the checked colour.
QString keyNameSheet(const ThemeColors &colors);
// The slim vertical scroll bar of the text page's editor.
QString slimScrollBarSheet();

// The current theme of the data manager.
ThemeColors currentTheme();

// Removes the column and title DKeyPage builds, so that a form's setupUi can
// give the page its own layout.
void dropDefaultColumn(QVBoxLayout *&layout, QLabel *&title);

} // namespace KeyFormStyles
