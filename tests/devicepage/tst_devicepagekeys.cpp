// The device page's key handling against virtual devices: choosing a key
// function feeds the key page in the protocol's order (recording pages stand
// in for the real ones), the toasts, the Rotate button, on-board routing, key
// names of layout 91, the special key's report; what follows a save: the
// key marks, the on-board layer rule, and a mouse's copy of the assignment
// as 0x47 reports, with its waits; and end to end in driver mode, a remap
// saved through the protocol and reset again, on a keyboard and a mouse.

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dhotkeypage.h"
#include "dkeyboardlightcustomeventpage.h"
#include "dkeycombinationpage.h"
#include "dkeyconfigfunctionpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "dresetdefaultpage.h"
#include "drotatemodeselpage.h"
#include "dsidelightcustomeventpage.h"
#include "dsoftkeyboardpage.h"
#include "hidtestsupport.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "textnumber.h"
#include "ui_ddevicepage.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace hidtest;
namespace vr = virtualreports;

namespace {

QString userConfigDir()
{
    return DDataManager::getInstance()->getUserConfigDir();
}

// Every call of the protocol a page gets, in order.
QStringList g_calls;

// A key page that records how it is fed (and keeps doing what the page
// does).
template<class Page>
class Recording : public Page
{
public:
    using Page::Page;
    void setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml) override
    {
        g_calls << QStringLiteral("hid");
        Page::setHidAndXmlInterface(hid, xml);
    }
    void setCurrentKey(int keyDec, QString keyName) override
    {
        g_calls << QStringLiteral("key %1 %2").arg(keyDec).arg(keyName);
        Page::setCurrentKey(keyDec, keyName);
    }
    void setXmlPaths(const char *macroXmlPath, const char *targetXmlPath) override
    {
        g_calls << QStringLiteral("paths %1").arg(QFileInfo(QString::fromLocal8Bit(targetXmlPath)).fileName());
        Page::setXmlPaths(macroXmlPath, targetXmlPath);
    }
    void setKeyNameMap(QMap<int, QString> keyNameMap) override
    {
        g_calls << QStringLiteral("names");
        Page::setKeyNameMap(keyNameMap);
    }
    void loadCustomKeyInfo() override
    {
        g_calls << QStringLiteral("load");
        Page::loadCustomKeyInfo();
    }
    void setOnboardMode(int mode) override
    {
        g_calls << QStringLiteral("onboard %1").arg(mode);
        Page::setOnboardMode(mode);
    }
};

class RecordingMouseKeyPage : public Recording<DMouseKeyPage>
{
public:
    void setHidType(int hidType) override
    {
        g_calls << QStringLiteral("type %1").arg(hidType);
        DMouseKeyPage::setHidType(hidType);
    }
};

// The OK of a page that remaps its key, and the reset page's OK.
class RemapOkPage : public Recording<DChangeKeyPage>
{
public:
    bool ok(int target) { return saveCustomKeyInfo(Remap, QByteArray::number(target)); }
};
class ResetOkPage : public Recording<DResetDefaultPage>
{
public:
    bool ok() { return removeCustomKeyInfo(); }
};
// A page that stores what the test gives it.
class AnyOkPage : public Recording<DMacroCmdPage>
{
public:
    bool ok(int type, const QByteArray &value, const QByteArray &repeat = "1", const QByteArray &mode = "1")
    {
        return saveCustomKeyInfo(type, value, repeat, mode);
    }
};

// A virtual bus, the store and a page on them; the page goes first.
struct PageRig
{
    BusScope scope;
    xmlInterface store;
    DDevicePage page;
    QString macroPath;
    PageRig()
    {
        macroPath = userConfigDir() + QStringLiteral("/qarvixMacro.xml");
        store.createXmlFile(macroPath);
        page.setMacroStore(macroPath.toUtf8().constData(), &store);
    }
    VirtualHidBus &bus() { return *scope.bus; }
};

VirtualDeviceScenario mouseOf(int serial)
{
    VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
    s.serial = serialOf(serial);
    return s;
}

// A macro of the library with n key steps of the given delay.
void addMacro(xmlInterface &store, const QString &path, const char *index, int steps, int delay = 10)
{
    store.addMacro(path, index, "M");
    QList<MacroStepInfo> list;
    for (int i = 0; i < steps; ++i) {
        MacroStepInfo step;
        setFixedText(step.mark, QByteArray::number(i + 1).constData());
        setFixedText(step.delay, QByteArray::number(delay).constData());
        setFixedText(step.type, "key");
        setFixedText(step.keyCode, "4");
        setFixedText(step.operateExplain, i % 2 ? "up" : "down");
        list.append(step);
    }
    store.addMacroItems(path, list, index);
}

QByteArray bytesOf(std::initializer_list<int> head)
{
    return report(head);
}

} // namespace

class TestDevicePageKeys : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    // Puts recording pages in place of the real ones (the real ones stay
    // on the form, unused).
    static void useRecordingPages(DDevicePage &page)
    {
        page.m_resetDefaultPage = new Recording<DResetDefaultPage>;
        page.m_macroCmdPage = new Recording<DMacroCmdPage>;
        page.m_changeKeyPage = new Recording<DChangeKeyPage>;
        page.m_mouseKeyPage = new RecordingMouseKeyPage;
        page.m_keyWithTextPage = new Recording<DKeyWithTextPage>;
        page.m_keyDisablePage = new Recording<DKeyDisablePage>;
        page.m_multimediaPage = new Recording<DMultimediaPage>;
        page.m_keyCombinationPage = new Recording<DKeyCombinationPage>;
        page.m_hotKeyPage = new Recording<DHotKeyPage>;
        page.m_changProfilePage = new Recording<DChangProfilePage>;
        page.m_keyWithAppPage = new Recording<DKeyWithAppPage>;
        page.m_rotateModeSelPage = new Recording<DRotateModeSelPage>;
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            page.keyPageOfFunction(id)->setParent(&page);
    }

    // A slow machine may still be busy opening the device.
    static void waitUntilOpen(DDevicePage &page)
    {
        QVERIFY2(testsupport::waitUntil([&page] {
                     return !page.m_profileXmlPath.isEmpty() && page.m_currentHid && page.m_currentHid->isLoopRunning();
                 }),
                 "the page did not open the device");
    }

    // A keyboard loaded on the page.
    static VirtualHidDevice *loadKeyboard(PageRig &rig, const QString &model = QStringLiteral("BalmunRGB"))
    {
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *kb = rig.bus().addDevice(keyboardWithSerial(model, 21));
        const hidStructInfo info = recordOf(kb, model.toLatin1().constData(), 0);
        if (!rig.page.updateHidDeviceList({info}))
            rig.page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        waitUntilOpen(rig.page);
        return kb;
    }
    static VirtualHidDevice *loadMouse(PageRig &rig, const VirtualDeviceScenario &s = mouseOf(22))
    {
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *m = rig.bus().addDevice(s);
        rig.page.updateHidDeviceList({recordOf(m, "MalvenRGB", 1)});
        waitUntilOpen(rig.page);
        return m;
    }

    // The keyboard's saves through a page as the device page connects them.
    template<class Page>
    static void connectLikeThePage(DDevicePage &page, Page *keyPage, bool isReset = false)
    {
        if (isReset)
            QObject::connect(keyPage, &DKeyPage::sigShoudUpdateKeyboard, &page, &DDevicePage::onKeyboardAlreadyLoad);
        else
            QObject::connect(keyPage, &DKeyPage::sigShoudUpdateKeyboard, &page, &DDevicePage::onShoudUpdateKeyboard);
        QObject::connect(keyPage, &DKeyPage::sigCustomKeyInfoSaveSuccessful, &page,
                         &DDevicePage::onCustomKeyInfoSaveSuccessful);
    }

    // Test pages in place of the macro, remap and reset pages, wired like
    // the real ones.
    template<class Page, class Slot>
    static Page *useTestPage(DDevicePage &page, Slot *&slot, bool isReset = false)
    {
        auto *testPage = new Page;
        testPage->setParent(&page);
        slot = testPage;
        connectLikeThePage(page, testPage, isReset);
        return testPage;
    }
    static AnyOkPage *useAnyOkPage(DDevicePage &page) { return useTestPage<AnyOkPage>(page, page.m_macroCmdPage); }
    static RemapOkPage *useRemapOkPage(DDevicePage &page)
    {
        return useTestPage<RemapOkPage>(page, page.m_changeKeyPage);
    }
    static ResetOkPage *useResetOkPage(DDevicePage &page)
    {
        return useTestPage<ResetOkPage>(page, page.m_resetDefaultPage, true);
    }
    // A mouse that does not answer 0x47, a macro of steps steps in the
    // library, and "Right Click" on the macro page of the test.
    static AnyOkPage *silentMouseWithMacro(PageRig &rig, int serial, int steps, VirtualHidDevice **mouse)
    {
        VirtualDeviceScenario s = mouseOf(serial);
        s.silent = {0x47};
        *mouse = loadMouse(rig, s);
        addMacro(rig.store, rig.macroPath, "3", steps);
        AnyOkPage *any = useAnyOkPage(rig.page);
        rig.page.onMouseButtonClicked(4);
        rig.page.onCurIndexChanged_Key(1);
        rig.page.m_isMouse0x47Acked = false;
        return any;
    }

    static QString profileOf(DDevicePage &page) { return page.m_profileXmlPath; }

    static QString storedType(PageRig &rig, int keyDec)
    {
        CustomKeyInfo info;
        setFixedText(info.keyCode, "-1");
        rig.store.getCustomKeyInfo(rig.page.m_profileXmlPath, QByteArray::number(rig.page.m_currentProfileIndex),
                                   QByteArray::number(keyDec), info);
        return textToInt(info.keyCode) == -1 ? QStringLiteral("none") : QString::fromUtf8(info.operateType);
    }

    static QList<QByteArray> keyDataOf(VirtualHidDevice *d) { return reportsOf(d, 0x47); }

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
    }

    void init()
    {
        QDir(userConfigDir()).removeRecursively();
        QVERIFY(QDir().mkpath(userConfigDir()));
        g_calls.clear();
    }

    // ---- Choosing a key function -------------------------------------------

    // Each key-function button feeds its page in the protocol's order, and
    // the page under the keyboard follows the function.
    void aFunctionFeedsItsPageInOrder_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("selectPage");
        QTest::addColumn<QString>("toolPage");
        QTest::addColumn<int>("softKeyboardIndex");
        const QString file = QStringLiteral("paths qarvixProFile.xml");
        const QStringList fed{"hid", "key 4 A", file};
        QTest::newRow("default") << 0 << (fed + QStringList{"onboard 0"}) << 10 << "page_CustomList" << 2;
        QTest::newRow("macro") << 1 << (fed + QStringList{"load", "onboard 0"}) << 0 << "page_CustomList" << 2;
        QTest::newRow("remap") << 2 << (fed + QStringList{"names", "load", "onboard 0"}) << 1
                               << "page_SoftKeyboard" << 0;
        QTest::newRow("mouse") << 3 << (fed + QStringList{"load", "type 0", "onboard 0"}) << 4 << "page_CustomList" << 2;
        QTest::newRow("text") << 4 << (fed + QStringList{"load"}) << 6 << "page_CustomList" << 2;
        QTest::newRow("disable") << 5 << (fed + QStringList{"load"}) << 5 << "page_CustomList" << 2;
        QTest::newRow("multimedia") << 6 << (fed + QStringList{"load", "onboard 0"}) << 3 << "page_CustomList" << 2;
        QTest::newRow("combination") << 7 << (fed + QStringList{"names", "load", "onboard 0"}) << 2
                                     << "page_SoftKeyboard" << 1;
        QTest::newRow("launch") << 8 << (fed + QStringList{"load"}) << 8 << "page_CustomList" << 2;
        QTest::newRow("shortcut") << 9 << (fed + QStringList{"load"}) << 9 << "page_CustomList" << 2;
        QTest::newRow("profile switch") << 10 << (fed + QStringList{"load"}) << 7 << "page_CustomList" << 2;
        QTest::newRow("rotate") << 11 << (fed + QStringList{"load"}) << 11 << "page_CustomList" << 2;
        QTest::newRow("key config, software mode") << 19 << QStringList() << -2 << "page_CustomList" << 2;
    }
    void aFunctionFeedsItsPageInOrder()
    {
        QFETCH(int, id);
        QFETCH(QStringList, calls);
        QFETCH(int, selectPage);
        QFETCH(QString, toolPage);
        QFETCH(int, softKeyboardIndex);
        PageRig rig;
        DDevicePage &page = rig.page;
        useRecordingPages(page);
        loadKeyboard(rig);
        page.onKeyboardClicked(4, QStringLiteral("A"));
        page.m_selectPage = -2;
        page.m_softKeyboardPage->setOperateIndex(2);
        g_calls.clear();

        page.onCurIndexChanged_Key(id);
        QCOMPARE(g_calls, calls);
        QCOMPARE(page.m_selectPage, selectPage);
        QCOMPARE(form(page)->stackedWidget_Tool->currentWidget()->objectName(), toolPage);
        QCOMPARE(page.m_softKeyboardPage->operateIndex(), softKeyboardIndex);
        if (selectPage >= 0)
            QCOMPARE(form(page)->stackedWidget_Customize->currentWidget(), page.stackPageOfFunction(id));
    }

    // No device, or no key: a toast and nothing opened.
    void withoutDeviceOrKeyNothingOpens()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        useRecordingPages(page);
        page.onCurIndexChanged_Key(2);
        QCOMPARE(page.m_notice->text(), QStringLiteral("Please open hid first!"));
        loadKeyboard(rig);
        QCOMPARE(g_calls.count(QStringLiteral("load")), 11); // the load refreshes the pages
        g_calls.clear();
        page.m_selectKeyDec = -1;
        page.onCurIndexChanged_Key(2);
        QCOMPARE(page.m_notice->text(), QStringLiteral("Please select one Key first!"));
        page.m_onboardMode = 1;
        page.m_onboardSelectKeyDec = -1;
        page.onCurIndexChanged_Key(2);
        QCOMPARE(page.m_notice->text(), QStringLiteral("Please select one Key first!"));
        QCOMPARE(g_calls, QStringList());
    }

    // A click on a key opens the page of its stored function: none opens
    // "Default", 10 and unknown codes open nothing on a keyboard; a mouse
    // opens "Default" for what it cannot carry.
    void aKeyOpensThePageOfItsRecord_data()
    {
        QTest::addColumn<bool>("isMouse");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("selectPage");
        QTest::newRow("keyboard, no record") << false << -1 << 10;
        QTest::newRow("keyboard, remap") << false << 0 << 1;
        QTest::newRow("keyboard, macro") << false << 1 << 0;
        QTest::newRow("keyboard, text") << false << 6 << 6;
        QTest::newRow("keyboard, profile switch") << false << 7 << 7;
        QTest::newRow("keyboard, knob") << false << 11 << 11;
        QTest::newRow("keyboard, 10") << false << 10 << -2;
        QTest::newRow("keyboard, 15") << false << 15 << -2;
        QTest::newRow("mouse, no record") << true << -1 << 10;
        QTest::newRow("mouse, combination") << true << 2 << 2;
        QTest::newRow("mouse, knob") << true << 11 << 10;
        QTest::newRow("mouse, 10") << true << 10 << 10;
    }
    void aKeyOpensThePageOfItsRecord()
    {
        QFETCH(bool, isMouse);
        QFETCH(int, storedType);
        QFETCH(int, selectPage);
        PageRig rig;
        DDevicePage &page = rig.page;
        isMouse ? loadMouse(rig) : loadKeyboard(rig);
        const int key = isMouse ? 2 : 4;
        if (storedType >= 0)
            rig.store.addCustomKeyInfo(profileOf(page), "1", QByteArray::number(key), "K",
                                       QByteArray::number(storedType), "1", "1", "5");
        page.m_selectPage = -2;
        if (isMouse)
            page.onMouseButtonClicked(4);
        else
            page.onKeyboardClicked(key, QStringLiteral("A"));
        QCOMPARE(page.m_selectPage, selectPage);
        QCOMPARE(page.m_selectKeyDec, key);
        QVERIFY(form(page)->pushButton_Custom->isChecked());
    }

    // The two forward buttons share one record, and the two backward ones.
    void mouseButtonPairsShareARecord()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        loadMouse(rig);
        rig.store.addCustomKeyInfo(profileOf(page), "1", "16", "F", "5", "1", "1", "-1");
        for (int index : {2, 6}) {
            page.m_selectPage = -2;
            page.onMouseButtonClicked(index);
            QCOMPARE(page.m_selectKeyDec, 16);
            QCOMPARE(page.m_selectPage, 5);
        }
        page.onMouseButtonClicked(3);
        QCOMPARE(page.m_selectKeyDec, 8);
        QCOMPARE(page.m_selectKeyChar, QStringLiteral("Backward_L"));
        page.onMouseButtonClicked(7);
        QCOMPARE(page.m_selectKeyDec, 8);
        QCOMPARE(page.m_selectKeyChar, QStringLiteral("Backward_R"));
    }

    // The Rotate button shows for the knob's two keys only; key names lose
    // their double quotes, and layout 91 names three keys its own way.
    void rotateButtonAndKeyNames_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rotate");
        QTest::newRow("knob left") << 31 << 253 << "K-" << "K-" << true;
        QTest::newRow("knob right") << 31 << 254 << "K+" << "K+" << true;
        QTest::newRow("plain key") << 31 << 4 << "A" << "A" << false;
        QTest::newRow("quotes removed") << 31 << 53 << "\"`\"" << "`" << false;
        QTest::newRow("key 52") << 31 << 52 << "'" << "' \"" << false;
        QTest::newRow("layout 91, key 51") << 91 << 51 << ";" << QString(QChar(0x00C7)) << false;
        QTest::newRow("layout 91, key 47") << 91 << 47 << "[" << QStringLiteral("\u00B4 `") << false;
        QTest::newRow("layout 91, key 52") << 91 << 52 << "'" << "~^" << false;
    }
    void rotateButtonAndKeyNames()
    {
        QFETCH(int, layout);
        QFETCH(int, key);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(bool, rotate);
        PageRig rig;
        DDevicePage &page = rig.page;
        loadKeyboard(rig);
        page.m_languageNum = layout;
        page.onKeyboardClicked(253, QStringLiteral("K"));
        page.onKeyboardClicked(key, caption);
        QCOMPARE(page.m_selectKeyChar, name);
        QCOMPARE(!form(page)->toolButton_Rotate->isHidden(), rotate);
    }

    // On an on-board layer the pages get the layer file and save at once;
    // the software-only ids only note the page; the light and keyboard
    // function pages get their own feed.
    void onboardRouting()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        useRecordingPages(page);
        loadKeyboard(rig);
        const QString layers[3] = {userConfigDir() + "/Default.xml", userConfigDir() + "/FN1.xml",
                                   userConfigDir() + "/FN.xml"};
        // Entering makes the device's own on-board files; configuration 2,
        // created there, is current; the layers are then the test's files.
        page.onCurIndexChangedSelMode(1);
        page.onProfileCreateNew();
        QCOMPARE(page.m_onboardConfigIndex, 2);
        for (int i = 0; i < 3; ++i)
            page.m_onboardXmlPath[i] = layers[i];
        page.m_onboardLayer = 1;
        page.onOnboardKeyboardClicked(4, QStringLiteral("A"));
        QVERIFY(form(page)->toolButton_Text->isHidden());

        g_calls.clear();
        page.onCurIndexChanged_Key(2);
        QCOMPARE(g_calls, QStringList({"hid", "key 4 A", "paths FN1.xml", "names", "load", "onboard 1"}));
        QCOMPARE(page.m_changeKeyPage->profileIndex(), 2);

        g_calls.clear();
        page.onCurIndexChanged_Key(0);
        QCOMPARE(g_calls, QStringList({"hid", "key 4 Empty", "paths FN1.xml", "onboard 1"}));

        g_calls.clear();
        QWidget *shown = form(page)->stackedWidget_Customize->currentWidget();
        page.onCurIndexChanged_Key(4);
        QCOMPARE(g_calls, QStringList());
        QCOMPARE(page.m_selectPage, 6);
        QCOMPARE(form(page)->stackedWidget_Customize->currentWidget(), shown);
        page.onCurIndexChanged_Key(11);
        QCOMPARE(page.m_selectPage, 6);

        page.onCurIndexChanged_Key(20);
        QCOMPARE(page.m_selectPage, 20);
        QCOMPARE(page.m_keyboardLightCustomEventPage->eventType(), 20);
        QCOMPARE(page.m_keyboardLightCustomEventPage->currentKeyDec(), 4);
        QCOMPARE(QString::fromLocal8Bit(page.m_keyboardLightCustomEventPage->targetXmlPath()), layers[1]);
        QCOMPARE(page.m_keyboardLightCustomEventPage->onboardMode(), 1);

        // Back in software mode the pages take the software profile's index,
        // and the on-board-only light page gives way to the default page.
        page.onCurIndexChangedSelMode(0);
        QCOMPARE(form(page)->stackedWidget_Customize->currentWidget(), form(page)->page_Default);
        QVERIFY(!form(page)->toolButton_Text->isHidden());
        QCOMPARE(page.m_changeKeyPage->profileIndex(), page.m_currentProfileIndex);
        QCOMPARE(page.m_resetDefaultPage->currentKeyName(), QStringLiteral("Empty"));
    }

    // The FN1 key (a remap to "-20") loses its items in the other layers
    // when it gets another function in one of them.
    void anotherFunctionOnTheFn1KeyDropsItsOtherItems()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        loadKeyboard(rig);
        QString layers[3];
        for (int i = 0; i < 3; ++i) {
            layers[i] = userConfigDir() + QStringLiteral("/layer%1.xml").arg(i);
            QVERIFY(QFile::copy(QStringLiteral(QARVIX_FIXTURES_DIR "/profiles/keyboard.xml"), layers[i]));
            QFile::setPermissions(layers[i], QFile::ReadOwner | QFile::WriteOwner);
            rig.store.addCustomKeyInfo(layers[i], "1", "7", "D", "0", "1", "1", "-20");
        }
        page.onCurIndexChangedSelMode(1);
        for (int i = 0; i < 3; ++i)
            page.m_onboardXmlPath[i] = layers[i];
        page.m_onboardLayer = 1;
        page.m_onboardConfigIndex = 1;
        page.onOnboardKeyboardClicked(7, QStringLiteral("D"));
        page.onCurIndexChanged_Key(2);
        auto *remap = static_cast<DKeyPage *>(page.m_changeKeyPage);
        auto ok = [&](const char *value) {
            rig.store.removeCustomKeyInfo(layers[1], "1", "7");
            rig.store.addCustomKeyInfo(layers[1], "1", "7", "D", "0", "1", "1", value);
            emit remap->sigShoudUpdateKeyboard(7);
        };
        ok("-20");
        QVERIFY(rig.store.hasCustomKeyInfo(layers[0], "1", "7"));
        QVERIFY(rig.store.hasCustomKeyInfo(layers[2], "1", "7"));
        ok("5");
        QVERIFY(!rig.store.hasCustomKeyInfo(layers[0], "1", "7"));
        QVERIFY(!rig.store.hasCustomKeyInfo(layers[2], "1", "7"));
        QVERIFY(rig.store.hasCustomKeyInfo(layers[1], "1", "7"));
        QCOMPARE(QByteArray(page.m_onboardKeyInfo.Value), QByteArray("5"));
    }

    // Keys captured from the soft keyboard or the hook reach the remap page
    // only while its key field has the focus and it is the open page.
    void capturedKeysNeedFocusAndTheOpenPage()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        loadKeyboard(rig);
        page.m_keyNameMap = {{5, QStringLiteral("B")}, {6, QStringLiteral("C")}};
        page.onKeyboardClicked(4, QStringLiteral("A"));
        page.onCurIndexChanged_Key(2);
        auto *edit = page.m_changeKeyPage->findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
        QVERIFY(edit);
        page.onSoftKeyboardClicked(5, QStringLiteral("B"));
        QCOMPARE(edit->text(), QString());
        page.onChangKeyOrCombinationKeyFocusIn(true);
        page.m_selectPage = 2;
        page.onSoftKeyboardClicked(5, QStringLiteral("B"));
        QCOMPARE(edit->text(), QString());
        page.m_selectPage = 1;
        page.onSoftKeyboardClicked(5, QStringLiteral("B"));
        QCOMPARE(edit->text(), QStringLiteral("B"));
        page.m_stopPageIndexp = 0;
        page.onHookKeyboardRecviveStreamToDevice(0, 6, 0);
        QCOMPARE(edit->text(), QStringLiteral("B"));
        page.onHookKeyboardRecviveStreamToDevice(0, 6, 1);
        QCOMPARE(edit->text(), QStringLiteral("C"));
    }

    // The special key's mode goes out as 0x14 with the mode in byte 13.
    void specialKeyModeReport()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *kb = loadKeyboard(rig);
        const int before = kb->countOf(0x14);
        page.onModeSelection_SpecialKey(2);
        QVERIFY(waitForCmd(kb, 0x14, before + 1));
        QCOMPARE(kb->recordsOf(0x14).last().report, bytesOf({1, 0x14, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2}));
        QCOMPARE(page.m_notice->text(), QStringLiteral("Operate successful"));
    }

    // ---- After a save --------------------------------------------------------

    // A keyboard save shows the toast and marks the key; the custom-event
    // list, when shown, follows; a reset unmarks the key.
    void aKeyboardSaveMarksTheKey()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        loadKeyboard(rig);
        RemapOkPage *remap = useRemapOkPage(page);
        ResetOkPage *reset = useResetOkPage(page);
        keyboardButCustom *key = page.m_keyboardPage->getKeyButtonMap().value(4);
        QVERIFY(key);

        page.onKeyboardClicked(4, QStringLiteral("A"));
        page.onCurIndexChanged_Key(2);
        QVERIFY(remap->ok(5));
        QCOMPARE(page.m_notice->text(), QStringLiteral("Operate successful"));
        QVERIFY(key->isAssigned());
        QVERIFY(page.m_customKeyCodeList.contains(QStringLiteral("4")));
        QCOMPARE(storedType(rig, 4), QStringLiteral("0"));

        page.onCurIndexChanged_Key(0);
        QVERIFY(reset->ok());
        QVERIFY(!key->isAssigned());
        QVERIFY(!page.m_customKeyCodeList.contains(QStringLiteral("4")));
        QCOMPARE(storedType(rig, 4), QStringLiteral("none"));
    }

    // Cancel opens "Default" again.
    void cancelOpensDefault()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        loadKeyboard(rig);
        page.onKeyboardClicked(4, QStringLiteral("A"));
        page.onCurIndexChanged_Key(2);
        emit page.m_changeKeyPage->sigClickedCancel();
        QCOMPARE(page.m_selectPage, 10);
        QCOMPARE(form(page)->stackedWidget_Customize->currentWidget(), form(page)->page_Default);
    }

    // ---- A mouse's copy of the assignment (0x47) ----------------------------

    // A save on a mouse button sends its record at once; a macro goes in
    // packets, each after the mouse's answer, then the end-of-macro report.
    void aMouseSaveSendsTheKeyData_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<QByteArray>>("reports");
        const QByteArray end2 = bytesOf({1, 0x47, 2, 0xFF, 0xFF, 0x3A, 5});
        QTest::newRow("remap on Right Click")
            << 4 << 0 << QByteArray("4") << 0
            << QList<QByteArray>{bytesOf({1, 0x47, 1, 0, 0, 0x3A, 3, 2, 0, 0, 0, 0, 0, 0, 4})};
        QTest::newRow("disable Left Click")
            << 0 << 5 << QByteArray("-1") << 0 << QList<QByteArray>{bytesOf({1, 0x47, 0xFF, 0, 0, 0x3A, 0})};
        QTest::newRow("remap on Forward_R") << 6 << 0 << QByteArray("5") << 0
                                            << QList<QByteArray>{bytesOf({1, 0x47, 2, 0, 0, 0x3A, 3, 2, 0, 0, 0, 0, 0, 0, 5})};
        QTest::newRow("remap on Backward_L") << 3 << 0 << QByteArray("5") << 0
                                             << QList<QByteArray>{bytesOf({1, 0x47, 3, 0, 0, 0x3A, 3, 2, 0, 0, 0, 0, 0, 0, 5})};
        QTest::newRow("macro of 13 steps") << 2 << 1 << QByteArray("3") << 13 << QList<QByteArray>();
        QTest::newRow("macro the library lacks")
            << 2 << 1 << QByteArray("9") << 0
            << QList<QByteArray>{bytesOf({1, 0x47, 2, 0, 0, 8, 5, 1, 0, 0, 0, 1, 0, 0}), end2};
        QTest::newRow("knob mode is not sent") << 4 << 11 << QByteArray("1") << 0 << QList<QByteArray>();
        // Offered for mice only: the mouse gets the mouse-button class with
        // code 0.
        QTest::newRow("sniper key on Right Click")
            << 4 << 4 << QByteArray("7") << 0
            << QList<QByteArray>{bytesOf({1, 0x47, 1, 0, 0, 0x3A, 1, 0, 0, 0, 0, 0, 0, 0, 0})};
    }
    void aMouseSaveSendsTheKeyData()
    {
        QFETCH(int, button);
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        QFETCH(int, steps);
        QFETCH(QList<QByteArray>, reports);
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *mouse = loadMouse(rig);
        if (steps)
            addMacro(rig.store, rig.macroPath, "3", steps);
        AnyOkPage *any = useAnyOkPage(page);
        page.onMouseButtonClicked(button);
        page.onCurIndexChanged_Key(1);
        QVERIFY(any->ok(type, value, "1", type == 1 ? "2" : "1"));

        if (steps == 13) {
            // 52 step bytes: 48 in the first packet, 4 in the second.
            QTRY_COMPARE(keyDataOf(mouse).size(), 3);
            const QList<QByteArray> sent = keyDataOf(mouse);
            QCOMPARE(sent.at(0).left(14), bytesOf({1, 0x47, 2, 0, 0, 56, 5, 1, 0, 52, 0, 1, 0, 0}).left(14));
            QCOMPARE(sent.at(1).left(6), bytesOf({1, 0x47, 2, 0, 56, 4}).left(6));
            QCOMPARE(sent.at(2), bytesOf({1, 0x47, 2, 0xFF, 0xFF, 0x3A, 5}));
            return;
        }
        QTRY_COMPARE(keyDataOf(mouse), reports);
        QTest::qWait(150);
        QCOMPARE(keyDataOf(mouse), reports);
    }

    // A macro changed in the library: the copies bound in every profile of
    // the file take the new steps, and the mouse gets the buttons bound to
    // it again.
    void aChangedMacroReachesEveryProfileAndTheMouse()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *mouse = loadMouse(rig);
        addMacro(rig.store, rig.macroPath, "3", 2);
        AnyOkPage *any = useAnyOkPage(page);
        page.onMouseButtonClicked(4);
        page.onCurIndexChanged_Key(1);
        QVERIFY(any->ok(1, "3", "1", "2"));
        QTRY_COMPARE(keyDataOf(mouse).size(), 2);

        const QString profile = profileOf(page);
        QList<MacroStepInfo> old;
        rig.store.getMacroItems(rig.macroPath, "3", old);
        rig.store.addConfig(profile, "2", "Second", "", "", 0);
        rig.store.addCustomKeyInfo(profile, "2", "2", "K", "1", "1", "2", "3");
        rig.store.addBindMacro(profile, "2", old, "3", "M");

        QList<MacroStepInfo> changed = old;
        changed << old << old;
        for (MacroStepInfo &step : changed)
            setFixedText(step.keyCode, "5");
        rig.store.replaceMacro(rig.macroPath, "3", "3", "M", changed);
        emit page.sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("M"));

        for (const char *config : {"1", "2"}) {
            QList<MacroStepInfo> bound;
            rig.store.getBindMacroItems(profile, config, "3", bound);
            QCOMPARE(bound.size(), 6);
            QCOMPARE(QByteArray(bound.first().keyCode), QByteArray("5"));
        }
        QTRY_COMPARE(keyDataOf(mouse).size(), 4);
        const QByteArray resent = keyDataOf(mouse).at(2);
        QCOMPARE(resent.left(3), bytesOf({1, 0x47, 1}).left(3));
        QCOMPARE(resent.mid(9, 1), bytesOf({6 * 4}).left(1));
    }

    // A mouse that does not answer costs about 100 ms per packet; the
    // transfer is not repeated.
    void unansweredPacketsWaitAboutAHundredMsEach()
    {
        PageRig rig;
        VirtualHidDevice *mouse = nullptr;
        AnyOkPage *any = silentMouseWithMacro(rig, 23, 30, &mouse); // three packets and the end
        QElapsedTimer clock;
        clock.start();
        QVERIFY(any->ok(1, "3"));
        const qint64 took = clock.elapsed();
        QTRY_COMPARE(keyDataOf(mouse).size(), 4);
        // Four waits without an answer; the timer may fire a little early.
        QVERIFY2(took >= 4 * 100 - 40, qPrintable(QString::number(took)));
        QTest::qWait(300);
        QCOMPARE(keyDataOf(mouse).size(), 4);
    }

    // A mouse pulled out during a transfer stops it; the page lives on.
    void aRemovedMouseStopsTheTransfer()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *mouse = nullptr;
        AnyOkPage *any = silentMouseWithMacro(rig, 24, 30, &mouse);
        QTimer::singleShot(150, &page, [&] {
            rig.bus().unplug(mouse);
            page.updateHidDeviceList({});
            page.hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
        });
        QVERIFY(any->ok(1, "3"));
        QVERIFY(keyDataOf(mouse).size() < 4);
        QVERIFY(!page.m_isMouse0x47Sending);
    }

    // A home-page card of another device clicked while a transfer waits for
    // the mouse: the page stays with the mouse and the transfer ends whole.
    void aCardClickDuringATransferWaitsForIt()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualDeviceScenario s = mouseOf(26);
        s.silent = {0x47};
        VirtualHidDevice *mouse = rig.bus().addDevice(s);
        VirtualHidDevice *kb = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 27));
        const QString mousePath = QString::fromLatin1(recordOf(mouse, "MalvenRGB", 1).hidPath);
        const QString kbPath = QString::fromLatin1(recordOf(kb, "BalmunRGB", 0).hidPath);
        page.updateHidDeviceList({recordOf(mouse, "MalvenRGB", 1), recordOf(kb, "BalmunRGB", 0)});
        waitUntilOpen(page);
        emit page.sigHomePageDeviceItemClicked(mousePath);
        QTRY_COMPARE(page.currentHidPath(), mousePath);
        waitUntilOpen(page);
        addMacro(rig.store, rig.macroPath, "3", 30); // three packets and the end
        AnyOkPage *any = useAnyOkPage(page);
        page.onMouseButtonClicked(4);
        page.onCurIndexChanged_Key(1);
        page.m_isMouse0x47Acked = false;
        bool during = false;
        QTimer::singleShot(150, &page, [&] {
            during = page.m_isMouse0x47Sending;
            emit page.sigHomePageDeviceItemClicked(kbPath);
        });
        QVERIFY(any->ok(1, "3"));
        QVERIFY(during);
        QCOMPARE(page.currentHidPath(), mousePath);
        QTRY_COMPARE(keyDataOf(mouse).size(), 4);
    }

    // A save made while a transfer runs is sent when it ends, not inside it.
    void aSaveDuringATransferWaitsForIt()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *mouse = nullptr;
        AnyOkPage *any = silentMouseWithMacro(rig, 25, 20, &mouse); // two packets and the end
        QTimer::singleShot(50, &page, [&] {
            page.onMouseButtonClicked(0);
            page.onCurIndexChanged_Key(1);
            any->ok(5, "-1");
        });
        QVERIFY(any->ok(1, "3"));
        QTRY_COMPARE(keyDataOf(mouse).size(), 4);
        const QList<QByteArray> sent = keyDataOf(mouse);
        QCOMPARE(sent.at(2), bytesOf({1, 0x47, 1, 0xFF, 0xFF, 0x3A, 5}));
        QCOMPARE(sent.at(3), bytesOf({1, 0x47, 0xFF, 0, 0, 0x3A, 0}));
    }

    // A value the report cannot carry is refused with a toast, never cut.
    void aValueThatDoesNotFitIsRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("remap to 995") << 0 << QByteArray("995");
        QTest::newRow("combination key 9944") << 2 << QByteArray("1,9944");
        QTest::newRow("damaged combination") << 2 << QByteArray("a,b");
    }
    void aValueThatDoesNotFitIsRefused()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *mouse = loadMouse(rig);
        AnyOkPage *any = useAnyOkPage(page);
        page.onMouseButtonClicked(4);
        page.onCurIndexChanged_Key(1);
        QVERIFY(any->ok(type, value));
        QCOMPARE(page.m_notice->text(), QStringLiteral("The assignment cannot be sent to the mouse"));
        QTest::qWait(100);
        QCOMPARE(keyDataOf(mouse).size(), 0);
    }

    // ---- End to end in driver mode ------------------------------------------

    // A key remapped through the protocol sends its target when pressed on
    // the keyboard; after the reset it sends itself again.
    void aRemappedKeyWorksAndResetsOnTheKeyboard()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *kb = loadKeyboard(rig);
        RemapOkPage *remap = useRemapOkPage(page);
        ResetOkPage *reset = useResetOkPage(page);

        auto press = [&](int usage) {
            const int before = kb->countOf(0x04);
            kb->injectInput(vr::keyState(0, {usage}));
            if (!waitForCmd(kb, 0x04, before + 1))
                return QByteArray();
            const QByteArray sent = kb->recordsOf(0x04).last().report;
            kb->injectInput(vr::keyState(0, {}));
            waitForCmd(kb, 0x04, before + 2);
            return sent;
        };
        QCOMPARE(press(0x04), vr::sixKeyOut(0, {0x04}));

        page.onKeyboardClicked(4, QStringLiteral("A"));
        page.onCurIndexChanged_Key(2);
        QVERIFY(remap->ok(0x05));
        QCOMPARE(press(0x04), vr::sixKeyOut(0, {0x05}));

        page.onCurIndexChanged_Key(0);
        QVERIFY(reset->ok());
        QCOMPARE(press(0x04), vr::sixKeyOut(0, {0x04}));
    }

    // A mouse button remapped through the protocol: the mouse gets its 0x47
    // copy, and in driver mode a press of the button sends the key.
    void aRemappedMouseButtonWorksAndResets()
    {
        PageRig rig;
        DDevicePage &page = rig.page;
        VirtualHidDevice *mouse = loadMouse(rig);
        AnyOkPage *any = useAnyOkPage(page);
        ResetOkPage *reset = useResetOkPage(page);

        page.onMouseButtonClicked(4); // Right Click, key code 2
        page.onCurIndexChanged_Key(1);
        QVERIFY(any->ok(0, "4"));
        QTRY_COMPARE(keyDataOf(mouse).size(), 1);

        const int before = mouse->countOf(0x04);
        mouse->injectInput(vr::mouseButtons(2));
        QVERIFY(waitForCmd(mouse, 0x04, before + 1));
        QCOMPARE(reportsOf(mouse, 0x04).last(), vr::sixKeyOut(0, {0x04}));
        mouse->injectInput(vr::mouseButtons(0));
        QVERIFY(waitForCmd(mouse, 0x04, before + 2));
        QCOMPARE(reportsOf(mouse, 0x04).last(), vr::sixKeyOut(0, {}));

        page.onCurIndexChanged_Key(0);
        QVERIFY(reset->ok());
        QCOMPARE(storedType(rig, 2), QStringLiteral("none"));
        const int keysBefore = mouse->countOf(0x04);
        const int buttonsBefore = mouse->countOf(0x40);
        mouse->injectInput(vr::mouseButtons(2));
        QVERIFY(waitForCmd(mouse, 0x40, buttonsBefore + 1));
        QCOMPARE(mouse->recordsOf(0x40).last().byte(6) & 2, 2);
        QCOMPARE(mouse->countOf(0x04), keysBefore);
    }
};

QTEST_MAIN(TestDevicePageKeys)
#include "tst_devicepagekeys.moc"
