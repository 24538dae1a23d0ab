#pragma once

// Pieces the benchmarks that stream light share: a key button that only
// keeps its colour, and the record of a static effect.

#include "lightbuttons.h"
#include "xmlrecords.h"

#include <QColor>

namespace benchlight {

class NullKey : public LightKeyButton
{
public:
    NullKey(int row, int column)
        : m_row(row)
        , m_column(column)
    {
    }
    int getRow() const override { return m_row; }
    int getColumn() const override { return m_column; }
    void setLightColor(const QColor &color) override { m_color = color; }
    QColor getLightColor() const override { return m_color; }

private:
    int m_row;
    int m_column;
    QColor m_color;
};

// A static effect in one colour at the given brightness, speed 2.
inline colorInfoData staticRecord(int brightness)
{
    colorInfoData d;
    d.ledType = 0; // static
    d.ledModeR = 250;
    d.ledModeG = 120;
    d.ledModeB = 10;
    d.ledBrightness = brightness;
    d.ledSpeed = 2;
    return d;
}

} // namespace benchlight
