/*
 * Reads and writes the strata of a data file. Reading loads the whole text, takes three numbers at
 * a time, and returns either the full list of strata or one error holding a problem kind and a
 * message. Nothing is handed over until the number of strata has been compared with the form's
 * count. Writing is passed on to the unit counts code, which owns the layout.
 */
#include "appraisal/attribute/stratified/stratified_attribute_file.h"

#include "appraisal/attribute/count_totals_line.h"
#include "appraisal/attribute/data_file_text.h"
#include "appraisal/attribute/unit_counts_file.h"
#include "datasources/number_records.h"
#include "stats/round_half_even.h"

#include <cmath>
#include <limits>

namespace tolvane::appraisal::attribute {

namespace {

// A double holds this 32-bit maximum exactly, so values can be compared with it before they are
// cast; casting a larger double to a 32-bit integer would be undefined.
constexpr double kLargestCount = std::numeric_limits<std::int32_t>::max();

// `why`: the sentence that names a refused number and its line, if there is one.
StratifiedFileError unreadable(const std::string& why = {}) {
    return {StratifiedFileProblem::Unreadable,
            "The program cannot read your data file.  Check the format of this file." + why};
}

// `why`: the sentence that names the line of a count that is not whole, if it is one.
StratifiedFileError invalid(const std::string& what, std::size_t stratum,
                            const std::string& why = {}) {
    return {StratifiedFileProblem::InvalidValue, "The " + what + " in stratum " +
                                                     std::to_string(stratum) +
                                                     " is not a valid value." + why};
}

// Says nothing about the sign, since -3 is whole too; callers test for negative values separately.
bool isWhole(double value) {
    return std::floor(value) == value;
}

} // namespace

// Checks each value on its own, not how the three relate: a stratum of 10, 20 and 5 is read
// without complaint, and it is checkStrata that refuses a sample larger than its universe. Text
// without any numbers yields no strata and ends as a count mismatch when the form expects some.
StratifiedFileRead parseStratifiedAttributeData(std::string_view text, int expectedStrata) {
    using Outcome = datasources::NumberRecordReader::Outcome;
    datasources::NumberRecordReader reader(text, 3);
    std::vector<AttributeStratum> strata;
    CountTotalsLine totalsLine({0, 1, 2}, 2);
    for (std::size_t i = 1;; ++i) {
        const Outcome outcome = reader.next();
        if (outcome == Outcome::End) {
            break;
        }
        // A file of seven numbers gives two strata and then stops here, reporting that stratum 3
        // holds 1 of its numbers.
        if (outcome != Outcome::Record) {
            // Not a number, a line that does not hold a stratum, or the file ends inside one.
            return unreadable(outcome == Outcome::Bad
                                  ? reader.refusalSentence()
                                  : "  The file ends inside stratum " + std::to_string(i) +
                                        ", which begins on line " +
                                        std::to_string(reader.lineOf(0)) + " and holds " +
                                        std::to_string(reader.numbersRead()) +
                                        " of its numbers, where a stratum holds three: the "
                                        "universe size, the sample size and the items with the "
                                        "characteristic of interest.");
        }
        const double u = reader.values()[0];
        const double s = reader.values()[1];
        const double c = reader.values()[2];
        // A count is whole and not negative: another is refused with its line, as written,
        // never rounded.
        const auto fault = [&](std::size_t field) {
            // Strata are numbered from 1 in messages, but the record index passed here starts at
            // 0.
            return datasources::countFaultSentence(text, reader, i - 1, field);
        };
        if (u < 0 || !isWhole(u)) {
            return invalid("universe size", i, fault(0));
        }
        if (s < 0 || !isWhole(s)) {
            return invalid("sample size", i, fault(1));
        }
        if (c < 0 || !isWhole(c)) {
            return invalid("number of sample items with the characteristic of interest", i,
                           fault(2));
        }
        const std::string tooLarge = "  " + datasources::countTooLargeSentence(reader.lineOf(0));
        // Bounds the values before any conversion to an integer. A universe of 2147483648 still
        // passes this line and is refused after rounding, with the same message; the sample size
        // and the item count are cast directly, so their bound is exact.
        if (u > kLargestCount + 1 || s > kLargestCount || c > kLargestCount) {
            return unreadable(tooLarge);
        }
        const double universe = static_cast<double>(stats::roundHalfEven(u));
        // Storage holds one stratum beyond the form's count; more cannot be stored.
        if (universe > kLargestCount) {
            return unreadable(tooLarge);
        }
        // One extra stratum is let through so that the count check after the loop can report it.
        // With 5 strata on the form, a sixth is read and ends as a count mismatch, while a seventh
        // stops here as unreadable. The wider type keeps the addition from overflowing.
        if (static_cast<long long>(i) > static_cast<long long>(expectedStrata) + 1) {
            return unreadable("  Line " + std::to_string(reader.lineOf(0)) + " holds stratum " +
                              std::to_string(i) + ", more strata than the input form's " +
                              std::to_string(expectedStrata) + ".");
        }
        // Totals can be recognised only when each record has a line to itself, so other layouts
        // are not offered to totalsLine.
        if (reader.oneRecordALine()) {
            totalsLine.see(reader.values(), reader.lineOf(0));
        }
        strata.push_back({static_cast<std::int32_t>(universe), static_cast<std::int32_t>(s),
                          static_cast<std::int32_t>(c)});
    }
    if (static_cast<long long>(strata.size()) != expectedStrata) {
        // More strata than the form's may be strata and their totals line.
        const bool more = static_cast<long long>(strata.size()) > expectedStrata;
        // The hint about a totals line is added only when there are too many strata. With 3 on the
        // form and 4 records in the file, the last may be the column sums; with too few, the plain
        // message stands alone.
        return StratifiedFileError{StratifiedFileProblem::StrataCountMismatch,
                                   "The number of strata in your file does not agree with value "
                                   "specified on the input form." +
                                       (more ? totalsLine.sentence("strata") : std::string())};
    }
    return strata;
}

// A missing file is told apart from other failures by comparing the error text with
// kDataFileNotFound, so readDataFileText has to return exactly that text for NotFound to be
// reported. The text is passed on unchanged as the message.
StratifiedFileRead readStratifiedAttributeFile(const std::filesystem::path& path,
                                               int expectedStrata) {
    const Result<std::string> text = readDataFileText(path);
    if (!text) {
        const bool notFound = text.error() == kDataFileNotFound;
        return StratifiedFileError{notFound ? StratifiedFileProblem::NotFound
                                            : StratifiedFileProblem::Unreadable,
                                   text.error()};
    }
    return parseStratifiedAttributeData(text.value(), expectedStrata);
}

// The layout is shared with the unit counts files, so a change to it there changes this file's
// format as well.
std::string formatStratifiedAttributeData(const std::vector<AttributeStratum>& strata) {
    return formatUnitCountsData(strata);
}

Status writeStratifiedAttributeFile(const std::filesystem::path& path,
                                    const std::vector<AttributeStratum>& strata) {
    return writeUnitCountsFile(path, strata);
}

} // namespace tolvane::appraisal::attribute
