// The whole text of the data files the attribute input forms read, save and read back.
#pragma once

#include "platform/result.h"

#include <filesystem>
#include <string>

namespace tolvane::appraisal::attribute {

inline constexpr const char* kDataFileNotFound = "Data file not found.  Re-enter.";

// The decoded text of a data file (platform::files::readTextFile: UTF-8 or Windows-1252, "\n"
// line ends, no byte-order mark), or kDataFileNotFound when no file is named or it cannot be
// opened, or "The program cannot read your data file.  Check the format of this file." when reading
// fails.
Result<std::string> readDataFileText(const std::filesystem::path& path);

// Writes text ("\n" line ends) as the data file at path, whole or not at all.
Status writeDataFileText(const std::filesystem::path& path, const std::string& text);

} // namespace tolvane::appraisal::attribute
