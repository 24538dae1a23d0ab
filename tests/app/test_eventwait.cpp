// The event-loop wait the pages wait for a device's answers with: it ends
// when the answer is in, or when its time is up, also when nothing else
// happens meanwhile.

#include "eventwait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class TestEventWait : public QObject
{
    Q_OBJECT

private slots:
    void endsOnTheAnswerOrTheTime_data()
    {
        QTest::addColumn<int>("answerAfterMs"); // -1: no answer
        QTest::newRow("answer during the wait") << 10;
        QTest::newRow("no answer, nothing else happens") << -1;
    }
    void endsOnTheAnswerOrTheTime()
    {
        QFETCH(int, answerAfterMs);
        constexpr int kWaitMs = 100;
        for (int round = 0; round < 20; ++round) {
            bool in = false;
            QObject receiver;
            if (answerAfterMs >= 0)
                QTimer::singleShot(answerAfterMs, &receiver, [&in] { in = true; });
            QElapsedTimer timer;
            QElapsedTimer outside;
            outside.start();
            processEventsUntil(timer, kWaitMs, QEventLoop::AllEvents, [&in] { return in; });
            QCOMPARE(in, answerAfterMs >= 0);
            // Without an answer the wait lasts its time, as the timer it was
            // given measures it.
            if (answerAfterMs < 0) {
                QVERIFY(outside.elapsed() >= kWaitMs);
                QVERIFY(timer.elapsed() >= kWaitMs);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestEventWait)
#include "test_eventwait.moc"
