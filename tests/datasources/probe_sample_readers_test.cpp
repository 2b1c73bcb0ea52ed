// The probe sample's readers hand over their values in reading order, and stop where the source
// says: the estimates themselves are tested in tests/samplesize/probe_sample_input_test.cpp.
#include "datasources/probe_sample_readers.h"

#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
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

// A probe text file is read as a stream, not whole: a file of the most values a probe holds, with
// values written long enough to take it past what a whole-file read keeps, is read to its end,
// and one value more is refused with the probe's own message.
TEST(ProbeSampleReaders, ATextFileLongerThanAWholeReadIsReadToTheProbesLimit) {
    tolvane::test_support::TemporaryFolder folder;
    const std::string value = "1234567.8900000000000\n"; // 22 bytes: 500,000 of them are 11 MB
    const auto write = [&](const std::string& name, std::int64_t count) {
        const std::string path = (folder.path() / name).string();
        std::ofstream out(path);
        for (std::int64_t i = 0; i < count; ++i) {
            out << value;
        }
        return path;
    };
    std::int64_t read = 0;
    EXPECT_FALSE(readProbeTextFile(write("full.txt", kMaxProbeValues), [&](double) { ++read; }));
    EXPECT_EQ(read, kMaxProbeValues);

    const auto refused = readProbeTextFile(write("over.txt", kMaxProbeValues + 1), [](double) {});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, kTooManyProbeValues);
}
