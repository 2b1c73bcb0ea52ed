// An amount with more significant digits than a double holds exactly (15) is refused with its
// line by every reader, never read rounded; one of 15 digits, or with zeros beyond them that add
// nothing, reads as written.
#include "datasources/decimal_number.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/number_records.h"
#include "datasources/numeric_text.h"
#include "datasources/probe_sample_readers.h"
#include "datasources/written_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;

// Amounts of 16 significant digits and more, in the spellings readers meet: each would lose a
// digit (or a cent) read as a double.
const char* const kTooPrecise[] = {
    "123,456,789,012,345,678.91", // the export that lost its cents
    "123456789012345678.91",
    "1234567890123.456",  // 16 digits below 2^53
    "9007199254740993",   // 2^53 + 1, which a double holds as 2^53
    "-12345678901234.56", // 16 digits with a sign
    "$12,345,678,901,234.56",
    "0.1234567890123456", // 16 digits after the point
    "1.2345678901234567E+20",     "12345678901234567890",
};

// Amounts of at most 15 significant digits, zeros in front or behind not counted.
const std::pair<const char*, double> kHeld[] = {
    {"1234567890123.45", 1234567890123.45},
    {"999,999,999,999,999", 999999999999999.0},
    {"0.000123456789012345", 0.000123456789012345},
    {"450.000000000000000000", 450.0},
    {"0000000000000000012.50", 12.5},
    {"100000000000000000000", 1e20},
    {"-98765432109876.5", -98765432109876.5},
};

TEST(HeldDigits, SignificantDigitsCountFromTheFirstToTheLastDigitOtherThanZero) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},     {"-0012.500", 3}, {"1e22", 1},      {"100", 1},
        {"10.01", 4}, {".05", 1},       {"1.2345E-3", 5}, {"9007199254740993", 16},
    };
    for (const auto& [text, digits] : cases) {
        EXPECT_EQ(significantDigits(text), digits) << text;
    }
    // The bound is what a double holds: every decimal of DBL_DIG digits comes back.
    EXPECT_EQ(kHeldSignificantDigits, DBL_DIG);
}

TEST(HeldDigits, TheBoundIsWhereDecimalsStopComingBack) {
    // 15 digits: every decimal of them written to 15 digits from its double gives it back; from
    // 16 on, two decimals may share a double.
    double shared = 0.0;
    double other = 0.0;
    const std::string a = "9007199254740993";
    const std::string b = "9007199254740992";
    std::from_chars(a.data(), a.data() + a.size(), shared);
    std::from_chars(b.data(), b.data() + b.size(), other);
    EXPECT_EQ(shared, other);
    for (const auto& [text, value] : kHeld) {
        char back[64];
        std::snprintf(back, sizeof back, "%.15g", value);
        double again = 0.0;
        std::from_chars(back, back + std::char_traits<char>::length(back), again);
        EXPECT_EQ(again, value) << text;
    }
}

TEST(HeldDigits, ATokenIsRefusedAsTooPreciseAndAHeldOneReads) {
    for (const char* text : kTooPrecise) {
        const TokenReading reading = readToken(text, CommaUse::Thousands);
        EXPECT_EQ(reading.kind, TokenKind::Refused) << text;
        EXPECT_EQ(reading.fault, NumberFault::TooPrecise) << text;
        EXPECT_FALSE(parseNumericText(text).has_value()) << text;
    }
    for (const auto& [text, value] : kHeld) {
        const TokenReading reading = readToken(text, CommaUse::Thousands);
        ASSERT_EQ(reading.kind, TokenKind::Amount) << text;
        EXPECT_EQ(reading.value, value) << text;
        EXPECT_EQ(parseNumericText(text), value) << text;
    }
    // The reason says what is wrong.
    EXPECT_EQ(numberRefusalSentence({NumberFault::TooPrecise, "123456789012345678.91"}, 3),
              "Line 3 holds \"123456789012345678.91\", a number of more than 15 significant "
              "digits, more than the program holds exactly: it would be read rounded, not as "
              "written; check the number, and write it with at most 15 digits.");
}

TEST(HeldDigits, ScansThatConvertAtOnceLeaveSixteenDigitsToTheReadingThatRefuses) {
    double value = 0.0;
    const char* end = nullptr;
    const std::string sixteen = "1234567890123.456";
    EXPECT_FALSE(scanPlainDecimal(sixteen.data(), sixteen.data() + sixteen.size(), value, end));
    EXPECT_FALSE(scanWholeAmount("$12,345,678,901,234.56", true, value));
    EXPECT_TRUE(scanWholeAmount("$123,456,789,012.34", true, value));
    EXPECT_EQ(value, 123456789012.34);
}

// A data file of three lines whose second holds `amount`.
std::string columnFile(const std::string& amount) {
    return "1 100.00\n2 " + amount + "\n3 300.00\n";
}

TEST(HeldDigits, EveryTextReaderRefusesTheLineThatHoldsOne) {
    for (const char* amount : {"123456789012345678.91", "1234567890123.456"}) {
        const std::string quoted = std::string("Line 2 holds \"") + amount + "\", a number of more";
        // Column files, and the count, universe and unit files that share their records.
        const std::string text = columnFile(amount);
        {
            MultiColumnTextReader reader(text, {2, 2, std::nullopt});
            SampleRecord record;
            ASSERT_TRUE(*reader.next(record));
            const auto second = reader.next(record);
            ASSERT_FALSE(second.ok()) << amount;
            EXPECT_NE(second.error().find(quoted), std::string::npos) << second.error();
        }
        // Free-form data files.
        {
            FreeFormTextReader reader(text, false);
            SampleRecord record;
            ASSERT_TRUE(*reader.next(record));
            const auto second = reader.next(record);
            ASSERT_FALSE(second.ok()) << amount;
            EXPECT_NE(second.error().find(quoted), std::string::npos) << second.error();
        }
        // Probe samples, one amount a line.
        {
            std::vector<double> values;
            const auto failure = readProbeText(std::string("100.00\n") + amount + "\n300.00\n",
                                               [&](double v) { values.push_back(v); });
            ASSERT_TRUE(failure.has_value()) << amount;
            EXPECT_NE(failure->message.find(std::string("\"") + amount + "\""), std::string::npos)
                << failure->message;
            EXPECT_NE(failure->message.find("15 significant digits"), std::string::npos)
                << failure->message;
        }
    }
}

TEST(HeldDigits, AWorkbookCellsTextIsRefusedAndItsNumberIsNot) {
    using tolvane::platform::workbook::CellValue;
    CellValue text;
    text.kind = CellValue::Kind::Text;
    text.text = "123,456,789,012,345,678.91";
    EXPECT_FALSE(cellNumber(text).has_value());
    // A number cell is a double already: nothing of it is lost by reading it.
    CellValue number;
    number.kind = CellValue::Kind::Number;
    number.number = 123456789012345678.91;
    EXPECT_EQ(cellNumber(number), 123456789012345678.91);
}

} // namespace
