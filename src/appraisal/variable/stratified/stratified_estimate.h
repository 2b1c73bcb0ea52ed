// The stratified estimate of one sample: per stratum the mean-per-unit figures with Student t
// limits (n_h - 1 degrees of freedom), and the stratified total of every value kind with its
// standard error and normal limits (Cochran, Sampling Techniques, 3rd ed., section 5.3).
#pragma once

#include "appraisal/variable/mean_per_unit_estimate.h"
#include "appraisal/variable/sample_moments.h"
#include "datasources/universe_sizes.h"
#include "platform/result.h"
#include "state/codes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::variable {

// The stratified total of one value kind.
struct StratifiedKindTotal {
    double sum = 0.0;                  // of the sample values, over all strata
    std::int64_t nonzeroCount = 0;     // of the sample values, over all strata
    double pointEstimate = 0.0;        // sum over strata of N_h x mean_h
    double variance = 0.0;             // sum over strata of N_h (N_h - n_h) s_h^2 / n_h
    double stdErr = 0.0;               // sqrt(variance); 0 without a nonzero value
    std::array<double, 3> precision{}; // z x stdErr at 80, 90, 95 percent
    std::array<double, 3> lowerLimit{};
    std::array<double, 3> upperLimit{};
};

struct StratifiedResults {
    state::DataFormatCode format = state::DataFormatCode::Examined;
    std::vector<GroupEstimate> strata;          // stratum h at index h - 1
    std::int64_t sampleSize = 0;                // sum of n_h
    std::int64_t universeSize = 0;              // sum of N_h
    std::array<StratifiedKindTotal, 3> overall; // examined, audited, difference
};

// Estimates every stratum from its items and sizes (the two lists of equal length, one entry a
// stratum, n_h <= N_h), then the stratified totals.  Fails only when a t value cannot be found.
Result<StratifiedResults> estimateStratified(const std::vector<GroupSample>& strata,
                                             const std::vector<datasources::GroupSizes>& sizes,
                                             state::DataFormatCode format);

} // namespace tolvane::appraisal::variable
