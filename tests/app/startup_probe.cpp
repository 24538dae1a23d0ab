// Runs the program's real start-up and reports what happened through files
// in $PROBE_OUT, so tests can drive several instances at once.
//   PROBE_ACTION=idle      stay up until killed or until "<out>/quit" exists
//   PROBE_ACTION=restart   end the event loop with 123 (as "reopen": note it and end)
//   PROBE_ACTION=crash     die of SIGSEGV once started
//   PROBE_ACTION=abort     call abort() on a worker thread once started
//   PROBE_ACTION=fpe       die of SIGFPE once started
//   PROBE_ACTION=tray      hide the main window and note when it is shown again
#include "cbnotice.h"
#include "dappllication.h"
#include "dmainwidget.h"
#include "qarvixmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

QString outPath(const QString &name)
{
    return qEnvironmentVariable("PROBE_OUT") + QLatin1Char('/') + name;
}

// Whole or not at all: the test polls for these files and reads them at once.
void note(const QString &name, const QByteArray &text)
{
    QSaveFile f(outPath(name));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(text);
        f.commit();
    }
}

class ShowWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            note(QStringLiteral("activated"), "1");
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    return qarvixMain(argc, argv, [] {
        DAppllication *app = DAppllication::instance();
        DMainWidget *w = app->mainWidget();
        const QString action = qEnvironmentVariable("PROBE_ACTION");
        const QStringList args = QCoreApplication::arguments();
        // "started" comes last: the test reads the other notes once it sees it.
        note(QStringLiteral("visible-%1").arg(getpid()), w && w->isVisible() ? "1" : "0");
        // The start-up toast's text while it is on screen, else empty.
        note(QStringLiteral("notice-%1").arg(getpid()),
             w && w->startupNotice() && w->startupNotice()->isVisible() ? w->startupNoticeText().toUtf8()
                                                                       : QByteArray());
        note(QStringLiteral("started-%1").arg(getpid()), args.mid(1).join(QLatin1Char(' ')).toUtf8());

        // The longest time the event loop went without running this timer,
        // from when "<out>/measure" appears: noted as "stall-<pid>"
        // (milliseconds) when the probe quits.
        auto *tick = new QTimer(app);
        auto *sinceTick = new QElapsedTimer;
        auto *longest = new qint64(-1);
        QObject::connect(tick, &QTimer::timeout, app, [sinceTick, longest] {
            if (*longest >= 0)
                *longest = qMax(*longest, sinceTick->restart());
            else if (QFile::exists(outPath(QStringLiteral("measure")))) {
                *longest = 0;
                sinceTick->start();
            }
        });
        tick->start(20);

        auto *poll = new QTimer(app);
        QObject::connect(poll, &QTimer::timeout, app, [longest] {
            if (QFile::exists(outPath(QStringLiteral("quit")))) {
                note(QStringLiteral("stall-%1").arg(getpid()), QByteArray::number(*longest));
                QCoreApplication::exit(0);
            }
        });
        poll->start(50);

        if (action == QLatin1String("restart")) {
            if (args.contains(QStringLiteral("reopen"))) {
                note(QStringLiteral("reopened"), args.mid(1).join(QLatin1Char(' ')).toUtf8());
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            } else {
                QTimer::singleShot(0, [] { QCoreApplication::exit(123); });
            }
        } else if (action == QLatin1String("crash")) {
            QTimer::singleShot(0, [] { raise(SIGSEGV); });
        } else if (action == QLatin1String("abort")) {
            QTimer::singleShot(0, [] {
                std::thread([] { abort(); }).join();
            });
        } else if (action == QLatin1String("fpe")) {
            QTimer::singleShot(0, [] { raise(SIGFPE); });
        } else if (action == QLatin1String("tray") && w) {
            w->hide();
            w->installEventFilter(new ShowWatcher(w));
        }
    });
}
