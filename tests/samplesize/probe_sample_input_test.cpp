// Probe samples from a text file, a workbook and a database table, with their messages.
// Expected estimates by hand (deviations about the mean, divisor n - 1).
#include "samplesize/probe_sample_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tolvane::samplesize;

namespace {

// TOLVANE_FIXTURES_DIR has to come from the build as a string. It is wrapped in std::string first
// because two character arrays cannot be joined with +.
std::string fixture(const std::string& name) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/samplesize/" + name;
}

std::string hostileFixture(const std::string& name) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/hostile/" + name;
}

// Unwraps a successful outcome. A failure is recorded with its message and default estimates are
// returned, so the caller's comparisons still run; std::get on the wrong alternative would throw
// instead.
ProbeEstimates estimates(const ProbeOutcome& outcome) {
    if (const auto* failure = std::get_if<ProbeFailure>(&outcome)) {
        ADD_FAILURE() << failure->message;
        return {};
    }
    return std::get<ProbeEstimates>(outcome);
}

// Checks both where a refusal leads and its exact wording. ASSERT_NE leaves only this helper, so
// it protects the two dereferences below while the calling test goes on to its next check.
void expectFailure(const ProbeOutcome& outcome, ProbeEnd end, const std::string& message) {
    const auto* failure = std::get_if<ProbeFailure>(&outcome);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->end, end);
    EXPECT_EQ(failure->message, message);
}

} // namespace

TEST(ProbeTextFile, TenTwelveFourteen) {
    const ProbeEstimates e = estimates(readProbeTextFile(fixture("probe-ten-twelve-fourteen.txt")));
    EXPECT_EQ(e.count, 3);
    EXPECT_DOUBLE_EQ(e.mean, 12);
    EXPECT_DOUBLE_EQ(e.stdDev, 2);
}

TEST(ProbeTextFile, CommasEndValuesAndEmptyLinesHoldNone) {
    // 5, 7, 9, 11, 13: mean 9, variance (16 + 4 + 0 + 4 + 16) / 4 = 10.
    const ProbeEstimates e = estimates(readProbeText("5, 7\n\n  9\n11, 13\n"));
    // Four lines, one of them empty, give five values: a comma followed by a blank lets one line
    // hold two values.
    EXPECT_EQ(e.count, 5);
    EXPECT_DOUBLE_EQ(e.mean, 9);
    EXPECT_DOUBLE_EQ(e.stdDev, std::sqrt(10.0));
    // "5,7" may be 5.7 written with a decimal comma: refused with its line.
    expectFailure(readProbeTextFile(fixture("probe-commas-and-blank-line.txt")), ProbeEnd::MainMenu,
                  "There is an invalid numeric value in your probe sample in row 1.  Line 1 holds "
                  "\"5,7\", whose comma does not separate thousands (groups of three digits, as in "
                  "1,234.50); write the decimal point as \".\" and separate numbers with blanks.");
}

TEST(ProbeTextFile, ByteOrderMarkAndBlanksAsTheSharedNumberReaderReadsThem) {
    const ProbeEstimates e = estimates(readProbeTextFile(fixture("probe-byte-order-mark.txt")));
    EXPECT_EQ(e.count, 3);
    EXPECT_DOUBLE_EQ(e.mean, 12);
    EXPECT_DOUBLE_EQ(e.stdDev, 2);
    // Each line holds one value: "10 12" is refused (ProbeTextFile.MessagesOfTheTextSource).
    EXPECT_EQ(estimates(readProbeText(" 10\n12\t\n\t14\n")).count, 3);
}

TEST(ProbeTextFile, MessagesOfTheTextSource) {
    // Two ends are told apart in this test. A value that cannot be read gives MainMenu; a file
    // that cannot be opened, or a sample that is too small or has no spread, gives EndRun.
    expectFailure(readProbeTextFile(fixture("probe-joined-in-row-3.txt")), ProbeEnd::MainMenu,
                  "There is an invalid numeric value in your probe sample in row 3.  Line 3 "
                  "holds \"12a5\", digits joined to letters or signs, which the program would "
                  "read as a number only by dropping part of what is written; put a blank "
                  "between the number and the text, or leave the text out.");
    // A word alone on a line is passed over: 10, 12 and 14.
    EXPECT_EQ(estimates(readProbeTextFile(fixture("probe-word-in-row-3.txt"))).count, 3);
    expectFailure(readProbeTextFile(fixture("no-such-file.txt")), ProbeEnd::EndRun,
                  "The program cannot open your input file.");
    expectFailure(readProbeTextFile(fixture("probe-one-value.txt")), ProbeEnd::EndRun,
                  "Your probe sample must hold at least two values.");
    // The shared number-stream rules: a comma ending a line ends its last value; an empty
    // value between two commas is refused where it stands.
    EXPECT_EQ(estimates(readProbeText("1, 2,\n")).count, 2);
    expectFailure(readProbeText("1,,2\n"), ProbeEnd::MainMenu,
                  "There is an invalid numeric value in your probe sample in row 2.  Line 1 "
                  "holds \"1,,2\", an empty field where a number should stand; write the "
                  "number, or 0 where zero is meant.");
    // A number that would read as another value names its line and the reason.
    expectFailure(readProbeText("10\n12\n(14.00)\n"), ProbeEnd::MainMenu,
                  "There is an invalid numeric value in your probe sample in row 3.  Line 3 "
                  "holds \"(14.00)\", a number in parentheses, which the program does not read "
                  "as negative; write a negative number with a minus sign in front (-45.00).");
    // The whole line is refused, not only the part after 10, so the value at fault is still the
    // first one and the complete line is quoted.
    expectFailure(readProbeText("10 12/31/2024\n"), ProbeEnd::MainMenu,
                  "There is an invalid numeric value in your probe sample in row 1.  Line 1 "
                  "holds \"10 12/31/2024\", more than one number where a line holds one value; "
                  "leave item numbers out, or separate the values with commas.");
    expectFailure(readProbeText("12/31/2024\n"), ProbeEnd::MainMenu,
                  "There is an invalid numeric value in your probe sample in row 1.  Line 1 "
                  "holds \"12/31/2024\", a date, which is not an amount; leave dates out of "
                  "the amounts.");
    // Both lines are read without trouble; the refusal concerns the sample as a whole and
    // therefore gives EndRun.
    expectFailure(readProbeText("4\n4\n"), ProbeEnd::EndRun,
                  "All values of your probe sample are equal, so their standard deviation is "
                  "zero.  Specify another probe sample.");
}

TEST(ProbeTextFile, MoreThan500000ValuesAreRefused) {
    std::string many;
    // Each value takes two characters, a digit and its newline, so 500,001 values fill 1,000,002
    // characters.
    many.reserve(2 * 500001);
    for (int i = 0; i < 500001; ++i) {
        // Ones and twos alternate so that the shortened sample below has a spread; equal values
        // would be refused for their zero standard deviation.
        many += (i % 2 == 0) ? "1\n" : "2\n";
    }
    expectFailure(readProbeText(many), ProbeEnd::EndRun, tolvane::datasources::kTooManyProbeValues);
    // Cutting two characters removes exactly the last value and leaves 500,000, the largest count
    // that is still accepted.
    many.resize(2 * 500000);
    EXPECT_EQ(estimates(readProbeText(many)).count, 500000);
}

TEST(ProbeWorkbook, LabelsAndLineNumbersReadColumnB) {
    // B2:B21 hold 100, 103, ..., 157: mean 128.5; the deviations are 3 (i - 9.5) for i = 0..19,
    // whose squares sum to 9 * 665, so the variance is 9 * 35 and the sd 3 sqrt(35).
    auto opened = openProbeWorkbook(fixture("probe-labels-line-numbers-20.xlsx"));
    ASSERT_TRUE(std::holds_alternative<ProbeWorkbook>(opened));
    // book refers into opened, so opened has to stay alive and unchanged while the sheet is read.
    const auto& book = std::get<ProbeWorkbook>(opened);
    EXPECT_EQ(book.previewRows[0], "Line   Amount   ");
    // With labels and line numbers both present, reading starts in the second row and the second
    // column, so 20 values come from B2 to B21.
    const ProbeEstimates e = estimates(readProbeWorkbook(*book.sheet, true, true, 20));
    EXPECT_EQ(e.count, 20);
    EXPECT_DOUBLE_EQ(e.mean, 128.5);
    // The root of 315, about 17.748, has no exact double, so a small tolerance replaces the
    // comparison used for the mean.
    EXPECT_NEAR(e.stdDev, 3 * std::sqrt(35.0), 1e-12);
}

TEST(ProbeWorkbook, MessagesOfTheWorkbookSource) {
    auto bad = openProbeWorkbook(fixture("probe-word-in-b5.xlsx"));
    ASSERT_TRUE(std::holds_alternative<ProbeWorkbook>(bad));
    // Here the row is that of the worksheet: B5 holds the fourth value below the label row, yet
    // the message says row 5.
    expectFailure(readProbeWorkbook(*std::get<ProbeWorkbook>(bad).sheet, true, true, 20),
                  ProbeEnd::MainMenu,
                  "There is an invalid numeric value in your Excel probe sample in row 5.  The "
                  "cell B5 holds \"n/a\", which is not a number.");
    const std::string a1 = "The value in cell A1 is empty.  Specify a correct Excel file.";
    const std::string rows = "The first three rows of your spreadsheet do not contain proper "
                             "data.  Specify a correct Excel file.";
    for (const auto& [name, message] :
         {std::pair<std::string, std::string>{"probe-a1-empty.xlsx", a1},
          {"probe-row-2-empty.xlsx", rows}}) {
        // Opening already examines the first rows, so these two workbooks are refused before
        // readProbeWorkbook comes into play.
        auto opened = openProbeWorkbook(fixture(name));
        ASSERT_TRUE(std::holds_alternative<ProbeFailure>(opened)) << name;
        EXPECT_EQ(std::get<ProbeFailure>(opened).end, ProbeEnd::WorkbookEnd);
        EXPECT_EQ(std::get<ProbeFailure>(opened).message, message);
    }
    // A workbook the reader cannot open: the form's sentence first, then the reader's reason.
    for (const auto& [path, reason] :
         {std::pair<std::string, std::string>{fixture("no-such-workbook.xlsx"), "no-such-workbook"},
          {hostileFixture("xls-fuzz-wild-read-segv.xls"), "xls-fuzz-wild-read-segv.xls"}}) {
        auto opened = openProbeWorkbook(path);
        ASSERT_TRUE(std::holds_alternative<ProbeFailure>(opened)) << path;
        const std::string& message = std::get<ProbeFailure>(opened).message;
        EXPECT_EQ(std::get<ProbeFailure>(opened).end, ProbeEnd::WorkbookEnd);
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test: the fixed sentence, two blanks, then the reason.
        EXPECT_EQ(message.rfind(a1 + "  ", 0), 0U) << message;
        // Only a piece of the file name is looked for, which leaves the rest of the reader's
        // wording free to change.
        EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
}

TEST(ProbeTable, FieldOfEveryRecord) {
    const ProbeEstimates e =
        estimates(readProbeTable(fixture("probe-table.sqlite"), "Probe", "Amount"));
    EXPECT_EQ(e.count, 3);
    EXPECT_DOUBLE_EQ(e.mean, 12);
    EXPECT_DOUBLE_EQ(e.stdDev, 2);
}

TEST(ProbeTable, MessagesOfTheTableSource) {
    // For a table the row in the message is the record number, and the unreadable text is quoted
    // together with its field.
    expectFailure(readProbeTable(fixture("probe-table.sqlite"), "BadProbe", "Amount"),
                  ProbeEnd::MainMenu,
                  "There is an invalid numeric value in your Access probe sample in row 2.  The "
                  "field \"Amount\" of record 2 holds \"twelve\", which is not a number.");
    // A missing field, an unchosen one and an empty (NULL) value are named, and the form stays
    // as it was.
    expectFailure(readProbeTable(fixture("probe-table.sqlite"), "Probe", "Amout"), ProbeEnd::EndRun,
                  "The table \"Probe\" of your database has no field \"Amout\".  Choose the table "
                  "and the field again with \" OPEN FILE\".");
    expectFailure(readProbeTable(fixture("probe-table.sqlite"), "Probe", ""), ProbeEnd::EndRun,
                  "No field of the table \"Probe\" was chosen for your probe sample.  Choose the "
                  "table and the field with \" OPEN FILE\".");
    // An empty value is not treated like an unreadable one: it gives EndRun, while the word
    // "twelve" above gives MainMenu.
    expectFailure(readProbeTable(fixture("probe-null-in-record-2.sqlite"), "Probe", "Amount"),
                  ProbeEnd::EndRun,
                  "The field \"Amount\" of record 2 of your Access probe sample is empty.");
    // For an unknown table only the end and one phrase that must not appear are checked; the full
    // wording is left open.
    const ProbeOutcome missing = readProbeTable(fixture("probe-table.sqlite"), "Nothing", "Amount");
    ASSERT_TRUE(std::holds_alternative<ProbeFailure>(missing));
    EXPECT_EQ(std::get<ProbeFailure>(missing).end, ProbeEnd::EndRun);
    EXPECT_EQ(std::get<ProbeFailure>(missing).message.find("Specify Input File"),
              std::string::npos);
}
