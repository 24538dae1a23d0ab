// The device page's language refresh: the live texts the form's texts would
// overwrite come back, the selected menu entries are marked again, and the
// three optional key-function entries follow the mode.

#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "dmousepage.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "ui_ddevicepage.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace hidtest;

// Named after the page's friend that reaches its state.
class TestDevicePageTabs : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    // Collects the object names of the marked buttons at any depth below the page. Comparing the
    // whole list catches a missing mark and a surplus one alike.
    static QStringList selectedButtons(DDevicePage &page)
    {
        QStringList names;
        for (CustomButton *button : page.findChildren<CustomButton *>())
            if (button->isSelected())
                names.append(button->objectName());
        return names;
    }

private slots:
    // Runs once before the tests. The name maps sit in the shared data manager, so each page built
    // later sees them. Both maps use the key BalmunRGB but give different names, so swapped header
    // labels would fail the comparison.
    void initTestCase()
    {
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeColors(0);
        data->setProductNameMap({{QStringLiteral("BalmunRGB"), QStringLiteral("K87 Pro")}});
        data->setLikeNameMap({{QStringLiteral("BalmunRGB"), QStringLiteral("Balmun")}});
        setSupportedList();
    }

    // The header shows the current device's names and the profile name;
    // the status labels keep the form's texts until the device reports.
    void liveTextsComeBack()
    {
        DDevicePage page;
        hidStructInfo info;
        setFixedText(info.hidPath, "/dev/hidraw-language");
        setFixedText(info.hidName, "BalmunRGB");
        // The row is made the current device by hand and nothing is opened. The refresh therefore
        // finds names to show but no status reported by a device.
        page.m_oldDeviceItem = page.addDeviceRow(info);
        page.m_strCurrentProfileName = QStringLiteral("Work");
        Ui::DDevicePage *ui = form(page);
        // Stands for a status left from earlier. With no report to restore it, the form's own text
        // has to win, so "Default" is expected below.
        ui->label_Mode->setText(QStringLiteral("2.4G"));

        page.updataAllUI();

        QCOMPARE(ui->label_ProductName->text(), QStringLiteral("K87 Pro"));
        QCOMPARE(ui->label_DeviceName->text(), QStringLiteral("Balmun"));
        QCOMPARE(ui->label_currentProfileName->text(), QStringLiteral("Work"));
        QCOMPARE(ui->label_Mode->text(), QStringLiteral("Default"));
        QCOMPARE(ui->label_State->text(), QString());
    }

    // Without a current device the header keeps the form's texts.
    void withoutADeviceTheHeaderKeepsTheFormTexts()
    {
        DDevicePage page;
        Ui::DDevicePage *ui = form(page);
        // Neither label has this text in the form, so the checks below pass only if the refresh
        // has really written the form's texts again.
        ui->label_ProductName->setText(QStringLiteral("stale"));
        ui->label_DeviceName->setText(QStringLiteral("stale"));
        // The profile name does not depend on a current device: it has to come back although the
        // two device names do not.
        page.m_strCurrentProfileName = QStringLiteral("Profile 3");
        page.updataAllUI();
        QCOMPARE(ui->label_ProductName->text(), QStringLiteral("Product"));
        QCOMPARE(ui->label_DeviceName->text(), QStringLiteral("Keyboard Name"));
        QCOMPARE(ui->label_currentProfileName->text(), QStringLiteral("Profile 3"));
    }

    // Each selected id marks its entry again, and only that one.
    void selectionsAreMarkedAgain_data()
    {
        QTest::addColumn<int>("group"); // 0 key function, 1 light effect, 2 side light
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("marked"); // empty: none

        // The position in the array is the id, so id 3 expects toolButton_Mouse. The loop's bound
        // of 12 is the array's length and has to change with it.
        const char *keyFunctions[] = {"toolButton_Default",  "toolButton_Macro",         "toolButton_RemapKey",
                                      "toolButton_Mouse",    "toolButton_Text",          "toolButton_Disable",
                                      "toolButton_Multimedia", "toolButton_CombinationKey", "toolButton_OpenApp",
                                      "toolButton_Shortcuts", "toolButton_SwitchProfile", "toolButton_Rotate"};
        for (int id = 0; id < 12; ++id)
            QTest::addRow("key %d", id) << 0 << id << keyFunctions[id];
        QTest::addRow("key 19") << 0 << 19 << "toolButton_KeyConfigFunction";
        // Several ids share one entry here: 20, 23 and 27 all mark the backlight entry, as 30 and
        // 34 mark the side-light one.
        for (int id : {20, 23, 27})
            QTest::addRow("key %d", id) << 0 << id << "toolButton_KBLightAbout";
        for (int id : {30, 34})
            QTest::addRow("key %d", id) << 0 << id << "toolButton_SideLightAbout";
        // Ids next to the ones that mark something: 12 and 18 lie between the single entries and
        // 19, 28 and 29 between the two shared groups, and -1 and 35 outside them all.
        for (int id : {-1, 12, 18, 28, 29, 35})
            QTest::addRow("key %d", id) << 0 << id << "";

        // Again the position is the id. The nullptr at 13 keeps the later ids in place: id 13
        // expects no mark, while 14 still expects toolButton_MusicalRhythm.
        const char *effects[] = {"toolButton_Static",  "toolButton_Neon",         "toolButton_Breath",
                                 "toolButton_Wave",    "toolButton_Twinkle",      "toolButton_Snack",
                                 "toolButton_Radar",   "toolButton_Aurora",       "toolButton_Ripple",
                                 "toolButton_SpeedRespond", "toolButton_Reactive", "toolButton_CustomLed",
                                 "toolButton_Cross",   nullptr,                   "toolButton_MusicalRhythm",
                                 "toolButton_AutoRipple", "toolButton_Striation", "toolButton_Fireworks"};
        for (int id = 0; id < 18; ++id)
            QTest::addRow("light %d", id) << 1 << id << (effects[id] ? effects[id] : "");
        for (int id : {-1, 18})
            QTest::addRow("light %d", id) << 1 << id << "";

        const char *side[] = {"toolButton_SideStatic", "toolButton_SideNeon", "toolButton_SideBreath",
                              "toolButton_SideWave", "toolButton_SideCollision", "toolButton_SideClose"};
        for (int id = 0; id < 6; ++id)
            QTest::addRow("side %d", id) << 2 << id << side[id];
        for (int id : {-1, 6})
            QTest::addRow("side %d", id) << 2 << id << "";
    }
    void selectionsAreMarkedAgain()
    {
        QFETCH(int, group);
        QFETCH(int, id);
        QFETCH(QString, marked);
        DDevicePage page;
        // In the order of the group column, so group 1 sets m_selectLedIndex. The other two
        // indexes keep a new page's values, which must mark nothing for the comparison below to
        // hold.
        int *selected[] = {&page.m_selectKeyFunctionIndex, &page.m_selectLedIndex, &page.m_selectSideLedIndex};
        *selected[group] = id;
        // Marks of before the refresh do not survive it.
        page.findChild<CustomButton *>(QStringLiteral("toolButton_MouseDPI"))->setSelected(true);
        // Neither of these two buttons is expected by a row, so a mark left on one of them always
        // fails the comparison.
        page.findChild<CustomButton *>(QStringLiteral("toolButton_MouseScrollAndLogoNeon"))->setSelected(true);

        page.updataAllUI();

        // An empty name has to become an empty list; a list holding one empty string would have
        // size 1 and never match.
        QCOMPARE(selectedButtons(page), marked.isEmpty() ? QStringList() : QStringList{marked});
        // The refresh may only read the index. Even an id without an entry, such as -1 or 35, has
        // to be left as it was.
        QCOMPARE(*selected[group], id);
    }

    // Software mode hides the optional key-function entries; on-board mode
    // shows the backlight and key-function entries, and the side-light one
    // only while the device has reported side-light effects.
    void optionalEntriesFollowTheMode_data()
    {
        QTest::addColumn<int>("onboard");
        QTest::addColumn<QString>("link"); // "none", "empty" (no effects), "open"
        QTest::addColumn<bool>("sideShown");
        // The link has side-light effects here, so it is the mode alone that keeps the entry
        // hidden.
        QTest::newRow("software mode") << 0 << "open" << false;
        QTest::newRow("on-board, no device") << 1 << "none" << false;
        QTest::newRow("on-board, no side effects") << 1 << "empty" << false;
        QTest::newRow("on-board, side effects") << 1 << "open" << true;
    }
    void optionalEntriesFollowTheMode()
    {
        QFETCH(int, onboard);
        QFETCH(QString, link);
        QFETCH(bool, sideShown);
        // Declared before the link and the page, so the bus scope is destroyed after both.
        BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        VirtualHidDevice *device = scope.bus->addDevice(s);
        DDeviceKeyboardLink deviceLink(1);
        // For "empty" the link exists but is never opened, so it has no side-light effects to
        // offer.
        if (link == QLatin1String("open")) {
            deviceLink.openHidDevice(recordOf(device, "BalmunRGB", 0));
            // The list arrives asynchronously after opening. A refresh before it would see no
            // effects and hide the entry.
            QTRY_VERIFY(!deviceLink.getSideLightTypeList().ids.isEmpty());
        }
        DDevicePage page;
        if (link != QLatin1String("none"))
            page.m_currentLink = &deviceLink;
        page.m_onboardMode = onboard;
        Ui::DDevicePage *ui = form(page);
        // The backlight and key-function entries start in the opposite of the state expected, so a
        // refresh that did nothing would fail.
        for (QWidget *w : {ui->toolButton_KBLightAbout, ui->toolButton_SideLightAbout, ui->toolButton_KeyConfigFunction})
            w->setVisible(onboard == 0);

        page.updataAllUI();

        // The page is never shown, so isVisible() would be false for every entry. isHidden() tells
        // whether the entry itself was hidden.
        QCOMPARE(ui->toolButton_KBLightAbout->isHidden(), onboard == 0);
        QCOMPARE(ui->toolButton_KeyConfigFunction->isHidden(), onboard == 0);
        QCOMPARE(ui->toolButton_SideLightAbout->isHidden(), !sideShown);
        // The link is a local object of this test, so the page is made to let go of it before its
        // destructor runs.
        page.m_currentLink = nullptr;
    }

    // For a mouse the list of assigned key codes is read again from the
    // current profile.
    void mouseAssignmentsAreReadAgain()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        xmlInterface xml;
        const QString profile = dir.filePath(QStringLiteral("profile.xml"));
        xml.createXmlFile(profile);
        xml.addConfig(profile, "1", "Profile 1", "", "", 1);
        xml.addConfig(profile, "2", "Profile 2", "", "", 1);
        // Profile 2 holds the codes 32 and 16, profile 1 only 8. An 8 in the result would mean the
        // wrong profile was read.
        xml.addCustomKeyInfo(profile, "2", "32", "Forward", "5", "0", "0", "1");
        xml.addCustomKeyInfo(profile, "2", "16", "Back", "6", "0", "0", "2");
        xml.addCustomKeyInfo(profile, "1", "8", "Middle", "6", "0", "0", "3");

        DDevicePage page;
        page.m_currentHidInfo.type = 1;
        page.m_xml = &xml;
        page.m_profileXmlPath = profile;
        page.m_currentProfileIndex = 2;
        page.m_mousePage = new DMousePage(QStringLiteral("MalvenRGB"), &page);
        page.m_mousePage->loadMouseInfo(QStringLiteral("MalvenRGB"));
        // A leftover from before the refresh: the list has to be replaced, not added to, so 4 must
        // be gone afterwards.
        page.m_customKeyCodeList = {QStringLiteral("4")};

        page.updataAllUI();

        // Sorted in a copy because the order of the codes is not part of the check; 32 was stored
        // before 16.
        QStringList codes = page.m_customKeyCodeList;
        codes.sort();
        QCOMPARE(codes, (QStringList{QStringLiteral("16"), QStringLiteral("32")}));
    }
};

// Supplies the main function with the application object that widgets need. The moc include after
// it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDevicePageTabs)
#include "tst_devicepagelanguage.moc"
