#include "platform/workbook/xls_reader.h"

#include "platform/isolation/watched_file.h"
#include "platform/progress/long_work.h"
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xls_child.h"
#include "platform/workbook/xml_part.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tolvane::platform::workbook {

namespace {

using xls_child::XlsReason;

// The fewest bytes of the file a cell that holds something takes: a number in a MULRK record
// (texts and single numbers take more).  A sheet read can hold no more cells than the file
// has room for.
constexpr std::int64_t kSmallestStoredCell = 6;
// The fewest bytes of the file a sheet's name takes (its BOUNDSHEET record).
constexpr std::int64_t kSmallestSheetRecord = 12;
// Room for the frames' own bytes beside their values, and for the texts a cell shares with
// others (one text of the file may fill many cells): far above what any workbook sends.
constexpr std::uint64_t kTextRoomBytes = std::uint64_t{16} << 20;
constexpr std::uint64_t kTextRoomPerFileByte = 64;

std::uint64_t fileBytes(std::int64_t fileSize) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(fileSize, 0));
}

// The most sheets a workbook names: freexl counts them in 16 bits.
constexpr std::uint64_t kMostSheets = 65536;

// What the child may send when it opens the workbook: the active sheet and the names.
isolation::ReadBudget namesBudget(std::int64_t fileSize) {
    const std::uint64_t values = fileBytes(fileSize) / kSmallestSheetRecord + 2;
    return {values, 4 * fileBytes(fileSize) + 4096, std::min(values, kMostSheets + 1)};
}

// The message of a reader that said what no reader of the file can say.
std::string garbled(const std::string& path) {
    return unreadableMessage(path, isolation::describe({isolation::ChildOutcome::Kind::Garbled, {}},
                                                       isolation::ChildLimits{}));
}

// The message for the reason a child gave, before it named the sheets or after.
std::string messageOf(const std::string& path, const isolation::ChildReason& reason,
                      bool afterNames) {
    // A number is worded only when the reader can have sent it.
    if (!xls_child::possibleReason(reason, afterNames))
        return garbled(path);
    switch (static_cast<XlsReason>(reason.code)) {
    case XlsReason::Read:
        break;
    case XlsReason::NotFound:
        return "The file \"" + path + "\" does not exist.";
    case XlsReason::NoMemory:
        return "Out of memory while reading the workbook \"" + path + "\".";
    case XlsReason::NoWorkbook:
        return "The file \"" + path +
               "\" holds no readable workbook; it may be protected by a password.";
    case XlsReason::NotReadable:
        return damagedMessage(path, "it is not a readable .xls workbook; freexl error " +
                                        std::to_string(reason.numbers[0]));
    case XlsReason::Protected:
        return "The workbook \"" + path + "\" is protected by a password and cannot be read.";
    case XlsReason::SheetWithoutName:
        return damagedMessage(path,
                              "sheet number " + std::to_string(reason.numbers[0]) + " has no name");
    case XlsReason::SheetUnreadable:
        return damagedMessage(path, "a sheet cannot be read");
    case XlsReason::CellUnreadable:
        return damagedMessage(path, "a cell of a sheet cannot be read");
    case XlsReason::NamesTooLong:
        return damagedMessage(path, "its sheets' names are longer than any can be");
    case XlsReason::TooManyCells:
        return unreadableMessage(path, "its sheets declare " +
                                           groupedCount(static_cast<std::uint64_t>(
                                               std::max<std::int64_t>(reason.numbers[0], 0))) +
                                           " cells; at most " +
                                           groupedCount(xls_child::kMaxDeclaredCells) +
                                           " can be read from an .xls workbook");
    case XlsReason::DamagedStringTable:
        return damagedMessage(path, "its table of shared texts cannot be read");
    case XlsReason::SheetsUnreadable:
        return damagedMessage(path, "its list of sheets cannot be read");
    case XlsReason::UnconvertedCodePage:
        return unreadableMessage(path, "its texts are written in code page " +
                                           std::to_string(reason.numbers[0]) +
                                           ", which the program cannot convert");
    }
    return garbled(path);
}

// How a child's read of the workbook that did not end well is told.
std::string refusalOf(const std::string& path, const isolation::ChildOutcome& outcome,
                      const isolation::ChildLimits& limits, bool afterNames) {
    switch (outcome.kind) {
    case isolation::ChildOutcome::Kind::Refused:
        return messageOf(path, outcome.reason, afterNames);
    default:
        // A workbook larger than the limits, one that cannot be read here or whose reader said
        // what it cannot is not told as damaged.
        if (isolation::blamesTheFile(outcome))
            return damagedMessage(path, isolation::describe(outcome, limits));
        return unreadableMessage(path, isolation::describe(outcome, limits));
    }
}

// The message of a child that sent what no reader of the file sends.
std::string brokenChild(const std::string& path) {
    return garbled(path);
}

// Adds the cell the child told by its kind's letter (xls_child::kindLetter) after a NUL, then
// its number or error value; false for what the child does not send.
bool addKindCell(StoredSheet& sheet, int column, std::string_view text) {
    const auto kind = text.size() >= 2 ? xls_child::kindOfLetter(text[1]) : std::nullopt;
    if (!kind)
        return false;
    const std::string_view rest = text.substr(2);
    if (*kind == XlsCellKind::Kind::Error) {
        sheet.addErrorInRow(column, rest);
        return true;
    }
    double number = 0.0;
    const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (rest.empty() || parsed.ptr != rest.data() + rest.size() || parsed.ec != std::errc() ||
        !std::isfinite(number))
        return false;
    switch (*kind) {
    case XlsCellKind::Kind::Boolean:
        sheet.addBooleanInRow(column, number != 0.0);
        break;
    case XlsCellKind::Kind::Date:
        sheet.addLookingNumberInRow(column, number, NumberLook::Date);
        break;
    case XlsCellKind::Kind::Percent:
        sheet.addLookingNumberInRow(column, number, NumberLook::Percent);
        break;
    default:
        return false;
    }
    return true;
}

// The sheets of the workbook held open.  The child that read the names waits for the first
// sheet asked for; any later read starts a child of its own.
class XlsSheetSource final : public SheetSource {
public:
    XlsSheetSource(isolation::WatchedFile file, isolation::ChildLimits limits,
                   std::unique_ptr<isolation::ChildStream> waiting)
        : file_(std::move(file)), limits_(limits), waiting_(std::move(waiting)) {}

    Result<std::unique_ptr<StoredSheet>> readSheet(std::size_t index, const std::string& name,
                                                   ColumnRange columns) override {
        const std::string& path = file_.path();
        const xls_child::SheetRequest request{static_cast<std::int64_t>(index), columns.first,
                                              columns.last};
        isolation::ReadBudget budget = xlsSheetBudget(file_.size(), columns);
        std::unique_ptr<isolation::ChildStream> stream = std::move(waiting_);
        if (!stream || !stream->ask({request.begin(), request.end()}, budget)) {
            const isolation::ReadBudget names = namesBudget(file_.size());
            budget.values += names.values;
            budget.bytes += names.bytes;
            budget.valuesPerRecord = std::max(budget.valuesPerRecord, names.valuesPerRecord);
            stream = std::make_unique<isolation::ChildStream>(xls_child::workbookJob(request),
                                                              limits_, budget, file_.descriptor());
            // The names come first, as the program read them already.
            if (stream->next() == nullptr)
                return Error{readFailure(*stream, false)};
        }
        const progress::LongWork work; // a full sheet takes seconds
        auto sheet = std::make_unique<StoredSheet>(name, nullptr);
        if (const auto refused = takeXlsRows(*stream, *sheet, path, columns)) {
            stream.reset(); // the child is stopped
            if (const Status unchanged = file_.checkUnchanged(); !unchanged)
                return Error{unchanged.error()};
            return Error{*refused};
        }
        if (const std::string failure = readFailure(*stream, true); !failure.empty())
            return Error{failure};
        sheet->finish();
        return sheet;
    }

private:
    // The message of a stream that has ended: "" when the child read all it was asked.
    std::string readFailure(const isolation::ChildStream& stream, bool afterNames) const {
        const Status read = isolation::judgeRead(file_, stream.outcome(), [&](const auto& outcome) {
            return refusalOf(file_.path(), outcome, limits_, afterNames);
        });
        return read ? std::string() : read.error();
    }

    isolation::WatchedFile file_;
    isolation::ChildLimits limits_;
    std::unique_ptr<isolation::ChildStream> waiting_;
};

} // namespace

isolation::ReadBudget xlsSheetBudget(std::int64_t fileSize, ColumnRange columns) {
    const std::uint64_t widest =
        static_cast<std::uint64_t>(std::clamp(columns.last - columns.first + 1, 1, kMaxColumns));
    const std::uint64_t rows =
        std::min<std::uint64_t>(xls_child::kXlsRows, fileBytes(fileSize) / kSmallestStoredCell + 1);
    const std::uint64_t values = rows * (widest + 1);
    return {values, 9 * values + kTextRoomBytes + kTextRoomPerFileByte * fileBytes(fileSize),
            widest + 1};
}

std::optional<std::string> takeXlsRows(isolation::ChildStream& stream, StoredSheet& sheet,
                                       const std::string& path, ColumnRange columns) {
    // What the program takes in is bounded whatever the child sends: rows in order, each once,
    // within the format's rows; cells within the columns asked for, texts no longer than a cell
    // holds; and all of it within the read's budget (xlsSheetBudget), set from the file's size.
    const std::size_t widest = static_cast<std::size_t>(
        std::min(columns.last, xls_child::kXlsColumns) - columns.first + 1);
    // Each value is taken straight into the sheet, as it is read from the frame; the rows come
    // checked several at a time.
    std::int64_t lastRow = 0;
    for (;;) {
        const std::span<const isolation::CheckedValues> rows = stream.nextValuesTogether();
        if (rows.empty())
            return std::nullopt;
        for (const isolation::CheckedValues& row : rows) {
            isolation::ValueReader values(row);
            if (row.count == 0 || values.nextTag() != isolation::ValueTag::Whole)
                return brokenChild(path);
            const auto number = static_cast<std::int64_t>(values.word());
            if (number <= lastRow || number > xls_child::kXlsRows ||
                columns.first > xls_child::kXlsColumns || row.count - 1 > widest)
                return brokenChild(path);
            lastRow = number;
            // The columns ascend within the row, as the sheet's row by row building needs.
            sheet.beginRow(static_cast<int>(number));
            // A row of numbers only, the most common, is put at once; any other cell by cell.
            isolation::ValueReader ahead = values;
            if (sheet.addNumbersInRow(columns.first, row.count - 1, [&ahead](double& number) {
                    if (ahead.nextTag() != isolation::ValueTag::Number)
                        return false;
                    number = ahead.number();
                    return true;
                }))
                continue;
            for (int column = columns.first; !values.done(); ++column) {
                const isolation::ValueTag tag = values.nextTag();
                if (tag == isolation::ValueTag::Number) { // the most common, looked at first
                    sheet.addNumberInRow(column, values.number());
                    continue;
                }
                switch (tag) {
                case isolation::ValueTag::Null:
                    break;
                case isolation::ValueTag::Text: {
                    const std::string_view text = values.text();
                    if (text.size() > kMaxCellTextBytes)
                        return unreadableMessage(path, kCellTextTooLong);
                    if (!text.empty() && text.front() == '\0') {
                        if (!addKindCell(sheet, column, text))
                            return brokenChild(path);
                    } else {
                        sheet.addTextInRow(column, text);
                    }
                    break;
                }
                default:
                    return brokenChild(path); // a reader of .xls sends no whole numbers as cells
                }
            }
        }
    }
}

Result<std::unique_ptr<Workbook>> openXls(const std::string& path,
                                          const isolation::ChildLimits& limits) {
    auto file = isolation::WatchedFile::open(path);
    if (!file)
        return Error{file.error()};
    auto stream =
        std::make_unique<isolation::ChildStream>(xls_child::workbookJob(std::nullopt), limits,
                                                 namesBudget(file->size()), file->descriptor());
    const isolation::PlainRecord* record = stream->next();
    std::vector<std::string> names;
    std::size_t active = 0;
    bool understood = record != nullptr && !record->empty() &&
                      std::holds_alternative<std::int64_t>(record->front());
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
    if (record == nullptr) {
        // The child ended before it named the sheets: its reason, a limit, or a crash.
        const Status read = isolation::judgeRead(*file, stream->outcome(), [&](const auto& o) {
            return refusalOf(path, o, limits, false);
        });
        if (!read)
            return Error{read.error()};
    }
    if (!understood) {
        stream.reset();
        if (const Status unchanged = file->checkUnchanged(); !unchanged)
            return Error{unchanged.error()};
        return Error{brokenChild(path)};
    }
    isolation::runAfterCheckHook();
    if (const Status unchanged = file->checkUnchanged(); !unchanged)
        return Error{unchanged.error()};
    auto source = std::make_unique<XlsSheetSource>(std::move(*file), limits, std::move(stream));
    return std::unique_ptr<Workbook>(
        std::make_unique<LoadedWorkbook>(path, std::move(names), active, std::move(source)));
}

} // namespace tolvane::platform::workbook
