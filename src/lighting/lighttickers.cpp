#include "lighttickers.h"

#include "hidtsan.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <QtGlobal>

namespace {

constexpr int MinIntervalMs = 8;
constexpr int MaxIntervalMs = 28;
constexpr int InitialEffectIntervalMs = 15;
constexpr int FrameIntervalMs = 30;

} // namespace

LightTicker::LightTicker(int intervalMs, QObject *parent)
    : QThread(parent)
    , m_interval(intervalMs)
{
}

LightTicker::~LightTicker()
{
    setRunning(false);
    wait();
    QARVIX_TSAN_ACQUIRE(this); // run() has ended: its last release
}

void LightTicker::setRunning(bool on)
{
    QMutexLocker lock(&m_sleepLock);
    m_running.store(on);
    if (!on)
        m_wake.wakeAll();
}

void LightTicker::run()
{
    QMutexLocker lock(&m_sleepLock);
    while (m_running.load()) {
        QDeadlineTimer deadline(m_interval.load(), Qt::PreciseTimer);
        while (m_running.load() && !deadline.hasExpired())
            m_wake.wait(&m_sleepLock, deadline);
        if (!m_running.load())
            break;
        lock.unlock();
        tick();
        lock.relock();
    }
    QARVIX_TSAN_RELEASE(this);
}

updateLightMainThread::updateLightMainThread(QObject *parent)
    : LightTicker(InitialEffectIntervalMs, parent)
{
}

void updateLightMainThread::setInterval(int ms)
{
    storeInterval(qBound(MinIntervalMs, ms, MaxIntervalMs));
}

updateLightMainThreadSide::updateLightMainThreadSide(QObject *parent)
    : LightTicker(InitialEffectIntervalMs, parent)
{
}

void updateLightMainThreadSide::setInterval(int ms)
{
    storeInterval(qBound(MinIntervalMs, ms, MaxIntervalMs));
}

updateLightMainThreadUI::updateLightMainThreadUI(QObject *parent)
    : LightTicker(FrameIntervalMs, parent)
{
}

sendLightUpdataThread::sendLightUpdataThread(lightDealMain *owner, QObject *parent)
    : LightTicker(FrameIntervalMs, parent)
    , m_owner(owner)
{
}
