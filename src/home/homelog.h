#pragma once

#include <QLoggingCategory>

// Log messages of the home page and the settings dialog.
Q_DECLARE_LOGGING_CATEGORY(lcHome)
