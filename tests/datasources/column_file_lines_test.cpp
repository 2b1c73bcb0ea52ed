// A column file's lines are held to what every data line shares, never to what most of them hold:
// where some line holds one record, the file is written one record a line and the first line
// that holds more or fewer numbers is refused at its own line, quoting what it holds, wherever it
// stands and however many lines are like it, unless every record, read across the line ends,
// begins a line (a record split over two lines); where no line holds one record, the records run
// over the lines.  Plain files, every line alike, read.
#include "datasources/multi_column_text_reader.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tolvane;

// Sixteen lines "k 1k0.25" (k = 1 ... 16), the lines `odd` picks holding a third number, "7".
// Their amounts: 16 x 0.25 + 10 x (1 + ... + 16) + 100 x 16 = 4 + 1,360 + 1,600 = 2,964.
std::string sixteen(const std::function<bool(std::size_t)>& odd) {
    std::string text;
    for (std::size_t k = 1; k <= 16; ++k) {
        text += std::to_string(k) + " " + std::to_string(100 + 10 * k) + ".25" +
                (odd(k) ? " 7" : "") + "\n";
    }
    return text;
}

struct Case {
    std::string name;
    int columns = 2;
    std::string text;
    // Read: the count of records and the sum of their amounts, by hand; refused: its line and
    // words of the sentence.
    std::size_t count = 0;
    double sum = 0.0;
    std::size_t line = 0;
    std::string words;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::vector<Case> cases() {
    const std::string third =
        "holds 3 numbers where the data lines hold 2 numbers; its 3rd is \"7\"";
    return {
        {"every line alike", 2, sixteen([](std::size_t) { return false; }), 16, 2964.0, 0, ""},
        {"the first line", 2, sixteen([](std::size_t k) { return k == 1; }), 0, 0.0, 1, third},
        {"the last line", 2, sixteen([](std::size_t k) { return k == 16; }), 0, 0.0, 16, third},
        {"one line in sixteen", 2, sixteen([](std::size_t k) { return k == 8; }), 0, 0.0, 8, third},
        {"exactly half of the lines", 2, sixteen([](std::size_t k) { return k <= 8; }), 0, 0.0, 1,
         third},
        // Nine of sixteen: no share of the lines makes them the file's.
        {"more than half of the lines", 2, sixteen([](std::size_t k) { return k <= 9; }), 0, 0.0, 1,
         third},
        {"every other line", 2, sixteen([](std::size_t k) { return k % 2 == 0; }), 0, 0.0, 2,
         third},
        // One value a line, a line of two: refused there, wherever it stands.
        {"a line of two among one value a line", 1, "100.00\n200.00 5\n300.00\n", 0, 0.0, 2,
         "holds 2 numbers where the data lines hold 1 number"},
        // One line of one record reads: 100.00.
        {"one line", 2, "1 100.00\n", 1, 100.0, 0, ""},
        // No line holds a record: records over two lines, 100 + 200 + 300 = 600.
        {"no line holds a record", 2, "1\n100.00\n2\n200.00\n3\n300.00\n", 3, 600.0, 0, ""},
        // One line holds a record, the next one runs over two lines, each record beginning a
        // line: read across the line ends, 100 + 200 = 300.
        {"one record a line, then one over two", 3, "1 100.00 95.50\n2 200.00\n190.00\n", 2, 300.0,
         0, ""},
        // A record that would begin in the middle of a line: refused at the first line that
        // differs.
        {"a record beginning inside a line", 3,
         "1 100.00 95.50\n2 200.00 190.00\n3 300.00\n4 280.00 270.00\n", 0, 0.0, 3,
         "holds 2 numbers where the data lines hold 3 numbers: \"3 300.00\"."},
        {"the last line short", 2, "1 100.00\n2 200.00\n3\n", 0, 0.0, 3,
         "holds 1 number where the data lines hold 2 numbers: \"3\"."},
    };
}

class ColumnFileLines : public ::testing::TestWithParam<Case> {};

TEST_P(ColumnFileLines, EveryLineHeldToWhatTheDataLinesShare) {
    const Case& c = GetParam();
    datasources::MultiColumnTextReader reader(c.text,
                                              {c.columns, std::min(c.columns, 2), std::nullopt});
    const auto all = test_support::readAllRecords(reader);
    if (c.line == 0) {
        ASSERT_EQ(all.error, "");
        ASSERT_EQ(all.records.size(), c.count);
        double sum = 0.0;
        for (const auto& record : all.records) {
            sum += record.front();
        }
        EXPECT_NEAR(sum, c.sum, 1e-6);
        return;
    }
    EXPECT_NE(all.error.find("  Line " + std::to_string(c.line) + " " + c.words), std::string::npos)
        << all.error;
}

INSTANTIATE_TEST_SUITE_P(AtTheEdges, ColumnFileLines, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char ch : info.param.name) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

} // namespace
