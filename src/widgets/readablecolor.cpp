/*
 * Measures the contrast of two colours from their luminances and, where it falls short, walks the
 * text colour towards black or white until it suffices. readableRgb wraps this for colours written
 * as strings.
 */
#include "readablecolor.h"

#include "themecolors.h"

#include <algorithm>
#include <cmath>

namespace ReadableColor {

double luminance(const QColor &color)
{
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Sorting the two makes argument order irrelevant. White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &text, const QColor &background, double ratio)
{
    if (contrastRatio(text, background) >= ratio)
        return text;
    const QColor end = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                                    : QColor(Qt::white);
    // Moves in steps of 5%, so the first hit is the nearest of 20 mixes: towards black, a channel
    // of 200 becomes 190, then 180.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed(qRound(text.red() + (end.red() - text.red()) * t),
                           qRound(text.green() + (end.green() - text.green()) * t),
                           qRound(text.blue() + (end.blue() - text.blue()) * t), text.alpha());
        if (contrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    // Reached when even the full step misses the ratio; unlike the mixes, this colour drops the
    // text's alpha.
    return end;
}

QString readableRgb(const QString &text, const QString &background, double ratio)
{
    const QColor c = readableOn(themeColor(text), themeColor(background), ratio);
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace ReadableColor
