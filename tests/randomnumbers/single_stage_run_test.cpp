/*
 * Runs the whole single-stage procedure against a temporary folder and checks its outcome, the
 * saved state and the files left behind. Inputs are checked, and the table name asked for, before
 * anything is written, so a refused run must leave the folder as it was. Most tests start from one
 * reference run and change a single input, which ties a failure to that input. The fixture
 * supplies the clock and the environment, and runs within one test share its state.
 */
#include "randomnumbers/single_stage_run.h"

#include "support/core/random_requests.h"
#include "support/core/random_run_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tolvane::randomnumbers;
namespace fs = std::filesystem;

using tolvane::test_support::withTypedSeed;

namespace {
class SingleStageRunTest : public tolvane::test_support::RandomRunFixture {
protected:
    // The last number is a fraction of a second, which a seed taken from the clock has to keep.
    SingleStageRunTest() : RandomRunFixture({2007, 10, 3, 14, 5, 30, 0.25}) {}

    // A file that cannot be opened reads as empty text, so a check that some text is absent passes
    // for a missing file too. Such a check needs a look at the folder beside it.
    static std::string read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // run starts.
        std::ofstream(file) << text;
    }
    // Lists whatever the folder holds, so a leftover temporary file also fails a comparison. The
    // names are sorted because directory iteration has no fixed order.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The reference run: reference_draw.py 12345 1 1000 10 5, to the text and flat files.
    SingleStageInputs referenceInputs() const {
        SingleStageInputs inputs;
        withTypedSeed(inputs, "12345");
        inputs.boxes = {"1", "1,000", "10", "5"};
        toTextAndFlat(inputs, "run7");
        return inputs;
    }
};
} // namespace

TEST_F(SingleStageRunTest, FixedSeedGivesTheReferenceNumbersInEveryFile) {
    const SingleStageOutcome outcome = runSingleStage(referenceInputs(), environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    // Text and flat files are written without a message, unlike the workbook and the tables.
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(state_.SeedUsed, 12345.0);
    // The ten sequential numbers add up to 4,504 and the five spares to 3,754, together 8,258.
    EXPECT_EQ(state_.RandomSum, 8258.0);
    EXPECT_EQ(state_.TextFileName, path("run7.txt"));
    EXPECT_EQ(state_.FrameSize, 1000.0);
    EXPECT_EQ(state_.SequentialCount, 10);
    EXPECT_EQ(state_.SpareCount, 5);

    const std::string text = read(path("run7.txt"));
    EXPECT_NE(text.find("  Order     Value\n"
                        "     2          9\n     4        236\n    10        337\n"
                        "     5        340\n     6        346\n     1        497\n"
                        "     3        556\n     9        641\n     7        658\n"
                        "     8        884\n    11        404\n    12        624\n"
                        "    13        927\n    14        947\n    15        852\n"
                        "\nSUMMATION OF RANDOM NUMBERS = 8,258\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Date: 10/3/2007"), std::string::npos);
    const std::string flat = read(path("run7"));
    // A flat record is four digits of order and ten of value with no separator: 0002 and
    // 0000000009. Ten digits are enough for the largest number, 2,147,483,647.
    EXPECT_NE(flat.find("\n\n00020000000009\n00040000000236\n"), std::string::npos) << flat;
    EXPECT_NE(flat.find("00150000000852\n\nSUMMATION OF RANDOM NUMBERS = 8,258\n"),
              std::string::npos);
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"run7", "run7.txt"}));
}

TEST_F(SingleStageRunTest, RefusedSeedLeavesTheUsersFilesAsTheyWere) {
    // The files exist beforehand, so a run that opened its outputs before checking the seed would
    // be caught emptying them.
    write(path("run7.txt"), "old report\n");
    write(path("run7"), "old flat file\n");
    // The last seed is 10^15 itself, which is already too large.
    for (const std::string seed : {"0", ".", "1000000000000000"}) {
        SingleStageInputs inputs = referenceInputs();
        inputs.seedText = seed;
        const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
        ASSERT_FALSE(outcome.completed());
        EXPECT_EQ(outcome.refusal->message, seed == "1000000000000000"
                                                ? "The seed value must be less than 10^15."
                                                : "The seed value must be positive.");
        EXPECT_EQ(read(path("run7.txt")), "old report\n");
        EXPECT_EQ(read(path("run7")), "old flat file\n");
        EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"run7", "run7.txt"}));
    }
}

TEST_F(SingleStageRunTest, FilesThatCannotBeOpenedStopTheRunFirst) {
    SingleStageInputs inputs = referenceInputs();
    inputs.textFileName = path("missing-folder/run7.txt");
    EXPECT_EQ(runSingleStage(inputs, environment_, state_).refusal->message,
              "The program cannot open your output text file.  The folder \"" +
                  path("missing-folder") + "\" does not exist.\nNo output was written.");
    // An empty name gets advice on choosing one, whereas a name in a missing folder is told which
    // folder.
    inputs.textFileName = "";
    EXPECT_EQ(runSingleStage(inputs, environment_, state_).refusal->message,
              "The program cannot open your output text file.  Choose its name with \"File "
              "Name(s)\".\nNo output was written.");
    // Starting again from the reference inputs leaves one faulty channel at a time, so the message
    // can only come from that one.
    inputs = referenceInputs();
    inputs.flatFileName = "";
    EXPECT_EQ(runSingleStage(inputs, environment_, state_).refusal->message,
              "The program cannot open your output flat file.  Choose its name with \"File "
              "Name(s)\".\nNo output was written.");
    inputs = referenceInputs();
    inputs.excelFile = true;
    EXPECT_EQ(runSingleStage(inputs, environment_, state_).refusal->message,
              "The program cannot open your output Excel workbook.  Choose its name with \"File "
              "Name(s)\".\nNo output was written.");
    inputs = referenceInputs();
    inputs.accessFile = true;
    inputs.databaseFileName = path("no-such-folder/audit.sqlite");
    EXPECT_EQ(runSingleStage(inputs, environment_, state_).refusal->message,
              "The program cannot open your output Access database.  The folder \"" +
                  path("no-such-folder") + "\" does not exist.\nNo output was written.");
    // In most of these runs another requested file could have been opened. The empty folder shows
    // that the outputs are checked together before the first is written.
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(SingleStageRunTest, TotalAboveTwoThousandTypedSparesFirstIsRefused) {
    SingleStageInputs inputs = referenceInputs();
    // Neither box is refused while typing in this order: 600 spares pass while the sequential box
    // is empty, and 1,500 passes on its own. Only the run sees 1,500 + 600 = 2,100.
    inputs.boxes = {"1", "100,000", "1,500", "600"};
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    ASSERT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.refusal->message,
              "The maximum number of values is 2,000.  Re-enter both values.");
    EXPECT_EQ(outcome.refusal->effect, FormEffect::ClearQuantities);
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(SingleStageRunTest, CancelledTableNameStopsTheRunWithoutWritingAnything) {
    SingleStageInputs inputs = referenceInputs();
    inputs.accessFile = true;
    inputs.databaseFileName = path("audit.sqlite");
    std::string prompt;
    environment_.askTableName = [&](const std::string& p) -> std::optional<std::string> {
        prompt = p;
        // No value means the user cancelled, which differs from an empty answer.
        return std::nullopt;
    };
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    ASSERT_FALSE(outcome.completed());
    // Cancelling stops the run like a refusal but has no message, as the user already knows why.
    EXPECT_EQ(outcome.refusal->message, "");
    EXPECT_EQ(prompt, "Enter the name of the Access table to be created in database " +
                          path("audit.sqlite") +
                          ". For example, if you enter the table name OUTSINGLE, the two tables "
                          "created will be OUTSINGLE-Values and OUTSINGLE-Spares.");
    // Text and flat files were requested too, so the empty folder shows that the name is asked for
    // before they are written.
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(SingleStageRunTest, BlankTableNameIsRefused) {
    SingleStageInputs inputs = referenceInputs();
    inputs.accessFile = true;
    inputs.databaseFileName = path("audit.sqlite");
    // Besides blank names, a full stop or square brackets in the name are refused.
    for (const std::string answer : {"", "   ", "A.B", "x[1]"}) {
        environment_.askTableName = [&](const std::string&) -> std::optional<std::string> {
            return answer;
        };
        const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
        ASSERT_FALSE(outcome.completed()) << answer;
        EXPECT_FALSE(outcome.refusal->message.empty());
        EXPECT_TRUE(filesInFolder().empty());
    }
}

TEST_F(SingleStageRunTest, ClockSeedWhenNoSeedIsTyped) {
    SingleStageInputs inputs = referenceInputs();
    inputs.seedTyped = true;
    inputs.seedText = ""; // "yes" with an empty box takes the clock
    ASSERT_TRUE(runSingleStage(inputs, environment_, state_).completed());
    // The seed is the number of seconds since midnight: 50,400 + 300 + 30.25 = 50,730.25.
    EXPECT_EQ(state_.SeedUsed, 14 * 3600 + 5 * 60 + 30.25);
    EXPECT_NE(read(path("run7.txt")).find("SEED NUMBER: 50730.25"), std::string::npos);
}

TEST_F(SingleStageRunTest, SparesOnlyAndPrinterOnly) {
    struct Printer : tolvane::platform::PrinterSink {
        int lines = 0;
        bool ended = false;
        void setFont(const std::string&, int) override {}
        void printLine(const std::string&) override { ++lines; }
        void newPage() override {}
        void endDocument() override { ended = true; }
    } printer;
    // The environment holds only a pointer, so the printer has to outlive the run.
    environment_.printer = &printer;
    SingleStageInputs inputs;
    inputs.boxes = {"1", "10", "", "3"};
    inputs.printer = true;
    // A run that writes no text file must leave the name of the earlier one in place.
    state_.TextFileName = "earlier.txt";
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    ASSERT_TRUE(outcome.completed());
    EXPECT_TRUE(outcome.zeroEmptyQuantities);
    // The document has to be ended, not just filled with lines.
    EXPECT_TRUE(printer.ended);
    EXPECT_EQ(state_.TextFileName, "earlier.txt");
    EXPECT_EQ(state_.SequentialCount, 0);
    EXPECT_EQ(state_.SpareCount, 3);
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(SingleStageRunTest, SecondRunReplacesTheFiles) {
    ASSERT_TRUE(runSingleStage(referenceInputs(), environment_, state_).completed());
    SingleStageInputs inputs = referenceInputs();
    inputs.boxes = {"1", "1,000", "1", ""};
    ASSERT_TRUE(runSingleStage(inputs, environment_, state_).completed());
    // The row of the tenth number drawn by the first run must be gone, which shows that the text
    // was replaced and not appended to.
    EXPECT_EQ(read(path("run7.txt")).find("    10        337"), std::string::npos);
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"run7", "run7.txt"}));
}
