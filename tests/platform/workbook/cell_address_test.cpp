/*
 * Checks how cells are addressed and how their values are shown as text, without opening a
 * workbook. Address parsing is run over a table of good and bad texts, and column naming is tried
 * at the points where the letter count grows. The display tests build CellValue objects by hand,
 * setting the kind and the one field that kind uses, and compare the resulting text.
 */
#include "platform/workbook/workbook.h"

#include <gtest/gtest.h>

#include <limits>

namespace tolvane::platform::workbook {
namespace {

// Row 0 can mark a refusal because real rows start at 1; the column is then ignored.
struct AddressCase {
    const char* text;
    int row; // 0: not an address
    int column;
};

// Column numbers by hand: AB = 1*26 + 2 = 28; XFD = 24*676 + 6*26 + 4 = 16,384, the last column.
TEST(CellAddress, ParsesA1AddressesWithinTheSheetLimits) {
    // The refusals sit just past the limits: XFE is column 16,385 and A1048577 is one row too far.
    // The very long letter and digit runs would overflow an int, so they must be refused, not
    // wrapped into a valid address.
    const AddressCase cases[] = {
        {"A1", 1, 1},
        {"$B$12", 12, 2},
        {"b12", 12, 2},
        {"AB7", 7, 28},
        {"$AB7", 7, 28},
        {"AB$7", 7, 28},
        {"XFD1048576", 1048576, 16384},
        {"xfd1048576", 1048576, 16384},
        {"XFE1", 0, 0},
        {"A1048577", 0, 0},
        {"A0", 0, 0},
        {"1A", 0, 0},
        {"A", 0, 0},
        {"7", 0, 0},
        {"", 0, 0},
        {" A1", 0, 0},
        {"A1 ", 0, 0},
        {"A1:B2", 0, 0},
        {"$$A1", 0, 0},
        {"A-1", 0, 0},
        {"AAAAAAAAAAAAAAAAAAAAA1", 0, 0},
        {"A99999999999999999999", 0, 0},
    };
    for (const auto& c : cases) {
        const auto address = parseA1(c.text);
        if (c.row == 0) {
            EXPECT_FALSE(address.has_value()) << c.text;
        } else {
            // ASSERT stops the test here, as the next two lines read through the optional.
            ASSERT_TRUE(address.has_value()) << c.text;
            EXPECT_EQ(address->row, c.row) << c.text;
            EXPECT_EQ(address->column, c.column) << c.text;
        }
    }
}

TEST(CellAddress, NamesColumnsByLetters) {
    // The letters have no zero digit, so Z (26) is followed by AA (27). ZZ is 26*26 + 26 = 702,
    // and 703 needs a third letter.
    EXPECT_EQ(columnLetters(1), "A");
    EXPECT_EQ(columnLetters(26), "Z");
    EXPECT_EQ(columnLetters(27), "AA");
    EXPECT_EQ(columnLetters(28), "AB");
    EXPECT_EQ(columnLetters(702), "ZZ");
    EXPECT_EQ(columnLetters(703), "AAA");
    EXPECT_EQ(columnLetters(16384), "XFD");
}

CellValue number(double value) {
    CellValue cell;
    cell.kind = CellValue::Kind::Number;
    cell.number = value;
    return cell;
}

// Expected texts: a spreadsheet's general format shows up to 15 significant digits, switching
// to scientific notation below 1E-4 and from 1E+15 on.
TEST(CellValueText, ShowsNumbersAsAGeneralFormatCellDoes) {
    EXPECT_EQ(number(0).displayText(), "0");
    EXPECT_EQ(number(-0.0).displayText(), "0");
    EXPECT_EQ(number(42).displayText(), "42");
    EXPECT_EQ(number(-17.25).displayText(), "-17.25");
    EXPECT_EQ(number(1234.56).displayText(), "1234.56");
    // The sum is stored as 0.30000000000000004; rounding to 15 digits drops the tail.
    EXPECT_EQ(number(0.1 + 0.2).displayText(), "0.3");
    EXPECT_EQ(number(0.0001).displayText(), "0.0001");
    EXPECT_EQ(number(0.00001).displayText(), "1E-05");
    EXPECT_EQ(number(123456789012345).displayText(), "123456789012345");
    EXPECT_EQ(number(1e15).displayText(), "1E+15");
    EXPECT_EQ(number(3e33).displayText(), "3E+33");
    EXPECT_EQ(number(2.0 / 3.0).displayText(), "0.666666666666667");
}

TEST(CellValueText, ShowsOtherKinds) {
    CellValue empty;
    EXPECT_EQ(empty.displayText(), "");
    CellValue yes;
    yes.kind = CellValue::Kind::Boolean;
    // A boolean is held in the number field, 1 for TRUE and 0 for FALSE, while text and error
    // cells show their text field.
    yes.number = 1;
    EXPECT_EQ(yes.displayText(), "TRUE");
    yes.number = 0;
    EXPECT_EQ(yes.displayText(), "FALSE");
    CellValue text;
    text.kind = CellValue::Kind::Text;
    text.text = "n/a";
    EXPECT_EQ(text.displayText(), "n/a");
    CellValue error;
    error.kind = CellValue::Kind::Error;
    error.text = "#DIV/0!";
    EXPECT_EQ(error.displayText(), "#DIV/0!");
}

} // namespace
} // namespace tolvane::platform::workbook
