/*
 * Lays out the printed report of a finished appraisal in two parts: a request that fixes
 * destinations, page layout and heading, and a body writer that fills in the strata, the combined
 * figures and the confidence table. writeMultistageReport joins the two by handing the body to
 * reports::writeReport as a callback. The figures are only formatted here, apart from the
 * precision percent, which is worked out from the precision and the total.
 */
#include "appraisal/variable/stratified_multistage/multistage_report.h"

#include "appraisal/variable/level_row.h"
#include "platform/format/number_picture.h"
#include "reports/report_writer.h"
#include "stats/normal_limits.h"

namespace tolvane::appraisal::variable {

namespace {

constexpr const char* kAmount = "###,###,##0";
constexpr const char* kLimit = "###,###,###,##0";

} // namespace

reports::ReportRequest multistageReportRequest(const MultistageReportRequest& request) {
    using reports::HeadingLine;
    reports::ReportRequest report = reports::destinationsOf(request);
    report.layout.fillToLine = 54;
    report.layout.numberedPages = true;
    report.layout.pageWord = "PAGE: ";
    report.layout.pageNumberEndsAtColumn78 = true;
    report.layout.textFileRepeatsHeading = false;
    report.heading.title = "STRATIFIED MULTISTAGE VARIABLE APPRAISAL";
    report.heading.blanksBeforeTitle = 3;
    report.heading.blanksAfterTitle = 8;
    report.heading.linesAfterDate = {HeadingLine::centred("AUDIT/REVIEW: " + request.auditName)};
    // Figures that were typed have no file name, and then the heading goes without this line
    // instead of showing an empty one.
    if (!request.dataFileName.empty()) {
        report.heading.linesAfterDate.push_back(
            HeadingLine::centred("DATA FILE: " + request.dataFileName));
    }
    return report;
}

void writeMultistageReportBody(reports::ReportWriter& w, const MultistageAppraisal& a) {
    using platform::formatNumber;
    w.endLine();
    w.text("             THE ESTIMATORS ARE BASED ON THE FOLLOWING ENTRIES:").endLine();
    w.text("  STRATUM        POINT ESTIMATE     STANDARD ERROR").endLine();
    w.addLines(3);
    for (std::size_t i = 0; i < a.strata.size(); ++i) {
        // The strata are stored from index 0, hence i + 1. Widths and gaps add up to columns: 7 +
        // 13 + 11 ends the estimate in column 31, and 8 + 11 more ends the standard error in
        // column 50, under the headings.
        w.number(static_cast<double>(i + 1), "###,##0", 7).spc(13);
        w.number(a.strata[i].estimate, kAmount, 11).spc(8);
        w.number(a.strata[i].stdError, kAmount, 11).endLine();
        w.addLines(1);
    }

    w.blankLines(2);
    w.text("= = = = = = = = = = = = = = = = = = RESULTS = = = = = = = = = = = = = = = = = =")
        .endLine();
    w.endLine();
    w.text("                 POINT ESTIMATE              STANDARD ERROR").endLine();
    w.endLine();
    w.spc(20).number(a.total, kAmount, 11).spc(16).number(a.stdError, kAmount, 12).endLine();
    w.addLines(7);

    w.blankLines(3);
    w.text("CONFIDENCE LEVEL      ---80 PERCENT--      ---90 PERCENT--      ---95 PERCENT--")
        .endLine();
    w.addLines(4);
    // Each row: its label padded to column 22, then the levels ending in columns 37, 58, 79.
    const auto row = [&](const char* label, int blanks, const auto& text) {
        // text is called with 0, 1 and 2, the indices of the 80, 90 and 95 percent levels in
        // limits and kNormalZ.
        writeLevelRow(w, label, blanks, {text(0), text(1), text(2)}, {15, 6});
        w.addLines(1);
    };
    // The blanks bring a label to 22 characters: 11 + 11 here, 16 + 6 for the amount, 17 + 5 for
    // the percent and 12 + 10 for the Z-value.
    row("LOWER LIMIT", 11, [&](std::size_t l) { return formatNumber(a.limits[l].lower, kLimit); });
    row("UPPER LIMIT", 11, [&](std::size_t l) { return formatNumber(a.limits[l].upper, kLimit); });
    row("PRECISION AMOUNT", 6,
        [&](std::size_t l) { return formatNumber(a.limits[l].precision, kLimit); });
    row("PRECISION PERCENT", 5, [&](std::size_t l) {
        // There may be no percent to show; the cell is then left empty, and the optional is read
        // only when it holds a value.
        const std::optional<double> percent =
            stats::PrecisionPercent(a.limits[l].precision, a.total);
        return percent ? formatNumber(*percent, "###,###,##0.00%") : std::string();
    });
    row("Z-VALUE USED", 10,
        [&](std::size_t l) { return formatNumber(stats::kNormalZ[l], "#.000000000000"); });
    w.setLastPage(true);
}

Status writeMultistageReport(const MultistageReportRequest& request,
                             const MultistageAppraisal& appraisal) {
    // The callback holds the appraisal by reference, so the appraisal must live until the report
    // has been written.
    return reports::writeReport(multistageReportRequest(request),
                                [&appraisal](reports::ReportWriter& writer) {
                                    writeMultistageReportBody(writer, appraisal);
                                });
}

} // namespace tolvane::appraisal::variable
