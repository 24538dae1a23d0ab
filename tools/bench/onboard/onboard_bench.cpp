// qarvix_onboard_bench: on-board editing of a virtual BormetRGB keyboard.
//
// Measures, each with its median and 99th percentile:
//   - the first entry into on-board editing: the four files made, the
//     configuration created, the FN and QWERTY presets applied, the key view
//     built and captioned (the files removed and the mode left before each);
//   - a layer switch (Default <-> FN1) with every key of both layers assigned;
//   - a layout preset (QWERTY) on the Default layer.
// Goal: a layer switch under 100 ms.
//
// Run it with its own XDG_DATA_HOME and QT_QPA_PLATFORM=offscreen (the
// tools/bench/run script does).

#include "../benchkeyboard.h"
#include "../benchstats.h"

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "hidbackend.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 30;

template<class F>
double timeMs(F &&step)
{
    const qint64 start = benchstats::nowNs();
    step();
    return double(benchstats::nowNs() - start) / 1e6;
}

void report(const char *name, const std::vector<double> &ms)
{
    std::printf("onboard_%s median_ms=%.2f p99_ms=%.2f n=%zu\n", name, benchstats::median(ms),
                benchstats::percentile(ms, 0.99), ms.size());
}

} // namespace

int main(int argc, char *argv[])
{
    benchstats::quietQtMessages();
    QApplication app(argc, argv);
    VirtualHidBus bus;
    HidBackend::install(&bus);
    DDataManager::getInstance()->loadThemeColors(0);
    xmlInterface store;
    DDevicePage page;
    if (!benchkeyboard::load(page, store, bus, benchkeyboard::scenario(QStringLiteral("BormetRGB")))) {
        std::fprintf(stderr, "the keyboard was not loaded\n");
        return 3;
    }

    std::vector<double> entry, switches, presets;
    for (int i = 0; i < kRounds; ++i) {
        if (i > 0) {
            page.onCurIndexChangedSelMode(0);
            QFile::remove(page.onboardListPath());
            for (int layer = 0; layer < 3; ++layer)
                QFile::remove(page.onboardLayerPath(layer));
        }
        entry.push_back(timeMs([&] { page.onCurIndexChangedSelMode(1); }));
        benchstats::runEventLoop(5);
    }
    if (page.onboardMode() != 1) {
        std::fprintf(stderr, "on-board editing was not entered\n");
        return 3;
    }
    // Every key of Default and FN1 assigned.
    page.onCurIndexChangedOn_board(1);
    page.applyFastConfig(1);
    page.onCurIndexChangedOn_board(0);
    for (int i = 0; i < kRounds * 2; ++i) {
        switches.push_back(timeMs([&] { page.onCurIndexChangedOn_board(i % 2 == 0 ? 1 : 0); }));
        benchstats::runEventLoop(2);
    }
    page.onCurIndexChangedOn_board(0);
    for (int i = 0; i < kRounds; ++i) {
        presets.push_back(timeMs([&] { page.applyFastConfig(1); }));
        benchstats::runEventLoop(2);
    }
    report("first_entry", entry);
    report("layer_switch", switches);
    report("preset", presets);
    return 0;
}
