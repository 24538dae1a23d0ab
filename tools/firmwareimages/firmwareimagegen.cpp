/*
 * Builds synthetic firmware images in memory and pairs each file with the bytes a reader should
 * get from it. imageBytes lays a byte pattern and a version block out by a family's Layout,
 * intelHex turns such an image into text, damaged on request, and lcdFirmwareImage makes the
 * mostly zero screen images. entries() is the table that combines them. Both public queries,
 * generatedFiles and expectedImage, rebuild that table on every call, so no state is kept between
 * calls and the results are the same each time.
 */
#include "firmwareimagegen.h"

#include <cstring>

namespace firmwaregen {

Layout layoutNUC121()
{
    return {"NUC121", 0x8000, 0x7E00, 0x7E0C, 0x7E1C};
}

Layout layoutSN4B()
{
    return {"SN4B", 0x10000, 0xFE00, 0xFE0C, 0xFE1C};
}

Layout layout9080()
{
    return {"9080", 0x80000, 0x10810, 0x10820, 0x10840};
}

// The multiplier is odd, so 256 consecutive addresses within a 512-byte block give 256 different
// sums modulo 256, and the shifted term changes the sequence from one block to the next. Address 0
// gives 0x5A, address 1 gives 0x7F and address 0x200 gives 0x65.
unsigned char patternByte(int address)
{
    const unsigned v = (static_cast<unsigned>(address) * 37u + (static_cast<unsigned>(address) >> 9) * 11u + 0x5Au) & 0xFFu;
    // Replacing a sum of 0 lets a pattern byte be told from the zero fill of the sparse and LCD
    // images.
    return static_cast<unsigned char>(v == 0 ? 0xA5 : v);
}

QByteArray imageBytes(const Layout &layout, const QByteArray &identity, int size)
{
    if (size < 0)
        size = layout.imageSize;
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = static_cast<char>(patternByte(i));
    // Cuts or NUL-pads the value to exactly width bytes, so replace() keeps the image length. A
    // field that would run past the end is left out whole, and the pattern stays in its place.
    auto put = [&image](int at, const QByteArray &bytes, int width) {
        QByteArray field = bytes.left(width);
        field.append(QByteArray(width - field.size(), '\0'));
        if (at + width <= image.size())
            image.replace(at, width, field);
    };
    // For NUC121 and SN4B the fields touch: 0x7E00 + 12 = 0x7E0C and 0x7E0C + 16 = 0x7E1C. For
    // 9080 there are gaps that keep the pattern, such as 0x1081C to 0x1081F.
    put(layout.field1Offset, kField1, 12);
    put(layout.field2Offset, kField2, 16);
    put(layout.identityOffset, identity, 50);
    return image;
}

namespace {

// Collects count, 16-bit address, type and data as bytes, adds the checksum and then converts all
// of it to digits. The count is a single byte, so data may hold 255 bytes at most; intelHex passes
// up to 16. Higher address bits are cut off here and have to come from an earlier address record.
QByteArray hexRecord(int type, int address, const QByteArray &data, const HexOptions &o, bool badSum, bool nonHex)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size()));
    bytes.append(static_cast<char>((address >> 8) & 0xFF));
    bytes.append(static_cast<char>(address & 0xFF));
    bytes.append(static_cast<char>(type));
    bytes.append(data);
    unsigned sum = 0;
    for (char c : bytes)
        sum += static_cast<unsigned char>(c);
    // The checksum makes all bytes of a record add up to 0 modulo 256. The end record 00 00 00 01
    // sums to 1 and gets FF, hence :00000001FF. The outer mask turns 0x100 into 0 when the sum is
    // already 0.
    unsigned char check = static_cast<unsigned char>((0x100 - (sum & 0xFF)) & 0xFF);
    if (badSum)
        check ^= 0x01;
    bytes.append(static_cast<char>(check));
    QByteArray text = bytes.toHex();
    text = o.lowerCase ? text.toLower() : text.toUpper();
    if (nonHex)
        text[9] = 'G'; // the first data digit
    return ':' + text + o.lineEnd;
}

} // namespace

QByteArray intelHex(const QByteArray &image, const HexOptions &o)
{
    QList<QPair<int, int>> ranges = o.ranges;
    if (ranges.isEmpty())
        ranges.append(qMakePair(0, image.size()));
    QByteArray text;
    if (o.startRecords)
        text += hexRecord(3, 0, QByteArray::fromHex("00000100"), o, false, false);
    int upper = 0; // the 64 KiB block the last address record selected
    int dataRecord = 0;
    for (const auto &range : ranges) {
        for (int at = range.first; at < range.second; at += 16) {
            const int block = at >> 16;
            // Block 0 is the state a reader starts in, so an image of up to 64 KiB written whole
            // gets no address record.
            if (block != upper) {
                upper = block;
                QByteArray value(2, '\0');
                // A linear record holds the block number, a segment record a value that is
                // multiplied by 16 to give the base. Address 0x7FF00 is in block 7: linear writes
                // 0007, segment writes 7000, and 0x7000 * 16 = 0x70000. Segment values fit into 16
                // bits up to block 15.
                const int v = o.addressRecords == HexOptions::Linear ? block : block * 0x1000;
                value[0] = static_cast<char>((v >> 8) & 0xFF);
                value[1] = static_cast<char>(v & 0xFF);
                text += hexRecord(o.addressRecords == HexOptions::Linear ? 4 : 2, 0, value, o, false, false);
            }
            // A record ends after 16 bytes, at the range end or at the 64 KiB boundary, whichever
            // comes first, since its 16-bit address cannot carry over. The loop still steps on by
            // 16, so a range that crosses a boundary has to start at a multiple of 16, as 0xFFF0
            // does.
            const int n = qMin(16, qMin(range.second, ((at >> 16) + 1) << 16) - at);
            text += hexRecord(0, at & 0xFFFF, image.mid(at, n), o, dataRecord == o.badChecksumRecord,
                              dataRecord == o.nonHexRecord);
            // Address and start records are not counted, so adding them does not move the record
            // that gets damaged.
            ++dataRecord;
        }
    }
    if (o.startRecords)
        text += hexRecord(5, 0, QByteArray::fromHex("00000100"), o, false, false);
    if (o.endRecord)
        text += hexRecord(1, 0, QByteArray(), o, false, false);
    if (o.cutAfterBytes >= 0)
        text.truncate(o.cutAfterBytes);
    return text;
}

QByteArray lcdFirmwareImage(const QByteArray &version, int size)
{
    QByteArray image(size, '\0');
    const QList<QPair<int, int>> marked{{0, 0x100},           {0x1FF00, 0x20000},     {0x400000, 0x400100},
                                        {0x41FFC0, 0x420040}, {0x967F00, kLcdImageSize}};
    // The ranges are clipped to size: 0x10000 bytes hold the first one alone, 0x500000 bytes the
    // first four.
    for (const auto &r : marked) {
        for (int a = r.first; a < r.second && a < size; ++a)
            image[a] = static_cast<char>(patternByte(a));
    }
    const QByteArray text = "GD32,TA,K75,L1,BudrovBTRGB LCD," + version;
    // An image too short for the text gets none, so the 0x10000-byte variant carries no version at
    // all.
    if (size >= 0x1CE82 + 50)
        image.replace(0x1CE82, text.size(), text);
    return image;
}

namespace {

const char kBuiltIn[] = "/images/UpdateHex";
const char kVariants[] = "/firmwaretest";

QByteArray identityOf(const Layout &l, const char *rest)
{
    return l.family + ',' + rest;
}

struct Entry
{
    GeneratedFile file;
    QByteArray expected;
};

QList<Entry> entries()
{
    QList<Entry> out;
    auto hex = [&out](const char *prefix, const char *name, const QByteArray &image, const HexOptions &o,
                      bool loads) {
        out.append({{QLatin1String(prefix), QLatin1String(name), intelHex(image, o)}, loads ? image : QByteArray()});
    };
    auto raw = [&out](const char *prefix, const char *name, const QByteArray &image) {
        out.append({{QLatin1String(prefix), QLatin1String(name), image}, image});
    };
    const Layout nuc = layoutNUC121();
    const Layout sn4b = layoutSN4B();
    const Layout qn = layout9080();

    // One per built-in model, newer than the virtual devices' V1.02.
    hex(kBuiltIn, "BalmunRGB.hex", imageBytes(nuc, identityOf(nuc, "TA,K87,R1,BalmunRGB,V1.03")), {}, true);
    hex(kBuiltIn, "BormetRGB.hex", imageBytes(nuc, identityOf(nuc, "TA,K87,R1,BormetRGB,V1.03")), {}, true);
    hex(kBuiltIn, "MalvenRGB.hex", imageBytes(sn4b, identityOf(sn4b, "TA,M01,R1,MalvenRGB,V1.03")), {}, true);
    hex(kBuiltIn, "Bavosk.hex", imageBytes(sn4b, identityOf(sn4b, "TA,M01,R1,Bavosk,V1.03")), {}, true);
    // The receiver's image (any keyboard of the raw-image model behind it)
    // and the raw-image model's own, told apart by their versions.
    raw(kBuiltIn, "Dongle.bin", imageBytes(qn, identityOf(qn, "TA,K87,R1,Dongle,V1.03")));
    raw(kBuiltIn, "DandorRGB.bin", imageBytes(qn, identityOf(qn, "TA,K87,R1,DandorRGB,V1.04")));

    // The LCD keyboard's screen firmware and its variants.
    raw(kBuiltIn, "BudrovBTRGB_Lcd.bin", lcdFirmwareImage("V1.06"));
    raw("/firmwaretest/lcdolder", "BudrovBTRGB_Lcd.bin", lcdFirmwareImage("V1.04"));
    raw("/firmwaretest/lcdequal", "BudrovBTRGB_Lcd.bin", lcdFirmwareImage("v1.05"));
    raw("/firmwaretest/lcdten", "BudrovBTRGB_Lcd.bin", lcdFirmwareImage("V1.10"));
    raw("/firmwaretest/lcdshort", "BudrovBTRGB_Lcd.bin", lcdFirmwareImage("V1.06", 0x10000));
    raw("/firmwaretest/lcdpartial", "BudrovBTRGB_Lcd.bin", lcdFirmwareImage("V1.06", 0x500000));

    // Variants: each names itself as the model (a device record of that
    // model, "NUC121,TA,K87,R1,<name>,V1.02", checks against it), newer
    // unless said otherwise.
    auto nucVariant = [&](const char *name, const char *rest) {
        // The name up to its first dot takes the place of @: Older.hex gives
        // NUC121,TA,K87,R1,Older,V1.01. A text without @, as for CaseDiffers.hex, passes
        // unchanged.
        const QByteArray base = QByteArray(name).left(QByteArray(name).indexOf('.'));
        return imageBytes(nuc, QByteArray(rest).replace("@", base));
    };
    // Shared by the variants below and reset before each new kind, so that one file's setting does
    // not carry over to the next.
    HexOptions o;
    hex(kVariants, "Older.hex", nucVariant("Older.hex", "NUC121,TA,K87,R1,@,V1.01"), o, true);
    hex(kVariants, "Equal.hex", nucVariant("Equal.hex", "NUC121,TA,K87,R1,@,V1.02"), o, true);
    hex(kVariants, "OtherIdentity.hex", nucVariant("OtherIdentity.hex", "NUC121,TA,K99,R1,@,V1.03"), o, true);
    hex(kVariants, "CaseDiffers.hex", nucVariant("CaseDiffers.hex", "nuc121,ta,k87,r1,CASEDIFFERS,v1.03"), o, true);
    o.lowerCase = true;
    hex(kVariants, "LowerCase.hex", nucVariant("LowerCase.hex", "NUC121,TA,K87,R1,@,V1.03"), o, true);
    o = HexOptions();
    o.lineEnd = "\n";
    hex(kVariants, "LineFeeds.hex", nucVariant("LineFeeds.hex", "NUC121,TA,K87,R1,@,V1.03"), o, true);
    o = HexOptions();
    o.startRecords = true;
    hex(kVariants, "StartRecords.hex", nucVariant("StartRecords.hex", "NUC121,TA,K87,R1,@,V1.03"), o, true);
    o = HexOptions();
    o.badChecksumRecord = 100;
    hex(kVariants, "BadChecksum.hex", nucVariant("BadChecksum.hex", "NUC121,TA,K87,R1,@,V1.03"), o, false);
    o = HexOptions();
    o.nonHexRecord = 7;
    hex(kVariants, "NonHex.hex", nucVariant("NonHex.hex", "NUC121,TA,K87,R1,@,V1.03"), o, false);
    o = HexOptions();
    const QByteArray cut = nucVariant("CutShort.hex", "NUC121,TA,K87,R1,@,V1.03");
    const QByteArray whole = intelHex(cut);
    // Finds the next record start after the middle of the text and keeps ten characters from
    // there: the colon, the eight digits of count, address and type, and one data digit.
    o.cutAfterBytes = whole.indexOf(':', whole.size() / 2) + 10; // inside a record
    hex(kVariants, "CutShort.hex", cut, o, false);
    o = HexOptions();
    o.endRecord = false;
    hex(kVariants, "NoEnd.hex", nucVariant("NoEnd.hex", "NUC121,TA,K87,R1,@,V1.03"), o, false);
    // Data at 0x8000 and beyond, for a family of 0x8000 bytes: the trailing
    // region is read and dropped, the image is its first 0x8000 bytes.
    const QByteArray pastSize = imageBytes(nuc, "NUC121,TA,K87,R1,PastSize,V1.03", 0x8010);
    out.append({{QLatin1String(kVariants), QStringLiteral("PastSize.hex"), intelHex(pastSize, HexOptions())},
                pastSize.left(nuc.imageSize)});
    out.append({{QLatin1String(kVariants), QStringLiteral("Empty.hex"), QByteArray()}, QByteArray()});

    // "9080" images as Intel HEX: the version block lies above 64 KiB, so
    // they need address records. Only a few ranges are written; the rest of
    // the image reads 0.
    const QList<QPair<int, int>> ranges{{0, 0x200}, {0xFFF0, 0x10010}, {0x10800, 0x10900}, {0x7FF00, 0x80000}};
    for (const char *name : {"ExtendedLinear", "ExtendedSegment"}) {
        const QByteArray qnImage = imageBytes(qn, identityOf(qn, "TA,K87,R1,") + name + ",V1.03");
        QByteArray sparse(qnImage.size(), '\0');
        for (const auto &r : ranges)
            sparse.replace(r.first, r.second - r.first, qnImage.mid(r.first, r.second - r.first));
        o = HexOptions();
        o.ranges = ranges;
        o.addressRecords = QByteArray(name) == "ExtendedLinear" ? HexOptions::Linear : HexOptions::Segment;
        out.append({{QLatin1String(kVariants), QLatin1String(name) + QStringLiteral(".hex"), intelHex(qnImage, o)},
                    sparse});
    }
    return out;
}

} // namespace

QList<GeneratedFile> generatedFiles()
{
    QList<GeneratedFile> files;
    for (const Entry &e : entries())
        files.append(e.file);
    return files;
}

// Compares the name without its prefix. BudrovBTRGB_Lcd.bin occurs under six prefixes, and the
// first entry, the built-in V1.06 image, is the one returned. An unknown name gives an empty
// array, the same answer as for a file to be refused.
QByteArray expectedImage(const QString &name)
{
    for (const Entry &e : entries()) {
        if (e.file.name == name)
            return e.expected;
    }
    return QByteArray();
}

} // namespace firmwaregen
