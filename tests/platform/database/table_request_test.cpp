// The request a database's reader waits for once its catalog is sent, and the reader's checks of
// it: a table's place the catalog does not have, or a field's place the table does not have, is
// refused with the reader's reason, never read.  The request is held to its count of numbers.
#include "platform/database/file_kind.h"
#include "platform/database/mdb_library.h"
#include "platform/database/mdb_source.h"
#include "platform/database/sqlite_library.h"
#include "platform/database/sqlite_reader.h"
#include "platform/database/table_request.h"
#include "platform/isolation/child_stream.h"
#include "platform/isolation/watched_file.h"

#include "platform/database/database_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::platform::database {
namespace {

using isolation::ChildOutcome;
using isolation::ChildRequest;
using isolation::ChildStream;

constexpr std::size_t kLongest = 32 * 1024;
constexpr std::uint16_t kDamaged = 1;      // both readers' code for a damaged file
constexpr std::uint16_t kMissingTable = 3; // both readers' code for a table not there

// A reader of a catalog, taken to its end where the reader waits: the places of the tables by
// their names as sent.
struct WaitingReader {
    isolation::WatchedFile file;
    std::unique_ptr<ChildStream> stream;
    std::vector<std::string> tables;
};

WaitingReader waitingReader(const std::string& path, bool access) {
    auto file = isolation::WatchedFile::open(path);
    EXPECT_TRUE(file) << file.error();
    const isolation::ChildJob job = access ? mdb_library::catalogJob(probeFile(path), kLongest)
                                           : sqlite_library::catalogJob(kLongest);
    WaitingReader reader{std::move(*file), nullptr, {}};
    reader.stream = std::make_unique<ChildStream>(
        job, isolation::progressLimits(), isolation::ReadBudget{}, reader.file.descriptor());
    while (const isolation::PlainRecord* record = reader.stream->next()) {
        if (record->empty())
            return reader;
        reader.tables.push_back(std::get<std::string>(record->front()));
    }
    ADD_FAILURE() << "the catalog did not end waiting";
    return reader;
}

std::size_t placeOf(const WaitingReader& reader, const std::string& table) {
    for (std::size_t i = 0; i < reader.tables.size(); ++i)
        if (reader.tables[i] == table)
            return i;
    ADD_FAILURE() << table << " is not in the catalog";
    return 0;
}

// How the reader asked `request` ended: its reason's code, or a note of another end.
std::string endOf(WaitingReader& reader, const ChildRequest& request) {
    if (!reader.stream->ask(request, {}))
        return "not asked";
    std::size_t records = 0;
    while (reader.stream->next() != nullptr)
        ++records;
    const ChildOutcome& outcome = reader.stream->outcome();
    if (outcome.kind == ChildOutcome::Kind::Refused)
        return "reason " + std::to_string(outcome.reason.code);
    if (outcome.kind == ChildOutcome::Kind::Passed)
        return std::to_string(records) + " records";
    return "ended otherwise (" + std::to_string(static_cast<int>(outcome.kind)) + ")";
}

std::string threeTables(const testing::TemporaryFolder& folder) {
    const std::string path = folder.file("three.sqlite");
    testing::runSql(path, "CREATE TABLE A (X INTEGER); INSERT INTO A VALUES (1), (2); "
                          "CREATE TABLE B (X INTEGER, Y TEXT); INSERT INTO B VALUES (3, 'c'); "
                          "CREATE TABLE C (Z REAL);");
    return path;
}

TEST(TableRequest, ASqliteReaderRefusesAPlaceTheCatalogOrTheTableLacks) {
    const testing::TemporaryFolder folder;
    const std::string path = threeTables(folder);
    struct Case {
        const char* what;
        ChildRequest request;
        std::string end;
    };
    const Case cases[] = {
        {"the last table, its last field", {2, 0}, "0 records"},
        {"the second table, both fields", {1, 1, 0}, "1 records"},
        {"a table past the last", {3}, "reason " + std::to_string(kMissingTable)},
        {"a table before the first", {-1}, "reason " + std::to_string(kMissingTable)},
        // A field the catalog gave the table and the table lacks: the file is not as its
        // catalog said.
        {"a field past the table's last", {1, 2}, "reason " + std::to_string(kDamaged)},
        // One before the first is a place the table lacks too, the same answer.
        {"a field before the first", {1, -1}, "reason " + std::to_string(kDamaged)},
        {"a field before the first after one there",
         {1, 0, -1},
         "reason " + std::to_string(kDamaged)},
        {"the most negative place", {1, INT64_MIN}, "reason " + std::to_string(kDamaged)},
        {"nothing asked", {}, "0 records"},
    };
    for (const Case& c : cases) {
        WaitingReader reader = waitingReader(path, false);
        ASSERT_EQ(reader.tables, (std::vector<std::string>{"A", "B", "C"})) << c.what;
        EXPECT_EQ(endOf(reader, c.request), c.end) << c.what;
    }
}

// An Access reader's catalog holds the system tables too, before and among the user's.
TEST(TableRequest, AnAccessReaderRefusesAPlaceTheCatalogOrTheTableLacks) {
    const std::string path = testing::fixturePath("access/nwind.mdb");
    const auto shippers = static_cast<std::int64_t>(placeOf(waitingReader(path, true), "Shippers"));
    const std::int64_t tables = static_cast<std::int64_t>(waitingReader(path, true).tables.size());
    struct Case {
        const char* what;
        ChildRequest request;
        std::string end;
    };
    // Shippers holds three records of three fields (ShipperID, CompanyName, Phone).
    const Case cases[] = {
        {"a table, its last field", {shippers, 2}, "3 records"},
        {"a table past the last", {tables}, "reason " + std::to_string(kMissingTable)},
        {"a table before the first", {-1}, "reason " + std::to_string(kMissingTable)},
        {"a field before the first", {shippers, -1}, "reason " + std::to_string(kDamaged)},
        {"a field before the first after one there",
         {shippers, 0, -1},
         "reason " + std::to_string(kDamaged)},
        // A field the catalog did not give the table: the file is not as its catalog said.
        {"a field past the table's last", {shippers, 3}, "reason " + std::to_string(kDamaged)},
    };
    for (const Case& c : cases) {
        WaitingReader reader = waitingReader(path, true);
        EXPECT_EQ(endOf(reader, c.request), c.end) << c.what;
    }
}

// A request is at most kMostRequestNumbers numbers: one more is not handed over, and the
// waiting reader is asked nothing; the most it may hold is read (Shippers' first field asked
// again and again: the Access reader takes a field twice as readily as once).
TEST(TableRequest, ARequestIsHeldToItsMostNumbers) {
    const std::string path = testing::fixturePath("access/nwind.mdb");
    WaitingReader reader = waitingReader(path, true);
    ChildRequest most(isolation::kMostRequestNumbers, 0);
    most.front() = static_cast<std::int64_t>(placeOf(reader, "Shippers"));
    EXPECT_EQ(endOf(reader, most), "3 records");
    most.push_back(0);
    WaitingReader past = waitingReader(path, true);
    EXPECT_EQ(endOf(past, most), "not asked");
}

// The same places asked of both readers, of a table of three fields and three records (nwind's
// Shippers, and a SQLite table of the same shape), are answered alike, and the program words
// each answer as the same case: a table at no place of the catalog as a table that is not there,
// a field the table lacks, past its last or before its first, as a file not as its catalog said
// (damaged).
TEST(TableRequest, BothReadersAnswerTheSamePlacesAlike) {
    const testing::TemporaryFolder folder;
    const std::string sqlite = folder.file("shippers.sqlite");
    testing::runSql(sqlite, "CREATE TABLE Shippers (ShipperID INTEGER, CompanyName TEXT, Phone "
                            "TEXT); INSERT INTO Shippers VALUES (1, 'a', '1'), (2, 'b', '2'), "
                            "(3, 'c', '3');");
    const std::string access = testing::fixturePath("access/nwind.mdb");
    enum class Table { Shippers, PastTheLast, BeforeTheFirst };
    struct Case {
        const char* what;
        Table table;
        std::vector<std::int64_t> fields;
        std::string end;
    };
    const Case cases[] = {
        {"the last field", Table::Shippers, {2}, "3 records"},
        {"every field", Table::Shippers, {0, 1, 2}, "3 records"},
        {"a field past the table's last", Table::Shippers, {0, 3}, "reason 1"},
        {"a field before the first", Table::Shippers, {-1}, "reason 1"},
        {"a table past the last", Table::PastTheLast, {}, "reason 3"},
        {"a table before the first", Table::BeforeTheFirst, {}, "reason 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string ends[2];
        std::string told[2];
        for (const bool isAccess : {false, true}) {
            const std::string& path = isAccess ? access : sqlite;
            WaitingReader reader = waitingReader(path, isAccess);
            const auto tables = static_cast<std::int64_t>(reader.tables.size());
            ChildRequest request{c.table == Table::Shippers
                                     ? static_cast<std::int64_t>(placeOf(reader, "Shippers"))
                                 : c.table == Table::PastTheLast ? tables
                                                                 : std::int64_t{-1}};
            request.insert(request.end(), c.fields.begin(), c.fields.end());
            ends[isAccess] = endOf(reader, request);
            const ChildOutcome& outcome = reader.stream->outcome();
            if (outcome.kind == ChildOutcome::Kind::Refused) {
                told[isAccess] = isAccess ? accessChildRefusal(path, "Shippers", outcome,
                                                               isolation::progressLimits(), {})
                                                .message
                                          : sqliteChildRefusal(path, "Shippers", outcome,
                                                               isolation::progressLimits(), {}, "")
                                                .message;
            }
        }
        EXPECT_EQ(ends[0], c.end) << "SQLite";
        EXPECT_EQ(ends[1], c.end) << "Access";
        if (c.end == "reason 1") {
            EXPECT_EQ(told[0], "The SQLite database \"" + sqlite +
                                   "\" cannot be read: database disk image is malformed.");
            EXPECT_EQ(told[1], "The Access database \"" + access +
                                   "\" is damaged or incomplete and cannot be read.");
        } else if (c.table != Table::Shippers) {
            EXPECT_EQ(told[0], "The table \"Shippers\" is not in the database \"" + sqlite + "\".");
            EXPECT_EQ(told[1], "The table \"Shippers\" is not in the database \"" + access + "\".");
        }
    }
}

} // namespace
} // namespace tolvane::platform::database
