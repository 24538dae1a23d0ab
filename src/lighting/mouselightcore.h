#pragma once

// The mouse light engine's state as plain data: the LED states of the three
// zones (Around strip, Scroll, Logo), each zone's record and working copy,
// the frame colours and the effect counters. mouseLightDealMain wraps it with
// its tickers, the LED buttons and the transport; the zone effects are plain
// functions over it (mouselightmodes.h), so tests step them tick by tick.

#include "lightenginecore.h"

#include <QColor>
#include <QList>

// LED states 0..17 are the Around strip, 18 the Scroll LED, 19 the Logo LED.
constexpr int MouseStripLeds = 18;
constexpr int MouseLedStates = 20;
constexpr int MouseScrollState = 18;
constexpr int MouseLogoState = 19;
// Strip positions that show the Scroll and Logo colours unless linked.
constexpr int MouseScrollSlot = 7;
constexpr int MouseLogoSlot = 5;

enum class MouseZone { Around, Scroll, Logo };

struct MouseZoneState
{
    // Stored record, working copy, colourful flag, maxima, brightness step.
    LightZoneEffect effect;
    // Running effect id; -1 before the first record.
    int mode = -1;
    // Breath colour list and the pause that Breath and Neon share.
    LightEngineState::breathStateData breath;
};

struct MouseLightState
{
    MouseLightState();

    ledStateData leds[MouseLedStates];

    // The current frame: strip colours and the Scroll and Logo colours.
    QColor strip[MouseStripLeds];
    QColor scrollColor;
    QColor logoColor;

    MouseZoneState around;
    MouseZoneState scroll;
    MouseZoneState logo;

    // The LED buttons handed in (at most 18) and which are real LEDs: the
    // effects that walk the button list (Static, Wave, DPI) read these.
    int buttonCount = MouseStripLeds;
    bool buttonValid[MouseStripLeds];

    // One colour per DPI stage, and the stage whose colour the DPI effects
    // show.
    QList<QColor> dpiColors;
    int dpiIndex = 0;

    // The Scroll / Logo zone follows the strip (its strip position shows the
    // strip colour instead of the zone's own).
    bool scrollLinked = false;
    bool logoLinked = false;

    int snackPosition = 0;
    int twinkleIndex = 0;
    int twinkleFrames = 0;
    int speedRespondCount = 0;
};

// The zone's state by kind.
MouseZoneState &mouseZone(MouseLightState &state, MouseZone zone);
const MouseZoneState &mouseZone(const MouseLightState &state, MouseZone zone);

// Takes a record into the zone as takeZoneRecord does, with the brightness
// step 160 / level count; a level count of 0 (a record taken before the
// zone's maxima) counts as 1.
void takeMouseZoneRecord(MouseZoneState &zone, const colorInfoData &record);

// QColor::darker factor of the zone's working brightness: (level map value
// - 1) * step + 100, where the map takes brightness k (1..count) to
// count + 1 - k. A brightness outside the map, or no maxima yet, gives 100.
int mouseZoneDarkenFactor(const MouseZoneState &zone);

// The colour of the current DPI stage; black when the index lies outside the
// DPI colour list.
QColor mouseDpiColor(const MouseLightState &state);

// Number of strip positions that the button list covers (0..18).
int mouseButtonSpan(const MouseLightState &state);
