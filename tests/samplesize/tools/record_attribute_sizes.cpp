// Records the attribute sample-size search over a fixed list of inputs, one line a case:
//   universe;rate;range;levels;size80;size90;size95;size99;underThirty;diagnostics
// (levels as four 0/1 digits for 80, 90, 95, 99; diagnostics joined by "|").  The list is the
// same on every run (fixed seed), so shards made by several processes can be joined:
//   record_attribute_sizes FIRST COUNT    (FIRST is 0-based; COUNT 0 lists every case)
// It made tests/fixtures/samplesize/attribute-sizes-identity.txt; the identity test reads that
// file and checks that the search still gives every line.
#include "samplesize/attribute_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

struct Case {
    std::int32_t universe;
    std::string rate;  // as a user types it, at most three decimals
    std::string range; // the same
    std::array<bool, 4> levels;
};

std::string decimalText(long thousandths) {
    std::string text = std::to_string(thousandths / 1000);
    const long fraction = thousandths % 1000;
    if (fraction != 0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, ".%03ld", fraction);
        std::string tail = digits;
        while (tail.back() == '0') {
            tail.pop_back();
        }
        text += tail;
    }
    return text;
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    const std::array<bool, 4> all{true, true, true, true};
    // Edges: the smallest and largest universes, rates and ranges the form accepts.
    const std::int32_t universes[] = {1,     2,      3,       5,         10,       29,
                                      30,    31,     40,      100,       999,      1000,
                                      10000, 100000, 1000000, 123456789, 999999999};
    const char* rates[] = {"0.5", "1", "50", "97.999", "98"};
    const char* ranges[] = {"1", "1.001", "50", "98.999", "99"};
    for (std::int32_t universe : universes) {
        for (const char* rate : rates) {
            for (const char* range : ranges) {
                cases.push_back({universe, rate, range, all});
            }
        }
    }
    // Random inputs across the whole range: universes spread evenly over the orders of
    // magnitude, rates evenly, ranges over the orders of magnitude, some levels left out.
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 800; ++i) {
        const double logUniverse = unit(random) * std::log(999999999.0);
        const auto universe =
            std::min<std::int32_t>(999999999, static_cast<std::int32_t>(std::exp(logUniverse)));
        const long rate = 500 + static_cast<long>(unit(random) * (98000 - 500));
        const long range = std::lround(std::exp(unit(random) * std::log(99.0)) * 1000);
        std::array<bool, 4> levels = all;
        if (unit(random) < 0.3) {
            const int mask = 1 + static_cast<int>(unit(random) * 15);
            for (int level = 0; level < 4; ++level) {
                levels[static_cast<std::size_t>(level)] = ((mask >> level) & 1) != 0;
            }
        }
        cases.push_back({std::max<std::int32_t>(1, universe), decimalText(rate),
                         decimalText(std::clamp(range, 1000L, 99000L)), levels});
    }
    return cases;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tolvane::samplesize;
    const std::vector<Case> cases = allCases();
    const std::size_t first = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 0;
    std::size_t count = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 0;
    if (count == 0 || first + count > cases.size()) {
        count = cases.size() - std::min(first, cases.size());
    }
    for (std::size_t i = first; i < first + count; ++i) {
        const Case& c = cases[i];
        const AttributeSearchInputs inputs{std::strtod(c.rate.c_str(), nullptr),
                                           std::strtod(c.range.c_str(), nullptr), c.universe,
                                           c.levels};
        const AttributeSearchResult result = attributeSampleSizeSearch(inputs);
        std::printf("%d;%s;%s;", c.universe, c.rate.c_str(), c.range.c_str());
        for (bool level : c.levels) {
            std::printf("%d", level ? 1 : 0);
        }
        for (std::int32_t size : result.sizes) {
            std::printf(";%d", size);
        }
        std::printf(";%d;", result.underThirty ? 1 : 0);
        for (std::size_t d = 0; d < result.diagnostics.size(); ++d) {
            std::printf("%s%s", d == 0 ? "" : "|", result.diagnostics[d].c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
