#pragma once

#include <QString>

// Device-supplied text (a model name, a serial number) made safe for a file
// or folder name: ASCII letters and digits are kept, every other character
// becomes '_'. An empty text stays empty: it names nothing, and callers
// that build a path refuse it. Every path built from such text goes
// through here; the raw text stays for display and for the device.
QString pathSafeText(const QString &text);
