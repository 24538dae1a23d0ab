/*
 * Recognises bootloaders by path text or numeric ids, and converts between firmware chunks and
 * report bytes. encodeChunk() cuts its chunk out of a whole image, encode() writes one already
 * cut, and decode() reverses either. Buffer sizes are not checked, so a data report must have room
 * for 50 bytes from DataByte on.
 */
#include "protocol/bootloader.h"

namespace protocol {

bool isBootloaderPath(const QString &path)
{
    for (const BootloaderId &id : kBootloaderIds) {
        // Both texts must come from the same pair, so 0416 together with 6565 does not match.
        if (path.contains(QLatin1String(id.vid), Qt::CaseInsensitive)
            && path.contains(QLatin1String(id.pid), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isBootloaderId(unsigned short vendorId, unsigned short productId)
{
    for (const BootloaderId &id : kBootloaderIds) {
        if (id.vendorId == vendorId && id.productId == productId)
            return true;
    }
    return false;
}

void BootloaderData::encodeChunk(unsigned char *report, const unsigned char *image, int size, int number,
                                 bool viaReceiver, const std::function<unsigned char()> &filler)
{
    const int start = number * ChunkSize;
    // An image of 100 bytes gives chunks of 48, 48 and 4 bytes. A number past the end gives 0, and
    // just the fillers are written.
    const int n = std::max(0, std::min(ChunkSize, size - start));
    beginReport(report, Command, viaReceiver ? 1 : 0, n + 2);
    writeU16(report, NumberByte, number);
    for (int i = 0; i < n; ++i)
        report[DataByte + i] = static_cast<unsigned char>(~image[start + i]);
    report[DataByte + n] = filler();
    report[DataByte + n + 1] = filler();
}

void BootloaderData::encodeEnd(unsigned char *report, bool viaReceiver)
{
    beginReport(report, Command, viaReceiver ? 1 : 0, EndLength);
    writeU16(report, NumberByte, EndNumber);
}

void BootloaderData::encode(unsigned char *report) const
{
    if (isEnd()) {
        encodeEnd(report, viaReceiver);
        return;
    }
    // Data beyond 48 bytes is left out.
    const int n = std::min(int(data.size()), int(ChunkSize));
    beginReport(report, Command, viaReceiver ? 1 : 0, n + 2);
    writeU16(report, NumberByte, number);
    for (int i = 0; i < n; ++i)
        report[DataByte + i] = static_cast<unsigned char>(~static_cast<unsigned char>(data.at(i)));
    report[DataByte + n] = filler[0];
    report[DataByte + n + 1] = filler[1];
}

BootloaderData BootloaderData::decode(const unsigned char *report)
{
    BootloaderData d;
    d.viaReceiver = report[ViaReceiverByte] == 1;
    d.number = readU16(report, NumberByte);
    // Tested before the length is used, because an end report announces 50 and would otherwise
    // decode as 48 data bytes.
    if (d.isEnd())
        return d;
    // The clamp keeps a false length harmless to the loop: 1 gives no data and 255 gives 48 bytes.
    const int n = std::max(0, std::min(int(report[LengthByte]) - 2, int(ChunkSize)));
    d.data.resize(n);
    for (int i = 0; i < n; ++i)
        d.data[i] = static_cast<char>(~report[DataByte + i]);
    d.filler[0] = report[DataByte + n];
    d.filler[1] = report[DataByte + n + 1];
    return d;
}

} // namespace protocol
