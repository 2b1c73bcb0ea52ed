/*
 * Prepares a report in two steps: a request that settles the device, page layout and headings, and
 * a body written line by line from a finished appraisal. The body lists the strata the estimate
 * rests on, then the combined rate and total with their standard errors, and last the limits.
 * Percentages are divided by 100 on the way out because the number pictures multiply them again.
 */
#include "appraisal/attribute/stratified_multistage/multistage_attribute_report.h"

#include "appraisal/attribute/proportion_limit_rows.h"

namespace tolvane::appraisal::attribute {

namespace {

using reports::HeadingLine;

// The data file line appears only when there is a name, but the output file line depends on the
// flag alone. The empty line added last separates the heading from the body, whichever lines
// precede it.
reports::ReportHeader heading(const MultistageAttributeReportNames& names, bool outputFileLine) {
    reports::ReportHeader header;
    header.title = kMultistageAttributeReportTitle;
    header.blanksBeforeTitle = 5;
    header.blanksAfterTitle = 6;
    header.linesAfterDate = {HeadingLine::centred("AUDIT/REVIEW: " + names.auditName)};
    if (!names.dataFileName.empty()) {
        header.linesAfterDate.push_back(HeadingLine::centred("DATA FILE: " + names.dataFileName));
    }
    if (outputFileLine) {
        header.linesAfterDate.push_back(
            HeadingLine::centred("OUTPUT FILE: " + names.outputFileName));
    }
    header.linesAfterDate.push_back(HeadingLine::empty());
    return header;
}

} // namespace

reports::ReportRequest
multistageAttributeReportRequest(state::OutputDeviceLetter device, platform::PrinterSink* printer,
                                 const MultistageAttributeReportNames& names) {
    reports::ReportRequest request = reports::reportTo(device, names.outputFileName, printer);
    request.layout.numberedPages = false;
    request.layout.textFileRepeatsHeading = false;
    // The general heading always names the output file, while the printer's own heading does so
    // only when the report goes to all devices.
    request.heading = heading(names, true);
    request.printerHeading = heading(names, device == state::OutputDeviceLetter::All);
    return request;
}

void writeMultistageAttributeReportBody(reports::ReportWriter& w,
                                        const MultistageAttributeAppraisal& a) {
    w.text("             THE ESTIMATORS ARE BASED ON THE FOLLOWING ENTRIES:").endLine();
    w.text("  STRATUM         ESTIMATE      STANDARD ERROR        UNIVERSE SIZE").endLine();
    for (std::size_t h = 0; h < a.strata.size(); ++h) {
        const stats::PercentStratum& s = a.strata[h];
        // The columns end at characters 26, 46 and 67, under the ends of their headings.
        w.number(static_cast<double>(h + 1), "###,###", 7)
            .spc(2)
            .number(s.percent / 100, "###,###,###,##0.00%", 17)
            .spc(3)
            .number(s.stdError / 100, "###,###,##0.00%", 17)
            .spc(4)
            .number(s.universe, "###,###,###,###", 17)
            .endLine();
    }
    w.blankLines(2);
    w.text("= = = = = = = = = = = = = = = = = RESULTS = = = = = = = = = = = = = = = = = =")
        .endLine();
    w.endLine();
    const double n = a.combined.universe;
    // Each width in these four result lines complements its caption so that the figures end at
    // character 41: here 22 + 19, for the total 17 + 24, then 29 + 12 and 24 + 17.
    w.text("ESTIMATED PERCENTAGE: ").number(a.combined.percent / 100, "##0.00%", 19).endLine();
    w.text("ESTIMATED TOTAL: ")
        .number(n * a.combined.percent / 100, "###,###,###,###", 24)
        .endLine();
    w.endLine();
    w.text("STANDARD ERROR (PERCENTAGE): ")
        .number(a.combined.stdError / 100, "##0.00%", 12)
        .endLine();
    w.text("STANDARD ERROR (TOTAL): ")
        .number(n * a.combined.stdError / 100, "###,###,###,###", 17)
        .endLine();
    w.endLine();
    std::array<double, 3> lowerRate{}, upperRate{};
    // Only the rate limits are divided by 100; the limits of the totals are already in items and
    // go on unchanged.
    for (std::size_t i = 0; i < 3; ++i) {
        lowerRate[i] = a.percentLimits[i].lower / 100;
        upperRate[i] = a.percentLimits[i].upper / 100;
    }
    writeProportionAndTotalLimits(w, lowerRate, upperRate, a.lowerTotal, a.upperTotal);
}

} // namespace tolvane::appraisal::attribute
