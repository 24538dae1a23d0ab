#include "eventwait.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

void processEventsUntil(QElapsedTimer &timer, int timeoutMs, QEventLoop::ProcessEventsFlags flags,
                        const std::function<bool()> &done)
{
    // Wakes the blocking event wait when the time is up. A precise timer,
    // armed again for what is left whenever it has fired: a coarse one may
    // fire a little early, and with nothing else to come the wait would
    // then block for good.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    timer.start();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    while (!done()) {
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            break;
        if (!deadline.isActive())
            deadline.start(int(left));
        dispatcher->processEvents(flags | QEventLoop::WaitForMoreEvents);
    }
}
