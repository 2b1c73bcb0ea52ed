// The attribute sample-size search at all four levels for a large universe with the most
// conservative rate and a narrow range: N = 1,000,000, p = 50, r = 1 (sizes 16,350 to 62,404).
// Goal: under 1 s for the four levels together.
#include "samplesize/attribute_search.h"

#include <benchmark/benchmark.h>

namespace {

void FourLevelsUniverseMillionRate50Range1(benchmark::State& state) {
    using namespace tolvane::samplesize;
    const AttributeSearchInputs inputs{50, 1, 1000000, {true, true, true, true}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(attributeSampleSizeSearch(inputs));
    }
}

void FourLevelsUniverse10000Rate5Range4(benchmark::State& state) {
    using namespace tolvane::samplesize;
    const AttributeSearchInputs inputs{5, 4, 10000, {true, true, true, true}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(attributeSampleSizeSearch(inputs));
    }
}

} // namespace

BENCHMARK(FourLevelsUniverseMillionRate50Range1)->Unit(benchmark::kMillisecond);
BENCHMARK(FourLevelsUniverse10000Rate5Range4)->Unit(benchmark::kMillisecond);
