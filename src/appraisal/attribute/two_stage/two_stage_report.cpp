/*
 * Writes the two-stage attribute appraisal as a fixed-column report. writeTwoStageReport builds
 * the request, with one heading for the printer and one for the other outputs, and passes a
 * callback that writes the body from the finished appraisal. The body prints a line per unit, the
 * totals, the overall figures and the limits, and whether the secondary universe is known decides
 * which columns and lines appear. Page breaks depend on a line count the body raises by hand, so
 * its addLines calls must keep pace with the lines written.
 */
#include "appraisal/attribute/two_stage/two_stage_report.h"

#include "reports/report_writer.h"

namespace tolvane::appraisal::attribute {

namespace {

constexpr int kUnitPageLines = 45;   // a unit line starts a new page once the count reaches it
constexpr int kTotalsPageLines = 40; // the totals start a new page when the count passes it

// Called once for each kind of output; the printer flag changes the blank lines after the title
// and the test for naming the output file.
reports::ReportHeader heading(const TwoStageReportRequest& request, bool known, bool printer) {
    using reports::HeadingLine;
    reports::ReportHeader header;
    header.title = "TWO STAGE UNRESTRICTED ATTRIBUTE APPRAISAL";
    header.blanksBeforeTitle = 3;
    header.blanksAfterTitle = printer ? 5 : 2;
    header.linesAfterDate = {HeadingLine::centred("AUDIT/REVIEW: " + request.auditName)};
    int counted = 9;
    if (!request.dataFileName.empty()) {
        header.linesAfterDate.push_back(HeadingLine::centred("DATA FILE: " + request.dataFileName));
        counted = 10;
    }
    // The printer copy names the output file only when the device is All; the other heading does
    // so whenever the device writes a text file.
    const bool outputLine = printer ? request.device == state::OutputDeviceLetter::All
                                    : state::writesTextFile(request.device);
    if (outputLine) {
        header.linesAfterDate.push_back(
            HeadingLine::centred("OUTPUT FILE: " + request.reportFileName));
        counted = 11;
    }
    header.linesAfterDate.push_back(HeadingLine::empty());
    header.linesAfterDate.push_back(
        HeadingLine::fromColumnOne("PRIMARY                               SAMPLE ITEMS WITH"));
    // The rulers fix the columns the body must fill: the universe ends at column 23, the sample
    // size at 36, the ratio at 62 and the projection at 77.
    if (known) {
        header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
            " UNIT        UNIVERSE    SAMPLE SIZE  CHARACTERISTIC(S)  RATIO      PROJECTED"));
        header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
            "=======    ============  ===========  =================  =====      ========="));
    } else {
        header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
            " UNIT        UNIVERSE    SAMPLE SIZE  CHARACTERISTIC(S)  RATIO"));
        header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
            "=======    ============  ===========  =================  ====="));
    }
    header.linesAfterDate.push_back(HeadingLine::empty());
    header.lineCountAfter = counted;
    return header;
}

// The limits of one side at the three levels: percentages, or the stored quantities.
void rateLimitLine(reports::ReportWriter& w, const char* label, const std::array<double, 3>& v) {
    // The 26-character label and the fields end at 41, 59 and 77, under the three level captions:
    // 26 + 6 + 9 = 41, then 12 + 6 more each time. A label of another length shifts the whole
    // line.
    w.text(label).spc(6).number(v[0], "##0.00%", 9);
    w.spc(12).number(v[1], "##0.00%", 6);
    w.spc(12).number(v[2], "##0.00%", 6).endLine();
}

void quantityLimitLine(reports::ReportWriter& w, const char* label,
                       const std::array<std::int64_t, 3>& v) {
    // The label is 21 characters here, so 21 + 5 + 15 = 41 and 3 + 15 more each time meet the same
    // columns as the rate limits.
    w.text(label).spc(5).number(static_cast<double>(v[0]), "###,###,###,##0", 15);
    w.spc(3).number(static_cast<double>(v[1]), "###,###,###,##0", 15);
    w.spc(3).number(static_cast<double>(v[2]), "###,###,###,##0", 15).endLine();
}

} // namespace

reports::ReportRequest twoStageReportRequest(const TwoStageReportRequest& request, bool known) {
    reports::ReportRequest report = reports::destinationsOf(request);
    report.layout.fillToLine = 57;
    report.layout.textFileRepeatsHeading = false;
    // Both headings are prepared up front; the universe flag picks the column captions and must
    // match the appraisal the body is given.
    report.heading = heading(request, known, false);
    report.printerHeading = heading(request, known, true);
    return report;
}

void writeTwoStageReportBody(reports::ReportWriter& w, const TwoStageAttributeAppraisal& a,
                             state::OutputDeviceLetter device) {
    const bool known = a.secondaryUniverseKnown();
    const bool paged = w.toPrinter();
    if (paged && device == state::OutputDeviceLetter::Printer) {
        // Later printed headings of a printer-only report start with a form-feed line.
        reports::HeadingWriter first = w.heading();
        // The current heading writer is copied before it is replaced. Fetching it inside the
        // lambda would find the lambda itself and recurse.
        w.setHeading([first](reports::ReportWriter& writer) {
            writer.nextZone().text("\f").endLine();
            first(writer);
        });
    }
    // Widths and gaps add up to the rulers of the heading: 4 + 5 + 14 = 23, then 2 + 11 = 36, 4 +
    // 11 = 51, 3 + 8 = 62 and 2 + 13 = 77.
    for (int i = 1; i <= a.n; ++i) {
        if (paged && w.lineCount() >= kUnitPageLines) {
            w.pageBreak();
        }
        const UnitCounts& u = a.units[static_cast<std::size_t>(i - 1)];
        const double p = a.ratios[static_cast<std::size_t>(i - 1)];
        w.number(i, "####", 4).spc(5);
        w.number(u.universe, "##,###,###,###", 14).spc(2);
        w.number(u.sample, "###,###,###", 11).spc(4);
        w.number(u.items, "###,###,##0", 11).spc(3);
        w.number(p, "###0.00%", 8).spc(2);
        if (known) {
            // The unit's own projection, universe times ratio: 20 units at 0.5 give 10.
            w.number(static_cast<double>(u.universe) * p, "#,###,###,##0", 13);
        } else {
            w.spc(1);
        }
        w.endLine();
        w.addLines(1);
    }
    // What follows adds at most 3 + 2 + 6 + 3 = 14 to the count, so a block started at 40 ends at
    // 54 and is not split over two pages.
    if (paged && w.lineCount() > kTotalsPageLines) {
        w.pageBreak();
    }

    const double N = static_cast<double>(a.N);
    const double M = static_cast<double>(a.M);
    w.endLine();
    // Eight characters of label plus 15 end at column 23, placing the sums under the unit columns.
    w.text("TOTALS  ").number(static_cast<double>(a.totalUniverse), "###,###,###,###", 15);
    w.spc(2).number(static_cast<double>(a.totalSample), "###,###,###", 11);
    w.spc(4).number(static_cast<double>(a.totalItems), "###,###,###", 11).endLine();
    w.endLine();
    // Stands for the blank line, the totals and the blank line after them; a line added to this
    // block needs the number raised.
    w.addLines(3);
    if (known) {
        w.text("OVERALL TOTALS").endLine();
        if (a.N < 1000) {
            w.number(N, "####", 4).spc(4);
        } else {
            w.number(N, "###,###", 11).spc(1);
        }
        w.number(M, "###,###,###,###", 15).spc(31);
        w.number(a.rate, "#,##0.00%", 8).spc(4);
        // The product is formed here from the unrounded rate, whereas the quantity limits further
        // down are the whole numbers kept in the appraisal.
        w.number(M * a.rate, "###,###,##0", 11).endLine();
        w.addLines(2);
    } else {
        w.text("TOTAL PRIMARY UNITS IN THE UNIVERSE").spc(8).number(N, "###,###,###,###", 15);
        w.endLine();
        w.endLine();
        w.text("OVERALL RATIO").spc(41).number(a.rate, "#,##0.00%", 8).endLine();
        w.addLines(3);
    }
    w.endLine();
    // 14 + 37 + 11 puts the error at column 62 under the ratios, and the 15 of the quantity below
    // reach 77 under the projections.
    w.text("STANDARD ERROR").spc(37).number(a.stdError, "##0.00%", 11);
    if (known) {
        w.number(M * a.stdError, "###,###,###", 15);
    }
    w.endLine();
    w.endLine();
    w.text("CONFIDENCE LEVEL").spc(15);
    w.text("80 PERCENT        90 PERCENT        95 PERCENT").endLine();
    rateLimitLine(w, "LOWER LIMIT FOR PROPORTION", a.lowerRate);
    rateLimitLine(w, "UPPER LIMIT FOR PROPORTION", a.upperRate);
    // One blank line, then the standard error with its blank line, then the level captions with
    // the two rate limits.
    w.addLines(1 + 2 + 3);
    if (known) {
        w.endLine();
        quantityLimitLine(w, "LOWER LIMIT FOR TOTAL", a.lowerQuantity);
        quantityLimitLine(w, "UPPER LIMIT FOR TOTAL", a.upperQuantity);
        w.addLines(3);
    }
}

Status writeTwoStageReport(const TwoStageReportRequest& request,
                           const TwoStageAttributeAppraisal& appraisal) {
    // The callback holds both arguments by reference, so they have to stay alive for as long as it
    // can be called.
    return reports::writeReport(twoStageReportRequest(request, appraisal.secondaryUniverseKnown()),
                                [&appraisal, &request](reports::ReportWriter& writer) {
                                    writeTwoStageReportBody(writer, appraisal, request.device);
                                });
}

} // namespace tolvane::appraisal::attribute
