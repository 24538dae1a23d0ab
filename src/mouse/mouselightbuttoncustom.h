#pragma once

// One LED dot of the mouse light page, at its layout file place over the
// mouse picture: a soft round glow in the LED's current colour, which the
// mouse light engine sets frame by frame.

#include "lightbuttons.h"

#include <QColor>
#include <QPoint>
#include <QToolButton>

class mouseLightButtonCustom : public QToolButton, public MouseLightLed
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);

    // Stores the size and fixes the widget to it.
    void setButtonSize(int width, int height);
    // Stores the position (the widget's geometry is set by the page).
    void setButtonPos(int x, int y);
    void setIndexAndValid(int index, int validStatus);
    // Stores the LED colour and repaints.
    void setColor(const QColor &color) override;
    QColor color() const { return m_color; }
    // 1 when the LED exists on the mouse, 0 when not (kept dark).
    int getValidStatus() const override { return m_validStatus; }
    int index() const { return m_index; }
    QPoint buttonPos() const { return m_pos; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    int m_x = 0;
    int m_y = 0;
    int m_index = 0;
    int m_validStatus = 0;
    QPoint m_pos;
    QColor m_color{0, 255, 0, 200};
};
