#pragma once

#include <QLoggingCategory>

// Log messages of the profile list and the on-board page.
Q_DECLARE_LOGGING_CATEGORY(lcProfiles)
