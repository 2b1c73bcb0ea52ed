/*
 * Lays out the complete report of a sampling run as lines of text: first the groups with their
 * units and totals, then one row for the unit chosen from each group. ReportComposer builds both
 * listings either as one unbroken page for a text file or as numbered pages for a printer. A
 * heading sets counter_, each call of line advances it, and the listings compare it with
 * kPageLimit to decide when to break, so a change to one of these shifts the page breaks. The
 * functions at the end return the lines or send them to a file or printer.
 */
#include "randomnumbers/rhc_complete_report.h"

#include "platform/basic/clock.h"
#include "platform/format/date_picture.h"
#include "platform/format/number_picture.h"
#include "reports/report_writer.h"
#include "reports/text_report_file.h"

namespace tolvane::randomnumbers {

namespace {

// A limit for counter_, not a number of lines on the page, because the counter starts below zero
// after a group heading. A printer page filled by one long group starts at -4 and takes 43 unit
// lines before the counter passes 38.
constexpr int kPageLimit = 38;
constexpr const char* kCountPicture = "##,###,###,##0";

// A negative count gives no blanks, so callers can subtract a text's length from a width without
// checking the result.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(std::max(n, 0)), ' ');
}

// `text` right-justified in `width` columns, whole when wider.
std::string inWidth(const std::string& text, int width) {
    return blanks(width - reports::displayLength(text)) + text;
}

// A text of 20 columns gives (80 - 20) / 2 = 30, hence 29 blanks, and starts in column 30; one of
// 80 columns or more starts at the left edge.
std::string centred(const std::string& text) {
    const int column = (80 - reports::displayLength(text)) / 2;
    return blanks(column - 1) + text;
}

std::string picture(double value, const char* pic) {
    return platform::formatNumber(value, pic);
}

// The identifier cut to `width` characters or filled with blanks to it.
std::string fitted(const std::string& id, int width) {
    std::string out;
    int points = 0;
    for (std::size_t i = 0; i < id.size(); ++i) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character. Counting only the other
        // bytes makes the cut fall between characters: "é" has two bytes but uses one of the
        // `width` places.
        if ((static_cast<unsigned char>(id[i]) & 0xC0U) != 0x80U) {
            if (points == width) {
                break;
            }
            ++points;
        }
        out.push_back(id[i]);
    }
    return out + blanks(width - points);
}

enum class Device { TextFile, Printer };
enum class Listing { Groups, Selected };

class ReportComposer {
public:
    ReportComposer(const RhcReportData& data, Device device) : data_(data), device_(device) {}

    // Meant for one call per composer, as the pages are moved out. The first page must exist
    // before anything is written, because line appends to the last page; the printer's first
    // heading uses it instead of adding another.
    std::vector<std::vector<std::string>> compose() {
        pages_.emplace_back();
        writeGroupListing();
        writeSelectedListing();
        return std::move(pages_);
    }

private:
    bool primary() const { return data_.kind == RhcUnitKind::Primary; }
    bool printer() const { return device_ == Device::Printer; }

    void line(std::string text = {}) {
        pages_.back().push_back(std::move(text));
        ++counter_;
    }

    void groupLine(int g) {
        line(blanks(25) + "********* GROUP " + picture(g, "###") + " *********");
    }
    void firstColumnHeading() {
        line(primary() ? "                                           PRIMARY UNIT    SECONDARY"
                       : "                                         SECONDARY UNIT    3RD STAGE");
    }
    // Inside a page, in the text file's heading and in the printer's heading the blanks before
    // "SIZE" differ by one.
    void secondColumnHeading(int blanksBeforeSize) {
        line(std::string("          ") +
             (primary() ? "PRIMARY UNIT IDENTIFICATION" : "SECONDARY UNIT IDENTIFICATION") +
             blanks(blanksBeforeSize) + "SIZE         UNIVERSE");
    }
    void underline() {
        line("          ==============================  =============  =============");
    }

    void heading(Listing listing, int g) {
        if (listing == Listing::Selected && !printer() && selectedHeadingDrawn_) {
            return;
        }
        if (printer()) {
            if (!firstPage_) {
                pages_.emplace_back();
            }
            firstPage_ = false;
            line();
        }
        line(centred("Windows TOLVANE"));
        line(centred("Statistical Software"));
        const platform::LocalDateTime now = platform::clockNow();
        line("Date: " + platform::formatDateTime(now, "m/d/yyyy") + blanks(6) +
             (primary() ? "GENERATION OF PRIMARY UNIT SAMPLE" + blanks(10)
                        : "GENERATION OF SECONDARY UNIT SAMPLE" + blanks(7)) +
             "Time: " + platform::formatDateTime(now, "h:mm"));
        if (listing == Listing::Groups) {
            line(centred("NAME OF INPUT FILE: " + data_.inputFileName));
            line();
            line(centred(primary() ? "GROUPS OF PRIMARY UNITS" : "GROUPS OF SECONDARY UNITS"));
            line();
            groupLine(g);
            firstColumnHeading();
            if (data_.style.earlierHeadingLine) {
                line(primary()
                         ? "          PRIMARY UNIT IDENTIFICATON           SIZE         UNIVERSE"
                         : "          SECONDARY UNIT IDENTIFICATON         SIZE         UNIVERSE");
            } else {
                secondColumnHeading(primary() ? (printer() ? 11 : 10) : 9);
            }
            underline();
            // Takes the heading's own lines out of the count. The lower start on the printer
            // allows one more unit line before a break than the text file gets.
            counter_ = printer() ? -4 : -3;
            return;
        }
        selectedHeadingDrawn_ = true;
        if (printer() && !data_.style.outputFileOnPrinter) {
            line();
        } else {
            line(centred("NAME OF OUTPUT FILE: " + data_.summaryFileName));
            line();
        }
        line(" FIRST SEED NUMBER: " + inWidth(picture(data_.firstSeed, "######.00"), 10) +
             "     SECOND SEED NUMBER: " + inWidth(picture(data_.secondSeed, "######.00"), 10));
        line();
        const auto unitCount = static_cast<double>(data_.units.size());
        // One unit is chosen from each group, so the number of groups is also the number of units
        // sampled.
        const auto groupCount = static_cast<double>(data_.selection->groups.size());
        line(std::string(primary() ? "     NUMBER OF PRIMARY UNITS IN THE POPULATION:"
                                   : "     NUMBER OF SECONDARY UNITS IN THE POPULATION:") +
             " " + inWidth(picture(unitCount, "#,##0"), 5));
        line(std::string(primary() ? "     NUMBER OF PRIMARY UNITS SAMPLED:"
                                   : "     NUMBER OF SECONDARY UNITS SAMPLED:") +
             blanks(11) + inWidth(picture(groupCount, "#,##0"), 5));
        line();
        line("                                                                        UNITS");
        line(primary()
                 ? "                             SECONDARY       PRIMARY                      IN"
                 : "                             3RD STAGE      SECONDARY                     IN");
        line(primary()
                 ? "PRIMARY UNIT ID               UNIVERSE      UNIT SIZE      GROUP SIZE   GROUP"
                 : "SECONDARY UNIT ID             UNIVERSE      UNIT SIZE      GROUP SIZE   GROUP");
        line("=========================  =============  =============  =============  =====");
        counter_ = printer() ? -2 : 0;
    }

    void footer() {
        if (!printer()) {
            return;
        }
        // Fills the page to fillLine before the page number. The blanks go straight into the page
        // and leave counter_ as it is until the next heading resets it. With counter_ at 36 and
        // fillLine 40, four are added; a counter_ at or past fillLine adds none.
        for (int k = counter_ + 1; k <= data_.style.fillLine; ++k) {
            pages_.back().emplace_back();
        }
        ++pageNumber_;
        pages_.back().push_back(blanks(70) + "Page:" + inWidth(picture(pageNumber_, "##"), 2));
    }

    // A new page (printer) or a repeated heading after a blank line (text file).
    void breakPage(Listing listing, int g) {
        if (printer()) {
            footer();
        } else {
            line();
        }
        heading(listing, g);
    }

    void writeGroupListing() {
        const RhcSelection& selection = *data_.selection;
        for (std::size_t gi = 0; gi < selection.groups.size(); ++gi) {
            const RhcGroup& group = selection.groups[gi];
            const int g = static_cast<int>(gi) + 1;
            if (g == 1) {
                // A later group starts on the current page only while counter_ is at most 29. That
                // leaves room for the blank line, four heading lines, one unit, and the blank and
                // totals lines after it.
                heading(Listing::Groups, g);
            } else if (counter_ + 9 > kPageLimit) {
                breakPage(Listing::Groups, g);
            } else {
                line();
                groupLine(g);
                firstColumnHeading();
                secondColumnHeading(primary() ? 10 : 8);
                underline();
            }
            // Totals are kept exact and rounded once, for the line that shows them.
            double sizeTotal = 0.0;
            long long subUnitTotal = 0;
            for (std::int32_t p = group.firstPosition; p < group.firstPosition + group.unitCount;
                 ++p) {
                // Tested before each unit rather than after it, so a page is not begun without a
                // unit to put on it. The blank and totals lines after the loop are not tested and
                // may run past the limit.
                if (counter_ > kPageLimit) {
                    breakPage(Listing::Groups, g);
                }
                // The order list holds unit indexes, and a group owns a consecutive stretch of it:
                // firstPosition 4 with unitCount 3 means the units at order[4], order[5] and
                // order[6].
                const auto& unit = data_.units[static_cast<std::size_t>(
                    selection.order[static_cast<std::size_t>(p)])];
                // The id goes out uncut and unfilled. The figures line up with the totals, which
                // end in columns 55 and 70, when the id takes 30 columns: 10 + 30 + 1 + 14 = 55.
                line(blanks(10) + unit.id + " " + inWidth(picture(unit.size, kCountPicture), 14) +
                     " " + inWidth(picture(unit.subUnitCount, kCountPicture), 14));
                sizeTotal += unit.size;
                subUnitTotal += unit.subUnitCount;
            }
            line();
            line(blanks(15) + "GROUP TOTALS:" + inWidth(picture(group.unitCount, "###"), 3) +
                 blanks(9) + inWidth(picture(sizeTotal, kCountPicture), 15) + blanks(2) +
                 inWidth(picture(static_cast<double>(subUnitTotal), kCountPicture), 13));
        }
        footer();
    }

    void writeSelectedListing() {
        // Both listings share the text file's single page, so a blank line parts them; on the
        // printer the heading opens a new page.
        if (!printer()) {
            line();
        }
        heading(Listing::Selected, 0);
        const RhcSelection& selection = *data_.selection;
        for (const RhcGroup& group : selection.groups) {
            if (counter_ > kPageLimit && printer()) {
                footer();
                heading(Listing::Selected, 0);
            }
            const auto& unit = data_.units[static_cast<std::size_t>(group.chosenUnit)];
            line(fitted(unit.id, 25) + inWidth(picture(unit.subUnitCount, kCountPicture), 15) +
                 blanks(2) + inWidth(picture(unit.size, kCountPicture), 13) + blanks(2) +
                 inWidth(picture(group.size, kCountPicture), 13) + blanks(3) +
                 inWidth(picture(group.unitCount, "###0"), 4));
        }
        footer();
    }

    const RhcReportData& data_;
    Device device_;
    std::vector<std::vector<std::string>> pages_;
    int counter_ = 0;
    int pageNumber_ = 0;
    bool firstPage_ = true;
    bool selectedHeadingDrawn_ = false;
};

} // namespace

// For the text file no page is added after the first, so the front page is the entire text.
std::vector<std::string> rhcCompleteReportText(const RhcReportData& data) {
    auto pages = ReportComposer(data, Device::TextFile).compose();
    return std::move(pages.front());
}

std::vector<std::vector<std::string>> rhcCompleteReportPages(const RhcReportData& data) {
    return ReportComposer(data, Device::Printer).compose();
}

Status writeRhcCompleteReportText(const std::string& path, const RhcReportData& data) {
    reports::TextFileMessages messages;
    messages.noName = "No text file has been named for the complete output.  Choose \"Text "
                      "File\" under \"Complete Output To\" again and give the file a name.";
    // The report is composed only once the file has been created, and the status of commit is what
    // the caller learns about the writing.
    auto file = reports::TextReportFile::create(path, messages);
    if (!file) {
        return Error{file.error()};
    }
    for (const std::string& line : rhcCompleteReportText(data)) {
        (*file)->writeLine(line);
    }
    return (*file)->commit();
}

void printRhcCompleteReport(platform::PrinterSink& printer, const RhcReportData& data) {
    printer.setFont(data.style.printerFont, reports::kReportFontSize);
    const auto pages = rhcCompleteReportPages(data);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Page breaks go between pages only, so none precedes the first page or follows the last.
        if (p > 0) {
            printer.newPage();
        }
        for (const std::string& line : pages[p]) {
            printer.printLine(line);
        }
    }
    if (data.style.endDocument) {
        printer.endDocument();
    }
}

} // namespace tolvane::randomnumbers
