/*
 * Builds glyph outlines as vector paths and paints paths with flat, gradient or edged fills. The
 * outline builders work in logical units and never see a painter, so their callers choose the
 * colours and pass the result to a fill helper. Both the emblem and the word mark take their first
 * letter from one shared routine. Only the helpers that need exact one-pixel edges ask the painter
 * for its scale. Nothing is kept between calls, so they need no particular order.
 */
#include "painting.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QTransform>
#include <QtMath>

namespace Paint {

qreal devicePixel(const QPainter &p)
{
    // Only the horizontal scale is read, so the painter is expected to scale evenly and not
    // rotate. At 2x the result is 0.5; a zero or negative scale falls back to 1.
    const qreal scale = p.worldTransform().m11();
    return scale > 0 ? 1.0 / scale : 1.0;
}

qreal snap(const QPainter &p, qreal v)
{
    const qreal px = devicePixel(p);
    // At 2x, 3.3 becomes 6.6 device pixels, rounds to 7 and returns as 3.5. The painter's
    // translation plays no part, so the grid starts at the logical origin.
    return qRound(v / px) * px;
}

QPainterPath strokePolyline(const QVector<QPointF> &points, qreal width, bool closed)
{
    QPainterPath line;
    if (points.isEmpty())
        return line;
    line.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        line.lineTo(points[i]);
    if (closed)
        line.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // Square caps lengthen each open end by half the width, which callers must allow for when
    // choosing end points.
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(4);
    return stroker.createStroke(line).simplified();
}

namespace {

// The letter "Q" in a box of width w and height h, stroke t, chamfer c.
QPainterPath letterQ(qreal w, qreal h, qreal t, qreal c, qreal gap)
{
    // The centre line is inset by half the stroke, so the outer edge of the ring lands on the box.
    const qreal i = t / 2;
    const qreal x0 = i, x1 = w - i, y0 = i, y1 = h - i;
    QPainterPath ring = strokePolyline({QPointF(x0 + c, y0), QPointF(x1, y0), QPointF(x1, y1 - c),
                                        QPointF(x1 - c, y1), QPointF(x0, y1), QPointF(x0, y0 + c)},
                                       t, true);
    // The tail crosses the lower chamfer at right angles, cut free from the
    // ring by a thin gap.
    const QPointF middle(x1 - c / 2, y1 - c / 2);
    const QPointF dir(M_SQRT1_2, M_SQRT1_2);
    const qreal inward = c * 0.55 + t;
    const qreal outward = c * 0.5 + t * 1.5;
    const QVector<QPointF> tailLine{middle - dir * inward, middle + dir * outward};
    const QPainterPath tail = strokePolyline(tailLine, t);
    // The gap must be cut before the tail is united, or the tail would be cut away too. The wider
    // stroke leaves `gap` free on each side of it.
    if (gap > 0)
        ring = ring.subtracted(strokePolyline(tailLine, t + 2 * gap));
    QPainterPath letter = ring.united(tail);
    QPainterPath box;
    // Trims the tail at the baseline but lets it run up to t past the right edge.
    box.addRect(QRectF(-t, 0, w + 2 * t, h));
    return letter.intersected(box);
}

} // namespace

QPainterPath emblemPath(const QRectF &box, qreal stroke)
{
    const qreal size = qMin(box.width(), box.height());
    QPainterPath q = letterQ(size, size, stroke, size * 0.34, stroke * 0.45);
    QPainterPath clip;
    // Stricter than the clip in letterQ: the tail may not leave the square sideways either, so the
    // emblem stays inside its box.
    clip.addRect(QRectF(0, 0, size, size));
    q = q.intersected(clip);
    return QTransform::fromTranslate(box.x() + (box.width() - size) / 2,
                                     box.y() + (box.height() - size) / 2)
        .map(q);
}

QPainterPath wordMarkPath(qreal left, qreal baseline, qreal capHeight, qreal stroke, qreal *width)
{
    const qreal h = capHeight;
    const qreal t = stroke;
    const qreal i = t / 2;
    const qreal gapBetween = h * 0.36;
    const qreal slant = 0.2;

    QPainterPath word;
    qreal x = 0;
    // Letters are built at x = 0 and shifted to the running position. Each call also adds a gap
    // after its letter, so one gap too many remains at the end.
    auto place = [&](const QPainterPath &letter, qreal letterWidth) {
        word.addPath(QTransform::fromTranslate(x, 0).map(letter));
        x += letterWidth + gapBetween;
    };

    // Q
    {
        const qreal w = h * 0.92;
        place(letterQ(w, h, t, h * 0.3, 0), w);
    }
    // A: chamfered top-left corner, open at the bottom.
    {
        const qreal w = h * 0.84, c = h * 0.3;
        const qreal x0 = i, x1 = w - i, y0 = i;
        // Rounding the bar's upper edge to a whole unit keeps it sharp. With h = 14 and t = 2,
        // 6.84 rounds to 7, so the bar is centred on 8 and covers 7 to 9.
        const qreal bar = qRound(h * 0.56 - i) + i;
        QPainterPath a = strokePolyline({QPointF(x0, h + t), QPointF(x0, y0 + c), QPointF(x0 + c, y0),
                                         QPointF(x1, y0), QPointF(x1, h + t)},
                                        t);
        a = a.united(strokePolyline({QPointF(x0, bar), QPointF(x1, bar)}, t));
        place(a, w);
    }
    // R: stem, bowl with a chamfered lower corner, straight leg.
    {
        const qreal w = h * 0.84, c = h * 0.2;
        const qreal x0 = i, x1 = w - i, y0 = i;
        const qreal middle = qRound(h * 0.52 - i) + i;
        QPainterPath r = strokePolyline({QPointF(x0, h + t), QPointF(x0, y0), QPointF(x1, y0),
                                         QPointF(x1, middle - c), QPointF(x1 - c, middle),
                                         QPointF(x0, middle)},
                                        t);
        const QPointF legStart(x0 + w * 0.42, middle);
        const QPointF legEnd(x1, h);
        // The step along the leg for one unit of height; adding t of it carries the leg below the
        // baseline at the same slope, so the later cut leaves a flat foot.
        const QPointF legDir = (legEnd - legStart) / (h - middle);
        r = r.united(strokePolyline({legStart, legEnd + legDir * t}, t));
        place(r, w);
    }
    // V: flat-bottomed point.
    {
        const qreal w = h * 0.9;
        place(strokePolyline({QPointF(i, -t), QPointF(w / 2, h - i), QPointF(w - i, -t)}, t), w);
    }
    // I
    {
        place(strokePolyline({QPointF(i, -t), QPointF(i, h + t)}, t), t);
    }
    // X
    {
        const qreal w = h * 0.88;
        QPainterPath xs = strokePolyline({QPointF(i, -t), QPointF(w - i, h + t)}, t);
        xs = xs.united(strokePolyline({QPointF(w - i, -t), QPointF(i, h + t)}, t));
        place(xs, w);
    }
    const qreal advance = x - gapBetween;

    // Flat tops and feet: everything is cut at the cap line and the baseline.
    QPainterPath band;
    // The letters overshoot these lines on purpose, so slanted strokes end flat instead of at
    // their square caps. The band is generous sideways so that it cuts only above and below.
    band.addRect(QRectF(-2 * h, 0, advance + 4 * h, h));
    word = word.simplified().intersected(band);

    // Slant, with the baseline fixed, then place.
    QTransform slanted(1, 0, -slant, 1, slant * h, 0);
    word = slanted.map(word);
    if (width)
        *width = advance + slant * h;
    return QTransform::fromTranslate(left, baseline - h).map(word);
}

QPainterPath gearPath(const QPointF &centre, qreal scale)
{
    QPainterPath gear;
    gear.addEllipse(QPointF(), 5.1, 5.1);
    for (int k = 0; k < 8; ++k) {
        QPainterPath tooth;
        // The tooth reaches from 7.2 in to 3.7, inside the 5.1 body but clear of the 2.2 hole, so
        // the union leaves no seam.
        tooth.addRect(QRectF(-1.3, -7.2, 2.6, 3.5));
        QTransform t;
        t.rotate(k * 45.0);
        gear = gear.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(), 2.2, 2.2);
    QTransform place;
    place.translate(centre.x(), centre.y());
    // Qt applies the last transform added first, so the gear is scaled about its own origin and
    // then moved; swapping the two calls would scale the centre as well.
    place.scale(scale, scale);
    return place.map(gear.subtracted(hole));
}

QPainterPath stroked(const QPainterPath &path, qreal width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    stroker.setMiterLimit(4);
    return stroker.createStroke(path).simplified();
}

void fillWithHalo(QPainter &p, const QPainterPath &path, const QColor &color)
{
    QPainterPathStroker halo;
    // The stroke straddles the outline, so two device pixels of width put one outside. Uniting it
    // with the path lays the translucent dark down once, without a darker overlap.
    halo.setWidth(2 * devicePixel(p));
    halo.setJoinStyle(Qt::MiterJoin);
    p.fillPath(halo.createStroke(path).united(path), QColor(0, 0, 0, 120));
    p.fillPath(path, color);
}

void drawBadge(QPainter &p, const QRectF &box, qreal radius)
{
    const qreal px = devicePixel(p);
    QPainterPath tile;
    tile.addRoundedRect(box, radius, radius);
    fillGradient(p, tile, Colors::BadgeTop, Colors::BadgeBottom);

    // A one-pixel light rim along the top and a dark edge all round.
    QPainterPath inner;
    // Shrinking the radius with the box keeps the corner arcs concentric, so the rim is equally
    // wide round the corners.
    inner.addRoundedRect(box.adjusted(px, px, -px, -px), radius - px, radius - px);
    QPainterPath rim = tile.subtracted(inner);
    QLinearGradient rimGradient(box.topLeft(), box.bottomLeft());
    rimGradient.setColorAt(0, QColor(255, 255, 255, 70));
    rimGradient.setColorAt(0.5, QColor(255, 255, 255, 10));
    rimGradient.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillPath(rim, rimGradient);
}

void fill(QPainter &p, const QPainterPath &path, const QColor &color)
{
    p.fillPath(path, color);
}

void fillGradient(QPainter &p, const QPainterPath &path, const QColor &top, const QColor &bottom)
{
    // The gradient spans the path's own bounds, not the picture, so each shape runs through the
    // full range from top to bottom whatever its position.
    const QRectF bounds = path.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillPath(path, gradient);
}

} // namespace Paint
