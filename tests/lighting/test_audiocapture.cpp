// Loopback capture against a sound server of the test's own (a null sink
// fed with a generated tone): the packets' format and content, start
// without a server, stop while the server is gone, frozen or suspended, and
// repeated stop and start.

#include "dsoundcardaudiocapture.h"

#include "pulseserver.h"
#include "waiting.h"

#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <mutex>

using testsupport::PulseServer;
using testsupport::waitUntil;

namespace {

constexpr int Rate = 44100;
constexpr int FrameBytes = 4; // 2 channels x 16 bits

// Collects what the capture emits, on the capture thread (direct
// connection), so it also sees which thread emitted.
struct PacketLog
{
    explicit PacketLog(DSoundCardAudioCapture &capture)
    {
        QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &capture,
                         [this](QByteArray data) {
                             std::lock_guard<std::mutex> lock(mutex);
                             sizes.append(data.size());
                             bytes.append(data);
                             if (QThread::currentThread() == qApp->thread())
                                 onGuiThread = true;
                             ++count;
                         },
                         Qt::DirectConnection);
    }
    QByteArray take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QByteArray out = bytes;
        bytes.clear();
        sizes.clear();
        return out;
    }
    QVector<int> packetSizes()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sizes;
    }
    int bytesSoFar()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return bytes.size();
    }

    std::mutex mutex;
    QByteArray bytes;
    QVector<int> sizes;
    std::atomic<int> count{0};
    std::atomic<bool> onGuiThread{false};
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

void setServer(const QString &server)
{
    qputenv("PULSE_SERVER", server.toLocal8Bit());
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
};

void TestAudioCapture::startWithoutServerFails()
{
    PulseServer pulse;
    setServer(pulse.absentServer());
    DSoundCardAudioCapture capture;
    PacketLog packets(capture);
    QCOMPARE(capture.start(), -1);
    QVERIFY(!capture.isCapturing());
    QCOMPARE(capture.stop(), 0);
    // A failed start leaves nothing behind that a second one trips over.
    QCOMPARE(capture.start(), -1);
    QVERIFY(!capture.isCapturing());
    QCOMPARE(packets.count.load(), 0);
}

void TestAudioCapture::capturesTheToneInTheAgreedFormat()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());
    QVERIFY(pulse.playTone(1000, 2500));

    DSoundCardAudioCapture capture;
    PacketLog packets(capture);
    QCOMPARE(capture.start(), 0);
    QVERIFY(capture.isCapturing());

    // Queued to a receiver on the GUI thread, as the light engine gets them.
    int queued = 0;
    QObject receiver;
    QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &receiver,
                     [&queued](const QByteArray &) { ++queued; });

    // Half a second of sound after the tone has reached the monitor.
    QVERIFY(waitUntil([&] {
        const QByteArray bytes = packets.take();
        return amplitudeAt(channel(bytes, 0), 1000) > 0.1;
    }, 10000));
    QVERIFY(waitUntil([&] { return packets.bytesSoFar() >= Rate * FrameBytes / 2; }, 10000));
    const QVector<int> sizes = packets.packetSizes();
    const QByteArray bytes = packets.take();
    QVERIFY(capture.isCapturing());
    QVERIFY(!packets.onGuiThread);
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
    const int after = packets.count;
    QTest::qWait(100);
    QCOMPARE(packets.count.load(), after);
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

    DSoundCardAudioCapture capture;
    PacketLog packets(capture);
    QCOMPARE(capture.start(), 0);
    QVERIFY(waitUntil([&] { return packets.count > 0; }, 10000));

    pulse.kill();
    if (noticeFirst)
        QVERIFY(waitUntil([&] { return !capture.isCapturing(); }, 10000));
    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isCapturing());

    // A new server: the engine's poll starts the capture again.
    PulseServer second;
    QVERIFY2(second.start(), qPrintable(second.log()));
    setServer(second.server());
    const int before = packets.count;
    QCOMPARE(capture.start(), 0);
    QVERIFY(waitUntil([&] { return packets.count > before; }, 10000));
    QCOMPARE(capture.stop(), 0);
}

void TestAudioCapture::startAgainstAFrozenServerFails()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());

    DSoundCardAudioCapture capture;
    QCOMPARE(capture.start(), 0);
    // A server that stops answering: stop does not wait for it.
    pulse.freeze(true);
    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isCapturing());
    // It accepts the connection but never answers: start gives up.
    QCOMPARE(capture.start(), -1);
    QVERIFY(!capture.isCapturing());
    pulse.freeze(false);
    QCOMPARE(capture.start(), 0);
    QCOMPARE(capture.stop(), 0);
}

void TestAudioCapture::stopWhileTheSinkIsSuspended()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.log()));
    setServer(pulse.server());

    DSoundCardAudioCapture capture;
    PacketLog packets(capture);
    QVERIFY(pulse.pactl({QStringLiteral("suspend-sink"), PulseServer::sinkName(), QStringLiteral("1")}));
    QCOMPARE(capture.start(), 0);
    QVERIFY(capture.isCapturing());
    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isCapturing());

    // Resumed, the same object captures again.
    QVERIFY(pulse.pactl({QStringLiteral("suspend-sink"), PulseServer::sinkName(), QStringLiteral("0")}));
    QCOMPARE(capture.start(), 0);
    QVERIFY(waitUntil([&] { return packets.count > 0; }, 10000));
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

    DSoundCardAudioCapture capture;
    PacketLog packets(capture);
    for (int round = 0; round < 5; ++round) {
        const int before = packets.count;
        QCOMPARE(capture.start(), 0);
        QVERIFY(capture.isCapturing());
        QVERIFY(waitUntil([&] { return packets.count > before; }, 10000));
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

QTEST_GUILESS_MAIN(TestAudioCapture)
#include "test_audiocapture.moc"
