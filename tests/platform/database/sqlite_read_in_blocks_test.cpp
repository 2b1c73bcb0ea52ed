// A database read as evidence is read from the system in blocks: whatever the page size, the
// order in which the engine visits the pages, or a file cut short, the engine reads what it
// reads through the system's own layer.
#include "platform/database/sqlite_source_reading.h"
#include "platform/isolation/child_check.h"

#include "platform/database/database_test_support.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace tolvane::platform::database {
namespace {

using testing::runSql;
using testing::TemporaryFolder;

constexpr std::int64_t kRows = 20'000;

// A table of kRows records (n from 1, x = n / 2, a text of n) in pages of `pageSize` bytes: some
// 700 KB, over ten blocks, its end within one.
void writeNumbers(const std::string& path, int pageSize) {
    runSql(path, "PRAGMA page_size = " + std::to_string(pageSize) +
                     "; CREATE TABLE t (n INTEGER, x REAL, s TEXT);"
                     " WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " +
                     std::to_string(kRows) +
                     ") INSERT INTO t SELECT i, i * 0.5, printf('%020d', i) FROM c;");
}

// What `sql` gives on `db`: its first row's values as text, or the engine's code when it fails.
std::vector<std::string> answer(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    std::vector<std::string> values;
    if (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        code = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE)
        return {"code " + std::to_string(code)};
    return values;
}

// The same through the engine's own layer, on the file as it stands (no lock, read only).
std::vector<std::string> systemAnswer(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + path + "?mode=ro&immutable=1";
    EXPECT_EQ(sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
              SQLITE_OK);
    auto values = answer(db, sql);
    sqlite3_close(db);
    return values;
}

std::vector<std::string> answerInBlocks(const std::string& path, const std::string& sql) {
    auto opened = sqlite_reading::openForReading(path, isolation::defaultLimits(), 1 << 20);
    EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error());
    if (!opened.ok())
        return {};
    return answer(opened->connection.get(), sql);
}

// Every record, in the table's order and backwards, and a few found by their row.  Sums by hand:
// n from 1 to 20,000 sums to 20,000 x 20,001 / 2 = 200,010,000, x to half of it; the digits of the
// texts are the numbers again.
TEST(SqliteReadInBlocks, EveryPageSizeGivesEveryRecordInAnyOrder) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"SELECT count(*), sum(n), sum(x), sum(CAST(s AS INTEGER)) FROM t",
         {"20000", "200010000", "100005000.0", "200010000"}},
        // Backwards, each record checked against the one after it: the pages come in reverse.
        {"SELECT count(*) FROM (SELECT n, lead(n) OVER (ORDER BY rowid DESC) AS next FROM t "
         "ORDER BY rowid DESC) WHERE next IS NOT NULL AND next <> n - 1",
         {"0"}},
        {"SELECT min(n), max(n) FROM (SELECT n FROM t ORDER BY rowid DESC)", {"1", "20000"}},
        {"SELECT group_concat(n) FROM (SELECT n FROM t WHERE rowid IN (19999, 3, 10007, 1, 20000) "
         "ORDER BY rowid DESC)",
         {"20000,19999,10007,3,1"}},
    };
    for (const int pageSize : {512, 4096, 65536}) {
        TemporaryFolder folder;
        const std::string path = folder.file("numbers.sqlite");
        writeNumbers(path, pageSize);
        const auto bytes = std::filesystem::file_size(path);
        ASSERT_GT(bytes, 10u * 64 * 1024) << pageSize;
        for (const auto& [sql, expected] : cases) {
            EXPECT_EQ(answerInBlocks(path, sql), expected) << pageSize << ": " << sql;
            EXPECT_EQ(systemAnswer(path, sql), expected) << pageSize << ": " << sql;
        }
    }
}

// A file cut short, at a page's end, within a page and within a block, or to a header alone:
// the engine gets the system's answer for the pages that are gone, as it would without blocks.
TEST(SqliteReadInBlocks, AFileCutShortReadsAsTheSystemReadsIt) {
    const std::string sql = "SELECT count(*), sum(n) FROM t";
    TemporaryFolder folder;
    const std::string whole = folder.file("whole.sqlite");
    writeNumbers(whole, 4096);
    const auto bytes = std::filesystem::file_size(whole);
    for (const std::uintmax_t kept :
         {bytes - 4096, bytes - 1000, bytes - 70'000, std::uintmax_t{64 * 1024 + 4096},
          std::uintmax_t{4096 + 100}, std::uintmax_t{100}}) {
        const std::string path = folder.file("cut-" + std::to_string(kept) + ".sqlite");
        std::filesystem::copy_file(whole, path);
        std::filesystem::resize_file(path, kept);
        const auto expected = systemAnswer(path, sql);
        EXPECT_EQ(answerInBlocks(path, sql), expected) << kept;
        EXPECT_NE(expected, (std::vector<std::string>{"20000", "200010000"})) << kept;
    }
}

} // namespace
} // namespace tolvane::platform::database
