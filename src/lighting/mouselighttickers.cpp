#include "mouselighttickers.h"

#include <QtGlobal>

namespace {

constexpr int MinIntervalMs = 8;
constexpr int MaxIntervalMs = 28;
constexpr int InitialZoneIntervalMs = 15;
constexpr int FrameIntervalMs = 30;

int zoneInterval(int ms)
{
    return qBound(MinIntervalMs, ms, MaxIntervalMs);
}

} // namespace

sendMouseLightUpdataThread::sendMouseLightUpdataThread(QObject *parent)
    : LightTicker(FrameIntervalMs, parent)
{
}

updateMouseLightMainThreadUI::updateMouseLightMainThreadUI(QObject *parent)
    : LightTicker(FrameIntervalMs, parent)
{
}

updateLightMainThreadAround::updateLightMainThreadAround(QObject *parent)
    : LightTicker(InitialZoneIntervalMs, parent)
{
}

void updateLightMainThreadAround::setInterval(int ms)
{
    storeInterval(zoneInterval(ms));
}

updateLightMainThreadScroll::updateLightMainThreadScroll(QObject *parent)
    : LightTicker(InitialZoneIntervalMs, parent)
{
}

void updateLightMainThreadScroll::setInterval(int ms)
{
    storeInterval(zoneInterval(ms));
}

updateLightMainThreadLogo::updateLightMainThreadLogo(QObject *parent)
    : LightTicker(InitialZoneIntervalMs, parent)
{
}

void updateLightMainThreadLogo::setInterval(int ms)
{
    storeInterval(zoneInterval(ms));
}
