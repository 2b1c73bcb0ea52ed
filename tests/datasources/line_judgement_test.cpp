// One judgement of a line for the free-form reader and the probe sample: the same everyday layouts
// read as meant, or refused naming the line, the token as written and what is wrong with it, by
// both.  The classes: amounts as a spreadsheet's "General" format writes them (trailing zeros
// dropped, an exponent), marks beside the amount on either side (credit words, a type field,
// currencies), vendor names that hold digits, indentation, page headings, balances brought
// forward, sums that are items by chance, and records written over two lines.  The values
// expected are the written amounts, worked by hand.
#include "datasources/free_form_text_reader.h"
#include "datasources/probe_sample_readers.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;
using tolvane::test_support::readAllRecords;

const std::string kTrouble = "The program had trouble reading your input file.  ";
const std::string kProbeRow = "There is an invalid numeric value in your probe sample in row ";
const std::string kCredit = ", a credit or debit mark, which the program does not read as a "
                            "sign; write credits with a minus sign in front (-450.00) and leave "
                            "the mark out.";
const std::string kMarkVaries =
    "; a mark that varies may tell a credit or another currency, which the program does not "
    "read: write credits with a minus sign in front (-450.00), and amounts of one currency only.";
const std::string kMarkAdvice =
    "; a mark after an amount (as a credit or debit mark is) is not read as a sign: write credits "
    "with a minus sign in front (-450.00) and leave the marks out.";
const std::string kBalance = ", the word of a balance brought or carried forward, which is not an "
                             "item; leave opening, brought-forward and carried-forward balances "
                             "out of the data file.";
const std::string kDecimals = ", an amount written with other decimals than the 2 that every "
                              "amount of the data lines has; write it with its decimals, or leave "
                              "the line out if it is not an item (a page number, a count).";
const std::string kSplit =
    ": every other line holds a whole number above the one two lines before it, as item "
    "numbers do, and the line after it an amount; an item written over two lines is not read: "
    "write each item's number and its amount on one line.";

// Twenty amounts as a "General" export writes them: two decimals, none ending in a zero (the
// format drops such zeros), so that the file never shows whether its writer keeps them.
const std::vector<std::string> kGeneral{"123.45",  "67.89",  "1234.56", "15.25",  "88.88",
                                        "301.17",  "45.95",  "12.34",   "999.99", "250.75",
                                        "13.13",   "777.77", "42.42",   "5.55",   "61.23",
                                        "1000.01", "2.99",   "84.21",   "19.95",  "333.33"};

struct Case {
    const char* what;
    std::vector<std::string> amounts; // the amounts, one a line, as written
    std::vector<double> values;       // the values read; empty where the file is refused
    std::size_t line = 0;             // the line refused (from 1)
    std::string token;                // the token the refusal quotes
};

// "k amount" lines of a free-form sample data file.
std::string numbered(const std::vector<std::string>& amounts, const std::string& before = "",
                     const std::string& after = "") {
    std::string text;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        text += std::to_string(k + 1) + " " + before + amounts[k] + after + "\n";
    }
    return text;
}

std::string oneALine(const std::vector<std::string>& amounts) {
    std::string text;
    for (const std::string& amount : amounts) {
        text += amount + "\n";
    }
    return text;
}

std::vector<std::string> generalWith(std::size_t at, const std::string& amount) {
    std::vector<std::string> amounts = kGeneral;
    amounts[at] = amount;
    return amounts;
}

std::vector<double> generalValues(std::size_t at, double value) {
    std::vector<double> values;
    for (const std::string& amount : kGeneral) {
        values.push_back(std::stod(amount));
    }
    values[at] = value;
    return values;
}

struct Read {
    std::vector<double> values;
    std::string error;
};

Read readFreeForm(const std::string& text) {
    FreeFormTextReader reader(text, false);
    const auto all = readAllRecords(reader);
    Read read{{}, all.error};
    for (const auto& record : all.records) {
        read.values.insert(read.values.end(), record.begin(), record.end());
    }
    return read;
}

Read readProbe(const std::string& text) {
    Read read;
    const auto failure = readProbeText(text, [&](double v) { read.values.push_back(v); });
    if (failure) {
        read.error = failure->message;
    }
    return read;
}

// The refusal names the line and quotes the token.
void expectRefusedAt(const Read& read, std::size_t line, const std::string& token,
                     const std::string& what) {
    EXPECT_NE(read.error.find("Line " + std::to_string(line) + " "), std::string::npos)
        << what << ": " << read.error;
    EXPECT_NE(read.error.find("\"" + token + "\""), std::string::npos)
        << what << ": " << read.error;
}

TEST(LineJudgement, GeneralFormatAmountsReadAsTheSameAmounts) {
    const Case cases[] = {
        {"a trailing zero dropped", generalWith(11, "89.9"), generalValues(11, 89.9), 0, ""},
        {"both zeros dropped", generalWith(14, "450"), generalValues(14, 450), 0, ""},
        {"no leading zero", generalWith(17, ".25"), generalValues(17, 0.25), 0, ""},
        {"a point without decimals", generalWith(16, "3456."), generalValues(16, 3456), 0, ""},
        {"an exponent", generalWith(18, "1e3"), generalValues(18, 1000), 0, ""},
        {"an exponent as Excel writes it", generalWith(19, "1.0E+03"), generalValues(19, 1000), 0,
         ""},
        // A file that writes its zeros ("500.00") writes every amount with its decimals: an
        // amount with fewer is written otherwise (a count, a page number) and refused.
        {"zeros kept, one dropped", generalWith(11, "89.9"), {}, 12, "89.9"},
        {"zeros kept, a whole number", generalWith(14, "3"), {}, 15, "3"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> amounts = c.amounts;
        if (c.line != 0) {
            amounts[2] = "500.00"; // the writer keeps its zeros
        }
        const Read free = readFreeForm(numbered(amounts));
        const Read probe = readProbe(oneALine(amounts));
        if (c.line == 0) {
            EXPECT_EQ(free.error, "") << c.what;
            EXPECT_EQ(free.values, c.values) << c.what;
            EXPECT_EQ(probe.error, "") << c.what;
            EXPECT_EQ(probe.values, c.values) << c.what;
        } else {
            EXPECT_EQ(free.error, kTrouble + "Line " + std::to_string(c.line) + " holds \"" +
                                      c.token + "\"" + kDecimals)
                << c.what;
            EXPECT_EQ(probe.error, kProbeRow + std::to_string(c.line) + ".  Line " +
                                       std::to_string(c.line) + " holds \"" + c.token + "\"" +
                                       kDecimals)
                << c.what;
        }
    }
}

// A zero the file writes after an amount with fewer decimals was read: the verdict at the end
// names the amount read first.
TEST(LineJudgement, ZerosShownLaterRefuseTheAmountReadWithoutThem) {
    std::vector<std::string> amounts = kGeneral;
    amounts[16] = "450";
    amounts.push_back("12.50");
    const Read free = readFreeForm(numbered(amounts));
    EXPECT_EQ(free.error, kTrouble + "Line 17 holds \"450\"" + kDecimals);
    const Read probe = readProbe(oneALine(amounts));
    EXPECT_EQ(probe.error, kProbeRow + "17.  Line 17 holds \"450\"" + kDecimals);
}

struct LayoutCase {
    const char* what;
    std::string freeForm;       // the file as item number and amount lines
    std::string probe;          // the same as a probe sample ("" where it has no such form)
    std::vector<double> values; // the values read; empty where both are refused
    std::string freeFormError;  // the whole message, where refused
    std::string probeError;
};

// The end of the sentence that refuses a second currency, the file's first named on `line`.
std::string otherCurrency(const std::string& currency, std::size_t line) {
    return ", another currency than the \"" + currency + "\" of line " + std::to_string(line) +
           ": a data file holds the amounts of one currency, whose sign or code may stand beside "
           "every amount, some or none; read the amounts of each currency from a file of their "
           "own.";
}

TEST(LineJudgement, MarksBesideTheAmountOnEitherSide) {
    const std::string items = "1 123.45\n2 67.89\n3 1234.56\n4 15.25\n";
    const std::string values = "123.45\n67.89\n1234.56\n15.25\n";
    const LayoutCase cases[] = {
        {"a credit word before the amount",
         items + "5 Cr 450.00\n",
         values + "Cr 450.00\n",
         {},
         kTrouble + "Line 5 holds \"Cr\"" + kCredit,
         kProbeRow + "5.  Line 5 holds \"Cr\"" + kCredit},
        {"a credit word with a full stop",
         items + "5 Cr. 450.00\n",
         values + "Cr. 450.00\n",
         {},
         kTrouble + "Line 5 holds \"Cr.\"" + kCredit,
         kProbeRow + "5.  Line 5 holds \"Cr.\"" + kCredit},
        {"the word Credit",
         items + "5 Credit 450.00\n",
         values + "Credit 450.00\n",
         {},
         kTrouble + "Line 5 holds \"Credit\"" + kCredit,
         kProbeRow + "5.  Line 5 holds \"Credit\"" + kCredit},
        {"a credit mark in parentheses after the amount",
         items + "5 450.00 (CR)\n",
         values + "450.00 (CR)\n",
         {},
         kTrouble + "Line 5 holds \"(CR)\"" + kCredit,
         kProbeRow + "5.  Line 5 holds \"(CR)\"" + kCredit},
        {"a type field that varies",
         "1 INV 123.45\n2 INV 67.89\n3 INV 1234.56\n4 INV 15.25\n5 CN 450.00\n6 INV 12.34\n",
         "",
         {},
         kTrouble +
             "Line 5 holds \"CN\" before its amount, where the data lines hold \"INV\" before "
             "theirs" +
             kMarkVaries,
         ""},
        {"a type field the same on every line",
         "1 INV 123.45\n2 INV 67.89\n3 INV 1234.56\n",
         "",
         {123.45, 67.89, 1234.56},
         "",
         ""},
        {"currencies that vary after the amount",
         "1 1,234.56 USD\n2 67.89 USD\n3 15.25 USD\n4 450.00 EUR\n",
         "1,234.56 USD\n67.89 USD\n15.25 USD\n450.00 EUR\n",
         {},
         kTrouble + "Line 4 holds \"EUR\"" + otherCurrency("USD", 1),
         kProbeRow + "4.  Line 4 holds \"EUR\"" + otherCurrency("USD", 1)},
        {"one currency on every line",
         "1 1,234.56 EUR\n2 67.89 EUR\n3 15.25 EUR\n",
         "1,234.56 EUR\n67.89 EUR\n15.25 EUR\n",
         {1234.56, 67.89, 15.25},
         "",
         ""},
        {"currencies that vary before the amount",
         "1 USD 123.45\n2 USD 67.89\n3 EUR 15.25\n",
         "USD 123.45\nUSD 67.89\nEUR 15.25\n",
         {},
         kTrouble + "Line 3 holds \"EUR\"" + otherCurrency("USD", 1),
         kProbeRow + "3.  Line 3 holds \"EUR\"" + otherCurrency("USD", 1)},
        // Descriptions are no marks: they vary from line to line.
        {"vendor names with digits",
         "1 3M Company 123.45\n2 7-Eleven Inc 67.89\n3 Office supplies 1234.56\n4 Rent 15.25\n",
         "",
         {123.45, 67.89, 1234.56, 15.25},
         "",
         ""},
        {"a short description among long ones",
         "1 Stationery 123.45\n2 Printing 67.89\n3 Postage 1234.56\n4 Rent 15.25\n",
         "",
         {123.45, 67.89, 1234.56, 15.25},
         "",
         ""},
        {"a code joined to digits where the amount stands",
         items + "5 12A5\n",
         values + "12A5\n",
         {},
         "",
         ""},
    };
    for (const LayoutCase& c : cases) {
        const Read free = readFreeForm(c.freeForm);
        if (c.freeFormError.empty() && !c.values.empty()) {
            EXPECT_EQ(free.error, "") << c.what;
            EXPECT_EQ(free.values, c.values) << c.what;
        } else if (!c.freeFormError.empty()) {
            EXPECT_EQ(free.error, c.freeFormError) << c.what;
        } else {
            EXPECT_NE(free.error, "") << c.what;
            expectRefusedAt(free, 5, "12A5", c.what);
        }
        if (c.probe.empty()) {
            continue;
        }
        const Read probe = readProbe(c.probe);
        if (c.probeError.empty() && !c.values.empty()) {
            EXPECT_EQ(probe.error, "") << c.what;
            EXPECT_EQ(probe.values, c.values) << c.what;
        } else if (!c.probeError.empty()) {
            EXPECT_EQ(probe.error, c.probeError) << c.what;
        } else {
            expectRefusedAt(probe, 5, "12A5", c.what);
        }
    }
}

TEST(LineJudgement, TotalsAndBalancesByStructure) {
    const LayoutCase cases[] = {
        // Rent of 1,000.00, two of 500.00, then 2,000.00 and more items: a coincidence.
        {"a sum that is an item",
         "1 1,000.00\n2 500.00\n3 500.00\n4 2,000.00\n5 300.00\n",
         "1,000.00\n500.00\n500.00\n2,000.00\n300.00\n",
         {1000, 500, 500, 2000, 300},
         "",
         ""},
        {"the same sum ending the file",
         "1 1,000.00\n2 500.00\n3 500.00\n4 2,000.00\n",
         "1,000.00\n500.00\n500.00\n2,000.00\n",
         {},
         kTrouble +
             "Line 4 holds \"2,000.00\", the sum of the amounts of the lines before it: a totals "
             "line, which is not an item; leave totals, subtotals and sums out of the data file.",
         kProbeRow +
             "4.  Line 4 holds \"2,000.00\", the sum of the amounts of the lines before it: a "
             "totals line, which is not an item; leave totals, subtotals and sums out of the "
             "data file."},
        {"a sum before a heading",
         "1 1,000.00\n2 500.00\n3 500.00\n4 2,000.00\nMarch\n5 300.00\n",
         "1,000.00\n500.00\n500.00\n2,000.00\nMarch\n300.00\n",
         {},
         kTrouble +
             "Line 4 holds \"2,000.00\", the sum of the amounts of the lines before it: a totals "
             "line, which is not an item; leave totals, subtotals and sums out of the data file.",
         kProbeRow +
             "4.  Line 4 holds \"2,000.00\", the sum of the amounts of the lines before it: a "
             "totals line, which is not an item; leave totals, subtotals and sums out of the "
             "data file."},
        {"a sum whose label counts the items",
         "1 1,000.00\n2 500.00\n3 500.00\n3 2,000.00\n"
         "4 300.00\n",
         "",
         {},
         kTrouble +
             "Line 4 holds \"2,000.00\", the sum of the amounts of the lines before it: a totals "
             "line, which is not an item; leave totals, subtotals and sums out of the data file.",
         ""},
        {"a dated balance brought forward",
         "01/01/2024 Balance b/f 5,000.00\n01/02/2024 Payment 123.45\n"
         "01/03/2024 Payment 67.89\n",
         "",
         {},
         kTrouble + "Line 1 holds \"Balance\"" + kBalance,
         ""},
        {"a balance carried forward at the end",
         "1 Payment 123.45\n2 Payment 67.89\n3 Payment 15.25\n4 Balance c/f 206.59\n",
         "",
         {},
         kTrouble + "Line 4 holds \"Balance\"" + kBalance,
         ""},
        {"brought forward without the word balance",
         "1 Brought forward 5,000.00\n2 Payment 123.45\n3 Payment 67.89\n",
         "",
         {},
         kTrouble + "Line 1 holds \"Brought\"" + kBalance,
         ""},
        {"a probe's balance",
         "",
         "Balance b/f 5,000.00\n123.45\n67.89\n",
         {},
         "",
         kProbeRow + "1.  Line 1 holds \"Balance\"" + kBalance},
        {"a balance in a description is no balance forward",
         "1 Balance of invoice 123.45\n2 Payment 67.89\n3 Payment 15.25\n",
         "",
         {123.45, 67.89, 15.25},
         "",
         ""},
    };
    for (const LayoutCase& c : cases) {
        if (!c.freeForm.empty()) {
            const Read free = readFreeForm(c.freeForm);
            EXPECT_EQ(free.error, c.freeFormError) << c.what;
            if (c.freeFormError.empty()) {
                EXPECT_EQ(free.values, c.values) << c.what;
            }
        }
        if (!c.probe.empty()) {
            const Read probe = readProbe(c.probe);
            EXPECT_EQ(probe.error, c.probeError) << c.what;
            if (c.probeError.empty()) {
                EXPECT_EQ(probe.values, c.values) << c.what;
            }
        }
    }
}

TEST(LineJudgement, RecordsOverTwoLinesAreRefused) {
    const std::string split = "1\n123.45\n2\n67.89\n3\n1234.56\n4\n15.25\n";
    EXPECT_EQ(readFreeForm(split).error,
              kTrouble + "Line 1 holds \"1\" and line 2 holds \"123.45\"" + kSplit);
    EXPECT_EQ(readProbe(split).error,
              kProbeRow + "1.  Line 1 holds \"1\" and line 2 holds \"123.45\"" + kSplit);
    // After a heading, from item 11 on.
    const std::string later = "Item\nAmount\n11\n123.45\n12\n67.89\n13\n1234.56\n";
    EXPECT_EQ(readFreeForm(later).error,
              kTrouble + "Line 3 holds \"11\" and line 4 holds \"123.45\"" + kSplit);
    // Whole amounts one a line, counting up by one on every line, are amounts.
    const std::string counting = "1\n2\n3\n4\n5\n6\n7\n";
    EXPECT_EQ(readFreeForm(counting).values, (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(readProbe(counting).values, (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    // Whole amounts whose every other one counts up by chance, and whole amounts between them:
    // nothing tells item numbers from amounts, and they are read as amounts.
    const std::string wholes = "1\n5\n2\n7\n3\n9\n4\n";
    EXPECT_EQ(readFreeForm(wholes).values, (std::vector<double>{1, 5, 2, 7, 3, 9, 4}));
    EXPECT_EQ(readProbe(wholes).values, (std::vector<double>{1, 5, 2, 7, 3, 9, 4}));
}

TEST(LineJudgement, PageHeadingsAndIndentationArePassedOver) {
    const LayoutCase cases[] = {
        {"a page heading between items",
         "1 123.45\n2 67.89\nPage 2\n3 1234.56\nPage 3\n4 15.25\n",
         "123.45\n67.89\nPage 2\n1234.56\nPage 3\n15.25\n",
         {123.45, 67.89, 1234.56, 15.25},
         "",
         ""},
        {"blanks and Tabs in turn",
         "  1 123.45\n\t2 67.89\n    3 1234.56\n\t\t4 15.25\n",
         "  123.45\n\t67.89\n    1234.56\n\t\t15.25\n",
         {123.45, 67.89, 1234.56, 15.25},
         "",
         ""},
    };
    for (const LayoutCase& c : cases) {
        const Read free = readFreeForm(c.freeForm);
        EXPECT_EQ(free.error, "") << c.what;
        EXPECT_EQ(free.values, c.values) << c.what;
        const Read probe = readProbe(c.probe);
        EXPECT_EQ(probe.error, "") << c.what;
        EXPECT_EQ(probe.values, c.values) << c.what;
    }
    // A word and a number that counts no page is judged as any line is.
    const Read free = readFreeForm("1 123.45\n2 67.89\nRefund 450\n3 1234.56\n");
    expectRefusedAt(free, 3, "Refund", "a word and an amount");
}

// A refusal says what the line holds where the data lines hold something else, never a count or
// a "nothing" that the line does not hold, nor a rule that no data line shows: a Tab-separated
// line without its item number (its numbers as many as the data lines' number and amount), words
// where the data lines hold a mark (and marks where the data lines hold words), and a word before
// the amount of a probe sample or of a line without Tabs among Tab-separated ones.
TEST(LineJudgement, EveryRefusalSaysWhatTheLineHoldsWhereTheDataLinesHoldOther) {
    const std::string tabbed = "1\t123.45\n2\t67.89\n3\t1234.56\n4\t15.25\n";
    const std::string usd = "1 123.45 USD\n2 67.89 USD\n3 1234.56 USD\n4 15.25 USD\n";
    const std::string inv = "1 INV 123.45\n2 INV 67.89\n3 INV 1234.56\n4 INV 15.25\n";
    const std::string noItemNumber =
        " in column 1, where the data lines hold their item numbers, and 2 numbers in other "
        "columns, where the data lines hold 1 amount; it is not read as an item: write its item "
        "number in column 1, and leave headings, page numbers and totals out of the data file.";
    const LayoutCase cases[] = {
        {"a word where the item number stands, and one number more",
         tabbed + "Misc\t450.00\t12\n",
         "",
         {},
         kTrouble + "Line 5 holds \"Misc\"" + noItemNumber,
         ""},
        {"an empty cell where the item number stands, and one number more",
         tabbed + "\t450.00\t12\n",
         "",
         {},
         kTrouble + "Line 5 holds nothing" + noItemNumber,
         ""},
        {"a word in the item number's column after a column of words",
         "Rent\t1\t123.45\nRent\t2\t67.89\nPhone\t3\t1234.56\nRent\t4\t15.25\n"
         "Misc\tn/a\t450.00\t12\n",
         "",
         {},
         kTrouble +
             "Line 5 holds \"n/a\" in column 2, where the data lines hold their item numbers, "
             "and 2 numbers in other columns, where the data lines hold 1 amount; it is not read "
             "as an item: write its item number in column 2, and leave headings, page numbers "
             "and totals out of the data file.",
         ""},
        {"a description where the data lines hold a currency after the amount",
         usd + "5 450.00 paid in full\n",
         "123.45 USD\n67.89 USD\n1234.56 USD\n15.25 USD\n450.00 paid in full\n",
         {},
         // The file's one currency on most lines, none on this one: it reads.
         "",
         ""},
        {"a description where the data lines hold a type before the amount",
         inv + "5 Office supplies 450.00\n",
         "",
         {},
         kTrouble +
             "Line 5 holds \"Office supplies\" before its amount, where the data lines hold "
             "\"INV\" before theirs" +
             kMarkVaries,
         ""},
        {"a currency and a word where the data lines hold the currency alone",
         "",
         "USD 123.45\nUSD 67.89\nUSD 1234.56\nUSD 15.25\nUSD net 450.00\n",
         {},
         "",
         // The sample's one currency, then a word of a description: it reads.
         ""},
        {"a mark after the amount where the data lines hold descriptions",
         "1 123.45 paid in full\n2 67.89 on hold now\n3 1234.56\n4 15.25 sent by post\n"
         "5 450.00 H\n",
         "123.45 paid in full\n67.89 on hold now\n1234.56\n15.25 sent by post\n450.00 H\n",
         {},
         kTrouble +
             "Line 5 holds \"H\" after its amount, where the data lines hold no mark after "
             "theirs" +
             kMarkAdvice,
         kProbeRow +
             "5.  Line 5 holds \"H\" after its amount, where the data lines hold no mark after "
             "theirs" +
             kMarkAdvice},
        {"a currency before the amount where the data lines hold descriptions",
         "1 Stationery 123.45\n2 Printing 67.89\n3 Postage 1234.56\n4 Rent 15.25\n5 USD 450.00\n",
         "",
         {},
         // The file's one currency, on one line only: it reads.
         "",
         ""},
        {"a line without the type the data lines hold before their amounts",
         inv + "5 450.00\n",
         "INV 123.45\nINV 67.89\nINV 1234.56\nINV 15.25\n450.00\n",
         {},
         kTrouble +
             "Line 5 holds nothing before its amount, where the data lines hold \"INV\" before "
             "theirs" +
             kMarkVaries,
         kProbeRow +
             "5.  Line 5 holds nothing before its amount, where the data lines hold \"INV\" "
             "before theirs" +
             kMarkVaries},
        {"a currency after a description that varies",
         "1 Paid USD 123.45\n2 Paid USD 67.89\n3 Paid USD 1234.56\n4 Paid EUR 15.25\n",
         "",
         {},
         kTrouble + "Line 4 holds \"EUR\"" + otherCurrency("USD", 1),
         ""},
        {"a currency sign after the amount that varies",
         "1 123.45 $\n2 67.89 $\n3 1234.56 $\n4 15.25 \u20AC\n",
         "123.45 $\n67.89 $\n1234.56 $\n15.25 \u20AC\n",
         {},
         kTrouble + "Line 4 holds \"\u20AC\"" + otherCurrency("$", 1),
         kProbeRow + "4.  Line 4 holds \"\u20AC\"" + otherCurrency("$", 1)},
        {"a credit mark before the currency the data lines hold after the amount",
         "1 123.45 EUR\n2 67.89 EUR\n3 1234.56 EUR\n4 15.25 CR EUR\n",
         "123.45 EUR\n67.89 EUR\n1234.56 EUR\n15.25 CR EUR\n",
         {},
         kTrouble + "Line 4 holds \"CR\"" + kCredit,
         kProbeRow + "4.  Line 4 holds \"CR\"" + kCredit},
        {"a line of numbers only where the data lines start with a word",
         "Rent 1 123.45\nPhone 2 67.89\nRent 3 1234.56\nRent 4 15.25\n5 450.00\n",
         "",
         {},
         kTrouble +
             "Line 5 starts with a number where the data lines start with a word; it is not read "
             "as an item: leave headings, page numbers and totals out of the data file.",
         ""},
        {"a line of numbers only whose amount stands outside the column of aligned amounts",
         "1       123.45\n"
         "2        67.89\n"
         "3      1234.56\n"
         "4        15.25\n"
         "5        88.88\n"
         "6       301.17\n"
         "7        45.95\n"
         "8        12.34\n"
         "9 450.00\n",
         "",
         {},
         kTrouble +
             "Line 9 holds its amount \"450.00\" in another column than the data lines' "
             "amounts, which end at character 14 (as separate Debit and Credit columns do); write "
             "credits with a minus sign in front (-450.00) in the amount column.",
         ""},
        {"a probe sample whose lines all start with a word",
         "",
         "Item 123.45\nItem 67.89\n",
         {},
         "",
         kProbeRow +
             "1.  Line 1 starts with \"Item\", a word, where each line of a probe sample starts "
             "with its amount; it is not read as an item: leave headings, page numbers and totals "
             "out of the data file."},
        {"a line without Tabs among Tab-separated lines that start with a word",
         "Rent\t1\t123.45\nRent\t2\t67.89\nPhone\t3\t1234.56\nRent 4 15.25\n",
         "",
         {},
         kTrouble +
             "Line 4, \"Rent 4 15.25\", holds no Tab, where the data lines are columns separated "
             "by Tabs with their item numbers in column 2; it is not read as an item: leave "
             "headings, page numbers and totals out of the data file.",
         ""},
    };
    for (const LayoutCase& c : cases) {
        if (!c.freeForm.empty()) {
            EXPECT_EQ(readFreeForm(c.freeForm).error, c.freeFormError) << c.what;
        }
        if (!c.probe.empty()) {
            EXPECT_EQ(readProbe(c.probe).error, c.probeError) << c.what;
        }
    }
}

} // namespace

namespace {

Read readExaminedAudited(const std::string& text) {
    FreeFormTextReader reader(text, true);
    const auto all = readAllRecords(reader);
    Read read{{}, all.error};
    for (const auto& record : all.records) {
        read.values.insert(read.values.end(), record.begin(), record.end());
    }
    return read;
}

// A file of examined and audited values: a page's heading or footer between items is passed over
// as in a file of one value a line, a count of pages without a page's word is refused as a page
// number, and a line that truly lacks a value keeps the format's own sentence.
TEST(LineJudgement, ExaminedAndAuditedPageLinesAreNoMissingValues) {
    const std::string head = "1 120.00 118.00\n2 250.00 250.00\n3 75.00 70.00\n";
    const std::string tail = "4 310.00 305.00\n5 180.00 180.00\n";
    const std::vector<double> all{120, 118, 250, 250, 75, 70, 310, 305, 180, 180};
    const std::string page = ", numbers a page among its pages; it is not read as an item: leave "
                             "headings, page numbers and totals out of the data file.";
    const std::string missing = "There is a value missing in line 4 of your data file.  Line 4 ";
    const struct {
        const char* line;
        std::string error; // empty: read
    } cases[] = {
        {"Page 2", ""},
        {"PAGE 2", ""},
        {"Seite 2", ""},
        {"p. 2", ""},
        {"Page 2 of 3", ""},
        {"S. 2 von 3", ""},
        {"2 of 3", kTrouble + "Line 4, \"2 of 3\"" + page},
        {"Page 5 of 3", kTrouble + "Line 4, \"Page 5 of 3\"" + page},
        // A word and a number that numbers no next page, a number alone, an item's one value.
        {"Page 7", missing + "holds no value after its item number \"7\", where a line holds two "
                             "(the examined and the audited value)."},
        {"2", missing + "holds no value after its item number \"2\", where a line holds two (the "
                        "examined and the audited value)."},
        {"4 310.00", missing + "holds 1 value after its item number \"4\", where a line holds two "
                               "(the examined and the audited value); its one value is "
                               "\"310.00\"."},
        {"2 of 3 items", missing + "holds 1 value after its item number \"2\", where a line holds "
                                   "two (the examined and the audited value); its one value is "
                                   "\"3\"."},
    };
    for (const auto& c : cases) {
        const Read read = readExaminedAudited(head + c.line + "\n" + tail);
        EXPECT_EQ(read.error, c.error) << c.line;
        if (c.error.empty()) {
            EXPECT_EQ(read.values, all) << c.line;
        }
    }
}

// A line of examined and audited values that lacks its item number (a Tab export whose first
// cell is empty) or holds a word that spells no value where a value stands is refused with what
// it holds, quoted, and what it lacks, in plain words.
TEST(LineJudgement, ExaminedAndAuditedLineLackingANumberQuotesWhatItHolds) {
    const std::string head = "1\t120.00\t118.00\n2\t250.00\t250.00\n3\t75.00\t70.00\n";
    const std::string tail = "5\t180.00\t180.00\n";
    const std::string missing = "There is a value missing in line 4 of your data file.  Line 4 ";
    const std::string two = ", where a line holds two (the examined and the audited value); ";
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"\t310.00", missing + "holds \"310.00\", 1 value and no item number: its item number is "
                               "missing, where a line holds an item number and two values (the "
                               "examined and the audited value)."},
        {"\t\t310.00", missing + "holds \"310.00\", 1 value and no item number: its item number "
                                 "is missing, where a line holds an item number and two values "
                                 "(the examined and the audited value)."},
        {"4\t310.00\tN/A", missing + "holds 1 value after its item number \"4\"" + two +
                               "\"N/A\" stands where a value stands: the value is missing."},
        {"4\tNULL\t305.00", missing + "holds 1 value after its item number \"4\"" + two +
                                "\"NULL\" stands where a value stands: the value is "
                                "missing."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readExaminedAudited(head + c.line + "\n" + tail).error, c.error) << c.line;
    }
}

// A file holds one currency: its sign joined to the amounts of every line, some or none reads
// alike, in a file of a few lines as in a long one; another sign is refused at the first line
// that shows it.
TEST(LineJudgement, ACurrencySignOnSomeAmountsOnlyReadsAsTheFilesOneCurrency) {
    std::string thirty;
    for (int k = 1; k <= 30; ++k) {
        thirty += std::to_string(k) + (k == 20 ? " 99.95\n" : " $1,200.55\n");
    }
    const struct {
        const char* what;
        std::string text;
        bool twoValues;
        std::string error; // empty: read
    } cases[] = {
        {"one line with a sign", "1 $120.00\n", false, ""},
        {"a sign on every amount", "1 $120.00\n2 $250.00\n3 $75.00\n", false, ""},
        {"a sign after every amount", "1 120.00\xE2\x82\xAC\n2 250.00\xE2\x82\xAC\n", false, ""},
        {"a sign on every amount of two values", "1 $120.00 $118.00\n2 $250.00 $250.00\n", true,
         ""},
        {"a sign on the second of four lines", "1 120.00\n2 $250.00\n3 75.00\n4 310.00\n", false,
         ""},
        {"two lines, the first with a sign", "1 $120.00\n2 250.00\n", false, ""},
        {"another sign than most on one line",
         "1 $120.00\n2 \xC2\xA5"
         "250\n3 $75.00\n",
         false,
         kTrouble +
             "Line 2 holds \"\xC2\xA5"
             "250\"" +
             otherCurrency("$", 1)},
        {"two signs on one line",
         "1 $120.00 $118.00\n2 $250.00 \xE2\x82\xAC"
         "250.00\n",
         true,
         kTrouble +
             "Line 2 holds \"\xE2\x82\xAC"
             "250.00\"" +
             otherCurrency("$", 1)},
        {"one of two values with a sign",
         "1 1200.00 1150.00\n2 $310.25 310.25\n3 1,045.10 1,000.00\n4 87.5 92.5\n5 640 600\n"
         "6 2210.40 2200.40\n7 3E33\n",
         true, ""},
        {"a plain amount among thirty with a sign", thirty, false, ""},
    };
    for (const auto& c : cases) {
        FreeFormTextReader reader(c.text, c.twoValues);
        EXPECT_EQ(readAllRecords(reader).error, c.error) << c.what;
    }
}

// The probe reads most lines at once, by a quick scan of one amount; a "$" there, or its lack,
// is the sample's one currency, and another sign is refused wherever the line stands.
TEST(LineJudgement, TheProbeHoldsEveryScannedAmountToTheSignOfTheSample) {
    const auto lines = [](const char* most, int oddLine, const char* odd) {
        std::string text;
        for (int k = 1; k <= 40; ++k) {
            text += std::string(k == oddLine ? odd : most) + "\n";
        }
        return text;
    };
    const struct {
        const char* what;
        std::string text;
        int line; // 0: read
        const char* token;
        const char* says;
    } cases[] = {
        {"a sign on every amount", lines("$1,200.55", 0, ""), 0, "", ""},
        {"no sign on any amount", lines("1200.55", 0, ""), 0, "", ""},
        {"a plain amount past the first lines among signed ones", lines("$1,200.55", 30, "99.95"),
         0, "", ""},
        {"a signed amount past the first lines among plain ones", lines("1200.55", 30, "$99.95"), 0,
         "", ""},
        {"a signed amount among the first lines", lines("1200.55", 3, "$99.95"), 0, "", ""},
        {"a signed credit in a sample of the sign", lines("$1,200.55", 30, "-$12.50"), 0, "", ""},
        {"another sign past the first lines",
         lines("$1,200.55", 30,
               "\xE2\x82\xAC"
               "99.95"),
         30,
         "\xE2\x82\xAC"
         "99.95",
         "another currency than the \"$\" of line 1"},
    };
    for (const auto& c : cases) {
        const Read read = readProbe(c.text);
        if (c.line == 0) {
            EXPECT_EQ(read.error, "") << c.what;
            EXPECT_EQ(read.values.size(), 40U) << c.what;
            continue;
        }
        expectRefusedAt(read, static_cast<std::size_t>(c.line), c.token, c.what);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

// Digits in the words after the amount, the same file given to both readers (item numbers
// before the lines of the data file, none in the probe sample): a vendor's name holding digits
// right after the amount, a currency the same on every line then a description, and a whole
// amount beside a whole number in its description, which the file's other lines decide.  The
// values expected are the amounts as written.
struct DescribedCase {
    const char* what;
    std::vector<std::string> lines;  // amount, then words, as the probe sample writes them
    std::vector<double> values;      // the values read; empty where refused
    std::size_t line = 0;            // the line refused (from 1)
    std::vector<std::string> quoted; // what the refusal quotes
};

// Twenty lines of amounts with "EUR" after them, every third with a description after it, line
// `at` (from 1) written as `line`.
std::vector<std::string> euroLinesWith(std::size_t at, const std::string& line) {
    std::vector<std::string> lines;
    for (std::size_t k = 1; k <= 20; ++k) {
        lines.push_back(k == at      ? line
                        : k % 3 == 0 ? std::to_string(k) + ".25 EUR see note " + std::to_string(k)
                                     : std::to_string(k) + ".75 EUR");
    }
    return lines;
}

TEST(LineJudgement, DigitsAfterTheAmountAreJudgedAlikeByBothReaders) {
    const DescribedCase cases[] = {
        // A vendor's name that holds digits right after the amount is a description.
        {"vendor names holding digits",
         {"88.88 3M Company", "12.50 7-Eleven Inc", "40.00 21st Century Supplies", "99.95 3Com",
          "15.25 B2B Traders 2231", "7.45 A1 Plumbing", "61.23 24Hour Fitness", "5.55 9Lives"},
         {88.88, 12.5, 40, 99.95, 15.25, 7.45, 61.23, 5.55},
         0,
         {}},
        {"a vendor's name with digits among plain lines",
         {"123.45", "67.89 Studio54 Ltd", "1234.56", "15.25 Route66 Diner, Unit 4"},
         {123.45, 67.89, 1234.56, 15.25},
         0,
         {}},
        // A number joined to a currency or a mark, or written as an amount, is no name.
        {"a currency's code joined to digits", {"123.45", "88.88 USD450"}, {}, 2, {"USD450"}},
        {"digits joined to a currency's code", {"123.45", "88.88 450GBP"}, {}, 2, {"450GBP"}},
        {"digits joined to a credit mark", {"123.45", "88.88 450CR"}, {}, 2, {"450CR"}},
        {"digits joined to a credit word", {"123.45", "88.88 450Credit"}, {}, 2, {"450Credit"}},
        {"a minus after a second amount", {"123.45", "88.88 12.50-"}, {}, 2, {"12.50-"}},
        {"an amount after a vendor's name", {"123.45", "88.88 3M fee 12.50"}, {}, 2, {"12.50"}},
        // A currency on every line is the file's own mark, a description after it or not.
        {"one currency on every line, some with descriptions holding digits",
         {"1234.56 EUR see note 5", "100.00 EUR", "45.10 EUR Invoice 2231", "15.25 EUR",
          "8.80 EUR paid by chq. 100234"},
         {1234.56, 100, 45.1, 15.25, 8.8},
         0,
         {}},
        {"one currency sign on every line, most with descriptions",
         {"20.00 \xC2\xA3 see note 5", "31.40 \xC2\xA3 PO 77-12 Smith", "7.25 \xC2\xA3"},
         {20, 31.4, 7.25},
         0,
         {}},
        {"another currency before a description",
         {"1234.56 EUR see note 5", "100.00 EUR", "45.10 USD Invoice 2231", "15.25 EUR"},
         {},
         3,
         {"\"USD\"", "\"EUR\" of line 1"}},
        // The file's one currency stands on some lines only.
        {"no currency before one description",
         {"1234.56 EUR see note 5", "100.00 EUR", "45.10 Invoice 2231", "15.25 EUR"},
         {1234.56, 100, 45.1, 15.25},
         0,
         {}},
        {"the file's currency before a description after the first lines",
         euroLinesWith(19, "19.10 EUR Invoice 2231"),
         {1.75,  2.75,  3.25,  4.75,  5.75,  6.25,  7.75,  8.75,  9.25,  10.75,
          11.75, 12.25, 13.75, 14.75, 15.25, 16.75, 17.75, 18.25, 19.10, 20.75},
         0,
         {}},
        {"another currency before a description after the first lines",
         euroLinesWith(19, "19.10 USD Invoice 2231"),
         {},
         19,
         {"\"USD\"", "\"EUR\" of line 1"}},
        {"a credit mark after the currency",
         {"1234.56 EUR see note 5", "100.00 EUR", "45.10 EUR CR", "15.25 EUR"},
         {},
         3,
         {"\"CR\"", "a credit or debit mark"}},
        // A whole amount beside a whole number: the other lines show which is the amount.
        {"a whole amount among amounts with decimals before descriptions with digits",
         {"1,200.00 Invoice 2230", "89.9 Invoice 2229", "450 Invoice 2231", "12.5 PO 77-12"},
         {1200, 89.9, 450, 12.5},
         0,
         {}},
        {"the whole amount first, the layout shown after it",
         {"450 Invoice 2231", "1,200.00 Invoice 2230", "89.9 Invoice 2229"},
         {450, 1200, 89.9},
         0,
         {}},
        {"the layout shown by a vendor's name",
         {"75 Suite 300", "88.88 3M Company", "61.2"},
         {75, 88.88, 61.2},
         0,
         {}},
        {"every amount whole",
         {"450 Invoice 2231", "89 Invoice 2232", "1200 Invoice 2240"},
         {},
         1,
         {"450", "2231"}},
        {"a whole amount beside a whole number, alone in the file",
         {"123.45", "67.89", "1234.56", "45 see note 3", "15.25", "88.88", "12.34", "999.99"},
         {},
         4,
         {"45", "3"}},
        {"whole amounts beside whole numbers, no digits after the amount with decimals",
         {"12 Mar 2024 1602", "300 batch 7", "15.25 paid in full"},
         {},
         1,
         {"12", "2024"}},
    };
    for (const DescribedCase& c : cases) {
        std::string probeText;
        std::string freeText;
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            probeText += c.lines[k] + "\n";
            freeText += std::to_string(k + 1) + " " + c.lines[k] + "\n";
        }
        for (const auto& [reader, read] :
             {std::pair<const char*, Read>{"free-form", readFreeForm(freeText)},
              {"probe", readProbe(probeText)}}) {
            if (c.line == 0) {
                EXPECT_EQ(read.error, "") << c.what << " (" << reader << ")";
                EXPECT_EQ(read.values, c.values) << c.what << " (" << reader << ")";
                continue;
            }
            const std::string line = "Line " + std::to_string(c.line);
            EXPECT_TRUE(read.error.find(line + " ") != std::string::npos ||
                        read.error.find(line + ",") != std::string::npos)
                << c.what << " (" << reader << "): " << read.error;
            for (const std::string& token : c.quoted) {
                EXPECT_NE(read.error.find(token), std::string::npos)
                    << c.what << " (" << reader << "): " << read.error;
            }
        }
    }
}

} // namespace
