#include "platform/database/sqlite_named_as_given.h"

#include "platform/database/sqlite_read_in_blocks.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sqlite3.h>

namespace tolvane::platform::database::sqlite_reading {

namespace {

constexpr const char* kName = "tolvane-named-as-given";

// The name a link leads to where the system tells it, else the name as given: a confined reader
// is told nothing of any name, and opens its input by the one name it answers.
int fullNameAsGiven(sqlite3_vfs*, const char* given, int room, char* out) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(given, nullptr), &std::free);
    const char* name = real ? real.get() : given;
    const std::size_t length = std::strlen(name);
    if (room <= 0 || length >= static_cast<std::size_t>(room))
        return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

// Nothing beside the database is looked at: no journal or log to roll back or apply.
int nothingThere(sqlite3_vfs*, const char*, int, int* there) {
    *there = 0;
    return SQLITE_OK;
}

sqlite3_vfs*& systemLayer() {
    static sqlite3_vfs* system = nullptr;
    return system;
}

int openThroughSystem(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
    return openInBlocks(systemLayer(), name, file, flags, out);
}

sqlite3_vfs* registered() {
    static sqlite3_vfs layer = [] {
        sqlite3_vfs made{};
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        if (system == nullptr)
            return made;
        made = *system;
        systemLayer() = system;
        made.pNext = nullptr;
        made.szOsFile = fileBytesInBlocks(*system);
        made.xOpen = openThroughSystem;
        made.zName = kName;
        made.xFullPathname = fullNameAsGiven;
        made.xAccess = nothingThere;
        return made;
    }();
    static const bool done = layer.xOpen != nullptr && sqlite3_vfs_register(&layer, 0) == SQLITE_OK;
    return done ? &layer : nullptr;
}

} // namespace

const char* layerNamedAsGiven() {
    return registered() != nullptr ? kName : nullptr;
}

} // namespace tolvane::platform::database::sqlite_reading
