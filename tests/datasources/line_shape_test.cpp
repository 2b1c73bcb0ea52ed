// Every line of a sample data file or a probe sample judged by the shape of its file's lines:
// each class of everyday export, in examples of our own, is read as the auditor means it or
// refused naming its line, its token and how it differs.  The values expected are the written
// amounts; the messages are the sentences the user sees.
#include "datasources/free_form_text_reader.h"
#include "datasources/probe_sample_readers.h"

#include "support/core/fixed_width.h"
#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;
using tolvane::test_support::padded;
using tolvane::test_support::readAllRecords;

const std::string kTrouble = "The program had trouble reading your input file.  ";
const std::string kProbeRow = "There is an invalid numeric value in your probe sample in row ";

const std::string kNotAnItem =
    "; it is not read as an item: leave headings, page numbers and totals out of the data file.";
const std::string kEndsEarly =
    ", and no item follows it: the data file ends before its last page; read every page into the "
    "data file, or leave headings, page numbers and totals out of it.";
const std::string kMarkAdvice =
    "; a mark after an amount (as a credit or debit mark is) is not read as a sign: write credits "
    "with a minus sign in front (-450.00) and leave the marks out.";
const std::string kCredit = ", a credit or debit mark, which the program does not read as a "
                            "sign; write credits with a minus sign in front (-450.00) and leave "
                            "the mark out.";
const std::string kTotals = ", the word of a totals line, which is not an item; leave totals, "
                            "subtotals and sums out of the data file.";
const std::string kSums = ", the sum of the amounts of the lines before it: a totals line, which "
                          "is not an item; leave totals, subtotals and sums out of the data file.";
const std::string kWholeBesideWhole =
    ", and no line of the file writes an amount with decimals before a description that holds "
    "digits: which of them is the amount cannot be told; write the amount with its decimals (";
const std::string kLeaveTheNumberOut = "), or leave the number out of the description.";
const std::string kMoreNumbers =
    " where the data lines hold 2 (an item number and an amount); which of them is the amount "
    "cannot be told: write amounts without blanks inside them, and leave dates, quantities and "
    "page numbers out of the data lines.";
const std::string kFewerNumbers =
    " where the data lines hold 2 (an item number and an amount); it is not read as an item: "
    "write the amount, or 0 where zero is meant, and leave headings, page numbers and totals out "
    "of the data file.";
const std::string kNoAmount = ", where the data lines hold their amounts: an item without an "
                              "amount, which is not read; write the amount, or 0 where zero is "
                              "meant.";
const std::string kOtherColumn = " (as separate Debit and Credit columns do); write credits with "
                                 "a minus sign in front (-450.00) in the amount column.";
const std::string kMarkVaries =
    "; a mark that varies may tell a credit or another currency, which the program does not "
    "read: write credits with a minus sign in front (-450.00), and amounts of one currency only.";
const std::string kDecimals = ", an amount written with other decimals than the 2 that every "
                              "amount of the data lines has; write it with its decimals, or leave "
                              "the line out if it is not an item (a page number, a count).";

// Eight items, "k amount", whose amounts sum to 12,345.67 (1,000.00 + 2,000.00 + 1,500.25 +
// 2,499.75 + 1,234.56 + 3,111.11 + 500.00 + 500.00).
const char* const kEightItems = "1 1000.00\n2 2000.00\n3 1500.25\n4 2499.75\n5 1234.56\n"
                                "6 3111.11\n7 500.00\n8 500.00\n";

// The same items as a tab-delimited export: item, description, amount.
const char* const kEightTabItems =
    "1\tPaper\t1000.00\n2\tToner\t2000.00\n3\tDesks\t1500.25\n4\tChairs\t2499.75\n"
    "5\tLamps\t1234.56\n6\tRepairs\t3111.11\n7\tPostage\t500.00\n8\tPostage\t500.00\n";

// The same amounts as a probe sample, one a line.
const std::string kEightAmounts =
    "1000.00\n2000.00\n1500.25\n2499.75\n1234.56\n3111.11\n500.00\n500.00\n";

const std::vector<double> kEight{1000.00, 2000.00, 1500.25, 2499.75,
                                 1234.56, 3111.11, 500.00,  500.00};

struct FileCase {
    const char* what;
    std::string text;
    std::vector<double> values; // the values read, in order, when the file is read
    std::string refusal;        // the whole message when it is refused
};

std::vector<double> valuesOf(const tolvane::test_support::ReadAll& all) {
    std::vector<double> values;
    for (const auto& record : all.records) {
        values.insert(values.end(), record.begin(), record.end());
    }
    return values;
}

void expectRead(const FileCase& c, const tolvane::test_support::ReadAll& all) {
    EXPECT_EQ(all.error, c.refusal) << c.what;
    if (c.refusal.empty()) {
        EXPECT_EQ(valuesOf(all), c.values) << c.what;
    }
}

std::vector<double> eightAnd(std::vector<double> more) {
    std::vector<double> values = kEight;
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

TEST(LineShape, TheFreeFormReaderReadsEachClassAsMeantOrRefusesItsLine) {
    const std::string eight = kEightItems;
    const std::string tabs = kEightTabItems;
    const FileCase cases[] = {
        // Credits marked otherwise than with a minus sign.
        {"credit mark with a full stop",
         eight + "9 450.00 Cr.\n",
         {},
         kTrouble + "Line 9 holds \"Cr.\"" + kCredit},
        {"credit letter",
         eight + "9 450.00 H\n",
         {},
         kTrouble +
             "Line 9 holds \"H\" after its amount, where the data lines hold nothing "
             "after theirs" +
             kMarkAdvice},
        {"a minus sign apart after",
         eight + "9 450.00 -\n",
         {},
         kTrouble +
             "Line 9 holds \"-\" after its amount, where the data lines hold nothing "
             "after theirs" +
             kMarkAdvice},
        {"CR as every line's mark",
         "1 10.00 CR\n2 20.00 CR\n",
         {},
         kTrouble + "Line 1 holds \"CR\"" + kCredit},
        {"a D/C column whose mark changes",
         "1\t100.00\tD\n2\t250.00\tD\n3\t75.00\tC\n4\t80.00\tD\n",
         {},
         kTrouble +
             "Line 3 holds \"C\" after its amount, where the data lines hold \"D\" after "
             "theirs" +
             kMarkAdvice},
        {"a credit in the Credit column",
         "1\tPaper\t100.00\t\n2\tToner\t250.00\t\n3\tRefund\t\t75.00\n4\tInk\t80.00\t\n",
         {},
         kTrouble +
             "Line 3 holds its amount \"75.00\" in column 4, where the data lines hold "
             "theirs in column 3" +
             kOtherColumn},
        // Totals spelled in other ways: told by their sums, or by not having the data's shape.
        {"grand total with a hyphen",
         eight + "Grand-Total 12,345.67\n",
         {},
         kTrouble +
             "Line 9 starts with \"Grand-Total\", a word, where the data lines start with "
             "an item number" +
             kNotAnItem},
        {"a count glued to its word",
         eight + "8items 12,345.67\n",
         {},
         kTrouble + "Line 9 holds \"12,345.67\"" + kSums},
        {"a word after the count",
         eight + "8 items 12,345.67\n",
         {},
         kTrouble + "Line 9 holds \"12,345.67\"" + kSums},
        {"another language after an item number",
         eight + "9 Gesamtbetrag 12345.67\n",
         {},
         kTrouble + "Line 9 holds \"12345.67\"" + kSums},
        {"a sum after the word of a totals line",
         eight + "9 sum 12,345.67\n",
         {},
         kTrouble + "Line 9 holds \"sum\"" + kTotals},
        {"tab export's totals without a word",
         tabs + "\t\t12345.67\n",
         {},
         kTrouble + "Line 9 holds \"12345.67\"" + kSums},
        // Page headers and footers with numbers.
        // A footer that promises a page after it, where the file ends.
        {"a page footer",
         eight + "Page 1 of 2\n",
         {},
         kTrouble + "Line 9, \"Page 1 of 2\", numbers page 1 of 2" + kEndsEarly},
        {"a header with a company code and a year",
         "ACME 4410 Audit 2024\n" + eight,
         {},
         kTrouble +
             "Line 1 starts with \"ACME\", a word, where the data lines start with an "
             "item number" +
             kNotAnItem},
        {"a footer that starts with its page",
         eight + "1 of 2\n",
         {},
         kTrouble + "Line 9, \"1 of 2\", numbers a page among its pages" + kNotAnItem},
        // Items lost: each cell by its place.
        {"a tab export's empty first cell", tabs + "\tStamps\t45.50\n", eightAnd({45.50}), ""},
        {"an empty amount cell",
         tabs + "9\tStamps\t\n",
         {},
         kTrouble + "Line 9 holds no amount in column 3" + kNoAmount},
        {"a NULL amount cell",
         tabs + "9\tStamps\tNULL\n",
         {},
         kTrouble + "Line 9 holds \"NULL\" in column 3" + kNoAmount},
        {"an N/A amount cell",
         tabs + "9\tStamps\tN/A\n",
         {},
         kTrouble + "Line 9 holds \"N/A\" in column 3" + kNoAmount},
        {"a missing amount without tabs",
         eight + "9 Stamps\n",
         {},
         kTrouble + "Line 9, \"9 Stamps\", holds 1 number" + kFewerNumbers},
        // Digits of other scripts.
        {"Arabic-Indic digits and decimal separator",
         eight + "\xD9\xA9 \xD9\xA4\xD9\xA5\xD9\xA0\xD9\xAB\xD9\xA0\xD9\xA0\n", eightAnd({450}),
         ""},
        {"full-width digits",
         eight + "9 \xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x90.\xEF\xBC\x92\xEF\xBC\x95\n",
         eightAnd({450.25}), ""},
        {"Devanagari digits", eight + "9 \xE0\xA5\xAA\xE0\xA5\xAB.\xE0\xA5\xA6\xE0\xA5\xA6\n",
         eightAnd({45}), ""},
        {"digits of two scripts in one number",
         eight + "9 4\xD9\xA5.00\n",
         {},
         kTrouble + "Line 9 holds \"4\xD9\xA5.00\", a number whose digits are of more than one "
                    "script; write it with the digits 0 to 9."},
        // Told only by a note until now.
        {"a blank between thousands",
         eight + "9 1 234.56\n",
         {},
         kTrouble + "Line 9, \"9 1 234.56\", holds 3 numbers" + kMoreNumbers},
        {"a bank date with a month name",
         eight + "9 12 Mar 2024 450.00\n",
         {},
         kTrouble + "Line 9, \"9 12 Mar 2024 450.00\", holds 4 numbers" + kMoreNumbers},
        {"quantity and price",
         eight + "9 3 Widgets 12.50\n",
         {},
         kTrouble + "Line 9, \"9 3 Widgets 12.50\", holds 3 numbers" + kMoreNumbers},
        // Once a word follows the amount, digits after it are the description's.
        {"a number in a note", eight + "9 45.00 see note 3\n", eightAnd({45}), ""},
        {"descriptions holding digits on every line",
         "1 450.00 Invoice 2231\n2 89.90 PO 77-12 Smith\n3 1200.00 Suite 300\n"
         "4 33.10 Invoice 2241, 12 Mar 2024\n",
         {450, 89.9, 1200, 33.1},
         ""},
        {"whole amounts beside whole numbers in their descriptions",
         "1 450 Invoice 2231\n2 89 Invoice 2232\n3 1200 Invoice 2240\n",
         {},
         kTrouble +
             "Line 1, \"1 450 Invoice 2231\", holds \"450\", an amount written whole, and the "
             "whole number \"2231\" in its description" +
             kWholeBesideWhole + "450.00" + kLeaveTheNumberOut},
        // The description's whole number is quoted as written where numbers the line reads as
        // amounts follow it.
        {"a whole amount before a description and another amount",
         "1 Inv 4471 pg 1 of 1 1,250.00\n2 Inv 4472 pg 1 of 1 310.00\n",
         {},
         kTrouble +
             "Line 1, \"1 Inv 4471 pg 1 of 1 1,250.00\", holds \"4471\", an amount written "
             "whole, and the whole number \"1\" in its description" +
             kWholeBesideWhole + "4471.00" + kLeaveTheNumberOut},
        // Among amounts that keep their zeros, a whole one is refused for its decimals first.
        {"a whole number in a note beside a whole amount",
         eight + "9 45 see note 3\n",
         {},
         kTrouble + "Line 9 holds \"45\"" + kDecimals},
        {"an amount in a note",
         eight + "9 45.00 fee 12.50\n",
         {},
         kTrouble + "Line 9, \"9 45.00 fee 12.50\", holds 3 numbers" + kMoreNumbers},
        {"an amount in a note after a reference number",
         eight + "9 45.00 see note 3 fee 12.50\n",
         {},
         kTrouble + "Line 9, \"9 45.00 see note 3 fee 12.50\", holds 4 numbers" + kMoreNumbers},
        // Plain files read.
        {"descriptions that begin with a totals word or a mark",
         "1 Total care kit 45.00\n2 Sum-up service 60.00\n3 CR cable 12.00\n4 DR note 8.00\n"
         "5 Subtotal pads 7.50\n",
         {45, 60, 12, 8, 7.5},
         ""},
        {"Swiss whole francs", "1 450.-\n2 1'200.\xE2\x80\x93\n3 12.50\n", {450, 1200, 12.5}, ""},
        {"a form feed, a vertical tab, a no-break space between fields",
         "1\f450.00\n2\v120.50\n3\xC2\xA0"
         "75.25\n4 1\xC2\xA0"
         "234.50\n",
         {450, 120.5, 75.25, 1234.5},
         ""},
        {"one amount a line without item numbers",
         "Amount\n450.00\n120.50\n\n75.25\n",
         {450, 120.5, 75.25},
         ""},
        {"several values a line on every line",
         "1 10 20 30\n2 11 21 31\n",
         {10, 20, 30, 11, 21, 31},
         ""},
        // A currency that varies, or stands on some lines only, may tell another amount.
        {"a currency after every amount, or some",
         "1 10.00 EUR\n2 20.00\n3 12.00 \xE2\x82\xAC\n",
         {10, 20, 12},
         ""},
        {"a description after the amount",
         "1 45.00 Paid in full.\n2 30.00\n3 12.00 see file\n",
         {45, 30, 12},
         ""},
    };
    for (const FileCase& c : cases) {
        FreeFormTextReader reader(c.text, false);
        expectRead(c, readAllRecords(reader));
    }
}

// A long note before the data is passed over line by line, and the shape is learned from the
// data lines after it.
TEST(LineShape, TheShapeIsLearnedPastALongNote) {
    std::string text;
    for (int k = 0; k < 5000; ++k) {
        text += "Note: see the letter of engagement\n";
    }
    FreeFormTextReader reader(text + kEightItems + "Page 1 of 2\n", false);
    SampleRecord note;
    for (int k = 0; k < 5000; ++k) {
        ASSERT_TRUE(*reader.next(note));
    }
    EXPECT_EQ(note.position, 5000); // each line of the note keeps its number
    EXPECT_TRUE(note.values.empty());
    FreeFormTextReader again(text + kEightItems + "Page 1 of 2\n", false);
    const auto all = readAllRecords(again);
    EXPECT_EQ(all.records.size(), 5009u); // the footer passed over, the file's end refused
    EXPECT_EQ(valuesOf(all), kEight);
    EXPECT_EQ(all.error, kTrouble + "Line 5009, \"Page 1 of 2\", numbers page 1 of 2" + kEndsEarly);
}

// One line of a fixed-width export: item (6 characters), description (18), and a Debit and a
// Credit column of 10 each, the amounts aligned to the right (or to the left), the Debit column
// ending at character 34.
std::string fixedWidth(const std::string& item, const std::string& description,
                       const std::string& debit, const std::string& credit = "",
                       bool right = true) {
    return padded(item, 6, false) + padded(description, 18, false) + padded(debit, 10, right) +
           padded(credit, 10, right) + "\n";
}

// Lines of a fixed-width export whose Debit amounts are `amounts`, below a heading.
std::string fixedWidthItems(const std::vector<std::string>& amounts, bool right = true) {
    const char* const descriptions[] = {"Paper", "Toner", "Desks", "Chairs", "Lamps", "Repairs"};
    std::string text = fixedWidth("Item", "Description", "Debit", "Credit", right);
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        text += fixedWidth(std::to_string(k + 1), descriptions[k % 6], amounts[k], "", right);
    }
    return text;
}

// Blank-separated exports whose amounts stand in columns of fixed width: a Debit amount and a
// Credit amount are told apart by their column, not by a word, and a line whose amount stands in
// the Credit column is refused; files whose lines only seem aligned are read.
TEST(LineShape, AnAmountInAnotherColumnOfAFixedWidthExportIsRefused) {
    const std::vector<std::string> mixed = {"1000.00", "2250.00", "980.50", "80.00",
                                            "1500.25", "12.00",   "640.00", "300.00"};
    const std::vector<std::string> oneWidth = {"100.00", "225.00", "980.50", "800.00",
                                               "150.25", "120.00", "640.00", "300.00"};
    const std::vector<double> mixedValues = {1000.00, 2250.00, 980.50, 80.00,
                                             1500.25, 12.00,   640.00, 300.00};
    const std::string column = kTrouble +
                               "Line 10 holds its amount \"75.00\" in another column "
                               "than the data lines' amounts, which end at character 34" +
                               kOtherColumn;
    std::string umlauts = fixedWidth("Item", "Description", "Debit", "Credit");
    // Most descriptions in ASCII, so that a count of bytes would misplace the others' amounts.
    const char* const names[] = {"Paper", "B\xC3\xBCro", "Toner", "Desks", "Chairs", "Caf\xC3\xA9"};
    for (std::size_t k = 0; k < mixed.size(); ++k) {
        umlauts += fixedWidth(std::to_string(k + 1), names[k % 6], mixed[k]);
    }
    // One blank between the numbers: the lines end at one place only because the labels grow
    // as the amounts shrink.
    std::string unaligned;
    for (int k = 1; k <= 9; ++k) {
        unaligned += std::to_string(k) + " " + std::to_string(k) + "000.00\n";
    }
    for (int k = 10; k <= 16; ++k) {
        unaligned += std::to_string(k) + " " + std::to_string(k - 9) + "00.00\n";
    }
    std::vector<double> unalignedValues;
    for (int k = 1; k <= 9; ++k) {
        unalignedValues.push_back(k * 1000.0);
    }
    for (int k = 10; k <= 16; ++k) {
        unalignedValues.push_back((k - 9) * 100.0);
    }
    const FileCase cases[] = {
        {"a credit in the Credit column after the debits",
         fixedWidthItems(mixed) + fixedWidth("9", "Refund", "", "75.00"),
         {},
         column},
        {"a credit among the first lines",
         fixedWidthItems({"1000.00", "2250.00"}) + fixedWidth("3", "Refund", "", "75.00") +
             fixedWidth("4", "Ink", "980.50") + fixedWidth("5", "Lamps", "80.00") +
             fixedWidth("6", "Desks", "1500.25") + fixedWidth("7", "Post", "12.00") +
             fixedWidth("8", "Toner", "640.00") + fixedWidth("9", "Paper", "300.00"),
         {},
         kTrouble +
             "Line 4 holds its amount \"75.00\" in another column than the data lines' "
             "amounts, which end at character 34" +
             kOtherColumn},
        {"amounts of one width, then a credit",
         fixedWidthItems(oneWidth) + fixedWidth("9", "Refund", "", "75.00"),
         {},
         column},
        {"amounts aligned to the left, then a credit",
         fixedWidthItems(mixed, false) + fixedWidth("9", "Refund", "", "75.00", false),
         {},
         kTrouble +
             "Line 10 holds its amount \"75.00\" in another column than the data "
             "lines' amounts, which begin at character 25" +
             kOtherColumn},
        {"a wider amount later in a right-aligned column",
         fixedWidthItems(oneWidth) + fixedWidth("9", "Freight", "12345.67"),
         [&] {
             std::vector<double> values = {100.00, 225.00, 980.50, 800.00,  150.25,
                                           120.00, 640.00, 300.00, 12345.67};
             return values;
         }(),
         ""},
        {"a wider amount later in a left-aligned column",
         fixedWidthItems(oneWidth, false) + fixedWidth("9", "Freight", "12345.67", "", false),
         {100.00, 225.00, 980.50, 800.00, 150.25, 120.00, 640.00, 300.00, 12345.67},
         ""},
        {"letters outside ASCII in the descriptions", umlauts, mixedValues, ""},
        {"lines that end at one place by chance", unaligned + "17 1000.00\n",
         [&] {
             std::vector<double> values = unalignedValues;
             values.push_back(1000.00);
             return values;
         }(),
         ""},
    };
    for (const FileCase& c : cases) {
        FreeFormTextReader reader(c.text, false);
        expectRead(c, readAllRecords(reader));
    }
}

// A file with two values a line keeps its missing-value sentence; a line whose two amounts are
// the sums of the items before them is a totals line.
TEST(LineShape, TwoValueFilesAreJudgedByTheirShapeToo) {
    const FileCase cases[] = {
        {"a totals line of both columns",
         "1 100.00 90.00\n2 200.00 200.00\n3 50.00 50.00\n4 350.00 340.00\n",
         {},
         kTrouble + "Line 4 holds \"340.00\"" + kSums},
        // A third item that is the sum of two is read: round amounts give such sums by chance.
        {"two items and their sum",
         "1 100.00 90.00\n2 200.00 200.00\n3 300.00 290.00\n",
         {100, 90, 200, 200, 300, 290},
         ""},
        {"a credit mark after the second value",
         "1 100.00 90.00\n2 200.00 200.00\n3 300.00 280.00 Cr\n",
         {},
         kTrouble + "Line 3 holds \"Cr\"" + kCredit},
        {"items read",
         "1 100.00 90.00\n2 200.00 200.00\n3 300.00 280.00\n",
         {100, 90, 200, 200, 300, 280},
         ""},
        {"descriptions holding digits after both values",
         "1 100.00 90.00 Invoice 2231\n2 200.00 200.00 PO 77-12\n3 300.00 280.00 Suite 300\n",
         {100, 90, 200, 200, 300, 280},
         ""},
        {"a line of one value",
         "1 100.00 90.00\n2 200.00\n",
         {},
         "There is a value missing in line 2 of your data file.  Line 2 holds 1 value after "
         "its item number \"2\", where a line holds two (the examined and the audited value); "
         "its one value is \"200.00\"."},
        // A totals line or a balance of one value is named for its word, as other readers name
        // it, after the format's own sentence.
        {"a totals line of one value",
         "1 100.00 90.00\n2 200.00 200.00\nTotal 300.00\n",
         {},
         "There is a value missing in line 3 of your data file.  Line 3 holds \"Total\", the word "
         "of a totals line, which is not an item; leave totals, subtotals and sums out of the data "
         "file."},
        {"a balance carried forward of one value",
         "1 100.00 90.00\n2 200.00 200.00\nBalance c/f 300.00\n",
         {},
         "There is a value missing in line 3 of your data file.  Line 3 holds \"Balance\", the "
         "word of a balance brought or carried forward, which is not an item; leave opening, "
         "brought-forward and carried-forward balances out of the data file."},
    };
    for (const FileCase& c : cases) {
        FreeFormTextReader reader(c.text, true);
        expectRead(c, readAllRecords(reader));
    }
}

// The probe sample: one amount a line, nothing before it but a currency, nothing after it but a
// currency.
TEST(LineShape, TheProbeReaderReadsEachClassAsMeantOrRefusesItsLine) {
    const std::string kComma = ", whose comma does not separate thousands (groups of three "
                               "digits, as in 1,234.50); write the decimal point as \".\" and "
                               "separate numbers with blanks.";
    const FileCase cases[] = {
        {"a decimal comma",
         "100.00\n450,00\n",
         {},
         kProbeRow + "2.  Line 2 holds \"450,00\"" + kComma},
        {"a comma before one digit",
         "10,5\n",
         {},
         kProbeRow + "1.  Line 1 holds \"10,5\"" + kComma},
        {"two values with a comma and a blank", "10, 20\n", {10, 20}, ""},
        {"a thousands comma", "1,200.00\n12,345\n", {1200, 12345}, ""},
        {"a header with a year", "Report 2024\n100.00\n", {100}, ""},
        // Above whole amounts its year may be a value with a word before it.
        {"a header with a year above whole amounts",
         "Report 2024\n100\n",
         {},
         kProbeRow +
             "1.  Line 1 starts with \"Report\", a word, where each line of a probe sample "
             "starts with its amount" +
             kNotAnItem},
        {"a credit mark",
         "100.00\n450.00 Cr.\n",
         {},
         kProbeRow + "2.  Line 2 holds \"Cr.\"" + kCredit},
        {"a totals line without a word",
         "100.00\n250.00\n50.00\n400.00\n",
         {},
         kProbeRow + "4.  Line 4 holds \"400.00\"" + kSums},
        {"two values and their sum", "10\n20\n30\n", {10, 20, 30}, ""},
        {"a line of several values is no totals line",
         "100.00, 250.00, 350.00\n",
         {100, 250, 350},
         ""},
        {"one currency after the amounts", "100.00 EUR\n250.00 EUR\n", {100, 250}, ""},
        {"currencies that vary after the amounts",
         "100.00 EUR\n250.00 CHF\n",
         {},
         kProbeRow +
             "2.  Line 2 holds \"CHF\", another currency than the \"EUR\" of line 1: a data file "
             "holds the amounts of one currency, whose sign or code may stand beside every "
             "amount, some or none; read the amounts of each currency from a file of their "
             "own."},
        {"full-width digits", "\xEF\xBC\x91\xEF\xBC\x90\n12\n", {10, 12}, ""},
        {"Bengali digits with a thousands comma",
         "$\xE0\xA7\xAA,\xE0\xA7\xAF\xE0\xA7\xAB\xE0\xA7\xA8.\xE0\xA7\xAB\xE0\xA7\xAE\n",
         {4952.58},
         ""},
        {"digits of two scripts with a thousands comma",
         "100.00\n$\xE0\xA7\xAA,952.58\n",
         {},
         kProbeRow + "2.  Line 2 holds \"$\xE0\xA7\xAA,952.58\", a number whose digits are of "
                     "more than one script; write it with the digits 0 to 9."},
        {"Swiss whole francs", "450.-\n12.50\n", {450, 12.5}, ""},
        // The decimals of the first values are a rule where all but one share them.
        {"a page number after the amounts",
         kEightAmounts + "2\n",
         {},
         kProbeRow + "9.  Line 9 holds \"2\"" + kDecimals},
        {"a page number after the first sixteen values",
         kEightAmounts + kEightAmounts + "2\n",
         {},
         kProbeRow + "17.  Line 17 holds \"2\"" + kDecimals},
        {"an amount with the sample's sign, with other decimals",
         kEightAmounts + "\xC2\xA5"
                         "1234\n",
         {},
         kProbeRow +
             "9.  Line 9 holds \"\xC2\xA5"
             "1234\", an amount written with other decimals than the 2 that every amount of the "
             "data lines has; write it with its decimals, or leave the line out if it is not an "
             "item (a page number, a count)."},
        {"a page number among the first values",
         "1000.00\n2000.00\n3\n1500.25\n2499.75\n1234.56\n3111.11\n500.00\n400.00\n",
         {},
         kProbeRow + "3.  Line 3 holds \"3\"" + kDecimals},
        // Told as the count it is, not by its decimals.
        {"a count after amounts with a currency sign",
         "$1,000.00\n$2,000.00\n$1,500.25\n$2,499.75\n$1,234.56\n$3,111.11\n$500.00\n"
         "$400.00\n8\n",
         {},
         kProbeRow +
             "9.  Line 9 holds \"8\", the count of the amounts before it: a control record, which "
             "is not an item; leave control records, totals and counts out of the data file."},
        {"a whole number not the count after amounts with a currency sign",
         "$1,000.00\n$2,000.00\n$1,500.25\n$2,499.75\n$1,234.56\n$3,111.11\n$500.00\n"
         "$400.00\n9\n",
         {},
         kProbeRow + "9.  Line 9 holds \"9\"" + kDecimals},
        {"one decimal among amounts with two, in a line of two values",
         kEightAmounts + "10.00, 12.5\n",
         {},
         kProbeRow + "10.  Line 9 holds \"12.5\"" + kDecimals},
        {"whole amounts and one with cents",
         "10\n20\n30\n45\n50\n60\n75\n80\n12.50\n",
         {10, 20, 30, 45, 50, 60, 75, 80, 12.5},
         ""},
        {"amounts of several decimals",
         "10.5\n20.25\n30\n45.125\n50.5\n60.75\n75\n80.5\n12.50\n",
         {10.5, 20.25, 30, 45.125, 50.5, 60.75, 75, 80.5, 12.5},
         ""},
        {"fewer values than make a rule", "100.00\n250.00\n2\n", {100, 250, 2}, ""},
    };
    for (const FileCase& c : cases) {
        std::vector<double> values;
        const auto failure = readProbeText(c.text, [&](double v) { values.push_back(v); });
        EXPECT_EQ(failure ? failure->message : std::string(), c.refusal) << c.what;
        if (c.refusal.empty()) {
            EXPECT_EQ(values, c.values) << c.what;
        }
    }
}

} // namespace
