/*
 * Defines the logging category that the mouse code writes its warnings to.
 */
#include "mouselog.h"

Q_LOGGING_CATEGORY(lcMouse, "qarvix.mouse")
