#pragma once

// Rules for the names of macros in the library and in exported files.

#include <QString>

// Whether a name is made of decimal digits only. The store finds a macro by
// any of its attributes, so such a name would be taken for the index of
// another macro; the page never stores one.
bool looksLikeMacroIndex(const QString &name);

// The file name (without ".xml") under which a macro of this name is
// exported: "/" and control characters become "_", everything else (CJK,
// blanks, dots inside the name) stays. Empty when the name cannot name a file
// in the chosen folder: empty, "." or "..".
QString macroExportBaseName(const QString &name);
