// A sample read from a SQLite table takes each field's number as the engine stores it, and gets
// the figure its text would read as, or is refused where that text is refused as more precise
// than the program holds: whole numbers beyond 2^53, numbers whose shortest text is
// not their exact value, numbers stored as text, empty fields.  The table is written through
// SQLite's own interface with the values bound as they are, so that no text conversion of the
// program's or the engine's stands between the expected figures and the file.
#include "datasources/access_field_reader.h"
#include "datasources/decimal_number.h"
#include "datasources/field_number.h"
#include "datasources/numeric_text.h"

#include "support/core/sample_records.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace tolvane::datasources {
namespace {

using platform::database::Value;
using test_support::ReadAll;
using test_support::TemporaryFolder;

struct Blob {
    std::string bytes;
};
using Stored = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

// Writes the table "Sample" with the one field "Amount", declared without a type so that each
// value keeps the storage class it is bound with.
void writeSample(const std::string& path, const std::vector<Stored>& amounts) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Sample (Amount)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO Sample VALUES (?1)", -1, &insert, nullptr),
              SQLITE_OK);
    for (const Stored& amount : amounts) {
        sqlite3_reset(insert);
        if (const auto* whole = std::get_if<std::int64_t>(&amount)) {
            sqlite3_bind_int64(insert, 1, *whole);
        } else if (const auto* number = std::get_if<double>(&amount)) {
            sqlite3_bind_double(insert, 1, *number);
        } else if (const auto* text = std::get_if<std::string>(&amount)) {
            sqlite3_bind_text(insert, 1, text->data(), static_cast<int>(text->size()),
                              SQLITE_TRANSIENT);
        } else if (const auto* blob = std::get_if<Blob>(&amount)) {
            sqlite3_bind_blob(insert, 1, blob->bytes.data(), static_cast<int>(blob->bytes.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(insert, 1);
        }
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

ReadAll readSample(const std::vector<Stored>& amounts) {
    TemporaryFolder folder;
    const std::string path = folder.file("sample.sqlite");
    writeSample(path, amounts);
    ReadAll out;
    auto reader = AccessFieldReader::open(path, "Sample", "Amount", std::nullopt);
    if (!reader) {
        out.error = reader.error();
        return out;
    }
    return test_support::readAllRecords(**reader);
}

struct Case {
    Stored stored;
    double expected; // the double nearest the stored figure, worked out by hand
    const char* why;
};

TEST(SqliteFieldNumbers, EachValueReadsAsTheFigureItStandsFor) {
    constexpr std::int64_t twoTo53 = std::int64_t{1} << 53;
    const std::vector<Case> cases = {
        {std::int64_t{-17}, -17.0, "a small whole number"},
        {twoTo53, 9007199254740992.0, "2^53, up to which every whole number is held"},
        {-twoTo53, -9007199254740992.0, "-2^53"},
        {std::int64_t{1'000'000'000'000'000'000}, 1e18, "10^18, of one significant digit"},
        {0.1, 0.1, "0.1, whose shortest text is not its exact value"},
        {2.675, 2.675, "2.675, stored a little below itself"},
        {1e23, 1e23, "1e23, shortest text 1e+23 for 99999999999999991611392"},
        {123456789.12345678, 123456789.12345678, "seventeen significant digits"},
        {1.7976931348623157e308, 1.7976931348623157e308, "the largest double"},
        {4.9406564584124654e-324, 4.9406564584124654e-324, "the smallest double"},
        {std::string("125.50"), 125.5, "text of a number"},
        {std::string(" 1,234.50 "), 1234.5, "text with blanks and a thousands comma"},
        {std::string("$1,234"), 1234.0, "text with a currency sign"},
        {std::string("123456789012345"), 123456789012345.0,
         "text of 15 significant digits, the most a double holds exactly"},
        {std::string("1e+23"), 1e23, "text with an exponent"},
    };
    std::vector<Stored> amounts;
    for (const Case& c : cases) {
        amounts.push_back(c.stored);
    }
    const ReadAll all = readSample(amounts);
    ASSERT_EQ(all.error, "");
    ASSERT_EQ(all.records.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(all.records[i].size(), 1u) << cases[i].why;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(all.records[i][0]),
                  std::bit_cast<std::uint64_t>(cases[i].expected))
            << cases[i].why << ": read " << all.records[i][0];
    }
}

// A blob is binary data, whatever its bytes spell: never read as the text "42".
TEST(SqliteFieldNumbers, ABlobOfDigitsIsBinaryData) {
    EXPECT_EQ(readSample({10.0, Blob{"42"}}).error,
              "A data value in line 2 of your Access table is not a valid numeric value.  The "
              "field \"Amount\" of record 2 holds binary data, not a number or a text; choose a "
              "field that holds amounts.");
}

TEST(SqliteFieldNumbers, NegativeZeroKeepsItsSign) {
    const ReadAll all = readSample({-0.0});
    ASSERT_EQ(all.error, "");
    ASSERT_EQ(all.records.size(), 1u);
    EXPECT_TRUE(std::signbit(all.records[0][0]));
}

// A number no text of a number spells (infinity, which SQLite stores for 1e999), text that is
// no number, and an empty field each end the run with the reader's message for that record.
TEST(SqliteFieldNumbers, ValuesThatAreNoNumberEndTheRunNamingTheirRecord) {
    // The sentence, then the field, the record, the value as written and the reason.
    const auto notNumeric = [](const std::string& holds) {
        return "A data value in line 2 of your Access table is not a valid numeric value.  The "
               "field \"Amount\" of record 2 holds " +
               holds;
    };
    EXPECT_EQ(readSample({1.0, std::numeric_limits<double>::infinity()}).error,
              notNumeric("\"inf\", which is not a number."));
    EXPECT_EQ(readSample({1.0, -std::numeric_limits<double>::infinity()}).error,
              notNumeric("\"-inf\", which is not a number."));
    EXPECT_EQ(readSample({1.0, std::string("12,5")}).error,
              notNumeric("\"12,5\", whose comma does not separate thousands (groups of three "
                         "digits, as in 1,234.50); write the decimal point as \".\" and separate "
                         "numbers with blanks."));
    // Whole numbers and text of more digits than a double holds exactly, which would be read
    // rounded (2^53 + 1 as 2^53, 2^63 - 1 as 2^63), are refused as such.
    const auto tooPrecise = [](const std::string& stored) {
        return "The field \"Amount\" of record 2 holds \"" + stored +
               "\", a number of more than 15 significant digits, more than the program holds "
               "exactly: it would be read rounded, not as written; check the number, and write "
               "it with at most 15 digits.";
    };
    constexpr std::int64_t twoTo53 = std::int64_t{1} << 53;
    EXPECT_EQ(readSample({1.0, twoTo53 + 1}).error, tooPrecise("9007199254740993"));
    EXPECT_EQ(readSample({1.0, -twoTo53 - 3}).error, tooPrecise("-9007199254740995"));
    EXPECT_EQ(readSample({1.0, std::numeric_limits<std::int64_t>::max()}).error,
              tooPrecise("9223372036854775807"));
    EXPECT_EQ(readSample({1.0, std::numeric_limits<std::int64_t>::min()}).error,
              tooPrecise("-9223372036854775808"));
    EXPECT_EQ(readSample({1.0, std::string("9007199254740993")}).error,
              tooPrecise("9007199254740993"));
    EXPECT_EQ(readSample({1.0, std::string("123,456,789,012,345,678.91")}).error,
              tooPrecise("123,456,789,012,345,678.91"));
    EXPECT_EQ(readSample({1.0, std::string("")}).error,
              notNumeric("\"\", an empty field where a number should stand; write the number, "
                         "or 0 where zero is meant."));
    EXPECT_EQ(readSample({1.0, std::monostate{}}).error,
              "The program had trouble reading your Access data file in line 2.");
}

// The figure of every number is the one its text gives (the shortest text that reads back as
// the same double, or the digits of a whole number, read as a typed number is): bit for bit,
// over whole numbers of every size and doubles of every exponent, random and at the edges.
TEST(SqliteFieldNumbers, NumbersReadAsTheirTextReads) {
    std::mt19937_64 random(20261213);
    std::vector<Value> values = {std::int64_t{0},
                                 std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min(),
                                 0.0,
                                 -0.0,
                                 std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::lowest(),
                                 std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 100000; ++i) {
        values.emplace_back(static_cast<std::int64_t>(random()) >> (random() % 64));
        values.emplace_back(std::bit_cast<double>(random()));
        values.emplace_back(std::ldexp(static_cast<double>(random() % 100000000),
                                       -static_cast<int>(random() % 30)));
    }
    for (const Value& value : values) {
        const std::optional<double> direct = fieldNumber(value);
        const std::string text = platform::database::valueText(value);
        const std::optional<double> throughText = parseNumericText(text);
        // A stored number is a double already, read as it is; text of more significant digits
        // than a double holds exactly would be read rounded, and is refused.
        if (significantDigits(text) > kHeldSignificantDigits) {
            ASSERT_FALSE(throughText.has_value()) << text;
            continue;
        }
        ASSERT_EQ(direct.has_value(), throughText.has_value())
            << platform::database::valueText(value);
        if (direct) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*direct),
                      std::bit_cast<std::uint64_t>(*throughText))
                << platform::database::valueText(value);
        }
    }
}

} // namespace
} // namespace tolvane::datasources
