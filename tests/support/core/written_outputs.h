// Reading back what the random-number runs wrote by other means: a workbook as openpyxl sees it,
// a table through the database layer.
#pragma once

#include "platform/database/database.h"
#include "support/core/file_contents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tolvane::test_support {

// The workbook as tests/randomnumbers/reference/dump_workbook.py prints it (a line a sheet, a
// line a filled cell, the stored column widths); `scratch` is a folder for the dump's file.
inline std::string dumpWorkbook(const std::string& workbook, const std::filesystem::path& scratch) {
    const std::string out = (scratch / "workbook-dump.txt").string();
    const std::string command = "/usr/bin/python3 " TOLVANE_SOURCE_DIR
                                "/tests/randomnumbers/reference/dump_workbook.py '" +
                                workbook + "' '" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::string text = readWholeFile(out);
    std::filesystem::remove(out);
    return text;
}

// Every record of a table, each field as the database layer shows it as text.
inline std::vector<std::vector<std::string>> tableRows(platform::database::Database& database,
                                                       const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    auto cursor = database.openTable(table);
    EXPECT_TRUE(cursor.ok()) << table;
    if (!cursor) {
        return rows;
    }
    while (true) {
        auto more = cursor.value()->next();
        if (!more.ok() || !more.value()) {
            break;
        }
        std::vector<std::string> row;
        for (std::size_t i = 0; i < cursor.value()->fields().size(); ++i) {
            row.push_back(platform::database::valueText(cursor.value()->value(i)));
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace tolvane::test_support
