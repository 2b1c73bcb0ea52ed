#include "appraisal/variable/rhc_three_stage/rhc_three_stage_pages.h"

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_cases.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_estimate.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_results.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;
using namespace tolvane::appraisal::variable::testing;
using tolvane::state::DataFormatCode;
using tolvane::state::ValueKind;

tolvane::state::ProgramState storedWorkedExample() {
    tolvane::state::ProgramState state;
    const auto r = estimateRHCThreeStage(workedExampleDesign(), workedExampleSamples(),
                                         DataFormatCode::Examined);
    EXPECT_TRUE(r.ok()) << r.error();
    storeRHCThreeStageResults(*r, state);
    return state;
}

RHCResultsPosition at(RHCResultsPage page, long primary, long secondary, long kind = 1) {
    return {page, primary, secondary, kind};
}

TEST(RHCResultsPages, EveryPressLeadsWhereItsButtonSays) {
    const auto state = storedWorkedExample();
    const auto& u = state.rhcThreeStage;
    using P = RHCResultsPage;
    // Primary units step to their first secondary unit and stop silently at the ends.
    EXPECT_EQ(nextPrimary(at(P::Unit, 1, 2), u), at(P::Unit, 2, 3));
    EXPECT_EQ(nextPrimary(at(P::Unit, 2, 4), u), std::nullopt);
    EXPECT_EQ(previousPrimary(at(P::Unit, 2, 4), u), at(P::Unit, 1, 1));
    EXPECT_EQ(previousPrimary(at(P::Unit, 1, 1), u), std::nullopt);
    // Secondary units stay inside their primary unit.
    EXPECT_EQ(nextSecondary(at(P::Unit, 1, 1), u), at(P::Unit, 1, 2));
    EXPECT_EQ(nextSecondary(at(P::Unit, 1, 2), u), std::nullopt);
    EXPECT_EQ(previousSecondary(at(P::Unit, 2, 3), u), std::nullopt);
    EXPECT_EQ(previousSecondary(at(P::Unit, 2, 4), u), at(P::Unit, 2, 3));
    // From the overall page the secondary-unit "Next" shows the first secondary unit of the
    // primary unit last shown (not secondary unit 1 beside another unit's figures).
    EXPECT_EQ(nextSecondary(at(P::Overall, 2, 4, 3), u), at(P::Unit, 2, 3, 3));
    EXPECT_EQ(nextSecondary(at(P::Combined, 2, 4), u), at(P::Unit, 2, 3));
    EXPECT_EQ(previousSecondary(at(P::Overall, 2, 4), u), std::nullopt);
    EXPECT_EQ(nextPrimary(at(P::Overall, 1, 2, 2), u), at(P::Unit, 2, 3, 2));
    // The kind cycles examined, audited, difference, examined on the page on view.
    EXPECT_EQ(nextKind(at(P::Combined, 2, 3, 3)), at(P::Combined, 2, 3, 1));
    EXPECT_EQ(nextKind(at(P::Unit, 1, 2, 1)), at(P::Unit, 1, 2, 2));
}

TEST(RHCResultsPages, TextsOfTheThreePages) {
    const auto state = storedWorkedExample();
    const auto unit = rhcResultsTexts(at(RHCResultsPage::Unit, 2, 3), RHCArrival::PrimaryButton,
                                      state, ValueKind::Audited, "Audit");
    EXPECT_EQ(unit.title, "    Summary for          Audited Values");
    EXPECT_FALSE(unit.moreShown);
    EXPECT_EQ(unit.primaryId, "PU2");
    EXPECT_EQ(unit.secondaryId, "SU3");
    EXPECT_EQ(unit.varianceHeading, "Primary Unit 2");
    EXPECT_EQ(unit.within, "96");
    EXPECT_EQ(unit.between, "576");
    EXPECT_EQ(unit.total, "672");
    EXPECT_EQ(unit.sample, "4  ");
    EXPECT_EQ(unit.universe, "12  ");
    EXPECT_EQ(unit.mean, "2.00");
    EXPECT_EQ(unit.estimate, "36  ");
    EXPECT_EQ(unit.nonzero, "3  ");

    const auto combined = rhcResultsTexts(at(RHCResultsPage::Combined, 1, 1),
                                          RHCArrival::CombinedButton, state, std::nullopt, "Audit");
    EXPECT_EQ(combined.title, "    Summary for         Examined Values");
    EXPECT_TRUE(combined.moreShown);
    EXPECT_EQ(combined.primaryId, "PU1");
    EXPECT_EQ(combined.sample, "5  ");
    EXPECT_EQ(combined.universe, "18  ");
    EXPECT_EQ(combined.universeLabel, "3rd-Stage Universe");
    EXPECT_EQ(combined.estimate, "96  ");
    EXPECT_EQ(combined.nonzero, "4  ");
    EXPECT_EQ(combined.within, "655");
    EXPECT_EQ(combined.between, "1,045");
    EXPECT_EQ(combined.total, "1,700");
    EXPECT_EQ(combined.mean, "48.00");

    const auto overall =
        rhcResultsTexts(at(RHCResultsPage::Overall, 2, 3), RHCArrival::OverallButton, state,
                        ValueKind::Examined, "Audit");
    EXPECT_EQ(overall.title, "    Summary for         Examined Values          (Overall)");
    EXPECT_EQ(overall.idLabel, "Audit: ");
    EXPECT_EQ(overall.primaryId, "Audit");
    EXPECT_EQ(overall.withinLabel, "Stage 1 Variance");
    EXPECT_EQ(overall.betweenLabel, "Stages 2 and 3     Variance");
    EXPECT_EQ(overall.varianceHeading, "Overall Variance");
    EXPECT_EQ(overall.within, "68,445");
    EXPECT_EQ(overall.between, "6,780");
    EXPECT_EQ(overall.total, "75,225");
    EXPECT_EQ(overall.sample, "11  ");
    EXPECT_EQ(overall.universe, "36  ");
    EXPECT_EQ(overall.estimate, "378  ");
    EXPECT_EQ(overall.stdErr, "274  ");
    EXPECT_EQ(overall.lower[0], "27  ");
    EXPECT_EQ(overall.upper[0], "729  ");
    EXPECT_EQ(overall.amount[0], "351");
    EXPECT_EQ(overall.percent[0], "92.99%");
    EXPECT_EQ(overall.z[2], "1.959963984540");
}

// The variance boxes by how the page was reached: only the first page takes the whole part,
// appends two blanks and shows the stored total; the buttons and the cycle show no blanks, from
// 10^12 (secondary-unit buttons, Combined) or 10^15 (primary-unit buttons, Overall, the cycle's
// unit and overall pages) on in the scientific picture, and the cycle's combined page never.
TEST(RHCResultsPages, VarianceBoxesByHowThePageWasReached) {
    auto state = storedWorkedExample();
    auto& u = state.rhcThreeStage;
    u.RHCWithinVariance[1][1] = 999999999999.75;
    u.RHCBetweenVariance[1][1] = 1e12;
    u.RHCTotalVariance[1][1] = 1999999999999;
    u.RHCWithinVarianceTotal[1] = 1e12;
    u.RHCBetweenVarianceTotal[1] = 1e15;
    using P = RHCResultsPage;
    using A = RHCArrival;
    struct Case {
        P page;
        A how;
        const char *within, *between, *total;
    };
    const Case cases[] = {
        {P::Unit, A::FirstPage, "999,999,999,999  ", "1.000000000000E+12", "1.999999999999E+12"},
        {P::Unit, A::PrimaryButton, "1,000,000,000,000", "1,000,000,000,000", "2,000,000,000,000"},
        {P::Unit, A::SecondaryButton, "1,000,000,000,000", "1.000000000000E+12",
         "2.000000000000E+12"},
        {P::Unit, A::KindCycle, "1,000,000,000,000", "1,000,000,000,000", "2,000,000,000,000"},
        {P::Combined, A::CombinedButton, "1,000,000,000,000", "1.000000000000E+12",
         "2.000000000000E+12"},
        {P::Combined, A::KindCycle, "1,000,000,000,000", "1,000,000,000,000", "2,000,000,000,000"},
        {P::Overall, A::OverallButton, "1,000,000,000,000", "1.000000000000E+15",
         "1.001000000000E+15"},
        {P::Overall, A::KindCycle, "1,000,000,000,000", "1.000000000000E+15", "1.001000000000E+15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how) * 10 + static_cast<int>(c.page));
        const auto t = rhcResultsTexts(at(c.page, 1, 1), c.how, state, std::nullopt, "");
        EXPECT_EQ(t.within, c.within);
        EXPECT_EQ(t.between, c.between);
        EXPECT_EQ(t.total, c.total);
    }
    // The cycle's combined page has no threshold at all.
    u.RHCWithinVariance[1][1] = 2e15;
    EXPECT_EQ(rhcResultsTexts(at(P::Combined, 1, 1), A::KindCycle, state, std::nullopt, "").within,
              "2,000,000,000,000,000");
    // The sum crosses the threshold that neither component reaches.
    u.RHCWithinVariance[1][1] = 6e11;
    u.RHCBetweenVariance[1][1] = 5e11;
    EXPECT_EQ(
        rhcResultsTexts(at(P::Combined, 1, 1), A::CombinedButton, state, std::nullopt, "").total,
        "1.100000000000E+12");
    // A point estimate that is not above 0 leaves the percents empty.
    state.variable.PointEstimate.at(0, 1) = 0;
    const auto zero =
        rhcResultsTexts(at(P::Overall, 1, 1), A::OverallButton, state, std::nullopt, "");
    EXPECT_EQ(zero.percent[1], "");
}

} // namespace
