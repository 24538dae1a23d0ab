// The side-light effects: Breath, Wave, Collision, Neon and Close (Static is
// in lightmodes.cpp). Each init fills the side states and returns its id as
// the side frame mode; each step walks the side segments in list order and
// writes one side-frame colour per segment, valid or not.

#include "lightenginecore.h"
#include "lightmodes.h"

#include <QtGlobal>

namespace {

// ---- Tables ------------------------------------------------------------------

// Plain side Wave levels per side-light group; S4 reads S3's row, S6 the
// first 45 levels of S5's and S15 S13's.
constexpr unsigned char waveS1[] = {245, 225, 205, 185, 165, 145, 120, 100, 80, 60, 45, 30, 20, 10};
constexpr unsigned char waveS2[] = {10, 45, 80, 120, 165, 205, 245, 245, 205, 165, 120, 80, 45, 10};
constexpr unsigned char waveS3[] = {
    10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 250, 230, 215,
    200, 185, 170, 155, 140, 125, 110, 95, 80, 65, 50, 35, 20, 5};
constexpr unsigned char waveS5[] = {
    10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200,
    210, 220, 230, 240, 250, 252, 242, 232, 222, 212, 202, 192, 182, 172, 162, 152, 142, 132,
    122, 112, 102, 92, 82, 72, 62, 52, 42, 32, 22};
constexpr unsigned char waveS7[] = {
    10, 22, 34, 46, 58, 70, 82, 94, 106, 118, 130, 142, 154, 166, 178, 190, 202, 214, 226, 238,
    250, 250, 238, 226, 214, 202, 190, 178, 166, 154, 142, 130, 118, 106, 94, 82, 70, 58, 46,
    34, 22};
constexpr unsigned char waveS8[] = {10, 45, 80, 115, 150, 185, 215, 245, 245, 215, 185, 150, 115, 80, 45, 10};
constexpr unsigned char waveS9[] = {
    10, 24, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 240, 247, 232,
    217, 202, 187, 172, 157, 142, 127, 112, 97, 82, 67, 52, 37, 22};
constexpr unsigned char waveS10[] = {10, 35, 70, 105, 140, 175, 210, 245};
constexpr unsigned char waveS11[] = {245, 200, 155, 110, 55, 10};
constexpr unsigned char waveS12[] = {
    5, 10, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250, 230, 210, 190, 170, 150, 130,
    110, 90, 70, 50, 30, 10, 5};
constexpr unsigned char waveS13[] = {
    5, 10, 24, 40, 50, 60, 70, 80, 90, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 240,
    247, 250, 250, 250, 247, 240, 235, 220, 205, 190, 175, 160, 145, 130, 115, 100, 90, 80, 70,
    60, 50, 40, 24, 10, 5};
constexpr unsigned char waveS14[] = {
    10, 24, 40, 55, 70, 85, 100, 10, 39, 68, 97, 126, 155, 184, 213, 242, 241, 212, 183, 154,
    125, 96, 67, 38, 142, 127, 112, 97, 82, 67, 52, 37, 22};

template<int N>
constexpr SideWaveRow row(const unsigned char (&levels)[N], int split, int count = N)
{
    return SideWaveRow{levels, count, split};
}

// Index = group - 1.
const SideWaveRow waveRows[] = {
    row(waveS1, 6),      row(waveS2, 6),  row(waveS3, 18), row(waveS3, 13),  row(waveS5, 26),
    row(waveS5, 24, 45), row(waveS7, 22), row(waveS8, 6),  row(waveS9, 13),  row(waveS10, 15),
    row(waveS11, 4),     row(waveS12, 14), row(waveS13, 23), row(waveS14, 18), row(waveS13, 23),
};
constexpr int SideGroupCount = int(sizeof waveRows / sizeof waveRows[0]);
static_assert(SideGroupCount == 15, "one plain Wave row per side-light group");

// Level and hue steps of the side effects.
constexpr quint8 WaveStep = 4;
constexpr int WaveHueStep = 9;
constexpr quint8 NeonStep = 1;
constexpr int NeonHueStep = 6;
constexpr quint8 CollisionStepPlain = 7;
constexpr quint8 CollisionStepColorful = 35;
constexpr quint8 CollisionThresholdPlain = 40;
constexpr quint8 CollisionThresholdColorful = 255;
// Advances a Collision pass lasts at least, lightings and pause together.
constexpr int CollisionPassAdvances = 36;
// Collision palette colour of a freshly lit spark in full colour.
constexpr int CollisionSparkColor = 7;

// Shared by every engine of the process.
quint16 collisionAccumulator = 0;

// ---- Helpers -------------------------------------------------------------

int segmentCount(const LightEngineState &state)
{
    return qBound(0, state.sideSegmentCount, LightSideCount);
}

QColor sideForeground(const LightEngineState &state)
{
    return effectColor(state.side.working);
}

QColor sideBackground(const LightEngineState &state)
{
    return backgroundColor(state.side.working);
}

// Alpha of a lit LED: min(level, 200) on a black background, else 250.
int sideAlpha(const LightEngineState &state, int level)
{
    return isBlack(sideBackground(state)) ? qMin(level, 200) : 250;
}

// Every one of the 60 side states: colour c, level and phase, all else 0.
void fillSide(LightEngineState &state, const QColor &c, int level, int phase)
{
    for (ledStateData &s : state.sideStates) {
        s = ledStateData();
        setStateColor(s, c);
        s.level = level;
        s.phase = phase;
    }
}

// Sets the alpha, darkens by the side brightness and stores frame entry i.
void finishSide(LightEngineState &state, int i, QColor c, int alpha)
{
    c.setAlpha(qBound(0, alpha, 255));
    state.sideFrame[i] = finishLightColor(c, lightDarkenFactor(state.side));
}

QColor collisionColor(int index)
{
    constexpr int n = int(sizeof collisionPalette / sizeof collisionPalette[0]);
    return QColor::fromRgb(collisionPalette[qBound(0, index, n - 1)]);
}

// The pulse countdown of a full-colour spark at a bound (the keyboard's
// pulse with the Collision palette): the spark turns at every bound and
// takes the palette colour of each odd count, down to a last fall.
void collisionCountdown(ledStateData &s)
{
    if (s.aux == 0) {
        s.phase = 0;
        return;
    }
    --s.aux;
    if (s.aux == 0) {
        s.phase = 2;
        return;
    }
    if (s.aux % 2 != 0)
        setStateColor(s, collisionColor(s.aux));
    s.phase = s.phase == 1 ? 2 : 1;
}

} // namespace

SideWaveRow sideWaveRow(int group)
{
    if (group < 1 || group > SideGroupCount)
        return SideWaveRow{};
    return waveRows[group - 1];
}

// ---- Breath --------------------------------------------------------------

int initBreathSide(LightEngineState &state)
{
    initBreathList(state.sideBreath, state.side);
    fillSide(state, state.sideBreath.color(0), 255, 2);
    return 1;
}

void stepBreathSide(LightEngineState &state)
{
    stepBreathList(state.sideBreath, state.sideStates, state.sideFrame, segmentCount(state), state.side);
}

// ---- Wave ------------------------------------------------------------------

int initWaveSide(LightEngineState &state)
{
    const int n = segmentCount(state);
    const zoneEffectData &w = state.side.working;
    const int group = state.traits->sideGroup;

    if (state.side.fullColor) {
        // Valid LEDs take the strip's colours in turn; past its end, and
        // for other directions or a model of no group, they stay black.
        LightColor start[LightSideCount];
        sideWaveStartColors(*state.traits, state.sideValid, n, start);
        const bool lit = group > 0 && (w.ledDirection == 0 || w.ledDirection == 1);
        for (int i = 0; i < n; ++i) {
            ledStateData &s = state.sideStates[i];
            s = ledStateData();
            setStateColor(s, QColor::fromRgb(lit ? start[i] : LightBlack));
            s.level = 255;
            s.phase = 1;
        }
        return 2;
    }

    const SideWaveRow wave = sideWaveRow(group);
    const QColor fg = sideForeground(state);
    const QColor bg = sideBackground(state);
    int valid = 0;
    int phase = 1;
    for (int i = 0; i < n; ++i) {
        int level = 0;
        if (state.sideValid[i]) {
            // Valid LEDs past the row keep its last level.
            const int value = wave.count > 0 ? wave.levels[qMin(valid, wave.count - 1)] : 0;
            if (wave.count > 0 && w.ledDirection == 0)
                level = value;
            else if (wave.count > 0 && w.ledDirection == 1)
                level = 255 - value;
            phase = wave.count > 0 && i < wave.split ? 2 : 1;
            ++valid;
        }
        ledStateData &s = state.sideStates[i];
        s = ledStateData();
        setStateColor(s, blendColor(fg, level, bg));
        s.level = level;
        s.phase = phase;
    }
    return 2;
}

void stepWaveSide(LightEngineState &state)
{
    const int n = segmentCount(state);
    if (state.side.fullColor) {
        for (int i = 0; i < n; ++i) {
            ledStateData &s = state.sideStates[i];
            const QColor c = hueStep(stateColor(s), false, WaveHueStep);
            setStateColor(s, c);
            finishSide(state, i, c, 250);
        }
        return;
    }
    const QColor fg = sideForeground(state);
    const QColor bg = sideBackground(state);
    for (int i = 0; i < n; ++i) {
        ledStateData &s = state.sideStates[i];
        if (s.phase == 2 && s.level < 10)
            s.phase = 1;
        if (stepLevel(s.level, WaveStep, quint8(s.phase)) != 0)
            s.phase = s.phase >= 2 ? 1 : s.phase + 1;
        finishSide(state, i, blendColor(fg, s.level, bg), sideAlpha(state, s.level));
    }
}

// ---- Collision -------------------------------------------------------------

void resetSideCollisionAccumulator()
{
    collisionAccumulator = 0;
}

int initCollisionSide(LightEngineState &state)
{
    state.collisionPosition = 0;
    state.collisionCounter = 0;
    state.collisionReverse = 0;
    if (state.side.fullColor) {
        fillSide(state, QColor(0, 0, 0), 0, 0);
        state.collisionThreshold = CollisionThresholdColorful;
        state.collisionStep = CollisionStepColorful;
    } else {
        fillSide(state, sideForeground(state), 0, 0);
        state.collisionThreshold = CollisionThresholdPlain;
        state.collisionStep = CollisionStepPlain;
    }
    return 3;
}

namespace {

void lightCollisionSpark(LightEngineState &state, int i)
{
    if (i < 0 || i >= LightSideCount)
        return;
    ledStateData &s = state.sideStates[i];
    s.level = 255;
    if (state.side.fullColor) {
        setStateColor(s, collisionColor(CollisionSparkColor));
        s.phase = 1;
        s.aux = CollisionSparkColor;
    } else {
        setStateColor(s, sideForeground(state));
        s.phase = 2;
    }
}

// One advance of the sparks: light the next pair, count a pause, or flip
// the direction for the next pass.
void advanceCollision(LightEngineState &state)
{
    collisionAccumulator = quint16(collisionAccumulator + state.collisionStep);
    if (collisionAccumulator <= state.collisionThreshold)
        return;
    collisionAccumulator = 0;

    const int span = qBound(1, state.traits->collisionSpan, LightSideCount);
    if (state.collisionCounter < span) {
        ++state.collisionCounter;
        const int position = state.collisionPosition;
        const bool lit = position <= span - 1;
        if (lit) {
            lightCollisionSpark(state, span - 1 - position);
            lightCollisionSpark(state, position);
        }
        if (!state.collisionReverse) {
            if (lit)
                ++state.collisionPosition;
        } else if (state.collisionPosition > 0) {
            --state.collisionPosition;
        }
    } else if (state.collisionCounter < CollisionPassAdvances) {
        ++state.collisionCounter;
    } else {
        state.collisionCounter = 0;
        state.collisionReverse = state.collisionReverse ? 0 : 1;
        state.collisionPosition = quint8(state.collisionReverse ? span - 1 : 0);
    }
}

} // namespace

void stepCollisionSide(LightEngineState &state)
{
    const int n = segmentCount(state);
    const QColor bg = sideBackground(state);
    const bool blackBg = isBlack(bg);
    for (int i = 0; i < n; ++i) {
        ledStateData &s = state.sideStates[i];
        if (state.side.fullColor) {
            if (stepLevel(s.level, CollisionStepColorful, quint8(s.phase)) != 0)
                collisionCountdown(s);
            QColor partner = bg;
            if (s.aux != 7 && s.aux != 0)
                partner = collisionColor(s.aux % 2 == 0 ? s.aux : s.aux + 1);
            const bool pulsing = s.aux >= 1 && s.aux <= 9;
            finishSide(state, i, blendColor(stateColor(s), s.level, partner),
                       blackBg && !pulsing ? qMin(s.level, 200) : 250);
        } else {
            if (stepLevel(s.level, state.collisionStep, quint8(s.phase)) != 0)
                s.phase = s.phase >= 2 ? 0 : s.phase + 1;
            finishSide(state, i, blendColor(stateColor(s), s.level, bg), sideAlpha(state, s.level));
        }
    }
    advanceCollision(state);
}

// ---- Neon --------------------------------------------------------------------

int initNeonSide(LightEngineState &state)
{
    if (state.side.fullColor)
        fillSide(state, QColor(255, 0, 0), 255, 0);
    else
        fillSide(state, sideForeground(state), 0, 1);
    return 4;
}

void stepNeonSide(LightEngineState &state)
{
    const int n = segmentCount(state);
    if (state.side.fullColor) {
        for (int i = 0; i < n; ++i) {
            ledStateData &s = state.sideStates[i];
            const QColor c = hueStep(stateColor(s), true, NeonHueStep);
            setStateColor(s, c);
            finishSide(state, i, c, 250);
        }
        return;
    }
    // The pause is the keyboard Neon's: an LED visited while it holds keeps
    // its level and its frame colour.
    LightEngineState::breathStateData &pause = state.keyBreath;
    const QColor bg = sideBackground(state);
    for (int i = 0; i < n; ++i) {
        if (!pause.pausing()) {
            ledStateData &s = state.sideStates[i];
            const quint8 bound = stepLevel(s.level, NeonStep, quint8(s.phase));
            if (bound == 1) {
                s.phase = 2;
            } else if (bound == 2) {
                pause.setPausing(true);
                s.phase = 1;
            }
            finishSide(state, i, blendColor(stateColor(s), s.level, bg), sideAlpha(state, s.level));
        }
        neonPauseTick(pause);
    }
}

// ---- Close -------------------------------------------------------------------

int initCloseSide(LightEngineState &state)
{
    fillSide(state, QColor(0, 0, 0), 255, 0);
    return 5;
}

void stepCloseSide(LightEngineState &state)
{
    const int n = segmentCount(state);
    for (int i = 0; i < n; ++i)
        state.sideFrame[i] = QColor(0, 0, 0, 0);
}
