#pragma once

#include <QString>

// Device-supplied text (a model name, a serial number) made safe for a file
// or folder name: ASCII letters and digits are kept, every other character
// becomes '_'. An empty text stays empty: it names nothing, and callers
// that build a path refuse it. Every path built from such text goes
// through here; the raw text stays for display and for the device.
QString pathSafeText(const QString &text);

// A user's name (a profile's, a macro's) made fit for a file name of its own,
// whatever language it is in: path separators ('/' and '\\') and control
// characters become '_', every other character stays. A name that is empty,
// "." or ".." (alone it would name a folder) gives fallback.
QString fileNameSafeText(const QString &name, const QString &fallback);
