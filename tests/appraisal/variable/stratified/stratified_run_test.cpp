/*
 * Runs the whole stratified appraisal from a request, over a text file, a database and a workbook,
 * and checks the error returned or the figures left behind. Requests stand for what a user would
 * enter, and a dialogs object answers the prompts and counts some of the calls made to it. Results
 * land in a program state that is shared by the process, so it is reset before each test. Text
 * file requests also depend on stratum sizes placed in that state beforehand.
 */
#include "appraisal/variable/stratified/stratified_run.h"

#include "platform/database/database.h"
#include "state/program_state.h"
#include "support/core/accepting_dialogs.h"
#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::state::DataFormatCode;
using tolvane::test_support::AcceptingDialogs;
using tolvane::test_support::TemporaryFolder;
namespace database = tolvane::platform::database;

class StratifiedRun : public ::testing::Test {
protected:
    // The program state outlives the fixture object, so without this reset the sizes and results
    // of one test would still be there in the next.
    void SetUp() override { tolvane::state::resetProgramState(); }

    // Besides returning a request, this writes the stratum sizes into the global program state, as
    // though the universe file had been read. It has to run after the reset in SetUp, which would
    // otherwise wipe the sizes.
    StratifiedRequest textRequest(const std::string& dataPath) {
        StratifiedRequest request;
        request.strataText = "2";
        request.dataFileChosen = true;
        request.universeFileChosen = true;
        request.source = SampleSourceKind::TextFile;
        request.dataPath = dataPath;
        auto& sizes = tolvane::state::programState().stratified.UniverseFileSizes;
        // Universe and sample size per stratum: 4 of 100 items, then 2 of 50.
        sizes = {{100, 4}, {50, 2}};
        return request;
    }

    TemporaryFolder folder;
    AcceptingDialogs dialogs{{2, 2, std::nullopt}, std::nullopt};
};

TEST_F(StratifiedRun, RefusesAMissingDataFileAndClearsEarlierResults) {
    auto& state = tolvane::state::programState();
    // A leftover figure is planted so that the zero expected below proves that a refused run
    // clears old results and does not leave them looking current.
    state.variable.PointEstimate.at(0, 1) = 99;
    const auto run = runStratifiedAppraisal(textRequest((folder.path() / "none.txt").string()),
                                            dialogs, nullptr, state);
    ASSERT_FALSE(run);
    EXPECT_EQ(run.error(), "The program cannot open your input file.");
    EXPECT_EQ(state.variable.PointEstimate.get(0, 1), 0);
    // A run that fails on its data file must not get as far as showing a summary.
    EXPECT_EQ(dialogs.summaries, 0);
}

// The texts 1 and 51 sit just outside the accepted range of 2 to 50, and an empty box has a
// message of its own.
TEST_F(StratifiedRun, RefusesANumberOfStrataOutsideTwoToFifty) {
    auto& state = tolvane::state::programState();
    for (const auto& [text, message] :
         {std::pair{"", kEnterNumberOfStrata}, std::pair{"1", kStrataAtLeastTwo},
          std::pair{"51", kStrataAtMostFifty}}) {
        StratifiedRequest request = textRequest("");
        request.strataText = text;
        const auto run = runStratifiedAppraisal(request, dialogs, nullptr, state);
        ASSERT_FALSE(run);
        EXPECT_EQ(run.error(), message);
    }
}

// Group 0 holds the overall figures and groups 1 and 2 the strata, so the estimate 500 at group 2
// is the mean 10 times the universe 50.
TEST_F(StratifiedRun, StoresTheStratifiedFiguresInTheResultsArrays) {
    const std::string data = (folder.path() / "data.txt").string();
    // Each line holds an item number and a value, with nothing that names a stratum. The sample
    // sizes 4 and 2 split the file by position: the first four lines belong to stratum 1 and the
    // last two to stratum 2.
    tolvane::test_support::writeWholeFile(data, "1 10\n2 20\n3 30\n4 40\n5 5\n6 15\n");
    auto& state = tolvane::state::programState();
    const auto run = runStratifiedAppraisal(textRequest(data), dialogs, nullptr, state);
    ASSERT_TRUE(run) << run.error();
    EXPECT_EQ(state.variable.SampleSize, 6);
    EXPECT_EQ(state.variable.SumExamined, 120);
    EXPECT_EQ(state.variable.GroupUniverseSize.get(0), 150);
    EXPECT_EQ(state.variable.PointEstimate.get(0, 1), 3000);
    EXPECT_EQ(state.variable.PointEstimate.get(2, 1), 500);
    EXPECT_NEAR(state.variable.GroupStdErr.get(0, 1), 678.233, 5e-4);
    EXPECT_EQ(state.stratified.StratumT[2][0], 3.077683537175);
    // This is the 95% t-value for one degree of freedom, that of stratum 2 with its two items;
    // stratum 1 has three and would give 3.182446305284.
    EXPECT_EQ(state.variable.TValue95, 12.706204736175);
}

// A value field holding text in the second record of the data table.
TEST_F(StratifiedRun, NamesTheDatabaseRecordThatHoldsNoNumber) {
    const std::string path = (folder.path() / "strata.sqlite").string();
    auto db = database::createDatabase(path);
    ASSERT_TRUE(db);
    using database::FieldType;
    ASSERT_TRUE((*db)->replaceTable(
        "Strata", {{"U", FieldType::Long}, {"S", FieldType::Long}},
        {{std::int64_t{10}, std::int64_t{2}}, {std::int64_t{10}, std::int64_t{2}}}));
    ASSERT_TRUE((*db)->replaceTable("Items", {{"V", FieldType::Text}},
                                    {{std::string("1")}, {std::string("two")}}));
    // Releases the database object held inside the result, so the connection is given up before
    // the run opens the same file by its path.
    db->reset();
    StratifiedRequest request;
    request.strataText = "2";
    request.dataFileChosen = true;
    request.source = SampleSourceKind::Database;
    request.dataPath = path;
    request.dataTable = "Items";
    request.universeTable = "Strata";
    // Only the first role names a field, the one holding the examined value.
    request.roles = {"V", "", ""};
    request.universeField = "U";
    request.sampleField = "S";
    const auto run =
        runStratifiedAppraisal(request, dialogs, nullptr, tolvane::state::programState());
    ASSERT_FALSE(run);
    EXPECT_EQ(run.error(), "The program had trouble reading your Access data file in line 2.  "
                           "The field \"V\" of record 2 holds \"two\", which is not a number.");
}

// The worked example's workbook read with its second values looked for in the empty column C.
TEST_F(StratifiedRun, AnEmptySecondValueCellNamesItsCellAndClearsTheAddresses) {
    StratifiedRequest request;
    request.strataText = "2";
    request.dataFileChosen = true;
    request.source = SampleSourceKind::Workbook;
    request.format = DataFormatCode::ExaminedAudited;
    request.dataPath = std::string(TOLVANE_FIXTURES_DIR) + "/stratified/worked_example.xlsx";
    // The first sheet and its two cells locate the stratum sizes, the second sheet and its two
    // cells the item values. The refused cell is in row 2 and column 3: the row comes from B2 and
    // the column from C9, so the 9 has no effect.
    dialogs.excelLayout =
        tolvane::datasources::ExcelCellAddressLayout{"Strata", "A1", "B1", "Items", "B2", "C9"};
    auto run = runStratifiedAppraisal(request, dialogs, nullptr, tolvane::state::programState());
    ASSERT_FALSE(run);
    EXPECT_EQ(run.error(), "The cell in row 2 and in column 3 is empty.  This is not compatible "
                           "with your specified data format.");
    // The counter is checked before the second run, so it belongs to the refused run alone.
    EXPECT_EQ(dialogs.clearedAddresses, 1);

    // With the audited values in column D the same workbook gives the worked example.
    dialogs.excelLayout->secondValueCell = "D1";
    run = runStratifiedAppraisal(request, dialogs, nullptr, tolvane::state::programState());
    ASSERT_TRUE(run) << run.error();
    // Entry 0 holds the estimate from the examined values and entry 1 the one from the audited
    // values.
    EXPECT_DOUBLE_EQ(run->overall[0].pointEstimate, 3000);
    EXPECT_DOUBLE_EQ(run->overall[1].pointEstimate, 2850);
}

} // namespace
