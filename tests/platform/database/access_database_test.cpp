// Reading the Access databases of the shared fixtures.  Expected table lists, field types,
// record counts and values were taken from mdbtools' command-line tools (mdb-tables -1,
// mdb-schema, mdb-count, mdb-export), run once on the same files as an independent reader.
#include "platform/database/database.h"

#include "platform/database/database_test_support.h"

#include <gtest/gtest.h>

namespace tolvane::platform::database {
namespace {

using test_support::fixturePath;
using testing::readAll;

// Opens stored Access files through the Database interface and compares what comes back with fixed
// expected values. Except for the type code test, each test opens its own fixture here; a failed
// open is reported and gives a null pointer, so the caller must check it before use. The catalog
// is then read with tableNames and fields, and records with readAll or a cursor from openTable.
// Values are variants picked by field position, and std::get throws if the stored alternative is
// another one. The last tests cover refusals and two cursors open at once.
std::unique_ptr<Database> openFixture(const std::string& name) {
    auto database = openDatabase(fixturePath(name));
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a pointer does not allow. The error is asked for only when there is one.
    EXPECT_TRUE(database.ok()) << (database.ok() ? "" : database.error());
    return database.ok() ? std::move(*database) : nullptr;
}

TEST(AccessDatabase, ListsUserTablesOfJet3FileWithoutSystemTables) {
    auto database = openFixture("access/nwind.mdb");
    ASSERT_TRUE(database);
    // Goes with WritingAnswersWithAMessage below: a database that says it is not writable refuses
    // each writing call tried there.
    EXPECT_FALSE(database->writable());
    auto names = database->tableNames();
    ASSERT_TRUE(names.ok());
    // mdb-tables -1 nwind.mdb (mdb-tables -S also lists the eleven MSys tables).
    const std::vector<std::string> expected{"Order Details", "Orders",     "Products",
                                            "Shippers",      "Categories", "Customers",
                                            "Employees",     "Suppliers",  "Umsätze"};
    // Comparing vectors checks the order too: the names are expected as listed here, which is not
    // alphabetical (Shippers comes before Categories).
    EXPECT_EQ(*names, expected);
}

TEST(AccessDatabase, LeavesOutHiddenTablesOfJet4File) {
    auto database = openFixture("access/date-test-database.mdb");
    ASSERT_TRUE(database);
    auto names = database->tableNames();
    ASSERT_TRUE(names.ok());
    // The file also holds MSys tables and a hidden "f_..._Data" table; mdb-tables -1 shows
    // only DateTest.
    EXPECT_EQ(*names, std::vector<std::string>{"DateTest"});
}

TEST(AccessDatabase, FieldTypesAndSizesFollowTheSchema) {
    auto database = openFixture("access/nwind.mdb");
    ASSERT_TRUE(database);
    // Each tuple holds name, type and size. Only Text fields have a size, such as 15 for
    // CategoryName; the others, Memo included, are expected to report 0.
    struct Case {
        std::string table;
        std::vector<std::tuple<std::string, FieldType, int>> fields;
    };
    // mdb-schema nwind.mdb access
    const std::vector<Case> cases{
        {"Order Details",
         {{"OrderID", FieldType::Long, 0},
          {"ProductID", FieldType::Long, 0},
          {"UnitPrice", FieldType::Currency, 0},
          {"Quantity", FieldType::Integer, 0},
          {"Discount", FieldType::Single, 0}}},
        {"Categories",
         {{"CategoryID", FieldType::Long, 0},
          {"CategoryName", FieldType::Text, 15},
          {"Description", FieldType::Memo, 0},
          {"Picture", FieldType::Other, 0}}},
        {"Shippers",
         {{"ShipperID", FieldType::Long, 0},
          {"CompanyName", FieldType::Text, 40},
          {"Phone", FieldType::Text, 24}}},
    };
    for (const Case& c : cases) {
        auto fields = database->fields(c.table);
        ASSERT_TRUE(fields.ok()) << c.table;
        // The counts must agree before the loop, which indexes both vectors with the same i; a
        // shorter result would be read past its end.
        ASSERT_EQ(fields->size(), c.fields.size()) << c.table;
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ((*fields)[i].name, std::get<0>(c.fields[i]));
            EXPECT_EQ((*fields)[i].type, std::get<1>(c.fields[i])) << (*fields)[i].name;
            EXPECT_EQ((*fields)[i].size, std::get<2>(c.fields[i])) << (*fields)[i].name;
        }
    }
    // None of the three tables above has a yes/no field, so the last field of Products covers
    // Boolean.
    auto products = database->fields("Products");
    ASSERT_TRUE(products.ok());
    EXPECT_EQ(products->back().name, "Discontinued");
    EXPECT_EQ(products->back().type, FieldType::Boolean);
}

// Pins the number of each type, so that reordering or extending FieldType cannot shift them
// unnoticed. The codes run from 1 to 10, and Memo is 12, not 11.
TEST(AccessDatabase, TypeCodesAreThoseThePickersChooseBy) {
    EXPECT_EQ(typeCode(FieldType::Boolean), 1);
    EXPECT_EQ(typeCode(FieldType::Byte), 2);
    EXPECT_EQ(typeCode(FieldType::Integer), 3);
    EXPECT_EQ(typeCode(FieldType::Long), 4);
    EXPECT_EQ(typeCode(FieldType::Currency), 5);
    EXPECT_EQ(typeCode(FieldType::Single), 6);
    EXPECT_EQ(typeCode(FieldType::Double), 7);
    EXPECT_EQ(typeCode(FieldType::Date), 8);
    EXPECT_EQ(typeCode(FieldType::Binary), 9);
    EXPECT_EQ(typeCode(FieldType::Text), 10);
    EXPECT_EQ(typeCode(FieldType::Memo), 12);
    // Being numeric is not a matter of a code below some limit: Boolean (1) is not numeric,
    // Currency (5) is, and Date (8) is not.
    EXPECT_TRUE(isNumericType(FieldType::Currency));
    EXPECT_FALSE(isNumericType(FieldType::Boolean));
    EXPECT_FALSE(isNumericType(FieldType::Date));
}

TEST(AccessDatabase, ReadsEveryRecordWithNumbersAsNumbers) {
    auto database = openFixture("access/nwind.mdb");
    ASSERT_TRUE(database);
    const auto records = readAll(*database, "Order Details");
    // mdb-count: 2,155 records.  Sums over mdb-export's text with python3 Decimal:
    // Quantity 51,317; OrderID 22,970,955; UnitPrice 56,500.91.
    ASSERT_EQ(records.size(), 2155u);
    // Sums over the whole table catch a record lost, repeated or misread in the middle, which
    // looking at single records would miss.
    std::int64_t quantity = 0;
    std::int64_t orders = 0;
    double price = 0.0;
    for (const auto& record : records) {
        // Long and Integer fields both arrive as std::int64_t, Currency as double; a change of
        // either alternative makes std::get throw here.
        orders += std::get<std::int64_t>(record[0]);
        price += std::get<double>(record[2]);
        quantity += std::get<std::int64_t>(record[3]);
    }
    EXPECT_EQ(quantity, 51317);
    EXPECT_EQ(orders, 22970955);
    // Adding 2,155 binary doubles gathers rounding errors, hence a tolerance. At 1e-7 it is still
    // far below 0.0001, the last decimal that a Currency value holds, so one wrong price would
    // show.
    EXPECT_NEAR(price, 56500.91, 1e-7);
    // Seventh record: 10250,51,42.4000,35,0.15000001 (a Single: read as the 0.15 typed).
    EXPECT_EQ(std::get<std::int64_t>(records[6][1]), 51);
    EXPECT_EQ(std::get<double>(records[6][2]), 42.4);
    // Compared exactly on purpose. Widening the stored float as it is would give about
    // 0.150000006, which is not equal to the double 0.15, so the reader has to go through the
    // short decimal form.
    EXPECT_EQ(std::get<double>(records[6][4]), 0.15);
    // Last record: 11077,77,13.0000,2,0.
    EXPECT_EQ(std::get<std::int64_t>(records.back()[0]), 11077);
    EXPECT_EQ(std::get<double>(records.back()[4]), 0.0);
}

TEST(AccessDatabase, ReadsTextYesNoAndNullValues) {
    auto database = openFixture("access/nwind.mdb");
    ASSERT_TRUE(database);
    auto cursor = database->openTable("products"); // letter case does not count
    ASSERT_TRUE(cursor.ok());
    // Only a reference: the cursor stays owned by the result above, which must outlive it.
    RecordCursor& products = **cursor;
    // The cursor reports the name as the database spells it, not as the caller typed it.
    EXPECT_EQ(products.tableName(), "Products");
    const auto name = products.fieldIndex("PRODUCTNAME");
    const auto discontinued = products.fieldIndex("Discontinued");
    ASSERT_TRUE(name.ok() && discontinued.ok());
    std::vector<std::string> names;
    std::vector<std::int64_t> flags;
    // A cursor starts before the first record, so next() has to be called before value() can be
    // asked for anything.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(*products.next());
        names.push_back(std::get<std::string>(products.value(*name)));
        flags.push_back(std::get<std::int64_t>(products.value(*discontinued)));
    }
    // mdb-export nwind.mdb Products: records 1 to 5; the fifth is discontinued.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Chai", "Chang", "Aniseed Syrup",
                                        "Chef Anton's Cajun Seasoning", "Chef Anton's Gumbo Mix"}));
    // Yes/no values arrive as integers, 1 standing for yes, and not as bool.
    EXPECT_EQ(flags, (std::vector<std::int64_t>{0, 0, 0, 0, 1}));

    // Orders 10331 (the second record) has no ShipRegion: mdb-export leaves it unquoted.
    const auto orders = readAll(*database, "Orders");
    ASSERT_EQ(orders.size(), 830u);
    // A null is std::monostate, so it can be told from an empty text or a zero.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(orders[1][11]));
    EXPECT_EQ(std::get<std::string>(orders[0][11]), "Lara");
    // The í in the address checks that text beyond ASCII comes out in the same encoding as this
    // source file.
    EXPECT_EQ(std::get<std::string>(orders[0][9]),
              "Carrera 52 con Ave. Bolívar #65-98 Llano Largo");
}

TEST(AccessDatabase, ReadsTableWithNonAsciiName) {
    auto database = openFixture("access/nwind.mdb");
    ASSERT_TRUE(database);
    // mdb-count nwind.mdb Umsätze: 830.
    EXPECT_EQ(readAll(*database, "Umsätze").size(), 830u);
}

// Month and day are written without leading zeros and the year with four digits: day 44532 gives
// 12/2/2021, and day -463126 gives 1/1/0632. Negative day numbers check that dates before the
// starting day of 1899-12-30 count backwards correctly.
TEST(AccessDatabase, DatesReadAsUsStyleText) {
    auto database = openFixture("access/date-test-database.mdb");
    ASSERT_TRUE(database);
    const auto records = readAll(*database, "DateTest");
    ASSERT_EQ(records.size(), 6u);
    // Day numbers read from the file, dated with python3 datetime.date(1899, 12, 30) +
    // timedelta(days): 44532 -> 2021-12-02, 2958101 -> 9999-01-01, -728 -> 1898-01-01,
    // -363 -> 1899-01-01, 2 -> 1900-01-01, -463126 -> 0632-01-01.
    EXPECT_EQ(std::get<std::string>(records[0][1]), "12/2/2021");
    EXPECT_EQ(std::get<std::string>(records[1][1]), "1/1/9999");
    EXPECT_EQ(std::get<std::string>(records[2][1]), "1/1/1898");
    EXPECT_EQ(std::get<std::string>(records[2][2]), "1/1/1899");
    EXPECT_EQ(std::get<std::string>(records[2][3]), "1/1/1900");
    EXPECT_EQ(std::get<std::string>(records[3][1]), "1/1/0632");
    // mdb-export: a memo holding a line break, and the short text beside it.
    EXPECT_EQ(std::get<std::string>(records[5][4]), "New line\r\nin field");
    EXPECT_EQ(std::get<std::string>(records[5][5]), "No new line");
}

TEST(AccessDatabase, ReadsAceFile) {
    auto database = openFixture("access/a-sample-database.accdb");
    ASSERT_TRUE(database);
    auto names = database->tableNames();
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(*names, std::vector<std::string>{"Asset Items"});
    auto fields = database->fields("Asset Items");
    ASSERT_TRUE(fields.ok());
    // Must hold before the checks below, which index fields up to 12.
    ASSERT_EQ(fields->size(), 13u);
    // mdb-schema: [Asset No] Text (5), [Acquired] DateTime, [Cost] Currency,
    // [Warranty] Long Integer, [Comments] Memo/Hyperlink.
    EXPECT_EQ((*fields)[0].type, FieldType::Text);
    EXPECT_EQ((*fields)[0].size, 5);
    EXPECT_EQ((*fields)[7].type, FieldType::Date);
    EXPECT_EQ((*fields)[8].type, FieldType::Currency);
    EXPECT_EQ((*fields)[9].type, FieldType::Long);
    EXPECT_EQ((*fields)[12].type, FieldType::Memo);
    const auto records = readAll(*database, "Asset Items");
    // mdb-count: 65; first record "30050",...,"1997-09-02",1995.5000,12; last 3425.5000,0.
    ASSERT_EQ(records.size(), 65u);
    EXPECT_EQ(std::get<std::string>(records[0][0]), "30050");
    EXPECT_EQ(std::get<std::string>(records[0][7]), "9/2/1997");
    // 1995.5 and 3425.5 are exact in binary, so comparing for equality is sound.
    EXPECT_EQ(std::get<double>(records[0][8]), 1995.5);
    EXPECT_EQ(std::get<std::int64_t>(records[0][9]), 12);
    EXPECT_EQ(std::get<double>(records.back()[8]), 3425.5);
    // A stored 0 must stay a number: had it been read as null, std::get would throw.
    EXPECT_EQ(std::get<std::int64_t>(records.back()[9]), 0);
}

// The messages repeat the name that was asked for and where it was looked for: the path for a
// missing table, the table for a missing field.
TEST(AccessDatabase, MissingTableAndFieldAreNamed) {
    auto database = openFixture("access/nwind.mdb");
    ASSERT_TRUE(database);
    auto cursor = database->openTable("Invoices");
    ASSERT_FALSE(cursor.ok());
    EXPECT_EQ(cursor.error(), "The table \"Invoices\" is not in the database \"" +
                                  fixturePath("access/nwind.mdb") + "\".");
    EXPECT_FALSE(database->fields("Invoices").ok());
    auto shippers = database->openTable("Shippers");
    ASSERT_TRUE(shippers.ok());
    auto index = (*shippers)->fieldIndex("Fax");
    ASSERT_FALSE(index.ok());
    EXPECT_EQ(index.error(), "The field \"Fax\" is not in the table \"Shippers\".");
}

// Each way of writing must give the same message, whatever its arguments. Shippers exists and
// OUT-Values is a new name, so a complaint about a missing or duplicate table cannot stand in for
// the refusal.
TEST(AccessDatabase, WritingAnswersWithAMessage) {
    auto database = openFixture("access/nwind.mdb");
    ASSERT_TRUE(database);
    const std::string expected = "The Access database \"" + fixturePath("access/nwind.mdb") +
                                 "\" can only be read: this program cannot write Access "
                                 "files.  Choose a SQLite database (.sqlite) for the tables "
                                 "it writes.";
    EXPECT_EQ(database->deleteTable("Shippers").error(), expected);
    EXPECT_EQ(database->createTable("OUT-Values", {{"Order", FieldType::Long, 0}}).error(),
              expected);
    // Three values, as many as Shippers has fields, so the record's shape gives no other reason to
    // refuse it.
    EXPECT_EQ(
        database->appendRecords("Shippers", {{Value(std::int64_t{4}), Value("X"), Value("Y")}})
            .error(),
        expected);
    EXPECT_EQ(database->replaceTable("Shippers", {{"Order", FieldType::Long, 0}}, {}).error(),
              expected);
    // Creating a database over an existing Access file is refused too, with the text the open
    // database gives.
    auto created = createDatabase(fixturePath("access/nwind.mdb"));
    ASSERT_FALSE(created.ok());
    EXPECT_EQ(created.error(), expected);
    EXPECT_EQ(readAll(*database, "Shippers").size(), 3u); // mdb-count: 3, unchanged
}

// The cursors are moved in turn, so a position or buffer shared between them would upset one of
// the counts.
TEST(AccessDatabase, TwoCursorsOnOneDatabaseReadIndependently) {
    auto database = openFixture("access/nwind.mdb");
    ASSERT_TRUE(database);
    auto first = database->openTable("Order Details");
    auto second = database->openTable("Orders");
    ASSERT_TRUE(first.ok() && second.ok());
    std::size_t details = 0;
    std::size_t orders = 0;
    bool more = true;
    // The loop ends only in a round where both cursors answer false. Orders runs out after 830
    // rounds while Order Details goes on to 2,155, so an exhausted cursor is asked over and over
    // and must keep answering false.
    while (more) {
        more = false;
        if (*(*first)->next()) {
            ++details;
            more = true;
        }
        if (*(*second)->next()) {
            ++orders;
            more = true;
        }
    }
    EXPECT_EQ(details, 2155u);
    EXPECT_EQ(orders, 830u);
}

} // namespace
} // namespace tolvane::platform::database
