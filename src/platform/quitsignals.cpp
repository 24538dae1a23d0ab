#include "quitsignals.h"

#include "platformlog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_quitPipe[2] = {-1, -1};
const int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT};

void onQuitSignal(int sig)
{
    // Only async-signal-safe calls here; errno is the interrupted code's.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    // A full pipe (hundreds of signals not yet read) drops this one: the
    // quit they ask for is already on its way.
    const ssize_t written = write(g_quitPipe[1], &byte, 1);
    (void)written;
    errno = saved;
}

} // namespace

bool QuitSignals::install()
{
    if (g_quitPipe[0] >= 0)
        return true;
    if (pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcPlatform) << "quit signals keep their default action: no pipe";
        g_quitPipe[0] = g_quitPipe[1] = -1;
        return false;
    }
    struct sigaction sa{};
    sa.sa_handler = onQuitSignal;
    // Interrupted system calls of other threads go on where they can.
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (int sig : kQuitSignals) {
        // A hang-up or an interrupt the program was started with ignored
        // (under nohup, as a background job of a script) stays ignored:
        // its starter asked for that. SIGTERM is always taken.
        struct sigaction inherited{};
        if (sig != SIGTERM && sigaction(sig, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        if (sigaction(sig, &sa, nullptr) != 0)
            qCWarning(lcPlatform) << "quit signal" << sig << "keeps its default action";
    }
    return true;
}

QuitSignals *QuitSignals::instance()
{
    static QuitSignals *listener = nullptr;
    if (!listener && g_quitPipe[0] >= 0)
        listener = new QuitSignals(g_quitPipe[0]);
    return listener;
}

QuitSignals::QuitSignals(int readFd) : QObject(QCoreApplication::instance()), m_readFd(readFd)
{
    auto *notifier = new QSocketNotifier(readFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
}

void QuitSignals::readPipe()
{
    unsigned char bytes[32];
    for (;;) {
        const ssize_t n = read(m_readFd, bytes, sizeof bytes);
        if (n <= 0)
            return; // EAGAIN: all read
        for (ssize_t i = 0; i < n; ++i) {
            qCInfo(lcPlatform) << "signal" << int(bytes[i]) << "asks the program to end";
            emit received(int(bytes[i]));
        }
    }
}
