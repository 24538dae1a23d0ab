#pragma once

// The ticker threads of the mouse light engine: the 0x48 frame sender, the
// LED-button refresh and one frame step per zone. Each only sleeps and
// emits; the engine computes on the GUI thread (see LightTicker).

#include "lighttickers.h"

// Frame sender: 30 ms.
class sendMouseLightUpdataThread : public LightTicker
{
    Q_OBJECT
public:
    explicit sendMouseLightUpdataThread(QObject *parent = nullptr);

signals:
    void sigDviceUpdateAllMouseKeyColorSendKeyboardHid();

protected:
    void tick() override { emit sigDviceUpdateAllMouseKeyColorSendKeyboardHid(); }
};

// LED-button refresh: 30 ms.
class updateMouseLightMainThreadUI : public LightTicker
{
    Q_OBJECT
public:
    explicit updateMouseLightMainThreadUI(QObject *parent = nullptr);

signals:
    void sigDviceUpdateMouseAllColorUI();

protected:
    void tick() override { emit sigDviceUpdateMouseAllColorUI(); }
};

// Around strip step.
class updateLightMainThreadAround : public LightEffectTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThreadAround(QObject *parent = nullptr);

signals:
    void sigDviceUpdateMouseAroundColor();

protected:
    void tick() override { emit sigDviceUpdateMouseAroundColor(); }
};

// Scroll LED step.
class updateLightMainThreadScroll : public LightEffectTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThreadScroll(QObject *parent = nullptr);

signals:
    void sigDviceUpdateMouseScrollColor();

protected:
    void tick() override { emit sigDviceUpdateMouseScrollColor(); }
};

// Logo LED step.
class updateLightMainThreadLogo : public LightEffectTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThreadLogo(QObject *parent = nullptr);

signals:
    void sigDviceUpdateMouseLogoColor();

protected:
    void tick() override { emit sigDviceUpdateMouseLogoColor(); }
};
