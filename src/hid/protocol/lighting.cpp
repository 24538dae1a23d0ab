/*
 * Packs and unpacks lighting reports: the lists of offered effects and the twelve-field
 * configuration of a zone. The lists carry no length of their own, so encodeAt and decodeAt move a
 * position owned by the caller, which lets three lists follow one another in one report. A
 * configuration passes between report bytes, LightConfig and the store's record.
 */
#include "protocol/lighting.h"

#include "xmlrecords.h"

namespace protocol {

namespace {

constexpr int kIdsEnd = 61; // ids stop here, so that a marker still fits
constexpr int kTrailerEnd = 62; // the marker and the maxima need 3 bytes

} // namespace

void EffectList::encodeAt(unsigned char *report, int &pos) const
{
    for (int id : ids) {
        // Ids that no longer fit are dropped without a sign. From byte 6 there is room for 55 ids,
        // at bytes 6 to 60; the marker and maxima then take bytes 61 to 63.
        if (pos < kIdsEnd)
            report[pos++] = static_cast<unsigned char>(id);
    }
    // When an earlier list has brought pos to 62 or beyond, nothing is written and pos stays put.
    if (pos < kTrailerEnd) {
        report[pos++] = Marker;
        report[pos++] = static_cast<unsigned char>(speedMax);
        report[pos++] = static_cast<unsigned char>(brightnessMax);
    }
}

EffectList EffectList::decodeAt(const unsigned char *report, int &pos)
{
    EffectList list;
    while (pos < HidReport::Size && !isMarker(report[pos]))
        list.ids.append(report[pos++]);
    if (pos >= HidReport::Size)
        return list;
    // Bytes 1, 2, 0xA5, 4, 5 give ids 1 and 2, speedMax 4 and brightnessMax 5. A speedMax equal to
    // a marker would be skipped here as part of the run.
    while (pos < HidReport::Size && isMarker(report[pos]))
        ++pos;
    if (pos < HidReport::Size)
        list.speedMax = report[pos++];
    if (pos < HidReport::Size)
        list.brightnessMax = report[pos++];
    return list;
}

void EffectListReport::encode(unsigned char *report, unsigned char cmd) const
{
    beginReport(report, cmd);
    int pos = ListByte;
    list.encodeAt(report, pos);
    // The length is known only once the list is written: three ids make 6 bytes.
    report[HidReport::LengthByte] = static_cast<unsigned char>(pos - ListByte);
}

EffectListReport EffectListReport::decode(const unsigned char *report)
{
    int pos = ListByte;
    return EffectListReport{EffectList::decodeAt(report, pos)};
}

void MouseEffectListsReport::encode(unsigned char *report) const
{
    beginReport(report, Command);
    int pos = ListsByte;
    around.encodeAt(report, pos);
    scroll.encodeAt(report, pos);
    logo.encodeAt(report, pos);
    report[HidReport::LengthByte] = static_cast<unsigned char>(pos - ListsByte);
}

MouseEffectListsReport MouseEffectListsReport::decode(const unsigned char *report)
{
    MouseEffectListsReport r;
    int pos = ListsByte;
    // The order must match encode, as nothing in the bytes names a zone. A list without a marker
    // takes the rest of the report, and the lists after it come out empty.
    r.around = EffectList::decodeAt(report, pos);
    r.scroll = EffectList::decodeAt(report, pos);
    r.logo = EffectList::decodeAt(report, pos);
    return r;
}

void LightConfig::encode(unsigned char *report, unsigned char cmd, unsigned char sub) const
{
    beginReport(report, cmd, sub, PayloadLength);
    // The order here must follow the Byte enum, because the loop places field i at EffectByte + i.
    const int fields[PayloadLength] = {effect, brightness, speed, red, green, blue,
                                       backgroundRed, backgroundGreen, backgroundBlue,
                                       direction, fullColour, on};
    for (int i = 0; i < PayloadLength; ++i)
        report[EffectByte + i] = static_cast<unsigned char>(fields[i]);
}

LightConfig LightConfig::decode(const unsigned char *report)
{
    LightConfig c;
    c.effect = report[EffectByte];
    c.brightness = report[BrightnessByte];
    c.speed = report[SpeedByte];
    c.red = report[RedByte];
    c.green = report[GreenByte];
    c.blue = report[BlueByte];
    c.backgroundRed = report[BackgroundRedByte];
    c.backgroundGreen = report[BackgroundGreenByte];
    c.backgroundBlue = report[BackgroundBlueByte];
    c.direction = report[DirectionByte];
    c.fullColour = report[FullColourByte];
    c.on = report[OnByte];
    return c;
}


colorInfoData LightConfig::toColorInfo(int zone) const
{
    colorInfoData c;
    c.ledKeyboardOrSide = zone;
    c.ledType = effect;
    c.ledBrightness = brightness;
    c.ledSpeed = speed;
    c.ledModeR = red;
    c.ledModeG = green;
    c.ledModeB = blue;
    c.ledBgR = backgroundRed;
    c.ledBgG = backgroundGreen;
    c.ledBgB = backgroundBlue;
    c.ledDirection = direction;
    c.ledModeType = fullColour;
    c.ledOpenOrClose = on;
    c.ledUpdate = 0;
    return c;
}

void LightConfig::encodeWrite(unsigned char *report, unsigned char cmd) const
{
    // encode sets the length to 12, so the write length has to be stored after it.
    encode(report, cmd, SubWrite);
    report[HidReport::LengthByte] =
        static_cast<unsigned char>(cmd == HidReport::CmdSideLightConfig ? SideWriteLength : KeyboardWriteLength);
}

LightConfig LightConfig::fromColorInfo(const colorInfoData &c)
{
    // Masking gives the range a decoded report has, so the two can be compared: 300 becomes 44.
    auto low = [](int v) { return v & 0xFF; };
    LightConfig l;
    l.effect = low(c.ledType);
    l.brightness = low(c.ledBrightness);
    l.speed = low(c.ledSpeed);
    l.red = low(c.ledModeR);
    l.green = low(c.ledModeG);
    l.blue = low(c.ledModeB);
    l.backgroundRed = low(c.ledBgR);
    l.backgroundGreen = low(c.ledBgG);
    l.backgroundBlue = low(c.ledBgB);
    l.direction = low(c.ledDirection);
    l.fullColour = low(c.ledModeType);
    l.on = low(c.ledOpenOrClose);
    return l;
}

bool LightConfig::operator==(const LightConfig &o) const
{
    return effect == o.effect && brightness == o.brightness && speed == o.speed && red == o.red
           && green == o.green && blue == o.blue && backgroundRed == o.backgroundRed
           && backgroundGreen == o.backgroundGreen && backgroundBlue == o.backgroundBlue
           && direction == o.direction && fullColour == o.fullColour && on == o.on;
}

} // namespace protocol
