// Light engine benchmark.
//
//   bench_light [seconds] [model]
//
// 1. Frame cost: one static keyboard frame computed (key and side step) and
//    packed into 0x0F reports, at full brightness and darkened.
// 2. Streaming: a static effect streamed by lightDealMain to a virtual
//    keyboard for the given seconds (default 5): whole and partial frames
//    that arrive, and frames per second.
// 3. GUI-thread CPU time per second while the effect streams (the engine's
//    tickers, preview on 132 key buttons, packing and queuing), against the
//    same time with the device open and the engine idle.

#include "lightdealmain.h"
#include "lightenginecore.h"
#include "lightframecounter.h"
#include "lightframereports.h"
#include "lightmodes.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

class NullKey : public LightKeyButton
{
public:
    NullKey(int row, int column)
        : m_row(row)
        , m_column(column)
    {
    }
    int getRow() const override { return m_row; }
    int getColumn() const override { return m_column; }
    void setLightColor(const QColor &color) override { m_color = color; }
    QColor getLightColor() const override { return m_color; }

private:
    int m_row;
    int m_column;
    QColor m_color;
};

class NullSegment : public LightSideSegment
{
public:
    void setColor(const QColor &color) override { m_color = color; }
    int getValidStatus() const override { return 1; }

private:
    QColor m_color;
};

colorInfoData staticRecord(int brightness)
{
    colorInfoData d;
    d.ledType = 0;
    d.ledModeR = 250;
    d.ledModeG = 120;
    d.ledModeB = 10;
    d.ledBrightness = brightness;
    d.ledSpeed = 2;
    return d;
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Nanoseconds per frame: step the static key and side effect, then pack.
double frameCostNs(int brightness, const QString &model)
{
    auto state = std::make_unique<LightEngineState>();
    state->model = model;
    setZoneRanges(state->keyboard, 4, 4);
    setZoneRanges(state->side, 4, 4);
    takeZoneRecord(state->keyboard, staticRecord(brightness));
    takeZoneRecord(state->side, staticRecord(brightness));
    state->sideSegmentCount = sideLightLedCount(model);
    setKeyFrameMode(*state, initStaticKeys(*state));
    setSideFrameMode(*state, initStaticSide(*state));

    LightReport reports[MaxLightFrameReports];
    const int sideLeds = sideLightLedCount(model);
    unsigned sink = 0;
    const int rounds = 20000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i) {
        stepStaticKeys(*state);
        stepStaticSide(*state);
        const int n = packColorReports(state->keyFrame, state->sideFrame, sideLeds, reports);
        sink += reports[n - 1][6];
    }
    const double ns = double(t.nsecsElapsed()) / rounds;
    if (sink == 0xFFFFFFFFu)
        std::printf("\n");
    return ns;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? qMax(1, args[1].toInt()) : 5;
    const QString model = args.size() > 2 ? args[2] : QStringLiteral("BalmunRGB");
    const int sideReports = (sideLightLedCount(model) + LightLedsPerReport - 1) / LightLedsPerReport;
    // The engine and the transport log every 0x17 and each open; keep the
    // output to the figures and to real warnings.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    std::printf("model %s: %d side LEDs, %d reports per frame\n", qPrintable(model),
                sideLightLedCount(model), 8 + sideReports);
    std::printf("frame cost (step + pack), full brightness: %.1f us\n", frameCostNs(4, model) / 1000.0);
    std::printf("frame cost (step + pack), darkened:        %.1f us\n", frameCostNs(1, model) / 1000.0);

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

    // Idle baseline: device open, engine idle.
    runEventLoop(300);
    double cpu0 = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    runEventLoop(seconds * 1000);
    const double idleMsPerS = (threadCpuMs() - cpu0) / (wall.elapsed() / 1000.0);

    // Streaming a static effect, as the device page switches it on.
    engine->applySideLightEffect(staticRecord(3));
    engine->applyKeyboardLightEffect(staticRecord(3));
    engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    hid->setLightSynchronousStatus(true);
    engine->setLightSynchronize(true);
    engine->setHidSendThreadRunning(true);
    runEventLoop(300);

    device->clearRecords();
    cpu0 = threadCpuMs();
    wall.restart();
    runEventLoop(seconds * 1000);
    const double elapsedS = wall.elapsed() / 1000.0;
    const double streamMsPerS = (threadCpuMs() - cpu0) / elapsedS;

    engine->setHidSendThreadRunning(false);
    runEventLoop(200); // the last frame drains before the link refuses light
    hid->setLightSynchronousStatus(false);
    engine->setLightSynchronize(false);
    engine->stopAllThreads();

    QList<QByteArray> reports;
    QVector<qint64> times;
    for (const VirtualRecord &r : device->recordsOf(0x0F)) {
        reports.append(r.report);
        times.append(r.timeNs);
    }
    const LightFrameCount frames = countLightFrames(reports, times, sideReports);
    double meanGapMs = 0.0;
    if (frames.startNs.size() > 1)
        meanGapMs = (frames.startNs.last() - frames.startNs.first()) / 1e6 / (frames.startNs.size() - 1);

    std::printf("streamed %.1f s: %d whole frames, %d partial, %.1f frames/s, mean gap %.1f ms\n",
                elapsedS, frames.whole, frames.partial, frames.whole / elapsedS, meanGapMs);
    std::printf("GUI thread CPU: %.2f ms/s streaming, %.2f ms/s idle with the device open\n", streamMsPerS,
                idleMsPerS);

    engine.reset();
    hid.reset();
    HidBackend::install(nullptr);
    return 0;
}
