#include "keyboardkeytool.h"
