// The virtual device's side of the device page's exchanges: answer timing
// per command, held answers and reads, the calls that can wait as the bus
// lists them, status reports, sleep times, a receiver whose keyboard goes
// away and comes back, the key data of a mouse button, the verdicts of
// on-board downloads, the command line's devices, and the record file
// qarvix-virtual writes when it ends.

#include "ddevicekeyboardlink.h"
#include "hidtestsupport.h"
#include "protocol/handshake.h"
#include "protocol/identity.h"
#include "protocol/lighting.h"
#include "protocol/mousekeydata.h"
#include "protocol/mouselight.h"
#include "protocol/onboard.h"
#include "protocol/systemsettings.h"
#include "scratch.h"
#include "virtualinputreports.h"
#include "virtualoptions.h"
#include "virtualrecordfile.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>

#include <atomic>
#include <thread>

using namespace hidtest;

namespace {

// Given to devices whose signals or records are later compared, so the expected serial is known.
// It has 32 characters, the length commandLineDevices() demands of the serials made for it.
const QString kSerial = QStringLiteral("0123456789abcdef0123456789abcdef");

// An open handle on a device's answering interface.
struct Handle
{
    // An empty path stands for the answering interface; statusBytes() passes another one to show
    // that it stays quiet. The bus is kept by reference, so it has to outlive the handle.
    Handle(VirtualHidBus &bus, VirtualHidDevice *d, const QString &path = QString()) : bus(bus)
    {
        h = bus.openPath((path.isEmpty() ? d->vendorPath() : path).toLatin1().constData());
    }
    ~Handle() { bus.close(h); }
    void write(const QByteArray &report)
    {
        bus.write(h, reinterpret_cast<const unsigned char *>(report.constData()), size_t(report.size()));
    }
    // The whole buffer goes out as the encoder leaves it, and it is not cleared before, so the
    // encoder has to set each byte a test relies on.
    void write(const std::function<void(unsigned char *)> &encode)
    {
        unsigned char r[HidReport::Size];
        encode(r);
        bus.write(h, r, sizeof r);
    }
    // The reports waiting now.
    QList<QByteArray> waiting()
    {
        // Reads with a limit of 0 ms until one brings nothing or fails, so it returns at once and
        // leaves the queue empty. Tests also call it just to throw away answers they do not want
        // to see in a later check.
        QList<QByteArray> out;
        unsigned char r[HidReport::Size];
        while (bus.readTimeout(h, r, sizeof r, 0) > 0)
            out.append(QByteArray(reinterpret_cast<const char *>(r), HidReport::Size));
        return out;
    }
    // The next report, waiting up to ms for it; empty when none came.
    QByteArray next(int ms)
    {
        // No report within the limit and a failed read both give an empty array, which cmdOf()
        // turns into -1, so a comparison with a command number fails plainly.
        unsigned char r[HidReport::Size];
        return bus.readTimeout(h, r, sizeof r, ms) > 0 ? QByteArray(reinterpret_cast<const char *>(r), HidReport::Size)
                                                       : QByteArray();
    }

    VirtualHidBus &bus;
    HidHandle *h = nullptr;
};

// The cast to uchar keeps commands from 0x80 up from turning negative where char is signed. -1 for
// a report too short to hold a command can therefore not be mistaken for one.
int cmdOf(const QByteArray &r)
{
    return r.size() > HidReport::CmdByte ? uchar(r[HidReport::CmdByte]) : -1;
}

// The decoder gets a pointer without a length, so the array has to hold a full report.
protocol::DeviceStatus statusOf(const QByteArray &r)
{
    return protocol::DeviceStatus::decode(reinterpret_cast<const uchar *>(r.constData()));
}

// Text that does not parse as a JSON object gives an empty object, not an error, so a typing
// mistake in a scenario shows up only through the values compared later.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// A link opened on the device as the device page opens one.
struct OpenLink
{
    // Opening starts the link's own questions to the device. Tests therefore wait with
    // waitForCmd() for one of them to arrive before they attach spies or change the device.
    OpenLink(VirtualHidDevice *d, const char *model) : device(d)
    {
        link.openHidDevice(recordOf(d, model, 0));
    }
    // Sends through the link's own interface, not through a separate Handle, so the exchange is
    // the link's and its outcome can be watched in the link's signals.
    void send(const std::function<void(unsigned char *)> &encode)
    {
        unsigned char r[HidReport::Size];
        encode(r);
        link.getHidInterface()->writeCmdData(r, HidReport::Size);
    }
    VirtualHidDevice *device;
    DDeviceKeyboardLink link{1};
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the test of the same name, which then runs once per row and fetches its columns by name.
class TestVirtualDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setSupportedList(); }

    // Each opening question answered at once, after a delay, or never, as
    // the scenario file says.
    void answerTiming_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("timing"); // "", "delay" or "silent"
        // Seven questions with three timings each make 21 rows. 0x43 is put to the mouse preset,
        // the others to the keyboard, and 0x07 and 0x08 are asked with sub 1.
        const struct
        {
            const char *preset;
            int cmd;
            int sub;
        } questions[] = {{"keyboard", 0x15, 0}, {"keyboard", 0x0D, 0}, {"keyboard", 0x0A, 0},
                         {"keyboard", 0x02, 0}, {"mouse", 0x43, 0},    {"keyboard", 0x07, 1},
                         {"keyboard", 0x08, 1}};
        for (const auto &q : questions) {
            for (const char *timing : {"", "delay", "silent"}) {
                // An empty timing is named "at once" in the row's title but stays empty in the
                // data, where answerTiming() takes it to mean that the scenario is left alone.
                QTest::addRow("0x%02x %s", q.cmd, *timing ? timing : "at once")
                    << q.preset << q.cmd << q.sub << timing;
            }
        }
    }
    void answerTiming()
    {
        QFETCH(QString, preset);
        QFETCH(int, cmd);
        QFETCH(int, sub);
        QFETCH(QString, timing);
        // Two hex digits with a leading zero: 0x0D becomes "0x0d". The same key serves as a member
        // name in answerDelays and as an entry of silent.
        const QString key = QStringLiteral("0x%1").arg(cmd, 2, 16, QLatin1Char('0'));
        QJsonObject o{{QStringLiteral("preset"), preset}};
        if (timing == QLatin1String("delay"))
            o.insert(QStringLiteral("answerDelays"), QJsonObject{{key, 300}});
        else if (timing == QLatin1String("silent"))
            o.insert(QStringLiteral("silent"), QJsonArray{key});
        VirtualHidBus bus;
        VirtualHidDevice *d = bus.addDevice(VirtualDeviceScenario::fromJson(o));
        Handle h(bus, d);
        // The question goes out before the handshake, so the order of what comes back tells
        // whether its answer was immediate: question first and 0x01 last, or 0x01 alone.
        h.write([&](unsigned char *r) { protocol::encodeInquiry(r, uchar(cmd), uchar(sub)); });
        // A handshake after it is always answered at once.
        h.write([](unsigned char *r) { protocol::Handshake{}.encode(r); });

        QList<int> now;
        for (const QByteArray &r : h.waiting())
            now.append(cmdOf(r));
        // The device counts the question in each row, also when it keeps silent, so a missing
        // answer cannot be blamed on a report that never arrived.
        QCOMPARE(d->countOf(cmd), 1);
        if (timing.isEmpty()) {
            // Just the first and the last report are compared, so an answer made of several
            // reports passes too.
            QCOMPARE(now.first(), cmd);
            QCOMPARE(now.last(), 0x01);
        } else {
            QCOMPARE(now, QList<int>{0x01});
        }
        // 5000 ms is the upper limit, not the time spent: the read ends when the answer comes, set
        // to 300 ms above. The silent rows stop at the check before and do not wait for something
        // that should not come.
        if (timing == QLatin1String("delay"))
            QCOMPARE(cmdOf(h.next(5000)), cmd);
    }

    // A held answer waits until it is let go, then comes in order; one held
    // over a pulling out and back reaches none of the new handles.
    void heldAnswers_data()
    {
        QTest::addColumn<bool>("replugged");
        QTest::newRow("let go") << false;
        QTest::newRow("pulled out and back meanwhile") << true;
    }
    void heldAnswers()
    {
        QFETCH(bool, replugged);
        VirtualHidBus bus;
        VirtualHidDevice *d = bus.addDevice(VirtualDeviceScenario::keyboard());
        // Holding works per command: the two serial-number questions below are kept back while the
        // handshake sent after them is answered, which the list {0x01} shows.
        d->holdAnswers(HidReport::CmdSerialNumber, true);
        auto h = std::make_unique<Handle>(bus, d);
        h->write([](unsigned char *r) { protocol::encodeInquiry(r, HidReport::CmdSerialNumber); });
        h->write([](unsigned char *r) { protocol::encodeInquiry(r, HidReport::CmdSerialNumber); });
        h->write([](unsigned char *r) { protocol::Handshake{}.encode(r); });
        QList<int> now;
        for (const QByteArray &r : h->waiting())
            now.append(cmdOf(r));
        QCOMPARE(now, QList<int>{0x01});
        if (replugged) {
            bus.replug(d);
            // The new handle is opened before the assignment closes the old one. Both questions
            // were asked through the old handle, so what is let go below must not turn up in this
            // one.
            h = std::make_unique<Handle>(bus, d);
        }
        d->holdAnswers(HidReport::CmdSerialNumber, false);
        now.clear();
        for (const QByteArray &r : h->waiting())
            now.append(cmdOf(r));
        // Both held answers come, one for each question, with nothing merged or lost. After the
        // replug the list has to be empty, not just shorter.
        QCOMPARE(now, replugged ? QList<int>{} : (QList<int>{0x15, 0x15}));
    }

    // One verdict per on-board download, after the last part of slot 31:
    // that part sent again (its answer came late) is judged again with the
    // same verdict; the next download gets the next one. Every keyboard
    // preset tells success unless its scenario chooses otherwise.
    void downloadVerdictPerDownload_data()
    {
        QTest::addColumn<QString>("scenario");
        // 0 stands for no verdict at all in that step. The first row in numbers: the scenario
        // offers 2 then 1, so the first download is told 2, its repeated last part 2 again, and
        // the next download 1.
        QTest::addColumn<QList<int>>("told"); // after the download, its last part again, the next download
        // Counts downloads, not verdicts sent: three verdicts reach the program in the rows with
        // 2, since the repeated part belongs to the first download.
        QTest::addColumn<int>("judged");
        QTest::newRow("chosen: failed, then successful")
            << R"({"downloadVerdicts": [2, 1]})" << QList<int>{2, 2, 1} << 2;
        QTest::newRow("the keyboard's own") << R"({"preset": "keyboard"})" << QList<int>{1, 1, 1} << 2;
        QTest::newRow("the LCD keyboard's own") << R"({"preset": "lcdkeyboard"})" << QList<int>{1, 1, 1} << 2;
        QTest::newRow("the receiver's own") << R"({"preset": "dongle"})" << QList<int>{1, 1, 1} << 2;
        QTest::newRow("chosen: none at all") << R"({"downloadVerdicts": []})" << QList<int>{0, 0, 0} << 0;
    }
    void downloadVerdictPerDownload()
    {
        QFETCH(QString, scenario);
        QFETCH(QList<int>, told);
        QFETCH(int, judged);
        VirtualHidBus bus;
        const VirtualDeviceScenario s = VirtualDeviceScenario::fromJson(json(scenario.toUtf8().constData()));
        VirtualHidDevice *d = bus.addDevice(s);
        Handle h(bus, d);
        // Handshake{false} puts the keyboard on its own table, as handshakeMode() shows. Its
        // answer is a status report as well, so it is read away before the download starts.
        h.write([](unsigned char *r) { protocol::Handshake{false}.encode(r); });
        h.waiting();
        // Takes everything waiting and keeps the download byte of status reports where it is not
        // 0. Status reports without a verdict drop out here, so an empty list means that none was
        // told.
        auto verdicts = [&h] {
            QList<int> got;
            for (const QByteArray &r : h.waiting())
                if (cmdOf(r) == protocol::DeviceStatus::Command
                    && uchar(r.at(protocol::DeviceStatus::DownloadStatusByte)) != 0)
                    got.append(uchar(r.at(protocol::DeviceStatus::DownloadStatusByte)));
            return got;
        };
        // Slots count from 0, so the last one that takes part in a verdict is SlotsWithVerdict -
        // 1. Sending this slot alone is enough to be judged; the slots before it are not needed.
        const QList<QByteArray> lastSlot =
            protocol::OnboardMacroData::emptyReports(protocol::OnboardMacroData::SlotsWithVerdict - 1);
        // Turns the table's 0 into an empty list, the form verdicts() gives when nothing was told.
        auto expected = [&told](int i) { return told.at(i) ? QList<int>{told.at(i)} : QList<int>{}; };
        for (const QByteArray &r : lastSlot)
            h.write(r);
        QCOMPARE(verdicts(), expected(0));
        // Just the last part goes out again, as a sender would do that had given up waiting for
        // the answer. It must neither use up the next verdict nor raise the count checked below.
        h.write(lastSlot.last());
        QCOMPARE(verdicts(), expected(1));
        for (const QByteArray &r : lastSlot)
            h.write(r);
        QCOMPARE(verdicts(), expected(2));
        QCOMPARE(d->onboardDownloadVerdicts(), judged);
        // The same slot was written twice in full and once in part, yet it is one slot.
        QCOMPARE(d->onboardMacroSlots().size(), 1);
    }

    // A held read asked to wait a short while waits until what the row
    // does ends it: however long the test thread takes meanwhile, it cannot
    // return before.
    void heldRead_data()
    {
        QTest::addColumn<QString>("end");
        // What the read returns: 0 when it ends without a report, 64 as the length of the report
        // that came, -1 when the device is gone.
        QTest::addColumn<int>("result");
        QTest::newRow("let go") << "let go" << 0;
        QTest::newRow("interrupted") << "interrupt" << 0;
        QTest::newRow("input") << "input" << 64;
        QTest::newRow("pulled out") << "unplug" << -1;
    }
    void heldRead()
    {
        QFETCH(QString, end);
        QFETCH(int, result);
        VirtualHidBus bus;
        VirtualHidDevice *d = bus.addDevice(VirtualDeviceScenario::keyboard());
        Handle h(bus, d);
        // Set before the reader starts; otherwise its 20 ms could run out before the hold takes
        // effect.
        d->holdReads(true);
        std::atomic<bool> returned{false};
        // A value no row expects, so a result that was never stored cannot pass for a real one.
        std::atomic<int> got{-2};
        std::thread reader([&] {
            unsigned char r[HidReport::Size];
            got = bus.readTimeout(h.h, r, sizeof r, 20);
            returned = true;
        });
        // The sleep below proves something only once the read is really being held, so the test
        // waits for the device to report it.
        QVERIFY(testsupport::waitUntil([&] { return d->readWaits().heldNow == 1; }));
        QTest::qSleep(60); // three times its limit
        // Taken before the row's action, as after it the reader may return at any moment and the
        // flag would say nothing about the hold.
        const bool returnedEarly = returned;
        if (end == QLatin1String("let go"))
            d->holdReads(false);
        else if (end == QLatin1String("interrupt"))
            bus.interruptRead(h.h);
        else if (end == QLatin1String("input"))
            d->injectInput(virtualreports::keyState(0, {4}));
        else
            bus.unplug(d);
        // Joined before the results are checked: a failing check returns from the function, and
        // destroying a thread that is still joinable ends the whole program. It also makes sure
        // the result has been stored.
        reader.join();
        QVERIFY(!returnedEarly);
        QCOMPARE(got.load(), result);
        QCOMPARE(d->readWaits().heldNow, 0);
    }

    // The bus lists the calls that can wait on a device made on the watched
    // thread, and counts per device the reads that could wait.
    void waitingCalls()
    {
        VirtualHidBus bus;
        VirtualHidDevice *d = bus.addDevice(VirtualDeviceScenario::keyboard());
        Handle h(bus, d);
        // Watching starts after the handle is open, so the list below holds just the calls made
        // from here on.
        bus.watchCallingThread();
        unsigned char r[HidReport::Size] = {};
        bus.readTimeout(h.h, r, sizeof r, 0); // does not wait
        h.write([](unsigned char *out) { protocol::Handshake{}.encode(out); });
        // Empties the queue. With the handshake's answer still there, the 5 ms read below would
        // have something to take and no cause to wait.
        bus.readTimeout(h.h, r, sizeof r, 0); // takes the answer
        bus.readTimeout(h.h, r, sizeof r, 5);
        // The same kinds of call from a second thread: they must stay out of the watched thread's
        // list but still count for the device. The thread is joined before the checks, as it
        // shares the handle and the buffer r.
        std::thread other([&] {
            h.write([](unsigned char *out) { protocol::Handshake{}.encode(out); });
            bus.readTimeout(h.h, r, sizeof r, 7);
        });
        other.join();
        QCOMPARE(bus.waitingCallsOfWatchedThread(), (QStringList{"write 0x01", "read 5 ms"}));
        const VirtualHidDevice::ReadWaits waits = d->readWaits();
        // The reads of 5 ms and 7 ms count, one from each thread, and their limits add up to 12.
        // The two reads with a limit of 0 are left out.
        QCOMPARE(waits.reads, 2);
        QCOMPARE(waits.limitsMs, qint64(12));
        QCOMPARE(waits.unlimited, 0);
        // Watching again starts a fresh list, even for the same thread.
        bus.watchCallingThread();
        QCOMPARE(bus.waitingCallsOfWatchedThread(), QStringList());
    }

    // A keyboard preset starts as a new profile of the program says: light
    // on (the profile's ledOpenOrClose 0, the device's on byte 0) for the
    // keys and the side light, and the same sleep times, so that the page
    // and the device agree at the first connect.
    void keyboardPresetsMatchANewProfile_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::newRow("keyboard") << "keyboard";
        QTest::newRow("lcdkeyboard") << "lcdkeyboard";
        QTest::newRow("dongle") << "dongle";
    }
    void keyboardPresetsMatchANewProfile()
    {
        QFETCH(QString, preset);
        const VirtualDeviceScenario s = VirtualDeviceScenario::fromJson(QJsonObject{{"preset", preset}});
        // The profile is written to a scratch directory, so the test reads what the program's own
        // code puts into a new file and does not depend on settings already there.
        testsupport::ScratchDir dir(QStringLiteral("newprofile"));
        const QString file = dir.filePath(QStringLiteral("qarvixProFile.xml"));
        xmlInterface store;
        store.createXmlFile(file);
        store.addConfig(file, "1", "Profile1", "", "", 0);
        const int profileLight = store.getLightOpenOrClose(file, "1");
        // Both start at -1, so a sleep time that was not read from the profile cannot match the
        // preset's by chance.
        int lightSeconds = -1;
        int keyboardMinutes = -1;
        store.getSleepTime(file, "1", lightSeconds, keyboardMinutes);
        // Compared without turning the value round: both sides write "on" as 0.
        QCOMPARE(s.keyboardLight.on, profileLight);
        QCOMPARE(s.sideLight.on, profileLight);
        // The profile keeps the light's time in seconds, the keyboard's in
        // minutes; the device holds both in seconds.
        QCOMPARE(s.lightSleepSeconds, lightSeconds);
        // For the keyboard preset recordSummary() expects 600 seconds here, so the new profile has
        // to say 10 minutes.
        QCOMPARE(s.keyboardSleepSeconds, keyboardMinutes * 60);
    }

    void scenarioStatusFields()
    {
        // Commands may be written as hex text, decimal text or plain numbers. In the scenario
        // below the key "13" means 0x0D and the number 67 means 0x43, as the maps compared further
        // down show.
        const VirtualDeviceScenario s = VirtualDeviceScenario::fromJson(
            json(R"({"preset": "dongle", "charging": 2, "battery": 37, "connectionMode": 1,
                     "is24GValid": 1, "sleepAck": 1, "keyFilter": 1,
                     "lightSleepSeconds": 90, "keyboardSleepSeconds": 1200, "prohibitSleep": 1,
                     "answerDelays": {"0x15": 800, "13": 50}, "silent": ["0x02", 67]})"));
        QCOMPARE((QList<int>{s.charging, s.battery, s.connectionMode, s.is24GValid, s.sleepAck, s.keyFilter}),
                 (QList<int>{2, 37, 1, 1, 1, 1}));
        QCOMPARE((QList<int>{s.lightSleepSeconds, s.keyboardSleepSeconds, s.prohibitSleep}),
                 (QList<int>{90, 1200, 1}));
        QCOMPARE(s.answerDelays, (QMap<int, int>{{0x15, 800}, {0x0D, 50}}));
        QCOMPARE(s.silent, (QList<int>{0x02, 0x43}));

        // The receiver preset: "Dongle" as its USB product, keyboard present.
        const VirtualDeviceScenario dongle = VirtualDeviceScenario::dongle();
        QCOMPARE(dongle.product, QStringLiteral("Dongle"));
        QCOMPARE(dongle.is24GValid, 0);
        QCOMPARE(dongle.connectionMode, 1);
        VirtualHidBus bus;
        bus.addDevice(dongle);
        QCOMPARE(bus.enumerate(0, 0).first().product, QStringLiteral("Dongle"));
    }

    // sendStatus and the handshake answer carry the scenario's bytes.
    void statusBytes_data()
    {
        QTest::addColumn<QList<int>>("bytes"); // charging, level, connection, byte 12, sleep ack
        QTest::newRow("cable, charging") << QList<int>{1, 64, 0, 0, 0};
        QTest::newRow("receiver, full, sleep acknowledged") << QList<int>{2, 100, 1, 0, 1};
        QTest::newRow("receiver without keyboard, low") << QList<int>{0, 5, 1, 1, 0};
    }
    // Checks the same five values by two ways out of the device: a status report sent unasked and
    // the answer to a handshake.
    void statusBytes()
    {
        QFETCH(QList<int>, bytes);
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.charging = bytes[0];
        s.battery = bytes[1];
        s.connectionMode = bytes[2];
        s.is24GValid = bytes[3];
        s.sleepAck = bytes[4];
        VirtualHidBus bus;
        VirtualHidDevice *d = bus.addDevice(s);
        Handle h(bus, d);
        // Open during the whole exchange, so its empty queue at the end shows that status reports
        // go to the answering interface and not to each open handle.
        Handle other(bus, d, d->path(0)); // not the answering interface
        d->sendStatus();
        h.write([](unsigned char *r) { protocol::Handshake{}.encode(r); });
        const QList<QByteArray> got = h.waiting();
        QCOMPARE(got.size(), 2);
        // The whole reports are compared, not just the decoded fields, so the unasked report may
        // not differ from the answer in any byte.
        QCOMPARE(got[0], got[1]);
        const protocol::DeviceStatus status = statusOf(got[0]);
        QVERIFY(status.present);
        QCOMPARE((QList<int>{status.charging, status.battery, status.connection, status.receiverLink,
                             status.sleepTimeSet ? 1 : 0}),
                 bytes);
        QCOMPARE(other.waiting().size(), 0);

        // setStatus changes what the next report says.
        d->setStatus(1, 2, 42);
        d->sendStatus();
        // A limit of 0 is enough, since sendStatus() has queued the report by the time it returns.
        const protocol::DeviceStatus changed = statusOf(h.next(0));
        QCOMPARE((QList<int>{changed.connection, changed.charging, changed.battery}), (QList<int>{1, 2, 42}));
    }

    // The link sees the status bytes as the device page's signals.
    void statusReachesTheLink()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = kSerial;
        VirtualHidDevice *d = scope.bus->addDevice(s);
        OpenLink k(d, "BalmunRGB");
        // Lets the link's opening questions get as far as the side light's list before answering
        // is switched off; cut off earlier, the link would be left in the middle of its opening.
        QVERIFY(waitForCmd(d, HidReport::CmdSideLightModeList));
        d->setAnswering(false); // only the injected status from here on
        QSignalSpy charging(&k.link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QSignalSpy sleepSet(&k.link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
        // The scenario is taken as a copy, changed and handed back whole, so the fields not
        // touched here, the serial among them, keep their values.
        VirtualDeviceScenario changed = d->scenario();
        changed.charging = 1;
        changed.battery = 77;
        changed.sleepAck = 1;
        d->setScenario(changed);
        d->sendStatus();
        // A handshake answer sent before may still arrive first.
        QTRY_VERIFY(!charging.isEmpty() && charging.last().at(1).toInt() == 77);
        // The serial closes the list, so a receiver of the signal can tell which device it speaks
        // of. 1 and 77 are the values set above.
        QCOMPARE(charging.last(), (QVariantList{1, 77, 0, 0, kSerial}));
        // The acknowledgement travels in the same status report as charging and level, so one
        // sendStatus() has to raise both signals.
        QVERIFY(sleepSet.count() >= 1);
    }

    // 0x14: sub 1 takes new sleep times and is acknowledged, sub 2 reads
    // them back in the layout the link reads.
    void sleepTimes()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = kSerial;
        s.lightSleepSeconds = 90;
        s.keyboardSleepSeconds = 3600;
        VirtualHidDevice *d = scope.bus->addDevice(s);
        {
            // A plain handle looks at the raw answer first. It is closed at the end of the block,
            // before the link opens the same interface.
            Handle h(*scope.bus, d);
            h.write([](unsigned char *r) { protocol::encodeInquiry(r, HidReport::CmdSystemSetting, protocol::SubSleepTimes); });
            const QList<QByteArray> got = h.waiting();
            QCOMPARE(got.size(), 1);
            const auto *r = reinterpret_cast<const uchar *>(got[0].constData());
            QCOMPARE(int(r[HidReport::SubByte]), int(protocol::SubSleepTimes));
            const protocol::SleepTimes t = protocol::SleepTimes::decode(r);
            // Both times travel in seconds, the keyboard's too: 3600 comes back as 3600, not as 60
            // minutes.
            QCOMPARE((QList<int>{t.lightSeconds, t.keyboardSeconds, t.prohibitSleep}), (QList<int>{90, 3600, 0}));
        }

        OpenLink k(d, "BalmunRGB");
        QVERIFY(waitForCmd(d, HidReport::CmdSideLightModeList));
        QSignalSpy setDone(&k.link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
        QSignalSpy read(&k.link, &DDeviceKeyboardLink::sigRecveSleepTimeAndUpdatePerformancePage);
        // Light 600 s, keyboard 1800 s, sleep prohibited: each value differs from the one the
        // scenario started with, so the comparison further down can be met only by what was sent
        // here.
        k.send([](unsigned char *r) { protocol::SleepTimes{600, 1800, 1}.encode(r, protocol::SubSleepTimesSet); });
        QTRY_COMPARE(setDone.count(), 1);
        // Setting and reading share one command and differ in the sub byte alone. This check and
        // the one on setDone below make sure that the link does not take one answer for the other.
        QCOMPARE(read.count(), 0);
        k.send([](unsigned char *r) { protocol::encodeInquiry(r, HidReport::CmdSystemSetting, protocol::SubSleepTimes); });
        QTRY_COMPARE(read.count(), 1);
        QCOMPARE(setDone.count(), 1);
        const VirtualDeviceScenario now = d->scenario();
        QCOMPARE((QList<int>{now.lightSleepSeconds, now.keyboardSleepSeconds, now.prohibitSleep}),
                 (QList<int>{600, 1800, 1}));
        // One question through the plain handle, then one setting and one question through the
        // link. Opening the link may therefore send no 0x14 report of its own.
        QCOMPARE(d->countOf(HidReport::CmdSystemSetting), 3);
    }

    // A keyboard follows the mode byte of the program's handshake (1 its own
    // table, 0 APP mode), not a 0x01 report carrying sleep times, and the
    // record file tells it.
    void handshakeMode()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = kSerial;
        VirtualHidDevice *d = scope.bus->addDevice(s);
        // -1 means that no handshake has told the keyboard a mode yet; it is neither of the two
        // modes.
        QCOMPARE(d->onboardMode(), -1);
        Handle h(*scope.bus, d);
        h.write([](unsigned char *r) { protocol::Handshake{false}.encode(r); });
        QCOMPARE(d->onboardMode(), 1);
        // These sleep times travel under the handshake's command, so the device has to tell the
        // two apart by the rest of the report. Taking this one for a handshake could change the
        // mode.
        h.write([](unsigned char *r) { protocol::StatusSleepTimes{600, 1800}.encode(r); });
        QCOMPARE(d->onboardMode(), 1);
        testsupport::ScratchDir dir(QStringLiteral("mode"));
        const QString file = dir.filePath(QStringLiteral("record.json"));
        QVERIFY(writeVirtualRecord(*scope.bus, file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The fallback is -1 because a missing entry would otherwise read as 0, which is APP mode.
        // The file is written while the mode is 1, before the next handshake changes it.
        QCOMPARE(QJsonDocument::fromJson(f.readAll()).array().at(0).toObject().value("onboardMode").toInt(-1), 1);
        h.write([](unsigned char *r) { protocol::Handshake{true}.encode(r); });
        QCOMPARE(d->onboardMode(), 0);
    }

    // A 0x01 report with sleep times is kept and acknowledged in the status
    // that answers it (or not, as the scenario says); a profile reset is
    // counted, a knob-mode report is not.
    void statusSleepReportAndProfileReset_data()
    {
        // A delay of 0 puts the acknowledgement into the very status that answers the report, and
        // -1 leaves it out for good. The sleep times are kept in both cases.
        QTest::addColumn<int>("ackDelay");
        QTest::addColumn<int>("ack");
        QTest::newRow("at once") << 0 << 1;
        QTest::newRow("never") << -1 << 0;
    }
    void statusSleepReportAndProfileReset()
    {
        QFETCH(int, ackDelay);
        QFETCH(int, ack);
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = kSerial;
        s.sleepAckDelayMs = ackDelay;
        VirtualHidDevice *d = scope.bus->addDevice(s);
        Handle h(*scope.bus, d);
        h.write([](unsigned char *r) { protocol::StatusSleepTimes{120, 600}.encode(r); });
        const QList<QByteArray> got = h.waiting();
        // One answer in both rows: without an acknowledgement the status still comes, with its
        // sleep byte at 0.
        QCOMPARE(got.size(), 1);
        const auto *r = reinterpret_cast<const uchar *>(got[0].constData());
        QCOMPARE(int(r[HidReport::CmdByte]), int(HidReport::CmdHandshake));
        QCOMPARE(int(r[protocol::DeviceStatus::SleepTimeSetByte]), ack);
        QCOMPARE(d->sleepTimes().lightSeconds, 120);
        QCOMPARE(d->sleepTimes().keyboardSeconds, 600);

        // A plain handshake acknowledges nothing.
        h.write([](unsigned char *r) { protocol::Handshake{true}.encode(r); });
        const QList<QByteArray> status = h.waiting();
        QCOMPARE(status.size(), 1);
        QCOMPARE(int(uchar(status[0][protocol::DeviceStatus::SleepTimeSetByte])), 0);

        h.write([](unsigned char *r) { protocol::ResetProfile::encode(r); });
        h.write([](unsigned char *r) { protocol::KnobMode::encode(r, 2); });
        // Both reports were sent once, so a count of 2 would mean that the knob-mode report had
        // been taken for a reset.
        QCOMPARE(d->profileResetCount(), 1);
    }

    // Every 0x47 report is recorded and answered with a 0x47 report naming
    // its button, unless the scenario or setAnswerMissing makes 0x47
    // silent; answering can be switched back on at run time.
    void keyDataAnswer_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("silence"); // "", "scenario" or "switched"
        // Two presets with three kinds of silence make six rows. "scenario" makes the device
        // silent from the start, "switched" only after it has been added to the bus.
        for (const char *preset : {"mouse", "keyboard"}) {
            for (const char *silence : {"", "scenario", "switched"})
                QTest::addRow("%s, %s", preset, *silence ? silence : "answered") << preset << silence;
        }
    }
    void keyDataAnswer()
    {
        QFETCH(QString, preset);
        QFETCH(QString, silence);
        QJsonObject o{{QStringLiteral("preset"), preset}};
        if (silence == QLatin1String("scenario"))
            o.insert(QStringLiteral("silent"), QJsonArray{QStringLiteral("0x47")});
        VirtualHidBus bus;
        VirtualHidDevice *d = bus.addDevice(VirtualDeviceScenario::fromJson(o));
        if (silence == QLatin1String("switched"))
            d->setAnswerMissing(HidReport::CmdMouseKeyData, true);
        // Both ways of silencing end in the same state, which can be asked for at run time.
        QCOMPARE(d->isAnswerMissing(HidReport::CmdMouseKeyData), !silence.isEmpty());

        // A macro of 13 steps on "Backward_L": two packets and the end.
        CustomKeyInfo macro;
        setFixedText(macro.operateType, "1");
        setFixedText(macro.mode, "1");
        setFixedText(macro.repeatNum, "1");
        QList<MacroStepInfo> steps;
        // Even steps press and odd steps release the same key, so the 13 steps end on a press.
        // What matters is the number of steps: they do not fit into one packet.
        for (int i = 0; i < 13; ++i) {
            MacroStepInfo step;
            setFixedText(step.type, "key");
            setFixedText(step.keyCode, "4");
            setFixedText(step.operateExplain, i % 2 ? "up" : "down");
            setFixedText(step.delay, "10");
            steps.append(step);
        }
        const protocol::MouseKeyDataReports sent = protocol::encodeMouseKeyData(3, macro, steps);
        QCOMPARE(sent.reports.size(), 3);
        Handle h(bus, d);
        for (const QByteArray &r : sent.reports)
            h.write(r);

        QList<QByteArray> received;
        for (const VirtualRecord &rec : d->recordsOf(HidReport::CmdMouseKeyData))
            received.append(rec.report);
        // The reports are recorded byte for byte and in order, whether the device answers them or
        // not.
        QCOMPARE(received, sent.reports);
        const QList<QByteArray> answers = h.waiting();
        if (!silence.isEmpty()) {
            QCOMPARE(answers.size(), 0);
            // Just one answer may come after this. The three reports sent during the silence are
            // not answered afterwards; only the one written next is.
            d->setAnswerMissing(HidReport::CmdMouseKeyData, false);
            h.write(sent.reports.first());
            QCOMPARE(h.waiting().size(), 1);
            return;
        }
        // One answer per report, the closing one included, and not one for the macro as a whole.
        QCOMPARE(answers.size(), 3);
        for (const QByteArray &a : answers) {
            const protocol::MouseKeyDataReport k =
                protocol::MouseKeyDataReport::decode(reinterpret_cast<const uchar *>(a.constData()));
            QCOMPARE(cmdOf(a), int(HidReport::CmdMouseKeyData));
            QCOMPARE(k.button, 3);
        }
    }

    // The mouse link reports each answer to a key-data report it sent.
    void keyDataAnswerReachesTheMouseLink()
    {
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
        s.serial = kSerial;
        VirtualHidDevice *d = scope.bus->addDevice(s);
        DDeviceKeyboardLink link{1};
        link.openHidDevice(recordOf(d, "MalvenRGB", 1));
        // The link's opening questions come first; the spy is attached once the mouse has been
        // asked for its light modes.
        QVERIFY(waitForCmd(d, HidReport::CmdMouseLightModeList));
        QSignalSpy keyData(&link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd);
        CustomKeyInfo remap;
        setFixedText(remap.operateType, "0");
        setFixedText(remap.Value, "4");
        // value(0) gives an empty array when nothing was encoded. The size check below then ends
        // the test before the full report length is read from it.
        QByteArray report = protocol::encodeMouseKeyData(4, remap, {}).reports.value(0);
        QCOMPARE(report.size(), HidReport::Size);
        link.getHidInterface()->writeCmdData(reinterpret_cast<unsigned char *>(report.data()), HidReport::Size);
        // One report sent, one signal: the link must not report an answer twice.
        QTRY_COMPARE(keyData.count(), 1);
        QCOMPARE(d->countOf(HidReport::CmdMouseKeyData), 1);
    }

    // A receiver's keyboard goes away and comes back: the link's signals
    // follow byte 12, and the 0x0D answer names "Dongle" meanwhile.
    void receiverKeyboardAwayAndBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("named keyboard") << "BalmunRGB";
        QTest::newRow("empty model name") << "";
    }
    // The second row has a keyboard that reports an empty model name. Its signals have to follow
    // the same course, and the empty name has to come through unchanged once the keyboard is back.
    void receiverKeyboardAwayAndBack()
    {
        QFETCH(QString, model);
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::dongle(model);
        s.serial = kSerial;
        VirtualHidDevice *d = scope.bus->addDevice(s);
        OpenLink k(d, "BalmunRGB");
        QVERIFY(waitForCmd(d, HidReport::CmdLightModeList));
        QSignalSpy dongle(&k.link, &DDeviceKeyboardLink::sigDongleStatus);
        QSignalSpy info(&k.link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
        // -1 as long as no signal has come, so waiting for 0, the value for "back", cannot succeed
        // on an empty spy.
        const auto lastDongle = [&dongle] { return dongle.isEmpty() ? -1 : dongle.last().at(0).toInt(); };
        // The spy is cleared first, so the entries looked at belong to the time after this
        // question. The wait ends when the signal has come at least twice; the callers then look
        // at its first entry.
        const auto askInfo = [&k, &info] {
            info.clear();
            k.send([](unsigned char *r) { protocol::encodeInquiry(r, HidReport::CmdDeviceInfo); });
            return testsupport::waitUntil([&info] { return info.count() >= 2; });
        };

        d->setReceiverKeyboardPresent(false);
        QTRY_COMPARE(lastDongle(), 1);
        QCOMPARE(dongle.last().at(1).toString(), d->vendorPath());
        // This is the name the link was opened with. It stays "BalmunRGB" in the row with the
        // empty model too, while the answer to the 0x0D question names "Dongle".
        QCOMPARE(dongle.last().at(2).toString(), QStringLiteral("BalmunRGB"));
        QVERIFY(askInfo());
        QCOMPARE(info.at(0).at(1).toString(), QStringLiteral("Dongle"));

        d->setReceiverKeyboardPresent(true);
        QTRY_COMPARE(lastDongle(), 0);
        QVERIFY(askInfo());
        QCOMPARE(info.at(0).at(0).toString(), d->vendorPath());
        // The name is the device's own again, so "Dongle" must not stick to the link after the
        // keyboard has returned.
        QCOMPARE(info.at(0).at(1).toString(), model);
    }

    // Two keyboards and a mouse from the command line: distinct paths and
    // serials, in the order given; other arguments go to the program.
    void commandLineDevices()
    {
        // The first --keyboard is followed by another option and so gets the default model; the
        // second takes the name after it. The models compared further down are therefore
        // BalmunRGB, BormetRGB and MalvenRGB.
        QByteArrayList args{"qarvix-virtual", "--keyboard", "--keyboard", "BormetRGB", "--mouse",
                            "--record",       "out.json",   "--lang",     "de"};
        // The pointers lead into the arrays of args, which have to stay unchanged as long as argv
        // and the remaining arguments are in use. The loop takes each array by reference, since a
        // copy would be gone after its turn.
        std::vector<char *> argv;
        for (QByteArray &a : args)
            argv.push_back(a.data());
        const VirtualOptions o = VirtualOptions::parse(int(argv.size()), argv.data());
        QCOMPARE(o.recordFile, QStringLiteral("out.json"));
        // The program's name stays in front, followed by --lang and its value. The device options
        // and --record with its file name are taken out.
        QCOMPARE(o.rest.size(), size_t(3));
        QCOMPARE(QByteArray(o.rest[1]), QByteArray("--lang"));
        QCOMPARE(QByteArray(o.rest[2]), QByteArray("de"));
        VirtualHidBus bus;
        const QList<VirtualHidDevice *> devices = o.addDevices(bus);
        QCOMPARE(devices.size(), 3);
        QStringList models;
        QSet<QString> paths;
        QSet<QString> serials;
        for (VirtualHidDevice *d : devices) {
            models.append(d->scenario().model);
            for (const QString &p : d->paths())
                paths.insert(p);
            serials.insert(d->serial());
            QCOMPARE(d->serial().size(), 32);
        }
        QCOMPARE(models, (QStringList{"BalmunRGB", "BormetRGB", "MalvenRGB"}));
        QCOMPARE(devices[2]->scenario().kind, VirtualDeviceScenario::Mouse);
        // Nine different paths for three devices, and the bus lists nine entries: each interface
        // is listed on its own and no two share a path.
        QCOMPARE(paths.size(), 9);
        QCOMPARE(serials.size(), 3);
        QCOMPARE(bus.enumerate(0, 0).size(), 9);
        // Two devices of the same kind must not look like one device plugged in at a single place.
        QVERIFY(devices[0]->usbPath() != devices[1]->usbPath());
    }

    // The record: per device its identity, the reports per command, the
    // light frames and the colours of the last whole frame.
    void recordSummary()
    {
        VirtualHidBus bus;
        VirtualDeviceScenario ks = VirtualDeviceScenario::keyboard();
        ks.serial = kSerial;
        VirtualHidDevice *kb = bus.addDevice(ks);
        VirtualHidDevice *mouse = bus.addDevice(VirtualDeviceScenario::mouse());
        VirtualHidDevice *idle = bus.addDevice(VirtualDeviceScenario::dongle());
        // Gives back an encoder for Handle::write(); the flag is captured by value, as the encoder
        // outlives this call.
        const auto sync = [](bool on) {
            return [on](unsigned char *r) { protocol::LightSync{on}.encode(r); };
        };
        {
            Handle h(bus, kb);
            // One whole frame takes nine reports: eight for the keys and one for the side light.
            // Seven packets of 54 bytes and one of 18 make 396 bytes, three for each of 132 keys.
            const auto keyFrame = [&h](int lastSideBytes) {
                unsigned char colours[protocol::LightFramePacket::MaxLength];
                for (int packet = 0; packet < 8; ++packet) {
                    for (int i = 0; i < protocol::LightFramePacket::MaxLength; ++i)
                        colours[i] = uchar(i % 3 == 0 ? packet * 18 + i / 3 : i % 3 == 1 ? 0x10 : 0xF0);
                    h.write([&](unsigned char *r) {
                        protocol::LightFramePacket{0, packet, packet < 7 ? 54 : 18, colours}.encode(r);
                    });
                }
                // The side light gets a single value that does not occur as green or blue of a
                // key. With 6 bytes it has two lights, the last two colours of the record.
                memset(colours, 0xAB, sizeof colours);
                h.write([&](unsigned char *r) { protocol::LightFramePacket{1, 0, lastSideBytes, colours}.encode(r); });
            };
            keyFrame(6); // before 0x17: dropped
            h.write(sync(true));
            keyFrame(6);
            keyFrame(6);
            // Adds a report that is not a light frame, so the table of reports per command has
            // something else to count.
            h.write([](unsigned char *r) { protocol::encodeInquiry(r, HidReport::CmdSerialNumber); });
        }
        {
            Handle h(bus, mouse);
            h.write(sync(true));
            protocol::MouseLightFramePacket frame;
            // Blue holds the light's number: light 17 is 1, 2, 17, which the record writes as
            // #010211.
            for (int i = 0; i < 18; ++i)
                frame.setLed(i, 1, 2, i);
            h.write([&](unsigned char *r) { frame.encode(r); });
            // The same packet with a smaller count is recorded as a partial frame. It must not
            // shorten the last whole frame, which keeps its 18 colours.
            frame.count = 30;
            h.write([&](unsigned char *r) { frame.encode(r); });
        }

        testsupport::ScratchDir dir(QStringLiteral("record"));
        const QString file = dir.filePath(QStringLiteral("record.json"));
        QVERIFY(writeVirtualRecord(bus, file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonArray all = QJsonDocument::fromJson(f.readAll()).array();
        // One entry per device in the order added, the one that was never opened included.
        QCOMPARE(all.size(), 3);

        const QJsonObject k = all[0].toObject();
        QCOMPARE(k.value("model").toString(), QStringLiteral("BalmunRGB"));
        QCOMPARE(k.value("serial").toString(), kSerial);
        QCOMPARE(k.value("path").toString(), kb->vendorPath());
        // Three frames of nine reports make 27. The frame sent before 0x17 is among them: dropped
        // frames are left out of the display, not out of the count of reports.
        QCOMPARE(k.value("reports").toObject(),
                 (QJsonObject{{"0x0f", 27}, {"0x15", 1}, {"0x17", 1}}));
        // Frames are counted here, not packets: the nine reports of the early frame make one
        // dropped frame.
        QCOMPARE(k.value("lightFrames").toObject(), (QJsonObject{{"whole", 2}, {"partial", 0}, {"dropped", 1}}));
        QCOMPARE(k.value("sleepTimes").toObject(), (QJsonObject{{"light", 120}, {"keyboard", 600}, {"prohibit", 0}}));
        QCOMPARE(k.value("profileResets").toInt(-1), 0);
        const QJsonArray last = k.value("lastFrame").toArray();
        // The keys' 132 colours come first, then the side light's two, so index 131 is the last
        // key and 133 the last side light.
        QCOMPARE(last.size(), 132 + 2);
        QCOMPARE(last[0].toString(), QStringLiteral("#0010f0"));
        QCOMPARE(last[131].toString(), QStringLiteral("#8310f0"));
        QCOMPARE(last[133].toString(), QStringLiteral("#ababab"));

        const QJsonObject m = all[1].toObject();
        // A mouse's entry has no sleep times at all, not zeros. Its own frame counts stand beside
        // the keyboard's, which stay at 0.
        QVERIFY(!m.contains(QStringLiteral("sleepTimes")));
        QCOMPARE(m.value("lightFrames").toObject(),
                 (QJsonObject{{"whole", 0}, {"partial", 0}, {"dropped", 0},
                              {"mouseWhole", 1}, {"mousePartial", 1}, {"mouseDropped", 0}}));
        const QJsonArray mouseLast = m.value("lastFrame").toArray();
        QCOMPARE(mouseLast.size(), 18);
        QCOMPARE(mouseLast[17].toString(), QStringLiteral("#010211"));

        // A device that received nothing still has its identity in the record, with an empty table
        // of reports and an empty last frame, so a reader need not treat the entry as a special
        // case.
        const QJsonObject i = all[2].toObject();
        QCOMPARE(i.value("reports").toObject(), QJsonObject{});
        QCOMPARE(i.value("lastFrame").toArray(), QJsonArray{});
        QCOMPARE(i.value("path").toString(), idle->vendorPath());
    }

    // The real program, ended by SIGTERM, writes its record.
    void programWritesItsRecordOnTerminate()
    {
        testsupport::ScratchDir dir(QStringLiteral("program"));
        const QString file = dir.filePath(QStringLiteral("record.json"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the program run where there is no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Under AddressSanitizer: what the whole program keeps until it ends
        // is not this test's subject.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        p.setProcessEnvironment(env);
        // The program's error output goes straight to the test's own, where it helps to explain a
        // failure; standard output is kept apart.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(VIRTUAL_PATH),
                {"--keyboard", "--keyboard", "--mouse", "--record", file});
        QVERIFY(p.waitForStarted(testsupport::kLongWaitMs));
        // The first-run settings are written once the event loop runs.
        const QString ini = qEnvironmentVariable("XDG_DATA_HOME")
                            + QStringLiteral("/qarvix-virtual/UserConfig/QarvixConfig.ini");
        // Looks for an entry in the file and not just for the file, which may exist before its
        // content is written. Only then is it sure that the program is far enough along to be
        // ended in an orderly way.
        QVERIFY(testsupport::waitUntil(
            [&ini] {
                QFile f(ini);
                return f.open(QIODevice::ReadOnly) && f.readAll().contains("isCloseToTray");
            },
            testsupport::kLongWaitMs));
        p.terminate();
        QVERIFY(p.waitForFinished(testsupport::kLongWaitMs));
        // A program killed by SIGTERM's default action would be reported as a crash. A normal exit
        // with code 0 shows that it took the signal and ended by itself.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonArray all = QJsonDocument::fromJson(f.readAll()).array();
        QCOMPARE(all.size(), 3);
        QSet<QString> paths;
        QSet<QString> serials;
        for (const QJsonValue &v : all) {
            const QJsonObject o = v.toObject();
            paths.insert(o.value("path").toString());
            serials.insert(o.value("serial").toString());
            QVERIFY(o.value("reports").isObject());
            QVERIFY(o.value("lightFrames").toObject().contains("whole"));
            QVERIFY(o.value("lastFrame").isArray());
        }
        // The record names one path per device, so there are three here, not the nine interfaces
        // the bus would list.
        QCOMPARE(paths.size(), 3);
        QCOMPARE(serials.size(), 3);
        // The mouse was given last, so its entry comes third; its mouse frame counts are there
        // even though no frame was checked for.
        QCOMPARE(all[2].toObject().value("model").toString(), QStringLiteral("MalvenRGB"));
        QVERIFY(all[2].toObject().value("lightFrames").toObject().contains("mouseWhole"));
    }
};

// Runs on a QCoreApplication, so waiting for signals works without any window system. The include
// after it brings in moc's output, needed because the class with Q_OBJECT is defined in a source
// file.
QTEST_GUILESS_MAIN(TestVirtualDevice)
#include "tst_virtualdevice.moc"
