#pragma once

#include <QLoggingCategory>

// Log messages of the XML store.
Q_DECLARE_LOGGING_CATEGORY(lcStore)
