#pragma once

// Made-up firmware images for the tests and qarvix-virtual: no real
// firmware exists for these models, and none of these may ever reach a
// real device, so the installed program carries none of them.
//
// An image is a byte pattern with the version block of its chip family
// written in: field 1 (12 bytes), field 2 (16 bytes) and the identity text
// (50 bytes, NUL-padded) at the family's offsets. It is written as raw
// bytes or as Intel HEX text, optionally damaged in one of the ways the
// reader must refuse.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace firmwaregen {

// Where a family keeps its version block (the generator's own copy of
// the program's table, so that the tests compare two independent ones).
struct Layout
{
    QByteArray family;
    int imageSize;
    int field1Offset;
    int field2Offset;
    int identityOffset;
};
Layout layoutNUC121();
Layout layoutSN4B();
Layout layout9080();

inline constexpr char kField1[] = "QVX-FW-HDR01"; // 12 bytes
inline constexpr char kField2[] = "2026-12-13 12:00"; // 16 bytes

// The image: size bytes of pattern with the version block written in.
QByteArray imageBytes(const Layout &layout, const QByteArray &identity, int size = -1);
// The pattern byte at an address (never 0).
unsigned char patternByte(int address);

struct HexOptions
{
    bool lowerCase = false;
    QByteArray lineEnd = "\r\n";
    // The address ranges [first, second) written as data; empty: the whole
    // image.
    QList<QPair<int, int>> ranges;
    // Addresses above 64 KiB: 04 (linear) or 02 (segment) records.
    enum AddressRecords { Linear, Segment } addressRecords = Linear;
    bool startRecords = false; // adds a 03 and a 05 record
    int badChecksumRecord = -1; // the data record (0-based) with a wrong checksum
    int nonHexRecord = -1; // the data record with a "G" in its data
    int cutAfterBytes = -1; // the text ends after so many bytes
    bool endRecord = true;
};
QByteArray intelHex(const QByteArray &image, const HexOptions &options = HexOptions());

// A screen firmware image of an LCD keyboard: size bytes (0x968000 a whole
// one), zero but for pattern bytes at the start and end of its first part
// (0x0 .. 0x1FFFF) and of its main part (0x400000 .. 0x967FFF), and the
// version text "GD32,TA,K75,L1,BudrovBTRGB LCD,<version>" at 0x1CE82.
constexpr int kLcdImageSize = 0x968000;
QByteArray lcdFirmwareImage(const QByteArray &version, int size = kLcdImageSize);
// The LCD images: "BudrovBTRGB_Lcd.bin" under ":/images/UpdateHex/" (V1.06,
// newer than the virtual LCD keyboard's V1.05) and one variant per folder
// under ":/firmwaretest/": "lcdolder" (V1.04), "lcdequal" (v1.05),
// "lcdten" (V1.10), "lcdshort" (0x10000 bytes), "lcdpartial" (0x500000
// bytes, V1.06).

struct GeneratedFile
{
    QString prefix; // the resource prefix: "/images/UpdateHex" or "/firmwaretest"
    QString name;
    QByteArray bytes;
};
// Every file: the built-in images (one per built-in model, "Dongle.bin" and
// "DandorRGB.bin") and the test variants.
QList<GeneratedFile> generatedFiles();
// The image bytes a variant or built-in file holds once read (what a sound
// reader must load); empty for files that must be refused.
QByteArray expectedImage(const QString &name);

} // namespace firmwaregen
