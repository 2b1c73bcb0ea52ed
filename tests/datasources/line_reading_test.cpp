#include "datasources/free_form_tokenizer.h"
#include "datasources/number_stream.h"
#include "datasources/numeric_text.h"
#include "datasources/probe_sample_readers.h"
#include "datasources/right_to_left_field_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;

// A data line with its reading: the label set aside and the amounts read, or the sentence that
// refuses it (naming line 11, the token and the reason).
struct LineCase {
    const char* line;
    const char* label;
    std::vector<double> amounts;
    const char* refusal = nullptr;
};

// The amounts are those a user means by what is typed (read by hand from each line).
TEST(LineReading, EveryLineGivesItsLabelAndAmountsOrItsReason) {
    const LineCase cases[] = {
        // Words are passed over.
        {"1 45.00 Paid in full.", "1", {45}},
        {"1 45.00 write-off approved", "1", {45}},
        {"1 45.00 paid \xE2\x80\x93 see file", "1", {45}},
        {"1 45.00 pending...", "1", {45}},
        {"1 45.00 j.smith@example.com", "1", {45}},
        {"Item No. Amount ($)", "", {}},
        {"1 45.00 gift from Nan", "1", {45}},
        {"1 45.00 INF dept", "1", {45}},
        // A number among the words is an amount, which the Data File Summary counts.
        {"1 45.00 paid by chq. 100234", "1", {45, 100234}},
        {"5 7.25 see note 3", "5", {7.25, 3}},
        {"5 7.25 dept 4410", "5", {7.25, 4410}},
        // The label is set aside whole.
        {"PO-2024-001 45.00", "PO-2024-001", {45}},
        {"2024-001 45.00", "2024-001", {45}},
        {"INV/2024/0001 45.00", "INV/2024/0001", {45}},
        {"1.2.1 45.00", "1.2.1", {45}},
        {"12/01/2024 45.00", "12/01/2024", {45}},
        {"A12B 3", "A12B", {3}},
        // Thousands groupings that leave the value plain.
        {"1 1,234.56", "1", {1234.56}},
        {"1 $1,234.56", "1", {1234.56}},
        {"1 1,23,456.00", "1", {123456}},
        {"1 12,34,56,789", "1", {123456789}},
        {"1 1\xC2\xA0"
         "234.50",
         "1",
         {1234.5}},
        {"1 1\xE2\x80\x89"
         "234.50",
         "1",
         {1234.5}},
        {"1 1'234'567.5", "1", {1234567.5}},
        {"1 -1,234", "1", {-1234}},
        {"1 45\xE2\x82\xAC", "1", {45}},
        // The group marker.
        {"7 3E33", "7", {3e33}},
        {"-3E33", "-3E33", {}},
        // Amounts refused as written.
        {"1 Dec 1, 2024 1,234.56",
         "1",
         {},
         "Line 11 holds \"1,\", a number followed by a comma that separates nothing (as in the "
         "date \"Dec 1, 2024\"); leave dates out of the amounts and separate numbers with "
         "blanks."},
        {"1 INV-0001 1,234.56",
         "1",
         {},
         "Line 11 holds \"INV-0001\", digits joined to letters or signs, which the program would "
         "read as a number only by dropping part of what is written; put a blank between the "
         "number and the text, or leave the text out."},
        {"5 7.25 discount 2%", "5", {}, nullptr},
        {"5 7.25 note3", "5", {}, nullptr},
        {"5 12A5", "5", {}, nullptr},
        {"1 01-Dec-2024 45.00",
         "1",
         {},
         "Line 11 holds \"01-Dec-2024\", a date, which is not an amount; leave dates out of the "
         "amounts, or write the date first on the line, where it is the item's label."},
        {"1 2024-12-01 45.00", "1", {}, nullptr},
        {"1 12/31/2024", "1", {}, nullptr},
        {"1 12,5",
         "1",
         {},
         "Line 11 holds \"12,5\", whose comma does not separate thousands (groups of three "
         "digits, as in 1,234.50); write the decimal point as \".\" and separate numbers with "
         "blanks."},
        {"1 1,0000", "1", {}, nullptr},
        {"1 0,500", "1", {}, nullptr},
        {"1 nan", "1", {}, "Line 11 holds \"nan\", which is not a number."},
        {"1 -Infinity", "1", {}, nullptr},
        {"1 #N/A", "1", {}, nullptr},
        {"1 (45.00)", "1", {}, nullptr},
        {"1 \xE2\x88\x92"
         "4.5",
         "1",
         {},
         nullptr},
        {"1 - 4.5",
         "1",
         {},
         "Line 11 holds \"- 4.5\", a sign standing apart from its number; write the sign "
         "against the number (-4.50)."},
        {"1 45.00-", "1", {}, nullptr},
        {"1 10:30", "1", {}, nullptr},
        {"1 1e400", "1", {}, nullptr},
        // Lists.
        {"1,\"1,234.56\"",
         "",
         {},
         "Line 11 holds \"1,\"1,234.56\"\", a comma-separated (CSV) or semicolon list; save the "
         "file from the spreadsheet as \"Text (tab delimited)\" and read that file."},
        {"1,1234.56", "", {}, nullptr},
        {"1;1234.56", "", {}, nullptr},
    };
    for (const LineCase& c : cases) {
        const TokenizeResult result = tokenizeFreeFormLine(c.line);
        if (c.amounts.empty() && (c.refusal != nullptr || std::string(c.label) != c.line) &&
            !(std::string(c.line) == "Item No. Amount ($)" || std::string(c.line) == "-3E33")) {
            ASSERT_FALSE(result.ok) << c.line;
            if (c.refusal != nullptr) {
                EXPECT_EQ(tokenizeFaultSentence(result, FreeFormRules{}, 11), c.refusal) << c.line;
            } else {
                EXPECT_NE(result.number.fault, NumberFault::None) << c.line;
            }
            continue;
        }
        ASSERT_TRUE(result.ok) << c.line << " " << tokenizeFaultSentence(result, {}, 11);
        EXPECT_EQ(result.line.label, c.label) << c.line;
        EXPECT_EQ(result.line.amounts, c.amounts) << c.line;
    }
}

// A word that spells a missing number refuses the line only where a value is read.
TEST(LineReading, AMissingNumberRefusesOnlyWhereAValueIsRead) {
    EXPECT_FALSE(tokenizeFreeFormLine("1 NaN 45.00").ok);
    EXPECT_TRUE(tokenizeFreeFormLine("1 45.00 NaN").ok);
    FreeFormRules two;
    two.valuesTaken = 2;
    EXPECT_FALSE(tokenizeFreeFormLine("1 45.00 #N/A", two).ok);
    EXPECT_TRUE(tokenizeFreeFormLine("1 45.00 40.00 #N/A", two).ok);
}

// The unit lines read from the right: words after the last number are ignored, and a refused
// number names its token.
TEST(LineReading, UnitLinesIgnoreWordsAfterTheirNumbers) {
    const RightToLeftFieldRules rules;
    for (const char* line : {"Unit A 40 5 \xE2\x80\x94", "Unit A 40 5 #N/A", "Unit A 40 5 nan"}) {
        const RightToLeftFields parsed = parseRightToLeftFields(line, rules);
        ASSERT_TRUE(parsed.complete()) << line;
        EXPECT_EQ(parsed.fromLeft(0), 40) << line;
        EXPECT_EQ(parsed.fromLeft(1), 5) << line;
    }
    const RightToLeftFields refused = parseRightToLeftFields("Unit A 4O 5%", rules);
    EXPECT_EQ(refusedNumberMessage(refused, "Lead.", 6),
              "Lead.  Line 6 holds \"5%\", digits joined to letters or signs, which the program "
              "would read as a number only by dropping part of what is written; put a blank "
              "between the number and the text, or leave the text out.");
}

std::vector<double> probeValues(const std::string& text, std::string* message = nullptr) {
    std::vector<double> values;
    const auto failure = readProbeText(text, [&](double v) { values.push_back(v); });
    if (failure && message != nullptr) {
        *message = failure->message;
    }
    return failure ? std::vector<double>{} : values;
}

// A probe sample line is one value numeric as a whole; a comma ends a value only where it does
// not group thousands, and one that could be a decimal comma is refused.
TEST(LineReading, AProbeLineIsOneValueNumericAsAWhole) {
    EXPECT_EQ(probeValues("1,200.00\n310.25\n 45 \n\n1,23,456\n"),
              (std::vector<double>{1200, 310.25, 45, 123456}));
    EXPECT_EQ(probeValues("310.25\n 45 \n\n10, 20\n"), (std::vector<double>{310.25, 45, 10, 20}));
    // A comma after an amount's decimal point is no decimal comma: it parts two values, with a
    // blank after it or none.
    EXPECT_EQ(probeValues("310.25\n10.50,20.25\n12.5,25\n"),
              (std::vector<double>{310.25, 10.5, 20.25, 12.5, 25}));
    std::string message;
    // A comma means one thing in a sample: grouping thousands on one line, parting two values on
    // another, it is refused at the line that differs from the first.
    EXPECT_TRUE(probeValues("1,200.00\n310.25\n 45 \n\n10, 20\n1,23,456\n", &message).empty());
    EXPECT_EQ(message.rfind("There is an invalid numeric value in your probe sample in row 4.  "
                            "Line 5 holds \"10, 20\", whose comma parts two numbers, where the "
                            "comma of line 1 (\"1,200.00\") groups thousands",
                            0),
              0U)
        << message;
    EXPECT_TRUE(probeValues("12\n10,20\n", &message).empty());
    EXPECT_EQ(message, "There is an invalid numeric value in your probe sample in row 2.  Line 2 "
                       "holds \"10,20\", whose comma does not separate thousands (groups of three "
                       "digits, as in 1,234.50); write the decimal point as \".\" and separate "
                       "numbers with blanks.");
    EXPECT_TRUE(probeValues("12\n1 10\n", &message).empty());
    EXPECT_EQ(message, "There is an invalid numeric value in your probe sample in row 2.  Line 2 "
                       "holds \"1 10\", more than one number where a line holds one value; leave "
                       "item numbers out, or separate the values with commas.");
    // A word is passed over, as every reader of amounts passes it over.
    EXPECT_EQ(probeValues("12\nAmount\n13\n", &message), (std::vector<double>{12, 13}));
    EXPECT_TRUE(probeValues("2024-12-01\n", &message).empty());
    EXPECT_NE(message.find("Line 1 holds \"2024-12-01\", a date"), std::string::npos);
}

// The number-stream files (multi-column, universe, attribute): a line of words is passed over, a
// word among numbers is refused naming its line.
TEST(LineReading, NumberStreamsPassOverLinesOfWords) {
    NumberStreamReader stream("Item Amount ($)\n1 $1234.56\n2 Total\n");
    std::vector<double> read;
    while (stream.next() == NumberStreamReader::Outcome::Number) {
        read.push_back(stream.value());
    }
    EXPECT_EQ(read, (std::vector<double>{1, 1234.56, 2}));
    EXPECT_EQ(stream.refusalSentence(),
              "  Line 3 holds \"Total\", the word of a totals line, which is not an item; leave "
              "totals, subtotals and sums out of the data file.");
    NumberStreamReader list("1;2;3\n");
    EXPECT_EQ(list.next(), NumberStreamReader::Outcome::Bad);
    EXPECT_NE(list.refusalSentence().find("\"Text (tab delimited)\""), std::string::npos);
}

// Typed numbers, workbook text cells and database text values share parseNumericText.
TEST(LineReading, TypedNumbersReadAsTheTextReadersReadAnAmount) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1,234.50", 1234.5},    {" $1,234 ", 1234},        {"-1,234,567", -1234567},
        {"1,23,456.00", 123456}, {"1'234", 1234},           {"+3", 3},
        {"1.5E3", 1500},         {"12,5", std::nullopt},    {"1,0000", std::nullopt},
        {"0,500", std::nullopt}, {"1.234,5", std::nullopt}, {"10,20", std::nullopt},
        {"1,", std::nullopt},    {",123", std::nullopt},    {"1 10", std::nullopt},
        {"", std::nullopt},      {"NaN", std::nullopt},     {"abc", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseNumericText(text), expected) << text;
    }
}

} // namespace
