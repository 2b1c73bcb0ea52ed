/*
 * Carries out both determinations from raw box texts to a written report. Each run refuses bad
 * input, fills in grid frames left unticked, tests the report file, computes the grid, stores it
 * in the shared SampleSizeState and then writes the report. The probe run also fetches its
 * estimates between the file test and the grid, which may open dialogs. A step that stops a run
 * returns the outcome early, with computed still false. The report bodies are filled from the
 * state just stored, so the order of storing and copying matters.
 */
#include "samplesize/variable_run.h"

#include "datasources/numeric_text.h"
#include "reports/report_run.h"
#include "samplesize/probe_sample_input.h"
#include "samplesize/sample_size_reports.h"
#include "samplesize/size_texts.h"
#include "samplesize/variable_sample_size.h"
#include "stats/normal_limits.h"

#include <algorithm>

namespace tolvane::samplesize {

namespace {

bool none(const auto& ticks) {
    return std::none_of(ticks.begin(), ticks.end(), [](bool ticked) { return ticked; });
}

// No column ticked takes "All" of the columns; no row ticked takes "All" of the rows, which
// are the five fixed precisions (not "Other").
GridChoice withDefaults(GridChoice grid, VariableRunOutcome& outcome) {
    // The grid is a by-value copy, so the caller's request keeps its empty frame; the flags in the
    // outcome are how the form learns what was taken.
    if (none(grid.columns)) {
        grid.columns.fill(true);
        outcome.allColumnsTaken = true;
    }
    if (none(grid.rows)) {
        // Stops one short of kPrecisionRows: indexes 0 to 4 are set and index 5, "Other", stays
        // off, since no percentage need have been entered for it.
        for (int row = 0; row < kPrecisionRows - 1; ++row) {
            grid.rows[static_cast<std::size_t>(row)] = true;
        }
        outcome.allRowsTaken = true;
    }
    return grid;
}

// The cells asked for, with the normal z values of the four levels, stored in ZValue as the
// forms do.
GridRequest gridRequest(const GridChoice& grid, state::SampleSizeState& sizes) {
    // Slot 0 is a filler, so that slots 1 to 4 hold 80, 90, 95 and 99 percent. The dereferences
    // rely on normalZ giving a value for each of these four levels.
    sizes.ZValue = {0.0, *stats::normalZ(80), *stats::normalZ(90), *stats::normalZ(95),
                    *stats::normalZ(99)};
    GridRequest request;
    request.rows = grid.rows;
    request.columns = grid.columns;
    for (std::size_t i = 0; i < kConfidenceColumns; ++i) {
        // The request counts its columns from 0, the state from 1: column 2 (95 percent) takes
        // ZValue[3].
        request.z[i] = sizes.ZValue[i + 1];
    }
    // A ticked "Other" of 7.5 becomes the fraction 0.075; unticked, whatever otherPercent holds is
    // ignored.
    request.otherFraction = grid.rows[kPrecisionRows - 1] ? grid.otherPercent / 100 : 0.0;
    return request;
}

// Stores the sizes, the under-30 flag and the cell texts the results form shows and the report
// prints; returns the texts.
GridTexts storeGrid(const SampleSizeGrid& grid, state::SampleSizeState& sizes) {
    GridTexts texts;
    for (std::size_t r = 0; r < kPrecisionRows; ++r) {
        for (std::size_t c = 0; c < kConfidenceColumns; ++c) {
            // Every cell is written, also those not asked for, so no size or text of an earlier
            // run stays behind in the state. The state's arrays count from 1, hence the shift in
            // both indexes.
            sizes.GridSampleSize[r + 1][c + 1] = grid.size[r][c];
            texts[r][c] = gridCellText(grid.size[r][c]);
            sizes.GridSampleSizeText[r + 1][c + 1] = texts[r][c];
        }
    }
    sizes.UnderThirtyFlag = grid.underThirty;
    return texts;
}

// The report request; false (with the message in the outcome) when its file cannot be opened.
bool reportCanBeWritten(const reports::ReportRequest& report, state::SampleSizeState& sizes,
                        VariableRunOutcome& outcome) {
    if (!state::writesTextFile(report.device)) {
        return true;
    }
    // The name and the flag are set before the file is tested, so both hold even when the test
    // then stops the run. For other devices TextFileName keeps its earlier value.
    sizes.TextFileName = report.textFilePath;
    outcome.textFileTaken = true;
    if (Status openable = reports::checkReportRequest(report); !openable) {
        outcome.message = openable.error();
        return false;
    }
    return true;
}

void writeReportInto(VariableRunOutcome& outcome, const reports::ReportRequest& report,
                     const reports::ReportBody& body) {
    // Set before the writing, because the sizes are already stored: a report that fails still
    // leaves a computed run, and its error goes to reportMessage rather than message.
    outcome.computed = true;
    if (const Status written = reports::writeReport(report, body); !written) {
        outcome.reportMessage = written.error();
    }
}

// The probe sample's estimates from the chosen source, or the end of the run in the outcome.
std::optional<ProbeEstimates> readProbe(const ProbeRunRequest& request, ProbeRunWindows& windows,
                                        state::ProgramState& state, VariableRunOutcome& outcome) {
    ProbeOutcome read;
    // Typed estimates return at once, and so does a layout dialog without an answer. The other
    // paths leave estimates or a failure in read, and the code after the switch turns either into
    // the result.
    switch (request.source) {
    case ProbeSource::Typed: {
        auto typed = windows.askTypedEstimates();
        if (!typed) {
            outcome.end = VariableRunOutcome::End::MainMenu;
        }
        return typed;
    }
    case ProbeSource::Workbook: {
        auto opened = openProbeWorkbook(request.path);
        if (auto* failure = std::get_if<ProbeFailure>(&opened)) {
            read = *failure;
            break;
        }
        // A reference into opened, which must therefore stay alive until readProbeWorkbook has
        // used the sheet.
        auto& book = std::get<ProbeWorkbook>(opened);
        state.variable.ExcelPreviewRow = book.previewRows;
        const auto layout = windows.askExcelLayout();
        // The outcome is left untouched here: no message, and end keeps its initial Form.
        if (!layout) {
            return std::nullopt;
        }
        read = readProbeWorkbook(*book.sheet, layout->labelsRow, layout->lineNumbers,
                                 layout->sampleSize);
        break;
    }
    case ProbeSource::Database:
        read = readProbeTable(request.path, request.table, request.field);
        break;
    case ProbeSource::TextFile:
        windows.computing();
        read = readProbeTextFile(request.path);
        break;
    }
    if (const auto* estimates = std::get_if<ProbeEstimates>(&read)) {
        return *estimates;
    }
    const ProbeFailure& failure = std::get<ProbeFailure>(read);
    outcome.message = failure.message;
    // Only MainMenu and WorkbookEnd have an end of their own; every other ProbeEnd leaves the form
    // as it is.
    outcome.end = failure.end == ProbeEnd::MainMenu      ? VariableRunOutcome::End::MainMenu
                  : failure.end == ProbeEnd::WorkbookEnd ? VariableRunOutcome::End::OpenFileAgain
                                                         : VariableRunOutcome::End::Form;
    return std::nullopt;
}

} // namespace

VariableRunOutcome runProbeSampleSize(const ProbeRunRequest& request, ProbeRunWindows& windows,
                                      platform::PrinterSink* printer, state::ProgramState& state) {
    state::SampleSizeState& sizes = state.sampleSize;
    // These codes are set ahead of the input checks, so even a refused run changes them. The
    // error-rate run sets its mode only after its checks.
    sizes.VarOutputMode = state::VarOutputModeCode::ProbeSample;
    state.InputCaller = state::InputCallerCode::VariableSampleSize;
    state.FileNamesCallerRandom = state::FileNamesRandomCaller::None;
    state.FileNamesCallerFrames = state::FileNamesFramesCaller::None;

    VariableRunOutcome outcome;
    const std::string& text = request.universeText;
    // Parsed ahead of the tests because two of them read the result. Their order decides the
    // message: an empty text is asked for, more than 12 characters or a value from 1e9 up is too
    // large, and what remains unparsed or below 1 is not positive.
    const auto universe = datasources::parseNumericText(text);
    if (text.empty()) {
        outcome.message = "Enter the size of the universe.";
    } else if (text.size() > 12 || (universe && *universe >= 1e9)) {
        outcome.message = "The universe size must be less than one billion.";
    } else if (!universe || *universe < 1) {
        // Only pasted text can be other than digits.
        outcome.message = "The universe size must be a positive number.";
    }
    // An empty message doubles as the sign that the checks passed. Past this point universe holds
    // a value, which the later dereference needs.
    if (!outcome.message.empty()) {
        outcome.box = ErrorRateBox::Universe;
        return outcome;
    }

    const GridChoice grid = withDefaults(request.grid, outcome);
    // This already stores ZValue, so the state has the new z values even if the report file or the
    // probe then stops the run.
    const GridRequest cells = gridRequest(grid, sizes);
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    const reports::ReportRequest report = sampleSizeReportRequest(
        request.device, request.textFilePath, printer, kBlanksBeforeTimeAttributeOrProbe);
    // Comes before readProbe, so a file that cannot be opened ends the run before the user is
    // asked for a layout or estimates.
    if (!reportCanBeWritten(report, sizes, outcome)) {
        return outcome;
    }

    const std::optional<ProbeEstimates> estimates = readProbe(request, windows, state, outcome);
    if (!estimates) {
        return outcome;
    }
    sizes.EstimatedMean = estimates->mean;
    sizes.EstimatedStdDev = estimates->stdDev;
    // The cast cannot overflow, as the checks keep the value from 1 to below 1e9, within 32 bits;
    // any fraction is dropped.
    sizes.SampleSizeUniverse = static_cast<std::int32_t>(*universe);

    VariableReportInputs body;
    // Reads the universe and the estimates back from the state, so they must be stored first.
    // UnderThirtyFlag is set inside storeGrid and may be copied only after this call.
    body.cells = storeGrid(probeSampleSizes({sizes.SampleSizeUniverse, sizes.EstimatedMean,
                                             sizes.EstimatedStdDev, cells}),
                           sizes);
    body.otherRow = grid.rows[kPrecisionRows - 1];
    body.otherText = grid.otherText;
    body.estimatedMean = sizes.EstimatedMean;
    body.estimatedStdDev = sizes.EstimatedStdDev;
    body.universe = sizes.SampleSizeUniverse;
    body.underThirty = sizes.UnderThirtyFlag;
    writeReportInto(outcome, report,
                    [&body](reports::ReportWriter& w) { writeVariableReportBody(w, body); });
    return outcome;
}

VariableRunOutcome runErrorRateSampleSize(const ErrorRateRunRequest& request,
                                          platform::PrinterSink* printer,
                                          state::ProgramState& state) {
    VariableRunOutcome outcome;
    // Nothing in the program state is touched before this check passes, so a refused run leaves it
    // as it was.
    const ErrorRateInputCheck check = checkErrorRateInputs(
        request.universeText, request.errorRateText, request.totalText, request.stdDevText);
    if (check.problem) {
        outcome.message = check.problem->message;
        outcome.box = check.problem->box;
        return outcome;
    }

    state::SampleSizeState& sizes = state.sampleSize;
    sizes.UniverseSize = check.inputs.universe;
    sizes.VarOutputMode = state::VarOutputModeCode::ErrorRate;
    if (printer != nullptr) {
        reports::setReportFont(*printer);
    }
    const GridChoice grid = withDefaults(request.grid, outcome);
    state.OutputDevice = request.device;
    const reports::ReportRequest report = sampleSizeReportRequest(
        request.device, request.textFilePath, printer, kBlanksBeforeTimeErrorRate);
    if (!reportCanBeWritten(report, sizes, outcome)) {
        return outcome;
    }

    // A copy, because check is const and the cells asked for still have to be added.
    ErrorRateInputs inputs = check.inputs;
    inputs.request = gridRequest(grid, sizes);
    const ErrorRateResult result = errorRateSampleSizes(inputs);
    ErrorRateReportInputs body;
    body.cells = storeGrid(result.grid, sizes);
    // At least one cell is computed here, since withDefaults leaves no frame without a tick; the 0
    // that stands for "no cell computed" does not arise.
    sizes.EstimatedStdDev = result.estimatedStdDev;
    sizes.EstimatedMean = result.estimatedMean;
    sizes.SampleSizeUniverse = inputs.universe;

    body.otherRow = grid.rows[kPrecisionRows - 1];
    body.otherText = grid.otherText;
    body.universe = sizes.SampleSizeUniverse;
    body.errorRatePercent = inputs.errorRatePercent;
    body.total = inputs.total;
    // The report gets this as the text the user entered, while the total and the rate go in as
    // checked numbers.
    body.stdDevText = request.stdDevText;
    body.estimatedMean = sizes.EstimatedMean;
    body.estimatedStdDev = sizes.EstimatedStdDev;
    body.underThirty = sizes.UnderThirtyFlag;
    writeReportInto(outcome, report,
                    [&body](reports::ReportWriter& w) { writeErrorRateReportBody(w, body); });
    return outcome;
}

} // namespace tolvane::samplesize
