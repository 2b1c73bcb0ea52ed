/*
 * Lays out the appraisal report once for the text file and once for the printer, from one body
 * routine. The request carries a separate heading for each copy, and the body asks the writer
 * which copy it is producing to choose its page tests and a few of its lines. Page breaks depend
 * on the writer's line count, which the body advances through the line helper, so each body line
 * has to end there.
 */
#include "appraisal/attribute/three_stage/three_stage_report.h"

#include "reports/report_writer.h"

namespace tolvane::appraisal::attribute {

namespace {

// A unit line placed at count 50 raises the count to 51, so up to four secondary-unit lines (at
// 51, 52, 53 and 54) can follow before the next test breaks the page.
constexpr int kUnitLineLimit = 50;      // a unit line after this count starts a new page
constexpr int kSecondaryLineLimit = 54; // so does a secondary-unit line after this count
// 30 plus the 24 lines of the longest summary is 54, so the summary stays on one page. Adding
// lines to the summary means lowering this limit.
constexpr int kSummaryLimit = 30;       // and the summary, which has at most 24 lines

reports::ReportHeader heading(const ThreeStageReportRequest& request, bool printer) {
    using reports::HeadingLine;
    reports::ReportHeader header;
    header.title = "THREE STAGE ATTRIBUTE APPRAISAL";
    header.blanksBeforeTitle = 8;
    header.blanksAfterTitle = 13;
    header.linesAfterDate = {HeadingLine::centred("AUDIT/REVIEW: " + request.auditName),
                             HeadingLine::centred("NAME OF INPUT FILE: " + request.dataFileName)};
    // The printed copy names the output file just when the device is All; the text file's heading
    // names it for every device.
    const bool outputLine = !printer || request.device == state::OutputDeviceLetter::All;
    if (outputLine) {
        header.linesAfterDate.push_back(
            HeadingLine::centred("OUTPUT FILE: " + request.reportFileName));
    }
    header.linesAfterDate.push_back(HeadingLine::empty());
    header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
        "FIRST STAGE                     NEXT STAGE                MEETING"));
    header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
        "  SECOND STAGE                   UNIVERSE   SAMPLE SIZE  CRITERIA    RATIO"));
    header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
        "============================  ============  ===========  ========   ======="));
    // The count is 10 for a printed heading with the output file line and 9 for the other
    // headings, the text file's included. It has to agree with the lines pushed above, since the
    // limits in the body are compared with the running count.
    header.lineCountAfter = printer && outputLine ? 10 : 9;
    return header;
}

// Ends the current line and counts it. Called with nothing written, it gives a blank line, which
// is counted as well.
void line(reports::ReportWriter& w) {
    w.endLine();
    w.addLines(1);
}

// Pads the identifier to the given column. The longest identifiers still leave a gap: 25
// characters in 29 leave four blanks, and 24 in 26 leave two.
void identifier(reports::ReportWriter& w, const std::string& id, int column) {
    w.text(id).spc(column - reports::displayLength(id));
}

// The three values are the 80, 90 and 95 percent limits in that order. With a 26-character label
// the fields end in columns 41, 59 and 77, under the ends of the three "PERCENT" headings, so a
// label of another length would shift them.
void limitLine(reports::ReportWriter& w, const char* label, const std::array<double, 3>& v) {
    w.text(label).spc(6).number(v[0], "##0.00%", 9);
    w.spc(12).number(v[1], "##0.00%", 6);
    w.spc(12).number(v[2], "##0.00%", 6);
    line(w);
}

// A 21-character label, 5 blanks and a field of 15 also end in column 41, and the next two fields
// end in 59 and 77, so the totals stand under the proportions.
void totalLine(reports::ReportWriter& w, const char* label, const std::array<double, 3>& v) {
    w.text(label).spc(5).number(v[0], "###,###,###,###", 15);
    w.spc(3).number(v[1], "###,###,###,###", 15);
    w.spc(3).number(v[2], "###,###,###,###", 15);
    line(w);
}

} // namespace

reports::ReportRequest threeStageReportRequest(const ThreeStageReportRequest& request) {
    reports::ReportRequest report = reports::destinationsOf(request);
    report.layout.fillToLine = 57;
    report.layout.textFileRepeatsHeading = true;
    report.heading = heading(request, false);
    report.printerHeading = heading(request, true);
    return report;
}

// Expects a.unitTotals to run parallel to a.sample, and a.rates[i][j] to exist for each secondary
// unit j of primary unit i; the indices are used without a check.
void writeThreeStageReportBody(reports::ReportWriter& w, const ThreeStageAttributeAppraisal& a) {
    const bool paged = w.toPrinter();
    for (std::size_t i = 0; i < a.sample.size(); ++i) {
        const ThreeStagePrimaryUnit& u = a.sample[i];
        // Tested for the printer alone. In the text file a primary unit never causes a repeated
        // heading by itself; the secondary-unit test below does that.
        if (paged && w.lineCount() > kUnitLineLimit) {
            w.pageBreak();
        }
        identifier(w, u.id, 29);
        w.number(u.universe, "#,###,###,###", 13).spc(6);
        w.number(static_cast<double>(u.sample), "###,###", 7);
        line(w);
        for (std::size_t j = 0; j < u.secondary.size(); ++j) {
            const ThreeStageSecondaryUnit& s = u.secondary[j];
            // In the text file too: the heading again, straight after the last line.
            if (w.lineCount() > kSecondaryLineLimit) {
                w.pageBreak();
            }
            w.spc(3);
            identifier(w, s.id, 26);
            w.number(static_cast<double>(s.universe), "#,###,###,###", 13).spc(4);
            w.number(static_cast<double>(s.sample), "#,###,###", 9).spc(1);
            w.number(static_cast<double>(s.items), "#,###,###", 9).spc(3);
            w.number(a.rates[i][j], "##0.00%", 7);
            line(w);
        }
        line(w);
        const ThreeStageUnitTotals& t = a.unitTotals[i];
        // The label's 12 characters and 17 blanks reach column 29, so the totals stand exactly
        // under the secondary units' figures.
        w.text("      TOTALS").spc(17);
        w.number(static_cast<double>(t.thirdUniverse), "#,###,###,###", 13).spc(4);
        w.number(static_cast<double>(t.thirdSample), "#,###,###", 9).spc(1);
        w.number(static_cast<double>(t.items), "#,###,###", 9);
        line(w);
        line(w);
    }
    if (paged && w.lineCount() > kSummaryLimit) {
        w.pageBreak();
    }

    // When the third-stage universe is not known, both copies leave out its total, and the printed
    // copy also leaves out the limits for the total at the end. The text file keeps those limits.
    const bool known = a.thirdStageUniverseKnown();
    if (known) {
        line(w);
        w.text("TOTAL NUMBER OF THIRD STAGE UNITS IN UNIVERSE").spc(1);
        w.number(static_cast<double>(a.T), "###,###,###", 11);
        line(w);
    }
    line(w);
    w.text("OVERALL TOTALS").spc(36).text("UNIVERSE     SAMPLED");
    line(w);
    w.text("======= ======").spc(36).text("========     =======");
    line(w);
    w.text("   FIRST STAGE").spc(32).number(static_cast<double>(a.N), "###,###,###", 11);
    w.spc(6).number(static_cast<double>(a.n), "###,###", 7);
    line(w);
    // The {} in the picture and the two extra places of width tie the figure to the note below.
    // The digits still end in column 57, as in the first-stage line, and the gap shrinks from 6 to
    // 4 so that the sampled column ends in 70.
    w.text("  SECOND STAGE").spc(32).number(a.secondaryUniverse, "###,###,###{}", 13);
    w.spc(4).number(static_cast<double>(a.secondarySample), "###,###", 7);
    line(w);
    w.text("   THIRD STAGE").spc(32);
    w.number(static_cast<double>(a.totals.thirdUniverse), "###,###,###{}", 13);
    w.spc(4).number(static_cast<double>(a.totals.thirdSample), "###,###", 7);
    line(w);
    w.text("   SAMPLED ITEMS MEETING CRITERIA").spc(30);
    w.number(static_cast<double>(a.totals.items), "###,###", 7);
    line(w);
    w.text("      {} UNIVERSE SIZES FOR THE SECOND AND THIRD STAGES REPRESENT");
    line(w);
    w.text("         THE UNIVERSES FOR THE SAMPLED PRIOR STAGE.");
    line(w);
    line(w);
    w.text("OVERALL POINT ESTIMATE OF THE PROPORTION").spc(19);
    w.number(a.proportion, "##0.00%", 7);
    line(w);
    w.text("OVERALL STANDARD ERROR (PROPORTION)").spc(24);
    w.number(a.proportionStdError, "##0.00%", 7);
    line(w);
    line(w);
    w.text("OVERALL POINT ESTIMATE OF UNIVERSE TOTAL").spc(14);
    w.number(a.total, "###,###,###", 11);
    line(w);
    w.text("OVERALL STANDARD ERROR (TOTAL)").spc(24).number(a.totalStdError, "###,###,###", 11);
    line(w);
    line(w);
    w.text("CONFIDENCE LEVEL").spc(15);
    w.text("80 PERCENT        90 PERCENT        95 PERCENT");
    line(w);
    limitLine(w, "LOWER LIMIT FOR PROPORTION", a.lowerRate);
    limitLine(w, "UPPER LIMIT FOR PROPORTION", a.upperRate);
    if (!paged || known) {
        line(w);
        totalLine(w, "LOWER LIMIT FOR TOTAL", a.lowerTotal);
        totalLine(w, "UPPER LIMIT FOR TOTAL", a.upperTotal);
    }
    w.setLastPage(true);
}

Status writeThreeStageReport(const ThreeStageReportRequest& request,
                             const ThreeStageAttributeAppraisal& appraisal) {
    // The lambda holds the appraisal by reference, so the body has to run before this call
    // returns. The body changes nothing in the appraisal, so running it for each copy gives the
    // same figures.
    return reports::writeReport(threeStageReportRequest(request),
                                [&appraisal](reports::ReportWriter& writer) {
                                    writeThreeStageReportBody(writer, appraisal);
                                });
}

} // namespace tolvane::appraisal::attribute
