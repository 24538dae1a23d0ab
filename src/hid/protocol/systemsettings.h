#pragma once

// System settings (0x14): the sub-command byte selects the setting.

#include "protocol/reportfields.h"

namespace protocol {

enum SystemSettingSub : unsigned char {
    SubResetProfile = 0,
    SubKnobMode = 0, // out: the rotary knob's mode (KnobMode)
    SubSleepTimesSet = 1, // out: new sleep times; in: the keyboard took them
    SubSleepTimes = 2, // in: the sleep times the keyboard holds
};

// 0x14 sub 1 (out) and sub 2 (in): when the light and the keyboard go to
// sleep, in seconds, and whether sleep is prohibited.
struct SleepTimes
{
    static constexpr unsigned char Command = HidReport::CmdSystemSetting;
    enum Byte : int {
        LightSleepByte = PayloadStart + 3, // two bytes, high byte first
        KeyboardSleepByte = LightSleepByte + 2, // two bytes, high byte first
        ProhibitSleepByte = KeyboardSleepByte + 2,
    };
    // The length byte the keyboards expect: it does not count the times.
    static constexpr int LengthValue = 1;

    int lightSeconds = 0;
    int keyboardSeconds = 0;
    int prohibitSleep = 0;

    void encode(unsigned char *report, unsigned char sub) const
    {
        beginReport(report, Command, sub, LengthValue);
        writeU16(report, LightSleepByte, lightSeconds);
        writeU16(report, KeyboardSleepByte, keyboardSeconds);
        report[ProhibitSleepByte] = static_cast<unsigned char>(prohibitSleep);
    }
    static SleepTimes decode(const unsigned char *report)
    {
        return SleepTimes{readU16(report, LightSleepByte), readU16(report, KeyboardSleepByte),
                          report[ProhibitSleepByte]};
    }
};

// 0x14 sub 0 (out): the mode of the rotary knob, chosen with the layout's
// special key.
struct KnobMode
{
    static constexpr unsigned char Command = HidReport::CmdSystemSetting;
    enum Byte : int { ModeByte = PayloadStart + 7 };
    static constexpr int LengthValue = 1;

    int mode = 0;

    // Byte 0 = 1, byte 1 = 0x14, byte 5 = 1, byte 13 = mode, all else 0.
    static void encode(unsigned char *report, int mode)
    {
        beginReport(report, Command, SubKnobMode, LengthValue);
        report[ModeByte] = static_cast<unsigned char>(mode);
    }
    static KnobMode decode(const unsigned char *report) { return KnobMode{report[ModeByte]}; }
};

// 0x14 sub 0 (out): the keyboard sets the current profile back to its
// defaults. Told from KnobMode by its reset byte.
struct ResetProfile
{
    static constexpr unsigned char Command = HidReport::CmdSystemSetting;
    enum Byte : int { ResetByte = PayloadStart };
    static constexpr int LengthValue = 1;

    // Byte 0 = 1, byte 1 = 0x14, byte 5 = 1, byte 6 = 1, all else 0.
    static void encode(unsigned char *report)
    {
        beginReport(report, Command, SubResetProfile, LengthValue);
        report[ResetByte] = 1;
    }
    static bool isReset(const unsigned char *report)
    {
        return report[HidReport::CmdByte] == Command && report[HidReport::SubByte] == SubResetProfile
               && report[ResetByte] == 1;
    }
};

// 0x14 sub 0 (out): a factory reset of the device's current profile. As
// ResetProfile but with length byte 0: bytes 2 to 5 are 0, byte 6 is 1.
struct FactoryReset
{
    static constexpr int LengthValue = 0;

    static void encode(unsigned char *report)
    {
        ResetProfile::encode(report);
        report[HidReport::LengthByte] = LengthValue;
    }
};

} // namespace protocol
