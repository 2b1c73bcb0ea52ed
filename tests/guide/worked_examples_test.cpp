// Every figure of a worked example in the user guide is the program's own: the guide's source
// marks each figure as \*[fig KEY VALUE]; this test computes each KEY with the program's core
// from the same inputs and example files and compares it with VALUE as printed.  A figure the
// guide prints but the test does not compute, or the other way round, fails too.
#include "appraisal/attribute/stratified_appraisal.h"
#include "appraisal/attribute/stratified_attribute_file.h"
#include "appraisal/attribute/unrestricted_appraisal.h"
#include "appraisal/variable/unknown_universe/unknown_universe_appraisal.h"
#include "platform/format/number_picture.h"
#include "samplesize/attribute_search.h"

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

const std::filesystem::path guideSources = std::filesystem::path(TOLVANE_SOURCE_DIR) / "guide/src";
const std::filesystem::path fixtures = TOLVANE_FIXTURES_DIR;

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

// Exact hypergeometric limits: 6 of 200 sampled items from a universe of 5,000.
void unrestrictedAttribute(Figures& figures) {
    const attribute::UnrestrictedAppraisal appraisal =
        attribute::appraiseUnrestricted({5000, 200, 6}, false);
    ASSERT_TRUE(appraisal.complete());
    const attribute::UnrestrictedReportFigures report =
        attribute::unrestrictedReportFigures(appraisal);
    figures["ua.rate"] = percent(appraisal.rate);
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
        attribute::readStratifiedAttributeFile(fixtures / "guide/attribute-three-strata.txt", 3);
    ASSERT_TRUE(std::holds_alternative<std::vector<attribute::AttributeStratum>>(read));
    const auto& strata = std::get<std::vector<attribute::AttributeStratum>>(read);
    ASSERT_TRUE(attribute::checkStrata(strata));
    const attribute::StratifiedAppraisal appraisal = attribute::appraiseStratified(strata);
    figures["sa.rate"] = percent(appraisal.overallRate);
    figures["sa.quantity"] = whole(appraisal.projectedItems);
    figures["sa.se"] = percent(appraisal.combinedRateStdError());
    figures["sa.95.lower"] = percent(appraisal.lowerRateLimit(2));
    figures["sa.95.upper"] = percent(appraisal.upperRateLimit(2));
    for (std::size_t h = 0; h < appraisal.strata.size(); ++h) {
        const std::string at = "sa." + std::to_string(h + 1);
        figures[at + ".rate"] = percent(appraisal.strata[h].rate);
        figures[at + ".se"] = percent(appraisal.strata[h].rateStdError);
    }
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
    figures["uu.total"] = amount(appraisal->total);
    figures["uu.seN"] = amount(appraisal->universeStdError);
    figures["uu.seMean"] = amount(appraisal->meanStdError);
    figures["uu.se"] = amount(appraisal->stdError);
    figures["uu.95.lower"] = amount(appraisal->limits[2].lower);
    figures["uu.95.upper"] = amount(appraisal->limits[2].upper);
}

// Attribute sample sizes: 10 percent anticipated, a range 6 points wide, 10,000 items.
void attributeSampleSize(Figures& figures) {
    tolvane::samplesize::AttributeSearchInputs inputs;
    inputs.ratePercent = 10;
    inputs.rangePercent = 6;
    inputs.universe = 10000;
    inputs.levels = {true, true, true, true};
    const auto result = tolvane::samplesize::attributeSampleSizeSearch(inputs);
    const char* levels[] = {"80", "90", "95", "99"};
    for (std::size_t level = 0; level < 4; ++level) {
        figures[std::string("as.") + levels[level]] = whole(result.sizes[level]);
    }
}

TEST(UserGuide, EveryWorkedExampleFigureIsTheProgramsOwn) {
    Figures computed;
    unrestrictedAttribute(computed);
    stratifiedAttribute(computed);
    unknownUniverse(computed);
    attributeSampleSize(computed);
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
