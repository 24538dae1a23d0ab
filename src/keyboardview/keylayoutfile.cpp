#include "keylayoutfile.h"
