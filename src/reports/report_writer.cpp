/*
 * Builds report lines in a buffer and sends each finished one to the text file or the printer.
 * Text and blanks go through append, which keeps column_ in step with line_; emitLine passes the
 * line on and returns to column 1. Lines are not counted here: the heading and the body maintain
 * lineCount_, and blockTest and pageEnd rely on it. finish() closes the report and has to be
 * called for the file to be committed or the print document ended.
 */
#include "reports/report_writer.h"

#include "platform/format/number_picture.h"

#include <cmath>

namespace tolvane::reports {

namespace {
constexpr int kZoneWidth = 14;
constexpr int kReportWidth = 80;
constexpr int kPageLineBlanks = 60; // blanks before the zone advance of the page line
} // namespace

void setReportFont(platform::PrinterSink& printer) {
    printer.setFont(kReportFontFamily, kReportFontSize);
}

int displayLength(std::string_view text) {
    int length = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter
        // takes one column.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++length;
        }
    }
    return length;
}

ReportWriter::ReportWriter(std::unique_ptr<TextReportFile> file, PageLayout layout)
    : destination_(ReportDestination::TextFile), file_(std::move(file)),
      layout_(std::move(layout)) {}

ReportWriter::ReportWriter(platform::PrinterSink& printer, PageLayout layout)
    : destination_(ReportDestination::Printer), printer_(&printer), layout_(std::move(layout)) {}

ReportWriter::ReportWriter(ReportWriter&&) noexcept = default;
ReportWriter& ReportWriter::operator=(ReportWriter&&) noexcept = default;
ReportWriter::~ReportWriter() = default;

void ReportWriter::append(std::string_view text) {
    line_.append(text);
    column_ += displayLength(text);
}

void ReportWriter::emitLine() {
    if (file_) {
        file_->writeLine(line_);
    } else if (printer_ != nullptr) {
        printer_->printLine(line_);
    }
    line_.clear();
    column_ = 1;
}

ReportWriter& ReportWriter::tab(int n) {
    n = std::max(n, 1);
    // Being exactly at column n is not past it: no line is ended and no blank added.
    if (column_ > n) {
        emitLine();
    }
    return spc(n - column_);
}

ReportWriter& ReportWriter::spc(int n) {
    if (n > 0) {
        append(std::string(static_cast<std::size_t>(n), ' '));
    }
    return *this;
}

ReportWriter& ReportWriter::nextZone() {
    // Integer division finds the current zone: columns 1 to 14 all lead to 15, and column 15
    // itself leads to 29.
    const int nextZoneStart = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
    return spc(nextZoneStart - column_);
}

ReportWriter& ReportWriter::text(std::string_view text) {
    append(text);
    return *this;
}

ReportWriter& ReportWriter::field(std::string_view text, int width) {
    spc(width - displayLength(text));
    return this->text(text);
}

ReportWriter& ReportWriter::leftField(std::string_view text, int width) {
    // Cut after `width` characters (a UTF-8 sequence is one), never inside a sequence.
    int chars = 0;
    std::size_t end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // The cut falls on the lead byte of the first character too many, so the continuation
            // bytes of the last kept character stay with it.
            if (chars == width) {
                end = i;
                break;
            }
            ++chars;
        }
    }
    const std::string_view kept = text.substr(0, end);
    this->text(kept);
    return spc(width - displayLength(kept));
}

ReportWriter& ReportWriter::number(double value, std::string_view picture, int width) {
    return field(platform::formatNumber(value, picture), width);
}

ReportWriter& ReportWriter::centred(std::string_view text, int shift) {
    // floor matters once the text is wider than the page: 81 characters give -0.5, rounded to -1,
    // where a plain cast would give 0. tab() then raises a column below 1 to 1.
    const double start = std::floor((kReportWidth - displayLength(text)) * 0.5);
    tab(static_cast<int>(start) + shift);
    return this->text(text);
}

ReportWriter& ReportWriter::endLine() {
    emitLine();
    return *this;
}

ReportWriter& ReportWriter::blankLines(int n) {
    for (int i = 0; i < n; ++i) {
        emitLine();
    }
    return *this;
}

// The heading receives the writer as an argument instead of holding a reference to it, so it still
// works after the writer has been moved.
void ReportWriter::writeHeading() {
    if (heading_) {
        heading_(*this);
    }
}

bool ReportWriter::blockTest(int h) {
    // With the threshold at 55 and 50 lines counted, a block of 4 stays on the page and a block of
    // 5 breaks it.
    if (lineCount_ + h < layout_.pageThreshold) {
        return false;
    }
    pageBreak();
    return true;
}

// lineCount_ is not reset here; the heading callback has to set it, or the next block test breaks
// again at once.
void ReportWriter::pageBreak() {
    if (toPrinter()) {
        pageEnd();
        writeHeading();
    } else if (layout_.textFileRepeatsHeading) {
        writeHeading();
    }
}

void ReportWriter::pageEnd() {
    if (!toPrinter()) {
        return;
    }
    // The first empty line ends a line left open, as the report's own "print nothing" would.
    for (int line = lineCount_ + 1; line <= layout_.fillToLine; ++line) {
        emitLine();
    }
    if (column_ > 1) {
        emitLine(); // the page line stands on a line of its own
    }
    ++pageNumber_;
    const std::string number = platform::formatNumber(pageNumber_, "##");
    // From column 1, 60 blanks lead to column 61 and the zone advance to 71.
    spc(kPageLineBlanks).nextZone();
    if (layout_.pageNumberEndsAtColumn78) {
        // A one-digit number gets one blank, so "PAGE: " fills columns 72 to 77 and the digit
        // stands in 78; two digits get none and fill 77 and 78.
        spc(2 - displayLength(number));
    }
    text(layout_.pageWord).text(number).endLine();
    if (!lastPage_) {
        printer_->newPage();
    }
}

Status ReportWriter::finish() {
    // A repeated call answers success whatever the first one returned, so a failed commit shows
    // only in the first result.
    if (finished_) {
        return Status::success();
    }
    finished_ = true;
    if (column_ > 1) {
        emitLine();
    }
    if (toPrinter()) {
        if (layout_.numberedPages) {
            // Set before pageEnd() so that no empty page is started after the last one.
            lastPage_ = true;
            pageEnd();
        }
        printer_->endDocument();
        return Status::success();
    }
    return file_ ? file_->commit() : Status::success();
}

} // namespace tolvane::reports
