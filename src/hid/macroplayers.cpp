/*
 * Key edges come in through start, which creates or ends threads; the threads' signals come back
 * through the private slots and go on to the sink. A new thread enters m_live and is also listed
 * in m_playing or m_byKey while it counts as playing. Stopping it clears only that second listing,
 * and threadFinished later releases what it held and schedules its deletion. Destruction takes the
 * shorter path of deleteAll, which waits and deletes without telling the sink.
 */
#include "macroplayers.h"

#include "playmacrothread.h"

MacroPlayers::MacroPlayers(Sink &sink, QObject *threadOwner) : m_sink(sink), m_threadOwner(threadOwner)
{
}

MacroPlayers::~MacroPlayers()
{
    deleteAll();
}

playMacroThread *MacroPlayers::newThread(const Profile &profile, bool reportsOver)
{
    auto *thread = new playMacroThread(m_threadOwner);
    connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this, &MacroPlayers::onStepEdge);
    connect(thread, &playMacroThread::sigClearnSixkeySendBuf, this, &MacroPlayers::onClearRequested);
    connect(thread, &QThread::finished, this, &MacroPlayers::onFinished);
    if (reportsOver)
        connect(thread, &playMacroThread::sigPlayMacroThreadOver, this, &MacroPlayers::onPlayOver);
    thread->setProfileStore(profile.store, profile.path, profile.index);
    m_live.insert(thread);
    return thread;
}

void MacroPlayers::stopThread(playMacroThread *thread)
{
    // The stop request must precede the wait, which blocks the caller until the thread's run has
    // returned; quit alone only ends an event loop.
    thread->stopPlay(true);
    thread->quit();
    thread->wait();
}

void MacroPlayers::start(const Profile &profile, int mode, int repeatNum, int macroIndex, int key, int pressed)
{
    // Only mode 4 reacts to a release. Taking the thread out of m_byKey lets the next press start
    // a new one even if this one has not finished yet.
    if (!pressed) {
        if (mode == 4) {
            if (playMacroThread *thread = m_byKey.take(key))
                thread->setPlay(mode, repeatNum, macroIndex, 0);
        }
        return;
    }
    switch (mode) {
    case 1:
    case 2: {
        playMacroThread *thread = newThread(profile, true);
        thread->setPlay(mode, repeatNum, macroIndex, 1);
        m_playing.append(thread);
        break;
    }
    // The first press stores a thread, its release is ignored, the second press takes it out and
    // the third starts afresh.
    case 3:
        if (playMacroThread *running = m_byKey.take(key)) {
            // The second press turns it off. A hold-mode thread left under
            // the key (its release never came) is stopped as well.
            if (running->mode() == 3)
                running->setPlay(mode, repeatNum, macroIndex, 1);
            else
                stopThread(running);
        } else {
            playMacroThread *thread = newThread(profile, false);
            thread->setPlay(mode, repeatNum, macroIndex, 1);
            m_byKey.insert(key, thread);
        }
        break;
    case 4: {
        // At most one thread per key: one still kept under it would
        // otherwise play on with nothing left to stop it.
        if (playMacroThread *old = m_byKey.take(key))
            stopThread(old);
        playMacroThread *thread = newThread(profile, false);
        thread->setPlay(mode, repeatNum, macroIndex, 1);
        m_byKey.insert(key, thread);
        break;
    }
    default:
        break;
    }
}

void MacroPlayers::stopAll()
{
    // The wait runs no event loop, so no queued slot can change these containers during the loops.
    // m_live and m_held stay filled for threadFinished.
    for (playMacroThread *thread : qAsConst(m_playing))
        stopThread(thread);
    for (playMacroThread *thread : qAsConst(m_byKey))
        stopThread(thread);
    m_playing.clear();
    m_byKey.clear();
}

void MacroPlayers::deleteAll()
{
    for (playMacroThread *thread : qAsConst(m_live)) {
        stopThread(thread);
        delete thread;
    }
    m_live.clear();
    m_playing.clear();
    m_byKey.clear();
    m_held.clear();
}

unsigned char MacroPlayers::buttonsHeld() const
{
    unsigned char buttons = 0;
    for (const Held &h : m_held)
        buttons |= h.buttons;
    return buttons;
}

void MacroPlayers::stepEdge(QObject *thread, int sendType, int keyDec, int keyFlags)
{
    Held &held = m_held[thread];
    if (sendType == 0) {
        // A usage pressed twice is listed twice, and each release removes one entry.
        if (keyFlags)
            held.usages.append(keyDec);
        else
            held.usages.removeOne(keyDec);
        m_sink.macroKeyEdge(keyDec, keyFlags);
        return;
    }
    // A macro's button goes down and up as on a real mouse.
    const unsigned char bit = static_cast<unsigned char>(keyDec);
    if (keyFlags)
        held.buttons |= bit;
    else
        held.buttons &= static_cast<unsigned char>(~bit);
    // With one macro holding 0x01 and another 0x03, the first one's release of 0x01 still passes
    // 0x03.
    m_sink.macroButtonEdge(bit, keyFlags, buttonsHeld());
}

void MacroPlayers::threadFinished(QObject *thread)
{
    // Lets go of what this macro left pressed; keys held by the user and by
    // other macros stay down.
    const Held held = m_held.take(thread);
    m_sink.macroEnded(held.usages, buttonsHeld());

    auto *macro = static_cast<playMacroThread *>(thread);
    // The pointer is only compared until m_live confirms it, so a repeated call cannot delete
    // twice.
    if (thread && m_live.remove(macro)) {
        m_playing.removeAll(macro);
        for (auto it = m_byKey.begin(); it != m_byKey.end();) {
            // Matching the thread, not the key, spares a successor already stored under the same
            // key.
            if (it.value() == macro)
                it = m_byKey.erase(it);
            else
                ++it;
        }
        macro->deleteLater();
    }
}

void MacroPlayers::playOver(QObject *thread)
{
    m_playing.removeAll(static_cast<playMacroThread *>(thread));
}

void MacroPlayers::onStepEdge(int sendType, int keyDec, int keyFlags)
{
    stepEdge(sender(), sendType, keyDec, keyFlags);
}

void MacroPlayers::onFinished()
{
    threadFinished(sender());
}

void MacroPlayers::onPlayOver()
{
    playOver(sender());
}

void MacroPlayers::onClearRequested()
{
    m_sink.macroClearRequested();
}
