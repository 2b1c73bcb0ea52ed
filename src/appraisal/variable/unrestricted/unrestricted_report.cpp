/*
 * Writes the results of one appraisal run as fixed-column text, for the printer or a text file.
 * The body starts with a sample summary and goes on to one block of estimates per value kind, each
 * block ending in three confidence levels. A two-column format has three kinds, held in the order
 * examined, audited, difference; a one-column format uses only the first slot, whatever its kind.
 * Nothing is estimated here except the precision percent. The request function prepares the
 * heading and destination, and the body function is handed over separately as the writer.
 */
#include "appraisal/variable/unrestricted/unrestricted_report.h"

#include "appraisal/variable/report_texts.h"
#include "platform/format/number_picture.h"
#include "stats/normal_limits.h"

#include <array>

namespace tolvane::appraisal::variable {

namespace {

using reports::ReportWriter;

constexpr const char* kAmount = kReportAmountPicture;
constexpr const char* kWhole = kReportWholePicture;

// The column count of the format picks the layout. With two columns the difference figures (slot
// 2) are printed before the audited total (slot 1), so the slots do not follow the order on paper.
void writeSampleSummary(ReportWriter& w, const UnrestrictedResults& run) {
    const GroupEstimate& e = run.estimate;
    const double n = static_cast<double>(e.sampleSize);
    if (state::valueColumnCount(run.format) == 2) {
        w.text("     SAMPLE         EXAMINED    NONZERO        TOTAL OF          TOTAL OF")
            .endLine();
        w.text("      SIZE            VALUE      DIFFS        DIFF VALUES        AUD VALUES")
            .endLine();
        w.text("   ")
            .number(n, " ##,###", 8)
            .number(e.kinds[0].sum, " ##,###,###,###.00", 17)
            .number(static_cast<double>(e.kinds[2].nonzeroCount), " ##,###,###", 11)
            .number(e.kinds[2].sum, " ##,###,###,###.00", 18)
            .number(e.kinds[1].sum, " ##,###,###,###.00", 18)
            .endLine();
        w.blankLines(2);
    } else {
        w.text("               SAMPLE SIZE       VALUE OF SAMPLE   NONZERO ITEMS").endLine();
        // The printed copy leaves a zero count blank; the text file shows "0".
        const char* countPicture = w.toPrinter() ? "      ##,###" : "      ##,##0";
        w.spc(14)
            .number(n, "  ##,###,###", 12)
            .number(e.kinds[0].sum, "     ##,###,###,###.00", 22)
            .number(static_cast<double>(e.kinds[0].nonzeroCount), countPicture, 16);
        w.endLine();
        w.blankLines(1);
    }
    if (w.toPrinter()) {
        w.addLines(5);
    }
}

// Expects level 0, 1 or 2, the same index into the level captions, the limits and the precision
// amounts. The caption, gap and figure widths of a row add up to 48, for example 11 + 22 + 15 for
// the lower limit, so a changed caption needs its gap changed too. The percent row adds up to 49,
// which lets its digits line up and the percent sign stand one column further right.
void writeLevel(ReportWriter& w, const KindEstimate& k, double t, std::size_t level) {
    if (level == 0) {
        w.tab(41).text("CONFIDENCE LIMITS").endLine();
    }
    w.tab(40).text(kLevelLines[level]).endLine();
    w.tab(12).text("LOWER LIMIT").spc(22).number(k.lowerLimit[level], kWhole, 15).endLine();
    w.tab(12).text("UPPER LIMIT").spc(22).number(k.upperLimit[level], kWhole, 15).endLine();
    w.tab(12)
        .text("PRECISION AMOUNT")
        .spc(17)
        .number(k.precisionAmount[level], kWhole, 15)
        .endLine();
    // The results form shows the same quotient; a point estimate of 0 or less prints ".00%".
    const double percent =
        stats::PrecisionPercent(k.precisionAmount[level], k.pointEstimate).value_or(0.0);
    w.tab(12)
        .text("PRECISION PERCENT")
        .spc(14)
        .number(percent, "###,###,###,###.00%", 18)
        .endLine();
    w.tab(12).text("T-VALUE USED").field(platform::formatNumber(t, "#.000000000000"), 36).endLine();
    w.endLine();
}

// The kind selects the figures and titleIndex the banner; they differ for a one-column format,
// whose figures are in slot 0 under the banner of its own kind.
void writeKindBlock(ReportWriter& w, const UnrestrictedResults& run, std::size_t kind,
                    std::size_t titleIndex) {
    const bool printer = w.toPrinter();
    const bool twoColumns = state::valueColumnCount(run.format) == 2;
    const GroupEstimate& e = run.estimate;
    const KindEstimate& k = e.kinds[kind];
    const double N = static_cast<double>(e.universeSize);

    w.blockTest(printer ? 9 : 7);
    if (printer && twoColumns) {
        // A zone advance from column 1 passes column 12, which leaves an empty line first.
        w.nextZone();
        w.addLines(1);
    }
    w.tab(12).text(kKindBanners[titleIndex]).endLine();
    w.addLines(1);

    // From the start of a line, 11 spaces lead to the same column as tab(12) below. Caption, gap
    // and figure add up to 45 in each row of this block, here 15 + 16 + 14, which keeps the right
    // edges aligned.
    w.spc(11)
        .text("MEAN / UNIVERSE")
        .spc(16)
        .number(k.mean, kAmount, 14)
        .spc(4)
        .number(N, kWhole, 15);
    w.endLine();
    w.tab(12).text("STANDARD DEVIATION").spc(13).number(k.stdDev, kAmount, 14).endLine();
    w.tab(12).text("SKEWNESS").spc(23).number(k.skewness, kAmount, 14).endLine();
    w.tab(12).text("KURTOSIS").spc(23).number(k.kurtosis, kAmount, 14).endLine();
    w.tab(12).text("STANDARD ERROR (MEAN)").spc(10).number(k.stdErr, kAmount, 14).endLine();
    w.tab(12)
        .text("STANDARD ERROR (TOTAL)")
        .spc(8)
        .number(k.stdErrTotal(e.universeSize), kWhole, 15)
        .endLine();
    w.tab(12).text("POINT ESTIMATE").spc(16).number(k.pointEstimate, kWhole, 15).endLine();
    w.endLine();
    // Stands for the eight lines from the mean down to the empty line after the point estimate; a
    // row added or removed there changes this number.
    w.addLines(8);

    // The order must match the level index used for the captions and limits: 80, 90, then 95
    // percent.
    const std::array<double, 3> t{e.t.t80, e.t.t90, e.t.t95};
    for (std::size_t level = 0; level < 3; ++level) {
        if (printer) {
            w.blockTest(level == 0 ? 7 : 6);
        }
        writeLevel(w, k, t[level], level);
        if (printer) {
            // Matches what writeLevel has just written: seven lines for a level, plus the heading
            // line at level 0.
            w.addLines(level == 0 ? 8 : 7);
        }
    }
}

} // namespace

void writeUnrestrictedReportBody(ReportWriter& w, const UnrestrictedResults& run) {
    w.endLine();
    if (w.toPrinter()) {
        w.addLines(1);
    }
    writeSampleSummary(w, run);
    if (state::valueColumnCount(run.format) == 2) {
        for (std::size_t kind = 0; kind < 3; ++kind) {
            writeKindBlock(w, run, kind, kind);
        }
    } else {
        // The three one-column formats have codes that, less one, index the banners, so code 2
        // takes banner 1. A code of 0 would wrap to a huge unsigned number, and the range test
        // below turns that into banner 0.
        const auto titleIndex = static_cast<std::size_t>(run.format) - 1;
        writeKindBlock(w, run, 0, titleIndex < 3 ? titleIndex : 0);
    }
}

reports::ReportRequest unrestrictedReportRequest(state::OutputDeviceLetter device,
                                                 const std::string& reportFileName,
                                                 platform::PrinterSink* printer,
                                                 const std::string& auditName,
                                                 const std::string& dataFileName) {
    const reports::ReportHeader heading =
        reports::ReportHeader::appraisal(kUnrestrictedReportTitle, 9, 14, auditName, dataFileName);
    return reports::reportTo(device, reportFileName, printer, heading);
}

} // namespace tolvane::appraisal::variable
