#include "operations/work/auto_sync/fft_correlation.h"

#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Taylor series of sin and cos for |x| <= pi/4: the terms fall below 1e-17.
void sinCosSeries(double x, double& s, double& c)
{
    const double x2 = x * x;
    double term = x;
    s = x;
    for (int n = 1; n <= 10; ++n) {
        term *= -x2 / ((2 * n) * (2 * n + 1));
        s += term;
    }
    term = 1;
    c = 1;
    for (int n = 1; n <= 10; ++n) {
        term *= -x2 / ((2 * n - 1) * (2 * n));
        c += term;
    }
}

// The first half of the n-th roots of unity, kept for the last length asked:
// the searches transform many signals of one length in a row.
const std::vector<std::complex<double>>& rootsOf(std::size_t n)
{
    static std::vector<std::complex<double>> roots;
    static std::size_t rootsFor = 0;
    if (rootsFor != n) {
        roots.resize(n / 2);
        for (std::size_t k = 0; k < n / 2; ++k) roots[k] = unitRoot(k, n);
        rootsFor = n;
    }
    return roots;
}

}  // namespace

std::size_t fftSize(std::size_t count)
{
    std::size_t size = 1;
    while (size < count) size <<= 1;
    return size;
}

std::complex<double> unitRoot(std::size_t k, std::size_t n)
{
    // Reduce to the first octant by the symmetries of the circle.
    k %= n;
    const std::size_t eighth = n / 8;
    if (n % 8 != 0 || eighth == 0) {
        double s = 0, c = 0;
        const double angle = 2 * kPi * static_cast<double>(k) / static_cast<double>(n);
        // Fold the angle into [-pi, pi] and then by quadrant.
        double a = angle > kPi ? angle - 2 * kPi : angle;
        int quadrant = 0;
        while (a > kPi / 4) {
            a -= kPi / 2;
            ++quadrant;
        }
        while (a < -kPi / 4) {
            a += kPi / 2;
            --quadrant;
        }
        sinCosSeries(a, s, c);
        switch ((quadrant % 4 + 4) % 4) {
        case 0: return {c, s};
        case 1: return {-s, c};
        case 2: return {-c, -s};
        default: return {s, -c};
        }
    }
    const std::size_t octant = k / eighth;
    const std::size_t within = k % eighth;
    double s = 0, c = 0;
    // Angle within the octant, measured from its start or its end.
    const bool mirrored = octant % 2 == 1;
    const std::size_t steps = mirrored ? eighth - within : within;
    sinCosSeries(2 * kPi * static_cast<double>(steps) / static_cast<double>(n), s, c);
    // (cos, sin) of the angle folded into the first octant.
    double x = c, y = s;
    if (mirrored) std::swap(x, y);  // angle pi/4 .. pi/2 from the octant's end
    switch (octant / 2) {
    case 0: return {x, y};
    case 1: return {-y, x};
    case 2: return {-x, -y};
    default: return {y, -x};
    }
}

void fft(Spectrum& values, bool inverse)
{
    const std::size_t n = values.size();
    if (n < 2) return;
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // The roots of the full length; each stage takes every (n / length)-th.
    const std::vector<std::complex<double>>& roots = rootsOf(n);
    std::vector<std::complex<double>> stage(n / 2);
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::size_t half = length / 2;
        const std::size_t stride = n / length;
        // This stage's roots side by side, so the loop below reads them in order.
        for (std::size_t k = 0; k < half; ++k) stage[k] = inverse ? roots[k * stride] : std::conj(roots[k * stride]);
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double>* low = &values[start];
            std::complex<double>* high = low + half;
            for (std::size_t k = 0; k < half; ++k) {
                const std::complex<double> w = stage[k];
                const std::complex<double> t = high[k];
                // Written out so no library complex multiplication (with its
                // checks for infinities) is involved.
                const std::complex<double> v(t.real() * w.real() - t.imag() * w.imag(),
                                             t.real() * w.imag() + t.imag() * w.real());
                high[k] = low[k] - v;
                low[k] += v;
            }
        }
    }
    if (inverse) {
        const double scale = 1.0 / static_cast<double>(n);
        for (std::complex<double>& value : values) value *= scale;
    }
}

Spectrum realSpectrum(const std::vector<double>& signal, std::size_t size)
{
    Spectrum values(size);
    for (std::size_t i = 0; i < signal.size() && i < size; ++i) values[i] = signal[i];
    fft(values, false);
    return values;
}

void correlatePair(const std::vector<double>& first, const std::vector<double>& second, const Spectrum& b,
                   std::vector<double>& firstResult, std::vector<double>& secondResult)
{
    const std::size_t n = b.size();
    Spectrum both(n);
    for (std::size_t i = 0; i < n; ++i)
        both[i] = {i < first.size() ? first[i] : 0.0, i < second.size() ? second[i] : 0.0};
    fft(both, false);
    // A real signal's spectrum is conjugate-symmetric, which splits the two:
    // F = (Z[k] + conj Z[n-k]) / 2 and S = (Z[k] - conj Z[n-k]) / 2i. Then
    // conj(F) B + i conj(S) B transforms back to the two correlations as
    // real and imaginary parts.
    Spectrum product(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::complex<double> z = both[k];
        const std::complex<double> mirror = std::conj(both[(n - k) % n]);
        const std::complex<double> f = (z + mirror) * 0.5;
        const std::complex<double> d = (z - mirror) * 0.5;  // = i S
        const std::complex<double> s(d.imag(), -d.real());  // S = d / i
        const std::complex<double> bk = b[k];
        const std::complex<double> cf(f.real() * bk.real() + f.imag() * bk.imag(),
                                      f.real() * bk.imag() - f.imag() * bk.real());
        const std::complex<double> cs(s.real() * bk.real() + s.imag() * bk.imag(),
                                      s.real() * bk.imag() - s.imag() * bk.real());
        product[k] = {cf.real() - cs.imag(), cf.imag() + cs.real()};
    }
    fft(product, true);
    firstResult.resize(n);
    secondResult.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        firstResult[i] = product[i].real();
        secondResult[i] = product[i].imag();
    }
}
