/*
 * Lays out the stratified cluster report: column headings, a block for each stratum, then the
 * overall totals, limits and precision. The header and the body must be given the same extent,
 * because the headings name clusters just when the body lists them. The body pairs sample and
 * estimate strata by index, so the estimate has to be computed from that very sample. Lines are
 * counted by hand through addLines as they are written, and the page tests depend on that count.
 */
#include "appraisal/variable/stratified_cluster/cluster_report.h"

#include "platform/format/number_picture.h"

namespace tolvane::appraisal::variable {

namespace {

using reports::ReportWriter;

// The body's spacing is tied to these columns: after the identification, the figures end at
// columns 40, 48, 63 and 79. A change of width here needs the same change in each row and in both
// headings.
constexpr const char* kRule =
    "===========================  ===========  ======  =============  ==============";
constexpr const char* kLimitPicture = "###,###,###,###";

// A sum of values: without decimals in 13 columns from 100,000,000 on, otherwise with them in
// `narrowWidth` columns.
void writeValueSum(ReportWriter& w, double sum, int narrowWidth) {
    // 99,999,999.99 still fits the decimal picture, using its last digit position; 100,000,000
    // needs one digit more and so moves to the whole-number picture.
    if (sum > 99999999.99) {
        w.number(sum, "#,###,###,###", 13);
    } else {
        w.number(sum, "##,###,###.00", narrowWidth);
    }
}

// Callers choose `blanks` so that caption and blanks together take 22 columns, as in 11 + 11 for
// the lower limit and 16 + 6 for the precision amount. The three values then end at columns 37, 58
// and 79, under the confidence level captions.
void writeThreeLevels(ReportWriter& w, const char* caption, int blanks,
                      const std::array<double, 3>& values, const char* picture) {
    w.text(caption).spc(blanks);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            w.spc(6);
        }
        w.number(values[i], picture, 15);
    }
    w.endLine();
    w.addLines(1);
}

} // namespace

reports::ReportHeader stratifiedClusterReportHeader(const std::string& auditName,
                                                    const std::string& dataFileName,
                                                    ReportExtent extent) {
    auto header = reports::ReportHeader::appraisal(kStratifiedClusterReportTitle, 6, 6, auditName,
                                                   dataFileName);
    using reports::HeadingLine;
    // The complete report puts clusters beneath their stratum and names both in the heading; the
    // other extent has stratum rows alone. The columns are the same, so one rule serves both.
    if (extent == ReportExtent::Complete) {
        header.linesAfterDate.push_back(
            HeadingLine::fromColumnOne("STRATUM IDENTIFICATION          SAMPLE    SAMPLE"));
        header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
            "  CLUSTER IDENTIFICATION       UNIVERSE    SIZE   SAMPLED VALUE  POINT ESTIMATE"));
    } else {
        header.linesAfterDate.push_back(
            HeadingLine::fromColumnOne("                                SAMPLE    SAMPLE"));
        header.linesAfterDate.push_back(HeadingLine::fromColumnOne(
            "STRATUM IDENTIFICATION         UNIVERSE    SIZE   SAMPLED VALUE  POINT ESTIMATE"));
    }
    header.linesAfterDate.push_back(HeadingLine::fromColumnOne(kRule));
    return header; // 10 lines: the line count after every heading block
}

void writeStratifiedClusterReportBody(ReportWriter& w, const ClusterSample& sample,
                                      const ClusterExpansion& estimate, ReportExtent extent) {
    const bool complete = extent == ReportExtent::Complete;
    // Page tests: "count > k" is blockTest(55 - 1 - k) against the threshold of 55.
    const auto breakAbove = [&w](int k) { w.blockTest(54 - k); };
    // Reads estimate.strata at the sample's index with no bounds check, so it needs an entry for
    // each stratum, in the same order.
    for (std::size_t h = 0; h < sample.strata.size(); ++h) {
        const ClusterStratum& stratum = sample.strata[h];
        const ClusterStratumEstimate& e = estimate.strata[h];
        breakAbove(54);
        w.text(stratum.id)
            .spc(4)
            .number(stratum.universeClusters, "###,###,###", 11)
            .spc(2)
            .number(static_cast<double>(stratum.sampleClusters), "##,###", 6);
        // In the complete report these two figures wait for the totals row below the stratum's
        // clusters.
        if (!complete) {
            w.spc(4);
            writeValueSum(w, e.sampleTotal, 11);
            w.spc(2).number(e.total, "##,###,###,###", 14);
        }
        w.endLine();
        w.addLines(1);
        if (!complete) {
            continue;
        }
        for (const SampledCluster& cluster : stratum.clusters) {
            // The limit is one line higher than for a stratum row, so a cluster row may still be
            // written at a count of 55, where a stratum row would break.
            breakAbove(55);
            // A cluster has a single count, its items reviewed, which fills both the universe and
            // the sample size column.
            w.spc(2)
                .text(cluster.id)
                .spc(3)
                .number(cluster.itemsReviewed, "##,###,###", 10)
                .spc(1)
                .number(cluster.itemsReviewed, "###,###", 7)
                .spc(2)
                .number(cluster.value, "##,###,###.00", 13)
                .endLine();
            w.addLines(1);
        }
        // Tested once for the totals row and the blank line after it, so that they stay together:
        // from a count of 52 they lead to 54, or to 55 in a text file.
        breakAbove(52);
        w.text("      STRATUM TOTALS")
            .spc(9)
            .number(e.itemsReviewed, "###,###,###", 11)
            .spc(1)
            .number(e.itemsReviewed, "###,###", 7)
            .spc(4);
        // Four blanks and 11 columns end at column 63, just as the two blanks and 13 columns of
        // the cluster rows do.
        writeValueSum(w, e.sampleTotal, 11);
        w.spc(2).number(e.total, "##,###,###,###", 14);
        // The text file's copy of this row ends in two blanks and counts as two lines.
        if (w.toTextFile()) {
            w.spc(2);
        }
        w.endLine();
        w.addLines(w.toTextFile() ? 2 : 1);
        w.endLine();
        w.addLines(1);
    }

    // The closing block counts twelve lines and has no further page test, so this one must leave
    // room for all of it: started at 43, it ends at 55. A line added below means lowering both
    // numbers.
    breakAbove(w.toTextFile() ? 44 : 43);
    w.text(" ").endLine();
    w.addLines(1);
    w.text("STRATA TOTALS")
        .spc(16)
        .number(estimate.universeClusters, "###,###,###", 11)
        .spc(2)
        .number(static_cast<double>(estimate.sampleClusters), "##,###", 6)
        .endLine();
    w.addLines(1);
    w.text("CLUSTER UNIT TOTALS")
        .spc(10)
        .number(estimate.itemsReviewed, "###,###,###", 11)
        .spc(2)
        .number(estimate.itemsReviewed, "##,###", 6)
        .spc(2);
    writeValueSum(w, estimate.sampleTotal, 13);
    w.endLine();
    w.addLines(1);
    w.text("OVERALL POINT ESTIMATE").spc(42).number(estimate.total, kLimitPicture, 15).endLine();
    w.addLines(1);
    w.text("OVERALL STANDARD ERROR")
        .spc(42)
        .number(estimate.standardError, kLimitPicture, 15)
        .endLine();
    w.addLines(1);
    w.endLine();
    w.addLines(1);
    w.text("CONFIDENCE LEVEL")
        .spc(6)
        .text("---80 PERCENT--")
        .spc(6)
        .text("---90 PERCENT--")
        .spc(6)
        .text("---95 PERCENT--")
        .endLine();
    w.addLines(1);
    // The limits are held by confidence level but printed by kind, so they are regrouped into one
    // array for each row.
    std::array<double, 3> lower{}, upper{}, precision{};
    for (std::size_t i = 0; i < 3; ++i) {
        lower[i] = estimate.limits[i].lower;
        upper[i] = estimate.limits[i].upper;
        precision[i] = estimate.limits[i].precision;
    }
    writeThreeLevels(w, "LOWER LIMIT", 11, lower, kLimitPicture);
    writeThreeLevels(w, "UPPER LIMIT", 11, upper, kLimitPicture);
    writeThreeLevels(w, "PRECISION AMOUNT", 6, precision, kLimitPicture);
    w.text("PRECISION PERCENT").spc(14);
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            w.spc(15);
        }
        // The percentage is the precision relative to the overall point estimate; when none comes
        // back, a plain 0 is printed. Gaps of 15 blanks with 6 columns advance by 21, like the 6
        // and 15 of the rows above, which keeps each percentage under its level.
        const auto percent = stats::PrecisionPercent(precision[i], estimate.total);
        w.field(percent ? platform::formatNumber(*percent, "###.00%") : "0", 6);
    }
    w.endLine();
    w.addLines(1);
    writeThreeLevels(w, "Z-VALUE USED", 10, stats::kNormalZ, "#.000000000000");
}

} // namespace tolvane::appraisal::variable
