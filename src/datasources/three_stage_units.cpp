#include "datasources/three_stage_units.h"

#include "datasources/control_record_watch.h"
#include "datasources/credit_word_names.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/field_number.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/heading_line.h"
#include "datasources/line_marks.h"
#include "datasources/numeric_text.h"
#include "datasources/right_to_left_field_parser.h"
#include "datasources/totals_record.h"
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
            return numberRefusalReason(parsed.number);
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
            return numberRefusalReason(parsed.number);
        }
        return "holds a count that is not a number.";
    case RightToLeftFailure::MissingIdentifier:
        return "holds no identifier (an identifier needs a character other than digits, blanks, "
               "tabs and commas).";
    case RightToLeftFailure::RefusedNumber:
        return numberRefusalReason(parsed.number);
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

// A control record above a unit file's units: the first unit line whose two numbers are the sums
// of those of every unit line after it ("All units 60 12" above 20 4, 25 5 and 15 3), judged as
// the column files judge one.  The lines past the units the sample takes are read only to judge
// it: a unit line among them is a unit the control record counts.
class UnitControlWatch {
public:
    // Notes the next unit line read, line `line`.
    void note(std::size_t line, const RightToLeftFields& parsed) {
        const std::array<double, 2> counts = {parsed.fromLeft(0), parsed.fromLeft(1)};
        if (totals_.items() == 0) {
            control_.note(line, counts, parsed.writtenFromRight.back(), false);
        }
        totals_.add(counts);
    }
    // After the units read: the reason that refuses the first one, taking in the unit lines of
    // the rest of `lines`; empty where it is a unit.
    std::string reason(platform::files::TextLineCursor& lines, const RightToLeftFieldRules& rules) {
        while (const auto line = lines.next()) {
            const RightToLeftFields parsed = parseRightToLeftFields(*line, rules);
            if (parsed.complete()) {
                const std::array<double, 2> counts = {parsed.fromLeft(0), parsed.fromLeft(1)};
                totals_.add(counts);
            }
        }
        return control_.reason(totals_, false);
    }
    std::size_t line() const { return control_.line(); }

private:
    ControlRecordWatch control_;
    RunningTotals totals_;
};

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
    // Each file's lines carry the marks of its first line.
    LineMarksRule primaryMarks;
    LineMarksRule secondaryMarks;
    CreditWordNames primaryNames;
    CreditWordNames secondaryNames;
    // A first unit line that sums the others.
    UnitControlWatch primaryControl;
    UnitControlWatch secondaryControl;

    // A heading above each file's units is passed over.
    platform::files::TextLineCursor primaryLines(primaryText);
    passHeadingLines(primaryLines);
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
        if (!primaryMarks.agrees(parsed.marks, static_cast<std::size_t>(k))) {
            return Error{lineMessage(primaryFile, k, primaryMarks.reason())};
        }
        if (auto counted = countSecondaryUnits(secondaryTotal, *sample); !counted) {
            return Error{counted.error()};
        }
        primaryNames.note(static_cast<std::size_t>(k), parsed);
        primaryControl.note(static_cast<std::size_t>(k), parsed);
    }
    if (!primaryNames.judge()) {
        return Error{lineMessage(primaryFile, static_cast<long>(primaryNames.line()),
                                 primaryNames.reason())};
    }
    if (const std::string control = primaryControl.reason(primaryLines, rules); !control.empty()) {
        return Error{lineMessage(primaryFile, static_cast<long>(primaryControl.line()), control)};
    }

    platform::files::TextLineCursor secondaryLines(secondaryText);
    passHeadingLines(secondaryLines);
    const std::size_t secondaryHeading = secondaryLines.number();
    for (const auto& pu : units.primary) {
        for (std::int64_t s = 0; s < pu.sample; ++s) {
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
            if (!secondaryMarks.agrees(parsed.marks, static_cast<std::size_t>(k))) {
                return Error{lineMessage(secondaryFile, k, secondaryMarks.reason())};
            }
            const auto sample = wholeCount(parsed.fieldsFromRight[0]);
            if (!sample) {
                return Error{lineMessage(secondaryFile, k, kTooLarge)};
            }
            units.secondary.push_back({parsed.identifier, parsed.fieldsFromRight[1], *sample});
            secondaryNames.note(static_cast<std::size_t>(k), parsed);
            secondaryControl.note(static_cast<std::size_t>(k), parsed);
        }
    }
    if (!secondaryNames.judge()) {
        return Error{lineMessage(secondaryFile, static_cast<long>(secondaryNames.line()),
                                 secondaryNames.reason())};
    }
    if (const std::string control = secondaryControl.reason(secondaryLines, rules);
        !control.empty()) {
        return Error{
            lineMessage(secondaryFile, static_cast<long>(secondaryControl.line()), control)};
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
    for (long i = 1; i <= n; ++i) {
        const long offset = i - 1;
        std::string id = textBelow(**primarySheet, p->id, offset);
        if (id.empty()) {
            return Error{kBlankPrimaryUnitId};
        }
        const auto universe = countBelow(**primarySheet, p->universe, offset, primaryMarks[0]);
        if (!universe) {
            return Error{universe.error()};
        }
        const auto sample = countBelow(**primarySheet, p->sample, offset, primaryMarks[1]);
        if (!sample) {
            return Error{sample.error()};
        }
        if (*universe < *sample) {
            return Error{secondaryUniverseBelowSampleMessage(i)};
        }
        if (auto counted = countSecondaryUnits(secondaryTotal, *sample); !counted) {
            return Error{counted.error()};
        }
        units.primary.push_back({std::move(id), *universe, *sample});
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
    long offset = 0;
    for (const auto& pu : units.primary) {
        for (std::int64_t k = 0; k < pu.sample; ++k, ++offset) {
            const auto universe =
                numberBelow(**secondarySheet, s->universe, offset, secondaryMarks[0]);
            if (!universe) {
                return Error{universe.error()};
            }
            const auto sample = countBelow(**secondarySheet, s->sample, offset, secondaryMarks[1]);
            if (!sample) {
                return Error{sample.error()};
            }
            units.secondary.push_back(
                {textBelow(**secondarySheet, s->id, offset), *universe, *sample});
        }
    }
    return units;
}

namespace {

std::string tableMessage(const std::string& detail) {
    return std::string(kPrimaryUnitTableError) + "  " + detail;
}

// Reads records of one unit table, field by field, with messages naming the table and record.
class UnitTableCursor {
public:
    static Result<UnitTableCursor> open(platform::database::Database& database,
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
                "The table " + platform::database::quotedName(table) + " cannot be opened." +
                platform::database::messages::fitsManyAfterOwnSentence(cursor.error()))};
        }
        UnitTableCursor out;
        out.table_ = table;
        for (const std::string* field : {&idField, &universeField, &sampleField}) {
            const auto index = (*cursor)->fieldIndex(*field);
            if (!index) {
                return Error{tableMessage(
                    "The table " + platform::database::quotedName(table) + " has no field " +
                    platform::database::quotedName(*field) + "." +
                    platform::database::messages::fitsManyAfterOwnSentence(index.error()))};
            }
            out.fields_.push_back(*index);
        }
        out.cursor_ = std::move(*cursor);
        return out;
    }

    // Moves to the next record; a missing record is refused with `shortWhy`.
    Status next(const std::string& shortWhy) {
        auto more = cursor_->next();
        ++record_;
        if (!more) {
            if (platform::isolation::isToldAlone(more.error())) {
                return Error{more.error()};
            }
            return Error{tableMessage("Record " + std::to_string(record_) + " of the table " +
                                      platform::database::quotedName(table_) +
                                      " cannot be read.  " + more.error())};
        }
        if (!*more) {
            return Error{tableMessage("The table " + platform::database::quotedName(table_) +
                                      " holds " + std::to_string(record_ - 1) +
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
            return Error{tableMessage(*inexact)};
        }
        return judgedFieldNumber(
            cursor_->value(fields_[which]), cursor_->fields().at(fields_[which]).name, record_,
            marks_[which],
            tableMessage("Record " + std::to_string(record_) + " of the table " +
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
            return Error{tableMessage("Record " + std::to_string(record_) + " of the table " +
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
        return Unit{id(), *universe, *sample};
    }

private:
    std::string table_;
    std::unique_ptr<platform::database::RecordCursor> cursor_;
    std::vector<std::size_t> fields_;
    long record_ = 0;
    // The currency of each field's text amounts, set by the first written with one.
    mutable std::array<CurrencyMarks, 3> marks_;
};

// Hands a unit's two counts, its record and whether it names no unit to `totals`.
void noteCounts(TotalsRecordWatch& totals, double universe, std::int64_t sample,
                const UnitTableCursor& table, const std::string& id) {
    const double counts[] = {universe, static_cast<double>(sample)};
    totals.note(counts, table.place(), namesNoItem(id));
}

} // namespace

Result<ThreeStageUnits> readThreeStageUnitTables(platform::database::Database& database,
                                                 const ThreeStageUnitTables& tables, long n) {
    ThreeStageUnits units;
    auto primary = UnitTableCursor::open(database, tables.primaryTable, tables.primaryIdField,
                                         tables.primaryUniverseField, tables.primarySampleField);
    if (!primary) {
        return Error{primary.error()};
    }
    std::int64_t secondaryTotal = 0;
    // The last unit read of each table holding the sums of the units before it, with no unit
    // named (none, or a totals word), is a totals line, refused as a text file's is; no record
    // past the typed counts is read.
    TotalsRecordWatch primaryTotals;
    TotalsRecordWatch secondaryTotals;
    const std::string primaryShort = std::to_string(n) + " primary units are in the sample.";
    for (long i = 1; i <= n; ++i) {
        auto unit = primary->nextUnit<ThreeStagePrimaryUnit>(primaryShort);
        if (!unit) {
            return Error{unit.error()};
        }
        if (unit->universe < unit->sample) {
            return Error{secondaryUniverseBelowSampleMessage(i)};
        }
        if (auto counted = countSecondaryUnits(secondaryTotal, unit->sample); !counted) {
            return Error{counted.error()};
        }
        noteCounts(primaryTotals, static_cast<double>(unit->universe), unit->sample, *primary,
                   unit->id);
        units.primary.push_back(*unit);
    }
    if (auto sums = primaryTotals.itemsEnd()) {
        return Error{tableMessage(*sums)};
    }

    auto secondary =
        UnitTableCursor::open(database, tables.secondaryTable, tables.secondaryIdField,
                              tables.secondaryUniverseField, tables.secondarySampleField);
    if (!secondary) {
        return Error{secondary.error()};
    }
    const std::string secondaryShort =
        "the primary units sample " + std::to_string(secondaryTotal) + " secondary units.";
    for (const auto& pu : units.primary) {
        for (std::int64_t k = 0; k < pu.sample; ++k) {
            auto unit = secondary->nextUnit<ThreeStageSecondaryUnit>(secondaryShort);
            if (!unit) {
                return Error{unit.error()};
            }
            noteCounts(secondaryTotals, unit->universe, unit->sample, *secondary, unit->id);
            units.secondary.push_back(*unit);
        }
    }
    if (auto sums = secondaryTotals.itemsEnd()) {
        return Error{tableMessage(*sums)};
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
