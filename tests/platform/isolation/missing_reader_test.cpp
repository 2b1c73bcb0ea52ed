// The reader program not where the program looks for it (a broken installation): every read of
// an .xls workbook or an Access database, at its opening or later, is refused with a message
// naming where the reader was looked for, and no file is parsed in the program itself instead.
#include "platform/database/database.h"
#include "platform/database/open_database.h"
#include "platform/isolation/reader_program.h"
#include "platform/missing_reader.h"
#include "platform/workbook/workbook.h"

#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace tolvane::platform::isolation {
namespace {

using test_support::fixturePath;
using test_support::libraryEntriesInThisProcess;

// For the life of the object the reader is looked for in an empty folder of its own.
class ReaderMissing {
public:
    ReaderMissing() { setReaderFolder(folder_.path().string()); }
    ~ReaderMissing() { setReaderFolder(""); }
    ReaderMissing(const ReaderMissing&) = delete;
    ReaderMissing& operator=(const ReaderMissing&) = delete;
    std::string readerPath() const { return folder_.file(kReaderProgramName); }

private:
    test_support::TemporaryFolder folder_;
};

const std::string kXls = fixturePath("workbook/long-list-active-second-sheet.xls");
const std::string kMdb = fixturePath("access/nwind.mdb");
const std::string kAccdb = fixturePath("access/a-sample-database.accdb");

std::string xlsRefusal(const std::string& path, const std::string& reader) {
    return "The workbook \"" + path + "\" cannot be read (the program's reader \"" + reader +
           "\" is missing; install the program again).";
}

std::string accessRefusal(const std::string& path, const std::string& reader) {
    return "The Access database \"" + path + "\" cannot be read: the program's reader \"" + reader +
           "\" is missing; install the program again.";
}

// The error of a read that should fail, or a note that it did not.
template <typename Read> std::string errorOf(Read&& read) {
    auto result = read();
    return result ? std::string("(read)") : result.error();
}

// The error of the first record of a table's field, or a note that it was read.
std::string firstRecordError(database::Database& database, const std::string& table,
                             const std::string& field) {
    auto cursor = database.openFields(table, {field});
    if (!cursor)
        return cursor.error();
    auto more = (*cursor)->next();
    return more ? std::string("(read)") : more.error();
}

TEST(MissingReader, EveryReadIsRefusedNamingWhereTheReaderWasLookedFor) {
    // Opened while the reader is there: what is read later starts a reader of its own.
    auto workbook = workbook::openWorkbook(kXls);
    ASSERT_TRUE(workbook) << workbook.error();
    ASSERT_TRUE((*workbook)->activeSheet()) << "the sheet the opening's reader waits for";
    const std::string firstSheet = (*workbook)->sheetNames().at(0);
    auto mdb = database::openDatabase(kMdb);
    ASSERT_TRUE(mdb) << mdb.error();
    auto accdb = database::openDatabase(kAccdb);
    ASSERT_TRUE(accdb) << accdb.error();
    // The first table read is served by the reader that read the catalog, which waits for it.
    ASSERT_EQ(firstRecordError(**mdb, "Order Details", "Quantity"), "(read)");
    ASSERT_EQ(firstRecordError(**accdb, "Asset Items", "Cost"), "(read)");

    const ReaderMissing missing;
    const std::string reader = missing.readerPath();
    struct Case {
        const char* what;
        std::function<std::string()> read;
        std::string message;
    };
    const Case cases[] = {
        {"opening an .xls workbook",
         [] { return errorOf([] { return workbook::openWorkbook(kXls); }); },
         xlsRefusal(kXls, reader)},
        {"another sheet of an open .xls workbook",
         [&] { return errorOf([&] { return (*workbook)->sheet(firstSheet); }); },
         xlsRefusal(kXls, reader)},
        {"opening an .mdb database",
         [] { return errorOf([] { return database::openDatabase(kMdb); }); },
         accessRefusal(kMdb, reader)},
        {"opening an .accdb database",
         [] { return errorOf([] { return database::openDatabase(kAccdb); }); },
         accessRefusal(kAccdb, reader)},
        {"a table of an open .mdb database",
         [&] { return firstRecordError(**mdb, "Order Details", "Quantity"); },
         accessRefusal(kMdb, reader)},
        {"a table of an open .accdb database",
         [&] { return firstRecordError(**accdb, "Asset Items", "Cost"); },
         accessRefusal(kAccdb, reader)},
    };
    for (const Case& c : cases) {
        const auto entriesBefore = libraryEntriesInThisProcess();
        EXPECT_EQ(c.read(), c.message) << c.what;
        EXPECT_EQ(libraryEntriesInThisProcess(), entriesBefore)
            << c.what << ": a parsing library was entered in the program itself";
    }
}

// What may stand at the reader's place in a broken installation, each told as what it is,
// naming the place, never as a damaged file: nothing of the file was parsed.
TEST(MissingReader, WhatStandsInTheReadersPlaceIsToldAsTheInstallationsFault) {
    const std::string realReader = readerProgramPath();
    namespace fs = std::filesystem;
    const auto script = [](const std::string& body) {
        return [body](const std::string& place) {
            std::ofstream(place) << "#!/bin/sh\n" << body << "\n";
            fs::permissions(place, fs::perms::owner_all);
        };
    };
    struct Case {
        const char* what;
        std::function<void(const std::string&)> place;
        std::string detail; // "%" stands for the reader's place
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {},
         "the program's reader \"%\" is missing; install the program again"},
        {"a folder", [](const std::string& place) { fs::create_directory(place); },
         "the program's reader \"%\" is a folder or another kind of file, not a program; "
         "install the program again"},
        {"the reader, not executable",
         [&](const std::string& place) {
             fs::copy_file(realReader, place);
             fs::permissions(place, fs::perms::owner_read | fs::perms::owner_write);
         },
         "the program's reader \"%\" may not be run (it is not executable); install the "
         "program again"},
        {"a program that ends at once", script("exit 0"),
         "the program at \"%\" does not answer as the program's reader; install the program "
         "again"},
        {"a program that fails", script("exit 3"),
         "the program at \"%\" does not answer as the program's reader; install the program "
         "again"},
        {"a program that speaks another language", script("printf 'hello, world' >&3"),
         "the program at \"%\" does not answer as the program's reader; install the program "
         "again"},
        {"a program that sends a frame but not the reader's",
         script("printf '\\001\\000\\000\\000\\001' >&3; exec cat <&4 >/dev/null"),
         "the program at \"%\" does not answer as the program's reader; install the program "
         "again"},
        {"a file of no kind the system runs",
         [](const std::string& place) {
             std::ofstream(place) << "not a program";
             fs::permissions(place, fs::perms::owner_all);
         },
         "the program at \"%\" does not answer as the program's reader; install the program "
         "again"},
        {"a reader that cannot confine itself", script("exit 81"),
         "the program's reader \"%\" could not confine itself on this system, and the program "
         "reads no such file unconfined"},
    };
    for (const Case& c : cases) {
        const ReaderMissing folder;
        const std::string reader = folder.readerPath();
        c.place(reader);
        std::string detail = c.detail;
        detail.replace(detail.find('%'), 1, reader);
        const auto entriesBefore = libraryEntriesInThisProcess();
        EXPECT_EQ(errorOf([] { return workbook::openWorkbook(kXls); }),
                  "The workbook \"" + kXls + "\" cannot be read (" + detail + ").")
            << c.what;
        EXPECT_EQ(errorOf([] { return database::openDatabase(kMdb); }),
                  "The Access database \"" + kMdb + "\" cannot be read: " + detail + ".")
            << c.what;
        EXPECT_EQ(libraryEntriesInThisProcess(), entriesBefore) << c.what;
    }
}

// A program at the reader's place that does not say it is the reader, with the reader's word,
// before the limit for a reader's start is not taken for one, whatever it does after: one that
// says another word, and one that says nothing, are stopped at once and told as the
// installation's fault, not read on until the read's deadline.
TEST(MissingReader, WhatDoesNotSayTheReadersWordInTimeIsNotTheReader) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::string script;
    };
    // Each waits on the program's requests after what it says, as a reader would.
    const Case cases[] = {
        {"another word", "printf '\\021\\000\\000\\000\\005tolvane-reader 0' >&3; "
                         "exec cat <&4 >/dev/null"},
        {"no word", "exec cat <&4 >/dev/null"},
    };
    setReaderStartLimit(std::chrono::milliseconds(300));
    ChildLimits limits = progressLimits();
    limits.time = std::chrono::seconds(8);
    for (const Case& c : cases) {
        const ReaderMissing folder;
        const std::string reader = folder.readerPath();
        std::ofstream(reader) << "#!/bin/sh\n" << c.script << "\n";
        fs::permissions(reader, fs::perms::owner_all);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(errorOf([&] { return database::openDatabase(kMdb, limits); }),
                  "The Access database \"" + kMdb + "\" cannot be read: the program at \"" +
                      reader +
                      "\" does not answer as the program's reader; install the program again.")
            << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << c.what;
    }
    setReaderStartLimit(std::nullopt);
}

// A file only the reader reads, chosen while the reader's place holds no runnable reader, is
// refused naming what stands there: nothing, a folder, or the reader without its execute right
// (as an installation copied without its modes leaves it).
TEST(MissingReader, TheChoiceOfAFileNamesWhatStandsInTheReadersPlace) {
    namespace fs = std::filesystem;
    const std::string realReader = readerProgramPath();
    struct Case {
        const char* what;
        std::function<void(const std::string&)> place;
        std::string detail; // "%" stands for the reader's place
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, "is missing"},
        {"a folder", [](const std::string& place) { fs::create_directory(place); },
         "is a folder or another kind of file, not a program"},
        {"the reader with mode 0644",
         [&](const std::string& place) {
             fs::copy_file(realReader, place);
             fs::permissions(place, fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read | fs::perms::others_read);
         },
         "may not be run (it is not executable)"},
    };
    for (const Case& c : cases) {
        const ReaderMissing folder;
        const std::string reader = folder.readerPath();
        c.place(reader);
        const std::string told =
            "the program's reader \"" + reader + "\" " + c.detail + "; install the program again";
        EXPECT_EQ(missingReaderRefusal(kXls),
                  "The workbook \"" + kXls + "\" cannot be read (" + told + ").")
            << c.what;
        EXPECT_EQ(missingReaderRefusal(kMdb),
                  "The Access database \"" + kMdb + "\" cannot be read: " + told + ".")
            << c.what;
    }
    EXPECT_EQ(missingReaderRefusal(kXls), std::nullopt) << "the reader in place";
}

// The program finds its reader beside itself (a build), else where the installation puts helper
// programs, reached from the program's own folder so that a moved prefix still finds it.  A file
// of the reader's name that may not be run is no reader.
TEST(ReaderPlace, BesideTheProgramElseInTheInstallationsHelperFolder) {
    test_support::TemporaryFolder prefix;
    const std::filesystem::path programFolder = prefix.path() / TOLVANE_INSTALL_BINDIR;
    std::filesystem::create_directories(programFolder);
    const std::string installed =
        (prefix.path() / TOLVANE_READER_INSTALL_DIR / kReaderProgramName).string();
    const std::string beside = (programFolder / kReaderProgramName).string();
    EXPECT_EQ(readerProgramPathFor(programFolder.string()), installed) << "nothing beside";
    std::ofstream(beside).put('#');
    std::filesystem::permissions(beside, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write);
    if (::access(beside.c_str(), X_OK) != 0) { // the superuser may run any file
        EXPECT_EQ(readerProgramPathFor(programFolder.string()), installed) << "not executable";
    }
    std::filesystem::permissions(beside, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(readerProgramPathFor(programFolder.string()), beside);
}

} // namespace
} // namespace tolvane::platform::isolation
