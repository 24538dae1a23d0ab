#pragma once

#include "pictures.h"

// The keyboard pictures beside the program, "hidImages/Keyboard_<model>.png",
// one per keyboard of the device list (configDir/hidList.xml below
// imagesDir), each at the list's picture size and drawn from the model's
// key-layout file (configDir/KeyInfo_<model>.config): the case, then every
// key at its file position. Empty with *error set when a listed keyboard has
// no readable layout file.
QList<Picture> keyboardPictures(const QString &imagesDir, QString *error);
