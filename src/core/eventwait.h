#pragma once

#include <QElapsedTimer>
#include <QEventLoop>

#include <functional>

// Runs the event loop (blocking between events, no spinning) until done says
// so or timeoutMs have passed on timer, which it restarts. Pages wait for a
// device's answers with it: replies, timers and (unless flags hold them
// back) user input are handled meanwhile.
void processEventsUntil(QElapsedTimer &timer, int timeoutMs, QEventLoop::ProcessEventsFlags flags,
                        const std::function<bool()> &done);
