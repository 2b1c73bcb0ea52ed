// Binary data a database field holds (a SQLite BLOB): bytes that are neither a number nor a
// text, told apart from a text from the reader to the program so that they are never read as one.
#pragma once

#include <string>

namespace tolvane::platform {

struct BinaryData {
    std::string bytes;
    bool operator==(const BinaryData&) const = default;
};

} // namespace tolvane::platform
