// The poststratified run from each source to the results arrays.  Expected figures:
// tests/appraisal/variable/poststratified/reference/poststratified_variance.py.
#include "appraisal/variable/poststratified/poststratified_run.h"

#include "state/program_state.h"
#include "support/core/accepting_dialogs.h"
#include "support/core/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::ColumnDataLayout;
using tolvane::datasources::ExcelCellAddressLayout;
using tolvane::state::DataFormatCode;
using tolvane::test_support::AcceptingDialogs;
using tolvane::test_support::fixturePath;

// Runs the appraisal against the program-wide state, which is both input and output: the universe
// sizes are read from it and the results arrays are stored in it. The dialogs member stands in for
// the user's answers and is built anew for each test, while the state outlives a test and has to
// be reset.
class PoststratifiedRun : public ::testing::Test {
protected:
    void SetUp() override { tolvane::state::resetProgramState(); }

    // The worked example as a text file with its universe file read before.
    PoststratifiedRequest textRequest(const std::string& data) {
        PoststratifiedRequest request;
        // The count typed by the user must equal the number of universe sizes set below, or the
        // run is refused.
        request.strataText = "2";
        request.dataFileChosen = true;
        request.universeFileChosen = true;
        request.source.source = SampleSourceKind::TextFile;
        request.source.dataPath = fixturePath("poststratified/" + data);
        // Each pair is a stratum's universe size and sample size, so the data file must hold 2 + 3
        // = 5 items.
        state().stratified.UniverseFileSizes = {{100, 2}, {300, 3}};
        return request;
    }

    // The three strata of two columns, from one of the three sources.
    PoststratifiedRequest threeStrata(SampleSourceKind source) {
        // Fills in the settings of all three sources at once; the chosen source decides which of
        // them count.
        PoststratifiedRequest request;
        request.strataText = "3";
        request.dataFileChosen = true;
        request.universeFileChosen = true;
        request.source.source = source;
        request.source.format = DataFormatCode::ExaminedAudited;
        // Indexed by the numeric value of the source, with a filler at 0. This relies on the text
        // file, workbook and database having the values 1, 2 and 3 in that order.
        const char* files[] = {"", "three_strata_data.txt", "three_strata.xlsx",
                               "three_strata.sqlite"};
        request.source.dataPath =
            fixturePath(std::string("poststratified/") + files[static_cast<int>(source)]);
        request.source.dataTable = "Items";
        request.source.universeTable = "Sizes";
        request.source.roles = {"EXAM", "AUD", ""};
        request.source.universeField = "UNIV";
        request.source.sampleField = "SAMP";
        state().stratified.UniverseFileSizes = {{250, 4}, {400, 5}, {150, 3}};
        // Replaces the layout of the one-column example, whose last entry is empty, because these
        // items have two values each.
        dialogs.textLayout = {3, 2, 3};
        return request;
    }

    static tolvane::state::ProgramState& state() { return tolvane::state::programState(); }

    // The answers given when the run asks for a layout: first for text files, here with one value
    // column, then the sheets and cells for a workbook.
    AcceptingDialogs dialogs{{2, 2, std::nullopt},
                             ExcelCellAddressLayout{"Sizes", "B2", "C2", "Items", "B3", "D3"}};
};

TEST_F(PoststratifiedRun, StoresTheWorkedExampleInTheResultsArrays) {
    auto& v = state().variable;
    const auto run = runPoststratifiedAppraisal(textRequest("worked_example_data.txt"), dialogs,
                                                nullptr, state());
    ASSERT_TRUE(run) << run.error();
    // The summary dialog comes up once in a run that succeeds.
    EXPECT_EQ(dialogs.summaries, 1);
    EXPECT_EQ(v.SampleSize, 5);
    // 10 + 20 + 5 + 7 + 9 = 51, and none of the five values is zero.
    EXPECT_EQ(v.SumExamined, 51);
    EXPECT_EQ(v.NonzeroCount, 5);
    EXPECT_EQ(state().stratified.StrataCount, 2);
    // In these arrays index 0 is the overall figure and the strata start at 1. The value kind, the
    // second index, also counts from 1, unlike the kinds in the returned results, which count from
    // 0.
    EXPECT_EQ(v.GroupSampleSize.get(0), 5);
    EXPECT_EQ(v.GroupUniverseSize.get(0), 400);
    EXPECT_EQ(v.GroupUniverseSize.get(2), 300);
    EXPECT_EQ(v.PointEstimate.get(0, 1), 3600);
    EXPECT_NEAR(v.GroupStdErr.get(0, 1), 858.0209787645055, 1e-9);
    EXPECT_NEAR(v.GroupStdErr.get(1, 1), 796.8688725254614, 1e-9); // of the stratum's total
    EXPECT_NEAR(v.PrecisionAmount95.get(0, 1), 1681.6902163581909, 1e-9);
    EXPECT_EQ(v.GroupMean.get(1, 1), 15);
    EXPECT_EQ(v.GroupMean.get(0, 1), 0); // no overall mean or standard deviation
    EXPECT_EQ(v.GroupStdDev.get(0, 1), 0);
    EXPECT_EQ(v.GroupSkewness.get(1, 1), 0);
}

// The same sample from a text file, a workbook and a database gives the same figures.
TEST_F(PoststratifiedRun, EverySourceGivesTheSameFigures) {
    // The state is not reset between the sources, so the sums checked below also show that each
    // run starts them afresh.
    for (auto source :
         {SampleSourceKind::TextFile, SampleSourceKind::Workbook, SampleSourceKind::Database}) {
        SCOPED_TRACE(static_cast<int>(source));
        const auto run = runPoststratifiedAppraisal(threeStrata(source), dialogs, nullptr, state());
        ASSERT_TRUE(run) << run.error();
        ASSERT_EQ(run->strata.size(), 3U);
        EXPECT_EQ(run->universeSize, 800);
        EXPECT_NEAR(run->overall[0].stdErr, 26294.51422514304599, 1e-8);
        EXPECT_NEAR(run->overall[1].stdErr, 25577.18329269471869, 1e-8);
        EXPECT_NEAR(run->overall[2].stdErr, 1012.324047354330041, 1e-9);
        // Stratum 1 gives 250 x 9.5 / 4 = 593.75 and stratum 2 gives 400 x 12.75 / 5 = 1,020. The
        // differences of stratum 3 are 5, -5 and 0 and add nothing.
        EXPECT_NEAR(run->overall[2].pointEstimate, 1613.75, 1e-9);
        EXPECT_NEAR(state().variable.SumDifference, 5.5 + 4 + 10 + 2.75, 1e-9);
        // With two columns the count is of differences that are not zero: four in the first two
        // strata, and the 5 and -5 of the third, though these cancel in the sum above.
        EXPECT_EQ(state().variable.NonzeroCount, 6);
    }
}

// Data that cannot be appraised as they stand: refused with a message that names the place,
// nothing stored.
TEST_F(PoststratifiedRun, RefusesDataThatDoNotFillTheStrata) {
    // The summaries field tells how far a run gets: faults found while reading the data stop it
    // before the summary dialog, but the disagreement over the strata is reported after it.
    struct Case {
        const char* data;
        const char* message;
        int summaries;
    };
    const Case cases[] = {
        {"last_stratum_short.txt",
         "The sample data hold 2 items for stratum 2, whose sample size is 3.", 0},
        {"empty_value_in_record_2.txt",
         "The program had trouble reading your input file.  Line 2 holds \",,\", an empty field "
         "where a number should stand; write the number, or 0 where zero is meant.",
         0},
        {"not_a_number_in_record_3.txt",
         "The program had trouble reading your input file.  Line 3 holds \"abc\", which is not a "
         "number.",
         0},
        {"one_item_too_many.txt",
         "The program had trouble reading your input file.  Line 6 holds an item beyond the "
         "sample sizes, which add up to 5 items; the data must hold as many items as the sample "
         "sizes, and no more.",
         0},
        {"first_stratum_only.txt", kPoststrataDisagree, 1},
        {"missing.txt", "The program cannot open your input file.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        dialogs.summaries = 0;
        // A figure left over from an earlier run. Finding 0 afterwards proves that a refused run
        // clears old results; without the 99 the check would pass on an array that was never
        // touched.
        state().variable.PointEstimate.at(0, 1) = 99;
        const auto run = runPoststratifiedAppraisal(textRequest(c.data), dialogs, nullptr, state());
        ASSERT_FALSE(run);
        EXPECT_EQ(run.error(), c.message);
        EXPECT_EQ(dialogs.summaries, c.summaries);
        EXPECT_EQ(state().variable.PointEstimate.get(0, 1), 0);
    }
}

TEST_F(PoststratifiedRun, RefusesWorkbookCellsThatHoldNoItem) {
    auto request = threeStrata(SampleSourceKind::Workbook);
    request.source.dataPath = fixturePath("poststratified/empty_examined_cell_row_8.xlsx");
    auto run = runPoststratifiedAppraisal(request, dialogs, nullptr, state());
    ASSERT_FALSE(run);
    // Column 2 is B, where the items start at B3, so row 8 is the sixth row of items.
    EXPECT_EQ(run.error(), "The cell in row 8 and in column 2 is empty.  This is not compatible "
                           "with your specified data format.");

    // Builds the request again to return to the good workbook, so that the wrong universe cell is
    // the one fault left.
    request = threeStrata(SampleSourceKind::Workbook);
    dialogs.excelLayout->universeCell = "A1"; // the heading "STRATUM"
    run = runPoststratifiedAppraisal(request, dialogs, nullptr, state());
    ASSERT_FALSE(run);
    EXPECT_EQ(run.error(),
              "A data value in the universe sizes spreadsheet, line 1 is not a valid numeric "
              "value.  The cell A1 holds \"STRATUM\", which is not a number.");
}

TEST_F(PoststratifiedRun, RefusesMissingChoicesAndStrataOutsideTwoTo150) {
    struct Case {
        const char* strata;
        bool dataFile;
        bool universeFile;
        const char* message;
    };
    const Case cases[] = {
        {"", true, true, kPoststrataEnterNumber},
        {"1", true, true, kPoststrataAboveOne},
        {"151", true, true, kPoststrataMaximum},
        {"2", false, true, kPoststrataSpecifyInputFile},
        {"2", true, false, kPoststrataSpecifyUniverseFile},
        {"3", true, true,
         "The universe file was read for 2 strata.  Read it again for 3 strata with Specify "
         "Input File."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts from a request that would succeed and spoils one thing per case. In the last case
        // the count of 3 is in range, but the state holds sizes for two strata.
        auto request = textRequest("worked_example_data.txt");
        request.strataText = c.strata;
        request.dataFileChosen = c.dataFile;
        request.universeFileChosen = c.universeFile;
        const auto run = runPoststratifiedAppraisal(request, dialogs, nullptr, state());
        ASSERT_FALSE(run);
        EXPECT_EQ(run.error(), c.message);
    }
    // The upper bound itself is accepted; calling the parser directly avoids the need for 150
    // strata of data.
    EXPECT_EQ(parsePoststrataCount("150").value(), 150);
}

} // namespace
