#include "platform/workbook/xls_reader.h"

#include "platform/isolation/child_check.h"
#include "platform/isolation/file_snapshot.h"
#include "platform/progress/long_work.h"
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xls_globals.h"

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

class XlsSheetSource final : public SheetSource {
public:
    XlsSheetSource(std::string path, const void* handle)
        : path_(std::move(path)), handle_(handle) {}
    ~XlsSheetSource() override { freexl_close(handle_); }
    XlsSheetSource(const XlsSheetSource&) = delete;
    XlsSheetSource& operator=(const XlsSheetSource&) = delete;

    Result<std::unique_ptr<StoredSheet>> readSheet(std::size_t index, const std::string& name,
                                                   ColumnRange columns) override {
        unsigned int rows = 0;
        unsigned short lastColumn = 0;
        if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) !=
                FREEXL_OK ||
            freexl_worksheet_dimensions(handle_, &rows, &lastColumn) != FREEXL_OK)
            return Error{damagedMessage(path_, "the sheet \"" + name + "\" cannot be read")};
        const progress::LongWork work; // a full sheet takes seconds
        auto sheet = std::make_unique<StoredSheet>(name, nullptr);
        const unsigned firstWanted = static_cast<unsigned>(columns.first - 1);
        const unsigned lastWanted =
            std::min<unsigned>(lastColumn, static_cast<unsigned>(columns.last));
        for (unsigned row = 0; row < rows && row < static_cast<unsigned>(kMaxRows); ++row) {
            if (row % 1024 == 0)
                progress::LongWork::stillGoing();
            for (unsigned column = firstWanted; column < lastWanted; ++column) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle_, row, static_cast<unsigned short>(column),
                                          &value) != FREEXL_OK)
                    return Error{damagedMessage(path_, "a cell of the sheet \"" + name +
                                                           "\" cannot be read")};
                store(*sheet, static_cast<int>(row + 1), static_cast<int>(column + 1), value);
            }
        }
        sheet->finish();
        return sheet;
    }

private:
    static void store(StoredSheet& sheet, int row, int column, const FreeXL_CellValue& value) {
        switch (value.type) {
        case FREEXL_CELL_INT:
            sheet.addNumber(row, column, value.value.int_value);
            break;
        case FREEXL_CELL_DOUBLE:
            sheet.addNumber(row, column, value.value.double_value);
            break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            if (value.value.text_value != nullptr)
                sheet.addText(row, column, value.value.text_value);
            break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            if (value.value.text_value == nullptr)
                break;
            if (auto serial = serialFromText(value.value.text_value, value.type))
                sheet.addNumber(row, column, *serial);
            else
                sheet.addText(row, column, value.value.text_value);
            break;
        default: // FREEXL_CELL_NULL: empty, or a formula
            break;
        }
    }

    std::string path_;
    const void* handle_;
};

// Opens the workbook in this process from `copy`, naming it `path` in every message.  freexl
// reads the whole file as it opens it; the cells are read from its memory.
Result<std::unique_ptr<Workbook>> openXlsHere(const std::string& copy, const std::string& path) {
    // freexl makes room for every cell the sheets declare, used or not, as it opens the file:
    // a small file declaring full sheets would take gigabytes.  Count them first.
    const auto globals = readXlsGlobals(copy);
    if (globals && globals->declaredCells > kMaxDeclaredXlsCells)
        return Error{
            unreadableMessage(path, "its sheets declare " + groupedCount(globals->declaredCells) +
                                        " cells; at most " + groupedCount(kMaxDeclaredXlsCells) +
                                        " can be read from an .xls workbook")};
    const void* handle = nullptr;
    const int opened = freexl_open(copy.c_str(), &handle);
    if (opened != FREEXL_OK) {
        freexl_close(handle);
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
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(handle);
        return Error{"The workbook \"" + path +
                     "\" is protected by a password and cannot be read."};
    }
    unsigned int count = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
    std::vector<std::string> names;
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK ||
            name == nullptr) {
            freexl_close(handle);
            return Error{
                damagedMessage(path, "sheet number " + std::to_string(i + 1) + " has no name")};
        }
        names.emplace_back(name);
    }
    const std::size_t active =
        globals ? activeSheetIndex(*globals, names.size()).value_or(0) : std::size_t{0};
    auto source = std::make_unique<XlsSheetSource>(path, handle);
    return std::unique_ptr<Workbook>(
        std::make_unique<LoadedWorkbook>(path, std::move(names), active, std::move(source)));
}

// What the program will do with the file, done in a child: open it, read every cell of every
// sheet, close it.  A sheet that cannot be read is the program's to report when it reads it;
// only a workbook that cannot be opened is refused here.
std::string walkXls(const std::string& copy, const std::string& path) {
    auto workbook = openXlsHere(copy, path);
    if (!workbook)
        return workbook.error();
    for (const std::string& name : (*workbook)->sheetNames())
        (void)(*workbook)->sheet(name);
    return {};
}

} // namespace

Result<std::unique_ptr<Workbook>> openXls(const std::string& path,
                                          const isolation::ChildLimits& limits) {
    // The child and the program read one private copy: the program parses only what the child
    // checked, whatever happens to the file meanwhile.
    auto snapshot = isolation::FileSnapshot::take(path);
    if (!snapshot)
        return Error{snapshot.error()};
    const std::string& copy = snapshot->path();
    const auto checked = isolation::runInChild([&] { return walkXls(copy, path); }, limits);
    switch (checked.kind) {
    case isolation::ChildOutcome::Kind::Passed:
        if (const Status unchanged = snapshot->checkUnchanged(); !unchanged)
            return Error{unchanged.error()};
        return openXlsHere(copy, path);
    case isolation::ChildOutcome::Kind::Refused:
        return Error{checked.message};
    case isolation::ChildOutcome::Kind::TimedOut:
    case isolation::ChildOutcome::Kind::OutOfMemory:
        // A workbook larger than the limits is not a damaged one.
        return Error{unreadableMessage(path, isolation::describe(checked, limits))};
    default:
        return Error{damagedMessage(path, isolation::describe(checked, limits))};
    }
}

} // namespace tolvane::platform::workbook
