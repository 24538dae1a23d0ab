#include "fftrealwrapper.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <fftw3.h>
#include <new>

namespace {

// The FFTW planner is not reentrant; executing a plan is.
QMutex &plannerLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

FFTRealWrapper::FFTRealWrapper()
{
    QMutexLocker lock(&plannerLock());
    m_in = fftwf_alloc_real(Points);
    m_halfComplex = fftwf_alloc_real(Points);
    if (!m_in || !m_halfComplex)
        throw std::bad_alloc();
    // Estimated, not measured: planning stays quick and leaves the buffers
    // alone, and a 4096-point transform is short either way.
    m_plan = fftwf_plan_r2r_1d(Points, m_in, m_halfComplex, FFTW_R2HC, FFTW_ESTIMATE);
    if (!m_plan)
        throw std::bad_alloc();
}

FFTRealWrapper::~FFTRealWrapper()
{
    QMutexLocker lock(&plannerLock());
    fftwf_destroy_plan(m_plan);
    fftwf_free(m_halfComplex);
    fftwf_free(m_in);
}

void FFTRealWrapper::calculateFFT(float output[], const float input[])
{
    constexpr int Half = Points / 2;
    std::copy(input, input + Points, m_in);
    fftwf_execute(m_plan);
    // Half-complex order is r0 .. r(n/2), then i(n/2 - 1) .. i1: the real
    // parts stay, the imaginary parts are turned round.
    std::copy(m_halfComplex, m_halfComplex + Half + 1, output);
    for (int i = 1; i < Half; ++i)
        output[Half + i] = m_halfComplex[Points - i];
}
