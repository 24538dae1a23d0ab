// The key pages of remap, combination, hot key, profile switch, disable,
// launch program, text and reset on a real profile file: what each page
// shows of a stored assignment, what OK stores, the signals, the text cap,
// the twin keys of the one model that has them.

#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dhotkeypage.h"
#include "dkeycombinationpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dresetdefaultpage.h"
#include "mainhidinterface.h"
#include "scratch.h"
#include "textnumber.h"
#include "xmlinterface.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "keypagetests.h"

namespace {

// Only these codes have a name on a fed page. The rows with codes 999, -1 and 200 count on their
// absence here. 224 is 0xE0, yet the combination page shows it as L_CTRL, so modifier names do not
// come from this map.
const QMap<int, QString> kNames = {{4, QStringLiteral("A")},   {5, QStringLiteral("B")},
                                   {43, QStringLiteral("Tab")}, {44, QStringLiteral("Space")},
                                   {224, QStringLiteral("Ctrl")}};

// Finds a widget of the page by object name and type. Plain QWidget is enough where only
// visibility is asked.
template<class W = QWidget>
W *child(QWidget &page, const char *name)
{
    W *w = page.findChild<W *>(QString::fromLatin1(name));
    // findChild also gives null when the name exists on a widget of another class. qFatal ends the
    // whole test program, so callers may use the result without a check.
    if (!w)
        qFatal("no %s on the page", name);
    return w;
}

void clickOk(QWidget &page)
{
    // click() calls the connected slots before it returns. The tests read the file and the spies
    // right after it without running an event loop, so a save that was put off would be missed.
    child<QPushButton>(page, "pushButton_OK")->click();
}

// A macro copy of one step, as the macro page writes it.
QList<MacroStepInfo> oneStep()
{
    // One step is enough, because hasMacroCopy only asks whether the stored list of steps is
    // empty.
    MacroStepInfo step;
    setFixedText(step.mark, "1");
    setFixedText(step.delay, "10");
    setFixedText(step.type, "key");
    setFixedText(step.keyCode, "4");
    setFixedText(step.operateExplain, "down");
    return {step};
}

} // namespace

// Drives each page through its own widgets against a new profile file. A test may put a record in
// with store(), then feed() points a page at the file and key, loadCustomKeyInfo() shows what is
// there, and captures or clicks change it. After OK, items() reads the file back and signal spies
// count the saves. Everything happens in configuration 1, which init() creates.
class TestKeyPagesBasic : public QObject
{
    Q_OBJECT

    testsupport::ScratchDir m_dir{QStringLiteral("keypagesbasic")};
    QString m_profile;
    // The same path as m_profile in the local 8-bit encoding, for the calls that take a char
    // pointer. As a member it outlives feed(), so the pointer handed to a page stays valid until
    // the next init().
    QByteArray m_profilePath;
    xmlInterface m_xml;

    // Gives a page its key, file and key names but does not load the record; most callers do that
    // next. No profile index is set, and the tests look for the saves in configuration 1, so they
    // rely on that being a page's starting index. Without a hid the page knows no model, and one
    // OK then leaves one item.
    void feed(DKeyPage &page, int keyDec, MainHidInterFace *hid = nullptr, const QString &name = QStringLiteral("A"))
    {
        page.setHidAndXmlInterface(hid, &m_xml);
        page.setCurrentKey(keyDec, name);
        page.setXmlPaths("", m_profilePath.constData());
        page.setKeyNameMap(kNames);
    }
    // Writes a record past the pages, so no page signal comes from it. Removing first leaves the
    // key with one record whether or not it had one, which lets a test change a record behind an
    // open page.
    void store(int keyDec, int type, const QByteArray &value)
    {
        const QByteArray code = QByteArray::number(keyDec);
        m_xml.removeCustomKeyInfo(m_profile, "1", code);
        m_xml.addCustomKeyInfo(m_profile, "1", code, "x", QByteArray::number(type), "1", "1", value);
    }
    // The items of configuration 1 as "keyCode:operateType:Value".
    QStringList items() { return keypagetest::itemsOf(m_xml, m_profile, false); }
    // Tells whether configuration 1 holds steps for the macro of this index. A copy without steps
    // counts as absent.
    bool hasMacroCopy(const char *index)
    {
        QList<MacroStepInfo> steps;
        m_xml.getBindMacroItems(m_profile, "1", index, steps);
        return !steps.isEmpty();
    }
    // A page of the given kind that makes one save when run() is called.
    struct Saver
    {
        // Owns the page that run() works on through a plain pointer. Moving a Saver moves the
        // ownership but not the page, so the pointer stays good; run() must not be called once the
        // Saver is gone.
        std::unique_ptr<DKeyPage> page;
        std::function<void()> run;
    };
    Saver saverOf(const QString &kind);

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees the items of another.
    void init()
    {
        m_profile = m_dir.filePath(QStringLiteral("profile.xml"));
        // The scratch directory is shared by the whole class, so the profile of the previous row
        // is still there and has to go first.
        QFile::remove(m_profile);
        m_xml.createXmlFile(m_profile);
        // Gives the tests the configuration they read and write. Its name is also the "Profile 1"
        // entry that the profile switch rows expect.
        m_xml.addConfig(m_profile, "1", "Profile 1", "", "", 0);
        m_profilePath = m_profile.toLocal8Bit();
    }

    // ---- Remap ---------------------------------------------------------------

    // Captures (k<code>) and OK presses (ok) in order: the name shown, the
    // items stored and the number of saves.
    void remapCapture_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("itemsAfter");
        QTest::addColumn<int>("saves");
        // The second k4 adds nothing and the first OK saves. The second OK finds no new capture,
        // so the count stays at 1.
        QTest::newRow("a repeat counts once") << "" << 0 << QStringList{"k4", "k4", "ok", "ok"} << "A"
                                              << QStringList{"7:0:4"} << 1;
        // The same key counts again after a save. If the save left the capture in place, the
        // second k4 would pass for a repeat and the count would be 1.
        QTest::newRow("each save resets the capture")
            << "" << 0 << QStringList{"k4", "ok", "k4", "ok"} << "A" << QStringList{"7:0:4"} << 2;
        // A target read from the file is shown but is not a capture, so OK has nothing to save.
        QTest::newRow("stored target shown, OK writes nothing")
            << "44" << 0 << QStringList{"ok"} << "Space" << QStringList{"7:0:44"} << 0;
        QTest::newRow("a longer name after a short one")
            << "" << 0 << QStringList{"k4", "k44", "ok"} << "Space" << QStringList{"7:0:44"} << 1;
        // Neither -1 nor 999 is in kNames. They must leave the earlier capture of A alone, both in
        // the field and in what OK stores.
        QTest::newRow("unknown keys are ignored")
            << "" << 0 << QStringList{"k4", "k-1", "k999", "ok"} << "A" << QStringList{"7:0:4"} << 1;
        // No OK step is needed here. Two saves still leave one item, since the save for B replaces
        // the one for A.
        QTest::newRow("on-board: each capture saves")
            << "" << 1 << QStringList{"k4", "k5"} << "B" << QStringList{"7:0:5"} << 2;
    }
    void remapCapture()
    {
        QFETCH(QString, stored);
        QFETCH(int, mode);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QStringList, itemsAfter);
        QFETCH(int, saves);
        // The record has to be in the file before the page loads, or the field would start empty.
        if (!stored.isEmpty())
            store(7, DKeyPage::Remap, stored.toUtf8());
        DChangeKeyPage page;
        QSignalSpy saved(&page, &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        feed(page, 7);
        page.loadCustomKeyInfo();
        page.setOnboardMode(mode);
        for (const QString &step : steps) {
            // A step is either "ok" or a k followed by the code; mid(1) drops the k, so "k-1"
            // becomes -1.
            if (step == QLatin1String("ok"))
                clickOk(page);
            else
                page.setCapturedKey(step.mid(1).toInt());
        }
        QCOMPARE(child<QLineEdit>(page, "lineEdit_changForKey")->text(), shown);
        QCOMPARE(items(), itemsAfter);
        QCOMPARE(saved.count(), saves);
        QCOMPARE(child(page, "frame")->isHidden(), mode == 1);
    }

    // The key field shows names only: typed characters never reach it.
    void keyFieldsTakeNoTyping()
    {
        DChangeKeyPage remap;
        DKeyCombinationPage combination;
        // Both pages are used as constructed, without a key or a file, so the fields start empty
        // and text in them could only come from the typing.
        for (QLineEdit *edit : {child<QLineEdit>(remap, "lineEdit_changForKey"),
                                child<QLineEdit>(combination, "lineEdit_keyCombination")}) {
            QTest::keyClicks(edit, QStringLiteral("xyz"));
            QCOMPARE(edit->text(), QString());
        }
    }

    // ---- Combination ---------------------------------------------------------

    void combinationCapture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("itemsAfter");
        // The counts fit one release for each captured key that is not a modifier, plus one for
        // each save. 0xE0, 4 and OK give 1 + 1 = 2; 4 alone gives 1, as nothing is saved.
        QTest::addColumn<int>("softReleases");
        // Modifiers are stored as a bit mask in which 0xE0 is bit 0, 0xE1 bit 1 and so on,
        // followed by a comma and the key. L_CTRL with A is therefore "1,4".
        QTest::newRow("L_CTRL A") << 0 << QList<int>{0xE0, 4} << "L_CTRL+A" << QStringList{"7:2:1,4"} << 2;
        // 0xE4 is bit 4 (16) and 0xE1 is bit 1 (2), together 18. The field keeps the order of
        // pressing, which the stored mask cannot hold.
        QTest::newRow("R_CTRL L_SHIFT A") << 0 << QList<int>{0xE4, 0xE1, 4} << "R_CTRL+L_SHIFT+A"
                                          << QStringList{"7:2:18,4"} << 2;
        QTest::newRow("L_CTRL twice") << 0 << QList<int>{0xE0, 0xE0, 4} << "L_CTRL+A" << QStringList{"7:2:1,4"} << 2;
        // The first two modifiers give 1 + 2 = 3. Had 0xE2 (4) been taken as well, the stored mask
        // would be 7.
        QTest::newRow("third modifier refused")
            << 0 << QList<int>{0xE0, 0xE1, 0xE2, 4} << "L_CTRL+L_SHIFT+A" << QStringList{"7:2:3,4"} << 2;
        // A key without a modifier before it is not taken: the field stays empty and OK stores
        // nothing.
        QTest::newRow("no modifier first") << 0 << QList<int>{4} << "" << QStringList{} << 1;
        // The field still reads L_CTRL+A after the 5, but the finished combination is no longer
        // pending, so OK stores nothing. What the field shows is thus not proof of what OK would
        // save.
        QTest::newRow("B after complete starts over")
            << 0 << QList<int>{0xE0, 4, 5} << "L_CTRL+A" << QStringList{} << 2;
        // A modifier after a finished combination begins a new one. It has no key yet, so OK
        // stores nothing.
        QTest::newRow("modifier after complete replaces")
            << 0 << QList<int>{0xE0, 4, 0xE2} << "L_ALT" << QStringList{} << 1;
        QTest::newRow("on-board saves at once") << 1 << QList<int>{0xE0, 4} << "L_CTRL+A" << QStringList{"7:2:1,4"} << 2;
    }
    // The keys are captured, then OK is pressed (in software mode).
    void combinationCapture()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, keys);
        QFETCH(QString, shown);
        QFETCH(QStringList, itemsAfter);
        QFETCH(int, softReleases);
        DKeyCombinationPage page;
        feed(page, 7);
        page.loadCustomKeyInfo();
        page.setOnboardMode(mode);
        QSignalSpy released(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
        for (int key : keys)
            page.captureKey(key);
        // The on-board row goes without OK, so its item can only come from the captures
        // themselves.
        if (mode == 0)
            clickOk(page);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_keyCombination")->text(), shown);
        QCOMPARE(items(), itemsAfter);
        QCOMPARE(released.count(), softReleases);
    }

    // A stored combination lists its modifiers in bit order; a value this
    // page did not write shows no more than is there.
    void combinationShown_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("L_WIN Tab") << QByteArray("8,43") << "L_WIN+Tab";
        // 18 is 2 + 16, so L_SHIFT (bit 1) comes before R_CTRL (bit 4), whatever order they were
        // pressed in.
        QTest::newRow("bit order") << QByteArray("18,4") << "L_SHIFT+R_CTRL+A";
        QTest::newRow("no key part") << QByteArray("1") << "L_CTRL";
        // 300 is 256 + 32 + 8 + 4. The bits 4, 8 and 32 give L_ALT, L_WIN and R_SHIFT, and the 256
        // has no modifier and is left out.
        QTest::newRow("modifier part above 255") << QByteArray("300,4") << "L_ALT+L_WIN+R_SHIFT+A";
        // 200 is not in kNames, so the modifier is shown without a trailing plus sign or a bare
        // number.
        QTest::newRow("unnamed key") << QByteArray("1,200") << "L_CTRL";
        QTest::newRow("not a number") << QByteArray("x") << "";
    }
    void combinationShown()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, shown);
        store(7, DKeyPage::Combination, value);
        DKeyCombinationPage page;
        QSignalSpy saved(&page, &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        feed(page, 7);
        page.loadCustomKeyInfo();
        QCOMPARE(child<QLineEdit>(page, "lineEdit_keyCombination")->text(), shown);
        // Showing a stored combination does not count as capturing it, so OK right after loading
        // must not write.
        clickOk(page);
        QCOMPARE(saved.count(), 0);
    }

    // ---- Hot key -------------------------------------------------------------

    // Each radio button stores its code, and a stored code checks it.
    void hotKeyCodes_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("code");
        // Code 1 has no radio button, which is why the list jumps from 0 to 2. The next test uses
        // 1 and 12 as its codes without a button.
        const QList<QPair<const char *, int>> rows = {
            {"radioButton_CloseWindow", 0}, {"radioButton_ShowDesktop", 2}, {"radioButton_OpenMyComputer", 3},
            {"radioButton_LockingComputer", 4}, {"radioButton_Copy", 5}, {"radioButton_Cut", 6},
            {"radioButton_Paste", 7}, {"radioButton_Find", 8}, {"radioButton_CreateNew", 9},
            {"radioButton_Print", 10}, {"radioButton_Save", 11}};
        for (const auto &row : rows)
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
    }
    void hotKeyCodes()
    {
        QFETCH(QString, radio);
        QFETCH(int, code);
        DHotKeyPage page;
        feed(page, 7);
        page.loadCustomKeyInfo();
        // For "Show desktop" the button is already checked by the load, so this click changes
        // nothing and OK must store the default just as well.
        child<QRadioButton>(page, radio.toLatin1().constData())->click();
        clickOk(page);
        QCOMPARE(items(), QStringList{QStringLiteral("7:9:%1").arg(code)});

        // A second page has no memory of the click, so the button it checks can only come from the
        // file.
        DHotKeyPage reader;
        feed(reader, 7);
        reader.loadCustomKeyInfo();
        QCOMPARE(reader.checkedCode(), code);
        QVERIFY(child<QRadioButton>(reader, radio.toLatin1().constData())->isChecked());
    }

    // Without a record "Show desktop" is checked; a code without a radio
    // button checks none (the page shows no shortcut it does not store), and
    // OK then stores nothing.
    void hotKeyDefaultsAndUnknownCodes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("itemsAfter");
        // The default is a real choice: OK without touching a button stores code 2. In the other
        // rows the stored code must come through OK unchanged.
        QTest::newRow("no record") << QByteArray() << QStringList{"7:9:2"};
        QTest::newRow("code 1") << QByteArray("1") << QStringList{"7:9:1"};
        QTest::newRow("code 12") << QByteArray("12") << QStringList{"7:9:12"};
    }
    void hotKeyDefaultsAndUnknownCodes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, itemsAfter);
        DHotKeyPage page;
        feed(page, 7);
        page.loadCustomKeyInfo(); // shows "Show desktop"
        if (!stored.isEmpty())
            store(7, DKeyPage::Shortcut, stored);
        // The first load left "Show desktop" checked. This one has to clear it, not merely refrain
        // from checking another button; otherwise OK would overwrite the unknown code with 2.
        page.loadCustomKeyInfo();
        QCOMPARE(page.checkedCode(), stored.isEmpty() ? 2 : -1);
        clickOk(page);
        QCOMPARE(items(), itemsAfter);
    }

    // ---- Profile switch ------------------------------------------------------

    void profileSwitch_data()
    {
        QTest::addColumn<QStringList>("profiles"); // "index:name" in file order
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("selectedIndex");
        // Both the file order and an order by text would put 10 before 2, so only a comparison as
        // numbers gives this list.
        QTest::newRow("numeric order, no record")
            << QStringList{"10:Ten", "2:Two"} << QByteArray() << QStringList{"Profile 1", "Two", "Ten"} << "1";
        QTest::newRow("stored 10") << QStringList{"10:Ten", "2:Two"} << QByteArray("10")
                                   << QStringList{"Profile 1", "Two", "Ten"} << "10";
        // A search by name would stop at the first "Profile 1", which is index 1. Index 2 is
        // selected only if the entry is found by its index.
        QTest::newRow("duplicate names") << QStringList{"2:Profile 1"} << QByteArray("2")
                                         << QStringList{"Profile 1", "Profile 1"} << "2";
        // No profile 7 exists, so the selection falls to index 1. OK then replaces the stored 7
        // with 1, as the check of the items shows.
        QTest::newRow("unknown index") << QStringList{"2:Two"} << QByteArray("7") << QStringList{"Profile 1", "Two"}
                                       << "1";
    }
    void profileSwitch()
    {
        QFETCH(QStringList, profiles);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, listed);
        QFETCH(QString, selectedIndex);
        for (const QString &p : profiles) {
            const QStringList parts = p.split(QLatin1Char(':'));
            m_xml.addConfig(m_profile, parts.at(0).toUtf8(), parts.at(1).toUtf8(), "", "", 0);
        }
        if (!stored.isEmpty())
            store(7, DKeyPage::ProfileSwitch, stored);
        DChangProfilePage page;
        feed(page, 7);
        page.loadCustomKeyInfo();
        QComboBox *combo = child<QComboBox>(page, "comboBox_Profile");
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown.append(combo->itemText(i));
        QCOMPARE(shown, listed);
        // The entry carries the profile's index as its data, because the visible name may occur
        // twice.
        QCOMPARE(combo->currentData().toString(), selectedIndex);
        clickOk(page);
        QCOMPARE(items(), QStringList{QStringLiteral("7:7:") + selectedIndex});

        // Filled anew at each opening: a profile gone since is gone from the list.
        page.loadCustomKeyInfo();
        // The combo box was already filled once. A load that added to the old entries would double
        // the count.
        QCOMPARE(combo->count(), listed.size());
    }

    // A file without profiles lists none, and OK stores no switch to a
    // profile that does not exist.
    void profileSwitchWithoutProfiles()
    {
        // A file of its own, because the one from init() already has a profile. For the same
        // reason the page is set up by hand: feed() would point it at m_profile.
        const QByteArray empty = m_dir.filePath(QStringLiteral("empty.xml")).toLocal8Bit();
        QFile::remove(QString::fromLocal8Bit(empty));
        m_xml.createXmlFile(QString::fromLocal8Bit(empty));
        DChangProfilePage page;
        QSignalSpy saved(&page, &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        page.setHidAndXmlInterface(nullptr, &m_xml);
        page.setCurrentKey(7, QStringLiteral("A"));
        page.setXmlPaths("", empty.constData());
        page.loadCustomKeyInfo();
        QCOMPARE(child<QComboBox>(page, "comboBox_Profile")->count(), 0);
        clickOk(page);
        QCOMPARE(saved.count(), 0);
    }

    // ---- Disable -------------------------------------------------------------

    void disableLeavesOneItem()
    {
        store(7, DKeyPage::Remap, "4");
        DKeyDisablePage page;
        QSignalSpy saved(&page, &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        feed(page, 7, nullptr, QStringLiteral("Tab"));
        page.loadCustomKeyInfo();
        QCOMPARE(child<QLabel>(page, "label_KeyChar")->text(), QStringLiteral("Tab"));
        QVERIFY(child(page, "frame_2")->isHidden());
        // Unlike the remap page, this one saves at every OK. The earlier remap record and the
        // first save are both replaced, so two saves leave one item.
        clickOk(page);
        clickOk(page);
        QCOMPARE(items(), QStringList{"7:5:-1"});
        QCOMPARE(saved.count(), 2);
    }

    // ---- Launch program ------------------------------------------------------

    // OK stores only a program chosen on the page: not before a choice (even
    // when the key holds one), nor after a cancelled chooser or a file that
    // does not exist.
    void launchNeedsAChoice()
    {
        store(7, DKeyPage::LaunchProgram, "/opt/old/program");
        DKeyWithAppPage page;
        QString answer;
        int asked = 0;
        // Takes the place of the file dialog. It gives the answer only when the start folder the
        // page passes is an existing directory; otherwise it returns an empty string, the same as
        // a cancelled dialog.
        page.setAppChooser([&](QWidget *, const QString &, const QString &folder, const QString &) {
            ++asked;
            return QFileInfo(folder).isDir() ? answer : QString();
        });
        QSignalSpy saved(&page, &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        feed(page, 7);
        page.loadCustomKeyInfo();
        QTextEdit *edit = child<QTextEdit>(page, "textEdit_appPath");
        QCOMPARE(edit->toPlainText(), QStringLiteral("/opt/old/program"));
        clickOk(page);
        // The empty answer stands for a cancelled dialog, and the file "missing" is never created.
        // After either one the field and the record must still hold the old program.
        for (const QString &none : {QString(), m_dir.filePath(QStringLiteral("missing"))}) {
            answer = none;
            child<QPushButton>(page, "pushButton_selectAppPath")->click();
            clickOk(page);
        }
        QCOMPARE(asked, 2);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(edit->toPlainText(), QStringLiteral("/opt/old/program"));
        QCOMPARE(items(), QStringList{"7:8:/opt/old/program"});
    }

    // A path outside ASCII is stored as UTF-8 and shown again as it was; a
    // second choice replaces the first; the choice stays for the next key.
    void launchPathRoundTrips()
    {
        // The tag in the name would vanish from the field if the path were shown as rich text.
        const QString first = m_dir.filePath(QStringLiteral("prögrâm 程序 <b>x"));
        const QString second = m_dir.filePath(QStringLiteral("zweites"));
        for (const QString &path : {first, second}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly)); // no extension, not executable
        }
        DKeyWithAppPage page;
        // The chooser reads this variable by reference, so a new value is what the next click
        // returns. The files are picked in reverse order to show that the last choice wins, not
        // the first.
        QString answer = second;
        page.setAppChooser([&](QWidget *, const QString &, const QString &, const QString &) { return answer; });
        feed(page, 7);
        page.loadCustomKeyInfo();
        QTextEdit *edit = child<QTextEdit>(page, "textEdit_appPath");
        child<QPushButton>(page, "pushButton_selectAppPath")->click();
        answer = first;
        child<QPushButton>(page, "pushButton_selectAppPath")->click();
        QCOMPARE(edit->toPlainText(), first);
        clickOk(page);
        QCOMPARE(m_xml.getCustomKeyValue(m_profile, "1", "7"), first.toUtf8());

        feed(page, 8);
        page.loadCustomKeyInfo();
        // Key 8 has no record, so the load empties the field. The page still holds the earlier
        // choice, and the next OK stores it for key 8.
        QCOMPARE(edit->toPlainText(), QString());
        clickOk(page);
        QCOMPARE(m_xml.getCustomKeyValue(m_profile, "1", "8"), first.toUtf8());

        DKeyWithAppPage reader;
        feed(reader, 7);
        reader.loadCustomKeyInfo();
        QCOMPARE(child<QTextEdit>(reader, "textEdit_appPath")->toPlainText(), first);
    }

    // ---- Text ----------------------------------------------------------------

    // The editor keeps at most 5000 UTF-16 units, cut at the insertion
    // point; a character of two units is never cut in half.
    void textCap_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        const QString a4900(4900, QLatin1Char('a'));
        const QString a5000(5000, QLatin1Char('a'));
        const QString b300(300, QLatin1Char('b'));
        // One character outside the Basic Multilingual Plane, which takes two UTF-16 units in a
        // QString.
        const QString smile = QString::fromUcs4(U"\U0001F600");
        // 4900 of 5000 units are used, so only the first 100 of the 300 are taken and the cursor
        // ends at 5000.
        QTest::newRow("paste 300 at the end of 4900")
            << a4900 << 4900 << b300 << false << a4900 + QString(100, QLatin1Char('b')) << 5000;
        // With no room left the paste must change nothing, not even push out the end of the text,
        // and the cursor stays at 2000.
        QTest::newRow("paste into a full text") << a5000 << 2000 << b300 << false << a5000 << 2000;
        QTest::newRow("typed into a full text") << a5000 << 5000 << "x" << true << a5000 << 5000;
        // One unit is free and the character needs two, so it is dropped whole and the text stays
        // at 4999 units.
        QTest::newRow("non-BMP does not fit in one unit")
            << QString(4999, QLatin1Char('a')) << 4999 << smile << false << QString(4999, QLatin1Char('a')) << 4999;
        QTest::newRow("non-BMP fits in two units")
            << QString(4998, QLatin1Char('a')) << 4998 << smile << false << QString(4998, QLatin1Char('a')) + smile
            << 5000;
        // Three units are free. The first character takes two of them; the second would need two
        // and finds one, so the text ends at 4997 + 2 = 4999.
        QTest::newRow("non-BMP pasted across the limit")
            << QString(4997, QLatin1Char('a')) << 4997 << smile + smile << false
            << QString(4997, QLatin1Char('a')) + smile << 4999;
    }
    void textCap()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, inserted);
        QFETCH(bool, typed);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        DKeyWithTextPage page;
        QTextEdit *edit = child<QTextEdit>(page, "textEdit_keyText");
        edit->setPlainText(before);
        QTextCursor c = edit->textCursor();
        c.setPosition(cursor);
        // textCursor() returns a copy, so moving it has no effect on the editor until it is set
        // back.
        edit->setTextCursor(c);
        if (typed) {
            QTest::keyClicks(edit, inserted);
        } else {
            edit->insertPlainText(inserted); // as a paste does
        }
        QCOMPARE(edit->toPlainText(), after);
        QCOMPARE(page.currentText(), after);
        QCOMPARE(edit->textCursor().position(), cursorAfter);
    }

    // A text set whole (a stored text longer than the cap, read back) loses
    // its end, not its start.
    void textSetWholeKeepsItsStart()
    {
        QString stored;
        // Neighbouring characters differ, so it shows which end was cut. Losing the first 200
        // instead of the last 200 would make the text begin 200 characters further into the
        // pattern.
        for (int i = 0; i < 5200; ++i)
            stored.append(QChar(0x4E00 + i % 500));
        store(7, DKeyPage::Text, stored.toUtf8());
        DKeyWithTextPage page;
        feed(page, 7);
        page.loadCustomKeyInfo();
        QCOMPARE(page.currentText(), stored.left(5000));
    }

    // A long CJK text comes back whole, and markup-looking text stays plain.
    void textLoadsWholeAndPlain_data()
    {
        QTest::addColumn<QString>("text");
        QString cjk;
        // Exactly at the cap of 5000 units, so nothing may be cut, while the UTF-8 form is three
        // bytes for each character, 15000 bytes.
        for (int i = 0; i < 5000; ++i)
            cjk.append(QChar(0x4E00 + i % 1000));
        QTest::newRow("5000 CJK characters") << cjk;
        QTest::newRow("markup") << QStringLiteral("<b>bold</b> &amp; <i>x</i>");
        QTest::newRow("lines") << QStringLiteral("one\ntwo");
    }
    void textLoadsWholeAndPlain()
    {
        QFETCH(QString, text);
        DKeyWithTextPage writer;
        feed(writer, 7);
        writer.loadCustomKeyInfo();
        child<QTextEdit>(writer, "textEdit_keyText")->setPlainText(text);
        clickOk(writer);
        QCOMPARE(m_xml.getCustomKeyValue(m_profile, "1", "7"), text.toUtf8());

        DKeyWithTextPage reader;
        feed(reader, 7);
        reader.loadCustomKeyInfo();
        QCOMPARE(reader.currentText(), text);
        // Stored again from another key, it is the same text.
        feed(reader, 8);
        reader.loadCustomKeyInfo();
        child<QTextEdit>(reader, "textEdit_keyText")->setPlainText(text);
        clickOk(reader);
        QCOMPARE(m_xml.getCustomKeyValue(m_profile, "1", "8"), text.toUtf8());
    }

    // OK stores nothing for an empty editor, nor the same text for the same
    // key twice in a row; another key, a key whose record changed meanwhile
    // and a forgotten last text all store again.
    void textSavedOncePerKey()
    {
        DKeyWithTextPage page;
        QSignalSpy saved(&page, &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        QTextEdit *edit = child<QTextEdit>(page, "textEdit_keyText");
        // Acts like opening the page anew for a key: the record is loaded first and the text put
        // in afterwards, as the load also sets the editor.
        auto okWith = [&](int key, const QString &text) {
            feed(page, key);
            page.loadCustomKeyInfo();
            edit->setPlainText(text);
            clickOk(page);
        };
        okWith(7, QString());
        QCOMPARE(saved.count(), 0);
        okWith(7, QStringLiteral("hello"));
        QCOMPARE(saved.count(), 1);
        // The first press repeats OK on the open page and the second comes after the page is
        // opened again. Neither may save.
        clickOk(page);
        okWith(7, QStringLiteral("hello"));
        QCOMPARE(saved.count(), 1);
        okWith(8, QStringLiteral("hello"));
        QCOMPARE(saved.count(), 2);
        QCOMPARE(items(), QStringList({"7:6:hello", "8:6:hello"}));

        // Key 8 now holds a remap, so the text last saved for it is no longer what the file has. A
        // check of the remembered key and text alone would wrongly skip this save.
        store(8, DKeyPage::Remap, "4");
        okWith(8, QStringLiteral("hello"));
        QCOMPARE(saved.count(), 3);
        QCOMPARE(items(), QStringList({"7:6:hello", "8:6:hello"}));

        page.clearLastSavedText();
        okWith(8, QStringLiteral("hello"));
        QCOMPARE(saved.count(), 4);
    }

    // ---- Reset ---------------------------------------------------------------

    // Items before ("key:type:value") and the macro copies; the items and
    // copies after resetting the key, and whether the copy of macro 3 was
    // still there at each pass's signal.
    void reset_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("after");
        // Has one entry for each update signal, so its length is also the number of passes.
        QTest::addColumn<QList<bool>>("copyAtEachPass");
        // In these items type 1 is a macro and its value the macro's index. Key 4 was the last
        // user of macro 3, so the copy must be gone before the signal is sent.
        QTest::newRow("last macro user") << "BalmunRGB" << QStringList{"4:1:3"} << 4 << QStringList{}
                                         << QList<bool>{false};
        QTest::newRow("two macro users") << "BalmunRGB" << QStringList{"4:1:3", "6:1:3"} << 4 << QStringList{"6:1:3"}
                                         << QList<bool>{true};
        // The value is 3 here too, but under type 0 it is a key code and not a use of the macro.
        // The copy stays for key 6.
        QTest::newRow("another function") << "BalmunRGB" << QStringList{"4:0:3", "6:1:3"} << 4
                                          << QStringList{"6:1:3"} << QList<bool>{true};
        // No key uses macro 3, yet the copy stays: only resetting a key that held the macro
        // removes it. The signal comes even though there was nothing to remove.
        QTest::newRow("no record") << "BalmunRGB" << QStringList{"6:0:5"} << 4 << QStringList{"6:0:5"}
                                   << QList<bool>{true};
        QTest::newRow("no key") << "BalmunRGB" << QStringList{"6:1:3"} << -1 << QStringList{"6:1:3"}
                                << QList<bool>{};
        // The first pass removes the item of key 5 while 995 still uses the macro, so the copy
        // stays. The second pass removes the last user and the copy with it.
        QTest::newRow("twins on one macro") << "BalvenRGB" << QStringList{"5:1:3", "995:1:3"} << 5 << QStringList{}
                                            << QList<bool>{true, false};
    }
    void reset()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, before);
        QFETCH(int, key);
        QFETCH(QStringList, after);
        QFETCH(QList<bool>, copyAtEachPass);
        m_xml.addBindMacro(m_profile, "1", oneStep(), "3", "Macro3");
        for (const QString &item : before) {
            const QStringList f = item.split(QLatin1Char(':'));
            store(f.at(0).toInt(), f.at(1).toInt(), f.at(2).toUtf8());
        }
        MainHidInterFace hid(1, model);
        DResetDefaultPage page;
        QList<bool> copies;
        // Looks into the file while the signal is being sent. A check after OK would show only the
        // final state and not the order of removal and signal.
        connect(&page, &DKeyPage::sigShoudUpdateKeyboard, this, [&] { copies.append(hasMacroCopy("3")); });
        feed(page, key, &hid, QStringLiteral("Empty"));
        // The caption comes with setCurrentKey; this test never calls loadCustomKeyInfo.
        QCOMPARE(child<QLabel>(page, "label_KeyChar")->text(), QStringLiteral("Empty"));
        // On-board mode hides this frame on the remap page. Here it must stay, since OK is the
        // only way to start the reset.
        page.setOnboardMode(1);
        QVERIFY(!child(page, "frame")->isHidden());
        clickOk(page);
        QCOMPARE(items(), after);
        QCOMPARE(copies, copyAtEachPass);
    }

    // ---- Twin keys -----------------------------------------------------------

    void twinKeysOnEveryPage_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"remap", "combination", "hotkey", "profile", "disable", "launch", "text"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void twinKeysOnEveryPage()
    {
        QFETCH(QString, kind);
        MainHidInterFace hid(1, QStringLiteral("BalvenRGB"));
        Saver saver = saverOf(kind);
        QSignalSpy updated(saver.page.get(), &DKeyPage::sigShoudUpdateKeyboard);
        feed(*saver.page, 5, &hid);
        saver.page->loadCustomKeyInfo();
        saver.run();
        const QStringList stored = items();
        QCOMPARE(stored.size(), 2);
        QVERIFY(stored.at(0).startsWith(QLatin1String("5:")));
        // mid(1) drops the leading 5, so "5:0:4" must be matched by "995:0:4": the twin gets the
        // same function and value.
        QCOMPARE(stored.at(1), QStringLiteral("995") + stored.at(0).mid(1));
        QCOMPARE(updated.count(), 2);
        QCOMPARE(updated.at(1).at(0).toInt(), 995);
    }
};

// Builds a page of the given kind together with the least input that makes it save. A kind without
// a branch of its own ends up as the disable page.
TestKeyPagesBasic::Saver TestKeyPagesBasic::saverOf(const QString &kind)
{
    Saver s;
    if (kind == QLatin1String("remap")) {
        auto *page = new DChangeKeyPage;
        s.run = [page] {
            page->setCapturedKey(4);
            clickOk(*page);
        };
        s.page.reset(page);
    } else if (kind == QLatin1String("combination")) {
        auto *page = new DKeyCombinationPage;
        s.run = [page] {
            // The modifier has to come first, as the page does not take a key without one.
            page->captureKey(0xE0);
            page->captureKey(4);
            clickOk(*page);
        };
        s.page.reset(page);
    } else if (kind == QLatin1String("launch")) {
        auto *page = new DKeyWithAppPage;
        const QString program = m_dir.filePath(QStringLiteral("program"));
        // Opening for writing creates the file, and the temporary closes it at once. The page
        // would refuse a program that does not exist.
        QFile(program).open(QIODevice::WriteOnly);
        // The path is captured by value because the chooser is called after this function has
        // returned.
        page->setAppChooser([program](QWidget *, const QString &, const QString &, const QString &) { return program; });
        s.run = [page] {
            child<QPushButton>(*page, "pushButton_selectAppPath")->click();
            clickOk(*page);
        };
        s.page.reset(page);
    } else if (kind == QLatin1String("text")) {
        auto *page = new DKeyWithTextPage;
        s.run = [page] {
            child<QTextEdit>(*page, "textEdit_keyText")->setPlainText(QStringLiteral("twin"));
            clickOk(*page);
        };
        s.page.reset(page);
    } else {
        // After a load these pages need no input: the hot key page has "Show desktop" checked, the
        // profile page has profile 1 selected, and the disable page has no choice to make.
        if (kind == QLatin1String("hotkey"))
            s.page.reset(new DHotKeyPage);
        else if (kind == QLatin1String("profile"))
            s.page.reset(new DChangProfilePage);
        else
            s.page.reset(new DKeyDisablePage);
        // The lambda captures the page's address and not s, which is a local variable and gone
        // when run() is called.
        DKeyPage *page = s.page.get();
        s.run = [page] { clickOk(*page); };
    }
    return s;
}

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(TestKeyPagesBasic)
#include "tst_keypagesbasic.moc"
