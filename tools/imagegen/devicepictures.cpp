/*
 * Draws the device page's icons, its larger pictures and the loading spinner from vector shapes,
 * and returns them as lists of name, size and paint routine. Small helpers build lines, rings,
 * arcs and arrow heads as QPainterPath; the glyph functions combine these by union, subtraction
 * and intersection into one shape in the picture's own coordinates. The tables at the end tie
 * glyphs to file names, and addPair makes a normal and a highlighted picture from the same shape.
 * Building the lists paints nothing: the entries hold routines that draw when they are called with
 * a painter.
 */
#include "devicepictures.h"

#include "painting.h"

#include <QTransform>
#include <QtMath>

using namespace Paint;

namespace {

// Normal glyphs are light grey with a dark edge; highlighted ones take an
// accent colour.
const QColor Normal(185, 185, 185);
const QColor Accent = Colors::Red;

// ---- Path helpers -------------------------------------------------------------

QPainterPath line(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path = line(points);
    path.closeSubpath();
    return path;
}

QPainterPath disc(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The radius is that of the line's middle: radius 6 and width 1.5 cover 5.25 to 6.75. Half the
// width has to stay below the radius for there to be a hole.
QPainterPath ring(const QPointF &centre, qreal radius, qreal width)
{
    return disc(centre, radius + width / 2).subtracted(disc(centre, radius - width / 2));
}

QPainterPath roundedFrame(const QRectF &box, qreal radius, qreal width)
{
    // `box` is the line's centre; the frame reaches width/2 either side.
    const qreal h = width / 2;
    // Both corner radii follow the line, so its thickness stays even round the corners. A box edge
    // at 3.5 with width 1 covers exactly 3 to 4, so coordinates ending in .5 let a thin line fill
    // one pixel column and not blur over two.
    QPainterPath outer;
    outer.addRoundedRect(box.adjusted(-h, -h, h, h), radius + h, radius + h);
    QPainterPath inner;
    // When half the width exceeds the radius, the inner corners turn square, where the plain
    // difference would be a negative radius.
    inner.addRoundedRect(box.adjusted(h, h, -h, -h), qMax<qreal>(0, radius - h), qMax<qreal>(0, radius - h));
    return outer.subtracted(inner);
}

QPainterPath rect(const QRectF &box, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(box, radius, radius);
    else
        path.addRect(box);
    return path;
}

// An arc of the circle round `centre`, from `startDeg` over `spanDeg`
// (counter-clockwise, 0 at three o'clock, as QPainterPath::arcTo).
QPainterPath arc(const QPointF &centre, qreal radius, qreal startDeg, qreal spanDeg)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // arcTo alone would first draw a line from the current point, (0, 0) in a new path, to the
    // start of the arc. arcMoveTo places the pen there.
    path.arcMoveTo(box, startDeg);
    path.arcTo(box, startDeg, spanDeg);
    return path;
}

// The sine is negated because y grows downwards while angles count counter-clockwise, as in arc().
// With centre (8, 8) and radius 6, 90 degrees gives (8, 2), straight above.
QPointF onCircle(const QPointF &centre, qreal radius, qreal deg)
{
    const qreal a = qDegreesToRadians(deg);
    return centre + QPointF(radius * qCos(a), -radius * qSin(a));
}

// A filled triangle pointing at `tip` along the direction `deg`.
QPainterPath arrowHead(const QPointF &tip, qreal deg, qreal length, qreal halfWidth)
{
    // Tip (15, 5), direction 0, length 4.5 and half-width 3.5 give the other corners (10.5, 8.5)
    // and (10.5, 1.5). The length counts back from the tip, so a shaft has to run a little past
    // the base to join the head without a gap.
    const qreal a = qDegreesToRadians(deg);
    const QPointF dir(qCos(a), -qSin(a));
    const QPointF across(-dir.y(), dir.x());
    const QPointF base = tip - dir * length;
    return polygon({tip, base + across * halfWidth, base - across * halfWidth});
}

// An open ring with an arrow head at its end: turning, repeating.
QPainterPath turnArrow(const QPointF &centre, qreal radius, qreal width, qreal headLength)
{
    // The turn goes clockwise from 120 to -170 degrees and leaves 70 degrees open.
    const qreal start = 120, span = -290;
    QPainterPath path = stroked(arc(centre, radius, start, span), width);
    const QPointF end = onCircle(centre, radius, start + span);
    // The head follows the tangent at the end of the clockwise turn and
    // reaches a little past the ring's end.
    const qreal heading = start + span - 90;
    // The heading is -170 - 90 = -260, the same as 100 degrees: nearly straight up, on the left
    // side. With a head length of 4 the tip lies 2.4 beyond the ring's end and the base 1.6 before
    // it, so the two overlap.
    const QPointF ahead(qCos(qDegreesToRadians(heading)), -qSin(qDegreesToRadians(heading)));
    return path.united(arrowHead(end + ahead * headLength * 0.6, heading, headLength, headLength * 0.75));
}

// A four-pointed sparkle.
QPainterPath sparkle(const QPointF &c, qreal r)
{
    // Places the inner points on the diagonals near the centre. A larger factor makes a fatter
    // star; at 0.5 they would lie on the straight edges of a diamond.
    const qreal q = r * 0.24;
    return polygon({c + QPointF(0, -r), c + QPointF(q, -q), c + QPointF(r, 0), c + QPointF(q, q),
                    c + QPointF(0, r), c + QPointF(-q, q), c + QPointF(-r, 0), c + QPointF(-q, -q)});
}

// ---- Key functions (16 x 16) --------------------------------------------------------

QPainterPath remapKeyGlyph()
{
    // Each shaft runs half a unit into its head: the upper one ends at 11, while the head's base
    // is at 15 - 4.5 = 10.5.
    QPainterPath path = stroked(line({QPointF(1, 5), QPointF(11, 5)}), 2);
    path = path.united(arrowHead(QPointF(15, 5), 0, 4.5, 3.5));
    path = path.united(stroked(line({QPointF(5, 11), QPointF(15, 11)}), 2));
    return path.united(arrowHead(QPointF(1, 11), 180, 4.5, 3.5));
}

QPainterPath mouseGlyph()
{
    QPainterPath path = roundedFrame(QRectF(3.5, 1.5, 9, 13), 4.5, 1);
    path = path.united(stroked(line({QPointF(3.5, 6.5), QPointF(12.5, 6.5)}), 1));
    return path.united(rect(QRectF(7, 3, 2, 3.5), 1));
}

QPainterPath textGlyph()
{
    QPainterPath path = rect(QRectF(2, 2, 12, 2));
    path = path.united(rect(QRectF(7, 2, 2, 12)));
    path = path.united(rect(QRectF(2, 2, 2, 3)));
    path = path.united(rect(QRectF(12, 2, 2, 3)));
    return path.united(rect(QRectF(5, 13, 6, 1.5)));
}

QPainterPath disableGlyph()
{
    const QPointF c(8, 8);
    QPainterPath slash = stroked(line({onCircle(c, 6, 225), onCircle(c, 6, 45)}), 1.5);
    // Clipping the slash to the middle of the ring's line keeps its ends within the ring's
    // thickness.
    return ring(c, 6, 1.5).united(slash.intersected(disc(c, 6)));
}

QPainterPath multimediaGlyph()
{
    // Two beamed notes.
    QPainterPath path = polygon({QPointF(5.5, 3.5), QPointF(14, 1), QPointF(14, 3.2), QPointF(5.5, 5.7)});
    path = path.united(rect(QRectF(5.5, 4, 1.5, 8.5)));
    path = path.united(rect(QRectF(12.5, 2, 1.5, 9)));
    // QTransform applies the last call first: the ellipse, centred on the origin, is turned by 20
    // degrees and then moved to the foot of the stem. With the calls swapped, the move itself
    // would be turned too.
    QTransform tilt;
    tilt.translate(4, 12.5);
    tilt.rotate(-20);
    QPainterPath head;
    head.addEllipse(QPointF(), 2.7, 2);
    path = path.united(tilt.map(head));
    QTransform tilt2;
    tilt2.translate(11, 11);
    tilt2.rotate(-20);
    return path.united(tilt2.map(head));
}

QPainterPath combinationKeyGlyph()
{
    // A key cap in front of another.
    const QPainterPath front = roundedFrame(QRectF(1.5, 5.5, 9, 9), 2, 1);
    QPainterPath back = roundedFrame(QRectF(5.5, 1.5, 9, 9), 2, 1);
    // With its line the front cap covers 1 to 11 across and 5 to 15 down. Cutting away a shape one
    // unit larger on each side leaves a gap between the caps, where a plain union would run their
    // lines together.
    back = back.subtracted(rect(QRectF(0, 4, 12, 12), 2.5));
    QPainterPath plus = stroked(line({QPointF(4, 10), QPointF(8, 10)}), 1.5);
    plus = plus.united(stroked(line({QPointF(6, 8), QPointF(6, 12)}), 1.5));
    return front.united(back).united(plus);
}

QPainterPath openAppGlyph()
{
    // A window with an arrow leaving it by its top-right corner.
    QPainterPath window = roundedFrame(QRectF(1.5, 3.5, 11, 11), 1.5, 1);
    // Opens the window's top-right corner before the arrow is added, so that the arrow passes
    // through a gap and does not cross the frame.
    window = window.subtracted(rect(QRectF(6.5, 0, 10, 8.5)));
    QPainterPath arrow = stroked(line({QPointF(6, 10), QPointF(12.5, 3.5)}), 1.5);
    return window.united(arrow).united(arrowHead(QPointF(15, 1), 45, 5, 3));
}

QPainterPath shortcutsGlyph()
{
    return polygon({QPointF(9.5, 0.5), QPointF(2.5, 9.5), QPointF(7, 9.5), QPointF(5.5, 15.5),
                    QPointF(13.5, 6), QPointF(9, 6), QPointF(11.5, 0.5)});
}

QPainterPath switchProfileGlyph()
{
    // Stacked layers.
    QPainterPath path = polygon({QPointF(8, 1), QPointF(15, 4.75), QPointF(8, 8.5), QPointF(1, 4.75)});
    // The two lower layers show their front edges alone, as if the layer above hid the rest.
    path = path.united(stroked(line({QPointF(1.5, 8), QPointF(8, 11.5), QPointF(14.5, 8)}), 1.5));
    return path.united(stroked(line({QPointF(1.5, 11.5), QPointF(8, 15), QPointF(14.5, 11.5)}), 1.5));
}

QPainterPath rotateGlyph()
{
    return turnArrow(QPointF(8.5, 8.5), 5, 1.5, 4);
}

QPainterPath keyConfigGlyph()
{
    // Three sliders.
    QPainterPath path;
    // rows and knobs are read by the same index: the third slider lies at y 13.5 with its knob
    // centred on x 9.
    const qreal rows[] = {3.5, 8.5, 13.5};
    const qreal knobs[] = {10, 5, 9};
    for (int i = 0; i < 3; ++i) {
        path = path.united(stroked(line({QPointF(1, rows[i]), QPointF(15, rows[i])}), 1));
        path = path.united(rect(QRectF(knobs[i] - 1.5, rows[i] - 2.5, 3, 5), 1));
    }
    return path;
}

QPainterPath keyboardOutline(const QRectF &body)
{
    // A keyboard seen from above: a frame, two rows of keys and a space bar.
    QPainterPath path = roundedFrame(body, 1.5, 1);
    const qreal left = body.left() + 2, right = body.right() - 2;
    const qreal keys = 4;
    // Leaves room for the last key's own width, so that it ends at right. For the body used by
    // kbLightGlyph, left is 3.5, right is 12.5 and the step is 2.5; rounding then puts the keys at
    // x 4, 6, 9 and 11.
    const qreal step = (right - left - 1.5) / (keys - 1);
    // The keys are plain subpaths inside the frame's hole. They must not overlap each other or the
    // frame, because the default odd-even fill leaves doubly covered areas empty.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < keys; ++k)
            path.addRect(QRectF(qRound(left + k * step), body.top() + 1.5 + row * 2, 1.5, 1));
    path.addRect(QRectF(left + 2, body.bottom() - 2, right - left - 4, 1));
    return path.simplified();
}

QPainterPath kbLightGlyph()
{
    QPainterPath path = keyboardOutline(QRectF(1.5, 7.5, 13, 7));
    // The rays start 2.5 units from this point, which keeps them clear of the keyboard: the lowest
    // one starts near y 5.4, and the frame's line begins at 7.
    const QPointF c(8, 7);
    for (qreal deg : {40.0, 90.0, 140.0})
        path = path.united(stroked(line({onCircle(c, 2.5, deg), onCircle(c, 6, deg)}), 1.5, Qt::RoundCap));
    return path;
}

QPainterPath sideLightGlyph()
{
    // A light strip glowing up and down.
    QPainterPath path = rect(QRectF(1, 7, 14, 2.5), 1.25);
    for (qreal x : {3.0, 8.0, 13.0}) {
        // The outer rays lean away from the middle: -1.25 at x 3, none at x 8 and +1.25 at x 13.
        const qreal lean = (x - 8) * 0.25;
        path = path.united(stroked(line({QPointF(x, 5), QPointF(x + lean, 1.5)}), 1.5, Qt::RoundCap));
        path = path.united(stroked(line({QPointF(x, 11.5), QPointF(x + lean, 14.5)}), 1.5, Qt::RoundCap));
    }
    return path;
}

// ---- Light effects (16 x 16) --------------------------------------------------------

const QPointF Mid(8, 8);

QPainterPath staticGlyph() { return disc(Mid, 4).united(ring(Mid, 6.5, 1)); }

QPainterPath neonGlyph()
{
    QPainterPath path;
    // The three arcs of 96 degrees start at 102, 222 and 342 degrees, which leaves gaps of 24
    // degrees.
    for (int k = 0; k < 3; ++k)
        path = path.united(stroked(arc(Mid, 6, 90 + k * 120 + 12, 96), 2));
    return path.united(disc(Mid, 1.75));
}

QPainterPath breathGlyph()
{
    QPainterPath curve;
    curve.moveTo(0.5, 13);
    // Control points level with the end points make the curve flat at its feet and at the peak, so
    // the two halves join smoothly at (8, 3).
    curve.cubicTo(4.5, 13, 5.5, 3, 8, 3);
    curve.cubicTo(10.5, 3, 11.5, 13, 15.5, 13);
    return stroked(curve, 1.5, Qt::RoundCap, Qt::RoundJoin);
}

// Two periods of 7 units run from x 1 to 15, crest first, because a smaller y is higher on screen.
QPainterPath wavePath(qreal y, qreal amplitude)
{
    QPainterPath curve;
    curve.moveTo(1, y);
    for (int k = 0; k < 2; ++k) {
        const qreal x = 1 + k * 7;
        // With both control points in one place, a cubic reaches three quarters of their offset.
        // The factor 1.35 therefore brings the crest close to the amplitude asked for: 2.5 * 1.35
        // * 0.75 is about 2.53.
        curve.cubicTo(x + 1.75, y - amplitude * 1.35, x + 1.75, y - amplitude * 1.35, x + 3.5, y);
        curve.cubicTo(x + 5.25, y + amplitude * 1.35, x + 5.25, y + amplitude * 1.35, x + 7, y);
    }
    return stroked(curve, 1.5, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath waveGlyph() { return wavePath(5, 2.5).united(wavePath(11, 2.5)); }

QPainterPath twinkleGlyph()
{
    return sparkle(QPointF(6.5, 9.5), 6).united(sparkle(QPointF(12.5, 3.5), 3));
}

QPainterPath snackGlyph()
{
    // A snake of key-sized steps with a square head.
    QPainterPath body = stroked(line({QPointF(1, 13.5), QPointF(10.5, 13.5), QPointF(10.5, 8.5),
                                      QPointF(4.5, 8.5), QPointF(4.5, 3.5), QPointF(10, 3.5)}),
                                2);
    // The body's line ends at x 10 and the head starts at 11, centred on the same height, so that
    // the head stands apart as a square of its own.
    return body.united(rect(QRectF(11, 1.5, 4, 4), 1));
}

QPainterPath radarGlyph()
{
    QPainterPath path = ring(Mid, 6.5, 1).united(ring(Mid, 3.5, 1));
    path = path.united(stroked(line({Mid, onCircle(Mid, 6.5, 50)}), 1.5));
    path = path.united(disc(Mid, 1.5));
    return path.united(disc(onCircle(Mid, 4.5, -30), 1.3));
}

QPainterPath auroraGlyph()
{
    QPainterPath path;
    // Upper ends of the curtains, matched to the x values below by order through i. The lower ends
    // all lie at y 14.5.
    const qreal tops[] = {4, 1.5, 3};
    int i = 0;
    for (qreal x : {3.5, 8.0, 12.5}) {
        QPainterPath curtain;
        curtain.moveTo(x, tops[i]);
        // The control points pull first to the right and then to the left, which bends the curtain
        // into an S.
        curtain.cubicTo(x + 2.5, tops[i] + 4, x - 2.5, 9, x, 14.5);
        path = path.united(stroked(curtain, 1.5, Qt::RoundCap));
        ++i;
    }
    return path;
}

QPainterPath rippleGlyph() { return disc(Mid, 1.75).united(ring(Mid, 4.25, 1)).united(ring(Mid, 7, 1)); }

QPainterPath speedRespondGlyph()
{
    const QPointF c(8, 9.5);
    // Starting at -25 and turning 230 degrees, the dial ends at 205, equally far below the
    // horizontal on both sides, and stays open at the bottom.
    QPainterPath path = stroked(arc(c, 6.5, -25, 230), 1.5);
    path = path.united(stroked(line({c, onCircle(c, 5.5, 50)}), 1.5, Qt::RoundCap));
    return path.united(disc(c, 1.75));
}

QPainterPath reactiveGlyph()
{
    // A pressed key sending light out.
    QPainterPath path = roundedFrame(QRectF(4.5, 8.5, 7, 6), 1.5, 1);
    path = path.united(rect(QRectF(6.5, 10.5, 3, 2)));
    for (const QLineF &ray : {QLineF(4, 5.5, 2, 3.5), QLineF(8, 5.5, 8, 1.5), QLineF(12, 5.5, 14, 3.5)})
        path = path.united(stroked(line({ray.p1(), ray.p2()}), 1.5, Qt::RoundCap));
    return path;
}

QPainterPath customLedGlyph()
{
    // Keys lit one by one: a grid, some keys lit.
    QPainterPath path;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells are 4 wide and repeat every 5 units, so the grid spans 1 to 15. Unlit keys
            // shrink to 2 x 2 in the middle of their cell.
            const QRectF key(1 + col * 5, 1 + row * 5, 4, 4);
            // An even sum picks the corners and the centre, five keys of nine.
            const bool lit = (row + col) % 2 == 0;
            path = path.united(lit ? rect(key, 0.75) : rect(key.adjusted(1, 1, -1, -1)));
        }
    }
    return path;
}

QPainterPath crossGlyph()
{
    QPainterPath path = stroked(line({QPointF(4, 8), QPointF(12, 8)}), 2);
    path = path.united(stroked(line({QPointF(8, 4), QPointF(8, 12)}), 2));
    // The same angle gives the tip's place and its direction, so the heads point outwards. Their
    // bases lie 7.5 - 4 = 3.5 from the centre, inside the bars, which reach 4.
    for (int k = 0; k < 4; ++k)
        path = path.united(arrowHead(onCircle(Mid, 7.5, k * 90), k * 90, 4, 3));
    return path;
}

QPainterPath dpiGlyph()
{
    // A crosshair.
    QPainterPath path = ring(Mid, 5, 1.5);
    // The arms run from 3 to 7.5 units away from the middle, across the ring, and leave free space
    // round the centre dot.
    path = path.united(rect(QRectF(7, 0.5, 2, 4.5))).united(rect(QRectF(7, 11, 2, 4.5)));
    path = path.united(rect(QRectF(0.5, 7, 4.5, 2))).united(rect(QRectF(11, 7, 4.5, 2)));
    return path.united(disc(Mid, 1.25));
}

QPainterPath musicalRhythmGlyph()
{
    // Level bars.
    QPainterPath path;
    const int heights[] = {6, 11, 8, 13, 5};
    // The bars stand on y 15, so each top is 15 minus the height: the tallest, 13, starts at y 2.
    for (int k = 0; k < 5; ++k)
        path = path.united(rect(QRectF(1 + k * 3, 15 - heights[k], 2, heights[k])));
    return path;
}

QPainterPath autoRippleGlyph()
{
    const QPointF c(8.5, 8);
    return disc(c, 1.5).united(ring(c, 3.5, 1)).united(turnArrow(c, 6, 1.25, 3.5));
}

QPainterPath striationGlyph()
{
    const QRectF box(1.5, 1.5, 13, 13);
    QPainterPath stripes;
    // Each stripe is a 45-degree line from (c - 16, 16) up to (c, 0) and reaches outside the box.
    // The intersection cuts it back to the box edge, which is the middle of the frame's line, so
    // the cut ends disappear under the frame.
    for (qreal c : {6.0, 12.0, 18.0, 24.0})
        stripes = stripes.united(stroked(line({QPointF(c - 16, 16), QPointF(c, 0)}), 1.75));
    return roundedFrame(box, 2, 1).united(stripes.intersected(rect(box, 2)));
}

QPainterPath fireworksGlyph()
{
    QPainterPath path = disc(Mid, 1.5);
    for (int k = 0; k < 8; ++k) {
        // The offset of 22.5 degrees, half a step, keeps every ray off the horizontal and the
        // vertical.
        const qreal deg = k * 45 + 22.5;
        path = path.united(stroked(line({onCircle(Mid, 3.5, deg), onCircle(Mid, 6.5, deg)}), 1.5, Qt::RoundCap));
    }
    return path;
}

QPainterPath collisionGlyph()
{
    // Two arrows meeting with a burst where they meet.
    QPainterPath path = stroked(line({QPointF(0.5, 8), QPointF(3.5, 8)}), 2);
    // The two tips stop at x 7 and 9, one unit either side of the line on which the burst's rays
    // stand.
    path = path.united(arrowHead(QPointF(7, 8), 0, 4, 3.5));
    path = path.united(stroked(line({QPointF(12.5, 8), QPointF(15.5, 8)}), 2));
    path = path.united(arrowHead(QPointF(9, 8), 180, 4, 3.5));
    for (const QLineF &ray : {QLineF(8, 4, 8, 1.5), QLineF(8, 12, 8, 14.5)})
        path = path.united(stroked(line({ray.p1(), ray.p2()}), 1.5, Qt::RoundCap));
    return path;
}

QPainterPath closeGlyph()
{
    // The power sign.
    const QPointF c(8, 9);
    // The arc runs from 120 to 420 degrees, the same as 60, and so leaves a gap of 60 degrees at
    // the top for the bar.
    const QPainterPath path = stroked(arc(c, 5.5, 120, 300), 1.5, Qt::RoundCap);
    return path.united(stroked(line({QPointF(8, 1.5), QPointF(8, 8)}), 2, Qt::RoundCap));
}

// ---- Page controls -----------------------------------------------------------------------

QPainterPath dotsGlyph()
{
    return disc(QPointF(5, 10), 1.75).united(disc(QPointF(11, 10), 1.75)).united(disc(QPointF(17, 10), 1.75));
}

QPainterPath keyCustomGlyph()
{
    return roundedFrame(QRectF(4.5, 4.5, 19, 19), 4, 1.5).united(gearPath(QPointF(14, 14), 0.75));
}

QPainterPath lightGlyph()
{
    // A bulb with rays.
    const QPointF c(14, 12.5);
    QPainterPath path = ring(c, 5.5, 1.5);
    // The collar starts on the ring's line: 2.5 units beside the centre, a circle of radius 5.5
    // lies about 4.9 below it, near y 17.4.
    path = path.united(stroked(line({QPointF(11.5, 17.5), QPointF(11.5, 20.5), QPointF(16.5, 20.5),
                                     QPointF(16.5, 17.5)}),
                               1.5));
    path = path.united(stroked(line({QPointF(12, 23.25), QPointF(16, 23.25)}), 1.5));
    // The angles cover the upper half alone, since the collar takes up the lower side.
    for (qreal deg : {0.0, 45.0, 90.0, 135.0, 180.0})
        path = path.united(stroked(line({onCircle(c, 8, deg), onCircle(c, 10.5, deg)}), 1.5, Qt::RoundCap));
    return path;
}

QPainterPath screenGlyph()
{
    // A screen showing a pulse.
    QPainterPath path = roundedFrame(QRectF(3.5, 5.5, 21, 14), 2, 1.5);
    path = path.united(rect(QRectF(13, 20, 2, 3)));
    path = path.united(stroked(line({QPointF(9, 23.5), QPointF(19, 23.5)}), 1.5));
    return path.united(stroked(line({QPointF(7, 13), QPointF(10, 13), QPointF(12, 9), QPointF(15, 16.5),
                                     QPointF(17, 11.5), QPointF(21, 11.5)}),
                               1.3, Qt::FlatCap, Qt::RoundJoin));
}

QPainterPath importGlyph()
{
    QPainterPath path = rect(QRectF(8, 1.5, 2, 7.5));
    // -90 degrees points down. The head's base is at y 8 and the shaft ends at 9, so they overlap
    // by one unit.
    path = path.united(arrowHead(QPointF(9, 13), -90, 5, 4));
    return path.united(stroked(line({QPointF(3, 10.5), QPointF(3, 15), QPointF(15, 15), QPointF(15, 10.5)}), 2));
}

QPainterPath addGlyph()
{
    return rect(QRectF(8, 2.5, 2, 13)).united(rect(QRectF(2.5, 8, 13, 2)));
}

QPainterPath checkGlyph()
{
    return stroked(line({QPointF(2.5, 8.5), QPointF(6.25, 12.25), QPointF(13.5, 4)}), 2);
}

QPainterPath crossOutGlyph()
{
    return stroked(line({QPointF(3.5, 3.5), QPointF(12.5, 12.5)}), 2)
        .united(stroked(line({QPointF(12.5, 3.5), QPointF(3.5, 12.5)}), 2));
}

QPainterPath questionGlyph()
{
    const QPointF c(7.5, 7);
    QPainterPath hook;
    hook.arcMoveTo(QRectF(5.25, 3, 4.5, 4.2), 160);
    // 160 - 250 = -90, the lowest point of the ellipse at (7.5, 7.2). The line that follows
    // therefore drops straight down towards the dot.
    hook.arcTo(QRectF(5.25, 3, 4.5, 4.2), 160, -250);
    hook.lineTo(7.5, 8.6);
    QPainterPath path = ring(c, 6.25, 1).united(stroked(hook, 1.5));
    return path.united(disc(QPointF(7.5, 10.6), 0.9));
}

QPainterPath chevronGlyph()
{
    return stroked(line({QPointF(1.5, 3.25), QPointF(5, 6.75), QPointF(8.5, 3.25)}), 1.5);
}

QPainterPath smallKeyboardGlyph()
{
    QPainterPath path = roundedFrame(QRectF(1.5, 8.5, 22, 12), 2, 1);
    // As in keyboardOutline, the added rectangles must stay apart: the key rows cover y 11 to 13
    // and 14 to 16, and the bar starts at 17.
    for (int k = 0; k < 6; ++k)
        path.addRect(QRectF(4 + k * 3, 11, 2, 2));
    for (int k = 0; k < 5; ++k)
        path.addRect(QRectF(5.5 + k * 3, 14, 2, 2));
    path.addRect(QRectF(7, 17, 11, 1.5));
    return path.simplified();
}

QPainterPath smallMouseGlyph()
{
    QPainterPath path = roundedFrame(QRectF(7.5, 5.5, 10, 17), 5, 1);
    path = path.united(stroked(line({QPointF(7.5, 11.5), QPointF(17.5, 11.5)}), 1));
    // The divider between the buttons is drawn in two pieces that stop at the wheel, which covers
    // y 7.5 to 10.5.
    path = path.united(rect(QRectF(12, 5.5, 1, 2))).united(rect(QRectF(12, 10.5, 1, 1)));
    return path.united(rect(QRectF(11.5, 7.5, 2, 3), 1));
}

// ---- Larger pictures ------------------------------------------------------------------------

// The light switch: a pill-shaped track with its knob right (on) or left.
void paintSwitch(QPainter &p, bool on)
{
    // The track's ends are half circles of radius 10 centred at x 11 and 34. The knob takes one of
    // these points as its own centre, so it keeps an even margin of 2.5 round the end.
    const QRectF track(1, 3, 43, 20);
    if (on) {
        fill(p, rect(track, 10), Accent);
        fill(p, disc(QPointF(34, 13), 7.5), QColor(250, 250, 250));
    } else {
        fill(p, rect(track, 10), QColor(70, 70, 74));
        // Moving the box in by half the line width, with the radius reduced to match, puts the
        // outline's outer edge exactly on the edge of the track.
        fill(p, roundedFrame(track.adjusted(0.5, 0.5, -0.5, -0.5), 9.5, 1), QColor(140, 140, 146));
        fill(p, disc(QPointF(11, 13), 7.5), QColor(175, 175, 180));
    }
}

void paintCharging(QPainter &p)
{
    const QPainterPath bolt = polygon({QPointF(8, 0.5), QPointF(1, 12.5), QPointF(5.5, 12.5), QPointF(3.5, 21.5),
                                       QPointF(11, 9), QPointF(6.5, 9), QPointF(10, 0.5)});
    fillWithHalo(p, bolt, QColor(130, 215, 120));
}

// "No device connected": a keyboard whose cable's plug hangs below an
// empty socket, and a red cross.
void paintNoConnect(QPainter &p)
{
    const QColor ink(150, 150, 156);
    QPainterPath keyboard = roundedFrame(QRectF(18, 88, 124, 50), 7, 3);
    const qreal keyW = 10, keyH = 7, gap = 3.5;
    for (int row = 0; row < 3; ++row) {
        // Each row starts 2.5 units further right. A row is 7 * 13.5 + 10 = 104.5 wide, so the
        // third ends at 135.5, inside the frame, whose line begins at 140.5.
        const qreal left = 26 + row * 2.5;
        for (int k = 0; k < 8; ++k)
            keyboard.addRoundedRect(QRectF(left + k * (keyW + gap), 95 + row * (keyH + 3), keyW, keyH), 1.5, 1.5);
    }
    keyboard.addRoundedRect(QRectF(52, 125, 56, 6), 1.5, 1.5);

    QPainterPath cable;
    cable.moveTo(80, 88);
    // All points share x 80, so the cable is straight. Its ends lie within the frame's line and
    // within the plug, so that the union shows no gap.
    cable.cubicTo(80, 78, 80, 74, 80, 68);
    QPainterPath plug = stroked(cable, 3).united(rect(QRectF(70, 54, 20, 15), 3));
    plug = plug.united(rect(QRectF(73, 45, 4, 10))).united(rect(QRectF(83, 45, 4, 10)));

    // The socket, open at the bottom.
    QPainterPath socket = stroked(line({QPointF(64, 30), QPointF(64, 14), QPointF(96, 14), QPointF(96, 30)}), 3);
    socket = socket.united(rect(QRectF(72, 22, 16, 3)));

    // Break marks between plug and socket.
    QPainterPath marks;
    for (const QLineF &mark : {QLineF(58, 36, 52, 33), QLineF(60, 42, 53, 43), QLineF(102, 36, 108, 33),
                               QLineF(100, 42, 107, 43)})
        marks = marks.united(stroked(line({mark.p1(), mark.p2()}), 2.5, Qt::RoundCap));

    // Uniting the parts before filling them avoids the faint seams that separately smoothed shapes
    // can show where they meet.
    fill(p, keyboard.simplified().united(plug).united(socket), ink);
    fill(p, marks, ink.darker(115));

    const QPointF badge(128, 60);
    fill(p, disc(badge, 13), Accent);
    fill(p,
         stroked(line({badge + QPointF(-5, -5), badge + QPointF(5, 5)}), 3)
             .united(stroked(line({badge + QPointF(5, -5), badge + QPointF(-5, 5)}), 3)),
         QColor(255, 255, 255));
}

void paintCheckBox(QPainter &p, bool checked)
{
    if (checked) {
        fill(p, rect(QRectF(0, 0, 13, 13), 2.5), Accent);
        fill(p, stroked(line({QPointF(3, 6.5), QPointF(5.5, 9), QPointF(10, 4)}), 1.75), QColor(255, 255, 255));
    } else {
        fillWithHalo(p, roundedFrame(QRectF(1, 1, 11, 11), 2, 1.5), QColor(160, 160, 160));
    }
}

// ---- The spinner ----------------------------------------------------------------------------

// Eight dots round a circle; the bright head moves on one dot per frame and
// the dots behind it fade. GIF transparency is on or off, so each dot is a
// solid 4 x 4 pixel disc (a square without its corners) on whole pixels,
// drawn without smoothing.
void paintSpinner(QPainter &p, int frame, int frames)
{
    const qreal px = devicePixel(p);
    const QPointF c(11, 11);
    const int dots = 8;
    // With eight frames and eight dots the head is the frame number itself. More frames would hold
    // it on each dot for several frames, as the division drops the remainder; frames must not be
    // 0.
    const int head = frame * dots / frames;
    for (int k = 0; k < dots; ++k) {
        // Counts the steps since the head was on dot k. Adding dots keeps the left side of the
        // remainder positive: head 0 and dot 3 give 5.
        const int behind = (head - k + dots) % dots;
        // Brightness falls by 24 a step, from 240 to 96; the oldest dot would get 72 and is held
        // at 75.
        const int level = qMax(75, 240 - behind * 24);
        // Subtracting makes k run clockwise from the top. Dot 0 is centred at (11, 3.5), and after
        // rounding its square starts at (9, 2).
        const QPointF centre = onCircle(c, 7.5, 90 - k * 360.0 / dots);
        const qreal x = qRound(centre.x() - 2), y = qRound(centre.y() - 2);
        // Two crossed rectangles, each shortened by px at both ends, cover the square except for
        // its four corners.
        QPainterPath dot = rect(QRectF(x, y + px, 4, 4 - 2 * px)).united(rect(QRectF(x + px, y, 4 - 2 * px, 4)));
        // The saved state keeps the switched-off smoothing from reaching anything drawn later with
        // this painter.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        fill(p, dot, QColor(level, level, level));
        p.restore();
    }
}

// ---- Tables -----------------------------------------------------------------------------------

struct GlyphEntry
{
    const char *stem; // below images/, without "Def.png" / "Sel.png"
    QPainterPath (*glyph)();
};

// The normal ("Def") and highlighted ("Sel") pictures of one glyph.
void addPair(QList<Picture> &list, const QString &stem, const QSize &size, QPainterPath (*glyph)(),
             const QColor &selected)
{
    // Both routines keep the function pointer and build the path when they paint. The colour is
    // captured by value, as the reference cannot be relied on after this call.
    list << Picture{stem + QStringLiteral("Def.png"), size, true,
                    [glyph](QPainter &p) { fillWithHalo(p, glyph(), Normal); }};
    list << Picture{stem + QStringLiteral("Sel.png"), size, true,
                    [glyph, selected](QPainter &p) { fill(p, glyph(), selected); }};
}

} // namespace

QList<Picture> devicePagePictures()
{
    QList<Picture> list;

    // Key functions of the key-assignment list, next to default and macro
    // (pictures.cpp), in their accent.
    const GlyphEntry keyFunctions[] = {
        {"device/RemapKey", remapKeyGlyph},
        {"device/mouse", mouseGlyph},
        {"device/text", textGlyph},
        {"device/disable", disableGlyph},
        {"device/multimedia", multimediaGlyph},
        {"device/combinationKey", combinationKeyGlyph},
        {"device/openApp", openAppGlyph},
        {"device/Shortcuts", shortcutsGlyph},
        {"device/SwitchProfile", switchProfileGlyph},
        {"device/Rotate", rotateGlyph},
        {"device/onboardLight/keyConfig", keyConfigGlyph},
        {"device/onboardLight/KBLightModeChanged", kbLightGlyph},
        {"device/onboardLight/SideLightModeChanged", sideLightGlyph},
    };
    for (const GlyphEntry &entry : keyFunctions)
        addPair(list, QLatin1String(entry.stem), QSize(16, 16), entry.glyph, Colors::Lime);

    // Light effects.
    const GlyphEntry effects[] = {
        {"Static", staticGlyph},         {"Neon", neonGlyph},
        {"Breath", breathGlyph},         {"Wave", waveGlyph},
        {"Twinkle", twinkleGlyph},       {"Snack", snackGlyph},
        {"Radar", radarGlyph},           {"Aurora", auroraGlyph},
        {"Ripple", rippleGlyph},         {"SpeedRespond", speedRespondGlyph},
        {"Reactive", reactiveGlyph},     {"CustomLed", customLedGlyph},
        {"Cross", crossGlyph},           {"Dpi", dpiGlyph},
        {"MusicalRhythm", musicalRhythmGlyph}, {"AutoRipple", autoRippleGlyph},
        {"Striation", striationGlyph},   {"Fireworks", fireworksGlyph},
        {"Collision", collisionGlyph},   {"Close", closeGlyph},
    };
    // These stems are bare names, so their folder is added here; the key functions carry theirs in
    // the table.
    for (const GlyphEntry &entry : effects)
        addPair(list, QStringLiteral("deviceLed/") + QLatin1String(entry.stem), QSize(16, 16), entry.glyph, Accent);

    // Tabs, tool buttons and small controls of the page.
    struct Control
    {
        // For the pairs this lacks the ending that addPair appends; in the table of single
        // pictures it is the complete file name.
        const char *stem;
        QSize size;
        QPainterPath (*glyph)();
    };
    const Control controls[] = {
        {"publicIco/dian", QSize(22, 20), dotsGlyph},
        {"customMade", QSize(28, 28), keyCustomGlyph},
        {"led", QSize(28, 28), lightGlyph},
        {"macro/download", QSize(18, 18), importGlyph},
        {"macro/add", QSize(18, 18), addGlyph},
        {"macro/sure", QSize(16, 16), checkGlyph},
        {"macro/cancel", QSize(16, 16), crossOutGlyph},
        {"publicIco/combox", QSize(10, 10), chevronGlyph},
    };
    for (const Control &control : controls)
        addPair(list, QLatin1String(control.stem), control.size, control.glyph, Accent);

    // Pictures with one state.
    const Control single[] = {
        {"capabilityDef.png", QSize(28, 28), screenGlyph},
        {"publicIco/question.png", QSize(15, 14), questionGlyph},
        {"softKeyboardDef.png", QSize(25, 28), smallKeyboardGlyph},
        {"MouseDef.png", QSize(25, 28), smallMouseGlyph},
    };
    for (const Control &control : single) {
        // The routine outlives this function and its local tables, so it captures a copy of the
        // pointer and not a reference to control.
        auto glyph = control.glyph;
        list << Picture{QLatin1String(control.stem), control.size, true,
                        [glyph](QPainter &p) { fillWithHalo(p, glyph(), Normal); }};
    }

    list << Picture{QStringLiteral("publicIco/checkBoxDef.png"), QSize(13, 13), true,
                    [](QPainter &p) { paintCheckBox(p, false); }};
    list << Picture{QStringLiteral("publicIco/checkBoxSel.png"), QSize(13, 13), true,
                    [](QPainter &p) { paintCheckBox(p, true); }};
    list << Picture{QStringLiteral("deviceLed/ledOn.png"), QSize(45, 26), true,
                    [](QPainter &p) { paintSwitch(p, true); }};
    list << Picture{QStringLiteral("deviceLed/ledOff.png"), QSize(45, 26), true,
                    [](QPainter &p) { paintSwitch(p, false); }};
    list << Picture{QStringLiteral("publicIco/Charging.png"), QSize(12, 22), true, paintCharging};
    list << Picture{QStringLiteral("NoConnect.png"), QSize(160, 160), true, paintNoConnect};
    return list;
}

QList<Animation> animations()
{
    const int frames = 8;
    // frames is captured by value because the routine runs after this function has returned.
    // paintSpinner gets the same count that the animation declares, so the head goes round exactly
    // once per loop.
    return {Animation{QStringLiteral("Loading.gif"), QSize(22, 22), frames, 100,
                      [frames](QPainter &p, int frame) { paintSpinner(p, frame, frames); }}};
}
