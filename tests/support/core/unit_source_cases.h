// What the tests that give one table of unit cases to a text, a sheet and a table reader share:
// a count written as a text file holds it, parts of a source's units joined, and the units
// written as each source holds them.  A unit is any type with `id` ("" for none: a table's NULL,
// a sheet's empty cell) and `numbers`.
#pragma once

#include "platform/database/database_test_support.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tolvane::test_support {

// A number as a unit line writes it: no trailing zeros, no point where it is whole ("12", "2.5").
inline std::string numberText(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// The units of `parts`, one part after another.
template <typename Unit> std::vector<Unit> joined(std::initializer_list<std::vector<Unit>> parts) {
    std::vector<Unit> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The sources a reader of units may take.
enum class UnitSource { Text, Sheet, Table };

// How a refusal names unit `at` (from 1) of a source whose sheet or table is `name`: its place
// ("Line 4", "Row 4 of the spreadsheet \"PU\"", or the cell of its name where a sheet's unit is
// refused by its name) and what the source is made of ("lines").
struct UnitPlace {
    std::string place;
    std::string records;
};
inline UnitPlace unitPlace(UnitSource source, int at, const std::string& name, bool byName) {
    const std::string n = std::to_string(at);
    switch (source) {
    case UnitSource::Text:
        return {"Line " + n, "lines"};
    case UnitSource::Sheet:
        return {(byName ? "The cell A" : "Row ") + n + " of the spreadsheet \"" + name + "\"",
                "rows"};
    case UnitSource::Table:
        break;
    }
    return {"Record " + n + " of the table \"" + name + "\"", "records"};
}

// The sentences refusing a unit by the unit sources' rules.
inline std::string totalsWordRefusal(const UnitPlace& at, const std::string& word) {
    return at.place + " holds \"" + word +
           "\", the word of a totals line, which is not a unit; leave totals and subtotals out "
           "of the units.";
}
inline std::string totalsLineRefusal(const UnitPlace& at, const std::string& units) {
    return at.place + " holds counts equal to the sums of " + units +
           " before it, and closes them: a totals line, which is not a unit; leave totals and "
           "subtotals out of the units.";
}
inline std::string controlRecordRefusal(const UnitPlace& at, const std::string& count) {
    return at.place + " holds \"" + count + "\", the sum of the counts of the " + at.records +
           " after it: a control record, which is not a unit; leave control records and totals "
           "out of the units.";
}

// The units as a text file's lines, the name then the numbers, separated by blanks.
template <typename Unit> std::string unitLines(const std::vector<Unit>& units) {
    std::string text;
    for (const Unit& u : units) {
        text += u.id;
        for (const double number : u.numbers) {
            text += " " + numberText(number);
        }
        text += "\n";
    }
    return text;
}

// The units in a workbook's only sheet, from row 1, the name in column A.
template <typename Unit>
Status writeUnitWorkbook(const std::string& path, const std::string& sheetName,
                         const std::vector<Unit>& units) {
    auto writer = platform::workbook::createWorkbookWriter();
    platform::workbook::SheetWriter& sheet = writer->addSheet(sheetName);
    int row = 1;
    for (const Unit& u : units) {
        if (!u.id.empty()) {
            sheet.writeText(row, 1, u.id);
        }
        int column = 2;
        for (const double number : u.numbers) {
            sheet.writeNumber(row, column++, number);
        }
        ++row;
    }
    return writer->save(path);
}

// The units as a table of a database at `path`, the name first, then a field for each number.
template <typename Unit>
void writeUnitTable(const std::string& path, const std::string& table,
                    const std::vector<std::string>& fields, const std::vector<Unit>& units) {
    std::string sql = "CREATE TABLE " + table + " (" + fields[0] + " TEXT";
    for (std::size_t f = 1; f < fields.size(); ++f) {
        sql += ", " + fields[f] + " REAL";
    }
    sql += ");";
    for (const Unit& u : units) {
        sql += "INSERT INTO " + table + " VALUES (" + (u.id.empty() ? "NULL" : "'" + u.id + "'");
        for (const double number : u.numbers) {
            sql += ", " + numberText(number);
        }
        sql += ");";
    }
    platform::database::testing::runSql(path, sql);
}

} // namespace tolvane::test_support
