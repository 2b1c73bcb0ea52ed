// The two-stage run from each source to the results arrays, and the inputs it refuses.
// Expected figures: tests/appraisal/variable/two_stage/reference/two_stage_total.py.
#include "appraisal/variable/two_stage/two_stage_run.h"

#include "state/program_state.h"
#include "support/core/accepting_dialogs.h"
#include "support/core/fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::ColumnDataLayout;
using tolvane::datasources::ExcelCellAddressLayout;
using tolvane::state::DataFormatCode;
using tolvane::test_support::AcceptingDialogs;
using tolvane::test_support::fixturePath;

// Runs the whole appraisal against the process-wide program state, with scripted dialogs in place
// of the screens. Each test gets a new fixture object, so `dialogs.summaries` starts afresh, while
// the program state has to be reset by hand.
class TwoStageVariableRun : public ::testing::Test {
protected:
    // Without the reset, figures and universe sizes stored by an earlier test would still be
    // there, and a check for zeros or for a stored count could pass or fail by test order.
    void SetUp() override { tolvane::state::resetProgramState(); }

    static tolvane::state::ProgramState& state() { return tolvane::state::programState(); }

    // The three units of two columns from one of the three sources.
    TwoStageRequest threeUnits(SampleSourceKind source, const std::string& data = "") {
        // Besides building the request, this helper writes the universe sizes into the program
        // state. A test that wants other sizes must set them after calling it, and a test that
        // wants a bad request changes one field of this good one.
        TwoStageRequest request;
        request.puSampleText = "3";
        request.puUniverseText = "8";
        request.source.source = source;
        request.source.format = DataFormatCode::ExaminedAudited;
        // Indexed by the numeric value of SampleSourceKind, so the order of the names must follow
        // the enum; the empty first entry keeps the place of value 0.
        const char* files[] = {"", "three_units_data.txt", "three_units.xlsx",
                               "three_units.sqlite"};
        request.source.dataPath = fixturePath(
            "two_stage/" + (data.empty() ? std::string(files[static_cast<int>(source)]) : data));
        request.universeFileName = "universe.txt";
        request.source.dataTable = "Items";
        request.source.universeTable = "Units";
        request.source.roles = {"EXAM", "AUD", ""};
        request.source.universeField = "UNIV";
        request.source.sampleField = "SAMP";
        // One pair per primary unit, universe size first and sample size second. The sample sizes
        // 3 + 2 + 4 tell the run where each unit ends in the stream of nine data items.
        state().twoStage.UniverseFileSizes = {{12, 3}, {9, 2}, {20, 4}};
        return request;
    }

    // Gives the refusal text, or a fixed marker when the run goes through, so that an unexpected
    // acceptance shows up as a readable mismatch and error() is asked only of a failed run.
    std::string messageOf(const TwoStageRequest& request) {
        const auto run = runTwoStageAppraisal(request, dialogs, nullptr, state());
        return run ? std::string("(accepted)") : run.error();
    }

    // The answers the run gets when it asks where the data stand: column positions for the text
    // file, sheet names and cell addresses for the workbook. The same object serves every source,
    // so one fixture covers all three.
    AcceptingDialogs dialogs{{3, 2, 3},
                             ExcelCellAddressLayout{"Units", "B2", "C2", "Items", "B3", "D3"}};
};

// The same sample from a text file, a workbook and a database gives the same figures.
TEST_F(TwoStageVariableRun, EverySourceGivesTheSameFigures) {
    // Every pass overwrites the same state arrays, so the figures are checked inside the loop,
    // directly after the run that produced them.
    for (auto source :
         {SampleSourceKind::TextFile, SampleSourceKind::Workbook, SampleSourceKind::Database}) {
        SCOPED_TRACE(static_cast<int>(source));
        const auto run = runTwoStageAppraisal(threeUnits(source), dialogs, nullptr, state());
        ASSERT_TRUE(run) << run.error();
        const auto& v = state().variable;
        EXPECT_EQ(v.SampleSize, 9);
        EXPECT_DOUBLE_EQ(v.SumExamined, 465);
        EXPECT_DOUBLE_EQ(v.SumAudited, 453.5);
        // Counts the items whose examined and audited values differ, not the nonzero amounts, of
        // which there are nine.
        EXPECT_EQ(v.NonzeroCount, 3);
        // In these arrays row 0 is the overall result and rows 1 to 3 are the units; the second
        // index is the kind, counted from 1. The estimator's own results count both from 0, so the
        // indexes here are shifted by one.
        EXPECT_EQ(v.GroupSampleSize.get(0), 9);
        EXPECT_EQ(v.GroupUniverseSize.get(0), 41);
        EXPECT_EQ(v.GroupUniverseSize.get(2), 9);
        // Unit 1 has the mean 225 / 3 = 75 and 12 secondary units, which gives 900. With 405 and
        // 750 for the others the sum is 2055, and 8 / 3 * 2055 = 5480 is the overall estimate
        // checked below.
        EXPECT_DOUBLE_EQ(v.PointEstimate.get(1, 1), 900);
        EXPECT_DOUBLE_EQ(v.GroupMean.get(2, 2), 42.75);
        EXPECT_NEAR(v.GroupStdDev.get(3, 1), 30.956959368345, 1e-12);
        EXPECT_EQ(v.GroupNonzeroCount.get(3, 3), 1);
        EXPECT_DOUBLE_EQ(v.PointEstimate.get(0, 1), 5480);
        EXPECT_NEAR(v.GroupStdErr.get(0, 2), 1083.103411498644, 1e-9);
        EXPECT_NEAR(v.PrecisionAmount95.get(0, 3), 94.397584596939, 1e-9);
        // The estimate less the 80% precision: 5480 - 1.28155 * 1077.61 = 4098.99.
        EXPECT_NEAR(v.LowerLimit80.get(0, 1), 4098.986544130867, 1e-9);
        EXPECT_EQ(v.GroupStdErr.get(1, 1), 0); // no per-unit standard error
        EXPECT_EQ(state().twoStage.PUSampleCount, 3);
        EXPECT_EQ(state().twoStage.PUUniverseCount, 8);
        // An unknown number of secondary units is stored as 1, which leaves the mean per secondary
        // unit equal to the estimate.
        EXPECT_EQ(state().twoStage.SUUniverseCount, 1);
        EXPECT_EQ(state().InputCaller, tolvane::state::InputCallerCode::TwoStage);
    }
}

TEST_F(TwoStageVariableRun, KnownSecondaryUnitsAreStored) {
    auto request = threeUnits(SampleSourceKind::TextFile);
    request.secondaryKnown = true;
    // The grouping comma is taken out before the count is stored.
    request.suUniverseText = "1,234";
    ASSERT_TRUE(runTwoStageAppraisal(request, dialogs, nullptr, state()));
    EXPECT_EQ(state().twoStage.SUUniverseCount, 1234);
}

// The checks of CONTINUE, in their order, and the sound refusals of counts that would divide
// by zero or read past the sample.
TEST_F(TwoStageVariableRun, RefusesBadCountsAndMissingFiles) {
    struct Case {
        const char* what;
        std::function<void(TwoStageRequest&)> change;
        std::string message;
    };
    // Each case spoils one field of a request that would otherwise be accepted, so the message can
    // come only from that field. Where two checks could apply, the earlier one speaks. The limit
    // on secondary units holds even when their number is given as unknown, as the third case
    // shows.
    const std::vector<Case> cases = {
        {"no sample count", [](TwoStageRequest& r) { r.puSampleText.clear(); }, kEnterPUSample},
        {"no universe count", [](TwoStageRequest& r) { r.puUniverseText.clear(); },
         kEnterPUUniverse},
        {"a billion secondary units, unknown",
         [](TwoStageRequest& r) { r.suUniverseText = "1,000,000,000"; }, kSUBelowBillion},
        {"no data file", [](TwoStageRequest& r) { r.source.dataPath.clear(); }, kNoDataFile},
        {"no universe file", [](TwoStageRequest& r) { r.universeFileName.clear(); },
         kNoUniverseFile},
        {"501 units typed after the check", [](TwoStageRequest& r) { r.puSampleText = "501"; },
         kPUSampleAtMost500},
        {"a million units in the universe",
         [](TwoStageRequest& r) { r.puUniverseText = "1000000"; }, kPUUniverseBelowMillion},
        {"one unit", [](TwoStageRequest& r) { r.puSampleText = "1"; }, kPUSampleAtLeastTwo},
        {"more units sampled than exist", [](TwoStageRequest& r) { r.puUniverseText = "2"; },
         kPUSampleAboveUniverse},
        {"known and empty", [](TwoStageRequest& r) { r.secondaryKnown = true; }, kEnterSUUniverse},
        {"known and zero",
         [](TwoStageRequest& r) {
             r.secondaryKnown = true;
             r.suUniverseText = "0";
         },
         kEnterSUUniverse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case, so no change carries over into the next one.
        auto request = threeUnits(SampleSourceKind::TextFile);
        c.change(request);
        EXPECT_EQ(messageOf(request), c.message);
        EXPECT_EQ(dialogs.summaries, 0);
    }
}

// Data that do not fill the units exactly are refused, naming the unit, before the summary;
// nothing of them is kept in the results arrays.
TEST_F(TwoStageVariableRun, DataThatDoNotMatchTheSampleSizesAreRefusedNamingTheUnit) {
    // A first run leaves figures that a refused run must not leave in place.
    ASSERT_TRUE(
        runTwoStageAppraisal(threeUnits(SampleSourceKind::TextFile), dialogs, nullptr, state()));
    // Clears what the accepted run above has counted, so the zero at the end speaks for the
    // refused runs alone.
    dialogs.summaries = 0;
    struct Case {
        const char* data;
        std::string message;
    };
    // With sample sizes of 3, 2 and 4, items 1 to 5 belong to units 1 and 2 and items 6 to 9 to
    // unit 3. Five items therefore leave unit 3 with 0, eight leave it with 3, and a tenth has no
    // unit to go to.
    const Case cases[] = {
        {"two_units_only.txt",
         "The sample data hold 0 items for primary unit 3, whose sample size is 4."},
        {"last_unit_short.txt",
         "The sample data hold 3 items for primary unit 3, whose sample size is 4."},
        {"one_item_too_many.txt",
         "The sample data hold more items than the sample sizes of the 3 primary units add up "
         "to.  The items of primary unit 3 are followed by further items."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(messageOf(threeUnits(SampleSourceKind::TextFile, c.data)), c.message);
        // The accepted run had put 5480 here and 3 in the unit count, so zeros show that a refusal
        // empties the results instead of leaving old figures to be taken for new ones.
        EXPECT_EQ(state().variable.PointEstimate.get(0, 1), 0);
        EXPECT_EQ(state().twoStage.PUSampleCount, 0);
    }
    EXPECT_EQ(dialogs.summaries, 0);
}

// The reading's own messages, from each kind of source.
TEST_F(TwoStageVariableRun, TheReadingRefusesDamagedSourcesWithTheirMessages) {
    struct Case {
        SampleSourceKind source;
        const char* data;
        DataFormatCode format;
        std::string message;
    };
    // The texts are compared whole, down to the two spaces before the unit number in the pairing
    // message. The workbook cases also fix how a fault is located, by unit or by row and cell.
    const Case cases[] = {
        {SampleSourceKind::TextFile, "no_such_data.txt", DataFormatCode::Examined,
         "The program cannot open your input file."},
        {SampleSourceKind::TextFile, "marker_second_place.txt", DataFormatCode::ExaminedAudited,
         "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY UNIT  2"},
        // A grouping comma is told by its line, its token and the reason alone.
        {SampleSourceKind::TextFile, "grouping_comma_line_1.txt", DataFormatCode::ExaminedAudited,
         "The program had trouble reading your input file.  Line 1 holds \"1,000\", whose comma "
         "could separate two numbers or group thousands; in this file commas separate numbers, so "
         "write amounts without thousands separators (1234.56)."},
        {SampleSourceKind::Workbook, "unit_2_sample_zero.xlsx", DataFormatCode::Examined,
         "There is a problem with primary unit 2. The sample size must be positive."},
        {SampleSourceKind::Workbook, "text_in_row_5.xlsx", DataFormatCode::Examined,
         "A data value in spreadsheet line 5 is not a valid numeric value.  The cell B5 holds "
         "\"n/a\", which is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        auto request = threeUnits(c.source, c.data);
        // Set after threeUnits(), which always asks for two columns.
        request.source.format = c.format;
        EXPECT_EQ(messageOf(request), c.message);
    }
    EXPECT_EQ(dialogs.summaries, 0);
}

// A universe table read from the wrong fields: unit 1 holds fewer secondary units than items.
TEST_F(TwoStageVariableRun, ADatabaseUniverseBelowItsSampleIsRefused) {
    // UNIV holds 12 for unit 1 and is now read as the sample size, so the universe size taken from
    // UNIT falls short of it.
    auto request = threeUnits(SampleSourceKind::Database);
    request.source.universeField = "UNIT";
    request.source.sampleField = "UNIV";
    EXPECT_EQ(messageOf(request), "There is a problem with primary unit 1. The universe size must "
                                  "not be less than the sample size.");
}

TEST_F(TwoStageVariableRun, UniverseSizesReadForAnotherCountAreRefused) {
    auto request = threeUnits(SampleSourceKind::TextFile);
    // Replaces the three pairs that threeUnits() stored, while the request still says 3 units.
    // Going on would leave the third unit without sizes.
    state().twoStage.UniverseFileSizes = {{12, 3}, {9, 2}};
    EXPECT_EQ(messageOf(request), "The universe file was read for 2 primary units.  Read it again "
                                  "for 3 primary units with Specify Input Information.");
}

TEST_F(TwoStageVariableRun, SpecifyInputInformationChecksTheLeadingNumbers) {
    // Both limits are inclusive: 500 units and 999,999 in the universe pass, one more of either is
    // refused.
    EXPECT_TRUE(checkSpecifyCounts("500", "999999"));
    // Empty boxes pass at this stage; the run itself asks for the missing counts.
    EXPECT_TRUE(checkSpecifyCounts("", ""));
    EXPECT_EQ(checkSpecifyCounts("501", "10").error(), kPUSampleAtMost500);
    EXPECT_EQ(checkSpecifyCounts("5", "1000000").error(), kPUUniverseBelowMillion);
    // Only the digits at the front are read, so "12x" counts as 12 here, although parseCountBox()
    // refuses text with a letter in it.
    EXPECT_TRUE(checkSpecifyCounts("12x", "99"));
}

TEST(TwoStageCountBoxes, ParseWholeNumbersWithSeparators) {
    EXPECT_EQ(parseCountBox("1,234,567"), 1234567);
    EXPECT_EQ(parseCountBox(""), std::nullopt);
    EXPECT_EQ(parseCountBox("12a"), std::nullopt);
    EXPECT_EQ(parseCountBox("-3"), std::nullopt);
    // A number too large for 64 bits becomes the largest value instead of "no number", so a limit
    // check reports it as too large and not as missing.
    EXPECT_EQ(parseCountBox("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(leadingCount("12x"), 12);
    // Text that does not begin with a digit gives 0, not an error.
    EXPECT_EQ(leadingCount("x12"), 0);
}

} // namespace
