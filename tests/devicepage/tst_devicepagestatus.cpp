// The device page's status slots: the battery gauge and its charging
// animation, the connection label, and a 2.4 GHz receiver losing its
// keyboard, getting it back (the queries on a virtual receiver) and the
// keyboard's information answer.

#include "batteryitem.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "devicepagerig.h"
#include "devicescan.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "dmousepage.h"
#include "hidtestsupport.h"
#include "keyboardpage.h"
#include "lightedit.h"
#include "mainhidinterface.h"
#include "ui_ddevicepage.h"
#include "scratch.h"
#include "virtualinputreports.h"
#include "waiting.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace hidtest;
using testsupport::fileBytes;
using namespace lightedit;

namespace {

const char kSerial[] = "0123456789abcdef0123456789abcdef";

QString pathOf(int i)
{
    return QStringLiteral("/dev/hidraw-status-%1").arg(i);
}

// A device record: 'K' keyboard, 'M' mouse, 'R' receiver with its keyboard,
// 'r' receiver without keyboard, 'w' receiver waiting for the keyboard's
// information.
hidStructInfo deviceRecord(char kind, const QString &path, const char *model = "BalmunRGB")
{
    hidStructInfo info;
    setFixedText(info.hidPath, path.toLatin1().constData());
    setFixedText(info.product, "Gaming Keyboard");
    setFixedText(info.hidName, model);
    info.type = kind == 'M' ? 1 : 0;
    if (kind == 'R' || kind == 'r' || kind == 'w')
        setFixedText(info.product, "Dongle");
    if (kind == 'r')
        setFixedText(info.hidName, "Dongle");
    if (kind == 'w')
        setFixedText(info.hidName, "DongleWait");
    return info;
}

QString nameOf(const hidStructInfo &info)
{
    return QString::fromLatin1(info.hidName);
}

} // namespace

class TestDevicePageStatus : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }
    static BatteryItem *gauge(DDevicePage &page) { return page.ui->label_ElectricityNum; }

    // Lists the devices on the page as the device list does, one row each
    // (receivers without their keyboard get a hidden row).
    static void listDevices(DDevicePage &page, const QList<hidStructInfo> &records)
    {
        page.m_hidPathList.clear();
        page.m_hidInfoMap.clear();
        for (const hidStructInfo &info : records) {
            const QString path = QString::fromLatin1(info.hidPath);
            page.m_hidPathList.append(path);
            page.m_hidInfoMap.insert(path, info);
            DDeviceListItem *row = page.addDeviceRow(info);
            row->setVisible(qstrcmp(info.hidName, "Dongle") != 0);
            page.m_deviceItemMap.insert(path, row);
        }
        page.m_knownHidPaths = page.m_hidPathList;
        page.m_hidDeviceList = records;
        page.m_isDeviceListBuilt = true;
    }

    // Lists the devices of a kinds text ("RKM": receiver, keyboard, mouse).
    static void listKinds(DDevicePage &page, const QString &kinds)
    {
        QList<hidStructInfo> records;
        for (int i = 0; i < kinds.size(); ++i)
            records.append(deviceRecord(kinds.at(i).toLatin1(), pathOf(i)));
        listDevices(page, records);
    }

    static void makeCurrent(DDevicePage &page, const QString &path)
    {
        page.m_currentHidInfo = page.m_hidInfoMap.value(path);
        page.m_oldDeviceItem = page.m_deviceItemMap.value(path);
        form(page)->stackedWidget_KeyboardArea->setCurrentWidget(form(page)->page_KeyboardShow);
    }

    // A receiver and a USB keyboard on the virtual bus (and a mouse after
    // them), listed in that order and opened by the page: the receiver shown
    // when its keyboard is there, else the keyboard. Each does not confirm
    // sleep times.
    struct ReceiverAndKeyboard
    {
        DevicePageRig rig;
        VirtualHidDevice *receiver = nullptr;
        VirtualHidDevice *keyboard = nullptr;
        VirtualHidDevice *mouse = nullptr;
        QString receiverPath;
        QString keyboardPath;
        QString mousePath;

        explicit ReceiverAndKeyboard(bool keyboardBehindReceiver, bool withMouse = false)
        {
            rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
            VirtualDeviceScenario r = VirtualDeviceScenario::dongle();
            r.serial = QStringLiteral("%1").arg(61, 32, 10, QLatin1Char('0'));
            r.connectionMode = 1;
            r.is24GValid = keyboardBehindReceiver ? 0 : 1;
            r.sleepAckDelayMs = -1;
            receiver = rig.bus().addDevice(r);
            VirtualDeviceScenario k = keyboardWithSerial(QStringLiteral("BalmunRGB"), 62);
            k.sleepAckDelayMs = -1;
            keyboard = rig.bus().addDevice(k);
            hidStructInfo receiverInfo = recordOf(receiver, keyboardBehindReceiver ? "BalmunRGB" : "Dongle", 0);
            setFixedText(receiverInfo.product, "Dongle");
            receiverPath = receiver->vendorPath();
            keyboardPath = keyboard->vendorPath();
            QList<hidStructInfo> list{receiverInfo, recordOf(keyboard, "BalmunRGB", 0)};
            if (withMouse)
                list.append(recordOf(addMouse(true), "MalvenRGB", 1));
            rig.page.updateHidDeviceList(list);
            followReceiverNames();
        }
        // The mouse on the bus, plugged in or not (the page is not told).
        VirtualHidDevice *addMouse(bool plugged)
        {
            VirtualDeviceScenario m = VirtualDeviceScenario::mouse();
            m.serial = QStringLiteral("%1").arg(63, 32, 10, QLatin1Char('0'));
            mouse = rig.bus().addDevice(m, plugged);
            mousePath = mouse->vendorPath();
            return mouse;
        }
        // The user clicks the device's row; true once it is open.
        bool click(const QString &path)
        {
            emit rig.page.m_deviceItemMap.value(path)->sigDeviceItemPressed();
            return isOpen(path);
        }
        bool isOpen(const QString &path)
        {
            return testsupport::waitUntil([&] {
                return rig.page.currentHidPath() == path && !rig.page.m_profileXmlPath.isEmpty()
                       && rig.page.m_currentHid && rig.page.m_currentHid->isLoopRunning();
            });
        }
        bool opened()
        {
            const QString shown = receiver->scenario().is24GValid == 0 ? receiverPath : keyboardPath;
            // A listed mouse is opened after the first device, being of
            // the other kind: the page is taken back.
            if (mouse) {
                if (!isOpen(mousePath))
                    return false;
                rig.page.onHomePageDeviceItemClicked(shown);
            }
            return isOpen(shown);
        }
        MainHidInterFace *transportOf(const QString &path) const
        {
            const DDeviceKeyboardLink *link = rig.page.m_linkMap.value(path);
            return link ? link->getHidInterface() : nullptr;
        }
        // What the devices asked for during a question or wait has been
        // carried out, and what that posted has run.
        bool replayed()
        {
            if (!testsupport::waitUntil([&] { return !rig.page.hasHeldChanges(); }))
                return false;
            QCoreApplication::processEvents();
            return true;
        }
        bool rowShown(const QString &path) const
        {
            const DDeviceListItem *row = rig.page.m_deviceItemMap.value(path);
            return row && !row->isHidden();
        }
        // The receiver's keyboard goes (false) or comes back (true); true
        // once the page has followed: the receiver's row hidden, or shown
        // again after the keyboard's information.
        bool setKeyboardBehindReceiver(bool present) { return setKeyboardBehind(receiver, present); }
        bool setKeyboardBehind(VirtualHidDevice *r, bool present)
        {
            r->setReceiverKeyboardPresent(present);
            return testsupport::waitUntil([&] { return rowShown(r->vendorPath()) == present; });
        }
        // Another receiver plugged in, with its keyboard or without, listed
        // after the devices there; null when the page did not list it.
        VirtualHidDevice *addReceiver(bool withKeyboard)
        {
            VirtualDeviceScenario r = VirtualDeviceScenario::dongle();
            r.serial = QStringLiteral("%1").arg(66, 32, 10, QLatin1Char('0'));
            r.connectionMode = 1;
            r.is24GValid = withKeyboard ? 0 : 1;
            VirtualHidDevice *added = rig.bus().addDevice(r);
            rescan();
            const bool listed =
                testsupport::waitUntil([&] { return rig.page.m_deviceItemMap.contains(added->vendorPath()); });
            return listed && replayed() ? added : nullptr;
        }
        // The device unplugged and the page told, as the main window does.
        void unplug(VirtualHidDevice *d, const QString &remaining)
        {
            rig.bus().unplug(d);
            const hidStructInfo info = rig.page.m_hidInfoMap.value(remaining);
            if (!rig.page.updateHidDeviceList({info}))
                rig.page.hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
        }
        // The plugged devices as the main window lists them (a receiver's
        // model as it last heard of it), handed to the page with the
        // arrivals and removals since the page's last list.
        void rescan()
        {
            QList<hidStructInfo> list;
            for (VirtualHidDevice *d : rig.bus().devices()) {
                if (!d->isPlugged())
                    continue;
                const VirtualDeviceScenario scenario = d->scenario();
                const bool alone = scenario.kind == VirtualDeviceScenario::Receiver && scenario.is24GValid == 1;
                const QString model = alone ? QStringLiteral("Dongle") : scenario.model;
                list.append(testsupport::scannedRecordOf(d, scannedNames.value(d->vendorPath(), model)));
            }
            testsupport::handScanToPage(rig.page, list);
        }
        // The receivers' models as the main window keeps them, from the
        // page's reports (before one, from the device's state).
        QMap<QString, QString> scannedNames;
        void followReceiverNames()
        {
            QObject::connect(&rig.page, &DDevicePage::sig24GDongleIsInvalid, &rig.page,
                             [this](const QString &path, const QString &name) { scannedNames[path] = name; });
        }
        // Plugs a device that answers each report late, and runs whileWaited
        // while the page waits for its first answers.
        bool plugSlow(VirtualHidDevice *d, const std::function<void()> &whileWaited)
        {
            testsupport::RunOnceWhen inTheWait([this] { return rig.page.m_isWaitingForDevice; }, whileWaited);
            d->setAnswerDelay(-1, 300);
            rig.bus().plug(d);
            rescan();
            d->setAnswerDelay(-1, 0);
            return inTheWait.ran;
        }
        // The page shows the device in software mode, its transport and
        // link too, and the mode buttons say so.
        bool inSoftwareMode(const QString &path) const
        {
            const Ui::DDevicePage *ui = rig.page.ui;
            const DDeviceKeyboardLink *link = rig.page.m_linkMap.value(path);
            return rig.page.currentHidPath() == path && rig.page.m_oldDeviceItem == rig.page.m_deviceItemMap.value(path)
                   && ui->stackedWidget_KeyboardArea->currentWidget() == ui->page_KeyboardShow && link
                   && rig.page.m_currentHid == link->getHidInterface() && rig.page.m_currentHid->getDriverMode()
                   && link->getOnboardMode() == 0 && rig.page.onboardMode() == 0
                   && ui->stackedWidget_DeviceChang->currentWidget() == ui->page_deviceShow
                   && ui->pushButton_AppMode->isChecked();
        }
    };

    // Counts the device views the page builds: each opening puts one
    // keyboard container or mouse page into the device frame. byRow counts
    // them by the device whose row is selected as they are built.
    struct ViewsBuilt : QObject
    {
        DDevicePage &page;
        int count = 0;
        QMap<QString, int> byRow;
        explicit ViewsBuilt(DDevicePage &p) : page(p) { form(page)->hidDeviceShowFrame->installEventFilter(this); }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::ChildAdded || !static_cast<QChildEvent *>(event)->child()->isWidgetType())
                return false;
            ++count;
            for (const DDeviceListItem *row : qAsConst(page.m_deviceItemList)) {
                const QFrame *marker = row->findChild<QFrame *>(QStringLiteral("frame"));
                if (marker && !marker->isHidden())
                    ++byRow[row->getHidPath()];
            }
            return false;
        }
    };

    // The page keeps plain pointers to links it did not make.
    static void forgetLinks(DDevicePage &page)
    {
        page.m_linkMap.clear();
        page.m_currentLink = nullptr;
        page.m_currentHid = nullptr;
    }

    // An unsaved light edit on the device shown: the light tab opened and
    // the brightness moved.
    static bool editLight(DDevicePage &page)
    {
        page.onCurIndexChangedMainPage(1);
        ColorWheelTool *panel = page.m_colorWheelTool;
        moveBrightness(panel, editedBrightness(panel->getColorInfoData()));
        return page.getLightConfigChanged();
    }

    // A receiver on the virtual bus with an open link whose opening has
    // settled; the records are cleared.
    struct VirtualReceiver
    {
        BusScope scope;
        VirtualHidDevice *device = nullptr;
        std::unique_ptr<DDeviceKeyboardLink> link;
        hidStructInfo info;
        QString path;

        VirtualReceiver()
        {
            VirtualDeviceScenario s = VirtualDeviceScenario::dongle();
            s.serial = QString::fromLatin1(kSerial);
            device = scope.bus->addDevice(s);
            info = hidtest::recordOf(device, "BalmunRGB", 0);
            setFixedText(info.product, "Dongle");
            path = QString::fromLatin1(info.hidPath);
            link.reset(new DDeviceKeyboardLink(1));
            link->openHidDevice(info);
        }
        bool settle()
        {
            if (!link->getHidInterface() || !link->getHidInterface()->isLoopRunning())
                return false;
            if (!waitForCmd(device, HidReport::CmdSideLightModeList))
                return false;
            QTest::qWait(200);
            device->clearRecords();
            return true;
        }
        // The queries of the return, in the order the device received them.
        QList<int> queriesSince(qint64 fromNs) const
        {
            QList<int> out;
            for (const VirtualRecord &r : device->records()) {
                const int cmd = r.cmd();
                if (r.timeNs >= fromNs
                    && (cmd == HidReport::CmdKeyboardLightConfig || cmd == HidReport::CmdSideLightConfig
                        || cmd == HidReport::CmdSerialNumber || cmd == HidReport::CmdDeviceInfo))
                    out.append(cmd);
            }
            return out;
        }
    };

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
    }

    // ---- Battery and connection -------------------------------------------

    // A charging report starts the animation from empty once; further
    // charging reports leave it running where it is; the animation wraps
    // at 100; a full report stops it and shows 100 with the percentage.
    void chargingAnimatesUntilFull()
    {
        DDevicePage page;
        page.m_currentDeviceSnInfo = QString::fromLatin1(kSerial);
        const QString sn = page.m_currentDeviceSnInfo;

        page.onSendChargingStatusAndElectricity(1, 40, 0, 0, sn);
        QVERIFY(page.m_batteryTimer->isActive());
        QCOMPARE(page.m_batteryTimer->interval(), 50);
        QCOMPARE(page.m_batteryAnimationNum, 0);
        QVERIFY(!form(page)->label_State->isHidden());
        QVERIFY(!gauge(page)->isShowPercent());

        for (int i = 0; i < 3; ++i)
            page.onTimerChangingBatteryNum();
        QCOMPARE(gauge(page)->electricityNum(), 2);
        QCOMPARE(page.m_batteryAnimationNum, 3);

        page.onSendChargingStatusAndElectricity(1, 45, 0, 0, sn);
        QVERIFY(page.m_batteryTimer->isActive());
        QCOMPARE(page.m_batteryAnimationNum, 3);
        // The reported level is not shown while charging.
        QCOMPARE(gauge(page)->electricityNum(), 2);

        page.m_batteryAnimationNum = 99;
        page.onTimerChangingBatteryNum();
        QCOMPARE(gauge(page)->electricityNum(), 99);
        QCOMPARE(page.m_batteryAnimationNum, 0);

        page.onSendChargingStatusAndElectricity(2, 80, 0, 0, sn);
        QVERIFY(!page.m_batteryTimer->isActive());
        QVERIFY(gauge(page)->isShowPercent());
        QCOMPARE(gauge(page)->electricityNum(), 100);
        QVERIFY(!form(page)->label_State->isHidden());

        // Charging again starts from empty.
        page.onSendChargingStatusAndElectricity(1, 80, 0, 0, sn);
        QVERIFY(page.m_batteryTimer->isActive());
        QCOMPARE(page.m_batteryAnimationNum, 0);
    }

    // Any state but charging and full: the animation stops, the level
    // shows with its percentage, the charging mark goes.
    void otherStatesShowTheLevel_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("level");
        QTest::newRow("discharging") << 0 << 37;
        QTest::newRow("unknown state") << 3 << 64;
        QTest::newRow("negative state") << -1 << 12;
    }
    void otherStatesShowTheLevel()
    {
        QFETCH(int, state);
        QFETCH(int, level);
        DDevicePage page;
        page.m_currentDeviceSnInfo = QString::fromLatin1(kSerial);
        page.onSendChargingStatusAndElectricity(1, 50, 1, 0, page.m_currentDeviceSnInfo);
        QVERIFY(page.m_batteryTimer->isActive());

        page.onSendChargingStatusAndElectricity(state, level, 1, 0, page.m_currentDeviceSnInfo);
        QVERIFY(!page.m_batteryTimer->isActive());
        QVERIFY(gauge(page)->isShowPercent());
        QCOMPARE(gauge(page)->electricityNum(), level);
        QVERIFY(form(page)->label_State->isHidden());
    }

    void connectionLabelFollowsTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("cable") << 0 << "USB";
        QTest::newRow("receiver") << 1 << "2.4G";
        QTest::newRow("other") << 2 << "2.4G";
    }
    void connectionLabelFollowsTheMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        DDevicePage page;
        page.m_currentDeviceSnInfo = QString::fromLatin1(kSerial);
        page.onSendChargingStatusAndElectricity(0, 70, mode, 0, page.m_currentDeviceSnInfo);
        QCOMPARE(form(page)->label_Mode->text(), text);
        QCOMPARE(page.getKeyboardMode(), mode);
    }

    // Reports of another device, or of a receiver without its keyboard,
    // change neither gauge, animation, mode label nor mode.
    void reportsOfOtherDevicesAreIgnored_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("noKeyboard");
        QTest::addColumn<QString>("serial");
        const QString own = QString::fromLatin1(kSerial);
        QTest::newRow("other serial") << 1 << 1 << 0 << "ffffffffffffffffffffffffffffffff";
        QTest::newRow("empty serial") << 0 << 1 << 0 << "";
        QTest::newRow("receiver without keyboard") << 1 << 1 << 1 << own;
    }
    void reportsOfOtherDevicesAreIgnored()
    {
        QFETCH(int, state);
        QFETCH(int, mode);
        QFETCH(int, noKeyboard);
        QFETCH(QString, serial);
        DDevicePage page;
        page.m_currentDeviceSnInfo = QString::fromLatin1(kSerial);
        page.onSendChargingStatusAndElectricity(0, 55, 0, 0, page.m_currentDeviceSnInfo);

        page.onSendChargingStatusAndElectricity(state, 10, mode, noKeyboard, serial);
        QVERIFY(!page.m_batteryTimer->isActive());
        QCOMPARE(gauge(page)->electricityNum(), 55);
        QVERIFY(gauge(page)->isShowPercent());
        QCOMPARE(form(page)->label_Mode->text(), QStringLiteral("USB"));
        QCOMPARE(page.getKeyboardMode(), 0);
    }

    // ---- A receiver loses its keyboard ------------------------------------

    // The receiver's record and row go; the main window and the home page
    // hear of it; the device on show is replaced by the first other device
    // in list order that can be shown, or by the tip page. A receiver in
    // the background leaves the device on show and its mode alone.
    void receiverLosesItsKeyboard_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("shownAfter"); // -1: the tip page
        QTest::newRow("shown receiver, next in list") << "RKM" << 0 << 0 << 1;
        QTest::newRow("shown receiver, earlier in list") << "KMR" << 2 << 2 << 0;
        QTest::newRow("skips receivers without keyboard") << "rRM" << 1 << 1 << 2;
        QTest::newRow("skips receivers awaiting information") << "wRK" << 1 << 1 << 2;
        QTest::newRow("two shown receivers of one model") << "RR" << 1 << 1 << 0;
        QTest::newRow("alone") << "R" << 0 << 0 << -1;
        QTest::newRow("only receivers without keyboard left") << "rRr" << 1 << 1 << -1;
        QTest::newRow("receiver in the background") << "KRM" << 2 << 1 << 2;
        QTest::newRow("nothing shown") << "KR" << -1 << 1 << 0;
    }
    void receiverLosesItsKeyboard()
    {
        QFETCH(QString, kinds);
        QFETCH(int, current);
        QFETCH(int, lost);
        QFETCH(int, shownAfter);
        DDevicePage page;
        listKinds(page, kinds);
        if (current >= 0)
            makeCurrent(page, pathOf(current));
        DDeviceListItem *lostRow = page.m_deviceItemMap.value(pathOf(lost));
        QVERIFY(lostRow && !lostRow->isHidden());
        page.m_onboardMode = 1;
        QSignalSpy invalid(&page, &DDevicePage::sig24GDongleIsInvalid);
        QSignalSpy listed(&page, &DDevicePage::sigHidDeviceListUpdate);

        page.onDongleStatus(1, pathOf(lost), QStringLiteral("BalmunRGB"));

        QCOMPARE(nameOf(page.m_hidInfoMap.value(pathOf(lost))), QStringLiteral("Dongle"));
        QVERIFY(lostRow->isHidden());
        // The page's mode is the shown device's: only the receiver shown
        // (or none shown) takes it to software mode.
        QCOMPARE(page.m_onboardMode, current == lost || current < 0 ? 0 : 1);
        QCOMPARE(invalid.count(), 1);
        QCOMPARE(invalid.first().at(0).toString(), pathOf(lost));
        QCOMPARE(invalid.first().at(1).toString(), QStringLiteral("Dongle"));
        QCOMPARE(listed.count(), 1);
        const auto list = listed.first().first().value<QList<hidStructInfo>>();
        QCOMPARE(list.size(), kinds.size());
        for (int i = 0; i < kinds.size(); ++i)
            QCOMPARE(QString::fromLatin1(list.at(i).hidPath), pathOf(i));
        QCOMPARE(nameOf(list.at(lost)), QStringLiteral("Dongle"));
        QCOMPARE(page.m_hidDeviceList.size(), kinds.size());

        if (shownAfter >= 0) {
            QCOMPARE(page.currentHidPath(), pathOf(shownAfter));
            QVERIFY(page.m_oldDeviceItem != lostRow);
            QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
        } else {
            QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
            QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Profile 1"));
            QVERIFY(!page.getCurrentHidInterface());
            QVERIFY(form(page)->frame_Custom->isHidden());
            QVERIFY(form(page)->pushButton_Custom->isChecked());
            QVERIFY(form(page)->pushButton_PerformanceChang->isHidden());
        }
    }

    // Reports that change nothing: a path that is not listed, a device that
    // is not a receiver, and a receiver already marked (its row hidden).
    void lossReportsThatChangeNothing_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("not listed") << "RK" << pathOf(7) << "BalmunRGB";
        QTest::newRow("not a receiver") << "KR" << pathOf(0) << "BalmunRGB";
        QTest::newRow("already marked") << "rK" << pathOf(0) << "Dongle";
    }
    void lossReportsThatChangeNothing()
    {
        QFETCH(QString, kinds);
        QFETCH(QString, path);
        QFETCH(QString, nameAfter);
        DDevicePage page;
        listKinds(page, kinds);
        makeCurrent(page, pathOf(1));
        QSignalSpy invalid(&page, &DDevicePage::sig24GDongleIsInvalid);
        QSignalSpy listed(&page, &DDevicePage::sigHidDeviceListUpdate);

        page.onDongleStatus(1, path, QStringLiteral("BalmunRGB"));

        QCOMPARE(invalid.count(), 0);
        QCOMPARE(listed.count(), 0);
        QCOMPARE(page.currentHidPath(), pathOf(1));
        QCOMPARE(page.m_hidInfoMap.size(), kinds.size());
        QCOMPARE(nameOf(page.m_hidInfoMap.value(pathOf(0))), nameAfter);
        QCOMPARE(page.m_deviceItemMap.value(pathOf(0))->isHidden(), nameAfter == QLatin1String("Dongle"));
    }

    // The device on show is told by its path, not its model: of two
    // receivers with keyboards of the same LCD model, only the one on show
    // has its clock stopped when its keyboard goes.
    void lossStopsTheClockOfTheShownReceiverOnly()
    {
        DDevicePage page;
        listDevices(page, {deviceRecord('R', pathOf(0), "BudrovBTRGB"), deviceRecord('R', pathOf(1), "BudrovBTRGB")});
        makeCurrent(page, pathOf(0));
        DDeviceKeyboardLink shownLink(1);
        DDeviceKeyboardLink otherLink(2);
        shownLink.setHidInfo(page.m_hidInfoMap.value(pathOf(0)));
        otherLink.setHidInfo(page.m_hidInfoMap.value(pathOf(1)));
        shownLink.startTimeSynchronize();
        otherLink.startTimeSynchronize();
        QTimer *shownClock = shownLink.findChild<QTimer *>();
        QTimer *otherClock = otherLink.findChild<QTimer *>();
        QVERIFY(shownClock && shownClock->isActive() && otherClock && otherClock->isActive());
        page.m_linkMap.insert(pathOf(0), &shownLink);
        page.m_linkMap.insert(pathOf(1), &otherLink);

        page.onDongleStatus(1, pathOf(1), QStringLiteral("BudrovBTRGB"));
        QVERIFY(otherClock->isActive());
        QVERIFY(shownClock->isActive());
        QCOMPARE(page.currentHidPath(), pathOf(0));

        page.onDongleStatus(1, pathOf(0), QStringLiteral("BudrovBTRGB"));
        QVERIFY(!shownClock->isActive());
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
        forgetLinks(page);
    }

    // ---- The keyboard comes back ------------------------------------------

    // The return queues the light-configuration queries, the serial-number
    // query at once and the information query 250 ms later, without
    // holding up the page; the receiver waits for the answer, row hidden.
    void returnQueriesTheKeyboard()
    {
        VirtualReceiver receiver;
        QVERIFY(receiver.settle());
        DDevicePage page;
        hidStructInfo record = receiver.info;
        setFixedText(record.hidName, "Dongle");
        listDevices(page, {record});
        page.m_linkMap.insert(receiver.path, receiver.link.get());
        page.m_onboardMode = 1;
        receiver.link->setOnboardMode(1);
        QSignalSpy listed(&page, &DDevicePage::sigHidDeviceListUpdate);

        const qint64 before = VirtualRecord::clockNs();
        page.onDongleStatus(0, receiver.path, QStringLiteral("Dongle"));

        QCOMPARE(nameOf(page.m_hidInfoMap.value(receiver.path)), QStringLiteral("DongleWait"));
        // Nothing is shown: the page's transport waits for the opening.
        QVERIFY(!page.getCurrentHidInterface());
        QCOMPARE(page.m_onboardMode, 0);
        QCOMPARE(receiver.link->getOnboardMode(), 0);
        QVERIFY(page.m_deviceItemMap.value(receiver.path)->isHidden());
        QCOMPARE(listed.count(), 0);
        // Nothing waited: the information query is not queued yet.
        QCOMPARE(receiver.device->countOf(HidReport::CmdDeviceInfo), 0);

        QVERIFY(waitForCmd(receiver.device, HidReport::CmdDeviceInfo));
        const QList<int> expected{HidReport::CmdKeyboardLightConfig, HidReport::CmdSideLightConfig,
                                  HidReport::CmdSerialNumber, HidReport::CmdDeviceInfo};
        QCOMPARE(receiver.queriesSince(before), expected);
        const VirtualRecord info = receiver.device->recordsOf(HidReport::CmdDeviceInfo).first();
        QVERIFY2(info.timeNs - before >= 250LL * 1000 * 1000, qPrintable(QString::number(info.timeNs - before)));
        for (int cmd : {int(HidReport::CmdSerialNumber), int(HidReport::CmdDeviceInfo)}) {
            const VirtualRecord r = receiver.device->recordsOf(cmd).first();
            QCOMPARE(int(r.byte(0)), 1);
            QCOMPARE(int(r.byte(2)), 0);
            QCOMPARE(r.report.size(), 64);
        }
        // A second report of the same return asks nothing more.
        page.onDongleStatus(0, receiver.path, QStringLiteral("Dongle"));
        QCOMPARE(nameOf(page.m_hidInfoMap.value(receiver.path)), QStringLiteral("DongleWait"));
        forgetLinks(page);
    }

    // The delayed information query goes nowhere when the receiver or its
    // link went away in the meantime.
    void delayedQueryFollowsOnlyALiveReceiver_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("link deleted") << "delete";
        QTest::newRow("receiver no longer listed") << "unlist";
        QTest::newRow("path has another link") << "relink";
    }
    void delayedQueryFollowsOnlyALiveReceiver()
    {
        QFETCH(QString, change);
        VirtualReceiver receiver;
        QVERIFY(receiver.settle());
        DDeviceKeyboardLink otherLink(2);
        DDevicePage page;
        hidStructInfo record = receiver.info;
        setFixedText(record.hidName, "Dongle");
        listDevices(page, {record});
        page.m_linkMap.insert(receiver.path, receiver.link.get());

        // The change comes before the event loop runs again, so before the
        // query's timer can fire, however slow the machine.
        page.onDongleStatus(0, receiver.path, QStringLiteral("Dongle"));
        if (change == QLatin1String("delete")) {
            forgetLinks(page);
            receiver.link.reset();
        } else if (change == QLatin1String("unlist")) {
            page.m_hidPathList.clear();
            page.m_hidInfoMap.clear();
        } else {
            page.m_linkMap.insert(receiver.path, &otherLink);
        }
        // The query's time comes and goes (however late its timer fires on
        // a busy machine, the events handled after the wait take it), and
        // whatever it could have queued is written before the device is
        // asked what it got.
        QTest::qWait(500);
        QCoreApplication::processEvents();
        if (change != QLatin1String("delete"))
            QVERIFY(waitUntilQueuedArrived(receiver.link->getHidInterface(), receiver.device));
        QCOMPARE(receiver.device->countOf(HidReport::CmdDeviceInfo), 0);
        // The return itself was followed: the serial number was asked for.
        if (change != QLatin1String("delete"))
            QCOMPARE(receiver.device->countOf(HidReport::CmdSerialNumber), 1);
        forgetLinks(page);
    }

    // A report of the return for a receiver that has its keyboard, or for
    // a device that is no receiver, asks nothing.
    void returnOfAReceiverWithItsKeyboardAsksNothing()
    {
        VirtualReceiver receiver;
        QVERIFY(receiver.settle());
        DDevicePage page;
        listDevices(page, {receiver.info});
        page.m_linkMap.insert(receiver.path, receiver.link.get());
        page.onDongleStatus(0, receiver.path, QStringLiteral("BalmunRGB"));
        QCOMPARE(nameOf(page.m_hidInfoMap.value(receiver.path)), QStringLiteral("BalmunRGB"));
        QVERIFY(!page.getCurrentHidInterface());
        QTest::qWait(400);
        QCOMPARE(receiver.queriesSince(0), QList<int>());
        forgetLinks(page);
    }

    // ---- The keyboard's information answer --------------------------------

    // The answer names the receiver again: record, link, transport, main
    // window; a hidden row comes back with the model and becomes current.
    void informationAnswerShowsTheReceiverAgain()
    {
        DDevicePage page;
        listDevices(page, {deviceRecord('K', pathOf(0)), deviceRecord('w', pathOf(1))});
        makeCurrent(page, pathOf(0));
        DDeviceListItem *row = page.m_deviceItemMap.value(pathOf(1));
        row->hide();
        DDeviceKeyboardLink link(1);
        page.m_linkMap.insert(pathOf(1), &link);
        QTimer *clock = link.findChild<QTimer *>();
        QSignalSpy invalid(&page, &DDevicePage::sig24GDongleIsInvalid);
        QSignalSpy listed(&page, &DDevicePage::sigHidDeviceListUpdate);

        page.onWaitForDataReturn_0x0d(pathOf(1), QStringLiteral("BudrovBTRGB"));

        QCOMPARE(nameOf(page.m_hidInfoMap.value(pathOf(1))), QStringLiteral("BudrovBTRGB"));
        // The link took the model: its LCD clock runs.
        QVERIFY(clock && clock->isActive());
        QCOMPARE(invalid.count(), 1);
        QCOMPARE(invalid.first().at(0).toString(), pathOf(1));
        QCOMPARE(invalid.first().at(1).toString(), QStringLiteral("BudrovBTRGB"));
        QVERIFY(!row->isHidden());
        QCOMPARE(row->getHidName(), QStringLiteral("BudrovBTRGB"));
        QCOMPARE(row->getHidPath(), pathOf(1));
        QCOMPARE(listed.count(), 1);
        const auto list = listed.first().first().value<QList<hidStructInfo>>();
        QCOMPARE(list.size(), 2);
        QCOMPARE(nameOf(list.at(1)), QStringLiteral("BudrovBTRGB"));
        QCOMPARE(page.currentHidPath(), pathOf(1));
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
        forgetLinks(page);
    }

    // An answer for a visible row only renames; an empty name or an unknown
    // path changes nothing. The receiver answering as "Dongle" (its
    // keyboard went again before the answer) keeps its row hidden.
    void informationAnswersThatShowNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<int>("invalidSignals");
        QTest::addColumn<bool>("rowHidden");
        QTest::newRow("visible row") << pathOf(1) << "BalmunRGB" << "BalmunRGB" << 1 << false;
        QTest::newRow("empty name") << pathOf(1) << "" << "DongleWait" << 0 << true;
        QTest::newRow("unknown path") << pathOf(5) << "BalmunRGB" << "DongleWait" << 0 << true;
        QTest::newRow("the receiver answers without its keyboard") << pathOf(1) << "Dongle" << "Dongle" << 1 << true;
    }
    void informationAnswersThatShowNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, nameAfter);
        QFETCH(int, invalidSignals);
        QFETCH(bool, rowHidden);
        DDevicePage page;
        listDevices(page, {deviceRecord('K', pathOf(0)), deviceRecord('w', pathOf(1))});
        makeCurrent(page, pathOf(0));
        DDeviceListItem *row = page.m_deviceItemMap.value(pathOf(1));
        row->setHidden(rowHidden);
        QSignalSpy invalid(&page, &DDevicePage::sig24GDongleIsInvalid);
        QSignalSpy listed(&page, &DDevicePage::sigHidDeviceListUpdate);

        page.onWaitForDataReturn_0x0d(path, name);

        QCOMPARE(row->isHidden(), rowHidden);
        QCOMPARE(nameOf(page.m_hidInfoMap.value(pathOf(1))), nameAfter);
        QCOMPARE(page.m_hidInfoMap.size(), 2);
        QCOMPARE(invalid.count(), invalidSignals);
        QCOMPARE(listed.count(), 0);
        QCOMPARE(page.currentHidPath(), pathOf(0));
    }

    // ---- While a question or a wait holds the device changes ----------------

    // A question about the USB keyboard shown (its profile reset) is open
    // when a receiver in the background gets its keyboard back: Yes resets
    // the keyboard asked about, the receiver gets nothing, and the page
    // shows the receiver once the answer's work is done.
    void keyboardBackDuringAQuestionAboutAnother()
    {
        ReceiverAndKeyboard devices(false);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        const QString keyboardProfile = page.m_profileXmlPath;
        devices.rig.store.addCustomKeyInfo(keyboardProfile, "1", "6", "C", "5", "1", "1", "0");
        MainHidInterFace *keyboardHid = page.getCurrentHidInterface();
        MainHidInterFace *hidWhileAsked = nullptr;
        bool answered = false;
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            devices.receiver->setReceiverKeyboardPresent(true);
            answered = testsupport::waitUntil([&] { return devices.rowShown(devices.receiverPath); });
            hidWhileAsked = page.getCurrentHidInterface();
            return true;
        });
        page.onResetoreCurrentProfile();
        QVERIFY(answered);
        QCOMPARE(hidWhileAsked, keyboardHid);
        QCOMPARE(page.m_notice->text(), QStringLiteral("Reset the current profile successful"));
        QVERIFY(!devices.rig.store.hasCustomKeyInfo(keyboardProfile, "1", "6"));
        QVERIFY(testsupport::waitUntil([&] { return devices.keyboard->profileResetCount() == 1; }));
        QVERIFY(testsupport::waitUntil([&] { return page.currentHidPath() == devices.receiverPath; }));
        QCOMPARE(page.getCurrentHidInterface(), page.m_linkMap.value(devices.receiverPath)->getHidInterface());
        QCOMPARE(devices.receiver->countOf(0x14), 0);
        QCOMPARE(devices.receiver->profileResetCount(), 0);
    }

    // The receiver's keyboard goes (the receiver shown) or comes back (the
    // USB keyboard shown) while a question or a device wait is open: once
    // it is over, the page shows what it would have without it, and the
    // device unplugged next loses its row.
    void receiverChangeDuringAHoldIsFollowed_data()
    {
        QTest::addColumn<bool>("keyboardGoes");
        QTest::addColumn<bool>("question");
        QTest::newRow("keyboard gone, question") << true << true;
        QTest::newRow("keyboard gone, device wait") << true << false;
        QTest::newRow("keyboard back, question") << false << true;
        QTest::newRow("keyboard back, device wait") << false << false;
    }
    void receiverChangeDuringAHoldIsFollowed()
    {
        QFETCH(bool, keyboardGoes);
        QFETCH(bool, question);
        ReceiverAndKeyboard devices(keyboardGoes);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        // The receiver's row is hidden once the keyboard went, shown once
        // the keyboard's information came back.
        auto change = [&] { devices.receiver->setReceiverKeyboardPresent(!keyboardGoes); };
        auto changed = [&] { return devices.rowShown(devices.receiverPath) != keyboardGoes; };
        bool seenInTheHold = false;
        if (question) {
            page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
                change();
                seenInTheHold = testsupport::waitUntil(changed);
                return false;
            });
            page.onResetoreCurrentProfile();
        } else {
            QTimer::singleShot(20, &page, change);
            QTimer checked;
            QObject::connect(&checked, &QTimer::timeout, &page, [&] {
                seenInTheHold = seenInTheHold || (page.m_isSleepTimeWaiting && changed());
            });
            checked.start(10);
            page.onLightAndKeyboardSleepTime(300, 900, 0);
            QCOMPARE(page.m_notice->text(), QStringLiteral("Sleep time set failed"));
        }
        QVERIFY(seenInTheHold);

        const QString shown = keyboardGoes ? devices.keyboardPath : devices.receiverPath;
        const QString other = keyboardGoes ? devices.receiverPath : devices.keyboardPath;
        QVERIFY(testsupport::waitUntil([&] { return page.currentHidPath() == shown; }));
        QVERIFY(testsupport::waitUntil([&] { return page.m_currentHid && page.m_currentHid->isLoopRunning(); }));
        QCOMPARE(page.getCurrentHidInterface(), page.m_linkMap.value(shown)->getHidInterface());
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(shown));

        devices.unplug(keyboardGoes ? devices.receiver : devices.keyboard, shown);
        QVERIFY(testsupport::waitUntil([&] { return !page.m_deviceItemMap.contains(other); }));
        QCOMPARE(page.currentHidPath(), shown);
    }

    // ---- Receiver reports held by a question, decided after it -----------------

    // The receiver shown with an unsaved light edit; the user clicks another
    // device's row, and while the save-light question is open the receiver's
    // keyboard goes. Whatever the answer, the page ends on the row clicked,
    // opened once: the loss, decided after the answer, finds another device
    // shown.
    void aClickedRowOutlivesTheReceiversLoss_data()
    {
        QTest::addColumn<bool>("mouseClicked"); // else the keyboard, the first other device listed
        QTest::addColumn<QString>("answer");
        QTest::newRow("mouse, Save") << true << "pushButton_SaveChanged";
        QTest::newRow("mouse, Discard") << true << "pushButton_Discard";
        QTest::newRow("keyboard, Discard") << false << "pushButton_Discard";
    }
    void aClickedRowOutlivesTheReceiversLoss()
    {
        QFETCH(bool, mouseClicked);
        QFETCH(QString, answer);
        ReceiverAndKeyboard devices(true, true);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        QVERIFY(editLight(page));
        const QString clicked = mouseClicked ? devices.mousePath : devices.keyboardPath;
        bool lostWhileAsked = false;
        SaveLightAnswer answering(answer, [&] { lostWhileAsked = devices.setKeyboardBehindReceiver(false); });

        emit page.m_deviceItemMap.value(clicked)->sigDeviceItemPressed();
        QCOMPARE(answering.asked, 1);
        QVERIFY(lostWhileAsked);
        QVERIFY(devices.isOpen(clicked));
        const QPointer<QWidget> view =
            mouseClicked ? static_cast<QWidget *>(page.m_mousePage) : static_cast<QWidget *>(page.m_keyboardPage);
        QVERIFY(view);

        QVERIFY(devices.replayed());
        QCOMPARE(page.currentHidPath(), clicked);
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(clicked));
        QCOMPARE(page.getCurrentHidInterface(), devices.transportOf(clicked));
        QVERIFY2(view, "the device clicked was opened a second time");
        QCOMPARE(answering.asked, 1);
    }

    // The USB keyboard shown with an unsaved light edit while the receiver
    // behind it has no keyboard. The keyboard comes back (a change from the
    // device, which asks nothing and leaves the edit's device shown), or
    // comes back and goes again under the user's question (closed): either
    // way the keyboard stays the current row, nothing asks again, and its
    // unplug is the loss of the device shown: the device-lost signal once,
    // the edit dropped.
    void aRefusedOrStaleReturnKeepsTheKeyboardCurrent_data()
    {
        QTest::addColumn<bool>("underTheUsersQuestion");
        QTest::newRow("back while the edit is kept") << false;
        QTest::newRow("back and gone again under a question") << true;
    }
    void aRefusedOrStaleReturnKeepsTheKeyboardCurrent()
    {
        QFETCH(bool, underTheUsersQuestion);
        ReceiverAndKeyboard devices(false);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        QVERIFY(editLight(page));
        bool followed = false;
        {
            std::function<void()> whileAsked;
            if (underTheUsersQuestion)
                whileAsked = [&] {
                    followed = devices.setKeyboardBehindReceiver(true) && devices.setKeyboardBehindReceiver(false);
                };
            SaveLightAnswer closing(QStringLiteral("pushButton_Close"), whileAsked);
            if (underTheUsersQuestion) {
                form(page)->pushButton_Custom->click();
            } else {
                followed = devices.setKeyboardBehindReceiver(true);
            }
            QVERIFY(devices.replayed());
            QCOMPARE(closing.asked, underTheUsersQuestion ? 1 : 0);
        }
        QVERIFY(followed);
        QCOMPARE(page.currentHidPath(), devices.keyboardPath);
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(devices.keyboardPath));
        QCOMPARE(page.getCurrentHidInterface(), devices.transportOf(devices.keyboardPath));
        QVERIFY(page.getLightConfigChanged());

        QSignalSpy lost(&page, &DDevicePage::sigUsbHidConnectIsInvalid);
        devices.unplug(devices.keyboard, devices.receiverPath);
        QVERIFY(testsupport::waitUntil([&] { return !page.m_deviceItemMap.contains(devices.keyboardPath); }));
        QCOMPARE(lost.count(), 1);
        QVERIFY(!page.getLightConfigChanged());
    }

    // The receiver shown; while a question about it is open (answered No)
    // its keyboard goes, and then comes back, or the USB keyboard listed
    // after it is unplugged. Afterwards the page is where the same reports
    // would have left it without the question: the receiver opened afresh
    // once, after the answer, or the receiver left alone on the tip page
    // with no transport.
    void receiverReportsAreDecidedAfterTheQuestion_data()
    {
        QTest::addColumn<bool>("keyboardBack"); // else the USB keyboard unplugged
        QTest::newRow("gone and back") << true;
        QTest::newRow("gone, then the next device unplugged") << false;
    }
    void receiverReportsAreDecidedAfterTheQuestion()
    {
        QFETCH(bool, keyboardBack);
        ReceiverAndKeyboard devices(true);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        const QPointer<keyboardPage> view(page.m_keyboardPage);
        QVERIFY(view);
        bool followed = false;
        int builtWhileAsked = -1;
        ViewsBuilt built(page);
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            followed = devices.setKeyboardBehindReceiver(false);
            if (keyboardBack)
                followed = followed && devices.setKeyboardBehindReceiver(true);
            else
                devices.unplug(devices.keyboard, devices.receiverPath);
            builtWhileAsked = built.count;
            return false;
        });
        page.onResetoreCurrentProfile();
        QVERIFY(followed);
        QVERIFY(devices.replayed());

        if (keyboardBack) {
            QCOMPARE(builtWhileAsked, 0);
            QCOMPARE(built.count, 1);
            QVERIFY2(!view, "the receiver was not opened afresh");
            QVERIFY(devices.inSoftwareMode(devices.receiverPath));
        } else {
            QVERIFY(!page.m_deviceItemMap.contains(devices.keyboardPath));
            QVERIFY(!page.getCurrentHidInterface());
            QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
            QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Profile 1"));
            page.onMainTabClicked(1);
            QCOMPARE(page.m_notice->text(), QStringLiteral("Please open hid first!"));
            QVERIFY(form(page)->stackedWidget_CustomAll->currentWidget() != form(page)->page_CustomLed);
        }
    }

    // The shown device's profile-switch key is pressed while a question is
    // open (answered No); then, under the same question, that device is
    // unplugged (only a receiver without its keyboard is left) or it is the
    // receiver and its keyboard goes. The switch is dropped: the device's
    // profile stays, and the header does not name the profile it asked for.
    void aHeldProfileSwitchOfADeviceNoLongerShownIsDropped_data()
    {
        QTest::addColumn<bool>("receiverShown"); // else the USB keyboard
        QTest::newRow("keyboard unplugged, receiver alone left") << false;
        QTest::newRow("the shown receiver's keyboard gone") << true;
    }
    void aHeldProfileSwitchOfADeviceNoLongerShownIsDropped()
    {
        QFETCH(bool, receiverShown);
        ReceiverAndKeyboard devices(receiverShown);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        VirtualHidDevice *shown = receiverShown ? devices.receiver : devices.keyboard;
        const QString profilePath = page.m_profileXmlPath;
        // Key A of profile 1 switches to profile 2.
        QVERIFY(page.appendDefaultProfile(2, "P2", 2, false));
        devices.rig.store.addCustomKeyInfo(profilePath, "1", "4", "A", "7", "1", "1", "2");
        QSignalSpy switchKey(page.m_currentLink, &DDeviceKeyboardLink::sigCustomEventChangProfile);
        bool followed = false;
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            shown->injectInput(virtualreports::keyState(0, {4}));
            shown->injectInput(virtualreports::keyState(0, {}));
            followed = testsupport::waitUntil([&] { return switchKey.size() == 1; });
            if (receiverShown)
                followed = followed && devices.setKeyboardBehindReceiver(false);
            else
                devices.unplug(devices.keyboard, devices.receiverPath);
            return false;
        });
        page.onResetoreCurrentProfile();
        QVERIFY(followed);
        QVERIFY(devices.replayed());

        QCOMPARE(devices.rig.store.getProfileIndex(profilePath), 1);
        QVERIFY(form(page)->label_currentProfileName->text() != QStringLiteral("P2"));
        if (receiverShown)
            QVERIFY(devices.isOpen(devices.keyboardPath));
        else
            QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
    }

    // The shown receiver's keyboard goes while the question of a reset
    // (of its profile, or of its on-board layers to the factory settings)
    // is open; Yes then resets nothing: the toast says the device is not
    // connected, its files stay, and the receiver is sent no reset.
    void yesAfterTheReceiversKeyboardWentResetsNothing_data()
    {
        QTest::addColumn<bool>("factory"); // else the profile reset
        QTest::newRow("profile reset") << false;
        QTest::newRow("factory settings") << true;
    }
    void yesAfterTheReceiversKeyboardWentResetsNothing()
    {
        QFETCH(bool, factory);
        ReceiverAndKeyboard devices(true);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        if (factory) {
            page.onCurIndexChangedSelMode(1);
            QCOMPARE(page.onboardMode(), 1);
        }
        QStringList files{page.m_profileXmlPath};
        if (factory)
            for (int layer = 0; layer < 3; ++layer)
                files << page.onboardLayerPath(layer);
        QList<QByteArray> before;
        for (const QString &file : files)
            before << fileBytes(file);
        MainHidInterFace *receiverHid = devices.transportOf(devices.receiverPath);
        QVERIFY(waitUntilQueuedArrived(receiverHid, devices.receiver));
        devices.receiver->clearRecords();

        bool followed = false;
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            followed = devices.setKeyboardBehindReceiver(false);
            return true;
        });
        if (factory)
            page.on_toolButton_RestoreFactorySettings_clicked();
        else
            page.onResetoreCurrentProfile();
        QVERIFY(followed);
        QCOMPARE(page.m_notice->text(), QStringLiteral("Device not connected"));
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(fileBytes(files.at(i)), before.at(i));
        QVERIFY(waitUntilQueuedArrived(receiverHid, devices.receiver));
        QCOMPARE(devices.receiver->countOf(0x14), 0);
        QCOMPARE(devices.receiver->profileResetCount(), 0);
        QCOMPARE(devices.receiver->factoryResetCount(), 0);
        // The loss is followed once the answer is done.
        QVERIFY(devices.isOpen(devices.keyboardPath));
    }

    // ---- A return opens the receiver afresh --------------------------------

    // The receiver's keyboard goes and comes back while the page shows the
    // receiver (in on-board mode, or in software mode with the light
    // synchronised); the return is followed after a question, or during a
    // slow device's wait. The receiver is opened afresh, once: its mode,
    // transport, link and buttons agree, and the sync box is what its
    // profile says.
    void aReturnOpensTheReceiverAfresh_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("onboard"); // else software mode, light synchronised
        QTest::newRow("on-board, gone and back under the factory question") << "question" << true;
        QTest::newRow("on-board, gone under the factory question, the answer after it") << "answer after" << true;
        QTest::newRow("on-board, back while a slow keyboard is opened") << "slow keyboard" << true;
        QTest::newRow("light synchronised, gone and back under the reset question") << "question" << false;
    }
    void aReturnOpensTheReceiverAfresh()
    {
        QFETCH(QString, when);
        QFETCH(bool, onboard);
        ReceiverAndKeyboard devices(true);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        if (onboard) {
            page.onCurIndexChangedSelMode(1);
            QCOMPARE(page.onboardMode(), 1);
        } else {
            form(page)->checkBox_LightSynchronize->click();
            QCOMPARE(devices.rig.store.getSynchronizeStatus(page.m_profileXmlPath, "1"), 1);
        }
        ViewsBuilt built(page);
        bool followed = false;
        if (when == QLatin1String("slow keyboard")) {
            // The USB keyboard unplugged and the receiver's keyboard gone:
            // the tip page. Another keyboard is plugged in and answers late.
            devices.unplug(devices.keyboard, devices.receiverPath);
            QVERIFY(devices.setKeyboardBehindReceiver(false));
            QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
            VirtualHidDevice *other =
                devices.rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 64), false);
            followed = devices.plugSlow(other, [&] { followed = devices.setKeyboardBehindReceiver(true); });
            QVERIFY(devices.replayed());
            QVERIFY(followed);
        } else {
            page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
                followed = devices.setKeyboardBehindReceiver(false);
                if (when == QLatin1String("answer after")) {
                    // The keyboard is back, its information still to come.
                    devices.receiver->setAnswerDelay(HidReport::CmdDeviceInfo, 300);
                    devices.receiver->setReceiverKeyboardPresent(true);
                    followed = followed && testsupport::waitUntil([&] {
                        return qstrcmp(page.m_hidInfoMap.value(devices.receiverPath).hidName, "DongleWait") == 0;
                    });
                } else {
                    followed = followed && devices.setKeyboardBehindReceiver(true);
                }
                return false;
            });
            if (onboard)
                page.on_toolButton_RestoreFactorySettings_clicked();
            else
                page.onResetoreCurrentProfile();
            QVERIFY(followed);
            QVERIFY(testsupport::waitUntil([&] { return devices.rowShown(devices.receiverPath); }));
            QVERIFY(devices.replayed());
        }
        QVERIFY(devices.isOpen(devices.receiverPath));
        QCOMPARE(built.count, 1);
        QVERIFY(devices.inSoftwareMode(devices.receiverPath));
        QCOMPARE(form(page)->checkBox_LightSynchronize->isChecked(), !onboard);
    }

    // ---- Only the user's own choice outweighs a return ------------------------

    // The USB keyboard is shown, the receiver has no keyboard. A mouse is
    // plugged in and answers late; while the page waits for it, the
    // receiver's keyboard comes back. The page shows the mouse (a device of
    // another kind) and then, as without the wait, the receiver.
    void aReturnDuringAnotherDevicesWaitIsFollowed()
    {
        ReceiverAndKeyboard devices(false);
        QVERIFY(devices.opened());
        bool followed = false;
        QVERIFY(devices.plugSlow(devices.addMouse(false), [&] { followed = devices.setKeyboardBehindReceiver(true); }));
        QVERIFY(followed);
        QVERIFY(devices.replayed());
        QVERIFY(devices.isOpen(devices.receiverPath));
        QVERIFY(devices.inSoftwareMode(devices.receiverPath));
    }

    // Two receivers, the first shown, the second without its keyboard.
    // Under the reset question (No) the first one's keyboard goes and the
    // second one's comes back; then, in one row, the first one's comes
    // back too. As without the question, the page ends on the receiver
    // that came back last, opened once: the first one's loss opens the
    // second, whose return then finds it open as its records say; the
    // first is opened afresh, its switch to the second not counting as the
    // user's.
    void theLastReturnUnderAQuestionEndsShown_data()
    {
        QTest::addColumn<bool>("firstBack");
        QTest::newRow("first gone, second back, first back") << true;
        QTest::newRow("first gone, second back") << false;
    }
    void theLastReturnUnderAQuestionEndsShown()
    {
        QFETCH(bool, firstBack);
        DevicePageRig rig;
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        QList<VirtualHidDevice *> receivers;
        QList<hidStructInfo> list;
        for (int i = 0; i < 2; ++i) {
            VirtualDeviceScenario r = VirtualDeviceScenario::dongle();
            r.serial = QStringLiteral("%1").arg(65 + i, 32, 10, QLatin1Char('0'));
            r.connectionMode = 1;
            r.is24GValid = i;
            receivers << rig.bus().addDevice(r);
            hidStructInfo info = recordOf(receivers.last(), i == 0 ? "BalmunRGB" : "Dongle", 0);
            setFixedText(info.product, "Dongle");
            list << info;
        }
        const QString first = receivers.at(0)->vendorPath();
        const QString second = receivers.at(1)->vendorPath();
        auto rowShown = [&](const QString &path) {
            const DDeviceListItem *row = rig.page.m_deviceItemMap.value(path);
            return row && !row->isHidden();
        };
        auto change = [&](int i, bool present) {
            receivers.at(i)->setReceiverKeyboardPresent(present);
            return testsupport::waitUntil([&] { return rowShown(receivers.at(i)->vendorPath()) == present; });
        };
        rig.page.updateHidDeviceList(list);
        QVERIFY(testsupport::waitUntil([&] { return rig.page.currentHidPath() == first && rig.page.m_currentHid; }));

        ViewsBuilt built(rig.page);
        bool followed = false;
        rig.page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            followed = change(0, false) && change(1, true) && (!firstBack || change(0, true));
            return false;
        });
        rig.page.onResetoreCurrentProfile();
        QVERIFY(followed);
        QVERIFY(testsupport::waitUntil([&] { return !rig.page.hasHeldChanges(); }));
        QCoreApplication::processEvents();
        const QString shown = firstBack ? first : second;
        QCOMPARE(rig.page.currentHidPath(), shown);
        QCOMPARE(rig.page.m_oldDeviceItem, rig.page.m_deviceItemMap.value(shown));
        QCOMPARE(rig.page.getCurrentHidInterface(), rig.page.m_linkMap.value(shown)->getHidInterface());
        QVERIFY(rowShown(second));
        QCOMPARE(rowShown(first), firstBack);
        QCOMPARE(built.count, 1);
    }

    // The USB keyboard shown with an unsaved light edit, the receiver
    // without its keyboard; the user clicks the mouse's row, and while the
    // save-light question is open the receiver's keyboard comes back. The
    // user's choice stands: the page ends on the mouse. The edit discarded
    // leaves the keyboard's profile file as it was.
    void theUsersChoiceOutweighsAReturnUnderItsQuestion()
    {
        ReceiverAndKeyboard devices(false, true);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        const QString keyboardProfile = page.m_profileXmlPath;
        const QByteArray profileBefore = fileBytes(keyboardProfile);
        QVERIFY(editLight(page));
        bool followed = false;
        SaveLightAnswer discarding(QStringLiteral("pushButton_Discard"),
                                   [&] { followed = devices.setKeyboardBehindReceiver(true); });
        emit page.m_deviceItemMap.value(devices.mousePath)->sigDeviceItemPressed();
        QCOMPARE(discarding.asked, 1);
        QVERIFY(followed);
        QVERIFY(devices.replayed());
        QVERIFY(devices.isOpen(devices.mousePath));
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(devices.mousePath));
        QCOMPARE(page.getCurrentHidInterface(), devices.transportOf(devices.mousePath));
        QVERIFY(devices.rowShown(devices.receiverPath));
        QVERIFY2(fileBytes(keyboardProfile) == profileBefore, "Discard changed the profile");
    }

    // ---- The shown device's mode ------------------------------------------------

    // The USB keyboard is shown in on-board mode while the receiver in the
    // background loses its keyboard: the page, the keyboard's link and its
    // transport stay in on-board mode, and a key picked on the on-board
    // keyboard is edited in the layer file.
    void aBackgroundReceiverLeavesTheModeAlone()
    {
        ReceiverAndKeyboard devices(true);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        QVERIFY(devices.click(devices.keyboardPath));
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.onboardMode(), 1);

        QVERIFY(devices.setKeyboardBehindReceiver(false));
        QCOMPARE(page.currentHidPath(), devices.keyboardPath);
        QCOMPARE(page.onboardMode(), 1);
        QCOMPARE(form(page)->stackedWidget_DeviceChang->currentWidget(), form(page)->page_Onboard);
        QCOMPARE(page.m_currentLink->getOnboardMode(), 1);
        QVERIFY(!page.getCurrentHidInterface()->getDriverMode());
        page.onOnboardKeyboardClicked(4, QStringLiteral("A"));
        QCOMPARE(page.keyPageTargetPath(), page.onboardLayerPath(0));
    }

    // ---- Held device lists ----------------------------------------------------------

    // The USB keyboard shown, the receiver without its keyboard. Under the
    // reset question (No) the keyboard is unplugged and the receiver's
    // keyboard comes back with its information, in either order: the list
    // handed in before the return does not mark the receiver keyboard-less
    // again. The receiver is shown, opened once: the removal opens it, and
    // its held return finds it open as its records say.
    void aHeldListKeepsTheReturnThatCameAfterIt_data()
    {
        QTest::addColumn<bool>("unplugFirst");
        QTest::newRow("unplugged, then the keyboard back") << true;
        QTest::newRow("the keyboard back, then unplugged") << false;
    }
    void aHeldListKeepsTheReturnThatCameAfterIt()
    {
        QFETCH(bool, unplugFirst);
        ReceiverAndKeyboard devices(false);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        ViewsBuilt built(page);
        const int syncReports = devices.receiver->countOf(HidReport::CmdLightSync);
        bool followed = false;
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            if (unplugFirst) {
                devices.rig.bus().unplug(devices.keyboard);
                devices.rescan();
            }
            followed = devices.setKeyboardBehindReceiver(true);
            if (!unplugFirst) {
                devices.rig.bus().unplug(devices.keyboard);
                devices.rescan();
            }
            return false;
        });
        page.onResetoreCurrentProfile();
        QVERIFY(followed);
        QVERIFY(devices.replayed());
        QCOMPARE(QString::fromUtf8(page.m_hidInfoMap.value(devices.receiverPath).hidName), QStringLiteral("BalmunRGB"));
        QVERIFY(devices.isOpen(devices.receiverPath));
        QVERIFY(devices.inSoftwareMode(devices.receiverPath));
        QVERIFY(!page.m_deviceItemMap.contains(devices.keyboardPath));
        QCOMPARE(built.count, 1);
        QVERIFY(waitUntilQueuedArrived(page.getCurrentHidInterface(), devices.receiver));
        QCOMPARE(devices.receiver->countOf(HidReport::CmdLightSync) - syncReports, 1);
    }

    // While held lists are replayed, a device the page would open itself
    // gives way to a receiver's return held with them, which is opened
    // right after. Under the reset question (No): the USB keyboard shown
    // and a mouse plugged in (a device of the other kind), before or after
    // the receiver's keyboard comes back; or the mouse shown unplugged (the
    // USB keyboard, listed first, would take its place) and the keyboard
    // of a second receiver, listed last, back. The receiver that came back
    // is shown, and it is the only device opened: none is opened only to
    // be left at once.
    void aPageSwitchGivesWayToAHeldReturn_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("a mouse plugged in, then the keyboard back") << "mouse plugged, back";
        QTest::newRow("the keyboard back, then a mouse plugged in") << "back, mouse plugged";
        QTest::newRow("the mouse shown unplugged, a second receiver's keyboard back") << "mouse unplugged, back";
    }
    void aPageSwitchGivesWayToAHeldReturn()
    {
        QFETCH(QString, held);
        const bool mouseShown = held == QLatin1String("mouse unplugged, back");
        ReceiverAndKeyboard devices(false, mouseShown);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        VirtualHidDevice *returning = devices.receiver;
        if (mouseShown) {
            returning = devices.addReceiver(true);
            QVERIFY(returning);
            QVERIFY(devices.setKeyboardBehind(returning, false));
            QVERIFY(devices.click(devices.mousePath));
        } else {
            devices.addMouse(false);
        }
        ViewsBuilt built(page);
        bool followed = false;
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            if (held == QLatin1String("back, mouse plugged"))
                followed = devices.setKeyboardBehind(returning, true);
            if (mouseShown)
                devices.rig.bus().unplug(devices.mouse);
            else
                devices.rig.bus().plug(devices.mouse);
            devices.rescan();
            if (held != QLatin1String("back, mouse plugged"))
                followed = devices.setKeyboardBehind(returning, true);
            return false;
        });
        page.onResetoreCurrentProfile();
        QVERIFY(followed);
        QVERIFY(devices.replayed());
        QCOMPARE(page.m_deviceItemMap.contains(devices.mousePath), !mouseShown);
        QVERIFY(devices.isOpen(returning->vendorPath()));
        QVERIFY(devices.inSoftwareMode(returning->vendorPath()));
        QCOMPARE(built.count, 1);
    }

    // The USB keyboard shown with an unsaved light edit, the receiver
    // without its keyboard. Under the save-light question the keyboard is
    // unplugged, and then the mouse beside it is unplugged too, or a mouse
    // is plugged in. Only the newest list counts: the mouse that is gone is
    // not opened (the tip page is left), and the mouse plugged in is shown.
    void onlyTheNewestHeldListCounts_data()
    {
        QTest::addColumn<bool>("mousePluggedIn"); // else unplugged
        QTest::newRow("keyboard and mouse unplugged") << false;
        QTest::newRow("keyboard unplugged, mouse plugged in") << true;
    }
    void onlyTheNewestHeldListCounts()
    {
        QFETCH(bool, mousePluggedIn);
        ReceiverAndKeyboard devices(false, !mousePluggedIn);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        if (mousePluggedIn)
            devices.addMouse(false);
        QVERIFY(editLight(page));
        ViewsBuilt built(page);
        SaveLightAnswer discarding(QStringLiteral("pushButton_Discard"), [&] {
            devices.rig.bus().unplug(devices.keyboard);
            devices.rescan();
            if (mousePluggedIn)
                devices.rig.bus().plug(devices.mouse);
            else
                devices.rig.bus().unplug(devices.mouse);
            devices.rescan();
        });
        form(page)->pushButton_Custom->click();
        QCOMPARE(discarding.asked, 1);
        QVERIFY(devices.replayed());
        QCOMPARE(page.m_deviceItemMap.contains(devices.mousePath), mousePluggedIn);
        QVERIFY(!page.m_deviceItemMap.contains(devices.keyboardPath));
        if (mousePluggedIn) {
            QVERIFY(devices.isOpen(devices.mousePath));
            QCOMPARE(built.count, 1);
            QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
            return;
        }
        QCOMPARE(built.count, 0);
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
        QVERIFY(!page.getCurrentHidInterface());
    }

    // ---- The shown device's removal and the user's switch ---------------------------

    // The USB keyboard shown is unplugged while the first listed receiver
    // has no keyboard: the page opens a keyboard that can be shown (a
    // second receiver with its keyboard, also when the mouse is listed
    // before it), else the first device that can be shown (the mouse);
    // with none, it shows the tip page without a transport. Then a device
    // unplugged loses its row, and a keyboard plugged in is shown.
    void theShownDevicesRemovalOpensADeviceThatCanBeShown_data()
    {
        QTest::addColumn<bool>("withMouse");
        QTest::addColumn<int>("second"); // a second receiver: -1 none, 0 with its keyboard, 1 without
        QTest::newRow("a receiver with its keyboard after one without") << false << 0;
        QTest::newRow("a mouse after a receiver without keyboard") << true << -1;
        QTest::newRow("only receivers without keyboard") << false << 1;
        QTest::newRow("a receiver with its keyboard listed after the mouse") << true << 0;
    }
    void theShownDevicesRemovalOpensADeviceThatCanBeShown()
    {
        QFETCH(bool, withMouse);
        QFETCH(int, second);
        ReceiverAndKeyboard devices(false, withMouse);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        const bool secondHasKeyboard = second == 0;
        VirtualHidDevice *other = nullptr;
        if (second >= 0) {
            other = devices.addReceiver(secondHasKeyboard);
            QVERIFY(other);
            QVERIFY(devices.click(devices.keyboardPath));
        }

        devices.rig.bus().unplug(devices.keyboard);
        devices.rescan();
        QVERIFY(devices.replayed());
        QVERIFY(!page.m_deviceItemMap.contains(devices.keyboardPath));
        const QString expected = secondHasKeyboard ? other->vendorPath() : withMouse ? devices.mousePath : QString();
        if (!expected.isEmpty()) {
            QVERIFY(devices.isOpen(expected));
            QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(expected));
            QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
            return;
        }
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Profile 1"));
        QVERIFY(!page.getCurrentHidInterface());
        // Nothing is current: the second receiver unplugged loses its row;
        // the keyboard plugged in again is shown.
        devices.rig.bus().unplug(other);
        devices.rescan();
        QVERIFY(devices.replayed());
        QVERIFY(!page.m_deviceItemMap.contains(other->vendorPath()));
        devices.rig.bus().plug(devices.keyboard);
        devices.rescan();
        QVERIFY(devices.isOpen(devices.keyboardPath));
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
    }

    // The USB keyboard shown with an unsaved light edit; the user clicks
    // the receiver's row, and while the save-light question is open the
    // receiver loses its keyboard (Discard), or a mouse is plugged in
    // (Save); or the user clicks the mouse's row, and the mouse is
    // unplugged under the question (Discard). A receiver without its
    // keyboard, or a device gone, is not opened: the keyboard stays
    // current, not opened again. The mouse plugged in meanwhile does not
    // take the page from the receiver the user chose. Discard leaves the
    // keyboard's profile file as it was; Save writes the edit into it.
    void theUsersSwitchAfterItsQuestion_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("save"); // else Discard
        QTest::newRow("the receiver's keyboard gone, Discard") << "receiver's keyboard gone" << false;
        QTest::newRow("a mouse plugged in, Save") << "mouse plugged in" << true;
        QTest::newRow("the mouse clicked unplugged, Discard") << "clicked mouse unplugged" << false;
    }
    void theUsersSwitchAfterItsQuestion()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, save);
        const bool receiverLosesItsKeyboard = meanwhile == QLatin1String("receiver's keyboard gone");
        const bool mouseClicked = meanwhile == QLatin1String("clicked mouse unplugged");
        ReceiverAndKeyboard devices(true, mouseClicked);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        QVERIFY(devices.click(devices.keyboardPath));
        const QString keyboardProfile = page.m_profileXmlPath;
        const QByteArray profileBefore = fileBytes(keyboardProfile);
        const QPointer<keyboardPage> keyboardView(page.m_keyboardPage);
        QVERIFY(keyboardView);
        QVERIFY(editLight(page));
        VirtualHidDevice *mouse = mouseClicked ? devices.mouse : devices.addMouse(false);
        const QString clicked = mouseClicked ? devices.mousePath : devices.receiverPath;
        ViewsBuilt built(page);
        bool followed = false;
        const QString answer = save ? QStringLiteral("pushButton_SaveChanged") : QStringLiteral("pushButton_Discard");
        SaveLightAnswer answering(answer, [&] {
            if (receiverLosesItsKeyboard) {
                followed = devices.setKeyboardBehindReceiver(false);
                return;
            }
            if (mouseClicked)
                devices.rig.bus().unplug(mouse);
            else
                devices.rig.bus().plug(mouse);
            devices.rescan();
            followed = true;
        });
        emit page.m_deviceItemMap.value(clicked)->sigDeviceItemPressed();
        QCOMPARE(answering.asked, 1);
        QVERIFY(followed);
        QVERIFY(devices.replayed());
        const QString shown = receiverLosesItsKeyboard || mouseClicked ? devices.keyboardPath : devices.receiverPath;
        QVERIFY(devices.isOpen(shown));
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(shown));
        QVERIFY(devices.inSoftwareMode(shown));
        if (shown == devices.keyboardPath) {
            QCOMPARE(built.count, 0);
            QVERIFY2(keyboardView, "the keyboard was opened again");
        } else {
            QCOMPARE(built.count, 1);
        }
        if (mouseClicked)
            QVERIFY(!page.m_deviceItemMap.contains(mouse->vendorPath()));
        else if (!receiverLosesItsKeyboard)
            QVERIFY(devices.rowShown(mouse->vendorPath()));
        QVERIFY2((fileBytes(keyboardProfile) != profileBefore) == save,
                 save ? "Save left the profile as it was" : "Discard changed the profile");
        QCOMPARE(answering.asked, 1);
    }

    // ---- The wait for a device's first answers -----------------------------------

    // A keyboard plugged into an empty page: its first reads fail, it is
    // unplugged while the page waits for it (and perhaps put back before
    // the next scan, which names the same path), or it never answers (the
    // page waits 300 ms). The wait says how it ended; a keyboard that
    // answers after failed reads is loaded, with its transport and profile,
    // and one put back is loaded on a new link.
    void theWaitForADeviceSaysHowItEnded_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("end"); // DDevicePage::LinkWaitEnd
        QTest::newRow("first two reads fail") << "failed reads" << int(DDevicePage::LinkWaitEnd::Answered);
        QTest::newRow("unplugged while waited for") << "unplugged" << int(DDevicePage::LinkWaitEnd::Unplugged);
        QTest::newRow("pulled out and put back while waited for")
            << "put back" << int(DDevicePage::LinkWaitEnd::Unplugged);
        QTest::newRow("never answers") << "silent" << int(DDevicePage::LinkWaitEnd::OutOfTime);
    }
    void theWaitForADeviceSaysHowItEnded()
    {
        QFETCH(QString, device);
        QFETCH(int, end);
        DevicePageRig rig;
        DDevicePage &page = rig.page;
        page.m_linkWaitMs = device == QLatin1String("silent") ? 300 : testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *keyboard = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 67), false);
        const QString path = keyboard->vendorPath();
        if (device == QLatin1String("failed reads"))
            keyboard->failReads(2);
        else if (device == QLatin1String("silent"))
            keyboard->setAnswerDelay(-1, 60000);
        else
            keyboard->setAnswerDelay(-1, 300);
        const bool putBack = device == QLatin1String("put back");
        bool unplugged = false;
        testsupport::RunOnceWhen inTheWait(
            [&] { return (putBack || device == QLatin1String("unplugged")) && page.m_isWaitingForDevice; }, [&] {
                rig.bus().unplug(keyboard);
                if (putBack) {
                    // Back before the next scan, which names the same path.
                    rig.bus().plug(keyboard);
                    keyboard->setAnswerDelay(-1, 0);
                }
                testsupport::handScanToPage(page, putBack ? QList<hidStructInfo>{recordOf(keyboard, "BalmunRGB", 0)}
                                                          : QList<hidStructInfo>{});
                unplugged = true;
            });
        rig.bus().plug(keyboard);
        testsupport::handScanToPage(page, {recordOf(keyboard, "BalmunRGB", 0)});
        QVERIFY(testsupport::waitUntil([&] { return !page.hasHeldChanges() && !page.m_isWaitingForDevice; }));
        QCoreApplication::processEvents();
        // The first link is the one waited for.
        QVERIFY(!page.m_allLinks.isEmpty());
        const DDeviceKeyboardLink *waited = page.m_allLinks.first();
        QCOMPARE(int(page.m_linkWaitEnds.value(waited, DDevicePage::LinkWaitEnd::OutOfTime)), end);
        if (putBack) {
            // The device back gets a new link, which answers.
            QVERIFY(unplugged);
            const DDeviceKeyboardLink *link = page.m_linkMap.value(path);
            QVERIFY(link && link != waited);
            QCOMPARE(int(page.m_linkWaitEnds.value(link, DDevicePage::LinkWaitEnd::OutOfTime)),
                     int(DDevicePage::LinkWaitEnd::Answered));
            QCOMPARE(page.currentHidPath(), path);
            QVERIFY(page.getCurrentHidInterface() == link->getHidInterface());
            return;
        }
        if (device == QLatin1String("unplugged")) {
            QVERIFY(unplugged);
            QVERIFY(!page.m_deviceItemMap.contains(path));
            QVERIFY(!page.getCurrentHidInterface());
            return;
        }
        if (device == QLatin1String("silent")) {
            QVERIFY(!page.getCurrentHidInterface());
            return;
        }
        QCOMPARE(page.currentHidPath(), path);
        QVERIFY(page.getCurrentHidInterface() && page.getCurrentHidInterface()->isLoopRunning());
        QVERIFY(QFileInfo::exists(page.m_profileXmlPath));
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
        // The failed reads are over: the next scan does not take the
        // keyboard for one pulled out and put back (which gets a new link).
        const DDeviceKeyboardLink *link = page.m_linkMap.value(path);
        testsupport::handScanToPage(page, {recordOf(keyboard, "BalmunRGB", 0)});
        QVERIFY(testsupport::waitUntil([&] { return !page.hasHeldChanges() && !page.m_isWaitingForDevice; }));
        QCOMPARE(page.m_linkMap.value(path), link);
        QCOMPARE(page.currentHidPath(), path);
    }

    // ---- A light edit the user kept ---------------------------------------------------

    // The receiver shown in software mode with its light synchronised, or
    // the USB keyboard shown, holds an unsaved light edit. The user clicks
    // the key tab, and while the save-light question is open the receiver's
    // keyboard goes and comes back (or only comes back, behind the USB
    // keyboard); the user closes the question. No second question: the
    // edit stays, unsaved, on the light tab of the device shown; a receiver
    // shown is brought back as its profile says (link, transport, sync box).
    void aKeptLightEditOutlastsAReturn_data()
    {
        QTest::addColumn<bool>("receiverShown"); // else the USB keyboard, the receiver in the background
        QTest::newRow("the receiver shown, its keyboard gone and back") << true;
        QTest::newRow("the USB keyboard shown, the receiver's keyboard back") << false;
    }
    void aKeptLightEditOutlastsAReturn()
    {
        QFETCH(bool, receiverShown);
        ReceiverAndKeyboard devices(receiverShown);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        const QString shown = receiverShown ? devices.receiverPath : devices.keyboardPath;
        if (receiverShown && !form(page)->checkBox_LightSynchronize->isChecked())
            form(page)->checkBox_LightSynchronize->click();
        if (receiverShown)
            QCOMPARE(devices.rig.store.getSynchronizeStatus(page.m_profileXmlPath, "1"), 1);
        const QByteArray profileBefore = fileBytes(page.m_profileXmlPath);
        QVERIFY(editLight(page));
        const int edited = page.m_colorWheelTool->getColorInfoData().ledBrightness;
        bool followed = false;
        SaveLightAnswer closing(QStringLiteral("pushButton_Close"), [&] {
            followed = !receiverShown || devices.setKeyboardBehindReceiver(false);
            followed = followed && devices.setKeyboardBehindReceiver(true);
        });
        form(page)->pushButton_Custom->click();
        QVERIFY(followed);
        QVERIFY(devices.replayed());
        QVERIFY(testsupport::waitUntil([&] { return devices.rowShown(devices.receiverPath); }));
        QCoreApplication::processEvents();
        QCOMPARE(closing.asked, 1);
        QVERIFY(devices.inSoftwareMode(shown));
        QVERIFY(page.getLightConfigChanged());
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledBrightness, edited);
        QCOMPARE(form(page)->stackedWidget_CustomAll->currentWidget(), form(page)->page_CustomLed);
        QCOMPARE(form(page)->checkBox_LightSynchronize->isChecked(),
                 devices.rig.store.getSynchronizeStatus(page.m_profileXmlPath, "1") == 1);
        QCOMPARE(fileBytes(page.m_profileXmlPath), profileBefore);
    }

    // ---- The tip page ------------------------------------------------------------------

    // The receiver alone on the tip page (the USB keyboard unplugged); its
    // keyboard comes back and goes again before the keyboard's information
    // answer: the tip page stays, with no transport.
    void theTipPageKeepsNoTransport()
    {
        ReceiverAndKeyboard devices(false);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        devices.unplug(devices.keyboard, devices.receiverPath);
        QVERIFY(devices.replayed());
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
        QVERIFY(!page.getCurrentHidInterface());

        QSignalSpy answers(page.m_linkMap.value(devices.receiverPath), &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
        devices.receiver->setAnswerDelay(HidReport::CmdDeviceInfo, 300);
        devices.receiver->setReceiverKeyboardPresent(true);
        QVERIFY(testsupport::waitUntil(
            [&] { return qstrcmp(page.m_hidInfoMap.value(devices.receiverPath).hidName, "DongleWait") == 0; }));
        devices.receiver->setReceiverKeyboardPresent(false);
        QVERIFY(testsupport::waitUntil(
            [&] { return qstrcmp(page.m_hidInfoMap.value(devices.receiverPath).hidName, "Dongle") == 0; }));
        QVERIFY(testsupport::waitUntil([&] { return answers.count() > 0; }));
        QVERIFY(devices.replayed());
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
        QVERIFY(!page.getCurrentHidInterface());
        QVERIFY(!devices.rowShown(devices.receiverPath));
    }

    // A receiver plugged in without its keyboard while the USB keyboard is
    // shown gets a hidden row, as one in the first list does; its
    // keyboard's return shows the row and opens the receiver.
    void aReceiverPluggedInWithoutItsKeyboard()
    {
        ReceiverAndKeyboard devices(false);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        VirtualHidDevice *plugged = devices.addReceiver(false);
        QVERIFY(plugged);
        QVERIFY(!devices.rowShown(plugged->vendorPath()));
        QCOMPARE(page.currentHidPath(), devices.keyboardPath);
        QVERIFY(devices.setKeyboardBehind(plugged, true));
        QVERIFY(devices.replayed());
        QVERIFY(devices.isOpen(plugged->vendorPath()));
        QVERIFY(devices.inSoftwareMode(plugged->vendorPath()));
    }

    // ---- A device gone, a read failed -------------------------------------------------

    // The USB keyboard shown and the mouse listed are pulled out together
    // (a hub) and put back before the next scan, which names the same
    // paths: both old links have dead handles. The removal of the keyboard
    // shown does not choose the mouse on its dead handle (with a wait that
    // runs its whole length when that link never answered); each device
    // gets a new link, is opened at most once and is waited for as
    // answered. Also when a question holds the scan.
    void aHubPulledOutAndPutBackOpensEachDeviceOnce_data()
    {
        QTest::addColumn<bool>("underAQuestion");
        QTest::addColumn<bool>("mouseNeverAnswered");
        QTest::newRow("between two scans") << false << false;
        QTest::newRow("while a question holds the scan") << true << false;
        QTest::newRow("the mouse's old link never answered") << false << true;
    }
    void aHubPulledOutAndPutBackOpensEachDeviceOnce()
    {
        QFETCH(bool, underAQuestion);
        QFETCH(bool, mouseNeverAnswered);
        ReceiverAndKeyboard devices(false);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        VirtualHidDevice *mouse = devices.addMouse(true);
        if (mouseNeverAnswered) {
            mouse->setAnswering(false);
            page.m_linkWaitMs = 300;
        }
        devices.rescan();
        QVERIFY(devices.replayed());
        page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        mouse->setAnswering(true);
        QVERIFY(devices.click(devices.keyboardPath));
        QVERIFY(devices.replayed());

        const QStringList paths{devices.keyboardPath, devices.mousePath};
        QMap<QString, const DDeviceKeyboardLink *> oldLinks;
        QMap<QString, int> serialQueries;
        for (const QString &path : paths)
            oldLinks[path] = page.m_linkMap.value(path);
        ViewsBuilt views(page);
        const auto hub = [&] {
            devices.rig.bus().unplug(devices.keyboard);
            devices.rig.bus().unplug(mouse);
            // The transports notice, as they do at once on a real bus.
            for (const QString &path : paths)
                QVERIFY(testsupport::waitUntil([&] { return oldLinks.value(path)->getHidInterface()->isDeviceGone(); }));
            devices.rig.bus().plug(devices.keyboard);
            devices.rig.bus().plug(mouse);
            serialQueries[devices.keyboardPath] = devices.keyboard->countOf(HidReport::CmdSerialNumber);
            serialQueries[devices.mousePath] = mouse->countOf(HidReport::CmdSerialNumber);
            devices.rescan();
        };
        if (underAQuestion) {
            bool asked = false;
            page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
                asked = true;
                hub();
                return false;
            });
            page.onResetoreCurrentProfile();
            QVERIFY(asked);
        } else {
            hub();
        }
        QVERIFY(devices.replayed());
        QVERIFY(testsupport::waitUntil([&] { return !page.m_isWaitingForDevice; }));

        for (auto it = views.byRow.constBegin(); it != views.byRow.constEnd(); ++it) {
            const QString name = it.key() == devices.mousePath ? QStringLiteral("the mouse") : QStringLiteral("the keyboard");
            QVERIFY2(it.value() <= 1, qPrintable(QStringLiteral("%1 opened %2 times").arg(name).arg(it.value())));
        }
        for (const QString &path : paths) {
            const DDeviceKeyboardLink *link = page.m_linkMap.value(path);
            QVERIFY(link && link != oldLinks.value(path));
            QVERIFY(link->getHidInterface()->isLoopRunning() && !link->getHidInterface()->isDeviceGone());
            QCOMPARE(int(page.m_linkWaitEnds.value(link, DDevicePage::LinkWaitEnd::OutOfTime)),
                     int(DDevicePage::LinkWaitEnd::Answered));
            VirtualHidDevice *device = path == devices.keyboardPath ? devices.keyboard : mouse;
            QCOMPARE(device->countOf(HidReport::CmdSerialNumber), serialQueries.value(path) + 1);
        }
        // The device shown is open on its new link.
        const QString shown = page.currentHidPath();
        QVERIFY(paths.contains(shown));
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
        QVERIFY(page.m_currentHid && page.m_currentHid == page.m_linkMap.value(shown)->getHidInterface());
        QVERIFY(devices.isOpen(shown));
    }

    // Reads keep failing on the keyboard shown, which is still plugged in:
    // the page goes on as with any device there. Leaving the light tab
    // asks about the unsaved edit (closed: the edit stays; Save: it is
    // stored), and a scan keeps the keyboard's link and views.
    void aReadThatFailedOnADeviceStillThereChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("question closed") << "pushButton_Close";
        QTest::newRow("saved") << "pushButton_SaveChanged";
    }
    void aReadThatFailedOnADeviceStillThereChangesNothing()
    {
        QFETCH(QString, answer);
        const bool save = answer == QLatin1String("pushButton_SaveChanged");
        ReceiverAndKeyboard devices(false);
        DDevicePage &page = devices.rig.page;
        QVERIFY(devices.opened());
        const DDeviceKeyboardLink *link = page.m_linkMap.value(devices.keyboardPath);
        MainHidInterFace *hid = page.m_currentHid;
        QVERIFY(hid && link && hid == link->getHidInterface());
        QVERIFY(editLight(page));
        const int edited = page.m_colorWheelTool->getColorInfoData().ledBrightness;
        const QByteArray profileBefore = fileBytes(page.m_profileXmlPath);

        const int failures = 1 << 20;
        devices.keyboard->failReads(failures);
        QVERIFY(testsupport::waitUntil([&] { return devices.keyboard->readFailuresLeft() < failures; }));

        ViewsBuilt views(page);
        SaveLightAnswer answering(answer);
        form(page)->pushButton_Custom->click();
        QVERIFY(testsupport::waitUntil([&] { return answering.asked > 0; }));
        QCoreApplication::processEvents();
        QCOMPARE(answering.asked, 1);
        QCOMPARE(page.getLightConfigChanged(), !save);
        if (save)
            QVERIFY(fileBytes(page.m_profileXmlPath) != profileBefore);
        else
            QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledBrightness, edited);

        devices.rescan();
        QVERIFY(devices.replayed());
        QCOMPARE(page.m_linkMap.value(devices.keyboardPath), link);
        QCOMPARE(page.m_currentHid, hid);
        QCOMPARE(page.currentHidPath(), devices.keyboardPath);
        QCOMPARE(views.count, 0);
        QCOMPARE(page.getLightConfigChanged(), !save);
        QCOMPARE(answering.asked, 1);
        devices.keyboard->failReads(0);
    }

    // The whole round on a virtual receiver: lost, back, answered.
    void receiverRoundTrip()
    {
        VirtualReceiver receiver;
        QVERIFY(receiver.settle());
        DDevicePage page;
        listDevices(page, {deviceRecord('K', pathOf(0)), receiver.info});
        makeCurrent(page, receiver.path);
        page.m_linkMap.insert(receiver.path, receiver.link.get());
        QSignalSpy answered(receiver.link.get(), &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);

        page.onDongleStatus(1, receiver.path, QStringLiteral("BalmunRGB"));
        QCOMPARE(nameOf(page.m_hidInfoMap.value(receiver.path)), QStringLiteral("Dongle"));
        QCOMPARE(page.currentHidPath(), pathOf(0));

        page.onDongleStatus(0, receiver.path, QStringLiteral("Dongle"));
        QCOMPARE(nameOf(page.m_hidInfoMap.value(receiver.path)), QStringLiteral("DongleWait"));
        QVERIFY(page.m_deviceItemMap.value(receiver.path)->isHidden());

        // The device answers with its information text, whose model names
        // the receiver again, and with its build date, which names nothing.
        QTRY_COMPARE(answered.count(), 2);
        QCOMPARE(answered.at(0).at(0).toString(), receiver.path);
        QCOMPARE(answered.at(0).at(1).toString(), QStringLiteral("BalmunRGB"));
        QCOMPARE(answered.at(1).at(1).toString(), QString());
        for (const QList<QVariant> &answer : qAsConst(answered))
            page.onWaitForDataReturn_0x0d(answer.at(0).toString(), answer.at(1).toString());
        QCOMPARE(nameOf(page.m_hidInfoMap.value(receiver.path)), QStringLiteral("BalmunRGB"));
        QVERIFY(!page.m_deviceItemMap.value(receiver.path)->isHidden());
        QCOMPARE(receiver.link->getHidInterface()->getHidName(), QStringLiteral("BalmunRGB"));
        QCOMPARE(page.currentHidPath(), receiver.path);
        forgetLinks(page);
    }
};

QTEST_MAIN(TestDevicePageStatus)
#include "tst_devicepagestatus.moc"
