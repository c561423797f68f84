/*
 * Computes a median and a spread around it that a few extreme values hardly move.
 */
#include "operations/work/auto_sync/robust_statistics.h"

#include <algorithm>
#include <cmath>

double medianOf(std::vector<double> values)
{
    if (values.empty()) return 0;
    const std::size_t middle = values.size() / 2;
    // Reorders the values, hence the copy taken as parameter. Everything before the middle is now
    // no larger, so the maximum there is the other central value.
    std::nth_element(values.begin(), values.begin() + static_cast<long>(middle), values.end());
    double median = values[middle];
    if (values.size() % 2 == 0) {
        const double below = *std::max_element(values.begin(), values.begin() + static_cast<long>(middle));
        median = (median + below) / 2;
    }
    return median;
}

Spread robustSpread(const std::vector<double>& values)
{
    Spread spread;
    spread.median = medianOf(values);
    std::vector<double> deviations;
    deviations.reserve(values.size());
    for (double v : values) deviations.push_back(std::fabs(v - spread.median));
    // Makes the scale equal the standard deviation for normally distributed values. For 1, 2, 3,
    // 4, 100 the median is 3, the median deviation 1 and the scale 1.4826.
    constexpr double kNormalConsistency = 1.4826;
    spread.scale = kNormalConsistency * medianOf(deviations);
    return spread;
}
