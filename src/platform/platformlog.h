#pragma once

#include <QLoggingCategory>

// Log messages of the platform services (single instance, crash reports,
// autostart, device notifications).
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
