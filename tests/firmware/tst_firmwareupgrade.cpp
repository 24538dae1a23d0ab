// The firmware upgrade through the main window on virtual devices: the
// window's rows, the 0x0B exchange, the bootloader's arrival and the
// transfer to success or failure, the device's return, and the window's
// closing rules.

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dialogends.h"
#include "firmwaremainwindow.h"
#include "ddevicepage.h"
#include "deviceload.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dtipinfodia.h"
#include "slidertoolarea.h"
#include "dupdatefirmwaredia.h"
#include "hidtestsupport.h"
#include "mainwindowonbus.h"
#include "owedserials.h"
#include "protocol/bootloader.h"
#include "sharedtexts.h"
#include "updatefirmwareinfoitem.h"
#include "usersettings.h"
#include "waiting.h"
#include "widgetpixels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>

using namespace hidtest;
using firmwaretest::limitReturnOnceRunning;
using firmwaretest::rowOf;
using firmwaretest::serialKnown;
using firmwaretest::settled;
using firmwaretest::upgradeButton;
using testsupport::mainWindowOn;

class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT

    // A keyboard whose upgrade wipes its serial number and that stays away
    // after its transfer until plugged in (as when pulled out then).
    static VirtualDeviceScenario keyboardKeptAway()
    {
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        kb.wipeSerialOnUpgrade = true;
        kb.backAfterUpgrade = false;
        return kb;
    }
    static VirtualDeviceScenario mouseWithSerial(int n)
    {
        VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
        mouse.serial = serialOf(n);
        return mouse;
    }
    // The devices on a main window, each with its serial number told, and
    // the upgrade window open; what runs ends with it.
    struct Upgrading
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        QList<VirtualHidDevice *> devices;
        std::unique_ptr<DMainWidget> w;
        DDevicePage *page = nullptr;
        DUpdateFirmwareDia *dia = nullptr;

        bool open(const QList<VirtualDeviceScenario> &scenarios)
        {
            for (const VirtualDeviceScenario &s : scenarios)
                devices.append(bus.addDevice(s));
            w = mainWindowOn(bus);
            page = w->devicePage();
            if (!settled(w.get(), devices.size()))
                return false;
            for (VirtualHidDevice *d : qAsConst(devices))
                if (!serialKnown(page, d))
                    return false;
            if (!w->collectUpgradeableDevices(1))
                return false;
            dia = w->upgradeWindow();
            return dia != nullptr;
        }
        ~Upgrading()
        {
            // A writer held by the bootloader would hold the window's end.
            if (VirtualBootloader *boot = bus.bootloader())
                boot->holdFrom(-1);
            if (w && !w->isQuitting()) {
                if (w->upgradeWindow() && w->upgradeWindow()->isClosable())
                    w->upgradeWindow()->reject();
                page->stopAllDevices();
            }
        }
    };
    static int enterRequests(VirtualHidDevice *d, int sub)
    {
        int n = 0;
        for (const VirtualRecord &r : d->recordsOf(HidReport::CmdWirelessModule))
            n += r.byte(HidReport::SubByte) == sub;
        return n;
    }
    static QString currentVersionOf(UpdateFirmwareInfoItem *row)
    {
        return row->findChild<QLabel *>(QStringLiteral("label_OldVer"))->text();
    }
    static QString versionOf(DMainWidget *w, const QString &model)
    {
        for (const HidDeviceInfo &i : w->scanner()->getDeviceInfoList()) {
            if (QByteArray(i.model) == model.toLatin1())
                return QString::fromLatin1(i.firmwareVersion);
        }
        return QString();
    }

    // A guard, declared after the window, that ends the bootloader's hold
    // when the test function returns, before the window goes.
    static auto releaseHoldFirst(VirtualHidBus &bus)
    {
        return qScopeGuard([&bus] {
            if (VirtualBootloader *boot = bus.bootloader())
                boot->holdFrom(-1);
        });
    }

private slots:
    void initTestCase()
    {
        firmwaretest::storeCurrentVersion();
        setSupportedList();
    }

    // Each test starts with no serial number owed to an upgraded device.
    void init() { firmwaretest::clearOwedSerials(); }

    // Two rows in list order; starting one disables the other and the
    // window refuses to close; a double click sends one request; the
    // keyboard enters its bootloader, the image arrives byte for byte,
    // the row shows "Complete"; the keyboard returns at the image's version
    // with its serial number (wiped by the upgrade, written back by the
    // link); then the mouse's row upgrades too, and a new check finds
    // nothing.
    void upgradeToSuccess()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        kb.wipeSerialOnUpgrade = true;
        VirtualHidDevice *keyboard = bus.addDevice(kb);
        VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
        mouse.serial = QStringLiteral("%1").arg(2, 32, 10, QLatin1Char('0'));
        bus.addDevice(mouse);
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 2));
        // Its serial number is known before its row is listed.
        QVERIFY(testsupport::waitUntil([&] {
            const DDeviceKeyboardLink *link = w->devicePage()->getDeviceLinkMap().value(keyboard->vendorPath());
            return link && !link->getCurrentSN().isEmpty();
        }));

        QVERIFY(w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *dia = w->upgradeWindow();
        QVERIFY(dia);
        const QList<UpdateFirmwareInfoItem *> rows = dia->rows();
        QCOMPARE(rows.size(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(rows.at(i)->getHidPath(), QString::fromLatin1(w->upgradeState().upgradeList.at(i).hidPath));
        UpdateFirmwareInfoItem *row = rows.at(0)->getHidName() == QLatin1String("BalmunRGB") ? rows.at(0) : rows.at(1);
        UpdateFirmwareInfoItem *other = row == rows.at(0) ? rows.at(1) : rows.at(0);
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_NewVer"))->text(), QStringLiteral("V1.03"));
        QCOMPARE(currentVersionOf(row), QStringLiteral("V1.02"));

        // An answer before any row started changes nothing.
        w->onQN9080Recv0x0bCmd_MainPage(3);
        QTest::qWait(50);
        QCOMPARE(keyboard->countOf(HidReport::CmdWirelessModule), 0);

        upgradeButton(row)->click();
        upgradeButton(row)->click();
        QVERIFY(!dia->isClosable());
        // A check while the transfer runs changes nothing it sends.
        QVERIFY(w->collectUpgradeableDevices(0));
        QCOMPARE(dia->bootloaderUpgrade()->job().imageName, QStringLiteral("BalmunRGB.hex"));
        QCOMPARE(dia->bootloaderUpgrade()->job().imageSize, 0x8000);
        QVERIFY(!upgradeButton(other)->isEnabled());
        QVERIFY(upgradeButton(row)->isEnabled());
        dia->reject(); // Escape
        QVERIFY(w->upgradeWindow());
        dia->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        QVERIFY(w->upgradeWindow());
        testsupport::closeAsWindowManager(dia); // Alt+F4
        QVERIFY(w->upgradeWindow());
        QVERIFY(dia->isVisible());

        QTRY_VERIFY(keyboard->upgradeChunks() == 683);
        QCOMPARE(enterRequests(keyboard, protocol::EnterBootloader::SubRequest), 1);
        QCOMPARE(enterRequests(keyboard, protocol::EnterBootloader::SubConfirm), 1);
        auto *stack = row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QTRY_COMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_2"));
        QVERIFY(dia->isClosable());
        // Once the keyboard is back with its number, another upgrade can
        // start.
        QTRY_VERIFY(upgradeButton(other)->isEnabled());
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_ProgressNum"))->text(), QStringLiteral("100%"));

        // The image as the writer sends it, byte for byte.
        firmware::UpgradeJob job;
        job.imageName = QStringLiteral("BalmunRGB.hex");
        job.imageSize = 0x8000;
        const firmware::LoadedImage image = job.load();
        QVERIFY(image.ok());
        quint32 sum = 0;
        for (char c : image.bytes)
            sum += uchar(c);
        QCOMPARE(keyboard->upgradeChecksum(), sum);

        // Back at the new version, with its serial number; the row shows
        // the version the keyboard reports now.
        QTRY_COMPARE(versionOf(w.get(), QStringLiteral("BalmunRGB")), QStringLiteral("V1.03"));
        QTRY_COMPARE(keyboard->serial(), kb.serial);
        QTRY_COMPARE(currentVersionOf(row), QStringLiteral("V1.03"));
        QCOMPARE(currentVersionOf(other), QStringLiteral("V1.02"));

        // The other row can be upgraded now: the mouse answers 0x0B too.
        upgradeButton(other)->click();
        auto *otherStack = other->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QTRY_COMPARE(otherStack->currentWidget()->objectName(), QStringLiteral("page_2"));
        QTRY_COMPARE(versionOf(w.get(), QStringLiteral("MalvenRGB")), QStringLiteral("V1.03"));
        QTRY_COMPARE(currentVersionOf(other), QStringLiteral("V1.03"));

        dia->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        QVERIFY(!w->upgradeWindow());
        QVERIFY(settled(w.get(), 2));
        QVERIFY(!w->collectUpgradeableDevices(1));
        QVERIFY(!w->upgradeWindow());
        w->devicePage()->stopAllDevices();
    }

    // The upgrade lasts until the upgraded keyboard is back with its serial
    // number: a signal's quit at the transfer's success would wait for it,
    // no other upgrade can start meanwhile, the tray's Quit is refused while
    // the keyboard is back and asked for its number (the window says why),
    // and the upgrade ends with
    // the number in place on the keyboard (its answer whole, or its
    // acknowledgement of the number written back), with the keyboard gone
    // again before, or, unacknowledged, after the time an answer takes.
    void upgradeLastsUntilTheSerialIsBack_data()
    {
        QTest::addColumn<bool>("wipe");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<int>("how");
        QTest::newRow("serial written back") << true << "answers" << int(DDevicePage::SerialInPlace);
        QTest::newRow("serial kept by the upgrade") << false << "answers" << int(DDevicePage::SerialInPlace);
        // Its number asked for once the acknowledgement is overdue.
        QTest::newRow("serial written back, never acknowledged")
            << true << "no acknowledgement" << int(DDevicePage::SerialInPlace);
        QTest::newRow("gone again before it tells its serial")
            << true << "pulled out" << int(DDevicePage::UpgradedDeviceGone);
        // The window opened before the keyboard told its serial number, the
        // upgrade started after.
        QTest::newRow("serial told after the window opened")
            << true << "late serial" << int(DDevicePage::SerialInPlace);
    }
    void upgradeLastsUntilTheSerialIsBack()
    {
        QFETCH(bool, wipe);
        QFETCH(QString, keyboard);
        QFETCH(int, how);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        kb.wipeSerialOnUpgrade = wipe;
        VirtualHidDevice *device = bus.addDevice(kb);
        // It takes the number written back but keeps its acknowledgement.
        if (keyboard == QLatin1String("no acknowledgement"))
            device->holdAnswers(HidReport::CmdWriteSerialNumber, true);
        const bool lateSerial = keyboard == QLatin1String("late serial");
        if (lateSerial)
            device->holdAnswers(HidReport::CmdSerialNumber, true);
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        DDevicePage *page = w->devicePage();
        if (!lateSerial)
            QVERIFY(testsupport::waitUntilDeviceLoaded(*page, device));
        QVERIFY(w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *dia = w->upgradeWindow();
        QVERIFY(dia);
        if (lateSerial) {
            device->holdAnswers(HidReport::CmdSerialNumber, false);
            QVERIFY(testsupport::waitUntilDeviceLoaded(*page, device));
        }

        // The keyboard that comes back keeps its serial-number answers for
        // a while (until it is pulled out, in that row): listed again and
        // asked for its number.
        device->holdAnswers(HidReport::CmdSerialNumber, true);
        bool endWaitsAtSuccess = false;
        bool upgradeOfferedAtSuccess = true;
        connect(
            dia, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, dia,
            [&] {
                upgradeOfferedAtSuccess = upgradeButton(dia->rows().at(0))->isEnabled();
                endWaitsAtSuccess = w->isEndWaitingForDevices();
            },
            Qt::QueuedConnection);
        QSignalSpy settledSpy(page, &DDevicePage::sigUpgradedDeviceSettled);
        QString serialAtEnd = QStringLiteral("not ended");
        connect(page, &DDevicePage::sigUpgradedDeviceSettled, dia, [&] { serialAtEnd = device->serial(); });
        const int askedBefore = device->countOf(HidReport::CmdSerialNumber);
        upgradeButton(dia->rows().at(0))->click();
        QVERIFY(w->isWritingDeviceMemory());
        QVERIFY(testsupport::waitUntil([&] { return device->upgradeChunks() == 683 && dia->isClosable(); },
                                       testsupport::kLongWaitMs));
        // A signal's or the session's quit would wait for the keyboard, and
        // no second upgrade may start meanwhile.
        QVERIFY(testsupport::waitUntil([&] { return endWaitsAtSuccess; }));
        QVERIFY(!upgradeOfferedAtSuccess);

        // Back and asked for its number: the user's quit is refused, and
        // the window says why.
        QVERIFY(testsupport::waitUntil(
            [&] { return device->countOf(HidReport::CmdSerialNumber) > askedBefore && w->isWritingDeviceMemory(); },
            testsupport::kLongWaitMs));
        w->onQuitApp();
        QVERIFY(!w->isQuitting());
        auto *notice = dia->findChild<CbNotice *>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), sharedtexts::deviceBeingWritten());
        if (keyboard == QLatin1String("pulled out"))
            bus.unplug(device);
        else
            device->holdAnswers(HidReport::CmdSerialNumber, false);
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }, testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.count(), 1);
        QCOMPARE(settledSpy.first().first().toInt(), how);
        QVERIFY(!w->isWritingDeviceMemory());
        QVERIFY(upgradeButton(dia->rows().at(0))->isEnabled());
        if (keyboard != QLatin1String("pulled out"))
            QCOMPARE(serialAtEnd, kb.serial);
        QVERIFY(!w->isQuitting());
        dia->reject();
        page->stopAllDevices();
    }

    // While the upgraded keyboard is away after its transfer (pulled out at
    // that moment, or slow to restart) nothing is written into it: the
    // user's quit is not refused, the number it is owed waiting on disk for
    // it; a signal's or the session's quit would wait for it. Once it is
    // back and being given its number the user's quit is refused again,
    // until it has it.
    void userQuitWhileTheUpgradedKeyboardIsAway()
    {
        const VirtualDeviceScenario kb = keyboardKeptAway();
        Upgrading u;
        QVERIFY(u.open({kb}));
        VirtualHidDevice *device = u.devices.first();
        const QString path = device->vendorPath();
        QSignalSpy settledSpy(u.page, &DDevicePage::sigUpgradedDeviceSettled);
        upgradeButton(u.dia->rows().at(0))->click();
        QVERIFY(u.w->isWritingDeviceMemory());
        QVERIFY(testsupport::waitUntil([&] { return device->upgradeChunks() == 683 && u.dia->isClosable(); },
                                       testsupport::kLongWaitMs));
        QVERIFY(testsupport::waitUntil([&] { return !u.page->getDeviceLinkMap().contains(path); }));

        QVERIFY(u.page->isAwaitingUpgradedDevice());
        QVERIFY(u.w->isEndWaitingForDevices());
        QVERIFY(!u.w->isWritingDeviceMemory());
        QVERIFY(settledSpy.isEmpty());
        const OwedSerials onDisk(OwedSerials::instance()->file());
        QCOMPARE(onDisk.numberFor(QStringLiteral("BalmunRGB"), path), kb.serial);

        // Back, its answers held: listed and asked for its number.
        device->holdAnswers(HidReport::CmdSerialNumber, true);
        u.bus.plug(device);
        QVERIFY(testsupport::waitUntil(
            [&] { return u.page->getDeviceLinkMap().contains(path) && u.w->isWritingDeviceMemory(); },
            testsupport::kLongWaitMs));
        device->holdAnswers(HidReport::CmdSerialNumber, false);
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }, testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::SerialInPlace));
        QCOMPARE(device->serial(), kb.serial);
        QVERIFY(!u.w->isWritingDeviceMemory());
        QVERIFY(!u.w->isEndWaitingForDevices());
        QVERIFY(!u.w->isQuitting());
    }

    // The upgraded device has a time to come back: none back within it
    // ends the upgrade as out of time.
    void upgradedDeviceNotBackInTime()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        DDevicePage *page = w->devicePage();
        QSignalSpy settledSpy(page, &DDevicePage::sigUpgradedDeviceSettled);
        page->setHidUpgradeStatus(true, QStringLiteral("a path no device has"), QString(32, QLatin1Char('7')));
        QVERIFY(w->isEndWaitingForDevices());
        page->upgradeTransferEnded(true, 50);
        QVERIFY(w->isEndWaitingForDevices());
        QVERIFY(settledSpy.wait(testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::UpgradeOutOfTime));
        QVERIFY(!w->isEndWaitingForDevices());
        page->stopAllDevices();
    }

    // How long the hand-over gives the upgraded keyboard: the arrival
    // limit from the transfer's success (30 s) while it is not back, and
    // once it is back and its number written back, the wait for the
    // acknowledgement (3 s) before the number is asked for. Read off the
    // timers they arm, not measured.
    void handOverTimeLimits_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::newRow("arrival") << "arrival";
        QTest::newRow("acknowledgement") << "acknowledgement";
    }
    void handOverTimeLimits()
    {
        QFETCH(QString, limit);
        const bool arrival = limit == QLatin1String("arrival");
        VirtualDeviceScenario kb = keyboardKeptAway();
        kb.backAfterUpgrade = !arrival;
        Upgrading u;
        QVERIFY(u.open({kb}));
        VirtualHidDevice *keyboard = u.devices.first();
        // It takes the number written back but keeps its acknowledgement.
        if (!arrival)
            keyboard->holdAnswers(HidReport::CmdWriteSerialNumber, true);
        int returnLeft = -2;
        connect(u.dia, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this,
                [&] { returnLeft = u.page->upgradeReturnRemainingMs(); });
        QSignalSpy settledSpy(u.page, &DDevicePage::sigUpgradedDeviceSettled);
        upgradeButton(rowOf(u.dia, keyboard))->click();
        if (arrival) {
            QVERIFY(testsupport::waitUntil([&] { return returnLeft != -2; }, testsupport::kLongWaitMs));
            // A coarse timer may come up to 5 % late.
            QVERIFY2(returnLeft > 0 && returnLeft <= 31500, qPrintable(QString::number(returnLeft)));
            u.bus.plug(keyboard);
        } else {
            int checkLeft = -2;
            QVERIFY(testsupport::waitUntil(
                [&] {
                    const DDeviceKeyboardLink *link = u.page->getDeviceLinkMap().value(keyboard->vendorPath());
                    if (!link || !link->isSerialWritePending() || keyboard->upgradeChunks() == 0)
                        return false;
                    checkLeft = link->serialCheckRemainingMs();
                    return true;
                },
                testsupport::kLongWaitMs));
            QVERIFY2(checkLeft >= 0 && checkLeft <= 3150, qPrintable(QString::number(checkLeft)));
        }
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }, testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::SerialInPlace));
        QCOMPARE(keyboard->serial(), kb.serial);
    }

    // The upgrade window opened while the keyboard upgraded last is awaited
    // back: its rows start held, and are released once the keyboard has its
    // number.
    void upgradeWindowOpenedDuringTheHandOverHoldsItsRows()
    {
        VirtualDeviceScenario kb = keyboardKeptAway();
        kb.bootloaderHoldFrom = 100;
        Upgrading u;
        QVERIFY(u.open({kb, mouseWithSerial(2)}));
        VirtualHidDevice *keyboard = u.devices.first();
        UpdateFirmwareInfoItem *row = rowOf(u.dia, keyboard);
        upgradeButton(row)->click();
        QVERIFY(limitReturnOnceRunning(u.bus, u.dia, 120000));
        QVERIFY(firmwaretest::waitUntilRowComplete(row));
        QVERIFY(u.page->isAwaitingUpgradedDevice());
        u.dia->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        QVERIFY(!u.w->upgradeWindow());

        QVERIFY(u.w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *again = u.w->upgradeWindow();
        QVERIFY(again && again != u.dia);
        u.dia = again;
        QCOMPARE(again->rows().size(), 1);
        QCOMPARE(again->rows().at(0)->getHidPath(), u.devices.last()->vendorPath());
        QVERIFY(!upgradeButton(again->rows().at(0))->isEnabled());

        u.bus.plug(keyboard);
        QVERIFY(testsupport::waitUntil([&] { return upgradeButton(again->rows().at(0))->isEnabled(); }));
        QCOMPARE(keyboard->serial(), kb.serial);
        QVERIFY(!u.page->isAwaitingUpgradedDevice());
    }

    // While the upgraded keyboard is awaited back, another keyboard that
    // comes and tells its number, or goes, does not end the hand-over: the
    // upgraded keyboard's own return does, with its number in place.
    void onlyTheUpgradedKeyboardEndsTheHandOver_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("another keyboard comes and tells its number") << "comes";
        QTest::newRow("another keyboard goes") << "goes";
    }
    void onlyTheUpgradedKeyboardEndsTheHandOver()
    {
        QFETCH(QString, other);
        VirtualDeviceScenario kb = keyboardKeptAway();
        kb.bootloaderHoldFrom = 100;
        Upgrading u;
        QVERIFY(u.open({kb, keyboardWithSerial(QStringLiteral("BormetRGB"), 2)}));
        VirtualHidDevice *keyboard = u.devices.first();
        QSignalSpy settledSpy(u.page, &DDevicePage::sigUpgradedDeviceSettled);
        UpdateFirmwareInfoItem *row = rowOf(u.dia, keyboard);
        upgradeButton(row)->click();
        QVERIFY(limitReturnOnceRunning(u.bus, u.dia, 120000));
        QVERIFY(firmwaretest::waitUntilRowComplete(row));

        if (other == QLatin1String("comes")) {
            VirtualHidDevice *third = u.bus.addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 3));
            QVERIFY(testsupport::waitUntil([&] {
                const DDeviceKeyboardLink *link = u.page->getDeviceLinkMap().value(third->vendorPath());
                return link && link->getCurrentSN() == third->serial();
            }));
        } else {
            VirtualHidDevice *second = u.devices.last();
            u.bus.unplug(second);
            QVERIFY(testsupport::waitUntil([&] { return !u.page->getDeviceLinkMap().contains(second->vendorPath()); }));
        }
        QVERIFY(settledSpy.isEmpty());
        QVERIFY(u.page->isAwaitingUpgradedDevice());
        QVERIFY(u.w->isEndWaitingForDevices());

        u.bus.plug(keyboard);
        QVERIFY(testsupport::waitUntil([&] { return !settledSpy.isEmpty(); }));
        QCOMPARE(settledSpy.count(), 1);
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::SerialInPlace));
        QCOMPARE(keyboard->serial(), kb.serial);
    }

    // After a failed upgrade (the bootloader refuses every attempt) the
    // other row can be upgraded at once; the failed row's button cannot be
    // used again.
    void afterAFailureTheOtherRowUpgrades()
    {
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        kb.bootloaderStatuses = {1};
        Upgrading u;
        QVERIFY(u.open({kb, mouseWithSerial(2)}));
        VirtualHidDevice *keyboard = u.devices.first();
        VirtualHidDevice *mouse = u.devices.last();
        UpdateFirmwareInfoItem *row = rowOf(u.dia, keyboard);
        UpdateFirmwareInfoItem *other = rowOf(u.dia, mouse);
        QSignalSpy failed(u.dia, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        upgradeButton(row)->click();
        QVERIFY(!upgradeButton(other)->isEnabled());
        QVERIFY(testsupport::waitUntil([&] { return failed.count() == 1; }, testsupport::kLongWaitMs));
        QVERIFY(upgradeButton(other)->isEnabled());
        QVERIFY(!upgradeButton(row)->isEnabled());
        QCOMPARE(keyboard->upgradeChunks(), 0);

        upgradeButton(other)->click();
        QVERIFY(testsupport::waitUntil(
            [&] { return enterRequests(mouse, protocol::EnterBootloader::SubRequest) == 1; }));
        QVERIFY(firmwaretest::waitUntilRowComplete(other));
        QVERIFY(testsupport::waitUntil([&] { return versionOf(u.w.get(), QStringLiteral("MalvenRGB")) == "V1.03"; }));
        QVERIFY(testsupport::waitUntil([&] { return !u.w->isEndWaitingForDevices(); }));
    }

    // An Upgrade button that cannot be used (the upgrades held) looks it:
    // it is drawn unlike a usable one, and like one again once released.
    void heldUpgradeButtonLooksDisabled()
    {
        Upgrading u;
        QVERIFY(u.open({keyboardWithSerial(QStringLiteral("BalmunRGB"), 1)}));
        u.dia->show();
        QAbstractButton *button = upgradeButton(u.dia->rows().at(0));
        QTRY_VERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        const QImage usable = testsupport::render(button);
        u.dia->setUpgradesHeld(true);
        QVERIFY(!button->isEnabled());
        const QImage held = testsupport::render(button);
        QCOMPARE(held.size(), usable.size());
        int unlike = 0;
        for (int y = 0; y < held.height(); ++y)
            for (int x = 0; x < held.width(); ++x)
                unlike += testsupport::channelDistance(held.pixel(x, y), usable.pixel(x, y)) > 40;
        QVERIFY2(unlike > held.width(), qPrintable(QString::number(unlike)));
        u.dia->setUpgradesHeld(false);
        QVERIFY(button->isEnabled());
        QCOMPARE(testsupport::render(button), usable);
    }

    // A row's device name takes the room the row leaves it: a name that
    // fits is shown whole (the shipped names are wider than the name
    // column's minimum), only a longer one is cut to the room, with the
    // whole name as its tip; either way the row stays inside the window.
    void rowNameUsesTheRoom_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("like");
        QTest::addColumn<bool>("whole");
        QTest::newRow("shipped name") << "" << "TALOSYN KEYBOARD TKL" << true;
        QTest::newRow("product and name") << "TALOSYN" << "KEYBOARD 75" << true;
        QTest::newRow("longer than the row") << "TALOSYN" << QString(QStringLiteral("KEYBOARD ")).repeated(8) << false;
    }
    void rowNameUsesTheRoom()
    {
        QFETCH(QString, product);
        QFETCH(QString, like);
        QFETCH(bool, whole);
        BusScope scope;
        scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = mainWindowOn(*scope.bus);
        QVERIFY(settled(w.get(), 1));
        DDataManager *data = DDataManager::getInstance();
        const QMap<QString, QString> products = data->getProductNameMap(), likes = data->getLikeNameMap();
        QMap<QString, QString> p = products, l = likes;
        p.insert(QStringLiteral("BalmunRGB"), product);
        l.insert(QStringLiteral("BalmunRGB"), like);
        data->setProductNameMap(p);
        data->setLikeNameMap(l);
        const bool ready = w->collectUpgradeableDevices(1);
        data->setProductNameMap(products);
        data->setLikeNameMap(likes);
        QVERIFY(ready);
        DUpdateFirmwareDia *dia = w->upgradeWindow();
        QVERIFY(dia);
        dia->show();
        UpdateFirmwareInfoItem *row = dia->rows().at(0);
        auto *name = row->findChild<QLabel *>(QStringLiteral("label_HidLikeName"));
        auto *centre = row->findChild<QWidget *>(QStringLiteral("frame_Center"));
        const QString full = product.isEmpty() ? like : product + QLatin1Char(' ') + like;
        QTRY_VERIFY(row->isVisible() && row->width() > 600);
        QCoreApplication::processEvents();
        QCOMPARE(name->toolTip(), full);
        const QFontMetrics metrics(name->font());
        QVERIFY2(whole == (name->text() == full),
                 qPrintable(QStringLiteral("\"%1\" in %2 px").arg(name->text()).arg(name->width())));
        // The text shown fits the label, and the label ends before the
        // middle column.
        QVERIFY(metrics.horizontalAdvance(name->text()) <= name->contentsRect().width());
        QVERIFY(name->mapTo(row, QPoint(name->width(), 0)).x() <= centre->mapTo(row, QPoint(0, 0)).x());
        QVERIFY(row->width() <= dia->findChild<QWidget *>(QStringLiteral("scrollArea_2"))->width());
        if (!whole)
            QVERIFY(name->width() > 165);
        dia->reject();
        w->devicePage()->stopAllDevices();
    }

    // Failures: a bootloader answering status 1, one pulled out in the
    // middle, and a device whose answer is not 3: "Upgrade failed" after
    // the retries; then only Close works, and it closes the window.
    void upgradeFails_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("leaveAt");
        QTest::newRow("status 1") << 3 << 1 << -1;
        QTest::newRow("pulled out") << 3 << 0 << 200;
        QTest::newRow("answer 2: no confirmation") << 2 << 0 << -1;
    }
    void upgradeFails()
    {
        QFETCH(int, answer);
        QFETCH(int, status);
        QFETCH(int, leaveAt);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        kb.enterBootloaderAnswer = answer;
        kb.bootloaderStatuses = {status};
        kb.bootloaderLeaveAt = leaveAt;
        VirtualHidDevice *keyboard = bus.addDevice(kb);
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        QVERIFY(w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *dia = w->upgradeWindow();
        QSignalSpy failed(dia, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        if (answer != 3)
            dia->bootloaderUpgrade()->setArrivalTimeout(300);
        UpdateFirmwareInfoItem *row = dia->rows().at(0);
        upgradeButton(row)->click();
        QSignalSpy settledSpy(w->devicePage(), &DDevicePage::sigUpgradedDeviceSettled);
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.count(), 1);
        // Nothing comes back to wait for: the upgrade is over.
        QCOMPARE(settledSpy.count(), 1);
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::UpgradeTransferFailed));
        QVERIFY(!w->isWritingDeviceMemory());
        QCOMPARE(enterRequests(keyboard, protocol::EnterBootloader::SubConfirm), answer == 3 ? 1 : 0);
        if (answer == 3)
            QCOMPARE(dia->bootloaderUpgrade()->attemptCount(), 5);
        QVERIFY(dia->isClosable());
        upgradeButton(row)->click();
        QCOMPARE(enterRequests(keyboard, protocol::EnterBootloader::SubRequest), 1);
        dia->reject();
        QVERIFY(!w->upgradeWindow());
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);
        w->devicePage()->stopAllDevices();
    }

    // A row whose device went away (its link is gone) refuses the request
    // and the upgrade fails at once: the window can be closed.
    void rowWithoutItsLink()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualHidDevice *keyboard = bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        QVERIFY(w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *dia = w->upgradeWindow();
        QSignalSpy failed(dia, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        bus.unplug(keyboard);
        QTRY_VERIFY(w->devicePage()->getDeviceLinkMap().isEmpty());
        dia->bootloaderUpgrade()->setArrivalTimeout(100);
        upgradeButton(dia->rows().at(0))->click();
        QVERIFY(failed.count() == 1 || failed.wait(testsupport::kDefaultWaitMs));
        QVERIFY(dia->isClosable());
        // Reported once: the wait for the bootloader ended with it.
        QTest::qWait(300);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(keyboard->countOf(HidReport::CmdWirelessModule), 0);
        dia->reject();
        QVERIFY(!w->upgradeWindow());
        w->devicePage()->stopAllDevices();
    }

    // The settings dialog's check opens the window over the settings
    // dialog's overlay, which it neither replaces nor hides.
    void settingsOverlayKept()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        bool opened = false;
        bool overlayDuring = false;
        bool overlayAfter = false;
        QPointer<QWidget> overlay;
        QTimer::singleShot(300, w.get(), [&] {
            auto *settings = w->findChild<DSettingsDia *>();
            if (!settings)
                return;
            overlay = w->overlay();
            settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
            opened = w->upgradeWindow() != nullptr;
            overlayDuring = overlay && overlay == w->overlay() && !overlay->isHidden();
            if (w->upgradeWindow())
                w->upgradeWindow()->reject();
            overlayAfter = overlay && !overlay->isHidden();
            settings->reject();
        });
        w->on_pushButton_Setting_clicked();
        QVERIFY(opened);
        QVERIFY(overlayDuring);
        QVERIFY(overlayAfter);
        w->devicePage()->stopAllDevices();
    }

    // An upgrade started from the settings dialog: while the dialog stays
    // open, its device map (the firmware information) follows the device
    // that comes back with its new firmware.
    void settingsDialogFollowsTheUpgradedDevice()
    {
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        auto balmunVersions = [](const QMap<QString, QString> &map) {
            QStringList out;
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                if (it.key().endsWith(QLatin1String(",BalmunRGB")))
                    out << it.value().section(QStringLiteral("---"), 0, 0);
            return out;
        };
        QStringList atOpening;
        QStringList afterUpgrade;
        QString rowVersion;
        QTimer::singleShot(300, w.get(), [&] {
            auto *settings = w->findChild<DSettingsDia *>();
            if (!settings)
                return;
            atOpening = balmunVersions(settings->hidDeviceMap());
            settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
            DUpdateFirmwareDia *dia = w->upgradeWindow();
            if (dia && !dia->rows().isEmpty()) {
                UpdateFirmwareInfoItem *row = dia->rows().first();
                upgradeButton(row)->click();
                testsupport::waitUntil(
                    [&] { return balmunVersions(settings->hidDeviceMap()) == QStringList{"V1.03"}; });
                afterUpgrade = balmunVersions(settings->hidDeviceMap());
                testsupport::waitUntil([&] { return currentVersionOf(row) == QLatin1String("V1.03"); });
                rowVersion = currentVersionOf(row);
                dia->reject();
            }
            settings->reject();
        });
        w->on_pushButton_Setting_clicked();
        QCOMPARE(atOpening, QStringList{"V1.02"});
        QCOMPARE(afterUpgrade, QStringList{"V1.03"});
        QCOMPARE(rowVersion, QStringLiteral("V1.03"));
        w->devicePage()->stopAllDevices();
    }

    // The delayed check dims the window while the upgrade window shows; the
    // settings dialog's check does not. However the window is closed, the
    // mask goes, the window closes and is forgotten, and the next check
    // opens a new one.
    void maskOnlyFromDelayedCheck_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close button") << "pushButton_Close";
        QTest::newRow("window manager's close") << "wm";
    }
    void maskOnlyFromDelayedCheck()
    {
        QFETCH(QString, way);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        auto masks = [&w] {
            int n = 0;
            for (QWidget *c : w->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly))
                n += c->isVisibleTo(w.get());
            return n;
        };
        auto end = [&way](DUpdateFirmwareDia *dia) {
            QSignalSpy told(dia, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
            QVERIFY(testsupport::endDialog(dia, way));
            QCOMPARE(told.count(), 1);
            QVERIFY(!dia->isVisible());
        };
        const int before = masks();
        QVERIFY(w->collectUpgradeableDevices(1));
        QCOMPARE(masks(), before);
        end(w->upgradeWindow());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!w->upgradeWindow());
        for (int check = 0; check < 2; ++check) {
            QVERIFY(w->collectUpgradeableDevices(0));
            QTRY_VERIFY(w->upgradeWindow());
            QCOMPARE(masks(), before + 1);
            QPointer<DUpdateFirmwareDia> dia = w->upgradeWindow();
            end(dia);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!w->upgradeWindow());
            QTRY_COMPARE(masks(), before);
            QTRY_VERIFY(!dia);
        }
        w->devicePage()->stopAllDevices();
    }

    // Every way of quitting while the image goes to the bootloader: the
    // program stays and the upgrade window says why; the image is written
    // to its end and the keyboard comes back at the new version; then
    // nothing is being written any more.
    void quitDuringAnUpgrade_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("tray's Quit") << "tray";
        QTest::newRow("close button") << "pushButton_Close";
        QTest::newRow("window manager's close") << "wm";
        QTest::newRow("a session's end") << "session";
    }
    void quitDuringAnUpgrade()
    {
        QFETCH(QString, way);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        // The bootloader takes a hundred chunks, then holds the next write
        // until the quit has been asked.
        kb.bootloaderHoldFrom = 100;
        VirtualHidDevice *keyboard = bus.addDevice(kb);
        auto w = mainWindowOn(bus);
        // However the test ends, the writer is not left held: released
        // before the window goes, whose transport waits for the held write.
        const auto release = releaseHoldFirst(bus);
        w->show();
        QVERIFY(settled(w.get(), 1));
        QVERIFY(!w->canHideToTray()); // the close button quits
        QVERIFY(w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *dia = w->upgradeWindow();
        QVERIFY(dia);
        upgradeButton(dia->rows().at(0))->click();
        QVERIFY(w->isWritingDeviceMemory());
        QTRY_VERIFY(bus.bootloader() && bus.bootloader()->isHolding());

        if (way == QLatin1String("tray"))
            w->onQuitApp();
        else if (way == QLatin1String("wm"))
            testsupport::closeAsWindowManager(w.get());
        else if (way == QLatin1String("session"))
            QApplication::closeAllWindows();
        else
            w->findChild<QAbstractButton *>(way)->click();
        QVERIFY(!w->isQuitting());
        QVERIFY(w->isVisible());
        QCOMPARE(w->upgradeWindow(), dia);
        QVERIFY(dia->isVisible());
        auto *notice = dia->findChild<CbNotice *>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), sharedtexts::deviceBeingWritten());
        QCOMPARE(bus.bootloader()->chunksReceived(), 100);

        bus.bootloader()->holdFrom(-1);
        QTRY_COMPARE(keyboard->upgradeChunks(), 683);
        UpdateFirmwareInfoItem *row = dia->rows().at(0);
        auto *stack = row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QTRY_COMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_2"));
        QTRY_COMPARE(versionOf(w.get(), QStringLiteral("BalmunRGB")), QStringLiteral("V1.03"));
        QVERIFY(!w->isQuitting());
        // Over once the keyboard has told its serial number again.
        QVERIFY(testsupport::waitUntil([&] { return !w->isEndWaitingForDevices(); }));
        dia->reject();
        QVERIFY(!w->upgradeWindow());
        w->devicePage()->stopAllDevices();
    }

    // The tray's Quit with an unsaved light edit asks the save-light
    // question; an upgrade started while it is open is a write the answer
    // must not cut: after Save or Discard the quit is refused, the upgrade
    // window says why, and the image is written whole.
    void writeBegunDuringTheQuitsQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("save") << "pushButton_SaveChanged";
        QTest::newRow("discard") << "pushButton_Discard";
    }
    void writeBegunDuringTheQuitsQuestion()
    {
        QFETCH(QString, answer);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), answer.size());
        kb.bootloaderHoldFrom = 100;
        VirtualHidDevice *keyboard = bus.addDevice(kb);
        auto w = mainWindowOn(bus);
        const auto release = releaseHoldFirst(bus);
        w->show();
        QVERIFY(settled(w.get(), 1));
        DDevicePage *page = w->devicePage();
        QVERIFY(testsupport::waitUntil([&] {
            const DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(keyboard->vendorPath());
            return page->currentHidPath() == keyboard->vendorPath() && link && link->isLightTypeListReceived();
        }));
        w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Device"))->click();
        page->findChild<QAbstractButton *>(QStringLiteral("pushButton_Led"))->click();
        auto *slider = page->findChild<SliderToolArea *>(QStringLiteral("brightnessSlider"));
        slider->setValue(slider->value() > 0 ? slider->value() - 1 : 1);
        QVERIFY(page->getLightConfigChanged());
        QVERIFY(w->collectUpgradeableDevices(1));
        DUpdateFirmwareDia *dia = w->upgradeWindow();
        QVERIFY(dia);

        bool holding = false;
        testsupport::RunOnceWhen asked(
            [] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (qobject_cast<DTipInfoDia *>(top) && top->isVisible())
                        return true;
                return false;
            },
            [&] {
                upgradeButton(dia->rows().at(0))->click();
                holding = testsupport::waitUntil([&] { return bus.bootloader() && bus.bootloader()->isHolding(); });
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (auto *question = qobject_cast<DTipInfoDia *>(top); question && question->isVisible())
                        question->findChild<QAbstractButton *>(answer)->click();
            });
        w->onQuitApp();
        QVERIFY(asked.ran);
        QVERIFY(holding);
        QVERIFY(!w->isQuitting());
        QVERIFY(!page->getLightConfigChanged());
        QCOMPARE(w->upgradeWindow(), dia);
        auto *notice = dia->findChild<CbNotice *>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), sharedtexts::deviceBeingWritten());

        bus.bootloader()->holdFrom(-1);
        QTRY_COMPARE(keyboard->upgradeChunks(), 683);
        QTRY_VERIFY(!w->isEndWaitingForDevices());
        QVERIFY(!w->isQuitting());
        dia->reject();
        w->devicePage()->stopAllDevices();
    }

    // The upgrade window tells its owner once per showing: a second close
    // of the hidden window (the window manager's close queued behind the
    // first, the program's close()) tells nothing, and leaves alone the
    // window a check opened meanwhile, and its mask.
    void upgradeWindowClosedTwiceTellsOnce_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("window manager's close again") << "wm";
        QTest::newRow("the program's close()") << "close";
    }
    void upgradeWindowClosedTwiceTellsOnce()
    {
        QFETCH(QString, second);
        BusScope scope;
        VirtualHidBus &bus = *scope.bus;
        bus.addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = mainWindowOn(bus);
        QVERIFY(settled(w.get(), 1));
        QVERIFY(w->collectUpgradeableDevices(0));
        QTRY_VERIFY(w->upgradeWindow());
        QPointer<DUpdateFirmwareDia> first = w->upgradeWindow();
        QSignalSpy told(first.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        testsupport::closeAsWindowManager(first);
        QCOMPARE(told.count(), 1);
        QVERIFY(!w->upgradeWindow());

        // The delayed check's window opens again, dimmed, before the first
        // is gone (no event has been handled since).
        w->onUpdateFirmwareWindowOpen();
        QPointer<DUpdateFirmwareDia> next = w->upgradeWindow();
        QVERIFY(first && next && next != first);
        auto shownMasks = [&w] {
            int n = 0;
            for (QWidget *c : w->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly))
                n += c->isVisibleTo(w.get());
            return n;
        };

        if (second == QLatin1String("wm"))
            testsupport::closeAsWindowManager(first);
        else
            first->close();
        QCOMPARE(told.count(), 1);
        QTRY_VERIFY(!first);
        QCOMPARE(w->upgradeWindow(), next.data());
        QVERIFY(next && next->isVisible());
        QTRY_COMPARE(shownMasks(), 1);

        // The new window ends as the first did.
        QSignalSpy nextTold(next.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        testsupport::closeAsWindowManager(next);
        QCOMPARE(nextTold.count(), 1);
        QVERIFY(!w->upgradeWindow());
        QTRY_COMPARE(shownMasks(), 0);
        w->devicePage()->stopAllDevices();
    }

    // A signal's quit during an upgrade whose hand-over ends out of time:
    // the keyboard is not back within the limit, or never takes the number
    // written back. The quit waits for the end and then ends the program
    // by itself. Last of the tests: the program's end ends every event loop
    // this process starts after it (QCoreApplication::exit), and the rows
    // here wait by handling events, not in event loops of their own.
    void aSignalsQuitEndsWithAHandOverOutOfTime_data()
    {
        QTest::addColumn<QString>("keyboard");
        QTest::newRow("never back") << "never back";
        QTest::newRow("never takes its number") << "never takes its number";
    }
    void aSignalsQuitEndsWithAHandOverOutOfTime()
    {
        QFETCH(QString, keyboard);
        const bool neverBack = keyboard == QLatin1String("never back");
        VirtualDeviceScenario kb = keyboardKeptAway();
        kb.bootloaderHoldFrom = 100;
        kb.backAfterUpgrade = !neverBack;
        Upgrading u;
        QVERIFY(u.open({kb}));
        VirtualHidDevice *device = u.devices.first();
        // Neither taking nor acknowledging a number written.
        if (!neverBack)
            device->setAnswerMissing(HidReport::CmdWriteSerialNumber, true);
        QSignalSpy settledSpy(u.page, &DDevicePage::sigUpgradedDeviceSettled);
        upgradeButton(rowOf(u.dia, device))->click();
        QVERIFY(testsupport::waitUntil([&] { return u.bus.bootloader() && u.bus.bootloader()->isHolding(); }));
        if (neverBack)
            u.dia->bootloaderUpgrade()->setArrivalTimeout(200);
        u.w->requestQuit(DMainWidget::QuitCause::Signal);
        QVERIFY(u.w->isQuitWaitingForWrite());
        QVERIFY(!u.w->isQuitting());
        u.bus.bootloader()->holdFrom(-1);
        QVERIFY(testsupport::waitUntil([&] { return u.w->isQuitting(); }, testsupport::kLongWaitMs));
        QCOMPARE(settledSpy.count(), 1);
        QCOMPARE(settledSpy.first().first().toInt(), int(DDevicePage::UpgradeOutOfTime));
        QCOMPARE(device->upgradeChunks(), 683);
        if (!neverBack)
            QVERIFY(device->countOf(HidReport::CmdWriteSerialNumber) >= 2);
    }
};

QTEST_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
