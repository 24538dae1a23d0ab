#pragma once

#include <QObject>

// The signals that ask the program to end (SIGTERM, SIGHUP, SIGINT) taken
// off their default action and handed to the GUI thread, so that the
// program ends through its own quit. The handler only writes the signal's
// number into a pipe (write() is async-signal-safe); a QSocketNotifier on
// the pipe's read end tells the GUI thread. The crash handler's fatal
// signals are not touched. SIGHUP and SIGINT ignored when the program
// started stay ignored.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    // Sets up the pipe and the handlers, once per process; from then on
    // these signals no longer end the process by themselves: a signal that
    // comes before anything listens waits in the pipe. False when the pipe
    // or a handler could not be set up (the signals keep their default).
    static bool install();
    // The one listener on the pipe, made on first use on the calling (GUI)
    // thread; null when install() was not called.
    static QuitSignals *instance();

signals:
    // One of the signals came (its number); several that come close
    // together are told one by one.
    void received(int signalNumber);

private:
    explicit QuitSignals(int readFd);
    void readPipe();

    int m_readFd = -1;
};
