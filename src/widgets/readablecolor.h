#pragma once

// Text colours that can be read on their background: the contrast ratio of
// two colours as the web's accessibility guidelines define it (1 to 21;
// 4.5 is the least for body text), and a text colour moved towards black or
// white until it reaches a ratio.

#include <QColor>
#include <QString>

namespace ReadableColor {

constexpr double MinTextContrast = 4.5;

// Relative luminance of the colour's red, green and blue (alpha ignored).
double luminance(const QColor &color);
double contrastRatio(const QColor &a, const QColor &b);
// The text colour itself when it reaches the ratio on the background, else
// the nearest mix of it with black or white (whichever the background
// favours) that does.
QColor readableOn(const QColor &text, const QColor &background, double ratio = MinTextContrast);
// The same for theme colours as the themes write them ("r,g,b"), for style
// sheets: the readable text colour in that form.
QString readableRgb(const QString &text, const QString &background, double ratio = MinTextContrast);

} // namespace ReadableColor
