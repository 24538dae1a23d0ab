#pragma once

// The transparent overlay of the keyboard view on which a rectangle is
// dragged to pick keys for the per-key light: it draws the band while the
// left button is held and reports the rectangle when it is released.

#include <QPoint>
#include <QWidget>

class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);

    void setRectColor(int r, int g, int b);

signals:
    // Press and release points in the overlay's own coordinates; the
    // release point is not clamped to the overlay.
    void sigDragArea(int startX, int startY, int endX, int endY);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_startPoint;
    QPoint m_currentPoint;
    QPoint m_endPoint;
    int m_rectRed = 255;
    int m_rectGreen = 49;
    int m_rectBlue = 53;
    // A right press cancels the drawing of the drag in progress.
    bool m_rightPressed = false;
};
