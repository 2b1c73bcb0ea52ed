/*
 * Writes the report body: a data summary per primary unit, a listing of the units, then for each
 * value kind the point estimates, variance components and confidence limits. RhcReport::write sets
 * the order and expects the first heading block to be written already. The sections share the
 * writer's line count, which this code advances by hand with addLines and setLineCount and
 * compares with fixed thresholds to break pages. A line added to the output therefore has to be
 * added to the count as well. Printer and text file take the same path, but page ends go to the
 * printer only.
 */
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_report.h"

#include "reports/report_header.h"
#include "stats/normal_limits.h"

#include <algorithm>
#include <array>
#include <functional>

namespace tolvane::appraisal::variable {

namespace {

using reports::ReportWriter;

// A printed page holds 57 lines; the page line is its 58th.
constexpr int kPageLines = 57;

// Indexed in the order of the value kinds: 0 examined, 1 audited, 2 difference. Each banner is 15
// characters wide, so the column headings stay aligned whichever one is used.
constexpr std::array<const char*, 3> kBanners = {
    "===EXAMINED====", "====AUDITED====", "==DIFFERENCE==="};
// The pictures are as long as the fields they are printed in: 19 characters for variances, 15 for
// whole amounts and 17 for sums with decimals. A longer picture needs a wider field and shifted
// headings.
constexpr const char* kVariancePicture = "###,###,###,###,##0";
constexpr const char* kWholePicture = "###,###,###,###";
constexpr const char* kSumPicture = "##,###,###,###.00";

// Keeps references to the writer and the results, so both must outlive it. Unit numbers run from 1
// as they are printed, and the vectors are read at that number less one.
class RhcReport {
public:
    RhcReport(ReportWriter& w, const RhcTwoStageResults& r, std::string auditName,
              std::string unitFileName)
        : w_(w), r_(r), printer_(w.toPrinter()), auditName_(std::move(auditName)),
          unitFileName_(std::move(unitFileName)), n_(static_cast<long>(r.units.size())) {}

    void write() {
        summaryColumnHeadings(); // the heading block is already written (count 7)
        for (long i = 1; i <= n_; ++i) {
            // The test comes before the row, and a count equal to the threshold still prints. From
            // a count of 10, rows 1 to 40 are tested at 10 to 49 and fit; row 41 is tested at 50
            // and starts a new page.
            pageTest(49, [this] { summaryHeading(); });
            summaryRow(i);
        }
        pageTest(49, [this] { summaryHeading(); });
        w_.endLine();
        summaryTotals();
        w_.endLine();
        // Covers the blank line, the totals line and the blank line after it.
        w_.addLines(3);

        if (printer_) {
            // Up to 15 units the listing shares the printed page with the summary. With 15 units
            // the summary ends at 10 + 15 + 3 = 28, the listing heading brings the count to 39 and
            // the rows to 54, within the 57 lines of a page.
            if (n_ > 15) {
                pageEnd();
                listHeading();
                w_.setLineCount(11);
            } else {
                // The count is read before the heading and set again after it, so whatever count
                // the heading writer leaves is replaced by the true position on the shared page.
                const int before = w_.lineCount();
                listHeading();
                w_.setLineCount(before + 11);
            }
        } else {
            listHeading();
            // One more than the 11 lines of the printed heading, because listHeading adds a
            // separate line with "UNITS" to the text file.
            w_.setLineCount(12);
        }
        for (long j = 1; j <= n_; ++j) {
            listRow(j);
        }
        w_.addLines(static_cast<int>(n_));
        // The rows were counted in one step above, so this test decides only where the totals go.
        // listHeading leaves the count to its callers, which is why the lambda sets it.
        pageTest(49, [this] {
            listHeading();
            w_.setLineCount(printer_ ? 11 : 12);
        });
        w_.endLine();
        listTotals();
        w_.endLine();
        w_.addLines(3);
        if (printer_) {
            pageEnd();
            w_.writeHeading();
        }

        const bool twoColumns = r_.kindCount() == 3;
        for (std::size_t k = 1; k <= r_.kindCount(); ++k) {
            // In the text file each kind gets a heading. On the printer the first kind has just
            // had one, while later kinds follow a pageEnd that leaves the count at 58 or more, so
            // this test gives them theirs.
            if (!printer_ || w_.lineCount() > 40) {
                w_.writeHeading();
            }
            section(k, twoColumns ? kBanners[k - 1] : kBanners[bannerOfFormat()]);
            if (printer_ && k < r_.kindCount()) {
                pageEnd(); // the last page end comes with the end of the document
            }
        }
    }

private:
    // A one-column format has a single estimate at index 0 whichever column it holds, so the
    // banner must come from the format. Audited, for example, gives index 1 although its figures
    // are in kinds[0].
    std::size_t bannerOfFormat() const {
        switch (r_.format) {
        case state::DataFormatCode::Audited:
            return 1;
        case state::DataFormatCode::Difference:
            return 2;
        default:
            return 0;
        }
    }

    // A page test: when the line count is above the threshold, a new page (printed: the page
    // end first) with the section's heading.
    void pageTest(int threshold, const std::function<void()>& heading) {
        if (w_.lineCount() > threshold) {
            pageEnd();
            heading();
        }
    }
    // The printer's page end; the count then stands past the page.  Nothing on the text file.
    void pageEnd() {
        if (!printer_) {
            return;
        }
        const int count = w_.lineCount();
        w_.pageEnd();
        // Puts the count above the thresholds used in this class until a heading is written: a
        // count of 50 becomes 58, and one of 60 becomes 61.
        w_.setLineCount(std::max(kPageLines + 1, count + 1));
    }

    // --- Data summary ---

    void summaryHeading() {
        w_.writeHeading();
        summaryColumnHeadings();
    }
    void summaryColumnHeadings() {
        if (r_.kindCount() == 1) {
            w_.text("             PRIMARY  SAMPLE")
                .spc(2)
                .text(kBanners[bannerOfFormat()])
                .spc(3)
                .text("NUMBER OF")
                .endLine();
            w_.text("              UNIT     SIZE     SAMPLE TOTAL  NONZERO ITEMS").endLine();
            w_.text("             =======  ======   =============  =============").endLine();
        } else {
            w_.text(" PU  SAMPLE         EXAMINED    NONZERO        TOTAL OF          TOTAL OF")
                .endLine();
            w_.text("NBR   SIZE            VALUE      DIFFS        DIFF VALUES        ADJ VALUES")
                .endLine();
            w_.text("===  ======         ========    =======       ===========        ==========")
                .endLine();
        }
        // The 7 lines of the heading block plus the 3 column lines that either branch writes. The
        // count is set, not added to, so a repeated heading starts from the same place.
        w_.setLineCount(10);
    }
    void summaryRow(long i) {
        const auto& s = r_.samples[static_cast<std::size_t>(i - 1)];
        if (r_.kindCount() == 1) {
            w_.number(static_cast<double>(i), "###", 17)
                .spc(5)
                .number(static_cast<double>(s.itemCount), "##,###", 6)
                .spc(3)
                .number(s.kinds[0].sum(), "##,###,###.00", 13)
                .spc(9)
                .number(static_cast<double>(s.kinds[0].nonzeroCount()), "##,##0", 6)
                .endLine();
        } else {
            // The columns follow the headings and not the order of the kinds: examined sum, number
            // of nonzero differences, difference sum, audited sum, which are kinds 0, 2, 2 and 1.
            w_.number(static_cast<double>(i), "###", 3)
                .spc(2)
                .number(static_cast<double>(s.itemCount), "##,###", 6)
                .number(s.kinds[0].sum(), kSumPicture, 17)
                .spc(1)
                .number(static_cast<double>(s.kinds[2].nonzeroCount()), "##,###,##0", 10)
                .spc(1)
                .number(s.kinds[2].sum(), kSumPicture, 17)
                .spc(1)
                .number(s.kinds[1].sum(), kSumPicture, 17)
                .endLine();
        }
        w_.addLines(1);
    }
    void summaryTotals() {
        double items = 0.0;
        std::array<double, 3> sums{}, nonzero{};
        for (const auto& s : r_.samples) {
            items += static_cast<double>(s.itemCount);
            // All three kinds are summed even for a one-column format, so each sample must have
            // three entries in kinds. Only index 0 is printed in that case.
            for (std::size_t k = 0; k < 3; ++k) {
                sums[k] += s.kinds[k].sum();
                nonzero[k] += static_cast<double>(s.kinds[k].nonzeroCount());
            }
        }
        if (r_.kindCount() == 1) {
            w_.text("            TOTALS ")
                .number(items, "#,###,###", 9)
                .spc(3)
                .number(sums[0], "##,###,###.00", 13)
                .spc(9)
                .number(nonzero[0], "##,###", 6)
                .endLine();
        } else {
            // The width of 11 spans the unit number, the gap and the sample size of a row (3 + 2 +
            // 6), which puts the totals under their columns.
            w_.number(items, "###,###", 11)
                .number(sums[0], kSumPicture, 17)
                .spc(1)
                .number(nonzero[2], "##,###,###", 10)
                .spc(1)
                .number(sums[2], kSumPicture, 17)
                .spc(1)
                .number(sums[1], kSumPicture, 17)
                .endLine();
        }
    }

    // --- Primary-unit listing ---

    void listHeading() {
        reports::ReportHeader heading = reports::ReportHeader::appraisal(
            kRhcTwoStageReportTitle, 8, 12, auditName_, std::string());
        // Replaces the lines after the date so that this section names the primary-unit file. The
        // five lines are part of the heading size of 11 or 12 that write() sets, so a change here
        // must be made there too.
        heading.linesAfterDate = {
            reports::HeadingLine::centred("AUDIT/REVIEW: " + auditName_),
            reports::HeadingLine::empty(),
            reports::HeadingLine::centred("PRIMARY UNIT FILE USED: " + unitFileName_),
            reports::HeadingLine::empty(), reports::HeadingLine::empty()};
        reports::writeReportHeader(w_, heading);
        if (!printer_) {
            w_.text(
                  "                                                                         UNITS")
                .endLine();
        }
        w_.text("P.U.                             SECONDARY      PRIMARY                    IN")
            .endLine();
        w_.text("NBR  PRIMARY UNIT ID              UNIVERSE     UNIT SIZE     GROUP SIZE  GROUP")
            .endLine();
        w_.text("==== ========================= ============= ============= ============= =====")
            .endLine();
    }
    void listRow(long j) {
        const auto& u = r_.units[static_cast<std::size_t>(j - 1)];
        std::string id = u.id;
        // Padding goes by displayed width and not by bytes, since an identifier may hold
        // characters of several bytes. One that shows as 10 columns gets 15 blanks; one wider than
        // 25 is not cut and pushes its row to the right.
        if (reports::displayLength(id) < 25) {
            id.append(static_cast<std::size_t>(25 - reports::displayLength(id)), ' ');
        }
        w_.number(static_cast<double>(j), "###", 3)
            .spc(2)
            .text(id)
            .number(static_cast<double>(u.universe), "##,###,###,###", 14)
            .number(u.size, "##,###,###,###", 14)
            .number(u.groupSize, "##,###,###,###", 14)
            .number(static_cast<double>(u.groupCount), "#,###", 6)
            .endLine();
    }
    void listTotals() {
        double universe = 0.0, size = 0.0, groupSize = 0.0, groupCount = 0.0;
        for (const auto& u : r_.units) {
            universe += static_cast<double>(u.universe);
            size += u.size;
            groupSize += u.groupSize;
            groupCount += static_cast<double>(u.groupCount);
        }
        // Ten characters and 20 blanks equal the 3 + 2 + 25 columns before the first figure of a
        // row.
        w_.text("    TOTALS")
            .spc(20)
            .number(universe, "##,###,###,###", 14)
            .number(size, "##,###,###,###", 14)
            .number(groupSize, "##,###,###,###", 14)
            .spc(1)
            .number(groupCount, "#,###", 5)
            .endLine();
    }

    // --- One value kind ---

    void varianceHeading() {
        w_.endLine();
        w_.centred("--- VARIANCE COMPONENTS ---").endLine();
        w_.endLine();
        w_.text("   P.U.             WITHIN                BETWEEN               TOTAL").endLine();
        w_.text("   NBR             VARIANCE              VARIANCE              VARIANCE")
            .endLine();
        // Counts the five lines written above, blank ones included. Callers that break a page must
        // call this again after newPage, which writes the page heading alone.
        w_.addLines(5);
    }
    void newPage() {
        pageEnd();
        w_.writeHeading();
    }

    void section(std::size_t k, const char* banner) {
        // The parameter k counts from 1, as in write(). The estimate's units are in the same order
        // as r_.units, so one index serves both.
        const stats::RHCEstimate& e = r_.kinds[k - 1];
        w_.endLine();
        w_.centred("--- POINT ESTIMATES ---").endLine();
        w_.endLine();
        w_.centred(banner).endLine();
        w_.text("   P.U.  SAMPLE                    SECONDARY      SIZES       POINT").endLine();
        w_.text("   NBR    SIZE     SAMPLE MEAN      UNIVERSE      RATIO     ESTIMATE").endLine();
        w_.text("   ====  ======  ==============  =============  ========  =============")
            .endLine();
        // Two blank lines, the title, the banner and three column lines.
        w_.addLines(7);

        double sampleTotal = 0.0, universeTotal = 0.0;
        for (long i = 1; i <= n_; ++i) {
            const auto& u = r_.units[static_cast<std::size_t>(i - 1)];
            const auto& f = e.units[static_cast<std::size_t>(i - 1)];
            if (w_.lineCount() > 49) {
                newPage();
            }
            // The sizes ratio is the group's size over the unit's own size, the inverse of the
            // chance with which the unit was drawn from its group. A unit of size 125 in a group
            // of 500 shows 4.000.
            w_.number(static_cast<double>(i), "###", 6)
                .spc(3)
                .number(static_cast<double>(u.sample), "##,###", 6)
                .spc(2)
                .number(f.mean, "###,###,###.00", 14)
                .spc(2)
                .number(static_cast<double>(u.universe), "#,###,###,###", 13)
                .spc(1)
                .number(u.groupSize / u.size, "#,###.000", 9)
                .spc(2)
                .number(f.estimate, "#,###,###,###", 13)
                .endLine();
            w_.addLines(1);
            sampleTotal += static_cast<double>(u.sample);
            universeTotal += static_cast<double>(u.universe);
        }
        if (w_.lineCount() > 35) {
            newPage();
        }
        w_.endLine();
        w_.text("TOTALS:")
            .spc(2)
            .number(sampleTotal, "##,###", 6)
            .spc(18)
            .number(universeTotal, "#,###,###,###", 13)
            .spc(12)
            .number(e.estimate, "#,###,###,###", 13)
            .endLine();
        w_.endLine();
        w_.addLines(3);

        // Keeps the variance table from starting too low. From a count of 35 its heading leads to
        // 40, and six rows, tested at 40 to 45, still fit before the row test turns the page.
        if (w_.lineCount() > 35) {
            newPage();
        }
        varianceHeading();
        for (long i = 1; i <= n_; ++i) {
            const auto& f = e.units[static_cast<std::size_t>(i - 1)];
            // Unlike the point estimates, the variance rows get their column headings again on a
            // new page.
            if (w_.lineCount() > 45) {
                newPage();
                varianceHeading();
            }
            w_.number(static_cast<double>(i), "###", 6)
                .spc(2)
                .number(f.within, kVariancePicture, 19)
                .spc(3)
                .number(f.between, kVariancePicture, 19)
                .spc(3)
                .number(f.total, kVariancePicture, 19)
                .endLine();
            w_.addLines(1);
        }
        if (w_.lineCount() > 48) {
            newPage();
            varianceHeading();
        }
        w_.endLine();
        w_.text("TOTALS:")
            .spc(1)
            .number(e.within, kVariancePicture, 19)
            .spc(3)
            .number(e.between, kVariancePicture, 19)
            .spc(3)
            .number(e.totalVariance, kVariancePicture, 19)
            .endLine();
        w_.endLine();
        w_.addLines(3);

        if (w_.lineCount() > 33) {
            newPage();
        }
        // One unit is drawn from each group, so n is also the number of groups. With 40 units in
        // the population and 5 sampled, the line for units not sampled shows 35.
        const double n = static_cast<double>(n_);
        const double population = static_cast<double>(e.populationUnitCount);
        w_.endLine();
        w_.text("PRIMARY UNITS SAMPLED:").spc(42).number(n, "###,###", 7).endLine();
        w_.text("PRIMARY UNITS NOT SAMPLED:")
            .spc(38)
            .number(population - n, printer_ ? "###,###" : "###,##0", 7)
            .endLine();
        w_.text("PRIMARY UNITS IN POPULATION:").spc(36).number(population, "###,###", 7).endLine();
        w_.addLines(4);

        w_.endLine();
        w_.text("POINT ESTIMATE OF POPULATION TOTAL:")
            .spc(21)
            .number(e.estimate, kWholePicture, 15)
            .endLine();
        w_.endLine();
        w_.text("STANDARD ERROR").spc(42).number(e.standardError, kWholePicture, 15).endLine();
        w_.endLine();
        w_.addLines(5);

        limits(e);
        // limits() writes 21 lines: its title, six lines for each of three levels and two blank
        // lines between them. In the text file the next kind writes its heading whatever the count
        // is, so the addition is left out.
        if (printer_) {
            w_.addLines(21);
        }
    }

    // The limits lie one precision amount either side of the estimate and are not cut off at zero.
    // An estimate of 1,000 with a precision of 150 gives 850 and 1,150. The level names, e.limits
    // and kNormalZ are read with the same index, so their order must stay 80, 90, 95.
    void limits(const stats::RHCEstimate& e) {
        static constexpr std::array<const char*, 3> kLevels = {
            "80% CONFIDENCE LEVEL", "90% CONFIDENCE LEVEL", "95% CONFIDENCE LEVEL"};
        w_.tab(41).text("CONFIDENCE LIMITS").endLine();
        for (std::size_t level = 0; level < 3; ++level) {
            const double p = e.limits[level].precision;
            w_.tab(40).text(kLevels[level]).endLine();
            w_.tab(12)
                .text("LOWER LIMIT")
                .spc(22)
                .number(e.estimate - p, kWholePicture, 15)
                .endLine();
            w_.tab(12)
                .text("UPPER LIMIT")
                .spc(22)
                .number(e.estimate + p, kWholePicture, 15)
                .endLine();
            w_.tab(12).text("PRECISION AMOUNT").spc(17).number(p, kWholePicture, 15).endLine();
            w_.tab(12)
                .text("PRECISION PERCENT")
                .spc(14)
                .number(e.estimate > 0.0 ? p / e.estimate : 0.0, "###.00%", 18)
                .endLine();
            w_.tab(12)
                .text("Z-VALUE USED")
                .number(stats::kNormalZ[level], "#.000000000000", 36)
                .endLine();
            if (level < 2) {
                w_.endLine();
            }
        }
    }

    ReportWriter& w_;
    const RhcTwoStageResults& r_;
    bool printer_;
    std::string auditName_;
    std::string unitFileName_;
    long n_;
};

} // namespace

reports::ReportRequest rhcTwoStageReportRequest(state::OutputDeviceLetter device,
                                                const std::string& reportFileName,
                                                platform::PrinterSink* printer,
                                                const std::string& auditName,
                                                const std::string& dataFileName) {
    const reports::ReportHeader heading =
        reports::ReportHeader::appraisal(kRhcTwoStageReportTitle, 8, 12, auditName, dataFileName);
    reports::ReportRequest request = reports::reportTo(device, reportFileName, printer, heading);
    // The layout is filled to the same depth that pageEnd counts with, so both take it from
    // kPageLines.
    request.layout.fillToLine = kPageLines;
    return request;
}

void writeRhcTwoStageReportBody(ReportWriter& writer, const RhcTwoStageResults& results,
                                const std::string& auditName, const std::string& unitFileName) {
    // The report object lives only for this call. The writer must already stand below the heading
    // block, because write() begins with the column headings of the summary.
    RhcReport(writer, results, auditName, unitFileName).write();
}

} // namespace tolvane::appraisal::variable
