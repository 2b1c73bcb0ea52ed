// A heading above a sample file's items is judged by one rule whatever the items hold: one value
// a line or an examined and an audited value.  Each case is written once with both values and
// read by the free-form reader of examined and audited values and by the column file reader of
// three columns (where the heading holds no number), and written again with the examined value
// alone and read by the free-form reader of one value: they give the same outcome.
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;
using tolvane::test_support::readAllRecords;

struct Read {
    std::vector<double> values;
    std::string error;
};

Read valuesOf(SampleRecordSource& reader) {
    const auto all = readAllRecords(reader);
    Read read{{}, all.error};
    for (const auto& record : all.records) {
        read.values.insert(read.values.end(), record.begin(), record.end());
    }
    return read;
}

Read freeForm(const std::string& text, bool twoValues) {
    FreeFormTextReader reader(text, twoValues);
    return valuesOf(reader);
}

Read columns(const std::string& text) {
    MultiColumnTextReader reader(text, ColumnDataLayout{3, 2, 3});
    return valuesOf(reader);
}

// The items, with their examined and audited values, and with the examined value alone.
const char* const kTwo[] = {"1 120.00 118.00", "2 250.00 250.00", "3 75.00 70.00",
                            "4 310.00 305.00"};
const char* const kOne[] = {"1 120.00", "2 250.00", "3 75.00", "4 310.00"};
const std::vector<double> kTwoValues{120, 118, 250, 250, 75, 70, 310, 305};
const std::vector<double> kOneValue{120, 250, 75, 310};

// The file of `lines`, where "#k" stands for item k (from 0) written with `items`.
std::string fileOf(const std::vector<std::string>& lines, const char* const* items) {
    std::string text;
    for (const std::string& line : lines) {
        text +=
            (line.size() == 2 && line[0] == '#' ? std::string(items[line[1] - '0']) : line) + "\n";
    }
    return text;
}

const std::vector<std::string> kItems{"#0", "#1", "#2", "#3"};

std::vector<std::string> with(std::vector<std::string> before, std::vector<std::string> after) {
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

const std::string kTrouble = "The program had trouble reading your input file.  ";

TEST(HeadingAboveItems, OneRuleWhateverTheItemsHold) {
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::string error;       // "" read, every item's values
        bool ofWordsOnly = true; // its headings hold no number
    } cases[] = {
        {"a heading of words", with({"Item  Examined  Audited"}, kItems), ""},
        {"a heading with more words than columns",
         with({"Item No. Examined Audited Difference"}, kItems), ""},
        {"a heading of Tab-separated words", with({"Item\tExamined\tAudited"}, kItems), ""},
        {"a title, a blank line and a heading",
         with({"Payments audit", "", "Item  Examined  Audited"}, kItems), ""},
        {"a heading with a year of its own", with({"Audit of payments 2024"}, kItems), "", false},
        {"a heading under the items' first line: a line of words anywhere",
         {"#0", "Item  Examined  Audited", "#1", "#2", "#3"},
         ""},
        {"a heading under the last item", with(kItems, {"Item  Examined  Audited"}), ""},
        {"a heading with a year among the items",
         {"#0", "#1", "Payments 2024", "#2", "#3"},
         kTrouble + "Line 3, \"Payments 2024\", is written as a heading is (words and a number "
                    "not written as the amounts are), but stands among the items, where the data "
                    "lines hold an item number and amounts; it is not read as an item: put "
                    "headings above the first item, or leave them out of the data file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string two = fileOf(c.lines, kTwo);
        const Read audited = freeForm(two, true);
        EXPECT_EQ(audited.error, c.error);
        const Read one = freeForm(fileOf(c.lines, kOne), false);
        EXPECT_EQ(one.error, c.error);
        if (c.error.empty()) {
            EXPECT_EQ(audited.values, kTwoValues);
            EXPECT_EQ(one.values, kOneValue);
        }
        // The column file reader passes a line of words wherever it stands (a heading with a
        // number of its own is its reader's to judge).
        if (c.error.empty() && c.ofWordsOnly) {
            const Read column = columns(two);
            EXPECT_EQ(column.error, "");
            EXPECT_EQ(column.values, kTwoValues);
        }
    }
}

// A file of a heading alone holds no item, for every reader of both shapes.
TEST(HeadingAboveItems, AHeadingAloneHoldsNoItem) {
    for (const char* heading : {"Item  Examined  Audited", "Item\tExamined\tAudited"}) {
        SCOPED_TRACE(heading);
        const std::string text = std::string(heading) + "\n";
        for (const Read& read : {freeForm(text, true), freeForm(text, false), columns(text)}) {
            EXPECT_EQ(read.error, "");
            EXPECT_TRUE(read.values.empty());
        }
    }
}

// Where a line of examined and audited values stands, a line that holds no item is refused as the
// format says: a blank line among the items holds nothing, and a word that spells a value left out
// ("N/A") is quoted, not passed over as a heading's word is.
TEST(HeadingAboveItems, ALineOfNoValueAmongTheItemsIsStillAValueMissing) {
    const std::string missing = "There is a value missing in line 3 of your data file.  Line 3 ";
    const std::string lacks = " where a line holds an item number and two values (the examined "
                              "and the audited value).";
    const struct {
        const char* line;
        std::string error;
    } cases[] = {
        {"", missing + "holds nothing," + lacks},
        {"N/A", missing +
                    "holds \"N/A\", no value and no item number: its item number is "
                    "missing," +
                    lacks},
        {"Item  N/A  N/A", missing +
                               "holds \"Item  N/A  N/A\", no value and no item number: its "
                               "item number is missing," +
                               lacks},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(freeForm(fileOf({"#0", "#1", c.line, "#2", "#3"}, kTwo), true).error, c.error)
            << c.line;
    }
    // A blank line at the top is a heading's only under a line of words.
    EXPECT_EQ(freeForm(fileOf({"", "#0", "#1"}, kTwo), true).error,
              "There is a value missing in line 1 of your data file.  Line 1 holds nothing," +
                  lacks);
}

} // namespace
