/*
 * Runs the whole three-stage appraisal, from typed counts and a chosen source to the figures left
 * in the program state. Each test takes a request from baseRequest, passes it to
 * runThreeStageAppraisal with FixtureDialogs standing in for the user, and checks the returned
 * result or message and the state. The state is one global object, so SetUp resets it before each
 * test and raises the three file flags a text source needs. Refusals are checked by their exact
 * message, and checkThreeStageCounts is also tested alone.
 */
#include "appraisal/variable/three_stage/three_stage_run.h"

#include "state/program_state.h"
#include "support/core/fixtures.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::ColumnDataLayout;
using tolvane::state::DataFormatCode;
using tolvane::test_support::fixturePath;

// Answers the run's dialogs as a user who describes the fixtures correctly.
class FixtureDialogs : public ThreeStageRunDialogs {
public:
    // Returns whatever the test last put in layout, so a test sets that field before it starts a
    // run.
    std::optional<ColumnDataLayout> askTextLayout() override {
        ++textLayouts;
        return layout;
    }
    std::optional<ThreeStageExcelLayout> askExcelLayout() override {
        ThreeStageExcelLayout l;
        // For each of the two unit sheets, the sheet name is followed by the cells where its three
        // columns start.
        l.units = {"Primary", "A2", "B2", "C2", "Secondary", "B5", "C5", "D5"};
        l.dataSheet = "Items";
        l.firstValueCell = "B2";
        // The second column starts in row 9 and the first in row 2, so values pair by their
        // position in each column and not by a shared row. One-column runs get the same answer and
        // still give the right figures.
        l.secondValueCell = "D9";
        return l;
    }
    // The number of columns in the file, the column of the first value and the column of the
    // second, counted from 1; the last is empty for one-column data.
    ColumnDataLayout layout{3, 2, 3};
    int textLayouts = 0;
};

class ThreeStageRun : public ::testing::Test {
protected:
    void SetUp() override {
        tolvane::state::resetProgramState();
        auto& flags = tolvane::state::programState().threeStage;
        // Without these a text run is refused before it reads a file. Tests of the flags lower
        // them again one by one.
        flags.PrimaryFileChosen = flags.SecondaryFileChosen = flags.ThreeStageDataFileChosen = true;
    }

    static ThreeStageRequest baseRequest(SampleSourceKind source, DataFormatCode format) {
        ThreeStageRequest r;
        // The counts are text, as typed, so the run's own parsing and checks are part of what is
        // tested.
        r.universeText = "10";
        r.sampleText = "2";
        r.format = format;
        r.source = source;
        switch (source) {
        case SampleSourceKind::TextFile:
            // A text source needs three files, while the workbook and the database each hold the
            // units and the items under one path.
            r.primaryPath = fixturePath("three_stage/worked_example_primary_units.txt");
            r.secondaryPath = fixturePath("three_stage/worked_example_secondary_units.txt");
            r.dataPath = fixturePath("three_stage/worked_example_items.txt");
            break;
        case SampleSourceKind::Workbook:
            r.primaryPath = fixturePath("three_stage/worked_example.xlsx");
            break;
        case SampleSourceKind::Database:
            r.primaryPath = fixturePath("three_stage/worked_example.sqlite");
            r.tables = {"Primary Units",   "PUID", "SUUNIV",  "SUSAMP",
                        "Secondary Units", "SUID", "TSUUNIV", "TSUSAMP"};
            r.dataTable = "Items";
            // The audited field is named only for the two-column format.
            r.roles = {"EXAM", format == DataFormatCode::Examined ? "" : "AUD", ""};
            break;
        case SampleSourceKind::None:
            break;
        }
        return r;
    }

    FixtureDialogs dialogs;
};

// The same sample from three text files, a workbook and a database gives the worked example's
// figures (estimate 392.5, standard error 56.0245481909; see three_stage_estimate_test.cpp) and
// the same state.
TEST_F(ThreeStageRun, GivesTheWorkedExampleFromEverySource) {
    for (const auto source :
         {SampleSourceKind::TextFile, SampleSourceKind::Workbook, SampleSourceKind::Database}) {
        for (const auto format : {DataFormatCode::Examined, DataFormatCode::ExaminedAudited}) {
            // Each combination starts from a fresh state, so figures left by the previous source
            // cannot satisfy the checks below.
            tolvane::state::resetProgramState();
            SetUp();
            auto& state = tolvane::state::programState();
            // The explicit optional<int> gives both branches of the conditional a common type,
            // which std::nullopt and a plain 3 do not have.
            dialogs.layout = ColumnDataLayout{
                3, 2, format == DataFormatCode::Examined ? std::nullopt : std::optional<int>(3)};
            const auto run =
                runThreeStageAppraisal(baseRequest(source, format), dialogs, nullptr, state);
            ASSERT_TRUE(run) << static_cast<int>(source) << ": " << run.error();
            // Row 0 holds the overall figures and the second index is the kind, counted from 1:
            // examined, audited, difference.
            EXPECT_NEAR(state.variable.PointEstimate.get(0, 1), 392.5, 1e-9);
            EXPECT_NEAR(state.variable.GroupStdErr.get(0, 1), 56.0245481909, 1e-9);
            EXPECT_NEAR(state.variable.LowerLimit80.get(0, 1), 320.7016525569, 1e-9);
            EXPECT_EQ(state.threeStage.SUSampleCount, 4);
            EXPECT_EQ(state.threeStage.TSUUniverseCount, 17);
            // Positions count from 1 here: primary unit 2 owns secondary units 3 and 4.
            EXPECT_EQ(state.threeStage.PUSecondaryRange[2], (std::array<std::int64_t, 2>{3, 4}));
            EXPECT_DOUBLE_EQ(state.threeStage.ThreeStagePUSummary[2][5][1], 34.5);
            EXPECT_DOUBLE_EQ(state.threeStage.ThreeStagePUValue[1][1], 11);
            EXPECT_EQ(state.variable.GroupUniverseSize.get(2), 6);
            // Rows from 1 up hold the secondary units in sample order; unit 3 has mean 5 and
            // universe 4, so 20.
            EXPECT_DOUBLE_EQ(state.variable.PointEstimate.get(3, 1), 20);
            EXPECT_EQ(state.InputCaller, tolvane::state::InputCallerCode::ThreeStage);
            if (format == DataFormatCode::ExaminedAudited) {
                // Each audited value is 1 less: the total falls by the estimated item count,
                // (10 / 2) x (4/2 x (5 + 6) + 3/2 x (4 + 2)) = 155; the differences are all 1.
                EXPECT_NEAR(state.variable.PointEstimate.get(0, 2), 392.5 - 155, 1e-9);
                EXPECT_NEAR(state.variable.PointEstimate.get(0, 3), 155, 1e-9);
            }
        }
    }
}

TEST_F(ThreeStageRun, ChecksTheFileFlagsOfATextSourceOnly) {
    auto& state = tolvane::state::programState();
    // Only this flag is lowered, so the message must come from it. It stays lowered for the
    // workbook run that follows.
    state.threeStage.SecondaryFileChosen = false;
    const auto text = runThreeStageAppraisal(
        baseRequest(SampleSourceKind::TextFile, DataFormatCode::Examined), dialogs, nullptr, state);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error(), kSecondaryFileNotOpened);
    // A flag left by an earlier text run does not refuse a workbook.
    EXPECT_TRUE(
        runThreeStageAppraisal(baseRequest(SampleSourceKind::Workbook, DataFormatCode::Examined),
                               dialogs, nullptr, state));
    struct Case {
        bool primary, secondary, data;
        const char* message;
    };
    // Each case sets all three flags, since the state carries over from one case to the next, and
    // lowers just one.
    for (const Case& c : {Case{false, true, true, kPrimaryFileNotOpened},
                          Case{true, true, false, kDataFileNotOpened}}) {
        state.threeStage.PrimaryFileChosen = c.primary;
        state.threeStage.SecondaryFileChosen = c.secondary;
        state.threeStage.ThreeStageDataFileChosen = c.data;
        const auto r = runThreeStageAppraisal(
            baseRequest(SampleSourceKind::TextFile, DataFormatCode::Examined), dialogs, nullptr,
            state);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), c.message);
    }
}

TEST_F(ThreeStageRun, RefusesCountsThatGiveNoVarianceAndLeavesEarlierResults) {
    auto& state = tolvane::state::programState();
    // A marker in the place of the overall estimate: a refused run that wrote any figure there
    // would replace the 99.
    state.variable.PointEstimate.at(0, 1) = 99;
    struct Case {
        const char* universe;
        const char* sample;
        std::string message;
    };
    // Each pair fails one limit: 51 of 100 is within its universe but above fifty, and 30001 is
    // one above the largest universe. Samples of 1 and 0 pass the limits on counts and are refused
    // by the rule of two primary units.
    const Case cases[] = {
        {"10", "1", kAtLeastTwoPrimaryUnits}, {"10", "0", kAtLeastTwoPrimaryUnits},
        {"100", "51", kSampleAtMostFifty},    {"1", "2", kSampleAboveUniverse},
        {"30001", "2", kUniverseAtMost30000},
    };
    for (const auto& c : cases) {
        auto request = baseRequest(SampleSourceKind::TextFile, DataFormatCode::Examined);
        request.universeText = c.universe;
        request.sampleText = c.sample;
        const auto r = runThreeStageAppraisal(request, dialogs, nullptr, state);
        ASSERT_FALSE(r) << c.sample;
        EXPECT_EQ(r.error(), c.message);
    }
    EXPECT_EQ(state.variable.PointEstimate.get(0, 1), 99);
}

// The fault mended: a data table with fewer records than the sample ends with a message naming
// the secondary unit left short, not with figures from part of the sample.
TEST_F(ThreeStageRun, RefusesADataTableShorterThanTheSample) {
    // Items are dealt out in order, two to each secondary unit, so the shortage shows at the last
    // one: unit 4 should have items 7 and 8 and gets only item 7.
    auto request = baseRequest(SampleSourceKind::Database, DataFormatCode::Examined);
    request.dataTable = "Short Items";
    const auto r =
        runThreeStageAppraisal(request, dialogs, nullptr, tolvane::state::programState());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "The sample data hold 1 item for secondary unit 4, whose sample size "
                         "is 2.");
}

TEST_F(ThreeStageRun, ReadsOnlyTheItemsTheSampleHolds) {
    tolvane::test_support::TemporaryFolder folder;
    const std::string data = (folder.path() / "items.txt").string();
    {
        std::FILE* f = std::fopen(data.c_str(), "w");
        // Each line is a number, the examined value and the audited value. The sample holds 4 x 2
        // = 8 items, so the ninth line with its 1000 must be left unread; taken in, it would
        // change the estimate.
        std::fputs("1 1 0\n2 3 2\n3 2 1\n4 2 1\n5 4 3\n6 6 5\n7 1 0\n8 2 1\n9 1000 0\n", f);
        std::fclose(f);
    }
    auto request = baseRequest(SampleSourceKind::TextFile, DataFormatCode::Examined);
    request.dataPath = data;
    dialogs.layout = ColumnDataLayout{3, 2, std::nullopt};
    const auto r =
        runThreeStageAppraisal(request, dialogs, nullptr, tolvane::state::programState());
    ASSERT_TRUE(r) << r.error();
    // The run returns the results as well as storing them, so the estimate can be read here
    // without the state.
    EXPECT_NEAR(r->overall[0].estimate, 392.5, 1e-9);
}

// Damaged data in every source: the message names the line, the row, or the primary unit whose
// item it is (item 5 belongs to secondary unit 3 of primary unit 2).
TEST_F(ThreeStageRun, RefusesDamagedSampleData) {
    tolvane::test_support::TemporaryFolder folder;
    // Writes one damaged file into the temporary folder and returns its path. The cases run later,
    // in the loop, so the folder has to stay in scope until then.
    const auto write = [&](const char* name, const char* text) {
        const std::string path = (folder.path() / name).string();
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        return path;
    };
    struct Case {
        ThreeStageRequest request;
        ColumnDataLayout layout;
        std::string message;
    };
    std::vector<Case> cases;
    auto text = baseRequest(SampleSourceKind::TextFile, DataFormatCode::Examined);
    text.dataPath = write("word.txt", "1 1 0\n2 3 2\n3 2 1\n4 2 1\n5 x 3\n6 6 5\n7 1 0\n8 2 1\n");
    cases.push_back(
        {text,
         {3, 2, std::nullopt},
         "The program had trouble reading your input file.  Line 5 holds \"x\", which is not a "
         "number."});
    // The same damaged file with a layout of 0 columns: the expected message is about the layout,
    // so that check comes before the data are read.
    cases.push_back({text, {0, 2, std::nullopt}, tolvane::datasources::kColumnsAtLeastOne});
    auto pairs = baseRequest(SampleSourceKind::TextFile, DataFormatCode::ExaminedAudited);
    pairs.dataPath =
        write("pairs.txt", "1 1 0\n2 3 2\n3 2 3E33\n4 2 1\n5 4 3\n6 6 5\n7 1 0\n8 2 1\n");
    cases.push_back({pairs, {3, 2, 3}, "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY GROUP 1"});
    cases.push_back({baseRequest(SampleSourceKind::Database, DataFormatCode::Examined),
                     {},
                     "A data value for primary unit 2 is not a valid numeric value.  The field "
                     "\"EXAM\" of record 5 holds \"five\", which is not a number."});
    // The table name is changed on the copy already in the list; another case pushed before this
    // line would receive it instead.
    cases.back().request.dataTable = "Word Items";
    cases.push_back({baseRequest(SampleSourceKind::Database, DataFormatCode::Examined),
                     {},
                     "You have an invalid data value for primary unit 2"});
    cases.back().request.dataTable = "Empty Items";
    for (const auto& c : cases) {
        // The layout travels with the case because the dialogs, not the request, supply it.
        dialogs.layout = c.layout;
        const auto r =
            runThreeStageAppraisal(c.request, dialogs, nullptr, tolvane::state::programState());
        ASSERT_FALSE(r) << c.message;
        EXPECT_EQ(r.error(), c.message);
    }
    // The workbook's fifth item, in row 6 of its sheet, is a word.
    class BadSheet : public FixtureDialogs {
    public:
        std::optional<ThreeStageExcelLayout> askExcelLayout() override {
            // Takes the fixture's answer and changes only the sheet, so the cell addresses still
            // fit. The base version returns a value in every call, so the optional can be used
            // without a test.
            auto l = FixtureDialogs::askExcelLayout();
            l->dataSheet = "Bad Items";
            return l;
        }
    } bad;
    // Values start at B2, so the fifth item is in row 2 + 4 = 6, the row and cell the message must
    // name.
    const auto r =
        runThreeStageAppraisal(baseRequest(SampleSourceKind::Workbook, DataFormatCode::Examined),
                               bad, nullptr, tolvane::state::programState());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "A data value in spreadsheet line 6 is not a valid numeric value.  The "
                         "cell B6 holds \"five\", which is not a number.");
}

// Where several rules could apply, the message shows which comes first: a blank universe is
// reported before a sample of 9 is compared with it. Both 30000 and 50 are allowed. Text that is
// no number, such as a lone point or 1.2.3, gets the message for the upper limit of its box. A
// sample of 0 passes here, though the full run refuses it.
TEST(ThreeStageCounts, AreCheckedInTheirOrder) {
    struct Case {
        const char* universe;
        const char* sample;
        std::optional<std::string> message;
        // True when the fault is laid to the universe box and false for the sample box. A sample
        // above the universe counts against the universe. The value is not compared where no
        // message is expected.
        bool universeBox;
    };
    const Case cases[] = {
        {"5", "9", std::string(kSampleAboveUniverse), true},
        {"", "9", std::string(kSpecifyUniverseCount), true},
        {"40", "", std::string(kSpecifySampleCount), false},
        {"30000", "50", std::nullopt, false},
        {"30000", "51", std::string(kSampleAtMostFifty), false},
        {"30001", "5", std::string(kUniverseAtMost30000), true},
        {"40", ".", std::string(kSampleAtMostFifty), false},
        {"1.2.3", "1", std::string(kUniverseAtMost30000), true},
        {"40", "0", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto failed = checkThreeStageCounts(c.universe, c.sample);
        // A mismatch ends the test here, so the expected message is dereferenced only where there
        // is one.
        ASSERT_EQ(failed.has_value(), c.message.has_value()) << c.universe << "/" << c.sample;
        if (failed) {
            EXPECT_EQ(failed->message, *c.message);
            EXPECT_EQ(failed->universeBox, c.universeBox);
        }
    }
}

} // namespace
