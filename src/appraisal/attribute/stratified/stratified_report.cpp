/*
 * Lays out the report of a stratified attribute appraisal for the printer and the other outputs.
 * The request becomes a set of destinations, page figures and two headings, and the body then goes
 * through a ReportWriter in one pass: strata table, combined line, precisions by stratum, limits.
 * The line count behind the page breaks is kept by hand: addLines enters the lines of a block
 * after they are written, and blockTest reads the count before the next block. Adding or removing
 * a line in a block therefore means changing its addLines figure too.
 */
#include "appraisal/attribute/stratified/stratified_report.h"

#include "platform/format/number_picture.h"
#include "reports/report_writer.h"
#include "stats/normal_limits.h"
#include "stats/round_half_even.h"

namespace tolvane::appraisal::attribute {

namespace {

constexpr const char* kRatePicture = "##0.000%";
constexpr const char* kItemsPicture = "###,###,##0";

// A count of items from a computed value, as the results form shows it (halves to even).
double wholeQuantity(double value) {
    // A half goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The result returns to
    // double because the number pictures are applied to doubles.
    return static_cast<double>(stats::roundHalfEven(value));
}

reports::ReportHeader heading(const StratifiedReportRequest& request, bool printer) {
    using reports::HeadingLine;
    reports::ReportHeader header;
    header.title = "STRATIFIED ATTRIBUTE APPRAISAL";
    header.blanksBeforeTitle = 8;
    header.blanksAfterTitle = 16;
    header.linesAfterDate = {HeadingLine::centred("AUDIT/REVIEW: " + request.auditName)};
    // The count is set by hand and not taken from the size of linesAfterDate, so a new heading
    // line needs its own change here.
    int counted = 5;
    for (const std::string* file : {&request.dataFileRead, &request.dataFileSaved}) {
        if (!file->empty()) {
            header.linesAfterDate.push_back(HeadingLine::centred("DATA FILE USED: " + *file));
            counted = 6; // both data file lines together count as one
        }
    }
    // The printed heading names the output file only for device All; the other heading names it
    // whenever the device writes a text file.
    const bool outputLine = printer ? request.device == state::OutputDeviceLetter::All
                                    : state::writesTextFile(request.device);
    if (outputLine) {
        header.linesAfterDate.push_back(
            HeadingLine::centred("OUTPUT FILE: " + request.reportFileName));
        counted = 7;
    }
    header.linesAfterDate.push_back(HeadingLine::empty()); // not counted
    header.lineCountAfter = counted;
    return header;
}

std::string format(double value, const char* picture) {
    return platform::formatNumber(value, picture);
}

} // namespace

reports::ReportRequest stratifiedReportRequest(const StratifiedReportRequest& request) {
    reports::ReportRequest report = reports::destinationsOf(request);
    // The blockTest calls in the body break the page against this figure.
    report.layout.pageThreshold = 55;
    report.layout.fillToLine = 57;
    report.layout.textFileRepeatsHeading = false;
    report.heading = heading(request, false);
    report.printerHeading = heading(request, true);
    return report;
}

void writeStratifiedReportBody(reports::ReportWriter& w, const StratifiedAppraisal& a) {
    const double N = static_cast<double>(a.totalUniverse);
    const int S = static_cast<int>(a.strata.size());

    // The strata table; "count + h > 55" breaks the page before a block of h lines.
    w.tab(52).text("PROJ. ITEMS").endLine();
    w.text("STRATUM    SAMPLE  *ITEMS**  **RATIO*  *UNIVERSE*  IN UNIVERSE").endLine();
    w.text("=======    ======  ========  ========  ==========  ===========").endLine();
    w.addLines(3);
    for (int h = 1; h <= S; ++h) {
        const StratumEstimate& s = a.strata[h - 1];
        // Testing row by row lets a long table run over several pages. A row still goes out at
        // count 55, since 55 + 0 is not above 55; at 56 the page breaks first.
        w.blockTest(0);
        w.field(format(h, "###"), 7).spc(1);
        w.field(format(s.values.sample, "###,##0"), 9).spc(2);
        w.field(format(s.values.items, "###,##0"), 8).spc(2);
        w.field(format(s.rate, kRatePicture), 8).spc(2);
        w.field(format(s.values.universe, "##,###,##0"), 10).spc(2);
        w.field(format(s.projectedItems, kItemsPicture), 11).endLine();
        w.addLines(1);
    }
    // With five lines asked for, the combined block starts on this page only while the count is 50
    // or less.
    w.blockTest(5);
    w.endLine();
    w.text("COMBINED");
    w.field(format(static_cast<double>(a.totalSample), "###,##0"), 9).spc(2);
    w.field(format(a.totalItems, "###,##0"), 8).spc(2);
    w.field(format(a.overallRate, kRatePicture), 8).spc(1);
    w.field(format(N, kItemsPicture), 11).spc(2);
    // The whole numbers of the results form: halves go to the even neighbour.
    w.field(format(wholeQuantity(a.projectedItems), kItemsPicture), 11).endLine();
    w.endLine();
    const double stdError = a.combinedRateStdError();
    w.text("STANDARD ERROR:").field(format(stdError, kRatePicture), 22);
    // The standard error of the rate times the universe is the error in items: 0.01 with N =
    // 20,000 gives 200. The printed copy uses a picture ending in # where the other outputs use
    // one ending in 0.
    w.field(format(stdError * N, w.toPrinter() ? "###,###,###" : kItemsPicture), 12).endLine();
    w.blankLines(2);
    // Six lines: a blank, the combined line, a blank, the standard error and two more blanks.
    w.addLines(6);

    // The precisions by stratum, kept together on one page where they fit.
    w.blockTest(S - 1);
    w.text(std::string(18, ' ') + "         PRECISION     PRECISION    PRECISION").endLine();
    w.text("STRATUM" + std::string(20, ' ') + "AT 80% CL     AT 90% CL    AT 95% CL").endLine();
    w.text("=======" + std::string(20, ' ') + "=========     =========    =========").endLine();
    w.addLines(3);
    for (int h = 1; h <= S; ++h) {
        const double se = a.strata[h - 1].rateStdError;
        // The stratum precisions are worked out here from the rate and its standard error, in the
        // order 80, 90 and 95 percent; the combined ones below come ready from the appraisal.
        const auto levels = stats::NormalConfidenceLimits(a.strata[h - 1].rate, se);
        w.field(format(h, "##0"), 7).spc(21);
        w.field(format(levels[0].precision, kRatePicture), 8).spc(2);
        w.field(format(levels[1].precision, kRatePicture), 12).spc(2);
        w.field(format(levels[2].precision, kRatePicture), 11).endLine();
        w.addLines(1);
    }

    // The limits.
    w.blockTest(6);
    w.endLine();
    w.text("COMBINED");
    w.field(format(a.precisions[0], kRatePicture), 28).spc(6);
    w.field(format(a.precisions[1], kRatePicture), 8).spc(5);
    w.field(format(a.precisions[2], kRatePicture), 8).endLine();
    w.endLine();
    // Writes one limit as two lines, quantities and then percentages, with sign choosing the side.
    // For a rate of 0.10, a precision of 0.02 and N = 1,000, sign -1 gives 80 items and +1 gives
    // 120. The product is rounded, not the rate, so the percentage line shows the limit before any
    // rounding to whole items.
    const auto limitLines = [&](const char* label, double sign) {
        w.text(label);
        const auto quantity = [&](std::size_t level) {
            return format(wholeQuantity((a.overallRate + sign * a.precisions[level]) * N),
                          kItemsPicture);
        };
        w.field(quantity(0), 13).spc(3);
        w.field(quantity(1), 11).spc(2);
        w.field(quantity(2), 11);
        w.endLine();
        w.tab(16).text("PERCENT").spc(5);
        w.field(format(a.overallRate + sign * a.precisions[0], kRatePicture), 9).spc(7);
        w.field(format(a.overallRate + sign * a.precisions[1], kRatePicture), 7).spc(6);
        w.field(format(a.overallRate + sign * a.precisions[2], kRatePicture), 7).endLine();
    };
    limitLines("LOWER LIMIT - QUANTITY", -1);
    limitLines("UPPER LIMIT - QUANTITY", +1);
    // Seven lines: a blank, the combined precisions, a blank and two lines for each limit.
    w.addLines(7);
    w.setLastPage(true);
}

Status writeStratifiedReport(const StratifiedReportRequest& request,
                             const StratifiedAppraisal& appraisal) {
    // The body takes its figures from the appraisal alone and the destination from the writer, so
    // one callback serves the text file and the printer. It holds the appraisal by reference,
    // which must stay alive until writeReport returns.
    return reports::writeReport(stratifiedReportRequest(request),
                                [&appraisal](reports::ReportWriter& writer) {
                                    writeStratifiedReportBody(writer, appraisal);
                                });
}

} // namespace tolvane::appraisal::attribute
