/*
 * Turns a left-button drag into a coloured band and, on release, into a signal carrying its two
 * corners.
 */
#include "dragshowarea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
}

void dragShowArea::setRectColor(int r, int g, int b)
{
    m_rectRed = r;
    m_rectGreen = g;
    m_rectBlue = b;
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    // Any new press ends the cancelled state that an earlier right press left behind.
    m_rightPressed = false;
    if (event->button() == Qt::LeftButton) {
        m_startPoint = event->pos();
        m_endPoint = m_startPoint;
        m_dragging = false;
    } else if (event->button() == Qt::RightButton) {
        m_rightPressed = true;
    }
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    m_dragging = true;
    if (m_rightPressed)
        return;
    const QRect area = contentsRect();
    // Only the drawn corner is clamped: in an area 700 wide, x = 720 becomes 700 and x = -5
    // becomes 0.
    m_currentPoint = QPoint(qBound(0, event->pos().x(), area.width()), qBound(0, event->pos().y(), area.height()));
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_endPoint = event->pos();
    m_dragging = false;
    update();
    // A click without movement also reports, with equal points, and so does a drag whose band was
    // cancelled.
    emit sigDragArea(m_startPoint.x(), m_startPoint.y(), m_endPoint.x(), m_endPoint.y());
}

void dragShowArea::paintEvent(QPaintEvent *)
{
    if (!m_dragging || m_rightPressed)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(m_rectRed, m_rectGreen, m_rectBlue, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(m_rectRed, m_rectGreen, m_rectBlue, 100));
    // Dragging up or left gives a negative size, which normalized() turns round.
    painter.drawRect(QRect(m_startPoint, m_currentPoint).normalized());
}
