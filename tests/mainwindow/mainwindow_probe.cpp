// Runs the real start-up and then quits the way PROBE_ACTION says, so that
// a test can look at the exit status and the daily log:
//   close       the close button (close-to-tray on, but no tray here)
//   trayquit    the tray menu's quit entry
//   modalquit   the tray menu's quit entry while the settings dialog runs
#include "dappllication.h"
#include "dmainwidget.h"
#include "qarvixmain.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QSettings>
#include <QTimer>

int main(int argc, char *argv[])
{
    return qarvixMain(argc, argv, [] {
        DMainWidget *w = DAppllication::instance()->mainWidget();
        const QString action = qEnvironmentVariable("PROBE_ACTION");
        auto quitEntry = [w] { return w->trayMenu()->actions().last(); };
        if (action == QLatin1String("close")) {
            QTimer::singleShot(100, w, [w] {
                w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
            });
        } else if (action == QLatin1String("trayquit")) {
            QTimer::singleShot(100, w, [quitEntry] { quitEntry()->trigger(); });
        } else if (action == QLatin1String("modalquit")) {
            QTimer::singleShot(100, w, [w, quitEntry] {
                QTimer::singleShot(200, w, [quitEntry] { quitEntry()->trigger(); });
                w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
            });
        }
        // Never hang a test.
        QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
    });
}
