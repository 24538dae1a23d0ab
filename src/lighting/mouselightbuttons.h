#pragma once

// What the mouse light engine uses of the mouse light page: the LED buttons
// of the Around strip, in LED order. The page's mouseLightButtonCustom
// implements this, so the engine needs no widgets.

#include <QColor>

class MouseLightLed
{
public:
    virtual ~MouseLightLed() = default;

    virtual void setColor(const QColor &color) = 0;
    // 1 when the LED exists on the mouse, 0 when not.
    virtual int getValidStatus() const = 0;
};
