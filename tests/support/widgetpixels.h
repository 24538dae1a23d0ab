#pragma once

// What widgets paint, and colours compared within a tolerance.

#include <QColor>
#include <QImage>
#include <QWidget>

namespace testsupport {

// What a widget paints, on a transparent image, without any background.
inline QImage render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

inline bool near(QRgb actual, const QColor &expected, int tolerance = 3)
{
    return qAbs(qRed(actual) - expected.red()) <= tolerance
           && qAbs(qGreen(actual) - expected.green()) <= tolerance
           && qAbs(qBlue(actual) - expected.blue()) <= tolerance
           && qAbs(qAlpha(actual) - expected.alpha()) <= tolerance;
}

// Whether anything was painted on a pixel: alpha above what antialiasing
// rounding leaves beside an edge.
inline bool painted(QRgb actual, int tolerance = 3)
{
    return qAlpha(actual) > tolerance;
}

inline QByteArray describe(QRgb c)
{
    return QByteArray("rgba(") + QByteArray::number(qRed(c)) + ',' + QByteArray::number(qGreen(c)) + ','
           + QByteArray::number(qBlue(c)) + ',' + QByteArray::number(qAlpha(c)) + ')';
}

} // namespace testsupport
