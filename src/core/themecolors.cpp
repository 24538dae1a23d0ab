#include "themecolors.h"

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
