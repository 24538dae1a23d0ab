// Loading devices on the device page against virtual devices: the profile
// file each device gets (defaults compared with the files under
// fixtures/profiles), devices without a serial number, damaged files and
// folders that cannot be made, the per-model rules, the waits for a device's
// first answers and what happens to list changes and switches inside them,
// a device whose serial number comes after its wait or whose first answers
// are lost (asked again), one that never tells it, what the page leaves
// alone while the device shown is not loaded, a receiver on its own, link
// numbering and switching devices; a new profile file is saved once.

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "dchangekeypage.h"
#include "deviceload.h"
#include "devicepagerig.h"
#include "lightedit.h"
#include "profilelistitem.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "ui_ddevicepage.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace hidtest;
using testsupport::fileBytes;
using testsupport::waitUntilDeviceLoaded;

namespace {

QString userConfigDir()
{
    return DDataManager::getInstance()->getUserConfigDir();
}

QString profileFileOf(const QString &model, const QString &serial)
{
    return QStringLiteral("%1/%2/%3/qarvixProFile.xml").arg(userConfigDir(), model, serial);
}

// Every file under the user configuration folder, relative to it, in
// order, separated by a space.
QString filesUnderUserConfig()
{
    QStringList files;
    const QDir root(userConfigDir());
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(root.relativeFilePath(it.next()));
    files.sort();
    return files.join(QLatin1Char(' '));
}

// The bytes of every file under the user configuration folder, by its
// path relative to it.
QMap<QString, QByteArray> userConfigFileBytes()
{
    QMap<QString, QByteArray> files;
    const QDir root(userConfigDir());
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(root.relativeFilePath(path), fileBytes(path));
    }
    return files;
}

// The saves of files named name seen on a non-blocking inotify descriptor.
int savesOf(int fd, const char *name)
{
    int saves = 0;
    alignas(inotify_event) char buffer[16384];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (char *p = buffer; p < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(p);
            if (event->len && qstrcmp(event->name, name) == 0 && (event->mask & (IN_MOVED_TO | IN_CLOSE_WRITE)))
                ++saves;
            p += sizeof(inotify_event) + event->len;
        }
    }
    return saves;
}

QStringList linesOf(const QByteArray &text)
{
    QStringList lines;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(QString::fromUtf8(trimmed));
    }
    return lines;
}

VirtualDeviceScenario keyboardOf(const QString &model, int serial)
{
    return keyboardWithSerial(model, serial);
}

VirtualDeviceScenario mouseOf(int serial)
{
    VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
    s.serial = serialOf(serial);
    return s;
}

hidStructInfo keyboardRecord(VirtualHidDevice *d)
{
    return recordOf(d, d->scenario().model.toLatin1().constData(), 0);
}

// A virtual bus, the store and a page on them; the page goes first.
struct PageRig
{
    BusScope scope;
    xmlInterface store;
    DDevicePage page;
    PageRig() { page.setMacroStore("", &store); }
    VirtualHidBus &bus() { return *scope.bus; }
};

} // namespace

class TestDevicePageLoad : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    static QString currentPath(DDevicePage &page) { return page.currentHidPath(); }

    static DDeviceKeyboardLink *linkOf(DDevicePage &page, VirtualHidDevice *d)
    {
        return page.getDeviceLinkMap().value(d->vendorPath());
    }

    static DDeviceListItem *rowOf(DDevicePage &page, VirtualHidDevice *d)
    {
        return page.m_deviceItemMap.value(d->vendorPath());
    }

    // The marker under a row shows it is the current device.
    static bool isMarked(DDevicePage &page, VirtualHidDevice *d)
    {
        QWidget *marker = rowOf(page, d)->findChild<QWidget *>(QStringLiteral("frame"));
        return marker && !marker->isHidden();
    }

    // A device leaves: the bus loses it, the scanner's next list lacks it
    // and the removal is announced.
    static void removeDevice(DDevicePage &page, VirtualHidBus &bus, VirtualHidDevice *d,
                             const QList<hidStructInfo> &remaining)
    {
        bus.unplug(d);
        page.updateHidDeviceList(remaining);
        page.hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
    }

    // A mouse arrives beside the devices listed and is shown (another kind
    // than a keyboard); the page gives it 50 ms for its first answers, its
    // serial-number answers held back when asked.
    static VirtualHidDevice *mouseArrives(DDevicePage &page, VirtualHidBus &bus, QList<hidStructInfo> &list,
                                          const VirtualDeviceScenario &s, bool serialHeld)
    {
        VirtualHidDevice *mouse = bus.addDevice(s);
        mouse->holdAnswers(HidReport::CmdSerialNumber, serialHeld);
        page.m_linkWaitMs = 50;
        list.append(recordOf(mouse, "MalvenRGB", 1));
        addDevice(page, list);
        return mouse;
    }

    // The page asks the device shown for its serial number again.
    static bool isAskingForSerial(DDevicePage &page)
    {
        const auto *timer = page.findChild<QTimer *>(QStringLiteral("serialAskTimer"));
        return timer && timer->isActive();
    }

    static void addDevice(DDevicePage &page, const QList<hidStructInfo> &list)
    {
        if (!page.updateHidDeviceList(list))
            page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
    }

    // The 0x14 sub-command 2 reports (sleep settings read) a device got.
    static int sleepChecksOf(VirtualHidDevice *d)
    {
        int n = 0;
        for (const VirtualRecord &r : d->recordsOf(0x14))
            n += r.byte(2) == 2 ? 1 : 0;
        return n;
    }

    static void loadModelList()
    {
        xmlInterface xml;
        QList<HidListItem> items;
        xml.readHidList(QStringLiteral(QARVIX_FIXTURES_DIR "/hidList_models.xml"), items);
        QMap<QString, HidListItem> map;
        QMap<QString, int> keyNums;
        for (const HidListItem &item : qAsConst(items)) {
            map.insert(QString::fromLatin1(item.hidName), item);
            keyNums.insert(QString::fromLatin1(item.hidName), item.keyNum);
        }
        DDataManager::getInstance()->setHidListMap(map);
        DDataManager::getInstance()->setKeyNumMap(keyNums);
    }

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
        loadModelList();
    }

    void init()
    {
        QDir(userConfigDir()).removeRecursively();
        QVERIFY(QDir().mkpath(userConfigDir()));
    }

    // A device seen for the first time gets UserConfig/<model>/<serial>/
    // with a default profile; the file is compared with its fixture, line
    // by line. Custom sets 0 and 1 hold the keys of the model's default
    // file: 87 keys take the general file, 98 keys their own; a model whose
    // file is not shipped (69 keys, 82 keys) keeps them empty.
    void firstLoadWritesTheDefaultProfile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("isMouse");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("keyboard") << "BalmunRGB" << false << "keyboard.xml";
        QTest::newRow("side light 1") << "DaskelRGB" << false << "keyboard_side1.xml";
        QTest::newRow("side light 1, no default file") << "DolvenRGB" << false
                                                       << "keyboard_side1_nodefaultfile.xml";
        QTest::newRow("side light 0") << "BolvenRGB" << false << "keyboard_side0.xml";
        QTest::newRow("side light 4") << "DavoskUKRGB" << false << "keyboard_side4.xml";
        QTest::newRow("mouse") << "MalvenRGB" << true << "mouse.xml";
    }
    void firstLoadWritesTheDefaultProfile()
    {
        QFETCH(QString, model);
        QFETCH(bool, isMouse);
        QFETCH(QString, fixture);
        PageRig rig;
        const VirtualDeviceScenario s = isMouse ? mouseOf(7) : keyboardOf(model, 7);
        VirtualHidDevice *device = rig.bus().addDevice(s);
        DDevicePage &page = rig.page;
        QVERIFY(page.updateHidDeviceList({recordOf(device, model.toLatin1().constData(), isMouse ? 1 : 0)}));
        QVERIFY(waitUntilDeviceLoaded(page, device));

        const QString file = profileFileOf(model, serialOf(7));
        QCOMPARE(filesUnderUserConfig(), QDir(userConfigDir()).relativeFilePath(file));
        const QByteArray expected = fileBytes(QStringLiteral(QARVIX_FIXTURES_DIR "/profiles/") + fixture);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(linesOf(fileBytes(file)), linesOf(expected));
        QCOMPARE(page.m_currentProfileIndex, 1);
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Profile1"));
        QCOMPARE(page.m_profileXmlPath, file);
    }

    // The new profile file is saved once, whole: its records are not saved
    // one by one into it. The folder is made beforehand so that a watch on
    // it sees every save (the store renames a finished file into place; a
    // direct write would show as a closed written file).
    void firstLoadSavesTheFileOnce_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("isMouse");
        QTest::newRow("keyboard") << "BalmunRGB" << false;
        QTest::newRow("keyboard, side light 1") << "DaskelRGB" << false;
        QTest::newRow("mouse") << "MalvenRGB" << true;
    }
    void firstLoadSavesTheFileOnce()
    {
        QFETCH(QString, model);
        QFETCH(bool, isMouse);
        PageRig rig;
        const QString file = profileFileOf(model, serialOf(8));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                                  IN_MOVED_TO | IN_CLOSE_WRITE)
                >= 0);
        VirtualHidDevice *device = rig.bus().addDevice(isMouse ? mouseOf(8) : keyboardOf(model, 8));
        QVERIFY(rig.page.updateHidDeviceList({recordOf(device, model.toLatin1().constData(), isMouse ? 1 : 0)}));
        QVERIFY(waitUntilDeviceLoaded(rig.page, device));
        const int saves = savesOf(watch, "qarvixProFile.xml");
        close(watch);
        QCOMPARE(saves, 1);
        QCOMPARE(rig.page.m_profileXmlPath, file);
        QCOMPARE(rig.page.m_currentProfileIndex, 1);
    }

    // The same model with another serial number gets a file of its own; a
    // device that comes back keeps its file, its profiles and the profile
    // it had chosen.
    void eachSerialHasItsOwnFileAndAReturningDeviceKeepsIt()
    {
        PageRig rig;
        VirtualHidDevice *first = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 1));
        DDevicePage &page = rig.page;
        xmlInterface &store = rig.store;
        QVERIFY(page.updateHidDeviceList({keyboardRecord(first)}));
        QVERIFY(waitUntilDeviceLoaded(page, first));
        const QString firstFile = profileFileOf(QStringLiteral("BalmunRGB"), serialOf(1));
        QVERIFY(QFileInfo(firstFile).isFile());

        // The user adds a second profile and makes it current.
        store.addConfig(firstFile, "2", "Evening", "", "", 0);
        store.setProfileIndex(firstFile, 2);

        removeDevice(page, rig.bus(), first, {});
        QCOMPARE(page.m_deviceItemList.size(), 0);

        VirtualHidDevice *second = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 2));
        addDevice(page, {keyboardRecord(second)});
        QVERIFY(waitUntilDeviceLoaded(page, second));
        const QString secondFile = profileFileOf(QStringLiteral("BalmunRGB"), serialOf(2));
        QVERIFY(QFileInfo(secondFile).isFile());
        QCOMPARE(currentPath(page), second->vendorPath());
        QCOMPARE(page.m_currentProfileIndex, 1);

        rig.bus().plug(first);
        addDevice(page, {keyboardRecord(second), keyboardRecord(first)});
        QCOMPARE(page.m_deviceItemList.size(), 2);
        // A second keyboard does not take over the current one.
        QCOMPARE(currentPath(page), second->vendorPath());
        page.onHomePageDeviceItemClicked(first->vendorPath());
        QVERIFY(waitUntilDeviceLoaded(page, first));
        QCOMPARE(page.m_currentProfileIndex, 2);
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Evening"));
        ProfileInfo info;
        store.getConfigInfo(firstFile, "1", info);
        QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
        QCOMPARE(filesUnderUserConfig().count(QLatin1Char(' ')), 1);
    }

    // A keyboard that arrives while another is current gets its link and
    // its own profile file for its key functions and light reports, also
    // when its serial number comes after the page's wait for it; the
    // current device keeps its profile file.
    void anArrivalLeavesTheCurrentDevicesFile_data()
    {
        QTest::addColumn<bool>("lateSerial");
        QTest::newRow("serial number told in the wait") << false;
        QTest::newRow("serial number told after the wait") << true;
    }
    void anArrivalLeavesTheCurrentDevicesFile()
    {
        QFETCH(bool, lateSerial);
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *a = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 17));
        QVERIFY(page.updateHidDeviceList({keyboardRecord(a)}));
        QVERIFY(waitUntilDeviceLoaded(page, a));
        const QString fileOfA = profileFileOf(QStringLiteral("BalmunRGB"), serialOf(17));
        QCOMPARE(page.m_profileXmlPath, fileOfA);

        VirtualHidDevice *b = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 18));
        if (lateSerial) {
            b->holdAnswers(HidReport::CmdSerialNumber, true);
            page.m_linkWaitMs = 50;
        }
        addDevice(page, {keyboardRecord(a), keyboardRecord(b)});
        DDeviceKeyboardLink *linkOfB = linkOf(page, b);
        QVERIFY(linkOfB);
        if (lateSerial) {
            QVERIFY(linkOfB->getCurrentSN().isEmpty());
            QCOMPARE(linkOfB->profileFile(), QString());
            b->holdAnswers(HidReport::CmdSerialNumber, false);
        }
        // Its serial number may come after the page's wait for it.
        QVERIFY(testsupport::waitUntil([linkOfB] { return !linkOfB->getCurrentSN().isEmpty(); }));
        QCOMPARE(linkOfB->profileFile(), profileFileOf(QStringLiteral("BalmunRGB"), serialOf(18)));
        QVERIFY(testsupport::isDeviceLoaded(page, a->vendorPath()));
        QCOMPARE(page.m_profileXmlPath, fileOfA);
        QCOMPARE(linkOf(page, a)->profileFile(), fileOfA);
    }

    // Without a serial number (the device never answers the query; an
    // answer that is not a serial number gets a new one written) or model
    // name a device gets no file and no store, and the page has no
    // transport for it.
    void aDeviceWithoutSerialOrModelGetsNoFile_data()
    {
        QTest::addColumn<bool>("serialAnswered");
        QTest::addColumn<QByteArray>("listedName");
        QTest::newRow("no serial number") << false << QByteArray("BalmunRGB");
        QTest::newRow("empty model name") << true << QByteArray();
    }
    void aDeviceWithoutSerialOrModelGetsNoFile()
    {
        QFETCH(bool, serialAnswered);
        QFETCH(QByteArray, listedName);
        PageRig rig;
        VirtualDeviceScenario s = keyboardOf(QStringLiteral("BalmunRGB"), 3);
        if (!serialAnswered)
            s.silent = {0x15};
        VirtualHidDevice *device = rig.bus().addDevice(s);
        DDevicePage &page = rig.page;
        page.updateHidDeviceList({recordOf(device, listedName.constData(), 0)});
        // A serial number that comes after the page's wait loads nothing
        // either.
        if (serialAnswered) {
            DDeviceKeyboardLink *link = linkOf(page, device);
            QVERIFY(link);
            QVERIFY(testsupport::waitUntil([link] { return !link->getCurrentSN().isEmpty(); }));
        }

        QCOMPARE(filesUnderUserConfig(), QString());
        QCOMPARE(QDir(userConfigDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!page.getCurrentHidInterface());
        QCOMPARE(page.m_profileXmlPath, QString());
        // The row stays, and the page does not crash on the tabs.
        QVERIFY(rowOf(page, device));
        page.onCurIndexChangedMainPage(1);
        page.onCurIndexChangedMainPage(0);
    }

    // A profile file that does not parse is set aside, byte for byte, and
    // a default profile takes its place.
    void aDamagedProfileIsSetAsideAndReplaced()
    {
        const QString file = profileFileOf(QStringLiteral("BalmunRGB"), serialOf(4));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        const QByteArray damaged("<?xml version=\"1.0\"?>\n<root profileIndex=\"2\"><config index=");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        PageRig rig;
        VirtualHidDevice *device = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 4));
        DDevicePage &page = rig.page;
        xmlInterface &store = rig.store;
        QVERIFY(page.updateHidDeviceList({keyboardRecord(device)}));
        QVERIFY(waitUntilDeviceLoaded(page, device));

        const QStringList aside =
            QFileInfo(file).dir().entryList({QStringLiteral("qarvixProFile.xml.corrupt-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(fileBytes(QFileInfo(file).dir().filePath(aside.first())), damaged);
        QCOMPARE(page.m_currentProfileIndex, 1);
        ProfileInfo info;
        store.getConfigInfo(file, "1", info);
        QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
    }

    // A profile folder that cannot be made (a file stands in its place):
    // the user is told, nothing is written, the device still shows.
    void aProfileFolderThatCannotBeMadeIsReported()
    {
        {
            QFile blocker(userConfigDir() + QStringLiteral("/BalmunRGB"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        PageRig rig;
        VirtualHidDevice *device = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 5));
        DDevicePage &page = rig.page;
        QVERIFY(page.updateHidDeviceList({keyboardRecord(device)}));
        QVERIFY(waitUntilDeviceLoaded(page, device));

        QCOMPARE(page.m_notice->text(), QStringLiteral("The profile cannot be saved"));
        QCOMPARE(filesUnderUserConfig(), QStringLiteral("BalmunRGB"));
        QCOMPARE(currentPath(page), device->vendorPath());
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
    }

    // The per-model rules: the sleep-settings read for two models, once
    // per load; the screen tab for three; the light tab hidden for two.
    void modelRules_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("sleepChecks");
        QTest::addColumn<bool>("screenTab");
        QTest::addColumn<bool>("lightTab");
        QTest::newRow("BuraskBTRGB") << "BuraskBTRGB" << 1 << false << true;
        QTest::newRow("BunwelBTRGB") << "BunwelBTRGB" << 1 << false << true;
        QTest::newRow("BalmunRGB") << "BalmunRGB" << 0 << false << true;
        QTest::newRow("DaglinBTRGB") << "DaglinBTRGB" << 0 << true << true;
        QTest::newRow("BudrovBTRGB") << "BudrovBTRGB" << 0 << true << true;
        QTest::newRow("BannikBTRGB") << "BannikBTRGB" << 0 << true << true;
        QTest::newRow("Dondor") << "Dondor" << 0 << false << false;
        QTest::newRow("Dombry") << "Dombry" << 0 << false << false;
    }
    void modelRules()
    {
        QFETCH(QString, model);
        QFETCH(int, sleepChecks);
        QFETCH(bool, screenTab);
        QFETCH(bool, lightTab);
        PageRig rig;
        VirtualHidDevice *device = rig.bus().addDevice(keyboardOf(model, 6));
        DDevicePage &page = rig.page;
        QVERIFY(page.updateHidDeviceList({keyboardRecord(device)}));
        QVERIFY(waitUntilDeviceLoaded(page, device));

        QCOMPARE(!form(page)->pushButton_PerformanceChang->isHidden(), screenTab);
        QCOMPARE(!form(page)->pushButton_Led->isHidden(), lightTab);
        // The report goes out on the transport's thread, after what was
        // queued before it. (The transport's own status queries, 0x01,
        // cannot mark that: one may have gone out before the load.)
        QVERIFY(waitUntilQueuedArrived(page.getCurrentHidInterface(), device));
        QCOMPARE(sleepChecksOf(device), sleepChecks);
    }

    // A device that answers late ends the wait when it answers; one that
    // never gives its effect lists is waited for once, not twice, and the
    // page loads it anyway. The wait is lengthened so that the rest of the
    // load, however slow the machine, stays far below one wait.
    void theWaitEndsWithTheAnswer_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("answers");
        QTest::newRow("at once") << 0 << true;
        QTest::newRow("after 300 ms") << 300 << true;
        QTest::newRow("never") << 0 << false;
    }
    void theWaitEndsWithTheAnswer()
    {
        QFETCH(int, delayMs);
        QFETCH(bool, answers);
        PageRig rig;
        DDevicePage &page = rig.page;
        page.m_linkWaitMs = answers ? 30000 : 6000;
        VirtualDeviceScenario s = keyboardOf(QStringLiteral("BalmunRGB"), 8);
        if (!answers)
            s.silent = {0x02};
        else if (delayMs)
            s.answerDelays.insert(0x02, delayMs);
        VirtualHidDevice *device = rig.bus().addDevice(s);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(page.updateHidDeviceList({keyboardRecord(device)}));
        const qint64 took = clock.elapsed();

        DDeviceKeyboardLink *link = linkOf(page, device);
        QCOMPARE(link->isLightTypeListReceived(), answers);
        QCOMPARE(currentPath(page), device->vendorPath());
        QVERIFY(QFileInfo(profileFileOf(QStringLiteral("BalmunRGB"), serialOf(8))).isFile());
        if (answers) {
            QVERIFY2(took >= delayMs && took < page.m_linkWaitMs / 2, qPrintable(QString::number(took)));
            QCOMPARE(link->getSideLightTypeList().ids, device->scenario().sideEffects);
        } else {
            // One full wait, not one per step of the load.
            QVERIFY2(took >= page.m_linkWaitMs - 50 && took < 2 * page.m_linkWaitMs - 50,
                     qPrintable(QString::number(took)));
        }
    }

    // While a silent device is waited for, a new device list and an
    // arrival are held back and run afterwards; a switch is ignored.
    void listChangesInAWaitRunAfterIt()
    {
        PageRig rig;
        VirtualDeviceScenario silentOne = keyboardOf(QStringLiteral("BalmunRGB"), 9);
        silentOne.silent = {0x02};
        VirtualHidDevice *slow = rig.bus().addDevice(silentOne);
        VirtualHidDevice *mouse = rig.bus().addDevice(mouseOf(15));
        const hidStructInfo mouseRecord = recordOf(mouse, "MalvenRGB", 1);
        DDevicePage &page = rig.page;

        bool queuedListBuilt = true;
        int rowsInTheWait = -1;
        QString currentInTheWait;
        testsupport::RunOnceWhen inTheWait([&] { return page.m_isWaitingForDevice; }, [&] {
            queuedListBuilt = page.updateHidDeviceList({keyboardRecord(slow), mouseRecord});
            page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
            page.onHomePageDeviceItemClicked(mouse->vendorPath());
            rowsInTheWait = page.m_deviceItemList.size();
            currentInTheWait = currentPath(page);
        });
        QVERIFY(page.updateHidDeviceList({keyboardRecord(slow)}));
        QVERIFY(inTheWait.ran);
        QVERIFY(!queuedListBuilt);
        QCOMPARE(rowsInTheWait, 1);
        QCOMPARE(currentInTheWait, QString());
        QCOMPARE(currentPath(page), slow->vendorPath());

        // The arrival runs once the load is over: the mouse, another kind,
        // gets its row and becomes current.
        QVERIFY(testsupport::waitUntil([&] { return page.m_deviceItemList.size() == 2; }));
        QVERIFY(waitUntilDeviceLoaded(page, mouse));
        QVERIFY(QFileInfo(profileFileOf(QStringLiteral("MalvenRGB"), mouse->serial())).isFile());
        QVERIFY(!page.isListChangeQueued());
    }

    // A receiver without its keyboard, alone in the list: its row is
    // hidden, it has a link but no profile, and the page shows its tip.
    void aReceiverAloneLoadsNothing()
    {
        PageRig rig;
        VirtualDeviceScenario s = VirtualDeviceScenario::dongle();
        s.serial = serialOf(10);
        s.connectionMode = 1;
        s.is24GValid = 1;
        VirtualHidDevice *receiver = rig.bus().addDevice(s);
        DDevicePage &page = rig.page;
        page.updateHidDeviceList({recordOf(receiver, "Dongle", 0)});

        QVERIFY(rowOf(page, receiver));
        QVERIFY(rowOf(page, receiver)->isHidden());
        QVERIFY(linkOf(page, receiver));
        QCOMPARE(page.m_profileXmlPath, QString());
        QVERIFY(!page.getCurrentHidInterface());
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Profile 1"));
        QCOMPARE(filesUnderUserConfig(), QString());
        // The home page cannot open it either.
        page.onHomePageDeviceItemClicked(receiver->vendorPath());
        QVERIFY(!page.getCurrentHidInterface());
    }

    // Links are numbered in list order; a device that returns gets the
    // next number.
    void linksAreNumberedInListOrder()
    {
        PageRig rig;
        VirtualHidDevice *a = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 11));
        VirtualHidDevice *b = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 12));
        VirtualHidDevice *m = rig.bus().addDevice(mouseOf(16));
        const QList<hidStructInfo> all{keyboardRecord(a), keyboardRecord(b), recordOf(m, "MalvenRGB", 1)};
        DDevicePage &page = rig.page;
        QVERIFY(page.updateHidDeviceList(all));
        QCOMPARE(linkOf(page, a)->linkIndex(), 1);
        QCOMPARE(linkOf(page, b)->linkIndex(), 2);
        QCOMPARE(linkOf(page, m)->linkIndex(), 3);

        removeDevice(page, rig.bus(), b, {all.at(0), all.at(2)});
        QVERIFY(!linkOf(page, b));
        rig.bus().plug(b);
        addDevice(page, all);
        QCOMPARE(linkOf(page, b)->linkIndex(), 4);
        QCOMPARE(linkOf(page, a)->linkIndex(), 1);
    }

    // Switching from the list row and from the home page loads the other
    // device with its own profile file; the current row is marked.
    void switchingBetweenTwoKeyboards()
    {
        PageRig rig;
        VirtualHidDevice *a = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 13));
        VirtualHidDevice *b = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 14));
        DDevicePage &page = rig.page;
        QVERIFY(page.updateHidDeviceList({keyboardRecord(a), keyboardRecord(b)}));
        QVERIFY(waitUntilDeviceLoaded(page, a));

        page.onHomePageDeviceItemClicked(b->vendorPath());
        QVERIFY(waitUntilDeviceLoaded(page, b));
        QCOMPARE(page.m_profileXmlPath, profileFileOf(QStringLiteral("BalmunRGB"), serialOf(14)));
        QVERIFY(isMarked(page, b));
        QVERIFY(!isMarked(page, a));

        emit rowOf(page, a)->sigDeviceItemPressed();
        QVERIFY(waitUntilDeviceLoaded(page, a));
        QCOMPARE(page.m_profileXmlPath, profileFileOf(QStringLiteral("BalmunRGB"), serialOf(13)));
        QVERIFY(isMarked(page, a));
        QVERIFY(!isMarked(page, b));
        QCOMPARE(filesUnderUserConfig().count(QLatin1Char(' ')), 1);
    }

    // A device whose serial number comes only after the page's wait ran
    // out is still loaded: when the answer comes, with its own profile
    // file. The device keeps the answer back until the wait is over. An
    // answer that comes while a question is open is taken once the
    // question is over.
    void aDeviceThatAnswersAfterTheWaitIsLoaded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("first list") << "list";
        QTest::newRow("arrival") << "arrival";
        QTest::newRow("answer while a question is open") << "question";
    }
    void aDeviceThatAnswersAfterTheWaitIsLoaded()
    {
        QFETCH(QString, how);
        PageRig rig;
        DDevicePage &page = rig.page;
        QList<hidStructInfo> list;
        if (how == QLatin1String("arrival")) {
            page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
            VirtualHidDevice *first = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 19));
            list.append(keyboardRecord(first));
            QVERIFY(page.updateHidDeviceList(list));
            QVERIFY(page.getCurrentHidInterface());
        }
        // The mouse arriving beside a keyboard is shown: another kind.
        VirtualHidDevice *late = mouseArrives(page, rig.bus(), list, mouseOf(20), true);
        const QString file = profileFileOf(QStringLiteral("MalvenRGB"), serialOf(20));
        QCOMPARE(currentPath(page), late->vendorPath());
        QVERIFY(!page.getCurrentHidInterface());
        QVERIFY(page.m_profileXmlPath != file);

        DDeviceKeyboardLink *link = linkOf(page, late);
        QVERIFY(link);
        bool loadedInTheQuestion = false;
        if (how == QLatin1String("question")) {
            page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
                late->holdAnswers(HidReport::CmdSerialNumber, false);
                // The link tells the page as soon as it has the number.
                const bool answered = testsupport::waitUntil([link] { return !link->getCurrentSN().isEmpty(); });
                loadedInTheQuestion = !answered || page.getCurrentHidInterface() || page.m_profileXmlPath == file;
                return true;
            });
            QVERIFY(page.askQuestion(QStringLiteral("?")));
        } else {
            late->holdAnswers(HidReport::CmdSerialNumber, false);
        }
        QVERIFY(testsupport::waitUntil([&] {
            return page.m_profileXmlPath == file && page.getCurrentHidInterface() == link->getHidInterface();
        }));
        QVERIFY(!loadedInTheQuestion);
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(currentPath(page), late->vendorPath());
        QVERIFY(page.getCurrentHidInterface()->isLoopRunning());
        QVERIFY(isMarked(page, late));
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
    }

    // A device whose first serial-number answers are lost (not late: the
    // device drops the first one, or gives none to its first three queries)
    // is asked again, a second apart, and loaded with its own profile file,
    // alone or arriving beside a keyboard, whose file stays as it was.
    void aDeviceWhoseFirstSerialAnswerIsLostIsLoaded_data()
    {
        QTest::addColumn<bool>("besideAKeyboard");
        QTest::addColumn<int>("lost");
        QTest::newRow("alone") << false << 1;
        QTest::newRow("arriving beside a keyboard") << true << 1;
        QTest::newRow("alone, three answers lost") << false << 3;
        QTest::newRow("arriving beside a keyboard, three answers lost") << true << 3;
    }
    void aDeviceWhoseFirstSerialAnswerIsLostIsLoaded()
    {
        QFETCH(bool, besideAKeyboard);
        QFETCH(int, lost);
        PageRig rig;
        DDevicePage &page = rig.page;
        QList<hidStructInfo> list;
        QString keyboardFile;
        if (besideAKeyboard) {
            page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
            VirtualHidDevice *kb = rig.bus().addDevice(keyboardOf(QStringLiteral("BalmunRGB"), 21));
            list.append(keyboardRecord(kb));
            QVERIFY(page.updateHidDeviceList(list));
            keyboardFile = profileFileOf(QStringLiteral("BalmunRGB"), serialOf(21));
            QCOMPARE(page.m_profileXmlPath, keyboardFile);
        }
        const QByteArray keyboardBytes = fileBytes(keyboardFile);
        VirtualDeviceScenario s = mouseOf(22);
        if (lost == 1)
            s.droppedAnswers.insert(HidReport::CmdSerialNumber, 1);
        else
            s.silent = {HidReport::CmdSerialNumber};
        QElapsedTimer sinceOpen;
        sinceOpen.start();
        VirtualHidDevice *mouse = mouseArrives(page, rig.bus(), list, s, false);
        QCOMPARE(currentPath(page), mouse->vendorPath());
        // The device answers again once it has had its lost queries: it
        // settles whether to answer as it takes a query, so the first ones
        // stay unanswered (and more only if this runs late).
        testsupport::RunOnceWhen answersAgain([&] { return mouse->countOf(HidReport::CmdSerialNumber) >= lost; },
                                              [&] { mouse->setAnswerMissing(HidReport::CmdSerialNumber, false); });

        DDeviceKeyboardLink *link = linkOf(page, mouse);
        QVERIFY(link);
        const QString file = profileFileOf(QStringLiteral("MalvenRGB"), serialOf(22));
        QVERIFY(testsupport::waitUntil([&] {
            return page.m_profileXmlPath == file && page.getCurrentHidInterface() == link->getHidInterface();
        }));
        // The ask that is answered comes lost - 1 seconds after the first
        // (a lower bound only: a busy machine makes it later).
        const qint64 loadedAfter = sinceOpen.elapsed();
        QVERIFY2(loadedAfter >= (lost - 1) * 900, qPrintable(QString::number(loadedAfter)));
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(page.getCurrentHidInterface()->isLoopRunning());
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
        QCOMPARE(fileBytes(keyboardFile), keyboardBytes);
        QVERIFY(answersAgain.ran);
        QVERIFY(mouse->countOf(HidReport::CmdSerialNumber) > lost);
        // Loaded: nothing asks any more.
        QVERIFY(!isAskingForSerial(page));
    }

    // A device that never tells its serial number is asked five times
    // more, a second apart, the first at once (the open asked once
    // already); only when the last ask had its second does the page say
    // that it does not answer, in the toast and the profile name, and stop
    // asking.
    void aDeviceThatNeverAnswersIsToldAndNoLongerAsked()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        page.m_linkWaitMs = 50;
        VirtualDeviceScenario s = keyboardOf(QStringLiteral("BalmunRGB"), 23);
        s.silent = {HidReport::CmdSerialNumber};
        VirtualHidDevice *device = rig.bus().addDevice(s);
        QElapsedTimer sinceOpen;
        sinceOpen.start();
        page.updateHidDeviceList({keyboardRecord(device)});
        QCOMPARE(currentPath(page), device->vendorPath());
        QCOMPARE(form(page)->label_currentProfileName->fullText(), DDevicePage::tr("Loading..."));

        const QString noAnswer = DDevicePage::tr("The device does not answer, please plug it in again");
        QVERIFY(testsupport::waitUntil([&] { return page.m_notice->text() == noAnswer; }, testsupport::kLongWaitMs));
        // Not before the asks had their four seconds between them (a lower
        // bound only: a busy machine makes it later).
        const qint64 toldAfter = sinceOpen.elapsed();
        QVERIFY2(toldAfter >= 3800, qPrintable(QString::number(toldAfter)));
        QCOMPARE(form(page)->label_currentProfileName->fullText(), noAnswer);
        QVERIFY(page.findChild<QTimer *>(QStringLiteral("serialAskTimer")));
        QVERIFY(!isAskingForSerial(page));
        // Every ask queued has reached the device: the open's and five more.
        QVERIFY(waitUntilQueuedArrived(linkOf(page, device)->getHidInterface(), device));
        QCOMPARE(device->countOf(HidReport::CmdSerialNumber), 6);
        QVERIFY(!page.getCurrentHidInterface());
        QCOMPARE(filesUnderUserConfig(), QString());
        // The tabs say so too.
        page.m_notice->showNotice(QString());
        page.onMainTabClicked(1);
        QCOMPARE(page.m_notice->text(), noAnswer);
    }

    // While the device shown is not loaded (its serial-number answers held
    // back), what the page offers leaves every file as it is (the keyboard
    // loaded before keeps its profile and on-board files) and says what
    // stopped it; a page that asked nothing of it says it too.
    void whileTheDeviceShownIsNotLoadedNoFileChanges_data()
    {
        QTest::addColumn<QString>("edit");
        for (const char *edit : {"profile add", "profile rename", "profile delete", "profile import", "light panel OK",
                                 "key assignment", "on-board download"})
            QTest::newRow(edit) << QString::fromLatin1(edit);
    }
    void whileTheDeviceShownIsNotLoadedNoFileChanges()
    {
        QFETCH(QString, edit);
        DevicePageRig rig;
        DDevicePage &page = rig.page;
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        rig.file = outside.filePath(QStringLiteral("import.xml"));
        rig.store.createXmlFile(rig.file);
        rig.store.addConfig(rig.file, "1", "Imported", "", "", 0);

        page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *kb = rig.bus().addDevice(keyboardOf(QStringLiteral("BormetRGB"), 24));
        QList<hidStructInfo> list{keyboardRecord(kb)};
        QVERIFY(page.updateHidDeviceList(list));
        QCOMPARE(page.m_profileXmlPath, profileFileOf(QStringLiteral("BormetRGB"), serialOf(24)));

        // What the user did on the keyboard before the mouse came.
        QPointer<profileListItem> secondProfile;
        if (edit == QLatin1String("profile delete")) {
            form(page)->pushButton_Add->click();
            page.loadProfileList(0);
            for (profileListItem *row : qAsConst(page.m_profileItemList))
                if (row->profileIndex() == QLatin1String("2"))
                    secondProfile = row;
            QVERIFY(secondProfile);
        } else if (edit == QLatin1String("light panel OK")) {
            page.onMainTabClicked(1);
            QVERIFY(page.m_isLightTabShown);
        } else if (edit == QLatin1String("key assignment")) {
            page.onKeyboardClicked(4, QStringLiteral("A"));
            page.onCurIndexChanged_Key(2);
            page.m_changeKeyPage->setCapturedKey(5);
        } else if (edit == QLatin1String("on-board download")) {
            page.onCurIndexChangedSelMode(1);
            QVERIFY(page.onboardPage());
        }

        // The mouse arrives, another kind: shown, its serial number held.
        VirtualHidDevice *mouse = mouseArrives(page, rig.bus(), list, mouseOf(25), true);
        QCOMPARE(currentPath(page), mouse->vendorPath());
        QVERIFY(!page.getCurrentHidInterface());

        const QMap<QString, QByteArray> before = userConfigFileBytes();
        QVERIFY(before.size() > 1);
        page.m_notice->showNotice(QString());

        if (edit == QLatin1String("profile add")) {
            form(page)->pushButton_Add->click();
        } else if (edit == QLatin1String("profile rename")) {
            form(page)->textEdit_profileName->setPlainText(QStringLiteral("Renamed"));
            form(page)->pushButton_OK->click();
        } else if (edit == QLatin1String("profile delete")) {
            QVERIFY(secondProfile);
            emit secondProfile->sigDeleteProfile(QStringLiteral("2"), QStringLiteral("Profile2"));
        } else if (edit == QLatin1String("profile import")) {
            form(page)->pushButton_Import->click();
        } else if (edit == QLatin1String("light panel OK")) {
            ColorWheelTool *panel = page.m_colorWheelTool;
            lightedit::moveBrightness(panel, lightedit::editedBrightness(panel->getColorInfoData()));
            panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        } else if (edit == QLatin1String("key assignment")) {
            page.m_changeKeyPage->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        } else if (edit == QLatin1String("on-board download")) {
            form(page)->toolButton_OnboardDownload->click();
        }

        const QMap<QString, QByteArray> after = userConfigFileBytes();
        QCOMPARE(after.keys(), before.keys());
        for (const QString &file : before.keys())
            QVERIFY2(after.value(file) == before.value(file), qPrintable(file));
        const QStringList told{DDevicePage::tr("Loading..."),
                               DDevicePage::tr("The device does not answer, please plug it in again")};
        QVERIFY2(told.contains(page.m_notice->text()), qPrintable(page.m_notice->text()));
        QVERIFY(!page.getCurrentHidInterface());
    }
};

QTEST_MAIN(TestDevicePageLoad)
#include "tst_devicepageload.moc"
