#pragma once

// Effect records for the light tests, built from their few settings.

#include "xmlrecords.h"

#include <QColor>

namespace lightrig {

// An effect record: foreground and background colours, brightness and speed
// steps, direction and the colourful switch (1 full colour).
inline colorInfoData effectRecord(int type, const QColor &fg, const QColor &bg = QColor(0, 0, 0),
                                  int brightness = 4, int speed = 4, int direction = 0, int colourful = 0)
{
    colorInfoData d;
    d.ledType = type;
    d.ledModeR = fg.red();
    d.ledModeG = fg.green();
    d.ledModeB = fg.blue();
    d.ledBgR = bg.red();
    d.ledBgG = bg.green();
    d.ledBgB = bg.blue();
    d.ledBrightness = brightness;
    d.ledSpeed = speed;
    d.ledDirection = direction;
    d.ledModeType = colourful;
    return d;
}

} // namespace lightrig
