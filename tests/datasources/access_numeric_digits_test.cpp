// An Access Numeric (decimal) field holds up to 28 digits: a value of at most 15 significant
// digits is read as the number it is, one of more is refused naming its field and record, never
// read rounded.  The fixture numeric-digits.mdb is made by its recipe (make_numeric_digits.py),
// which lists its values; the expectations below are those decimals written out by hand.
#include "datasources/access_field_reader.h"
#include "datasources/field_number.h"

#include "platform/database/database_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tolvane::datasources {
namespace {

std::string refusal(int record, const std::string& stored) {
    return "The field \"Numeric\" of record " + std::to_string(record) + " holds \"" + stored +
           "\", a number of more than 15 significant digits, more than the program holds "
           "exactly: it would be read rounded, not as written; check the number, and write it "
           "with at most 15 digits.";
}

struct Held {
    std::optional<double> read;
    std::string refused = ""; // as the field holds it, when nothing is read
};

const Held kHeld[] = {
    {-12345.67},        // -12345.670: 7 significant digits
    {123456789012.345}, // 15
    {std::nullopt, "1234567890123.456"},
    {1e17},                                 // 100000000000000000.000: the zeros do not count
    {std::nullopt, "9007199254740993.000"}, // 2^53 + 1
    {std::nullopt, "-12345678901234567.890"},
};

TEST(AccessNumericDigits, EachValueIsReadExactlyOrRefusedNamingItsRecord) {
    auto database =
        platform::database::openDatabase(test_support::fixturePath("access/numeric-digits.mdb"));
    ASSERT_TRUE(database) << database.error();
    auto fields = (*database)->fields("DateTest");
    ASSERT_TRUE(fields) << fields.error();
    ASSERT_EQ(fields->size(), 6u);
    EXPECT_EQ(fields->at(3).name, "Numeric");
    auto cursor = (*database)->openFields("DateTest", {"IDCol", "Numeric"});
    ASSERT_TRUE(cursor) << cursor.error();
    for (int record = 1; record <= 6; ++record) {
        SCOPED_TRACE(record);
        auto more = (*cursor)->next();
        ASSERT_TRUE(more && *more);
        EXPECT_EQ(fieldNumber((*cursor)->value(0)), record);
        const Held& held = kHeld[record - 1];
        EXPECT_EQ(fieldNumber((*cursor)->value(1)), held.read);
        if (held.read) {
            EXPECT_EQ(inexactNumberMessage(**cursor, 1, record), std::nullopt);
        } else {
            EXPECT_EQ(inexactNumberMessage(**cursor, 1, record), refusal(record, held.refused));
        }
    }
    auto after = (*cursor)->next();
    ASSERT_TRUE(after);
    EXPECT_FALSE(*after);
}

// A sample read from the field takes the records before the first value it cannot hold, and
// stops there with that value's record named.
TEST(AccessNumericDigits, ASampleReadStopsAtTheFirstValueOfMoreDigits) {
    auto reader = AccessFieldReader::open(test_support::fixturePath("access/numeric-digits.mdb"),
                                          "DateTest", "Numeric", std::nullopt);
    ASSERT_TRUE(reader) << reader.error();
    SampleRecord record;
    for (int i = 0; i < 2; ++i) {
        auto read = (*reader)->next(record);
        ASSERT_TRUE(read) << read.error();
        ASSERT_TRUE(*read);
        EXPECT_EQ(record.values.at(0), *kHeld[i].read);
    }
    auto third = (*reader)->next(record);
    ASSERT_FALSE(third);
    EXPECT_EQ(third.error(), refusal(3, "1234567890123.456"));
}

} // namespace
} // namespace tolvane::datasources
