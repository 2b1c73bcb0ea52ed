// A SQLite database the user opens to read is evidence: reading it through the program changes
// nothing of it, beside it or anywhere else, whatever files lie beside it.  The crafted pairs
// are made here: a database copied with its journal or log while a transaction was under way in
// it (as a program killed while saving leaves it), a journal whose last bytes name another file
// to be removed, a log holding committed changes not yet in the database.
#include "platform/database/database.h"
#include "platform/database/open_database.h"
#include "platform/database/sqlite_source_reading.h"
#include "platform/files/chosen_files.h"
#include "platform/isolation/watched_file.h"
#include "platform/progress/long_work.h"

#include "platform/database/database_test_support.h"
#include "platform/database/sqlite_pairs.h"
#include "support/core/cancelling_user.h"
#include "support/core/counting_long_work.h"
#include "support/core/endless_overflow_database.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace tolvane::platform::database {
namespace {

namespace fs = std::filesystem;
using testing::copyMidTransaction;
using testing::exec;
using testing::kRecords;
using testing::listing;
using testing::Listing;
using testing::nameAnotherJournal;
using testing::readWholeFile;
using testing::runSql;
using testing::TemporaryFolder;
using testing::writeSample;
using testing::writeWholeFile;

std::string refusalNaming(const std::string& path, const std::string& beside) {
    return sqlite_reading::unfinishedChangesMessage(path, beside).message;
}

// One kind of database the user may pick: how it is made, the name the user picks, and what
// reading it gives: the records' ItemNo sum, or the refusal naming the file beside it.
struct Picked {
    std::string name;
    std::function<void(const TemporaryFolder& folder, const std::string& elsewhere)> make;
    std::string picked;             // the file the user picks
    std::string besideRefused = ""; // the file the refusal names; "" when the records are read
};

std::string in(const TemporaryFolder& folder, const std::string& name) {
    return folder.file(name);
}

// A sample in WAL mode whose ItemNo were all changed by a transaction committed to the log and
// not yet to the database, the log's index removed.
void commitToTheLogAlone(const std::string& path) {
    writeSample(path, true);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    exec(db, "PRAGMA wal_autocheckpoint = 0; UPDATE Sample SET ItemNo = ItemNo + 1");
    sqlite3_close(db);
    fs::remove(path + "-shm");
}

std::vector<Picked> pickedDatabases() {
    return {
        {"a database closed as usual",
         [](const TemporaryFolder& f, const std::string&) { writeSample(in(f, "plain.sqlite")); },
         "plain.sqlite"},
        {"a database in WAL mode closed as usual",
         [](const TemporaryFolder& f, const std::string&) {
             writeSample(in(f, "wal.sqlite"), true);
         },
         "wal.sqlite"},
        {"a journal left by a finished transaction, its header zeroed",
         [](const TemporaryFolder& f, const std::string&) {
             // As a journal kept between transactions is left: its header zeroed.
             writeSample(in(f, "source.sqlite"));
             copyMidTransaction(in(f, "source.sqlite"), in(f, "copy.sqlite"));
             writeSample(in(f, "persist.sqlite"));
             const std::string journal = readWholeFile(in(f, "copy.sqlite-journal"));
             writeWholeFile(in(f, "persist.sqlite-journal"),
                            std::string(28, '\0') + journal.substr(28));
         },
         "persist.sqlite"},
        {"an empty log beside a database",
         [](const TemporaryFolder& f, const std::string&) {
             writeSample(in(f, "emptylog.sqlite"), true);
             writeWholeFile(in(f, "emptylog.sqlite-wal"), "");
         },
         "emptylog.sqlite"},
        {"a hot journal",
         [](const TemporaryFolder& f, const std::string&) {
             writeSample(in(f, "source.sqlite"));
             copyMidTransaction(in(f, "source.sqlite"), in(f, "hot.sqlite"));
         },
         "hot.sqlite", "hot.sqlite-journal"},
        {"a hot journal naming another file to remove",
         [](const TemporaryFolder& f, const std::string& elsewhere) {
             writeSample(in(f, "source.sqlite"));
             copyMidTransaction(in(f, "source.sqlite"), in(f, "super.sqlite"));
             nameAnotherJournal(in(f, "super.sqlite"), elsewhere);
         },
         "super.sqlite", "super.sqlite-journal"},
        {"a journal not begun with the journal's mark, naming another file to remove",
         [](const TemporaryFolder& f, const std::string& elsewhere) {
             // The engine takes any journal whose first byte is not zero for one to roll back.
             writeSample(in(f, "source.sqlite"));
             copyMidTransaction(in(f, "source.sqlite"), in(f, "unmarked.sqlite"));
             nameAnotherJournal(in(f, "unmarked.sqlite"), elsewhere);
             const std::string journal = readWholeFile(in(f, "unmarked.sqlite-journal"));
             writeWholeFile(in(f, "unmarked.sqlite-journal"), "not mark" + journal.substr(8));
         },
         "unmarked.sqlite", "unmarked.sqlite-journal"},
        {"the same pair named as an Access database",
         [](const TemporaryFolder& f, const std::string& elsewhere) {
             writeSample(in(f, "source.sqlite"));
             copyMidTransaction(in(f, "source.sqlite"), in(f, "Accounts.mdb"));
             nameAnotherJournal(in(f, "Accounts.mdb"), elsewhere);
         },
         "Accounts.mdb", "Accounts.mdb-journal"},
        {"a link to a database whose journal is hot",
         [](const TemporaryFolder& f, const std::string& elsewhere) {
             writeSample(in(f, "source.sqlite"));
             fs::create_directory(in(f, "kept"));
             copyMidTransaction(in(f, "source.sqlite"), in(f, "kept/target.sqlite"));
             nameAnotherJournal(in(f, "kept/target.sqlite"), elsewhere);
             fs::create_symlink(in(f, "kept/target.sqlite"), in(f, "link.sqlite"));
         },
         "link.sqlite", "kept/target.sqlite-journal"},
        {"a log holding frames of a transaction that did not finish",
         [](const TemporaryFolder& f, const std::string&) {
             writeSample(in(f, "source.sqlite"), true);
             copyMidTransaction(in(f, "source.sqlite"), in(f, "unfinished.sqlite"));
         },
         "unfinished.sqlite", "unfinished.sqlite-wal"},
        {"a log holding committed changes not yet in the database, its index removed",
         [](const TemporaryFolder& f, const std::string&) {
             commitToTheLogAlone(in(f, "committed.sqlite"));
         },
         "committed.sqlite", "committed.sqlite-wal"},
        {"a log whose frames are of an earlier log, their salts not its header's",
         [](const TemporaryFolder& f, const std::string&) {
             // The frames of a log the engine has since begun again: it takes frames only
             // with the salts of the log's header, and these are none of its own.
             const std::string path = in(f, "earlier.sqlite");
             commitToTheLogAlone(path);
             std::string log = readWholeFile(path + "-wal");
             ASSERT_GT(log.size(), 32u + 24u);
             log[16] = static_cast<char>(log[16] ^ 0x5a); // the first salt of the header
             writeWholeFile(path + "-wal", log);
         },
         "earlier.sqlite"},
    };
}

// Databases only chosen to be written: a file the engine would create, or an empty one, with a
// journal beside its name naming another file.  Opened to be written, the engine removes such a
// journal.
std::vector<Picked> databasesOnlyWritten() {
    const auto journalBeside = [](const std::string& name, bool emptyFile) {
        return [name, emptyFile](const TemporaryFolder& f, const std::string& elsewhere) {
            writeSample(in(f, "source.sqlite"));
            copyMidTransaction(in(f, "source.sqlite"), in(f, name));
            nameAnotherJournal(in(f, name), elsewhere);
            if (emptyFile) {
                writeWholeFile(in(f, name), "");
            } else {
                fs::remove(in(f, name));
            }
        };
    };
    return {
        {"an empty file with a hot journal beside it", journalBeside("empty.sqlite", true),
         "empty.sqlite", "empty.sqlite-journal"},
        {"no file yet, a hot journal beside its name", journalBeside("new.sqlite", false),
         "new.sqlite", "new.sqlite-journal"},
    };
}

// The databases picked to be read and those only written.
std::vector<Picked> everyPick() {
    std::vector<Picked> all = pickedDatabases();
    for (Picked& picked : databasesOnlyWritten()) {
        all.push_back(std::move(picked));
    }
    return all;
}

// The file the user's key is kept in, elsewhere, which a crafted journal names.
const std::string kKey = "ssh-ed25519 AAAA the user's key\n";

// One picked database made in a folder of its own, with the file its journal may name kept in
// another folder.
struct MadePick {
    explicit MadePick(const Picked& picked) {
        writeWholeFile(other, kKey);
        picked.make(folder, other);
        path = folder.file(picked.picked);
    }
    // Every file of both folders, with its bytes and time.
    Listing files() const {
        return listing({folder.path(), folder.path() / "kept", elsewhere.path()});
    }

    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    const std::string other = elsewhere.file("authorized_keys");
    std::string path;
};

// Reads the picked database through the program and says what it gave: the sum of ItemNo, or
// the message of its refusal.
std::string readThrough(const std::string& path) {
    auto database = openDatabase(path);
    if (!database) {
        return database.error();
    }
    auto cursor = (*database)->openFields("Sample", {"ItemNo"});
    if (!cursor) {
        return cursor.error();
    }
    std::int64_t sum = 0;
    for (;;) {
        auto more = (*cursor)->next();
        if (!more) {
            return more.error();
        }
        if (!*more) {
            return "sum " + std::to_string(sum);
        }
        sum += std::get<std::int64_t>((*cursor)->value(0));
    }
}

TEST(SqliteEvidence, ReadingChangesNothingOfTheDatabaseBesideItOrElsewhere) {
    for (const Picked& picked : pickedDatabases()) {
        SCOPED_TRACE(picked.name);
        const MadePick made(picked);
        isolation::recordFileChoice(made.path);
        const Listing before = made.files();

        const std::string read = readThrough(made.path);

        if (picked.besideRefused.empty()) {
            EXPECT_EQ(read, "sum " + std::to_string(kRecords * (kRecords + 1) / 2));
        } else {
            EXPECT_EQ(read, refusalNaming(made.path, made.folder.file(picked.besideRefused)));
        }
        EXPECT_EQ(made.files(), before);
        EXPECT_EQ(readWholeFile(made.other), kKey);
    }
}

// A database chosen for the program's results, with changes not yet in it beside it, is not
// written: the engine, opening it to write, would roll the journal back and remove the file it
// names, or apply the log.  The refusal says so and what to do; nothing anywhere is changed.
TEST(SqliteEvidence, ADatabaseWithChangesBesideItIsNotWrittenAndNothingIsChanged) {
    for (const Picked& picked : everyPick()) {
        SCOPED_TRACE(picked.name);
        const MadePick made(picked);
        const Listing before = made.files();
        // A link the user agreed to write through, shown where it leads.
        platform::files::agreeToWriteThrough(made.path);

        auto written = createDatabase(made.path);

        if (picked.besideRefused.empty()) {
            ASSERT_TRUE(written.ok()) << written.error();
            EXPECT_TRUE((*written)->replaceTable("Results", {{"A", FieldType::Long, 0}},
                                                 {{Value(std::int64_t{7})}}));
            continue;
        }
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error(),
                  "The SQLite database \"" + made.path +
                      "\" has changes that are not yet in it, in the file \"" +
                      made.folder.file(picked.besideRefused) +
                      "\" beside it, so the program did not write to it; nothing of it or beside "
                      "it was changed.  Open it once in the program that wrote it and close that "
                      "program, so that the changes are finished or undone, then save again, or "
                      "choose another file.");
        EXPECT_EQ(made.files(), before);
        EXPECT_EQ(readWholeFile(made.other), kKey);
    }
}

// The pairs are what the engine, opening the database as programs usually do, would change: the
// hot journal is rolled back and removed with the file it names, and the log gets an index.
TEST(SqliteEvidence, ThePairsAreOnesTheEngineWouldChange) {
    for (const Picked& picked : everyPick()) {
        if (picked.besideRefused.empty()) {
            continue;
        }
        SCOPED_TRACE(picked.name);
        const MadePick made(picked);
        const Listing before = made.files();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(made.path.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "SELECT count(*) FROM Sample", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        EXPECT_NE(made.files(), before);
        if (picked.name.find("naming") != std::string::npos ||
            picked.name.find("Access") != std::string::npos ||
            picked.name.find("link") != std::string::npos) {
            EXPECT_FALSE(fs::exists(made.other));
        }
    }
}

// The connection itself touches nothing beside the file, so that a journal or log that appears
// after the program looked is not rolled back, indexed or removed either: opened on each pair,
// the connection reads the file as it stands and leaves everything as it was.
TEST(SqliteEvidence, TheReadingConnectionLeavesEveryPairAsItWas) {
    for (const Picked& picked : pickedDatabases()) {
        SCOPED_TRACE(picked.name);
        const MadePick made(picked);
        const Listing before = made.files();
        {
            auto opened =
                sqlite_reading::openForReading(made.path, isolation::defaultLimits(), 100000);
            ASSERT_TRUE(opened.ok()) << opened.error();
            sqlite3_stmt* statement = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(opened->connection.get(), "SELECT count(*) FROM Sample",
                                         -1, &statement, nullptr),
                      SQLITE_OK);
            EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
            sqlite3_finalize(statement);
        }
        EXPECT_EQ(made.files(), before);
        EXPECT_TRUE(fs::exists(made.other));
    }
}

// Whatever the user may write, a database opened to be read is never written.
TEST(SqliteEvidence, ADatabaseOpenedToBeReadIsNeverWritten) {
    TemporaryFolder folder;
    const std::string path = folder.file("mine.sqlite");
    writeSample(path);
    const Listing before = listing({folder.path()});
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    EXPECT_FALSE((*database)->writable());
    EXPECT_FALSE((*database)->appendRecords("Sample", {{Value(std::int64_t{1}), Value()}}).ok());
    EXPECT_FALSE((*database)->deleteTable("Sample").ok());
    EXPECT_FALSE((*database)->createTable("New", {{"A", FieldType::Long, 0}}).ok());
    EXPECT_EQ(listing({folder.path()}), before);
}

// A schema someone else wrote runs no code of its own: the connection that reads it loads no
// extension, trusts no function of the schema that is not harmless, runs no view or trigger,
// attaches no other database and keeps no temporary data in a file.
TEST(SqliteEvidence, TheReadingConnectionDistrustsTheSchema) {
    TemporaryFolder folder;
    const std::string path = folder.file("schema.sqlite");
    writeSample(path);
    auto opened = sqlite_reading::openForReading(path, isolation::defaultLimits(), 1000);
    ASSERT_TRUE(opened.ok()) << opened.error();
    sqlite3* db = opened->connection.get();
    const auto setting = [&](int which) {
        int now = -1;
        EXPECT_EQ(sqlite3_db_config(db, which, -1, &now), SQLITE_OK);
        return now;
    };
    EXPECT_EQ(setting(SQLITE_DBCONFIG_DEFENSIVE), 1);
    EXPECT_EQ(setting(SQLITE_DBCONFIG_TRUSTED_SCHEMA), 0);
    EXPECT_EQ(setting(SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION), 0);
    EXPECT_EQ(setting(SQLITE_DBCONFIG_ENABLE_TRIGGER), 0);
    EXPECT_EQ(setting(SQLITE_DBCONFIG_ENABLE_VIEW), 0);
    EXPECT_EQ(sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1), 1000);
    EXPECT_EQ(sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, -1), 0);
    EXPECT_NE(sqlite3_db_readonly(db, "main"), 0);
    const auto pragma = [&](const std::string& name) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, ("PRAGMA " + name).c_str(), -1, &statement, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        const std::int64_t value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    };
    EXPECT_EQ(pragma("temp_store"), 2); // memory
    EXPECT_EQ(pragma("cell_size_check"), 1);
    EXPECT_EQ(pragma("mmap_size"), 0);
    // An attempt to write is refused by the engine itself.
    EXPECT_NE(sqlite3_exec(db, "DELETE FROM Sample", nullptr, nullptr, nullptr), SQLITE_OK);
}

// A view named in a table's place is never read.  (No trigger fires on a read: a read only
// selects, and the connection runs no trigger either, as TheReadingConnectionDistrustsTheSchema
// shows.)
TEST(SqliteEvidence, AViewOfTheSchemaIsNeverRead) {
    TemporaryFolder folder;
    const std::string path = folder.file("views.sqlite");
    writeSample(path);
    runSql(path, "CREATE TABLE Log (Note TEXT); CREATE VIEW Costly AS WITH RECURSIVE n(i) AS "
                 "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n;");
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    EXPECT_EQ(*(*database)->tableNames(), (std::vector<std::string>{"Sample", "Log"}));
    EXPECT_EQ((*database)->openTable("Costly").error(),
              "The table \"Costly\" is not in the database \"" + path + "\".");
}

// A virtual table's records come from code its schema names: neither its fields nor its records
// are read, whatever words the schema spells it with; the tables that hold records are.
TEST(SqliteEvidence, AVirtualTableIsNotRead) {
    TemporaryFolder folder;
    const std::string path = folder.file("virtual.sqlite");
    writeSample(path);
    runSql(path, "CREATE VIRTUAL TABLE Notes USING fts5(Body); INSERT INTO Notes VALUES ('x'); "
                 "CREATE VIRTUAL TABLE Spelled USING fts5(Body); PRAGMA writable_schema = ON; "
                 "UPDATE sqlite_schema SET sql = 'create /* */ virtual table Spelled USING "
                 "fts5(Body)' WHERE name = 'Spelled'");
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    for (const std::string table : {"Notes", "spelled"}) {
        const std::string refusal = "The table \"" + table + "\" of the database \"" + path +
                                    "\" is a virtual table, whose records come from code the "
                                    "database names; the program reads only tables that hold "
                                    "their records, so it was not read.";
        EXPECT_EQ((*database)->openTable(table).error(), refusal);
        EXPECT_EQ((*database)->fields(table).error(), refusal);
    }
    EXPECT_EQ(testing::readAll(**database, "Notes_content").size(), 1u);
    EXPECT_EQ(testing::readAll(**database, "Sample").size(), static_cast<std::size_t>(kRecords));
}

// Cancel stops the read: a table read while the user cancels ends with the note that nothing
// was read, long before its last record.
TEST(SqliteEvidence, CancelStopsTheRead) {
    TemporaryFolder folder;
    const std::string path = folder.file("long.sqlite");
    runSql(path, "CREATE TABLE Sample (ItemNo INTEGER); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                 "ALL SELECT i + 1 FROM n WHERE i < 1000000) INSERT INTO Sample SELECT i FROM n");
    struct CancellingUser final : progress::LongWorkObserver {
        int stillGoingCalls = 0;
        void started() override {}
        void stillGoing() override {
            ++stillGoingCalls;
            progress::LongWork::cancel();
        }
        void finished() override {}
    } user;
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    auto cursor = (*database)->openTable("Sample");
    ASSERT_TRUE(cursor.ok()) << cursor.error();
    progress::setLongWorkObserver(&user);
    std::int64_t records = 0;
    Result<bool> more = true;
    while ((more = (*cursor)->next()) && *more) {
        ++records;
    }
    progress::setLongWorkObserver(nullptr);
    ASSERT_FALSE(more.ok());
    EXPECT_EQ(more.error(), isolation::cancelledReadMessage(path));
    EXPECT_GE(user.stillGoingCalls, 1);
    EXPECT_LT(records, 1000000);
}

// Without Cancel, a read that goes on past its deadline is stopped and told so.
TEST(SqliteEvidence, AReadPastItsDeadlineIsStopped) {
    TemporaryFolder folder;
    const std::string path = folder.file("long.sqlite");
    runSql(path, "CREATE TABLE Sample (ItemNo INTEGER); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                 "ALL SELECT i + 1 FROM n WHERE i < 4000000) INSERT INTO Sample SELECT i FROM n");
    test_support::CountingLongWork window;
    progress::setLongWorkObserver(&window);
    isolation::ChildLimits limits;
    // Far too short for the records, also on a fast machine that reads millions of them in a
    // fraction of a second.  The opening counts too: where a slow machine (or an instrumented
    // build) spends the time on the reader's start, the read is stopped there, in the same words.
    limits.time = std::chrono::milliseconds(20);
    std::int64_t records = 0;
    std::string stopped;
    if (auto database = openDatabase(path, limits); !database) {
        stopped = database.error();
    } else if (auto cursor = (*database)->openTable("Sample"); !cursor) {
        stopped = cursor.error();
    } else {
        Result<bool> more = true;
        while ((more = (*cursor)->next()) && *more) {
            ++records;
        }
        ASSERT_FALSE(more.ok());
        stopped = more.error();
        EXPECT_GE(window.stillGoingCalls, 1);
    }
    progress::setLongWorkObserver(nullptr);
    EXPECT_EQ(stopped, "The SQLite database \"" + path +
                           "\" cannot be read: reading it took more than " + "0 seconds.");
    EXPECT_LT(records, 4000000);
}

// A file saved over while it is read is refused, not read half old and half new.
TEST(SqliteEvidence, AFileChangedWhileItIsReadIsRefused) {
    TemporaryFolder folder;
    const std::string path = folder.file("changing.sqlite");
    writeSample(path);
    isolation::recordFileChoice(path);
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    auto cursor = (*database)->openTable("Sample");
    ASSERT_TRUE(cursor.ok()) << cursor.error();
    runSql(path, "UPDATE Sample SET ItemNo = 0");
    Result<bool> more = true;
    while ((more = (*cursor)->next()) && *more) {
    }
    ASSERT_FALSE(more.ok());
    EXPECT_TRUE(isolation::isChangedWhileRead(more.error())) << more.error();
}

// A file saved over while its tables are listed, at its opening, is refused, not listed half
// old and half new.
TEST(SqliteEvidence, AFileChangedWhileItsTablesAreListedIsRefused) {
    TemporaryFolder folder;
    const std::string path = folder.file("changing.sqlite");
    writeSample(path);
    isolation::recordFileChoice(path);
    isolation::setAfterCheckHook([&] { runSql(path, "UPDATE Sample SET ItemNo = 0"); });
    auto database = openDatabase(path);
    isolation::setAfterCheckHook({});
    ASSERT_FALSE(database.ok());
    EXPECT_TRUE(isolation::isChangedWhileRead(database.error())) << database.error();
}

// A crafted database whose every record keeps the engine inside one step for a long time (its
// overflow chain a page that names itself) is read by the reader alone: the wait is long work
// that tells the window throughout, and the read ends at the user's Cancel, or at the deadline,
// within moments, with the reader killed.
TEST(SqliteEvidence, ACraftedDatabaseThatKeepsTheEngineBusyEndsAtCancelOrDeadline) {
    TemporaryFolder folder;
    const std::string path = folder.file("endless.sqlite");
    test_support::writeEndlessOverflowDatabase(path, 60); // 540 records of ~0.3 s each
    isolation::ChildLimits limits; // no quiet limit: the deadline is what this read meets
    limits.time = std::chrono::seconds(2);
    const auto readAmounts = [&]() -> std::string {
        auto database = openDatabase(path, limits);
        if (!database)
            return database.error();
        auto cursor = (*database)->openFields("Sample", {"Amount"});
        if (!cursor)
            return cursor.error();
        Result<bool> more = true;
        while ((more = (*cursor)->next()) && *more) {
        }
        return more ? std::string("(read)") : more.error();
    };
    {
        test_support::CancellingUser user;
        progress::setLongWorkObserver(&user);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(readAmounts(), isolation::cancelledReadMessage(path));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        progress::setLongWorkObserver(nullptr);
        EXPECT_GE(user.cancels, 1);
    }
    {
        test_support::CountingLongWork window;
        progress::setLongWorkObserver(&window);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(readAmounts(), "The SQLite database \"" + path +
                                     "\" cannot be read: reading it took more than 2 seconds.");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
        progress::setLongWorkObserver(nullptr);
        EXPECT_GE(window.stillGoingCalls, 10);
    }
}

} // namespace
} // namespace tolvane::platform::database
