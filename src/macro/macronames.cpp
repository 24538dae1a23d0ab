/*
 * Checks a macro name for digits only and turns one into a file name; neither function keeps
 * state.
 */
#include "macronames.h"

bool looksLikeMacroIndex(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        // Compares with ASCII digits, since QChar::isDigit also accepts those of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString macroExportBaseName(const QString &name)
{
    QString base = name;
    for (QChar &c : base) {
        // Other_Control: the C0 codes, DEL and the C1 codes.
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return base;
}
