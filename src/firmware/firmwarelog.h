#pragma once

#include <QLoggingCategory>

// Log messages of the firmware upgrade and the LCD screen window.
Q_DECLARE_LOGGING_CATEGORY(lcFirmware)
// One line per report of an LCD transfer: about a hundred thousand for one
// screen firmware, so its debug lines are off unless a logging rule
// (QT_LOGGING_RULES="qarvix.firmware.reports.debug=true") turns them on.
Q_DECLARE_LOGGING_CATEGORY(lcFirmwareReports)
