#pragma once

#include "pictures.h"

// The pictures of the device page: its tabs and tool buttons, the key
// functions, the light effects, the device row's logos and the shared check
// box and combo box arrows.
QList<Picture> devicePagePictures();
