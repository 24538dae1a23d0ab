#pragma once

#include "pictures.h"

// The mouse pictures of the resource tree: the light page's default top
// view, the zone selector's Scroll / Around / Logo buttons and its link
// buttons.
QList<Picture> mousePictures();

// The mouse top views beside the program ("hidImages/Keyboard_<model>.png"),
// which both mouse pages draw under their connectors and LED dots.
QList<Picture> mouseTopViews();
