#pragma once

// The handshake the transport sends every 700 ms while a device is open
// (command 0x01 out), and the device's status report (0x01 in), a layout of
// its own.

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

// 0x01 in: the device's status.
struct DeviceStatus
{
    static constexpr unsigned char Command = HidReport::CmdHandshake;
    enum Byte : int {
        KeyFilterByte = PayloadStart, // 1: the key filter is on
        ChargingByte = PayloadStart + 3,
        BatteryByte,
        ConnectionByte, // 0 cable, 1 through the receiver
        ReceiverLinkByte,
        DownloadStatusByte, // on-board transfers
        SleepTimeSetByte = PayloadStart + 11, // 1: the keyboard took new sleep times
    };
    static constexpr int PayloadLength = SleepTimeSetByte + 1 - PayloadStart;

    bool present = false; // the length byte is not 0; a report without one is ignored
    bool keyFilter = false;
    int charging = 0;
    int battery = 0;
    int connection = 0;
    int receiverLink = 0;
    int downloadStatus = 0;
    bool sleepTimeSet = false;

    // The length byte is PayloadLength whatever present says.
    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, PayloadLength);
        report[KeyFilterByte] = keyFilter ? 1 : 0;
        report[ChargingByte] = static_cast<unsigned char>(charging);
        report[BatteryByte] = static_cast<unsigned char>(battery);
        report[ConnectionByte] = static_cast<unsigned char>(connection);
        report[ReceiverLinkByte] = static_cast<unsigned char>(receiverLink);
        report[DownloadStatusByte] = static_cast<unsigned char>(downloadStatus);
        report[SleepTimeSetByte] = sleepTimeSet ? 1 : 0;
    }
    static DeviceStatus decode(const unsigned char *report)
    {
        DeviceStatus s;
        s.present = report[HidReport::LengthByte] != 0;
        s.keyFilter = report[KeyFilterByte] == 1;
        s.charging = report[ChargingByte];
        s.battery = report[BatteryByte];
        s.connection = report[ConnectionByte];
        s.receiverLink = report[ReceiverLinkByte];
        s.downloadStatus = report[DownloadStatusByte];
        s.sleepTimeSet = report[SleepTimeSetByte] == 1;
        return s;
    }
};

// 0x01 out with sleep times: how the keyboards without the 0x14 sleep
// report take new sleep times. It reads as a driver-mode handshake followed
// by the two times in seconds; the status that answers it carries
// DeviceStatus::SleepTimeSetByte = 1 once the keyboard took them.
struct StatusSleepTimes
{
    static constexpr unsigned char Command = HidReport::CmdHandshake;
    enum Byte : int {
        LightSleepByte = PayloadStart + 8, // two bytes, high byte first
        KeyboardSleepByte = LightSleepByte + 2, // two bytes, high byte first
    };
    static constexpr int LengthValue = 1;

    int lightSeconds = 0;
    int keyboardSeconds = 0;

    void encode(unsigned char *report) const
    {
        Handshake{true}.encode(report);
        report[HidReport::LengthByte] = LengthValue;
        writeU16(report, LightSleepByte, lightSeconds);
        writeU16(report, KeyboardSleepByte, keyboardSeconds);
    }
    // A handshake carries no times: a keyboard time of 0 is no sleep report.
    static bool isSleepReport(const unsigned char *report)
    {
        return report[HidReport::CmdByte] == Command && readU16(report, KeyboardSleepByte) != 0;
    }
    static StatusSleepTimes decode(const unsigned char *report)
    {
        return StatusSleepTimes{readU16(report, LightSleepByte), readU16(report, KeyboardSleepByte)};
    }
};

} // namespace protocol
