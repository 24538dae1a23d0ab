/*
 * Stores a segment's size, place, index and colour and paints it as one gradient strip. paintEvent
 * draws from the stored size, so setButtonSize keeps m_segWidth and m_segHeight equal to the
 * widget's fixed size. setColor is the one setter that calls update().
 */
#include "sidelightbuttoncustom.h"

#include <QLinearGradient>
#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
}

void sideLightButtonCustom::setButtonSize(int width, int height)
{
    m_segWidth = width;
    m_segHeight = height;
    setFixedSize(width, height);
}

void sideLightButtonCustom::setButtonPos(int x, int y)
{
    m_posX = x;
    m_posY = y;
    m_anchorPoint = QPoint(x, y);
}

void sideLightButtonCustom::setIndexAndValidStatus(int index, int validStatus)
{
    m_ledIndex = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setDrawRounded(bool rounded)
{
    m_drawRounded = rounded;
}

void sideLightButtonCustom::setColor(const QColor &color)
{
    // The preview sets every segment 33 times a second: only a change
    // repaints.
    if (color == m_segColor)
        return;
    m_segColor = color;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    const int w = m_segWidth;
    const int h = m_segHeight;
    // A square segment has no long side to glow along.
    if (w == h)
        return;

    // The gradient runs along the longer side: a 60 x 10 strip goes from (0, 0) to (60, 0),
    // transparent at both ends and in full colour at x 30.
    const bool horizontal = w > h;
    QLinearGradient gradient(0, 0, horizontal ? w : 0, horizontal ? 0 : h);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, m_segColor);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    if (horizontal && m_drawRounded) {
        // A height of 10 gives a radius of 4. Upright strips take the plain branch whatever
        // m_drawRounded holds.
        const int radius = h / 2 - 1;
        painter.drawRoundedRect(QRect(0, 0, w, h), radius, radius);
    } else {
        painter.drawRect(QRect(0, 0, w, h));
    }
}
