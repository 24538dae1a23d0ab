// The sleep watcher: logind's PrepareForSleep, fed to the slot or sent on a
// bus of the test's own standing in for the system bus; without a system bus
// the watcher says no and the program goes on.
#include "sleepwatcher.h"
#include "waiting.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

class TstSleepWatcher : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QString m_address;

private slots:
    void initTestCase()
    {
        // A private bus daemon in place of the system bus.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY2(m_bus.waitForStarted(5000), "dbus-daemon not started");
        QVERIFY(m_bus.waitForReadyRead(5000));
        m_address = QString::fromLatin1(m_bus.readLine().trimmed());
        QVERIFY(!m_address.isEmpty());
    }
    void cleanupTestCase()
    {
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }

    void followsSleepAndWake()
    {
        SleepWatcher w;
        QSignalSpy spy(&w, &SleepWatcher::sleepChanged);
        w.onPrepareForSleep(true);
        QVERIFY(w.isAsleep());
        w.onPrepareForSleep(false);
        QVERIFY(!w.isAsleep());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }

    // The system bus connection is made once per process, so the cases with
    // and without a bus run in that order: the bus first.
    void followsLogindOnTheSystemBus()
    {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toLatin1());
        // The stand-in owns logind's name before the watcher subscribes, so
        // the watcher knows the sender at once instead of learning it from a
        // name-owner change that could arrive after the signals.
        QDBusConnection logind = QDBusConnection::connectToBus(m_address, QStringLiteral("fake-logind"));
        QVERIFY(logind.isConnected());
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));

        SleepWatcher w;
        QSignalSpy spy(&w, &SleepWatcher::sleepChanged);
        QVERIFY(w.start());
        for (const bool sleeping : {true, false}) {
            QDBusMessage m = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                        QStringLiteral("org.freedesktop.login1.Manager"),
                                                        QStringLiteral("PrepareForSleep"));
            m << sleeping;
            QVERIFY(logind.send(m));
        }
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    }

    void goesOnWithoutSystemBus()
    {
        m_bus.terminate();
        QVERIFY(m_bus.waitForFinished(5000));
        QTRY_VERIFY(!QDBusConnection::systemBus().isConnected());
        SleepWatcher w;
        QVERIFY(!w.start());
        QVERIFY(!w.start());
        w.onPrepareForSleep(true);
        QVERIFY(w.isAsleep());
    }
};

QTEST_GUILESS_MAIN(TstSleepWatcher)
#include "tst_sleepwatcher.moc"
