#pragma once

#include <QLoggingCategory>

// Log messages of the HID device link.
Q_DECLARE_LOGGING_CATEGORY(lcHid)
