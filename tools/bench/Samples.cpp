#include "bench/Samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double Samples::Mean() const {
    return _values.empty() ? 0 : std::reduce(_values.begin(), _values.end()) / static_cast<double>(_values.size());
}

double Samples::Percentile(double share) const {
    if (_values.empty()) return 0;
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // The nearest rank: the smallest value with at least that share of the samples at or below it.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}
