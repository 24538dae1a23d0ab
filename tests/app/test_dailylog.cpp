/*
 * Checks the daily log in two ways: through open() and write() on files in temporary folders, and
 * through the static formatPath() and formatLine() with fixed times and small buffers. The file
 * tests can only expect today's date, so they work out the name themselves and match the time by
 * pattern; the exact texts are left to the fixed-time cases.
 */
#include "logcollectclass.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <ctime>

class TestDailyLog : public QObject
{
    Q_OBJECT

    static QString todaysName()
    {
        const QDate d = QDate::currentDate();
        // arg() with a number adds no padding, so 5 January 2024 gives 2024-1-5_Log.txt.
        return QString("%1-%2-%3_Log.txt").arg(d.year()).arg(d.month()).arg(d.day());
    }

    static QStringList lines(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Text that ends in a line feed yields an empty last entry, so a file of two full lines
        // splits into three parts.
        return QString::fromLocal8Bit(f.readAll()).split('\n');
    }

private slots:
    void nameAndLineFormat()
    {
        QTemporaryDir dir;
        LogCollectClass log;
        QCOMPARE(log.open(dir.path().toLocal8Bit().constData(), true), 0);
        log.write("abc");
        log.write("second");

        const QString path = dir.path() + "/" + todaysName();
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QStringList got = lines(path);
        QCOMPARE(got.size(), 3); // two lines, each ending in one line feed
        QCOMPARE(got.last(), QString());
        // Month and day must not start with 0, while hour, minute and second need two digits; a
        // double underscore parts the time from the text.
        const QRegularExpression re("^(\\d{4})-([1-9]\\d?)-([1-9]\\d?) (\\d\\d):(\\d\\d):(\\d\\d)__abc$");
        const QRegularExpressionMatch m = re.match(got[0]);
        QVERIFY2(m.hasMatch(), qPrintable(got[0]));
        QCOMPARE(m.captured(2).toInt(), QDate::currentDate().month());
        QVERIFY(got[1].endsWith("__second"));
        QVERIFY(!QFile(path).readAll().contains('\r'));
    }

    // The exact texts for fixed dates and times: no leading zeros in the
    // date, two digits for hour, minute and second.
    void formatsForFixedTimes_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("single digits") << QDateTime(QDate(2024, 1, 5), QTime(9, 5, 3))
                                       << QByteArray("2024-1-5_Log.txt") << QByteArray("2024-1-5 09:05:03__abc\n");
        QTest::newRow("double digits") << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))
                                       << QByteArray("2023-12-31_Log.txt") << QByteArray("2023-12-31 23:59:59__abc\n");
        QTest::newRow("midnight") << QDateTime(QDate(2025, 10, 1), QTime(0, 0, 0))
                                  << QByteArray("2025-10-1_Log.txt") << QByteArray("2025-10-1 00:00:00__abc\n");
    }
    void formatsForFixedTimes()
    {
        QFETCH(QDateTime, when);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, line);
        struct tm t = {};
        // A tm counts years from 1900 and months from 0, so 2024-1-5 is stored as 124, 0 and 5.
        t.tm_year = when.date().year() - 1900;
        t.tm_mon = when.date().month() - 1;
        t.tm_mday = when.date().day();
        t.tm_hour = when.time().hour();
        t.tm_min = when.time().minute();
        t.tm_sec = when.time().second();

        char path[LogCollectClass::kMaxPath + 1];
        QVERIFY(LogCollectClass::formatPath(path, sizeof path, "/var/log/x", t) > 0);
        QCOMPARE(QByteArray(path), "/var/log/x/" + name);
        char buf[LogCollectClass::kMaxLine + 1];
        const int n = LogCollectClass::formatLine(buf, sizeof buf, t, "abc");
        // The returned length leaves out the terminator; taking exactly n bytes checks that length
        // along with the text.
        QCOMPARE(QByteArray(buf, n), line);
    }

    // Fixed buffers are never overrun: a short buffer gets a cut line that
    // still ends in its line feed, and a path that does not fit is refused.
    void boundedFormatting()
    {
        struct tm t = {};
        t.tm_year = 124;
        t.tm_mday = 1;
        char guard[64];
        memset(guard, '#', sizeof guard);
        char *small = guard + 8; // 16 usable bytes between guard bytes
        const int n = LogCollectClass::formatLine(small, 16, t, "a long text that does not fit");
        // Of the 16 bytes one goes to the terminator and one to the line feed. The 14 left hold
        // "2024-1-1 00:00", so even the seconds are cut.
        QCOMPARE(n, 15);
        QCOMPARE(QByteArray(small, n), QByteArray("2024-1-1 00:00\n"));
        QCOMPARE(small[15], '\0');
        QCOMPARE(QByteArray(guard, 8), QByteArray(8, '#'));
        QCOMPARE(QByteArray(guard + 24, 40), QByteArray(40, '#'));

        char path[LogCollectClass::kMaxPath + 1];
        const QByteArray longFolder(120, 'f');
        // The full path would take 120 + 1 + 16 = 137 characters. A refusal returns -1 and leaves
        // an empty string, not a cut path that would name another file.
        QCOMPARE(LogCollectClass::formatPath(path, sizeof path, longFolder.constData(), t), -1);
        QCOMPARE(path[0], '\0');
        char tiny[8];
        QCOMPARE(LogCollectClass::formatPath(tiny, sizeof tiny, "/tmp", t), -1);
    }

    void startsOnOneDayAppend()
    {
        QTemporaryDir dir;
        {
            // The inner scope destroys the first log before the second opens the same file, as two
            // runs of the program would. The second must add to the file, not empty it.
            LogCollectClass first;
            first.open(dir.path().toLocal8Bit().constData(), true);
            first.write("run one");
        }
        LogCollectClass second;
        second.open(dir.path().toLocal8Bit().constData(), true);
        second.write("run two");
        const QStringList got = lines(dir.path() + "/" + todaysName());
        QVERIFY(got[0].endsWith("__run one"));
        QVERIFY(got[1].endsWith("__run two"));
    }

    void failedOpenKeepsLoggingOff_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("missing folder") << QByteArray("/nonexistent/folder/for/log");
        QTest::newRow("path too long for the name buffer") << QByteArray(120, 'x').prepend("/tmp/");
    }
    void failedOpenKeepsLoggingOff()
    {
        QFETCH(QByteArray, folder);
        LogCollectClass log;
        // open() reports failure as 201, against 0 for success, and logging stays off although the
        // call asked for it.
        QCOMPARE(log.open(folder.constData(), true), 201);
        QVERIFY(!log.isEnabled());
        log.write("nothing"); // must not crash or write
    }

    void disabledWritesNothing()
    {
        QTemporaryDir dir;
        LogCollectClass log;
        // Being switched off is not a failure: open() still returns 0, but neither it nor write()
        // creates a file.
        QCOMPARE(log.open(dir.path().toLocal8Bit().constData(), false), 0);
        log.write("x");
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void overlongLineIsCutAndStillEnds()
    {
        QTemporaryDir dir;
        LogCollectClass log;
        log.open(dir.path().toLocal8Bit().constData(), true);
        log.write(QByteArray(2000, 'y').constData());
        log.write("after");
        QFile f(dir.path() + "/" + todaysName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray first = f.readLine();
        // kMaxLine counts the time prefix and the line feed. Because the cut line keeps its line
        // feed, the next entry still starts on a line of its own.
        QCOMPARE(first.size(), LogCollectClass::kMaxLine);
        QVERIFY(first.endsWith("y\n"));
        QVERIFY(f.readLine().endsWith("__after\n"));
    }
};

// No window is involved, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestDailyLog)
#include "test_dailylog.moc"
