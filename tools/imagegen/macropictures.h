#pragma once

#include "pictures.h"

// The pictures of the macro page: its tool buttons (clear, move up, move
// down), the clock beside the total time, the Record mark, and the kind and
// direction marks of the step rows.
QList<Picture> macroPagePictures();
