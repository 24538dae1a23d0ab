// The firmware check through the main window, on virtual devices: the
// collection in the scanner's order with the new versions, the image size
// and connection mode recorded per device (also for a device that is not the
// current one), the settings dialog's check opening the upgrade window at
// once or showing its toast, and the delayed check opening it 1300 ms later.

#include "cbnotice.h"
#include "ddevicekeyboardlink.h"
#include "firmwaremainwindow.h"
#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dmainwidget.h"
#include "mainwindowonbus.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "hidtestsupport.h"
#include "usersettings.h"
#include "virtualdevicenotifier.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

using namespace hidtest;
using firmwaretest::settled;
using testsupport::mainWindowOn;

namespace {

QStringList pathsOf(const QList<HidDeviceInfo> &list)
{
    QStringList out;
    for (const HidDeviceInfo &i : list)
        out.append(QString::fromLatin1(i.hidPath));
    return out;
}

VirtualDeviceScenario withVersion(VirtualDeviceScenario s, const char *version)
{
    s.firmwareVersion = QLatin1String(version);
    return s;
}

} // namespace

class TestFirmwareCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        firmwaretest::storeCurrentVersion();
        QVERIFY(!DDataManager::getInstance()->getVersionChanged());
        setSupportedList();
    }

    // Two upgradeable devices and one whose version equals the image's:
    // the list holds the two in the scanner's order, each with its image
    // version; every examined device has its image size.
    void collectsInTheScannersOrder()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
        mouse.serial = QStringLiteral("%1").arg(2, 32, 10, QLatin1Char('0'));
        bus.addDevice(mouse);
        bus.addDevice(withVersion(keyboardWithSerial(QStringLiteral("BormetRGB"), 3), "V1.03"));
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 3));

        const QList<HidDeviceInfo> scanned = w->scanner()->getDeviceInfoList();
        QStringList expected;
        for (const HidDeviceInfo &i : scanned) {
            if (QByteArray(i.model) != "BormetRGB")
                expected.append(QString::fromLatin1(i.hidPath));
        }
        QCOMPARE(expected.size(), 2);

        QVERIFY(w->collectUpgradeableDevices(1));
        const firmware::UpgradeState &state = w->upgradeState();
        QCOMPARE(pathsOf(state.upgradeList), expected);
        for (const HidDeviceInfo &i : state.upgradeList)
            QCOMPARE(QByteArray(i.newVersion), QByteArray("V1.03"));
        QCOMPARE(state.startedFromCheck, 1);
        QCOMPARE(w->upgradeWindowOpenCount(), 1);
        for (const HidDeviceInfo &i : scanned) {
            const int size = QByteArray(i.model) == "MalvenRGB" ? 0x10000 : 0x8000;
            QCOMPARE(state.imageSizes.value(QString::fromLatin1(i.hidPath)), size);
        }
        // The scanner's own records keep their empty new-version text.
        for (const HidDeviceInfo &i : w->scanner()->getDeviceInfoList())
            QCOMPARE(i.newVersion[0], '\0');

        // A second check while the window is open opens no other; once it
        // is closed the next check may open one again.
        QVERIFY(w->upgradeWindow());
        QVERIFY(w->collectUpgradeableDevices(1));
        QCOMPARE(w->upgradeWindowOpenCount(), 1);
        w->upgradeWindow()->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        QVERIFY(!w->upgradeWindow());

        // The delayed check opens the window 1300 ms after the collection.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(w->collectUpgradeableDevices(0));
        QCOMPARE(w->upgradeState().startedFromCheck, 0);
        QCOMPARE(w->upgradeWindowOpenCount(), 1);
        QTRY_COMPARE(w->upgradeWindowOpenCount(), 2);
        QVERIFY(clock.elapsed() >= 1250);
        w->devicePage()->stopAllDevices();
    }

    // The settings dialog's button: with an upgradeable device the window
    // opens at once and no toast shows; without one the dialog shows "No
    // upgradeable devices found". The delayed check shows nothing then.
    void settingsCheck_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("found");
        QTest::newRow("newer image") << "V1.02" << true;
        QTest::newRow("equal versions") << "V1.03" << false;
    }
    void settingsCheck()
    {
        QFETCH(QString, version);
        QFETCH(bool, found);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        kb.firmwareVersion = version;
        bus.addDevice(kb);
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));

        QPointer<DSettingsDia> dialog = new DSettingsDia(w.get()); // deletes itself on close
        connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, w.get(), &DMainWidget::onFirmwareUpgradeCheck);
        dialog->show();
        dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        QCOMPARE(w->upgradeWindowOpenCount(), found ? 1 : 0);
        QCOMPARE(dialog->notice()->isVisible(), !found);
        if (!found)
            QCOMPARE(dialog->notice()->text(), QStringLiteral("No upgradeable devices found"));
        QCOMPARE(w->upgradeState().upgradeList.size(), found ? 1 : 0);

        if (!found) {
            // Nothing found by the delayed check: no window, no toast.
            dialog->close();
            w->ontheHidIntoFirmwareUpgradeWait();
            QTest::qWait(1500);
            QCOMPARE(w->upgradeWindowOpenCount(), 0);
        }
        delete dialog.data();
        w->devicePage()->stopAllDevices();
    }

    // The raw-image model: wired it gets "DandorRGB.bin", through its
    // receiver "Dongle.bin" (whose identity names "Dongle"), each by its
    // own link's connection mode while a wired keyboard is the current
    // device; the mode and the image size are recorded per device.
    void rawModelByItsOwnConnection()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualHidDevice *balmun = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        setSupportedList(); // the window loaded the built-in list
        QStringList names = DDataManager::getInstance()->getHidNameList();
        names.append(QStringLiteral("DandorRGB"));
        w->scanner()->setHidNameList(names);

        VirtualDeviceScenario receiver = VirtualDeviceScenario::dongle(QStringLiteral("DandorRGB"));
        receiver.serial = QStringLiteral("%1").arg(2, 32, 10, QLatin1Char('0'));
        VirtualHidDevice *dongle = bus.addDevice(receiver);
        VirtualDeviceScenario wired = keyboardWithSerial(QStringLiteral("DandorRGB"), 3);
        wired.chipFamily = QStringLiteral("9080");
        wired.pid = 0xC345;
        VirtualHidDevice *dandor = bus.addDevice(wired);
        QVERIFY(settled(w.get(), 3));

        DDevicePage *page = w->devicePage();
        page->onHomePageDeviceItemClicked(balmun->vendorPath());
        QCOMPARE(page->currentHidPath(), balmun->vendorPath());
        QTRY_COMPARE(page->getDeviceLinkMap().value(dongle->vendorPath())->getConnectionMode(), 1);

        QVERIFY(w->collectUpgradeableDevices(1));
        const firmware::UpgradeState &state = w->upgradeState();
        QMap<QString, QByteArray> versions;
        for (const HidDeviceInfo &i : state.upgradeList)
            versions.insert(QString::fromLatin1(i.hidPath), QByteArray(i.newVersion));
        QCOMPARE(versions.value(dongle->vendorPath()), QByteArray("V1.03")); // Dongle.bin
        QCOMPARE(versions.value(dandor->vendorPath()), QByteArray("V1.04")); // DandorRGB.bin
        QCOMPARE(versions.value(balmun->vendorPath()), QByteArray("V1.03"));
        QCOMPARE(state.dongleModes.value(dongle->vendorPath(), -1), 1);
        QCOMPARE(state.dongleModes.value(dandor->vendorPath(), -1), 0);
        QVERIFY(!state.dongleModes.contains(balmun->vendorPath()));
        QCOMPARE(state.imageSizes.value(dongle->vendorPath()), 0x80000);
        QCOMPARE(state.imageSizes.value(dandor->vendorPath()), 0x80000);
        QCOMPARE(state.imageSizes.value(balmun->vendorPath()), 0x8000);

        // The transfer each would get: the receiver's image with byte 2 set,
        // the wired keyboard's own, each of the chip family's size.
        QVERIFY(w->upgradeWindow());
        const firmware::UpgradeJob &job = w->upgradeWindow()->bootloaderUpgrade()->job();
        w->onStartHidUpgrade(dongle->vendorPath(), dongle->serial(), QStringLiteral("DandorRGB"));
        QCOMPARE(job.imageName, QStringLiteral("Dongle.bin"));
        QVERIFY(job.viaReceiver());
        QCOMPARE(job.imageSize, 0x80000);
        w->onStartHidUpgrade(dandor->vendorPath(), dandor->serial(), QStringLiteral("DandorRGB"));
        QCOMPARE(job.imageName, QStringLiteral("DandorRGB.bin"));
        QVERIFY(!job.viaReceiver());
        w->onStartHidUpgrade(balmun->vendorPath(), balmun->serial(), QStringLiteral("BalmunRGB"));
        QCOMPARE(job.imageName, QStringLiteral("BalmunRGB.hex"));
        QCOMPARE(job.imageSize, 0x8000);
        page->stopAllDevices();
    }
};

QTEST_MAIN(TestFirmwareCheck)
#include "tst_firmwarecheck.moc"
