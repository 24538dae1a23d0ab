#pragma once

#include <QColor>
#include <QGraphicsEffect>

// A soft shadow on every side of the source: the source's shape, grown by
// the distance, blurred and filled with the shadow colour, under the source.
class QtCustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit QtCustomShadowEffect(QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;

    qreal distance() const { return m_distance; }
    qreal blurRadius() const { return m_blurRadius; }
    QColor color() const { return m_color; }

protected:
    void draw(QPainter *painter) override;

private:
    qreal m_distance = 4.0;
    qreal m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};
