#include "firmwarelog.h"

Q_LOGGING_CATEGORY(lcFirmware, "qarvix.firmware")
