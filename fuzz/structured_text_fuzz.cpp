// The readers of structured text files (unit descriptions, per-stratum and per-cluster data
// files, universe files, value and summary files, probe samples) on any bytes.  The first byte
// chooses the reader (its value modulo the number of readers) and a small parameter (the rest of
// its value: an expected count, a rule set); the other bytes are the file, decoded as the
// program decodes every text file.
#include "appraisal/attribute/rhc_attribute_files.h"
#include "appraisal/attribute/stratified/stratified_attribute_file.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_file.h"
#include "appraisal/attribute/three_stage/three_stage_attribute_file.h"
#include "appraisal/attribute/two_stage/two_stage_attribute_file.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"
#include "appraisal/variable/stratified_cluster/cluster_readers.h"
#include "appraisal/variable/stratified_multistage/multistage_value_file.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/right_to_left_field_parser.h"
#include "datasources/three_stage_units.h"
#include "datasources/universe_sizes.h"
#include "platform/files/text_file.h"
#include "randomnumbers/rhc_summary.h"
#include "samplesize/probe_sample_input.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace tolvane;

// The values double as the remainders that select a reader, so they must run from 0 without gaps
// and ReaderCount must stay last: it is the modulus, 20 here. Adding or moving an entry changes
// which reader a saved input reaches, and adding one also changes the parameter it carries.
enum Reader : int {
    StratifiedAttribute,
    ClusterAttribute,
    TwoStageAttribute,
    MultistageAttribute,
    ThreeStageAttribute,
    RhcTwoStageCounts,
    RhcThreeStageCounts,
    RhcAttributePrimaryUnits,
    RhcAttributeThreeStageUnits,
    MultistageValues,
    ClusterSample,
    RhcThreeStageUnitText,
    RhcSummary,
    UniverseFile,
    RhcPrimaryUnits,
    RightToLeftLines,
    ThreeStageUnitFiles,
    ProbeSample,
    RhcSelectionUnits,
    FreeFormText,
    ReaderCount
};

// Every line of the text, each under a rule set chosen by `parameter`.
void rightToLeftLines(std::string_view text, int parameter) {
    // Anything not set below keeps the rule type's own defaults, so parameter 0 runs those
    // defaults with one field.
    datasources::RightToLeftFieldRules rules;
    // The field count and the switches come from the same number. Parameter 9 gives 1 + 9 % 6 = 4
    // fields, and its bits 1 and 8 turn on commas as separators, refusal of foreign text and the
    // three-character field limit.
    rules.fieldCount = 1 + static_cast<std::size_t>(parameter % 6);
    if (parameter & 1) {
        rules.tokens.commaSeparates = true;
        rules.foreign = datasources::RightToLeftFieldRules::Foreign::Refuse;
    }
    if (parameter & 2) {
        rules.identifierStart = datasources::RightToLeftFieldRules::IdentifierStart::LineStart;
        rules.identifierKeepsSeparator = false;
    }
    if (parameter & 4) {
        rules.identifierDropsTabs = true;
        rules.padIdentifier = false;
        rules.identifierWidth = 31;
    }
    if (parameter & 8) {
        rules.maxFieldChars = 3;
    }
    rules.groupedAmounts = (parameter & 16) != 0;
    rules.tokens.blanksOnly = (parameter & 32) != 0 && !rules.tokens.commaSeparates;
    for (const std::string_view line : platform::files::textLines(text)) {
        (void)datasources::parseRightToLeftFields(line, rules);
    }
}

// The same text is read in two independent ways: whole, with the parameter passed on, then line by
// line under rules that an odd parameter changes. A refusal by the first does not stop the second.
void rhcPrimaryUnits(std::string_view text, int parameter) {
    (void)datasources::readRhcPrimaryUnitText(text, parameter);
    datasources::RhcUnitRules rules;
    if (parameter & 1) {
        rules.idWidth = 30;
        rules.identifierKeepsSeparator = false;
        rules.identifierDropsTabs = false;
        // The largest signed 32-bit value, so the limit itself sits at the edge of int.
        rules.sampleMax = 2147483647;
    }
    for (const std::string_view line : platform::files::textLines(text)) {
        (void)datasources::parseRhcUnitLine(line, rules);
    }
}

// The two unit files of a three-stage sample, split at the first form feed.
void threeStageUnitFiles(std::string_view text, int parameter) {
    // Only the first form feed divides the text; later ones stay in the second part as ordinary
    // bytes.
    const std::size_t split = text.find('\f');
    const std::string_view primary = text.substr(0, split);
    // Without a form feed the primary part is the whole text and the secondary is empty. The test
    // is needed because npos + 1 wraps to 0, which would hand the whole text over a second time.
    const std::string_view secondary =
        split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    const auto units =
        datasources::readThreeStageUnitFiles(primary, secondary, parameter, "P.txt", "S.txt");
    // The check takes units that were read successfully, so a refused pair of files ends here.
    if (units) {
        (void)datasources::checkThreeStageUnits(*units);
    }
}

void freeFormText(std::string_view text, bool twoColumns) {
    datasources::FreeFormTextReader reader{std::string(text), twoColumns};
    datasources::SampleRecord record;
    // The cap bounds the run even if the reader keeps delivering records. A failed read and a
    // normal end both leave the loop, the failure being tested first because the inner value
    // exists only on success.
    for (int i = 0; i < 100000; ++i) {
        const auto more = reader.next(record);
        if (!more || !*more)
            break;
    }
}

// Parameter / 3 goes to the reader separately, so the two choices vary independently: parameter 7
// gives poststrata here and 2 there.
datasources::UniverseRules universeRules(int parameter) {
    switch (parameter % 3) {
    case 0:
        return datasources::UniverseRules::strata();
    case 1:
        return datasources::UniverseRules::poststrata();
    default:
        return datasources::UniverseRules::primaryUnits();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selecting byte, and size - 1 below would wrap around. A single byte is
    // enough: it gives its reader an empty text.
    if (size == 0)
        return 0;
    // Remainder and quotient split the byte without overlap. With 20 readers, byte 64 gives reader
    // 4, ThreeStageAttribute, and parameter 3; the parameter runs from 0 to 12.
    const int reader = data[0] % ReaderCount;
    const int parameter = data[0] / ReaderCount;
    // The readers get views into this string, so it has to outlive the switch.
    const std::string text = platform::files::decodeText(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    namespace attribute = appraisal::attribute;
    namespace variable = appraisal::variable;
    // Results are discarded because a refusal is a proper answer to arbitrary bytes; what counts
    // is that each reader returns.
    switch (static_cast<Reader>(reader)) {
    case StratifiedAttribute:
        (void)attribute::parseStratifiedAttributeData(text, parameter);
        break;
    case ClusterAttribute:
        (void)attribute::parseClusterAttributeData(text);
        break;
    case TwoStageAttribute:
        (void)attribute::parseTwoStageAttributeData(text, parameter);
        break;
    case MultistageAttribute:
        (void)attribute::parseMultistageAttributeData(text, parameter);
        break;
    // Parameter 3 passes 5 and 1000, an even one passes 0 as the last argument: % and * bind
    // equally and group from the left.
    case ThreeStageAttribute:
        (void)attribute::parseThreeStageAttributeData(text, 2 + parameter, parameter % 2 * 1000);
        break;
    case RhcTwoStageCounts:
        (void)attribute::parseRhcCountData(text, attribute::kRhcTwoStageDataLimits);
        break;
    case RhcThreeStageCounts:
        (void)attribute::parseRhcCountData(text, attribute::kRhcThreeStageDataLimits);
        break;
    // The parameter is a quotient of an unsigned byte, hence not negative, and the cast cannot
    // wrap.
    case RhcAttributePrimaryUnits:
        (void)attribute::parseRhcPrimaryUnitFile(text, static_cast<std::size_t>(parameter));
        break;
    case RhcAttributeThreeStageUnits:
        (void)attribute::parseRhcThreeStageUnitFile(text);
        break;
    case MultistageValues:
        (void)variable::parseMultistageValues(text);
        break;
    case ClusterSample:
        (void)variable::readClusterText(text, parameter);
        break;
    case RhcThreeStageUnitText:
        (void)variable::readRHCUnitText(text, parameter);
        break;
    case RhcSummary:
        (void)randomnumbers::parseRhcSummaryText(text, parameter);
        break;
    case UniverseFile:
        (void)datasources::readUniverseFile(text, parameter / 3, universeRules(parameter));
        break;
    case RhcPrimaryUnits:
        rhcPrimaryUnits(text, parameter);
        break;
    case RightToLeftLines:
        rightToLeftLines(text, parameter);
        break;
    case ThreeStageUnitFiles:
        threeStageUnitFiles(text, parameter);
        break;
    case ProbeSample:
        (void)samplesize::readProbeText(text);
        break;
    case RhcSelectionUnits:
        (void)datasources::readRhcUnitText(text);
        break;
    case FreeFormText:
        freeFormText(text, parameter % 2 == 1);
        break;
    // The remainder is always below ReaderCount, so this case is not reached; it lets the switch
    // name every enumerator without a default.
    case ReaderCount:
        break;
    }
    return 0;
}
