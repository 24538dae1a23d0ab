#pragma once

// Spectrum analysis of captured audio for music light.
//
// SpectrumAnalyser is the front end: Idle -> Busy on calculate, Busy ->
// Cancelled on abortCalculation, back to Idle when the calculation ends; a
// cancelled result is not handed on. Its worker, SpectrumAnalyserThread,
// lives on the same thread and is called directly, so a calculation runs to
// its end inside calculate and spectrumChanged is emitted before calculate
// returns.

#include "frequencyspectrum.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QVector>

class FFTRealWrapper;

// A signed 16-bit sample as a value in -1.0 .. 1.0.
inline double int16ToReal(qint16 sample)
{
    return sample / 32768.0;
}

class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int SampleCount = 4096;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

    WindowFunction windowFunction() const { return m_windowFunction; }
    const QVector<float> &window() const { return m_window; }

public slots:
    void setWindowFunction(WindowFunction type);
    // Windows the first channel of SampleCount frames (stride bytesPerSample),
    // transforms it and emits the spectrum of bins 2 .. SampleCount / 2.
    // The buffer must hold SampleCount * bytesPerSample bytes.
    void calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample);

signals:
    void calculationComplete(FrequencySpectrum spectrum);

private:
    void calculateWindow();

    FFTRealWrapper *m_fft;
    const int m_numSamples = SampleCount;
    WindowFunction m_windowFunction = WindowHann;
    QVector<float> m_window;
    QVector<float> m_input;
    QVector<float> m_output;
    FrequencySpectrum m_spectrum;
};

class SpectrumAnalyser : public QObject
{
    Q_OBJECT
public:
    enum State { Idle, Busy, Cancelled };

    explicit SpectrumAnalyser(QObject *parent = nullptr);

    // Analyses one block when idle; otherwise ignored. A block shorter than
    // the worker's SampleCount frames of the format is refused (no spectrum,
    // the state stays Idle).
    void calculate(const QByteArray &buffer, const QAudioFormat &format);
    // A running calculation becomes cancelled; otherwise nothing.
    void abortCalculation();
    bool isIdle() const { return m_state == Idle; }
    State state() const { return m_state; }

signals:
    void spectrumChanged(FrequencySpectrum spectrum);

private slots:
    void calculationComplete(FrequencySpectrum spectrum);

private:
    SpectrumAnalyserThread *m_thread;
    State m_state = Idle;
};
