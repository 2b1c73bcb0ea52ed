// The column file reader over everyday exports, one class of fault or plain file a case: each is
// read as meant, or refused naming its line and how it differs from the file's data lines.
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/number_records.h"
#include "datasources/written_number.h"

#include "platform/files/text_file.h"
#include "support/core/sample_records.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using tolvane::datasources::ColumnDataLayout;
using tolvane::datasources::FreeFormTextReader;
using tolvane::datasources::MultiColumnTextReader;
using tolvane::datasources::NumberRecordReader;
using tolvane::datasources::PointGroupingWatch;
using tolvane::test_support::readAllRecords;

// The two blanks at the end are part of the expected message: a case's refusalStart is glued on
// right after them, so it begins at "Line" without a blank of its own.
constexpr const char* kTrouble = "The program had trouble reading your input file.  ";

// A null refusalStart marks a case that must be read, and only then are the records compared. In a
// refused case the records are left empty and are not looked at, so values read before the refused
// line go unchecked there.
struct Case {
    const char* what;
    // Literals are broken in two after an escape such as \xA0 where a digit follows: a hex escape
    // takes every hex digit after it, so "\xA0" and "100" in one piece would no longer be a
    // no-break space and 100.
    const char* text;
    // One inner vector a record, holding just the columns the layout names as values: under {3, 2,
    // 3} the line "1 100.00 95.50" is expected as {100, 95.5}, its item number left out.
    std::vector<std::vector<double>> records; // the values read, when read
    // The pointer is borrowed, not copied, so the text it points to has to outlive the call of
    // expectColumnReadings.
    const char* refusalStart;                 // the message's start after kTrouble, when refused
};

// Item number, examined and audited amounts: three numbers a record, the values in 2 and 3.
void expectColumnReadings(const std::vector<Case>& cases, ColumnDataLayout layout) {
    for (const Case& c : cases) {
        // Each case gets a reader of its own, so no state of one text, such as its line count or
        // its currency, carries over to the next.
        MultiColumnTextReader reader(c.text, layout);
        const auto all = readAllRecords(reader);
        if (c.refusalStart == nullptr) {
            EXPECT_EQ(all.error, "") << c.what;
            // The doubles are compared exactly, with no tolerance. This holds as long as the
            // reader turns "95.50" into the same double as the compiler makes of 95.5.
            EXPECT_EQ(all.records, c.records) << c.what;
        } else {
            // Called with position 0, rfind can match nowhere but at the start, so this is a test
            // for a prefix. It lets a case leave out the end of a long message; where the message
            // is too short or differs, npos comes back and the whole text is printed.
            EXPECT_EQ(all.error.rfind(std::string(kTrouble) + c.refusalStart, 0), 0U)
                << c.what << "\n  got: " << all.error;
        }
    }
}

// The shape of each line has to be judged, since the count of numbers in the file can come out
// right by chance. In the case of shifts that cancel, the lines hold 3, 4, 3, 2 and 3 numbers, 15
// in all, which is exactly five records, yet every record from the second to the fourth would be
// wrong or shifted.
TEST(ColumnFileShape, EveryLineHoldsOneRecordOrIsRefusedAtItsLine) {
    // The sums behind the totals cases: 100 + 200 + 50 = 350 and 99 + 199 + 49 = 347, on a line
    // whose 3 repeats the item number before it. With 10 + 20 + 30 = 60 the line is numbered 4, in
    // sequence, so what comes next decides: with item 5 after it the line is read as an item, with
    // nothing after it the line is refused.
    expectColumnReadings(
        {
            {"plain", "1 100.00 95.50\n2 200.00 200.00\n", {{100, 95.5}, {200, 200}}, nullptr},
            {"a record split over two lines, as every record of the file is",
             "1 100.00\n95.50\n2 200.00\n190.00\n",
             {{100, 95.5}, {200, 190}},
             nullptr},
            {"all the numbers on one line",
             "1 10 9 2 20 19 3 30 29\n",
             {{10, 9}, {20, 19}, {30, 29}},
             nullptr},
            {"a stray number on one line and a lost one on a later line (shifts that cancel)",
             "1 100 99\n2 200 7 199\n3 300 299\n4 400\n5 500 499\n",
             {},
             "Line 2 holds 4 numbers where the data lines hold 3 numbers; its 4th is \"199\"."},
            {"a lost amount alone",
             "1 100 99\n2 200 199\n3 300\n4 400 399\n",
             {},
             "Line 3 holds 2 numbers where the data lines hold 3 numbers: \"3 300\"."},
            {"a lost amount on the first line",
             "1 100\n2 200 199\n3 300 299\n4 400 399\n",
             {},
             "Line 1 holds 2 numbers where the data lines hold 3 numbers: \"1 100\"."},
            {"a page footer",
             "1 100 99\n2 200 199\nPage 1 of 2\n3 300 299\n",
             {},
             "Line 3 holds \"Page\", which is not a number."},
            {"a page header with a year",
             "1 100 99\nACME Ltd 2024\n2 200 199\n",
             {},
             "Line 2 holds \"ACME\", which is not a number."},
            {"a heading of words only",
             "Item Examined Audited\n1 100 99\n2 200 199\n",
             {{100, 99}, {200, 199}},
             nullptr},
            {"a totals line without words, its count in the item column",
             "1 100 99\n2 200 199\n3 50 49\n3 350 347\n",
             {},
             "Line 4 holds amounts equal to the sum of the items before it, \"350\" and \"347\": "
             "a totals line"},
            {"an item equal to the sum of the items before it, numbered on from them",
             "1 10 10\n2 20 20\n3 30 30\n4 60 60\n5 15 14\n",
             {{10, 10}, {20, 20}, {30, 30}, {60, 60}, {15, 14}},
             nullptr},
            {"a sum numbered on from the items before it that ends them",
             "1 10 10\n2 20 20\n3 30 30\n4 60 60\n",
             {},
             "Line 4 holds amounts equal to the sum of the items before it, \"60\" and \"60\", and "
             "no item follows it: a totals line"},
            {"a totals line with a glued count",
             "1 100 99\n2 200 199\n10items 300 298\n",
             {},
             "Line 3 holds \"10items\", digits joined to letters"},
            {"a totals line in another language",
             "1 100 99\n2 200 199\nSumme 300 298\n",
             {},
             "Line 3 holds \"Summe\", which is not a number."},
            {"a credit mark on one line",
             "1 100 99\n2 200 199 CR\n",
             {},
             "Line 2 holds \"CR\", a credit or debit mark"},
            {"a currency code on every line",
             "1 100 99 EUR\n2 200 199 EUR\n",
             {{100, 99}, {200, 199}},
             nullptr},
            // The file's one currency, whose code may stand on some lines only.
            {"a currency code on one line only",
             "1 100 99\n2 200 199 EUR\n",
             {{100, 99}, {200, 199}},
             nullptr},
            {"currency codes that vary",
             "1 100 99 EUR\n2 200 199 USD\n",
             {},
             "Line 2 holds \"USD\", another currency than the \"EUR\" of line 1"},
            {"a \"$\" joined to every amount",
             "1 $100 $99\n2 $200 $199\n3 $300 $299\n",
             {{100, 99}, {200, 199}, {300, 299}},
             nullptr},
            {"a \"$\" joined to another amount than on the lines before",
             "1 $100 99\n2 $200 199\n3 300 $299\n",
             {{100, 99}, {200, 199}, {300, 299}},
             nullptr},
            {"a Tab export with an empty amount cell",
             "1\t100\t99\n2\t\t199\n3\t300\t299\n",
             {},
             "Line 2 holds an empty cell"},
            {"a Tab export whose first cell is empty",
             "1\t100\t99\n\t200\t199\n3\t300\t299\n",
             {},
             "Line 2 holds 2 numbers where the data lines hold 3 numbers: \"200\t199\"."},
            {"Tabs that indent every line",
             "\t1\t100\t99\n\t2\t200\t199\n",
             {{100, 99}, {200, 199}},
             nullptr},
            {"a NULL amount cell",
             "1\t100\t99\n2\tNULL\t199\n",
             {},
             "Line 2 holds \"NULL\", which is not a number."},
            {"an N/A amount alone on its line",
             "100\nN/A\n300\n",
             {},
             "Line 2 holds \"N/A\", which is not a number."},
            {"Debit and Credit columns of a Tab export",
             "1\t100\t\n2\t\t200\n",
             {},
             "Line 2 holds an empty cell"},
            {"trailing Tabs", "1\t100\t99\t\n2\t200\t199\t\n", {{100, 99}, {200, 199}}, nullptr},
            {"a form feed and a vertical tab between fields",
             "1\f100\v99\n\f2\v200\f199\n",
             {{100, 99}, {200, 199}},
             nullptr},
            {"no-break spaces between fields on every line",
             "1\xC2\xA0"
             "100\xE2\x80\xAF"
             "99\n2\xC2\xA0"
             "200\xE2\x80\xAF"
             "199\n",
             {{100, 99}, {200, 199}},
             nullptr},
            {"no-break spaces between digit groups on one line only: one amount, as in a "
             "free-form file",
             "1\f100\v99\n\f2\xC2\xA0"
             "200\xE2\x80\xAF"
             "199\n",
             {},
             "Line 2 holds \"2\xC2\xA0"
             "200\xE2\x80\xAF"
             "199\", a number with a space between its digits"},
            {"a Swiss whole amount",
             "1 450.- 450.-\n2 200.50 200.00\n",
             {{450, 450}, {200.5, 200}},
             nullptr},
            {"a description beginning with Total: these files hold numbers only",
             "1 100 99\nTotal Wine Co 200 199\n",
             {},
             "Line 2 holds \"Total\", the word of a totals line"},
        },
        {3, 2, 3});
}

// The count of numbers on the line decides between the two readings. "1", Tab, "1 234.56", Tab, "1
// 230.00" makes three numbers if the spaces group and five if they separate, so they group. "1
// 100.00", Tab, "99.00" makes two if the space groups and three if it separates, so it separates.
// In "1 23.56" only two digits stand before the point, so grouping is ruled out, and separating
// would give the line four numbers.
TEST(ColumnFileShape, NoBreakSpacesGroupThousandsWhereOnlySoTheLineHoldsARecord) {
    // U+00A0 and U+202F between one to three digits and three more: a Tab export of amounts
    // formatted with a space between thousands.  Where the line holds a record only with the
    // space as a separator, it separates (an item number and an amount).
    expectColumnReadings(
        {
            {"every amount grouped, Tab-separated",
             "1\t1\xC2\xA0"
             "234.56\t1\xC2\xA0"
             "230.00\n2\t2\xC2\xA0"
             "345.67\t2\xC2\xA0"
             "345.67\n",
             {{1234.56, 1230}, {2345.67, 2345.67}},
             nullptr},
            {"some amounts grouped, by a narrow no-break space, twice in one amount",
             "1\t100.00\t99.00\n2\t1\xE2\x80\xAF"
             "234\xE2\x80\xAF"
             "567.89\t1\xE2\x80\xAF"
             "234\xE2\x80\xAF"
             "567.00\n3\t300.00\t299.00\n",
             {{100, 99}, {1234567.89, 1234567}, {300, 299}},
             nullptr},
            {"a minus sign and a currency sign before the grouped digits (the sign on every "
             "line, as one currency is)",
             "1\t-1\xC2\xA0"
             "234.56\t\xE2\x82\xAC"
             "1\xC2\xA0"
             "234.56\n2\t200.00\t\xE2\x82\xAC"
             "199.00\n",
             {{-1234.56, 1234.56}, {200, 199}},
             nullptr},
            {"a no-break space between an item number and its amounts",
             "1\xC2\xA0"
             "100.00\t99.00\n2\xC2\xA0"
             "200.00\t199.00\n",
             {{100, 99}, {200, 199}},
             nullptr},
            {"a group of other than three digits after the space is no grouping",
             "1\t1\xC2\xA0"
             "23.56\t99.00\n2\t200.00\t199.00\n",
             {},
             "Line 1 holds \"1\xC2\xA0"
             "23.56\", a number with a space between its digits; write it without the space."},
        },
        {3, 2, 3});
}

TEST(ColumnFileShape, ANoBreakSpaceBetweenDigitGroupsGroupsThemUnlessTheFileSeparatesByIt) {
    // Read as the free-form tokenizer reads it, "1<no-break space>450.00" is one amount,
    // 1,450.00: on a line of a file whose fields other separators part, the line holds one number
    // where a record holds two.  Only a file whose every data line parts its fields by such a
    // space reads it as an item number and an amount.
    const char* const kOneAmount = "; separate numbers with blanks or Tabs.";
    // The line number and the quoted text are the only parts of the message that vary, so the
    // cases hold just these and the loop builds the whole sentence around them.
    struct Refused {
        const char* what;
        const char* text;
        int line;
        // The bytes as they stand in the file, the no-break space included: the message must quote
        // the number as written and not with a plain blank in its place.
        const char* written;
    };
    // In each file one line uses a no-break space while the others part their fields by Tabs or
    // blanks. In the last case that line comes first, so its refusal must rest on lines after it:
    // the same first line, "1 450.00" with U+00A0, is read as item 1 of 450 below, where the lines
    // after it use such spaces too.
    const Refused refused[] = {
        {"U+00A0 after a one-digit item number, Tab file",
         "1\t100.00\n2\t200.00\n3\xC2\xA0"
         "450.00\n4\t50.00\n",
         3,
         "3\xC2\xA0"
         "450.00"},
        {"U+202F after a two-digit item number, blank file",
         "10 100.00\n11 200.00\n12\xE2\x80\xAF"
         "450.00\n13 50.00\n",
         3,
         "12\xE2\x80\xAF"
         "450.00"},
        {"the first line, the others Tab-separated",
         "1\xC2\xA0"
         "450.00\n2\t12.50\n3\t7.25\n",
         1,
         "1\xC2\xA0"
         "450.00"},
    };
    for (const Refused& c : refused) {
        // Two numbers a record, the second of them the value, and no second value column: an item
        // number and one amount on each line.
        MultiColumnTextReader reader(c.text, {2, 2, std::nullopt});
        // The whole message is compared here, not just its start, so that the explanation after
        // the quoted number is held to as well.
        EXPECT_EQ(readAllRecords(reader).error,
                  std::string(kTrouble) + "Line " + std::to_string(c.line) +
                      " holds 1 number where the data lines hold 2 numbers: \"" + c.written +
                      "\" is one amount, a no-break space between digits grouping thousands" +
                      kOneAmount)
            << c.what;
    }
    const char* const kBoth = "holds \"3\xC2\xA0"
                              "1\xC2\xA0"
                              "500.00\", in which a no-break space both separates numbers and "
                              "groups thousands";
    // The c_str() pointers in the last two cases point into temporary strings that live until the
    // end of this whole statement, so the call can still read them. If the cases were first stored
    // in a named vector, those pointers would dangle by the time the vector was used.
    expectColumnReadings(
        {
            {"every line parts its fields by a no-break space",
             "1\xC2\xA0"
             "450.00\n2\xC2\xA0"
             "12.50\n3\xE2\x80\xAF"
             "7.25\n",
             {{450}, {12.5}, {7.25}},
             nullptr},
            {"a no-break space grouping thousands of an amount after a Tab",
             "1\t1\xC2\xA0"
             "450.00\n2\t12.50\n",
             {{1450}, {12.5}},
             nullptr},
            {"a no-break space that separates and one that groups, Tab file",
             "1\t100.00\n2\t200.00\n3\xC2\xA0"
             "1\xC2\xA0"
             "500.00\n",
             {},
             (std::string("Line 3 ") + kBoth).c_str()},
            {"the same in a file whose fields no-break spaces part",
             "1\xC2\xA0"
             "100.00\n2\xC2\xA0"
             "200.00\n3\xC2\xA0"
             "1\xC2\xA0"
             "500.00\n4\xC2\xA0"
             "50.00\n",
             {},
             (std::string("Line 3 ") + kBoth).c_str()},
        },
        {2, 2, std::nullopt});
}

// A count over the whole file would miss the first case below: three lines of 4 numbers make 12,
// which is exactly four records of 3. They would come out as (1 1 100), (99 2 2), (200 199 3) and
// (3 300 299), with item numbers taken for amounts.
TEST(ColumnFileShape, EveryLineWithANumberTooManyIsRefusedAtTheFirst) {
    // Lines that all hold more numbers than a record, and no whole number of records: a column
    // too many, which read as a stream would shift every record after the first.
    const char* const kExtra = "Line 1 holds 4 numbers, and so do the lines after it, where a "
                               "record holds 3 numbers: a number too many on every line";
    // The rule is whether the numbers on a line are a multiple of a record's. Four numbers a line
    // do not divide by 3 and are refused, while six are two whole records, so lines of that shape
    // are read through as a stream.
    expectColumnReadings(
        {
            {"a column of item numbers in front of a column file's three",
             "1 1 100.00 99.00\n2 2 200.00 199.00\n3 3 300.00 299.00\n",
             {},
             kExtra},
            {"two records on every line read as a stream",
             "1 10 9 2 20 19\n3 30 29 4 40 39\n",
             {{10, 9}, {20, 19}, {30, 29}, {40, 39}},
             nullptr},
        },
        {3, 2, 3});
    // Amounts written with a decimal comma, an item number and an amount a line, also a number
    // too many on every line: told by the amount, quoted, as where the lines fit the records.
    expectColumnReadings({{"amounts written with a decimal comma",
                           "1\t450,00\n2\t120,50\n3\t99,99\n",
                           {},
                           "Line 1 holds \"450,00\", whose comma does not separate thousands"}},
                         {2, 2, std::nullopt});
    // The first case's message whole, as a two-value layout meets it.
    MultiColumnTextReader reader("7 1 100.00 99.00\n7 2 200.00 199.00\n", {3, 2, 3});
    // The opening is cut off by its length, so the message has to be at least that long: were the
    // file read without an error, substr would throw on the empty text, and the test would fail by
    // that exception.
    EXPECT_EQ(readAllRecords(reader).error.substr(std::string(kTrouble).size()),
              std::string(kExtra) +
                  " (a column of item or stratum numbers, or amounts written with a decimal "
                  "comma, as 450,00, which reads as two numbers) would shift every record after "
                  "the first; leave the extra column out, and write amounts with a decimal "
                  "point.");
}

TEST(ColumnFileShape, AStreamFormatReadsARecordOverTwoLines) {
    // A format whose records are a stream in so many words: a record split over two lines among
    // lines of one record each is read, not refused as a line that lost a number.
    const char* const text = "10.5 1.2\n20.5 2.2\n30.5\n3.2\n40.5 4.2\n";
    // The second argument is how many numbers make a record. The lines hold 2, 2, 1, 1 and 2
    // numbers, eight in all, so four records come out if line ends are ignored.
    NumberRecordReader records(text, 2);
    // Set before the first next(), so that the rule that each line holds one record is off for the
    // whole text.
    records.readAsStream();
    std::vector<std::vector<double>> read;
    // Any outcome but Record ends the loop, the end of the text and a refusal alike. A refusal at
    // the split record would show as records missing in the comparison below.
    while (records.next() == NumberRecordReader::Outcome::Record) {
        // The numbers are copied out before next() moves the reader on to another record.
        read.push_back({records.values().begin(), records.values().end()});
    }
    EXPECT_EQ(read, (std::vector<std::vector<double>>{
                        {10.5, 1.2}, {20.5, 2.2}, {30.5, 3.2}, {40.5, 4.2}}));
    // The same file where the format leaves the layout open: every record, read across the line
    // ends, begins a line, so the split record is read as one too.
    NumberRecordReader open(text, 2);
    std::vector<std::vector<double>> openRead;
    while (open.next() == NumberRecordReader::Outcome::Record) {
        openRead.push_back({open.values().begin(), open.values().end()});
    }
    // Compared with the records of the stream reading, so the two modes are held to the same
    // result and not just to the same count.
    EXPECT_EQ(openRead, read);
    // Where a record would begin inside a line and run on to the next, the first line that
    // differs from a record is refused.
    NumberRecordReader shifted("10.5 1.2\n20.5 2.2\n30.5\n3.2 40.5\n4.2\n", 2);
    ASSERT_EQ(shifted.next(), NumberRecordReader::Outcome::Record);
    ASSERT_EQ(shifted.next(), NumberRecordReader::Outcome::Record);
    EXPECT_EQ(shifted.next(), NumberRecordReader::Outcome::Bad);
    // At this level the sentence lacks the opening words of kTrouble but already carries the two
    // blanks that part it from them, so whoever puts a message together should not add blanks of
    // its own.
    EXPECT_EQ(shifted.refusalSentence(),
              "  Line 3 holds 1 number where the data lines hold 2 numbers: \"30.5\".");
}

// Numbers are counted from 0 through the whole text, and the words of the heading do not count.
// Here 0 is "1000", 1 is "100", 2 is "1.250", 3 is "$2000", 4 is "150" and 5 is "-2".
TEST(ColumnFileShape, ANumberAlreadyReadIsQuotedAsWritten) {
    const char* const text = "Universe Sample Errors\n1000 100 1.250\n$2000 150 -2\n";
    // The zero at the end shows that the text itself is returned: formatted again from its value,
    // the number would most likely read 1.25.
    EXPECT_EQ(tolvane::datasources::numberAsWritten(text, 2), "1.250");
    EXPECT_EQ(tolvane::datasources::numberAsWritten(text, 3), "$2000");
    EXPECT_EQ(tolvane::datasources::numberAsWritten(text, 5), "-2");
    // The text holds six numbers, so 6 is one past the last. The answer is then an empty string
    // and not a failure, which a caller has to allow for before quoting it.
    EXPECT_EQ(tolvane::datasources::numberAsWritten(text, 6), "");
}

TEST(ColumnFileShape, OneAmountALineWithoutItemNumbers) {
    // How many items come before a sum matters: 300 after 100 and 200 is read as an amount, while
    // 600 after 100, 200 and 300 is refused as a total. In the second case a stream of single
    // numbers would take the item number 7 for an amount, so the line is refused for its count.
    expectColumnReadings(
        {{"amounts only", "450.00\n120.50\n99.99\n", {{450}, {120.5}, {99.99}}, nullptr},
         {"an item number on one line",
          "450.00\n7 120.50\n",
          {},
          "Line 2 holds 2 numbers where the data lines hold 1 number; its 2nd "
          "is \"120.50\"."},
         {"two items and their sum: everyday amounts",
          "100\n200\n300\n",
          {{100}, {200}, {300}},
          nullptr},
         {"a lone total of three items",
          "100\n200\n300\n600\n",
          {},
          "Line 4 holds an amount equal to the sum of the items before it"}},
        {1, 1, std::nullopt});
}

// A group marker is itself handed on as a record, as {3e33} in the second case shows; code that
// adds up the records has to tell it from an amount. The 5 between the sum and the marker is all
// that makes 60 an item there.
TEST(ColumnFileShape, ASumRightBeforeAGroupMarkerEndsTheItemsAsInAFreeFormFile) {
    // 10 + 20 + 30 = 60: a group marker (a number above 3E32) ends the items, so a sum right
    // before it is a totals line, as the free-form reader takes it; an item after the sum makes
    // it an item equal to the sum by chance.
    expectColumnReadings({{"values only",
                           "10\n20\n30\n60\n3E33\n",
                           {},
                           "Line 4 holds an amount equal to the sum of the items before it, "
                           "\"60\", and the group marker of line 5 follows it: a totals line"},
                          {"values only, an item between the sum and the marker",
                           "10\n20\n30\n60\n5\n3E33\n",
                           {{10}, {20}, {30}, {60}, {5}, {3e33}},
                           nullptr}},
                         {1, 1, std::nullopt});
    // The marker is looked for in the value column, so the item number 5 before it does not hide
    // it, and neither do a blank after it or a currency code. Any value above the limit counts, as
    // 3.5E40 does here, not just 3E33.
    expectColumnReadings({{"numbered on, the marker beside its item number",
                           "1 10\n2 20\n3 30\n4 60\n5 3E33\n",
                           {},
                           "Line 4 holds an amount equal to the sum of the items before it, "
                           "\"60\", and the group marker of line 5 follows it: a totals line"},
                          {"numbered on, the marker with a blank after it",
                           "1 10\n2 20\n3 30\n4 60 \n5 3.5E40 \n",
                           {},
                           "Line 4 holds an amount equal to the sum of the items before it, "
                           "\"60\", and the group marker of line 5 follows it: a totals line"},
                          {"numbered on, a currency code after every amount",
                           "1 10 EUR\n2 20 EUR\n3 30 EUR\n4 60 EUR\n5 3E33 EUR\n",
                           {},
                           "Line 4 holds an amount equal to the sum of the items before it"}},
                         {2, 2, std::nullopt});
    expectColumnReadings({{"two values numbered on",
                           "1 10 9\n2 20 19\n3 30 29\n4 60 57\n5 3E33 0\n",
                           {},
                           "Line 4 holds amounts equal to the sum of the items before it, "
                           "\"60\" and \"57\", and the group marker of line 5 follows it: a "
                           "totals line"}},
                         {3, 2, 3});
    // The free-form reader refuses the same line of the same file.
    for (const char* text : {"10\n20\n30\n60\n3E33\n", "1 10\n2 20\n3 30\n4 60\n5 3E33\n"}) {
        // The second text carries item numbers and the first does not, so the agreement between
        // the two readers is checked for both shapes of file.
        FreeFormTextReader reader(text, false);
        const std::string error = readAllRecords(reader).error;
        EXPECT_EQ(error.rfind(std::string(kTrouble) + "Line 4 ", 0), 0U) << text << "\n" << error;
    }
}

// The sums are quoted as the file writes them, not formatted from their values: the cases expect
// "1425.9" without a last zero, "$1425.90" with its sign joined on, and "60" beside "59.25".
TEST(ColumnFileShape, ASumsLineIsRefusedWithItsLineAndItsSumsAsWritten) {
    // Sums by hand: 10.50 + 20.25 + 30.00 = 60.75 and 10.00 + 20.25 + 29.50 = 59.75;
    // 123.45 + 67.89 + 1234.56 = 1425.90; 9.50 + 19.75 + 30.00 = 59.25.
    const std::string rest =
        ": a totals line, which is not an item; leave totals and subtotals out of the data file.";
    // The wording follows the layout: "amounts" where a record has two value columns, "an amount"
    // where it has one.
    const std::string amounts = "Line 4 holds amounts equal to the sum of the items before it, ";
    const std::string amount = "Line 4 holds an amount equal to the sum of the items before it, ";
    const struct {
        const char* what;
        std::string text;
        // The message names the amounts in the order of the layout's value columns, not from left
        // to right: under {3, 3, 2} the line "4 59.75 60.75" is refused with "60.75" first.
        ColumnDataLayout layout;
        // Compared in full, unlike the starts used in the tests above, so a change to any part of
        // the sentence shows here.
        std::string refusal; // after kTrouble
    } cases[] = {
        {"item and two amounts",
         "1 10.50 10.00\n2 20.25 20.25\n3 30.00 29.50\n4 60.75 59.75\n",
         {3, 2, 3},
         amounts + "\"60.75\" and \"59.75\", and no item follows it" + rest},
        {"item and two amounts, the last line without its line end",
         "1 10.50 10.00\n2 20.25 20.25\n3 30.00 29.50\n4 60.75 59.75",
         {3, 2, 3},
         amounts + "\"60.75\" and \"59.75\", and no item follows it" + rest},
        {"item and two amounts, blanks after the last",
         "1 10.50 10.00\n2 20.25 20.25\n3 30.00 29.50\n4 60.75 59.75  \n",
         {3, 2, 3},
         amounts + "\"60.75\" and \"59.75\", and no item follows it" + rest},
        {"item and two amounts, a group marker next",
         "1 10.50 10.00\n2 20.25 20.25\n3 30.00 29.50\n4 60.75 59.75\n5 3E33 0\n",
         {3, 2, 3},
         amounts + "\"60.75\" and \"59.75\", and the group marker of line 5 follows it" + rest},
        {"the amounts in the other order, Tabs between",
         "1\t10.00\t10.50\n2\t20.25\t20.25\n3\t29.50\t30.00\n4\t59.75\t60.75\n",
         {3, 3, 2},
         amounts + "\"60.75\" and \"59.75\", and no item follows it" + rest},
        {"a currency code after every amount",
         "1 123.45 EUR\n2 67.89 EUR\n3 1234.56 EUR\n4 1425.90 EUR\n",
         {2, 2, std::nullopt},
         amount + "\"1425.90\", and no item follows it" + rest},
        {"a currency code after every amount, the last line without its line end",
         "1 123.45 EUR\n2 67.89 EUR\n3 1234.56 EUR\n4 1425.90 EUR",
         {2, 2, std::nullopt},
         amount + "\"1425.90\", and no item follows it" + rest},
        {"a currency sign before every amount",
         "1 \xE2\x82\xAC 123.45\n2 \xE2\x82\xAC 67.89\n3 \xE2\x82\xAC 1234.56\n4 \xE2\x82\xAC "
         "1425.9\n",
         {2, 2, std::nullopt},
         amount + "\"1425.9\", and no item follows it" + rest},
        {"a dollar sign joined to every amount, without the last line end",
         "1 $123.45\n2 $67.89\n3 $1234.56\n4 $1425.90",
         {2, 2, std::nullopt},
         amount + "\"$1425.90\", and no item follows it" + rest},
        {"the amount between two other columns",
         "1 123.45 7\n2 67.89 7\n3 1234.56 7\n4 1425.90 7\n",
         {3, 2, std::nullopt},
         amount + "\"1425.90\", and no item follows it" + rest},
        {"two values a record, no item column",
         "10.00 9.50\n20.00 19.75\n30.00 30.00\n60.00 59.25\n",
         {2, 1, 2},
         amounts + "\"60.00\" and \"59.25\", and no item follows it" + rest},
        {"two values a record, no item column, the last line without its line end",
         "10.00 9.50\n20.00 19.75\n30.00 30.00\n60 59.25",
         {2, 1, 2},
         amounts + "\"60\" and \"59.25\", and no item follows it" + rest},
        {"two values a record under a totals word",
         "10.00 9.50\n20.00 19.75\n30.00 30.00\nTotal\n60.00 59.25\n5.00 5.00\n",
         {2, 1, 2},
         "Line 5 holds amounts equal to the sum of the items before it, \"60.00\" and "
         "\"59.25\", under the word \"Total\" of line 4" +
             rest},
        {"records over two lines",
         "1 10.50\n10.00\n2 20.25\n20.25\n3 30.00\n29.50\n4 60.75\n59.75\n",
         {3, 2, 3},
         "Line 7 holds amounts equal to the sum of the items before it, \"60.75\" and "
         "\"59.75\", and no item follows it" +
             rest},
    };
    // One folder serves every round; the file in it is written anew under the same name each time.
    tolvane::test_support::TemporaryFolder folder;
    for (const auto& c : cases) {
        // The text is first read from memory, where all of it stays at hand. The rounds below must
        // give the same refusal when earlier parts of the file have gone.
        MultiColumnTextReader reader(c.text, c.layout);
        EXPECT_EQ(readAllRecords(reader).error, kTrouble + c.refusal) << c.what;
        // From a file, the last line beginning `back` bytes before the end of the file's first
        // part read: the text read before it is gone from memory, the line is quoted all the same.
        const std::size_t sums = c.text.rfind('\n', c.text.size() - 2) + 1;
        // `sums` is where the last line begins: the search starts two characters before the end,
        // so a final line end is not taken for the start of a line. The values of `back` put the
        // cut after the first byte, inside a number, between numbers or past the line, depending
        // on the case.
        for (const std::size_t back : {1, 2, 4, 6, 9, 13, 20}) {
            // This has to match the size of the part the file reader takes in at once, 65536
            // bytes. If that size changes, the rounds still pass, but the cut no longer falls near
            // the last line.
            const std::size_t chunk = std::size_t{1} << 16;
            // The 9 is "Amounts " and its line end. In the first case `sums` is 42, so with `back`
            // 4 there are 65536 - 9 - 42 - 4 = 65481 letters x; the text of the case begins at
            // byte 65490 and its last line at 65532, and the first part ends after "4 60". The
            // line added holds no digits, so it is passed over as a heading.
            const std::string text =
                "Amounts " + std::string(chunk - 9 - sums - back, 'x') + "\n" + c.text;
            const std::string path = folder.file("sums.txt");
            // Binary mode keeps each line end one byte long on Windows too, without which the cut
            // would move. The unnamed stream is destroyed at the end of this statement, so the
            // file is flushed and closed before it is opened for reading.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
            auto stream = tolvane::platform::files::openTextStream(path, "cannot open");
            // Checked before the dereference below; on failure this leaves the whole test, not
            // just the round.
            ASSERT_TRUE(stream);
            MultiColumnTextReader onDisk(std::move(*stream), c.layout);
            // A copy, since each value of `back` starts again from the refusal as it reads without
            // the heading line.
            std::string refusal = c.refusal;
            // One line more before every line: the numbers named are one higher.
            for (char digit = '9'; digit >= '1'; --digit) {
                for (std::size_t at = refusal.find(std::string("ine ") + digit);
                     at != std::string::npos;
                     at = refusal.find(std::string("ine ") + digit, at + 5)) {
                    refusal[at + 4] = static_cast<char>(digit + 1);
                }
            }
            EXPECT_EQ(readAllRecords(onDisk).error, kTrouble + refusal) << c.what << ", " << back;
        }
    }
}

TEST(ColumnFileShape, TheTwoStageRefusalOfAGroupingCommaNamesLineTokenAndReason) {
    // Commas separate numbers in these files: "1,000" is two numbers, one more than the line's
    // record holds; between blanks its comma could also group thousands.
    expectColumnReadings({{"comma at the line's end",
                           "1 1,000\n2 250\n",
                           {},
                           "Line 1 holds 3 numbers where the data lines hold 2 numbers; its 3rd "
                           "is \"000\"."}},
                         {2, 2, std::nullopt});
    expectColumnReadings({{"comma between blanks",
                           "1 1,000 950\n2 250 250\n",
                           {},
                           "Line 1 holds \"1,000\", whose comma could separate two numbers or "
                           "group thousands"}},
                         {3, 2, 3});
    // The same comma between digits of another script (Bengali 4,952.58 and 1,234.00), whose
    // lines would otherwise hold a number too many each and be read number after number.
    expectColumnReadings(
        {{"digits of another script",
          "1 \xE0\xA7\xAA,\xE0\xA7\xAF\xE0\xA7\xAB\xE0\xA7\xA8.\xE0\xA7\xAB\xE0\xA7\xAE\n"
          "2 \xE0\xA7\xA7,\xE0\xA7\xA8\xE0\xA7\xA9\xE0\xA7\xAA.\xE0\xA7\xA6\xE0\xA7\xA6\n",
          {},
          "Line 1 holds \"\xE0\xA7\xAA,\xE0\xA7\xAF\xE0\xA7\xAB\xE0\xA7\xA8.\xE0\xA7\xAB"
          "\xE0\xA7\xAE\", whose comma could separate two numbers or group thousands"}},
        {2, 2, std::nullopt});
}

TEST(ColumnFileShape, DigitsOfAnotherScriptAreReadAsDigitsOrRefusedAtTheirLine) {
    // Arabic-Indic "2 200" and full-width "200": never passed over as words.
    const char* const texts[] = {"1 100 99\n\xD9\xA2 \xD9\xA2\xD9\xA0\xD9\xA0 199\n",
                                 "1 100 99\n2 \xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x90 199\n"};
    for (const char* text : texts) {
        MultiColumnTextReader reader(text, {3, 2, 3});
        const auto all = readAllRecords(reader);
        if (all.error.empty()) {
            EXPECT_EQ(all.records, (std::vector<std::vector<double>>{{100, 99}, {200, 199}}));
        } else {
            EXPECT_EQ(all.error.rfind(std::string(kTrouble) + "Line 2 holds \"", 0), 0U)
                << all.error;
        }
    }
    // The empty braces stand for no second value column, as std::nullopt does elsewhere.
    MultiColumnTextReader alone("100\n\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x90\n300\n", {1, 1, {}});
    const auto all = readAllRecords(alone);
    EXPECT_TRUE(all.error.empty() ? all.records.size() == 3
                                  : all.error.rfind(std::string(kTrouble) + "Line 2 holds", 0) == 0)
        << all.error;
}

// Whether a point groups thousands is settled by the amounts of the whole file, so a record can be
// handed out before the file is refused. A caller that stops before the end has to call finish()
// to learn of it.
TEST(ColumnFileShape, ARecordReaderThatStopsEarlyReachesThePointVerdict) {
    NumberRecordReader records("1 150.000 20\n2 300 30\n3 1.250 10\n", 3);
    ASSERT_EQ(records.next(), NumberRecordReader::Outcome::Record);
    // Index 0 is the item number and 1 the amount, which reads as 150 at this stage, its point
    // taken as a decimal point.
    EXPECT_EQ(records.values()[1], 150);
    ASSERT_EQ(records.finish(), NumberRecordReader::Outcome::Bad);
    EXPECT_EQ(records.refusalSentence().rfind("  Line 1 holds \"150.000\", an amount whose point "
                                              "may group thousands",
                                              0),
              0U);
}

// The verdict builds up over the numbers noted and is asked for after the last. "12" and an amount
// written 3.250 are enough for a refusal, as the end of this test shows, so in the loop it is the
// third number that turns it.
TEST(PointGroupingWatch, AGroupingCharacterBeforeThePointTellsADecimalPoint) {
    // "1<no-break space>234.500" and "1’234.500" group thousands by another character, so that
    // their points are decimal points: the file is no file of point-grouped amounts.
    for (const char* grouped : {"1\xC2\xA0"
                                "234.500",
                                "1\xE2\x80\x99"
                                "234.500",
                                "\xE2\x82\xAC"
                                "1\xE2\x80\xAF"
                                "234.500"}) {
        // A new watch for each spelling: one grouped number would otherwise settle the verdict for
        // those after it.
        PointGroupingWatch watch;
        watch.note("12");
        watch.note("3.250");
        watch.note(grouped);
        EXPECT_FALSE(watch.refuses()) << grouped;
    }
    // A currency sign before the digits is no grouping character.
    PointGroupingWatch watch;
    watch.note("12");
    watch.note("\xE2\x82\xAC"
               "3.250");
    // The counterpart to the loop: without this check, a watch that never refused would pass the
    // test.
    EXPECT_TRUE(watch.refuses());
}

} // namespace
