/*
 * Turns a finished appraisal into its report. writeUnrestrictedReport turns away an incomplete
 * appraisal, then hands reports::writeReport the request and a callback that runs the body writer
 * on the writer it is given. The same body code therefore serves file and paper, asking the writer
 * only which column the values take. The heading is built separately for each of the two, because
 * their lines differ.
 */
#include "appraisal/attribute/unrestricted/unrestricted_report.h"

#include "appraisal/attribute/unrestricted/unrestricted_figures.h"
#include "platform/format/number_picture.h"
#include "reports/report_writer.h"

namespace tolvane::appraisal::attribute {

namespace {

constexpr const char* kTitle = "Single Stage Attribute Appraisal";
constexpr const char* kCountPicture = "###,###,###,##0";

// The file's heading has the audit and the output file, both centred. The printed one sets the
// audit line with zoneThenCentred and adds the output file's line only when the device is All.
reports::ReportHeader heading(const UnrestrictedReportRequest& request, bool printer) {
    using reports::HeadingLine;
    reports::ReportHeader header;
    header.title = kTitle;
    header.blanksBeforeTitle = 7;
    header.blanksAfterTitle = 13;
    const std::string audit = "AUDIT/REVIEW: " + request.auditName;
    const std::string output = "OUTPUT FILE: " + request.reportFileName;
    if (!printer) {
        header.linesAfterDate = {HeadingLine::centred(audit), HeadingLine::centred(output)};
    } else {
        header.linesAfterDate = {HeadingLine::zoneThenCentred(audit)};
        if (request.device == state::OutputDeviceLetter::All) {
            header.linesAfterDate.push_back(HeadingLine::centred(output));
        }
    }
    header.linesAfterDate.push_back(HeadingLine::empty());
    header.linesAfterDate.push_back(HeadingLine::empty());
    return header;
}

// Both lines end together: the 22-character label from column 10 ends in 31 and the field of 28 in
// 59; "PERCENT" from column 24 ends in 30 and the field of 30 in 60, which leaves the percent sign
// one column past the digits.
void limitLines(reports::ReportWriter& w, const char* label, std::int32_t limit, std::int32_t N) {
    w.tab(10).text(label).field(platform::formatNumber(limit, kCountPicture), 28).endLine();
    w.tab(24).text("PERCENT").field(limitPercentText(limit, N), 30);
    w.endLine();
}

} // namespace

reports::ReportRequest unrestrictedReportRequest(const UnrestrictedReportRequest& request) {
    reports::ReportRequest report = reports::destinationsOf(request);
    report.layout.numberedPages = false;
    report.layout.textFileRepeatsHeading = false;
    report.heading = heading(request, false);
    report.printerHeading = heading(request, true);
    return report;
}

void writeUnrestrictedReportBody(reports::ReportWriter& w, const UnrestrictedAppraisal& appraisal) {
    const UnrestrictedSizes& sizes = appraisal.sizes;
    const UnrestrictedReportFigures figures = unrestrictedReportFigures(appraisal);
    const double N = sizes.universe;
    // Values start in column 73 of the file and column 68 of the printed page.
    const int valueColumn = w.toPrinter() ? 68 : 73;
    // Hands back the writer at the value column, so each caller must add the value and end the
    // line itself.
    const auto row = [&](int labelColumn, const char* label) -> reports::ReportWriter& {
        return w.tab(labelColumn).text(label).tab(valueColumn);
    };
    row(10, "UNIVERSE SIZE").text(platform::formatNumber(N, "###,###,###,###")).endLine();
    row(10, "SAMPLE SIZE").text(platform::formatNumber(sizes.sample, "###,###,###,###")).endLine();
    w.tab(10).text("CHARACTERISTIC(S) OF INTEREST").endLine();
    // The sizes above are at least 2, but k and the quantities below can be 0; their picture ends
    // in 0 so that a digit still prints.
    row(12, "QUANTITY IDENTIFIED IN SAMPLE")
        .text(platform::formatNumber(sizes.items, kCountPicture))
        .endLine();
    row(12, "PROJECTED QUANTITY IN UNIVERSE")
        .text(platform::formatNumber(static_cast<double>(figures.projectedQuantity), kCountPicture))
        .endLine();
    row(12, "PERCENT").text(percentText(appraisal.rate)).endLine();
    w.tab(10).text("STANDARD ERROR").endLine();
    row(12, "PROJECTED QUANTITY")
        .text(platform::formatNumber(figures.quantityStdError, kCountPicture))
        .endLine();
    row(12, "PERCENT").text(percentText(figures.rateStdError)).endLine();
    w.endLine();
    w.tab(41).text("CONFIDENCE LIMITS").endLine();
    w.endLine();

    // With n = 50 and a one-sided interval, k = 0 drops the lower limit and k = 50 the upper.
    // Since n is at least 2, k cannot be both 0 and n, so at least one limit is left. A two-sided
    // interval prints both, even at k = 0.
    const bool showLower = !(appraisal.oneSided && sizes.items == 0);
    const bool showUpper = !(appraisal.oneSided && sizes.items == sizes.sample);
    // Indexed by position in the appraisal's levels, so the order must stay 80, 90, 95 and the
    // list may hold no more than three.
    const char* const headings[] = {"80% CONFIDENCE LEVEL", "90% CONFIDENCE LEVEL",
                                    "95% CONFIDENCE LEVEL"};
    for (std::size_t level = 0; level < appraisal.levels.size(); ++level) {
        w.tab(40).text(headings[level]).endLine();
        if (showLower) {
            limitLines(w, "LOWER LIMIT - QUANTITY", appraisal.levels[level].lower, sizes.universe);
        }
        if (showUpper) {
            limitLines(w, "UPPER LIMIT - QUANTITY", appraisal.levels[level].upper, sizes.universe);
        }
        w.endLine();
    }
    if (appraisal.oneSided && sizes.items == 0) {
        w.text("   SINCE NO ITEMS HAVING THE CHARACTERISTIC(S) OF INTEREST WERE FOUND IN THE")
            .endLine();
        w.text("   SAMPLE, THE PROGRAM HAS CALCULATED ONLY THE MAXIMUM NUMBER OF ITEMS").endLine();
        w.text("   HAVING THE CHARACTERISTIC(S) OF INTEREST IN THE UNIVERSE.").endLine();
    } else if (appraisal.oneSided) {
        w.text("   SINCE ALL SAMPLE ITEMS CONTAINED THE CHARACTERISTIC(S) OF INTEREST, THE")
            .endLine();
        w.text("   PROGRAM HAS CALCULATED ONLY THE MINIMUM NUMBER OF ITEMS IN THE UNIVERSE")
            .endLine();
        w.text("   HAVING THE CHARACTERISTIC(S) OF INTEREST.").endLine();
    }
}

Status writeUnrestrictedReport(const UnrestrictedReportRequest& request,
                               const UnrestrictedAppraisal& appraisal) {
    // A level that reached the iteration limit leaves fewer than three in the list. Returning
    // here, before writeReport, means no part of a report is written.
    if (!appraisal.complete()) {
        return Error{"NO. OF ITERATIONS > 100 -- EXITING"};
    }
    return reports::writeReport(unrestrictedReportRequest(request),
                                [&appraisal](reports::ReportWriter& writer) {
                                    writeUnrestrictedReportBody(writer, appraisal);
                                });
}

} // namespace tolvane::appraisal::attribute
