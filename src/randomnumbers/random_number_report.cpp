#include "randomnumbers/random_number_report.h"

#include "reports/report_header.h"

#include <algorithm>
#include <vector>

namespace tolvane::randomnumbers {

namespace {
constexpr int pageLength = 46; // number lines on a printed page

reports::ReportHeader randomNumberHeader(const RandomNumberRun& run) {
    reports::ReportHeader header;
    header.title = "Random Number Generator";
    header.blanksBeforeTitle = 12;
    header.blanksAfterTitle = 18;
    header.linesAfterDate = {reports::HeadingLine::centred("AUDIT: " + run.auditName),
                             reports::HeadingLine::empty()};
    return header;
}

void writeSeedAndFrameLine(reports::ReportWriter& writer, const RandomNumberRun& run,
                           const char* seedPicture) {
    writer.text("SEED NUMBER: ")
        .number(run.seedUsed, seedPicture, 0)
        .tab(52)
        .text("FRAME SIZE: ")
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
    writer.endLine();
}

void writeTextNumberLine(reports::ReportWriter& writer, SelectedNumber n) {
    writer.number(n.order, "#####0", 6).number(n.value, "###########0", 11).endLine();
}

void writeFlatRecord(reports::ReportWriter& writer, SelectedNumber n) {
    writer.number(n.order, "0000", 0).number(n.value, "0000000000", 0).endLine();
}

// Right-justifies `value` so that it ends at column `end`, or writes it right after what the
// line holds when there is no room (a value wider than its column pushes only itself right).
void numberEndingAt(reports::ReportWriter& writer, double value, const char* picture, int end) {
    writer.number(value, picture, end - writer.column() + 1);
}

// The printed copy: page headings, lines of three pairs, page lines.
class PrintedReport {
public:
    PrintedReport(const RandomNumberRun& run, platform::PrinterSink& printer)
        : run_(run), writer_(printer, randomNumberPrinterLayout()) {
        reports::setReportFont(printer);
    }

    void print() {
        if (run_.sequentialCount > 0) {
            printList(run_.sequential, run_.sequentialCount, " Random Numbers in Sequential Order");
            if (writer_.column() > 1) {
                writer_.endLine(); // a short last line ends right after its last pair
            }
            if (run_.spareCount > 0) {
                writer_.pageEnd();
            }
        }
        if (run_.spareCount > 0) {
            printList(run_.spares, run_.spareCount, " Random Numbers in Generated Order");
            writer_.endLine(); // an empty line, or only the end of a short last line
        }
        writer_.endLine();
        writer_.text("     SUMMATION OF RANDOM NUMBERS = ")
            .number(run_.sum, "###,###,###,###", 0)
            .endLine();
        writer_.addLines(2);
        (void)writer_.finish(); // the printer's last page line and the end of the document
    }

private:
    void useSectionHeading(int count, const char* title) {
        writer_.setHeading([this, count, title](reports::ReportWriter& w) {
            reports::writeReportHeader(w, randomNumberHeader(run_));
            writeSeedAndFrameLine(w, run_, "#######0.00");
            w.endLine();
            w.tab(18).text(" ").spc(6).number(count, "##,##0", 0).text(title).endLine();
            w.endLine();
            w.text(" ORDER OF        RANDOM    ORDER OF        RANDOM    ORDER OF        RANDOM")
                .endLine();
            w.text("SELECTION        NUMBER   SELECTION        NUMBER   SELECTION        NUMBER")
                .endLine();
            w.endLine();
            w.setLineCount(0);
        });
    }

    // The list in lines of three pairs; a short last line is left open for the caller.
    void printList(const std::vector<SelectedNumber>& list, int count, const char* title) {
        useSectionHeading(count, title);
        writer_.writeHeading();
        static constexpr int orderEnds[] = {9, 35, 61};
        static constexpr int valueEnds[] = {23, 49, 75};
        for (std::size_t first = 0; first < list.size(); first += 3) {
            const std::size_t last = std::min(first + 3, list.size());
            writer_.addLines(1);
            for (std::size_t i = first; i < last; ++i) {
                numberEndingAt(writer_, list[i].order, "##,##0", orderEnds[i - first]);
                writer_.text(" - ");
                numberEndingAt(writer_, list[i].value, "###,###,##0", valueEnds[i - first]);
            }
            if (last - first < 3) {
                continue; // the last, short line: ended by what follows
            }
            writer_.endLine();
            if (last < list.size() && writer_.lineCount() >= pageLength) {
                writer_.pageBreak();
            }
        }
    }

    const RandomNumberRun& run_;
    reports::ReportWriter writer_;
};
} // namespace

void writeRandomNumberHeadingTop(reports::ReportWriter& writer, const RandomNumberRun& run) {
    reports::writeReportHeader(writer, randomNumberHeader(run));
    writeSeedAndFrameLine(writer, run, "#####0.00");
    writer.blankLines(2);
}

void writeRandomNumberTextReport(reports::ReportWriter& writer, const RandomNumberRun& run,
                                 const std::string& fileName) {
    writeRandomNumberHeadingTop(writer, run);
    writeFileAndTotalLines(writer, run, fileName);
    for (const char* line :
         {"THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
          "   POSITIONS 1 THROUGH  6 - ORDER OF SELECTION",
          "   POSITIONS 7 THROUGH 17 - RANDOM NUMBER", "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.",
          "", "", "Selection", "  Order     Value"}) {
        writer.text(line).endLine();
    }
    for (const SelectedNumber n : run.sequential) {
        writeTextNumberLine(writer, n);
    }
    for (const SelectedNumber n : run.spares) {
        writeTextNumberLine(writer, n);
    }
    writer.endLine();
    writer.text("SUMMATION OF RANDOM NUMBERS = ").number(run.sum, "###,###,###,###", 0).endLine();
}

void writeRandomNumberFlatFile(reports::ReportWriter& writer, const RandomNumberRun& run,
                               const std::string& fileName) {
    writeRandomNumberHeadingTop(writer, run);
    writeFileAndTotalLines(writer, run, fileName);
    writer.endLine();
    for (const SelectedNumber n : run.sequential) {
        writeFlatRecord(writer, n);
    }
    for (const SelectedNumber n : run.spares) {
        writeFlatRecord(writer, n);
    }
    writer.endLine();
    writer.text("SUMMATION OF RANDOM NUMBERS = ").number(run.sum, "###,###,###,###", 0).endLine();
}

reports::PageLayout randomNumberPrinterLayout() {
    reports::PageLayout layout;
    layout.pageThreshold = pageLength;
    layout.fillToLine = 45;
    layout.numberedPages = true;
    layout.pageWord = "Page: ";
    layout.pageNumberEndsAtColumn78 = false;
    layout.textFileRepeatsHeading = false;
    return layout;
}

void printRandomNumberReport(const RandomNumberRun& run, platform::PrinterSink& printer) {
    PrintedReport(run, printer).print();
}

} // namespace tolvane::randomnumbers
