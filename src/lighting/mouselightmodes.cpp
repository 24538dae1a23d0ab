// The mouse zone effects: Static, Breath, Wave, Neon, Snack, Twinkle, DPI
// and Speed Respond on the Around strip; Static, Neon, Breath and DPI on the
// Scroll and Logo LEDs. Each initialisation fills the zone's LED states and
// paints them once (alpha 180); each step advances the states and writes
// the zone's frame colours, darkened by the zone's brightness.

#include "mouselightmodes.h"

#include "lighteffecttables.h"
#include "lightmodes.h"

#include <QtGlobal>

#include <iterator>

namespace {

using BreathState = LightEngineState::breathStateData;

// The alpha of a painted (initialised) LED.
constexpr int PaintAlpha = 180;
// LEDs 0..7 of the strip carry the Snack, Twinkle and Speed Respond runs.
constexpr int RunLeds = 8;

bool reverse(const zoneEffectData &w)
{
    return (w.ledDirection & 1) != 0;
}

// A palette entry; an index outside the palette reads its nearest end.
template<int N>
QColor paletteColor(const LightColor (&palette)[N], int index)
{
    return QColor::fromRgb(palette[qBound(0, index, N - 1)]);
}

// The end of every LED of a step: alpha, darkening, into the frame.
void finish(QColor &frame, QColor color, int alpha, int factor)
{
    color.setAlpha(qBound(0, alpha, 255));
    frame = finishLightColor(color, factor);
}

// Alpha of an LED blended over the background: its level on a black
// background, else 250.
int levelAlpha(const zoneEffectData &w, int level)
{
    return isBlack(backgroundColor(w)) ? level : 250;
}

// Alpha of a single-colour LED: 0 for black, else 250.
int solidAlpha(const QColor &c)
{
    return isBlack(c) ? 0 : 250;
}

// The LEDs of a zone with their frame colours and the zone's record.
struct ZoneLeds
{
    ledStateData *leds;
    QColor *frame;
    int count;
    MouseZoneState &zone;

    const zoneEffectData &working() const { return zone.effect.working; }
    bool colourful() const { return zone.effect.fullColor; }
    int factor() const { return mouseZoneDarkenFactor(zone); }
};

// The whole strip (LEDs 0..17), or the Scroll or Logo LED.
template<MouseZone Z>
ZoneLeds zoneLeds(MouseLightState &s)
{
    switch (Z) {
    case MouseZone::Scroll:
        return {&s.leds[MouseScrollState], &s.scrollColor, 1, s.scroll};
    case MouseZone::Logo:
        return {&s.leds[MouseLogoState], &s.logoColor, 1, s.logo};
    case MouseZone::Around:
        break;
    }
    return {s.leds, s.strip, MouseStripLeds, s.around};
}

// The strip positions the button list covers, for the effects that walk the
// list; the Scroll and Logo LEDs as they are.
template<MouseZone Z>
ZoneLeds buttonLeds(MouseLightState &s)
{
    ZoneLeds l = zoneLeds<Z>(s);
    if (Z == MouseZone::Around)
        l.count = mouseButtonSpan(s);
    return l;
}

void fillStates(const ZoneLeds &l, const ledStateData &state)
{
    for (int i = 0; i < l.count; ++i)
        l.leds[i] = state;
}

// Shows the states once after an initialisation: the strip along the button
// list, or the one LED.
template<MouseZone Z>
void paint(MouseLightState &s)
{
    const ZoneLeds l = buttonLeds<Z>(s);
    for (int i = 0; i < l.count; ++i) {
        const ledStateData &led = l.leds[i];
        l.frame[i] = lightRgb(led.red, led.green, led.blue, PaintAlpha);
    }
}

// ---- Static ------------------------------------------------------------------

template<MouseZone Z>
void initStatic(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<Z>(s);
    fillStates(l, freshState(effectColor(l.working()), 255, 0));
    paint<Z>(s);
}

template<MouseZone Z>
void stepStatic(MouseLightState &s)
{
    const ZoneLeds l = buttonLeds<Z>(s);
    const int alpha = solidAlpha(effectColor(l.working()));
    const int factor = l.factor();
    for (int i = 0; i < l.count; ++i)
        finish(l.frame[i], stateColor(l.leds[i]), alpha, factor);
}

// ---- Breath ------------------------------------------------------------------

template<MouseZone Z>
void initBreath(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<Z>(s);
    initBreathList(l.zone.breath, l.zone.effect);
    fillStates(l, freshState(l.zone.breath.color(0), 255, 2));
    paint<Z>(s);
}

// During the dark pause only the counter moves; on its seventh frame every
// LED takes the next colour at level 0, rising. Otherwise each LED moves by
// 2 until one ends a fall, which starts the pause and skips the LEDs after it.
template<MouseZone Z>
void stepBreath(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<Z>(s);
    BreathState &breath = l.zone.breath;
    if (breath.pausing()) {
        if (++breath.pauseCount <= 6)
            return;
        breath.pauseCount = 0;
        breath.setPausing(false);
        if (++breath.index >= breath.count || breath.index < 0)
            breath.index = 0;
        fillStates(l, freshState(breath.color(breath.index), 0, 1));
        return;
    }

    const bool blackBackground = isBlack(backgroundColor(l.working()));
    const int factor = l.factor();
    for (int i = 0; i < l.count && !breath.pausing(); ++i) {
        ledStateData &led = l.leds[i];
        if (stepLevel(led.level, 2, quint8(led.phase)) != 0) {
            if (led.phase == 1) {
                led.phase = 2;
            } else if (led.phase == 2) {
                breath.setPausing(true);
                led.phase = 1;
            }
        }
        const QColor c = lightRgb(led.red * led.level / 256, led.green * led.level / 256, led.blue * led.level / 256);
        finish(l.frame[i], c, blackBackground && isBlack(c) ? 0 : led.level, factor);
    }
}

// ---- Wave --------------------------------------------------------------------

// Colourful: valid LEDs take the rainbow in turn (directions 0 and 1 only).
// Plain: valid LEDs take the level ramp in turn, rising before list position
// 6 and falling from it on (the other way round in direction 1); an invalid
// LED is dark and keeps the phase of the one before it.
void initWaveAround(MouseLightState &s)
{
    const ZoneLeds l = buttonLeds<MouseZone::Around>(s);
    const zoneEffectData &w = l.working();
    const int direction = w.ledDirection;
    const QColor fg = effectColor(w);
    const QColor bg = backgroundColor(w);
    int k = 0;
    int phase = 1;
    for (int i = 0; i < l.count; ++i) {
        const bool valid = s.buttonValid[i];
        if (l.colourful()) {
            QColor c(0, 0, 0);
            if (valid) {
                if (direction == 0 || direction == 1)
                    c = QColor::fromRgb(rainbow8Palette[k % int(std::size(rainbow8Palette))]);
                ++k;
            }
            l.leds[i] = freshState(c, 255, 1);
            continue;
        }
        int level = 0;
        if (valid) {
            const int ramp = waveLevelRamp[k % WaveLevelRampLength];
            if (direction == 0) {
                level = ramp;
                phase = i < 6 ? 1 : 2;
            } else if (direction == 1) {
                level = 255 - ramp;
                phase = i < 6 ? 2 : 1;
            }
            ++k;
        }
        l.leds[i] = freshState(blendColor(fg, level, bg), level, phase);
    }
    paint<MouseZone::Around>(s);
}

void stepWaveAround(MouseLightState &s)
{
    const ZoneLeds l = buttonLeds<MouseZone::Around>(s);
    const zoneEffectData &w = l.working();
    const int factor = l.factor();
    if (l.colourful()) {
        for (int i = 0; i < l.count; ++i) {
            const QColor c = hueStep(stateColor(l.leds[i]), false, 9);
            setStateColor(l.leds[i], c);
            finish(l.frame[i], c, 250, factor);
        }
        return;
    }
    const QColor fg = effectColor(w);
    const QColor bg = backgroundColor(w);
    for (int i = 0; i < l.count; ++i) {
        ledStateData &led = l.leds[i];
        if (led.phase == 2 && led.level < 10)
            led.phase = 1;
        if (stepLevel(led.level, 4, quint8(led.phase)) != 0 && ++led.phase == 3)
            led.phase = 1;
        finish(l.frame[i], blendColor(fg, led.level, bg), levelAlpha(w, led.level), factor);
    }
}

// ---- Neon --------------------------------------------------------------------

// The pause is the zone's Breath pause and is left as it is.
template<MouseZone Z>
void initNeon(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<Z>(s);
    if (l.colourful())
        fillStates(l, freshState(QColor(255, 0, 0), 255, 0));
    else
        fillStates(l, freshState(effectColor(l.working()), 0, 1));
    paint<Z>(s);
}

// Colourful: the hue runs backward by 6. Plain: each LED rises and falls by
// 1 over the background; the end of a fall starts the Breath pause, which
// counts once after every LED and skips LEDs until its seventh count, so on
// the strip it lasts seven LED steps and on one LED seven frames.
template<MouseZone Z>
void stepNeon(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<Z>(s);
    const zoneEffectData &w = l.working();
    const int factor = l.factor();
    if (l.colourful()) {
        for (int i = 0; i < l.count; ++i) {
            const QColor c = hueStep(stateColor(l.leds[i]), true, 6);
            setStateColor(l.leds[i], c);
            finish(l.frame[i], c, PaintAlpha, factor);
        }
        return;
    }
    BreathState &pause = l.zone.breath;
    const QColor bg = backgroundColor(w);
    for (int i = 0; i < l.count; ++i) {
        if (!pause.pausing()) {
            ledStateData &led = l.leds[i];
            if (stepLevel(led.level, 1, quint8(led.phase)) != 0) {
                if (led.phase == 1) {
                    led.phase = 2;
                } else if (led.phase == 2) {
                    pause.setPausing(true);
                    led.phase = 1;
                }
            }
            finish(l.frame[i], blendColor(stateColor(led), led.level, bg), levelAlpha(w, led.level), factor);
        }
        neonPauseTick(pause);
    }
}

// ---- Snack -------------------------------------------------------------------

QColor snackHeadColor(const ZoneLeds &l)
{
    return l.colourful() ? paletteColor(fullColorPalette, 4) : effectColor(l.working());
}

void initSnackAround(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<MouseZone::Around>(s);
    fillStates(l, freshState(backgroundColor(l.working()), 0, 0));
    const int start = reverse(l.working()) ? RunLeds - 1 : 0;
    l.leds[start] = freshState(snackHeadColor(l), 0, 1, 4);
    s.snackPosition = 0;
    paint<MouseZone::Around>(s);
}

// The head (aux 4) rises by 40; at the top it moves one LED on (LEDs 0..7,
// wrapping), and the LED it leaves counts its aux down through the segment
// colours, rises once more and falls back to the background.
void stepSnackAround(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<MouseZone::Around>(s);
    const zoneEffectData &w = l.working();
    const QColor head = snackHeadColor(l);
    const QColor fg = effectColor(w);
    const QColor bg = backgroundColor(w);
    const int factor = l.factor();
    for (int i = 0; i < l.count; ++i) {
        ledStateData led = l.leds[i];
        if (stepLevel(led.level, 40, quint8(led.phase)) != 0) {
            if (led.aux == 0) {
                led.phase = 0;
                setStateColor(led, bg);
            } else {
                if (led.aux == 4) {
                    if (++s.snackPosition >= RunLeds || s.snackPosition < 0)
                        s.snackPosition = 0;
                    const int next = reverse(w) ? RunLeds - 1 - s.snackPosition : s.snackPosition;
                    led = freshState(head, 0, 1, 4);
                    l.leds[next] = led;
                }
                --led.aux;
                if (led.aux == 0) {
                    led.phase = 2;
                } else if (led.aux % 2 != 0) {
                    setStateColor(led, l.colourful() ? paletteColor(fullColorPalette, led.aux) : fg);
                    if (++led.phase == 3)
                        led.phase = 1;
                }
            }
        }
        l.leds[i] = led;
        finish(l.frame[i], stateColor(led), PaintAlpha, factor);
    }
}

// ---- Twinkle -----------------------------------------------------------------

void initTwinkleAround(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<MouseZone::Around>(s);
    fillStates(l, freshState(backgroundColor(l.working()), 0, 0));
    s.twinkleIndex = 0;
    s.twinkleFrames = 0;
    paint<MouseZone::Around>(s);
}

// Lit LEDs rise and fall by 8 over the background and go idle; every 35
// frames the next LED of the sequence starts (colourful: with the palette
// colour before its last one).
void stepTwinkleAround(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<MouseZone::Around>(s);
    const zoneEffectData &w = l.working();
    const QColor fg = effectColor(w);
    const QColor bg = backgroundColor(w);
    const int factor = l.factor();
    for (int i = 0; i < l.count; ++i) {
        ledStateData &led = l.leds[i];
        if (led.phase != 0 && stepLevel(led.level, 8, quint8(led.phase)) != 0 && ++led.phase == 3)
            led.phase = 0;
        const QColor base = l.colourful() ? paletteColor(twinklePalette, led.aux) : fg;
        finish(l.frame[i], blendColor(base, led.level, bg), levelAlpha(w, led.level), factor);
    }

    if (++s.twinkleFrames <= 34)
        return;
    s.twinkleFrames = 0;
    if (++s.twinkleIndex >= TwinkleLedSequenceLength || s.twinkleIndex < 0)
        s.twinkleIndex = 0;
    ledStateData &led = l.leds[twinkleLedSequence[s.twinkleIndex]];
    led.phase = 1;
    if (l.colourful()) {
        led.aux = led.aux <= 0 ? 7 : led.aux - 1;
        led.level = 0;
    } else {
        led.level = 1;
    }
}

// ---- DPI ---------------------------------------------------------------------

template<MouseZone Z>
void initDpi(MouseLightState &s)
{
    fillStates(zoneLeds<Z>(s), freshState(mouseDpiColor(s), 255, 0));
    paint<Z>(s);
}

// The colour of the current DPI stage, read anew every frame.
template<MouseZone Z>
void stepDpi(MouseLightState &s)
{
    const ZoneLeds l = buttonLeds<Z>(s);
    const QColor c = mouseDpiColor(s);
    const int factor = l.factor();
    for (int i = 0; i < l.count; ++i)
        finish(l.frame[i], c, solidAlpha(c), factor);
}

// ---- Speed Respond -----------------------------------------------------------

// The LED of the bar's j-th position: the bar grows from LED 7 down
// (direction 0) or from LED 0 up (direction 1).
int speedRespondLed(const zoneEffectData &w, int j)
{
    return reverse(w) ? j : RunLeds - 1 - j;
}

int &speedRespondCount(MouseLightState &s)
{
    s.speedRespondCount = qBound(0, s.speedRespondCount, SpeedRespondMaxLeds);
    return s.speedRespondCount;
}

void initSpeedRespondAround(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<MouseZone::Around>(s);
    const QColor c = l.colourful() ? QColor(0, 0, 0) : effectColor(l.working());
    fillStates(l, freshState(c, 0, 0));
    s.speedRespondCount = 0;
    paint<MouseZone::Around>(s);
}

// Only the last lit LED fades, by 30; when it is out, the bar loses it.
void stepSpeedRespondAround(MouseLightState &s)
{
    const ZoneLeds l = zoneLeds<MouseZone::Around>(s);
    const zoneEffectData &w = l.working();
    const QColor bg = backgroundColor(w);
    const int factor = l.factor();
    int &count = speedRespondCount(s);
    const int tail = count > 0 ? speedRespondLed(w, count - 1) : -1;
    bool spent = false;
    for (int i = 0; i < l.count; ++i) {
        ledStateData &led = l.leds[i];
        if (i == tail) {
            stepLevel(led.level, 30, 2);
            if (led.level == 0) {
                led.phase = 0;
                spent = true;
            }
        }
        finish(l.frame[i], blendColor(stateColor(led), led.level, bg), levelAlpha(w, led.level), factor);
    }
    if (spent && count > 0)
        --count;
}

// ---- The table ---------------------------------------------------------------

const MouseLightMode mouseLightModes[] = {
    {MouseZone::Around, MouseAroundStatic, initStatic<MouseZone::Around>, stepStatic<MouseZone::Around>},
    {MouseZone::Around, MouseAroundBreath, initBreath<MouseZone::Around>, stepBreath<MouseZone::Around>},
    {MouseZone::Around, MouseAroundWave, initWaveAround, stepWaveAround},
    {MouseZone::Around, MouseAroundNeon, initNeon<MouseZone::Around>, stepNeon<MouseZone::Around>},
    {MouseZone::Around, MouseAroundSnack, initSnackAround, stepSnackAround},
    // Reactive keeps the colours that taking the record painted.
    {MouseZone::Around, MouseAroundReactive, nullptr, nullptr},
    {MouseZone::Around, MouseAroundTwinkle, initTwinkleAround, stepTwinkleAround},
    {MouseZone::Around, MouseAroundDpi, initDpi<MouseZone::Around>, stepDpi<MouseZone::Around>},
    {MouseZone::Around, MouseAroundSpeedRespond, initSpeedRespondAround, stepSpeedRespondAround},

    {MouseZone::Scroll, MouseSingleStatic, initStatic<MouseZone::Scroll>, stepStatic<MouseZone::Scroll>},
    {MouseZone::Scroll, MouseSingleNeon, initNeon<MouseZone::Scroll>, stepNeon<MouseZone::Scroll>},
    {MouseZone::Scroll, MouseSingleBreath, initBreath<MouseZone::Scroll>, stepBreath<MouseZone::Scroll>},
    {MouseZone::Scroll, MouseSingleDpi, initDpi<MouseZone::Scroll>, stepDpi<MouseZone::Scroll>},

    {MouseZone::Logo, MouseSingleStatic, initStatic<MouseZone::Logo>, stepStatic<MouseZone::Logo>},
    {MouseZone::Logo, MouseSingleNeon, initNeon<MouseZone::Logo>, stepNeon<MouseZone::Logo>},
    {MouseZone::Logo, MouseSingleBreath, initBreath<MouseZone::Logo>, stepBreath<MouseZone::Logo>},
    {MouseZone::Logo, MouseSingleDpi, initDpi<MouseZone::Logo>, stepDpi<MouseZone::Logo>},
};

} // namespace

const MouseLightMode *findMouseLightMode(MouseZone zone, int id)
{
    for (const MouseLightMode &mode : mouseLightModes) {
        if (mode.zone == zone && mode.id == id)
            return &mode;
    }
    return nullptr;
}

void initMouseZone(MouseLightState &state, MouseZone zone, int id)
{
    mouseZone(state, zone).mode = id;
    const MouseLightMode *mode = findMouseLightMode(zone, id);
    if (mode && mode->init)
        mode->init(state);
}

void stepMouseZone(MouseLightState &state, MouseZone zone)
{
    const MouseLightMode *mode = findMouseLightMode(zone, mouseZone(state, zone).mode);
    if (mode && mode->step)
        mode->step(state);
}

void mouseSpeedRespondPress(MouseLightState &state)
{
    const zoneEffectData &w = state.around.effect.working;
    const bool colourful = state.around.effect.fullColor;
    int &count = speedRespondCount(state);
    if (count == 0) {
        count = 1;
    } else if (state.leds[speedRespondLed(w, count - 1)].level > 120 && count < SpeedRespondMaxLeds) {
        ++count;
    }
    for (int j = 0; j < count; ++j) {
        ledStateData &led = state.leds[speedRespondLed(w, j)];
        setStateColor(led, colourful ? paletteColor(mouseReactionPalette, j) : effectColor(w));
        led.level = 255;
        led.phase = 2;
    }
}
