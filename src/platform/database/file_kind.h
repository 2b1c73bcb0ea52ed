// What a path holds, judged by the file system and the first bytes of the file, so that a
// database library is handed only files of its own kind.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane::platform::database {

enum class FileKind {
    Missing,        // nothing at the path
    Folder,         // a directory
    NotRegularFile, // a pipe, a socket or a device
    Unreadable,     // present, but the user may not read it
    Empty,          // a regular file of zero length
    Access,         // a Jet (.mdb) or ACE (.accdb) database header
    Sqlite,         // "SQLite format 3\0"
    Other           // anything else
};

struct FileProbe {
    FileKind kind = FileKind::Missing;
    std::uint64_t size = 0;
    int accessVersion = 0; // the Jet/ACE version byte (0 Jet 3, 1 Jet 4, 2 and above ACE)
    std::string detail;    // the system's reason when the file cannot be read
};

// Looks at the path without changing anything, and without waiting on a pipe.
FileProbe probeFile(const std::string& path);

// The page size of an Access file of the given version byte (2,048 for Jet 3, else 4,096).
int accessPageSize(int accessVersion);

} // namespace tolvane::platform::database
