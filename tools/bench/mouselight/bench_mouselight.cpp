// Mouse light benchmark.
//
//   bench_mouselight [seconds]
//
// 1. Effect ticks: one frame step of every mouse zone effect (Around 0 to 8
//    on 18 LEDs, Scroll and Logo 0 to 3 on one LED), plain and colourful,
//    darkened; Speed Respond gets a press every 8 ticks (not timed). Each
//    effect is initialised once, then each tick is timed on its own; median
//    and 99th percentile in microseconds.
// 2. Streaming: a static effect streamed by mouseLightDealMain to a virtual
//    mouse for the given seconds (default 10): whole, partial and dropped
//    0x48 frames as the mouse counts them, frames per second, and the gap
//    between frames (median, 99th percentile).

#include "../benchstats.h"

#include "lightenginecore.h"
#include "mouselightdealmain.h"
#include "mouselightmodes.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace benchstats;

constexpr int Ticks = 4000;

colorInfoData effectRecord(int id, bool colourful)
{
    colorInfoData d;
    d.ledType = id;
    d.ledModeR = 250;
    d.ledModeG = 120;
    d.ledModeB = 10;
    d.ledBgR = 0;
    d.ledBgG = 0;
    d.ledBgB = 40;
    d.ledBrightness = 2; // darkened
    d.ledSpeed = 4;
    d.ledModeType = colourful ? 1 : 0;
    return d;
}

void benchTicks()
{
    struct Zone
    {
        MouseZone zone;
        const char *name;
        int lastId;
    };
    const Zone zones[] = {{MouseZone::Around, "around", 8}, {MouseZone::Scroll, "scroll", 3}, {MouseZone::Logo, "logo", 3}};
    double worst = 0;
    for (const Zone &z : zones) {
        for (int id = 0; id <= z.lastId; ++id) {
            for (bool colourful : {false, true}) {
                MouseLightState state;
                state.dpiColors = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
                MouseZoneState &zone = mouseZone(state, z.zone);
                setZoneRanges(zone.effect, 4, 4);
                takeZoneRecord(zone.effect, effectRecord(id, colourful));
                initMouseZone(state, z.zone, id);
                std::vector<qint64> samples;
                samples.reserve(Ticks);
                for (int t = 0; t < Ticks; ++t) {
                    if (z.zone == MouseZone::Around && id == 8 && t % 8 == 0)
                        mouseSpeedRespondPress(state);
                    const qint64 start = nowNs();
                    stepMouseZone(state, z.zone);
                    samples.push_back(nowNs() - start);
                }
                const double p99 = percentile(samples, 0.99) / 1000.0;
                worst = std::max(worst, p99);
                std::printf("%-6s effect %d %-9s tick: median %.2f us, p99 %.2f us\n", z.name, id,
                            colourful ? "colourful" : "plain", median(samples) / 1000.0, p99);
            }
        }
    }
    std::printf("mouse effect ticks: worst p99 %.2f us\n", worst);
}

int benchStreaming(double seconds)
{
    VirtualHidBus bus;
    HidBackend::install(&bus);
    VirtualHidDevice *device = bus.addDevice(VirtualDeviceScenario::mouse());
    auto hid = std::make_unique<MainHidInterFace>(1, QStringLiteral("MalvenRGB"));
    hid->setDeviceType(1);
    if (hid->openHid(device->vendorPath()) != 0) {
        std::fprintf(stderr, "cannot open the virtual mouse\n");
        return 1;
    }
    hid->start(QThread::TimeCriticalPriority);
    int result = 0;
    {
        mouseLightDealMain engine;
        engine.setHidInterface(hid.get());
        engine.setMouseLightSpeedAndBrightness(5, 5, 5, 5, 5, 5);
        colorInfoData d = effectRecord(0, false);
        d.ledBrightness = 5;
        engine.applyScrollLightEffect(d);
        engine.applyLogoLightEffect(d);
        engine.applyAroundLightEffect(d);
        hid->setLightSynchronousStatus(true);
        engine.setLightSynchronize(true);
        engine.setHidSendThreadRunning(true);
        runEventLoop(200);
        device->clearLightFrames();
        runEventLoop(int(seconds * 1000));
        const VirtualLightFrames f = device->lightFrames();
        engine.setHidSendThreadRunning(false);
        runEventLoop(100);
        hid->setLightSynchronousStatus(false);
        engine.setLightSynchronize(false);
        engine.stopAllThreads();

        std::vector<qint64> gaps;
        for (int i = 1; i < f.mouseWholeNs.size(); ++i)
            gaps.push_back(f.mouseWholeNs[i] - f.mouseWholeNs[i - 1]);
        std::printf("streamed %.1f s: %d whole 0x48 frames, %d partial, %d dropped; %.1f frames/s; "
                    "gap median %.2f ms, p99 %.2f ms\n",
                    seconds, f.mouseWhole, f.mousePartial, f.mouseDropped, f.mouseFramesPerSecond(),
                    median(gaps) / 1e6, percentile(gaps, 0.99) / 1e6);
        if (f.mouseWhole == 0)
            result = 1;
    }
    hid.reset();
    HidBackend::install(nullptr);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quietQtMessages();
    const double seconds = argc > 1 ? std::max(1.0, atof(argv[1])) : 10.0;
    benchTicks();
    return benchStreaming(seconds);
}
