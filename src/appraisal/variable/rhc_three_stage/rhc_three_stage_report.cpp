/*
 * Writes the body of the printed or text report, going through the same run of sections for each
 * value kind: sample table, point estimates, variances of the primary units, overall variances and
 * summary. The sections share the writer's line count, which decides where a page breaks and a
 * heading is repeated, so their order matters and every change in the lines written must be
 * matched in the count. The figures are taken as already computed; apart from simple sums,
 * differences and ratios, the code only lays them out. A separate function prepares the request
 * with the page length and the heading block that the body relies on.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_report.h"

#include "appraisal/variable/confidence_level_group.h"

#include <array>

namespace tolvane::appraisal::variable {

namespace {

using reports::ReportWriter;

// The kind captions: examined, audited, difference.
constexpr std::array<const char*, 3> kCaptions{
    "*******E X A M I N E D*******",
    "********A U D I T E D********",
    "*****D I F F E R E N C E*****",
};

// Where the two copies write a heading again: the printed copy breaks earlier, so that its
// page end fits under line 57.
struct BreakRules {
    int unitBlock;         // before a primary unit of the sample table: count + n_i + 1 > this
    int totals;            // before the totals line: count > this
    int pointBlock;        // before a primary unit of the point-estimate table: count + n_i + 3
    int pointHeadingCount; // the count the point-estimate heading leaves
};
// The printer limits belong with the fillToLine of 57 set in rhcThreeStageReportRequest; change
// them together.
constexpr BreakRules kPrinterRules{55, 55, 55, 10};
constexpr BreakRules kTextRules{60, 57, 60, 12};

using reports::count;

// Ends the line and counts it.
void line(ReportWriter& w) {
    // Headings that call endLine directly skip this counting and set the line count themselves
    // once they are done.
    w.endLine();
    w.addLines(1);
}

// Blanks to pad a text to `width` columns; none when it is as wide or wider.
int padding(const std::string& text, int width) {
    return width - reports::displayLength(text);
}

// Holds references to the writer, results and file names, so all three must outlive it. The
// section methods read the current kind from k_, which write() sets before calling them.
class Report {
public:
    Report(ReportWriter& w, const RHCThreeStageResults& r, const RHCThreeStageReportFiles& files)
        : w_(w), r_(r), files_(files), rules_(w.toPrinter() ? kPrinterRules : kTextRules) {}

    void write() {
        for (std::size_t k = 0; k < r_.kindCount(); ++k) {
            if (k > 0) {
                w_.pageBreak(); // every kind starts on a sheet of its own
            }
            k_ = k;
            // The first kind gets no page break, so the writer must already stand below the
            // heading block of an open page; later kinds have just had their break above.
            dataTableHeadingRest();
            sampleTable();
            pointEstimates();
            primaryVariances();
            overallVariances();
            summary();
        }
    }

private:
    const char* caption() const {
        // With three kinds the loop index names the caption. A one-column run always has k_ = 0,
        // so the format code decides: code 2 gives index 1, the audited caption. Codes outside 1
        // to 3 fall back to examined, since code 0 wraps round to a huge index.
        const std::size_t index =
            r_.kindCount() == 3 ? k_ : static_cast<std::size_t>(r_.format) - 1;
        return kCaptions[index < 3 ? index : 0];
    }

    // The lines of the data-table heading after the heading block.
    void dataTableHeadingRest() {
        w_.centred("DATA FILE USED: " + files_.dataFileName).endLine();
        if (files_.unitFileName) {
            w_.centred("PRIMARY/SECONDARY UNIVERSE FILE USED: " + *files_.unitFileName).endLine();
        }
        w_.endLine();
        w_.spc(50).text(caption()).endLine();
        w_.text("     **** SAMPLED UNITS ****        THIRD STAGE  SAMPLE     SAMPLE      NONZERO")
            .endLine();
        w_.text("PRIMARY / SECONDARY IDENTIFICATION    UNIVERSE    SIZE       VALUE       COUNT")
            .endLine();
        w_.text("==================================  ===========  ======  ============  ========")
            .endLine();
        // An absolute count that covers the whole page so far. This heading writes seven lines
        // with a unit file and six without, so 12 - 7 and 11 - 6 both leave 5 for the heading
        // block above it. Adding a line here means raising both numbers.
        w_.setLineCount(files_.unitFileName ? 12 : 11);
    }

    void dataTableHeading() {
        w_.pageBreak();
        dataTableHeadingRest();
    }

    void pointEstimateHeading() {
        w_.pageBreak();
        w_.centred("--- POINT ESTIMATES---").endLine();
        w_.spc(25).text(caption()).endLine();
        w_.text("     **** SAMPLED UNITS ****                         SIZES            POINT    ")
            .endLine();
        w_.text("PRIMARY / SECONDARY IDENTIFICATION  SAMPLE MEAN      RATIO           ESTIMATE  ")
            .endLine();
        w_.text("==================================  ===========   ===========     =============")
            .endLine();
        // Replaces the count instead of adding to it, which works because this heading always
        // opens a new page.
        w_.setLineCount(rules_.pointHeadingCount);
    }

    // May start in the middle of a page, so its six lines are counted one by one rather than set
    // as a fixed number.
    void varianceHeading() {
        line(w_);
        w_.centred("--- VARIANCE COMPONENTS FOR PRIMARY UNITS ---");
        line(w_);
        line(w_);
        w_.text("  **** SAMPLED UNITS ****           WITHIN         BETWEEN          TOTAL");
        line(w_);
        w_.text("PRIMARY UNIT IDENTIFICATION        VARIANCE        VARIANCE        VARIANCE");
        line(w_);
        w_.text("==============================  ==============  ==============  ==============");
        line(w_);
    }

    // A block per primary unit: `start(i, secondaries)` may begin a page, then the unit's id on
    // a line, a line per secondary unit (its id padded to `idWidth`, then `figures`), and
    // `close(i)`.
    template <typename Start, typename Figures, typename Close>
    void primaryBlocks(int idWidth, Start start, Figures figures, Close close) {
        // Runs on across primary units, because r_.secondary is one flat list in design order.
        // With 3 and 2 secondary units, the second primary unit starts at entry 3. The list must
        // hold an entry for every secondary unit of the design.
        std::size_t s = 0;
        for (std::size_t i = 0; i < r_.design.size(); ++i) {
            const RHCThreeStagePrimary& pu = r_.design[i];
            // Called before the id is written, so a break falls between blocks and never separates
            // a unit from its id. A block too long for one page is not split.
            start(i, static_cast<int>(pu.secondaries.size()));
            w_.text(pu.unit.id);
            line(w_);
            for (const RHCUnitRecord& su : pu.secondaries) {
                w_.spc(4).text(su.id).spc(padding(su.id, idWidth));
                figures(su, r_.secondary[s++]);
                line(w_);
            }
            close(i);
        }
    }

    void sampleTable() {
        primaryBlocks(
            34,
            [this](std::size_t, int n) {
                // In the printed copy, a count of 40 and 14 secondary units give 40 + 14 + 1 = 55,
                // which stays on the page; a 15th would start a new one.
                if (w_.lineCount() + n + 1 > rules_.unitBlock) {
                    dataTableHeading();
                }
            },
            [this](const RHCUnitRecord& su, const RHCSecondaryFigures& f) {
                w_.number(count(su.universe), "#,###,###", 9)
                    .spc(2)
                    .number(count(su.sample), "##,###", 6)
                    .spc(2)
                    .number(f.sum[k_], "#,###,###.00", 12)
                    .spc(3)
                    .number(static_cast<double>(f.nonzero[k_]), "###,##0", 7);
            },
            [this](std::size_t i) {
                const RHCPrimaryFigures& p = r_.primary[i];
                // The widths make up for the shorter label and the missing value sum, so that the
                // columns end where those of the rows above do: 7 + 27 + 13 = 47 for the universe,
                // 55 for the sample size and 79 for the nonzero count.
                w_.text("  Total")
                    .spc(27)
                    .number(count(p.itemUniverseCount), "#,###,###", 13)
                    .spc(2)
                    .number(count(p.itemSampleCount), "#,###,###", 6)
                    .spc(2)
                    .number(static_cast<double>(p.nonzero[k_]), "#,###,###", 22);
                line(w_);
            });
        // The last primary unit may have filled the page, and the totals line then moves to a new
        // one under a repeated heading.
        if (w_.lineCount() > rules_.totals) {
            dataTableHeading();
        }
        const RHCThreeStageKindTotal& t = r_.overall[k_];
        line(w_);
        // Ends its columns at 47, 55, 69 and 79 like the secondary rows; a longer label needs
        // fewer blanks after it.
        w_.text("          TOTALS")
            .spc(17)
            .number(count(r_.itemUniverseCount), "##,###,###,###", 14)
            .spc(1)
            .number(count(r_.itemSampleCount), "###,###", 7)
            .spc(1)
            .number(t.valueSum, "##,###,###.00", 13)
            .spc(4)
            .number(static_cast<double>(t.nonzero), "##,###", 6);
        line(w_);
        line(w_);
    }

    void pointEstimates() {
        primaryBlocks(
            29,
            [this](std::size_t i, int n) {
                // The first unit always opens a page, which keeps this table off the sheet of the
                // sample table. The 3 stands for the empty line, the total and the second empty
                // line that close a block.
                if (i == 0 || w_.lineCount() + n + 3 > rules_.pointBlock) {
                    pointEstimateHeading();
                }
            },
            [this](const RHCUnitRecord&, const RHCSecondaryFigures& f) {
                // The estimate is mean times ratio times universe size, but the universe is
                // printed only in the sample table: a mean of 12.50, a ratio of 4 and 30 items
                // give 1,500.
                w_.number(f.mean[k_], "##,###,###.00", 13)
                    .spc(3)
                    .number(f.ratio, "##,###.0000", 11)
                    .spc(5)
                    .number(f.estimate[k_], "#,###,###,###", 13);
            },
            [this](std::size_t i) {
                line(w_);
                w_.text("            TOTAL")
                    .spc(48)
                    .number(r_.primary[i].estimate[k_], "#,###,###,###", 13);
                line(w_);
                line(w_);
            });
    }

    void primaryVariances() {
        // At a count of 35 the six heading lines lead to 41, which leaves room for five rows
        // before the loop below passes 45 and repeats the heading.
        if (w_.lineCount() > 35) {
            w_.pageBreak();
        }
        varianceHeading();
        for (std::size_t i = 0; i < r_.design.size(); ++i) {
            if (w_.lineCount() > 45) {
                w_.pageBreak();
                varianceHeading();
            }
            const std::string& id = r_.design[i].unit.id;
            const RHCPrimaryFigures& p = r_.primary[i];
            // The total was rounded from the unrounded sum, so a row can look one off: 10.4 and
            // 20.4 print as 10 and 20 beside a total of 31. Do not replace it with the sum of the
            // printed parts.
            w_.text(id)
                .spc(padding(id, 31))
                .number(p.withinRounded[k_], "###,###,###,###", 15)
                .spc(1)
                .number(p.betweenRounded[k_], "###,###,###,###", 15)
                .spc(1)
                .number(p.totalRounded[k_], "###,###,###,###", 15);
            line(w_);
        }
    }

    void overallVariances() {
        // From a count of 37, three empty lines and the eight lines of the block end at 48, within
        // the page of either copy. On a new page one empty line is enough.
        if (w_.lineCount() > 37) {
            w_.pageBreak();
            line(w_);
        } else {
            line(w_);
            line(w_);
            line(w_);
        }
        constexpr const char* kPicture = "###,###,###,###,###,###";
        const RHCThreeStageKindTotal& t = r_.overall[k_];
        w_.centred("--- OVERALL VARIANCE COMPONENTS ---");
        line(w_);
        line(w_);
        w_.text("        STAGE 1               STAGES 2 AND 3         TOTAL VARIANCE");
        line(w_);
        w_.text("=======================  =======================  =======================");
        line(w_);
        line(w_);
        w_.number(t.stage1, kPicture, 23)
            .spc(2)
            .number(t.stages23, kPicture, 23)
            .spc(2)
            .number(t.stage1 + t.stages23, kPicture, 23);
        line(w_);
        line(w_);
        line(w_);
    }

    // Each caller picks the width so that label, two blanks and number end at column 57, as in 21
    // + 2 + 34 or 25 + 2 + 30. A longer label needs a width smaller by the same amount.
    void summaryLine(const char* label, int width, double value) {
        w_.text(label).spc(2).number(value, "###,###,###,###,###", width);
        line(w_);
    }

    void summary() {
        const RHCThreeStageKindTotal& t = r_.overall[k_];
        const auto sampled = static_cast<std::int64_t>(r_.design.size());
        w_.pageBreak(); // the summary starts on a sheet of its own
        line(w_);
        w_.centred(caption());
        line(w_);
        w_.centred("--- SUMMARY OF APPRAISAL RESULTS ---");
        line(w_);
        summaryLine("PRIMARY UNITS SAMPLED", 34, count(sampled));
        // Derived from the universe count, so the first two lines add up to the third: 8 sampled
        // out of 120 leave 112.
        summaryLine("PRIMARY UNITS NOT SAMPLED", 30, count(r_.primaryUniverseCount - sampled));
        summaryLine("TOTAL PRIMARY UNITS", 36, count(r_.primaryUniverseCount));
        summaryLine("OVERALL POINT ESTIMATE", 33, t.estimate);
        summaryLine("OVERALL STANDARD ERROR", 33, t.stdErr);
        line(w_);
        w_.tab(41).text("CONFIDENCE LIMITS").endLine();
        for (std::size_t l = 0; l < 3; ++l) {
            LevelFigures f;
            f.lower = t.limits[l].lower;
            f.upper = t.limits[l].upper;
            f.amount = t.limits[l].precision;
            // Passed as a fraction, so a precision of 50 on an estimate of 1,000 gives 0.05. The
            // test avoids a division by zero and also gives 0 for a negative estimate, which the
            // difference kind can have.
            f.percent = t.estimate > 0.0 ? t.limits[l].precision / t.estimate : 0.0;
            f.factorLabel = "Z-VALUE USED";
            f.factor = stats::kNormalZ[l];
            f.percentPicture = "###.00%";
            // The text copy ends the kind with the last z-value; the printed copy adds an empty
            // line.
            f.trailingEmptyLine = l < 2 || w_.toPrinter();
            writeConfidenceLevel(w_, l, f);
        }
        // Advances the count in one step after the three levels; the caption above them went
        // through endLine and was not counted there.
        w_.addLines(22);
    }

    ReportWriter& w_;
    const RHCThreeStageResults& r_;
    const RHCThreeStageReportFiles& files_;
    // Chosen once from the writer's destination, so one set of limits holds for the whole report.
    BreakRules rules_;
    std::size_t k_ = 0;
};

} // namespace

void writeRHCThreeStageReportBody(ReportWriter& w, const RHCThreeStageResults& r,
                                  const RHCThreeStageReportFiles& files) {
    Report(w, r, files).write();
}

reports::ReportRequest rhcThreeStageReportRequest(state::OutputDeviceLetter device,
                                                  const std::string& reportFileName,
                                                  platform::PrinterSink* printer,
                                                  const std::string& auditName) {
    reports::ReportRequest request = reports::reportTo(device, reportFileName, printer);
    request.layout.fillToLine = 57;
    request.heading.title = kRHCThreeStageReportTitle;
    request.heading.blanksBeforeTitle = 7;
    request.heading.blanksAfterTitle = 12;
    // These lines are part of the heading block whose height is built into the fixed counts of the
    // table headings; adding or removing one shifts the page breaks unless those counts change
    // too.
    request.heading.linesAfterDate = {reports::HeadingLine::centred("AUDIT/REVIEW: " + auditName),
                                      reports::HeadingLine::empty()};
    return request;
}

} // namespace tolvane::appraisal::variable
