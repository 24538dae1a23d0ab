#pragma once

#include <QString>

// The pixels of a picture file as the LCD screen takes them: three bytes a
// pixel (RGB565 high byte, low byte, 0xFF), rows from the top, nothing
// between rows. The low bits of each component are cut off; alpha is
// ignored. out holds kLcdPixelBufferBytes bytes.
constexpr int kLcdPixelBufferBytes = 160000;
constexpr int kLcdMaxPixels = kLcdPixelBufferBytes / 3; // 53,333

// True once width x height x 3 bytes were written. False, with nothing
// written, for a file that is not a readable picture and for a picture of
// more than kLcdMaxPixels pixels (it would not fit the buffer).
bool imageFileToLcdPixels(const QString &path, unsigned char *out);
