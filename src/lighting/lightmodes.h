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
// The plain side Wave of a side-light group (1 to 15): levels of the valid
// LEDs in list order and the split, the position below which an LED starts
// falling. A group of no table gives an empty row.
struct SideWaveRow
{
    const unsigned char *levels = nullptr;
    int count = 0;
    int split = 0;
};
SideWaveRow sideWaveRow(int group);

// Breath (1): the list of the side colours (plain fg and bg, fg twice on a
// black bg; colourful the first seven Breath colours), every LED rising and
// falling by 2 through it with 7 dark ticks between colours.
int initBreathSide(LightEngineState &state);
void stepBreathSide(LightEngineState &state);

// Wave (2): plain, the levels of the model's group fall toward the split
// and rise after it; colourful, the group's strip turns along the hue wheel.
int initWaveSide(LightEngineState &state);
void stepWaveSide(LightEngineState &state);

// Collision (3): pairs of sparks start at both ends of the model's span and
// cross; after a pass (and a pause on short spans) the direction flips.
int initCollisionSide(LightEngineState &state);
void stepCollisionSide(LightEngineState &state);
// The advance accumulator is shared by every engine of the process; tests
// start it from 0.
void resetSideCollisionAccumulator();

// Neon (4): plain, every LED rises and falls by 1 with the keyboard Breath
// pause between; colourful, the hue runs backward.
int initNeonSide(LightEngineState &state);
void stepNeonSide(LightEngineState &state);

// Close (5): every LED transparent black.
int initCloseSide(LightEngineState &state);
void stepCloseSide(LightEngineState &state);
