// The reactive keyboard effects: their init routines, key presses, the ring
// slots that carry Aurora, Ripple, Auto Ripple and Fireworks, and the frame
// steps. Every step visits the keys row by row, columns left to right, and
// finishes each key (alpha, brightness) into the key frame.

#include "lightenginecore.h"
#include "lightlog.h"
#include "lightmodes.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace {

// Shared by every engine of the process.
ReactiveAccumulators g_accumulators;

constexpr int LastColumn = LightColumns - 1;
constexpr int SpeedRespondMaxRows = LightRows;

// Levels of the ten diamonds of a ripple band, read from the inside out:
// band index i takes entry 9 - i.
constexpr int RippleBandLevels[10] = {55, 105, 155, 205, 255, 255, 255, 255, 255, 255};

bool oddDirection(const LightEngineState &state)
{
    return state.keyboard.working.ledDirection % 2 != 0;
}

QColor keyForeground(const LightEngineState &state)
{
    return effectColor(state.keyboard.working);
}

QColor keyBackground(const LightEngineState &state)
{
    return backgroundColor(state.keyboard.working);
}

QColor fullColor(int index)
{
    return QColor::fromRgb(fullColorPalette[qBound(0, index, 9)]);
}

// Every key the colour, all other fields 0.
void fillKeys(LightEngineState &state, const QColor &color)
{
    for (auto &row : state.keyStates) {
        for (ledStateData &k : row) {
            k = ledStateData();
            setStateColor(k, color);
        }
    }
}

// The key's composed colour with the alpha, darkened into the key frame.
void finishKey(LightEngineState &state, int row, int column, int alpha, int factor)
{
    QColor c = keyEffectColor(state, row, column);
    c.setAlpha(qBound(0, alpha, 255));
    state.keyFrame[row * LightColumns + column] = finishLightColor(c, factor);
}

// The full-colour pulse, at a bound that stepLevel reported: counts the aux
// down, takes the palette colour of each odd count and turns the phase.
void pulseCountdown(ledStateData &k)
{
    if (k.aux == 0) {
        k.phase = 0;
        return;
    }
    --k.aux;
    if (k.aux == 0) {
        k.phase = 2;
        return;
    }
    if (k.aux % 2 != 0)
        setStateColor(k, fullColor(k.aux));
    if (k.phase == 1)
        k.phase = 2;
    else if (k.phase == 2)
        k.phase = 1;
}

// Rise, fall, rest: the phase after a bound in Ripple and Fireworks.
int nextPhase(int phase)
{
    return phase >= 2 ? 0 : phase + 1;
}

// A key lit by a full-colour press or paint: the last palette colour, a
// nine-step pulse.
void lightPulseStart(ledStateData &k, int level)
{
    setStateColor(k, fullColor(9));
    k.level = level;
    k.phase = 1;
    k.aux = 9;
}

// The per-key part shared by Aurora, Striation and Fireworks (and, with its
// own bound rule, Reactive and Cross): plain keys fall by plainStep, full
// colour keys pulse by 40. Returns the alpha of the key.
int stepFadingKey(LightEngineState &state, ledStateData &k, int plainStep, bool restAfterFall)
{
    const zoneEffectData &w = state.keyboard.working;
    if (state.keyboard.fullColor) {
        if (stepLevel(k.level, 40, quint8(k.phase)))
            pulseCountdown(k);
        return pulseAlpha(w, k.level, k.aux);
    }
    if (stepLevel(k.level, quint8(plainStep), quint8(k.phase)))
        k.phase = restAfterFall ? nextPhase(k.phase) : 0;
    return litAlpha(w, k.level);
}

// stepFadingKey over one grid row, each key finished into the frame.
void fadeRow(LightEngineState &state, int row, bool restAfterFall, int factor)
{
    for (int c = 0; c < LightColumns; ++c) {
        const int alpha = stepFadingKey(state, state.keyStates[row][c], 7, restAfterFall);
        finishKey(state, row, c, alpha, factor);
    }
}

// ---- Ring slots ---------------------------------------------------------

bool slotOnGrid(const LightRingSlot &slot)
{
    return onLightGrid(slot.row, slot.column);
}

// Frees slot i: the slots below it move up one place, slot 0 becomes free
// and the cursor goes up to the highest free slot. The diamond release moves colour and slot number
// as well.
void releaseSlot(LightEngineState &state, int i, bool diamond)
{
    // With every slot taken the cursor stands on slot 0, which the shift
    // frees: it stays there. Moving it up would hand the next press slot 1,
    // which the shift has just filled with a live ring.
    const bool allTaken = state.nextRingSlot == 0 && state.ring[0].inUse();
    for (int k = i; k >= 1; --k) {
        LightRingSlot &to = state.ring[k];
        const LightRingSlot &from = state.ring[k - 1];
        to.row = from.row;
        to.column = from.column;
        to.radius = from.radius;
        if (diamond) {
            to.colorIndex = from.colorIndex;
            to.order = from.order;
        }
    }
    state.ring[0].row = LightRingSlot::Free;
    state.ring[0].column = LightRingSlot::Free;
    if (!allTaken)
        state.nextRingSlot = qMin(state.nextRingSlot + 1, LightRingSlotCount - 1);
}

// After slot i was painted: an odd direction shrinks the ring to radius 0
// and then frees it; an even one grows it while its paint lit keys.
void moveRing(LightEngineState &state, int i, bool lit, bool diamond)
{
    LightRingSlot &slot = state.ring[i];
    if (oddDirection(state)) {
        if (slot.radius == 0)
            releaseSlot(state, i, diamond);
        else
            --slot.radius;
    } else if (lit && slot.radius < 255) {
        ++slot.radius;
    } else {
        releaseSlot(state, i, diamond);
    }
}

// Adds to an accumulator; true (and the accumulator back to 0) once it
// reaches the limit (atLimit) or passes it.
bool accumulate(quint16 &accumulator, int add, int limit, bool atLimit)
{
    accumulator = quint16(accumulator + add);
    const bool acts = atLimit ? accumulator >= limit : accumulator > limit;
    if (acts)
        accumulator = 0;
    return acts;
}

// The band of ten diamonds of a ripple slot: diamond i stands at key
// distance radius - i around the slot's key. Returns whether any key of the
// band lies on the grid.
bool paintRippleBand(LightEngineState &state, const LightRingSlot &slot)
{
    if (!slotOnGrid(slot))
        return false;
    const int R = slot.radius;
    const QColor color = state.keyboard.fullColor
                             ? QColor::fromRgb(twinklePalette[std::min<int>(slot.colorIndex, 6)])
                             : keyForeground(state);
    bool lit = false;
    for (int i = 0; i <= 9 && i <= R; ++i) {
        const int d = R - i;
        const int level = RippleBandLevels[9 - i];
        for (int j = -qMin(d, int(slot.row)); j <= qMin(d, LightRows - 1 - slot.row); ++j) {
            const int row = slot.row + j;
            const int across = d - qAbs(j);
            const int columns[2] = {slot.column - across, slot.column + across};
            for (int n = 0; n < (across == 0 ? 1 : 2); ++n) {
                const int column = columns[n];
                if (!onLightGrid(row, column))
                    continue;
                lit = true;
                ledStateData &k = state.keyStates[row][column];
                if (k.level == 0 || level > 204) {
                    k.aux = slot.order;
                    k.phase = i < 5 ? 0 : 2;
                    k.level = level;
                    setStateColor(k, color);
                }
            }
        }
    }
    return lit;
}

// The radius a ring starts with: its widest for an odd direction (it then
// shrinks towards the key), else 0.
quint8 startRadius(const LightEngineState &state, int column)
{
    return quint8(oddDirection(state) ? qMax(column, LastColumn - column) : 0);
}

quint8 nextCursor(quint8 cursor)
{
    return cursor >= LightEngineState::AutoRippleSequenceLength - 1 ? 0 : quint8(cursor + 1);
}

} // namespace

ReactiveAccumulators reactiveAccumulators()
{
    return g_accumulators;
}

void resetReactiveAccumulators()
{
    g_accumulators = ReactiveAccumulators();
}

void pressRingKey(LightEngineState &state)
{
    const int row = state.lastPressedRow;
    const int column = state.lastPressedColumn;
    if (!onLightGrid(row, column))
        return;
    const int s = qBound(0, state.nextRingSlot, LightRingSlotCount - 1);
    if (s == 0 && state.ring[0].inUse())
        return;
    LightRingSlot &slot = state.ring[s];
    slot.row = quint8(row);
    slot.column = quint8(column);
    slot.colorIndex = quint8(state.random.next() % 7);
    slot.order = quint8(s);
    slot.radius = state.keyMode == LightEffectFireworks ? 0 : startRadius(state, column);
    state.nextRingSlot = s > 0 ? s - 1 : 0;
}

// ---- Reactive and Cross -------------------------------------------------------

namespace {

void lightPressedKey(LightEngineState &state, ledStateData &k)
{
    if (state.keyboard.fullColor) {
        lightPulseStart(k, 255);
    } else {
        setStateColor(k, keyForeground(state));
        k.level = 255;
        k.phase = 2;
        k.aux = 9;
    }
}

void stepPressedKeys(LightEngineState &state, bool cross)
{
    const zoneEffectData &w = state.keyboard.working;
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &k = state.keyStates[r][c];
            int alpha;
            if (state.keyboard.fullColor) {
                if (stepLevel(k.level, 14, quint8(k.phase))) {
                    if (cross && k.aux == 0)
                        setStateColor(k, keyBackground(state));
                    pulseCountdown(k);
                }
                alpha = pulseAlpha(w, k.level, k.aux);
            } else {
                if (stepLevel(k.level, 2, quint8(k.phase))) {
                    k.phase = 0;
                    setStateColor(k, keyBackground(state));
                    k.level = 0;
                }
                alpha = litAlpha(w, k.level);
            }
            finishKey(state, r, c, alpha, factor);
        }
    }
}

} // namespace

int initReactiveKeys(LightEngineState &state)
{
    fillKeys(state, keyBackground(state));
    return LightEffectReactive;
}

int initCrossKeys(LightEngineState &state)
{
    fillKeys(state, keyBackground(state));
    return LightEffectCross;
}

void pressReactiveKey(LightEngineState &state)
{
    if (!onLightGrid(state.lastPressedRow, state.lastPressedColumn))
        return;
    lightPressedKey(state, state.keyStates[state.lastPressedRow][state.lastPressedColumn]);
}

void pressCrossKeys(LightEngineState &state)
{
    const int row = state.lastPressedRow;
    const int column = state.lastPressedColumn;
    if (!onLightGrid(row, column))
        return;
    for (int r = 0; r < LightRows; ++r)
        lightPressedKey(state, state.keyStates[r][column]);
    for (int c = 0; c < LightColumns; ++c)
        lightPressedKey(state, state.keyStates[row][c]);
}

void stepReactiveKeys(LightEngineState &state)
{
    stepPressedKeys(state, false);
}

void stepCrossKeys(LightEngineState &state)
{
    stepPressedKeys(state, true);
}

// ---- Aurora -----------------------------------------------------------------------

namespace {

// Paints both sparks of every live slot, then moves its ring.
void advanceAurora(LightEngineState &state)
{
    const bool full = state.keyboard.fullColor;
    if (!accumulate(g_accumulators.aurora, full ? 8 : 1, state.ringThreshold, true))
        return;
    for (int i = 0; i < LightRingSlotCount; ++i) {
        const LightRingSlot &slot = state.ring[i];
        if (!slot.inUse())
            continue;
        bool lit = false;
        const int columns[2] = {slot.column - slot.radius, slot.column + slot.radius};
        for (int column : columns) {
            if (!onLightGrid(slot.row, column))
                continue;
            lit = true;
            ledStateData &k = state.keyStates[slot.row][column];
            if (full) {
                lightPulseStart(k, 0);
            } else {
                setStateColor(k, keyForeground(state));
                k.level = 255;
                k.phase = 2;
                k.aux = 1;
            }
        }
        moveRing(state, i, lit, false);
    }
}

} // namespace

int initAuroraKeys(LightEngineState &state)
{
    const bool full = state.keyboard.fullColor;
    fillKeys(state, full ? QColor(0, 0, 0) : keyBackground(state));
    state.ringThreshold = full ? 255 : 40;
    clearRingSlots(state);
    return LightEffectAurora;
}

void stepAuroraKeys(LightEngineState &state)
{
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        fadeRow(state, r, false, factor);
        // The rings move six times a tick, once after each row.
        advanceAurora(state);
    }
}

// ---- Ripple -----------------------------------------------------------------------

namespace {

// Column bars: the slot's two columns at its radius, in every row.
void advanceRippleBars(LightEngineState &state)
{
    const bool full = state.keyboard.fullColor;
    if (!accumulate(g_accumulators.rippleBars, full ? 8 : 11, 47, false))
        return;
    for (int i = 0; i < LightRingSlotCount; ++i) {
        const LightRingSlot &slot = state.ring[i];
        if (!slot.inUse())
            continue;
        bool lit = false;
        const int columns[2] = {slot.column - slot.radius, slot.column + slot.radius};
        for (int column : columns) {
            if (column < 0 || column > LastColumn)
                continue;
            lit = true;
            for (int r = 0; r < LightRows; ++r) {
                ledStateData &k = state.keyStates[r][column];
                if (full) {
                    k.aux = 9 - slot.radius % 9;
                } else {
                    setStateColor(k, keyForeground(state));
                    k.level = 255;
                }
                k.phase = full ? 1 : 2;
            }
        }
        moveRing(state, i, lit, false);
    }
}

void stepRippleBars(LightEngineState &state)
{
    const bool full = state.keyboard.fullColor;
    const zoneEffectData &w = state.keyboard.working;
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &k = state.keyStates[r][c];
            if (full)
                setStateColor(k, fullColor(k.aux));
            if (k.phase == 0)
                setStateColor(k, keyBackground(state));
            else if (stepLevel(k.level, full ? 8 : 12, quint8(k.phase)))
                k.phase = nextPhase(k.phase);
            finishKey(state, r, c, litAlpha(w, k.level), factor);
        }
    }
    advanceRippleBars(state);
}

// The per-key part of the diamond ripples (Ripple on other MCUs, Auto
// Ripple): lit keys rise or fall by 10, then rest.
void stepDiamondKeys(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &k = state.keyStates[r][c];
            if (k.phase != 0 && stepLevel(k.level, 10, quint8(k.phase))) {
                k.phase = nextPhase(k.phase);
                k.aux = 0;
            }
            finishKey(state, r, c, litAlpha(w, k.level), factor);
        }
    }
}

void stepRippleDiamonds(LightEngineState &state)
{
    stepDiamondKeys(state);
    if (!accumulate(g_accumulators.rippleDiamonds, 11, 41, false))
        return;
    for (int i = LightRingSlotCount - 1; i >= 0; --i) {
        if (!state.ring[i].inUse())
            continue;
        const bool lit = paintRippleBand(state, state.ring[i]);
        moveRing(state, i, lit, true);
    }
}

} // namespace

int initRippleKeys(LightEngineState &state)
{
    fillKeys(state, state.keyboard.fullColor ? QColor(0, 0, 0) : keyBackground(state));
    clearRingSlots(state);
    return state.keyboard.working.ledType != LightEffectRipple ? LightEffectAutoRipple : LightEffectRipple;
}

void stepRippleKeys(LightEngineState &state)
{
    if (state.nonNucMcu)
        stepRippleDiamonds(state);
    else
        stepRippleBars(state);
}

// ---- Speed Respond -------------------------------------------------------------

namespace {

int speedRespondRows(const LightEngineState &state)
{
    return qBound(0, state.speedRespondRows, SpeedRespondMaxRows);
}

// The outermost lit row: counted from the top edge (odd direction) or the
// bottom edge (even).
int outermostRow(const LightEngineState &state, int rows)
{
    return qBound(0, oddDirection(state) ? rows - 1 : LightRows - rows, LightRows - 1);
}

} // namespace

int initSpeedRespondKeys(LightEngineState &state)
{
    fillKeys(state, state.keyboard.fullColor ? QColor(0, 0, 0) : keyForeground(state));
    state.speedRespondRows = 0;
    return LightEffectSpeedRespond;
}

void pressSpeedRespond(LightEngineState &state)
{
    int rows = speedRespondRows(state);
    if (rows == 0) {
        rows = 1;
    } else if (rows < SpeedRespondMaxRows && state.keyStates[outermostRow(state, rows)][0].level > 120) {
        ++rows;
    }
    state.speedRespondRows = rows;
    const bool odd = oddDirection(state);
    for (int i = 0; i < rows; ++i) {
        const int r = odd ? i : LightRows - 1 - i;
        const int level = 255 - 20 * i;
        for (ledStateData &k : state.keyStates[r]) {
            k.level = level;
            k.phase = 2;
            if (state.keyboard.fullColor)
                setStateColor(k, QColor::fromRgb(speedRespondPalette[i]));
        }
        qCDebug(lcLight).noquote().nospace()
            << "------------------***responesRowCnt:" << rows << "  temp:" << r << "  colorAlpha:" << level;
    }
}

void stepSpeedRespondKeys(LightEngineState &state)
{
    const zoneEffectData &w = state.keyboard.working;
    const int factor = lightDarkenFactor(state.keyboard);
    const int rows = speedRespondRows(state);
    const int active = rows > 0 ? outermostRow(state, rows) : -1;
    bool emptied = false;
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            ledStateData &k = state.keyStates[r][c];
            // The outermost row always falls, whatever its phase.
            if (r == active && stepLevel(k.level, 25, 2)) {
                k.phase = 0;
                emptied = true;
            }
            finishKey(state, r, c, litAlpha(w, k.level), factor);
        }
    }
    if (emptied && rows > 0)
        state.speedRespondRows = rows - 1;
}

// ---- Auto Ripple ---------------------------------------------------------------

namespace {

// Moves the centre cursor to the next entry of the 15 centres (entries of
// 15 are skipped); false after a hundred entries without one.
bool nextAutoRippleCentre(LightEngineState &state, int &centre)
{
    for (int tries = 0; tries < LightEngineState::AutoRippleSequenceLength; ++tries) {
        state.autoRippleCentreCursor = nextCursor(state.autoRippleCentreCursor);
        const int entry = state.autoRippleCentres[state.autoRippleCentreCursor];
        if (entry < LightAutoRippleCentreCount) {
            centre = entry;
            return true;
        }
    }
    return false;
}

} // namespace

int initAutoRippleKeys(LightEngineState &state)
{
    const int mode = initRippleKeys(state);
    // Every start draws the same two sequences.
    state.random.seed(3);
    for (int i = 0; i < LightEngineState::AutoRippleSequenceLength; ++i) {
        state.autoRippleColors[i] = quint8(state.random.next() % 8);
        state.autoRippleCentres[i] = quint8(state.random.next() % 16);
    }
    return mode;
}

void stepAutoRippleKeys(LightEngineState &state)
{
    stepDiamondKeys(state);
    if (!accumulate(g_accumulators.autoRipple, 11, 41, false))
        return;
    const int last = LightRingSlotCount - 1;
    LightRingSlot &slot = state.ring[last];
    if (slot.inUse()) {
        const bool lit = paintRippleBand(state, slot);
        moveRing(state, last, lit, true);
        return;
    }
    state.autoRippleColorCursor = nextCursor(state.autoRippleColorCursor);
    slot.colorIndex = state.autoRippleColors[state.autoRippleColorCursor];
    int centre = 0;
    if (!nextAutoRippleCentre(state, centre))
        return;
    const int packed = lightAutoRippleCentres[centre];
    slot.row = quint8(packed >> 5);
    slot.column = quint8(packed & 31);
    slot.radius = startRadius(state, slot.column);
}

// ---- Streaks: Striation and Fireworks ------------------------------------------

namespace {

// The streak effects start on dark keys (full colour) or on the foreground
// colour, with the streak pace of the colour mode.
void startStreakKeys(LightEngineState &state)
{
    const bool full = state.keyboard.fullColor;
    fillKeys(state, full ? QColor(0, 0, 0) : keyForeground(state));
    state.ringThreshold = full ? 255 : 40;
}

// One tick of a streak effect: every row fades; true on the ticks on which
// the streaks move on.
bool fadeAndPaceStreaks(LightEngineState &state, bool fadeFlag)
{
    const int factor = lightDarkenFactor(state.keyboard);
    for (int r = 0; r < LightRows; ++r)
        fadeRow(state, r, fadeFlag, factor);
    return accumulate(state.streakAccumulator, state.keyboard.fullColor ? 45 : 7, state.ringThreshold, true);
}

} // namespace

// ---- Striation -----------------------------------------------------------------

int initStriationKeys(LightEngineState &state)
{
    std::copy(std::begin(lightStriationStart), std::end(lightStriationStart), state.striation);
    startStreakKeys(state);
    state.streakAccumulator = 0;
    return LightEffectStriation;
}

void stepStriationKeys(LightEngineState &state)
{
    if (!fadeAndPaceStreaks(state, false))
        return;
    const bool full = state.keyboard.fullColor;
    const bool odd = oddDirection(state);
    for (int r = 0; r < LightRows; ++r) {
        quint8 &cursor = state.striation[r];
        --cursor;
        if (cursor < LightColumns) {
            ledStateData &k = state.keyStates[r][odd ? cursor : LastColumn - cursor];
            if (full) {
                lightPulseStart(k, 0);
            } else {
                k.level = 255;
                k.phase = 2;
            }
        }
        if (cursor == 0)
            cursor = LightColumns;
    }
}

// ---- Fireworks -----------------------------------------------------------------

QVector<LightKeyPos> fireworkRingKeys(int row, int column, int ring)
{
    QVector<LightKeyPos> keys;
    const int c = column;
    const auto add = [&keys](int r, int col) {
        if (onLightGrid(r, col))
            keys.append({r, col});
    };
    // Rows 2 and 3 are shifted half a key: the columns above row 3 and below
    // row 2 lie one off.
    const int above = (row == 3 && c > 0) ? c - 1 : c;
    const int below = (row == 2 && c < LastColumn) ? c + 1 : c;
    switch (ring) {
    case 0:
        add(row, c);
        break;
    case 1:
        if (row > 0) {
            add(row - 1, above);
            if (c < LastColumn)
                add(row - 1, above + 1);
        }
        if (row < LightRows - 1) {
            add(row + 1, below);
            if (below > 0)
                add(row + 1, below - 1);
        }
        if (c > 0)
            add(row, c - 1);
        if (c < LastColumn)
            add(row, c + 1);
        break;
    case 2: {
        if (row > 0) {
            if (above > 0)
                add(row - 1, above - 1);
            if (above < LastColumn - 1)
                add(row - 1, above + 2);
        }
        if (row > 1) {
            const int a = (row == 4 && c > 0) ? c - 1 : above;
            add(row - 2, a);
            if (a < LastColumn)
                add(row - 2, a + 1);
            if (a < LastColumn - 1)
                add(row - 2, a + 2);
        }
        if (row < LightRows - 1) {
            if (below < LastColumn)
                add(row + 1, below + 1);
            if (below > 1)
                add(row + 1, below - 2);
        }
        if (row < LightRows - 2) {
            const int b = (row == 1 && c < LastColumn) ? c + 1 : below;
            add(row + 2, b);
            if (b > 0)
                add(row + 2, b - 1);
            if (b > 1)
                add(row + 2, b - 2);
        }
        if (c > 1)
            add(row, c - 2);
        if (c < LastColumn - 1)
            add(row, c + 2);
        break;
    }
    default:
        break;
    }
    return keys;
}

int initFireworksKeys(LightEngineState &state)
{
    startStreakKeys(state);
    clearRingSlots(state);
    return LightEffectFireworks;
}

void stepFireworksKeys(LightEngineState &state)
{
    if (!fadeAndPaceStreaks(state, true))
        return;
    const bool full = state.keyboard.fullColor;
    for (int i = 0; i < LightRingSlotCount; ++i) {
        const LightRingSlot &slot = state.ring[i];
        if (!slot.inUse())
            continue;
        const int ring = slot.radius;
        const QVector<LightKeyPos> keys =
            slotOnGrid(slot) ? fireworkRingKeys(slot.row, slot.column, ring) : QVector<LightKeyPos>();
        for (const LightKeyPos &p : keys) {
            ledStateData &k = state.keyStates[p.row][p.column];
            if (full) {
                lightPulseStart(k, 0);
            } else {
                k.level = lightFireworkStartLevels[qBound(0, ring, 2)];
                k.phase = 1;
            }
        }
        moveRing(state, i, !keys.isEmpty(), false);
    }
}
