/*
 * Defines the logging category that filter rules address as qarvix.store.
 */
#include "storelog.h"

Q_LOGGING_CATEGORY(lcStore, "qarvix.store")
