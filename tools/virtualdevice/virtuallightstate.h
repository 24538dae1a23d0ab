#pragma once

// What the lighting writes of the program set on a virtual device: the
// keyboard's and the side light's configuration (0x07, 0x08), the colours of
// the custom-light slots (0x09) and each mouse zone's effect (0x42).

#include "protocol/lighting.h"
#include "protocol/mouselight.h"

#include <QByteArray>
#include <QColor>

struct VirtualLightState
{
    static constexpr int CustomSlots = 3; // 0, 1, and 2 for a set not in use

    protocol::LightConfig keyboard; // the scenario's until a 0x07 write
    protocol::LightConfig side;
    int keyboardWrites = 0;
    int sideWrites = 0;
    // 132 keys, red, green and blue each, per slot; the slot last written.
    QByteArray customSlot[CustomSlots];
    int customPackets = 0;
    int customSlotWritten = -1;
    // The slot the keyboard shows (its own 0x09 report changes it).
    int customSlotShown = 0;
    protocol::MouseLightZoneConfig mouseZone[3];
    int mouseZoneWrites[3] = {};

    VirtualLightState()
    {
        for (QByteArray &slot : customSlot)
            slot = QByteArray(3 * protocol::CustomLightPacket::Keys, '\0');
        for (int z = 0; z < 3; ++z)
            mouseZone[z].zone = z;
    }

    // Learns a report the program wrote; false when it was no light write.
    bool receive(const unsigned char *report)
    {
        switch (report[HidReport::CmdByte]) {
        case HidReport::CmdKeyboardLightConfig:
        case HidReport::CmdSideLightConfig: {
            if (report[HidReport::SubByte] != protocol::LightConfig::SubWrite)
                return false; // an inquiry
            const protocol::LightConfig c = protocol::LightConfig::decode(report);
            if (report[HidReport::CmdByte] == HidReport::CmdSideLightConfig) {
                side = c;
                ++sideWrites;
            } else {
                keyboard = c;
                ++keyboardWrites;
            }
            return true;
        }
        case HidReport::CmdCustomLight: {
            const protocol::CustomLightPacket p = protocol::CustomLightPacket::decode(report);
            if (p.slot < 0 || p.slot >= CustomSlots || p.packet < 0 || p.packet >= protocol::CustomLightPacket::Packets)
                return true;
            const int at = p.packet * protocol::CustomLightPacket::MaxLength;
            const int n = std::min(int(p.colours.size()), int(customSlot[p.slot].size()) - at);
            if (n > 0)
                customSlot[p.slot].replace(at, n, p.colours.left(n));
            ++customPackets;
            customSlotWritten = p.slot;
            return true;
        }
        case HidReport::CmdMouseLight: {
            const protocol::MouseLightZoneConfig z = protocol::MouseLightZoneConfig::decode(report);
            if (z.zone >= 0 && z.zone < 3) {
                mouseZone[z.zone] = z;
                ++mouseZoneWrites[z.zone];
            }
            return true;
        }
        default:
            return false;
        }
    }

    // The colour of key n (row * 22 + column) in a slot.
    QColor customKey(int slot, int key) const
    {
        if (slot < 0 || slot >= CustomSlots || key < 0 || key >= protocol::CustomLightPacket::Keys)
            return QColor();
        const QByteArray &s = customSlot[slot];
        return QColor(uchar(s.at(3 * key)), uchar(s.at(3 * key + 1)), uchar(s.at(3 * key + 2)));
    }

};
