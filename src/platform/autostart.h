#pragma once

#include <QString>

// Starting the program with the user's session: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<applicationName>.desktop, whose Exec line
// starts this executable with "--AutoUp".
class AutoStart
{
public:
    // Full path of the entry file.
    static QString entryPath();
    // The Exec value that starts `program` with "--AutoUp", quoted and escaped
    // as a desktop entry requires.
    static QString execLine(const QString &program);
    // Whether the entry exists and is not hidden.
    static bool isEnabled();
    // Writes the entry for the running executable, or removes it. Returns
    // false when the file could not be written or removed.
    static bool setEnabled(bool on);
};
