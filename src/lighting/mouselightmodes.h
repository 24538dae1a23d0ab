#pragma once

// The effects of the mouse light zones: per zone and effect id an
// initialisation that fills the zone's LED states and shows them once in the
// frame colours (alpha 180), and a frame step that advances them and writes
// the zone's frame colours. Ids without an entry do nothing; their id is
// still recorded as the zone's mode.

#include "mouselightcore.h"

struct MouseLightMode
{
    MouseZone zone;
    int id;
    void (*init)(MouseLightState &state);
    void (*step)(MouseLightState &state);
};

const MouseLightMode *findMouseLightMode(MouseZone zone, int id);

// Sets the zone's mode to id and runs its initialisation, if any.
void initMouseZone(MouseLightState &state, MouseZone zone, int id);
// Runs the frame step of the zone's current mode, if any.
void stepMouseZone(MouseLightState &state, MouseZone zone);

// The Speed Respond reaction to a mouse key press (Around effect 8).
void mouseSpeedRespondPress(MouseLightState &state);
