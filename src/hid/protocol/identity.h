#pragma once

// Who a device is: its information text and build date (0x0D), and its
// serial number (0x15 read, 0x16 write). Both questions are inquiries
// without payload (encodeInquiry).

#include "protocol/reportfields.h"

#include <QString>

namespace protocol {

// 0x0D in: the device answers the information query with two reports of
// 8-bit text, the information text and then its build date (BuildDate).
struct DeviceInfoText
{
    static constexpr unsigned char Command = HidReport::CmdDeviceInfo;
    enum Byte : int { TextByte = PayloadStart };
    // The sections of the information text, separated by ",".
    enum Section : int {
        ChipFamily, // the controller family, e.g. "NUC121"
        Identity1,
        Identity2,
        Identity3,
        Model, // the model name
        FirmwareVersion,
        SectionCount
    };

    QByteArray text;

    QByteArray section(int i) const { return textSection(text, i); }

    // The text is cut to the 58 payload bytes; the length byte counts it.
    void encode(unsigned char *report) const
    {
        beginReport(report, Command);
        report[HidReport::LengthByte] =
            static_cast<unsigned char>(writeBytes(report, TextByte, text, HidReport::MaxPayload));
    }
    // Up to the first NUL or to the report end.
    static DeviceInfoText decode(const unsigned char *report)
    {
        return DeviceInfoText{readText(report, TextByte, HidReport::MaxPayload)};
    }
};

// A build date as the devices give it (0x0D second answer, 0x26 sub 1): the
// compiler's date and time, "Jan  5 2024,10:11:12": a three-letter month, the
// day padded with a space to two characters, the year, a comma, and free
// text (the time).
struct BuildDate
{
    QString year; // the last four characters before the last comma
    int month = 1; // 1 to 12 for "Jan" to "Dec"; 1 for any other text
    QString day; // characters 4 and 5, spaces removed
    QString tail; // after the last comma; empty without a comma

    static BuildDate parse(const QString &text);
    // "2024/1/5 10:11:12"
    QString toString() const;
};

// 0x15 in (the answer to the serial inquiry) and 0x16 out (a new serial for
// the device): 32 characters from byte 6.
struct SerialNumber
{
    enum Byte : int { SerialByte = PayloadStart };
    static constexpr int Length = 32;

    QByteArray serial; // 8-bit text

    // cmd: HidReport::CmdSerialNumber or CmdWriteSerialNumber. The length
    // byte is always 32; a shorter serial leaves the rest 0, a longer one is
    // cut.
    void encode(unsigned char *report, unsigned char cmd) const
    {
        beginReport(report, cmd, 0, Length);
        writeBytes(report, SerialByte, serial, Length);
    }
    // Up to the first NUL, at most 32 characters.
    static SerialNumber decode(const unsigned char *report)
    {
        return SerialNumber{readText(report, SerialByte, Length)};
    }
};

} // namespace protocol
