// Records the exact hypergeometric limits over a fixed list of inputs, one line a case:
//   N;n;k;percent;sides;rules;status;lower;upper
// (sides 1 or 2; rules A for the attribute appraisal, S for the sample-size search; status as
// in LimitSearchStatus, lower and upper given only when it is "complete").  The list is the
// same on every run (fixed seed, no library distributions), so shards made by several processes
// can be joined:
//   record_hypergeometric_limits FIRST COUNT    (FIRST is 0-based; COUNT 0 lists every case)
// It made tests/fixtures/exact_limits/limits-table.txt; the table test reads that file and
// checks that the search still gives every line.
#include "limit_status_text.h"
#include "stats/hypergeometric_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <vector>

namespace {

using namespace tolvane::stats;

struct Triple {
    std::int32_t N, n, k;
};

struct Row {
    Triple t;
    int percent;
    int sides;
    LimitSearchRules rules;
};

// Samples up to this size keep every case of the term-by-term search within seconds.
constexpr std::int32_t kLargestRecordedSample = 200000;
constexpr std::int32_t kLargestUniverse = 2147483647;

class Draw {
public:
    double unit() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }
    // Whole number from lo to hi, spread evenly over the orders of magnitude.
    std::int32_t logUniform(std::int32_t lo, std::int32_t hi) {
        const double value = std::exp(
            std::log(static_cast<double>(lo)) +
            unit() * (std::log(static_cast<double>(hi) + 1) - std::log(static_cast<double>(lo))));
        return std::clamp(static_cast<std::int32_t>(value), lo, hi);
    }
    std::int32_t uniform(std::int32_t lo, std::int32_t hi) {
        return std::clamp(
            lo + static_cast<std::int32_t>(unit() * (static_cast<double>(hi) - lo + 1)), lo, hi);
    }

private:
    std::mt19937_64 random_{20260412};
};

std::vector<Triple> allTriples() {
    std::vector<Triple> triples;
    // Edges: the smallest universes whole, the largest with the smallest samples.
    for (std::int32_t N = 2; N <= 6; ++N) {
        for (std::int32_t n = 2; n <= N; ++n) {
            for (std::int32_t k = 0; k <= n; ++k) {
                triples.push_back({N, n, k});
            }
        }
    }
    for (std::int32_t N : {kLargestUniverse, kLargestUniverse - 1, 1000000000}) {
        for (std::int32_t n : {2, 3, 10, 400, 3000}) {
            for (std::int32_t k : {0, 1, n / 2, n - 1, n}) {
                triples.push_back({N, n, k});
            }
        }
    }
    // A few larger samples, each taking seconds (the benchmarks' cases among them).
    const Triple large[] = {
        {kLargestUniverse, 400000, 200000},   {kLargestUniverse, 1000000, 3},
        {kLargestUniverse, 1000000, 999990},  {1500000, 1000000, 123456},
        {kLargestUniverse, 4000000, 2000000},
    };
    triples.insert(triples.end(), std::begin(large), std::end(large));
    Draw draw;
    for (int i = 0; i < 640; ++i) {
        const std::int32_t N = draw.logUniform(2, kLargestUniverse);
        const std::int32_t cap = std::min(N, kLargestRecordedSample);
        // Mostly samples over the orders of magnitude; some close to the whole universe.
        std::int32_t n = draw.logUniform(2, cap);
        if (draw.unit() < 0.15) {
            n = std::max(2, cap - draw.logUniform(1, std::max(1, cap / 2)) + 1);
        }
        std::int32_t k = 0;
        const double kind = draw.unit();
        if (kind < 0.1) {
            k = 0;
        } else if (kind < 0.2) {
            k = n;
        } else if (kind < 0.3) {
            k = draw.logUniform(1, n);
        } else if (kind < 0.4) {
            k = n - draw.logUniform(1, n);
        } else {
            k = draw.uniform(0, n);
        }
        triples.push_back({N, n, k});
    }
    return triples;
}

// Every level and side each caller runs: the appraisal two-sided at 80, 90 and 95 and one-sided
// where it offers that (no marked item, or all marked); the sample-size search two-sided at 80,
// 90, 95 and 99.
std::vector<Row> allRows() {
    std::vector<Row> rows;
    for (const Triple& t : allTriples()) {
        for (int percent : {80, 90, 95}) {
            rows.push_back({t, percent, 2, LimitSearchRules::Appraisal});
        }
        if (t.k == 0 || t.k == t.n) {
            for (int percent : {80, 90, 95}) {
                rows.push_back({t, percent, 1, LimitSearchRules::Appraisal});
            }
        }
        for (int percent : {80, 90, 95, 99}) {
            rows.push_back({t, percent, 2, LimitSearchRules::SampleSizeSearch});
        }
    }
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Row> rows = allRows();
    const long first = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
    const long total = static_cast<long>(rows.size());
    if (count <= 0 || first + count > total) {
        count = total - first;
    }
    for (long i = first; i < first + count; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        const HypergeometricLevel* level = hypergeometricLevel(row.percent);
        const double alpha = row.sides == 1 ? level->alphaOneSided : level->alphaTwoSided;
        const HypergeometricLimitsResult result =
            HypergeometricLimits(row.t.N, row.t.n, row.t.k, level->z, alpha, row.rules);
        std::printf("%d;%d;%d;%d;%d;%c;%s;", row.t.N, row.t.n, row.t.k, row.percent, row.sides,
                    row.rules == LimitSearchRules::Appraisal ? 'A' : 'S',
                    limitStatusText(result.status));
        if (result.complete()) {
            std::printf("%d;%d\n", result.lower, result.upper);
        } else {
            std::printf(";\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
