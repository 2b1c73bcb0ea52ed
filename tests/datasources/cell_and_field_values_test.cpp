// Every workbook cell and database value is judged by its kind before its number, and a text by
// the text readers' rules for one amount, wherever it comes from; a refusal names the cell or
// the record, the value as written and the reason, after the sentence the user knows.
#include "datasources/access_field_reader.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/excel_list_reader.h"
#include "datasources/value_reading.h"

#include "platform/database/database_test_support.h"
#include "support/core/memory_sheet.h"
#include "support/core/sample_records.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace tolvane::datasources {
namespace {

namespace db = platform::database;

using platform::workbook::CellValue;
using Kind = CellValue::Kind;
using test_support::cellOf;

// One text and what readValueText must make of it. Where number is std::nullopt the text is
// refused, and the mark of that row is not compared.
struct TextCase {
    const char* text;
    std::optional<double> number; // as written, by hand
    NumberFault fault;            // where it gives none
    const char* mark;             // the currency it is written with
};

TEST(CellAndFieldValues, ATextIsReadByTheTextReadersRules) {
    // The dash row spells an em dash as its three UTF-8 bytes. The control-character row is split
    // into two literals because a hex escape takes as many hex digits as follow it, so "\x015" in
    // one piece would swallow the 5. The last row has 20 significant digits, more than a double
    // can hold.
    const TextCase cases[] = {
        {"1250.00", 1250.0, NumberFault::None, ""},
        {"1,250.00", 1250.0, NumberFault::None, ""},
        {"$1,250.00", 1250.0, NumberFault::None, "$"},
        {"1250.00 USD", 1250.0, NumberFault::None, "USD"},
        {"USD 1250.00", 1250.0, NumberFault::None, "USD"},
        {"  -42.5\t", -42.5, NumberFault::None, ""},
        {"318.40-", std::nullopt, NumberFault::TrailingMinus, ""},
        {"(318.40)", std::nullopt, NumberFault::Parentheses, ""},
        {"1.250,00", std::nullopt, NumberFault::CommaNotGrouping, ""},
        {"#VALUE!", std::nullopt, NumberFault::SpreadsheetError, ""},
        {"#N/A", std::nullopt, NumberFault::SpreadsheetError, ""},
        {"N/A", std::nullopt, NumberFault::NotANumber, ""},
        // Every word the text readers take for a missing value, as a cell's whole text.
        {"None", std::nullopt, NumberFault::NotANumber, ""},
        {"nil", std::nullopt, NumberFault::NotANumber, ""},
        {"--", std::nullopt, NumberFault::NotANumber, ""},
        {"?", std::nullopt, NumberFault::NotANumber, ""},
        {"(blank)", std::nullopt, NumberFault::NotANumber, ""},
        {"<NA>", std::nullopt, NumberFault::NotANumber, ""},
        {"missing", std::nullopt, NumberFault::NotANumber, ""},
        {" empty ", std::nullopt, NumberFault::NotANumber, ""},
        {"NaN", std::nullopt, NumberFault::NotFinite, ""},
        {"\xE2\x80\x94", std::nullopt, NumberFault::DashAmount, ""},
        {"", std::nullopt, NumberFault::EmptyField, ""},
        {"   ", std::nullopt, NumberFault::EmptyField, ""},
        {" $ -  ", std::nullopt, NumberFault::DashAmount, ""},
        {"15.6%", std::nullopt, NumberFault::JoinedToText, ""},
        {"12 34", std::nullopt, NumberFault::SeveralValues, ""},
        {"1250 each", std::nullopt, NumberFault::NotANumber, ""},
        {"450.00 CR", std::nullopt, NumberFault::DebitCredit, ""},
        {"TOTAL", std::nullopt, NumberFault::TotalsLine, ""},
        {"USD", std::nullopt, NumberFault::NotANumber, ""},
        {"$ €450.00", std::nullopt, NumberFault::CurrencyVaries, ""},
        {"12\x01"
         "5",
         std::nullopt, NumberFault::BinaryValue, ""},
        {"123456789012345678.91", std::nullopt, NumberFault::TooPrecise, ""},
    };
    for (const TextCase& c : cases) {
        // The checks below do not stop the loop, so the trace is what tells which text a failure
        // belongs to.
        SCOPED_TRACE(c.text);
        const ValueReading reading = readValueText(c.text);
        // Two optionals are equal when both are empty or both hold equal numbers, so this line
        // also checks that a refused text gives no number. Exact comparison is sound because 1250
        // and -42.5 have exact binary forms.
        EXPECT_EQ(reading.number, c.number);
        EXPECT_EQ(reading.refusal.fault, c.fault);
        // A mark has meaning beside a number that was read; for a refused text the test leaves it
        // open.
        if (reading.number) {
            EXPECT_EQ(reading.mark, c.mark);
        }
    }
}

// An apostrophe typed before a number makes a spreadsheet keep the number as text without it;
// a text that still begins with one was written so, and is no amount as written.
TEST(CellAndFieldValues, ATextLedByAnApostropheIsRefused) {
    // The apostrophe counts as text joined to the number, the same fault as the percent sign of
    // "15.6%", and is not stripped to give 318.40.
    const ValueReading reading = readValueText("'318.40");
    EXPECT_FALSE(reading.number);
    EXPECT_EQ(reading.refusal.fault, NumberFault::JoinedToText);
}

TEST(CellAndFieldValues, ACellIsJudgedByItsKindBeforeItsNumber) {
    // Here the number and the fault are independent: an empty cell gives neither, so a missing
    // number alone does not mean a refusal. Code that uses readCell has to look at the fault as
    // well.
    struct Case {
        CellValue cell;
        std::optional<double> number;
        NumberFault fault;
        const char* written;
    };
    // cellOf takes the kind, the stored number and then the text. The logical, date and percent
    // cells hold usable numbers (1, 45306, 0.156) and are refused all the same, which shows that
    // the kind decides first.
    const Case cases[] = {
        {cellOf(Kind::Number, 1250.5), 1250.5, NumberFault::None, ""},
        {cellOf(Kind::Text, 0, "1,250.00"), 1250.0, NumberFault::None, ""},
        {cellOf(Kind::Boolean, 1), std::nullopt, NumberFault::LogicalValue, "TRUE"},
        {cellOf(Kind::Error, 0, "#N/A"), std::nullopt, NumberFault::SpreadsheetError, "#N/A"},
        // 15 Jan 2024 is day 45,306 after 30 Dec 1899.
        {cellOf(Kind::Date, 45306), std::nullopt, NumberFault::DateValue, "45306"},
        {cellOf(Kind::Percent, 0.156), std::nullopt, NumberFault::PercentValue, "0.156"},
        {cellOf(Kind::Empty, 0), std::nullopt, NumberFault::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.displayText());
        const ValueReading reading = readCell(c.cell);
        EXPECT_EQ(reading.number, c.number);
        EXPECT_EQ(reading.refusal.fault, c.fault);
        // Compared for accepted cells too: a cell that reads, or is empty, must leave no quoted
        // text behind in its refusal.
        EXPECT_EQ(reading.refusal.written, c.written);
    }
}

// Reads column A of the sheet as a bare list of `rows` amounts and gives back the reader's message
// alone, empty when the whole list reads.
std::string listMessage(const test_support::MemorySheet& sheet, long rows) {
    ExcelListLayout layout;
    // With no row of labels the data starts in row 1, so the line named in a message is the
    // sheet's own row number.
    layout.labelsRow = false;
    layout.lineNumbers = false;
    // The sample has to reach down to the row under test; the callers pass the number of rows they
    // filled.
    layout.sampleSize = rows;
    ExcelColumnReader reader(sheet, layout, false);
    return test_support::readAllRecords(reader).error;
}

// The Part's sentence stays first; the cell, what it holds and why follow it.
TEST(CellAndFieldValues, AWorkbookCellIsRefusedNamingItsCellItsTextAndTheReason) {
    // The messages are compared whole, so the two blanks that close this sentence are part of what
    // is checked.
    const std::string line3 = "A data value in spreadsheet line 3 is not a valid numeric value.  ";
    struct Case {
        CellValue cell;
        std::string message;
    };
    const Case cases[] = {
        {cellOf(Kind::Text, 0, "318.40-"),
         line3 + "The cell A3 holds \"318.40-\", a number with its minus sign after it; write "
                 "the minus sign in front (-45.00)."},
        {cellOf(Kind::Boolean, 1),
         line3 + "The cell A3 holds \"TRUE\", a logical value (TRUE or FALSE), not an amount; "
                 "write the amount in the cell."},
        {cellOf(Kind::Date, 45306),
         line3 + "The cell A3 holds \"45306\", a number its cell's format shows as a date or a "
                 "time, not an amount; leave dates out of the amounts, or format the cell as a "
                 "number if it holds an amount."},
        {cellOf(Kind::Error, 0, "#VALUE!"),
         line3 + "The cell A3 holds \"#VALUE!\", a spreadsheet's error value where a number "
                 "should stand; correct the cell in the spreadsheet and save the file again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        test_support::MemorySheet sheet;
        sheet.number(1, 1, 10);
        sheet.number(2, 1, 20);
        sheet.put(3, 1, c.cell);
        EXPECT_EQ(listMessage(sheet, 3), c.message);
    }
}

// A currency's code on every amount reads, as in a text file; another after the first amount's
// is refused at its cell; an amount written without one is read.
TEST(CellAndFieldValues, AColumnsTextsShareOneCurrency) {
    test_support::MemorySheet usd;
    for (int row = 1; row <= 4; ++row) {
        // The row number becomes the leading digit, so row 3 holds "3250.00 USD" and the four
        // records can be told apart.
        usd.text(row, 1, std::to_string(row) + "250.00 USD");
    }
    // The values stand in the order labels row, line numbers, sample size: the same layout that
    // listMessage builds field by field.
    ExcelListLayout layout{false, false, 4};
    ExcelColumnReader reader(usd, layout, false);
    const auto all = test_support::readAllRecords(reader);
    EXPECT_EQ(all.error, "");
    EXPECT_EQ(all.records, (std::vector<std::vector<double>>{{1250}, {2250}, {3250}, {4250}}));

    // A copy, so that the four USD rows stay as they are for the loop further down.
    test_support::MemorySheet plain = usd;
    plain.text(4, 1, "777.77");
    ExcelColumnReader plainReader(plain, layout, false);
    EXPECT_EQ(test_support::readAllRecords(plainReader).error, "");
    // A code after the amount, a sign before it and a code before it. Marks are compared as
    // written: "$777.77" is refused among USD amounts, since the sign is not taken to mean the
    // same currency as the code.
    for (const char* odd : {"777.77 CAD", "$777.77", "CAD 777.77"}) {
        SCOPED_TRACE(odd);
        test_support::MemorySheet sheet = usd;
        sheet.text(4, 1, odd);
        EXPECT_EQ(listMessage(sheet, 4),
                  "A data value in spreadsheet line 4 is not a valid numeric value.  The cell A4 "
                  "holds \"" +
                      std::string(odd) +
                      "\", another currency than the amounts before it: a data file holds the "
                      "amounts of one currency, whose sign or code may stand beside every amount, "
                      "some or none; read the amounts of each currency from a file of their own.");
    }
}

// The same cells through the sheet-and-cell layout: the same judgement, the same words.
TEST(CellAndFieldValues, TheSheetAndCellLayoutJudgesCellsAlike) {
    test_support::MemorySheet sheet;
    sheet.number(5, 2, 10);
    sheet.text(6, 2, "(318.40)");
    // The start is given as row 5, column 2, which is B5. The reader goes down the column from
    // there, so the second amount is in B6 and the message names that cell.
    ExcelCellAddressReader reader(sheet, {5, 2}, std::nullopt);
    EXPECT_EQ(test_support::readAllRecords(reader).error,
              "A data value in spreadsheet line 6 is not a valid numeric value.  The cell B6 "
              "holds \"(318.40)\", a number in parentheses, which the program does not read as "
              "negative; write a negative number with a minus sign in front (-45.00).");
}

// A SQLite table of one untyped field holding texts, written through SQLite's own interface.
std::string tableOfTexts(const test_support::TemporaryFolder& folder,
                         const std::vector<std::optional<std::string>>& texts) {
    const std::string path = folder.file("texts.sqlite");
    sqlite3* db = nullptr;
    // This helper returns a value, so it has to use EXPECT: the ASSERT macros return without one
    // and compile only in functions returning void. A failure here is recorded and the function
    // goes on.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The TEXT type keeps each value as it was written. Under a numeric type SQLite would turn
    // "1250.00" into the number 1250, and the text rules would not be tested.
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE Sample (Amount TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // One prepared statement serves for all rows, with ?1 bound anew for each of them.
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "INSERT INTO Sample VALUES (?1)", -1, &insert, nullptr),
              SQLITE_OK);
    for (const auto& text : texts) {
        // A statement that has been stepped must be reset before it can be bound again. Resetting
        // does not clear the old binding, which is why both branches below bind the parameter.
        sqlite3_reset(insert);
        if (text) {
            // The length is passed, so SQLite does not look for a terminator, and SQLITE_TRANSIENT
            // makes it take its own copy of the bytes. A text of no characters is stored as an
            // empty text and not as NULL, because data() is not a null pointer.
            sqlite3_bind_text(insert, 1, text->data(), static_cast<int>(text->size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(insert, 1);
        }
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    }
    // The statement goes before the connection: sqlite3_close refuses to close while a statement
    // is still open. Both are finished before the path is handed on to a reader.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return path;
}

// Writes the texts to a new database and reads them back through AccessFieldReader. A failure to
// open comes back in the same error field as a refused value, so a test has one string to compare.
test_support::ReadAll readTexts(const std::vector<std::optional<std::string>>& texts) {
    // Declared before the reader so that it is destroyed after it: the reader lets go of the
    // database before the folder's destructor runs.
    const test_support::TemporaryFolder folder;
    auto reader =
        AccessFieldReader::open(tableOfTexts(folder, texts), "Sample", "Amount", std::nullopt);
    if (!reader) {
        test_support::ReadAll failed;
        failed.error = reader.error();
        return failed;
    }
    // The first star takes the pointer out of the result of open, the second the reader it points
    // to.
    return test_support::readAllRecords(**reader);
}

TEST(CellAndFieldValues, ADatabasesTextsAreReadByTheSameRules) {
    // The "$" comes after two amounts written without a mark and is still accepted: the first mark
    // met sets the currency, and bare amounts before or after it agree with it.
    const auto read = readTexts({"1250.00", "1,250.00", "$1,250.00", "  42 "});
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.records, (std::vector<std::vector<double>>{{1250}, {1250}, {1250}, {42}}));

    const auto usd = readTexts({"1250.00 USD", "300 USD", "12.5 USD"});
    EXPECT_EQ(usd.error, "");
    EXPECT_EQ(usd.records, (std::vector<std::vector<double>>{{1250}, {300}, {12.5}}));

    const std::string record2 =
        "A data value in line 2 of your Access table is not a valid numeric value.  The field "
        "\"Amount\" of record 2 holds ";
    struct Case {
        const char* text;
        std::string reason;
    };
    const Case cases[] = {
        {"318.40-", "\"318.40-\", a number with its minus sign after it; write the minus sign in "
                    "front (-45.00)."},
        {"N/A", "\"N/A\", which is not a number."},
        {"None", "\"None\", which is not a number."},
        {"(blank)", "\"(blank)\", which is not a number."},
        {"", "\"\", an empty field where a number should stand; write the number, or 0 where "
             "zero is meant."},
        {"1.250,00", "\"1.250,00\", whose comma does not separate thousands (groups of three "
                     "digits, as in 1,234.50); write the decimal point as \".\" and separate "
                     "numbers with blanks."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a database of its own, so no record is left over from the case before.
        EXPECT_EQ(readTexts({"10.00", c.text}).error, record2 + c.reason);
    }
    EXPECT_EQ(readTexts({"10.00 USD", "777.77 CAD"}).error,
              record2 + "\"777.77 CAD\", another currency than the amounts before it: a data "
                        "file holds the amounts of one currency, whose sign or code may stand "
                        "beside every amount, some or none; read the amounts of each currency from "
                        "a file of their own.");
}

// A BLOB is binary data whatever its bytes: refused naming its record, never read as the text
// its bytes spell ("1250.00") and never quoted, however long.
TEST(CellAndFieldValues, ADatabasesBinaryDataIsRefusedUnquoted) {
    const test_support::TemporaryFolder folder;
    const std::string path = folder.file("blobs.sqlite");
    // The field has no declared type, so SQLite converts nothing on insertion: a blob stays a blob
    // and '10.00' stays a text.
    db::testing::runSql(path, "CREATE TABLE Sample (Amount);");
    // One message serves for the three cases: neither the bytes nor their number may change its
    // wording.
    const std::string told = "A data value in line 2 of your Access table is not a valid numeric "
                             "value.  The field \"Amount\" of record 2 holds binary data, not a "
                             "number or a text; choose a field that holds amounts.";
    // The blob is an SQL expression pasted into the INSERT below. In the last one, hex() turns
    // 10,000 zero bytes into 20,000 characters "0", replace() makes each a "7", and the cast turns
    // that text into a blob.
    const struct {
        const char* what;
        std::string blob; // as SQL
    } cases[] = {
        {"the bytes of 1250.00", "x'313235302E3030'"},
        {"no bytes", "x''"},
        {"20,000 digits", "CAST(replace(hex(zeroblob(10000)), '0', '7') AS BLOB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is used again for each case, so the rows of the last one are deleted first. The
        // blob stands between two good amounts, which makes it record 2.
        db::testing::runSql(path, "DELETE FROM Sample; INSERT INTO Sample VALUES ('10.00'), (" +
                                      c.blob + "), ('30.00');");
        // The reader lives for one pass of the loop and is gone before the next pass rewrites the
        // table.
        auto reader = AccessFieldReader::open(path, "Sample", "Amount", std::nullopt);
        // ASSERT, because the next line dereferences the result, which holds no reader when open
        // has failed.
        ASSERT_TRUE(reader.ok()) << reader.error();
        EXPECT_EQ(test_support::readAllRecords(**reader).error, told);
    }
}

// The part of the refusal that workbooks and databases share; the caller puts "Row 4" or "Record
// 4" in front, after its own opening sentence.
std::string totalsSentence(const std::string& place) {
    return place +
           " holds an amount equal to the sum of the items before it, and no item follows it: a "
           "totals line, which is not an item; leave totals and subtotals out of the data.";
}

// A last row equal to the sum of the three or more rows before it, with no item of its own,
// is a totals row, as in a text file: 10 + 20 + 30 = 60.
TEST(CellAndFieldValues, AWorkbookListsTotalsRowIsRefused) {
    const std::string trouble = "The program had trouble reading your input file.  ";
    // An empty items list means a sheet of amounts alone in column A. Otherwise it needs one entry
    // for each amount, since both are read with the same index.
    struct Case {
        const char* what;
        std::vector<double> amounts;
        std::vector<const char*> items; // column A: line numbers or a word, "" for none
        std::string error;
    };
    // In the refused cases 60 closes the list after 10 + 20 + 30 and has no line number. A number
    // 4 beside it makes it an item, as does the 5 that follows it. In 10, 20, 30 the sum covers
    // two items, too few to tell a totals row, and a list of zeros is not taken for one either.
    const Case cases[] = {
        {"values only", {10, 20, 30, 60}, {}, trouble + totalsSentence("Row 4")},
        {"a totals word",
         {10, 20, 30, 60},
         {"1", "2", "3", "TOTAL"},
         trouble + totalsSentence("Row 4")},
        {"no item", {10, 20, 30, 60}, {"1", "2", "3", ""}, trouble + totalsSentence("Row 4")},
        {"an item numbered on", {10, 20, 30, 60}, {"1", "2", "3", "4"}, ""},
        {"the sum of two items", {10, 20, 30}, {}, ""},
        {"sums before the last item", {10, 20, 30, 60, 5}, {}, ""},
        {"a sum of zeros", {0, 0, 0, 0}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::MemorySheet sheet;
        // Amounts move to column B when column A is needed for the items.
        const int column = c.items.empty() ? 1 : 2;
        for (std::size_t i = 0; i < c.amounts.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            sheet.number(row, column, c.amounts[i]);
            // For an item of "" the cell in column A is not written at all, so the row has an
            // amount and nothing beside it.
            if (!c.items.empty() && *c.items[i] != '\0') {
                sheet.text(row, 1, c.items[i]);
            }
        }
        // Line numbers are announced when column A is filled, and the sample size takes in the
        // last row, the one that may be the totals row.
        ExcelListLayout layout{false, !c.items.empty(), static_cast<long>(c.amounts.size())};
        ExcelColumnReader reader(sheet, layout, false);
        EXPECT_EQ(test_support::readAllRecords(reader).error, c.error);
    }
}

// The table has no field for item numbers, so the sum and its place at the end decide alone: 60 is
// refused as the last record, read when 5 follows it, and 30 after 10 and 20 is read.
TEST(CellAndFieldValues, ADatabaseTablesTotalsRecordIsRefused) {
    EXPECT_EQ(readTexts({"10", "20", "30", "60"}).error,
              "The program had trouble reading your Access data file in line 4.  " +
                  totalsSentence("Record 4"));
    EXPECT_EQ(readTexts({"10", "20", "30", "60", "5"}).error, "");
    EXPECT_EQ(readTexts({"10", "20", "30"}).error, "");
}

} // namespace
} // namespace tolvane::datasources
