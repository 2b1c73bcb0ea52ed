/*
 * Runs the two-stage appraisal from the typed request to the stored results. The order is fixed:
 * clear old results, check the counts and files, claim the report output, read and split the items
 * by primary unit, show the data summary, then estimate, report and store. A failing step returns
 * its error and the later ones do not run. The count parsers are shared with the form, so the form
 * and the run read a box by the same rules.
 */
#include "appraisal/variable/two_stage/two_stage_run.h"

#include "appraisal/variable/results_arrays.h"
#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/two_stage/two_stage_report.h"

#include <charconv>
#include <limits>

namespace tolvane::appraisal::variable {

namespace {

// Supplies the limits and wording with which the shared group reader speaks of primary units.
GroupSourceRules primaryUnitRules() {
    GroupSourceRules rules;
    rules.universe = datasources::UniverseRules::primaryUnits();
    rules.split.groupWord = "primary unit";
    // The unit number follows with a leading blank in the place of a sign.
    rules.split.unequalPairingMessage = [](long unit) {
        return "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY UNIT  " + std::to_string(unit);
    };
    rules.split.itemsAfterLastGroupMessage = [](long units) {
        return "The sample data hold more items than the sample sizes of the " +
               std::to_string(units) + " primary units add up to.  The items of primary unit " +
               std::to_string(units) + " are followed by further items.";
    };
    // Arises when the sample box is changed after the universe file was read, for instance read
    // for 20 units and now wanted for 25.
    rules.universeFileCountMessage = [](long read, long wanted) {
        return "The universe file was read for " + std::to_string(read) +
               " primary units.  Read it again for " + std::to_string(wanted) +
               " primary units with Specify Input Information.";
    };
    return rules;
}

// The checks of CONTINUE before anything is read; the count of units in the sample, the
// universe count and the secondary count (1 when unknown) when they pass.
struct Counts {
    long sample = 0;
    std::int64_t universe = 0;
    std::int64_t secondary = 1;
};

// The first failing check decides the message, and through it the box the form puts the focus on.
// Empty boxes come first, then the files, then the limits, and the two counts are compared only
// once both are known to be numbers.
Result<Counts> checkRequest(const TwoStageRequest& request) {
    if (request.puSampleText.empty()) {
        return Error{kEnterPUSample};
    }
    if (request.puUniverseText.empty()) {
        return Error{kEnterPUUniverse};
    }
    // Checked for either answer, since the form sends the box's text even with "Unknown". A blank
    // box passes here and is refused at the end only if "Known" was chosen.
    const auto secondary = parseCountBox(request.suUniverseText);
    if (!request.suUniverseText.empty() &&
        (!secondary || *secondary >= kSecondaryUnitsInUniverseLimit)) {
        return Error{kSUBelowBillion};
    }
    if (request.source.dataPath.empty()) {
        return Error{kNoDataFile};
    }
    // A source not yet determined is treated as a text file, so it too must name a universe file.
    const bool textSource = request.source.source == SampleSourceKind::TextFile ||
                            request.source.source == SampleSourceKind::None;
    if (textSource && request.universeFileName.empty()) {
        return Error{kNoUniverseFile};
    }
    // The box may have been changed since "Specify Input Information": its limits hold here too.
    const auto sample = parseCountBox(request.puSampleText);
    // Text that is not a plain number gets the same message as an empty box.
    if (!sample) {
        return Error{kEnterPUSample};
    }
    if (*sample > kMaxPrimaryUnitsInSample) {
        return Error{kPUSampleAtMost500};
    }
    const auto universe = parseCountBox(request.puUniverseText);
    if (!universe) {
        return Error{kEnterPUUniverse};
    }
    if (*universe >= kPrimaryUnitsInUniverseLimit) {
        return Error{kPUUniverseBelowMillion};
    }
    // The variance between units divides by n - 1, so a single unit would give no standard error.
    if (*sample < 2) {
        return Error{kPUSampleAtLeastTwo};
    }
    if (*universe < *sample) {
        return Error{kPUSampleAboveUniverse};
    }
    Counts counts{static_cast<long>(*sample), *universe, 1};
    if (request.secondaryKnown) {
        if (!secondary || *secondary < 1) {
            return Error{kEnterSUUniverse};
        }
        counts.secondary = *secondary;
    }
    return counts;
}

} // namespace

// Reads a whole box as one count: "1,250" gives 1250, while an empty box, "12a" and "-5" give no
// value. Commas are dropped wherever they stand, which lets the form parse its own formatted text.
std::optional<std::int64_t> parseCountBox(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ',') {
            digits += c;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // On overflow from_chars still moves past all the digits, so a number that is too long passes
    // this test and reaches the range check below.
    if (end != digits.data() + digits.size() || digits[0] == '-' || digits[0] == '+') {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // The largest value stands in for the overflow, so the callers' limit checks refuse the
        // entry as too large and not as missing.
        return std::numeric_limits<std::int64_t>::max();
    }
    if (error != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

// More lenient than parseCountBox: it takes the digits at the start and stops at the first other
// character, so "12a" gives 12 and an empty text 0.
std::int64_t leadingCount(const std::string& text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    return end == 0 ? 0 : parseCountBox(text.substr(0, end)).value_or(0);
}

// Tests the upper limits only. An empty or too small count passes, because files may be chosen
// before the counts are final; checkRequest refuses it later.
Status checkSpecifyCounts(const std::string& sampleText, const std::string& universeText) {
    if (leadingCount(sampleText) > kMaxPrimaryUnitsInSample) {
        return Error{kPUSampleAtMost500};
    }
    if (leadingCount(universeText) >= kPrimaryUnitsInUniverseLimit) {
        return Error{kPUUniverseBelowMillion};
    }
    return {};
}

Result<TwoStageResults> runTwoStageAppraisal(const TwoStageRequest& request,
                                             StratifiedRunDialogs& dialogs,
                                             platform::PrinterSink* printer,
                                             state::ProgramState& state) {
    // Clearing comes before the checks, so a refused run cannot leave the sizes or the unit count
    // of an earlier one behind.
    resetGroupKindResults(state.variable, 1);
    state.variable.GroupSampleSize = {};
    state.variable.GroupUniverseSize = {};
    state.twoStage.PUSampleCount = 0;
    const auto counts = checkRequest(request);
    if (!counts) {
        return Error{counts.error()};
    }
    const auto report = twoStageReportRequest(request.device, request.reportFileName, printer,
                                              request.auditName, request.source.dataPath);
    // Claimed before reading, so an output that cannot be had ends the run before the data are
    // read or the data format in the state is changed.
    if (auto taken = takeReportOutput(report, state, state::InputCallerCode::TwoStage); !taken) {
        return Error{taken.error()};
    }
    state.DataFormat = request.source.format;

    const GroupSourceRules rules = primaryUnitRules();
    auto read = readGroups(request.source, counts->sample, state.twoStage.UniverseFileSizes,
                           dialogs, rules);
    if (!read) {
        return Error{read.error()};
    }
    // Data that end between two units leave the next unit without any item.
    if (const std::size_t units = read->groups.size();
        units < static_cast<std::size_t>(counts->sample)) {
        // If 7 of 10 units were read, the message names unit 8, with 0 items found against the
        // sample size at index 7.
        return Error{shortGroupMessage(rules.split, static_cast<long>(units) + 1, 0,
                                       read->sizes[units].sampleSize)};
    }
    summarizeGroups(read->groups, request.source.format, state.variable);
    // If the user does not go on from the summary, the run ends before anything is estimated.
    if (!dialogs.showDataSummary()) {
        return Error{""};
    }
    // The estimate is an argument, so it is complete before reportAndStore starts; the writer and
    // the store function are handed over for it to call.
    return reportAndStore(report,
                          estimateTwoStage(read->groups, read->sizes, request.source.format,
                                           counts->universe, counts->secondary),
                          state, writeTwoStageReportBody, storeTwoStageResults);
}

// Lays the results out in the shared arrays with row 0 for the overall figures and rows 1 to n for
// the primary units, hence the n + 1 rows. Kinds also count from 1 here, one above their index in
// the results.
void storeTwoStageResults(const TwoStageResults& r, state::ProgramState& state) {
    auto& v = state.variable;
    resetGroupKindResults(v, r.units.size() + 1);
    v.GroupSampleSize = {};
    v.GroupUniverseSize = {};
    for (std::size_t i = 1; i <= r.units.size(); ++i) {
        const TwoStageUnit& unit = r.units[i - 1];
        v.GroupSampleSize.at(i) = static_cast<long>(unit.sampleSize);
        v.GroupUniverseSize.at(i) = static_cast<long>(unit.universeSize);
        // All three kinds are copied whatever the format; with one value column the second and
        // third are zeros.
        for (std::size_t k = 1; k <= 3; ++k) {
            const TwoStageUnitKind& e = unit.kinds[k - 1];
            v.GroupMean.at(i, k) = e.mean;
            v.GroupStdDev.at(i, k) = e.stdDev;
            v.GroupNonzeroCount.at(i, k) = static_cast<double>(e.nonzeroCount);
            v.PointEstimate.at(i, k) = e.total;
        }
    }
    v.GroupSampleSize.at(0) = static_cast<long>(r.sampleSize);
    v.GroupUniverseSize.at(0) = static_cast<long>(r.universeSize);
    for (std::size_t k = 1; k <= 3; ++k) {
        const TwoStageKindTotal& o = r.overall[k - 1];
        v.GroupNonzeroCount.at(0, k) = static_cast<double>(o.nonzeroCount);
        v.PointEstimate.at(0, k) = o.estimate;
        // Standard error and limits exist only for the overall row, as a single unit gets no
        // interval of its own.
        v.GroupStdErr.at(0, k) = o.stdErr;
        storeLevels(v, 0, k, o.lower, o.upper, o.precision);
    }
    // Set to 0 at the start of the run, this count becomes positive again only when results have
    // been stored.
    state.twoStage.PUSampleCount = static_cast<std::int64_t>(r.units.size());
    state.twoStage.PUUniverseCount = r.primaryUniverse;
    state.twoStage.SUUniverseCount = r.secondaryUniverse;
}

} // namespace tolvane::appraisal::variable
