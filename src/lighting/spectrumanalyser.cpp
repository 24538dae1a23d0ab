/*
 * Turns a block of PCM audio into bins with amplitudes between 0 and 1. The front end checks its
 * state and the block size, then invokes the worker, which windows the samples, transforms them
 * and emits the bins. The result comes back through a signal, which also frees the front end for
 * the next block. The worker's buffers are allocated once and overwritten by each calculation.
 */
#include "spectrumanalyser.h"

#include "fftrealwrapper.h"

#include <QtEndian>
#include <QtGlobal>

#include <cmath>

static_assert(SpectrumAnalyserThread::SampleCount == FFTRealWrapper::Points,
              "the analysis length is the transform's length");

// ---- Worker ------------------------------------------------------------------

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent)
    , m_fft(new FFTRealWrapper)
    , m_window(SampleCount, 0.0f)
    , m_input(SampleCount, 0.0f)
    , m_output(SampleCount, 0.0f)
    , m_spectrum(SampleCount)
{
    // The table starts as zeros, which would silence every sample, so it has to be filled before
    // the first calculation.
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread()
{
    delete m_fft;
}

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowFunction = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    for (int i = 0; i < m_numSamples; ++i) {
        double x = 1.0;
        // Hann weights fall to 0 at both ends and approach 1 in the middle: i = 0 and i = 4095
        // both give a cosine of 1, hence 0. Other types keep weight 1.
        if (m_windowFunction == WindowHann)
            x = 0.5 * (1.0 - std::cos(2.0 * M_PI * i / (m_numSamples - 1)));
        m_window[i] = float(x);
    }
}

void SpectrumAnalyserThread::calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample)
{
    Q_ASSERT(bytesPerSample >= 2 && buffer.size() >= m_numSamples * bytesPerSample);
    const uchar *ptr = reinterpret_cast<const uchar *>(buffer.constData());
    for (int i = 0; i < m_numSamples; ++i) {
        // The stride spans a whole frame: in 16-bit stereo it is 4, so sample 1 is read at byte 4
        // and the second channel is skipped.
        const qint16 sample = qFromLittleEndian<qint16>(ptr + i * bytesPerSample);
        m_input[i] = float(int16ToReal(sample) * m_window[i]);
    }

    m_fft->calculateFFT(m_output.data(), m_input.constData());

    const int half = m_numSamples / 2;
    for (int i = 2; i <= half; ++i) {
        FrequencySpectrum::Element &e = m_spectrum[i];
        // At 44100 Hz, bin 2 lies at 2 * 44100 / 4096, about 21.5 Hz.
        e.frequency = double(i * inputFrequency) / m_numSamples;
        const double real = m_output[i];
        // Imaginary parts start at half + 1. The last bin has none, and half + half would index
        // past the end of m_output.
        const double imag = i < half ? double(m_output[half + i]) : 0.0;
        const double magnitude = std::sqrt(real * real + imag * imag);
        double amplitude = 0.15 * std::log(magnitude); // -inf for silence
        // Tested before the bounding below hides it. A magnitude of 100 gives about 0.69; clipping
        // starts near 786, and magnitudes up to 1 end as 0.
        e.clipped = amplitude > 1.0;
        e.amplitude = qBound(0.0, amplitude, 1.0);
    }
    emit calculationComplete(m_spectrum);
}

// ---- Front end -------------------------------------------------------------

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent)
    , m_thread(new SpectrumAnalyserThread(this))
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    const bool ok = connect(m_thread, SIGNAL(calculationComplete(FrequencySpectrum)), this,
                            SLOT(calculationComplete(FrequencySpectrum)));
    if (!ok)
        qt_assert_x("SpectrumAnalyser::SpectrumAnalyser", "CHECKED_CONNECT failed", __FILE__, __LINE__);
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const QAudioFormat &format)
{
    if (m_state != Idle)
        return;
    const int bytesPerSample = format.sampleSize() * format.channelCount() / 8;
    // The worker reads one 16-bit sample per frame: a frame narrower than
    // that, or a block shorter than a full analysis, is refused.
    if (bytesPerSample < 2 || buffer.size() < SpectrumAnalyserThread::SampleCount * bytesPerSample)
        return;
    // Must precede the call: the worker finishes inside it, and the completion slot needs to find
    // Busy to pass the spectrum on. Set afterwards, Busy would never be cleared.
    m_state = Busy;
    QMetaObject::invokeMethod(m_thread, "calculateSpectrum", Qt::AutoConnection, Q_ARG(QByteArray, buffer),
                              Q_ARG(int, format.sampleRate()), Q_ARG(int, bytesPerSample));
}

void SpectrumAnalyser::abortCalculation()
{
    if (m_state == Busy)
        m_state = Cancelled;
}

void SpectrumAnalyser::calculationComplete(FrequencySpectrum spectrum)
{
    // Idle is restored only after the emit, so a directly connected receiver that calls calculate
    // from its slot is ignored.
    if (m_state == Busy)
        emit spectrumChanged(spectrum);
    m_state = Idle;
}
