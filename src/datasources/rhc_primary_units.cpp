#include "datasources/rhc_primary_units.h"

#include "datasources/credit_word_names.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/field_number.h"
#include "datasources/heading_line.h"
#include "datasources/line_marks.h"
#include "datasources/numeric_text.h"
#include "datasources/right_to_left_field_parser.h"
#include "datasources/unit_source_watch.h"
#include "datasources/value_reading.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/files/text_file.h"
#include "platform/format/quoted_excerpt.h"
#include "platform/isolation/watched_file.h"

#include <cmath>
#include <limits>
#include <optional>

namespace tolvane::datasources {

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A whole number of units: rounded, halves to even, within 1 .. `max` in magnitude.
std::optional<std::int64_t> wholeCount(double value, std::int64_t max) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(value);
    if (whole > static_cast<double>(max) || whole < -static_cast<double>(max) - 1.0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole);
}

// The parser's rules for the unit files.  Numbers may carry the full precision of the sizes that
// the RHC selection writes (up to 15 significant digits), so a number may be longer than the 11
// characters of a count.
RightToLeftFieldRules lineRules(const RhcUnitRules& rules) {
    RightToLeftFieldRules r;
    r.fieldCount = 5;
    // An exponent ("1.0E+03", as a spreadsheet writes a number) is read as every reader reads it.
    r.numericChars = "0123456789.-eE+";
    r.foreign = RightToLeftFieldRules::Foreign::Refuse;
    r.groupedAmounts = true; // "5,000" and "1'250.00" are amounts; "12a" is still refused
    r.currencyMarks = true;  // "$1,250.00": the file's currency, held by its reader
    r.maxFieldChars = 24;
    r.identifierStart = RightToLeftFieldRules::IdentifierStart::LineStart;
    r.identifierKeepsSeparator = rules.identifierKeepsSeparator;
    r.identifierDropsTabs = rules.identifierDropsTabs;
    r.identifierWidth = rules.idWidth;
    r.padIdentifier = false;
    return r;
}

const char* const kItemWords[6] = {"identifier",
                                   "number of secondary units in the universe",
                                   "number of secondary units in the sample",
                                   "primary unit size",
                                   "group size",
                                   "number of primary units in the group"};

// Fills item `item` (1 to 5) of a record from a number; false when a count is out of range.
bool setItem(RhcUnitRecord& r, int item, double value, const RhcUnitRules& rules) {
    switch (item) {
    case 1:
    case 5: {
        const auto whole = wholeCount(value, kInt32Max);
        if (!whole) {
            return false;
        }
        (item == 1 ? r.universe : r.groupCount) = *whole;
        return true;
    }
    case 2: {
        const auto whole = wholeCount(value, rules.sampleMax);
        if (!whole) {
            return false;
        }
        r.sample = *whole;
        return true;
    }
    case 3:
        r.size = value;
        return true;
    case 4:
        r.groupSize = value;
        return true;
    default:
        return false;
    }
}

// Fills a record's items from the numbers of a parsed line (N_g, Z_g, z, m, M from the right);
// the item whose count is out of range, or nothing.
std::optional<int> fillItems(RhcUnitRecord& r, const RightToLeftFields& parsed,
                             const RhcUnitRules& rules) {
    for (std::size_t f = 0; f < parsed.fieldsFromRight.size(); ++f) {
        const int item = 5 - static_cast<int>(f);
        if (!setItem(r, item, parsed.fieldsFromRight[f], rules)) {
            return item;
        }
    }
    return std::nullopt;
}

std::string whyOf(const RightToLeftFields& parsed) {
    switch (*parsed.failure) {
    case RightToLeftFailure::ForeignCharacter:
        if (!parsed.number.written.empty()) {
            return numberRefusalReason(parsed.number, SourceHolds::Units);
        }
        return "holds a character that is not part of a number among its numbers.";
    case RightToLeftFailure::FieldTooLong:
        return "holds a number of more than 24 characters.";
    case RightToLeftFailure::NotANumber:
        if (!parsed.number.written.empty()) {
            return numberRefusalReason(parsed.number, SourceHolds::Units);
        }
        return "holds a value that is not a number.";
    case RightToLeftFailure::RefusedNumber:
        return numberRefusalReason(parsed.number, SourceHolds::Units);
    case RightToLeftFailure::MissingField:
    case RightToLeftFailure::MissingIdentifier:
        break;
    }
    return "cannot be read.";
}

// The table's name as the user typed it, quoted safely (whatever it holds is seen).
std::string tableWords(const std::string& table) {
    return "the table " + platform::database::quotedName(table);
}

// What a line of the primary-unit file that holds `found` numbers besides its identifier lacks,
// for the missing-value message.  A line of the RHC selection's summary holds four of the five,
// its number of secondary units in the sample not being known to the selection.
std::string numbersNeeded(std::size_t found, long number) {
    const std::string count = found == 0   ? std::string("no number")
                              : found == 1 ? std::string("1 number")
                                           : std::to_string(found) + " numbers";
    std::string why = "  Line " + std::to_string(number) + " holds " + count +
                      " where five are needed: the number of secondary units in the universe, the "
                      "number of secondary units in the sample, the primary unit size, the group "
                      "size and the number of primary units in the group.";
    if (found == 4) {
        why += "  A line of the RHC selection's summary needs the number of secondary units in the "
               "sample added after the number of secondary units in the universe.";
    }
    return why;
}

// Which value a line of the primary-unit file lacks: the line is read again for its numbers
// alone.
std::string missingOnLine(std::string_view line, long number) {
    auto rules = lineRules({});
    rules.foreign = RightToLeftFieldRules::Foreign::Skip;
    const auto numbersIn = [&rules](std::string_view text) {
        return parseRightToLeftFields(text, rules).fieldsFromRight.size();
    };
    const std::size_t found = numbersIn(line);
    // A first number at the very start of the line is not ended by a separator on its left: the
    // line read with a blank before it tells five numbers without an identifier from four.
    if (found >= 5 || numbersIn(" " + std::string(line)) >= 5) {
        return "  Line " + std::to_string(number) + " holds no identifier before its five numbers.";
    }
    return numbersNeeded(found, number);
}

std::string_view trimmedCell(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(" \r");
    if (first == std::string_view::npos) {
        return {};
    }
    return cell.substr(first, cell.find_last_not_of(" \r") - first + 1);
}

bool numberCell(std::string_view cell) {
    return !cell.empty() && holdsDigit(cell) &&
           cell.find_first_not_of("0123456789.-eE+,") == std::string_view::npos;
}

// A line of Tab-separated cells (a sheet saved as text) whose first cell is its identifier: how
// many numbers the cells after it hold.  A number that ends the identifier ("Ward 70") is part of
// it, as its cell says.
// Nothing where the line holds no Tab, its first cell holds no identifier (blank, or a number),
// or a cell after it holds something else than a number (blank cells aside): the line is then
// read and judged as any other.
std::optional<std::size_t> tabCellNumbers(std::string_view line) {
    // Tabs and blanks after the last cell part nothing.
    line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view id = trimmedCell(line.substr(0, tab));
    if (id.empty() || numberCell(id)) {
        return std::nullopt;
    }
    std::size_t numbers = 0;
    while (tab != std::string_view::npos) {
        const std::size_t next = line.find('\t', tab + 1);
        const std::string_view cell = trimmedCell(
            line.substr(tab + 1, next == std::string_view::npos ? next : next - tab - 1));
        if (!cell.empty()) {
            if (!numberCell(cell)) {
                return std::nullopt;
            }
            ++numbers;
        }
        tab = next;
    }
    return numbers;
}

// Where a line has the layout of a line of the RHC selection's summary, unchanged: the identifier
// in its first 31 characters (30 in the earlier layout), then its four numbers, each right-
// justified in 15 columns (13) after at least one blank; the identifier as written (its filling
// blanks dropped), or nothing.  A number that ends such an identifier ("East Ward 7") is part
// of it, not the fifth number of a primary-unit line.
std::optional<std::string_view> summaryLineIdentifier(std::string_view line) {
    // Blanks after the last number (a line saved again by an editor) change nothing.
    line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    for (const auto& [idColumns, width] : {std::pair<std::size_t, std::size_t>{31, 15}, {30, 13}}) {
        // The byte where the character after the identifier's columns begins.
        std::size_t at = 0;
        for (std::size_t points = 0; at < line.size() && points < idColumns; ++points) {
            ++at;
            while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0U) == 0x80U) {
                ++at;
            }
        }
        if (line.size() != at + 4 * width) {
            continue;
        }
        bool summary = true;
        for (std::size_t f = 0; f < 4 && summary; ++f) {
            const std::string_view field = line.substr(at + f * width, width);
            const std::size_t digits = field.find_first_not_of(' ');
            summary =
                digits != std::string_view::npos && digits > 0 &&
                field.substr(digits).find_first_not_of("0123456789.-") == std::string_view::npos;
        }
        if (summary) {
            std::string_view id = line.substr(0, at);
            id.remove_suffix(id.size() - (id.find_last_not_of(" \t") + 1));
            return id;
        }
    }
    return std::nullopt;
}

// A refusal of the unit watch, opened as the primary-unit file's refusals are.
Error primaryUnitFileError(const std::string& sentence) {
    return Error{std::string(kTroubleReadingPrimaryUnitFile) + "  " + sentence};
}

// The line right after the units, as it is judged for their totals line: its record where it
// reads as a unit's, or, where the unit rules refuse the totals word before its five numbers
// ("TOTAL 60 9 30 90 9"), its numbers under that word; nothing otherwise.
std::optional<RhcUnitRecord> lineAfterUnits(std::string_view line) {
    if (auto unit = parseRhcUnitLine(line)) {
        return unit->id.empty() ? std::nullopt : std::optional(std::move(*unit));
    }
    const RightToLeftFields parsed = parseRightToLeftFields(line, lineRules({}));
    RhcUnitRecord record;
    if (parsed.failure != RightToLeftFailure::RefusedNumber ||
        parsed.number.fault != NumberFault::TotalsLine || parsed.fieldsFromRight.size() != 5 ||
        fillItems(record, parsed, {})) {
        return std::nullopt;
    }
    record.id = parsed.number.written;
    return record;
}

// The unit right after the typed count, at `place` (its name at `idPlace`): the sentence refusing
// it where it closes the primary units as their totals line, by its totals word where it has one,
// else by its sums; "" where it is none, and no unit of the sample, which is not read.
std::string totalsPastCount(const UnitSourceWatch& watch, const std::string& place,
                            const std::string& idPlace, const RhcUnitRecord& unit) {
    const std::string sums =
        watch.sourceEndWith(place, unit.id, rhcUnitCounts(unit), "the primary units");
    if (sums.empty()) {
        return sums;
    }
    const std::string word = UnitSourceWatch::namedAsTotals(idPlace, unit.id);
    return word.empty() ? sums : word;
}

// After the last primary unit and those past the typed count: the first refused as a control
// record, or the last as the primary units' totals line, or the unit after them (`pastCount`,
// the sentence of totalsPastCount) as their totals line.
Status judgedPrimaryUnits(UnitSourceWatch& watch, const std::string& pastCount) {
    if (const std::string refused = watch.sourceRefusal("the primary units"); !refused.empty()) {
        return primaryUnitFileError(refused);
    }
    if (!pastCount.empty()) {
        return primaryUnitFileError(pastCount);
    }
    return {};
}

} // namespace

std::array<double, 5> rhcUnitCounts(const RhcUnitRecord& unit) {
    return {static_cast<double>(unit.universe), static_cast<double>(unit.sample), unit.size,
            unit.groupSize, static_cast<double>(unit.groupCount)};
}

std::string rhcWrittenUniverse(std::string_view line) {
    auto rules = lineRules({});
    rules.foreign = RightToLeftFieldRules::Foreign::Skip;
    const RightToLeftFields parsed = parseRightToLeftFields(line, rules);
    return parsed.writtenFromRight.size() == 5 ? parsed.writtenFromRight[4] : std::string();
}

Result<RhcUnitRecord> parseRhcUnitLine(std::string_view line, const RhcUnitRules& rules,
                                       CreditWordNames* names, std::size_t number,
                                       RightToLeftFields* fields) {
    // Foreign characters are skipped to find the five numbers; a line that has them is then
    // read again refusing them, so that "12a" is refused rather than read as 12, while a line of
    // fewer numbers is a line without its values.
    auto strict = lineRules(rules);
    strict.creditWordMayEndName = names != nullptr;
    auto skipping = strict;
    skipping.foreign = RightToLeftFieldRules::Foreign::Skip;
    RightToLeftFields parsed = parseRightToLeftFields(line, skipping);
    if (parsed.complete() || parsed.failure == RightToLeftFailure::RefusedNumber) {
        parsed = parseRightToLeftFields(line, strict);
    }
    if (parsed.failure && *parsed.failure != RightToLeftFailure::MissingField &&
        *parsed.failure != RightToLeftFailure::MissingIdentifier) {
        return Error{whyOf(parsed)};
    }
    RhcUnitRecord record;
    if (const std::optional<int> item = fillItems(record, parsed, rules)) {
        return Error{std::string("holds a ") + kItemWords[*item] + " that is too large."};
    }
    if (parsed.complete()) {
        record.id = parsed.identifier;
        if (names != nullptr) {
            names->note(number, parsed);
        }
    }
    if (fields != nullptr) {
        *fields = std::move(parsed);
    }
    return record;
}

Result<RhcUnitCells> resolveRhcUnitCells(const std::array<std::string, 6>& addresses) {
    RhcUnitCells cells{};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto cell = resolveCellAddress(addresses[i]);
        if (!cell) {
            return Error{cell.error()};
        }
        cells[i] = *cell;
    }
    return cells;
}

RhcUnitRecord readRhcUnitRow(const platform::workbook::Sheet& sheet, const RhcUnitCells& cells,
                             long offset, const RhcUnitRules& rules, std::string* refusedCell) {
    RhcUnitRecord record;
    auto cellAt = [&](std::size_t i) {
        const long row = cells[i].row + offset;
        if (row > platform::workbook::kMaxRows) {
            return platform::workbook::CellValue{};
        }
        return sheet.cell(static_cast<int>(row), cells[i].column);
    };
    record.id = cellAt(0).displayText();
    for (int item = 1; item <= 5; ++item) {
        const auto cell = cellAt(static_cast<std::size_t>(item));
        const ValueReading reading = readCell(cell);
        const std::optional<double> value = reading.number;
        if (!value && reading.refusal.fault != NumberFault::None && refusedCell != nullptr &&
            refusedCell->empty()) {
            const auto& first = cells[static_cast<std::size_t>(item)];
            *refusedCell = cellRefusalSentence(first.row + offset, first.column, reading.refusal);
        }
        if (value && std::isfinite(*value)) {
            RhcUnitRecord scratch = record;
            if (setItem(scratch, item, *value, rules)) {
                record = scratch;
            }
        }
    }
    return record;
}

Result<RhcUnitTableReader> RhcUnitTableReader::open(platform::database::Database& database,
                                                    const std::string& table,
                                                    const std::array<std::string, 6>& fields) {
    auto cursor = database.openFields(table, {fields.begin(), fields.end()});
    if (!cursor) {
        // A file that changed while it was read is told as that alone, as everywhere else.
        if (platform::isolation::isToldAlone(cursor.error())) {
            return Error{cursor.error()};
        }
        return Error{tableWords(table) + " cannot be opened." +
                     platform::database::messages::fitsManyAfterOwnSentence(cursor.error())};
    }
    RhcUnitTableReader reader;
    reader.table_ = table;
    reader.names_ = fields;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto index = (*cursor)->fieldIndex(fields[i]);
        if (!index) {
            return Error{tableWords(table) + " has no field " +
                         platform::database::quotedName(fields[i]) + "." +
                         platform::database::messages::fitsManyAfterOwnSentence(index.error())};
        }
        reader.fields_[i] = *index;
    }
    reader.cursor_ = std::move(*cursor);
    return reader;
}

std::string RhcUnitTableReader::writtenUniverse() const {
    return platform::database::valueText(cursor_->value(fields_[1]));
}

Result<bool> RhcUnitTableReader::next() {
    ++record_;
    auto more = cursor_->next();
    if (!more) {
        if (platform::isolation::isToldAlone(more.error())) {
            return Error{more.error()};
        }
        return Error{"record " + std::to_string(record_) + " of " + tableWords(table_) +
                     " cannot be read.  " + more.error()};
    }
    return *more;
}

Result<RhcUnitRecord> RhcUnitTableReader::record(const RhcUnitRules& rules) const {
    RhcUnitRecord record;
    auto fault = [&](std::size_t i, const char* what) {
        return Error{"record " + std::to_string(record_) + " of " + tableWords(table_) + " " +
                     what + " in its field " + platform::database::quotedName(names_[i]) + "."};
    };
    const auto& id = cursor_->value(fields_[0]);
    if (std::holds_alternative<std::monostate>(id)) {
        if (!rules.emptyIdentifierReads) {
            return fault(0, "holds no value");
        }
    } else {
        record.id = platform::database::valueText(id);
    }
    for (int item = 1; item <= 5; ++item) {
        const auto i = static_cast<std::size_t>(item);
        const auto& value = cursor_->value(fields_[i]);
        if (std::holds_alternative<std::monostate>(value)) {
            return fault(i, "holds no value");
        }
        const auto number = judgedFieldNumber(value, cursor_->fields().at(fields_[i]).name, record_,
                                              marks_[i], fault(i, "holds no number").message);
        if (!number) {
            return Error{number.error()};
        }
        if (!setItem(record, item, *number, rules)) {
            return fault(i, "holds a number too large");
        }
    }
    return record;
}

Status checkRhcPrimaryUnit(const RhcUnitRecord& unit, long i, bool tableWording) {
    const std::string carrier = tableWording ? "In the primary unit table, "
                                             : "In the primary "
                                               "unit file, ";
    const std::string forUnit = " for primary unit " + std::to_string(i) + ".";
    if (unit.id.empty()) {
        return Error{carrier + "a value is missing" + forUnit + "  Its identifier is empty."};
    }
    if (unit.universe <= 0) {
        return Error{carrier + "the number of secondary units in the universe must be positive" +
                     forUnit};
    }
    if (unit.sample <= 0) {
        return Error{carrier + "the number of secondary units in the sample must be positive" +
                     forUnit};
    }
    if (unit.sample > unit.universe) {
        return Error{"In the primary unit file, the number of secondary units in the sample is "
                     "larger than the number of secondary units in the universe" +
                     forUnit};
    }
    if (!(unit.size > 0.0)) {
        return Error{carrier + "the primary unit size must be positive" + forUnit};
    }
    if (!(unit.groupSize > 0.0)) {
        return Error{carrier + "the group size must be positive" + forUnit};
    }
    if (unit.groupCount <= 0) {
        return Error{carrier + "the number of primary units in the group must be positive" +
                     forUnit};
    }
    return {};
}

Result<std::vector<RhcUnitRecord>> readRhcPrimaryUnitText(std::string_view text, long n) {
    std::vector<RhcUnitRecord> units;
    CreditWordNames names;
    // One currency for the file, and the other marks of its first line on every line.
    LineMarksRule marks;
    // A first line that sums the others, a last that sums those before it.
    UnitSourceWatch watch("lines");
    platform::files::TextLineCursor lines(text);
    // A heading above the units (a sheet's row of headings saved with it) is passed over, unless
    // it names one side: the sizes below it would be read as the other side's.
    if (const auto side = passHeadingLines(lines)) {
        return Error{std::string(kTroubleReadingPrimaryUnitFile) + "  " + side->sentence()};
    }
    const std::size_t headingCount = lines.number();
    for (long i = 1; i <= n; ++i) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) {
            return Error{kPrimaryUnitFileShort};
        }
        const auto k = static_cast<long>(lines.number());
        const std::string missing =
            "In the primary unit file, a value is missing for primary unit " + std::to_string(i) +
            ".";
        // Tab-separated cells: the identifier is the first cell, whatever it ends with ("Ward
        // 70"), and the numbers are the cells after it (a summary's four among them).
        if (const std::optional<std::size_t> numbers = tabCellNumbers(*line);
            numbers && *numbers != 5) {
            return Error{(*numbers < 5 ? missing : std::string(kTroubleReadingPrimaryUnitFile)) +
                         numbersNeeded(*numbers, k)};
        }
        RightToLeftFields fields;
        auto unit = parseRhcUnitLine(*line, {}, &names, static_cast<std::size_t>(k), &fields);
        // A summary line unchanged holds four numbers: where a fifth was found, or a word of its
        // identifier refused, its identifier holds a number ("East Ward 7", "Ward 7 East").
        if ((!unit || !unit->id.empty()) && summaryLineIdentifier(*line)) {
            return Error{missing + "  Line " + std::to_string(k) +
                         " is a line of the RHC selection's summary, unchanged: the identifier " +
                         platform::quotedExcerpt(*summaryLineIdentifier(*line)) +
                         " and four numbers after it.  The number of secondary units in the "
                         "sample must be added after the number of secondary units in the "
                         "universe."};
        }
        if (!unit) {
            return Error{std::string(kTroubleReadingPrimaryUnitFile) + "  Line " +
                         std::to_string(k) + " " + unit.error()};
        }
        if (unit->id.empty()) {
            return Error{missing + missingOnLine(*line, k)};
        }
        if (auto checked = checkRhcPrimaryUnit(*unit, i, false); !checked) {
            return Error{checked.error()};
        }
        if (!marks.agrees(fields, static_cast<std::size_t>(k))) {
            return Error{std::string(kTroubleReadingPrimaryUnitFile) + "  " + marks.sentence()};
        }
        watch.note("line " + std::to_string(k), unit->id, rhcUnitCounts(*unit),
                   rhcWrittenUniverse(*line));
        units.push_back(std::move(*unit));
    }
    if (!names.judge()) {
        return Error{std::string(kTroubleReadingPrimaryUnitFile) + "  Line " +
                     std::to_string(names.line()) + " " + names.reason()};
    }
    // The lines past the typed count are read only to judge a control record above them, and
    // the first of them as the units' totals line.
    std::string pastCount;
    while (const std::optional<std::string_view> line = lines.next()) {
        if (lines.number() == headingCount + static_cast<std::size_t>(n) + 1) {
            if (const auto after = lineAfterUnits(*line)) {
                const std::string place = "line " + std::to_string(lines.number());
                pastCount = totalsPastCount(watch, place, place, *after);
            }
        }
        if (const auto later = parseRhcUnitLine(*line); later && !later->id.empty()) {
            watch.noteLater(rhcUnitCounts(*later));
        }
    }
    if (auto judged = judgedPrimaryUnits(watch, pastCount); !judged) {
        return Error{judged.error()};
    }
    return units;
}

Result<std::vector<RhcUnitRecord>>
readRhcPrimaryUnitSheet(const platform::workbook::Sheet& sheet,
                        const std::array<std::string, 6>& firstCells, long n) {
    const auto cells = resolveRhcUnitCells(firstCells);
    if (!cells) {
        return Error{cells.error()};
    }
    std::vector<RhcUnitRecord> units;
    // A first row that sums the others, a last that sums those before it.
    UnitSourceWatch watch("rows");
    const std::string ofSheet = " of the spreadsheet " + platform::quotedExcerpt(sheet.name());
    const platform::workbook::CellAddress idCell = (*cells)[0];
    const platform::workbook::CellAddress universeCell = (*cells)[1];
    // A unit's row, as a sentence names it: the row of its number in the universe.
    const auto rowOf = [&universeCell](long offset) { return universeCell.row + offset; };
    // The cell of a unit's name, as a sentence refusing it by its name names it.
    const auto idPlaceOf = [&idCell, &ofSheet](long offset) {
        return "the cell " + platform::workbook::columnLetters(idCell.column) +
               std::to_string(idCell.row + offset) + ofSheet;
    };
    for (long i = 1; i <= n; ++i) {
        const long offset = i - 1;
        std::string refusedCell;
        RhcUnitRecord unit = readRhcUnitRow(sheet, *cells, offset, {}, &refusedCell);
        if (const std::string totals = UnitSourceWatch::namedAsTotals(idPlaceOf(offset), unit.id);
            !totals.empty()) {
            return primaryUnitFileError(totals);
        }
        if (auto checked = checkRhcPrimaryUnit(unit, i, false); !checked) {
            return Error{refusedCell.empty() ? checked.error()
                                             : checked.error() + "  " + refusedCell};
        }
        if (!refusedCell.empty()) {
            return primaryUnitFileError(refusedCell);
        }
        const std::string written =
            rowOf(offset) <= platform::workbook::kMaxRows
                ? sheet.cell(static_cast<int>(rowOf(offset)), universeCell.column).displayText()
                : std::string();
        watch.note("row " + std::to_string(rowOf(offset)) + ofSheet, unit.id, rhcUnitCounts(unit),
                   written);
        units.push_back(std::move(unit));
    }
    // The rows past the typed count, down to the sheet's last, are read only to judge a control
    // record above them, and the first of them as the units' totals line.
    std::string pastCount;
    for (long offset = n; rowOf(offset) <= sheet.lastRow(); ++offset) {
        const RhcUnitRecord later = readRhcUnitRow(sheet, *cells, offset);
        if (offset == n) {
            pastCount = totalsPastCount(watch, "row " + std::to_string(rowOf(offset)) + ofSheet,
                                        idPlaceOf(offset), later);
        }
        if (!later.id.empty()) {
            watch.noteLater(rhcUnitCounts(later));
        }
    }
    if (auto judged = judgedPrimaryUnits(watch, pastCount); !judged) {
        return Error{judged.error()};
    }
    return units;
}

Error rhcUnitTableTrouble(const std::string& sentence, const std::string& reason) {
    if (platform::isolation::isToldAlone(reason)) {
        return Error{reason};
    }
    std::string detail = reason;
    if (!detail.empty()) {
        detail[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(detail[0])));
    }
    return Error{sentence + "  " + detail};
}

Result<std::vector<RhcUnitRecord>> readRhcPrimaryUnitTable(platform::database::Database& database,
                                                           const std::string& table,
                                                           const std::array<std::string, 6>& fields,
                                                           long n) {
    auto reader = RhcUnitTableReader::open(database, table, fields);
    auto trouble = [](const std::string& why) {
        return rhcUnitTableTrouble(kTroubleReadingPrimaryUnitFile, why);
    };
    if (!reader) {
        return trouble(reader.error());
    }
    std::vector<RhcUnitRecord> units;
    // A first record that sums the others, a last that sums those before it.
    UnitSourceWatch watch("records");
    const std::string ofTable = " of " + tableWords(table);
    for (long i = 1; i <= n; ++i) {
        const auto more = reader->next();
        if (!more) {
            return trouble(more.error());
        }
        if (!*more) {
            return Error{kPrimaryUnitTableEnd};
        }
        auto unit = reader->record();
        if (!unit) {
            return trouble(unit.error());
        }
        const std::string place = "record " + std::to_string(reader->recordNumber()) + ofTable;
        if (const std::string totals = UnitSourceWatch::namedAsTotals(place, unit->id);
            !totals.empty()) {
            return primaryUnitFileError(totals);
        }
        if (auto checked = checkRhcPrimaryUnit(*unit, i, true); !checked) {
            return Error{checked.error()};
        }
        watch.note(place, unit->id, rhcUnitCounts(*unit), reader->writtenUniverse());
        units.push_back(std::move(*unit));
    }
    // The records past the typed count are read only to judge a control record above them, and
    // the first of them as the units' totals line; one that cannot be read ends them, as it is
    // not the sample's.
    std::string pastCount;
    RhcUnitRules nameless;
    nameless.emptyIdentifierReads = true; // a totals record may have no name
    for (;;) {
        const auto more = reader->next();
        if (!more) {
            if (platform::isolation::isToldAlone(more.error())) {
                return Error{more.error()};
            }
            break;
        }
        if (!*more) {
            break;
        }
        if (reader->recordNumber() == n + 1) {
            if (const auto later = reader->record(nameless)) {
                const std::string place =
                    "record " + std::to_string(reader->recordNumber()) + ofTable;
                pastCount = totalsPastCount(watch, place, place, *later);
            }
        }
        if (const auto later = reader->record()) {
            watch.noteLater(rhcUnitCounts(*later));
        }
    }
    if (auto judged = judgedPrimaryUnits(watch, pastCount); !judged) {
        return Error{judged.error()};
    }
    return units;
}

} // namespace tolvane::datasources
