#include "platform/workbook/xls_reader.h"

#include "platform/isolation/child_stream.h"
#include "platform/isolation/library_entries.h"
#include "platform/isolation/watched_file.h"
#include "platform/progress/long_work.h"
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xls_globals.h"
#include "platform/workbook/xml_part.h"

#include <freexl.h>

#include <charconv>
#include <string_view>

namespace tolvane::platform::workbook {

namespace {

// One full .xls sheet (65,536 rows of 256 columns), about 270 MB inside freexl.
constexpr std::uint64_t kMaxDeclaredXlsCells = 65536ull * 256;

// Days from 1970-01-01 to a civil date (H. Hinnant's days_from_civil).
long daysFromCivil(long y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

bool readNumber(std::string_view text, std::size_t at, std::size_t length, long& value) {
    if (text.size() < at + length)
        return false;
    const char* first = text.data() + at;
    const auto parsed = std::from_chars(first, first + length, value);
    return parsed.ptr == first + length;
}

// freexl hands dates and times over as text ("2024-01-31", "2024-01-31 12:30:00", "12:30:00");
// the spreadsheet holds them as serial numbers (days since 1899-12-30), which is what an .xlsx
// sheet gives too.
std::optional<double> serialFromText(std::string_view text, unsigned char type) {
    double serial = 0.0;
    std::size_t timeAt = 0;
    if (type != FREEXL_CELL_TIME) {
        long y = 0, m = 0, d = 0;
        if (!readNumber(text, 0, 4, y) || !readNumber(text, 5, 2, m) || !readNumber(text, 8, 2, d))
            return std::nullopt;
        serial = static_cast<double>(
            daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) -
            daysFromCivil(1899, 12, 30));
        timeAt = 11;
    }
    if (type != FREEXL_CELL_DATE) {
        long h = 0, mi = 0, s = 0;
        if (!readNumber(text, timeAt, 2, h) || !readNumber(text, timeAt + 3, 2, mi) ||
            !readNumber(text, timeAt + 6, 2, s))
            return std::nullopt;
        serial += static_cast<double>(h * 3600 + mi * 60 + s) / 86400.0;
    }
    return serial;
}

// An .xls file opened by freexl, in a child: the handle is closed when the object ends.
class XlsHandle {
public:
    XlsHandle() = default;
    ~XlsHandle() {
        if (handle_ != nullptr) {
            isolation::noteLibraryEntry();
            freexl_close(handle_);
        }
    }
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;
    const void* get() const { return handle_; }
    const void** place() { return &handle_; }

private:
    const void* handle_ = nullptr;
};

// What the child learns on opening: the worksheets' names and the active one.
struct OpenedXls {
    std::vector<std::string> names;
    std::size_t active = 0;
};

// Opens the workbook in a child from `held`, naming it `path` in every message.  freexl reads
// the whole file as it opens it; the cells are read from its memory.
Result<OpenedXls> openXlsInChild(XlsHandle& handle, const std::string& held,
                                 const std::string& path) {
    // freexl makes room for every cell the sheets declare, used or not, as it opens the file:
    // a small file declaring full sheets would take gigabytes.  Count them first.
    const auto globals = readXlsGlobals(held);
    if (globals && globals->declaredCells > kMaxDeclaredXlsCells)
        return Error{
            unreadableMessage(path, "its sheets declare " + groupedCount(globals->declaredCells) +
                                        " cells; at most " + groupedCount(kMaxDeclaredXlsCells) +
                                        " can be read from an .xls workbook")};
    isolation::noteLibraryEntry();
    const int opened = freexl_open(held.c_str(), handle.place());
    if (opened != FREEXL_OK) {
        if (opened == FREEXL_FILE_NOT_FOUND)
            return Error{"The file \"" + path + "\" does not exist."};
        if (opened == FREEXL_INSUFFICIENT_MEMORY)
            return Error{"Out of memory while reading the workbook \"" + path + "\"."};
        if (opened == FREEXL_BIFF_WORKBOOK_NOT_FOUND)
            return Error{"The file \"" + path +
                         "\" holds no readable workbook; it may be protected by a password."};
        return Error{damagedMessage(path, "it is not a readable .xls workbook; freexl error " +
                                              std::to_string(opened))};
    }
    unsigned int password = 0;
    if (freexl_get_info(handle.get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        return Error{"The workbook \"" + path +
                     "\" is protected by a password and cannot be read."};
    unsigned int count = 0;
    freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &count);
    OpenedXls workbook;
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle.get(), static_cast<unsigned short>(i), &name) !=
                FREEXL_OK ||
            name == nullptr)
            return Error{
                damagedMessage(path, "sheet number " + std::to_string(i + 1) + " has no name")};
        workbook.names.emplace_back(name);
    }
    workbook.active =
        globals ? activeSheetIndex(*globals, workbook.names.size()).value_or(0) : std::size_t{0};
    return workbook;
}

// A cell as the child hands it over: a number, a text, or null for an empty cell (or a formula,
// of which freexl keeps no result).
isolation::PlainValue plainCell(const FreeXL_CellValue& value) {
    switch (value.type) {
    case FREEXL_CELL_INT:
        return static_cast<double>(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return value.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        if (value.value.text_value != nullptr)
            return std::string(value.value.text_value);
        return {};
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        if (value.value.text_value == nullptr)
            return {};
        if (auto serial = serialFromText(value.value.text_value, value.type))
            return *serial;
        return std::string(value.value.text_value);
    default:
        return {};
    }
}

// The child's reading of one sheet: a record per row that holds something, its number and then
// its cells from the first column asked for (trailing empty cells left out).
std::string sendSheet(isolation::RecordSink& sink, const void* handle, const std::string& path,
                      std::size_t index, const std::string& name, ColumnRange columns) {
    unsigned int rows = 0;
    unsigned short lastColumn = 0;
    isolation::noteLibraryEntry();
    if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &lastColumn) != FREEXL_OK)
        return damagedMessage(path, "the sheet \"" + name + "\" cannot be read");
    const unsigned firstWanted = static_cast<unsigned>(columns.first - 1);
    const unsigned lastWanted = std::min<unsigned>(lastColumn, static_cast<unsigned>(columns.last));
    isolation::PlainRecord row;
    for (unsigned r = 0; r < rows && r < static_cast<unsigned>(kMaxRows); ++r) {
        if (r % 1024 == 0)
            progress::LongWork::stillGoing();
        row.assign(1, std::int64_t{r + 1});
        std::size_t filled = 1;
        for (unsigned column = firstWanted; column < lastWanted; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, r, static_cast<unsigned short>(column), &value) !=
                FREEXL_OK)
                return damagedMessage(path, "a cell of the sheet \"" + name + "\" cannot be read");
            row.push_back(plainCell(value));
            if (!std::holds_alternative<std::monostate>(row.back()))
                filled = row.size();
        }
        row.resize(filled);
        if (filled > 1 && !sink.send(row))
            return unreadableMessage(path, kCellTextTooLong);
    }
    return {};
}

// A child's work on the workbook held at `held`: freexl opens it, then `then(sink, handle,
// opened)` reads from it what is asked.
template <typename Then>
isolation::ChildWork inOpenedXls(const std::string& held, const std::string& path, Then then) {
    return [&held, &path, then](isolation::RecordSink& sink) -> std::string {
        XlsHandle handle;
        auto opened = openXlsInChild(handle, held, path);
        if (!opened)
            return opened.error();
        return then(sink, handle.get(), *opened);
    };
}

// How a child's read of the workbook that did not end well is told.
std::string refusalOf(const std::string& path, const isolation::ChildOutcome& outcome,
                      const isolation::ChildLimits& limits) {
    switch (outcome.kind) {
    case isolation::ChildOutcome::Kind::Refused:
        return outcome.message;
    case isolation::ChildOutcome::Kind::TimedOut:
    case isolation::ChildOutcome::Kind::OutOfMemory:
        // A workbook larger than the limits is not a damaged one.
        return unreadableMessage(path, isolation::describe(outcome, limits));
    default:
        return damagedMessage(path, isolation::describe(outcome, limits));
    }
}

// The sheets, each read by a child of its own from the file held open.
class XlsSheetSource final : public SheetSource {
public:
    XlsSheetSource(isolation::WatchedFile file, isolation::ChildLimits limits)
        : file_(std::move(file)), limits_(limits) {}

    Result<std::unique_ptr<StoredSheet>> readSheet(std::size_t index, const std::string& name,
                                                   ColumnRange columns) override {
        const std::string& path = file_.path();
        const std::string& held = file_.heldPath();
        isolation::ChildStream stream(
            inOpenedXls(held, path,
                        [&](isolation::RecordSink& sink, const void* handle, const OpenedXls&) {
                            return sendSheet(sink, handle, path, index, name, columns);
                        }),
            limits_);
        const progress::LongWork work; // a full sheet takes seconds
        auto sheet = std::make_unique<StoredSheet>(name, nullptr);
        // What the program takes in is bounded whatever the child sends: cells within the
        // columns asked for, texts no longer than a cell holds, the texts together no more than
        // the child itself may hold.
        const std::size_t widest = static_cast<std::size_t>(columns.last - columns.first + 1);
        std::uint64_t textBytes = 0;
        std::optional<std::string> refused;
        while (const isolation::PlainRecord* row = stream.next()) {
            const auto* number = row->empty() ? nullptr : std::get_if<std::int64_t>(&row->front());
            if (number == nullptr || *number < 1 || *number > kMaxRows ||
                row->size() - 1 > widest) {
                refused = damagedMessage(
                    path,
                    isolation::describe({isolation::ChildOutcome::Kind::Crashed, {}}, limits_));
                break;
            }
            for (std::size_t i = 1; i < row->size(); ++i) {
                const int column = columns.first + static_cast<int>(i) - 1;
                const isolation::PlainValue& cell = (*row)[i];
                if (const auto* value = std::get_if<double>(&cell)) {
                    sheet->addNumber(static_cast<int>(*number), column, *value);
                } else if (const auto* text = std::get_if<std::string>(&cell)) {
                    textBytes += text->size();
                    if (text->size() > kMaxCellTextBytes) {
                        refused = unreadableMessage(path, kCellTextTooLong);
                        break;
                    }
                    if (textBytes > limits_.memoryBytes) {
                        refused = unreadableMessage(
                            path, isolation::describe(
                                      {isolation::ChildOutcome::Kind::OutOfMemory, {}}, limits_));
                        break;
                    }
                    sheet->addText(static_cast<int>(*number), column, *text);
                }
            }
            if (refused)
                break; // the child is stopped as the stream ends
        }
        if (refused) {
            if (const Status unchanged = file_.checkUnchanged(); !unchanged)
                return Error{unchanged.error()};
            return Error{*refused};
        }
        const Status read = isolation::judgeRead(file_, stream.outcome(), [&](const auto& outcome) {
            return refusalOf(path, outcome, limits_);
        });
        if (!read)
            return Error{read.error()};
        sheet->finish();
        return sheet;
    }

private:
    isolation::WatchedFile file_;
    isolation::ChildLimits limits_;
};

} // namespace

Result<std::unique_ptr<Workbook>> openXls(const std::string& path,
                                          const isolation::ChildLimits& limits) {
    auto file = isolation::WatchedFile::open(path);
    if (!file)
        return Error{file.error()};
    const std::string& held = file->heldPath();
    isolation::ChildStream stream(
        inOpenedXls(held, path,
                    [&](isolation::RecordSink& sink, const void*, const OpenedXls& opened) {
                        isolation::PlainRecord names{static_cast<std::int64_t>(opened.active)};
                        for (const std::string& name : opened.names)
                            names.emplace_back(name);
                        if (!sink.send(names))
                            return damagedMessage(path,
                                                  "its sheets' names are longer than any can be");
                        return std::string();
                    }),
        limits);
    std::vector<std::string> names;
    std::size_t active = 0;
    bool understood = false;
    while (const isolation::PlainRecord* record = stream.next()) {
        understood = !understood && !record->empty() &&
                     std::holds_alternative<std::int64_t>(record->front());
        names.clear();
        for (std::size_t i = 1; understood && i < record->size(); ++i) {
            const auto* name = std::get_if<std::string>(&(*record)[i]);
            understood = name != nullptr;
            if (name != nullptr)
                names.push_back(*name);
        }
        if (understood) {
            const auto index = std::get<std::int64_t>(record->front());
            active = index >= 0 && static_cast<std::size_t>(index) < names.size()
                         ? static_cast<std::size_t>(index)
                         : 0;
        }
    }
    const Status read = isolation::judgeRead(*file, stream.outcome(), [&](const auto& outcome) {
        return refusalOf(path, outcome, limits);
    });
    if (!read)
        return Error{read.error()};
    if (!understood)
        return Error{damagedMessage(
            path, isolation::describe({isolation::ChildOutcome::Kind::Crashed, {}}, limits))};
    auto source = std::make_unique<XlsSheetSource>(std::move(*file), limits);
    return std::unique_ptr<Workbook>(
        std::make_unique<LoadedWorkbook>(path, std::move(names), active, std::move(source)));
}

} // namespace tolvane::platform::workbook
