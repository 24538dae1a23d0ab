#pragma once

// The firmware upgrade's reports: 0x0B asks a device to restart as its
// bootloader, 0x0C carries the image to the bootloader, and the bootloader's
// status answer. Also the USB ids a bootloader shows itself under.

#include "protocol/reportfields.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace protocol {

// The ids of the bootloaders a device restarts as, as four hexadecimal
// digits each.
struct BootloaderId
{
    const char *vid;
    const char *pid;
    unsigned short vendorId;
    unsigned short productId;
};
inline constexpr BootloaderId kBootloaderIds[] = {
    {"0416", "3f00", 0x0416, 0x3F00}, {"0416", "3f02", 0x0416, 0x3F02}, {"0C45", "6565", 0x0C45, 0x6565},
    {"0C45", "4560", 0x0C45, 0x4560}, {"0C45", "6587", 0x0C45, 0x6587}, {"1FC9", "F7DF", 0x1FC9, 0xF7DF},
};
// Whether an interface path names a bootloader: both id texts of one pair
// occur in it, in either case.
bool isBootloaderPath(const QString &path);
bool isBootloaderId(unsigned short vendorId, unsigned short productId);

// 0x0B: sub 0 asks the device to enter its bootloader; the device answers
// 0x0B with a value in byte 2 (3: ready); sub 1 confirms, and the device
// restarts.
struct EnterBootloader
{
    static constexpr unsigned char Command = HidReport::CmdWirelessModule;
    enum Sub : unsigned char { SubRequest = 0, SubConfirm = 1 };
    // The answer that lets the confirmation go out.
    static constexpr int Ready = 3;

    int sub = SubRequest;

    void encode(unsigned char *report) const { beginReport(report, Command, static_cast<unsigned char>(sub)); }
    static EnterBootloader decode(const unsigned char *report) { return {report[HidReport::SubByte]}; }
    // The value the device answered with.
    static int answerValue(const unsigned char *report) { return report[HidReport::SubByte]; }
};

// 0x0C out: one chunk of the image (48 bytes, fewer in the last), or the end
// report. Byte 2 is 1 when the image goes through a 2.4 GHz receiver; bytes 3
// and 4 the chunk number, high byte first (0xFFFF: end); byte 5 the chunk's
// length + 2. The image bytes go inverted, followed by two filler bytes of 1
// to 200 that the bootloader ignores.
struct BootloaderData
{
    static constexpr unsigned char Command = HidReport::CmdBootloaderData;
    enum Byte : int { ViaReceiverByte = HidReport::SubByte, NumberByte = 3, LengthByte = HidReport::LengthByte,
                      DataByte = PayloadStart };
    static constexpr int ChunkSize = 48;
    static constexpr int EndNumber = 0xFFFF;
    static constexpr int EndLength = ChunkSize + 2;

    bool viaReceiver = false;
    int number = 0;
    QByteArray data; // the image bytes, not inverted (at most 48)
    unsigned char filler[2] = {1, 1};

    bool isEnd() const { return number == EndNumber; }
    // Chunks an image of size bytes takes.
    static int chunkCount(int size) { return size <= 0 ? 0 : (size + ChunkSize - 1) / ChunkSize; }

    // Writes chunk number of image (size bytes) into report; filler gives
    // the two filler bytes (1 to 200).
    static void encodeChunk(unsigned char *report, const unsigned char *image, int size, int number,
                            bool viaReceiver, const std::function<unsigned char()> &filler);
    static void encodeEnd(unsigned char *report, bool viaReceiver);
    void encode(unsigned char *report) const;
    // The chunk with its data inverted back; data stays empty for the end
    // report and is cut to the bytes the report holds.
    static BootloaderData decode(const unsigned char *report);
};

// 0x0C in: the bootloader's answer to each data report.
struct BootloaderStatus
{
    static constexpr unsigned char Command = HidReport::CmdBootloaderData;
    enum Byte : int { StatusByte = HidReport::SubByte };
    enum Status : int { Accepted = 0, Failed = 1, Rejected = 2, Repeat = 3 };

    int status = Accepted;

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, static_cast<unsigned char>(status));
    }
    static BootloaderStatus decode(const unsigned char *report) { return {report[StatusByte]}; }
};

} // namespace protocol
