#include "datasources/free_form_tokenizer.h"
#include "datasources/number_stream.h"
#include "datasources/written_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tolvane::datasources::FreeFormRules;
using tolvane::datasources::NumberFault;
using tolvane::datasources::readWrittenNumber;
using tolvane::datasources::separatesThousands;
using tolvane::datasources::tokenizeFaultSentence;
using tolvane::datasources::tokenizeFreeFormLine;

// A data line as a free-form reader reads it: its numbers, or the sentence that refuses it.
struct LineCase {
    std::string_view line;
    std::vector<double> numbers; // when read
    const char* refusal;         // when refused: the sentence naming line 11
};

// The numbers are those a user means by what is typed; every refused line holds a number whose
// skipped characters would have given another value (the comments say which).
TEST(WrittenNumbers, EveryLineReadsAsWrittenOrIsRefusedWithItsReason) {
    const LineCase cases[] = {
        // Kept as they always read: thousands commas in groups of three, a dollar sign, text.
        {"11 1,234.50", {11, 1234.5}, nullptr},
        {"11 $1,045.10", {11, 1045.1}, nullptr},
        {"11 -1,234,567", {11, -1234567}, nullptr},
        {"1,100 5", {1100, 5}, nullptr},
        {"11 45.00 USD", {11, 45}, nullptr},
        {"11 (see note) 45", {11, 45}, nullptr},
        {"11 \xC2\xA0"
         "45",
         {11, 45},
         nullptr}, // a no-break space before the number
        {"11 3E33", {11, 3e33}, nullptr},
        {"11 1e308", {11, 1e308}, nullptr}, // a number above 3E32: a group marker
        {"11 Information 45", {11, 45}, nullptr},
        {"11 1.5e+3", {11, 1500}, nullptr}, // the "+" of an exponent
        {"11 1'234.50", {11, 1234.5}, nullptr},
        {"#12 45.00%", {}, nullptr},
        {"11 45.00)", {}, nullptr},
        // Refused.
        {"11 (45.00)",
         {}, // +45 instead of -45
         "Line 11 holds \"(45.00)\", a number in parentheses, which the program does not read "
         "as negative; write a negative number with a minus sign in front (-45.00)."},
        {"11 ($1,045.10)", {}, nullptr},
        {"11 \xE2\x88\x92"
         "4.5",
         {}, // U+2212 MINUS SIGN: +4.5 instead of -4.5
         "Line 11 holds \"\xE2\x88\x92"
         "4.5\", whose sign is not the minus sign \"-\" or the "
         "plus sign \"+\" of the keyboard; write the sign as \"-\" or \"+\"."},
        {"11 \xE2\x80\x93"
         "4.5",
         {},
         nullptr},                            // an en dash (Windows-1252 0x96)
        {"11 \xE2\x88\x92 4.5", {}, nullptr}, // the minus sign standing apart
        {"11 \xEF\xBC\x8D"
         "4.5",
         {},
         nullptr}, // a full-width hyphen-minus
        {"11 12,5",
         {}, // 125 instead of 12.5
         "Line 11 holds \"12,5\", whose comma does not separate thousands (groups of three "
         "digits, as in 1,234.50); write the decimal point as \".\" and separate numbers with "
         "blanks."},
        {"10,20", {}, nullptr}, // 1020 instead of two numbers
        {"11 1,2345", {}, nullptr},
        {"11 1234,567", {}, nullptr},
        {"11 0,500", {}, nullptr},
        {"11 1.234,5", {}, nullptr},
        {"11 1,234,56", {}, nullptr},
        {"11 1\xC2\xA0"
         "234,5",
         {}, // 12345 instead of 1234.5
         "Line 11 holds \"1\xC2\xA0"
         "234,5\", a number with a space between its digits; write "
         "it without the space."},
        {"11 1\xE2\x80\xAF"
         "234",
         {11, 1234},
         nullptr}, // a narrow no-break space between groups of three
        {"11 NaN", {}, "Line 11 holds \"NaN\", which is not a number."},
        {"11 inf", {}, nullptr},
        {"11 -Infinity", {}, nullptr},
        {"11 \xE2\x88\x9E", {}, nullptr}, // the infinity sign
        {"11 1e400",
         {},
         "Line 11 holds \"1e400\", a number too large for the program (the largest is about "
         "1.8E308)."},
        {"11 1e-400",
         {},
         "Line 11 holds \"1e-400\", a number nearer zero than the program can hold; write 0 if "
         "zero is meant."},
        {"11 45.00-",
         {},
         "Line 11 holds \"45.00-\", a number with its minus sign after it; write the minus sign "
         "in front (-45.00)."},
        {"11 1.2.3", {}, "Line 11 holds \"1.2.3\", which is not a number."},
        {"11 12/31/2024 45.00", // 12312024, and the amount taken for another item
         {},
         "Line 11 holds \"12/31/2024\", a date, which is not an amount; leave dates out of "
         "the amounts, or write the date first on the line, where it is the item's label."},
        {"11 10:30 45.00", // 1030
         {},
         "Line 11 holds \"10:30\", digits joined by a character that is not part of a "
         "number (as in a date, a time or a fraction), which would read as one other number; "
         "leave dates and times out and separate numbers with blanks."},
        {"11;450.00", {}, nullptr},           // 11450, a semicolon-separated export
        {"11 1+2", {}, nullptr},              // 12
        {"11 INV-2024/0012 45", {}, nullptr}, // -20240012
        {"11 #N/A",
         {}, // a value lost, the next line's item taken for this one's amount
         "Line 11 holds \"#N/A\", a spreadsheet's error value where a number should stand; "
         "correct the cell in the spreadsheet and save the file again."},
        {"11 #DIV/0!", {}, nullptr}, // 0
        {"11 #value!", {}, nullptr},
    };
    for (const LineCase& c : cases) {
        const auto result = tokenizeFreeFormLine(c.line);
        if (c.numbers.empty()) {
            ASSERT_FALSE(result.ok) << c.line;
            if (c.refusal != nullptr) {
                EXPECT_EQ(tokenizeFaultSentence(result, FreeFormRules{}, 11), c.refusal) << c.line;
            }
        } else {
            ASSERT_TRUE(result.ok) << c.line;
            // The first number is the line's label, set aside.
            EXPECT_EQ(result.line.label, c.line.substr(0, c.line.find(' '))) << c.line;
            EXPECT_EQ(result.line.amounts,
                      std::vector<double>(c.numbers.begin() + 1, c.numbers.end()))
                << c.line;
        }
    }
}

TEST(WrittenNumbers, ALineOfMoreNumbersThanItMayHoldSaysSo) {
    std::string line;
    for (int i = 0; i < 5000; ++i) {
        line += "1 ";
    }
    const auto result = tokenizeFreeFormLine(line);
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(tokenizeFaultSentence(result, FreeFormRules{}, 7),
              "Line 7 holds more than 26 numbers, the most a line may hold.");
}

// A field read whole, as the number-stream files (universe, multi-column, attribute, probe)
// read each field between its separators.
TEST(WrittenNumbers, AWholeFieldIsANumberOrTheReasonItIsNot) {
    const std::pair<const char*, double> numbers[] = {
        {"-12.5", -12.5}, {"+3", 3}, {"1E3", 1000}, {"0.1", 0.1}, {"1e308", 1e308}, {"$12", 12}};
    for (const auto& [field, expected] : numbers) {
        double value = 0.0;
        EXPECT_EQ(readWrittenNumber(field, value), NumberFault::None) << field;
        EXPECT_EQ(value, expected) << field;
    }
    const std::pair<const char*, NumberFault> refused[] = {
        {"(45)", NumberFault::Parentheses},
        {"\xE2\x88\x92"
         "4.5",
         NumberFault::SignCharacter},
        {"1\xC2\xA0"
         "23",
         NumberFault::SpaceInside},
        {"nan", NumberFault::NotFinite},
        {"INF", NumberFault::NotFinite},
        {"1e400", NumberFault::TooLarge},
        {"-1e400", NumberFault::TooLarge},
        {"1e-400", NumberFault::TooSmall},
        {"0.0001e-320", NumberFault::TooSmall},
        {"45.00-", NumberFault::TrailingMinus},
        {"x7", NumberFault::JoinedToText},
        {"-", NumberFault::NotANumber},
        {"12/31/2024", NumberFault::Date},
        {"10:30", NumberFault::JoinedDigits},
        {"#N/A", NumberFault::SpreadsheetError},
    };
    for (const auto& [field, fault] : refused) {
        double value = 0.0;
        EXPECT_EQ(readWrittenNumber(field, value), fault) << field;
    }
}

// The one rule for a comma inside a number, shared by every reader that accepts thousands
// separators.
TEST(WrittenNumbers, ACommaSeparatesThousandsOnlyInGroupsOfThree) {
    const std::pair<const char*, bool> cases[] = {
        {"1,234", true},    {"12,345", true},    {"123,456", true},  {"$1,234", true},
        {"-1,234.5", true}, {"1234,567", false}, {"12,5", false},    {"10,20", false},
        {"1,2345", false},  {"0,500", false},    {"1.234,5", false}, {",123", false},
    };
    for (const auto& [text, separates] : cases) {
        const std::string_view t(text);
        EXPECT_EQ(separatesThousands(t, t.find(','), ","), separates) << text;
    }
    EXPECT_TRUE(separatesThousands("1,234,567", 5, ","));
    EXPECT_FALSE(separatesThousands("1,234,56", 5, ","));
}

// Where commas separate numbers, "12,5" is two numbers; where they group thousands, it is a
// decimal comma and refused.
TEST(WrittenNumbers, ACommaThatSeparatesNumbersIsNotJudged) {
    FreeFormRules counts;
    counts.commaSeparates = true;
    const auto separated = tokenizeFreeFormLine("11 12,5", counts);
    ASSERT_TRUE(separated.ok);
    EXPECT_EQ(separated.line.amounts, (std::vector<double>{12, 5}));
    const auto grouped = tokenizeFreeFormLine("11 12,5");
    ASSERT_FALSE(grouped.ok);
    EXPECT_EQ(grouped.number.fault, NumberFault::CommaNotGrouping);
    tolvane::datasources::NumberStreamReader stream("12,5\n");
    ASSERT_EQ(stream.next(), tolvane::datasources::NumberStreamReader::Outcome::Number);
    EXPECT_EQ(stream.value(), 12);
    ASSERT_EQ(stream.next(), tolvane::datasources::NumberStreamReader::Outcome::Number);
    EXPECT_EQ(stream.value(), 5);
}

} // namespace
