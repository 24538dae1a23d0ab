#pragma once

// The one report layout of the device protocol: 64 bytes both ways.
//   byte 0   report id: 1, or 6 on interfaces whose path contains "col06"
//   byte 1   command id (in an input report: what is answered or reported)
//   byte 2   sub-command, 0 where the command has none
//   byte 3,4 packet number of a multi-packet transfer, high byte first
//   byte 5   payload length
//   byte 6.. payload, at most 58 bytes; the rest stays 0

#include <QByteArray>
#include <QString>

#include <cstring>

struct HidReport
{
    static constexpr int Size = 64;
    static constexpr int PayloadOffset = 6;
    static constexpr int MaxPayload = Size - PayloadOffset;

    static constexpr unsigned char ReportId = 1;
    static constexpr unsigned char ReportIdCol06 = 6;

    // Byte positions.
    enum Byte : int {
        IdByte = 0,
        CmdByte = 1,
        SubByte = 2,
        PacketHighByte = 3,
        PacketLowByte = 4,
        LengthByte = 5,
    };

    // The command table (out: host to device; in: device to host).
    enum Command : unsigned char {
        CmdHandshake = 0x01, // out: handshake; in: device status
        CmdSideLightModeList = 0x02,
        CmdSixKey = 0x04,
        CmdFullKey = 0x05,
        CmdMultimedia = 0x06,
        CmdKeyboardLightConfig = 0x07,
        CmdSideLightConfig = 0x08,
        CmdCustomLight = 0x09,
        CmdLightModeList = 0x0A,
        CmdWirelessModule = 0x0B,
        CmdBootloaderData = 0x0C,
        CmdDeviceInfo = 0x0D,
        CmdLightFrame = 0x0F,
        CmdMouseKey = 0x13,
        CmdSystemSetting = 0x14,
        CmdSerialNumber = 0x15,
        CmdWriteSerialNumber = 0x16,
        CmdLightSync = 0x17,
        CmdOnboardData = 0x18,
        CmdOnboardMacroList = 0x19,
        CmdLcdTransfer20 = 0x20,
        CmdLcdConfig = 0x21,
        CmdLcdTransfer22 = 0x22,
        CmdLcdFirmware = 0x23,
        CmdLcdImage = 0x24,
        CmdLcdClock = 0x25,
        CmdLcdProductInfo = 0x26,
        CmdMouseButtons = 0x40,
        CmdDpiStages = 0x41,
        CmdMouseLight = 0x42,
        CmdMouseLightModeList = 0x43,
        CmdReportRate = 0x46,
        CmdMouseKeyData = 0x47,
        CmdMouseLightFrame = 0x48,
    };

    unsigned char bytes[Size] = {};

    HidReport() = default;
    // A zero-filled report with report id 1, the command and the sub-command.
    explicit HidReport(unsigned char cmd, unsigned char sub = 0)
    {
        bytes[IdByte] = ReportId;
        bytes[CmdByte] = cmd;
        bytes[SubByte] = sub;
    }

    unsigned char *data() { return bytes; }
    const unsigned char *data() const { return bytes; }
    unsigned char &operator[](int i) { return bytes[i]; }
    unsigned char operator[](int i) const { return bytes[i]; }

    // True when the interface path contains "col06" in any letter case.
    static bool isCol06Path(const QString &path)
    {
        return path.contains(QLatin1String("col06"), Qt::CaseInsensitive);
    }
    // Report id for an interface path: 6 on "col06" interfaces, else 1.
    static unsigned char reportIdFor(const QString &path)
    {
        return isCol06Path(path) ? ReportIdCol06 : ReportId;
    }

    static int packetNumber(const unsigned char *report)
    {
        return (report[PacketHighByte] << 8) | report[PacketLowByte];
    }
    static void setPacketNumber(unsigned char *report, int number)
    {
        report[PacketHighByte] = static_cast<unsigned char>((number >> 8) & 0xFF);
        report[PacketLowByte] = static_cast<unsigned char>(number & 0xFF);
    }

    // The 8-bit text of a payload: from byte 6 up to the first NUL, or up to
    // and including byte 63 when there is none.
    static QByteArray payloadText(const unsigned char *report)
    {
        const char *begin = reinterpret_cast<const char *>(report + PayloadOffset);
        const void *nul = memchr(begin, 0, MaxPayload);
        const int n = nul ? int(static_cast<const char *>(nul) - begin) : MaxPayload;
        return QByteArray(begin, n);
    }
};
