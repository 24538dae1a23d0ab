/*
 * Paints one LED as a round glow that fades outwards from the stored colour. The size setter also
 * fixes the widget's size and the colour setter asks for a repaint; the position, index and status
 * setters only store what they get.
 */
#include "mouselightbuttoncustom.h"

#include <QPainter>
#include <QRadialGradient>

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
    setColor(QColor(0, 255, 0, 200));
}

void mouseLightButtonCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // Only the widget's size is clamped at 0; the members keep the values as given.
    setFixedSize(qMax(0, width), qMax(0, height));
}

void mouseLightButtonCustom::setButtonPos(int x, int y)
{
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void mouseLightButtonCustom::setIndexAndValid(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void mouseLightButtonCustom::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(width() / 2, height() / 2);
    // The gradient's radius is the full width, but the ellipse ends at half of it: a 10 by 10 dot
    // stops 5 from the centre, where about half the colour's strength is left.
    QRadialGradient glow(centre, width(), centre);
    glow.setColorAt(0, m_color);
    glow.setColorAt(1, Qt::transparent);
    painter.setBrush(glow);
    painter.drawEllipse(0, 0, width(), height());
}
