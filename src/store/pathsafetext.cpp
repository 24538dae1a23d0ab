/*
 * Turns outside text into usable file names by overwriting unsuitable UTF-16 units in place, so
 * the length never changes.
 */
#include "pathsafetext.h"

QString pathSafeText(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        // Spelled-out ranges keep ASCII only; QChar::isLetterOrNumber would also pass letters such
        // as é.
        const bool keep = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!keep)
            c = QLatin1Char('_');
    }
    return out;
}

QString fileNameSafeText(const QString &name, const QString &fallback)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return fallback;
    QString out = name;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        if (u == '/' || u == '\\' || u < 0x20 || u == 0x7F || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return out;
}
