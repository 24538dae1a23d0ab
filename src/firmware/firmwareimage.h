#pragma once

// The firmware images built into the program and how they are read: the
// image name of a device, the chip-family table (image size and where the
// version block lies), the Intel HEX and raw readers, and the text order
// that identity sections and versions are compared in. Plain code without
// widgets; the main window's firmware check (firmwarecheck.h) uses it, and
// so will the bootloader transfer.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QIODevice;

namespace firmware {

// The resource folder of the built-in images.
inline constexpr char kImageFolder[] = ":/images/UpdateHex/";
// The model name of a receiver's own record (no keyboard behind it), and
// the image name of the receiver.
inline constexpr char kReceiverModel[] = "Dongle";

// The size of the largest image (the loader's buffer in the device's
// bootloader protocol).
inline constexpr int kLargestImage = 0x80000;

// One entry of the chip-family table.
struct ChipFamily
{
    const char *name;
    int imageSize;
    int field1Offset; // 12 bytes, not interpreted
    int field2Offset; // 16 bytes, not interpreted
    int identityOffset; // 50 bytes: the image's identity text
};
inline constexpr int kField1Size = 12;
inline constexpr int kField2Size = 16;
inline constexpr int kIdentitySize = 50;

// The table, in its order.
const QList<ChipFamily> &chipFamilies();
// The entry whose name equals the family exactly (case-sensitive); none for
// any other text.
std::optional<ChipFamily> chipFamily(const QByteArray &family);

// The image's file name for a device model: "<model>.hex"; for the raw
// model "<model>.bin" while wired (connection mode 0) and "Dongle.bin"
// through its receiver; empty for a receiver's own record ("Dongle"), which
// is never upgraded.
QString imageName(const QString &model, int connectionMode);
// Whether the model's images are raw bytes rather than Intel HEX text.
bool isRawImageModel(const QString &model);

// The value of one hexadecimal digit, either case; -1 for any other
// character.
int hexDigitValue(char c);

// Reads an Intel HEX file into buffer[0, size). Data records (00) land at
// their full address: the 16-bit record address plus the base of the last
// extended segment (02, base = value * 16, the offset wrapping at 64 KiB)
// or extended linear (04, base = value * 65536) address record; start
// address records (03, 05) are skipped. Every record's checksum is
// verified. Returns 1 when the end record (01) was reached; 0 when the file
// is rejected: a wrong checksum, a character that is no hexadecimal digit
// inside a record, a record cut short by the end of the file, no end
// record, an unknown record type, a malformed address record, or data that
// would lie outside [0, size). *error then says why (and where). Nothing
// but the records' data is written to the buffer.
int readIntelHexFile(QIODevice &file, unsigned char *buffer, int size, QString *error = nullptr);

// A loaded image: size bytes, zero where the file put nothing.
struct LoadedImage
{
    QByteArray bytes;
    QString error; // why it was rejected; empty when loaded
    bool ok() const { return error.isEmpty(); }
};
// Loads a whole file into a buffer of its own of the given size: Intel HEX
// text, read into a buffer of kLargestImage bytes (rejected as
// readIntelHexFile says, so only data at or past kLargestImage is out of
// bounds) of which the first size bytes are kept; or raw bytes (the first
// size bytes of the file; a shorter file leaves the rest zero).
LoadedImage loadImage(QIODevice &file, int size, bool raw);

// The version block of an image at a family's offsets.
struct VersionBlock
{
    QByteArray field1;
    QByteArray field2;
    QByteArray identity; // the identity text up to its first NUL
};
VersionBlock versionBlock(const QByteArray &image, const ChipFamily &family);

// The six comma-separated sections of an identity or information text
// (chip family, identity 1 to 3, model, firmware version); missing ones
// are empty.
QList<QByteArray> identitySections(const QByteArray &text);

// The text order of identity sections and versions: ASCII letters A to Z
// fold to lower case, bytes compare as unsigned values, and a prefix sorts
// first. Negative, zero or positive. "1.0.10" sorts before "1.0.9".
int compareFolded(const QByteArray &a, const QByteArray &b);

} // namespace firmware
