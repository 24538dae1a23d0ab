#pragma once

// Waiting for a condition while the event loop runs.

#include <QtTest>

#include <functional>

namespace testsupport {

// Runs the event loop until done() holds; false when it still does not
// after timeoutMs.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    return QTest::qWaitFor(done, timeoutMs);
}

} // namespace testsupport
