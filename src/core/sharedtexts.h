#pragma once

#include <QString>

// Texts that windows of several floors show alike, translated once (context
// "SharedTexts").
namespace sharedtexts {

// Why the program, or a window, stays open: a device's memory is being
// written (a firmware image, a picture or firmware for its screen, the
// on-board download) and must not be cut.
QString deviceBeingWritten();

} // namespace sharedtexts
