/*
 * Reassembles the picture and firmware transfers written to the screen, one 64-byte report at a
 * time, and checks their sequence. A header opens a transfer, data reports append to it, and an
 * end report moves the collected bytes into the images or the firmware phase. Departures from the
 * protocol are added to the fault list as text, and parsing carries on with what came. The version
 * text can be read once the second firmware phase is complete.
 */
#include "virtuallcdreceiver.h"

#include "hidreport.h"
#include "protocol/lcd.h"

namespace {

constexpr int kFirmwareBlock = 0x20000;
constexpr int kVersionOffset = 0x1CE82;
constexpr int kVersionLength = 50;

} // namespace

// True only for a header. Data, end reports, stray reports and other commands all give false, so
// false does not mean a fault.
bool VirtualLcdReceiver::receive(const unsigned char *report)
{
    using protocol::LcdTransfer;
    const int cmd = report[HidReport::CmdByte];
    const bool picture = cmd == HidReport::CmdLcdImage;
    if (!picture && cmd != HidReport::CmdLcdFirmware)
        return false;
    // Pictures and firmware have separate slots, so reports of one leave an open transfer of the
    // other intact.
    Open &o = m_open[picture ? 0 : 1];
    const int sub = report[HidReport::SubByte];
    const QString what = picture ? QStringLiteral("image") : QStringLiteral("firmware");
    if (LcdTransfer::isHeader(report)) {
        if (o.active)
            faults << QStringLiteral("%1 header before the end of the last one").arg(what);
        if (report[HidReport::LengthByte] != LcdTransfer::ChunkBytes)
            faults << QStringLiteral("%1 header length %2").arg(what).arg(report[HidReport::LengthByte]);
        // Bytes of a transfer that never reached its end are dropped here.
        o = Open();
        o.active = true;
        o.sub = sub;
        o.count = report[LcdTransfer::CountByte];
        o.index = report[LcdTransfer::IndexByte];
        if (picture) {
            if (o.index >= o.count)
                faults << QStringLiteral("image index %1 of %2").arg(o.index).arg(o.count);
            imageCount = o.count;
        } else {
            const int phase = sub;
            if (phase > 1) {
                faults << QStringLiteral("firmware phase %1").arg(phase);
            } else {
                // Firmware blocks count from 1, image indexes from 0. Only ended blocks are
                // counted: after two, the next header must carry 3, and a block broken off is
                // expected again under the same number.
                if (o.index != firmwareBlocks[phase] + 1)
                    faults << QStringLiteral("firmware block %1 after %2").arg(o.index).arg(firmwareBlocks[phase]);
                firmwareBlockCount[phase] = o.count;
            }
        }
        return true;
    }
    if (!o.active) {
        faults << QStringLiteral("%1 report %2 outside a transfer").arg(what).arg(LcdTransfer::packet(report));
        return false;
    }
    if (sub != o.sub)
        faults << QStringLiteral("%1 sub-command %2 in a transfer of %3").arg(what).arg(sub).arg(o.sub);
    if (LcdTransfer::isEnd(report)) {
        o.active = false;
        if (picture) {
            images.insert(qMakePair(o.sub, o.index), o.bytes);
            ++imagesDone;
        } else if (o.sub <= 1) {
            // Only the last block of phase 1 may differ from 0x20000 bytes; in phase 0 even the
            // last must be full.
            if (o.bytes.size() != kFirmwareBlock && !(o.sub == 1 && o.index == o.count))
                faults << QStringLiteral("firmware block %1 of %2 bytes").arg(o.index).arg(o.bytes.size());
            firmware[o.sub] += o.bytes;
            ++firmwareBlocks[o.sub];
        }
        return false;
    }
    const int k = LcdTransfer::packet(report);
    const int length = report[HidReport::LengthByte];
    if (k != o.expect)
        faults << QStringLiteral("%1 report %2, %3 expected").arg(what).arg(k).arg(o.expect);
    if (o.shortSeen)
        faults << QStringLiteral("%1 report %2 after a short one").arg(what).arg(k);
    if (length < 1 || length > LcdTransfer::ChunkBytes)
        faults << QStringLiteral("%1 report %2 of length %3").arg(what).arg(k).arg(length);
    if (length < LcdTransfer::ChunkBytes)
        o.shortSeen = true;
    // Follows the number received, so one gap gives one fault: expecting 4 and getting 6 is noted
    // once, then 7 is due.
    o.expect = k + 1;
    o.bytes += LcdTransfer::dataOf(report);
    return false;
}

QByteArray VirtualLcdReceiver::upgradedVersion() const
{
    // A zero count must be ruled out separately, since 0 of 0 blocks would otherwise pass as
    // complete.
    if (firmware[0].size() < kVersionOffset + kVersionLength || firmwareBlockCount[1] == 0
        || firmwareBlocks[1] < firmwareBlockCount[1])
        return QByteArray();
    const QByteArray text = firmware[0].mid(kVersionOffset, kVersionLength);
    // Cuts at the first NUL, or after 50 bytes, then takes the sixth comma-separated field:
    // "a,b,c,d,e,f" gives "f", fewer fields give an empty result.
    return QByteArray(text.constData(), int(qstrnlen(text.constData(), uint(text.size())))).split(',').value(5);
}
