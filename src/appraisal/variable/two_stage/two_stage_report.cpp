/*
 * Lays out the two-stage results as fixed-width text and describes the output they go to. The body
 * writer repeats one block for each value kind: unit table, totals, standard error and limits.
 * Lines are reported to the writer with addLines as they are written, and blockTest asks for room
 * before a part that should not be split, so a change in the layout must change those numbers too.
 */
#include "appraisal/variable/two_stage/two_stage_report.h"

#include "appraisal/variable/confidence_level_group.h"
#include "appraisal/variable/report_texts.h"
#include "platform/format/number_picture.h"
#include "stats/normal_limits.h"

namespace tolvane::appraisal::variable {

namespace {

using reports::ReportWriter;

constexpr int kPageLines = 57;

using reports::count;

// A left-justified field: the text, then blanks up to the width.
void leftField(ReportWriter& w, double value, const char* picture, int width) {
    const std::string text = platform::formatNumber(value, picture);
    w.text(text).spc(width - reports::displayLength(text));
}

// The widths add up to 79 columns, with the universe size ending at column 63 and the point
// estimate at 79. The total rows below are spaced to end at the same columns, so a width changed
// here must be changed there.
void writeUnitRow(ReportWriter& w, std::size_t i, const TwoStageUnit& unit, std::size_t k) {
    const TwoStageUnitKind& e = unit.kinds[k];
    w.number(count(static_cast<std::int64_t>(i)), "###", 3).spc(4);
    w.number(count(unit.sampleSize), "##,###", 6).text("/");
    leftField(w, static_cast<double>(e.nonzeroCount), "##,##0", 7);
    w.number(e.mean, "##,###,###.00", 13).number(e.stdDev, "###,###,###.00", 13).spc(2);
    w.number(count(unit.universeSize), "##,###,###,###", 14).spc(2);
    w.number(e.total, "##,###,###,##0", 14).endLine();
}

void writeKindBlock(ReportWriter& w, const TwoStageResults& r, std::size_t k) {
    const TwoStageKindTotal& o = r.overall[k];
    // An unknown secondary count arrives as 1, so the figures that depend on it are printed only
    // above that.
    const bool known = r.secondaryUniverse > 1;
    // With two value columns the kind itself picks the banner. With one column k is always 0, so
    // the format code, less one, picks it instead.
    const std::size_t banner =
        state::valueColumnCount(r.format) == 2 ? k : static_cast<std::size_t>(r.format) - 1;
    w.tab(12).text(kKindBanners[banner]).endLine();
    w.text("UNIT   SAMPLE SIZE/").endLine();
    w.text(" NBR   NONZERO ITEMS   SAMPLE MEAN     STD.DEV.   UNIVERSE SIZE  POINT ESTIMATE")
        .endLine();
    w.endLine();
    // The banner, the two heading lines and the blank line.
    w.addLines(4);
    for (std::size_t i = 1; i <= r.units.size(); ++i) {
        w.blockTest(1);
        writeUnitRow(w, i, r.units[i - 1], k);
        w.addLines(1);
    }
    w.endLine();

    w.number(count(r.sampleSize), "##,###", 13).text("/");
    leftField(w, static_cast<double>(o.nonzeroCount), "##,###", 7);
    if (known) {
        w.number(o.meanPerSecondary, "###,###,###.00", 13).spc(15);
    } else {
        // Fills the 13 columns of the mean and the 15 blanks after it, which keeps the universe
        // size in its column.
        w.spc(28);
    }
    w.number(count(r.universeSize), "##,###,###,###", 14).spc(2);
    w.number(o.unitTotalSum, "##,###,###,###", 14).endLine();
    w.endLine();

    const double n = count(static_cast<std::int64_t>(r.units.size()));
    w.text("NOT SAMPLED").endLine();
    // The part of the universe outside the sample: with 50 primary units and 5 sampled, 45. The
    // secondary units follow the same way, the total entered less the sizes of the sampled units.
    w.number(count(r.primaryUniverse) - n, "##,###", 6).spc(40);
    if (known) {
        w.number(count(r.secondaryUniverse - r.universeSize), kReportWholePicture, 17);
    }
    w.endLine();
    w.text("OVERALL TOTALS").endLine();
    w.number(count(r.primaryUniverse), "##,###", 6).spc(40);
    if (known) {
        w.number(count(r.secondaryUniverse), kReportWholePicture, 17).spc(1);
    } else {
        w.spc(18);
    }
    w.number(o.estimate, kReportWholePicture, 15).endLine();
    w.endLine();
    w.text("STANDARD ERROR").spc(50).number(o.stdErr, kReportWholePicture, 15).endLine();
    w.endLine();
    // Counts the ten lines from the blank one after the table to the blank one after the standard
    // error.
    w.addLines(10);

    if (w.toPrinter()) {
        w.blockTest(21);
    }
    w.tab(41).text("CONFIDENCE LIMITS").endLine();
    for (std::size_t l = 0; l < 3; ++l) {
        LevelFigures f;
        f.lower = o.lower[l];
        f.upper = o.upper[l];
        f.amount = o.precision[l];
        // A precision of 500 on an estimate of 10,000 gives 0.05. The test avoids a division by
        // zero; an estimate below zero, which differences can produce, also shows 0.
        f.percent = o.estimate > 0.0 ? o.precision[l] / o.estimate : 0.0;
        f.factorLabel = "Z-VALUE USED";
        f.factor = stats::kNormalZ[l];
        f.percentPicture = "###.00%";
        writeConfidenceLevel(w, l, f);
    }
    w.addLines(22);
}

} // namespace

void writeTwoStageReportBody(ReportWriter& w, const TwoStageResults& r) {
    const std::size_t kinds = state::valueColumnCount(r.format) == 2 ? 3 : 1;
    const int units = static_cast<int>(r.units.size());
    // For 30 units the printed copy asks for 51 lines at once, out of the 57 on a page.
    for (std::size_t k = 0; k < kinds; ++k) {
        // The printed copy keeps a kind's table and its limits together where it can; the text
        // copy starts a new page only when the block's head would not fit.
        w.blockTest(w.toPrinter() ? units + 21 : 7);
        writeKindBlock(w, r, k);
    }
}

// Needs no results, because the run builds this request to claim the output before any data are
// read.
reports::ReportRequest twoStageReportRequest(state::OutputDeviceLetter device,
                                             const std::string& reportFileName,
                                             platform::PrinterSink* printer,
                                             const std::string& auditName,
                                             const std::string& dataFileName) {
    const reports::ReportHeader heading =
        reports::ReportHeader::appraisal(kTwoStageReportTitle, 3, 7, auditName, dataFileName);
    reports::ReportRequest request = reports::reportTo(device, reportFileName, printer, heading);
    request.layout.pageThreshold = kPageLines;
    request.layout.fillToLine = kPageLines;
    return request;
}

} // namespace tolvane::appraisal::variable
