// The key round trip in driver mode: a 0x04 key state injected at the
// virtual keyboard, through the transport, the dispatcher and the key
// functions of the current profile, to the 0x04 report the keyboard receives
// back. The profile file is the realistic one (8 profiles of about 110 key
// items, 20 bound macros of 20 steps); the keys typed are remapped ones and
// unassigned modifiers, with up to three held at once. Timed once while the
// light engine streams a static effect to the same keyboard and once with
// the light off; prints median and 99th percentile of each, and of its
// three legs: the device to the link (the transport's read and the queued
// signal to the GUI thread), the handling on the GUI thread (dispatch, key
// functions, profile lookup), and the link to the device (command queue and
// the transport's write). The legs depend on how soon the threads get a CPU;
// on a busy machine the first and last dominate the 99th percentile.
//
// Usage: qarvix_driver_bench [--edges N] [--dir FOLDER]
//   --edges  key edges timed per phase (default 3000)
//   --dir    where the profile file is written (default: the temp folder)

#include "../benchlight.h"
#include "../benchstats.h"
#include "../profilefilegen.h"

#include "ddevicekeyboardlink.h"
#include "eventscript.h"
#include "hidbackend.h"
#include "lightdealmain.h"
#include "lightenginecore.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"
#include "virtualinputreports.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace benchlight;
using namespace benchstats;

// Times each event the GUI thread delivers to the watched object: for the
// link, the queued input report, handled from its arrival to the queuing of
// the answer.
class TimedApp : public QCoreApplication
{
public:
    TimedApp(int &argc, char **argv) : QCoreApplication(argc, argv) {}

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_watched || receiver != m_watched)
            return QCoreApplication::notify(receiver, event);
        const qint64 start = nowNs();
        const bool result = QCoreApplication::notify(receiver, event);
        m_handled.push_back({start, nowNs()});
        return result;
    }
    void watch(QObject *object) { m_watched = object; }
    std::vector<std::pair<qint64, qint64>> takeHandled() { return std::move(m_handled); }

private:
    QObject *m_watched = nullptr;
    std::vector<std::pair<qint64, qint64>> m_handled; // start and end, ns
};

struct Phase
{
    std::vector<double> ms;
    int wrong = 0; // reports that did not carry the held keys
    int lost = 0; // edges without an answer within 2 s
    std::vector<double> handlingMs; // GUI-thread time per input report
    std::vector<double> inLegMs; // injection to the start of the handling
    std::vector<double> outLegMs; // end of the handling to the device
};

// The key edges typed: a random script of key states (0x04), each with the
// report the keyboard must receive back for it. Keys 24 to 113 are remapped
// to themselves in the profile; the modifiers have no item and pass through.
keyscript::Script keyEdges(int edges)
{
    keyscript::Script script;
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> remapped(24, 113);
    std::uniform_int_distribution<int> modifierBit(0, 7);
    QList<int> held; // usages in pressing order
    int modifiers = 0;
    for (int e = 0; e < edges; ++e) {
        const bool press = held.isEmpty() || (held.size() < 3 && random() % 2);
        if (random() % 8 == 0) {
            modifiers ^= 1 << modifierBit(random);
        } else if (press) {
            int u = remapped(random);
            while (held.contains(u))
                u = remapped(random);
            held.append(u);
        } else {
            held.removeAt(int(random() % unsigned(held.size())));
        }
        QByteArray p(8, 0);
        p[0] = char(modifiers);
        for (int i = 0; i < held.size(); ++i)
            p[2 + i] = char(held[i]);
        const QByteArray in = virtualreports::report(0x04, 0, p);
        QByteArray out = in;
        out[5] = 9; // the link's six-key report: the same keys, payload length 9
        script.append({in, {out}});
    }
    return script;
}

// Plays the script on a thread of its own while the GUI thread runs its
// event loop: inject, wait for the next 0x04 the keyboard receives, check
// it, pause 2 to 8 ms (a fast typist's pace is 60 ms and more).
Phase typeKeys(VirtualHidDevice *device, const keyscript::Script &script)
{
    Phase phase;
    phase.ms.reserve(size_t(script.size()));
    std::vector<std::pair<qint64, qint64>> edgeTimes; // in, out
    std::thread typist([&] {
        std::mt19937 random(20261213);
        std::uniform_int_distribution<int> pause(2000, 8000);
        for (const keyscript::Step &step : script) {
            const int from = device->records().size();
            qint64 outNs = 0;
            QByteArray out;
            const qint64 inNs = nowNs();
            device->injectInput(step.input);
            const bool answered = device->waitForRecord(
                [&](const VirtualRecord &r) {
                    if (r.cmd() != 0x04)
                        return false;
                    outNs = r.timeNs;
                    out = r.report;
                    return true;
                },
                2000, from);
            if (!answered) {
                ++phase.lost;
                continue;
            }
            phase.ms.push_back((outNs - inNs) / 1e6);
            edgeTimes.push_back({inNs, outNs});
            if (out != step.outputs.first())
                ++phase.wrong;
            std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        }
        // Let every key go before the next phase.
        device->injectInput(virtualreports::keyState(0, {}));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    typist.join();
    // The handling of each edge is the link's event that started after the
    // injection and before the answer reached the device (the transport may
    // write the answer before the handling has returned).
    const auto handled = static_cast<TimedApp *>(QCoreApplication::instance())->takeHandled();
    for (const auto &h : handled)
        phase.handlingMs.push_back((h.second - h.first) / 1e6);
    size_t next = 0;
    for (const auto &e : edgeTimes) {
        while (next < handled.size() && handled[next].first < e.first)
            ++next;
        if (next < handled.size() && handled[next].first <= e.second) {
            phase.inLegMs.push_back((handled[next].first - e.first) / 1e6);
            phase.outLegMs.push_back(std::max<qint64>(0, e.second - handled[next].second) / 1e6);
        }
    }
    return phase;
}

void print(const char *label, const Phase &p)
{
    std::printf("%-32s round trip median %.3f ms, p99 %.3f ms, max %.3f ms (%zu edges, %d wrong, %d lost)\n",
                label, median(p.ms), percentile(p.ms, 0.99), percentile(p.ms, 1.0), p.ms.size(), p.wrong,
                p.lost);
    std::printf("%-32s of which: device to the link (read, queued signal) median %.3f ms, p99 %.3f ms;\n", "",
                median(p.inLegMs), percentile(p.inLegMs, 0.99));
    std::printf("%-32s handling on the GUI thread median %.3f ms, p99 %.3f ms;\n", "",
                median(p.handlingMs), percentile(p.handlingMs, 0.99));
    std::printf("%-32s the link to the device (command queue, write) median %.3f ms, p99 %.3f ms\n", "",
                median(p.outLegMs), percentile(p.outLegMs, 0.99));
}

} // namespace

int main(int argc, char **argv)
{
    TimedApp app(argc, argv);
    int edges = 3000;
    QString base = QDir::tempPath();
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--edges") && i + 1 < args.size())
            edges = qMax(10, args[++i].toInt());
        else if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            base = args[++i];
        else {
            std::fprintf(stderr, "usage: %s [--edges N] [--dir FOLDER]\n", argv[0]);
            return 2;
        }
    }
    // The link, the transport and the engine log every answer; keep the
    // output to the figures and to real warnings.
    quietQtMessages();

    QTemporaryDir dir(base + QStringLiteral("/qarvix-driver-bench-XXXXXX"));
    const QString profile = dir.path() + QStringLiteral("/qarvixProFile.xml");
    if (!dir.isValid() || !benchprofile::writeProfileFile(profile, benchprofile::kProfiles)) {
        std::fprintf(stderr, "cannot write the profile file in %s\n", qPrintable(base));
        return 1;
    }
    xmlInterface store;

    VirtualHidBus bus;
    HidBackend::install(&bus);
    VirtualDeviceScenario scenario = VirtualDeviceScenario::keyboard();
    scenario.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
    VirtualHidDevice *device = bus.addDevice(scenario);

    auto link = std::make_unique<DDeviceKeyboardLink>(1);
    link->setProfileStore(&store, profile.toLocal8Bit().constData());
    link->setCurrentProfileIndex(3);
    hidStructInfo info;
    setFixedText(info.hidPath, device->vendorPath().toLatin1().constData());
    setFixedText(info.hidName, "BalmunRGB");
    link->openHidDevice(info);
    if (!waitFor([&] { return link->isLightListInitDone(); }, 5000)) {
        std::fprintf(stderr, "the virtual keyboard did not answer\n");
        return 1;
    }

    std::vector<std::unique_ptr<NullKey>> keys;
    auto engine = std::make_unique<lightDealMain>();
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            keys.push_back(std::make_unique<NullKey>(r, c));
            engine->setKeyButton(r, c, keys.back().get());
        }
    }
    engine->setHidInterface(link->getHidInterface());
    engine->setDeviceModel(QStringLiteral("BalmunRGB"));
    engine->setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    link->setLightEngine(engine.get());
    link->setKeyboardLedType(0);

    app.watch(link.get());
    std::printf("driver-mode key round trip (0x04 in at the virtual keyboard to 0x04 out), profile %lld KB: "
                "%d profiles x %d key items, %d bound macros of %d steps\n",
                QFileInfo(profile).size() / 1024, benchprofile::kProfiles, benchprofile::kKeyItems,
                benchprofile::kBoundMacros, benchprofile::kMacroSteps);

    // Streaming a static effect, as the device page switches software light on.
    engine->applyKeyboardLightEffect(staticRecord(3));
    engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    link->getHidInterface()->setLightSynchronousStatus(true);
    engine->setLightSynchronize(true);
    engine->setHidSendThreadRunning(true);
    runEventLoop(300);
    device->clearLightFrames();
    const keyscript::Script script = keyEdges(edges);
    QElapsedTimer streamed;
    streamed.start();
    const Phase withLight = typeKeys(device, script);
    const double seconds = streamed.elapsed() / 1000.0;
    const VirtualLightFrames frames = device->lightFrames();
    engine->setHidSendThreadRunning(false);
    runEventLoop(200);
    link->getHidInterface()->setLightSynchronousStatus(false);
    engine->setLightSynchronize(false);
    engine->stopAllThreads();
    runEventLoop(100);
    print("light streaming a static effect:", withLight);
    std::printf("%-32s %.1f whole frames/s reached the keyboard (%d partial, %d dropped)\n", "",
                frames.whole / seconds, frames.partial, frames.dropped);

    device->clearRecords();
    const Phase withoutLight = typeKeys(device, script);
    print("light off:", withoutLight);

    engine.reset();
    link.reset();
    HidBackend::install(nullptr);
    return withLight.wrong + withoutLight.wrong + withLight.lost + withoutLight.lost == 0 ? 0 : 1;
}
