/*
 * Reads and writes the pairs of estimate and standard error as plain text. Reading loads the text,
 * then takes two numbers at a time and stops at the first record that is not good, so the caller
 * gets the complete list or an error and no partial list. Writing creates the file, puts out a
 * line per pair and commits at the end.
 */
#include "appraisal/variable/stratified_multistage/multistage_value_file.h"

#include "datasources/number_records.h"
#include "platform/files/text_file.h"
#include "platform/format/printed_number.h"
#include "reports/text_report_file.h"

namespace tolvane::appraisal::variable {

namespace {

Error troubleReading(const std::string& why) {
    return Error{"The program had trouble reading your input file.  " + why};
}

} // namespace

Result<std::vector<StratumPair>> parseMultistageValues(std::string_view text) {
    using Outcome = datasources::NumberRecordReader::Outcome;
    datasources::NumberRecordReader reader(text, 2);
    // Each stratum's two values, wherever the line ends fall.
    reader.readAsStream();
    std::vector<StratumPair> pairs;
    for (int stratum = 1;; ++stratum) {
        const Outcome outcome = reader.next();
        // The end is tested before the limit, so a file of exactly 500 pairs is accepted, while a
        // 501st record is refused for the count even when it is short or bad. If the first call
        // already gives End, the result is an empty list and counts as a success.
        if (outcome == Outcome::End) {
            return pairs;
        }
        if (stratum > kMaxMultistageStrata) {
            return troubleReading("It holds more than " + std::to_string(kMaxMultistageStrata) +
                                  " strata.");
        }
        if (outcome == Outcome::Short) {
            return troubleReading("The standard error of stratum " + std::to_string(stratum) +
                                  " is missing: the file ends after its estimate on line " +
                                  std::to_string(reader.lineOf(0)) + ".");
        }
        if (outcome == Outcome::Bad) {
            // troubleReading ends its opening with two blanks of its own, and the first two
            // characters of the reader's sentence are left out.
            const std::string& sentence = reader.refusalSentence();
            return troubleReading(sentence.empty() ? "The file cannot be read to its end."
                                                   : sentence.substr(2));
        }
        pairs.push_back({reader.values()[0], reader.values()[1]});
    }
}

Result<std::vector<StratumPair>> readMultistageValueFile(const std::string& path) {
    const auto text =
        platform::files::readWholeText(path, kValueFileCannotOpen, kValueFileCannotOpen);
    if (!text) {
        return Error{text.error()};
    }
    return parseMultistageValues(*text);
}

std::string formatMultistageValueLine(const StratumPair& pair) {
    return platform::printedNumbersInZones({pair.estimate, pair.stdError});
}

Status writeMultistageValueFile(const std::string& path, const std::vector<StratumPair>& pairs) {
    reports::TextFileMessages messages;
    messages.noName = "No data file has been named.";
    messages.cannotOpen = "The program cannot save your data file.";
    messages.cannotWrite = "The program cannot write your data file.";
    auto file = reports::TextReportFile::create(path, messages);
    if (!file) {
        return Error{file.error()};
    }
    for (const StratumPair& pair : pairs) {
        file.value()->writeLine(formatMultistageValueLine(pair));
    }
    // An empty list still creates and commits a file, one without lines. The status handed back is
    // the one commit gives.
    return file.value()->commit();
}

} // namespace tolvane::appraisal::variable
