// Crafted SQLite pairs for the tests that read databases as evidence: a database copied with its
// journal or log while a transaction was under way in it (as a program killed while saving
// leaves it), and a journal whose last bytes name another file to be removed.
#pragma once

#include "platform/database/database_test_support.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::platform::database::testing {

inline constexpr int kRecords = 200;

// A new database (rollback journal, or write-ahead log when `wal`) holding kRecords records of
// about a kilobyte each, ItemNo 1 to kRecords, closed as any program closes it.
inline void writeSample(const std::string& path, bool wal = false) {
    runSql(path, std::string(wal ? "PRAGMA journal_mode = WAL; " : "") +
                     "CREATE TABLE Sample (ItemNo INTEGER, Note TEXT); "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(kRecords) +
                     ") INSERT INTO Sample SELECT i, hex(zeroblob(500)) FROM n");
}

inline void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
}

inline void copyWhenPresent(const std::string& from, const std::string& to) {
    if (std::filesystem::exists(from)) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
}

// Copies the database at `from`, with its journal or log, to `to` while a transaction that
// changes every record is under way in it and its pages have reached the files (a cache of two
// pages spills them): the copy is a database whose transaction did not finish.
inline void copyMidTransaction(const std::string& from, const std::string& to) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(from.c_str(), &db), SQLITE_OK);
    exec(db, "PRAGMA cache_size = 2; BEGIN; UPDATE Sample SET ItemNo = ItemNo + 1000, "
             "Note = Note || 'changed'");
    copyWhenPresent(from, to);
    copyWhenPresent(from + "-journal", to + "-journal");
    copyWhenPresent(from + "-wal", to + "-wal");
    exec(db, "ROLLBACK");
    sqlite3_close(db);
}

inline std::uint32_t pageSize(const std::string& database) {
    const std::string bytes = readWholeFile(database);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    const std::uint32_t size = (byte(16) << 8) | byte(17);
    return size == 1 ? 65536 : size;
}

inline void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xff);
    }
}

// Ends the journal beside `database` with the record naming the journal of a transaction over
// several databases, `named`: a journal played back removes the file so named.
inline void nameAnotherJournal(const std::string& database, const std::string& named) {
    std::string trailer;
    appendBigEndian(trailer, 0x40000000 / pageSize(database) + 1); // the locking page
    trailer += named;
    appendBigEndian(trailer, static_cast<std::uint32_t>(named.size()));
    std::uint32_t sum = 0;
    for (const char c : named) {
        sum += static_cast<std::uint32_t>(static_cast<unsigned char>(c));
    }
    appendBigEndian(trailer, sum);
    trailer += std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    writeWholeFile(database + "-journal", readWholeFile(database + "-journal") + trailer);
}

// Every file in the folders, by full name, with its bytes and its time of modification.
using Listing = std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>>;
inline Listing listing(const std::vector<std::filesystem::path>& folders) {
    Listing files;
    for (const std::filesystem::path& folder : folders) {
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().string();
            files[name] = {entry.is_regular_file() ? readWholeFile(name) : "(not a file)",
                           std::filesystem::last_write_time(entry.path())};
        }
    }
    return files;
}

} // namespace tolvane::platform::database::testing
