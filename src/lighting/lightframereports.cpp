#include "lightframereports.h"

#include "lightenginecore.h"
#include "modeltraits.h"

#include <QtGlobal>

#include <cstring>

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
    length = qBound(0, length, LightLedsPerReport * 3);
    out.fill(0);
    out[0] = 0x01;
    out[1] = 0x0F;
    out[2] = static_cast<unsigned char>(zone);
    out[3] = 0x00;
    out[4] = static_cast<unsigned char>(packet);
    out[5] = static_cast<unsigned char>(length);
    if (length > 0)
        std::memcpy(out.data() + 6, bytes, size_t(length));
}

int packColorReports(const QColor *keyFrame, const QColor *sideFrame, int sideLedCount,
                     LightReport *out)
{
    int n = packZone(0, keyFrame, LightKeyCount, out);
    n += packZone(1, sideFrame, qBound(0, sideLedCount, LightSideCount), out + n);
    return n;
}

void buildLightSyncReport(bool on, LightReport &out)
{
    out.fill(0);
    out[0] = 0x01;
    out[1] = 0x17;
    out[5] = 0x01;
    out[6] = on ? 0x01 : 0x00;
}
