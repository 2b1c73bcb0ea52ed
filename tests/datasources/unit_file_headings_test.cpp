// A heading above the unit lines of a unit file is passed over by one rule, the one the universe
// file follows: lines of words (no digit, no word that spells a value left out) and blank lines
// at the top of the file.  Every unit file read from the right meets it: the three-stage primary
// and secondary unit files, the RHC two-stage primary-unit file, the RHC selection's unit file,
// the RHC three-stage unit file and the stratified cluster file, and the attribute appraisals'
// files alike: the RHC two- and three-stage unit files and their data file, the stratified
// cluster, three-stage, two-stage, stratified and stratified multistage data files.  A line of
// words among the units is a unit without its numbers, and a heading that holds a number is no
// heading of words.  A heading that names one side of the ledger is refused, by the unit files as
// by the universe file.
#include "appraisal/attribute/rhc_attribute_files.h"
#include "appraisal/attribute/stratified/stratified_attribute_file.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_file.h"
#include "appraisal/attribute/three_stage/three_stage_attribute_file.h"
#include "appraisal/attribute/two_stage/two_stage_attribute_file.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"
#include "appraisal/variable/stratified_cluster/cluster_readers.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"
#include "datasources/universe_sizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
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

// The same for the attribute readers whose read gives the sample or its error.
template <typename V, typename F> Outcome outcomeOfVariant(const V& read, F figuresOf) {
    Outcome out;
    using Sample = std::variant_alternative_t<0, V>;
    if (const auto* sample = std::get_if<Sample>(&read)) {
        figuresOf(*sample, out.figures);
    } else {
        out.error = std::get<1>(read).message;
    }
    return out;
}

namespace attribute = appraisal::attribute;

Outcome rhcAttributePrimary(const std::string& text) {
    return outcomeOf(
        attribute::parseRhcPrimaryUnitFile(text, 2),
        [](const std::vector<attribute::RhcPrimaryUnitLine>& units, std::vector<double>& f) {
            for (const auto& u : units) {
                f.insert(f.end(), {static_cast<double>(u.secondaryUniverse), u.size, u.groupSize,
                                   static_cast<double>(u.groupUnits)});
            }
        });
}

Outcome rhcAttributeThreeStage(const std::string& text) {
    return outcomeOf(attribute::parseRhcThreeStageUnitFile(text),
                     [](const attribute::RhcThreeStageUnits& units, std::vector<double>& f) {
                         for (const auto& p : units.primaries) {
                             f.insert(f.end(), {static_cast<double>(p.secondaryUniverse), p.size,
                                                p.groupSize, static_cast<double>(p.groupUnits),
                                                static_cast<double>(p.sampledSecondary)});
                         }
                         for (const auto& u : units.secondaries) {
                             f.insert(f.end(), {static_cast<double>(u.thirdUniverse), u.size,
                                                u.groupSize, static_cast<double>(u.groupUnits)});
                         }
                     });
}

Outcome rhcAttributeCounts(const std::string& text) {
    return outcomeOf(
        attribute::parseRhcCountData(text, attribute::kRhcTwoStageDataLimits),
        [](const std::vector<attribute::RhcCountRecord>& records, std::vector<double>& f) {
            for (const auto& r : records) {
                f.insert(f.end(), {r.sample, r.items});
            }
        });
}

Outcome clusterAttribute(const std::string& text) {
    const attribute::ClusterAttributeRead read = attribute::parseClusterAttributeData(text);
    Outcome out;
    out.error = read.message;
    if (read.complete()) {
        for (const auto& s : read.strata) {
            out.figures.insert(out.figures.end(), {static_cast<double>(s.puUniverse),
                                                   static_cast<double>(s.puSample), s.suUniverse});
            for (const auto& c : s.clusters) {
                out.figures.insert(out.figures.end(), {static_cast<double>(c.sampleSize),
                                                       static_cast<double>(c.meeting)});
            }
        }
    }
    return out;
}

Outcome threeStageAttribute(const std::string& text) {
    return outcomeOfVariant(
        attribute::parseThreeStageAttributeData(text, 10, 0),
        [](const attribute::ThreeStageAttributeSample& sample, std::vector<double>& f) {
            for (const auto& p : sample) {
                f.insert(f.end(), {p.universe, static_cast<double>(p.sample)});
                for (const auto& s : p.secondary) {
                    f.insert(f.end(),
                             {static_cast<double>(s.universe), static_cast<double>(s.sample),
                              static_cast<double>(s.items)});
                }
            }
        });
}

void unitCountFigures(const std::vector<attribute::UnitCounts>& units, std::vector<double>& f) {
    for (const auto& u : units) {
        f.insert(f.end(), {static_cast<double>(u.universe), static_cast<double>(u.sample),
                           static_cast<double>(u.items)});
    }
}

Outcome twoStageAttribute(const std::string& text) {
    return outcomeOfVariant(attribute::parseTwoStageAttributeData(text, 2), unitCountFigures);
}

Outcome stratifiedAttribute(const std::string& text) {
    return outcomeOfVariant(attribute::parseStratifiedAttributeData(text, 2), unitCountFigures);
}

Outcome multistageAttribute(const std::string& text) {
    return outcomeOfVariant(
        attribute::parseMultistageAttributeData(text, 2),
        [](const std::vector<stats::PercentStratum>& strata, std::vector<double>& f) {
            for (const auto& s : strata) {
                f.insert(f.end(), {s.percent, s.stdError, s.universe});
            }
        });
}

// What a format passes over besides the heading above its units: nothing (every other line is a
// unit's), blank lines wherever they stand (the RHC attribute unit files), lines of words and
// blank lines wherever they stand (a stream of numbers, as the universe file is), or every line
// that gives no value (the RHC data file, whose lines give their values after a label: a line of
// words, or a label alone, gives none).
enum class AlsoPassed { Nothing, BlankLines, WordsAndBlankLines, LinesWithoutValues };

struct UnitFile {
    const char* name;
    std::function<Outcome(const std::string&)> read;
    std::string units; // the unit lines, each ending in "\n"
    // The figures read from them, written out by hand.
    std::vector<double> figures;
    AlsoPassed alsoPassed = AlsoPassed::Nothing;
};

std::vector<UnitFile> variableFiles() {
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
        {"universe",
         universe,
         "1 100 10\n2 200 20\n",
         {100, 10, 200, 20},
         AlsoPassed::WordsAndBlankLines},
    };
}

std::vector<UnitFile> attributeFiles() {
    return {
        {"RHC attribute primary units",
         rhcAttributePrimary,
         "North Clinic 40 30 100 3\nSouth Clinic 25 20 50 2\n",
         {40, 30, 100, 3, 25, 20, 50, 2},
         AlsoPassed::BlankLines},
        {"RHC attribute primary and secondary units",
         rhcAttributeThreeStage,
         "PU1 4 100 300 3 1\nSU1 10 30 60 2\n",
         {4, 100, 300, 3, 1, 10, 30, 60, 2},
         AlsoPassed::BlankLines},
        {"RHC attribute data",
         rhcAttributeCounts,
         "1 10 2\n2 12 0\n",
         {10, 2, 12, 0},
         AlsoPassed::LinesWithoutValues},
        {"stratified cluster attribute data",
         clusterAttribute,
         "A 10 2 100\nc 4 1\nd 3 0\n",
         {10, 2, 100, 4, 1, 3, 0}},
        {"three-stage attribute data",
         threeStageAttribute,
         "P1 10 2\nS1 40 4 1\nS2 50 5 0\n",
         {10, 2, 40, 4, 1, 50, 5, 0}},
        {"two-stage attribute data",
         twoStageAttribute,
         "100 10 1\n200 20 2\n",
         {100, 10, 1, 200, 20, 2},
         AlsoPassed::WordsAndBlankLines},
        {"stratified attribute data",
         stratifiedAttribute,
         "100 10 1\n200 20 2\n",
         {100, 10, 1, 200, 20, 2},
         AlsoPassed::WordsAndBlankLines},
        {"stratified multistage attribute data",
         multistageAttribute,
         "5 1.2 1000\n10 2.5 2000\n",
         {5, 1.2, 1000, 10, 2.5, 2000},
         AlsoPassed::WordsAndBlankLines},
    };
}

std::vector<UnitFile> unitFiles() {
    std::vector<UnitFile> files = variableFiles();
    for (UnitFile& file : attributeFiles()) {
        files.push_back(std::move(file));
    }
    return files;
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
// The RHC data file alone reads each of these lines as giving no value, its number a label.
TEST(UnitFileHeadings, NoOtherLineIsPassedOver) {
    for (const UnitFile& file : unitFiles()) {
        SCOPED_TRACE(file.name);
        const std::size_t firstEnd = file.units.find('\n') + 1;
        const std::string among = file.units.substr(0, firstEnd) + "Unit  Universe  Sample\n" +
                                  file.units.substr(firstEnd);
        std::vector<std::string> texts{"Units 2024\n" + file.units, "N/A\n" + file.units};
        // (A stream of numbers, such as the universe file, holds no words among its records: a
        // line of words there, or a blank line, is passed over as its heading is.)
        if (file.alsoPassed != AlsoPassed::WordsAndBlankLines) {
            texts.push_back(among);
        }
        if (file.alsoPassed == AlsoPassed::Nothing ||
            file.alsoPassed == AlsoPassed::LinesWithoutValues) {
            texts.push_back("\n" + file.units);
        }
        for (const std::string& text : texts) {
            const Outcome read = file.read(text);
            if (file.alsoPassed == AlsoPassed::LinesWithoutValues) {
                EXPECT_EQ(read.error, "") << text;
                EXPECT_EQ(read.figures, file.figures) << text;
            } else {
                EXPECT_NE(read.error, "") << text;
            }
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
    EXPECT_EQ(rhcAttributePrimary("Credit Amount\n" + attributeFiles()[0].units).error,
              std::string(attribute::kRhcCannotReadPrimaryUnitFile) +
                  "  Line 1 holds \"Credit\", " + kSideReason);
    EXPECT_EQ(clusterAttribute("Clusters\n\nCredits\n" + attributeFiles()[3].units).error,
              std::string(attribute::kCannotReadDataFile) + "  Line 3 holds \"Credits\", " +
                  kSideReason);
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

// Among the attribute files' units, or under the last, a line of words is no heading: it is
// refused at its line, as a unit without its numbers or one more than the sample holds.  A stream
// of numbers passes it wherever it stands, as the universe file does; so does the RHC data file,
// whose lines give their numbers after a label and may give none.
TEST(UnitFileHeadings, AnAttributeFilesLineOfWordsAmongOrUnderTheUnitsIsRefusedAtItsLine) {
    const std::string words = "Unit  Universe  Sample\n";
    const struct {
        const char* name;
        std::string among; // the words under the first unit line: "" where they are passed over
        std::string under; // the words under the last unit line
    } cases[] = {
        {"RHC attribute primary units",
         "The program cannot read your P.U. file.  Check the format of this file.  Line 2 does not "
         "hold four numbers.",
         "The P.U. file describes more primary units than the data file holds.  Line 3 is primary "
         "unit 3."},
        {"RHC attribute primary and secondary units",
         "The program cannot read your P.U./S.U. file.  Check the format of this file.  Line 2 "
         "does not hold the four numbers of a secondary unit.",
         "The program cannot read your P.U./S.U. file.  Check the format of this file.  Line 3 "
         "does not hold the five numbers of a primary unit."},
        {"RHC attribute data", "", ""},
        {"stratified cluster attribute data",
         "The program cannot read your data file.  Check the format of this file.  Line 2 does "
         "not end with the 2 numbers it must hold, separated by blanks.",
         "The program cannot read your data file.  Check the format of this file.  Line 4 does "
         "not end with the 3 numbers it must hold, separated by blanks."},
        // Among the secondary units it is refused at its line; under the last one it stands where
        // a primary unit's line does.
        {"three-stage attribute data",
         "The program cannot read your data file.  Check the format of this file.  Line 2 holds "
         "\"Unit\" where a secondary unit's numbers stand: a line of words is a heading or a note, "
         "not a unit, and is not read as one; leave it out of the data file.",
         "The program cannot read your data file.  The line of primary unit 2 does not hold two "
         "numbers.  Line 4 does not end with the 2 numbers it must hold, separated by blanks."},
        {"two-stage attribute data", "", ""},
        {"stratified attribute data", "", ""},
        {"stratified multistage attribute data", "", ""},
    };
    const std::vector<UnitFile> files = attributeFiles();
    ASSERT_EQ(files.size(), std::size(cases));
    for (std::size_t k = 0; k < files.size(); ++k) {
        const UnitFile& file = files[k];
        SCOPED_TRACE(file.name);
        ASSERT_EQ(std::string(cases[k].name), file.name);
        const std::size_t firstEnd = file.units.find('\n') + 1;
        const std::pair<std::string, std::string> texts[] = {
            {file.units.substr(0, firstEnd) + words + file.units.substr(firstEnd), cases[k].among},
            {file.units + words, cases[k].under}};
        for (const auto& [text, error] : texts) {
            const Outcome read = file.read(text);
            EXPECT_EQ(read.error, error) << text;
            if (error.empty()) {
                EXPECT_EQ(read.figures, file.figures) << text;
            }
        }
    }
}

// An attribute file that holds its heading alone reads as the file without it: an empty file.
TEST(UnitFileHeadings, AnAttributeFileOfItsHeadingAloneReadsAsAnEmptyFile) {
    for (const UnitFile& file : attributeFiles()) {
        SCOPED_TRACE(file.name);
        const Outcome empty = file.read("");
        for (const char* heading : {"Unit  Universe  Sample\n", "Units\n\nUnit  Universe\n"}) {
            const Outcome read = file.read(heading);
            EXPECT_EQ(read.error, empty.error) << heading;
            EXPECT_EQ(read.figures, empty.figures) << heading;
        }
    }
}

// Under a heading the units are still counted from the first unit line, and the lines from the
// file's first line.
TEST(UnitFileHeadings, UnitsAreCountedFromTheFirstUnitLine) {
    EXPECT_EQ(rhcSelectionInput("Unit  Sub-units  Size\nOak 12 0\n").error,
              datasources::rhcSizeMessage(1));
    EXPECT_EQ(threeStageSecondary("Unit  Universe  Sample\nS1 40 4\n").error,
              "The program encountered an end-of-file in your secondary unit file \"s\".  It holds "
              "2 lines (1 of them its heading), while the primary units sample 2 secondary units.");
    // The attribute files name the line as the file holds it.
    const std::string heading = "Unit  Universe  Sample\n";
    EXPECT_EQ(
        rhcAttributePrimary(heading + "North Clinic 40 30 100 3\nSouth Clinic 25 20 50\n").error,
        "The program cannot read your P.U. file.  Check the format of this file.  Line 3 does "
        "not hold four numbers.");
    EXPECT_EQ(
        clusterAttribute(heading + "A 10 2 100\nc 4 1\nd 3\n").error,
        "The program cannot read your data file.  Check the format of this file.  Line 4 does "
        "not end with the 2 numbers it must hold, separated by blanks.");
    EXPECT_EQ(
        threeStageAttribute(heading + "P1 10 1\nS1 40 4 1\nP2 20\n").error,
        "The program cannot read your data file.  The line of primary unit 2 does not hold two "
        "numbers.  Line 4 does not end with the 2 numbers it must hold, separated by blanks.");
}

} // namespace
