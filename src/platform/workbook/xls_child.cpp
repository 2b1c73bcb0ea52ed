#include "platform/workbook/xls_child.h"

#include "platform/isolation/early_loads.h"
#include "platform/progress/long_work.h"
#include "platform/workbook/xls_globals.h"

#include <freexl.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tolvane::platform::workbook::xls_child {

namespace {

isolation::ChildReason reason(XlsReason why, std::int64_t number = 0) {
    return {static_cast<std::uint16_t>(why), {number, 0, 0}};
}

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

// The cells of a kind of their own (XlsCellKinds::cells, in the order of their places), asked
// for in the order of the places read.
class KindsInOrder {
public:
    explicit KindsInOrder(const std::vector<XlsCellKind>& cells) : cells_(cells) { step(); }
    // The kind of the cell at `place`, the last given for it, or null.
    const XlsCellKind* at(std::uint32_t place) {
        if (place < nextPlace_) // most cells: none of a kind before the next one
            return nullptr;
        while (next_ < cells_.size() && cells_[next_].place < place)
            ++next_;
        const XlsCellKind* kind = nullptr;
        while (next_ < cells_.size() && cells_[next_].place == place)
            kind = &cells_[next_++];
        step();
        return kind;
    }

    // Whether a cell of a kind lies before `place`, or at a place asked for before.
    bool anyBefore(std::uint32_t place) const { return nextPlace_ < place; }

private:
    void step() { nextPlace_ = next_ < cells_.size() ? cells_[next_].place : kNoPlace; }

    // Beyond every place of a sheet (65,536 rows of 256 columns).
    static constexpr std::uint32_t kNoPlace = 0xFFFFFFFF;
    const std::vector<XlsCellKind>& cells_;
    std::size_t next_ = 0;
    std::uint32_t nextPlace_ = kNoPlace;
};

// The place among the workbook's sheet records of the sheet freexl lists at `index` of `listed`:
// freexl may list every sheet or the worksheets only.
std::optional<std::size_t> sheetRecordOf(const XlsGlobals& globals, std::size_t listed,
                                         std::size_t index) {
    if (listed == globals.isWorksheet.size())
        return index;
    for (std::size_t i = 0, worksheets = 0; i < globals.isWorksheet.size(); ++i)
        if (globals.isWorksheet[i] && worksheets++ == index)
            return i;
    return std::nullopt;
}

// An .xls file opened by freexl: the handle is closed when the object ends.
class XlsHandle {
public:
    XlsHandle() = default;
    // A child process ends as soon as it has said its last word, with its memory: freeing the
    // parsed workbook first would only keep the program waiting for that word.
    ~XlsHandle() {
        if (handle_ != nullptr && !isolation::inChildProcess())
            freexl_close(handle_);
    }
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;
    const void* get() const { return handle_; }
    const void** place() { return &handle_; }

private:
    const void* handle_ = nullptr;
};

// The reason of a freexl_open that failed.
isolation::ChildReason openFailure(int opened) {
    switch (opened) {
    case FREEXL_FILE_NOT_FOUND:
        return reason(XlsReason::NotFound);
    case FREEXL_INSUFFICIENT_MEMORY:
        return reason(XlsReason::NoMemory);
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return reason(XlsReason::NoWorkbook);
    case FREEXL_BIFF_INVALID_SST:
        return reason(XlsReason::DamagedStringTable);
    default:
        return reason(XlsReason::NotReadable, opened);
    }
}

// Puts a cell of a kind the encoder has no tag for as a text no cell's text can be: a NUL (freexl
// hands texts over as C strings), the kind's letter (kindLetter), then its number as the
// shortest text that reads back as it, or its error value.
void putKind(isolation::RecordEncoder& row, XlsCellKind::Kind kind, double number,
             std::string_view error = {}) {
    std::string text(1, '\0');
    text.push_back(kindLetter(kind));
    if (kind == XlsCellKind::Kind::Error) {
        text += error;
    } else {
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        text.append(digits, written.ptr);
    }
    row.putText(text);
}

// Adds a cell to `row` as the child hands it over: a number, a text, or null for an empty cell
// (or a formula, of which freexl keeps no result).  Whether it holds something.
bool addPlainCell(isolation::RecordEncoder& row, const FreeXL_CellValue& value) {
    switch (value.type) {
    case FREEXL_CELL_INT:
        row.putNumber(static_cast<double>(value.value.int_value));
        return true;
    case FREEXL_CELL_DOUBLE:
        row.putNumber(value.value.double_value);
        return true;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        if (value.value.text_value == nullptr)
            break;
        row.putText(value.value.text_value);
        return true;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        if (value.value.text_value == nullptr)
            break;
        if (auto serial = serialFromText(value.value.text_value, value.type))
            putKind(row, XlsCellKind::Kind::Date, *serial);
        else
            row.putText(value.value.text_value);
        return true;
    default:
        break;
    }
    row.putNull();
    return false;
}

// The number freexl read for a cell, if any: a date as its serial.
std::optional<double> freexlNumber(const FreeXL_CellValue& value) {
    switch (value.type) {
    case FREEXL_CELL_INT:
        return static_cast<double>(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return value.value.double_value;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        if (value.value.text_value != nullptr)
            return serialFromText(value.value.text_value, value.type);
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Adds a cell the sheet's own records tell more of than freexl (`kind`); whether it holds
// something.
bool addKindCell(isolation::RecordEncoder& row, const FreeXL_CellValue& value,
                 const XlsCellKind& kind, const std::vector<std::string>& texts) {
    using Kind = XlsCellKind::Kind;
    switch (kind.kind) {
    case Kind::Boolean:
        putKind(row, kind.kind, kind.number);
        return true;
    case Kind::Error:
        putKind(row, kind.kind, 0.0, texts.at(kind.text));
        return true;
    case Kind::Date:
    case Kind::Percent:
        putKind(row, kind.kind, freexlNumber(value).value_or(kind.number));
        return true;
    case Kind::Number:
        if (value.type != FREEXL_CELL_NULL)
            break;
        row.putNumber(kind.number);
        return true;
    case Kind::Text:
        if (value.type != FREEXL_CELL_NULL)
            break;
        if (texts.at(kind.text).empty())
            break;
        row.putText(texts.at(kind.text));
        return true;
    }
    return addPlainCell(row, value);
}

constexpr std::size_t kNumberBytes = isolation::RecordEncoder::kNumberBytes;

isolation::ChildReason sendSheet(isolation::RecordSink& sink, const void* handle,
                                 const SheetRequest& request, std::size_t sheets,
                                 const XlsCellKinds& kinds) {
    if (request[0] < 0 || static_cast<std::size_t>(request[0]) >= sheets || request[1] < 1 ||
        request[2] < request[1])
        return reason(XlsReason::SheetUnreadable);
    unsigned int rows = 0;
    unsigned short lastColumn = 0;
    if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(request[0])) !=
            FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &lastColumn) != FREEXL_OK)
        return reason(XlsReason::SheetUnreadable);
    const auto firstWanted = static_cast<unsigned>(std::min<std::int64_t>(request[1] - 1, 65535));
    const unsigned lastWanted = std::min<unsigned>(
        lastColumn,
        static_cast<unsigned>(std::min<std::int64_t>(request[2], std::int64_t{kXlsColumns})));
    // One record, written value by value row after row: its first value the row's number from
    // 1, then a value for each column asked for, less the trailing empty ones.  A row with no
    // cell filled is not sent.  Room for the row's number and its cells as numbers, the most
    // common, is made once a row, so that a number is written without a look at the room; after
    // a cell of another kind, put as the encoder puts it, the room is made again.
    isolation::RecordEncoder& row = sink.encoder();
    // The cells are read in the order of their places.
    KindsInOrder kindsInOrder(kinds.cells);
    for (unsigned r = 0; r < rows && r < static_cast<unsigned>(kXlsRows); ++r) {
        if (r % 1024 == 0)
            progress::LongWork::stillGoing();
        row.begin();
        const std::size_t numbered = row.mark() + kNumberBytes;
        char* at = row.roomFor(kNumberBytes * (1 + lastWanted - std::min(firstWanted, lastWanted)));
        at = isolation::RecordEncoder::wholeAt(at, std::int64_t{r + 1});
        char* filled = at;
        // The row's cells, each as freexl read it, or with the kind the sheet's records tell
        // (`withKinds`): a row that ends before the next cell of a kind needs no look at them.
        const auto readCells = [&](auto withKinds) {
            for (unsigned column = firstWanted; column < lastWanted; ++column) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle, r, static_cast<unsigned short>(column), &value) !=
                    FREEXL_OK)
                    return false;
                const XlsCellKind* kind = nullptr;
                if constexpr (decltype(withKinds)::value)
                    kind = kindsInOrder.at(r * 256 + column);
                if (value.type == FREEXL_CELL_DOUBLE && kind == nullptr) {
                    at = isolation::RecordEncoder::numberAt(at, value.value.double_value);
                    filled = at;
                    continue;
                }
                // Any other cell put as the encoder puts it, after the numbers before it.
                row.usedTo(at);
                std::size_t filledMark = row.mark() - static_cast<std::size_t>(at - filled);
                if (kind != nullptr ? addKindCell(row, value, *kind, kinds.texts)
                                    : addPlainCell(row, value))
                    filledMark = row.mark();
                at = row.roomFor(kNumberBytes * (lastWanted - column - 1));
                filled = at - (row.mark() - filledMark);
            }
            return true;
        };
        if (!(kindsInOrder.anyBefore(r * 256 + lastWanted) ? readCells(std::true_type())
                                                           : readCells(std::false_type()))) {
            row.drop();
            return reason(XlsReason::CellUnreadable);
        }
        row.usedTo(filled);
        if (row.mark() == numbered) {
            row.drop();
            continue;
        }
        if (!sink.sendEncoded())
            return reason(XlsReason::CellUnreadable);
    }
    return reason(XlsReason::Read);
}

} // namespace

isolation::ChildReason readWorkbook(isolation::RecordSink& sink, const std::string& held,
                                    std::optional<SheetRequest> request) {
    // freexl makes room for every cell the sheets declare, used or not, as it opens the file:
    // a small file declaring full sheets would take gigabytes.  Count them first.
    const auto globals = readXlsGlobals(held);
    if (globals && globals->declaredCells > kMaxDeclaredCells)
        return reason(XlsReason::TooManyCells, static_cast<std::int64_t>(globals->declaredCells));
    XlsHandle handle;
    if (const int opened = freexl_open(held.c_str(), handle.place()); opened != FREEXL_OK)
        return openFailure(opened);
    unsigned int password = 0;
    if (freexl_get_info(handle.get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        return reason(XlsReason::Protected);
    unsigned int count = 0;
    freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &count);
    // freexl stops reading the workbook's globals at a table of shared texts it cannot read,
    // and then lists no sheet: the workbook is damaged, not without worksheets.
    // Nor when it cannot convert the code page the workbook's texts are in: that is told as
    // such, not as damage.
    if (count == 0 && globals &&
        std::find(globals->isWorksheet.begin(), globals->isWorksheet.end(), true) !=
            globals->isWorksheet.end()) {
        if (globals->codePage && !isolation::canConvertCodePage(*globals->codePage))
            return reason(XlsReason::UnconvertedCodePage, *globals->codePage);
        return reason(globals->hasSharedTexts ? XlsReason::DamagedStringTable
                                              : XlsReason::SheetsUnreadable);
    }
    std::vector<std::string> names;
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle.get(), static_cast<unsigned short>(i), &name) !=
                FREEXL_OK ||
            name == nullptr)
            return reason(XlsReason::SheetWithoutName, i + 1);
        names.emplace_back(name);
    }
    const std::size_t active =
        globals ? activeSheetIndex(*globals, names.size()).value_or(0) : std::size_t{0};
    isolation::PlainRecord listed{static_cast<std::int64_t>(active)};
    for (std::string& name : names)
        listed.emplace_back(std::move(name));
    if (!sink.send(listed))
        return reason(XlsReason::NamesTooLong);
    if (!request) {
        const auto asked = sink.awaitRequest();
        if (asked && asked->size() == SheetRequest().size())
            request = SheetRequest{(*asked)[0], (*asked)[1], (*asked)[2]};
    }
    if (!request)
        return reason(XlsReason::Read);
    XlsCellKinds kinds;
    if (globals && (*request)[0] >= 0)
        if (const auto record =
                sheetRecordOf(*globals, count, static_cast<std::size_t>((*request)[0])))
            kinds = readXlsCellKinds(held, *globals, *record);
    return sendSheet(sink, handle.get(), *request, count, kinds);
}

char kindLetter(XlsCellKind::Kind kind) {
    switch (kind) {
    case XlsCellKind::Kind::Boolean:
        return 'B';
    case XlsCellKind::Kind::Error:
        return 'E';
    case XlsCellKind::Kind::Date:
        return 'D';
    case XlsCellKind::Kind::Percent:
        return 'P';
    case XlsCellKind::Kind::Number:
    case XlsCellKind::Kind::Text:
        break;
    }
    return '?'; // sent as they are, never by a letter
}

std::optional<XlsCellKind::Kind> kindOfLetter(char letter) {
    for (const auto kind : {XlsCellKind::Kind::Boolean, XlsCellKind::Kind::Error,
                            XlsCellKind::Kind::Date, XlsCellKind::Kind::Percent})
        if (kindLetter(kind) == letter)
            return kind;
    return std::nullopt;
}

bool possibleReason(const isolation::ChildReason& reason, bool afterNames) {
    const auto& numbers = reason.numbers;
    const bool onlyFirst = numbers[1] == 0 && numbers[2] == 0;
    const bool none = onlyFirst && numbers[0] == 0;
    switch (static_cast<XlsReason>(reason.code)) {
    case XlsReason::SheetUnreadable:
    case XlsReason::CellUnreadable:
        return afterNames && none;
    case XlsReason::NotFound:
    case XlsReason::NoMemory:
    case XlsReason::NoWorkbook:
    case XlsReason::Protected:
    case XlsReason::NamesTooLong:
    case XlsReason::DamagedStringTable:
    case XlsReason::SheetsUnreadable:
        return !afterNames && none;
    case XlsReason::NotReadable:
        // freexl's errors, less those told by reasons of their own.
        return !afterNames && onlyFirst && numbers[0] >= FREEXL_CRAFTED_FILE &&
               numbers[0] < FREEXL_OK && numbers[0] != FREEXL_FILE_NOT_FOUND &&
               numbers[0] != FREEXL_INSUFFICIENT_MEMORY &&
               numbers[0] != FREEXL_BIFF_WORKBOOK_NOT_FOUND &&
               numbers[0] != FREEXL_BIFF_INVALID_SST;
    case XlsReason::SheetWithoutName:
        return !afterNames && onlyFirst && numbers[0] >= 1 && numbers[0] <= 65536;
    case XlsReason::UnconvertedCodePage:
        return !afterNames && onlyFirst && numbers[0] >= 0 && numbers[0] <= 65535;
    case XlsReason::TooManyCells:
        return !afterNames && onlyFirst && numbers[0] > 0 &&
               static_cast<std::uint64_t>(numbers[0]) > kMaxDeclaredCells;
    case XlsReason::Read:
        break;
    }
    return false;
}

namespace {

isolation::ChildReason runWorkbookJob(isolation::RecordSink& sink, const std::string& held,
                                      const isolation::PlainRecord& parameters) {
    std::optional<SheetRequest> request;
    if (!parameters.empty()) {
        SheetRequest asked{};
        if (parameters.size() != asked.size())
            throw std::invalid_argument("a sheet is asked for by three numbers");
        for (std::size_t i = 0; i < asked.size(); ++i)
            asked[i] = std::get<std::int64_t>(parameters[i]);
        request = asked;
    }
    return readWorkbook(sink, held, request);
}

// What freexl can load lazily while it reads the workbook held at `input`: the converters of
// the code pages it states, found both where they lie in the file and in its workbook stream
// followed sector by sector (a record may straddle two sectors far apart), and the UTF-16
// converter of the texts of every recent workbook.  Neither the time-zone rules (freexl words
// dates itself) nor the converters of the Access reader.
void loadForWorkbook(int input) {
    std::set<unsigned int> pages = isolation::codePagesNamedIn(input);
    addCodePagesOfWorkbookStreams(input, pages);
    pages.insert(FREEXL_BIFF_UTF16LE);
    for (const unsigned int page : pages)
        isolation::loadConverterOfPage(page);
}

} // namespace

// freexl opens the workbook once by its name, the look at its globals (xls_globals.h) once,
// and the look at the kinds of the sheet's cells once.
const isolation::JobKind kWorkbookJob{"xls workbook", runWorkbookJob, {loadForWorkbook, 3}};

isolation::ChildJob workbookJob(std::optional<SheetRequest> request) {
    isolation::ChildJob job{&kWorkbookJob, {}};
    if (request)
        job.parameters.assign(request->begin(), request->end());
    return job;
}

} // namespace tolvane::platform::workbook::xls_child
