/*
 * Lays out a finished run as a text report, a flat file or a printed copy, with columns, pictures
 * and optional parts taken from the RandomOutputLayout. The text report and flat file go straight
 * through the caller's writer, sequential rows before spares, and share the heading helpers. The
 * printed copy has its own writer inside PrintedReport, which places several sets on a line and
 * starts each list under its own heading. The run is read and never changed.
 */
#include "randomnumbers/random_number_report.h"

#include "reports/report_header.h"

#include <algorithm>
#include <vector>

namespace tolvane::randomnumbers {

namespace {
// The audit line and an empty line follow the date in all three outputs; the blanks after the
// title differ by output and come from the caller.
reports::ReportHeader randomNumberHeader(const RandomNumberRun& run, int blanksAfterTitle) {
    reports::ReportHeader header;
    header.title = "Random Number Generator";
    header.blanksBeforeTitle = 12;
    header.blanksAfterTitle = blanksAfterTitle;
    header.linesAfterDate = {reports::HeadingLine::centred("AUDIT: " + run.auditName),
                             reports::HeadingLine::empty()};
    return header;
}

void writeSeedAndFrameLine(reports::ReportWriter& writer, const RandomNumberRun& run,
                           int frameSizeColumn, const char* seedPicture,
                           const std::string& frameSizeLabel) {
    // The seed has no fixed width, so the tab is what brings the frame size to the same column
    // whatever the seed's length.
    writer.text("SEED NUMBER: ")
        .number(run.seedUsed, seedPicture, 0)
        .tab(frameSizeColumn)
        .text(frameSizeLabel)
        .number(run.frameSize, "#,###,###,###", 15)
        .endLine();
}

void writeFileAndTotalLines(reports::ReportWriter& writer, const RandomNumberRun& run,
                            const std::string& fileName) {
    writer.text("     FILE OF RANDOM NUMBERS: " + fileName).endLine();
    writer.endLine();
    writer.text("     TOTAL RANDOM NUMBERS GENERATED: ")
        .number(run.sequentialCount + run.spareCount, "##,###", 0)
        .endLine();
    // This empty line is part of the spacing that the flat file's heading counts on.
    writer.endLine();
}

void writeTextRow(reports::ReportWriter& writer, const DrawnRow& row,
                  const RandomOutputLayout& layout) {
    // textWidths starts with the order's width, so number k uses entry k + 1 and the layout needs
    // one more width than it has numbers per row.
    writer.number(row.order, "#####0", layout.textWidths[0]);
    // The picture without a final 0 leaves a zero number blank in its column.
    const char* picture = layout.zeroBlank ? "###########" : "###########0";
    for (int k = 0; k < layout.numbersPerRow; ++k) {
        writer.number(row.numbers[static_cast<std::size_t>(k)], picture,
                      layout.textWidths[static_cast<std::size_t>(k) + 1]);
    }
    writer.endLine();
}

void writeFlatRecord(reports::ReportWriter& writer, const DrawnRow& row,
                     const RandomOutputLayout& layout) {
    writer.number(row.order, "0000", 0);
    for (int k = 0; k < layout.numbersPerRow; ++k) {
        const auto n = static_cast<std::size_t>(k);
        // The picture is as many zeros as the number has digits, ten where the layout names none.
        // Digits of 10 and 3 give the third number ten zeros. Nothing separates the fields, so a
        // reader of the file depends on these widths.
        const std::string digits(n < layout.flatDigits.size() ? layout.flatDigits[n] : 10, '0');
        writer.number(row.numbers[n], digits.c_str(), 0);
    }
    writer.endLine();
}

void writeSummation(reports::ReportWriter& writer, const RandomNumberRun& run,
                    const RandomOutputLayout& layout) {
    if (layout.summationLine) {
        writer.endLine();
        writer.text("SUMMATION OF RANDOM NUMBERS = ")
            .number(run.sum, "###,###,###,###", 0)
            .endLine();
    }
}

// Right-justifies `value` so that it ends at column `end`, or writes it right after what the
// line holds when there is no room (a value wider than its column pushes only itself right).
void numberEndingAt(reports::ReportWriter& writer, double value, const char* picture, int end) {
    // Columns count from 1. At column 11 with end 20 the width is 20 - 11 + 1 = 10, filling
    // columns 11 to 20.
    writer.number(value, picture, end - writer.column() + 1);
}

// The printed copy: page headings, lines of the layout's sets, page lines.
class PrintedReport {
public:
    // The run and the layout are held by reference and must outlive the report. The font is set
    // here so that it is in force before print() writes the first heading.
    PrintedReport(const RandomNumberRun& run, platform::PrinterSink& printer,
                  const RandomOutputLayout& layout)
        : run_(run), layout_(layout),
          writer_(printer,
                  randomNumberPrinterLayout(layout.printedPageLength, layout.printedFillToLine)) {
        printer.setFont(layout.printerFont, reports::kReportFontSize);
    }

    // Prints each list that has a count above 0, then the sum. printList may leave its last line
    // open, and what has to follow differs by list, so the line is ended here.
    void print() {
        if (run_.sequentialCount > 0) {
            printList(run_.sequential, run_.sequentialCount, " Random Numbers in Sequential Order");
            // A column above 1 means that the line still holds sets; a full last line has already
            // been ended.
            if (writer_.column() > 1) {
                writer_.endLine(); // a short last line ends right after its last set
            }
            // The sequential list's page is closed here when spares follow, so they start under
            // their own heading. Without spares finish() closes it.
            if (run_.spareCount > 0) {
                writer_.pageEnd();
            }
        }
        if (run_.spareCount > 0) {
            printList(run_.spares, run_.spareCount, " Random Numbers in Generated Order");
            if (layout_.summationLine || writer_.column() > 1) {
                writer_.endLine(); // an empty line, or only the end of a short last line
            }
        }
        if (layout_.summationLine) {
            writer_.endLine();
            writer_.text("     SUMMATION OF RANDOM NUMBERS = ")
                .number(run_.sum, "###,###,###,###", 0)
                .endLine();
            // The empty line and the sum are added to the page's line count before finish() ends
            // the page.
            writer_.addLines(2);
        }
        (void)writer_.finish(); // the printer's last page line and the end of the document
    }

private:
    void useSectionHeading(int count, const char* title) {
        // The heading runs after this method has returned, so count and title are captured by
        // value. It also holds this, so the report must not be copied or moved while its writer
        // keeps the heading.
        writer_.setHeading([this, count, title](reports::ReportWriter& w) {
            reports::writeReportHeader(
                w, randomNumberHeader(run_, layout_.printedHeading.blanksAfterTitle));
            writeSeedAndFrameLine(w, run_, layout_.printedHeading.frameSizeColumn,
                                  layout_.printedSeedPicture.c_str(), layout_.frameSizeLabel);
            w.endLine();
            w.tab(18).text(" ").spc(6).number(count, "##,##0", 0).text(title).endLine();
            w.endLine();
            w.text(layout_.printedHead1).endLine();
            w.text(layout_.printedHead2).endLine();
            w.endLine();
            // Counting restarts below the heading, so the page length is measured in lines of sets
            // and leaves the heading out.
            w.setLineCount(0);
        });
    }

    void printSet(const DrawnRow& row, const PrintedSlot& slot) {
        numberEndingAt(writer_, row.order, "##,##0", slot.orderEnd);
        writer_.text(layout_.printedOrderSeparator);
        const char* picture = layout_.zeroBlank ? "###,###,###" : "###,###,##0";
        // The slot decides how many numbers are printed, so it must not list more ends than a row
        // has numbers.
        for (std::size_t k = 0; k < slot.numberEnds.size(); ++k) {
            numberEndingAt(writer_, row.numbers[k], picture, slot.numberEnds[k]);
        }
    }

    // The list in lines of the layout's sets; a short last line is left open for the caller.
    void printList(const std::vector<DrawnRow>& list, int count, const char* title) {
        // The section's heading must be set before it is written, or the spares would appear under
        // the sequential title and count.
        useSectionHeading(count, title);
        writer_.writeHeading();
        // The layout needs at least one slot: a step of 0 would never get through a list that has
        // rows.
        const std::size_t perLine = layout_.printedSlots.size();
        for (std::size_t first = 0; first < list.size(); first += perLine) {
            // With 3 sets a line and 7 rows, the lines hold 3, 3 and 1.
            const std::size_t last = std::min(first + perLine, list.size());
            // A line counts once, however many sets it holds.
            writer_.addLines(1);
            for (std::size_t i = first; i < last; ++i) {
                printSet(list[i], layout_.printedSlots[i - first]);
            }
            if (last - first < perLine) {
                continue; // the last, short line: ended by what follows
            }
            writer_.endLine();
            // The page breaks when rows are still to come, so a list that exactly fills its page
            // is not followed by a heading with nothing under it.
            if (last < list.size() && writer_.lineCount() >= layout_.printedPageLength) {
                writer_.pageBreak();
            }
        }
    }

    const RandomNumberRun& run_;
    const RandomOutputLayout& layout_;
    reports::ReportWriter writer_;
};
} // namespace

namespace {
void writeHeadingTop(reports::ReportWriter& writer, const RandomNumberRun& run,
                     const HeadingColumns& columns, const std::string& seedPicture,
                     const std::string& frameSizeLabel) {
    // The blanks and the frame size column arrive as one pair, because the flat file may set its
    // own while the text report uses the layout's.
    reports::writeReportHeader(writer, randomNumberHeader(run, columns.blanksAfterTitle));
    writeSeedAndFrameLine(writer, run, columns.frameSizeColumn, seedPicture.c_str(),
                          frameSizeLabel);
    writer.blankLines(2);
}
} // namespace

void writeRandomNumberHeadingTop(reports::ReportWriter& writer, const RandomNumberRun& run,
                                 const RandomOutputLayout& layout) {
    writeHeadingTop(writer, run, {layout.blanksAfterTitle, layout.frameSizeColumn},
                    layout.textSeedPicture, layout.frameSizeLabel);
}

void writeRandomNumberTextReport(reports::ReportWriter& writer, const RandomNumberRun& run,
                                 const std::string& fileName, const RandomOutputLayout& layout) {
    // One heading serves both positions; headingAfterRows decides whether it is written above the
    // rows or below them, and it is written once either way.
    const auto writeHeading = [&]() {
        writer.blankLines(layout.leadingEmptyLines);
        writeRandomNumberHeadingTop(writer, run, layout);
        writeFileAndTotalLines(writer, run, fileName);
        for (const std::string& line : layout.legend) {
            writer.text(line).endLine();
        }
    };
    if (!layout.headingAfterRows) {
        writeHeading();
    }
    // Spares follow without a break or title of their own; their order numbers carry on from the
    // sequential ones.
    for (const DrawnRow& row : run.sequential) {
        writeTextRow(writer, row, layout);
    }
    for (const DrawnRow& row : run.spares) {
        writeTextRow(writer, row, layout);
    }
    if (layout.headingAfterRows) {
        writeHeading();
    }
    writeSummation(writer, run, layout);
}

void writeRandomNumberFlatFile(reports::ReportWriter& writer, const RandomNumberRun& run,
                               const std::string& fileName, const RandomOutputLayout& layout) {
    // Without this heading the file starts directly with its records.
    if (layout.flatFileHeading) {
        writeHeadingTop(writer, run,
                        layout.flatHeading.value_or(
                            HeadingColumns{layout.blanksAfterTitle, layout.frameSizeColumn}),
                        "#####0.00", layout.frameSizeLabel);
        writeFileAndTotalLines(writer, run, fileName);
        // writeFileAndTotalLines has already written one empty line after the total, so a layout
        // asking for 3 gets 2 more here.
        writer.blankLines(layout.emptyLinesAfterFlatTotal - 1);
    }
    for (const DrawnRow& row : run.sequential) {
        writeFlatRecord(writer, row, layout);
    }
    for (const DrawnRow& row : run.spares) {
        writeFlatRecord(writer, row, layout);
    }
    writeSummation(writer, run, layout);
}

// Gives the printed copy numbered pages; pageLength is the same limit that printList compares its
// line count with.
reports::PageLayout randomNumberPrinterLayout(int pageLength, int fillToLine) {
    reports::PageLayout layout;
    layout.pageThreshold = pageLength;
    layout.fillToLine = fillToLine;
    layout.numberedPages = true;
    layout.pageWord = "Page: ";
    layout.pageNumberEndsAtColumn78 = false;
    layout.textFileRepeatsHeading = false;
    return layout;
}

void printRandomNumberReport(const RandomNumberRun& run, platform::PrinterSink& printer,
                             const RandomOutputLayout& layout) {
    // The report lives until print() returns, so the references it holds stay valid throughout.
    PrintedReport(run, printer, layout).print();
}

} // namespace tolvane::randomnumbers
