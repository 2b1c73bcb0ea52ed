// Opening a SQLite database the user chose to read.  The file is evidence: reading it takes no
// lock, rolls no journal back, makes no WAL index and opens, creates or removes nothing beside
// it; a database with changes not yet in it is refused, not read half-changed.  A schema written
// by someone else runs no code of its own, and a read that takes long keeps the window alive
// with its Cancel and stops at the read's deadline.
#pragma once

#include "platform/isolation/child_check.h"
#include "platform/result.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace tolvane::platform::isolation {
class WatchedFile;
}

namespace tolvane::platform::database::sqlite_reading {

// The file beside the database at `path` (or beside the file a link at `path` leads to) that
// holds changes not yet in the database: the rollback journal ("-journal") of a transaction
// that did not finish, or a write-ahead log ("-wal") holding frames.  Nothing when there is
// none.  Only looks at the files.  Whatever it finds is what the engine, opening the database to
// write it, would roll back or apply, and so change or remove beside it and elsewhere: it is
// looked for before a database is read and before one is written.
std::optional<std::string> unfinishedChanges(const std::string& path);

// What the program was to do with a database: read it as evidence, or write its results to it.
enum class Purpose { Read, Write };

// The refusal of the database at `path` while `besideIt` holds changes not yet in it.
Error unfinishedChangesMessage(const std::string& path, const std::string& besideIt,
                               Purpose purpose = Purpose::Read);

// Watches the engine's work on one connection while a read goes on: the engine calls look()
// every so many steps of its program, which tells the window layer that the work goes on
// (progress::LongWork, with Cancel offered) and interrupts the engine when the user cancelled
// or the read has lasted past its deadline.
class ReadWatch {
public:
    explicit ReadWatch(const isolation::ChildLimits& limits) : limits_(limits) {}

    // A read starts: its deadline counts from now, on the clock.
    void begin();
    // Why the engine was interrupted, worded for the database at `path`; nothing when it was
    // not.  `cancelled` tells the user's Cancel from the deadline.
    std::optional<Error> interruption(const std::string& path, bool* cancelled = nullptr) const;

    // The engine's progress handler; `watch` is a ReadWatch.
    static int look(void* watch);

private:
    enum class Stop { None, Cancelled, Deadline };

    isolation::ChildLimits limits_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Stop stopped_ = Stop::None;
};

// A connection open for reading with the watch on its work, which lives as long as it does.
struct ReadConnection {
    std::shared_ptr<sqlite3> connection;
    ReadWatch* watch = nullptr;
};

// What guards the reads of one database opened to be read: the file held, compared with the one
// chosen after each read, and the watch on the engine.  Both are absent for a database opened to
// be written, which is the program's own output.
struct ReadGuards {
    std::shared_ptr<const isolation::WatchedFile> file;
    ReadWatch* watch = nullptr;

    // A read starts (see ReadWatch::begin).
    void begin() const;
    // Success when the read that ended left the file as chosen; else that it changed.
    Status finished() const;
    // The message for a read of the database at `path` that failed: the user's Cancel, the file
    // changed meanwhile, the deadline passed, else `otherwise`.
    Error failure(const std::string& path, Error otherwise) const;
};

// Opens the SQLite file at `path` to read it as it stands: read-only and immutable to the
// engine (no lock, no journal or WAL looked at, nothing created), defensive (no extension
// loading, no schema function that is not harmless, no view or trigger, no attached
// database, temporary data in memory), values longer than `longestValue` bytes refused by the
// engine, and watched by a ReadWatch under `limits`.  Does not look at what is beside the file:
// callers refuse unfinishedChanges() first.
Result<ReadConnection> openForReading(const std::string& path, const isolation::ChildLimits& limits,
                                      std::size_t longestValue);

} // namespace tolvane::platform::database::sqlite_reading
