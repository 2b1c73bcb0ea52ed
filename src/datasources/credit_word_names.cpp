/*
 * Sorts a file's lines into those whose identifier ends in a credit or debit word and the rest,
 * then weighs the first against the second. note() must have seen all the lines before judge() is
 * called, because a later line can change the verdict on an earlier one. The verdict covers the
 * whole file: one word taken as a mark refuses it.
 */
#include "datasources/credit_word_names.h"

#include "datasources/written_number.h"

#include <algorithm>

namespace tolvane::datasources {

namespace {

std::string_view withoutBlankEnds(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

void CreditWordNames::note(std::size_t line, const RightToLeftFields& parsed) {
    Noted noted{line, parsed.creditWord, parsed.identifierWords, parsed.identifierEndsInWord, {}};
    if (!noted.creditWord.empty()) {
        std::string_view name = withoutBlankEnds(parsed.identifier);
        // "Oak Dr" is kept as "Oak", the blank before the word trimmed as well, so that it can be
        // compared with the names of other lines.
        if (name.ends_with(noted.creditWord)) {
            name.remove_suffix(noted.creditWord.size());
        }
        noted.name = withoutBlankEnds(name);
        credited_.push_back(std::move(noted));
        return;
    }
    // Each name is stored even where the line's shape is already known, since judge() looks for
    // the exact name and not just the shape.
    names_.emplace_back(withoutBlankEnds(parsed.identifier));
    if (std::none_of(others_.begin(), others_.end(), [&noted](const Noted& o) {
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
    // This return also guarantees that others_ has a front element for the comparison of lengths
    // below.
    if (others_.empty()) {
        refusedLine_ = credited_[0].line;
        reason_ = mark +
                  "  Every line of the file holds such a word just before its numbers, which "
                  "may as well be a column of credit or debit marks as a street's word of the "
                  "units' names: write the street's word out (\"Drive\", \"Crescent\").";
        return false;
    }
    // The other lines' identifiers all end in a word, and in more than one length.
    const bool wordsOfLengths =
        std::all_of(others_.begin(), others_.end(), [](const Noted& o) { return o.endsInWord; }) &&
        std::any_of(others_.begin(), others_.end(),
                    [this](const Noted& o) { return o.words != others_.front().words; });
    for (const Noted& c : credited_) {
        // Either test is enough. "Oak Dr" has two words, so among "Elm St" and "Pine Ave" the
        // first holds. Among "Town Hall Annex" and "Library" the lengths differ, and the second
        // holds as long as no line is named "Oak".
        const bool named =
            std::all_of(others_.begin(), others_.end(),
                        [&c](const Noted& o) { return o.endsInWord && o.words == c.words; }) ||
            (wordsOfLengths && std::find(names_.begin(), names_.end(), c.name) == names_.end());
        if (!named) {
            const std::string why = numberRefusalReason({NumberFault::DebitCredit, c.creditWord});
            refusedLine_ = c.line;
            // If wordsOfLengths is true here, the second test can only have failed because the
            // name was found in names_, so the message about another line holds.
            reason_ = why + (wordsOfLengths
                                 ? "  Another line of the file holds the name \"" + c.name +
                                       "\" without the word, which then marks the amount."
                                 : std::string("  The file's other lines do not end their "
                                               "identifiers with a word in its place and as many "
                                               "words, as a unit named after a street would."));
            return false;
        }
    }
    return true;
}

} // namespace tolvane::datasources
