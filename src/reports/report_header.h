// The heading block at the top of every report and every printed page:
//   1  "Windows TOLVANE", centred
//   2  "Statistical Software", centred
//   3  "Date: " m/d/yyyy, blanks, the report's title, blanks, "Time: " h:mm
//   4… the report's own lines (for the appraisals: the audit name centred, an empty line, the
//      data file centred, an empty line)
// The date and the time are read from the platform clock, each when its item is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane::reports {

class ReportWriter;

// One line of the heading after the date line.
struct HeadingLine {
    enum class Placement {
        Centred,        // Tab(Int((80 - Len) × 0.5)), the text
        FromColumnOne,  // the text from column 1
        Empty,          // an empty line
        ZoneThenCentred // a zone advance (column 15), then as Centred: a text that would start
                        // left of column 15 goes to the next line at its centring column
    };
    Placement placement = Placement::Empty;
    std::string text;

    static HeadingLine centred(std::string text) { return {Placement::Centred, std::move(text)}; }
    static HeadingLine fromColumnOne(std::string text) {
        return {Placement::FromColumnOne, std::move(text)};
    }
    static HeadingLine empty() { return {Placement::Empty, {}}; }
    static HeadingLine zoneThenCentred(std::string text) {
        return {Placement::ZoneThenCentred, std::move(text)};
    }
};

struct ReportHeader {
    std::string title;         // "VARIABLE UNRESTRICTED APPRAISAL"
    int blanksBeforeTitle = 9; // after the date
    int blanksAfterTitle = 14; // before "Time: "
    std::vector<HeadingLine> linesAfterDate;
    // Columns added to the centring column of the centred lines (one report centres its
    // heading two columns further right).
    int centringShift = 0;
    // The line count after the heading; by default the number of lines it wrote (7 for the
    // appraisal heading).  Reports that count only their body lines set 0.
    std::optional<int> lineCountAfter;

    // The appraisal reports' heading: lines 4 to 7 are "AUDIT/REVIEW: " and the audit name
    // centred, an empty line, "DATA FILE USED: " and the data file's full path centred (a path of
    // more than 64 characters starts in column 1 and runs past column 80), an empty line.
    static ReportHeader appraisal(std::string title, int blanksBeforeTitle, int blanksAfterTitle,
                                  const std::string& auditName, const std::string& dataFileName);
};

// Writes the heading and sets the writer's line count (see ReportHeader::lineCountAfter).
void writeReportHeader(ReportWriter& writer, const ReportHeader& header);

// Installs the heading on the writer, so that page breaks write it again.
void useReportHeader(ReportWriter& writer, ReportHeader header);

} // namespace tolvane::reports
