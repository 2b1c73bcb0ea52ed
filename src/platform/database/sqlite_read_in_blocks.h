// The database file of a read as evidence, read from the system in blocks: the engine asks for
// one page at a time, and every call to the system costs far more than copying a page, so a page
// is served from the block read last when it lies in it (a table read in order finds most of
// its pages there).  Only what the file held when it was opened is kept; anything the system
// refuses or cuts short is asked of it again as the engine asked, so the engine sees the
// system's own answer.
#pragma once

struct sqlite3_file;
struct sqlite3_vfs;

namespace tolvane::platform::database::sqlite_reading {

// The room an open file takes (the engine's szOsFile) when `system` opens it through
// openInBlocks.
int fileBytesInBlocks(const sqlite3_vfs& system);

// Opens `name` through `system` into `file` (of fileBytesInBlocks bytes), its main database
// read in blocks, any other file as the system reads it; as the engine's xOpen answers.
int openInBlocks(sqlite3_vfs* system, const char* name, sqlite3_file* file, int flags,
                 int* outFlags);

} // namespace tolvane::platform::database::sqlite_reading
