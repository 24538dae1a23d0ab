#include "eventwait.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

void processEventsUntil(QElapsedTimer &timer, int timeoutMs, QEventLoop::ProcessEventsFlags flags,
                        const std::function<bool()> &done)
{
    // Wakes the blocking event wait when the time is up.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    timer.start();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    while (!done() && timer.elapsed() < timeoutMs)
        dispatcher->processEvents(flags | QEventLoop::WaitForMoreEvents);
}
