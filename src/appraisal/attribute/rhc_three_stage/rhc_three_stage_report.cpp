/*
 * Lays out the three-stage report in five blocks: sampled units, point estimates, variance
 * components of the primary units, combined components and summary. One body serves the printed
 * copy and the others; only the printed copy breaks pages, by comparing the writer's line count
 * with a limit before a block or a primary unit. That count is kept by hand through addLines, so a
 * line added to or taken from a block needs the matching change there. The secondary units and
 * records are read with one index that runs across the primary units and restarts for the second
 * block.
 */
#include "appraisal/attribute/rhc_three_stage/rhc_three_stage_report.h"

#include "reports/report_header.h"

namespace tolvane::appraisal::attribute {

namespace {

// The printed copy breaks before a block once the page holds more lines than these.
constexpr int kPageLines = 59;
// Unlike kPageLines, which is compared with the count including coming lines, these are compared
// with the count already reached. Each belongs to one block: the totals still fit at a count of 48
// and move to a new page at 49.
constexpr int kUnitTotals = 48;
constexpr int kVariance = 45;
constexpr int kCombined = 37;
constexpr int kSummary = 30;

// Chooses what a new page repeats. SampledUnits and PointEstimates bring their column headings;
// Variance and Combined bring only the page heading, because those blocks write their own titles.
enum class Heading { SampledUnits, PointEstimates, Variance, Combined };

// Writes four lines without counting them; the caller adds the 4.
void sampledUnitsColumns(reports::ReportWriter& w) {
    w.spc(50).text("*** ATTRIBUTE ***").endLine();
    w.text("     **** SAMPLED UNITS ****        THIRD STAGE  SAMPLE    NO. WITH").endLine();
    w.text("PRIMARY / SECONDARY IDENTIFICATION    UNIVERSE    SIZE    ATTRIBUTE").endLine();
    w.text("==================================  ===========  ======  ============").endLine();
}

// Writes five lines without counting them, which writeHeading adds after a page break.
void pointEstimateColumns(reports::ReportWriter& w) {
    w.centred("--- POINT ESTIMATES ---").endLine();
    w.spc(30).text("*** ATTRIBUTE ***").endLine();
    w.text("     **** SAMPLED UNITS ****                         SIZES            POINT    ")
        .endLine();
    w.text("PRIMARY / SECONDARY IDENTIFICATION  SAMPLE MEAN      RATIO           ESTIMATE  ")
        .endLine();
    w.text("==================================  ===========   ===========     =============")
        .endLine();
}

// Heading lines 1 to 7, the output-file line where it belongs, and what the heading adds.
reports::ReportHeader heading(const RhcAttributeReportRequest& request, bool printer,
                              Heading kind) {
    using reports::HeadingLine;
    reports::ReportHeader header;
    header.title = "THREE STAGE RHC ATTRIBUTE APPRAISAL";
    header.blanksBeforeTitle = 6;
    header.blanksAfterTitle = 9;
    header.linesAfterDate = {
        HeadingLine::centred("AUDIT/REVIEW: " + request.auditName), HeadingLine::empty(),
        HeadingLine::centred("DATA FILE USED: " + request.dataFileName),
        HeadingLine::centred("PRIMARY/SECONDARY UNIVERSE FILE USED: " + request.unitFileName)};
    // The variance page leaves out both the output-file line and the empty line that closes the
    // other headings.
    if (kind == Heading::Variance) {
        return header;
    }
    // Copies other than the printed one always name the output file; the printed one does so only
    // when the device is All.
    if (!printer || request.device == state::OutputDeviceLetter::All) {
        header.linesAfterDate.push_back(
            HeadingLine::centred("OUTPUT FILE: " + request.reportFileName));
    }
    header.linesAfterDate.push_back(HeadingLine::empty());
    return header;
}

void writeHeading(reports::ReportWriter& w, const RhcAttributeReportRequest& request,
                  Heading kind) {
    reports::writeReportHeader(w, heading(request, true, kind));
    if (kind == Heading::SampledUnits) {
        sampledUnitsColumns(w);
        w.addLines(4);
    } else if (kind == Heading::PointEstimates) {
        pointEstimateColumns(w);
        w.addLines(5);
    }
}

// `text` followed by blanks up to column `last`.
void padded(reports::ReportWriter& w, const std::string& text, int last) {
    // The column is the next one to be written: a text of 10 characters begun in column 5 leaves
    // it at 15, and 36 - 15 + 1 = 22 blanks fill columns 15 to 36. The text is not cut, unlike in
    // the input listing.
    w.text(text).spc(last - w.column() + 1);
}

} // namespace

reports::ReportRequest rhcThreeStageReportRequest(const RhcAttributeReportRequest& request) {
    reports::ReportRequest report = reports::destinationsOf(request);
    report.layout.fillToLine = 58;
    report.layout.textFileRepeatsHeading = false;
    // Both headings are those of the first block, since the body opens with that block's column
    // headings and writes a page heading only after a break.
    report.heading = heading(request, false, Heading::SampledUnits);
    report.printerHeading = heading(request, true, Heading::SampledUnits);
    return report;
}

void writeRhcThreeStageReportBody(reports::ReportWriter& w,
                                  const RhcThreeStageAttributeAppraisal& a,
                                  const RhcAttributeReportRequest& request) {
    const bool paged = w.toPrinter();
    // The old page has to be ended before the heading, so that the heading falls on the new page.
    const auto breakWith = [&](Heading kind) {
        endRhcReportPage(w);
        writeHeading(w, request, kind);
    };
    const std::vector<RhcPrimaryUnitEntry>& pus = a.units.primaries;
    const std::vector<RhcSecondaryUnitEntry>& sus = a.units.secondaries;
    const stats::RHCEstimate& overall = a.estimate.overall;

    // The sampled units.
    sampledUnitsColumns(w);
    w.addLines(4);
    std::size_t k = 0;
    for (const RhcPrimaryUnitEntry& pu : pus) {
        const auto count = static_cast<int>(pu.sampledSecondary);
        // Tested once for a primary unit, so its secondary units are not parted from it by a
        // break. From a count of 50, nine secondary units stay, as 59 is not above the limit, and
        // ten start a new page.
        if (paged && w.lineCount() + count > kPageLines) {
            breakWith(Heading::SampledUnits);
        }
        w.text(pu.id).endLine();
        for (int j = 0; j < count; ++j, ++k) {
            w.spc(4);
            padded(w, sus[k].id, 36);
            w.number(static_cast<double>(sus[k].thirdUniverse), "###,###,###", 11).spc(3);
            w.number(a.records[k].sample, "#,###", 5).spc(3);
            w.number(a.records[k].items, "###,###,##0", 11).endLine();
        }
        w.addLines(1 + count);
    }
    if (paged && w.lineCount() > kUnitTotals) {
        breakWith(Heading::SampledUnits);
    }
    w.endLine();
    // The total fields are wider than those of the units but end in the same columns, 47, 55 and
    // 69: 16 + 17 + 14 = 47, as 36 + 11 does above.
    w.text("          TOTALS").spc(17);
    w.number(static_cast<double>(a.thirdUniverseTotal), "##,###,###,###", 14).spc(1);
    w.number(a.sampleTotal, "###,###", 7).spc(1);
    w.number(a.itemsTotal, "#,###,###,###", 13).endLine();
    w.endLine();
    w.addLines(3);

    // The point estimates, always on a new printed page.
    if (paged) {
        breakWith(Heading::PointEstimates);
    } else {
        // The heading lines are not counted here, because the line count is consulted only for the
        // printed copy.
        w.endLine();
        pointEstimateColumns(w);
    }
    // The second walk over the same secondary units starts again from the first.
    k = 0;
    for (std::size_t p = 0; p < pus.size(); ++p) {
        const auto count = static_cast<int>(pus[p].sampledSecondary);
        if (paged && w.lineCount() + count + 3 > kPageLines) {
            breakWith(Heading::PointEstimates);
        }
        // The estimate holds its figures by primary unit, so they are found with p and j, while
        // the identifiers and sizes come from the flat list with k.
        const stats::RHCEstimate& inner = a.estimate.primaryUnits[p];
        w.text(pus[p].id).endLine();
        for (int j = 0; j < count; ++j, ++k) {
            const stats::RHCUnitFigures& f = inner.units[static_cast<std::size_t>(j)];
            w.spc(4);
            padded(w, sus[k].id, 37);
            w.number(f.mean, "###,##0.00", 10).spc(3);
            // The size of the random group over the size of the unit drawn from it, the factor by
            // which the RHC method expands that unit: 100 over 20 prints as 5.0000.
            w.number(sus[k].groupSize / sus[k].size, "##,##0.0000", 11).spc(5);
            w.number(f.estimate, "#,###,###,##0", 13).endLine();
        }
        w.endLine();
        // 11 + 5 + 50 + 13 = 79, the column in which the point estimates above end.
        w.spc(11).text("TOTAL").spc(50).number(inner.estimate, "#,###,###,##0", 13).endLine();
        w.endLine();
        // The 4 are the identifier line, the blank line before the total, the total and the blank
        // line after it.
        w.addLines(4 + count);
    }

    // The variance components of the primary units.
    if (paged && w.lineCount() > kVariance) {
        breakWith(Heading::Variance);
    }
    w.endLine();
    w.centred("--- VARIANCE COMPONENTS FOR PRIMARY UNITS ---").endLine();
    w.endLine();
    w.text("  **** SAMPLED UNITS ****           WITHIN         BETWEEN          TOTAL").endLine();
    w.text("PRIMARY UNIT IDENTIFICATION        VARIANCE        VARIANCE        VARIANCE").endLine();
    w.text("==============================  ==============  ==============  ==============")
        .endLine();
    w.addLines(6);
    // The printed picture ends in 0 and the other in #. The combined line below has them the other
    // way round, so the two lines cannot share one picture.
    const char* variancePicture = paged ? "###,###,###,##0" : "###,###,###,###";
    for (std::size_t p = 0; p < pus.size(); ++p) {
        const stats::RHCEstimate& inner = a.estimate.primaryUnits[p];
        padded(w, pus[p].id, 31);
        w.number(inner.within, variancePicture, 15).spc(1);
        w.number(inner.between, variancePicture, 15).spc(1);
        w.number(inner.totalVariance, variancePicture, 15).endLine();
        w.addLines(1);
    }

    // The combined components.
    if (paged && w.lineCount() > kCombined) {
        breakWith(Heading::Combined);
    } else {
        // Without a break three blank lines part the block from the table above; after a break the
        // page heading does that.
        w.blankLines(3);
        w.addLines(3);
    }
    w.centred("--- COMBINED VARIANCE COMPONENTS ---").endLine();
    w.endLine();
    w.text("        STAGE 1               STAGES 2 AND 3         TOTAL VARIANCE").endLine();
    w.text("=======================  =======================  =======================").endLine();
    w.addLines(4);
    // This additional blank line goes only to the copies without pages, so it is not counted.
    if (!paged) {
        w.endLine();
    }
    const char* combinedPicture = paged ? "###,###,###,###,###,###" : "###,###,###,###,###,##0";
    w.number(overall.between, combinedPicture, 23).spc(2);
    w.number(overall.within, combinedPicture, 23).spc(2);
    w.number(overall.totalVariance, combinedPicture, 23).endLine();
    w.blankLines(2);
    w.addLines(3);

    // The summary.
    if (paged && w.lineCount() > kSummary) {
        // Combined serves again because it adds no column headings, and the summary writes its own
        // titles.
        breakWith(Heading::Combined);
    }
    const auto n = static_cast<double>(pus.size());
    const auto N = static_cast<double>(a.primaryUniverse);
    w.endLine();
    w.centred("*** ATTRIBUTE ***").endLine();
    w.centred("--- SUMMARY OF APPRAISAL RESULTS ---").endLine();
    // Label and blanks make 50 in these three lines and 38 in the two quantity lines below, so
    // that fields of 7 and 19 all end in column 57. With 500 primary units and 30 sampled, the
    // second line shows 470.
    w.text("PRIMARY UNITS SAMPLED").spc(29).number(n, "###,###", 7).endLine();
    w.text("PRIMARY UNITS NOT SAMPLED").spc(25).number(N - n, "###,###", 7).endLine();
    w.text("TOTAL PRIMARY UNITS").spc(31).number(N, "###,###", 7).endLine();
    w.endLine();
    w.text("PROJECTED QUANTITY IN UNIVERSE").spc(8);
    w.number(overall.estimate, "###,###,###,###,###", 19).endLine();
    w.text("STANDARD ERROR").spc(24);
    w.number(overall.standardError, "###,###,###,###,###", 19).endLine();
    w.endLine();
    writeRhcLimitLines(w, overall.estimate, overall.limits);
    // 17 + 15 + 9 = 41, then 9 blanks and 9 columns for each further value, which ends the
    // percentages in columns 41, 59 and 77 under the limits. The last setting leaves the values
    // out when the 80 percent precision is 0.
    writeRhcPercentAndZLines(w, overall.estimate, overall.limits, {15, 9, "##,##0.00%", 9, true});
    // Ten lines written here, four by writeRhcLimitLines and three by writeRhcPercentAndZLines.
    w.addLines(17);
}

Status writeRhcThreeStageReport(const RhcAttributeReportRequest& request,
                                const RhcThreeStageAttributeAppraisal& appraisal) {
    return reports::writeReport(rhcThreeStageReportRequest(request), [&](reports::ReportWriter& w) {
        writeRhcThreeStageReportBody(w, appraisal, request);
    });
}

} // namespace tolvane::appraisal::attribute
