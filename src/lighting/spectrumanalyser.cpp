#include "spectrumanalyser.h"

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent)
{
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const QAudioFormat &format)
{
    Q_UNUSED(buffer)
    Q_UNUSED(format)
    // No analysis worker yet: a block is accepted only while idle and the
    // calculation ends at once without a spectrum.
}

void SpectrumAnalyser::abortCalculation()
{
    if (m_state == Busy)
        m_state = Cancelled;
}
