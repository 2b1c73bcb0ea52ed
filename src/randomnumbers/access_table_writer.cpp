/*
 * Turns one random-number run into database tables and judges the name typed for them.
 * writeRandomNumberTables does not check the name itself, so a caller has to ask
 * tableBaseNameRefusal first. It builds all columns and rows in memory and hands them to the
 * database layer in a single call. rowFields and rowValues are a pair: both put the order first
 * and the layout's numbers after it, so columns and values match by position. Whatever is appended
 * to the columns of the values table must be appended to its rows in the same order.
 */
#include "randomnumbers/access_table_writer.h"

#include "platform/database/database.h"
#include "platform/format/date_picture.h"
#include "randomnumbers/seed_value.h"

namespace tolvane::randomnumbers {

namespace {
namespace db = platform::database;

// Table names hold at most 64 characters; the longer suffix is "-Values" or "-Spares" (7).
constexpr std::size_t longestBaseName = 64 - 7;
} // namespace

std::string tableNamePrompt(const std::string& databaseFileName, const RandomOutputLayout& layout) {
    const std::string& example = layout.tableNameExample;
    return "Enter the name of the Access table to be created in database " + databaseFileName +
           ". For example, if you enter the table name " + example + ", the two tables " +
           "created will be " + example + "-Values and " + example + "-Spares.";
}

std::optional<std::string> tableBaseNameRefusal(const std::string& baseName) {
    // An empty name is refused here too, since the search finds nothing in it; front() below
    // therefore has a character to read.
    if (baseName.find_first_not_of(' ') == std::string::npos) {
        return "Enter a name for the tables.  No tables have been written.";
    }
    if (baseName.front() == ' ') {
        return "A table name may not begin with a blank.  No tables have been written.";
    }
    // size() counts bytes, so a letter that UTF-8 stores in two bytes counts twice. 57 bytes and a
    // suffix of 7 make the full 64.
    if (baseName.size() > longestBaseName) {
        return "A table name may have at most 57 characters.  No tables have been written.";
    }
    for (const char c : baseName) {
        // The cast matters where char is signed: a byte of an accented letter would be negative
        // there, hence below 32, and be refused as a control character.
        if (c == '.' || c == '!' || c == '`' || c == '[' || c == ']' ||
            static_cast<unsigned char>(c) < 32) {
            return "A table name may not contain . ! ` [ or ].  No tables have been written.";
        }
    }
    return std::nullopt;
}

namespace {
std::vector<db::FieldInfo> rowFields(const RandomOutputLayout& layout) {
    std::vector<db::FieldInfo> fields = {{"Order", db::FieldType::Long, 0}};
    for (const std::string& name : layout.tableFields) {
        fields.push_back({name, db::FieldType::Long, 0});
    }
    return fields;
}

std::vector<db::Value> rowValues(const DrawnRow& row, const RandomOutputLayout& layout) {
    std::vector<db::Value> values = {std::int64_t{row.order}};
    // The layout's numbersPerRow has to equal the count of its tableFields, or the values no
    // longer stand under their columns.
    for (int k = 0; k < layout.numbersPerRow; ++k) {
        values.emplace_back(std::int64_t{row.numbers[static_cast<std::size_t>(k)]});
    }
    return values;
}
} // namespace

Status writeRandomNumberTables(const RandomNumberRun& run, const std::string& databaseFileName,
                               const std::string& baseName, const platform::LocalDateTime& when,
                               const RandomOutputLayout& layout) {
    auto opened = db::createDatabase(databaseFileName);
    if (!opened) {
        return Error{opened.error()};
    }
    db::Database& database = **opened;

    std::vector<db::FieldInfo> valueFields = rowFields(layout);
    // The seed comes straight after the numbers, then the date and the time; the rows below append
    // their values in this order.
    valueFields.push_back(
        {"Seed-Number", layout.seedFieldSingle ? db::FieldType::Single : db::FieldType::Double, 0});
    if (layout.dateAndTimeFields) {
        valueFields.insert(valueFields.end(),
                           {{"Date", db::FieldType::Date, 0}, {"Time", db::FieldType::Date, 0}});
    }
    const db::Value seed = seedToTwoDecimals(run.seedUsed);
    const db::Value date = platform::formatDateTime(when, "m/d/yyyy");
    std::vector<std::vector<db::Value>> valueRows;
    if (run.sequential.empty() && layout.valuesRecordWithoutRows) {
        // Default values stand in for the order and the numbers: two of them with one number per
        // row, then the seed, date and time.
        std::vector<db::Value> only(static_cast<std::size_t>(layout.numbersPerRow) + 1);
        only.insert(only.end(),
                    {seed, date, platform::formatDateTime(when, layout.timePictureWithoutRows)});
        valueRows.push_back(std::move(only));
    }
    const db::Value time = platform::formatDateTime(when, "hh:mm");
    for (const DrawnRow& row : run.sequential) {
        // Empty only before the first sequential row, because the record without rows is made only
        // when there are no sequential rows.
        const bool first = valueRows.empty();
        std::vector<db::Value> values = rowValues(row, layout);
        // The seed (with the date and time) in the first record only.
        const std::size_t extra = layout.dateAndTimeFields ? 3 : 1;
        if (first) {
            values.push_back(seed);
            if (layout.dateAndTimeFields) {
                values.push_back(date);
                values.push_back(time);
            }
        } else {
            // Later rows are padded with default values to the width of the first: with one number
            // per row and the date fields, 2 + 3 = 5.
            values.resize(values.size() + extra);
        }
        valueRows.push_back(std::move(values));
    }
    std::vector<db::TableContents> tables{
        {baseName + "-Values", std::move(valueFields), std::move(valueRows)}};
    // Without spares an earlier run's "-Spares" table is removed: left beside the new values,
    // its orders of selection would read as this run's.
    std::vector<std::string> removed;
    if (run.spares.empty()) {
        removed.push_back(baseName + "-Spares");
    } else {
        std::vector<std::vector<db::Value>> spareRows;
        for (const DrawnRow& row : run.spares) {
            spareRows.push_back(rowValues(row, layout));
        }
        tables.push_back({baseName + "-Spares", rowFields(layout), std::move(spareRows)});
    }
    // One transaction: the database never holds one run's values beside another's spares.
    return database.writeTables(tables, removed);
}

} // namespace tolvane::randomnumbers
