/*
 * Reads stratified cluster samples from text, a sheet, a database table and a workbook path, and
 * checks the strata obtained or the exact refusal. The readers share one layout: a stratum record
 * with its universe and sample counts, followed by as many cluster records as the sample count
 * says, each with items reviewed and a value. The number of strata is passed in by the caller and
 * decides when reading stops. Later tests give the same data to several readers, so their rules
 * and messages stay in step.
 */
#include "appraisal/variable/stratified_cluster/cluster_readers.h"

#include "platform/database/database_test_support.h"
#include "support/core/memory_sheet.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::test_support::MemorySheet;

// Identifiers are held right-aligned in 25 characters. The argument must not be longer than that,
// because the unsigned subtraction would wrap round to a huge length.
std::string padded(const std::string& id) {
    return std::string(25 - id.size(), ' ') + id;
}

// The last two numbers of a line are its figures and everything before them is the name, so names
// may hold blanks, digits or amounts. The blank line between the strata is skipped, and reading
// stops once the second stratum has its two clusters.
TEST(StratifiedClusterTextReader, ReadsStrataAndClustersFromTheRight) {
    const std::string text = "A1   100   5\n"
                             "c1 4 10\n c2 $1,250.50\t3 -7.5\nc3 5 0\nc4 6 1\nc5 7 2\n"
                             " \n"
                             "Stratum number two which is long 9 2.5\n"
                             "x 1 1\ny 2 2\n"
                             "lines after the last stratum are not read\n";
    auto sample = readClusterText(text, 2);
    ASSERT_TRUE(sample) << sample.error();
    ASSERT_EQ(sample->strata.size(), 2u);
    const auto& a = sample->strata[0];
    // One of the three blanks after A1 separates the name from the number, and the other two stay
    // in the name. That makes 4 characters, with 21 blanks in front.
    EXPECT_EQ(a.id, std::string(21, ' ') + "A1  ");
    EXPECT_EQ(a.universeClusters, 100.0);
    EXPECT_EQ(a.sampleClusters, 5);
    ASSERT_EQ(a.clusters.size(), 5u);
    // The amount in the middle of this line belongs to the name, because 3 and -7.5 are the last
    // two numbers. The leading blank is kept, and the tab serves as a separator.
    EXPECT_EQ(a.clusters[1].id, padded(" c2 $1,250.50"));
    EXPECT_EQ(a.clusters[1].itemsReviewed, 3.0);
    EXPECT_EQ(a.clusters[1].value, -7.5);
    const auto& b = sample->strata[1];
    EXPECT_EQ(b.id, "Stratum number two which "); // cut to its first 25 characters
    EXPECT_EQ(b.sampleClusters, 2);               // 2.5 rounds to the even 2
    EXPECT_EQ(b.clusters[1].value, 2.0);
}

TEST(StratifiedClusterTextReader, AThousandsCommaIsDroppedInsideANumber) {
    auto sample = readClusterText("S 10 2\nc 1 $1,250.50\nd 1 $2\nT 3 2\ne 1 $1\nf 1 $1\n", 2);
    ASSERT_TRUE(sample) << sample.error();
    // Neither the dollar sign nor the comma changes the amount, and every amount in this file
    // carries the same sign.
    EXPECT_EQ(sample->strata[0].clusters[0].value, 1250.5);
    // A "$" on the first cluster line only is the file's one currency, as in every data file:
    // 1,250.50 + 2 = 1,252.50.
    const auto some = readClusterText("S 10 2\nc 1 $1,250.50\nd 1 2\n", 1);
    ASSERT_TRUE(some) << some.error();
    EXPECT_EQ(some->strata[0].clusters[0].value + some->strata[0].clusters[1].value, 1252.5);
    // A second currency is refused at the first line that names it, quoted as written.
    const auto second = readClusterText("S 10 2\nc 1 $1,250.50\nd 1 2 EUR\n", 1);
    ASSERT_FALSE(second);
    // Only part of the message is searched for, so the wording around it may change without
    // breaking this test.
    EXPECT_NE(second.error().find("Line 3 holds \"EUR\", another currency than the \"$\" of "
                                  "line 2"),
              std::string::npos)
        << second.error();
    // A code in small letters alone after the value is a currency, as in capitals: "usd" and
    // "USD" are one (1,250.50 + 2 = 1,252.50), "eur" after "$" a second one; among other words
    // it is a word, passed over as every word after the numbers is.
    const auto small = readClusterText("S 10 2\nc 1 1,250.50 usd\nd 1 2 USD\n", 1);
    ASSERT_TRUE(small) << small.error();
    EXPECT_EQ(small->strata[0].clusters[0].value + small->strata[0].clusters[1].value, 1252.5);
    const auto smallSecond = readClusterText("S 10 2\nc 1 $1,250.50\nd 1 2 eur\n", 1);
    ASSERT_FALSE(smallSecond);
    EXPECT_NE(smallSecond.error().find("Line 3 holds \"eur\", another currency than the \"$\" "
                                       "of line 2"),
              std::string::npos)
        << smallSecond.error();
    const auto amongWords = readClusterText("S 10 2\nc 1 $1,250.50\nd 1 2 all paid\n", 1);
    // The word "all" spells a currency code too, but "paid" follows it, so the line is read with
    // the value 2 and no second currency is seen.
    ASSERT_TRUE(amongWords) << amongWords.error();
    // Two on one line: the second is refused there.
    const auto both = readClusterText("S 10 2\nc 1 $1,250.50 EUR\nd 1 2\n", 1);
    ASSERT_FALSE(both);
    EXPECT_NE(both.error().find("Line 2 holds \"EUR\", another currency than the \"$\" before it "
                                "on the same line"),
              std::string::npos)
        << both.error();
}

// One input text together with the complete message it must produce.
struct Refusal {
    const char* name;
    std::string text;
    std::string message;
};

// Messages are compared whole, including the stratum, cluster or line number, all of which count
// from 1. Where a text breaks two rules, the case also fixes which check comes first.
TEST(StratifiedClusterTextReader, RefusesBadInputWithTheMessageOfItsStratumOrCluster) {
    // A valid second stratum, appended where the fault lies in the first, so the refusal cannot
    // come from the file ending too soon.
    const std::string tail = "T 4 2\ne 1 1\nf 1 1\n";
    // Several cases give a faulty stratum line and no clusters for it, since the counts are
    // checked before any cluster is read. With 4 in the universe and 5 in the sample, for
    // instance, the refusal comes at once. A single sampled cluster is refused here because the
    // universe holds 10, which leaves a variance to estimate.
    const std::vector<Refusal> cases = {
        {"N below n", "S 4 5\n" + tail,
         "There is a problem with stratum 1. The number of clusters in the universe must not be "
         "less than the number of clusters in the sample."},
        {"N of 0 below n: first check wins", "S 0 5\n" + tail,
         "There is a problem with stratum 1. The number of clusters in the universe must not be "
         "less than the number of clusters in the sample."},
        {"n of 0", "S 10 0\n" + tail,
         "There is a problem with stratum 1. The number of clusters in the sample must be "
         "positive."},
        {"items reviewed 0", "S 10 3\nc 1 1\nd 2 2\ne 0 5\n" + tail,
         "There is a problem in stratum 1 and cluster 3.  The number of items reviewed must be "
         "positive."},
        {"one sampled cluster of several", "S 10 1\nc 1 1\n" + tail,
         "There is a problem with stratum 1. A variance needs at least two sampled clusters in "
         "each stratum whose clusters were not all drawn."},
        {"cluster line with one number", "S 10 2\nc 1 1\nd 5\n" + tail,
         "There is a problem in stratum 1 and cluster 2.  The cluster line must end with the "
         "number of items reviewed and the value of the cluster.  Line 3 does not end with the 2 "
         "numbers it must hold, separated by blanks."},
        {"stratum line with one number", "S 10 2\nc 1 1\nd 1 5\nT 4\n",
         "There is a problem with stratum 2. The stratum line must end with the number of "
         "clusters in the universe and the number of clusters in the sample.  Line 4 does not end "
         "with the 2 numbers it must hold, separated by blanks."},
        {"more than 500 clusters", "S 1000 501\n" + tail,
         "There is a problem with stratum 1. The number of clusters in the sample must not be "
         "more than 500."},
        {"number of 12 characters", "S 10 2\nc 1 123456789012\nd 1 1\n" + tail,
         "The program had trouble reading your input file.  Line 2 holds a number of more than "
         "11 characters, longer than any number of this file."},
        {"a lone minus sign", "S 10 2\nc 1 -\nd 1 1\n" + tail,
         "The program had trouble reading your input file.  Line 2 holds \"-\", a dash where an "
         "amount stands (the accounting format's zero); write the amount as 0."},
        {"fewer strata than typed", "S 10 2\nc 1 1\nd 1 1\n",
         "The program had trouble reading your input file.  The file ends after line 3, before "
         "all the strata typed in the Number of Strata box are read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sample = readClusterText(c.text, 2);
        // The assertion stops the test before error() is read from a result that holds a sample.
        ASSERT_FALSE(sample);
        EXPECT_EQ(sample.error(), c.message);
    }
}

// One sheet is read three times as it grows: first with EAST alone, then with WEST added, then
// with a word in place of a number. Column A holds names, column B the universe count or the items
// reviewed, and column C the sample count or the value.
TEST(StratifiedClusterSheetReader, ReadsRowsAndRefusesFewerStrataThanTyped) {
    MemorySheet sheet;
    sheet.text(1, 1, "EAST");
    sheet.number(1, 2, 20);
    sheet.number(1, 3, 2);
    sheet.text(2, 1, "e1");
    sheet.number(2, 2, 4);
    sheet.number(2, 3, 100.5);
    sheet.text(3, 1, "e2");
    sheet.number(3, 2, 6);
    sheet.number(3, 3, -20);
    // EAST is complete with its two clusters, so what is refused is the missing second stratum and
    // not a cluster.
    auto one = readClusterSheet(sheet, 2);
    ASSERT_FALSE(one);
    EXPECT_EQ(one.error(), kClusterStrataDisagree);

    sheet.text(4, 1, "WEST");
    sheet.number(4, 2, 2);
    // All of WEST's clusters are sampled, 2 of 2. The cell C5 is left unset on purpose, for the
    // check of an empty value below.
    sheet.number(4, 3, 2);
    sheet.text(5, 1, "w1");
    sheet.number(5, 2, 1);
    sheet.text(6, 1, "w2");
    sheet.number(6, 2, 1);
    sheet.number(6, 3, 3);
    auto two = readClusterSheet(sheet, 2);
    ASSERT_TRUE(two) << two.error();
    EXPECT_EQ(two->strata[0].id, padded("EAST"));
    EXPECT_EQ(two->strata[0].clusters[1].value, -20.0);
    EXPECT_EQ(two->strata[1].clusters[0].value, 0.0); // an empty value cell reads as 0

    // Replaces the number in B5, the items reviewed of w1. Unlike an empty value cell, a word is
    // refused, and the message gives both the row and the cell.
    sheet.text(5, 2, "four");
    auto word = readClusterSheet(sheet, 2);
    ASSERT_FALSE(word);
    EXPECT_EQ(word.error(), "A data value in spreadsheet line 5 is not a valid numeric value.  "
                            "The cell B5 holds \"four\", which is not a number.");
}

// EAST announces 3 clusters and the sheet holds one. The reader goes on to the empty row 3 and
// reports cluster 2 by the rule that items reviewed must be positive, not by the message for
// missing strata.
TEST(StratifiedClusterSheetReader, ASheetEndingInsideAStratumNamesTheMissingCluster) {
    MemorySheet sheet;
    sheet.text(1, 1, "EAST");
    sheet.number(1, 2, 20);
    sheet.number(1, 3, 3);
    sheet.text(2, 1, "e1");
    sheet.number(2, 2, 4);
    sheet.number(2, 3, 1);
    auto sample = readClusterSheet(sheet, 2);
    ASSERT_FALSE(sample);
    EXPECT_EQ(sample.error(), "There is a problem in stratum 1 and cluster 2.  The number of "
                              "items reviewed must be positive.");
}

// A cluster table whose numbers are texts (a file imported by the sqlite3 shell makes every field
// TEXT): read by the text rules, or refused naming the record, the value and the reason after
// the reader's sentence; each field holds one currency.
TEST(StratifiedClusterTableReader, AValueThatGivesNoNumberIsNamedWithItsRecord) {
    // The first record is always the stratum EAST with 20 clusters in the universe and 2 sampled,
    // so the two records of a case are records 2 and 3 of the table.
    struct Case {
        const char* what;
        const char* records; // the second and third records' numbers, after the stratum's
        std::string message; // empty: read
    };
    const std::string line3 = "The program had trouble reading your Access data file in line 3.  ";
    const Case cases[] = {
        {"texts of amounts", "('e1', '4', '1,250.00'), ('e2', ' 6 ', '$20')", ""},
        {"a word", "('e1', '4', '10'), ('e2', '6', 'N/A')",
         line3 + "The field \"V\" of record 3 holds \"N/A\", which is not a number."},
        {"a minus sign after", "('e1', '4', '10'), ('e2', '6-', '20')",
         line3 + "The field \"N\" of record 3 holds \"6-\", a number with its minus sign after "
                 "it; write the minus sign in front (-45.00)."},
        {"a second currency", "('e1', '4', '10 USD'), ('e2', '6', '20 CAD')",
         line3 + "The field \"V\" of record 3 holds \"20 CAD\", another currency than the "
                 "amounts before it: a data file holds the amounts of one currency, whose sign "
                 "or code may stand beside every amount, some or none; read the amounts of each "
                 "currency from a file of their own."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case gives it a new database file, so creating the table Units
        // does not collide with that of the case before.
        const tolvane::test_support::TemporaryFolder folder;
        const std::string path = folder.file("clusters.sqlite");
        tolvane::platform::database::testing::runSql(
            path, std::string("CREATE TABLE Units (ID TEXT, N TEXT, V TEXT); INSERT INTO Units "
                              "VALUES ('EAST', '20', '2'), ") +
                      c.records + ";");
        auto database = tolvane::platform::database::openDatabase(path);
        ASSERT_TRUE(database) << database.error();
        // The three fields are the name, then N for the universe count or items reviewed, then V
        // for the sample count or value. One stratum is asked for.
        const auto sample = readClusterTable(**database, "Units", {"ID", "N", "V"}, 1);
        // An empty message marks a case that must be read; the blanks around ' 6 ' in that case do
        // not make the value a bad number.
        if (c.message.empty()) {
            ASSERT_TRUE(sample) << sample.error();
            // "1,250.00" and "$20" read as 1,250 and 20.
            EXPECT_EQ(sample->strata[0].clusters[0].value, 1250.0);
            EXPECT_EQ(sample->strata[0].clusters[1].value, 20.0);
        } else {
            ASSERT_FALSE(sample);
            EXPECT_EQ(sample.error(), c.message);
        }
    }
}

// The fixed sentence comes first and the reason follows after two blanks, with the path quoted as
// it was given.
TEST(StratifiedClusterWorkbookReader, AWorkbookThatCannotBeOpenedIsRefused) {
    auto sample = readClusterWorkbook("/nonexistent/folder/clusters.xlsx", 2);
    ASSERT_FALSE(sample);
    EXPECT_EQ(sample.error(), std::string(kClusterCannotOpenInput) +
                                  "  The file \"/nonexistent/folder/clusters.xlsx\" does not "
                                  "exist.");
}

// A stratum's last cluster record holding the sums of the clusters before it, with no cluster
// named (none, or a totals word), is a subtotals line, refused naming it; a cluster named as one
// reads.  EAST samples 4 clusters of (items, value) (4, 10), (6, 20), (5, 30), then (15, 60):
// 4 + 6 + 5 = 15 and 10 + 20 + 30 = 60, by hand.  WEST samples (1, 1), (2, 3).
struct SubtotalCase {
    const char* what;
    // An absent name and an empty one are kept apart because a table can hold either NULL or an
    // empty text.
    std::optional<std::string> fourth; // the fourth cluster's name; nothing: none (NULL)
    double fourthValue;
    // EAST's own record is number 1, so its fourth cluster stands at 5.
    int refusedAt; // the record or row of the refused cluster; 0: read
};

// A refusal needs both signs together: no real cluster name, and sums that match. The last two
// cases drop one sign each. The name e4 with matching sums is read as a cluster, and so is TOTAL
// with 61 where the sum is 60.
const SubtotalCase kSubtotalCases[] = {
    {"no name", std::nullopt, 60, 5},        {"a blank name", "", 60, 5},
    {"a totals word", "TOTAL", 60, 5},       {"a totals phrase", "Subtotal EAST", 60, 5},
    {"a cluster named as one", "e4", 60, 0}, {"a value off the sum", "TOTAL", 61, 0},
};

std::string subtotalSentence(const std::string& place) {
    return place + " holds amounts equal to the sum of the items before it, and no item follows "
                   "it: a totals line, which is not an item; leave totals and subtotals out of "
                   "the data.";
}

// The same eight records are given to the table reader and to the sheet reader, which must agree
// on what they refuse. WEST follows EAST's totals line, so that line is recognised by its place at
// the end of its stratum, not at the end of the data.
TEST(StratifiedClusterReaders, AStratumsSubtotalsRecordIsRefusedNamingIt) {
    for (const SubtotalCase& c : kSubtotalCases) {
        SCOPED_TRACE(c.what);
        const std::string value = std::to_string(c.fourthValue);
        // A table: the stratum records first in each group, as the rows of the sheet.
        const tolvane::test_support::TemporaryFolder folder;
        const std::string path = folder.file("clusters.sqlite");
        // A missing name is written as NULL and any other name in quotes, so the first two cases
        // really differ in the table.
        tolvane::platform::database::testing::runSql(
            path, "CREATE TABLE Units (ID TEXT, N REAL, V REAL); INSERT INTO Units VALUES "
                  "('EAST', 20, 4), ('e1', 4, 10), ('e2', 6, 20), ('e3', 5, 30), (" +
                      (c.fourth ? "'" + *c.fourth + "'" : std::string("NULL")) + ", 15, " + value +
                      "), ('WEST', 2, 2), ('w1', 1, 1), ('w2', 2, 3);");
        auto database = tolvane::platform::database::openDatabase(path);
        ASSERT_TRUE(database) << database.error();
        const auto table = readClusterTable(**database, "Units", {"ID", "N", "V"}, 2);

        // The id in the fifth entry below is a placeholder, since the loop takes that name from
        // the case.
        MemorySheet sheet;
        const struct {
            const char* id;
            double n, v;
        } rows[] = {{"EAST", 20, 4},         {"e1", 4, 10},  {"e2", 6, 20}, {"e3", 5, 30},
                    {"", 15, c.fourthValue}, {"WEST", 2, 2}, {"w1", 1, 1},  {"w2", 2, 3}};
        // Sheet rows count from 1 and the array from 0, hence the shift by one. Row 5 is the
        // fourth cluster of EAST.
        for (int row = 1; row <= 8; ++row) {
            const auto& r = rows[row - 1];
            const std::string id = row == 5 ? c.fourth.value_or("") : r.id;
            // An empty name leaves its cell unset, so the cases with no name and with a blank name
            // give the same sheet.
            if (!id.empty()) {
                sheet.text(row, 1, id);
            }
            sheet.number(row, 2, r.n);
            sheet.number(row, 3, r.v);
        }
        const auto workbook = readClusterSheet(sheet, 2);

        if (c.refusedAt == 0) {
            ASSERT_TRUE(table) << table.error();
            ASSERT_TRUE(workbook) << workbook.error();
            // The size 4 shows that the last record was kept as a cluster and not silently
            // dropped.
            EXPECT_EQ(table->strata[0].clusters.size(), 4u);
            EXPECT_EQ(workbook->strata[0].clusters.size(), 4u);
            continue;
        }
        const std::string at = std::to_string(c.refusedAt);
        // Reading error() is avoided when the table was accepted. The empty text used then cannot
        // match, so a wrong acceptance fails the comparison and the sheet is still checked below.
        EXPECT_EQ(table ? std::string() : table.error(),
                  "The program had trouble reading your Access data file in line " + at + ".  " +
                      subtotalSentence("Record " + at));
        EXPECT_EQ(workbook ? std::string() : workbook.error(),
                  std::string(kClusterTroubleReading) + "  " + subtotalSentence("Row " + at));
    }
}

// The last stratum's subtotals end the data: refused there too.  A text line whose name holds a
// totals word away from its numbers passes the line's own rules and is refused by its sums.
TEST(StratifiedClusterReaders, TheLastStratumsSubtotalsLineIsRefusedNamingIt) {
    const std::string east = "EAST 20 2\ne1 4 10\ne2 6 20\n";
    // WEST samples 4 clusters and lists three, so the line added by each case becomes its fourth.
    // Their sums are 1 + 2 + 3 = 6 items and 1 + 3 + 5 = 9 in value.
    const std::string west = "WEST 9 4\nw1 1 1\nw2 2 3\nw3 3 5\n";
    const struct {
        const char* last;
        std::string error;
    } cases[] = {
        {"Total of WEST 6 9",
         std::string(kClusterTroubleReading) + "  " + subtotalSentence("Line 8")},
        {"w4 6 9", ""},
        {"Total of WEST 6 8", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        const auto read = readClusterText(east + west + c.last + "\n", 2);
        // For an accepted line the cluster count proves that it was taken into the stratum.
        if (c.error.empty()) {
            ASSERT_TRUE(read) << read.error();
            EXPECT_EQ(read->strata[1].clusters.size(), 4u);
        } else {
            EXPECT_EQ(read ? std::string() : read.error(), c.error);
        }
    }
}

} // namespace
