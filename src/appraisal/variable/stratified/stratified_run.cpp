/*
 * Carries one stratified appraisal from the typed request to the stored results. The run clears
 * the results arrays, checks the request, takes the report output, reads the sample cut into
 * strata, estimates, and then passes the results on to be reported and stored. Each step returns
 * early with its error, so the later ones can rely on what went before. In the arrays, group 0
 * holds the overall figures and groups 1 upward the strata, with value kinds counted from 1; the
 * result structs count both from 0.
 */
#include "appraisal/variable/stratified/stratified_run.h"

#include "appraisal/variable/results_arrays.h"
#include "appraisal/variable/run_steps.h"

#include <memory>

namespace tolvane::appraisal::variable {

namespace {

using state::DataFormatCode;

bool twoColumns(DataFormatCode format) {
    return state::valueColumnCount(format) == 2;
}

GroupSourceRules strataSourceRules() {
    GroupSourceRules rules;
    rules.universe = datasources::UniverseRules::strata();
    rules.split.unequalPairingMessage = stratifiedUnequalPairingMessage;
    // The universe file sizes are taken from the program state rather than read during this run,
    // so their count can differ from the number now in the box. The message names both counts.
    rules.universeFileCountMessage = [](long read, long wanted) {
        return "The universe file was read for " + std::to_string(read) +
               " strata.  Click on the green Specify Input File button and read it again for " +
               std::to_string(wanted) + " strata.";
    };
    return rules;
}

void resetResults(state::ProgramState& state, long strata) {
    // One more group than strata, because group 0 is the overall one: 5 strata give 6 groups. A
    // count of zero or less leaves group 0 alone.
    const std::size_t groups = static_cast<std::size_t>(strata > 0 ? strata : 0) + 1;
    resetGroupKindResults(state.variable, groups);
    state.stratified.StratumT.assign(groups, {0.0, 0.0, 0.0});
}

} // namespace

Result<long> parseStrataCount(const std::string& text) {
    return parseCountBox(text, kMinStrata, kMaxStrata,
                         {kEnterNumberOfStrata, kStrataAtLeastTwo, kStrataAtMostFifty});
}

Result<StratifiedResults> runStratifiedAppraisal(const StratifiedRequest& request,
                                                 StratifiedRunDialogs& dialogs,
                                                 platform::PrinterSink* printer,
                                                 state::ProgramState& state) {
    const auto strata = parseStrataCount(request.strataText);
    // Comes before the error return, so even an unusable strata text clears the figures of the
    // previous run; the arrays then keep group 0 alone.
    resetResults(state, strata ? *strata : 0);
    if (!strata) {
        return Error{strata.error()};
    }
    state.stratified.StrataCount = *strata;
    if (!request.dataFileChosen) {
        return Error{kMustSpecifyInputFile};
    }
    // Just the text source is refused for want of a separate universe file.
    if (request.source == SampleSourceKind::TextFile && !request.universeFileChosen) {
        return Error{kMustSpecifyUniverseFile};
    }
    const auto report = stratifiedReportRequest(request.device, request.reportFileName, printer,
                                                request.auditName, request.dataPath);
    // Done before any data is read, so an output that cannot be had ends the run before the user
    // is asked about layouts.
    if (auto taken = takeReportOutput(report, state, state::InputCallerCode::Stratified); !taken) {
        return Error{taken.error()};
    }
    // Must be set before the groups are read: the form dialogs take the number of value columns
    // from this field of the program state. A run refused earlier leaves the previous format in
    // place.
    state.DataFormat = request.format;

    auto read = readSummarizedGroups(request, *strata, state.stratified.UniverseFileSizes, dialogs,
                                     strataSourceRules(), kStrataDisagree, state.variable);
    if (!read) {
        return Error{read.error()};
    }
    auto results = estimateStratified(read->groups, read->sizes, request.format);
    if (!results) {
        return Error{results.error()};
    }
    // The results are moved in here and must not be used afterwards; the writing callback gets
    // them back as its estimated parameter.
    return reportAndStore(
        report, std::move(*results), state,
        [&](reports::ReportWriter& writer, const StratifiedResults& estimated) {
            writeStratifiedReportBody(writer, estimated, request.extent);
        },
        storeStratifiedResults);
}

void storeStratifiedResults(const StratifiedResults& r, state::ProgramState& state) {
    // Sizes the arrays again from the results themselves, so this function does not depend on an
    // earlier reset and the indexes below fit.
    resetResults(state, static_cast<long>(r.strata.size()));
    auto& v = state.variable;
    // With a one-column format a stratum fills kind 1 alone, and its kinds 2 and 3 stay as the
    // reset left them.
    const std::size_t kinds = twoColumns(r.format) ? 3 : 1;
    for (std::size_t h = 1; h <= r.strata.size(); ++h) {
        const GroupEstimate& s = r.strata[h - 1];
        v.GroupSampleSize.at(h) = s.sampleSize;
        v.GroupUniverseSize.at(h) = s.universeSize;
        state.stratified.StratumT[h] = {s.t.t80, s.t.t90, s.t.t95};
        for (std::size_t k = 1; k <= kinds; ++k) {
            const KindEstimate& e = s.kinds[k - 1];
            v.PointEstimate.at(h, k) = e.pointEstimate;
            v.GroupMean.at(h, k) = e.mean;
            v.GroupStdDev.at(h, k) = e.stdDev;
            v.GroupStdErr.at(h, k) = e.stdErr;
            v.GroupSkewness.at(h, k) = e.skewness;
            v.GroupKurtosis.at(h, k) = e.kurtosis;
            storeLevels(v, h, k, e.lowerLimit, e.upperLimit, e.precisionAmount);
        }
    }
    v.GroupSampleSize.at(0) = r.sampleSize;
    v.GroupUniverseSize.at(0) = r.universeSize;
    // Group 0 gets the point estimate, standard error and limits. Its mean, standard deviation,
    // skewness and kurtosis are not set here, as StratifiedKindTotal has none.
    for (std::size_t k = 1; k <= 3; ++k) {
        const StratifiedKindTotal& o = r.overall[k - 1];
        v.PointEstimate.at(0, k) = o.pointEstimate;
        v.GroupStdErr.at(0, k) = o.stdErr;
        storeLevels(v, 0, k, o.lowerLimit, o.upperLimit, o.precision);
    }
    // These single fields hold one set of t values and end up with those of the last stratum;
    // StratumT keeps the set of each stratum. The guard is needed because back() on an empty
    // vector is undefined.
    if (!r.strata.empty()) {
        const auto& last = r.strata.back().t;
        v.TValue80 = last.t80;
        v.TValue90 = last.t90;
        v.TValue95 = last.t95;
    }
}

} // namespace tolvane::appraisal::variable
