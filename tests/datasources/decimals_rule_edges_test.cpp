// The decimals every amount of the first data lines is written with, all but one, make a rule
// that refuses an amount written with others; fewer than eight lines, or two lines that differ,
// make none.  The free-form reader, with item numbers or of amounts alone, and the probe hold it
// alike: one text, one answer.
#include "support/core/values_read.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tolvane::datasources {
namespace {

using Outcome = test_support::ValuesRead;

Outcome freeForm(const std::string& text) {
    return test_support::freeFormValues(text);
}

// Amounts of two decimals; the lines in `odd` (from 1) written with four, "312.1234".
struct File {
    std::string text;
    std::vector<double> values;
};

File fileOf(std::size_t lines, const std::set<std::size_t>& odd, bool itemNumbers) {
    File file;
    for (std::size_t line = 1; line <= lines; ++line) {
        const bool differs = odd.contains(line);
        file.text += (itemNumbers ? std::to_string(line) + " " : std::string()) +
                     (differs ? "312.1234" : std::to_string(100 + line) + ".25") + "\n";
        file.values.push_back(differs ? 312.1234 : 100.25 + static_cast<double>(line));
    }
    return file;
}

std::string refusal(std::size_t line) {
    return "Line " + std::to_string(line) +
           " holds \"312.1234\", an amount written with other decimals than the 2 that every "
           "amount of the data lines has; write it with its decimals, or leave the line out if "
           "it is not an item (a page number, a count).";
}

TEST(DecimalsRuleEdges, AllButOneOfEightLinesMakeTheRule) {
    const struct {
        const char* what;
        std::size_t lines;
        std::set<std::size_t> odd;
        std::size_t refusedAt; // 0: read as written
    } cases[] = {
        {"eight lines, the first differs", 8, {1}, 1},
        {"eight lines, one in the middle differs", 8, {5}, 5},
        {"eight lines, the last differs", 8, {8}, 8},
        {"sixteen lines, one differs", 16, {7}, 7},
        {"eight lines, two differ", 8, {2, 6}, 0},
        {"sixteen lines, two differ", 16, {1, 16}, 0},
        {"seven lines, one differs", 7, {3}, 0},
        {"two lines, one differs", 2, {2}, 0},
        {"two lines, the first differs", 2, {1}, 0},
        {"one line in sixteen differs, the last", 16, {16}, 16},
        {"sixteen lines, two in the middle differ", 16, {8, 9}, 0},
    };
    const struct {
        const char* name;
        bool itemNumbers;
        std::function<Outcome(const std::string&)> read;
    } readers[] = {
        {"free-form, item numbers", true, freeForm},
        {"free-form, amounts alone", false, freeForm},
        {"probe", false, test_support::probeValues},
    };
    for (const auto& c : cases) {
        for (const auto& reader : readers) {
            const File file = fileOf(c.lines, c.odd, reader.itemNumbers);
            const Outcome out = reader.read(file.text);
            if (c.refusedAt == 0) {
                EXPECT_EQ(out.error, "") << c.what << " (" << reader.name << ")";
                EXPECT_EQ(out.values, file.values) << c.what << " (" << reader.name << ")";
            } else {
                EXPECT_NE(out.error.find(refusal(c.refusedAt)), std::string::npos)
                    << c.what << " (" << reader.name << "): " << out.error;
            }
        }
    }
}

// Whole amounts make no rule: sixteen of them read, and so does one with cents among them.
TEST(DecimalsRuleEdges, WholeAmountsMakeNoRule) {
    for (const bool withCents : {false, true}) {
        for (const bool itemNumbers : {false, true}) {
            std::string text;
            std::vector<double> values;
            for (int line = 1; line <= 16; ++line) {
                const bool cents = withCents && line == 9;
                text += (itemNumbers ? std::to_string(line) + " " : std::string()) +
                        (cents ? "312.1234" : std::to_string(1000 + line)) + "\n";
                values.push_back(cents ? 312.1234 : 1000.0 + line);
            }
            const std::string what = std::string(withCents ? "one with decimals" : "all whole") +
                                     (itemNumbers ? ", item numbers" : ", amounts alone");
            const Outcome free = freeForm(text);
            EXPECT_EQ(free.error, "") << what;
            EXPECT_EQ(free.values, values) << what;
            if (!itemNumbers) {
                const Outcome probe = test_support::probeValues(text);
                EXPECT_EQ(probe.error, "") << what;
                EXPECT_EQ(probe.values, values) << what;
            }
        }
    }
}

} // namespace
} // namespace tolvane::datasources
