// The serial number of an upgraded keyboard, through the main window on
// virtual devices: the upgrade wipes the keyboard's number, and however and
// whenever the keyboard comes back it is given its own number again and
// finds its profiles (no new profile folder). Each keyboard is upgraded
// beside another keyboard, the one shown.

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "deviceload.h"
#include "dmainwidget.h"
#include "dupdatefirmwaredia.h"
#include "firmwaremainwindow.h"
#include "hidtestsupport.h"
#include "mainwindowonbus.h"
#include "updatefirmwareinfoitem.h"
#include "waiting.h"

#include <QAbstractButton>
#include <QDir>
#include <QSignalSpy>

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
        if (!show(rig, rig.shown))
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
        rig.upgraded->setReceiverKeyboardPresent(true);
        checkOwnNumberBack(rig, rig.upgraded);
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
