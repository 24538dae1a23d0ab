#include "mousepictures.h"

#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

using namespace Paint;

namespace {

// The top view is drawn in a 5 : 9 box, the proportions both mouse pages
// show it at (100 x 180 on the button page, 120 x 216 on the light page).
// Points are fractions of the box: (0, 0) its top left, (1, 1) its bottom
// right.
QPointF at(const QRectF &box, qreal u, qreal v)
{
    return QPointF(box.left() + u * box.width(), box.top() + v * box.height());
}

QPainterPath bodyPath(const QRectF &b)
{
    QPainterPath path;
    path.moveTo(at(b, 0.5, 0.01));
    path.cubicTo(at(b, 0.80, 0.01), at(b, 0.92, 0.12), at(b, 0.93, 0.35));
    path.cubicTo(at(b, 0.94, 0.50), at(b, 0.98, 0.62), at(b, 0.97, 0.75));
    path.cubicTo(at(b, 0.96, 0.93), at(b, 0.76, 0.995), at(b, 0.5, 0.995));
    path.cubicTo(at(b, 0.24, 0.995), at(b, 0.04, 0.93), at(b, 0.03, 0.75));
    path.cubicTo(at(b, 0.02, 0.62), at(b, 0.06, 0.50), at(b, 0.07, 0.35));
    path.cubicTo(at(b, 0.08, 0.12), at(b, 0.20, 0.01), at(b, 0.5, 0.01));
    path.closeSubpath();
    return path;
}

QRectF partRect(const QRectF &b, qreal u0, qreal v0, qreal u1, qreal v1)
{
    return QRectF(at(b, u0, v0), at(b, u1, v1));
}

// The scroll wheel, under the Scroll LED and the middle button's connector.
QRectF wheelRect(const QRectF &b)
{
    return partRect(b, 0.445, 0.13, 0.555, 0.30);
}

// The logo, under the Logo LED.
QRectF logoRect(const QRectF &b)
{
    return partRect(b, 0.42, 0.69, 0.60, 0.79);
}

// The light guide round the lower half, through the six Around LEDs.
QPainterPath aroundPath(const QRectF &b)
{
    QPainterPath path;
    path.moveTo(at(b, 0.075, 0.64));
    path.cubicTo(at(b, 0.07, 0.80), at(b, 0.16, 0.955), at(b, 0.5, 0.963));
    path.cubicTo(at(b, 0.84, 0.955), at(b, 0.93, 0.80), at(b, 0.925, 0.64));
    return path;
}

// The LED windows: the centres of the layout file's Around dots.
const QPointF kAroundLeds[] = {{0.075, 0.704}, {0.142, 0.856}, {0.367, 0.963},
                               {0.658, 0.963}, {0.85, 0.856},  {0.925, 0.704}};

void paintTopView(QPainter &p, const QRectF &b)
{
    const QPainterPath body = bodyPath(b);
    const qreal unit = b.width() / 120.0;

    // Shadow, shell and rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(body.translated(0, 1.5 * unit));
    QLinearGradient shell(at(b, 0.2, 0), at(b, 0.8, 1));
    shell.setColorAt(0, QColor(64, 64, 70));
    shell.setColorAt(0.5, QColor(44, 44, 49));
    shell.setColorAt(1, QColor(30, 30, 34));
    p.setBrush(shell);
    p.drawPath(body);
    p.setPen(QPen(QColor(104, 104, 114), 1.2 * unit));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // The light guide and its LED windows.
    p.setPen(QPen(QColor(72, 72, 80), 3.2 * unit, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(aroundPath(b));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 106));
    for (const QPointF &led : kAroundLeds)
        p.drawEllipse(at(b, led.x(), led.y()), 3.2 * unit, 3.2 * unit);

    // Seams of the two main buttons.
    const QPen seam(QColor(14, 14, 16), 1.4 * unit, Qt::SolidLine, Qt::RoundCap);
    p.setPen(seam);
    QPainterPath buttons;
    buttons.moveTo(at(b, 0.07, 0.38));
    buttons.quadTo(at(b, 0.5, 0.42), at(b, 0.93, 0.38));
    buttons.moveTo(at(b, 0.5, 0.015));
    buttons.lineTo(at(b, 0.5, 0.12));
    buttons.moveTo(at(b, 0.5, 0.31));
    buttons.lineTo(at(b, 0.5, 0.40));
    p.drawPath(buttons);

    // Scroll wheel with its ribs.
    const QRectF wheel = wheelRect(b);
    p.setPen(QPen(QColor(14, 14, 16), 1.0 * unit));
    QLinearGradient rubber(wheel.topLeft(), wheel.topRight());
    rubber.setColorAt(0, QColor(28, 28, 31));
    rubber.setColorAt(0.5, QColor(82, 82, 90));
    rubber.setColorAt(1, QColor(28, 28, 31));
    p.setBrush(rubber);
    p.drawRoundedRect(wheel, wheel.width() / 2, wheel.width() / 2);
    p.setPen(QPen(QColor(20, 20, 22), 0.8 * unit));
    for (int i = 1; i < 8; ++i) {
        const qreal y = wheel.top() + wheel.height() * i / 8.0;
        p.drawLine(QPointF(wheel.left() + 2 * unit, y), QPointF(wheel.right() - 2 * unit, y));
    }

    // The DPI button below the wheel.
    const QRectF dpi = partRect(b, 0.44, 0.415, 0.56, 0.475);
    p.setPen(QPen(QColor(14, 14, 16), 1.0 * unit));
    p.setBrush(QColor(58, 58, 64));
    p.drawRoundedRect(dpi, 2 * unit, 2 * unit);

    // Side buttons, two on each side.
    p.setBrush(QColor(52, 52, 58));
    p.setPen(QPen(QColor(110, 110, 120), 0.8 * unit));
    for (const QRectF &side : {partRect(b, 0.035, 0.40, 0.10, 0.475), partRect(b, 0.03, 0.50, 0.095, 0.575),
                               partRect(b, 0.90, 0.40, 0.965, 0.475), partRect(b, 0.905, 0.50, 0.97, 0.575)})
        p.drawRoundedRect(side, 2 * unit, 2 * unit);

    // The logo.
    const QRectF logo = logoRect(b);
    const qreal side = qMin(logo.width(), logo.height());
    const QRectF emblemBox(logo.center().x() - side / 2, logo.center().y() - side / 2, side, side);
    fill(p, emblemPath(emblemBox, side * 0.16), QColor(120, 120, 130));
}

// A zone button of the light page: a small mouse outline with the zone's
// part in the accent colour when selected, light grey otherwise.
enum class Zone { Scroll, Around, Logo };

void paintZoneIcon(QPainter &p, const QSizeF &size, Zone zone, bool selected)
{
    const qreal h = size.height() - 2;
    const qreal w = h * 5 / 9;
    const QRectF b((size.width() - w) / 2, 1, w, h);
    const QColor line = selected ? QColor(235, 235, 235) : QColor(150, 150, 150);
    const QColor part = selected ? Colors::Lime : QColor(185, 185, 185);
    const qreal pen = qMax<qreal>(1.0, size.height() / 22.0);

    p.setPen(QPen(QColor(0, 0, 0, 150), pen + 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bodyPath(b));
    p.setPen(QPen(line, pen));
    p.setBrush(QColor(40, 40, 44, 200));
    p.drawPath(bodyPath(b));
    p.setPen(QPen(line, pen * 0.8));
    QPainterPath seam;
    seam.moveTo(at(b, 0.07, 0.38));
    seam.quadTo(at(b, 0.5, 0.42), at(b, 0.93, 0.38));
    p.drawPath(seam);

    switch (zone) {
    case Zone::Scroll: {
        const QRectF wheel = wheelRect(b).adjusted(-pen * 0.6, 0, pen * 0.6, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(part);
        p.drawRoundedRect(wheel, wheel.width() / 2, wheel.width() / 2);
        break;
    }
    case Zone::Around:
        p.setPen(QPen(part, pen * 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(aroundPath(b));
        break;
    case Zone::Logo: {
        const QRectF logo = logoRect(b);
        const qreal side = b.width() * 0.5;
        const QRectF box(logo.center().x() - side / 2, logo.center().y() - side / 2, side, side);
        fill(p, emblemPath(box, side * 0.2), part);
        break;
    }
    }
}

// The link button between two zone buttons: two chain links, lit when
// the zone follows Around.
void paintLink(QPainter &p, const QSizeF &size, bool selected)
{
    const QColor color = selected ? Colors::Lime : QColor(150, 150, 150);
    const qreal h = size.height() * 0.5;
    const qreal w = size.width() * 0.42;
    const qreal y = (size.height() - h) / 2;
    const qreal pen = qMax<qreal>(1.2, size.height() / 10.0);
    const QRectF left(size.width() * 0.12, y, w, h);
    const QRectF right(size.width() * 0.88 - w, y, w, h);
    for (const QColor &c : {QColor(0, 0, 0, 140), color}) {
        const qreal extra = c == color ? 0 : 1.0;
        p.setPen(QPen(c, pen + extra));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(left, h / 2, h / 2);
        p.drawRoundedRect(right, h / 2, h / 2);
        p.drawLine(QPointF(left.center().x(), size.height() / 2), QPointF(right.center().x(), size.height() / 2));
    }
}

} // namespace

QList<Picture> mouseTopViews()
{
    // Drawn at twice the light page's size, so that both pages scale it down.
    QList<Picture> list;
    for (const char *model : {"Bavosk", "MalvenRGB"}) {
        list << Picture{QStringLiteral("hidImages/Keyboard_%1.png").arg(QLatin1String(model)), QSize(240, 432), false,
                        [](QPainter &p) { paintTopView(p, QRectF(0, 0, 240, 432)); }};
    }
    return list;
}

QList<Picture> mousePictures()
{
    QList<Picture> list;
    // The light page's form shows this until the device's picture replaces it.
    list << Picture{QStringLiteral("deviceLogo/Bavosk.png"), QSize(120, 216), true,
                    [](QPainter &p) { paintTopView(p, QRectF(0, 0, 120, 216)); }};

    struct ZoneButton
    {
        const char *name;
        Zone zone;
        QSize size;
    };
    const ZoneButton zones[] = {{"Scroll", Zone::Scroll, QSize(22, 22)},
                                {"Around", Zone::Around, QSize(32, 32)},
                                {"Logo", Zone::Logo, QSize(22, 22)}};
    for (const ZoneButton &z : zones) {
        const Zone zone = z.zone;
        const QSizeF size = z.size;
        list << Picture{QStringLiteral("MouseImg/mouse_%1Def.png").arg(QLatin1String(z.name)), z.size, true,
                        [zone, size](QPainter &p) { paintZoneIcon(p, size, zone, false); }};
        list << Picture{QStringLiteral("MouseImg/mouse_%1Sel.png").arg(QLatin1String(z.name)), z.size, true,
                        [zone, size](QPainter &p) { paintZoneIcon(p, size, zone, true); }};
    }
    list << Picture{QStringLiteral("publicIco/LinkDef.png"), QSize(25, 16), true,
                    [](QPainter &p) { paintLink(p, QSizeF(25, 16), false); }};
    list << Picture{QStringLiteral("publicIco/LinkSel.png"), QSize(25, 16), true,
                    [](QPainter &p) { paintLink(p, QSizeF(25, 16), true); }};
    return list;
}
