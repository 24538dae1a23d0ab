#include "firmwarelog.h"

Q_LOGGING_CATEGORY(lcFirmware, "qarvix.firmware")
// Info and above stay on; debug needs a rule.
Q_LOGGING_CATEGORY(lcFirmwareReports, "qarvix.firmware.reports", QtInfoMsg)
