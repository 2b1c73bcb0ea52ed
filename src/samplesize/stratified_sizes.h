// Stratified variable sample sizes: the optimum allocation of a given total with the precision
// it achieves, and for an unknown total the size that reaches each requested precision on the
// universe mean, allocated over the strata (Cochran, Sampling Techniques, 3rd ed., 5.5 and 5.9).
#pragma once

#include "platform/result.h"
#include "samplesize/neyman_allocation.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::samplesize {

struct SizeStratum {
    double mean = 0.0;     // M_h, positive
    double stdDev = 0.0;   // S_h, positive
    double universe = 0.0; // N_h, a whole number of at least kMinimumStratumSize
};

struct UniverseFigures {
    double size = 0.0;   // N = sum of N_h
    double mean = 0.0;   // m = sum(M_h N_h) / N
    double stdDev = 0.0; // sqrt(sum N_h (S_h^2 + (M_h - m)^2) / N)
};

// The universe figures.  The standard deviation is taken about the universe mean, not as
// sum(N_h (S_h^2 + M_h^2)) / N - m^2, which cancels to nonsense (or below zero) when the means
// are large beside the deviations.
UniverseFigures universeFigures(const std::vector<SizeStratum>& strata);

// The Neyman shares N_h S_h / sum(N_j S_j), summed in stratum order.
std::vector<double> neymanShares(const std::vector<SizeStratum>& strata);

// A stratum's size as shown, and its mark alone: " (*)" under 30, " (#)" equal to the universe
// size, " (*,#)" both; "---" (no mark) for a size of 0 or less.
struct SizeText {
    std::string text;
    std::string mark;
};
SizeText stratumSizeText(std::int64_t size, double universe);

// A total as shown: digits, with " (*)" when under 30; empty for 0 or less.
std::string totalSizeText(double total);

inline constexpr const char* kValuesTooLarge =
    "The strata values are too large to compute sample sizes.";

// ---- A known total --------------------------------------------------------------------------

inline constexpr int kLevels = 4; // 80, 90, 95, 99 percent

struct KnownTotalAllocation {
    NeymanAllocation allocation;
    std::vector<SizeText> texts;
    double calculatedTotal = 0.0;          // sum of the sizes
    std::vector<double> ratios;            // size / calculatedTotal
    std::array<double, kLevels> precision; // z SE / m at each level, a fraction of the mean
    UniverseFigures universe;
    bool totalDiffers = false; // calculatedTotal is not the requested total
};

// The requested total n (a whole number from 2 per stratum to below one billion) allocated by
// NeymanAllocation; the units the free strata share are n less the fixed strata's sizes, shared
// to the nearest.  The achieved precision is z * sqrt(sum (S_h^2 / n_h)(1 - n_h / N_h)(N_h / N)^2)
// / m at each z (Cochran 5.6).
Result<KnownTotalAllocation> allocateKnownTotal(const std::vector<SizeStratum>& strata,
                                                double requestedTotal,
                                                const std::array<double, kLevels>& z);

// ---- An unknown total -------------------------------------------------------------------------

// The total that brings the precision of the universe mean to e * m at z (Cochran 5.26):
//   n = (sum W_h S_h)^2 / ((e m / z)^2 + sum W_h S_h^2 / N),  W_h = N_h / N,
// and, once strata are fixed, the same for the free strata alone, with the variance the fixed
// strata contribute taken out of (e m / z)^2:
//   n_free = (sum_free W_h S_h)^2 / ((e m / z)^2 - sum_fixed W_h^2 S_h^2 (1 / n_h - 1 / N_h)
//                                   + sum_free W_h S_h^2 / N),
// so that the allocation still reaches the precision asked for.
double requiredFreeUnits(const std::vector<SizeStratum>& strata, const UniverseFigures& universe,
                         double precision, double z, const std::vector<std::int64_t>& sizes,
                         const std::vector<StratumFix>& fixes);

struct UnknownTotalCell {
    NeymanAllocation allocation;
    std::vector<SizeText> texts;
    double total = 0.0; // sum of the sizes
};

// One cell: precision e (a fraction, above 0 and below 1) at z.
Result<UnknownTotalCell> sizeUnknownTotalCell(const std::vector<SizeStratum>& strata,
                                              const UniverseFigures& universe, double precision,
                                              double z);

} // namespace tolvane::samplesize
