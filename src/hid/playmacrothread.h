#pragma once

// playMacroThread plays one macro bound to a key or mouse button: it reads
// the macro's steps from the profile's bound copy at the start of every pass
// and, after each step's delay, emits the step's key or button edge. It never
// touches the link's buffers; the link receives the edges queued on the GUI
// thread and turns them into reports.
//
// Modes: 1 once, 2 repeatNum times, 3 on and off by successive presses,
// 4 while the key is held. One object plays one request: a finished thread
// is never restarted.
//
// The held, toggle and stop flags are written on the GUI thread and read by
// the macro thread. A wait between steps ends early as soon as the pass has to
// end (stop, toggle off, key released), so stopping never waits out a long
// delay, and the step whose delay was cut short is not played.

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

struct MacroStepInfo;
class xmlInterface;

// The key the store keeps a profile's items under: its index in decimal.
inline QByteArray keyFunctionProfileKey(int profileIndex)
{
    return QByteArray::number(profileIndex);
}

class playMacroThread : public QThread
{
    Q_OBJECT
public:
    // Shortest wait before a step, and between passes over a macro without
    // steps in modes 3 and 4.
    static constexpr int kMinStepDelayMs = 10;

    explicit playMacroThread(QObject *owner, QObject *parent = nullptr);
    ~playMacroThread() override;

    // The profile whose bound macro copies are played; the path is copied.
    void setProfileStore(xmlInterface *store, const char *profilePath, int profileIndex);
    // Stores the request and starts (press, modes 1, 2 and 4; first press of
    // mode 3), or stops and waits for the thread (second press of mode 3;
    // release of mode 4). Runs on the GUI thread.
    void setPlay(int mode, int repeatNum, int macroIndex, int pressed);
    // Sets the stop flag and clears the held and toggle flags; the thread
    // ends after the step it is in.
    void stopPlay(bool stop);

    QObject *owner() const { return m_owner; }
    int mode() const { return m_mode; }

    // The edge a step stands for: sendType 0 key (keyDec a usage), 1 mouse
    // (keyDec a button bit), -1 none. keyFlags 1 press, 0 release.
    struct StepEdge
    {
        int sendType = -1;
        int keyDec = 0;
        int keyFlags = 0;
    };
    static StepEdge edgeOfStep(const MacroStepInfo &step);
    // The wait before a step: its delay when above 5 ms, else 10 ms.
    static int delayOfStep(const MacroStepInfo &step);

signals:
    void sigPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void sigClearnSixkeySendBuf();
    void sigPlayMacroThreadOver();

protected:
    void run() override;

private:
    void playMacro(int mode, int repeatNum, int macroIndex);
    // One pass over the macro; false when the pass was cut short.
    bool playSteps(int macroIndex);
    bool passMustEnd() const;
    // Waits ms milliseconds or until the pass must end; false when cut short.
    bool waitStep(int ms);
    void wakeWaiter();

    QObject *const m_owner;
    xmlInterface *m_store = nullptr;
    char m_profilePath[256] = {};
    int m_profileIndex = 1;

    std::atomic<int> m_mode{1};
    std::atomic<int> m_repeatNum{1};
    std::atomic<int> m_macroIndex{1};
    std::atomic<int> m_held{0};
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_toggle{false};
    std::atomic<bool> m_stop{false};

    QMutex m_waitLock;
    QWaitCondition m_wake;
};
