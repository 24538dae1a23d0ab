// The serial number of an upgraded keyboard, through the main window on
// virtual devices: the upgrade wipes the keyboard's number, and however and
// whenever the keyboard comes back it is given its own number again and
// finds its profiles (no new profile folder). Each keyboard is upgraded
// beside another keyboard, the one shown.

#include "appservices.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "deviceload.h"
#include "dmainwidget.h"
#include "dupdatefirmwaredia.h"
#include "firmwaremainwindow.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "mainwindowonbus.h"
#include "owedserials.h"
#include "protocol/bootloader.h"
#include "readonlyfolder.h"
#include "updatefirmwareinfoitem.h"
#include "waiting.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace hidtest;
using firmwaretest::limitReturnOnceRunning;
using firmwaretest::rowOf;
using firmwaretest::settled;
using firmwaretest::upgradeButton;
using testsupport::mainWindowOn;

namespace {

const QString kUpgradedModel = QStringLiteral("BalmunRGB");
const QString kShownModel = QStringLiteral("BormetRGB");

// The profile folders kept under a model, one per serial number.
QStringList profileFolders(const QString &model)
{
    return QDir(DDataManager::getInstance()->getUserConfigDir() + QLatin1Char('/') + model)
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The numbers owed on disk now.
QList<OwedSerial> owedOnDisk()
{
    return OwedSerials(AppServices::owedSerialsFile()).entries();
}

// Whether the scanner lists a device at the path (its scan over).
bool scannerLists(DMainWidget *w, const QString &path)
{
    if (w->scanner()->isScanning())
        return false;
    for (const hidStructInfo &info : w->scanner()->getHidStructInfoList())
        if (QString::fromLatin1(info.hidPath) == path)
            return true;
    return false;
}

// A keyboard of the upgraded model that never had a serial number, at the
// firmware version given.
VirtualDeviceScenario keyboardWithoutNumber(const QString &version)
{
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(kUpgradedModel);
    s.serial.clear();
    s.firmwareVersion = version;
    return s;
}

// The text the upgrade window shows when the number cannot be kept.
QString notStoredText()
{
    return DUpdateFirmwareDia::tr("Upgrade not started: the serial number cannot be saved");
}

} // namespace

class TestUpgradeSerials : public QObject
{
    Q_OBJECT

    // The keyboard to upgrade (BalmunRGB, number 1, wiped by its upgrade),
    // the keyboard shown (BormetRGB, number 2) and what else a test adds,
    // on a main window.
    struct Rig
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualHidDevice *upgraded = nullptr;
        VirtualHidDevice *shown = nullptr;
        std::unique_ptr<DMainWidget> w;
        QStringList foldersBefore;

        // A writer held by the bootloader would hold the window's end.
        ~Rig()
        {
            if (VirtualBootloader *boot = bus.bootloader())
                boot->holdFrom(-1);
        }
    };

    static VirtualDeviceScenario upgradedKeyboard()
    {
        VirtualDeviceScenario s = keyboardWithSerial(kUpgradedModel, 1);
        s.wipeSerialOnUpgrade = true;
        return s;
    }

    // Plugs in the keyboards (and the other devices), opens the window on
    // them and shows the other keyboard; the keyboard to upgrade has told
    // its number.
    static bool open(Rig &rig, const VirtualDeviceScenario &upgraded,
                     const QList<VirtualDeviceScenario> &others = {})
    {
        rig.upgraded = rig.bus.addDevice(upgraded);
        rig.shown = rig.bus.addDevice(keyboardWithSerial(kShownModel, 2));
        for (const VirtualDeviceScenario &s : others)
            rig.bus.addDevice(s);
        rig.w = mainWindowOn(rig.bus);
        if (!settled(rig.w.get(), 2 + others.size()))
            return false;
        DDevicePage *page = rig.w->devicePage();
        // Each keyboard loaded once: its profile folder is there.
        if (!show(rig, rig.upgraded) || !show(rig, rig.shown))
            return false;
        if (!firmwaretest::serialKnown(page, rig.upgraded))
            return false;
        rig.foldersBefore = profileFolders(kUpgradedModel);
        return rig.foldersBefore.contains(serialOf(1));
    }

    // Shows a device and waits until it is loaded.
    static bool show(Rig &rig, VirtualHidDevice *device)
    {
        DDevicePage *page = rig.w->devicePage();
        page->onHomePageDeviceItemClicked(device->vendorPath());
        return testsupport::waitUntilDeviceLoaded(*page, device);
    }

    // Opens the upgrade window and clicks the upgraded keyboard's row.
    static DUpdateFirmwareDia *startUpgrade(Rig &rig, VirtualHidDevice *device)
    {
        if (!rig.w->upgradeWindow() && !rig.w->collectUpgradeableDevices(1))
            return nullptr;
        DUpdateFirmwareDia *dia = rig.w->upgradeWindow();
        QAbstractButton *button = upgradeButton(rowOf(dia, device));
        if (!button || !button->isEnabled())
            return nullptr;
        button->click();
        return dia;
    }

    // Upgrades the keyboard and waits for the transfer's end, the keyboard
    // kept away (its scenario has backAfterUpgrade false and
    // bootloaderHoldFrom 100) until its hand-over is out of time.
    static bool upgradeKeptAway(Rig &rig, VirtualHidDevice *keyboard)
    {
        DDevicePage *page = rig.w->devicePage();
        QSignalSpy settledSpy(page, &DDevicePage::sigUpgradedDeviceSettled);
        DUpdateFirmwareDia *dia = startUpgrade(rig, keyboard);
        // A short limit once its transfer runs.
        const bool outOfTime = dia && limitReturnOnceRunning(rig.bus, dia, 200)
                               && testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }, testsupport::kLongWaitMs)
                               && settledSpy.first().first().toInt() == DDevicePage::UpgradeOutOfTime
                               && keyboard->upgradeChunks() == 683;
        if (dia)
            dia->bootloaderUpgrade()->setArrivalTimeout(firmware::BootloaderUpgrade::kArrivalTimeoutMs);
        return outOfTime;
    }

    // Upgrades the keyboard, which stays away after its transfer (its
    // scenario has backAfterUpgrade false): returns the window once the
    // transfer is whole and the keyboard's link is gone.
    static DUpdateFirmwareDia *upgradeAndAway(Rig &rig, VirtualHidDevice *keyboard)
    {
        const QString path = keyboard->vendorPath();
        DUpdateFirmwareDia *dia = startUpgrade(rig, keyboard);
        if (!dia || !firmwaretest::waitUntilRowComplete(rowOf(dia, keyboard))
            || !testsupport::waitUntil([&] { return !rig.w->devicePage()->getDeviceLinkMap().contains(path); }))
            return nullptr;
        return dia;
    }

    // The keyboard holds its own number n again and, shown, is loaded from
    // its own profile file: no folder was made for another number.
    static void checkOwnNumberBack(Rig &rig, VirtualHidDevice *keyboard, int n = 1)
    {
        // Upgraded (and its number wiped then: one step of the bus's).
        QVERIFY(testsupport::waitUntil(
            [&] { return keyboard->scenario().firmwareVersion == QLatin1String("V1.03"); }, testsupport::kLongWaitMs));
        QVERIFY(testsupport::waitUntil([&] { return keyboard->serial() == serialOf(n); }));
        if (!rig.w->isQuitting()) {
            QVERIFY(show(rig, keyboard));
            const DDeviceKeyboardLink *link = rig.w->devicePage()->getDeviceLinkMap().value(keyboard->vendorPath());
            QVERIFY(link && link->profileFile().contains(serialOf(n)));
        }
        QCOMPARE(profileFolders(kUpgradedModel), rig.foldersBefore);
        QCOMPARE(profileFolders(kShownModel), QStringList{serialOf(2)});
    }

private slots:
    void initTestCase()
    {
        firmwaretest::storeCurrentVersion();
        setSupportedList();
    }

    // Each test starts with nothing owed.
    void init() { firmwaretest::clearOwedSerials(); }

    // The keyboard's first serial-number answer after it comes back is
    // lost; it is not the keyboard shown. It is asked again and given its
    // number.
    void firstAnswerLostBesideTheKeyboardShown()
    {
        Rig rig;
        QVERIFY(open(rig, upgradedKeyboard()));
        // Its next answer, the first after its return.
        rig.upgraded->setAnswerDropped(HidReport::CmdSerialNumber, 1);
        QVERIFY(startUpgrade(rig, rig.upgraded));
        checkOwnNumberBack(rig, rig.upgraded);
        QVERIFY(testsupport::waitUntil([&] { return !rig.w->isEndWaitingForDevices(); }));
        rig.w->devicePage()->stopAllDevices();
    }

    // The keyboard is not back within the limit (pulled out as the
    // transfer succeeds); the mouse is upgraded then, and the keyboard
    // plugged in after that.
    void backAfterTheLimitOnceTheMouseWasUpgraded()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.backAfterUpgrade = false;
        s.bootloaderHoldFrom = 100;
        VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
        mouse.serial = serialOf(3);
        QVERIFY(open(rig, s, {mouse}));
        VirtualHidDevice *mouseDevice = rig.bus.devices().last();
        DDevicePage *page = rig.w->devicePage();
        QSignalSpy settledSpy(page, &DDevicePage::sigUpgradedDeviceSettled);
        DUpdateFirmwareDia *dia = startUpgrade(rig, rig.upgraded);
        QVERIFY(dia);
        // A short limit once the transfer runs.
        QVERIFY(limitReturnOnceRunning(rig.bus, dia, 200));
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }, testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::UpgradeOutOfTime));
        QVERIFY(!rig.w->isEndWaitingForDevices());

        dia->bootloaderUpgrade()->setArrivalTimeout(firmware::BootloaderUpgrade::kArrivalTimeoutMs);
        QVERIFY(startUpgrade(rig, mouseDevice));
        QVERIFY(testsupport::waitUntil([&] { return settledSpy.size() == 2; }, testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.last().first().toInt(), int(DDevicePage::SerialInPlace));
        QCOMPARE(mouseDevice->scenario().firmwareVersion, QStringLiteral("V1.03"));

        rig.bus.plug(rig.upgraded);
        checkOwnNumberBack(rig, rig.upgraded);
        dia->reject();
        page->stopAllDevices();
    }

    // The keyboard drops off the bus once more right after its restart,
    // before its number is written, and comes back.
    void goneAndBackBeforeItsNumberIsWritten()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.dropAfterUpgradeMs = 1500;
        QVERIFY(open(rig, s));
        QVERIFY(startUpgrade(rig, rig.upgraded));
        checkOwnNumberBack(rig, rig.upgraded);
        // Back for good: nothing is written any more.
        QVERIFY(testsupport::waitUntil([&] { return !rig.w->isEndWaitingForDevices(); }));
        rig.w->devicePage()->stopAllDevices();
    }

    // The keyboard's node is renumbered on its return: another path.
    void backAtAnotherPath()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.newPathsAfterUpgrade = true;
        QVERIFY(open(rig, s));
        const QString before = rig.upgraded->vendorPath();
        QSignalSpy settledSpy(rig.w->devicePage(), &DDevicePage::sigUpgradedDeviceSettled);
        QVERIFY(startUpgrade(rig, rig.upgraded));
        checkOwnNumberBack(rig, rig.upgraded);
        QVERIFY(rig.upgraded->vendorPath() != before);
        // Its link at the new path had it written back: the hand-over
        // ends with it.
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }));
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::SerialInPlace));
        rig.w->devicePage()->stopAllDevices();
    }

    // A keyboard behind its 2.4 GHz receiver: the receiver is back from
    // its bootloader before the keyboard is back on the air, and answers
    // as "Dongle" meanwhile.
    void throughItsReceiverBackFirst()
    {
        Rig rig;
        VirtualDeviceScenario s = VirtualDeviceScenario::dongle(kUpgradedModel);
        s.serial = serialOf(1);
        s.chipFamily = QStringLiteral("NUC121"); // the keyboard's image fits it
        s.wipeSerialOnUpgrade = true;
        s.keyboardAwayAfterUpgrade = true;
        QVERIFY(open(rig, s));
        QVERIFY(startUpgrade(rig, rig.upgraded));
        QVERIFY(testsupport::waitUntil([&] { return rig.upgraded->upgradeChunks() > 0; }, testsupport::kLongWaitMs));
        // The receiver alone is asked who it is and answers "Dongle".
        const int asked = rig.upgraded->countOf(HidReport::CmdDeviceInfo);
        QVERIFY(testsupport::waitUntil([&] { return rig.upgraded->countOf(HidReport::CmdDeviceInfo) > asked; }));
        // The bus is scanned every second while the keyboard is away...
        auto *rescan = rig.w->findChild<QTimer *>(QStringLiteral("receiverRescanTimer"));
        QVERIFY(rescan && rescan->isActive());
        // (Connected after the main window: this runs once it has taken the
        // hand-over's end.)
        int scanningAtTheEnd = -1;
        connect(rig.w->devicePage(), &DDevicePage::sigUpgradedDeviceSettled, rig.w.get(),
                [&] { scanningAtTheEnd = rescan->isActive() ? 1 : 0; });
        rig.upgraded->setReceiverKeyboardPresent(true);
        checkOwnNumberBack(rig, rig.upgraded);
        // ...and no more from the hand-over's end.
        QVERIFY(testsupport::waitUntil([&] { return !rig.w->devicePage()->isAwaitingUpgradedDevice(); }));
        QCOMPARE(scanningAtTheEnd, 0);
        QVERIFY(!rescan->isActive());
        rig.w->devicePage()->stopAllDevices();
    }

    // The program's windows end before the keyboard is back (it was pulled
    // out as the transfer succeeded); a new main window on the same folders
    // (as the next start) finds the keyboard plugged in.
    void backAtTheNextStart()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.backAfterUpgrade = false;
        QVERIFY(open(rig, s));
        DUpdateFirmwareDia *dia = startUpgrade(rig, rig.upgraded);
        QVERIFY(dia);
        UpdateFirmwareInfoItem *row = rowOf(dia, rig.upgraded);
        QVERIFY(firmwaretest::waitUntilRowComplete(row));
        rig.w.reset();

        rig.w = mainWindowOn(rig.bus);
        QVERIFY(settled(rig.w.get(), 1));
        rig.bus.plug(rig.upgraded);
        checkOwnNumberBack(rig, rig.upgraded);
        DDeviceKeyboardLink *link = rig.w->devicePage()->getDeviceLinkMap().value(rig.upgraded->vendorPath());
        QVERIFY(link);
        QVERIFY(testsupport::waitUntil([&] { return link->profileFile().contains(serialOf(1)); }));
        rig.w->devicePage()->stopAllDevices();
    }

    // Two keyboards of one model, each kept away as its transfer succeeds
    // (the second upgraded once the first is past its limit): each comes
    // back at its own path to the number owed there, not to the first one
    // owed to the model.
    void twoOfOneModelEachGetTheirOwn()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.backAfterUpgrade = false;
        s.bootloaderHoldFrom = 100;
        VirtualDeviceScenario twin = s;
        twin.serial = serialOf(3);
        QVERIFY(open(rig, s, {twin}));
        VirtualHidDevice *second = rig.bus.devices().last();
        QVERIFY(show(rig, second));
        QVERIFY(show(rig, rig.shown));
        rig.foldersBefore = profileFolders(kUpgradedModel);
        QVERIFY(rig.foldersBefore.contains(serialOf(3)));
        QSignalSpy settledSpy(rig.w->devicePage(), &DDevicePage::sigUpgradedDeviceSettled);
        for (VirtualHidDevice *keyboard : {rig.upgraded, second}) {
            const int before = settledSpy.count();
            DUpdateFirmwareDia *dia = rig.w->upgradeWindow();
            if (dia)
                dia->bootloaderUpgrade()->setArrivalTimeout(firmware::BootloaderUpgrade::kArrivalTimeoutMs);
            dia = startUpgrade(rig, keyboard);
            QVERIFY(dia);
            // A short limit once its transfer runs.
            QVERIFY(limitReturnOnceRunning(rig.bus, dia, 200));
            QVERIFY(testsupport::waitUntil([&] { return settledSpy.count() == before + 1; }, testsupport::kLongWaitMs));
            QCOMPARE(settledSpy.last().first().toInt(), int(DDevicePage::UpgradeOutOfTime));
            QCOMPARE(keyboard->upgradeChunks(), 683);
        }
        rig.bus.plug(second);
        checkOwnNumberBack(rig, second, 3);
        rig.bus.plug(rig.upgraded);
        checkOwnNumberBack(rig, rig.upgraded);
        rig.w->upgradeWindow()->reject();
        rig.w->devicePage()->stopAllDevices();
    }

    // Two keyboards of one model upgraded one after another: the first
    // stays away past its limit, its number waiting on disk; the second
    // comes back at another node, a renumbered one or the node the first
    // left. Each gets its own number, the second within its hand-over.
    void twoOfOneModelOneAfterAnother_data()
    {
        QTest::addColumn<bool>("atFirstsNode");
        QTest::newRow("back at a renumbered node") << false;
        QTest::newRow("back at the first one's old node") << true;
    }
    void twoOfOneModelOneAfterAnother()
    {
        QFETCH(bool, atFirstsNode);
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.backAfterUpgrade = false;
        s.bootloaderHoldFrom = 100;
        // The first comes back at a node of its own once its own is taken.
        s.newPathsAfterUpgrade = atFirstsNode;
        VirtualDeviceScenario twin = upgradedKeyboard();
        twin.serial = serialOf(3);
        twin.backAfterUpgrade = false;
        QVERIFY(open(rig, s, {twin}));
        VirtualHidDevice *second = rig.bus.devices().last();
        const unsigned firstNode = rig.upgraded->node();
        QVERIFY(show(rig, second));
        QVERIFY(show(rig, rig.shown));
        rig.foldersBefore = profileFolders(kUpgradedModel);
        QVERIFY(rig.foldersBefore.contains(serialOf(3)));
        QVERIFY(upgradeKeptAway(rig, rig.upgraded));

        DDevicePage *page = rig.w->devicePage();
        QSignalSpy settledSpy(page, &DDevicePage::sigUpgradedDeviceSettled);
        DUpdateFirmwareDia *dia = upgradeAndAway(rig, second);
        QVERIFY(dia);
        second->setNode(atFirstsNode ? firstNode : second->node() + 1);
        rig.bus.plug(second);
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }, testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::SerialInPlace));
        checkOwnNumberBack(rig, second, 3);
        if (!atFirstsNode) {
            // Its row in the upgrade window follows it to its new node.
            UpdateFirmwareInfoItem *row = nullptr;
            QVERIFY(testsupport::waitUntil([&] { return (row = rowOf(dia, second)) != nullptr; }));
            QCOMPARE(row->getSerialNumber(), serialOf(3));
        }

        rig.bus.plug(rig.upgraded);
        checkOwnNumberBack(rig, rig.upgraded);
        QVERIFY(testsupport::waitUntil([] { return owedOnDisk().isEmpty(); }));
        dia->reject();
        page->stopAllDevices();
    }

    // While the upgraded keyboard is away, a keyboard of its model that
    // never had a number, at the old firmware, is plugged in: it gets a
    // number of its own; the upgraded one, back later, its own.
    void keyboardWithoutANumberAtTheOldFirmware()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.backAfterUpgrade = false;
        s.bootloaderHoldFrom = 100;
        QVERIFY(open(rig, s));
        QVERIFY(upgradeKeptAway(rig, rig.upgraded));

        VirtualHidDevice *fresh = rig.bus.addDevice(keyboardWithoutNumber(QStringLiteral("V1.02")));
        QVERIFY(testsupport::waitUntil([&] { return fresh->serial().size() == 32; }));
        QVERIFY(fresh->serial() != serialOf(1));
        QVERIFY(rig.w->devicePage()->getDeviceLinkMap().value(fresh->vendorPath()));

        rig.bus.plug(rig.upgraded);
        checkOwnNumberBack(rig, rig.upgraded);
        QVERIFY(fresh->serial() != serialOf(1));
        rig.w->upgradeWindow()->reject();
        rig.w->devicePage()->stopAllDevices();
    }

    // The keyboard never confirms that it enters its bootloader: the
    // upgrade fails and it still holds its number, which is owed no more.
    // A keyboard of its model without a number, at the new firmware, gets
    // a number of its own.
    void failedUpgradeThenAKeyboardWithoutANumber()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.enterBootloaderAnswer = -1;
        QVERIFY(open(rig, s));
        QVERIFY(rig.w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *dia = rig.w->upgradeWindow();
        dia->bootloaderUpgrade()->setArrivalTimeout(200);
        QSignalSpy settledSpy(rig.w->devicePage(), &DDevicePage::sigUpgradedDeviceSettled);
        upgradeButton(rowOf(dia, rig.upgraded))->click();
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }));
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::UpgradeTransferFailed));
        QVERIFY(owedOnDisk().isEmpty());

        VirtualHidDevice *fresh = rig.bus.addDevice(keyboardWithoutNumber(QStringLiteral("V1.03")));
        QVERIFY(testsupport::waitUntil([&] { return fresh->serial().size() == 32; }));
        QVERIFY(fresh->serial() != serialOf(1));
        QCOMPARE(rig.upgraded->serial(), serialOf(1));
        dia->reject();
        rig.w->devicePage()->stopAllDevices();
    }

    // The file of numbers owed is checked as it is read: an entry whose
    // number is not whole is dropped (a keyboard without a number gets a
    // whole one of its own, the entry of another model stays); a count far
    // beyond the entries written holds nothing; a file larger than the
    // program ever writes is not read.
    void owedFileChecked_data()
    {
        QTest::addColumn<QString>("number"); // written for the keyboard's model
        QTest::addColumn<int>("count"); // the array size written; 0: the true one
        QTest::addColumn<int>("padding"); // bytes of other keys added
        QTest::addColumn<bool>("given"); // the keyboard gets the number
        const QString whole = serialOf(9);
        QTest::newRow("three characters") << "ABC" << 0 << 0 << false;
        QTest::newRow("forty characters") << QString(40, QLatin1Char('4')) << 0 << 0 << false;
        QTest::newRow("a control character") << whole.left(31) + QChar(7) << 0 << 0 << false;
        QTest::newRow("a count of two thousand million") << whole << 2147483647 << 0 << true;
        QTest::newRow("larger than ever written") << whole << 0 << 100000 << false;
    }
    void owedFileChecked()
    {
        QFETCH(QString, number);
        QFETCH(int, count);
        QFETCH(int, padding);
        QFETCH(bool, given);
        BusScope scope;
        VirtualHidDevice *keyboard = scope.bus->addDevice(keyboardWithoutNumber(QStringLiteral("V1.03")));
        OwedSerial other;
        other.model = kShownModel;
        other.serial = serialOf(8);
        other.path = QStringLiteral("elsewhere");
        {
            QSettings ini(AppServices::owedSerialsFile(), QSettings::IniFormat);
            ini.beginWriteArray(QStringLiteral("owed"));
            ini.setArrayIndex(0);
            ini.setValue(QStringLiteral("model"), kUpgradedModel);
            ini.setValue(QStringLiteral("serial"), number);
            ini.setValue(QStringLiteral("path"), keyboard->vendorPath());
            ini.setArrayIndex(1);
            ini.setValue(QStringLiteral("model"), other.model);
            ini.setValue(QStringLiteral("serial"), other.serial);
            ini.setValue(QStringLiteral("path"), other.path);
            ini.endArray();
            if (count)
                ini.setValue(QStringLiteral("owed/size"), count);
            if (padding)
                ini.setValue(QStringLiteral("other/padding"), QString(padding, QLatin1Char('x')));
            ini.sync();
            QCOMPARE(ini.status(), QSettings::NoError);
        }
        auto w = mainWindowOn(*scope.bus);
        QVERIFY(settled(w.get(), 1));
        QVERIFY(testsupport::waitUntil([&] { return keyboard->serial().size() == 32; }));
        if (given) {
            QCOMPARE(keyboard->serial(), number);
        } else {
            QVERIFY(OwedSerials::isWholeNumber(keyboard->serial()));
            QVERIFY(!keyboard->serial().startsWith(number.left(32)));
        }
        // Another model's entry stays unless the file was not read.
        const QList<OwedSerial> left = OwedSerials::instance()->entries();
        const bool otherKept =
            std::any_of(left.cbegin(), left.cend(), [&](const OwedSerial &e) { return e.serial == other.serial; });
        QCOMPARE(otherKept, padding == 0);
        for (const OwedSerial &e : left)
            QVERIFY(OwedSerials::isWholeNumber(e.serial));
        w->devicePage()->stopAllDevices();
    }

    // The data folder cannot be written at the Upgrade click: the number
    // could not be kept, so nothing is sent to the keyboard, the window
    // says why and stays usable.
    void dataFolderNotWritable()
    {
        Rig rig;
        QVERIFY(open(rig, upgradedKeyboard()));
        QVERIFY(rig.w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *dia = rig.w->upgradeWindow();
        QAbstractButton *button = upgradeButton(rowOf(dia, rig.upgraded));
        {
            const QString folder = DDataManager::getInstance()->getUserConfigDir();
            ReadOnlyFolder readOnly(folder);
            if (!readOnly.effective(folder + QStringLiteral("/") + kShownModel + QLatin1Char('/') + serialOf(2)
                                    + QStringLiteral("/qarvixProFile.xml")))
                QSKIP("the data folder cannot be made read-only here");
            button->click();
        }
        const DDeviceKeyboardLink *link = rig.w->devicePage()->getDeviceLinkMap().value(rig.upgraded->vendorPath());
        QVERIFY(link && waitUntilQueuedArrived(link->getHidInterface(), rig.upgraded));
        QCOMPARE(rig.upgraded->countOf(protocol::EnterBootloader::Command), 0);
        QVERIFY(dia->isClosable());
        QVERIFY(button->isEnabled());
        QVERIFY(!rig.w->devicePage()->isAwaitingUpgradedDevice());
        QVERIFY(!rig.w->isEndWaitingForDevices());
        auto *notice = dia->findChild<CbNotice *>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), notStoredText());
        QVERIFY(owedOnDisk().isEmpty());
        // Writable again, the upgrade goes.
        button->click();
        checkOwnNumberBack(rig, rig.upgraded);
        dia->reject();
        rig.w->devicePage()->stopAllDevices();
    }

    // While the upgraded keyboard is away, a keyboard of another model
    // comes to the node it had: it is not the upgraded one, the hand-over
    // goes on (the user's quit is not held for it), and ends when the
    // upgraded keyboard comes back elsewhere with its number.
    void anotherModelAtTheAwaitedPath()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.backAfterUpgrade = false;
        s.newPathsAfterUpgrade = true;
        QVERIFY(open(rig, s));
        const QString awaitedPath = rig.upgraded->vendorPath();
        VirtualHidDevice *other =
            rig.bus.addDevice(keyboardWithSerial(QStringLiteral("BudrovBTRGB"), 5), false);
        other->setNode(rig.upgraded->node());
        QCOMPARE(other->vendorPath(), awaitedPath);
        DDevicePage *page = rig.w->devicePage();
        QSignalSpy settledSpy(page, &DDevicePage::sigUpgradedDeviceSettled);
        DUpdateFirmwareDia *dia = upgradeAndAway(rig, rig.upgraded);
        QVERIFY(dia);

        rig.bus.plug(other);
        QVERIFY(testsupport::waitUntil([&] {
            const DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(awaitedPath);
            return link && link->getCurrentSN() == serialOf(5) && !page->hasHeldOperation();
        }));
        QVERIFY(settledSpy.isEmpty());
        QVERIFY(page->isAwaitingUpgradedDevice());
        QVERIFY(!rig.w->isWritingDeviceMemory());

        rig.bus.plug(rig.upgraded);
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }, testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::SerialInPlace));
        checkOwnNumberBack(rig, rig.upgraded);
        QCOMPARE(other->serial(), serialOf(5));
        dia->reject();
        page->stopAllDevices();
    }

    // The user's quit asked the moment the scan lists the upgraded keyboard
    // again, before the device page has the list (the keyboard not yet
    // asked for its number): refused until the keyboard has its number.
    void quitAsTheUpgradedKeyboardIsListedAgain()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.backAfterUpgrade = false;
        QVERIFY(open(rig, s));
        const QString path = rig.upgraded->vendorPath();
        DDevicePage *page = rig.w->devicePage();
        DUpdateFirmwareDia *dia = upgradeAndAway(rig, rig.upgraded);
        QVERIFY(dia);
        QVERIFY(!rig.w->isWritingDeviceMemory());

        // The scan's question who it is waits for the answer, held back...
        rig.upgraded->holdReads(true);
        rig.upgraded->holdAnswers(HidReport::CmdDeviceInfo, true);
        const int asked = rig.upgraded->countOf(HidReport::CmdDeviceInfo);
        rig.bus.plug(rig.upgraded);
        QVERIFY(testsupport::waitUntil([&] { return rig.upgraded->countOf(HidReport::CmdDeviceInfo) > asked; }));
        // ...and from now on this thread takes no event until the quit: the
        // scan ends on its own thread, the page does not get its list.
        rig.upgraded->holdAnswers(HidReport::CmdDeviceInfo, false);
        QElapsedTimer waited;
        waited.start();
        while (!scannerLists(rig.w.get(), path) && waited.elapsed() < testsupport::kDefaultWaitMs)
            QThread::msleep(5);
        rig.upgraded->holdReads(false);
        QVERIFY(scannerLists(rig.w.get(), path));
        QVERIFY(!page->getDeviceLinkMap().contains(path));
        rig.w->requestQuit(DMainWidget::QuitCause::User);
        QVERIFY(!rig.w->isQuitting());
        QVERIFY(rig.w->isWritingDeviceMemory());

        checkOwnNumberBack(rig, rig.upgraded);
        QVERIFY(testsupport::waitUntil([&] { return !rig.w->isWritingDeviceMemory(); }));
        QVERIFY(!rig.w->isQuitting());
        dia->reject();
        page->stopAllDevices();
    }

    // The upgraded keyboard comes back at another node and does not answer
    // its first questions for its number: while it is asked again (shown
    // or not) the user's quit is refused; once it answers it gets its
    // number.
    void backElsewhereSilentAtFirst()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.newPathsAfterUpgrade = true;
        QVERIFY(open(rig, s));
        const int asked = rig.upgraded->countOf(HidReport::CmdSerialNumber);
        rig.upgraded->setAnswerMissing(HidReport::CmdSerialNumber, true);
        QVERIFY(startUpgrade(rig, rig.upgraded));
        // Asked at its opening and again by its link.
        QVERIFY(testsupport::waitUntil(
            [&] { return rig.upgraded->countOf(HidReport::CmdSerialNumber) >= asked + 2; }, testsupport::kLongWaitMs));
        rig.w->requestQuit(DMainWidget::QuitCause::User);
        QVERIFY(!rig.w->isQuitting());
        QVERIFY(rig.w->isWritingDeviceMemory());
        QVERIFY(testsupport::waitUntil([&] { return rig.upgraded->countOf(HidReport::CmdSerialNumber) >= asked + 3; }));
        rig.upgraded->setAnswerMissing(HidReport::CmdSerialNumber, false);
        checkOwnNumberBack(rig, rig.upgraded);
        QVERIFY(!rig.w->isQuitting());
        rig.w->devicePage()->stopAllDevices();
    }

    // The upgraded keyboard is pulled out before it took the number written
    // back (the write lost on its way): the number stays owed on disk, and
    // the keyboard, plugged in again, gets it.
    void pulledOutBeforeTakingItsNumber()
    {
        Rig rig;
        QVERIFY(open(rig, upgradedKeyboard()));
        const QString path = rig.upgraded->vendorPath();
        rig.upgraded->setWriteLost(HidReport::CmdWriteSerialNumber, 1);
        QVERIFY(startUpgrade(rig, rig.upgraded));
        QVERIFY(testsupport::waitUntil(
            [&] { return rig.upgraded->countOf(HidReport::CmdWriteSerialNumber) >= 1; }, testsupport::kLongWaitMs));
        rig.bus.unplug(rig.upgraded);
        QVERIFY(rig.upgraded->serial().isEmpty());
        QCOMPARE(OwedSerials(AppServices::owedSerialsFile()).numberFor(kUpgradedModel, path), serialOf(1));
        QVERIFY(testsupport::waitUntil([&] { return !rig.w->devicePage()->getDeviceLinkMap().contains(path); }));
        rig.bus.plug(rig.upgraded);
        checkOwnNumberBack(rig, rig.upgraded);
        rig.w->devicePage()->stopAllDevices();
    }

    // The first serial number written back is lost on its way.
    void firstWriteLost()
    {
        Rig rig;
        QVERIFY(open(rig, upgradedKeyboard()));
        rig.upgraded->setWriteLost(HidReport::CmdWriteSerialNumber, 1);
        QVERIFY(startUpgrade(rig, rig.upgraded));
        checkOwnNumberBack(rig, rig.upgraded);
        QVERIFY(rig.upgraded->countOf(HidReport::CmdWriteSerialNumber) >= 2);
        rig.w->devicePage()->stopAllDevices();
    }

    // The same with a signal's quit during the transfer: the quit waits for
    // the number to be in place, then ends the program by itself. Last of
    // the tests: the program's end ends every event loop this process starts
    // after it (QCoreApplication::exit).
    void firstAnswerLostWithASignalsQuitDuringTheTransfer()
    {
        Rig rig;
        VirtualDeviceScenario s = upgradedKeyboard();
        s.bootloaderHoldFrom = 100;
        QVERIFY(open(rig, s));
        rig.upgraded->setAnswerDropped(HidReport::CmdSerialNumber, 1);
        QVERIFY(startUpgrade(rig, rig.upgraded));
        QVERIFY(testsupport::waitUntil([&] { return rig.bus.bootloader() && rig.bus.bootloader()->isHolding(); }));
        rig.w->requestQuit(DMainWidget::QuitCause::Signal);
        QVERIFY(rig.w->isQuitWaitingForWrite());
        rig.bus.bootloader()->holdFrom(-1);
        QVERIFY(testsupport::waitUntil([&] { return rig.w->isQuitting(); }, testsupport::kLongWaitMs));
        // It ended with the number in place.
        QCOMPARE(rig.upgraded->serial(), serialOf(1));
        checkOwnNumberBack(rig, rig.upgraded);
    }
};

QTEST_MAIN(TestUpgradeSerials)
#include "tst_upgradeserials.moc"
