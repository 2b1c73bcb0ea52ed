// The sample values of a multistage design read from a database table, each record belonging to
// a primary unit: a value that is not a number names that unit.
#pragma once

#include "datasources/access_field_reader.h"
#include "datasources/access_field_roles.h"
#include "platform/database/database.h"
#include "platform/result.h"
#include "state/codes.h"

#include <functional>
#include <memory>
#include <string>

namespace tolvane::appraisal::variable {

// Opens `table` of `database` through the value fields that `roles` give for `format`; a record
// (1-based) whose value is not a number is refused with "A data value for primary unit N is not
// a valid numeric value.", N being `primaryOfRecord(record)`.
Result<std::unique_ptr<datasources::AccessFieldReader>>
openPrimaryUnitValueTable(std::unique_ptr<platform::database::Database> database,
                          const std::string& table, const datasources::FieldRoles& roles,
                          state::DataFormatCode format,
                          std::function<long(long record)> primaryOfRecord);

} // namespace tolvane::appraisal::variable
