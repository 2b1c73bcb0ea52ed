#include "randomnumbers/access_table_writer.h"

#include "platform/database/database.h"
#include "platform/format/date_picture.h"
#include "platform/format/number_picture.h"

#include <charconv>

namespace tolvane::randomnumbers {

namespace {
namespace db = platform::database;

// Table names hold at most 64 characters; the longer suffix is "-Values" or "-Spares" (7).
constexpr std::size_t longestBaseName = 64 - 7;

double seedFieldValue(double seed) {
    const std::string text = platform::formatNumber(seed, "######.00");
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
} // namespace

std::string tableNamePrompt(const std::string& databaseFileName) {
    return "Enter the name of the Access table to be created in database " + databaseFileName +
           ". For example, if you enter the table name OUTSINGLE, the two tables " +
           "created will be OUTSINGLE-Values and OUTSINGLE-Spares.";
}

std::optional<std::string> tableBaseNameRefusal(const std::string& baseName) {
    if (baseName.find_first_not_of(' ') == std::string::npos) {
        return "Enter a name for the tables.  No tables have been written.";
    }
    if (baseName.front() == ' ') {
        return "A table name may not begin with a blank.  No tables have been written.";
    }
    if (baseName.size() > longestBaseName) {
        return "A table name may have at most 57 characters.  No tables have been written.";
    }
    for (const char c : baseName) {
        if (c == '.' || c == '!' || c == '`' || c == '[' || c == ']' ||
            static_cast<unsigned char>(c) < 32) {
            return "A table name may not contain . ! ` [ or ].  No tables have been written.";
        }
    }
    return std::nullopt;
}

Status writeRandomNumberTables(const RandomNumberRun& run, const std::string& databaseFileName,
                               const std::string& baseName, const platform::LocalDateTime& when) {
    auto opened = db::createDatabase(databaseFileName);
    if (!opened) {
        return Error{opened.error()};
    }
    db::Database& database = **opened;

    const std::vector<db::FieldInfo> valueFields = {{"Order", db::FieldType::Long, 0},
                                                    {"Value", db::FieldType::Long, 0},
                                                    {"Seed-Number", db::FieldType::Double, 0},
                                                    {"Date", db::FieldType::Date, 0},
                                                    {"Time", db::FieldType::Date, 0}};
    const db::Value seed = seedFieldValue(run.seedUsed);
    const db::Value date = platform::formatDateTime(when, "m/d/yyyy");
    const db::Value time = platform::formatDateTime(when, "hh:mm");
    std::vector<std::vector<db::Value>> valueRows;
    if (run.sequential.empty()) {
        valueRows.push_back({db::Value{}, db::Value{}, seed, date, time});
    }
    for (const SelectedNumber n : run.sequential) {
        const bool first = valueRows.empty();
        valueRows.push_back({std::int64_t{n.order}, std::int64_t{n.value},
                             first ? seed : db::Value{}, first ? date : db::Value{},
                             first ? time : db::Value{}});
    }
    if (Status written = database.replaceTable(baseName + "-Values", valueFields, valueRows);
        !written) {
        return written;
    }
    if (run.spares.empty()) {
        return Status::success(); // an earlier run's "-Spares" table stays as it was
    }
    const std::vector<db::FieldInfo> spareFields = {{"Order", db::FieldType::Long, 0},
                                                    {"Value", db::FieldType::Long, 0}};
    std::vector<std::vector<db::Value>> spareRows;
    for (const SelectedNumber n : run.spares) {
        spareRows.push_back({std::int64_t{n.order}, std::int64_t{n.value}});
    }
    return database.replaceTable(baseName + "-Spares", spareFields, spareRows);
}

} // namespace tolvane::randomnumbers
