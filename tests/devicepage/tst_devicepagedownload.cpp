// The on-board download against a virtual keyboard: the key tables and
// macro slots the keyboard ends with, stop and wait with lost answers, the
// keyboard's verdict and its one retry, the refusals, a second click, a
// refused write; the device acknowledgements; the factory reset.
#include "cbnotice.h"
#include "dkeypage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "donboardpage.h"
#include "devicepagerig.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "macrosteps.h"
#include "protocol/onboard.h"
#include "softkeyboardbutcustom.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <limits>

using namespace hidtest;

namespace {

using Rig = DevicePageRig;

using testsupport::macroStep;

QList<MacroStepInfo> keyMacro(int pairs, const char *delay = "30")
{
    QList<MacroStepInfo> steps;
    for (int i = 0; i < pairs; ++i) {
        steps << macroStep("key", "5", "down", delay) << macroStep("key", "5", "up", delay);
    }
    return steps;
}

} // namespace

class TestDevicePageDownload : public QObject
{
    Q_OBJECT

    static QString pageText(const char *text) { return DDevicePage::tr(text); }
    static QString notice(DDevicePage &page) { return page.m_notice->text(); }

    // A keyboard in on-board mode, the keyboard told so.
    static VirtualHidDevice *onboardKeyboard(Rig &rig, VirtualDeviceScenario s)
    {
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *kb = rig.scope.bus->addDevice(s);
        rig.page.updateHidDeviceList({recordOf(kb, s.model.toLatin1().constData(), 0)});
        if (!testsupport::waitUntil([&rig] {
                return !rig.page.m_profileXmlPath.isEmpty() && rig.page.m_currentHid
                       && rig.page.m_currentHid->isLoopRunning();
            })) {
            QTest::qFail("the page did not open the device", __FILE__, __LINE__);
            return kb;
        }
        rig.page.onCurIndexChangedSelMode(1);
        rig.page.m_currentHid->onShakeHandsRuning();
        testsupport::waitUntil([kb] { return kb->onboardMode() == 1; });
        kb->clearRecords();
        return kb;
    }

    static QByteArray idx(Rig &rig) { return QByteArray::number(rig.page.onboardConfigIndex()); }

    // How often the part sent least often of the macro slots 0 to count - 1
    // went out. A part whose answer comes after the page's wait for it is
    // sent again, as the page's stop and wait does: how many more times
    // depends on the machine's load, so tests check that every part went
    // out (at least once per attempt) and what the keyboard stored.
    static int leastSentMacroPart(VirtualHidDevice *kb, int count)
    {
        QMap<QPair<int, int>, int> sent;
        for (const VirtualRecord &r : kb->recordsOf(protocol::OnboardMacroData::Command))
            ++sent[qMakePair(int(r.byte(protocol::OnboardMacroData::SlotByte)),
                             int(r.byte(protocol::OnboardMacroData::PartByte)))];
        int least = std::numeric_limits<int>::max();
        for (int slot = 0; slot < count; ++slot)
            for (int part = 0; part < protocol::OnboardMacroData::Parts; ++part)
                least = qMin(least, sent.value(qMakePair(slot, part)));
        return least;
    }

    // The key-table reports of one attempt: they are not answered one by
    // one and never sent again, so their count tells the attempts.
    static int keyTableReports(DDevicePage &page, int layers)
    {
        const int keys = page.onboardPage()->getKeyButtonList().size();
        const int perReport = protocol::OnboardKeyData::KeysPerReport;
        return layers * ((keys + perReport - 1) / perReport);
    }

    // A hot-plug that swaps keyboards: another one arrives, then the current
    // one is unplugged.
    static VirtualHidDevice *swapKeyboard(Rig &rig, VirtualHidDevice *current, const VirtualDeviceScenario &next)
    {
        const QByteArray model = next.model.toLatin1();
        const hidStructInfo before = recordOf(current, model.constData(), 0);
        VirtualHidDevice *other = rig.bus().addDevice(next);
        const hidStructInfo after = recordOf(other, model.constData(), 0);
        if (!rig.page.updateHidDeviceList({before, after}))
            rig.page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        rig.bus().unplug(current);
        if (!rig.page.updateHidDeviceList({after}))
            rig.page.hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
        return other;
    }

    static void bindMacro(Rig &rig, int layer, const char *keyCode, const char *macroIndex,
                          const QList<MacroStepInfo> &steps, const char *mode = "2", const char *repeat = "3")
    {
        const QString path = rig.page.onboardLayerPath(layer);
        rig.store.removeCustomKeyInfo(path, idx(rig), keyCode);
        rig.store.addCustomKeyInfo(path, idx(rig), keyCode, "K", "1", repeat, mode, macroIndex);
        rig.store.addBindMacro(path, idx(rig), steps, macroIndex, "M");
    }

    static void setKey(Rig &rig, int layer, const char *keyCode, const char *type, const char *mode,
                       const char *value)
    {
        const QString path = rig.page.onboardLayerPath(layer);
        rig.store.removeCustomKeyInfo(path, idx(rig), keyCode);
        rig.store.addCustomKeyInfo(path, idx(rig), keyCode, "K", type, "1", mode, value);
    }

    // What the layer files say the keyboard should hold: the table of each
    // layer, macro slots given out in key order.
    static QList<QByteArray> expectedTables(Rig &rig, int layers)
    {
        QList<QByteArray> tables;
        int slot = -1;
        for (int layer = 0; layer < layers; ++layer) {
            QByteArray table;
            for (SoftKeyboardButCustom *button : rig.page.onboardPage()->getKeyButtonList()) {
                CustomKeyInfo info;
                qstrncpy(info.operateType, "-1", sizeof info.operateType);
                const int code = button->getKeyDec();
                if (code != 0)
                    rig.store.getCustomKeyInfo(rig.page.onboardLayerPath(layer), idx(rig), QByteArray::number(code),
                                               info);
                const bool macro = code != 0 && QByteArray(info.operateType) == "1";
                const protocol::OnboardEntry e = protocol::onboardKeyEntry(code, info, macro ? ++slot : 0);
                table.append(reinterpret_cast<const char *>(e.data()), 4);
            }
            tables << table;
        }
        return tables;
    }

private slots:
    void initTestCase() { DDataManager::getInstance()->loadThemeColors(0); }

    void init() { QVERIFY(DevicePageRig::freshUserConfigDir()); }

    // The acknowledgement slots only set what the waits read.
    void acknowledgements()
    {
        Rig rig;
        DDevicePage &page = rig.page;
        page.m_isOnboard0x19Acked = false;
        page.m_isOnboard0x18Acked = false;
        page.onRuningOnboard0x19Cmd();
        page.onRuningOnboard0x18Cmd();
        page.onRuningOnboardDownloadStatus(2);
        QVERIFY(page.m_isOnboard0x19Acked);
        QVERIFY(page.m_isOnboard0x18Acked);
        QCOMPARE(page.m_onboardDownloadStatus, 2);
        QVERIFY(!page.m_isOnboardDownloading);
    }

    // A left click feeds the open page (as m_selectPage says) with the key,
    // its caption and the current layer file; any other page only keeps it.
    void leftClickFeedsOpenPage_data()
    {
        QTest::addColumn<int>("selectPage");
        QTest::addColumn<int>("function"); // keyPageOfFunction id, -1: none
        QTest::addColumn<int>("keyDec");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("macro") << 0 << 1 << 30 << 31 << "3#";
        QTest::newRow("remap") << 1 << 2 << 30 << 31 << "3#";
        QTest::newRow("combination") << 2 << 7 << 30 << 31 << "3#";
        QTest::newRow("multimedia") << 3 << 6 << 30 << 31 << "3#";
        QTest::newRow("mouse") << 4 << 3 << 30 << 31 << "3#";
        QTest::newRow("default: Empty") << 10 << 0 << 30 << 31 << "Empty";
        QTest::newRow("device function") << 19 << 19 << 30 << 31 << "3#";
        QTest::newRow("backlight 23") << 23 << 20 << 30 << 31 << "3#";
        QTest::newRow("side light 32") << 32 << 30 << 30 << 31 << "3#";
        QTest::newRow("other") << 5 << -1 << 30 << 31 << "3#";
        QTest::newRow("key 52") << 1 << 2 << 52 << 31 << "' \"";
        QTest::newRow("key 52 layout 91") << 1 << 2 << 52 << 91 << "~^";
    }
    void leftClickFeedsOpenPage()
    {
        QFETCH(int, selectPage);
        QFETCH(int, function);
        QFETCH(int, keyDec);
        QFETCH(int, language);
        QFETCH(QString, caption);
        Rig rig;
        onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BormetRGB"), 50));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedOn_board(1);
        page.m_selectPage = selectPage;
        page.m_languageNum = language;
        for (int id : {0, 1, 2, 3, 6, 7, 19, 20, 30})
            page.keyPageOfFunction(id)->setCurrentKey(-7, QStringLiteral("none"));
        page.onOnboardKeyboardClicked(keyDec, keyDec == 52 ? QStringLiteral("'\"") : QStringLiteral("3\"#"));
        QCOMPARE(page.m_onboardSelectKeyDec, keyDec);
        for (int id : {0, 1, 2, 3, 6, 7, 19, 20, 30}) {
            DKeyPage *keyPage = page.keyPageOfFunction(id);
            if (id != function) {
                QCOMPARE(keyPage->currentKeyDec(), -7);
                continue;
            }
            QCOMPARE(keyPage->currentKeyDec(), keyDec);
            QCOMPARE(keyPage->currentKeyName(), caption == QLatin1String("Empty") ? pageText("Empty") : caption);
            QCOMPARE(QString::fromLocal8Bit(keyPage->targetXmlPath()), page.onboardLayerPath(1));
        }
    }

    // "Empty" takes an FN1 key out of all three layers, any other key out of
    // the current layer; a key without an item changes nothing, silently.
    void emptyKey()
    {
        Rig rig;
        onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BormetRGB"), 51));
        DDevicePage &page = rig.page;
        for (int layer = 0; layer < 3; ++layer)
            setKey(rig, layer, "57", "0", "1", "-20");
        setKey(rig, 1, "30", "0", "0", "20");
        setKey(rig, 0, "30", "0", "0", "21");
        page.onCurIndexChangedOn_board(1);
        // The menu pops up; its one item is clicked.
        int menus = 0;
        page.setMenuRunner([&menus](QMenu *menu, const QPoint &pos) {
            ++menus;
            QCOMPARE(menu->actions().size(), 1);
            menu->popup(pos);
            QAction *empty = menu->actions().first();
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(empty).center());
        });
        page.onKeyboardMouseRightKeyClicked(57, QStringLiteral("Caps"));
        QTRY_COMPARE(notice(page), pageText("Empty the key successful"));
        QTRY_VERIFY(!page.m_onboardMenu);
        for (int layer = 0; layer < 3; ++layer)
            QVERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(layer), idx(rig), "57"));
        page.onKeyboardMouseRightKeyClicked(30, QStringLiteral("3"));
        QTRY_VERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(1), idx(rig), "30"));
        QVERIFY(rig.store.hasCustomKeyInfo(page.onboardLayerPath(0), idx(rig), "30"));
        page.m_notice->showNotice(QString(), QPoint());
        page.onKeyboardMouseRightKeyClicked(30, QStringLiteral("3"));
        QTRY_COMPARE(menus, 3);
        QTRY_VERIFY(!page.m_onboardMenu);
        QVERIFY(notice(page).isEmpty());
        QVERIFY(rig.store.hasCustomKeyInfo(page.onboardLayerPath(0), idx(rig), "30"));
    }

    // The key menu asked for by a right press on a key of the view, and the
    // view deleted while the menu is open: by a hot-plug that loads another
    // keyboard, or by APP mode. The press is over before the menu opens,
    // the menu goes with the view, and nothing is emptied.
    void viewGoneWhileTheMenuIsOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("keyboard unplugged, another one loaded") << "unplug";
        QTest::newRow("APP mode") << "app";
    }
    void viewGoneWhileTheMenuIsOpen()
    {
        QFETCH(QString, how);
        Rig rig;
        const VirtualDeviceScenario otherScenario = keyboardWithSerial(QStringLiteral("BormetRGB"), 55);
        VirtualHidDevice *kb = onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BormetRGB"), 54));
        DDevicePage &page = rig.page;
        setKey(rig, 0, "30", "0", "0", "21");
        const QString layerFile = page.onboardLayerPath(0);
        const QByteArray config = idx(rig);
        QPointer<DOnboardPage> view = page.onboardPage();
        QVERIFY(view);
        QPointer<SoftKeyboardButCustom> button = view->getKeyButtonMap().value(30);
        QVERIFY(button);
        bool pressDelivered = false;
        bool openedInsideThePress = false;
        int menus = 0;
        QPointer<QMenu> shown;
        page.setMenuRunner([&](QMenu *menu, const QPoint &pos) {
            ++menus;
            openedInsideThePress = !pressDelivered;
            shown = menu;
            menu->popup(pos);
            QVERIFY(menu->isVisible());
            if (how == QLatin1String("unplug")) {
                swapKeyboard(rig, kb, otherScenario);
            } else {
                page.onCurIndexChangedSelMode(0);
            }
        });
        QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
        pressDelivered = true;
        if (button)
            QTest::mouseRelease(button, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
        QTRY_COMPARE(menus, 1);
        QVERIFY(!openedInsideThePress);
        QTRY_VERIFY(view.isNull());
        QVERIFY(shown.isNull());
        QVERIFY(!page.m_onboardMenu);
        QVERIFY(!page.m_onboardMenuAction);
        QVERIFY(rig.store.hasCustomKeyInfo(layerFile, config, "30"));
    }

    // "Set FN1" needs a key; it writes one FN1 item per layer; a keyboard
    // with twin keys gets the twin too and keeps it picked.
    void setFn1_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("picked");
        QTest::newRow("BormetRGB") << QStringLiteral("BormetRGB") << 30;
        QTest::newRow("BalvenRGB twin") << QStringLiteral("BalvenRGB") << 995;
    }
    void setFn1()
    {
        QFETCH(QString, model);
        QFETCH(int, picked);
        Rig rig;
        onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BormetRGB"), 52));
        DDevicePage &page = rig.page;
        qstrncpy(page.m_currentHidInfo.hidName, model.toLatin1().constData(), sizeof page.m_currentHidInfo.hidName);
        page.on_pushButton_Fn1Key_clicked();
        QCOMPARE(notice(page), pageText("Please select one Key first!"));
        const int key = picked == 995 ? 5 : picked;
        page.onOnboardKeyboardClicked(key, QStringLiteral("K"));
        setKey(rig, 1, QByteArray::number(key).constData(), "0", "0", "20");
        page.on_pushButton_Fn1Key_clicked();
        QCOMPARE(notice(page), pageText("Set FN1 key successful"));
        QCOMPARE(page.m_onboardSelectKeyDec, picked);
        for (int layer = 0; layer < 3; ++layer) {
            for (int code : {key, picked}) {
                QStringList codes;
                rig.store.getCustomKeyCodeList(page.onboardLayerPath(layer), idx(rig), codes);
                QCOMPARE(codes.count(QString::number(code)), 1);
                CustomKeyInfo info;
                rig.store.getCustomKeyInfo(page.onboardLayerPath(layer), idx(rig), QByteArray::number(code), info);
                QCOMPARE(QByteArray(info.Value), QByteArray("-20"));
            }
        }
        QCOMPARE(page.onboardPage()->getKeyButtonMap().value(key)->getAssignedCaption(), QStringLiteral("FN1"));
    }

    // The firmware and LCD replies reach the main window's signals.
    void repliesPassedOn()
    {
        Rig rig;
        QSignalSpy firmware(&rig.page, &DDevicePage::sigQN9080Recv0x0bCmd_MainPage);
        QSignalSpy lcd(&rig.page, &DDevicePage::sigRecvedLcdScreenBack_Response02);
        rig.page.onQN9080Recv0x0bCmd(3);
        rig.page.onRecvedLcdScreenBack_Response01(0x20, 1);
        QCOMPARE(firmware.size(), 1);
        QCOMPARE(firmware.first().first().toInt(), 3);
        QCOMPARE(lcd.size(), 1);
        QCOMPARE(lcd.first().at(0).toInt(), 0x20);
        QCOMPARE(lcd.first().at(1).toInt(), 1);
    }

    // Type 3: a remap, a macro on FN1, an FN1 key; the keyboard fails the
    // first download, the retry succeeds. Its tables and slot equal the
    // layer files; every other slot is sent empty.
    void type3DownloadWithRetry()
    {
        Rig rig;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BormetRGB"), 42);
        s.downloadVerdicts = {2, 1};
        VirtualHidDevice *kb = onboardKeyboard(rig, s);
        DDevicePage &page = rig.page;
        QCOMPARE(page.m_hidDeviceType, 3);
        setKey(rig, 0, "4", "0", "0", "20");
        setKey(rig, 0, "57", "0", "1", "-20");
        const QList<MacroStepInfo> steps = {macroStep("key", "6", "down", "0"), macroStep("key", "6", "up", "250"),
                                            macroStep("mouse", "516", "down", "40"), macroStep("mouse", "517", "up", "10")};
        bindMacro(rig, 1, "30", "4", steps);

        // The loading animation runs only while the download shows it.
        QCOMPARE(page.m_loadingMovie->state(), QMovie::NotRunning);
        QList<QMovie::MovieState> animation;
        connect(page.m_loadingMovie, &QMovie::stateChanged, this,
                [&animation](QMovie::MovieState state) { animation.append(state); });
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(notice(page), pageText("Download config successful"));
        QCOMPARE(page.ui->label_LogMsg->text(), QStringLiteral("Write Over"));
        QVERIFY(page.ui->label_Loading->isHidden());
        QCOMPARE(animation, (QList<QMovie::MovieState>{QMovie::Running, QMovie::NotRunning}));
        QCOMPARE(page.m_loadingMovie->state(), QMovie::NotRunning);
        QCOMPARE(kb->onboardDownloadVerdicts(), 2);
        const QList<QByteArray> tables = expectedTables(rig, 3);
        for (int layer = 0; layer < 3; ++layer)
            QCOMPARE(kb->onboardKeyTable(layer).toHex(), tables.at(layer).toHex());
        // Two attempts, each sending every report.
        QCOMPARE(kb->countOf(0x18), 2 * keyTableReports(page, 3));
        QVERIFY(leastSentMacroPart(kb, 32) >= 2);
        const QMap<int, protocol::OnboardMacroSlot> slotMap = kb->onboardMacroSlots();
        QCOMPARE(slotMap.size(), 32);
        const protocol::OnboardMacroSlot slot0 = slotMap.value(0);
        QCOMPARE(slot0.steps, 4);
        QCOMPARE(slot0.playMode, 2);
        QCOMPARE(slot0.repeat, 3);
        QByteArray data;
        QVERIFY(protocol::onboardMacroBytes(steps, &data).isEmpty());
        QCOMPARE(slot0.data, data);
        QCOMPARE(slotMap.value(31).steps, 0);
        QVERIFY(page.ui->frame_OnboardProfile->isEnabled());
    }

    // The keyboard's verdict on every attempt, as its scenario file chooses
    // it: success ends the download on "Write Over"; a failure, or no
    // verdict at all, gets one retry and then the failure toast, and the log
    // line says the download failed. A keyboard that chooses nothing tells
    // success, as one that works does.
    void type3Verdict_data()
    {
        QTest::addColumn<QString>("verdicts"); // the scenario's "downloadVerdicts"; empty: none given
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("judged"); // the downloads the keyboard judged
        QTest::newRow("the keyboard's own") << "" << true << 1;
        QTest::newRow("successful") << "[1]" << true << 1;
        QTest::newRow("failed") << "[2]" << false << 2;
        QTest::newRow("no verdict") << "[0]" << false << 2;
        QTest::newRow("no verdict at all") << "[]" << false << 0;
    }
    void type3Verdict()
    {
        QFETCH(QString, verdicts);
        QFETCH(bool, success);
        QFETCH(int, judged);
        Rig rig;
        QJsonObject file{{QStringLiteral("model"), QStringLiteral("BormetRGB")},
                         {QStringLiteral("serial"), keyboardWithSerial(QStringLiteral("BormetRGB"), 43).serial}};
        if (!verdicts.isEmpty())
            file.insert(QStringLiteral("downloadVerdicts"), QJsonDocument::fromJson(verdicts.toUtf8()).array());
        VirtualHidDevice *kb = onboardKeyboard(rig, VirtualDeviceScenario::fromJson(file));
        rig.page.on_toolButton_OnboardDownload_clicked();
        const int attempts = success ? 1 : 2;
        QCOMPARE(notice(rig.page),
                 pageText(success ? "Download config successful" : "Download config failed, Please try again"));
        QCOMPARE(rig.page.ui->label_LogMsg->text(), pageText(success ? "Write Over" : "Onboard Download [Failed]"));
        QCOMPARE(kb->onboardDownloadVerdicts(), judged);
        QCOMPARE(kb->countOf(0x18), attempts * keyTableReports(rig.page, 3));
        QVERIFY(leastSentMacroPart(kb, 32) >= attempts);
    }

    // BalmunRGB: two layers, ten slots, no verdict. A lost answer costs a
    // resend (a late one may cost more).
    void stopAndWait()
    {
        Rig rig;
        VirtualHidDevice *kb = onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BalmunRGB"), 44));
        DDevicePage &page = rig.page;
        QCOMPARE(page.m_hidDeviceType, 1);
        bindMacro(rig, 0, "30", "1", keyMacro(2));
        bindMacro(rig, 1, "31", "1", keyMacro(1));
        kb->setAnswerDropped(0x19, 3);
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(notice(page), pageText("Download config successful"));
        QVERIFY(kb->countOf(0x19) >= 10 * 5 + 1);
        QVERIFY(leastSentMacroPart(kb, 10) >= 1);
        QCOMPARE(kb->countOf(0x18), keyTableReports(page, 2));
        QCOMPARE(kb->onboardMacroSlots().size(), 10);
        QCOMPARE(kb->onboardMacroSlots().value(1).steps, 2);
        const QList<QByteArray> tables = expectedTables(rig, 2);
        QCOMPARE(kb->onboardKeyTable(0), tables.at(0));
        QCOMPARE(kb->onboardKeyTable(1), tables.at(1));
        QVERIFY(kb->onboardKeyTable(2).isEmpty());
    }

    // No answers at all: the download stops after the third resend of its
    // first report, and the key walk still ends. A keyboard of its own: a
    // resend of an earlier download, late under load, would still reach it.
    void noAnswersStopAfterThreeResends()
    {
        Rig rig;
        VirtualHidDevice *kb = onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BalmunRGB"), 59));
        DDevicePage &page = rig.page;
        bindMacro(rig, 0, "30", "1", keyMacro(2));
        bindMacro(rig, 1, "31", "1", keyMacro(1));
        kb->clearRecords();
        kb->setAnswering(false);
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(notice(page), pageText("Download config failed, Please try again"));
        QCOMPARE(page.ui->label_LogMsg->text(), QStringLiteral("Onboard Download [Failed]"));
        // The first report at once, the second never: three resends of the first.
        QCOMPARE(kb->countOf(0x19), 4);
        const int keys = page.onboardPage()->getKeyButtonList().size();
        // The key walk stopped sending at the first macro key, in the Default layer.
        QVERIFY(kb->countOf(0x18) < (keys + 13) / 14);
    }

    // A click while a download runs does nothing; the page is locked
    // meanwhile and free again after.
    void secondClickIgnored()
    {
        Rig rig;
        VirtualHidDevice *kb = onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BalmunRGB"), 45));
        DDevicePage &page = rig.page;
        bool locked = false;
        QTimer::singleShot(20, &page, [&page, &locked] {
            locked = !page.ui->frame_OnboardProfile->isEnabled() && !page.ui->frame_ModeSelect->isEnabled()
                     && !page.onboardPage()->isEnabled();
            page.on_toolButton_OnboardDownload_clicked();
            page.on_toolButton_RestoreFactorySettings_clicked();
        });
        page.on_toolButton_OnboardDownload_clicked();
        QVERIFY(locked);
        QVERIFY(rig.asked.isEmpty());
        // One download.
        QCOMPARE(kb->countOf(0x18), keyTableReports(page, 2));
        QVERIFY(leastSentMacroPart(kb, 10) >= 1);
        QVERIFY(page.onboardPage()->isEnabled());
        QVERIFY(page.ui->frame_ModeSelect->isEnabled());
    }

    // The page stays with the keyboard while its download waits: a card of
    // another device clicked on the home page, or a mouse plugged in, does
    // not switch the page (and so does not stop the download).
    void noDeviceSwitchDuringADownload_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("home page card") << "card";
        QTest::newRow("mouse plugged in") << "plug";
    }
    void noDeviceSwitchDuringADownload()
    {
        QFETCH(QString, how);
        Rig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *kb = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 58));
        const hidStructInfo kbInfo = recordOf(kb, "BalmunRGB", 0);
        VirtualDeviceScenario ms = VirtualDeviceScenario::mouse();
        ms.serial = QStringLiteral("%1").arg(59, 32, 10, QLatin1Char('0'));
        VirtualHidDevice *mouse = rig.bus().addDevice(ms);
        const hidStructInfo mouseInfo = recordOf(mouse, "MalvenRGB", 1);
        if (how == QLatin1String("card"))
            page.updateHidDeviceList({kbInfo, mouseInfo});
        else
            page.updateHidDeviceList({kbInfo});
        QVERIFY(testsupport::waitUntil([&page] {
            return !page.m_profileXmlPath.isEmpty() && page.m_currentHid && page.m_currentHid->isLoopRunning();
        }));
        emit page.sigHomePageDeviceItemClicked(QString::fromLatin1(kbInfo.hidPath));
        QTRY_COMPARE(page.currentHidPath(), QString::fromLatin1(kbInfo.hidPath));
        QVERIFY(testsupport::waitUntil([&page] { return page.m_currentHid && page.m_currentHid->isLoopRunning(); }));
        page.onCurIndexChangedSelMode(1);
        page.m_currentHid->onShakeHandsRuning();
        QVERIFY(testsupport::waitUntil([kb] { return kb->onboardMode() == 1; }));
        bindMacro(rig, 0, "30", "1", keyMacro(2));
        // Each macro report waits for its answer a while.
        kb->setAnswerDelay(0x19, 30);
        bool during = false;
        QTimer::singleShot(60, &page, [&] {
            during = page.m_isOnboardDownloading;
            if (how == QLatin1String("card")) {
                emit page.sigHomePageDeviceItemClicked(QString::fromLatin1(mouseInfo.hidPath));
            } else if (!page.updateHidDeviceList({kbInfo, mouseInfo})) {
                page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
            }
        });
        page.on_toolButton_OnboardDownload_clicked();
        QVERIFY(during);
        QCOMPARE(notice(page), pageText("Download config successful"));
        QCOMPARE(page.currentHidPath(), QString::fromLatin1(kbInfo.hidPath));
        QCOMPARE(kb->onboardMacroSlots().value(0).steps, 4);
    }

    // The shown receiver loses its keyboard while the download waits: the
    // download stops as for a device gone, and the page goes on to the
    // next device (or to its tip page when none is left).
    void receiverLosingItsKeyboardStopsTheDownload_data()
    {
        QTest::addColumn<bool>("otherDevice");
        QTest::newRow("a keyboard listed after it") << true;
        QTest::newRow("the receiver alone") << false;
    }
    void receiverLosingItsKeyboardStopsTheDownload()
    {
        QFETCH(bool, otherDevice);
        Rig rig;
        DDevicePage &page = rig.page;
        page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualDeviceScenario rs = VirtualDeviceScenario::dongle();
        rs.serial = QStringLiteral("%1").arg(63, 32, 10, QLatin1Char('0'));
        rs.connectionMode = 1;
        VirtualHidDevice *receiver = rig.bus().addDevice(rs);
        hidStructInfo receiverInfo = recordOf(receiver, "BalmunRGB", 0);
        setFixedText(receiverInfo.product, "Dongle");
        QList<hidStructInfo> list{receiverInfo};
        VirtualHidDevice *kb = nullptr;
        if (otherDevice) {
            kb = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 64));
            list.append(recordOf(kb, "BalmunRGB", 0));
        }
        page.updateHidDeviceList(list);
        QVERIFY(testsupport::waitUntil([&] {
            return page.currentHidPath() == receiver->vendorPath() && !page.m_profileXmlPath.isEmpty()
                   && page.m_currentHid && page.m_currentHid->isLoopRunning();
        }));
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.onboardMode(), 1);
        bindMacro(rig, 0, "30", "1", keyMacro(2));
        // Each macro report waits for its answer a while.
        receiver->setAnswerDelay(0x19, 30);
        bool during = false;
        QTimer::singleShot(60, &page, [&] {
            during = page.m_isOnboardDownloading;
            receiver->setReceiverKeyboardPresent(false);
        });
        page.on_toolButton_OnboardDownload_clicked();
        QVERIFY(during);
        QCOMPARE(notice(page), pageText("Download config failed, Please try again"));
        if (otherDevice) {
            QVERIFY(testsupport::waitUntil([&] { return page.currentHidPath() == kb->vendorPath(); }));
        } else {
            QVERIFY(!page.getCurrentHidInterface());
            QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_TipShow);
        }
    }

    // What cannot be sent whole is refused before anything is sent, with
    // the key named.
    void refusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("63 steps") << 0;
        QTest::newRow("delay 65536") << 1;
        QTest::newRow("pressing time 65536") << 2;
        QTest::newRow("three modifiers") << 3;
        QTest::newRow("eleven macro keys") << 4;
        QTest::newRow("step neither key nor mouse") << 5;
    }
    void refusals()
    {
        QFETCH(int, kind);
        Rig rig;
        VirtualHidDevice *kb = onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BalmunRGB"), 46));
        DDevicePage &page = rig.page;
        QList<MacroStepInfo> odd = keyMacro(1);
        qstrncpy(odd[1].type, "text", sizeof odd[1].type);
        switch (kind) {
        case 0: bindMacro(rig, 0, "30", "1", keyMacro(31) << macroStep("key", "5", "down", "1")); break;
        case 1: bindMacro(rig, 0, "30", "1", keyMacro(1, "65536")); break;
        case 2: setKey(rig, 0, "30", "19", "3", "65536"); break;
        case 3: setKey(rig, 0, "30", "2", "0", "7,4"); break;
        case 4:
            for (int code = 4; code < 10; ++code)
                bindMacro(rig, 0, QByteArray::number(code).constData(), "1", keyMacro(1));
            for (int code = 4; code < 9; ++code)
                bindMacro(rig, 1, QByteArray::number(code).constData(), "1", keyMacro(1));
            break;
        default: bindMacro(rig, 0, "30", "1", odd); break;
        }
        page.on_toolButton_OnboardDownload_clicked();
        QVERIFY(notice(page).startsWith(pageText("Download refused: %1").section(QLatin1Char(':'), 0, 0)));
        if (kind != 4)
            QVERIFY2(notice(page).contains(page.m_keyNameMap.value(30)), qPrintable(notice(page)));
        QCOMPARE(kb->countOf(0x18) + kb->countOf(0x19), 0);
        QVERIFY(!page.m_isOnboardDownloading);
    }

    // A write the transport refuses fails the download at once.
    void refusedWriteFails()
    {
        Rig rig;
        VirtualHidDevice *kb = onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BalmunRGB"), 47));
        kb->setWriteFails(true);
        rig.page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(notice(rig.page), pageText("Download config failed, Please try again"));
        QCOMPARE(rig.page.ui->label_LogMsg->text(), QStringLiteral("Onboard Download [Failed]"));
    }

    // "No" changes nothing; "Yes" rebuilds the current configuration only,
    // with no other toast or question, and tells the keyboard once.
    // A hot-plug while a question or a file dialog is open: the keyboard
    // asked about is unplugged and another one arrives. The answer never
    // acts on the newcomer, which the page shows once the asking operation
    // is over.
    void hotPlugDuringAQuestion_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("factory reset") << "factory";
        QTest::newRow("profile reset") << "profile";
        QTest::newRow("profile import") << "import";
    }
    void hotPlugDuringAQuestion()
    {
        QFETCH(QString, operation);
        const bool factory = operation == QLatin1String("factory");
        const bool import = operation == QLatin1String("import");
        Rig rig;
        DDevicePage &page = rig.page;
        const VirtualDeviceScenario first = keyboardWithSerial(QStringLiteral("BormetRGB"), 56);
        VirtualHidDevice *kb = nullptr;
        if (factory) {
            kb = onboardKeyboard(rig, first);
        } else {
            kb = rig.bus().addDevice(first);
            page.updateHidDeviceList({recordOf(kb, "BormetRGB", 0)});
            QVERIFY(testsupport::waitUntil([&page] { return !page.m_profileXmlPath.isEmpty() && page.m_currentHid; }));
        }
        const VirtualDeviceScenario secondScenario = keyboardWithSerial(QStringLiteral("BormetRGB"), 57);
        VirtualHidDevice *other = nullptr;
        auto swap = [&] { other = swapKeyboard(rig, kb, secondScenario); };
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &text) {
            rig.asked << text;
            swap();
            return true;
        });
        // The profiles a fresh keyboard of the model has; the import file
        // adds one.
        const QString firstProfiles = page.m_profileXmlPath;
        QList<IndexNamePair> fresh;
        rig.store.getConfigList(firstProfiles, fresh);
        QTemporaryDir dir;
        const QString importFile = dir.filePath(QStringLiteral("import.xml"));
        if (import) {
            QVERIFY(QFile::copy(firstProfiles, importFile));
            page.setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
                rig.asked << QStringLiteral("file");
                swap();
                return importFile;
            });
        }
        if (factory)
            page.on_toolButton_RestoreFactorySettings_clicked();
        else if (import)
            page.on_pushButton_Import_clicked();
        else
            page.onResetoreCurrentProfile();
        QCOMPARE(rig.asked.size(), 1);
        QVERIFY(other);
        if (import) {
            QList<IndexNamePair> after;
            rig.store.getConfigList(firstProfiles, after);
            QCOMPARE(after.size(), fresh.size() + 1);
        }
        const QString otherPath = QString::fromLatin1(recordOf(other, "BormetRGB", 0).hidPath);
        QTRY_COMPARE(page.currentHidPath(), otherPath);
        QTRY_VERIFY(page.m_currentHid && page.m_currentHid->isLoopRunning());
        // A report queued now arrives after anything queued before it.
        unsigned char marker[HidReport::Size] = {1, 0x7E};
        QVERIFY(page.m_currentHid->writeCmdData(marker, HidReport::Size) >= 0);
        QVERIFY(waitForCmd(other, 0x7E));
        QCOMPARE(other->factoryResetCount(), 0);
        QCOMPARE(other->profileResetCount(), 0);
        QList<IndexNamePair> otherProfiles;
        rig.store.getConfigList(page.m_profileXmlPath, otherProfiles);
        QVERIFY(page.m_profileXmlPath != firstProfiles);
        QCOMPARE(otherProfiles.size(), fresh.size());
    }

    void factoryReset_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("BalmunRGB") << QStringLiteral("BalmunRGB");
        QTest::newRow("BalsarRGB") << QStringLiteral("BalsarRGB");
    }
    void factoryReset()
    {
        QFETCH(QString, model);
        Rig rig;
        VirtualHidDevice *kb = onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BalmunRGB"), 48));
        DDevicePage &page = rig.page;
        // The model with fixed FN1 and Esc keys, on the keyboard at hand.
        qstrncpy(page.m_currentHidInfo.hidName, model.toLatin1().constData(), sizeof page.m_currentHidInfo.hidName);
        page.onProfileCreateNew(); // configuration 2, kept as it is
        const QByteArray other = "1";
        QVERIFY2(page.onboardConfigIndex() != 1, qPrintable(notice(page)));
        rig.store.removeCustomKeyInfo(page.onboardLayerPath(0), other, "4");
        rig.store.addCustomKeyInfo(page.onboardLayerPath(0), other, "4", "A", "0", "1", "0", "20");
        setKey(rig, 0, "4", "0", "0", "22");
        setKey(rig, 1, "5", "0", "1", "-20");
        setKey(rig, 1, "6", "3", "0", "2");
        page.onCurIndexChangedOn_board(1);

        rig.answer = false;
        const QByteArray before = [&] {
            QFile f(page.onboardLayerPath(0));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        page.on_toolButton_RestoreFactorySettings_clicked();
        QCOMPARE(rig.asked, QStringList{pageText("Whether to restore the factory settings?")});
        QFile f0(page.onboardLayerPath(0));
        QVERIFY(f0.open(QIODevice::ReadOnly));
        QCOMPARE(f0.readAll(), before);

        rig.answer = true;
        rig.asked.clear();
        page.on_toolButton_RestoreFactorySettings_clicked();
        QCOMPARE(rig.asked.size(), 1);
        QCOMPARE(notice(page), pageText("Restore the factory settings successful"));
        QVERIFY(testsupport::waitUntil([kb] { return kb->factoryResetCount() == 1; }));
        QCOMPARE(kb->profileResetCount(), 0);
        const QList<QByteArray> reports = reportsOf(kb, 0x14);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().left(8).toHex(), QByteArray("0114000000000100"));
        QCOMPARE(page.onboardLayer(), 0);
        QVERIFY(page.ui->pushButton_Default->isChecked());

        CustomKeyInfo info;
        rig.store.getCustomKeyInfo(page.onboardLayerPath(0), idx(rig), "4", info);
        // The template's own assignment (the test carries a template for
        // BalsarRGB, which ships none).
        QCOMPARE(QByteArray(info.Value), QByteArray("4"));
        QVERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(1), idx(rig), "5"));
        QVERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(1), idx(rig), "6"));
        CustomKeyInfo kept;
        rig.store.getCustomKeyInfo(page.onboardLayerPath(0), other, "4", kept);
        QCOMPARE(QByteArray(kept.Value), QByteArray("20"));

        page.on_toolButton_RestoreFactorySettings_clicked();
        for (int layer : {0, 1}) {
            QStringList codes;
            rig.store.getCustomKeyCodeList(page.onboardLayerPath(layer), idx(rig), codes);
            const bool balsar = model == QLatin1String("BalsarRGB");
            QCOMPARE(codes.count(QStringLiteral("251")), balsar ? 1 : 0);
            QCOMPARE(codes.count(QStringLiteral("41")), balsar || layer == 0 ? 1 : 0);
        }
        QVERIFY(testsupport::waitUntil([kb] { return kb->factoryResetCount() == 2; }));
    }

    // A model without a QWERTY preset cannot have its Default layer
    // restored: no layer file changes, the keyboard is not told, and the
    // toast says the reset failed.
    void factoryResetWithoutPreset()
    {
        Rig rig;
        VirtualHidDevice *kb = onboardKeyboard(rig, keyboardWithSerial(QStringLiteral("BalmunRGB"), 49));
        DDevicePage &page = rig.page;
        // A layout of its own, with no preset beside it.
        qstrncpy(page.m_currentHidInfo.hidName, "BalpresetlessRGB", sizeof page.m_currentHidInfo.hidName);
        QVERIFY(!QFile::exists(DDevicePage::onboardPresetResource(QStringLiteral("BalpresetlessRGB"), 1)));
        setKey(rig, 0, "4", "0", "0", "22");
        setKey(rig, 1, "5", "0", "1", "-20");
        setKey(rig, 2, "6", "3", "0", "2");
        page.onCurIndexChangedOn_board(1);
        auto layerFiles = [&page] {
            QList<QByteArray> files;
            for (int layer = 0; layer < 3; ++layer) {
                QFile f(page.onboardLayerPath(layer));
                files << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
            }
            return files;
        };
        const QList<QByteArray> before = layerFiles();
        kb->clearRecords();

        rig.answer = true;
        page.on_toolButton_RestoreFactorySettings_clicked();
        QCOMPARE(rig.asked, QStringList{pageText("Whether to restore the factory settings?")});
        QCOMPARE(notice(page), pageText("Restore the factory settings failed"));
        QCOMPARE(layerFiles(), before);
        QCOMPARE(page.onboardLayer(), 1);
        QVERIFY(page.isOnboardInteractive());
        // Everything queued so far has arrived once a marker sent last has.
        unsigned char marker[HidReport::Size] = {1, HidReport::CmdLcdClock};
        QVERIFY(page.m_currentHid->writeCmdData(marker, HidReport::Size) >= 0);
        QVERIFY(waitForCmd(kb, HidReport::CmdLcdClock, 1));
        QCOMPARE(kb->countOf(0x14), 0);
        QCOMPARE(kb->factoryResetCount(), 0);
    }
};

QTEST_MAIN(TestDevicePageDownload)
#include "tst_devicepagedownload.moc"
