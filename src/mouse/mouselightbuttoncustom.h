#pragma once

// One LED of the mouse's Around strip on the mouse light page: a small round
// button that shows the LED's current colour.

#include "lightbuttons.h"

#include <QAbstractButton>
#include <QColor>

class mouseLightButtonCustom : public QAbstractButton, public MouseLightLed
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    // Stores the LED colour and repaints.
    void setColor(const QColor &color) override;
    QColor color() const { return m_color; }
    // 1 when the LED exists on the mouse, 0 when not.
    int getValidStatus() const override { return m_validStatus; }
    void setValidStatus(int status) { m_validStatus = status; }

    QSize sizeHint() const override { return QSize(14, 14); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    int m_validStatus = 1;
    QColor m_color{0, 0, 0, 180};
};
