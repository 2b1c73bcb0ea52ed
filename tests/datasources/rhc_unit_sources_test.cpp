// The units of the RHC selection and the primary units of the two-stage RHC appraisals are held
// to the unit sources' rules whether they come from a text file, a sheet of a workbook or a
// database table: a unit named by a totals word is refused by its word; the last unit holding the
// sums of the units before it, named by no unit, is refused as their totals line; a first unit
// holding the sums of the units after it is refused as a control record.  Every case is given to
// the three readers, each building the same units in its own source.
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"

#include "platform/database/database_test_support.h"
#include "platform/workbook/workbook.h"
#include "support/core/temporary_folder.h"
#include "support/core/unit_source_cases.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tolvane::datasources;
namespace db = tolvane::platform::database;
namespace wb = tolvane::platform::workbook;
using tolvane::test_support::numberText;

// A unit of either reader: its name ("" for none: a table's NULL) and its numbers, two for a unit
// of the selection (sub-units, size), five for a primary unit (M, m, z, Z_g, N_g).
struct Unit {
    std::string id;
    std::vector<double> numbers;
};

enum class Fault { None, Word, Sums, Control };

struct Case {
    // Units that read, where `fault` is None.
    Case(const char* what_, std::vector<Unit> units_, long n_ = 0, Fault fault_ = Fault::None,
         int at_ = 0, std::string detail_ = {})
        : what(what_), units(std::move(units_)), n(n_), fault(fault_), at(at_),
          detail(std::move(detail_)) {}

    const char* what;
    std::vector<Unit> units;
    long n; // the typed number of primary units; 0: every unit
    Fault fault;
    int at;             // the unit refused, from 1 in its source
    std::string detail; // the word or the count quoted
};

using Source = tolvane::test_support::UnitSource;

const std::vector<Source> kEverySource = {Source::Text, Source::Sheet, Source::Table};

std::string nameOf(Source source) {
    switch (source) {
    case Source::Text:
        return "text";
    case Source::Sheet:
        return "sheet";
    case Source::Table:
        return "table";
    }
    return {};
}

// What the readers are told of the source they read.
struct Reader {
    std::string wordLead;  // the opening of a refusal by a totals word, at unit `at`
    std::string wholeLead; // the opening of a refusal of a totals line or a control record
    std::string table;     // the sheet's and the table's name
    std::string units;     // the units a totals line sums
};

// The message each source gives, built from the sentences the readers share.
std::string expected(const Case& c, Source source, const Reader& reader) {
    const tolvane::test_support::UnitPlace at =
        tolvane::test_support::unitPlace(source, c.at, reader.table, c.fault == Fault::Word);
    switch (c.fault) {
    case Fault::Word:
        return reader.wordLead + tolvane::test_support::totalsWordRefusal(at, c.detail);
    case Fault::Sums:
        return reader.wholeLead + tolvane::test_support::totalsLineRefusal(at, reader.units);
    case Fault::Control:
        return reader.wholeLead + tolvane::test_support::controlRecordRefusal(at, c.detail);
    case Fault::None:
        break;
    }
    return {};
}

std::string unitLines(const std::vector<Unit>& units) {
    return tolvane::test_support::unitLines(units);
}

tolvane::Status writeWorkbook(const std::string& path, const std::string& sheetName,
                              const std::vector<Unit>& units) {
    return tolvane::test_support::writeUnitWorkbook(path, sheetName, units);
}

// Reads the case's units from `source` with the RHC selection's readers, the name of the sheet
// and the table "Units".
tolvane::Result<std::size_t> readSelectionUnits(Source source, const Case& c,
                                                const std::string& stem) {
    tolvane::Result<std::vector<RhcUnit>> read = tolvane::Error{"no source"};
    switch (source) {
    case Source::Text:
        read = readRhcUnitText(unitLines(c.units));
        break;
    case Source::Sheet: {
        if (auto saved = writeWorkbook(stem + ".xlsx", "Units", c.units); !saved) {
            return tolvane::Error{saved.error()};
        }
        auto workbook = wb::openWorkbook(stem + ".xlsx");
        if (!workbook) {
            return tolvane::Error{workbook.error()};
        }
        auto sheet = (*workbook)->activeSheet();
        if (!sheet) {
            return tolvane::Error{sheet.error()};
        }
        read = readRhcUnitSheet(**sheet, false);
        break;
    }
    case Source::Table: {
        tolvane::test_support::writeUnitTable(stem + ".sqlite", "Units", {"Name", "Subs", "Size"},
                                              c.units);
        auto database = db::openDatabase(stem + ".sqlite");
        if (!database) {
            return tolvane::Error{database.error()};
        }
        read = readRhcUnitTable(**database, {"Units", "Name", "Subs", "Size"});
        break;
    }
    }
    if (!read) {
        return tolvane::Error{read.error()};
    }
    return read->size();
}

// Reads the case's n primary units from `source` with the two-stage readers, the name of the
// sheet and the table "PU".
tolvane::Result<std::size_t> readPrimaryUnits(Source source, const Case& c,
                                              const std::string& stem) {
    tolvane::Result<std::vector<RhcUnitRecord>> read = tolvane::Error{"no source"};
    switch (source) {
    case Source::Text:
        read = readRhcPrimaryUnitText(unitLines(c.units), c.n);
        break;
    case Source::Sheet: {
        if (auto saved = writeWorkbook(stem + ".xlsx", "PU", c.units); !saved) {
            return tolvane::Error{saved.error()};
        }
        auto workbook = wb::openWorkbook(stem + ".xlsx");
        if (!workbook) {
            return tolvane::Error{workbook.error()};
        }
        auto sheet = (*workbook)->sheet("PU");
        if (!sheet) {
            return tolvane::Error{sheet.error()};
        }
        read = readRhcPrimaryUnitSheet(**sheet, {"A1", "B1", "C1", "D1", "E1", "F1"}, c.n);
        break;
    }
    case Source::Table: {
        const std::vector<std::string> fields = {"ID", "M", "m2", "Z", "ZG", "NG"};
        tolvane::test_support::writeUnitTable(stem + ".sqlite", "PU", fields, c.units);
        auto database = db::openDatabase(stem + ".sqlite");
        if (!database) {
            return tolvane::Error{database.error()};
        }
        read = readRhcPrimaryUnitTable(**database, "PU", {"ID", "M", "m2", "Z", "ZG", "NG"}, c.n);
        break;
    }
    }
    if (!read) {
        return tolvane::Error{read.error()};
    }
    return read->size();
}

using ReadFn = tolvane::Result<std::size_t> (*)(Source, const Case&, const std::string&);

void runCases(const std::vector<Case>& cases, const std::vector<Source>& sources, ReadFn readFrom,
              const Reader& reader) {
    tolvane::test_support::TemporaryFolder folder;
    int made = 0;
    for (const Case& c : cases) {
        for (const Source source : sources) {
            SCOPED_TRACE(std::string(c.what) + " (" + nameOf(source) + ")");
            const auto read = readFrom(source, c, folder.file("units-" + std::to_string(++made)));
            if (c.fault == Fault::None) {
                ASSERT_TRUE(read.ok()) << read.error();
                EXPECT_EQ(*read, c.n == 0 ? c.units.size() : static_cast<std::size_t>(c.n));
            } else {
                EXPECT_EQ(read.ok() ? std::string("(read)") : read.error(),
                          expected(c, source, reader));
            }
        }
    }
}

std::vector<Unit> joined(std::initializer_list<std::vector<Unit>> parts) {
    return tolvane::test_support::joined(parts);
}

// The selection's units, a unit's refusal opened as a text line's refused value is, a whole
// source's as its unreadable file is.
const std::string kCannotRead = std::string(kRhcCannotReadInputFile) + "  ";

Reader selectionReader(int at) {
    return {"There is an invalid value in your input file for unit " + std::to_string(at) + ".  ",
            kCannotRead, "Units", "the units"};
}

void runSelectionCases(const std::vector<Case>& cases,
                       const std::vector<Source>& sources = kEverySource) {
    for (const Case& c : cases) {
        runCases({c}, sources, readSelectionUnits, selectionReader(c.at));
    }
}

// Three units of 2, 3 and 5 sub-units, of sizes 10, 20 and 30: in all 2 + 3 + 5 = 10 sub-units
// and a size of 10 + 20 + 30 = 60, by hand.
const std::vector<Unit> kClinics = {
    {"Clinic A", {2, 10}}, {"Clinic B", {3, 20}}, {"Clinic C", {5, 30}}};

TEST(RhcUnitSources, ASelectionUnitNamedByATotalsWordIsRefusedByItsWord) {
    runSelectionCases({
        {"the units read", kClinics},
        {"one unit reads", {kClinics[0]}},
        {"two units read", {kClinics[0], kClinics[1]}},
        {"first", joined({{{"TOTAL", {10, 60}}}, kClinics}), 0, Fault::Word, 1, "TOTAL"},
        {"in the middle",
         {kClinics[0], {"Grand Total", {5, 30}}, kClinics[2]},
         0,
         Fault::Word,
         2,
         "Total"},
        {"last, holding the sums", joined({kClinics, {{"TOTAL", {10, 60}}}}), 0, Fault::Word, 4,
         "TOTAL"},
        {"a totals word before other words names a unit",
         joined({{{"Total Care", {4, 25}}}, kClinics})},
    });
}

TEST(RhcUnitSources, ASelectionTotalsLineIsRefused) {
    runSelectionCases({
        {"closing the units", joined({kClinics, {{"Total for all", {10, 60}}}}), 0, Fault::Sums, 4},
        {"sub-units one off", joined({kClinics, {{"Total for all", {11, 60}}}})},
        {"size one off", joined({kClinics, {{"Total for all", {10, 61}}}})},
        {"named as a unit, only equal to the sums", joined({kClinics, {{"Clinic D", {10, 60}}}})},
        {"a unit after it",
         joined({kClinics, {{"Total for all", {10, 60}}, {"Clinic E", {1, 5}}}})},
        // 2 + 3 = 5 and 10 + 20 = 30: two units before it are too few to tell a total by.
        {"two units before it", {kClinics[0], kClinics[1], {"Total for both", {5, 30}}}},
    });
    // A table's NULL name names no unit; a sheet's empty name ends its units.
    runSelectionCases({{"nameless", joined({kClinics, {{"", {10, 60}}}}), 0, Fault::Sums, 4}},
                      {Source::Table});
}

TEST(RhcUnitSources, ASelectionUnitSummingTheOthersIsAControlRecord) {
    runSelectionCases({
        {"above the units", joined({{{"All units", {10, 60}}}, kClinics}), 0, Fault::Control, 1,
         "10"},
        {"one off", joined({{{"All units", {10, 59}}}, kClinics})},
        // 2 + 3 = 5 and 10 + 20 = 30: two units after it are too few.
        {"two units after it", {{"All units", {5, 30}}, kClinics[0], kClinics[1]}},
    });
}

// The two-stage primary units, every refusal opened as the primary-unit file's trouble.
const Reader kPrimaryReader = {"The program had trouble reading your primary unit file.  ",
                               "The program had trouble reading your primary unit file.  ", "PU",
                               "the primary units"};

void runPrimaryCases(const std::vector<Case>& cases) {
    runCases(cases, kEverySource, readPrimaryUnits, kPrimaryReader);
}

// Primary units (M, m, z, Z_g, N_g) = (10, 2, 5, 30, 3), (20, 3, 10, 30, 3), (30, 4, 15, 30, 3):
// their sums (10 + 20 + 30, 2 + 3 + 4, 5 + 10 + 15, 3 x 30, 3 x 3) = (60, 9, 30, 90, 9), by hand.
const std::vector<Unit> kPrimary = {
    {"Unit A", {10, 2, 5, 30, 3}}, {"Unit B", {20, 3, 10, 30, 3}}, {"Unit C", {30, 4, 15, 30, 3}}};
const std::vector<double> kPrimarySums = {60, 9, 30, 90, 9};

TEST(RhcUnitSources, APrimaryUnitNamedByATotalsWordIsRefusedByItsWord) {
    runPrimaryCases({
        {"the units read", kPrimary, 3},
        {"one unit reads", kPrimary, 1},
        {"two units read", kPrimary, 2},
        {"first", joined({{{"TOTAL", kPrimarySums}}, kPrimary}), 4, Fault::Word, 1, "TOTAL"},
        {"in the middle",
         {kPrimary[0], {"Grand Total", {20, 3, 10, 30, 3}}, kPrimary[2]},
         3,
         Fault::Word,
         2,
         "Total"},
        {"last", joined({kPrimary, {{"TOTAL", kPrimarySums}}}), 4, Fault::Word, 4, "TOTAL"},
        // Right after the typed count a totals word with the sums is refused by its word; with
        // other numbers it is no unit of the sample and is not read.
        {"right after the typed count", joined({kPrimary, {{"TOTAL", kPrimarySums}}}), 3,
         Fault::Word, 4, "TOTAL"},
        {"right after the typed count, one off",
         joined({kPrimary, {{"TOTAL", {60, 9, 30, 90, 10}}}}), 3},
        {"a totals word before other words names a unit",
         joined({{{"Total Care", {8, 2, 4, 30, 3}}}, kPrimary}), 4},
    });
}

TEST(RhcUnitSources, APrimaryUnitTotalsLineIsRefused) {
    runPrimaryCases({
        {"closing the units", joined({kPrimary, {{"Total for all", kPrimarySums}}}), 4, Fault::Sums,
         4},
        {"a size one off", joined({kPrimary, {{"Total for all", {60, 9, 31, 90, 9}}}}), 4},
        {"the last number one off", joined({kPrimary, {{"Total for all", {60, 9, 30, 90, 10}}}}),
         4},
        {"named as a unit, only equal to the sums", joined({kPrimary, {{"Unit D", kPrimarySums}}}),
         4},
    });
}

// The unit right after the typed count is no unit of the sample; where it holds the sums of the
// units and names none (no name, or totals words), it is their totals line all the same, and the
// count was typed for the units without it: refused naming it, as the three-stage description
// refuses the record after it.  Other units past the count are not read.
TEST(RhcUnitSources, APrimaryUnitTotalsLinePastTheTypedCountIsRefused) {
    runPrimaryCases({
        {"named by words", joined({kPrimary, {{"Total for all", kPrimarySums}}}), 3, Fault::Sums,
         4},
        {"nameless", joined({kPrimary, {{"", kPrimarySums}}}), 3, Fault::Sums, 4},
        {"a size one off", joined({kPrimary, {{"", {60, 9, 31, 90, 9}}}}), 3},
        {"named as a unit, only equal to the sums", joined({kPrimary, {{"Unit D", kPrimarySums}}}),
         3},
        // Sums of the two units counted: two are too few to tell a total by; three are enough.
        {"two units counted",
         {kPrimary[0], kPrimary[1], {"Total for both", {30, 5, 15, 60, 6}}},
         2},
        {"one unit counted", {kPrimary[0], {"", kPrimary[0].numbers}}, 1},
        // Only the unit right after the count is judged: under a unit past the count, the sums
        // are not those of the units before it.
        {"a unit between",
         joined({kPrimary, {{"Unit D", {8, 2, 4, 30, 3}}, {"Total for all", kPrimarySums}}}), 3},
        // The last unit counted that holds the sums is refused first.
        {"under a totals line counted",
         joined({kPrimary, {{"Total for all", kPrimarySums}, {"", kPrimarySums}}}), 4, Fault::Sums,
         4},
    });
    // Under a heading the line after the units is the one after the typed count of unit lines.
    const auto read = readRhcPrimaryUnitText(
        "Unit  Universe  Sample  Size  Group  Units\n" +
            unitLines(joined({kPrimary, {{"TOTAL", kPrimarySums}, {"Unit D", {8, 2, 4, 30, 3}}}})),
        3);
    EXPECT_EQ(read.ok() ? std::string("(read)") : read.error(),
              kPrimaryReader.wordLead +
                  tolvane::test_support::totalsWordRefusal({"Line 5", "lines"}, "TOTAL"));
}

TEST(RhcUnitSources, APrimaryUnitSummingTheOthersIsAControlRecord) {
    const auto controlled = joined({{{"All units", kPrimarySums}}, kPrimary});
    runPrimaryCases({
        {"above the units", controlled, 4, Fault::Control, 1, "60"},
        // Unit C stands past the three units the count takes: it is summed all the same.
        {"the count stops before the last unit", controlled, 3, Fault::Control, 1, "60"},
        {"one off", joined({{{"All units", {60, 9, 30, 90, 8}}}, kPrimary}), 4},
    });
}

} // namespace
