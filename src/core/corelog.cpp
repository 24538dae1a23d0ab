/*
 * Defines the logging category, named qarvix.core, behind lcCore.
 */
#include "corelog.h"

Q_LOGGING_CATEGORY(lcCore, "qarvix.core")
