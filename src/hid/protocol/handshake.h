#pragma once

// The handshake the transport sends every 700 ms while a device is open
// (command 0x01 out). The device's answer, its status report (0x01 in), has
// a layout of its own.

#include "protocol/reportfields.h"

namespace protocol {

// 0x01 out: the mode the program runs the device in.
struct Handshake
{
    static constexpr unsigned char Command = HidReport::CmdHandshake;
    enum Byte : int { ModeByte = PayloadStart };
    static constexpr int PayloadLength = 1;
    enum Mode : unsigned char {
        DriverMode = 0, // the device reports its keys, the program emits them
        OnboardMode = 1, // the device runs its own stored configuration
    };

    bool driverMode = true;

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, PayloadLength);
        report[ModeByte] = driverMode ? DriverMode : OnboardMode;
    }
    static Handshake decode(const unsigned char *report)
    {
        Handshake h;
        h.driverMode = report[ModeByte] == DriverMode;
        return h;
    }
};

} // namespace protocol
