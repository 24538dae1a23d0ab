// The soft keyboard and its key: the layouts and key-name maps read from the
// shipped layout files, marking keys while a combination is entered, the
// resets, restyling, and the key's texts, states and pointer handling.

#include "ddatamanager.h"
#include "dsoftkeyboardpage.h"
#include "readablecolor.h"
#include "softkeyboardbutcustom.h"

#include <QFrame>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The first two names are put in the model map by initTestCase, with numbers 91 and 55. The third
// is left out of it on purpose, so that a page asked for it falls back to the layout the rows
// below call 31.
const QString kModel91 = QStringLiteral("Iso91Board");
const QString kModel55 = QStringLiteral("NoFileBoard");
const QString kUnlisted = QStringLiteral("NotInTheList");

// The live keys of a page (keys of an earlier layout are hidden until they
// are deleted; the others show whenever the page does).
QList<SoftKeyboardButCustom *> liveKeys(DSoftKeyboardPage &page)
{
    // isVisibleTo(&page) asks whether a key would show if the page did, so this also works on a
    // page that was never shown. isVisible() would be false for every key there and the list would
    // come back empty.
    QList<SoftKeyboardButCustom *> keys;
    for (SoftKeyboardButCustom *key : page.findChildren<SoftKeyboardButCustom *>()) {
        if (key->isVisibleTo(&page))
            keys.append(key);
    }
    return keys;
}

// Gives the first live key with this code, or null when the layout has none. Many callers click
// the result without a check, so they may only ask for codes the loaded layout holds.
SoftKeyboardButCustom *keyOf(DSoftKeyboardPage &page, int keyDec)
{
    for (SoftKeyboardButCustom *key : liveKeys(page)) {
        if (key->getKeyDec() == keyDec)
            return key;
    }
    return nullptr;
}

void deleteOldKeys()
{
    // Objects handed to deleteLater() go only when a DeferredDelete event is delivered, and a test
    // function does not return to the event loop by itself. Sending those events here lets the
    // caller count children without the replaced keys.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Read from the data manager at each call and not cached, so the expected colour follows a theme
// loaded in the middle of a test. The value is a bare "r,g,b" list, which the callers wrap in
// rgb().
QString markColour()
{
    return DDataManager::getInstance()->getThemeColors().TextCheckedColor;
}

// The underline of a style-0 key, drawn in the theme's mark colour.
bool underlined(const SoftKeyboardButCustom *key)
{
    // Both the caption colour and the one-pixel border must match. The pointer gives a key this
    // same look, so a true result proves a mark only if the pointer is not over the key. The rgb()
    // form fits keys styled by a page; a key with no theme applied has hex colours and would not
    // match.
    const QString sheet = key->styleSheet();
    return sheet.startsWith(QStringLiteral("color:rgb(%1);").arg(markColour()))
           && sheet.contains(QStringLiteral("border-bottom: 1px solid rgb(%1);").arg(markColour()));
}

// Delivers the event straight to the widget and synchronously, so hovering can be tested without
// moving the real cursor or showing a window.
void sendEnter(QWidget *w)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget *w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

// A style-1 key that records the presses that reach the button itself.
class RecordingKey : public SoftKeyboardButCustom
{
public:
    using SoftKeyboardButCustom::SoftKeyboardButCustom;
    // Counted before the call is passed to the base class, so it shows that the event reached the
    // handler whatever the base then does with it. The inherited constructor takes the style
    // number, and styleOneSignals builds one key of each style.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        SoftKeyboardButCustom::mousePressEvent(event);
    }
};

// Expected sheets of a key that no page or theme has styled yet, with the final digit giving the
// style. The face is kept apart because it stays the same when the caption part changes: a full
// sheet is the caption part followed directly by the face, as in kNormal0 + kFace0. Comparisons
// are exact, so spacing and order matter.
const QString kNormal0 =
    QStringLiteral("color:#c3c3c3; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;");
const QString kUnderline0 =
    QStringLiteral("color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid #FF3135; border-radius:3px;");
const QString kFace0 = QStringLiteral("background-color:#4b4b4b;");
const QString kNormal1 =
    QStringLiteral("color:#f5f5f5; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;");
// A style-1 key is outlined on all four sides (border), where style 0 only gets a line below
// (border-bottom).
const QString kFrame1 =
    QStringLiteral("color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border: 1px solid #FF3135; border-radius:3px;");
const QString kFace1 = QStringLiteral("background-color:#1e1e1e;");

} // namespace

// Qt Test calls the private slots by name, and a slot ending in _data fills the table for the test
// it is named after. Each test builds its own pages or keys; what they share is the DDataManager
// singleton, which holds the model map and the current theme.
class TestSoftKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void layouts_data();
    void layouts();
    void keyNames_data();
    void keyNames();
    void unknownLayoutGivesNothing();
    void reloadReplacesKeys();
    void parseRules();
    void layoutFilesAreCurrent();

    void markingInCombinationEntry();
    void otherPagesMarkNothing();
    void resetKeyToDefault();
    void themeRestylesPageAndKeys();

    void keyTexts_data();
    void keyTexts();
    void assignedCaption();
    void keyStatesAndLeave();
    void styleOneSignals();
    void keyTheme();
};

// Runs once before all tests. The map only ties a model name to its layout number; the keys
// themselves are read when a page loads that model.
void TestSoftKeyboard::initTestCase()
{
    QMap<QString, HidListItem> models;
    HidListItem item91;
    item91.LanguageNum = 91;
    models.insert(kModel91, item91);
    HidListItem item55;
    item55.LanguageNum = 55;
    models.insert(kModel55, item55);
    DDataManager::getInstance()->setHidListMap(models);
}

// Runs before every test and every data row. themeRestylesPageAndKeys leaves theme 2 loaded in the
// shared data manager, so without this the later tests would start from the wrong colours.
void TestSoftKeyboard::init()
{
    DDataManager::getInstance()->loadThemeColors(0);
}

// Geometry is x, y, width, height inside the page. Rows of keys lie 24 apart, 21 for the key and 3
// for the gap, so a key two rows tall is 21 + 3 + 21 = 45 high, like the keypad plus and the tall
// enter.
void TestSoftKeyboard::layouts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("keyDec");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("unlisted model: 31, keypad plus") << kUnlisted << 103 << 87 << QRect(665, 55, 23, 45);
    QTest::newRow("31 space") << kUnlisted << 103 << 44 << QRect(124, 127, 234, 21);
    QTest::newRow("31 backslash key") << kUnlisted << 103 << 49 << QRect(421, 55, 42, 21);
    QTest::newRow("31 pause") << kUnlisted << 103 << 72 << QRect(538, 2, 23, 21);
    QTest::newRow("91 tall enter") << kModel91 << 104 << 40 << QRect(427, 55, 36, 45);
    QTest::newRow("91 key 100") << kModel91 << 104 << 100 << QRect(53, 103, 23, 21);
    // The narrow shift ends at 15 + 32 = 47, which leaves room for key 100 at x 53 in the same
    // row.
    QTest::newRow("91 left shift") << kModel91 << 104 << 225 << QRect(15, 103, 32, 21);
    QTest::newRow("91 Q moved") << kModel91 << 104 << 20 << QRect(64, 55, 23, 21);
}

void TestSoftKeyboard::layouts()
{
    QFETCH(QString, model);
    QFETCH(int, keyCount);
    QFETCH(int, keyDec);
    QFETCH(QRect, geometry);

    DSoftKeyboardPage page;
    QCOMPARE(page.size(), QSize(700, 150));
    QVERIFY(liveKeys(page).isEmpty());
    // The spy must exist before the load, because the signal is sent during loadKeyboardInfo and
    // not later from the event loop.
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    page.loadKeyboardInfo(model);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(liveKeys(page).size(), keyCount);
    SoftKeyboardButCustom *key = keyOf(page, keyDec);
    QVERIFY(key);
    QCOMPARE(key->geometry(), geometry);
    QCOMPARE(key->parentWidget(), &page);

    // Loaded while hidden, the keys show with the page; a layout loaded on
    // the shown page shows at once, and the earlier keys stay hidden.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(key->isVisible());
    // Loading the same model again still builds a new set of keys. The count of live keys stays
    // the same because the old set is hidden at once.
    page.loadKeyboardInfo(model);
    const QList<SoftKeyboardButCustom *> again = liveKeys(page);
    QCOMPARE(again.size(), keyCount);
    for (SoftKeyboardButCustom *k : again)
        QVERIFY(k->isVisible());
    // The old pointer can still be used here: its key is waiting for deferred deletion, and no
    // event loop has run since the reload.
    QVERIFY(!key->isVisible());
}

void TestSoftKeyboard::keyNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyDec");
    QTest::addColumn<QString>("name");

    QTest::newRow("31 key 52") << kUnlisted << 52 << QStringLiteral("' \"");
    QTest::newRow("31 key 49") << kUnlisted << 49 << QStringLiteral("\\|");
    QTest::newRow("31 key 36") << kUnlisted << 36 << QStringLiteral("7&");
    QTest::newRow("31 left alt") << kUnlisted << 226 << QStringLiteral("Alt/Option");
    QTest::newRow("31 esc") << kUnlisted << 41 << QStringLiteral("Esc");
    QTest::newRow("31 key 51") << kUnlisted << 51 << QStringLiteral("; :");
    QTest::newRow("31 key 50") << kUnlisted << 50 << QStringLiteral("#~");
    QTest::newRow("31 key 100") << kUnlisted << 100 << QStringLiteral("\\|");
    QTest::newRow("31 key 35") << kUnlisted << 35 << QStringLiteral("6^");
    // These names are the same in both layouts, so each is checked twice. The tag keeps the row
    // names apart. Several of the codes have no key on the board and exist in the name map only.
    for (const QString &model : {kUnlisted, kModel91}) {
        const QByteArray tag = model == kUnlisted ? "31 " : "91 ";
        QTest::newRow(tag + "Fn") << model << -10 << QStringLiteral("Fn");
        QTest::newRow(tag + "FN1") << model << -20 << QStringLiteral("FN1");
        QTest::newRow(tag + "Logo") << model << 765 << QStringLiteral("Logo");
        QTest::newRow(tag + "right win") << model << 231 << QStringLiteral("Win/Command");
        QTest::newRow(tag + "calculator") << model << 215 << QStringLiteral("Calculator");
        QTest::newRow(tag + "FN") << model << 251 << QStringLiteral("FN");
        QTest::newRow(tag + "yen") << model << 137 << QStringLiteral("￥|-");
        QTest::newRow(tag + "135") << model << 135 << QStringLiteral("\\-");
        QTest::newRow(tag + "muhenkan") << model << 139 << QStringLiteral("無変換");
        QTest::newRow(tag + "henkan") << model << 138 << QStringLiteral("変換");
        QTest::newRow(tag + "kana") << model << 136 << QStringLiteral("カタカナ/ひらかな");
    }
    // The same codes carry other captions here than in layout 31: key 51 is "; :" there and "Ç"
    // here, key 35 is "6^" there and "6¨" here. A name left over from the other layout would fail
    // these rows.
    QTest::newRow("91 key 47") << kModel91 << 47 << QStringLiteral("´ `");
    QTest::newRow("91 key 51") << kModel91 << 51 << QStringLiteral("Ç");
    QTest::newRow("91 key 52") << kModel91 << 52 << QStringLiteral("~^");
    QTest::newRow("91 key 50") << kModel91 << 50 << QStringLiteral("] }");
    QTest::newRow("91 key 48") << kModel91 << 48 << QStringLiteral("[ {");
    QTest::newRow("91 key 35") << kModel91 << 35 << QStringLiteral("6¨");
    QTest::newRow("91 key 100") << kModel91 << 100 << QStringLiteral("\\|");
    QTest::newRow("91 caps") << kModel91 << 57 << QStringLiteral("CapsLK");
}

void TestSoftKeyboard::keyNames()
{
    QFETCH(QString, model);
    QFETCH(int, keyDec);
    QFETCH(QString, name);

    DSoftKeyboardPage page;
    page.loadKeyboardInfo(model);
    const QMap<int, QString> names = page.getKeyNameMap();
    // Checked first because value() returns an empty string for a missing code, which would look
    // like an empty name. The key itself is then compared only if it exists, since the map also
    // names codes that are not on the board.
    QVERIFY2(names.contains(keyDec), qPrintable(QString::number(keyDec)));
    QCOMPARE(names.value(keyDec), name);
    // The key stores the name as its caption.
    if (SoftKeyboardButCustom *key = keyOf(page, keyDec))
        QCOMPARE(key->getKeyCharacter(), name);
}

// A full layout is loaded first so that the empty results below prove that the failed load cleared
// it, and not just that nothing was ever there.
void TestSoftKeyboard::unknownLayoutGivesNothing()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(kUnlisted);
    QVERIFY(!page.getKeyNameMap().isEmpty());

    // Created after the first load, so that only the failed one is counted.
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    page.loadKeyboardInfo(kModel55);
    // findChildren also returns hidden keys, so the old ones must really be deleted before the
    // check for no children.
    deleteOldKeys();
    QVERIFY(page.getKeyNameMap().isEmpty());
    QVERIFY(page.findChildren<SoftKeyboardButCustom *>().isEmpty());
    QCOMPARE(loaded.count(), 0);

    // Layout 91 has no key 49; layout 31 has no key 100.
    page.loadKeyboardInfo(kModel91);
    QVERIFY(!keyOf(page, 49));
    QVERIFY(!page.getKeyNameMap().contains(49));
    page.loadKeyboardInfo(kUnlisted);
    // Only the key is checked, not the map: layout 31 still names code 100, as its row in
    // keyNames_data shows, though no key on the board has it.
    QVERIFY(!keyOf(page, 100));
}

void TestSoftKeyboard::reloadReplacesKeys()
{
    DSoftKeyboardPage page;
    // Marking needs both operate index 1 and input focus; otherPagesMarkNothing covers the cases
    // where one of them is absent.
    page.setOperateIndex(1);
    page.setKeyInputFocus(true);
    page.loadKeyboardInfo(kUnlisted);
    // Two marked modifiers use up the limit of two. If the count outlived the reload, the clicks
    // on 226 and 230 below would be refused and leave no underline.
    keyOf(page, 224)->click();
    keyOf(page, 225)->click();

    // A reload drops the old keys, their marks and the modifier count.
    page.loadKeyboardInfo(kModel91);
    deleteOldKeys();
    // Counts every child, hidden ones included. Had the old keys survived, there would be 103 +
    // 104 = 207.
    QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 104);
    keyOf(page, 226)->click();
    keyOf(page, 230)->click();
    QVERIFY(underlined(keyOf(page, 226)));
    QVERIFY(underlined(keyOf(page, 230)));
}

void TestSoftKeyboard::parseRules()
{
    DSoftKeyboardPage page;
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    // Broken JSON is dropped without the loaded signal and without any names, not even the fixed
    // ones such as 765 that a successful parse adds.
    page.parseKeyboardInfo("{ not json");
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.getKeyNameMap().isEmpty());

    // Captions are printed back as JSON without quotes; a key without a
    // position or code is left out; rows may be missing; member names are
    // matched in any case.
    page.parseKeyboardInfo(R"({"everykeyinfo_row02": [
        {"PosX": 5, "PosY": 6, "Width": 30, "Height": 20, "Dec": 4, "Character": "a\\b"},
        {"PosX": 5, "PosY": 6, "Width": 30, "Height": 20, "Character": "no code"},
        {"posx": 40, "PosY": 6, "Width": 30, "Height": 20, "Dec": 5}
    ]})");
    QCOMPARE(loaded.count(), 1);
    // Three entries give two keys, because the second has no Dec.
    QCOMPARE(liveKeys(page).size(), 2);
    // The JSON text a\\b stands for a\b. Printing it back as JSON escapes the backslash again, so
    // the stored name has two backslashes, written as four in this C++ literal.
    QCOMPARE(page.getKeyNameMap().value(4), QStringLiteral("a\\\\b"));
    // An entry without a Character still becomes a key, with an empty name.
    QCOMPARE(page.getKeyNameMap().value(5), QString());
    // The x of 40 comes from the member spelled "posx", which shows the match in any case.
    QCOMPARE(keyOf(page, 5)->geometry(), QRect(40, 6, 30, 20));
    // Not in the input: the parser adds this name by itself.
    QCOMPARE(page.getKeyNameMap().value(765), QStringLiteral("Logo"));
}

void TestSoftKeyboard::layoutFilesAreCurrent()
{
    // The shipped layout files must be what the generator makes of its data.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 not found");
    QProcess check;
    // The -B option keeps Python from writing bytecode files next to the generator.
    // SOFTKEYBOARD_GENERATOR has to be defined by the build as a string literal, since
    // QStringLiteral needs one.
    check.start(python, {QStringLiteral("-B"), QStringLiteral(SOFTKEYBOARD_GENERATOR), QStringLiteral("--check")});
    // False if the process could not be started or is still running after 30 seconds.
    QVERIFY(check.waitForFinished(30000));
    // The exit code means something only after a normal exit, so both are checked. The script's
    // error output becomes the failure message.
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             check.readAllStandardError().constData());
}

void TestSoftKeyboard::markingInCombinationEntry()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(kUnlisted);
    page.setOperateIndex(1);
    page.setKeyInputFocus(true);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);

    SoftKeyboardButCustom *ctrl = keyOf(page, 224);
    SoftKeyboardButCustom *shift = keyOf(page, 225);
    SoftKeyboardButCustom *alt = keyOf(page, 226);
    SoftKeyboardButCustom *a = keyOf(page, 4);
    // Ctrl and Shift take the two modifier places, so Alt is refused a mark. The letter key does
    // not count towards that limit.
    ctrl->click();
    shift->click();
    alt->click();
    a->click();
    // The refused Alt is reported as well: the limit affects the underline only, not the signal.
    QCOMPARE(clicked.count(), 4);
    QCOMPARE(clicked.at(0), (QList<QVariant>{224, QStringLiteral("Ctrl")}));
    QCOMPARE(clicked.at(1), (QList<QVariant>{225, QStringLiteral("Shift")}));
    // The stored caption, not the button's shorter text.
    QCOMPARE(clicked.at(2), (QList<QVariant>{226, QStringLiteral("Alt/Option")}));
    QCOMPARE(alt->text(), QStringLiteral("Alt"));
    QVERIFY(underlined(ctrl));
    QVERIFY(underlined(shift));
    QVERIFY(!underlined(alt));
    QVERIFY(underlined(a)); // other keys are always marked

    // A marked key keeps its mark when the pointer passes over it.
    sendEnter(ctrl);
    sendLeave(ctrl);
    QVERIFY(underlined(ctrl));

    // After a reset two more modifiers can be marked, and marks are gone.
    page.resetAllKeys();
    for (SoftKeyboardButCustom *key : {ctrl, shift, a})
        QVERIFY(!underlined(key));
    sendEnter(a);
    sendLeave(a);
    QVERIFY(!underlined(a)); // restored on leave again
    alt->click();
    keyOf(page, 230)->click();
    // The third modifier since the reset, so it gets no mark.
    keyOf(page, 228)->click();
    QVERIFY(underlined(alt));
    QVERIFY(underlined(keyOf(page, 230)));
    QVERIFY(!underlined(keyOf(page, 228)));
    // Four clicks before the reset and three after it.
    QCOMPARE(clicked.count(), 7);
}

void TestSoftKeyboard::otherPagesMarkNothing()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(kUnlisted);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);

    struct Case
    {
        int operateIndex;
        bool focus;
    };
    // None of the pairs joins index 1 with focus, the one state in which keys are marked. Each is
    // tried with a modifier and with an ordinary key, as the two follow different rules.
    for (const Case &c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{-1, false}}) {
        page.setOperateIndex(c.operateIndex);
        page.setKeyInputFocus(c.focus);
        keyOf(page, 224)->click();
        keyOf(page, 36)->click();
        QVERIFY(!underlined(keyOf(page, 224)));
        QVERIFY(!underlined(keyOf(page, 36)));
    }
    // Four cases with two clicks each: clicks are reported in every state, marked or not.
    QCOMPARE(clicked.count(), 8);
    QCOMPARE(clicked.at(1), (QList<QVariant>{36, QStringLiteral("7&")}));

    // A click from anything but a soft key is ignored.
    QMetaObject::invokeMethod(&page, "onKeyButtonClicked");
    QCOMPARE(clicked.count(), 8);
}

void TestSoftKeyboard::resetKeyToDefault()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(kUnlisted);
    page.setOperateIndex(1);
    page.setKeyInputFocus(true);
    SoftKeyboardButCustom *ctrl = keyOf(page, 224);
    SoftKeyboardButCustom *shift = keyOf(page, 225);
    SoftKeyboardButCustom *alt = keyOf(page, 226);
    // Fills both modifier places, so that the Alt click below is refused.
    ctrl->click();
    shift->click();

    // The refused third modifier still shows the pointer's underline.
    sendEnter(alt);
    alt->click();
    QVERIFY(underlined(alt));
    page.resetKeyToDefault(226);
    QVERIFY(!underlined(alt));

    // A marked key stays marked; an unknown code changes nothing.
    page.resetKeyToDefault(224);
    QVERIFY(underlined(ctrl));
    // No key has this code, so the lookup finds nothing and the call must simply return.
    page.resetKeyToDefault(9999);

    // Outside combination entry nothing is reset.
    sendEnter(alt);
    // Focus is switched off after the hover, so the underline is already there and the reset has
    // something it could wrongly remove.
    page.setKeyInputFocus(false);
    page.resetKeyToDefault(226);
    QVERIFY(underlined(alt));
}

void TestSoftKeyboard::themeRestylesPageAndKeys()
{
    DSoftKeyboardPage page;
    auto *frame = page.findChild<QFrame *>(QStringLiteral("frame_bg"));
    QVERIFY(frame);
    // A copy, so it keeps the colours of theme 0 after theme 2 is loaded further down.
    const ThemeColors black = DDataManager::getInstance()->getThemeColors();
    QVERIFY(frame->styleSheet().contains(QStringLiteral("border:0px solid rgb(%1);").arg(black.DeviceBorderColor)));
    QVERIFY(frame->styleSheet().contains(QStringLiteral("background-color: rgb(%1);").arg(black.DeviceBottomBgColor)));
    QVERIFY(black.DeviceBottomBgColor.startsWith(QStringLiteral("25,25,25")));

    page.loadKeyboardInfo(kUnlisted);
    page.setOperateIndex(1);
    page.setKeyInputFocus(true);
    keyOf(page, 4)->click();
    // The same colours as the unthemed defaults, now in rgb() form: #c3 is 195 and #4b is 75.
    QVERIFY(keyOf(page, 5)->styleSheet().startsWith(QStringLiteral("color:rgb(195,195,195);")));
    QVERIFY(keyOf(page, 5)->styleSheet().endsWith(QStringLiteral("background-color:rgb(75,75,75);")));

    // Loading a theme changes the data manager only. The page and its keys are restyled by
    // updateTheme, which therefore has to come second.
    DDataManager::getInstance()->loadThemeColors(2);
    page.updateTheme();
    QVERIFY(frame->styleSheet().contains(QStringLiteral("rgb(65,105,225)")));
    QVERIFY(frame->styleSheet().contains(QStringLiteral("rgb(60,110,205)")));
    // The Blue theme's near-white caption is faint on its blue keys: it is
    // darkened until it reads.
    const QColor blueText = ReadableColor::readableOn(QColor(230, 240, 230), QColor(90, 139, 227));
    QVERIFY(blueText != QColor(230, 240, 230));
    QVERIFY(keyOf(page, 5)->styleSheet().startsWith(
        QStringLiteral("color:rgb(%1,%2,%3);").arg(blueText.red()).arg(blueText.green()).arg(blueText.blue())));
    QVERIFY(keyOf(page, 5)->styleSheet().endsWith(QStringLiteral("background-color:rgb(90,139,227);")));
    // The marked key keeps its mark, in the new mark colour.
    QVERIFY(underlined(keyOf(page, 4)));
    // The helper above reads its colour from the current theme, so this fixed value proves that
    // the mark changed to the Blue theme's colour.
    QVERIFY(keyOf(page, 4)->styleSheet().contains(QStringLiteral("rgb(0,0,255)")));

    // Keys built after a theme change take the page's current colours.
    page.loadKeyboardInfo(kModel91);
    QVERIFY(keyOf(page, 5)->styleSheet().startsWith(
        QStringLiteral("color:rgb(%1,%2,%3);").arg(blueText.red()).arg(blueText.green()).arg(blueText.blue())));
}

// Qt reads a single & in button text as a shortcut marker, so "7&" has to be set as "7&&" to show
// one ampersand. Codes 144 and 145 have a fixed text whatever the caption, and the two Alt keys
// are shortened, while "Win/Command" stays whole.
void TestSoftKeyboard::keyTexts_data()
{
    QTest::addColumn<int>("keyDec");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    QTest::newRow("7& shows one ampersand") << 36 << QStringLiteral("7&") << QStringLiteral("7&&");
    QTest::newRow("left alt") << 226 << QStringLiteral("Alt/Option") << QStringLiteral("Alt");
    QTest::newRow("right alt") << 230 << QStringLiteral("Alt/Option") << QStringLiteral("Alt");
    QTest::newRow("145") << 145 << QStringLiteral("anything") << QStringLiteral("Chinese");
    QTest::newRow("144") << 144 << QStringLiteral("anything") << QStringLiteral("Korean/English");
    QTest::newRow("left win") << 227 << QStringLiteral("Win/Command") << QStringLiteral("Win/Command");
    QTest::newRow("menu") << 101 << QStringLiteral("Menu") << QStringLiteral("Menu");
    QTest::newRow("letter") << 4 << QStringLiteral("A") << QStringLiteral("A");
}

void TestSoftKeyboard::keyTexts()
{
    QFETCH(int, keyDec);
    QFETCH(QString, caption);
    QFETCH(QString, text);

    // Text from setKeyInfo does not depend on the style. The stored caption stays as it was given,
    // which is what the page sends in its click signal.
    for (int style : {0, 1}) {
        SoftKeyboardButCustom key(style);
        key.setKeyInfo(keyDec, caption);
        QCOMPARE(key.text(), text);
        QCOMPARE(key.getKeyDec(), keyDec);
        QCOMPARE(key.getKeyCharacter(), caption);
    }
}

void TestSoftKeyboard::assignedCaption()
{
    SoftKeyboardButCustom style0(0);
    SoftKeyboardButCustom style1(1);
    // -1 for type and mode means that nothing is assigned; the same pair clears an assignment at
    // the end of this test.
    QCOMPARE(style1.getAssignedType(), -1);
    QCOMPARE(style1.getAssignedMode(), -1);
    for (SoftKeyboardButCustom *key : {&style0, &style1})
        key->setKeyInfo(36, QStringLiteral("7&"));

    // setKeyInfo left both buttons with the text "7&&". An assignment replaces that text: style 0
    // takes the caption as it is, style 1 doubles the ampersand.
    style0.setAssignedKey(0, 1, QStringLiteral("7&"));
    style1.setAssignedKey(0, 1, QStringLiteral("7&"));
    QCOMPARE(style0.text(), QStringLiteral("7&"));
    QCOMPARE(style1.text(), QStringLiteral("7&&"));
    style1.setAssignedKey(3, 2, QStringLiteral("Mute"));
    QCOMPARE(style1.text(), QStringLiteral("Mute"));
    QCOMPARE(style1.getAssignedType(), 3);
    QCOMPARE(style1.getAssignedMode(), 2);
    QCOMPARE(style1.getAssignedCaption(), QStringLiteral("Mute"));

    // Clearing leaves the button blank and does not bring back the key's own caption, which is
    // still stored and can be read with getKeyCharacter.
    style1.setAssignedKey(-1, -1, QString());
    QCOMPARE(style1.text(), QString());
    QCOMPARE(style1.getAssignedType(), -1);
    QCOMPARE(style1.getKeyCharacter(), QStringLiteral("7&"));
}

void TestSoftKeyboard::keyStatesAndLeave()
{
    SoftKeyboardButCustom key0(0);
    QCOMPARE(key0.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(key0.styleSheet(), kNormal0 + kFace0);
    key0.setKeySize(30, 21);
    QCOMPARE(key0.size(), QSize(30, 21));
    // Equal minimum and maximum mean a fixed size, so a layout cannot stretch the key.
    QCOMPARE(key0.minimumSize(), key0.maximumSize());

    // Style 0: the pointer underlines an unmarked key while it is over it.
    sendEnter(&key0);
    QCOMPARE(key0.styleSheet(), kUnderline0 + kFace0);
    sendLeave(&key0);
    QCOMPARE(key0.styleSheet(), kNormal0 + kFace0);

    // A marked key without restore on leave keeps its underline; with
    // restore on leave the exit takes it away.
    key0.setKeyState(1);
    key0.setRestoreOnLeave(false);
    sendEnter(&key0);
    sendLeave(&key0);
    QCOMPARE(key0.styleSheet(), kUnderline0 + kFace0);
    // The state is still 1 here. For style 0 this flag, not the state, decides whether the
    // underline survives the pointer leaving.
    key0.setRestoreOnLeave(true);
    sendEnter(&key0);
    sendLeave(&key0);
    QCOMPARE(key0.styleSheet(), kNormal0 + kFace0);

    // Style 1: a selected key keeps its frame after the pointer leaves.
    SoftKeyboardButCustom key1(1);
    QCOMPARE(key1.styleSheet(), kNormal1 + kFace1);
    sendEnter(&key1);
    QCOMPARE(key1.styleSheet(), kFrame1 + kFace1);
    sendLeave(&key1);
    QCOMPARE(key1.styleSheet(), kNormal1 + kFace1);
    // Style 1 needs no flag: the state alone decides what is shown after a leave. Hovering and
    // selection look alike, so only the leave tells them apart.
    key1.setKeyState(1);
    QCOMPARE(key1.styleSheet(), kFrame1 + kFace1);
    sendEnter(&key1);
    sendLeave(&key1);
    QCOMPARE(key1.styleSheet(), kFrame1 + kFace1);
    key1.setKeyState(0);
    QCOMPARE(key1.styleSheet(), kNormal1 + kFace1);
}

// Both styles get the same input, but only style 1 reports right clicks, enter and leave. Style 0
// is there to show that it stays silent.
void TestSoftKeyboard::styleOneSignals()
{
    RecordingKey key0(0);
    RecordingKey key1(1);
    for (RecordingKey *key : {&key0, &key1}) {
        key->setKeyInfo(226, QStringLiteral("Alt/Option"));
        key->setKeySize(30, 21);
    }
    QSignalSpy right0(&key0, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    QSignalSpy enter0(&key0, &SoftKeyboardButCustom::sigCustomButMouseEnter);
    QSignalSpy leave0(&key0, &SoftKeyboardButCustom::sigCustomButMouseLeave);
    QSignalSpy right1(&key1, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    QSignalSpy enter1(&key1, &SoftKeyboardButCustom::sigCustomButMouseEnter);
    QSignalSpy leave1(&key1, &SoftKeyboardButCustom::sigCustomButMouseLeave);

    for (RecordingKey *key : {&key0, &key1}) {
        QTest::mousePress(key, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(key, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        sendEnter(key);
        sendLeave(key);
    }
    QCOMPARE(right0.count(), 0);
    QCOMPARE(enter0.count(), 0);
    QCOMPARE(leave0.count(), 0);
    // One signal for a whole right press and release; the left click adds none.
    QCOMPARE(right1.count(), 1);
    QCOMPARE(right1.at(0), (QList<QVariant>{226, QStringLiteral("Alt/Option")}));
    QCOMPARE(enter1.count(), 1);
    QCOMPARE(leave1.count(), 1);
    // The presses still reach the button.
    QCOMPARE(key0.presses, 2);
    QCOMPARE(key1.presses, 2);
}

void TestSoftKeyboard::keyTheme()
{
    SoftKeyboardButCustom key0(0);
    key0.setKeyState(1);
    // The arguments are caption, mark and face colour. The state was set before, so the sheet has
    // to be rebuilt for a marked key, and the caption takes the mark colour 4,5,6 in place of
    // 1,2,3.
    key0.updateTheme(QStringLiteral("1,2,3"), QStringLiteral("4,5,6"), QStringLiteral("7,8,9"));
    QCOMPARE(key0.styleSheet(), QStringLiteral("color:rgb(4,5,6); font: 75 7pt \"Microsoft YaHei\"; "
                                               "border-bottom: 1px solid rgb(4,5,6); border-radius:3px;"
                                               "background-color:rgb(7,8,9);"));
    key0.setKeyState(0);
    // The theme colours are remembered for later state changes. Only the zero-width border keeps
    // its fixed hex colour, which is never seen.
    QCOMPARE(key0.styleSheet(), QStringLiteral("color:rgb(1,2,3); font: 75 7pt \"Microsoft YaHei\"; "
                                               "border-bottom: 0px solid #7F8386; border-radius:3px;"
                                               "background-color:rgb(7,8,9);"));

    SoftKeyboardButCustom key1(1);
    key1.updateTheme(QStringLiteral("1,2,3"), QStringLiteral("4,5,6"), QStringLiteral("7,8,9"));
    QCOMPARE(key1.styleSheet(), QStringLiteral("color:rgb(1,2,3); font: 75 7pt \"Microsoft YaHei\"; "
                                               "border-bottom: 0px solid #7F8386; border-radius:3px;"
                                               "background-color:rgb(7,8,9);"));
    key1.setKeyState(1);
    QCOMPARE(key1.styleSheet(), QStringLiteral("color:rgb(4,5,6); font: 75 7pt \"Microsoft YaHei\"; "
                                               "border: 1px solid rgb(4,5,6); border-radius:3px;"
                                               "background-color:rgb(7,8,9);"));
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSoftKeyboard)
#include "tst_softkeyboard.moc"
