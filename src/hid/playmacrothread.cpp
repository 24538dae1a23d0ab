/*
 * Plays a macro on a thread of its own. setPlay() stores the request and starts the thread, run()
 * repeats playSteps() as the mode asks, and each pass fetches the steps, waits out their delays
 * and emits their edges as signals. Other threads steer it through atomic flags, which
 * passMustEnd() reads and wakeWaiter() makes a sleeping waitStep() notice. setProfileStore() has
 * to come before setPlay(), because the thread reads the path and index without a lock.
 */
#include "playmacrothread.h"

#include "textnumber.h"
#include "xmlinterface.h"
#include "xmlrecords.h"

#include <QDeadlineTimer>
#include <QList>

#include <cstring>

playMacroThread::playMacroThread(QObject *owner, QObject *parent) : QThread(parent), m_owner(owner)
{
}

playMacroThread::~playMacroThread()
{
    // A QThread must not be destroyed while it runs, so the flags are set first and wait() then
    // blocks until run() has returned.
    if (isRunning()) {
        stopPlay(true);
        wait();
    }
}

void playMacroThread::setProfileStore(xmlInterface *store, const char *profilePath, int profileIndex)
{
    m_store = store;
    setFixedText(m_profilePath, profilePath);
    m_profileIndex = profileIndex;
}

void playMacroThread::setPlay(int mode, int repeatNum, int macroIndex, int pressed)
{
    m_mode = mode;
    m_repeatNum = repeatNum;
    m_macroIndex = macroIndex;
    // Set before start(), because the mode 4 loop tests it on entry and would otherwise end
    // without a pass.
    m_held = pressed;
    if (pressed) {
        switch (mode) {
        case 1:
        case 2:
            m_playing = true;
            start(QThread::TimeCriticalPriority);
            break;
        case 3:
            if (m_toggle) {
                // The flag is cleared before the wake so that the waiter finds it changed. run()
                // has no event loop, so this flag is what ends it; wait() then blocks the caller
                // until it has.
                m_toggle = false;
                wakeWaiter();
                quit();
                wait();
            } else {
                m_toggle = true;
                start(QThread::TimeCriticalPriority);
            }
            break;
        case 4:
            start(QThread::TimeCriticalPriority);
            break;
        default:
            break;
        }
    } else if (mode == 4) {
        // m_held is already 0 here, so the wake ends the pass. Releases in the other modes change
        // nothing that is playing.
        wakeWaiter();
        quit();
        wait();
    }
}

void playMacroThread::stopPlay(bool stop)
{
    // setPlay() does not clear this flag: after stopPlay(true) a new request plays no steps until
    // stopPlay(false).
    m_stop = stop;
    m_held = 0;
    m_toggle = false;
    wakeWaiter();
}

void playMacroThread::wakeWaiter()
{
    // The flags are written before the lock is taken: a waiter either sees
    // them when it checks under the lock or is already waiting and is woken.
    QMutexLocker lock(&m_waitLock);
    m_wake.wakeAll();
}

void playMacroThread::run()
{
    playMacro(m_mode, m_repeatNum, m_macroIndex);
}

void playMacroThread::playMacro(int mode, int repeatNum, int macroIndex)
{
    switch (mode) {
    case 1:
    case 2: {
        const int passes = mode == 1 ? 1 : repeatNum;
        // The result of playSteps() can be ignored, as the loop tests the stop flag itself. A
        // repeatNum of 0 gives no pass, yet the end is still signalled below.
        for (int i = 0; i < passes && !m_stop; ++i)
            playSteps(macroIndex);
        m_playing = false;
        emit sigPlayMacroThreadOver();
        break;
    }
    case 3:
        while (m_toggle && !m_stop)
            playSteps(macroIndex);
        break;
    case 4:
        while (m_held != 0 && !m_stop)
            playSteps(macroIndex);
        break;
    default:
        break;
    }
}

bool playMacroThread::passMustEnd() const
{
    if (m_stop)
        return true;
    const int mode = m_mode;
    // Modes 1 and 2 are absent because letting go of the key does not cut them short.
    return (mode == 3 && !m_toggle) || (mode == 4 && m_held == 0);
}

bool playMacroThread::waitStep(int ms)
{
    // One deadline serves the whole loop: a 500 ms wait woken after 200 ms for no valid reason
    // sleeps only the remaining 300 ms.
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QMutexLocker lock(&m_waitLock);
    while (!passMustEnd()) {
        // The wait releases the lock while sleeping, which lets wakeWaiter() in. On timeout the
        // flags are tested once more, since one may have changed just then.
        if (!m_wake.wait(&m_waitLock, deadline))
            return !passMustEnd();
    }
    return false;
}

bool playMacroThread::playSteps(int macroIndex)
{
    QList<MacroStepInfo> steps;
    if (m_store) {
        const QByteArray index = QByteArray::number(macroIndex);
        const QByteArray name = QByteArray("Macro") + index;
        // This call runs on the macro thread. For macro 3 the index is "3" and the name "Macro3".
        m_store->getBindMacroItems(QString::fromLocal8Bit(m_profilePath),
                                   keyFunctionProfileKey(m_profileIndex), index, name, steps);
    }
    if (steps.isEmpty()) {
        // A macro without steps would otherwise spin in modes 3 and 4.
        if (m_mode == 3 || m_mode == 4)
            waitStep(kMinStepDelayMs);
        return true;
    }
    for (const MacroStepInfo &step : steps) {
        if (passMustEnd() || !waitStep(delayOfStep(step)))
            return false;
        // A step that is neither a key nor a known button keeps sendType -1: its delay is waited
        // out but nothing is sent.
        const StepEdge edge = edgeOfStep(step);
        if (edge.sendType >= 0)
            emit sigPlayMacroKeyDecSend(edge.sendType, edge.keyDec, edge.keyFlags);
    }
    return true;
}

int playMacroThread::delayOfStep(const MacroStepInfo &step)
{
    const int delay = textToInt(step.delay);
    // A delay of 5 becomes 10, while 6 stays 6.
    return delay > 5 ? delay : kMinStepDelayMs;
}

playMacroThread::StepEdge playMacroThread::edgeOfStep(const MacroStepInfo &step)
{
    StepEdge edge;
    // Any text other than exactly "down" counts as a release.
    const bool down = strcmp(step.operateExplain, "down") == 0;
    if (strstr(step.type, "key")) {
        edge.sendType = 0;
        edge.keyDec = textToInt(step.keyCode);
        edge.keyFlags = down ? 1 : 0;
    } else if (strstr(step.type, "mouse")) {
        // The codes are the mouse messages of the left, right and middle
        // buttons going down (513, 516, 519) and up (514, 517, 520).
        const int code = textToInt(step.keyCode);
        // The code must agree with the direction: 516 with "down" gives button bit 2, but 514 with
        // "down" gives 0 and so no edge.
        const int button = down ? (code == 513 ? 1 : code == 516 ? 2 : code == 519 ? 4 : 0)
                                : (code == 514 ? 1 : code == 517 ? 2 : code == 520 ? 4 : 0);
        if (button) {
            edge.sendType = 1;
            edge.keyDec = button;
            edge.keyFlags = down ? 1 : 0;
        }
    }
    return edge;
}
