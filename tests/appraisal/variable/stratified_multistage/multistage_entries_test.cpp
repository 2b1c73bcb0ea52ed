/*
 * Pins down how stratum entries are kept while a user types, retypes the count or loads a file.
 * Each figure carries a mark saying whether it was given, so an entered zero differs from a blank.
 * The count decides when old entries are cleared, and the text functions turn figures into box
 * texts and back.
 */
#include "appraisal/variable/stratified_multistage/multistage_entries.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;

TEST(MultistageEntries, ACountClearsItsStrataOnlyWhenItChanges) {
    MultistageEntries entries;
    entries.countEntered(3);
    entries.store(1, EntryField::Estimate, 1234.56);
    entries.store(1, EntryField::StdError, 12);
    entries.store(4, EntryField::Estimate, 9); // beyond the count
    entries.countEntered(3);                   // the box left again, same count
    EXPECT_EQ(entries.pair(1), (StratumPair{1234.56, 12}));
    EXPECT_TRUE(entries.given(1, EntryField::Estimate));
    // Clearing covers strata 1 up to the new count, so the entry stored at 4 survives.
    entries.countEntered(2); // a new count clears strata 1 and 2 only
    EXPECT_EQ(entries.pair(1), (StratumPair{0, 0}));
    EXPECT_FALSE(entries.given(1, EntryField::StdError));
    EXPECT_EQ(entries.pair(4).estimate, 9);
    entries.countEntered(0); // an empty box clears nothing
    entries.store(2, EntryField::Estimate, 5);
    entries.countEntered(0);
    EXPECT_TRUE(entries.given(2, EntryField::Estimate));
    // Without this the count of 2 would match the one remembered from before the empty boxes, and
    // stratum 2 would keep its 5.
    entries.forgetCount(); // a new appraisal: the same count clears again
    entries.countEntered(2);
    EXPECT_FALSE(entries.given(2, EntryField::Estimate));
}

TEST(MultistageEntries, EveryStratumMustBeGiven) {
    MultistageEntries entries;
    entries.countEntered(3);
    EXPECT_EQ(entries.firstIncomplete(3), 1);
    entries.takePairs({{100, 5}, {0, 0}});
    EXPECT_EQ(entries.firstIncomplete(3), 3); // a zero read from a file is given
    entries.store(3, EntryField::Estimate, 7);
    // Stratum 3 stays incomplete until both of its fields are given; the estimate alone is not
    // enough.
    EXPECT_EQ(entries.firstIncomplete(3), 3);
    entries.store(3, EntryField::StdError, 0);
    EXPECT_EQ(entries.firstIncomplete(3), std::nullopt);
    entries.withdraw(2, EntryField::Estimate); // its box held no number
    EXPECT_EQ(entries.firstIncomplete(3), 2);
    // The pairs come back for all three strata even though stratum 2 has a withdrawn estimate, so
    // completeness has to be asked for separately.
    EXPECT_EQ(entries.pairs(3), (std::vector<StratumPair>{{100, 5}, {0, 0}, {7, 0}}));
}

TEST(MultistageEntries, BoxTextsKeepEveryDigit) {
    // Each text must read back to exactly the same double, hence the plain equality in both
    // directions.
    const struct {
        double value;
        const char* text;
    } cases[] = {{1234.56, "1,234.56"}, {0, "0"},          {1234567.125, "1,234,567.125"},
                 {0.75, "0.75"},        {-1234, "-1,234"}, {999, "999"},
                 {1.5e16, "1.5E+16"}};
    for (const auto& c : cases) {
        EXPECT_EQ(entryText(c.value), c.text);
        EXPECT_EQ(entryValue(c.text), c.value) << c.text;
    }
    EXPECT_EQ(entryValue("1.2.3"), std::nullopt);
    EXPECT_EQ(entryValue("."), std::nullopt);
    EXPECT_EQ(entryValue(""), std::nullopt);

    MultistageEntries entries;
    entries.countEntered(2);
    entries.store(1, EntryField::Estimate, 0);
    EXPECT_EQ(entryTextOf(entries, 1, EntryField::Estimate), "0");
    EXPECT_EQ(entryTextOf(entries, 1, EntryField::StdError), ""); // never given
}

} // namespace
