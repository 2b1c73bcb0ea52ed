// Opening the database file by its path, kept apart from the record loop so that the loop
// builds and is tested without the database engines.
#include "datasources/access_field_reader.h"

#include "platform/isolation/watched_file.h"

namespace tolvane::datasources {

Result<std::unique_ptr<AccessFieldReader>>
AccessFieldReader::open(const std::string& databasePath, const std::string& table,
                        const std::string& firstField, std::optional<std::string> secondField) {
    auto database = platform::database::openDatabase(databasePath);
    if (!database) {
        if (platform::database::isCannotObtainAccess(database.error()) ||
            platform::isolation::isToldAlone(database.error())) {
            return Error{database.error()};
        }
        return Error{accessTroubleMessage(0)};
    }
    return open(std::move(*database), table, firstField, std::move(secondField));
}

} // namespace tolvane::datasources
