/*
 * Defines the logging category that the header declares, in one place.
 */
#include "profileslog.h"

Q_LOGGING_CATEGORY(lcProfiles, "qarvix.profiles")
