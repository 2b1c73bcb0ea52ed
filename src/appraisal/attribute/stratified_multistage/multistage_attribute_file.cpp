/*
 * Moves stratum figures between text and numbers: a data file's text is parsed into strata and
 * strata are formatted back into such text, while grid cells are checked by a separate path. Both
 * paths share the range checks and much of the wording, but differ in their limit on universe
 * sizes and in how they report errors. Parsing and checking stop at the first failure and return a
 * message instead of strata, so a caller never receives part of the data. Strata are numbered from
 * 1 in messages, though the vectors start at 0.
 */
#include "appraisal/attribute/stratified_multistage/multistage_attribute_file.h"

#include "appraisal/attribute/count_totals_line.h"
#include "appraisal/attribute/data_file_text.h"
#include "appraisal/attribute/grid_data_print.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_appraisal.h"
#include "datasources/number_records.h"
#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"
#include "platform/format/printed_number.h"

#include <cmath>
#include <optional>

namespace tolvane::appraisal::attribute {

namespace {

// Beyond this a universe size's units digit is not held by the sums and totals made from it.
constexpr double kUniverseLimit = 1e15;

std::string stratumText(std::size_t k) {
    return std::to_string(k);
}

// The message of a field that is not a number, by field (estimate, standard error, universe).
std::string notNumeric(int field, std::size_t k) {
    // The order matches that of the numbers in a file record and of the cells in a grid row, so a
    // position can serve directly as the field. Callers must pass 0, 1 or 2.
    static const char* const kWhat[3] = {"The overall ratio in stratum ",
                                         "The standard error in stratum ",
                                         "The number of universe items in stratum "};
    return kWhat[field] + stratumText(k) + " is not a valid numeric value.";
}

// The range checks of an estimate and its standard error, in the reader's order.
std::optional<std::string> rateRefusal(const stats::PercentStratum& s, std::size_t k) {
    // Both ends of the range are accepted: 0 and 100 pass, 100.01 does not. The standard error has
    // no upper limit here. An empty result means that the stratum passed.
    if (s.percent < 0) {
        return "The overall ratio for stratum " + stratumText(k) +
               " is negative.  This is not a valid value.";
    }
    if (s.percent > 100) {
        return "The overall ratio for stratum " + stratumText(k) +
               " is more than 100%.  This is not a valid value.";
    }
    if (s.stdError < 0) {
        return "The standard error for stratum " + stratumText(k) +
               " is negative.  This is not a valid value.";
    }
    return std::nullopt;
}

std::string universeInvalid(std::size_t k) {
    return "The universe size for stratum " + stratumText(k) + " is not a valid value.";
}

// The file's refusal followed by the sentence that names the line or the file's end.
MultistageFileError unreadable(const std::string& sentence) {
    // The sentence is appended as it is, so it has to bring its own leading blanks.
    return {MultistageFileProblem::Unreadable, kMultistageFileUnreadable + sentence};
}

MultistageFileError invalid(std::string message) {
    return {MultistageFileProblem::InvalidValue, std::move(message)};
}

} // namespace

MultistageFileRead parseMultistageAttributeData(std::string_view text, int expectedStrata) {
    using Outcome = datasources::NumberRecordReader::Outcome;
    datasources::NumberRecordReader reader(text, 3);
    std::vector<stats::PercentStratum> strata;
    // Of a stratum's ratio, standard error and universe items only the items add up.
    CountTotalsLine totalsLine({2}, 3);
    // The number k is that of the stratum being read. The loop has no bound of its own: it ends at
    // the end of the text or by returning an error.
    for (std::size_t k = 1;; ++k) {
        const Outcome outcome = reader.next();
        if (outcome == Outcome::End) {
            break;
        }
        // Tested before the other outcomes, so that stratum 501 is refused for the limit even when
        // it is cut short or holds a bad number. The line is looked up only if at least one number
        // of the stratum was read.
        if (k > static_cast<std::size_t>(kMaxMultistageAttributeStrata)) {
            const std::size_t line = reader.values().empty() ? 0 : reader.lineOf(0);
            return unreadable("  Line " + std::to_string(line) + " begins stratum " +
                              stratumText(k) + ", more than the " +
                              std::to_string(kMaxMultistageAttributeStrata) +
                              " strata the file may hold.");
        }
        // A text of 7 numbers, for instance, holds strata 1 and 2 whole and ends inside stratum 3
        // with 1 of its numbers.
        if (outcome == Outcome::Short) {
            return unreadable("  The file ends inside stratum " + stratumText(k) +
                              ", which begins on line " + std::to_string(reader.lineOf(0)) +
                              " and holds " + std::to_string(reader.numbersRead()) +
                              " of its numbers, where a stratum holds three: the overall ratio, "
                              "the standard error and the number of universe items.");
        }
        if (outcome == Outcome::Bad) {
            // The count of numbers already accepted is the position of the one that failed: after
            // two good numbers it is 2, the universe size.
            const std::size_t field = reader.values().size();
            // Without a fault tied to one of the three fields there is no name to give, and the
            // index would be out of range for the field wordings, so the file as a whole is called
            // unreadable.
            if (reader.fault() == datasources::NumberFault::None || field >= 3) {
                return unreadable(reader.refusalSentence());
            }
            return invalid(notNumeric(static_cast<int>(field), k) + reader.refusalSentence());
        }
        const double values[3] = {reader.values()[0], reader.values()[1], reader.values()[2]};
        const stats::PercentStratum s{values[0], values[1], values[2]};
        // The rate and its standard error are judged before the universe size, so a stratum with
        // several bad values is reported for the first in this order.
        if (auto refusal = rateRefusal(s, k)) {
            return invalid(*refusal);
        }
        if (s.universe < 0) {
            return invalid(universeInvalid(k) +
                           datasources::countFaultSentence(text, reader, k - 1, 2));
        }
        if (s.universe >= kUniverseLimit) {
            return invalid(universeInvalid(k));
        }
        if (std::floor(s.universe) != s.universe) {
            // A count is whole: a fraction is refused with its line, never rounded.
            return invalid(universeInvalid(k) +
                           datasources::countFaultSentence(text, reader, k - 1, 2));
        }
        // Totals are followed only while each stratum has a line to itself, since otherwise a line
        // of totals could not be told from the records. What is gathered serves only the message
        // about a differing count.
        if (reader.oneRecordALine()) {
            totalsLine.see(reader.values(), reader.lineOf(0));
        }
        strata.push_back(s);
    }
    // Compared only after the whole text was read, so a bad value anywhere is reported ahead of a
    // wrong count. With 4 strata expected, a file of 5 may get the added sentence on totals, a
    // file of 3 does not.
    if (static_cast<long long>(strata.size()) != expectedStrata) {
        // More strata than the form's may be strata and their totals line.
        const bool more = static_cast<long long>(strata.size()) > expectedStrata;
        return MultistageFileError{MultistageFileProblem::StrataCountMismatch,
                                   std::string(kMultistageStrataDisagree) +
                                       (more ? totalsLine.sentence("strata") : std::string())};
    }
    return strata;
}

MultistageFileRead readMultistageAttributeFile(const std::filesystem::path& path,
                                               int expectedStrata) {
    const Result<std::string> text = readDataFileText(path);
    if (!text) {
        // The reader returns just a message, so a missing file is recognised by comparing it with
        // the known text; every other failure counts as unreadable.
        const bool notFound = text.error() == kDataFileNotFound;
        return MultistageFileError{notFound ? MultistageFileProblem::NotFound
                                            : MultistageFileProblem::Unreadable,
                                   text.error()};
    }
    return parseMultistageAttributeData(text.value(), expectedStrata);
}

std::string formatMultistageAttributeData(const std::vector<stats::PercentStratum>& strata) {
    std::string text;
    for (const stats::PercentStratum& s : strata) {
        // The numbers stay in percent and in the order the parser expects, so 5 is written as 5
        // and not as 0.05.
        text += platform::printedNumbersInZones({s.percent, s.stdError, s.universe});
        text += '\n';
    }
    return text;
}

Status writeMultistageAttributeFile(const std::filesystem::path& path,
                                    const std::vector<stats::PercentStratum>& strata) {
    return writeDataFileText(path, formatMultistageAttributeData(strata));
}

// Works through the rows in order. Within a row all three cells must be present and numeric before
// any range is tested, so a missing universe size is reported ahead of a negative estimate in the
// same stratum.
Result<std::vector<stats::PercentStratum>>
checkMultistageGridRows(const std::vector<MultistageGridRow>& rows) {
    std::vector<stats::PercentStratum> strata;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t h = i + 1;
        double values[3] = {};
        for (int field = 0; field < 3; ++field) {
            const std::string& cell = rows[i][static_cast<std::size_t>(field)];
            // Tested before parsing, so that an empty cell is reported as missing and not as an
            // invalid number.
            if (cell.empty()) {
                return Error{"There is a value missing for stratum " + stratumText(h)};
            }
            const std::optional<double> value = datasources::parseNumericText(cell);
            if (!value) {
                return Error{notNumeric(field, h)};
            }
            values[field] = *value;
        }
        const stats::PercentStratum s{values[0], values[1], values[2]};
        if (auto refusal = rateRefusal(s, h)) {
            return Error{*refusal};
        }
        if (s.universe < 0) {
            return Error{universeInvalid(h)};
        }
        // The limit is on the length of the formatted text with its commas: 999,999,999 takes 11
        // characters and passes, 1,000,000,000 takes 13 and is refused.
        if (platform::formatNumber(s.universe, "###,###,###,##0").size() > 11) {
            return Error{"The universe size in each stratum must be less than one billion."};
        }
        if (std::floor(s.universe) != s.universe) {
            return Error{"The universe size for stratum " + stratumText(h) +
                         " is not an integer. Re-enter this value."};
        }
        strata.push_back(s);
    }
    return strata;
}

std::vector<std::string>
multistageAttributeListing(const std::vector<stats::PercentStratum>& strata) {
    std::vector<std::string> lines = {
        "  Stratum        Attribute     Standard Error        Universe Size",
        "  =======        =========     ==============        ============="};
    for (std::size_t i = 0; i < strata.size(); ++i) {
        const stats::PercentStratum& s = strata[i];
        // The widths and gaps make the last three columns end at characters 26, 45 and 66, where
        // their headings end; a change to one width must be balanced in the gaps or the headings.
        lines.push_back(
            rightAligned(platform::formatNumber(static_cast<double>(i + 1), "###,###"), 7) +
            std::string(2, ' ') +
            rightAligned(platform::formatNumber(s.percent / 100, "###,###,###,##0.00%"), 17) +
            std::string(6, ' ') +
            rightAligned(platform::formatNumber(s.stdError / 100, "###,###,##0.00%"), 13) +
            std::string(6, ' ') +
            rightAligned(platform::formatNumber(s.universe, "###,###,###,###"), 15));
    }
    return lines;
}

} // namespace tolvane::appraisal::attribute
