#pragma once

// Waiting for a condition while the event loop runs.

#include <QtTest>

#include <functional>

namespace testsupport {

// The default time to wait for something that should happen: generous, so
// that a loaded 2-core machine running a sanitizer build does not fail a
// test that passes; a passing wait returns as soon as its condition holds.
constexpr int kDefaultWaitMs = 20000;

// Runs the event loop until done() holds; false when it still does not
// after timeoutMs.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = kDefaultWaitMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

} // namespace testsupport
