/*
 * Keeps the latest gradient stops and paints them as one horizontal gradient across the whole
 * widget; setColorBuildUp stores the lists and schedules a repaint, and paintEvent does the
 * drawing.
 */
#include "buildupcolorshowarea.h"

#include "lightcontrolslog.h"

#include <QLinearGradient>
#include <QPainter>

buildUpColorShowArea::buildUpColorShowArea(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void buildUpColorShowArea::setColorBuildUp(QList<double> positions, QList<QColor> colors)
{
    if (positions.size() != colors.size())
        qCWarning(lcLightControls) << "colour strip:" << positions.size() << "positions for" << colors.size()
                                   << "colours; the extra ones are left out";
    m_positions = positions;
    m_colors = colors;
    m_hasData = true;
    update();
}

void buildUpColorShowArea::paintEvent(QPaintEvent *)
{
    if (!m_hasData)
        return;
    // Stops are paired up to the shorter list: three positions with two colours give two stops,
    // and an empty list paints nothing.
    const int stops = qMin(m_positions.size(), m_colors.size());
    if (stops == 0)
        return;
    QLinearGradient gradient(0, 0, width(), 0);
    for (int i = 0; i < stops; ++i)
        gradient.setColorAt(qBound(0.0, m_positions.at(i), 1.0), m_colors.at(i));
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), gradient);
}
