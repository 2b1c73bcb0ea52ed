// The two 80-column reports of the stratified variable sample size: the strata as entered, then
// for a known total the achieved precision and each stratum's size and share, for an unknown
// total one grid of sizes per stratum and the grid of totals; then the notes.  Written once
// against the report channel: one continuous text in the file, pages of 59 lines on the
// printer, with the heading again after each page break and the page number in line 59.
#pragma once

#include "reports/report_run.h"
#include "samplesize/stratified_sizes.h"
#include "state/stratified_size_state.h"

#include <array>
#include <string>

namespace tolvane::samplesize {

// The report request: the sample-size heading and the paged layout.
reports::ReportRequest stratifiedReportRequest(state::OutputDeviceLetter device,
                                               std::string textFilePath,
                                               platform::PrinterSink* printer);

struct StratifiedReportInputs {
    int strata = 0;                      // 1..500
    UniverseFigures universe;            // the run's own, unrounded
    std::string totalText;               // the total's box as it stands (known total)
    std::array<bool, 4> levelsPrinted{}; // known total: 80, 90, 95, 99 percent printed
    bool otherRow = false;               // unknown total: the "Other" row is printed
    std::string otherText;               // its percentage as accepted
};

// Known total: the entries, "Precision Values:", the sizes and ratios, the notes (*), (#), (!).
void writeKnownTotalReportBody(reports::ReportWriter& w, const state::StratifiedSizeState& s,
                               const StratifiedReportInputs& inputs);

// Unknown total: the entries with their ratios, a grid per stratum, the totals, notes (*), (#).
void writeUnknownTotalReportBody(reports::ReportWriter& w, const state::StratifiedSizeState& s,
                                 const StratifiedReportInputs& inputs);

} // namespace tolvane::samplesize
