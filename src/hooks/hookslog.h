#pragma once

#include <QLoggingCategory>

// Log messages of the desktop-wide keyboard and mouse capture.
Q_DECLARE_LOGGING_CATEGORY(lcHooks)
