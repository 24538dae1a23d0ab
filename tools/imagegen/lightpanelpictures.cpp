/*
 * Builds the list of pictures for one panel without painting anything: each entry holds a path, a
 * size and a function that draws when it is called. Small helpers turn points into filled
 * outlines, and the glyph functions join or cut these into a single QPainterPath in the picture's
 * own coordinates. One helper turns a glyph into an idle and a selected entry, so both states
 * share the same shape. The slider handle and the colour ring need several colours or a gradient,
 * so they paint directly and have a single entry each.
 */
#include "lightpanelpictures.h"

#include "painting.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QtMath>

using namespace Paint;

namespace {

const QColor PanelIdle(185, 185, 185);
const QColor PanelAccent = Colors::Red;

QPainterPath panelStroke(std::initializer_list<QPointF> points, qreal width)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &point : points) {
        // Without the moveTo the path would start with a line from (0, 0).
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    return stroked(path, width, Qt::SquareCap, Qt::MiterJoin);
}

QPainterPath panelTriangle(const QPointF &a, const QPointF &b, const QPointF &c)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

// An arrow of 18 x 18 pointing at `deg` (0 right, 90 up), through the middle.
QPainterPath straightArrow(qreal deg)
{
    QPainterPath shaft = panelStroke({QPointF(3.5, 9), QPointF(11, 9)}, 1.6);
    QPainterPath head = panelTriangle(QPointF(15, 9), QPointF(10, 5), QPointF(10, 13));
    // The calls act on a point in reverse order: middle to origin, turn, back again. The angle is
    // negated because y grows downwards; for 90 the tip (15, 9) lands on (9, 3), at the top.
    QTransform turn;
    turn.translate(9, 9);
    turn.rotate(-deg);
    turn.translate(-9, -9);
    return turn.map(shaft.united(head));
}

// Four short arrows towards (inwards) or away from (outwards) the middle.
QPainterPath fourArrows(bool inwards)
{
    QPainterPath path;
    for (int k = 0; k < 4; ++k) {
        // The inward arrow lies left of the middle with its tip at 7.5. The outward one starts at
        // 5.5, across the middle, so its four shafts merge into a cross.
        QPainterPath one = inwards ? panelStroke({QPointF(1.5, 9), QPointF(4.5, 9)}, 1.4)
                                         .united(panelTriangle(QPointF(7.5, 9), QPointF(4.5, 6.5), QPointF(4.5, 11.5)))
                                   : panelStroke({QPointF(5.5, 9), QPointF(13, 9)}, 1.4)
                                         .united(panelTriangle(QPointF(16.5, 9), QPointF(13, 6.5), QPointF(13, 11.5)));
        QTransform turn;
        turn.translate(9, 9);
        turn.rotate(90 * k);
        turn.translate(-9, -9);
        path = path.united(turn.map(one));
    }
    // The dot spans 7.5 to 10.5, so the four inward tips just touch it.
    if (inwards) {
        QPainterPath dot;
        dot.addEllipse(QPointF(9, 9), 1.5, 1.5);
        path = path.united(dot);
    }
    return path;
}

// A three-quarter circle with its arrow head: clockwise or anticlockwise.
QPainterPath turnArrowGlyph(bool clockwise)
{
    const QPointF c(9, 9);
    const qreal r = 5.5;
    QPainterPath arcPath;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    arcPath.arcMoveTo(box, 90);
    // Angles start at the right and grow anticlockwise, so 90 is the top. A sweep of -270 ends at
    // the left, +270 at the right, leaving the open quarter at the upper left or upper right.
    arcPath.arcTo(box, 90, clockwise ? -270 : 270);
    QPainterPath path = stroked(arcPath, 1.6, Qt::FlatCap);
    // The head sits at the arc's start (top), pointing along the turn.
    const qreal dir = clockwise ? 1 : -1;
    path = path.united(panelTriangle(QPointF(c.x() + dir * 3.5, c.y() - r), QPointF(c.x() - dir * 0.5, c.y() - r - 3.5),
                                QPointF(c.x() - dir * 0.5, c.y() - r + 3.5)));
    return path;
}

QPainterPath plusInBox()
{
    QPainterPath frame;
    frame.addRect(QRectF(0.5, 0.5, 11, 11));
    QPainterPath inner;
    inner.addRect(QRectF(1.5, 1.5, 9, 9));
    QPainterPath plus = panelStroke({QPointF(6, 3.5), QPointF(6, 8.5)}, 1.2)
                            .united(panelStroke({QPointF(3.5, 6), QPointF(8.5, 6)}, 1.2));
    // Cutting 9 x 9 out of 11 x 11 leaves a frame one unit thick.
    return frame.subtracted(inner).united(plus);
}

QPainterPath deleteGlyph()
{
    QPainterPath disc;
    disc.addEllipse(QPointF(9, 9), 8, 8);
    QPainterPath cross = panelStroke({QPointF(6, 6), QPointF(12, 12)}, 1.6)
                             .united(panelStroke({QPointF(12, 6), QPointF(6, 12)}, 1.6));
    // The cross is a hole, so the background shows through it.
    return disc.subtracted(cross);
}

void paintSliderHandle(QPainter &p)
{
    QPainterPath knob;
    knob.addEllipse(QRectF(3, 1, 14, 14));
    fillGradient(p, knob, QColor(250, 250, 250), QColor(200, 200, 200));
    QPainterPath core;
    core.addEllipse(QPointF(10, 8), 3, 3);
    fill(p, core, PanelAccent);
}

void paintFullColor(QPainter &p)
{
    QConicalGradient hues(10, 10, 90);
    const QColor stops[] = {QColor(255, 0, 0),   QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255),
                            QColor(0, 0, 255),   QColor(255, 0, 255), QColor(255, 0, 0)};
    // Red is both first and last stop, so the ring closes without a seam. Dividing by 6.0 matters:
    // whole-number division would put the first six stops at 0.
    for (int i = 0; i < 7; ++i)
        hues.setColorAt(i / 6.0, stops[i]);
    QPainterPath ringPath;
    ringPath.addEllipse(QPointF(10, 10), 8.5, 8.5);
    QPainterPath hole;
    hole.addEllipse(QPointF(10, 10), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(hues);
    p.drawPath(ringPath.subtracted(hole));
}

// The glyph and colour are captured by value because the entries outlive this call and the
// caller's local table. The glyph is built anew at each paint.
void addPanelPair(QList<Picture> &list, const QString &stem, const QSize &size, std::function<QPainterPath()> glyph,
             const QColor &selected)
{
    list << Picture{stem + QStringLiteral("Def.png"), size, true, [glyph](QPainter &p) { fillWithHalo(p, glyph(), PanelIdle); }};
    list << Picture{stem + QStringLiteral("Sel.png"), size, true, [glyph, selected](QPainter &p) { fill(p, glyph(), selected); }};
}

} // namespace

QList<Picture> lightPanelPictures()
{
    QList<Picture> list;
    addPanelPair(list, QStringLiteral("deviceLed/addColor"), QSize(12, 12), plusInBox, PanelAccent);
    addPanelPair(list, QStringLiteral("macro/delete"), QSize(18, 18), deleteGlyph, PanelAccent);
    const struct
    {
        const char *name;
        std::function<QPainterPath()> glyph;
    } directions[] = {
        {"Right", [] { return straightArrow(0); }},   {"Left", [] { return straightArrow(180); }},
        {"Up", [] { return straightArrow(90); }},     {"Down", [] { return straightArrow(270); }},
        {"Gather", [] { return fourArrows(true); }}, {"Dispersion", [] { return fourArrows(false); }},
        {"Cw", [] { return turnArrowGlyph(true); }}, {"Uncw", [] { return turnArrowGlyph(false); }},
    };
    // Each row gives two files, such as deviceLed/LightUpDef.png and deviceLed/LightUpSel.png.
    for (const auto &direction : directions)
        addPanelPair(list, QStringLiteral("deviceLed/Light") + QLatin1String(direction.name), QSize(18, 18),
                direction.glyph, PanelAccent);
    list << Picture{QStringLiteral("deviceLed/sliderDef.png"), QSize(20, 16), true, paintSliderHandle};
    list << Picture{QStringLiteral("deviceLed/fullColor.png"), QSize(20, 20), true, paintFullColor};
    return list;
}
