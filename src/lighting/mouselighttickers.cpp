/*
 * Constructs the five mouse light tickers: two pass the fixed LightFrameTickMs interval here,
 * while the three zone steppers pass only their parent and leave the pace to LightEffectTicker.
 */
#include "mouselighttickers.h"

sendMouseLightUpdataThread::sendMouseLightUpdataThread(QObject *parent)
    : LightTicker(LightFrameTickMs, parent)
{
}

updateMouseLightMainThreadUI::updateMouseLightMainThreadUI(QObject *parent)
    : LightTicker(LightFrameTickMs, parent)
{
}

updateLightMainThreadAround::updateLightMainThreadAround(QObject *parent)
    : LightEffectTicker(parent)
{
}

updateLightMainThreadScroll::updateLightMainThreadScroll(QObject *parent)
    : LightEffectTicker(parent)
{
}

updateLightMainThreadLogo::updateLightMainThreadLogo(QObject *parent)
    : LightEffectTicker(parent)
{
}
