#pragma once

// Lighting: the effect lists a device offers (0x0A keyboard, 0x02 side
// light, 0x43 the three mouse zones), the light configuration of a zone
// (0x07 keyboard, 0x08 side light), the custom light in use (0x09), and
// software light: the frame pieces (0x0F) and the switch (0x17). The
// inquiries (0x0A, 0x02, 0x43; 0x07 and 0x08 with sub-command 1) carry no
// payload (encodeInquiry).

#include "protocol/reportfields.h"

#include <QList>

struct colorInfoData;

namespace protocol {

// One effect list inside a payload: the effect ids, one byte each, a marker
// byte (0xA5 or 0x5A; a reader skips any run of them), SpeedMax, then
// BrightnessMax. Ids and SpeedMax are never a marker value.
struct EffectList
{
    static constexpr unsigned char Marker = 0xA5;
    static constexpr unsigned char OtherMarker = 0x5A;
    static bool isMarker(unsigned char b) { return b == Marker || b == OtherMarker; }

    QList<int> ids;
    int speedMax = 0;
    int brightnessMax = 0;

    // Writes the list from pos and moves pos behind it: ids while pos < 61,
    // then the marker and the maxima only when all three fit.
    void encodeAt(unsigned char *report, int &pos) const;
    // Reads a list from pos to the first marker and moves pos behind its
    // maxima. Without a marker every byte up to the report end is an id and
    // the maxima are 0.
    static EffectList decodeAt(const unsigned char *report, int &pos);

    bool operator==(const EffectList &o) const
    {
        return ids == o.ids && speedMax == o.speedMax && brightnessMax == o.brightnessMax;
    }
};

// 0x0A (keyboard) and 0x02 (side light) in: the effects the zone offers.
struct EffectListReport
{
    enum Byte : int { ListByte = PayloadStart };

    EffectList list;

    // cmd: HidReport::CmdLightModeList or CmdSideLightModeList.
    void encode(unsigned char *report, unsigned char cmd) const;
    static EffectListReport decode(const unsigned char *report);
};

// 0x43 in: the effect lists of the mouse's three light zones, one after the
// other.
struct MouseEffectListsReport
{
    static constexpr unsigned char Command = HidReport::CmdMouseLightModeList;
    enum Byte : int { ListsByte = PayloadStart };

    EffectList around;
    EffectList scroll;
    EffectList logo;

    void encode(unsigned char *report) const;
    static MouseEffectListsReport decode(const unsigned char *report);
};

// 0x07 (keyboard) and 0x08 (side light): the effect a zone shows. In: the
// answer to the inquiry (sub-command 1).
struct LightConfig
{
    enum Byte : int {
        EffectByte = PayloadStart,
        BrightnessByte,
        SpeedByte,
        RedByte,
        GreenByte,
        BlueByte,
        BackgroundRedByte,
        BackgroundGreenByte,
        BackgroundBlueByte,
        DirectionByte,
        FullColourByte,
        OnByte,
        EndByte
    };
    static constexpr int PayloadLength = EndByte - PayloadStart;
    enum Sub : unsigned char { SubWrite = 0, SubInquiry = 1 };

    int effect = 0;
    int brightness = 0;
    int speed = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    int backgroundRed = 0;
    int backgroundGreen = 0;
    int backgroundBlue = 0;
    int direction = 0;
    int fullColour = 0;
    int on = 0;

    // cmd: HidReport::CmdKeyboardLightConfig or CmdSideLightConfig.
    void encode(unsigned char *report, unsigned char cmd, unsigned char sub = SubWrite) const;
    static LightConfig decode(const unsigned char *report);
    // The twelve fields from a bare payload (missing bytes count as 0).
    static LightConfig fromPayload(const QByteArray &payload) { return decodePayload<LightConfig>(payload); }

    // The store's record of the configuration: zone 0 keyboard, 1 side;
    // ledUpdate 0.
    colorInfoData toColorInfo(int zone) const;

    // Out: a write of the configuration (sub-command 0). The payload is the
    // same twelve bytes; the length byte says 14 for the keyboard (0x07)
    // and 13 for the side light (0x08), as the keyboards expect.
    static constexpr int KeyboardWriteLength = 14;
    static constexpr int SideWriteLength = 13;
    void encodeWrite(unsigned char *report, unsigned char cmd) const;
    // The low byte of each field of a record (ledKeyboardOrSide and
    // ledUpdate are not carried).
    static LightConfig fromColorInfo(const colorInfoData &c);

    bool operator==(const LightConfig &o) const;
};

// 0x09 in: the custom light the keyboard uses, in the sub-command byte.
struct CustomLightIndex
{
    static constexpr unsigned char Command = HidReport::CmdCustomLight;
    enum Byte : int { IndexByte = HidReport::SubByte };

    int index = 0;

    void encode(unsigned char *report) const { beginReport(report, Command, static_cast<unsigned char>(index)); }
    static CustomLightIndex decode(const unsigned char *report) { return CustomLightIndex{report[IndexByte]}; }
};

// 0x09 out: the colours of a custom light for one of the keyboard's slots,
// in eight packets: packet p carries keys 18p to 18p + 17 (key number = row
// * 22 + column of the 6 x 22 grid), red, green and blue each; packet 7 the
// last six keys.
struct CustomLightPacket
{
    static constexpr unsigned char Command = HidReport::CmdCustomLight;
    enum Byte : int {
        SlotByte = HidReport::SubByte, // 0 or 1; 2 a set not in use
        PacketByte = HidReport::PacketLowByte,
        ColourByte = PayloadStart
    };
    static constexpr int Keys = 132;
    static constexpr int KeysPerPacket = 18;
    static constexpr int Packets = 8;
    static constexpr int MaxLength = 3 * KeysPerPacket;

    int slot = 0;
    int packet = 0;
    // Colour bytes; encode copies at most MaxLength of them and writes
    // their number as the length.
    QByteArray colours;

    void encode(unsigned char *report) const
    {
        const int n = std::max(0, std::min(int(colours.size()), MaxLength));
        beginReport(report, Command, static_cast<unsigned char>(slot), n);
        report[PacketByte] = static_cast<unsigned char>(packet);
        if (n > 0)
            memcpy(report + ColourByte, colours.constData(), size_t(n));
    }
    // The colours as many as the length byte says, never past byte 63.
    static CustomLightPacket decode(const unsigned char *report)
    {
        const int n = std::min(int(report[HidReport::LengthByte]), HidReport::Size - ColourByte);
        return CustomLightPacket{report[SlotByte], report[PacketByte],
                                 QByteArray(reinterpret_cast<const char *>(report + ColourByte), n)};
    }
};

// 0x0F out, through the light queue: one piece of a software light frame,
// red, green and blue per LED.
struct LightFramePacket
{
    static constexpr unsigned char Command = HidReport::CmdLightFrame;
    enum Byte : int {
        ZoneByte = HidReport::SubByte,
        PacketByte = HidReport::PacketLowByte, // index of the piece within its zone
        ColourByte = PayloadStart
    };
    enum Zone : int { KeyZone = 0, SideZone = 1 };
    static constexpr int MaxLeds = 18;
    static constexpr int MaxLength = 3 * MaxLeds;

    int zone = KeyZone;
    int packet = 0;
    // Colour bytes. Decoded: the length byte as it came (check it before
    // reading colours; no more than 58 bytes follow byte 5).
    int length = 0;
    // To encode: the caller's colour bytes. Decoded: into the report.
    const unsigned char *colours = nullptr;

    // Copies at most MaxLength colour bytes.
    void encode(unsigned char *report) const
    {
        const int n = std::max(0, std::min(length, MaxLength));
        beginReport(report, Command, static_cast<unsigned char>(zone), n);
        report[PacketByte] = static_cast<unsigned char>(packet);
        if (n > 0 && colours)
            memcpy(report + ColourByte, colours, size_t(n));
    }
    static LightFramePacket decode(const unsigned char *report)
    {
        return LightFramePacket{report[ZoneByte], report[PacketByte], report[HidReport::LengthByte],
                                report + ColourByte};
    }
    // Whether the report is the first of a keyboard's light frame: a frame
    // starts with the key zone's piece 0, which it carries once.
    static bool startsFrame(const unsigned char *report)
    {
        return report[HidReport::CmdByte] == Command && report[ZoneByte] == KeyZone && report[PacketByte] == 0;
    }
};

// 0x17 out: software light on or off.
struct LightSync
{
    static constexpr unsigned char Command = HidReport::CmdLightSync;
    enum Byte : int { OnByte = PayloadStart };
    static constexpr int PayloadLength = 1;

    bool on = false;

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, PayloadLength);
        report[OnByte] = on ? 1 : 0;
    }
    static LightSync decode(const unsigned char *report) { return LightSync{report[OnByte] != 0}; }
};

} // namespace protocol
