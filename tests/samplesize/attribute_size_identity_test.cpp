// The attribute sample-size search reproduces a stored table of its own earlier results: 1,225
// cases (the form's edges and random inputs over its whole range, every level) recorded before
// the probability questions were answered from bounds instead of term-by-term sums.  Recipe:
// tests/samplesize/tools/record_attribute_sizes.cpp, run on the search as it was then.
#include "samplesize/attribute_search.h"
#include "support/core/file_contents.h"
#include "support/core/stored_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolvane::samplesize;
using tolvane::test_support::splitFields;
using tolvane::test_support::storedNumber;

TEST(AttributeSizeIdentity, EveryStoredCaseGivesTheStoredResult) {
    const auto lines = tolvane::test_support::readLines(std::string(TOLVANE_FIXTURES_DIR) +
                                                        "/samplesize/attribute-sizes-identity.txt");
    ASSERT_GE(lines.size(), 1000u);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::vector<std::string> fields = splitFields(line, ';');
        ASSERT_EQ(fields.size(), 10u);
        AttributeSearchInputs inputs;
        inputs.universe = storedNumber<std::int32_t>(fields[0]);
        inputs.ratePercent = storedNumber<double>(fields[1]);
        inputs.rangePercent = storedNumber<double>(fields[2]);
        ASSERT_EQ(fields[3].size(), 4u);
        for (std::size_t level = 0; level < 4; ++level) {
            inputs.levels[level] = fields[3][level] == '1';
        }
        const AttributeSearchResult result = attributeSampleSizeSearch(inputs);
        for (std::size_t level = 0; level < 4; ++level) {
            EXPECT_EQ(result.sizes[level], storedNumber<std::int32_t>(fields[4 + level]))
                << "level " << level;
        }
        EXPECT_EQ(result.underThirty, fields[8] == "1");
        EXPECT_EQ(result.diagnostics,
                  fields[9].empty() ? std::vector<std::string>{} : splitFields(fields[9], '|'));
    }
}
