/*
 * Decodes a picture file and packs its pixels for the LCD, refusing pictures that are too large
 * before the output buffer is touched.
 */
#include "lcdimageconvert.h"

#include <QImage>
#include <QImageReader>

bool imageFileToLcdPixels(const QString &path, unsigned char *out)
{
    if (path.isEmpty() || !out)
        return false;
    QImageReader reader(path);
    const QSize announced = reader.size();
    // Spares decoding an oversized picture. A format that announces no size passes here and is
    // caught after the read.
    if (announced.isValid() && qint64(announced.width()) * announced.height() > kLcdMaxPixels)
        return false;
    QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() > kLcdMaxPixels)
        return false;
    // Non-premultiplied: a transparent pixel keeps the colour stored under it.
    image = image.convertToFormat(QImage::Format_RGBA8888);
    unsigned char *dst = out;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *src = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x, src += 4) {
            // Red 255, green 128, blue 0 gives 0xF800 | 0x0400 = 0xFC00, stored as FC 00 FF.
            const unsigned value = (unsigned(src[0] & 0xF8) << 8) | (unsigned(src[1] & 0xFC) << 3) | (src[2] >> 3);
            *dst++ = static_cast<unsigned char>(value >> 8);
            *dst++ = static_cast<unsigned char>(value & 0xFF);
            *dst++ = 0xFF;
        }
    }
    return true;
}
