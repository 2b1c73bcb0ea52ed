// A Debit or Credit word alone after an amount is refused by its own rule wherever it stands and
// whatever the other lines hold: every reader (the free-form reader with item numbers or amounts
// alone, the probe, the column file of one value) refuses the first line that holds one, the word
// quoted.  The free-form reader's sentence is true of that line: a word the data lines hold too
// is named as a credit or debit mark, one that differs from theirs as differing.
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

// After amounts 100.00, 200.00 ...: `marks` (D "Debit", C "Credit", - nothing).
std::string fileOf(const std::string& marks, bool itemNumbers) {
    std::string text;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        text += (itemNumbers ? std::to_string(k + 1) + " " : std::string()) +
                std::to_string(100 * (k + 1)) + ".00" +
                (marks[k] == 'D'   ? " Debit"
                 : marks[k] == 'C' ? " Credit"
                                   : "") +
                "\n";
    }
    return text;
}

TEST(MarkAfterAmount, TheFirstCreditOrDebitWordIsRefusedTrulyByEveryReader) {
    const std::string asMark = "\", a credit or debit mark, which the program does not read as a "
                               "sign; write credits with a minus sign in front (-450.00) and "
                               "leave the mark out.";
    const struct {
        const char* what;
        std::string marks;
        std::size_t line;           // the line refused
        const char* holds;          // its word
        std::string freeFormReason; // the free-form reader's words after the word
    } cases[] = {
        {"Debit, Credit, Debit, Debit", "DCDD", 1, "Debit", asMark},
        {"the same word on every line", "DDDD", 1, "Debit", asMark},
        {"exactly half, the second half", "--DD", 3, "Debit",
         "\" after its amount, where the data lines hold nothing after theirs"},
        {"the second line alone", "-C--", 2, "Credit",
         "\" after its amount, where the data lines hold nothing after theirs"},
        {"the first line alone", "C---", 1, "Credit",
         "\" after its amount, where the data lines hold nothing after theirs"},
        {"the last line alone", "---D", 4, "Debit",
         "\" after its amount, where the data lines hold nothing after theirs"},
        {"exactly half, the first half", "CC--", 1, "Credit", asMark},
        {"one line in sixteen", "-------C--------", 8, "Credit",
         "\" after its amount, where the data lines hold nothing after theirs"},
    };
    const struct {
        const char* name;
        bool itemNumbers;
        std::function<std::string(const std::string&)> error;
    } readers[] = {{"free-form, item numbers", true, freeFormError},
                   {"free-form, amounts alone", false, freeFormError},
                   {"probe", false, probeError},
                   {"column file of one value", false, columnError}};
    for (const auto& c : cases) {
        for (const auto& reader : readers) {
            const std::string error = reader.error(fileOf(c.marks, reader.itemNumbers));
            const std::string line =
                "Line " + std::to_string(c.line) + " holds \"" + std::string(c.holds);
            const bool freeForm = std::string(reader.name).starts_with("free-form");
            EXPECT_NE(error.find(line + (freeForm ? c.freeFormReason : asMark)), std::string::npos)
                << c.what << " (" << reader.name << "): " << error;
        }
    }
}

} // namespace
} // namespace tolvane::datasources
