// Normal-approximation confidence limits at 80, 90 and 95 percent: the quantiles that the whole
// program uses, the limits of an estimate with its standard error or its precisions, and the
// precision as a fraction of the estimate.  Nothing here rounds; only the limits of a rate or
// count (NonNegativeConfidenceLimits) are kept from going below 0.
#pragma once

#include <array>
#include <optional>

namespace tolvane::stats {

// Two-sided normal quantiles, digit for digit as the program has always used them (95 percent
// has eleven decimals, the others twelve).  99 percent is offered by the sample-size forms only.
struct NormalZConstants {
    static constexpr double z80 = 1.281551565545;
    static constexpr double z90 = 1.644853626951;
    static constexpr double z95 = 1.95996398454;
    static constexpr double z99 = 2.575829303549;
};

// The appraisal levels in their fixed order: index 0 is 80, 1 is 90, 2 is 95 percent.
inline constexpr std::array<int, 3> kConfidencePercents = {80, 90, 95};
inline constexpr std::array<double, 3> kNormalZ = {NormalZConstants::z80, NormalZConstants::z90,
                                                   NormalZConstants::z95};

// z of a level (80, 90, 95 or 99); std::nullopt for any other.
std::optional<double> normalZ(int percent);

struct ConfidenceLimits {
    double precision = 0.0; // half-width, in the unit of the estimate
    double lower = 0.0;     // estimate - precision
    double upper = 0.0;     // estimate + precision
};

// Per level (80, 90, 95): precision = z x standard error, and the limits about the estimate.
std::array<ConfidenceLimits, 3> NormalConfidenceLimits(double estimate, double standardError);

// The same for a rate or a count of items, which cannot be negative: a lower limit below 0 is
// raised to 0; the precision and the upper limit stay as the estimate gives them.
std::array<ConfidenceLimits, 3> NonNegativeConfidenceLimits(double estimate, double standardError);

// The limits about an estimate from precisions already computed (80, 90, 95).
std::array<ConfidenceLimits, 3> limitsFromPrecisions(double estimate,
                                                     const std::array<double, 3>& precisions);

// precision / estimate for a positive estimate; std::nullopt (shown as an empty box) otherwise.
std::optional<double> PrecisionPercent(double precision, double estimate);

} // namespace tolvane::stats
