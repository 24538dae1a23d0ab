// Loopback capture against a sound server of the test's own (a null sink
// fed with a generated tone): the packets' format and content, start
// without a server, stop while the server is gone, frozen or suspended,
// repeated stop and start; the spectrum of captured blocks; and music light
// from the played tone to the frames a virtual keyboard receives.

#include "dsoundcardaudiocapture.h"
#include "lightdealmain.h"
#include "spectrumanalyser.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include "pulseserver.h"
#include "waiting.h"

#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

using testsupport::PulseServer;
using testsupport::waitUntil;

namespace {

constexpr int Rate = 44100;
constexpr int FrameBytes = 4; // 2 channels x 16 bits

// Collects what the capture emits, on the capture thread (direct
// connection), so it also sees which thread emitted. What it collects is
// shared with the connected function, which lives as long as the
// connection: a packet that comes after the log is gone (a capture still
// running at the end of a test, or one a failed check left running) writes
// to what the connection keeps, never to freed memory.
class PacketLog
{
public:
    explicit PacketLog(DSoundCardAudioCapture &capture)
    {
        QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &capture,
                         [log = m_log](QByteArray data) {
                             std::lock_guard<std::mutex> lock(log->mutex);
                             log->sizes.append(data.size());
                             log->bytes.append(data);
                             if (QThread::currentThread() == qApp->thread())
                                 log->onGuiThread = true;
                             ++log->count;
                         },
                         Qt::DirectConnection);
    }
    QByteArray take()
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        QByteArray out = m_log->bytes;
        m_log->bytes.clear();
        m_log->sizes.clear();
        return out;
    }
    QVector<int> packetSizes()
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        return m_log->sizes;
    }
    int bytesSoFar()
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        return m_log->bytes.size();
    }
    int count() const { return m_log->count; }
    bool onGuiThread() const { return m_log->onGuiThread; }

private:
    struct Shared
    {
        std::mutex mutex;
        QByteArray bytes;
        QVector<int> sizes;
        std::atomic<int> count{0};
        std::atomic<bool> onGuiThread{false};
    };
    const std::shared_ptr<Shared> m_log = std::make_shared<Shared>();
};

// A capture that waits for the test's sound server as long as a test waits
// for anything: on a loaded machine the server may take longer to answer
// than the half second the program gives it (that half second is
// startAgainstAFrozenServerFails's subject).
class Capture : public DSoundCardAudioCapture
{
public:
    Capture() { setAnswerTime(testsupport::kDefaultWaitMs); }
};

// One channel of interleaved s16le stereo as numbers.
QVector<double> channel(const QByteArray &bytes, int which)
{
    QVector<double> out;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    for (int i = 0; i + FrameBytes <= bytes.size(); i += FrameBytes)
        out.append(qFromLittleEndian<qint16>(p + i + 2 * which) / 32768.0);
    return out;
}

// Amplitude of one frequency in the samples (Goertzel).
double amplitudeAt(const QVector<double> &samples, double hz)
{
    const double w = 2 * M_PI * hz / Rate;
    const double coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (double x : samples) {
        const double s = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / samples.size();
}

// Whether the samples carry the tone at the amplitude it was played with
// (within a tenth) in every piece of them: a gap or a jump in the stream,
// which a loaded machine may cause (the player or the server late), spoils
// the pieces it falls in.
bool steadyTone(const QVector<double> &samples, double hz, double amplitude, int piece = Rate / 20)
{
    if (samples.size() < piece)
        return false;
    for (int at = 0; at + piece <= samples.size(); at += piece) {
        if (qAbs(amplitudeAt(samples.mid(at, piece), hz) - amplitude) > amplitude / 10)
            return false;
    }
    return true;
}

void setServer(const QString &server)
{
    qputenv("PULSE_SERVER", server.toLocal8Bit());
}

// The format the light engine assumes for captured audio.
QAudioFormat captureFormat()
{
    QAudioFormat format;
    format.setSampleRate(Rate);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

// The centre frequency of an analyser bin (4096 points at 44100 Hz).
double binHz(int bin)
{
    return double(bin) * Rate / SpectrumAnalyserThread::SampleCount;
}

// A virtual keyboard opened by a running transport, as a device link has it.
struct OpenKeyboard
{
    explicit OpenKeyboard(const QString &model)
    {
        HidBackend::install(&bus);
        device = bus.addDevice(VirtualDeviceScenario::keyboard(model));
        hid = std::make_unique<MainHidInterFace>(1, model);
        ok = hid->openHid(device->vendorPath()) == 0;
        if (ok)
            hid->start(QThread::TimeCriticalPriority);
    }
    ~OpenKeyboard()
    {
        hid.reset();
        HidBackend::install(nullptr);
    }

    VirtualHidBus bus;
    VirtualHidDevice *device = nullptr;
    std::unique_ptr<MainHidInterFace> hid;
    bool ok = false;
};

// The engine with its capture state in view.
struct MusicEngine : lightDealMain
{
    using lightDealMain::isAudioCapturing;
};

// Whether the key at row, column is lit in the colours the keyboard shows.
bool keyLit(const QByteArray &keyColors, int row, int column)
{
    const int at = 3 * (row * LightColumns + column);
    return keyColors.size() >= at + 3 && (keyColors[at] || keyColors[at + 1] || keyColors[at + 2]);
}

} // namespace

class TestAudioCapture : public QObject
{
    Q_OBJECT

private slots:
    void startWithoutServerFails();
    void capturesTheToneInTheAgreedFormat();
    void stopWhenTheServerFails_data();
    void stopWhenTheServerFails();
    void startAgainstAFrozenServerFails();
    void stopWhileTheSinkIsSuspended();
    void repeatedStopAndStart();
    void spectrumOfCapturedBlocksPeaksAtTheTone();
    void musicLightLightsTheTonesColumns();
};

void TestAudioCapture::startWithoutServerFails()
{
    PulseServer pulse;
    setServer(pulse.absentServer());
    Capture capture;
    PacketLog packets(capture);
    QCOMPARE(capture.start(), -1);
    QVERIFY(!capture.isCapturing());
    QCOMPARE(capture.stop(), 0);
    // A failed start leaves nothing behind that a second one trips over.
    QCOMPARE(capture.start(), -1);
    QVERIFY(!capture.isCapturing());
    QCOMPARE(packets.count(), 0);
}

void TestAudioCapture::capturesTheToneInTheAgreedFormat()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());
    QVERIFY(pulse.playTone(1000, 2500));

    Capture capture;
    PacketLog packets(capture);
    QCOMPARE(capture.start(), 0);
    QVERIFY(capture.isCapturing());

    // Queued to a receiver on the GUI thread, as the light engine gets them.
    int queued = 0;
    QObject receiver;
    QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &receiver,
                     [&queued](const QByteArray &) { ++queued; });

    // Half a second of sound after the tone has reached the monitor, with
    // both tones steady in it: a stretch that the machine's load broke is
    // passed over for the next one.
    QVERIFY(waitUntil([&] {
        const QByteArray bytes = packets.take();
        return amplitudeAt(channel(bytes, 0), 1000) > 0.1;
    }));
    const int halfSecond = Rate * FrameBytes / 2;
    QVector<int> sizes;
    QByteArray bytes;
    QString heard;
    QVERIFY2(waitUntil([&] {
                 if (packets.bytesSoFar() < halfSecond)
                     return false;
                 sizes += packets.packetSizes();
                 bytes = packets.take().left(halfSecond);
                 heard = QStringLiteral("left %1, right %2")
                             .arg(amplitudeAt(channel(bytes, 0), 1000))
                             .arg(amplitudeAt(channel(bytes, 1), 2500));
                 return steadyTone(channel(bytes, 0), 1000, 0.5) && steadyTone(channel(bytes, 1), 2500, 0.5);
             }),
             qPrintable(heard));
    QVERIFY(capture.isCapturing());
    QVERIFY(!packets.onGuiThread());
    QVERIFY(waitUntil([&] { return queued > 0; }));

    // Packets of 10 ms: 441 frames of 4 bytes.
    for (int size : sizes)
        QCOMPARE(size, 441 * FrameBytes);

    // 44100 Hz, left then right, signed 16-bit little-endian: each channel
    // carries its own tone at the played amplitude and not the other one.
    const QVector<double> left = channel(bytes, 0);
    const QVector<double> right = channel(bytes, 1);
    QVERIFY2(qAbs(amplitudeAt(left, 1000) - 0.5) < 0.05, qPrintable(QString::number(amplitudeAt(left, 1000))));
    QVERIFY2(qAbs(amplitudeAt(right, 2500) - 0.5) < 0.05, qPrintable(QString::number(amplitudeAt(right, 2500))));
    QVERIFY(amplitudeAt(left, 2500) < 0.01);
    QVERIFY(amplitudeAt(right, 1000) < 0.01);

    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isCapturing());
    // The capture thread has ended: nothing is emitted after stop.
    const int after = packets.count();
    QTest::qWait(100);
    QCOMPARE(packets.count(), after);
}

void TestAudioCapture::stopWhenTheServerFails_data()
{
    QTest::addColumn<bool>("noticeFirst");
    // Stop right after the server died, before the capture may have noticed.
    QTest::newRow("stop at once") << false;
    // The failed stream ends capturing by itself; stop then only releases.
    QTest::newRow("failure noticed") << true;
}

void TestAudioCapture::stopWhenTheServerFails()
{
    QFETCH(bool, noticeFirst);
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());
    QVERIFY(pulse.playTone(440, 440));

    Capture capture;
    PacketLog packets(capture);
    QCOMPARE(capture.start(), 0);
    QVERIFY(waitUntil([&] { return packets.count() > 0; }));

    pulse.kill();
    if (noticeFirst)
        QVERIFY(waitUntil([&] { return !capture.isCapturing(); }));
    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isCapturing());

    // A new server: the engine's poll starts the capture again.
    PulseServer second;
    QVERIFY2(second.start(), qPrintable(second.log()));
    setServer(second.server());
    const int before = packets.count();
    QCOMPARE(capture.start(), 0);
    QVERIFY(waitUntil([&] { return packets.count() > before; }));
    QCOMPARE(capture.stop(), 0);
}

void TestAudioCapture::startAgainstAFrozenServerFails()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());

    Capture capture;
    // Longer than any stall of this thread between two starts.
    capture.setRetryPause(3000);
    QCOMPARE(capture.start(), 0);
    // A server that stops answering: stop does not wait for it.
    pulse.freeze(true);
    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isCapturing());
    // It accepts the connection but never answers: start gives up after
    // the program's half second.
    capture.setAnswerTime(500);
    QCOMPARE(capture.start(), -1);
    QVERIFY(!capture.isCapturing());
    pulse.freeze(false);
    // Within the retry pause the server is not asked again, even though it
    // would answer now; after it, start works again.
    QCOMPARE(capture.start(), -1);
    capture.setAnswerTime(testsupport::kDefaultWaitMs);
    QVERIFY(waitUntil([&] { return capture.start() == 0; }));
    QCOMPARE(capture.stop(), 0);
}

void TestAudioCapture::stopWhileTheSinkIsSuspended()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());

    Capture capture;
    PacketLog packets(capture);
    QVERIFY(pulse.pactl({QStringLiteral("suspend-sink"), PulseServer::sinkName(), QStringLiteral("1")}));
    QCOMPARE(capture.start(), 0);
    QVERIFY(capture.isCapturing());
    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isCapturing());

    // Resumed, the same object captures again.
    QVERIFY(pulse.pactl({QStringLiteral("suspend-sink"), PulseServer::sinkName(), QStringLiteral("0")}));
    QCOMPARE(capture.start(), 0);
    QVERIFY(waitUntil([&] { return packets.count() > 0; }));
    QVERIFY(pulse.pactl({QStringLiteral("suspend-sink"), PulseServer::sinkName(), QStringLiteral("1")}));
    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isCapturing());
}

void TestAudioCapture::repeatedStopAndStart()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());
    QVERIFY(pulse.playTone(440, 440));

    Capture capture;
    PacketLog packets(capture);
    for (int round = 0; round < 5; ++round) {
        const int before = packets.count();
        QCOMPARE(capture.start(), 0);
        QVERIFY(capture.isCapturing());
        QVERIFY(waitUntil([&] { return packets.count() > before; }));
        QCOMPARE(capture.stop(), 0);
        QVERIFY(!capture.isCapturing());
        // stop right after start, before any packet could come.
        QCOMPARE(capture.start(), 0);
        QCOMPARE(capture.stop(), 0);
    }
    // A second stop and a start without stop (as the engine's poll does
    // after a failure) are harmless.
    QCOMPARE(capture.stop(), 0);
    QCOMPARE(capture.start(), 0);
    QCOMPARE(capture.start(), 0);
    QVERIFY(capture.isCapturing());
}

void TestAudioCapture::spectrumOfCapturedBlocksPeaksAtTheTone()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());
    // Bin 93 (1001.3 Hz) on the left channel, which the analyser reads;
    // something else on the right one. Soft enough not to clip the bin.
    const int bin = 93;
    QVERIFY(pulse.playTone(binHz(bin), 3000, 0.1));

    Capture capture;
    PacketLog packets(capture);
    QCOMPARE(capture.start(), 0);
    // Packets until the tone is in them, then one block of 4096 frames
    // with the tone steady in it (a block that the machine's load broke is
    // passed over for the next one).
    QVERIFY(waitUntil([&] { return amplitudeAt(channel(packets.take(), 0), binHz(bin)) > 0.05; }));
    const int blockBytes = SpectrumAnalyserThread::SampleCount * FrameBytes;
    QByteArray block;
    QVERIFY(waitUntil([&] {
        if (packets.bytesSoFar() < blockBytes)
            return false;
        block = packets.take().left(blockBytes);
        return steadyTone(channel(block, 0), binHz(bin), 0.1, SpectrumAnalyserThread::SampleCount / 4);
    }));
    QCOMPARE(capture.stop(), 0);

    SpectrumAnalyser analyser;
    QVector<FrequencySpectrum> spectra;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged,
                     [&spectra](FrequencySpectrum s) { spectra.append(s); });
    analyser.calculate(block, captureFormat());
    QCOMPARE(spectra.size(), 1);
    const FrequencySpectrum &s = spectra.first();

    int peak = 2;
    for (int i = 2; i <= SpectrumAnalyserThread::SampleCount / 2; ++i) {
        if (s[i].amplitude > s[peak].amplitude)
            peak = i;
    }
    QCOMPARE(peak, bin);
    QVERIFY(qAbs(s[peak].frequency - binHz(bin)) < 0.01);
    QVERIFY2(s[peak].amplitude > 0.3 && !s[peak].clipped, qPrintable(QString::number(s[peak].amplitude)));
    // Away from the tone (the right channel's 3000 Hz included) the
    // spectrum is far below the peak.
    for (int i = 2; i <= SpectrumAnalyserThread::SampleCount / 2; ++i) {
        if (qAbs(i - bin) > 4)
            QVERIFY2(s[i].amplitude < s[peak].amplitude / 2,
                     qPrintable(QStringLiteral("bin %1: %2").arg(i).arg(s[i].amplitude)));
    }
}

void TestAudioCapture::musicLightLightsTheTonesColumns()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());

    const QString model = QStringLiteral("BalmunRGB");
    OpenKeyboard kb(model);
    QVERIFY(kb.ok);
    MusicEngine engine;
    engine.setHidInterface(kb.hid.get());
    engine.setDeviceModel(model);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.initMusicRhythm(61, 11, 30.0, 930.0);
    const LightEngineState &state = engine.effectState();
    const int bars = state.bars.size();
    QVERIFY(bars >= 3);

    // A loud tone at a bin centre in the middle of the middle bar.
    const double barWidth = 900.0 / bars;
    const int toneBar = bars / 2;
    const int bin = int(std::lround((30.0 + (toneBar + 0.5) * barWidth) * SpectrumAnalyserThread::SampleCount / Rate));
    QCOMPARE(int((binHz(bin) - 30.0) / barWidth), toneBar);
    QVERIFY(pulse.playTone(binHz(bin), binHz(bin), 0.5));
    // The tone's onset would sound in every bar: music light starts once the
    // tone is steady in the monitor.
    {
        Capture probe;
        PacketLog packets(probe);
        QCOMPARE(probe.start(), 0);
        QVERIFY(waitUntil([&] { return amplitudeAt(channel(packets.take(), 0), binHz(bin)) > 0.4; }));
    }

    // Musical Rhythm, bars rising (direction 2), streamed as software light.
    colorInfoData music;
    music.ledType = LightEffectMusic;
    music.ledModeR = 250;
    music.ledModeG = 120;
    music.ledModeB = 10;
    music.ledBrightness = 4;
    music.ledDirection = 2;
    engine.applyKeyboardLightEffect(music);
    engine.setMusicRhythmEnabled(true);
    // A start that the loaded machine's server answered too late for is
    // tried again by the engine's poll.
    QVERIFY(waitUntil([&] { return engine.isAudioCapturing(); }, testsupport::kLongWaitMs));
    engine.clearLed_WaveFullColor_TabSaveUpdateAll();
    kb.hid->setLightSynchronousStatus(true);
    engine.setLightSynchronize(true);
    engine.setHidSendThreadRunning(true);

    // The columns of each bar.
    QVector<int> firstColumn(bars + 1, 0);
    for (int b = 0; b < bars; ++b)
        firstColumn[b + 1] = firstColumn[b] + state.columnsPerBar.value(b);
    QVERIFY(state.columnsPerBar.value(toneBar) > 0);

    // A frame the keyboard shows with the tone's bar risen above the
    // bottom row (row 5): its second row is lit; the other bars heard
    // nothing: their columns, and those past the last bar, are dark in it.
    // A gap or a jump in the captured stream, which a loaded machine may
    // cause, sounds in every bar for a moment: such a frame is passed over.
    QString differs;
    const auto toneAlone = [&] {
        const QByteArray shown = kb.device->lightFrames().keyColors;
        for (int c = 0; c < LightColumns; ++c) {
            const bool toneColumn = c >= firstColumn[toneBar] && c < firstColumn[toneBar + 1];
            if (toneColumn && !keyLit(shown, 4, c)) {
                differs = QStringLiteral("row 4 column %1 dark").arg(c);
                return false;
            }
            for (int r = 0; r < LightRows && !toneColumn; ++r) {
                if (keyLit(shown, r, c)) {
                    differs = QStringLiteral("row %1 column %2 lit").arg(r).arg(c);
                    return false;
                }
            }
        }
        return true;
    };
    QVERIFY2(waitUntil(toneAlone), qPrintable(differs));

    engine.setMusicRhythmEnabled(false);
    QVERIFY(!engine.isAudioCapturing());
    engine.setHidSendThreadRunning(false);
    engine.setLightSynchronize(false);
    kb.hid->setLightSynchronousStatus(false);
    engine.stopAllThreads();
}

QTEST_GUILESS_MAIN(TestAudioCapture)
#include "test_audiocapture.moc"
