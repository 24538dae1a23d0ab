// qarvix_bootloader_bench: the firmware transfer to a virtual bootloader.
//
//   qarvix_bootloader_bench [--runs N]
//
// 1. Chunk round trips: one writer sends a 0x80000-byte image; the time
//    from one chunk's progress to the next (a data report written and its
//    status read) per chunk, median and 99th percentile in microseconds,
//    and chunks per second.
// 2. Whole transfers of a 0x8000- and a 0x80000-byte raw image as the
//    program runs them (BootloaderUpgrade: search, open, a writer thread,
//    the result back on the event loop), N runs each (default 20 and 5):
//    wall time median and p99 in ms, and the writer thread's CPU time per
//    transfer (the virtual bootloader's own work on each write included).

#include "../benchstats.h"

#include "bootloaderwriter.h"
#include "virtualbootloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace benchstats;

namespace {

firmware::UpgradeJob writeImage(const QTemporaryDir &dir, int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = static_cast<char>((i * 13 + 7) & 0xFF);
    const QString name = QStringLiteral("bench%1.bin").arg(size);
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(image) != size)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
    firmware::UpgradeJob job;
    job.imageName = name;
    job.imageSize = size;
    job.imageFolder = dir.path() + QLatin1Char('/');
    return job;
}

void roundTrips(const firmware::UpgradeJob &job)
{
    VirtualBootloader boot;
    HidHandle *handle = boot.openPath(boot.path().toLocal8Bit().constData());
    auto cancel = std::make_shared<std::atomic_bool>(false);
    firmware::BootloaderWriter writer(&boot, handle, job, cancel);
    std::vector<qint64> stamps;
    stamps.reserve(11000);
    QObject::connect(&writer, &firmware::BootloaderWriter::progress, [&stamps](int, int) { stamps.push_back(nowNs()); });
    int result = -1;
    QObject::connect(&writer, &firmware::BootloaderWriter::finished, [&result](int r) { result = r; });
    const qint64 t0 = nowNs();
    writer.run();
    const double seconds = double(nowNs() - t0) / 1e9;
    std::vector<double> us;
    for (size_t i = 1; i < stamps.size(); ++i)
        us.push_back(double(stamps[i] - stamps[i - 1]) / 1e3);
    std::printf("bootloader chunk round trip median_us=%.2f p99_us=%.2f chunks_per_s=%.0f chunks=%zu result=%s\n",
                median(us), percentile(us, 0.99), double(stamps.size()) / seconds, stamps.size(),
                result == firmware::AttemptSucceeded ? "ok" : "FAILED");
}

void wholeTransfers(const firmware::UpgradeJob &job, int runs, const char *label)
{
    std::vector<double> ms;
    std::vector<double> cpuMs;
    int ok = 0;
    for (int r = 0; r < runs; ++r) {
        VirtualBootloader boot;
        firmware::BootloaderUpgrade upgrade;
        upgrade.setBackend(&boot);
        bool done = false;
        QObject::connect(&upgrade, &firmware::BootloaderUpgrade::succeeded, [&] { done = true; ++ok; });
        QObject::connect(&upgrade, &firmware::BootloaderUpgrade::failed, [&] { done = true; });
        upgrade.prepare(job);
        const qint64 t0 = nowNs();
        upgrade.start();
        waitFor([&done] { return done; }, 120000);
        ms.push_back(double(nowNs() - t0) / 1e6);

        // The same attempt on a thread of ours, for its CPU time.
        VirtualBootloader again;
        HidHandle *handle = again.openPath(again.path().toLocal8Bit().constData());
        double cpu = 0;
        std::thread worker([&] {
            const double c0 = threadCpuSeconds();
            firmware::BootloaderWriter writer(&again, handle, job, std::make_shared<std::atomic_bool>(false));
            writer.run();
            cpu = threadCpuSeconds() - c0;
        });
        worker.join();
        cpuMs.push_back(cpu * 1e3);
    }
    std::printf("bootloader transfer %-7s median_ms=%.1f p99_ms=%.1f writer_cpu_median_ms=%.1f runs=%d ok=%d\n", label,
                median(ms), percentile(ms, 0.99), median(cpuMs), runs, ok);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quietQtMessages();
    int runs = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
    }
    QTemporaryDir dir;
    const firmware::UpgradeJob small = writeImage(dir, 0x8000);
    const firmware::UpgradeJob large = writeImage(dir, 0x80000);
    roundTrips(large);
    wholeTransfers(small, runs > 0 ? runs : 20, "0x8000");
    wholeTransfers(large, runs > 0 ? runs : 5, "0x80000");
    return 0;
}
