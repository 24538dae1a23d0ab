/*
 * Defines the logging category that the scanner's debug messages go through.
 */
#include "hidlog.h"

Q_LOGGING_CATEGORY(lcHid, "qarvix.hid")
