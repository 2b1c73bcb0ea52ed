#include "appraisal/attribute/rhc_attribute_handover.h"

#include "stats/round_half_even.h"

#include <cmath>
#include <limits>

namespace tolvane::appraisal::attribute {

namespace {

bool fitsLong(double v) {
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

Result<RhcAttributeHandOver>
rhcAttributeHandOver(double estimate, double stdError,
                     const std::array<stats::ConfidenceLimits, 3>& limits,
                     const RhcUnitCounts& counts) {
    bool fits = fitsLong(estimate);
    for (const stats::ConfidenceLimits& level : limits) {
        fits = fits && fitsLong(level.lower) && fitsLong(level.upper);
    }
    if (!fits) {
        return Error{"The projected quantity or its confidence limits are too large to be "
                     "shown.  Check the sizes in your files."};
    }
    RhcAttributeHandOver out;
    out.projectedQuantity = stats::roundHalfEven(estimate);
    out.stdError = stdError;
    for (std::size_t i = 0; i < 3; ++i) {
        out.lowerQuantity[i] = stats::roundHalfEven(limits[i].lower < 0.0 ? 0.0 : limits[i].lower);
        out.upperQuantity[i] = stats::roundHalfEven(limits[i].upper);
    }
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
        results.LowerQuantity[i] = static_cast<std::int32_t>(h.lowerQuantity[i]);
        results.UpperQuantity[i] = static_cast<std::int32_t>(h.upperQuantity[i]);
    }
    results.PUUniverseCount = h.primaryUniverse;
    results.PUSampleCount = h.primarySample;
    results.RHCSUUniverseCount = h.secondaryUniverse;
    results.SUSampleCount = h.secondarySample;
}

} // namespace tolvane::appraisal::attribute
