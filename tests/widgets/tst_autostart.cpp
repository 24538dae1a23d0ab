/*
 * Checks the desktop entry that starts the program at login: how its Exec line is quoted, that the
 * file comes and goes with the switch, how Hidden is read, and what happens where nothing can be
 * written. parseExec undoes the escaping layer by layer, and on malformed input returns a single
 * marker in angle brackets, so a comparison with the expected arguments fails and shows the
 * reason. The tests share one scratch folder; init points XDG_CONFIG_HOME at it and removes the
 * entry before each test, so none depends on what an earlier one left.
 */
#include "autostart.h"
#include "scratch.h"

#include <QtTest>

namespace {

// Reads an Exec value back the way a desktop environment does: first the
// escapes of a string value, then the quoting of the arguments, then "%%".
QStringList parseExec(const QString &value)
{
    // The order of the three passes matters. For a dollar sign the file holds two backslashes and
    // "$"; this pass leaves one backslash and "$", and the next pass leaves "$".
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            if (next == QLatin1Char('s'))
                unescaped += QLatin1Char(' ');
            else if (next == QLatin1Char('n'))
                unescaped += QLatin1Char('\n');
            else if (next == QLatin1Char('t'))
                unescaped += QLatin1Char('\t');
            else if (next == QLatin1Char('r'))
                unescaped += QLatin1Char('\r');
            else if (next == QLatin1Char('\\'))
                unescaped += QLatin1Char('\\');
            else
                return {QStringLiteral("<bad string escape>")};
        } else {
            unescaped += value[i];
        }
    }

    QStringList args;
    QString current;
    // Kept apart from the text collected so far, so that a pair of quotes with nothing between
    // them still counts as an argument.
    bool inArgument = false;
    bool quoted = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == QLatin1Char('\\')) {
                if (i + 1 >= unescaped.size())
                    return {QStringLiteral("<dangling backslash>")};
                const QChar next = unescaped[++i];
                // Inside quotes a backslash may precede just these four: double quote, backtick,
                // dollar and backslash.
                if (!QStringLiteral("\"`$\\").contains(next))
                    return {QStringLiteral("<bad quoted escape>")};
                current += next;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ')) {
            // Several spaces in a row separate arguments once and add no empty ones.
            if (inArgument)
                args << current;
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else {
            // Reserved characters may not stand outside quotes.
            if (QStringLiteral("\t\n\"'\\><~|&;$*?#()`").contains(c))
                return {QStringLiteral("<unquoted reserved character>")};
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return {QStringLiteral("<open quote>")};
    if (inArgument)
        args << current;

    // Done last, on the finished arguments. "%%" becomes "%", while a single one, as in "q%u",
    // would be a field code that a desktop replaces, so it is reported.
    for (QString &arg : args) {
        QString out;
        for (int i = 0; i < arg.size(); ++i) {
            if (arg[i] == QLatin1Char('%')) {
                if (i + 1 < arg.size() && arg[i + 1] == QLatin1Char('%')) {
                    out += QLatin1Char('%');
                    // Steps over the second percent sign, which would otherwise be read as the
                    // start of a field code.
                    ++i;
                } else {
                    return {QStringLiteral("<field code>")};
                }
            } else {
                out += arg[i];
            }
        }
        arg = out;
    }
    return args;
}

// A file that cannot be opened reads as empty, so the caller's checks on the content fail rather
// than this helper.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failure here leaves just this helper: the test is marked as failed, but the calling slot
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, when it goes out of scope; the content is on disk once
    // the helper returns.
    file.write(data);
}

} // namespace

class TestAutoStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void execLine_data();
    void execLine();
    void execLineReadsBack_data();
    void execLineReadsBack();
    void entryFollowsSwitch();
    void hiddenEntry_data();
    void hiddenEntry();
    void unwritableFolder();

private:
    testsupport::ScratchDir m_config{QStringLiteral("autostart")};
};

void TestAutoStart::initTestCase()
{
    QVERIFY(m_config.isValid());
    // The name shows up in the entry's file name and in its Name line, which entryFollowsSwitch
    // expects as "qarvix-test".
    QCoreApplication::setApplicationName(QStringLiteral("qarvix-test"));
}

void TestAutoStart::init()
{
    // Set before each test because unwritableFolder points it at a file. It must come before the
    // removal, as the entry's path follows from it. Removing an entry that is not there does no
    // harm.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QFile::remove(AutoStart::entryPath());
}

void TestAutoStart::execLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << QStringLiteral("/usr/bin/qarvix") << QStringLiteral("/usr/bin/qarvix --AutoUp");
    QTest::newRow("space") << QStringLiteral("/opt/My Apps/qarvix")
                           << QStringLiteral("\"/opt/My Apps/qarvix\" --AutoUp");
    // A percent sign is doubled but is no reason for quotes; the next row needs them for its
    // space.
    QTest::newRow("percent") << QStringLiteral("/opt/100%/qarvix") << QStringLiteral("/opt/100%%/qarvix --AutoUp");
    QTest::newRow("percent and space") << QStringLiteral("/opt/5% off/q")
                                       << QStringLiteral("\"/opt/5%% off/q\" --AutoUp");
    // Without the C++ escaping the value holds two backslashes before "$": quoting adds one, and
    // the string escape doubles it.
    QTest::newRow("dollar") << QStringLiteral("/opt/a$b/q") << QStringLiteral("\"/opt/a\\\\$b/q\" --AutoUp");
    QTest::newRow("quote and backtick") << QStringLiteral("/opt/x`y\"z/q")
                                        << QStringLiteral("\"/opt/x\\\\`y\\\\\"z/q\" --AutoUp");
    // One backslash in the path becomes four in the value, doubled by the quoting and again by the
    // string escape.
    QTest::newRow("backslash") << QStringLiteral("/opt/back\\slash/q")
                               << QStringLiteral("\"/opt/back\\\\\\\\slash/q\" --AutoUp");
    // An apostrophe forces the quotes but takes no backslash inside them.
    QTest::newRow("apostrophe") << QStringLiteral("/opt/it's/q") << QStringLiteral("\"/opt/it's/q\" --AutoUp");
    QTest::newRow("equals is not reserved") << QStringLiteral("/opt/a=b/q") << QStringLiteral("/opt/a=b/q --AutoUp");
}

void TestAutoStart::execLine()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(AutoStart::execLine(program), exec);
}

void TestAutoStart::execLineReadsBack_data()
{
    QTest::addColumn<QString>("program");
    // These paths go through execLine and back through parseExec, so no escaped form has to be
    // written out for them. They cover a field code, a tab, a line break, the reserved characters
    // and text beyond ASCII.
    const char *const programs[] = {
        "/usr/bin/qarvix",
        "/opt/My Apps/qarvix",
        "/opt/5% off/q%u",
        "/home/u/a$b`c\"d\\e/q",
        "/home/u/tab\there/q",
        "/home/u/new\nline/q",
        "/home/u/~(x)|y&z;#*?<>/q",
        "/home/用户/应用/qarvix",
        "/home/u/\\\\double/q",
    };
    for (const char *program : programs)
        QTest::newRow(program) << QString::fromUtf8(program);
}

void TestAutoStart::execLineReadsBack()
{
    QFETCH(QString, program);
    const QString exec = AutoStart::execLine(program);
    // A raw line break would end the Exec line early and leave the rest of the path as a line of
    // its own in the entry.
    QVERIFY2(!exec.contains(QLatin1Char('\n')), qPrintable(exec));
    QCOMPARE(parseExec(exec), (QStringList{program, QStringLiteral("--AutoUp")}));
}

void TestAutoStart::entryFollowsSwitch()
{
    const QString path = m_config.path() + QStringLiteral("/autostart/qarvix-test.desktop");
    QCOMPARE(AutoStart::entryPath(), path);
    QVERIFY(!AutoStart::isEnabled());

    // The autostart folder does not exist yet.
    QVERIFY(!QFileInfo::exists(m_config.path() + QStringLiteral("/autostart")));
    QVERIFY(AutoStart::setEnabled(true));
    QVERIFY(AutoStart::isEnabled());
    const QStringList lines = readFile(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // value() gives an empty string when there are no lines, so a missing file fails here without
    // an index out of range.
    QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    QVERIFY(lines.contains(QStringLiteral("Name=qarvix-test")));
    const QString execLine = QStringLiteral("Exec=") + AutoStart::execLine(QCoreApplication::applicationFilePath());
    QVERIFY(lines.contains(execLine));
    // mid(5) cuts off "Exec=", which is five characters long.
    QCOMPARE(parseExec(execLine.mid(5)),
             (QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--AutoUp")}));

    // Turning it on again keeps one entry.
    QVERIFY(AutoStart::setEnabled(true));
    QCOMPARE(QDir(m_config.path() + QStringLiteral("/autostart")).entryList(QDir::Files).size(), 1);

    QVERIFY(AutoStart::setEnabled(false));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!AutoStart::isEnabled());
    // Turning off what is already off succeeds.
    QVERIFY(AutoStart::setEnabled(false));
}

void TestAutoStart::hiddenEntry_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nType=Application\nHidden=true\nExec=x\n") << false;
    QTest::newRow("hidden false") << QByteArray("[Desktop Entry]\nHidden=false\nExec=x\n") << true;
    // Hidden counts in the [Desktop Entry] group alone; here it belongs to an action, so the entry
    // stays enabled.
    QTest::newRow("hidden in another group")
        << QByteArray("[Desktop Entry]\nExec=x\n[Desktop Action a]\nHidden=true\n") << true;
}

void TestAutoStart::hiddenEntry()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, enabled);
    writeFile(AutoStart::entryPath(), content);
    QCOMPARE(AutoStart::isEnabled(), enabled);
    // Turning it on writes a fresh entry.
    QVERIFY(AutoStart::setEnabled(true));
    // For the row with Hidden=true this shows that the old file was replaced and not kept because
    // it already existed.
    QVERIFY(AutoStart::isEnabled());
}

void TestAutoStart::unwritableFolder()
{
    // The configuration folder is a file: nothing can be written below it.
    const QString blocker = m_config.path() + QStringLiteral("/not-a-folder");
    writeFile(blocker, "x");
    // The entry would now lie below a regular file, where no folder can be made. Unlike a folder
    // without write permission, this also holds when the tests run as root.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker));
    QVERIFY(!AutoStart::setEnabled(true));
    QVERIFY(!AutoStart::isEnabled());
    // There is no entry to remove, so turning it off succeeds even here.
    QVERIFY(AutoStart::setEnabled(false));
}

QTEST_MAIN(TestAutoStart)
#include "tst_autostart.moc"
