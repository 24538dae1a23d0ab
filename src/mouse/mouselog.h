#pragma once

#include <QLoggingCategory>

// Log messages of the mouse pages.
Q_DECLARE_LOGGING_CATEGORY(lcMouse)
