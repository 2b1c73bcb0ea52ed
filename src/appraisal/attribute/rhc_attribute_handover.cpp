/*
 * Turns an estimate and its three pairs of confidence limits into the figures a results form
 * shows, then copies them into the results state. The first step rounds and range-checks, and
 * fails as a whole when a figure is too large; the second has no check of its own, so it should be
 * given only a hand-over that the first returned.
 */
#include "appraisal/attribute/rhc_attribute_handover.h"

#include "appraisal/attribute/projected_quantities.h"

#include <algorithm>

namespace tolvane::appraisal::attribute {

Result<RhcAttributeHandOver>
rhcAttributeHandOver(double estimate, double stdError,
                     const std::array<stats::ConfidenceLimits, 3>& limits,
                     const RhcUnitCounts& counts) {
    std::array<double, 3> lower{};
    std::array<double, 3> upper{};
    for (std::size_t i = 0; i < 3; ++i) {
        lower[i] = limits[i].lower;
        upper[i] = limits[i].upper;
    }
    RhcAttributeHandOver out;
    // The range is checked on the limits as computed, before the lower ones are raised to 0.
    if (!setProjectedQuantities(out, estimate, lower, upper)) {
        return Error{"The projected quantity or its confidence limits are too large to be "
                     "shown.  Check the sizes in your files."};
    }
    // A proportion near zero can give a negative lower limit: -12.4 is held as -12 and becomes 0
    // here, and its unrounded figure becomes 0.0 below. A limit of -3,000,000,000 never gets this
    // far, as it does not fit 32 bits.
    for (std::int64_t& quantity : out.lowerQuantity) {
        quantity = std::max<std::int64_t>(quantity, 0);
    }
    out.projectedFigure = estimate;
    for (std::size_t i = 0; i < 3; ++i) {
        out.lowerFigure[i] = std::max(lower[i], 0.0);
        out.upperFigure[i] = upper[i];
    }
    out.stdError = stdError;
    out.primaryUniverse = counts.primaryUniverse;
    out.primarySample = counts.primarySample;
    out.secondaryUniverse = counts.secondaryUniverse;
    out.secondarySample = counts.secondarySample;
    return out;
}

void storeRhcAttributeResults(const RhcAttributeHandOver& h,
                              state::AttributeResultsState& results) {
    results.ProjectedQuantity = h.projectedQuantity;
    results.OverallStdError = h.stdError;
    for (std::size_t i = 0; i < 3; ++i) {
        // The narrowing keeps the value only because the hand-over was refused for limits outside
        // the 32-bit range.
        results.LowerQuantity[i] = static_cast<std::int32_t>(h.lowerQuantity[i]);
        results.UpperQuantity[i] = static_cast<std::int32_t>(h.upperQuantity[i]);
        results.LowerQuantityFigure[i] = h.lowerFigure[i];
        results.UpperQuantityFigure[i] = h.upperFigure[i];
    }
    results.ProjectedFigure = h.projectedFigure;
    results.PUUniverseCount = h.primaryUniverse;
    results.PUSampleCount = h.primarySample;
    results.RHCSUUniverseCount = h.secondaryUniverse;
    results.SUSampleCount = h.secondarySample;
}

} // namespace tolvane::appraisal::attribute
