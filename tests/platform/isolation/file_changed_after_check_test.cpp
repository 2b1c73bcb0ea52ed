// A workbook or database that changes while it is read: a file being saved or synchronised into
// a shared folder.  Every read of a child is followed by a comparison with the file chosen, so
// a file changed in any way (a hostile one put in the place of a good one, or the same length
// written over with its time put back) ends in a message naming the file, never in a crash or
// in values from two versions.
#include "platform/database/database.h"
#include "platform/isolation/child_check.h"
#include "platform/workbook/workbook.h"

#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/same_size_rewrite.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace tolvane::platform::isolation {
namespace {

using test_support::fixturePath;
using test_support::overwriteKeepingSizeAndTime;
using test_support::readWholeFile;
using test_support::TemporaryFolder;
using test_support::writeWholeFile;

// Reads every sheet; the messages met on the way, "" when all was read.
std::string readWholeWorkbook(const std::string& path) {
    auto workbook = workbook::openWorkbook(path);
    if (!workbook)
        return workbook.error();
    std::string messages;
    for (const std::string& name : (*workbook)->sheetNames())
        if (auto sheet = (*workbook)->sheet(name); !sheet)
            messages += sheet.error();
    return messages;
}

// Reads the sheet shown when the workbook opens; its message, "" when it was read.
std::string readActiveSheet(const std::string& path) {
    auto workbook = workbook::openWorkbook(path);
    if (!workbook)
        return workbook.error();
    auto sheet = (*workbook)->activeSheet();
    return sheet ? "" : sheet.error();
}

// Reads every record of every table; the first message met on the way, "" when all was read.
std::string readWholeDatabase(const std::string& path) {
    auto database = database::openDatabase(path);
    if (!database)
        return database.error();
    auto names = (*database)->tableNames();
    if (!names)
        return names.error();
    for (const std::string& table : *names) {
        auto cursor = (*database)->openTable(table);
        if (!cursor)
            return cursor.error();
        for (;;) {
            auto more = (*cursor)->next();
            if (!more)
                return more.error();
            if (!*more)
                break;
        }
    }
    return "";
}

// How the file is changed.
enum class Change {
    RenamedOver,      // a new file written beside it and renamed over it, as programs save
    RewrittenInPlace, // the same file truncated and written again, as a copy over it does
    // bytes of the same file overwritten, its length kept and its time of last modification
    // put back, as `cp -p`, `rsync --inplace -t` and `touch -r` leave it
    SameSizeTimePutBack
};

void change(const std::string& path, const std::string& content, Change how) {
    if (how == Change::RewrittenInPlace) {
        writeWholeFile(path, content);
        return;
    }
    if (how == Change::SameSizeTimePutBack) {
        overwriteKeepingSizeAndTime(path);
        return;
    }
    writeWholeFile(path + ".new", content);
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
}

// Sets the hook for the life of the object.
class HookSet {
public:
    explicit HookSet(std::function<void()> hook) { setAfterCheckHook(std::move(hook)); }
    ~HookSet() { setAfterCheckHook({}); }
    HookSet(const HookSet&) = delete;
    HookSet& operator=(const HookSet&) = delete;
};

TEST(FileChangedAfterCheck, AHostileFilePutInPlaceAfterTheCheckIsNeverParsed) {
    struct Case {
        const char* what;
        std::string good;    // the file chosen, which the child checks
        std::string hostile; // what the file becomes after a check: it crashes or hangs its library
        int changedAfterCheck; // after which check of the reading (1: the first)
        Change how;
        std::function<std::string(const std::string&)> read;
        const char* extension;
    };
    const std::string xls = fixturePath("workbook/list-layout-saved-by-libreoffice.xls");
    const std::string xlsSegv = fixturePath("hostile/xls-fuzz-wild-read-segv.xls");
    const std::string accdb = fixturePath("access/a-sample-database.accdb");
    const std::string accdbLoop = fixturePath("hostile/accdb-property-record-length-zero.accdb");
    const std::string mdb = fixturePath("access/nwind.mdb");
    const Case cases[] = {
        {".xls renamed over", xls, xlsSegv, 1, Change::RenamedOver, readWholeWorkbook, ".xls"},
        {".xls rewritten", xls, xlsSegv, 1, Change::RewrittenInPlace, readWholeWorkbook, ".xls"},
        // The names are checked when the workbook opens, each sheet after it is read.
        {".xls rewritten keeping its size and time after a sheet's read", xls, xls, 2,
         Change::SameSizeTimePutBack, readActiveSheet, ".xls"},
        // The definitions are checked when the database opens, each table before it is read.
        {"Access renamed over after the definitions' check", accdb, accdbLoop, 1,
         Change::RenamedOver, readWholeDatabase, ".accdb"},
        {"Access renamed over after the table's check", accdb, accdbLoop, 2, Change::RenamedOver,
         readWholeDatabase, ".accdb"},
        {"Access rewritten after the table's check", mdb, accdbLoop, 2, Change::RewrittenInPlace,
         readWholeDatabase, ".mdb"},
        {".xls rewritten keeping its size and time", xls, xls, 1, Change::SameSizeTimePutBack,
         readWholeWorkbook, ".xls"},
        {"Access rewritten keeping its size and time while its catalog is read", mdb, mdb, 1,
         Change::SameSizeTimePutBack, readWholeDatabase, ".mdb"},
        {"Access rewritten keeping its size and time while a table is read", accdb, accdb, 2,
         Change::SameSizeTimePutBack, readWholeDatabase, ".accdb"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        const std::string path = folder.file(std::string("chosen") + c.extension);
        writeWholeFile(path, readWholeFile(c.good));
        const std::string hostile = readWholeFile(c.hostile);
        ASSERT_FALSE(hostile.empty()) << c.hostile;
        int checks = 0;
        const HookSet hook([&] {
            if (++checks == c.changedAfterCheck)
                change(path, hostile, c.how);
        });
        EXPECT_EQ(c.read(path), "The file \"" + path +
                                    "\" changed while it was being read; nothing was read from "
                                    "it. Open it again once it is no longer being saved or "
                                    "copied.")
            << c.what;
        EXPECT_GE(checks, c.changedAfterCheck) << c.what;
    }
}

} // namespace
} // namespace tolvane::platform::isolation
