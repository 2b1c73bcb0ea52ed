/*
 * Checks how a run of sample values is cut into one group per secondary unit by the sample sizes
 * of the design. Each test sends text through the multi-column reader into the splitter, with one
 * small design whose sizes 2, 3, 1 and 2 call for 8 records. Accepted data are checked by the sums
 * and counts of the groups, refused data by the complete message.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_sample.h"

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_cases.h"
#include "datasources/multi_column_text_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tolvane::appraisal::variable;
using namespace tolvane::appraisal::variable::testing;
using tolvane::Result;
using tolvane::datasources::ColumnDataLayout;
using tolvane::datasources::MultiColumnTextReader;
using tolvane::state::DataFormatCode;

// Two primary units with S.U. sample sizes (2, 3) and (1, 2).
RHCThreeStageDesign smallDesign() {
    // The second number after a name is the sample size, which for a primary unit is its count of
    // secondary units. Groups are numbered on through both primary units, so SU-3 is group 2.
    return {
        {unitRecord("PU-A", 5, 2, 10, 20, 2),
         {unitRecord("SU-1", 4, 2, 3, 6, 2), unitRecord("SU-2", 9, 3, 4, 8, 2)}},
        {unitRecord("PU-B", 4, 2, 10, 30, 3),
         {unitRecord("SU-3", 5, 1, 2, 4, 2), unitRecord("SU-4", 6, 2, 2, 4, 2)}},
    };
}

Result<std::vector<GroupSample>> split(const std::string& text, DataFormatCode format,
                                       ColumnDataLayout layout) {
    MultiColumnTextReader reader(text, layout);
    return splitRHCThreeStageSample(reader, format, smallDesign());
}

TEST(RHCThreeStageSample, CutsTheValuesBySampleSizes) {
    // The values 4, 5 | 6, 7, 8 | 9 | 10, 11, records spread over lines as a user may write them.
    const auto r = split("4 5\n6 7\n8 9\n10,11\n", DataFormatCode::Examined, {1, 1, {}});
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->size(), 4u);
    EXPECT_DOUBLE_EQ((*r)[0].kinds[0].sum(), 9);
    EXPECT_DOUBLE_EQ((*r)[1].kinds[0].sum(), 21);
    // The group 6, 7, 8 starts on one line and ends on the next: line ends do not close a group.
    EXPECT_EQ((*r)[1].itemCount, 3);
    EXPECT_DOUBLE_EQ((*r)[2].kinds[0].sum(), 9);
    EXPECT_DOUBLE_EQ((*r)[3].kinds[0].sum(), 21);
}

TEST(RHCThreeStageSample, DerivesTheThirdKindOfPairs) {
    // Format 4 with the pair 10, 8 gives examined 10, audited 8, difference 2.
    const auto r = split("1 10 8\n2 1 1\n3 2 2\n4 3 3\n5 4 4\n6 5 5\n7 6 6\n8 7 7\n",
                         DataFormatCode::ExaminedAudited, {3, 2, 3});
    ASSERT_TRUE(r.ok()) << r.error();
    // The first unit takes the pairs (10, 8) and (1, 1): 10 + 1 = 11, 8 + 1 = 9 and 2 + 0 = 2. The
    // zero difference is not counted, which leaves one nonzero item.
    EXPECT_DOUBLE_EQ((*r)[0].kinds[0].sum(), 11);
    EXPECT_DOUBLE_EQ((*r)[0].kinds[1].sum(), 9);
    EXPECT_DOUBLE_EQ((*r)[0].kinds[2].sum(), 2);
    EXPECT_EQ((*r)[0].kinds[2].nonzeroCount(), 1);
}

TEST(RHCThreeStageSample, RefusesValuesThatDoNotFitTheDescription) {
    struct Case {
        const char* what;
        const char* text;
        DataFormatCode format;
        ColumnDataLayout layout;
        const char* message;
    };
    // Seven values leave 1 for SU-4 and six leave 0, hence "1 item" but "0 items". The marker 3E33
    // ends the data after the value 3, so SU-2 has one of its three although more numbers follow.
    const Case cases[] = {
        {"data ending inside a unit",
         "1 2 3 4 5 6 7\n",
         DataFormatCode::Examined,
         {1, 1, {}},
         "The sample data hold 1 item for secondary unit 2 (SU-4) of primary unit 2 (PU-B), "
         "whose sample size is 2."},
        {"data ending between units",
         "1 2 3 4 5 6\n",
         DataFormatCode::Examined,
         {1, 1, {}},
         "The sample data hold 0 items for secondary unit 2 (SU-4) of primary unit 2 (PU-B), "
         "whose sample size is 2."},
        {"no data",
         "",
         DataFormatCode::Examined,
         {1, 1, {}},
         "The sample data hold 0 items for secondary unit 1 (SU-1) of primary unit 1 (PU-A), "
         "whose sample size is 2."},
        {"a marker cutting a unit short",
         "1 2 3 3E33 4 5 6 7 8\n",
         DataFormatCode::Examined,
         {1, 1, {}},
         "The sample data hold 1 item for secondary unit 2 (SU-2) of primary unit 1 (PU-A), "
         "whose sample size is 3."},
        {"values beyond the described units",
         "1 2 3 4 5 6 7 8 9\n",
         DataFormatCode::Examined,
         {1, 1, {}},
         "The sample data hold more values than the sample sizes of the P.U./S.U. description add "
         "up to (8): further values follow those of secondary unit 2 (SU-4) of primary unit 2 "
         "(PU-B), the last one."},
        {"a marker in the second column",
         "1 1\n2 2\n3 3E33\n",
         DataFormatCode::ExaminedAudited,
         {2, 1, 2},
         "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN LINE NUMBER 3."},
        {"a value that is not a number",
         "1 2 x\n",
         DataFormatCode::Examined,
         {1, 1, {}},
         "The program had trouble reading your input file.  Line 1 holds \"x\", which is not a "
         "number."},
    };
    for (const Case& c : cases) {
        const auto r = split(c.text, c.format, c.layout);
        // An accepted case ends the test, as it has no error to compare; a wrong message lets the
        // next case run.
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error(), c.message) << c.what;
    }
}

} // namespace
