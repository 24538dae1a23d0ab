#pragma once

// The effects of the mouse light zones: per zone and effect id an
// initialisation that fills the zone's LED states and shows them once in the
// frame colours (alpha 180), and a frame step that advances them and writes
// the zone's frame colours. Ids without an entry do nothing; their id is
// still recorded as the zone's mode.

#include "mouselightcore.h"

#include <QtGlobal>

// Effect ids of the Around strip.
enum MouseAroundEffect {
    MouseAroundStatic = 0,
    MouseAroundBreath = 1,
    MouseAroundWave = 2,
    MouseAroundNeon = 3,
    MouseAroundSnack = 4,
    MouseAroundReactive = 5,
    MouseAroundTwinkle = 6,
    MouseAroundDpi = 7,
    MouseAroundSpeedRespond = 8,
};

// Effect ids of the Scroll and Logo LEDs.
enum MouseSingleEffect {
    MouseSingleStatic = 0,
    MouseSingleNeon = 1,
    MouseSingleBreath = 2,
    MouseSingleDpi = 3,
};

// Starting levels of plain Wave, one per valid LED in list order; the ninth
// and later valid LEDs start the ramp again.
constexpr int WaveLevelRampLength = 8;
constexpr int waveLevelRamp[WaveLevelRampLength] = {245, 210, 175, 140, 105, 70, 35, 10};

// The LEDs (0..7) that Twinkle lights one after another.
constexpr int TwinkleLedSequenceLength = 132;
constexpr quint8 twinkleLedSequence[TwinkleLedSequenceLength] = {
    3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6, 1, 7, 4, 7,
    6, 3, 1, 0, 0, 4, 1, 2, 6, 0, 1, 2, 6, 5, 6, 4, 5, 1, 0, 2, 5, 5,
    0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1, 7, 0, 2, 4, 1, 3, 5, 2, 5,
    3, 7, 6, 7, 3, 5, 4, 1, 6, 7, 4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4,
    7, 6, 7, 2, 3, 6, 6, 2, 6, 4, 5, 5, 2, 1, 0, 2, 5, 4, 6, 1, 2, 0,
    6, 1, 5, 1, 3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4,
};

// The highest number of strip LEDs Speed Respond lights.
constexpr int SpeedRespondMaxLeds = 8;

struct MouseLightMode
{
    MouseZone zone;
    int id;
    // Null for an effect without one (Around Reactive).
    void (*init)(MouseLightState &state);
    void (*step)(MouseLightState &state);
};

const MouseLightMode *findMouseLightMode(MouseZone zone, int id);

// Sets the zone's mode to id and runs its initialisation, if any.
void initMouseZone(MouseLightState &state, MouseZone zone, int id);
// Runs the frame step of the zone's current mode, if any.
void stepMouseZone(MouseLightState &state, MouseZone zone);

// The Speed Respond reaction to a mouse key press (Around effect 8): the
// first press lights one LED; a press while the last lit LED is still above
// level 120 lights one more, up to eight; every press relights the lit LEDs
// at full level. The caller checks that the Around effect is 8.
void mouseSpeedRespondPress(MouseLightState &state);
