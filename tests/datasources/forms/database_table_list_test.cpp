// The first step of the database pickers: the chosen file's path and its tables, or the
// reason it cannot be opened.
#include "support/forms/form_test.h"

#include "datasources/forms/database_table_list.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {

using tolvane::datasources::forms::openAndListTables;

class DatabaseTableListTest : public tolvane::testsupport::FormTest {};

TEST_F(DatabaseTableListTest, ListsTheTablesWithNoneChosen) {
    // The fixture holds the tables "Sample Items" and "Empty Table", in that order of creation
    // (select name from sqlite_master where type = 'table').
    QWidget form;
    auto* name = new QLineEdit(&form);
    auto* tables = new QComboBox(&form);
    tables->setEditable(true);
    const QString path = fixture(QStringLiteral("datasources/database/sample-items.sqlite"));
    const auto database = openAndListTables(path, *name, *tables);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(name->text(), path);
    ASSERT_EQ(tables->count(), 2);
    EXPECT_EQ(tables->itemText(0), QStringLiteral("Sample Items"));
    EXPECT_EQ(tables->itemText(1), QStringLiteral("Empty Table"));
    EXPECT_EQ(tables->currentIndex(), -1);
    EXPECT_EQ(tables->currentText(), QString());
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(DatabaseTableListTest, AFileThatDoesNotOpenIsSaidAndListsNothing) {
    QWidget form;
    auto* name = new QLineEdit(&form);
    auto* tables = new QComboBox(&form);
    const QString path = fixture(QStringLiteral("datasources/database/no-such-file.sqlite"));
    const auto database = openAndListTables(path, *name, *tables);
    EXPECT_EQ(database, nullptr);
    EXPECT_EQ(name->text(), path);
    EXPECT_EQ(tables->count(), 0);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_FALSE(messageTexts().at(0).isEmpty());
}

} // namespace
