#include "datasources/credit_word_names.h"

#include "datasources/written_number.h"

#include <algorithm>

namespace tolvane::datasources {

void CreditWordNames::note(std::size_t line, const RightToLeftFields& parsed) {
    Noted noted{line, parsed.creditWord, parsed.identifierWords, parsed.identifierEndsInWord};
    if (!noted.creditWord.empty()) {
        credited_.push_back(std::move(noted));
    } else if (std::none_of(others_.begin(), others_.end(), [&noted](const Noted& o) {
                   return o.words == noted.words && o.endsInWord == noted.endsInWord;
               })) {
        // Lines of one shape tell no more than the first of them: most files keep a few.
        others_.push_back(std::move(noted));
    }
}

bool CreditWordNames::judge() {
    if (credited_.empty()) {
        return true;
    }
    const std::string mark =
        numberRefusalReason({NumberFault::DebitCredit, credited_[0].creditWord});
    if (others_.empty()) {
        refusedLine_ = credited_[0].line;
        reason_ = mark +
                  "  Every line of the file holds such a word just before its numbers, which "
                  "may as well be a column of credit or debit marks as a street's word of the "
                  "units' names: write the street's word out (\"Drive\", \"Crescent\").";
        return false;
    }
    for (const Noted& c : credited_) {
        const bool named = std::all_of(others_.begin(), others_.end(), [&c](const Noted& o) {
            return o.endsInWord && o.words == c.words;
        });
        if (!named) {
            const std::string why = numberRefusalReason({NumberFault::DebitCredit, c.creditWord});
            refusedLine_ = c.line;
            reason_ = why +
                      "  The file's other lines do not end their identifiers with a word in its "
                      "place and as many words, as a unit named after a street would.";
            return false;
        }
    }
    return true;
}

} // namespace tolvane::datasources
