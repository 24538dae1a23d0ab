#pragma once

// The effect modes of the keyboard light engine: per engine id an init
// routine that fills the effect state from the working record, a step
// routine that computes one frame, and for some a reaction to key presses.
// Ids without an entry do nothing; their id is still recorded as the mode.

#include "lightenginecore.h"

#include <QVector>

struct KeyLightMode
{
    int id;
    // Fills the 132 key states; returns the frame mode to show. Null where
    // the engine runs the init itself (10, custom light from the key buttons).
    int (*init)(LightEngineState &state);
    // Computes the 132 key-frame colours.
    void (*step)(LightEngineState &state);
    // Reaction to a key press, for modes that have one of their own; the
    // key is the state's lastPressedRow and lastPressedColumn.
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
// Breath (1), Wave (2), Neon (3), Radar (4), Snack (5), Twinkle (9) and
// Musical Rhythm (100); Static (0) and Custom (10) are above.


enum AmbientEffectId {
    LightEffectBreath = 1,
    LightEffectWave = 2,
    LightEffectNeon = 3,
    LightEffectRadar = 4,
    LightEffectSnack = 5,
    LightEffectTwinkle = 9,
};

// Level ramps of plain Wave, one level per column (directions 0, 1) or per
// 2 x row (directions 2, 3): ramp B for the layout groups L61, L63, L68, L81
// and L83, ramp A for the others. An index off the ramp reads its last entry.
int waveRampLevel(int layoutId, int index);

// The Snack key path of a layout: keys snaking through the rows, the first
// row left to right, the next right to left. Entries are row * 32 + column;
// an index past the path reads its last entry, below 0 its first.
int snackPathLength(int layoutId);
int snackPathKey(int layoutId, int index);

// Breath on a list of LEDs (the keyboard's 132 keys in grid order, or the
// side LEDs), with its own colour list and pause.
// Fills the list from the zone: plain fg and bg (fg twice on a black bg),
// colourful the first seven Breath palette colours; index, pause 0.
void initBreathList(LightEngineState::breathStateData &breath, const LightZoneEffect &zone);
// One Breath tick: during the pause only the pause counter moves (the frame
// keeps its colours); when it ends every LED takes the next list colour at
// level 0, rising. Otherwise each LED rises or falls by 2 until one ends a
// fall; the LEDs after it wait for the next tick. Frame entry i gets LED i.
void stepBreathList(LightEngineState::breathStateData &breath, ledStateData *leds, QColor *frame,
                    int count, const LightZoneEffect &zone);
// The Neon pause tick, run after every Neon LED: while pausing, counts and
// ends the pause when the counter passes 6.
void neonPauseTick(LightEngineState::breathStateData &breath);

int initBreathKeys(LightEngineState &state);
void stepBreathKeys(LightEngineState &state);
int initWaveKeys(LightEngineState &state);
void stepWaveKeys(LightEngineState &state);
int initNeonKeys(LightEngineState &state);
void stepNeonKeys(LightEngineState &state);
int initRadarKeys(LightEngineState &state);
void stepRadarKeys(LightEngineState &state);
int initSnackKeys(LightEngineState &state);
void stepSnackKeys(LightEngineState &state);
int initTwinkleKeys(LightEngineState &state);
void stepTwinkleKeys(LightEngineState &state);
int initMusicKeys(LightEngineState &state);
void stepMusicKeys(LightEngineState &state);

// ---- Reactive keyboard effects ----
// Reactive (6), Aurora (7), Ripple (8), Cross (11), Speed Respond (12), Auto
// Ripple (14), Striation (15) and Fireworks (16). Presses light keys or
// claim a ring slot; each step fades the lit keys, then moves the rings.

// Reactive and Cross: all keys the background colour. A press lights the key
// (Reactive) or its row and column (Cross); the step fades them.
int initReactiveKeys(LightEngineState &state);
int initCrossKeys(LightEngineState &state);
void pressReactiveKey(LightEngineState &state);
void pressCrossKeys(LightEngineState &state);
void stepReactiveKeys(LightEngineState &state);
void stepCrossKeys(LightEngineState &state);

// Aurora: a press sends two sparks along the key's row.
int initAuroraKeys(LightEngineState &state);
void stepAuroraKeys(LightEngineState &state);

// Ripple: column bars for a NUC MCU, diamonds for every other MCU (the
// state's nonNucMcu). The init returns frame mode 14 when the working effect
// is not 8, as for Auto Ripple, which starts with it.
int initRippleKeys(LightEngineState &state);
void stepRippleKeys(LightEngineState &state);

// Aurora, Ripple and Fireworks presses: the key claims the free ring slot at
// the cursor; with every slot taken the press is ignored.
void pressRingKey(LightEngineState &state);

// Speed Respond: presses stack rows from the bottom edge (even direction) or
// the top edge (odd); the outermost lit row drains.
int initSpeedRespondKeys(LightEngineState &state);
void pressSpeedRespond(LightEngineState &state);
void stepSpeedRespondKeys(LightEngineState &state);

// Auto Ripple: ripples from fixed centres in slot 19, with colours and
// centres drawn from the random source seeded with 3 at every start.
int initAutoRippleKeys(LightEngineState &state);
void stepAutoRippleKeys(LightEngineState &state);

// Striation: a streak runs along each row, the rows ten advances apart.
int initStriationKeys(LightEngineState &state);
void stepStriationKeys(LightEngineState &state);

// Fireworks: rings of up to two keys' distance around each pressed key.
int initFireworksKeys(LightEngineState &state);
void stepFireworksKeys(LightEngineState &state);

// The keys of Fireworks ring 0, 1 or 2 around (row, column) that lie on the
// grid, in painting order; rows 2 and 3 sit half a key off their
// neighbours. Empty for any other ring.
struct LightKeyPos
{
    int row;
    int column;
    bool operator==(const LightKeyPos &o) const { return row == o.row && column == o.column; }
};
QVector<LightKeyPos> fireworkRingKeys(int row, int column, int ring);

// The tick accumulators of the ring advances that exist once per process and
// that every engine shares; tests reset them.
struct ReactiveAccumulators
{
    quint16 aurora = 0;
    quint16 rippleBars = 0;
    quint16 rippleDiamonds = 0;
    quint16 autoRipple = 0;
};
ReactiveAccumulators reactiveAccumulators();
void resetReactiveAccumulators();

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
