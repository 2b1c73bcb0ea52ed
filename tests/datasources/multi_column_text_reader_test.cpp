#include "datasources/multi_column_text_reader.h"

#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "support/core/sample_records.h"

#include <gtest/gtest.h>

namespace {

using tolvane::datasources::checkColumnDataLayout;
using tolvane::datasources::ColumnDataLayout;
using tolvane::datasources::MultiColumnTextReader;
using tolvane::state::DataFormatCode;
using tolvane::test_support::readAllRecords;

constexpr const char* kTrouble = "The program had trouble reading your input file.";

TEST(MultiColumnTextReader, TakesTheNamedColumnsOfEachRecordWhateverLinesTheyStandOn) {
    const struct {
        const char* text;
        ColumnDataLayout layout;
        std::vector<std::vector<double>> records;
        const char* error;
    } cases[] = {
        // Item number, examined, audited; the second record runs over a line end.
        {"1 100.00 95.50\n2, 200\r\n190\n", {3, 2, 3}, {{100, 95.5}, {200, 190}}, ""},
        // ends inside a record: a file whose records run over lines
        {"1,2,3\n4,5,6,7,8\n9\n",
         {2, 1, std::nullopt},
         {{1}, {3}, {5}, {7}},
         "The program had trouble reading your input file.  The file ends inside record 5, which "
         "begins on line 3, after 1 of the 2 numbers a record holds; each record must hold all "
         "its numbers."},
        // a line of a file of one record a line that lost a number
        {"1,2\n3\n4,5\n",
         {2, 1, std::nullopt},
         {{1}},
         "The program had trouble reading your input file.  Line 2 holds 1 number where the data "
         "lines hold 2 numbers: \"3\"."},
        {"1 2\n3 x\n",
         {2, 2, std::nullopt},
         {{2}},
         "The program had trouble reading your input file.  Line 2 holds \"x\", which is not a "
         "number."},
        {"1 2\n3 (45.00)\n",
         {2, 2, std::nullopt},
         {{2}},
         "The program had trouble reading your input file.  Line 2 holds \"(45.00)\", a number "
         "in parentheses, which the program does not read as negative; write a negative number "
         "with a minus sign in front (-45.00)."},
        {"1, 2\n3, 45.00-\n",
         {2, 2, std::nullopt},
         {{2}},
         "The program had trouble reading your input file.  Line 2 holds \"45.00-\", a number "
         "with its minus sign after it; write the minus sign in front (-45.00)."},
        {"7\n\n8\n", {1, 1, std::nullopt}, {{7}, {8}}, ""}, // blank line skipped
        {"", {1, 1, std::nullopt}, {}, ""},
        {"1 -2.5E2 3\n", {3, 2, 1}, {{-250, 1}}, ""},
    };
    for (const auto& c : cases) {
        MultiColumnTextReader reader(c.text, c.layout);
        const auto all = readAllRecords(reader);
        EXPECT_EQ(all.records, c.records) << c.text;
        EXPECT_EQ(all.error, c.error) << c.text;
    }
}

// A sample of one group read to its end: the record after the marker that closed it is refused
// with its own line and the marker's, each the line where the record's first value stands
// (counted by hand from the cases' lines).
TEST(MultiColumnTextReader, NamesTheLinesOfARecordAfterTheMarkerThatEndsTheSample) {
    const struct {
        const char* text;
        ColumnDataLayout layout;
        DataFormatCode format;
        const char* lines; // "Line 4 holds values after the group marker of line 3"
    } cases[] = {
        {"1 10\n2 20\n3 3E33\n4 40\n",
         {2, 2, std::nullopt},
         DataFormatCode::Examined,
         "Line 4 holds values after the group marker of line 3"},
        // A heading and blank lines: the records are the file's items 1 to 3, not its lines.
        {"Item Amount\n\n1 10\n\n2 3E33\n3 40\n",
         {2, 2, std::nullopt},
         DataFormatCode::Examined,
         "Line 6 holds values after the group marker of line 5"},
        // Records spread over lines: the marker's record begins on line 3, its value stands on
        // line 4; the record after it begins on line 5, its value stands on line 6.
        {"1\n10\n2\n3E33\n3\n40\n",
         {2, 2, std::nullopt},
         DataFormatCode::Examined,
         "Line 6 holds values after the group marker of line 4"},
        // Two values: the marker's record leaves its second value to the next pair.
        {"1 100 90\n2 3E33 0\n3 40 38\n",
         {3, 2, 3},
         DataFormatCode::ExaminedAudited,
         "Line 3 holds values after the group marker of line 2"},
        {"1 100\n90 2\n3E33 0\n3 40\n38\n",
         {3, 2, 3},
         DataFormatCode::ExaminedAudited,
         "Line 4 holds values after the group marker of line 3"},
    };
    for (const auto& c : cases) {
        MultiColumnTextReader reader(c.text, c.layout);
        const auto sample = tolvane::appraisal::variable::readSample(reader, c.format);
        ASSERT_FALSE(sample) << c.text;
        EXPECT_EQ(sample.error(), std::string(kTrouble) + "  " + c.lines +
                                      ": a number above 3E32 (such as 3E33) is a group marker, "
                                      "which ends the sample.")
            << c.text;
    }
}

// A control record above the first group's items is told at the group marker that ends them,
// whatever follows it: 100 + 200 + 300 = 600, written above them.
TEST(MultiColumnTextReader, TellsAControlRecordAtTheMarkerThatEndsItsItems) {
    MultiColumnTextReader reader("600.00\n100.00\n200.00\n300.00\n3E33\n50.00\n",
                                 {1, 1, std::nullopt});
    EXPECT_EQ(readAllRecords(reader).error,
              std::string(kTrouble) +
                  "  Line 1 holds \"600.00\", the sum of the amounts of the lines after it: a "
                  "control record, which is not an item; leave control records, totals and "
                  "counts out of the data file.");
}

TEST(MultiColumnTextReader, RefusesALayoutThatWouldReadNothingOrZeros) {
    const struct {
        ColumnDataLayout layout;
        const char* message;
    } cases[] = {
        {{0, 1, std::nullopt},
         "The number of columns in your data file must be greater than or equal to 1."},
        {{11, 1, std::nullopt}, "The maximum number of columns allowed is 10."},
        {{2, 3, std::nullopt}, "The value column 3 is not one of the 2 columns of your data file."},
        {{2, 0, std::nullopt}, "The value column 0 is not one of the 2 columns of your data file."},
        {{3, 2, 4}, "The value column 4 is not one of the 3 columns of your data file."},
    };
    for (const auto& c : cases) {
        const auto checked = checkColumnDataLayout(c.layout);
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.error(), c.message);
    }
    EXPECT_TRUE(checkColumnDataLayout({10, 10, 1}));
}

} // namespace
