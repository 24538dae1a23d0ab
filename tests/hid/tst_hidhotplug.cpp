// Device arrival and removal through the main window, end to end: the
// virtual bus's notifications, the settle time, the scans on the worker and
// the calls that reach the device page (each call writes its banner line).

#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dmainwidget.h"
#include "hidtestsupport.h"
#include "virtualdevicenotifier.h"

#include <QApplication>

#include <algorithm>

using namespace hidtest;

namespace {

const QString kInsert = QStringLiteral("Keyboard [ Insert ]");
const QString kOutput = QStringLiteral("Keyboard [ OutPut ]");

QStringList sortedPaths(const QList<hidStructInfo> &list)
{
    QStringList out;
    for (const hidStructInfo &i : list)
        out.append(QString::fromLatin1(i.hidPath));
    std::sort(out.begin(), out.end());
    return out;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class TestHidHotplug : public QObject
{
    Q_OBJECT

    // Waits until the page holds the paths and no scan has run for a while
    // (a second scan of the same change must not add calls).
    static bool settle(DMainWidget *w, const QStringList &paths)
    {
        const auto listed = [&] {
            return sortedPaths(w->devicePage()->getHidStructInfoList()) == sorted(paths)
                   && !w->scanner()->isScanning();
        };
        return testsupport::waitUntil(
            [&] {
                if (!listed())
                    return false;
                QTest::qWait(900); // longer than the settle time and a scan
                return listed();
            },
            10000);
    }

private slots:
    void arrivalAndRemovalReachTheDevicePage()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualHidDevice *first = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        VirtualHidBus *busPtr = &bus;
        DeviceNotifier::installFactory(
            [busPtr](QObject *parent) { return new VirtualDeviceNotifier(busPtr, parent); });
        auto w = std::make_unique<DMainWidget>();
        DeviceNotifier::installFactory({});
        DDevicePage *page = w->devicePage();
        // The first full scan ran in the constructor.
        QCOMPARE(sortedPaths(page->getHidStructInfoList()), QStringList{first->vendorPath()});
        QCOMPARE(page->currentHidPath(), first->vendorPath());

        LogCatcher log;
        // Several devices at once (their notifications merge into fewer
        // scans): one arrival call for each device.
        VirtualHidDevice *second = bus.addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 2));
        VirtualHidDevice *mouse = bus.addDevice(VirtualDeviceScenario::mouse());
        VirtualHidDevice *third = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 3));
        QVERIFY(settle(w.get(), {first->vendorPath(), second->vendorPath(), mouse->vendorPath(),
                                 third->vendorPath()}));
        QCOMPARE(log.count(kInsert), 3);
        QCOMPARE(log.count(kOutput), 0);

        // A quick unplug and replug (hidraw gives the device new nodes):
        // one removal and one arrival, and the device is listed on its new
        // path.
        const QString oldPath = second->vendorPath();
        bus.replug(second, true);
        QVERIFY(second->vendorPath() != oldPath);
        QVERIFY(settle(w.get(), {first->vendorPath(), second->vendorPath(), mouse->vendorPath(),
                                 third->vendorPath()}));
        QCOMPARE(log.count(kInsert), 4);
        QCOMPARE(log.count(kOutput), 1);

        // Several pulled out at once, the current device among them: one
        // removal call each, and the page moves to the keyboard that is left.
        QSignalSpy currentLost(page, &DDevicePage::sigUsbHidConnectIsInvalid);
        bus.unplug(first);
        bus.unplug(mouse);
        bus.unplug(third);
        QVERIFY(settle(w.get(), {second->vendorPath()}));
        QCOMPARE(log.count(kOutput), 4);
        QCOMPARE(log.count(kInsert), 4);
        QCOMPARE(currentLost.count(), 1);
        QCOMPARE(page->currentHidPath(), second->vendorPath());

        page->stopAllDevices();
    }
};

QTEST_MAIN(TestHidHotplug)
#include "tst_hidhotplug.moc"
