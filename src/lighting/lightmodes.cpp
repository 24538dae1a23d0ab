// The effect modes that this engine runs, and the tables that find them by id.

#include "lightmodes.h"

#include "lightenginecore.h"

namespace {

// Lookup is by id, so the order of rows is free, but ids must be unique because the first match
// wins. A caller has to test init and press for null before calling them.
const KeyLightMode keyModes[] = {
    {LightEffectStatic, initStaticKeys, stepStaticKeys, nullptr},
    {LightEffectCustom, nullptr, stepCustomKeys, nullptr},
    // ambient effects
    {LightEffectBreath, initBreathKeys, stepBreathKeys, nullptr},
    {LightEffectWave, initWaveKeys, stepWaveKeys, nullptr},
    {LightEffectNeon, initNeonKeys, stepNeonKeys, nullptr},
    {LightEffectRadar, initRadarKeys, stepRadarKeys, nullptr},
    {LightEffectSnack, initSnackKeys, stepSnackKeys, nullptr},
    {LightEffectTwinkle, initTwinkleKeys, stepTwinkleKeys, nullptr},
    {LightEffectMusic, initMusicKeys, stepMusicKeys, nullptr},
    // reactive effects
    {LightEffectReactive, initReactiveKeys, stepReactiveKeys, pressReactiveKey},
    {LightEffectAurora, initAuroraKeys, stepAuroraKeys, pressRingKey},
    {LightEffectRipple, initRippleKeys, stepRippleKeys, pressRingKey},
    {LightEffectCross, initCrossKeys, stepCrossKeys, pressCrossKeys},
    {LightEffectSpeedRespond, initSpeedRespondKeys, stepSpeedRespondKeys, pressSpeedRespond},
    {LightEffectAutoRipple, initAutoRippleKeys, stepAutoRippleKeys, nullptr},
    {LightEffectStriation, initStriationKeys, stepStriationKeys, nullptr},
    {LightEffectFireworks, initFireworksKeys, stepFireworksKeys, pressRingKey},
};

// Side ids are numbered apart from the keyboard's: 3 is Collision here but Neon in keyModes.
const SideLightMode sideModes[] = {
    {0, initStaticSide, stepStaticSide},
    // side effects
    {1, initBreathSide, stepBreathSide},
    {2, initWaveSide, stepWaveSide},
    {3, initCollisionSide, stepCollisionSide},
    {4, initNeonSide, stepNeonSide},
    {5, initCloseSide, stepCloseSide},
};

bool isBlack(int red, int green, int blue)
{
    return red == 0 && green == 0 && blue == 0;
}

// Every LED of the list the zone's effect colour at full level.
void fillWithEffectColor(ledStateData *states, int count, const zoneEffectData &w)
{
    for (int i = 0; i < count; ++i) {
        ledStateData &s = states[i];
        // Clears phase, aux and the other fields, so nothing left by the previous effect reaches
        // the new one.
        s = ledStateData();
        s.red = w.ledModeR;
        s.green = w.ledModeG;
        s.blue = w.ledModeB;
        s.level = 255;
    }
}

} // namespace

// Returns a pointer into the constant table, which the caller must not free, or null for an id
// without a row, such as 13.
const KeyLightMode *findKeyLightMode(int id)
{
    for (const KeyLightMode &m : keyModes) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

const SideLightMode *findSideLightMode(int id)
{
    for (const SideLightMode &m : sideModes) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

int initStaticKeys(LightEngineState &state)
{
    for (ledStateData(&row)[LightColumns] : state.keyStates)
        fillWithEffectColor(row, LightColumns, state.keyboard.working);
    return LightEffectStatic;
}

void stepStaticKeys(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    // Alpha follows the working record, but the colour drawn below comes from the key states, so a
    // changed effect colour shows only after initStaticKeys has run again.
    const int alpha = isBlack(w.ledModeR, w.ledModeG, w.ledModeB) ? 0 : 180;
    // With a brightness range of 5, step 32 and working brightness 3, the level is 2 and the
    // factor 100 + 2 * 32 = 164.
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            const ledStateData &s = state.keyStates[r][c];
            state.keyFrame[r * LightColumns + c] =
                finishLightColor(lightRgb(s.red, s.green, s.blue, alpha), factor);
        }
    }
}

void stepCustomKeys(LightEngineState &state)
{
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            const ledStateData &s = state.keyStates[r][c];
            // Chosen per key, unlike Static, because each key can hold its own colour; an unset
            // black key stays transparent.
            const int alpha = isBlack(s.red, s.green, s.blue) ? 0 : 180;
            state.keyFrame[r * LightColumns + c] =
                finishLightColor(lightRgb(s.red, s.green, s.blue, alpha), factor);
        }
    }
}

int initStaticSide(LightEngineState &state)
{
    // Fills all 60 states whatever the segment count, so a count that grows later still finds
    // filled entries.
    fillWithEffectColor(state.sideStates, LightSideCount, state.side.working);
    return 0;
}

void stepStaticSide(LightEngineState &state)
{
    const zoneEffectData &w = state.side.working;
    const int alpha = isBlack(w.ledModeR, w.ledModeG, w.ledModeB) ? 0 : 250;
    const int factor = lightDarkenFactor(state.side);
    // Bounds the loop to the arrays; frame entries from count on keep their earlier colours.
    const int count = qBound(0, state.sideSegmentCount, LightSideCount);
    for (int i = 0; i < count; ++i) {
        const ledStateData &s = state.sideStates[i];
        state.sideFrame[i] = finishLightColor(lightRgb(s.red, s.green, s.blue, alpha), factor);
    }
}
