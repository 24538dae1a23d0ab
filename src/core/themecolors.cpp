/*
 * Expands the theme's field list into two parallel tables, member pointers and key names, so that
 * one index reaches both. The two functions below turn colour texts into a QColor or a style-sheet
 * colour.
 */
#include "themecolors.h"

#include <QColor>
#include <QStringList>

namespace {

using Member = QString ThemeColors::*;

const Member kMembers[ThemeColors::fieldCount] = {
#define QARVIX_THEME_PTR(name) &ThemeColors::name,
    QARVIX_THEME_FIELDS(QARVIX_THEME_PTR)
#undef QARVIX_THEME_PTR
};

const char *const kNames[ThemeColors::fieldCount] = {
#define QARVIX_THEME_NAME(name) #name,
    QARVIX_THEME_FIELDS(QARVIX_THEME_NAME)
#undef QARVIX_THEME_NAME
};

} // namespace

// The index is not checked here; it must lie between 0 and fieldCount - 1.
QString &ThemeColors::field(int i)
{
    return this->*kMembers[i];
}

const QString &ThemeColors::field(int i) const
{
    return this->*kMembers[i];
}

const char *ThemeColors::fieldName(int i)
{
    return kNames[i];
}

QColor themeColor(const QString &text, int alpha, bool readAlpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    auto part = [&](int i) {
        // "300, 20" gives 255, 20 and 0: clamped, trimmed, missing.
        return i < parts.size() ? qBound(0, parts.at(i).trimmed().toInt(nullptr, 10), 255) : 0;
    };
    return QColor(part(0), part(1), part(2), readAlpha ? part(3) : alpha);
}

QString translucentColor(const QString &text, int alpha)
{
    const QColor c = themeColor(text);
    // Clamping first sends a negative alpha down the fraction branch as 0, written 0.0020; alpha 1
    // becomes 0.0059.
    alpha = qBound(0, alpha, 255);
    // Qt reads an alpha of 0 or 1 as a fraction of one (1 would be opaque).
    const QString a = alpha > 1 ? QString::number(alpha) : QString::number((alpha + 0.5) / 255.0, 'f', 4);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(a);
}
