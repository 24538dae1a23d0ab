#pragma once

// The effect modes of the keyboard light engine: per engine id an init
// routine that fills the effect state from the working record, a step
// routine that computes one frame, and for some a reaction to key presses.
// Ids without an entry do nothing; their id is still recorded as the mode.

struct LightEngineState;

struct KeyLightMode
{
    int id;
    // Fills the 132 key states; returns the frame mode to show. Null where
    // the engine runs the init itself (10, custom light from the key buttons).
    int (*init)(LightEngineState &state);
    // Computes the 132 key-frame colours.
    void (*step)(LightEngineState &state);
    // Reaction to a key press, for modes that have one of their own.
    void (*press)(LightEngineState &state);
};

struct SideLightMode
{
    int id;
    // Fills the 60 side states; returns the side frame mode to show.
    int (*init)(LightEngineState &state);
    // Computes the side-frame colours of the segments.
    void (*step)(LightEngineState &state);
};

const KeyLightMode *findKeyLightMode(int id);
const SideLightMode *findSideLightMode(int id);

// Static (0): every key the effect colour at full level; each frame shows
// the state colour, alpha 0 when the effect colour is black, else 180.
int initStaticKeys(LightEngineState &state);
void stepStaticKeys(LightEngineState &state);

// Custom (10): each frame shows the state colours (taken from the key
// buttons), alpha 0 for black, else 180.
void stepCustomKeys(LightEngineState &state);

// Side Static (0): every side LED the side effect colour; each frame shows
// it with alpha 0 when that colour is black, else 250.
int initStaticSide(LightEngineState &state);
void stepStaticSide(LightEngineState &state);

// ---- Ambient keyboard effects ----

// ---- Reactive keyboard effects ----

// ---- Side-light effects ----
