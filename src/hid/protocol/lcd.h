#pragma once

// The LCD screen of a keyboard: its configuration (0x21), the clock the
// program keeps it set to (0x25) and its product information (0x26). The
// transfers 0x20, 0x22, 0x23 and 0x24 are answered with a status in the
// sub-command byte; the configuration inquiry (0x21) carries no payload
// (encodeInquiry).

#include "protocol/identity.h"
#include "protocol/reportfields.h"

class QDateTime;
struct LcdConfigInfo;
struct LcdProductInfo;

namespace protocol {

// 0x21 in: the screen's settings.
struct LcdConfig
{
    static constexpr unsigned char Command = HidReport::CmdLcdConfig;
    enum Byte : int {
        BrightnessByte = PayloadStart,
        RedByte,
        GreenByte,
        BlueByte,
        SpeedByte,
        WidthByte, // two bytes, high byte first
        HeightByte = WidthByte + 2, // two bytes, high byte first
        BrightnessLevelsByte = HeightByte + 2,
        SpeedLevelsByte,
        DefaultRedByte,
        DefaultGreenByte,
        DefaultBlueByte,
        EndByte
    };
    static constexpr int PayloadLength = EndByte - PayloadStart;

    int brightness = 0;
    int red = 0; // theme colour
    int green = 0;
    int blue = 0;
    int speed = 0; // animation speed
    int width = 0;
    int height = 0;
    int brightnessLevels = 0; // the steps offered; the highest value is one less
    int speedLevels = 0;
    int defaultRed = 0;
    int defaultGreen = 0;
    int defaultBlue = 0;

    void encode(unsigned char *report) const;
    static LcdConfig decode(const unsigned char *report);
    // The fields from a bare payload (missing bytes count as 0).
    static LcdConfig fromPayload(const QByteArray &payload) { return decodePayload<LcdConfig>(payload); }

    // The record the LCD page reads: the maxima are the levels less one.
    LcdConfigInfo toInfo() const;

    bool operator==(const LcdConfig &o) const;
};

// 0x20 out: one setting of the screen, sent the moment the user changes it;
// the keyboard answers with a status in the sub-command byte.
struct LcdSetting
{
    static constexpr unsigned char Command = HidReport::CmdLcdTransfer20;
    enum Byte : int { SelectorByte = PayloadStart, ValueByte, GreenByte, BlueByte };
    enum Selector : int { Brightness = 0, ThemeColor = 1, Speed = 2 };
    static constexpr int PayloadLength = 16;

    int selector = Brightness;
    // The brightness or speed, or the colour's red.
    int value = 0;
    int green = 0;
    int blue = 0;

    static LcdSetting level(Selector selector, int value) { return LcdSetting{selector, value, 0, 0}; }
    static LcdSetting color(int red, int green, int blue) { return LcdSetting{ThemeColor, red, green, blue}; }

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, PayloadLength);
        report[SelectorByte] = static_cast<unsigned char>(selector);
        report[ValueByte] = static_cast<unsigned char>(value);
        if (selector == ThemeColor) {
            report[GreenByte] = static_cast<unsigned char>(green);
            report[BlueByte] = static_cast<unsigned char>(blue);
        }
    }
    static LcdSetting decode(const unsigned char *report)
    {
        return LcdSetting{report[SelectorByte], report[ValueByte], report[GreenByte], report[BlueByte]};
    }
    bool operator==(const LcdSetting &o) const
    {
        return selector == o.selector && value == o.value && green == o.green && blue == o.blue;
    }
};

// 0x26 out: asks for the information text (sub 0) or the build date (sub 1)
// with encodeInquiry(report, LcdProductText::Command, sub).

// 0x25 out: the current local date and time.
struct LcdClock
{
    static constexpr unsigned char Command = HidReport::CmdLcdClock;
    enum Byte : int {
        YearByte = PayloadStart, // two bytes, high byte first
        MonthByte = YearByte + 2,
        DayByte,
        HourByte,
        MinuteByte,
        SecondByte
    };
    // The length byte the screens expect (more than the seven bytes used).
    static constexpr int PayloadLength = 0x10;

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static LcdClock fromDateTime(const QDateTime &when);

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, PayloadLength);
        writeU16(report, YearByte, year);
        report[MonthByte] = static_cast<unsigned char>(month);
        report[DayByte] = static_cast<unsigned char>(day);
        report[HourByte] = static_cast<unsigned char>(hour);
        report[MinuteByte] = static_cast<unsigned char>(minute);
        report[SecondByte] = static_cast<unsigned char>(second);
    }
    static LcdClock decode(const unsigned char *report)
    {
        return LcdClock{readU16(report, YearByte), report[MonthByte],  report[DayByte],
                        report[HourByte],          report[MinuteByte], report[SecondByte]};
    }
};

// 0x26 in: the screen's product information, 8-bit text from byte 6. Sub 0:
// six sections separated by "," (the sixth is the screen's firmware
// version); sub 1: its build date (BuildDate).
struct LcdProductText
{
    static constexpr unsigned char Command = HidReport::CmdLcdProductInfo;
    enum Byte : int { TextByte = PayloadStart };
    enum Sub : unsigned char { SubInformation = 0, SubBuildDate = 1 };
    static constexpr int SectionCount = 6;

    int sub = SubInformation;
    QByteArray text;

    QByteArray section(int i) const { return textSection(text, i); }
    // The record the LCD page reads: sections 0 to 5, each cut to fit.
    ::LcdProductInfo toInfo() const;

    // The text is cut to the 58 payload bytes; the length byte counts it.
    void encode(unsigned char *report) const
    {
        beginReport(report, Command, static_cast<unsigned char>(sub));
        report[HidReport::LengthByte] =
            static_cast<unsigned char>(writeBytes(report, TextByte, text, HidReport::MaxPayload));
    }
    // Up to the first NUL or to the report end.
    static LcdProductText decode(const unsigned char *report)
    {
        return LcdProductText{report[HidReport::SubByte], readText(report, TextByte, HidReport::MaxPayload)};
    }
};

// 0x24 out (a picture for the screen) and 0x23 out (the screen's firmware):
// a transfer of bytes in reports of 58 data bytes. A header (packet number
// 0, length 58) carries the number of images or blocks in byte 56 and the
// index (0x24, from 0) or block number (0x23, from 1) in byte 57; data
// report k (from 1, big-endian in bytes 3 and 4) carries bytes
// (k - 1) x 58 .. of the image or block, each inverted, and its length; the
// end report carries 0xFF, 0xFF as its number. The sub-command byte holds
// the download target (0x24) or the phase (0x23). The keyboard answers a
// header with its command and a status (0 or 3: go on).
struct LcdTransfer
{
    enum Byte : int { CountByte = 56, IndexByte = 57 };
    static constexpr int ChunkBytes = HidReport::MaxPayload; // 58
    static constexpr int EndPacket = 0xFFFF;

    // Data reports of a transfer of bytes bytes (0 for none).
    static int chunkCount(qint64 bytes) { return bytes <= 0 ? 0 : int((bytes + ChunkBytes - 1) / ChunkBytes); }

    static void encodeHeader(unsigned char *report, unsigned char cmd, int sub, int count, int index)
    {
        beginReport(report, cmd, static_cast<unsigned char>(sub), ChunkBytes);
        report[CountByte] = static_cast<unsigned char>(count & 0xFF);
        report[IndexByte] = static_cast<unsigned char>(index & 0xFF);
    }
    // Data report k (from 1) of length bytes (1 .. 58) taken from data.
    static void encodeData(unsigned char *report, unsigned char cmd, int sub, int k, const unsigned char *data,
                           int length)
    {
        beginReport(report, cmd, static_cast<unsigned char>(sub), length);
        writeU16(report, HidReport::PacketHighByte, k);
        for (int i = 0; i < length && i < ChunkBytes; ++i)
            report[PayloadStart + i] = static_cast<unsigned char>(~data[i]);
    }
    static void encodeEnd(unsigned char *report, unsigned char cmd, int sub)
    {
        beginReport(report, cmd, static_cast<unsigned char>(sub), ChunkBytes);
        writeU16(report, HidReport::PacketHighByte, EndPacket);
    }

    static int packet(const unsigned char *report) { return readU16(report, HidReport::PacketHighByte); }
    static bool isHeader(const unsigned char *report) { return packet(report) == 0; }
    static bool isEnd(const unsigned char *report) { return packet(report) == EndPacket; }
    // The data bytes of a data report, inverted back; at most 58.
    static QByteArray dataOf(const unsigned char *report)
    {
        const int length = std::min(int(report[HidReport::LengthByte]), int(ChunkBytes));
        QByteArray out(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            out[i] = static_cast<char>(~report[PayloadStart + i]);
        return out;
    }
};

// 0x22 out: starts the screen's firmware upgrade (encodeInquiry); the
// keyboard answers with 0x22 and a status.
struct LcdUpgradeStart
{
    static constexpr unsigned char Command = HidReport::CmdLcdTransfer22;
};

} // namespace protocol
