#pragma once

#include <QLoggingCategory>

// Log messages of start-up, the application object and the main window.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
