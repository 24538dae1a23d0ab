#include "keyboardbutcustom.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QPolygon>
#include <QRegion>
#include <QVariant>

namespace {

constexpr int kKnobPress = 252;
constexpr int kKnobLeft = 253;
constexpr int kKnobRight = 254;
constexpr int kSpecialKey = 8889;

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
    update();
}

void keyboardButCustom::setSelected(bool selected, bool repaint)
{
    m_selected = selected;
    if (repaint)
        update();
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
    update();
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
    update();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit sigCustomButMouseLeave();
    update();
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

bool keyboardButCustom::paintPreviewInView(QPainter &painter)
{
    if (m_lightDisplay || m_showKeyFace || isRingKey() || m_specialEnter)
        return false;
    const QRect area = geometry();
    if (m_outlineArea != area) {
        // The outline as paintKey strokes it, cut to the key and placed in
        // the view once: a frame only fills it.
        QPainterPath shape;
        shape.addRoundedRect(0, 0, m_keyWidth, m_keyHeight, 6, 6);
        QPainterPathStroker stroker;
        stroker.setWidth(3);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::BevelJoin);
        QPainterPath inKey;
        inKey.addRect(0, 0, m_keyWidth, m_keyHeight);
        m_outlineInView = stroker.createStroke(shape).intersected(inKey).translated(area.topLeft());
        m_outlineArea = area;
    }
    painter.fillRect(area.adjusted(1, 1, -1, -1), m_lightColor);
    painter.fillPath(m_outlineInView, m_lightColor);
    return true;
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
        QPainterPath shape;
        shape.addRoundedRect(0, 0, m_keyWidth, m_keyHeight, 6, 6);
        QPainterPathStroker stroker;
        stroker.setWidth(penWidth);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::BevelJoin);
        // Flattened to polygons once, so that a frame fills straight edges only.
        m_outlinePath = QPainterPath();
        m_outlinePath.setFillRule(Qt::WindingFill);
        for (const QPolygonF &polygon : stroker.createStroke(shape).toSubpathPolygons())
            m_outlinePath.addPolygon(polygon);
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
