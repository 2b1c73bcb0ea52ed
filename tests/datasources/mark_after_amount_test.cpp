// A Debit or Credit word alone after an amount is refused by its own rule wherever it stands and
// whatever the other lines hold: every reader (the free-form reader with item numbers or amounts
// alone, examined and audited values, the probe, the column files of one value and of an item
// number and an amount) refuses the first line that holds one, the word quoted and named as a
// credit or debit mark, whether the other lines hold the same word, another or none, and whether
// the line stands among the first lines or after them.
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace tolvane::datasources {
namespace {

std::string freeFormError(const std::string& text) {
    FreeFormTextReader reader(text, false);
    return test_support::readAllRecords(reader).error;
}

std::string probeError(const std::string& text) {
    const auto failure = readProbeText(text, [](double) {});
    return failure ? failure->message : "";
}

std::string columnError(const std::string& text) {
    MultiColumnTextReader reader(text, {1, 1, std::nullopt});
    return test_support::readAllRecords(reader).error;
}

std::string auditedError(const std::string& text) {
    FreeFormTextReader reader(text, true);
    return test_support::readAllRecords(reader).error;
}

std::string itemColumnError(const std::string& text) {
    MultiColumnTextReader reader(text, {2, 2, std::nullopt});
    return test_support::readAllRecords(reader).error;
}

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

TEST(MarkAfterAmount, TheFirstCreditOrDebitWordIsRefusedTrulyByEveryReader) {
    const std::string asMark = "\", a credit or debit mark, which the program does not read as a "
                               "sign; write credits with a minus sign in front (-450.00) and "
                               "leave the mark out.";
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
    const struct {
        const char* name;
        Layout layout;
        std::function<std::string(const std::string&)> error;
    } readers[] = {{"free-form, item numbers", Layout::ItemNumber, freeFormError},
                   {"free-form, amounts alone", Layout::AmountAlone, freeFormError},
                   {"free-form, examined and audited", Layout::ItemTwoValues, auditedError},
                   {"probe", Layout::AmountAlone, probeError},
                   {"column file of one value", Layout::AmountAlone, columnError},
                   {"column file of item and amount", Layout::ItemNumber, itemColumnError}};
    for (const auto& c : cases) {
        for (const auto& reader : readers) {
            const std::string error = reader.error(fileOf(c.marks, reader.layout));
            const std::string line =
                "Line " + std::to_string(c.line) + " holds \"" + std::string(c.holds);
            EXPECT_NE(error.find(line + asMark), std::string::npos)
                << c.what << " (" << reader.name << "): " << error;
        }
    }
}

} // namespace
} // namespace tolvane::datasources
