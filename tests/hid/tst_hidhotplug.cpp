// Device arrival and removal through the main window, end to end: the
// virtual bus's notifications, the settle time, the scans on the worker and
// the rows of the device page that those calls leave.

#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "deviceload.h"
#include "devicenotifier.h"
#include "dmainwidget.h"
#include "dmousepage.h"
#include "mainwindowonbus.h"
#include "hidtestsupport.h"
#include "virtualdevicenotifier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace hidtest;
using testsupport::mainWindowOn;

namespace {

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

// The paths of the device rows: one row per device, whatever the number of
// scans a change took.
QStringList rowPaths(DDevicePage *page)
{
    QStringList out;
    for (DDeviceListItem *row : page->findChildren<DDeviceListItem *>())
        out.append(row->getHidPath());
    std::sort(out.begin(), out.end());
    return out;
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
        auto w = mainWindowOn(bus);
        DDevicePage *page = w->devicePage();
        // The first full scan ran in the constructor.
        QCOMPARE(sortedPaths(page->getHidStructInfoList()), QStringList{first->vendorPath()});
        QCOMPARE(page->currentHidPath(), first->vendorPath());

        // Several devices at once (their notifications merge into fewer
        // scans): one arrival call for each device.
        VirtualHidDevice *second = bus.addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 2));
        VirtualHidDevice *mouse = bus.addDevice(VirtualDeviceScenario::mouse());
        VirtualHidDevice *third = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 3));
        QVERIFY(settle(w.get(), {first->vendorPath(), second->vendorPath(), mouse->vendorPath(),
                                 third->vendorPath()}));
        QCOMPARE(rowPaths(page), sorted({first->vendorPath(), second->vendorPath(), mouse->vendorPath(),
                                         third->vendorPath()}));

        // A quick unplug and replug (hidraw gives the device new nodes):
        // one removal and one arrival, and the device is listed on its new
        // path.
        const QString oldPath = second->vendorPath();
        bus.replug(second, true);
        QVERIFY(second->vendorPath() != oldPath);
        QVERIFY(settle(w.get(), {first->vendorPath(), second->vendorPath(), mouse->vendorPath(),
                                 third->vendorPath()}));
        QCOMPARE(rowPaths(page), sorted({first->vendorPath(), second->vendorPath(), mouse->vendorPath(),
                                         third->vendorPath()}));
        // A keyboard arriving while a mouse is shown becomes current.
        QCOMPARE(page->currentHidPath(), second->vendorPath());

        // Several pulled out at once, the current device among them: one
        // removal call each, and the page moves to the keyboard that is left.
        QSignalSpy currentLost(page, &DDevicePage::sigUsbHidConnectIsInvalid);
        bus.unplug(first);
        bus.unplug(mouse);
        bus.unplug(second);
        QVERIFY(settle(w.get(), {third->vendorPath()}));
        QCOMPARE(rowPaths(page), QStringList{third->vendorPath()});
        QCOMPARE(currentLost.count(), 1);
        QCOMPARE(page->currentHidPath(), third->vendorPath());

        page->stopAllDevices();
    }

    // Each mouse model of the built-in list is kept by the scan and opened
    // with its layout file.
    void builtInMouseModelsAreShown_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("Bavosk") << "Bavosk";
        QTest::newRow("MalvenRGB") << "MalvenRGB";
    }
    void builtInMouseModelsAreShown()
    {
        QFETCH(QString, model);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualHidDevice *mouse = bus.addDevice(VirtualDeviceScenario::mouse(model));
        auto w = mainWindowOn(bus);
        DDevicePage *page = w->devicePage();
        const QList<hidStructInfo> list = page->getHidStructInfoList();
        QCOMPARE(sortedPaths(list), QStringList{mouse->vendorPath()});
        QCOMPARE(QString::fromLatin1(list.first().hidName), model);
        QCOMPARE(list.first().type, 1);
        QCOMPARE(page->currentHidPath(), mouse->vendorPath());
        const DMousePage *mousePage = page->findChild<DMousePage *>();
        QVERIFY(mousePage);
        QVERIFY(mousePage->isLoaded());
        page->stopAllDevices();
    }

    // The first scan waits for every device's answer, up to a quarter of a
    // second for one that never answers: the GUI thread keeps serving its
    // timers meanwhile, and the scan's list is on the device page when the
    // window's construction is over.
    void theFirstScanHoldsUpNoTimer()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        bus.addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 2))->setAnswering(false);
        VirtualHidDevice *answering = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        int ticksInScan = 0;
        QTimer tick;
        tick.setInterval(1);
        connect(&tick, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::allWidgets()) {
                // Scanning, and the page has no list yet: the scan itself.
                auto *window = qobject_cast<DMainWidget *>(widget);
                if (window && window->scanner()->isScanning() && window->devicePage()
                    && window->devicePage()->getHidStructInfoList().isEmpty())
                    ++ticksInScan;
            }
        });
        tick.start();
        auto w = mainWindowOn(bus);
        tick.stop();
        QVERIFY(ticksInScan > 0);
        QVERIFY(!w->scanner()->isScanning());
        QCOMPARE(sortedPaths(w->devicePage()->getHidStructInfoList()), QStringList{answering->vendorPath()});
        w->devicePage()->stopAllDevices();
    }

    // A device plugged in while the first scan still waits for the devices
    // that do not answer is scanned after it, and the page lists it.
    void anArrivalDuringTheFirstScanIsNotLost()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        for (int serial : {2, 3})
            bus.addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), serial))->setAnswering(false);
        VirtualHidDevice *late = nullptr;
        QElapsedTimer scanning; // since the scan was first seen running
        QTimer plug;
        plug.setInterval(1);
        connect(&plug, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *window = qobject_cast<DMainWidget *>(widget);
                if (late || !window || !window->scanner()->isScanning())
                    continue;
                if (!scanning.isValid())
                    scanning.start();
                else if (scanning.elapsed() >= 100) // the scan has listed the bus
                    late = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
            }
        });
        plug.start();
        auto w = mainWindowOn(bus);
        plug.stop();
        QVERIFY(late);
        QVERIFY(settle(w.get(), {late->vendorPath()}));
        QCOMPARE(rowPaths(w->devicePage()), QStringList{late->vendorPath()});
        w->devicePage()->stopAllDevices();
    }

    // The only device pulled out and put back at once, on new paths: the
    // scan sees one removal and one arrival, and the device gets its row
    // again and is opened.
    void aLoneDeviceRepluggedOnNewPathsIsShownAgain()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualHidDevice *keyboard = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 7));
        auto w = mainWindowOn(bus);
        DDevicePage *page = w->devicePage();
        QCOMPARE(page->currentHidPath(), keyboard->vendorPath());

        const QString oldPath = keyboard->vendorPath();
        bus.replug(keyboard, true);
        QVERIFY(keyboard->vendorPath() != oldPath);
        QVERIFY(settle(w.get(), {keyboard->vendorPath()}));
        QCOMPARE(rowPaths(page), QStringList{keyboard->vendorPath()});
        QVERIFY(testsupport::waitUntilDeviceLoaded(*page, keyboard));
        page->stopAllDevices();
    }
};

QTEST_MAIN(TestHidHotplug)
#include "tst_hidhotplug.moc"
