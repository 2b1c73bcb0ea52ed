// A no-break space groups thousands only as a blank-free grouping would: one to three digits,
// then groups of exactly three.  The column file of one value and the probe read such an amount
// whole and refuse four digits before it or a group of two after a first group.
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tolvane::datasources {
namespace {

const std::string kNoBreak = "\xC2\xA0";

struct Outcome {
    std::vector<double> values;
    std::string error;
};

Outcome columnOfOne(const std::string& text) {
    MultiColumnTextReader reader(text, {1, 1, std::nullopt});
    const auto all = test_support::readAllRecords(reader);
    Outcome out{{}, all.error};
    for (const auto& record : all.records)
        out.values.insert(out.values.end(), record.begin(), record.end());
    return out;
}

Outcome probe(const std::string& text) {
    Outcome out;
    if (const auto failure = readProbeText(text, [&](double v) { out.values.push_back(v); }))
        out.error = failure->message;
    return out;
}

TEST(NoBreakSpaceGroups, OnlyGroupsOfThreeAfterAFirstOfOneToThreeDigitsMakeOneAmount) {
    // The lines after the first: 5,500.00 and 3,100.25, grouped alike; their first groups do
    // not run on from line to line as item numbers do (1, 2, 3), which would leave untold
    // whether the spaces part item numbers.
    const std::string rest = "5" + kNoBreak + "500.00\n3" + kNoBreak + "100.25\n";
    const struct {
        const char* what;
        std::string first;          // line 1
        std::optional<double> read; // its amount, or nothing where line 1 is refused
    } cases[] = {
        {"one digit, then a group", "1" + kNoBreak + "234.50", 1234.50},
        {"two digits, then a group", "12" + kNoBreak + "345.00", 12345.00},
        {"three digits, then two groups", "123" + kNoBreak + "456" + kNoBreak + "789.00",
         123456789.00},
        {"four digits before it", "1234" + kNoBreak + "567.00", std::nullopt},
        {"a group of two after a first group", "1" + kNoBreak + "23" + kNoBreak + "567.00",
         std::nullopt},
        {"a group of four after a first group", "1" + kNoBreak + "2345" + kNoBreak + "567.00",
         std::nullopt},
        {"a group of two after two groups", "12" + kNoBreak + "345" + kNoBreak + "67.00",
         std::nullopt},
    };
    const struct {
        const char* name;
        Outcome (*read)(const std::string&);
    } readers[] = {{"column of one value", columnOfOne}, {"probe", probe}};
    for (const auto& c : cases) {
        for (const auto& reader : readers) {
            const Outcome out = reader.read(c.first + "\n" + rest);
            if (c.read) {
                EXPECT_EQ(out.error, "") << c.what << " (" << reader.name << ")";
                EXPECT_EQ(out.values, (std::vector<double>{*c.read, 5500.00, 3100.25}))
                    << c.what << " (" << reader.name << ")";
            } else {
                EXPECT_NE(out.error.find("Line 1 holds"), std::string::npos)
                    << c.what << " (" << reader.name << "): " << out.error;
            }
        }
    }
}

} // namespace
} // namespace tolvane::datasources
