/*
 * Carries one appraisal from the request to the stored figures, stopping at the first step that
 * fails. The request is checked before the printer is touched, the counts are appraised before
 * anything is written, and the figures enter the program state only after the report has been
 * written. The output device is stored earlier, so it changes even when the appraisal then fails.
 */
#include "appraisal/attribute/stratified_cluster/cluster_attribute_run.h"

#include "stats/round_half_even.h"

#include <cmath>

namespace tolvane::appraisal::attribute {

namespace {

inline constexpr const char* kTooLarge =
    "The projected quantity or its limits are too large for this program to show.";

// Below 9.0e15 a double still holds each whole number exactly (the bound is 2^53, about 9.007e15),
// so the rounding further down loses nothing. Infinity and NaN are refused too.
bool showable(double x) {
    return std::isfinite(x) && std::fabs(x) < 9.0e15;
}

} // namespace

Result<ClusterAttributeResults>
runStratifiedClusterAttribute(const ClusterAttributeRequest& request,
                              platform::PrinterSink* printer, state::ProgramState& state) {
    const reports::ReportRequest report =
        clusterAttributeReportRequest(request.device, printer, request.names);
    if (auto check = reports::checkReportRequest(report); !check) {
        return Error{check.error()};
    }
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    state.OutputDevice = request.device;
    auto results = appraiseStratifiedClusterAttribute(request.strata);
    if (!results) {
        return Error{results.error()};
    }
    const ClusterAttributeResults& r = *results;
    // Index 2 is the 95 percent level, the widest of the three pairs of limits.
    if (!showable(r.suUniverse) || !showable(r.quantityLimits[2].lower) ||
        !showable(r.quantityLimits[2].upper)) {
        return Error{kTooLarge};
    }
    if (auto written = reports::writeReport(report,
                                            [&](reports::ReportWriter& w) {
                                                writeClusterAttributeReportBody(w, request.strata,
                                                                                r);
                                            });
        !written) {
        return Error{written.error()};
    }
    auto& out = state.clusterAttribute;
    out.CurrentInputStratum = static_cast<std::int64_t>(request.strata.size());
    out.PUUniverseCount = r.puUniverse;
    out.PUSampleCount = r.puSample;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The Figure fields below
    // keep the unrounded values beside the rounded ones.
    out.SUUniverseCount = stats::roundHalfEven(r.suUniverse);
    out.SUSampleCount = r.sampleSize;
    out.ItemsWithCharacteristic = r.meeting;
    out.ProjectedQuantity = stats::roundHalfEven(r.projected);
    out.RateEstimate = r.rate;
    for (std::size_t i = 0; i < 3; ++i) {
        out.LowerRateLimit[i] = r.rateLimits[i].lower;
        out.UpperRateLimit[i] = r.rateLimits[i].upper;
        out.LowerQuantity[i] = stats::roundHalfEven(r.quantityLimits[i].lower);
        out.UpperQuantity[i] = stats::roundHalfEven(r.quantityLimits[i].upper);
        out.LowerQuantityFigure[i] = r.quantityLimits[i].lower;
        out.UpperQuantityFigure[i] = r.quantityLimits[i].upper;
    }
    out.ProjectedFigure = r.projected;
    return results;
}

} // namespace tolvane::appraisal::attribute
