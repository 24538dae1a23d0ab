// The texts that describe a stored key assignment, row by row for both
// families: the custom-event list's rows (shown by a list row) and the
// on-board key captions (built by the device page). A translator that marks
// every text it is asked for shows which texts are translated and in which
// context: "[text]" in the list's context, "{text}" in the device page's.

#include "ddatamanager.h"
#include "dcustomeventlistitem.h"
#include "ddevicepage.h"
#include "xmlrecords.h"

#include <QLabel>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        if (qstrcmp(context, "DCustomEventListItem") == 0)
            return QLatin1Char('[') + text + QLatin1Char(']');
        if (qstrcmp(context, "DDevicePage") == 0)
            return QLatin1Char('{') + text + QLatin1Char('}');
        return QString();
    }
};

const QMap<int, QString> kKeyNames = {{4, QStringLiteral("A")}, {20, QStringLiteral("Q")}};

CustomKeyInfo record(int operateType, int mode, const QString &value)
{
    CustomKeyInfo info;
    setFixedText(info.keyCode, "30");
    setFixedText(info.keyChar, "1");
    setFixedText(info.operateType, QByteArray::number(operateType).constData());
    setFixedText(info.repeatNum, "1");
    setFixedText(info.mode, QByteArray::number(mode).constData());
    setFixedText(info.Value, value.toUtf8().constData());
    return info;
}

// The whole text a label shows: its text, or the tooltip's when the text
// had to be elided.
QString wholeText(const QLabel *label)
{
    if (label->toolTip().isEmpty())
        return label->text();
    QTextDocument document;
    document.setHtml(label->toolTip());
    return document.toPlainText();
}

using Describer = QString (DDevicePage::*)() const;

Describer captionDescriber(int operateType)
{
    static const QMap<int, Describer> describers = {
        {1, &DDevicePage::describeMacro},
        {2, &DDevicePage::describeCombination},
        {3, &DDevicePage::describeMultimedia},
        {4, &DDevicePage::describeMouse},
        {19, &DDevicePage::describeSpecialFunction},
        {20, &DDevicePage::describeLightEffect},
        {21, &DDevicePage::describeLightBrightness},
        {22, &DDevicePage::describeLightSpeed},
        {23, &DDevicePage::describeLightDirection},
        {24, &DDevicePage::describeLightColor},
        {25, &DDevicePage::describeCustomLight},
        {26, &DDevicePage::describeLightClose},
        {30, &DDevicePage::describeSideLightEffect},
        {31, &DDevicePage::describeSideLightBrightness},
        {32, &DDevicePage::describeSideLightSpeed},
        {33, &DDevicePage::describeSideLightColor},
        {34, &DDevicePage::describeSideLightClose},
    };
    return describers.value(operateType, nullptr);
}

void addColumns()
{
    QTest::addColumn<int>("operateType");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
}

void addRow(int operateType, int mode, const char *value, const QString &expected)
{
    QTest::addRow("%d/%d/%s", operateType, mode, value) << operateType << mode << QString::fromUtf8(value)
                                                       << expected;
}

// Rows of a code whose text depends on Value alone.
void addValueRows(int operateType, const QStringList &texts, const QString &fallback)
{
    for (int value = 0; value < texts.size(); ++value)
        addRow(operateType, 1, QByteArray::number(value).constData(), texts.at(value));
    addRow(operateType, 1, QByteArray::number(texts.size()).constData(), fallback);
    addRow(operateType, 1, "-1", fallback);
}

// Combination texts, the same in both families (nothing in them is
// translated).
void addCombinationRows()
{
    addRow(2, 1, "5,20", QStringLiteral("L_CTRL+L_ALT+Q"));
    addRow(2, 1, "0,20", QStringLiteral("Q"));
    addRow(2, 1, "0,99", QString());
    // bit order, not the order of pressing
    addRow(2, 1, "17,20", QStringLiteral("L_CTRL+R_CTRL+Q"));
    addRow(2, 1, "255,4", QStringLiteral("L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A"));
    // damaged values: a missing key, no numbers, bits past bit 7
    addRow(2, 1, "5", QStringLiteral("L_CTRL+L_ALT"));
    addRow(2, 1, "a,b", QString());
    addRow(2, 1, "999,4", QStringLiteral("L_CTRL+L_SHIFT+L_ALT+R_SHIFT+R_ALT+R_WIN+A"));
    addRow(2, 1, "", QString());
}

QStringList marked(QChar open, QChar close, const QStringList &texts)
{
    QStringList out;
    for (const QString &text : texts)
        out.append(open + text + close);
    return out;
}

QStringList listMarked(const QStringList &texts)
{
    return marked(QLatin1Char('['), QLatin1Char(']'), texts);
}

QStringList captionMarked(const QStringList &texts)
{
    return marked(QLatin1Char('{'), QLatin1Char('}'), texts);
}

const QStringList kPlayModes = {QStringLiteral("Play once"), QStringLiteral("Play multiple times"),
                                QStringLiteral("Continous playback on/off"),
                                QStringLiteral("Play while assigned key is pressed")};

const QStringList kMultimedia = {
    QStringLiteral("Volume Up"), QStringLiteral("Volume Down"),        QStringLiteral("Mute"),
    QStringLiteral("Play/Pause"), QStringLiteral("Next track"),        QStringLiteral("Prev track"),
    QStringLiteral("Stop"),       QString(),                          QStringLiteral("Player"),
    QStringLiteral("Calculator"), QStringLiteral("Computer"),          QStringLiteral("Browser"),
    QStringLiteral("Email"),      QStringLiteral("Screen brightness+"), QStringLiteral("Screen brightness-"),
    QStringLiteral("Search")};

} // namespace

// A friend of the device page: the captions read the page's current record,
// which its callers store just before asking.
class TestAssignmentTexts : public QObject
{
    Q_OBJECT

    MarkingTranslator m_translator;
    std::unique_ptr<DDevicePage> m_page;

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        QCoreApplication::installTranslator(&m_translator);
        m_page = std::make_unique<DDevicePage>();
        m_page->m_keyNameMap = kKeyNames;
    }
    void cleanupTestCase()
    {
        m_page.reset();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // The text a list row shows for a record, by operateType, mode and Value.
    void listTexts_data()
    {
        addColumns();
        const QString unknown = QStringLiteral("Unknown");
        // remap: the target key's name; a key the map lacks gives nothing
        addRow(0, 1, "20", QStringLiteral("Q"));
        addRow(0, 1, "99", QString());
        addRow(0, 1, "4x", QStringLiteral("A"));
        // macro: prefix and play mode; the fallback is not translated
        for (int mode = 1; mode <= 4; ++mode)
            addRow(1, mode, "3", QStringLiteral("[Macro:][%1]").arg(kPlayModes.at(mode - 1)));
        addRow(1, 7, "3", QStringLiteral("[Macro:]Unknown"));
        addRow(1, 0, "3", QStringLiteral("[Macro:]Unknown"));
        addCombinationRows();
        QStringList multimedia = listMarked(kMultimedia);
        multimedia[7] = unknown;
        addValueRows(3, multimedia, unknown);
        // 7, the sniper key, is named on the captions only
        addValueRows(4,
                     listMarked({QStringLiteral("Mouse Left"), QStringLiteral("Mouse Center"),
                                 QStringLiteral("Mouse Right"), QStringLiteral("Wheel Up"),
                                 QStringLiteral("Wheel Down"), QStringLiteral("Mouse left side key-Go"),
                                 QStringLiteral("Mouse left side key-Back")}),
                     unknown);
        addRow(5, 1, "-1", QStringLiteral("[Disable]"));
        // text and program path as stored, never translated nor read as markup
        addRow(6, 1, "h\xc3\xa9llo <b>w\xc3\xb6rld</b> & more", QStringLiteral("h\u00e9llo <b>w\u00f6rld</b> & more"));
        addRow(7, 1, "2", QStringLiteral("[Profile:]Work"));
        addRow(8, 1, "/opt/tools/app", QStringLiteral("/opt/tools/app"));
        // shortcut 1 is the translated empty text, not the fallback
        addValueRows(9,
                     listMarked({QStringLiteral("Close window"), QString(), QStringLiteral("Show desktop"),
                                 QStringLiteral("Open my computer"), QStringLiteral("Lock computer"),
                                 QStringLiteral("Copy"), QStringLiteral("Cut"), QStringLiteral("Stick"),
                                 QStringLiteral("Find"), QStringLiteral("New"), QStringLiteral("Print"),
                                 QStringLiteral("Save")}),
                     unknown);
        addRow(11, 1, "1", QStringLiteral("[Voice]"));
        addRow(11, 1, "2", QStringLiteral("[Brightness]"));
        addRow(11, 1, "0", unknown);
        addRow(11, 1, "3", unknown);
        // codes without a list text: the translated fallback
        for (int operateType : {10, 12, 18, 19, 20, 27, 28, 29, 30, 34, 35, -1})
            addRow(operateType, 1, "0", QStringLiteral("[Unknow]"));
    }
    void listTexts()
    {
        QFETCH(int, operateType);
        QFETCH(int, mode);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        DCustomEventListItem item;
        item.setProfileName(QStringLiteral("Work"));
        item.setCustomKeyInfo(record(operateType, mode, value), kKeyNames);
        QCOMPARE(wholeText(item.findChild<QLabel *>(QStringLiteral("label_CustomEvent"))), expected);
    }

    // A field that holds no number reads as 0: operateType 0 is a remap.
    void listTextOfAnOperateTypeWithoutNumber()
    {
        CustomKeyInfo info = record(0, 1, QStringLiteral("4"));
        setFixedText(info.operateType, "x");
        DCustomEventListItem item;
        item.setCustomKeyInfo(info, kKeyNames);
        QCOMPARE(item.findChild<QLabel *>(QStringLiteral("label_CustomEvent"))->text(), QStringLiteral("A"));
    }

    // The caption the device page builds for an on-board key's record.
    void captionTexts_data()
    {
        addColumns();
        const QString unknow = QStringLiteral("{Unknow}");
        // macro: the play mode alone
        for (int mode = 1; mode <= 4; ++mode)
            addRow(1, mode, "3", QLatin1Char('{') + kPlayModes.at(mode - 1) + QLatin1Char('}'));
        addRow(1, 7, "3", unknow);
        addRow(1, 0, "3", unknow);
        addCombinationRows();
        QStringList multimedia = captionMarked(kMultimedia);
        multimedia[7] = unknow;
        addValueRows(3, multimedia, unknow);
        addValueRows(4,
                     captionMarked({QStringLiteral("Mouse Left"), QStringLiteral("Mouse Center"),
                                    QStringLiteral("Mouse Right"), QStringLiteral("Scroll Up"),
                                    QStringLiteral("Scroll Down"), QStringLiteral("Forward"),
                                    QStringLiteral("Backward"), QStringLiteral("Sniper Key")}),
                     unknow);

        // keyboard functions: the function in mode, its setting in Value
        addRow(19, 0, "9", QStringLiteral("{Lock keyboard}"));
        const struct
        {
            int mode;
            QStringList texts;
        } bySetting[] = {
            {1, {"Switch loop", "Six key", "Full key"}},
            {2, {"Switch loop", "Lock win", "Unlock win"}},
            {4, {"Close all", "Close back light", "Close side light"}},
            {8, {"Default layer", "FN layer", "FN1 layer"}},
            {9, {"Windows", "Mac OS", "IOS", "Android"}},
            {13, {"Lcd Open/Close", "Lcd Home/View"}},
        };
        for (const auto &function : bySetting) {
            for (int value = 0; value <= function.texts.size(); ++value)
                addRow(19, function.mode, QByteArray::number(value).constData(),
                       value < function.texts.size() ? QLatin1Char('{') + function.texts.at(value) + QLatin1Char('}')
                                                     : unknow);
            addRow(19, function.mode, "-1", unknow);
        }
        addRow(19, 3, "250", QStringLiteral("{Pressing time:250MS}"));
        addRow(19, 3, "0", QStringLiteral("{Pressing time:0MS}"));
        addRow(19, 5, "9", QStringLiteral("{Stop back light}"));
        addRow(19, 6, "9", QStringLiteral("{Stop side light}"));
        addRow(19, 7, "9", QStringLiteral("{Macro key enable}"));
        addRow(19, 10, "9", QStringLiteral("{Power query}"));
        addRow(19, 12, "9", QStringLiteral("{Lock F1~F12}"));
        addRow(19, 14, "9", QStringLiteral("Logo {Overall light}"));
        addRow(19, 15, "9", QStringLiteral("{Keyboard shutdown}"));
        addRow(19, 16, "9", QStringLiteral("{Power saving}"));
        addRow(19, 17, "0", unknow);
        addRow(19, -1, "0", unknow);
        // connection: kind, then the Bluetooth pattern
        addRow(19, 11, "0,0", QStringLiteral("{Bluetooth {Pattern 1}}"));
        addRow(19, 11, "0,1", QStringLiteral("{Bluetooth {Pattern 2}}"));
        addRow(19, 11, "0,2", QStringLiteral("{Bluetooth {Pattern 3}}"));
        addRow(19, 11, "0,3", unknow);
        addRow(19, 11, "1,0", QStringLiteral("{2.4G switching}"));
        addRow(19, 11, "2,0", QStringLiteral("{USB switching}"));
        addRow(19, 11, "3,0", unknow);
        // damaged: no pattern, parts that are no numbers
        addRow(19, 11, "0", unknow);
        addRow(19, 11, "", unknow);
        addRow(19, 11, "1", QStringLiteral("{2.4G switching}"));
        addRow(19, 11, "a,b", QStringLiteral("{Bluetooth {Pattern 1}}"));

        // backlight and side light: Value picks the text
        const QStringList effects = {QStringLiteral("Overall light"), QStringLiteral("Interaction light"),
                                     QStringLiteral("All light")};
        const QStringList brightness = {QStringLiteral("Brightness +"), QStringLiteral("Brightness -")};
        const QStringList speed = {QStringLiteral("Speed +"), QStringLiteral("Speed -")};
        const QStringList colour = {QStringLiteral("Into full color"), QStringLiteral("Top color changed"),
                                    QStringLiteral("Bottom color changed")};
        addValueRows(20, captionMarked(effects + QStringList{QStringLiteral("Static")}), unknow);
        addValueRows(21, captionMarked(brightness), unknow);
        addValueRows(22, captionMarked(speed), unknow);
        addValueRows(23,
                     captionMarked({QStringLiteral("Direction +1"), QStringLiteral("Direction -1"),
                                    QStringLiteral("Direction Loop")}),
                     unknow);
        addValueRows(24, captionMarked(colour), unknow);
        addValueRows(25, captionMarked({QStringLiteral("Custom 1"), QStringLiteral("Custom 2")}), unknow);
        addValueRows(30, captionMarked(effects), unknow);
        addValueRows(31, captionMarked(brightness), unknow);
        addValueRows(32, captionMarked(speed), unknow);
        addValueRows(33, captionMarked(colour), unknow);
        // close or stop: mode 0 closes (by Value for the backlight), mode 1
        // stops whatever Value holds
        addRow(26, 0, "0", QStringLiteral("{Close all}"));
        addRow(26, 0, "1", QStringLiteral("{Close back light}"));
        addRow(26, 0, "2", unknow);
        addRow(26, 1, "0", QStringLiteral("{Stop back light}"));
        addRow(26, 1, "7", QStringLiteral("{Stop back light}"));
        addRow(26, 2, "0", unknow);
        addRow(34, 0, "0", QStringLiteral("{Close side light}"));
        addRow(34, 0, "7", QStringLiteral("{Close side light}"));
        addRow(34, 1, "7", QStringLiteral("{Stop side light}"));
        addRow(34, 2, "0", unknow);
        addRow(34, -1, "0", unknow);
    }
    void captionTexts()
    {
        QFETCH(int, operateType);
        QFETCH(int, mode);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const Describer describe = captionDescriber(operateType);
        QVERIFY(describe);
        m_page->m_onboardKeyInfo = record(operateType, mode, value);
        QCOMPARE((m_page.get()->*describe)(), expected);
    }
};

QTEST_MAIN(TestAssignmentTexts)
#include "tst_assignmenttexts.moc"
