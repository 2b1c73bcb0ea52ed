// An amount with more significant digits than a double holds exactly (15) is refused with its
// line by every reader, never read rounded; one of 15 digits, or with zeros beyond them that add
// nothing, reads as written.
#include "datasources/access_field_reader.h"
#include "datasources/decimal_number.h"
#include "datasources/field_number.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/number_records.h"
#include "datasources/numeric_text.h"
#include "datasources/probe_sample_readers.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"
#include "datasources/universe_sizes.h"
#include "datasources/written_number.h"
#include "platform/database/mdb_library.h"

#include "platform/database/database_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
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

namespace database_numbers {

using tolvane::platform::database::Value;

// The refusal of a stored number the program cannot hold exactly, written out by hand.
std::string refusalOf(const std::string& stored) {
    return "The field \"Amount\" of record 2 holds \"" + stored +
           "\", a number of more than 15 significant digits, more than the program holds "
           "exactly: it would be read rounded, not as written; check the number, and write it "
           "with at most 15 digits.";
}

// A value a database stores, its field's declared type and what reading it gives: the number,
// or the refusal quoting `refused`.
struct Stored {
    const char* declared;
    std::string literal; // as SQL spells it
    std::optional<double> read;
    std::string refused = "";
};

// 2^53 = 9,007,199,254,740,992 is the largest magnitude up to which a double holds every whole
// number; 2^63 - 1 and -2^63 are the ends of a 64-bit integer.
const Stored kStored[] = {
    {"INTEGER", "12345", 12345.0},
    {"INTEGER", "9007199254740992", 9007199254740992.0},
    {"INTEGER", "-9007199254740992", -9007199254740992.0},
    {"INTEGER", "9007199254740993", std::nullopt, "9007199254740993"},
    {"INTEGER", "-9007199254740993", std::nullopt, "-9007199254740993"},
    {"INTEGER", "9223372036854775807", std::nullopt, "9223372036854775807"},
    {"INTEGER", "(-9223372036854775807 - 1)", std::nullopt, "-9223372036854775808"},
    // Beyond 2^53, one of at most 15 significant digits is held as a written amount is.
    {"INTEGER", "1000000000000000000", 1e18},
    {"INTEGER", "-123456789012345000", -123456789012345000.0},
    // A field declared for fractions whose values the engine keeps whole hands them over as they
    // are, not rounded; one it keeps as doubles holds what a double holds.
    {"CURRENCY", "9007199254740993", std::nullopt, "9007199254740993"},
    {"DOUBLE", "9007199254740992", 9007199254740992.0},
    // Text is judged as the text readers judge it.
    {"TEXT", "'123456789012345678.91'", std::nullopt, "123456789012345678.91"},
    {"TEXT", "'1234567890123.45'", 1234567890123.45},
};

TEST(HeldDigits, ADatabaseNumberIsReadExactlyOrRefusedWithItsFieldAndRecord) {
    tolvane::platform::database::testing::TemporaryFolder folder;
    int made = 0;
    for (const Stored& stored : kStored) {
        SCOPED_TRACE(std::string(stored.declared) + " " + stored.literal);
        const std::string path = folder.file("numbers" + std::to_string(++made) + ".sqlite");
        tolvane::platform::database::testing::runSql(
            path, std::string("CREATE TABLE Sample (Amount ") + stored.declared +
                      "); INSERT INTO Sample VALUES (100); INSERT INTO Sample VALUES (" +
                      stored.literal + ")");
        auto reader = AccessFieldReader::open(path, "Sample", "Amount", std::nullopt);
        ASSERT_TRUE(reader) << reader.error();
        SampleRecord record;
        ASSERT_TRUE(*(*reader)->next(record));
        EXPECT_EQ(record.values.at(0), 100.0);
        const auto second = (*reader)->next(record);
        if (stored.read) {
            ASSERT_TRUE(second) << second.error();
            EXPECT_EQ(record.values.at(0), *stored.read);
        } else {
            ASSERT_FALSE(second);
            EXPECT_EQ(second.error(), refusalOf(stored.refused));
        }
    }
}

// An Access Currency value is a count of ten-thousandths: below 10^15 it has at most 15
// significant digits and goes as the double nearest it; beyond, as its exact decimal, read when
// its digits are held and refused when not.
TEST(HeldDigits, AnAccessCurrencyValueBeyondTheHeldDigitsIsRefusedNotRounded) {
    using tolvane::platform::database::mdb_library::currencyValue;
    struct Case {
        std::int64_t count;
        std::optional<double> read;
        std::string refused = "";
    };
    const Case cases[] = {
        {1'234'567, 123.4567},
        {-1, -0.0001},
        {999'999'999'999'999, 99'999'999'999.9999},
        {1'000'000'000'000'000, 100'000'000'000.0},
        {1'234'567'890'123'450'000, 123'456'789'012'345.0},
        {1'234'567'890'123'450'001, std::nullopt, "123456789012345.0001"},
        {INT64_MAX, std::nullopt, "922337203685477.5807"},
        {INT64_MIN, std::nullopt, "-922337203685477.5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const Value value = currencyValue(c.count);
        EXPECT_EQ(fieldNumber(value), c.read);
        if (!c.read) {
            EXPECT_EQ(inexactNumberMessage(value, "Amount", 2), refusalOf(c.refused));
        }
    }
}

} // namespace database_numbers

// Every reader of a unit or universe table refuses a number it cannot hold exactly with its
// field and record, as the sample tables do; the fields of the first record hold plain counts.
TEST(HeldDigits, EveryUnitAndUniverseTableRefusesANumberItCannotHoldWithItsFieldAndRecord) {
    using tolvane::platform::database::Database;
    tolvane::platform::database::testing::TemporaryFolder folder;
    const std::string path = folder.file("units.sqlite");
    tolvane::platform::database::testing::runSql(
        path, "CREATE TABLE Units (ID TEXT, A INTEGER, B INTEGER, C INTEGER, D INTEGER, "
              "E INTEGER); INSERT INTO Units VALUES ('North', 40, 3, 40, 3, 2); INSERT INTO Units "
              "VALUES ('South', 9007199254740993, 9007199254740993, 9007199254740993, "
              "9007199254740993, 9007199254740993)");
    const std::array<std::string, 6> six = {"ID", "A", "B", "C", "D", "E"};
    const struct {
        const char* what;
        const char* field; // the field the refusal names: the first the reader checks
        std::function<std::string(Database&)> read;
    } readers[] = {
        {"RHC selection units", "B",
         [](Database& d) {
             const auto read = readRhcUnitTable(d, {"Units", "ID", "A", "B"});
             return read ? std::string() : read.error();
         }},
        {"RHC two-stage primary units", "A",
         [&six](Database& d) {
             const auto read = readRhcPrimaryUnitTable(d, "Units", six, 2);
             return read ? std::string() : read.error();
         }},
        {"three-stage primary units", "A",
         [](Database& d) {
             const auto read =
                 readThreeStageUnitTables(d, {"Units", "ID", "A", "B", "Units", "ID", "C", "D"}, 2);
             return read ? std::string() : read.error();
         }},
        {"universe sizes", "A",
         [](Database& d) {
             const auto read = readUniverseTable(d, "Units", "A", "B", 2, UniverseRules::strata());
             return read ? std::string() : read.error();
         }},
    };
    for (const auto& reader : readers) {
        auto database = tolvane::platform::database::openDatabase(path);
        ASSERT_TRUE(database) << database.error();
        const std::string error = reader.read(**database);
        EXPECT_NE(error.find(std::string("The field \"") + reader.field +
                             "\" of record 2 holds \"9007199254740993\", a number of more than "
                             "15 significant digits"),
                  std::string::npos)
            << reader.what << "\n  got: " << error;
    }
}

} // namespace
