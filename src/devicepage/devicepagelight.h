#pragma once

// The lighting topic's tables and record helpers, shared by the page's light
// source files: effect button ids to effect ids and back, the ranges of a
// record's values and the custom-light key grid.

#include "xmlrecords.h"

#include <QColor>

#include <algorithm>

namespace DevicePageLight {

constexpr int NoEffect = -1;

// Keyboard effect button id (0..17) -> keyboard effect id; button 13 (DPI)
// has none.
constexpr int kKeyboardEffectOfButton[18] = {0, 3, 1, 2, 9, 5, 4, 7, 8, 12, 6, 10, 11, NoEffect, 100, 14, 15, 16};
// Keyboard effect button id -> mouse Around effect id.
constexpr int kAroundEffectOfButton[18] = {0, 3, 1, 2, 6, 4, NoEffect, NoEffect, NoEffect, 8, 5,
                                           NoEffect, NoEffect, 7, NoEffect, NoEffect, NoEffect, NoEffect};
// Side-light button id (0..5) -> side effect id.
constexpr int kSideEffectOfButton[6] = {0, 4, 1, 2, 3, 5};

inline int effectOfButton(const int *table, int size, int button)
{
    return button >= 0 && button < size ? table[button] : NoEffect;
}
inline int keyboardEffectOfButton(int button) { return effectOfButton(kKeyboardEffectOfButton, 18, button); }
inline int aroundEffectOfButton(int button) { return effectOfButton(kAroundEffectOfButton, 18, button); }
inline int sideEffectOfButton(int button) { return effectOfButton(kSideEffectOfButton, 6, button); }

// The button that shows an effect id (-1: none).
inline int buttonOfEffect(const int *table, int size, int effect)
{
    if (effect == NoEffect)
        return -1;
    for (int b = 0; b < size; ++b)
        if (table[b] == effect)
            return b;
    return -1;
}
inline int buttonOfKeyboardEffect(int effect) { return buttonOfEffect(kKeyboardEffectOfButton, 18, effect); }
inline int buttonOfAroundEffect(int effect) { return buttonOfEffect(kAroundEffectOfButton, 18, effect); }
inline int buttonOfSideEffect(int effect) { return buttonOfEffect(kSideEffectOfButton, 6, effect); }

// A record as it may be shown or sent: colours 0..255, direction 0..7,
// brightness and speed 0..their maxima (0..255 while a maximum is not known).
// The profile keeps what it holds; only a user's change writes it.
inline colorInfoData clampedLight(colorInfoData c, int speedMax = 0, int brightnessMax = 0)
{
    auto to = [](int v, int hi) { return std::max(0, std::min(v, hi)); };
    for (int *v : {&c.ledModeR, &c.ledModeG, &c.ledModeB, &c.ledBgR, &c.ledBgG, &c.ledBgB})
        *v = to(*v, 255);
    c.ledDirection = to(c.ledDirection, 7);
    c.ledBrightness = to(c.ledBrightness, brightnessMax > 0 ? brightnessMax : 255);
    c.ledSpeed = to(c.ledSpeed, speedMax > 0 ? speedMax : 255);
    c.ledModeType = to(c.ledModeType, 255);
    c.ledOpenOrClose = to(c.ledOpenOrClose, 255);
    return c;
}

// The custom-light key grid.
constexpr int kGridRows = 6;
constexpr int kGridColumns = 22;
inline bool inGrid(int row, int column)
{
    return row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns;
}
// Key colours of the custom lights: off, painted for display, painted to send.
constexpr int kShownAlpha = 180;
constexpr int kSentAlpha = 128;
inline QColor offKeyColor() { return QColor(0, 0, 0, kSentAlpha); }

} // namespace DevicePageLight
