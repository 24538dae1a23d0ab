#pragma once

#include <QLoggingCategory>

// Log messages of the firmware upgrade and the LCD screen window.
Q_DECLARE_LOGGING_CATEGORY(lcFirmware)
