#include "lcdpictures.h"

#include <QLinearGradient>

namespace {

// The picture the LCD window's editor shows before one is opened: a dusk
// landscape, opaque, with features all over so that any crop of it is
// recognisable.
void paintLcdDefault(QPainter &p)
{
    const QRectF area(0, 0, 500, 250);
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0.0, QColor(24, 18, 60));
    sky.setColorAt(0.55, QColor(196, 70, 88));
    sky.setColorAt(1.0, QColor(250, 170, 80));
    p.fillRect(area, sky);
    p.setPen(Qt::NoPen);
    // Stars.
    p.setBrush(QColor(255, 240, 210));
    for (int i = 0; i < 60; ++i) {
        const int x = (i * 97) % 500;
        const int y = (i * 53) % 110;
        p.drawEllipse(QPointF(x + 0.5, y + 0.5), 1.2, 1.2);
    }
    // Sun.
    p.setBrush(QColor(255, 214, 120));
    p.drawEllipse(QPointF(330, 150), 38, 38);
    // Mountains, far and near.
    p.setBrush(QColor(90, 40, 90));
    p.drawPolygon(QPolygonF({{0, 250}, {0, 170}, {80, 110}, {170, 175}, {260, 120}, {360, 185}, {440, 130},
                             {500, 160}, {500, 250}}));
    p.setBrush(QColor(40, 20, 50));
    p.drawPolygon(QPolygonF({{0, 250}, {0, 215}, {120, 170}, {220, 222}, {310, 190}, {420, 230}, {500, 205},
                             {500, 250}}));
}

} // namespace

QList<Picture> lcdPictures()
{
    return {Picture{QStringLiteral("LcdDefaultImage.png"), QSize(500, 250), true, paintLcdDefault}};
}
