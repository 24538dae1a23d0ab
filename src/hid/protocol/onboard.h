#pragma once

// The keyboard's own key table (on-board memory). Each key of a layer is a
// four-byte entry; the entries go fourteen to a 0x18 report. Every key bound
// to a macro owns a macro slot whose 248 bytes of step data go as five 0x19
// reports; the keyboard acknowledges each report with one of the same
// command, and a keyboard with a final verdict tells it in its status
// (DeviceStatus::DownloadStatusByte: 1 successful, 2 failed).
//
// Everything that cannot be sent whole is refused with a reason before a
// report is built, so the keyboard never gets a value cut to fit.

#include "protocol/reportfields.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

struct CustomKeyInfo;
struct MacroStepInfo;

namespace protocol {

using OnboardEntry = std::array<unsigned char, 4>;

// 1 when the record's mouse function is a wheel step (Value 3 up, 4 down).
int isMouseWheelFunction(const CustomKeyInfo &info);

// Why the record cannot become an entry (a combination of more than two
// modifiers, a pressing time over 65535); empty when it can.
QString onboardEntryRefusal(const CustomKeyInfo &info);

// The entry of a key's record; macroSlot is the slot of a macro key. A
// record without an operateType (no item) gives 00 00 00 00.
OnboardEntry onboardKeyEntry(int keyCode, const CustomKeyInfo &info, int macroSlot);

// 0x18 out: up to fourteen entries of one layer; in: the acknowledgement.
struct OnboardKeyData
{
    static constexpr unsigned char Command = HidReport::CmdOnboardData;
    enum Byte : int {
        LayerByte = HidReport::SubByte,
        PacketByte = 4,
        LengthByte = HidReport::LengthByte,
        EntryByte = PayloadStart,
    };
    static constexpr int KeysPerReport = 14;

    int layer = 0;
    int packet = 0;
    QByteArray entries; // 4 bytes a key, at most 56

    void encode(unsigned char *report) const;
    static OnboardKeyData decode(const unsigned char *report);
    // A layer's entries cut into reports: full ones, then the shorter rest;
    // none for no entries.
    static QList<QByteArray> reports(int layer, const QByteArray &entries);
};

// 0x19 out: one of the five parts of a macro slot; in: the acknowledgement.
struct OnboardMacroData
{
    static constexpr unsigned char Command = HidReport::CmdOnboardMacroList;
    enum Byte : int {
        SlotByte = HidReport::SubByte,
        PartByte = 4,
        LengthByte = HidReport::LengthByte,
        // Part 0's header.
        PlayModeByte = PayloadStart + 1, // the key's mode - 1
        StepBytesByte = PayloadStart + 3, // 4 x the steps (low byte)
        RepeatByte = PayloadStart + 5,
        FirstDataByte = PayloadStart + 8,
    };
    static constexpr int Parts = 5;
    static constexpr int SlotBytes = 248;
    static constexpr int MaxSteps = SlotBytes / 4;
    static constexpr int FullLength = 58;
    static constexpr int LastLength = 24;
    static constexpr int Slots = 10;
    static constexpr int SlotsWithVerdict = 32;
    // Where each part's share of the slot bytes starts, and how many.
    static int dataOffset(int part);
    static int dataLength(int part);
    // The byte of the report where a part's share starts.
    static int dataByte(int part) { return part == 0 ? FirstDataByte : PayloadStart; }

    // The five reports of a slot; steps 0 gives the empty slot (header 0).
    static QList<QByteArray> reports(int slot, int playMode, int repeat, int steps, const QByteArray &data);
    static QList<QByteArray> emptyReports(int slot) { return reports(slot, 1, 0, 0, QByteArray()); }
};

// The 248 bytes of a macro's steps: per step its code, its flags (0x10
// down, 0x01 mouse) and the following step's delay, high byte first (0
// after the last). Empty with a reason when the macro cannot be sent whole:
// more than 62 steps, a delay over 65535, a step neither key nor mouse, a
// key code over 255.
QString onboardMacroBytes(const QList<MacroStepInfo> &steps, QByteArray *data);

// A slot put together again from its part reports (the virtual keyboard
// and tests).
struct OnboardMacroSlot
{
    int slot = -1;
    int playMode = 0; // the key's mode, 1 to 4; 0 for an empty slot
    int repeat = 0;
    int steps = 0;
    QByteArray data; // 248 bytes
    // Takes one part; true once all five parts arrived in order (a part
    // sent twice counts once).
    bool take(const unsigned char *report);
    int partsTaken = 0;
};

} // namespace protocol
