// The two variable sample-size runs without windows: their checks, the ends of a failed probe
// read, the grid and its texts in the state record, and the report file.
#include "samplesize/variable_run.h"

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::samplesize;

namespace {

// TOLVANE_FIXTURES_DIR comes from the build and must be a string that std::string accepts. The
// conversion comes first so that the plus signs join strings.
std::string fixture(const std::string& name) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/samplesize/" + name;
}

// Dialog answers chosen by each test; every question is counted.
struct ScriptedWindows : ProbeRunWindows {
    // Empty unless a test fills it, and an empty value is the answer of a user who gave no
    // estimates. The failure table relies on that for its Typed case.
    std::optional<ProbeEstimates> typed;
    int typedAsked = 0;
    int layoutsAsked = 0;
    void computing() override {}
    // The same layout goes to whichever workbook asks. It suits the workbook with labels, line
    // numbers and 20 values read further down, so a workbook of another shape would need a
    // settable answer here.
    std::optional<datasources::ExcelListLayout> askExcelLayout() override {
        ++layoutsAsked;
        return datasources::ExcelListLayout{true, true, 20};
    }
    std::optional<ProbeEstimates> askTypedEstimates() override {
        ++typedAsked;
        return typed;
    }
};

// The grid request is left at its defaults, and the tests rely on these asking for the five fixed
// precisions at four confidence levels but not for "Other". The default universe of 40 belongs to
// the worked sizes 30 and 2.
ProbeRunRequest probeFrom(ProbeSource source, std::string path, std::string universe = "40") {
    ProbeRunRequest request;
    request.universeText = std::move(universe);
    request.source = source;
    request.path = std::move(path);
    return request;
}

} // namespace

TEST(ProbeRun, TextFileGivesTheGridAndItsTexts) {
    // 10, 12, 14: mean 12, standard deviation 2; N = 40 gives 30 at 2 percent and 2 at
    // 15 percent, 80 percent confidence (tests/samplesize/reference/variable_sizes.py).
    state::ProgramState state;
    ScriptedWindows windows;
    const VariableRunOutcome outcome = runProbeSampleSize(
        probeFrom(ProbeSource::TextFile, fixture("probe-ten-twelve-fourteen.txt")), windows,
        nullptr, state);
    // Stops here on a failed run, since the state record read below would then hold no results;
    // the run's own message is printed as the reason.
    ASSERT_TRUE(outcome.computed) << outcome.message;
    EXPECT_TRUE(outcome.allColumnsTaken);
    EXPECT_TRUE(outcome.allRowsTaken);
    const state::SampleSizeState& sizes = state.sampleSize;
    EXPECT_DOUBLE_EQ(sizes.EstimatedMean, 12.0);
    // The divisor is n - 1: the squared deviations 4, 0 and 4 add up to 8, and 8 / 2 = 4 has the
    // root 2. Dividing by 3 would give about 1.63.
    EXPECT_DOUBLE_EQ(sizes.EstimatedStdDev, 2.0);
    // The state grid counts from 1, unlike the SampleSizeGrid of the formulas: row 2 is 2 percent
    // and column 1 is 80 percent. The size is 40 / 1.3507 = 29.61, rounded to 30, which is why its
    // text carries no mark while the 2 in row 5 does.
    EXPECT_EQ(sizes.GridSampleSize[2][1], 30);
    EXPECT_EQ(sizes.GridSampleSizeText[2][1], "30");
    EXPECT_EQ(sizes.GridSampleSizeText[5][1], "2 (*)");
    EXPECT_EQ(sizes.GridSampleSizeText[6][1], ""); // "Other" not asked for
    EXPECT_TRUE(sizes.UnderThirtyFlag);
    EXPECT_EQ(state.InputCaller, state::InputCallerCode::VariableSampleSize);
    EXPECT_EQ(sizes.VarOutputMode, state::VarOutputModeCode::ProbeSample);
}

// Each row gives one bad input and the way its run must end: back to the form, to the main menu,
// or to choosing the file again. The message is compared word for word, so a change of wording in
// the run has to be made here too.
TEST(ProbeRun, EachFailureEndsTheWayItsSourceSays) {
    struct Case {
        ProbeRunRequest request;
        std::optional<ProbeEstimates> typed;
        std::string message;
        VariableRunOutcome::End end;
        bool universeBox;
    };
    const Case cases[] = {
        {probeFrom(ProbeSource::TextFile, fixture("probe-ten-twelve-fourteen.txt"), ""),
         std::nullopt, "Enter the size of the universe.", VariableRunOutcome::End::Form, true},
        {probeFrom(ProbeSource::TextFile, fixture("probe-joined-in-row-3.txt")), std::nullopt,
         "There is an invalid numeric value in your probe sample in row 3.  Line 3 holds "
         "\"12a5\", digits joined to letters or signs, which the program would read as a number "
         "only by dropping part of what is written; put a blank between the number and the "
         "text, or leave the text out.",
         VariableRunOutcome::End::MainMenu, false},
        {probeFrom(ProbeSource::Workbook, fixture("probe-a1-empty.xlsx")), std::nullopt,
         "The value in cell A1 is empty.  Specify a correct Excel file.",
         VariableRunOutcome::End::OpenFileAgain, false},
        // The typed estimates were left empty: the dialogs have said so already.
        {probeFrom(ProbeSource::Typed, ""), std::nullopt, "", VariableRunOutcome::End::MainMenu,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // State and windows are new for each case, so nothing left by one failure can reach the
        // next.
        state::ProgramState state;
        ScriptedWindows windows;
        windows.typed = c.typed;
        const VariableRunOutcome outcome = runProbeSampleSize(c.request, windows, nullptr, state);
        EXPECT_FALSE(outcome.computed);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.end, c.end);
        // Tells just whether a box is named, not which one. The empty universe is the one failure
        // here that belongs to a box on the form; the others lie in a file or a dialog.
        EXPECT_EQ(outcome.box.has_value(), c.universeBox);
    }
}

TEST(ProbeRun, TypedEstimatesAndAWorkbookGoThroughTheDialogs) {
    state::ProgramState state;
    ScriptedWindows windows;
    // Mean 12 and standard deviation 2 are the figures the text file yields, so with the same
    // universe of 40 the grid must again hold 30.
    windows.typed = ProbeEstimates{0, 12.0, 2.0};
    EXPECT_TRUE(
        runProbeSampleSize(probeFrom(ProbeSource::Typed, ""), windows, nullptr, state).computed);
    EXPECT_EQ(windows.typedAsked, 1);
    EXPECT_EQ(state.sampleSize.GridSampleSize[2][1], 30);

    // Labels in row 1, line numbers in column A, 100, 103, ..., 157 in B2:B21.
    const VariableRunOutcome outcome = runProbeSampleSize(
        probeFrom(ProbeSource::Workbook, fixture("probe-labels-line-numbers-20.xlsx")), windows,
        nullptr, state);
    EXPECT_TRUE(outcome.computed) << outcome.message;
    EXPECT_EQ(windows.layoutsAsked, 1);
    // Twenty values in steps of 3 run from 100 to 157, and their mean is (100 + 157) / 2 = 128.5.
    // Taking in the line numbers of column A would pull it down.
    EXPECT_DOUBLE_EQ(state.sampleSize.EstimatedMean, 128.5);
}

TEST(ErrorRateRun, RefusedBoxIsNamedAndNothingIsComputed) {
    state::ProgramState state;
    ErrorRateRunRequest request;
    request.universeText = "1000";
    request.errorRateText = "10";
    request.totalText = "100000";
    // The other three boxes hold the good values of the worked example below, so the refusal can
    // come from this one alone.
    request.stdDevText = "-1";
    const VariableRunOutcome outcome = runErrorRateSampleSize(request, nullptr, state);
    EXPECT_FALSE(outcome.computed);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(outcome.box, ErrorRateBox::StdDev);
    EXPECT_FALSE(outcome.allColumnsTaken);
}

TEST(ErrorRateRun, WorkedExampleToATextFile) {
    // N = 1,000, T = 100,000, s = 50, r = 10 at 95 percent: 998 at 1 percent, 663 at 15
    // percent (the user guide's table, confirmed by tests/samplesize/reference/variable_sizes.py).
    test_support::TemporaryFolder folder;
    state::ProgramState state;
    ErrorRateRunRequest request;
    request.universeText = "1000";
    request.errorRateText = "10";
    request.totalText = "100000";
    request.stdDevText = "50";
    // Asks for 95 percent alone, the third column. This is why allColumnsTaken is false below
    // although the run succeeds, and why the text at [1][1] stays empty.
    request.grid.columns = {false, false, true, false};
    request.device = state::OutputDeviceLetter::TextFile;
    request.textFilePath = folder.file("error-rate.txt");
    const VariableRunOutcome outcome = runErrorRateSampleSize(request, nullptr, state);
    ASSERT_TRUE(outcome.computed) << outcome.message;
    EXPECT_FALSE(outcome.allColumnsTaken);
    EXPECT_TRUE(outcome.allRowsTaken);
    EXPECT_TRUE(outcome.textFileTaken);
    EXPECT_EQ(state.sampleSize.GridSampleSizeText[1][3], "998");
    EXPECT_EQ(state.sampleSize.GridSampleSizeText[5][3], "663");
    EXPECT_EQ(state.sampleSize.GridSampleSizeText[1][1], "");
    EXPECT_EQ(state.OutputDevice, state::OutputDeviceLetter::TextFile);
    const std::string report = test_support::readWholeFile(request.textFilePath);
    // Looks for the digits anywhere in the report, so this proves that the sizes reached the file
    // but says nothing about their place in it.
    EXPECT_NE(report.find("998"), std::string::npos);
    EXPECT_NE(report.find("663"), std::string::npos);
}
