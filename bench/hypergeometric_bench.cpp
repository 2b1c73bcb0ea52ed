// The exact limits at 80, 90 and 95 percent, as the unrestricted attribute appraisal runs them,
// from a small sample of the largest universe to a sample of nearly all of it.  Goals for all
// three levels on one core: 0.36 ms with a sample of 400, 1.5 ms for N = 100,000 with a sample of
// 3,000, 3 ms for a sample of 400,000, 10 ms for 4,000,000 and for 2,147,483,000.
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

constexpr std::int32_t kLargestUniverse = 2147483647;

void LargestUniverseSample400(benchmark::State& state) {
    threeLevels(state, kLargestUniverse, 400, 3);
}
void Universe100000Sample3000(benchmark::State& state) {
    threeLevels(state, 100000, 3000, 1500);
}
void LargestUniverseSample400000(benchmark::State& state) {
    threeLevels(state, kLargestUniverse, 400000, 200000);
}
void LargestUniverseSample4000000(benchmark::State& state) {
    threeLevels(state, kLargestUniverse, 4000000, 2000000);
}
void LargestUniverseSampleNearUniverse(benchmark::State& state) {
    threeLevels(state, kLargestUniverse, 2147483000, 2147483000 / 2);
}

} // namespace

BENCHMARK(LargestUniverseSample400)->Unit(benchmark::kMillisecond);
BENCHMARK(Universe100000Sample3000)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestUniverseSample400000)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestUniverseSample4000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestUniverseSampleNearUniverse)->Unit(benchmark::kMillisecond);
