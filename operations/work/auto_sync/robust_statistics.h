// Medians and spreads that a few wild values do not move.
#pragma once

#include <vector>

struct Spread {
    double median = 0;
    double scale = 0;  // 1.4826 x the median absolute deviation
};

double medianOf(std::vector<double> values);
Spread robustSpread(const std::vector<double>& values);
