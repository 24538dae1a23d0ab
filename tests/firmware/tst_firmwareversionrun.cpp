// A run whose application version changed (the user settings come from an
// older version): 2000 ms after each device-list refresh the main window
// checks the devices, and when the virtual keyboard (V1.02, image V1.03)
// is found it opens the upgrade window 1300 ms later.

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dmainwidget.h"
#include "mainwindowonbus.h"
#include "hidtestsupport.h"
#include "virtualdevicenotifier.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

using namespace hidtest;
using testsupport::mainWindowOn;

class TestFirmwareVersionRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings an older version left, before anything reads them.
        const QString ini = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            + QStringLiteral("/UserConfig/QarvixConfig.ini");
        QSettings old(ini, QSettings::IniFormat);
        old.setValue(QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("0.9.0.0"));
        old.sync();
        QVERIFY(DDataManager::getInstance()->getVersionChanged());
    }

    void refreshChecksAndOpensTheUpgradeWindow()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualHidDevice *kb = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        QElapsedTimer clock;
        clock.start();
        auto w = mainWindowOn(bus);
        // The first scan ran in the constructor: the check follows 2000 ms
        // later and finds the keyboard, the window 1300 ms after that.
        QTRY_COMPARE(w->upgradeState().upgradeList.size(), 1);
        QVERIFY(clock.elapsed() >= 1950);
        QCOMPARE(QString::fromLatin1(w->upgradeState().upgradeList.first().hidPath), kb->vendorPath());
        QCOMPARE(QByteArray(w->upgradeState().upgradeList.first().newVersion), QByteArray("V1.03"));
        QCOMPARE(w->upgradeState().startedFromCheck, 0);
        QCOMPARE(w->upgradeWindowOpenCount(), 0);
        QTRY_COMPARE(w->upgradeWindowOpenCount(), 1);
        QVERIFY(clock.elapsed() >= 3250);
        w->devicePage()->stopAllDevices();
    }

    // Nothing newer built in: the delayed check runs and shows nothing.
    void nothingFoundShowsNothing()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        kb.firmwareVersion = QStringLiteral("V1.03");
        bus.addDevice(kb);
        auto w = mainWindowOn(bus);
        // The check ran once it knows the keyboard's image.
        QVERIFY(testsupport::waitUntil([&] {
            const auto devices = w->scanner()->getDeviceInfoList();
            return !devices.isEmpty()
                   && w->upgradeState().imageSizes.contains(QString::fromLatin1(devices.first().hidPath));
        }));
        QVERIFY(w->upgradeState().upgradeList.isEmpty());
        // A window it scheduled would open 1300 ms later.
        QTest::qWait(1500);
        QCOMPARE(w->upgradeWindowOpenCount(), 0);
        w->devicePage()->stopAllDevices();
    }
};

QTEST_MAIN(TestFirmwareVersionRun)
#include "tst_firmwareversionrun.moc"
