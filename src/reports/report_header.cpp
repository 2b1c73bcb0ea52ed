/*
 * Lays out the block that starts a report page: two centred lines, the line with date, title and
 * time, then the report's own lines in order. A ReportHeader is plain data, filled here for the
 * appraisals or by a caller. useReportHeader wraps it in a callback that the writer runs for its
 * first heading and again at page breaks. Installing it prints nothing, so the first heading has
 * to be asked for.
 */
#include "reports/report_header.h"

#include "platform/basic/clock.h"
#include "platform/format/date_picture.h"
#include "reports/report_writer.h"

namespace tolvane::reports {

ReportHeader ReportHeader::appraisal(std::string title, int blanksBeforeTitle, int blanksAfterTitle,
                                     const std::string& auditName,
                                     const std::string& dataFileName) {
    ReportHeader header;
    header.title = std::move(title);
    header.blanksBeforeTitle = blanksBeforeTitle;
    header.blanksAfterTitle = blanksAfterTitle;
    header.linesAfterDate = {
        HeadingLine::centred("AUDIT/REVIEW: " + auditName), HeadingLine::empty(),
        HeadingLine::centred("DATA FILE USED: " + dataFileName), HeadingLine::empty()};
    return header;
}

void writeReportHeader(ReportWriter& writer, const ReportHeader& header) {
    writer.centred("Windows TOLVANE", header.centringShift).endLine();
    writer.centred("Statistical Software", header.centringShift).endLine();
    writer.text("Date: " + platform::formatDateTime(platform::clockNow(), "m/d/yyyy"))
        .spc(header.blanksBeforeTitle)
        .text(header.title)
        .spc(header.blanksAfterTitle)
        .text("Time: " + platform::formatDateTime(platform::clockNow(), "h:mm"))
        .endLine();
    for (const HeadingLine& line : header.linesAfterDate) {
        switch (line.placement) {
        case HeadingLine::Placement::Centred:
            writer.centred(line.text, header.centringShift);
            break;
        case HeadingLine::Placement::FromColumnOne:
            writer.text(line.text);
            break;
        case HeadingLine::Placement::Empty:
            break;
        case HeadingLine::Placement::ZoneThenCentred:
            writer.nextZone().centred(line.text, header.centringShift);
            break;
        }
        writer.endLine();
    }
    // The 3 stands for the two centred lines and the date line; the four appraisal entries make it
    // 7. value_or tests presence, not value, so an explicit 0 is kept.
    writer.setLineCount(
        header.lineCountAfter.value_or(3 + static_cast<int>(header.linesAfterDate.size())));
}

// The callback owns its header, because page breaks run it long after the caller's object may be
// gone.
void useReportHeader(ReportWriter& writer, ReportHeader header) {
    writer.setHeading(
        [header = std::move(header)](ReportWriter& w) { writeReportHeader(w, header); });
}

} // namespace tolvane::reports
