#include "qarvixmain.h"

#include "applog.h"
#include "appservices.h"
#include "crashhandler.h"
#include "dappllication.h"
#include "instancescope.h"
#include "quitsignals.h"
#include "sessionconnection.h"

#include <QDebug>
#include <QProcess>
#include <QSharedMemory>

namespace {

const char kSegmentKey[] = "TALOSYNStrivolta1.0";
const char kAppId[] = "TALOSYNStrivolta1.0.0.0";
const int kRestartCode = 123;

// Creates the one-byte segment. A segment left by a crashed instance (no one
// attached) is cleared by attaching and detaching, then created once more.
bool createSegment(QSharedMemory &segment)
{
    if (segment.create(1, QSharedMemory::ReadWrite))
        return true;
    if (segment.error() == QSharedMemory::AlreadyExists && segment.attach()) {
        segment.detach();
        if (segment.create(1, QSharedMemory::ReadWrite))
            return true;
    }
    return false;
}

} // namespace

bool restartApplication(const QString &program, const QString &argument)
{
    return QProcess::startDetached(program, QStringList{argument});
}

int getWindowsVersion()
{
    return 0;
}

int qarvixMain(int argc, char *argv[], const std::function<void()> &beforeExec, const QarvixMainOptions &options)
{
    AppServices::setRegistersAutoStart(options.registerAutoStart);
    const QString exeName = InstanceScope::executableFileName();
    CrashHandler::install(InstanceScope::appDataDirFor(exeName) + QStringLiteral("/dump"));
    // Before any thread starts: from here on SIGTERM, SIGHUP and SIGINT end
    // the program through its own quit (the main window listens).
    QuitSignals::install();
    // Before the application object, whose X11 platform connects to the
    // session manager while it is made: from here on a lost session manager
    // is the session's end, no longer exit(1).
    SessionConnection::install();

    QSharedMemory segment(InstanceScope::sharedMemoryKey(QLatin1String(kSegmentKey), exeName));
    bool segmentHeld = false;
    if (!createSegment(segment)) {
        qCDebug(lcApp) << "--------------- EXE already runing -----------------";
        segmentHeld = true;
    }

    if (getWindowsVersion() != 1)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Nothing here draws with OpenGL: on X11, Qt would otherwise load the
    // whole OpenGL stack at start. A choice of the user's stays.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    DAppllication app(QLatin1String(kAppId), argc, argv, segmentHeld);
    if (!app.isInitOk())
        return -1;
    if (app.isAlreadyRunning())
        return 1;

    if (beforeExec)
        beforeExec();
    const int code = app.exec();
    if (code == kRestartCode) {
        app.releaseInstance();
        segment.detach();
        restartApplication(QCoreApplication::applicationFilePath(), QStringLiteral("reopen"));
    }
    return code;
}
