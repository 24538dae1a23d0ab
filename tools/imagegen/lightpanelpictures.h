#pragma once

#include "pictures.h"

// The pictures of the light-effect panel: the add-colour slot, the slider
// handle, the full-colour mark, the eight direction buttons and the delete
// button of the colour swatches.
QList<Picture> lightPanelPictures();
