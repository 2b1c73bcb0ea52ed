// The probe sample's readers hand over their values in reading order, and stop where the source
// says: the estimates themselves are tested in tests/samplesize/probe_sample_input_test.cpp.
#include "datasources/probe_sample_readers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tolvane::datasources;

namespace {

std::string fixture(const std::string& name) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/samplesize/" + name;
}

} // namespace

TEST(ProbeSampleReaders, EverySourceHandsOverItsValuesInOrder) {
    std::vector<double> text;
    EXPECT_FALSE(readProbeTextFile(fixture("probe-byte-order-mark.txt"),
                                   [&](double v) { text.push_back(v); }));
    EXPECT_EQ(text, (std::vector<double>{10, 12, 14}));

    std::vector<double> table;
    EXPECT_FALSE(readProbeTable(fixture("probe-table.sqlite"), "Probe", "Amount",
                                [&](double v) { table.push_back(v); }));
    EXPECT_EQ(table, (std::vector<double>{10, 12, 14}));

    auto opened = openProbeWorkbook(fixture("probe-labels-line-numbers-20.xlsx"));
    ASSERT_TRUE(std::holds_alternative<ProbeWorkbook>(opened));
    std::vector<double> column;
    EXPECT_FALSE(readProbeWorkbook(*std::get<ProbeWorkbook>(opened).sheet, true, true, 3,
                                   [&](double v) { column.push_back(v); }));
    EXPECT_EQ(column, (std::vector<double>{100, 103, 106}));
}

TEST(ProbeSampleReaders, ValuesBeforeAFailureAreHandedOverAndTheRestAreNot) {
    std::vector<double> seen;
    const auto failure = readProbeTable(fixture("probe-null-in-record-2.sqlite"), "Probe", "Amount",
                                        [&](double v) { seen.push_back(v); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->end, ProbeEnd::EndRun);
    EXPECT_EQ(seen, (std::vector<double>{10}));
}
