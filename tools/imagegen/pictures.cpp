#include "pictures.h"

#include "devicepictures.h"
#include "homepictures.h"
#include "lcdpictures.h"
#include "lightpanelpictures.h"
#include "mousepictures.h"
#include "macropictures.h"
#include "painting.h"

#include <QPainterPathStroker>
#include <QTransform>

using namespace Paint;

namespace {

// ---- Brand ------------------------------------------------------------------

void paintAppLogo(QPainter &p, int size)
{
    const qreal radius = size * 0.23;
    drawBadge(p, QRectF(0, 0, size, size), radius);
    const int inset = size <= 24 ? qRound(size * 0.16) : qRound(size * 0.23);
    const int box = size - 2 * inset;
    const qreal stroke = qMax<qreal>(2, qRound(box * 0.14));
    fillGradient(p, emblemPath(QRectF(inset, inset, box, box), stroke), Colors::Lime, Colors::LimeDeep);
}

struct LogoColors
{
    QColor markTop;
    QColor markBottom;
    QColor text;
};

// The 200 x 30 logo of the title row: the emblem and the word mark. The
// title row places the logo button 3 px lower than the navigation captions
// and the window buttons, so the drawing sits 3 px above the picture's
// middle to line up with them.
void paintTitleLogo(QPainter &p, const LogoColors &colors)
{
    fillGradient(p, emblemPath(QRectF(3, 1, 22, 22), 3), colors.markTop, colors.markBottom);
    fill(p, wordMarkPath(35, 19, 14, 2), colors.text);
}

// ---- Window buttons -----------------------------------------------------------

enum class Glyph { Setting, Min, Max, Restore, Close };

QPainterPath glyphPath(Glyph glyph)
{
    // Drawn on an 18 x 18 button; one logical pixel strokes centred on half
    // pixels stay sharp at 1x and 2x.
    switch (glyph) {
    case Glyph::Min:
        return strokePolyline({QPointF(4.5, 9.5), QPointF(13.5, 9.5)}, 1);
    case Glyph::Max: {
        return strokePolyline({QPointF(4.5, 4.5), QPointF(13.5, 4.5), QPointF(13.5, 13.5),
                               QPointF(4.5, 13.5)},
                              1, true);
    }
    case Glyph::Restore: {
        QPainterPath front = strokePolyline({QPointF(4.5, 6.5), QPointF(11.5, 6.5), QPointF(11.5, 13.5),
                                             QPointF(4.5, 13.5)},
                                            1, true);
        QPainterPath back = strokePolyline({QPointF(6.5, 6.0), QPointF(6.5, 4.5), QPointF(13.5, 4.5),
                                            QPointF(13.5, 11.5), QPointF(12.0, 11.5)},
                                           1);
        return front.united(back);
    }
    case Glyph::Close: {
        QPainterPathStroker stroker;
        stroker.setWidth(1.5);
        stroker.setCapStyle(Qt::FlatCap);
        QPainterPath a;
        a.moveTo(4.75, 4.75);
        a.lineTo(13.25, 13.25);
        QPainterPath b;
        b.moveTo(13.25, 4.75);
        b.lineTo(4.75, 13.25);
        return stroker.createStroke(a).united(stroker.createStroke(b));
    }
    case Glyph::Setting:
        return gearPath(QPointF(9, 9), 1.0);
    }
    return QPainterPath();
}

void paintWindowButton(QPainter &p, Glyph glyph, bool hot)
{
    if (hot) {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(0, 0, 18, 18), 4, 4);
        fill(p, plate, glyph == Glyph::Close ? Colors::ClosePlate : Colors::HotPlate);
        fill(p, glyphPath(glyph), Colors::GlyphHot);
    } else {
        // A dark edge keeps the light glyph readable on the light themes; on
        // the dark ones it disappears into the title bar.
        fillWithHalo(p, glyphPath(glyph), Colors::Glyph);
    }
}

// ---- Device page function list --------------------------------------------------

void paintFunctionGrid(QPainter &p, const QColor &color)
{
    // Four tiles: the generic "function" icon of the function list.
    QPainterPath tiles;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            tiles.addRoundedRect(QRectF(1 + col * 8, 1 + row * 8, 6, 6), 1.5, 1.5);
    fill(p, tiles, color);
}

void paintMacroKey(QPainter &p, const QColor &color)
{
    // A key cap with the letter "M": the macro entry of the function list.
    // Edges lie on whole pixels, so both sizes stay sharp.
    QPainterPath cap;
    cap.addRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(2, 2, 12, 12), 2, 2);
    const QPainterPath letter = strokePolyline({QPointF(5, 11), QPointF(5, 5), QPointF(8, 8),
                                                QPointF(11, 5), QPointF(11, 11)},
                                               2);
    fill(p, cap.subtracted(inner).united(letter), color);
}

} // namespace

// The knob's turn marks on the keyboard view: an open ring with an arrow
// head, turning left (counter-clockwise) or right.
void paintKnobTurn(QPainter &p, bool right)
{
    const QRectF ring(6, 6, 20, 20);
    QPen pen(QColor(200, 200, 206), 2.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The gap sits at the top; the head points along the turn.
    p.drawArc(ring, 120 * 16, 300 * 16);
    const QPointF tip = right ? QPointF(21.0, 7.3) : QPointF(11.0, 7.3);
    const qreal dir = right ? 1.0 : -1.0;
    QPainterPath head;
    head.moveTo(tip + QPointF(dir * 4.5, 0));
    head.lineTo(tip + QPointF(-dir * 1.5, -4.5));
    head.lineTo(tip + QPointF(-dir * 1.5, 4.5));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 206));
    p.drawPath(head);
}

QList<Picture> pictures()
{
    QList<Picture> list;
    list << Picture{QStringLiteral("qarvixLogo.png"), QSize(30, 30), true,
                    [](QPainter &p) { paintAppLogo(p, 30); }};

    // Before any theme applies, the form shows the default logo.
    list << Picture{QStringLiteral("leftTopLogo.png"), QSize(200, 30), true, [](QPainter &p) {
                        paintTitleLogo(p, {Colors::Red, Colors::Red.darker(135), Colors::Ink});
                    }};

    struct ThemeLogo
    {
        const char *name;
        LogoColors colors;
    };
    const ThemeLogo themeLogos[] = {
        {"Black", {Colors::Lime, Colors::LimeDeep, Colors::Ink}},
        {"Light", {Colors::Red, Colors::Red.darker(130), Colors::InkDark}},
        {"Blue", {QColor(255, 255, 255), QColor(215, 232, 255), QColor(255, 255, 255)}},
        {"Pink", {QColor(255, 255, 255), QColor(255, 222, 255), QColor(255, 255, 255)}},
        {"Other", {Colors::Azure.lighter(118), Colors::Azure, Colors::Ink}},
    };
    for (const ThemeLogo &logo : themeLogos) {
        const LogoColors colors = logo.colors;
        list << Picture{QStringLiteral("mainpage/leftTopLogo_%1.png").arg(QLatin1String(logo.name)),
                        QSize(200, 30), true, [colors](QPainter &p) { paintTitleLogo(p, colors); }};
    }

    struct Button
    {
        const char *name;
        Glyph glyph;
    };
    const Button buttons[] = {
        {"setting", Glyph::Setting}, {"minWindow", Glyph::Min},   {"maxWindow", Glyph::Max},
        {"intoMaxWindow", Glyph::Restore}, {"closeWindow", Glyph::Close},
    };
    for (const Button &button : buttons) {
        const Glyph glyph = button.glyph;
        list << Picture{QStringLiteral("mainpage/%1Def.png").arg(QLatin1String(button.name)), QSize(18, 18),
                        true, [glyph](QPainter &p) { paintWindowButton(p, glyph, false); }};
        list << Picture{QStringLiteral("mainpage/%1Sel.png").arg(QLatin1String(button.name)), QSize(18, 18),
                        true, [glyph](QPainter &p) { paintWindowButton(p, glyph, true); }};
    }

    list << Picture{QStringLiteral("device/defaultDef.png"), QSize(16, 16), true,
                    [](QPainter &p) { paintFunctionGrid(p, QColor(185, 185, 185)); }};
    list << Picture{QStringLiteral("device/defaultSel.png"), QSize(16, 16), true,
                    [](QPainter &p) { paintFunctionGrid(p, Colors::Lime); }};
    list << Picture{QStringLiteral("device/macroDef.png"), QSize(16, 16), true,
                    [](QPainter &p) { paintMacroKey(p, QColor(185, 185, 185)); }};
    list << Picture{QStringLiteral("device/macroSel.png"), QSize(16, 16), true,
                    [](QPainter &p) { paintMacroKey(p, Colors::Lime); }};
    list << Picture{QStringLiteral("device/Rotate_L.png"), QSize(32, 32), true,
                    [](QPainter &p) { paintKnobTurn(p, false); }};
    list << Picture{QStringLiteral("device/Rotate_R.png"), QSize(32, 32), true,
                    [](QPainter &p) { paintKnobTurn(p, true); }};
    list << devicePagePictures();
    list << lightPanelPictures();
    list << mousePictures();
    list << macroPagePictures();
    list << homePagePictures();
    list << lcdPictures();
    return list;
}

QList<IconFile> iconFiles()
{
    return {IconFile{QStringLiteral("trayLogo.ico"), {16, 20, 24, 32, 40, 48, 64, 128, 256},
                     [](QPainter &p, int size) { paintAppLogo(p, size); }}};
}

QList<ThemeBackground> themeBackgrounds()
{
    return {
        {QStringLiteral("Black"), QColor(50, 50, 50), QColor(20, 20, 20)},
        {QStringLiteral("Light"), QColor(250, 250, 250), QColor(220, 220, 220)},
        {QStringLiteral("Blue"), QColor(100, 149, 237), QColor(65, 105, 225)},
        {QStringLiteral("Pink"), QColor(255, 140, 255), QColor(255, 100, 255)},
        {QStringLiteral("Other"), QColor(50, 50, 50), QColor(20, 20, 20)},
    };
}
