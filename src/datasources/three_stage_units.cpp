#include "datasources/three_stage_units.h"

#include "datasources/credit_word_names.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/field_number.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/heading_line.h"
#include "datasources/line_marks.h"
#include "datasources/numeric_text.h"
#include "datasources/right_to_left_field_parser.h"
#include "datasources/totals_record.h"
#include "datasources/unit_source_watch.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/files/text_file.h"
#include "platform/isolation/watched_file.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>

namespace tolvane::datasources {

namespace {

constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();

std::string fileWords(const std::string& kind, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return "your " + kind + " file" + (name.empty() ? std::string() : " \"" + name + "\"");
}

// The unit files' own message, followed by the line that could not be used and why.
std::string lineMessage(const std::string& file, long line, const std::string& why) {
    return std::string(kCannotOpenInputFile) + "  Line " + std::to_string(line) + " of " + file +
           " " + why;
}

// Why a line could not be read.  `secondary`: a line of the secondary unit file, whose first
// number is its number of third-stage units in the universe, a value that may keep a fraction,
// not a count.
std::string whyOf(const RightToLeftFields& parsed, bool secondary = false) {
    switch (*parsed.failure) {
    case RightToLeftFailure::ForeignCharacter:
        if (!parsed.number.written.empty()) {
            return numberRefusalReason(parsed.number, SourceHolds::Units);
        }
        return "does not hold an identifier followed by two counts.";
    case RightToLeftFailure::MissingField:
        return "does not hold an identifier followed by two counts.";
    case RightToLeftFailure::FieldTooLong:
        if (secondary && parsed.fieldsFromRight.size() == 1) {
            return "holds a value of more than 11 characters where its number of third-stage "
                   "units in the universe stands.";
        }
        return "holds a count of more than 11 characters.";
    case RightToLeftFailure::NotANumber:
        if (!parsed.number.written.empty()) {
            return numberRefusalReason(parsed.number, SourceHolds::Units);
        }
        return "holds a count that is not a number.";
    case RightToLeftFailure::MissingIdentifier:
        return "holds no identifier (an identifier needs a character other than digits, blanks, "
               "tabs and commas).";
    case RightToLeftFailure::RefusedNumber:
        return numberRefusalReason(parsed.number, SourceHolds::Units);
    }
    return "cannot be read.";
}

// A count of whole units: rounded, halves to even, within the 32-bit range.
std::optional<std::int64_t> wholeCount(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(value);
    if (whole > kInt32Max || whole < kInt32Min) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole);
}

constexpr const char* kTooLarge = "holds a count that is too large.";

std::string tooManySecondaryUnits(std::int64_t total) {
    return std::string(kCannotOpenInputFile) + "  The primary units sample " +
           std::to_string(total) + " secondary units in all; at most " +
           std::to_string(kMaxSecondaryUnits) + " can be appraised.";
}

// Adds m_i to the running total of secondary units, refusing a total beyond the limit.
Status countSecondaryUnits(std::int64_t& total, std::int64_t sample) {
    if (sample > 0) {
        total += sample;
    }
    if (total > kMaxSecondaryUnits) {
        return Error{tooManySecondaryUnits(total)};
    }
    return {};
}

// The two counts of a unit line, as the unit watch takes them.
std::array<double, 2> lineCounts(const RightToLeftFields& parsed) {
    return {parsed.fromLeft(0), parsed.fromLeft(1)};
}

// The unit lines after the sample's units, read only to judge a control record above them.
void noteLaterLines(platform::files::TextLineCursor& lines, const RightToLeftFieldRules& rules,
                    UnitSourceWatch& watch) {
    while (const auto line = lines.next()) {
        const RightToLeftFields parsed = parseRightToLeftFields(*line, rules);
        if (parsed.complete()) {
            watch.noteLater(lineCounts(parsed));
        }
    }
}

// A refusal of the unit watch, opened as the unit files' refusals are.
Error unitFileError(const std::string& sentence) {
    return Error{std::string(kCannotOpenInputFile) + "  " + sentence};
}

// The secondary units of primary unit i (from 1), as a sentence names them.
std::string secondaryUnitsOf(std::size_t i) {
    return "the secondary units of primary unit " + std::to_string(i);
}

} // namespace

std::size_t ThreeStageUnits::firstSecondaryOf(std::size_t i) const {
    std::size_t first = 0;
    for (std::size_t p = 0; p < i && p < primary.size(); ++p) {
        first += static_cast<std::size_t>(primary[p].sample);
    }
    return first;
}

std::int64_t ThreeStageUnits::itemCount() const {
    std::int64_t items = 0;
    for (const auto& s : secondary) {
        items += s.sample;
    }
    return items;
}

std::string secondaryUniverseBelowSampleMessage(long primaryUnit) {
    return "The number of secondary units in the universe is less than the number of secondary "
           "units in the sample for primary unit " +
           std::to_string(primaryUnit) + ".";
}

Result<ThreeStageUnits> readThreeStageUnitFiles(std::string_view primaryText,
                                                std::string_view secondaryText, long n,
                                                const std::string& primaryName,
                                                const std::string& secondaryName) {
    // The unit files' rules are the parser's defaults; a credit or debit word before the numbers
    // is judged by each file's other lines, as a street's word of a unit's name may be one.
    RightToLeftFieldRules rules;
    rules.creditWordMayEndName = true;
    const std::string primaryFile = fileWords("primary unit", primaryName);
    const std::string secondaryFile = fileWords("secondary unit", secondaryName);
    ThreeStageUnits units;
    std::int64_t secondaryTotal = 0;
    // Each file holds one currency, and its lines carry the other marks of its first line.
    LineMarksRule primaryMarks;
    LineMarksRule secondaryMarks;
    CreditWordNames primaryNames;
    CreditWordNames secondaryNames;
    // A first unit line that sums the others, a last that sums those before it.
    UnitSourceWatch primaryWatch("lines");
    UnitSourceWatch secondaryWatch("lines");

    // A heading above each file's units is passed over, unless it names one side of the ledger.
    platform::files::TextLineCursor primaryLines(primaryText);
    if (const auto side = passHeadingLines(primaryLines)) {
        return Error{lineMessage(primaryFile, static_cast<long>(side->line), side->reason)};
    }
    for (long i = 1; i <= n; ++i) {
        const auto line = primaryLines.next();
        if (!line) {
            return Error{kPrimaryUnitFileEnd};
        }
        const auto k = static_cast<long>(primaryLines.number());
        const RightToLeftFields parsed = parseRightToLeftFields(*line, rules);
        const auto& fields = parsed.fieldsFromRight;
        std::optional<std::int64_t> sample;
        if (!fields.empty()) {
            sample = wholeCount(fields[0]);
            if (!sample) {
                return Error{lineMessage(primaryFile, k, kTooLarge)};
            }
        }
        if (fields.size() > 1) {
            const auto universe = wholeCount(fields[1]);
            if (!universe) {
                return Error{lineMessage(primaryFile, k, kTooLarge)};
            }
            if (*universe < *sample) {
                return Error{secondaryUniverseBelowSampleMessage(i)};
            }
            units.primary.push_back({parsed.identifier, *universe, *sample});
        }
        if (parsed.failure) {
            return Error{lineMessage(primaryFile, k, whyOf(parsed))};
        }
        if (!primaryMarks.agrees(parsed, static_cast<std::size_t>(k))) {
            return Error{lineMessage(primaryFile, k, primaryMarks.reason())};
        }
        primaryWatch.note("line " + std::to_string(k) + " of " + primaryFile, parsed.identifier,
                          lineCounts(parsed), parsed.writtenFromRight.back());
        if (auto counted = countSecondaryUnits(secondaryTotal, *sample); !counted) {
            // A control record counts the units twice: told for what it is.
            noteLaterLines(primaryLines, rules, primaryWatch);
            if (const std::string control = primaryWatch.controlRecord(); !control.empty()) {
                return unitFileError(control);
            }
            return Error{counted.error()};
        }
        primaryNames.note(static_cast<std::size_t>(k), parsed);
    }
    if (!primaryNames.judge()) {
        return Error{lineMessage(primaryFile, static_cast<long>(primaryNames.line()),
                                 primaryNames.reason())};
    }
    noteLaterLines(primaryLines, rules, primaryWatch);
    if (const std::string refused = primaryWatch.sourceRefusal("the primary units");
        !refused.empty()) {
        return unitFileError(refused);
    }

    platform::files::TextLineCursor secondaryLines(secondaryText);
    if (const auto side = passHeadingLines(secondaryLines)) {
        return Error{lineMessage(secondaryFile, static_cast<long>(side->line), side->reason)};
    }
    const std::size_t secondaryHeading = secondaryLines.number();
    for (std::size_t i = 0; i < units.primary.size(); ++i) {
        for (std::int64_t s = 0; s < units.primary[i].sample; ++s) {
            const auto line = secondaryLines.next();
            if (!line) {
                return Error{"The program encountered an end-of-file in " + secondaryFile +
                             ".  It holds " + std::to_string(secondaryLines.number()) + " lines" +
                             (secondaryHeading == 0 ? std::string()
                                                    : " (" + std::to_string(secondaryHeading) +
                                                          " of them its heading)") +
                             ", while the primary units sample " + std::to_string(secondaryTotal) +
                             " secondary units."};
            }
            const auto k = static_cast<long>(secondaryLines.number());
            const RightToLeftFields parsed = parseRightToLeftFields(*line, rules);
            if (parsed.failure) {
                return Error{lineMessage(secondaryFile, k, whyOf(parsed, true))};
            }
            if (!secondaryMarks.agrees(parsed, static_cast<std::size_t>(k))) {
                return Error{lineMessage(secondaryFile, k, secondaryMarks.reason())};
            }
            const auto sample = wholeCount(parsed.fieldsFromRight[0]);
            if (!sample) {
                return Error{lineMessage(secondaryFile, k, kTooLarge)};
            }
            units.secondary.push_back({parsed.identifier, parsed.fieldsFromRight[1], *sample});
            secondaryNames.note(static_cast<std::size_t>(k), parsed);
            secondaryWatch.note("line " + std::to_string(k) + " of " + secondaryFile,
                                parsed.identifier, lineCounts(parsed),
                                parsed.writtenFromRight.back());
        }
        if (const std::string sums = secondaryWatch.groupEnd(secondaryUnitsOf(i + 1));
            !sums.empty()) {
            return unitFileError(sums);
        }
    }
    if (!secondaryNames.judge()) {
        return Error{lineMessage(secondaryFile, static_cast<long>(secondaryNames.line()),
                                 secondaryNames.reason())};
    }
    noteLaterLines(secondaryLines, rules, secondaryWatch);
    if (const std::string refused = secondaryWatch.sourceRefusal("the secondary units");
        !refused.empty()) {
        return unitFileError(refused);
    }
    return units;
}

namespace {

std::string cellNotNumberMessage(const std::string& sheet, int row, int column) {
    return "The cell " + platform::workbook::columnLetters(column) + std::to_string(row) +
           " of the spreadsheet \"" + sheet + "\" does not hold a number.";
}

struct ColumnStarts {
    platform::workbook::CellAddress id, universe, sample;
};

Result<ColumnStarts> resolveStarts(const std::string& id, const std::string& universe,
                                   const std::string& sample) {
    const auto a = resolveCellAddress(id);
    if (!a) {
        return Error{a.error()};
    }
    const auto b = resolveCellAddress(universe);
    if (!b) {
        return Error{b.error()};
    }
    const auto c = resolveCellAddress(sample);
    if (!c) {
        return Error{c.error()};
    }
    return ColumnStarts{*a, *b, *c};
}

// The value `offset` rows below a start cell, as a number; its column's texts' currency is
// `marks`'.  A cell that gives none is named with what it holds and why.
Result<double> numberBelow(const platform::workbook::Sheet& sheet,
                           platform::workbook::CellAddress start, long offset,
                           CurrencyMarks& marks) {
    const long row = start.row + offset;
    if (row > platform::workbook::kMaxRows) {
        return Error{
            cellNotNumberMessage(sheet.name(), platform::workbook::kMaxRows, start.column)};
    }
    const platform::workbook::CellValue cell = sheet.cell(static_cast<int>(row), start.column);
    const std::string notNumber =
        cellNotNumberMessage(sheet.name(), static_cast<int>(row), start.column);
    if (cell.isEmpty()) {
        return Error{notNumber};
    }
    return judgedCellNumber(cell, row, start.column, marks, notNumber);
}

Result<std::int64_t> countBelow(const platform::workbook::Sheet& sheet,
                                platform::workbook::CellAddress start, long offset,
                                CurrencyMarks& marks) {
    const auto value = numberBelow(sheet, start, offset, marks);
    if (!value) {
        return Error{value.error()};
    }
    const auto whole = wholeCount(*value);
    if (!whole) {
        return Error{
            cellNotNumberMessage(sheet.name(), static_cast<int>(start.row + offset), start.column)};
    }
    return *whole;
}

std::string textBelow(const platform::workbook::Sheet& sheet, platform::workbook::CellAddress start,
                      long offset) {
    const long row = start.row + offset;
    if (row > platform::workbook::kMaxRows) {
        return {};
    }
    return sheet.cell(static_cast<int>(row), start.column).displayText();
}

} // namespace

namespace {

// A row of a unit sheet as a sentence names it: the row of its universe count.
std::string rowPlace(const platform::workbook::Sheet& sheet, const ColumnStarts& starts,
                     long offset) {
    return "row " + std::to_string(starts.universe.row + offset) + " of the spreadsheet \"" +
           sheet.name() + "\"";
}

// The cell of a unit's name, as a sentence names it.
std::string idCellPlace(const platform::workbook::Sheet& sheet, const ColumnStarts& starts,
                        long offset) {
    return "the cell " + platform::workbook::columnLetters(starts.id.column) +
           std::to_string(starts.id.row + offset) + " of the spreadsheet \"" + sheet.name() + "\"";
}

// The number a cell of a unit row holds, where it holds one.
std::optional<double> cellNumberBelow(const platform::workbook::Sheet& sheet,
                                      platform::workbook::CellAddress start, long offset) {
    const long row = start.row + offset;
    if (row > sheet.lastRow()) {
        return std::nullopt;
    }
    return readCell(sheet.cell(static_cast<int>(row), start.column)).number;
}

// The unit rows from `offset` down to the sheet's last, read only to judge a control record
// above them.
void noteLaterRows(const platform::workbook::Sheet& sheet, const ColumnStarts& starts, long offset,
                   UnitSourceWatch& watch) {
    const long last = sheet.lastRow() - std::min(starts.universe.row, starts.sample.row);
    for (; offset <= last; ++offset) {
        const auto universe = cellNumberBelow(sheet, starts.universe, offset);
        const auto sample = cellNumberBelow(sheet, starts.sample, offset);
        if (universe && sample) {
            watch.noteLater(std::array{*universe, *sample});
        }
    }
}

} // namespace

Result<ThreeStageUnits> readThreeStageUnitSheets(platform::workbook::Workbook& workbook,
                                                 const ThreeStageUnitSheets& layout, long n) {
    ThreeStageUnits units;
    auto primarySheet = workbook.sheet(layout.primarySheet);
    if (!primarySheet) {
        return Error{primarySheet.error()};
    }
    const auto p =
        resolveStarts(layout.primaryIdCell, layout.primaryUniverseCell, layout.primarySampleCell);
    if (!p) {
        return Error{p.error()};
    }
    std::int64_t secondaryTotal = 0;
    // The currency of the text counts of each column, universe and sample, of each sheet.
    CurrencyMarks primaryMarks[2];
    CurrencyMarks secondaryMarks[2];
    // A first unit row that sums the others, a last that sums those before it.
    UnitSourceWatch primaryWatch("rows");
    UnitSourceWatch secondaryWatch("rows");
    const platform::workbook::Sheet& pus = **primarySheet;
    for (long i = 1; i <= n; ++i) {
        const long offset = i - 1;
        std::string id = textBelow(pus, p->id, offset);
        if (id.empty()) {
            return Error{kBlankPrimaryUnitId};
        }
        if (auto totals = UnitSourceWatch::namedAsTotals(idCellPlace(pus, *p, offset), id);
            !totals.empty()) {
            return unitFileError(totals);
        }
        const auto universe = countBelow(pus, p->universe, offset, primaryMarks[0]);
        if (!universe) {
            return Error{universe.error()};
        }
        const auto sample = countBelow(pus, p->sample, offset, primaryMarks[1]);
        if (!sample) {
            return Error{sample.error()};
        }
        if (*universe < *sample) {
            return Error{secondaryUniverseBelowSampleMessage(i)};
        }
        primaryWatch.note(rowPlace(pus, *p, offset), id,
                          std::array{static_cast<double>(*universe), static_cast<double>(*sample)},
                          textBelow(pus, p->universe, offset));
        if (auto counted = countSecondaryUnits(secondaryTotal, *sample); !counted) {
            // A control record counts the units twice: told for what it is.
            noteLaterRows(pus, *p, i, primaryWatch);
            if (const std::string control = primaryWatch.controlRecord(); !control.empty()) {
                return unitFileError(control);
            }
            return Error{counted.error()};
        }
        units.primary.push_back({std::move(id), *universe, *sample});
    }
    noteLaterRows(pus, *p, n, primaryWatch);
    if (const std::string refused = primaryWatch.sourceRefusal("the primary units");
        !refused.empty()) {
        return unitFileError(refused);
    }

    auto secondarySheet = workbook.sheet(layout.secondarySheet);
    if (!secondarySheet) {
        return Error{secondarySheet.error()};
    }
    const auto s = resolveStarts(layout.secondaryIdCell, layout.secondaryUniverseCell,
                                 layout.secondarySampleCell);
    if (!s) {
        return Error{s.error()};
    }
    const platform::workbook::Sheet& sus = **secondarySheet;
    long offset = 0;
    for (std::size_t i = 0; i < units.primary.size(); ++i) {
        for (std::int64_t k = 0; k < units.primary[i].sample; ++k, ++offset) {
            std::string id = textBelow(sus, s->id, offset);
            if (auto totals = UnitSourceWatch::namedAsTotals(idCellPlace(sus, *s, offset), id);
                !totals.empty()) {
                return unitFileError(totals);
            }
            const auto universe = numberBelow(sus, s->universe, offset, secondaryMarks[0]);
            if (!universe) {
                return Error{universe.error()};
            }
            const auto sample = countBelow(sus, s->sample, offset, secondaryMarks[1]);
            if (!sample) {
                return Error{sample.error()};
            }
            secondaryWatch.note(rowPlace(sus, *s, offset), id,
                                std::array{*universe, static_cast<double>(*sample)},
                                textBelow(sus, s->universe, offset));
            units.secondary.push_back({std::move(id), *universe, *sample});
        }
        if (const std::string sums = secondaryWatch.groupEnd(secondaryUnitsOf(i + 1));
            !sums.empty()) {
            return unitFileError(sums);
        }
    }
    noteLaterRows(sus, *s, offset, secondaryWatch);
    if (const std::string refused = secondaryWatch.sourceRefusal("the secondary units");
        !refused.empty()) {
        return unitFileError(refused);
    }
    return units;
}

namespace {

// A unit table's refusal: the sentence of the table at fault (`opening`), then `detail`.
std::string tableMessage(const char* opening, const std::string& detail) {
    return std::string(opening) + "  " + detail;
}

// Reads records of one unit table, field by field, with messages naming the table and record.
class UnitTableCursor {
public:
    // `opening`: the sentence that opens the table's refusals.
    static Result<UnitTableCursor> open(platform::database::Database& database, const char* opening,
                                        const std::string& table, const std::string& idField,
                                        const std::string& universeField,
                                        const std::string& sampleField) {
        auto cursor = database.openFields(table, {idField, universeField, sampleField});
        if (!cursor) {
            // A file that changed while it was read is told as that alone, as everywhere else.
            if (platform::isolation::isToldAlone(cursor.error())) {
                return Error{cursor.error()};
            }
            return Error{tableMessage(
                opening,
                "The table " + platform::database::quotedName(table) + " cannot be opened." +
                    platform::database::messages::fitsManyAfterOwnSentence(cursor.error()))};
        }
        UnitTableCursor out;
        out.opening_ = opening;
        out.table_ = table;
        for (const std::string* field : {&idField, &universeField, &sampleField}) {
            const auto index = (*cursor)->fieldIndex(*field);
            if (!index) {
                return Error{tableMessage(
                    opening,
                    "The table " + platform::database::quotedName(table) + " has no field " +
                        platform::database::quotedName(*field) + "." +
                        platform::database::messages::fitsManyAfterOwnSentence(index.error()))};
            }
            out.fields_.push_back(*index);
        }
        out.cursor_ = std::move(*cursor);
        return out;
    }

    // Moves to the next record: false past the last.
    Result<bool> advance() {
        auto more = cursor_->next();
        ++record_;
        if (!more) {
            if (platform::isolation::isToldAlone(more.error())) {
                return Error{more.error()};
            }
            return Error{message("Record " + std::to_string(record_) + " of the table " +
                                 platform::database::quotedName(table_) + " cannot be read.  " +
                                 more.error())};
        }
        return *more;
    }

    // Moves to the next record; a missing record is refused with `shortWhy`.
    Status next(const std::string& shortWhy) {
        const auto more = advance();
        if (!more) {
            return Error{more.error()};
        }
        if (!*more) {
            return Error{message("The table " + platform::database::quotedName(table_) + " holds " +
                                 std::to_string(record_ - 1) +
                                 (record_ == 2 ? " record; " : " records; ") + shortWhy)};
        }
        return {};
    }

    std::string id() const { return platform::database::valueText(cursor_->value(fields_[0])); }

    // The current record as a sentence names it: "record 4 of the table "Units"".
    std::string place() const {
        return "record " + std::to_string(record_) + " of the table " +
               platform::database::quotedName(table_);
    }

    Result<double> number(std::size_t which) const {
        if (auto inexact = inexactNumberMessage(*cursor_, fields_[which], record_)) {
            return Error{tableMessage(opening_, *inexact)};
        }
        return judgedFieldNumber(
            cursor_->value(fields_[which]), cursor_->fields().at(fields_[which]).name, record_,
            marks_[which],
            tableMessage(opening_, "Record " + std::to_string(record_) + " of the table " +
                                       platform::database::quotedName(table_) +
                                       " has no number in its field of " +
                                       (which == 1 ? "units in the universe." : "units sampled.")));
    }

    Result<std::int64_t> count(std::size_t which) const {
        const auto value = number(which);
        if (!value) {
            return Error{value.error()};
        }
        const auto whole = wholeCount(*value);
        if (!whole) {
            return Error{tableMessage(opening_, "Record " + std::to_string(record_) +
                                                    " of the table " +
                                                    platform::database::quotedName(table_) +
                                                    " holds a count that is too large.")};
        }
        return *whole;
    }

    // The next record as a unit: its id, its universe (a whole count, or any number where the
    // unit keeps a fraction) and its sample count; a missing record is refused with `shortWhy`.
    template <typename Unit> Result<Unit> nextUnit(const std::string& shortWhy) {
        if (auto moved = next(shortWhy); !moved) {
            return Error{moved.error()};
        }
        std::string name = id();
        if (const std::string totals = UnitSourceWatch::namedAsTotals(place(), name);
            !totals.empty()) {
            return Error{message(totals)};
        }
        const auto universe = [this]() {
            if constexpr (std::is_same_v<decltype(Unit::universe), double>) {
                return number(1);
            } else {
                return count(1);
            }
        }();
        if (!universe) {
            return Error{universe.error()};
        }
        const auto sample = count(2);
        if (!sample) {
            return Error{sample.error()};
        }
        return Unit{std::move(name), *universe, *sample};
    }

    // The message refusing the table with `detail`.
    std::string message(const std::string& detail) const { return tableMessage(opening_, detail); }

    // The two counts of the current record, where both are numbers: a record past the sample's
    // units, read only to judge a control record above them.
    std::optional<std::array<double, 2>> laterCounts() const {
        const auto universe = fieldNumber(cursor_->value(fields_[1]));
        const auto sample = fieldNumber(cursor_->value(fields_[2]));
        if (!universe || !sample) {
            return std::nullopt;
        }
        return std::array<double, 2>{*universe, *sample};
    }

    // Reads the records after the sample's units into `watch`, to judge a control record.  A
    // record past them that cannot be read ends the judging, as those records are not the
    // sample's; a file changed while it is read is told all the same.
    Status noteLaterRecords(UnitSourceWatch& watch) {
        for (;;) {
            const auto more = cursor_->next();
            if (!more) {
                if (platform::isolation::isToldAlone(more.error())) {
                    return Error{more.error()};
                }
                return {};
            }
            if (!*more) {
                return {};
            }
            if (const auto counts = laterCounts()) {
                watch.noteLater(*counts);
            }
        }
    }

    // The current unit, its counts handed to `watch`.
    void noteIn(UnitSourceWatch& watch, const std::string& id, double universe,
                std::int64_t sample) const {
        watch.note(place(), id, std::array{universe, static_cast<double>(sample)},
                   platform::database::valueText(cursor_->value(fields_[1])));
    }

private:
    const char* opening_ = kPrimaryUnitTableError;
    std::string table_;
    std::unique_ptr<platform::database::RecordCursor> cursor_;
    std::vector<std::size_t> fields_;
    long record_ = 0;
    // The currency of each field's text amounts, set by the first written with one.
    mutable std::array<CurrencyMarks, 3> marks_;
};

} // namespace

Result<ThreeStageUnits> readThreeStageUnitTables(platform::database::Database& database,
                                                 const ThreeStageUnitTables& tables, long n) {
    ThreeStageUnits units;
    auto primary = UnitTableCursor::open(database, kPrimaryUnitTableError, tables.primaryTable,
                                         tables.primaryIdField, tables.primaryUniverseField,
                                         tables.primarySampleField);
    if (!primary) {
        return Error{primary.error()};
    }
    std::int64_t secondaryTotal = 0;
    // A first unit record that sums the others, a last that sums those before it.
    UnitSourceWatch primaryWatch("records");
    UnitSourceWatch secondaryWatch("records");
    // After the units: the control record, then a totals record, each refused as a text file's.
    const auto judged = [](UnitTableCursor& table, UnitSourceWatch& watch,
                           std::string_view units) -> Status {
        if (auto later = table.noteLaterRecords(watch); !later) {
            return later;
        }
        if (const std::string refused = watch.sourceRefusal(units); !refused.empty()) {
            return Error{table.message(refused)};
        }
        return {};
    };
    const std::string primaryShort = std::to_string(n) + " primary units are in the sample.";
    for (long i = 1; i <= n; ++i) {
        auto unit = primary->nextUnit<ThreeStagePrimaryUnit>(primaryShort);
        if (!unit) {
            return Error{unit.error()};
        }
        if (unit->universe < unit->sample) {
            return Error{secondaryUniverseBelowSampleMessage(i)};
        }
        primary->noteIn(primaryWatch, unit->id, static_cast<double>(unit->universe), unit->sample);
        if (auto counted = countSecondaryUnits(secondaryTotal, unit->sample); !counted) {
            // A control record counts the units twice: told for what it is.
            if (auto later = primary->noteLaterRecords(primaryWatch); !later) {
                return Error{later.error()};
            }
            if (const std::string control = primaryWatch.controlRecord(); !control.empty()) {
                return Error{primary->message(control)};
            }
            return Error{counted.error()};
        }
        units.primary.push_back(*unit);
    }
    if (auto control = judged(*primary, primaryWatch, "the primary units"); !control) {
        return Error{control.error()};
    }

    auto secondary = UnitTableCursor::open(
        database, kSecondaryUnitTableError, tables.secondaryTable, tables.secondaryIdField,
        tables.secondaryUniverseField, tables.secondarySampleField);
    if (!secondary) {
        return Error{secondary.error()};
    }
    const std::string secondaryShort =
        "the primary units sample " + std::to_string(secondaryTotal) + " secondary units.";
    for (std::size_t i = 0; i < units.primary.size(); ++i) {
        for (std::int64_t k = 0; k < units.primary[i].sample; ++k) {
            auto unit = secondary->nextUnit<ThreeStageSecondaryUnit>(secondaryShort);
            if (!unit) {
                return Error{unit.error()};
            }
            secondary->noteIn(secondaryWatch, unit->id, unit->universe, unit->sample);
            units.secondary.push_back(*unit);
        }
        if (const std::string sums = secondaryWatch.groupEnd(secondaryUnitsOf(i + 1));
            !sums.empty()) {
            return Error{secondary->message(sums)};
        }
    }
    if (auto control = judged(*secondary, secondaryWatch, "the secondary units"); !control) {
        return Error{control.error()};
    }
    return units;
}

Status checkThreeStageUnits(const ThreeStageUnits& units) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < units.primary.size(); ++i) {
        const auto& pu = units.primary[i];
        const std::string pName = std::to_string(i + 1);
        if (pu.sample < 1) {
            return Error{"The number of secondary units in the sample must be positive for "
                         "primary unit " +
                         pName + "."};
        }
        for (std::int64_t k = 0; k < pu.sample; ++k, ++j) {
            const auto& su = units.secondary.at(j);
            const std::string sName = std::to_string(j + 1) + " (of primary unit " + pName + ")";
            if (su.sample < 1) {
                return Error{"The number of third-stage units in the sample must be positive for "
                             "secondary unit " +
                             sName + "."};
            }
            if (!(su.universe >= static_cast<double>(su.sample))) {
                return Error{"The number of third-stage units in the universe is less than the "
                             "number of third-stage units in the sample for secondary unit " +
                             sName + "."};
            }
        }
    }
    return {};
}

} // namespace tolvane::datasources
