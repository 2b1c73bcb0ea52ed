/*
 * Carries one appraisal from the request to stored figures. The strata text is checked and the
 * report output claimed before the sample is read from a text file, workbook or database. The
 * expansion is then computed, refused if its figures are too large to show, written as a report
 * and copied into the program-wide state for the results form. A step that fails returns its
 * message at once, so the later steps do not run.
 */
#include "appraisal/variable/stratified_cluster/cluster_run.h"

#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/stratified_cluster/cluster_readers.h"
#include "appraisal/variable/stratified_cluster/cluster_report.h"
#include "platform/basic/leading_number.h"
#include "platform/database/database.h"
#include "stats/round_half_even.h"

#include <cctype>
#include <cmath>

namespace tolvane::appraisal::variable {

namespace {

// Whole numbers held in 64 bits: anything beyond +-9e15 has lost its units digit anyway.
constexpr double kLargestShown = 9.0e15;

// The bound holds for both signs, and exactly 9.0e15 is already refused.
bool showable(double x) {
    return std::isfinite(x) && std::fabs(x) < kLargestShown;
}

Result<ClusterSample> readSample(const StratifiedClusterRequest& request, long strata,
                                 ClusterRunDialogs& dialogs, state::ProgramState& state) {
    switch (request.source) {
    case SampleSourceKind::Workbook:
        return readClusterWorkbook(request.dataPath, strata);
    case SampleSourceKind::Database: {
        auto database = platform::database::openDatabase(request.dataPath);
        if (!database) {
            // An access failure keeps its own text; other open failures are replaced by the
            // general message for input that cannot be opened.
            return Error{platform::database::isCannotObtainAccess(database.error())
                             ? database.error()
                             : std::string(kClusterCannotOpenInput)};
        }
        const auto choice = dialogs.askTable();
        if (!choice) {
            return Error{""};
        }
        // The table name enters the state before the read, so it stays there even when the read
        // fails.
        state.variable.AccessTableName = choice->table;
        return readClusterTable(**database, choice->table, choice->fields, strata);
    }
    default:
        return readClusterTextFile(request.dataPath, strata);
    }
}

} // namespace

Result<long> checkClusterStrataCount(const std::string& text) {
    if (text.empty()) {
        return Error{kClusterEnterStrata};
    }
    const double n = platform::leadingNumber(text);
    if (n < 2) {
        return Error{kClusterStrataAboveOne};
    }
    if (n > kMaxClusterStrata) {
        return Error{kClusterMaxStrata};
    }
    return static_cast<long>(stats::roundHalfEven(n));
}

Result<ClusterRunResult> runStratifiedClusterAppraisal(const StratifiedClusterRequest& request,
                                                       ClusterRunDialogs& dialogs,
                                                       platform::PrinterSink* printer,
                                                       state::ProgramState& state) {
    const double typed = platform::leadingNumber(request.strataText);
    // The count is stored before the checks, so a refused run changes it too. The 1e9 bound keeps
    // the cast within a 32-bit long; a larger figure or a NaN is stored as 0.
    state.stratifiedCluster.StrataCount =
        std::fabs(typed) < 1e9 ? static_cast<long>(stats::roundHalfEven(typed)) : 0;
    if (!request.dataFileChosen) {
        return Error{kClusterMustSpecifyInput};
    }
    // The box may have been changed since the data file was named: it is checked again.
    auto strata = checkClusterStrataCount(request.strataText);
    if (!strata) {
        return Error{strata.error()};
    }
    const reports::ReportRequest report = reports::reportTo(
        request.device, request.reportFileName, printer,
        stratifiedClusterReportHeader(request.auditName, request.dataPath, request.extent));
    // The output is claimed before the sample is read, so a refusal here ends the run before the
    // field picker is asked.
    if (auto taken = takeReportOutput(report, state, state::InputCallerCode::StratifiedCluster);
        !taken) {
        return Error{taken.error()};
    }

    auto sample = readSample(request, *strata, dialogs, state);
    if (!sample) {
        return Error{sample.error()};
    }
    // The sample is moved into the result, so from here on it must be read through run.sample.
    ClusterRunResult run{std::move(*sample), {}};
    run.estimate = StratifiedClusterExpansion(run.sample);
    const auto& e = run.estimate;
    // Index 2 holds the widest limits, so the 80 and 90 percent limits lie between the two tested
    // here.
    if (!showable(e.total) || !showable(e.limits[2].lower) || !showable(e.limits[2].upper) ||
        !showable(e.itemsReviewed) || !showable(e.universeClusters)) {
        return Error{kClusterTooLarge};
    }
    // The run is moved into this call, so the writer takes its figures from the result parameter
    // and not from the local run.
    return reportAndStore(
        report, std::move(run), state,
        [&](reports::ReportWriter& writer, const ClusterRunResult& result) {
            writeStratifiedClusterReportBody(writer, result.sample, result.estimate,
                                             request.extent);
        },
        storeStratifiedClusterResults);
}

void storeStratifiedClusterResults(const ClusterRunResult& run, state::ProgramState& state) {
    auto& out = state.stratifiedCluster;
    const auto& e = run.estimate;
    // Row 0 holds the overall totals and stratum h sits in row h, so three strata make four rows.
    // Assigning afresh drops the rows of a longer earlier run.
    out.Rows.assign(run.sample.strata.size() + 1, {});
    for (std::size_t h = 0; h < run.sample.strata.size(); ++h) {
        const auto& stratum = run.sample.strata[h];
        auto& row = out.Rows[h + 1];
        row.StratumName = stratum.id;
        row.StratumUniverseSize = stratum.universeClusters;
        row.StratumSampleSize = stratum.sampleClusters;
        row.StratumSampleTotal = e.strata[h].sampleTotal;
        row.StratumItemsReviewed = stats::roundHalfEven(e.strata[h].itemsReviewed);
        row.StratumEstimate = e.strata[h].total;
    }
    out.Rows[0].StratumUniverseSize = e.universeClusters;
    out.Rows[0].StratumSampleSize = e.sampleClusters;
    out.Rows[0].StratumSampleTotal = e.sampleTotal;
    out.Rows[0].StratumItemsReviewed = stats::roundHalfEven(e.itemsReviewed);
    out.CurrentSizeStratum = static_cast<long>(run.sample.strata.size());
    out.ProjectedQuantity = stats::roundHalfEven(e.total);
    out.OverallStdError = e.standardError;
    // Each figure is kept twice, rounded and unrounded. A precision of 2.5 is stored as 2 in
    // ClusterPrecision and as 2.5 in OverallPrecision, which lets the results form apply its own
    // rounding.
    for (std::size_t i = 0; i < 3; ++i) {
        out.ClusterPrecision[i] = stats::roundHalfEven(e.limits[i].precision);
        out.LowerQuantity[i] = stats::roundHalfEven(e.limits[i].lower);
        out.UpperQuantity[i] = stats::roundHalfEven(e.limits[i].upper);
        out.OverallPrecision[i] = e.limits[i].precision;
        out.OverallLower[i] = e.limits[i].lower;
        out.OverallUpper[i] = e.limits[i].upper;
    }
    out.OverallEstimate = e.total;
}

} // namespace tolvane::appraisal::variable
