// The complete report of an RHC selection: every group with all its units and its totals, then
// the unit drawn from each group with the figures the RHC appraisals need.  The text file and
// the printer get the same two listings with their own headings and paging: the text file one
// continuous listing, the printer pages of 58 lines with "Page:" footers.
#pragma once

#include "datasources/rhc_unit_input.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "randomnumbers/rhc_group_selection.h"
#include "randomnumbers/rhc_summary.h"

#include <span>
#include <string>
#include <vector>

namespace tolvane::randomnumbers {

// Where the earlier selection form's report differs: its printer font, the line its pages are
// filled to, the heading's own second column line ("IDENTIFICATON", the same on both
// destinations), the summary file's name on the printer too, and no end of the document.
struct RhcReportStyle {
    std::string printerFont = "courier new";
    int fillLine = 41;
    bool earlierHeadingLine = false;
    bool outputFileOnPrinter = false;
    bool endDocument = true;
};

struct RhcReportData {
    RhcUnitKind kind = RhcUnitKind::Primary;
    std::span<const datasources::RhcUnit> units;
    const RhcSelection* selection = nullptr;
    double firstSeed = 0.0;  // as used (rounded)
    double secondSeed = 0.0; // as used (rounded)
    std::string inputFileName;
    std::string summaryFileName; // empty when no summary text file was written
    RhcReportStyle style;
};

// The report as the text file holds it, line by line.
std::vector<std::string> rhcCompleteReportText(const RhcReportData& data);
// The report as printed: its pages, each a list of lines.
std::vector<std::vector<std::string>> rhcCompleteReportPages(const RhcReportData& data);

// Writes the text file whole (or leaves the file as it was and says why).
Status writeRhcCompleteReportText(const std::string& path, const RhcReportData& data);
// Prints the pages and ends the document.
void printRhcCompleteReport(platform::PrinterSink& printer, const RhcReportData& data);

} // namespace tolvane::randomnumbers
