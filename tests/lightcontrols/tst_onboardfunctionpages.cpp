// The key pages of an on-board layer (backlight, keyboard functions, side
// light) on a real layer file: what every option stores, the Bluetooth
// patterns, the options of particular models, immediate saving and OK, and
// that none of them stores a twin key.

#include "dkeyboardlightcustomeventpage.h"
#include "dkeyconfigfunctionpage.h"
#include "dsidelightcustomeventpage.h"
#include "mainhidinterface.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "keypagetests.h"

namespace {

using keypagetest::itemsOf;

// With no template argument this looks up a radio button, which covers the options; frames and
// other widgets need their type spelled out, as in child<QFrame>.
template<class T = QRadioButton>
T *child(QWidget &page, const QString &name)
{
    return keypagetest::namedChild<T>(page, name);
}

void click(QWidget &page, const QString &name)
{
    keypagetest::clickNamed(page, name);
}

// The strings are the values of the "page" column in the data functions. A kind that matches
// neither comparison yields the keyboard function page, so a misspelt row would test that page
// instead of failing here. The caller owns the returned page; the tests hold it in a
// QScopedPointer.
DOnboardKeyPage *makePage(const QString &kind)
{
    if (kind == QLatin1String("backlight"))
        return new DKeyboardLightCustomEventPage;
    if (kind == QLatin1String("side light"))
        return new DSideLightCustomEventPage;
    return new DKeyConfigFunctionPage;
}

} // namespace

// Each test builds its own page, feeds it through open(), clicks options by object name and then
// reads the layer file back with itemsOf(), so the checks are made on what reached the file and
// not on the page's own state.
class TestOnboardFunctionPages : public QObject
{
    Q_OBJECT

    testsupport::ScratchDir m_dir{QStringLiteral("onboardfunctions")};
    // Path of the layer file under test, set again by init() before each test function and each
    // data row.
    QString m_layer;
    xmlInterface m_xml;

    // Fed as the device page opens a page for a key of a layer.
    void open(DOnboardKeyPage &page, MainHidInterFace *hid, int keyDec, int eventType = 20)
    {
        // The default event type of 20 is also used for the side light and keyboard pages in the
        // table tests, which still expect 30 to 34 and 19 in the file. The stored operateType must
        // therefore come from the option, not from this value.
        page.setEventType(eventType);
        page.setHidAndXml(hid, &m_xml);
        page.setKeyInfo(keyDec, QStringLiteral("K"));
        // The pointer from toLocal8Bit() is valid only until this statement ends, because the byte
        // array is a temporary.
        page.setConfigPaths("", m_layer.toLocal8Bit().constData());
        page.setDefaultSelection();
        // Immediate mode comes after the default selection, so the first option is checked before
        // clicks are meant to store. Tests of the OK button switch back with setImmediateMode(0)
        // after calling open().
        page.setImmediateMode(1);
    }

private slots:
    void init()
    {
        // The same file name serves every run, so the copy has to leave a profile without stored
        // items there; otherwise the tests that expect an empty list right after open() would fail
        // on leftovers of the previous row.
        m_layer = m_dir.filePath(QStringLiteral("layer.xml"));
        QVERIFY(keypagetest::copyKeyboardProfile(m_layer));
    }

    // Every option, clicked in immediate mode, stores its (operateType,
    // mode, Value) for the key at once, with both signals.
    void everyOptionStoresItsCodes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("stored");
        struct Row
        {
            const char *page, *option, *stored;
        };
        // The stored text reads operateType, a field that is 1 in every row, mode, Value.
        // StaticMode, "20:1:1:3", is operateType 20, mode 1, Value 3. The Value may itself be a
        // pair with a comma, as in "2,0" for USB. The closing options and LockKeyboard have mode
        // 0.
        const Row rows[] = {
            {"backlight", "OverallLightList", "20:1:1:0"},     {"backlight", "InteractionLightList", "20:1:1:1"},
            {"backlight", "AllLightList", "20:1:1:2"},         {"backlight", "StaticMode", "20:1:1:3"},
            {"backlight", "BrightnessUp", "21:1:1:0"},         {"backlight", "BrightnessDown", "21:1:1:1"},
            {"backlight", "SpeedAdd", "22:1:1:0"},             {"backlight", "SpeedLessen", "22:1:1:1"},
            {"backlight", "DirectionAddOne", "23:1:1:0"},      {"backlight", "DirectionLessenOne", "23:1:1:1"},
            {"backlight", "DirectionLoop", "23:1:1:2"},        {"backlight", "FullColor", "24:1:1:0"},
            {"backlight", "TopColor", "24:1:1:1"},             {"backlight", "BottomColor", "24:1:1:2"},
            {"backlight", "IntoCustomLight01", "25:1:1:0"},    {"backlight", "IntoCustomLight02", "25:1:1:1"},
            {"backlight", "CloseAll", "26:1:0:0"},             {"backlight", "CloseBackLight", "26:1:0:1"},
            {"backlight", "StopBackLight", "26:1:1:0"},        {"backlight", "LightRecording", "27:1:1:0"},
            {"side light", "OverallLightList", "30:1:1:0"},    {"side light", "InteractionLightList", "30:1:1:1"},
            {"side light", "AllLightList", "30:1:1:2"},        {"side light", "BrightnessUp", "31:1:1:0"},
            {"side light", "BrightnessDown", "31:1:1:1"},      {"side light", "SpeedAdd", "32:1:1:0"},
            {"side light", "SpeedLessen", "32:1:1:1"},         {"side light", "FullColor", "33:1:1:0"},
            {"side light", "TopColor", "33:1:1:1"},            {"side light", "BottomColor", "33:1:1:2"},
            {"side light", "CloseSideLight", "34:1:0:2"},      {"side light", "StopSideLight", "34:1:1:0"},
            {"keyboard", "LockKeyboard", "19:1:0:0"},          {"keyboard", "SwitchLoopWin", "19:1:2:0"},
            {"keyboard", "LockWin", "19:1:2:1"},               {"keyboard", "UnlockWin", "19:1:2:2"},
            {"keyboard", "DefaultLayer", "19:1:8:0"},          {"keyboard", "FNLayer", "19:1:8:1"},
            {"keyboard", "FN1Layer", "19:1:8:2"},              {"keyboard", "PowerQuery", "19:1:10:0"},
            {"keyboard", "PowerSaving", "19:1:16:0"},          {"keyboard", "USB", "19:1:11:2,0"},
            {"keyboard", "24G", "19:1:11:1,0"},                {"keyboard", "Lcd_OpenOrClose", "19:1:13:0"},
            {"keyboard", "Lcd_HomeOrView", "19:1:13:1"},       {"keyboard", "LogoAllLight", "19:1:14:2"},
            {"keyboard", "KeyboardShutdown", "19:1:15:0"},
        };
        // The page is part of the row name because option names such as BrightnessUp occur on more
        // than one page. The table leaves out the "radioButton_" prefix of the object names, and
        // it is added here.
        for (const Row &r : rows)
            QTest::addRow("%s %s", r.page, r.option)
                << QString::fromLatin1(r.page) << QStringLiteral("radioButton_") + QLatin1String(r.option)
                << QString::fromLatin1(r.stored);
    }
    void everyOptionStoresItsCodes()
    {
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(QString, stored);
        // The scoped pointer frees the page even when a failed QCOMPARE returns from the test
        // early.
        QScopedPointer<DOnboardKeyPage> p(makePage(page));
        // Both spies exist before the page is opened, so a signal sent during opening would also
        // count and break the expected size of 1.
        QSignalSpy updated(p.data(), &DKeyPage::sigShoudUpdateKeyboard);
        QSignalSpy saved(p.data(), &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        open(*p, nullptr, 4);
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList());
        click(*p, option);
        // The key number comes first in an item: StaticMode clicked for key 4 gives "4:20:1:1:3".
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList({"4:" + stored}));
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).toInt(), 4);
        QCOMPARE(saved.size(), 1);
        // Twice: still one item.
        click(*p, option);
        // The second click must replace the item of key 4, not append another.
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList({"4:" + stored}));
    }

    // OK (when shown) stores the option last clicked, nothing before a
    // click; on the model with twin keys only the key itself is written;
    // another key takes the next click.
    void okTwinKeysAndKeyChanges_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("stored");
        QTest::newRow("backlight") << "backlight" << "radioButton_StopBackLight" << "26:1:1:0";
        QTest::newRow("side light") << "side light" << "radioButton_BrightnessDown" << "31:1:1:1";
        QTest::newRow("keyboard") << "keyboard" << "radioButton_FNLayer" << "19:1:8:1";
    }
    void okTwinKeysAndKeyChanges()
    {
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(QString, stored);
        QScopedPointer<DOnboardKeyPage> p(makePage(page));
        MainHidInterFace twins(1, QStringLiteral("BalvenRGB"));
        QSignalSpy saved(p.data(), &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        open(*p, &twins, 44);
        p->setImmediateMode(0);
        // isVisibleTo() asks whether the frame would be visible if the page were shown, so it
        // gives an answer for a page that is not on screen.
        QVERIFY(child<QFrame>(*p, QStringLiteral("frame"))->isVisibleTo(p.data()));
        // The default option is already checked at this point, yet OK must store nothing: a
        // checked option alone does not count as a choice, a click does.
        click(*p, QStringLiteral("pushButton_OK"));
        QCOMPARE(saved.size(), 0);
        click(*p, option);
        // Outside immediate mode a click only picks the option; the file changes with OK.
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList());
        click(*p, QStringLiteral("pushButton_OK"));
        // Exactly one item is expected, so an extra item for a twin of key 44 would fail the
        // comparison.
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList({"44:" + stored}));
        QCOMPARE(saved.size(), 1);

        // Another key while the page stays open: the option stays checked
        // and the next click stores it for the new key.
        p->setImmediateMode(1);
        QVERIFY(!child<QFrame>(*p, QStringLiteral("frame"))->isVisibleTo(p.data()));
        p->setKeyInfo(5, QStringLiteral("B"));
        QVERIFY(child(*p, option)->isChecked());
        // The option is already checked, so this click does not toggle it. Storing has to react to
        // the click itself, or the new key would get nothing.
        click(*p, option);
        // The item of key 44 stays as it was; the new key adds its own.
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList({"44:" + stored, "5:" + stored}));

        QSignalSpy cancelled(p.data(), &DKeyPage::sigClickedCancel);
        p->setImmediateMode(0);
        click(*p, QStringLiteral("pushButton_Cancel"));
        QCOMPARE(cancelled.size(), 1);
    }

    // Opening a page checks its first option and stores nothing.
    void openingStoresNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("first");
        QTest::newRow("backlight") << "backlight" << "radioButton_OverallLightList";
        QTest::newRow("side light") << "side light" << "radioButton_OverallLightList";
        QTest::newRow("keyboard") << "keyboard" << "radioButton_LockKeyboard";
    }
    void openingStoresNothing()
    {
        QFETCH(QString, page);
        QFETCH(QString, first);
        QScopedPointer<DOnboardKeyPage> p(makePage(page));
        open(*p, nullptr, 4);
        QVERIFY(child(*p, first)->isChecked());
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList());
    }

    // A side-light option after "Close side light" has mode 1 again.
    void sideLightModeFollowsTheOption()
    {
        DSideLightCustomEventPage page;
        open(page, nullptr, 4, 30);
        click(page, QStringLiteral("radioButton_CloseSideLight"));
        click(page, QStringLiteral("radioButton_BrightnessUp"));
        // CloseSideLight has mode 0 ("34:1:0:2"). If that mode were carried over, the item here
        // would read "4:31:1:0:0".
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList({"4:31:1:1:0"}));
    }

    // Bluetooth waits for its pattern; a pattern stores "0,n"; another
    // option closes the patterns again.
    void bluetoothPatterns()
    {
        DKeyConfigFunctionPage page;
        open(page, nullptr, 4, 19);
        auto *patterns = child<QFrame>(page, QStringLiteral("frame_Bluetooth"));
        QVERIFY(!patterns->isVisibleTo(&page));
        click(page, QStringLiteral("radioButton_Bluetooth"));
        QVERIFY(patterns->isVisibleTo(&page));
        // The first pattern is preselected, but as the next check shows, it is not stored until a
        // pattern is clicked.
        QVERIFY(child(page, QStringLiteral("radioButton_Pattern1"))->isChecked());
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList());
        click(page, QStringLiteral("radioButton_Pattern3"));
        // The second number is the pattern's number less one, so Pattern3 gives "0,2" and Pattern1
        // "0,0". Bluetooth shares mode 11 with USB ("2,0") and 24G ("1,0"); the first number tells
        // them apart.
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList({"4:19:1:11:0,2"}));
        click(page, QStringLiteral("radioButton_Pattern1"));
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList({"4:19:1:11:0,0"}));
        click(page, QStringLiteral("radioButton_LockWin"));
        // The item replaces the Bluetooth one, since a key holds a single item.
        QCOMPARE(itemsOf(m_xml, m_layer), QStringList({"4:19:1:2:1"}));
        QVERIFY(!patterns->isVisibleTo(&page));
        QVERIFY(!child(page, QStringLiteral("radioButton_Bluetooth"))->isChecked());

        // Reopened: the patterns are closed again.
        click(page, QStringLiteral("radioButton_Bluetooth"));
        // Only the default selection is repeated here, so this call by itself must hide the
        // patterns and move the check back to the first option.
        page.setDefaultSelection();
        QVERIFY(!patterns->isVisibleTo(&page));
        QVERIFY(child(page, QStringLiteral("radioButton_LockKeyboard"))->isChecked());
    }

    // The options of particular models, and the connection options of
    // on-board editing on the model that hides them.
    void modelOptions_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("lcd");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<bool>("shutdown");
        QTest::newRow("DaglinBTRGB") << "DaglinBTRGB" << true << false << false;
        QTest::newRow("BudrovBTRGB") << "BudrovBTRGB" << true << false << false;
        QTest::newRow("BannikBTRGB") << "BannikBTRGB" << true << false << false;
        QTest::newRow("DaraskBTRGB") << "DaraskBTRGB" << false << true << false;
        QTest::newRow("DambryBTRGB") << "DambryBTRGB" << false << false << true;
        // The control row: a model with none of the three extras, so a frame shown for every model
        // would fail here.
        QTest::newRow("other model") << "BalmunRGB" << false << false << false;
    }
    void modelOptions()
    {
        QFETCH(QString, model);
        QFETCH(bool, lcd);
        QFETCH(bool, logo);
        QFETCH(bool, shutdown);
        MainHidInterFace hid(1, model);
        DKeyConfigFunctionPage page;
        open(page, &hid, 4, 19);
        // frame_7, frame_8 and frame_9 stand for the lcd, logo and shutdown columns in that order.
        QCOMPARE(child<QFrame>(page, QStringLiteral("frame_7"))->isVisibleTo(&page), lcd);
        QCOMPARE(child<QFrame>(page, QStringLiteral("frame_8"))->isVisibleTo(&page), logo);
        QCOMPARE(child<QFrame>(page, QStringLiteral("frame_9"))->isVisibleTo(&page), shutdown);
        // These frames must stay hidden for every model row, whatever extras the model has.
        for (const char *hidden : {"frame_2", "frame_3", "frame_4", "frame_5", "frame_6"})
            QVERIFY(!child<QFrame>(page, QLatin1String(hidden))->isVisibleTo(&page));
        QCOMPARE(child(page, QStringLiteral("radioButton_LogoAllLight"))->text(), QStringLiteral("Logo Overall light"));

        // This part runs for every model row. On-board mode takes away USB and 24G but leaves
        // Bluetooth.
        page.setOnboardMode(true);
        QVERIFY(!child(page, QStringLiteral("radioButton_USB"))->isVisibleTo(&page));
        QVERIFY(!child(page, QStringLiteral("radioButton_24G"))->isVisibleTo(&page));
        QVERIFY(child(page, QStringLiteral("radioButton_Bluetooth"))->isVisibleTo(&page));
        page.setOnboardMode(false);
        QVERIFY(child(page, QStringLiteral("radioButton_USB"))->isVisibleTo(&page));
        // The immediate mode is a mode of its own.
        QVERIFY(!child<QFrame>(page, QStringLiteral("frame"))->isVisibleTo(&page));
    }

    // The options of the keyboard function page exclude one another across
    // their frames.
    void oneKeyboardFunctionAtATime()
    {
        // A model whose row in modelOptions_data() expects the LCD frame, as an LCD option is
        // clicked below.
        MainHidInterFace hid(1, QStringLiteral("DaglinBTRGB"));
        DKeyConfigFunctionPage page;
        open(page, &hid, 4, 19);
        click(page, QStringLiteral("radioButton_Lcd_HomeOrView"));
        QVERIFY(!child(page, QStringLiteral("radioButton_LockKeyboard"))->isChecked());
        // Qt makes radio buttons exclude one another by themselves only within the same parent
        // widget. Options in different frames need more than that, and this click checks it for
        // two options other than the default.
        click(page, QStringLiteral("radioButton_PowerSaving"));
        QVERIFY(!child(page, QStringLiteral("radioButton_Lcd_HomeOrView"))->isChecked());
    }
};

QTEST_MAIN(TestOnboardFunctionPages)
#include "tst_onboardfunctionpages.moc"
