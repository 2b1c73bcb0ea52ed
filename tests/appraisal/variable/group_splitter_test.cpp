#include "appraisal/variable/group_splitter.h"

#include "datasources/multi_column_text_reader.h"

#include <gtest/gtest.h>

namespace {

using tolvane::appraisal::variable::GroupSplitRules;
using tolvane::appraisal::variable::splitIntoEveryGroup;
using tolvane::appraisal::variable::splitIntoGroups;
using tolvane::appraisal::variable::stratifiedUnequalPairingMessage;
using tolvane::datasources::ColumnDataLayout;
using tolvane::datasources::MultiColumnTextReader;
using tolvane::state::DataFormatCode;

GroupSplitRules strataRules() {
    GroupSplitRules rules;
    rules.unequalPairingMessage = stratifiedUnequalPairingMessage;
    return rules;
}

struct Split {
    std::vector<long> itemsPerGroup;
    std::vector<double> firstKindSums;
    std::string error;
};

Split split(const char* text, ColumnDataLayout layout, DataFormatCode format,
            std::vector<std::int64_t> sizes) {
    MultiColumnTextReader reader(text, layout);
    const auto groups = splitIntoGroups(reader, format, sizes, strataRules());
    Split out;
    if (!groups) {
        out.error = groups.error();
        return out;
    }
    for (const auto& g : groups->groups) {
        out.itemsPerGroup.push_back(g.itemCount);
        out.firstKindSums.push_back(g.kinds[0].sum());
    }
    return out;
}

// Strata of sample sizes 2, 3 and 2, one value a line.
TEST(GroupSplitter, CutsTheItemsIntoGroupsByTheirSampleSizes) {
    const ColumnDataLayout one{1, 1, std::nullopt};
    const std::vector<std::int64_t> sizes{2, 3, 2};
    const struct {
        const char* text;
        std::vector<long> items;
        std::vector<double> sums;
        std::string error;
    } cases[] = {
        {"1\n2\n3\n4\n5\n6\n7\n", {2, 3, 2}, {3, 12, 13}, ""},
        // Four items: two whole strata, the third missing (the caller compares the count).
        {"1\n2\n3\n4\n5\n", {2, 3}, {3, 12}, ""},
        {"1\n2\n3\n4\n5\n6\n",
         {},
         {},
         "The sample data hold 1 item for stratum 3, whose sample size is 2."},
        {"1\n2\n3\n4\n",
         {},
         {},
         "The sample data hold 2 items for stratum 2, whose sample size is 3."},
        // One item more than the sample sizes: the record is named.
        {"1\n2\n3\n4\n5\n6\n7\n8\n",
         {},
         {},
         "The program had trouble reading your input file.  Line 8 holds an item beyond the "
         "sample sizes, which add up to 7 items; the data must hold as many items as the sample "
         "sizes, and no more."},
        // A marker between two whole strata did not end the sample: the item too many is
        // named by the sample sizes.
        {"1\n2\n3E33\n3\n4\n5\n6\n7\n8\n",
         {},
         {},
         "The program had trouble reading your input file.  Line 9 holds an item beyond the "
         "sample sizes, which add up to 7 items; the data must hold as many items as the sample "
         "sizes, and no more."},
        // A value above the marker threshold cuts stratum 2 short.
        {"1\n2\n3\n4E33\n5\n6\n7\n",
         {},
         {},
         "The sample data hold 1 item for stratum 2, whose sample size is 3."},
        {"", {}, {}, ""},
    };
    for (const auto& c : cases) {
        const Split s = split(c.text, one, DataFormatCode::Examined, sizes);
        EXPECT_EQ(s.error, c.error) << c.text;
        EXPECT_EQ(s.itemsPerGroup, c.items) << c.text;
        EXPECT_EQ(s.firstKindSums, c.sums) << c.text;
    }
}

// A control record above the items makes one record too many for the sample sizes: it is
// refused at its own line, not the last record blamed.  100 + 200 + 300 = 600, written above them.
TEST(GroupSplitter, TellsAControlRecordAtItsLine) {
    const struct {
        const char* text;
        ColumnDataLayout layout;
    } cases[] = {
        {"600.00\n100.00\n200.00\n300.00\n", {1, 1, std::nullopt}},
        {"3 600.00\n1 100.00\n2 200.00\n3 300.00\n", {2, 2, std::nullopt}},
        {"Payments\n\n3  600.00\n1  100.00\n2  200.00\n3  300.00\n", {2, 2, std::nullopt}},
    };
    for (const auto& c : cases) {
        const Split s = split(c.text, c.layout, DataFormatCode::Examined, {3});
        const std::size_t line = c.text[0] == 'P' ? 3 : 1;
        EXPECT_EQ(s.error, "The program had trouble reading your input file.  Line " +
                               std::to_string(line) +
                               " holds \"600.00\", the sum of the amounts of the lines after it: "
                               "a control record, which is not an item; leave control records, "
                               "totals and counts out of the data file.")
            << c.text;
    }
}

// Records over two lines too many are named by the line their value stands on.
TEST(GroupSplitter, NamesTheLineOfARecordBeyondTheSampleSizes) {
    const Split s = split("1\n100.00\n2\n200.00\n3\n300.00\n", {2, 2, std::nullopt},
                          DataFormatCode::Examined, {2});
    EXPECT_EQ(s.error, "The program had trouble reading your input file.  Line 6 holds an item "
                       "beyond the sample sizes, which add up to 2 items; the data must hold as "
                       "many items as the sample sizes, and no more.");
}

// Format 5 item (examined 100, difference 10): audited 90; format 6 (audited 90, difference
// 10): examined 100.
TEST(GroupSplitter, DerivesTheThirdKindOfTwoValueFormats) {
    const ColumnDataLayout two{3, 2, 3};
    for (const auto format : {DataFormatCode::ExaminedAudited, DataFormatCode::ExaminedDifference,
                              DataFormatCode::AuditedDifference}) {
        MultiColumnTextReader reader("1 100 90\n2 100 10\n", two);
        const std::vector<std::int64_t> sizes{1, 1};
        const auto groups = splitIntoGroups(reader, format, sizes, strataRules());
        ASSERT_TRUE(groups) << groups.error();
        const auto& g1 = groups->groups[0];
        const auto& g2 = groups->groups[1];
        switch (format) {
        case DataFormatCode::ExaminedAudited:
            EXPECT_EQ(g1.kinds[2].sum(), 10); // difference 100 - 90
            break;
        case DataFormatCode::ExaminedDifference:
            EXPECT_EQ(g2.kinds[1].sum(), 90); // audited 100 - 10
            break;
        default:
            EXPECT_EQ(g2.kinds[0].sum(), 110); // examined 100 + 10
            EXPECT_EQ(g1.kinds[0].sum(), 190);
            break;
        }
    }
}

TEST(GroupSplitter, RefusesASecondValueAboveTheMarkerThreshold) {
    MultiColumnTextReader reader("1 5\n2 6\n3 3E33\n", {2, 1, 2});
    const std::vector<std::int64_t> sizes{2, 2};
    const auto groups =
        splitIntoGroups(reader, DataFormatCode::ExaminedAudited, sizes, strataRules());
    ASSERT_FALSE(groups);
    EXPECT_EQ(groups.error(), "Sample items were unequally paired in primary group 2.  Check "
                              "your Data File Format.");
}

// Primary units of sample sizes 2 and 3: data that end between the units leave the next one
// without items, which the units' appraisals refuse (counted by hand from the cases' lines).
TEST(GroupSplitter, EveryGroupMustHoldItsItems) {
    const std::vector<std::int64_t> sizes{2, 3};
    GroupSplitRules rules;
    rules.groupWord = "primary unit";
    const struct {
        const char* text;
        std::vector<long> items;
        std::string error;
    } cases[] = {
        {"1\n2\n3\n4\n5\n", {2, 3}, ""},
        {"1\n2\n", {}, "The sample data hold 0 items for primary unit 2, whose sample size is 3."},
        {"", {}, "The sample data hold 0 items for primary unit 1, whose sample size is 2."},
        {"1\n2\n3\n",
         {},
         "The sample data hold 1 item for primary unit 2, whose sample size is 3."},
    };
    for (const auto& c : cases) {
        MultiColumnTextReader reader(c.text, {1, 1, std::nullopt});
        const auto groups = splitIntoEveryGroup(reader, DataFormatCode::Examined, sizes, rules);
        std::vector<long> items;
        if (groups) {
            for (const auto& g : *groups) {
                items.push_back(g.itemCount);
            }
        }
        EXPECT_EQ(groups ? std::string() : groups.error(), c.error) << c.text;
        EXPECT_EQ(items, c.items) << c.text;
    }
}

} // namespace
