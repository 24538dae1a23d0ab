// The mouse settings on the device page against a virtual mouse: the DPI
// report built from the profile (0x41), the DPI and sniper keys, the report
// rate (0x46) and the reset of the current mouse profile (0x14).

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "ddpiconfiglistitem.h"
#include "dmouseconfigview.h"
#include "dmouseperformanceview.h"
#include "devicepagerig.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "readonlyfolder.h"
#include "scratch.h"
#include "virtualinputreports.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSlider>
#include <QtTest>

using namespace hidtest;
using testsupport::fileBytes;

// Lets QVariant carry the record. The dpiReport table has a QList<DpiConfigInfo> column, and
// QTest::addColumn and QFETCH need the element type registered before the list type works.
Q_DECLARE_METATYPE(DpiConfigInfo)

namespace {

// Replaces the whole file. A failed QVERIFY leaves this helper only: the failure is recorded, the
// old text stays on disk and the calling test runs on.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// A stage record in the order of the file's attributes.
DpiConfigInfo stage(int index, int dpiX, int dpiY, int enabled = 1, int isXY = 0, int r = 1, int g = 2, int b = 3)
{
    // The braces fill the record by position, so the enabled flag goes first although the
    // parameters begin with the index. A change in the order of DpiConfigInfo's members must be
    // followed here.
    return DpiConfigInfo{enabled, index, isXY, dpiX, dpiY, r, g, b};
}

using PageRig = DevicePageRig;

} // namespace

// Each test builds its own rig and lets loadMouse open a fresh virtual mouse, then empties the
// device's record with clearAfterQueued, acts on the page, its widgets or the mouse's input, and
// reads the outcome through settled. What was sent is compared with the profile file, the editor
// and the state the virtual mouse decoded. The clearing has to come after any load, because
// loading a profile sends DPI, rate and light reports of its own that would otherwise be counted.
class TestDevicePageMouse : public QObject
{
    Q_OBJECT

    static QString path(PageRig &rig) { return rig.page.m_profileXmlPath; }
    static DmouseConfigView *editor(PageRig &rig) { return rig.page.m_mouseConfigView; }

    // Puts a mouse on the bus, hands the page a list with that one device and waits until the page
    // has a profile path, an open handle and a running loop. Only then can a test edit the profile
    // or write a marker.
    static VirtualHidDevice *loadMouse(PageRig &rig)
    {
        VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
        // A profile file of its own for every test.
        static int serial = 3800;
        // The counter is incremented first, so the first test gets 3801, padded with zeros to 32
        // digits, the next 3802 and so on.
        s.serial = QStringLiteral("%1").arg(++serial, 32, 10, QLatin1Char('0'));
        // The serials start over with each run of the program, so a folder from an earlier run
        // would bring its edited profile along. Tests rely on the default one: stage 3 current,
        // rate choice 2, six stages.
        QDir(DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/MalvenRGB/") + s.serial)
            .removeRecursively();
        // Set before the device list goes in, so that the value is in place when the page opens
        // the mouse.
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *m = rig.bus().addDevice(s);
        rig.page.updateHidDeviceList({recordOf(m, "MalvenRGB", 1)});
        // The handle and the path are tested before isLoopRunning is asked, since m_currentHid can
        // still be null while the page is opening the device.
        if (!testsupport::waitUntil([&rig] {
                return !rig.page.m_profileXmlPath.isEmpty() && rig.page.m_currentHid
                       && rig.page.m_currentHid->isLoopRunning();
            }))
            QTest::qFail("the page did not open the device", __FILE__, __LINE__);
        // Reached after a timeout too: qFail records the failure but does not leave the function.
        return m;
    }
    // Forgets what the device received once every report queued so far has
    // reached it (the transport writes in order: a marker last).
    static void clearAfterQueued(DDevicePage &page, VirtualHidDevice *d)
    {
        QVERIFY2(d && page.m_currentHid, "no device open on the page");
        // The count is taken before the write, so an older marker still in the record cannot
        // satisfy the wait below. The clock command serves as marker because no test here checks
        // it.
        const int markers = d->countOf(HidReport::CmdLcdClock);
        // Byte 0 is 1 and byte 1 the command, as in the other reports; the remaining bytes are
        // zero by initialization.
        unsigned char marker[HidReport::Size] = {1, HidReport::CmdLcdClock};
        QVERIFY(page.m_currentHid->writeCmdData(marker, HidReport::Size) >= 0);
        QVERIFY(waitForCmd(d, HidReport::CmdLcdClock, markers + 1));
        // Clearing before the marker has arrived would let late reports of the profile load slip
        // into the next count.
        d->clearRecords();
    }
    // The reports of cmd the device received once everything queued so far
    // has reached it.
    static QList<QByteArray> settled(DDevicePage &page, VirtualHidDevice *d, int cmd)
    {
        // The same marker round trip as in clearAfterQueued, but the record is kept. Once the
        // marker is there, a report queued before it is there as well, which is what lets a test
        // conclude that nothing was sent.
        const int markers = d->countOf(HidReport::CmdLcdClock);
        unsigned char marker[HidReport::Size] = {1, HidReport::CmdLcdClock};
        if (!page.m_currentHid || page.m_currentHid->writeCmdData(marker, HidReport::Size) < 0
            || !waitForCmd(d, HidReport::CmdLcdClock, markers + 1))
            return {};
        // The record stays as it is, so a test may go on to call records, countOf or reportsOf for
        // other commands. An empty list means no report of cmd, or that the marker could not be
        // written or did not arrive.
        return reportsOf(d, cmd);
    }
    // Replaces the profile's `dpi` element (usingIndex text, empty: none).
    static void setDpiElement(PageRig &rig, const QByteArray &usingIndex, const QList<DpiConfigInfo> &stages)
    {
        // An empty usingIndex leaves the attribute out altogether, which is a different case from
        // the value 0.
        QByteArray dpi = usingIndex.isEmpty() ? QByteArray("<dpi>") : "<dpi usingIndex=\"" + usingIndex + "\">";
        for (const DpiConfigInfo &s : stages)
            dpi += QStringLiteral("<item index=\"%1\" selectStatus=\"%2\" isXY=\"%3\" dpiX=\"%4\" dpiY=\"%5\" "
                                  "dpiColorR=\"%6\" dpiColorG=\"%7\" dpiColorB=\"%8\" />")
                       .arg(s.index)
                       .arg(s.selectStatus)
                       .arg(s.isXY)
                       .arg(s.dpiX)
                       .arg(s.dpiY)
                       .arg(s.dpiColorR)
                       .arg(s.dpiColorG)
                       .arg(s.dpiColorB)
                       .toUtf8();
        dpi += "</dpi>";
        // The pattern takes either a self-closing dpi element or one with content. The first form
        // cannot run on into an item, as [^>]* stops at the first closing bracket. The second is
        // greedy and reaches the last closing tag, which suits a file with a single profile, as it
        // is right after loadMouse.
        QString text = QString::fromUtf8(fileBytes(path(rig)));
        text.replace(QRegularExpression(QStringLiteral("<dpi[^>]*/>|<dpi[^>]*>.*</dpi>"),
                                        QRegularExpression::DotMatchesEverythingOption),
                     QString::fromUtf8(dpi));
        // Only the file changes; the page is not told. dpiReport then asks for the report
        // directly, while dpiKey reloads the profile so that the editor follows.
        writeFile(path(rig), text.toUtf8());
    }
    static QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
    }

    // ---- The DPI report ---------------------------------------------------

    // Stage lists as a hand or the editor leaves them, and the report's
    // bytes 0 to 63 (empty: no report at all).
    void dpiReport_data()
    {
        QTest::addColumn<QByteArray>("usingIndex");
        QTest::addColumn<QList<DpiConfigInfo>>("stages");
        QTest::addColumn<QByteArray>("expected");
        const QList<DpiConfigInfo> defaults = {
            stage(1, 800, 800, 1, 0, 255, 0, 0),   stage(2, 1500, 1500, 1, 0, 255, 255, 0),
            stage(3, 2200, 2200, 1, 0, 0, 255, 0), stage(4, 2900, 2900, 1, 0, 0, 255, 255),
            stage(5, 3600, 3600, 1, 0, 0, 0, 255), stage(6, 600, 600, 1, 0, 128, 0, 255)};
        // Byte 6 is usingIndex less one, so 3 gives 02. Six bytes per stage follow: enabled flag,
        // X code, Y code, red, green, blue. Stage 1 at 800 DPI in red is 01 12 12 ff 00 00. A 01
        // closes the list, and zeros fill the 7 + 36 + 1 = 44 bytes up to 64.
        QByteArray def = hex("01410000002602"
                             "011212ff0000" "012222ffff00" "01323200ff00" "01424200ffff" "0153530000ff"
                             "010d0d8000ff" "01");
        def.append(QByteArray(64 - def.size(), 0));
        QTest::newRow("default profile") << QByteArray("3") << defaults << def;
        // With different axes the two codes differ: 1600 is 0x24 and 800 is 0x12. The isXY flag
        // itself has no byte in the report.
        QByteArray xy = hex("014100000026" "00" "012412010203" "01");
        xy.append(QByteArray(64 - xy.size(), 0));
        QTest::newRow("X 1600, Y 800") << QByteArray("1") << QList<DpiConfigInfo>{stage(1, 1600, 800, 1, 1)} << xy;
        // Off the table: clamped to 200..5000, rounded to the nearest 100.
        QByteArray off = hex("014100000026" "01" "001404010203" "017312010203" "01");
        off.append(QByteArray(64 - off.size(), 0));
        // 850 goes up to 900 (0x14), 150 is raised to 200 (0x04), 9000 is cut to 5000 (0x73) and
        // 849 goes down to 800 (0x12). The first stage is disabled, so its flag is 00, yet it
        // keeps its slot and its codes. Both stages have isXY 0 and still send X and Y separately.
        QTest::newRow("values off the table")
            << QByteArray("2") << QList<DpiConfigInfo>{stage(1, 850, 150, 0), stage(2, 9000, 849)} << off;
        QList<DpiConfigInfo> ten;
        QByteArray nine = hex("014100000026" "00");
        const int codes[9] = {6, 8, 11, 13, 15, 18, 20, 22, 25}; // 300 to 1100 DPI
        // Ten stages of 300 to 1200 DPI go into the profile, nine into the expected bytes. Nine
        // take 7 + 54 + 1 = 62 of the 64 bytes; a tenth would need 68.
        for (int i = 1; i <= 10; ++i) {
            ten.append(stage(i, 200 + 100 * i, 200 + 100 * i));
            if (i <= 9)
                nine += QByteArray(1, char(1)) + QByteArray(2, char(codes[i - 1])) + hex("010203");
        }
        nine += hex("01");
        nine.append(QByteArray(64 - nine.size(), 0));
        QTest::newRow("at most nine stages") << QByteArray("1") << ten << nine;
        QTest::newRow("no stage: nothing sent") << QByteArray("1") << QList<DpiConfigInfo>{} << QByteArray();
        // The three rows below share this result: a usingIndex of 0, one beyond the stage list and
        // a missing one each select the first stage, byte 6 = 0.
        QByteArray first = hex("014100000026" "00" "011212010203" "01");
        first.append(QByteArray(64 - first.size(), 0));
        QTest::newRow("usingIndex 0") << QByteArray("0") << QList<DpiConfigInfo>{stage(1, 800, 800)} << first;
        QTest::newRow("usingIndex 9") << QByteArray("9") << QList<DpiConfigInfo>{stage(1, 800, 800)} << first;
        QTest::newRow("no usingIndex") << QByteArray() << QList<DpiConfigInfo>{stage(1, 800, 800)} << first;
    }
    void dpiReport()
    {
        QFETCH(QByteArray, usingIndex);
        QFETCH(QList<DpiConfigInfo>, stages);
        QFETCH(QByteArray, expected);
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        setDpiElement(rig, usingIndex, stages);
        // Taken after the edit, so the comparison at the end shows what the report did to the file
        // and not what setDpiElement did.
        const QByteArray before = fileBytes(path(rig));
        clearAfterQueued(rig.page, mouse);
        rig.page.onMouseDpiInfoSet();
        const QList<QByteArray> sent = settled(rig.page, mouse, HidReport::CmdDpiStages);
        // An empty expectation stands for no report, so the list itself is checked; sent.first()
        // would have nothing to return.
        if (expected.isEmpty()) {
            QVERIFY(sent.isEmpty());
        } else {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first().toHex(), expected.toHex());
        }
        // The report never writes the profile back.
        QCOMPARE(fileBytes(path(rig)), before);
    }

    // Held sniper key: stage 6 (byte 6 = 5); released: the current stage
    // again; the file does not change. The real key (a button assigned
    // "Sniper Key") takes the same road.
    void sniperKey()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        // The key code "8" is the button value injected below, which is how the press finds this
        // assignment. It is stored before the snapshot, so the file must stay equal from there on.
        rig.store.addCustomKeyInfo(path(rig), "1", "8", "Sniper Key", "4", "1", "1", "7");
        const QByteArray before = fileBytes(path(rig));
        clearAfterQueued(rig.page, mouse);
        mouse->injectInput(virtualreports::mouseButtons(8));
        // The release is injected only after the press has produced its report, which keeps the
        // two reports apart and in a known order.
        QVERIFY(waitForCmd(mouse, HidReport::CmdDpiStages, 1));
        mouse->injectInput(virtualreports::mouseButtons(0));
        QVERIFY(waitForCmd(mouse, HidReport::CmdDpiStages, 2));
        const QList<QByteArray> sent = settled(rig.page, mouse, HidReport::CmdDpiStages);
        QCOMPARE(sent.size(), 2);
        // Byte 6 counts from zero: 5 is stage 6, and 2 is stage 3, the current one of the default
        // profile. From byte 7 on, the two reports must be identical, so the key changes the
        // selection and no stage data.
        QCOMPARE(int(sent.at(0).at(6)), 5);
        QCOMPARE(int(sent.at(1).at(6)), 2);
        QCOMPARE(sent.at(0).mid(7), sent.at(1).mid(7));
        QCOMPARE(fileBytes(path(rig)), before);
        QCOMPARE(mouse->mouseSettings().dpi.current, 2);
    }

    // A press whose release never came does not hold stage 6 once the
    // device that sent it is no longer the current one.
    void sniperFlagEndsWithItsDevice()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        clearAfterQueued(rig.page, mouse);
        // Called directly with no release to follow, which leaves the page holding stage 6.
        rig.page.onMouseActivatesSniperKey(true);
        const QList<QByteArray> held = settled(rig.page, mouse, HidReport::CmdDpiStages);
        QCOMPARE(held.size(), 1);
        QCOMPARE(int(held.first().at(6)), 5);
        // Any object other than the current link will do here. The page is its parent and deletes
        // it.
        rig.page.m_sniperLink = new QObject(&rig.page); // another device's link
        // Without this the held report would still be in the record and the count of one below
        // would be two.
        clearAfterQueued(rig.page, mouse);
        rig.page.onMouseDpiInfoSet();
        const QList<QByteArray> sent = settled(rig.page, mouse, HidReport::CmdDpiStages);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent.first().at(6)), 2);
        // The flag is dropped for good, not just passed over for this one report.
        QVERIFY(!rig.page.m_isSniperActive);
    }

    // ---- The DPI key ----------------------------------------------------------

    // Current stage, the enabled stages of 1 to 6, the stage after the key
    // (0: nothing saved or sent).
    void dpiKey_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<int>("next");
        // The key steps among stages 1 to 5 only. Stage 6 is enabled in all these rows and is
        // never the next one: from 3, with 4 and 5 off, the search passes over 6 and wraps to 1.
        // If only 2 qualifies, it is chosen again and still saved and sent.
        QTest::newRow("3, with 4 and 5 off") << 3 << QList<int>{1, 2, 3, 6} << 1;
        QTest::newRow("5 wraps to 1") << 5 << QList<int>{1, 2, 3, 4, 5, 6} << 1;
        QTest::newRow("6 starts at 1") << 6 << QList<int>{1, 2, 3, 4, 5, 6} << 1;
        QTest::newRow("only 2: 2 again") << 2 << QList<int>{2, 6} << 2;
        QTest::newRow("none of 1 to 5") << 3 << QList<int>{6} << 0;
    }
    void dpiKey()
    {
        QFETCH(int, current);
        QFETCH(QList<int>, enabled);
        QFETCH(int, next);
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        QList<DpiConfigInfo> stages;
        // Disabled stages are written as well, with selectStatus 0, so that indexes 1 to 6 all
        // exist in the file.
        for (int i = 1; i <= 6; ++i)
            stages.append(stage(i, 800 + 100 * i, 800 + 100 * i, enabled.contains(i) ? 1 : 0));
        setDpiElement(rig, QByteArray::number(current), stages);
        // Brings the editor in line with the edited file. The reports this sends are removed by
        // the next line.
        rig.page.loadMouseProfile(1);
        clearAfterQueued(rig.page, mouse);
        const QByteArray before = fileBytes(path(rig));
        // The DPI button (code 32) without an assignment of its own.
        QSignalSpy key(rig.page.m_currentLink, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
        mouse->injectInput(virtualreports::mouseButtons(32));
        mouse->injectInput(virtualreports::mouseButtons(0));
        // wait() sees only signals emitted after it is called, so one that has already arrived is
        // looked for by count first. Without that check a fast key would end in a timeout.
        QVERIFY(key.count() || key.wait(testsupport::kDefaultWaitMs));
        // Here the key must leave everything alone: no report, the same file bytes and the same
        // stage in the editor.
        if (next == 0) {
            QVERIFY(settled(rig.page, mouse, HidReport::CmdDpiStages).isEmpty());
            QCOMPARE(fileBytes(path(rig)), before);
            QCOMPARE(editor(rig)->currentIndex(), current);
            return;
        }
        QVERIFY(waitForCmd(mouse, HidReport::CmdDpiStages));
        // The file and the editor count stages from 1, the report and the mouse from 0. A step to
        // stage 1 thus reads as 1 here and as 0 in byte 6 below.
        QCOMPARE(rig.store.getDpiUsingIndex(path(rig), "1"), next);
        QCOMPARE(editor(rig)->currentIndex(), next);
        QVERIFY(editor(rig)->selectedRow());
        QCOMPARE(editor(rig)->selectedRow()->getIndex(), next);
        const QList<QByteArray> sent = settled(rig.page, mouse, HidReport::CmdDpiStages);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent.first().at(6)), next - 1);
        QCOMPARE(mouse->mouseSettings().dpi.current, next - 1);
    }

    // The DPI key of a mouse that is not the one shown steps nothing: the
    // shown mouse keeps its stage, in the editor, the file and the device.
    void otherMouseDpiKeyIgnored()
    {
        PageRig rig;
        VirtualHidDevice *shown = loadMouse(rig);
        VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
        // 3799 lies below the range loadMouse draws from, so the second mouse cannot share a
        // serial, and with it a profile folder, with the shown one.
        s.serial = QStringLiteral("%1").arg(3799, 32, 10, QLatin1Char('0'));
        QDir(DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/MalvenRGB/") + s.serial)
            .removeRecursively();
        VirtualHidDevice *other = rig.bus().addDevice(s);
        DDeviceKeyboardLink *shownLink = rig.page.m_currentLink;
        // The second mouse plugged in beside the shown one, which stays shown.
        if (!rig.page.updateHidDeviceList({recordOf(shown, "MalvenRGB", 1), recordOf(other, "MalvenRGB", 1)}))
            rig.page.hidDeviceConnectChanged(true, QString());
        // The rest of the test depends on this: had the page switched to the new mouse, its key
        // would rightly step the stage.
        QCOMPARE(rig.page.m_currentLink, shownLink);
        DDeviceKeyboardLink *otherLink = nullptr;
        // The link of the second mouse may appear only later, so the map is polled. Entries are
        // checked for null before they are compared with the shown link.
        QVERIFY(testsupport::waitUntil([&rig, &otherLink, shownLink] {
            for (DDeviceKeyboardLink *link : rig.page.getDeviceLinkMap())
                if (link && link != shownLink)
                    otherLink = link;
            return otherLink != nullptr;
        }));
        const int current = editor(rig)->currentIndex();
        clearAfterQueued(rig.page, shown);
        const QByteArray before = fileBytes(path(rig));
        QSignalSpy key(otherLink, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
        other->injectInput(virtualreports::mouseButtons(32));
        other->injectInput(virtualreports::mouseButtons(0));
        QVERIFY(key.count() || key.wait());
        QCOMPARE(editor(rig)->currentIndex(), current);
        QCOMPARE(fileBytes(path(rig)), before);
        QVERIFY(settled(rig.page, shown, HidReport::CmdDpiStages).isEmpty());

        // The shown mouse's own key still steps it.
        QSignalSpy own(shownLink, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
        // A counter-check: the same input on the shown mouse must have an effect, so the silence
        // above is not that of a key that does nothing at all.
        shown->injectInput(virtualreports::mouseButtons(32));
        shown->injectInput(virtualreports::mouseButtons(0));
        QVERIFY(own.count() || own.wait());
        QVERIFY(editor(rig)->currentIndex() != current);
    }

    // ---- Loading a profile -------------------------------------------------

    // A mouse profile reaches the mouse in this order: the DPI stages, the
    // report rate, the three light zones, then (with synchronisation on)
    // the light frames.
    void profileLoadSendsDpiRateThenLight_data()
    {
        QTest::addColumn<int>("synchronize");
        QTest::newRow("synchronisation off") << 0;
        QTest::newRow("synchronisation on") << 1;
    }
    void profileLoadSendsDpiRateThenLight()
    {
        QFETCH(int, synchronize);
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        rig.store.setSynchronizeStatus(path(rig), "1", synchronize);
        clearAfterQueued(rig.page, mouse);
        rig.page.loadMouseProfile(1);
        // settled serves mainly as the barrier here; the order is then read from the full record,
        // which it leaves in place.
        QVERIFY(!settled(rig.page, mouse, HidReport::CmdDpiStages).isEmpty());
        QList<int> order; // the commands of interest, repeats folded
        for (const VirtualRecord &r : mouse->records()) {
            const int cmd = r.cmd();
            if (cmd != HidReport::CmdDpiStages && cmd != HidReport::CmdReportRate && cmd != HidReport::CmdMouseLight
                && cmd != HidReport::CmdMouseLightFrame)
                continue;
            // Three light reports in a row become one entry, so the list shows the order of the
            // groups and not their sizes. A command that came back later would appear a second
            // time and fail the comparison.
            if (order.isEmpty() || order.last() != cmd)
                order.append(cmd);
        }
        QList<int> expected{HidReport::CmdDpiStages, HidReport::CmdReportRate, HidReport::CmdMouseLight};
        // Frames are expected only if a fourth group was recorded, so a run in which none has
        // arrived yet passes. With synchronisation off, a frame makes the list longer than
        // expected and fails.
        if (synchronize && order.size() > expected.size())
            expected.append(HidReport::CmdMouseLightFrame);
        QCOMPARE(order, expected);
        QCOMPARE(mouse->countOf(HidReport::CmdMouseLight), 3);
        rig.page.stopLightSync();
    }

    // ---- Report rate ------------------------------------------------------------

    void rateCodes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        // The code is the report interval in milliseconds: 1000 / 125 = 8, 1000 / 250 = 4, 1000 /
        // 500 = 2 and 1000 / 1000 = 1.
        QTest::newRow("125 Hz") << 0 << 8;
        QTest::newRow("250 Hz") << 1 << 4;
        QTest::newRow("500 Hz") << 2 << 2;
        QTest::newRow("1000 Hz") << 3 << 1;
        // A hand-edited choice is no 0 ms interval.
        QTest::newRow("choice 7") << 7 << 8;
        QTest::newRow("choice -1") << -1 << 8;
    }
    void rateCodes()
    {
        QFETCH(int, index);
        QFETCH(int, code);
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        clearAfterQueued(rig.page, mouse);
        rig.page.onCurIndexChanged_MouseRateNumIndex(index);
        const QList<QByteArray> sent = settled(rig.page, mouse, HidReport::CmdReportRate);
        QCOMPARE(sent.size(), 1);
        QByteArray expected = hex("014600000001") + QByteArray(1, char(code));
        expected.append(QByteArray(64 - expected.size(), 0));
        QCOMPARE(sent.first().toHex(), expected.toHex());
        // The file keeps the choice as given, even 7 or -1; only the code sent to the mouse falls
        // back to 8.
        QCOMPARE(rig.store.getFunctionFeature(path(rig), "1", 0), index);
        QCOMPARE(mouse->mouseSettings().reportIntervalMs, code);
    }

    // A drag from 125 to 1000 Hz: three reports and three writes; the same
    // position again sends nothing.
    void rateSliderDrag()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        DMousePerformanceView *view = rig.page.m_mousePerformanceView;
        // The default profile stands at 500 Hz, so the view is moved to 125 Hz first to make each
        // of the three positions a change. Whatever this sends is cleared next.
        view->setRateIndex(0);
        clearAfterQueued(rig.page, mouse);
        const QString file = path(rig);
        // Found by object name, so the string has to match the widget's name exactly.
        auto *slider = view->findChild<QSlider *>(QStringLiteral("horizontalSlider_RateReturn"));
        QVector<int> stored;
        // The slider counts as held down during the loop. Reading the store right after each move
        // shows that the value is written at every step and not just on release.
        slider->setSliderDown(true);
        for (int pos : {1, 2, 3}) {
            slider->setSliderPosition(pos);
            stored.append(rig.store.getFunctionFeature(file, "1", 0));
        }
        slider->setSliderDown(false);
        QCOMPARE(stored, (QVector<int>{1, 2, 3}));
        // The view is already at 3. A report caused by this call would make the count below four.
        view->setRateIndex(3);
        const QList<QByteArray> sent = settled(rig.page, mouse, HidReport::CmdReportRate);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(int(sent.at(0).at(6)), 4);
        QCOMPARE(int(sent.at(1).at(6)), 2);
        QCOMPARE(int(sent.at(2).at(6)), 1);
    }

    // A profile without `feature1` loads as 125 Hz and sends code 8.
    void missingRateLoadsAs125()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        QByteArray text = fileBytes(path(rig));
        // The text must match the default profile to the letter, including the blank after it;
        // otherwise the attribute would remain and the load would not give choice 0.
        text.replace("feature1=\"2\" ", "");
        writeFile(path(rig), text);
        clearAfterQueued(rig.page, mouse);
        rig.page.loadMouseProfile(1);
        QCOMPARE(rig.page.m_mousePerformanceView->rateIndex(), 0);
        const QList<QByteArray> sent = settled(rig.page, mouse, HidReport::CmdReportRate);
        QVERIFY(!sent.isEmpty());
        // The number of rate reports during a load is left open; what counts is that each carries
        // 8, the 125 Hz interval.
        for (const QByteArray &r : sent)
            QCOMPARE(int(r.at(6)), 8);
    }

    // ---- Reset ----------------------------------------------------------------------

    void resetNoLeavesFileAndDevice()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        // Moves the profile away from its default of 500 Hz, so a reset carried out in spite of
        // the refusal would show in the file.
        rig.page.onCurIndexChanged_MouseRateNumIndex(3);
        const QByteArray before = fileBytes(path(rig));
        clearAfterQueued(rig.page, mouse);
        // The rig answers the page's question with this value and keeps the question's text in
        // asked.
        rig.answer = false;
        rig.page.onResetoreMouseCurrentProfile();
        QCOMPARE(rig.asked, QStringList{QStringLiteral("Whether to reset the current profile?")});
        QVERIFY(settled(rig.page, mouse, HidReport::CmdSystemSetting).isEmpty());
        QCOMPARE(mouse->countOf(HidReport::CmdDpiStages), 0);
        QCOMPARE(fileBytes(path(rig)), before);
    }

    // "Yes": the defaults under the old index and name, in the old place,
    // program and icon cleared; 500 Hz and the reset report go out.
    void resetYesRestoresDefaultsInPlace()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        // A second profile after the first makes it possible to see whether the reset one keeps
        // its place.
        rig.store.addConfig(path(rig), "2", "Second", "", "", 1);
        rig.store.setConfigInfo(path(rig), "1", "Aim", "/usr/bin/game", "/tmp/icon.png");
        // This and the next three lines change a stage, the current stage, a light colour and the
        // rate, so that the comparison with the fixture covers more than one part of the profile.
        rig.store.updateDpiItem(path(rig), "1", 2, stage(2, 4000, 4000, 0));
        rig.store.setDpiUsingIndex(path(rig), "1", 5);
        rig.store.addCustomColor(path(rig), "1", 4, 1, 10, 20, 30, 128);
        rig.page.onCurIndexChanged_MouseRateNumIndex(0);
        clearAfterQueued(rig.page, mouse);
        rig.page.onResetoreMouseCurrentProfile();

        QList<IndexNamePair> list;
        rig.store.getConfigList(path(rig), list);
        QCOMPARE(list.size(), 2);
        QCOMPARE(QByteArray(list.at(0).index), QByteArray("1"));
        ProfileInfo info;
        rig.store.getConfigInfo(path(rig), "1", info);
        QCOMPARE(QByteArray(info.name), QByteArray("Aim"));
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
        QCOMPARE(QByteArray(info.proFileAppIco), QByteArray());
        // The profile's content is the fixture's default mouse profile.
        const QString text = QString::fromUtf8(fileBytes(path(rig)));
        const QString fixture = QString::fromUtf8(fileBytes(QStringLiteral(QARVIX_FIXTURES_DIR "/profiles/mouse.xml")));
        // Cuts from the first light0 element to the end of that config, which leaves out the head
        // with the name and program that the reset treats separately. simplified() folds white
        // space, so indentation does not matter.
        auto body = [](const QString &t) {
            const int a = t.indexOf(QLatin1String("<light0"));
            return t.mid(a, t.indexOf(QLatin1String("</config>"), a) - a).simplified();
        };
        QCOMPARE(body(text), body(fixture));
        QVERIFY(text.indexOf(QLatin1String("name=\"Aim\"")) < text.indexOf(QLatin1String("name=\"Second\"")));

        // Waits for all reports of the reset; the rate and DPI checks below read the same record.
        // They take the last report of each kind, as that is the one the mouse is left with.
        const QList<QByteArray> resets = settled(rig.page, mouse, HidReport::CmdSystemSetting);
        QCOMPARE(resets.size(), 1);
        QByteArray expected = hex("01140000000001");
        expected.append(QByteArray(64 - expected.size(), 0));
        QCOMPARE(resets.first().toHex(), expected.toHex());
        QCOMPARE(mouse->profileResetCount(), 1);
        QCOMPARE(int(reportsOf(mouse, HidReport::CmdReportRate).last().at(6)), 2);
        // Stage 3 again, counted from zero, in place of the stage 5 set above.
        QCOMPARE(int(reportsOf(mouse, HidReport::CmdDpiStages).last().at(6)), 2);
        QCOMPARE(rig.page.m_notice->text(), QStringLiteral("Reset the current profile successful"));
        QCOMPARE(editor(rig)->rows().size(), 6);
    }

    // A save that fails leaves the old profile whole: nothing is lost and
    // nothing is reported as reset.
    void resetWriteFailureKeepsProfile()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        // Stage 5 differs from the default 3, so a profile that was reset after all would not
        // match the snapshot.
        rig.store.setDpiUsingIndex(path(rig), "1", 5);
        const QByteArray before = fileBytes(path(rig));
        clearAfterQueued(rig.page, mouse);
        {
            // The folder refuses the new file the save would rename into place.
            ReadOnlyFolder readOnly(QFileInfo(path(rig)).absolutePath());
            // Permissions do not stop every user, root for one. Where the folder can still be
            // written, the save would succeed and the test could prove nothing, so it is skipped.
            if (!readOnly.effective(path(rig)))
                QSKIP("cannot make a folder read-only here");
            rig.page.onResetoreMouseCurrentProfile();
        }
        // Compared after the block has ended and the guard object is gone.
        QCOMPARE(fileBytes(path(rig)), before);
        QVERIFY(settled(rig.page, mouse, HidReport::CmdSystemSetting).isEmpty());
        QCOMPARE(rig.page.m_notice->text(), QStringLiteral("Reset the current profile failed"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it, as the next line does.
QTEST_MAIN(TestDevicePageMouse)
#include "tst_devicepagemouse.moc"
