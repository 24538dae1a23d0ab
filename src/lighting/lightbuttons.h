#pragma once

// What the keyboard light engine uses of the keyboard picture: the key
// buttons it previews the effect on and the side-light segments. The key
// button and side-light segment widgets of the keyboard view implement these.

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

class LightSideSegment
{
public:
    virtual ~LightSideSegment() = default;

    virtual void setColor(const QColor &color) = 0;
    // 1 when the segment is a real LED of the keyboard.
    virtual int getValidStatus() const = 0;
};
