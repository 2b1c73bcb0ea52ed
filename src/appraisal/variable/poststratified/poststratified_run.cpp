#include "appraisal/variable/poststratified/poststratified_run.h"

#include "appraisal/variable/poststratified/poststratified_report.h"
#include "datasources/free_form_text_reader.h"
#include "reports/report_run.h"

#include <charconv>

namespace tolvane::appraisal::variable {

namespace {

GroupSourceRules poststrataSourceRules() {
    GroupSourceRules rules;
    rules.universe = datasources::UniverseRules::poststrata();
    // The stratum number follows with a leading blank in the place of a sign.
    rules.split.unequalPairingMessage = [](long stratum) {
        return "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY GROUP  " + std::to_string(stratum);
    };
    rules.universeFileCountMessage = [](long read, long wanted) {
        return "The universe file was read for " + std::to_string(read) +
               " strata.  Read it again for " + std::to_string(wanted) +
               " strata with Specify Input File.";
    };
    // An empty value or one that is not a number would otherwise count as 0.
    rules.textBadValueMessage = textRecordBadValueMessage;
    rules.workbookReadsSampleRowsOnly = true;
    return rules;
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
    v.GroupSampleSize = {};
    v.GroupUniverseSize = {};
}

} // namespace

Result<long> parsePoststrataCount(const std::string& text) {
    if (text.empty()) {
        return Error{kPoststrataEnterNumber};
    }
    long count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc::result_out_of_range) {
        return Error{kPoststrataMaximum};
    }
    if (error != std::errc{} || end != text.data() + text.size()) {
        return Error{kPoststrataEnterNumber};
    }
    if (count > kMaxPoststrata) {
        return Error{kPoststrataMaximum};
    }
    if (count < kMinPoststrata) {
        return Error{kPoststrataAboveOne};
    }
    return count;
}

Result<PoststratifiedResults> runPoststratifiedAppraisal(const PoststratifiedRequest& request,
                                                         StratifiedRunDialogs& dialogs,
                                                         platform::PrinterSink* printer,
                                                         state::ProgramState& state) {
    // The box may have been changed since "Specify Input File": the run checks it again.
    const auto strata = parsePoststrataCount(request.strataText);
    resetResults(state, strata ? *strata : 0);
    if (!strata) {
        return Error{strata.error()};
    }
    state.stratified.StrataCount = *strata;
    if (!request.dataFileChosen) {
        return Error{kPoststrataSpecifyInputFile};
    }
    const bool textSource = request.source.source == SampleSourceKind::TextFile ||
                            request.source.source == SampleSourceKind::None;
    if (textSource && !request.universeFileChosen) {
        return Error{kPoststrataSpecifyUniverseFile};
    }
    const auto report = poststratifiedReportRequest(request.device, request.reportFileName, printer,
                                                    request.auditName, request.source.dataPath);
    if (auto check = reports::checkReportRequest(report); !check) {
        return Error{check.error()};
    }
    state.InputCaller = state::InputCallerCode::Poststratified;
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    state.OutputDevice = request.device;
    state.DataFormat = request.source.format;

    auto read = readGroups(request.source, *strata, state.stratified.UniverseFileSizes, dialogs,
                           poststrataSourceRules());
    if (!read) {
        return Error{read.error()};
    }
    summarizeGroups(read->groups, request.source.format, state.variable);
    if (!dialogs.showDataSummary()) {
        return Error{""};
    }
    if (static_cast<long>(read->groups.size()) != *strata) {
        return Error{kPoststrataDisagree};
    }
    const PoststratifiedResults results =
        estimatePoststratified(read->groups, read->sizes, request.source.format);
    if (auto written = reports::writeReport(report,
                                            [&](reports::ReportWriter& writer) {
                                                writePoststratifiedReportBody(writer, results,
                                                                              request.extent);
                                            });
        !written) {
        return Error{written.error()};
    }
    storePoststratifiedResults(results, state);
    return results;
}

void storePoststratifiedResults(const PoststratifiedResults& r, state::ProgramState& state) {
    resetResults(state, static_cast<long>(r.strata.size()));
    auto& v = state.variable;
    state::GroupKindTable* lower[3] = {&v.LowerLimit80, &v.LowerLimit90, &v.LowerLimit95};
    state::GroupKindTable* upper[3] = {&v.UpperLimit80, &v.UpperLimit90, &v.UpperLimit95};
    state::GroupKindTable* amount[3] = {&v.PrecisionAmount80, &v.PrecisionAmount90,
                                        &v.PrecisionAmount95};
    for (std::size_t h = 1; h <= r.strata.size(); ++h) {
        const Poststratum& s = r.strata[h - 1];
        v.GroupSampleSize.at(h) = static_cast<long>(s.sampleSize);
        v.GroupUniverseSize.at(h) = static_cast<long>(s.universeSize);
        for (std::size_t k = 1; k <= 3; ++k) {
            const PoststratumKind& e = s.kinds[k - 1];
            v.PointEstimate.at(h, k) = e.pointEstimate;
            v.GroupMean.at(h, k) = e.mean;
            v.GroupStdDev.at(h, k) = e.stdDev;
            v.GroupStdErr.at(h, k) = e.stdErr;
            for (std::size_t l = 0; l < 3; ++l) {
                lower[l]->at(h, k) = e.lowerLimit[l];
                upper[l]->at(h, k) = e.upperLimit[l];
                amount[l]->at(h, k) = e.precision[l];
            }
        }
    }
    v.GroupSampleSize.at(0) = static_cast<long>(r.sampleSize);
    v.GroupUniverseSize.at(0) = static_cast<long>(r.universeSize);
    for (std::size_t k = 1; k <= 3; ++k) {
        const PoststratifiedKindTotal& o = r.overall[k - 1];
        v.PointEstimate.at(0, k) = o.pointEstimate;
        v.GroupStdErr.at(0, k) = o.stdErr;
        for (std::size_t l = 0; l < 3; ++l) {
            lower[l]->at(0, k) = o.lowerLimit[l];
            upper[l]->at(0, k) = o.upperLimit[l];
            amount[l]->at(0, k) = o.precision[l];
        }
    }
}

} // namespace tolvane::appraisal::variable
