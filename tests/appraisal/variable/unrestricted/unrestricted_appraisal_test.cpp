/*
 * Checks the unrestricted appraisal step by step, from reading a sample to storing its results.
 * The tests of the figures build SampleData with readFile or readText, pass it with a universe
 * size to estimateUnrestricted, and look at the kinds by index: 0 examined, 1 audited, 2
 * difference. Other tests call the input, size and universe checks directly and compare the
 * message of a refusal. The results state is filled in separate steps: reset first, then summarize
 * or store. The last test feeds generated text to readSample to show where reading stops at an
 * item limit.
 */
#include "appraisal/variable/unrestricted/ratio_appraisal.h"
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"

#include "datasources/free_form_text_reader.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::FreeFormTextReader;
using tolvane::state::DataFormatCode;
using tolvane::state::OutputDeviceLetter;
using tolvane::state::VariableResultsState;

const std::string kDir = std::string(TOLVANE_FIXTURES_DIR) + "/datasources/free_form/";

// A failure to open comes back as the error of the same result type that readSample gives, so a
// test can read error() without knowing which step refused the file. The reader's flag has to
// agree with the format: it is true just when the format has two value columns, as ExaminedAudited
// has.
tolvane::Result<SampleData> readFile(const std::string& name, DataFormatCode format) {
    auto reader =
        FreeFormTextReader::open(kDir + name, tolvane::state::valueColumnCount(format) == 2);
    if (!reader) {
        return tolvane::Error{reader.error()};
    }
    return readSample(**reader, format);
}

// Does the same for text written in the test, with no opening that could fail. Each line starts
// with the item's number: in the ExaminedAudited format "2 20 20" is item 2 with 20 examined and
// 20 audited.
tolvane::Result<SampleData> readText(const std::string& text, DataFormatCode format) {
    FreeFormTextReader reader(text, tolvane::state::valueColumnCount(format) == 2);
    return readSample(reader, format);
}

// Reference: python3 with exact fractions for the sums and deviations and mpmath (40 digits)
// for the square roots and the t quantiles (df 5), from the textbook formulas
// s = sqrt(sum (x - mean)^2 / (n - 1)), SE = s / sqrt(n) * sqrt((N - n) / N),
// limits = N * mean -/+ t * N * SE; six items of the fixture, N = 250.
TEST(UnrestrictedAppraisal, ExaminedAndAuditedFixtureMatchesTheReference) {
    auto sample = readFile("examined-audited-with-marker.txt", DataFormatCode::ExaminedAudited);
    ASSERT_TRUE(sample.ok()) << sample.error();
    auto run = estimateUnrestricted(*sample, 250);
    ASSERT_TRUE(run.ok()) << run.error();
    const GroupEstimate& e = run->estimate;
    EXPECT_EQ(e.sampleSize, 6);
    EXPECT_NEAR(e.t.t80, 1.4758840488244811, 1e-11);
    EXPECT_NEAR(e.t.t90, 2.0150483733330242, 1e-11);
    EXPECT_NEAR(e.t.t95, 2.5705818356363155, 1e-11);

    const KindEstimate& ex = e.kinds[0];
    // The later figures follow from the sum: 5493.25 / 6 = 915.5417 is the mean, and 250 *
    // 915.5417 = 228885.42 the point estimate. The standard error is 761.8811 / sqrt(6) * sqrt(244
    // / 250) = 307.2816.
    EXPECT_NEAR(ex.sum, 5493.25, 1e-9);
    EXPECT_NEAR(ex.mean, 915.54166666666667, 1e-10);
    EXPECT_NEAR(ex.stdDev, 761.88112223408362, 1e-9);
    EXPECT_NEAR(ex.stdErr, 307.28155822488129, 1e-9);
    EXPECT_NEAR(ex.skewness, 0.68652605063832121, 1e-12);
    EXPECT_NEAR(ex.kurtosis, 2.441853060857087, 1e-12);
    EXPECT_NEAR(ex.pointEstimate, 228885.41666666666, 1e-7);
    // Limits and precision amounts are indexed by confidence level: 0 for 80, 1 for 90 and 2 for
    // 95 percent. At 80 percent the lower limit is 228885.42 - 1.475884 * 250 * 307.2816 =
    // 115507.43. The factor 250 * 307.28 turns an error of 1e-11 in t into about 8e-7 here, which
    // is why the tolerance is wider than the one for t.
    EXPECT_NEAR(ex.lowerLimit[0], 115507.42909615834, 1e-5);
    EXPECT_NEAR(ex.upperLimit[0], 342263.404237175, 1e-5);
    EXPECT_NEAR(ex.precisionAmount[1], 154796.80101407101, 1e-5);
    EXPECT_NEAR(ex.lowerLimit[2], 31412.318666940988, 1e-5);
    EXPECT_NEAR(ex.upperLimit[2], 426358.51466639235, 1e-5);

    const KindEstimate& au = e.kinds[1];
    EXPECT_NEAR(au.stdDev, 755.38541845647687, 1e-9);
    EXPECT_NEAR(au.kurtosis, 2.5536850293201379, 1e-12);
    EXPECT_NEAR(au.lowerLimit[1], 69570.893943151078, 1e-5);

    // The difference is examined less audited, 5493.25 - 5353.15 = 140.10. One of the six pairs
    // has equal values and is left out of nonzeroCount, yet it still counts in the mean: 140.10 /
    // 6 = 23.35.
    const KindEstimate& df = e.kinds[2];
    EXPECT_EQ(df.nonzeroCount, 5);
    EXPECT_NEAR(df.mean, 23.35, 1e-12);
    EXPECT_NEAR(df.stdDev, 24.444529040257658, 1e-11);
    EXPECT_NEAR(df.skewness, -0.060949626725585332, 1e-12);
    EXPECT_NEAR(df.kurtosis, 1.1965159332654797, 1e-12);
    // A limit may fall below zero and is not cut off there: 5837.5 - 6335.81 = -498.31.
    EXPECT_NEAR(df.lowerLimit[2], -498.3137350472777, 1e-6);
    EXPECT_NEAR(df.upperLimit[2], 12173.313735047278, 1e-6);
}

TEST(UnrestrictedAppraisal, DataSummaryOfTwoAndOneColumnFormats) {
    auto sample = readFile("examined-audited-with-marker.txt", DataFormatCode::ExaminedAudited);
    ASSERT_TRUE(sample.ok());
    VariableResultsState state;
    summarizeSample(*sample, state);
    EXPECT_EQ(state.SampleSize, 6);
    EXPECT_NEAR(state.SumExamined, 5493.25, 1e-9);
    EXPECT_NEAR(state.SumAudited, 5353.15, 1e-9);
    EXPECT_NEAR(state.SumDifference, 140.1, 1e-9);
    EXPECT_EQ(state.NonzeroCount, 5); // nonzero differences

    auto single = readFile("one-value-a-line.txt", DataFormatCode::Difference);
    ASSERT_TRUE(single.ok()) << single.error();
    // The same state is filled a second time on purpose, so that what a one-column summary
    // overwrites can be told from what it leaves.
    summarizeSample(*single, state);
    EXPECT_EQ(state.SampleSize, 5);
    // The values of a one-column format go into SumExamined whatever the format is called; here
    // they are differences and sum to 93.5.
    EXPECT_NEAR(state.SumExamined, 100 - 45.5 + 12 + 13 + 14, 1e-12);
    EXPECT_EQ(state.NonzeroCount, 5);
    EXPECT_NEAR(state.SumAudited, 5353.15, 1e-9); // one-column formats leave it
}

TEST(UnrestrictedAppraisal, ReadingMessages) {
    // The first two refusals come from readSample and the last from opening the file; readFile
    // hands on either one unchanged. The messages are compared in full, so a change of wording or
    // of the double blank after a sentence fails here.
    EXPECT_EQ(readFile("value-after-marker.txt", DataFormatCode::Examined).error(),
              "The program had trouble reading your input file.  Line 3 holds values after the "
              "group marker of line 2: a number above 3E32 (such as 3E33) is a group marker, "
              "which ends the sample.");
    EXPECT_EQ(readFile("marker-in-second-place.txt", DataFormatCode::ExaminedAudited).error(),
              "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY GROUP 1");
    EXPECT_EQ(readFile("no_such_file.txt", DataFormatCode::Examined).error(),
              "The program cannot open your input file.");
}

// A file of ten good lines and one more, as a user's sample may hold it: the line is read as
// written or refused naming the line and the reason, never read to another value or dropped.
TEST(UnrestrictedAppraisal, ALineWhoseNumberWouldReadToAnotherValueIsRefusedByName) {
    std::string good;
    for (int i = 1; i <= 10; ++i) {
        good += std::to_string(i) + " " + std::to_string(i * 10) + ".00\n";
    }
    const std::string trouble = "The program had trouble reading your input file.  ";
    // One line of 5,001 numbers, far past the 26 that a line may hold.
    std::string crowded = "11";
    for (int i = 0; i < 5000; ++i) {
        crowded += " 1";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"11 (45.00)\n", "Line 11 holds \"(45.00)\", a number in parentheses"},
        {"11 \xE2\x88\x92"
         "4.5\n",
         "Line 11 holds \"\xE2\x88\x92"
         "4.5\", whose sign"},
        {"11 12,5\n", "Line 11 holds \"12,5\", whose comma does not separate thousands"},
        {"11 1\xC2\xA0"
         "234,5\n",
         "Line 11 holds \"1\xC2\xA0"
         "234,5\", a number with a space"},
        {"11 NaN\n", "Line 11 holds \"NaN\", which is not a number."},
        {"11 inf\n", "Line 11 holds \"inf\", which is not a number."},
        {"11 1e400\n", "Line 11 holds \"1e400\", a number too large"},
        {"11 1e-400\n", "Line 11 holds \"1e-400\", a number nearer zero"},
        {"11 45.00-\n", "Line 11 holds \"45.00-\", a number with its minus sign after it"},
        {crowded + "\n", "Line 11 holds more than 26 numbers, the most a line may hold."},
        {"11 1e308\n12 5.00\n", "Line 12 holds values after the group marker of line 11"},
    };
    for (const auto& [line, reason] : cases) {
        const auto sample = readText(good + line, DataFormatCode::Examined);
        // The line is cut to 40 characters so that a failure on the crowded line does not print
        // thousands of numbers.
        ASSERT_FALSE(sample.ok()) << line.substr(0, 40);
        // rfind with position 0 can match only at the start, so it gives 0 exactly when the
        // message begins with the expected text. What follows the reason is left open.
        EXPECT_EQ(sample.error().rfind(trouble + reason, 0), 0u) << sample.error();
    }
    // Thousands separators in groups of three and a dollar sign read as they always have; the
    // sign names the file's one currency, so on one amount only it reads too.
    const auto kept = readText("1 $1,234.50\n2 $45.00\n3 $2,000.00\n", DataFormatCode::Examined);
    ASSERT_TRUE(kept.ok()) << kept.error();
    EXPECT_EQ(kept->itemCount(), 3);
    const auto alone = readText(good + "11 $1,234.50\n", DataFormatCode::Examined);
    ASSERT_TRUE(alone.ok()) << alone.error();
    EXPECT_EQ(alone->itemCount(), 11);
}

TEST(UnrestrictedAppraisal, EmptySampleIsRefusedAndLeavesNoEarlierFigures) {
    auto sample = readFile("empty.txt", DataFormatCode::Examined);
    // Reading an empty file succeeds with 0 items; the refusal comes from estimateUnrestricted
    // below.
    ASSERT_TRUE(sample.ok());
    EXPECT_EQ(sample->itemCount(), 0);
    VariableResultsState state;
    // Figures that look like those of an earlier run, so that the reset has something to clear.
    state.TValue95 = 2.5;
    state.GroupMean.at(1, 1) = 7;
    resetUnrestrictedResults(state);
    EXPECT_EQ(state.TValue95, 0.0);
    EXPECT_EQ(state.GroupMean.get(1, 1), 0.0);
    auto run = estimateUnrestricted(*sample, 100);
    EXPECT_EQ(run.error(), "Your data file holds no sample items.  There is nothing to appraise.");
}

TEST(UnrestrictedAppraisal, SizeChecks) {
    // The limit of 10,000 is inclusive, and so is a sample as large as its universe.
    EXPECT_TRUE(checkSampleSizes(10000, 10000).ok());
    // The universe is larger than the sample here, so only the limit on the sample size can refuse
    // it.
    EXPECT_EQ(checkSampleSizes(10001, 20000).error(),
              "Sample sizes in excess of 10,000 are not allowed.  See your Statistical "
              "Specialist for assistance.");
    EXPECT_EQ(checkSampleSizes(5, 4).error(), "Your sample size exceeds the universe size.");
    // A universe of 0 has no message of its own; one sample item already exceeds it.
    EXPECT_EQ(checkSampleSizes(1, 0).error(), "Your sample size exceeds the universe size.");
    EXPECT_TRUE(checkSampleSizes(5, 5).ok());
}

TEST(UnrestrictedAppraisal, WholeUniverseSampledHasNoSamplingError) {
    auto sample = readText("1 10\n2 20\n3 30\n4 40\n5 50\n", DataFormatCode::Examined);
    ASSERT_TRUE(sample.ok());
    // With N = n = 5 the factor sqrt((N - n) / N) is 0, so the standard error and the precision
    // vanish and both limits fall on the estimate, 5 * 30 = 150. Exact comparison is possible
    // because these small whole numbers have no rounding error.
    auto run = estimateUnrestricted(*sample, 5);
    ASSERT_TRUE(run.ok());
    const KindEstimate& k = run->estimate.kinds[0];
    EXPECT_EQ(k.stdErr, 0.0);
    EXPECT_EQ(k.precisionAmount[2], 0.0);
    EXPECT_EQ(k.lowerLimit[2], 150.0);
    EXPECT_EQ(k.upperLimit[2], 150.0);
}

TEST(UnrestrictedAppraisal, OneItemGivesZeroTValuesAndLimitsAtTheEstimate) {
    auto sample = readText("1 25\n", DataFormatCode::Examined);
    ASSERT_TRUE(sample.ok());
    // One item leaves n - 1 = 0 degrees of freedom, for which no t quantile exists. The t value is
    // then 0 and the limits stay at 10 * 25 = 250.
    auto run = estimateUnrestricted(*sample, 10);
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run->estimate.t.t95, 0.0);
    const KindEstimate& k = run->estimate.kinds[0];
    EXPECT_EQ(k.pointEstimate, 250.0);
    EXPECT_EQ(k.lowerLimit[0], 250.0);
    EXPECT_EQ(k.upperLimit[0], 250.0);
}

TEST(UnrestrictedAppraisal, KindWithoutNonzeroValueKeepsZeroLimits) {
    // Examined and audited agree in every pair, so the difference kind has only zeros while the
    // other two kinds have values.
    auto sample = readText("1 10 10\n2 20 20\n3 30 30\n", DataFormatCode::ExaminedAudited);
    ASSERT_TRUE(sample.ok());
    auto run = estimateUnrestricted(*sample, 30);
    ASSERT_TRUE(run.ok());
    const KindEstimate& d = run->estimate.kinds[2];
    EXPECT_EQ(d.pointEstimate, 0.0);
    EXPECT_EQ(d.lowerLimit[0], 0.0);
    EXPECT_EQ(d.upperLimit[0], 0.0);
    EXPECT_EQ(d.precisionAmount[0], 0.0);
}

TEST(UnrestrictedAppraisal, InputChecksInOrder) {
    UnrestrictedInputs inputs;
    // Each step below mends just the input named by the previous message, which shows the order of
    // the checks: the data file comes before the universe size.
    EXPECT_EQ(checkUnrestrictedInputs(inputs).error(), "You must specify an input file.");
    inputs.dataFileChosen = true;
    EXPECT_EQ(checkUnrestrictedInputs(inputs).error(), "Enter the universe size.");
    inputs.universeSizeText = "1,234,567";
    // No report file name is set yet and the inputs pass; the name is required once the device is
    // the text file.
    EXPECT_TRUE(checkUnrestrictedInputs(inputs).ok());
    inputs.device = OutputDeviceLetter::TextFile;
    EXPECT_EQ(checkUnrestrictedInputs(inputs).error(),
              "No output text file has been named.  Choose the text file output again and give "
              "the file a name in the Save dialog.");
    const tolvane::test_support::TemporaryFolder folder;
    inputs.reportFileName = folder.file("report.txt");
    EXPECT_TRUE(checkUnrestrictedInputs(inputs).ok());
    // A text that is not a whole number is refused even when all other inputs are in order.
    inputs.universeSizeText = "12x";
    EXPECT_EQ(checkUnrestrictedInputs(inputs).error(), "The universe size must be a whole number.");
}

TEST(UnrestrictedAppraisal, UniverseSizeText) {
    EXPECT_EQ(*parseUniverseSize("1,234,567"), 1234567);
    // Zero is a valid text here; it is checkSampleSizes that refuses a universe smaller than the
    // sample.
    EXPECT_EQ(*parseUniverseSize("0"), 0);
    // The largest universe size that is accepted; one more gives the message below.
    EXPECT_EQ(*parseUniverseSize("999,999,999"), 999999999);
    EXPECT_EQ(parseUniverseSize("1,000,000,000").error(),
              "The universe size must be less than one billion.");
}

TEST(UnrestrictedAppraisal, StoresGroupOneInTheResultsArrays) {
    auto sample = readFile("examined-audited-with-marker.txt", DataFormatCode::ExaminedAudited);
    ASSERT_TRUE(sample.ok());
    auto run = estimateUnrestricted(*sample, 250);
    ASSERT_TRUE(run.ok());
    VariableResultsState state;
    // Reset comes before store, as the overall row checked below has to hold zeros that storing
    // does not provide.
    resetUnrestrictedResults(state);
    storeUnrestrictedResults(*run, state);
    EXPECT_EQ(state.GroupSampleSize.get(1), 6);
    EXPECT_EQ(state.GroupUniverseSize.get(1), 250);
    // The results arrays count from 1, the kinds from 0: column 3 of row 1 is kinds[2], the
    // difference, with 250 * 23.35 = 5837.5.
    EXPECT_NEAR(state.PointEstimate.get(1, 3), 5837.5, 1e-9);
    EXPECT_EQ(state.LowerLimit95.get(1, 3), run->estimate.kinds[2].lowerLimit[2]);
    EXPECT_EQ(state.GroupMean.get(0, 1), 0.0); // the overall row is never written
    EXPECT_EQ(state.TValue90, run->estimate.t.t90);
}

} // namespace

namespace {

// Lines "1 5" to "<items> 5", then a line that cannot be read: a reader that reads on past the
// limit meets that line and answers with its message instead of the limit's.
std::string itemsThenUnreadableLine(long items) {
    std::string text;
    for (long i = 1; i <= items; ++i) {
        text += std::to_string(i) + " 5\n";
    }
    return text + "x 1 1A2\n";
}

// Reading stops at the first item past the form's limit and answers with the limit's message:
// 10,000 items for an unrestricted sample, 32,767 for the first group of the ratio form.
TEST(UnrestrictedAppraisal, ReadingStopsAsSoonAsTheItemLimitIsPassed) {
    // How many good lines to write, the limit to read them under, and the whole message that has
    // to come back.
    struct Case {
        long items;
        FirstGroupLimit limit;
        std::string message;
    };
    const Case cases[] = {
        {10000, unrestrictedItemLimit(),
         "The program had trouble reading your input file.  Line 10001 holds \"1A2\", digits "
         "joined to letters or signs, which the program would read as a number only by "
         "dropping part of what is written; put a blank between the number and the text, or "
         "leave the text out."},
        {10001, unrestrictedItemLimit(), kSampleSizesInExcess},
        {32768, ratioItemLimit(), "The program had trouble reading your input file."},
    };
    for (const Case& c : cases) {
        FreeFormTextReader reader(itemsThenUnreadableLine(c.items), false);
        const auto sample = readSample(reader, DataFormatCode::Examined, 1, c.limit);
        ASSERT_FALSE(sample.ok()) << c.items;
        EXPECT_EQ(sample.error(), c.message) << c.items;
    }
}

} // namespace
