/*
 * Translates key assignments and macros into the byte layouts kept on the device, and reads those
 * layouts back from reports. For a key, onboardEntryRefusal names what an entry cannot hold,
 * onboardKeyEntry builds the four bytes, and OnboardKeyData cuts a run of entries into numbered
 * reports. For a macro, onboardMacroBytes makes a buffer of fixed size, OnboardMacroData::reports
 * spreads it over a fixed number of parts, and OnboardMacroSlot::take gathers the parts again in
 * order. Writing and gathering share dataOffset and dataLength, so a change there affects both
 * directions.
 */
#include "protocol/onboard.h"

#include "protocol/mousekeydata.h"
#include "xmlrecords.h"

#include <QCoreApplication>

#include <cstring>

namespace protocol {

namespace {

// Reads at most N characters, so a field without a NUL is fine, and trims blanks so that callers
// can compare the text directly.
template<size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N))).trimmed();
}

// The field as a number; fallback when it is none.
template<size_t N>
int fieldNumber(const char (&field)[N], int fallback = 0)
{
    // Empty, non-numeric and overflowing text all give the fallback. Types and modes are read with
    // -1, which matches no case, whereas a Value read with the default 0 looks the same as a real
    // "0".
    bool ok = false;
    const int v = fieldText(field).toInt(&ok);
    return ok ? v : fallback;
}

// Keeps the lowest eight bits, so wider values must be split by the caller: 1000 (0x03E8) is
// written as low(v >> 8) = 03 and low(v) = E8.
unsigned char low(int v)
{
    return static_cast<unsigned char>(v & 0xFF);
}

// These two mark special keys in a remap's Value. Being negative, they cannot collide with a key
// code.
constexpr int kFn1Value = -20;
constexpr int kFnValue = -10;
// Compared with the record's mode, both where the entry is built and in onboardEntryRefusal, so
// the 16-bit layout and its range check stay tied to the same function.
constexpr int kPressingTimeFunction = 3;
constexpr int kConnectionFunction = 11;

OnboardEntry deviceFunctionEntry(int function, const CustomKeyInfo &info)
{
    const int v = fieldNumber(info.Value);
    switch (function) {
    case 0:
        return {0x11, 0, 0, 0};
    // These functions use their own number as the second byte; the cases that follow have a
    // different layout or number.
    case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        return {0x11, low(function), low(v), 0};
    case kPressingTimeFunction:
        return {0x11, 0x03, low(v >> 8), low(v)};
    case kConnectionFunction: {
        // The Value is a pair "a,b". A missing or unreadable half becomes 0, so "3" gives 11 0B 03
        // 00.
        const QList<QByteArray> parts = fieldText(info.Value).split(',');
        const int a = parts.value(0).trimmed().toInt();
        const int b = parts.value(1).trimmed().toInt();
        return {0x11, 0x0B, low(a), low(b)};
    }
    case 12:
    case 15: // the keyboard's shutdown shares the F-key lock's function byte
        return {0x11, 0x0C, low(v), 0};
    case 13: {
        // Compared as text because fieldNumber would turn an unreadable Value into 0 and so select
        // the first entry; here it gives the all-zero entry.
        const QByteArray t = fieldText(info.Value);
        if (t == "0")
            return {0x11, 0x0D, 0x06, 0x01};
        if (t == "1")
            return {0x11, 0x0D, 0x08, 0x65};
        return {0, 0, 0, 0};
    }
    case 14:
        return {0x19, 0x02, 0, 0};
    case 16:
        return {0x11, 0x0E, 0, 0};
    default:
        return {0, 0, 0, 0};
    }
}

int modifierCount(const CustomKeyInfo &info)
{
    // Only the part before the comma counts, cut to bits 0 to 7 as in onboardCombinationKeys:
    // "7,4" gives 3.
    const int bits = fieldText(info.Value).split(',').value(0).trimmed().toInt() & 0xFF;
    int n = 0;
    for (int b = 0; b < 8; ++b)
        n += (bits >> b) & 1;
    return n;
}

} // namespace

int isMouseWheelFunction(const CustomKeyInfo &info)
{
    // The result is a number because it goes straight into the second byte of a mouse entry. It
    // separates Value 3 (12 01 01 00) from Value 0 (12 00 01 00), whose device codes are equal.
    const QByteArray t = fieldText(info.Value);
    return t == "3" || t == "4" ? 1 : 0;
}

QString onboardEntryRefusal(const CustomKeyInfo &info)
{
    // onboardKeyEntry makes neither of these checks and has no way to report a failure: it would
    // drop the middle one of three modifiers and turn a time of 65536 into 0. An empty text means
    // there is no objection.
    const int type = fieldNumber(info.operateType, -1);
    if (type == 2 && modifierCount(info) > 2)
        return QCoreApplication::translate("OnboardRefusal", "a combination of more than two modifiers");
    if (type == 19 && fieldNumber(info.mode, -1) == kPressingTimeFunction) {
        const int v = fieldNumber(info.Value);
        if (v < 0 || v > 0xFFFF)
            return QCoreApplication::translate("OnboardRefusal", "a pressing time over 65535");
    }
    return QString();
}

OnboardEntry onboardKeyEntry(int keyCode, const CustomKeyInfo &info, int macroSlot)
{
    const int type = fieldNumber(info.operateType, -1);
    if (keyCode == 0 || type < 0)
        return {0, 0, 0, 0};
    const int v = fieldNumber(info.Value);
    const int m = fieldNumber(info.mode, -1);
    switch (type) {
    case 0:
        // The special Values must be tested before the plain remap, where low() would turn -20
        // into the key code 0xEC and -10 into 0xF6.
        if (v == kFn1Value)
            return {0x14, 0, 0, 0};
        if (v == kFnValue)
            return {0x01, 0, 0, 0};
        return {0, low(v), 0, 0};
    case 1:
        return {0x10, low(keyCode), low(macroSlot), 0};
    case 2: {
        const OnboardCombination c = onboardCombinationKeys(info);
        // With a single modifier the key code moves up to the third byte: "1,4" gives 13 E0 04 00,
        // while "5,4" gives 13 E0 E2 04.
        if (c.secondModifier)
            return {0x13, low(c.firstModifier), low(c.secondModifier), low(c.keyCode)};
        return {0x13, low(c.firstModifier), low(c.keyCode), 0};
    }
    case 3:
        return {0x07, low(onboardMultimediaCode(info)), 0, 0};
    case 4:
        return {0x12, low(isMouseWheelFunction(info)), low(onboardMouseCode(info)), 0};
    case 19:
        return deviceFunctionEntry(m, info);
    case 20: case 21: case 22: case 23: case 24: case 25: {
        // Indexed by type - 20. The codes skip 0x07, which multimedia entries use, so they cannot
        // be computed from the type.
        static const unsigned char codes[6] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x08};
        return {codes[type - 20], low(v), 0, 0};
    }
    case 26:
    case 34:
        // Types 26 and 34 share their mode 0 entry and differ only in mode 1.
        if (m == 0)
            return {0x11, 0x04, low(v), 0};
        if (m == 1)
            return {0x11, low(type == 26 ? 0x05 : 0x06), low(v), 0};
        return {0, 0, 0, 0};
    case 27:
        return {0x09, 0, 0, 0};
    case 30: case 31: case 32: case 33:
        return {low(0x0A + type - 30), low(v), 0, 0};
    default:
        return {0, 0, 0, 0};
    }
}

void OnboardKeyData::encode(unsigned char *report) const
{
    // The clamp keeps the copy inside the report; entries beyond the limit are left out, so longer
    // data has to go through reports().
    const int length = std::min<int>(entries.size(), KeysPerReport * 4);
    beginReport(report, Command, low(layer), length);
    report[PacketByte] = low(packet);
    memcpy(report + EntryByte, entries.constData(), size_t(length));
}

OnboardKeyData OnboardKeyData::decode(const unsigned char *report)
{
    OnboardKeyData d;
    d.layer = report[LayerByte];
    d.packet = report[PacketByte];
    // The length byte can say up to 255, more than a report holds, so it is limited before the
    // bytes are read.
    const int length = std::min<int>(report[LengthByte], KeysPerReport * 4);
    d.entries = QByteArray(reinterpret_cast<const char *>(report + EntryByte), length);
    return d;
}

QList<QByteArray> OnboardKeyData::reports(int layer, const QByteArray &entries)
{
    QList<QByteArray> out;
    // A whole number of four-byte entries, so no key is split between two reports. The last report
    // may be shorter, and empty entries give no report at all.
    const int perReport = KeysPerReport * 4;
    for (int at = 0, packet = 0; at < entries.size(); at += perReport, ++packet) {
        QByteArray r(HidReport::Size, '\0');
        OnboardKeyData{layer, packet, entries.mid(at, perReport)}.encode(reinterpret_cast<unsigned char *>(r.data()));
        out.append(r);
    }
    return out;
}

int OnboardMacroData::dataOffset(int part)
{
    // The 50 is part 0's share of the data and must agree with dataLength(0), otherwise the parts
    // would overlap or leave a gap.
    return part == 0 ? 0 : 50 + FullLength * (part - 1);
}

int OnboardMacroData::dataLength(int part)
{
    // Part 0 has less room because the play mode, step and repeat bytes come before its data. The
    // last part's offset plus its length must stay within SlotBytes, as the copies in reports()
    // and take() rely on it.
    if (part == 0)
        return HidReport::Size - FirstDataByte;
    return part == Parts - 1 ? LastLength : FullLength;
}

QList<QByteArray> OnboardMacroData::reports(int slot, int playMode, int repeat, int steps, const QByteArray &data)
{
    QByteArray bytes = data.left(SlotBytes);
    // Data is cut or padded to exactly SlotBytes, so every part can copy its full length whatever
    // the macro's size.
    bytes.append(QByteArray(SlotBytes - bytes.size(), '\0'));
    QList<QByteArray> out;
    for (int part = 0; part < Parts; ++part) {
        QByteArray r(HidReport::Size, '\0');
        auto *p = reinterpret_cast<unsigned char *>(r.data());
        beginReport(p, Command, low(slot), part == Parts - 1 ? LastLength : FullLength);
        p[PartByte] = low(part);
        // Without steps all parts are still made, but with neither header values nor data; take()
        // reads such a slot back as 0 steps and play mode 0.
        if (steps > 0) {
            if (part == 0) {
                p[PlayModeByte] = low(playMode - 1);
                p[StepBytesByte] = low(4 * steps);
                p[RepeatByte] = low(repeat);
            }
            memcpy(p + dataByte(part), bytes.constData() + dataOffset(part), size_t(dataLength(part)));
        }
        out.append(r);
    }
    return out;
}

QString onboardMacroBytes(const QList<MacroStepInfo> &steps, QByteArray *data)
{
    data->clear();
    if (steps.size() > OnboardMacroData::MaxSteps)
        return QCoreApplication::translate("OnboardRefusal", "a macro of %1 steps, over %2").arg(steps.size()).arg(OnboardMacroData::MaxSteps);
    // The delays are gathered and checked first because each step is written with the delay of the
    // step after it. Delays 10, 20, 30 are stored as 20, 30, 0: the first is checked but not
    // written, and the appended 0 serves the last step.
    QList<int> delays;
    for (int i = 0; i < steps.size(); ++i) {
        bool ok = false;
        const int delay = fieldText(steps.at(i).delay).toInt(&ok);
        if (!ok || delay < 0 || delay > 0xFFFF)
            return QCoreApplication::translate("OnboardRefusal", "a macro delay over 65535 (step %1)").arg(i + 1);
        delays.append(delay);
    }
    delays.append(0);
    QByteArray bytes;
    for (int i = 0; i < steps.size(); ++i) {
        const MacroStepInfo &step = steps.at(i);
        const QByteArray type = QByteArray(step.type, int(strnlen(step.type, sizeof step.type)));
        const QByteArray code = fieldText(step.keyCode);
        int value = 0;
        unsigned char flags = 0;
        if (type.contains("key")) {
            bool ok = false;
            value = code.toInt(&ok);
            if (!ok || value < 0 || value > 255)
                return QCoreApplication::translate("OnboardRefusal", "a macro key code that is not 0 to 255 (step %1)").arg(i + 1);
        } else if (type.contains("mouse")) {
            flags |= 0x01;
            if (code == "513" || code == "514")
                value = 1;
            else if (code == "519" || code == "520")
                value = 4;
            else if (code == "516" || code == "517")
                value = 2;
        } else {
            return QStringLiteral("a macro step neither key nor mouse (step %1)").arg(i + 1);
        }
        if (QByteArray(step.operateExplain, int(strnlen(step.operateExplain, sizeof step.operateExplain))) == "down")
            flags |= 0x10;
        bytes.append(char(value));
        bytes.append(char(flags));
        bytes.append(char(low(delays.at(i + 1) >> 8)));
        bytes.append(char(low(delays.at(i + 1))));
    }
    bytes.append(QByteArray(OnboardMacroData::SlotBytes - bytes.size(), '\0'));
    *data = bytes;
    return QString();
}

bool OnboardMacroSlot::take(const unsigned char *report)
{
    // Part 0 starts a slot afresh whatever was gathered before, which is why a repeated part 0
    // needs no special handling below.
    const int part = report[OnboardMacroData::PartByte];
    if (part == 0) {
        slot = report[OnboardMacroData::SlotByte];
        const int stepBytes = report[OnboardMacroData::StepBytesByte];
        steps = stepBytes / 4;
        // The play mode is stored counted from 0, so 1 is added back; 0 is left to mean an empty
        // slot.
        playMode = stepBytes ? report[OnboardMacroData::PlayModeByte] + 1 : 0;
        repeat = report[OnboardMacroData::RepeatByte];
        data = QByteArray(OnboardMacroData::SlotBytes, '\0');
        partsTaken = 0;
    }
    // A part sent again (its answer was lost) is taken again; one out of
    // order is ignored.
    const bool again = part == partsTaken - 1 && part > 0;
    // With two parts taken, part 2 is the next one and part 1 is a repeat, while part 3 is
    // ignored. The upper bound matters once all parts are in, when partsTaken equals Parts, and
    // the size test protects the copy if no part 0 has prepared the buffer.
    if ((part != partsTaken && !again) || part >= OnboardMacroData::Parts
        || data.size() != OnboardMacroData::SlotBytes)
        return false;
    if (again)
        --partsTaken;
    memcpy(data.data() + OnboardMacroData::dataOffset(part), report + OnboardMacroData::dataByte(part),
           size_t(OnboardMacroData::dataLength(part)));
    // For a repeated part the count was lowered just before, so it ends where it was. Repeating
    // the last part therefore returns true once more.
    ++partsTaken;
    return partsTaken == OnboardMacroData::Parts;
}

} // namespace protocol
