#pragma once

#include <QLoggingCategory>

// Log messages of the device page.
Q_DECLARE_LOGGING_CATEGORY(lcDevicePage)
