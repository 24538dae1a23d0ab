// qarvix_onboarddownload_bench: the on-board download into a virtual
// BormetRGB keyboard (three layers, 32 macro slots, a final verdict), every
// key of Default and FN1 assigned and 32 keys bound to a 20-step macro.
//
// Measures, each with its median and 99th percentile:
//   - a whole download with instant answers;
//   - a whole download with one 0x19 answer lost (one resend after 100 ms);
//   - the longest time the GUI thread went without handling a timer event
//     during a download (a stall).
// Goals: a download with instant answers under 2 s; no stall over 100 ms.
//
// Run it with its own XDG_DATA_HOME and QT_QPA_PLATFORM=offscreen (the
// tools/bench/run script does).

#include "../benchkeyboard.h"
#include "../benchstats.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "donboardpage.h"
#include "hidbackend.h"
#include "mainhidinterface.h"
#include "softkeyboardbutcustom.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kRounds = 12;
constexpr int kMacroKeys = 32;
constexpr int kMacroSteps = 20;

void report(const char *name, const std::vector<double> &ms)
{
    std::printf("onboarddownload_%s median_ms=%.2f p99_ms=%.2f n=%zu\n", name, benchstats::median(ms),
                benchstats::percentile(ms, 0.99), ms.size());
}

MacroStepInfo step(const char *code, const char *explain)
{
    MacroStepInfo s;
    qstrncpy(s.type, "key", sizeof s.type);
    qstrncpy(s.keyCode, code, sizeof s.keyCode);
    qstrncpy(s.operateExplain, explain, sizeof s.operateExplain);
    qstrncpy(s.delay, "25", sizeof s.delay);
    return s;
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
    // The keyboard tells success, as the virtual keyboards do.
    const VirtualDeviceScenario s = benchkeyboard::scenario(QStringLiteral("BormetRGB"));
    VirtualHidDevice *kb = benchkeyboard::load(page, store, bus, s);
    if (!kb) {
        std::fprintf(stderr, "the keyboard was not loaded\n");
        return 3;
    }
    page.onCurIndexChangedSelMode(1);
    if (page.onboardMode() != 1 || !page.onboardPage() || !page.getCurrentHidInterface()) {
        std::fprintf(stderr, "on-board editing was not entered\n");
        return 3;
    }
    page.getCurrentHidInterface()->onShakeHandsRuning();
    benchstats::runEventLoop(200);

    // Every key of Default and FN1 assigned (the QWERTY preset); 32 keys
    // of the FN layer bound to a macro.
    page.onCurIndexChangedOn_board(1);
    page.applyFastConfig(1);
    page.onCurIndexChangedOn_board(0);
    const QByteArray idx = QByteArray::number(page.onboardConfigIndex());
    QList<MacroStepInfo> steps;
    for (int i = 0; i < kMacroSteps / 2; ++i)
        steps << step("4", "down") << step("4", "up");
    int bound = 0;
    for (SoftKeyboardButCustom *button : page.onboardPage()->getKeyButtonList()) {
        if (bound == kMacroKeys || button->getKeyDec() == 0)
            continue;
        const QByteArray code = QByteArray::number(button->getKeyDec());
        store.removeCustomKeyInfo(page.onboardLayerPath(2), idx, code);
        store.addCustomKeyInfo(page.onboardLayerPath(2), idx, code, "K", "1", "1", "1", "1");
        ++bound;
    }
    store.addBindMacro(page.onboardLayerPath(2), idx, steps, "1", "M");

    // The longest gap between two ticks of a 5 ms timer while a download runs.
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = benchstats::nowNs();
        if (lastTick)
            longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });

    std::vector<double> instant, dropped, stalls;
    int failures = 0;
    for (int i = 0; i < 2 * kRounds; ++i) {
        const bool drop = i % 2 == 1;
        kb->setAnswerDropped(0x19, drop ? 40 : 0);
        lastTick = 0;
        longestGap = 0;
        ticker.start();
        const qint64 start = benchstats::nowNs();
        QMetaObject::invokeMethod(&page, "on_toolButton_OnboardDownload_clicked", Qt::DirectConnection);
        const double ms = double(benchstats::nowNs() - start) / 1e6;
        ticker.stop();
        (drop ? dropped : instant).push_back(ms);
        stalls.push_back(double(longestGap) / 1e6);
        if (page.findChild<CbNotice *>() && page.findChild<CbNotice *>()->text() != DDevicePage::tr("Download config successful"))
            ++failures;
        benchstats::runEventLoop(20);
    }
    report("instant", instant);
    report("one_answer_lost", dropped);
    report("gui_stall", stalls);
    if (failures) {
        std::fprintf(stderr, "%d downloads failed\n", failures);
        return 4;
    }
    return 0;
}
