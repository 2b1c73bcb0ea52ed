#include "datasources/rhc_unit_input.h"

#include "datasources/credit_word_names.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/field_number.h"
#include "datasources/heading_line.h"
#include "datasources/numeric_text.h"
#include "datasources/right_to_left_field_parser.h"
#include "datasources/unit_source_watch.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/files/text_file.h"
#include "platform/format/quoted_excerpt.h"
#include "platform/isolation/watched_file.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tolvane::datasources {

namespace {

constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();

// A unit line: the size and the sub-unit number are whole numbers of digits separated by blanks;
// anything else right of the identifier is refused; the identifier is the line's start with the
// blank before the sub-unit number, 30 characters.
RightToLeftFieldRules unitLineRules() {
    RightToLeftFieldRules rules;
    rules.fieldCount = 2;
    rules.numericChars = "0123456789";
    rules.tokens.blanksOnly = true;
    rules.foreign = RightToLeftFieldRules::Foreign::Refuse;
    rules.identifierStart = RightToLeftFieldRules::IdentifierStart::LineStart;
    rules.identifierKeepsSeparator = true;
    rules.identifierWidth = kRhcIdWidth;
    rules.padIdentifier = true;
    rules.creditWordMayEndName = true; // "Oak Dr 40 3", judged by the file's other lines
    return rules;
}

// The input file's refusal followed by the sentence that names the line and the reason.
std::string cannotReadLine(const std::string& sentence) {
    return std::string(kRhcCannotReadInputFile) + "  " + sentence;
}

// Unit `k` refused by `sentence`, naming its place and the reason, as a text line's refused value
// is: "There is an invalid value in your input file for unit 4.  The cell A5 ...".
std::string invalidUnit(long k, const std::string& sentence) {
    return rhcInvalidValueMessage(k) + ".  " + sentence;
}

// After the last unit: the sentence refusing the first unit as a control record, or the last as
// the units' totals line; nothing where every unit is one.
std::optional<std::string> unitsRefusal(UnitSourceWatch& watch) {
    if (std::string refused = watch.sourceRefusal("the units"); !refused.empty()) {
        return cannotReadLine(refused);
    }
    return std::nullopt;
}

// A unit's two counts as the unit watch takes them: sub-units, then size.
std::array<double, 2> countsOf(const RhcUnit& unit) {
    return {static_cast<double>(unit.subUnitCount), unit.size};
}

// Unit `k`, on line `number`, or the message for its first fault met from the right; `names`
// notes the line for the verdict on a credit or debit word that ends its identifier, `watch` its
// counts.
Result<RhcUnit> unitOfLine(std::string_view line, long k, std::size_t number,
                           CreditWordNames& names, UnitSourceWatch& watch) {
    static const RightToLeftFieldRules rules = unitLineRules();
    const RightToLeftFields parsed = parseRightToLeftFields(line, rules);
    const auto& fields = parsed.fieldsFromRight;
    if (!fields.empty()) {
        if (fields[0] > kInt32Max) {
            return Error{cannotReadLine(countTooLargeSentence(number))};
        }
        if (fields[0] < 1) {
            return Error{rhcSizeMessage(k)};
        }
    }
    if (fields.size() > 1) {
        if (fields[1] > kInt32Max) {
            return Error{cannotReadLine(countTooLargeSentence(number))};
        }
        if (fields[1] < 1) {
            return Error{rhcSubUnitMessage(k)};
        }
    }
    if (parsed.failure) {
        switch (*parsed.failure) {
        case RightToLeftFailure::ForeignCharacter:
        case RightToLeftFailure::RefusedNumber:
            return Error{refusedNumberMessage(parsed, rhcInvalidValueMessage(k) + ".", number,
                                              SourceHolds::Units)
                             .value_or(rhcInvalidValueMessage(k))};
        case RightToLeftFailure::MissingField:
            // A blank line lacks its size; "3 10" lacks the blank that would end its 3.
            return Error{fields.empty() ? rhcSizeMessage(k) : rhcSubUnitMessage(k)};
        case RightToLeftFailure::FieldTooLong:
        case RightToLeftFailure::NotANumber:
        case RightToLeftFailure::MissingIdentifier:
            return Error{cannotReadLine(rightToLeftFaultSentence(parsed, rules, number))};
        }
    }
    names.note(number, parsed);
    RhcUnit unit{parsed.identifier, static_cast<std::int32_t>(fields[1]), fields[0]};
    watch.note("line " + std::to_string(number), unit.id, countsOf(unit),
               parsed.writtenFromRight[1]);
    return unit;
}

// The checks every unit of a sheet or a table passes, size first.
Result<RhcUnit> checkedUnit(std::string id, std::optional<double> subUnits,
                            std::optional<double> size, long k) {
    if (!size || !std::isfinite(*size) || !(*size > 0.0)) {
        return Error{rhcSizeMessage(k)};
    }
    // Whole numbers by rounding, halves to even.
    const double whole = subUnits ? std::nearbyint(*subUnits) : 0.0;
    if (!subUnits || !(whole > 0.0) || whole > kInt32Max) {
        return Error{rhcSubUnitMessage(k)};
    }
    return RhcUnit{rhcPaddedId(std::move(id)), static_cast<std::int32_t>(whole), *size};
}

} // namespace

std::string rhcSizeMessage(long unit) {
    return "The size value for unit " + std::to_string(unit) + " is an invalid value.";
}

std::string rhcSubUnitMessage(long unit) {
    return "The quantity of sub-units for unit " + std::to_string(unit) + " is an invalid value.";
}

std::string rhcInvalidValueMessage(long unit) {
    return "There is an invalid value in your input file for unit " + std::to_string(unit);
}

std::string rhcPaddedId(std::string id) {
    std::size_t points = 0;
    for (const char c : id) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++points;
        }
    }
    if (points < kRhcIdWidth) {
        id.append(kRhcIdWidth - points, ' ');
    }
    return id;
}

Result<std::vector<RhcUnit>> readRhcUnitText(std::string_view text) {
    std::vector<RhcUnit> units;
    CreditWordNames names;
    // A first line that sums the others, a last that sums those before it.
    UnitSourceWatch watch("lines");
    platform::files::TextLineCursor lines(text);
    // A heading above the units ("Unit  Sub-units  Size") is passed over; every line after it
    // is a unit.  One that names one side heads the sizes as credits (or debits): refused.
    if (const auto side = passHeadingLines(lines)) {
        return Error{cannotReadLine(side->sentence())};
    }
    const std::size_t headingLines = lines.number();
    while (const std::optional<std::string_view> line = lines.next()) {
        const auto k = static_cast<long>(units.size()) + 1;
        if (k > kRhcMaxUnits) {
            return Error{cannotReadLine("The file holds more than " + std::to_string(kRhcMaxUnits) +
                                        " units.")};
        }
        auto unit = unitOfLine(*line, k, lines.number(), names, watch);
        if (!unit) {
            return Error{unit.error()};
        }
        units.push_back(std::move(*unit));
    }
    if (!names.judge()) {
        const std::size_t number = names.line();
        return Error{rhcInvalidValueMessage(static_cast<long>(number - headingLines)) + ".  Line " +
                     std::to_string(number) + " " + names.reason()};
    }
    if (auto refused = unitsRefusal(watch)) {
        return Error{*refused};
    }
    return units;
}

Result<std::vector<RhcUnit>> readRhcUnitSheet(const platform::workbook::Sheet& sheet,
                                              bool labelsInRow1) {
    std::vector<RhcUnit> units;
    const int firstRow = labelsInRow1 ? 2 : 1;
    CurrencyMarks marks[2]; // of the sub-unit counts' and the sizes' columns
    // A first row that sums the others, a last that sums those before it.
    UnitSourceWatch watch("rows");
    const std::string ofSheet = " of the spreadsheet " + platform::quotedExcerpt(sheet.name());
    for (long k = 1;; ++k) {
        const int row = firstRow + static_cast<int>(k) - 1;
        const std::string id = sheet.cell(row, 1).displayText();
        if (id.empty()) {
            if (auto refused = unitsRefusal(watch)) {
                return Error{*refused};
            }
            return units;
        }
        if (k > kRhcMaxUnits) {
            return Error{kRhcCannotReadInputFile};
        }
        const std::string rowText = std::to_string(row);
        if (const std::string totals =
                UnitSourceWatch::namedAsTotals("the cell A" + rowText + ofSheet, id);
            !totals.empty()) {
            return Error{invalidUnit(k, totals)};
        }
        // The size first, as checkedUnit judges it; an empty cell is told by checkedUnit.
        std::optional<double> numbers[2]; // sub-units, size
        for (const int f : {1, 0}) {
            const int column = 2 + f;
            const platform::workbook::CellValue cell = sheet.cell(row, column);
            if (cell.isEmpty()) {
                continue;
            }
            const auto number = judgedCellNumber(cell, row, column, marks[f],
                                                 f == 1 ? rhcSizeMessage(k) : rhcSubUnitMessage(k));
            if (!number) {
                return Error{number.error()};
            }
            numbers[f] = *number;
        }
        auto unit = checkedUnit(id, numbers[0], numbers[1], k);
        if (!unit) {
            return Error{unit.error()};
        }
        watch.note("row " + rowText + ofSheet, id, countsOf(*unit),
                   sheet.cell(row, 2).displayText());
        units.push_back(std::move(*unit));
    }
}

Result<std::vector<RhcUnit>> readRhcUnitTable(platform::database::Database& database,
                                              const RhcUnitFields& fields) {
    auto cursor =
        database.openFields(fields.table, {fields.idField, fields.subUnitField, fields.sizeField});
    if (!cursor) {
        // A file that changed while it was read is told as that alone, as everywhere else.
        if (platform::isolation::isToldAlone(cursor.error())) {
            return Error{cursor.error()};
        }
        return Error{"The program cannot open the table " +
                     platform::database::quotedName(fields.table) +
                     " of your database.  Choose the table again with \"Specify and Open "
                     "Input File\"." +
                     platform::database::messages::fitsManyAfterOwnSentence(cursor.error())};
    }
    std::size_t index[3] = {};
    const std::string* names[3] = {&fields.idField, &fields.subUnitField, &fields.sizeField};
    for (int f = 0; f < 3; ++f) {
        auto found = (*cursor)->fieldIndex(*names[f]);
        if (!found) {
            return Error{"The table " + platform::database::quotedName(fields.table) +
                         " has no field " + platform::database::quotedName(*names[f]) +
                         ".  Choose the fields again with \"Specify and Open Input File\"." +
                         platform::database::messages::fitsManyAfterOwnSentence(found.error())};
        }
        index[f] = *found;
    }
    std::vector<RhcUnit> units;
    // A first record that sums the others, a last that sums those before it.
    UnitSourceWatch watch("records");
    const std::string ofTable = " of the table " + platform::database::quotedName(fields.table);
    CurrencyMarks marks[2]; // of the sub-unit counts' and the sizes' fields
    for (long k = 1;; ++k) {
        auto more = (*cursor)->next();
        if (!more) {
            if (platform::isolation::isToldAlone(more.error())) {
                return Error{more.error()};
            }
            return Error{"The program cannot read record " + std::to_string(k) +
                         " of your table: " + more.error()};
        }
        if (!*more) {
            if (auto refused = unitsRefusal(watch)) {
                return Error{*refused};
            }
            return units;
        }
        if (k > kRhcMaxUnits) {
            return Error{kRhcCannotReadInputFile};
        }
        const auto& record = **cursor;
        const std::string place = "record " + std::to_string(k) + ofTable;
        std::string id = platform::database::valueText(record.value(index[0]));
        if (const std::string totals = UnitSourceWatch::namedAsTotals(place, id); !totals.empty()) {
            return Error{invalidUnit(k, totals)};
        }
        // The size first, as checkedUnit judges it.
        std::optional<double> numbers[2]; // sub-units, size
        for (const std::size_t f : {std::size_t{1}, std::size_t{0}}) {
            const std::size_t at = index[f + 1];
            const auto number =
                judgedFieldNumber(record.value(at), record.fields().at(at).name, k, marks[f],
                                  f == 1 ? rhcSizeMessage(k) : rhcSubUnitMessage(k));
            if (!number) {
                return Error{number.error()};
            }
            numbers[f] = *number;
        }
        auto unit = checkedUnit(std::move(id), numbers[0], numbers[1], k);
        if (!unit) {
            return Error{unit.error()};
        }
        watch.note(place, unit->id, countsOf(*unit),
                   platform::database::valueText(record.value(index[1])));
        units.push_back(std::move(*unit));
    }
}

} // namespace tolvane::datasources
