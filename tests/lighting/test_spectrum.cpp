// The spectrum analysis of music light: the transform's output layout against
// a plain DFT, silence and a full-scale tone, the window functions and the
// analyser's Idle / Busy / Cancelled state machine.

#include "fftrealwrapper.h"
#include "spectrumanalyser.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <functional>

namespace {

constexpr int N = SpectrumAnalyserThread::SampleCount;

QAudioFormat stereo16(int rate = 44100)
{
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(2);
    f.setSampleSize(16);
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
    return f;
}

// N stereo frames: the first channel from left(i) in -1 .. 1, the second
// channel loud noise that the analysis must not read.
QByteArray stereoBlock(const std::function<double(int)> &left, int frames = N)
{
    QByteArray block(frames * 4, 0);
    uchar *p = reinterpret_cast<uchar *>(block.data());
    for (int i = 0; i < frames; ++i) {
        const qint16 l = qint16(qBound(-32768.0, std::round(left(i) * 32767.0), 32767.0));
        const qint16 r = qint16((i * 7919) % 65536 - 32768);
        qToLittleEndian<qint16>(l, p + 4 * i);
        qToLittleEndian<qint16>(r, p + 4 * i + 2);
    }
    return block;
}

double hann(int i)
{
    return 0.5 * (1.0 - std::cos(2.0 * M_PI * i / (N - 1)));
}

// The spectrum of one block, through the front end.
FrequencySpectrum analyse(const QByteArray &block, const QAudioFormat &format = stereo16())
{
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    analyser.calculate(block, format);
    if (spy.count() != 1)
        return FrequencySpectrum();
    return spy.at(0).at(0).value<FrequencySpectrum>();
}

} // namespace

class TestSpectrum : public QObject
{
    Q_OBJECT

private slots:
    void transformLayoutMatchesPlainDft();
    void spectrumMatchesPlainDft();
    void silenceGivesZeroSpectrum();
    void fullScaleToneAtBinCentreClips();
    void windowFunctions();
    void stateMachine();
    void shortOrNarrowBlockRefused_data();
    void shortOrNarrowBlockRefused();
    void cancelledResultIsDropped();
};

// Real parts at [i], imaginary parts at [2048 + i], unscaled.
void TestSpectrum::transformLayoutMatchesPlainDft()
{
    QVector<float> in(N), out(N);
    for (int i = 0; i < N; ++i)
        in[i] = float(0.3 * std::sin(2 * M_PI * 37.4 * i / N + 0.5) + 0.1 * ((i % 2) ? -1 : 1)
                      + 0.05 * std::cos(2 * M_PI * 1500 * i / N));
    FFTRealWrapper fft;
    fft.calculateFFT(out.data(), in.constData());

    for (int k : {0, 1, 2, 36, 37, 38, 700, 1500, 2046, 2047, 2048}) {
        std::complex<double> sum = 0.0;
        for (int i = 0; i < N; ++i)
            sum += double(in[i]) * std::polar(1.0, -2 * M_PI * double(k) * i / N);
        QVERIFY2(std::abs(out[k] - sum.real()) < 2e-3, qPrintable(QStringLiteral("re %1").arg(k)));
        if (k > 0 && k < N / 2) {
            // The sign convention is the transform's own; only the
            // magnitude counts, so compare the imaginary part's size and
            // that it belongs to this bin.
            QVERIFY2(std::abs(std::abs(out[N / 2 + k]) - std::abs(sum.imag())) < 2e-3,
                     qPrintable(QStringLiteral("im %1: %2 vs %3").arg(k).arg(out[N / 2 + k]).arg(sum.imag())));
        }
    }
}

// Every bin 2..2048 of a mixed signal against a DFT of the windowed first
// channel: 0.15 * ln |X|, bounded to 0..1.
void TestSpectrum::spectrumMatchesPlainDft()
{
    const auto left = [](int i) {
        return 0.05 * std::sin(2 * M_PI * 100.3 * i / N + 0.7) + 0.02 * std::cos(2 * M_PI * 517 * i / N)
               + 0.03 * ((i % 2) ? -1.0 : 1.0);
    };
    const FrequencySpectrum s = analyse(stereoBlock(left));
    QCOMPARE(s.count(), N);

    QVector<double> x(N);
    for (int i = 0; i < N; ++i)
        x[i] = std::round(left(i) * 32767.0) / 32768.0 * double(float(hann(i)));
    int lit = 0;
    for (int k = 2; k <= N / 2; ++k) {
        std::complex<double> sum = 0.0;
        for (int i = 0; i < N; ++i)
            sum += x[i] * std::polar(1.0, -2 * M_PI * double(k) * i / N);
        const double expected = qBound(0.0, 0.15 * std::log(std::abs(sum)), 1.0);
        QVERIFY2(std::abs(s[k].amplitude - expected) < 2e-3,
                 qPrintable(QStringLiteral("bin %1: %2 vs %3").arg(k).arg(s[k].amplitude).arg(expected)));
        QVERIFY(!s[k].clipped);
        QCOMPARE(s[k].phase, 0.0);
        QVERIFY(qFuzzyCompare(s[k].frequency, k * 44100.0 / N));
        lit += expected > 0.1 ? 1 : 0;
    }
    QVERIFY(lit >= 3); // the tones are really there, bin 2048 among them
    QVERIFY(s[N / 2].amplitude > 0.3);
    for (int k : {0, 1, N / 2 + 1, N - 1})
        QCOMPARE(s[k].frequency, 0.0);
}

void TestSpectrum::silenceGivesZeroSpectrum()
{
    const FrequencySpectrum s = analyse(QByteArray(N * 4, 0));
    QCOMPARE(s.count(), N);
    for (int k = 2; k <= N / 2; ++k) {
        QCOMPARE(s[k].amplitude, 0.0);
        QVERIFY(!s[k].clipped);
    }
}

void TestSpectrum::fullScaleToneAtBinCentreClips()
{
    for (int bin : {40, 93, 1000}) {
        const FrequencySpectrum s = analyse(stereoBlock([bin](int i) { return std::sin(2 * M_PI * bin * i / N); }));
        QVERIFY(s.count() == N);
        QVERIFY2(std::abs(s[bin].amplitude - 1.0) < 1e-6, qPrintable(QString::number(bin)));
        QVERIFY(s[bin].clipped);
        QVERIFY(std::abs(s[bin].frequency - bin * 44100.0 / N) < 1e-9);
        // Far from the tone the Hann window leaves almost nothing.
        QVERIFY(s[bin + 200].amplitude < 0.5);
        QVERIFY(!s[bin + 200].clipped);
    }
}

void TestSpectrum::windowFunctions()
{
    SpectrumAnalyserThread worker;
    QCOMPARE(worker.windowFunction(), WindowHann);
    for (int i : {0, 1, 1000, 2047, 2048, N - 1})
        QVERIFY(std::abs(worker.window()[i] - hann(i)) < 1e-6);
    worker.setWindowFunction(WindowNone);
    for (float w : worker.window())
        QCOMPARE(w, 1.0f);
}

void TestSpectrum::stateMachine()
{
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    QVERIFY(analyser.isIdle());
    analyser.abortCalculation(); // idle stays idle
    QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);

    // Busy only while calculate runs; a second calculate from the answer is
    // ignored, an abort from it turns Busy into Cancelled.
    QList<SpectrumAnalyser::State> seen;
    connect(&analyser, &SpectrumAnalyser::spectrumChanged, this, [&] {
        seen << analyser.state();
        analyser.calculate(QByteArray(N * 4, 0), stereo16());
        analyser.abortCalculation();
        seen << analyser.state();
    });
    analyser.calculate(QByteArray(N * 4, 0), stereo16());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(seen, (QList<SpectrumAnalyser::State>{SpectrumAnalyser::Busy, SpectrumAnalyser::Cancelled}));
    QVERIFY(analyser.isIdle());

    analyser.calculate(QByteArray(N * 4 + 100, 0), stereo16());
    QCOMPARE(spy.count(), 2);
    QVERIFY(analyser.isIdle());
}

void TestSpectrum::shortOrNarrowBlockRefused_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleSize");
    QTest::newRow("empty") << 0 << 2 << 16;
    QTest::newRow("one byte short") << N * 4 - 1 << 2 << 16;
    QTest::newRow("mono short") << N * 2 - 2 << 1 << 16;
    QTest::newRow("8-bit frames") << N * 4 << 1 << 8;
}

void TestSpectrum::shortOrNarrowBlockRefused()
{
    QFETCH(int, bytes);
    QFETCH(int, channels);
    QFETCH(int, sampleSize);
    QAudioFormat format = stereo16();
    format.setChannelCount(channels);
    format.setSampleSize(sampleSize);
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    analyser.calculate(QByteArray(bytes, 0), format);
    QCOMPARE(spy.count(), 0);
    QVERIFY(analyser.isIdle());
}

// An abort that arrives before the worker's answer reaches the front end
// drops that answer.
void TestSpectrum::cancelledResultIsDropped()
{
    SpectrumAnalyser analyser;
    auto *worker = analyser.findChild<SpectrumAnalyserThread *>();
    QVERIFY(worker);
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    // Put an abort in front of the front end's own handler.
    QVERIFY(disconnect(worker, SIGNAL(calculationComplete(FrequencySpectrum)), &analyser,
                       SLOT(calculationComplete(FrequencySpectrum))));
    connect(worker, &SpectrumAnalyserThread::calculationComplete, &analyser, [&] { analyser.abortCalculation(); });
    QVERIFY(connect(worker, SIGNAL(calculationComplete(FrequencySpectrum)), &analyser,
                    SLOT(calculationComplete(FrequencySpectrum))));

    analyser.calculate(QByteArray(N * 4, 0), stereo16());
    QCOMPARE(spy.count(), 0);
    QVERIFY(analyser.isIdle());
}

QTEST_GUILESS_MAIN(TestSpectrum)
#include "test_spectrum.moc"
