// The RHC two-stage appraisal run from each source: the same sample as a text file, a workbook
// and a database gives the same figures, and those figures are the estimator's of Rao, Hartley
// and Cochran (1962) as tests/stats/reference/rhc_variance.py computes them in exact arithmetic
// (its case "the fixture sample").  Bad sources are refused with a message naming the unit.
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_run.h"

#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::variable;
using test_support::fixturePath;

// Takes the place of the user during a run: each layout question is answered from a field that a
// test may change beforehand, and each call is counted. The counts let a test tell whether the run
// got as far as the summary screens. They are not reset, so each run needs its own object.
class ScriptedDialogs : public RhcTwoStageRunDialogs {
public:
    std::optional<datasources::ColumnDataLayout> askTextLayout() override {
        ++textLayouts;
        return layout;
    }
    std::optional<RhcExcelLayout> askExcelLayout() override {
        ++excelLayouts;
        return excel;
    }
    void showDataSummary() override { ++dataSummaries; }
    void showUnitSummary() override { ++unitSummaries; }

    // By default a text record has three values, with the examined one second and the audited one
    // third.
    std::optional<datasources::ColumnDataLayout> layout = datasources::ColumnDataLayout{3, 2, 3};
    // The unit sheet and the top cell of its six columns come first, then the item sheet with the
    // cells where the examined and the audited values begin.
    std::optional<RhcExcelLayout> excel =
        RhcExcelLayout{"PU", {"A2", "B2", "C2", "D2", "E2", "F2"}, "Data", "B2", "C2"};
    int textLayouts = 0, excelLayouts = 0, dataSummaries = 0, unitSummaries = 0;
};

// The other two requests start from this one, so a change to the count, the format or the audit
// name here reaches all three sources.
RhcTwoStageRequest textRequest(const std::string& items = "rhc_two_stage/items.txt") {
    RhcTwoStageRequest r;
    r.auditName = "CLINICS";
    r.sampleCountText = "3";
    r.format = state::DataFormatCode::ExaminedAudited;
    r.source = SampleSourceKind::TextFile;
    r.dataFileChosen = r.unitFileChosen = true;
    r.dataPath = fixturePath(items);
    r.unitPath = fixturePath("rhc_two_stage/primary_units.txt");
    return r;
}

RhcTwoStageRequest workbookRequest() {
    RhcTwoStageRequest r = textRequest();
    r.source = SampleSourceKind::Workbook;
    r.dataPath = fixturePath("rhc_two_stage/sample.xlsx");
    // The units come from the workbook itself, so no unit file is marked as chosen. The path
    // copied from the text request stays set but must not be needed.
    r.unitFileChosen = false;
    return r;
}

RhcTwoStageRequest databaseRequest() {
    RhcTwoStageRequest r = textRequest();
    r.source = SampleSourceKind::Database;
    r.dataPath = fixturePath("rhc_two_stage/sample.sqlite");
    r.unitFileChosen = false;
    r.unitTable = "Primary Units";
    // The order carries the meaning: unit name, secondary units in the universe, secondary units
    // sampled, unit size, group size, units in the group.
    r.unitFields = {"PUID", "SECUNIV", "SECSAMP", "PUSIZE", "GRPSIZE", "INGROUP"};
    r.dataTable = "Items";
    r.roles = {"EXAM", "AUD", ""};
    return r;
}

void expectClose(double actual, double expected) {
    // The tolerance is relative, one part in 10^12, with a floor of 1e-9 that applies to expected
    // values below 1,000. An estimate of 36,895.83 may be off by about 3.7e-8, a variance of
    // 234,927,558 by about 2.3e-4, and an expected zero by 1e-9.
    EXPECT_NEAR(actual, expected, std::max(1e-9, std::fabs(expected) * 1e-12));
}

// The reference figures (rhc_variance.py, "two stages, the fixture sample").
struct KindExpected {
    // The total is within plus between, the standard error is its square root, and the precision
    // is that times the 95% z-value. The three unitWithin figures add up to within: 1,470,000 +
    // 1,375 + 5,800,000 = 7,271,375.
    double estimate, within, between, total, standardError, precision95;
    std::array<double, 3> unitWithin;
};
// The rows are examined, audited and difference, in the order of the run's kinds. The estimates
// subtract across the rows, 36,895.83 - 34,629.17 = 2,266.67, but the variances do not, so the
// third row needs figures of its own.
const std::array<KindExpected, 3> kExpected = {{
    {36895.83333333333333,
     7271375,
     227656183.2264957265,
     234927558.2264957265,
     15327.34674451177563,
     30041.04759779949713,
     {1470000, 1375, 5800000}},
    {34629.16666666666667,
     3170833.333333333333,
     203611311.4316239316,
     206782144.7649572650,
     14379.92158410320626,
     28184.12840535166887,
     {1070000, 12833.33333333333333, 2088000}},
    {2266.666666666666667,
     979458.3333333333333,
     700854.7008547008547,
     1680313.034188034188,
     1296.268889616669844,
     2540.640337928329660,
     {40000, 11458.33333333333333, 928000}},
}};

TEST(RhcTwoStageRun, EachSourceGivesTheReferenceFigures) {
    for (const auto& request : {textRequest(), workbookRequest(), databaseRequest()}) {
        SCOPED_TRACE(request.dataPath);
        // The state and the dialogs are made anew for each source, so no stored figure or count
        // from one source can satisfy the checks of the next.
        state::ProgramState state;
        ScriptedDialogs dialogs;
        auto run = runRhcTwoStageAppraisal(request, dialogs, nullptr, state);
        ASSERT_TRUE(run.ok()) << run.error();
        EXPECT_EQ(dialogs.dataSummaries, 1);
        EXPECT_EQ(dialogs.unitSummaries, 1);
        // An ASSERT, because the loop below indexes the kinds and must not run past them.
        ASSERT_EQ(run->kindCount(), 3U);
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& e = run->kinds[k];
            const auto& x = kExpected[k];
            expectClose(e.estimate, x.estimate);
            expectClose(e.within, x.within);
            expectClose(e.between, x.between);
            expectClose(e.totalVariance, x.total);
            expectClose(e.standardError, x.standardError);
            expectClose(e.limits[2].precision, x.precision95);
            for (std::size_t i = 0; i < 3; ++i) {
                expectClose(e.units[i].within, x.unitWithin[i]);
            }
            // Stored for the results form: row 0 overall, rows 1..n the units.
            expectClose(state.variable.PointEstimate.get(0, k + 1), x.estimate);
            // The stored tables number the kinds from 1 while the run's array starts at 0, hence k
            // + 1.
            expectClose(state.variable.GroupStdErr.get(0, k + 1), x.standardError);
            expectClose(state.rhc.RHCTotalVariance.get(0, k + 1), x.total);
            expectClose(state.variable.UpperLimit95.get(0, k + 1), x.estimate + x.precision95);
        }
        // The groups hold 3 + 2 + 4 = 9 primary units. The total of 9 in row 0 of the sample sizes
        // is a different sum, the 4 + 3 + 2 items.
        EXPECT_EQ(run->populationUnitCount(), 9);
        EXPECT_EQ(state.rhc.FrameSize, 9.0);
        EXPECT_EQ(state.rhc.PUSampleCount, 3);
        // Only the 12 characters of the name are compared, because the text file's names keep a
        // trailing blank.
        EXPECT_EQ(state.rhc.PrimaryUnitId.at(2).substr(0, 12), "South Clinic");
        EXPECT_EQ(state.variable.GroupSampleSize.get(0), 9);
        EXPECT_EQ(state.variable.GroupUniverseSize.get(0), 125);
        EXPECT_EQ(state.rhc.PUGroupCount.at(0), 9);
        EXPECT_EQ(state.rhc.PUValueSum.at(2)[3], 0.0);              // +5, -5, 0
        EXPECT_EQ(state.variable.GroupNonzeroCount.get(2, 3), 2.0); // the two nonzero differences
        expectClose(state.variable.GroupMean.get(1, 1), 62.5);
    }
}

TEST(RhcTwoStageRun, OneColumnIsKindOne) {
    // The audited values alone (format 2): the figures are the audited ones, under kind 1.
    RhcTwoStageRequest request = textRequest();
    // The layout further down must agree with this format: its first position is that of the
    // single column, here the third value of the record, and the second position is left out.
    request.format = state::DataFormatCode::Audited;
    state::ProgramState state;
    ScriptedDialogs dialogs;
    dialogs.layout = datasources::ColumnDataLayout{3, 3, std::nullopt};
    auto run = runRhcTwoStageAppraisal(request, dialogs, nullptr, state);
    ASSERT_TRUE(run.ok()) << run.error();
    ASSERT_EQ(run->kindCount(), 1U);
    expectClose(run->kinds[0].totalVariance, kExpected[1].total);
    expectClose(state.variable.PointEstimate.get(0, 1), kExpected[1].estimate);
    // A single column fills kind 1 alone, so kind 2 keeps the zero of a fresh state.
    EXPECT_EQ(state.variable.PointEstimate.get(0, 2), 0.0);
}

TEST(RhcTwoStageRun, RefusalsNameWhatIsWrong) {
    struct Case {
        RhcTwoStageRequest request;
        // An empty message means that the run must fail but its wording is not compared.
        std::string message;
    };
    std::vector<Case> cases;
    auto r = textRequest();
    r.dataFileChosen = false;
    cases.push_back({r, "A data file was not specified."});
    r = textRequest();
    r.unitFileChosen = false;
    cases.push_back({r, "A primary unit file was not specified."});
    r = workbookRequest(); // a workbook holds the primary units itself
    r.dataFileChosen = false;
    cases.push_back({r, "A data file was not specified."});
    for (const char* count : {"", "0"}) {
        r = textRequest();
        r.sampleCountText = count;
        cases.push_back({r, "The number of primary units in the sample must be positive."});
    }
    r = textRequest();
    r.sampleCountText = "3001";
    cases.push_back({r, "The number of primary units in the sample must be less than 3,000."});
    r = textRequest();
    r.sampleCountText = "1";
    cases.push_back({r, kRhcAtLeastTwoPrimaryUnits});
    r = textRequest();
    // The unit file holds three units, so asking for four runs out of units.
    r.sampleCountText = "4";
    cases.push_back({r, "The number of primary units in your input file is less than that "
                        "specified in the Number of Primary Units in the Sample box."});
    // The sample sizes 4 + 3 + 2 allow nine items, so the tenth record is the first one too many.
    // The short file fails the other way, with one item left for unit 3 where two are needed.
    r = textRequest("rhc_two_stage/items_long.txt");
    cases.push_back({r, "The sample data hold more items than the primary units' sample sizes add "
                        "up to (9).  The first item too many is in record 10."});
    r = textRequest("rhc_two_stage/items_short.txt");
    cases.push_back({r, "The sample data hold 1 item for primary unit 3, whose sample size is 2."});
    r = textRequest();
    r.unitPath = fixturePath("rhc_two_stage/no-such-file.txt");
    cases.push_back({r, "The program cannot open your primary unit file."});
    r = databaseRequest();
    r.dataTable = "No Table";
    cases.push_back({r, ""}); // the database reader's own message
    for (const auto& c : cases) {
        state::ProgramState state;
        ScriptedDialogs dialogs;
        auto run = runRhcTwoStageAppraisal(c.request, dialogs, nullptr, state);
        // An ASSERT inside the loop ends the whole test at the first case that is wrongly
        // accepted, so the later cases are then not tried.
        ASSERT_FALSE(run.ok()) << c.message;
        if (!c.message.empty()) {
            EXPECT_EQ(run.error(), c.message);
        }
        EXPECT_EQ(dialogs.dataSummaries, 0) << c.message; // nothing computed from partial data
    }
}

// A database that may not be opened: the primary-unit table is the first thing read from it, so
// the message names the primary unit file database.
TEST(RhcTwoStageRun, ADatabaseThatCannotBeOpenedIsNamedAsThePrimaryUnitFileDatabase) {
    // File permissions do not hold back the superuser, so the refusal could not be produced there.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may read any file";
    }
    test_support::TemporaryFolder folder;
    RhcTwoStageRequest r = databaseRequest();
    // The permissions are taken from a copy, which leaves the shared fixture readable for the
    // other tests.
    r.dataPath = folder.file("sample.sqlite");
    test_support::writeWholeFile(
        r.dataPath, test_support::readWholeFile(fixturePath("rhc_two_stage/sample.sqlite")));
    ASSERT_EQ(::chmod(r.dataPath.c_str(), 0), 0);
    state::ProgramState state;
    ScriptedDialogs dialogs;
    auto run = runRhcTwoStageAppraisal(r, dialogs, nullptr, state);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error(),
              "The program cannot obtain access to your primary unit file database.  Return to "
              "Access, locate this database, right click on the database, and select "
              "Properties.  Remove the check alongside Read Only.");
    EXPECT_EQ(dialogs.dataSummaries, 0);
}

TEST(RhcTwoStageRun, OneColumnFromADatabase) {
    RhcTwoStageRequest r = databaseRequest();
    r.sampleCountText = "3";
    r.format = state::DataFormatCode::Examined;
    // With a database the column is picked by its role and not by a text layout. Naming the
    // examined field alone must give the same estimate as the examined kind of the two-column run.
    r.roles = {"EXAM", "", ""};
    state::ProgramState state;
    ScriptedDialogs dialogs;
    auto run = runRhcTwoStageAppraisal(r, dialogs, nullptr, state);
    ASSERT_TRUE(run.ok()) << run.error();
    expectClose(run->kinds[0].estimate, kExpected[0].estimate);
}

} // namespace
