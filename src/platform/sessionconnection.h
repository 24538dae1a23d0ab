#pragma once

#include <QObject>

// The program's connection to the desktop's session manager (XSMP over ICE),
// which Qt's X11 platform opens while the application object is made when
// SESSION_MANAGER is set. libICE's and libSM's own handlers end the process
// with exit(1) when that connection breaks (the manager crashed, was killed
// or ended before its clients) or when the manager reports an error fatal to
// it. Here such a loss is told to the GUI thread instead, as the session's
// end, so that the program ends through its own quit; lost while Qt still
// registered the program (no session id then), it is only logged: Qt goes on
// without session management, as without a manager.
//
// The handlers run on the GUI thread, inside libICE (Qt reads and writes the
// connection there); they only mark the loss and post it. The broken socket's
// number is given a descriptor that never becomes readable, so that Qt's
// notifier on it sleeps; libICE, which neither reads nor writes a connection
// it marked broken, closes that stand-in with the connection at the end.
// SIGPIPE gets a handler that does nothing (unless the program was started
// with it ignored or handled): a write to a manager already gone then fails
// with EPIPE and reaches the same handler, where its default action would end
// the process (as it would at the end, when Qt closes the connection).
class SessionConnection : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers, once per process, before the application object
    // opens the connection.
    static void install();
    // The one listener, made on first use on the GUI thread; null when
    // install() was not called. A loss that came before it is told once the
    // event loop runs.
    static SessionConnection *instance();

signals:
    // The connection to the session manager is lost after the program
    // joined the session: the session is over for this program. Told once.
    void lost();

private:
    SessionConnection();
};
