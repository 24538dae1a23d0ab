/*
 * Defines the logging category lcApp, whose messages are filtered as "qarvix.app".
 */
#include "applog.h"

Q_LOGGING_CATEGORY(lcApp, "qarvix.app")
