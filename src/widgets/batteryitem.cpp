/*
 * Paints a small battery gauge from a stored level. The level's setter settles the fill's colour
 * and width in advance, and the paint handler draws what is stored. The colour depends on the
 * percent flag, so set the flag before the level.
 */
#include "batteryitem.h"

#include <QPainter>

BatteryItem::BatteryItem(QWidget *parent)
    : QLabel(parent)
{
}

void BatteryItem::setElectricityNum(int level)
{
    // The level's bands apply only while the percentage is shown: 25 gives red, 26 amber and 51
    // green. With it off the fill is green at any level.
    if (!m_bShowPercent)
        m_fillColor = QColor(100, 150, 100, 255);
    else if (level >= 0 && level <= 25)
        m_fillColor = QColor(255, 60, 0, 255);
    else if (level >= 26 && level <= 50)
        m_fillColor = QColor(200, 140, 0, 255);
    else
        m_fillColor = QColor(100, 150, 100, 255);

    m_nLevel = level;
    // The fill stays inside the outline whatever the device reports.
    m_nFillWidth = qBound(0, level, 100) / 4;
    repaint();
}

void BatteryItem::setShowPercent(bool show)
{
    m_bShowPercent = show;
}

void BatteryItem::setBgColor(QColor color)
{
    m_bgColor = color;
}

void BatteryItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    painter.setPen(QColor(136, 205, 12));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, 29, 15), 2, 2);
    painter.drawRect(QRect(29, 5, 1, 6));
    painter.drawRect(QRect(29, 5, 2, 6));

    painter.setPen(m_fillColor);
    painter.setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    // One unit of width stands for four percent: level 79 gives 19, 100 gives 25.
    painter.drawRect(QRect(2, 2, m_nFillWidth, 11));

    if (m_bShowPercent) {
        QFont percentFont(QStringLiteral("Microsoft YaHei"), 7, 75, true);
        percentFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        painter.setFont(percentFont);
        painter.setPen(QColor(235, 245, 245));
        painter.drawText(QRect(2, 2, 25, 11), Qt::AlignCenter, QString::number(m_nLevel) + QLatin1Char('%'));
    }
}
