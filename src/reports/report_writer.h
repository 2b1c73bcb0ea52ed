// The 80-column report page: one writer per destination (the text file or the printer) that
// lays out items in columns, counts the lines of a printed page, ends and numbers pages and
// writes the page heading again where a page breaks.  A report body is written once against
// this class; for the few places where the two copies of a report differ it asks destination().
#pragma once

#include "platform/printer_sink.h"
#include "platform/result.h"
#include "reports/text_report_file.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tolvane::reports {

enum class ReportDestination { TextFile, Printer };

// The font every printed report uses.
inline constexpr const char* kReportFontFamily = "courier new";
inline constexpr int kReportFontSize = 12;

// A count as the figure that ReportWriter::number pictures.
inline double count(std::int64_t n) {
    return static_cast<double>(n);
}

// Sets the report font on the printer; a run does this at its start, whatever its destination.
void setReportFont(platform::PrinterSink& printer);

// What the reports of the program vary in their pages.  The defaults are those of the appraisal
// reports: a block test against 55, pages filled to line 58, "PAGE: " with the number ending in
// column 78, and the heading written again in the text file where a test breaks the page.
struct PageLayout {
    int pageThreshold = 55;    // blockTest(h) breaks the page when line count + h >= this
    int fillToLine = 58;       // a page end prints empty lines for counts up to this line
    bool numberedPages = true; // false: printed pages end with no page line (one-page reports)
    std::string pageWord = "PAGE: ";
    // true: the number ends in column 78 ("PAGE: " from column 72 for pages 1-9, 71 from 10);
    // false: the word always starts in column 71 and the number follows it ("Page: 1").
    bool pageNumberEndsAtColumn78 = true;
    bool textFileRepeatsHeading = true; // a triggered block test writes the heading in the file
};

class ReportWriter;
using HeadingWriter = std::function<void(ReportWriter&)>;

class ReportWriter {
public:
    // A writer to the text file (which it owns and commits in finish()).
    ReportWriter(std::unique_ptr<TextReportFile> file, PageLayout layout = {});
    // A writer to the printer (which must outlive it).
    ReportWriter(platform::PrinterSink& printer, PageLayout layout = {});

    ReportWriter(ReportWriter&&) noexcept;
    ReportWriter& operator=(ReportWriter&&) noexcept;
    ~ReportWriter();

    ReportDestination destination() const { return destination_; }
    bool toPrinter() const { return destination_ == ReportDestination::Printer; }
    bool toTextFile() const { return destination_ == ReportDestination::TextFile; }
    const PageLayout& layout() const { return layout_; }

    // --- Column model (columns count from 1; the line stays open until endLine) ---

    // The column the next character goes to.
    int column() const { return column_; }
    // Continues at column n; when the line is already past n, at column n of the next line.
    // n below 1 counts as 1.
    ReportWriter& tab(int n);
    // n blanks; nothing for n <= 0.
    ReportWriter& spc(int n);
    // Continues at the start of the next print zone (zones of 14 columns from columns 1, 15,
    // 29, 43, 57, 71, ...; from column 1 the next zone is column 15).
    ReportWriter& nextZone();
    ReportWriter& text(std::string_view text);
    // Spc(width - Len(text)) and then text: the text ends in the field's last column, or is
    // written whole, with no blanks, when it is as wide as the field or wider.
    ReportWriter& field(std::string_view text, int width);
    // The first `width` characters of the text, then blanks: the text fills exactly `width`
    // columns, left-justified, whatever its length.
    ReportWriter& leftField(std::string_view text, int width);
    // The value formatted by its picture (platform/format), right-justified in `width`.
    ReportWriter& number(double value, std::string_view picture, int width);
    // Tab(Int((80 - Len(text)) × 0.5) + shift) and then text: a 20-character text starts at
    // column 30 (shift 0), one of 81 characters or more at column 1.
    ReportWriter& centred(std::string_view text, int shift = 0);
    // Ends the current line; on an empty line this writes an empty line.
    ReportWriter& endLine();
    // endLine() n times.
    ReportWriter& blankLines(int n);

    // --- Page model ---

    // The lines counted on the current page (for the text file: since the last heading).  The
    // reports count as they print, so the count is theirs to keep: the heading sets it, the body
    // adds to it.
    int lineCount() const { return lineCount_; }
    void setLineCount(int count) { lineCount_ = count; }
    void addLines(int count) { lineCount_ += count; }
    int pageNumber() const { return pageNumber_; }
    bool lastPage() const { return lastPage_; }
    void setLastPage(bool last) { lastPage_ = last; }

    // The heading written at the top of the report and after every page break.
    void setHeading(HeadingWriter heading) { heading_ = std::move(heading); }
    // The heading installed (so that a report can wrap it for its later pages).
    const HeadingWriter& heading() const { return heading_; }
    void writeHeading();

    // Before a block of h lines: when line count + h >= the page threshold, breaks the page
    // (printer: page end and heading; text file: the heading again, when the layout says so)
    // and answers true.
    bool blockTest(int h);
    // Printer: page end (starting a new page) and the heading.  Text file: the heading, when the
    // layout repeats it, straight after the last line.
    void pageBreak();
    // Printer only (nothing on the text file): empty lines for counts line count + 1 to the
    // fill line, the page number raised by 1 and printed, and, unless this is the last page,
    // a new page.
    void pageEnd();

    // Ends the report: an open line is ended; the printer gets its last page end (numbered
    // layouts) and the end of the document; the text file is completed and renamed into place.
    // Once only; the text file's failure comes back as the message.
    Status finish();

private:
    void append(std::string_view text);
    void emitLine();

    ReportDestination destination_;
    std::unique_ptr<TextReportFile> file_;
    platform::PrinterSink* printer_ = nullptr;
    PageLayout layout_;
    HeadingWriter heading_;
    std::string line_;
    int column_ = 1;
    int lineCount_ = 0;
    int pageNumber_ = 0;
    bool lastPage_ = false;
    bool finished_ = false;
};

// Characters of a text as the columns count them (a UTF-8 sequence is one character).
int displayLength(std::string_view text);

} // namespace tolvane::reports
