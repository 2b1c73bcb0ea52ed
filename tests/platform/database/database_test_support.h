// Small helpers for the database tests: the shared temporary folder, files written
// byte for byte, and a table read whole.
#pragma once

#include "platform/database/database.h"
#include "support/core/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tolvane::platform::database::testing {

using tolvane::test_support::TemporaryFolder;

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

// The shared Access files lie beside the clone; TOLVANE_SHARED_FIXTURES in the environment
// names another place (a work tree whose neighbour folder is elsewhere).
inline std::string sharedFixture(const std::string& name) {
    const char* elsewhere = std::getenv("TOLVANE_SHARED_FIXTURES");
    const std::string root = elsewhere ? elsewhere : TOLVANE_SHARED_FIXTURES_DIR;
    return root + "/access/" + name;
}

} // namespace tolvane::platform::database::testing
