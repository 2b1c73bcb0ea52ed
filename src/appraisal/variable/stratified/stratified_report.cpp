/*
 * Lays out the report of a stratified appraisal for a printer or a text file. The body starts with
 * a sample table whose form depends on the number of value columns, then takes each value kind in
 * turn: banner, stratum blocks if the output is complete, and the overall block. On a printer the
 * writer is told of page use by hand, with blockTest before a block and addLines after it. Those
 * counts must be changed together with the lines they stand for, or the page breaks drift.
 */
#include "appraisal/variable/stratified/stratified_report.h"

#include "appraisal/variable/confidence_level_group.h"
#include "appraisal/variable/report_texts.h"
#include "platform/format/number_picture.h"
#include "stats/normal_limits.h"

#include <array>

namespace tolvane::appraisal::variable {

namespace {

using reports::ReportWriter;

constexpr const char* kAmount = kReportAmountPicture;
constexpr const char* kWhole = kReportWholePicture;
// Ends in 0 rather than #, so a zero amount still prints a digit.
constexpr const char* kWholeZero = "###,###,###,##0";

using reports::count;

// The sample table of a one-column format.
void writeOneKindTable(ReportWriter& w, const StratifiedResults& r) {
    const bool oneStratum = r.strata.size() == 1;
    if (oneStratum) {
        w.text("                     SAMPLE").endLine();
        w.text("                      SIZE       VALUE OF SAMPLE   NONZERO ITEMS").endLine();
    } else {
        w.text("         STRATUM     SAMPLE").endLine();
        w.text("          NUMBER      SIZE       VALUE OF SAMPLE   NONZERO ITEMS").endLine();
    }
    for (std::size_t h = 0; h < r.strata.size(); ++h) {
        const GroupEstimate& s = r.strata[h];
        // The filler and the stratum number both take 14 positions, so the later columns stay in
        // place. A row is 14 + 12 + 22 + 16 = 64 positions wide.
        if (oneStratum) {
            w.spc(14);
        } else {
            w.number(count(static_cast<std::int64_t>(h + 1)), " ###", 14);
        }
        w.number(count(s.sampleSize), "  ##,###,###", 12)
            .number(s.kinds[0].sum, "     ##,###,###,###.00", 22)
            .number(count(s.kinds[0].nonzeroCount), "      ##,##0", 16)
            .endLine();
    }
    w.endLine();
    // The label is exactly 14 characters long and fills the stratum column, which puts the totals
    // under their columns.
    w.text("        TOTALS")
        .number(count(r.sampleSize), "  ##,###,###", 12)
        .number(r.overall[0].sum,
                w.toPrinter() ? "     ##,###,###,##0.00" : "     ##,###,###,###.00", 22)
        .number(count(r.overall[0].nonzeroCount), "      ##,##0", 16)
        .endLine();
    w.blankLines(2);
}

// The sample table of a two-column format: examined, nonzero differences, difference and
// audited sums.
void writeThreeKindTable(ReportWriter& w, const StratifiedResults& r) {
    const bool oneStratum = r.strata.size() == 1;
    if (oneStratum) {
        w.text("     SAMPLE         EXAMINED    NONZERO        TOTAL OF          TOTAL OF")
            .endLine();
        w.text("      SIZE            VALUE      DIFFS        DIFF VALUES        AUD VALUES")
            .endLine();
    } else {
        w.text(" STR SAMPLE         EXAMINED    NONZERO        TOTAL OF          TOTAL OF")
            .endLine();
        w.text(" NBR  SIZE            VALUE      DIFFS        DIFF VALUES        AUD VALUES")
            .endLine();
    }
    // The two pictures differ in the units place alone, so just amounts below one look different:
    // 0.50 on the printer, .50 in the file.
    const char* examined = w.toPrinter() ? " ##,###,###,##0.00" : " ##,###,###,###.00";
    for (std::size_t h = 0; h < r.strata.size(); ++h) {
        const GroupEstimate& s = r.strata[h];
        if (oneStratum) {
            w.spc(3);
        } else {
            w.number(count(static_cast<std::int64_t>(h + 1)), " ###", 3);
        }
        // Kinds are indexed 0 examined, 1 audited, 2 difference, but the headings put the
        // differences before the audited values, hence the order 0, 2, 2, 1. The row is 3 + 8 + 17
        // + 11 + 18 + 18 = 75 positions wide.
        w.number(count(s.sampleSize), " ##,###", 8)
            .number(s.kinds[0].sum, examined, 17)
            .number(count(s.kinds[2].nonzeroCount), " ##,###,##0", 11)
            .number(s.kinds[2].sum, " ##,###,###,##0.00", 18)
            .number(s.kinds[1].sum, " ##,###,###,##0.00", 18)
            .endLine();
    }
    w.endLine();
    w.number(count(r.sampleSize), " ##,###", 11)
        .number(r.overall[0].sum, " ##,###,###,##0.00", 17)
        .number(count(r.overall[2].nonzeroCount), " ##,###,##0", 11)
        .number(r.overall[2].sum, " ##,###,###,##0.00", 18)
        .number(r.overall[1].sum, " ##,###,###,##0.00", 18)
        .endLine();
    w.blankLines(2);
}

// The three level groups, with the printer's page tests before each.
template <class FiguresOf> void writeLevels(ReportWriter& w, FiguresOf figuresOf) {
    const bool printer = w.toPrinter();
    for (std::size_t level = 0; level < 3; ++level) {
        if (printer) {
            // Each level group gets its own page test, so a page may break between two groups of
            // one stratum. The first group asks for more room because the CONFIDENCE LIMITS
            // heading is written with it.
            w.blockTest(level == 0 ? 8 : 6);
        }
        if (level == 0) {
            w.tab(41).text("CONFIDENCE LIMITS").endLine();
        }
        writeConfidenceLevel(w, level, figuresOf(level));
        if (printer) {
            w.addLines(level == 0 ? 9 : 7);
        }
    }
}

void writeStratumBlock(ReportWriter& w, const StratifiedResults& r, std::size_t h, std::size_t k) {
    const GroupEstimate& s = r.strata[h];
    const KindEstimate& e = s.kinds[k];
    const double N = count(s.universeSize);
    if (w.toPrinter()) {
        // The 8 covers the seven lines of figures and the empty line after them, the same number
        // that addLines reports below. The level groups are tested and counted separately in
        // writeLevels.
        w.blockTest(8);
    }
    if (r.strata.size() == 1) {
        // Eleven blanks put MEAN in column 12, where the tabbed labels below begin.
        w.spc(11);
    } else {
        w.text("Stratum ")
            .text(platform::formatNumber(count(static_cast<std::int64_t>(h + 1)), "##"));
        w.spc(2);
    }
    w.text("MEAN / UNIVERSE").spc(16).number(e.mean, kAmount, 14).spc(4).number(N, kWhole, 15);
    w.endLine();
    w.tab(12).text("STANDARD DEVIATION").spc(13).number(e.stdDev, kAmount, 14).endLine();
    w.tab(12).text("SKEWNESS").spc(23).number(e.skewness, kAmount, 14).endLine();
    w.tab(12).text("KURTOSIS").spc(23).number(e.kurtosis, kAmount, 14).endLine();
    w.tab(12).text("STANDARD ERROR (MEAN)").spc(10).number(e.stdErr, kAmount, 14).endLine();
    w.tab(12)
        .text("STANDARD ERROR (TOTAL)")
        .spc(9)
        .number(e.stdErrTotal(static_cast<long>(s.universeSize)), kWholeZero, 14)
        .endLine();
    w.tab(12).text("POINT ESTIMATE").spc(16).number(e.pointEstimate, kWholeZero, 15).endLine();
    w.endLine();
    if (w.toPrinter()) {
        w.addLines(8);
    }
    const std::array<double, 3> t{s.t.t80, s.t.t90, s.t.t95};
    writeLevels(w, [&](std::size_t level) {
        LevelFigures f;
        f.lower = e.lowerLimit[level];
        f.upper = e.upperLimit[level];
        f.amount = e.precisionAmount[level];
        // A ratio taken from the mean, not the total: a mean of 50 with a precision of 5 gives
        // 0.1. A zero mean would divide by zero, and a negative one, possible for differences,
        // would give a negative ratio; both yield 0.
        f.percent = e.mean > 0.0 ? e.meanPrecision[level] / e.mean : 0.0;
        f.factor = t[level];
        return f;
    });
}

void writeOverallBlock(ReportWriter& w, const StratifiedResults& r, std::size_t k) {
    const StratifiedKindTotal& o = r.overall[k];
    if (w.toPrinter()) {
        // A single test covers the whole block, so unlike the stratum limits its level groups are
        // written without tests of their own. The 26 lines counted at the end agree with five
        // written here, empty ones included, and three groups of 7.
        w.blockTest(27);
    }
    w.text("OVERALL")
        .spc(4)
        .text("POINT ESTIMATE / UNIVERSE")
        .spc(5)
        .number(o.pointEstimate, kWhole, 15)
        .spc(4)
        .number(count(r.universeSize), kWhole, 15)
        .endLine();
    w.tab(12).text("STANDARD ERROR").spc(16).number(o.stdErr, kWhole, 15).endLine();
    w.endLine();
    for (std::size_t level = 0; level < 3; ++level) {
        if (level == 0) {
            w.tab(41).text("CONFIDENCE LIMITS").endLine();
        }
        LevelFigures f;
        f.lower = o.lowerLimit[level];
        f.upper = o.upperLimit[level];
        f.amount = o.precision[level];
        f.percent = o.pointEstimate > 0.0 ? o.precision[level] / o.pointEstimate : 0.0;
        // The overall limits rest on the normal distribution, so the label is replaced along with
        // the factor. Stratum blocks keep the default label for their t values.
        f.factorLabel = "Z-VALUE USED";
        f.factor = stats::kNormalZ[level];
        writeConfidenceLevel(w, level, f);
    }
    w.endLine();
    if (w.toPrinter()) {
        w.addLines(26);
    }
}

void writeBanner(ReportWriter& w, bool twoColumns, std::size_t bannerIndex) {
    if (w.toPrinter()) {
        w.blockTest(8);
        if (twoColumns) {
            // A zone advance from column 1 passes column 12, which leaves an empty line first.
            w.nextZone();
            // Counts the empty line left by the zone advance; the addLines below counts the banner
            // itself. A one-column report has no such empty line and counts one line.
            w.addLines(1);
        }
        w.addLines(1);
    }
    w.tab(12).text(kKindBanners[bannerIndex]).endLine();
}

} // namespace

void writeStratifiedReportBody(ReportWriter& w, const StratifiedResults& r, ReportExtent extent) {
    const bool twoColumns = state::valueColumnCount(r.format) == 2;
    const std::size_t strata = r.strata.size();
    w.endLine();
    if (twoColumns) {
        writeThreeKindTable(w, r);
    } else {
        writeOneKindTable(w, r);
    }
    if (w.toPrinter()) {
        // Counts the opening empty line, two heading lines, one row a stratum, the empty line
        // before the totals, and the totals row with its two blank lines. Five strata make 1 + 2 +
        // 5 + 1 + 3 = 12.
        w.addLines(1 + 2 + static_cast<int>(strata) + 1 + 3);
    }
    const std::size_t kinds = twoColumns ? 3 : 1;
    for (std::size_t k = 0; k < kinds; ++k) {
        // A one-column format reports its single column under the banner of its kind.
        const std::size_t banner = twoColumns ? k : static_cast<std::size_t>(r.format) - 1;
        // For one column the index is the format code less one, so code 2 picks banner 1. A code
        // of 0 wraps round to a huge unsigned number; the test sends that, and any index past 2,
        // to the first banner.
        writeBanner(w, twoColumns, banner < 3 ? banner : 0);
        if (extent == ReportExtent::Complete) {
            for (std::size_t h = 0; h < strata; ++h) {
                writeStratumBlock(w, r, h, k);
            }
        }
        // A single stratum is already the whole universe, so no OVERALL block is written. Summary
        // output then shows just the banner for each kind.
        if (strata != 1) {
            writeOverallBlock(w, r, k);
        }
    }
}

reports::ReportRequest stratifiedReportRequest(state::OutputDeviceLetter device,
                                               const std::string& reportFileName,
                                               platform::PrinterSink* printer,
                                               const std::string& auditName,
                                               const std::string& dataFileName) {
    const reports::ReportHeader heading =
        reports::ReportHeader::appraisal(kStratifiedReportTitle, 10, 12, auditName, dataFileName);
    reports::ReportRequest request = reports::reportTo(device, reportFileName, printer, heading);
    // Changes this one setting and keeps the rest of the layout that reportTo prepared.
    request.layout.textFileRepeatsHeading = false;
    return request;
}

} // namespace tolvane::appraisal::variable
