/*
 * Lays out the two-stage report once for both destinations: the body asks the writer whether it
 * prints, and applies page breaks and repeated headings in that case alone. The sections follow in
 * a fixed order: counts, primary units, point estimates, variance components, summary. Page breaks
 * depend on the writer's line count, which the body raises by hand through addLines after writing,
 * so layout and counting have to be changed together. The figures come finished from the
 * appraisal; apart from the sizes ratio and the number of units not sampled, nothing is calculated
 * here.
 */
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_report.h"

#include "reports/report_header.h"

namespace tolvane::appraisal::attribute {

namespace {

// The printed copy breaks before a line once the page holds more lines than these.
constexpr int kUnitLines = 49;
// Serves twice: before the totals of the point estimates and again before the variance section
// starts.
constexpr int kSectionFourTotals = 35;
// Lower than kUnitLines, so a variance page breaks earlier than a page of the other lists.
constexpr int kVarianceUnits = 45;
// Higher than kVarianceUnits, so the totals can still join a page that would take no further unit
// line.
constexpr int kVarianceTotals = 48;
constexpr int kSummary = 33;
// With 15 units the list follows the counts directly; with 16 it starts a new sheet.
constexpr int kUnitsOnFirstPage = 15; // more units put the unit list on a sheet of its own

constexpr const char* kVariancePicture = "###,###,###,###.00";
constexpr const char* kSizePicture = "##,###,###,###";

// The heading: lines 1 to 9 (the page heading) or 1 to 12 (the first page and the text file).
reports::ReportHeader heading(const RhcAttributeReportRequest& request, bool printer,
                              bool withColumns) {
    using reports::HeadingLine;
    reports::ReportHeader header;
    header.title = "TWO STAGE RHC ATTRIBUTE APPRAISAL";
    header.blanksBeforeTitle = 10;
    header.blanksAfterTitle = 10;
    header.linesAfterDate = {
        HeadingLine::centred("AUDIT/REVIEW: " + request.auditName), HeadingLine::empty(),
        HeadingLine::centred("NAME OF DATA FILE: " + request.dataFileName),
        HeadingLine::centred("NAME OF PRIMARY UNIT FILE: " + request.unitFileName)};
    // The text file names itself in its heading. The printed copy names it only when output goes
    // to all devices, as a file is then written alongside.
    if (!printer || request.device == state::OutputDeviceLetter::All) {
        header.linesAfterDate.push_back(
            HeadingLine::centred("OUTPUT FILE: " + request.reportFileName));
    }
    header.linesAfterDate.push_back(HeadingLine::empty());
    // These column titles belong to the first section, so headings for later pages are built
    // without them.
    if (withColumns) {
        header.linesAfterDate.push_back(
            HeadingLine::fromColumnOne("             PRIMARY  SAMPLE  == ATTRIBUTE =="));
        header.linesAfterDate.push_back(
            HeadingLine::fromColumnOne("              UNIT     SIZE     SAMPLE TOTAL"));
        header.linesAfterDate.push_back(
            HeadingLine::fromColumnOne("             =======  ======   ============="));
    }
    return header;
}

void unitListHead(reports::ReportWriter& w) {
    w.endLine();
    w.text("                                                                         UNITS")
        .endLine();
    w.text("P.U.                             SECONDARY      PRIMARY                    IN")
        .endLine();
    w.text("NBR  PRIMARY UNIT ID              UNIVERSE     UNIT SIZE     GROUP SIZE  GROUP")
        .endLine();
    w.text("==== ========================= ============= ============= ============= =====")
        .endLine();
    // Five line ends were written above, counting the blank one. A title line added here needs
    // this number raised too, or the page breaks come late.
    w.addLines(5);
}

void varianceHead(reports::ReportWriter& w) {
    w.endLine();
    w.centred("--- VARIANCE COMPONENTS ---").endLine();
    w.endLine();
    w.text("   P.U.             WITHIN                BETWEEN               TOTAL").endLine();
    w.text("   NBR             VARIANCE              VARIANCE              VARIANCE").endLine();
    w.text("   ====            ========              ========              ========").endLine();
    w.addLines(6);
}

// Writes 18 + 4 + 18 + 4 + 18 = 62 columns after a prefix of nine. Unit lines (6 + 3) and the
// totals line ("TOTALS:" + 2) both supply nine, which keeps the figures under each other.
void varianceLine(reports::ReportWriter& w, double within, double between, double total) {
    w.number(within, kVariancePicture, 18).spc(4);
    w.number(between, kVariancePicture, 18).spc(4);
    w.number(total, kVariancePicture, 18).endLine();
}

} // namespace

// Builds two versions of the heading because the text file and the printed copy differ in the
// output file line. The text file gets its heading once, while the printed copy repeats headings
// through the body.
reports::ReportRequest rhcTwoStageReportRequest(const RhcAttributeReportRequest& request) {
    reports::ReportRequest report = reports::destinationsOf(request);
    report.layout.fillToLine = 58;
    report.layout.textFileRepeatsHeading = false;
    report.heading = heading(request, false, true);
    report.printerHeading = heading(request, true, true);
    return report;
}

void writeRhcTwoStageReportBody(reports::ReportWriter& w, const RhcTwoStageAttributeAppraisal& a,
                                const RhcAttributeReportRequest& request) {
    const bool paged = w.toPrinter();
    const reports::ReportHeader firstHeading = heading(request, paged, true);
    const reports::ReportHeader pageHeading = heading(request, paged, false);
    // Ends the current page and then lets the given function write the top of the next one, so
    // each section can choose its own heading.
    const auto breakWith = [&w](const auto& then) {
        endRhcReportPage(w);
        then();
    };
    // Used while the first section runs, as it repeats that section's column titles; the later
    // sections take the plain page heading.
    const auto first = [&] { reports::writeReportHeader(w, firstHeading); };
    const auto page = [&] { reports::writeReportHeader(w, pageHeading); };
    const std::size_t n = a.units.size();
    const stats::RHCEstimate& e = a.estimate;

    // Sample sizes and counts.
    for (std::size_t i = 0; i < n; ++i) {
        // The test comes before the line is written: at a count of 49 the unit still goes on this
        // page, at 50 it opens a new one.
        if (paged && w.lineCount() > kUnitLines) {
            breakWith(first);
        }
        const RhcTwoStageAttributeUnit& u = a.units[i];
        w.number(static_cast<double>(i + 1), "###", 17).spc(5);
        w.number(u.sample, "##,###", 6).spc(6);
        w.number(u.items, "##,###,##0", 10).endLine();
        w.addLines(1);
    }
    if (paged && w.lineCount() > kUnitLines) {
        breakWith(first);
    }
    w.endLine();
    // The label is 19 columns wide and the number 9, which ends at column 28, the same as 17 + 5 +
    // 6 in the unit lines.
    w.text("             TOTALS").number(a.sampleTotal, "#,###,###", 9).spc(6);
    w.number(a.itemsTotal, "##,###,###", 10).endLine();
    w.endLine();
    w.addLines(3);

    // The primary units.
    if (paged && n > kUnitsOnFirstPage) {
        // The new sheet carries no report heading, just the column titles that unitListHead writes
        // next.
        endRhcReportPage(w);
    }
    unitListHead(w);
    for (std::size_t i = 0; i < n; ++i) {
        const RhcTwoStageAttributeUnit& u = a.units[i];
        w.number(static_cast<double>(i + 1), "###", 3).spc(2);
        // Pads the ID to 25 columns. The display length is used so that the padding follows the
        // characters shown.
        w.text(u.id).spc(25 - reports::displayLength(u.id));
        w.number(static_cast<double>(u.secondaryUniverse), kSizePicture, 14);
        w.number(u.size, kSizePicture, 14);
        w.number(u.groupSize, kSizePicture, 14);
        w.number(static_cast<double>(u.groupUnits), "#,###", 6).endLine();
        w.addLines(1);
    }
    if (paged && w.lineCount() > kUnitLines) {
        breakWith([&] { unitListHead(w); });
    }
    w.endLine();
    // Both labels fill 30 columns, 10 + 20 on paper and 7 + 23 in the file, to match the 3 + 2 +
    // 25 before the figures of a unit line.
    w.text(paged ? "    TOTALS" : "TOTALS:").spc(paged ? 20 : 23);
    w.number(static_cast<double>(a.universeTotal), kSizePicture, 14);
    w.number(a.sizeTotal, kSizePicture, 14);
    w.number(a.groupSizeTotal, kSizePicture, 14);
    w.number(static_cast<double>(a.groupUnitsTotal), "#,###", 6).endLine();
    w.endLine();
    w.addLines(3);

    // The unit estimates, always on a new printed page.
    if (paged) {
        breakWith(page);
    }
    w.endLine();
    w.text("   P.U.  SAMPLE                    SECONDARY      SIZES       POINT").endLine();
    w.text("   NBR    SIZE     SAMPLE MEAN      UNIVERSE      RATIO     ESTIMATE").endLine();
    w.text("   ====  ======  ==============  =============  ========  =============").endLine();
    w.addLines(4);
    for (std::size_t i = 0; i < n; ++i) {
        if (paged && w.lineCount() > kUnitLines) {
            breakWith(page);
        }
        const RhcTwoStageAttributeUnit& u = a.units[i];
        w.number(static_cast<double>(i + 1), "###", 6).spc(3);
        w.number(u.sample, "##,###", 6).spc(2);
        w.number(e.units[i].mean, "###,###,###.00", 14).spc(2);
        w.number(static_cast<double>(u.secondaryUniverse), "#,###,###,###", 13).spc(2);
        // The group size over the unit's own size, the inverse of its chance of being drawn from
        // the group: 1,200 over 300 prints 4.000. The appraisal refuses a size of zero, so the
        // division is defined.
        w.number(u.groupSize / u.size, "###0.000", 8).spc(2);
        w.number(e.units[i].estimate, "##,###,###.00", 13).endLine();
        w.addLines(1);
    }
    if (paged && w.lineCount() > kSectionFourTotals) {
        breakWith(page);
    }
    w.endLine();
    // The gaps skip the columns without a total, the sample mean and the ratio. The sample total
    // ends at column 15 and the universe total at column 46, as in the unit lines.
    w.text("TOTALS:").spc(2).number(a.sampleTotal, "##,###", 6).spc(18);
    w.number(static_cast<double>(a.universeTotal), "#,###,###,###", 13).spc(16);
    w.number(e.estimate, "##,###,###", 9).endLine();
    w.endLine();
    w.addLines(3);

    // The variance components.
    if (paged && w.lineCount() > kSectionFourTotals) {
        breakWith(page);
    }
    varianceHead(w);
    // A continued variance page needs both the page heading and the column titles, in that order.
    const auto varianceBreak = [&] {
        breakWith([&] {
            page();
            varianceHead(w);
        });
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (paged && w.lineCount() > kVarianceUnits) {
            varianceBreak();
        }
        w.number(static_cast<double>(i + 1), "###", 6).spc(3);
        varianceLine(w, e.units[i].within, e.units[i].between, e.units[i].total);
        w.addLines(1);
    }
    if (paged && w.lineCount() > kVarianceTotals) {
        varianceBreak();
    }
    w.endLine();
    w.text("TOTALS:").spc(2);
    varianceLine(w, e.within, e.between, e.totalVariance);
    w.endLine();
    w.addLines(3);

    // The summary.
    if (paged && w.lineCount() > kSummary) {
        // Keeps the summary in one piece, since no page test follows inside it.
        breakWith(page);
    }
    w.endLine();
    const auto count = static_cast<double>(n);
    const auto N = static_cast<double>(a.groupUnitsTotal);
    // Label and gap fill 64 columns for the 7-wide counts and 56 for the 15-wide amounts, so both
    // kinds end at column 71. A reworded label needs its gap adjusted.
    w.text("PRIMARY UNITS SAMPLED:").spc(42).number(count, "###,###", 7).endLine();
    // The universe is the sum of the group units: 120 units in the groups with 8 sampled leaves
    // 112.
    w.text("PRIMARY UNITS NOT SAMPLED:").spc(38).number(N - count, "###,###", 7).endLine();
    w.text("PRIMARY UNITS IN POPULATION:").spc(36).number(N, "###,###", 7).endLine();
    w.endLine();
    w.text("PROJECTED QUANTITY IN UNIVERSE:").spc(25);
    w.number(e.estimate, "###,###,###,###", 15).endLine();
    w.text("STANDARD ERROR:").spc(41).number(e.standardError, "###,###,###,###", 15).endLine();
    w.endLine();
    writeRhcLimitLines(w, e.estimate, e.limits);
    writeRhcPercentAndZLines(w, e.estimate, e.limits, {18, 12, "###.00%", 6, false});
    // Eight of these lines are ended above; the rest stand for the limit, percent and Z lines
    // written by the two shared functions.
    w.addLines(15);
}

Status writeRhcTwoStageReport(const RhcAttributeReportRequest& request,
                              const RhcTwoStageAttributeAppraisal& appraisal) {
    // The same body serves the text file and the printer, since it takes its page rules from the
    // writer it is given.
    return reports::writeReport(rhcTwoStageReportRequest(request), [&](reports::ReportWriter& w) {
        writeRhcTwoStageReportBody(w, appraisal, request);
    });
}

} // namespace tolvane::appraisal::attribute
