// A run whose application version changed (the user settings come from an
// older version): 2000 ms after each device-list refresh the main window
// checks the devices, and when the virtual keyboard (V1.02, image V1.03)
// is found it opens the upgrade window 1300 ms later, but never over a
// question or a file dialog of the device page.

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "deviceload.h"
#include "devicenotifier.h"
#include "dmainwidget.h"
#include "dupdatefirmwaredia.h"
#include "firmwaremainwindow.h"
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

    // A keyboard plugged in while the device page asks "Reset the current
    // profile?" or shows the profile import's file dialog: the check finds
    // it and asks for the upgrade window, which does not open over the
    // question (it would hide it and take its click); once the question is
    // closed, the window opens, once.
    void noUpgradeWindowOverTheDevicePage_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("reset question") << false;
        QTest::newRow("import file dialog") << true;
    }
    void noUpgradeWindowOverTheDevicePage()
    {
        QFETCH(bool, import);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualDeviceScenario shown = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        shown.firmwareVersion = QStringLiteral("V1.03");
        VirtualHidDevice *shownDevice = bus.addDevice(shown);
        auto w = mainWindowOn(bus);
        QVERIFY(firmwaretest::settled(w.get(), 1));
        DDevicePage *page = w->devicePage();
        // The reset and the import act on a loaded device only.
        QVERIFY(testsupport::waitUntilDeviceLoaded(*page, shownDevice));

        QString pluggedPath;
        bool asked = false;
        bool openedOverIt = false;
        auto whileOpen = [&] {
            pluggedPath = bus.addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 2))->vendorPath();
            asked = testsupport::waitUntil([&] { return w->upgradeWindowOpenCount() >= 1; });
            openedOverIt = w->upgradeWindow() != nullptr;
        };
        page->setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            whileOpen();
            return false;
        });
        page->setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
            whileOpen();
            return QString();
        });
        if (import)
            page->on_pushButton_Import_clicked();
        else
            page->onResetoreCurrentProfile();
        QVERIFY(asked);
        QVERIFY(!openedOverIt);

        QTRY_VERIFY(w->upgradeWindow());
        QCOMPARE(w->findChildren<DUpdateFirmwareDia *>().size(), 1);
        QCOMPARE(w->upgradeState().upgradeList.size(), 1);
        QCOMPARE(QString::fromLatin1(w->upgradeState().upgradeList.first().hidPath), pluggedPath);
        page->stopAllDevices();
    }
};

QTEST_MAIN(TestFirmwareVersionRun)
#include "tst_firmwareversionrun.moc"
