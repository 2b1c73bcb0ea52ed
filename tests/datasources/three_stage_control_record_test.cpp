// A control record above the units of a three-stage unit file, a first line whose two counts are
// the sums of those of every unit line after it, is refused at its line as a column file's is,
// also where the sample's count of units stops before the file's last unit line.  The sums are
// worked by hand in each case.
#include "datasources/three_stage_units.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using namespace tolvane::datasources;

const std::string kControl = ", the sum of the counts of the lines after it: a control record, "
                             "which is not a unit; leave control records and totals out of the "
                             "units.";

// `count` secondary unit lines of 4 units each, 1 sampled.
std::string secondaryLines(std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        text += "S" + std::to_string(k + 1) + " 4 1\n";
    }
    return text;
}

TEST(ThreeStageControlRecord, AFirstPrimaryLineThatSumsTheOthersIsRefused) {
    // 20 + 25 + 15 = 60 units in the universes, 4 + 5 + 3 = 12 sampled.
    const std::string units = "PU1 20 4\nPU2 25 5\nPU3 15 3\n";
    const std::string refusal = "The program cannot open your input file.  Line 1 of your primary "
                                "unit file \"pu.txt\" holds \"60\"" +
                                kControl;
    struct Case {
        const char* what;
        std::string primary;
        long n;
        std::string message;
    };
    const Case cases[] = {
        {"the sample's count takes in every line", "All units 60 12\n" + units, 4, refusal},
        // The third unit stands past the three lines the sample takes: it is summed all the same.
        {"the sample's count stops before the last unit", "All units 60 12\n" + units, 3, refusal},
        {"under a heading", "Unit Universe Sample\nAll units 60 12\n" + units, 4,
         "The program cannot open your input file.  Line 2 of your primary unit file \"pu.txt\" "
         "holds \"60\"" +
             kControl},
    };
    for (const Case& c : cases) {
        const auto read =
            readThreeStageUnitFiles(c.primary, secondaryLines(40), c.n, "/x/pu.txt", "/x/su.txt");
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.error(), c.message) << c.what;
    }
}

TEST(ThreeStageControlRecord, AFirstSecondaryLineThatSumsTheOthersIsRefused) {
    // Two primary units sample 2 + 2 = 4 secondary lines; the fifth, past them, is summed too:
    // 10 + 6 + 12 + 6 = 34 units, 3 + 2 + 2 + 1 = 8 sampled.
    const auto read = readThreeStageUnitFiles("PU1 20 2\nPU2 25 2\n",
                                              "All 34 8\nS1 10 3\nS2 6 2\nS3 12 2\nS4 6 1\n", 2,
                                              "pu.txt", "su.txt");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "The program cannot open your input file.  Line 1 of your secondary "
                            "unit file \"su.txt\" holds \"34\"" +
                                kControl);
}

TEST(ThreeStageControlRecord, FirstLinesThatSumNothingAreUnits) {
    struct Case {
        const char* what;
        std::string primary;
        long n;
        std::size_t sampled; // the secondary lines the units sample
    };
    const Case cases[] = {
        // 4 + 5 + 3 = 12, not 11.
        {"one count off the sums", "PU0 60 11\nPU1 20 4\nPU2 25 5\nPU3 15 3\n", 4, 23},
        // Two units after it: 20 + 25 = 45 and 4 + 5 = 9 are everyday counts.
        {"two units after it", "PU0 45 9\nPU1 20 4\nPU2 25 5\n", 3, 18},
        // The sums stand last, past the units the sample takes: ignored as every further line.
        {"a totals line after the units", "PU1 20 4\nPU2 25 5\nPU3 15 3\nAll 60 12\n", 3, 12},
    };
    for (const Case& c : cases) {
        const auto read =
            readThreeStageUnitFiles(c.primary, secondaryLines(c.sampled), c.n, "pu.txt", "su.txt");
        ASSERT_TRUE(read) << c.what << ": " << read.error();
        EXPECT_EQ(read->primary.size(), static_cast<std::size_t>(c.n)) << c.what;
        EXPECT_EQ(read->secondary.size(), c.sampled) << c.what;
    }
}

} // namespace
