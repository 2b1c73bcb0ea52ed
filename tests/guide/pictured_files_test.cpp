// The workbooks and databases the guide's pictures read are installed beside the text examples
// (guide/pictured-files.txt): each is of the kind its name says, the guide names it, and each
// holds the data of the text example of the same name, so that it gives the guide's figures.
#include "support/core/example_files.h"

#include "datasources/excel_list_reader.h"
#include "platform/database/database.h"
#include "platform/workbook/workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tolvane::test_support::ExampleFile;
using tolvane::test_support::examplePath;
using tolvane::test_support::picturedFiles;
using Rows = std::vector<std::vector<double>>;

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The guide's sources, all chapters together.
std::string guideText() {
    std::string text;
    const auto sources = std::filesystem::path(TOLVANE_SOURCE_DIR) / "guide/src";
    for (const auto& entry : std::filesystem::directory_iterator(sources)) {
        if (entry.path().extension() == ".ms") {
            text += fileBytes(entry.path());
        }
    }
    return text;
}

// The numbers of each line of a text example made of plain numbers (and names, skipped).
Rows textNumbers(const std::string& example) {
    Rows rows;
    std::ifstream file(examplePath(example));
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::vector<double> numbers;
        for (std::string word; words >> word;) {
            if (word.find_first_not_of("0123456789.") == std::string::npos) {
                numbers.push_back(std::stod(word));
            }
        }
        rows.push_back(numbers);
    }
    return rows;
}

// The numbers of `fields` of every record of a table.
Rows tableNumbers(const std::string& example, const std::string& table,
                  const std::vector<std::string>& fields) {
    Rows rows;
    auto database = tolvane::platform::database::openDatabase(examplePath(example).string());
    EXPECT_TRUE(database) << database.error();
    if (!database) {
        return rows;
    }
    auto cursor = (*database)->openFields(table, fields);
    EXPECT_TRUE(cursor) << cursor.error();
    while (cursor) {
        auto more = (*cursor)->next();
        EXPECT_TRUE(more) << more.error();
        if (!more || !*more) {
            break;
        }
        std::vector<double> row;
        for (const std::string& field : fields) {
            const auto& value = (*cursor)->value(*(*cursor)->fieldIndex(field));
            row.push_back(std::stod(tolvane::platform::database::valueText(value)));
        }
        rows.push_back(row);
    }
    return rows;
}

// The numbers of a sheet's rectangle, row by row.
Rows sheetNumbers(const std::string& example, const std::string& sheetName, int firstRow,
                  int lastRow, const std::vector<int>& columns) {
    Rows rows;
    auto workbook = tolvane::platform::workbook::openWorkbook(examplePath(example).string());
    EXPECT_TRUE(workbook) << workbook.error();
    if (!workbook) {
        return rows;
    }
    auto sheet = (*workbook)->sheet(sheetName);
    EXPECT_TRUE(sheet) << sheet.error();
    for (int row = firstRow; sheet && row <= lastRow; ++row) {
        std::vector<double> values;
        for (int column : columns) {
            values.push_back((*sheet)->cell(row, column).number);
        }
        rows.push_back(values);
    }
    return rows;
}

TEST(PicturedFiles, EachIsOfItsKindAndTheGuideNamesIt) {
    const std::vector<ExampleFile> listed = picturedFiles();
    ASSERT_EQ(listed.size(), 5U) << tolvane::test_support::picturedListPath();
    const std::string guide = guideText();
    for (const ExampleFile& file : listed) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(std::filesystem::is_regular_file(file.source)) << file.source;
        std::smatch kind;
        ASSERT_TRUE(std::regex_match(file.name, kind, std::regex(R"([a-z0-9-]+\.(xlsx|sqlite))")));
        const std::string head = fileBytes(file.source).substr(0, 16);
        EXPECT_EQ(head.substr(0, 4) == "PK\x03\x04", kind[1] == "xlsx");
        EXPECT_EQ(head == std::string("SQLite format 3\0", 16), kind[1] == "sqlite");
        EXPECT_NE(guide.find(file.name), std::string::npos) << "the guide does not name it";
    }
}

// payables.txt, typed from the file: item, examined, audited ("$310.25" and "1,045.10" as
// amounts); its end marker line is not an item.
const Rows kPayables{{1, 1200.00, 1150.00}, {2, 310.25, 310.25}, {3, 1045.10, 1000.00},
                     {4, 87.5, 92.5},       {5, 640, 600},       {6, 2210.40, 2200.40}};

TEST(PicturedFiles, ThePayablesWorkbookAndDatabaseHoldTheTextExamplesItems) {
    Rows examinedAudited;
    for (const auto& item : kPayables) {
        examinedAudited.push_back({item[1], item[2]});
    }
    // Read as the guide's Steps read it: labels in row 1, line numbers in column A, six items.
    auto workbook =
        tolvane::platform::workbook::openWorkbook(examplePath("payables.xlsx").string());
    ASSERT_TRUE(workbook) << workbook.error();
    auto sheet = (*workbook)->activeSheet();
    ASSERT_TRUE(sheet) << sheet.error();
    tolvane::datasources::ExcelColumnReader reader(**sheet, {true, true, 6}, true);
    Rows read;
    tolvane::datasources::SampleRecord record;
    for (auto more = reader.next(record); more && *more; more = reader.next(record)) {
        read.push_back(record.values);
    }
    EXPECT_EQ(read, examinedAudited);
    // A seventh row is empty: the workbook holds six items.
    EXPECT_TRUE((*sheet)->cell(8, 2).isEmpty());
    EXPECT_EQ(tableNumbers("payables.sqlite", "Sample Items", {"ID", "EXAMINED", "AUDITED"}),
              kPayables);
}

TEST(PicturedFiles, TheReceivablesAndClinicsFilesHoldTheirTextExamplesData) {
    // receivables-strata.txt: stratum, universe size, sample size.
    Rows sizes;
    for (const auto& stratum : textNumbers("receivables-strata.txt")) {
        sizes.push_back({stratum.at(1), stratum.at(2)});
    }
    EXPECT_EQ(sheetNumbers("receivables.xlsx", "Strata", 1, 2, {1, 2}), sizes);
    EXPECT_EQ(tableNumbers("receivables.sqlite", "Strata", {"UNIV", "SAMP"}), sizes);
    // receivables-sample.txt: item, examined value.
    Rows items;
    for (const auto& item : textNumbers("receivables-sample.txt")) {
        items.push_back({item.at(1)});
    }
    EXPECT_EQ(sheetNumbers("receivables.xlsx", "Items", 2, 7, {2}), items);
    EXPECT_EQ(tableNumbers("receivables.sqlite", "Items", {"EXAM"}), items);
    // clinics.txt: name (which may hold a number, "East Ward 7"), wards, size.
    Rows clinics;
    for (const auto& clinic : textNumbers("clinics.txt")) {
        clinics.push_back({clinic.at(clinic.size() - 2), clinic.back()});
    }
    EXPECT_EQ(clinics.size(), 12U);
    EXPECT_EQ(tableNumbers("clinics.sqlite", "Clinics", {"Wards", "Size"}), clinics);
}

} // namespace
