#include "appraisal/variable/stratified/stratified_run.h"

#include "reports/report_run.h"

#include <charconv>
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
    rules.universeFileCountMessage = [](long read, long wanted) {
        return "The universe file was read for " + std::to_string(read) +
               " strata.  Click on the green Specify Input File button and read it again for " +
               std::to_string(wanted) + " strata.";
    };
    return rules;
}

GroupSourceRequest sourceOf(const StratifiedRequest& request) {
    GroupSourceRequest source;
    source.source = request.source;
    source.format = request.format;
    source.dataPath = request.dataPath;
    source.dataTable = request.dataTable;
    source.universeTable = request.universeTable;
    source.roles = request.roles;
    source.universeField = request.universeField;
    source.sampleField = request.sampleField;
    return source;
}

void resetResults(state::ProgramState& state, long strata) {
    auto& v = state.variable;
    const std::size_t groups = static_cast<std::size_t>(strata > 0 ? strata : 0) + 1;
    for (auto* table : {&v.PointEstimate, &v.GroupMean, &v.GroupStdDev, &v.GroupStdErr,
                        &v.GroupSkewness, &v.GroupKurtosis, &v.LowerLimit80, &v.LowerLimit90,
                        &v.LowerLimit95, &v.UpperLimit80, &v.UpperLimit90, &v.UpperLimit95,
                        &v.PrecisionAmount80, &v.PrecisionAmount90, &v.PrecisionAmount95}) {
        table->reset(groups);
    }
    state.stratified.StratumT.assign(groups, {0.0, 0.0, 0.0});
}

} // namespace

Result<long> parseStrataCount(const std::string& text) {
    if (text.empty()) {
        return Error{kEnterNumberOfStrata};
    }
    long count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc::result_out_of_range) {
        return Error{kStrataAtMostFifty};
    }
    if (error != std::errc{} || end != text.data() + text.size()) {
        return Error{kEnterNumberOfStrata};
    }
    if (count < kMinStrata) {
        return Error{kStrataAtLeastTwo};
    }
    if (count > kMaxStrata) {
        return Error{kStrataAtMostFifty};
    }
    return count;
}

Result<StratifiedResults> runStratifiedAppraisal(const StratifiedRequest& request,
                                                 StratifiedRunDialogs& dialogs,
                                                 platform::PrinterSink* printer,
                                                 state::ProgramState& state) {
    const auto strata = parseStrataCount(request.strataText);
    resetResults(state, strata ? *strata : 0);
    if (!strata) {
        return Error{strata.error()};
    }
    state.stratified.StrataCount = *strata;
    if (!request.dataFileChosen) {
        return Error{kMustSpecifyInputFile};
    }
    if (request.source == SampleSourceKind::TextFile && !request.universeFileChosen) {
        return Error{kMustSpecifyUniverseFile};
    }
    const auto report = stratifiedReportRequest(request.device, request.reportFileName, printer,
                                                request.auditName, request.dataPath);
    if (auto check = reports::checkReportRequest(report); !check) {
        return Error{check.error()};
    }
    state.InputCaller = state::InputCallerCode::Stratified;
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    state.OutputDevice = request.device;
    state.DataFormat = request.format;

    auto read = readGroups(sourceOf(request), *strata, state.stratified.UniverseFileSizes, dialogs,
                           strataSourceRules());
    if (!read) {
        return Error{read.error()};
    }
    summarizeGroups(read->groups, request.format, state.variable);
    if (!dialogs.showDataSummary()) {
        return Error{""};
    }
    if (static_cast<long>(read->groups.size()) != *strata) {
        return Error{kStrataDisagree};
    }
    auto results = estimateStratified(read->groups, read->sizes, request.format);
    if (!results) {
        return Error{results.error()};
    }
    if (auto written = reports::writeReport(report,
                                            [&](reports::ReportWriter& writer) {
                                                writeStratifiedReportBody(writer, *results,
                                                                          request.extent);
                                            });
        !written) {
        return Error{written.error()};
    }
    storeStratifiedResults(*results, state);
    return results;
}

void storeStratifiedResults(const StratifiedResults& r, state::ProgramState& state) {
    resetResults(state, static_cast<long>(r.strata.size()));
    auto& v = state.variable;
    state::GroupKindTable* lower[3] = {&v.LowerLimit80, &v.LowerLimit90, &v.LowerLimit95};
    state::GroupKindTable* upper[3] = {&v.UpperLimit80, &v.UpperLimit90, &v.UpperLimit95};
    state::GroupKindTable* amount[3] = {&v.PrecisionAmount80, &v.PrecisionAmount90,
                                        &v.PrecisionAmount95};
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
            for (std::size_t l = 0; l < 3; ++l) {
                lower[l]->at(h, k) = e.lowerLimit[l];
                upper[l]->at(h, k) = e.upperLimit[l];
                amount[l]->at(h, k) = e.precisionAmount[l];
            }
        }
    }
    v.GroupSampleSize.at(0) = r.sampleSize;
    v.GroupUniverseSize.at(0) = r.universeSize;
    for (std::size_t k = 1; k <= 3; ++k) {
        const StratifiedKindTotal& o = r.overall[k - 1];
        v.PointEstimate.at(0, k) = o.pointEstimate;
        v.GroupStdErr.at(0, k) = o.stdErr;
        for (std::size_t l = 0; l < 3; ++l) {
            lower[l]->at(0, k) = o.lowerLimit[l];
            upper[l]->at(0, k) = o.upperLimit[l];
            amount[l]->at(0, k) = o.precision[l];
        }
    }
    if (!r.strata.empty()) {
        const auto& last = r.strata.back().t;
        v.TValue80 = last.t80;
        v.TValue90 = last.t90;
        v.TValue95 = last.t95;
    }
}

} // namespace tolvane::appraisal::variable
