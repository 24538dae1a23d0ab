// qarvix_lcdtransfer_bench: the LCD window's transfers to a virtual LCD
// keyboard behind a device link, as the user starts them.
//
//   qarvix_lcdtransfer_bench [--runs N]
//
// 1. One picture (a 1920 x 1080 JPEG cropped to 160 x 96): from the
//    Download click to the success, N runs.
// 2. A GIF of 101 frames: the same, N / 4 runs (at least 3).
// 3. The whole screen firmware upgrade (0x968000-byte image, 100,095
//    reports): from the start to "Upgrade successful", 3 runs, with the
//    process's peak resident size.
// For each: median and 99th percentile of the time, the write notices per
// second, and the longest stall of the GUI thread (the largest gap between
// two ticks of a 1 ms timer while the transfer runs). Goal: no stall over
// 100 ms. Run it with QT_QPA_PLATFORM=offscreen (tools/bench/run does).

#include "../benchstats.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dlcdscreenabout.h"
#include "gifwriter.h"
#include "hidtestsupport.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace benchstats;

namespace {

QImage picture(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(20 + seed % 200, 40, 90));
    g.setColorAt(1, QColor(230, 200 - seed % 150, 60));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.drawEllipse(QPoint(seed * 3 % size.width(), size.height() / 2), size.width() / 4, size.height() / 4);
    return image;
}

// The largest gap between ticks of a 1 ms timer while it runs.
struct StallWatch
{
    QTimer timer;
    qint64 last = 0;
    qint64 longest = 0;
    StallWatch()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = nowNs();
            if (last)
                longest = std::max(longest, now - last);
            last = now;
        });
    }
    void start()
    {
        last = 0;
        longest = 0;
        timer.start();
    }
    double stop()
    {
        timer.stop();
        return double(longest) / 1e6;
    }
};

struct Figures
{
    std::vector<double> ms;
    std::vector<double> noticesPerSecond;
    std::vector<double> stallMs;
    void print(const char *label) const
    {
        std::printf("%-30s click to success median %9.1f ms  p99 %9.1f ms  (%zu)\n", label, median(ms),
                    percentile(ms, 0.99), ms.size());
        std::printf("%-30s notices per second median %9.0f  p99 %9.0f\n", label, median(noticesPerSecond),
                    percentile(noticesPerSecond, 0.99));
        std::printf("%-30s longest GUI stall median %7.1f ms  p99 %7.1f ms  (goal: none over 100 ms)\n", label,
                    median(stallMs), percentile(stallMs, 0.99));
    }
};

struct Window
{
    hidtest::BusScope scope;
    VirtualHidDevice *device = nullptr;
    std::unique_ptr<DDeviceKeyboardLink> link;
    QPointer<DLcdScreenAbout> w;
    QStringList chosen;
    QList<int> statuses;
    long notices = 0;

    Window()
    {
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        device = scope.bus->addDevice(s);
        link.reset(new DDeviceKeyboardLink(1));
        link->openHidDevice(hidtest::recordOf(device, "BudrovBTRGB", 0));
        w = new DLcdScreenAbout;
        QObject::connect(link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, w,
                         &DLcdScreenAbout::recvedLcdScreenBackResponse);
        w->setHidInterface(link->getHidInterface());
        w->setFileChooser([this](QWidget *, const QString &, const QString &, const QString &) {
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        });
        QObject::connect(w, &DLcdScreenAbout::sigCurrentFileDownloadStatus_LCD, [this](int s) { statuses << s; });
        DDataManager *data = DDataManager::getInstance();
        QObject::connect(data, &DDataManager::sigLcdImageDownloadRuning, w, [this] { ++notices; });
        QObject::connect(data, &DDataManager::sigLcdFirmwareDownloadRuning, w, [this] { ++notices; });
        w->show();
        testsupport::waitUntil([this] { return device->countOf(HidReport::CmdLcdProductInfo) >= 2 && !w->isWaiting(); });
    }
    ~Window()
    {
        delete w;
        link.reset();
    }
    QPushButton *button(const char *name) const { return w->findChild<QPushButton *>(QLatin1String(name)); }
    // Click to the end of the transfer.
    bool run(const char *buttonName, Figures &f, StallWatch &watch)
    {
        statuses.clear();
        notices = 0;
        device->clearRecords();
        device->clearLcdReceived();
        watch.start();
        const qint64 t = nowNs();
        button(buttonName)->click();
        testsupport::waitUntil([this] { return statuses.size() >= 2 && !w->isTransferRunning(); }, 120000);
        const double elapsed = double(nowNs() - t) / 1e6;
        QCoreApplication::processEvents();
        f.stallMs.push_back(watch.stop());
        f.ms.push_back(elapsed);
        f.noticesPerSecond.push_back(double(notices) / (elapsed / 1000.0));
        return statuses.value(1) == 1;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qarvix.*.debug=false"));
    int runs = 20;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!strcmp(argv[i], "--runs"))
            runs = atoi(argv[i + 1]);
    }
    hidtest::setSupportedList();
    DDataManager::getInstance()->loadThemeColors(0);
    QTemporaryDir dir;
    StallWatch watch;
    bool ok = true;

    {
        Window win;
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        picture(QSize(1920, 1080), 1).save(path, "JPEG", 90);
        win.chosen << path;
        win.button("pushButton_OpenPicture")->click();
        Figures f;
        for (int i = 0; i < runs; ++i)
            ok = win.run("pushButton_DownloadImage", f, watch) && ok;
        f.print("picture 160 x 96");
    }
    {
        Window win;
        QList<QImage> frames;
        // Few colours in all (a GIF palette holds 255): a moving bar.
        for (int i = 0; i < 101; ++i) {
            QImage f(320, 192, QImage::Format_ARGB32);
            f.fill(QColor::fromHsv((i % 16) * 22, 200, 220));
            QPainter p(&f);
            p.fillRect((i * 3) % 320, 0, 20, 192, Qt::black);
            frames << f;
        }
        QString error;
        const QByteArray gif = gifData(frames, 40, &error);
        const QString path = dir.filePath(QStringLiteral("anim.gif"));
        QFile file(path);
        if (gif.isEmpty() || !file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write the GIF: %s\n", qPrintable(error));
            return 1;
        }
        file.write(gif);
        file.close();
        win.chosen << path;
        win.button("pushButton_OpenGif")->click();
        testsupport::waitUntil([&win] { return win.w->gifFrameCount() == 101; }, 60000);
        Figures f;
        for (int i = 0; i < std::max(3, runs / 4); ++i)
            ok = win.run("pushButton_DownloadImage", f, watch) && ok;
        f.print("GIF of 101 frames");
    }
    {
        Window win;
        Figures f;
        for (int i = 0; i < 3; ++i) {
            // A screen that asks for its firmware: no version question.
            VirtualDeviceScenario s = win.device->scenario();
            s.lcdInfoStatus = 2;
            win.device->setScenario(s);
            ok = win.run("pushButton_LcdFirmwareUpgrade", f, watch) && ok;
        }
        f.print("LCD firmware upgrade");
        std::printf("%-30s process peak resident %.1f MB\n", "LCD firmware upgrade", procStatusKb("VmHWM:") / 1024.0);
    }
    if (!ok)
        std::fprintf(stderr, "a transfer failed\n");
    return ok ? 0 : 1;
}
