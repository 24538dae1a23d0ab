#pragma once

// The reports of software light: a key frame and a side frame cut into
// 0x0F reports (protocol::LightFramePacket), and the light synchronisation
// 0x17 (protocol::LightSync).
//
// A 0x0F report carries the zone (0 keys, 1 side), the packet index within
// the zone and red, green, blue per LED in LED order (at most 18 LEDs).
// Keys go out as LED row * 22 + column, side LEDs in segment order.

#include <QColor>
#include <QString>

#include <array>

using LightReport = std::array<unsigned char, 64>;

constexpr int LightLedsPerReport = 18;
// 8 key reports and at most 4 side reports (60 LEDs); the models send 2 or 3.
constexpr int MaxLightFrameReports = 12;

// Side-light LED count of a model (its traits' sideLeds; 33 for a model not
// listed). The engine keeps the traits of its model and reads them directly.
int sideLightLedCount(const QString &model);

// One 0x0F report from a zone, a packet index and length colour bytes
// (at most 54).
void buildColorReport(int zone, int packet, const unsigned char *bytes, int length,
                      LightReport &out);

// Packs a whole frame: the 132 key colours, then sideLedCount side colours
// (at most 60). Writes the reports in sending order to out and returns their
// number.
int packColorReports(const QColor *keyFrame, const QColor *sideFrame, int sideLedCount,
                     LightReport *out);

// The light synchronisation report: 1 when on, else 0.
void buildLightSyncReport(bool on, LightReport &out);
