// Reading a probe sample (a text file, a workbook column or a table field) into its estimated
// mean and standard deviation, with the messages and the way each failure ends the run.
#pragma once

#include "platform/workbook/workbook.h"
#include "samplesize/probe_estimates.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tolvane::samplesize {

// How a failed probe read ends the OK run.
enum class ProbeEnd {
    EndRun,      // the message, then the run ends with the form as it is
    MainMenu,    // the message, then the form is reset and the main menu shown
    WorkbookEnd, // the message, then the run ends with " OPEN FILE" shown again
};

struct ProbeFailure {
    ProbeEnd end = ProbeEnd::EndRun;
    std::string message;
};

using ProbeOutcome = std::variant<ProbeEstimates, ProbeFailure>;

// ProbeSampleFile: values one after another, each ended by a comma or a line end; blanks
// around a value are ignored and empty lines skipped.  Every value must be a number; at most
// 500,000 values; at least two, not all equal.
ProbeOutcome readProbeText(const std::string& contents);
ProbeOutcome readProbeTextFile(const std::string& path);

// An opened probe workbook: its active sheet and the three preview rows.
struct ProbeWorkbook {
    std::unique_ptr<platform::workbook::Workbook> book;
    const platform::workbook::Sheet* sheet = nullptr;
    std::array<std::string, 3> previewRows;
};

// Opens the workbook and checks cell A1 and the three preview rows; a workbook that cannot be
// used ends with WorkbookEnd and its message.
std::variant<ProbeWorkbook, ProbeFailure> openProbeWorkbook(const std::string& path);

// The values down column A (B when column A holds line numbers) from row 1 (2 under a labels
// row), `count` of them.
ProbeOutcome readProbeWorkbook(const platform::workbook::Sheet& sheet, bool labelsRow,
                               bool lineNumbers, long count);

// Every record of `table`, the value of `field`.
ProbeOutcome readProbeTable(const std::string& databasePath, const std::string& table,
                            const std::string& field);

} // namespace tolvane::samplesize
