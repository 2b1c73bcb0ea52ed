// The readers of a probe sample (the variable sample size's preliminary sample): a text file of
// numbers, one column of a workbook, or one field of a database table.  Each hands its values,
// in order, to a sink, and ends a failed read with the message and the way the run ends.
#pragma once

#include "platform/workbook/workbook.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tolvane::datasources {

// The most values a probe sample may hold.
inline constexpr std::int64_t kMaxProbeValues = 500000;

inline constexpr const char* kTooManyProbeValues =
    "Your probe sample holds more than 500,000 values.  Maximum probe sample size is 500,000.";

// How a failed probe read ends the run.
enum class ProbeEnd {
    EndRun,      // the message, then the run ends with the form as it is
    MainMenu,    // the message, then the form is reset and the main menu shown
    WorkbookEnd, // the message, then the run ends with " OPEN FILE" shown again
};

struct ProbeFailure {
    ProbeEnd end = ProbeEnd::EndRun;
    std::string message;
};

// Receives each value as it is read.
using ProbeValueSink = std::function<void(double)>;

// ProbeSampleFile: one value a line, read as every reader of amounts reads a line (a sign, a
// decimal point, an exponent, thousands separators, a currency symbol; words passed over, a
// dash, a totals line and a credit mark refused); a comma that does not group thousands also
// ends a value ("1,200.00" is one value, "10,20" two).  A byte-order mark is skipped, blank lines
// and lines of words are passed over.  A value that is refused names its place among the values
// ("row k"), its line, its text and the reason; at most kMaxProbeValues values.
std::optional<ProbeFailure> readProbeText(std::string_view text, const ProbeValueSink& sink);
std::optional<ProbeFailure> readProbeTextFile(const std::string& path, const ProbeValueSink& sink);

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
std::optional<ProbeFailure> readProbeWorkbook(const platform::workbook::Sheet& sheet,
                                              bool labelsRow, bool lineNumbers, long count,
                                              const ProbeValueSink& sink);

// Every record of `table`, the value of `field`.  A field the table lacks, a field left
// unchosen or a record whose field is empty (NULL) is named in the message and leaves the form
// as it is, so the user can choose again.
std::optional<ProbeFailure> readProbeTable(const std::string& databasePath,
                                           const std::string& table, const std::string& field,
                                           const ProbeValueSink& sink);

} // namespace tolvane::datasources
