// The real program with a driver that, once the main window is up, applies
// one theme, shows each page and the settings dialog in turn and saves a
// picture of the screen for each, then quits.
//   QARVIX_SHOT_DIR    folder for the pictures (created when missing)
//   QARVIX_SHOT_THEME  theme index 0..4
// Pictures: <index>-<theme>-<view>.png, view home, device, macro, settings.
#include "dappllication.h"
#include "ddatamanager.h"
#include "dmainwidget.h"
#include "qarvixmain.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

QString g_dir;
int g_theme = 0;
int g_status = 0;

void save(DMainWidget *w, const QString &view)
{
    QCoreApplication::processEvents();
    QPixmap shot;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen) {
        // The whole screen, so that dialogs over the window are in it too.
        const QRect area = w->frameGeometry().united(QRect(0, 0, 1, 1));
        shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    } else {
        shot = w->grab();
    }
    const QString name = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(g_dir)
                             .arg(g_theme)
                             .arg(DMainWidget::themeName(g_theme).isEmpty() ? QStringLiteral("none")
                                                                           : DMainWidget::themeName(g_theme))
                             .arg(view);
    if (!shot.save(name)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(name));
        g_status = 1;
    } else {
        std::printf("%s\n", qPrintable(name));
    }
}

void clickNav(DMainWidget *w, const char *name)
{
    if (auto *b = w->findChild<QAbstractButton *>(QLatin1String(name)))
        b->click();
}

void run(DMainWidget *w)
{
    DDataManager::getInstance()->loadThemeColors(g_theme);
    w->onChangAppTheme(g_theme);
    save(w, QStringLiteral("home"));
    clickNav(w, "pushButton_Device");
    save(w, QStringLiteral("device"));
    clickNav(w, "pushButton_Macro");
    save(w, QStringLiteral("macro"));
    clickNav(w, "pushButton_Home");

    // The settings dialog runs modally: picture it from inside its loop,
    // then close it through its own close button.
    QTimer::singleShot(400, w, [w] {
        save(w, QStringLiteral("settings"));
        if (auto *dlg = w->findChild<QDialog *>())
            if (auto *close = dlg->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
                close->click();
    });
    clickNav(w, "pushButton_Setting");
    QCoreApplication::exit(g_status);
}

} // namespace

int main(int argc, char *argv[])
{
    g_dir = qEnvironmentVariable("QARVIX_SHOT_DIR", QStringLiteral("."));
    g_theme = qEnvironmentVariableIntValue("QARVIX_SHOT_THEME");
    QDir().mkpath(g_dir);
    return qarvixMain(argc, argv, [] {
        DMainWidget *w = DAppllication::instance()->mainWidget();
        if (!w) {
            QCoreApplication::exit(2);
            return;
        }
        w->move(0, 0);
        QTimer::singleShot(800, w, [w] { run(w); });
    });
}
