/*
 * Picks the image file name for a device, loads the file into a buffer of the requested size and
 * reads the version texts out of it. loadImage is the way in: raw files are copied as they are,
 * and Intel HEX text goes through readIntelHexFile, which steps through the records with a
 * HexCursor. The result goes to versionBlock with a ChipFamily from the table, and the identity it
 * returns can be split by identitySections and ordered by compareFolded. Failures come back as an
 * error text or an empty result. Only the constant family table is shared between calls.
 */
#include "firmwareimage.h"

#include "modeltraits.h"

#include <QIODevice>

#include <cstring>

namespace firmware {

const QList<ChipFamily> &chipFamilies()
{
    // In the other rows the three parts lie end to end: 0xFE00 + 12 is 0xFE0C, and 0xFE0C + 16 is
    // 0xFE1C. The "9080" row leaves gaps between them, so no offset may be worked out from
    // another.
    static const QList<ChipFamily> table{
        {"M252", 0x10000, 0xFE00, 0xFE0C, 0xFE1C},    {"NUC", 0x8000, 0x7E00, 0x7E0C, 0x7E1C},
        {"NUC121", 0x8000, 0x7E00, 0x7E0C, 0x7E1C},   {"SN", 0x7800, 0x76A4, 0x76B0, 0x76C0},
        {"Bavosk", 0x7800, 0x76A4, 0x76B0, 0x76C0},   {"9080", 0x80000, 0x10810, 0x10820, 0x10840},
        {"SN4B", 0x10000, 0xFE00, 0xFE0C, 0xFE1C},
    };
    return table;
}

std::optional<ChipFamily> chipFamily(const QByteArray &family)
{
    for (const ChipFamily &f : chipFamilies()) {
        if (family == f.name)
            return f;
    }
    return std::nullopt;
}

bool isRawImageModel(const QString &model)
{
    return modelTraits(model).rawFirmwareImage;
}

QString imageName(const QString &model, int connectionMode)
{
    // Must come first, or the receiver's record would get a file name like other models.
    if (model == QLatin1String(kReceiverModel))
        return QString();
    if (isRawImageModel(model))
        return QStringLiteral("%1.bin").arg(connectionMode == 0 ? model : QString::fromLatin1(kReceiverModel));
    return QStringLiteral("%1.hex").arg(model);
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

namespace {

// A reading position in the text of an Intel HEX file.
struct HexCursor
{
    const char *p;
    const char *end;
    int line = 1;

    // The next two hexadecimal digits as one byte; -1 at the end of the text
    // (*cut set) or for a character that is no digit.
    int readHexByte(bool *cut)
    {
        // A single digit left at the end counts as cut short too, since a byte needs both.
        if (end - p < 2) {
            *cut = true;
            return -1;
        }
        const int hi = hexDigitValue(p[0]);
        const int lo = hexDigitValue(p[1]);
        p += 2;
        if (hi < 0 || lo < 0)
            return -1;
        return hi * 16 + lo;
    }
    // Moves past the next ":"; false when there is none.
    bool nextRecord()
    {
        while (p < end) {
            const char c = *p++;
            if (c == ':')
                return true;
            // Only line ends between records are counted. One inside a record is no digit and
            // rejects the file, so the count stays right for messages.
            if (c == '\n')
                ++line;
        }
        return false;
    }
};

enum RecordType : int { Data = 0, EndOfFile = 1, ExtSegment = 2, StartSegment = 3, ExtLinear = 4, StartLinear = 5 };

int reject(QString *error, const QString &why)
{
    // The 0 is readIntelHexFile's failure result, which lets it report and return in one
    // statement.
    if (error)
        *error = why;
    return 0;
}

} // namespace

int readIntelHexFile(QIODevice &file, unsigned char *buffer, int size, QString *error)
{
    const QByteArray text = file.readAll();
    HexCursor in{text.constData(), text.constData() + text.size()};
    // Five fixed bytes plus the largest count a byte can hold, so total never passes the end of
    // the array.
    unsigned char record[5 + 255];
    qint64 base = 0;
    bool segmentMode = false;
    while (in.nextRecord()) {
        const int line = in.line;
        // Count, address (2), type, then count data bytes and the checksum.
        bool cut = false;
        int n = 0;
        int total = 5; // grows once the count is known
        // The first byte sets the length: a count of 0x10 makes total 21. An empty data record
        // keeps it at 5.
        while (n < total) {
            const int b = in.readHexByte(&cut);
            if (b < 0) {
                return reject(error, cut ? QStringLiteral("record cut short by the end of the file (line %1)").arg(line)
                                         : QStringLiteral("not a hexadecimal digit in a record (line %1)").arg(line));
            }
            record[n++] = static_cast<unsigned char>(b);
            if (n == 1)
                total = 5 + b;
        }
        // The checksum byte is part of the sum and brings it to a multiple of 256. The end record
        // 00 00 00 01 FF adds up to 0x100, so its low byte is 0.
        unsigned sum = 0;
        for (int i = 0; i < total; ++i)
            sum += record[i];
        if ((sum & 0xFF) != 0)
            return reject(error, QStringLiteral("wrong checksum (line %1)").arg(line));

        const int count = record[0];
        const int address = record[1] * 256 + record[2];
        const unsigned char *data = record + 4;
        switch (record[3]) {
        case Data:
            for (int i = 0; i < count; ++i) {
                // With base 0x10000 and address 0xFFFF, the second data byte lands at 0x10000 in
                // segment mode, where the offset wraps, and at 0x20000 in linear mode.
                const qint64 at = segmentMode ? base + ((address + i) & 0xFFFF) : base + address + i;
                // Checked byte by byte, so the bytes before the failing one are already in the
                // buffer when the file is rejected.
                if (at < 0 || at >= size)
                    return reject(error, QStringLiteral("data at 0x%1 outside the image size 0x%2 (line %3)")
                                             .arg(at, 0, 16)
                                             .arg(size, 0, 16)
                                             .arg(line));
                buffer[at] = data[i];
            }
            break;
        case EndOfFile:
            return 1;
        case ExtSegment:
        case ExtLinear:
            if (count != 2)
                return reject(error, QStringLiteral("address record of %1 bytes (line %2)").arg(count).arg(line));
            segmentMode = record[3] == ExtSegment;
            // The base holds until the next address record. It is 64 bits wide because 0xFFFF *
            // 65536 does not fit an int.
            base = qint64(data[0] * 256 + data[1]) * (segmentMode ? 16 : 65536);
            break;
        case StartSegment:
        case StartLinear:
            break;
        default:
            return reject(error, QStringLiteral("unknown record type %1 (line %2)").arg(record[3]).arg(line));
        }
    }
    return reject(error, QStringLiteral("no end record"));
}

LoadedImage loadImage(QIODevice &file, int size, bool raw)
{
    LoadedImage image;
    image.bytes = QByteArray(size, '\0');
    if (raw) {
        const QByteArray bytes = file.read(size);
        // read() returns at most size bytes, so the copy stays inside the zeroed buffer. This path
        // sets no error, so ok() is true for a short file too.
        std::memcpy(image.bytes.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
        return image;
    }
    // The file is read into a buffer of the largest image, and only the
    // family's size is kept: data past the image size (a trailing region
    // the device does not take) is not an error.
    QByteArray whole(kLargestImage, '\0');
    if (!readIntelHexFile(file, reinterpret_cast<unsigned char *>(whole.data()), whole.size(), &image.error)) {
        image.bytes.clear();
        // ok() looks only at the error text, so a rejected file must never leave it empty.
        if (image.error.isEmpty())
            image.error = QStringLiteral("unreadable");
        return image;
    }
    image.bytes = whole.left(size);
    return image;
}

VersionBlock versionBlock(const QByteArray &image, const ChipFamily &family)
{
    VersionBlock block;
    // The identity is the last part in each table row, so its end is the one bound to check:
    // 0xFE1C + 50 is 0xFE4E, within 0x10000. An image that is too short gives an empty block.
    if (family.identityOffset + kIdentitySize > image.size())
        return block;
    block.field1 = image.mid(family.field1Offset, kField1Size);
    block.field2 = image.mid(family.field2Offset, kField2Size);
    const char *identity = image.constData() + family.identityOffset;
    // The text may fill all 50 bytes without a NUL, so the search for one is bounded.
    block.identity = QByteArray(identity, static_cast<int>(strnlen(identity, kIdentitySize)));
    return block;
}

QList<QByteArray> identitySections(const QByteArray &text)
{
    // Indexes 0 to 5 exist for any input, even empty text. Sections past the sixth are kept.
    QList<QByteArray> sections = text.split(',');
    while (sections.size() < 6)
        sections.append(QByteArray());
    return sections;
}

int compareFolded(const QByteArray &a, const QByteArray &b)
{
    const auto fold = [](char c) {
        // Plain char may be signed. Without the cast, bytes from 0x80 up could sort before the
        // ASCII letters.
        const auto u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    };
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        // The first difference decides: in "1.0.10" and "1.0.9" it is '1' against '9', which gives
        // -8.
        const int d = fold(a.at(i)) - fold(b.at(i));
        if (d != 0)
            return d;
    }
    return a.size() - b.size();
}

} // namespace firmware
