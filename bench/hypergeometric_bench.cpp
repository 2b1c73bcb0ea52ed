// The exact limits at 80, 90 and 95 percent, as the unrestricted attribute appraisal runs them.
// Goals: under 5 ms for all three levels with the largest universe and a sample of 400, under
// 50 ms for a sample of 3,000 with 1,500 marked items.
#include "stats/hypergeometric_limits.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void threeLevels(benchmark::State& state, std::int32_t N, std::int32_t n, std::int32_t k) {
    using namespace tolvane::stats;
    for (auto _ : state) {
        for (int percent : {80, 90, 95}) {
            const HypergeometricLevel* level = hypergeometricLevel(percent);
            benchmark::DoNotOptimize(HypergeometricLimits(N, n, k, level->z, level->alphaTwoSided));
        }
    }
}

void LargestUniverseSample400(benchmark::State& state) {
    threeLevels(state, 2147483647, 400, 3);
}
void Universe100000Sample3000(benchmark::State& state) {
    threeLevels(state, 100000, 3000, 1500);
}

} // namespace

BENCHMARK(LargestUniverseSample400)->Unit(benchmark::kMillisecond);
BENCHMARK(Universe100000Sample3000)->Unit(benchmark::kMillisecond);
