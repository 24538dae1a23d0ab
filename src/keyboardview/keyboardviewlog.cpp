/*
 * Defines the logging category that the keyboard view's messages go to.
 */
#include "keyboardviewlog.h"

Q_LOGGING_CATEGORY(lcKeyboardView, "qarvix.keyboardview")
