#include "appraisal/variable/unknown_universe/unknown_universe_report.h"

#include "platform/format/number_picture.h"
#include "reports/report_writer.h"
#include "stats/normal_limits.h"

#include <optional>

namespace tolvane::appraisal::variable {

namespace {

constexpr const char* kCount = "###,###,###";
constexpr const char* kMean = "###,###.00";
constexpr const char* kEstimate = "###,###,###,###";

// A row of the estimation block: its label padded to column 21, then three fields of 15 with
// five blanks between them, ending in columns 36, 56 and 76.
template <class Value>
void estimationRow(reports::ReportWriter& w, const char* label, int blanks, Value value) {
    w.text(label).spc(blanks);
    for (std::size_t level = 0; level < 3; ++level) {
        if (level > 0) {
            w.spc(5);
        }
        w.number(value(level), kEstimate, 15);
    }
    w.endLine();
}

} // namespace

reports::ReportRequest unknownUniverseReportRequest(const UnknownUniverseReportRequest& request) {
    using reports::HeadingLine;
    reports::ReportRequest report;
    report.device = request.device;
    report.textFilePath = request.reportFileName;
    report.printer = request.printer;
    report.layout.numberedPages = false;
    report.layout.textFileRepeatsHeading = false;
    report.heading.title = " VARIABLE APPRAISAL WITH UNKNOWN UNIVERSE SIZE";
    report.heading.blanksBeforeTitle = 3;
    report.heading.blanksAfterTitle = 4;
    report.heading.centringShift = 2;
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
    w.text("   UNIVERSE").spc(29).number(in.universe1, kCount, 11).endLine();
    w.text("   SAMPLE").spc(31).number(in.sample1, kCount, 11);
    w.spc(11).number(in.sample2, kCount, 11).endLine();
    w.text("   MEAN").spc(37).number(in.mean1, kMean, 10);
    w.spc(12).number(in.mean2, kMean, 10).endLine();
    w.text("   STANDARD DEVIATION").spc(23).number(in.stdDev1, kMean, 10);
    w.spc(12).number(in.stdDev2, kMean, 10).endLine();
    w.endLine();

    w.text("   = = = = = = = = = = = = =  E S T I M A T I O N  = = = = = = = = = = = = =")
        .endLine();
    w.text("                      80% CONFIDENCE      90% CONFIDENCE      95% CONFIDENCE")
        .endLine();
    estimationRow(w, "   POINT ESTIMATE", 4, [&](std::size_t) { return a.total; });
    estimationRow(w, "   STANDARD ERROR", 4, [&](std::size_t) { return a.stdError; });
    estimationRow(w, "   LOWER LIMIT", 7, [&](std::size_t l) { return a.limits[l].lower; });
    estimationRow(w, "   UPPER LIMIT", 7, [&](std::size_t l) { return a.limits[l].upper; });
    estimationRow(w, "   PRECISION AMOUNT", 2,
                  [&](std::size_t l) { return a.limits[l].precision; });
    w.text("   PRECISION PERCENT").spc(10);
    if (a.total > 0) {
        for (std::size_t level = 0; level < 3; ++level) {
            if (level > 0) {
                w.spc(14);
            }
            const std::optional<double> percent =
                stats::PrecisionPercent(a.limits[level].precision, a.total);
            w.number(percent.value_or(0.0), "###.00%", 6);
        }
    }
    w.endLine();
    w.text("   Z-VALUE USED").spc(6);
    for (std::size_t level = 0; level < 3; ++level) {
        if (level > 0) {
            w.spc(5);
        }
        w.number(stats::kNormalZ[level], "#.000000000000", 15);
    }
    w.endLine();
    if (w.toTextFile()) {
        w.endLine();
    }
}

Status writeUnknownUniverseReport(const UnknownUniverseReportRequest& request,
                                  const UnknownUniverseInputs& inputs,
                                  const UnknownUniverseAppraisal& appraisal) {
    return reports::writeReport(unknownUniverseReportRequest(request),
                                [&](reports::ReportWriter& writer) {
                                    writeUnknownUniverseReportBody(writer, inputs, appraisal);
                                });
}

} // namespace tolvane::appraisal::variable
