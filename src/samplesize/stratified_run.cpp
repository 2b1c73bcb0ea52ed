/*
 * Carries a stratified run from the form's inputs to stored results and a report.
 * startStratifiedRun clears the last results and checks the inputs; the strata table in the state
 * must then be filled before completeStratifiedRun is called with the same request. That second
 * step settles the defaults, checks the report destination, computes one of the two modes into the
 * state and writes the report from there. The state's strata, rows and columns start at 1, whereas
 * the vectors and arrays passed to the calculations start at 0, so values shift by one on each
 * crossing.
 */
#include "samplesize/stratified_run.h"

#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"
#include "reports/report_run.h"
#include "samplesize/neyman_allocation.h"
#include "samplesize/sample_size_grid.h"
#include "samplesize/stratified_reports.h"
#include "samplesize/stratified_sizes.h"
#include "stats/normal_limits.h"
#include "stats/round_half_even.h"

#include <algorithm>
#include <cmath>

namespace tolvane::samplesize {

namespace {

using state::StratifiedSizeState;
using state::StratNote;

constexpr std::size_t kRows = 6;
constexpr std::size_t kColumns = 4;

std::optional<double> strataNumber(const std::string& text) {
    return datasources::parseNumericText(text);
}

bool none(const auto& ticks) {
    return std::none_of(ticks.begin(), ticks.end(), [](bool ticked) { return ticked; });
}

// Copies entries 1 to k of the table into positions 0 to k - 1; slot 0 of the state's arrays is
// not read.
std::vector<SizeStratum> strataOf(const StratifiedSizeState& s, int k) {
    std::vector<SizeStratum> strata;
    for (int h = 1; h <= k; ++h) {
        const auto i = static_cast<std::size_t>(h);
        strata.push_back({s.StratumMean[i], s.StratumStdDev[i], s.StratumUniverseSize[i]});
    }
    return strata;
}

// Only the size is rounded for the state. The report gets its own unrounded figures through
// StratifiedReportInputs.
void storeUniverse(StratifiedSizeState& s, const UniverseFigures& universe) {
    s.EstimatedMean = universe.mean;
    s.EstimatedStdDev = universe.stdDev;
    s.SampleSizeUniverse = stats::roundHalfEven(universe.size);
}

// Flags are set here but never cleared, so over a grid of cells one cell with a small or reduced
// stratum is enough to bring up the note. The clearing is done once, in startStratifiedRun.
void storeAllocationFlags(StratifiedSizeState& s, const NeymanAllocation& allocation) {
    if (allocation.underThirty) {
        s.setNote(StratNote::UnderThirty);
    }
    if (allocation.reduced) {
        s.setNote(StratNote::Reduced);
    }
}

// The known total: the allocation in row 1, column 1.
std::optional<std::string> runKnownTotal(StratifiedSizeState& s,
                                         const std::vector<SizeStratum>& strata, double n,
                                         StratifiedRunOutcome& outcome) {
    std::array<double, kLevels> z{};
    for (std::size_t c = 0; c < kColumns; ++c) {
        z[c] = s.ZValue[c + 1];
    }
    // The error is returned before any figure of this allocation reaches the state, so a failed
    // computation stores nothing from this function.
    const Result<KnownTotalAllocation> computed = allocateKnownTotal(strata, n, z);
    if (!computed) {
        return computed.error();
    }
    const KnownTotalAllocation& known = *computed;
    s.GridSampleSize[1][1] = n;
    s.StratTotalRequested = n;
    storeAllocationFlags(s, known.allocation);
    for (std::size_t h = 0; h < strata.size(); ++h) {
        s.AllocatedSampleSize[1][1][h + 1] = known.allocation.sizes[h];
        s.AllocatedSampleSizeText[1][1][h + 1] = known.texts[h].text;
        s.AllocatedSampleSizeMark[1][1][h + 1] = known.texts[h].mark;
        s.StratumAllocationRatio[h + 1] = known.ratios[h];
    }
    // All four precisions are stored, whatever levels were ticked; the ticks only decide which
    // ones the report prints.
    for (std::size_t c = 0; c < kColumns; ++c) {
        s.AchievedPrecision[c + 1] = known.precision[c];
    }
    storeUniverse(s, known.universe);
    s.StratTotalCalculated = known.calculatedTotal;
    if (known.totalDiffers) {
        s.setNote(StratNote::TotalDiffers);
    }
    // True when no stratum was left free, that is, when each size was settled by a fix and not by
    // sharing out the remaining units.
    s.StratEveryStratumHeld =
        std::none_of(known.allocation.fixes.begin(), known.allocation.fixes.end(),
                     [](StratumFix fix) { return fix == StratumFix::Free; });
    // The requested total is then replaced on display by the universe size. The caller uses this
    // text in the report too, so it must be set before the report inputs are filled.
    if (known.allocation.everyFirstSizeOverUniverse) {
        outcome.totalText = platform::formatGeneralNumber(known.universe.size);
    }
    return std::nullopt;
}

// The unknown total: every requested cell.
std::optional<std::string> runUnknownTotal(StratifiedSizeState& s,
                                           const std::vector<SizeStratum>& strata,
                                           const std::array<bool, kColumns>& columns,
                                           const std::array<bool, kRows>& rows,
                                           const std::array<double, kRows>& precisions) {
    const std::size_t k = strata.size();
    // The shares serve as starting ratios. Each computed cell then overwrites
    // StratumAllocationRatio with its own, so after the loops it holds those of the last cell
    // computed, which are the ratios the report prints; StratumSampleShare keeps the shares.
    const std::vector<double> shares = neymanShares(strata);
    for (std::size_t h = 0; h < k; ++h) {
        s.StratumSampleShare[h + 1] = shares[h];
        s.StratumAllocationRatio[h + 1] = shares[h];
    }
    for (std::size_t c = 1; c <= kColumns; ++c) {
        for (std::size_t r = 1; r <= kRows; ++r) {
            // Marks each cell for the k strata as not requested before any is computed, so cells
            // skipped below do not keep sizes from an earlier run. The + 1 passes over the unused
            // slot 0.
            std::fill_n(s.AllocatedSampleSize[r][c].begin() + 1, k, state::kSizeNotRequested);
        }
    }
    const UniverseFigures universe = universeFigures(strata);
    for (std::size_t c = 1; c <= kColumns; ++c) {
        if (!columns[c - 1]) {
            continue;
        }
        for (std::size_t r = 1; r <= kRows; ++r) {
            if (!rows[r - 1]) {
                // This equals the sum of k strata that each hold the not-requested value, so the
                // total agrees with the sizes filled in above.
                s.GridSampleSize[r][c] =
                    static_cast<double>(state::kSizeNotRequested) * static_cast<double>(k);
                s.GridSampleSizeText[r][c].clear();
                continue;
            }
            // A failure ends the whole grid at once. Cells go down the rows of one column before
            // the next column, and those already computed stay in the state.
            const Result<UnknownTotalCell> computed =
                sizeUnknownTotalCell(strata, universe, precisions[r - 1], s.ZValue[c]);
            if (!computed) {
                return computed.error();
            }
            const UnknownTotalCell& cell = *computed;
            storeAllocationFlags(s, cell.allocation);
            for (std::size_t h = 0; h < k; ++h) {
                s.AllocatedSampleSize[r][c][h + 1] = cell.allocation.sizes[h];
                s.AllocatedSampleSizeText[r][c][h + 1] = cell.texts[h].text;
                s.AllocatedSampleSizeMark[r][c][h + 1] = cell.texts[h].mark;
                s.StratumAllocationRatio[h + 1] = cell.allocation.ratios[h];
            }
            s.GridSampleSize[r][c] = cell.total;
            s.GridSampleSizeText[r][c] = totalSizeText(cell.total);
        }
    }
    storeUniverse(s, universe);
    return std::nullopt;
}

} // namespace

// A fraction is rounded half to even: 2.5 gives 2 and 3.5 gives 4. Text that is not a number gives
// 0, a case startStratifiedRun refuses beforehand.
int strataCount(const std::string& strataText) {
    const std::optional<double> number = strataNumber(strataText);
    return number ? static_cast<int>(stats::roundHalfEven(*number)) : 0;
}

std::optional<StratifiedInputProblem> startStratifiedRun(const StratifiedRunRequest& request,
                                                         state::ProgramState& state) {
    StratifiedSizeState& s = state.stratifiedSize;
    state.InputCaller = state::InputCallerCode::StratifiedSampleSize;
    // The resets come before the checks, so a refused input also leaves the previous run's notes
    // and size texts cleared.
    s.StratNoteFlag.fill(false);
    s.StratEveryStratumHeld = false;
    s.StratTotalCalculated = 0;
    state.FileNamesCallerRandom = state::FileNamesRandomCaller::None;
    state.FileNamesCallerFrames = state::FileNamesFramesCaller::None;
    for (std::size_t r = 1; r <= kRows; ++r) {
        for (std::size_t c = 1; c <= kColumns; ++c) {
            s.GridSampleSizeText[r][c].clear();
            // Empties the texts of every stratum slot, not just those of the new count, since the
            // last run may have had more strata.
            for (std::string& text : s.AllocatedSampleSizeText[r][c]) {
                text.clear();
            }
        }
    }
    s.StratSampleSizeKnown = request.knownTotal;

    const auto problem = [](StratifiedBox box, const char* message, bool clear, bool focus) {
        return StratifiedInputProblem{box, message, clear, focus};
    };
    // Stays empty for an unknown total, which is how the check against the number of strata
    // further down is skipped in that mode.
    std::optional<double> total;
    if (request.knownTotal) {
        total = datasources::parseNumericText(request.totalText);
        if (request.totalText.empty() || !total) {
            return problem(StratifiedBox::Total, "You must specify the total sample size.", false,
                           true);
        }
        if (request.totalText.size() > 12) {
            return problem(StratifiedBox::Total,
                           "The total sample size must be less than one billion.", false, true);
        }
    }
    if (request.strataText.empty()) {
        return problem(StratifiedBox::Strata, "You must specify the number of strata.", false,
                       false);
    }
    const std::optional<double> strata = strataNumber(request.strataText);
    // The limits apply to the number before rounding: 0.6 is refused although it would round to 1,
    // and 500.4 although it would round to 500. An accepted count is therefore between 1 and 500.
    if (!strata || *strata < 1) {
        return problem(StratifiedBox::Strata, "The minimum number of strata is 1.", true, true);
    }
    if (*strata > state::kMaxSizeStrata) {
        return problem(StratifiedBox::Strata, "The maximum number of strata is 500.", true, true);
    }
    // Uses the rounded count, the same one the run will use. With 10 strata the total must be at
    // least 20. It has to follow the strata checks, because the count means nothing until they
    // pass.
    if (total &&
        *total < static_cast<double>(kMinimumStratumSize * strataCount(request.strataText))) {
        return problem(StratifiedBox::Total,
                       "The total sample size must be at least 2 for each stratum.", false, true);
    }
    // Reached only when all checks have passed, so a refused input leaves the current stratum
    // where it was.
    s.CurrentSizeStratum = 1;
    return std::nullopt;
}

StratifiedRunOutcome completeStratifiedRun(const StratifiedRunRequest& request,
                                           platform::PrinterSink* printer,
                                           state::ProgramState& state) {
    StratifiedSizeState& s = state.stratifiedSize;
    StratifiedRunOutcome outcome;

    std::array<bool, kColumns> columns = request.columns;
    // With nothing ticked the run takes all levels and tells the form so through the outcome; when
    // "All" was ticked already, the columns are filled without that report.
    if (none(columns) && !request.allColumns) {
        columns.fill(true);
        outcome.allColumnsTaken = true;
    } else if (request.allColumns) {
        columns.fill(true);
    }
    std::array<bool, kRows> rows = request.rows;
    if (none(rows) && !request.allRows) {
        outcome.allRowsTaken = true;
    }
    if (outcome.allRowsTaken || request.allRows) {
        // "All" covers the five fixed precisions only. The last row, "Other", keeps its tick, so
        // "All" with "Other" gives six rows and "All" alone gives five.
        std::fill_n(rows.begin(), kRows - 1, true);
    }
    std::array<double, kRows> precisions{};
    std::copy(kFixedPrecisionFractions.begin(), kFixedPrecisionFractions.end(), precisions.begin());
    // A percentage becomes a fraction, 7.5 to 0.075. The 0.0 of an unticked row never reaches the
    // calculation, because runUnknownTotal skips that row.
    precisions[kRows - 1] = rows[kRows - 1] ? request.otherPercent / 100 : 0.0;
    // The leading 0.0 fills the unused slot 0, so ZValue[1] to ZValue[4] match the grid's columns.
    // This must be set before either mode runs, as both read z from the state.
    s.ZValue = {0.0, stats::NormalZConstants::z80, stats::NormalZConstants::z90,
                stats::NormalZConstants::z95, stats::NormalZConstants::z99};
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }

    const reports::ReportRequest report =
        stratifiedReportRequest(request.device, request.textFilePath, printer);
    if (state::writesTextFile(request.device)) {
        state.randomNumbers.TextFileName = request.textFilePath;
    }
    // Checked before the computation, so a destination that cannot be opened ends the run without
    // replacing the figures in the state.
    if (const Status openable = reports::checkReportRequest(report); !openable) {
        outcome.message = openable.error();
        return outcome;
    }

    const int k = strataCount(request.strataText);
    const std::vector<SizeStratum> strata = strataOf(s, k);
    StratifiedReportInputs inputs;
    inputs.strata = k;
    inputs.universe = universeFigures(strata);
    std::optional<std::string> failed;
    if (request.knownTotal) {
        // Dereferenced without a test: startStratifiedRun must have accepted this same text, which
        // includes that it parses.
        const double n = *datasources::parseNumericText(request.totalText);
        failed = runKnownTotal(s, strata, n, outcome);
        // Has to follow runKnownTotal, which may have put the universe size in the outcome in
        // place of the total as typed.
        inputs.totalText = outcome.totalText.value_or(request.totalText);
        inputs.levelsPrinted = columns;
    } else {
        failed = runUnknownTotal(s, strata, columns, rows, precisions);
        inputs.otherRow = rows[kRows - 1];
        inputs.otherText = request.otherText;
    }
    if (failed) {
        outcome.message = *failed;
        return outcome;
    }
    const Status written = reports::writeReport(report, [&](reports::ReportWriter& w) {
        if (request.knownTotal) {
            writeKnownTotalReportBody(w, s, inputs);
        } else {
            writeUnknownTotalReportBody(w, s, inputs);
        }
    });
    if (!written) {
        outcome.message = written.error();
        return outcome;
    }
    // Set only after the report has been written. If writing fails, the computed figures are
    // already in the state, but RunStrata keeps its earlier value and computed stays false.
    s.RunStrata = k;
    outcome.computed = true;
    return outcome;
}

} // namespace tolvane::samplesize
