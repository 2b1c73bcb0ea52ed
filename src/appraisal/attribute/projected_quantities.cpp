/*
 * Rounds an estimate and its limits to whole items within a 32-bit range, and copies limits into
 * the results record. projectQuantities comes first, since the range it enforces is what lets
 * storeLimitsAndQuantities narrow the quantities.
 */
#include "appraisal/attribute/projected_quantities.h"

#include "stats/round_half_even.h"

#include <cmath>
#include <limits>
#include <optional>

namespace tolvane::appraisal::attribute {

namespace {

constexpr double kLargestLong = std::numeric_limits<std::int32_t>::max();

// The range is tested before rounding, so 2147483647.4 is refused although it would round down to
// the maximum. Infinity and NaN are refused too, and negative values are allowed down to
// -2147483647.
std::optional<std::int64_t> quantity(double value) {
    if (!std::isfinite(value) || std::fabs(value) > kLargestLong) {
        return std::nullopt;
    }
    return stats::roundHalfEven(value);
}

} // namespace

Result<ProjectedQuantities> projectQuantities(double estimate, const std::array<double, 3>& lower,
                                              const std::array<double, 3>& upper) {
    ProjectedQuantities q;
    std::optional<std::int64_t> projected = quantity(estimate);
    // One failing value fails the whole set: a bad limit clears projected, so the single test
    // below covers all seven figures and no partly filled result is returned.
    for (std::size_t level = 0; level < 3 && projected; ++level) {
        const std::optional<std::int64_t> low = quantity(lower[level]);
        const std::optional<std::int64_t> high = quantity(upper[level]);
        if (!low || !high) {
            projected.reset();
            break;
        }
        q.lower[level] = *low;
        q.upper[level] = *high;
    }
    if (!projected) {
        return Error{"The projected quantities exceed 2,147,483,647, the largest number the "
                     "program can hold."};
    }
    q.projected = *projected;
    return q;
}

void storeLimitsAndQuantities(const std::array<double, 3>& lowerRate,
                              const std::array<double, 3>& upperRate,
                              const std::array<std::int64_t, 3>& lowerQuantity,
                              const std::array<std::int64_t, 3>& upperQuantity,
                              state::AttributeResultsState& results) {
    for (std::size_t level = 0; level < 3; ++level) {
        results.LowerRateLimit[level] = lowerRate[level];
        results.UpperRateLimit[level] = upperRate[level];
        // Quantities that passed projectQuantities keep their value in this narrowing; others have
        // to be checked by the caller.
        results.LowerQuantity[level] = static_cast<std::int32_t>(lowerQuantity[level]);
        results.UpperQuantity[level] = static_cast<std::int32_t>(upperQuantity[level]);
    }
}

} // namespace tolvane::appraisal::attribute
