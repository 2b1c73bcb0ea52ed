// Whether a field a user chooses for amounts holds any: told when it is chosen, not after a run
// that could never read it.
#pragma once

#include "platform/database/database.h"

#include <optional>
#include <string>

namespace tolvane::datasources {

// Nothing when some record of `table` holds in `field` a value that reads as an amount
// (readFieldValue), or when the table cannot be read or holds no record (the run tells those);
// otherwise the message saying that the field holds no amount and why: the first value refused,
// named with its record, as the run would refuse it, or that every record leaves it empty.  The
// records are read up to the first amount.
std::optional<std::string> fieldWithoutAmounts(platform::database::Database& database,
                                               const std::string& table, const std::string& field);

} // namespace tolvane::datasources
