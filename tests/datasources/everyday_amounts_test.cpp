// Amounts as accounting systems, ERPs, bank statements and spreadsheets in several locales write
// them, read by every text reader of amounts: each is read as the auditor means it, or refused
// naming its line, its token and the reason.  The expected values are the written amounts summed
// by hand; the expected messages are the readers' sentences as the user sees them.
#include "appraisal/attribute/rhc_attribute_files.h"
#include "appraisal/attribute/stratified/stratified_attribute_file.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_file.h"
#include "appraisal/attribute/three_stage/three_stage_attribute_file.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"
#include "appraisal/variable/stratified_multistage/multistage_value_file.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"
#include "datasources/universe_sizes.h"

#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace tolvane::datasources;
using tolvane::test_support::readAllRecords;

// The messages are compared whole, so the two blanks at the end count: the tests append "Line N
// holds ..." straight to this opening, and one blank more or less fails each refusal built on it.
const std::string kTrouble = "The program had trouble reading your input file.  ";
const std::string kCannotRead =
    "The program cannot read your data file.  Check the format of this file.  ";
const std::string kProbeRow = "There is an invalid numeric value in your probe sample in row ";

// The reasons, as the sentence after "Line N holds \"token\"" ends.
const std::string kDash = ", a dash where an amount stands (the accounting format's zero); write "
                          "the amount as 0.";
// The token named is the word as it is written, with its punctuation, so "Grand Total: 20,049.90"
// is refused for "Total:". In the cases below a totals word is refused where a number stands on
// its line, while "Totals" alone passes as a heading.
const std::string kTotals = ", the word of a totals line, which is not an item; leave totals, "
                            "subtotals and sums out of the data file.";
// One reason serves both ways of writing the mark, but the token differs: in "450.00 CR" the
// message quotes "CR", in "450.00CR" it quotes the whole joined text.
const std::string kCredit = ", a credit or debit mark, which the program does not read as a sign; "
                            "write credits with a minus sign in front (-450.00) and leave the "
                            "mark out.";
// This reason speaks of the whole file and not of the token alone. It takes both halves: in 1.235,
// 450, 12.500 the points have three digits after them and 450 has no point, so 1.235 may mean
// 1235.
const std::string kPoint = ", an amount whose point may group thousands: every amount with a "
                           "point in this file has three digits after it and the others have "
                           "none; write whole amounts without a thousands separator (1235), or "
                           "every amount with its decimals (1235.00).";
const std::string kJoined = ", digits joined to letters or signs, which the program would read "
                            "as a number only by dropping part of what is written; put a blank "
                            "between the number and the text, or leave the text out.";
// This belongs to the readers for which a comma separates numbers: there "1,234.56" may be 1 and
// 234.56, or 1234.56. The free-form reader takes the same text as 1234.56, so its cases do not use
// this reason.
const std::string kCommaAmbiguous =
    ", whose comma could separate two numbers or group thousands; in this file commas separate "
    "numbers, so write amounts without thousands separators (1234.56).";
// An empty field has no text of its own to quote, so the messages with this reason name the two
// commas around it, ",,", as the token.
const std::string kEmpty =
    ", an empty field where a number should stand; write the number, or 0 where zero is meant.";

std::string tenItemAmounts() {
    return tolvane::test_support::readWholeFile(
        tolvane::test_support::fixturePath("datasources/free_form/ten-item-amounts.txt"));
}

// The ten items sum to 20,049.90 (1,500.00 + 2,500.00 + 1,750.50 + 2,249.50 + 3,000.00 +
// 1,000.00 + 2,049.90 + 1,950.10 + 2,200.00 + 1,849.90).
constexpr double kTenSum = 20049.90;

// An empty refusal means the line must be accepted, and then an added amount of 0 means it must
// give no item at all. A line that is truly an item of 0 cannot be written as a case here, because
// the test derives the expected count from whether the added amount is 0.
struct LineCase {
    const char* what;
    std::string line;
    double added = 0.0;  // the amount the line adds to the ten items
    std::string refusal; // the whole message when the line is refused
};

// The records that hold values (a line of words gives a record without any).
std::size_t itemsOf(const std::vector<std::vector<double>>& records) {
    std::size_t items = 0;
    for (const auto& record : records) {
        // A record without values adds nothing, so ten items followed by a heading count as 10
        // although the reader may give eleven records.
        items += record.empty() ? 0 : 1;
    }
    return items;
}

double sumOf(const std::vector<std::vector<double>>& records) {
    double sum = 0.0;
    for (const auto& record : records) {
        // The running sum goes in as the start value, so an empty record leaves it as it was. All
        // the numbers of a record are added, so an item number delivered along with its amount
        // would show: "11 450.00" would add 461 instead of 450.
        sum = std::accumulate(record.begin(), record.end(), sum);
    }
    return sum;
}

// The free-form reader of the unrestricted and other appraisals: the line after ten items.
TEST(EverydayAmounts, TheFreeFormReaderReadsEachClassAsMeantOrRefusesItsLine) {
    // The leading 11 is the item number and must not reach the sum. Signs outside ASCII are
    // written as their UTF-8 bytes, and the literal is split after them where a digit follows: a
    // hex escape takes in all hex digits behind it, so "\xB9" and "1,23" in one literal would be
    // read as one escape too large for a char.
    const LineCase cases[] = {
        {"accounting zero", "11 -", 0, kTrouble + "Line 11 holds \"-\"" + kDash},
        {"accounting zero with its sign apart", "11 $ -", 0,
         kTrouble + "Line 11 holds \"-\"" + kDash},
        {"accounting zero with its sign joined", "11 $-", 0,
         kTrouble + "Line 11 holds \"$-\"" + kDash},
        {"an en dash", "11 \xE2\x80\x93", 0, kTrouble + "Line 11 holds \"\xE2\x80\x93\"" + kDash},
        {"a rule under the items", "------ ------", 0, ""},
        {"a heading's dash", "Paid - see note", 0, ""},
        {"totals line", "TOTAL 10 ITEMS 20,049.90", 0,
         kTrouble + "Line 11 holds \"TOTAL\"" + kTotals},
        {"grand total", "Grand Total: 20,049.90", 0,
         kTrouble + "Line 11 holds \"Total:\"" + kTotals},
        {"subtotal", "Subtotal 20,049.90", 0, kTrouble + "Line 11 holds \"Subtotal\"" + kTotals},
        {"sum", "11 sum 20,049.90", 0, kTrouble + "Line 11 holds \"sum\"" + kTotals},
        {"totals heading without numbers", "Totals", 0, ""},
        {"credit mark apart", "11  450.00 CR", 0, kTrouble + "Line 11 holds \"CR\"" + kCredit},
        {"debit mark apart", "11 450.00 dr", 0, kTrouble + "Line 11 holds \"dr\"" + kCredit},
        {"credit mark joined", "11 450.00CR", 0, kTrouble + "Line 11 holds \"450.00CR\"" + kCredit},
        {"quoted in a tab-delimited line", "11\t\"1,234.56\"", 1234.56, ""},
        {"quoted label and amount", "\"11\" \"450.00\"", 450.00, ""},
        // A currency on one line only may tell another amount, joined to it or apart.
        // The file's one currency, whose sign may stand on some amounts only.
        {"rupee sign and lakh groups",
         "11 \xE2\x82\xB9"
         "1,23,456.00",
         123456.00, ""},
        // Whole among amounts with cents: its decimals, not its sign, refuse it.
        {"yen sign",
         "11 \xC2\xA5"
         "1,234",
         0,
         kTrouble +
             "Line 11 holds \"\xC2\xA5"
             "1,234\", an amount written with other decimals than the 2 that every amount of the "
             "data lines has; write it with its decimals, or leave the line out if it is not an "
             "item (a page number, a count)."},
        {"rouble sign after", "11 1,234.56\xE2\x82\xBD", 1234.56, ""},
        {"euro sign apart after", "11 1,234.56 \xE2\x82\xAC", 1234.56, ""},
        {"Swiss apostrophe as typeset",
         "11 1\xE2\x80\x99"
         "234.56",
         1234.56, ""},
        {"modifier letter apostrophe",
         "11 1\xCA\xBC"
         "234.56",
         1234.56, ""},
        {"account code", "11 4410-001", 0, kTrouble + "Line 11 holds \"4410-001\"" + kJoined},
    };
    const std::string ten = tenItemAmounts();
    ASSERT_FALSE(ten.empty());
    for (const LineCase& c : cases) {
        // Each case reads the ten items and its own line as one new file, because some answers
        // depend on the other lines: the whole yen amount is refused since the amounts before it
        // have two decimals.
        FreeFormTextReader reader(ten + c.line + "\n", false);
        const auto all = readAllRecords(reader);
        // The refusal is empty for an accepted line, so this one comparison also checks that such
        // a line gives no error.
        EXPECT_EQ(all.error, c.refusal) << c.what;
        if (c.refusal.empty()) {
            // The count catches what the sum cannot: a dash or a heading taken as an amount of 0
            // would leave the sum unchanged but make eleven items.
            EXPECT_EQ(itemsOf(all.records), c.added != 0 ? 11u : 10u) << c.what;
            // Amounts such as 2,049.90 have no exact binary form and their sum picks up rounding,
            // so it is compared within a tolerance far below a cent. For the lakh case the sum is
            // 20,049.90 + 123,456.00 = 143,505.90.
            EXPECT_NEAR(sumOf(all.records), kTenSum + c.added, 1e-6) << c.what;
        }
    }
}

// The text is a whole file here, not a line added to the fixture. The values are compared only
// where the refusal is empty, so a refused case leaves them out as {}.
struct FileCase {
    const char* what;
    const char* text;
    std::vector<double> values; // the values read, in order
    std::string refusal;
};

TEST(EverydayAmounts, AFileWhosePointsMayGroupThousandsIsRefusedAtItsFirstSuchLine) {
    const FileCase cases[] = {
        // German and Swiss whole amounts: 1.235, 450 and 12.500 mean 1,235, 450 and 12,500.
        {"whole amounts grouped by a point",
         "1 1.235\n2 450\n3 12.500\n",
         {},
         kTrouble + "Line 1 holds \"1.235\"" + kPoint},
        {"the first such amount after a whole one",
         "1 450\n2 2\n3 1.235\n",
         {},
         kTrouble + "Line 3 holds \"1.235\"" + kPoint},
        // A dinar ledger: every amount with three decimals.
        {"three decimals throughout", "1 1.235\n2 0.450\n3 12.500\n", {1.235, 0.45, 12.5}, ""},
        // Another amount's two decimals say the point is a decimal point.
        {"two decimals elsewhere", "1 1.235\n2 450\n3 12.50\n", {1.235, 450, 12.5}, ""},
        {"commas group elsewhere", "1 1.235\n2 1,450\n", {1.235, 1450}, ""},
        {"whole amounts only", "1 1235\n2 450\n", {1235, 450}, ""},
    };
    for (const FileCase& c : cases) {
        FreeFormTextReader reader(c.text, false);
        const auto all = readAllRecords(reader);
        EXPECT_EQ(all.error, c.refusal) << c.what;
        std::vector<double> values;
        for (const auto& record : all.records) {
            // The first value of a record is the amount; the expected values hold no item numbers.
            // This needs a record with at least one value, since front() on an empty vector is
            // undefined: a case with a heading line would have to pass over its empty record, as
            // itemsOf does.
            values.push_back(record.front());
        }
        if (c.refusal.empty()) {
            // Single values are compared exactly, unlike the sums above: nothing is added up, so
            // the value read and the literal written in the case must be the same double.
            EXPECT_EQ(values, c.values) << c.what;
        }
    }
}

// The multi-column reader of the stratified and poststratified data files: an item number and
// an amount a record, commas separating numbers.
TEST(EverydayAmounts, TheStratifiedDataReaderReadsEachClassAsMeantOrRefusesItsLine) {
    // Commas separate numbers for this reader, so amounts that the free-form reader takes are
    // refused here: the euro and pound cases hold "1,234.56" and get the ambiguous comma as their
    // reason. Without a grouping comma a currency sign is no obstacle, as the rupee case shows.
    const FileCase cases[] = {
        {"accounting zero", "1 1500.00\n2 -\n", {}, kTrouble + "Line 2 holds \"-\"" + kDash},
        {"totals line",
         "1 1500.00\nTOTAL 1500.00\n",
         {},
         kTrouble + "Line 2 holds \"TOTAL\"" + kTotals},
        {"credit mark apart",
         "1 1500.00\n2 450.00 CR\n",
         {},
         kTrouble + "Line 2 holds \"CR\"" + kCredit},
        {"euro sign and a grouping comma",
         "1 1500.00\n2 \xE2\x82\xAC"
         "1,234.56\n",
         {},
         kTrouble +
             "Line 2 holds \"\xE2\x82\xAC"
             "1,234.56\"" +
             kCommaAmbiguous},
        {"pound sign and a grouping comma",
         "1 1500.00\n2 \xC2\xA3"
         "1,234.56\n",
         {},
         kTrouble +
             "Line 2 holds \"\xC2\xA3"
             "1,234.56\"" +
             kCommaAmbiguous},
        {"rupee sign (on every line, as one currency is)",
         "1 \xE2\x82\xB9"
         "1500.00\n2 \xE2\x82\xB9"
         "1234.56\n",
         {1500, 1234.56},
         ""},
        {"empty field", "1,1500.00\n2,,450\n", {}, kTrouble + "Line 2 holds \",,\"" + kEmpty},
        {"account code",
         "1 1500.00\n2 4410-001\n",
         {},
         kTrouble + "Line 2 holds \"4410-001\"" + kJoined},
        {"whole amounts grouped by a point",
         "1 1.235\n2 450\n3 12.500\n",
         {},
         kTrouble + "Line 1 holds \"1.235\"" + kPoint},
        {"three decimals throughout", "1 1.235\n2 0.450\n", {1.235, 0.45}, ""},
        {"a record cut short",
         "1 1500.00\n2\n",
         {},
         kTrouble + "Line 2 holds 1 number where the data lines hold 2 numbers: \"2\"."},
    };
    for (const FileCase& c : cases) {
        MultiColumnTextReader reader(c.text, ColumnDataLayout{2, 2, std::nullopt});
        const auto all = readAllRecords(reader);
        EXPECT_EQ(all.error, c.refusal) << c.what;
        // Records are looked into only for a file that should be accepted, so front() is not
        // called on whatever a refused file gave before its error.
        if (c.refusal.empty()) {
            std::vector<double> values;
            for (const auto& record : all.records) {
                values.push_back(record.front());
            }
            EXPECT_EQ(values, c.values) << c.what;
        }
    }
}

// The probe sample: one value a line, words passed over as every reader passes them.
TEST(EverydayAmounts, TheProbeReaderReadsEachClassAsMeantOrGivesItsTrueReason) {
    // A line holds one value and no item number here, so "1 10" is refused where the other readers
    // would see item 1 with an amount of 10. A heading and a rule of dashes give no value. The
    // lakh groups of 1,23,456.00 read as 123456.
    const FileCase cases[] = {
        {"heading and rule", "Amount\n------\n1,234.56\n450.00\n", {1234.56, 450}, ""},
        {"euro sign apart after", "1,234.56 \xE2\x82\xAC\n450.00\n", {1234.56, 450}, ""},
        {"quoted", "\"1,234.56\"\n450.00\n", {1234.56, 450}, ""},
        {"rupee sign",
         "\xE2\x82\xB9"
         "1,23,456.00\n",
         {123456},
         ""},
        {"credit mark apart",
         "100.00\n450.00 CR\n",
         {},
         kProbeRow + "2.  Line 2 holds \"CR\"" + kCredit},
        {"totals line",
         "100.00\nTotal 20,049.88\n",
         {},
         kProbeRow + "2.  Line 2 holds \"Total\"" + kTotals},
        {"accounting zero", "100.00\n-\n", {}, kProbeRow + "2.  Line 2 holds \"-\"" + kDash},
        {"accounting zero with its sign",
         "100.00\n$ -\n",
         {},
         kProbeRow + "2.  Line 2 holds \"-\"" + kDash},
        {"two numbers",
         "100.00\n1 10\n",
         {},
         kProbeRow + "2.  Line 2 holds \"1 10\", more than one number where a line holds one "
                     "value; leave item numbers out, or separate the values with commas."},
        {"whole amounts grouped by a point",
         "450\n1.235\n12.500\n",
         {},
         kProbeRow + "2.  Line 2 holds \"1.235\"" + kPoint},
        {"three decimals throughout", "1.235\n0.450\n", {1.235, 0.45}, ""},
    };
    for (const FileCase& c : cases) {
        std::vector<double> values;
        // The reader hands over its values through the callback and returns a failure only if it
        // has one. The callback writes into the vector of this round, which must therefore be new
        // for each case.
        const auto failure = readProbeText(c.text, [&](double v) { values.push_back(v); });
        EXPECT_EQ(failure ? failure->message : std::string(), c.refusal) << c.what;
        if (c.refusal.empty()) {
            EXPECT_EQ(values, c.values) << c.what;
        }
    }
}

// The files of counts: the stratified attribute file, the stratified cluster attribute file and
// the universe file each name the line, the token and the reason.
TEST(EverydayAmounts, TheCountFilesNameTheLineTheTokenAndTheReason) {
    using tolvane::appraisal::attribute::parseClusterAttributeData;
    using tolvane::appraisal::attribute::parseStratifiedAttributeData;
    using tolvane::appraisal::attribute::StratifiedFileError;

    // The parser returns either the data or an error; get_if gives null when the error is not the
    // one held, and that becomes the empty string. The message is returned as a string of its own,
    // since the result it comes from ends with the call.
    const auto stratified = [](const char* text, int strata) {
        const auto read = parseStratifiedAttributeData(text, strata);
        const auto* error = std::get_if<StratifiedFileError>(&read);
        return error == nullptr ? std::string() : error->message;
    };
    // The comma in "1,250" has three digits after it, so it may group thousands or part 1 from
    // 250, although tabs separate the other counts. In "1250,60,2" below, no comma is followed by
    // three digits, and the file is read.
    EXPECT_EQ(stratified("1,250\t60\t2\n", 1),
              kCannotRead + "Line 1 holds \"1,250\"" + kCommaAmbiguous);
    EXPECT_EQ(stratified("1250\t60\t2\n800\t-\t1\n", 2),
              kCannotRead + "Line 2 holds \"-\"" + kDash);
    EXPECT_EQ(stratified("1250,,60,2\n", 1), kCannotRead + "Line 1 holds \",,\"" + kEmpty);
    EXPECT_EQ(stratified("1250\t60\n", 1),
              kCannotRead + "The file ends inside stratum 1, which begins on line 1 and holds 2 "
                            "of its numbers, where a stratum holds three: the universe size, the "
                            "sample size and the items with the characteristic of interest.");
    // Commas that separate the counts, as the file's own rule says.
    EXPECT_EQ(stratified("1250,60,2\n", 1), "");

    EXPECT_EQ(parseClusterAttributeData("A 40 3 1,200\n").message,
              kCannotRead + "Line 1 holds \"1,200\"" + kCommaAmbiguous);
    // After its label the stratum line must hold three numbers. "A 40 3" has two, so the fault is
    // reported for the line as a whole, without a token.
    EXPECT_EQ(parseClusterAttributeData("A 40 3\n").message,
              kCannotRead + "Line 1 does not end with the 3 numbers it must hold, separated by "
                            "blanks.");
    EXPECT_EQ(parseClusterAttributeData("A 40 2 1200\nC1 10 1\n").message,
              kCannotRead + "The file ends after line 2, before the 2 cluster lines that "
                            "stratum 1 announces.");

    // The error is asked for only when the result tests false, and a file that was read gives the
    // empty string, so a universe file accepted by mistake shows up as a mismatch.
    const auto universe = [](const char* text) {
        const auto read = readUniverseFile(text, 1, UniverseRules::strata());
        return read ? std::string() : read.error();
    };
    EXPECT_EQ(
        universe("1 100 12.5\n"),
        "The program had trouble reading your universe file.  The record for stratum 1 is "
        "missing or does not hold three whole numbers.  Line 1 holds \"12.5\", which is not a "
        "whole number.");
    // The same opening sentence as for 12.5 above, but a different ending: with two numbers in the
    // record there is no bad token, so the message says that the file ended.
    EXPECT_EQ(universe("1 100\n"),
              "The program had trouble reading your universe file.  The record for stratum 1 is "
              "missing or does not hold three whole numbers.  The file ends before them.");
}

// The unit files and the other count files: a line that cannot be read is named with its line,
// its token and the reason after the file's own sentence, never the sentence alone.
TEST(EverydayAmounts, TheUnitFilesNameTheLineTheTokenAndTheReason) {
    namespace attribute = tolvane::appraisal::attribute;
    namespace variable = tolvane::appraisal::variable;
    // The readers below return different types that share a test for success and an error() text,
    // so one generic lambda serves them all. The two parsers at the end of this test return a
    // variant instead and need lambdas of their own.
    const auto message = [](const auto& read) { return read ? std::string() : read.error(); };
    const std::string cannotReadInput =
        "The program cannot read your input file.  Check the format of this file.  ";
    const std::string cannotReadPu =
        "The program cannot read your P.U. file.  Check the format of this file.  ";
    const std::string cannotReadPuSu =
        "The program cannot read your P.U./S.U. file.  Check the format of this file.  ";
    const std::string tooLarge =
        " holds a count larger than 2,147,483,647, the largest the program holds.";
    const struct {
        const char* reader;
        std::string got;
        std::string expected;
    } cases[] = {
        {"RHC units", message(readRhcUnitText("A 3 10\nB 2147483648 5\n")),
         cannotReadInput + "Line 2" + tooLarge},
        {"RHC primary units",
         message(readRhcPrimaryUnitText("PU1 40 2 30 100 3\nPU2 40 - 30 100 3\n", 2)),
         "The program had trouble reading your primary unit file.  Line 2 holds \"-\"" + kDash},
        {"three-stage units",
         message(readThreeStageUnitFiles("PU1 30 2\nPU2 30 -\n", "", 2, "pu.txt", "su.txt")),
         "The program cannot open your input file.  Line 2 of your primary unit file \"pu.txt\" "
         "holds \"-\"" +
             kDash},
        {"RHC three-stage P.U./S.U.",
         message(variable::readRHCUnitText("PU1 4 2 100 300 3\nSU1 10 3 30 - 2\n", 1)),
         "The program had trouble reading your P.U./S.U. file.  Line 2 holds \"-\"" + kDash},
        {"RHC attribute counts",
         message(
             attribute::parseRhcCountData("1 25 3\n2 40 2.5\n", attribute::kRhcTwoStageDataLimits)),
         kCannotRead + "Line 2 holds 2.5, which is not a whole number."},
        {"RHC attribute P.U.",
         message(attribute::parseRhcPrimaryUnitFile("A 5 1 2 3\nB 5 1 - 3\n", 2)),
         cannotReadPu + "Line 2 holds \"-\"" + kDash},
        {"RHC attribute P.U./S.U.",
         message(attribute::parseRhcThreeStageUnitFile("P 4 10 25 2 1\nS 5 1 2 3000000000\n")),
         cannotReadPuSu + "Line 2" + tooLarge},
        {"multistage values", message(variable::parseMultistageValues("1000 30\n2000 -\n")),
         kTrouble + "Line 2 holds \"-\"" + kDash},
    };
    for (const auto& c : cases) {
        // All rows are compared on this one line, so the reader's name is needed to tell which of
        // them failed.
        EXPECT_EQ(c.got, c.expected) << c.reader;
    }

    const auto threeStage = [](const char* text) {
        const auto read = attribute::parseThreeStageAttributeData(text, 5, 0);
        const auto* error = std::get_if<attribute::ThreeStageFileError>(&read);
        return error == nullptr ? std::string() : error->message;
    };
    EXPECT_EQ(threeStage("PU 10 2\nS 30 3 -\n"), kCannotRead + "Line 2 holds \"-\"" + kDash);
    EXPECT_EQ(threeStage("PU 10 2\nS 30 3 2147483648\n"), kCannotRead + "Line 2" + tooLarge);

    const auto multistage = [](const char* text, int strata) {
        const auto read = attribute::parseMultistageAttributeData(text, strata);
        const auto* error = std::get_if<attribute::MultistageFileError>(&read);
        return error == nullptr ? std::string() : error->message;
    };
    // The same five numbers give two different refusals. With a line for each stratum, the second
    // line is short by one and is named. All on one line, as in the last check, stratum 1 takes 50
    // 2 1000 and stratum 2 is left with 40 3 when the file ends.
    EXPECT_EQ(multistage("50 2 1000\n40 3\n", 2),
              kCannotRead +
                  "Line 2 holds 2 numbers where the data lines hold 3 numbers: \"40 3\".");
    // A file whose records run over lines is read as a stream, and may end inside one.
    EXPECT_EQ(multistage("50 2 1000 40 3\n", 2),
              kCannotRead + "The file ends inside stratum 2, which begins on line 1 and holds 2 "
                            "of its numbers, where a stratum holds three: the overall ratio, the "
                            "standard error and the number of universe items.");
}

} // namespace
