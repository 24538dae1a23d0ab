#pragma once

#include <QLoggingCategory>

// Log messages of the light engines.
Q_DECLARE_LOGGING_CATEGORY(lcLight)
