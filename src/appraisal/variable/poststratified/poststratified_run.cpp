/*
 * Carries one poststratified appraisal from the typed strata count to the stored figures. The run
 * first checks the request, then takes the report output, reads and summarizes the groups, and
 * hands the estimates to a common step together with two callbacks, one writing the report and one
 * storing the results. The steps share the program state: the results arrays are cleared before
 * the first refusal can be returned, and the strata count and data format are set along the way.
 * Group 0 of the arrays belongs to the whole universe and strata start at group 1.
 */
#include "appraisal/variable/poststratified/poststratified_run.h"

#include "appraisal/variable/poststratified/poststratified_report.h"
#include "appraisal/variable/results_arrays.h"
#include "appraisal/variable/run_steps.h"
#include "datasources/free_form_text_reader.h"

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
    rules.workbookReadsSampleRowsOnly = true;
    return rules;
}

// One group more than the strata is needed for the overall figures: 5 strata give groups 0 to 5. A
// count of 0, passed when the box was refused, leaves group 0 alone, and a negative one is treated
// alike so that the conversion to an unsigned size cannot turn it into a huge number.
void resetResults(state::ProgramState& state, long strata) {
    auto& v = state.variable;
    resetGroupKindResults(v, static_cast<std::size_t>(strata > 0 ? strata : 0) + 1);
    v.GroupSampleSize = {};
    v.GroupUniverseSize = {};
}

} // namespace

Result<long> parsePoststrataCount(const std::string& text) {
    return parseCountBox(text, kMinPoststrata, kMaxPoststrata,
                         {kPoststrataEnterNumber, kPoststrataAboveOne, kPoststrataMaximum});
}

Result<PoststratifiedResults> runPoststratifiedAppraisal(const PoststratifiedRequest& request,
                                                         StratifiedRunDialogs& dialogs,
                                                         platform::PrinterSink* printer,
                                                         state::ProgramState& state) {
    // The box may have been changed since "Specify Input File": the run checks it again.
    const auto strata = parsePoststrataCount(request.strataText);
    // This has to come before the refusal below is returned, or the figures of the previous run
    // would remain.
    resetResults(state, strata ? *strata : 0);
    if (!strata) {
        return Error{strata.error()};
    }
    state.stratified.StrataCount = *strata;
    if (!request.dataFileChosen) {
        return Error{kPoststrataSpecifyInputFile};
    }
    // A source of None counts as a text file here, so it too needs a universe file. For the other
    // sources no separate universe file is asked for.
    const bool textSource = request.source.source == SampleSourceKind::TextFile ||
                            request.source.source == SampleSourceKind::None;
    if (textSource && !request.universeFileChosen) {
        return Error{kPoststrataSpecifyUniverseFile};
    }
    const auto report = poststratifiedReportRequest(request.device, request.reportFileName, printer,
                                                    request.auditName, request.source.dataPath);
    // The output is taken before the sample is read, so a failure here ends the run before the
    // reading and its dialogs begin.
    if (auto taken = takeReportOutput(report, state, state::InputCallerCode::Poststratified);
        !taken) {
        return Error{taken.error()};
    }
    state.DataFormat = request.source.format;

    // The universe sizes held in the state are passed along with the source, and the rules above
    // supply this design's own messages.
    auto read =
        readSummarizedGroups(request.source, *strata, state.stratified.UniverseFileSizes, dialogs,
                             poststrataSourceRules(), kPoststrataDisagree, state.variable);
    if (!read) {
        return Error{read.error()};
    }
    return reportAndStore(
        report, estimatePoststratified(read->groups, read->sizes, request.source.format), state,
        [&](reports::ReportWriter& writer, const PoststratifiedResults& results) {
            writePoststratifiedReportBody(writer, results, request.extent);
        },
        storePoststratifiedResults);
}

void storePoststratifiedResults(const PoststratifiedResults& r, state::ProgramState& state) {
    // The arrays are sized again from the results themselves, so storing does not depend on what
    // the caller did before.
    resetResults(state, static_cast<long>(r.strata.size()));
    auto& v = state.variable;
    for (std::size_t h = 1; h <= r.strata.size(); ++h) {
        const Poststratum& s = r.strata[h - 1];
        v.GroupSampleSize.at(h) = static_cast<long>(s.sampleSize);
        v.GroupUniverseSize.at(h) = static_cast<long>(s.universeSize);
        // Kinds count from 1 in the arrays and from 0 in the results: kind 3 of group 2 comes from
        // r.strata[1].kinds[2]. The three slots are copied whatever the data format.
        for (std::size_t k = 1; k <= 3; ++k) {
            const PoststratumKind& e = s.kinds[k - 1];
            v.PointEstimate.at(h, k) = e.pointEstimate;
            v.GroupMean.at(h, k) = e.mean;
            v.GroupStdDev.at(h, k) = e.stdDev;
            v.GroupStdErr.at(h, k) = e.stdErr;
            storeLevels(v, h, k, e.lowerLimit, e.upperLimit, e.precision);
        }
    }
    v.GroupSampleSize.at(0) = static_cast<long>(r.sampleSize);
    v.GroupUniverseSize.at(0) = static_cast<long>(r.universeSize);
    for (std::size_t k = 1; k <= 3; ++k) {
        const PoststratifiedKindTotal& o = r.overall[k - 1];
        v.PointEstimate.at(0, k) = o.pointEstimate;
        v.GroupStdErr.at(0, k) = o.stdErr;
        storeLevels(v, 0, k, o.lowerLimit, o.upperLimit, o.precision);
    }
}

} // namespace tolvane::appraisal::variable
