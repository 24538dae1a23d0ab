#pragma once

#include "pictures.h"

// The pictures of the LCD screen window.
QList<Picture> lcdPictures();
