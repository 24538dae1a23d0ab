// The firmware upgrade: the 0x0C reports, the attempts of the transfer
// against a virtual bootloader (results, retries, error codes), and the
// upgrade window with its rows.

#include "bootloaderwriter.h"
#include "dupdatefirmwaredia.h"
#include "protocol/bootloader.h"
#include "updatefirmwareinfoitem.h"
#include "virtualbootloader.h"
#include "waiting.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using firmware::BootloaderUpgrade;
using firmware::UpgradeJob;

// The statuses column of attempts_data() holds a QList<int>, and QTest stores and fetches column
// values by their metatype.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Byte i is i * 7 plus i / 251, cut to eight bits. The quotient matters: i * 7 alone repeats every
// 256 bytes, so chunk 16 (offset 768) would equal chunk 0. With it, byte 0 is 0 and byte 768 is 3,
// so exchanging those two chunks shows up in a comparison. Size 0 gives an empty array.
QByteArray patternImage(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return image;
}

// Intel HEX text of the bytes, 16 per record, with extended linear
// address records past 64 KiB.
QByteArray intelHex(const QByteArray &bytes)
{
    QByteArray out;
    // Builds one record as count, 16-bit address with the high byte first, type, data and
    // checksum, then writes it as upper-case hex after a colon. The checksum makes all bytes of
    // the record add up to 0 modulo 256: the end record 00 00 00 01 sums to 1 and gets FF, giving
    // ":00000001FF".
    auto record = [&out](int type, int address, const QByteArray &data) {
        QByteArray r;
        r.append(char(data.size()));
        r.append(char((address >> 8) & 0xFF));
        r.append(char(address & 0xFF));
        r.append(char(type));
        r.append(data);
        int sum = 0;
        for (char c : r)
            sum += uchar(c);
        r.append(char((-sum) & 0xFF));
        out += ':' + r.toHex().toUpper() + '\n';
    };
    // No upper address half equals -1, so an extended address record is written before the first
    // data record even at address 0: ":020000040000FA". An empty image skips the loop and yields
    // only the end record.
    int base = -1;
    for (int i = 0; i < bytes.size(); i += 16) {
        if ((i >> 16) != base) {
            base = i >> 16;
            // Padding to four digits makes fromHex() give exactly two bytes, high byte first: base
            // 1 becomes "0001", then 00 01.
            record(4, 0, QByteArray::fromHex(QByteArray::number(base, 16).rightJustified(4, '0')));
        }
        record(0, i & 0xFFFF, bytes.mid(i, 16));
    }
    record(1, 0, QByteArray());
    return out;
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the table for its
// namesake. The image files of all tests share m_dir, which is deleted together with the test
// object.
class TestBootloaderTransfer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the image into m_dir and returns a job for it. The name alone picks the format: a
    // .hex suffix in either case gives Intel HEX text, anything else the raw bytes. imageSize
    // counts the raw bytes, not the longer HEX text. Reusing a name, as the "a.bin" rows do,
    // overwrites the earlier file.
    UpgradeJob jobFor(const QString &name, const QByteArray &image, int dongleMode = 0)
    {
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(name.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive) ? intelHex(image) : image);
        // Closing flushes the buffered bytes, so the upgrade reads a complete file.
        f.close();
        UpgradeJob job;
        job.imageName = name;
        job.imageSize = image.size();
        job.dongleMode = dongleMode;
        job.imageFolder = m_dir.path() + QLatin1Char('/');
        return job;
    }

private slots:
    // Chunk count, last chunk's number, length and fillers, for the image
    // sizes of the chip families.
    void dataReports_data()
    {
        // A chunk carries 48 image bytes, and its length byte counts two fillers as well. 0x7800
        // is 30720 = 640 * 48, so the last chunk is full with length 50 (0x32). 0x8000 is 32768 =
        // 682 * 48 + 32, hence 683 chunks and a last length of 34.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("chunks");
        QTest::addColumn<int>("lastLength");
        QTest::newRow("0x7800: full chunks only") << 0x7800 << 640 << 0x32;
        QTest::newRow("0x8000: 32 bytes last") << 0x8000 << 683 << 34;
        QTest::newRow("0x10000: 16 bytes last") << 0x10000 << 1366 << 18;
        QTest::newRow("0x80000: 32 bytes last") << 0x80000 << 10923 << 34;
    }
    void dataReports()
    {
        QFETCH(int, size);
        QFETCH(int, chunks);
        QFETCH(int, lastLength);
        QCOMPARE(protocol::BootloaderData::chunkCount(size), chunks);
        const QByteArray image = patternImage(size);
        const auto *bytes = reinterpret_cast<const unsigned char *>(image.constData());
        unsigned char r[64];
        int fill = 0;
        // Fillers run from 1 to 200 and are never 0, so they can be told from the zero padding
        // that follows them.
        auto filler = [&fill] { return static_cast<unsigned char>(1 + (fill++ % 200)); };
        // Chunks 255 and 256 lie on either side of the carry into the high byte of the number; the
        // last two lie on either side of the change to a possibly shorter chunk.
        for (int n : {0, 255, 256, chunks - 2, chunks - 1}) {
            protocol::BootloaderData::encodeChunk(r, bytes, size, n, false, filler);
            QCOMPARE(r[0], uchar(0x01));
            QCOMPARE(r[1], uchar(0x0C));
            QCOMPARE(r[2], uchar(0x00));
            QCOMPARE(r[3] << 8 | r[4], n);
            const int length = n == chunks - 1 ? lastLength : 0x32;
            QCOMPARE(int(r[5]), length);
            const int count = length - 2;
            // Image bytes travel inverted: the pattern's first byte 0 is sent as 0xFF. The
            // decode() check below expects the plain bytes back.
            for (int i = 0; i < count; ++i)
                QCOMPARE(r[6 + i], uchar(~bytes[n * 48 + i]));
            QVERIFY(r[6 + count] >= 1 && r[6 + count] <= 200);
            QVERIFY(r[7 + count] >= 1 && r[7 + count] <= 200);
            // The buffer is reused between chunks. With 32 bytes in the last chunk, the data ends
            // at 37 and the fillers are at 38 and 39; bytes 40 to 55 still hold the previous full
            // chunk unless encodeChunk() clears them.
            for (int i = 8 + count; i < 64; ++i)
                QCOMPARE(r[i], uchar(0));
            const protocol::BootloaderData back = protocol::BootloaderData::decode(r);
            QCOMPARE(back.data, image.mid(n * 48, count));
        }
        // Chunk 256 is numbered 01 00.
        protocol::BootloaderData::encodeChunk(r, bytes, size, 256, false, filler);
        QCOMPARE(r[3], uchar(0x01));
        QCOMPARE(r[4], uchar(0x00));
    }

    void endAndEnterReports()
    {
        unsigned char r[64];
        protocol::BootloaderData::encodeEnd(r, true);
        // The end report has ff ff where a data report has its chunk number, and keeps the length
        // byte 0x32 although only zeros follow.
        QCOMPARE(QByteArray(reinterpret_cast<char *>(r), 6), QByteArray::fromHex("010c01ffff32"));
        for (int i = 6; i < 64; ++i)
            QCOMPARE(r[i], uchar(0));
        protocol::EnterBootloader{protocol::EnterBootloader::SubRequest}.encode(r);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(r), 3), QByteArray::fromHex("010b00"));
        protocol::EnterBootloader{protocol::EnterBootloader::SubConfirm}.encode(r);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(r), 3), QByteArray::fromHex("010b01"));
        // Recognition must work with upper-case and lower-case ids and with differing path styles,
        // and must reject an id pair outside the table.
        QVERIFY(protocol::isBootloaderPath(QStringLiteral("\\\\?\\HID#VID_1FC9&PID_F7DF#x")));
        QVERIFY(protocol::isBootloaderPath(QStringLiteral("/dev/x-vid_0c45&pid_6587")));
        QVERIFY(!protocol::isBootloaderPath(QStringLiteral("vid_0416&pid_b23c")));
    }

    // Every bootloader of the code's table may be opened by the user.
    void udevRuleHasTheBootloaders()
    {
        QFile rules(QStringLiteral(UDEV_RULES));
        QVERIFY(rules.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(rules.readAll());
        for (const protocol::BootloaderId &id : protocol::kBootloaderIds) {
            // udev compares attribute values as text and the kernel gives these ids in lower-case
            // hex, so the table's text is lowered before the search.
            const QString line = QStringLiteral("ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\", TAG+=\"uaccess\"")
                                     .arg(QString::fromLatin1(id.vid).toLower(), QString::fromLatin1(id.pid).toLower());
            QVERIFY2(text.contains(line), qPrintable(line));
            // Each id is kept both as text and as a number; the two forms must agree.
            QCOMPARE(QString::fromLatin1(id.vid).toUShort(nullptr, 16), id.vendorId);
            QCOMPARE(QString::fromLatin1(id.pid).toUShort(nullptr, 16), id.productId);
        }
    }

    // Whole upgrades against the virtual bootloader: the result, the
    // attempts it took, and what the bootloader holds.
    void attempts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("dongleMode");
        QTest::addColumn<QList<int>>("statuses");
        // A value of -1 means no write fails.
        QTest::addColumn<int>("failWriteAt"); // chunk, -2 the end report
        // 1000 exceeds the five attempts an upgrade makes, so the fault never clears. A smaller
        // value n lets attempt n + 1 succeed: 2 faulty attempts give 3 in the attempts column.
        QTest::addColumn<int>("failingAttempts"); // attempts the faults hold for
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("code"); // of the failed attempts; 0 none
        QTest::newRow("raw image") << "DandorRGB.bin" << 0x8000 << 0 << QList<int>{0} << -1 << 1000 << true << 1 << 0;
        QTest::newRow("Intel HEX") << "K87.hex" << 0x10000 << 0 << QList<int>{0} << -1 << 1000 << true << 1 << 0;
        QTest::newRow("Intel HEX, upper-case name") << "K87.HEX" << 0x7800 << 0 << QList<int>{0} << -1 << 1000 << true << 1 << 0;
        QTest::newRow("through the receiver") << "Dongle.bin" << 0x8000 << 1 << QList<int>{0} << -1 << 1000 << true << 1 << 0;
        // Status 3 counts as acceptance: the upgrade succeeds at the first attempt.
        QTest::newRow("status 3 on every chunk") << "a.bin" << 0x7800 << 0 << QList<int>{3} << -1 << 1000 << true << 1 << 0;
        QTest::newRow("status 1: five attempts") << "a.bin" << 0x7800 << 0 << QList<int>{0, 0, 1} << -1 << 1000 << false << 5 << 102;
        QTest::newRow("status 2: five attempts") << "a.bin" << 0x7800 << 0 << QList<int>{2} << -1 << 1000 << false << 5 << 103;
        QTest::newRow("no status: read times out") << "a.bin" << 0x600 << 0 << QList<int>{0, VirtualBootloader::NoAnswer} << -1 << 1 << true << 2 << 101;
        QTest::newRow("status 1 twice, third succeeds") << "a.bin" << 0x7800 << 0 << QList<int>{1} << -1 << 2 << true << 3 << 102;
        QTest::newRow("data write fails twice, third succeeds") << "a.bin" << 0x7800 << 0 << QList<int>{0} << 10 << 2 << true << 3 << 100;
        QTest::newRow("data write always fails") << "a.bin" << 0x7800 << 0 << QList<int>{0} << 0 << 1000 << false << 5 << 100;
        QTest::newRow("end write fails") << "a.bin" << 0x7800 << 0 << QList<int>{0} << -2 << 1000 << false << 5 << 104;
        QTest::newRow("size 0: nothing to send") << "a.bin" << 0 << 0 << QList<int>{0} << -1 << 1000 << false << 5 << 3;
    }
    void attempts()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(int, dongleMode);
        QFETCH(QList<int>, statuses);
        QFETCH(int, failWriteAt);
        QFETCH(int, failingAttempts);
        QFETCH(bool, success);
        QFETCH(int, attempts);
        QFETCH(int, code);

        VirtualBootloader boot(0x0C45, 0x6565);
        boot.setStatuses(statuses);
        boot.expectViaReceiver(dongleMode == 1);
        boot.failWriteAt(failWriteAt);
        boot.failEndWrite(failWriteAt == -2);
        boot.setFaultAttempts(failingAttempts);
        const QByteArray image = patternImage(size);
        // For size 0 the file still gets 16 bytes and only the job's size is set to 0 below, so
        // the failure comes from the size and not from an empty file.
        UpgradeJob job = jobFor(name, image.isEmpty() ? QByteArray(16, 'x') : image, dongleMode);
        job.imageSize = size;
        // Keeps the row without a status short, as its first attempt has to wait this time out.
        job.statusTimeoutMs = 50;

        BootloaderUpgrade upgrade;
        upgrade.setBackend(&boot);
        // The spies are attached before start(), so that even a signal sent during that call is
        // counted.
        QSignalSpy ok(&upgrade, &BootloaderUpgrade::succeeded);
        QSignalSpy failed(&upgrade, &BootloaderUpgrade::failed);
        QSignalSpy failedAttempts(&upgrade, &BootloaderUpgrade::attemptFailed);
        upgrade.prepare(job);
        upgrade.start();
        QTRY_VERIFY_WITH_TIMEOUT(ok.count() + failed.count() > 0, 20000);
        // Leaves time for a wrongly repeated result signal to arrive before the exact counts are
        // checked.
        QTest::qWait(20);
        QCOMPARE(ok.count(), success ? 1 : 0);
        QCOMPARE(failed.count(), success ? 0 : 1);
        QCOMPARE(upgrade.attemptCount(), attempts);
        // Every attempt but a successful last one reports a failure: 3 attempts with success give
        // 2 signals, 5 without give 5.
        QCOMPARE(failedAttempts.count(), attempts - (success ? 1 : 0));
        for (const QList<QVariant> &args : failedAttempts)
            QCOMPARE(args.at(0).toInt(), code);
        QCOMPARE(boot.openHandles(), 0);
        QCOMPARE(boot.faults(), QStringList());
        if (success) {
            // The comparison is with the raw image for HEX files too, so their text must have been
            // decoded before sending. One end report in total means the failed attempts before a
            // success left none.
            QCOMPARE(boot.image(), image);
            QCOMPARE(boot.endReports(), 1);
        } else {
            QCOMPARE(boot.endReports(), 0);
        }
    }

    // No bootloader on the bus: every attempt fails at once; and one that
    // never arrives after the confirmation fails the upgrade.
    void noBootloader()
    {
        VirtualBootloader boot;
        boot.setPresent(false);
        BootloaderUpgrade upgrade;
        upgrade.setBackend(&boot);
        QSignalSpy failed(&upgrade, &BootloaderUpgrade::failed);
        upgrade.prepare(jobFor(QStringLiteral("b.bin"), patternImage(96)));
        upgrade.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(upgrade.attemptCount(), 5);

        BootloaderUpgrade late;
        late.setBackend(&boot);
        // A short limit, so that the wait begun by awaitBootloader() runs out quickly.
        late.setArrivalTimeout(50);
        QSignalSpy lateFailed(&late, &BootloaderUpgrade::failed);
        late.prepare(jobFor(QStringLiteral("b.bin"), patternImage(96)));
        late.awaitBootloader();
        QVERIFY(lateFailed.wait(testsupport::kDefaultWaitMs));
        // An arrival after the time limit starts nothing.
        late.start();
        QCOMPARE(late.attemptCount(), 0);
    }

    // A bootloader pulled out in the middle: the retries find none and the
    // upgrade fails; it is not reported twice.
    void leavesMidTransfer()
    {
        VirtualBootloader boot;
        boot.leaveAt(100);
        BootloaderUpgrade upgrade;
        upgrade.setBackend(&boot);
        QSignalSpy failed(&upgrade, &BootloaderUpgrade::failed);
        QSignalSpy progress(&upgrade, &BootloaderUpgrade::progress);
        upgrade.prepare(jobFor(QStringLiteral("c.bin"), patternImage(0x7800)));
        upgrade.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(upgrade.attemptCount(), 5);
        // Chunks 0 to 99 went through before the bootloader left at 100. More progress signals, or
        // a second open, would mean a retry had reached a device again.
        QCOMPARE(progress.count(), 100);
        QCOMPARE(boot.opens(), 1);
    }

    // ---- The window -------------------------------------------------------------------

    // Progress for 683 chunks: 0 to 100, each once, rising.
    void progressOncePerPercent()
    {
        DUpdateFirmwareDia dia;
        QSignalSpy spy(&dia, &DUpdateFirmwareDia::sigUpgradeProgress);
        // 683 steps share 101 percent values, so about seven neighbouring calls fall on the same
        // percent and only one of them may signal.
        for (int done = 1; done <= 683; ++done)
            dia.reportUpgradeProgress(683, done);
        dia.reportUpgradeProgress(683, 10); // never back
        QCOMPARE(spy.count(), 101);
        for (int i = 0; i <= 100; ++i)
            QCOMPARE(spy.at(i).at(0).toInt(), i);
    }

    // A record whose device has no link gets no row.
    void rowsNeedALink()
    {
        DUpdateFirmwareDia dia;
        QVERIFY(dia.isClosable());
        QList<HidDeviceInfo> list;
        for (const char *path : {"path-a", "path-b"}) {
            HidDeviceInfo info;
            // qstrcpy() does not check the size of the target, so these texts must fit the
            // record's fixed arrays.
            qstrcpy(info.hidPath, path);
            qstrcpy(info.model, "K87");
            qstrcpy(info.firmwareVersion, "V1.02");
            qstrcpy(info.newVersion, "V1.03");
            list.append(info);
        }
        // No links: no rows.
        dia.setDeviceList(list, {});
        QCOMPARE(dia.rows().size(), 0);
    }
};

// The window tests create widgets, which need the application object that this main() sets up
// first.
QTEST_MAIN(TestBootloaderTransfer)
#include "tst_bootloadertransfer.moc"
