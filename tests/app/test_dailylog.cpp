#include "logcollectclass.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestDailyLog : public QObject
{
    Q_OBJECT

    static QString todaysName()
    {
        const QDate d = QDate::currentDate();
        return QString("%1-%2-%3_Log.txt").arg(d.year()).arg(d.month()).arg(d.day());
    }

    static QStringList lines(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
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
        const QRegularExpression re("^(\\d{4})-([1-9]\\d?)-([1-9]\\d?) (\\d\\d):(\\d\\d):(\\d\\d)__abc$");
        const QRegularExpressionMatch m = re.match(got[0]);
        QVERIFY2(m.hasMatch(), qPrintable(got[0]));
        QCOMPARE(m.captured(2).toInt(), QDate::currentDate().month());
        QVERIFY(got[1].endsWith("__second"));
        QVERIFY(!QFile(path).readAll().contains('\r'));
    }

    void startsOnOneDayAppend()
    {
        QTemporaryDir dir;
        {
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
        QCOMPARE(log.open(folder.constData(), true), 201);
        QVERIFY(!log.isEnabled());
        log.write("nothing"); // must not crash or write
    }

    void disabledWritesNothing()
    {
        QTemporaryDir dir;
        LogCollectClass log;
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
        QCOMPARE(first.size(), LogCollectClass::kMaxLine);
        QVERIFY(first.endsWith("y\n"));
        QVERIFY(f.readLine().endsWith("__after\n"));
    }
};

QTEST_GUILESS_MAIN(TestDailyLog)
#include "test_dailylog.moc"
