#pragma once

// Statistics the benchmark programs add to Google Benchmark's own.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orvu::bench {

// The 95th percentile of a benchmark's repetitions (the nearest rank).
inline double percentile95(const std::vector<double>& values) {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace orvu::bench
