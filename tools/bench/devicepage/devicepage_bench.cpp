// qarvix_devicepage_bench: the device page with virtual devices, run through
// the program's own start-up (qarvixMain).
//
//   qarvix_devicepage_bench
//       Starts with a keyboard and a mouse, shows the device page, then
//       measures device switches (keyboard -> mouse -> keyboard through the
//       page's home-page entry, devices already open) and the first load of
//       new keyboards that have no profile file yet (plugged in one after
//       another), with the number of whole-file rewrites of their profile
//       files, and the longest GUI-thread stalls meanwhile. Prints medians
//       and 99th percentiles, one figure a line.
//   qarvix_devicepage_bench --startup N [--silent | --identify-only]
//       One start-up with N virtual devices (a keyboard, a mouse, a receiver
//       in turn) that answer at once, that never answer (--silent), or that
//       answer only the scan's identification inquiry (--identify-only:
//       listed, but silent to their links). One line:
//         devicepage_startup devices=N answering=0|1 listed=L opened=O
//           loaded=0|1 ready_ms=T settled_ms=S first_paint_ms=P stall_ms=G
//           stall_where=TEXT
//       (L devices in the page's list, O of them with a link.)
//       The start-up happens once per process: tools/bench/run repeats it.
//
// Run it with its own XDG_DATA_HOME and QT_QPA_PLATFORM=offscreen (the
// tools/bench/run script does).
//
// Ready: the page has handled the first device list (its
// sigHidDeviceListUpdate) with a current device whose transport and view
// exist (ready_ms, -1 when it never got there); settled_ms is when it handled
// that list, loaded or not. A device that never answers is not loaded by
// design: its figure is the time until the page stopped waiting for it.
//
// Stalls: a 1 ms timer on the GUI thread records the longest gap between its
// ticks. The page's waits for a device's answers run the event loop, so the
// timer keeps ticking in them: a gap is time in which the GUI thread handled
// no events at all, outside those waits.
//
// Profile file rewrites are counted with inotify on the device's profile
// folder: the store saves a whole file by renaming a finished temporary file
// over it (IN_MOVED_TO); a direct write shows as IN_CLOSE_WRITE. The folder
// is made before the device arrives so that the watch sees the first save;
// the file itself does not exist before the load.

#include "../benchstats.h"
#include "profilefilewrites.h"

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dmousepage.h"
#include "hidbackend.h"
#include "hidreport.h"
#include "keyboardpage.h"
#include "pathsafetext.h"
#include "qarvixmain.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point g_start;

// Milliseconds since the start of main().
double nowMs()
{
    return std::chrono::duration<double, std::milli>(Clock::now() - g_start).count();
}

const char kProfileFileName[] = "qarvixProFile.xml"; // the page's profile file in each device folder
constexpr int kSwitchRounds = 30;                    // keyboard -> mouse -> keyboard
constexpr int kNewDevices = 10;                      // first loads
constexpr int kKnownLoads = 20;                      // loads of keyboards that have their file

VirtualHidBus *g_bus = nullptr;
QPointer<DDevicePage> g_page;
QPointer<QWidget> g_mainWidget;
double g_settledMs = -1;    // the page handled its first device list
double g_readyMs = -1;      // ... with its current device loaded
double g_firstPaintMs = -1; // the main window's first paint
double g_pagePaintMs = -1;  // the device page's last paint (in-process steps)

// Whether the page has a current device with its transport and its view.
bool pageLoaded()
{
    return g_page && g_page->getCurrentHidInterface()
           && (g_page->findChild<keyboardPage *>() || g_page->findChild<DMousePage *>());
}

// What the start-up is doing, as seen from outside the page.
QString startupState()
{
    if (!g_page)
        return QStringLiteral("application and window set-up before the device page");
    if (g_firstPaintMs >= 0)
        return QStringLiteral("after the window's first paint");
    if (g_settledMs >= 0)
        return QStringLiteral("window construction after the device list, until the first paint");
    const QMap<QString, DDeviceKeyboardLink *> links = g_page->getDeviceLinkMap();
    if (links.isEmpty())
        return QStringLiteral("device page construction and first scan, no device opened yet");
    int answered = 0;
    for (DDeviceKeyboardLink *link : links)
        answered += link->isLightTypeListReceived() ? 1 : 0;
    if (g_page->getCurrentHidInterface())
        return QStringLiteral("loading the current device (%1 device(s) open)").arg(links.size());
    return QStringLiteral("opening devices (%1 of %2 answered)").arg(answered).arg(links.size());
}

// The longest gap between the ticks of a 1 ms timer on the GUI thread, and
// what the program did in it: the labels set by mark() during the gap, else
// the state (describe) at its start and end.
class StallProbe : public QObject
{
public:
    struct Gap
    {
        double ms = 0;
        double atMs = 0; // start of the gap
        QString where;
    };

    std::function<QString()> describe;
    // Adds to a gap's text what was seen from outside during it.
    std::function<QString(double fromMs, double toMs)> explain;

    void start()
    {
        m_last = nowMs();
        m_lastState = state();
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start(1);
    }
    // Names what the GUI thread does from now on.
    void mark(const QString &label)
    {
        m_label = label;
        m_labelsInGap.append(label);
    }
    // Starts a new span: the longest gap so far is forgotten.
    void resetMax()
    {
        tick();
        m_max = Gap();
    }
    Gap max()
    {
        tick();
        return m_max;
    }
    void tick()
    {
        const double t = nowMs();
        const double gap = t - m_last;
        const QString now = state();
        if (gap > m_max.ms) {
            QString where;
            if (!m_labelsInGap.isEmpty()) {
                m_labelsInGap.removeDuplicates();
                where = m_labelsInGap.join(QStringLiteral(" + "));
            } else {
                where = now == m_lastState ? now : QStringLiteral("from %1 to %2").arg(m_lastState, now);
            }
            if (explain)
                where += explain(m_last, t);
            m_max = {gap, m_last, where};
        }
        m_last = t;
        m_lastState = now;
        m_labelsInGap.clear();
    }

private:
    QString state() const { return describe ? describe() : m_label; }

    QTimer m_timer;
    double m_last = 0;
    QString m_label = QStringLiteral("idle");
    QString m_lastState;
    QStringList m_labelsInGap;
    Gap m_max;
};

// The commands the virtual devices received between two times (ms since
// the start), e.g. "; the devices received 0x0d x3 in it".
QString deviceWritesBetween(double fromMs, double toMs)
{
    const qint64 startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(g_start.time_since_epoch()).count();
    QMap<int, int> counts;
    for (VirtualHidDevice *device : g_bus->devices()) {
        for (const VirtualRecord &r : device->records()) {
            const double ms = double(r.timeNs - startNs) / 1e6;
            if (ms >= fromMs && ms <= toMs)
                ++counts[r.cmd()];
        }
    }
    if (counts.isEmpty())
        return QString();
    QStringList parts;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        parts.append(QStringLiteral("0x%1 x%2").arg(it.key(), 2, 16, QLatin1Char('0')).arg(it.value()));
    return QStringLiteral("; the devices received %1 in it").arg(parts.join(QStringLiteral(", ")));
}

StallProbe *g_probe = nullptr;
bool g_startupMode = false;
bool g_silent = false;       // the devices never answer
bool g_identifyOnly = false; // they answer the scan's identification only
int g_devices = 0;

void finishStartupIfDone();

// Finds the device page as it is built, notes when it has handled its first
// device list, and the paints of the main window and of the page.
class PageWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!g_page && watched->isWidgetType() && watched->inherits("DDevicePage")) {
            // Inside the page's constructor: early enough for the first list.
            g_page = static_cast<DDevicePage *>(watched);
            connect(g_page.data(), &DDevicePage::sigHidDeviceListUpdate, this, [] {
                if (g_settledMs < 0)
                    g_settledMs = nowMs();
                if (g_readyMs < 0 && pageLoaded())
                    g_readyMs = nowMs();
                finishStartupIfDone();
            });
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            if (g_firstPaintMs < 0 && watched->inherits("DMainWidget")) {
                g_firstPaintMs = nowMs();
                g_mainWidget = static_cast<QWidget *>(watched);
                QTimer::singleShot(0, qApp, finishStartupIfDone);
            }
            if (g_page && (watched == g_page || g_page->isAncestorOf(static_cast<QWidget *>(watched))))
                g_pagePaintMs = nowMs();
        }
        return false;
    }
};

// Start-up mode: one line once the window was painted and the page handled
// its list (loaded, or given up on a device that never answers).
void finishStartupIfDone()
{
    static bool done = false;
    if (!g_startupMode || done || g_firstPaintMs < 0 || g_settledMs < 0)
        return;
    if (g_readyMs < 0 && pageLoaded())
        g_readyMs = nowMs();
    if (g_readyMs < 0 && !g_silent && !g_identifyOnly && nowMs() < g_settledMs + 3000) {
        // Loaded later than the list (should not happen): look again.
        QTimer::singleShot(5, qApp, finishStartupIfDone);
        return;
    }
    done = true;
    const StallProbe::Gap stall = g_probe->max();
    std::printf("devicepage_startup devices=%d answering=%d listed=%d opened=%d loaded=%d ready_ms=%.1f "
                "settled_ms=%.1f first_paint_ms=%.1f stall_ms=%.1f stall_where=%s\n",
                g_devices, g_silent || g_identifyOnly ? 0 : 1, g_page ? int(g_page->getHidStructInfoList().size()) : 0,
                g_page ? int(g_page->getDeviceLinkMap().size()) : 0, g_readyMs >= 0 ? 1 : 0, g_readyMs,
                g_settledMs, g_firstPaintMs,
                stall.ms, qPrintable(QStringLiteral("%1 (from %2 ms)").arg(stall.where).arg(stall.atMs, 0, 'f', 0)));
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::fflush(stdout);
    QCoreApplication::exit(3);
}

struct StepTime
{
    double callMs = 0;    // the page's slot returns
    double paintedMs = 0; // the page painted after it
};

// One device switch through the page's home-page entry, as the home page's
// device click does; the time of the call and until the page has painted.
StepTime timedSwitch(const QString &path, const QString &label, bool *ok)
{
    g_probe->mark(label + QStringLiteral(" (page call)"));
    g_pagePaintMs = -1;
    const double t0 = nowMs();
    g_page->onHomePageDeviceItemClicked(path);
    const double t1 = nowMs();
    g_probe->mark(label + QStringLiteral(" (layout and repaint)"));
    benchstats::waitFor([] { return g_pagePaintMs >= 0; }, 2000);
    const double t2 = g_pagePaintMs >= 0 ? g_pagePaintMs : nowMs();
    *ok = *ok && g_page->currentHidPath() == path && g_page->getCurrentHidInterface();
    g_probe->mark(QStringLiteral("idle between steps"));
    benchstats::runEventLoop(30);
    return {t1 - t0, t2 - t0};
}

void printTimes(const char *what, const std::vector<StepTime> &steps)
{
    std::vector<double> call, painted;
    for (const StepTime &s : steps) {
        call.push_back(s.callMs);
        painted.push_back(s.paintedMs);
    }
    std::printf("%s: page call median %.1f ms, p99 %.1f ms; until repainted median %.1f ms, p99 %.1f ms (%zu)\n",
                what, benchstats::median(call), benchstats::percentile(call, 0.99), benchstats::median(painted),
                benchstats::percentile(painted, 0.99), steps.size());
}

void printStall(const char *what, const StallProbe::Gap &gap)
{
    std::printf("longest GUI stall in %s: %.1f ms (%s)%s\n", what, gap.ms, qPrintable(gap.where),
                gap.ms > 100 ? " - over the 100 ms goal" : "");
}

// Whole-file writes of profile files seen on the watch since the last call.
int takeProfileWrites(int fd)
{
    return benchprofile::takeProfileWrites(fd, kProfileFileName);
}

QString serialOf(int n)
{
    return QStringLiteral("%1").arg(n, 32, 10, QLatin1Char('0'));
}

// In-process mode: switches, then first and later loads of new keyboards.
void runSteps()
{
    if (!benchstats::waitFor([] { return g_readyMs >= 0 && g_firstPaintMs >= 0 && g_mainWidget; }, 30000))
        return fail("the device page did not load its device within 30 s");

    // The device page in front, as the window's device button does.
    auto *deviceButton = g_mainWidget->findChild<QAbstractButton *>(QStringLiteral("pushButton_Device"));
    if (!deviceButton)
        return fail("no device button in the main window");
    deviceButton->click();
    benchstats::runEventLoop(300);

    QString keyboardPath, mousePath, keyboardModel, mouseModel;
    for (const hidStructInfo &info : g_page->getHidStructInfoList()) {
        if (info.type == 0 && keyboardPath.isEmpty()) {
            keyboardPath = QString::fromLatin1(info.hidPath);
            keyboardModel = QString::fromUtf8(info.hidName);
        } else if (info.type == 1 && mousePath.isEmpty()) {
            mousePath = QString::fromLatin1(info.hidPath);
            mouseModel = QString::fromUtf8(info.hidName);
        }
    }
    if (keyboardPath.isEmpty() || mousePath.isEmpty())
        return fail("the page does not list the keyboard and the mouse");

    // Whole-file writes of the profile files, per step.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0)
        return fail("inotify is not available");
    const QString configDir = DDataManager::getInstance()->getUserConfigDir();
    auto watchFolder = [watch, &configDir](const QString &model, const QString &serial) {
        const QString folder = configDir + QLatin1Char('/') + pathSafeText(model) + QLatin1Char('/') + pathSafeText(serial);
        const bool ok = QDir().mkpath(folder)
                        && inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE) >= 0;
        return ok ? folder : QString();
    };
    if (watchFolder(keyboardModel, serialOf(1)).isEmpty() || watchFolder(mouseModel, serialOf(2)).isEmpty())
        return fail("cannot watch the profile folders");

    // ---- Switches between open devices -----------------------------------
    bool ok = true;
    timedSwitch(keyboardPath, QStringLiteral("warm-up"), &ok);
    timedSwitch(mousePath, QStringLiteral("warm-up"), &ok);
    timedSwitch(keyboardPath, QStringLiteral("warm-up"), &ok);
    g_probe->resetMax();
    takeProfileWrites(watch);
    std::vector<StepTime> toMouse, toKeyboard;
    std::vector<int> switchWrites;
    for (int i = 0; i < kSwitchRounds; ++i) {
        toMouse.push_back(timedSwitch(mousePath, QStringLiteral("switch keyboard -> mouse"), &ok));
        switchWrites.push_back(takeProfileWrites(watch));
        toKeyboard.push_back(timedSwitch(keyboardPath, QStringLiteral("switch mouse -> keyboard"), &ok));
        switchWrites.push_back(takeProfileWrites(watch));
    }
    const StallProbe::Gap switchStall = g_probe->max();
    if (!ok)
        return fail("a device switch did not make the device current");
    printTimes("device switch keyboard -> mouse", toMouse);
    printTimes("device switch mouse -> keyboard", toKeyboard);
    std::printf("profile file writes in a switch: median %.0f, max %.0f whole-file rewrites\n",
                benchstats::median(switchWrites), benchstats::percentile(switchWrites, 1.0));
    printStall("the device switches", switchStall);

    // ---- First load of new keyboards, then loads with their files --------
    g_probe->resetMax();
    std::vector<StepTime> firstLoads;
    std::vector<int> firstWrites;
    int arrivalWrites = 0, filesBefore = 0, filesAfter = 0;
    QStringList newPaths;
    for (int i = 0; i < kNewDevices; ++i) {
        const QString serial = serialOf(7000 + i);
        const QString folder = watchFolder(keyboardModel, serial);
        if (folder.isEmpty())
            return fail("cannot watch a profile folder");
        const QList<QString> known = g_page->getDeviceLinkMap().keys();
        g_probe->mark(QStringLiteral("arrival of a new keyboard"));
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(keyboardModel);
        s.serial = serial;
        g_bus->addDevice(s);
        QString path;
        const bool arrived = benchstats::waitFor(
            [&] {
                const QMap<QString, DDeviceKeyboardLink *> links = g_page->getDeviceLinkMap();
                for (auto it = links.begin(); it != links.end(); ++it) {
                    if (!known.contains(it.key()) && it.value()->isLightTypeListReceived()) {
                        path = it.key();
                        return true;
                    }
                }
                return false;
            },
            10000);
        if (!arrived)
            return fail("a new keyboard did not reach the page within 10 s");
        g_probe->mark(QStringLiteral("idle after an arrival"));
        benchstats::runEventLoop(100);
        arrivalWrites += takeProfileWrites(watch);
        filesBefore += QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(kProfileFileName)) ? 1 : 0;

        firstLoads.push_back(timedSwitch(path, QStringLiteral("first load of a new keyboard"), &ok));
        benchstats::runEventLoop(200); // saves that come late count too
        firstWrites.push_back(takeProfileWrites(watch));
        filesAfter += QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(kProfileFileName)) ? 1 : 0;
        newPaths.append(path);
    }
    const StallProbe::Gap firstStall = g_probe->max();
    if (!ok)
        return fail("a new keyboard did not become current");

    g_probe->resetMax();
    std::vector<StepTime> knownLoads;
    std::vector<int> knownWrites;
    for (int i = 0; i < kKnownLoads; ++i) {
        knownLoads.push_back(timedSwitch(newPaths.at(i % newPaths.size()),
                                         QStringLiteral("load of a keyboard with its profile file"), &ok));
        benchstats::runEventLoop(200);
        knownWrites.push_back(takeProfileWrites(watch));
    }
    const StallProbe::Gap knownStall = g_probe->max();
    close(watch);
    if (!ok)
        return fail("a known keyboard did not become current");

    printTimes("first load of a new keyboard without a profile file", firstLoads);
    std::printf("profile file writes in a first load: median %.0f, max %.0f whole-file rewrites per device "
                "(%d while the devices arrived; files before the load %d, after %d, of %d)\n",
                benchstats::median(firstWrites), benchstats::percentile(firstWrites, 1.0), arrivalWrites,
                filesBefore, filesAfter, kNewDevices);
    printStall("arrivals and first loads", firstStall);
    printTimes("load of a keyboard with its profile file (keyboard -> keyboard)", knownLoads);
    std::printf("profile file writes in such a load: median %.0f, max %.0f\n", benchstats::median(knownWrites),
                benchstats::percentile(knownWrites, 1.0));
    printStall("loads of keyboards with their files", knownStall);

    const double worst = std::max({switchStall.ms, firstStall.ms, knownStall.ms});
    std::printf("goal no GUI stall over 100 ms in switches and loads: %s (longest %.1f ms)\n",
                worst <= 100 ? "met" : "NOT met", worst);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char *argv[])
{
    g_start = Clock::now();
    benchstats::quietQtMessages();
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--startup") && i + 1 < argc) {
            g_startupMode = true;
            g_devices = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--silent")) {
            g_silent = true;
        } else if (!std::strcmp(argv[i], "--identify-only")) {
            g_identifyOnly = true;
        } else {
            rest.push_back(argv[i]);
        }
    }

    g_bus = new VirtualHidBus; // used by transport threads to the end
    if (g_startupMode) {
        for (int i = 0; i < g_devices; ++i) {
            VirtualDeviceScenario s = i % 3 == 0   ? VirtualDeviceScenario::keyboard()
                                      : i % 3 == 1 ? VirtualDeviceScenario::mouse()
                                                   : VirtualDeviceScenario::dongle();
            s.serial = serialOf(i + 1);
            VirtualHidDevice *device = g_bus->addDevice(s);
            if (g_silent)
                device->setAnswering(false);
            for (int cmd = 0; g_identifyOnly && cmd < 256; ++cmd)
                device->setAnswerMissing(cmd, cmd != HidReport::CmdDeviceInfo);
        }
    } else {
        VirtualDeviceScenario keyboard = VirtualDeviceScenario::keyboard();
        keyboard.serial = serialOf(1);
        g_bus->addDevice(keyboard);
        VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
        mouse.serial = serialOf(2);
        g_bus->addDevice(mouse);
    }
    HidBackend::install(g_bus);
    // The notifier is made once the application object exists and before
    // the main window: the first moment to watch the page being built.
    DeviceNotifier::installFactory([](QObject *parent) {
        static bool watching = false;
        if (!watching) {
            watching = true;
            qApp->installEventFilter(new PageWatcher);
            g_probe = new StallProbe;
            if (g_startupMode) {
                g_probe->describe = startupState;
                g_probe->explain = deviceWritesBetween;
            }
            g_probe->start();
        }
        return new VirtualDeviceNotifier(g_bus, parent);
    });

    int restArgc = int(rest.size());
    rest.push_back(nullptr);
    const int code = qarvixMain(restArgc, rest.data(), [] {
        if (!g_probe) {
            std::fprintf(stderr, "the program made no device notifier\n");
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(3); });
            return;
        }
        if (!g_startupMode)
            QTimer::singleShot(0, qApp, runSteps);
        QTimer::singleShot(g_startupMode ? 60000 : 600000, qApp, [] {
            std::fprintf(stderr, "the bench did not finish in time\n");
            QCoreApplication::exit(3);
        });
    });
    std::fflush(stdout);
    // Skip the teardown: the figures are out, and the program's own objects
    // are made to live as long as the process.
    std::_Exit(code);
}
