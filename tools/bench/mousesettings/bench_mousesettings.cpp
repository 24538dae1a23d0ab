// qarvix_mousesettings_bench: the mouse's DPI editor and performance page on
// the device page with a virtual mouse and a profile file of ten used
// profiles (profilefilegen.h, each with six DPI stages).
//
// Per gesture, median and maximum over the rounds: whole-file writes of the
// profile file (inotify on its folder) and reports the mouse received:
//   - a rate drag from 125 to 1000 Hz (0x46),
//   - a colour-square drag of 20 moves between press and release (0x41),
//   - an idle stretch of 600 colour-area repaints with the ring away from 0
//     (a minute of repaints at 10 per second; 0x41),
//   - a theme change (0x41),
//   - a reset of the current profile (0x46, 0x41, 0x14);
// and the time of one stage rewrite on the file (median and p99).
// Goal: no rewrite while idle.
//
// Run it with its own XDG_DATA_HOME and QT_QPA_PLATFORM=offscreen (the
// tools/bench/run script does).

#include "../benchdevices.h"
#include "../benchstats.h"
#include "../devicepage/profilefilewrites.h"
#include "../profilefilegen.h"

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmouseconfigview.h"
#include "dmouseperformanceview.h"
#include "hidbackend.h"
#include "hidstructinfo.h"
#include "mainhidinterface.h"
#include "pathsafetext.h"
#include "svcolorarea.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QDir>
#include <QSlider>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 30;
const char kProfileFileName[] = "qarvixProFile.xml";

struct Counts
{
    std::vector<int> writes;
    std::vector<int> reports;
};

void print(const char *what, const Counts &c)
{
    std::printf("%s: whole-file writes median %.0f, max %.0f; reports median %.0f, max %.0f\n", what,
                benchstats::median(c.writes), benchstats::percentile(c.writes, 1.0), benchstats::median(c.reports),
                benchstats::percentile(c.reports, 1.0));
}

} // namespace

class MouseSettingsBench
{
public:
    static int run(int argc, char *argv[]);
};

int MouseSettingsBench::run(int argc, char *argv[])
{
    benchstats::quietQtMessages();
    QApplication app(argc, argv);
    VirtualHidBus bus;
    HidBackend::install(&bus);
    DDataManager::getInstance()->loadThemeColors(0);
    const QString model = QStringLiteral("MalvenRGB");
    const QString serial = QStringLiteral("%1").arg(2, 32, 10, QLatin1Char('0'));
    VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
    s.serial = serial;
    benchdevices::registerSupported(s, "mouse", 1);

    const QString folder = benchdevices::profileFolder(model, serial);
    const QString profilePath = folder + QLatin1Char('/') + QLatin1String(kProfileFileName);
    xmlInterface store;
    if (!benchprofile::writeProfileFile(profilePath, 10)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(profilePath));
        return 3;
    }
    const int dpi[6] = {800, 1500, 2200, 2900, 3600, 600};
    for (int p = 1; p <= 10; ++p) {
        const QByteArray idx = QByteArray::number(p);
        for (int i = 0; i < 6; ++i)
            store.addDpiItem(profilePath, idx, 1, i + 1, 0, dpi[i], dpi[i], 40 * i, 255 - 40 * i, 128);
        store.setDpiUsingIndex(profilePath, idx, 3);
    }

    DDevicePage page;
    page.setMacroStore("", &store);
    page.setQuestionAsker([](QWidget *, const QString &, const QString &) { return true; });
    page.resize(1400, 900);
    page.show();
    VirtualHidDevice *mouse = bus.addDevice(s);
    page.updateHidDeviceList({benchdevices::recordOf(mouse, model, 1)});
    if (!benchstats::waitFor(
            [&] { return page.getCurrentHidInterface() && page.getCurrentHidInterface()->isLoopRunning(); }, 10000)) {
        std::fprintf(stderr, "the mouse was not loaded\n");
        return 3;
    }
    benchstats::runEventLoop(300);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        std::fprintf(stderr, "inotify is not available\n");
        return 3;
    }
    auto settle = [&] {
        benchstats::runEventLoop(20);
    };
    auto takeWrites = [&] { return benchprofile::takeProfileWrites(watch, kProfileFileName); };
    auto reportsOf = [&](std::initializer_list<int> cmds) {
        int n = 0;
        for (int cmd : cmds)
            n += mouse->countOf(cmd);
        return n;
    };
    settle();
    takeWrites();

    DMousePerformanceView *performance = page.m_mousePerformanceView;
    DmouseConfigView *editor = page.m_mouseConfigView;
    auto *rate = performance->findChild<QSlider *>(QStringLiteral("horizontalSlider_RateReturn"));
    SVColorArea *area = editor->colorArea();

    Counts rateDrag, squareDrag, idle, theme, reset;
    auto measure = [&](Counts &c, std::initializer_list<int> cmds, const std::function<void()> &gesture) {
        const int before = reportsOf(cmds);
        gesture();
        settle();
        c.writes.push_back(takeWrites());
        c.reports.push_back(reportsOf(cmds) - before);
    };
    for (int round = 0; round < kRounds; ++round) {
        performance->setRateIndex(0);
        settle();
        takeWrites();
        measure(rateDrag, {HidReport::CmdReportRate}, [&] {
            rate->setSliderDown(true);
            for (int pos : {1, 2, 3})
                rate->setSliderPosition(pos);
            rate->setSliderDown(false);
        });
        measure(squareDrag, {HidReport::CmdDpiStages}, [&] {
            emit area->sigMouseIsPress(true);
            for (int move = 0; move < 20; ++move)
                emit area->sigGetRGB((round * 7 + move * 11) % 256, (move * 13) % 256, 200);
            emit area->sigMouseIsPress(false);
        });
        // The ring away from 0: its first repaint after release applies it.
        emit area->sigMoveingStatus(30, 0);
        settle();
        takeWrites();
        measure(idle, {HidReport::CmdDpiStages}, [&] {
            for (int repaint = 0; repaint < 600; ++repaint)
                emit area->sigMoveingStatus(30, 0);
        });
        measure(theme, {HidReport::CmdDpiStages}, [&] {
            DDataManager::getInstance()->loadThemeColors(round % 2);
            page.updateTheme();
        });
        measure(reset, {HidReport::CmdReportRate, HidReport::CmdDpiStages, HidReport::CmdSystemSetting},
                [&] { page.onResetoreMouseCurrentProfile(); });
    }
    close(watch);

    // One stage rewrite on the realistic file.
    std::vector<double> rewriteMs;
    DpiConfigInfo stage{1, 2, 0, 1500, 1500, 0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        stage.dpiColorR = i % 256;
        const qint64 t0 = benchstats::nowNs();
        store.updateDpiItem(profilePath, "1", 2, stage);
        rewriteMs.push_back(double(benchstats::nowNs() - t0) / 1e6);
    }
    page.stopLightSync();
    page.stopAllDevices();

    print("rate drag 125 to 1000 Hz (0x46)", rateDrag);
    print("colour-square drag, 20 moves (0x41)", squareDrag);
    print("idle: 600 ring repaints away from 0 (0x41)", idle);
    print("theme change (0x41)", theme);
    print("reset of the current profile (0x46, 0x41, 0x14)", reset);
    std::printf("one DPI stage rewrite of a 10-profile file (%lld bytes): median %.2f ms, p99 %.2f ms\n",
                static_cast<long long>(QFileInfo(profilePath).size()), benchstats::median(rewriteMs),
                benchstats::percentile(rewriteMs, 0.99));
    const bool idleQuiet = benchstats::percentile(idle.writes, 1.0) == 0 && benchstats::percentile(idle.reports, 1.0) == 0;
    std::printf("goal no rewrite while idle: %s\n", idleQuiet ? "met" : "NOT met");
    return 0;
}

int main(int argc, char *argv[])
{
    return MouseSettingsBench::run(argc, argv);
}
