#pragma once

// Front end of the spectrum analysis of captured audio. Idle -> Busy on
// calculate, Busy -> Cancelled on abortCalculation, back to Idle when a
// calculation ends; a cancelled result is not handed on.
//
// This build has no analysis worker yet: calculate accepts a block only while
// idle and produces no spectrum, so music light stays dark.

#include "frequencyspectrum.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

class SpectrumAnalyser : public QObject
{
    Q_OBJECT
public:
    enum State { Idle, Busy, Cancelled };

    explicit SpectrumAnalyser(QObject *parent = nullptr);

    // Starts the analysis of a block when idle; otherwise ignored.
    void calculate(const QByteArray &buffer, const QAudioFormat &format);
    // A running calculation becomes cancelled; otherwise nothing.
    void abortCalculation();
    bool isIdle() const { return m_state == Idle; }
    State state() const { return m_state; }

signals:
    void spectrumChanged(FrequencySpectrum spectrum);

private:
    State m_state = Idle;
};
