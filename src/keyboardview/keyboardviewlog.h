#pragma once

#include <QLoggingCategory>

// Log messages of the keyboard view, its hover card and the soft keyboard.
Q_DECLARE_LOGGING_CATEGORY(lcKeyboardView)
