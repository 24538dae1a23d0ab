#include "mouselightcore.h"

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
    return mouseZone(const_cast<MouseLightState &>(state), zone);
}
