// The universe and sample sizes of a workbook's ranges and of a database's table are judged as
// every other cell and field: a text by the text readers' rules, a cell by its kind before its
// number, each column held to one currency; a refusal names the cell or the record, the value
// as written and the reason, after the sentence of the source.
#include "datasources/universe_sizes.h"

#include "platform/database/database_test_support.h"
#include "support/core/memory_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tolvane::datasources {
namespace {

using platform::workbook::CellValue;
using Kind = CellValue::Kind;
using test_support::cellOf;
using test_support::MemorySheet;

using Sizes = std::vector<std::pair<std::int64_t, std::int64_t>>;

Sizes pairsOf(const std::vector<GroupSizes>& sizes) {
    Sizes out;
    for (const GroupSizes& s : sizes)
        out.emplace_back(s.universeSize, s.sampleSize);
    return out;
}

const std::string kNotANumber = ", which is not a number.";
const std::string kOtherCurrency =
    ", another currency than the amounts before it: a data file holds the amounts of one "
    "currency, whose sign or code may stand beside every amount, some or none; read the amounts "
    "of each currency from a file of their own.";

// Universe sizes in A1:A3, sample sizes in B1:B3: 500/20, 300/30, 100/10 unless a case puts
// another cell.
MemorySheet threeStrata() {
    MemorySheet sheet;
    const double sizes[3][2] = {{500, 20}, {300, 30}, {100, 10}};
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 2; ++column)
            sheet.number(row, column, sizes[row - 1][column - 1]);
    return sheet;
}

TEST(UniverseSizeValues, TextCellsAreReadByTheTextRules) {
    MemorySheet sheet = threeStrata();
    sheet.text(1, 1, "1,250"); // thousands grouped
    sheet.text(2, 1, " 300 "); // blanks around
    sheet.text(3, 2, "10.00"); // decimals written
    sheet.text(1, 2, "20 ");   // a blank after
    const auto read = readUniverseRanges(sheet, {1, 1}, {1, 2}, 3, UniverseRules::strata());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(pairsOf(*read), (Sizes{{1250, 20}, {300, 30}, {100, 10}}));
}

TEST(UniverseSizeValues, ACellThatGivesNoNumberIsNamedAfterTheSourcesSentence) {
    struct Case {
        int row;
        int column;
        CellValue cell;
        std::string reason; // after "The cell XN holds "
    };
    const Case cases[] = {
        {1, 1, cellOf(Kind::Text, 0, "N/A"), "\"N/A\"" + kNotANumber},
        {2, 2, cellOf(Kind::Text, 0, "30-"),
         "\"30-\", a number with its minus sign after it; write the minus sign in front "
         "(-45.00)."},
        {3, 1, cellOf(Kind::Boolean, 1),
         "\"TRUE\", a logical value (TRUE or FALSE), not an amount; write the amount in the "
         "cell."},
        {3, 2, cellOf(Kind::Error, 0, "#N/A"),
         "\"#N/A\", a spreadsheet's error value where a number should stand; correct the cell in "
         "the spreadsheet and save the file again."},
        // 15 Jan 2024 is day 45,306 after 30 Dec 1899.
        {2, 1, cellOf(Kind::Date, 45306),
         "\"45306\", a number its cell's format shows as a date or a time, not an amount; leave "
         "dates out of the amounts, or format the cell as a number if it holds an amount."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        MemorySheet sheet = threeStrata();
        sheet.put(c.row, c.column, c.cell);
        const std::string cell = std::string(1, static_cast<char>('A' + c.column - 1)) +
                                 std::to_string(c.row) + " holds " + c.reason;
        const auto strata = readUniverseRanges(sheet, {1, 1}, {1, 2}, 3, UniverseRules::strata());
        ASSERT_FALSE(strata);
        EXPECT_EQ(strata.error(), "There is a problem in the universe spreadsheet for stratum " +
                                      std::to_string(c.row) + ".  The cell " + cell);
        const auto poststrata =
            readUniverseRanges(sheet, {1, 1}, {1, 2}, 3, UniverseRules::poststrata());
        ASSERT_FALSE(poststrata);
        EXPECT_EQ(poststrata.error(), "A data value in the universe sizes spreadsheet, line " +
                                          std::to_string(c.row) +
                                          " is not a valid numeric value.  The cell " + cell);
    }
}

// A currency's code on every size reads; another in the same column is refused at its cell,
// and a column of its own may have its own.
TEST(UniverseSizeValues, AColumnOfSizesHoldsOneCurrency) {
    MemorySheet sheet = threeStrata();
    for (int row = 1; row <= 3; ++row)
        sheet.text(row, 2, std::to_string(row * 10) + " USD");
    sheet.text(1, 1, "500 EUR");
    const auto read = readUniverseRanges(sheet, {1, 1}, {1, 2}, 3, UniverseRules::strata());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(pairsOf(*read), (Sizes{{500, 10}, {300, 20}, {100, 30}}));
    sheet.text(3, 2, "30 CAD");
    const auto refused = readUniverseRanges(sheet, {1, 1}, {1, 2}, 3, UniverseRules::strata());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "There is a problem in the universe spreadsheet for stratum 3.  The "
                               "cell B3 holds \"30 CAD\"" +
                                   kOtherCurrency);
}

// A universe table whose sizes are texts (a file imported by the sqlite3 shell makes every
// field TEXT): read by the text rules, or refused naming the record, the value and the reason.
class UniverseTableValues : public ::testing::Test {
protected:
    Result<std::vector<GroupSizes>>
    read(const std::vector<std::pair<std::string, std::string>>& rows) {
        const std::string path = folder_.file("universe-" + std::to_string(++made_) + ".sqlite");
        std::string sql = "CREATE TABLE Strata (UNIV TEXT, SAMP TEXT);";
        for (const auto& [universe, sample] : rows)
            sql += "INSERT INTO Strata VALUES (" + universe + ", " + sample + ");";
        platform::database::testing::runSql(path, sql);
        auto database = platform::database::openDatabase(path);
        if (!database)
            return Error{database.error()};
        return readUniverseTable(**database, "Strata", "UNIV", "SAMP",
                                 static_cast<long>(rows.size()), UniverseRules::strata());
    }

private:
    test_support::TemporaryFolder folder_;
    int made_ = 0;
};

TEST_F(UniverseTableValues, TextSizesAreReadByTheTextRules) {
    const auto sizes = read({{"'1,250'", "'20'"}, {"' 300 '", "30"}, {"100.0", "'10.00'"}});
    ASSERT_TRUE(sizes) << sizes.error();
    EXPECT_EQ(pairsOf(*sizes), (Sizes{{1250, 20}, {300, 30}, {100, 10}}));
}

TEST_F(UniverseTableValues, AValueThatGivesNoNumberIsNamedAfterTheTablesSentence) {
    const std::string start = "There is a problem in the universe table for stratum ";
    struct Case {
        std::vector<std::pair<std::string, std::string>> rows;
        std::string message;
    };
    const Case cases[] = {
        {{{"'N/A'", "'20'"}, {"300", "30"}},
         start +
             "1. The universe size is not a number.  The field \"UNIV\" of record 1 holds "
             "\"N/A\"" +
             kNotANumber},
        {{{"500", "20"}, {"300", "'(30)'"}},
         start + "2. The sample size is not a number.  The field \"SAMP\" of record 2 holds "
                 "\"(30)\", a number in parentheses, which the program does not read as "
                 "negative; write a negative number with a minus sign in front (-45.00)."},
        {{{"500", "20"}, {"300", "30"}, {"NULL", "10"}},
         start + "3. The universe size is not a number.  The field \"UNIV\" of record 3 is "
                 "empty."},
        {{{"500", "'20 USD'"}, {"300", "'30 CAD'"}},
         start +
             "2. The sample size is not a number.  The field \"SAMP\" of record 2 holds "
             "\"30 CAD\"" +
             kOtherCurrency},
    };
    for (const Case& c : cases) {
        const auto sizes = read(c.rows);
        ASSERT_FALSE(sizes) << c.message;
        EXPECT_EQ(sizes.error(), c.message);
    }
}

} // namespace
} // namespace tolvane::datasources
