// Light engine benchmark.
//
//   bench_light [seconds] [model]
//
// 1. Frame cost: one static keyboard frame computed (key and side step) and
//    packed into 0x0F reports, each frame timed on its own; median and 99th
//    percentile, at full brightness and darkened (QColor::darker per LED).
// 2. Effect ticks: one tick of every registered keyboard effect id (0 to
//    12, 14 to 16, 100; 132 keys) and side effect id (0 to 5; 60 side LEDs),
//    plain and colourful, darkened; the effects with key presses get a press
//    every 8 ticks (not timed). Each id is initialised once, then each tick
//    is timed on its own; median and 99th percentile in microseconds (goal:
//    p99 under 50 us). Ids not registered are listed as such.
// 3. Streaming: a static effect streamed by lightDealMain to a virtual
//    keyboard for the given seconds (default 10): whole, partial and dropped
//    frames as the keyboard counts them, frames per second, and the gap
//    between frame starts (median, 99th percentile).
// 4. GUI-thread time spent on lighting while the effect streams: every event
//    the GUI thread delivers to the engine or its timers is timed (the
//    engine's ticker slots: key step, preview, packing and queuing; the 0x17
//    keep-alive), summed per second; with the thread's CPU time streaming
//    and idle (device open, engine idle) for comparison.

#include "../benchlight.h"
#include "../benchstats.h"

#include "lightdealmain.h"
#include "lightenginecore.h"
#include "lightframereports.h"
#include "lightmodes.h"
#include "lighttickers.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace benchlight;
using namespace benchstats;

// Times each event delivered on the GUI thread to the watched object, to
// one of its children or to a light ticker (whose ticks run the engine's
// slots).
class TimedApp : public QCoreApplication
{
public:
    TimedApp(int &argc, char **argv)
        : QCoreApplication(argc, argv)
    {
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_watched || !receiver || QThread::currentThread() != thread()
            || (receiver != m_watched && receiver->parent() != m_watched
                && !qobject_cast<LightTicker *>(receiver)))
            return QCoreApplication::notify(receiver, event);
        const qint64 start = nowNs();
        const bool result = QCoreApplication::notify(receiver, event);
        if (m_recording)
            m_events.push_back({start, nowNs() - start});
        return result;
    }

    void watch(QObject *object) { m_watched = object; }
    void setRecording(bool on) { m_recording = on; }

    struct Event
    {
        qint64 startNs;
        qint64 durationNs;
    };
    const std::vector<Event> &events() const { return m_events; }

private:
    QObject *m_watched = nullptr;
    bool m_recording = false;
    std::vector<Event> m_events;
};

class NullSegment : public LightSideSegment
{
public:
    void setColor(const QColor &color) override { m_color = color; }
    int getValidStatus() const override { return 1; }

private:
    QColor m_color;
};

double threadCpuMs()
{
    return threadCpuSeconds() * 1e3;
}

// Nanoseconds of each frame: step the static key and side effect, then pack.
std::vector<qint64> frameCostsNs(int brightness, const QString &model)
{
    auto state = std::make_unique<LightEngineState>();
    state->model = model;
    setZoneRanges(state->keyboard, 4, 4);
    setZoneRanges(state->side, 4, 4);
    takeZoneRecord(state->keyboard, staticRecord(brightness));
    takeZoneRecord(state->side, staticRecord(brightness));
    const int sideLeds = sideLightLedCount(model);
    state->sideSegmentCount = sideLeds;
    setKeyFrameMode(*state, initStaticKeys(*state));
    setSideFrameMode(*state, initStaticSide(*state));

    LightReport reports[MaxLightFrameReports];
    unsigned sink = 0;
    const int rounds = 20000;
    std::vector<qint64> costs;
    costs.reserve(rounds);
    for (int i = 0; i < rounds + 1000; ++i) {
        const qint64 start = nowNs();
        stepStaticKeys(*state);
        stepStaticSide(*state);
        const int n = packColorReports(state->keyFrame, state->sideFrame, sideLeds, reports);
        const qint64 cost = nowNs() - start;
        sink += reports[n - 1][6];
        if (i >= 1000) // warm-up
            costs.push_back(cost);
    }
    if (sink == 0xFFFFFFFFu)
        std::printf("\n");
    return costs;
}

// The record of an effect for the tick costs: darkened (brightness 2 of
// 0..4), speed 2, a background so that blends do work.
colorInfoData effectRecord(int id, bool colourful)
{
    colorInfoData d;
    d.ledType = id;
    d.ledBrightness = 2;
    d.ledSpeed = 2;
    d.ledModeR = 240;
    d.ledModeG = 120;
    d.ledModeB = 30;
    d.ledBgR = 0;
    d.ledBgG = 20;
    d.ledBgB = 60;
    d.ledDirection = 0;
    d.ledModeType = colourful ? 1 : 0;
    return d;
}

constexpr int TickRounds = 5000;
constexpr int TickWarmUp = 300;

// Nanoseconds of each tick of keyboard effect id after one init.
std::vector<qint64> keyTickCostsNs(const KeyLightMode &mode, bool colourful)
{
    auto state = std::make_unique<LightEngineState>();
    setEngineModel(*state, QStringLiteral("BalmunRGB"));
    setZoneRanges(state->keyboard, 4, 4);
    takeZoneRecord(state->keyboard, effectRecord(mode.id, colourful));
    state->keyMode = mode.id;
    initMusicBars(*state, state->layoutId, 11, 20.0, 20000.0);
    if (mode.init) {
        setKeyFrameMode(*state, mode.init(*state));
    } else {
        for (int r = 0; r < LightRows; ++r)
            for (int c = 0; c < LightColumns; ++c)
                setCustomKeyState(*state, r, c, QColor(10 * r, 200, 9 * c));
        setKeyFrameMode(*state, mode.id);
    }
    std::vector<qint64> costs;
    costs.reserve(TickRounds);
    for (int i = 0; i < TickRounds + TickWarmUp; ++i) {
        if (i % 8 == 0)
            triggerKeyPress(*state, state->random.next() % LightRows, state->random.next() % LightColumns);
        const qint64 start = nowNs();
        mode.step(*state);
        const qint64 cost = nowNs() - start;
        if (i >= TickWarmUp)
            costs.push_back(cost);
    }
    return costs;
}

// Nanoseconds of each tick of side effect id on 60 valid side LEDs.
std::vector<qint64> sideTickCostsNs(const SideLightMode &mode, bool colourful)
{
    auto state = std::make_unique<LightEngineState>();
    setEngineModel(*state, QStringLiteral("BavrinRGB"));
    setZoneRanges(state->side, 4, 4);
    takeZoneRecord(state->side, effectRecord(mode.id, colourful));
    state->sideSegmentCount = LightSideCount;
    for (bool &valid : state->sideValid)
        valid = true;
    state->sideMode = mode.id;
    if (mode.init)
        setSideFrameMode(*state, mode.init(*state));
    std::vector<qint64> costs;
    costs.reserve(TickRounds);
    for (int i = 0; i < TickRounds + TickWarmUp; ++i) {
        const qint64 start = nowNs();
        mode.step(*state);
        const qint64 cost = nowNs() - start;
        if (i >= TickWarmUp)
            costs.push_back(cost);
    }
    return costs;
}

void printTickCosts()
{
    const int keyIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100};
    double worst = 0;
    for (int id : keyIds) {
        const KeyLightMode *mode = findKeyLightMode(id);
        if (!mode || !mode->step) {
            std::printf("key effect %3d: not registered\n", id);
            continue;
        }
        for (bool colourful : {false, true}) {
            const std::vector<qint64> costs = keyTickCostsNs(*mode, colourful);
            const double p99 = percentile(costs, 0.99) / 1000.0;
            worst = std::max(worst, p99);
            std::printf("key effect %3d %-9s tick (132 keys): median %.2f us, p99 %.2f us\n", id,
                        colourful ? "colourful" : "plain", median(costs) / 1000.0, p99);
        }
    }
    for (int id = 0; id <= 5; ++id) {
        const SideLightMode *mode = findSideLightMode(id);
        if (!mode || !mode->step) {
            std::printf("side effect %d: not registered\n", id);
            continue;
        }
        for (bool colourful : {false, true}) {
            const std::vector<qint64> costs = sideTickCostsNs(*mode, colourful);
            const double p99 = percentile(costs, 0.99) / 1000.0;
            worst = std::max(worst, p99);
            std::printf("side effect %d %-9s tick (60 LEDs): median %.2f us, p99 %.2f us\n", id,
                        colourful ? "colourful" : "plain", median(costs) / 1000.0, p99);
        }
    }
    std::printf("effect ticks: worst p99 %.2f us (goal under 50 us)\n", worst);
}

void printCost(const char *label, const std::vector<qint64> &costs)
{
    std::printf("frame cost (step + pack), %-16s median %.2f us, p99 %.2f us (%zu frames)\n", label,
                median(costs) / 1000.0, percentile(costs, 0.99) / 1000.0, costs.size());
}

} // namespace

int main(int argc, char **argv)
{
    TimedApp app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? qMax(1, args[1].toInt()) : 10;
    const QString model = args.size() > 2 ? args[2] : QStringLiteral("BalmunRGB");
    const int sideReports = (sideLightLedCount(model) + LightLedsPerReport - 1) / LightLedsPerReport;
    // The engine and the transport log every 0x17 and each open; keep the
    // output to the figures and to real warnings.
    quietQtMessages();

    std::printf("model %s: %d side LEDs, %d reports per frame\n", qPrintable(model),
                sideLightLedCount(model), 8 + sideReports);
    printCost("full brightness:", frameCostsNs(4, model));
    printCost("darkened:", frameCostsNs(1, model));
    printTickCosts();

    VirtualHidBus bus;
    HidBackend::install(&bus);
    VirtualHidDevice *device = bus.addDevice(VirtualDeviceScenario::keyboard(model));
    auto hid = std::make_unique<MainHidInterFace>(1, model);
    if (hid->openHid(device->vendorPath()) != 0) {
        std::fprintf(stderr, "cannot open the virtual keyboard\n");
        return 1;
    }
    hid->start(QThread::TimeCriticalPriority);

    std::vector<std::unique_ptr<NullKey>> keys;
    std::vector<std::unique_ptr<NullSegment>> segments;
    QList<NullSegment *> segmentList;
    auto engine = std::make_unique<lightDealMain>();
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            keys.push_back(std::make_unique<NullKey>(r, c));
            engine->setKeyButton(r, c, keys.back().get());
        }
    }
    for (int i = 0; i < sideLightLedCount(model); ++i) {
        segments.push_back(std::make_unique<NullSegment>());
        segmentList.append(segments.back().get());
    }
    engine->setHidInterface(hid.get());
    engine->setDeviceModel(model);
    engine->setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine->setSideLightHave(true);
    engine->setSideLightButtons(segmentList);
    app.watch(engine.get());

    // Idle baseline: device open, engine idle.
    runEventLoop(300);
    double cpu0 = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    runEventLoop(qMin(seconds, 5) * 1000);
    const double idleMsPerS = (threadCpuMs() - cpu0) / (wall.elapsed() / 1000.0);

    // Streaming a static effect (speed 2: key ticks every 19 ms), as the
    // device page switches software light on.
    engine->applySideLightEffect(staticRecord(3));
    engine->applyKeyboardLightEffect(staticRecord(3));
    engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    hid->setLightSynchronousStatus(true);
    engine->setLightSynchronize(true);
    engine->setHidSendThreadRunning(true);
    runEventLoop(300);

    device->clearLightFrames();
    app.setRecording(true);
    const qint64 streamStartNs = nowNs();
    cpu0 = threadCpuMs();
    wall.restart();
    runEventLoop(seconds * 1000);
    const double elapsedS = wall.elapsed() / 1000.0;
    const double streamCpuMsPerS = (threadCpuMs() - cpu0) / elapsedS;
    app.setRecording(false);
    const VirtualLightFrames frames = device->lightFrames();

    engine->setHidSendThreadRunning(false);
    runEventLoop(200); // the last frame drains before the link refuses light
    hid->setLightSynchronousStatus(false);
    engine->setLightSynchronize(false);
    engine->stopAllThreads();
    runEventLoop(100);

    std::vector<qint64> gaps;
    for (int i = 1; i < frames.wholeStartNs.size(); ++i)
        gaps.push_back(frames.wholeStartNs[i] - frames.wholeStartNs[i - 1]);
    std::printf("streamed %.1f s: %d whole frames, %d partial, %d dropped; %.1f frames/s; "
                "gap between frames median %.1f ms, p99 %.1f ms\n",
                elapsedS, frames.whole, frames.partial, frames.dropped, frames.whole / elapsedS,
                median(gaps) / 1e6, percentile(gaps, 0.99) / 1e6);

    // GUI-thread time on lighting: per event, and summed per second.
    std::vector<qint64> perEvent;
    std::vector<double> perSecondMs(size_t(elapsedS) + 1, 0.0);
    double totalMs = 0.0;
    for (const TimedApp::Event &e : app.events()) {
        perEvent.push_back(e.durationNs);
        const double ms = e.durationNs / 1e6;
        totalMs += ms;
        const size_t second = size_t(std::max<qint64>(0, e.startNs - streamStartNs) / 1000000000);
        if (second < perSecondMs.size())
            perSecondMs[second] += ms;
    }
    perSecondMs.resize(size_t(elapsedS)); // whole seconds only
    std::printf("GUI thread on lighting: %.2f ms/s (%.3f %%), per whole second median %.2f ms, max %.2f ms; "
                "%zu events, each median %.1f us, p99 %.1f us\n",
                totalMs / elapsedS, totalMs / elapsedS / 10.0, median(perSecondMs),
                perSecondMs.empty() ? 0.0 : *std::max_element(perSecondMs.begin(), perSecondMs.end()),
                perEvent.size(), median(perEvent) / 1000.0, percentile(perEvent, 0.99) / 1000.0);
    std::printf("GUI thread CPU: %.2f ms/s streaming, %.2f ms/s idle with the device open\n", streamCpuMsPerS,
                idleMsPerS);

    app.watch(nullptr);
    engine.reset();
    hid.reset();
    HidBackend::install(nullptr);
    return 0;
}
