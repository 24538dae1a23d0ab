// The device page's light area against virtual devices: the effect buttons
// a device's lists allow, the reports of an OK (0x07, 0x08) with the type-3
// keyboard's wait for its own light report, custom light sets bound to the
// keyboard's two slots and sent as 0x09, the default sets of a model,
// mouse zones and their links (0x42), the light switch and software light;
// and end to end: an effect chosen, changed and saved reaches the profile
// and the keyboard, a painted custom light and a mouse zone reach their
// device.

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "dcustomlightlistitem.h"
#include "ddevicelistitem.h"
#include "deviceload.h"
#include "dmouselightpage.h"
#include "dtipinfodia.h"
#include "hidtestsupport.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightedit.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "protocol/lighting.h"
#include "protocol/mouselight.h"
#include "basiccolorarea.h"
#include "scratch.h"
#include "slidertoolarea.h"
#include "svcolorarea.h"
#include "ui_ddevicepage.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>

using namespace hidtest;
using testsupport::fileBytes;
using namespace lightedit;

namespace {

QString userConfigDir()
{
    return DDataManager::getInstance()->getUserConfigDir();
}

struct PageRig
{
    BusScope scope;
    xmlInterface store;
    DDevicePage page;
    PageRig()
    {
        const QString macroPath = userConfigDir() + QStringLiteral("/qarvixMacro.xml");
        store.createXmlFile(macroPath);
        page.setMacroStore(macroPath.toUtf8().constData(), &store);
    }
    VirtualHidBus &bus() { return *scope.bus; }
};

colorInfoData record(int zone, int type, int r, int g, int b, int brightness = 3, int speed = 3, int fullColour = 1)
{
    colorInfoData c;
    c.ledKeyboardOrSide = zone;
    c.ledType = type;
    c.ledBrightness = brightness;
    c.ledSpeed = speed;
    c.ledModeR = r;
    c.ledModeG = g;
    c.ledModeB = b;
    c.ledModeType = fullColour;
    return c;
}

} // namespace

class TestDevicePageLight : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }
    static QByteArray idx(DDevicePage &page) { return QByteArray::number(page.m_currentProfileIndex); }

    static void waitUntilOpen(DDevicePage &page)
    {
        QVERIFY2(testsupport::waitUntil([&page] {
                     return !page.m_profileXmlPath.isEmpty() && page.m_currentHid
                            && page.m_currentHid->isLoopRunning() && page.m_isCurrentDeviceLoaded;
                 }),
                 "the page did not open the device");
    }
    // The opening traffic is over once the device has received nothing new
    // for a while: a test that forgets the records after that sees only its
    // own reports, however slowly the transport runs.
    static void waitUntilQuiet(VirtualHidDevice *device)
    {
        QElapsedTimer waited;
        waited.start();
        int seen = -1;
        while (!waited.hasExpired(5000)) {
            const int now = device->records().size();
            if (now == seen)
                return;
            seen = now;
            QTest::qWait(150);
        }
    }
    static VirtualHidDevice *loadKeyboard(PageRig &rig, VirtualDeviceScenario s)
    {
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *kb = rig.bus().addDevice(s);
        const hidStructInfo info = recordOf(kb, s.model.toLatin1().constData(), 0);
        if (!rig.page.updateHidDeviceList({info}))
            rig.page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        waitUntilOpen(rig.page);
        waitUntilQuiet(kb);
        return kb;
    }
    static VirtualHidDevice *loadKeyboard(PageRig &rig, const QString &model = QStringLiteral("BalmunRGB"))
    {
        return loadKeyboard(rig, keyboardWithSerial(model, 41));
    }
    static VirtualHidDevice *loadMouse(PageRig &rig)
    {
        VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
        s.serial = QStringLiteral("%1").arg(42, 32, 10, QLatin1Char('0'));
        s.mouseAroundEffects = {0, 1, 2, 3, 7};
        s.mouseScrollEffects = {0, 1, 2, 3};
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *m = rig.bus().addDevice(s);
        rig.page.updateHidDeviceList({recordOf(m, "MalvenRGB", 1)});
        waitUntilOpen(rig.page);
        waitUntilQuiet(m);
        return m;
    }
    static void openLightTab(DDevicePage &page) { page.onCurIndexChangedMainPage(1); }
    // Every command written so far has reached the device: a marker report
    // of a command no device knows goes through the same queue, last.
    static void waitForCommandsSent(DDevicePage &page, VirtualHidDevice *d)
    {
        waitForCommandsSent(page.getCurrentHidInterface(), d);
    }
    static void waitForCommandsSent(MainHidInterFace *hid, VirtualHidDevice *d)
    {
        QVERIFY(waitUntilQueuedArrived(hid, d));
    }

    // The light tab open with synchronisation on and frames arriving.
    static void openLightTabSynchronised(PageRig &rig, VirtualHidDevice *kb)
    {
        openLightTab(rig.page);
        form(rig.page)->checkBox_LightSynchronize->setChecked(true);
        rig.page.on_checkBox_LightSynchronize_clicked();
        QTRY_VERIFY(kb->lightFrames().whole > 0);
    }

    static int byteOf(const QByteArray &r, int i) { return uchar(r.at(i)); }
    // Light writes only (the inquiries of 0x07 and 0x08 carry sub-command 1).
    static QList<QByteArray> writesOf(VirtualHidDevice *d, int cmd)
    {
        QList<QByteArray> out;
        for (const QByteArray &r : reportsOf(d, cmd))
            if (byteOf(r, 2) != protocol::LightConfig::SubInquiry || cmd == HidReport::CmdCustomLight
                || cmd == HidReport::CmdMouseLight)
                out.append(r);
        return out;
    }

    static CustomButton *button(DDevicePage &page, const char *name)
    {
        return page.findChild<CustomButton *>(QString::fromLatin1(name));
    }
    static QStringList selectedEffectButtons(DDevicePage &page)
    {
        QStringList out;
        for (CustomButton *b : page.findChildren<CustomButton *>())
            if (b->objectName().startsWith(QLatin1String("toolButton_")) && b->isSelected())
                out.append(b->objectName());
        out.sort();
        return out;
    }

    // The custom-light sets of the current profile: index -> "isUsing slot".
    static QMap<QString, QString> setsInFile(PageRig &rig)
    {
        QList<CustomLightInfo> sets;
        rig.store.getCustomLedList(rig.page.m_profileXmlPath, idx(rig.page), sets);
        QMap<QString, QString> out;
        for (const CustomLightInfo &s : sets)
            out.insert(QString::fromUtf8(s.index),
                       QStringLiteral("%1 %2").arg(QString::fromUtf8(s.isUsing)).arg(s.usingFlagIndex));
        return out;
    }
    static QString setNameInFile(PageRig &rig, const QString &index)
    {
        QList<CustomLightInfo> sets;
        rig.store.getCustomLedList(rig.page.m_profileXmlPath, idx(rig.page), sets);
        for (const CustomLightInfo &s : sets)
            if (QString::fromUtf8(s.index) == index)
                return QString::fromUtf8(s.name);
        return QString();
    }
    static DCustomLightListItem *rowOf(DDevicePage &page, const QString &index)
    {
        for (DCustomLightListItem *row : page.m_customLightItems)
            if (row->getIndex() == index)
                return row;
        return nullptr;
    }
    static QColor keyLight(DDevicePage &page, int row, int column)
    {
        keyboardButCustom *key = page.m_keyboardPage->keyGrid[row][column];
        return key ? key->getLightColor() : QColor();
    }
    // The keyboard light engine's key frame is a preview; the panel holds
    // the record that Custom sends with its key colours.
    static void chooseCustom(DDevicePage &page) { page.onCurIndexChanged_Led(11); }
    // Sets 0 and 1 with the keys of the model's default file.
    static void fillDefaultSets(PageRig &rig)
    {
        for (int set : {0, 1}) {
            rig.store.clearCustomLedItems(rig.page.m_profileXmlPath, idx(rig.page), QByteArray::number(set));
            rig.page.addDefaultCustomLights(rig.page.m_currentProfileIndex, set);
        }
    }

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        DDataManager::getInstance()->setKeyNumMap({{"BalmunRGB", 87}, {"BormetRGB", 99}, {"MalvenRGB", 8}});
        setSupportedList();
    }

    void init()
    {
        QDir(userConfigDir()).removeRecursively();
        QVERIFY(QDir().mkpath(userConfigDir()));
    }

    // ---- Effect buttons -------------------------------------------------------

    // Only the effects of the device's list get a button (Custom and Musical
    // Rhythm always); the side tab needs a side list.
    void effectButtonsFollowTheReportedLists_data()
    {
        QTest::addColumn<QList<int>>("effects");
        QTest::addColumn<QList<int>>("sideEffects");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("sideTab");
        QTest::newRow("five effects, no side light")
            << QList<int>{0, 1, 2, 3, 9} << QList<int>{}
            << QStringList{"toolButton_Static", "toolButton_Breath", "toolButton_Wave", "toolButton_Neon",
                           "toolButton_Twinkle", "toolButton_CustomLed", "toolButton_MusicalRhythm"}
            << QStringList{"toolButton_Radar", "toolButton_MouseDPI", "toolButton_Aurora", "toolButton_SideStatic"}
            << false;
        QTest::newRow("ids without buttons, side light")
            << QList<int>{13, 12, 16, 200} << QList<int>{0, 5}
            << QStringList{"toolButton_SpeedRespond", "toolButton_Fireworks", "toolButton_SideStatic",
                           "toolButton_SideClose"}
            << QStringList{"toolButton_Static", "toolButton_MouseDPI", "toolButton_SideNeon"} << true;
    }
    void effectButtonsFollowTheReportedLists()
    {
        QFETCH(QList<int>, effects);
        QFETCH(QList<int>, sideEffects);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(bool, sideTab);
        PageRig rig;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BalmunRGB"), 41);
        s.effects = effects;
        s.sideEffects = sideEffects;
        loadKeyboard(rig, s);
        QTRY_VERIFY(rig.page.m_currentLink->getSideLightTypeList().ids == sideEffects
                    && rig.page.m_currentLink->getLightTypeList().ids == effects);
        rig.page.updateSupportedLightEffects();
        for (const QString &name : shown)
            QVERIFY2(!button(rig.page, name.toLatin1())->isHidden(), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(button(rig.page, name.toLatin1())->isHidden(), qPrintable(name));
        QCOMPARE(!form(rig.page)->frame_19->isHidden(), sideTab);
    }

    // A button gives the effect of its device kind; a loaded effect marks
    // its button (none for an id without one).
    void buttonsAndEffectIds()
    {
        PageRig rig;
        loadKeyboard(rig);
        openLightTab(rig.page);
        const QList<QPair<int, int>> keyboard{{4, 9}, {5, 5}, {9, 12}, {14, 100}, {1, 3}};
        for (const auto &pair : keyboard) {
            rig.page.onCurIndexChanged_Led(pair.first);
            QCOMPARE(rig.page.m_colorWheelTool->getColorInfoData().ledType, pair.second);
            QCOMPARE(selectedEffectButtons(rig.page).size(), 1);
        }
        rig.page.onSelectKeyboardLightType(12);
        QCOMPARE(selectedEffectButtons(rig.page), QStringList{"toolButton_SpeedRespond"});
        rig.page.onSelectKeyboardLightType(100);
        QCOMPARE(selectedEffectButtons(rig.page), QStringList{"toolButton_MusicalRhythm"});
        rig.page.onSelectKeyboardLightType(13);
        QCOMPARE(selectedEffectButtons(rig.page), QStringList{});
        rig.page.onSelectSideLightType(5);
        QCOMPARE(selectedEffectButtons(rig.page), QStringList{"toolButton_SideClose"});
        QVERIFY(rig.page.getLightConfigChanged()); // the clicks above, not the marks

        PageRig mouseRig;
        loadMouse(mouseRig);
        openLightTab(mouseRig.page);
        for (const auto &pair : QList<QPair<int, int>>{{4, 6}, {5, 4}, {13, 7}}) {
            mouseRig.page.onCurIndexChanged_Led(pair.first);
            QCOMPARE(mouseRig.page.m_colorWheelTool->getColorInfoData().ledType, pair.second);
        }
    }

    // ---- OK on the keyboard ---------------------------------------------------

    // The configuration reports: 14 and 13 payload bytes, Static never in
    // full colour, the side light never waits.
    void okWritesTheZoneReport_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("ledType");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("fullColourByte");
        QTest::newRow("static") << 0 << 0 << 0x07 << 14 << 0;
        QTest::newRow("breath") << 0 << 1 << 0x07 << 14 << 1;
        QTest::newRow("side static") << 1 << 0 << 0x08 << 13 << 0;
        QTest::newRow("side wave") << 1 << 2 << 0x08 << 13 << 1;
    }
    void okWritesTheZoneReport()
    {
        QFETCH(int, zone);
        QFETCH(int, ledType);
        QFETCH(int, cmd);
        QFETCH(int, length);
        QFETCH(int, fullColourByte);
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig, QStringLiteral("BormetRGB"));
        openLightTab(rig.page);
        rig.page.m_colorWheelTool->setLedSelMode(zone, ledType, 0);
        rig.page.m_colorWheelTool->setColorInfoData(record(zone, ledType, 10, 20, 30, 2, 1, 1));
        kb->clearRecords();
        if (zone == 0)
            rig.page.onSendSetKeyboardColorData();
        else
            rig.page.onSendSetSideColorData();
        QTRY_COMPARE(writesOf(kb, cmd).size(), 1);
        const QByteArray r = writesOf(kb, cmd).first();
        QCOMPARE(byteOf(r, 5), length);
        QCOMPARE(byteOf(r, 6), ledType);
        QCOMPARE(byteOf(r, 7), 2);
        QCOMPARE(byteOf(r, 8), 1);
        QCOMPARE(byteOf(r, 9), 10);
        QCOMPARE(byteOf(r, 11), 30);
        QCOMPARE(byteOf(r, 16), fullColourByte);
    }

    // Cancel goes back to the zone's effect in use, with its settings and
    // its button, and leaves nothing to save; nothing goes to the device.
    // The virtual keyboard offers no Static on its backlight.
    void cancelGoesBackToTheEffectInUse_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("tried");  // the button chosen and not saved
        QTest::newRow("backlight, Breath tried") << 0 << 2;
        QTest::newRow("backlight, nothing tried") << 0 << -1;
        QTest::newRow("side light, Static tried") << 1 << 0;
    }
    void cancelGoesBackToTheEffectInUse()
    {
        QFETCH(int, zone);
        QFETCH(int, tried);
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        openLightTab(rig.page);
        if (zone == 1)
            rig.page.onCurIndexChanged_LedSelect(1);
        const int inUse = rig.store.getLightUsingIndex(rig.page.m_profileXmlPath, idx(rig.page), zone);
        const colorInfoData stored = rig.page.m_colorWheelTool->getColorInfoData();
        QCOMPARE(stored.ledType, inUse);
        if (tried >= 0) {
            if (zone == 0)
                rig.page.onCurIndexChanged_Led(tried);
            else
                rig.page.onCurIndexChanged_SideLed(tried);
            QVERIFY(rig.page.m_colorWheelTool->getColorInfoData().ledType != inUse);
        }
        kb->clearRecords();
        rig.page.onLightCancelSettings(zone);
        const colorInfoData rec = rig.page.m_colorWheelTool->getColorInfoData();
        QCOMPARE(rec.ledKeyboardOrSide, zone);
        QCOMPARE(rec.ledType, inUse);
        QCOMPARE(rec.ledSpeed, stored.ledSpeed);
        QCOMPARE(rec.ledBrightness, stored.ledBrightness);
        // One button of the zone marked: the one of the effect in use.
        int zoneMarks = 0;
        for (const QString &name : selectedEffectButtons(rig.page))
            zoneMarks += name.startsWith(QLatin1String("toolButton_Side")) == (zone == 1);
        QCOMPARE(zoneMarks, 1);
        QVERIFY(!rig.page.getLightConfigChanged());
        QCOMPARE(rig.store.getLightUsingIndex(rig.page.m_profileXmlPath, idx(rig.page), zone), inUse);
        QCOMPARE(writesOf(kb, zone == 0 ? 0x07 : 0x08).size(), 0);
        if (zone == 0) {
            // The preview runs the effect in use again, not a red Static.
            QCOMPARE(rig.page.m_lightDealMain->effectState().keyMode, inUse);
        }
    }

    void panelChangeIsUnsavedUntilOk_data()
    {
        QTest::addColumn<int>("control");
        QTest::newRow("speed slider") << 0;
        QTest::newRow("brightness slider") << 1;
        QTest::newRow("colour swatch") << 2;
        QTest::newRow("full-colour box") << 3;
        QTest::newRow("direction") << 4;
    }

    // A change on the panel to the effect in use (saved with OK before, so
    // profile and keyboard agree) is previewed and leaves the page unsaved,
    // with the profile untouched; Cancel leaves nothing to save, and the
    // profile holds what the keyboard has, so the next load of the profile
    // sends the keyboard what it has.
    void panelChangeIsUnsavedUntilOk()
    {
        QFETCH(int, control);
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        const QString path = rig.page.m_profileXmlPath;
        openLightTab(rig.page);
        ColorWheelTool *panel = rig.page.m_colorWheelTool;
        rig.page.onCurIndexChanged_Led(3); // Wave: every control applies
        const int keyboardWrites = kb->lightState().keyboardWrites;
        panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        QTRY_COMPARE(kb->lightState().keyboardWrites, keyboardWrites + 1);
        QVERIFY(!rig.page.getLightConfigChanged());
        const QByteArray fileBefore = fileBytes(path);
        const colorInfoData before = panel->getColorInfoData();

        switch (control) {
        case 0:
        case 1: {
            auto *slider = panel->findChild<SliderToolArea *>(control == 0 ? QStringLiteral("speedSlider")
                                                                            : QStringLiteral("brightnessSlider"));
            QVERIFY(slider);
            slider->setValue(slider->value() > 0 ? slider->value() - 1 : 1);
            break;
        }
        case 2:
            emit panel->findChild<BasicColorArea *>(QStringLiteral("widget_BasicColor"))
                ->colorItemSelcSignal(before.ledModeB > 100 ? QColor(250, 40, 0) : QColor(0, 40, 250));
            break;
        case 3:
            panel->findChild<QCheckBox *>(QStringLiteral("checkBox_FullColorMode"))->click();
            break;
        default:
            panel->findChild<QPushButton *>(before.ledDirection == 1 ? QStringLiteral("pushButton_Right")
                                                                     : QStringLiteral("pushButton_Left"))
                ->click();
            break;
        }
        const colorInfoData edited = panel->getColorInfoData();
        QVERIFY(edited.ledSpeed != before.ledSpeed || edited.ledBrightness != before.ledBrightness
                || edited.ledModeR != before.ledModeR || edited.ledModeType != before.ledModeType
                || edited.ledDirection != before.ledDirection);
        QVERIFY(rig.page.getLightConfigChanged());
        QCOMPARE(fileBytes(path), fileBefore);

        waitForCommandsSent(rig.page, kb);
        kb->clearRecords();
        panel->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->click();
        QVERIFY(!rig.page.getLightConfigChanged());
        colorInfoData inFile;
        QVERIFY(rig.store.getLightItem(path, idx(rig.page), 0, 2, inFile));
        const protocol::LightConfig held = kb->lightState().keyboard;
        QCOMPARE(held.effect, 2);
        QCOMPARE(inFile.ledSpeed, held.speed);
        QCOMPARE(inFile.ledBrightness, held.brightness);
        QCOMPARE(QColor(inFile.ledModeR, inFile.ledModeG, inFile.ledModeB), QColor(held.red, held.green, held.blue));
        QCOMPARE(inFile.ledModeType, held.fullColour);
        QCOMPARE(inFile.ledDirection, held.direction);
        waitForCommandsSent(rig.page, kb);
        QCOMPARE(writesOf(kb, 0x07).size(), 0);

        rig.page.loadKeyboardProfile(rig.page.m_currentProfileIndex);
        waitForCommandsSent(rig.page, kb);
        const QList<QByteArray> sent = writesOf(kb, 0x07);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(protocol::LightConfig::decode(reinterpret_cast<const unsigned char *>(sent.last().constData())).speed,
                 held.speed);
    }

    // A keyboard of type 3 gets no 0x07 before its own light report, while
    // 0x08 goes out at once; after the report 0x07 goes out too.
    void typeThreeKeyboardWaitsForItsLightReport()
    {
        PageRig rig;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BalmunRGB"), 41);
        s.silent = {HidReport::CmdKeyboardLightConfig}; // it does not answer the inquiry
        VirtualHidDevice *kb = loadKeyboard(rig, s);
        QVERIFY(!rig.page.m_currentLink->isKeyboardLightConfigReceived());
        rig.page.m_hidDeviceType = 3;
        kb->clearRecords();
        rig.page.send0x07Cmd(record(0, 2, 1, 2, 3));
        rig.page.m_colorWheelTool->setColorInfoData(record(1, 1, 4, 5, 6));
        rig.page.onSendSetSideColorData();
        QTRY_COMPARE(writesOf(kb, 0x08).size(), 1);
        QCOMPARE(writesOf(kb, 0x07).size(), 0); // queued before the 0x08, so it would be there

        kb->reportKeyboardLight(protocol::LightConfig::fromPayload(QByteArray::fromHex("020403ff0000000000000101")));
        QTRY_VERIFY(rig.page.m_currentLink->isKeyboardLightConfigReceived());
        rig.page.send0x07Cmd(record(0, 2, 1, 2, 3));
        QTRY_VERIFY(!writesOf(kb, 0x07).isEmpty());
        QTRY_COMPARE(kb->lightState().keyboard.blue, 3);
    }

    // A type-3 keyboard changed its effect itself: off the light tab the page
    // echoes the keyboard's record; on it, it shows the zone that changed.
    void typeThreeKeyboardsOwnChangeIsFollowed()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        QTRY_VERIFY(rig.page.m_currentLink->isKeyboardLightConfigReceived());
        rig.page.m_hidDeviceType = 3;
        rig.page.onCurIndexChangedMainPage(0);
        kb->clearRecords();
        rig.page.onLightConfigHaveChanged_HidSend(0, 1);
        QTRY_COMPARE(writesOf(kb, 0x07).size(), 1);
        const colorInfoData reported = rig.page.m_currentLink->getKeyboardLightConfig();
        QCOMPARE(byteOf(writesOf(kb, 0x07).first(), 6), reported.ledType);
        QCOMPARE(byteOf(writesOf(kb, 0x07).first(), 9), reported.ledModeR);

        openLightTab(rig.page);
        kb->clearRecords();
        rig.page.onLightConfigHaveChanged_HidSend(1, 2);
        QVERIFY(form(rig.page)->pushButton_SideLed->isChecked());
        QCOMPARE(form(rig.page)->stackedWidget->currentWidget(), form(rig.page)->page_SideLed);
        QCOMPARE(rig.page.m_colorWheelTool->getColorInfoData().ledKeyboardOrSide, 1);
        QCOMPARE(writesOf(kb, 0x07).size(), 0);
    }

    // A profile's values out of range are shown and sent clamped, and the
    // file is not rewritten by showing them.
    void outOfRangeProfileValuesAreClampedAndKept()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        const QString path = rig.page.m_profileXmlPath;
        colorInfoData wild = record(0, 2, 300, -5, 128, 9, 40, 1);
        wild.ledDirection = 12;
        rig.store.updateLightItem(path, idx(rig.page), 0, 2, wild);
        rig.store.setLightUsingIndex(path, idx(rig.page), 0, 2);
        const QByteArray before = fileBytes(path);
        openLightTab(rig.page);
        rig.page.onCurIndexChangedMainPage(0);
        openLightTab(rig.page);
        QCOMPARE(fileBytes(path), before);

        kb->clearRecords();
        rig.page.send0x07Cmd(wild);
        QTRY_COMPARE(writesOf(kb, 0x07).size(), 1);
        const QByteArray r = writesOf(kb, 0x07).first();
        QCOMPARE(byteOf(r, 9), 255);
        QCOMPARE(byteOf(r, 10), 0);
        QVERIFY(byteOf(r, 7) <= 4); // the keyboard's brightness steps
        QVERIFY(byteOf(r, 8) <= 4);
        QCOMPARE(byteOf(r, 15), 7);
        QCOMPARE(fileBytes(path), before);
    }

    // ---- Custom light sets ------------------------------------------------------

    // Binding a set gives it a free slot; with both slots taken the set in
    // slot 1 makes room; a file with two sets in use and none in slot 1 is
    // repaired by releasing the later of them.
    void bindingASetTakesASlot_data()
    {
        QTest::addColumn<QStringList>("start"); // "isUsing slot" of sets 0..4
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("sentSlot");
        const QString un = QStringLiteral("UnUsing -1");
        QTest::newRow("both slots taken")
            << QStringList{"Using 0", "Using 1", un, un, un} << "3"
            << QStringList{"Using 0", un, un, "Using 1", un} << 1;
        QTest::newRow("only slot 1 taken")
            << QStringList{un, "Using 1", un, un, un} << "2" << QStringList{un, "Using 1", "Using 0", un, un} << 0;
        QTest::newRow("only slot 0 taken")
            << QStringList{"Using 0", un, un, un, un} << "4" << QStringList{"Using 0", un, un, un, "Using 1"} << 1;
        QTest::newRow("none taken") << QStringList{un, un, un, un, un} << "1"
                                    << QStringList{un, "Using 0", un, un, un} << 0;
        QTest::newRow("two in slot 0")
            << QStringList{"Using 0", un, "Using 0", un, un} << "4"
            << QStringList{"Using 0", un, un, un, "Using 1"} << 1;
        QTest::newRow("two in use, one without a slot")
            << QStringList{un, "Using -1", un, "Using 0", un} << "0"
            << QStringList{"Using 1", un, un, "Using 0", un} << 1;
    }
    void bindingASetTakesASlot()
    {
        QFETCH(QStringList, start);
        QFETCH(QString, bound);
        QFETCH(QStringList, after);
        QFETCH(int, sentSlot);
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        const QString path = rig.page.m_profileXmlPath;
        for (int i = 0; i < start.size(); ++i) {
            const QStringList parts = start.at(i).split(QLatin1Char(' '));
            rig.store.setCustomLedUsing(path, idx(rig.page), QByteArray::number(i), parts.at(0).toUtf8(),
                                        parts.at(1).toInt());
        }
        openLightTab(rig.page);
        chooseCustom(rig.page);
        QCOMPARE(rig.page.m_customLightItems.size(), 5);
        kb->clearRecords();
        emit rowOf(rig.page, bound)->sigCustomLightUsingStatus(true);
        QMap<QString, QString> expected;
        for (int i = 0; i < after.size(); ++i)
            expected.insert(QString::number(i), after.at(i));
        QCOMPARE(setsInFile(rig), expected);
        // The rows show what the file holds: box, status and slot.
        for (DCustomLightListItem *row : rig.page.m_customLightItems) {
            const QString shown = QStringLiteral("%1 %2").arg(row->getUsingStatus()).arg(row->getUsingFlagIndex());
            QCOMPARE(shown, expected.value(row->getIndex()));
            auto *box = row->findChild<QCheckBox *>(QStringLiteral("checkBox"));
            QVERIFY(box);
            QCOMPARE(box->isChecked(), row->getUsingStatus() == QLatin1String("Using"));
            QCOMPARE(row->isSelected(), row == rowOf(rig.page, bound));
        }
        QCOMPARE(rig.page.m_selectedCustomLight, rowOf(rig.page, bound));
        QTRY_COMPARE(writesOf(kb, 0x09).size(), 8);
        for (const QByteArray &r : writesOf(kb, 0x09))
            QCOMPARE(byteOf(r, 2), sentSlot);
        QTRY_COMPARE(writesOf(kb, 0x07).size(), 1); // then the light configuration
    }

    // Releasing a set blanks its old slot: eight packets (seven of 54
    // colour bytes, one of 18) all 0, then the light configuration; the
    // picture goes off.
    void releasingASetBlanksItsSlot()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        openLightTab(rig.page);
        chooseCustom(rig.page);
        kb->clearRecords();
        emit rowOf(rig.page, QStringLiteral("1"))->sigCustomLightUsingStatus(false);
        QCOMPARE(setsInFile(rig).value(QStringLiteral("1")), QStringLiteral("UnUsing -1"));
        QTRY_COMPARE(writesOf(kb, 0x09).size(), 8);
        QTRY_COMPARE(writesOf(kb, 0x07).size(), 1);
        const QList<QByteArray> packets = writesOf(kb, 0x09);
        for (int p = 0; p < 8; ++p) {
            const QByteArray &r = packets.at(p);
            QCOMPARE(byteOf(r, 2), 1);
            QCOMPARE(byteOf(r, 3), 0);
            QCOMPARE(byteOf(r, 4), p);
            QCOMPARE(byteOf(r, 5), p < 7 ? 54 : 18);
            QCOMPARE(r.mid(6, byteOf(r, 5)), QByteArray(byteOf(r, 5), '\0'));
        }
        const QList<VirtualRecord> all = kb->records();
        int last09 = -1, first07 = -1;
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i).cmd() == 0x09)
                last09 = i;
            if (all.at(i).cmd() == 0x07 && first07 < 0)
                first07 = i;
        }
        QVERIFY(last09 < first07);
        QCOMPARE(keyLight(rig.page, 3, 1).rgb(), QColor(0, 0, 0).rgb());
    }

    // OK on Custom saves the picture into the selected set: black keys are
    // not saved, others with alpha 128; a set not in use goes to slot 2.
    void okSavesThePictureIntoTheSelectedSet()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        openLightTab(rig.page);
        chooseCustom(rig.page);
        DCustomLightListItem *row = rowOf(rig.page, QStringLiteral("3"));
        emit row->sigCustomLightItemMouseClicked(QStringLiteral("3"), QString());
        QCOMPARE(rig.page.m_selectedCustomLight, row);
        keyboardPage *view = rig.page.m_keyboardPage;
        view->keyGrid[3][1]->setLightColor(QColor(10, 0, 0, 180)); // A
        view->keyGrid[3][2]->setLightColor(QColor(0, 0, 0, 180)); // S stays off
        view->keyGrid[4][1]->setLightColor(QColor(1, 2, 3, 20)); // Z
        kb->clearRecords();
        rig.page.m_colorWheelTool->saveLightEffect();
        QList<CustomLightKeyInfo> items;
        rig.store.getCustomLedItems(rig.page.m_profileXmlPath, idx(rig.page), "3", items);
        QCOMPARE(items.size(), 2);
        QCOMPARE(QByteArray(items.at(0).codeName), QByteArray("A"));
        QCOMPARE(items.at(1).colorB, 3);
        QCOMPARE(items.at(1).transparentNum, 128);
        QTRY_COMPARE(writesOf(kb, 0x09).size(), 8);
        QCOMPARE(byteOf(writesOf(kb, 0x09).first(), 2), 2);
        QTRY_COMPARE(kb->lightState().customKey(2, 3 * 22 + 1), QColor(10, 0, 0));
    }

    // The keyboard shows its other slot: the page follows without sending;
    // a slot no set holds leaves nothing selected and the picture off.
    void followingTheKeyboardsSlot()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        fillDefaultSets(rig);
        openLightTab(rig.page);
        chooseCustom(rig.page);
        QCOMPARE(rig.page.m_selectedCustomLight, rowOf(rig.page, QStringLiteral("0")));
        QCOMPARE(keyLight(rig.page, 3, 1), QColor(0, 0, 255, 180)); // set 0 lights A
        kb->clearRecords();
        kb->reportCustomLightSlot(1);
        QTRY_COMPARE(rig.page.m_selectedCustomLight, rowOf(rig.page, QStringLiteral("1")));
        // Set 1 lights S red, not G (the preview dims by the brightness). A
        // frame the light engine made before the change may still land, so
        // the picture is waited for.
        QTRY_VERIFY(keyLight(rig.page, 3, 2).red() > 100 && keyLight(rig.page, 3, 2).blue() == 0
                    && keyLight(rig.page, 3, 5).rgb() == QColor(0, 0, 0).rgb());
        rig.page.funCustomLightItemChanged(7);
        QCOMPARE(rig.page.m_selectedCustomLight, nullptr);
        QTRY_COMPARE(keyLight(rig.page, 3, 2).rgb(), QColor(0, 0, 0).rgb());
        QCOMPARE(writesOf(kb, 0x09).size(), 0);
    }

    // The rows of a keyboard's custom lights go with it when another device
    // is shown.
    void switchingDevicesDropsTheCustomLightRows()
    {
        PageRig rig;
        loadKeyboard(rig);
        openLightTab(rig.page);
        chooseCustom(rig.page);
        QCOMPARE(rig.page.m_customLightItems.size(), 5);
        VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
        s.serial = QStringLiteral("%1").arg(42, 32, 10, QLatin1Char('0'));
        VirtualHidDevice *mouse = rig.bus().addDevice(s);
        VirtualHidDevice *kb = rig.bus().devices().first();
        // Custom was chosen and not saved: before the mouse (which arrives
        // as a device of the other kind) is shown, the page asks.
        SaveLightAnswer discard(QStringLiteral("pushButton_Discard"));
        if (!rig.page.updateHidDeviceList({recordOf(kb, "BalmunRGB", 0), recordOf(mouse, "MalvenRGB", 1)}))
            rig.page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        QTRY_COMPARE(rig.page.getDeviceLinkMap().size(), 2);
        rig.page.onHomePageDeviceItemClicked(mouse->vendorPath());
        QCOMPARE(discard.asked, 1);
        QTRY_COMPARE(rig.page.m_currentHidInfo.type, 1);
        QVERIFY(rig.page.m_customLightItems.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form(rig.page)->scrollAreaWidgetContents_3->findChildren<DCustomLightListItem *>().size(), 0);
    }

    // A rename is reported as done only when the set is in the file, with
    // the name the file holds; an empty name has its own toast.
    void renameToastsFollowTheFile()
    {
        PageRig rig;
        loadKeyboard(rig);
        openLightTab(rig.page);
        chooseCustom(rig.page);
        DCustomLightListItem *row = rowOf(rig.page, QStringLiteral("2"));
        auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"));
        auto *save = row->findChild<QPushButton *>(QStringLiteral("pushButton_Save"));
        QVERIFY(edit && save);
        rig.page.m_notice->showNotice(QString());
        edit->setText(QStringLiteral("Red keys"));
        save->click();
        QCOMPARE(rig.page.m_notice->text(), QStringLiteral("Modify custom light name successful"));
        QCOMPARE(row->getName(), QStringLiteral("Red keys"));
        QCOMPARE(setNameInFile(rig, QStringLiteral("2")), QStringLiteral("Red keys"));

        rig.page.m_notice->showNotice(QString());
        edit->setText(QStringLiteral("   "));
        save->click();
        QCOMPARE(rig.page.m_notice->text(), QStringLiteral("Custom light name can't be empty"));
        QCOMPARE(row->getName(), QStringLiteral("Red keys"));

        // The set is gone from the file (another profile, a damaged file):
        // nothing is written, no success toast.
        rig.page.m_notice->showNotice(QString());
        row->setInfo(QString::number(rig.page.m_currentProfileIndex), QStringLiteral("9"), row->getName(),
                     row->getUsingStatus(), row->getUsingFlagIndex());
        edit->setText(QStringLiteral("Blue keys"));
        save->click();
        QCOMPARE(rig.page.m_notice->text(), QString());
        QCOMPARE(row->getName(), QStringLiteral("Red keys"));
    }

    // Items that do not fit the 6 x 22 grid are left out; the others show.
    void itemsOffTheGridAreIgnored()
    {
        PageRig rig;
        loadKeyboard(rig);
        const QString path = rig.page.m_profileXmlPath;
        rig.store.clearCustomLedItems(path, idx(rig.page), "0");
        const QList<QVector<int>> items{{6, 0}, {-1, 3}, {2, 22}, {0, -4}, {3, 1}};
        for (const QVector<int> &at : items) {
            CustomLightKeyInfo item;
            qstrcpy(item.keyCode, "4");
            item.indexX = at[0];
            item.indexY = at[1];
            item.colorG = 200;
            item.transparentNum = 128;
            rig.store.addCustomLedItem(path, idx(rig.page), "0", item);
        }
        openLightTab(rig.page);
        chooseCustom(rig.page);
        QCOMPARE(keyLight(rig.page, 3, 1), QColor(0, 200, 0, 180));
        int lit = 0;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c)
                if (keyLight(rig.page, r, c).green() > 0)
                    ++lit;
        QCOMPARE(lit, 1);
    }

    // The default file by key count and model.
    void defaultFileByKeyCountAndModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QString>("file");
        QTest::newRow("84") << "BalmunRGB" << 84 << "customLightDefaultConfig_84.xml";
        QTest::newRow("69 own model") << "BalpinUKRGB" << 69 << "customLightDefaultConfig_BalpinUKRGB.xml";
        QTest::newRow("97") << "X" << 97 << "customLightDefaultConfig_98.xml";
        QTest::newRow("100") << "X" << 100 << "customLightDefaultConfig_98.xml";
        QTest::newRow("68 BadrovRGB") << "BadrovRGB" << 68 << "customLightDefaultConfig_68_01.xml";
        QTest::newRow("68 BalvenRGB") << "BalvenRGB" << 68 << "customLightDefaultConfig_67_01.xml";
        QTest::newRow("68") << "X" << 68 << "customLightDefaultConfig_68.xml";
        QTest::newRow("82 BudrovBTRGB") << "BudrovBTRGB" << 82 << "customLightDefaultConfig_80.xml";
        QTest::newRow("82 BuvellBTRGB") << "BuvellBTRGB" << 82 << "customLightDefaultConfig_80.xml";
        QTest::newRow("84 own model") << "BalpinUKRGB" << 84 << "customLightDefaultConfig_BalpinUKRGB.xml";
        // A model's own file stands only in for its key count's.
        QTest::newRow("68 BalpinUKRGB") << "BalpinUKRGB" << 68 << "customLightDefaultConfig_68.xml";
        QTest::newRow("82 BadrovRGB") << "BadrovRGB" << 82 << "customLightDefaultConfig_82.xml";
        QTest::newRow("61 BuvellBTRGB") << "BuvellBTRGB" << 61 << "customLightDefaultConfig_61.xml";
        QTest::newRow("87 BalvenRGB") << "BalvenRGB" << 87 << "customLightDefaultConfig.xml";
        QTest::newRow("34") << "BalsarRGB" << 34 << "customLightDefaultConfig_34.xml";
        QTest::newRow("21") << "X" << 21 << "customLightDefaultConfig_21.xml";
        QTest::newRow("81") << "X" << 81 << "customLightDefaultConfig_81.xml";
        QTest::newRow("83") << "X" << 83 << "customLightDefaultConfig_83.xml";
        QTest::newRow("82") << "X" << 82 << "customLightDefaultConfig_82.xml";
        QTest::newRow("87") << "BalmunRGB" << 87 << "customLightDefaultConfig.xml";
        QTest::newRow("not listed") << "X" << 0 << "customLightDefaultConfig.xml";
    }
    void defaultFileByKeyCountAndModel()
    {
        QFETCH(QString, model);
        QFETCH(int, keys);
        QFETCH(QString, file);
        QCOMPARE(DDevicePage::customLightDefaultFile(model, keys), file);
    }

    // Sets 0 and 1 of a new profile take their keys from the model's shipped
    // file: the letters blue, W A S D and the arrows red.
    void newProfileGetsTheModelsDefaultSets_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("87 keys, the general file") << "BalmunRGB";
        QTest::newRow("99 keys") << "BormetRGB";
    }
    void newProfileGetsTheModelsDefaultSets()
    {
        QFETCH(QString, model);
        PageRig rig;
        loadKeyboard(rig, model);
        QList<CustomLightKeyInfo> letters, wasd;
        rig.store.getCustomLedItems(rig.page.m_profileXmlPath, idx(rig.page), "0", letters);
        rig.store.getCustomLedItems(rig.page.m_profileXmlPath, idx(rig.page), "1", wasd);
        QCOMPARE(letters.size(), 33);
        QCOMPARE(wasd.size(), 8);
        QMap<int, QString> names;
        for (const CustomLightKeyInfo &k : wasd) {
            QCOMPARE(QColor(k.colorR, k.colorG, k.colorB), QColor(255, 0, 0));
            QCOMPARE(k.transparentNum, 128);
            // Each item sits where the view has its key.
            keyboardButCustom *key = rig.page.m_keyboardPage->keyGrid[k.indexX][k.indexY];
            QVERIFY(key);
            QCOMPARE(key->getKeyDec(), QByteArray(k.keyCode).toInt());
        }
        for (const CustomLightKeyInfo &k : letters)
            QCOMPARE(QColor(k.colorR, k.colorG, k.colorB), QColor(0, 0, 255));
    }

    // ---- An unsaved edit where the panel would be loaded anew -----------------

    // The backlight's (or Around's) brightness changed and not saved, then
    // the other zone, another device's row, the key tab or the profile
    // panel chosen: the save-light question comes first. Save stores and
    // sends the zone edited (not the one chosen next) and goes on; Discard
    // shows the stored effect again and goes on; the question closed stays
    // with the edit.
    void unsavedEditIsAskedAbout_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer");
        const char *ways[] = {"keyboard zone", "mouse zone", "device row", "key tab", "profile panel"};
        const char *answers[][2] = {{"save", "pushButton_SaveChanged"},
                                    {"discard", "pushButton_Discard"},
                                    {"question closed", "pushButton_Close"}};
        for (const char *way : ways)
            for (const auto &answer : answers)
                QTest::addRow("%s, %s", way, answer[0]) << way << answer[1];
    }
    void unsavedEditIsAskedAbout()
    {
        QFETCH(QString, way);
        QFETCH(QString, answer);
        const bool save = answer == QLatin1String("pushButton_SaveChanged");
        const bool stays = answer == QLatin1String("pushButton_Close");
        const bool mouse = way == QLatin1String("mouse zone");
        PageRig rig;
        VirtualHidDevice *device = nullptr;
        VirtualHidDevice *other = nullptr;
        if (mouse) {
            device = loadMouse(rig);
        } else if (way == QLatin1String("device row")) {
            rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
            device = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 41));
            other = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 43));
            QVERIFY(rig.page.updateHidDeviceList({recordOf(device, "BalmunRGB", 0), recordOf(other, "BalmunRGB", 0)}));
            waitUntilOpen(rig.page);
            QCOMPARE(rig.page.currentHidPath(), device->vendorPath());
            waitUntilQuiet(device);
        } else if (way == QLatin1String("keyboard zone")) {
            device = loadKeyboard(rig, QStringLiteral("BormetRGB")); // a model with a side-light tab
        } else {
            device = loadKeyboard(rig);
        }
        openLightTab(rig.page);
        const QString path = rig.page.m_profileXmlPath;
        const QByteArray profile = idx(rig.page);
        ColorWheelTool *panel = rig.page.m_colorWheelTool;
        QCOMPARE(panel->ledSelMode(), 0);
        const int effect = panel->getColorInfoData().ledType;
        colorInfoData stored;
        QVERIFY(rig.store.getLightItem(path, profile, 0, effect, stored));
        const int edited = editedBrightness(stored);
        MainHidInterFace *hid = rig.page.getCurrentHidInterface();
        waitForCommandsSent(hid, device);
        device->clearRecords();
        moveBrightness(panel, edited);
        QCOMPARE(panel->getColorInfoData().ledBrightness, edited);
        QVERIFY(rig.page.getLightConfigChanged());

        SaveLightAnswer answering(answer);
        Ui::DDevicePage *ui = form(rig.page);
        if (way == QLatin1String("keyboard zone")) {
            QVERIFY(ui->pushButton_SideLed->isVisibleTo(&rig.page));
            ui->pushButton_SideLed->click();
        } else if (mouse) {
            rig.page.m_mouseLightPage->findChild<QAbstractButton *>(QStringLiteral("toolButton_ScrollType"))->click();
        } else if (way == QLatin1String("device row")) {
            emit rig.page.m_deviceItemMap.value(other->vendorPath())->sigDeviceItemPressed();
        } else if (way == QLatin1String("key tab")) {
            ui->pushButton_Custom->click();
        } else {
            QTest::mousePress(ui->label_currentProfileName, Qt::LeftButton);
        }
        QCOMPARE(answering.asked, 1);
        QCOMPARE(rig.page.getLightConfigChanged(), stays);

        // Where the page is now.
        if (way == QLatin1String("keyboard zone")) {
            QCOMPARE(panel->ledSelMode(), stays ? 0 : 1);
            QCOMPARE(ui->pushButton_KeyboardLed->isChecked(), stays);
            QCOMPARE(ui->pushButton_SideLed->isChecked(), !stays);
        } else if (mouse) {
            QCOMPARE(rig.page.m_mouseLightZone, stays ? 0 : 1);
            QCOMPARE(rig.page.m_mouseLightPage->currentZone(), stays ? 0 : 1);
        } else if (way == QLatin1String("device row")) {
            QCOMPARE(rig.page.currentHidPath(), stays ? device->vendorPath() : other->vendorPath());
        } else if (way == QLatin1String("key tab")) {
            QCOMPARE(rig.page.m_stopPageIndexp, stays ? 1 : 0);
            QCOMPARE(ui->pushButton_Led->isChecked(), stays);
        } else {
            QCOMPARE(rig.page.m_stopPageIndexp, stays ? 1 : 2);
        }
        if (stays)
            QCOMPARE(panel->getColorInfoData().ledBrightness, edited);

        // The profile and the device: only Save wrote, and only the zone
        // edited.
        colorInfoData inFile;
        QVERIFY(rig.store.getLightItem(path, profile, 0, effect, inFile));
        QCOMPARE(inFile.ledBrightness, save ? edited : stored.ledBrightness);
        waitForCommandsSent(hid, device);
        if (mouse) {
            QList<QByteArray> around, others;
            for (const QByteArray &r : writesOf(device, 0x42))
                (byteOf(r, 2) == 0 ? around : others).append(r);
            QCOMPARE(around.size(), save ? 1 : 0);
            QCOMPARE(others.size(), 0);
            if (save)
                QCOMPARE(byteOf(around.first(), 7), edited);
        } else {
            QCOMPARE(writesOf(device, 0x07).size(), save ? 1 : 0);
            QCOMPARE(writesOf(device, 0x08).size(), 0);
            if (save)
                QCOMPARE(byteOf(writesOf(device, 0x07).first(), 7), edited);
        }

        // Discard: the zone's stored effect is what runs again.
        if (answer == QLatin1String("pushButton_Discard")) {
            if (mouse)
                QCOMPARE(rig.page.m_mouseLightDealMain->lightState().around.effect.stored.ledBrightness,
                         stored.ledBrightness);
            else if (way != QLatin1String("device row"))
                QCOMPARE(rig.page.m_lightDealMain->effectState().keyboard.stored.ledBrightness,
                         stored.ledBrightness);
        }
        // Back on the light tab nothing is asked, and the panel shows what
        // the profile holds.
        if (way == QLatin1String("key tab") && !stays) {
            ui->pushButton_Led->click();
            QCOMPARE(answering.asked, 1);
            QCOMPARE(panel->ledSelMode(), 0);
            QCOMPARE(panel->getColorInfoData().ledBrightness, inFile.ledBrightness);
        }
    }

    // A change the keyboard makes itself while a light edit is unsaved: its
    // own effect key (a type-3 keyboard reports its new effect) or a key
    // that switches the profile. Nothing is asked; the edit is dropped; the
    // panel shows what the keyboard has now, of the profile now current;
    // nothing stale reaches the keyboard; a later OK saves into that
    // profile.
    void deviceOwnChangeDropsAnUnsavedEdit_data()
    {
        QTest::addColumn<bool>("profileKey");
        QTest::newRow("keyboard's own effect") << false;
        QTest::newRow("profile-switch key") << true;
    }
    void deviceOwnChangeDropsAnUnsavedEdit()
    {
        QFETCH(bool, profileKey);
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *kb = loadKeyboard(rig, QStringLiteral("BormetRGB"));
        QTRY_VERIFY(page.m_currentLink->isKeyboardLightConfigReceived());
        QCOMPARE(page.m_hidDeviceType, 3);
        const QString path = page.m_profileXmlPath;
        const QByteArray first = idx(page);
        const int effect = rig.store.getLightUsingIndex(path, first, 0);
        colorInfoData stored;
        QVERIFY(rig.store.getLightItem(path, first, 0, effect, stored));
        const int edited = editedBrightness(stored);
        // What the keyboard turns to: another effect it offers, with a
        // brightness of its own.
        int other = -1;
        for (int id : page.m_currentLink->getLightTypeList().ids)
            if (id != effect && id != 10 && other < 0)
                other = id;
        QVERIFY(other >= 0);
        const int otherBrightness = edited == 1 ? 2 : 1;
        if (profileKey) {
            // Profile 2 runs that effect; the key A of profile 1 switches to it.
            QVERIFY(page.appendDefaultProfile(2, "P2", 2, false));
            colorInfoData item = record(0, other, 255, 0, 0);
            if (rig.store.getLightItem(path, "2", 0, other, item)) {
                item.ledBrightness = otherBrightness;
                rig.store.updateLightItem(path, "2", 0, other, item);
            } else {
                item.ledBrightness = otherBrightness;
                rig.store.addLightItem(path, "2", item);
            }
            rig.store.setLightUsingIndex(path, "2", 0, other);
            rig.store.addCustomKeyInfo(path, first, "4", "A", "7", "1", "1", "2");
        }
        openLightTab(page);
        ColorWheelTool *panel = page.m_colorWheelTool;
        QCOMPARE(panel->getColorInfoData().ledType, effect);
        waitForCommandsSent(page, kb);
        kb->clearRecords();
        moveBrightness(panel, edited);
        QVERIFY(page.getLightConfigChanged());

        SaveLightAnswer answering(QStringLiteral("pushButton_SaveChanged"));
        if (profileKey) {
            kb->injectInput(virtualreports::keyState(0, {4}));
            kb->injectInput(virtualreports::keyState(0, {}));
            QVERIFY(testsupport::waitUntil([&page] { return page.m_currentProfileIndex == 2; }));
        } else {
            QSignalSpy followed(page.m_currentLink, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
            protocol::LightConfig reported = kb->lightState().keyboard;
            reported.effect = other;
            reported.brightness = otherBrightness;
            kb->reportKeyboardLight(reported);
            QTRY_COMPARE(followed.size(), 1);
        }
        QCOMPARE(answering.asked, 0);
        QVERIFY(!page.getLightConfigChanged());

        // The panel shows the keyboard's effect, as the current profile
        // holds it.
        const QByteArray now = idx(page);
        QCOMPARE(now, profileKey ? QByteArray("2") : first);
        QCOMPARE(rig.store.getLightUsingIndex(path, now, 0), other);
        QCOMPARE(panel->ledSelMode(), 0);
        QCOMPARE(panel->getColorInfoData().ledType, other);
        QCOMPARE(panel->getColorInfoData().ledBrightness, otherBrightness);
        QCOMPARE(rig.page.m_lightDealMain->effectState().keyboard.stored.ledBrightness, otherBrightness);
        // The edit reached neither profile 1 nor the keyboard.
        colorInfoData inFile;
        QVERIFY(rig.store.getLightItem(path, first, 0, effect, inFile));
        QCOMPARE(inFile.ledBrightness, stored.ledBrightness);
        waitForCommandsSent(page, kb);
        for (const QByteArray &r : writesOf(kb, 0x07)) {
            QCOMPARE(byteOf(r, 6), other);
            QCOMPARE(byteOf(r, 7), otherBrightness);
        }
        QCOMPARE(kb->lightState().keyboard.effect, other);

        // OK now saves into the current profile, with what it shows.
        kb->clearRecords();
        panel->saveLightEffect();
        waitForCommandsSent(page, kb);
        QCOMPARE(writesOf(kb, 0x07).size(), 1);
        QCOMPARE(byteOf(writesOf(kb, 0x07).first(), 6), other);
        QCOMPARE(byteOf(writesOf(kb, 0x07).first(), 7), otherBrightness);
        QCOMPARE(rig.store.getLightUsingIndex(path, now, 0), other);
        QVERIFY(rig.store.getLightItem(path, now, 0, other, inFile));
        QCOMPARE(inFile.ledBrightness, otherBrightness);
        if (profileKey) {
            QCOMPARE(rig.store.getLightUsingIndex(path, first, 0), effect);
            QVERIFY(rig.store.getLightItem(path, first, 0, effect, inFile));
            QCOMPARE(inFile.ledBrightness, stored.ledBrightness);
        }
        page.stopLightSync();
    }

    // The keyboard changes the light itself while the save-light question
    // about an edit is open: the edit is dropped then and there, so neither
    // answer touches the panel, the profile or the keyboard afterwards; the
    // page goes on to what the user clicked, with its tab checked, and the
    // preview runs what the profile holds.
    void answerAfterTheKeyboardsOwnChange_data()
    {
        QTest::addColumn<int>("editedZone");
        QTest::addColumn<int>("reportedZone");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("keyTab");
        const char *zones[] = {"backlight", "side light"};
        for (int edited : {0, 1})
            for (int reported : {0, 1})
                for (const char *answer : {"pushButton_SaveChanged", "pushButton_Discard"})
                    QTest::addRow("%s edited, %s reported, %s", zones[edited], zones[reported],
                                  answer + qstrlen("pushButton_"))
                        << edited << reported << QString::fromLatin1(answer) << false;
        QTest::newRow("backlight edited, side light reported, key tab, Discard")
            << 0 << 1 << "pushButton_Discard" << true;
    }
    void answerAfterTheKeyboardsOwnChange()
    {
        QFETCH(int, editedZone);
        QFETCH(int, reportedZone);
        QFETCH(QString, answer);
        QFETCH(bool, keyTab);
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *kb = loadKeyboard(rig, QStringLiteral("BormetRGB")); // type 3, with a side light
        QTRY_VERIFY(page.m_currentLink->isKeyboardLightConfigReceived());
        QCOMPARE(page.m_hidDeviceType, 3);
        Ui::DDevicePage *ui = form(page);
        ColorWheelTool *panel = page.m_colorWheelTool;
        const QString path = page.m_profileXmlPath;
        const QByteArray profile = idx(page);
        // The side light runs an effect the backlight has no item of: an
        // answer acting on the wrong zone would show in the file.
        int sideEffect = -1;
        for (int id : page.m_currentLink->getSideLightTypeList().ids)
            if (sideEffect < 0 && !rig.store.hasLightItem(path, profile, 0, id))
                sideEffect = id;
        QVERIFY(sideEffect >= 0);
        if (!rig.store.hasLightItem(path, profile, 1, sideEffect))
            rig.store.addLightItem(path, profile, record(1, sideEffect, 0, 255, 0));
        rig.store.setLightUsingIndex(path, profile, 1, sideEffect);
        openLightTab(page);
        QVERIFY(ui->pushButton_SideLed->isVisibleTo(&page));
        if (editedZone == 1)
            ui->pushButton_SideLed->click();
        QCOMPARE(panel->ledSelMode(), editedZone);
        colorInfoData stored;
        QVERIFY(rig.store.getLightItem(path, profile, editedZone, panel->getColorInfoData().ledType, stored));
        waitForCommandsSent(page, kb);
        kb->clearRecords();
        moveBrightness(panel, editedBrightness(stored));
        QVERIFY(page.getLightConfigChanged());

        // What the keyboard turns to: the next effect of the zone's list.
        const QList<int> offered = reportedZone == 0 ? page.m_currentLink->getLightTypeList().ids
                                                     : page.m_currentLink->getSideLightTypeList().ids;
        protocol::LightConfig reported = reportedZone == 0 ? kb->lightState().keyboard : kb->lightState().side;
        int next = -1;
        for (int id : offered)
            if (id != reported.effect && id != 10 && id != sideEffect && next < 0)
                next = id;
        QVERIFY(next >= 0);
        reported.effect = next;

        // While the question is open the keyboard reports its change, which
        // the link stores in the profile; the profile as it is then is what
        // it must stay.
        QSignalSpy followed(page.m_currentLink, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        QByteArray afterReport;
        bool reportFollowed = false;
        SaveLightAnswer answering(answer, [&] {
            reportedZone == 0 ? kb->reportKeyboardLight(reported) : kb->reportSideLight(reported);
            reportFollowed = testsupport::waitUntil([&] { return followed.size() == 1; });
            afterReport = fileBytes(path);
        });
        const int clickedZone = keyTab ? -1 : 1 - editedZone;
        if (keyTab)
            ui->pushButton_Custom->click();
        else
            (clickedZone == 0 ? ui->pushButton_KeyboardLed : ui->pushButton_SideLed)->click();
        QCOMPARE(answering.asked, 1);
        QVERIFY(reportFollowed);
        QVERIFY(!page.getLightConfigChanged());

        // Nothing written or sent after the keyboard's own report.
        QCOMPARE(fileBytes(path), afterReport);
        QCOMPARE(rig.store.getLightUsingIndex(path, profile, reportedZone), next);
        waitForCommandsSent(page, kb);
        QCOMPARE(writesOf(kb, 0x07).size(), 0);
        QCOMPARE(writesOf(kb, 0x08).size(), 0);

        // The page is where the user went, with that tab checked.
        if (keyTab) {
            QCOMPARE(page.m_stopPageIndexp, 0);
            QCOMPARE(ui->stackedWidget_CustomAll->currentWidget(), ui->page_CustomKey);
            QVERIFY(ui->pushButton_Custom->isChecked());
            QVERIFY(!ui->pushButton_Led->isChecked());
        } else {
            QCOMPARE(panel->ledSelMode(), clickedZone);
            QCOMPARE(ui->pushButton_KeyboardLed->isChecked(), clickedZone == 0);
            QCOMPARE(ui->pushButton_SideLed->isChecked(), clickedZone == 1);
            QCOMPARE(ui->stackedWidget->currentWidget(), clickedZone == 0 ? ui->page_KeyboardLed : ui->page_SideLed);
            colorInfoData shown;
            QVERIFY(rig.store.getLightItem(path, profile, clickedZone,
                                           rig.store.getLightUsingIndex(path, profile, clickedZone), shown));
            QCOMPARE(panel->getColorInfoData().ledType, shown.ledType);
            QCOMPARE(panel->getColorInfoData().ledBrightness, shown.ledBrightness);
        }
        // The preview runs each zone's effect in use as the profile holds it.
        const LightEngineState &engine = page.m_lightDealMain->effectState();
        const std::pair<int, const LightZoneEffect *> zones[] = {{0, &engine.keyboard}, {1, &engine.side}};
        for (const auto &zone : zones) {
            colorInfoData inUse;
            QVERIFY(rig.store.getLightItem(path, profile, zone.first,
                                           rig.store.getLightUsingIndex(path, profile, zone.first), inUse));
            QCOMPARE(zone.second->stored.ledKeyboardOrSide, zone.first);
            QCOMPARE(zone.second->stored.ledType, inUse.ledType);
            QCOMPARE(zone.second->stored.ledBrightness, inUse.ledBrightness);
        }
        page.stopLightSync();
    }

    // Two keyboards of one model, the second one shown once (its profile
    // file holds a switch key) and then left in the background. What it
    // reports of its own light, its switch key and its custom-light slot
    // leave the shown keyboard alone: no question, its unsaved edit and
    // profile stay.
    void anotherKeyboardLeavesTheShownOneAlone_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("its own effect (0x07)") << "effect";
        QTest::newRow("its profile-switch key") << "switch key";
        QTest::newRow("its custom-light slot (0x09)") << "slot";
    }
    void anotherKeyboardLeavesTheShownOneAlone()
    {
        QFETCH(QString, change);
        PageRig rig;
        DDevicePage &page = rig.page;
        page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *shown = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 41));
        VirtualHidDevice *other = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 43));
        QVERIFY(page.updateHidDeviceList({recordOf(shown, "BormetRGB", 0), recordOf(other, "BormetRGB", 0)}));
        waitUntilOpen(page);
        QCOMPARE(page.currentHidPath(), shown->vendorPath());
        // Both profile files hold a profile 2; the other keyboard's key A
        // switches to it.
        QVERIFY(page.appendDefaultProfile(2, "P2", 2, false));
        emit page.m_deviceItemMap.value(other->vendorPath())->sigDeviceItemPressed();
        QVERIFY(testsupport::waitUntil([&] { return page.currentHidPath() == other->vendorPath(); }));
        QVERIFY(page.appendDefaultProfile(2, "P2", 2, false));
        rig.store.addCustomKeyInfo(page.m_profileXmlPath, "1", "4", "A", "7", "1", "1", "2");
        DDeviceKeyboardLink *otherLink = page.m_currentLink;
        emit page.m_deviceItemMap.value(shown->vendorPath())->sigDeviceItemPressed();
        QVERIFY(testsupport::waitUntil([&] { return page.currentHidPath() == shown->vendorPath(); }));
        waitUntilQuiet(shown);
        QTRY_VERIFY(page.m_currentLink->isKeyboardLightConfigReceived());
        QCOMPARE(page.m_hidDeviceType, 3);
        const QString path = page.m_profileXmlPath;

        // An unsaved edit on the shown keyboard: Custom chosen for the slot
        // row, the brightness moved for the others.
        openLightTab(page);
        ColorWheelTool *panel = page.m_colorWheelTool;
        int edited = -1;
        if (change == QLatin1String("slot")) {
            chooseCustom(page);
            QCOMPARE(page.m_selectedCustomLight, rowOf(page, QStringLiteral("0")));
        } else {
            colorInfoData stored;
            QVERIFY(rig.store.getLightItem(path, "1", 0, panel->getColorInfoData().ledType, stored));
            edited = editedBrightness(stored);
            moveBrightness(panel, edited);
        }
        QVERIFY(page.getLightConfigChanged());
        DCustomLightListItem *selected = page.m_selectedCustomLight;
        const QString profileName = form(page)->label_currentProfileName->text();

        SaveLightAnswer answering(QStringLiteral("pushButton_Discard"));
        if (change == QLatin1String("effect")) {
            QSignalSpy reported(otherLink, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
            protocol::LightConfig c = other->lightState().keyboard;
            c.effect = c.effect == 3 ? 4 : 3;
            other->reportKeyboardLight(c);
            QTRY_COMPARE(reported.size(), 1);
        } else if (change == QLatin1String("switch key")) {
            QSignalSpy pressed(otherLink, &DDeviceKeyboardLink::sigCustomEventChangProfile);
            other->injectInput(virtualreports::keyState(0, {4}));
            other->injectInput(virtualreports::keyState(0, {}));
            QTRY_COMPARE(pressed.size(), 1);
        } else {
            QSignalSpy slot(otherLink, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
            other->reportCustomLightSlot(1);
            QTRY_COMPARE(slot.size(), 1);
        }
        QCoreApplication::processEvents();
        QCOMPARE(answering.asked, 0);
        QCOMPARE(page.currentHidPath(), shown->vendorPath());
        QVERIFY(page.getLightConfigChanged());
        QCOMPARE(page.m_selectedCustomLight, selected);
        if (edited >= 0)
            QCOMPARE(panel->getColorInfoData().ledBrightness, edited);
        QCOMPARE(page.m_currentProfileIndex, 1);
        QCOMPARE(rig.store.getProfileIndex(path), 1);
        QCOMPARE(form(page)->label_currentProfileName->text(), profileName);
        page.clearLightConfigChanged();
        page.stopLightSync();
    }

    // The device unplugged while the save-light question is open, then
    // Save: nothing is stored or sent, the toast says the device is not
    // connected, and the edit is dropped as for an unplug without a
    // question; the removal is then carried out.
    void saveAfterTheDeviceWentIsSaid_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"device row", "keyboard zone", "key tab", "profile panel"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void saveAfterTheDeviceWentIsSaid()
    {
        QFETCH(QString, way);
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *device = nullptr;
        QList<hidStructInfo> afterUnplug;
        if (way == QLatin1String("device row")) {
            page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
            device = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 41));
            VirtualHidDevice *other = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 43));
            const hidStructInfo otherInfo = recordOf(other, "BalmunRGB", 0);
            QVERIFY(page.updateHidDeviceList({recordOf(device, "BalmunRGB", 0), otherInfo}));
            waitUntilOpen(page);
            QCOMPARE(page.currentHidPath(), device->vendorPath());
            waitUntilQuiet(device);
            afterUnplug = {otherInfo};
        } else {
            device = loadKeyboard(rig, QStringLiteral("BormetRGB")); // a model with a side-light tab
        }
        const QString devicePath = device->vendorPath();
        MainHidInterFace *hid = page.getCurrentHidInterface();
        openLightTab(page);
        const QString path = page.m_profileXmlPath;
        ColorWheelTool *panel = page.m_colorWheelTool;
        colorInfoData stored;
        QVERIFY(rig.store.getLightItem(path, idx(page), 0, panel->getColorInfoData().ledType, stored));
        const int edited = editedBrightness(stored);
        waitForCommandsSent(page, device);
        device->clearRecords();
        const QByteArray before = fileBytes(path);
        moveBrightness(panel, edited);
        QVERIFY(page.getLightConfigChanged());

        // Asked: the keyboard goes (the scan's list comes in), then Save.
        SaveLightAnswer answering(QStringLiteral("pushButton_SaveChanged"), [&] {
            rig.bus().unplug(device);
            if (!page.updateHidDeviceList(afterUnplug))
                page.hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
        });
        Ui::DDevicePage *ui = form(page);
        if (way == QLatin1String("device row")) {
            emit page.m_deviceItemMap.value(afterUnplug.first().hidPath)->sigDeviceItemPressed();
        } else if (way == QLatin1String("keyboard zone")) {
            QVERIFY(ui->pushButton_SideLed->isVisibleTo(&page));
            ui->pushButton_SideLed->click();
        } else if (way == QLatin1String("key tab")) {
            ui->pushButton_Custom->click();
        } else {
            QTest::mousePress(ui->label_currentProfileName, Qt::LeftButton);
        }
        QCOMPARE(answering.asked, 1);
        QCOMPARE(page.m_notice->text(), QStringLiteral("Device not connected"));
        QVERIFY(!page.getLightConfigChanged());
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(writesOf(device, 0x07).size(), 0);
        QCOMPARE(writesOf(device, 0x08).size(), 0);
        // The removal held while the question was open is carried out.
        QTRY_VERIFY(!page.m_deviceItemMap.contains(devicePath));
        QVERIFY(page.getCurrentHidInterface() != hid);
        QCOMPARE(fileBytes(path), before);
    }

    // ---- Mouse zones ------------------------------------------------------------

    void mouseZoneLinks()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        openLightTab(rig.page);
        const QString path = rig.page.m_profileXmlPath;
        rig.store.setLightUsingIndex(path, idx(rig.page), 1, 2);
        if (!rig.store.hasLightItem(path, idx(rig.page), 1, 2))
            rig.store.addLightItem(path, idx(rig.page), record(1, 2, 9, 8, 7));
        // Opening the tab read the zone links, which sends the linked zones
        // again.
        waitForCommandsSent(rig.page, mouse);
        mouse->clearRecords();

        // Unlinking Scroll writes its own effect with the link byte 1.
        rig.page.onScrollLinkStatus(0);
        QTRY_COMPARE(writesOf(mouse, 0x42).size(), 1);
        QByteArray r = writesOf(mouse, 0x42).last();
        QCOMPARE(byteOf(r, 2), 1);
        QCOMPARE(byteOf(r, 6), 2);
        QCOMPARE(byteOf(r, 15), 0);
        QCOMPARE(byteOf(r, 17), 0);
        QCOMPARE(byteOf(r, 18), 1);

        // Linking Logo: byte 18 0, the Around buttons shown.
        rig.page.onLogoLinkStatus(1);
        QTRY_COMPARE(writesOf(mouse, 0x42).size(), 2);
        r = writesOf(mouse, 0x42).last();
        QCOMPARE(byteOf(r, 2), 2);
        QCOMPARE(byteOf(r, 18), 0);
        QCOMPARE(form(rig.page)->stackedWidget->currentWidget(), form(rig.page)->page_KeyboardLed);

        // A linked zone is edited as Around: OK writes zone 0.
        rig.page.onScrollLinkStatus(1);
        QTRY_COMPARE(writesOf(mouse, 0x42).size(), 3);
        const int aroundWrites = mouse->lightState().mouseZoneWrites[0]; // the load wrote it once
        rig.page.onSelectMouseLightType(1);
        rig.page.m_colorWheelTool->saveLightEffect();
        QTRY_COMPARE(writesOf(mouse, 0x42).size(), 4);
        QCOMPARE(byteOf(writesOf(mouse, 0x42).last(), 2), 0);
        QCOMPARE(mouse->lightState().mouseZoneWrites[0], aroundWrites + 1);
    }

    // ---- On/off and software light --------------------------------------------

    void lightSwitchTogglesProfileAndDevice()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        const QString path = rig.page.m_profileXmlPath;
        rig.store.setLightUsingIndex(path, idx(rig.page), 0, 1);
        if (!rig.store.hasLightItem(path, idx(rig.page), 0, 1))
            rig.store.addLightItem(path, idx(rig.page), record(0, 1, 1, 2, 3));
        openLightTab(rig.page);
        kb->clearRecords();
        rig.page.on_pushButton_LightOnOff_clicked();
        QCOMPARE(rig.store.getLightOpenOrClose(path, idx(rig.page)), 1);
        QCOMPARE(rig.store.getLightItemOpenOrClose(path, idx(rig.page), 0, 1), 1);
        QVERIFY(form(rig.page)->frame_Custom->isHidden());
        QVERIFY(!rig.page.m_lightShownOn);
        QCOMPARE(rig.page.m_notice->text(), QStringLiteral("Close light successful"));
        QTRY_COMPARE(writesOf(kb, 0x07).size(), 1);
        QCOMPARE(byteOf(writesOf(kb, 0x07).last(), 17), 1);
        QTRY_COMPARE(kb->lightState().keyboard.on, 1);

        rig.page.on_pushButton_LightOnOff_clicked();
        QCOMPARE(rig.store.getLightOpenOrClose(path, idx(rig.page)), 0);
        QVERIFY(!form(rig.page)->frame_Custom->isHidden());
        QTRY_COMPARE(writesOf(kb, 0x07).size(), 2);
        QCOMPARE(byteOf(writesOf(kb, 0x07).last(), 17), 0);
    }

    void mouseLightSwitchWritesAround()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        openLightTab(rig.page);
        // Opening the tab read the zone links, which sends the linked zones
        // again.
        waitForCommandsSent(rig.page, mouse);
        mouse->clearRecords();
        rig.page.on_pushButton_LightOnOff_clicked();
        QTRY_COMPARE(writesOf(mouse, 0x42).size(), 1);
        const QByteArray r = writesOf(mouse, 0x42).first();
        QCOMPARE(byteOf(r, 2), 0);
        QCOMPARE(byteOf(r, 17), 1);
    }

    // ---- End to end -------------------------------------------------------------

    // Wave chosen, its colour and speed changed and OK: the profile holds
    // it, the keyboard got it as 0x07, and with software light on the frames
    // it receives follow the effect.
    void waveChangedAndSavedReachesProfileAndKeyboard()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        const QString path = rig.page.m_profileXmlPath;
        openLightTabSynchronised(rig, kb);
        if (QTest::currentTestFailed())
            return;

        rig.page.onCurIndexChanged_Led(3); // Wave
        QVERIFY(rig.page.getLightConfigChanged());
        QCOMPARE(rig.page.m_colorWheelTool->getColorInfoData().ledType, 2);
        // The zone's item changed (as by an earlier OK) and a change
        // announced by the panel; the page previews it.
        colorInfoData wave = rig.page.m_colorWheelTool->getColorInfoData();
        wave.ledModeR = 0;
        wave.ledModeG = 40;
        wave.ledModeB = 250;
        wave.ledModeType = 0;
        wave.ledSpeed = 1;
        rig.store.updateLightItem(path, idx(rig.page), 0, 2, wave);
        rig.page.onCurIndexChanged_Led(3);
        emit rig.page.m_colorWheelTool->sigLightConfigHaveChanged(0, 0);
        // The frames the keyboard gets now show the new colour.
        kb->clearLightFrames();
        QTRY_VERIFY(kb->lightFrames().whole > 2);
        // Some key of a whole frame is lit in the new blue (a wave moves, so
        // not every key at once).
        auto blueKeyShown = [kb] {
            const QByteArray keys = kb->lightFrames().keyColors;
            for (int i = 0; i + 2 < keys.size(); i += 3)
                if (uchar(keys.at(i + 2)) > 100 && uchar(keys.at(i)) < 30)
                    return true;
            return false;
        };
        QTRY_VERIFY(blueKeyShown());

        kb->clearRecords();
        const int keyboardWrites = kb->lightState().keyboardWrites; // the load's
        QSignalSpy saved(rig.page.m_colorWheelTool, &ColorWheelTool::sigSetLightEffectSuccessful);
        rig.page.m_colorWheelTool->saveLightEffect();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(rig.page.m_notice->text(), QStringLiteral("Set light effect successfully"));
        QVERIFY(!rig.page.getLightConfigChanged());
        QCOMPARE(rig.store.getLightUsingIndex(path, idx(rig.page), 0), 2);
        colorInfoData stored;
        QVERIFY(rig.store.getLightItem(path, idx(rig.page), 0, 2, stored));
        QCOMPARE(stored.ledModeB, 250);
        QCOMPARE(stored.ledSpeed, 1);
        QTRY_COMPARE(kb->lightState().keyboardWrites, keyboardWrites + 1);
        const protocol::LightConfig held = kb->lightState().keyboard;
        QCOMPARE(held.effect, 2);
        QCOMPARE(held.blue, 250);
        QCOMPARE(held.green, 40);
        QCOMPARE(held.speed, 1);

        form(rig.page)->checkBox_LightSynchronize->setChecked(false);
        rig.page.on_checkBox_LightSynchronize_clicked();
        QTRY_VERIFY(!kb->lightFrames().softwareLight);
    }

    // The same with the panel's own controls: Wave's colour picked on the
    // wheel and darkened by a drag on the value ring (mouse events on the
    // wheel), its speed moved on the step slider, then OK. Nothing reaches
    // the profile before OK.
    void waveTunedWithThePanelsControlsReachesProfileAndKeyboard()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        const QString path = rig.page.m_profileXmlPath;
        openLightTabSynchronised(rig, kb);
        if (QTest::currentTestFailed())
            return;
        rig.page.onCurIndexChanged_Led(3); // Wave
        QCOMPARE(rig.page.m_colorWheelTool->getColorInfoData().ledType, 2);

        // The ring reports its knob from its repaint: the wheel is on screen.
        rig.page.resize(1400, 900);
        rig.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
        ColorWheelTool *panel = rig.page.m_colorWheelTool;
        auto *wheel = panel->findChild<SVColorArea *>();
        QVERIFY(wheel->isVisible());
        QVERIFY(wheel);
        QSignalSpy changed(panel, &ColorWheelTool::sigLightConfigHaveChanged);

        // A pick near the rim of the hue disc gives a saturated colour.
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(125, 80));
        QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(125, 80));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toInt(), 0);
        const colorInfoData picked = panel->getColorInfoData();
        const QColor pickedColor(picked.ledModeR, picked.ledModeG, picked.ledModeB);
        QVERIFY2(qMax(picked.ledModeR, qMax(picked.ledModeG, picked.ledModeB))
                         - qMin(picked.ledModeR, qMin(picked.ledModeG, picked.ledModeB))
                     > 100,
                 qPrintable(pickedColor.name()));

        // The ring from straight below (half) round to the left (a
        // quarter): the colour keeps its hue at three quarters of full value.
        const QByteArray fileBefore = fileBytes(path);
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 150));
        for (const QPoint &at : {QPoint(60, 146), QPoint(40, 136), QPoint(24, 118), QPoint(14, 98), QPoint(10, 80)}) {
            QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(wheel, &move);
        }
        QCOMPARE(changed.count(), 1); // nothing while the button is held
        QCOMPARE(fileBytes(path), fileBefore);
        QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 80));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(qRound(wheel->ringPosition()), 25);
        const colorInfoData dragged = panel->getColorInfoData();
        const QColor draggedColor(dragged.ledModeR, dragged.ledModeG, dragged.ledModeB);
        QCOMPARE(fileBytes(path), fileBefore);
        QVERIFY(rig.page.getLightConfigChanged());
        QVERIFY2(qAbs(draggedColor.value() - 191) <= 2,
                 qPrintable(QStringLiteral("%1 from %2").arg(draggedColor.name(), pickedColor.name())));
        QVERIFY(qAbs(draggedColor.hsvHue() - pickedColor.hsvHue()) <= 4);

        // The frames the keyboard gets now show the new colour on some key.
        auto colourShown = [kb, draggedColor] {
            const QByteArray keys = kb->lightFrames().keyColors;
            for (int i = 0; i + 2 < keys.size(); i += 3)
                if (qAbs(uchar(keys.at(i)) - draggedColor.red()) <= 24
                    && qAbs(uchar(keys.at(i + 1)) - draggedColor.green()) <= 24
                    && qAbs(uchar(keys.at(i + 2)) - draggedColor.blue()) <= 24)
                    return true;
            return false;
        };
        kb->clearLightFrames();
        QTRY_VERIFY(colourShown());

        // Speed one step down on the slider, with the keyboard.
        auto *speed = panel->findChild<SliderToolArea *>(QStringLiteral("speedSlider"));
        QVERIFY(speed);
        auto *handle = speed->findChild<QSlider *>();
        QVERIFY(handle);
        const int speedBefore = speed->value();
        QVERIFY(speedBefore > 0);
        QTest::keyClick(handle, Qt::Key_Left);
        QCOMPARE(speed->value(), speedBefore - 1);
        QCOMPARE(changed.last().at(0).toInt(), 3);
        const int speedSet = panel->getColorInfoData().ledSpeed;

        kb->clearRecords();
        const int keyboardWrites = kb->lightState().keyboardWrites; // the load's
        auto *ok = panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        QVERIFY(ok);
        QSignalSpy saved(panel, &ColorWheelTool::sigSetLightEffectSuccessful);
        ok->click();
        QCOMPARE(saved.count(), 1);
        QVERIFY(!rig.page.getLightConfigChanged());
        QCOMPARE(rig.store.getLightUsingIndex(path, idx(rig.page), 0), 2);
        colorInfoData stored;
        QVERIFY(rig.store.getLightItem(path, idx(rig.page), 0, 2, stored));
        QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB), draggedColor);
        QCOMPARE(stored.ledSpeed, speedSet);
        QTRY_COMPARE(kb->lightState().keyboardWrites, keyboardWrites + 1);
        const protocol::LightConfig held = kb->lightState().keyboard;
        QCOMPARE(held.effect, 2);
        QCOMPARE(QColor(held.red, held.green, held.blue), draggedColor);
        QCOMPARE(held.speed, speedSet);
    }

    // A custom light painted on the view and saved reaches the keyboard's
    // slot as 0x09.
    void paintedCustomLightReachesTheKeyboard()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        openLightTab(rig.page);
        chooseCustom(rig.page);
        keyboardPage *view = rig.page.m_keyboardPage;
        for (int c = 1; c <= 3; ++c)
            view->keyGrid[3][c]->setLightColor(QColor(0, 255, 0, 180)); // A S D
        kb->clearRecords();
        rig.page.m_colorWheelTool->saveLightEffect();
        QTRY_COMPARE(kb->lightState().customPackets, 8);
        QCOMPARE(kb->lightState().customSlotWritten, 0);
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(kb->lightState().customKey(0, 3 * 22 + c), QColor(0, 255, 0));
        QTRY_COMPARE(kb->lightState().keyboard.effect, 10);
    }

    // A mouse zone chosen, its effect picked and saved reaches the mouse as
    // 0x42.
    void mouseZoneChangeReachesTheMouse()
    {
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        openLightTab(rig.page);
        rig.page.onScrollLinkStatus(0);
        rig.page.onSelectMouseLightType(1);
        QCOMPARE(form(rig.page)->stackedWidget->currentWidget(), form(rig.page)->page_MouseScrollAndLogo);
        rig.page.onCurIndexChanged_ScrollAndLogoLed(2); // Breath
        rig.page.m_colorWheelTool->saveLightEffect();
        QTRY_COMPARE(mouse->lightState().mouseZone[1].config.effect, 2);
        QCOMPARE(mouse->lightState().mouseZone[1].ownEffect, 1);
        QCOMPARE(byteOf(writesOf(mouse, 0x42).last(), 2), 1);
        QCOMPARE(rig.store.getLightUsingIndex(rig.page.m_profileXmlPath, idx(rig.page), 1), 2);
    }
    // ---- Effect lists that come after the load ---------------------------------

    // The device's effect-list answer (0x0A; a mouse's 0x43) is held: the
    // page's wait runs out and the device is loaded without its lists.
    static int listCommandOf(const VirtualDeviceScenario &s)
    {
        return s.kind == VirtualDeviceScenario::Mouse ? HidReport::CmdMouseLightModeList : HidReport::CmdLightModeList;
    }
    static VirtualHidDevice *addDeviceWithHeldLists(PageRig &rig, const VirtualDeviceScenario &s)
    {
        VirtualHidDevice *device = rig.bus().addDevice(s);
        device->holdAnswers(listCommandOf(s), true);
        rig.page.m_linkWaitMs = 300;
        return device;
    }
    // Whether the page loaded the device, without its lists.
    static bool loadedWithoutLists(DDevicePage &page, VirtualHidDevice *device)
    {
        if (!testsupport::waitUntilDeviceLoaded(page, device))
            return false;
        waitUntilQuiet(device);
        return !page.getDeviceLinkMap().value(device->vendorPath())->isLightTypeListReceived();
    }
    // The device alone in the page's list, loaded without its lists (null
    // when the page did not load it so).
    static VirtualHidDevice *loadWithHeldLists(PageRig &rig, const VirtualDeviceScenario &s)
    {
        VirtualHidDevice *device = addDeviceWithHeldLists(rig, s);
        const int kind = s.kind == VirtualDeviceScenario::Mouse ? 1 : 0;
        rig.page.updateHidDeviceList({recordOf(device, s.model.toLatin1().constData(), kind)});
        return loadedWithoutLists(rig.page, device) ? device : nullptr;
    }
    // Lets the held answer go; true once the device's link has its lists.
    static bool releaseLists(DDevicePage &page, VirtualHidDevice *device)
    {
        device->holdAnswers(listCommandOf(device->scenario()), false);
        const DDeviceKeyboardLink *link = page.getDeviceLinkMap().value(device->vendorPath());
        return link && testsupport::waitUntil([link] { return link->isLightTypeListReceived(); });
    }
    static SliderToolArea *slider(DDevicePage &page, const char *name)
    {
        return page.m_colorWheelTool->findChild<SliderToolArea *>(QString::fromLatin1(name));
    }
    static QStringList shownEffectButtons(DDevicePage &page)
    {
        QStringList out;
        for (CustomButton *b : page.findChildren<CustomButton *>())
            if (b->objectName().startsWith(QLatin1String("toolButton_")) && !b->isHidden())
                out.append(b->objectName());
        out.sort();
        return out;
    }

    // A keyboard's lists that come after its load are taken where the user
    // is: the key tab or the light tab stays, and so does an unsaved edit;
    // the effect buttons, the side-light tabs, the panel's and the engine's
    // ranges are the device's. A brightness edited in the ranges of the
    // keyboard shown before (the panel keeps them until a device reports
    // its own) stays within the new range and is clamped beyond it.
    void lateListsAreTakenWhereTheUserIs_data()
    {
        QTest::addColumn<int>("earlierMax"); // a keyboard shown before, its maxima (0: none)
        QTest::addColumn<bool>("lightTab");
        QTest::addColumn<int>("edited"); // brightness moved before the lists came (-1: not moved)
        QTest::addColumn<int>("deviceMax");
        QTest::addColumn<int>("brightness"); // the panel's once they came
        QTest::newRow("key tab") << 0 << false << -1 << 9 << 3;
        QTest::newRow("light tab") << 0 << true << -1 << 9 << 3;
        QTest::newRow("light tab, an edit within the new range") << 6 << true << 5 << 9 << 5;
        QTest::newRow("light tab, an edit beyond the new range") << 6 << true << 5 << 2 << 2;
    }
    void lateListsAreTakenWhereTheUserIs()
    {
        QFETCH(int, earlierMax);
        QFETCH(bool, lightTab);
        QFETCH(int, edited);
        QFETCH(int, deviceMax);
        QFETCH(int, brightness);
        PageRig rig;
        DDevicePage &page = rig.page;
        QList<hidStructInfo> list;
        if (earlierMax > 0) {
            VirtualDeviceScenario e = keyboardWithSerial(QStringLiteral("BalmunRGB"), 44);
            e.speedMax = e.brightnessMax = earlierMax;
            list.append(recordOf(loadKeyboard(rig, e), "BalmunRGB", 0));
        }
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BalmunRGB"), 45);
        s.effects = {0, 1, 2, 3, 9};
        s.speedMax = s.brightnessMax = deviceMax;
        VirtualHidDevice *kb = addDeviceWithHeldLists(rig, s);
        list.append(recordOf(kb, "BalmunRGB", 0));
        if (earlierMax > 0) {
            // It arrives beside the keyboard shown, and the user opens it.
            if (!page.updateHidDeviceList(list))
                page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
            QVERIFY(testsupport::waitUntil([&] { return page.getDeviceLinkMap().contains(kb->vendorPath()); }));
            page.onHomePageDeviceItemClicked(kb->vendorPath());
        } else {
            QVERIFY(page.updateHidDeviceList(list));
        }
        QVERIFY(loadedWithoutLists(page, kb));
        ColorWheelTool *panel = page.m_colorWheelTool;
        if (lightTab)
            openLightTab(page);
        if (edited >= 0) {
            moveBrightness(panel, edited);
            QCOMPARE(panel->getColorInfoData().ledBrightness, edited);
            QVERIFY(page.getLightConfigChanged());
        }

        // The link tells the page as it takes them.
        QVERIFY(releaseLists(page, kb));
        for (const char *name :
             {"toolButton_Static", "toolButton_Neon", "toolButton_Breath", "toolButton_Wave", "toolButton_Twinkle"})
            QVERIFY2(!button(page, name)->isHidden(), name);
        for (const char *name : {"toolButton_Snack", "toolButton_Radar", "toolButton_Aurora"})
            QVERIFY2(button(page, name)->isHidden(), name);
        QVERIFY(!form(page)->frame_19->isHidden());
        QCOMPARE(page.m_isLightTabShown, lightTab);
        QCOMPARE(form(page)->stackedWidget_CustomAll->currentWidget(),
                 lightTab ? form(page)->page_CustomLed : form(page)->page_CustomKey);
        QCOMPARE(page.getLightConfigChanged(), edited >= 0);
        const LightEngineState &engine = page.m_lightDealMain->effectState();
        QCOMPARE(engine.keyboard.speedMax, deviceMax);
        QCOMPARE(engine.keyboard.brightnessRange, deviceMax + 1);
        QCOMPARE(engine.side.brightnessRange, s.sideBrightnessMax + 1);
        QCOMPARE(engine.keyboard.stored.ledBrightness, brightness);

        if (!lightTab)
            openLightTab(page);
        QCOMPARE(panel->ledSelMode(), 0);
        QCOMPARE(slider(page, "brightnessSlider")->maximum(), deviceMax);
        QCOMPARE(slider(page, "speedSlider")->maximum(), deviceMax);
        QCOMPARE(slider(page, "brightnessSlider")->value(), brightness);
        QCOMPARE(panel->getColorInfoData().ledBrightness, brightness);
        page.clearLightConfigChanged();
        page.stopLightSync();
    }

    // Lists that come while the page's question is open are taken once it
    // is over, not in it.
    void lateListsInAQuestionAreTakenAfterIt()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BalmunRGB"), 46);
        s.speedMax = s.brightnessMax = 9;
        VirtualHidDevice *kb = loadWithHeldLists(rig, s);
        QVERIFY(kb);
        openLightTab(page);
        const int maxBefore = slider(page, "brightnessSlider")->maximum();
        bool came = false;
        int maxInTheQuestion = -1;
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
            came = releaseLists(page, kb);
            QCoreApplication::processEvents();
            maxInTheQuestion = slider(page, "brightnessSlider")->maximum();
            return true;
        });
        QVERIFY(page.askQuestion(QStringLiteral("?")));
        QVERIFY(came);
        QCOMPARE(maxInTheQuestion, maxBefore);
        testsupport::waitUntil([&] { return slider(page, "brightnessSlider")->maximum() == 9; });
        QCOMPARE(slider(page, "brightnessSlider")->maximum(), 9);
        QVERIFY(page.m_isLightTabShown);
        QCOMPARE(page.m_colorWheelTool->ledSelMode(), 0);
        page.stopLightSync();
    }

    // A mouse's lists that come after its load: the Around effect buttons,
    // the panel's and the engine's ranges of its zones are the mouse's; the
    // zone edited and the marks of the effects in use stay.
    void aMousesLateListsAreTaken()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
        s.serial = QStringLiteral("%1").arg(47, 32, 10, QLatin1Char('0'));
        s.mouseAroundEffects = {0, 1, 2, 3, 7};
        s.mouseScrollEffects = {0, 1, 2, 3};
        s.mouseSpeedMax = 6;
        s.mouseBrightnessMax = 7;
        VirtualHidDevice *mouse = loadWithHeldLists(rig, s);
        QVERIFY(mouse);
        openLightTab(page);
        const QStringList marked = selectedEffectButtons(page);
        QVERIFY(!marked.isEmpty());

        QVERIFY(releaseLists(page, mouse));
        QCOMPARE(slider(page, "brightnessSlider")->maximum(), 7);
        QCOMPARE(slider(page, "speedSlider")->maximum(), 6);
        for (const char *name : {"toolButton_Static", "toolButton_Neon", "toolButton_Breath", "toolButton_Wave",
                                 "toolButton_MouseDPI"})
            QVERIFY2(!button(page, name)->isHidden(), name);
        QVERIFY(button(page, "toolButton_Twinkle")->isHidden());
        QCOMPARE(selectedEffectButtons(page), marked);
        QCOMPARE(page.m_colorWheelTool->ledSelMode(), 0);
        QCOMPARE(form(page)->stackedWidget_DeviceChang->currentWidget(), form(page)->page_MouseLight);
        const MouseLightState &engine = page.m_mouseLightDealMain->lightState();
        for (const LightZoneEffect *zone : {&engine.around.effect, &engine.scroll.effect, &engine.logo.effect}) {
            QCOMPARE(zone->speedMax, 6);
            QCOMPARE(zone->brightnessRange, 8);
        }
        page.stopLightSync();
    }

    // Lists that come while the keyboard runs its own table (on-board mode)
    // are the keyboard's business and not taken then: once the program runs
    // the keys again the keyboard is asked for them anew, and the page takes
    // them.
    void listsThatCameInOnboardModeAreAskedForAgain()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BormetRGB"), 48);
        s.speedMax = s.brightnessMax = 9;
        VirtualHidDevice *kb = loadWithHeldLists(rig, s);
        QVERIFY(kb);
        const DDeviceKeyboardLink *link = page.getDeviceLinkMap().value(kb->vendorPath());
        QVERIFY(link);
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.m_onboardMode, 1);

        // The answer reaches the link (its own queued slot runs before this
        // one's) while the keyboard is in on-board mode.
        bool answered = false;
        QObject watch;
        connect(
            link->getHidInterface(), &MainHidInterFace::sigHidDataArrived, &watch,
            [&answered](const QByteArray &report, int, int) {
                answered = answered || uchar(report.at(HidReport::CmdByte)) == HidReport::CmdLightModeList;
            },
            Qt::QueuedConnection);
        kb->holdAnswers(HidReport::CmdLightModeList, false);
        QVERIFY(testsupport::waitUntil([&answered] { return answered; }));
        QVERIFY(!link->isLightTypeListReceived());

        page.onCurIndexChangedSelMode(0);
        QVERIFY(testsupport::waitUntil([link] { return link->isLightTypeListReceived(); }));
        openLightTab(page);
        QCOMPARE(slider(page, "brightnessSlider")->maximum(), 9);
        QCOMPARE(slider(page, "speedSlider")->maximum(), 9);
        page.stopLightSync();
    }

    // The lists of a keyboard beside the one shown change nothing on the
    // page (the shown one's, late too, are taken); that keyboard reads its
    // own when it is shown.
    void aLateListOfADeviceBesideTheShownOneChangesNothing()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualDeviceScenario a = keyboardWithSerial(QStringLiteral("BalmunRGB"), 48);
        a.speedMax = a.brightnessMax = 9;
        VirtualDeviceScenario b = keyboardWithSerial(QStringLiteral("BalmunRGB"), 49);
        b.speedMax = b.brightnessMax = 2;
        b.effects = {5, 6, 7};
        b.sideEffects = {};
        VirtualHidDevice *shown = addDeviceWithHeldLists(rig, a);
        VirtualHidDevice *beside = addDeviceWithHeldLists(rig, b);
        QVERIFY(page.updateHidDeviceList({recordOf(shown, "BalmunRGB", 0), recordOf(beside, "BalmunRGB", 0)}));
        QCOMPARE(page.currentHidPath(), shown->vendorPath());
        QVERIFY(loadedWithoutLists(page, shown));
        waitUntilQuiet(beside);
        openLightTab(page);
        QVERIFY(releaseLists(page, shown));
        QCOMPARE(slider(page, "brightnessSlider")->maximum(), 9);
        const QStringList buttons = shownEffectButtons(page);
        const LightEngineState &engine = page.m_lightDealMain->effectState();
        const colorInfoData panelRecord = page.m_colorWheelTool->getColorInfoData();

        QVERIFY(releaseLists(page, beside));
        QCoreApplication::processEvents();
        QCOMPARE(slider(page, "brightnessSlider")->maximum(), 9);
        QCOMPARE(slider(page, "speedSlider")->maximum(), 9);
        QCOMPARE(shownEffectButtons(page), buttons);
        QVERIFY(!form(page)->frame_19->isHidden());
        QCOMPARE(engine.keyboard.brightnessRange, 10);
        QCOMPARE(engine.keyboard.speedMax, 9);
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledBrightness, panelRecord.ledBrightness);
        QCOMPARE(page.currentHidPath(), shown->vendorPath());

        page.onHomePageDeviceItemClicked(beside->vendorPath());
        QVERIFY(testsupport::waitUntilDeviceLoaded(page, beside));
        openLightTab(page);
        QCOMPARE(slider(page, "brightnessSlider")->maximum(), 2);
        QVERIFY(form(page)->frame_19->isHidden());
        page.stopLightSync();
    }

    // A keyboard with the status frame whose side-light list comes after
    // its load has the side light it reported stored then, as its load
    // would have (the backlight was stored at the load); the key tab stays.
    void aTypeThreeKeyboardStoresItsSideLightWhenItsListCame()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BormetRGB"), 50);
        s.sideLight = protocol::LightConfig::fromPayload(QByteArray::fromHex("04020100ff80000000060100"));
        VirtualHidDevice *kb = loadWithHeldLists(rig, s);
        QVERIFY(kb);
        QCOMPARE(page.m_hidDeviceType, 3);
        const QString path = page.m_profileXmlPath;
        QVERIFY(rig.store.getLightUsingIndex(path, "1", 1) != 4);

        QVERIFY(releaseLists(page, kb));
        QCOMPARE(rig.store.getLightUsingIndex(path, "1", 1), 4);
        colorInfoData side;
        QVERIFY(rig.store.getLightItem(path, "1", 1, 4, side));
        QCOMPARE(QColor(side.ledModeR, side.ledModeG, side.ledModeB), QColor(0, 255, 128));
        QCOMPARE(page.m_lightDealMain->effectState().side.stored.ledType, 4);
        QVERIFY(!form(page)->frame_19->isHidden());
        QVERIFY(!page.m_isLightTabShown);
        QCOMPARE(form(page)->stackedWidget_CustomAll->currentWidget(), form(page)->page_CustomKey);
        page.stopLightSync();
    }
};

QTEST_MAIN(TestDevicePageLight)
#include "tst_devicepagelight.moc"
