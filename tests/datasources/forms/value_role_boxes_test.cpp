// The value boxes of the database pickers: the data format that the filled boxes give before
// any check of the names, a name placed twice, and a click that drops the selected field.
#include "support/forms/form_test.h"

#include "datasources/forms/database_table_list.h"
#include "datasources/forms/value_role_boxes.h"
#include "state/program_state.h"

#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace {

using namespace tolvane;
using datasources::FieldRoles;
using state::DataFormatCode;

class ValueRoleBoxesTest : public testsupport::FormTest {};

TEST_F(ValueRoleBoxesTest, OneOrTwoFilledBoxesGiveTheFormatWhateverTheNames) {
    struct Case {
        FieldRoles roles;
        DataFormatCode expected;
    };
    // The format before each case is AuditedDifference, so that "left as it was" shows.
    const Case cases[] = {
        {{"EX", "", ""}, DataFormatCode::Examined},
        {{"", "AU", ""}, DataFormatCode::Audited},
        {{"", "", "DI"}, DataFormatCode::Difference},
        {{"EX", "AU", ""}, DataFormatCode::ExaminedAudited},
        {{"EX", "", "DI"}, DataFormatCode::ExaminedDifference},
        {{"", "AU", "DI"}, DataFormatCode::AuditedDifference},
        // The same name twice still sets the format; the check of the names comes after.
        {{"X", "X", ""}, DataFormatCode::ExaminedAudited},
        {{"", "", ""}, DataFormatCode::AuditedDifference},
        {{"EX", "AU", "DI"}, DataFormatCode::AuditedDifference},
    };
    for (const Case& c : cases) {
        state::programState().DataFormat = DataFormatCode::AuditedDifference;
        datasources::forms::takeDataFormatOfFilledBoxes(c.roles);
        EXPECT_EQ(state::programState().DataFormat, c.expected)
            << c.roles.examined << "/" << c.roles.audited << "/" << c.roles.difference;
    }
}

TEST_F(ValueRoleBoxesTest, ANameInTwoBoxesIsFoundAndEmptyBoxesAreNot) {
    using datasources::forms::fieldNamedTwice;
    EXPECT_TRUE(fieldNamedTwice({"A", "A", ""}));
    EXPECT_TRUE(fieldNamedTwice({"A", "", "A"}));
    EXPECT_TRUE(fieldNamedTwice({"", "B", "B"}));
    EXPECT_FALSE(fieldNamedTwice({"A", "B", "C"}));
    EXPECT_FALSE(fieldNamedTwice({"", "", ""}));
    EXPECT_FALSE(fieldNamedTwice({"A", "", ""}));
}

TEST_F(ValueRoleBoxesTest, DroppingTakesTheSelectedFieldOrEmptiesOrKeepsTheBox) {
    using datasources::forms::dropSelectedField;
    using datasources::forms::NoFieldSelected;
    QWidget form;
    auto* list = new QListWidget(&form);
    list->addItems({QStringLiteral("EXAMINED"), QStringLiteral("AUDITED")});
    auto* box = new QLineEdit(&form);

    list->setCurrentRow(1);
    dropSelectedField(*list, *box);
    EXPECT_EQ(box->text(), QStringLiteral("AUDITED"));

    list->clearSelection();
    dropSelectedField(*list, *box, NoFieldSelected::KeepsBox);
    EXPECT_EQ(box->text(), QStringLiteral("AUDITED"));
    dropSelectedField(*list, *box);
    EXPECT_EQ(box->text(), QString());
}

TEST_F(ValueRoleBoxesTest, RefusedNamesAreSaidAndTheBoxesEmptied) {
    QWidget form;
    auto* first = new QLineEdit(QStringLiteral("A"), &form);
    auto* second = new QLineEdit(QStringLiteral("A"), &form);
    datasources::forms::refuseFieldNames(QStringLiteral("Two of your field names are the same."),
                                         {first, second});
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Two of your field names are the same.")});
    EXPECT_TRUE(first->text().isEmpty());
    EXPECT_TRUE(second->text().isEmpty());
}

} // namespace
