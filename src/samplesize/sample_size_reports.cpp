/*
 * Lays out the sample-size reports line by line on a report writer. A request carries the heading,
 * page rules and messages, and a separate body function writes the results for each method. The
 * probe and error-rate bodies share the size grid, and all three bodies share the universe line
 * and the note on small sizes. Sizes arrive as finished texts, while estimates and totals arrive
 * as numbers and are formatted here. The order of the calls is the layout of the page.
 */
#include "samplesize/sample_size_reports.h"

#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"

#include <algorithm>
#include <limits>

namespace tolvane::samplesize {

namespace {

// A size text through "###,###": plain digits gain separators; "---" and " (*)" texts stay.
std::string sizeWithSeparators(const std::string& text) {
    // std::all_of is true for an empty text, so emptiness is tested separately and only a run of
    // digits reaches the parse. "1234" becomes "1,234", while "12 (*)" comes back unchanged.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        return text;
    }
    return platform::formatNumber(*datasources::parseNumericText(text), "###,###");
}

void writeUniverseLine(reports::ReportWriter& w, std::int32_t universe) {
    w.text("Universe Size: ").text(platform::formatNumber(universe, "###,###,###,###")).endLine();
}

} // namespace

void writeUnderThirtyNote(reports::ReportWriter& w) {
    w.blankLines(2);
    w.text("NOTE (*): One or more sample sizes were under 30.  The generated").endLine();
    w.text("          sample sizes were the result of mathematical formulas and").endLine();
    w.text("          did not incorporate management decisions concerning the").endLine();
    w.text("          purpose of the sample or current organizational sampling").endLine();
    w.text("          policies.  You may need to increase the sample sizes in").endLine();
    w.text("          order to be in compliance with organizational objectives.").endLine();
}

void writeSizeGrid(reports::ReportWriter& w, const GridTexts& cells, bool otherRow,
                   const std::string& otherText) {
    w.text("                             Confidence Level").endLine();
    w.text("                80%         90%           95%           99%").endLine();
    static const char* const kLabels[] = {"           1%   ", "           2%   ",
                                          "Precision  5%   ", "Level     10%   ",
                                          "          15%   "};
    // Writes the four cells after a label and ends the line, so the label must already stand on
    // the line and nothing may be added to it afterwards.
    const auto cellsOf = [&w, &cells](std::size_t row) {
        w.text(cells[row][0]);
        for (std::size_t column = 1; column < 4; ++column) {
            w.nextZone().text(cells[row][column]);
        }
        w.endLine();
    };
    for (std::size_t row = 0; row < 5; ++row) {
        w.text(kLabels[row]);
        cellsOf(row);
    }
    if (otherRow) {
        // Right-aligns the percentage in 12 columns. With the four characters of "%   " this makes
        // the 16 of the fixed labels: "12.5" gets 8 blanks before it.
        w.spc(12 - reports::displayLength(otherText)).text(otherText).text("%   ");
        cellsOf(5);
    }
}

reports::ReportRequest sampleSizeReportRequest(state::OutputDeviceLetter device,
                                               std::string textFilePath,
                                               platform::PrinterSink* printer,
                                               int blanksBeforeTime) {
    reports::ReportRequest request = reports::reportTo(device, std::move(textFilePath), printer);
    request.heading.title = "Sample Size Determination";
    request.heading.blanksBeforeTitle = 12;
    // The gap is left to the caller because the methods differ: 17 blanks for attribute and probe
    // reports, 15 for the error rate.
    request.heading.blanksAfterTitle = blanksBeforeTime;
    request.heading.linesAfterDate = {reports::HeadingLine::empty()};
    // One page: no block test ever breaks it, and the printed page carries no number.
    request.layout.pageThreshold = std::numeric_limits<int>::max();
    request.layout.numberedPages = false;
    request.layout.textFileRepeatsHeading = false;
    request.messages.noName = "The program cannot open your output file.";
    request.messages.cannotOpen = "The program cannot open your output file.";
    request.messages.cannotWrite =
        "The program had trouble putting the results in your output file.";
    request.messages.withReason = false;
    return request;
}

void writeAttributeReportBody(reports::ReportWriter& w, const AttributeReportInputs& inputs) {
    w.endLine();
    // Each further ticked level moves the heading by 7, half of a 14-character column: one level
    // gives 16 blanks, four give 7 * 3 + 16 = 37. The count leaves out "All", so with that box
    // alone the indent is 7 * (0 - 1) + 16 = 9.
    w.spc(7 * (inputs.tickedLevels - 1) + 16).text("Confidence Level").endLine();

    static const char* const kHeadings[] = {"           80%", "           90%", "           95%",
                                            "           99%"};
    // The 99 percent column ends its row itself, so that the line ends after the rows leave
    // an empty line when it is printed.
    w.spc(11);
    for (std::size_t i = 0; i < 4; ++i) {
        if (inputs.printed[i]) {
            w.text(kHeadings[i]);
        }
    }
    if (inputs.printed[3]) {
        w.endLine();
    }
    w.endLine();
    // These 11 characters match the 11 blanks before the headings, so each 14-column field ends
    // under the percent sign of its heading.
    w.text("Sample Size");
    for (std::size_t i = 0; i < 4; ++i) {
        if (inputs.printed[i]) {
            w.field(sizeWithSeparators(inputs.sizeTexts[i]), 14);
        }
    }
    // As with the headings, a printed 99 percent column adds an empty line: two follow the sizes
    // with it, one without it.
    if (inputs.printed[3]) {
        w.endLine();
    }
    w.endLine().endLine();

    w.text("Anticipated Rate of Occurrence: ")
        .text(platform::formatGeneralNumber(inputs.ratePercent))
        .text("%")
        .endLine();
    w.endLine();
    w.text("Desired Precision Range: ")
        .text(platform::formatGeneralNumber(inputs.rangePercent))
        .text("%")
        .endLine();
    w.endLine();
    writeUniverseLine(w, inputs.universe);
    // The flag is taken from the caller and not worked out from the texts, so it has to agree with
    // the " (*)" marks they carry.
    if (inputs.underThirty) {
        writeUnderThirtyNote(w);
    }
}

void writeVariableReportBody(reports::ReportWriter& w, const VariableReportInputs& inputs) {
    w.endLine();
    writeSizeGrid(w, inputs.cells, inputs.otherRow, inputs.otherText);
    w.blankLines(2);
    w.text("Estimated Mean: ")
        .text(platform::formatNumber(inputs.estimatedMean, "###,###,##0.00"))
        .endLine();
    w.endLine();
    w.text("Estimated Standard Deviation: ")
        .text(platform::formatNumber(inputs.estimatedStdDev, "###,###,##0.00"))
        .endLine();
    w.endLine();
    writeUniverseLine(w, inputs.universe);
    if (inputs.underThirty) {
        writeUnderThirtyNote(w);
    }
}

void writeErrorRateReportBody(reports::ReportWriter& w, const ErrorRateReportInputs& inputs) {
    w.endLine();
    writeSizeGrid(w, inputs.cells, inputs.otherRow, inputs.otherText);
    w.blankLines(2);
    writeUniverseLine(w, inputs.universe);
    w.endLine();
    // The percent sign in the picture scales by 100, so the whole percentage is first made a
    // fraction: 5 is passed as 0.05 and prints as "5%".
    w.text("Anticipated Error Rate: ")
        .text(platform::formatNumber(inputs.errorRatePercent / 100.0, "##%"))
        .endLine();
    w.endLine();
    w.text("Reported Amounts - - Total Amount: ")
        .text(platform::formatNumber(inputs.total, "###,###,###,###,###.00"))
        .endLine();
    w.endLine();
    // This box holds free text. A number goes through the same picture as the other deviations,
    // and anything else is printed just as it was left.
    const auto stdDev = datasources::parseNumericText(inputs.stdDevText);
    w.text("                     Standard Deviation: ")
        .text(stdDev ? platform::formatNumber(*stdDev, "###,###,##0.00") : inputs.stdDevText)
        .endLine();
    w.blankLines(2);
    w.text("Difference Values - - Estimated Mean: ")
        .text(platform::formatNumber(inputs.estimatedMean, "###,###,##0.00"))
        .endLine();
    w.endLine();
    w.text("                      Estimated Standard Deviation: ")
        .text(platform::formatNumber(inputs.estimatedStdDev, "###,###,##0.00"))
        .endLine();
    // Written whether or not the note follows. Together with the note's own two, it puts three
    // empty lines before the note, one more than in the other two bodies.
    w.endLine();
    if (inputs.underThirty) {
        writeUnderThirtyNote(w);
    }
}

} // namespace tolvane::samplesize
