/*
 * Cuts key and side colours into fixed-size reports and encodes single reports. packColorReports
 * runs both zones through packZone, which hands each filled byte buffer to buildColorReport, where
 * the protocol type does the encoding. Results go to storage the caller owns, and no state is kept
 * between calls.
 */
#include "lightframereports.h"

#include "lightenginecore.h"
#include "modeltraits.h"
#include "protocol/lighting.h"

#include <QtGlobal>

static_assert(LightLedsPerReport == protocol::LightFramePacket::MaxLeds, "one 0x0F report");
static_assert(std::tuple_size<LightReport>::value == HidReport::Size, "one report");

namespace {

// Cuts count colours of one zone into reports of 18 LEDs, the last one
// shorter when count is not a multiple of 18.
int packZone(int zone, const QColor *colors, int count, LightReport *out)
{
    unsigned char bytes[LightLedsPerReport * 3];
    int length = 0;
    int packet = 0;
    int written = 0;
    for (int led = 0; led < count; ++led) {
        const QColor &c = colors[led];
        bytes[length++] = static_cast<unsigned char>(c.red());
        bytes[length++] = static_cast<unsigned char>(c.green());
        bytes[length++] = static_cast<unsigned char>(c.blue());
        // The second test flushes the remainder: 132 keys give seven reports of 54 bytes and an
        // eighth of 18.
        if (length == int(sizeof bytes) || led == count - 1) {
            buildColorReport(zone, packet++, bytes, length, out[written++]);
            length = 0;
        }
    }
    return written;
}

} // namespace

int sideLightLedCount(const QString &model)
{
    return modelTraits(model).sideLeds;
}

void buildColorReport(int zone, int packet, const unsigned char *bytes, int length,
                      LightReport &out)
{
    protocol::LightFramePacket{zone, packet, length, bytes}.encode(out.data());
}

int packColorReports(const QColor *keyFrame, const QColor *sideFrame, int sideLedCount,
                     LightReport *out)
{
    int n = packZone(0, keyFrame, LightKeyCount, out);
    // Side reports follow the key reports directly, with packet numbers starting again at 0, so 60
    // side LEDs need room for 8 + 4 reports.
    n += packZone(1, sideFrame, qBound(0, sideLedCount, LightSideCount), out + n);
    return n;
}

void buildLightSyncReport(bool on, LightReport &out)
{
    protocol::LightSync{on}.encode(out.data());
}
