#pragma once

// Software light of a mouse: one 0x48 report carries the whole frame of the
// 18 LED slots of the mouse, red, green and blue each. Slot 7 is the scroll
// wheel's LED and slot 5 the logo's; software light itself is switched with
// 0x17 (protocol::LightSync in lighting.h), as on a keyboard.

#include "protocol/reportfields.h"

namespace protocol {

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
