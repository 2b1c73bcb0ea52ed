// The shared texts of an .xlsx workbook, which text cells of every sheet refer to by index.
#pragma once

#include "platform/result.h"
#include "platform/workbook/string_table.h"
#include "platform/workbook/zip_package.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::platform::workbook {

// Reads `part`; rich-text runs are joined, phonetic hints left out.  More than `maxStrings`
// texts, or more than `maxTextBytes` characters in all, is refused.
Result<std::shared_ptr<const StringTable>>
readSharedStrings(const ZipPackage& package, const std::string& part, std::uint64_t maxBytes,
                  std::uint64_t maxStrings, std::uint64_t maxTextBytes);

} // namespace tolvane::platform::workbook
