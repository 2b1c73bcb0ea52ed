// Attribute (error-rate) sample sizes by the width of exact two-sided confidence intervals:
// for a trial size n the anticipated rate is assumed found in the sample, and the width of the
// exact hypergeometric interval on the universe count, as a fraction of the universe, is
// compared with the desired precision range.  The search starts from the normal-approximation
// size with the finite-population correction, steps until the precision is bracketed, bisects,
// and takes the neighbour whose width lies closer to the precision.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::samplesize {

inline constexpr int kAttributeLevels = 4;

// The size of a level that was not computed (shown as "---").
inline constexpr std::int32_t kAttributeNotComputed = -99;

struct AttributeLevel {
    int confidence; // percent
    double z;       // five-decimal quantile: places the start size and the limit searches
    double tail;    // two-sided tail of each limit
};

// Level 0..3: 80, 90, 95 and 99 percent, in the order of the search, with the quantiles and
// tails of the exact limits.
AttributeLevel attributeLevel(int level);

struct AttributeSearchInputs {
    double ratePercent = 0.0;                    // anticipated rate of occurrence, 0.5 to 98
    double rangePercent = 0.0;                   // desired precision range (full width), 1 to 99
    std::int32_t universe = 0;                   // 1 to 999,999,999
    std::array<bool, kAttributeLevels> levels{}; // which levels to search
};

struct AttributeSearchResult {
    std::array<std::int32_t, kAttributeLevels> sizes{kAttributeNotComputed, kAttributeNotComputed,
                                                     kAttributeNotComputed, kAttributeNotComputed};
    bool underThirty = false;             // a searched size lies from 1 to 29
    std::vector<std::string> diagnostics; // lines written on the form by stopped evaluations
};

// The normal-approximation start size
//   (p/100 N (1 - p/100)) / ((r / (200 z))^2 (N - 1) + p (100 - p) / 10000),
// rounded half to even into a 32-bit integer; nothing when it does not fit.
std::optional<std::int32_t> attributeStartSize(double ratePercent, double rangePercent,
                                               std::int32_t universe, double z);

// The step of the bracketing: start / 10 rounded half to even (5 gives 0, 15 and 25 give 2).
std::int32_t attributeStep(std::int32_t start);

// What one width evaluation gives: a width, or a stop with the line to write on the form, in
// which case the search goes on with the last width it kept.
struct TrialWidth {
    std::optional<double> width;
    std::string message;
};

// Width of the interval at trial size n (2 <= n <= universe) for level `level` (0-based).
using TrialWidthFunction = std::function<TrialWidth(std::int32_t n, int level)>;

// The search for every asked-for level, with widths from `widthAt`.  A level whose start size
// or step is 0, whose trial size falls below 2, or whose start size or a midpoint does not fit
// 32 bits keeps kAttributeNotComputed; a level whose trial size passes the universe takes the
// universe size (without the under-30 test).
AttributeSearchResult searchAttributeSampleSizes(const AttributeSearchInputs& inputs,
                                                 const TrialWidthFunction& widthAt);

// The search with the exact hypergeometric widths.
AttributeSearchResult attributeSampleSizeSearch(const AttributeSearchInputs& inputs);

} // namespace tolvane::samplesize
