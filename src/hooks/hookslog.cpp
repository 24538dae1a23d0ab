#include "hookslog.h"

Q_LOGGING_CATEGORY(lcHooks, "qarvix.hooks")
