/*
 * Reads the units of a two-stage attribute sample from text and hands back either all of them or
 * one error worded for the user. Each turn of the loop takes one unit of three values through a
 * fixed chain of tests, and the first failure ends the read and drops the units gathered so far.
 * The number of units is compared with the form's only once the text is used up. How the three
 * counts relate to each other, such as a sample larger than its universe, is not tested here but
 * in the appraisal.
 */
#include "appraisal/attribute/two_stage/two_stage_attribute_file.h"

#include "appraisal/attribute/count_totals_line.h"
#include "appraisal/attribute/data_file_text.h"
#include "appraisal/attribute/unit_counts_file.h"
#include "datasources/number_records.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tolvane::appraisal::attribute {

namespace {

// The largest 32-bit count is held exactly by a double, so the comparison with a value read is
// exact.
constexpr double kLargestCount = std::numeric_limits<std::int32_t>::max();

// Indexed by a value's place in the unit, in file order. Each phrase ends with a blank because the
// unit number is appended directly, as in "The sample size in primary unit 3".
const std::array<const char*, 3> kFieldWords = {
    "The universe size in primary unit ", "The sample size in primary unit ",
    "The number of sample items with the characteristic of interest in primary unit "};

TwoStageFileError unreadable(std::size_t unit) {
    return {TwoStageFileProblem::Unreadable,
            "The program cannot read your data file.  There was an error for primary unit " +
                std::to_string(unit)};
}

} // namespace

TwoStageFileRead parseTwoStageAttributeData(std::string_view text, int expectedUnits) {
    using Outcome = datasources::NumberRecordReader::Outcome;
    datasources::NumberRecordReader reader(text, 3);
    std::vector<UnitCounts> units;
    CountTotalsLine totalsLine({0, 1, 2}, 2);
    // k is the 1-based number of the unit being read, and the one the messages name.
    for (std::size_t k = 1;; ++k) {
        const Outcome outcome = reader.next();
        if (outcome == Outcome::End) {
            break;
        }
        // With seven values in the text, units 1 and 2 are complete and the error names unit 3.
        if (outcome == Outcome::Short) {
            return unreadable(k); // the file ends inside the unit
        }
        if (outcome == Outcome::Bad) {
            // A field that is not a number is named by its place in the unit; a line that does
            // not hold a unit by the reader's sentence alone.
            const std::size_t field = reader.values().size();
            // The count of values already read is the index of the one that failed: after one good
            // value it is 1, the sample size. An index of 3 or more has no entry in kFieldWords,
            // so it takes the general message.
            if (reader.fault() == datasources::NumberFault::None || field >= 3) {
                TwoStageFileError error = unreadable(k);
                error.message += "." + reader.refusalSentence();
                return error;
            }
            return TwoStageFileError{TwoStageFileProblem::NotNumeric,
                                     kFieldWords[field] + std::to_string(k) +
                                         " is not a valid numeric value." +
                                         reader.refusalSentence()};
        }
        std::array<std::optional<double>, 3> values;
        for (std::size_t field = 0; field < 3; ++field) {
            values[field] = reader.values()[field];
        }
        for (std::size_t field = 0; field < 3; ++field) {
            const double v = *values[field];
            // A value of 2.5 fails because its floor is 2. NaN is refused too, since it never
            // equals its own floor, while infinity passes and is stopped by the size test below.
            if (v < 0 || std::floor(v) != v) {
                // A count is whole: a fraction is refused with its line, never rounded.
                return TwoStageFileError{
                    TwoStageFileProblem::InvalidValue,
                    kFieldWords[field] + std::to_string(k) + " is not a valid value." +
                        datasources::countFaultSentence(text, reader, k - 1, field)};
            }
        }
        // This must come before the casts to 32 bits, which are undefined for a value out of
        // range. It runs after all three values were tested for being whole, so a fraction is
        // reported before an oversized count.
        for (std::size_t field = 0; field < 3; ++field) {
            if (*values[field] > kLargestCount) {
                return unreadable(k);
            }
        }
        // The limit is tested after the values, so a faulty 251st unit is reported for its value
        // and a sound one as unreadable.
        if (k > static_cast<std::size_t>(kMaximumTwoStageUnits)) {
            return unreadable(k);
        }
        if (reader.oneRecordALine()) {
            totalsLine.see(reader.values(), reader.lineOf(0));
        }
        units.push_back({static_cast<std::int32_t>(*values[0]),
                         static_cast<std::int32_t>(*values[1]),
                         static_cast<std::int32_t>(*values[2])});
    }
    // Comparing as signed numbers keeps a negative expectedUnits from turning into a huge unsigned
    // one.
    if (static_cast<long long>(units.size()) != expectedUnits) {
        return TwoStageFileError{
            TwoStageFileProblem::CountMismatch,
            "The number of primary units in your data file does not agree with the number of "
            "primary units in the sample, entered on the screen." +
                // More units than the sample's may be units and their totals line.
                (static_cast<long long>(units.size()) > expectedUnits
                     ? totalsLine.sentence("primary units")
                     : std::string())};
    }
    return units;
}

TwoStageFileRead readTwoStageAttributeFile(const std::filesystem::path& path, int expectedUnits) {
    const Result<std::string> text = readDataFileText(path);
    if (!text) {
        // Only the not-found text is passed on as it is; any other failure to get the text is
        // reported as an error at unit 1.
        const bool notFound = text.error() == kDataFileNotFound;
        return TwoStageFileError{notFound ? TwoStageFileProblem::NotFound
                                          : TwoStageFileProblem::Unreadable,
                                 notFound ? text.error() : unreadable(1).message};
    }
    return parseTwoStageAttributeData(text.value(), expectedUnits);
}

} // namespace tolvane::appraisal::attribute
