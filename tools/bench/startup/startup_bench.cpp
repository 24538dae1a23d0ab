// qarvix_startup_bench: the time from the start of main() to the main
// window on screen, with 0, 1 or more virtual devices attached.
//
//   qarvix_startup_bench [--devices N]
//
// Runs the program's own start-up (qarvixMain) with N virtual devices (a
// keyboard, then a mouse, then a receiver, in turn) and ends it once the
// main window has been painted the first time. Prints one line:
//   startup devices=N main_window_ms=T peak_rss_kb=K
// Run it with its own XDG_DATA_HOME and QT_QPA_PLATFORM=offscreen (the
// tools/bench/run script does); one run per process, since the start-up
// happens once per process.

#include "devicenotifier.h"
#include "hidbackend.h"
#include "qarvixmain.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point g_start;
int g_devices = 0;

// Ends the program at the main window's first paint.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && watched->isWidgetType()
            && watched->inherits("DMainWidget")) {
            m_done = true;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - g_start).count();
            rusage u{};
            getrusage(RUSAGE_SELF, &u);
            std::printf("startup devices=%d main_window_ms=%.1f peak_rss_kb=%ld\n", g_devices, ms,
                        u.ru_maxrss);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    g_start = Clock::now();
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--devices") && i + 1 < argc)
            g_devices = std::atoi(argv[++i]);
        else
            rest.push_back(argv[i]);
    }

    auto *bus = new VirtualHidBus; // used by transport threads to the end
    for (int i = 0; i < g_devices; ++i) {
        VirtualDeviceScenario s = i % 3 == 0   ? VirtualDeviceScenario::keyboard()
                                  : i % 3 == 1 ? VirtualDeviceScenario::mouse()
                                               : VirtualDeviceScenario::dongle();
        s.serial = QStringLiteral("%1").arg(i + 1, 32, 10, QLatin1Char('0'));
        bus->addDevice(s);
    }
    HidBackend::install(bus);
    DeviceNotifier::installFactory(
        [bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });

    // Stops the program if the window never comes.
    auto *watch = new FirstPaint;
    int restArgc = int(rest.size());
    rest.push_back(nullptr);
    const int code = qarvixMain(restArgc, rest.data(), [watch] {
        qApp->installEventFilter(watch);
        QTimer::singleShot(60000, qApp, [] {
            std::fprintf(stderr, "the main window did not appear within 60 s\n");
            QCoreApplication::exit(3);
        });
    });
    std::fflush(stdout);
    // Skip the teardown: the figure is taken, and the program's own objects
    // are made to live as long as the process.
    std::_Exit(code);
}
