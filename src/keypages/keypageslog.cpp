/*
 * Defines the logging category that filter rules address as qarvix.keypages.
 */
#include "keypageslog.h"

Q_LOGGING_CATEGORY(lcKeyPages, "qarvix.keypages")
