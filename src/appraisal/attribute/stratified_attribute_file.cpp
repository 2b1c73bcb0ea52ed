/*
 * Reads and writes the data file of a stratified attribute appraisal, three numbers to a stratum:
 * universe, sample size and items with the characteristic. Reading treats the text as a stream of
 * numbers, checks each stratum as it completes and at the end compares the number of strata with
 * the one the caller expects. Writing sets the same three numbers in fixed columns, one stratum to
 * a line, in the order the reader takes them.
 */
#include "appraisal/attribute/stratified_attribute_file.h"

#include "datasources/number_stream.h"
#include "platform/files/text_file.h"
#include "reports/text_report_file.h"
#include "stats/round_half_even.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <variant>

namespace tolvane::appraisal::attribute {

namespace {

// Counts are stored as 32-bit integers, so 2,147,483,647 is the largest that can be kept.
constexpr double kLargestCount = std::numeric_limits<std::int32_t>::max();

StratifiedFileError unreadable() {
    return {StratifiedFileProblem::Unreadable,
            "The program cannot read your data file.  Check the format of this file."};
}

StratifiedFileError invalid(const std::string& what, std::size_t stratum) {
    return {StratifiedFileProblem::InvalidValue,
            "The " + what + " in stratum " + std::to_string(stratum) + " is not a valid value."};
}

bool isWhole(double value) {
    return std::floor(value) == value;
}

} // namespace

StratifiedFileRead parseStratifiedAttributeData(std::string_view text, int expectedStrata) {
    using Outcome = datasources::NumberStreamReader::Outcome;
    datasources::NumberStreamReader reader(text);
    std::vector<AttributeStratum> strata;
    for (std::size_t i = 1;; ++i) {
        Outcome outcome = reader.next();
        // The end is accepted only here, before the first number of a stratum. A file of seven
        // numbers fails in its third stratum as unreadable and never reaches the comparison of
        // strata counts.
        if (outcome == Outcome::End) {
            break;
        }
        double values[3] = {};
        for (int field = 0; field < 3; ++field) {
            // The first number was already fetched by the test for the end, so only the second and
            // third are read here.
            if (field > 0) {
                outcome = reader.next();
            }
            if (outcome != Outcome::Number) {
                return unreadable(); // not a number, or the file ends inside a stratum
            }
            values[field] = reader.value();
        }
        const double u = values[0];
        const double s = values[1];
        const double c = values[2];
        // Only the sample size and the item count must be whole; a fractional universe passes and
        // is rounded below, 1000.5 to 1000.
        if (u < 0) {
            return invalid("universe size", i);
        }
        if (s < 0 || !isWhole(s)) {
            return invalid("sample size", i);
        }
        if (c < 0 || !isWhole(c)) {
            return invalid("number of sample items with the characteristic of interest", i);
        }
        // The ranges are tested before any conversion to an integer. The universe gets a margin of
        // one because it is still to be rounded: 2147483647.4 rounds down and is kept, while
        // 2147483647.5 rounds to 2147483648 and is refused by the second test.
        if (u > kLargestCount + 1 || s > kLargestCount || c > kLargestCount) {
            return unreadable();
        }
        const double universe = static_cast<double>(stats::roundHalfEven(u));
        // Storage holds one stratum beyond the form's count; more cannot be stored.
        if (universe > kLargestCount ||
            static_cast<long long>(i) > static_cast<long long>(expectedStrata) + 1) {
            return unreadable();
        }
        strata.push_back({static_cast<std::int32_t>(universe), static_cast<std::int32_t>(s),
                          static_cast<std::int32_t>(c)});
    }
    // With 3 strata expected, a file of 4 is stored and fails here as a mismatch, while a file of
    // 5 has already failed as unreadable at its fifth stratum. An empty file also ends here and
    // passes only if 0 strata are expected.
    if (static_cast<long long>(strata.size()) != expectedStrata) {
        return StratifiedFileError{StratifiedFileProblem::StrataCountMismatch,
                                   "The number of strata in your file does not agree with value "
                                   "specified on the input form."};
    }
    return strata;
}

StratifiedFileRead readStratifiedAttributeFile(const std::filesystem::path& path,
                                               int expectedStrata) {
    // Only a file that cannot be opened is reported as not found; any other reading problem gets
    // the same message as a bad format.
    auto read = platform::files::readTextFile(path.string());
    if (const auto* problem = std::get_if<platform::files::TextFileProblem>(&read)) {
        if (*problem == platform::files::TextFileProblem::CannotOpen) {
            return StratifiedFileError{StratifiedFileProblem::NotFound,
                                       "Data file not found.  Re-enter."};
        }
        return unreadable();
    }
    return parseStratifiedAttributeData(std::get<std::string>(read), expectedStrata);
}

// Zones start at columns 0, 14 and 28. The longest number takes 12 characters (sign, ten digits,
// blank), so the resize to the next zone pads the line and never cuts a digit.
std::string formatStratifiedAttributeData(const std::vector<AttributeStratum>& strata) {
    std::string text;
    for (const AttributeStratum& s : strata) {
        const std::int32_t values[3] = {s.universe, s.sample, s.items};
        std::string line;
        for (int zone = 0; zone < 3; ++zone) {
            // Each number starts a 14-column zone: its sign position, digits and a blank.
            line.resize(static_cast<std::size_t>(zone) * 14, ' ');
            // Widened to 64 bits because the negative of -2147483648 does not fit in 32.
            const std::int64_t v = values[zone];
            line += v < 0 ? "-" : " ";
            line += std::to_string(v < 0 ? -v : v);
            line += ' ';
        }
        text += line;
        text += '\n';
    }
    return text;
}

Status writeStratifiedAttributeFile(const std::filesystem::path& path,
                                    const std::vector<AttributeStratum>& strata) {
    reports::TextFileMessages messages;
    messages.noName = "No data file has been named.";
    messages.cannotOpen = "The program cannot save your data file.";
    messages.cannotWrite = "The program cannot write your data file.";
    auto file = reports::TextReportFile::create(path.string(), messages);
    if (!file) {
        return Error{file.error()};
    }
    const std::string text = formatStratifiedAttributeData(strata);
    // Each line of the text ends in a newline, so find succeeds on every pass and end + 1 moves to
    // the next line. With no strata the loop is skipped and an empty file is still committed.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        file.value()->writeLine(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    return file.value()->commit();
}

} // namespace tolvane::appraisal::attribute
