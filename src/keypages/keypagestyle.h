#pragma once

// The style the key pages share: captions, check boxes, radio buttons and
// line edits in the theme's text colours and font family.

#include <QString>

struct ThemeColors;

QString keyPageStyleSheet(const ThemeColors &colors);
