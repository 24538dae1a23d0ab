// Runs the real start-up and then quits the way PROBE_ACTION says, so that
// a test can look at the exit status and the daily log:
//   close       the close button (close-to-tray on, but no tray here)
//   trayquit    the tray menu's quit entry
//   modalquit   the tray menu's quit entry while the settings dialog runs
//   x11frame    on an X display: drags the window by its title row and
//               resizes it by its left and bottom-right borders with real
//               pointer input (XTest), then quits; status 0 when the window
//               followed, 3 otherwise (the reason on standard error)
//   pictures    the title row's pictures reach the screen pixel for pixel,
//               from the "@2x" files on a double-density screen; status 0
//               when they do, 5 otherwise
//   tray        with a system tray on the display: the close and minimise
//               buttons hide the window into the tray, the tray icon and its
//               menu bring it back; status 0 when all went so, 4 otherwise
//   wmclose     the window manager's close (WM_DELETE_WINDOW) on an X display
//   wmclosetray with a system tray: the window manager's close hides the
//               window and keeps the icon; once the icon is hidden, the
//               close button quits; status 0 when so, 4 or 7 otherwise
//   crashbox    after an --AutoUp start with a tray: OK on the crash notice
//               leaves the program running; status 0 when so, 4 otherwise
//   autoupshown after an --AutoUp start: the window is shown; status 0 when
//               so, 4 otherwise
//   lightquit   with a virtual keyboard: the backlight's brightness changed
//               on the light tab and not saved, then the quit PROBE_QUIT
//               names (close, trayquit, wmclose; trayduring, session and
//               sessionopen: see changeLightAndQuit); the save-light question is
//               answered with the button PROBE_ANSWER names. When the
//               program stays, the probe ends it itself. PROBE_RESULT gets
//               "key value" lines: asked, stayed, the 0x07 and 0x08 light
//               writes after the change, and the brightness stored before,
//               set and stored when the program had ended (status 9: the
//               change was not made)
//   upgradequit with a virtual keyboard whose firmware is older than the
//               built-in image and whose upgrade wipes its serial number:
//               its upgrade is started, and once the bootloader has taken a
//               hundred chunks the program is asked to end the way
//               PROBE_QUIT names (trayquit; session: every window closed;
//               sessionquit: the application asked to quit, as the session
//               manager's end does; logout: the test's session manager asks
//               for the save; sessionlost: the test's session manager goes
//               away without a word; sigterm, sighup, sigint: the signal). With
//               PROBE_QUIT=success the transfer goes on, the keyboard stays
//               away after it (pulled out at that moment), and the tray's
//               Quit comes the moment the upgrade window says the upgrade
//               succeeded. A signal's or the session's quit ends the program
//               by itself; otherwise, once the upgrade is over and the
//               keyboard is back, the probe quits by the tray. PROBE_RESULT
//               gets "key value" lines: the chunks taken when the quit was
//               asked and at the end, the image's chunks, whether the
//               program was still running after the quit was asked, whether
//               the upgrade window said why, whether the keyboard has the
//               image's version and its own serial number at the end,
//               whether its number is still owed on disk and how many profile
//               folders its model has; for sessionlost also how often the lost connection's descriptor
//               woke the program while the bootloader held on after the quit
//   owedreturn  the upgradequit keyboard back without its serial number (a
//               later start on the same data folder): once it has a number
//               the tray's Quit; PROBE_RESULT gets whether it has its own
//               number back, whether a number is still owed on disk, and
//               how many profile folders its model has
//   lcdquit     the LCD window open (no device), then the tray's Quit:
//               PROBE_RESULT gets how many times the window told the main
//               window it closed and whether an overlay is left shown
//   glstack     on an X display: whether Qt's X11 OpenGL integration was
//               loaded: status 0 when it was not, 8 when it was; with
//               QT_XCB_GL_INTEGRATION set by the user, status 0 when the
//               variable reached Qt unchanged
//   scanquit, scanrevert, scanmaximize
//               on a virtual keyboard: the tray menu's quit, restore or
//               maximise entry taken while the first device scan waits; the
//               window never shows before it is built. Quit: the program
//               ends with status 0, the window never shows and the keyboard
//               is never opened (no serial inquiry 0x15). Restore and
//               maximise: the built window shows so. Status 9 otherwise.
//   idle        "ready" once the window shows; PROBE_RESULT gets the quit
//               signals the program took (receivedSignals, a bit per signal
//               number)
//   startsignal SIGTERM sent while the application's services are built,
//               before the main window exists
//   onboardquit, onboardsettings, lcdtransferquit, settingsrefuse: see
//               their sections below
// Status 6: the program ended before the probe could look.
#include "appservices.h"
#include "cbnotice.h"
#include "dappllication.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dialoghost.h"
#include "dmainwidget.h"
#include "dlcdscreenabout.h"
#include "dtipinfodia.h"
#include "dupdatefirmwaredia.h"
#include "firmwarecheck.h"
#include "firmwareimage.h"
#include "hidbackend.h"
#include "hidreport.h"
#include "hidscanscheduler.h"
#include "mainhidinterface.h"
#include "owedserials.h"
#include "protocol/bootloader.h"
#include "qarvixmain.h"
#include "quitsignals.h"
#include "sharedtexts.h"
#include "slidertoolarea.h"
#include "updatefirmwareinfoitem.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"
#include "xinjector.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QSet>
#include <QWindow>
#include <QSocketNotifier>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <memory>

#include <unistd.h>
#include <functional>

#include <X11/ICE/ICElib.h>
#include <X11/Xlib.h>

namespace {

// How long a step waits for what the X server or the program must bring
// before it counts as never coming: only a hang reaches it, however busy
// the machine.
constexpr int kCeilingMs = 60000;
// The probe ends itself (status 99) after this, whatever it does.
constexpr int kProbeLimitMs = 120000;

// Lets the X server deliver what was injected and the window react.
void settle(int ms = 150)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Presses the left button at `from`, moves to `to` in a few steps and
// releases there.
void dragPointer(XInjector &x, const QPoint &from, const QPoint &to)
{
    x.moveTo(from.x(), from.y());
    settle();
    x.button(1, true);
    settle();
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = from + (to - from) * i / 4;
        x.moveTo(p.x(), p.y());
        settle(60);
    }
    settle();
    x.button(1, false);
    settle();
}

// Handles events until `done` holds, or a ceiling far above any wait for
// the X server passes: what was injected reaches the window in its order,
// however busy the machine.
bool settleUntil(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < kCeilingMs)
        settle(20);
    return done();
}

bool expect(bool ok, const char *what, const QRect &got)
{
    if (!ok)
        std::fprintf(stderr, "x11frame: %s (geometry %d,%d %dx%d)\n", what, got.x(), got.y(), got.width(),
                     got.height());
    return ok;
}

int x11Frame(DMainWidget *w)
{
    XInjector x;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x.open(qgetenv("DISPLAY"))) {
        std::fprintf(stderr, "x11frame: no X display\n");
        return 3;
    }
    w->showNormal();
    w->setGeometry(100, 80, w->minimumWidth() + 200, w->minimumHeight() + 100);
    settle(500);
    bool ok = true;

    // Drag by empty space of the title row, left of the window buttons.
    const QRect start = w->geometry();
    auto *buttons = w->findChild<QWidget *>(QStringLiteral("frame_WindowOperate"));
    const QPoint grip = buttons->mapToGlobal(QPoint(-40, buttons->height() / 2));
    dragPointer(x, grip, grip + QPoint(60, 40));
    ok = expect(settleUntil([&] { return w->geometry() == start.translated(60, 40); }),
                "title drag did not move the window", w->geometry())
         && ok;

    // The left border: the left edge goes to the pointer, the right edge
    // stays.
    const QRect beforeLeft = w->geometry();
    const QPoint left = w->mapToGlobal(QPoint(1, w->height() / 2));
    dragPointer(x, left, left + QPoint(80, 0));
    ok = expect(settleUntil([&] {
                    return w->geometry().right() == beforeLeft.right() && w->geometry().left() == left.x() + 80;
                }),
                "left border did not resize", w->geometry())
         && ok;

    // The bottom-right corner: the top-left corner stays, the size reaches
    // the pointer.
    const QRect beforeCorner = w->geometry();
    const QPoint corner = w->mapToGlobal(QPoint(w->width() - 2, w->height() - 2));
    const QPoint end = corner + QPoint(50, 30);
    dragPointer(x, corner, end);
    ok = expect(settleUntil([&] {
                    return w->geometry().topLeft() == beforeCorner.topLeft()
                           && w->geometry().size() == QSize(end.x() - beforeCorner.x(), end.y() - beforeCorner.y());
                }),
                "bottom-right corner did not resize", w->geometry())
         && ok;
    return ok ? 0 : 3;
}

// Compares what the window shows of a button with the picture its style
// sheet names: every fully opaque pixel of the picture (at the screen's
// density) must reach the screen unchanged, so nothing was scaled.
bool samePixels(DMainWidget *w, const QImage &shot, const char *button, const QString &picture)
{
    auto *b = w->findChild<QWidget *>(QLatin1String(button));
    const qreal ratio = shot.devicePixelRatio();
    const QString path = ratio > 1.5 ? picture.left(picture.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png")
                                     : picture;
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QPoint origin = b->mapTo(w, QPoint(0, 0)) * ratio;
    const QSize size = b->size() * ratio;
    if (image.isNull() || size != image.size()) {
        std::fprintf(stderr, "pictures: %s is %dx%d device pixels, %s is %dx%d\n", button, size.width(),
                     size.height(), qPrintable(path), image.width(), image.height());
        return false;
    }
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = image.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;
            ++opaque;
            const QRgb got = shot.pixel(origin.x() + x, origin.y() + y);
            if (qAbs(qRed(got) - qRed(want)) > 2 || qAbs(qGreen(got) - qGreen(want)) > 2
                || qAbs(qBlue(got) - qBlue(want)) > 2) {
                std::fprintf(stderr, "pictures: %s differs from %s at %d,%d\n", button, qPrintable(path), x, y);
                return false;
            }
        }
    }
    if (opaque < 10) {
        std::fprintf(stderr, "pictures: %s has almost no opaque pixels\n", qPrintable(path));
        return false;
    }
    return true;
}

int pictureCheck(DMainWidget *w)
{
    settle(300);
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    bool ok = samePixels(w, shot, "pushButton", QStringLiteral(":/images/mainpage/leftTopLogo_Black.png"));
    ok = samePixels(w, shot, "pushButton_Setting", QStringLiteral(":/images/mainpage/settingDef.png")) && ok;
    ok = samePixels(w, shot, "pushButton_Min", QStringLiteral(":/images/mainpage/minWindowDef.png")) && ok;
    ok = samePixels(w, shot, "pushButton_Max", QStringLiteral(":/images/mainpage/maxWindowDef.png")) && ok;
    ok = samePixels(w, shot, "pushButton_Close", QStringLiteral(":/images/mainpage/closeWindowDef.png")) && ok;
    return ok ? 0 : 5;
}

// Whether the X11 OpenGL integration plugin is mapped into this process.
bool glIntegrationLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("xcbglintegrations/");
}

int glStack()
{
    const QByteArray user = qgetenv("PROBE_USER_GL");
    if (!user.isEmpty())
        return qgetenv("QT_XCB_GL_INTEGRATION") == user ? 0 : 8;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "glstack: not on an X display\n");
        return 8;
    }
    if (glIntegrationLoaded()) {
        std::fprintf(stderr, "glstack: the X11 OpenGL integration is loaded\n");
        return 8;
    }
    return 0;
}

// What a window manager sends when the user closes a window: a
// WM_DELETE_WINDOW client message.
bool sendWindowManagerClose(QWidget *w)
{
    Display *d = XOpenDisplay(qgetenv("DISPLAY").constData());
    if (!d)
        return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(w->winId());
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
    XSync(d, False);
    XCloseDisplay(d);
    return true;
}

// Set once the probe has looked; the cases that look must not end before.
bool looked = false;

void finish(int status)
{
    looked = true;
    QCoreApplication::exit(status);
}

// Each step waits in the main event loop, so a program that ends on its own
// never reaches the next step.
void wmCloseWithTray(DMainWidget *w)
{
    QSystemTrayIcon *tray = w->trayIcon();
    if (!tray || !sendWindowManagerClose(w)) {
        std::fprintf(stderr, "wmclosetray: no tray or no X display\n");
        return finish(4);
    }
    // The close message comes through the X server: wait for the window to
    // go, or for a ceiling far above that.
    QElapsedTimer since;
    since.start();
    auto *gone = new QTimer(w);
    gone->setInterval(20);
    QObject::connect(gone, &QTimer::timeout, w, [w, tray, gone, since] {
        if (w->isVisible() && since.elapsed() < kCeilingMs)
            return;
        gone->stop();
        if (w->isVisible() || !tray->isVisible()) {
            std::fprintf(stderr, "wmclosetray: window visible %d, tray icon visible %d\n", w->isVisible(),
                         tray->isVisible());
            return finish(4);
        }
        // Without a shown icon the window could not come back: close quits.
        w->showNormal();
        tray->hide();
        looked = true;
        w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        QTimer::singleShot(500, w, [] {
            std::fprintf(stderr, "wmclosetray: close hid the window into a hidden tray icon\n");
            finish(7);
        });
    });
    gone->start();
}

void crashNotice(DMainWidget *w)
{
    QMessageBox *box = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QMessageBox *>(top); b && b->isVisible())
            box = b;
    if (!box || w->isVisible()) {
        std::fprintf(stderr, "crashbox: notice shown %d, window visible %d\n", box != nullptr, w->isVisible());
        return finish(4);
    }
    box->button(QMessageBox::Ok)->click();
    QTimer::singleShot(300, w, [] { finish(0); });
}

int trayCycle(DMainWidget *w)
{
    bool ok = true;
    auto check = [&ok](bool condition, const char *what) {
        if (!condition)
            std::fprintf(stderr, "tray: %s\n", what);
        ok = ok && condition;
    };
    QSystemTrayIcon *tray = w->trayIcon();
    check(QSystemTrayIcon::isSystemTrayAvailable(), "no system tray seen");
    if (!tray)
        return 4;
    check(tray->isVisible(), "tray icon not shown");
    check(tray->toolTip() == w->companyName(), "tray tool tip is not the company name");
    check(tray->contextMenu() == w->trayMenu(), "tray menu not attached");
    auto *close = w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"));
    auto *min = w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Min"));
    const QList<QAction *> menu = w->trayMenu()->actions();

    // The first start wrote both tray options as true.
    close->click();
    settle();
    check(!w->isVisible(), "close button did not hide the window");
    check(tray->isVisible(), "tray icon gone after close to tray");
    emit tray->activated(QSystemTrayIcon::Trigger);
    settle();
    check(w->isVisible() && !w->isMinimized(), "a click on the tray icon did not restore the window");

    min->click();
    settle();
    check(!w->isVisible(), "minimise button did not hide the window");
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    settle();
    check(w->isVisible(), "a double click on the tray icon did not restore the window");

    emit tray->activated(QSystemTrayIcon::Context);
    settle();
    check(w->isVisible(), "the context click changed the window");
    menu.at(0)->trigger(); // Minimize(&N)
    settle();
    check(!w->isVisible(), "tray menu Minimize did not hide the window");
    menu.at(2)->trigger(); // Revert(&R)
    settle();
    check(w->isVisible(), "tray menu Revert did not show the window");

    // With the option off the minimise button minimises to the taskbar.
    QSettings(DDataManager::getInstance()->getUserIniPath(), QSettings::IniFormat)
        .setValue(QStringLiteral("MinimizeToTray/isMinimizeToTray"), false);
    min->click();
    settle();
    check(w->isVisible() && w->isMinimized(), "minimise button with the option off did not minimise");
    return ok ? 0 : 4;
}

// The tray entries taken during the first scan, by their place in the
// tray menu (its separator counts).
int firstScanEntry(const QString &action)
{
    if (action == QLatin1String("scanquit"))
        return 4;
    if (action == QLatin1String("scanrevert"))
        return 2;
    if (action == QLatin1String("scanmaximize"))
        return 1;
    return -1;
}

// What the first-scan cases saw.
struct FirstScanWatch : QObject
{
    bool entryTaken = false;
    bool shown = false;
    bool shownWhileBuilt = false;
    // The window being built (no application's window yet).
    static DMainWidget *window()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *w = qobject_cast<DMainWidget *>(top))
                return w;
        return nullptr;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<DMainWidget *>(watched)) {
            shown = true;
            shownWhileBuilt = shownWhileBuilt || !DAppllication::instance()->mainWidget();
        }
        return false;
    }
    // Called at the window's first pass, once the services exist: the entry
    // is taken as soon as the first scan waits.
    void takeEntryInFirstScan(AppServices *services, int entry)
    {
        qApp->installEventFilter(this);
        connect(services->scanScheduler(), &HidScanScheduler::sigScanStarting, this, [this, entry](int mode) {
            if (mode != MainHidInterFace::ScanFull || entryTaken)
                return;
            entryTaken = true;
            QAction *action = window()->trayMenu()->actions().at(entry);
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        });
    }
};

int firstScanResult(const FirstScanWatch &watch, VirtualHidDevice *keyboard, bool quit, int code)
{
    bool ok = watch.entryTaken && !watch.shownWhileBuilt;
    if (quit)
        ok = ok && code == 0 && !watch.shown && keyboard->countOf(0x15) == 0;
    if (!ok)
        std::fprintf(stderr, "%s: entry taken %d, shown %d, shown while built %d, status %d, 0x15 sent %d\n",
                     quit ? "scanquit" : "scanentry", watch.entryTaken, watch.shown, watch.shownWhileBuilt, code,
                     keyboard->countOf(0x15));
    return ok ? code : 9;
}

// ---- talking with the test ----
// Lines on standard output tell the test where the probe is ("ready",
// "holding"); lines on standard input are the test's word ("release",
// "end").

QSet<QByteArray> heard;

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void listenToTheTest()
{
    auto *in = new QSocketNotifier(0, QSocketNotifier::Read, qApp);
    QObject::connect(in, &QSocketNotifier::activated, in, [in] {
        char buffer[256];
        const ssize_t n = ::read(0, buffer, sizeof buffer);
        if (n <= 0) {
            in->setEnabled(false);
            return;
        }
        for (const QByteArray &line : QByteArray(buffer, int(n)).split('\n'))
            if (!line.trimmed().isEmpty())
                heard.insert(line.trimmed());
    });
}

// What became of the main window and the tray icon while the program ran:
// how often the window was hidden before the program was asked to end, and
// whether it and the icon were shown
// when the program was asked to end (QEvent::Quit) or when noted.
struct WindowWatch : QObject
{
    int hides = 0;
    int shownAtQuit = -1;
    int trayAtQuit = -1;
    // The session manager's connection (libICE's descriptor), and how often
    // a notifier on it woke the program while counted.
    int sessionDescriptor = -1;
    bool countingSession = false;
    int sessionWakeups = 0;
    static bool trayIconShown()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qstrcmp(top->metaObject()->className(), "QSystemTrayIconSys") == 0 && top->isVisible())
                return true;
        return false;
    }
    // Learns the session manager's connection, opened with the application.
    void watchSessionConnection()
    {
        IceAddConnectionWatch(
            [](IceConn connection, IcePointer self, Bool opening, IcePointer *) {
                if (opening)
                    static_cast<WindowWatch *>(self)->sessionDescriptor = IceConnectionNumber(connection);
            },
            this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::SockAct && countingSession)
            if (auto *notifier = qobject_cast<QSocketNotifier *>(watched);
                notifier && sessionDescriptor >= 0 && notifier->socket() == sessionDescriptor)
                ++sessionWakeups;
        // The quit's own close hides it too: only hides before count.
        if (event->type() == QEvent::Hide && qobject_cast<DMainWidget *>(watched) && shownAtQuit < 0)
            ++hides;
        if (event->type() == QEvent::Quit && watched == qApp && shownAtQuit < 0) {
            DMainWidget *w = DAppllication::instance()->mainWidget();
            shownAtQuit = w && w->isVisible() ? 1 : 0;
            trayAtQuit = trayIconShown() ? 1 : 0;
        }
        return false;
    }
};
WindowWatch *windowWatch = nullptr;

// "key value" lines added to PROBE_RESULT.
void addResult(const QMap<QString, int> &values)
{
    QFile out(qEnvironmentVariable("PROBE_RESULT"));
    if (!out.open(QIODevice::Append))
        return;
    for (auto it = values.begin(); it != values.end(); ++it)
        out.write(QStringLiteral("%1 %2\n").arg(it.key()).arg(it.value()).toLatin1());
}

// "ready" once the window is shown (and, where the test gave the display a
// tray, its icon too).
void sayReadyWhenShown(DMainWidget *w)
{
    auto *poll = new QTimer(w);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, w, [w, poll] {
        const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
        if (!w->isVisible() || (tray && !WindowWatch::trayIconShown()))
            return;
        poll->stop();
        say("ready");
    });
    poll->start();
}

// ---- lightquit ----

struct LightQuit
{
    VirtualHidBus *bus = nullptr;
    VirtualHidDevice *keyboard = nullptr;
    int asked = 0;
    bool stayed = false;
    int masks = -1; // overlays or masks left shown over the window at the end
    int stored = -1;
    int edited = -1;
    int writes07 = 0;
    int writes08 = 0;
};
LightQuit lightQuit;

const char kLightSerial[] = "00000000000000000000000000000058";

// Light configuration writes (sub-command 0; 1 is the inquiry).
int lightWrites(int cmd)
{
    int n = 0;
    for (const VirtualRecord &r : lightQuit.keyboard->recordsOf(cmd))
        n += uchar(r.report.at(2)) == 0 ? 1 : 0;
    return n;
}

// The backlight's brightness in the profile of its effect in use.
int storedBrightness()
{
    const QString path = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/BalmunRGB/")
                         + QLatin1String(kLightSerial) + QStringLiteral("/qarvixProFile.xml");
    xmlInterface store;
    const QByteArray index = QByteArray::number(store.getProfileIndex(path));
    colorInfoData item;
    if (!store.getLightItem(path, index.constData(), 0, store.getLightUsingIndex(path, index.constData(), 0), item))
        return -1;
    return item.ledBrightness;
}

// A virtual bus holding the one keyboard of the scenario, installed as the
// HID backend and the source of device notifications; it lives until the
// process ends.
VirtualHidBus *installKeyboard(const VirtualDeviceScenario &s, VirtualHidDevice **keyboard)
{
    auto *bus = new VirtualHidBus;
    *keyboard = bus->addDevice(s);
    HidBackend::install(bus);
    DeviceNotifier::installFactory([bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });
    return bus;
}

void installLightKeyboard()
{
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(QStringLiteral("BalmunRGB"));
    s.serial = QLatin1String(kLightSerial);
    lightQuit.bus = installKeyboard(s, &lightQuit.keyboard);
}

DTipInfoDia *shownQuestion()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *question = qobject_cast<DTipInfoDia *>(top); question && question->isVisible())
            return question;
    return nullptr;
}

void changeLightAndQuit(DMainWidget *w)
{
    DDevicePage *page = w->devicePage();
    w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Device"))->click();
    page->findChild<QAbstractButton *>(QStringLiteral("pushButton_Led"))->click();
    lightQuit.stored = storedBrightness();
    lightQuit.edited = lightQuit.stored > 0 ? lightQuit.stored - 1 : 1;
    page->findChild<SliderToolArea *>(QStringLiteral("brightnessSlider"))->setValue(lightQuit.edited);
    if (!page->getLightConfigChanged())
        return finish(9);
    lightQuit.writes07 = -lightWrites(HidReport::CmdKeyboardLightConfig);
    lightQuit.writes08 = -lightWrites(HidReport::CmdSideLightConfig);

    // Answers the question; once it has closed and the loop has come round
    // again with the window still there, the program stayed.
    const QString answer = qEnvironmentVariable("PROBE_ANSWER");
    const QString way = qEnvironmentVariable("PROBE_QUIT");
    // "trayduring": the question comes from leaving the device page, and the
    // tray's Quit is taken while it is open, before the answer. "session":
    // the test's session manager asks for the save, which asks the question;
    // the program then ends as the session manager or the test says.
    // "sessionopen": the question comes from leaving the device page; the
    // probe says "asking" and answers only once the test says "answer" (its
    // session manager asks for the save meanwhile). With PROBE_GONE=1 the
    // keyboard is pulled out before it says so.
    const bool trayDuring = way == QLatin1String("trayduring");
    const bool sessionOpen = way == QLatin1String("sessionopen");
    const bool session = way == QLatin1String("session") || sessionOpen;
    auto *poll = new QTimer(w);
    poll->setInterval(20);
    // "wm": the window manager's close, through the X server; it is sent
    // once and the question closes when it arrives.
    QObject::connect(poll, &QTimer::timeout, w,
                     [w, page, answer, trayDuring, session, sessionOpen, closedSeen = false, closing = false,
                      trayQuitTaken = false, saidAsking = false]() mutable {
        if (DTipInfoDia *question = shownQuestion()) {
            if (closing)
                return;
            if (sessionOpen && !heard.contains("answer")) {
                if (!saidAsking) {
                    saidAsking = true;
                    if (qEnvironmentVariable("PROBE_GONE") == QLatin1String("1"))
                        lightQuit.bus->unplug(lightQuit.keyboard);
                    say("asking");
                }
                return;
            }
            if (trayDuring && !trayQuitTaken) {
                trayQuitTaken = true;
                ++lightQuit.asked;
                w->trayMenu()->actions().last()->trigger();
                return;
            }
            if (!trayDuring)
                ++lightQuit.asked;
            if (answer == QLatin1String("wm")) {
                closing = sendWindowManagerClose(question);
                if (!closing)
                    finish(4);
                return;
            }
            closing = true;
            question->findChild<QAbstractButton *>(answer)->click();
            return;
        }
        closing = false;
        if (heard.contains("end"))
            return finish(0);
        if (lightQuit.asked == 0 || closedSeen)
            return;
        closedSeen = true;
        // Once the loop has come round after the question.
        QTimer::singleShot(0, w, [w, page, session] {
            lightQuit.stayed = w->isVisible() && page->getLightConfigChanged();
            lightQuit.masks = 0;
            for (QWidget *c : w->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly))
                lightQuit.masks += c->isVisible() ? 1 : 0;
            // At a session's save the session manager decides what comes
            // next; otherwise a program that stayed is ended here.
            if (!session)
                finish(0);
        });
    });
    poll->start();

    if (way == QLatin1String("trayquit"))
        w->trayMenu()->actions().last()->trigger();
    else if (way == QLatin1String("wmclose"))
        sendWindowManagerClose(w);
    else if (trayDuring || sessionOpen)
        QTimer::singleShot(0, w, [w] { w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Home"))->click(); });
    else if (session)
        say("ready");
    else
        w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
}

// Once the keyboard is open and has told its effects.
void whenLightKeyboardReady(DMainWidget *w)
{
    auto *wait = new QTimer(w);
    wait->setInterval(50);
    QObject::connect(wait, &QTimer::timeout, w, [w, wait] {
        DDevicePage *page = w->devicePage();
        DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(lightQuit.keyboard->vendorPath());
        if (page->currentHidPath() != lightQuit.keyboard->vendorPath() || !link || !link->isLightTypeListReceived())
            return;
        wait->stop();
        changeLightAndQuit(w);
    });
    wait->start();
}

void writeLightQuitResult()
{
    QFile out(qEnvironmentVariable("PROBE_RESULT"));
    if (!out.open(QIODevice::WriteOnly))
        return;
    lightQuit.writes07 += lightWrites(HidReport::CmdKeyboardLightConfig);
    lightQuit.writes08 += lightWrites(HidReport::CmdSideLightConfig);
    out.write(QStringLiteral("asked %1\nstayed %2\n0x07 %3\n0x08 %4\nstored %5\nedited %6\nstoredAtEnd %7\n"
                             "masks %8\n")
                  .arg(lightQuit.asked)
                  .arg(lightQuit.stayed ? 1 : 0)
                  .arg(lightQuit.writes07)
                  .arg(lightQuit.writes08)
                  .arg(lightQuit.stored)
                  .arg(lightQuit.edited)
                  .arg(storedBrightness())
                  .arg(lightQuit.masks)
                  .toLatin1());
}

// ---- upgradequit ----

struct UpgradeQuit
{
    VirtualHidBus *bus = nullptr;
    VirtualHidDevice *keyboard = nullptr;
    int chunksAtQuit = -1;
    bool runningAfterQuit = false;
    bool said = false;
    bool back = false;
    bool quitAtSuccess = false;
    int hiddenBefore = -1; // the window's hides before the hold ended
    int trayBefore = -1;   // the tray icon shown then
};
UpgradeQuit upgradeQuit;

const char kUpgradeModel[] = "BalmunRGB";

const char kUpgradeSerial[] = "00000000000000000000000000000061";

void installUpgradeKeyboard()
{
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(QLatin1String(kUpgradeModel));
    s.serial = QLatin1String(kUpgradeSerial);
    // It comes back from its bootloader without its number: the program
    // writes it back.
    s.wipeSerialOnUpgrade = true;
    // The quit comes while the bootloader holds its hundred-and-first chunk.
    s.bootloaderHoldFrom = 100;
    // Quit at the success: the keyboard stays away then (pulled out at that
    // moment).
    if (qEnvironmentVariable("PROBE_QUIT") == QLatin1String("success"))
        s.backAfterUpgrade = false;
    upgradeQuit.bus = installKeyboard(s, &upgradeQuit.keyboard);
}

// The number the program keeps on disk for the upgrade keyboard at its path
// (empty when none is owed).
QString owedOnDisk()
{
    const OwedSerials onDisk(AppServices::owedSerialsFile());
    return onDisk.numberFor(QLatin1String(kUpgradeModel), upgradeQuit.keyboard->vendorPath());
}

// The profile folders of the upgrade keyboard's model.
int upgradeModelFolders()
{
    return QDir(DDataManager::getInstance()->getUserConfigDir() + QLatin1Char('/') + QLatin1String(kUpgradeModel))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

QString reportedVersion(DMainWidget *w)
{
    for (const HidDeviceInfo &info : w->scanner()->getDeviceInfoList())
        if (QByteArray(info.model) == kUpgradeModel)
            return QString::fromLatin1(info.firmwareVersion);
    return QString();
}

// Whether the upgrade keyboard is listed with its version and open with its
// serial number told, and no scan runs.
bool isUpgradeKeyboardListed(DMainWidget *w)
{
    const DDeviceKeyboardLink *link = w->devicePage()->getDeviceLinkMap().value(upgradeQuit.keyboard->vendorPath());
    return !reportedVersion(w).isEmpty() && link && !link->getCurrentSN().isEmpty() && !w->scanner()->isScanning();
}

// Upgrade on the open upgrade window's first row; false without one.
bool startFirstUpgrade(DMainWidget *w)
{
    if (!w->upgradeWindow() || w->upgradeWindow()->rows().isEmpty())
        return false;
    w->upgradeWindow()->rows().first()->findChild<QAbstractButton *>(QStringLiteral("pushButton_Update"))->click();
    return true;
}

// The number of a quit signal the probe sends itself (PROBE_QUIT), or 0.
int quitSignalOf(const QString &way)
{
    if (way == QLatin1String("sigterm"))
        return SIGTERM;
    if (way == QLatin1String("sighup"))
        return SIGHUP;
    if (way == QLatin1String("sigint"))
        return SIGINT;
    return 0;
}

// Whether the window that runs the upgrade says that the device is being
// written.
bool upgradeWindowSaysWhy(DMainWidget *w)
{
    if (DUpdateFirmwareDia *dia = w->upgradeWindow())
        if (auto *notice = dia->findChild<CbNotice *>())
            return notice->isVisible() && notice->text() == sharedtexts::deviceBeingWritten();
    return false;
}

// Notes whether the program ran on after a quit was asked, and whether the
// upgrade window said why.
void noteUpgradeQuitAnswer(DMainWidget *w)
{
    upgradeQuit.runningAfterQuit = !w->isQuitting();
    upgradeQuit.said = upgradeWindowSaysWhy(w);
    upgradeQuit.hiddenBefore = windowWatch->hides;
    upgradeQuit.trayBefore = WindowWatch::trayIconShown() ? 1 : 0;
}

void upgradeAndQuit(DMainWidget *w)
{
    const QString way = qEnvironmentVariable("PROBE_QUIT");
    const int quitSignal = quitSignalOf(way);
    // These quits wait for the write and end the program by themselves.
    const bool sessionLost = way == QLatin1String("sessionlost");
    const bool endsByItself = quitSignal || way == QLatin1String("sessionquit") || sessionLost;
    auto *poll = new QTimer(w);
    poll->setInterval(20);
    enum Step { Listed, Upgrading, Refused, WatchingSession, Succeeding, Over };
    QObject::connect(poll, &QTimer::timeout, w,
                     [w, way, quitSignal, endsByItself, sessionLost, step = Listed, turns = 0]() mutable {
        switch (step) {
        case Listed:
            if (!isUpgradeKeyboardListed(w))
                return;
            if (!w->collectUpgradeableDevices(1) || !startFirstUpgrade(w))
                return finish(9);
            step = Upgrading;
            return;
        case Upgrading:
            if (!upgradeQuit.bus->bootloader() || !upgradeQuit.bus->bootloader()->isHolding())
                return;
            upgradeQuit.chunksAtQuit = upgradeQuit.bus->bootloader()->chunksReceived();
            if (way == QLatin1String("success")) {
                // The tray's Quit as soon as the window says the upgrade
                // succeeded, the keyboard not back yet.
                QObject::connect(
                    w->upgradeWindow(), &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, w,
                    [w] {
                        w->trayMenu()->actions().last()->trigger();
                        noteUpgradeQuitAnswer(w);
                        upgradeQuit.quitAtSuccess = true;
                    },
                    Qt::QueuedConnection);
                upgradeQuit.bus->bootloader()->holdFrom(-1);
                step = Succeeding;
                return;
            }
            step = Refused;
            if (way == QLatin1String("session"))
                QApplication::closeAllWindows();
            else if (way == QLatin1String("sessionquit"))
                QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
            else if (way == QLatin1String("logout") || sessionLost)
                say("holding"); // the test's session manager saves, or goes away
            else if (quitSignal)
                ::kill(::getpid(), quitSignal);
            else
                w->trayMenu()->actions().last()->trigger();
            return;
        case Refused:
            // The quit has been handled (the loop came round; a logout once
            // the test says so; a signal once it was read): the program runs
            // on while the image is written.
            if (!upgradeQuit.runningAfterQuit) {
                if (way == QLatin1String("logout") && !heard.contains("release"))
                    return;
                if (endsByItself && !w->isQuitWaitingForWrite() && !w->isQuitting())
                    return;
                noteUpgradeQuitAnswer(w);
                // The lost connection is watched for some turns of this poll
                // before the bootloader goes on.
                if (sessionLost) {
                    windowWatch->countingSession = true;
                    step = WatchingSession;
                    return;
                }
                if (VirtualBootloader *boot = upgradeQuit.bus->bootloader())
                    boot->holdFrom(-1);
            }
            // Such a quit ends the program by itself once the upgrade is
            // over.
            if (endsByItself)
                return;
            step = Succeeding;
            return;
        case WatchingSession:
            if (++turns < 10)
                return;
            windowWatch->countingSession = false;
            if (VirtualBootloader *boot = upgradeQuit.bus->bootloader())
                boot->holdFrom(-1);
            step = Over; // the quit that waited ends the program by itself
            return;
        case Succeeding:
            if (way == QLatin1String("success") && !upgradeQuit.quitAtSuccess)
                return;
            if (!w->upgradeWindow() || !w->upgradeWindow()->isClosable() || w->isWritingDeviceMemory())
                return;
            if (reportedVersion(w) != QLatin1String("V1.03"))
                return;
            upgradeQuit.back = true;
            step = Over;
            w->trayMenu()->actions().last()->trigger();
            return;
        case Over:
            return;
        }
    });
    poll->start();
}

void writeUpgradeQuitResult()
{
    QFile out(qEnvironmentVariable("PROBE_RESULT"));
    if (!out.open(QIODevice::WriteOnly))
        return;
    firmware::UpgradeJob job;
    job.imageName = firmware::imageName(QLatin1String(kUpgradeModel), 0);
    job.imageSize = 0x8000;
    const firmware::LoadedImage image = job.load();
    const int chunks = protocol::BootloaderData::chunkCount(image.bytes.size());
    out.write(QStringLiteral("chunksAtQuit %1\nchunks %2\nimageChunks %3\nrunningAfterQuit %4\nsaid %5\nback %6\n"
                             "hiddenBefore %7\ntrayBefore %8\ndeviceAt103 %9\nserialKept %10\n")
                  .arg(upgradeQuit.chunksAtQuit)
                  .arg(upgradeQuit.keyboard->upgradeChunks())
                  .arg(image.ok() ? chunks : -1)
                  .arg(upgradeQuit.runningAfterQuit ? 1 : 0)
                  .arg(upgradeQuit.said ? 1 : 0)
                  .arg(upgradeQuit.back ? 1 : 0)
                  .arg(upgradeQuit.hiddenBefore)
                  .arg(upgradeQuit.trayBefore)
                  .arg(upgradeQuit.keyboard->scenario().firmwareVersion == QLatin1String("V1.03") ? 1 : 0)
                  .arg(upgradeQuit.keyboard->serial() == QLatin1String(kUpgradeSerial) ? 1 : 0)
                  .toLatin1());
    out.write(QStringLiteral("owedOnDisk %1\nfolders %2\n")
                  .arg(owedOnDisk() == QLatin1String(kUpgradeSerial) ? 1 : 0)
                  .arg(upgradeModelFolders())
                  .toLatin1());
}

// ---- owedreturn ----

// The upgrade keyboard back without its serial number at a later start: once
// it has a number (or the probe's limit is near) the probe quits by the tray.
void installReturningKeyboard()
{
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(QLatin1String(kUpgradeModel));
    s.serial.clear();
    // At the firmware it was upgraded to.
    s.firmwareVersion = QStringLiteral("V1.03");
    upgradeQuit.bus = installKeyboard(s, &upgradeQuit.keyboard);
}

void quitOnceTheKeyboardHasANumber(DMainWidget *w)
{
    auto *poll = new QTimer(w);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, w, [w, poll] {
        const DDeviceKeyboardLink *link =
            w->devicePage()->getDeviceLinkMap().value(upgradeQuit.keyboard->vendorPath());
        if (!link || link->getCurrentSN().isEmpty() || link->isSerialWritePending()
            || w->isEndWaitingForDevices())
            return;
        poll->stop();
        w->trayMenu()->actions().last()->trigger();
    });
    poll->start();
}

void writeOwedReturnResult()
{
    addResult({{QStringLiteral("serialBack"), upgradeQuit.keyboard->serial() == QLatin1String(kUpgradeSerial) ? 1 : 0},
               {QStringLiteral("owedLeft"), owedOnDisk().isEmpty() ? 0 : 1},
               {QStringLiteral("folders"), upgradeModelFolders()}});
}

// ---- lcdquit ----

int lcdTold = 0;
int lcdOverlays = -1;

void openLcdAndQuit(DMainWidget *w)
{
    auto *poll = new QTimer(w);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, w, [w, poll] {
        auto *lcd = w->findChild<DLcdScreenAbout *>();
        if (!lcd || !lcd->isVisible())
            return;
        poll->stop();
        QObject::connect(lcd, &DLcdScreenAbout::sigSettingsWindowClose, [] { ++lcdTold; });
        w->trayMenu()->actions().last()->trigger();
    });
    poll->start();
    QTimer::singleShot(0, w, [w] { w->onOpenLedScreen(); });
}

void writeLcdQuitResult(DMainWidget *w)
{
    lcdOverlays = 0;
    if (w)
        for (QWidget *c : w->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly))
            lcdOverlays += c->isVisible() ? 1 : 0;
    QFile out(qEnvironmentVariable("PROBE_RESULT"));
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(QStringLiteral("told %1\noverlays %2\n").arg(lcdTold).arg(lcdOverlays).toLatin1());
}

// ---- lcdtransferquit ----
// A picture going to an LCD keyboard's screen, its header's acknowledgement
// held, and the end asked for the way PROBE_QUIT names: logout, "holding"
// once the transfer runs, the test's session manager asks for the save,
// then the test says "release"; once the picture is over the window closes
// and the tray's Quit ends the program. sigterm or sessionquit (the
// application asked to quit, as the session manager's end does): the
// acknowledgement goes once the quit waits, and the program ends by itself
// after the picture. PROBE_RESULT gets whether the program ran on after the
// quit was asked, whether the LCD window said why, the window's hides and
// the tray icon at the release, and the pictures the screen took whole.

struct LcdTransferQuit
{
    VirtualHidBus *bus = nullptr;
    VirtualHidDevice *keyboard = nullptr;
    QString picture;
    int runningAfterQuit = 0;
    int said = 0;
    int hiddenBefore = -1;
    int trayBefore = -1;
};
LcdTransferQuit lcdTransfer;

void installLcdKeyboard()
{
    VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
    s.serial = QStringLiteral("00000000000000000000000000000062");
    lcdTransfer.bus = installKeyboard(s, &lcdTransfer.keyboard);
}

void lcdTransferAndQuit(DMainWidget *w)
{
    const QString way = qEnvironmentVariable("PROBE_QUIT", QStringLiteral("logout"));
    const bool endsByItself = way != QLatin1String("logout");
    lcdTransfer.picture = QDir::homePath() + QStringLiteral("/picture.png");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 220));
    image.save(lcdTransfer.picture);
    auto *poll = new QTimer(w);
    poll->setInterval(20);
    enum Step { Opening, Open, Sending, Held, Over };
    QObject::connect(poll, &QTimer::timeout, w, [w, poll, way, endsByItself, step = Opening]() mutable {
        VirtualHidDevice *kb = lcdTransfer.keyboard;
        DDevicePage *page = w->devicePage();
        auto *lcd = w->findChild<DLcdScreenAbout *>();
        switch (step) {
        case Opening: {
            const DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(kb->vendorPath());
            if (page->currentHidPath() != kb->vendorPath() || !link || !link->isLightTypeListReceived())
                return;
            step = Open;
            // The window runs its own loop: opened from the next turn.
            QTimer::singleShot(0, w, [w] { w->onOpenLedScreen(); });
            return;
        }
        case Open:
            if (!lcd || !lcd->isVisible() || kb->countOf(HidReport::CmdLcdProductInfo) < 2 || lcd->isWaiting())
                return;
            lcd->setFileChooser([](QWidget *, const QString &, const QString &, const QString &) {
                return lcdTransfer.picture;
            });
            lcd->findChild<QPushButton *>(QStringLiteral("pushButton_OpenPicture"))->click();
            kb->holdAnswers(HidReport::CmdLcdImage, true);
            step = Sending;
            QTimer::singleShot(0, lcd, [lcd] {
                lcd->findChild<QPushButton *>(QStringLiteral("pushButton_DownloadImage"))->click();
            });
            return;
        case Sending:
            if (!lcd || kb->countOf(HidReport::CmdLcdImage) < 1 || !lcd->isTransferRunning())
                return;
            step = Held;
            if (way == QLatin1String("sigterm"))
                ::kill(::getpid(), SIGTERM);
            else if (way == QLatin1String("sessionquit"))
                QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
            else
                say("holding");
            return;
        case Held:
            if (endsByItself ? !w->isQuitWaitingForWrite() && !w->isQuitting() : !heard.contains("release"))
                return;
            lcdTransfer.runningAfterQuit = !w->isQuitting() && lcd && lcd->isTransferRunning() ? 1 : 0;
            lcdTransfer.said = lcd && lcd->notice()->isVisible()
                                     && lcd->notice()->text() == sharedtexts::deviceBeingWritten()
                                 ? 1
                                 : 0;
            lcdTransfer.hiddenBefore = windowWatch->hides;
            lcdTransfer.trayBefore = WindowWatch::trayIconShown() ? 1 : 0;
            kb->holdAnswers(HidReport::CmdLcdImage, false);
            step = Over;
            return;
        case Over:
            if (lcd && lcd->isTransferRunning())
                return;
            poll->stop();
            // The quit that waited ends the program by itself.
            if (endsByItself)
                return;
            if (lcd)
                lcd->reject();
            QTimer::singleShot(0, w, [w] { w->trayMenu()->actions().last()->trigger(); });
            return;
        }
    });
    poll->start();
}

void writeLcdTransferQuitResult()
{
    const VirtualLcdReceiver got = lcdTransfer.keyboard->lcdReceived();
    addResult({{QStringLiteral("runningAfterQuit"), lcdTransfer.runningAfterQuit},
               {QStringLiteral("said"), lcdTransfer.said},
               {QStringLiteral("hiddenBefore"), lcdTransfer.hiddenBefore},
               {QStringLiteral("trayBefore"), lcdTransfer.trayBefore},
               {QStringLiteral("pictures"), got.images.size()},
               {QStringLiteral("faults"), got.faults.size()}});
}

// ---- settingsrefuse ----
// The settings window open, its "Firmware upgrade check" opens the upgrade
// window over it, an upgrade runs (the bootloader holds its hundred-and-first
// chunk) and the tray's Quit comes: refused, with the windows raised in
// their order (PROBE_RESULT: whether the upgrade window lies above the
// settings window, and that above the main window, on the X server). Once
// the upgrade is over and its window closed by its Close button,
// PROBE_RESULT gets whether the settings window lies above the main window
// and whether a real click on a check box of its page changed the box; then
// the settings window closes and the tray's Quit ends the program.

struct SettingsRefuse
{
    int refused = 0;
    int upgradeAbove = -1;
    int settingsAbove = -1;
    int clickAnswered = -1;
};
SettingsRefuse settingsRefuse;

// The place of each window in the X server's stacking order of the root's
// children, bottom first; -1 when not found.
int stackingPlace(Display *d, QWidget *window)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return -1;
    int place = -1;
    for (unsigned int i = 0; i < count; ++i)
        if (children[i] == Window(window->winId()))
            place = int(i);
    XFree(children);
    return place;
}

void settingsThenRefusedQuit(DMainWidget *w)
{
    auto *poll = new QTimer(w);
    poll->setInterval(20);
    enum Step { Listed, Settings, Upgrading, Refused, Raised, Closing, Look, Clicked, Over };
    QObject::connect(poll, &QTimer::timeout, w, [w, poll, step = Listed, box = QPointer<QAbstractButton>(),
                                                 wasChecked = false, x = std::make_shared<XInjector>(),
                                                 clickedAt = QElapsedTimer(),
                                                 refusedAt = QElapsedTimer()]() mutable {
        QWidget *settings = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("DSettingsDia") && top->isVisible())
                settings = top;
        switch (step) {
        case Listed: {
            if (!isUpgradeKeyboardListed(w))
                return;
            step = Settings;
            QTimer::singleShot(0, w, [w] {
                w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
            });
            return;
        }
        case Settings:
            if (!settings)
                return;
            settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
            if (!startFirstUpgrade(w))
                return finish(9);
            step = Upgrading;
            return;
        case Upgrading:
            if (!upgradeQuit.bus->bootloader() || !upgradeQuit.bus->bootloader()->isHolding())
                return;
            w->trayMenu()->actions().last()->trigger();
            step = Refused;
            return;
        case Refused:
            settingsRefuse.refused = !w->isQuitting() && upgradeWindowSaysWhy(w) ? 1 : 0;
            refusedAt.start();
            step = Raised;
            return;
        case Raised: {
            // The raises reach the X server once the program's requests go
            // out, or the order never comes: a ceiling far above any delivery.
            Display *d = XOpenDisplay(qgetenv("DISPLAY").constData());
            if (!d || !settings || !w->upgradeWindow())
                return finish(4);
            XSync(d, False);
            const int mainPlace = stackingPlace(d, w);
            const int settingsPlace = stackingPlace(d, settings);
            const int upgradePlace = stackingPlace(d, w->upgradeWindow());
            XCloseDisplay(d);
            const bool inOrder = mainPlace >= 0 && settingsPlace > mainPlace && upgradePlace > settingsPlace;
            if (!inOrder && refusedAt.elapsed() < kCeilingMs)
                return;
            settingsRefuse.upgradeAbove = inOrder ? 1 : 0;
            upgradeQuit.bus->bootloader()->holdFrom(-1);
            step = Closing;
            return;
        }
        case Closing:
            if (!w->upgradeWindow() || !w->upgradeWindow()->isClosable() || w->isWritingDeviceMemory())
                return;
            w->upgradeWindow()->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
            step = Look;
            return;
        case Look: {
            if (w->upgradeWindow() || !settings)
                return;
            Display *d = XOpenDisplay(qgetenv("DISPLAY").constData());
            if (!d || !x->open(qgetenv("DISPLAY")))
                return finish(4);
            XSync(d, False);
            const int settingsPlace = stackingPlace(d, settings);
            const int mainPlace = stackingPlace(d, w);
            XCloseDisplay(d);
            settingsRefuse.settingsAbove = settingsPlace > mainPlace && mainPlace >= 0 ? 1 : 0;
            // A box of the page shown.
            for (QCheckBox *candidate : settings->findChildren<QCheckBox *>())
                if (!box && candidate->isVisible() && candidate->isEnabled())
                    box = candidate;
            if (!box)
                return finish(9);
            wasChecked = box->isChecked();
            const QPoint at = box->mapToGlobal(QPoint(8, box->height() / 2));
            x->moveTo(at.x(), at.y());
            x->button(1, true);
            x->button(1, false);
            clickedAt.start();
            step = Clicked;
            return;
        }
        case Clicked:
            // The click reaches the box through the X server, or, taken by a
            // window over it, never: a ceiling far above any delivery.
            if (box && box->isChecked() == wasChecked && clickedAt.elapsed() < kCeilingMs)
                return;
            settingsRefuse.clickAnswered = box && box->isChecked() != wasChecked ? 1 : 0;
            step = Over;
            poll->stop();
            if (settings)
                settings->close();
            QTimer::singleShot(0, w, [w] { w->trayMenu()->actions().last()->trigger(); });
            return;
        case Over:
            return;
        }
    });
    poll->start();
}

// ---- onboardquit ----
// With a tray: the window hidden into it, the on-board download running,
// and the application asked to quit (QEvent::Quit, as the session manager's
// end does) with the keyboard's answer to its third macro slot, while the
// download waits for the next. PROBE_RESULT gets whether the program ran on,
// whether the window came up saying why, and what the keyboard stored; the
// program ends by itself once the download is over.

struct OnboardQuit
{
    int writingAtQuit = -1;
    int runningAfterQuit = -1;
    int shownAfterQuit = -1;
    int said = -1;
};
OnboardQuit onboardQuit;

// Notes, right after the quit was handled, whether the program ran on and
// whether the window came up saying why.
void noteOnboardQuitAnswer(DMainWidget *w)
{
    onboardQuit.writingAtQuit = w->devicePage()->isWritingDeviceMemory() ? 1 : 0;
    onboardQuit.runningAfterQuit = !w->isQuitting() ? 1 : 0;
    onboardQuit.shownAfterQuit = w->isVisible() ? 1 : 0;
    onboardQuit.said = 0;
    for (CbNotice *notice : w->findChildren<CbNotice *>(QString(), Qt::FindDirectChildrenOnly))
        onboardQuit.said += notice->isVisible() && notice->text() == sharedtexts::deviceBeingWritten();
}

// The application asked to quit with the keyboard's answer to the third
// macro slot: the download's waits pass posted events on at once, where a
// timer of this probe may not get its turn before the download is over.
void quitAtTheThirdMacroSlot(DMainWidget *w, const DDeviceKeyboardLink *link)
{
    auto answers = std::make_shared<int>(0);
    QObject::connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, w, [w, answers] {
        if (++*answers != 3)
            return;
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
        // Handled right after the quit.
        QMetaObject::invokeMethod(w, [w] { noteOnboardQuitAnswer(w); }, Qt::QueuedConnection);
    });
}

// Once the keyboard is open, on the device page in on-board mode, its
// records cleared: then(link), and the on-board download starts.
void downloadInOnboardMode(DMainWidget *w, VirtualHidDevice *kb,
                           const std::function<void(const DDeviceKeyboardLink *)> &then)
{
    auto *poll = new QTimer(w);
    poll->setInterval(5);
    enum Step { Opening, OnboardMode };
    QObject::connect(poll, &QTimer::timeout, w, [w, kb, then, poll, step = Opening]() mutable {
        DDevicePage *page = w->devicePage();
        const DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(kb->vendorPath());
        switch (step) {
        case Opening:
            if (page->currentHidPath() != kb->vendorPath() || !link || !link->isLightTypeListReceived())
                return;
            w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Device"))->click();
            page->onCurIndexChangedSelMode(1);
            page->getCurrentHidInterface()->onShakeHandsRuning();
            step = OnboardMode;
            return;
        case OnboardMode:
            if (kb->onboardMode() != 1)
                return;
            poll->stop();
            kb->clearRecords();
            then(link);
            QTimer::singleShot(0, w, [page] { page->on_toolButton_OnboardDownload_clicked(); });
            return;
        }
    });
    poll->start();
}

void onboardDownloadAndQuit(DMainWidget *w)
{
    downloadInOnboardMode(w, lightQuit.keyboard, [w](const DDeviceKeyboardLink *link) {
        w->trayMenu()->actions().first()->trigger(); // Minimize(&N): into the tray
        quitAtTheThirdMacroSlot(w, link);
    });
}

void writeOnboardQuitResult()
{
    addResult({{QStringLiteral("writingAtQuit"), onboardQuit.writingAtQuit},
               {QStringLiteral("runningAfterQuit"), onboardQuit.runningAfterQuit},
               {QStringLiteral("shownAfterQuit"), onboardQuit.shownAfterQuit},
               {QStringLiteral("said"), onboardQuit.said},
               {QStringLiteral("macroSlots"), lightQuit.keyboard->onboardMacroSlots().size()},
               {QStringLiteral("keyTable"), lightQuit.keyboard->onboardKeyTable(0).isEmpty() ? 0 : 1}});
}

// ---- onboardsettings ----
// The on-board download running on a keyboard with a verdict (three layers,
// 32 macro slots), the gear clicked with the keyboard's answer to its third
// macro part (inside the download's wait, as a click meanwhile is), then
// SIGTERM: the program runs on until the download is over and ends by
// itself. PROBE_RESULT gets whether a settings window showed after the
// click, whether the main window said why, whether the program ran on after
// the signal, and what the keyboard stored with its verdicts.

struct OnboardSettings
{
    VirtualHidBus *bus = nullptr;
    VirtualHidDevice *keyboard = nullptr;
    int settingsShown = -1;
    int said = -1;
    int runningAfterQuit = -1;
};
OnboardSettings onboardSettings;

void installVerdictKeyboard()
{
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(QStringLiteral("BormetRGB"));
    s.serial = QStringLiteral("%1").arg(57, 32, 10, QLatin1Char('0'));
    onboardSettings.bus = installKeyboard(s, &onboardSettings.keyboard);
}

// Whether the main window's toast says that a device is being written.
bool mainWindowSaysWhy(DMainWidget *w)
{
    CbNotice *notice = DialogHost::deviceBeingWrittenNotice(w);
    return notice && notice->isVisible() && notice->text() == sharedtexts::deviceBeingWritten();
}

void gearThenSignalDuringTheDownload(DMainWidget *w, const DDeviceKeyboardLink *link)
{
    auto answers = std::make_shared<int>(0);
    QObject::connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, w, [w, answers] {
        if (++*answers != 3)
            return;
        // Posted, as the download's waits pass them on at once; a settings
        // window with a loop of its own runs the second in its loop.
        QMetaObject::invokeMethod(
            w, [w] { w->findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click(); },
            Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            w,
            [w] {
                onboardSettings.settingsShown = 0;
                for (QWidget *top : QApplication::topLevelWidgets())
                    onboardSettings.settingsShown += top->inherits("DSettingsDia") && top->isVisible() ? 1 : 0;
                onboardSettings.said = mainWindowSaysWhy(w) ? 1 : 0;
                ::kill(::getpid(), SIGTERM);
                // The signal is read from its pipe: noted once it was.
                QObject::connect(QuitSignals::instance(), &QuitSignals::received, w,
                                 [w] { onboardSettings.runningAfterQuit = !w->isQuitting() ? 1 : 0; },
                                 Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });
}

void onboardDownloadThenGear(DMainWidget *w)
{
    downloadInOnboardMode(w, onboardSettings.keyboard,
                          [w](const DDeviceKeyboardLink *link) { gearThenSignalDuringTheDownload(w, link); });
}

void writeOnboardSettingsResult()
{
    VirtualHidDevice *kb = onboardSettings.keyboard;
    int keyTables = 0;
    for (int layer = 0; layer < 3; ++layer)
        keyTables += kb->onboardKeyTable(layer).isEmpty() ? 0 : 1;
    addResult({{QStringLiteral("settingsShown"), onboardSettings.settingsShown},
               {QStringLiteral("said"), onboardSettings.said},
               {QStringLiteral("runningAfterQuit"), onboardSettings.runningAfterQuit},
               {QStringLiteral("macroSlots"), kb->onboardMacroSlots().size()},
               {QStringLiteral("keyTables"), keyTables},
               {QStringLiteral("verdicts"), kb->onboardDownloadVerdicts()}});
}

// ---- idle, startsignal ----

// The quit signals the program took, a bit per signal number.
int receivedSignals = 0;

// startsignal: SIGTERM comes while the services are built (the device
// notifier is made then), before the main window exists.
void signalWhileStarting()
{
    auto *bus = new VirtualHidBus; // lives until the process ends
    HidBackend::install(bus);
    DeviceNotifier::installFactory([bus](QObject *services) {
        ::kill(::getpid(), SIGTERM);
        return new VirtualDeviceNotifier(bus, services);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const QString action = qEnvironmentVariable("PROBE_ACTION");
    const int scanEntry = firstScanEntry(action);
    const bool scanQuit = action == QLatin1String("scanquit");
    FirstScanWatch *watch = nullptr;
    VirtualHidDevice *keyboard = nullptr;
    if (scanEntry >= 0) {
        // Lives until the process ends: transport threads use it to the last.
        auto *bus = new VirtualHidBus;
        keyboard = bus->addDevice(VirtualDeviceScenario::keyboard());
        HidBackend::install(bus);
        DeviceNotifier::installFactory([bus, &watch, scanEntry](QObject *services) {
            QTimer::singleShot(0, services, [services, &watch, scanEntry] {
                watch = new FirstScanWatch;
                watch->takeEntryInFirstScan(qobject_cast<AppServices *>(services), scanEntry);
            });
            return new VirtualDeviceNotifier(bus, services);
        });
    }
    const bool mustLook = action == QLatin1String("wmclosetray") || action == QLatin1String("crashbox")
                          || action == QLatin1String("autoupshown");
    const bool light = action == QLatin1String("lightquit");
    if (light)
        installLightKeyboard();
    const bool upgrade = action == QLatin1String("upgradequit");
    const bool settingsRefused = action == QLatin1String("settingsrefuse");
    if (upgrade || settingsRefused)
        installUpgradeKeyboard();
    const bool owedReturn = action == QLatin1String("owedreturn");
    if (owedReturn)
        installReturningKeyboard();
    const bool lcdTransferAction = action == QLatin1String("lcdtransferquit");
    if (lcdTransferAction)
        installLcdKeyboard();
    const bool onboard = action == QLatin1String("onboardquit");
    if (onboard)
        installLightKeyboard();
    const bool onboardGear = action == QLatin1String("onboardsettings");
    if (onboardGear)
        installVerdictKeyboard();
    const bool startSignal = action == QLatin1String("startsignal");
    if (startSignal)
        signalWhileStarting();
    const int code = qarvixMain(argc, argv, [action, scanEntry, scanQuit] {
        DMainWidget *w = DAppllication::instance()->mainWidget();
        windowWatch = new WindowWatch;
        windowWatch->watchSessionConnection();
        qApp->installEventFilter(windowWatch);
        listenToTheTest();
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
        } else if (action == QLatin1String("pictures")) {
            QTimer::singleShot(300, w, [w] { QCoreApplication::exit(pictureCheck(w)); });
        } else if (action == QLatin1String("tray")) {
            QTimer::singleShot(300, w, [w] { QCoreApplication::exit(trayCycle(w)); });
        } else if (action == QLatin1String("wmclose")) {
            QTimer::singleShot(100, w, [w] { sendWindowManagerClose(w); });
        } else if (action == QLatin1String("wmclosetray")) {
            QTimer::singleShot(300, w, [w] { wmCloseWithTray(w); });
        } else if (action == QLatin1String("crashbox")) {
            QTimer::singleShot(300, w, [w] { crashNotice(w); });
        } else if (action == QLatin1String("autoupshown")) {
            QTimer::singleShot(300, w, [w] { finish(w->isVisible() ? 0 : 4); });
        } else if (action == QLatin1String("glstack")) {
            QTimer::singleShot(300, w, [] { QCoreApplication::exit(glStack()); });
        } else if (action == QLatin1String("x11frame")) {
            QTimer::singleShot(300, w, [w] { QCoreApplication::exit(x11Frame(w)); });
        } else if (scanEntry >= 0 && !scanQuit) {
            QTimer::singleShot(0, w, [w, action] {
                const bool ok = w->isVisible() && w->isMaximized() == (action == QLatin1String("scanmaximize"));
                if (!ok)
                    std::fprintf(stderr, "%s: built window visible %d, maximised %d\n", qPrintable(action),
                                 w->isVisible(), w->isMaximized());
                QCoreApplication::exit(ok ? 0 : 9);
            });
        } else if (action == QLatin1String("lightquit")) {
            whenLightKeyboardReady(w);
        } else if (action == QLatin1String("upgradequit")) {
            upgradeAndQuit(w);
        } else if (action == QLatin1String("owedreturn")) {
            quitOnceTheKeyboardHasANumber(w);
        } else if (action == QLatin1String("lcdquit")) {
            openLcdAndQuit(w);
        } else if (action == QLatin1String("idle")) {
            QObject::connect(QuitSignals::instance(), &QuitSignals::received, w,
                             [](int signalNumber) { receivedSignals |= 1 << signalNumber; });
            sayReadyWhenShown(w);
        } else if (action == QLatin1String("lcdtransferquit")) {
            lcdTransferAndQuit(w);
        } else if (action == QLatin1String("settingsrefuse")) {
            settingsThenRefusedQuit(w);
        } else if (action == QLatin1String("onboardquit")) {
            onboardDownloadAndQuit(w);
        } else if (action == QLatin1String("onboardsettings")) {
            onboardDownloadThenGear(w);
        }
        // Never hang a test: a ceiling far above any run. Every action has
        // the same one: a start alone can take many seconds while the whole
        // test suite starts at once on two cores.
        QTimer::singleShot(kProbeLimitMs, [] { QCoreApplication::exit(99); });
    });
    if (light)
        writeLightQuitResult();
    if (upgrade)
        writeUpgradeQuitResult();
    if (owedReturn)
        writeOwedReturnResult();
    if (lcdTransferAction)
        writeLcdTransferQuitResult();
    if (onboard)
        writeOnboardQuitResult();
    if (onboardGear)
        writeOnboardSettingsResult();
    if (settingsRefused)
        addResult({{QStringLiteral("refused"), settingsRefuse.refused},
                   {QStringLiteral("upgradeAbove"), settingsRefuse.upgradeAbove},
                   {QStringLiteral("settingsAbove"), settingsRefuse.settingsAbove},
                   {QStringLiteral("clickAnswered"), settingsRefuse.clickAnswered}});
    if (action == QLatin1String("idle"))
        addResult({{QStringLiteral("receivedSignals"), receivedSignals}});
    if (windowWatch)
        addResult({{QStringLiteral("hides"), windowWatch->hides},
                   {QStringLiteral("shownAtQuit"), windowWatch->shownAtQuit},
                   {QStringLiteral("trayAtQuit"), windowWatch->trayAtQuit},
                   {QStringLiteral("sessionWakeups"), windowWatch->sessionWakeups}});
    if (action == QLatin1String("lcdquit"))
        writeLcdQuitResult(DAppllication::instance() ? DAppllication::instance()->mainWidget() : nullptr);
    if (scanEntry >= 0)
        return watch ? firstScanResult(*watch, keyboard, scanQuit, code) : 9;
    if (mustLook && !looked) {
        std::fprintf(stderr, "%s: the program ended before the probe looked\n", qPrintable(action));
        return 6;
    }
    return code;
}
