#pragma once

#include <QLoggingCategory>

// Log messages of the key assignment pages.
Q_DECLARE_LOGGING_CATEGORY(lcKeyPages)
