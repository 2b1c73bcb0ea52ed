/*
 * Turns the appraised figures into the heading and the body rows of the printed or filed report.
 * The request built first fixes the page layout and a separate heading for each kind of copy; the
 * body is then written through the writer, stratum by stratum, followed by the overall rows and
 * the limits. Input strata and results are read with the same index, so the results need one entry
 * per stratum in the same order. Heading and rows share one set of column positions and must be
 * changed together.
 */
#include "appraisal/attribute/stratified_cluster/cluster_attribute_report.h"

#include "appraisal/attribute/proportion_limit_rows.h"

namespace tolvane::appraisal::attribute {

namespace {

using reports::HeadingLine;
using reports::ReportWriter;

using reports::count;

reports::ReportHeader heading(const ClusterAttributeReportNames& names, bool outputFileLine) {
    reports::ReportHeader header;
    header.title = kClusterAttributeReportTitle;
    header.blanksBeforeTitle = 5;
    header.blanksAfterTitle = 9;
    header.linesAfterDate = {HeadingLine::centred("AUDIT/REVIEW: " + names.auditName),
                             HeadingLine::centred("NAME OF INPUT FILE: " + names.inputFileName)};
    // The output file line has to go in here, after the input file line and before the blank line
    // that sets off the column headings.
    if (outputFileLine) {
        header.linesAfterDate.push_back(
            HeadingLine::centred("OUTPUT FILE: " + names.outputFileName));
    }
    header.linesAfterDate.push_back(HeadingLine::empty());
    header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
        "STRATUM IDENTIFICATION          SAMPLE    SAMPLE   MEETING           PROJECTED"));
    header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
        "  CLUSTER IDENTIFICATION       UNIVERSE    SIZE   CRITERIA  PERCENT   QUANTITY"));
    // The rule gives the body its columns: the first number field starts after 29 characters, then
    // come widths of 11, 6, 8, 7 and 9 with two blanks between them.
    header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
        "===========================  ===========  ======  ========  =======  ========="));
    return header;
}

} // namespace

reports::ReportRequest clusterAttributeReportRequest(state::OutputDeviceLetter device,
                                                     platform::PrinterSink* printer,
                                                     const ClusterAttributeReportNames& names) {
    reports::ReportRequest request = reports::reportTo(device, names.outputFileName, printer);
    request.layout.fillToLine = 57;
    request.layout.textFileRepeatsHeading = false;
    request.heading = heading(names, true);
    request.printerHeading = heading(names, device == state::OutputDeviceLetter::All);
    return request;
}

void writeClusterAttributeReportBody(ReportWriter& w,
                                     const std::vector<AttributeClusterStratum>& strata,
                                     const ClusterAttributeResults& r) {
    // "count > k" breaks the page: blockTest(54 - k) against the threshold of 55.
    const auto breakAbove = [&w](int k) { w.blockTest(54 - k); };
    // Called with nothing written on the row, this gives a blank line, which is how the totals are
    // set apart below.
    const auto line = [&w] {
        w.endLine();
        w.addLines(1);
    };
    for (std::size_t i = 0; i < strata.size(); ++i) {
        const AttributeClusterStratum& s = strata[i];
        const ClusterAttributeStratumResult& t = r.strata[i];
        // A 25-character identifier and 4 blanks reach position 29. Cluster rows get there with 2
        // + 25 + 2, and the total rows by padding their captions, such as 20 + 9 for STRATUM
        // TOTALS.
        w.text(s.id)
            .spc(4)
            .number(count(s.puUniverse), "###,###,###", 11)
            .spc(2)
            .number(count(s.puSample), "##,###", 6);
        line();
        for (const AttributeCluster& c : s.clusters) {
            breakAbove(55);
            w.spc(2)
                .text(c.id)
                .spc(2)
                .number(count(c.sampleSize), "###,###,###", 11)
                .spc(2)
                .number(count(c.sampleSize), "##,###", 6)
                .spc(4)
                .number(count(c.meeting), "##,##0", 6);
            line();
        }
        // The lower limit keeps the blank line and the totals row together: 52 passes 2 to
        // blockTest, where the single cluster row passes -1.
        breakAbove(52);
        line();
        w.text("      STRATUM TOTALS")
            .spc(9)
            .number(s.suUniverse, "###,###,###", 11)
            .spc(2)
            .number(count(t.sampleSize), "##,###", 6)
            .spc(4)
            .number(count(t.meeting), "##,##0", 6)
            .spc(3)
            .number(t.rate, "##0.00%", 6)
            .spc(2)
            .number(t.projected, "##,###,###", w.toPrinter() ? 10 : 9);
        line();
        line();
    }
    breakAbove(44);
    line();
    w.text("STRATA TOTALS")
        .spc(16)
        .number(count(r.puUniverse), "###,###,###", 11)
        .spc(2)
        .number(count(r.puSample), "##,###", 6);
    line();
    w.text("CLUSTER UNIT TOTALS")
        .spc(10)
        .number(r.suUniverse, "###,###,###", 11)
        .spc(2)
        .number(count(r.sampleSize), "##,###", 6)
        .spc(4)
        .number(count(r.meeting), w.toPrinter() ? "##,###" : "##,##0", 6);
    line();
    // This row has no counts, so the blanks run on to the percent column: 13 + 48 = 61, where the
    // rate of a stratum's totals also starts.
    w.text("OVERALL TOTAL")
        .spc(48)
        .number(r.rate, "##0.00%", 6)
        .spc(2)
        .number(r.projected, "##,###,###", 9);
    line();
    w.text("OVERALL STANDARD ERROR")
        .spc(38)
        .number(r.rateStdError, "##0.00%", 7)
        .spc(2)
        .number(r.rateStdError * r.suUniverse, "##,###,###", 9);
    line();
    line();
    breakAbove(50);
    // The limits arrive as lower and upper pairs per confidence level, while the shared writer
    // takes four separate arrays; index i means the same level in each.
    std::array<double, 3> lowerRate{}, upperRate{}, lowerTotal{}, upperTotal{};
    for (std::size_t i = 0; i < 3; ++i) {
        lowerRate[i] = r.rateLimits[i].lower;
        upperRate[i] = r.rateLimits[i].upper;
        lowerTotal[i] = r.quantityLimits[i].lower;
        upperTotal[i] = r.quantityLimits[i].upper;
    }
    writeProportionAndTotalLimits(w, lowerRate, upperRate, lowerTotal, upperTotal);
    w.addLines(6);
}

} // namespace tolvane::appraisal::attribute
