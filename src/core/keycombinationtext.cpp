/*
 * Turns a stored "modifiers,key" pair into names: the first number is tested bit by bit against a
 * fixed table, the second is looked up in the caller's map.
 */
#include "keycombinationtext.h"

#include <QStringList>

bool readWholeNumber(const QString &text, int *value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok, 10);
    return ok;
}

QString keyCombinationText(const QString &value, const QMap<int, QString> &keyNames)
{
    static const char *const modifierNames[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                                 "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    const QStringList parts = value.split(QLatin1Char(','));
    QStringList names;
    int modifiers = 0;
    // split() returns at least one part even for an empty value, so at(0) is valid here.
    if (readWholeNumber(parts.at(0), &modifiers) && modifiers >= 1) {
        for (int bit = 0; bit < 8; ++bit) {
            // Modifiers 5 has bits 0 and 2 set, giving L_CTRL and L_ALT.
            if (modifiers & (1 << bit))
                names.append(QLatin1String(modifierNames[bit]));
        }
    }
    int keyCode = 0;
    if (parts.size() >= 2 && readWholeNumber(parts.at(1), &keyCode) && keyNames.contains(keyCode))
        names.append(keyNames.value(keyCode));
    return names.join(QLatin1Char('+'));
}
