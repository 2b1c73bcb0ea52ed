// The attribute sample-size search reproduces a stored table of its own earlier results: 1,225
// cases (the form's edges and random inputs over its whole range, every level) recorded before
// the probability questions were answered from bounds instead of term-by-term sums.  Recipe:
// tests/samplesize/tools/record_attribute_sizes.cpp, run on the search as it was then.
#include "samplesize/attribute_search.h"
#include "support/core/file_contents.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

using namespace tolvane::samplesize;

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

template <class T> T number(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc()) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

} // namespace

TEST(AttributeSizeIdentity, EveryStoredCaseGivesTheStoredResult) {
    const auto lines = tolvane::test_support::readLines(std::string(TOLVANE_FIXTURES_DIR) +
                                                        "/samplesize/attribute-sizes-identity.txt");
    ASSERT_GE(lines.size(), 1000u);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::vector<std::string> fields = split(line, ';');
        ASSERT_EQ(fields.size(), 10u);
        AttributeSearchInputs inputs;
        inputs.universe = number<std::int32_t>(fields[0]);
        inputs.ratePercent = number<double>(fields[1]);
        inputs.rangePercent = number<double>(fields[2]);
        ASSERT_EQ(fields[3].size(), 4u);
        for (std::size_t level = 0; level < 4; ++level) {
            inputs.levels[level] = fields[3][level] == '1';
        }
        const AttributeSearchResult result = attributeSampleSizeSearch(inputs);
        for (std::size_t level = 0; level < 4; ++level) {
            EXPECT_EQ(result.sizes[level], number<std::int32_t>(fields[4 + level]))
                << "level " << level;
        }
        EXPECT_EQ(result.underThirty, fields[8] == "1");
        EXPECT_EQ(result.diagnostics,
                  fields[9].empty() ? std::vector<std::string>{} : split(fields[9], '|'));
    }
}
