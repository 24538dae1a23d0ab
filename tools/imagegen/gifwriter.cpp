/*
 * Encodes images as one looping GIF in memory. A first pass turns every frame into palette indices
 * while collecting a palette shared by all frames, so the colour limit applies to the whole
 * animation and is checked before giflib is opened. A second pass writes the header, the loop
 * extension and the frames in file order, and giflib passes its bytes to a callback that appends
 * them to the result.
 */
#include "gifwriter.h"

#include <QHash>

#include <gif_lib.h>

#include <vector>

namespace {

// The write callback of giflib: UserData is the QByteArray given to EGifOpen, which must outlive
// the handle. Returning the full length reports success.
int appendToArray(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

} // namespace

QByteArray gifData(const QList<QImage> &frames, int delayMs, QString *error)
{
    if (frames.isEmpty()) {
        *error = QStringLiteral("no frames");
        return {};
    }
    // The first frame sets the size, and the loops below index every frame by it, so the others
    // must match.
    const int width = frames.first().width();
    const int height = frames.first().height();

    // The palette: index 0 is the clear colour, then every drawn colour.
    QHash<QRgb, int> indexOf;
    std::vector<GifColorType> colours{GifColorType{0, 0, 0}};
    std::vector<std::vector<GifPixelType>> pixels;
    for (const QImage &source : frames) {
        const QImage frame = source.convertToFormat(QImage::Format_ARGB32);
        std::vector<GifPixelType> indices(size_t(width) * height, 0);
        for (int y = 0; y < height; ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(row[x]) < 128)
                    continue;
                // Forcing full alpha lets pixels of one colour but different opacity, such as 200
                // and 255, share a palette entry.
                const QRgb rgb = row[x] | 0xff000000u;
                auto found = indexOf.constFind(rgb);
                if (found == indexOf.constEnd()) {
                    if (colours.size() == 256) {
                        *error = QStringLiteral("more than 255 colours");
                        return {};
                    }
                    found = indexOf.insert(rgb, int(colours.size()));
                    colours.push_back(GifColorType{GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)),
                                                   GifByteType(qBlue(rgb))});
                }
                indices[size_t(y) * width + x] = GifPixelType(found.value());
            }
        }
        pixels.push_back(std::move(indices));
    }
    int bits = 1;
    // A GIF palette has a power-of-two size: 5 colours need 3 bits and are padded to 8 entries.
    while ((1 << bits) < int(colours.size()))
        ++bits;
    colours.resize(size_t(1) << bits, GifColorType{0, 0, 0});

    QByteArray data;
    int status = 0;
    GifFileType *gif = EGifOpen(&data, appendToArray, &status);
    if (!gif) {
        *error = QString::fromLatin1(GifErrorString(status));
        return {};
    }
    // Extensions need the GIF89 signature, which is written with the screen descriptor, so it is
    // chosen first.
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(int(colours.size()), colours.data());
    bool ok = map && EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;

    // Loop for ever (the application extension that every reader knows).
    static const GifByteType loopName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loopForever[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof loopName, loopName) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof loopForever, loopForever) == GIF_OK
        && EGifPutExtensionTrailer(gif) == GIF_OK;

    for (std::vector<GifPixelType> &indices : pixels) {
        if (!ok)
            break;
        // Each frame replaces the last one: cleared before the next is drawn.
        GraphicsControlBlock control;
        control.DisposalMode = DISPOSE_BACKGROUND;
        control.UserInputFlag = false;
        // GIF delays count hundredths of a second: 45 ms becomes 4, and anything under 20 ms
        // becomes 1.
        control.DelayTime = qMax(1, delayMs / 10);
        control.TransparentColor = 0;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_OK
            && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < height; ++y)
            ok = EGifPutLine(gif, indices.data() + size_t(y) * width, width) == GIF_OK;
    }
    if (!ok)
        *error = QString::fromLatin1(GifErrorString(gif->Error));
    GifFreeMapObject(map);
    // Closing writes the trailer and frees the handle, so the handle's error is read before this.
    // It also runs after a failure, but then the earlier error text is kept.
    if (EGifCloseFile(gif, &status) != GIF_OK && ok) {
        *error = QString::fromLatin1(GifErrorString(status));
        ok = false;
    }
    return ok ? data : QByteArray();
}
