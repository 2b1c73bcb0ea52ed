/*
 * Feeds flat arrays of doubles to SampleMoments and checks how it splits them into items and
 * groups and what it sums for each kind of value. The data format decides whether one number or a
 * pair makes an item, and 3e33 among the data ends a group. Sums and counts are read from groups()
 * once add and finish have both returned None, while the faults are expected from add itself.
 */
#include "appraisal/variable/sample_moments.h"

#include <gtest/gtest.h>

namespace {

using tolvane::appraisal::variable::SampleFault;
using tolvane::appraisal::variable::SampleMoments;
using tolvane::state::DataFormatCode;

TEST(SampleMoments, ThirdKindIsDerivedForEachTwoColumnFormat) {
    struct Case {
        DataFormatCode format;
        double first, second, examined, audited, difference;
    };
    // examined 100, audited 90, difference 10 in each of its three spellings.
    const Case cases[] = {
        {DataFormatCode::ExaminedAudited, 100, 90, 100, 90, 10},
        {DataFormatCode::ExaminedDifference, 100, 10, 100, 90, 10},
        {DataFormatCode::AuditedDifference, 90, 10, 100, 90, 10},
    };
    for (const Case& c : cases) {
        SampleMoments moments(c.format, 1);
        const double values[] = {c.first, c.second};
        ASSERT_EQ(moments.add(values), SampleFault::None);
        ASSERT_EQ(moments.finish(), SampleFault::None);
        const auto& g = moments.groups().at(0);
        EXPECT_EQ(g.itemCount, 1);
        EXPECT_EQ(g.kinds[0].sum(), c.examined);
        EXPECT_EQ(g.kinds[1].sum(), c.audited);
        EXPECT_EQ(g.kinds[2].sum(), c.difference);
    }
}

TEST(SampleMoments, OneColumnHoldsItsValuesAsTheFirstKind) {
    SampleMoments moments(DataFormatCode::Audited, 1);
    const double values[] = {12, 13, 0};
    ASSERT_EQ(moments.add(values), SampleFault::None);
    ASSERT_EQ(moments.finish(), SampleFault::None);
    const auto& g = moments.groups().at(0);
    // The zero is an item like the others, so itemCount is 3 and the sum 12 + 13 + 0 = 25, but
    // nonzeroCount leaves it out.
    EXPECT_EQ(g.itemCount, 3);
    EXPECT_EQ(g.kinds[0].sum(), 25);
    EXPECT_EQ(g.kinds[0].nonzeroCount(), 2);
    EXPECT_EQ(g.kinds[1].count(), 0);
}

TEST(SampleMoments, MarkerClosesTheGroupAndNothingMayFollowInOneGroupSample) {
    SampleMoments closed(DataFormatCode::Examined, 1);
    const double data[] = {5, 3e33};
    ASSERT_EQ(closed.add(data), SampleFault::None);
    ASSERT_EQ(closed.finish(), SampleFault::None);
    EXPECT_EQ(closed.groups().size(), 1u);

    SampleMoments after(DataFormatCode::Examined, 1);
    // The 7 after the marker would open a second group where the constructor was given one, so add
    // itself refuses.
    const double more[] = {5, 3e33, 7};
    EXPECT_EQ(after.add(more), SampleFault::TooManyGroups);
}

TEST(SampleMoments, MarkerInTheSecondPlaceIsAnUnequalPair) {
    SampleMoments moments(DataFormatCode::ExaminedAudited, 1);
    // 100 and 90 pair up; then 5 takes a first place and the marker falls where its partner
    // belongs. faultGroup counts from 1.
    const double values[] = {100, 90, 5, 3e33};
    EXPECT_EQ(moments.add(values), SampleFault::UnequalPairing);
    EXPECT_EQ(moments.faultGroup(), 1);
}

TEST(SampleMoments, TwoColumnMarkerWaitingAtTheEndClosesTheGroup) {
    SampleMoments moments(DataFormatCode::ExaminedAudited, 1);
    // The array ends with the marker in a first place, without a partner. finish must take it as
    // the end of the group, not as an item, so itemCount stays 1.
    const double values[] = {100, 90, 3e33};
    ASSERT_EQ(moments.add(values), SampleFault::None);
    ASSERT_EQ(moments.finish(), SampleFault::None);
    ASSERT_EQ(moments.groups().size(), 1u);
    EXPECT_EQ(moments.groups()[0].itemCount, 1);
}

} // namespace
