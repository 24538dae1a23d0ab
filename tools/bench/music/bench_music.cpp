// Music light and ticker benchmark, offscreen, on the real keyboard view of
// BormetRGB (keyboardPage with its key buttons and side-light segments, as
// the device page hands them to the engine) and a virtual keyboard.
//
//   bench_music [seconds]
//
// 1. Effect: Wave on keys and side light at the fastest speed (8 ms ticks),
//    previewed on the shown view (keys in live preview, repainting on each
//    colour) and streamed as 0x0F frames, for the given
//    seconds (default 10): the GUI thread's busy share (time inside event
//    delivery) and CPU time, ticks posted, handled and skipped per ticker,
//    the largest backlog of posted but unhandled ticks (sampled every
//    0.5 ms), and the frames reaching the keyboard per second (goal: steady
//    at the 30 ms send interval, GUI thread under 5 % of a core).
// 2. Spectrum: the 4096-point transform alone and the whole analysis of a
//    16384-byte block (window, transform, 2047 bins); median and 99th
//    percentile (goal: under 0.2 ms).
// 3. Packet to bar: Musical Rhythm shown and streamed while a feeder thread
//    hands captured packets (10 ms of 44.1 kHz stereo, a tone that moves
//    every packet) to onSendCaptureAudioData at the real rate; for every
//    packet after which the key states of the bars changed, the time from
//    the packet's emission on the feeder thread to the change on the GUI
//    thread; median, 99th percentile and largest (goal: under 50 ms).

#include "../benchstats.h"

#include "ddatamanager.h"
#include "fftrealwrapper.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "lighttickers.h"
#include "sidelightbuttoncustom.h"
#include "spectrumanalyser.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace benchstats;

const QString Model = QStringLiteral("BormetRGB");

// Times the GUI thread's outermost event deliveries and notes the tickers
// that deliver ticks.
class TimedApp : public QApplication
{
public:
    TimedApp(int &argc, char **argv)
        : QApplication(argc, argv)
    {
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (auto *ticker = qobject_cast<LightTicker *>(receiver)) {
            std::lock_guard<std::mutex> lock(tickersLock);
            tickers.insert(ticker);
        }
        if (m_depth++ > 0) {
            const bool r = QApplication::notify(receiver, event);
            --m_depth;
            return r;
        }
        const qint64 start = nowNs();
        const bool r = QApplication::notify(receiver, event);
        busyNs += nowNs() - start;
        --m_depth;
        return r;
    }

    qint64 busyNs = 0;
    std::mutex tickersLock;
    QSet<LightTicker *> tickers;

private:
    int m_depth = 0;
};

colorInfoData effect(int id, int speed)
{
    colorInfoData d;
    d.ledType = id;
    d.ledBrightness = 4;
    d.ledSpeed = speed;
    d.ledModeR = 240;
    d.ledModeG = 120;
    d.ledModeB = 30;
    d.ledModeType = 1;
    return d;
}

// A keyboard view, an open virtual keyboard and an engine wired as the
// device page wires them.
struct Rig
{
    Rig()
    {
        HidBackend::install(&bus);
        device = bus.addDevice(VirtualDeviceScenario::keyboard(Model));
        hid = std::make_unique<MainHidInterFace>(1, Model);
        ok = hid->openHid(device->vendorPath()) == 0;
        if (ok)
            hid->start(QThread::TimeCriticalPriority);
        view.setDeviceModel(Model, 0);
        // Keys repaint on every colour they are handed and paint their light.
        for (keyboardButCustom *key : view.getKeyButtonMap()) {
            key->setLivePreview(true);
            key->setLightDisplay(true);
        }
        view.resize(1200, 450);
        view.show();
        engine.setHidInterface(hid.get());
        engine.setDeviceModel(Model);
        engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
        engine.setKeyButtons(view.keyGrid);
        engine.setSideLightHave(view.isSideLightHave());
        engine.setSideLightButtons(view.getSideLightButtons());
        engine.initMusicRhythm(104, 11, 30.0, 930.0);
    }
    ~Rig()
    {
        HidBackend::install(nullptr);
    }

    void streamOn()
    {
        engine.clearLed_WaveFullColor_TabSaveUpdateAll();
        hid->setLightSynchronousStatus(true);
        engine.setLightSynchronize(true);
        engine.setHidSendThreadRunning(true);
    }
    void streamOff()
    {
        engine.setHidSendThreadRunning(false);
        runEventLoop(200);
        hid->setLightSynchronousStatus(false);
        engine.setLightSynchronize(false);
        engine.stopAllThreads();
        runEventLoop(100);
    }

    VirtualHidBus bus;
    VirtualHidDevice *device = nullptr;
    std::unique_ptr<MainHidInterFace> hid;
    bool ok = false;
    keyboardPage view;
    lightDealMain engine;
};

struct TickerCounts
{
    quint64 posted = 0, handled = 0, skipped = 0;
};

void measureEffect(TimedApp &app, Rig &rig, int seconds)
{
    rig.engine.applySideLightEffect(effect(2, 4));
    rig.engine.applyKeyboardLightEffect(effect(2, 4));
    rig.streamOn();
    runEventLoop(500);

    QList<LightTicker *> tickers;
    {
        std::lock_guard<std::mutex> lock(app.tickersLock);
        tickers = app.tickers.values();
    }
    std::vector<TickerCounts> start;
    for (LightTicker *t : tickers)
        start.push_back({t->ticksPosted(), t->ticksHandled(), t->ticksSkipped()});

    // Backlog sampler: posted but not yet handled ticks of each ticker.
    std::atomic<bool> sampling{true};
    std::atomic<quint64> largestBacklog{0};
    std::thread sampler([&] {
        while (sampling.load()) {
            for (LightTicker *t : tickers) {
                const quint64 handled = t->ticksHandled();
                const quint64 posted = t->ticksPosted();
                if (posted > handled && posted - handled > largestBacklog.load())
                    largestBacklog.store(posted - handled);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });

    rig.device->clearLightFrames();
    app.busyNs = 0;
    const double cpu0 = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventLoop(seconds * 1000);
    const double elapsedS = wall.elapsed() / 1000.0;
    const double cpuS = threadCpuSeconds() - cpu0;
    const qint64 busyNs = app.busyNs;
    const VirtualLightFrames frames = rig.device->lightFrames();
    sampling.store(false);
    sampler.join();

    std::printf("effect: Wave on %s keys and %d side-light segments, key ticker %d ms, view shown, %.1f s\n",
                qPrintable(Model), rig.view.getSideLightButtons().size(), rig.engine.keyTickerInterval(), elapsedS);
    std::printf("GUI thread: busy %.2f %% (in event delivery), CPU %.2f %% of a core (goal under 5 %%)\n",
                100.0 * busyNs / 1e9 / elapsedS, 100.0 * cpuS / elapsedS);
    for (int i = 0; i < tickers.size(); ++i) {
        LightTicker *t = tickers[i];
        std::printf("ticker %d ms (%s): %llu posted, %llu handled, %llu skipped while one waited\n",
                    t->interval(), t->metaObject()->className(),
                    (unsigned long long)(t->ticksPosted() - start[i].posted),
                    (unsigned long long)(t->ticksHandled() - start[i].handled),
                    (unsigned long long)(t->ticksSkipped() - start[i].skipped));
    }
    std::printf("largest backlog of posted, unhandled ticks: %llu\n", (unsigned long long)largestBacklog.load());

    std::vector<qint64> gaps;
    for (int i = 1; i < frames.wholeStartNs.size(); ++i)
        gaps.push_back(frames.wholeStartNs[i] - frames.wholeStartNs[i - 1]);
    std::printf("frames to the keyboard: %.1f whole frames/s (%d whole, %d partial, %d dropped); gap median "
                "%.1f ms, p99 %.1f ms (goal: steady at 30 ms)\n",
                frames.whole / elapsedS, frames.whole, frames.partial, frames.dropped, median(gaps) / 1e6,
                percentile(gaps, 0.99) / 1e6);
    rig.streamOff();
}

QByteArray toneBlock(int frames, double hz, double amplitude, int firstFrame)
{
    QByteArray out(frames * 4, 0);
    uchar *p = reinterpret_cast<uchar *>(out.data());
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * M_PI * hz * double(firstFrame + i) / 44100.0);
        const qint16 s = qint16(std::lround(v * 32767.0));
        qToLittleEndian<qint16>(s, p + 4 * i);
        qToLittleEndian<qint16>(s, p + 4 * i + 2);
    }
    return out;
}

void measureSpectrum()
{
    constexpr int Runs = 5000;
    std::vector<float> in(FFTRealWrapper::Points), out(FFTRealWrapper::Points);
    for (int i = 0; i < FFTRealWrapper::Points; ++i)
        in[i] = float(std::sin(i * 0.37) * 0.5);
    FFTRealWrapper fft;
    std::vector<qint64> fftNs;
    for (int i = 0; i < Runs + 200; ++i) {
        const qint64 t0 = nowNs();
        fft.calculateFFT(out.data(), in.data());
        if (i >= 200)
            fftNs.push_back(nowNs() - t0);
    }
    std::printf("FFT 4096 points: median %.1f us, p99 %.1f us\n", median(fftNs) / 1e3,
                percentile(fftNs, 0.99) / 1e3);

    SpectrumAnalyserThread worker;
    const QByteArray block = toneBlock(4096, 440.0, 0.5, 0);
    int sink = 0;
    QObject::connect(&worker, &SpectrumAnalyserThread::calculationComplete, &worker,
                     [&](const FrequencySpectrum &s) { sink += s[40].clipped ? 1 : 0; });
    std::vector<qint64> allNs;
    for (int i = 0; i < Runs + 200; ++i) {
        const qint64 t0 = nowNs();
        worker.calculateSpectrum(block, 44100, 4);
        if (i >= 200)
            allNs.push_back(nowNs() - t0);
    }
    std::printf("spectrum of a 16384-byte block (window, FFT, 2047 bins, signal): median %.1f us, p99 %.1f us "
                "(goal under 200 us)%s\n",
                median(allNs) / 1e3, percentile(allNs, 0.99) / 1e3, sink < 0 ? " " : "");
}

// Hands packets to the engine from its own thread, as the capture does.
class Feeder : public QThread
{
    Q_OBJECT
public:
    explicit Feeder(int seconds)
        : m_seconds(seconds)
    {
    }
    std::vector<qint64> emittedNs;

signals:
    void sigSendCaptureAudioData(QByteArray data);

protected:
    void run() override
    {
        constexpr int Frames = 441; // 10 ms
        std::mt19937 random(3);
        std::uniform_real_distribution<double> hz(40.0, 900.0);
        std::uniform_real_distribution<double> amplitude(0.05, 1.0);
        const int packets = m_seconds * 100;
        emittedNs.reserve(size_t(packets));
        qint64 next = nowNs();
        for (int i = 0; i < packets; ++i) {
            next += 10000000;
            const QByteArray packet = toneBlock(Frames, hz(random), amplitude(random), i * Frames);
            const qint64 wait = next - nowNs();
            if (wait > 0)
                QThread::usleep(unsigned(wait / 1000));
            emittedNs.push_back(nowNs());
            emit sigSendCaptureAudioData(packet);
        }
    }

private:
    int m_seconds;
};

QByteArray barKeys(const lightDealMain &engine)
{
    QByteArray out;
    const LightEngineState &s = engine.effectState();
    for (int r = 0; r < LightRows; ++r)
        for (int c = 0; c < LightColumns; ++c)
            out += char(s.keyStates[r][c].spare);
    return out;
}

void measurePacketToBar(Rig &rig, int seconds)
{
    rig.engine.applyKeyboardLightEffect(effect(100, 4));
    rig.engine.setMusicRhythmEnabled(true);
    rig.streamOn();
    runEventLoop(300);

    Feeder feeder(seconds);
    QObject::connect(&feeder, &Feeder::sigSendCaptureAudioData, &rig.engine, [&rig](const QByteArray &data) {
        QMetaObject::invokeMethod(&rig.engine, "onSendCaptureAudioData", Qt::DirectConnection,
                                  Q_ARG(QByteArray, data));
    });
    // Runs right after the engine's slot for the same packet.
    int delivered = 0;
    int analysed = 0;
    QByteArray keys = barKeys(rig.engine);
    std::vector<qint64> latencyNs;
    std::vector<qint64> changedAtNs;
    QObject::connect(&feeder, &Feeder::sigSendCaptureAudioData, &rig.engine, [&](const QByteArray &) {
        const int index = delivered++;
        if (rig.engine.pendingAudioBytes() == 0)
            ++analysed;
        const QByteArray now = barKeys(rig.engine);
        if (now != keys) {
            keys = now;
            changedAtNs.push_back(nowNs());
            latencyNs.push_back(index);
        }
    });
    feeder.start();
    while (!feeder.isFinished())
        runEventLoop(100);
    runEventLoop(200);
    for (size_t i = 0; i < latencyNs.size(); ++i)
        latencyNs[i] = changedAtNs[i] - feeder.emittedNs[size_t(latencyNs[i])];

    std::printf("packet to bar change: %d packets, %d analysed, %zu bar changes; median %.2f ms, p99 %.2f ms, "
                "max %.2f ms (goal under 50 ms)\n",
                delivered, analysed, latencyNs.size(), median(latencyNs) / 1e6, percentile(latencyNs, 0.99) / 1e6,
                percentile(latencyNs, 1.0) / 1e6);
    rig.engine.setMusicRhythmEnabled(false);
    rig.streamOff();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApp app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? qMax(1, args[1].toInt()) : 10;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtDebugMsg && type != QtInfoMsg && !msg.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    DDataManager::getInstance()->loadThemeColors(0);

    measureSpectrum();
    {
        Rig rig;
        if (!rig.ok || !rig.view.keyGrid[0][0]) {
            std::fprintf(stderr, "cannot open the virtual keyboard or build the view of %s\n", qPrintable(Model));
            return 1;
        }
        measureEffect(app, rig, seconds);
        measurePacketToBar(rig, seconds);
    }
    return 0;
}

#include "bench_music.moc"
