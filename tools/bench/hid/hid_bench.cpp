// qarvix_hid_bench: what one open device costs while idle, and how long a
// queued command takes to reach the device.
//
//   qarvix_hid_bench [--seconds N] [--reports N]
//
// Idle: the process's CPU time over N seconds (default 20) with one open
// keyboard (handshake every 700 ms, answered), against the same time with no
// device open, and against a bare timer of the handshake's period (what any
// wake-up every 700 ms costs on the machine), with the share of each thread. Delay: reports queued with writeCmdData one at a time, a
// random 1 to 3 ms apart so the transport is idle each time, from the call
// to the moment the virtual device receives the report.

#include "../benchstats.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using namespace benchstats;

// CPU time of each thread of the process in ns (Linux schedstat), keyed by
// "name (tid)".
QMap<QString, qint64> threadTimes()
{
    QMap<QString, qint64> out;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromLocal8Bit(comm.readAll().trimmed());
        out.insert(QStringLiteral("%1 (%2)").arg(name, tid), stat.readAll().split(' ').value(0).toLongLong());
    }
    return out;
}

// Runs the event loop for the time and returns the share of one core used;
// with perThread, prints the share of each thread.
double idleShare(QCoreApplication &app, int seconds, bool perThread = false)
{
    const QMap<QString, qint64> before = threadTimes();
    const double cpu0 = processCpuSeconds();
    const qint64 wall0 = nowNs();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = processCpuSeconds() - cpu0;
    const double wall = double(nowNs() - wall0) / 1e9;
    if (perThread) {
        const QMap<QString, qint64> after = threadTimes();
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const double share = double(it.value() - before.value(it.key())) / 1e9 / wall;
            std::printf("    thread %-28s %.4f %% of one core\n", qPrintable(it.key()), share * 100);
        }
    }
    return cpu / wall;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int seconds = 20;
    int reports = 2000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!strcmp(argv[i], "--seconds"))
            seconds = std::max(1, atoi(argv[++i]));
        else if (!strcmp(argv[i], "--reports"))
            reports = std::max(10, atoi(argv[++i]));
    }

    VirtualHidBus bus;
    HidBackend::install(&bus);
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
    s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
    VirtualHidDevice *kb = bus.addDevice(s);

    std::printf("per thread, no device open:\n");
    const double baseline = idleShare(app, seconds, true);
    // What the handshake's period alone costs on this machine: a timer of
    // the same period on the event loop whose slot does nothing.
    double timerOnly;
    {
        QTimer bare;
        QObject::connect(&bare, &QTimer::timeout, [] {});
        bare.start(MainHidInterFace::kHandshakeIntervalMs);
        timerOnly = idleShare(app, seconds);
    }

    MainHidInterFace hid(1, s.model);
    if (hid.openHid(kb->vendorPath()) != 0) {
        std::fprintf(stderr, "cannot open the virtual device\n");
        return 1;
    }
    hid.start(QThread::TimeCriticalPriority);
    QTimer::singleShot(1000, &app, &QCoreApplication::quit); // settle
    app.exec();
    std::printf("per thread, one open device:\n");
    const double open = idleShare(app, seconds, true);

    // Delays, measured on a producer thread while the event loop runs (the
    // handshake goes on meanwhile).
    constexpr int kCmd = 0x17;
    std::vector<double> delaysUs;
    delaysUs.reserve(size_t(reports));
    std::thread producer([&] {
        for (int i = 0; i < reports; ++i) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(1000 + QRandomGenerator::global()->bounded(2000)));
            unsigned char r[64] = {1, kCmd};
            r[3] = static_cast<unsigned char>(i >> 8);
            r[4] = static_cast<unsigned char>(i & 0xFF);
            const qint64 t0 = nowNs();
            hid.writeCmdData(r, 64);
            if (!kb->waitForCommand(kCmd, i + 1, 2000)) {
                std::fprintf(stderr, "report %d did not arrive\n", i);
                break;
            }
            const VirtualRecord rec = kb->recordsOf(kCmd).last();
            delaysUs.push_back(double(rec.timeNs - t0) / 1000.0);
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    producer.join();
    hid.closeHid();
    hid.wait();
    HidBackend::install(nullptr);

    std::printf("idle CPU, no device open:   %.4f %% of one core (%d s)\n", baseline * 100, seconds);
    std::printf("idle CPU, one open device:  %.4f %% of one core (%d s)\n", open * 100, seconds);
    std::printf("  attributable to the device: %.4f %%\n", (open - baseline) * 100);
    std::printf("idle CPU, a bare %d ms timer: %.4f %% of one core (the floor of the handshake period)\n",
                MainHidInterFace::kHandshakeIntervalMs, timerOnly * 100);
    std::printf("  device beyond that floor:   %.4f %%\n", (open - timerOnly) * 100);
    if (!delaysUs.empty()) {
        std::printf("writeCmdData -> device (%zu reports): median %.1f us, p99 %.1f us, max %.1f us\n",
                    delaysUs.size(), median(delaysUs), percentile(delaysUs, 0.99),
                    *std::max_element(delaysUs.begin(), delaysUs.end()));
    }
    return 0;
}
