#include "sessionconnection.h"

#include "platformlog.h"

#include <QGuiApplication>
#include <QPointer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

namespace {

// Touched only on the GUI thread: install() before the application object,
// the handlers inside Qt's calls into libICE, instance() by the main window.
bool g_sessionHandlersInstalled = false;
bool g_sessionLost = false;
QPointer<SessionConnection> g_sessionListener;

// Whether the program joined the session: the manager answered its
// registration with an id. A connection lost before (Qt opens it and
// registers while the application object is made) leaves it without one,
// and Qt goes on without session management.
bool hasJoinedSession()
{
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app && !app->sessionId().isEmpty();
}

void postSessionLost()
{
    // Queued: the handler returns into libICE, and Qt's call into it ends,
    // before anything acts on the loss.
    QMetaObject::invokeMethod(
        g_sessionListener.data(),
        [] {
            if (!g_sessionListener)
                return;
            if (!hasJoinedSession()) {
                qCWarning(lcPlatform) << "the session manager was lost while the program joined its session:"
                                         " the program goes on without one";
                return;
            }
            qCWarning(lcPlatform) << "the session manager is lost: the session is over";
            emit g_sessionListener->lost();
        },
        Qt::QueuedConnection);
}

void markSessionLost()
{
    if (g_sessionLost)
        return;
    g_sessionLost = true;
    if (g_sessionListener)
        postSessionLost();
}

// Puts a descriptor that never becomes readable (an eventfd nobody writes)
// under the broken socket's number. A socket at its end reads as ready for
// ever: Qt's notifier on it would wake the event loop at every turn, and
// each turn would find the connection broken again.
void retireSessionSocket(int fd)
{
    if (fd < 0)
        return;
    const int quiet = eventfd(0, EFD_CLOEXEC);
    if (quiet < 0) {
        qCWarning(lcPlatform) << "the session manager's broken connection stays in place:" << std::strerror(errno);
        return;
    }
    if (dup3(quiet, fd, O_CLOEXEC) < 0)
        qCWarning(lcPlatform) << "the session manager's broken connection stays in place:" << std::strerror(errno);
    close(quiet);
}

// libICE's default prints a line and calls exit(1).
void onSessionIOError(IceConn connection)
{
    // The program's only ICE connection is the session manager's.
    retireSessionSocket(IceConnectionNumber(connection));
    if (!g_sessionLost)
        qCWarning(lcPlatform) << "the connection to the session manager broke";
    markSessionLost();
}

// An error the manager reports about a message of ours. The defaults of
// libICE (for the connection's own protocol) and libSM (for the session
// protocol) print it and call exit(1) unless it lets the connection go on;
// one that does not is a connection lost.
void onSessionErrorReport(const char *protocol, int offendingMinorOpcode, int errorClass, int severity)
{
    if (severity == IceCanContinue) {
        qCWarning(lcPlatform).nospace() << "the session manager reported an error of the " << protocol
                                        << " protocol (class " << errorClass << ", request "
                                        << offendingMinorOpcode << "); the session goes on";
        return;
    }
    qCWarning(lcPlatform).nospace() << "the session manager reported an error of the " << protocol
                                    << " protocol, fatal to the "
                                    << (severity == IceFatalToConnection ? "connection" : "protocol") << " (class "
                                    << errorClass << ", request " << offendingMinorOpcode << ")";
    markSessionLost();
}

void onIceErrorReport(IceConn, Bool, int offendingMinorOpcode, unsigned long, int errorClass, int severity,
                      IcePointer)
{
    onSessionErrorReport("ICE", offendingMinorOpcode, errorClass, severity);
}

void onSmcErrorReport(SmcConn, Bool, int offendingMinorOpcode, unsigned long, int errorClass, int severity,
                      SmPointer)
{
    onSessionErrorReport("session", offendingMinorOpcode, errorClass, severity);
}

// Empty by design: with a handler in place a write to a peer that has gone
// fails with EPIPE instead of ending the process. Unlike an ignored signal,
// a handler does not pass to the programs the process starts.
void onBrokenPipe(int) {}

void keepBrokenPipesFromEndingTheProcess()
{
    struct sigaction inherited{};
    // Ignored or handled by whoever started the program: kept so.
    if (sigaction(SIGPIPE, nullptr, &inherited) != 0 || (inherited.sa_flags & SA_SIGINFO)
        || inherited.sa_handler != SIG_DFL)
        return;
    struct sigaction sa{};
    sa.sa_handler = onBrokenPipe;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGPIPE, &sa, nullptr) != 0)
        qCWarning(lcPlatform) << "SIGPIPE keeps its default action";
}

} // namespace

void SessionConnection::install()
{
    if (g_sessionHandlersInstalled)
        return;
    g_sessionHandlersInstalled = true;
    keepBrokenPipesFromEndingTheProcess();
    IceSetIOErrorHandler(onSessionIOError);
    IceSetErrorHandler(onIceErrorReport);
    SmcSetErrorHandler(onSmcErrorReport);
}

SessionConnection *SessionConnection::instance()
{
    if (!g_sessionHandlersInstalled)
        return nullptr;
    if (!g_sessionListener) {
        g_sessionListener = new SessionConnection();
        if (g_sessionLost)
            postSessionLost();
    }
    return g_sessionListener;
}

SessionConnection::SessionConnection() : QObject(QCoreApplication::instance()) {}

// libICE's headers define these as macros; the sources joined after this one
// in a unity build must not see them.
#undef Bool
#undef Status
#undef True
#undef False
