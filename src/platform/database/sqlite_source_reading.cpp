#include "platform/database/sqlite_source_reading.h"

#include "platform/database/messages.h"
#include "platform/database/sqlite_named_as_given.h"
#include "platform/isolation/watched_file.h"
#include "platform/progress/long_work.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::database::sqlite_reading {

namespace {

// How many steps of its program the engine takes between two looks of the watch: a fraction of
// a millisecond of work, so that the window is painted and Cancel taken every few tens of
// milliseconds at most while the looks cost nothing measurable.
constexpr int kStepsBetweenLooks = 100'000;

// The write-ahead log: a 32-byte header (magic, version, page size, checkpoint, two salts, two
// checksums), then frames of a 24-byte header each (page, size after commit, the log's two
// salts, two checksums) and a page.  Frames whose salts are the header's are the log's own.
constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::size_t kWalFrameHeaderBytes = 24;

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The first `count` bytes of the regular file at `path`; fewer when it is shorter, none when
// there is no such file.  Opened without following a link's target as a pipe could hold it.
std::vector<unsigned char> firstBytes(const std::string& path, std::size_t count) {
    std::vector<unsigned char> bytes;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return bytes;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.resize(count);
        std::size_t got = 0;
        while (got < count) {
            const ssize_t read = ::read(descriptor, bytes.data() + got, count - got);
            if (read <= 0) {
                break;
            }
            got += static_cast<std::size_t>(read);
        }
        bytes.resize(got);
    }
    ::close(descriptor);
    return bytes;
}

// A rollback journal the engine takes for one of a transaction that did not finish, and rolls
// back (then removes, with any file its last bytes name as the journal of a transaction over
// several databases) when it opens the database to write it: any journal whose first byte is
// not zero, whatever follows.  A journal of a finished transaction is empty, truncated, or has
// its first bytes zeroed.
bool holdsUnfinishedTransaction(const std::string& journal) {
    const std::vector<unsigned char> start = firstBytes(journal, 1);
    return !start.empty() && start[0] != 0;
}

bool holdsFrames(const std::string& wal) {
    const std::vector<unsigned char> start =
        firstBytes(wal, kWalHeaderBytes + kWalFrameHeaderBytes);
    if (start.size() < kWalHeaderBytes + kWalFrameHeaderBytes) {
        return false;
    }
    const std::uint32_t magic = bigEndian32(start.data());
    if (magic != 0x377f0682 && magic != 0x377f0683) {
        return false; // not a log the engine would read
    }
    const unsigned char* frame = start.data() + kWalHeaderBytes;
    return bigEndian32(frame + 8) == bigEndian32(start.data() + 16) &&
           bigEndian32(frame + 12) == bigEndian32(start.data() + 20);
}

// The database's name as the user gave it and, when that is a link, as the engine names its
// journal and log: after the links are followed.
std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names{path};
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    if (!error && real.string() != path) {
        names.push_back(real.string());
    }
    return names;
}

// "file:" and the path made absolute, with every byte that is not plainly part of a name
// written as %HH, so that no '?', '#' or '%' in a file name reads as part of the URI.
std::string uriOf(const std::string& path) {
    std::error_code error;
    std::string absolute = std::filesystem::absolute(path, error).string();
    if (error) {
        absolute = path;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : absolute) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '/' || byte == '.' ||
                           byte == '-' || byte == '_' || byte == '~';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0f];
        }
    }
    // immutable: the engine takes the file for one that nothing changes, so it takes no lock
    // and never looks for, reads, rolls back, creates or removes a journal, a log or its index.
    return uri + "?mode=ro&immutable=1";
}

// Settings of a connection that reads a schema someone else wrote.
bool guardAgainstTheSchema(sqlite3* connection, std::size_t longestValue) {
    const std::array<std::pair<int, int>, 5> settings{{
        {SQLITE_DBCONFIG_DEFENSIVE, 1},
        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0}, // no function but harmless ones in the schema
        {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0},
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
        {SQLITE_DBCONFIG_ENABLE_VIEW, 0}, // the program reads tables, never views
    }};
    for (const auto& [setting, value] : settings) {
        int now = -1;
        if (sqlite3_db_config(connection, setting, value, &now) != SQLITE_OK || now != value) {
            return false;
        }
    }
    // The longest value is bounded once for the connection's life: a longer one is refused
    // from its stored length (SQLITE_TOOBIG) before any of it is read.
    const int longest = static_cast<int>(std::min<std::size_t>(longestValue, INT_MAX));
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, longest);
    sqlite3_limit(connection, SQLITE_LIMIT_ATTACHED, 0);
    // Temporary data, were any query to need it, stays in memory rather than in a file; no
    // part of the file is mapped; damaged cells are found before they are used.
    return sqlite3_exec(connection,
                        "PRAGMA temp_store = MEMORY; PRAGMA mmap_size = 0; "
                        "PRAGMA cell_size_check = ON",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The connection and its watch, closed together.
struct Held {
    explicit Held(const isolation::ChildLimits& limits) : watch(limits) {}
    ~Held() { sqlite3_close_v2(connection); } // waits for cursors that outlive the database
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    sqlite3* connection = nullptr;
    ReadWatch watch;
};

} // namespace

std::optional<std::string> unfinishedChanges(const std::string& path) {
    for (const std::string& name : namesOf(path)) {
        if (holdsUnfinishedTransaction(name + "-journal")) {
            return name + "-journal";
        }
        if (holdsFrames(name + "-wal")) {
            return name + "-wal";
        }
    }
    return std::nullopt;
}

Error unfinishedChangesMessage(const std::string& path, const std::string& besideIt,
                               Purpose purpose) {
    const bool reading = purpose == Purpose::Read;
    return {"The SQLite database \"" + path +
            "\" has changes that are not yet in it, in the file \"" + besideIt + "\" beside it, " +
            (reading ? "so it was not read; nothing of it was changed."
                     : "so the program did not write to it; nothing of it or beside it was "
                       "changed.") +
            "  Open it once in the program that wrote it and close that program, so that the "
            "changes are finished or undone, then " +
            (reading ? "choose the database again." : "save again, or choose another file.")};
}

void ReadWatch::begin() {
    start_ = std::chrono::steady_clock::now();
    stopped_ = Stop::None;
}

std::optional<Error> ReadWatch::interruption(const std::string& path, bool* cancelled) const {
    if (cancelled != nullptr) {
        *cancelled = stopped_ == Stop::Cancelled;
    }
    switch (stopped_) {
    case Stop::Cancelled:
        return Error{isolation::cancelledReadMessage(path)};
    case Stop::Deadline:
        return messages::damagedSqlite(
            path, isolation::describe({isolation::ChildOutcome::Kind::TimedOut, {}}, limits_));
    case Stop::None:
        break;
    }
    return std::nullopt;
}

int ReadWatch::look(void* raw) {
    auto& watch = *static_cast<ReadWatch*>(raw);
    const progress::LongWork work(progress::LongWork::Cancel::Offered);
    progress::LongWork::stillGoing();
    if (progress::LongWork::cancelled()) {
        watch.stopped_ = Stop::Cancelled;
        return 1;
    }
    if (std::chrono::steady_clock::now() - watch.start_ >= watch.limits_.time) {
        watch.stopped_ = Stop::Deadline;
        return 1;
    }
    return 0;
}

void ReadGuards::begin() const {
    if (watch != nullptr) {
        watch->begin();
    }
}

Status ReadGuards::finished() const {
    return file ? file->checkUnchanged() : Status::success();
}

Error ReadGuards::failure(const std::string& path, Error otherwise) const {
    bool cancelled = false;
    std::optional<Error> stopped = watch ? watch->interruption(path, &cancelled) : std::nullopt;
    if (stopped && cancelled) {
        return *stopped; // nothing was read, whatever became of the file
    }
    if (Status unchanged = finished(); !unchanged) {
        return Error{unchanged.error()};
    }
    return stopped ? *stopped : otherwise;
}

Result<ReadConnection> openForReading(const std::string& path, const isolation::ChildLimits& limits,
                                      std::size_t longestValue) {
    auto held = std::make_shared<Held>(limits);
    // One thread uses a connection at a time, so the engine's own locking is left out.
    const int code = sqlite3_open_v2(uriOf(path).c_str(), &held->connection,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                                         SQLITE_OPEN_EXRESCODE,
                                     layerNamedAsGiven());
    if (code != SQLITE_OK) {
        const int primary = code & 0xff;
        if (primary == SQLITE_PERM || primary == SQLITE_CANTOPEN) {
            return messages::cannotObtainAccess();
        }
        return messages::damagedSqlite(path, held->connection ? sqlite3_errmsg(held->connection)
                                                              : sqlite3_errstr(code));
    }
    if (!guardAgainstTheSchema(held->connection, longestValue)) {
        return messages::damagedSqlite(path, sqlite3_errmsg(held->connection));
    }
    sqlite3_progress_handler(held->connection, kStepsBetweenLooks, &ReadWatch::look, &held->watch);
    ReadWatch* watch = &held->watch;
    sqlite3* connection = held->connection;
    return ReadConnection{std::shared_ptr<sqlite3>(std::move(held), connection), watch};
}

} // namespace tolvane::platform::database::sqlite_reading
