// The ambient keyboard effects, which run without key presses: Breath,
// Wave, Neon, Radar, Snack, Twinkle and Musical Rhythm. Each has an init that
// fills the 132 key states and a step that advances them by one tick and
// writes the key frame.

#include "lightmodes.h"

#include "lighteffecttables.h"

#include <QtGlobal>

namespace {

// Both ramps hold one entry per grid column, 22 in all. Directions 2 and 3 look them up at 2 x
// row, at most index 10, so they read just the first half.
constexpr int RampLength = LightColumns;

// Plain Wave levels by column (directions 0, 1) or by 2 x row (2, 3).
constexpr int waveRampA[RampLength] = {10,  24,  48,  72,  96,  120, 144, 168, 192, 216, 240,
                                       240, 224, 200, 176, 152, 128, 104, 80,  56,  32,  10};
// The peak sits at index 8, and the last four entries are 0: columns 18 to 21 start at level 0 in
// direction 0 and, once mirrored, at 255 in direction 1.
constexpr int waveRampB[RampLength] = {10,  39,  68,  97,  126, 155, 184, 213, 242, 241, 212,
                                       183, 154, 125, 96,  67,  38,  10,  0,   0,   0,   0};

// The end of every key of a step: alpha, darkening, into the key frame.
void finishKey(LightEngineState &state, int row, int column, QColor color, int alpha, int factor)
{
    // The alpha goes in before the darkening, so finishLightColor receives the colour with its
    // final alpha. The clamp keeps the value in the range QColor accepts.
    color.setAlpha(qBound(0, alpha, 255));
    state.keyFrame[row * LightColumns + column] = finishLightColor(color, factor);
}

// Directions come in pairs: the odd one runs the even one below it backwards. Snack then walks its
// path from the end, and the colourful Wave turns its hues the other way.
bool oddDirection(const zoneEffectData &w)
{
    return (w.ledDirection & 1) != 0;
}

// Shape of a Snack key path: first row, number of rows, keys per row.
struct PathShape
{
    int firstRow;
    int rows;
    int columns;
};

// In every shape firstRow + rows is 6 and columns does not exceed the grid width, so snackPathKey
// cannot leave the grid. Keep both true when adding a layout group.
PathShape snackPathShape(int layoutId)
{
    switch (lightLayoutGroup(layoutId)) {
    case LightLayoutGroup::L97:
        return {0, 6, 19};
    case LightLayoutGroup::L83:
        return {0, 6, 18};
    case LightLayoutGroup::L81:
        return {0, 6, 16};
    case LightLayoutGroup::L61:
    case LightLayoutGroup::L63:
        return {1, 5, 15};
    case LightLayoutGroup::L68:
        return {1, 5, 16};
    default:
        return {0, 6, LightColumns};
    }
}

// The plain step of Wave and Radar: a falling key below level 10 turns to
// rising first; levels move by 4; a bound moves the phase on (1, 2, 1, ...).
void stepPlainWave(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    const QColor fg = effectColor(w);
    const QColor bg = backgroundColor(w);
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &s = state.keyStates[r][c];
            // This test runs before the step, so the key already rises in the same tick: a falling
            // key at 9 goes to 13, not to 5. A falling key at 10 goes to 6 and turns one tick
            // later.
            if (s.phase == 2 && s.level < 10)
                s.phase = 1;
            if (stepLevel(s.level, 4, quint8(s.phase)) != 0 && ++s.phase > 2)
                s.phase = 1;
            // The colour is mixed from the current settings, not from the colour stored in the key
            // state, so a new foreground or background shows on the next tick without another
            // init.
            finishKey(state, r, c, blendColor(fg, s.level, bg), litAlpha(w, s.level), factor);
        }
    }
}

// The colourful step of Wave, Radar and Neon: every key's colour moves along
// the hue wheel; shown with alpha 180.
template<class Move>
void stepHues(LightEngineState &state, Move move)
{
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &s = state.keyStates[r][c];
            // The stored colour is the animation's whole memory: each tick moves on from the
            // colour saved by the last one. Level and phase are left as the init set them.
            const QColor next = move(stateColor(s));
            setStateColor(s, next);
            finishKey(state, r, c, next, 180, factor);
        }
    }
}

// Moves the Snack position on and gives the state of the key it reaches.
ledStateData &nextSnackHead(LightEngineState &state)
{
    // The position moves before it is used, because the init has already lit position 0. Past
    // keyPathLast it wraps to the start of the path.
    if (++state.snackPosition > state.keyPathLast || state.snackPosition < 0)
        state.snackPosition = 0;
    // The position counts upwards in both directions; for an odd one the index is mirrored, so
    // position 0 is the last key of the path.
    const int index = oddDirection(state.keyboard.working) ? state.keyPathLast - state.snackPosition
                                                           : state.snackPosition;
    // A path key packs its row above five column bits: 37 is row 1, column 5.
    const int key = snackPathKey(state.layoutId, index);
    return state.keyStates[key >> 5][key & 31];
}

QColor paletteColor(const LightColor *palette, int count, int index)
{
    return QColor::fromRgb(palette[qBound(0, index, count - 1)]);
}

} // namespace

// ---- Tables ------------------------------------------------------------------

int waveRampLevel(int layoutId, int index)
{
    // Callers pass a column or twice a row. Indexes outside the ramp take its nearest end entry.
    const bool rampB = isNarrowLayoutGroup(layoutId);
    const int i = qBound(0, index, RampLength - 1);
    return rampB ? waveRampB[i] : waveRampA[i];
}

// Counts the path positions, so valid indexes run from 0 to the result less one: 5 rows of 15 give
// 75 positions, 0 to 74.
int snackPathLength(int layoutId)
{
    const PathShape p = snackPathShape(layoutId);
    return p.rows * p.columns;
}

// The path snakes through the grid: even bands run left to right, odd ones right to left, so
// consecutive positions are neighbours even at a row's end. For the shape {1, 5, 15}, index 17 is
// band 1, step 2, hence column 12 of row 2, packed as 2 x 32 + 12 = 76.
int snackPathKey(int layoutId, int index)
{
    const PathShape p = snackPathShape(layoutId);
    const int i = qBound(0, index, p.rows * p.columns - 1);
    const int band = i / p.columns;
    const int step = i % p.columns;
    const int column = band % 2 == 0 ? step : p.columns - 1 - step;
    return (p.firstRow + band) * 32 + column;
}

// ---- Breath ------------------------------------------------------------------

QColor LightEngineState::breathStateData::color(int i) const
{
    // An index outside the list reads as black and, in setColor, writes nothing, so neither can
    // run past the array.
    if (i < 0 || i >= MaxColors)
        return QColor(0, 0, 0);
    return QColor(colors[i][0], colors[i][1], colors[i][2]);
}

void LightEngineState::breathStateData::setColor(int i, const QColor &c)
{
    if (i < 0 || i >= MaxColors)
        return;
    colors[i][0] = quint8(c.red());
    colors[i][1] = quint8(c.green());
    colors[i][2] = quint8(c.blue());
}

// Builds the list of colours to breathe through and rewinds it, but leaves the key states alone.
// The caller must fill them from colour 0 afterwards, as initBreathKeys does.
void initBreathList(LightEngineState::breathStateData &breath, const LightZoneEffect &zone)
{
    breath.index = 0;
    breath.pauseCount = 0;
    breath.setPausing(false);
    if (zone.fullColor) {
        breath.count = LightEngineState::breathStateData::MaxColors;
        for (int i = 0; i < breath.count; ++i)
            breath.setColor(i, QColor::fromRgb(breathPalette[i]));
    } else {
        const QColor fg = effectColor(zone.working);
        const QColor bg = backgroundColor(zone.working);
        breath.count = 2;
        breath.setColor(0, fg);
        // With a black background the second breath would be invisible, so the foreground takes
        // both places and every breath shows.
        breath.setColor(1, isBlack(bg) ? fg : bg);
    }
}

// One breath is a rise and a fall in a single colour, followed by a pause and the next colour of
// the list. leds and frame run in parallel and must both hold count entries.
void stepBreathList(LightEngineState::breathStateData &breath, ledStateData *leds, QColor *frame,
                    int count, const LightZoneEffect &zone)
{
    if (breath.pausing()) {
        // Six calls return here with the frame untouched; the seventh ends the pause and loads the
        // next colour at level 0, rising. That call writes no frame either, so the new breath
        // shows from the call after it.
        if (++breath.pauseCount < 7)
            return;
        breath.pauseCount = 0;
        breath.setPausing(false);
        if (++breath.index >= breath.count || breath.index < 0)
            breath.index = 0;
        const QColor next = breath.color(breath.index);
        for (int i = 0; i < count; ++i)
            leds[i] = freshState(next, 0, 1);
        return;
    }

    const bool blackBg = isBlack(backgroundColor(zone.working));
    const int factor = lightDarkenFactor(zone);
    // The first key to reach the bottom starts the pause and is the last one finished in this
    // tick. The keys after it stay one step behind, which does not carry over, since the end of
    // the pause resets them all.
    for (int i = 0; i < count && !breath.pausing(); ++i) {
        ledStateData &s = leds[i];
        if (stepLevel(s.level, 2, quint8(s.phase)) != 0) {
            if (s.phase == 1) {
                s.phase = 2;
            } else if (s.phase == 2) {
                breath.setPausing(true);
                s.phase = 1;
            }
        }
        // The colour itself is scaled by the level. Dividing by 256 keeps full level just under
        // the stored value: 255 x 255 / 256 gives 254.
        QColor c = lightRgb(s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256);
        // The alpha follows the level up to 200, so level 120 gives 120 and level 255 gives 200.
        // Over a black background a key that has faded to black becomes fully transparent.
        c.setAlpha(blackBg && isBlack(c) ? 0 : qBound(0, qMin(s.level, 200), 255));
        frame[i] = finishLightColor(c, factor);
    }
}

// Counts calls, not ticks: the seventh call after the pause began clears it. stepNeonKeys calls
// this once for every key it visits.
void neonPauseTick(LightEngineState::breathStateData &breath)
{
    if (!breath.pausing())
        return;
    if (++breath.pauseCount > 6) {
        breath.pauseCount = 0;
        breath.setPausing(false);
    }
}

int initBreathKeys(LightEngineState &state)
{
    // The list must be built first, because the keys take their colour from its entry 0. They
    // start at full level in phase 2, so the effect opens with a fall.
    initBreathList(state.keyBreath, state.keyboard);
    const QColor first = state.keyBreath.color(0);
    for (auto &row : state.keyStates)
        for (ledStateData &s : row)
            s = freshState(first, 255, 2);
    return LightEffectBreath;
}

void stepBreathKeys(LightEngineState &state)
{
    // The grid in grid order is one list of 132 states, as the frame is.
    stepBreathList(state.keyBreath, &state.keyStates[0][0], state.keyFrame, LightKeyCount, state.keyboard);
}

// ---- Wave --------------------------------------------------------------------

int initWaveKeys(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    const int direction = w.ledDirection;
    const QColor fg = effectColor(w);
    const QColor bg = backgroundColor(w);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &s = state.keyStates[r][c];
            // Colourful keys carry the wave in their starting hues alone, so they skip the ramps
            // and stay at level 255.
            if (state.keyboard.fullColor) {
                const LightColor start = waveStartColor(state.layoutId, *state.traits, direction, r, c);
                s = freshState(QColor::fromRgb(start), 255);
                continue;
            }
            int level = 0;
            int phase = 1;
            switch (direction) {
            case 0:
            case 1:
                level = waveRampLevel(state.layoutId, c);
                // On the wide ramp the peak lies at columns 10 and 11. Keys left of it fall while
                // the others rise, which sends the peak to the right.
                phase = c <= 9 ? 2 : 1;
                break;
            case 2:
            case 3:
                // The rows start at 10, 48, 96, 144, 192 and 240 on the wide ramp. The phase stays
                // 1, so every row begins by rising.
                level = waveRampLevel(state.layoutId, 2 * r);
                break;
            case 4:
            case 5:
                level = waveCornerLevel(state.layoutId, *state.traits, r, c);
                phase = waveCornerMaskBit(state.layoutId, *state.traits, r, c) ? 1 : 2;
                break;
            default:
                break;
            }
            // Mirroring the level turns the peak into a trough, 240 becoming 15, while the phases
            // stay as they were. The same rise and fall then carries the wave the opposite way.
            if (direction == 1 || direction == 3 || direction == 5)
                level = 255 - level;
            s = freshState(blendColor(fg, level, bg), level, phase);
        }
    }
    return LightEffectWave;
}

void stepWaveKeys(LightEngineState &state)
{
    if (!state.keyboard.fullColor) {
        stepPlainWave(state);
        return;
    }
    const bool reverse = oddDirection(state.keyboard.working);
    stepHues(state, [reverse](const QColor &c) { return hueStep(c, reverse, 9); });
}

// ---- Neon --------------------------------------------------------------------

int initNeonKeys(LightEngineState &state)
{
    // In full colour every key starts at the same red and later takes the same hue steps, so the
    // keyboard changes colour as one. In plain mode the keys start at level 0 and rise.
    const QColor start = state.keyboard.fullColor ? QColor(255, 0, 0) : effectColor(state.keyboard.working);
    const int level = state.keyboard.fullColor ? 255 : 0;
    const int phase = state.keyboard.fullColor ? 0 : 1;
    for (auto &row : state.keyStates)
        for (ledStateData &s : row)
            s = freshState(start, level, phase);
    return LightEffectNeon;
}

void stepNeonKeys(LightEngineState &state)
{
    if (state.keyboard.fullColor) {
        stepHues(state, [](const QColor &c) { return hueStep(c, true, 6); });
        return;
    }
    const zoneEffectData &w = state.keyboard.working;
    const QColor bg = backgroundColor(w);
    const int factor = lightDarkenFactor(state.keyboard);
    // Neon borrows Breath's pause flag and counter but not its colour list. Both live in the
    // engine state, so a pause begun near the end of the grid runs on into the next tick.
    LightEngineState::breathStateData &pause = state.keyBreath;
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            if (!pause.pausing()) {
                ledStateData &s = state.keyStates[r][c];
                if (stepLevel(s.level, 1, quint8(s.phase)) != 0) {
                    if (s.phase == 1) {
                        s.phase = 2;
                    } else if (s.phase == 2) {
                        pause.setPausing(true);
                        s.phase = 1;
                    }
                }
                finishKey(state, r, c, blendColor(stateColor(s), s.level, bg), litAlpha(w, s.level), factor);
            }
            // The key that sets the pause already counts as the first of its seven calls. The next
            // six keys visited are passed over, keeping their state and last frame colour.
            neonPauseTick(pause);
        }
    }
}

// ---- Radar -------------------------------------------------------------------

int initRadarKeys(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    const int direction = w.ledDirection;
    const QColor fg = effectColor(w);
    const QColor bg = backgroundColor(w);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &s = state.keyStates[r][c];
            if (state.keyboard.fullColor) {
                // The starting hues do not depend on the direction; it first matters in
                // stepRadarKeys, which hands it to the hue step.
                s = freshState(QColor::fromRgb(radarStartColor(state.layoutId, *state.traits, r, c)), 255);
            } else if (direction == 0 || direction == 1) {
                int level = radarLevel(state.layoutId, *state.traits, r, c);
                if (direction == 1)
                    level = 255 - level;
                // A set mask bit means falling here, the reverse of the corner mask in
                // initWaveKeys, where it means rising.
                const int phase = radarMaskBit(state.layoutId, *state.traits, r, c) ? 2 : 1;
                s = freshState(blendColor(fg, level, bg), level, phase);
            } else {
                // Other directions have no pattern: all keys rise together. The colour left in the
                // state does not matter, since stepPlainWave mixes from the settings.
                s = ledStateData();
                s.phase = 1;
            }
        }
    }
    return LightEffectRadar;
}

void stepRadarKeys(LightEngineState &state)
{
    if (!state.keyboard.fullColor) {
        stepPlainWave(state);
        return;
    }
    const int direction = state.keyboard.working.ledDirection;
    stepHues(state, [direction](const QColor &c) { return hueStepByDirection(c, direction, 12); });
}

// ---- Snack -------------------------------------------------------------------

int initSnackKeys(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    const bool fullColor = state.keyboard.fullColor;
    state.snackPosition = 0;
    const QColor fill = fullColor ? backgroundColor(w) : effectColor(w);
    for (auto &row : state.keyStates)
        for (ledStateData &s : row)
            s = freshState(fill, 0);

    // keyPathLast must already fit the layout, because an odd direction starts on that last key.
    // The position stays 0 in both cases, as nextSnackHead does the mirroring.
    const int key = snackPathKey(state.layoutId, oddDirection(w) ? state.keyPathLast : 0);
    ledStateData &head = state.keyStates[key >> 5][key & 31];
    if (fullColor) {
        head = freshState(QColor::fromRgb(fullColorPalette[9]), 0, 1);
        head.aux = 9;
    } else {
        head.level = 255;
        head.phase = 2;
        // In plain mode aux 1 marks the head, the one key allowed to start the next. In full
        // colour aux is the pulse countdown, and 9 plays that part.
        head.aux = 1;
    }
    return LightEffectSnack;
}

void stepSnackKeys(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    const QColor bg = backgroundColor(w);
    const int factor = lightDarkenFactor(state.keyboard);
    const bool fullColor = state.keyboard.fullColor;
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &s = state.keyStates[r][c];
            if (!fullColor) {
                if (stepLevel(s.level, 5, quint8(s.phase)) != 0)
                    s.phase = 0;
                // The head passes the mark on at its fifth step: 250, 245, 240, 235, then 230. It
                // keeps falling without the mark, and the keys still fading behind the head form
                // the tail.
                if (s.aux == 1 && s.level < 235) {
                    s.aux = 0;
                    ledStateData head = s;
                    head.level = 255;
                    head.phase = 2;
                    head.aux = 1;
                    // The new head may lie later in this scan, where it is stepped in the same
                    // tick, or earlier, where it waits for the next one.
                    nextSnackHead(state) = head;
                }
                finishKey(state, r, c, blendColor(stateColor(s), s.level, bg), litAlpha(w, s.level), factor);
                continue;
            }

            // Colourful: a pulse counted down by aux, 9 to 0; the first top
            // of the head's pulse starts the next head.
            if (stepLevel(s.level, 60, quint8(s.phase)) != 0) {
                // The countdown is spent and the last fall has reached the bottom, so the key goes
                // to rest in the background colour.
                if (s.aux == 0) {
                    s.phase = 0;
                    setStateColor(s, bg);
                    s.level = 0;
                } else {
                    if (s.aux == 9) {
                        ledStateData &head = nextSnackHead(state);
                        // If the path leads back to this same key, its running pulse must not be
                        // restarted.
                        if (&head != &s) {
                            head = freshState(QColor::fromRgb(fullColorPalette[9]), 0, 1);
                            head.aux = 9;
                        }
                    }
                    --s.aux;
                    if (s.aux == 0) {
                        s.phase = 2;
                    } else {
                        // Odd counts are the rising legs and even ones the falling legs. The
                        // colour therefore changes at the bottom of the pulse, where the switch
                        // does not show: entries 9, 7, 5, 3 and 1 in turn.
                        if (s.aux % 2 != 0)
                            setStateColor(s, paletteColor(fullColorPalette, 10, s.aux));
                        s.phase = s.phase == 1 ? 2 : 1;
                    }
                }
            }
            finishKey(state, r, c, keyEffectColor(state, r, c), pulseAlpha(w, s.level, s.aux), factor);
        }
    }
}

// ---- Twinkle -----------------------------------------------------------------

int initTwinkleKeys(LightEngineState &state)
{
    const QColor bg = backgroundColor(state.keyboard.working);
    for (auto &row : state.keyStates)
        for (ledStateData &s : row)
            s = freshState(bg, 0);
    for (int k = 0; k < LightTwinkleKeys; ++k)
        state.keyStates[k % LightRows][k / LightRows].aux = twinkleStartPalette[k];
    state.twinkleIndex = 0;
    state.twinkleTick = 0;
    return LightEffectTwinkle;
}

void stepTwinkleKeys(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    const QColor fg = effectColor(w);
    const QColor bg = backgroundColor(w);
    const bool blackBg = isBlack(bg);
    const bool fullColor = state.keyboard.fullColor;
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &s = state.keyStates[r][c];
            // Rise, fall, rest.
            if (s.phase != 0 && stepLevel(s.level, 4, quint8(s.phase)) != 0 && ++s.phase > 2)
                s.phase = 0;
            const QColor base = fullColor ? paletteColor(twinklePalette, 9, s.aux) : fg;
            if (blackBg) {
                // Over black the capped level serves as both mixing weight and alpha, so resting
                // keys are transparent. Over another background the alpha stays at 180 and the
                // colour mix alone shows the twinkle.
                const int weight = qBound(0, qMin(s.level, 200), 255);
                finishKey(state, r, c, blendColor(base, weight, bg), weight, factor);
            } else {
                finishKey(state, r, c, blendColor(base, s.level, bg), 180, factor);
            }
        }
    }

    // Every second tick the next key of the order starts.
    if (++state.twinkleTick < 2)
        return;
    state.twinkleTick = 0;
    // The index moves before it is read, so after an init the first key to start is entry 1 of the
    // order; entry 0 follows after the wrap.
    if (++state.twinkleIndex >= LightTwinkleKeys || state.twinkleIndex < 0)
        state.twinkleIndex = 0;
    const int k = twinkleOrder[state.twinkleIndex];
    ledStateData &s = state.keyStates[k % LightRows][k / LightRows];
    // The key starts after the scan above, so its level first moves on the next tick.
    s.phase = 1;
    if (fullColor) {
        // Each start takes the palette entry below the last one, and 0 wraps to 7. The level goes
        // back to 0, so a key still lit begins again from the bottom in its new colour.
        s.aux = s.aux > 0 ? s.aux - 1 : 7;
        s.level = 0;
    } else {
        s.level = 1;
    }
}

// ---- Musical Rhythm ----------------------------------------------------------

int initMusicKeys(LightEngineState &state)
{
    const QColor fg = effectColor(state.keyboard.working);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            // Full colour goes by the bar a column belongs to, so all six keys of a column start
            // alike. Every key starts at level 0.
            const QColor color = state.keyboard.fullColor
                                     ? QColor::fromRgb(rhythmStartColor(state.layoutId, state.columnToBar[c]))
                                     : fg;
            state.keyStates[r][c] = freshState(color, 0);
        }
    }
    return LightEffectMusic;
}

void stepMusicKeys(LightEngineState &state)
{
    const QColor bg = backgroundColor(state.keyboard.working);
    const bool blackBg = isBlack(bg);
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &s = state.keyStates[r][c];
            // A drained key hands the fall to the key below it.
            if (stepLevel(s.level, 25, quint8(s.phase)) != 0) {
                s.phase = 0;
                // Rows are visited from the top, so the key below begins its fall in this same
                // tick. The bottom row has no key to hand it to.
                if (r < LightRows - 1)
                    state.keyStates[r + 1][c].phase = 2;
            }
            // A key whose spare is 0 is mixed with weight 0 whatever its level, so the level can
            // go on falling without being shown.
            const QColor color = blendColor(stateColor(s), s.spare == 0 ? 0 : s.level, bg);
            // Over a coloured background every key keeps alpha 180. Over black a key mixed to
            // black is transparent, and the rest follow their level up to 200.
            const int alpha = !blackBg ? 180 : isBlack(color) ? 0 : qMin(s.level, 200);
            finishKey(state, r, c, color, alpha, factor);
        }
    }
}
