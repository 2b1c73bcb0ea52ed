// The same families of everyday lines fed to every reader of numbers in columns (sample data of
// one, two and three columns, universe files, stratified attribute count files) and to every
// reader of lines that end in their numbers (unit files, cluster files): a plain line
// written as spreadsheets and people write it is read as meant, and a line whose meaning the
// reader cannot read (a credit mark before or after its amount, another currency, a balance
// brought forward, a totals line, a page header, a description holding digits) is refused at its
// own line, quoting what it holds.  No reader reads such a line silently.
#include "appraisal/attribute/rhc_attribute_files.h"
#include "appraisal/attribute/stratified/stratified_attribute_file.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"
#include "appraisal/variable/stratified_cluster/cluster_readers.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"
#include "datasources/universe_sizes.h"

#include "platform/files/text_file.h"

#include "support/core/sample_records.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace tolvane;

struct Outcome {
    std::vector<std::vector<double>> records;
    std::string error;
};

// A reader of one kind of file, with the clean lines of such a file: each line's fields as
// written, and which field holds the amount (or count) the families change.
struct Reader {
    const char* name;
    std::vector<std::vector<std::string>> lines;
    std::size_t amountField;
    bool amounts; // the fields are amounts with cents, else counts
    bool readsEveryLine;
    std::function<Outcome(const std::string&)> read;
};

Outcome readColumns(const std::string& text, datasources::ColumnDataLayout layout) {
    datasources::MultiColumnTextReader reader(text, layout);
    const auto all = test_support::readAllRecords(reader);
    return {all.records, all.error};
}

std::vector<Reader> readers() {
    std::vector<Reader> all;
    all.push_back({"sample data, one amount a line",
                   {{"450.00"}, {"120.50"}, {"99.99"}, {"1234.56"}, {"75.25"}, {"310.40"}},
                   0,
                   true,
                   true,
                   [](const std::string& text) {
                       return readColumns(text, {1, 1, std::nullopt});
                   }});
    all.push_back({"sample data, item number and amount",
                   {{"1", "450.00"},
                    {"2", "120.50"},
                    {"3", "99.99"},
                    {"4", "1234.56"},
                    {"5", "75.25"},
                    {"6", "310.40"}},
                   1,
                   true,
                   true,
                   [](const std::string& text) {
                       return readColumns(text, {2, 2, std::nullopt});
                   }});
    all.push_back({"sample data, item number, examined and audited amounts",
                   {{"1", "450.00", "440.00"},
                    {"2", "120.50", "120.50"},
                    {"3", "99.99", "90.00"},
                    {"4", "1234.56", "1234.56"},
                    {"5", "75.25", "70.00"},
                    {"6", "310.40", "310.40"}},
                   1,
                   true,
                   true,
                   [](const std::string& text) {
                       return readColumns(text, {3, 2, 3});
                   }});
    all.push_back({"universe file",
                   {{"1", "1200", "30"},
                    {"2", "850", "25"},
                    {"3", "4000", "40"},
                    {"4", "310", "12"},
                    {"5", "95", "9"},
                    {"6", "2200", "35"}},
                   1,
                   false,
                   false,
                   [](const std::string& text) {
                       Outcome out;
                       const auto sizes = datasources::readUniverseFile(
                           text, 6, datasources::UniverseRules::strata());
                       if (!sizes) {
                           out.error = sizes.error();
                           return out;
                       }
                       for (const auto& s : *sizes) {
                           out.records.push_back({static_cast<double>(s.universeSize),
                                                  static_cast<double>(s.sampleSize)});
                       }
                       return out;
                   }});
    all.push_back(
        {"attribute count file",
         {{"1200", "30", "2"},
          {"850", "25", "0"},
          {"4000", "40", "5"},
          {"310", "12", "1"},
          {"95", "9", "0"},
          {"2200", "35", "3"}},
         0,
         false,
         true,
         [](const std::string& text) {
             Outcome out;
             const auto read = appraisal::attribute::parseStratifiedAttributeData(text, 6);
             if (const auto* strata =
                     std::get_if<std::vector<appraisal::attribute::AttributeStratum>>(&read)) {
                 for (const auto& s : *strata) {
                     out.records.push_back({static_cast<double>(s.universe),
                                            static_cast<double>(s.sample),
                                            static_cast<double>(s.items)});
                 }
             } else {
                 out.error = std::get<appraisal::attribute::StratifiedFileError>(read).message;
             }
             return out;
         }});
    return all;
}

std::string joined(const std::vector<std::vector<std::string>>& lines, const std::string& blank) {
    std::string text;
    for (const auto& fields : lines) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            text += (f == 0 ? "" : blank) + fields[f];
        }
        text += "\n";
    }
    return text;
}

// What the clean file reads as: its fields as numbers, the universe file without its stratum
// numbers.
std::vector<std::vector<double>> meant(const Reader& reader,
                                       const std::vector<std::vector<std::string>>& lines) {
    std::vector<std::vector<double>> records;
    for (const auto& fields : lines) {
        std::vector<double> values;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const bool itemNumber = reader.amounts && fields.size() > 1 && f == 0;
            const bool stratumNumber = !reader.amounts && reader.amountField == 1 && f == 0;
            if (!itemNumber && !stratumNumber) {
                values.push_back(std::stod(fields[f]));
            }
        }
        records.push_back(values);
    }
    return records;
}

// A line of one family, placed in the file: where it stands (from 0), and whether it replaces a
// data line or stands before it.
struct Perturbation {
    std::string what;
    std::vector<std::vector<std::string>> lines; // the whole file's lines after the change
    std::size_t refusedLine;                     // from 1; 0: read as `values`
    std::string token;                           // the token the refusal quotes ("" any)
    std::string reason;                          // words the refusal's reason holds ("" any)
    std::vector<std::vector<double>> values;
};

std::vector<Perturbation> families(const Reader& reader) {
    std::vector<Perturbation> out;
    const auto& clean = reader.lines;
    const std::size_t a = reader.amountField;
    const auto refuse = [&](std::string what, std::vector<std::vector<std::string>> lines,
                            std::size_t line, std::string token, std::string reason = "") {
        out.push_back(
            {std::move(what), std::move(lines), line, std::move(token), std::move(reason), {}});
    };
    // Credit marks before the amount, in any spelling.
    for (const char* mark : {"Cr", "CR", "Cr.", "Credit", "(CR)", "DR", "Dr."}) {
        for (const std::size_t at : {std::size_t{0}, std::size_t{3}}) {
            auto lines = clean;
            lines[at].insert(lines[at].begin() + static_cast<std::ptrdiff_t>(a), mark);
            refuse(std::string("a credit mark before the amount: ") + mark, lines, at + 1, mark,
                   "credit or debit mark");
        }
    }
    // Credit marks after the amount, apart or joined.
    for (const char* mark : {"CR", "cr", "Cr.", "(CR)", "Credit", "[Dr]"}) {
        auto lines = clean;
        lines[4].push_back(mark);
        refuse(std::string("a credit mark after the amount: ") + mark, lines, 5, mark,
               "credit or debit mark");
        auto joinedMark = clean;
        joinedMark[2][a] += mark;
        refuse(std::string("a credit mark joined to the amount: ") + mark, joinedMark, 3,
               joinedMark[2][a]);
    }
    // A currency sign joined to the amount on one line only: the sample's one currency, which
    // reads; a count or a size holds none.  A code joined to digits is no amount.
    for (const char* sign : {"$", "\xE2\x82\xAC", "\xC2\xA3", "USD"}) {
        const bool reads = reader.amounts && std::string(sign) != "USD";
        auto lines = clean;
        lines[3][a] = std::string(sign) + lines[3][a];
        auto after = clean;
        after[3][a] += sign;
        if (reads) {
            out.push_back({std::string("a currency joined to one amount only: ") + sign, lines, 0,
                           "", "", meant(reader, clean)});
            out.push_back({std::string("a currency joined after one amount only: ") + sign, after,
                           0, "", "", meant(reader, clean)});
            continue;
        }
        refuse(std::string("a currency joined to one amount only: ") + sign, lines, 4, "");
        refuse(std::string("a currency joined after one amount only: ") + sign, after, 4, "");
    }
    if (reader.amounts) {
        for (const auto& [rule, other] : {std::pair<std::string, std::string>{"$", "\xE2\x82\xAC"},
                                          {"\xE2\x82\xAC", "$"},
                                          {"\xC2\xA3", "$"}}) {
            auto lines = clean;
            for (auto& fields : lines) {
                fields[a] = rule + fields[a];
            }
            out.push_back({"one currency sign joined to every amount: " + rule, lines, 0, "", "",
                           meant(reader, clean)});
            lines[4][a] = other + clean[4][a];
            refuse("a currency sign joined to every amount, another on one line: " + other, lines,
                   5, "");
            auto after = clean;
            for (auto& fields : after) {
                fields[a] += rule;
            }
            after[2][a] = clean[2][a] + other;
            refuse("a currency sign joined after every amount, another on one line: " + other,
                   after, 3, "");
        }
        for (const auto& [rule, other] :
             {std::pair<std::string, std::string>{"USD", "EUR"}, {"EUR", "CHF"}}) {
            auto lines = clean;
            for (auto& fields : lines) {
                fields.push_back(rule);
            }
            out.push_back({"one currency code after every amount: " + rule, lines, 0, "", "",
                           meant(reader, clean)});
            lines[3].back() = other;
            refuse("a currency code after every amount, another on one line: " + other, lines, 4,
                   other);
        }
    }
    // Balances brought forward above the items, and carried forward below them.
    const char* const kBalance = "a balance brought or carried forward";
    for (const char* balance : {"Balance b/f 5000.00", "B/F 5000.00",
                                "Balance brought forward 5000.00", "Bal. b/fwd 5000.00"}) {
        auto lines = clean;
        lines.insert(lines.begin(), {balance});
        refuse(std::string("a balance at the top: ") + balance, lines, 1, "", kBalance);
    }
    // Told by their first word that is no number: a date, a word that may begin a description.
    for (const char* balance : {"01/01/2024 Balance b/f 5,000.00", "Opening balance 5000.00"}) {
        auto lines = clean;
        lines.insert(lines.begin(), {balance});
        refuse(std::string("a balance at the top: ") + balance, lines, 1, "");
    }
    for (const char* balance : {"c/f 5000.00", "Balance c/f 5000.00"}) {
        if (!reader.readsEveryLine) {
            break; // it stops at its last group
        }
        auto lines = clean;
        lines.push_back({balance});
        refuse(std::string("a balance at the end: ") + balance, lines, clean.size() + 1, "",
               kBalance);
    }
    // Totals lines and page headers between the items.
    for (const char* line : {"Total 1995.04", "TOTAL: 6 items 2290.70", "Page 2", "Page 2 of 3",
                             "Printed 12/31/2024 10:30", "- 2 -"}) {
        auto lines = clean;
        lines.insert(lines.begin() + 3, {line});
        refuse(std::string("a line between the items: ") + line, lines, 4, "");
    }
    // Descriptions that hold digits, where these files hold numbers only.
    for (const char* description : {"3M Company", "7-Eleven Inc", "Invoice 2024-001", "Room 12"}) {
        auto lines = clean;
        lines[2].insert(lines[2].begin() + static_cast<std::ptrdiff_t>(a), description);
        refuse(std::string("a description with digits: ") + description, lines, 3, "");
    }
    // A date where the amount stands: these files' lines begin with no label, so the advice
    // names none.
    for (const char* date : {"12/31/2024", "01-Dec-2024"}) {
        auto lines = clean;
        lines[3][a] = date;
        refuse(std::string("a date for the amount: ") + date, lines, 4, date,
               "a date, which is not an amount; leave dates out of the amounts.");
    }
    // Amounts as a spreadsheet's "General" format writes them, its trailing zeros dropped.
    if (reader.amounts) {
        auto lines = clean;
        const char* const general[] = {"450", "89.9", ".25", "3456.", "1.0E+03", "1e3"};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i][a] = general[i];
        }
        auto values = meant(reader, clean);
        const double read[] = {450, 89.9, 0.25, 3456, 1000, 1000};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i][0] = read[i]; // the amount is the first value
        }
        out.push_back({"General-format amounts", lines, 0, "", "", values});
    }
    // Indentation by blanks and Tabs in turn, and a heading of words.
    {
        auto lines = clean;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i][0] = (i % 2 == 0 ? "   " : "\t") + lines[i][0];
        }
        lines.insert(lines.begin(), {"Ledger of payables"});
        out.push_back(
            {"indentation by blanks and Tabs in turn", lines, 0, "", "", meant(reader, clean)});
    }
    return out;
}

// Reads the perturbed file, its fields joined by `blank`, and checks it read as meant or was
// refused at its line, quoting the token and saying what is wrong where the family says.
void expectReadOrRefused(const std::function<Outcome(const std::string&)>& read, const char* reader,
                         const Perturbation& p, const char* blank) {
    const std::string text = joined(p.lines, blank);
    const Outcome got = read(text);
    const std::string where =
        std::string(reader) + ", " + p.what + "\n" + text + "  got: " + got.error;
    if (p.refusedLine == 0) {
        EXPECT_EQ(got.error, "") << where;
        EXPECT_EQ(got.records, p.values) << where;
        return;
    }
    EXPECT_NE(got.error.find("Line " + std::to_string(p.refusedLine) + " "), std::string::npos)
        << where;
    if (!p.token.empty()) {
        EXPECT_NE(got.error.find("\"" + p.token), std::string::npos) << where;
    }
    if (!p.reason.empty()) {
        EXPECT_NE(got.error.find(p.reason), std::string::npos) << where;
    }
}

TEST(ColumnReaderFamilies, EveryReaderReadsEachLineAsMeantOrRefusesItAtItsLine) {
    for (const Reader& reader : readers()) {
        for (const char* blank : {" ", "\t"}) {
            for (const Perturbation& p : families(reader)) {
                expectReadOrRefused(reader.read, reader.name, p, blank);
            }
        }
    }
}

// Files whose every line is written otherwise than the layout asks: refused at the first line,
// quoting what is wrong, never read as records that run across the lines.
TEST(ColumnReaderFamilies, AFileWrittenOtherwiseOnEveryLineIsRefusedAtItsFirstLine) {
    const struct {
        const char* what;
        const char* text;
        datasources::ColumnDataLayout layout;
        std::vector<std::vector<double>> records; // when read
        const char* refusal;                      // the refusal's start after the first sentence
    } cases[] = {
        {"a two-column file read with a three-column layout",
         "1 450.00\n2 120.50\n3 99.99\n4 75.25\n",
         {3, 2, 3},
         {},
         "Line 1 holds 2 numbers, \"1 450.00\", and so do the lines after it, where a record holds "
         "3 numbers"},
        {"a two-column Tab export read with a three-column layout, a heading first",
         "Item\tAmount\n1\t450.00\n2\t120.50\n",
         {3, 3, std::nullopt},
         {},
         "Line 2 holds 2 numbers, \"1\t450.00\", and so do the lines after it, where a record "
         "holds 3 numbers"},
        {"a one-column file written with decimal commas",
         "450,00\n120,50\n99,99\n75,25\n",
         {1, 1, std::nullopt},
         {},
         "Line 1 holds \"450,00\", whose comma does not separate thousands"},
        {"two value columns written with decimal commas",
         "450,00 440,00\n120,50 120,50\n99,9 90,0\n",
         {2, 1, 2},
         {},
         "Line 1 holds \"450,00\", whose comma does not separate thousands"},
        {"a comma-separated file of item numbers and whole amounts reads",
         "1,50\n2,75\n3,99\n",
         {2, 2, std::nullopt},
         {{50}, {75}, {99}},
         nullptr},
        {"records over two lines read",
         "1 450.00\n440.00\n2 120.50\n120.50\n",
         {3, 2, 3},
         {{450, 440}, {120.5, 120.5}},
         nullptr},
        {"a one-column file of two amounts a line, comma and blank, reads as a stream",
         "450.00, 120.50\n99.99, 75.25\n",
         {1, 1, std::nullopt},
         {{450}, {120.5}, {99.99}, {75.25}},
         nullptr},
        {"records over two lines, one currency sign on every amount",
         "1 $450.00\n$440.00\n2 $120.50\n$120.50\n",
         {3, 2, 3},
         {{450, 440}, {120.5, 120.5}},
         nullptr},
        // The sample's one currency, whose sign may stand on some amounts only.
        {"records over two lines, a currency sign on one amount only",
         "1 $450.00\n$440.00\n2 120.50\n$120.50\n",
         {3, 2, 3},
         {{450, 440}, {120.5, 120.5}},
         nullptr},
        {"records over two lines, another currency sign on one amount",
         "1 $450.00\n$440.00\n2 \xE2\x82\xAC"
         "120.50\n$120.50\n",
         {3, 2, 3},
         {},
         "Line 3 holds \"\xE2\x82\xAC"
         "120.50\", another currency than the \"$\" of line 1"},
        {"one amount a line read as item numbers and amounts",
         "450.00\n120.50\n99.99\n75.25\n",
         {2, 2, std::nullopt},
         {},
         "Line 1 holds \"450.00\" in column 1 of a record of 2 numbers, read across the line "
         "ends; column 1 holds no amount, so it holds the item numbers, which are whole"},
        {"one amount a line read as amounts and item numbers",
         "450.00\n120.50\n99.99\n75.25\n",
         {2, 1, std::nullopt},
         {},
         "Line 2 holds \"120.50\" in column 2 of a record of 2 numbers"},
        {"one amount a line read as item numbers, examined and audited amounts",
         "450.00\n120.50\n99.99\n75.25\n10.00\n20.00\n",
         {3, 2, 3},
         {},
         "Line 1 holds \"450.00\" in column 1 of a record of 3 numbers"},
        {"whole amounts one a line read as item numbers and amounts",
         "450\n89\n120\n35\n600\n75\n",
         {2, 2, std::nullopt},
         {},
         "Line 3 holds \"120\" in column 1 of a record of 2 numbers, read across the line ends, "
         "after \"450\" in the record before it"},
        {"item numbers and amounts over two lines read",
         "1\n450.00\n2\n120.50\n3\n99.99\n",
         {2, 2, std::nullopt},
         {{450}, {120.5}, {99.99}},
         nullptr},
        {"item numbers with gaps and whole amounts over two lines read",
         "3\n450\n17\n89\n45\n120\n",
         {2, 2, std::nullopt},
         {{450}, {89}, {120}},
         nullptr},
        {"item numbers out of order and amounts with cents over two lines read",
         "5\n450.00\n3\n120.50\n9\n99.99\n",
         {2, 2, std::nullopt},
         {{450}, {120.5}, {99.99}},
         nullptr},
        {"amounts and their item numbers after them over two lines read",
         "450.00\n7\n120.50\n8\n",
         {2, 1, std::nullopt},
         {{450}, {120.5}},
         nullptr},
        {"records over two lines, the file's one currency sign on one amount",
         "1 450.00\n440.00\n2 120.50\n\xE2\x82\xAC"
         "120.50\n",
         {3, 2, 3},
         {{450, 440}, {120.5, 120.5}},
         nullptr},
    };
    const std::string trouble = "The program had trouble reading your input file.  ";
    for (const auto& c : cases) {
        const Outcome got = readColumns(c.text, c.layout);
        if (c.refusal == nullptr) {
            EXPECT_EQ(got.error, "") << c.what;
            EXPECT_EQ(got.records, c.records) << c.what;
        } else {
            EXPECT_EQ(got.error.rfind(trouble + c.refusal, 0), 0U)
                << c.what << "\n  got: " << got.error;
        }
    }
}

// A line's marks are judged against what the other data lines hold, so that the line refused is
// the one that differs from the file, the first data line too; past the first lines, each line is
// judged as it is read, and a file read a piece at a time is judged as the same text.
TEST(ColumnReaderFamilies, ASampleOfOneCurrencyReadsWhereverItsSignStands) {
    // A heading and `items` lines of item number, examined and audited amounts, with "$" before
    // each amount on every line where `marked`, else on none, except on the lines `otherwise`.
    const auto file = [](int items, bool marked, std::vector<int> otherwise) {
        std::string text = "Item Examined Audited\n";
        for (int item = 1; item <= items; ++item) {
            const int line = item + 1;
            const bool other =
                std::find(otherwise.begin(), otherwise.end(), line) != otherwise.end();
            const std::string mark = marked != other ? "$" : "";
            text += std::to_string(item) + " " + mark + std::to_string(100 * item) + ".50 " + mark +
                    std::to_string(100 * item - 1) + ".25\n";
        }
        return text;
    };
    // The sign on some lines only: the sample's one currency, read from text and from a file.
    const struct {
        const char* what;
        std::string text;
        std::size_t records;
    } reads[] = {
        {"only the first data line carries \"$\"", file(6, false, {2}), 6},
        {"only the first data line lacks \"$\"", file(6, true, {2}), 6},
        {"a line past the first lines lacks \"$\"", file(6000, true, {5000}), 6000},
        {"a line past the first lines carries \"$\"", file(6000, false, {5900}), 6000},
        {"two lines, marked and not", "1 $100 99\n2 200 199\n", 2},
    };
    test_support::TemporaryFolder folder;
    for (const auto& c : reads) {
        const Outcome got = readColumns(c.text, {3, 2, 3});
        EXPECT_EQ(got.error, "") << c.what;
        EXPECT_EQ(got.records.size(), c.records) << c.what;
        const std::string path = folder.file("marks.txt");
        std::ofstream(path, std::ios::binary) << c.text;
        auto stream = platform::files::openTextStream(path, "cannot open");
        ASSERT_TRUE(stream) << c.what;
        datasources::MultiColumnTextReader reader(std::move(*stream), {3, 2, 3});
        EXPECT_EQ(test_support::readAllRecords(reader).error, "") << c.what;
    }
    // A second currency is refused at the first line that shows it, the first line's currency
    // being the file's.
    const std::string trouble = "The program had trouble reading your input file.  ";
    const Outcome codes =
        readColumns("1 100.50 99.25 EUR\n2 200.50 199.25 USD\n3 300.50 299.25 USD\n", {3, 2, 3});
    EXPECT_EQ(codes.error.rfind(trouble + "Line 2 holds \"USD\", another currency than the "
                                          "\"EUR\" of line 1",
                                0),
              0U)
        << codes.error;
    const Outcome late = readColumns(file(6000, true, {}) + "6001 \xE2\x82\xAC"
                                                            "1.50 1.25\n",
                                     {3, 2, 3});
    EXPECT_EQ(late.error.rfind(trouble + "Line 6002 holds \"\xE2\x82\xAC"
                                         "1.50\"",
                               0),
              0U)
        << late.error;
}

// The stratified attribute count file: its refusals name the line where the fault begins and
// quote the count as written.
TEST(ColumnReaderFamilies, ACountFileIsJudgedLineByLine) {
    const struct {
        const char* what;
        const char* text;
        std::vector<std::vector<double>> strata; // when read
        std::vector<const char*> refusal;        // words the refusal holds
    } cases[] = {
        {"no-break spaces grouping thousands",
         "1\xC2\xA0"
         "200\t30\t2\n850\t25\t0\n4\xC2\xA0"
         "000\t40\t5\n",
         {{1200, 30, 2}, {850, 25, 0}, {4000, 40, 5}},
         {}},
        {"a negative count", "1200 30 2\n850 25 -2\n4000 40 5\n", {}, {"Line 2 ", "\"-2\""}},
        {"a count with a fraction",
         "1200 30 2\n850 25 1.250\n4000 40 5\n",
         {},
         {"Line 2 ", "\"1.250\""}},
        {"a leading stratum-number column",
         "1 1200 30 2\n2 850 25 0\n3 4000 40 5\n",
         {},
         {"Line 1 holds 4 numbers"}},
        {"a stratum's line that lost its count",
         "1200 30 2\n850 25\n4000 40 5\n",
         {},
         {"Line 2 holds 2 numbers"}},
    };
    for (const auto& c : cases) {
        const auto read = appraisal::attribute::parseStratifiedAttributeData(c.text, 3);
        if (c.refusal.empty()) {
            const auto* strata =
                std::get_if<std::vector<appraisal::attribute::AttributeStratum>>(&read);
            ASSERT_NE(strata, nullptr)
                << c.what
                << "\n  got: " << std::get<appraisal::attribute::StratifiedFileError>(read).message;
            std::vector<std::vector<double>> got;
            for (const auto& s : *strata) {
                got.push_back({static_cast<double>(s.universe), static_cast<double>(s.sample),
                               static_cast<double>(s.items)});
            }
            EXPECT_EQ(got, c.strata) << c.what;
            continue;
        }
        const auto* error = std::get_if<appraisal::attribute::StratifiedFileError>(&read);
        ASSERT_NE(error, nullptr) << c.what;
        for (const char* words : c.refusal) {
            EXPECT_NE(error->message.find(words), std::string::npos)
                << c.what << "\n  got: " << error->message;
        }
    }
}

// The readers of lines that end in their numbers, read from the right: field 0 is the unit's
// identifier, the others its numbers.
struct UnitReader {
    const char* name;
    std::vector<std::vector<std::string>> lines;
    // Whether a currency mark beside the numbers is the line's mark (passed over where every line
    // has the same), or a character the file's numbers do not take.
    bool marksRead;
    // The field that holds an amount with decimals (0: counts only), and whether Tabs separate.
    std::size_t amountField;
    bool tabs;
    std::function<Outcome(const std::string&)> read;
};

template <typename T> Outcome failed(const tolvane::Result<T>& read) {
    return {{}, read ? std::string() : read.error()};
}

std::vector<UnitReader> unitReaders() {
    std::vector<UnitReader> all;
    all.push_back({"three-stage primary unit file",
                   {{"PU1", "40", "3"},
                    {"PU2", "25", "2"},
                    {"PU3", "30", "4"},
                    {"PU4", "12", "1"},
                    {"PU5", "18", "2"},
                    {"PU6", "22", "3"}},
                   true,
                   0,
                   true,
                   [](const std::string& text) {
                       std::string secondary;
                       for (int s = 0; s < 15; ++s) {
                           secondary += "S 5 1\n";
                       }
                       const auto read =
                           datasources::readThreeStageUnitFiles(text, secondary, 6, "p", "s");
                       Outcome out = failed(read);
                       if (read) {
                           for (const auto& u : read->primary) {
                               out.records.push_back({static_cast<double>(u.universe),
                                                      static_cast<double>(u.sample)});
                           }
                       }
                       return out;
                   }});
    all.push_back({"three-stage secondary unit file",
                   {{"S1", "120.50", "3"},
                    {"S2", "80.25", "2"},
                    {"S3", "99.99", "4"},
                    {"S4", "12.40", "1"},
                    {"S5", "18.00", "2"},
                    {"S6", "22.75", "3"}},
                   true,
                   1,
                   true,
                   [](const std::string& text) {
                       const auto read =
                           datasources::readThreeStageUnitFiles("PU 100 6\n", text, 1, "p", "s");
                       Outcome out = failed(read);
                       if (read) {
                           for (const auto& u : read->secondary) {
                               out.records.push_back({u.universe, static_cast<double>(u.sample)});
                           }
                       }
                       return out;
                   }});
    all.push_back({"RHC two-stage primary unit file",
                   {{"North Clinic", "12", "4", "4500.50", "9000.25", "3"},
                    {"South Clinic", "8", "2", "3200.00", "9000.25", "3"},
                    {"West Hospital", "20", "5", "1200.75", "9000.25", "3"},
                    {"Hill Centre", "4", "1", "1250.10", "5100.00", "2"},
                    {"River Clinic", "9", "3", "3900.99", "5100.00", "2"},
                    {"Lake Centre", "7", "2", "2750.40", "2750.40", "1"}},
                   true,
                   3,
                   true,
                   [](const std::string& text) {
                       const auto read = datasources::readRhcPrimaryUnitText(text, 6);
                       Outcome out = failed(read);
                       if (read) {
                           for (const auto& u : *read) {
                               out.records.push_back(
                                   {static_cast<double>(u.universe), static_cast<double>(u.sample),
                                    u.size, u.groupSize, static_cast<double>(u.groupCount)});
                           }
                       }
                       return out;
                   }});
    all.push_back({"RHC selection units",
                   {{"North Clinic", "12", "4500"},
                    {"South Clinic", "8", "3200"},
                    {"West Hospital", "20", "12000"},
                    {"Hill Centre", "4", "1250"},
                    {"River Clinic", "9", "3900"},
                    {"Lake Centre", "7", "2750"}},
                   false,
                   0,
                   false,
                   [](const std::string& text) {
                       const auto read = datasources::readRhcUnitText(text);
                       Outcome out = failed(read);
                       if (read) {
                           for (const auto& u : *read) {
                               out.records.push_back({static_cast<double>(u.subUnitCount), u.size});
                           }
                       }
                       return out;
                   }});
    all.push_back({"RHC attribute primary-unit file",
                   {{"North plant", "12", "3500.50", "9800.00", "3"},
                    {"South plant", "8", "1200.25", "9800.00", "3"},
                    {"East plant", "20", "5099.25", "9800.00", "3"},
                    {"Hill plant", "4", "1250.10", "5100.00", "2"},
                    {"River plant", "9", "3849.90", "5100.00", "2"},
                    {"Lake plant", "7", "2750.40", "2750.40", "1"}},
                   true,
                   2,
                   true,
                   [](const std::string& text) {
                       const auto read = appraisal::attribute::parseRhcPrimaryUnitFile(text, 6);
                       Outcome out = failed(read);
                       if (read) {
                           for (const auto& u : *read) {
                               out.records.push_back({static_cast<double>(u.secondaryUniverse),
                                                      u.size, u.groupSize,
                                                      static_cast<double>(u.groupUnits)});
                           }
                       }
                       return out;
                   }});
    all.push_back({"stratified cluster attribute file",
                   {{"Stratum A", "10", "2", "500"},
                    {"C1", "20", "2"},
                    {"C2", "25", "1"},
                    {"Stratum B", "8", "3", "300"},
                    {"C3", "15", "1"},
                    {"C4", "12", "2"},
                    {"C5", "30", "0"}},
                   true,
                   0,
                   true,
                   [](const std::string& text) {
                       const auto read = appraisal::attribute::parseClusterAttributeData(text);
                       Outcome out{{}, read.message};
                       for (const auto& s : read.strata) {
                           out.records.push_back({static_cast<double>(s.puUniverse),
                                                  static_cast<double>(s.puSample), s.suUniverse});
                           for (const auto& c : s.clusters) {
                               out.records.push_back({static_cast<double>(c.sampleSize),
                                                      static_cast<double>(c.meeting)});
                           }
                       }
                       return out;
                   }});
    all.push_back({"stratified cluster value file",
                   {{"Stratum A", "10", "2"},
                    {"C1", "20", "450.00"},
                    {"C2", "25", "120.50"},
                    {"Stratum B", "8", "3"},
                    {"C3", "15", "99.99"},
                    {"C4", "12", "1234.56"},
                    {"C5", "30", "75.25"}},
                   true,
                   2,
                   true,
                   [](const std::string& text) {
                       const auto read = appraisal::variable::readClusterText(text, 2);
                       Outcome out = failed(read);
                       if (read) {
                           for (const auto& s : read->strata) {
                               out.records.push_back(
                                   {s.universeClusters, static_cast<double>(s.sampleClusters)});
                               for (const auto& c : s.clusters) {
                                   out.records.push_back({c.itemsReviewed, c.value});
                               }
                           }
                       }
                       return out;
                   }});
    return all;
}

// A unit line's numbers as written.
std::vector<std::vector<double>> unitValues(const std::vector<std::vector<std::string>>& lines) {
    std::vector<std::vector<double>> records;
    for (const auto& fields : lines) {
        std::vector<double> values;
        for (std::size_t f = 1; f < fields.size(); ++f) {
            values.push_back(std::stod(fields[f]));
        }
        records.push_back(values);
    }
    return records;
}

std::vector<Perturbation> unitFamilies(const UnitReader& reader) {
    std::vector<Perturbation> out;
    const auto& clean = reader.lines;
    const auto refuse = [&](std::string what, std::vector<std::vector<std::string>> lines,
                            std::size_t line, std::string token, std::string reason = "") {
        out.push_back(
            {std::move(what), std::move(lines), line, std::move(token), std::move(reason), {}});
    };
    const auto read = [&](std::string what, std::vector<std::vector<std::string>> lines,
                          std::vector<std::vector<double>> values) {
        out.push_back({std::move(what), std::move(lines), 0, "", "", std::move(values)});
    };
    const auto insertBeforeLast = [](std::vector<std::string>& fields, const std::string& word) {
        fields.insert(fields.end() - 1, word);
    };
    // Credit marks among the numbers, after them, joined to one.
    for (const char* mark : {"Cr", "CR", "Cr.", "Credit", "(CR)", "DR", "Dr."}) {
        for (const std::size_t at : {std::size_t{1}, std::size_t{4}}) {
            auto lines = clean;
            insertBeforeLast(lines[at], mark);
            refuse(std::string("a credit mark before the last number: ") + mark, lines, at + 1,
                   mark, "credit or debit mark");
        }
        auto first = clean;
        first[3].insert(first[3].begin() + 1, mark);
        refuse(std::string("a credit mark before the first number: ") + mark, first, 4, mark,
               "credit or debit mark");
        auto after = clean;
        after[4].push_back(mark);
        refuse(std::string("a credit mark after the numbers: ") + mark, after, 5, mark,
               "credit or debit mark");
        auto joinedMark = clean;
        joinedMark[2].back() += mark;
        refuse(std::string("a credit mark joined to the last number: ") + mark, joinedMark, 3,
               joinedMark[2].back());
    }
    // A currency sign joined to one number only, before or after it: the file's one currency
    // where its numbers take marks, as in every data file; a code joined to a number ("USD1")
    // is refused everywhere.
    for (const std::string sign : {"$", "\xE2\x82\xAC", "\xC2\xA3", "USD"}) {
        auto lines = clean;
        lines[3].back() = sign + lines[3].back();
        auto after = clean;
        after[3].back() += sign;
        if (reader.marksRead && sign != "USD") {
            read("a currency joined to one number only: " + sign, lines, unitValues(clean));
            read("a currency joined after one number only: " + sign, after, unitValues(clean));
        } else {
            refuse("a currency joined to one number only: " + sign, lines, 4, "");
            refuse("a currency joined after one number only: " + sign, after, 4, "");
        }
    }
    // One currency on every line: read where the file's numbers take marks, refused at the first
    // line where they do not; another currency on one line refused at that line.
    for (const auto& [rule, other] :
         {std::pair<std::string, std::string>{"$", "\xE2\x82\xAC"}, {"\xE2\x82\xAC", "$"}}) {
        auto lines = clean;
        for (auto& fields : lines) {
            fields.back() = rule + fields.back();
        }
        if (reader.marksRead) {
            read("one currency sign joined to every last number: " + rule, lines,
                 unitValues(clean));
            lines[4].back() = other + clean[4].back();
            refuse("another currency sign on one line: " + other, lines, 5, "");
        } else {
            refuse("a currency sign where numbers are digits only: " + rule, lines, 1,
                   lines[0].back());
        }
    }
    for (const auto& [rule, other] :
         {std::pair<std::string, std::string>{"USD", "EUR"}, {"EUR", "CHF"}}) {
        auto lines = clean;
        for (auto& fields : lines) {
            fields.push_back(rule);
        }
        if (reader.marksRead) {
            read("one currency code after every line: " + rule, lines, unitValues(clean));
            lines[3].back() = other;
            refuse("another currency code on one line: " + other, lines, 4, other);
        } else {
            refuse("a currency code where numbers are digits only: " + rule, lines, 1, rule);
        }
    }
    // Balance words among or after the numbers; balance lines above the units.
    const char* const kBalance = "a balance brought or carried forward";
    for (const char* word : {"b/f", "c/f", "B/F", "Balance", "Bal.", "b/fwd"}) {
        auto after = clean;
        after[0].push_back(word);
        refuse(std::string("a balance word after the numbers: ") + word, after, 1, word, kBalance);
        auto among = clean;
        insertBeforeLast(among[2], word);
        refuse(std::string("a balance word among the numbers: ") + word, among, 3, word, kBalance);
    }
    for (const char* balance : {"Balance b/f 5000.00", "01/01/2024 Balance b/f 5,000.00"}) {
        auto lines = clean;
        lines.insert(lines.begin(), {balance});
        refuse(std::string("a balance line at the top: ") + balance, lines, 1, "");
    }
    // Totals lines and page lines between the units.
    for (const char* line : {"Total 1995.04", "TOTAL: 6 items 2290.70", "Page 2", "Page 2 of 3",
                             "Printed 12/31/2024 10:30", "- 2 -"}) {
        auto lines = clean;
        lines.insert(lines.begin() + 3, {line});
        refuse(std::string("a line between the units: ") + line, lines, 4, "");
    }
    // A totals or balance line written as a unit line: the word just before its numbers (a
    // word alone may be read for another kind of line, a stratum's, and refused as such).
    for (const auto& [name, word] : {std::pair<std::string, std::string>{"Total", ""},
                                     {"Grand Total", "Total"},
                                     {"TOTAL:", ""},
                                     {"Branch TOTAL:", "TOTAL:"},
                                     {"Ward subtotal", "subtotal"},
                                     {"Balance b/f", "b/f"},
                                     {"Opening Balance", "Balance"}}) {
        auto lines = clean;
        auto posing = clean[2];
        posing[0] = name;
        lines.insert(lines.begin() + 3, posing);
        refuse("a totals or balance line with a unit line's numbers: " + name, lines, 4, word);
    }
    // Identifiers that hold digits, as a unit's name may: read, the identifier being the text
    // left of the numbers.
    for (const char* name : {"3M Company", "7-Eleven Inc", "Ward 7 East", "Room 12"}) {
        auto lines = clean;
        lines[2][0] = name;
        read(std::string("an identifier with digits: ") + name, lines, unitValues(clean));
    }
    // Amounts as a spreadsheet's "General" format writes them, and one of more digits than the
    // program holds.
    if (reader.amountField != 0) {
        auto lines = clean;
        const char* const general[] = {"450", "89.9", ".25", "3456.", "1.0E+03", "1e3"};
        const double values[] = {450, 89.9, 0.25, 3456, 1000, 1000};
        auto expected = unitValues(clean);
        std::size_t g = 0;
        for (std::size_t i = 0; i < lines.size() && g < 6; ++i) {
            // A stratum line holds counts.
            if (lines[i].size() > reader.amountField && !lines[i][0].starts_with("Stratum")) {
                lines[i][reader.amountField] = general[g];
                expected[i][reader.amountField - 1] = values[g++];
            }
        }
        read("General-format amounts", lines, expected);
        auto inexact = clean;
        inexact[5][reader.amountField] = "1234567890123.456";
        refuse("an amount of more digits than the program holds", inexact, 6, "");
    }
    // Indentation by blanks and Tabs in turn.
    {
        auto lines = clean;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i][0] = (i % 2 == 0 || !reader.tabs ? "   " : "\t") + lines[i][0];
        }
        read("indentation by blanks and Tabs in turn", lines, unitValues(clean));
    }
    return out;
}

// Each family above through every reader of unit lines: read as meant, or refused at its own
// line, quoting the token and saying what is wrong where the family says.
TEST(ColumnReaderFamilies, EveryUnitLineReaderReadsEachLineAsMeantOrRefusesItAtItsLine) {
    for (const UnitReader& reader : unitReaders()) {
        for (const char* blank : {" ", "\t"}) {
            if (std::string(blank) == "\t" && !reader.tabs) {
                continue;
            }
            for (const Perturbation& p : unitFamilies(reader)) {
                expectReadOrRefused(reader.read, reader.name, p, blank);
            }
        }
    }
}

} // namespace
