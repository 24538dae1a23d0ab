#pragma once

// What widgets paint, and colours compared within a tolerance.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

namespace testsupport {

// What a widget paints on its own, on a ground of one colour (by default
// transparent: without any background).
inline QImage render(QWidget *widget, const QColor &ground = Qt::transparent)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of two colours in one of their channels, alpha
// included.
inline int channelDistance(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
}

inline bool near(QRgb actual, const QColor &expected, int tolerance = 3)
{
    return channelDistance(actual, expected.rgba()) <= tolerance;
}

// Whether anything was painted on a pixel: alpha above what antialiasing
// rounding leaves beside an edge.
inline bool painted(QRgb actual, int tolerance = 3)
{
    return qAlpha(actual) > tolerance;
}

// The colours of text drawn on an even background, such as a list's
// entries, within the given areas of an image: the background is the most
// frequent colour there, the text the colour farthest from it of those that
// cover at least minPixels pixels (the glyphs' cores: their antialiased edges
// lie between the two). pixels counts the pixels of that text colour.
struct DrawnText
{
    QColor text;
    QColor background;
    int pixels = 0;
};

inline DrawnText drawnText(const QImage &image, const QVector<QRect> &areas, int minPixels = 8)
{
    QHash<QRgb, int> counts;
    for (const QRect &area : areas)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.valid(x, y))
                    ++counts[image.pixel(x, y) | 0xff000000u];
    DrawnText drawn;
    QRgb background = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    drawn.background = QColor(background);
    int farthest = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const QRgb c = it.key();
        const int distance = qAbs(qRed(c) - qRed(background)) + qAbs(qGreen(c) - qGreen(background))
                             + qAbs(qBlue(c) - qBlue(background));
        if (it.value() >= minPixels && distance > farthest) {
            farthest = distance;
            drawn.text = QColor(c);
            drawn.pixels = it.value();
        }
    }
    return drawn;
}

inline QByteArray describe(QRgb c)
{
    return QByteArray("rgba(") + QByteArray::number(qRed(c)) + ',' + QByteArray::number(qGreen(c)) + ','
           + QByteArray::number(qBlue(c)) + ',' + QByteArray::number(qAlpha(c)) + ')';
}

} // namespace testsupport
