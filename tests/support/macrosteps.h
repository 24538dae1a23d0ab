#pragma once

// A macro step as the store keeps it, from its four texts: the step kind
// ("key" or "mouse"), the key or button code, its description ("down",
// "up") and the delay before it.

#include "xmlrecords.h"

#include <QByteArray>

namespace testsupport {

inline MacroStepInfo macroStep(const char *type, const char *code, const char *explain, const char *delay)
{
    MacroStepInfo s;
    qstrncpy(s.type, type, sizeof s.type);
    qstrncpy(s.keyCode, code, sizeof s.keyCode);
    qstrncpy(s.operateExplain, explain, sizeof s.operateExplain);
    qstrncpy(s.delay, delay, sizeof s.delay);
    return s;
}

} // namespace testsupport
