// The 80-column reports of the three sample-size methods, written once against the report
// channel, which sends them to the text file and the printer.  Each is one page with a short
// heading (no audit name, no page number, no page filling).
#pragma once

#include "reports/report_run.h"
#include "reports/report_writer.h"

#include <array>
#include <cstdint>
#include <string>

namespace tolvane::samplesize {

// Blanks between "Sample Size Determination" and "Time: " in the heading.
inline constexpr int kBlanksBeforeTimeAttributeOrProbe = 17;
inline constexpr int kBlanksBeforeTimeErrorRate = 15;

// A report request of the sample-size forms: their heading and page rules, and their messages
// for a report file that cannot be opened or written.
reports::ReportRequest sampleSizeReportRequest(state::OutputDeviceLetter device,
                                               std::string textFilePath,
                                               platform::PrinterSink* printer,
                                               int blanksBeforeTime);

using GridTexts = std::array<std::array<std::string, 4>, 6>;

// Two empty lines and the six lines of the note on sizes under 30.
void writeUnderThirtyNote(reports::ReportWriter& w);

// The confidence heading and precision rows 1 to 5 (always) and 6 (when asked for, labelled
// with `otherText` and "%"): every row label is 16 characters wide, so the cells start in
// columns 17, 29, 43 and 57; an empty cell still moves to the next zone.
void writeSizeGrid(reports::ReportWriter& w, const GridTexts& cells, bool otherRow,
                   const std::string& otherText);

struct AttributeReportInputs {
    int tickedLevels = 0;                 // level boxes ticked (80, 90, 95, 99 only)
    std::array<bool, 4> printed{};        // a level is printed when its box or "All" is ticked
    std::array<std::string, 4> sizeTexts; // as the results form shows them
    double ratePercent = 0.0;
    double rangePercent = 0.0;
    std::int32_t universe = 0;
    bool underThirty = false;
};

// The attribute body: the confidence heading shifted by the number of ticked levels, one row
// of sizes right-aligned in 14 columns (sizes of 30 or more with thousands separators), the
// rate, the range, the universe size and the note.
void writeAttributeReportBody(reports::ReportWriter& w, const AttributeReportInputs& inputs);

struct VariableReportInputs {
    GridTexts cells;       // cell texts as the results form shows them ("" when not requested)
    bool otherRow = false; // the "Other" precision was asked for
    std::string otherText; // its percentage as accepted
    double estimatedMean = 0.0;
    double estimatedStdDev = 0.0;
    std::int32_t universe = 0;
    bool underThirty = false;
};

// The probe-sample body: grid, estimated mean and standard deviation, universe size, note.
void writeVariableReportBody(reports::ReportWriter& w, const VariableReportInputs& inputs);

struct ErrorRateReportInputs {
    GridTexts cells;
    bool otherRow = false;
    std::string otherText;
    std::int32_t universe = 0;
    int errorRatePercent = 0;
    double total = 0.0;
    std::string stdDevText; // the standard deviation box as the user left it
    double estimatedMean = 0.0;
    double estimatedStdDev = 0.0;
    bool underThirty = false;
};

// The error-rate body: grid, universe size, error rate, reported amounts, the differences'
// estimates and the note.
void writeErrorRateReportBody(reports::ReportWriter& w, const ErrorRateReportInputs& inputs);

} // namespace tolvane::samplesize
