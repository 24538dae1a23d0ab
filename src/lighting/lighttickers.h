#pragma once

// The ticker threads of the keyboard light engine. Each only sleeps its
// interval and emits one signal while its running flag is set; the engine
// computes, paints and sends on the GUI thread through queued connections.
//
// The sleep is a timed wait that setRunning(false) cuts short, so a stopped
// ticker ends at once without a further emission.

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

protected:
    LightTicker(int intervalMs, QObject *parent);
    void storeInterval(int ms) { m_interval.store(ms); }
    void run() override;
    virtual void tick() = 0;

private:
    std::atomic<bool> m_running{false};
    std::atomic<int> m_interval;
    QMutex m_sleepLock;
    QWaitCondition m_wake;
};

// Key ticker: 15 ms at construction, 8..28 ms.
class updateLightMainThread : public LightTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThread(QObject *parent = nullptr);
    // Stores ms clamped to 8..28.
    void setInterval(int ms);

signals:
    void sigDviceUpdateAllKeyColor();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColor(); }
};

// Side ticker: 15 ms at construction, 8..28 ms.
class updateLightMainThreadSide : public LightTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThreadSide(QObject *parent = nullptr);
    // Stores ms clamped to 8..28.
    void setInterval(int ms);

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
