/*
 * Checks the rules that turn three field names, for the examined, audited and difference values,
 * into a data format, and a format back into the one or two fields to read. One or two filled
 * names choose a format; none, three or a repeated name give an error text instead. A last test
 * fixes which field types may be picked as values.
 */
#include "datasources/access_field_roles.h"

#include <gtest/gtest.h>

namespace {

using tolvane::datasources::dataFormatFromRoles;
using tolvane::datasources::FieldRoles;
using tolvane::datasources::isPickableValueField;
using tolvane::datasources::valueFieldsFor;
using tolvane::platform::database::FieldType;
using tolvane::state::DataFormatCode;

TEST(AccessFieldRoles, SixPatternsGiveTheSixFormats) {
    const std::pair<FieldRoles, DataFormatCode> cases[] = {
        {{"E", "", ""}, DataFormatCode::Examined},
        {{"", "A", ""}, DataFormatCode::Audited},
        {{"", "", "D"}, DataFormatCode::Difference},
        {{"E", "A", ""}, DataFormatCode::ExaminedAudited},
        {{"E", "", "D"}, DataFormatCode::ExaminedDifference},
        {{"", "A", "D"}, DataFormatCode::AuditedDifference},
        {{" ", "", ""}, DataFormatCode::Examined}, // a blank counts as filled
    };
    for (const auto& [roles, format] : cases) {
        auto result = dataFormatFromRoles(roles);
        // Stops the test on a refusal, since *result below needs a value; the three names are
        // printed to tell the cases apart.
        ASSERT_TRUE(result.ok()) << roles.examined << roles.audited << roles.difference;
        EXPECT_EQ(*result, format);
    }
}

TEST(AccessFieldRoles, NoneOrAllThreeAndRepeatedNamesAreRefused) {
    const std::string placeMessage =
        "Place a field name in one value box, or in two of them, before you click on OK.";
    EXPECT_EQ(dataFormatFromRoles({"", "", ""}).error(), placeMessage);
    // Three different names get the same message as none at all, so the number of filled boxes
    // matters here, not a repetition.
    EXPECT_EQ(dataFormatFromRoles({"A", "B", "C"}).error(), placeMessage);
    EXPECT_EQ(dataFormatFromRoles({"AMOUNT", "AMOUNT", ""}).error(),
              "Two of your field names are the same.");
    // Names differing only in letter case count as two fields, so this pair is accepted.
    EXPECT_TRUE(dataFormatFromRoles({"AMOUNT", "Amount", ""}).ok()); // letter case counts
}

TEST(AccessFieldRoles, ReaderTakesTheFieldsOfTheFormat) {
    // All three names are filled, which dataFormatFromRoles would refuse, so that the result can
    // depend only on the format: a wrong choice would show as another letter.
    const FieldRoles roles{"E", "A", "D"};
    EXPECT_EQ(valueFieldsFor(DataFormatCode::Difference, roles).first, "D");
    const auto pair = valueFieldsFor(DataFormatCode::AuditedDifference, roles);
    EXPECT_EQ(pair.first, "A");
    EXPECT_EQ(pair.second, "D");
    // A format of one value leaves second without a value, although an audited name is at hand.
    EXPECT_FALSE(valueFieldsFor(DataFormatCode::Examined, roles).second.has_value());
}

// Access type codes 3 (Integer) to 7 (Double) may be picked as values; Yes/No (1), Byte (2),
// dates, texts and memos may not.
TEST(AccessFieldRoles, OnlyIntegerToDoubleFieldsArePickableValues) {
    const std::pair<FieldType, bool> cases[] = {
        {FieldType::Other, false},  {FieldType::Boolean, false}, {FieldType::Byte, false},
        {FieldType::Integer, true}, {FieldType::Long, true},     {FieldType::Currency, true},
        {FieldType::Single, true},  {FieldType::Double, true},   {FieldType::Date, false},
        {FieldType::Binary, false}, {FieldType::Text, false},    {FieldType::Memo, false},
    };
    for (const auto& [type, pickable] : cases) {
        // The type is cast to int so that a failing case prints its number.
        EXPECT_EQ(isPickableValueField({"Amount", type}), pickable) << static_cast<int>(type);
    }
}

} // namespace
