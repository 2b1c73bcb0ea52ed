/*
 * Runs the ratio appraisal end to end against scripted dialogs and checks the figures, the program
 * state it fills and the text of its refusals. Each test builds a request, hands it to
 * runRatioAppraisal with fresh dialogs and a fresh state, and looks at the returned result before
 * using what it holds. The expected numbers come either from one set of reference figures shared
 * by five input variants, or from samples of one or two items small enough to work out by hand.
 * Text samples are written to a temporary folder that outlives the runs reading them, while the
 * workbook and database samples are fixtures.
 */
#include "appraisal/variable/unrestricted/ratio_run.h"

#include "reports/capturing_printer.h"
#include "support/core/fixtures.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::DataFormatCode;
using tolvane::state::ProgramState;
using tolvane::test_support::fixturePath;
using tolvane::test_support::TemporaryFolder;

// Answers the run's dialogs as a user would and records what the run asked.
class ScriptedDialogs : public RatioRunDialogs {
public:
    // An empty optional stands for Cancel, here and in fieldNames, so a test cancels a box by
    // resetting its answer.
    std::optional<std::string> table = "Sample";
    bool generic = true;
    std::vector<std::optional<std::string>> fieldNames;
    std::vector<std::string> prompts;
    int summariesShown = 0;

    std::optional<std::string> askTableName() override { return table; }
    bool fieldNamesAreGeneric() override { return generic; }
    std::optional<std::string> askFieldName(const std::string& prompt) override {
        // The prompt is recorded before the answer is looked up, so the first call sees size 1 and
        // takes fieldNames[0], the second takes fieldNames[1]. A prompt beyond the scripted
        // answers makes at() throw, which fails the test instead of passing unnoticed.
        prompts.push_back(prompt);
        auto answer = fieldNames.at(prompts.size() - 1);
        return answer;
    }
    bool showDataSummary() override {
        // Counted rather than flagged, so that a test can tell one showing from two, and a run
        // that stopped early from one that reached the summary.
        ++summariesShown;
        return true;
    }
};

// Fills in a complete request, so that a test of a refusal needs to spoil just one input. The
// universe size and the examined total are given as text, the total with a thousands comma, which
// the run has to read as 110000 for the reference figures to come out.
RatioRequest request(SampleSourceKind source, const std::string& path,
                     DataFormatCode format = DataFormatCode::ExaminedAudited) {
    RatioRequest r;
    // The flag follows the source, so passing None gives a request in which no source was chosen.
    r.inputs.sourceChosen = source != SampleSourceKind::None;
    r.inputs.formatChosen = true;
    r.inputs.universeSizeText = "600";
    r.inputs.examinedTotalText = "110,000";
    r.auditName = "RATIO";
    r.format = format;
    r.source = source;
    r.dataPath = path;
    return r;
}

// Each call writes a file of its own, so that requests built together keep their texts.
std::string writeText(const TemporaryFolder& folder, const std::string& text) {
    // Static, so the numbering runs on through the whole test program and a name is not reused
    // even when several tests or cases write files.
    static int count = 0;
    const std::string path =
        (folder.path() / ("sample" + std::to_string(++count) + ".txt")).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is returned to a caller that will read it.
    std::ofstream(path) << text;
    return path;
}

// Relative agreement to 1E-11: the reference prints ten decimals.
void expectNear(double actual, double expected) {
    // The fixed 1e-9 keeps the tolerance from shrinking to nothing for small figures: below 100 it
    // is the larger part, while for 110000 the relative part allows about 1.1e-6. The expected
    // value is streamed because a failure is reported at this line, not at the caller's.
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-11 + 1e-9) << "expected " << expected;
}

// The reference figures of tests/appraisal/variable/unrestricted/reference/ratio_estimates.py:
// the classical ratio estimator (Cochran, Sampling Techniques, 3rd ed., 1977, 6.2-6.4) for the
// six items of tests/fixtures/ratio, N = 600, X = 110,000, in 40-digit decimal arithmetic.
void expectReferenceFigures(const RatioRun& run) {
    const RatioResults& r = run.results;
    EXPECT_EQ(r.sampleSize, 6);
    EXPECT_EQ(r.universeSize, 600);
    const auto& examined = r.kinds[0];
    expectNear(examined.mean, 171.666666666667);
    expectNear(examined.stdDev, 92.987454350932);
    expectNear(examined.pointEstimate, 110000.0);
    // Exactly zero, not merely near it: the examined total is given in the request, so its
    // estimate carries no sampling error.
    EXPECT_EQ(examined.stdErrTotal, 0.0);
    const auto& audited = r.kinds[1];
    expectNear(audited.mean, 168.833333333333);
    expectNear(audited.stdDev, 93.617128062479);
    // The ratio is the audited sum over the examined sum, 1013 / 1030, and times 110,000 it gives
    // the point estimate on the next line.
    expectNear(audited.ratio, 0.983495145631068);
    expectNear(audited.pointEstimate, 108184.4660194175);
    expectNear(audited.stdErrTotal, 784.4508013039);
    // Divided by the standard error 784.45, the three precisions give about 1.476, 2.015 and
    // 2.571, the two-sided Student t values for 5 degrees of freedom at 80, 90 and 95 percent. The
    // limits are therefore ordered from narrowest to widest.
    expectNear(audited.limits[0].precision, 1157.7584247320);
    expectNear(audited.limits[1].precision, 1580.7063111272);
    expectNear(audited.limits[2].precision, 2016.4949807821);
    expectNear(audited.limits[1].lower, 106603.7597082903);
    expectNear(audited.limits[1].upper, 109765.1723305447);
    expectNear(audited.limits[2].lower, 106167.9710386353);
    expectNear(audited.limits[2].upper, 110200.9610001996);
    const auto& difference = r.kinds[2];
    expectNear(difference.mean, 2.833333333333);
    expectNear(difference.stdDev, 2.483277404292);
    expectNear(difference.pointEstimate, 1815.5339805825);
    // Same standard error as the audited total, because the estimated difference is the fixed
    // 110,000 minus that total. Its widest lower limit falls below zero: 1815.53 - 2016.49 =
    // -200.96.
    expectNear(difference.stdErrTotal, 784.4508013039);
    expectNear(difference.limits[2].lower, -200.9610001996);
    expectNear(difference.limits[2].upper, 3832.0289613647);
}

// The same six items from a text file (one pair a line, or pairs running across lines), a
// workbook and a database table (generic or typed field names) give the reference figures.
TEST(RatioRun, EverySourceGivesTheReferenceFigures) {
    struct Case {
        const char* what;
        SampleSourceKind source;
        const char* file;
        const char* table;
        bool generic;
    };
    const Case cases[] = {
        {"text", SampleSourceKind::TextFile, "ratio/examined-audited.txt", "", true},
        {"pairs across lines", SampleSourceKind::TextFile, "ratio/pairs-across-lines.txt", "",
         true},
        {"workbook", SampleSourceKind::Workbook, "ratio/examined-audited.xlsx", "", true},
        {"table Field2, Field3", SampleSourceKind::Database, "ratio/examined-audited.sqlite",
         "Sample", true},
        {"table Book, Audit", SampleSourceKind::Database, "ratio/examined-audited.sqlite", "Named",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        dialogs.table = c.table;
        dialogs.generic = c.generic;
        // Scripted for every case, but consumed only where the field names are typed; the prompt
        // count below checks that.
        dialogs.fieldNames = {"Book", "Audit"};
        // A new state for each source, so that sums left by one case cannot satisfy the checks of
        // the next.
        ProgramState state;
        CapturingPrinter printer;
        auto run =
            runRatioAppraisal(request(c.source, fixturePath(c.file)), dialogs, &printer, state);
        // Must come before the result is dereferenced. A failed ASSERT leaves the whole test, so
        // the remaining sources are then not tried.
        ASSERT_TRUE(run.ok()) << run.error();
        expectReferenceFigures(*run);
        EXPECT_EQ(dialogs.summariesShown, 1);
        EXPECT_EQ(state.variable.SampleSize, 6);
        // The run also leaves its sums in the state it was passed. They must agree with each
        // other, 1030 - 1013 = 17, and with the means above, 1030 / 6 = 171.67.
        EXPECT_EQ(state.variable.SumExamined, 1030);
        EXPECT_EQ(state.variable.SumAudited, 1013);
        EXPECT_EQ(state.variable.SumDifference, 17);
        EXPECT_EQ(state.variable.NonzeroCount, 4);
        EXPECT_EQ(state.DataFormat, DataFormatCode::ExaminedAudited);
        if (c.source == SampleSourceKind::Database) {
            EXPECT_EQ(state.variable.AccessTableName, c.table);
            EXPECT_EQ(dialogs.prompts.size(), c.generic ? 0u : 2u);
        }
    }
}

// The three two-column formats derive the same kinds from their pairs.
TEST(RatioRun, TheTwoColumnFormatsDeriveTheThirdKind) {
    TemporaryFolder folder;
    // The same two items in three spellings, with the difference taken as examined minus audited:
    // 100 - 90 = 10, 100 - 10 = 90 and 90 + 10 = 100. The number that starts each line is the
    // item's own and enters no sum.
    const struct {
        DataFormatCode format;
        const char* text;
    } cases[] = {
        {DataFormatCode::ExaminedAudited, "1 100 90\n2 200 200\n"},
        {DataFormatCode::ExaminedDifference, "1 100 10\n2 200 0\n"},
        {DataFormatCode::AuditedDifference, "1 90 10\n2 200 0\n"},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        ProgramState state;
        auto run = runRatioAppraisal(
            request(SampleSourceKind::TextFile, writeText(folder, c.text), c.format), dialogs,
            nullptr, state);
        ASSERT_TRUE(run.ok()) << run.error();
        // Hand computation: examined 100, 200 (sum 300); audited 90, 200 (sum 290);
        // R = 290 / 300, Y_R = R x 110,000.
        EXPECT_DOUBLE_EQ(run->results.kinds[1].pointEstimate, 290.0 / 300.0 * 110000.0);
        // The difference is projected with the same ratio method, its sum of 10 over the examined
        // sum of 300, so this and the audited estimate add up to 110,000.
        EXPECT_DOUBLE_EQ(run->results.kinds[2].pointEstimate, 10.0 / 300.0 * 110000.0);
        EXPECT_EQ(state.variable.SumAudited, 290);
        EXPECT_EQ(state.variable.SumDifference, 10);
    }
}

// A marker pair ends group 1; its second value opens the next pair, and a first value left
// without its partner at the end is dropped.  Only group 1 is appraised and summarised.
TEST(RatioRun, AMarkerPairEndsGroupOne) {
    TemporaryFolder folder;
    ScriptedDialogs dialogs;
    ProgramState state;
    // With the leading item numbers set aside, the values read 100 90, then 3E33 0, 50, 45, 120,
    // 100. After the marker the pairs are 0 with 50 and 45 with 120, and the last 100 has no
    // partner.
    auto r = request(SampleSourceKind::TextFile,
                     writeText(folder, "1 100 90\n2 3E33 0\n3 50 45\n4 120 100\n"));
    auto run = runRatioAppraisal(r, dialogs, nullptr, state);
    ASSERT_TRUE(run.ok()) << run.error();
    // The items after the marker still count as a group read, although they add nothing to the
    // sample size or the sums below.
    EXPECT_EQ(run->groupsRead, 2);
    EXPECT_EQ(run->results.sampleSize, 1);
    EXPECT_EQ(state.variable.SampleSize, 1);
    EXPECT_EQ(state.variable.SumExamined, 100);
    EXPECT_EQ(state.variable.SumAudited, 90);
    EXPECT_EQ(state.variable.SumDifference, 10);
    // One item: no spread, t values 0, the limits at the estimate 90 / 100 x 110,000.
    EXPECT_DOUBLE_EQ(run->results.kinds[1].pointEstimate, 99000.0);
    EXPECT_EQ(run->results.kinds[1].limits[2].lower, 99000.0);
}

TEST(RatioRun, RefusedRunsSayWhy) {
    TemporaryFolder folder;
    // The leading item number counts towards the limit: 1 plus the 26 fives added below makes 27
    // numbers, one more than a line may hold.
    std::string tooMany = "1";
    for (int i = 0; i < 26; ++i) {
        tooMany += " 5";
    }
    // The whole table is built before the first run, so the sample files of all cases exist side
    // by side. Where a case changes an input, a lambda called on the spot alters a copy of the
    // standard request, leaving a single reason for refusal.
    const struct {
        const char* what;
        RatioRequest request;
        const char* message;
    } cases[] = {
        {"no source: the reading loop would have no end", request(SampleSourceKind::None, ""),
         "You must specify an input file."},
        {"no format",
         [&] {
             auto r = request(SampleSourceKind::TextFile, writeText(folder, "1 1 1\n"));
             r.inputs.formatChosen = false;
             return r;
         }(),
         "Choose the data file format: examined and audited values, examined and difference "
         "values, or audited and difference values."},
        {"no universe size",
         [&] {
             auto r = request(SampleSourceKind::TextFile, writeText(folder, "1 1 1\n"));
             r.inputs.universeSizeText = "";
             return r;
         }(),
         "Enter the universe size."},
        {"total not a number",
         [&] {
             auto r = request(SampleSourceKind::TextFile, writeText(folder, "1 1 1\n"));
             // Starts with digits on purpose: a reader that stopped at the first bad character
             // would accept it as 12.
             r.inputs.examinedTotalText = "12a";
             return r;
         }(),
         "The total of the examined values must be a number."},
        {"unequal pairing",
         request(SampleSourceKind::TextFile, writeText(folder, "1 100 90\n2 100 3E33\n")),
         "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY GROUP 1"},
        {"27 numbers on a line",
         request(SampleSourceKind::TextFile, writeText(folder, tooMany + "\n")),
         "The program had trouble reading your input file.  Line 1 holds more than 26 numbers, "
         "the most a line may hold."},
        {"missing file", request(SampleSourceKind::TextFile, (folder.path() / "none.txt").string()),
         "The program cannot open your input file."},
        {"examined values sum to 0",
         request(SampleSourceKind::TextFile, writeText(folder, "1 0 5\n2 0 7\n")),
         "The examined values of the sample add up to 0, so no ratio to the total of the "
         "examined values can be formed."},
        {"universe below the sample",
         [&] {
             // Two items against a universe of 1, the smallest sample that can exceed it.
             auto r = request(SampleSourceKind::TextFile, writeText(folder, "1 1 1\n2 2 2\n"));
             r.inputs.universeSizeText = "1";
             return r;
         }(),
         "Your sample size exceeds the universe size."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        ProgramState state;
        auto run = runRatioAppraisal(c.request, dialogs, nullptr, state);
        ASSERT_FALSE(run.ok());
        // The full text is compared, so rewording a message in the run means changing it here too.
        EXPECT_EQ(run.error(), c.message);
    }
}

// Cancel in the table or field-name box ends the run quietly, before anything is read.
TEST(RatioRun, CancelInADatabaseBoxEndsQuietly) {
    // Pass 0 cancels the table box, pass 1 the first field name and pass 2 the second, after the
    // first was answered.
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        ScriptedDialogs dialogs;
        // Typed names are needed here, since with generic ones the run asks for no field name and
        // the last two passes would have nothing to cancel.
        dialogs.generic = false;
        dialogs.fieldNames = {"Book", "Audit"};
        if (cancelled == 0) {
            dialogs.table.reset();
        } else {
            dialogs.fieldNames[static_cast<std::size_t>(cancelled - 1)].reset();
        }
        ProgramState state;
        auto run = runRatioAppraisal(
            request(SampleSourceKind::Database, fixturePath("ratio/examined-audited.sqlite")),
            dialogs, nullptr, state);
        // A cancel comes back as a failed result, just like a refusal, so a caller tells the two
        // apart by the error text.
        ASSERT_FALSE(run.ok());
        EXPECT_EQ(run.error(), "");
        EXPECT_EQ(dialogs.summariesShown, 0);
    }
}

} // namespace
