// The scanner (MainHidInterFace "mainThread") and the scan scheduler against
// the virtual device: which interfaces are listed, the information query,
// the version map, arrival and removal scans, and notifications that come
// while a scan runs.

#include "hidscanscheduler.h"
#include "hidtestsupport.h"
#include "virtualdevicenotifier.h"

using namespace hidtest;

namespace {

// Runs one scanner object against devices plugged into a virtual bus and compares what it reports
// with what those devices were set up to answer. Most cases call getHidList directly and read the
// results as soon as it returns; the last two go through HidScanScheduler and wait for its
// finished signal. The scanner carries its lists from one scan to the next, so cases about arrival
// or removal start with a full scan and then change the bus. The hot-plug case joins the whole
// chain: bus notification, match on the supported ids, scheduled scan, lists handed to the page.
const QStringList kModels{QStringLiteral("BalmunRGB"), QStringLiteral("BormetRGB"), QStringLiteral("MalvenRGB")};

// Keeps the order of the list, and comparing string lists depends on order. Cases that expect
// several paths therefore sort them first or use contains.
QStringList pathsOf(const QList<hidStructInfo> &list)
{
    QStringList out;
    for (const hidStructInfo &i : list)
        out.append(QString::fromLatin1(i.hidPath));
    return out;
}

// The result points into the caller's list, so that list must stay alive and unchanged while the
// record is used. The path must match exactly, case included; no match gives nullptr.
const hidStructInfo *find(const QList<hidStructInfo> &list, const QString &path)
{
    for (const hidStructInfo &i : list) {
        if (QString::fromLatin1(i.hidPath) == path)
            return &i;
    }
    return nullptr;
}

} // namespace

// The least of a device page: it records the lists and the calls it gets.
class DevicePageStandIn : public QObject
{
    Q_OBJECT
public:
    // One entry per call, so last() is the state the page was told of most recently.
    QList<QStringList> lists;
    QList<bool> changes; // true: arrival handling, false: removal handling

    void updateHidDeviceList(const QList<hidStructInfo> &list) { lists.append(pathsOf(list)); }
    void hidDeviceConnectChanged(bool arrived) { changes.append(arrived); }
};

// Qt Test runs the private slots as cases, and a slot ending in _data supplies the rows for the
// case of the same name. Each case creates its own BusScope and scanner. The daily log outlives a
// case, so checks on it count from a value taken beforehand.
class TestHidScanner : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainHidInterFace> makeScanner()
    {
        std::unique_ptr<MainHidInterFace> s(new MainHidInterFace(0, QStringLiteral("mainThread")));
        // The names decide which answering devices are listed: one that reports a model outside
        // kModels is queried but left out of the list.
        s->setHidNameList(kModels);
        return s;
    }

private slots:
    void initTestCase()
    {
        // Qt Test calls this once before the first case, so the cases rely on the supported ids
        // without setting them.
        setSupportedList();
    }

    void fullScanListsOnlySupportedDevices()
    {
        // Declared first so that it is destroyed last: the scanner and the spy are gone before the
        // bus they work with.
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualHidDevice *kb = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        VirtualHidDevice *mouse = bus.addDevice(VirtualDeviceScenario::mouse());
        // Not supported: unknown ids; a supported id without the vendor
        // interface; an unknown model; a device that never answers.
        bus.addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("BalmunRGB"), 0x046D, 0xC52B));
        VirtualDeviceScenario noVendor = VirtualDeviceScenario::keyboard(QStringLiteral("BalmunRGB"), 0x0416, 0xC345);
        // The ids alone are not enough. mi_01&col05 is a near miss for the col06 interface on
        // which the mouse is queried.
        noVendor.interfaces = QStringList{QStringLiteral("mi_00"), QStringLiteral("mi_01&col05")};
        bus.addDevice(noVendor);
        VirtualHidDevice *unknownModel =
            bus.addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("Unknown"), 0x0C45, 0xB23C));
        VirtualHidDevice *silent =
            bus.addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("BalmunRGB"), 0x1FC9, 0xE8D8));
        // Ids, interface and model are all acceptable here, so the missing answer is the one thing
        // that keeps this device off the list.
        silent->setAnswering(false);

        auto scanner = makeScanner();
        // The spy has to be connected before the scan, because the signal is emitted while
        // getHidList runs. A count of 1 straight after the call shows that the scan ends before
        // the call returns.
        QSignalSpy done(scanner.get(), &MainHidInterFace::sigGetHidListSuccessful);
        scanner->getHidList(MainHidInterFace::ScanFull);
        QCOMPARE(done.count(), 1);
        QVERIFY(!scanner->isScanning());

        const QList<hidStructInfo> list = scanner->getHidStructInfoList();
        // Six devices are on the bus; the keyboard and the mouse are the two that pass each
        // condition.
        QCOMPARE(list.size(), 2);
        const hidStructInfo *k = find(list, kb->vendorPath());
        const hidStructInfo *m = find(list, mouse->vendorPath());
        QVERIFY(k && m);
        QCOMPARE(k->vid, 0x0416);
        QCOMPARE(k->pid, 0xB23C);
        QCOMPARE(QString::fromLatin1(k->hidName), QStringLiteral("BalmunRGB"));
        // The identity begins with the chip family, NUC121, and holds neither the model nor the
        // firmware version; those are checked in the device info below.
        QCOMPARE(QString::fromLatin1(k->identity), QStringLiteral("NUC121TAK87R1"));
        QCOMPARE(QString::fromLatin1(k->manufacturer), QStringLiteral("TALOSYN"));
        QCOMPARE(QString::fromLatin1(k->product), QStringLiteral("Gaming Keyboard"));
        QCOMPARE(k->type, 0);
        QCOMPARE(QString::fromLatin1(m->hidName), QStringLiteral("MalvenRGB"));
        QCOMPARE(m->type, 1); // from the lower-case supported entry "0c45"/"a21c"
        // The col06 interface was asked with report id 6.
        QCOMPARE(int(mouse->recordsOf(HidReport::CmdDeviceInfo).first().byte(HidReport::IdByte)), 6);
        // One query was sent, so this device passed the checks on ids and interface and was
        // dropped for the model name it answered.
        QCOMPARE(unknownModel->countOf(HidReport::CmdDeviceInfo), 1);

        // Version map: query number, identity and model -> version and date.
        const QMap<QString, QString> versions = scanner->getDeviceInfoMap();
        QCOMPARE(versions.size(), 3); // the unknown model answered too
        bool found = false;
        for (auto it = versions.cbegin(); it != versions.cend(); ++it) {
            // A key reads number, "-", identity, ",", model. The number changes with each query,
            // so the entry is found by the end of its key instead of by a lookup.
            if (it.key().endsWith(QLatin1String("-NUC121TAK87R1,BalmunRGB"))) {
                QCOMPARE(it.value(), QStringLiteral("V1.02---2024/1/5 10:11:12"));
                found = true;
            }
        }
        QVERIFY(found);
        bool haveKeyboardInfo = false;
        for (const HidDeviceInfo &info : scanner->getDeviceInfoList()) {
            if (QString::fromLatin1(info.hidPath) == kb->vendorPath()) {
                QCOMPARE(QString::fromLatin1(info.chipFamily), QStringLiteral("NUC121"));
                QCOMPARE(QString::fromLatin1(info.model), QStringLiteral("BalmunRGB"));
                QCOMPARE(QString::fromLatin1(info.firmwareVersion), QStringLiteral("V1.02"));
                haveKeyboardInfo = true;
            }
        }
        QVERIFY(haveKeyboardInfo);

        // Every query gets a new number: scanning again gives new keys.
        scanner->getHidList(MainHidInterFace::ScanFull);
        // The size stays 3 instead of growing to 6: a full scan replaces the entries of the scan
        // before.
        const QStringList keys = scanner->getDeviceInfoMap().keys();
        QCOMPARE(keys.size(), 3);
        for (const QString &key : keys)
            QVERIFY2(!versions.contains(key), qPrintable(key));
    }

    // The value is version, "---", then year/month/day without leading zeros, then whatever
    // follows the comma, unchanged. "Jan  5 2024,10:11:12" thus becomes 2024/1/5 10:11:12; the two
    // spaces before a one-digit day must not upset the split.
    void buildDate_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("value"); // empty: no version entry
        QTest::newRow("January") << "Jan  5 2024,10:11:12" << "V1.02---2024/1/5 10:11:12";
        QTest::newRow("December") << "Dec 25 2023,23:59:00" << "V1.02---2023/12/25 23:59:00";
        // A month name that is not recognised counts as January, hence 2022/1/15, and "build 7"
        // shows that the part after the comma is not parsed as a time.
        QTest::newRow("unknown month") << "Foo 15 2022,build 7" << "V1.02---2022/1/15 build 7";
        QTest::newRow("no date report") << "" << "";
    }
    void buildDate()
    {
        QFETCH(QString, dateText);
        QFETCH(QString, value);
        BusScope scope;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        s.dateText = dateText;
        VirtualHidDevice *kb = scope.bus->addDevice(s);
        auto scanner = makeScanner();
        scanner->getHidList(MainHidInterFace::ScanFull);
        const QList<hidStructInfo> list = scanner->getHidStructInfoList();
        QCOMPARE(list.size(), 1);
        const QMap<QString, QString> versions = scanner->getDeviceInfoMap();
        // Without a date the device is still listed, as the size check above shows, but it gets
        // neither a version entry nor an identity.
        if (value.isEmpty()) {
            QVERIFY(versions.isEmpty());
            QCOMPARE(QString::fromLatin1(list[0].identity), QStringLiteral(""));
        } else {
            // Compares values only, since the query number makes the key unpredictable.
            QCOMPARE(versions.values(), QStringList{value});
            QCOMPARE(QString::fromLatin1(list[0].identity), QStringLiteral("NUC121TAK87R1"));
        }
        QCOMPARE(QString::fromLatin1(list[0].hidPath), kb->vendorPath());
    }

    // A colon in the information text makes the scanner reject the answer and ask again. After the
    // third rejected answer it gives up and the device stays unlisted, so a device that keeps
    // answering this way cannot hold up the scan for good.
    void colonInTheAnswerIsAskedAtMostThreeTimes()
    {
        BusScope scope;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        s.infoText = QStringLiteral("NUC121,TA:K,K87,R1,BalmunRGB,V1.02");
        VirtualHidDevice *kb = scope.bus->addDevice(s);
        // Other cases may have written the same line to this log, so only the increase is
        // compared.
        const int before = dailyLogText().count(QLatin1String("Read_InfoError goto Loop"));
        auto scanner = makeScanner();
        scanner->getHidList(MainHidInterFace::ScanFull);
        QCOMPARE(kb->countOf(HidReport::CmdDeviceInfo), 3);
        // The line is logged for each rejected answer, including the third, after which no further
        // query follows.
        QCOMPARE(dailyLogText().count(QLatin1String("Read_InfoError goto Loop")), before + 3);
        QVERIFY(scanner->getHidStructInfoList().isEmpty());
        QVERIFY(!scanner->isScanning());
    }

    void strayReportBeforeTheAnswer()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        // This report carries another command than the query. The scanner has to pass over it and
        // go on reading instead of taking the first report as the answer.
        kb->setStrayBeforeAnswer(HidReport::CmdDeviceInfo, report({1, HidReport::CmdSixKey, 0, 0, 0, 8, 0, 0, 4}));
        auto scanner = makeScanner();
        scanner->getHidList(MainHidInterFace::ScanFull);
        const QList<hidStructInfo> list = scanner->getHidStructInfoList();
        QCOMPARE(list.size(), 1);
        QCOMPARE(QString::fromLatin1(list[0].hidName), QStringLiteral("BalmunRGB"));
        QCOMPARE(scanner->getDeviceInfoMap().size(), 1);
    }

    void lateAnswerWithinTheWait()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        kb->setAnswerDelay(HidReport::CmdDeviceInfo, 120);
        VirtualHidDevice *late = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 2));
        // The two delays lie on either side of the scanner's wait: 120 is still in time, 2000 is
        // too late. The late keyboard is left out without spoiling the result for the other one.
        late->setAnswerDelay(HidReport::CmdDeviceInfo, 2000);
        auto scanner = makeScanner();
        scanner->getHidList(MainHidInterFace::ScanFull);
        QCOMPARE(pathsOf(scanner->getHidStructInfoList()), QStringList{kb->vendorPath()});
    }

    void openFailures_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("listed");
        // The scanner tries to open a path four times. After three failures the fourth try
        // succeeds; four failures use up the tries and the query returns "Open error".
        QTest::newRow("three failed opens") << 3 << true;
        QTest::newRow("four failed opens") << 4 << false;
    }
    void openFailures()
    {
        QFETCH(int, failures);
        QFETCH(bool, listed);
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        kb->failOpen(failures);
        auto scanner = makeScanner();
        const int before = dailyLogText().count(QLatin1String("[Open_path - Unable to open Hid]"));
        QCOMPARE(scanner->getHidDeviceInfo(kb->vendorPath()),
                 listed ? QStringLiteral("BalmunRGB") : QStringLiteral("Open error"));
        const QString log = dailyLogText();
        // Giving up logs one line for the path, not one per try: four failed opens raise the count
        // by 1, and three failures followed by a success add nothing.
        QCOMPARE(log.count(QLatin1String("[Open_path - Unable to open Hid]")), before + (listed ? 0 : 1));
        // The reason the backend gave is logged with the path.
        QCOMPARE(log.contains(kb->vendorPath() + QLatin1String(" [open failed (injected)]")), !listed);
        // The direct query above has used up the injected failures, so they are set again for the
        // scan.
        kb->failOpen(failures);
        scanner->getHidList(MainHidInterFace::ScanFull);
        QCOMPARE(scanner->getHidStructInfoList().size(), listed ? 1 : 0);
        // The path was not kept, so the next arrival scan asks again.
        scanner->getHidList(MainHidInterFace::ScanArrival);
        // No failures are left by now. The row with four failures gains its device here, while the
        // row with three keeps its single entry and gets no duplicate.
        QCOMPARE(scanner->getHidStructInfoList().size(), 1);
    }

    // Two failures are kept apart by the returned text: a path that opens but gives no answer
    // yields the default name, and a path that cannot be opened yields "Open error".
    void unansweredQueryGivesTheDefaultName()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        kb->setAnswerMissing(HidReport::CmdDeviceInfo, true);
        auto scanner = makeScanner();
        QCOMPARE(scanner->getHidDeviceInfo(kb->vendorPath()), QStringLiteral("Keyboard Name"));
        QCOMPARE(scanner->getHidDeviceInfo(QStringLiteral("\\\\?\\hid#nothing")), QStringLiteral("Open error"));
        // The handle has to be closed on the unanswered path too, not just after a good reply.
        QCOMPARE(kb->openHandleCount(), 0);
    }

    void arrivalScanQueriesEveryNewPath()
    {
        BusScope scope;
        VirtualHidDevice *first = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto scanner = makeScanner();
        scanner->getHidList(MainHidInterFace::ScanFull);
        QCOMPARE(scanner->getHidStructInfoList().size(), 1);

        VirtualHidDevice *second = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 2));
        // Two devices are added before a single scan, so a scan that stopped at the first new path
        // would fail the size check.
        VirtualHidDevice *mouse = scope.bus->addDevice(VirtualDeviceScenario::mouse());
        scanner->getHidList(MainHidInterFace::ScanArrival);
        const QList<hidStructInfo> list = scanner->getHidStructInfoList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(find(list, second->vendorPath())->hidName, "BormetRGB");
        QCOMPARE(find(list, mouse->vendorPath())->hidName, "MalvenRGB");
        // The first keyboard's record comes from the earlier scan and must survive the arrival
        // scan with its details intact.
        QCOMPARE(find(list, first->vendorPath())->identity, "NUC121TAK87R1");
        QCOMPARE(first->countOf(HidReport::CmdDeviceInfo), 1); // not asked again
        QCOMPARE(scanner->getDeviceInfoMap().size(), 3);
    }

    void removalScanRemovesEveryMissingPath()
    {
        BusScope scope;
        VirtualHidDevice *a = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        VirtualHidDevice *b = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 2));
        VirtualHidDevice *c = scope.bus->addDevice(VirtualDeviceScenario::mouse());
        auto scanner = makeScanner();
        scanner->getHidList(MainHidInterFace::ScanFull);
        QCOMPARE(scanner->getHidStructInfoList().size(), 3);

        // The devices added first and last go while the middle one stays, so one scan has to drop
        // two separate entries and keep the one between them.
        scope.bus->unplug(a);
        scope.bus->unplug(c);
        scanner->getHidList(MainHidInterFace::ScanRemoval);
        QCOMPARE(pathsOf(scanner->getHidStructInfoList()), QStringList{b->vendorPath()});
        // The version map and the device info list must shrink together with the interface list;
        // an entry left in either would describe a device that is gone.
        QCOMPARE(scanner->getDeviceInfoMap().size(), 1);
        QCOMPARE(scanner->getDeviceInfoList().size(), 1);
    }

    void replugOnNewPathsIsSeenByOneScan()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto scanner = makeScanner();
        scanner->getHidList(MainHidInterFace::ScanFull);
        // Taken before the replug, because vendorPath() gives the new path afterwards.
        const QString oldPath = kb->vendorPath();

        scope.bus->replug(kb, true);
        QVERIFY(kb->vendorPath() != oldPath);
        // A removal scan must do more than delete: it drops the old path and also queries the new
        // one, so no arrival scan is needed to get the keyboard back.
        scanner->getHidList(MainHidInterFace::ScanRemoval);
        const QList<hidStructInfo> list = scanner->getHidStructInfoList();
        QCOMPARE(pathsOf(list), QStringList{kb->vendorPath()});
        QCOMPARE(QString::fromLatin1(list[0].hidName), QStringLiteral("BalmunRGB"));
    }

    void renamingAListedInterface()
    {
        BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto scanner = makeScanner();
        scanner->getHidList(MainHidInterFace::ScanFull);
        // The new name has to show in the device info, in getHidName() and in the interface list.
        scanner->updateInvalid24G_Hid(kb->vendorPath(), QStringLiteral("Dongle"));
        QCOMPARE(QString::fromLatin1(scanner->getDeviceInfoList().first().model), QStringLiteral("Dongle"));
        QCOMPARE(scanner->getHidName(), QStringLiteral("Dongle"));
        // A known path is not queried again on arrival, so the scan must not bring back BalmunRGB,
        // nor drop the entry because Dongle is missing from kModels.
        scanner->getHidList(MainHidInterFace::ScanArrival);
        QCOMPARE(QString::fromLatin1(scanner->getHidStructInfoList().first().hidName), QStringLiteral("Dongle"));
        // An unknown path changes no record.
        scanner->updateInvalid24G_Hid(QStringLiteral("nowhere"), QStringLiteral("X"));
        QCOMPARE(scanner->getHidStructInfoList().size(), 1);
        QCOMPARE(QString::fromLatin1(scanner->getHidStructInfoList().first().hidName), QStringLiteral("Dongle"));
    }

    void requestDuringAScanRunsOneMoreScan()
    {
        BusScope scope;
        VirtualHidDevice *a = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        // The slow answer keeps the first scan running while the second keyboard is added and the
        // further requests are made.
        a->setAnswerDelay(HidReport::CmdDeviceInfo, 150);
        auto scanner = makeScanner();
        HidScanScheduler scheduler(scanner.get());
        QSignalSpy finished(&scheduler, &HidScanScheduler::sigScanFinished);

        scheduler.requestScan(MainHidInterFace::ScanArrival);
        QVERIFY(scanner->isScanning()); // raised before the worker runs
        QVERIFY(scheduler.isBusy());
        VirtualHidDevice *b = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 2));
        scheduler.requestScan(MainHidInterFace::ScanArrival);
        scheduler.requestScan(MainHidInterFace::ScanArrival);
        // Two requests of the same mode made during a scan leave one pending entry, not two.
        QCOMPARE(scheduler.pendingModes(), QList<int>{MainHidInterFace::ScanArrival});

        // Three requests give two scans: the one already running and one for the merged pair. The
        // second scan ensures that a keyboard plugged in after the first scan looked at the bus is
        // still found.
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(!scheduler.isBusy());
        QCOMPARE(finished.at(0).at(0).toInt(), int(MainHidInterFace::ScanArrival));
        QCOMPARE(finished.at(1).at(0).toInt(), int(MainHidInterFace::ScanArrival));
        const QStringList paths = pathsOf(scanner->getHidStructInfoList());
        QVERIFY(paths.contains(a->vendorPath()));
        QVERIFY(paths.contains(b->vendorPath()));
        // The wait above succeeds as soon as the count reaches 2, so a surplus third scan would
        // show only after some more time.
        QTest::qWait(100);
        QCOMPARE(finished.count(), 2); // the repeated requests merged
    }

    // Notifications of the virtual bus, matched against the supported list
    // as the main window does, reach a device-page stand-in.
    void hotPlugReachesTheDevicePage()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        auto scanner = makeScanner();
        // Scanning the empty bus first gives the later arrival scans an empty list to start from.
        scanner->getHidList(MainHidInterFace::ScanFull);
        HidScanScheduler scheduler(scanner.get());
        VirtualDeviceNotifier notifier(&bus);
        QVERIFY(notifier.start());
        DevicePageStandIn page;

        // Both ids of one entry must occur in the path. Case is ignored because entries and paths
        // may differ in it: the entry "0c45" has to match a path with "0C45".
        auto supportedPath = [](const QString &path) {
            for (const SupportedHidInfo &s : DDataManager::getInstance()->getSupportHidList()) {
                if (path.contains(QLatin1String(s.Vid), Qt::CaseInsensitive)
                    && path.contains(QLatin1String(s.Pid), Qt::CaseInsensitive))
                    return true;
            }
            return false;
        };
        // Passing the scheduler as context object ends the connection when the scheduler is
        // destroyed, so the lambda cannot run with a dangling reference to it.
        connect(&notifier, &DeviceNotifier::sigDeviceArrived, &scheduler, [&](const QString &p) {
            if (supportedPath(p))
                scheduler.requestScan(MainHidInterFace::ScanArrival);
        });
        connect(&notifier, &DeviceNotifier::sigDeviceRemoved, &scheduler, [&](const QString &p) {
            if (supportedPath(p))
                scheduler.requestScan(MainHidInterFace::ScanRemoval);
        });
        connect(&scheduler, &HidScanScheduler::sigScanFinished, &page, [&](int mode) {
            // The list is handed over before the change is reported, so whoever sees a new entry
            // in changes can already read the matching list.
            page.updateHidDeviceList(scanner->getHidStructInfoList());
            page.hidDeviceConnectChanged(mode == MainHidInterFace::ScanArrival);
        });

        // Two devices at once.
        VirtualHidDevice *kb = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        VirtualHidDevice *mouse = bus.addDevice(VirtualDeviceScenario::mouse());
        // Being idle with nothing pending is also true before the first notification has led to a
        // scan, so the wait asks for a recorded list as well.
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler.isBusy() && scheduler.pendingModes().isEmpty()
                                     && !page.lists.isEmpty(), 10000);
        QStringList both{kb->vendorPath(), mouse->vendorPath()};
        // The order of the scanner's list is not part of what is tested, so both sides are sorted.
        std::sort(both.begin(), both.end());
        QStringList last = page.lists.last();
        std::sort(last.begin(), last.end());
        QCOMPARE(last, both);
        QVERIFY(!page.changes.contains(false));

        // A quick unplug and replug on new paths: the page sees the removal
        // and the arrival, and ends with the device on its new path.
        page.lists.clear();
        page.changes.clear();
        bus.replug(kb, true);
        // At least two reports are needed, one from the removal scan and one from the arrival
        // scan; waiting for idle alone could stop between them.
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler.isBusy() && scheduler.pendingModes().isEmpty()
                                     && page.changes.size() >= 2, 10000);
        QVERIFY(page.changes.contains(false));
        QVERIFY(page.changes.contains(true));
        QVERIFY(page.lists.last().contains(kb->vendorPath()));
        // Two entries, not three: the keyboard's old path has gone from the list.
        QCOMPARE(page.lists.last().size(), 2);

        // Both pulled out.
        page.changes.clear();
        bus.unplug(kb);
        bus.unplug(mouse);
        // Only changes was cleared, so it is the new entry there that proves a removal scan has
        // reported since the unplugging.
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler.isBusy() && scheduler.pendingModes().isEmpty()
                                     && !page.changes.isEmpty(), 10000);
        QCOMPARE(page.lists.last(), QStringList());
        QVERIFY(!page.changes.contains(true));
    }
};

// Creates a QCoreApplication without any GUI, which is enough for the event loop that the
// scheduler cases depend on.
QTEST_GUILESS_MAIN(TestHidScanner)
#include "tst_hidscanner.moc"
