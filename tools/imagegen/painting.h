#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// Drawing helpers shared by every picture, so that new pictures keep the
// same look: squared letterforms with chamfered corners, thin even strokes,
// and geometry snapped to whole device pixels.
namespace Paint {

// Colours of the default (dark) look.
namespace Colors {
const QColor Lime(193, 255, 1);       // accent of the default theme
const QColor LimeDeep(120, 190, 0);   // lower end of the accent gradient
const QColor Red(255, 49, 53);
const QColor Azure(0, 128, 255);
const QColor Ink(225, 225, 225);      // light text on dark
const QColor InkDark(58, 58, 58);     // dark text on light
const QColor Glyph(205, 205, 205);    // window-button glyph, normal state
const QColor GlyphHot(255, 255, 255); // window-button glyph, hovered
const QColor HotPlate(78, 78, 82);    // window-button plate, hovered
const QColor ClosePlate(224, 52, 56); // close-button plate, hovered
const QColor BadgeTop(62, 62, 66);
const QColor BadgeBottom(22, 22, 24);
} // namespace Colors

// The painter's device pixel in logical units (0.5 at 2x).
qreal devicePixel(const QPainter &p);
// A logical coordinate moved onto the nearest device-pixel edge.
qreal snap(const QPainter &p, qreal v);

// A stroke outline of a polyline with square ends and mitred corners.
QPainterPath strokePolyline(const QVector<QPointF> &points, qreal width, bool closed = false);

// The brand letter "Q": a square with chamfered top-left and bottom-right
// corners and a tail through the lower chamfer, filling `box`.
QPainterPath emblemPath(const QRectF &box, qreal stroke);

// The word mark "QARVIX" in squared, slightly slanted letters of cap height
// `capHeight`, its baseline at `baseline`, starting at `left`. Returns the path;
// `width` receives the advance.
QPainterPath wordMarkPath(qreal left, qreal baseline, qreal capHeight, qreal stroke,
                          qreal *width = nullptr);

// A gear of eight teeth round a ring with a hole, 14.4 logical pixels
// across at scale 1, centred on `centre`.
QPainterPath gearPath(const QPointF &centre, qreal scale);

// The outline of `path` stroked `width` wide.
QPainterPath stroked(const QPainterPath &path, qreal width, Qt::PenCapStyle cap = Qt::FlatCap,
                     Qt::PenJoinStyle join = Qt::MiterJoin);

// A filled path with a dark one-device-pixel edge round it, so that a light
// glyph on a transparent background still reads on a light background.
void fillWithHalo(QPainter &p, const QPainterPath &path, const QColor &color);

// The dark rounded tile behind the emblem in the application logo and icons.
void drawBadge(QPainter &p, const QRectF &box, qreal radius);

// A filled path in a flat colour.
void fill(QPainter &p, const QPainterPath &path, const QColor &color);
// A filled path with a vertical gradient.
void fillGradient(QPainter &p, const QPainterPath &path, const QColor &top, const QColor &bottom);

} // namespace Paint
