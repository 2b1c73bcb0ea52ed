/*
 * Checks the unrestricted attribute appraisal without any form. Typed texts go through
 * checkUnrestrictedInputs, which gives either a problem with its message and the box to return to,
 * or the numeric sizes. Sizes go through appraiseUnrestricted, which gives a lower and an upper
 * limit for each confidence level. From that result the report figures are derived and the state
 * for the results form is filled. The last test covers the parsing of count texts on its own.
 */
#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/unrestricted/unrestricted_appraisal.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvane::appraisal::attribute;
using tolvane::state::AttributeResultsState;
using tolvane::state::OneSidedAnswerCode;

namespace {

// The output choice defaults to made, so only the test of that check has to mention it.
UnrestrictedInputs inputs(std::string N, std::string n, std::string k, bool output = true) {
    return {std::move(N), std::move(n), std::move(k), output};
}

// Gives an empty text when the inputs are accepted, so an expected "" below means that every check
// passed.
std::string messageOf(const UnrestrictedInputs& in) {
    const auto checked = checkUnrestrictedInputs(in);
    if (const auto* problem = std::get_if<UnrestrictedInputProblem>(&checked)) {
        return problem->message;
    }
    return "";
}

} // namespace

// Each call fills in one thing more than the last, so each message shows which check comes next:
// universe, sample, smallest sample, count, output. Only the first problem is reported. The last
// call has the smallest sample and count that pass, 2 and 0.
TEST(UnrestrictedAttributeChecks, RefuseInTheFormOrder) {
    EXPECT_EQ(messageOf(inputs("", "", "")), "You need to enter the universe size.");
    EXPECT_EQ(messageOf(inputs("1,000", "", "")), "You need to enter the sample size.");
    EXPECT_EQ(messageOf(inputs("1,000", "1", "")), "The sample size must be at least 2.");
    EXPECT_EQ(messageOf(inputs("1,000", "100", "")),
              "You need to enter the number of sample items with the characteristic of interest.");
    EXPECT_EQ(messageOf(inputs("1,000", "100", "5", false)),
              "You need to specify an output format in the OUTPUT TO box.");
    EXPECT_EQ(messageOf(inputs("1,000", "2", "0")), "");
}

TEST(UnrestrictedAttributeChecks, SizesAreCheckedAgainWhateverWasTypedSince) {
    // A smaller universe typed after the sample passes the typing checks; CONTINUE refuses it.
    const auto sampleTooLarge = checkUnrestrictedInputs(inputs("50", "100", "5"));
    // std::get throws if the inputs were accepted, which fails the test.
    const auto& problem = std::get<UnrestrictedInputProblem>(sampleTooLarge);
    EXPECT_EQ(problem.message,
              "The sample size must be less than the universe size.  Re-enter both values");
    EXPECT_EQ(problem.focus, UnrestrictedBox::Universe);
    EXPECT_EQ(messageOf(inputs("1,000", "100", "101")),
              "The number of items with the characteristic of interest must be less than the "
              "sample size.  Re-enter both values");
    // A number that is too large gets its own message and is not taken for an empty box, as
    // unreadable text is.
    EXPECT_EQ(messageOf(inputs("2147483648", "100", "5")),
              "This universe size exceeds the maximum allowable value.");
    // Pasted text that is not a count counts as an empty box.
    EXPECT_EQ(messageOf(inputs("12a", "100", "5")), "You need to enter the universe size.");
    // Upper edges that must pass: the largest universe, written with separators, and a count equal
    // to the sample.
    const auto ok = checkUnrestrictedInputs(inputs("2,147,483,647", "100", "100"));
    ASSERT_TRUE(std::holds_alternative<UnrestrictedSizes>(ok));
    EXPECT_EQ(std::get<UnrestrictedSizes>(ok).universe, 2147483647);
}

TEST(UnrestrictedAttributeAppraisal, TwoSidedLimitsAndFigures) {
    // The sizes are given as universe, sample, count.
    const UnrestrictedAppraisal result = appraiseUnrestricted({1000, 100, 5}, false);
    ASSERT_TRUE(result.complete());
    EXPECT_FALSE(asksOneSidedQuestion(result.sizes));
    // Exact equality holds here: dividing 5 by 100 in double precision gives the double nearest to
    // 0.05, which is also what the literal means.
    EXPECT_EQ(result.rate, 0.05);
    EXPECT_EQ(result.levels[0].lower, 26);
    EXPECT_EQ(result.levels[0].upper, 88);
    // Levels run from 80 to 95 percent. More confidence needs a wider interval, so 26 to 88
    // becomes 18 to 109.
    EXPECT_EQ(result.levels[2].lower, 18);
    EXPECT_EQ(result.levels[2].upper, 109);
    // By hand (python3 decimal, 30 digits): SEp = sqrt(0.05 x 0.95 x 0.9 / 99)
    // = 0.0207802353648408376; SEq = 1000 SEp.
    const UnrestrictedReportFigures figures = unrestrictedReportFigures(result);
    EXPECT_EQ(figures.projectedQuantity, 50);
    EXPECT_NEAR(figures.rateStdError, 0.0207802353648408376, 1e-16);
    // The quantity error is 1000 times the rate error, so its tolerance is 1000 times wider as
    // well.
    EXPECT_NEAR(figures.quantityStdError, 20.7802353648408376, 1e-13);
}

TEST(UnrestrictedAttributeAppraisal, OneSidedOnlyWhenNoneOrAllHaveTheCharacteristic) {
    // With none found only the upper side is open, and the lower limit stays at 0. With all found
    // it is the reverse, and the upper limit is the whole universe.
    const UnrestrictedAppraisal none = appraiseUnrestricted({1000, 100, 0}, true);
    ASSERT_TRUE(none.oneSided);
    EXPECT_EQ(none.levels[0].upper, 15);
    EXPECT_EQ(none.levels[1].upper, 21);
    EXPECT_EQ(none.levels[2].upper, 28);
    EXPECT_EQ(none.levels[2].lower, 0);
    const UnrestrictedAppraisal all = appraiseUnrestricted({1000, 100, 100}, true);
    EXPECT_EQ(all.levels[0].lower, 985);
    EXPECT_EQ(all.levels[0].upper, 1000);
    // A Yes for a count in between cannot make the interval one-sided.
    EXPECT_FALSE(appraiseUnrestricted({1000, 100, 5}, true).oneSided);
}

TEST(UnrestrictedAttributeAppraisal, StoresWhatTheResultsFormReads) {
    AttributeResultsState results;
    // Given a value beforehand so that the last check can tell a field left alone from one reset
    // to zero.
    results.ProjectedQuantity = 77; // left by another appraisal, not touched here
    storeUnrestrictedResults(appraiseUnrestricted({1000, 100, 0}, true), "Audit", results);
    EXPECT_EQ(results.AttrAuditName, "Audit");
    EXPECT_EQ(results.UniverseSize, 1000);
    EXPECT_EQ(results.SampleSize, 100);
    EXPECT_EQ(results.ItemsWithCharacteristic, 0);
    EXPECT_EQ(results.OneSidedAnswer, OneSidedAnswerCode::Yes);
    EXPECT_EQ(results.LowerQuantity, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(results.UpperQuantity, (std::array<std::int32_t, 3>{15, 21, 28}));
    EXPECT_EQ(results.ProjectedQuantity, 77);
}

TEST(UnrestrictedAttributeAppraisal, AVeryLargeSampleHasItsStandardErrorsInDoublePrecision) {
    // n (n - 1) passes 2^31 - 1; by hand SEp = sqrt(0.5 x 0.5 x (1 - 50000/100000) / 49999).
    const UnrestrictedAppraisal result = appraiseUnrestricted({100000, 50000, 25000}, false);
    EXPECT_NEAR(unrestrictedReportFigures(result).rateStdError, std::sqrt(0.125 / 49999), 1e-15);
}

TEST(CountText, DigitsWithThousandsSeparators) {
    EXPECT_EQ(parseCountText("1,000"), 1000);
    EXPECT_EQ(parseCountText("007"), 7);
    // Text that is not a count gives no value at all, which keeps it apart from a valid zero.
    EXPECT_FALSE(parseCountText("").has_value());
    EXPECT_FALSE(parseCountText("12.5").has_value());
    EXPECT_FALSE(parseCountText("-3").has_value());
}
