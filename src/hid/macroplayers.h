#pragma once

// MacroPlayers owns the macro threads of one device link: it starts, toggles
// and stops them as the key edges of macro assignments ask (modes 1 to 4),
// keeps what each thread holds pressed, hands the threads' step edges to its
// sink, and deletes each thread once it has finished. GUI thread only; the
// threads reach it through queued signals.

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>

class playMacroThread;
class xmlInterface;

class MacroPlayers : public QObject
{
    Q_OBJECT
public:
    // Where the edges of the playing macros go.
    class Sink
    {
    public:
        // A key step of a macro.
        virtual void macroKeyEdge(int usage, int pressed) = 0;
        // A mouse button step; heldByMacros is what all macros hold now.
        virtual void macroButtonEdge(unsigned char bit, int pressed, unsigned char heldByMacros) = 0;
        // A thread has ended: the usages it left pressed, and what all
        // macros still hold.
        virtual void macroEnded(const QList<int> &usages, unsigned char heldByMacros) = 0;
        // A thread asked for every key and button to be let go.
        virtual void macroClearRequested() = 0;

    protected:
        ~Sink() = default;
    };

    // The profile whose bound macros a new thread plays.
    struct Profile
    {
        xmlInterface *store = nullptr;
        const char *path = "";
        int index = 1;
    };

    // threadOwner is what each thread reports as its owner (the link).
    MacroPlayers(Sink &sink, QObject *threadOwner);
    ~MacroPlayers() override;

    // One edge of a key assigned a macro; key is the key the mode 3 and 4
    // threads are kept under (at most one thread per key).
    void start(const Profile &profile, int mode, int repeatNum, int macroIndex, int key, int pressed);
    // Stops every thread and forgets it as playing; each stays alive until
    // its end has been handled, which deletes it.
    void stopAll();
    // Stops, waits for and deletes every thread (destruction of the link).
    void deleteAll();
    // Forgets what the threads hold (everything was let go).
    void forgetHeld() { m_held.clear(); }

    // A step edge of a thread (null: an edge of no thread): sendType 0 key,
    // 1 mouse button; keyFlags 1 press, 0 release.
    void stepEdge(QObject *thread, int sendType, int keyDec, int keyFlags);
    // A thread has finished: what it holds is let go, and it is deleted.
    void threadFinished(QObject *thread);
    // A mode 1 or 2 thread has played to its end.
    void playOver(QObject *thread);

    // Threads started and not yet deleted.
    int liveCount() const { return m_live.size(); }
    // Threads playing: modes 1 and 2 until they end, modes 3 and 4 until
    // the edge that stops them.
    int playingCount() const { return m_playing.size() + m_byKey.size(); }
    // The mouse buttons any macro holds down.
    unsigned char buttonsHeld() const;

private slots:
    void onStepEdge(int sendType, int keyDec, int keyFlags);
    void onFinished();
    void onPlayOver();
    void onClearRequested();

private:
    playMacroThread *newThread(const Profile &profile, bool reportsOver);
    // Stops a thread and waits for it to end (the stop cuts its wait short).
    static void stopThread(playMacroThread *thread);

    // What each macro thread holds pressed; let go when the thread ends.
    struct Held
    {
        QList<int> usages;
        unsigned char buttons = 0;
    };

    Sink &m_sink;
    QObject *const m_threadOwner;
    QList<playMacroThread *> m_playing; // modes 1 and 2
    QMap<int, playMacroThread *> m_byKey; // modes 3 and 4
    QSet<playMacroThread *> m_live; // owned; deleted when finished
    QHash<QObject *, Held> m_held;
};
