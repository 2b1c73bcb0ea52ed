// One RHC selection run, as the CONTINUE button of the selection form starts it: every check
// first (counts, seeds, the table name, the output file names), then the units, the selection,
// the summary outputs and the complete report.  Nothing is written before every check and the
// reading have passed; each output reports its own failure.
#pragma once

#include "datasources/rhc_unit_input.h"
#include "platform/printer_sink.h"
#include "randomnumbers/rhc_complete_report.h"
#include "randomnumbers/rhc_group_selection.h"
#include "randomnumbers/rhc_summary.h"
#include "state/random_state.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::randomnumbers {

enum class RhcSeedChoice { NoChoice, FirstOnly, SecondOnly, Both, None };
enum class RhcInputFormat { None, TextFile, Workbook, Table };
enum class RhcCompleteOutput { Screen, Printer, TextFile };

// What the earlier selection form does differently: its seeds used as typed (not checked, not
// rounded to two decimals), its summary text layout, its messages and its report's style.
struct RhcRunVariant {
    bool seedsAsTyped = false;
    RhcSummaryTextLayout summaryText;
    bool tableMessage = false; // "Array has been transferred to table …" once the table is written
    RhcReportStyle report;
};

struct RhcRunInputs {
    bool secondaryChosen = false; // optSecondary; primary units otherwise
    std::string primaryCountText;
    std::string secondaryCountText;
    RhcSeedChoice seeds = RhcSeedChoice::NoChoice;
    std::string seed1Text;
    std::string seed2Text;

    RhcInputFormat input = RhcInputFormat::None;
    std::string inputFileName;
    datasources::RhcUnitFields tableFields;

    bool summaryText = false;
    bool summaryTable = false;
    bool summaryWorkbook = false;
    std::string summaryTextName;
    std::string databaseName;
    std::string workbookName;
    RhcCompleteOutput complete = RhcCompleteOutput::Screen;
    std::string completeTextName;
    RhcRunVariant variant;
};

struct RhcRunEnvironment {
    // Asks for the summary table's name; nothing when the user cancels.
    std::function<std::optional<std::string>(const std::string& prompt)> askTableName;
    // Shows the first three rows of the workbook and answers whether row 1 holds labels.
    std::function<bool(const std::array<std::string, 3>& previewRows)> askLabelsInRow1;
    platform::PrinterSink* printer = nullptr;
};

struct RhcRunOutcome {
    // The run stopped: the message to show (empty when the user cancelled the table name).
    std::optional<std::string> refusal;
    // The run completed: messages to show in order (an output's failure, the workbook note).
    std::vector<std::string> messages;
    std::vector<RhcSummaryEntry> entries;
    bool completed() const { return !refusal.has_value(); }
};

// The prompt of the table-name input box.
std::string rhcTableNamePrompt(const std::string& databaseName);

// Runs the selection; leaves the number of units read, the seeds and the table name in `state`
// when it completes.
RhcRunOutcome runRhcSelection(const RhcRunInputs& inputs, const RhcRunEnvironment& environment,
                              state::RandomNumberState& state);

} // namespace tolvane::randomnumbers
