/*
 * Helpers over the mouse engine's plain state: they pick a zone, take a record into it and derive
 * colours and limits from the stored values.
 */
#include "mouselightcore.h"

#include <QtGlobal>

MouseLightState::MouseLightState()
{
    for (bool &valid : buttonValid)
        valid = true;
}

MouseZoneState &mouseZone(MouseLightState &state, MouseZone zone)
{
    switch (zone) {
    case MouseZone::Scroll:
        return state.scroll;
    case MouseZone::Logo:
        return state.logo;
    case MouseZone::Around:
        break;
    }
    return state.around;
}

const MouseZoneState &mouseZone(const MouseLightState &state, MouseZone zone)
{
    // The other overload only picks a reference and writes nothing through the cast.
    return mouseZone(const_cast<MouseLightState &>(state), zone);
}

void takeMouseZoneRecord(MouseZoneState &zone, const colorInfoData &record)
{
    takeZoneRecord(zone.effect, record);
    // Integer division: 4 levels give 40, 3 give 53.
    zone.effect.brightnessStep = 160 / qMax(zone.effect.brightnessRange, 1);
}

int mouseZoneDarkenFactor(const MouseZoneState &zone)
{
    return lightDarkenFactor(zone.effect);
}

QColor mouseDpiColor(const MouseLightState &state)
{
    if (state.dpiIndex < 0 || state.dpiIndex >= state.dpiColors.size())
        return QColor(0, 0, 0);
    const QColor &c = state.dpiColors.at(state.dpiIndex);
    // Rebuilt from red, green and blue, so any alpha in the list is dropped.
    return QColor(c.red(), c.green(), c.blue());
}

int mouseButtonSpan(const MouseLightState &state)
{
    return qBound(0, state.buttonCount, MouseStripLeds);
}
