// A totals line is told by its amounts however long the file above it: the sums over many
// amounts with cents are kept to the written cent, and start again at each group.
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::datasources {
namespace {

struct Outcome {
    std::size_t values = 0;
    std::string error;
};

Outcome freeForm(const std::string& text) {
    FreeFormTextReader reader(text, false);
    const auto all = test_support::readAllRecords(reader);
    return {all.records.size(), all.error};
}

Outcome columnOfOne(const std::string& text) {
    MultiColumnTextReader reader(text, {1, 1, std::nullopt});
    const auto all = test_support::readAllRecords(reader);
    return {all.records.size(), all.error};
}

Outcome probe(const std::string& text) {
    Outcome out;
    if (const auto failure = readProbeText(text, [&](double) { ++out.values; }))
        out.error = failure->message;
    return out;
}

std::string repeated(const std::string& line, std::size_t times) {
    std::string text;
    text.reserve(line.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += line;
    return text;
}

// 100,000 amounts of 0.10 sum to 10,000.00 exactly; added one after another in binary they
// come to 9,999.99999998..., two parts in a million million off, beyond the closeness a sum
// is judged by.  The total under them is refused by every reader; one cent off, it is an item.
TEST(LongFileSums, ATotalUnderAHundredThousandAmountsIsToldByEveryReader) {
    const std::string items = repeated("0.10\n", 100'000);
    const struct {
        const char* name;
        Outcome (*read)(const std::string&);
    } readers[] = {{"free-form", freeForm}, {"column of one value", columnOfOne}, {"probe", probe}};
    for (const auto& reader : readers) {
        const Outcome total = reader.read(items + "10000.00\n");
        EXPECT_NE(total.error.find("Line 100001 "), std::string::npos)
            << reader.name << ": " << total.error;
        EXPECT_NE(total.error.find("\"10000.00\""), std::string::npos) << reader.name;
        const Outcome centOff = reader.read(items + "10000.01\n");
        EXPECT_EQ(centOff.error, "") << reader.name;
        EXPECT_EQ(centOff.values, 100'001u) << reader.name;
    }
}

// The sums start again after a group marker (a number above 3E32, as between strata): a line
// under a group that equals that group's sum is its subtotal, and one that equals the sum since
// the file's start, not the group's, is an item.
TEST(LongFileSums, TheSumsStartAgainAtEachGroup) {
    const std::string first = "100.00\n200.00\n300.00\n3E33\n";
    const struct {
        const char* what;
        std::string text;
        std::size_t refusedAt; // 0: read
    } cases[] = {
        // 50 + 60 + 70 = 180.
        {"the group's sum", first + "50.00\n60.00\n70.00\n180.00\n", 8},
        // 100 + 200 + 300 + 50 + 60 + 70 = 780: the whole file's, not the group's.
        {"the file's sum", first + "50.00\n60.00\n70.00\n780.00\n", 0},
    };
    for (const auto& c : cases) {
        const Outcome out = freeForm(c.text);
        if (c.refusedAt == 0) {
            EXPECT_EQ(out.error, "") << c.what;
        } else {
            EXPECT_NE(out.error.find("Line " + std::to_string(c.refusedAt) + " "),
                      std::string::npos)
                << c.what << ": " << out.error;
        }
    }
}

} // namespace
} // namespace tolvane::datasources
