#include "macropictures.h"

#include "painting.h"

using namespace Paint;

namespace {

const QColor Idle(185, 185, 185);
const QColor Hot = Colors::Red;

QPainterPath polyline(std::initializer_list<QPointF> points, qreal width)
{
    return strokePolyline(QVector<QPointF>(points), width);
}

QPainterPath box(const QRectF &r, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

QPainterPath ring(const QPointF &centre, qreal radius, qreal width)
{
    QPainterPath outer;
    outer.addEllipse(centre, radius + width / 2, radius + width / 2);
    QPainterPath inner;
    inner.addEllipse(centre, radius - width / 2, radius - width / 2);
    return outer.subtracted(inner);
}

// A waste bin with a lid, 20 x 20: clears the steps of a macro.
QPainterPath clearGlyph()
{
    QPainterPath path = box(QRectF(3, 4.5, 14, 2)).united(box(QRectF(8, 2.5, 4, 2)));
    QPainterPath bin;
    bin.moveTo(4.5, 7.5);
    bin.lineTo(15.5, 7.5);
    bin.lineTo(14.5, 17.5);
    bin.lineTo(5.5, 17.5);
    bin.closeSubpath();
    for (qreal x : {7.75, 10.0, 12.25})
        bin = bin.subtracted(box(QRectF(x - 0.6, 9.5, 1.2, 6)));
    return path.united(bin);
}

// An arrow up (or down) with a bar at its tail, 20 x 20: moves a step.
QPainterPath moveGlyph(bool up)
{
    QPainterPath head;
    head.moveTo(10, 3);
    head.lineTo(16, 9.5);
    head.lineTo(4, 9.5);
    head.closeSubpath();
    QPainterPath path = head.united(box(QRectF(9, 9, 2, 6))).united(box(QRectF(5, 15.5, 10, 2)));
    if (!up) {
        QTransform flip;
        flip.translate(0, 20);
        flip.scale(1, -1);
        path = flip.map(path);
    }
    return path;
}

// A clock face at ten past ten, 18 x 18.
QPainterPath clockGlyph()
{
    return ring(QPointF(9, 9), 7, 1.6).united(polyline({QPointF(9, 4.5), QPointF(9, 9.4), QPointF(12.5, 11)}, 1.6));
}

// The Record mark: a dot in a ring, 18 x 18.
QPainterPath recordGlyph()
{
    QPainterPath dot;
    dot.addEllipse(QPointF(9, 9), 4.2, 4.2);
    return ring(QPointF(9, 9), 7.2, 1.4).united(dot);
}

// A keyboard with three rows of keys, 18 x 18.
QPainterPath keyboardGlyph()
{
    QPainterPath body = box(QRectF(1, 4, 16, 10.5), 1.5);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k)
            body = body.subtracted(box(QRectF(2.8 + k * 2.6 + row * 0.8, 5.8 + row * 2.6, 1.6, 1.6)));
    return body.subtracted(box(QRectF(5, 11, 8, 1.6)));
}

// A mouse with its button split and a wheel, 18 x 18.
QPainterPath mouseGlyph()
{
    QPainterPath body = box(QRectF(4, 1.5, 10, 15), 5);
    body = body.subtracted(box(QRectF(4, 6.6, 10, 1)));
    body = body.subtracted(box(QRectF(8.5, 1.5, 1, 5.5)));
    return body.subtracted(box(QRectF(8.2, 3.2, 1.6, 2.6), 0.8));
}

// A thick arrow pointing down (a press) or up (a release), 16 x 16.
QPainterPath directionGlyph(bool down)
{
    QPainterPath path;
    path.moveTo(8, 2);
    path.lineTo(14, 8.5);
    path.lineTo(10.2, 8.5);
    path.lineTo(10.2, 14);
    path.lineTo(5.8, 14);
    path.lineTo(5.8, 8.5);
    path.lineTo(2, 8.5);
    path.closeSubpath();
    if (down) {
        QTransform flip;
        flip.translate(0, 16);
        flip.scale(1, -1);
        path = flip.map(path);
    }
    return path;
}

Picture idle(const QString &path, const QSize &size, QPainterPath (*glyph)())
{
    return Picture{path, size, true, [glyph](QPainter &p) { fillWithHalo(p, glyph(), Idle); }};
}

Picture hot(const QString &path, const QSize &size, QPainterPath (*glyph)())
{
    return Picture{path, size, true, [glyph](QPainter &p) { fill(p, glyph(), Hot); }};
}

QPainterPath moveUpGlyph()
{
    return moveGlyph(true);
}

QPainterPath moveDownGlyph()
{
    return moveGlyph(false);
}

QPainterPath keyDownGlyph()
{
    return directionGlyph(true);
}

QPainterPath keyUpGlyph()
{
    return directionGlyph(false);
}

} // namespace

QList<Picture> macroPagePictures()
{
    struct Pair
    {
        const char *stem;
        QSize size;
        QPainterPath (*glyph)();
    };
    const Pair pairs[] = {
        {"macro/clearMacro", QSize(20, 20), clearGlyph},
        {"macro/moveUp", QSize(20, 20), moveUpGlyph},
        {"macro/moveDown", QSize(20, 20), moveDownGlyph},
        {"macro/time", QSize(18, 18), clockGlyph},
        {"macro/record", QSize(18, 18), recordGlyph},
    };
    QList<Picture> list;
    for (const Pair &pair : pairs) {
        list << idle(QLatin1String(pair.stem) + QStringLiteral("Def.png"), pair.size, pair.glyph);
        list << hot(QLatin1String(pair.stem) + QStringLiteral("Sel.png"), pair.size, pair.glyph);
    }
    // The marks of the step rows: kind and press in the accent, release in
    // the idle grey.
    list << hot(QStringLiteral("macro/keyboardSel.png"), QSize(18, 18), keyboardGlyph);
    list << hot(QStringLiteral("macro/mouseSel.png"), QSize(18, 18), mouseGlyph);
    list << hot(QStringLiteral("macro/keyDownSel.png"), QSize(16, 16), keyDownGlyph);
    list << idle(QStringLiteral("macro/keyUpDef.png"), QSize(16, 16), keyUpGlyph);
    return list;
}
