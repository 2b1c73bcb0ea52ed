/*
 * Appraises the entries of a stratified multistage attribute request, writes the report and then
 * publishes the figures in the program-wide record. Control passes through the appraisal, a size
 * test, a request check and the report writer. Each of them can end the run with its message
 * before the record is touched, so the previous figures survive a failure. A separate formatter
 * lays out one stratum as a list line.
 */
#include "appraisal/attribute/stratified_multistage/multistage_attribute_run.h"

#include "appraisal/attribute/grid_data_print.h"
#include "platform/format/number_picture.h"
#include "stats/round_half_even.h"

#include <cmath>

namespace tolvane::appraisal::attribute {

namespace {

// The bound lies just under 2^53 (about 9.007e15), where a double still holds every whole number
// and a 64-bit integer has ample room. NaN and infinity are refused as well.
bool storable(double x) {
    return std::isfinite(x) && std::fabs(x) < 9.0e15;
}

} // namespace

Result<MultistageAttributeAppraisal>
runStratifiedMultistageAttribute(const MultistageAttributeRequest& request,
                                 platform::PrinterSink* printer, state::ProgramState& state) {
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    auto appraisal = appraiseStratifiedMultistageAttribute(request.entries, request.strataCount);
    if (!appraisal) {
        return Error{appraisal.error()};
    }
    const MultistageAttributeAppraisal& a = *appraisal;
    if (!storable(a.total) || !storable(a.lowerTotal[2]) || !storable(a.upperTotal[2])) {
        return Error{kMultistageTooLarge};
    }
    const reports::ReportRequest report =
        multistageAttributeReportRequest(request.device, printer, request.names);
    if (auto check = reports::checkReportRequest(report); !check) {
        return Error{check.error()};
    }
    if (auto written = reports::writeReport(
            report, [&](reports::ReportWriter& w) { writeMultistageAttributeReportBody(w, a); });
        !written) {
        return Error{written.error()};
    }

    state.OutputDevice = request.device;
    state::MultistageResultsState& m = state.multistage;
    // Slot 0 is a filler, so stratum h stands at index h: three strata give four slots. The assign
    // also drops the strata of an earlier run.
    m.MultiStratumEstimate.assign(1, 0.0);
    m.MultiStratumStdError.assign(1, 0.0);
    m.MultiStratumUniverse.assign(1, 0.0);
    for (const stats::PercentStratum& s : a.strata) {
        m.MultiStratumEstimate.push_back(s.percent);
        m.MultiStratumStdError.push_back(s.stdError);
        m.MultiStratumUniverse.push_back(s.universe);
    }
    state::MultistageAttributeResults& out = m.attribute;
    for (std::size_t i = 0; i < 3; ++i) {
        out.LowerRateLimit[i] = a.percentLimits[i].lower;
        out.UpperRateLimit[i] = a.percentLimits[i].upper;
        out.LowerQuantity[i] = stats::roundHalfEven(a.lowerTotal[i]);
        out.UpperQuantity[i] = stats::roundHalfEven(a.upperTotal[i]);
    }
    out.RateEstimate = a.combined.percent;
    out.OverallStdError = a.combined.stdError;
    out.StdErrorTotal = a.totalStdError;
    out.ProjectedQuantity = stats::roundHalfEven(a.total);
    out.AuditName = request.names.auditName;
    out.StrataCount = request.strataCount;
    out.DataFileRead = request.dataFileRead;
    out.DataFileSaved = request.dataFileSaved;
    return appraisal;
}

std::string multistageAttributeListLine(int h, double estimate, double stdError, double universe) {
    // Stratum 12 becomes " 12" and is then padded to "  12". The universe comes last and is not
    // padded, so its width may vary without shifting another column.
    const std::string number = (h < 0 ? "" : " ") + std::to_string(h);
    return rightAligned(number, 4) +
           rightAligned(platform::formatNumber(estimate, "###,###,##0.00"), 10) +
           rightAligned(platform::formatNumber(stdError, "###,###,##0.00"), 8) +
           std::string(5, ' ') +
           platform::formatNumber(static_cast<double>(stats::roundHalfEven(universe)),
                                  "###,###,###,###");
}

} // namespace tolvane::appraisal::attribute
