// TEMPORARY: stands in for the zone effects until they are merged.
#include "mouselightmodes.h"
const MouseLightMode *findMouseLightMode(MouseZone, int) { return nullptr; }
void initMouseZone(MouseLightState &state, MouseZone zone, int id) { mouseZone(state, zone).mode = id; }
void stepMouseZone(MouseLightState &, MouseZone) {}
void mouseSpeedRespondPress(MouseLightState &) {}
