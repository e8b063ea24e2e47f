/*
 * Collects per-frame figures and prints them as one line of JSON. Series stays sorted on
 * insertion, so a percentile is a mere lookup.
 */
#include "playtest/Bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace playtest {

namespace {

std::string summary(const Series& series) {
    return fmt::format(R"({{"median":{:g},"p99":{:g},"max":{:g}}})", series.median(), series.percentile(0.99),
                       series.max());
}

} // namespace

void Series::add(double value) {
    sorted.insert(std::ranges::upper_bound(sorted, value), value);
}

double Series::percentile(double fraction) const {
    // Takes the nearest rank without interpolating: with five values, 0.99 * 4 = 3.96 rounds to
    // index 4, the largest.
    return sorted.empty() ? 0 : sorted[std::lround(fraction * (sorted.size() - 1))];
}

std::string Bench::toJson() const {
    return fmt::format(R"({{"frames":{},"logicMs":{},"frameMs":{},"drawCalls":{},"merges":{},"allocations":{}}})",
                       frames, summary(logicMs), summary(frameMs), summary(drawCalls), summary(merges),
                       summary(allocations));
}

} // namespace playtest
