// Record handling, speed and brightness rules, key-press reactions, colour
// blending and the music bars of the keyboard light engine.

#include "lightenginecore.h"

#include "lightmodes.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// Step for a zone whose brightness range is not positive, where 160 / range cannot be used; it
// equals the step for a range of 5.
constexpr int DefaultBrightnessStep = 32;

int bounded(int value)
{
    return qBound(0, value, 255);
}

// An index outside the table takes its first or last entry, so a speed beyond the table is still
// usable.
template<int N>
int fromTable(const int (&table)[N], int index)
{
    return table[qBound(0, index, N - 1)];
}

} // namespace

LightEngineState::LightEngineState()
{
    // A default QColor is invalid with full alpha, so the side LEDs are given a valid transparent
    // black.
    for (QColor &c : sideFrame)
        c = QColor(0, 0, 0, 0);
    std::copy(std::begin(lightStriationStart), std::end(lightStriationStart), striation);
}

// Keeps the record untouched in stored and derives the working copy from it. The brightness step
// comes from the range set by setZoneRanges, so a changed range reaches the step only with the
// next record taken.
void takeZoneRecord(LightZoneEffect &zone, const colorInfoData &record)
{
    zone.stored = record;
    zone.fullColor = record.ledModeType != 0;

    zoneEffectData &w = zone.working;
    w.ledType = record.ledType;
    // Working brightness counts from 1, so record values 0..max become the 1..range that
    // lightDarkenLevel expects.
    w.ledBrightness = record.ledBrightness + 1;
    w.ledSpeed = record.ledSpeed;
    w.ledModeR = record.ledModeR;
    w.ledModeG = record.ledModeG;
    w.ledModeB = record.ledModeB;
    w.ledBgR = record.ledBgR;
    w.ledBgG = record.ledBgG;
    w.ledBgB = record.ledBgB;
    w.ledDirection = record.ledDirection;
    // Directions 6 and 7 fold onto 0 and 1, the two that hueStepByDirection acts on; stored keeps
    // the original value.
    if (w.ledDirection == 6)
        w.ledDirection = 0;
    if (w.ledDirection == 7)
        w.ledDirection = 1;
    w.ledModeType = record.ledModeType;
    w.ledOpenOrClose = record.ledOpenOrClose;
    w.ledUpdate = record.ledUpdate;

    // Integer division: a range of 5 gives 32, so the dimmest level darkens by 4 * 32 = 128 and
    // the factor reaches 228.
    zone.brightnessStep = zone.brightnessRange > 0 ? 160 / zone.brightnessRange : DefaultBrightnessStep;
}

void setZoneRanges(LightZoneEffect &zone, int speedMax, int brightnessMax)
{
    zone.speedMax = speedMax;
    zone.brightnessRange = brightnessMax + 1;
}

// The zones choose differently: a maximum below 4 still uses the five-level table for the
// keyboard, but the ten-level one for the side light.
int lightSpeedInterval(LightZone zone, int speedMax, int speed)
{
    const bool fiveLevels = zone == LightZone::Keyboard ? speedMax <= 4 : speedMax == 4;
    return fiveLevels ? fromTable(lightSpeedIntervals::fiveLevels, speed)
                      : fromTable(lightSpeedIntervals::tenLevels, speed);
}

int zoneSpeedInterval(LightZone zone, const LightZoneEffect &effect)
{
    return lightSpeedInterval(zone, effect.speedMax, effect.working.ledSpeed);
}

int lightDarkenLevel(const LightZoneEffect &zone)
{
    // The level map takes working brightness i (1..range) to range + 1 - i;
    // the darkening level is that minus 1.
    const int w = zone.working.ledBrightness;
    const int n = zone.brightnessRange;
    // A brightness outside 1..range counts as full brightness, which also covers a range of 0.
    if (w < 1 || w > n)
        return 0;
    return n - w;
}

// A percentage for QColor::darker. With range 5 and step 32, working brightness 3 gives level 2
// and a factor of 164.
int lightDarkenFactor(const LightZoneEffect &zone)
{
    return 100 + lightDarkenLevel(zone) * zone.brightnessStep;
}

QColor finishLightColor(const QColor &color, int factor)
{
    // A factor of 100 skips darker and its conversion through HSV, so a full-brightness colour
    // keeps its exact channels.
    return factor == 100 ? color : color.darker(factor);
}

// Moves the level up in phase 1 and down in phase 2, and returns the phase that has just hit its
// end, else 0. Landing exactly on an end is not reported until the next call: 245 + 10 gives 255
// and returns 0, and the following step returns 1. Other phases leave the level alone.
quint8 stepLevel(int &level, quint8 step, quint8 phase)
{
    if (phase == 1) {
        if (level + step > 255) {
            level = 255;
            return 1;
        }
        level += step;
    } else if (phase == 2) {
        if (level < step) {
            level = 0;
            return 2;
        }
        level -= step;
    }
    return 0;
}

namespace {

// One channel moved by step, saturating at 0 and 255.
int moved(int channel, int step, bool up)
{
    return up ? qMin(255, channel + step) : qMax(0, channel - step);
}

} // namespace

// Walks the fully saturated hues by moving one channel while the other two stay at 0 or 255.
// Forward runs green, yellow, red, magenta, blue, cyan and back to green. Saturation makes each
// leg end exactly on a corner, where the next row takes over: with step 10, (250,255,0) becomes
// (255,255,0) and then (255,245,0). A colour off this path, such as white or grey, is returned
// unchanged.
QColor hueStep(const QColor &color, bool reverse, int step)
{
    int r = color.red();
    int g = color.green();
    int b = color.blue();
    const bool fwd = !reverse;
    // The first row whose colour and channel tests hold acts.
    if (g == 255 && b == 0 && (fwd ? r != 255 : r != 0))
        r = moved(r, step, fwd);
    else if (g == 0 && b == 255 && (fwd ? r != 0 : r != 255))
        r = moved(r, step, !fwd);
    else if (b == 255 && r == 0 && (fwd ? g != 255 : g != 0))
        g = moved(g, step, fwd);
    else if (b == 0 && r == 255 && (fwd ? g != 0 : g != 255))
        g = moved(g, step, !fwd);
    else if (r == 255 && g == 0 && (fwd ? b != 255 : b != 0))
        b = moved(b, step, fwd);
    else if (r == 0 && g == 255 && (fwd ? b != 0 : b != 255))
        b = moved(b, step, !fwd);
    else
        return color;
    QColor out(r, g, b);
    // The three-channel constructor makes an opaque colour, so the caller's alpha has to be put
    // back.
    out.setAlpha(color.alpha());
    return out;
}

QColor hueStepByDirection(const QColor &color, int direction, int step)
{
    if (direction != 0 && direction != 1)
        return color;
    return hueStep(color, direction == 1, step);
}

namespace {

bool blackBackground(const zoneEffectData &w)
{
    return w.ledBgR == 0 && w.ledBgG == 0 && w.ledBgB == 0;
}

} // namespace

// On a black background the alpha follows the level up to 200; on any other background it is fixed
// at 180.
int litAlpha(const zoneEffectData &w, int level)
{
    return blackBackground(w) ? qMin(level, 200) : 180;
}

// Like litAlpha, except that aux 1..9 also holds the alpha at 180 on a black background.
int pulseAlpha(const zoneEffectData &w, int level, int aux)
{
    if (!blackBackground(w) || (aux >= 1 && aux <= 9))
        return 180;
    return qMin(level, 200);
}

// QColor turns invalid when a channel is out of range, so each one is clamped first.
QColor lightRgb(int red, int green, int blue, int alpha)
{
    return QColor(bounded(red), bounded(green), bounded(blue), bounded(alpha));
}

// Weights the two colours by level and 255 - level. Dividing by 256 rounds slightly down: a
// channel of 255 at level 255 comes out as 254.
QColor blendColor(const QColor &state, int level, const QColor &other)
{
    const int rest = 255 - level;
    return lightRgb((state.red() * level + rest * other.red()) / 256,
                    (state.green() * level + rest * other.green()) / 256,
                    (state.blue() * level + rest * other.blue()) / 256);
}

void setEngineModel(LightEngineState &state, const QString &model)
{
    state.model = model;
    // Only the address is kept, so the traits returned by modelTraits must outlive the state.
    state.traits = &modelTraits(model);
}

// A layout that is not listed keeps the index the caller already has.
int keyPathLastIndex(int layoutId, int current)
{
    switch (layoutId) {
    case 61: case 62: case 63: case 65:
        return 74;
    case 68: case 69:
        return 79;
    case 81: case 82: case 84:
        return 95;
    case 83: case 87: case 88: case 91:
        return 107;
    case 97: case 98: case 99:
        return 113;
    case 104: case 108:
        return 131;
    default:
        return current;
    }
}

// Fills the frame with the raw state colours, ignoring level and background. Custom mode leaves
// the existing frame as it is.
void setKeyFrameMode(LightEngineState &state, int mode)
{
    state.keyMode = mode;
    if (mode == LightEffectCustom)
        return;
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            const ledStateData &s = state.keyStates[r][c];
            state.keyFrame[r * LightColumns + c] = lightRgb(s.red, s.green, s.blue, 255);
        }
    }
}

void setSideFrameMode(LightEngineState &state, int mode)
{
    state.sideMode = mode;
    // The segment count may exceed the side arrays; LEDs past the count keep their previous frame
    // colour.
    const int count = qBound(0, state.sideSegmentCount, LightSideCount);
    for (int i = 0; i < count; ++i) {
        const ledStateData &s = state.sideStates[i];
        state.sideFrame[i] = lightRgb(s.red, s.green, s.blue, 0);
    }
}

void clearRingSlots(LightEngineState &state)
{
    for (LightRingSlot &slot : state.ring) {
        // Zero is a valid grid position, so an empty slot needs the Free marker in both row and
        // column.
        slot.row = LightRingSlot::Free;
        slot.column = LightRingSlot::Free;
        slot.radius = 0;
    }
    state.nextRingSlot = LightRingSlotCount - 1;
}

void setCustomKeyState(LightEngineState &state, int row, int column, const QColor &color)
{
    if (!onLightGrid(row, column))
        return;
    ledStateData &s = state.keyStates[row][column];
    // Resets phase, aux and the other fields first, so nothing from an earlier effect stays with
    // the key.
    s = ledStateData();
    s.red = color.red();
    s.green = color.green();
    s.blue = color.blue();
    s.level = 255;
}

// Returns whether the position is on the grid, not whether the mode reacted; an off-grid press
// leaves the last pressed key unchanged.
bool triggerKeyPress(LightEngineState &state, int row, int column)
{
    if (!onLightGrid(row, column))
        return false;
    state.lastPressedRow = row;
    state.lastPressedColumn = column;
    // The mode's press reads the key from lastPressedRow and lastPressedColumn.
    const KeyLightMode *mode = findKeyLightMode(state.keyMode);
    if (mode && mode->press)
        mode->press(state);
    return true;
}

QColor keyEffectColor(const LightEngineState &state, int row, int column)
{
    if (!onLightGrid(row, column))
        return QColor(0, 0, 0, 255);
    const ledStateData &s = state.keyStates[row][column];
    const zoneEffectData &w = state.keyboard.working;
    const QColor own = lightRgb(s.red, s.green, s.blue);
    const QColor background = lightRgb(w.ledBgR, w.ledBgG, w.ledBgB);

    switch (state.keyMode) {
    case 5: case 6: case 7: case 11: case 15: case 16:
        if (state.keyboard.fullColor) {
            // Countdowns 1..8 blend towards the next even palette colour;
            // 0, 9 and anything out of the palette towards the background.
            int c = s.aux;
            // With full colour, aux 3 is raised to 4 and blends towards palette entry 4, while aux
            // 8 uses entry 8 directly.
            if (c > 0 && c < 9) {
                if (c % 2 != 0)
                    ++c;
                return blendColor(own, s.level, QColor::fromRgb(fullColorPalette[c]));
            }
        }
        break;
    default:
        break;
    }
    return blendColor(own, s.level, background);
}

// A positive count in the model's traits overrides the requested one.
int musicBarCount(const ModelTraits &model, int requested)
{
    return model.musicBars > 0 ? model.musicBars : requested;
}

int musicBarCount(const QString &model, int requested)
{
    return musicBarCount(modelTraits(model), requested);
}

int musicKeyColumns(int layoutId)
{
    switch (layoutId) {
    case 34:
        return 7;
    case 61: case 62: case 63: case 65:
        return 15;
    case 68: case 84:
        return 16;
    case 69: case 81: case 82: case 83:
        return 17;
    case 87: case 88: case 91:
        return 18;
    case 97: case 98: case 99:
        return 19;
    default:
        return 22;
    }
}

// Shares the columns evenly and gives the remainder, one each, to the middle bars: 17 columns over
// 5 bars become 3, 4, 4, 3, 3. With more bars than columns, the outer bars get none.
QVector<int> musicColumnsPerBar(int columns, int bars)
{
    bars = qMax(bars, 1);
    const int q = columns / bars;
    const int r = columns % bars;
    QVector<int> counts(bars, q);
    if (r > 0) {
        const int first = bars / 2 - r / 2;
        for (int i = first; i < first + r; ++i)
            counts[i] = q + 1;
    }
    // Zero entries pad the list to at least the grid width.
    while (counts.size() < LightColumns)
        counts.append(0);
    return counts;
}

// Reads the model's traits, so the model must be set before the bars are laid out.
void initMusicBars(LightEngineState &state, int layoutId, int bars, double lowHz, double highHz)
{
    // A count below 1 would leave the columns without a bar: one bar then
    // takes them all.
    const int count = qMax(musicBarCount(*state.traits, bars), 1);
    state.layoutId = layoutId;
    state.bars = QVector<MusicBar>(count);
    state.lowHz = lowHz;
    state.highHz = highHz;
    state.columnsPerBar = musicColumnsPerBar(musicKeyColumns(layoutId), count);

    // Columns beyond the layout's width stay assigned to bar 0.
    std::fill(std::begin(state.columnToBar), std::end(state.columnToBar), 0);
    int column = 0;
    for (int b = 0; b < count && column < LightColumns; ++b) {
        for (int i = 0; i < state.columnsPerBar[b] && column < LightColumns; ++i)
            state.columnToBar[column++] = b;
    }
}

// Each bar takes the highest amplitude within its equal share of lowHz..highHz. The bars are
// cleared first, so an empty spectrum or an unusable range leaves them silent.
void foldSpectrum(LightEngineState &state, const FrequencySpectrum &spectrum)
{
    const int count = state.bars.size();
    for (MusicBar &bar : state.bars)
        bar = MusicBar();
    if (count == 0 || !(state.highHz > state.lowHz))
        return;
    const double width = (state.highHz - state.lowHz) / count;
    for (const FrequencySpectrum::Element &e : spectrum) {
        // The upper limit is exclusive, and the negated test also drops a NaN frequency.
        if (!(e.frequency >= state.lowHz && e.frequency < state.highHz))
            continue;
        // With 10 bars over 0..1000 Hz, 250 Hz falls in bar 2. The clamp catches a quotient that
        // rounds up to count just below highHz.
        const int index = qBound(0, int((e.frequency - state.lowHz) / width), count - 1);
        MusicBar &bar = state.bars[index];
        bar.value = qMax(bar.value, e.amplitude);
        bar.clipped = bar.clipped || e.clipped;
    }
}

// The result is the index of the top lit row counted from the bottom, so height 0 still lights one
// row and 5 lights all six.
int musicBarHeight(double value)
{
    if (value >= 0.7)
        return 5;
    if (value >= 0.55)
        return 4;
    if (value >= 0.4)
        return 3;
    if (value >= 0.25)
        return 2;
    if (value >= 0.1)
        return 1;
    return 0;
}

void lightMusicColumns(LightEngineState &state, int first, int count, int height)
{
    for (int r = 0; r < LightRows; ++r) {
        // r counts upwards from the bottom row, while grid rows count down from the top.
        const int row = LightRows - 1 - r;
        for (int c = qMax(first, 0); c < first + count && c < LightColumns; ++c) {
            ledStateData &s = state.keyStates[row][c];
            if (r > height) {
                s.level = 0;
                s.phase = 0;
                s.spare = 0;
            } else {
                s.level = 255;
                // Only the top lit row gets phase 2, the falling phase of stepLevel; the rows
                // below it hold their level.
                s.phase = r == height ? 2 : 0;
                s.spare = height;
            }
        }
    }
}

// Turns the folded bar values into key levels, placing the bars side by side from column 0.
// Without musicBarDirection no key state changes.
void musicBarsToKeys(LightEngineState &state)
{
    int start = 0;
    for (int b = 0; b < state.bars.size(); ++b) {
        const int height = musicBarHeight(state.bars[b].value);
        // value() yields 0 for a bar without an entry, which then lights nothing.
        const int columns = state.columnsPerBar.value(b);
        if (state.musicBarDirection)
            lightMusicColumns(state, start, columns, height);
        start += columns;
    }
}
