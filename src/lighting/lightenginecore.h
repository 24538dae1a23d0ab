#pragma once

// The keyboard light engine's state and arithmetic as plain data and plain
// functions: no widgets, no threads, no device. lightDealMain wraps them with
// its tickers, the key buttons and the transport; tests drive them tick by
// tick.

#include "frequencyspectrum.h"
#include "ledeffectstate.h"
#include "lighteffecttables.h"
#include "modeltraits.h"
#include "xmlrecords.h"

#include <QColor>
#include <QString>
#include <QVector>

constexpr int LightKeyCount = LightRows * LightColumns;
constexpr int LightSideCount = 60;
constexpr int LightRingSlotCount = 20;

// Engine ids of the keyboard effects that the engine itself treats apart.
enum LightEffectId {
    LightEffectStatic = 0,
    LightEffectReactive = 6,
    LightEffectAurora = 7,
    LightEffectRipple = 8,
    LightEffectCustom = 10,
    LightEffectCross = 11,
    LightEffectSpeedRespond = 12,
    LightEffectAutoRipple = 14,
    LightEffectStriation = 15,
    LightEffectFireworks = 16,
    LightEffectMusic = 100,
};

// Ticker intervals in ms by speed level; a higher speed ticks faster.
namespace lightSpeedIntervals {
constexpr int fiveLevels[5] = {28, 25, 19, 14, 8};
constexpr int tenLevels[10] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};
} // namespace lightSpeedIntervals

// Ticker interval of the music effect, whatever its speed.
constexpr int LightMusicIntervalMs = 14;

// Fireworks: the level a key starts from at ring distance 0, 1 and 2.
constexpr quint8 lightFireworkStartLevels[3] = {0, 80, 160};

// Auto Ripple: the keys its ripples start from, each row * 32 + column.
constexpr int LightAutoRippleCentreCount = 15;
constexpr quint8 lightAutoRippleCentres[LightAutoRippleCentreCount] = {34,  162, 100, 6,   39,  103, 115, 109,
                                                                       171, 16,  178, 172, 81,  105, 144};

// First values of the Striation cursors, one per row.
constexpr quint8 lightStriationStart[LightRows] = {21, 31, 41, 51, 61, 71};

// The pseudo-random source of the effects: the linear congruential generator
// of the C runtime's rand(), 15-bit results, so a seed always gives the same
// sequence. Tests seed it to make the random effects repeatable.
class LightRandom
{
public:
    void seed(quint32 value) { m_state = value; }
    int next()
    {
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7FFFu);
    }

private:
    quint32 m_state = 1;
};

enum class LightZone { Keyboard, Side };

// One zone's effect: the record as handed in, its working copy, the ranges
// the device reported and the brightness step.
struct LightZoneEffect
{
    colorInfoData stored;
    zoneEffectData working;
    bool fullColor = false;
    int speedMax = 0;
    // Brightness maximum + 1; 0 until the device's ranges are set.
    int brightnessRange = 0;
    int brightnessStep = 32;
};

// Takes a record: stored copy, full-colour flag, working copy (brightness
// + 1, direction 6 -> 0 and 7 -> 1) and the brightness step 160 / range.
// A range still 0 keeps the step at 32, the step of a range of 0..4.
void takeZoneRecord(LightZoneEffect &zone, const colorInfoData &record);

// Stores a zone's speed maximum and brightness maximum.
void setZoneRanges(LightZoneEffect &zone, int speedMax, int brightnessMax);

// Ticker interval in ms for a speed: the keyboard reads the 5-level table
// when its speed maximum is 4 or less, the side light only when it is exactly
// 4; otherwise the 10-level table. A speed beyond the table is clamped.
int lightSpeedInterval(LightZone zone, int speedMax, int speed);
int zoneSpeedInterval(LightZone zone, const LightZoneEffect &effect);

// Darkening level of the working brightness: range - working brightness for
// a brightness within the range, else 0 (full brightness).
int lightDarkenLevel(const LightZoneEffect &zone);
// QColor::darker factor: 100 + level * step.
int lightDarkenFactor(const LightZoneEffect &zone);
// The colour darkened by the factor; a factor of 100 leaves it unchanged.
QColor finishLightColor(const QColor &color, int factor);

// ---- Operations all frame steps share ----------------------------------

// Moves a level one step in the direction of its phase (1 up, 2 down).
// Phase 1: past 255 the level becomes 255 and the result is 1; phase 2: below
// the step the level becomes 0 and the result is 2; otherwise the level moves
// and the result is 0. Any other phase leaves it and gives 0. A bound touched
// exactly is reported on the next call.
quint8 stepLevel(int &level, quint8 step, quint8 phase);

// Moves a colour on the edge of the hue wheel (one channel 255, one 0) by
// step: forward red, magenta, blue, cyan, green, yellow; reverse (bit 0 of
// the flag) the other way. Off the edge the colour is returned unchanged.
QColor hueStep(const QColor &color, bool reverse, int step);
// The same by direction: 0 forward, 1 backward, anything else no change.
QColor hueStepByDirection(const QColor &color, int direction, int step);

// Alpha of a lit key: min(level, 200) on a black background, else 180.
int litAlpha(const zoneEffectData &w, int level);
// Alpha of a pulsing key: 180 when the background is not black or aux is 1
// to 9, else min(level, 200).
int pulseAlpha(const zoneEffectData &w, int level, int aux);

// A colour from integer channels bounded to 0..255.
QColor lightRgb(int red, int green, int blue, int alpha = 255);

// The colour of a light state (opaque), and a colour written into one.
inline QColor stateColor(const ledStateData &s)
{
    return lightRgb(s.red, s.green, s.blue);
}
inline void setStateColor(ledStateData &s, const QColor &c)
{
    s.red = c.red();
    s.green = c.green();
    s.blue = c.blue();
}

// A fresh state: the colour at the level, phase and aux, everything else 0.
inline ledStateData freshState(const QColor &c, int level, int phase = 0, int aux = 0)
{
    ledStateData s;
    setStateColor(s, c);
    s.level = level;
    s.phase = phase;
    s.aux = aux;
    return s;
}

inline bool isBlack(const QColor &c)
{
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

// A zone record's effect (foreground) and background colours.
inline QColor effectColor(const zoneEffectData &w)
{
    return lightRgb(w.ledModeR, w.ledModeG, w.ledModeB);
}
inline QColor backgroundColor(const zoneEffectData &w)
{
    return lightRgb(w.ledBgR, w.ledBgG, w.ledBgB);
}

// Whether a cell lies in the rows x columns key grid.
inline bool onLightGrid(int row, int column)
{
    return row >= 0 && row < LightRows && column >= 0 && column < LightColumns;
}

// Per channel (state * level + (255 - level) * other) / 256; alpha 255.
QColor blendColor(const QColor &state, int level, const QColor &other);

// One bar of the music effect.
struct MusicBar
{
    double value = 0.0;
    bool clipped = false;
};

struct LightEngineState
{
    LightEngineState();

    ledStateData keyStates[LightRows][LightColumns];
    ledStateData sideStates[LightSideCount];

    // Key frame, index row * 22 + column; default colours read as black.
    QColor keyFrame[LightKeyCount];
    // Side frame, index = side segment position.
    QColor sideFrame[LightSideCount];
    // Number of side segments handed in (at most 60) and which are real LEDs.
    int sideSegmentCount = 0;
    bool sideValid[LightSideCount] = {};

    LightZoneEffect keyboard;
    LightZoneEffect side;
    int keyMode = -1;
    int sideMode = -1;

    LightRingSlot ring[LightRingSlotCount];
    int nextRingSlot = LightRingSlotCount - 1;
    quint8 striation[LightRows] = {};

    int lastPressedRow = -10;
    int lastPressedColumn = -10;

    int layoutId = 104;
    int keyPathLast = 131;
    // The device's model and its traits, set together by setEngineModel.
    QString model;
    const ModelTraits *traits = &defaultModelTraits;
    bool nonNucMcu = false;

    LightRandom random;

    // Music
    QVector<MusicBar> bars;
    double lowHz = 0.0;
    double highHz = 0.0;
    QVector<int> columnsPerBar;
    int columnToBar[LightColumns] = {};
    bool musicBarDirection = true;

    // ---- State of the ambient keyboard effects ----

    // Breath colour list with its position and the dark pause between two
    // colours. The keyboard Breath runs on keyBreath; the keyboard Neon and
    // the side Neon share its pause (pauseCount, pausing()).
    struct breathStateData
    {
        static constexpr int MaxColors = 7;
        quint8 colors[MaxColors][3] = {}; // red, green, blue
        int index = 0;
        int count = 0;
        int pauseCount = 0;
        int flags = 0; // bit 0: pausing

        bool pausing() const { return (flags & 1) != 0; }
        void setPausing(bool on) { flags = on ? (flags | 1) : (flags & ~1); }
        // Colour i of the list; black for an index outside it.
        QColor color(int i) const;
        void setColor(int i, const QColor &c);
    };
    breathStateData keyBreath;
    // Twinkle: position in twinkleOrder and ticks since the last start.
    int twinkleIndex = 0;
    int twinkleTick = 0;
    // Snack: steps the head has travelled along the key path.
    int snackPosition = 0;

    // ---- State of the reactive keyboard effects ----
    // (ring, nextRingSlot, striation, lastPressed* and nonNucMcu above serve
    // them too.)

    // Rows lit by Speed Respond, 0..6.
    int speedRespondRows = 0;
    // Limit of the Aurora, Striation and Fireworks advances (40 plain, 255
    // full colour), and the tick accumulator of Striation and Fireworks.
    quint16 ringThreshold = 40;
    quint16 streakAccumulator = 0;
    // Auto Ripple: colour indexes (0..7) and centre indexes (0..15, 15 is
    // skipped) of its ripples, drawn at each start; the cursors run over
    // them and wrap after 99.
    static constexpr int AutoRippleSequenceLength = 100;
    quint8 autoRippleColors[AutoRippleSequenceLength] = {};
    quint8 autoRippleCentres[AutoRippleSequenceLength] = {};
    quint8 autoRippleColorCursor = 0;
    quint8 autoRippleCentreCursor = 0;

    // ---- State of the side-light effects ----
    // Side Breath: its colour list, index, count, pause counter, pausing.
    // (The side Neon pauses with the keyboard Neon, on keyBreath.)
    breathStateData sideBreath;
    // Side Collision: the sparks' position, lightings and pauses of the
    // pass, the pass direction (1 from the far end), level step and the
    // accumulator limit of an advance.
    quint8 collisionPosition = 0;
    quint8 collisionCounter = 0;
    quint8 collisionReverse = 0;
    quint8 collisionStep = 7;
    quint8 collisionThreshold = 40;
};

// Stores the model and looks up its traits, once for all frames to come.
void setEngineModel(LightEngineState &state, const QString &model);

// Last index of the layout's Snack key path; other layouts keep current.
int keyPathLastIndex(int layoutId, int current);

// Current key mode = mode; unless it is 10 (custom) every key-frame colour
// becomes its state's colour with alpha 255.
void setKeyFrameMode(LightEngineState &state, int mode);
// Current side mode = mode; side-frame entry i of every segment becomes its
// state's colour with alpha 0.
void setSideFrameMode(LightEngineState &state, int mode);

// Frees the 20 ring slots; the next press takes slot 19.
void clearRingSlots(LightEngineState &state);

// One key's custom colour: the colour at level 255, all else 0.
void setCustomKeyState(LightEngineState &state, int row, int column, const QColor &color);

// The reaction of the current mode to a press of key (row, column). A
// position off the 6 x 22 grid is refused (false) and changes nothing;
// otherwise it becomes the last pressed key.
bool triggerKeyPress(LightEngineState &state, int row, int column);

// Displayed colour of a key from its effect state (modes 5 .. 16).
QColor keyEffectColor(const LightEngineState &state, int row, int column);

// Music bars: the bar count of a model (its traits' musicBars, else the
// requested count), the key columns of a layout, their split over the bars
// (padded with 0 to 22 entries) and the whole set-up for the state's model.
int musicBarCount(const ModelTraits &model, int requested);
int musicBarCount(const QString &model, int requested);
int musicKeyColumns(int layoutId);
QVector<int> musicColumnsPerBar(int columns, int bars);
void initMusicBars(LightEngineState &state, int layoutId, int bars, double lowHz, double highHz);

// Resets the bars and folds each element with lowHz <= frequency < highHz
// into the bar its frequency selects: the bar keeps the largest amplitude
// and or-s the clipped flags.
void foldSpectrum(LightEngineState &state, const FrequencySpectrum &spectrum);

// Height of a bar from its value: 5 from 0.7, 4 from 0.55, 3 from 0.4, 2
// from 0.25, 1 from 0.1, else 0 (negative values included).
int musicBarHeight(double value);
// Lights columns first .. first + count - 1 to height h: from the bottom row
// up, keys above h go dark (level, phase and spare 0, colour kept), the
// others get level 255 and spare h, the top one (r == h) starting to drain.
void lightMusicColumns(LightEngineState &state, int first, int count, int height);
// Turns the bars into lit columns, left to right, columnsPerBar[b] columns
// for bar b; with musicBarDirection clear no key changes.
void musicBarsToKeys(LightEngineState &state);
