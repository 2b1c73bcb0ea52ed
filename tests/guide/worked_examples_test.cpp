// Every figure of a worked example in the user guide is the program's own: the guide's source
// marks each figure as \*[fig KEY VALUE]; this test computes each KEY with the program's core
// from the same inputs and the example files the guide prints and installs (found by the names
// the guide gives them, guide/example-files.txt) and compares it with VALUE as printed.  Each
// figure is written as the results form shows it (or, for a figure only the report prints, as
// the report prints it), through the picture of its box or line, so that a reader finds the
// guide's digits on the screen; a key ending in ".exact" is the unrounded value the guide adds
// beside a figure that the program rounds.  A
// figure the guide prints but the test does not compute, or the other way round, fails too.
//
// Every example's figures are also computed independently of the program, from the same
// example files by the textbook formulas in exact fractions, and compared with the guide by
// tests/guide/reference/worked_examples.py.
#include "appraisal/attribute/rhc_attribute_files.h"
#include "appraisal/attribute/rhc_three_stage/rhc_three_stage_attribute.h"
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_attribute.h"
#include "appraisal/attribute/stratified/stratified_appraisal.h"
#include "appraisal/attribute/stratified/stratified_attribute_file.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_appraisal.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_appraisal.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_file.h"
#include "appraisal/attribute/three_stage/three_stage_appraisal.h"
#include "appraisal/attribute/three_stage/three_stage_attribute_file.h"
#include "appraisal/attribute/two_stage/two_stage_appraisal.h"
#include "appraisal/attribute/two_stage/two_stage_attribute_file.h"
#include "appraisal/attribute/unrestricted/unrestricted_appraisal.h"
#include "appraisal/attribute/unrestricted/unrestricted_figures.h"
#include "appraisal/variable/poststratified/poststratified_run.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_pages.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_run.h"
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_run.h"
#include "appraisal/variable/stratified/stratified_run.h"
#include "appraisal/variable/stratified_cluster/cluster_run.h"
#include "appraisal/variable/stratified_multistage/multistage_appraisal.h"
#include "appraisal/variable/stratified_multistage/multistage_value_file.h"
#include "appraisal/variable/three_stage/three_stage_run.h"
#include "appraisal/variable/two_stage/two_stage_run.h"
#include "appraisal/variable/unknown_universe/unknown_universe_appraisal.h"
#include "appraisal/variable/unrestricted/unrestricted_run.h"
#include "datasources/universe_sizes.h"
#include "platform/format/number_picture.h"
#include "platform/format/shown_figure.h"
#include "samplesize/attribute_search.h"
#include "samplesize/error_rate_inputs.h"
#include "samplesize/size_texts.h"
#include "samplesize/stratified_sizes.h"
#include "samplesize/variable_sample_size.h"
#include "state/program_state.h"
#include "stats/normal_limits.h"
#include "support/core/accepting_dialogs.h"
#include "support/core/example_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace attribute = tolvane::appraisal::attribute;
namespace variable = tolvane::appraisal::variable;
using tolvane::platform::formatNumber;
using Figures = std::map<std::string, std::string>;
using tolvane::test_support::examplePath;

const std::filesystem::path guideSources = std::filesystem::path(TOLVANE_SOURCE_DIR) / "guide/src";

// The figures the guide prints: KEY -> VALUE of every \*[fig KEY VALUE] in its sources.
Figures guideFigures() {
    Figures figures;
    const std::regex mark(R"(\\\*\[fig (\S+) ([^\]]+)\])");
    for (const auto& entry : std::filesystem::directory_iterator(guideSources)) {
        if (entry.path().extension() != ".ms") {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), mark), end; it != end; ++it) {
            const auto [place, added] = figures.emplace((*it)[1], (*it)[2]);
            EXPECT_TRUE(added || place->second == (*it)[2])
                << "figure " << (*it)[1] << " printed twice with different values";
        }
    }
    return figures;
}

std::string percent(double rate) {
    return formatNumber(rate * 100.0, "##0.00") + "%";
}
std::string whole(double value) {
    return formatNumber(value, "###,###,###,##0");
}
std::string amount(double value) {
    return formatNumber(value, "###,###,###,##0.00");
}
// A figure as a results form or a report shows it: `value` through the picture of its box or
// line, without the blanks a picture puts around it.
std::string cut(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}
std::string shown(double value, const char* picture) {
    return cut(tolvane::platform::formatShownFigure(value, picture));
}
// The whole-number boxes of the variable results forms and report lines.
constexpr const char* kWholeBox = "###,###,###,##0";

// Exact hypergeometric limits: 6 of 200 sampled items from a universe of 5,000.
void unrestrictedAttribute(Figures& figures) {
    const attribute::UnrestrictedAppraisal appraisal =
        attribute::appraiseUnrestricted({5000, 200, 6}, false);
    ASSERT_TRUE(appraisal.complete());
    const attribute::UnrestrictedReportFigures report =
        attribute::unrestrictedReportFigures(appraisal);
    figures["ua.rate"] = attribute::percentText(appraisal.rate); // the form's and the report's
    figures["ua.quantity"] = whole(double(report.projectedQuantity));
    figures["ua.se"] = whole(report.quantityStdError);
    const char* levels[] = {"80", "90", "95"};
    for (std::size_t level = 0; level < 3; ++level) {
        const std::string at = std::string("ua.") + levels[level];
        figures[at + ".lower"] = whole(appraisal.levels[level].lower);
        figures[at + ".upper"] = whole(appraisal.levels[level].upper);
    }
}

// Normal limits of a stratified rate, from the example data file of three strata.
void stratifiedAttribute(Figures& figures) {
    const attribute::StratifiedFileRead read =
        attribute::readStratifiedAttributeFile(examplePath("approvals-strata.txt"), 3);
    ASSERT_TRUE(std::holds_alternative<std::vector<attribute::AttributeStratum>>(read));
    const auto& strata = std::get<std::vector<attribute::AttributeStratum>>(read);
    ASSERT_TRUE(attribute::checkStrata(strata));
    const attribute::StratifiedAppraisal appraisal = attribute::appraiseStratified(strata);
    // The results form and the report give rates with three decimals.
    const char* rate = "##0.000%";
    figures["sa.rate"] = shown(appraisal.overallRate, rate);
    figures["sa.quantity"] = whole(appraisal.projectedItems);
    figures["sa.se"] = shown(appraisal.combinedRateStdError(), rate);
    figures["sa.95.lower"] = shown(appraisal.lowerRateLimit(2), "###.000%");
    figures["sa.95.upper"] = shown(appraisal.upperRateLimit(2), "###.000%");
    for (std::size_t h = 0; h < appraisal.strata.size(); ++h) {
        const std::string at = "sa." + std::to_string(h + 1);
        figures[at + ".rate"] = shown(appraisal.strata[h].rate, rate);
        figures[at + ".se"] = shown(appraisal.strata[h].rateStdError, rate);
    }
}

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A universe file read as the forms read it, for the state the runs take it from.
std::vector<tolvane::state::StratumSizes>
universeFile(const std::string& name, long count,
             const tolvane::datasources::UniverseRules& rules) {
    const auto read =
        tolvane::datasources::readUniverseFile(readWhole(examplePath(name)), count, rules);
    EXPECT_TRUE(read) << read.error();
    std::vector<tolvane::state::StratumSizes> sizes;
    if (read) {
        for (const auto& group : *read) {
            sizes.push_back({group.universeSize, group.sampleSize});
        }
    }
    return sizes;
}

// The pictures of a variable results form's total, standard error and limits boxes.
struct TotalsPictures {
    const char* total = kWholeBox;
    const char* stdError = "###,###,##0.00";
    const char* limits = kWholeBox;
};

// The total, its standard error and 95 percent limits of each value kind (1 examined,
// 2 audited, 3 difference) of a variable appraisal's results, in row `row` of its arrays (the
// unrestricted appraisal's sample is group 1, the designs' universe row 0), as the results form
// shows them.
void variableTotals(const std::string& prefix, int kinds, Figures& figures,
                    const TotalsPictures& pictures, std::size_t row = 0) {
    const auto& v = tolvane::state::programState().variable;
    for (std::size_t kind = 1; kind <= std::size_t(kinds); ++kind) {
        const std::string at = prefix + std::to_string(kind);
        figures[at + ".total"] = shown(v.PointEstimate.get(row, kind), pictures.total);
        figures[at + ".se"] = shown(v.GroupStdErr.get(row, kind), pictures.stdError);
        figures[at + ".95.lower"] = shown(v.LowerLimit95.get(row, kind), pictures.limits);
        figures[at + ".95.upper"] = shown(v.UpperLimit95.get(row, kind), pictures.limits);
    }
}

// An unrestricted sample of six items' examined and audited amounts from 250 items.
class AcceptingUnrestrictedDialogs : public variable::UnrestrictedRunDialogs {
public:
    std::optional<tolvane::datasources::ExcelListLayout> askExcelLayout() override {
        return std::nullopt;
    }
    bool showDataSummary() override { return true; }
};

// The same file read with the format of one kind of value, as the guide warns: every number
// after a line's item number is then an item of its own.
void unrestrictedVariable(Figures& figures) {
    for (const auto format : {tolvane::state::DataFormatCode::ExaminedAudited,
                              tolvane::state::DataFormatCode::Examined}) {
        tolvane::state::resetProgramState();
        variable::UnrestrictedRequest request;
        request.inputs.dataFileChosen = true;
        request.inputs.universeSizeText = "250";
        request.format = format;
        request.source = variable::SampleSourceKind::TextFile;
        request.dataPath = examplePath("payables.txt").string();
        AcceptingUnrestrictedDialogs dialogs;
        const auto run = variable::runUnrestrictedAppraisal(request, dialogs, nullptr,
                                                            tolvane::state::programState());
        ASSERT_TRUE(run.ok()) << run.error();
        const auto& v = tolvane::state::programState().variable;
        const std::string prefix =
            format == tolvane::state::DataFormatCode::Examined ? "vu.one-kind." : "vu.two-kinds.";
        figures[prefix + "n"] = whole(double(v.GroupSampleSize.get(1)));
        if (format == tolvane::state::DataFormatCode::Examined) {
            figures[prefix + "total"] = shown(v.PointEstimate.get(1, 1), kWholeBox);
        } else {
            // The standard error of the mean; limits in the form's wider whole picture.
            variableTotals("vu.", 3, figures, {kWholeBox, "###,###,##0.00", "###,###,###,###,###"},
                           1);
            figures["vu.1.total.exact"] = amount(v.PointEstimate.get(1, 1));
        }
    }
}

// A stratified sample of one value kind: two strata, from the example universe and data files.
void stratifiedVariable(Figures& figures) {
    tolvane::state::resetProgramState();
    auto& state = tolvane::state::programState();
    state.stratified.UniverseFileSizes =
        universeFile("receivables-strata.txt", 2, tolvane::datasources::UniverseRules::strata());
    variable::StratifiedRequest request;
    request.strataText = "2";
    request.dataFileChosen = true;
    request.universeFileChosen = true;
    request.source = variable::SampleSourceKind::TextFile;
    request.dataPath = examplePath("receivables-sample.txt").string();
    tolvane::test_support::AcceptingDialogs dialogs{{2, 2, std::nullopt}, std::nullopt};
    const auto run = variable::runStratifiedAppraisal(request, dialogs, nullptr, state);
    ASSERT_TRUE(run) << run.error();
    variableTotals("sv.", 1, figures, {kWholeBox, "###,###,##0.00", "###,###,###,###,###"});
}

// A two-stage sample of examined and audited amounts: 3 of 8 primary units, the number of
// secondary units in the universe unknown; as the guide says, a known number (here 100) changes
// none of the figures.
void twoStageVariable(Figures& figures) {
    Figures known;
    for (Figures* into : {&figures, &known}) {
        tolvane::state::resetProgramState();
        auto& state = tolvane::state::programState();
        state.twoStage.UniverseFileSizes = universeFile(
            "claims-units.txt", 3, tolvane::datasources::UniverseRules::primaryUnits());
        variable::TwoStageRequest request;
        request.puSampleText = "3";
        request.puUniverseText = "8";
        request.secondaryKnown = into == &known;
        request.suUniverseText = into == &known ? "100" : "";
        request.source.source = variable::SampleSourceKind::TextFile;
        request.source.format = tolvane::state::DataFormatCode::ExaminedAudited;
        request.source.dataPath = examplePath("claims-sample.txt").string();
        request.universeFileName = "claims-units.txt";
        tolvane::test_support::AcceptingDialogs dialogs{{3, 2, 3}, std::nullopt};
        const auto run = variable::runTwoStageAppraisal(request, dialogs, nullptr, state);
        ASSERT_TRUE(run) << run.error();
        EXPECT_EQ(state.twoStage.SUUniverseCount, into == &known ? 100 : 1);
        variableTotals("tv.", 3, *into, {kWholeBox, "###,###,###", kWholeBox});
    }
    EXPECT_EQ(known.size(), 12U);
    for (const auto& [key, value] : known) {
        EXPECT_EQ(figures[key], value) << key << " with the secondary units known";
    }
}

// Poststrata of one value kind: 2 and 3 of the sampled items fell in poststrata of 100 and 300.
void poststratifiedVariable(Figures& figures) {
    tolvane::state::resetProgramState();
    auto& state = tolvane::state::programState();
    state.stratified.UniverseFileSizes =
        universeFile("inventory-classes.txt", 2, tolvane::datasources::UniverseRules::poststrata());
    variable::PoststratifiedRequest request;
    request.strataText = "2";
    request.dataFileChosen = true;
    request.universeFileChosen = true;
    request.source.source = variable::SampleSourceKind::TextFile;
    request.source.dataPath = examplePath("inventory-sample.txt").string();
    tolvane::test_support::AcceptingDialogs dialogs{{2, 2, std::nullopt}, std::nullopt};
    const auto run = variable::runPoststratifiedAppraisal(request, dialogs, nullptr, state);
    ASSERT_TRUE(run) << run.error();
    variableTotals("pv.", 1, figures, {kWholeBox, "###,###,##0.00", "###,###,###,###,###"});
}

// The RHC selection's summary of three clinics and their items' examined and audited amounts,
// as the guide shows them.
class SilentRhcDialogs : public variable::RhcTwoStageRunDialogs {
public:
    std::optional<tolvane::datasources::ColumnDataLayout> askTextLayout() override {
        return tolvane::datasources::ColumnDataLayout{3, 2, 3};
    }
    std::optional<variable::RhcExcelLayout> askExcelLayout() override { return std::nullopt; }
    void showDataSummary() override {}
    void showUnitSummary() override {}
};

void rhcTwoStageVariable(Figures& figures) {
    tolvane::state::resetProgramState();
    auto& state = tolvane::state::programState();
    variable::RhcTwoStageRequest request;
    request.sampleCountText = "3";
    request.format = tolvane::state::DataFormatCode::ExaminedAudited;
    request.source = variable::SampleSourceKind::TextFile;
    request.dataFileChosen = request.unitFileChosen = true;
    request.dataPath = examplePath("clinics-rhc2-items.txt").string();
    request.unitPath = examplePath("clinics-rhc2-units.txt").string();
    SilentRhcDialogs dialogs;
    const auto run = variable::runRhcTwoStageAppraisal(request, dialogs, nullptr, state);
    ASSERT_TRUE(run.ok()) << run.error();
    variableTotals("rv.", 3, figures, {kWholeBox, kWholeBox, kWholeBox});
    for (std::size_t kind = 0; kind < 3; ++kind) {
        // The variance components are the report's.
        const std::string at = "rv." + std::to_string(kind + 1);
        figures[at + ".within"] = shown(run->kinds[kind].within, "###,###,###,###,##0");
        figures[at + ".between"] = shown(run->kinds[kind].between, "###,###,###,###,##0");
    }
}

// A three-stage sample of examined amounts: 2 of 10 primary units, their secondary units and
// items, from the three example files.
class ThreeStageTextDialogs : public variable::ThreeStageRunDialogs {
public:
    std::optional<tolvane::datasources::ColumnDataLayout> askTextLayout() override {
        return tolvane::datasources::ColumnDataLayout{3, 2, std::nullopt};
    }
    std::optional<variable::ThreeStageExcelLayout> askExcelLayout() override {
        return std::nullopt;
    }
};

void threeStageVariable(Figures& figures) {
    tolvane::state::resetProgramState();
    auto& state = tolvane::state::programState();
    state.threeStage.PrimaryFileChosen = state.threeStage.SecondaryFileChosen =
        state.threeStage.ThreeStageDataFileChosen = true;
    variable::ThreeStageRequest request;
    request.universeText = "10";
    request.sampleText = "2";
    request.format = tolvane::state::DataFormatCode::Examined;
    request.source = variable::SampleSourceKind::TextFile;
    request.primaryPath = examplePath("vouchers-districts.txt").string();
    request.secondaryPath = examplePath("vouchers-offices.txt").string();
    request.dataPath = examplePath("vouchers-items.txt").string();
    ThreeStageTextDialogs dialogs;
    const auto run = variable::runThreeStageAppraisal(request, dialogs, nullptr, state);
    ASSERT_TRUE(run) << run.error();
    // As first drawn (a redraw by "Additional Summary Info" rounds halves to even).
    variableTotals("3v.", 1, figures, {kWholeBox, kWholeBox, kWholeBox});
    figures["3v.1.total.exact"] =
        amount(tolvane::state::programState().variable.PointEstimate.get(0, 1));
}

// Two strata of three whole clusters each, from the example file.
class NoTablePicker : public variable::ClusterRunDialogs {
public:
    std::optional<variable::ClusterTableChoice> askTable() override { return std::nullopt; }
};

void clusterVariable(Figures& figures) {
    tolvane::state::resetProgramState();
    auto& state = tolvane::state::programState();
    variable::StratifiedClusterRequest request;
    request.strataText = "2";
    request.dataFileChosen = true;
    request.source = variable::SampleSourceKind::TextFile;
    request.dataPath = examplePath("branches.txt").string();
    NoTablePicker picker;
    const auto run = variable::runStratifiedClusterAppraisal(request, picker, nullptr, state);
    ASSERT_TRUE(run) << run.error();
    const auto& out = state.stratifiedCluster;
    figures["cv.total"] = whole(double(out.ProjectedQuantity));
    figures["cv.se"] = shown(out.OverallStdError, "###,###,###,###,##0");
    figures["cv.95.lower"] = whole(double(out.LowerQuantity[2]));
    figures["cv.95.upper"] = whole(double(out.UpperQuantity[2]));
}

// Two strata's estimates and standard errors from earlier appraisals, read from the value file.
void multistageVariable(Figures& figures) {
    const auto pairs = variable::readMultistageValueFile(examplePath("regions.txt").string());
    ASSERT_TRUE(pairs) << pairs.error();
    variable::MultistageEntries entries;
    entries.countEntered(2);
    entries.takePairs(*pairs);
    const auto appraisal = variable::appraiseStratifiedMultistage(entries, 2);
    ASSERT_TRUE(appraisal) << appraisal.error();
    figures["mv.total"] = shown(appraisal->total, "###,###,###");
    figures["mv.se"] = shown(appraisal->stdError, "###,###,###");
    figures["mv.95.lower"] = shown(appraisal->limits[2].lower, "###,###,###");
    figures["mv.95.upper"] = shown(appraisal->limits[2].upper, "###,###,###");
}

// A two-stage attribute sample: 3 of 10 primary units, 400 secondary units in the universe.
void twoStageAttribute(Figures& figures) {
    const attribute::TwoStageFileRead read =
        attribute::readTwoStageAttributeFile(examplePath("approvals-units.txt"), 3);
    ASSERT_TRUE(std::holds_alternative<std::vector<attribute::UnitCounts>>(read));
    attribute::TwoStageAttributeInputs inputs;
    inputs.sampleUnits = 3;
    inputs.universeUnits = 10;
    inputs.secondaryUniverse = 400;
    inputs.units = std::get<std::vector<attribute::UnitCounts>>(read);
    const auto a = attribute::appraiseTwoStageAttribute(inputs);
    ASSERT_TRUE(a) << a.error();
    figures["a2.rate"] = percent(a->rate);
    figures["a2.se"] = percent(a->stdError);
    figures["a2.quantity"] = whole(double(a->projectedQuantity));
    figures["a2.95.lower"] = percent(a->lowerRate[2]);
    figures["a2.95.upper"] = percent(a->upperRate[2]);
    figures["a2.quantity.95.lower"] = whole(double(a->lowerQuantity[2]));
    figures["a2.quantity.95.upper"] = whole(double(a->upperQuantity[2]));
}

// A three-stage attribute sample: 2 of 10 branches, 2 desks in each, 1,800 items in all.
void threeStageAttribute(Figures& figures) {
    const attribute::ThreeStageFileRead read =
        attribute::readThreeStageAttributeFile(examplePath("approvals-branches.txt"), 10, 1800);
    ASSERT_TRUE(std::holds_alternative<attribute::ThreeStageAttributeSample>(read));
    const auto a = attribute::appraiseThreeStageAttribute(
        {10, 1800, std::get<attribute::ThreeStageAttributeSample>(read)});
    ASSERT_TRUE(a) << a.error();
    figures["a3.total"] = whole(double(a->projectedQuantity));
    figures["a3.se"] = shown(a->totalStdError, "###,###,###"); // the report's
    figures["a3.rate"] = percent(a->proportion);
    figures["a3.rate.se"] = percent(a->proportionStdError);
    figures["a3.95.lower"] = whole(double(a->lowerQuantity[2]));
    figures["a3.95.upper"] = whole(double(a->upperQuantity[2]));
}

// The RHC estimate of a count with its two variance components and 95 percent limits, as the
// report prints them (the results form raises a lower limit below 0 to 0), in the report's
// pictures for the estimate and the components.
void rhcCount(const std::string& at, const tolvane::stats::RHCEstimate& e, const char* estimate,
              const char* components, Figures& figures) {
    figures[at + ".total"] = shown(e.estimate, estimate);
    figures[at + ".between"] = shown(e.between, components);
    figures[at + ".within"] = shown(e.within, components);
    figures[at + ".se"] = shown(e.standardError, estimate);
    figures[at + ".95.lower"] = whole(e.estimate - e.limits[2].precision);
    figures[at + ".95.upper"] = whole(e.estimate + e.limits[2].precision);
}

// Two primary units selected by RHC, the data file joined to the selection's summary line by
// line as the form joins them.
void rhcTwoStageAttribute(Figures& figures) {
    const auto records = attribute::readRhcCountDataFile(examplePath("approvals-rhc2-items.txt"),
                                                         attribute::kRhcTwoStageDataLimits);
    ASSERT_TRUE(records) << records.error();
    const auto lines =
        attribute::readRhcPrimaryUnitFile(examplePath("approvals-rhc2-units.txt"), records->size());
    ASSERT_TRUE(lines) << lines.error();
    std::vector<attribute::RhcTwoStageAttributeUnit> units;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const auto& l = (*lines)[i];
        units.push_back({l.id, l.secondaryUniverse, l.size, l.groupSize, l.groupUnits,
                         (*records)[i].sample, (*records)[i].items});
    }
    const auto a = attribute::appraiseRhcTwoStageAttribute(units);
    ASSERT_TRUE(a) << a.error();
    rhcCount("ra2", a->estimate, "###,###,###,###", "###,###,###,###.00", figures);
}

// Two primary units selected by RHC, two secondary units selected by RHC in each.
void rhcThreeStageAttribute(Figures& figures) {
    const auto units =
        attribute::readRhcThreeStageUnitFile(examplePath("approvals-rhc3-units.txt"));
    ASSERT_TRUE(units) << units.error();
    const auto records = attribute::readRhcCountDataFile(examplePath("approvals-rhc3-items.txt"),
                                                         attribute::kRhcThreeStageDataLimits);
    ASSERT_TRUE(records) << records.error();
    const auto a = attribute::appraiseRhcThreeStageAttribute(*units, *records);
    ASSERT_TRUE(a) << a.error();
    rhcCount("ra3", a->estimate.overall, "###,###,###,###,###", "###,###,###,##0", figures);
}

// The RHC three-stage variable appraisal of examined and audited amounts from two text files.
class RhcThreeStageTextDialogs : public variable::RHCThreeStageRunDialogs {
public:
    std::optional<tolvane::datasources::ColumnDataLayout> askTextLayout() override {
        return tolvane::datasources::ColumnDataLayout{3, 2, 3};
    }
    std::optional<variable::RHCThreeStageExcelLayout> askExcelLayout() override {
        return std::nullopt;
    }
};

void rhcThreeStageVariable(Figures& figures) {
    tolvane::state::resetProgramState();
    variable::RHCThreeStageRequest request;
    request.primaryCountText = "2";
    request.format = tolvane::state::DataFormatCode::ExaminedAudited;
    request.source = variable::SampleSourceKind::TextFile;
    request.dataFileChosen = request.unitFileChosen = true;
    request.dataPath = examplePath("clinics-rhc3-items.txt").string();
    request.unitPath = examplePath("clinics-rhc3-units.txt").string();
    RhcThreeStageTextDialogs dialogs;
    const auto run = variable::runRHCThreeStageAppraisal(request, dialogs, nullptr,
                                                         tolvane::state::programState());
    ASSERT_TRUE(run) << run.error();
    // The overall page of the results form, for each kind.
    for (long kind = 1; kind <= 3; ++kind) {
        variable::RHCResultsPosition at;
        at.page = variable::RHCResultsPage::Overall;
        at.kind = kind;
        const auto texts =
            variable::rhcResultsTexts(at, variable::RHCArrival::OverallButton,
                                      tolvane::state::programState(), std::nullopt, "");
        const std::string key = "r3." + std::to_string(kind);
        figures[key + ".total"] = cut(texts.estimate);
        // On the overall page the first box is "Stage 1 Variance", the second "Stages 2 and 3".
        figures[key + ".stage1"] = cut(texts.within);
        figures[key + ".stages23"] = cut(texts.between);
        figures[key + ".se"] = cut(texts.stdErr);
        figures[key + ".95.lower"] = cut(texts.lower[2]);
        figures[key + ".95.upper"] = cut(texts.upper[2]);
    }
}

// Three strata of clusters examined in full, the third taken whole.
void clusterAttribute(Figures& figures) {
    const attribute::ClusterAttributeRead read =
        attribute::readClusterAttributeFile(examplePath("approvals-clusters.dat"));
    ASSERT_TRUE(read.complete()) << read.message;
    const auto a = attribute::appraiseStratifiedClusterAttribute(read.strata);
    ASSERT_TRUE(a) << a.error();
    figures["ca.quantity"] = whole(a->projected);
    figures["ca.rate"] = percent(a->rate);
    figures["ca.se"] = percent(a->rateStdError);
    figures["ca.quantity.se"] = shown(a->quantityStdError, "##,###,###"); // the report's
    figures["ca.95.lower"] = percent(a->rateLimits[2].lower);
    figures["ca.95.upper"] = percent(a->rateLimits[2].upper);
    figures["ca.quantity.95.lower"] = whole(a->quantityLimits[2].lower);
    figures["ca.quantity.95.upper"] = whole(a->quantityLimits[2].upper);
}

// Two strata's percentages and standard errors from earlier appraisals, with their universes.
void multistageAttribute(Figures& figures) {
    const attribute::MultistageFileRead read =
        attribute::readMultistageAttributeFile(examplePath("approvals-multistage.txt"), 2);
    ASSERT_TRUE((std::holds_alternative<std::vector<tolvane::stats::PercentStratum>>(read)));
    std::vector<attribute::MultistageAttributeEntry> entries;
    for (const auto& stratum : std::get<std::vector<tolvane::stats::PercentStratum>>(read)) {
        entries.push_back({stratum, true});
    }
    const auto a = attribute::appraiseStratifiedMultistageAttribute(entries, 2);
    ASSERT_TRUE(a) << a.error();
    figures["ma.rate"] = percent(a->combined.percent / 100);
    figures["ma.se"] = percent(a->combined.stdError / 100);
    figures["ma.total"] = whole(a->total);
    figures["ma.95.lower"] = percent(a->percentLimits[2].lower / 100);
    figures["ma.95.upper"] = percent(a->percentLimits[2].upper / 100);
}

// Goodman's variance of a product: a universe estimated from one sample, a mean from another.
void unknownUniverse(Figures& figures) {
    const auto appraisal = variable::appraiseUnknownUniverse({.universe1 = 10000,
                                                              .sample1 = 100,
                                                              .mean1 = 2.5,
                                                              .stdDev1 = 1.2,
                                                              .sample2 = 200,
                                                              .mean2 = 150,
                                                              .stdDev2 = 40});
    ASSERT_TRUE(appraisal) << appraisal.error();
    figures["uu.n"] = whole(appraisal->universeEstimate);
    figures["uu.total"] = shown(appraisal->total, kWholeBox);
    // The two standard errors behind the total's are not shown: worked to two decimals.
    figures["uu.seN"] = amount(appraisal->universeStdError);
    figures["uu.seMean"] = amount(appraisal->meanStdError);
    figures["uu.se"] = shown(appraisal->stdError, "###,###,##0.00");
    figures["uu.95.lower"] = shown(appraisal->limits[2].lower, kWholeBox);
    figures["uu.95.upper"] = shown(appraisal->limits[2].upper, kWholeBox);
}

// Attribute sample sizes: 10 percent anticipated, a range 6 points wide, 10,000 items.  The
// reference takes them from the search of tests/samplesize/reference/attribute_sizes.py.
void attributeSampleSize(Figures& figures) {
    tolvane::samplesize::AttributeSearchInputs inputs;
    inputs.ratePercent = 10;
    inputs.rangePercent = 6;
    inputs.universe = 10000;
    inputs.levels = {true, true, true, true};
    const auto result = tolvane::samplesize::attributeSampleSizeSearch(inputs);
    const char* levels[] = {"80", "90", "95", "99"};
    for (std::size_t level = 0; level < 4; ++level) {
        figures[std::string("as.") + levels[level]] =
            tolvane::samplesize::attributeSizeText(static_cast<std::int32_t>(result.sizes[level]));
    }
}

// Variable sample sizes from an estimated mean of 200 and standard deviation of 150 in a
// universe of 5,000 items, for a precision of 5 percent of the total.
void variableSampleSize(Figures& figures) {
    using Z = tolvane::stats::NormalZConstants;
    const std::pair<const char*, double> levels[] = {
        {"80", Z::z80}, {"90", Z::z90}, {"95", Z::z95}, {"99", Z::z99}};
    for (const auto& [level, z] : levels) {
        figures[std::string("vs.") + level] = tolvane::samplesize::gridCellText(
            tolvane::samplesize::probeRuleSize(5000, 200, 150, 0.05, z));
    }
}

// Variable sample sizes from an anticipated error rate of 10 percent in 5,000 reported amounts
// totalling 1,000,000 with a standard deviation of 150, for a precision of 15 percent.
void errorRateSampleSize(Figures& figures) {
    const auto checked = tolvane::samplesize::checkErrorRateInputs("5,000", "10", "1000000", "150");
    ASSERT_FALSE(checked.problem) << checked.problem->message;
    tolvane::samplesize::ErrorRateInputs inputs = checked.inputs;
    inputs.request.rows[4] = true; // 15 percent
    const int levels[] = {80, 90, 95, 99};
    for (std::size_t c = 0; c < 4; ++c) {
        inputs.request.columns[c] = true;
        inputs.request.z[c] = *tolvane::stats::normalZ(levels[c]);
    }
    const auto result = tolvane::samplesize::errorRateSampleSizes(inputs);
    figures["es.mean"] = amount(result.estimatedMean);
    figures["es.sigma"] = amount(result.estimatedStdDev);
    for (std::size_t c = 0; c < 4; ++c) {
        figures["es." + std::to_string(levels[c])] =
            tolvane::samplesize::gridCellText(result.grid.size[4][c]);
    }
}

// Neyman allocation of 120 items over three strata.
void neymanAllocation(Figures& figures) {
    using Z = tolvane::stats::NormalZConstants;
    const std::vector<tolvane::samplesize::SizeStratum> strata{
        {100, 40, 1000}, {500, 200, 400}, {2000, 900, 100}};
    const auto allocation =
        tolvane::samplesize::allocateKnownTotal(strata, 120, {Z::z80, Z::z90, Z::z95, Z::z99});
    ASSERT_TRUE(allocation) << allocation.error();
    for (std::size_t h = 0; h < strata.size(); ++h) {
        figures["na." + std::to_string(h + 1)] = whole(double(allocation->allocation.sizes[h]));
    }
    figures["na.total"] = whole(allocation->calculatedTotal);
}

// Neyman allocation of a known total of 200 over four strata, the third reduced to its
// universe and the units left shared again, and the precision it reaches at 95 percent.
void neymanAllocationReduced(Figures& figures) {
    using Z = tolvane::stats::NormalZConstants;
    const std::vector<tolvane::samplesize::SizeStratum> strata{
        {500, 50, 2000}, {2000, 300, 500}, {9000, 3000, 40}, {80, 10, 300}};
    const auto allocation =
        tolvane::samplesize::allocateKnownTotal(strata, 200, {Z::z80, Z::z90, Z::z95, Z::z99});
    ASSERT_TRUE(allocation) << allocation.error();
    for (std::size_t h = 0; h < strata.size(); ++h) {
        figures["nr." + std::to_string(h + 1)] = whole(double(allocation->allocation.sizes[h]));
    }
    figures["nr.total"] = whole(allocation->calculatedTotal);
    figures["nr.precision.95"] = shown(allocation->precision[2], "###.00%");
}

TEST(UserGuide, EveryWorkedExampleFigureIsTheProgramsOwn) {
    Figures computed;
    unrestrictedAttribute(computed);
    stratifiedAttribute(computed);
    unknownUniverse(computed);
    attributeSampleSize(computed);
    variableSampleSize(computed);
    neymanAllocation(computed);
    neymanAllocationReduced(computed);
    unrestrictedVariable(computed);
    stratifiedVariable(computed);
    twoStageVariable(computed);
    poststratifiedVariable(computed);
    rhcTwoStageVariable(computed);
    threeStageVariable(computed);
    clusterVariable(computed);
    multistageVariable(computed);
    twoStageAttribute(computed);
    threeStageAttribute(computed);
    rhcTwoStageAttribute(computed);
    rhcThreeStageAttribute(computed);
    rhcThreeStageVariable(computed);
    clusterAttribute(computed);
    multistageAttribute(computed);
    errorRateSampleSize(computed);
    const Figures printed = guideFigures();
    for (const auto& [key, value] : computed) {
        const auto place = printed.find(key);
        if (place == printed.end()) {
            ADD_FAILURE() << "the guide does not print " << key << " (the program gives " << value
                          << ")";
        } else {
            EXPECT_EQ(place->second, value) << key;
        }
    }
    for (const auto& [key, value] : printed) {
        EXPECT_TRUE(computed.contains(key))
            << "the guide prints " << key << " = " << value << ", which no test computes";
    }
}

} // namespace
