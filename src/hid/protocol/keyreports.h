#pragma once

// Key and button states in driver mode: the device reports them, the program
// applies the key functions and sends a state back for the device to emit.
//   0x04 in/out  boot-keyboard state (KeyStateReport)
//   0x05 in/out  full-key state (FullKeyReport)
//   0x06 in/out  consumer keys (ConsumerKeysReport)
//   0x13 out     the program's own mouse state (MouseStateReport)
//   0x40 in/out  mouse buttons, motion and wheel (MouseStateReport)
// The edges of these states are decoded by InputReports (inputreports.h).
// A layout of a state the program passes on whole points into the caller's
// bytes (encode) or into the report (decode) instead of copying them.

#include "protocol/reportfields.h"

namespace protocol {

// 0x04: byte 0 modifier bits (bit i = usage 0xE0 + i), byte 1 reserved,
// bytes 2 to 7 key usages (0 an empty slot).
struct KeyStateReport
{
    static constexpr unsigned char Command = HidReport::CmdSixKey;
    enum Byte : int { StateByte = PayloadStart };
    static constexpr int StateLength = 8;
    // The length byte of the report sent back (one more than the state).
    static constexpr int OutLength = 9;

    const unsigned char *state = nullptr; // StateLength bytes

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, OutLength);
        if (state)
            memcpy(report + StateByte, state, StateLength);
    }
    static KeyStateReport decode(const unsigned char *report) { return KeyStateReport{report + StateByte}; }
};

// 0x05: the full-key state, sent back as it came (no key function applies
// to it).
struct FullKeyReport
{
    static constexpr unsigned char Command = HidReport::CmdFullKey;
    enum Byte : int { StateByte = PayloadStart };
    static constexpr int StateLength = 13;
    // The length byte of the report sent back: 21, although 13 bytes follow.
    static constexpr int OutLength = 0x15;

    const unsigned char *state = nullptr; // StateLength bytes

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, OutLength);
        if (state)
            memcpy(report + StateByte, state, StateLength);
    }
    static FullKeyReport decode(const unsigned char *report) { return FullKeyReport{report + StateByte}; }
};

// 0x06: the bitmap bytes of consumer groups 1 to 3, then a fourth byte that
// is passed on as it came.
struct ConsumerKeysReport
{
    static constexpr unsigned char Command = HidReport::CmdMultimedia;
    static constexpr int GroupCount = 3;
    enum Byte : int {
        FirstGroupByte = PayloadStart, // group g in FirstGroupByte + g - 1
        ExtraByte = FirstGroupByte + GroupCount,
    };
    static constexpr int PayloadLength = 4;

    const unsigned char *payload = nullptr; // PayloadLength bytes

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, PayloadLength);
        if (payload)
            memcpy(report + FirstGroupByte, payload, PayloadLength);
    }
    static ConsumerKeysReport decode(const unsigned char *report)
    {
        return ConsumerKeysReport{report + FirstGroupByte};
    }
};

// 0x40 in (the mouse's buttons; relayed back out as 0x40 with the program's
// changes made in place) and 0x13 out (the program's own mouse state): the
// buttons (bit i = button value 2^i), four motion bytes, the wheel (1 up,
// 0xFF down).
struct MouseStateReport
{
    enum Byte : int {
        ButtonsByte = PayloadStart,
        MotionByte, // four bytes
        WheelByte = MotionByte + 4,
    };
    static constexpr int PayloadLength = 6;

    int buttons = 0;
    int wheel = 0;

    // cmd: HidReport::CmdMouseKey or CmdMouseButtons. The motion bytes stay 0.
    void encode(unsigned char *report, unsigned char cmd) const
    {
        beginReport(report, cmd, 0, PayloadLength);
        report[ButtonsByte] = static_cast<unsigned char>(buttons);
        report[WheelByte] = static_cast<unsigned char>(wheel);
    }
    static MouseStateReport decode(const unsigned char *report)
    {
        return MouseStateReport{report[ButtonsByte], report[WheelByte]};
    }
};

} // namespace protocol
