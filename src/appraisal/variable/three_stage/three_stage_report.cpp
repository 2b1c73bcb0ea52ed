/*
 * Lays out the report body kind by kind: heads, sample lines by primary unit, stage counts,
 * overall figures and limits. The line helpers fill fixed columns that match the heads, and those
 * that advance the page position add their lines to the writer's count themselves. The body
 * function tests that count before each block to decide on a new page, so a helper that gains or
 * loses a line must change its addLines figure too. Apart from a few printer-only differences,
 * text file and printer share the same path.
 */
#include "appraisal/variable/three_stage/three_stage_report.h"

#include "stats/normal_limits.h"

namespace tolvane::appraisal::variable {

namespace {

using reports::ReportWriter;

constexpr int kPageLines = 57;

using reports::count;

// The section head of kind k (index 0-based) and the three column heads of the form in use.
void writeHeads(ReportWriter& w, const ThreeStageResults& r, std::size_t k, ReportExtent extent) {
    // With two columns the kind picks the banner. With one column k is only ever 0, so the format
    // code picks it instead: code 2 takes banner 1.
    const int column = state::valueColumnCount(r.format) == 2 ? static_cast<int>(k)
                                                              : static_cast<int>(r.format) - 1;
    w.spc(7).text(kKindBanners[static_cast<std::size_t>(column)]).endLine();
    if (extent == ReportExtent::Complete) {
        w.text("FIRST STAGE      SAMPLE  NON-").endLine();
        // The printed heads stand one column further right from UNIVERSE on.
        const std::string gap = w.toPrinter() ? " " : "";
        w.text("  SECOND STAGE    SIZE  ZEROES SAMPLE MEAN  STD.DEV.   UNIVERSE  " + gap +
               "POINT ESTIMATE")
            .endLine();
        w.text("================ ====== ====== ===========  ======== " + gap +
               "==========  ==============")
            .endLine();
    } else {
        w.text("                   2nd STAGE  3rd STAGE   NONZERO").endLine();
        w.text("FIRST STAGE         SAMPLE     SAMPLE     ITEMS    SAMPLE MEAN   POINT ESTIMATE")
            .endLine();
        w.text("=================  =========  =========  ========  ===========   ==============")
            .endLine();
    }
    // One banner line and three head lines, the same number in both forms.
    w.addLines(4);
}

void pageBreakWithHeads(ReportWriter& w, const ThreeStageResults& r, std::size_t k,
                        ReportExtent extent) {
    // The break comes first, so that the four head lines are counted on the new page.
    w.pageBreak();
    writeHeads(w, r, k, extent);
}

// The standard deviation field: two decimals, grouped by thousands, right-justified in 9
// columns below 10,000 and written whole (pushing the line right) from there on.
void writeStdDev(ReportWriter& w, double sd) {
    if (sd < 10000.0) {
        w.number(sd, "#,###.00", 9);
    } else {
        w.number(sd, "###,###,###,###.00", 9);
    }
}

void writeSecondaryLine(ReportWriter& w, const ThreeStageResults& r, std::size_t j, std::size_t k) {
    const auto& su = r.units.secondary[j];
    const auto& f = r.secondary[j];
    // The fields end in columns 16, 23, 30, 42, 52, 63 and 79. Some are wider than their head or
    // take in the gap before it, so a changed width has to be made good in the spacing next to it.
    w.spc(2)
        .leftField(su.id, 14)
        .spc(1)
        .number(count(su.sample), "##,###", 6)
        .spc(1)
        .number(static_cast<double>(f.nonzero[k]), "##,##0", 6)
        .number(f.mean[k], "#,###,###.00", 12)
        .spc(1);
    writeStdDev(w, f.stdDev[k]);
    w.spc(5)
        .number(su.universe, "###,###,###", 6)
        .spc(1)
        .number(f.mean[k] * su.universe, "###,###,###,##0", 15)
        .endLine();
    w.addLines(1);
}

void writeCombinedLine(ReportWriter& w, const ThreeStageResults& r, std::size_t i, std::size_t k) {
    const auto& f = r.primary[i];
    // The spacing skips the nonzero and standard deviation columns, so that the item count, mean,
    // universe and estimate end in columns 23, 42, 63 and 79, under those of the secondary lines.
    // The lines are counted by the caller together with the blanks around this one.
    w.text("    COMBINED")
        .spc(5)
        .number(count(f.itemCount), "##,###", 6)
        .spc(8)
        .number(f.meanTotal[k], "###,###,###", 11)
        .spc(11)
        .number(count(r.units.primary[i].universe), "##,###,###", 10)
        .spc(2)
        .number(f.estimate[k], "##,###,###,###", 14)
        .endLine();
}

void writeSummaryLine(ReportWriter& w, const ThreeStageResults& r, std::size_t i, std::size_t k) {
    const auto& pu = r.units.primary[i];
    const auto& f = r.primary[i];
    // The nonzero field is 9 wide under a head of 8 and so holds one of the two gap columns. The
    // line ends in column 79 like its head.
    w.leftField(pu.id, 17)
        .spc(2)
        .number(count(pu.sample), "#,###,###", 9)
        .spc(2)
        .number(count(f.itemCount), "#,###,###", 9)
        .spc(1)
        .number(static_cast<double>(f.nonzero[k]), "#,###,###", 9)
        .spc(2)
        .number(f.meanTotal[k], "###,###,###", 11)
        .spc(3)
        .number(f.estimate[k], "##,###,###,###", 14)
        .endLine();
    w.addLines(1);
}

void writeStages(ReportWriter& w, const ThreeStageResults& r) {
    w.endLine();
    w.text("                 STAGES                UNIVERSE         SAMPLED").endLine();
    w.text("                   FIRST")
        .spc(12)
        .number(count(r.universeCount), "###,###,###", 11)
        .spc(9)
        .number(count(r.sampleCount), "###,###", 7)
        .endLine();
    w.text("                   SECOND")
        .spc(11)
        .number(count(r.secondaryUniverseCount), "###,###,###", 11)
        .spc(9)
        .number(count(r.secondarySampleCount), "###,###", 7)
        .endLine();
    w.text("                   THIRD")
        .spc(12)
        .number(count(r.itemUniverseCount), "###,###,###", 11)
        .spc(9)
        .number(count(r.itemSampleCount), "###,###", 7)
        .endLine();
    w.endLine();
    // Two blank lines, the head line and one line for each of the three stages.
    w.addLines(6);
}

void writeOverall(ReportWriter& w, const ThreeStageKindTotal& t) {
    w.text("OVERALL POINT ESTIMATE").spc(42).number(t.estimate, kReportWholePicture, 15).endLine();
    w.text("OVERALL STANDARD ERROR").spc(42).number(t.stdErr, kReportWholePicture, 15).endLine();
    w.endLine();
    w.addLines(3);
}

void writeLimits(ReportWriter& w, const ThreeStageKindTotal& t) {
    w.tab(41).text("CONFIDENCE LIMITS").endLine();
    for (std::size_t l = 0; l < 3; ++l) {
        // The precision as a share of the estimate: 50 on an estimate of 1,000 gives 0.05. An
        // estimate of zero or below gets 0, which also avoids a division by zero.
        const double percent = t.estimate > 0.0 ? t.precision[l] / t.estimate : 0.0;
        w.tab(40).text(kLevelLines[l]).endLine();
        w.tab(12).text("LOWER LIMIT").spc(22).number(t.lowerLimit[l], kReportWholePicture, 15);
        w.endLine();
        w.tab(12).text("UPPER LIMIT").spc(22).number(t.upperLimit[l], kReportWholePicture, 15);
        w.endLine();
        w.tab(12).text("PRECISION AMOUNT").spc(17).number(t.precision[l], kReportWholePicture, 15);
        w.endLine();
        w.tab(12).text("PRECISION PERCENT").spc(14).number(percent, "###.00%", 18).endLine();
        w.tab(12).text("Z-VALUE USED").number(stats::kNormalZ[l], "#.000000000000", 36).endLine();
        w.endLine();
    }
    // The title line plus seven lines for each of the three levels: 1 + 3 x 7 = 22. The printer's
    // page test in the body uses the same number.
    w.addLines(22);
}

} // namespace

void writeThreeStageReportBody(ReportWriter& w, const ThreeStageResults& r, ReportExtent extent) {
    for (std::size_t k = 0; k < r.kindCount(); ++k) {
        if (k > 0) {
            w.pageBreak(); // every kind starts a page of its own
        }
        writeHeads(w, r, k, extent);
        // Counts secondary units across all primary units, matching the order of r.secondary, and
        // starts again with each kind.
        std::size_t j = 0;
        for (std::size_t i = 0; i < r.units.primary.size(); ++i) {
            const auto& pu = r.units.primary[i];
            // The lines of the unit's complete block: unit line, secondary units, blank,
            // combined line, blank; the summary form tests the same.
            const auto block = static_cast<int>(pu.sample) + 3;
            if (w.lineCount() + block > kPageLines) {
                pageBreakWithHeads(w, r, k, extent);
            }
            if (extent == ReportExtent::Complete) {
                w.leftField(pu.id, 16).endLine();
                w.addLines(1);
                for (std::int64_t s = 0; s < pu.sample; ++s, ++j) {
                    writeSecondaryLine(w, r, j, k);
                }
                // The blank, the combined line and the closing blank stay together: from 53 they
                // end at 56, while 54 already starts a new page. The heads are repeated there, but
                // not the unit's id.
                if (w.lineCount() > 53) {
                    pageBreakWithHeads(w, r, k, extent);
                }
                w.endLine();
                writeCombinedLine(w, r, i, k);
                w.endLine();
                w.addLines(3);
            } else {
                // Steps over the unit's secondary units, which the summary form does not list one
                // by one.
                j += static_cast<std::size_t>(pu.sample);
                writeSummaryLine(w, r, i, k);
            }
        }
        // The stage counts and the overall figures take nine lines together, so a start at 40
        // leaves the count at 49.
        if (w.lineCount() > 40) {
            pageBreakWithHeads(w, r, k, extent);
        }
        writeStages(w, r);
        writeOverall(w, r.overall[k]);
        // Only the printer gets this break, which keeps the limits in one piece. A count of 34
        // gives 56 and stays on the page; 35 gives 57 and moves on. No heads are repeated, since
        // no sample lines follow.
        if (w.toPrinter() && w.lineCount() + 22 >= kPageLines) {
            w.pageBreak();
        }
        writeLimits(w, r.overall[k]);
    }
}

reports::ReportRequest
threeStageReportRequest(state::OutputDeviceLetter device, const std::string& reportFileName,
                        platform::PrinterSink* printer, const std::string& auditName,
                        const std::string& dataFileName, const std::string& printedFileName) {
    const reports::ReportHeader heading =
        reports::ReportHeader::appraisal(kThreeStageReportTitle, 2, 6, auditName, dataFileName);
    reports::ReportRequest request = reports::reportTo(device, reportFileName, printer, heading);
    // The same page length that the break tests of the body count against.
    request.layout.fillToLine = kPageLines;
    // Differs from the heading above only in the file it names.
    request.printerHeading =
        reports::ReportHeader::appraisal(kThreeStageReportTitle, 2, 6, auditName, printedFileName);
    return request;
}

} // namespace tolvane::appraisal::variable
