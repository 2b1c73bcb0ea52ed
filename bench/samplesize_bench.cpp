// The attribute sample-size search at all four levels with the most conservative rate and the
// narrowest range the form accepts: the largest universe (N = 999,999,999: sizes 16,622 to
// 66,541; goal under 100 ms of CPU) and N = 1,000,000 (sizes 16,350 to 62,404; goal under
// 50 ms), beside a small everyday case.
#include "samplesize/attribute_search.h"

#include <benchmark/benchmark.h>

namespace {

void runSearch(benchmark::State& state, tolvane::samplesize::AttributeSearchInputs inputs) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolvane::samplesize::attributeSampleSizeSearch(inputs));
    }
}

void FourLevelsLargestUniverseRate50Range1(benchmark::State& state) {
    runSearch(state, {50, 1, 999999999, {true, true, true, true}});
}

void FourLevelsUniverseMillionRate50Range1(benchmark::State& state) {
    runSearch(state, {50, 1, 1000000, {true, true, true, true}});
}

void FourLevelsUniverse10000Rate5Range4(benchmark::State& state) {
    runSearch(state, {5, 4, 10000, {true, true, true, true}});
}

} // namespace

BENCHMARK(FourLevelsLargestUniverseRate50Range1)->Unit(benchmark::kMillisecond);
BENCHMARK(FourLevelsUniverseMillionRate50Range1)->Unit(benchmark::kMillisecond);
BENCHMARK(FourLevelsUniverse10000Rate5Range4)->Unit(benchmark::kMillisecond);
