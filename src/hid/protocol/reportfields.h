#pragma once

// The parts every payload layout of src/hid/protocol is made of.
//
// A layout is a small struct for one command, or for the commands that share
// one payload, in the header of its command family:
//   - the report positions of its fields as a named enum (Byte),
//   - the fields as plain values,
//   - void encode(unsigned char *report, ...) const: writes a whole 64-byte
//     report: zero-filled, report id 1 (the transport makes it 6 on "col06"
//     interfaces), command, sub-command, payload length and payload,
//   - static decode(const unsigned char *report): the fields of a 64-byte
//     report. A decoder never reads past byte 63, whatever the length byte
//     says.
// The program and the virtual device both build and read reports through
// these layouts, so the two sides cannot disagree. Command ids come from
// HidReport::Command only. To add a command: give its layout the shape
// above in its family's header (or a new header for a new family), and add
// a row to the round trip tests in tests/hid/tst_protocollayouts.cpp.

#include "hidreport.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstring>

namespace protocol {

constexpr int PayloadStart = HidReport::PayloadOffset;

// Starts a report: all 64 bytes 0, then report id 1, the command, the
// sub-command and the payload length.
inline void beginReport(unsigned char *report, unsigned char cmd, unsigned char sub = 0, int length = 0)
{
    memset(report, 0, HidReport::Size);
    report[HidReport::IdByte] = HidReport::ReportId;
    report[HidReport::CmdByte] = cmd;
    report[HidReport::SubByte] = sub;
    report[HidReport::LengthByte] = static_cast<unsigned char>(length);
}

// An inquiry: only the command (and the sub-command, where it has one) set.
inline void encodeInquiry(unsigned char *report, unsigned char cmd, unsigned char sub = 0)
{
    beginReport(report, cmd, sub);
}

// A number of two bytes at pos and pos + 1, high byte first.
inline int readU16(const unsigned char *report, int pos)
{
    return report[pos] << 8 | report[pos + 1];
}
inline void writeU16(unsigned char *report, int pos, int value)
{
    report[pos] = static_cast<unsigned char>((value >> 8) & 0xFF);
    report[pos + 1] = static_cast<unsigned char>(value & 0xFF);
}

// 8-bit text from pos: up to the first NUL, at most max bytes, and never
// past byte 63.
inline QByteArray readText(const unsigned char *report, int pos, int max)
{
    const int room = std::max(0, std::min(max, HidReport::Size - pos));
    const char *begin = reinterpret_cast<const char *>(report + pos);
    const void *nul = memchr(begin, 0, size_t(room));
    return QByteArray(begin, nul ? int(static_cast<const char *>(nul) - begin) : room);
}

// Copies at most max bytes (text or not) from pos, never past byte 63;
// returns the number written.
inline int writeBytes(unsigned char *report, int pos, const QByteArray &bytes, int max)
{
    const int n = std::max(0, std::min({int(bytes.size()), max, HidReport::Size - pos}));
    if (n > 0)
        memcpy(report + pos, bytes.constData(), size_t(n));
    return n;
}

// A layout's fields from a bare payload (missing bytes count as 0).
template<class Layout>
Layout decodePayload(const QByteArray &payload)
{
    unsigned char report[HidReport::Size] = {};
    writeBytes(report, PayloadStart, payload, Layout::PayloadLength);
    return Layout::decode(report);
}

// Section i (from 0) of a text whose sections are separated by ","; empty
// when the text has fewer.
inline QByteArray textSection(const QByteArray &text, int i)
{
    const QList<QByteArray> sections = text.split(',');
    return i < sections.size() ? sections.at(i) : QByteArray();
}

} // namespace protocol
