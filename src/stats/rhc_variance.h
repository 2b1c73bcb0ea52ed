// The Rao-Hartley-Cochran (RHC) estimate of a total and its variance (Rao, Hartley and Cochran
// 1962, JRSS B 24; Cochran 1977, Sampling Techniques, 3rd ed., chapter 9A).  The units of the
// population were split at random into groups and one unit was drawn from each group with
// probability proportional to its size z; unit i stands for its group g:
//
//   Yhat = sum (Z_g / z_i) M_i ybar_i
//   V    = c sum (Z_g / Z) (M_i ybar_i Z / z_i - Yhat)^2  +  sum (Z_g / z_i) v_i
//   c    = (sum N_g^2 - N) / (N^2 - sum N_g^2)
//
// with Z the total size, N the number of units in the population and v_i the variance of the
// unit's estimated total M_i ybar_i from the lower stages.
//
// How each design uses it (one value column per call; a caller with several value kinds calls
// once per kind):
// - Two stages, a simple random sample inside each unit: build each unit with
//   simpleRandomUnit (M_i, m_i, the sum of the values and their squared deviations) and call
//   RHCVarianceEstimate.  Z and N default to the sums of Z_g and N_g.
// - Counts (attribute samples): the same, with the count a_i of items that have the attribute
//   as the sum, so that the unit mean is p_i = a_i / m_i, and its squared deviations from
//   squaredDeviationsFromSums(a_i, q_i, m_i) (q_i = a_i for items scored 0 or 1).
// - Three stages: RHCNestedVarianceEstimate.  Inside each primary unit the secondary units are
//   the units (built with simpleRandomUnit); Z and N are the sums of their groups' sizes Z_g and
//   counts N_g, the total size and the number of secondary units that the second-stage draw
//   split into groups.  These equal the primary unit's size and count of secondary units when
//   the unit file holds them consistently; when it does not (a size measured on another date or
//   by another measure), only the sums keep the variance unbiased.  The primary unit then enters
//   the first stage with its estimate as mean (elementCount 1) and its total variance as
//   lower-stage variance.
#pragma once

#include "platform/result.h"
#include "stats/normal_limits.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane::stats {

// One sampled unit as the estimator sees it.  Its estimated total is elementCount x mean; its
// lower-stage variance is withinScale x withinVariance (kept apart so that the two-stage
// within term is multiplied in its own order: ((M / m) x (M - m)) x (Z_g / z) x s^2).
struct RHCUnit {
    double size = 0.0;               // z_i, positive
    double groupSize = 0.0;          // Z_g, total size of the unit's random group, positive
    std::int64_t groupUnitCount = 0; // N_g, units in that group, at least 1
    double elementCount = 1.0;       // M_i; 1 when mean already is the unit's estimated total
    double mean = 0.0;               // ybar_i, per element
    double withinScale = 0.0;        // (M_i / m_i)(M_i - m_i); 1 for a nested unit
    double withinVariance = 0.0;     // s_i^2; the total variance of a nested unit
};

// A unit whose M elements were sampled by simple random sampling without replacement, m of them
// (0 <= m <= M), with the sum of the m values and the sum of their squared deviations about
// their mean.  The mean is sum / m (0 when m is 0); s^2 = deviations / (m - 1) whenever m >= 2,
// whatever the sum (values of +5 and -5 vary although they cancel); with m < 2 there is no
// within-unit variance.
RHCUnit simpleRandomUnit(double size, double groupSize, std::int64_t groupUnitCount,
                         std::int64_t elementCount, std::int64_t sampleCount, double sum,
                         double squaredDeviations);

// sum of squares - sum^2 / m, for callers that hold only power sums (m > 0); never below 0, so
// that rounding cannot make a variance of equal values negative.
double squaredDeviationsFromSums(double sum, double sumSquares, std::int64_t count);

// Overrides of the population figures.  Left empty, Z is the sum of Z_g and N the sum of N_g
// over the sampled units (each group supplied one unit).
struct RHCOptions {
    std::optional<double> totalSize;                 // Z
    std::optional<std::int64_t> populationUnitCount; // N
};

// The figures of one unit, in the order of the units given.
struct RHCUnitFigures {
    double mean = 0.0;     // ybar_i
    double estimate = 0.0; // (Z_g / z_i) x ybar_i x M_i, the unit's share of Yhat
    double variance = 0.0; // s_i^2 (withinVariance as given)
    double within = 0.0;   // (Z_g / z_i) x v_i
    double between = 0.0;  // c (Z_g / Z) (M_i ybar_i Z / z_i - Yhat)^2
    double total = 0.0;    // within + between
};

struct RHCEstimate {
    std::vector<RHCUnitFigures> units;
    double estimate = 0.0;      // Yhat, the unit estimates added in unit order
    double within = 0.0;        // sum of the within components
    double between = 0.0;       // sum of the between components
    double totalVariance = 0.0; // between + within
    double standardError = 0.0; // square root of the total variance (of the total, not a mean)
    std::array<ConfidenceLimits, 3> limits{}; // 80, 90, 95 percent: z x standard error about Yhat
    double totalSize = 0.0;                   // Z
    std::int64_t populationUnitCount = 0;     // N
    double groupCountSquares = 0.0;           // sum of N_g^2
    double betweenCoefficient = 0.0;          // c
};

// The RHC estimate of one value column.  Fails, with a message, when the between coefficient
// has no value: fewer than two sampled units, or (with overrides) N^2 not above sum N_g^2.
Result<RHCEstimate> RHCVarianceEstimate(const std::vector<RHCUnit>& units,
                                        const RHCOptions& options = {});

// A primary unit of a three-stage sample: its first-stage figures and its sampled secondary
// units (built with simpleRandomUnit from their items).
struct RHCPrimaryUnit {
    double size = 0.0;                   // z_i
    double groupSize = 0.0;              // Z_g of its first-stage group
    std::int64_t groupUnitCount = 0;     // N_g of that group
    std::vector<RHCUnit> secondaryUnits; // in reading order
};

struct RHCNestedEstimate {
    std::vector<RHCEstimate> primaryUnits; // second stage inside each primary unit
    RHCEstimate overall; // first stage: between is the stage-1 component, within the stages-2-
                         // and-3 component sum (Z_g / z_i) V_i
};

// The three-stage estimate: RHCVarianceEstimate inside each primary unit (Z and N the sums over
// its secondary units' groups), then over the primary units.  Fails naming the primary unit
// (1-based, in the order given) whose second-stage coefficient has no value, or as
// RHCVarianceEstimate at the first stage.
Result<RHCNestedEstimate> RHCNestedVarianceEstimate(const std::vector<RHCPrimaryUnit>& units);

} // namespace tolvane::stats
