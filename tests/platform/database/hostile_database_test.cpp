// Access databases crafted by fuzzing (tests/fixtures/hostile/): each is answered, none
// crashes the program, hangs it or reads beyond what the file gave.
#include "platform/database/open_database.h"

#include "platform/database/database_test_support.h"
#include "platform/isolation/child_check.h"

#include <chrono>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tolvane::platform::database {
namespace {

using test_support::fixturePath;

// Reads every record of every table; the messages met on the way, "" when all was read.
std::string readEverything(Database& database) {
    std::string messages;
    auto names = database.tableNames();
    if (!names.ok())
        return names.error();
    for (const std::string& table : *names) {
        auto cursor = database.openTable(table);
        if (!cursor.ok()) {
            messages += cursor.error();
            continue;
        }
        for (;;) {
            auto more = (*cursor)->next();
            if (!more.ok()) {
                messages += more.error();
                break;
            }
            if (!*more)
                break;
            for (std::size_t i = 0; i < (*cursor)->fields().size(); ++i)
                (void)valueText((*cursor)->value(i));
        }
    }
    return messages;
}

// Records that claim more columns than their table has (20 for 15, 255 for 6): only the
// table's own columns are looked at when a text field's null flag is read.
TEST(HostileDatabase, RecordsClaimingMoreColumnsThanTheTable) {
    for (const char* name : {"hostile/mdb-row-column-count-above-table.mdb",
                             "hostile/accdb-row-column-count-above-table.accdb"}) {
        auto database = openDatabase(fixturePath(name));
        if (!database.ok()) {
            EXPECT_THAT(database.error(), ::testing::HasSubstr(fixturePath(name))) << name;
            continue;
        }
        const std::string messages = readEverything(**database);
        EXPECT_TRUE(messages.empty() || messages.find("damaged") != std::string::npos)
            << name << ": " << messages;
    }
}

// A table property record of length 0 sends libmdb round the same record for ever, its memory
// and its warnings growing: without a quiet limit, the child that reads the definitions is
// stopped at its time limit, and the program says which limit the reading met (it cannot tell
// a loop from a database that takes that long to read).
TEST(HostileDatabase, AFileOnWhichTheLibraryNeverEndsIsStoppedAtTheLimit) {
    isolation::ChildLimits limits;
    limits.time = std::chrono::milliseconds(2000);
    limits.memoryBytes = std::uint64_t{512} << 20;
    const std::string path = fixturePath("hostile/accdb-property-record-length-zero.accdb");
    auto database = openDatabase(path, limits);
    ASSERT_FALSE(database.ok());
    EXPECT_EQ(database.error(), "The Access database \"" + path +
                                    "\" cannot be read: reading it took more than 2 seconds.");
}

// The same file with the limits the program uses: the library goes round without returning a
// record or a table, so the child tells no progress and is given up at the quiet limit (the
// child-check tests show that limit stopping a silent child), where the memory limit alone took
// ten seconds.
TEST(HostileDatabase, AFileOnWhichTheLibraryNeverEndsIsAnsweredWithTheProgramsLimits) {
    const std::string path = fixturePath("hostile/accdb-property-record-length-zero.accdb");
    auto database = openDatabase(path);
    ASSERT_FALSE(database.ok());
    EXPECT_EQ(database.error(),
              "The Access database \"" + path + "\" is damaged or incomplete and cannot be read.");
}

// Found by the database harness: libmdb's reading of this catalog grows until the child meets
// its memory limit, and the limit met is named.  With the program's own limits either the memory
// limit or the quiet limit comes first, as the machine is fast or slow; here the quiet limit is
// left out, so that the memory limit is met on every machine.  Builds with AddressSanitizer
// apply no memory limit: there the quiet limit ends the child, as a file the library goes round
// on.
TEST(HostileDatabase, ACatalogThatGrowsPastTheMemoryLimitEndsInTheChild) {
    const std::string path = fixturePath("hostile/mdb-fuzz-catalog-grows-past-memory-limit.mdb");
    isolation::ChildLimits limits =
        isolation::memoryLimitApplied() ? isolation::defaultLimits() : isolation::progressLimits();
    limits.memoryBytes = std::uint64_t{256} << 20;
    auto database = openDatabase(path, limits);
    ASSERT_FALSE(database.ok());
    EXPECT_EQ(database.error(), isolation::memoryLimitApplied()
                                    ? "The Access database \"" + path +
                                          "\" cannot be read: reading it needed more than 256 MB."
                                    : "The Access database \"" + path +
                                          "\" is damaged or incomplete and cannot be read.");
}

// The clean fixtures read whole, with no message.
TEST(HostileDatabase, CleanFilesReadWhole) {
    for (const char* name :
         {"access/nwind.mdb", "access/a-sample-database.accdb", "access/date-test-database.mdb"}) {
        auto database = openDatabase(fixturePath(name));
        ASSERT_TRUE(database.ok()) << name << ": " << database.error();
        EXPECT_EQ(readEverything(**database), "") << name;
    }
}

} // namespace
} // namespace tolvane::platform::database
