#pragma once

#include <QLoggingCategory>

// Log messages of the lighting controls.
Q_DECLARE_LOGGING_CATEGORY(lcLightControls)
