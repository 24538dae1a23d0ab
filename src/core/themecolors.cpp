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
        return i < parts.size() ? qBound(0, parts.at(i).trimmed().toInt(nullptr, 10), 255) : 0;
    };
    return QColor(part(0), part(1), part(2), readAlpha ? part(3) : alpha);
}
