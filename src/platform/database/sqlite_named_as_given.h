// The engine's file layer for a database read as evidence: the system's own, except that a name
// is resolved by the system at once (realpath) or else taken as it is given, never resolved link
// by link, and that nothing beside the database is there (no journal, no log).  A confined
// reader answers only the one name of its input ("/proc/self/fd/5", itself a link), and the
// engine, resolving it, would ask about every folder of it and fail; the file read stays the one
// the program holds open.  The database itself is read in blocks (sqlite_read_in_blocks.h).
#pragma once

namespace tolvane::platform::database::sqlite_reading {

// The layer's name for sqlite3_open_v2, registered (not as the default) on the first call.
// Nothing when the system's layer cannot be found.
const char* layerNamedAsGiven();

} // namespace tolvane::platform::database::sqlite_reading
