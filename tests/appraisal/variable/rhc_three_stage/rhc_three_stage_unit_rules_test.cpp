// The P.U./S.U. description of an RHC three-stage sample is held to the unit sources' rules
// whether it comes from a text file, a sheet or a table: a primary or a secondary unit named by a
// totals word is refused by its word; a record closing a primary unit's secondary units, all the
// secondary units or all the primary units with their sums, named by no unit, is refused as their
// totals line; a first primary or secondary unit holding the sums of those after it as a control
// record, also where it stands above the primary units and the reading fails further on.  A
// nameless totals line keeps the message of the check it fails, followed by why; one right after
// the description is named whatever the typed count.  Every case is given to the three readers,
// each building the same records in its own source.
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_sources.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"

#include "platform/database/database.h"
#include "support/core/temporary_folder.h"
#include "support/core/unit_source_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
namespace test_support = tolvane::test_support;

// A record: its name and its numbers (M, m, z, Z_g, N_g).
struct Unit {
    std::string id;
    std::vector<double> numbers;
};
using Units = std::vector<Unit>;

enum class Fault { None, Word, Sums, Control };
using Source = test_support::UnitSource;

struct Case {
    Case(const char* what_, Units units_, long n_, Fault fault_ = Fault::None, int at_ = 0,
         long primary_ = 0, long secondary_ = 0, std::string detail_ = {})
        : what(what_), units(std::move(units_)), n(n_), fault(fault_), at(at_), primary(primary_),
          secondary(secondary_), detail(std::move(detail_)) {}

    // The sentence each source (text, sheet, table) opens with where it is not the usual one:
    // the message of the check a nameless record fails, kept before why it is refused.
    Case& opening(std::string text, std::string sheet, std::string table) {
        leads = {std::move(text), std::move(sheet), std::move(table)};
        return *this;
    }
    // Each source's own outcome where the sources differ: its message, or "" where it reads.
    Case& outcomes(std::string text, std::string sheet, std::string table) {
        own = {std::move(text), std::move(sheet), std::move(table)};
        hasOwn = true;
        return *this;
    }

    const char* what;
    Units units;
    long n; // the typed number of primary units
    Fault fault;
    int at;             // the record refused, from 1 in its source
    long primary;       // its primary unit, from 1
    long secondary;     // its place among that unit's secondary units; 0: the primary unit's own
    std::string detail; // the word or the count quoted; for a totals line, the units it sums
    std::array<std::string, 3> leads;
    std::array<std::string, 3> own;
    bool hasOwn = false;
};

const std::array<std::string, 6> kFields = {"ID", "M", "m2", "Z", "ZG", "NG"};

std::size_t sourceIndex(Source source) {
    return source == Source::Text ? 0 : source == Source::Sheet ? 1 : 2;
}

std::string expected(const Case& c, Source source) {
    if (c.hasOwn) {
        return c.own[sourceIndex(source)];
    }
    // A table's refusal is opened as every other fault of a record it holds.
    std::string lead = source == Source::Table
                           ? rhcUnitValueMissingMessage(c.primary, c.secondary) + ".  "
                           : std::string(kRHCUnitFileTrouble) + "  ";
    if (const std::string& own = c.leads[sourceIndex(source)]; !own.empty()) {
        lead = own + "  ";
    }
    const test_support::UnitPlace at =
        test_support::unitPlace(source, c.at, "PUSU", c.fault == Fault::Word);
    switch (c.fault) {
    case Fault::Word:
        return lead + test_support::totalsWordRefusal(at, c.detail);
    case Fault::Sums:
        return lead + test_support::totalsLineRefusal(at, c.detail);
    case Fault::Control:
        return lead + test_support::controlRecordRefusal(at, c.detail);
    case Fault::None:
        break;
    }
    return {};
}

tolvane::Result<RHCThreeStageDesign> readFrom(Source source, const Case& c,
                                              const std::string& stem) {
    switch (source) {
    case Source::Text:
        return readRHCUnitText(test_support::unitLines(c.units), c.n);
    case Source::Sheet: {
        if (auto saved = test_support::writeUnitWorkbook(stem + ".xlsx", "PUSU", c.units); !saved) {
            return tolvane::Error{saved.error()};
        }
        auto workbook = tolvane::platform::workbook::openWorkbook(stem + ".xlsx");
        if (!workbook) {
            return tolvane::Error{workbook.error()};
        }
        RHCThreeStageExcelLayout layout;
        layout.unitSheet = "PUSU";
        layout.unitCells = {"A1", "B1", "C1", "D1", "E1", "F1"};
        return readRHCUnitSheet(**workbook, layout, c.n);
    }
    case Source::Table: {
        test_support::writeUnitTable(stem + ".sqlite", "PUSU", {kFields.begin(), kFields.end()},
                                     c.units);
        auto database = tolvane::platform::database::openDatabase(stem + ".sqlite");
        if (!database) {
            return tolvane::Error{database.error()};
        }
        return readRHCUnitTable(**database, "PUSU", kFields, c.n);
    }
    }
    return tolvane::Error{"no source"};
}

void runCases(const std::vector<Case>& cases) {
    test_support::TemporaryFolder folder;
    int made = 0;
    for (const Case& c : cases) {
        for (const Source source : {Source::Text, Source::Sheet, Source::Table}) {
            SCOPED_TRACE(std::string(c.what) + " (" +
                         (source == Source::Text    ? "text"
                          : source == Source::Sheet ? "sheet"
                                                    : "table") +
                         ")");
            const auto read = readFrom(source, c, folder.file("pusu-" + std::to_string(++made)));
            if (expected(c, source).empty()) {
                ASSERT_TRUE(read.ok()) << read.error();
                EXPECT_EQ(read->size(), static_cast<std::size_t>(c.n));
            } else {
                EXPECT_EQ(read.ok() ? std::string("(read)") : read.error(), expected(c, source));
            }
        }
    }
}

Units joined(std::initializer_list<Units> parts) {
    return test_support::joined(parts);
}

// Two primary units (M, m, z, Z_g, N_g), records 1 and 4, with their secondary units.
const Unit kPrimaryA = {"PU A", {10, 2, 5, 30, 3}};
const Units kSecondaryA = {{"SU A1", {8, 2, 4, 10, 2}}, {"SU A2", {6, 1, 6, 10, 2}}};
const Unit kPrimaryB = {"PU B", {20, 3, 10, 30, 3}};
// B's secondary units sum, by hand, to (5 + 7 + 9, 1 + 2 + 3, 2 + 4 + 6, 3 x 12, 3 x 3) =
// (21, 6, 12, 36, 9).
const Units kSecondaryB = {
    {"SU B1", {5, 1, 2, 12, 3}}, {"SU B2", {7, 2, 4, 12, 3}}, {"SU B3", {9, 3, 6, 12, 3}}};
const std::vector<double> kSumsB = {21, 6, 12, 36, 9};
// Every secondary unit: (8 + 6 + 21, 2 + 1 + 6, 4 + 6 + 12, 10 + 10 + 36, 2 + 2 + 9) =
// (35, 9, 22, 56, 13), by hand.
const std::vector<double> kSumsAll = {35, 9, 22, 56, 13};
const Units kDesign = joined({{kPrimaryA}, kSecondaryA, {kPrimaryB}, kSecondaryB});

// Primary unit B sampling `m` secondary units: B1 to B3, then `more`.
Units withB(double m, const Units& more) {
    Unit b = kPrimaryB;
    b.numbers[1] = m;
    return joined({{kPrimaryA}, kSecondaryA, {b}, kSecondaryB, more});
}

TEST(RhcThreeStageUnitRules, ARecordNamedByATotalsWordIsRefusedByItsWord) {
    Units middle = kDesign;
    middle[5].id = "Grand Total";
    Units firstOfGroup = kDesign;
    firstOfGroup[4].id = "TOTAL";
    Units firstPrimary = kDesign;
    firstPrimary[0].id = "TOTAL";
    Units care = kDesign;
    care[1].id = "Total Care";
    runCases({
        {"the description reads", kDesign, 2},
        {"one primary unit of one secondary unit reads",
         {{"PU X", {4, 1, 2, 8, 2}}, {"SU X1", {3, 1, 1, 5, 2}}},
         1},
        {"a totals word before other words names a unit", care, 2},
        {"the first primary unit", firstPrimary, 2, Fault::Word, 1, 1, 0, "TOTAL"},
        {"the first secondary unit of a primary unit", firstOfGroup, 2, Fault::Word, 5, 2, 1,
         "TOTAL"},
        {"in the middle", middle, 2, Fault::Word, 6, 2, 2, "Total"},
        {"last, holding the sums", withB(4, {{"TOTAL", kSumsB}}), 2, Fault::Word, 8, 2, 4, "TOTAL"},
    });
}

TEST(RhcThreeStageUnitRules, ASubtotalOfAPrimaryUnitsSecondaryUnitsIsRefused) {
    Unit b = kPrimaryB;
    b.numbers[1] = 4;
    runCases({
        {"closing the first primary unit's",
         joined({{b}, kSecondaryB, {{"Total for B", kSumsB}}, {kPrimaryA}, kSecondaryA}), 2,
         Fault::Sums, 5, 1, 4, "the secondary units of primary unit 1"},
        {"closing the last primary unit's", withB(4, {{"Total for B", kSumsB}}), 2, Fault::Sums, 8,
         2, 4, "the secondary units of primary unit 2"},
        {"the last number one off", withB(4, {{"Total for B", {21, 6, 12, 36, 10}}}), 2},
        {"the first number one off", withB(4, {{"Total for B", {22, 6, 12, 36, 9}}}), 2},
        {"named as a unit, only equal to the sums", withB(4, {{"SU B4", kSumsB}}), 2},
        {"a unit after it", withB(5, {{"Total for B", kSumsB}, {"SU B5", {4, 1, 1, 12, 3}}}), 2},
        // (8 + 6, 2 + 1, 4 + 6, 10 + 10, 2 + 2) = (14, 3, 10, 20, 4): two units before it are
        // too few to tell a total by.
        {"two units before it",
         joined({{{"PU A", {10, 3, 5, 30, 3}}},
                 kSecondaryA,
                 {{"Total for A", {14, 3, 10, 20, 4}}},
                 {kPrimaryB},
                 kSecondaryB}),
         2},
        {"closing every secondary unit", withB(4, {{"Total for all", kSumsAll}}), 2, Fault::Sums, 8,
         2, 4, "the secondary units"},
    });
}

// Three primary units of one secondary unit each, (10, 1, 5, 30, 3), (20, 1, 10, 30, 3) and
// (30, 1, 15, 30, 3): their sums (60, 3, 30, 3 x 30, 3 x 3) = (60, 3, 30, 90, 9), by hand.
const Unit kSecondaryS = {"SU S", {3, 1, 1, 5, 2}};
const Units kThree = {{"PU 1", {10, 1, 5, 30, 3}},  kSecondaryS,
                      {"PU 2", {20, 1, 10, 30, 3}}, kSecondaryS,
                      {"PU 3", {30, 1, 15, 30, 3}}, kSecondaryS};
const std::vector<double> kThreeSums = {60, 3, 30, 90, 9};

Units primaryWithThree(const std::string& id, const std::vector<double>& numbers) {
    return {{id, numbers}, kSecondaryS, kSecondaryS, kSecondaryS};
}

TEST(RhcThreeStageUnitRules, APrimaryUnitsTotalsLineIsRefused) {
    runCases({
        {"closing the primary units",
         joined({kThree, primaryWithThree("Total for all", kThreeSums)}), 4, Fault::Sums, 7, 4, 0,
         "the primary units"},
        {"one off", joined({kThree, primaryWithThree("Total for all", {60, 3, 30, 90, 10})}), 4},
    });
}

TEST(RhcThreeStageUnitRules, AUnitSummingThoseAfterItIsAControlRecord) {
    Unit a = kPrimaryA;
    a.numbers[1] = 3;
    runCases({
        {"a primary unit above the primary units",
         joined({primaryWithThree("All units", kThreeSums), kThree}), 4, Fault::Control, 1, 1, 0,
         "60"},
        {"a primary unit one off",
         joined({primaryWithThree("All units", {60, 3, 30, 89, 9}), kThree}), 4},
        {"a secondary unit above the secondary units",
         joined({{a}, {{"All units", kSumsAll}}, kSecondaryA, {kPrimaryB}, kSecondaryB}), 2,
         Fault::Control, 2, 1, 1, "35"},
        {"a secondary unit one off",
         joined({{a}, {{"All units", {35, 9, 22, 56, 12}}}, kSecondaryA, {kPrimaryB}, kSecondaryB}),
         2},
    });
}

// The messages of the checks a record meets, as the sources word them.
std::string textFile(const std::string& rest) {
    return std::string(kRHCUnitFileTrouble) + "  " + rest;
}
std::string primaryIdMissing(const char* carrier, long i) {
    return std::string("In the P.U./S.U. ") + carrier +
           ", the primary unit ID is missing in the first line for primary unit " +
           std::to_string(i) + ".";
}
std::string valueMissing(long i, long j) {
    return rhcUnitValueMissingMessage(i, j) + ".";
}

// A control record above the three primary units of kThree, none of its own secondary units
// after it: read as the first primary unit it takes the records after it for its secondary
// units, and every reading fails further on.  It holds (10 + 20 + 30, 1 + 1 + 1, 5 + 10 + 15,
// 3 x 30, 3 x 3) = (60, 3, 30, 90, 9), by hand.
TEST(RhcThreeStageUnitRules, AControlRecordAboveThePrimaryUnitsIsNamed) {
    const Units above = joined({{{"All units", kThreeSums}}, kThree});
    const Units offByOne = joined({{{"All units", {60, 3, 30, 89, 9}}}, kThree});
    // One primary unit after it, the same counts as it: too few to tell a control record by.
    const Units overOne = {{"All units", {10, 1, 5, 30, 3}}, kThree[0], kSecondaryS};
    // Two, (10 + 20, 1 + 1, 5 + 10, 30 + 30, 3 + 3) = (30, 2, 15, 60, 6): as few.  Read as the
    // first primary unit, it takes the first two records for its two secondary units, and the
    // second primary unit follows in its place.
    const Units overTwo =
        joined({{{"All units", {30, 2, 15, 60, 6}}}, {kThree.begin(), kThree.begin() + 4}});
    // The control record reads as primary unit 1 of three secondary units (PU 1, SU S, PU 2),
    // SU S as primary unit 2 of one (PU 3), SU S as primary unit 3, whose secondary unit is
    // missing: the file ends, the sheet's next row is empty, the table has no more records.
    const std::string ends =
        "The file ends after line 7, before secondary unit 1 of primary unit 3.";
    runCases({
        {"with three primary units", above, 3, Fault::Control, 1, 1, 0, "60"},
        {"counted among the primary units", above, 4, Fault::Control, 1, 1, 0, "60"},
        // A totals line under them makes up for the record the control record took: read from
        // the first record, the description stands with the totals line as the last secondary
        // unit of the third primary unit (SU S).
        {"a totals line under them", joined({above, {{"Total for all", kThreeSums}}}), 3,
         Fault::Control, 1, 1, 0, "60"},
        Case("one off", offByOne, 3)
            .outcomes(
                textFile(ends),
                "In the P.U./S.U. sheet, the secondary unit ID is missing for primary unit 3.",
                kRHCUnitTableEnds),
        // Text reads on after the typed count: SU S is a second primary unit whose secondary
        // unit is missing.
        Case("with one primary unit", overOne, 1)
            .outcomes(textFile("The file ends after line 3, before secondary unit 1 of primary "
                               "unit 2."),
                      "", ""),
        Case("with two primary units", overTwo, 2).outcomes("", "", ""),
    });
}

// Three primary units with cents in their sizes: 5.25 + 10.50 + 15.75 = 31.50, by hand; their
// sums (60, 3, 31.5, 90, 9).
const Units kCents = {{"PU 1", {10, 1, 5.25, 30, 3}},  kSecondaryS,
                      {"PU 2", {20, 1, 10.5, 30, 3}},  kSecondaryS,
                      {"PU 3", {30, 1, 15.75, 30, 3}}, kSecondaryS};
const std::vector<double> kCentsSums = {60, 3, 31.5, 90, 9};

TEST(RhcThreeStageUnitRules, ATotalsLineAfterTheDescriptionIsNamed) {
    const std::string line7 =
        "The file ends after line 7, before secondary unit 1 of primary unit 4.";
    const Units nameless = joined({kCents, {{"", kCentsSums}}});
    const Units centOff = joined({kCents, {{"", {60, 3, 31.51, 90, 9}}}});
    runCases({
        // Text reads it as a fourth primary unit whose secondary units are missing; the sheet
        // and the table as their fourth primary unit would be read, whatever the typed count.
        Case("nameless", nameless, 3, Fault::Sums, 7, 4, 0, "the primary units")
            .opening(kRHCUnitFileTrouble, primaryIdMissing("sheet", 4), valueMissing(4, 2)),
        Case("nameless, counted", nameless, 4, Fault::Sums, 7, 4, 0, "the primary units")
            .opening(kRHCUnitFileTrouble, primaryIdMissing("sheet", 4), valueMissing(4, 2)),
        Case("nameless, one cent off", centOff, 3).outcomes(textFile(line7), "", ""),
        Case("nameless, one cent off, counted", centOff, 4)
            .outcomes(textFile(line7), primaryIdMissing("sheet", 4),
                      valueMissing(4, 2) + "  Record 7 of the table \"PUSU\" holds no value in "
                                           "its field \"ID\"."),
        {"named by a totals word", joined({kCents, {{"TOTAL", kCentsSums}}}), 3, Fault::Word, 7, 4,
         0, "TOTAL"},
        // Past the typed count a totals word alone tells nothing; text reads the line as the
        // fourth primary unit and refuses its word.
        Case("a totals word, one off", joined({kCents, {{"TOTAL", {60, 3, 31.51, 90, 9}}}}), 3)
            .outcomes(textFile("Line 7 holds \"TOTAL\", the word of a totals line, which is not a "
                               "unit; leave totals and subtotals out of the units."),
                      "", ""),
        {"a unit named Total Care after them",
         joined({kCents, {{"Total Care", {40, 1, 20, 30, 3}}, kSecondaryS}}), 4},
        // B's three secondary units sum to kSumsB = (21, 6, 12, 36, 9).
        Case("closing the last primary unit's secondary units", joined({kDesign, {{"", kSumsB}}}),
             2, Fault::Sums, 8, 2, 4, "the secondary units of primary unit 2")
            .opening(kRHCUnitFileTrouble, primaryIdMissing("sheet", 3), valueMissing(3, 4)),
    });
}

TEST(RhcThreeStageUnitRules, ANamelessSubtotalKeepsTheMessageOfTheMissingName) {
    const std::string text = "In the P.U./S.U. file, a secondary unit ID is missing for one of the "
                             "secondary units in primary unit 2.";
    const std::string sheet = "In the P.U./S.U. sheet, the secondary unit ID is missing for "
                              "primary unit 2.";
    runCases({
        Case("closing primary unit 2's", withB(4, {{"", kSumsB}}), 2, Fault::Sums, 8, 2, 4,
             "the secondary units of primary unit 2")
            .opening(text, sheet, valueMissing(2, 4)),
        // Every secondary unit: kSumsAll = (35, 9, 22, 56, 13).
        Case("closing every secondary unit", withB(4, {{"", kSumsAll}}), 2, Fault::Sums, 8, 2, 4,
             "the secondary units")
            .opening(text, sheet, valueMissing(2, 4)),
        Case("one off", withB(4, {{"", {21, 6, 12, 36, 10}}}), 2)
            .outcomes(text, sheet,
                      valueMissing(2, 4) + "  Record 8 of the table \"PUSU\" holds no value in "
                                           "its field \"ID\"."),
    });
}

// A unit's number in a cell the cell rules refuse is no 0 read without a word: the sheet is
// refused at that cell, its text and the reason after the file's opening sentence.  A text that
// spells a number reads as it.
TEST(RhcThreeStageUnitRules, ASheetCellTheCellRulesRefuseIsNamed) {
    test_support::TemporaryFolder folder;
    const struct {
        const char* m; // primary unit B's sample count, as a text cell
        std::string error;
    } cases[] = {
        {"N/A", std::string(kRHCUnitFileTrouble) + "  The cell C4 holds \"N/A\""},
        {"(3)", std::string(kRHCUnitFileTrouble) + "  The cell C4 holds \"(3)\""},
        {"3", ""},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        const std::string path = folder.file("cells-" + std::to_string(++made) + ".xlsx");
        auto writer = tolvane::platform::workbook::createWorkbookWriter();
        tolvane::platform::workbook::SheetWriter& sheet = writer->addSheet("PUSU");
        int row = 1;
        for (const Unit& u : kDesign) {
            sheet.writeText(row, 1, u.id);
            for (std::size_t k = 0; k < u.numbers.size(); ++k) {
                if (row == 4 && k == 1) {
                    sheet.writeText(row, 3, c.m);
                } else {
                    sheet.writeNumber(row, static_cast<int>(k) + 2, u.numbers[k]);
                }
            }
            ++row;
        }
        ASSERT_TRUE(writer->save(path).ok());
        auto workbook = tolvane::platform::workbook::openWorkbook(path);
        ASSERT_TRUE(workbook.ok()) << workbook.error();
        RHCThreeStageExcelLayout layout;
        layout.unitSheet = "PUSU";
        layout.unitCells = {"A1", "B1", "C1", "D1", "E1", "F1"};
        const auto read = readRHCUnitSheet(**workbook, layout, 2);
        if (c.error.empty()) {
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_EQ(read->size(), 2U);
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.error().substr(0, c.error.size()), c.error) << read.error();
            EXPECT_GT(read.error().size(), c.error.size()) << "the cell's reason follows";
        }
    }
}

} // namespace
