// What the two- and three-stage attribute appraisals (plain and RHC) hand on alike: the projected
// quantity and its limits as the results form holds them, and the limits stored for that form.
#pragma once

#include "platform/result.h"
#include "state/attribute_results_state.h"

#include <array>
#include <cstdint>

namespace tolvane::appraisal::attribute {

struct ProjectedQuantities {
    std::int64_t projected = 0;
    std::array<std::int64_t, 3> lower{}; // at 80, 90 and 95 percent
    std::array<std::int64_t, 3> upper{};
};

// The estimate and its limits (items in the universe) rounded halves to even; a value beyond
// the 32 bits the results form holds fails with the program's message.
Result<ProjectedQuantities> projectQuantities(double estimate, const std::array<double, 3>& lower,
                                              const std::array<double, 3>& upper);

// Sets a.projectedQuantity, a.lowerQuantity and a.upperQuantity from projectQuantities.
template <typename Appraisal>
Status setProjectedQuantities(Appraisal& a, double estimate, const std::array<double, 3>& lower,
                              const std::array<double, 3>& upper) {
    Result<ProjectedQuantities> quantities = projectQuantities(estimate, lower, upper);
    if (!quantities) {
        return Error{quantities.error()};
    }
    a.projectedQuantity = quantities->projected;
    a.lowerQuantity = quantities->lower;
    a.upperQuantity = quantities->upper;
    return Status::success();
}

// Stores the rate limits and the quantity limits of the three levels.
void storeLimitsAndQuantities(const std::array<double, 3>& lowerRate,
                              const std::array<double, 3>& upperRate,
                              const std::array<std::int64_t, 3>& lowerQuantity,
                              const std::array<std::int64_t, 3>& upperQuantity,
                              state::AttributeResultsState& results);

} // namespace tolvane::appraisal::attribute
