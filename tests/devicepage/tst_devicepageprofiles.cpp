// Software profiles on the device page against virtual devices: loading a
// profile (key marks, the key pages' configuration index, the light reports),
// the profile list and its rows, switching by a row and by a profile-switch
// key, add, import, export, delete, rename, reset and the sleep times.

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dhotkeypage.h"
#include "dkeycombinationpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "drotatemodeselpage.h"
#include "hidtestsupport.h"
#include "virtualinputreports.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "pathsafetext.h"
#include "profilelistitem.h"
#include "profileoperatemenutoolwidget.h"
#include "protocol/handshake.h"
#include "protocol/systemsettings.h"
#include "readonlyfolder.h"
#include "scratch.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

using namespace hidtest;
using testsupport::fileBytes;
using testsupport::ScratchDir;

namespace {

QString userConfigDir()
{
    return DDataManager::getInstance()->getUserConfigDir();
}

// The lines of the `config` element of index in a profile file's text, the
// header line without its index and name.
QStringList configLines(const QByteArray &text, const QByteArray &index)
{
    QStringList lines;
    bool inside = false;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (!inside && line.startsWith("<config index=\"" + index + "\"")) {
            inside = true;
            lines.append(QString::fromUtf8(line.mid(line.indexOf("proFileAppName"))));
            continue;
        }
        if (!inside)
            continue;
        if (line == "</config>")
            break;
        lines.append(QString::fromUtf8(line));
    }
    return lines;
}

// Every call of the protocol a key page gets that the load order is about.
QStringList g_calls;

template<class Page>
class Recording : public Page
{
public:
    explicit Recording(const char *name) : m_name(name) {}
    void setProfileIndex(int profileIndex) override
    {
        g_calls << QStringLiteral("index %1 %2").arg(QLatin1String(m_name)).arg(profileIndex);
        Page::setProfileIndex(profileIndex);
    }
    void loadCustomKeyInfo() override
    {
        g_calls << QStringLiteral("load %1").arg(QLatin1String(m_name));
        Page::loadCustomKeyInfo();
    }

private:
    const char *m_name;
};

// A virtual bus, the store and a page on them; the page goes first.
struct PageRig
{
    BusScope scope;
    xmlInterface store;
    DDevicePage page;
    QString macroPath;
    // What the choosers and the question answer, and what they were asked.
    QString folder;
    QString file;
    QString program;
    bool answer = true;
    QStringList asked;
    PageRig()
    {
        macroPath = userConfigDir() + QStringLiteral("/qarvixMacro.xml");
        store.createXmlFile(macroPath);
        page.setMacroStore(macroPath.toUtf8().constData(), &store);
        page.setFolderChooser([this](QWidget *, const QString &caption, const QString &) {
            asked << caption;
            return folder;
        });
        page.setFileChooser([this](QWidget *, const QString &caption, const QString &, const QString &) {
            asked << caption;
            return file;
        });
        page.setProgramChooser([this](QWidget *, const QString &caption, const QString &, const QString &) {
            asked << caption;
            return program;
        });
        page.setQuestionAsker([this](QWidget *, const QString &, const QString &text) {
            asked << text;
            return answer;
        });
    }
    VirtualHidBus &bus() { return *scope.bus; }
};

} // namespace

class TestDevicePageProfiles : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }
    static QString notice(DDevicePage &page) { return page.m_notice->text(); }
    static QString path(PageRig &rig) { return rig.page.m_profileXmlPath; }

    // Forgets what the device received once every report the page queued so
    // far has reached it.
    static void clearAfterQueued(DDevicePage &page, VirtualHidDevice *d)
    {
        waitUntilQueuedArrived(page, d);
        d->clearRecords();
    }
    // Waits until every report the page queued so far has reached the
    // device (the transport writes in order: a marker last).
    static void waitUntilQueuedArrived(DDevicePage &page, VirtualHidDevice *d)
    {
        QVERIFY2(d && page.m_currentHid, "no device open on the page");
        const int markers = d->countOf(HidReport::CmdLcdClock);
        unsigned char marker[HidReport::Size] = {1, HidReport::CmdLcdClock};
        QVERIFY(page.m_currentHid->writeCmdData(marker, HidReport::Size) >= 0);
        QVERIFY(waitForCmd(d, HidReport::CmdLcdClock, markers + 1));
    }
    static void waitUntilOpen(DDevicePage &page)
    {
        QVERIFY2(testsupport::waitUntil([&page] {
                     return !page.m_profileXmlPath.isEmpty() && page.m_currentHid && page.m_currentHid->isLoopRunning();
                 }),
                 "the page did not open the device");
    }
    static VirtualHidDevice *loadKeyboard(PageRig &rig, const VirtualDeviceScenario &s)
    {
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *kb = rig.bus().addDevice(s);
        const hidStructInfo info = recordOf(kb, s.model.toLatin1().constData(), 0);
        if (!rig.page.updateHidDeviceList({info}))
            rig.page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        waitUntilOpen(rig.page);
        return kb;
    }
    static VirtualHidDevice *loadKeyboard(PageRig &rig, const QString &model = QStringLiteral("BalmunRGB"))
    {
        return loadKeyboard(rig, keyboardWithSerial(model, 30));
    }
    static VirtualHidDevice *loadMouse(PageRig &rig)
    {
        VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
        s.serial = QStringLiteral("%1").arg(31, 32, 10, QLatin1Char('0'));
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *m = rig.bus().addDevice(s);
        rig.page.updateHidDeviceList({recordOf(m, "MalvenRGB", 1)});
        waitUntilOpen(rig.page);
        return m;
    }

    // Profiles added straight to the file (the page reads them when asked).
    static void addProfiles(PageRig &rig, const QList<int> &indexes)
    {
        for (int i : indexes) {
            const QByteArray idx = QByteArray::number(i);
            rig.store.addConfig(path(rig), idx, "P" + idx, "", "", 0);
            rig.page.createDefaultLightItems(i);
            rig.page.createDefaultCustomLightSets(i);
        }
    }
    static QStringList indexesInFile(PageRig &rig)
    {
        QList<IndexNamePair> list;
        rig.store.getConfigList(path(rig), list);
        QStringList out;
        for (const IndexNamePair &p : list)
            out << QString::fromUtf8(p.index);
        return out;
    }
    static QStringList rowIndexes(DDevicePage &page)
    {
        QStringList out;
        for (profileListItem *row : page.m_profileItemList)
            out << row->profileIndex() + (row->isSelected() ? QStringLiteral("*") : QString());
        return out;
    }
    static void openPanel(DDevicePage &page)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(page.eventFilter(form(page)->label_currentProfileName, &press));
        QCOMPARE(page.m_stopPageIndexp, 2);
    }
    static profileListItem *row(DDevicePage &page, const QString &index)
    {
        for (profileListItem *r : page.m_profileItemList)
            if (r->profileIndex() == index)
                return r;
        return nullptr;
    }
    static void press(profileListItem *r, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(r, button, Qt::NoModifier, QPoint(5, 5));
    }
    // Every key, reset and function page stores under this configuration.
    static void verifyPagesUse(DDevicePage &page, int index)
    {
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20, 30})
            QCOMPARE(page.keyPageOfFunction(id)->profileIndex(), index);
    }
    // The profile's backlight runs this effect, from an item of its own.
    static void useBacklight(PageRig &rig, const QByteArray &profile, int effect,
                             int brightness = colorInfoData().ledBrightness)
    {
        colorInfoData light;
        light.ledType = effect;
        light.ledBrightness = brightness;
        rig.store.addLightItem(path(rig), profile, light);
        rig.store.setLightUsingIndex(path(rig), profile, 0, effect);
    }
    static void addAssignment(PageRig &rig, int profile, int keyCode)
    {
        rig.store.addCustomKeyInfo(path(rig), QByteArray::number(profile), QByteArray::number(keyCode), "K", "5",
                                   "1", "1", "0");
    }
    // The area of the right-hand panel and the main tabs checked, each as
    // "keys", "light" or "profile panel".
    static QString shownArea(DDevicePage &page)
    {
        const QWidget *shown = form(page)->stackedWidget_CustomAll->currentWidget();
        if (shown == form(page)->page_ProfileOperate)
            return QStringLiteral("profile panel");
        if (shown == form(page)->page_CustomLed)
            return QStringLiteral("light");
        if (shown == form(page)->page_CustomKey)
            return QStringLiteral("keys");
        return shown->objectName();
    }
    static QString checkedTab(DDevicePage &page)
    {
        QStringList checked;
        if (form(page)->pushButton_Custom->isChecked())
            checked << QStringLiteral("keys");
        if (form(page)->pushButton_Led->isChecked())
            checked << QStringLiteral("light");
        if (form(page)->pushButton_PerformanceChang->isChecked())
            checked << QStringLiteral("profile panel");
        return checked.join(QLatin1Char(','));
    }
    // The checked tab of the tool area (performance, custom list, ...).
    static QAbstractButton *checkedToolTab(DDevicePage &page)
    {
        auto *group = page.findChild<QButtonGroup *>(QStringLiteral("tool area"));
        return group ? group->checkedButton() : nullptr;
    }
    static bool isMarked(DDevicePage &page, int keyCode)
    {
        keyboardButCustom *b = page.m_keyboardPage->getKeyButtonMap().value(keyCode);
        return b && b->isAssigned();
    }

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
        // The model list decides each model's default custom-light file.
        xmlInterface xml;
        QList<HidListItem> items;
        xml.readHidList(QStringLiteral(QARVIX_FIXTURES_DIR "/hidList_models.xml"), items);
        QMap<QString, HidListItem> map;
        QMap<QString, int> keyNums;
        for (const HidListItem &item : qAsConst(items)) {
            map.insert(QString::fromLatin1(item.hidName), item);
            keyNums.insert(QString::fromLatin1(item.hidName), item.keyNum);
        }
        DDataManager::getInstance()->setHidListMap(map);
        DDataManager::getInstance()->setKeyNumMap(keyNums);
    }

    void init()
    {
        QDir(userConfigDir()).removeRecursively();
        QVERIFY(QDir().mkpath(userConfigDir()));
        DDataManager::getInstance()->setIsSynchronize(false);
        g_calls.clear();
    }

    // ---- Loading --------------------------------------------------------

    // Every key page learns the profile before it reads its key again, in
    // the load order; the function pages and the performance page too.
    void loadFeedsEveryPageTheProfileInOrder()
    {
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        const char *names[12] = {"macro", "remap", "combination", "multimedia", "mouse", "disable",
                                 "text",  "switch", "launch",     "reset",      "hotkey", "rotate"};
        page.m_macroCmdPage = new Recording<DMacroCmdPage>(names[0]);
        page.m_changeKeyPage = new Recording<DChangeKeyPage>(names[1]);
        page.m_keyCombinationPage = new Recording<DKeyCombinationPage>(names[2]);
        page.m_multimediaPage = new Recording<DMultimediaPage>(names[3]);
        page.m_mouseKeyPage = new Recording<DMouseKeyPage>(names[4]);
        page.m_keyDisablePage = new Recording<DKeyDisablePage>(names[5]);
        page.m_keyWithTextPage = new Recording<DKeyWithTextPage>(names[6]);
        page.m_changProfilePage = new Recording<DChangProfilePage>(names[7]);
        page.m_keyWithAppPage = new Recording<DKeyWithAppPage>(names[8]);
        page.m_resetDefaultPage = new Recording<DResetDefaultPage>(names[9]);
        page.m_hotKeyPage = new Recording<DHotKeyPage>(names[10]);
        page.m_rotateModeSelPage = new Recording<DRotateModeSelPage>(names[11]);
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            page.keyPageOfFunction(id)->setParent(&page);
        addProfiles(rig, {2});

        page.loadKeyboardProfile(2);
        QStringList expected;
        for (const char *name : names)
            expected << QStringLiteral("index %1 2").arg(QLatin1String(name));
        for (const char *name : names)
            if (qstrcmp(name, "reset") != 0)
                expected << QStringLiteral("load %1").arg(QLatin1String(name));
        QCOMPARE(g_calls, expected);
        QCOMPARE(page.m_currentProfileIndex, 2);
        for (int id : {19, 20, 30})
            QCOMPARE(page.keyPageOfFunction(id)->profileIndex(), 2);
    }

    // A device whose file has another profile current: its key pages store
    // into that profile, not into profile 1.
    void aSaveGoesToTheCurrentProfile()
    {
        PageRig rig;
        {
            // The device was seen before with profile 3 current.
            VirtualHidDevice *kb = loadKeyboard(rig);
            addProfiles(rig, {3});
            rig.store.setProfileIndex(path(rig), 3);
            rig.bus().unplug(kb);
            rig.page.updateHidDeviceList({});
            rig.page.hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
            rig.bus().plug(kb);
            rig.page.updateHidDeviceList({recordOf(kb, "BalmunRGB", 0)});
            rig.page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
            waitUntilOpen(rig.page);
        }
        DDevicePage &page = rig.page;
        QCOMPARE(page.m_currentProfileIndex, 3);
        verifyPagesUse(page, 3);
        page.onKeyboardClicked(4, QStringLiteral("A"));
        page.onCurIndexChanged_Key(5); // disable
        QMetaObject::invokeMethod(page.m_keyDisablePage, "on_pushButton_OK_clicked");
        QVERIFY(rig.store.hasCustomKeyInfo(path(rig), "3", "4"));
        QVERIFY(!rig.store.hasCustomKeyInfo(path(rig), "1", "4"));
    }

    // Keys are marked only with the key or the profile area shown, and a
    // load leaves no mark of the profile before.
    void keyMarks_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("marked");
        QTest::newRow("key area") << 0 << true;
        QTest::newRow("light area") << 1 << false;
        QTest::newRow("profile panel") << 2 << true;
    }
    void keyMarks()
    {
        QFETCH(int, area);
        QFETCH(bool, marked);
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, {2});
        addAssignment(rig, 1, 4);
        addAssignment(rig, 1, 5);
        addAssignment(rig, 2, 6);
        page.m_stopPageIndexp = 0;
        page.loadKeyboardProfile(1);
        QVERIFY(isMarked(page, 4) && isMarked(page, 5));
        page.m_stopPageIndexp = area;
        page.loadKeyboardProfile(2);
        QVERIFY(!isMarked(page, 4));
        QVERIFY(!isMarked(page, 5));
        QCOMPARE(isMarked(page, 6), marked);
        QCOMPARE(page.m_customKeyCodeList, QList<QString>{QStringLiteral("6")});
    }

    // What a load sends: 0x07 and 0x08 for most effects; Musical Rhythm
    // turns synchronisation on whatever is stored and sends no 0x07; Custom
    // rebuilds its list before its 0x07.
    void loadLightReports_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("sends07");
        QTest::addColumn<bool>("synchronised");
        QTest::newRow("wave") << 2 << 0 << true << false;
        QTest::newRow("wave, synchronised") << 2 << 1 << true << true;
        QTest::newRow("musical rhythm") << 100 << 0 << false << true;
        QTest::newRow("custom") << 10 << 0 << true << false;
    }
    void loadLightReports()
    {
        QFETCH(int, effect);
        QFETCH(int, stored);
        QFETCH(bool, sends07);
        QFETCH(bool, synchronised);
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, {2});
        useBacklight(rig, "2", effect, 2);
        rig.store.setSynchronizeStatus(path(rig), "2", stored);
        page.onCurIndexChangedMainPage(1); // the light tab is shown
        clearAfterQueued(page, kb);

        page.loadKeyboardProfile(2);
        QCOMPARE(form(page)->checkBox_LightSynchronize->isChecked(), synchronised);
        QVERIFY(waitForCmd(kb, 0x08));
        if (sends07) {
            QVERIFY(waitForCmd(kb, 0x07));
            const QByteArray r = reportsOf(kb, 0x07).constLast();
            QCOMPARE(int(uchar(r[6])), effect == 10 ? 10 : effect);
        } else {
            QTest::qWait(50);
            QCOMPARE(kb->countOf(0x07), 0);
            QVERIFY(form(page)->toolButton_MusicalRhythm->isSelected());
        }
        if (effect == 10) {
            // The set in use went to the keyboard before the configuration.
            QCOMPARE(page.m_customLightItems.size(), 5);
            const QList<int> commands = commandsWithoutHandshake(kb);
            QVERIFY(commands.contains(0x09));
            QVERIFY(commands.indexOf(0x09) < commands.indexOf(0x07));
        }
        page.stopLightSync();
    }

    // Without the profile file only the index changes; a light record the
    // profile lacks sends nothing for its zone; the mouse loads its three
    // zones and sends each as 0x42.
    void missingFileAndMouseZones()
    {
        {
            PageRig rig;
            VirtualHidDevice *kb = loadKeyboard(rig);
            addProfiles(rig, {2});
            rig.store.setLightUsingIndex(path(rig), "2", 0, 9); // no item of effect 9
            clearAfterQueued(rig.page, kb);
            rig.page.loadKeyboardProfile(2);
            QVERIFY(waitForCmd(kb, 0x08));
            QCOMPARE(kb->countOf(0x07), 0);
            QCOMPARE(rig.page.m_keyboardLedType, 9);
            rig.page.stopLightSync();
        }
        {
            PageRig rig;
            loadKeyboard(rig);
            DDevicePage &page = rig.page;
            QFile::remove(path(rig));
            page.m_customKeyCodeList = {QStringLiteral("4")};
            page.loadKeyboardProfile(7);
            QCOMPARE(page.m_currentProfileIndex, 7);
            QCOMPARE(page.m_customKeyCodeList, QList<QString>{QStringLiteral("4")});
            QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Profile1"));
        }
        PageRig rig;
        VirtualHidDevice *mouse = loadMouse(rig);
        clearAfterQueued(rig.page, mouse);
        rig.page.loadMouseProfile(1);
        QVERIFY(waitForCmd(mouse, 0x42, 3));
        QList<int> zones;
        for (const QByteArray &r : reportsOf(mouse, 0x42))
            zones << r[2];
        QCOMPARE(zones.mid(0, 3), (QList<int>{0, 1, 2}));
        rig.page.stopLightSync();
    }

    // ---- The list -------------------------------------------------------

    // Rows in numeric order with the current one highlighted; the first
    // click on a row switches (the highlighted one too), a second does not;
    // a right press switches like a left one.
    void listAndRowSwitch()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, {10, 2});
        openPanel(page);
        QCOMPARE(rowIndexes(page), (QStringList{"1*", "2", "10"}));
        QCOMPARE(form(page)->textEdit_profileName->toPlainText(), QStringLiteral("Profile1"));

        clearAfterQueued(page, kb);
        press(row(page, "1"));
        // The highlighted row reloads once: the load's side light and the
        // switch's own.
        QVERIFY(waitForCmd(kb, 0x08, 2));
        const int sent = kb->countOf(0x08);
        press(row(page, "1"));
        QTest::qWait(50);
        QCOMPARE(kb->countOf(0x08), sent);

        press(row(page, "10"), Qt::RightButton);
        QCOMPARE(rowIndexes(page), (QStringList{"1", "2", "10*"}));
        QCOMPARE(page.m_currentProfileIndex, 10);
        QCOMPARE(page.m_strCurrentProfileIndex, QStringLiteral("10"));
        QCOMPARE(page.m_strCurrentProfileName, QStringLiteral("P10"));
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("P10"));
        QCOMPARE(form(page)->textEdit_profileName->toPlainText(), QStringLiteral("P10"));
        QCOMPARE(rig.store.getProfileIndex(path(rig)), 10);
        verifyPagesUse(page, 10);
        QCOMPARE(page.m_selectPage, 10);
        page.stopLightSync();
    }

    // The row menu acts on the release over an entry, after closing itself;
    // it offers Export and Delete only.
    void rowMenu()
    {
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, {2});
        openPanel(page);
        profileListItem *r = row(page, "2");
        QMetaObject::invokeMethod(r, "on_pushButton_ProfileOperate_clicked");
        QVERIFY(r->bubble());
        auto *menu = r->bubble()->findChild<proFileOperateMenuToolWidget *>();
        QVERIFY(menu);
        QVERIFY(menu->findChild<QLabel *>(QStringLiteral("label_ModifyNanme"))->isHidden());
        QSignalSpy closed(menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow);
        QSignalSpy deleted(r, &profileListItem::sigDeleteProfile);
        QLabel *label = menu->findChild<QLabel *>(QStringLiteral("label_Delete"));
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &down);
        QCOMPARE(deleted.count(), 0);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &up);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("2"));
        QCOMPARE(indexesInFile(rig), (QStringList{"1"}));
    }

    // Deleting the last profile is refused; deleting the current one makes
    // the lowest current.
    void deleteProfiles()
    {
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        openPanel(page);
        emit row(page, "1")->sigDeleteProfile(QStringLiteral("1"), QStringLiteral("Profile1"));
        QCOMPARE(notice(page), QStringLiteral("Need keep at least one profile"));
        QCOMPARE(indexesInFile(rig), (QStringList{"1"}));

        addProfiles(rig, {3, 5});
        openPanel(page);
        press(row(page, "5"));
        QCOMPARE(page.m_currentProfileIndex, 5);
        emit row(page, "1")->sigDeleteProfile(QStringLiteral("1"), QStringLiteral("Profile1"));
        QCOMPARE(page.m_currentProfileIndex, 5); // another profile: nothing switches
        emit row(page, "5")->sigDeleteProfile(QStringLiteral("5"), QStringLiteral("P5"));
        QCOMPARE(notice(page), QStringLiteral("Delete profile successful"));
        QCOMPARE(indexesInFile(rig), (QStringList{"3"}));
        QCOMPARE(page.m_currentProfileIndex, 3);
        QCOMPARE(rig.store.getProfileIndex(path(rig)), 3);
        QCOMPARE(rowIndexes(page), (QStringList{"3*"}));
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("P3"));
        page.stopLightSync();
    }

    // The export file is named after the profile, made safe for a file
    // name; an existing file gains the profile; a refused export is told.
    void exportProfile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Work" << "Work.xml";
        QTest::newRow("any language") << "Über 名前" << "Über 名前.xml";
        QTest::newRow("separators") << "a/b\\c" << "a_b_c.xml";
        QTest::newRow("control") << "a\tb" << "a_b.xml";
        QTest::newRow("dot dot") << ".." << "Profile2.xml";
        QTest::newRow("empty") << "" << "Profile2.xml";
    }
    void exportProfile()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, {2});
        ScratchDir dir;
        rig.folder.clear();
        page.onExportProfileChildList(QStringLiteral("2"), name);
        QCOMPARE(notice(page), QStringLiteral("Please select save directory first"));

        rig.folder = dir.path();
        page.onExportProfileChildList(QStringLiteral("2"), name);
        QCOMPARE(notice(page), QStringLiteral("Export profile successful"));
        QCOMPARE(QDir(rig.folder).entryList(QDir::Files), QStringList{fileName});
        const QString target = rig.folder + QLatin1Char('/') + fileName;
        page.onExportProfileChildList(QStringLiteral("2"), name);
        QList<IndexNamePair> list;
        rig.store.getConfigList(target, list);
        QCOMPARE(list.size(), 2);
        QCOMPARE(QByteArray(list.at(0).index), QByteArray("2"));

        // A profile the file no longer holds: failure, no file left behind.
        page.onExportProfileChildList(QStringLiteral("9"), QStringLiteral("Gone"));
        QCOMPARE(notice(page), QStringLiteral("Export profile failed"));
        QVERIFY(!QFile::exists(rig.folder + QStringLiteral("/Gone.xml")));
    }

    void fileNameSafeText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("kept") << "Mein Profil ä" << "Mein Profil ä";
        QTest::newRow("dot") << "." << "F";
        QTest::newRow("leading dots kept") << "..a" << "..a";
        QTest::newRow("newline") << "a\nb" << "a_b";
    }
    void fileNameSafeText()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(::fileNameSafeText(name, QStringLiteral("F")), safe);
    }

    // ---- Add, import, rename -------------------------------------------

    // A new profile takes the highest index plus one and the defaults of its
    // model; ten are the most.
    void addProfile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("synchronise");
        QTest::newRow("keyboard") << "BalmunRGB" << "keyboard.xml" << false;
        QTest::newRow("keyboard, synchronised") << "BalmunRGB" << "keyboard.xml" << true;
        QTest::newRow("breath side light") << "DaskelRGB" << "keyboard_side1.xml" << false;
    }
    void addProfile()
    {
        QFETCH(QString, model);
        QFETCH(QString, fixture);
        QFETCH(bool, synchronise);
        PageRig rig;
        loadKeyboard(rig, model);
        DDevicePage &page = rig.page;
        DDataManager::getInstance()->setIsSynchronize(synchronise);
        openPanel(page);
        rig.store.removeElementByIndex(path(rig), "1");
        addProfiles(rig, {7});
        page.on_pushButton_Add_clicked();
        QCOMPARE(notice(page), QStringLiteral("Add profile successful"));
        QCOMPARE(indexesInFile(rig), (QStringList{"7", "8"}));
        ProfileInfo info;
        rig.store.getConfigInfo(path(rig), "8", info);
        QCOMPARE(QByteArray(info.name), QByteArray("Profile8"));
        QCOMPARE(rowIndexes(page), (QStringList{"7", "8"}));

        QByteArray expected = fileBytes(QStringLiteral(QARVIX_FIXTURES_DIR "/profiles/") + fixture);
        if (synchronise)
            expected.replace("SynchronizeStatus=\"0\"", "SynchronizeStatus=\"1\"");
        QCOMPARE(configLines(fileBytes(path(rig)), "8"), configLines(expected, "1"));

        for (int i = 0; i < 8; ++i)
            page.on_pushButton_Add_clicked();
        QCOMPARE(indexesInFile(rig).size(), 10);
        QCOMPARE(indexesInFile(rig).constLast(), QStringLiteral("16"));
        const QByteArray before = fileBytes(path(rig));
        page.on_pushButton_Add_clicked();
        QCOMPARE(notice(page), QStringLiteral("The number of profile has reached the maximum"));
        QCOMPARE(fileBytes(path(rig)), before);
    }

    void addToAnEmptyListAndForAMouse()
    {
        {
            PageRig rig;
            loadKeyboard(rig);
            rig.store.removeElementByIndex(path(rig), "1");
            rig.page.on_pushButton_Add_clicked();
            QCOMPARE(indexesInFile(rig), (QStringList{"2"}));
        }
        PageRig rig;
        loadMouse(rig);
        rig.page.on_pushButton_Add_clicked();
        const QByteArray expected = fileBytes(QStringLiteral(QARVIX_FIXTURES_DIR "/profiles/mouse.xml"));
        QCOMPARE(configLines(fileBytes(path(rig)), "2"), configLines(expected, "1"));
        rig.page.stopLightSync();
    }

    // The imported profile takes the highest index plus one; a file without
    // a profile is refused.
    void importProfile_data()
    {
        QTest::addColumn<QList<int>>("have");
        QTest::addColumn<QString>("added");
        QTest::newRow("1, 2") << QList<int>{2} << "3";
        QTest::newRow("1, 5") << QList<int>{5} << "6";
    }
    void importProfile()
    {
        QFETCH(QList<int>, have);
        QFETCH(QString, added);
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, have);
        ScratchDir dir;
        rig.file = dir.filePath(QStringLiteral("in.xml"));
        rig.store.createXmlFile(rig.file);
        rig.page.on_pushButton_Import_clicked();
        QCOMPARE(notice(page), QStringLiteral("Import profile failed"));
        const QStringList before = indexesInFile(rig);

        rig.store.addConfig(rig.file, "3", "Imported", "", "", 0);
        page.on_pushButton_Import_clicked();
        QCOMPARE(notice(page), QStringLiteral("Import profile successful"));
        QCOMPARE(indexesInFile(rig), before + QStringList{added});
        ProfileInfo info;
        rig.store.getConfigInfo(path(rig), added.toUtf8(), info);
        QCOMPARE(QByteArray(info.name), QByteArray("Imported"));

        rig.file.clear();
        page.on_pushButton_Import_clicked();
        QCOMPARE(notice(page), QStringLiteral("Please select import file first"));
    }

    // OK stores name and program of the current profile and clears the
    // icon; an empty or over-long name and an over-long path are refused.
    void saveNameAndProgram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("toast");
        QTest::newRow("stored") << "Gaming" << "/usr/bin/true" << "Modify profile info successful";
        QTest::newRow("127 bytes") << QString(127, QLatin1Char('n')) << "" << "Modify profile info successful";
        QTest::newRow("empty") << "" << "/usr/bin/true" << "Profile name can't empty";
        QTest::newRow("128 bytes") << QString(64, QChar(0xE4)) << "" << "Profile name is too long";
        QTest::newRow("program 256 bytes") << "Gaming" << QString(256, QLatin1Char('p')) << "Program path is too long";
    }
    void saveNameAndProgram()
    {
        QFETCH(QString, name);
        QFETCH(QString, program);
        QFETCH(QString, toast);
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        rig.store.setConfigInfo(path(rig), "1", "Profile1", "", "icon");
        openPanel(page);
        rig.program = QStringLiteral("/no/such/program");
        page.on_pushButton_selectAppPath_clicked();
        QCOMPARE(form(page)->textEdit_profileLinkProgram->toPlainText(), QString());
        form(page)->textEdit_profileName->setPlainText(name);
        form(page)->textEdit_profileLinkProgram->setPlainText(program);
        const bool stored = toast == QLatin1String("Modify profile info successful");
        page.on_pushButton_OK_clicked();
        QCOMPARE(notice(page), toast);
        ProfileInfo info;
        rig.store.getConfigInfo(path(rig), "1", info);
        QCOMPARE(QString::fromUtf8(info.name), stored ? name : QStringLiteral("Profile1"));
        QCOMPARE(QString::fromUtf8(info.proFileAppName), stored ? program : QString());
        QCOMPARE(QByteArray(info.proFileAppIco), stored ? QByteArray() : QByteArray("icon"));
        // The header's name (a long one is shown cut at its end).
        QCOMPARE(form(page)->label_currentProfileName->fullText(), stored ? name : QStringLiteral("Profile1"));
    }

    // Which picture a profile load puts in front: the keys, unless the
    // model's picture carries its own lit look (transparentImg 1) and the
    // effect is not Custom (10).
    void loadPutsThePictureOrTheKeysInFront_data()
    {
        QTest::addColumn<int>("transparentImg");
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("keysInFront");
        QTest::newRow("plain picture, Wave") << 0 << 2 << true;
        QTest::newRow("plain picture, Custom") << 0 << 10 << true;
        QTest::newRow("lit picture, Wave") << 1 << 2 << false;
        QTest::newRow("lit picture, Custom") << 1 << 10 << true;
    }
    void loadPutsThePictureOrTheKeysInFront()
    {
        QFETCH(int, transparentImg);
        QFETCH(int, effect);
        QFETCH(bool, keysInFront);
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        DDataManager *data = DDataManager::getInstance();
        const QMap<QString, HidListItem> kept = data->getHidListMap();
        QMap<QString, HidListItem> models = kept;
        HidListItem item = models.value(QStringLiteral("BalmunRGB"));
        item.transparentImg = transparentImg;
        models.insert(QStringLiteral("BalmunRGB"), item);
        data->setHidListMap(models);

        colorInfoData light;
        if (!rig.store.getLightItem(path(rig), "1", 0, effect, light)) {
            light.ledKeyboardOrSide = 0;
            light.ledType = effect;
            rig.store.addLightItem(path(rig), "1", light);
        }
        rig.store.setLightUsingIndex(path(rig), "1", 0, effect);
        // Start from the other order, so that the load must choose.
        if (keysInFront)
            page.m_keyboardPage->lower();
        else
            page.m_keyboardImagePage->lower();
        page.loadKeyboardProfile(1);
        data->setHidListMap(kept);

        const QObjectList siblings = page.m_keyboardPage->parentWidget()->children();
        const bool keysAbove =
            siblings.indexOf(page.m_keyboardPage) > siblings.indexOf(page.m_keyboardImagePage);
        QCOMPARE(keysAbove, keysInFront);
        page.stopLightSync();
    }

    // Enter in the name box confirms it like Ok and puts no line break into
    // the name, whichever Enter key and modifier.
    void enterConfirmsTheName_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    }
    void enterConfirmsTheName()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        openPanel(page);
        QTextEdit *edit = form(page)->textEdit_profileName;
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Gaming"));
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit->toPlainText(), QStringLiteral("Gaming"));
        QCOMPARE(notice(page), QStringLiteral("Modify profile info successful"));
        ProfileInfo info;
        rig.store.getConfigInfo(path(rig), "1", info);
        QCOMPARE(QByteArray(info.name), QByteArray("Gaming"));
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Gaming"));

        // An empty box is refused as Ok refuses it.
        edit->clear();
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit->toPlainText(), QString());
        QCOMPARE(notice(page), QStringLiteral("Profile name can't empty"));
        rig.store.getConfigInfo(path(rig), "1", info);
        QCOMPARE(QByteArray(info.name), QByteArray("Gaming"));
    }

    // A name that holds line breaks (pasted, or from an imported file) is
    // kept as it is and drawn on one line: the header, the list row and the
    // profile-switch key page's list.
    void namesWithLineBreaksAreDrawnOnOneLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("LF") << "Day\nNight" << "Day Night";
        QTest::newRow("CR LF") << "Day\r\nNight" << "Day Night";
        QTest::newRow("CR") << "Day\rNight" << "Day Night";
        QTest::newRow("paragraph separator") << QStringLiteral("Day\u2029Night") << "Day Night";
        QTest::newRow("two breaks") << "Day\n\nNight" << "Day  Night";
        QTest::newRow("none") << "Day Night" << "Day Night";
    }
    void namesWithLineBreaksAreDrawnOnOneLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        PageRig rig;
        loadKeyboard(rig);
        DDevicePage &page = rig.page;
        rig.store.setConfigInfo(path(rig), "1", name.toUtf8(), "", "");
        page.loadKeyboardProfile(1);
        openPanel(page);
        ProfileInfo info;
        rig.store.getConfigInfo(path(rig), "1", info);
        QCOMPARE(QString::fromUtf8(info.name), name);
        QCOMPARE(form(page)->label_currentProfileName->text(), shown);
        QLabel *rowLabel = row(page, QStringLiteral("1"))->findChild<QLabel *>(QStringLiteral("label_ProfileName"));
        QVERIFY(rowLabel);
        QCOMPARE(rowLabel->text(), shown);
        // The profile-switch key page of key A.
        page.onKeyboardClicked(4, QStringLiteral("A"));
        page.onCurIndexChanged_Key(10);
        QComboBox *profiles = page.m_changProfilePage->findChild<QComboBox *>(QStringLiteral("comboBox_Profile"));
        QVERIFY(profiles);
        QCOMPARE(profiles->itemText(0), shown);

        // Ok on the edit box stores what it holds (the box itself keeps
        // line breaks as LF) and draws it on one line again.
        form(page)->textEdit_profileName->setPlainText(name);
        page.on_pushButton_OK_clicked();
        QCOMPARE(notice(page), QStringLiteral("Modify profile info successful"));
        QCOMPARE(form(page)->label_currentProfileName->text(), shown);
    }

    // ---- Switches the keyboard asks for ----------------------------------

    // A profile-switch key moves the whole current profile (index text,
    // name, highlight); a key naming a profile the file lacks changes
    // nothing.
    void aSwitchKeyFollowsThroughThePage()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, {2});
        openPanel(page);
        clearAfterQueued(page, kb);
        // The keyboard's key A switches to profile 2 (driver mode).
        rig.store.addCustomKeyInfo(path(rig), "1", "4", "A", "7", "1", "1", "2");
        kb->injectInput(virtualreports::keyState(0, {4}));
        kb->injectInput(virtualreports::keyState(0, {}));
        QVERIFY(testsupport::waitUntil([&page] { return page.m_currentProfileIndex == 2; }));
        QVERIFY(waitForCmd(kb, 0x07));
        QVERIFY(waitForCmd(kb, 0x08));
        QCOMPARE(page.m_currentProfileIndex, 2);
        QCOMPARE(page.m_strCurrentProfileIndex, QStringLiteral("2"));
        QCOMPARE(page.m_strCurrentProfileName, QStringLiteral("P2"));
        QCOMPARE(rowIndexes(page), (QStringList{"1", "2*"}));
        QCOMPARE(rig.store.getProfileIndex(path(rig)), 2);
        verifyPagesUse(page, 2);
        // OK now renames profile 2, not profile 1.
        form(page)->textEdit_profileName->setPlainText(QStringLiteral("Renamed"));
        page.on_pushButton_OK_clicked();
        ProfileInfo info;
        rig.store.getConfigInfo(path(rig), "1", info);
        QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));

        clearAfterQueued(page, kb);
        page.onCustomEventChangProfile(4);
        QCOMPARE(page.m_currentProfileIndex, 2);
        QCOMPARE(rig.store.getProfileIndex(path(rig)), 2);
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("Renamed"));
        page.stopLightSync();
    }

    // The profile-switch key leaves the user where they are: the light area
    // is loaded anew only while it is the area shown; the profile panel and
    // the key area stay, whatever tab they were opened from. A Musical
    // Rhythm profile takes the page to the key area, and to its tab.
    void aSwitchKeyKeepsTheAreaAndItsTab_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("musical");
        QTest::addColumn<QString>("area");
        QTest::newRow("light tab") << "light" << false << "light";
        QTest::newRow("panel opened from the light tab") << "light, panel" << false << "profile panel";
        QTest::newRow("key clicked in the panel opened from the light tab") << "light, panel, key" << false << "keys";
        QTest::newRow("panel opened from the key tab") << "keys, panel" << false << "profile panel";
        QTest::newRow("Musical Rhythm profile from the light tab") << "light" << true << "keys";
    }
    void aSwitchKeyKeepsTheAreaAndItsTab()
    {
        QFETCH(QString, start);
        QFETCH(bool, musical);
        QFETCH(QString, area);
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, {2});
        if (musical)
            useBacklight(rig, "2", 100);
        rig.store.addCustomKeyInfo(path(rig), "1", "4", "A", "7", "1", "1", "2");
        const QStringList steps = start.split(QStringLiteral(", "));
        (steps.first() == QLatin1String("light") ? form(page)->pushButton_Led : form(page)->pushButton_Custom)->click();
        if (steps.contains(QStringLiteral("panel")))
            openPanel(page);
        if (steps.contains(QStringLiteral("key")))
            page.onKeyboardClicked(20, QStringLiteral("Q"));
        QCOMPARE(checkedTab(page), shownArea(page));

        kb->injectInput(virtualreports::keyState(0, {4}));
        kb->injectInput(virtualreports::keyState(0, {}));
        QVERIFY(testsupport::waitUntil([&page] { return page.m_currentProfileIndex == 2; }));
        QCOMPARE(shownArea(page), area);
        QCOMPARE(checkedTab(page), area);
        QCOMPARE(!form(page)->lightOperateFrame->isHidden(), area == QLatin1String("light"));
        QCOMPARE(page.m_stopPageIndexp == 1, area == QLatin1String("light"));
        page.stopLightSync();
    }

    // ---- Reset ----------------------------------------------------------

    // Asked from the performance panel of the profile panel, or of the key
    // area with a key selected: the reset shows the performance panel with
    // its own tab checked.
    void resetProfile_data()
    {
        QTest::addColumn<bool>("keySelected");
        QTest::newRow("profile panel") << false;
        QTest::newRow("key area, a key selected") << true;
    }
    void resetProfile()
    {
        QFETCH(bool, keySelected);
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addProfiles(rig, {2});
        openPanel(page);
        press(row(page, "2"));
        if (keySelected) {
            form(page)->pushButton_Custom->click();
            page.onKeyboardClicked(20, QStringLiteral("Q"));
            QCOMPARE(checkedToolTab(page), form(page)->pushButton_CustomList);
            form(page)->pushButton_Performance->click();
        }
        QCOMPARE(form(page)->stackedWidget_Tool->currentWidget(), form(page)->page_Performance);
        QCOMPARE(checkedToolTab(page), form(page)->pushButton_Performance);
        const QString area = shownArea(page);
        rig.store.setConfigInfo(path(rig), "2", "Mine", "/usr/bin/true", "");
        addAssignment(rig, 2, 4);
        rig.store.setSynchronizeStatus(path(rig), "2", 1);
        DDataManager::getInstance()->setIsSynchronize(true);

        rig.answer = false;
        const QByteArray before = fileBytes(path(rig));
        page.onResetoreCurrentProfile();
        QCOMPARE(rig.asked.constLast(), QStringLiteral("Whether to reset the current profile?"));
        QCOMPARE(fileBytes(path(rig)), before);
        QCOMPARE(kb->profileResetCount(), 0);

        rig.answer = true;
        clearAfterQueued(page, kb);
        page.onResetoreCurrentProfile();
        QCOMPARE(notice(page), QStringLiteral("Reset the current profile successful"));
        QVERIFY(testsupport::waitUntil([kb] { return kb->profileResetCount() == 1; }));
        const QByteArray reset = reportsOf(kb, 0x14).constLast();
        QCOMPARE(reset.left(8), QByteArray::fromHex("0114000000010100"));
        QCOMPARE(reset.mid(8), QByteArray(56, 0));
        ProfileInfo info;
        rig.store.getConfigInfo(path(rig), "2", info);
        QCOMPARE(QByteArray(info.name), QByteArray("Mine"));
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
        QVERIFY(!rig.store.hasCustomKeyInfo(path(rig), "2", "4"));
        QCOMPARE(rig.store.getSynchronizeStatus(path(rig), "2"), 0);
        QVERIFY(!form(page)->checkBox_LightSynchronize->isChecked());
        QCOMPARE(form(page)->stackedWidget_Tool->currentWidget(), form(page)->page_Performance);
        QCOMPARE(checkedToolTab(page), form(page)->pushButton_Performance);
        QCOMPARE(shownArea(page), area);
        QCOMPARE(checkedTab(page), area);
        const QByteArray expected = fileBytes(QStringLiteral(QARVIX_FIXTURES_DIR "/profiles/keyboard.xml"));
        QCOMPARE(configLines(fileBytes(path(rig)), "2"), configLines(expected, "1"));
        page.stopLightSync();
    }

    // The device's profile-switch key (a keyboard key, a mouse button)
    // pressed while the reset question is open waits for the answer: Yes
    // resets the profile asked about and tells the device, No keeps it;
    // then the switch makes profile 2 current, untouched, its reports after
    // the reset's.
    void aSwitchFromTheDeviceWaitsForTheResetQuestion_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<bool>("yes");
        QTest::newRow("keyboard, Yes") << false << true;
        QTest::newRow("keyboard, No") << false << false;
        QTest::newRow("mouse, Yes") << true << true;
        QTest::newRow("mouse, No") << true << false;
    }
    void aSwitchFromTheDeviceWaitsForTheResetQuestion()
    {
        QFETCH(bool, mouse);
        QFETCH(bool, yes);
        PageRig rig;
        VirtualHidDevice *device = mouse ? loadMouse(rig) : loadKeyboard(rig);
        DDevicePage &page = rig.page;
        // Profile 2 is told apart by what it sends: the keyboard's backlight
        // Wave at brightness 1, the mouse's report rate of 1000 Hz (a 1 ms
        // interval).
        QVERIFY(page.appendDefaultProfile(2, "P2", 2, false));
        std::function<bool(const VirtualRecord &)> profileTwoReport;
        if (mouse) {
            rig.store.setFunctionFeature(path(rig), "2", 0, 3);
            rig.store.addCustomKeyInfo(path(rig), "1", "2", "Right", "7", "1", "1", "2");
            addAssignment(rig, 1, 1);
            profileTwoReport = [](const VirtualRecord &r) { return r.cmd() == HidReport::CmdReportRate && r.byte(6) == 1; };
        } else {
            useBacklight(rig, "2", 3, 1);
            rig.store.addCustomKeyInfo(path(rig), "1", "4", "A", "7", "1", "1", "2");
            addAssignment(rig, 1, 6);
            profileTwoReport = [](const VirtualRecord &r) {
                return r.cmd() == HidReport::CmdKeyboardLightConfig && r.byte(2) == 0 && r.byte(6) == 3
                       && r.byte(7) == 1;
            };
        }
        const QByteArray before = fileBytes(path(rig));
        clearAfterQueued(page, device);

        QSignalSpy switchKey(page.m_currentLink, &DDeviceKeyboardLink::sigCustomEventChangProfile);
        bool pressed = false;
        int profileWhileAsked = -1;
        page.setQuestionAsker([&](QWidget *, const QString &, const QString &text) {
            rig.asked << text;
            device->injectInput(mouse ? virtualreports::mouseButtons(2) : virtualreports::keyState(0, {4}));
            device->injectInput(mouse ? virtualreports::mouseButtons(0) : virtualreports::keyState(0, {}));
            pressed = testsupport::waitUntil([&] { return switchKey.size() == 1; });
            profileWhileAsked = page.m_currentProfileIndex;
            return yes;
        });
        if (mouse)
            page.onResetoreMouseCurrentProfile();
        else
            page.onResetoreCurrentProfile();
        QVERIFY(pressed);
        QCOMPARE(profileWhileAsked, 1);

        // The answer's work on profile 1.
        const QByteArray assigned = mouse ? "1" : "6";
        QCOMPARE(rig.store.hasCustomKeyInfo(path(rig), "1", assigned), !yes);
        if (!yes)
            QCOMPARE(configLines(fileBytes(path(rig)), "1"), configLines(before, "1"));
        // Then the switch: profile 2 current and as it was.
        QVERIFY(testsupport::waitUntil([&page] { return page.m_currentProfileIndex == 2; }));
        QCOMPARE(rig.store.getProfileIndex(path(rig)), 2);
        QCOMPARE(form(page)->label_currentProfileName->text(), QStringLiteral("P2"));
        QCOMPARE(configLines(fileBytes(path(rig)), "2"), configLines(before, "2"));
        waitUntilQueuedArrived(page, device);
        const QList<VirtualRecord> records = device->records();
        int reset = -1;
        int profileTwo = -1;
        for (int i = 0; i < records.size(); ++i) {
            if (records.at(i).cmd() == 0x14 && reset < 0)
                reset = i;
            if (profileTwoReport(records.at(i)) && profileTwo < 0)
                profileTwo = i;
        }
        QCOMPARE(reset >= 0, yes);
        QCOMPARE(device->profileResetCount(), yes ? 1 : 0);
        QVERIFY(profileTwo >= 0);
        QVERIFY(reset < profileTwo);
        page.stopLightSync();
    }

    // A profile file that cannot be rewritten: the profile stays, the
    // keyboard gets no reset and the toast says the reset failed.
    void resetWriteFailureKeepsProfileAndKeyboard()
    {
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        DDevicePage &page = rig.page;
        addAssignment(rig, 1, 4);
        const QByteArray before = fileBytes(path(rig));
        rig.answer = true;
        clearAfterQueued(page, kb);
        {
            // The folder refuses the new file the save would rename into place.
            ReadOnlyFolder readOnly(QFileInfo(path(rig)).absolutePath());
            if (!readOnly.effective(path(rig)))
                QSKIP("cannot make a folder read-only here");
            page.onResetoreCurrentProfile();
        }
        QCOMPARE(notice(page), QStringLiteral("Reset the current profile failed"));
        QCOMPARE(fileBytes(path(rig)), before);
        waitUntilQueuedArrived(page, kb);
        QCOMPARE(kb->countOf(0x14), 0);
        QCOMPARE(kb->profileResetCount(), 0);
        page.stopLightSync();
    }

    // ---- Sleep times ----------------------------------------------------

    // The times are checked, sent in the model's report and stored only
    // once the keyboard confirmed them.
    void sleepTimes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<QString>("toast");
        const QString set = QStringLiteral("Sleep time has been set");
        QTest::newRow("equal") << "BormetRGB" << 600 << 600 << set;
        QTest::newRow("1800 s") << "BormetRGB" << 120 << 1800 << set;
        QTest::newRow("0x14 report") << "BuraskBTRGB" << 120 << 600 << set;
        QTest::newRow("light longer") << "BormetRGB" << 601 << 600
                                      << "The time when the light enters sleep cannot be longer than the "
                                         "keyboard enters sleep";
        QTest::newRow("too short") << "BormetRGB" << 120 << 299 << "Keyboard enters sleep time is too short";
        QTest::newRow("too long") << "BormetRGB" << 120 << 65580 << "Sleep time is too long";
    }
    void sleepTimes()
    {
        QFETCH(QString, model);
        QFETCH(int, light);
        QFETCH(int, keyboard);
        QFETCH(QString, toast);
        PageRig rig;
        VirtualHidDevice *kb = loadKeyboard(rig, model);
        DDevicePage &page = rig.page;
        clearAfterQueued(page, kb);
        page.onLightAndKeyboardSleepTime(light, keyboard, 1);
        QCOMPARE(notice(page), toast);
        int storedLight = 0, storedKeyboard = 0;
        rig.store.getSleepTime(path(rig), "1", storedLight, storedKeyboard);
        if (toast != QLatin1String("Sleep time has been set")) {
            QCOMPARE(storedKeyboard, 10);
            QCOMPARE(kb->sleepTimes().keyboardSeconds, VirtualDeviceScenario::keyboard().keyboardSleepSeconds);
            return;
        }
        QCOMPARE(storedLight, light);
        QCOMPARE(storedKeyboard, keyboard / 60);
        QCOMPARE(DDataManager::getInstance()->getProhibitSleepStatus(), 1);
        QCOMPARE(kb->sleepTimes().lightSeconds, light);
        QCOMPARE(kb->sleepTimes().keyboardSeconds, keyboard);
        if (model == QLatin1String("BuraskBTRGB")) {
            const QByteArray r = reportsOf(kb, 0x14).constLast();
            QCOMPARE(r.left(14), QByteArray::fromHex("0114010000010000000078025801"));
        } else {
            QByteArray sleepReport;
            for (const QByteArray &r : reportsOf(kb, 0x01))
                if (r[17] != 0)
                    sleepReport = r;
            QCOMPARE(sleepReport.left(18), QByteArray::fromHex("0101000000010000000000000000") + QByteArray::fromHex(
                                                   QByteArray::number(light, 16).rightJustified(4, '0')
                                                   + QByteArray::number(keyboard, 16).rightJustified(4, '0')));
        }
    }

    // Without the keyboard's acknowledgement, or when it comes only after the
    // page's wait of a second, the times are not stored; while the wait runs
    // the performance page takes nothing. The late acknowledgement is held
    // back until the page's own clock has passed its second, so it comes
    // late however slowly the page gets there: a page that gives up then
    // never sees it during its wait, and it changes nothing afterwards; a
    // page that waited longer would take it.
    void sleepTimesUnconfirmed_data()
    {
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("never") << false;
        QTest::newRow("late") << true;
    }
    void sleepTimesUnconfirmed()
    {
        QFETCH(bool, acknowledged);
        PageRig rig;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BormetRGB"), 30);
        s.sleepAckDelayMs = acknowledged ? 0 : -1;
        VirtualHidDevice *kb = loadKeyboard(rig, s);
        DDevicePage &page = rig.page;
        if (acknowledged)
            kb->holdAnswers(HidReport::CmdHandshake, true);
        testsupport::RunOnceWhen lateAck(
            [&] { return acknowledged && page.m_isSleepTimeWaiting && page.m_elapsedTimer.elapsed() >= 1000; },
            [kb] { kb->holdAnswers(HidReport::CmdHandshake, false); });
        bool disabledDuringWait = false;
        QTimer::singleShot(100, &page, [&] { disabledDuringWait = !page.m_performancePage->isEnabled(); });
        page.onLightAndKeyboardSleepTime(300, 900, 0);
        QVERIFY(disabledDuringWait);
        QVERIFY(page.m_performancePage->isEnabled());
        QCOMPARE(notice(page), QStringLiteral("Sleep time set failed"));
        if (acknowledged) {
            QSignalSpy acks(page.m_currentLink, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
            kb->holdAnswers(HidReport::CmdHandshake, false);
            QTRY_VERIFY(acks.count() >= 1);
            QCOMPARE(notice(page), QStringLiteral("Sleep time set failed"));
        }
        int storedLight = 0, storedKeyboard = 0;
        rig.store.getSleepTime(path(rig), "1", storedLight, storedKeyboard);
        QCOMPARE(storedKeyboard, 10);
    }

    // Another keyboard's confirmation does not count for the current one.
    void sleepTimesConfirmedByAnotherKeyboard()
    {
        PageRig rig;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BormetRGB"), 30);
        s.sleepAckDelayMs = -1;
        VirtualHidDevice *current = loadKeyboard(rig, s);
        DDevicePage &page = rig.page;
        VirtualHidDevice *other = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 32));
        if (!page.updateHidDeviceList({recordOf(current, "BormetRGB", 0), recordOf(other, "BormetRGB", 0)}))
            page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        QVERIFY(testsupport::waitUntil([&] { return page.getDeviceLinkMap().contains(other->vendorPath()); }));
        DDeviceKeyboardLink *otherLink = page.getDeviceLinkMap().value(other->vendorPath());
        QVERIFY(otherLink != page.m_currentLink);
        QTimer::singleShot(50, otherLink, [otherLink] { emit otherLink->sigSleepTimeSetSuccessful(); });
        page.onLightAndKeyboardSleepTime(300, 900, 0);
        QCOMPARE(notice(page), QStringLiteral("Sleep time set failed"));
    }

    // A keyboard that goes away during the wait ends it unconfirmed.
    void sleepTimesOfARemovedKeyboard()
    {
        PageRig rig;
        VirtualDeviceScenario s = keyboardWithSerial(QStringLiteral("BormetRGB"), 30);
        s.sleepAckDelayMs = -1;
        VirtualHidDevice *kb = loadKeyboard(rig, s);
        DDevicePage &page = rig.page;
        QTimer::singleShot(50, &page, [&] { rig.bus().unplug(kb); });
        page.onLightAndKeyboardSleepTime(300, 900, 0);
        QCOMPARE(notice(page), QStringLiteral("Sleep time set failed"));
        QVERIFY(!page.m_currentHid || page.m_currentHid->isDeviceGone());
        int storedLight = 0, storedKeyboard = 0;
        rig.store.getSleepTime(path(rig), "1", storedLight, storedKeyboard);
        QCOMPARE(storedKeyboard, 10);
    }
};

QTEST_MAIN(TestDevicePageProfiles)
#include "tst_devicepageprofiles.moc"
