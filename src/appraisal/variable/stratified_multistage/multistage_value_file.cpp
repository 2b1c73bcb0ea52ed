#include "appraisal/variable/stratified_multistage/multistage_value_file.h"

#include "datasources/number_stream.h"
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
    using Outcome = datasources::NumberStreamReader::Outcome;
    datasources::NumberStreamReader reader(text);
    std::vector<StratumPair> pairs;
    for (int stratum = 1;; ++stratum) {
        Outcome outcome = reader.next();
        if (outcome == Outcome::End) {
            return pairs;
        }
        if (stratum > kMaxMultistageStrata) {
            return troubleReading("It holds more than " + std::to_string(kMaxMultistageStrata) +
                                  " strata.");
        }
        StratumPair pair;
        for (double* value : {&pair.estimate, &pair.stdError}) {
            if (value == &pair.stdError) {
                outcome = reader.next();
            }
            if (outcome == Outcome::End) {
                return troubleReading("The standard error of stratum " + std::to_string(stratum) +
                                      " is missing.");
            }
            if (outcome == Outcome::Bad) {
                const std::string sentence = reader.refusalSentence();
                return troubleReading(sentence.empty() ? "Line " + std::to_string(reader.line()) +
                                                             " holds a value that is not a number."
                                                       : sentence.substr(2));
            }
            *value = reader.value();
        }
        pairs.push_back(pair);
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
    return file.value()->commit();
}

} // namespace tolvane::appraisal::variable
