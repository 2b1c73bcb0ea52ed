/*
 * Opens a database table for the values that the data format calls for, and makes the reader name
 * the primary unit when a value is not numeric.
 */
#include "appraisal/variable/primary_unit_value_table.h"

namespace tolvane::appraisal::variable {

Result<std::unique_ptr<datasources::AccessFieldReader>>
openPrimaryUnitValueTable(std::unique_ptr<platform::database::Database> database,
                          const std::string& table, const datasources::FieldRoles& roles,
                          state::DataFormatCode format,
                          std::function<long(long record)> primaryOfRecord) {
    const auto fields = datasources::valueFieldsFor(format, roles);
    auto reader = datasources::AccessFieldReader::open(std::move(database), table, fields.first,
                                                       fields.second);
    if (!reader) {
        return Error{reader.error()};
    }
    (*reader)->setNotNumericMessage([primaryOfRecord = std::move(primaryOfRecord)](long record) {
        // This runs when a value is refused, not while the table is being opened, so whatever
        // primaryOfRecord refers to must live as long as the reader.
        return "A data value for primary unit " + std::to_string(primaryOfRecord(record)) +
               " is not a valid numeric value.";
    });
    return reader;
}

} // namespace tolvane::appraisal::variable
