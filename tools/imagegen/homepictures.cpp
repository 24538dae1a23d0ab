#include "homepictures.h"

#include "painting.h"

#include <QCryptographicHash>

using namespace Paint;

namespace {

// ---- Link buttons (75 x 75) -----------------------------------------------------

// Every link button is the dark badge with a glyph in the accent gradient.
void paintLinkButton(QPainter &p, const QPainterPath &glyph)
{
    drawBadge(p, QRectF(1, 1, 73, 73), 16);
    fillGradient(p, glyph, Colors::Lime, Colors::LimeDeep);
}

QPainterPath roundRect(const QRectF &box, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

QPainterPath circle(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The brand emblem: the web site.
QPainterPath siteGlyph()
{
    return emblemPath(QRectF(19, 19, 37, 37), 6);
}

// A shopping bag: the first shop.
QPainterPath bagGlyph()
{
    QPainterPath body = roundRect(QRectF(18, 29, 39, 30), 4);
    QPainterPath handle;
    handle.moveTo(29, 35);
    handle.cubicTo(29, 17, 46, 17, 46, 35);
    body = body.subtracted(stroked(handle, 8, Qt::RoundCap)).united(stroked(handle, 3.5, Qt::RoundCap));
    return body.simplified();
}

// A shopping cart: the second shop.
QPainterPath cartGlyph()
{
    QPainterPath basket;
    basket.moveTo(22, 25);
    basket.lineTo(60, 25);
    basket.lineTo(55, 45);
    basket.lineTo(27, 45);
    basket.closeSubpath();
    QPainterPath slats;
    for (qreal x : {33.0, 41.0, 49.0})
        slats.addRect(QRectF(x, 29, 2.5, 12));
    basket = basket.subtracted(slats);
    const QPainterPath handle = strokePolyline({QPointF(12, 18.5), QPointF(19.5, 18.5), QPointF(27, 51),
                                                QPointF(56, 51)},
                                               3.5);
    return basket.united(handle).united(circle(QPointF(30, 57.5), 4)).united(circle(QPointF(52, 57.5), 4)).simplified();
}

// A message bubble with three dots: the public channel.
QPainterPath chatGlyph()
{
    QPainterPath bubble = roundRect(QRectF(14, 17, 47, 33), 9);
    QPainterPath tail;
    tail.moveTo(24, 48);
    tail.lineTo(21, 60);
    tail.lineTo(36, 48);
    tail.closeSubpath();
    bubble = bubble.united(tail);
    for (qreal x : {27.5, 37.5, 47.5})
        bubble = bubble.subtracted(circle(QPointF(x, 33.5), 3.5));
    return bubble.simplified();
}

// A dot sending waves: the news channel.
QPainterPath broadcastGlyph()
{
    const QPointF source(25, 50);
    QPainterPath glyph = circle(source, 7);
    for (qreal radius : {17.0, 28.0}) {
        const QRectF box(source.x() - radius, source.y() - radius, 2 * radius, 2 * radius);
        QPainterPath wave;
        wave.arcMoveTo(box, 5);
        wave.arcTo(box, 5, 80);
        glyph = glyph.united(stroked(wave, 5, Qt::RoundCap));
    }
    return glyph.simplified();
}

// ---- QR bubble pictures (145 x 145) --------------------------------------------

// A square of modules in the look of a matrix code, from a hash of `seed`:
// three position squares and scattered modules round the brand emblem in the
// middle. No code is built: the pattern carries no format, no data and no
// error correction, so a reader finds nothing in it.
void paintCodePattern(QPainter &p, const QByteArray &seed)
{
    constexpr int modules = 25;
    constexpr qreal module = 5;
    constexpr qreal quiet = 10;
    p.fillPath(roundRect(QRectF(0, 0, 145, 145), 6), QColor(250, 250, 250));

    QByteArray bits;
    for (int round = 0; bits.size() * 8 < modules * modules; ++round)
        bits += QCryptographicHash::hash(seed + QByteArray::number(round), QCryptographicHash::Sha256);
    auto bit = [&](int i) { return (quint8(bits.at(i / 8)) >> (i % 8)) & 1; };

    // The position squares with their light border.
    auto inFinder = [](int row, int col) {
        const int far = modules - 8;
        return (row < 8 && col < 8) || (row < 8 && col >= far) || (row >= far && col < 8);
    };
    const QRect middle(9, 9, 7, 7);

    QPainterPath dark;
    for (int row = 0; row < modules; ++row) {
        for (int col = 0; col < modules; ++col) {
            if (inFinder(row, col) || middle.contains(col, row) || !bit(row * modules + col))
                continue;
            dark.addRect(QRectF(quiet + col * module, quiet + row * module, module, module));
        }
    }
    // Position squares: a ring of 7 modules round a block of 3.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(modules - 7, 0), QPoint(0, modules - 7)}) {
        const QRectF outer(quiet + corner.x() * module, quiet + corner.y() * module, 7 * module, 7 * module);
        QPainterPath square;
        square.addRect(outer);
        QPainterPath hole;
        hole.addRect(outer.adjusted(module, module, -module, -module));
        dark.addPath(square.subtracted(hole));
        dark.addRect(outer.adjusted(2 * module, 2 * module, -2 * module, -2 * module));
    }
    p.fillPath(dark.simplified(), QColor(24, 24, 26));

    const QRectF badge(quiet + middle.x() * module + 2, quiet + middle.y() * module + 2, middle.width() * module - 4,
                       middle.height() * module - 4);
    drawBadge(p, badge, 6);
    fillGradient(p, emblemPath(badge.adjusted(7, 7, -7, -7), 3), Colors::Lime, Colors::LimeDeep);
}

// ---- Card placeholder (400 x 130) ----------------------------------------------

// A generic keyboard seen from above: the case and six rows of keys, the
// space bar and a few keys in the accent colour.
void paintGenericKeyboard(QPainter &p)
{
    const QRectF body(4, 8, 392, 114);
    p.fillPath(roundRect(body, 10), QColor(44, 44, 48));
    p.fillPath(roundRect(body.adjusted(3, 3, -3, -3), 8), QColor(30, 30, 33));

    // Fifteen keys a row between the case's inner edges (16 to 384).
    const qreal left = 16, top = 18, unit = 24.6, key = 21.6, rowStep = 16.5;
    QPainterPath keys;
    QPainterPath accents;
    for (int row = 0; row < 6; ++row) {
        const qreal y = top + row * rowStep;
        const qreal h = row == 0 ? 11 : 14;
        if (row == 5) {
            // Modifiers, the space bar and the arrows.
            keys.addRoundedRect(QRectF(left, y, 31, h), 2.5, 2.5);
            keys.addRoundedRect(QRectF(left + 34, y, 31, h), 2.5, 2.5);
            accents.addRoundedRect(QRectF(left + 68, y, 190, h), 2.5, 2.5);
            keys.addRoundedRect(QRectF(left + 261, y, 31, h), 2.5, 2.5);
            for (int k = 0; k < 3; ++k)
                keys.addRoundedRect(QRectF(left + 12 * unit + k * unit, y, key, h), 2.5, 2.5);
            continue;
        }
        const int count = 15;
        for (int k = 0; k < count; ++k) {
            const QRectF cap(left + k * unit, y, key, h);
            if (row == 0 && k == 0)
                accents.addRoundedRect(cap, 2.5, 2.5);
            else
                keys.addRoundedRect(cap, 2.5, 2.5);
        }
    }
    p.fillPath(keys, QColor(92, 92, 98));
    p.fillPath(accents, Colors::Lime);
}

} // namespace

QList<Picture> homePagePictures()
{
    QList<Picture> list;
    const struct
    {
        const char *name;
        QPainterPath (*glyph)();
    } buttons[] = {
        {"Qarvix", siteGlyph}, {"JD", bagGlyph}, {"TaoBao", cartGlyph},
        {"WeChatPublic", chatGlyph}, {"WeiBo", broadcastGlyph},
    };
    for (const auto &button : buttons) {
        auto glyph = button.glyph;
        list << Picture{QStringLiteral("home/%1.png").arg(QLatin1String(button.name)), QSize(75, 75), true,
                        [glyph](QPainter &p) { paintLinkButton(p, glyph()); }};
    }
    for (const char *name : {"WeChatQR", "WeiBoQR"}) {
        const QByteArray seed(name);
        list << Picture{QStringLiteral("LoadImages/%1.png").arg(QLatin1String(name)), QSize(145, 145), true,
                        [seed](QPainter &p) { paintCodePattern(p, seed); }};
    }
    list << Picture{QStringLiteral("deviceLogo/Keyboard_Gameing.png"), QSize(400, 130), true, paintGenericKeyboard};
    return list;
}
