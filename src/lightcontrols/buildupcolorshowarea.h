#pragma once

// A strip that shows a colour gradient from left to right: the colours of
// a light effect at their positions (0 at the left edge, 1 at the right).
// It stays blank until its first gradient arrives.

#include <QColor>
#include <QList>
#include <QWidget>

class buildUpColorShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit buildUpColorShowArea(QWidget *parent = nullptr);

    // Replaces the gradient stops (position i with colour i) and repaints.
    void setColorBuildUp(QList<double> positions, QList<QColor> colors);

    bool hasColorBuildUp() const { return m_hasData; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_positions;
    QList<QColor> m_colors;
    bool m_hasData = false;
};
