// The shipped translations: every language but English is finished and keeps
// what the code relies on in each text (placeholders, edge spaces, colons,
// line breaks, accelerators); the code holds no text the files lack; the
// compiled files load and translate each page's texts; a glossary term reads
// the same on every page.
#include "qtlinguist.h"
#include "tsfile.h"

#include <QDir>
#include <QMetaEnum>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::readTs;
using testsupport::TsMessage;

namespace {

// The keys of the linguist's languages, in their order; English translates
// only misspelt sources.
QStringList languageKeys(bool withEnglish)
{
    // The keys come from the enum's meta-object, so a language added to the enum joins the loops
    // below by itself; it then also needs a .ts file of that name and a glossary column.
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    QStringList keys;
    for (int i = 0; i < languages.keyCount(); ++i)
        if (withEnglish || languages.value(i) != QtLinguist::English)
            keys << QString::fromLatin1(languages.key(i));
    return keys;
}

const QStringList kAll = languageKeys(true);
// The order matters: glossaryWordsAreUsed takes an index into this list as an index into a
// glossary row's words.
const QStringList kTranslated = languageKeys(false);

QString tsPath(const QString &language)
{
    // TRANSLATIONS_DIR is a string literal joined to the rest at compile time. The enum key is the
    // file's base name, so "English" gives English.ts.
    return QStringLiteral(TRANSLATIONS_DIR "/%1.ts").arg(language);
}

// The markers are sorted but not made unique, so two texts compare equal when they hold the same
// markers equally often in whatever order. "Key %1 (%2)" and "(%2) Taste %1" both give %1, %2,
// while "%1 %1 Tasten" gives %1, %1 and differs from "%1 keys". One digit is read, so "%12" counts
// as "%1".
QStringList placeholders(const QString &text)
{
    QStringList found;
    auto it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    found.sort();
    return found;
}

// Both patterns also match nothing at all, so a text without such an edge gives an empty string
// and needs no case of its own. Spaces and line feeds count; a tab does not.
QString edge(const QString &text, bool leading)
{
    static const QRegularExpression head(QStringLiteral("^[ \\n]*")), tail(QStringLiteral("[ \\n]*$"));
    return (leading ? head : tail).match(text).captured();
}

bool endsInColon(const QString &text)
{
    // Trailing spaces and line breaks come off first, so "Mode: " still counts as ending in a
    // colon. The loop ends on an empty text, which ends with neither character.
    QString t = text;
    while (t.endsWith(QLatin1Char(' ')) || t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A)); // full-width colon
}

// Taken by value because remove() edits the text. "&&" stands for a literal ampersand in Qt and is
// dropped before counting: "Save && Quit(&Q)" gives 1. The letter is not looked at, so a
// translation may choose another one.
int accelerators(QString text)
{
    return text.remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// What is wrong with one translated message; empty when nothing.
QStringList faultsOf(const TsMessage &m)
{
    // The checks do not exclude each other, so one message can collect several faults: "Mode:"
    // with an empty translation gives both "empty" and "colon".
    QStringList faults;
    if (!m.finished)
        faults << QStringLiteral("unfinished");
    if (m.translation.trimmed().isEmpty())
        faults << QStringLiteral("empty");
    if (placeholders(m.source) != placeholders(m.translation))
        faults << QStringLiteral("placeholders");
    // The two ends are compared apart, so a space moved from the end to the front is a fault
    // although the number of spaces is the same.
    if (edge(m.source, true) != edge(m.translation, true) || edge(m.source, false) != edge(m.translation, false))
        faults << QStringLiteral("leading or trailing space or line break");
    if (endsInColon(m.source) != endsInColon(m.translation))
        faults << QStringLiteral("colon");
    if (accelerators(m.source) != accelerators(m.translation))
        faults << QStringLiteral("accelerator");
    return faults;
}

using MessageKey = QPair<QString, QPair<QString, QString>>; // context, source, comment

// The translation is not part of the key, so two files compare equal when they hold the same
// texts, however these are translated. The comment is part of it because the same source may stand
// twice in a context with different comments.
QSet<MessageKey> keysOf(const QList<TsMessage> &messages)
{
    QSet<MessageKey> keys;
    for (const TsMessage &m : messages)
        keys.insert({m.context, {m.source, m.comment}});
    return keys;
}

QString describe(const QSet<MessageKey> &keys)
{
    // A QSet has no fixed order, so the lines are sorted before the cut to 20; otherwise the same
    // failure could print other texts on each run. The comment is not printed, so keys that differ
    // only there give equal lines.
    QStringList lines;
    for (const MessageKey &k : keys)
        lines << QStringLiteral("%1: \"%2\"").arg(k.first, k.second.first);
    lines.sort();
    return lines.mid(0, 20).join(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs the slots in the order declared, so faultsOf is proved on fixed rows before two
// later tests rely on its verdicts. The slots share no state; each reads the files it needs
// itself, so one can be run alone.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    // The check itself: a table of translations it must refuse or accept.
    void faultsAreFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("fault"); // empty: accepted
        QTest::newRow("placeholders reordered") << "Key %1 (%2)" << "(%2) Taste %1" << true << "";
        QTest::newRow("full-width colon") << "Profile:" << QString::fromUtf8("配置文件：") << true << "";
        QTest::newRow("accelerator moved into the word") << "Quit(&Q)" << "&Beenden" << true << "";
        QTest::newRow("placeholder lost") << "Written to %1" << "Geschrieben" << true << "placeholders";
        QTest::newRow("placeholder doubled") << "%1 keys" << "%1 %1 Tasten" << true << "placeholders";
        QTest::newRow("trailing space lost") << "Profile Group " << "Profilgruppe" << true
                                             << "leading or trailing space or line break";
        QTest::newRow("line break added") << "Tip" << "Hinweis\n" << true << "leading or trailing space or line break";
        QTest::newRow("colon lost") << "Mode:" << "Modus" << true << "colon";
        QTest::newRow("colon added") << "Mode" << "Modus:" << true << "colon";
        QTest::newRow("accelerator added") << "Save" << "&Speichern" << true << "accelerator";
        QTest::newRow("accelerator lost") << "Quit(&Q)" << "Beenden" << true << "accelerator";
        // A lone space is trimmed away and counts as empty. It also differs from "Save" at the
        // edges, so this row yields two faults.
        QTest::newRow("empty") << "Save" << " " << true << "empty";
        QTest::newRow("unfinished") << "Save" << "Speichern" << false << "unfinished";
    }
    void faultsAreFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, finished);
        QFETCH(QString, fault);
        // Context and comment stay unset, as faultsOf reads neither.
        TsMessage m;
        m.source = source;
        m.translation = translation;
        m.finished = finished;
        const QStringList faults = faultsOf(m);
        // An accepted row must give no fault at all, while a refused row asks just that the named
        // fault is among those found, since one bad text can break several rules.
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults.join(QStringLiteral(", "))));
    }

    void everyMessageTranslated_data()
    {
        QTest::addColumn<QString>("language");
        // One row for each language, so a failure names its language and the other languages are
        // still checked.
        for (const QString &language : kTranslated)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyMessageTranslated()
    {
        QFETCH(QString, language);
        QString error;
        const QList<TsMessage> messages = readTs(tsPath(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Without a lower bound, a file that parses but holds no messages would pass, because the
        // loop below would have nothing to refuse.
        QVERIFY(messages.size() > 100);
        QStringList wrong;
        // Faults are collected instead of failing at the first, so one run shows up to 20 of them.
        for (const TsMessage &m : messages) {
            const QStringList faults = faultsOf(m);
            // The texts go in through one arg() call with four arguments, which replaces all
            // markers in a single pass. With chained calls, a "%1" inside a message's own text
            // would be taken for a marker.
            if (!faults.isEmpty())
                wrong << QStringLiteral("%1: \"%2\" -> \"%3\": %4")
                             .arg(m.context, m.source, m.translation, faults.join(QStringLiteral(", ")));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(QLatin1Char('\n'))));
    }

    // English shows the code's texts; it translates only the misspelt ones.
    void englishCarriesOnlyCorrections()
    {
        QString error;
        const QList<TsMessage> messages = readTs(tsPath(QStringLiteral("English")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QHash<QString, QString> corrections;
        for (const TsMessage &m : messages) {
            // An unfinished message is the normal case here: it must be empty, so that the text in
            // the code is what shows. A finished one must differ from its source and keep the same
            // rules as other languages.
            if (!m.finished) {
                QVERIFY2(m.translation.isEmpty(), qPrintable(m.source));
                continue;
            }
            QVERIFY2(m.translation != m.source, qPrintable(m.source));
            QVERIFY2(faultsOf(m).isEmpty(), qPrintable(m.source));
            // Keyed by source alone, so where a source stands in several contexts the last one
            // read is kept.
            corrections.insert(m.source, m.translation);
        }
        // value() gives an empty string for an absent key, so a correction that is missing fails
        // the comparison too.
        QCOMPARE(corrections.value(QStringLiteral("Continous playback on/off")),
                 QStringLiteral("Continuous playback on/off"));
        QCOMPARE(corrections.value(QStringLiteral("Unknow")), QStringLiteral("Unknown"));
        // Wording: the settings were stored; the tray entry brings the window back.
        QCOMPARE(corrections.value(QStringLiteral("Set config success")), QStringLiteral("Settings saved"));
        QCOMPARE(corrections.value(QStringLiteral("Revert(&R)")), QStringLiteral("Restore(&R)"));
    }

    // A text added to the code without its translations fails here: lupdate
    // over the code into copies of the files must find nothing new and
    // nothing gone.
    void codeHoldsNoTextTheFilesLack()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList copies;
        for (const QString &language : kAll) {
            const QString copy = dir.filePath(language + QStringLiteral(".ts"));
            QVERIFY(QFile::copy(tsPath(language), copy));
            copies << copy;
        }
        QProcess lupdate;
        // -no-obsolete makes lupdate drop texts the code no longer has. Without it they would stay
        // in the copy, marked as vanished, and the check for texts that are gone could miss them.
        lupdate.start(QStringLiteral(LUPDATE_PATH),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral(CODE_DIR), QStringLiteral("-ts")}
                          + copies);
        // This is also false when lupdate could not be started; errorString() then tells why. The
        // limit is two minutes, as the default of 30 seconds may be short for a scan of the whole
        // code.
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QCOMPARE(lupdate.exitCode(), 0);
        for (const QString &copy : copies) {
            QString error;
            // The copy was named after its language, so its base name leads back to the file it
            // was made from.
            const QString language = QFileInfo(copy).baseName();
            const QSet<MessageKey> before = keysOf(readTs(tsPath(language), &error));
            const QSet<MessageKey> after = keysOf(readTs(copy, &error));
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // A text reworded in the code shows up in both differences, the new wording as lacking
            // here and the old one as left over below. This check comes first, so it is the one
            // that reports.
            QVERIFY2((after - before).isEmpty(),
                     qPrintable(language + QStringLiteral(" lacks:\n") + describe(after - before)));
            QVERIFY2((before - after).isEmpty(),
                     qPrintable(language + QStringLiteral(" keeps texts the code no longer has:\n")
                                + describe(before - after)));
        }
    }

    // The compiled files beside the program, loaded as the program loads
    // them, translate texts of each page.
    void compiledFilesTranslate_data();
    void compiledFilesTranslate()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, language);
        QFETCH(QString, expected);
        QtLinguist linguist;
        QVERIFY(linguist.installLanguage(language));
        // translate() returns the source text when it finds no translation, so a missing entry
        // shows up as the source against the expected word. The temporary byte arrays live until
        // the call is over.
        QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
    }

    // Where a page's whole text is a glossary term, it is the glossary's word.
    void glossaryWordsAreUsed()
    {
        QFile file(QStringLiteral(TRANSLATIONS_DIR "/glossary.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // Skipping empty parts drops the one after the last line break. Opening the file as Text
        // has already turned CRLF into a plain line feed, so no carriage return sticks to the last
        // cell.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 20);
        const QStringList header = lines.first().split(QLatin1Char('\t'));
        QCOMPARE(header.mid(0, 2), (QStringList{QStringLiteral("term"), QStringLiteral("note")}));
        // The language columns must stand in the order of kTranslated, because the loop below uses
        // one index for both. Two swapped columns would otherwise compare words of the wrong
        // language.
        QCOMPARE(header.mid(2), kTranslated);
        QHash<QString, QStringList> words; // term -> word per language
        for (const QString &line : lines.mid(1)) {
            // Empty cells are kept here, so the count reveals a missing tab and the loop below
            // names the line with an empty word.
            const QStringList cells = line.split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), header.size());
            for (const QString &cell : cells.mid(2))
                QVERIFY2(!cell.trimmed().isEmpty(), qPrintable(line));
            // If a term stands on two lines, the later line wins.
            words.insert(cells.at(0), cells.mid(2));
        }
        int checked = 0;
        for (int i = 0; i < kTranslated.size(); ++i) {
            QString error;
            for (const TsMessage &m : readTs(tsPath(kTranslated.at(i)), &error)) {
                // The whole source must equal the term: with a term "Profile", a source "Profile:"
                // is passed over.
                if (!words.contains(m.source))
                    continue;
                ++checked;
                QVERIFY2(m.translation == words.value(m.source).at(i),
                         qPrintable(QStringLiteral("%1 %2: \"%3\" -> \"%4\", glossary \"%5\"")
                                        .arg(kTranslated.at(i), m.context, m.source, m.translation,
                                             words.value(m.source).at(i))));
            }
            QVERIFY(error.isEmpty());
        }
        // Counted over all languages and contexts. The bound keeps the test from passing because
        // hardly any source matched a term.
        QVERIFY(checked > 100);
    }
};

// samples.inc is pasted into this body after the columns, since Qt Test needs the columns declared
// before a row is added.
void TestTranslations::compiledFilesTranslate_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
#include "samples.inc"
}

// The .moc include must stay: the class with Q_OBJECT is defined in this .cpp, and its meta-object
// code is compiled through that include.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
