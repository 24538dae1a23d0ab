// The hover card against real profile files written through the store: the
// three lines for every kind of assignment, the keys that cannot be remapped,
// combinations (also damaged ones), the elision of the detail line in the
// detail label's own font and user texts shown as they stand.

#include "keyboardkeytool.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QTranslator>
#include <QtTest>

namespace {

// Code 99 is left out of this map on purpose: the rows that use it show what the card prints for a
// key without a name.
const QMap<int, QString> kKeyNames = {{4, QStringLiteral("A")}, {5, QStringLiteral("B")}, {44, QStringLiteral("Space")}};

// Borrowed pointers: the labels belong to the card and die with it. All three are set or all three
// are null.
struct CardLines
{
    QLabel *title;
    QLabel *type;
    QLabel *detail;
};

// The card's labels in their layout order: title, type, detail.
CardLines linesOf(keyboardKeyTool &card)
{
    // findChildren() returns direct children in the order of the card's child list, so the three
    // names hold only while title, type and detail are added to the card in that order. Adding a
    // fourth label to the card makes every lookup here return nulls.
    const QList<QLabel *> labels = card.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (labels.size() != 3)
        return {nullptr, nullptr, nullptr};
    return {labels.at(0), labels.at(1), labels.at(2)};
}

// A small label font, so that every detail of the tables fits in 140 pixels.
const QString kSmallSheet = QStringLiteral("color: rgb(245, 245, 245); font: 75 6pt;");

// Works out the text the detail line should show. The width of 140 pixels has to stay equal to the
// one the card cuts at; a text that fits comes back unchanged.
QString elided(QLabel *label, const QString &text)
{
    // A style sheet's font reaches label->font() only when the widget is polished, which for a
    // widget never shown may not have happened yet. Without this call the metrics could be those
    // of the default font.
    label->ensurePolished();
    return QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, 140);
}

// Prefixes every text of the card's translation context, so a test sees which
// texts go through tr() and in which context.
class MarkingTranslator : public QTranslator
{
public:
    // The answer for a foreign context must be a null string, not an empty one: null lets Qt fall
    // back to the source text, so texts outside the card's context stay unmarked.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "keyboardKeyTool") == 0)
            return QStringLiteral("T:") + QString::fromUtf8(sourceText);
        return QString();
    }
    // No catalogue is loaded into this translator, so the base class would call it empty.
    // Answering false makes installTranslator() treat it as one with content.
    bool isEmpty() const override { return false; }
};

} // namespace

// Drives the card the way a host does: write a profile file through the store, hand path, store,
// profile index and key names to setProfileContext(), call showKeyInfo(), then read the three
// labels. Store and scratch folder are shared by the tests, but each profile gets a file of its
// own and each test a new card, so the order of the tests does not matter. The style sheet has to
// be set before showKeyInfo(), because the detail text is cut with the font in force at that
// moment.
class TestKeyboardKeyTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void constructed();
    void assignments_data();
    void assignments();
    void profileIndexChoosesTheConfig();
    void withoutStoreShowsDefault();
    void elisionUsesDetailFont();
    void userTextsArePlain();
    void textsAreTranslatedInCardContext();

private:
    // A fresh profile file with profiles 1 ("Office") and 2 ("Gaming"); the
    // given item goes into profile 1 under key code 30 unless keyCode says otherwise.
    QString profileWith(const QByteArray &operateType, const QByteArray &mode, const QByteArray &value,
                        int keyCode = 30);

    // The number in m_fileCount keeps the files in this shared folder apart; it only grows during
    // a run.
    testsupport::ScratchDir m_dir{QStringLiteral("keytool")};
    xmlInterface m_store;
    int m_fileCount = 0;
};

void TestKeyboardKeyTool::initTestCase()
{
    // When a check fails in initTestCase(), Qt Test runs none of the other tests, so they can rely
    // on a usable folder.
    QVERIFY(m_dir.isValid());
}

// Builds the file in the order its parts depend on each other: file, then configs, then the item
// that goes into config 1. Returns the path, so that a test can add further items to the same
// file.
QString TestKeyboardKeyTool::profileWith(const QByteArray &operateType, const QByteArray &mode,
                                         const QByteArray &value, int keyCode)
{
    // The counter is raised before use: the first call gives profile1.xml, the second
    // profile2.xml. No test sees items left by another one.
    const QString path = m_dir.path() + QStringLiteral("/profile%1.xml").arg(++m_fileCount);
    m_store.createXmlFile(path);
    m_store.addConfig(path, "1", "Office", "", "", 0);
    m_store.addConfig(path, "2", "Gaming", "", "", 0);
    // Null and empty differ here: QByteArray() means that the key has no item, while an empty but
    // non-null array would still store one.
    if (!operateType.isNull())
        m_store.addCustomKeyInfo(path, "1", QByteArray::number(keyCode), "K", operateType, "1", mode, value);
    return path;
}

// Checks the card before any showKeyInfo(): an empty title, the type line already at its default
// text, and the fixed look of the three labels.
void TestKeyboardKeyTool::constructed()
{
    keyboardKeyTool card;
    const CardLines lines = linesOf(card);
    // The labels are dereferenced below, so this check has to come first; a failed QVERIFY leaves
    // the function.
    QVERIFY(lines.title && lines.type && lines.detail);
    QCOMPARE(lines.title->text(), QString());
    QCOMPARE(lines.type->text(), QStringLiteral("Default"));
    for (QLabel *label : {lines.title, lines.type, lines.detail}) {
        QCOMPARE(label->size(), QSize(200, 34));
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QVERIFY(lines.type->styleSheet().contains(QStringLiteral("12pt")));
    QVERIFY(lines.title->styleSheet().contains(QStringLiteral("14pt")));
    QCOMPARE(card.layout()->contentsMargins(), QMargins(0, 0, 0, 12));

    // The host's sheet reaches title and detail, not the type line.
    const QString sheet = QStringLiteral("color: rgb(1, 2, 3); font: 75 12pt \"Sans\";");
    card.setLabelStyleSheet(sheet);
    QCOMPARE(lines.title->styleSheet(), sheet);
    QCOMPARE(lines.detail->styleSheet(), sheet);
    // The type line keeps its own sheet, which is why only title and detail are compared with the
    // host's one.
    QVERIFY(lines.type->styleSheet() != sheet);
}

// One row for each case of the card's text selection, with the boundary values of every list. Each
// row becomes a separate profile file and a separate card in assignments().
void TestKeyboardKeyTool::assignments_data()
{
    // The columns must stand in the order in which the row helper streams its values: kind, mode,
    // value, model, key code, type, detail. The helper takes its own arguments in another order,
    // so that key code and model can have defaults.
    QTest::addColumn<QByteArray>("operateType"); // null: no item for the key
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("hidName");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("detail");

    const QString model = QStringLiteral("BormetRGB");
    // This caption is passed to showKeyInfo() for every row. Where it is expected as the detail
    // too, the card has fallen back to the key's own caption.
    const QString cap = QStringLiteral("Cap");
    auto row = [&](const char *name, const char *kind, const char *mode, const char *value, const QString &type,
                   const QString &detail, int keyCode = 30, const QString &hid = QStringLiteral("BormetRGB")) {
        // A null kind must become a null QByteArray, since profileWith() leaves the item out only
        // for that. QByteArray("") would be empty but not null.
        QTest::newRow(name) << (kind ? QByteArray(kind) : QByteArray()) << QByteArray(mode) << QByteArray(value)
                            << hid << keyCode << type << detail;
    };

    row("no item", nullptr, "", "", "Default", cap);
    row("remap named", "0", "0", "4", "Remap key", "A");
    // Code 99 has no name in kKeyNames, so the detail is empty while the type line still names the
    // remapping.
    row("remap unnamed target", "0", "0", "99", "Remap key", "");
    row("macro once", "1", "1", "3", "Macro", "Play once");
    row("macro multiple", "1", "2", "3", "Macro", "Play multiple times");
    // The detail of a macro follows from the mode alone: the stored value is 7 here and 3 in the
    // other macro rows, and it does not appear in the text.
    row("macro toggle", "1", "3", "7", "Macro", "Continous playback on/off");
    row("macro while held", "1", "4", "3", "Macro", "Play while assigned key is pressed");
    row("macro other mode", "1", "9", "3", "Macro", "Unknown");

    // The value is "modifiers,key", with one bit for each modifier. 5 is 1 + 4, so L_CTRL and
    // L_ALT, and key 4 is named A.
    row("combination ctrl alt A", "2", "0", "5,4", "key combination", "L_CTRL+L_ALT+A");
    // An unnamed key adds nothing, not even a trailing plus sign; without modifiers, in the next
    // row, there is no leading one either.
    row("combination unnamed key", "2", "0", "5,99", "key combination", "L_CTRL+L_ALT");
    row("combination no modifier", "2", "0", "0,4", "key combination", "A");
    // 136 is 128 + 8: R_WIN and L_WIN, listed from the lowest bit upwards.
    row("combination win pair", "2", "0", "136,99", "key combination", "L_WIN+R_WIN");
    // 112 is 16 + 32 + 64, the right-hand Ctrl, Shift and Alt.
    row("combination right side", "2", "0", "112,5", "key combination", "R_CTRL+R_SHIFT+R_ALT+B");
    // 257 is 256 + 1. Only the lowest eight bits name modifiers, so 256 is dropped and L_CTRL
    // remains.
    row("combination bits above 7", "2", "0", "257,44", "key combination", "L_CTRL+Space");
    // As a bit pattern -3 has nearly every bit set and would list almost all modifiers; a negative
    // number has to count as none.
    row("combination negative modifier", "2", "0", "-3,4", "key combination", "A");
    row("combination third part ignored", "2", "0", "1,4,5", "key combination", "L_CTRL+A");
    // Damaged values: only the parts present and numeric are read.
    row("combination without comma", "2", "0", "4", "key combination", "L_ALT");
    row("combination empty", "2", "0", "", "key combination", "");
    // The whole part must be a number: "4x" is not read as 4, which would have added A. The kind
    // of an item is read more loosely, as the row "kind not a number" shows.
    row("combination key not a number", "2", "0", "5,4x", "key combination", "L_CTRL+L_ALT");
    row("combination modifier not a number", "2", "0", "x,4", "key combination", "A");
    row("combination empty key part", "2", "0", "2,", "key combination", "L_SHIFT");

    row("media volume up", "3", "0", "0", "Multimedia", "Volume Up");
    // 7 is a gap inside the list of media values and 16 lies past its end; both give the same
    // text.
    row("media 7 unknown", "3", "0", "7", "Multimedia", "Unknown");
    row("media browser", "3", "0", "11", "Multimedia", "Browser");
    row("media email", "3", "0", "12", "Multimedia", "Email");
    row("media search", "3", "0", "15", "Multimedia", "Search");
    row("media 16 unknown", "3", "0", "16", "Multimedia", "Unknown");
    row("mouse left", "4", "0", "0", "Mouse", "Mouse Left");
    row("mouse back", "4", "0", "6", "Mouse", "Mouse left side key-Back");
    row("mouse 7 unknown", "4", "0", "7", "Mouse", "Unknown");
    row("disable", "5", "0", "0", "Disable", "Disable");
    row("text", "6", "0", "hello", "Text", "hello");
    // The value is given as UTF-8 bytes and must come back as the same characters, whatever the
    // local 8-bit encoding is.
    row("text utf8", "6", "0", "gr\xc3\xbc\xc3\x9f \xe4\xb8\xad", "Text", QStringLiteral("grüß 中"));
    row("switch profile", "7", "0", "2", "Switch profile", "Profile:Gaming");
    // No config has index 9, so the name after the prefix stays empty. The prefix is shown all the
    // same.
    row("switch to missing profile", "7", "0", "9", "Switch profile", "Profile:");
    row("switch with empty value", "7", "0", "", "Switch profile", "Profile:");
    row("launch", "8", "0", "/usr/bin/app", "Launch application", "/usr/bin/app");
    row("shortcut close", "9", "0", "0", "Shortcuts", "Close window");
    // Value 1 belongs to the shortcut list but has an empty text, unlike 12, which is past its end
    // and gives "Unknown".
    row("shortcut 1 empty", "9", "0", "1", "Shortcuts", "");
    row("shortcut save", "9", "0", "11", "Shortcuts", "Save");
    row("shortcut 12 unknown", "9", "0", "12", "Shortcuts", "Unknown");
    row("kind 10", "10", "0", "3", "Unknow", cap);
    row("rotate voice", "11", "0", "1", "Rotate", "Voice");
    row("rotate brightness", "11", "0", "2", "Rotate", "Brightness");
    row("rotate other", "11", "0", "0", "Rotate", "Unknown");
    // Kinds the card does not know look exactly like a key without an item: default type and the
    // key's caption.
    row("kind 19", "19", "0", "1", "Default", cap);
    row("kind 25", "25", "0", "1", "Default", cap);
    row("kind -1", "-1", "0", "1", "Default", cap);
    row("kind not a number", "x", "0", "1", "Remap key", ""); // read like atoi: 0

    // Keys that keep their function: the type line still names the stored kind.
    row("Fn key", "3", "0", "0", "Multimedia", "Cannot be remapped", -10);
    // The detail of such a key depends on its code and not on the file: here there is no item at
    // all, while the row before has one.
    row("logo key without item", nullptr, "", "", "Default", "Cannot be remapped", 765);
    // Code 41 is fixed on this model only. The next row stores the same item for another model and
    // gets the item's own detail.
    row("Esc on BalsarRGB", "5", "0", "0", "Disable", "Cannot be remapped", 41, QStringLiteral("BalsarRGB"));
    row("Esc on another model", "5", "0", "0", "Disable", "Disable", 41, model);
}

void TestKeyboardKeyTool::assignments()
{
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, hidName);
    QFETCH(int, keyCode);
    QFETCH(QString, type);
    QFETCH(QString, detail);

    // The array is declared before the card and so outlives it; the pointer handed to
    // setProfileContext() stays valid for the whole test.
    const QByteArray path = profileWith(operateType, mode, value, keyCode).toLocal8Bit();
    keyboardKeyTool card;
    // The second path plays no part in the expectations; the item was written to the first file,
    // in profile 1.
    card.setProfileContext(path.constData(), "/nowhere/second.xml", &m_store, 1, kKeyNames);
    card.setLabelStyleSheet(kSmallSheet);
    card.showKeyInfo(hidName, keyCode, QStringLiteral("Cap"));

    const CardLines lines = linesOf(card);
    QCOMPARE(lines.title->text(), QStringLiteral("Cap"));
    QCOMPARE(lines.type->text(), type);
    // The two checks separate two failures: the first one fails when the card cuts the text
    // differently, the second one alone when the test font is too wide for the text to fit in 140
    // pixels.
    QCOMPARE(lines.detail->text(), elided(lines.detail, detail));
    // Every expected detail here fits, so it is shown whole.
    QCOMPARE(lines.detail->text(), detail);
}

// Key 30 has a different item in each profile: disabled in 1, a media key in 2. The text on the
// card therefore tells which config was read.
void TestKeyboardKeyTool::profileIndexChoosesTheConfig()
{
    const QString path = profileWith("5", "0", "0");
    m_store.addCustomKeyInfo(path, "2", "30", "K", "3", "1", "0", "2");
    const QByteArray path8 = path.toLocal8Bit();

    keyboardKeyTool card;
    card.setProfileContext(path8.constData(), "", &m_store, 2, kKeyNames);
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("1!"));
    QCOMPARE(linesOf(card).type->text(), QStringLiteral("Multimedia"));
    QCOMPARE(linesOf(card).detail->text(), QStringLiteral("Mute"));

    // Each show reads the file anew: a changed item is seen at the next show.
    m_store.removeCustomKeyInfo(path, "2", "30");
    m_store.addCustomKeyInfo(path, "2", "30", "K", "4", "1", "0", "2");
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("1!"));
    QCOMPARE(linesOf(card).detail->text(), QStringLiteral("Mouse Right"));

    // A profile index with no config reads nothing.
    card.setProfileContext(path8.constData(), "", &m_store, 7, kKeyNames);
    // The caption in the detail line shows that the card did not fall back to profile 1 or 2,
    // which both have an entry or a history for key 30.
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("1!"));
    QCOMPARE(linesOf(card).type->text(), QStringLiteral("Default"));
    QCOMPARE(linesOf(card).detail->text(), QStringLiteral("1!"));
}

// Shows a key on a card that never got a profile context: no store, no path, no key names. Title
// and detail both come from the caption argument.
void TestKeyboardKeyTool::withoutStoreShowsDefault()
{
    keyboardKeyTool card;
    card.showKeyInfo(QStringLiteral("BormetRGB"), 4, QStringLiteral("A"));
    QCOMPARE(linesOf(card).title->text(), QStringLiteral("A"));
    QCOMPARE(linesOf(card).type->text(), QStringLiteral("Default"));
    QCOMPARE(linesOf(card).detail->text(), QStringLiteral("A"));

    // A path too long for the card is not cut into another file's name.
    const QString path = profileWith("5", "0", "0");
    // The real file disables key 30, so reaching it through a shortened path would put "Disable"
    // on the type line. The path used here has a slash and 300 letters more and names no file.
    const QByteArray longPath = path.toLocal8Bit() + "/" + QByteArray(300, 'x');
    card.setProfileContext(longPath.constData(), "", &m_store, 1, kKeyNames);
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("1!"));
    QCOMPARE(linesOf(card).type->text(), QStringLiteral("Default"));
}

void TestKeyboardKeyTool::elisionUsesDetailFont()
{
    const QString shortPath = QStringLiteral("/opt/a");
    const QString longPath = QStringLiteral("/opt/some/rather/long/folder/name/for/a/program/launcher.sh");
    const QString path = profileWith("8", "0", longPath.toUtf8());
    const QByteArray path8 = path.toLocal8Bit();

    // A large font in the host's sheet: the detail label's font, not the
    // card's or the type line's, decides where the text is cut.
    keyboardKeyTool card;
    card.setProfileContext(path8.constData(), "", &m_store, 1, kKeyNames);
    card.setLabelStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: 75 26pt;"));
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("F"));
    // The same label is read after each of the later shows too: the card changes the label's text
    // but keeps the label.
    QLabel *detail = linesOf(card).detail;
    // These metrics are taken once, at 26 points. They do not follow the change to 9 points
    // further down, so the last check compares with the plain text instead.
    const QFontMetrics detailMetrics(detail->font());
    // Makes sure that the sheet's font has really reached the label; with a small font the
    // following checks would prove little.
    QVERIFY(detail->font().pointSizeF() > 20);
    QCOMPARE(detail->text(), detailMetrics.elidedText(longPath, Qt::ElideRight, 140));
    // 0x2026 is the single ellipsis character that elidedText() puts in place of the cut end.
    QVERIFY(detail->text().endsWith(QChar(0x2026)));
    QVERIFY(detailMetrics.horizontalAdvance(detail->text()) <= 140);

    // A text that fits the small card font but not the detail font is cut too.
    const QString medium = QStringLiteral("/opt/tool12");
    // These two checks guard the test itself: the text must lie between the two fonts, or it could
    // not show which of them was used for cutting.
    QVERIFY(QFontMetrics(card.font()).horizontalAdvance(medium) < 140);
    QVERIFY(detailMetrics.horizontalAdvance(medium) > 140);
    m_store.removeCustomKeyInfo(path, "1", "30");
    m_store.addCustomKeyInfo(path, "1", "30", "K", "8", "1", "0", medium);
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("F"));
    QVERIFY(detail->text() != medium);
    QCOMPARE(detail->text(), detailMetrics.elidedText(medium, Qt::ElideRight, 140));

    // A short path is shown whole.
    m_store.removeCustomKeyInfo(path, "1", "30");
    m_store.addCustomKeyInfo(path, "1", "30", "K", "8", "1", "0", shortPath);
    // The smaller font is set before the show, because the text is cut then and not when the sheet
    // changes.
    card.setLabelStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: 75 9pt;"));
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("F"));
    QCOMPARE(detail->text(), shortPath);
}

// Text from three sources carries tags here: the caption, a stored text and the name of profile 2,
// which key 31 switches to.
void TestKeyboardKeyTool::userTextsArePlain()
{
    const QString path = profileWith("6", "0", "<b>x</b>");
    m_store.setConfigInfo(path, "2", "<i>Mine</i>", "", "");
    m_store.addCustomKeyInfo(path, "1", "31", "K", "7", "1", "0", "2");
    const QByteArray path8 = path.toLocal8Bit();

    keyboardKeyTool card;
    card.setProfileContext(path8.constData(), "", &m_store, 1, kKeyNames);
    card.setLabelStyleSheet(kSmallSheet);
    card.show();
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("<u>c</u>"));
    const CardLines lines = linesOf(card);
    QCOMPARE(lines.title->text(), QStringLiteral("<u>c</u>"));
    // text() returns the tags in either format, so this equality alone does not prove plain
    // display. The width check below does: rich text would need room for the x only.
    QCOMPARE(lines.detail->text(), QStringLiteral("<b>x</b>"));
    // Shown as plain text: the label needs room for the tags themselves.
    QVERIFY(lines.detail->sizeHint().width()
            >= QFontMetrics(lines.detail->font()).horizontalAdvance(QStringLiteral("<b>x</b>")));

    card.showKeyInfo(QStringLiteral("BormetRGB"), 31, QStringLiteral("2@"));
    QCOMPARE(lines.detail->text(), QStringLiteral("Profile:<i>Mine</i>"));
    for (QLabel *label : {lines.title, lines.type, lines.detail})
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestKeyboardKeyTool::textsAreTranslatedInCardContext()
{
    MarkingTranslator translator;
    // Installed before the card is built, because the constructor already sets a translated text
    // on the type line.
    QCoreApplication::installTranslator(&translator);

    // Mode 7 is none of the macro modes, so this item leads to the untranslated "Unknown".
    const QString path = profileWith("1", "7", "3");
    // 3 is 1 + 2, L_CTRL and L_SHIFT, and key 4 is A.
    m_store.addCustomKeyInfo(path, "1", "31", "K", "2", "1", "0", "3,4");
    m_store.addCustomKeyInfo(path, "1", "32", "K", "7", "1", "0", "2");
    const QByteArray path8 = path.toLocal8Bit();
    keyboardKeyTool card;
    QCOMPARE(linesOf(card).type->text(), QStringLiteral("T:Default"));
    card.setProfileContext(path8.constData(), "", &m_store, 1, kKeyNames);
    card.setLabelStyleSheet(kSmallSheet);

    // "Unknown" is the plain starting value, not a translated text.
    card.showKeyInfo(QStringLiteral("BormetRGB"), 30, QStringLiteral("1!"));
    QCOMPARE(linesOf(card).type->text(), QStringLiteral("T:Macro"));
    QCOMPARE(linesOf(card).detail->text(), QStringLiteral("Unknown"));

    // Modifier and key names are not translated.
    card.showKeyInfo(QStringLiteral("BormetRGB"), 31, QStringLiteral("2@"));
    QCOMPARE(linesOf(card).type->text(), QStringLiteral("T:key combination"));
    QCOMPARE(linesOf(card).detail->text(), QStringLiteral("L_CTRL+L_SHIFT+A"));

    card.showKeyInfo(QStringLiteral("BormetRGB"), 32, QStringLiteral("3#"));
    // Only the prefix goes through tr(); the profile's name is added afterwards and carries no
    // mark of its own.
    QCOMPARE(linesOf(card).detail->text(), QStringLiteral("T:Profile:Gaming"));

    card.showKeyInfo(QStringLiteral("BormetRGB"), 765, QStringLiteral("Logo"));
    QCOMPARE(linesOf(card).detail->text(), QStringLiteral("T:Cannot be remapped"));

    // Keeps the marks out of whatever runs later. After a failed check this line is not reached;
    // then QTranslator's destructor takes the translator out.
    QCoreApplication::removeTranslator(&translator);
}

// The test class is declared in a source file, so the moc output for its Q_OBJECT macro has to be
// included here, after the class.
QTEST_MAIN(TestKeyboardKeyTool)
#include "tst_keyboardkeytool.moc"
