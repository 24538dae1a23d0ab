#pragma once

// Waiting for a condition while the event loop runs.

#include <QTimer>
#include <QtTest>

#include <functional>

namespace testsupport {

// The default time to wait for something that should happen: generous, so
// that a loaded 2-core machine running a sanitizer build does not fail a
// test that passes; a passing wait returns as soon as its condition holds.
constexpr int kDefaultWaitMs = 20000;

// How long a device page under test waits for a device's first answers (the
// page's m_linkWaitMs; the program itself waits 1500 ms). A page that gives
// up clears its transport, so tests that need an open device give it this:
// a device that answers ends the wait at once, and a loaded machine cannot
// use it up.
constexpr int kDeviceAnswerWaitMs = 30000;

// The ceiling for what takes long in itself and many times longer in a
// sanitizer build on a machine busy with other builds (the start-up or the
// end of a program a test starts, a whole screen firmware transfer): tens
// of seconds there, so only a hang reaches this.
constexpr int kLongWaitMs = 180000;

// Runs the event loop until done() holds; false when it still does not
// after timeoutMs.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = kDefaultWaitMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

// Runs act once, from the event loop, as soon as when() holds (a page's
// wait for a device, say) while it lives; ran tells whether it did.
class RunOnceWhen
{
public:
    RunOnceWhen(std::function<bool()> when, std::function<void()> act)
    {
        m_poll.setInterval(2);
        QObject::connect(&m_poll, &QTimer::timeout, [this, when = std::move(when), act = std::move(act)] {
            if (!when())
                return;
            m_poll.stop();
            ran = true;
            act();
        });
        m_poll.start();
    }
    bool ran = false;

private:
    QTimer m_poll;
};

} // namespace testsupport

// QtTest's retrying checks wait 5 s, too short for a sanitizer build on a
// loaded 2-core machine; every test that includes this header waits the
// default above instead. The *_WITH_TIMEOUT forms keep their own times.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), testsupport::kDefaultWaitMs)
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), testsupport::kDefaultWaitMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, testsupport::kDefaultWaitMs)
