// Cross-correlation of two real signals through a radix-2 FFT. Only the four
// arithmetic operations and square roots are used, so a build for another
// processor gives the same numbers.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

using Spectrum = std::vector<std::complex<double>>;

// The smallest power of two that is at least `count` (1 for 0).
std::size_t fftSize(std::size_t count);

// cos and sin of 2*pi*k/n, from a series on the first octant.
std::complex<double> unitRoot(std::size_t k, std::size_t n);

// In-place transform of a power-of-two length; `inverse` conjugates the
// roots and divides by the length.
void fft(Spectrum& values, bool inverse);

// The spectrum of a real signal zero-padded to `size`.
Spectrum realSpectrum(const std::vector<double>& signal, std::size_t size);

// The correlations of two real signals with the one whose spectrum is `b`:
// c[lag] = sum over t of signal[t] * b[t + lag], for every lag of the padded
// length (a negative lag wraps to size + lag), at the cost of one: both go
// through one transform as the real and the imaginary part, and both results
// come back through one.
void correlatePair(const std::vector<double>& first, const std::vector<double>& second, const Spectrum& b,
                   std::vector<double>& firstResult, std::vector<double>& secondResult);
