/*
 * Defines the logging category that the header declares for light messages.
 */
#include "lightlog.h"

Q_LOGGING_CATEGORY(lcLight, "qarvix.light")
