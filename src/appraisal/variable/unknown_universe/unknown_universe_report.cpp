/*
 * Lays out the appraisal as a fixed-column page and sends it to the chosen destination. A request
 * sets heading, layout and failure messages; a body function then writes the input figures and the
 * estimation table through the report writer. Nothing is computed anew except the precision
 * percents, so the inputs and the appraisal passed in must belong together. Column positions come
 * from label lengths plus counted blanks, so changing a label means recounting its row.
 */
#include "appraisal/variable/unknown_universe/unknown_universe_report.h"

#include "appraisal/variable/level_row.h"
#include "platform/format/number_picture.h"
#include "reports/report_writer.h"
#include "stats/normal_limits.h"

#include <optional>

namespace tolvane::appraisal::variable {

namespace {

constexpr const char* kCount = "###,###,###";
constexpr const char* kMean = "###,###.00";
constexpr const char* kEstimate = "###,###,###,###";

} // namespace

reports::ReportRequest unknownUniverseReportRequest(const UnknownUniverseReportRequest& request) {
    using reports::HeadingLine;
    // The destination is copied from the request first; the settings that follow are laid over
    // that result.
    reports::ReportRequest report = reports::destinationsOf(request);
    report.layout.numberedPages = false;
    report.layout.textFileRepeatsHeading = false;
    report.heading.title = " VARIABLE APPRAISAL WITH UNKNOWN UNIVERSE SIZE";
    report.heading.blanksBeforeTitle = 3;
    report.heading.blanksAfterTitle = 4;
    report.heading.centringShift = 2;
    // The audit name is not checked here: an empty one leaves the caption standing alone.
    report.heading.linesAfterDate = {HeadingLine::centred("AUDIT/REVIEW: " + request.auditName),
                                     HeadingLine::empty()};
    report.messages.noName = "The program cannot open your output file.";
    report.messages.cannotOpen = "The program cannot open your output file.";
    report.messages.cannotWrite = "The program cannot output the results to your output file.";
    return report;
}

void writeUnknownUniverseReportBody(reports::ReportWriter& w, const UnknownUniverseInputs& in,
                                    const UnknownUniverseAppraisal& a) {
    w.text("   = = = = = = = = = = = = = = = = I N P U T = = = = = = = = = = = = = = = =")
        .endLine();
    w.spc(40).text("SAMPLE TO").spc(13).text("SAMPLE FOR").endLine();
    w.spc(35).text("ESTIMATE POPULATION").spc(4).text("VARIABLE APPRAISAL").endLine();
    // Only the first sample has a universe to print, since that of the second is what the
    // appraisal estimates. Label and blanks fill 40 columns (11 + 29), so the count's field ends
    // in column 51.
    w.text("   UNIVERSE").spc(29).number(in.universe1, kCount, 11).endLine();
    w.text("   SAMPLE").spc(31).number(in.sample1, kCount, 11);
    w.spc(11).number(in.sample2, kCount, 11).endLine();
    // The mean fields end in columns 54 and 76, three past the count fields at 51 and 73. Those
    // three columns take the point and two decimals, which keeps the units of counts and means
    // under each other.
    w.text("   MEAN").spc(37).number(in.mean1, kMean, 10);
    w.spc(12).number(in.mean2, kMean, 10).endLine();
    w.text("   STANDARD DEVIATION").spc(23).number(in.stdDev1, kMean, 10);
    w.spc(12).number(in.stdDev2, kMean, 10).endLine();
    w.endLine();

    w.text("   = = = = = = = = = = = = =  E S T I M A T I O N  = = = = = = = = = = = = =")
        .endLine();
    w.text("                      80% CONFIDENCE      90% CONFIDENCE      95% CONFIDENCE")
        .endLine();
    // Fields of 15 ending in columns 36, 56 and 76 (the percents: fields of 6 ending there).
    using platform::formatNumber;
    // A field width of 15 with 5 blanks between fields gives the step of 20 from one level to the
    // next.
    const LevelRowLayout wide{15, 5};
    // Label length and blanks must add up to 21 for the first field to end in column 36: "   LOWER
    // LIMIT" has 14 characters and takes 7 blanks. The value is asked for by level index, 0 to 2.
    const auto row = [&](const char* label, int blanks, const auto& value) {
        writeLevelRow(w, label, blanks,
                      {formatNumber(value(0), kEstimate), formatNumber(value(1), kEstimate),
                       formatNumber(value(2), kEstimate)},
                      wide);
    };
    // The point estimate and the standard error do not depend on the confidence level, so their
    // level index is ignored and the same figure stands in all three columns.
    row("   POINT ESTIMATE", 4, [&](std::size_t) { return a.total; });
    row("   STANDARD ERROR", 4, [&](std::size_t) { return a.stdError; });
    row("   LOWER LIMIT", 7, [&](std::size_t l) { return a.limits[l].lower; });
    row("   UPPER LIMIT", 7, [&](std::size_t l) { return a.limits[l].upper; });
    row("   PRECISION AMOUNT", 2, [&](std::size_t l) { return a.limits[l].precision; });
    // A percent of a zero total has no meaning. The row then keeps its label but shows no figures,
    // so the table has the same number of lines either way.
    if (a.total > 0) {
        std::array<std::string, 3> percents;
        for (std::size_t level = 0; level < 3; ++level) {
            percents[level] = formatNumber(
                stats::PrecisionPercent(a.limits[level].precision, a.total).value_or(0.0),
                "###.00%");
        }
        // The narrower fields need other numbers for the same columns: 20 characters of label, 10
        // blanks and a field of 6 reach column 36, and 14 + 6 keeps the step of 20.
        writeLevelRow(w, "   PRECISION PERCENT", 10, percents, {6, 14});
    } else {
        w.text("   PRECISION PERCENT").spc(10).endLine();
    }
    // The quantiles are read by the same indices as the limits, so both arrays must keep one order
    // of levels.
    writeLevelRow(w, "   Z-VALUE USED", 6,
                  {formatNumber(stats::kNormalZ[0], "#.000000000000"),
                   formatNumber(stats::kNormalZ[1], "#.000000000000"),
                   formatNumber(stats::kNormalZ[2], "#.000000000000")},
                  wide);
    if (w.toTextFile()) {
        w.endLine();
    }
}

Status writeUnknownUniverseReport(const UnknownUniverseReportRequest& request,
                                  const UnknownUniverseInputs& inputs,
                                  const UnknownUniverseAppraisal& appraisal) {
    return reports::writeReport(unknownUniverseReportRequest(request),
                                [&](reports::ReportWriter& writer) {
                                    // The figures are captured by reference, so the body has to
                                    // run before this call returns.
                                    writeUnknownUniverseReportBody(writer, inputs, appraisal);
                                });
}

} // namespace tolvane::appraisal::variable
