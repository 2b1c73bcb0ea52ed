// The unit files of the RHC attribute appraisals are held to the unit sources' rules: a unit named
// by a totals word is refused by its word; a last line holding the sums of the units before it
// (a primary unit's secondary units, all the secondary units, all the primary units), named by no
// unit, is refused as their totals line; a first line holding the sums of those after it as a
// control record.
#include "appraisal/attribute/rhc_attribute_files.h"

#include "support/core/unit_source_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolvane::appraisal::attribute;

namespace {

struct Case {
    const char* what;
    std::string text;
    std::string told; // "" where the file reads
};

template <typename Read> void runCases(const std::vector<Case>& cases, Read read) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto units = read(c.text);
        EXPECT_EQ(units ? std::string() : units.error(), c.told);
    }
}

// The refusals of line `line` of `file`.
tolvane::test_support::UnitPlace lineOf(int line) {
    return tolvane::test_support::unitPlace(tolvane::test_support::UnitSource::Text, line, {},
                                            false);
}
std::string word(const char* file, int line, const std::string& word) {
    return std::string(file) + "  " + tolvane::test_support::totalsWordRefusal(lineOf(line), word);
}
std::string sums(const char* file, int line, const std::string& units) {
    return std::string(file) + "  " + tolvane::test_support::totalsLineRefusal(lineOf(line), units);
}
std::string control(const char* file, int line, const std::string& count) {
    return std::string(file) + "  " +
           tolvane::test_support::controlRecordRefusal(lineOf(line), count);
}

// Three primary units (M, z, Z, N); their sums (10 + 20 + 30, 5 + 10 + 15, 3 x 30, 3 x 3) =
// (60, 30, 90, 9), by hand.
const std::string kWards = "Ward 1 10 5 30 3\nWard 2 20 10 30 3\nWard 3 30 15 30 3\n";

TEST(RhcAttributeUnitRules, TheTwoStagePrimaryUnitFile) {
    const char* file = kRhcCannotReadPrimaryUnitFile;
    const auto read4 = [](const std::string& text) { return parseRhcPrimaryUnitFile(text, 4); };
    runCases(
        {
            {"a totals word before other words names a unit", "Total Care 8 4 30 3\n" + kWards, ""},
            {"first", "TOTAL 60 30 90 9\n" + kWards, word(file, 1, "TOTAL")},
            {"in the middle",
             "Ward 1 10 5 30 3\nGrand Total 20 10 30 3\nWard 3 30 15 30 3\nWard 4 1 1 1 1\n",
             word(file, 2, "Total")},
            {"last", kWards + "TOTAL 60 30 90 9\n", word(file, 4, "TOTAL")},
            {"a nameless totals line", kWards + "60 30 90 9\n", sums(file, 4, "the primary units")},
            {"a totals line with a totals word", kWards + "Total for all 60 30 90 9\n",
             sums(file, 4, "the primary units")},
            {"one off", kWards + "Total for all 60 30 90 10\n", ""},
            {"named as a unit", kWards + "Ward 4 60 30 90 9\n", ""},
            {"a control record", "All units 60 30 90 9\n" + kWards, control(file, 1, "60")},
            {"a control record one off", "All units 59 30 90 9\n" + kWards, ""},
        },
        read4);
    const auto read = [](std::size_t count) {
        return [count](const std::string& text) { return parseRhcPrimaryUnitFile(text, count); };
    };
    // (10 + 20, 5 + 10, 30 + 30, 3 + 3) = (30, 15, 60, 6): two units are too few.
    runCases({{"two units before it", "Ward 1 10 5 30 3\nWard 2 20 10 30 3\n30 15 60 6\n", ""}},
             read(3));
    runCases({{"one unit", "Ward 1 10 5 30 3\n", ""}}, read(1));
    runCases({{"the three units", kWards, ""}}, read(3));
}

// Primary units (N, z, Z_g, G, n) with their secondary units (M, z, Z, G).  B's secondary units
// sum to (5 + 7 + 9, 2 + 4 + 6, 3 x 12, 3 x 3) = (21, 12, 36, 9); all five to (8 + 6 + 21,
// 4 + 6 + 12, 10 + 10 + 36, 2 + 2 + 9) = (35, 22, 56, 13), by hand.
const std::string kPrimaryA = "PU A 10 5 30 3 2\n";
const std::string kSecondaryA = "SU A1 8 4 10 2\nSU A2 6 6 10 2\n";
const std::string kSecondaryB = "SU B1 5 2 12 3\nSU B2 7 4 12 3\nSU B3 9 6 12 3\n";
// Primary unit B sampling `n` secondary units, B1 to B3 and then `more`.
std::string withB(int n, const std::string& more) {
    return kPrimaryA + kSecondaryA + "PU B 20 10 30 3 " + std::to_string(n) + "\n" + kSecondaryB +
           more;
}
// Three primary units of one secondary unit each; their sums (60, 30, 90, 9, 3), as above.
const std::string kOne = "S 3 1 5 2\n";
const std::string kThree =
    "PU 1 10 5 30 3 1\n" + kOne + "PU 2 20 10 30 3 1\n" + kOne + "PU 3 30 15 30 3 1\n" + kOne;

TEST(RhcAttributeUnitRules, TheThreeStageUnitFile) {
    const char* file = kRhcCannotReadUnitFile;
    runCases(
        {
            {"the units read", withB(3, ""), ""},
            {"a secondary unit named by a totals word",
             kPrimaryA + kSecondaryA + "PU B 20 10 30 3 3\nTOTAL 5 2 12 3\n",
             word(file, 5, "TOTAL")},
            {"closing a primary unit's secondary units", withB(4, "Total for B 21 12 36 9\n"),
             sums(file, 8, "the secondary units of primary unit 2")},
            {"nameless", withB(4, "21 12 36 9\n"),
             sums(file, 8, "the secondary units of primary unit 2")},
            {"one off", withB(4, "Total for B 21 12 36 8\n"), ""},
            {"a unit after it", withB(5, "Total for B 21 12 36 9\nSU B5 4 1 12 3\n"), ""},
            {"closing every secondary unit", withB(4, "Total for all 35 22 56 13\n"),
             sums(file, 8, "the secondary units")},
            {"closing the primary units",
             kThree + "Total for all 60 30 90 9 3\n" + kOne + kOne + kOne,
             sums(file, 7, "the primary units")},
            {"a primary control record", "All units 60 30 90 9 3\n" + kOne + kOne + kOne + kThree,
             control(file, 1, "60")},
            {"a secondary control record",
             "PU A 10 5 30 3 3\nAll units 35 22 56 13\n" + kSecondaryA + "PU B 20 10 30 3 3\n" +
                 kSecondaryB,
             control(file, 2, "35")},
            {"a secondary control record one off",
             "PU A 10 5 30 3 3\nAll units 35 22 56 12\n" + kSecondaryA + "PU B 20 10 30 3 3\n" +
                 kSecondaryB,
             ""},
        },
        [](const std::string& text) { return parseRhcThreeStageUnitFile(text); });
}

} // namespace
