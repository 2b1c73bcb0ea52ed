// The two variable sample-size determinations as their OK buttons perform them: from a probe
// sample (or typed estimates) and from an estimated error rate.  Each checks its inputs, checks
// the report file, computes the grid, stores the sizes and the cell texts the results form
// shows and the report prints, and writes the report.  The dialogs a probe run needs go
// through an interface; the forms only gather their boxes, call, and show the outcome.
#pragma once

#include "datasources/excel_list_reader.h"
#include "platform/printer_sink.h"
#include "samplesize/attribute_run.h"
#include "samplesize/error_rate_inputs.h"
#include "samplesize/probe_estimates.h"
#include "samplesize/sample_size_grid.h"
#include "state/codes.h"
#include "state/program_state.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane::samplesize {

// The precision rows and confidence columns as the forms' boxes hold them.
struct GridChoice {
    std::array<bool, kPrecisionRows> rows{};        // 1, 2, 5, 10, 15 percent, "Other"
    std::array<bool, kConfidenceColumns> columns{}; // 80, 90, 95, 99 percent
    double otherPercent = 0.0;                      // the "Other" precision, when ticked
    std::string otherText;                          // its text as accepted
};

struct VariableRunOutcome {
    // The message of an input refused, of a report file that cannot be opened, or of a probe
    // sample that cannot be used; empty when the run went through or a dialog ended it.
    std::string message;
    // The box to focus after an input message (Universe: the universe box of either form).
    std::optional<ErrorRateBox> box;
    // Set once the checks pass: no column, or no row, was ticked, so "All" of that frame was
    // taken (the form ticks it, whatever follows).
    bool allColumnsTaken = false;
    bool allRowsTaken = false;
    // The checks passed and a text file was asked for (the form clears its Save dialog's name).
    bool textFileTaken = false;
    // How a run that did not compute ends: the form as it is, the main menu, or the form with
    // " OPEN FILE" shown again (a workbook that cannot be used).
    enum class End { Form, MainMenu, OpenFileAgain } end = End::Form;
    // The grid was computed and stored; the results form is to be shown.
    bool computed = false;
    // The report could not be written (shown before the results form).
    std::string reportMessage;
};

enum class ProbeSource { TextFile, Workbook, Database, Typed };

struct ProbeRunRequest {
    std::string universeText;
    ProbeSource source = ProbeSource::TextFile;
    std::string path;  // text file, workbook or database
    std::string table; // database source
    std::string field; // database source
    GridChoice grid;
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string textFilePath;
};

// What a probe run asks of its windows.
class ProbeRunWindows : public SampleSizeRunWindows {
public:
    // The workbook's layout, after its three preview rows were stored in the state; nothing
    // ends the run quietly.
    virtual std::optional<datasources::ExcelListLayout> askExcelLayout() = 0;
    // The typed mean and standard deviation; nothing when the user gave none (the dialogs have
    // said so), which returns to the main menu.
    virtual std::optional<ProbeEstimates> askTypedEstimates() = 0;
};

// The probe-sample determination against the program-wide state: caller codes, the estimates,
// the grid and its texts, the universe size and the report file's name.
VariableRunOutcome runProbeSampleSize(const ProbeRunRequest& request, ProbeRunWindows& windows,
                                      platform::PrinterSink* printer, state::ProgramState& state);

struct ErrorRateRunRequest {
    std::string universeText;
    std::string errorRateText;
    std::string totalText;
    std::string stdDevText;
    GridChoice grid;
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string textFilePath;
};

// The error-rate determination against the program-wide state (it also sets OutputDevice).
VariableRunOutcome runErrorRateSampleSize(const ErrorRateRunRequest& request,
                                          platform::PrinterSink* printer,
                                          state::ProgramState& state);

} // namespace tolvane::samplesize
