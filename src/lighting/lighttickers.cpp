/*
 * Paces the light engines: a thread sleeps to a deadline and posts a tick event, and event() turns
 * it into a signal on the ticker's own thread. The atomic flags and counters are shared by both
 * sides, while m_sleepLock and m_wake let a stop interrupt the sleep. The pause clock replaces the
 * thread while nobody needs live ticks, and the missed ones are worked out from elapsed time.
 */
#include "lighttickers.h"

#include "hidtsan.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutexLocker>

#include <QtGlobal>

namespace {

constexpr int MinIntervalMs = 8;
constexpr int MaxIntervalMs = 28;
constexpr int InitialEffectIntervalMs = 15;

const QEvent::Type TickEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

LightTicker::LightTicker(int intervalMs, QObject *parent)
    : QThread(parent)
    , m_interval(intervalMs)
{
}

LightTicker::~LightTicker()
{
    stopAndWait();
}

void LightTicker::setRunning(bool on)
{
    // The flag changes under the lock that run() holds between testing it and waiting, so a stop
    // cannot slip in between and miss the wake-up.
    QMutexLocker lock(&m_sleepLock);
    m_running.store(on);
    if (!on)
        m_wake.wakeAll();
}

void LightTicker::startTicking(Priority priority)
{
    if (isRunning()) {
        if (m_running.load())
            return;
        wait();
    }
    // Set before start(), because run() returns at once when it finds the flag clear.
    setRunning(true);
    start(priority);
}

void LightTicker::stopTicking()
{
    setRunning(false);
    quit();
}

void LightTicker::pauseTicking(bool fromNow)
{
    stopTicking();
    if (fromNow || !m_pausedSince.isValid()) {
        m_pausedSince.start();
        m_pauseTakenMs = 0;
    }
}

int LightTicker::resumeTicking(int maxMissed)
{
    // Taken before the clock is invalidated, since an invalid clock yields 0 ticks.
    const int missed = takeDueTicks(maxMissed);
    m_pausedSince.invalidate();
    startTicking();
    return missed;
}

int LightTicker::takeDueTicks(int maxMissed)
{
    if (!m_pausedSince.isValid())
        return 0;
    const int interval = qMax(1, m_interval.load());
    // After 100 ms at 15 ms this gives 6 ticks and books 90 ms; the 10 ms left over count towards
    // the next call.
    const qint64 ticks = (m_pausedSince.elapsed() - m_pauseTakenMs) / interval;
    if (ticks > maxMissed) {
        // Too far behind to make up: on from now.
        m_pausedSince.start();
        m_pauseTakenMs = 0;
        return maxMissed;
    }
    m_pauseTakenMs += ticks * interval;
    return int(ticks);
}

void LightTicker::stopAndWait()
{
    setRunning(false);
    wait();
    QARVIX_TSAN_ACQUIRE(this); // run() has ended: its last release
}

void LightTicker::run()
{
    QMutexLocker lock(&m_sleepLock);
    QDeadlineTimer deadline(m_interval.load(), Qt::PreciseTimer);
    while (m_running.load()) {
        // A wait may return early, so both the flag and the deadline are tested again.
        while (m_running.load() && !deadline.hasExpired())
            m_wake.wait(&m_sleepLock, deadline);
        if (!m_running.load())
            break;
        // The next period counts from this one's deadline, so the cadence
        // does not drift; after a stall it starts afresh instead of
        // catching up.
        deadline = QDeadlineTimer::addNSecs(deadline, qint64(m_interval.load()) * 1000000);
        if (deadline.hasExpired())
            deadline = QDeadlineTimer(m_interval.load(), Qt::PreciseTimer);
        // The exchange claims the single pending place; if it was already taken, this period is
        // counted as skipped.
        if (m_tickPending.exchange(true)) {
            ++m_skipped;
            continue;
        }
        ++m_posted;
        QCoreApplication::postEvent(this, new QEvent(TickEvent));
    }
    QARVIX_TSAN_RELEASE(this);
}

bool LightTicker::event(QEvent *event)
{
    if (event->type() != TickEvent)
        return QThread::event(event);
    if (m_running.load()) {
        ++m_handled;
        tick();
    }
    // Cleared after the slots ran: the next tick is posted only once this
    // one has been handled.
    m_tickPending.store(false);
    return true;
}

LightEffectTicker::LightEffectTicker(QObject *parent)
    : LightTicker(InitialEffectIntervalMs, parent)
{
}

void LightEffectTicker::setInterval(int ms)
{
    storeInterval(qBound(MinIntervalMs, ms, MaxIntervalMs));
}

updateLightMainThread::updateLightMainThread(QObject *parent)
    : LightEffectTicker(parent)
{
}

updateLightMainThreadSide::updateLightMainThreadSide(QObject *parent)
    : LightEffectTicker(parent)
{
}

updateLightMainThreadUI::updateLightMainThreadUI(QObject *parent)
    : LightTicker(LightFrameTickMs, parent)
{
}

sendLightUpdataThread::sendLightUpdataThread(lightDealMain *owner, QObject *parent)
    : LightTicker(LightFrameTickMs, parent)
    , m_owner(owner)
{
}
