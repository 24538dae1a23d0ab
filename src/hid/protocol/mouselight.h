#pragma once

// Software light of a mouse: one 0x48 report carries the whole frame of the
// 18 LED slots of the mouse, red, green and blue each. Slot 7 is the scroll
// wheel's LED and slot 5 the logo's; software light itself is switched with
// 0x17 (protocol::LightSync in lighting.h), as on a keyboard.

#include "protocol/lighting.h"
#include "protocol/reportfields.h"

namespace protocol {

// 0x42 out: the effect of one mouse light zone (0 Around, 1 Scroll, 2 Logo).
// Bytes 6 to 17 are laid out as a keyboard's light configuration
// (LightConfig); byte 18 says whether the zone runs its own effect (1) or
// follows the Around zone (0).
struct MouseLightZoneConfig
{
    static constexpr unsigned char Command = HidReport::CmdMouseLight;
    enum Byte : int { ZoneByte = HidReport::SubByte, ConfigByte = PayloadStart, OwnEffectByte = 18 };
    static constexpr int PayloadLength = 14;
    enum Zone : int { Around = 0, Scroll = 1, Logo = 2 };

    int zone = Around;
    LightConfig config;
    int ownEffect = 0;

    void encode(unsigned char *report) const
    {
        config.encode(report, Command, static_cast<unsigned char>(zone));
        report[HidReport::LengthByte] = PayloadLength;
        report[OwnEffectByte] = static_cast<unsigned char>(ownEffect);
    }
    static MouseLightZoneConfig decode(const unsigned char *report)
    {
        return MouseLightZoneConfig{report[ZoneByte], LightConfig::decode(report), report[OwnEffectByte]};
    }
};

// 0x48 out: a mouse light frame.
struct MouseLightFramePacket
{
    static constexpr unsigned char Command = HidReport::CmdMouseLightFrame;
    enum Byte : int {
        SubByte = HidReport::SubByte,
        PacketByte = HidReport::PacketLowByte,
        CountByte = HidReport::LengthByte,
        ColourByte = PayloadStart
    };
    static constexpr int Leds = 18;
    static constexpr int Values = 3 * Leds;
    static constexpr int ScrollSlot = 7;
    static constexpr int LogoSlot = 5;

    int subCommand = 0;
    int packetIndex = 0;
    // Number of colour values; encode writes at most Values of them.
    int count = Values;
    // Red, green, blue of LED 0, then LED 1, ... up to LED 17.
    unsigned char values[Values] = {};

    void encode(unsigned char *report) const
    {
        const int n = std::max(0, std::min(count, Values));
        beginReport(report, Command, static_cast<unsigned char>(subCommand), n);
        report[PacketByte] = static_cast<unsigned char>(packetIndex);
        memcpy(report + ColourByte, values, size_t(n));
    }
    static MouseLightFramePacket decode(const unsigned char *report)
    {
        MouseLightFramePacket p;
        p.subCommand = report[SubByte];
        p.packetIndex = report[PacketByte];
        p.count = report[CountByte];
        memcpy(p.values, report + ColourByte, size_t(Values));
        return p;
    }
    // LED i's colour bytes (i in 0..17).
    void setLed(int i, int red, int green, int blue)
    {
        values[3 * i] = static_cast<unsigned char>(red);
        values[3 * i + 1] = static_cast<unsigned char>(green);
        values[3 * i + 2] = static_cast<unsigned char>(blue);
    }
};

} // namespace protocol
