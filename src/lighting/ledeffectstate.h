#pragma once

// Plain records of the keyboard light engine's effect state.

#include <cstdint>

// The state of one LED in a light effect. The engine keeps a 6 x 22 grid of
// them for the keys and a list of 60 for the side light.
struct ledStateData
{
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    // 0..255: the weight of the LED's colour against the colour it is
    // blended with (keyEffectColor).
    int32_t level = 0;
    // 0 idle, 1 rising, 2 falling; some effects give it a meaning of their
    // own.
    int32_t phase = 0;
    // Per-effect counter: palette index, steps left of a colourful pulse,
    // slot number of a ripple.
    int32_t aux = 0;
    // Musical Rhythm keeps the key's bar height here.
    int32_t spare = 0;
};

// The working copy of a zone's colorInfoData: the fields from ledType on,
// with ledBrightness + 1 and ledDirection 6 turned into 0 and 7 into 1.
struct zoneEffectData
{
    int32_t ledType = 0;
    int32_t ledBrightness = 0;
    int32_t ledSpeed = 0;
    int32_t ledModeR = 0;
    int32_t ledModeG = 0;
    int32_t ledModeB = 0;
    int32_t ledBgR = 0;
    int32_t ledBgG = 0;
    int32_t ledBgB = 0;
    int32_t ledDirection = 0;
    int32_t ledModeType = 1;
    int32_t ledOpenOrClose = 0;
    int32_t ledUpdate = 0;
};

// One slot of the reaction ring of the ring effects (7, 8, 14, 16).
struct LightRingSlot
{
    static constexpr uint8_t Free = 255;

    uint8_t row = Free;
    uint8_t column = Free; // Free marks an unused slot
    uint8_t radius = 0;
    uint8_t colorIndex = 0; // 0..6
    uint8_t order = 0;      // the slot's own index

    bool inUse() const { return column != Free; }
};
