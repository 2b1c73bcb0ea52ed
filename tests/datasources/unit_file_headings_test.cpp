// A heading above the unit lines of a unit file is passed over by one rule, the one the universe
// file follows: lines of words (no digit, no word that spells a value left out) and blank lines
// at the top of the file.  Every unit file read from the right meets it: the three-stage primary
// and secondary unit files, the RHC two-stage primary-unit file, the RHC selection's unit file,
// the RHC three-stage unit file and the stratified cluster file.  A line of words among the units
// is a unit without its numbers, and a heading that holds a number is no heading of words.  A
// heading that names one side of the ledger is refused, by the unit files as by the universe file.
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"
#include "appraisal/variable/stratified_cluster/cluster_readers.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"
#include "datasources/universe_sizes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tolvane;

// What a reader gave: its units' figures in reading order, or its message.
struct Outcome {
    std::vector<double> figures;
    std::string error;
};

template <typename R, typename F> Outcome outcomeOf(const R& read, F figuresOf) {
    Outcome out;
    if (!read) {
        out.error = read.error();
        return out;
    }
    figuresOf(*read, out.figures);
    return out;
}

// The secondary-unit file of one primary unit that samples its two units.
Outcome threeStageSecondary(const std::string& text) {
    return outcomeOf(datasources::readThreeStageUnitFiles("PU 10 2\n", text, 1, "p", "s"),
                     [](const datasources::ThreeStageUnits& units, std::vector<double>& f) {
                         for (const auto& u : units.secondary) {
                             f.insert(f.end(), {u.universe, static_cast<double>(u.sample)});
                         }
                     });
}

Outcome threeStagePrimary(const std::string& text) {
    return outcomeOf(
        datasources::readThreeStageUnitFiles(text, "S1 40 4\nS2 50 5\nS3 60 6\n", 2, "p", "s"),
        [](const datasources::ThreeStageUnits& units, std::vector<double>& f) {
            for (const auto& u : units.primary) {
                f.insert(f.end(), {static_cast<double>(u.universe), static_cast<double>(u.sample)});
            }
        });
}

void rhcRecordFigures(const datasources::RhcUnitRecord& u, std::vector<double>& f) {
    f.insert(f.end(), {static_cast<double>(u.universe), static_cast<double>(u.sample), u.size,
                       u.groupSize, static_cast<double>(u.groupCount)});
}

Outcome rhcPrimary(const std::string& text) {
    return outcomeOf(
        datasources::readRhcPrimaryUnitText(text, 2),
        [](const std::vector<datasources::RhcUnitRecord>& units, std::vector<double>& f) {
            for (const auto& u : units) {
                rhcRecordFigures(u, f);
            }
        });
}

Outcome rhcSelectionInput(const std::string& text) {
    return outcomeOf(datasources::readRhcUnitText(text),
                     [](const std::vector<datasources::RhcUnit>& units, std::vector<double>& f) {
                         for (const auto& u : units) {
                             f.insert(f.end(), {static_cast<double>(u.subUnitCount), u.size});
                         }
                     });
}

Outcome rhcThreeStage(const std::string& text) {
    return outcomeOf(
        appraisal::variable::readRHCUnitText(text, 1),
        [](const appraisal::variable::RHCThreeStageDesign& design, std::vector<double>& f) {
            for (const auto& p : design) {
                rhcRecordFigures(p.unit, f);
                for (const auto& s : p.secondaries) {
                    rhcRecordFigures(s, f);
                }
            }
        });
}

Outcome cluster(const std::string& text) {
    return outcomeOf(
        appraisal::variable::readClusterText(text, 1),
        [](const appraisal::variable::ClusterSample& sample, std::vector<double>& f) {
            for (const auto& s : sample.strata) {
                f.insert(f.end(), {s.universeClusters, static_cast<double>(s.sampleClusters)});
                for (const auto& c : s.clusters) {
                    f.insert(f.end(), {c.itemsReviewed, c.value});
                }
            }
        });
}

// The universe file, which passes a heading already: the rule the unit files follow.
Outcome universe(const std::string& text) {
    return outcomeOf(datasources::readUniverseFile(text, 2, datasources::UniverseRules::strata()),
                     [](const std::vector<datasources::GroupSizes>& sizes, std::vector<double>& f) {
                         for (const auto& s : sizes) {
                             f.insert(f.end(), {static_cast<double>(s.universeSize),
                                                static_cast<double>(s.sampleSize)});
                         }
                     });
}

struct UnitFile {
    const char* name;
    std::function<Outcome(const std::string&)> read;
    std::string units; // the unit lines, each ending in "\n"
    // The figures read from them, written out by hand.
    std::vector<double> figures;
};

std::vector<UnitFile> unitFiles() {
    return {
        {"three-stage secondary units", threeStageSecondary, "S1 40 4\nS2 50 5\n", {40, 4, 50, 5}},
        {"three-stage primary units", threeStagePrimary, "P1 10 1\nP2 20 2\n", {10, 1, 20, 2}},
        {"RHC two-stage primary units",
         rhcPrimary,
         "North Clinic 40 4 30 100 3\nSouth Clinic 25 3 20 50 2\n",
         {40, 4, 30, 100, 3, 25, 3, 20, 50, 2}},
        {"RHC selection's units", rhcSelectionInput, "Oak 12 40\nElm 8 25\n", {12, 40, 8, 25}},
        {"RHC three-stage units",
         rhcThreeStage,
         "PU1 4 1 100 300 3\nSU1 10 3 30 60 2\n",
         {4, 1, 100, 300, 3, 10, 3, 30, 60, 2}},
        {"stratified clusters", cluster, "A 10 2\nc 4 120.5\nd 3 80\n", {10, 2, 4, 120.5, 3, 80}},
        {"universe", universe, "1 100 10\n2 200 20\n", {100, 10, 200, 20}},
    };
}

TEST(UnitFileHeadings, AHeadingOfWordsAboveTheUnitsIsPassedOver) {
    const char* const headings[] = {
        "Unit  Universe  Sample\n",
        "Unit\tUniverse\tSample\tSize\tGroup Size\tUnits in Group\n",
        "Primary Unit ID  Secondary Universe  Primary Unit Size\r\n",
        "Units of the audit\n\nUnit  Universe  Sample\n", // a title, a blank line, a heading
        "Unit  Universe  Sample\n\n",                     // a blank line under it
    };
    for (const UnitFile& file : unitFiles()) {
        SCOPED_TRACE(file.name);
        const Outcome plain = file.read(file.units);
        ASSERT_EQ(plain.error, "");
        EXPECT_EQ(plain.figures, file.figures);
        for (const char* heading : headings) {
            const Outcome read = file.read(heading + file.units);
            EXPECT_EQ(read.error, "") << heading;
            EXPECT_EQ(read.figures, file.figures) << heading;
        }
    }
}

// A heading with a number of its own is no heading of words: every reader refuses it as it
// refuses a line that is not a unit, as the universe file does; so is a line of words under the
// first unit, which is a unit without its numbers, and a word that spells a value left out.  A
// blank line at the top without a heading is a unit without its numbers, as the formats say.
TEST(UnitFileHeadings, NoOtherLineIsPassedOver) {
    for (const UnitFile& file : unitFiles()) {
        SCOPED_TRACE(file.name);
        const std::size_t firstEnd = file.units.find('\n') + 1;
        const std::string among = file.units.substr(0, firstEnd) + "Unit  Universe  Sample\n" +
                                  file.units.substr(firstEnd);
        std::vector<std::string> texts{"Units 2024\n" + file.units, "N/A\n" + file.units};
        // (A universe file's record holds no words: a line of words among them, or a blank line,
        // is one too.)
        if (std::string(file.name) != "universe") {
            texts.push_back(among);
            texts.push_back("\n" + file.units);
        }
        for (const std::string& text : texts) {
            const Outcome read = file.read(text);
            EXPECT_NE(read.error, "") << text;
        }
    }
}

// A heading that names one side of the ledger heads the numbers below it as credits (or debits):
// every unit file refuses it at its line, quoting its word, as the universe file, whose numbers
// are counts too, refuses it.  Two heading lines: the second is refused.
const std::string kSideReason =
    "a credit or debit mark, which the program does not read as a sign; write credits with a "
    "minus sign in front (-450.00) and leave the mark out.";

// Whether `read` refuses line `line` ("Line 3"), quoting its side's `word`: "Line 3 holds", or
// "Line 3 of your primary unit file "p" holds" as the three-stage files name their lines.
void expectSideRefused(const Outcome& read, const std::string& line, const std::string& word) {
    EXPECT_NE(read.error.find(line + " "), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(" holds \"" + word + "\", " + kSideReason), std::string::npos)
        << read.error;
}

TEST(UnitFileHeadings, AHeadingThatNamesOneSideIsRefusedAtItsLine) {
    const struct {
        const char* heading;
        const char* line;
        const char* word;
    } cases[] = {
        {"Credits\n", "Line 1", "Credits"},
        {"Unit Credit Amount\n", "Line 1", "Credit"},
        {"Units sampled\n\nCr Amt USD\n", "Line 3", "Cr"},
    };
    for (const UnitFile& file : unitFiles()) {
        SCOPED_TRACE(file.name);
        for (const auto& c : cases) {
            expectSideRefused(file.read(c.heading + file.units), c.line, c.word);
        }
    }
    // The file's own message first, then the line and why.
    EXPECT_EQ(rhcPrimary("Credit Amount\n" + unitFiles()[2].units).error,
              std::string(datasources::kTroubleReadingPrimaryUnitFile) +
                  "  Line 1 holds \"Credit\", " + kSideReason);
}

// Among the units, under the first unit line, such a line is refused at its line with the same
// sentence, quoting its word, by every unit file and the universe file, whichever of its words
// the reading from the right meets first.
TEST(UnitFileHeadings, ALineThatNamesOneSideAmongTheUnitsIsRefusedAsAbove) {
    const struct {
        const char* line;
        const char* word;
    } cases[] = {
        {"Credit Amount", "Credit"}, {"Cr Amt USD", "Cr"}, {"Debits", "Debits"},
        {"$ Credit", "Credit"},      {"Amt. Cr $", "Cr"},  {"Amount [Dr]", "[Dr]"},
    };
    for (const UnitFile& file : unitFiles()) {
        SCOPED_TRACE(file.name);
        const std::size_t firstEnd = file.units.find('\n') + 1;
        for (const auto& c : cases) {
            expectSideRefused(file.read(file.units.substr(0, firstEnd) + c.line + "\n" +
                                        file.units.substr(firstEnd)),
                              "Line 2", c.word);
        }
    }
}

// A file that holds its heading alone holds no unit: refused as a file without its units is.
TEST(UnitFileHeadings, AHeadingAloneHoldsNoUnit) {
    const std::string heading = "Unit  Universe  Sample\n";
    EXPECT_EQ(rhcPrimary(heading).error, datasources::kPrimaryUnitFileShort);
    EXPECT_EQ(threeStagePrimary(heading).error, datasources::kPrimaryUnitFileEnd);
    EXPECT_EQ(rhcSelectionInput(heading).figures, std::vector<double>{});
    EXPECT_NE(cluster(heading).error, "");
    EXPECT_NE(rhcThreeStage(heading).error, "");
}

// Under a heading the units are still counted from the first unit line, and the lines from the
// file's first line.
TEST(UnitFileHeadings, UnitsAreCountedFromTheFirstUnitLine) {
    EXPECT_EQ(rhcSelectionInput("Unit  Sub-units  Size\nOak 12 0\n").error,
              datasources::rhcSizeMessage(1));
    EXPECT_EQ(threeStageSecondary("Unit  Universe  Sample\nS1 40 4\n").error,
              "The program encountered an end-of-file in your secondary unit file \"s\".  It holds "
              "2 lines (1 of them its heading), while the primary units sample 2 secondary units.");
}

} // namespace
