#pragma once

#include "pictures.h"

// The pictures of the home page: its five link buttons, the two QR bubbles'
// pictures (patterns that encode nothing) and the device card's placeholder
// keyboard.
QList<Picture> homePagePictures();
