#pragma once

// Texts that come from the user or from files (profile names) but are drawn
// in one-line places: every line or paragraph break becomes one blank, a
// CR LF pair counting as one break. The stored text is left as it is.

#include <QString>

QString oneLine(const QString &text);

// A text as a tool tip that shows it as it stands: one that Qt would take
// for markup is escaped.
QString plainToolTip(const QString &text);
