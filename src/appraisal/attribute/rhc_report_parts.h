// What the two RHC attribute reports write alike: the page end that keeps the printed line count
// as the reports count it, the limit and precision lines of the summary, and the listings of
// "Print Input Data".
#pragma once

#include "platform/printer_sink.h"
#include "reports/report_writer.h"
#include "state/codes.h"
#include "stats/normal_limits.h"

#include <array>
#include <string>
#include <string_view>

namespace tolvane::appraisal::attribute {

// What a run of either RHC attribute appraisal hands to its report.
struct RhcAttributeReportRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string auditName;
    std::string dataFileName;   // the data file read
    std::string unitFileName;   // the primary-unit (or P.U./S.U.) file read
    std::string reportFileName; // the report's Save dialog file name
    platform::PrinterSink* printer = nullptr;
};

// The printed page end (fill lines to line 58, the page line, a new page); the line count then
// stands at 59, or one past its count when the page was already full, until a heading sets it.
void endRhcReportPage(reports::ReportWriter& w);

// The confidence-level line, then the lower-limit, upper-limit and precision-amount lines: each
// label followed by blanks to column 26 and the three values of the 80, 90 and 95 percent levels
// in "###,###,###,###", ending in columns 41, 59 and 77.
void writeRhcLimitLines(reports::ReportWriter& w, double estimate,
                        const std::array<stats::ConfidenceLimits, 3>& limits);

// How a report writes its "PRECISION PERCENT" line.
struct RhcPercentLayout {
    int blanksAfterLabel = 0;
    int gap = 0; // blanks between the values
    const char* picture = "";
    int width = 0;
    bool needsPrecision = false; // also no values when the 80 percent precision is 0
};

// The "PRECISION PERCENT" line (each level's precision as a share of a positive estimate, or
// one blank), then the "Z-VALUE USED" line with the three constants in "#.000000000000" from
// column 28, then an empty line.
void writeRhcPercentAndZLines(reports::ReportWriter& w, double estimate,
                              const std::array<stats::ConfidenceLimits, 3>& limits,
                              const RhcPercentLayout& layout);

// `text` right-justified in `width` (written whole when as wide or wider).
std::string rightJustified(std::string_view text, std::size_t width);

} // namespace tolvane::appraisal::attribute
