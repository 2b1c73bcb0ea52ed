// A heading of words and a year or a period is one rule whatever its words: a word that holds a
// digit ("Q3", "H1", "P12") is a word, as "FY" is, so "Q3 2024" above the items passes as
// "FY 2024" does, in every reader that passes headings, and so does a fiscal year's period after
// it ("Q3 2023/24").  A line that begins with an item number ("3 2024.00") is still an item, and a
// number written as the amounts are, or followed by an amount, is still an amount.
#include "support/core/values_read.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tolvane::datasources {
namespace {

using Outcome = test_support::ValuesRead;
using test_support::freeFormValues;

struct Layout {
    const char* name;
    std::string items;          // the data lines
    std::vector<double> values; // as they are written
    std::function<Outcome(const std::string&)> read;
};

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all{
        {"amounts alone",
         "450.25\n312.50\n125.40\n98.10\n",
         {450.25, 312.50, 125.40, 98.10},
         [](const std::string& t) { return freeFormValues(t, false); }},
        {"item and amount",
         "1 450.25\n2 312.50\n3 125.40\n4 98.10\n",
         {450.25, 312.50, 125.40, 98.10},
         [](const std::string& t) { return freeFormValues(t, false); }},
        {"item, examined and audited",
         "1 450.25 450.25\n2 312.50 310.00\n3 125.40 125.40\n",
         {450.25, 450.25, 312.50, 310.00, 125.40, 125.40},
         [](const std::string& t) { return freeFormValues(t, true); }},
        {"probe sample",
         "450.25\n312.50\n125.40\n98.10\n",
         {450.25, 312.50, 125.40, 98.10},
         test_support::probeValues},
    };
    return all;
}

TEST(HeadingWordDigits, AWordWithADigitIsAWordOfTheHeading) {
    for (const char* heading :
         {"FY 2024", "Q3 2024", "H1 2024", "P12 2024", "Payments Q4 2023", "w52 2024",
          // A period of a fiscal year after the word with a digit, as after "FY".
          "FY 2023/24", "Q3 2023/24", "H1 2023/24", "Payments Q3 2023/24", "Q3 FY2024"}) {
        for (const Layout& layout : layouts()) {
            const Outcome out = layout.read(std::string(heading) + "\n" + layout.items);
            EXPECT_EQ(out.error, "") << heading << " above " << layout.name;
            EXPECT_EQ(out.values, layout.values) << heading << " above " << layout.name;
        }
    }
}

TEST(HeadingWordDigits, ANumberWrittenAsTheAmountsOrAfterAnItemNumberIsNoHeading) {
    // "3 2024.00" above items: item 3 of 2,024.00.
    EXPECT_EQ(freeFormValues("3 2024.00\n4 450.25\n5 312.50\n", false).values,
              (std::vector<double>{2024.00, 450.25, 312.50}));
    // "Q3 2024.00" is written as the amounts are: an amount, never a heading passed over.  Above
    // amounts alone it is refused at its line; above items, whose first numbers are item
    // numbers, it is no item either ("Q3" is a word): refused at its line, quoting "Q3".
    for (const Layout& layout : layouts()) {
        const Outcome out = layout.read("Q3 2024.00\n" + layout.items);
        EXPECT_NE(out.error.find("Line 1"), std::string::npos) << layout.name << ": " << out.error;
        EXPECT_EQ(out.values, std::vector<double>{}) << layout.name;
    }
    // A period followed by an amount is no heading: refused at its line by every reader.
    for (const Layout& layout : layouts()) {
        const Outcome out = layout.read("Q3 2023/24 450.00\n" + layout.items);
        EXPECT_NE(out.error.find("Line 1"), std::string::npos) << layout.name << ": " << out.error;
    }
    // Nor among the items, where no heading is passed over.
    for (const Layout& layout : layouts()) {
        const std::size_t second = layout.items.find('\n') + 1;
        const Outcome out = layout.read(layout.items.substr(0, second) + "Q3 2023/24\n" +
                                        layout.items.substr(second));
        EXPECT_NE(out.error.find("Line 2"), std::string::npos) << layout.name << ": " << out.error;
    }
    // A currency code or a credit word with digits is no word of a heading.
    for (const char* line : {"USD3 2024", "CR3 2024", "USD3 2023/24", "CR3 2023/24"}) {
        const Outcome out = freeFormValues(std::string(line) + "\n450.25\n312.50\n", false);
        EXPECT_NE(out.error.find("Line 1"), std::string::npos) << line << ": " << out.error;
    }
}

} // namespace
} // namespace tolvane::datasources
