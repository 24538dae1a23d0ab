#pragma once

// The ticker threads of the light engines. Each only sleeps its interval
// and, while its running flag is set, hands one tick to the GUI thread; the
// engine computes, paints and sends there.
//
// A tick is posted to the ticker object (which lives on the GUI thread) and
// emitted from there, so the connected slots run directly. While a posted
// tick has not been handled no further one is posted: a busy GUI thread
// never finds a backlog of ticks afterwards, only the one that was waiting.
// The sleep is a timed wait that setRunning(false) cuts short, so a stopped
// ticker ends at once; a tick still waiting when it stopped is dropped.

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class lightDealMain;

class LightTicker : public QThread
{
    Q_OBJECT
public:
    // Stops the thread and waits for it.
    ~LightTicker() override;
    void setRunning(bool on);
    bool isRunningFlag() const { return m_running.load(); }
    int interval() const { return m_interval.load(); }

    // Starts the thread with the running flag set unless it already runs.
    // A thread still ending after stopTicking is waited for (its sleep was
    // cut short, so that is brief) and started again, so a start right
    // after a stop always ends with the ticker running.
    void startTicking(Priority priority = InheritPriority);
    // Clears the running flag; the thread ends on its own.
    void stopTicking();
    // Clears the running flag and waits for the thread to end.
    void stopAndWait();

    // While nobody uses its output a ticker is paused: pauseTicking stops
    // it and notes the time (afresh with fromNow, else only when it was not
    // paused yet); resumeTicking starts it again and returns the ticks it
    // missed meanwhile at its interval, at most maxMissed (0 when it was not
    // paused). forgetPause drops the noted time.
    void pauseTicking(bool fromNow);
    int resumeTicking(int maxMissed);
    // While paused: the ticks that fell due since the pause or the last
    // take, at most maxMissed; the pause goes on, counted from the last of
    // them, so that no tick is lost or taken twice.
    int takeDueTicks(int maxMissed);
    void forgetPause() { m_pausedSince.invalidate(); }
    bool isPaused() const { return m_pausedSince.isValid(); }

    // Ticks posted to the GUI thread, ticks emitted there, and ticks not
    // posted because the previous one was still waiting.
    quint64 ticksPosted() const { return m_posted.load(); }
    quint64 ticksHandled() const { return m_handled.load(); }
    quint64 ticksSkipped() const { return m_skipped.load(); }

protected:
    LightTicker(int intervalMs, QObject *parent);
    void storeInterval(int ms) { m_interval.store(ms); }
    void run() override;
    bool event(QEvent *event) override;
    // Emits the ticker's signal; called on the thread the ticker lives on.
    virtual void tick() = 0;

private:
    std::atomic<bool> m_running{false};
    std::atomic<int> m_interval;
    std::atomic<bool> m_tickPending{false};
    std::atomic<quint64> m_posted{0};
    std::atomic<quint64> m_handled{0};
    std::atomic<quint64> m_skipped{0};
    QMutex m_sleepLock;
    QWaitCondition m_wake;
    QElapsedTimer m_pausedSince; // GUI thread only
    qint64 m_pauseTakenMs = 0;  // of it, the time whose ticks were taken
};

// A ticker of an effect's frame step: 15 ms at construction, then the
// interval of the effect's speed, kept within 8..28 ms.
class LightEffectTicker : public LightTicker
{
public:
    // Stores ms clamped to 8..28.
    void setInterval(int ms);

protected:
    explicit LightEffectTicker(QObject *parent);
};

// The most frame steps an effect catches up when its paused ticker
// resumes: half a minute at the quickest interval, a few milliseconds of
// work.
constexpr int MaxCatchUpTicks = 4000;

// Refresh and frame-sending tickers run every 30 ms.
constexpr int LightFrameTickMs = 30;

// Key ticker.
class updateLightMainThread : public LightEffectTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThread(QObject *parent = nullptr);

signals:
    void sigDviceUpdateAllKeyColor();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColor(); }
};

// Side ticker.
class updateLightMainThreadSide : public LightEffectTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThreadSide(QObject *parent = nullptr);

signals:
    void sigDviceUpdateAllKeyColorSide();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColorSide(); }
};

// Preview ticker: 30 ms.
class updateLightMainThreadUI : public LightTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThreadUI(QObject *parent = nullptr);

signals:
    void sigDviceUpdateAllKeyColorUI();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColorUI(); }
};

// Frame-sending ticker: 30 ms.
class sendLightUpdataThread : public LightTicker
{
    Q_OBJECT
public:
    explicit sendLightUpdataThread(lightDealMain *owner, QObject *parent = nullptr);

signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); }

private:
    lightDealMain *m_owner;
};
