#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;

// Two primary units of two secondary units (the estimator's worked example).
const std::string kGoodFile = "PU1 4 2 100 300 3\n"
                              "SU1 10 3 30 60 2\n"
                              "SU2 8 2 40 40 2\n"
                              "PU2 5 2 200 500 4\r\n"
                              "SU3 12 4 80 120 3\r\n"
                              "SU4 6 2 50 80 2\r\n";

TEST(RHCUnitText, ReadsPrimaryUnitsWithTheirSecondaryUnits) {
    const auto r = readRHCUnitText(kGoodFile, 2);
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->size(), 2u);
    const RHCUnitRecord& pu = (*r)[1].unit;
    EXPECT_EQ(pu.id, "PU2");
    EXPECT_EQ(pu.universe, 5);
    EXPECT_EQ(pu.sample, 2);
    EXPECT_EQ(pu.size, 200);
    EXPECT_EQ(pu.groupSize, 500);
    EXPECT_EQ(pu.groupCount, 4);
    ASSERT_EQ((*r)[1].secondaries.size(), 2u);
    EXPECT_EQ((*r)[1].secondaries[1].id, "SU4");
    EXPECT_EQ((*r)[1].secondaries[1].universe, 6);
}

TEST(RHCUnitText, ThousandsSeparatorsAreDroppedFromNumbers) {
    const auto r = readRHCUnitText("PU1 4 2 1,000 3,000.5 3\nSU1 10 3 30 60 2\nSU2 1,200 4 "
                                   "30 60 2\n",
                                   1);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ((*r)[0].unit.size, 1000);
    EXPECT_EQ((*r)[0].unit.groupSize, 3000.5);
    EXPECT_EQ((*r)[0].secondaries[1].universe, 1200);
}

TEST(RHCUnitText, IdentifiersAsTheLinesWriteThem) {
    struct Case {
        std::string line;
        std::string id;
    };
    // An identifier keeps its blanks and digits; two leading blanks before the numbers leave an
    // identifier of one blank; 40 characters keep their first 30; a primary unit keeps a Tab.
    const Case cases[] = {
        {"A B 7 4 2 100.5 2000 4", "A B 7"},
        {"  4 2 100.5 2000 4", " "},
        {std::string(40, 'x') + " 4 2 100.5 2000 4", std::string(30, 'x')},
        {"P\t1 4 2 100.5 2000 4", "P\t1"},
    };
    for (const Case& c : cases) {
        const auto r = readRHCUnitText(c.line + "\nSU\t1 10 3 30 60 2\nSU2 8 2 40 40 2\n" +
                                           "PU2 5 2 200 500 4\nS3 12 4 80 120 3\nS4 6 2 50 80 2\n",
                                       2);
        ASSERT_TRUE(r.ok()) << c.line << ": " << r.error();
        EXPECT_EQ((*r)[0].unit.id, c.id) << c.line;
        EXPECT_EQ((*r)[0].unit.size, 100.5);
        EXPECT_EQ((*r)[0].secondaries[0].id, "SU1"); // a secondary unit loses its Tab
    }
}

TEST(RHCUnitText, RefusesWithTheMessageOfTheFirstFault) {
    struct Case {
        const char* what;
        std::string text;
        long count;
        std::string message;
    };
    const std::string tail = "PU2 5 2 200 500 4\nSU3 12 4 80 120 3\nSU4 6 2 50 80 2\n";
    const Case cases[] = {
        {"one primary unit too many", kGoodFile, 1, kRHCPrimaryCountDiffers},
        {"an empty file", "", 2, kRHCPrimaryCountDiffers},
        {"a blank line at the end", kGoodFile + "\n", 2,
         "In the P.U./S.U. file, the primary unit ID is missing in the first line for primary "
         "unit 3."},
        {"no secondary unit sampled", "PU1 4 0 100 300 3\n" + tail, 2,
         "In the P.U./S.U. file, the number of secondary units sampled is not a positive value "
         "for primary unit 1."},
        {"more sampled than in the universe",
         "PU1 1 2 100 300 3\nSU1 10 3 30 60 2\nSU2 8 2 40 "
         "40 2\n" +
             tail,
         2,
         "In the P.U./S.U. file, the number of secondary units sampled is larger than the number "
         "of secondary units in the universe for primary unit 1."},
        {"a group count of 0 checked first", "PU1 4 2 100 300 3\nSU1 100 10 5.5 200 0\n", 1,
         "In the P.U./S.U. file, the number of secondary units in the group is not a positive "
         "value for one of the secondary units in primary unit 1."},
        {"more items sampled than in the universe",
         "PU1 4 2 100 300 3\nSU1 2 3 30 60 2\nSU2 8 2 40 40 2\n" + tail, 2,
         "In the P.U./S.U. file, the quantity of third stage units in the sample is larger than "
         "the number of secondary units in the universe for one of the secondary units in "
         "primary unit 1."},
        {"fewer secondary-unit lines than announced", "PU1 4 2 100 300 3\nSU1 10 3 30 60 2\n", 1,
         std::string(kRHCUnitFileTrouble) +
             "  The file ends after line 2, before secondary unit 2 of primary unit 1."},
        {"a number of 25 characters",
         "PU1 4 2 100 300 3\nSU1 10 3 30 1234567890123456789012345 2\n", 1,
         std::string(kRHCUnitFileTrouble) + "  Line 2 holds a number of more than 24 characters."},
        // A comma between digits separates thousands ("1,000" reads as 1000); a letter inside
        // a number is refused.
        {"a foreign character inside a number", "PU1 4 2 1a00 300 3\n", 1,
         std::string(kRHCUnitFileTrouble) +
             "  Line 1 holds \"1a00\", digits joined to letters or signs, which the program "
             "would read as a number only by dropping part of what is written; put a blank "
             "between the number and the text, or leave the text out."},
        {"a secondary unit without identifier", "PU1 4 2 100 300 3\n 10 3 30 60 2\n", 1,
         "In the P.U./S.U. file, a secondary unit ID is missing for one of the secondary units "
         "in primary unit 1."},
    };
    for (const Case& c : cases) {
        const auto r = readRHCUnitText(c.text, c.count);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error(), c.message) << c.what;
    }
}

TEST(RHCUnitText, CountsAreRoundedHalvesToEven) {
    const auto r = readRHCUnitText("PU1 4 2.5 100 300 3\nSU1 10 3.5 30 60 2\nSU2 8 2 40 40 2\n", 1);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ((*r)[0].unit.sample, 2);
    EXPECT_EQ((*r)[0].secondaries[0].sample, 4);
}

// Records handed over one at a time, as a sheet or a table gives them.
class ListedRecords : public RHCUnitRecordSupplier {
public:
    explicit ListedRecords(std::vector<RHCUnitRecord> records) : records_(std::move(records)) {}
    tolvane::Result<RHCUnitRecord> next(long i, long j) override {
        calls.emplace_back(i, j);
        if (next_ == records_.size()) {
            return tolvane::Error{kRHCUnitTableEnds};
        }
        return records_[next_++];
    }
    RHCUnitRecordPlace placeOfLast() const override {
        return {"record " + std::to_string(next_), {}, {}};
    }
    tolvane::Error refused(const RHCUnitRefusal& refusal) const override {
        return tolvane::Error{refusal.sentence};
    }
    bool rewind() override {
        next_ = 0;
        return true;
    }
    std::vector<std::pair<long, long>> calls;

private:
    std::vector<RHCUnitRecord> records_;
    std::size_t next_ = 0;
};

TEST(RHCUnitRecords, ReadsExactlyTheTypedNumberOfPrimaryUnits) {
    ListedRecords records({{"PU1", 4, 2, 100, 300, 3},
                           {"SU1", 10, 3, 30, 60, 2},
                           {"SU2", 8, 2, 40, 40, 2},
                           {"PU2", 5, 1, 200, 500, 4},
                           {"SU3", 12, 4, 80, 120, 3},
                           {"never read", 0, 0, 0, 0, 0}});
    const auto r = readRHCUnitRecords(records, 2, RHCUnitCarrier::Table);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->size(), 2u);
    // The secondary-unit counter the value-missing message names: 0 before the first primary
    // unit, then what the previous unit's loop left (n + 1); the record after them is looked at
    // only to tell a totals line, as primary unit 3 would be read.  Then the records are read
    // again from the first, to judge it as a control record above the primary units described
    // from the second: SU1 as a primary unit of three secondary units, and the record after
    // them, of none, ends that description.
    const std::vector<std::pair<long, long>> calls = {{1, 0}, {1, 1}, {1, 2}, {2, 3},
                                                      {2, 1}, {3, 2}, {1, 0}, {1, 1},
                                                      {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    EXPECT_EQ(records.calls, calls);
}

// The second reading, from the second record, stops at the description's limits however many
// records the source holds: it never reads a large source through.
TEST(RHCUnitRecords, TheSecondReadingStopsAtTheDescriptionsLimits) {
    const RHCUnitRecord primary = {"PU", 4, 1, 100, 300, 3};
    const RHCUnitRecord secondary = {"SU", 10, 1, 30, 60, 2};
    // 200 primary units of one secondary unit each, 400 records.  Read from the second record,
    // every secondary unit begins a primary unit of one: the 50th ends with record 101, and
    // record 102 would begin the 51st.  With the two typed (records 1 to 4) and the record after
    // them (5), then the first again (1): 5 + 1 + 101 = 107 records asked for, by hand.
    std::vector<RHCUnitRecord> many;
    for (int k = 0; k < 200; ++k) {
        many.push_back(primary);
        many.push_back(secondary);
    }
    ListedRecords units(many);
    ASSERT_TRUE(readRHCUnitRecords(units, 2, RHCUnitCarrier::Table).ok());
    EXPECT_EQ(units.calls.size(), 107u);
    // A first primary unit of one secondary unit, record 2, which holds 5,000 and is followed by
    // 5,000 records.  Read from the second record, record 2 is a primary unit of 5,000: the
    // second reading takes the 4,000 secondary units a description may hold, and stops at the
    // 4,001st (record 4,003).  Records 1 and 2, the record after them (3), then 1 again and 2 to
    // 4,003: 3 + 1 + 4,002 = 4,006 asked for, by hand.
    std::vector<RHCUnitRecord> wide = {primary, {"PU", 6000, 5000, 100, 300, 3}};
    wide.insert(wide.end(), 5000, secondary);
    ListedRecords wideUnits(wide);
    ASSERT_TRUE(readRHCUnitRecords(wideUnits, 1, RHCUnitCarrier::Table).ok());
    EXPECT_EQ(wideUnits.calls.size(), 4006u);
}

TEST(RHCUnitRecords, SheetAndTableWordTheirChecks) {
    struct Case {
        RHCUnitCarrier carrier;
        std::vector<RHCUnitRecord> records;
        std::string message;
    };
    const Case cases[] = {
        {RHCUnitCarrier::Sheet,
         {{"PU1", 4, 0, 100, 300, 3}},
         "In the P.U./S.U. sheet, the number of secondary units sampled is not a positive value "
         "for primary unit 1"},
        {RHCUnitCarrier::Table,
         {{"PU1", 4, 0, 100, 300, 3}},
         "In the P.U./S.U. table, the number of secondary units sampled is not a positive value "
         "for primary unit 1."},
        {RHCUnitCarrier::Sheet,
         {{"PU1", 4, 2, 100, 300, 3}, {"", 10, 3, 30, 60, 2}},
         "In the P.U./S.U. sheet, the secondary unit ID is missing for primary unit 1."},
        {RHCUnitCarrier::Table,
         {{"PU1", 4, 2, 100, 300, 3}, {"", 10, 3, 30, 60, 2}},
         "In the P.U./S.U. table, the secondary unit ID is missing for one of the secondary "
         "units in primary unit 1."},
        {RHCUnitCarrier::Sheet,
         {{"PU1", 4, 2, 0, 300, 0}},
         "In the P.U./S.U. sheet, the size of the primary unit is not a positive value for "
         "primary unit 1."},
        {RHCUnitCarrier::Table,
         {{"PU1", 4, 2, 100, 300, 3}, {"SU1", 2, 3, 30, 60, 2}},
         "In the P.U./S.U. file, the quantity of third stage units in the sample is larger than "
         "the number of secondary units in the universe for one of the secondary units in "
         "primary unit 1."},
        {RHCUnitCarrier::Table, {{"PU1", 4, 2, 100, 300, 3}}, kRHCUnitTableEnds},
    };
    for (const Case& c : cases) {
        ListedRecords records(c.records);
        const auto r = readRHCUnitRecords(records, 1, c.carrier);
        ASSERT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.error(), c.message);
    }
}

} // namespace
