// Report framing helpers, the Linux path keys made from report descriptors,
// and the path texts of udev notifications.

#include "hidapibackend.h"
#include "hidreport.h"
#include "hidreportdescriptor.h"
#include "protocol/identity.h"
#include "udevmonitor.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

// Keyboard (id 1), consumer control (id 3), vendor collection (id 6).
QByteArray threeCollections()
{
    return bytes({0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x08, 0x81, 0x02,
                  0xC0, //
                  0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x03, 0x81, 0x00, 0xC0, //
                  0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x06, 0x95, 0x3F, 0x81, 0x02,
                  0x91, 0x02, 0xC0});
}

// What befalls the node under a handle of the hidapi backend.
enum class NodeEvent {
    EndOfFile, // the far side stops sending: a read finds end of file, poll no hang-up
    ReadFailsEio, // reads fail with EIO while poll calls the node readable
    HangUp, // the far side closes: poll says hang-up, for good
    HangUpThenBack, // the far side closes, then opens again: the hang-up clears
    NothingComes, // the wait ends with nothing read
    Interrupted, // interruptRead ends the wait
    BadBuffer, // a report comes, into memory the read cannot write (EFAULT)
};

// A descriptor standing in for a hidraw node, with its far side where the
// event needs one: a socket pair (report boundaries kept, as hidraw keeps
// them), a pseudo-terminal (its hang-up clears when the terminal side opens
// again), or /proc/self/mem at address 0, which poll calls readable and
// whose reads fail with EIO.
struct StandInNode
{
    int fd = -1; // handed over to the handle, which closes it
    int far = -1;
    QByteArray terminal;
    QString failure; // why it could not be made

    explicit StandInNode(NodeEvent event)
    {
        if (event == NodeEvent::ReadFailsEio) {
            fd = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
        } else if (event == NodeEvent::HangUpThenBack) {
            fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0 && ::grantpt(fd) == 0 && ::unlockpt(fd) == 0 && ::ptsname(fd))
                terminal = ::ptsname(fd);
            openFar();
        } else {
            int pair[2];
            if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) == 0) {
                fd = pair[0];
                far = pair[1];
            }
        }
        if (fd < 0 || (event != NodeEvent::ReadFailsEio && far < 0))
            failure = QString::fromLocal8Bit(strerror(errno));
    }
    ~StandInNode() { closeFar(); }
    void openFar()
    {
        if (far < 0 && !terminal.isEmpty())
            far = ::open(terminal.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    void closeFar()
    {
        if (far >= 0)
            ::close(far);
        far = -1;
    }
    bool send(const unsigned char *report, size_t length) const
    {
        return ::write(far, report, length) == ssize_t(length);
    }
};

} // namespace

Q_DECLARE_METATYPE(NodeEvent)

class TestHidPaths : public QObject
{
    Q_OBJECT

private slots:
    void col06IsFoundInAnyCase_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("reportId");
        QTest::newRow("lower") << "\\\\?\\hid#vid_0c45&pid_a21c&mi_01&col06#x" << 6;
        QTest::newRow("upper") << "\\\\?\\HID#VID_0C45&PID_A21C&MI_01&COL06#x" << 6;
        QTest::newRow("mixed") << "/dev/hidraw3#vid_0c45&pid_a21c&Col06" << 6;
        QTest::newRow("other collection") << "\\\\?\\hid#vid_0c45&pid_a21c&mi_01&col05#x" << 1;
        QTest::newRow("mi_02") << "\\\\?\\hid#vid_0416&pid_b23c&mi_02#x" << 1;
    }
    void col06IsFoundInAnyCase()
    {
        QFETCH(QString, path);
        QFETCH(int, reportId);
        QCOMPARE(int(HidReport::reportIdFor(path)), reportId);
    }

    void reportLayout()
    {
        HidReport inquiry(HidReport::CmdLightModeList);
        QByteArray expected(64, 0);
        expected[0] = 1;
        expected[1] = 0x0A;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(inquiry.data()), 64), expected);

        unsigned char r[64] = {};
        HidReport::setPacketNumber(r, 0x1234);
        QCOMPARE(int(r[3]), 0x12);
        QCOMPARE(int(r[4]), 0x34);
        QCOMPARE(HidReport::packetNumber(r), 0x1234);
    }

    void payloadTextEndsAtNulOrReportEnd()
    {
        unsigned char r[64] = {};
        memcpy(r + 6, "abc\0def", 7);
        QCOMPARE(HidReport::payloadText(r), QByteArray("abc"));
        memset(r + 6, 'x', 58);
        QCOMPARE(HidReport::payloadText(r), QByteArray(58, 'x'));
    }

    void descriptorCollections()
    {
        const HidDescriptorInfo info = parseHidReportDescriptor(threeCollections());
        QVERIFY(info.numbered);
        QCOMPARE(info.collections.size(), 3);
        QCOMPARE(info.collections[0].usagePage, ushort(0x01));
        QCOMPARE(info.collections[0].usage, ushort(0x06));
        QCOMPARE(info.collections[0].inputReportIds, QList<int>{1});
        QCOMPARE(info.collections[1].usagePage, ushort(0x0C));
        QCOMPARE(info.collections[1].inputReportIds, QList<int>{3});
        QCOMPARE(info.collections[2].usagePage, ushort(0xFF00));
        QCOMPARE(info.collections[2].reportIds, QList<int>{6});
        QCOMPARE(info.collections[2].inputReportIds, QList<int>{6});
    }

    void descriptorEdgeCases()
    {
        // Push/pop, an extended (4-byte) usage, a long item and nested
        // collections; the id set before the collection belongs to it.
        const QByteArray d = bytes({0x85, 0x05, 0x0B, 0x01, 0x00, 0xFF, 0xFF, 0xA1, 0x01, 0xA4, 0x85,
                                    0x06, 0xA1, 0x02, 0x81, 0x02, 0xC0, 0xB4, 0xFE, 0x02, 0x10, 0xAA,
                                    0xBB, 0x81, 0x02, 0xC0});
        const HidDescriptorInfo info = parseHidReportDescriptor(d);
        QCOMPARE(info.collections.size(), 1);
        QCOMPARE(info.collections[0].usagePage, ushort(0xFFFF));
        QCOMPARE(info.collections[0].usage, ushort(0x0001));
        QCOMPARE(info.collections[0].inputReportIds, (QList<int>{6, 5}));

        // A cut descriptor keeps what was read; an empty one has nothing.
        const HidDescriptorInfo cut = parseHidReportDescriptor(threeCollections().left(20));
        QCOMPARE(cut.collections.size(), 1);
        QVERIFY(parseHidReportDescriptor(QByteArray()).collections.isEmpty());
        QVERIFY(parseHidReportDescriptor(bytes({0x06, 0x00})).collections.isEmpty());
    }

    void pathKeysOfAnInterface()
    {
        const HidDescriptorInfo info = parseHidReportDescriptor(threeCollections());
        const QList<HidPathKey> keys =
            hidrawPathKeys(QStringLiteral("/dev/hidraw5"), 0x0C45, 0xA21C, 2, info);
        QCOMPARE(keys.size(), 3);
        QCOMPARE(keys[0].key, QStringLiteral("/dev/hidraw5#vid_0c45&pid_a21c&mi_02&col01"));
        QCOMPARE(keys[1].key, QStringLiteral("/dev/hidraw5#vid_0c45&pid_a21c&mi_02&col03"));
        QCOMPARE(keys[2].key, QStringLiteral("/dev/hidraw5#vid_0c45&pid_a21c&mi_02&col06"));
        for (const HidPathKey &k : keys)
            QVERIFY(k.filtered);
        QCOMPARE(keys[2].inputReportIds, QList<int>{6});
        QCOMPARE(keys[0].inputReportIds, QList<int>{1});
        QCOMPARE(hidrawNodeOfKey(keys[2].key), QStringLiteral("/dev/hidraw5"));
        QCOMPARE(int(HidReport::reportIdFor(keys[2].key)), 6);

        // The supported-device rule finds the ids in the key, in any case.
        QVERIFY(keys[2].key.contains(QLatin1String("0C45"), Qt::CaseInsensitive));
        QVERIFY(keys[2].key.contains(QLatin1String("A21C"), Qt::CaseInsensitive));
    }

    void collectionWithSeveralIdsIsCol06()
    {
        // Ids 5 and 6 in the vendor collection, 1 in the keyboard one.
        const QByteArray d = bytes({0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x85, 0x01, 0x81, 0x02, 0xC0,
                                    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x05, 0xB1, 0x02,
                                    0x85, 0x06, 0x81, 0x02, 0xC0});
        const QList<HidPathKey> keys =
            hidrawPathKeys(QStringLiteral("/dev/hidraw1"), 0x1FC9, 0xE8D8, -1, parseHidReportDescriptor(d));
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[0].key, QStringLiteral("/dev/hidraw1#vid_1fc9&pid_e8d8&col01"));
        QCOMPARE(keys[1].key, QStringLiteral("/dev/hidraw1#vid_1fc9&pid_e8d8&col06"));
        QCOMPARE(keys[1].inputReportIds, QList<int>{6});
    }

    void singleCollectionHandsOutEverything()
    {
        const QByteArray d = bytes({0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x95, 0x40, 0x81, 0x02,
                                    0x91, 0x02, 0xC0});
        const HidDescriptorInfo info = parseHidReportDescriptor(d);
        QVERIFY(!info.numbered);
        const QList<HidPathKey> keys =
            hidrawPathKeys(QStringLiteral("/dev/hidraw2"), 0x0416, 0xB23C, 2, info);
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys[0].key, QStringLiteral("/dev/hidraw2#vid_0416&pid_b23c&mi_02"));
        QVERIFY(!keys[0].filtered);
        // No descriptor at all: still one key.
        QCOMPARE(hidrawPathKeys(QStringLiteral("/dev/hidraw2"), 0x0416, 0xB23C, 0, {}).size(), 1);
    }

    void hidapiOpenFailuresSayWhy()
    {
        HidapiBackend backend;
        QCOMPARE(backend.openPath("/nonexistent/hidraw99#vid_0c45&pid_a21c&mi_02"), nullptr);
        QVERIFY(backend.error(nullptr).startsWith(QLatin1String("/nonexistent/hidraw99: ")));

        if (geteuid() == 0)
            QSKIP("root opens any node; the permission message needs an ordinary user");
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("hidraw7"));
        QFile f(node);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::Permissions()));
        const QByteArray key = (node + QStringLiteral("#vid_0416&pid_b23c&mi_02")).toLocal8Bit();
        QCOMPARE(backend.openPath(key.constData()), nullptr);
        const QString why = backend.error(nullptr);
        QVERIFY2(why.contains(QLatin1String("Permission denied")), qPrintable(why));
        QVERIFY2(why.contains(QLatin1String(HidapiBackend::udevRuleName())), qPrintable(why));
    }

    // The read of the hidapi backend on a stand-in for a hidraw node (a
    // socket pair keeps report boundaries as hidraw does).
    void hidrawReadWaitsForReportsAndWakesOnRequest()
    {
        int pair[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
        const int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        QVERIFY(wake >= 0);
        unsigned char buf[64];

        // Nothing waiting: the time-out gives 0.
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, 0), 0);
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, 20), 0);

        // One report per read, short ones too.
        unsigned char a[64];
        protocol::DeviceInfoText{"abc"}.encode(a);
        a[HidReport::IdByte] = HidReport::ReportIdCol06;
        const unsigned char b[3] = {HidReport::ReportId, HidReport::CmdSixKey, 9};
        QCOMPARE(::write(pair[1], a, sizeof a), ssize_t(sizeof a));
        QCOMPARE(::write(pair[1], b, sizeof b), ssize_t(sizeof b));
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, -1), 64);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 64), QByteArray(reinterpret_cast<const char *>(a), 64));
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, -1), 3);
        QCOMPARE(int(buf[HidReport::CmdByte]), int(HidReport::CmdSixKey));

        // A wake-up asked for before the read ends the next wait at once,
        // once; one asked for during an endless wait ends it.
        const uint64_t one = 1;
        QCOMPARE(::write(wake, &one, sizeof one), ssize_t(sizeof one));
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, -1), 0);
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, 0), 0);
        std::thread waker([wake, one] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const ssize_t n = ::write(wake, &one, sizeof one);
            Q_UNUSED(n)
        });
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, -1), 0);
        waker.join();

        // The node going away is an error, not an endless stream of empty
        // reads; it shows as a hang-up before any read, and a report
        // waiting is not one.
        QVERIFY(::write(pair[1], b, sizeof b) == ssize_t(sizeof b));
        QVERIFY(!HidapiBackend::isHungUp(pair[0]));
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, -1), 3);
        ::close(pair[1]);
        QVERIFY(HidapiBackend::isHungUp(pair[0]));
        errno = 0;
        QCOMPARE(HidapiBackend::pollRead(pair[0], wake, buf, sizeof buf, -1), -1);
        QCOMPARE(errno, ENODEV);
        ::close(pair[0]);
        ::close(wake);
    }

    // One node carries every collection of the interface; a path key hands
    // out only the reports of its own ids.
    void pathKeyReadsOnlyItsOwnReports()
    {
        int pair[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
        auto put = [&pair](int id, int cmd) {
            unsigned char r[64] = {static_cast<unsigned char>(id), static_cast<unsigned char>(cmd), 0xEE};
            return ::write(pair[1], r, sizeof r) == ssize_t(sizeof r);
        };
        unsigned char buf[64];
        const QList<int> vendorIds{6};

        QVERIFY(put(1, HidReport::CmdSixKey) && put(3, 0xE9) && put(6, HidReport::CmdDeviceInfo));
        QCOMPARE(HidapiBackend::readOwnReport(pair[0], -1, true, vendorIds, buf, sizeof buf, -1), 64);
        QCOMPARE(int(buf[HidReport::IdByte]), 6);
        QCOMPARE(int(buf[HidReport::CmdByte]), int(HidReport::CmdDeviceInfo));

        // Only foreign reports waiting: the wait ends empty, with nothing of
        // theirs left in the buffer.
        QVERIFY(put(1, HidReport::CmdSixKey));
        memset(buf, 0x55, sizeof buf);
        QCOMPARE(HidapiBackend::readOwnReport(pair[0], -1, true, vendorIds, buf, sizeof buf, 30), 0);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 64), QByteArray(64, 0));

        // An unfiltered key (one collection) takes everything.
        QVERIFY(put(1, HidReport::CmdSixKey));
        QCOMPARE(HidapiBackend::readOwnReport(pair[0], -1, false, {}, buf, sizeof buf, -1), 64);
        QCOMPARE(int(buf[HidReport::IdByte]), 1);
        ::close(pair[0]);
        ::close(pair[1]);
    }

    // A handle of the hidapi backend marks itself gone when its device went
    // (a read fails with ENODEV or EIO, or the node hangs up), at once and
    // for good, and for nothing else.
    void hidapiHandleIsGoneOnlyWhenItsDeviceWent_data()
    {
        QTest::addColumn<NodeEvent>("event");
        QTest::addColumn<bool>("readFirst"); // a read comes before the question
        QTest::addColumn<int>("readResult");
        QTest::addColumn<bool>("gone");
        QTest::newRow("end of file on a read") << NodeEvent::EndOfFile << true << -1 << true;
        QTest::newRow("EIO on a read") << NodeEvent::ReadFailsEio << true << -1 << true;
        QTest::newRow("hang-up on a read, back before asked") << NodeEvent::HangUpThenBack << true << -1 << true;
        QTest::newRow("hang-up, no read") << NodeEvent::HangUp << false << 0 << true;
        QTest::newRow("hang-up, no read, back after") << NodeEvent::HangUpThenBack << false << 0 << true;
        QTest::newRow("nothing within the wait") << NodeEvent::NothingComes << true << 0 << false;
        QTest::newRow("wait interrupted") << NodeEvent::Interrupted << true << 0 << false;
        QTest::newRow("read into memory it cannot write") << NodeEvent::BadBuffer << true << -1 << false;
    }
    void hidapiHandleIsGoneOnlyWhenItsDeviceWent()
    {
        QFETCH(NodeEvent, event);
        QFETCH(bool, readFirst);
        QFETCH(int, readResult);
        QFETCH(bool, gone);
        // Reads that end at once end long before this; only a broken one
        // waits it out.
        constexpr int kReadMs = 20000;

        StandInNode node(event);
        if (event == NodeEvent::HangUpThenBack && !node.failure.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no pseudo-terminal here: ") + node.failure));
        QVERIFY2(node.failure.isEmpty(), qPrintable(node.failure));
        const int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        QVERIFY(wake >= 0);
        HidapiBackend backend;
        HidHandle *handle = HidapiBackend::handleOnDescriptors(node.fd, wake);
        QVERIFY(!backend.isGone(handle));

        unsigned char buf[64];
        unsigned char *into = buf;
        void *readOnly = MAP_FAILED;
        int wait = kReadMs;
        const unsigned char report[3] = {HidReport::ReportId, HidReport::CmdSixKey, 9};
        switch (event) {
        case NodeEvent::EndOfFile:
            QCOMPARE(::shutdown(node.far, SHUT_WR), 0);
            break;
        case NodeEvent::HangUp:
        case NodeEvent::HangUpThenBack:
            node.closeFar();
            break;
        case NodeEvent::NothingComes:
            wait = 20;
            break;
        case NodeEvent::Interrupted:
            backend.interruptRead(handle);
            break;
        case NodeEvent::BadBuffer:
            readOnly = mmap(nullptr, sizeof buf, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            QVERIFY(readOnly != MAP_FAILED);
            into = static_cast<unsigned char *>(readOnly);
            QVERIFY(node.send(report, sizeof report));
            break;
        case NodeEvent::ReadFailsEio:
            break;
        }
        if (readFirst) {
            QCOMPARE(backend.readTimeout(handle, into, sizeof buf, wait), readResult);
            if (readResult < 0)
                QCOMPARE(backend.error(handle), gone ? QStringLiteral("device disconnected")
                                                     : QString::fromLocal8Bit(strerror(EFAULT)));
            // A node that hung up comes back before the question: only the
            // read can have told.
            node.openFar();
        }
        if (readOnly != MAP_FAILED)
            munmap(readOnly, sizeof buf);
        QCOMPARE(backend.isGone(handle), gone);

        if (gone) {
            // For good: once the node looks well again, and after more reads.
            node.openFar();
            if (event != NodeEvent::HangUp)
                QVERIFY(!HidapiBackend::isHungUp(node.fd));
            QVERIFY(backend.isGone(handle));
            backend.readTimeout(handle, buf, sizeof buf, 0);
            QVERIFY(backend.isGone(handle));
        } else {
            // The node still serves reports.
            QVERIFY(node.send(report, sizeof report));
            QCOMPARE(backend.readTimeout(handle, buf, sizeof buf, kReadMs), int(sizeof report));
            QCOMPARE(int(buf[HidReport::CmdByte]), int(HidReport::CmdSixKey));
            QVERIFY(!backend.isGone(handle));
        }
        backend.close(handle);
    }

    void udevPathTexts_data()
    {
        QTest::addColumn<QString>("subsystem");
        QTest::addColumn<QString>("devtype");
        QTest::addColumn<QString>("devpath");
        QTest::addColumn<QString>("devnode");
        QTest::addColumn<QString>("properties"); // NAME=value;...
        QTest::addColumn<QString>("expected");
        const QString usbDev = QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1/1-2");
        QTest::newRow("hidraw add")
            << "hidraw" << "" << usbDev + "/1-2:1.2/0003:0C45:A21C.0005/hidraw/hidraw5"
            << "/dev/hidraw5" << "" << "/dev/hidraw5#vid_0c45&pid_a21c&mi_02";
        QTest::newRow("hidraw remove, node from DEVNAME")
            << "hidraw" << "" << usbDev + "/1-2.4/1-2.4:1.0/0003:0416:B23C.000A/hidraw/hidraw9"
            << "" << "DEVNAME=/dev/hidraw9" << "/dev/hidraw9#vid_0416&pid_b23c&mi_00";
        QTest::newRow("bluetooth hidraw")
            << "hidraw" << "" << "/devices/virtual/misc/uhid/0005:1FC9:E8C7.0007/hidraw/hidraw3"
            << "/dev/hidraw3" << "" << "/dev/hidraw3#vid_1fc9&pid_e8c7";
        QTest::newRow("usb device by PRODUCT")
            << "usb" << "usb_device" << usbDev << "" << "PRODUCT=c45/a21c/100"
            << "usb#vid_0c45&pid_a21c#" + usbDev;
        QTest::newRow("usb device by ids")
            << "usb" << "usb_device" << usbDev << "/dev/bus/usb/001/007"
            << "ID_VENDOR_ID=1fc9;ID_MODEL_ID=e8d8" << "usb#vid_1fc9&pid_e8d8#" + usbDev;
        QTest::newRow("no ids") << "usb" << "usb_device" << usbDev << "" << "" << "";
        QTest::newRow("hidraw without hid parent")
            << "hidraw" << "" << "/devices/virtual/hidraw/hidraw0" << "/dev/hidraw0" << "" << "";
    }
    void udevPathTexts()
    {
        QFETCH(QString, subsystem);
        QFETCH(QString, devtype);
        QFETCH(QString, devpath);
        QFETCH(QString, devnode);
        QFETCH(QString, properties);
        QFETCH(QString, expected);
        UdevMonitor::Event e;
        e.action = QStringLiteral("add");
        e.subsystem = subsystem;
        e.devtype = devtype;
        e.devpath = devpath;
        e.devnode = devnode;
        for (const QString &p : properties.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            e.properties.insert(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
        QCOMPARE(UdevMonitor::pathTextFor(e), expected);
    }

    void udevBatchIsCollapsed()
    {
        auto ev = [](const char *action, const char *node) {
            UdevMonitor::Event e;
            e.action = QLatin1String(action);
            e.subsystem = QStringLiteral("hidraw");
            e.devpath = QStringLiteral("/devices/usb1/1-2/1-2:1.2/0003:0C45:A21C.0005/hidraw/x");
            e.devnode = QLatin1String(node);
            return e;
        };
        const auto out = UdevMonitor::collapse({ev("add", "/dev/hidraw5"), ev("bind", "/dev/hidraw5"),
                                                ev("add", "/dev/hidraw5"), ev("remove", "/dev/hidraw5"),
                                                ev("add", "/dev/hidraw6")});
        QCOMPARE(out.size(), 3);
        QCOMPARE(out[0].first, QStringLiteral("add"));
        QCOMPARE(out[1].first, QStringLiteral("remove"));
        QCOMPARE(out[2].second, QStringLiteral("/dev/hidraw6#vid_0c45&pid_a21c&mi_02"));
    }

    void udevMonitorStartsOrSaysWhy()
    {
        UdevMonitor monitor;
        if (!monitor.start())
            QVERIFY(!monitor.errorString().isEmpty());
        else
            QVERIFY(monitor.start()); // a second start is harmless
    }
};

QTEST_GUILESS_MAIN(TestHidPaths)
#include "tst_hidpaths.moc"
