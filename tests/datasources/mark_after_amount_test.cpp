// A Debit or Credit word alone after an amount is refused by its own rule wherever it stands and
// whatever the other lines hold: every reader (the free-form reader with item numbers or amounts
// alone, examined and audited values, the probe, the column files of one value and of an item
// number and an amount) refuses the first line that holds one, the word quoted and named as a
// credit or debit mark, whether the other lines hold the same word, another or none, and whether
// the line stands among the first lines or after them.  So is such a word alone on the line
// after an amount; a line of several words, and a heading word above the first amount, still read.
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::datasources {
namespace {

// How a data line begins: its amount, its item number, or its item number and the amount twice
// (examined and audited).
enum class Layout { AmountAlone, ItemNumber, ItemTwoValues };

// After amounts 100.00, 200.00 ...: `marks` (D "Debit", C "Credit", c "CR", d "DR", - nothing).
std::string fileOf(const std::string& marks, Layout layout) {
    std::string text;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const std::string amount = std::to_string(100 * (k + 1)) + ".00";
        text += (layout == Layout::AmountAlone ? std::string() : std::to_string(k + 1) + " ") +
                amount + (layout == Layout::ItemTwoValues ? " " + amount : std::string()) +
                (marks[k] == 'D'   ? " Debit"
                 : marks[k] == 'C' ? " Credit"
                 : marks[k] == 'c' ? " CR"
                 : marks[k] == 'd' ? " DR"
                                   : "") +
                "\n";
    }
    return text;
}

// `count` lines, line `at` (from 1) holding `mark` (as fileOf spells it) and the others nothing.
std::string oneAmong(std::size_t count, std::size_t at, char mark) {
    std::string marks(count, '-');
    marks[at - 1] = mark;
    return marks;
}

// The values a reader gives of a file, or its refusal.
struct Read {
    std::vector<double> values;
    std::string error;
};

Read recordsOf(SampleRecordSource& reader) {
    const auto all = test_support::readAllRecords(reader);
    Read read{{}, all.error};
    for (const auto& record : all.records) {
        read.values.insert(read.values.end(), record.begin(), record.end());
    }
    return read;
}

Read freeFormRead(const std::string& text, bool audited) {
    FreeFormTextReader reader(text, audited);
    return recordsOf(reader);
}

Read columnRead(const std::string& text, int width) {
    MultiColumnTextReader reader(text, {width, width, std::nullopt});
    return recordsOf(reader);
}

Read probeRead(const std::string& text) {
    Read read;
    const auto failure = readProbeText(text, [&](double v) { read.values.push_back(v); });
    read.error = failure ? failure->message : "";
    return read;
}

// Every reader of amounts, each with the layout of the lines it reads.
struct AmountReader {
    const char* name;
    Layout layout;
    std::function<Read(const std::string&)> read;
};
const AmountReader kReaders[] = {
    {"free-form, item numbers", Layout::ItemNumber,
     [](const std::string& t) { return freeFormRead(t, false); }},
    {"free-form, amounts alone", Layout::AmountAlone,
     [](const std::string& t) { return freeFormRead(t, false); }},
    {"free-form, examined and audited", Layout::ItemTwoValues,
     [](const std::string& t) { return freeFormRead(t, true); }},
    {"probe", Layout::AmountAlone, probeRead},
    {"column file of one value", Layout::AmountAlone,
     [](const std::string& t) { return columnRead(t, 1); }},
    {"column file of item and amount", Layout::ItemNumber,
     [](const std::string& t) { return columnRead(t, 2); }},
};

// `lines` with `line` put after its first `after` lines.
std::string withLineAfter(const std::string& lines, std::size_t after, const std::string& line) {
    std::size_t cut = 0;
    for (std::size_t k = 0; k < after; ++k) {
        cut = lines.find('\n', cut) + 1;
    }
    return lines.substr(0, cut) + line + "\n" + lines.substr(cut);
}

const std::string kAsMark = "\", a credit or debit mark, which the program does not read as a "
                            "sign; write credits with a minus sign in front (-450.00) and leave "
                            "the mark out.";

TEST(MarkAfterAmount, TheFirstCreditOrDebitWordIsRefusedTrulyByEveryReader) {
    const struct {
        const char* what;
        std::string marks;
        std::size_t line;  // the line refused
        const char* holds; // its word
    } cases[] = {
        {"Debit, Credit, Debit, Debit", "DCDD", 1, "Debit"},
        {"the same word on every line", "DDDD", 1, "Debit"},
        {"exactly half, the second half", "--DD", 3, "Debit"},
        {"the second line alone", "-C--", 2, "Credit"},
        {"the first line alone", "C---", 1, "Credit"},
        {"the last line alone", "---D", 4, "Debit"},
        {"exactly half, the first half", "CC--", 1, "Credit"},
        {"one line in sixteen", "-------C--------", 8, "Credit"},
        {"the second line, other words after it", "-CDD", 2, "Credit"},
        {"the third line, most lines after it", "--CDDD", 3, "Credit"},
        {"CR on the third line alone", "--c-", 3, "CR"},
        {"DR on the first line alone", "d---", 1, "DR"},
        {"CR on the last of sixteen lines", oneAmong(16, 16, 'c'), 16, "CR"},
        {"Credit on the last of sixteen lines", oneAmong(16, 16, 'C'), 16, "Credit"},
        {"Credit on the first line after sixteen", oneAmong(20, 17, 'C'), 17, "Credit"},
        {"DR on line 18 of twenty", oneAmong(20, 18, 'd'), 18, "DR"},
        {"Debit on the last of twenty lines", oneAmong(20, 20, 'D'), 20, "Debit"},
        {"every other line from line 17", std::string(16, '-') + "C-C-", 17, "Credit"},
    };
    for (const auto& c : cases) {
        for (const auto& reader : kReaders) {
            const std::string error = reader.read(fileOf(c.marks, reader.layout)).error;
            const std::string line =
                "Line " + std::to_string(c.line) + " holds \"" + std::string(c.holds);
            EXPECT_NE(error.find(line + kAsMark), std::string::npos)
                << c.what << " (" << reader.name << "): " << error;
        }
    }
}

// A credit or debit word alone on the line after its amount: refused at the word's line by
// every reader, the word quoted as written, as it is after its amount on one line.  Above the
// first amount it heads the amounts as credits (or debits), in the singular or the plural, and is
// refused there too.
TEST(MarkAfterAmount, ACreditOrDebitWordAloneOnALineIsRefusedByEveryReader) {
    const struct {
        const char* what;
        std::size_t amounts; // data lines, amounts 100.00, 200.00 ...
        std::size_t after;   // the word stands after this data line
        const char* word;
        std::size_t line; // the line refused
    } cases[] = {
        {"CR on line 2", 4, 1, "CR", 2},
        {"Cr on line 2", 4, 1, "Cr", 2},
        {"Credit on line 2", 4, 1, "Credit", 2},
        {"DR on line 3", 4, 2, "DR", 3},
        {"Debit on line 2", 4, 1, "Debit", 2},
        {"(CR) on line 2", 4, 1, "(CR)", 2},
        {"CR., its point kept", 4, 1, "CR.", 2},
        {"Credit on the last line", 4, 4, "Credit", 5},
        {"CR on the last line of one amount", 1, 1, "CR", 2},
        {"CR after line 16", 20, 16, "CR", 17},
        {"Debit on the last of twenty-one lines", 20, 20, "Debit", 21},
        {"Credit above the first amount", 3, 0, "Credit", 1},
        {"Credits above the first amount", 3, 0, "Credits", 1},
        {"DEBITS above the only amount", 1, 0, "DEBITS", 1},
        {"Haben above the first amount", 3, 0, "Haben", 1},
    };
    for (const auto& c : cases) {
        for (const auto& reader : kReaders) {
            const std::string error =
                reader
                    .read(withLineAfter(fileOf(std::string(c.amounts, '-'), reader.layout), c.after,
                                        c.word))
                    .error;
            const std::string expected =
                "Line " + std::to_string(c.line) + " holds \"" + std::string(c.word) + kAsMark;
            EXPECT_NE(error.find(expected), std::string::npos)
                << c.what << " (" << reader.name << "): " << error;
        }
    }
}

// A line of several words, credit or debit words among them, above the amounts or between them,
// and a one-word heading that names no credits above the first amount, still read: 100.00 +
// 200.00 + 300.00 = 600.00 (each twice for examined and audited values: 1,200.00).
TEST(MarkAfterAmount, LinesOfSeveralWordsAndAHeadingWordStillRead) {
    const struct {
        const char* what;
        const char* line;
        std::size_t after; // data lines above it
    } cases[] = {
        {"Debit Credit heading", "Debit Credit", 0},
        {"Debit  Credit heading, two spaces", "Debit  Credit", 0},
        {"Item Amount Credit heading", "Item Amount Credit", 0},
        {"Amount alone above the first amount", "Amount", 0},
        {"Creditor alone above the first amount", "Creditor", 0},
        {"Credit note between amounts", "Credit note", 1},
        {"Debit Credit after the last amount", "Debit Credit", 3},
    };
    for (const auto& c : cases) {
        for (const auto& reader : kReaders) {
            const Read read =
                reader.read(withLineAfter(fileOf("---", reader.layout), c.after, c.line));
            EXPECT_EQ(read.error, "") << c.what << " (" << reader.name << ")";
            double sum = 0.0;
            for (const double v : read.values) {
                sum += v;
            }
            EXPECT_DOUBLE_EQ(sum, reader.layout == Layout::ItemTwoValues ? 1200.00 : 600.00)
                << c.what << " (" << reader.name << ")";
        }
    }
}

} // namespace
} // namespace tolvane::datasources
