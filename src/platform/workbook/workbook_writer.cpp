// Writing .xlsx workbooks with libxlsxwriter.  The cells are kept until save(), which builds the
// file beside the target under a temporary name and renames it into place when it is complete.
#include "platform/workbook/workbook.h"
#include "platform/workbook/xlsx_reader.h"
#include "platform/workbook/zip_package.h"

#include "platform/files/whole_file.h"

#include <sys/resource.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace tolvane::platform::workbook {

namespace {

namespace files = platform::files;

// Walks the text one encoded character at a time: the lead byte gives the length, and the bytes
// after it must be continuation bytes. An empty text is valid. writeText() and sheetNameProblem()
// turn down text that fails here, before libxlsxwriter is handed it.
bool isValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE2 >>
        // 4 is 0xE, so three. A stray continuation byte such as 0x80 fits no pattern and gives 0.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Length 0 must end the walk here, since `i` would otherwise never move on. The second
        // test keeps the loop below inside the text when its last character is cut off: 0xE2 0x82
        // alone needs 3 bytes and has 2.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Makes the key by which save() finds names that differ only in case. It works byte by byte, and
// the cast to unsigned char is needed because std::tolower is undefined for negative values.
std::string lowered(const std::string& text) {
    std::string result = text;
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// What a spreadsheet accepts as a sheet name; nothing when the name is fine.
std::optional<std::string> sheetNameProblem(const std::string& name) {
    if (name.empty())
        return "a sheet has no name";
    if (!isValidUtf8(name))
        return "the sheet name \"" + name + "\" is not valid text";
    if (name.find_first_of(":\\/?*[]") != std::string::npos)
        return "the sheet name \"" + name + "\" holds one of : \\ / ? * [ ]";
    // front() and back() need a name that is not empty, which the first check has settled.
    if (name.front() == '\'' || name.back() == '\'')
        return "the sheet name \"" + name + "\" begins or ends with an apostrophe";
    // The limit counts characters, not bytes: each byte that is not a continuation byte starts
    // one, so "é" (0xC3 0xA9) counts once. This relies on the UTF-8 check above.
    std::size_t characters = 0;
    for (char c : name)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    if (characters > 31)
        return "the sheet name \"" + name + "\" is longer than 31 characters";
    return std::nullopt;
}

// Why libxlsxwriter failed, in the words every other output uses: a failure of the file system
// while the file was assembled (a full disk, a quota, an input or output error) is the system's
// own reason, as the text files give it, not the zip library's code.
std::string failureText(lxw_error failure, int reason) {
    // `reason` is the errno left by closing the workbook. It is used just for the failures that
    // come from files, and only when it is not 0; otherwise the library's own text is given.
    switch (failure) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return "out of memory";
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (reason != 0)
            return std::strerror(reason);
        break;
    default:
        break;
    }
    return lxw_strerror(failure);
}

// Names a cell for an error message, also when its place is out of range: letters are asked for
// only when the column has some. Row 5, column 28 gives "AB5"; row 5, column 20000 gives "row 5,
// column 20000".
std::string cellName(int row, int column) {
    return column >= 1 && column <= kMaxColumns
               ? columnLetters(column) + std::to_string(row)
               : "row " + std::to_string(row) + ", column " + std::to_string(column);
}

// Declared ahead because each sheet refers back to its writer; the sheet methods that use the
// writer are defined after both classes.
class XlsxWorkbookWriter;

// Records what the caller asks of one sheet without touching libxlsxwriter. A request that fails
// its check is dropped and noted with the owner, so the void methods need no error result and
// save() reports it.
class BufferedSheet final : public SheetWriter {
public:
    BufferedSheet(XlsxWorkbookWriter& owner, std::string name)
        : owner_(owner), name_(std::move(name)) {}

    void writeNumber(int row, int column, double value, const CellFormat& format) override;
    void writeText(int row, int column, const std::string& text, const CellFormat& format) override;
    void setColumnWidth(int column, double widthInCharacters) override;
    void select(int row, int column) override;
    void activate() override;

    // One cell write as it was asked for, with row and column counted from 1. `isText` tells which
    // of `number` and `text` counts; the other stays 0 or empty.
    struct Write {
        int row;
        int column;
        bool isText;
        double number;
        std::string text;
        std::size_t format; // index into the writer's formats
    };

    // The owner holds this sheet in its `sheets_`, so the reference lasts as long as the sheet.
    XlsxWorkbookWriter& owner_;
    std::string name_;
    // In the order of the calls. A cell written twice is here twice, and the later entry counts,
    // so the order must be kept.
    std::vector<Write> writes_;
    // Keyed by the column from 1; a later width for the same column replaces the earlier one.
    std::map<int, double> widths_;
    std::optional<CellAddress> selection_;

private:
    bool placeOk(int row, int column);
};

// Owns the sheets and what they share: the table of formats, the first problem met and the active
// sheet. Nothing is written until save(), which checks the names, has build() replay the recorded
// writes into a temporary file, reads that file back and then puts it in place.
class XlsxWorkbookWriter final : public WorkbookWriter {
public:
    SheetWriter& addSheet(const std::string& name) override {
        // Each sheet is allocated on its own, so the reference handed to the caller stays good
        // when the vector grows or a sheet is inserted before it.
        sheets_.push_back(std::make_unique<BufferedSheet>(*this, name));
        return *sheets_.back();
    }

    SheetWriter& addSheetBefore(const SheetWriter& next, const std::string& name) override {
        // The sheet is found by its address, not by its name, as names are not checked for repeats
        // until save().
        auto at = std::find_if(sheets_.begin(), sheets_.end(),
                               [&](const auto& sheet) { return sheet.get() == &next; });
        // The new sheet is still added, at the end, so that the caller gets a sheet it can write
        // to; the problem noted makes save() refuse.
        if (at == sheets_.end())
            problem("the sheet \"" + name + "\" was to go before a sheet of another workbook");
        return **sheets_.insert(at, std::make_unique<BufferedSheet>(*this, name));
    }

    Status save(const std::string& path) override;

    // Gives equal formats one index, so that a format used by many cells is made once in the file.
    // The search is linear, for each cell written, which suits a handful of formats. Indexes stay
    // valid because formats are only ever appended.
    std::size_t formatIndex(const CellFormat& format) {
        for (std::size_t i = 0; i < formats_.size(); ++i)
            if (formats_[i].bold == format.bold && formats_[i].align == format.align &&
                formats_[i].numberFormat == format.numberFormat)
                return i;
        formats_.push_back(format);
        return formats_.size() - 1;
    }
    // Keeps the first problem and ignores later ones. It is never cleared, so once one is noted
    // each save() of this writer refuses.
    void problem(std::string text) {
        if (!problem_)
            problem_ = std::move(text);
    }
    // Null until a sheet is activated; the last call to activate() wins.
    const BufferedSheet* active_ = nullptr;

private:
    Status build(const std::string& file);
    Status readsBackWhole(const std::string& file) const;
    Status readsBackAsWritten(const std::string& file) const;

    // In workbook order, which is the order build() adds them in.
    std::vector<std::unique_ptr<BufferedSheet>> sheets_;
    // Starts with the general format, so index 0 is the plain one.
    std::vector<CellFormat> formats_{CellFormat{}};
    std::optional<std::string> problem_;
};

// The gate for every row and column that comes in. What passes can be lowered by 1 and cast to
// libxlsxwriter's unsigned types in build() without wrapping round.
bool BufferedSheet::placeOk(int row, int column) {
    if (row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns)
        return true;
    owner_.problem("the cell " + cellName(row, column) + " of the sheet \"" + name_ +
                   "\" lies beyond the sheet's limits of 1,048,576 rows and 16,384 columns");
    return false;
}

void BufferedSheet::writeNumber(int row, int column, double value, const CellFormat& format) {
    if (!placeOk(row, column))
        return;
    if (!std::isfinite(value)) {
        owner_.problem("the cell " + cellName(row, column) + " of the sheet \"" + name_ +
                       "\" was given a value that is not a finite number");
        return;
    }
    writes_.push_back(Write{row, column, false, value, {}, owner_.formatIndex(format)});
}

void BufferedSheet::writeText(int row, int column, const std::string& text,
                              const CellFormat& format) {
    if (!placeOk(row, column))
        return;
    if (!isValidUtf8(text)) {
        owner_.problem("the text for the cell " + cellName(row, column) + " of the sheet \"" +
                       name_ + "\" is not valid UTF-8");
        return;
    }
    writes_.push_back(Write{row, column, true, 0.0, text, owner_.formatIndex(format)});
}

void BufferedSheet::setColumnWidth(int column, double widthInCharacters) {
    // A width has no row, so row 1 stands in to have just the column checked.
    if (!placeOk(1, column))
        return;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(widthInCharacters >= 0.0 && widthInCharacters <= 255.0)) {
        owner_.problem("the width of column " + columnLetters(column) + " of the sheet \"" + name_ +
                       "\" is not between 0 and 255 characters");
        return;
    }
    widths_[column] = widthInCharacters;
}

void BufferedSheet::select(int row, int column) {
    if (placeOk(row, column))
        selection_ = CellAddress{row, column};
}

void BufferedSheet::activate() {
    owner_.active_ = this;
}

Status XlsxWorkbookWriter::build(const std::string& file) {
    // All options zero means the library's constant-memory mode is off, so cells may be written in
    // any row order and a later write can replace an earlier one.
    lxw_workbook_options options{};
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (workbook == nullptr)
        return Error{"out of memory"};
    // Runs parallel to `formats_`, so that a write's format index serves for both. The workbook
    // owns the formats made here.
    std::vector<lxw_format*> formats;
    for (const CellFormat& format : formats_) {
        if (format.bold == false && format.align == CellFormat::Align::General &&
            format.numberFormat.empty()) {
            // Null is libxlsxwriter's way to say no format; it must still be pushed, or the
            // indexes after it would shift.
            formats.push_back(nullptr);
            continue;
        }
        lxw_format* made = workbook_add_format(workbook);
        if (format.bold)
            format_set_bold(made);
        if (format.align == CellFormat::Align::Left)
            format_set_align(made, LXW_ALIGN_LEFT);
        else if (format.align == CellFormat::Align::Center)
            format_set_align(made, LXW_ALIGN_CENTER);
        else if (format.align == CellFormat::Align::Right)
            format_set_align(made, LXW_ALIGN_RIGHT);
        if (!format.numberFormat.empty())
            format_set_num_format(made, format.numberFormat.c_str());
        formats.push_back(made);
    }
    lxw_error failure = LXW_NO_ERROR;
    for (const auto& sheet : sheets_) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet->name_.c_str());
        // Leaves the loop rather than the function, because the workbook must still be closed to
        // be freed.
        if (worksheet == nullptr) {
            failure = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        for (const auto& write : sheet->writes_) {
            // libxlsxwriter counts from 0: A1, held as row 1 and column 1, becomes 0, 0.
            const auto row = static_cast<lxw_row_t>(write.row - 1);
            const auto column = static_cast<lxw_col_t>(write.column - 1);
            lxw_format* format = formats[write.format];
            const lxw_error written =
                write.isText
                    ? worksheet_write_string(worksheet, row, column, write.text.c_str(), format)
                    : worksheet_write_number(worksheet, row, column, write.number, format);
            // The first failure is kept, as the one to report, while the remaining cells are still
            // written.
            if (written != LXW_NO_ERROR && failure == LXW_NO_ERROR)
                failure = written;
        }
        for (const auto& [column, width] : sheet->widths_) {
            const auto c = static_cast<lxw_col_t>(column - 1);
            worksheet_set_column(worksheet, c, c, width, nullptr);
        }
        if (sheet->selection_) {
            const auto row = static_cast<lxw_row_t>(sheet->selection_->row - 1);
            const auto column = static_cast<lxw_col_t>(sheet->selection_->column - 1);
            worksheet_set_selection(worksheet, row, column, row, column);
        }
        if (sheet.get() == active_)
            worksheet_activate(worksheet);
    }
    // Cleared so that a value left by some earlier call is not taken for the reason closing
    // failed, and read straight after closing, before another call can change it.
    errno = 0;
    const lxw_error closed = workbook_close(workbook); // frees the workbook in every case
    const int reason = errno;
    // A failure met while adding sheets or cells comes before one from closing.
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR)
        return Error{failureText(failure, reason)};
    return Status::success();
}

// Whether a file-size limit cut a part of the workbook `file` short: the unchecked writes of a
// part's temporary file stop at the limit, so that a part holding as many bytes as the limit
// allows was cut there.
bool cutByFileSizeLimit(const std::string& file) {
    // With no limit set, or none that can be read, the limit cannot be the cause.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
    // A package that does not open gives false too, and the caller then keeps the error it already
    // has. A part of exactly the limit's size counts as cut: the writes stopped there.
    auto package = ZipPackage::open(file);
    return package && package->largestPartBytes() >= limit.rlim_cur;
}

// libxlsxwriter assembles each sheet in a temporary file of its own and does not check those
// writes: a full temporary folder or a file-size limit leaves a sheet cut short in a workbook it
// calls complete.  Reading the file back finds that before it replaces the user's file; a
// file-size limit is told in the system's words, as every other output tells it.
Status XlsxWorkbookWriter::readsBackWhole(const std::string& file) const {
    // The limit is looked at only after the reading back has failed, so a sound workbook with a
    // large part is not refused for its size.
    Status whole = readsBackAsWritten(file);
    if (!whole && cutByFileSizeLimit(file))
        return Error{std::strerror(EFBIG)};
    return whole;
}

Status XlsxWorkbookWriter::readsBackAsWritten(const std::string& file) const {
    const std::string hint = "; a disk or the temporary folder may be full";
    // The reader's bounds on files from others, widened to all that was written here.
    std::uint64_t cells = 0;
    // Overwritten cells and texts are counted as well, so both sums are at least what the file
    // holds.
    std::uint64_t textBytes = 0;
    for (const auto& written : sheets_) {
        cells += written->writes_.size();
        for (const auto& write : written->writes_)
            textBytes += write.text.size();
    }
    ReadLimits limits;
    limits.maxPartBytes = std::numeric_limits<std::uint64_t>::max();
    // The larger of the two is taken, so the reader's usual bounds are raised where needed and
    // never lowered.
    limits.maxCells = std::max(limits.maxCells, cells);
    limits.maxTextBytes = std::max(limits.maxTextBytes, textBytes);
    auto workbook = openXlsx(file, limits);
    if (!workbook)
        return Error{"the workbook written does not read back" + hint};
    for (const auto& written : sheets_) {
        // The lookup ignores letter case, which finds the right sheet because save() has already
        // refused names that differ only in case.
        auto sheet = (*workbook)->sheet(written->name_);
        const auto cutShort =
            Error{"the sheet \"" + written->name_ + "\" does not read back as written" + hint};
        if (!sheet)
            return cutShort;
        // The last write to a cell is the one it holds.
        std::set<std::pair<int, int>> checked;
        // Goes from the last write to the first, so the first time a cell turns up is its final
        // write. After A1 = 5 and then A1 = "x", the text is checked and the 5 is passed over. The
        // cell is marked before the empty-text test, so older writes under an empty text are
        // passed over too. Kinds are compared, not values: a cell missing from a cut sheet reads
        // as Empty and fails.
        for (auto write = written->writes_.rbegin(); write != written->writes_.rend(); ++write) {
            if (!checked.emplace(write->row, write->column).second)
                continue;
            // libxlsxwriter writes no cell for an empty text.
            if (write->isText && write->text.empty())
                continue;
            // A number written with a date's or a percentage's format reads back as such.
            const CellValue::Kind kind = (*sheet)->cell(write->row, write->column).kind;
            const bool number = kind == CellValue::Kind::Number || kind == CellValue::Kind::Date ||
                                kind == CellValue::Kind::Percent;
            if (write->isText ? kind != CellValue::Kind::Text : !number)
                return cutShort;
        }
    }
    return Status::success();
}

// The order matters: problems and names are checked before a file is begun, and commit() comes
// last, after the reading back, so a failure on the way leaves the target as it was.
Status XlsxWorkbookWriter::save(const std::string& path) {
    const auto refuse = [&](const std::string& detail) {
        return Error{"The workbook \"" + path + "\" could not be saved (" + detail + ")."};
    };
    if (problem_)
        return refuse(*problem_);
    // Keyed by the lowered name: "Data" and "DATA" both give "data", so the second emplace fails
    // and the save is refused.
    std::map<std::string, std::string> seen;
    for (const auto& sheet : sheets_) {
        if (auto problem = sheetNameProblem(sheet->name_))
            return refuse(*problem);
        if (!seen.emplace(lowered(sheet->name_), sheet->name_).second)
            return refuse("two sheets are named \"" + sheet->name_ + "\"");
    }

    Result<files::WholeFile> file = files::WholeFile::begin(path);
    if (!file) {
        // Beginning the file failed; the path is examined to tell the user which obstacle it was.
        // For the link cases and a file being read, the error's own sentence is passed on whole
        // instead of being put in brackets.
        switch (files::obstacleTo(path)) {
        case files::Obstacle::TargetReadOnly:
            return refuse("the file is read-only");
        case files::Obstacle::TargetNotWritable:
            return refuse("you may not write to the file");
        case files::Obstacle::DanglingLink:
        case files::Obstacle::LinkNotAgreed:
        case files::Obstacle::FileRead:
            return Error{"The workbook \"" + path + "\" could not be saved.  " + file.error()};
        case files::Obstacle::TargetIsFolder:
            return refuse("the file cannot be replaced");
        default:
            return refuse("the folder \"" + files::folderOf(path) + "\" cannot be written to");
        }
    }
    // libxlsxwriter writes the temporary file by its name.
    if (Status built = build(file->temporaryPath()); !built)
        return refuse(built.error());
    if (Status whole = readsBackWhole(file->temporaryPath()); !whole)
        return refuse(whole.error());
    // Until here the new workbook exists under its temporary name alone; this puts it at `path`.
    if (Status committed = file->commit(); !committed)
        return refuse("the file cannot be replaced");
    return Status::success();
}

} // namespace

// The writer class is local to this source file, so callers get one here and use it through the
// WorkbookWriter interface.
std::unique_ptr<WorkbookWriter> createWorkbookWriter() {
    return std::make_unique<XlsxWorkbookWriter>();
}

} // namespace tolvane::platform::workbook
