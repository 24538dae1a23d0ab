#include "platformlog.h"

Q_LOGGING_CATEGORY(lcPlatform, "qarvix.platform")
