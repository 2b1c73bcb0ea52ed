// The random-number report: the text copy (one heading, one row a line) and the printed copy (a
// heading on every page, the rows of one or more sets a line, 46 lines a page, page numbers),
// and the flat file of fixed-width records that shares the report's heading.  All three are
// written through the 80-column report channel, laid out by the run's RandomOutputLayout.
#pragma once

#include "platform/printer_sink.h"
#include "randomnumbers/random_number_run.h"
#include "randomnumbers/random_output_layout.h"
#include "reports/report_writer.h"

#include <string>

namespace tolvane::randomnumbers {

// The text report's heading lines 1 to 8: the two centred titles, the date, title and time line
// (the clock read now), the centred audit line, an empty line, the seed and frame-size line,
// two empty lines.
void writeRandomNumberHeadingTop(reports::ReportWriter& writer, const RandomNumberRun& run,
                                 const RandomOutputLayout& layout = singleStageLayout());

// The whole text report, `fileName` being the text file's name as chosen.
void writeRandomNumberTextReport(reports::ReportWriter& writer, const RandomNumberRun& run,
                                 const std::string& fileName,
                                 const RandomOutputLayout& layout = singleStageLayout());

// The whole flat file, `fileName` being the flat file's name as chosen.
void writeRandomNumberFlatFile(reports::ReportWriter& writer, const RandomNumberRun& run,
                               const std::string& fileName,
                               const RandomOutputLayout& layout = singleStageLayout());

// The page layout of the printed copy: `pageLength` number lines a page, pages filled to line
// `fillToLine`, "Page: " from column 71.
reports::PageLayout randomNumberPrinterLayout(int pageLength = 46, int fillToLine = 45);

// Prints the report: the layout's font ("courier new") at 12 points, every page with its heading
// (the clock read again for each) and its page line, then the end of the document.
void printRandomNumberReport(const RandomNumberRun& run, platform::PrinterSink& printer,
                             const RandomOutputLayout& layout = singleStageLayout());

} // namespace tolvane::randomnumbers
