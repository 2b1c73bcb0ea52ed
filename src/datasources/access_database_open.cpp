// Opening the database file by its path, kept apart from the record loop so that the loop
// builds and is tested without the database engines.
#include "datasources/access_field_reader.h"

#include <filesystem>
#include <fstream>

namespace tolvane::datasources {

namespace {

bool fileCanBeRead(const std::string& path) {
    std::ifstream probe(path, std::ios::binary);
    return static_cast<bool>(probe);
}

} // namespace

Result<std::unique_ptr<AccessFieldReader>>
AccessFieldReader::open(const std::string& databasePath, const std::string& table,
                        const std::string& firstField, std::optional<std::string> secondField) {
    auto database = platform::database::openDatabase(databasePath);
    if (!database) {
        std::error_code ignored;
        if (std::filesystem::exists(databasePath, ignored) && !fileCanBeRead(databasePath)) {
            return Error{kDatabaseReadOnly};
        }
        return Error{accessTroubleMessage(0)};
    }
    return open(std::move(*database), table, firstField, std::move(secondField));
}

} // namespace tolvane::datasources
