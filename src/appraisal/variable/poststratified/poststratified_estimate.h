// The poststratified estimate of one sample: per stratum the mean, the standard deviation, the
// estimated total N_h x mean and its share of the variance of the overall total; overall the
// sum of the strata's totals with the poststratified standard error (Cochran 5A.9); for both the
// normal limits at 80, 90 and 95 percent.  Standard errors here are those of totals.
#pragma once

#include "appraisal/variable/sample_moments.h"
#include "datasources/universe_sizes.h"
#include "state/codes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::variable {

// One value kind of one stratum.
struct PoststratumKind {
    double sum = 0.0;
    long nonzeroCount = 0;
    double mean = 0.0;                  // sum / n_h; 0 without a nonzero value
    double pointEstimate = 0.0;         // N_h x mean
    double stdDev = 0.0;                // divisor n_h - 1; 0 for n_h < 2 or values all equal
    double variance = 0.0;              // the stratum's share of the variance of the overall total
    double stdErr = 0.0;                // sqrt(variance) when stdDev > 0 and n_h > 1, else 0
    std::array<double, 3> precision{};  // z x stdErr; 0 without a nonzero value
    std::array<double, 3> lowerLimit{}; // estimate - precision; 0 without a nonzero value
    std::array<double, 3> upperLimit{}; // estimate + precision; 0 without a nonzero value
};

struct Poststratum {
    std::int64_t sampleSize = 0;          // n_h
    std::int64_t universeSize = 0;        // N_h
    std::array<PoststratumKind, 3> kinds; // examined, audited, difference (one column: first)
};

// The overall figures of one value kind.
struct PoststratifiedKindTotal {
    double sum = 0.0;
    std::int64_t nonzeroCount = 0;
    double pointEstimate = 0.0;         // the sum of the strata's estimates
    double weightedSum = 0.0;           // A = sum W_h s_h^2
    double complementSum = 0.0;         // B = sum (1 - W_h) s_h^2
    double stdErr = 0.0;                // N sqrt((1 - n/N)/n A + B/n^2) when A > 0, else 0
    std::array<double, 3> precision{};  // 0 when A is 0
    std::array<double, 3> lowerLimit{}; // 0 when A is 0
    std::array<double, 3> upperLimit{}; // 0 when A is 0
};

struct PoststratifiedResults {
    state::DataFormatCode format = state::DataFormatCode::Examined;
    std::vector<Poststratum> strata; // stratum h at index h - 1
    std::int64_t sampleSize = 0;     // n, the sum of n_h
    std::int64_t universeSize = 0;   // N, the sum of N_h
    // Examined, audited, difference; a one-column format forms the first only.
    std::array<PoststratifiedKindTotal, 3> overall;
};

// Estimates every stratum from its items and sizes (two lists of equal length, at least one
// stratum, every n_h from 1 to N_h), then the overall totals.
PoststratifiedResults estimatePoststratified(const std::vector<GroupSample>& strata,
                                             const std::vector<datasources::GroupSizes>& sizes,
                                             state::DataFormatCode format);

} // namespace tolvane::appraisal::variable
