// Small helpers for the database tests: the shared temporary folder, files written
// byte for byte, and a table read whole.
#pragma once

#include "platform/database/database.h"
#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace tolvane::platform::database::testing {

using tolvane::test_support::fixturePath;
using tolvane::test_support::readWholeFile;
using tolvane::test_support::TemporaryFolder;
using tolvane::test_support::writeWholeFile;

// Runs SQL on a SQLite file through SQLite's own interface, as another program would.
inline void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Every record of a table, each as its values in field order.
inline std::vector<std::vector<Value>> readAll(Database& database, const std::string& table) {
    auto cursor = database.openTable(table);
    EXPECT_TRUE(cursor.ok()) << (cursor.ok() ? "" : cursor.error());
    std::vector<std::vector<Value>> records;
    if (!cursor.ok()) {
        return records;
    }
    RecordCursor& reader = **cursor;
    while (true) {
        auto more = reader.next();
        EXPECT_TRUE(more.ok()) << (more.ok() ? "" : more.error());
        if (!more.ok() || !*more) {
            break;
        }
        std::vector<Value> record;
        for (std::size_t i = 0; i < reader.fields().size(); ++i) {
            record.push_back(reader.value(i));
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace tolvane::platform::database::testing
