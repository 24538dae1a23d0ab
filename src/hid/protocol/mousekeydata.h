#pragma once

// Mouse key data (0x47): the assignment of one mouse button, sent to the
// mouse when it is saved. A single report carries a remap, a key
// combination, a multimedia key, a mouse function or a disabled button; a
// macro goes as a stream (the class byte, a 7-byte header, 4 bytes per
// step) cut into up to four packets, followed by an end-of-macro report.
// The mouse answers each report with a 0x47 report.
//
// Every value is checked before anything is built: a value that does not
// fit its byte (a key code above 255, a delay above 65535 ms, ...) or a
// damaged record refuses the whole assignment with a reason, so the mouse
// never gets a value cut to fit.

#include "protocol/reportfields.h"

#include <QList>
#include <QString>

struct CustomKeyInfo;
struct MacroStepInfo;

namespace protocol {

// 0x47 out: one report of a button's key data; in: the mouse's answer.
struct MouseKeyDataReport
{
    static constexpr unsigned char Command = HidReport::CmdMouseKeyData;
    enum Byte : int {
        ButtonByte = HidReport::SubByte,
        OffsetByte = HidReport::PacketHighByte, // two bytes, high byte first
        LengthByte = HidReport::LengthByte,
        DataByte = PayloadStart,
        // A single report and the first macro packet.
        ClassByte = DataByte,
        KindByte = ClassByte + 1, // the first data byte
        CodeByte = KindByte + 7, // the codes, after six bytes 0
        // The first macro packet.
        HeaderByte = ClassByte + 1,
        FirstStepByte = HeaderByte + 7,
    };

    // The function class (byte 6).
    enum FunctionClass : unsigned char {
        ClassDisable = 0,
        ClassMouse = 1,
        ClassKey = 3, // a remap, a multimedia key, Scroll Up and Scroll Down
        ClassCombination = 4,
        ClassMacro = 5,
    };
    // The first data byte (byte 7).
    enum Kind : unsigned char {
        KindMouseButton = 0,
        KindScroll = 1,
        KindKey = 2, // remap; a combination with one modifier
        KindMultimedia = 3,
        KindTwoModifiers = 3,
    };

    // Length byte of a single report and of the end-of-macro report.
    static constexpr int SingleLength = 0x3A;
    // Offset bytes of the end-of-macro report: 0xFF, 0xFF.
    static constexpr int EndOfMacroOffset = 0xFFFF;

    // The macro stream.
    static constexpr int HeaderLength = 7;
    static constexpr int StepLength = 4;
    static constexpr int MaxSteps = 50;
    static constexpr int MaxPackets = 4;
    // Offset of each packet's data in the stream (the class byte is the
    // stream's byte 0).
    static constexpr int PacketOffsets[MaxPackets] = {0, 56, 104, 152};
    // Step bytes each packet carries at most.
    static constexpr int PacketStepBytes[MaxPackets] = {48, 48, 48, 58};
    // Step flags.
    static constexpr unsigned char StepMouse = 0x01;
    static constexpr unsigned char StepDown = 0x10;

    int button = 0;
    int offset = 0;
    int length = 0;
    // The bytes from byte 6 on; encode writes at most 58, the rest is 0.
    QByteArray data;

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, static_cast<unsigned char>(button), length);
        writeU16(report, OffsetByte, offset);
        writeBytes(report, DataByte, data, HidReport::MaxPayload);
    }
    // data: all 58 bytes from byte 6 on, whatever the length byte says.
    static MouseKeyDataReport decode(const unsigned char *report)
    {
        MouseKeyDataReport r;
        r.button = report[ButtonByte];
        r.offset = readU16(report, OffsetByte);
        r.length = report[LengthByte];
        r.data = QByteArray(reinterpret_cast<const char *>(report + DataByte), HidReport::MaxPayload);
        return r;
    }
};

// The device's button number of mouse-view button index 0..7 ("Left Click"
// 0xFF, "Dpi Loop" 4, "Forward_L" 2, "Backward_L" 3, "Right Click" 1,
// "Center Click" 0, "Forward_R" 2, "Backward_R" 3); -1 for any other index.
int mouseKeyButtonNumber(int buttonIndex);

// On-board code conversions of a record.
struct OnboardCombination
{
    int firstModifier = 0;
    int secondModifier = 0;
    int keyCode = 0;
};
// A combination's Value "<modifier bits>,<key code>": the usage of the
// lowest set modifier bit (0xE0 + bit), of the highest further set bit (0:
// none) and the key code. Only bits 0 to 7 name modifiers; without one both modifiers
// are 0. A Value that is not two numbers gives all 0.
OnboardCombination onboardCombinationKeys(const CustomKeyInfo &info);
// The device code of the multimedia function in Value: 16..23 for 0..7,
// then 48, 50, 52, 35, 32, 56, 57, 33 for 8..15; 0 otherwise.
int onboardMultimediaCode(const CustomKeyInfo &info);
// The device code of the mouse function in Value: 0 -> 1, 1 -> 4, 2 -> 2,
// 3 -> 1 (Scroll Up), 4 -> 0xFF (Scroll Down), 5 -> 8, 6 -> 16; 0 otherwise.
int onboardMouseCode(const CustomKeyInfo &info);

struct MouseKeyDataReports
{
    // 64 bytes each, in sending order; a macro: its packets, then the
    // end-of-macro report last.
    QList<QByteArray> reports;
    bool isMacro = false;
    // Not empty: refused, reports is empty; the reason in English words for
    // a log line and a toast.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The reports of a button's assignment. record: the assignment of the
// button (operateType 0 to 5 are sent; any other gives an empty, non-error
// result with no reports); macroSteps: the steps of the macro the record's
// Value names (empty when the library has no such macro).
MouseKeyDataReports encodeMouseKeyData(int buttonIndex, const CustomKeyInfo &record,
                                       const QList<MacroStepInfo> &macroSteps);

} // namespace protocol
