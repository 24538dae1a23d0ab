#pragma once

// The fixed-length real FFT of the spectrum analysis: 4096 points, single
// precision, planned once per object and run on its own aligned buffers.
//
// Output layout of calculateFFT (unscaled, as the transform computes it):
//   output[i]        real part of bin i, 0 <= i <= 2048
//   output[2048 + i] imaginary part of bin i, 0 < i < 2048

struct fftwf_plan_s;

class FFTRealWrapper
{
public:
    static constexpr int Points = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper &) = delete;
    FFTRealWrapper &operator=(const FFTRealWrapper &) = delete;

    // input and output hold Points floats each.
    void calculateFFT(float output[], const float input[]);

private:
    float *m_in = nullptr;
    float *m_halfComplex = nullptr;
    fftwf_plan_s *m_plan = nullptr;
};
