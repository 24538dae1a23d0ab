// The firmware images and the check of one device, without a window: the
// Intel HEX reader against the generator's images (sound and damaged ones),
// the chip-family table, the text order of identities and versions, the
// image names, and whole checks of device records against the built-in
// images.

#include "firmwarecheck.h"
#include "firmwareimage.h"
#include "firmwareimagegen.h"
#include "xmlrecords.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

using namespace firmware;

namespace {

// Packs the pieces into a scanner record in the order of the device's information text: family,
// three identity sections, model, version. checkOneDevice relies on that order when it passes its
// split sections straight through.
HidDeviceInfo device(const char *family, const char *id1, const char *id2, const char *id3, const char *model,
                     const char *version, const char *path = "/dev/test")
{
    HidDeviceInfo info;
    setFixedText(info.chipFamily, family);
    setFixedText(info.identity1, id1);
    setFixedText(info.identity2, id2);
    setFixedText(info.identity3, id3);
    setFixedText(info.model, model);
    setFixedText(info.firmwareVersion, version);
    setFixedText(info.hidPath, path);
    return info;
}

// The virtual keyboard's identity with another model and version.
HidDeviceInfo keyboard(const char *model, const char *version)
{
    // The family is fixed to "NUC121", whose entry in the family table is 0x8000 bytes. This is
    // why checkVariant can expect one image size for all its rows.
    return device("NUC121", "TA", "K87", "R1", model, version);
}

} // namespace

// Qt Test runs the private slots and feeds each slot from the one with the same name plus "_data",
// so the two need not stand together: checkOneDevice_data and checkOneDevice have the checkVariant
// pair between them. A renamed slot needs its data slot renamed too.
class TestFirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    // ---- Intel HEX reader --------------------------------------------------

    // Each generated file, read into a buffer of its family's size: the sound
    // ones load exactly the generator's bytes, the damaged ones are refused
    // with the reason.
    void hexFilesLoadTheirBytesOrAreRefused_data()
    {
        // The name is a resource path without its leading colon, and its last part is also the key
        // under which the generator gives the expected bytes. The refusal is a piece of the
        // reader's error text, not the whole message.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("refusal"); // empty: loads
        QTest::newRow("upper case, CR LF") << "/images/UpdateHex/BalmunRGB.hex" << 0x8000 << "";
        QTest::newRow("lower case") << "/firmwaretest/LowerCase.hex" << 0x8000 << "";
        QTest::newRow("LF only") << "/firmwaretest/LineFeeds.hex" << 0x8000 << "";
        QTest::newRow("records 03 and 05") << "/firmwaretest/StartRecords.hex" << 0x8000 << "";
        QTest::newRow("0x10000 bytes") << "/images/UpdateHex/MalvenRGB.hex" << 0x10000 << "";
        QTest::newRow("record 04") << "/firmwaretest/ExtendedLinear.hex" << 0x80000 << "";
        QTest::newRow("record 02") << "/firmwaretest/ExtendedSegment.hex" << 0x80000 << "";
        QTest::newRow("bad checksum") << "/firmwaretest/BadChecksum.hex" << 0x8000 << "wrong checksum";
        QTest::newRow("non-hex character") << "/firmwaretest/NonHex.hex" << 0x8000 << "not a hexadecimal digit";
        QTest::newRow("cut record") << "/firmwaretest/CutShort.hex" << 0x8000 << "cut short";
        QTest::newRow("no end record") << "/firmwaretest/NoEnd.hex" << 0x8000 << "no end record";
        // A trailing region past the family's size is read and left out.
        QTest::newRow("data past the size") << "/firmwaretest/PastSize.hex" << 0x8000 << "";
        // An empty file has no bad record to complain of; it is refused because the end record
        // never came, with the same reason as a file that merely lost that record.
        QTest::newRow("empty file") << "/firmwaretest/Empty.hex" << 0x8000 << "no end record";
        // Data above 64 KiB for an image of 64 KiB: the first 64 KiB.
        QTest::newRow("record 04, small image") << "/firmwaretest/ExtendedLinear.hex" << 0x10000 << "";
    }
    // Reads every file twice. The bare reader shows the result code and the error text, then
    // loadImage shows the finished image, cut to the family's size, or no bytes at all for a
    // refused file.
    void hexFilesLoadTheirBytesOrAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, refusal);
        QFile file(QLatin1Char(':') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The buffer has the largest image's size rather than the row's, so data past the family's
        // size, as in PastSize.hex, still has room and does not make the reader refuse the file.
        QByteArray buffer(kLargestImage, '\x77');
        QString error;
        const int result =
            readIntelHexFile(file, reinterpret_cast<unsigned char *>(buffer.data()), buffer.size(), &error);
        if (refusal.isEmpty()) {
            QCOMPARE(result, 1);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Untouched bytes keep what the buffer held; loadImage zeroes
            // them first.
            file.seek(0);
            const LoadedImage image = loadImage(file, size, false);
            QVERIFY(image.ok());
            // The part after the last slash picks the generator's image, so
            // "/images/UpdateHex/BalmunRGB.hex" asks for "BalmunRGB.hex". Cutting it to the size
            // lets ExtendedLinear.hex serve two rows, once with 0x80000 bytes and once with its
            // first 0x10000.
            const QByteArray expected = firmwaregen::expectedImage(name.section(QLatin1Char('/'), -1)).left(size);
            QCOMPARE(image.bytes.size(), size);
            // left() shortens but does not pad, so a generator image smaller than the family's
            // size shows up here as a wrong length instead of as a plain mismatch below.
            QCOMPARE(expected.size(), size);
            QVERIFY(image.bytes == expected);
        } else {
            QCOMPARE(result, 0);
            QVERIFY2(error.contains(refusal), qPrintable(error));
            // The first read has moved the file position; rewinding makes loadImage meet the same
            // damage from the start and not just the rest of the file.
            file.seek(0);
            QVERIFY(loadImage(file, size, false).bytes.isEmpty());
        }
    }

    // Small records written by hand: the checksum covers every byte, the
    // address records move the data, a record of an unknown type or an
    // address record of the wrong length is refused.
    void handWrittenRecords_data()
    {
        // A record is a colon, then length, 16-bit address, type, data and checksum in hex digits.
        // The checksum brings the sum of all bytes to zero modulo 256: for the plain row 01 + 00 +
        // 10 + 00 + AB = BC, and BC + 44 = 100. Whoever edits a row must work it out again, or the
        // row fails for the wrong reason.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("address"); // where 0xAB must land, -1 none
        QTest::newRow("plain") << QByteArray(":01001000AB44\n:00000001FF\n") << 1 << 0x10;
        QTest::newRow("lower-case digits") << QByteArray(":01001000ab44\n:00000001ff\n") << 1 << 0x10;
        // Text before a colon, blanks after a record and empty lines are skipped, and the last
        // record needs no line end.
        QTest::newRow("text around records") << QByteArray("junk\r\n:01001000AB44  \r\n\r\n:00000001FF") << 1 << 0x10;
        // Type 04 gives the upper 16 bits of the address: 0x0001 shifted left by 16, plus the
        // record's 0x0010, is 0x10010.
        QTest::newRow("record 04") << QByteArray(":020000040001F9\n:01001000AB44\n:00000001FF\n") << 1 << 0x10010;
        // Type 02 gives a segment that counts in units of 16 bytes: 0x1000 * 16 + 0x0010 is
        // 0x10010, the same place as in the row above by another route.
        QTest::newRow("record 02") << QByteArray(":020000021000EC\n:01001000AB44\n:00000001FF\n") << 1 << 0x10010;
        // A segment offset wraps at 64 KiB; a linear one does not.
        QTest::newRow("record 02, offset wraps")
            << QByteArray(":020000021000EC\n:02FFFF00CDAB88\n:00000001FF\n") << 1 << 0x10000;
        // Types 03 and 05 carry a start address for the processor and no image data. They must
        // neither stop the reading nor move the data after them, so 0xAB stays at 0x10.
        QTest::newRow("record 03 ignored") << QByteArray(":0400000300001000E9\n:01001000AB44\n:00000001FF\n") << 1
                                           << 0x10;
        QTest::newRow("record 05 ignored") << QByteArray(":0400000500001000E7\n:01001000AB44\n:00000001FF\n") << 1
                                           << 0x10;
        QTest::newRow("checksum off by one") << QByteArray(":01001000AB45\n:00000001FF\n") << 0 << -1;
        // The checksum is right here (01 + 10 + 06 + AB + 3E = 100), so the unknown type 06 alone
        // must cause the refusal. The next row likewise has a sound checksum and fails for its
        // length.
        QTest::newRow("unknown type") << QByteArray(":01001006AB3E\n:00000001FF\n") << 0 << -1;
        QTest::newRow("address record of 1 byte") << QByteArray(":0100000401FA\n:00000001FF\n") << 0 << -1;
        QTest::newRow("cut inside a record") << QByteArray(":01001000AB") << 0 << -1;
        QTest::newRow("odd digit at the end") << QByteArray(":01001000AB4") << 0 << -1;
        // Blanks are accepted after a record, as "text around records" shows, but between a
        // record's digits they are an error.
        QTest::newRow("space inside a record") << QByteArray(":01001000 AB44\n:00000001FF\n") << 0 << -1;
    }
    void handWrittenRecords()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, result);
        QFETCH(int, address);
        QBuffer file(&text);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // 0x20000 bytes is just enough for the wrapping row. Its two bytes start at 0x10000 +
        // 0xFFFF, so 0xCD fills the last byte of the buffer and 0xAB wraps to 0x10000. Without the
        // wrap 0xAB would fall at 0x20000, outside the buffer.
        QByteArray buffer(0x20000, '\0');
        QCOMPARE(readIntelHexFile(file, reinterpret_cast<unsigned char *>(buffer.data()), buffer.size()), result);
        if (address >= 0)
            QCOMPARE(static_cast<unsigned char>(buffer.at(address)), 0xABu);
    }

    // A loaded image keeps the family's size whatever lies beyond it; only
    // data past the loader's buffer (0x80000 bytes) rejects the file.
    void loadedImageBounds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("address"); // where 0xAB must land, -1 none
        // 0x7FFF is the highest offset in an image of 0x8000 bytes. The next row writes one byte
        // further, to 0x8000: the file still loads, and since that byte is left out the image is
        // all zeros.
        QTest::newRow("last byte of the image") << QByteArray(":017FFF00ABD6\n:00000001FF\n") << 0x8000 << true
                                                << 0x7FFF;
        QTest::newRow("first byte past the image") << QByteArray(":01800000ABD4\n:00000001FF\n") << 0x8000 << true
                                                   << -1;
        QTest::newRow("last byte of the buffer")
            << QByteArray(":020000040007F3\n:01FFFF00AB56\n:00000001FF\n") << 0x8000 << true << -1;
        // The same text as the row before, with 0xAB at 0x7FFFF. Only the requested size differs,
        // and it decides whether the byte appears in the image.
        QTest::newRow("last byte of the buffer, largest image")
            << QByteArray(":020000040007F3\n:01FFFF00AB56\n:00000001FF\n") << kLargestImage << true << 0x7FFFF;
        // The base 0x0008 shifted left by 16 gives 0x80000, one past the buffer's last byte. The
        // file is refused even though the requested image is far smaller, because the buffer and
        // not the image size sets this limit.
        QTest::newRow("first byte past the buffer")
            << QByteArray(":020000040008F2\n:01000000AB54\n:00000001FF\n") << 0x8000 << false << -1;
    }
    void loadedImageBounds()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, size);
        QFETCH(bool, loads);
        QFETCH(int, address);
        QBuffer file(&text);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const LoadedImage image = loadImage(file, size, false);
        QCOMPARE(image.ok(), loads);
        // A refused file must leave no bytes behind, so that a half-read image cannot be taken for
        // a whole one. The return ends this row, as the comparisons below need a loaded image.
        if (!loads) {
            QVERIFY(image.bytes.isEmpty());
            QVERIFY2(image.error.contains(QLatin1String("outside")), qPrintable(image.error));
            return;
        }
        QCOMPARE(image.bytes.size(), size);
        // Builds the whole image from zeros and at most one 0xAB. Comparing all of it also catches
        // a byte that landed in a wrong place, for example data past the size folded back to the
        // start.
        QByteArray expected(size, '\0');
        if (address >= 0)
            expected[address] = '\xAB';
        QVERIFY(image.bytes == expected);
    }

    void digitValues()
    {
        QCOMPARE(hexDigitValue('0'), 0);
        QCOMPARE(hexDigitValue('9'), 9);
        QCOMPARE(hexDigitValue('A'), 10);
        QCOMPARE(hexDigitValue('f'), 15);
        // 'G' and ':' directly follow 'F' and '9' in ASCII, so they catch a range check that is
        // one too wide. The answer is -1 because 0 is the value of a real digit.
        QCOMPARE(hexDigitValue('G'), -1);
        QCOMPARE(hexDigitValue(':'), -1);
    }

    // A raw image reads its first size bytes; a shorter file leaves zeros.
    void rawImages()
    {
        QFile file(QStringLiteral(":/images/UpdateHex/Dongle.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const LoadedImage whole = loadImage(file, 0x80000, true);
        QVERIFY(whole.bytes == firmwaregen::expectedImage(QStringLiteral("Dongle.bin")));
        // The lengths are given explicitly here and in the comparison below. Without one,
        // QByteArray would stop at the first zero byte, and the expected text would lose the very
        // padding under test.
        QByteArray shortText("\x01\x02\x03", 3);
        QBuffer shortFile(&shortText);
        QVERIFY(shortFile.open(QIODevice::ReadOnly));
        const LoadedImage padded = loadImage(shortFile, 8, true);
        QCOMPARE(padded.bytes, QByteArray("\x01\x02\x03\0\0\0\0\0", 8));
    }

    // ---- Chip families -------------------------------------------------------

    void familyTable_data()
    {
        // The offsets are positions within the image. In every row but "9080" the second field
        // lies 0x0C and the identity 0x1C after the first field; "9080" uses 0x10 and 0x30, so its
        // offsets cannot be derived from the others.
        QTest::addColumn<QByteArray>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("field1");
        QTest::addColumn<int>("field2");
        QTest::addColumn<int>("identity");
        QTest::newRow("M252") << QByteArray("M252") << 0x10000 << 0xFE00 << 0xFE0C << 0xFE1C;
        QTest::newRow("NUC") << QByteArray("NUC") << 0x8000 << 0x7E00 << 0x7E0C << 0x7E1C;
        QTest::newRow("NUC121") << QByteArray("NUC121") << 0x8000 << 0x7E00 << 0x7E0C << 0x7E1C;
        QTest::newRow("SN") << QByteArray("SN") << 0x7800 << 0x76A4 << 0x76B0 << 0x76C0;
        QTest::newRow("Bavosk") << QByteArray("Bavosk") << 0x7800 << 0x76A4 << 0x76B0 << 0x76C0;
        // This version block starts at 0x10810, beyond what a 16-bit record address reaches. An
        // Intel HEX image of this family therefore needs address records of type 02 or 04 for its
        // version to be found.
        QTest::newRow("9080") << QByteArray("9080") << 0x80000 << 0x10810 << 0x10820 << 0x10840;
        QTest::newRow("SN4B") << QByteArray("SN4B") << 0x10000 << 0xFE00 << 0xFE0C << 0xFE1C;
    }
    void familyTable()
    {
        QFETCH(QByteArray, family);
        QFETCH(int, size);
        QFETCH(int, field1);
        QFETCH(int, field2);
        QFETCH(int, identity);
        const std::optional<ChipFamily> f = chipFamily(family);
        // QVERIFY leaves the function when the family is missing, so the optional is dereferenced
        // below only if it holds an entry.
        QVERIFY(f);
        QCOMPARE(f->imageSize, size);
        QCOMPARE(f->field1Offset, field1);
        QCOMPARE(f->field2Offset, field2);
        QCOMPARE(f->identityOffset, identity);
    }

    // Exact, case-sensitive: "SN4B" is its own entry, never "SN"; lower case
    // and unknown families match nothing.
    void familiesCompareExactly()
    {
        // A lookup by prefix could return the "SN" entry for "SN4B", with 0x7800 bytes and other
        // offsets. The names further down probe the same mistake: "SN4" lies between two entries
        // and "QN9080" ends in one.
        QCOMPARE(chipFamily("SN4B")->imageSize, 0x10000);
        QVERIFY(!chipFamily("sn4b"));
        QVERIFY(!chipFamily("nuc121"));
        QVERIFY(!chipFamily("SN4"));
        QVERIFY(!chipFamily("QN9080"));
        QVERIFY(!chipFamily(""));
    }

    // The generator's own copy of the offsets finds the version block the
    // program's table reads.
    void versionBlockAtTheFamilyOffsets()
    {
        // Taking the image from the generator keeps the Intel HEX reader out of this test, so a
        // failure points to the offsets or to the cutting of the fields.
        const QByteArray image = firmwaregen::expectedImage(QStringLiteral("MalvenRGB.hex"));
        const VersionBlock block = versionBlock(image, *chipFamily("SN4B"));
        QCOMPARE(block.field1, QByteArray(firmwaregen::kField1));
        QCOMPARE(block.field2, QByteArray(firmwaregen::kField2));
        QCOMPARE(block.identity, QByteArray("SN4B,TA,M01,R1,MalvenRGB,V1.03"));
        // An identity text that fills all 50 bytes ends there.
        QByteArray full = image;
        // Replaces exactly 50 bytes by 50, which leaves the image's length and everything after
        // the identity where it was. With no zero byte in the field, its fixed length alone must
        // end the text.
        full.replace(0xFE1C, 50, QByteArray(50, 'x'));
        QCOMPARE(versionBlock(full, *chipFamily("SN4B")).identity, QByteArray(50, 'x'));
    }

    // ---- Identity and version order ----------------------------------------

    void textOrder_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("case only") << QByteArray("NUC121") << QByteArray("nuc121") << 0;
        QTest::newRow("prefix first") << QByteArray("K8") << QByteArray("K87") << -1;
        // Versions compare as text, character by character. Here the fifth character decides, '1'
        // against '9', and the numbers 10 and 9 are not looked at.
        QTest::newRow("1.0.10 before 1.0.9") << QByteArray("1.0.10") << QByteArray("1.0.9") << -1;
        QTest::newRow("V1.03 after V1.02") << QByteArray("V1.03") << QByteArray("v1.02") << 1;
        // 0xE9 is 233 as an unsigned byte and 'z' is 122. With signed characters 0xE9 would be
        // negative and sort first.
        QTest::newRow("bytes unsigned") << QByteArray("\xE9") << QByteArray("z") << 1;
        // In Latin-1 these two bytes are the upper and lower case of one accented letter. They
        // still count as different, since folding stops at the 26 ASCII letters.
        QTest::newRow("only A-Z fold") << QByteArray("\xC9") << QByteArray("\xE9") << -1;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << 0;
    }
    void textOrder()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, sign);
        const int r = compareFolded(a, b);
        // Reduces the result to -1, 0 or 1, because callers may rely on its sign but not on its
        // size. Swapping the arguments must then give the opposite sign, and 0 for equal texts.
        QCOMPARE((r > 0) - (r < 0), sign);
        const int back = compareFolded(b, a);
        QCOMPARE((back > 0) - (back < 0), -sign);
    }

    void sectionsByPosition()
    {
        // An empty section keeps its place, so "d" stays fourth, and missing ones are filled with
        // empty texts up to six. checkOneDevice can therefore index 0 to 5 without looking at the
        // length.
        QCOMPARE(identitySections("a,b,,d"), (QList<QByteArray>{"a", "b", "", "d", "", ""}));
        QCOMPARE(identitySections("").size(), 6);
    }

    // ---- Names ---------------------------------------------------------------

    void imageNames_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("keyboard") << "BalmunRGB" << 0 << "BalmunRGB.hex";
        QTest::newRow("mode does not matter") << "BalmunRGB" << 1 << "BalmunRGB.hex";
        QTest::newRow("raw model wired") << "DandorRGB" << 0 << "DandorRGB.bin";
        QTest::newRow("raw model through receiver") << "DandorRGB" << 1 << "Dongle.bin";
        // Mode 0 selects the raw model's own image; 1 and also 2 select the receiver's.
        QTest::newRow("raw model, other mode") << "DandorRGB" << 2 << "Dongle.bin";
        // An empty name means that there is no image to look for. The "receiver alone" row of
        // checkOneDevice shows the result: not upgradeable, with image size 0.
        QTest::newRow("receiver alone") << "Dongle" << 1 << "";
        QTest::newRow("exact model name") << "dandorrgb" << 1 << "dandorrgb.hex";
    }
    void imageNames()
    {
        QFETCH(QString, model);
        QFETCH(int, mode);
        QFETCH(QString, name);
        QCOMPARE(imageName(model, mode), name);
    }

    // ---- Whole checks of one device --------------------------------------------

    void checkOneDevice_data()
    {
        // The mode is what the callback returns if it is asked. The new version stays empty unless
        // the device is upgradeable. The image size does not depend on that: "equal version" still
        // has 0x8000, while 0 stands for a family outside the table or no image file.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("record"); // the device's information text
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("upgradeable");
        QTest::addColumn<QString>("newVersion");
        QTest::addColumn<int>("imageSize");
        const QString builtIn = QStringLiteral(":/images/UpdateHex/");
        const QString variants = QStringLiteral(":/firmwaretest/");
        QTest::newRow("newer image") << builtIn << QByteArray("NUC121,TA,K87,R1,BalmunRGB,V1.02") << 0 << true
                                     << "V1.03" << 0x8000;
        QTest::newRow("equal version") << builtIn << QByteArray("NUC121,TA,K87,R1,BalmunRGB,V1.03") << 0 << false
                                       << "" << 0x8000;
        QTest::newRow("version differs in case only")
            << builtIn << QByteArray("NUC121,TA,K87,R1,BalmunRGB,v1.03") << 0 << false << "" << 0x8000;
        // The texts first differ at the fourth character, '1' in the device's "V1.10" against '0'
        // in the image's "V1.03", so the device counts as newer and gets no upgrade.
        QTest::newRow("device newer") << builtIn << QByteArray("NUC121,TA,K87,R1,BalmunRGB,V1.10") << 0 << false
                                      << "" << 0x8000;
        // The device's version is older than the image's, so the version alone would allow the
        // upgrade; the differing section K99 is what prevents it.
        QTest::newRow("identity differs") << builtIn << QByteArray("NUC121,TA,K99,R1,BalmunRGB,V1.02") << 0 << false
                                          << "" << 0x8000;
        QTest::newRow("identity differs in case only")
            << builtIn << QByteArray("NUC121,ta,k87,r1,BalmunRGB,V1.02") << 0 << true << "V1.03" << 0x8000;
        // The identity sections ignore case, as the row above shows, but the family is first
        // looked up in the table by its exact spelling. The lookup fails, and the image size stays
        // 0.
        QTest::newRow("family in lower case") << builtIn << QByteArray("nuc121,TA,K87,R1,BalmunRGB,V1.02") << 0
                                              << false << "" << 0;
        QTest::newRow("family outside the table")
            << builtIn << QByteArray("QN9080,TA,K87,R1,BalmunRGB,V1.02") << 0 << false << "" << 0;
        QTest::newRow("SN4B mouse") << builtIn << QByteArray("SN4B,TA,M01,R1,MalvenRGB,V1.02") << 0 << true
                                    << "V1.03" << 0x10000;
        // The image says SN4B: a device of family "SN" is another chip.
        QTest::newRow("SN is not SN4B") << builtIn << QByteArray("SN,TA,M01,R1,MalvenRGB,V1.02") << 0 << false << ""
                                        << 0x7800;
        QTest::newRow("no image for the model") << builtIn << QByteArray("NUC121,TA,K87,R1,BaskelRGB,V1.02") << 0
                                                << false << "" << 0;
        QTest::newRow("receiver alone, even with Dongle.bin")
            << builtIn << QByteArray("9080,TA,K87,R1,Dongle,V1.02") << 1 << false << "" << 0;
        // This row and the next differ only in the mode. It selects DandorRGB.bin with V1.04 or
        // Dongle.bin with V1.03, so the new version tells which image was read.
        QTest::newRow("raw model wired") << builtIn << QByteArray("9080,TA,K87,R1,DandorRGB,V1.02") << 0 << true
                                         << "V1.04" << 0x80000;
        QTest::newRow("raw model through its receiver")
            << builtIn << QByteArray("9080,TA,K87,R1,DandorRGB,V1.02") << 1 << true << "V1.03" << 0x80000;
        // Intel HEX "9080" images with address records: the version block
        // above 64 KiB is now read.
        QTest::newRow("9080 image, records 04") << variants << QByteArray("9080,TA,K87,R1,ExtendedLinear,V1.02") << 0
                                                << true << "V1.03" << 0x80000;
        QTest::newRow("9080 image, records 02") << variants << QByteArray("9080,TA,K87,R1,ExtendedSegment,V1.02")
                                                << 0 << true << "V1.03" << 0x80000;
    }
    // The variants, each checked by a device of its own name with the
    // virtual keyboard's identity and version V1.02.
    void checkVariant_data()
    {
        // The model doubles as the file name: "Older" is checked against
        // ":/firmwaretest/Older.hex".
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("upgradeable");
        QTest::newRow("older") << "Older" << false;
        QTest::newRow("equal") << "Equal" << false;
        QTest::newRow("other identity") << "OtherIdentity" << false;
        QTest::newRow("sections differ in case only") << "CaseDiffers" << true;
        QTest::newRow("lower-case digits") << "LowerCase" << true;
        QTest::newRow("LF line ends") << "LineFeeds" << true;
        QTest::newRow("records 03 and 05") << "StartRecords" << true;
        QTest::newRow("bad checksum") << "BadChecksum" << false;
        QTest::newRow("non-hex character") << "NonHex" << false;
        QTest::newRow("cut short") << "CutShort" << false;
        QTest::newRow("no end record") << "NoEnd" << false;
        QTest::newRow("data past the size") << "PastSize" << true;
        // The file exists although it cannot be loaded, so checkVariant still expects the size
        // 0x8000. A model without a file gets 0 instead, see "no image for the model" in
        // checkOneDevice_data.
        QTest::newRow("empty file") << "Empty" << false;
    }
    void checkVariant()
    {
        QFETCH(QString, model);
        QFETCH(bool, upgradeable);
        const QByteArray name = model.toLatin1();
        // The callback for the connection mode is left empty, which works because none of these
        // models is the raw one; checkOneDevice shows that others are not asked for their mode.
        const DeviceCheck r = checkDevice(keyboard(name.constData(), "V1.02"), {}, QStringLiteral(":/firmwaretest/"));
        QCOMPARE(r.upgradeable, upgradeable);
        // Upper-casing the result lets one expected text serve every upgradeable variant, whatever
        // the case of the version text in its image.
        QCOMPARE(r.newVersion.toUpper(), upgradeable ? QStringLiteral("V1.03") : QString());
        QCOMPARE(r.imageSize, 0x8000);
    }

    void checkOneDevice()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, record);
        QFETCH(int, mode);
        QFETCH(bool, upgradeable);
        QFETCH(QString, newVersion);
        QFETCH(int, imageSize);
        const QList<QByteArray> s = identitySections(record);
        const HidDeviceInfo info = device(s[0], s[1], s[2], s[3], s[4], s[5]);
        // Counts the calls of the callback, to show that the connection mode is looked up on
        // demand and not for every device.
        int asked = 0;
        const DeviceCheck r = checkDevice(
            info,
            [&] {
                ++asked;
                return mode;
            },
            folder);
        QCOMPARE(r.upgradeable, upgradeable);
        QCOMPARE(r.newVersion, newVersion);
        QCOMPARE(r.imageSize, imageSize);
        // Works the answer out again from the file system. The test for an empty name is needed
        // because the folder plus an empty name is the folder itself, which exists.
        QCOMPARE(r.imageFound, !r.imageName.isEmpty() && QFile::exists(folder + r.imageName));
        const bool raw = s[4] == "DandorRGB";
        // The raw model asks exactly once, since its mode chooses the image, and that answer is
        // recorded. For the others dongleMode stays -1, which cannot be confused with mode 0,
        // wired.
        QCOMPARE(asked, raw ? 1 : 0);
        QCOMPARE(r.dongleMode, raw ? mode : -1);
    }
};

// No widgets or windows are used, so the test runs on a plain core application and needs no
// display.
QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
