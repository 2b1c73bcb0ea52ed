// Files that are not databases, or damaged ones, give a message and never a crash, a hang or
// a silently shortened table.
#include "platform/database/database.h"
#include "platform/database/file_kind.h"
#include "platform/database/messages.h"

#include "platform/database/database_test_support.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::platform::database {
namespace {

// The message the user sees, word for word.
const std::string kCannotObtainAccess =
    "The program cannot obtain access to your database.  Return to Access, locate this "
    "database, right click on the database, and select Properties.  Remove the check "
    "alongside Read Only.";

using test_support::fixturePath;
using testing::readWholeFile;
using testing::TemporaryFolder;
using testing::writeWholeFile;

// The standard fixes the output of std::mt19937 for a given seed, so the same seed gives the same
// noise on each run and a failure can be repeated. Only the low eight bits of each number are
// used.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

// Gives the result of opening as one text to compare. An unexpected success becomes "(opened)",
// which matches no expected message and so fails the comparison readably. The database is closed
// again on return.
std::string openError(const std::string& path) {
    auto database = openDatabase(path);
    return database.ok() ? "(opened)" : database.error();
}

TEST(DatabaseBadInput, FilesThatAreNoDatabaseAreNamedSo) {
    TemporaryFolder folder;
    // The names end in .mdb and .accdb although the contents are something else: a file must be
    // judged by its bytes, not by its extension.
    const std::string text = folder.file("sample.mdb");
    writeWholeFile(text, "ItemNo,Examined\n1,125.50\n");
    const std::string noise = folder.file("noise.accdb");
    writeWholeFile(noise, randomBytes(8192, 7));
    const std::string empty = folder.file("empty.mdb");
    writeWholeFile(empty, "");
    struct Case {
        std::string path;
        std::string message;
    };
    // Each message differs by cause, so the user learns whether the path is wrong, names a folder,
    // or leads to a file of another kind.
    const std::vector<Case> cases{
        {folder.file("absent.mdb"),
         "The database \"" + folder.file("absent.mdb") + "\" cannot be found."},
        {folder.file(""), "\"" + folder.file("") + "\" is a folder, not a database file."},
        {text, "The file \"" + text + "\" is not an Access or SQLite database."},
        {noise, "The file \"" + noise + "\" is not an Access or SQLite database."},
        {empty, "The file \"" + empty + "\" is empty.  It is not an Access or SQLite database."},
        {"", "The database \"\" cannot be found."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(openError(c.path), c.message);
    }
}

TEST(DatabaseBadInput, UnreadableFileGetsTheCannotObtainAccessMessage) {
    // A probe filled in by hand checks the wording without touching a file, so this part also runs
    // for the superuser, for whom the rest is skipped.
    FileProbe probe;
    probe.kind = FileKind::Unreadable;
    EXPECT_EQ(messages::notReadable("x.mdb", probe).message, kCannotObtainAccess);
    // The message is recognised by its text, so the wording and this check have to change
    // together.
    EXPECT_TRUE(isCannotObtainAccess(kCannotObtainAccess));
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may read any file";
    }
    TemporaryFolder folder;
    const std::string path = folder.file("private.mdb");
    // Works on a copy, since taking the permissions from the shared fixture would break the other
    // tests. The copy is written before chmod, which would otherwise forbid the writing.
    writeWholeFile(path, readWholeFile(fixturePath("access/date-test-database.mdb")));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_EQ(openError(path), kCannotObtainAccess);
}

// The message names which of the user's databases could not be opened, word for word.
TEST(DatabaseBadInput, CannotObtainAccessNamesWhichDatabase) {
    EXPECT_EQ(cannotObtainAccessMessage(""), kCannotObtainAccess);
    // The words are inserted right before "database", so the argument has to bring its own
    // trailing space: "data file " gives "your data file database".
    EXPECT_EQ(cannotObtainAccessMessage("P.U./S.U. file "),
              "The program cannot obtain access to your P.U./S.U. file database.  Return to "
              "Access, locate this database, right click on the database, and select "
              "Properties.  Remove the check alongside Read Only.");
    EXPECT_EQ(cannotObtainAccessMessage("data file "),
              "The program cannot obtain access to your data file database.  Return to Access, "
              "locate this database, right click on the database, and select Properties.  "
              "Remove the check alongside Read Only.");
}

// A copy of an Access file cut short, at a page boundary or inside a page, is refused at
// once or while its tables are read: every table reads whole or ends with a message.
TEST(DatabaseBadInput, TruncatedAccessFileNeverReadsShortSilently) {
    const std::string whole = readWholeFile(fixturePath("access/nwind.mdb"));
    // The cuts below rely on this size. It is 1,466 pages of 2,048 bytes, so even the longest cut,
    // 1,400 pages, loses the end of the file.
    ASSERT_EQ(whole.size(), 3002368u);
    // Record counts from mdb-count on the whole file.
    const std::vector<std::pair<std::string, std::size_t>> counts{
        {"Order Details", 2155}, {"Orders", 830},   {"Products", 77},
        {"Shippers", 3},         {"Categories", 8}, {"Customers", 91},
        {"Employees", 9},        {"Suppliers", 29}, {"Umsätze", 830}};
    TemporaryFolder folder;
    const std::string path = folder.file("cut.mdb");
    std::vector<std::string> allTables;
    for (const auto& entry : counts) {
        // The expected table list is taken from counts, so its entries must stay in the order in
        // which the database lists its tables.
        allTables.push_back(entry.first);
    }
    std::size_t damagedTables = 0;
    // 2,048 x 775 bytes keep the whole catalog but only part of the table Umsätze.
    for (const std::size_t length :
         {std::size_t{0x20}, std::size_t{3000}, std::size_t{2048 * 2}, std::size_t{100000},
          std::size_t{2048 * 200}, std::size_t{2048 * 700}, std::size_t{2048 * 775},
          std::size_t{2048 * 1400}}) {
        // The lengths mix cuts at a page boundary with cuts inside a page: 3000 falls in the
        // second page and 100000 in the 49th.
        writeWholeFile(path, whole.substr(0, length));
        auto database = openDatabase(path);
        if (!database.ok()) {
            EXPECT_EQ(database.error(), "The Access database \"" + path +
                                            "\" is damaged or incomplete and cannot be read.")
                << length;
            continue;
        }
        auto names = (*database)->tableNames();
        ASSERT_TRUE(names.ok());
        // A database that opens at all must list all nine tables; a shorter list would hide the
        // damage from the user.
        EXPECT_EQ(*names, allTables) << "the table list of the first " << length << " bytes";
        for (const auto& [table, count] : counts) {
            auto cursor = (*database)->openTable(table);
            if (!cursor.ok()) {
                continue; // the catalog no longer reaches the table: a message, not a crash
            }
            std::size_t read = 0;
            // Declared outside the loop because its last state tells how the reading ended: ok and
            // false at the end of the table, not ok on an error.
            Result<bool> more = true;
            while ((more = (*cursor)->next()).ok() && *more) {
                ++read;
            }
            if (more.ok()) {
                // A reading that ends without an error must have given every record. Stopping at
                // 60 of the 77 Products with no message would fail here.
                EXPECT_EQ(read, count) << table << " in the first " << length << " bytes";
            } else {
                ++damagedTables;
                // rfind with position 0 can match only at the start, so this compares the
                // beginning of the message and leaves the rest open, as it varies with the cut.
                EXPECT_EQ(more.error().rfind("The table \"" + table + "\" is damaged: only ", 0),
                          0u)
                    << more.error();
            }
        }
    }
    // Keeps the test from passing emptily: if each cut file were refused on opening, the message
    // for a table damaged part way would never have been checked.
    EXPECT_GE(damagedTables, 1u);
}

// What noise looks like to the reader depends on the seed, so no exact result is expected: either
// opening fails with some message, or the tables listed can be opened and stepped through without
// a crash.
TEST(DatabaseBadInput, AccessHeaderBeforeRandomPagesGivesAMessage) {
    const std::string original = readWholeFile(fixturePath("access/date-test-database.mdb"));
    TemporaryFolder folder;
    const std::string path = folder.file("garbled.mdb");
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // The first page kept, every later page noise.
        writeWholeFile(path, original.substr(0, 4096) + randomBytes(original.size() - 4096, seed));
        auto database = openDatabase(path);
        if (!database.ok()) {
            EXPECT_FALSE(database.error().empty());
            continue;
        }
        auto names = (*database)->tableNames();
        ASSERT_TRUE(names.ok());
        for (const std::string& name : *names) {
            auto cursor = (*database)->openTable(name);
            if (cursor.ok()) {
                // Caps the calls for each table, so that the test itself comes to an end even if
                // garbled pages kept yielding records.
                for (int guard = 0; guard < 100000; ++guard) {
                    auto more = (*cursor)->next();
                    if (!more.ok() || !*more) {
                        break;
                    }
                }
            }
        }
    }
}

TEST(DatabaseBadInput, DamagedSqliteFilesGiveAMessage) {
    TemporaryFolder folder;
    const std::string good = folder.file("good.sqlite");
    {
        // The block around this closes the database before its file is read back as plain bytes
        // below.
        auto database = createDatabase(good);
        ASSERT_TRUE(database.ok());
        ASSERT_TRUE((*database)->createTable("T", {{"A", FieldType::Long, 0}}).ok());
        std::vector<std::vector<Value>> rows;
        // Enough records to spread the table over many pages, so that cutting the file in half
        // removes some of them.
        for (std::int64_t i = 0; i < 5000; ++i) {
            rows.push_back({Value(i)});
        }
        ASSERT_TRUE((*database)->appendRecords("T", rows).ok());
    }
    const std::string bytes = readWholeFile(good);
    // Half of the file is then still more than 8,192 bytes, so the cut falls well behind the
    // header.
    ASSERT_GT(bytes.size(), 16384u);

    const std::string noise = folder.file("noise.sqlite");
    // A SQLite file begins with a 16-byte signature. Keeping it makes the file count as SQLite, so
    // the damage is reported as such and not as a file of an unknown kind.
    writeWholeFile(noise, bytes.substr(0, 16) + randomBytes(8192, 3));
    const std::string error = openError(noise);
    EXPECT_EQ(error.rfind("The SQLite database \"" + noise + "\" cannot be read: ", 0), 0u)
        << error;

    const std::string cut = folder.file("cut.sqlite");
    writeWholeFile(cut, bytes.substr(0, bytes.size() / 2));
    auto database = openDatabase(cut);
    // The cut file may be refused on opening or only while it is read. In the second case the loop
    // must end in an error, because a plain end of table would pass off half the records as the
    // whole.
    if (database.ok()) {
        auto cursor = (*database)->openTable("T");
        ASSERT_TRUE(cursor.ok());
        Result<bool> more = true;
        std::size_t read = 0;
        while ((more = (*cursor)->next()).ok() && *more) {
            ++read;
        }
        ASSERT_FALSE(more.ok()) << "read " << read << " records of a file cut in half";
        EXPECT_NE(more.error().find("cannot be read"), std::string::npos) << more.error();
    }
}

TEST(DatabaseBadInput, MissingTableAndFieldInSqlite) {
    TemporaryFolder folder;
    auto database = createDatabase(folder.file("t.sqlite"));
    ASSERT_TRUE(database.ok());
    ASSERT_TRUE((*database)->createTable("Sample", {{"Examined", FieldType::Double, 0}}).ok());
    // One letter away from the existing table Sample: a near match must not be accepted.
    EXPECT_EQ((*database)->openTable("Samples").error(),
              "The table \"Samples\" is not in the database \"" + folder.file("t.sqlite") + "\".");
    EXPECT_FALSE((*database)->fields("").ok());
    // Even with no records to add, a missing table is an error and not a silent success.
    EXPECT_EQ((*database)->appendRecords("Samples", {}).error(),
              "The table \"Samples\" is not in the database \"" + folder.file("t.sqlite") + "\".");
    auto cursor = (*database)->openTable("SAMPLE");
    ASSERT_TRUE(cursor.ok());
    // The table was opened as SAMPLE, but the message uses the stored spelling, Sample.
    EXPECT_EQ((*cursor)->fieldIndex("Audited").error(),
              "The field \"Audited\" is not in the table \"Sample\".");
    EXPECT_EQ((*database)->createTable(" ", {{"A", FieldType::Long, 0}}).error(),
              "\" \" is not a valid table name.");
    EXPECT_EQ((*database)->createTable("Empty", {}).error(),
              "The table \"Empty\" needs at least one field.");
    // Field names are compared without regard to letter case, so "A" and "a" clash although their
    // types differ. The message quotes the second one as it was given.
    EXPECT_EQ((*database)
                  ->createTable("Twice", {{"A", FieldType::Long, 0}, {"a", FieldType::Text, 0}})
                  .error(),
              "The table \"Twice\" cannot have two fields named \"a\".");
}

} // namespace
} // namespace tolvane::platform::database
