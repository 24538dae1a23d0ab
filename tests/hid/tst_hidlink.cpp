// The command builders and the device link against the virtual device:
// report layouts, what opening a device sends, the serial number rules, the
// LCD clock, and a device that goes away under an open link.

#include "ddevicehidcmdsend.h"
#include "ddevicekeyboardlink.h"
#include "hidtestsupport.h"
#include "owedserials.h"
#include "readonlyfolder.h"
#include "scratch.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace hidtest;

namespace {

// Pads a short hex text with zeros to the 64 bytes of a whole report, so an expected value also
// states that everything behind the listed bytes is zero. hex("010a") gives 01 0a and 62 zero
// bytes.
QByteArray hex(const char *text)
{
    QByteArray r = QByteArray::fromHex(text);
    return r + QByteArray(64 - r.size(), 0);
}

// Accepts exactly 32 digits in lower case, the form of a serial number that the link makes up
// itself. Capitals or a 31st digit as the last one fail.
bool isHex32(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{32}$"));
    return re.match(s).hasMatch();
}

using Builder = std::function<void(DDeviceHidCmdSend &)>;

} // namespace

// QFETCH and addColumn carry values in a QVariant, which needs the function type registered. The
// macro has to stand at global scope, outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Builder)

class TestHidLink : public QObject
{
    Q_OBJECT


private slots:
    // Each row pairs one builder call with its command byte and the report it must produce,
    // written with report id 1. builders() puts the id of the device at hand in place of that 1.
    void builders_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QByteArray>("expected");
        // The arrays are static because the rows run after this function has returned, and because
        // a lambda without captures can still name static locals.
        static const unsigned char keys[8] = {0x02, 0, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
        static unsigned char fullKey[64];
        // All 64 bytes are filled, so one byte copied too many shows up as 0x11 where the expected
        // report has a zero.
        memset(fullKey, 0x11, sizeof fullKey);
        static const unsigned char media[4] = {0xE9, 0x00, 0x01, 0x7F};
        static const unsigned char mouse[2] = {0x05, 0xFF};

        // The frame shared by the reports with a payload: report id in byte 0, command in byte 1,
        // payload length in byte 5, payload from byte 6 on. Here the length is 0x20 for 32
        // characters, and the text follows as ASCII, '0' being 0x30.
        QTest::newRow("serial") << Builder([](DDeviceHidCmdSend &b) {
            b.writeSerialNumber(QStringLiteral("0123456789abcdef0123456789abcdef"));
        }) << 0x16 << hex("0116000000203031323334353637383961626364656630313233343536373839616263646566");
        // Eight key bytes go in, but the length byte says 9: the ninth payload byte, byte 14 of
        // the report, stays zero.
        QTest::newRow("six keys") << Builder([](DDeviceHidCmdSend &b) { b.sendSixKeyReport(keys); })
                                  << 0x04 << hex("010400000009020004050607080900");
        // Byte 5 holds 0x15, which is 21, yet only bytes 6 to 18 carry keys. From byte 19 on the
        // report is zero, although the source array has more 0x11 to give.
        QTest::newRow("full keys: 13 bytes although the length says 21")
            << Builder([](DDeviceHidCmdSend &b) { b.sendFullKeyReport(fullKey); }) << 0x05
            << hex("01050000001511111111111111111111111111");
        QTest::newRow("multimedia") << Builder([](DDeviceHidCmdSend &b) { b.sendMultimediaWebToolData(media); })
                                    << 0x06 << hex("010600000004e900017f");
        // Two input bytes become a payload of length 6: the first lands in byte 6, the second in
        // byte 11, and bytes 7 to 10 between them stay zero.
        QTest::newRow("mouse: wheel in byte 11") << Builder([](DDeviceHidCmdSend &b) { b.sendMouseKey(mouse); })
                                                 << 0x13 << hex("0113000000060500000000ff");
        QTest::newRow("light modes") << Builder([](DDeviceHidCmdSend &b) { b.inquireLightMode(); }) << 0x0A
                                     << hex("010a");
        QTest::newRow("side light modes") << Builder([](DDeviceHidCmdSend &b) { b.inquireSideLightMode(); })
                                          << 0x02 << hex("0102");
        // The two configuration inquiries carry a 1 in byte 2, where the mode list inquiries leave
        // a zero.
        QTest::newRow("keyboard light config")
            << Builder([](DDeviceHidCmdSend &b) { b.inquireKeyboardLightConfig(); }) << 0x07 << hex("010701");
        QTest::newRow("side light config")
            << Builder([](DDeviceHidCmdSend &b) { b.inquireSideLightConfig(); }) << 0x08 << hex("010801");
        // This builder also returns a status, 0 once the command was accepted. A QCOMPARE that
        // fails inside the lambda records the failure but leaves only the lambda, so the row runs
        // on.
        QTest::newRow("lcd config") << Builder([](DDeviceHidCmdSend &b) { QCOMPARE(b.inquireLcdConfig(), 0); })
                                    << 0x21 << hex("0121");
        QTest::newRow("mouse light modes")
            << Builder([](DDeviceHidCmdSend &b) { b.checkMouseLightModeList(); }) << 0x43 << hex("0143");
    }
    // Runs each builder against a keyboard and a mouse. The two reports must agree in every byte
    // but the first, since the builder does not choose its layout by the kind of device.
    void builders()
    {
        QFETCH(Builder, build);
        QFETCH(int, cmd);
        QFETCH(QByteArray, expected);
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        VirtualHidDevice *mouse = scope.bus->addDevice(VirtualDeviceScenario::mouse());
        for (VirtualHidDevice *d : {kb, mouse}) {
            MainHidInterFace hid(1, d->scenario().model);
            QCOMPARE(hid.openHid(d->vendorPath()), 0);
            // The reports are written by the interface's own loop, so it has to run before the
            // builder is called, and the result has to be waited for.
            hid.start();
            DDeviceHidCmdSend builder;
            builder.setHidInterface(&hid);
            build(builder);
            QVERIFY(waitForCmd(d, cmd));
            QByteArray want = expected;
            // For the "010a" row this makes the expected report start with 01 0a on the keyboard
            // and 06 0a on the mouse. The change is made on a copy, because the second pass needs
            // the row's value again.
            want[0] = char(HidReport::reportIdFor(d->vendorPath())); // 6 on the mouse's col06
            QCOMPARE(d->recordsOf(cmd).first().report.toHex(), want.toHex());
            // Closing comes first so that the loop can end; wait() then holds this pass until it
            // has, before hid goes out of scope.
            hid.closeHid();
            hid.wait();
        }
    }

    // The same builders on an interface that was never opened, each with the exact log line it
    // must leave. Both key reports share one text, so the log alone does not tell them apart.
    void failuresAreLogged_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QString>("line");
        // Static for the same reason as the arrays of builders_data(), and 64 bytes long so that
        // it serves the builder with the largest input too.
        static const unsigned char zero[64] = {};
        QTest::newRow("serial") << Builder([](DDeviceHidCmdSend &b) { b.writeSerialNumber(QString()); })
                                << "USB serial port [Write SN] Failed ...";
        QTest::newRow("keys") << Builder([](DDeviceHidCmdSend &b) { b.sendSixKeyReport(zero); })
                              << "USB serial port [Write Key] Failed ...";
        QTest::newRow("full keys") << Builder([](DDeviceHidCmdSend &b) { b.sendFullKeyReport(zero); })
                                   << "USB serial port [Write Key] Failed ...";
        QTest::newRow("multimedia") << Builder([](DDeviceHidCmdSend &b) { b.sendMultimediaWebToolData(zero); })
                                    << "USB serial port [Write Multimedia] Failed ...";
        QTest::newRow("mouse") << Builder([](DDeviceHidCmdSend &b) { b.sendMouseKey(zero); })
                               << "USB serial port [Write MouseKey] Failed ...";
        QTest::newRow("light modes") << Builder([](DDeviceHidCmdSend &b) { b.inquireLightMode(); })
                                     << "---------- *** Inquire [Light Mode] Failed *** ----------";
        QTest::newRow("side light modes") << Builder([](DDeviceHidCmdSend &b) { b.inquireSideLightMode(); })
                                          << "---------- *** Inquire [Side Light Mode] Failed *** ----------";
        QTest::newRow("keyboard config")
            << Builder([](DDeviceHidCmdSend &b) { b.inquireKeyboardLightConfig(); })
            << "---------- *** Inquire [Keyboard Light Config] Failed *** ----------";
        QTest::newRow("side config") << Builder([](DDeviceHidCmdSend &b) { b.inquireSideLightConfig(); })
                                     << "---------- *** Inquire [Side Light Config] Failed *** ----------";
        // The failure is returned as well as logged: -1 here, against 0 on an open interface.
        QTest::newRow("lcd config") << Builder([](DDeviceHidCmdSend &b) { QCOMPARE(b.inquireLcdConfig(), -1); })
                                    << "---------- *** Inquire [LCD Config] Failed *** ----------";
        QTest::newRow("mouse modes") << Builder([](DDeviceHidCmdSend &b) { b.checkMouseLightModeList(); })
                                     << "USB serial port [Check Mouse Light mode list] Failed ...";
    }
    void failuresAreLogged()
    {
        QFETCH(Builder, build);
        QFETCH(QString, line);
        BusScope scope;
        // No openHid() and no start(): every write through this interface has to fail at once,
        // without a device on the bus.
        MainHidInterFace closed(1, QStringLiteral("BalmunRGB"));
        DDeviceHidCmdSend builder;
        builder.setHidInterface(&closed);
        // The catcher has to exist before the builder runs. The count must be exactly 1, so a line
        // logged twice fails as much as a missing one.
        LogCatcher log;
        build(builder);
        QCOMPARE(log.count(line), 1);
    }

    // An empty argument makes writeSerialNumber() generate a number and return it. A given text is
    // returned whole, even where the report holds only its first 32 characters.
    void newSerials()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        MainHidInterFace hid(1, QStringLiteral("BalmunRGB"));
        QCOMPARE(hid.openHid(kb->vendorPath()), 0);
        hid.start();
        DDeviceHidCmdSend builder;
        builder.setHidInterface(&hid);
        const QString a = builder.writeSerialNumber(QString());
        const QString b = builder.writeSerialNumber(QString());
        QVERIFY2(isHex32(a), qPrintable(a));
        QVERIFY(isHex32(b) && a != b);
        // 39 characters, seven more than the report takes. The device gets the text up to
        // "...XYZ012345", while the caller gets all 39 back.
        const QString longer = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789xyz");
        QCOMPARE(builder.writeSerialNumber(longer), longer);
        // Three writes were made, and their records are read by position: index 0 is the first
        // generated number, index 2 the long text.
        QVERIFY(waitForCmd(kb, 0x16, 3));
        const QList<VirtualRecord> written = kb->recordsOf(0x16);
        QCOMPARE(HidReport::payloadText(reinterpret_cast<const uchar *>(written[0].report.constData())),
                 a.toLatin1());
        QCOMPARE(HidReport::payloadText(reinterpret_cast<const uchar *>(written[2].report.constData())),
                 longer.left(32).toLatin1());
        hid.closeHid();
        hid.wait();
    }

    // The commands are listed in the order they must go out. The receiver is told by its model
    // name alone: it has type 0 like a keyboard, but its opening skips the two light configuration
    // inquiries 0x07 and 0x08.
    void openingAskForSerialThenForTheLight_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("commands");
        QTest::newRow("keyboard") << "BalmunRGB" << 0 << QList<int>{0x15, 0x07, 0x08, 0x0A};
        QTest::newRow("mouse") << "BormetRGB" << 1 << QList<int>{0x15, 0x43};
        QTest::newRow("receiver alone") << "Dongle" << 0 << QList<int>{0x15, 0x0A};
    }
    void openingAskForSerialThenForTheLight()
    {
        QFETCH(QString, model);
        QFETCH(int, type);
        QFETCH(QList<int>, commands);
        BusScope scope;
        VirtualDeviceScenario s = type == 1 ? VirtualDeviceScenario::mouse() : VirtualDeviceScenario::keyboard();
        // A valid number of 32 characters keeps the serial number write 0x16 out of the exchange,
        // which would otherwise stand second in the list.
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *d = scope.bus->addDevice(s);
        DDeviceKeyboardLink link(1);
        link.openHidDevice(recordOf(d, model.toLatin1().constData(), type));
        QVERIFY(link.getHidInterface()->isLoopRunning());
        QVERIFY(waitForCmd(d, commands.last()));
        // The opening exchange ends with the last effect list in (for a
        // keyboard the side-light list it asks for after the keyboard's).
        QVERIFY(testsupport::waitUntil([&] { return link.isLightListInitDone(); }));
        QTest::qWait(100);
        // What opening sends comes first; the answers to it may lead the
        // input handling to further inquiries (the side-light effect list
        // after the keyboard's), never to anything before these.
        const QList<int> sent = commandsWithoutHandshake(d);
        // Only the start of the list is compared. With four expected commands and five sent, the
        // first four must match in order, and the fifth falls to the loop below.
        QCOMPARE(sent.mid(0, commands.size()), commands);
        for (int cmd : sent.mid(commands.size()))
            QVERIFY2(cmd == HidReport::CmdSideLightModeList && type == 0, qPrintable(QString::number(cmd, 16)));
        // Taken from the unfiltered records, so not even a handshake report may go out ahead of
        // the serial number inquiry.
        QCOMPARE(int(d->records().first().cmd()), 0x15);
        // Rows that send no 0x07 fall back to 1 and pass; where one was sent, its byte 2 must be
        // 1.
        const int sub07 = d->countOf(0x07) ? d->recordsOf(0x07).first().byte(2) : 1;
        QCOMPARE(sub07, 1);

        // inquireLightConfig asks a keyboard again, never a mouse.
        d->clearRecords();
        link.inquireLightConfig();
        // Whatever it queued has been written; then a while for anything
        // else to show.
        QVERIFY(link.getHidInterface()->waitForCommandsWritten(testsupport::kDefaultWaitMs));
        QTest::qWait(100);
        const QList<int> again = commandsWithoutHandshake(d);
        // The type decides here, not the model: the receiver, which was not asked for its light
        // configuration on opening, is asked for it by this call.
        QCOMPARE(again, type == 0 ? (QList<int>{0x07, 0x08}) : QList<int>{});
    }

    // The link tells its transport the kind of device: a mouse's light
    // report (0x48, a whole frame) goes out as soon as it is offered, a
    // keyboard's (0x0F pieces) only as whole frames of ten.
    void lightGateFollowsTheDeviceType_data()
    {
        // Two light reports are offered in each row. Both leave for a mouse; for a keyboard two
        // pieces are short of the ten that make a frame, so none may leave.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sent");
        QTest::newRow("mouse") << 1 << 2;
        QTest::newRow("keyboard") << 0 << 0;
    }
    void lightGateFollowsTheDeviceType()
    {
        QFETCH(int, type);
        QFETCH(int, sent);
        BusScope scope;
        VirtualDeviceScenario s = type == 1 ? VirtualDeviceScenario::mouse() : VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *d = scope.bus->addDevice(s);
        DDeviceKeyboardLink link(1);
        link.openHidDevice(recordOf(d, type == 1 ? "BormetRGB" : "BalmunRGB", type));
        MainHidInterFace *hid = link.getHidInterface();
        hid->setLightSynchronousStatus(true);
        const int cmd = type == 1 ? 0x48 : 0x0F;
        for (int i = 0; i < 2; ++i) {
            // A blank report with only the command in byte 1 and the running number of the piece,
            // 0 or 1, in byte 4.
            QByteArray light = hex("0100000000");
            light[1] = char(cmd);
            light[4] = char(i);
            // The return value is 0 for the keyboard too: a piece held back for an incomplete
            // frame counts as accepted, not as an error.
            QCOMPARE(hid->writeLightData(reinterpret_cast<uchar *>(light.data()), 64), 0);
            // Waiting inside the loop shows that the first report leaves by itself, before the
            // second is offered.
            if (type == 1)
                QTRY_COMPARE(d->countOf(cmd), i + 1);
        }
        // An ordinary command offered after the light reports. Once it has reached the device the
        // loop has demonstrably been writing, so a keyboard count of 0 is not just a loop that had
        // no turn yet.
        QByteArray fence = hex("0117");
        QCOMPARE(hid->writeCmdData(reinterpret_cast<uchar *>(fence.data()), 64), 0);
        QVERIFY(waitForCmd(d, 0x17));
        QTRY_COMPARE(d->countOf(cmd), sent);
        // A count of 0 is met at once by QTRY_COMPARE, so a late light report gets another 50 ms
        // to show before the count is taken again.
        QTest::qWait(50);
        QCOMPARE(d->countOf(cmd), sent);
    }

    void serialNumberRules_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("toRestore"); // owed to the model after an upgrade
        QTest::addColumn<QString>("kept"); // "new": a fresh 32-digit serial
        QTest::addColumn<bool>("written");
        // Both numbers have 32 characters and differ in every place, so the one that was kept can
        // be told at once. left(31) gives the nearest length that is refused.
        const QString good = QStringLiteral("0123456789abcdef0123456789abcdef");
        const QString restore = QStringLiteral("fedcba9876543210fedcba9876543210");
        QTest::newRow("valid serial is kept") << "BalmunRGB" << good << restore << good << false;
        QTest::newRow("31 characters, restore") << "BalmunRGB" << good.left(31) << restore << restore << true;
        QTest::newRow("empty, restore") << "BalmunRGB" << "" << restore << restore << true;
        QTest::newRow("31 characters, nothing to restore") << "BalmunRGB" << good.left(31) << "" << "new" << true;
        QTest::newRow("empty, nothing to restore") << "BalmunRGB" << "" << "" << "new" << true;
        // A receiver's own answer stands whatever it is: neither the owed number nor a fresh one
        // replaces it, and nothing is written.
        QTest::newRow("receiver keeps an empty serial") << "Dongle" << "" << restore << "" << false;
        QTest::newRow("receiver keeps a short serial") << "Dongle" << "abc" << "" << "abc" << false;
    }
    void serialNumberRules()
    {
        QFETCH(QString, model);
        QFETCH(QString, reported);
        QFETCH(QString, toRestore);
        QFETCH(QString, kept);
        QFETCH(bool, written);
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = reported;
        VirtualHidDevice *d = scope.bus->addDevice(s);
        OwedSerials owed;
        OwedSerials::install(&owed);
        // Takes the pointer back on every way out, including the early return of a failed check.
        // Declared after owed, the guard runs before owed is destroyed, so the installed pointer
        // never outlives its object.
        const auto uninstall = qScopeGuard([] { OwedSerials::install(nullptr); });
        // Owed with the device's own path and no version, so neither the place nor the firmware
        // version stands against giving the number back.
        owed.owe({model, toRestore, d->vendorPath(), false, QString()});
        DDeviceKeyboardLink link(1);
        link.openHidDevice(recordOf(d, model.toLatin1().constData(), 0));
        // The effect list inquiry comes after the serial number has been settled, so by then a
        // write that was due has been recorded.
        QVERIFY(waitForCmd(d, HidReport::CmdLightModeList));
        // An empty number is the expected end in one row and cannot be waited for; there the
        // condition holds from the start.
        QTRY_VERIFY(!link.getCurrentSN().isEmpty() || kept.isEmpty());
        if (kept == QLatin1String("new"))
            QVERIFY2(isHex32(link.getCurrentSN()), qPrintable(link.getCurrentSN()));
        else
            QCOMPARE(link.getCurrentSN(), kept);
        // The link and its transport each hold the number, and both must have the one finally
        // chosen, not the one first reported.
        QCOMPARE(link.getHidInterface()->getSerialNumber(), link.getCurrentSN());
        QCOMPARE(d->countOf(HidReport::CmdWriteSerialNumber), written ? 1 : 0);
        if (written)
            QCOMPARE(d->serial(), link.getCurrentSN()); // the device holds it now
        // The 0x16 goes out before the inquiries that follow the reply.
        const QList<int> cmds = commandsWithoutHandshake(d);
        // Index 0 is the inquiry 0x15, so index 1 means that nothing came between the reply and
        // the write.
        if (written)
            QCOMPARE(cmds.indexOf(0x16), 1);
    }

    // Which number a device that came back without one is given, of those
    // owed (oldest first; "model serial path version", serials by digit).
    void owedNumberChoice_data()
    {
        QTest::addColumn<QStringList>("owed");
        QTest::addColumn<int>("awaited"); // index into owed; -1: none
        QTest::addColumn<QString>("device"); // "model path version"
        QTest::addColumn<QStringList>("held"); // serials held by listed devices
        QTest::addColumn<int>("given"); // serial digit; 0: none
        // Numbers 1 and 3 are owed at p1, number 2 at p2, and 3 is the newest. The rows below vary
        // the path, the awaited entry and the held numbers over this one list.
        const QStringList twoPaths{"K 1 p1 V3", "K 2 p2 V3", "K 3 p1 V3"};
        QTest::newRow("newest at its path") << twoPaths << -1 << "K p1 V3" << QStringList() << 3;
        QTest::newRow("newest of its model elsewhere") << twoPaths << -1 << "K p9 V3" << QStringList() << 3;
        // With 3 in use, the choice falls to 1 and not to the newer 2: a number owed at the
        // device's path goes before a newer one from elsewhere.
        QTest::newRow("never one a listed device holds") << twoPaths << -1 << "K p1 V3" << QStringList{serialOf(3)} << 1;
        // The awaited entry is number 2 at p2. It wins over number 3, although 3 is newer and was
        // owed at the very path where the device appears.
        QTest::newRow("the awaited upgrade's first") << twoPaths << 1 << "K p1 V3" << QStringList() << 2;
        QTest::newRow("the awaited one held: the next") << twoPaths << 1 << "K p1 V3" << QStringList{serialOf(2)} << 3;
        // The version rules a number out even where it is awaited; an entry stored without a
        // version, as in the next row, fits any.
        QTest::newRow("another firmware version: none") << twoPaths << 1 << "K p1 V2" << QStringList() << 0;
        QTest::newRow("kept without a version: any") << QStringList{"K 1 p1 -"} << -1 << "K p1 V2" << QStringList() << 1;
        QTest::newRow("another model: none") << twoPaths << 0 << "M p1 V3" << QStringList() << 0;
    }
    void owedNumberChoice()
    {
        QFETCH(QStringList, owed);
        QFETCH(int, awaited);
        QFETCH(QString, device);
        QFETCH(QStringList, held);
        QFETCH(int, given);
        OwedSerials numbers;
        QList<OwedSerial> entries;
        // "K 2 p2 V3" becomes model K, the serial number for digit 2, path p2 and version V3. A
        // "-" in the last place stands for an empty version.
        for (const QString &line : owed) {
            const QStringList f = line.split(QLatin1Char(' '));
            OwedSerial e;
            e.model = f.at(0);
            e.serial = serialOf(f.at(1).toInt());
            e.path = f.at(2);
            e.version = f.at(3) == QLatin1String("-") ? QString() : f.at(3);
            // The order of these calls is the age of the numbers: the last line of the list is the
            // newest.
            QVERIFY(numbers.owe(e));
            entries.append(e);
        }
        // Set only after every entry has been owed, and as a copy of the whole entry, not as its
        // index.
        if (awaited >= 0)
            numbers.setAwaited(entries.at(awaited));
        const QStringList d = device.split(QLatin1Char(' '));
        // An empty string is the answer for "none", which the rows write as 0.
        QCOMPARE(numbers.numberFor(d.at(0), d.at(1), d.at(2), held), given ? serialOf(given) : QString());
    }

    // A model keeps its newest numbers owed, a few at most; a number that
    // cannot be written to the file is not kept, and the file stays.
    void owedNumbersBoundAndStored()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("OwedSerials.ini"));
        OwedSerials numbers(file);
        // Two more than a model may keep, so the two oldest, 01 and 02, have to drop out.
        for (int n = 1; n <= OwedSerials::kPerModel + 2; ++n)
            QVERIFY(numbers.owe({QStringLiteral("K"), serialOf(n), QStringLiteral("p"), false, QString()}));
        QVERIFY(numbers.owe({QStringLiteral("M"), serialOf(50), QStringLiteral("p"), false, QString()}));
        QStringList kept;
        // Read through a second object on the same file, so the list shows what was stored and not
        // what the first object remembers.
        for (const OwedSerial &e : OwedSerials(file).entries())
            kept.append(e.serial.right(2));
        // The limit is counted for each model: four numbers of K remain, oldest first, and the
        // number of M pushes none of them out.
        QCOMPARE(kept, (QStringList{"03", "04", "05", "06", "50"}));

        const QByteArray before = testsupport::fileBytes(file);
        {
            ReadOnlyFolder readOnly(dir.path());
            // Some accounts, an administrator's for one, can write regardless of the folder's
            // permissions. The write would then succeed and the refusal could not be seen.
            if (!readOnly.effective(file))
                QSKIP("the folder cannot be made read-only here");
            // M holds one number and has room for more, so the refusal comes from the failed write
            // and not from the limit.
            QVERIFY(!numbers.owe({QStringLiteral("M"), serialOf(51), QStringLiteral("p"), false, QString()}));
        }
        // Four of K and one of M: the refused number must be gone from memory too, or the object
        // and its file would disagree.
        QCOMPARE(numbers.entries().size(), 5);
        QCOMPARE(testsupport::fileBytes(file), before);
    }

    // Two models get the clock and one does not; the model name is what tells them apart, since
    // all three are opened as type 0.
    void lcdClock_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("clock");
        QTest::newRow("BudrovBTRGB") << "BudrovBTRGB" << true;
        QTest::newRow("BannikBTRGB") << "BannikBTRGB" << true;
        QTest::newRow("BalmunRGB") << "BalmunRGB" << false;
    }
    void lcdClock()
    {
        QFETCH(QString, model);
        QFETCH(bool, clock);
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(model);
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *d = scope.bus->addDevice(s);
        DDeviceKeyboardLink link(1);
        // Taken before the opening and again after a later command was seen, so the time that was
        // sent has to lie between the two.
        const QDateTime before = QDateTime::currentDateTime();
        link.openHidDevice(recordOf(d, model.toLatin1().constData(), 0));
        QVERIFY(waitForCmd(d, HidReport::CmdLightModeList));
        const QDateTime after = QDateTime::currentDateTime();
        auto *timer = link.findChild<QTimer *>();
        // The timer exists and has its interval on each model; only whether it runs depends on the
        // clock.
        QVERIFY(timer);
        QCOMPARE(timer->isActive(), clock);
        QCOMPARE(timer->interval(), 2000);
        const QList<int> cmds = commandsWithoutHandshake(d);
        QCOMPARE(cmds.first(), 0x15);
        QCOMPARE(cmds.contains(0x25), clock);
        if (clock) {
            QCOMPARE(cmds.at(1), 0x25); // queued right behind the serial inquiry
            const VirtualRecord r = d->recordsOf(0x25).first();
            // The year takes two bytes, high byte first: 0x07 and 0xE8 give 2024. Month, day,
            // hour, minute and second follow in one byte each.
            const QDateTime sent(QDate((r.byte(6) << 8) | r.byte(7), r.byte(8), r.byte(9)),
                                 QTime(r.byte(10), r.byte(11), r.byte(12)));
            // The report has no milliseconds. A clock read at 10:11:12.700 is sent as 10:11:12,
            // which lies before the start, hence the second of slack.
            QVERIFY(sent >= before.addSecs(-1) && sent <= after.addSecs(1));
        }

        // Switched off (an LCD download runs): nothing is sent.
        d->clearRecords();
        // Status 0 mutes the sending itself, even for a direct call. Stopping the timer further
        // down is separate and only ends the periodic calls.
        link.setTimeSynchronizeStatus(0);
        link.sendLcdTime();
        link.setTimeSynchronizeStatus(1);
        link.stopTimeSynchronize();
        QVERIFY(!timer->isActive());
        // Starting again respects the model: without a clock the timer stays off. A direct
        // sendLcdTime() does not ask for the model and sends on all three.
        link.startTimeSynchronize();
        QCOMPARE(timer->isActive(), clock);
        link.sendLcdTime();
        QVERIFY(waitForCmd(d, 0x25));
        // One report, from the second call, proves that the muted call sent nothing and queued
        // nothing for later. The restarted timer adds none, as its first tick is two seconds away.
        QCOMPARE(d->countOf(0x25), 1);
    }

    void lcdTimeReportLayout()
    {
        unsigned char r[64];
        // Filled with 0xAA so that a byte the function fails to set shows up; the bytes behind the
        // seconds must come out as zero.
        memset(r, 0xAA, sizeof r);
        DDeviceKeyboardLink::fillLcdTimeReport(r, QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12)));
        // Byte 5 says 0x10, which is 16, although the date and time fill only seven bytes: 07 e8
        // for 2024, 01 05 for the day, 0a 0b 0c for 10:11:12.
        QCOMPARE(QByteArray(reinterpret_cast<char *>(r), 64).toHex(),
                 hex("01250000001007e801050a0b0c").toHex());
    }

    // Separators, dots, control characters and letters outside ASCII each turn into one
    // underscore, so the length stays the same. Letters of either case and digits pass unchanged.
    void pathSafeTexts_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("safe");
        QTest::newRow("serial") << "0123456789abcdefABCDEF" << "0123456789abcdefABCDEF";
        QTest::newRow("separators") << "a/b\\c..:d" << "a_b_c___d";
        QTest::newRow("parent folder") << ".." << "__";
        // One underscore for each character, not for each of its two UTF-8 bytes.
        QTest::newRow("non-ASCII") << QString::fromUtf8("K\u00fcb\u00e9") << "K_b_";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("control") << QString::fromLatin1("a\tb\nc\x01") << "a_b_c_";
    }
    void pathSafeTexts()
    {
        QFETCH(QString, raw);
        QFETCH(QString, safe);
        QCOMPARE(pathSafeText(raw), safe);
    }

    void serialWithSlashesGetsAPathSafeForm()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        // Exactly 32 characters long. The length is enough for the link to keep the number,
        // although it is not hexadecimal, so no new one is written.
        s.serial = QStringLiteral("../../etc/passwd/0123456789abcde");
        VirtualHidDevice *d = scope.bus->addDevice(s);
        DDeviceKeyboardLink link(1);
        link.openHidDevice(recordOf(d, "Bal mun/RGB", 0));
        QTRY_COMPARE(link.getCurrentSN(), s.serial);
        QCOMPARE(d->countOf(HidReport::CmdWriteSerialNumber), 0);
        // The first six underscores stand for "../../". getCurrentSN() still returns the text as
        // the device reported it; only the form meant for file names is changed.
        QCOMPARE(link.getCurrentSNForPath(), QStringLiteral("______etc_passwd_0123456789abcde"));
        QCOMPARE(link.getHidNameForPath(), QStringLiteral("Bal_mun_RGB"));
    }

    // On a link that was never opened, the first save for each of the arguments 0 and 1 must emit
    // no change signal and leave the profile as it was, byte for byte.
    void firstLightSaveOnlyRaisesTheFlag()
    {
        BusScope scope;
        QTemporaryDir dir;
        const QString profile = dir.filePath(QStringLiteral("profile.xml"));
        QFile f(profile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n");
        f.close();
        // Read back from the disk before the link gets the path, so the later comparison is
        // between two readings of the same file.
        const QByteArray original = [&] {
            QFile r(profile);
            r.open(QIODevice::ReadOnly);
            return r.readAll();
        }();
        xmlInterface store;
        DDeviceKeyboardLink link(1);
        link.setProfileStore(&store, profile.toLocal8Bit().constData());
        QSignalSpy changed(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        link.saveLightConfig(0);
        link.saveLightConfig(1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!link.isKeyboardLightConfigReceived());
        QFile r(profile);
        QVERIFY(r.open(QIODevice::ReadOnly));
        QCOMPARE(r.readAll(), original);
    }

    // Stopping the macros sends an empty key report and then an empty mouse report, so that no key
    // or button stays pressed on the host.
    void stoppingMacrosReleasesEveryKey()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *d = scope.bus->addDevice(s);
        DDeviceKeyboardLink link(1);
        link.openHidDevice(recordOf(d, "BalmunRGB", 0));
        QVERIFY(waitForCmd(d, HidReport::CmdLightModeList));
        link.stopAllMacroThreads();
        // The mouse report is the later of the two. Once it is there the key report has been
        // recorded as well, and first() below finds an entry.
        QVERIFY(waitForCmd(d, HidReport::CmdMouseKey));
        // The length bytes are those of ordinary reports, 9 for keys and 6 for the mouse; only the
        // payload is all zero.
        QCOMPARE(d->recordsOf(HidReport::CmdSixKey).first().report, hex("010400000009"));
        QCOMPARE(d->recordsOf(HidReport::CmdMouseKey).first().report, hex("011300000006"));
    }

    // A second open of an open link changes nothing: same transport, one
    // handle, no second opening exchange, the first record kept.
    void secondOpenDoesNothing()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *d = scope.bus->addDevice(s);
        VirtualHidDevice *other = scope.bus->addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("BormetRGB")));
        DDeviceKeyboardLink link(1);
        link.openHidDevice(recordOf(d, "BalmunRGB", 0));
        // Waits for the last inquiry of the first opening, so that a straggler from it is not
        // taken for an effect of the second call.
        QVERIFY(waitForCmd(d, HidReport::CmdSideLightModeList));
        MainHidInterFace *hid = link.getHidInterface();
        QSignalSpy dongle(&link, &DDeviceKeyboardLink::sigDongleStatus);

        // First with another device, then with the one already open: neither a new path nor the
        // same one may reopen the link.
        link.openHidDevice(recordOf(other, "BormetRGB", 0));
        link.openHidDevice(recordOf(d, "BalmunRGB", 0));
        QTest::qWait(100);
        QCOMPARE(link.getHidInterface(), hid);
        QCOMPARE(d->openHandleCount(), 1);
        QCOMPARE(other->openHandleCount(), 0);
        // The serial number inquiry starts each opening exchange, so a count of 1 means there was
        // no second exchange.
        QCOMPARE(d->countOf(HidReport::CmdSerialNumber), 1);
        QCOMPARE(link.getHidNameForPath(), QStringLiteral("BalmunRGB"));
        // Status reports still name the first device.
        d->injectInput(virtualreports::status(0, 0, 50, 1, 0));
        QTRY_COMPARE(dongle.count(), 1);
        // The signal's second argument is the path; the record of the other device would have put
        // its path here.
        QCOMPARE(dongle.at(0).at(1).toString(), d->vendorPath());
    }

    void deviceGoneUnderAnOpenLink()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(QStringLiteral("BudrovBTRGB"));
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *d = scope.bus->addDevice(s);
        {
            // The inner block ends the link's life before the handles are counted.
            DDeviceKeyboardLink link(1);
            link.openHidDevice(recordOf(d, "BudrovBTRGB", 0));
            QVERIFY(waitForCmd(d, HidReport::CmdLightModeList));
            MainHidInterFace *hid = link.getHidInterface();
            scope.bus->unplug(d);
            // The link goes on working on a dead transport without harm.
            link.sendLcdTime();
            link.inquireLightConfig();
            link.stopAllMacroThreads();
            QTest::qWait(200);
            // Losing the device does not end the transport's thread; it runs until the link is
            // taken down.
            QVERIFY(hid->isRunning());
        }
        // The virtual device can still be asked after the unplug. Its handle must have been given
        // back by the link's destruction.
        QCOMPARE(d->openHandleCount(), 0);

        // A link whose open failed refuses everything quietly.
        DDeviceKeyboardLink failed(2);
        // The device is still off the bus, so its path no longer leads anywhere and the open
        // fails.
        failed.openHidDevice(recordOf(d, "BalmunRGB", 0));
        QVERIFY(!failed.getHidInterface()->isLoopRunning());
        failed.inquireLightConfig();
        failed.stopAllMacroThreads();
    }
};

// A core application without a GUI is enough: the link needs an event loop for its timer and
// signals, but no widgets.
QTEST_GUILESS_MAIN(TestHidLink)
#include "tst_hidlink.moc"
