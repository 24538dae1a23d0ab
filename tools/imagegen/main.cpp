// Writes every picture of pictures.cpp below the images folder, each at its
// logical size and, where style sheets pick it up, as a "@2x" copy; icon
// files hold one image per size. The keyboard pictures (keyboards.cpp) are
// drawn from the key-layout files. Animations are written as GIF files.

#include "gifwriter.h"
#include "keyboards.h"
#include "mousepictures.h"
#include "pictures.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

namespace {

// The painter is scaled, not the result, so paint functions work in logical units at either scale:
// a 25 x 16 picture at scale 2 is drawn afresh on 50 x 32 pixels. Painting uses premultiplied
// pixels; callers get plain ARGB32, whose colour bytes don't depend on alpha.
QImage render(const QSize &size, int scale, const std::function<void(QPainter &)> &paint)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paint(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Frames are numbered from 0 and drawn at 1x only. The GIF output and the preview sheet both take
// them from here.
QList<QImage> animationFrames(const Animation &animation)
{
    QList<QImage> frames;
    for (int frame = 0; frame < animation.frames; ++frame)
        frames << render(animation.size, 1, [&](QPainter &p) { animation.paint(p, frame); });
    return frames;
}

// Encodes in memory because an icon file needs the length of each PNG before it can place the
// data.
QByteArray pngData(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed run
// leaves an earlier picture intact. A failed write() also makes commit() return false, and a
// folder that could not be made shows up as a failed open().
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit();
}

// An ICO file whose entries are PNG images (read by Qt's icon plug-in and by
// every current system).
QByteArray icoData(const QList<QImage> &images)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // ICO fields are little-endian, while QDataStream defaults to big-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());

    QList<QByteArray> pngs;
    for (const QImage &image : images)
        pngs << pngData(image);
    // Image data begins after the 6-byte header and one 16-byte entry per image: with three images
    // the first PNG is at 54. Each entry then moves the offset on by its own PNG's length, so the
    // data must follow in the same order.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const int w = images[i].width();
        const int h = images[i].height();
        // Width and height have one byte each, and 0 stands for 256.
        out << quint8(w >= 256 ? 0 : w) << quint8(h >= 256 ? 0 : h) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(pngs[i].size()) << offset;
        offset += pngs[i].size();
    }
    // Raw writing is needed here: streaming a QByteArray with << would put a length before it and
    // shift every offset.
    for (const QByteArray &png : pngs)
        out.writeRawData(png.constData(), png.size());
    return data;
}

QString hiResPath(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// A sheet of every picture on each theme's title-bar gradient, at 1x and 2x,
// with the small ones also enlarged without smoothing to judge their pixels.
QImage previewSheet()
{
    const QList<Picture> list = pictures();
    const QList<ThemeBackground> themes = themeBackgrounds();
    const int rowHeight = 150;
    // Wide enough for the longest row: every picture at 2x (or its small
    // copy enlarged three times) and the icon sizes up to 64.
    int width = 10;
    // These sums must match the steps of x in the drawing loop below; an 18-wide picture takes 18
    // * 3 + 12 = 66. Title logos of all themes are counted although a row skips some, so rows may
    // end early but don't run over.
    for (const Picture &picture : list)
        width += qMax(picture.size.width() * 2, picture.size.width() * 3) + 12;
    for (const IconFile &icon : iconFiles())
        for (int size : icon.sizes)
            width += size <= 64 ? size + 6 : 0;
    for (const Animation &animation : animations())
        width += animation.frames * (animation.size.width() + 6);
    QImage sheet(width, rowHeight * themes.size(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int row = 0; row < themes.size(); ++row) {
        const ThemeBackground &theme = themes[row];
        const QRect band(0, row * rowHeight, sheet.width(), rowHeight);
        QLinearGradient gradient(band.topLeft(), band.bottomLeft());
        gradient.setColorAt(0, theme.top);
        gradient.setColorAt(1, theme.bottom);
        p.fillRect(band, gradient);

        int x = 10;
        const int y1 = band.top() + 8;
        const int y2 = band.top() + 50;
        for (const Picture &picture : list) {
            const bool titleLogo = picture.path.contains(QLatin1String("leftTopLogo"));
            // A title logo appears only in the row of the theme its path names. The plain
            // leftTopLogo.png names none and is shown in the Black row.
            if (titleLogo && !picture.path.contains(theme.name)
                && !(theme.name == QLatin1String("Black") && picture.path == QLatin1String("leftTopLogo.png")))
                continue;
            const QImage one = render(picture.size, 1, picture.paint);
            const QImage two = render(picture.size, 2, picture.paint);
            p.drawImage(x, y1, one);
            p.drawImage(x, y2, two);
            // The painter has no smooth-transform hint, so the enlargement repeats whole pixels.
            if (picture.size.width() <= 20)
                p.drawImage(QRect(x, y2 + two.height() + 6, one.width() * 3, one.height() * 3), one);
            x += qMax(two.width(), one.width() * 3) + 12;
        }
        for (const IconFile &icon : iconFiles()) {
            for (int size : icon.sizes) {
                if (size > 64)
                    continue;
                const QImage image = render(QSize(size, size), 1, [&](QPainter &q) { icon.paint(q, size); });
                p.drawImage(x, y1, image);
                x += size + 6;
            }
        }
        // Animations frame by frame, as the GIF shows them (each pixel drawn
        // or clear).
        for (const Animation &animation : animations()) {
            for (const QImage &frame : animationFrames(animation)) {
                QImage shown = frame;
                for (int y = 0; y < shown.height(); ++y) {
                    QRgb *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
                    // Alpha below 128 clears the pixel, otherwise it becomes opaque: 0x7fff0000
                    // turns into 0, 0x80ff0000 into 0xffff0000. The colour can stay as it is
                    // because frames are not premultiplied.
                    for (int i = 0; i < shown.width(); ++i)
                        line[i] = qAlpha(line[i]) < 128 ? 0 : (line[i] | 0xff000000u);
                }
                p.drawImage(x, y1, shown);
                x += animation.size.width() + 6;
            }
        }
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the QGuiApplication, which picks its platform plug-in when constructed.
    // Offscreen lets the tool run without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString outDir = QStringLiteral(QARVIX_IMAGES_DIR);
    QString previewPath;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option without a value after it falls through to the usage message and exit code 2,
        // before anything is written.
        if (args[i] == QLatin1String("--out") && i + 1 < args.size()) {
            outDir = args[++i];
        } else if (args[i] == QLatin1String("--preview") && i + 1 < args.size()) {
            previewPath = args[++i];
        } else {
            QTextStream(stderr) << "usage: qarvix_imagegen [--out DIR] [--preview FILE.png]\n";
            return 2;
        }
    }

    QTextStream log(stdout);
    int failures = 0;
    // A failure is reported and counted but doesn't stop the run, so the remaining files are still
    // written and the exit code tells of it at the end.
    auto write = [&](const QString &relative, const QByteArray &data) {
        const QString path = outDir + QLatin1Char('/') + relative;
        if (writeFile(path, data)) {
            log << relative << '\n';
        } else {
            QTextStream(stderr) << "cannot write " << path << '\n';
            ++failures;
        }
    };

    // The keyboard pictures are drawn from the layout files of the source
    // tree, wherever the output goes.
    QString keyboardError;
    const QList<Picture> keyboards = keyboardPictures(QStringLiteral(QARVIX_IMAGES_DIR), &keyboardError);
    if (!keyboardError.isEmpty()) {
        QTextStream(stderr) << keyboardError << '\n';
        ++failures;
    }
    // Mouse top views share the hidImages/Keyboard_ naming and come last, so on an equal path the
    // mouse view would replace the keyboard picture.
    for (const Picture &picture : pictures() + keyboards + mouseTopViews()) {
        write(picture.path, pngData(render(picture.size, 1, picture.paint)));
        if (picture.hiRes)
            write(hiResPath(picture.path), pngData(render(picture.size, 2, picture.paint)));
    }
    for (const IconFile &icon : iconFiles()) {
        QList<QImage> images;
        // Each icon size is painted on its own, not scaled from a larger one, and the painter is
        // told the size so it can adapt the drawing.
        for (int size : icon.sizes)
            images << render(QSize(size, size), 1, [&](QPainter &p) { icon.paint(p, size); });
        write(icon.path, icoData(images));
    }
    for (const Animation &animation : animations()) {
        QString gifError;
        const QByteArray gif = gifData(animationFrames(animation), animation.delayMs, &gifError);
        // Empty data is the sign of failure, and nothing is written for that animation.
        if (gif.isEmpty()) {
            QTextStream(stderr) << animation.path << ": " << gifError << '\n';
            ++failures;
        } else {
            write(animation.path, gif);
        }
    }

    // The sheet is built only when a preview path was given, as the first test ends the condition
    // otherwise.
    if (!previewPath.isEmpty() && !previewSheet().save(previewPath)) {
        QTextStream(stderr) << "cannot write " << previewPath << '\n';
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
