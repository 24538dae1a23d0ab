#include "keyboardbutcustom.h"

#include <QMetaObject>
#include <QtMath>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QPolygon>
#include <QRegion>
#include <QVariant>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace {

constexpr int kKnobPress = 252;
constexpr int kKnobLeft = 253;
constexpr int kKnobRight = 254;
constexpr int kSpecialKey = 8889;

// The outline of a key: the stroke of its rounded rectangle, flattened to
// polygons, so that filling it fills straight edges only.
QPainterPath keyOutline(int width, int height, int penWidth)
{
    QPainterPath shape;
    shape.addRoundedRect(0, 0, width, height, 6, 6);
    QPainterPathStroker stroker;
    stroker.setWidth(penWidth);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const QPolygonF &polygon : stroker.createStroke(shape).toSubpathPolygons())
        outline.addPolygon(polygon);
    return outline;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
}

void keyboardButCustom::setKeySize(int width, int height)
{
    m_keyWidth = width;
    m_keyHeight = height;
    setFixedSize(width, height);
    updateEnterMask();
}

void keyboardButCustom::setKeyPos(int x, int y)
{
    m_posX = x;
    m_posY = y;
    m_anchorPoint = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void keyboardButCustom::setRowColumn(int row, int column)
{
    m_row = row;
    m_column = column;
}

void keyboardButCustom::setAssigned(bool assigned)
{
    m_assigned = assigned;
    refresh();
}

void keyboardButCustom::setSelected(bool selected, bool repaint)
{
    m_selected = selected;
    if (repaint)
        refresh();
}

void keyboardButCustom::setEnterShape(int notchX, int notchY)
{
    m_notchX = notchX;
    m_notchY = notchY;
    m_notchRestWidth = m_keyWidth - notchX;
    m_notchRestHeight = m_keyHeight - notchY;
    updateEnterMask();
}

void keyboardButCustom::setEnterShapeType(int type)
{
    m_enterShapeType = type;
    updateEnterMask();
}

void keyboardButCustom::setSpecialEnter(bool specialEnter)
{
    m_specialEnter = specialEnter;
    updateEnterMask();
}

void keyboardButCustom::setThemeColors(const QColor &clicked, const QColor &haveCustom)
{
    m_hoverFill = withAlpha(haveCustom, 50);
    m_hoverOutline = haveCustom;
    m_selectedFill = withAlpha(clicked, 50);
    m_selectedOutline = clicked;
    m_assignedFill = withAlpha(haveCustom, 50);
    m_assignedOutline = haveCustom;
    m_highlightColor = haveCustom;
    refresh();
}

void keyboardButCustom::setShowKeyFace(bool show)
{
    m_showKeyFace = show;
}

void keyboardButCustom::setLightDisplay(bool on)
{
    m_lightDisplay = on;
}

void keyboardButCustom::setLivePreview(bool on)
{
    m_livePreview = on;
}

void keyboardButCustom::setMultiMarked(bool marked)
{
    m_multiMarked = marked;
}

void keyboardButCustom::setLightColor(const QColor &color)
{
    const QColor next = isKnobKey() ? QColor(0, 0, 0, 0) : color;
    // The preview sets every key 33 times a second: only a change repaints.
    const bool changed = next != m_lightColor;
    m_lightColor = next;
    if (m_livePreview && changed)
        repaintLight();
}

void keyboardButCustom::setPaintedByView(bool byView)
{
    m_paintedByView = byView;
    // Qt then sends the key no paint events: the view paints it.
    setUpdatesEnabled(!byView);
}

void keyboardButCustom::refresh()
{
    QWidget *view = parentWidget();
    if (m_paintedByView && view)
        view->update(geometry());
    else
        update();
}

void keyboardButCustom::repaintLight()
{
    // A preview frame changes many keys at once: their parent repaints the
    // one rectangle round them when the frame is done, which costs far less
    // than a region of a hundred separate keys.
    QWidget *view = parentWidget();
    if (!view) {
        update();
        return;
    }
    if (m_repaintBatch) {
        const bool first = m_repaintBatch->pending.isNull();
        m_repaintBatch->pending |= geometry();
        if (!first)
            return;
        KeyRepaintBatch *batch = m_repaintBatch;
        QMetaObject::invokeMethod(
            view,
            [view, batch] {
                const QRect area = batch->pending;
                batch->pending = QRect();
                view->update(area);
            },
            Qt::QueuedConnection);
        return;
    }
    static const char *const pending = "qarvixLightRepaint";
    const QRect dirty = view->property(pending).toRect();
    view->setProperty(pending, dirty.united(geometry()));
    if (!dirty.isNull())
        return;
    QMetaObject::invokeMethod(
        view,
        [view] {
            const QRect area = view->property(pending).toRect();
            view->setProperty(pending, QRect());
            view->update(area);
        },
        Qt::QueuedConnection);
}

bool keyboardButCustom::isKnobKey() const
{
    return m_keyDec == kKnobPress || m_keyDec == kKnobLeft || m_keyDec == kKnobRight;
}

bool keyboardButCustom::isRingKey() const
{
    return isKnobKey() || m_keyDec == kSpecialKey;
}

void keyboardButCustom::mousePressEvent(QMouseEvent *event)
{
    // Only one button at a time counts; the tool button's own press handling
    // (pressed look, clicked signal) is left out on purpose.
    int type = 0;
    switch (event->buttons()) {
    case Qt::LeftButton:
        type = 1;
        break;
    case Qt::RightButton:
        type = 2;
        break;
    case Qt::MiddleButton:
        type = 4;
        break;
    default:
        break;
    }
    if (type != 0)
        emit sigMouseClickedType(type);
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    emit sigCustomButMouseEnter();
    refresh();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit sigCustomButMouseLeave();
    refresh();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    if (m_paintedByView)
        return;
    QPainter painter(this);
    paintKey(painter);
}

void keyboardButCustom::paintKey(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);

    if (m_lightDisplay) {
        const bool lit = m_lightColor.red() != 0 || m_lightColor.green() != 0 || m_lightColor.blue() != 0;
        if (lit) {
            m_paintOutline = (m_multiMarked || m_hovered || m_selected) ? m_highlightColor : m_lightColor;
            drawWith(painter, m_lightColor, m_paintOutline);
        } else {
            m_paintOutline = (m_selected || m_hovered) ? m_highlightColor : QColor(0, 0, 0, 0);
            drawWith(painter, QColor(0, 0, 0, 0), m_paintOutline);
        }
    } else if (m_showKeyFace) {
        if (m_assigned) {
            painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
            drawWith(painter, m_assignedFill, m_assignedOutline);
        }
        if (m_selected) {
            m_paintFill = m_hovered ? m_hoverFill : m_selectedFill;
            m_paintOutline = m_hovered ? m_hoverOutline : m_selectedOutline;
            drawWith(painter, m_paintFill, m_paintOutline);
        } else if (m_hovered) {
            drawWith(painter, m_hoverFill, m_hoverOutline);
        } else if (m_keyDec == kKnobLeft || m_keyDec == kKnobRight) {
            // Nothing but the knob picture.
            drawWith(painter, QColor(0, 0, 0, 0), QColor(0, 0, 0, 0));
        }
    } else {
        drawWith(painter, m_lightColor, m_lightColor);
    }
}

bool keyboardButCustom::showsPlainPreview() const
{
    return !m_lightDisplay && !m_showKeyFace && !isRingKey() && !m_specialEnter;
}

// The preview look of a key of one size at one pixel ratio, shared by all
// keys of that size: how much of each device pixel the fill and the outline
// cover (two bytes a pixel, fill first), and, by light alpha, how much of
// the pixel below each device pixel leaves (255: all of it).
struct KeyPreviewShape
{
    QVector<uchar> cover;
    mutable std::map<uint, std::shared_ptr<const QVector<uchar>>> leftByAlpha;
};

namespace {

// x / 255, rounded, for x up to 255 * 255.
inline uint div255(uint x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

std::shared_ptr<const KeyPreviewShape> previewShape(int keyWidth, int keyHeight, qreal ratio)
{
    // A keyboard has a handful of key sizes: the shapes stay, small.
    static std::map<std::tuple<int, int, qreal>, std::shared_ptr<const KeyPreviewShape>> shapes;
    std::shared_ptr<const KeyPreviewShape> &known = shapes[std::make_tuple(keyWidth, keyHeight, ratio)];
    if (known)
        return known;

    const QSize deviceSize(qCeil(keyWidth * ratio), qCeil(keyHeight * ratio));
    // The preview as paintKey paints it (drawKeyShape with the light colour
    // for fill and outline), each layer in opaque white alone.
    auto layer = [&](const std::function<void(QPainter &)> &paint) {
        QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        paint(painter);
        return image;
    };
    const QImage fill = layer([&](QPainter &painter) {
        painter.fillRect(QRect(0, 0, keyWidth, keyHeight).adjusted(1, 1, -1, -1), Qt::white);
    });
    const QImage outline =
        layer([&](QPainter &painter) { painter.fillPath(keyOutline(keyWidth, keyHeight, 3), Qt::white); });
    auto shape = std::make_shared<KeyPreviewShape>();
    shape->cover.resize(2 * deviceSize.width() * deviceSize.height());
    uchar *cover = shape->cover.data();
    for (int y = 0; y < deviceSize.height(); ++y) {
        const auto *f = reinterpret_cast<const QRgb *>(fill.constScanLine(y));
        const auto *o = reinterpret_cast<const QRgb *>(outline.constScanLine(y));
        for (int x = 0; x < deviceSize.width(); ++x) {
            *cover++ = uchar(qAlpha(f[x]));
            *cover++ = uchar(qAlpha(o[x]));
        }
    }
    known = shape;
    return known;
}

// What the preview in a light alpha leaves of each pixel below: the fill,
// then the outline over it, both in the light colour; what is left is the
// product of what each layer leaves.
std::shared_ptr<const QVector<uchar>> previewLeft(const KeyPreviewShape &shape, uint alpha)
{
    std::shared_ptr<const QVector<uchar>> &known = shape.leftByAlpha[alpha];
    if (known)
        return known;
    // An effect's brightness takes a few alphas; a fading one takes many:
    // the oldest are let go (a key still holding one keeps it).
    if (shape.leftByAlpha.size() > 32) {
        shape.leftByAlpha.clear();
        return previewLeft(shape, alpha);
    }
    auto left = std::make_shared<QVector<uchar>>(shape.cover.size() / 2);
    const uchar *cover = shape.cover.constData();
    for (uchar &pixel : *left) {
        const uint fillAlpha = div255(alpha * cover[0]);
        const uint outlineAlpha = div255(alpha * cover[1]);
        pixel = uchar(div255((255 - fillAlpha) * (255 - outlineAlpha)));
        cover += 2;
    }
    known = left;
    return known;
}

// Each pixel of the span becomes color * (255 - left) / 255 + pixel * left
// / 255, channel by channel (premultiplied, so the alpha channel too), with
// left taken from the pixel's byte in lefts.
void blendSpan(uint *pixels, const uchar *lefts, int count, uint color)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(color)), zero);
    for (; x + 4 <= count; x += 4) {
        int fourLefts;
        memcpy(&fourLefts, lefts + x, 4);
        if (fourLefts == -1)
            continue; // nothing covered
        __m128i spread = _mm_cvtsi32_si128(fourLefts);
        spread = _mm_unpacklo_epi8(spread, spread);
        spread = _mm_unpacklo_epi16(spread, spread);
        const __m128i leftLow = _mm_unpacklo_epi8(spread, zero);
        const __m128i leftHigh = _mm_unpackhi_epi8(spread, zero);
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + x));
        auto mix = [&](__m128i pixel, __m128i left) {
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(colour, _mm_sub_epi16(full, left)), _mm_mullo_epi16(pixel, left));
            t = _mm_add_epi16(t, half);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        const __m128i low = mix(_mm_unpacklo_epi8(below, zero), leftLow);
        const __m128i high = mix(_mm_unpackhi_epi8(below, zero), leftHigh);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) {
        const uint left = lefts[x];
        if (left == 255)
            continue;
        const uint below = pixels[x];
        uint out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint mixed = ((color >> shift) & 0xffu) * (255 - left) + ((below >> shift) & 0xffu) * left;
            out |= div255(mixed) << shift;
        }
        pixels[x] = out;
    }
}

} // namespace

QRect keyboardButCustom::preparePreview(qreal ratio)
{
    if (!m_previewShape || m_previewRatio != ratio || m_previewSize != QSize(m_keyWidth, m_keyHeight)) {
        m_previewShape = previewShape(m_keyWidth, m_keyHeight, ratio);
        m_previewRatio = ratio;
        m_previewSize = QSize(m_keyWidth, m_keyHeight);
        m_previewLeft.reset();
    }
    const uint alpha = uint(m_lightColor.alpha());
    if (!m_previewLeft || m_previewAlpha != alpha) {
        m_previewLeft = alpha == 0 ? nullptr : previewLeft(*m_previewShape, alpha);
        m_previewAlpha = alpha;
    }
    m_previewOpaque = m_lightColor.rgb() | 0xff000000u;
    m_previewArea = QRect(QPoint(qRound(x() * ratio), qRound(y() * ratio)),
                          QSize(qCeil(m_keyWidth * ratio), qCeil(m_keyHeight * ratio)));
    return m_previewArea;
}

void keyboardButCustom::blendPreviewRow(uint *row, int y, int from, int to) const
{
    const QRect &key = m_previewArea;
    if (!m_previewLeft || y < key.top() || y > key.bottom())
        return;
    from = qMax(from, key.left());
    to = qMin(to, key.right() + 1);
    if (from >= to)
        return;
    // The row's bytes of what the key leaves, at the frame's column 0.
    const uchar *left = m_previewLeft->constData() + (y - key.top()) * key.width() - key.left();
    blendSpan(row + from, left + from, to - from, m_previewOpaque);
}

void keyboardButCustom::blendPreview(QImage &frame, const QRect &area, qreal ratio)
{
    const QRect part = preparePreview(ratio) & area & frame.rect();
    for (int y = part.top(); y <= part.bottom(); ++y)
        blendPreviewRow(reinterpret_cast<uint *>(frame.scanLine(y)), y, part.left(), part.right() + 1);
}

void keyboardButCustom::drawWith(QPainter &painter, const QColor &fill, const QColor &outline)
{
    if (m_specialEnter)
        drawEnterShape(painter, fill, outline);
    else
        drawKeyShape(painter, fill, outline);
}

void keyboardButCustom::drawKeyShape(QPainter &painter, const QColor &fill, const QColor &outline)
{
    if (!isRingKey())
        painter.fillRect(contentsRect().adjusted(1, 1, -1, -1), fill);

    int penWidth = 3;
    if (m_showKeyFace && isKnobKey()) {
        penWidth = 2;
        if (m_keyDec == kKnobLeft || m_keyDec == kKnobRight) {
            const QPixmap picture(m_keyDec == kKnobLeft ? QStringLiteral(":/images/device/Rotate_L.png")
                                                        : QStringLiteral(":/images/device/Rotate_R.png"));
            if (!picture.isNull()) {
                const QPixmap scaled = picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                const int x = width() / 2 - scaled.width() / 2 + (m_keyDec == kKnobRight ? 1 : 0);
                const int y = height() / 2 - scaled.height() / 2;
                painter.drawPixmap(x, y, scaled);
            }
        }
    }
    if (isRingKey()) {
        painter.setPen(QPen(outline, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(2, 2, m_keyWidth - 3, m_keyHeight - 3);
        return;
    }
    // The outline is the same shape every frame: its stroke is worked out
    // once per key size and only filled with the frame's colour.
    const QSize shapeSize(m_keyWidth, m_keyHeight);
    if (m_outlineSize != shapeSize) {
        m_outlinePath = keyOutline(m_keyWidth, m_keyHeight, penWidth);
        m_outlineSize = shapeSize;
    }
    painter.fillPath(m_outlinePath, outline);
}

void keyboardButCustom::drawEnterShape(QPainter &painter, const QColor &fill, const QColor &outline)
{
    if (m_enterShapeType != 1)
        return;
    const int a = m_notchX;
    const int b = m_notchY;
    const int w = m_keyWidth;
    const int h = m_keyHeight;
    auto pen = [](const QColor &color, int width) {
        return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };
    const QBrush savedBrush = painter.brush();
    painter.setBrush(Qt::NoBrush);

    // The inner edges of the notch.
    painter.setPen(pen(outline, 2));
    painter.drawLine(5, b, a - 5, b);
    painter.drawLine(a, b + 5, a, h - 5);
    // The outer edges.
    painter.setPen(pen(outline, 3));
    painter.drawLine(a + 5, h, w - 5, h);
    painter.drawLine(w, h - 5, w, 5);
    painter.drawLine(w - 5, 0, 5, 0);
    painter.drawLine(0, b - 5, 0, 5);
    // The rounded corners (angles in 1/16 degree).
    painter.setPen(pen(outline, 2));
    painter.drawArc(0, b - 10, 10, 10, 180 * 16, 90 * 16);
    painter.drawArc(a, h - 10, 10, 10, 180 * 16, 90 * 16);
    painter.drawArc(a - 10, b, 10, 10, 0, 90 * 16);
    painter.drawArc(w - 10, 0, 10, 10, 0, 90 * 16);
    painter.drawArc(0, 0, 10, 10, 90 * 16, 90 * 16);
    painter.drawArc(w - 10, h - 10, 10, 10, 270 * 16, 90 * 16);
    painter.setPen(pen(fill, 2));
    painter.drawArc(a - 8, b - 1, 10, 10, 0, 90 * 16);
    // The fill of the upper and the lower part.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRect(2, 2, w - 4, b - 3), 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(QRect(a + 1, b - 1, m_notchRestWidth - 3, h - b - 1), 6, 6, Qt::RelativeSize);
    painter.setBrush(savedBrush);
}

void keyboardButCustom::updateEnterMask()
{
    if (!m_specialEnter || m_enterShapeType != 1) {
        clearMask();
        return;
    }
    const int a = m_notchX;
    const int b = m_notchY;
    QPolygon outline;
    outline << QPoint(0, b + 3) << QPoint(a - 3, b + 3) << QPoint(a - 3, m_keyHeight) << QPoint(m_keyWidth, m_keyHeight)
            << QPoint(m_keyWidth, 0) << QPoint(0, 0) << QPoint(0, b);
    setMask(QRegion(outline, Qt::OddEvenFill));
}
