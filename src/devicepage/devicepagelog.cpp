/*
 * Defines the logging category used for the device page's messages.
 */
#include "devicepagelog.h"

Q_LOGGING_CATEGORY(lcDevicePage, "qarvix.devicepage")
