/*
 * Prints the figures of a finished appraisal as fixed-width lines and sets up the page layout they
 * go out with. The body runs once per value kind: a banner, the stratum blocks when the extent is
 * complete, then the overall block. Both sorts of block write a head of their own and hand their
 * limits to a shared writer of the three confidence levels, through a callable that yields the
 * figures of a level. On the printer, lines go out in parts that are tested against the page
 * before writing and counted afterwards, so the stated line counts must match the lines written.
 */
#include "appraisal/variable/poststratified/poststratified_report.h"

#include "appraisal/variable/confidence_level_group.h"
#include "appraisal/variable/report_texts.h"
#include "platform/format/number_picture.h"
#include "stats/normal_limits.h"

#include <array>

namespace tolvane::appraisal::variable {

namespace {

using reports::ReportWriter;

constexpr const char* kAmount = kReportAmountPicture; // "###,###,###.00"
constexpr const char* kWhole = kReportWholePicture;   // "###,###,###,###"

// The banners of this report, 64 characters each: examined, audited, difference.
constexpr std::array<const char*, 3> kBanners{
    "------------------------E X A M I N E D-------------------------",
    "------------------------ A U D I T E D -------------------------",
    "----------------------D I F F E R E N C E-----------------------",
};

using reports::count;

// A part of a block: on the printer, moved whole to a new page when it would reach the
// threshold, and counted after it is written.
template <class Lines> void part(ReportWriter& w, int lines, Lines write) {
    // The count has to equal the line ends that the callable makes, because the test and the later
    // addLines both rely on it; too small a number would let a part run past the page end. A text
    // file has no pages and takes neither step.
    if (w.toPrinter()) {
        w.blockTest(lines);
    }
    write();
    if (w.toPrinter()) {
        w.addLines(lines);
    }
}

// The three level groups in three parts; the first carries "CONFIDENCE LIMITS", the last the
// block's extra empty lines.
template <class FiguresOf>
void writeLevels(ReportWriter& w, int trailingEmptyLines, FiguresOf figuresOf) {
    // The heading line and the seven lines of a level make 8.
    part(w, 8, [&] {
        w.tab(41).text("CONFIDENCE LIMITS").endLine();
        writeConfidenceLevel(w, 0, figuresOf(0));
    });
    part(w, 7, [&] { writeConfidenceLevel(w, 1, figuresOf(1)); });
    // With no trailing lines the three parts hold 8 + 7 + 7 = 22 lines, which with its six-line
    // head makes a stratum block of 28. The overall block asks for one trailing line and has a
    // four-line head: 23 + 4 = 27.
    part(w, 7 + trailingEmptyLines, [&] {
        writeConfidenceLevel(w, 2, figuresOf(2));
        w.blankLines(trailingEmptyLines);
    });
}

LevelFigures levelFigures(std::size_t level, double lower, double upper, double amount,
                          double percent) {
    LevelFigures f;
    f.lower = lower;
    f.upper = upper;
    f.amount = amount;
    f.percent = percent;
    f.factorLabel = "Z-VALUE USED";
    // The factor depends on the level alone (0, 1, 2 for 80, 90, 95 percent), not on the sample
    // size.
    f.factor = stats::kNormalZ[level];
    return f;
}

// Both indexes count from 0, so the block headed "Stratum  1" shows r.strata[0].
void writeStratumBlock(ReportWriter& w, const PoststratifiedResults& r, std::size_t h,
                       std::size_t k) {
    const Poststratum& s = r.strata[h];
    const PoststratumKind& e = s.kinds[k];
    part(w, 6, [&] {
        w.text("Stratum ")
            .text(platform::formatNumber(count(static_cast<std::int64_t>(h + 1)), "##"))
            .spc(2)
            .text("SAMPLE SIZE / UNIVERSE SIZE")
            .spc(7)
            .number(count(s.sampleSize), "###,###,###", 11)
            .spc(4)
            .number(count(s.universeSize), kWhole, 15)
            .endLine();
        // Label and gap take 31 places before a 14-wide amount and 30 before the 15-wide whole
        // figure, so the four figures end in the same column, 45 places after the tab. A changed
        // label needs its gap changed with it.
        w.tab(12).text("MEAN").spc(27).number(e.mean, kAmount, 14).endLine();
        w.tab(12).text("STANDARD DEVIATION").spc(13).number(e.stdDev, kAmount, 14).endLine();
        w.tab(12).text("STANDARD ERROR (TOTAL)").spc(9).number(e.stdErr, kAmount, 14).endLine();
        w.tab(12).text("POINT ESTIMATE").spc(16).number(e.pointEstimate, kWhole, 15).endLine();
        w.endLine();
    });
    writeLevels(w, 0, [&](std::size_t level) {
        // A stratum whose mean is not above 0 prints ".00%".
        const double percent = e.mean > 0.0 ? e.precision[level] / e.pointEstimate : 0.0;
        return levelFigures(level, e.lowerLimit[level], e.upperLimit[level], e.precision[level],
                            percent);
    });
}

void writeOverallBlock(ReportWriter& w, const PoststratifiedResults& r, std::size_t k) {
    const PoststratifiedKindTotal& o = r.overall[k];
    part(w, 4, [&] {
        w.text("OVERALL")
            .spc(4)
            .text("SAMPLE SIZE / UNIVERSE SIZE")
            .spc(3)
            .number(count(r.sampleSize), kWhole, 15)
            .spc(4)
            .number(count(r.universeSize), kWhole, 15)
            .endLine();
        w.tab(12).text("POINT ESTIMATE           ").spc(5).number(o.pointEstimate, kWhole, 15);
        w.endLine();
        w.tab(12).text("STANDARD ERROR (TOTAL)").spc(8).number(o.stdErr, kWhole, 15).endLine();
        w.endLine();
    });
    writeLevels(w, 1, [&](std::size_t level) {
        // The quotient may have no value, and the line then shows a percentage of 0.
        const double percent =
            stats::PrecisionPercent(o.precision[level], o.pointEstimate).value_or(0.0);
        return levelFigures(level, o.lowerLimit[level], o.upperLimit[level], o.precision[level],
                            percent);
    });
}

} // namespace

void writePoststratifiedReportBody(ReportWriter& w, const PoststratifiedResults& r,
                                   ReportExtent extent) {
    const bool twoColumns = state::valueColumnCount(r.format) == 2;
    // Two value columns give three kinds: examined, audited and their difference. A one-column
    // format makes a single pass and reads its figures at kind 0, whichever banner it carries.
    const std::size_t passes = twoColumns ? 3 : 1;
    for (std::size_t k = 0; k < passes; ++k) {
        // A one-column format prints its single column under the banner of its kind.
        const std::size_t banner = twoColumns ? k : static_cast<std::size_t>(r.format) - 1;
        // The banner stays with the first six lines of what follows it.
        if (w.toPrinter()) {
            // Banner line plus the six-line head of a stratum block.
            w.blockTest(7);
        }
        // An index beyond the third banner falls back to the first. A format code of 0 would wrap
        // round in the unsigned subtraction to a huge index and end up there too.
        w.tab(12).text(kBanners[banner < 3 ? banner : 0]).endLine();
        // Just the banner is counted here, since the parts that follow count their own lines.
        if (w.toPrinter()) {
            w.addLines(1);
        }
        if (extent == ReportExtent::Complete) {
            for (std::size_t h = 0; h < r.strata.size(); ++h) {
                writeStratumBlock(w, r, h, k);
            }
        }
        writeOverallBlock(w, r, k);
    }
}

reports::ReportRequest poststratifiedReportRequest(state::OutputDeviceLetter device,
                                                   const std::string& reportFileName,
                                                   platform::PrinterSink* printer,
                                                   const std::string& auditName,
                                                   const std::string& dataFileName) {
    reports::ReportRequest request =
        reports::reportTo(device, reportFileName, printer,
                          reports::ReportHeader::appraisal(" POSTSTRATIFIED VARIABLE APPRAISAL", 7,
                                                           12, auditName, dataFileName));
    request.layout.pageThreshold = 57;
    request.layout.fillToLine = 58;
    request.layout.textFileRepeatsHeading = false;
    request.printerHeading = reports::ReportHeader::appraisal("POSTSTRATIFIED VARIABLE APPRAISAL",
                                                              7, 12, auditName, dataFileName);
    return request;
}

} // namespace tolvane::appraisal::variable
