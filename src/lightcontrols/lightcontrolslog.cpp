/*
 * Defines the logging category that the lighting controls write to.
 */
#include "lightcontrolslog.h"

Q_LOGGING_CATEGORY(lcLightControls, "qarvix.lightcontrols")
