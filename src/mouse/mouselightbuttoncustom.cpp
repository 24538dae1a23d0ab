#include "mouselightbuttoncustom.h"

#include <QPainter>

mouseLightButtonCustom::mouseLightButtonCustom(int index, QWidget *parent)
    : QAbstractButton(parent)
    , m_index(index)
{
    setFixedSize(sizeHint());
}

void mouseLightButtonCustom::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    if (m_validStatus != 1)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}
