#include "appraisal/attribute/rhc_attribute_files.h"

#include "datasources/free_form_tokenizer.h"
#include "datasources/heading_line.h"
#include "datasources/line_marks.h"
#include "datasources/right_to_left_field_parser.h"
#include "datasources/unit_source_watch.h"
#include "platform/files/text_file.h"
#include "stats/round_half_even.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace tolvane::appraisal::attribute {

namespace {

constexpr double kLargestLong = std::numeric_limits<std::int32_t>::max();
constexpr double kLargestInteger = std::numeric_limits<std::int16_t>::max();
constexpr double kSmallestInteger = std::numeric_limits<std::int16_t>::min();

// The file's refusal followed by the sentence that names the line, the number and the reason.
std::string withSentence(const char* message, const std::string& sentence) {
    return std::string(message) + "  " + sentence;
}

// The lines of a text, without their line ends (only "\n" ends a line); a byte-order mark at
// the start is dropped.
std::vector<std::string_view> linesOf(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return platform::files::textLines(text);
}

// The first line after the heading above a unit file's units ("Unit  Universe  Size"), or the
// file's refusal of a heading that names one side: the sizes below it would be read as the other
// side's.
Result<std::size_t> firstUnitLine(const std::vector<std::string_view>& lines,
                                  const char* cannotRead) {
    const datasources::HeadingLines heading = datasources::headingLines(lines);
    if (heading.side) {
        return Error{withSentence(cannotRead, heading.side->sentence())};
    }
    return heading.count;
}

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool isWhole(double v) {
    return std::floor(v) == v;
}

// A unit line read from its right end: blanks, tabs and commas separate (a run of them counts as
// one), each number read as every reader reads a token, at most 11 of its digits, points and
// signs.
// A line may start with its numbers (an empty identifier): the line is read as if a blank stood
// before it, so that its leftmost number is ended by a separator.  The identifier is the text
// left of the numbers, cut to 30 characters, without the blanks, tabs and commas at its end.
datasources::RightToLeftFieldRules unitLineRules(std::size_t fields) {
    datasources::RightToLeftFieldRules rules;
    rules.fieldCount = fields;
    rules.tokens.commaSeparates = true;
    rules.foreign = datasources::RightToLeftFieldRules::Foreign::Skip;
    rules.maxFieldChars = 11;
    rules.identifierStart = datasources::RightToLeftFieldRules::IdentifierStart::LineStart;
    rules.identifierKeepsSeparator = true;
    rules.identifierWidth = 31; // the blank put before the line, then 30 characters
    rules.padIdentifier = false;
    return rules;
}

datasources::RightToLeftFields parseUnitLine(std::string_view line, std::size_t fields) {
    std::string padded;
    padded.reserve(line.size() + 1);
    padded += ' ';
    padded += line;
    datasources::RightToLeftFields parsed =
        datasources::parseRightToLeftFields(padded, unitLineRules(fields));
    if (parsed.complete()) {
        std::string id = parsed.identifier.substr(1);
        id.erase(id.find_last_not_of(" \t,") + 1);
        parsed.identifier = std::move(id);
    }
    return parsed;
}

// One field's rule: its check and the sentence that ends its message.
struct FieldRule {
    bool whole = false;            // rounded to a whole number (halves to even) and stored so
    double largest = kLargestLong; // a whole number above this cannot be stored
    const char* sentence = "";
};

// The fields of a parsed line, checked from the right as they were read; the values in the
// fields' left-to-right order, its marks judged by `marks` as a line of kind `kind`.  An error
// names the unit (its sentence) or the line.
Result<std::vector<double>> checkedFields(const datasources::RightToLeftFields& parsed,
                                          const std::vector<FieldRule>& rulesFromRight,
                                          std::size_t unit, std::size_t line,
                                          const char* cannotRead, const char* missingWords,
                                          datasources::LineMarksRule& marks, std::size_t kind = 0) {
    std::vector<double> values(rulesFromRight.size(), 0.0);
    for (std::size_t k = 0; k < parsed.fieldsFromRight.size(); ++k) {
        const FieldRule& rule = rulesFromRight[k];
        double v = parsed.fieldsFromRight[k];
        if (rule.whole) {
            // A negative number of any size is refused below as not positive.
            if (v > rule.largest) {
                return Error{
                    withSentence(cannotRead, datasources::countTooLargeSentence(
                                                 line, static_cast<long long>(rule.largest)))};
            }
            if (v >= -rule.largest) {
                v = static_cast<double>(stats::roundHalfEven(v));
            }
        }
        if (!(v > 0.0)) {
            return Error{"There is a problem with primary unit " + std::to_string(unit) +
                         rule.sentence};
        }
        values[rulesFromRight.size() - 1 - k] = v;
    }
    if (!parsed.complete()) {
        if (parsed.failure == datasources::RightToLeftFailure::MissingField) {
            return Error{std::string(cannotRead) + "  Line " + std::to_string(line) +
                         " does not hold " + missingWords + "."};
        }
        return Error{withSentence(cannotRead, datasources::rightToLeftFaultSentence(
                                                  parsed, unitLineRules(rulesFromRight.size()),
                                                  line, datasources::SourceHolds::Units))};
    }
    if (!marks.agrees(parsed, line, kind)) {
        return Error{withSentence(cannotRead, marks.sentence())};
    }
    return values;
}

// A unit line's values handed to `watch`, at line `line`.
void noteUnit(datasources::UnitSourceWatch& watch, std::size_t line,
              const datasources::RightToLeftFields& parsed, const std::vector<double>& values) {
    watch.note("line " + std::to_string(line), parsed.identifier, values,
               parsed.writtenFromRight.back());
}

} // namespace

Result<std::vector<RhcCountRecord>> parseRhcCountData(std::string_view text,
                                                      const RhcCountDataLimits& limits) {
    datasources::FreeFormRules rules;
    rules.commaSeparates = true;
    rules.maxNumbers = limits.maxNumbersPerLine;
    rules.valuesTaken = limits.maxNumbersPerLine;
    std::vector<RhcCountRecord> records;
    double held = 0.0;    // a sample size waiting for its count ...
    bool holding = false; // ... when this is set
    // Lines of words are passed over wherever they stand, as lines without numbers; one that
    // names one side heads the numbers as credits (or debits): refused.
    const std::vector<std::string_view> lines = linesOf(text);
    const Result<std::size_t> first = firstUnitLine(lines, kRhcCannotReadData);
    if (!first) {
        return Error{first.error()};
    }
    for (std::size_t n = *first; n < lines.size(); ++n) {
        const std::size_t lineNumber = n + 1;
        const datasources::TokenizeResult tokens =
            datasources::tokenizeFreeFormLine(lines[n], rules);
        if (!tokens.ok) {
            // A number refused for how it is written says why; other faults name the line.
            return Error{withSentence(
                kRhcCannotReadData, datasources::tokenizeFaultSentence(tokens, rules, lineNumber))};
        }
        // A line of words among the pairs that names one side heads the counts below it as
        // that side's, as it would at the top.
        if (tokens.line.layout.numbers == 0) {
            if (const std::string_view side = datasources::oneSideWord(lines[n]); !side.empty()) {
                return Error{withSentence(
                    kRhcCannotReadData,
                    datasources::SideHeading{
                        lineNumber, datasources::numberRefusalReason(
                                        {datasources::NumberFault::DebitCredit, std::string(side)},
                                        datasources::SourceHolds::Units)}
                        .sentence())};
            }
        }
        for (const double v : tokens.line.amounts) {
            if (!isWhole(v)) {
                return Error{
                    withSentence(kRhcCannotReadData, datasources::notWholeSentence(lineNumber, v))};
            }
            if (!holding) {
                held = v;
                holding = true;
                continue;
            }
            if (v > kLargestInteger) {
                return Error{withSentence(
                    kRhcCannotReadData, datasources::countTooLargeSentence(
                                            lineNumber, static_cast<long long>(kLargestInteger)))};
            }
            if (v < kSmallestInteger) {
                return Error{withSentence(kRhcCannotReadData,
                                          "Line " + std::to_string(lineNumber) +
                                              " holds a count below -32,768, the smallest the "
                                              "program holds.")};
            }
            if (records.size() == limits.maxRecords) {
                return Error{withSentence(kRhcCannotReadData,
                                          "Line " + std::to_string(lineNumber) +
                                              " holds a pair beyond the " +
                                              std::to_string(limits.maxRecords) +
                                              " pairs of a sample size and a count the file "
                                              "may hold.")};
            }
            records.push_back({held, v});
            holding = false;
        }
    }
    return records;
}

Result<std::vector<RhcCountRecord>> readRhcCountDataFile(const std::filesystem::path& path,
                                                         const RhcCountDataLimits& limits) {
    const Result<std::string> text = platform::files::readWholeText(
        path.string(), "Data file not found.  Re-enter.", kRhcCannotReadData);
    if (!text) {
        return Error{text.error()};
    }
    return parseRhcCountData(*text, limits);
}

Result<std::vector<RhcPrimaryUnitLine>> parseRhcPrimaryUnitFile(std::string_view text,
                                                                std::size_t count) {
    static const std::vector<FieldRule> kRules = {
        {true, kLargestLong, ". The number of group primary units must be positive."},
        {false, 0.0, ". The group size factor for this primary unit must be positive."},
        {false, 0.0, ". The size factor for this primary unit must be positive."},
        {true, kLargestLong,
         ". The number of secondary units for this primary unit must be positive."}};
    std::vector<RhcPrimaryUnitLine> units;
    datasources::LineMarksRule marks; // one currency; the other marks of the first line
    // A first line that sums the others, a last that sums those before it.
    datasources::UnitSourceWatch watch("lines");
    const std::vector<std::string_view> lines = linesOf(text);
    const Result<std::size_t> first = firstUnitLine(lines, kRhcCannotReadPrimaryUnitFile);
    if (!first) {
        return Error{first.error()};
    }
    for (std::size_t n = *first; n < lines.size(); ++n) {
        if (isBlank(lines[n])) {
            continue;
        }
        if (units.size() == count) {
            return Error{"The P.U. file describes more primary units than the data file holds.  "
                         "Line " +
                         std::to_string(n + 1) + " is primary unit " + std::to_string(count + 1) +
                         "."};
        }
        const datasources::RightToLeftFields parsed = parseUnitLine(lines[n], 4);
        const Result<std::vector<double>> values =
            checkedFields(parsed, kRules, units.size() + 1, n + 1, kRhcCannotReadPrimaryUnitFile,
                          "four numbers", marks);
        if (!values) {
            return Error{values.error()};
        }
        const std::vector<double>& v = *values;
        noteUnit(watch, n + 1, parsed, v);
        units.push_back({parsed.identifier, static_cast<std::int64_t>(v[0]), v[1], v[2],
                         static_cast<std::int64_t>(v[3])});
    }
    if (units.size() < count) {
        return Error{std::string(kRhcCannotReadPrimaryUnitFile) +
                     "  The file ends before primary unit " + std::to_string(units.size() + 1) +
                     "."};
    }
    if (const std::string refused = watch.sourceRefusal("the primary units"); !refused.empty()) {
        return Error{withSentence(kRhcCannotReadPrimaryUnitFile, refused)};
    }
    return units;
}

Result<std::vector<RhcPrimaryUnitLine>> readRhcPrimaryUnitFile(const std::filesystem::path& path,
                                                               std::size_t count) {
    const Result<std::string> text = platform::files::readWholeText(
        path.string(), kRhcPrimaryUnitFileNotFound, kRhcCannotReadPrimaryUnitFile);
    if (!text) {
        return Error{text.error()};
    }
    return parseRhcPrimaryUnitFile(*text, count);
}

Result<RhcThreeStageUnits> parseRhcThreeStageUnitFile(std::string_view text) {
    static const std::vector<FieldRule> kPrimaryRules = {
        {true, kLargestInteger, ". The number of sampled secondary units must be positive."},
        {true, kLargestLong, ". The number of primary units in the group must be positive."},
        {false, 0.0, ". The group size must be positive."},
        {false, 0.0, ". The primary unit size must be positive."},
        {true, kLargestLong,
         ". The number of secondary units in this primary unit must be positive."}};
    static const std::vector<FieldRule> kSecondaryRules = {
        {true, kLargestLong,
         ". The number of group secondary units must be positive for each secondary unit."},
        {false, 0.0, ". The group size factor must be positive for each secondary unit."},
        {false, 0.0, ". The size factor must be positive for each secondary unit."},
        {true, kLargestLong,
         ". The number of third stage units must be positive for each secondary unit."}};

    RhcThreeStageUnits units;
    // The file holds one currency; the primary-unit lines (kind 0) carry the other marks of the
    // first, and so do the secondary-unit lines (kind 1).
    datasources::LineMarksRule marks;
    // The primary units are held to the unit sources' rules, and so are the secondary units,
    // each primary unit's a group of them.
    datasources::UnitSourceWatch primaryWatch("lines");
    datasources::UnitSourceWatch secondaryWatch("lines");
    const std::vector<std::string_view> lines = linesOf(text);
    const Result<std::size_t> first = firstUnitLine(lines, kRhcCannotReadUnitFile);
    if (!first) {
        return Error{first.error()};
    }
    std::size_t due = 0; // secondary-unit lines still due in the current block
    for (std::size_t n = *first; n < lines.size(); ++n) {
        if (isBlank(lines[n])) {
            continue;
        }
        const std::size_t lineNumber = n + 1;
        if (due == 0) {
            if (units.primaries.size() == kRhcMaxPrimaryUnits) {
                return Error{withSentence(
                    kRhcCannotReadUnitFile,
                    "Line " + std::to_string(lineNumber) + " begins a primary unit beyond the " +
                        std::to_string(kRhcMaxPrimaryUnits) + " the file may hold.")};
            }
            const datasources::RightToLeftFields parsed = parseUnitLine(lines[n], 5);
            const auto values = checkedFields(parsed, kPrimaryRules, units.primaries.size() + 1,
                                              lineNumber, kRhcCannotReadUnitFile,
                                              "the five numbers of a primary unit", marks, 0);
            if (!values) {
                return Error{values.error()};
            }
            const std::vector<double>& v = *values;
            noteUnit(primaryWatch, lineNumber, parsed, v);
            units.primaries.push_back({parsed.identifier, static_cast<std::int64_t>(v[0]), v[1],
                                       v[2], static_cast<std::int64_t>(v[3]),
                                       static_cast<std::int64_t>(v[4])});
            due = static_cast<std::size_t>(v[4]);
            continue;
        }
        if (units.secondaries.size() == kRhcMaxSecondaryUnits) {
            return Error{withSentence(
                kRhcCannotReadUnitFile,
                "Line " + std::to_string(lineNumber) + " holds a secondary unit beyond the " +
                    std::to_string(kRhcMaxSecondaryUnits) + " the file may hold.")};
        }
        const datasources::RightToLeftFields parsed = parseUnitLine(lines[n], 4);
        const auto values =
            checkedFields(parsed, kSecondaryRules, units.primaries.size(), lineNumber,
                          kRhcCannotReadUnitFile, "the four numbers of a secondary unit", marks, 1);
        if (!values) {
            return Error{values.error()};
        }
        const std::vector<double>& v = *values;
        noteUnit(secondaryWatch, lineNumber, parsed, v);
        units.secondaries.push_back({parsed.identifier, static_cast<std::int64_t>(v[0]), v[1], v[2],
                                     static_cast<std::int64_t>(v[3])});
        if (--due == 0) {
            if (const std::string sums =
                    secondaryWatch.groupEnd("the secondary units of primary unit " +
                                            std::to_string(units.primaries.size()));
                !sums.empty()) {
                return Error{withSentence(kRhcCannotReadUnitFile, sums)};
            }
        }
    }
    if (due > 0) {
        return Error{std::string(kRhcCannotReadUnitFile) +
                     "  The file ends before the last secondary unit of primary unit " +
                     std::to_string(units.primaries.size()) + "."};
    }
    for (const auto& [watch, which] : {std::pair{&primaryWatch, "the primary units"},
                                       std::pair{&secondaryWatch, "the secondary units"}}) {
        if (const std::string refused = watch->sourceRefusal(which); !refused.empty()) {
            return Error{withSentence(kRhcCannotReadUnitFile, refused)};
        }
    }
    return units;
}

Result<RhcThreeStageUnits> readRhcThreeStageUnitFile(const std::filesystem::path& path) {
    const Result<std::string> text =
        platform::files::readWholeText(path.string(), kRhcUnitFileNotFound, kRhcCannotReadUnitFile);
    if (!text) {
        return Error{text.error()};
    }
    return parseRhcThreeStageUnitFile(*text);
}

} // namespace tolvane::appraisal::attribute
