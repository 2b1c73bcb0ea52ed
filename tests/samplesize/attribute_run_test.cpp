// The attribute sample-size run without windows: checks, the report file check, the stored
// results and texts, and the report itself.
#include "samplesize/attribute_run.h"

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::samplesize;

namespace {

// Counts the calls made when a search starts, so a count of 0 shows that the run stopped before
// computing.
struct CountingWindows : SampleSizeRunWindows {
    int computations = 0;
    void computing() override { ++computations; }
};

// Fills only the three texts. Levels and device keep their defaults, and the tests that leave the
// levels alone rely on none being ticked.
AttributeRunRequest requestFor(std::string rate, std::string range, std::string universe) {
    AttributeRunRequest request;
    request.rateText = std::move(rate);
    request.rangeText = std::move(range);
    request.universeText = std::move(universe);
    return request;
}

} // namespace

TEST(AttributeRun, RefusedInputChangesNothingAndComputesNothing) {
    state::ProgramState state;
    // A marker value. It must survive the refused run, which shows that earlier results are not
    // cleared or overwritten.
    state.sampleSize.AttrSampleSize[1] = 123;
    CountingWindows windows;
    const AttributeRunOutcome outcome =
        runAttributeSampleSize(requestFor("", "", ""), windows, nullptr, state);
    ASSERT_TRUE(outcome.problem.has_value());
    // An empty rate is refused with the minimum message, and the other two empty boxes are not
    // reported.
    EXPECT_EQ(outcome.problem->message, "The minimum allowable rate of occurrence is 0.5%.");
    EXPECT_EQ(outcome.problem->box, AttributeBox::Rate);
    EXPECT_FALSE(outcome.computed);
    EXPECT_FALSE(outcome.everyLevelTicked);
    EXPECT_EQ(windows.computations, 0);
    EXPECT_EQ(state.sampleSize.AttrSampleSize[1], 123);
}

TEST(AttributeRun, NoLevelTickedSearchesAllFourAndStoresTheirTexts) {
    // N = 10,000, p = 5, r = 4: 239, 359, 481 and 777 (tests/samplesize/reference/
    // attribute_sizes.py, exact integer sums).
    state::ProgramState state;
    CountingWindows windows;
    const AttributeRunOutcome outcome =
        runAttributeSampleSize(requestFor("5", "4", "10,000"), windows, nullptr, state);
    ASSERT_TRUE(outcome.computed);
    EXPECT_TRUE(outcome.everyLevelTicked);
    // The call comes once for the whole search, not once for each of the four levels.
    EXPECT_EQ(windows.computations, 1);
    // The levels 80, 90, 95 and 99 percent use indexes 1 to 4. Index 0 belongs to no level and
    // holds -99.
    EXPECT_EQ(state.sampleSize.AttrSampleSize,
              (std::array<std::int32_t, 5>{-99, 239, 359, 481, 777}));
    EXPECT_EQ(state.sampleSize.AttrSampleSizeText[3], "481");
    EXPECT_EQ(state.sampleSize.SampleSizeUniverse, 10000);
    EXPECT_FALSE(state.sampleSize.UnderThirtyFlag);
}

TEST(AttributeRun, SizesUnderThirtyAreMarkedAndUnaskedLevelsShowDashes) {
    // N = 40, p = 50, r = 30 at 80 percent: 15 (reference script).
    state::ProgramState state;
    CountingWindows windows;
    AttributeRunRequest request = requestFor("50", "30", "40");
    // The request's levels start at index 0 with 80 percent, while the stored sizes and texts
    // start at index 1.
    request.levels = {true, false, false, false};
    const AttributeRunOutcome outcome = runAttributeSampleSize(request, windows, nullptr, state);
    ASSERT_TRUE(outcome.computed);
    EXPECT_FALSE(outcome.everyLevelTicked);
    // 15 is below 30, so the text gets the mark and the flag is raised. The level that was not
    // asked for gets dashes in place of a size.
    EXPECT_EQ(state.sampleSize.AttrSampleSizeText[1], "15 (*)");
    EXPECT_EQ(state.sampleSize.AttrSampleSizeText[2], "---");
    EXPECT_TRUE(state.sampleSize.UnderThirtyFlag);
}

TEST(AttributeRun, ReportFileThatCannotBeOpenedStopsBeforeTheSearch) {
    state::ProgramState state;
    CountingWindows windows;
    AttributeRunRequest request = requestFor("5", "4", "10000");
    request.device = state::OutputDeviceLetter::TextFile;
    request.textFilePath = ""; // the Save dialog was cancelled
    const AttributeRunOutcome outcome = runAttributeSampleSize(request, windows, nullptr, state);
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.stopMessage, "The program cannot open your output file.");
    // The file is checked before the search, so a path that cannot be used costs no computation.
    EXPECT_EQ(windows.computations, 0);
}

TEST(AttributeRun, WritesTheReportToTheChosenTextFile) {
    test_support::TemporaryFolder folder;
    state::ProgramState state;
    CountingWindows windows;
    AttributeRunRequest request = requestFor("5", "4", "10000");
    request.levels = {true, false, true, false};
    request.device = state::OutputDeviceLetter::TextFile;
    request.textFilePath = folder.file("sizes.txt");
    const AttributeRunOutcome outcome = runAttributeSampleSize(request, windows, nullptr, state);
    ASSERT_TRUE(outcome.computed);
    // The report has a message of its own, apart from stopMessage, and it stays empty when the
    // file was written.
    EXPECT_TRUE(outcome.reportMessage.empty());
    // The chosen path is kept in the program state along with the results.
    EXPECT_EQ(state.sampleSize.TextFileName, request.textFilePath);
    const std::vector<std::string> lines = test_support::readLines(request.textFilePath);
    // Guards the indexes 5 and 7 used below, since a shorter file would be read past its end.
    ASSERT_GE(lines.size(), 8u);
    // Two levels ticked: "Confidence Level" after 7 * (2 - 1) + 16 = 23 blanks; the 80 and 95
    // percent sizes right-aligned in 14 columns after "Sample Size".
    EXPECT_EQ(lines[5], std::string(23, ' ') + "Confidence Level");
    // Each size takes 11 blanks and 3 digits, which fills its 14 columns. The sizes match those
    // found above for "10,000", so the text without commas gives the same universe.
    EXPECT_EQ(lines[7], "Sample Size           239           481");
}
