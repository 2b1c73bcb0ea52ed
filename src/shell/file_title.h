// The bare title of a file (no folder, no extension), used to propose the names of further
// output files from the first one the user chose.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::shell {

// The text after the last "\", "/" or ":" of the path, taken before the last "." anywhere in
// the path (also a point inside a folder name).  No value when the part before that point holds
// no separator; an empty text when it ends in one.
//   "C:\DATA\SAMPLE.TXT" -> "SAMPLE", "/home/ann/data.txt" -> "data", "SAMPLE.TXT" -> none.
std::optional<std::string> FileTitle(std::string_view path);

} // namespace tolvane::shell
