#pragma once

#include <QLoggingCategory>

// Log messages of the process-wide data: data manager, daily log and translations.
Q_DECLARE_LOGGING_CATEGORY(lcCore)
