#pragma once

// What the light engines use of the widgets they preview on: the key
// buttons and side-light segments of the keyboard view, and the LED buttons
// of the mouse light page, which implement these.

#include <QColor>

class LightKeyButton
{
public:
    virtual ~LightKeyButton() = default;

    // Position in the 6 x 22 light grid: row 0..5, column 0..21.
    virtual int getRow() const = 0;
    virtual int getColumn() const = 0;
    virtual void setLightColor(const QColor &color) = 0;
    virtual QColor getLightColor() const = 0;
};

// One LED on screen that an engine colours whole: a side-light segment of
// the keyboard, or an LED of the mouse light page's Around strip (in LED
// order).
class LightLedButton
{
public:
    virtual ~LightLedButton() = default;

    virtual void setColor(const QColor &color) = 0;
    // 1 when it stands for a real LED of the device, 0 for a placeholder.
    virtual int getValidStatus() const = 0;
};

using LightSideSegment = LightLedButton;
using MouseLightLed = LightLedButton;
