#include "appraisal/attribute/three_stage/three_stage_attribute_file.h"

#include "appraisal/attribute/data_file_text.h"
#include "datasources/heading_line.h"
#include "datasources/line_marks.h"
#include "datasources/right_to_left_field_parser.h"
#include "platform/files/text_file.h"
#include "platform/format/quoted_excerpt.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace tolvane::appraisal::attribute {

namespace {

constexpr double kLargestLong = std::numeric_limits<std::int32_t>::max();
const char* const kCannotRead =
    "The program cannot read your data file.  Check the format of this file.";

// The shared right-to-left parse with this file's rules: blanks and tabs separate the numbers,
// a comma inside a number is a thousands separator, the identifier is the text left of the
// numbers, kept whole here and fitted by the caller.
datasources::RightToLeftFieldRules lineRules(std::string_view line, std::size_t fields) {
    datasources::RightToLeftFieldRules rules;
    rules.fieldCount = fields;
    rules.foreign = datasources::RightToLeftFieldRules::Foreign::Skip;
    rules.identifierStart = datasources::RightToLeftFieldRules::IdentifierStart::LineStart;
    rules.identifierKeepsSeparator = false;
    rules.identifierWidth = line.size();
    rules.padIdentifier = false;
    return rules;
}

datasources::RightToLeftFields parseLine(std::string_view line, std::size_t fields) {
    return datasources::parseRightToLeftFields(line, lineRules(line, fields));
}

// The identifier without the blanks around it (the indent of a saved secondary-unit line, the
// blanks that fill a column), cut to its width.
std::string fitIdentifier(const std::string& text, std::size_t width) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    std::string id = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::size_t points = 0;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if ((static_cast<unsigned char>(id[i]) & 0xC0U) != 0x80U && points++ == width) {
            id.resize(i);
            break;
        }
    }
    return id.substr(0, id.find_last_not_of(" \t") + 1);
}

bool isWholeCount(double v) {
    return v >= 0 && std::floor(v) == v && v <= kLargestLong;
}

bool holdsMarker(std::string_view line) {
    for (std::size_t i = 0; i + 4 <= line.size(); ++i) {
        if (line[i] == '3' && (line[i + 1] == 'E' || line[i + 1] == 'e') && line[i + 2] == '3' &&
            line[i + 3] == '3') {
            return true;
        }
    }
    return false;
}

// The file's refusal followed by the sentence that names the line and the reason.
ThreeStageFileError cannotRead(const std::string& sentence) {
    return ThreeStageFileError{std::string(kCannotRead) + "  " + sentence};
}

// A line of words where a secondary unit's numbers stand ("Checked by J. Smith"): no unit, and
// counted as one it would shift every line below it, the fault then named at a later primary unit.
std::string wordsAmongUnitsSentence(std::string_view line, std::size_t lineNumber) {
    const std::size_t first = line.find_first_not_of(" \t");
    const std::string_view word = line.substr(first, line.find_first_of(" \t", first) - first);
    return "Line " + std::to_string(lineNumber) + " holds " + platform::quotedExcerpt(word) +
           " where a secondary unit's numbers stand: a line of words is a heading or a note, not "
           "a unit, and is not read as one; leave it out of the data file.";
}

std::optional<ThreeStageFileError> failedParse(const datasources::RightToLeftFields& parsed,
                                               std::string_view line, std::size_t fields,
                                               std::size_t lineNumber) {
    using datasources::RightToLeftFailure;
    if (parsed.failure == RightToLeftFailure::ForeignCharacter ||
        parsed.failure == RightToLeftFailure::RefusedNumber ||
        parsed.failure == RightToLeftFailure::NotANumber ||
        parsed.failure == RightToLeftFailure::FieldTooLong) {
        return cannotRead(
            datasources::rightToLeftFaultSentence(parsed, lineRules(line, fields), lineNumber));
    }
    return std::nullopt;
}

} // namespace

ThreeStageFileRead parseThreeStageAttributeData(std::string_view text, std::int64_t N,
                                                std::int64_t T) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    ThreeStageAttributeSample sample;
    std::int64_t secondaryCount = 0;
    std::int64_t thirdUniverse = 0;
    std::int64_t thirdSample = 0;
    std::size_t expected = 0; // secondary-unit lines still announced by the current unit
    // A heading above the first primary unit ("Unit  Universe  Sample") is passed over, unless it
    // names one side of the ledger; the first line under it is the first primary unit's.
    const std::vector<std::string_view> lines = platform::files::textLines(text);
    const datasources::HeadingLines heading = datasources::headingLines(lines);
    if (heading.side) {
        return cannotRead(heading.side->sentence());
    }
    bool firstLine = true;
    std::size_t lineNumber = heading.count;
    // The file holds one currency; the primary-unit lines (kind 0) carry the other marks of the
    // first, and so do the secondary-unit lines (kind 1).
    datasources::LineMarksRule marks;
    for (const std::string_view line : std::span(lines).subspan(heading.count)) {
        ++lineNumber;
        if (line.empty()) {
            return ThreeStageFileError{"Your data file contains one or more blank lines.", true};
        }
        if (!firstLine && holdsMarker(line)) {
            continue;
        }
        firstLine = false;

        if (expected == 0) {
            // A primary-unit line: m(i), then M(i), from the right.
            if (static_cast<int>(sample.size()) == kMaximumThreeStagePrimaryUnits) {
                return cannotRead(
                    "Line " + std::to_string(lineNumber) + " begins a primary unit beyond the " +
                    std::to_string(kMaximumThreeStagePrimaryUnits) + " the file may hold.");
            }
            const std::string unit = std::to_string(sample.size() + 1);
            const datasources::RightToLeftFields parsed = parseLine(line, 2);
            if (std::optional<ThreeStageFileError> failed =
                    failedParse(parsed, line, 2, lineNumber)) {
                return *failed;
            }
            if (!parsed.complete()) {
                return ThreeStageFileError{
                    "The program cannot read your data file.  The line of primary unit " + unit +
                    " does not hold two numbers.  " +
                    datasources::rightToLeftFaultSentence(parsed, lineRules(line, 2), lineNumber)};
            }
            if (!marks.agrees(parsed, lineNumber, 0)) {
                return cannotRead(marks.sentence());
            }
            const double m = parsed.fieldsFromRight[0];
            const double M = parsed.fieldsFromRight[1];
            if (!isWholeCount(m) || m < 1) {
                return ThreeStageFileError{
                    "The number of secondary units in the sample for primary unit " + unit +
                    " is not a valid value."};
            }
            if (M < m) {
                return ThreeStageFileError{"The number of secondary units in the universe is less "
                                           "than the number of secondary units in the sample for "
                                           "primary unit " +
                                           unit};
            }
            ThreeStagePrimaryUnit u;
            u.id = fitIdentifier(parsed.identifier, kPrimaryUnitIdWidth);
            u.universe = M;
            u.sample = static_cast<std::int64_t>(m);
            sample.push_back(std::move(u));
            expected = static_cast<std::size_t>(m);
            continue;
        }

        // A secondary-unit line: a(j), k(j), K(j), from the right, each checked as it is read.
        if (++secondaryCount > kMaximumThreeStageSecondaryUnits) {
            return cannotRead(
                "Line " + std::to_string(lineNumber) + " holds a secondary unit beyond the " +
                std::to_string(kMaximumThreeStageSecondaryUnits) + " the file may hold.");
        }
        --expected;
        const datasources::RightToLeftFields parsed = parseLine(line, 3);
        // Whatever the reading from the right made of its words ("J. Smith"), a line of words is
        // no unit; a word the shared rules refuse (a credit side, a totals word) says why itself.
        if (parsed.fieldsFromRight.empty() &&
            parsed.failure != datasources::RightToLeftFailure::RefusedNumber &&
            datasources::isLineOfWords(line)) {
            return cannotRead(wordsAmongUnitsSentence(line, lineNumber));
        }
        static const char* const kField[3] = {
            "The number of items with the characteristic of interest in line ",
            "The sample size in line ", "The universe size in line "};
        ThreeStageSecondaryUnit s;
        std::int64_t* values[3] = {&s.items, &s.sample, &s.universe};
        for (std::size_t f = 0; f < parsed.fieldsFromRight.size() && f < 3; ++f) {
            const double v = parsed.fieldsFromRight[f];
            if (v < 0 || std::floor(v) != v) {
                return ThreeStageFileError{kField[f] + std::string(line) +
                                           " is not a valid value."};
            }
            if (v > kLargestLong) {
                return cannotRead(datasources::countTooLargeSentence(lineNumber));
            }
            *values[f] = static_cast<std::int64_t>(v);
        }
        if (std::optional<ThreeStageFileError> failed = failedParse(parsed, line, 3, lineNumber)) {
            return *failed;
        }
        if (parsed.complete() && !marks.agrees(parsed, lineNumber, 1)) {
            return cannotRead(marks.sentence());
        }
        if (parsed.complete()) {
            thirdUniverse += s.universe;
            thirdSample += s.sample;
            if (T > 0 && T < thirdSample) {
                return ThreeStageFileError{
                    "The total number of 3rd stage units in the universe is less than the number "
                    "of 3rd stage units in the sample for the selected primary units."};
            }
            if (T > 0 && T < thirdUniverse) {
                return ThreeStageFileError{
                    "The total number of 3rd stage units in the universe is less than the number "
                    "of 3rd stage units in the universe for the selected primary units."};
            }
            s.id = fitIdentifier(parsed.identifier, kSecondaryUnitIdWidth);
        }
        // A short line keeps -1 for the numbers not read; the appraisal names its unit.
        sample.back().secondary.push_back(std::move(s));
    }
    if (expected > 0) {
        return ThreeStageFileError{"The data file ends before all the secondary units of primary "
                                   "unit " +
                                   std::to_string(sample.size()) + " were read."};
    }
    if (sample.empty()) {
        return cannotRead("The file holds no primary unit line.");
    }
    if (N < static_cast<std::int64_t>(sample.size())) {
        return ThreeStageFileError{"The number of primary units in the sample must be less than "
                                   "the number of primary units in the universe."};
    }
    return sample;
}

ThreeStageFileRead readThreeStageAttributeFile(const std::filesystem::path& path, std::int64_t N,
                                               std::int64_t T) {
    const Result<std::string> text = readDataFileText(path);
    if (!text) {
        return ThreeStageFileError{text.error()};
    }
    return parseThreeStageAttributeData(text.value(), N, T);
}

} // namespace tolvane::appraisal::attribute
