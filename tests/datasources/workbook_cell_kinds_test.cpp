// One workbook of every kind of cell, saved as .xlsx by one program and as .xls by another,
// gives the same answer cell for cell: the number each stands for, or the same refusal.
#include "datasources/value_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tolvane::datasources {
namespace {

std::string fixture(const std::string& name) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/workbook/" + name;
}

struct Expected {
    const char* what; // column A of the fixture's row
    std::optional<double> number;
    NumberFault fault;
    const char* written; // as a refusal quotes it
};

// The rows of make_fixtures.py's EVERY_KIND_OF_CELL, and what each must give, by hand: a date's
// serial counts the days since 30 Dec 1899 (15 Jan 2024 is day 45,306), 12:30 is 45,000 of the
// day's 86,400 seconds (0.520833...), shown to 15 significant digits.
const Expected kRows[] = {
    {"a number", 1250.0, NumberFault::None, ""},
    {"a number shown as money", 1250.5, NumberFault::None, ""},
    {"a date", std::nullopt, NumberFault::DateValue, "45306"},
    {"a date and time", std::nullopt, NumberFault::DateValue, "45306.5208333333"},
    {"a time", std::nullopt, NumberFault::DateValue, "0.520833333333333"},
    {"a percentage", std::nullopt, NumberFault::PercentValue, "0.156"},
    {"a logical value", std::nullopt, NumberFault::LogicalValue, "TRUE"},
    {"an error value", std::nullopt, NumberFault::SpreadsheetError, "#N/A"},
    {"another error value", std::nullopt, NumberFault::SpreadsheetError, "#VALUE!"},
    {"a text of a grouped amount", 1250.0, NumberFault::None, ""},
    {"a text of an amount with its sign", 1250.0, NumberFault::None, ""},
    {"a text of an amount with its code", 1250.0, NumberFault::None, ""},
    {"a text led by an apostrophe", std::nullopt, NumberFault::JoinedToText, "'318.40"},
    {"a text with its minus after it", std::nullopt, NumberFault::TrailingMinus, "318.40-"},
    {"a text in parentheses", std::nullopt, NumberFault::Parentheses, "(318.40)"},
    {"a text with a decimal comma", std::nullopt, NumberFault::CommaNotGrouping, "1.250,00"},
    {"a text of the accounting zero", std::nullopt, NumberFault::DashAmount, "$ -"},
    {"a text of no value", std::nullopt, NumberFault::NotANumber, "N/A"},
    {"a text of an error value", std::nullopt, NumberFault::SpreadsheetError, "#VALUE!"},
    {"a text of a percentage", std::nullopt, NumberFault::JoinedToText, "15.6%"},
    {"a whole number", 45306.0, NumberFault::None, ""},
    {"a negative number", -17.25, NumberFault::None, ""},
};

class EveryKindOfCell : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryKindOfCell, EachCellGivesItsNumberOrItsRefusal) {
    auto workbook = platform::workbook::openWorkbook(fixture(GetParam()));
    ASSERT_TRUE(workbook) << workbook.error();
    auto sheet = (*workbook)->sheet("Cells");
    ASSERT_TRUE(sheet) << sheet.error();
    int row = 0;
    for (const Expected& expected : kRows) {
        ++row;
        SCOPED_TRACE(expected.what);
        EXPECT_EQ((*sheet)->cell(row, 1).text, expected.what);
        const ValueReading reading = readCell((*sheet)->cell(row, 2));
        EXPECT_EQ(reading.number, expected.number);
        EXPECT_EQ(reading.refusal.fault, expected.fault);
        EXPECT_EQ(reading.refusal.written, expected.written);
    }
    EXPECT_EQ((*sheet)->lastRow(), row);
}

INSTANTIATE_TEST_SUITE_P(SavedByTwoPrograms, EveryKindOfCell,
                         ::testing::Values("every-kind-of-cell.xlsx",
                                           "every-kind-of-cell-saved-by-libreoffice.xls"));

// The two readers agree cell for cell, kind and value, whatever the table above expects.
TEST(EveryKindOfCellAgreement, TheTwoFormatsGiveTheSameCells) {
    auto xlsx = platform::workbook::openWorkbook(fixture("every-kind-of-cell.xlsx"));
    auto xls =
        platform::workbook::openWorkbook(fixture("every-kind-of-cell-saved-by-libreoffice.xls"));
    ASSERT_TRUE(xlsx) << xlsx.error();
    ASSERT_TRUE(xls) << xls.error();
    auto a = (*xlsx)->sheet("Cells");
    auto b = (*xls)->sheet("Cells");
    ASSERT_TRUE(a && b);
    ASSERT_EQ((*a)->lastRow(), (*b)->lastRow());
    for (int row = 1; row <= (*a)->lastRow(); ++row) {
        const auto left = (*a)->cell(row, 2);
        const auto right = (*b)->cell(row, 2);
        SCOPED_TRACE((*a)->cell(row, 1).text);
        EXPECT_EQ(left.kind, right.kind);
        EXPECT_EQ(left.displayText(), right.displayText());
    }
}

} // namespace
} // namespace tolvane::datasources
