#pragma once

#include <QString>

namespace firmwareinfostyle {

// The labels of the firmware information dialog: bold (weight 75) 12 pt text in the
// theme's text colour (an "r,g,b" text).
inline QString labelStyle(const QString &textColor)
{
    return QStringLiteral("QLabel{color: rgb(%1); font-weight: bold; font-size: 12pt; font-family: \"微软雅黑\";}")
        .arg(textColor);
}

} // namespace firmwareinfostyle
