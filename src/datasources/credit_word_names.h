// A credit or debit word just before a unit line's numbers ("Dr", "Cr", "CR", "Credit"): a mark
// of the amount, or the last word of a unit named after a street ("Oak Dr" is Oak Drive, "Elm
// Cr" Elm Crescent).  The file's other lines tell which.  Where they end their identifiers with a
// word in that place, and with as many words ("Elm St 35 2", "Pine Ave 12 1"), the word is part
// of the name; so it is where their identifiers end in words and vary in length ("Oak Dr" among
// "Town Hall Annex" and "Library"), unless another line holds the same name without the word
// ("Smith Cr" beside "Smith").  Where the line holds a word there that the others lack, their
// identifiers otherwise alike ("Ward 4 Cr 40 3" among "Ward 5 40 3", "Smith Cr" among "Smith"
// and "Jones"), it is a mark, and refused.  Where every line holds such a word there, nothing
// tells a street from a column of credit or debit marks, and reading a column of credits as
// positive amounts would turn their sign without a word: the file is refused at its first line,
// and the user writes the street's word out ("Oak Drive").
#pragma once

#include "datasources/right_to_left_field_parser.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane::datasources {

class CreditWordNames {
public:
    // Notes a complete line of the file (`parsed` read with creditWordMayEndName).
    void note(std::size_t line, const RightToLeftFields& parsed);
    // Once every line is noted: false where a line's credit or debit word is a mark; line() and
    // reason() then name it.
    bool judge();
    std::size_t line() const { return refusedLine_; }
    // "holds \"Cr\", a credit or debit mark, ..." as the end of a sentence that names the line.
    std::string reason() const { return reason_; }

private:
    struct Noted {
        std::size_t line = 0;
        std::string creditWord;
        std::size_t words = 0;
        bool endsInWord = false;
        std::string name; // the identifier without the credit word, blanks at its ends aside
    };
    std::vector<Noted> credited_;    // the lines whose identifier ends in such a word
    std::vector<Noted> others_;      // the other lines, as far as they tell anything
    std::vector<std::string> names_; // every other line's identifier
    std::size_t refusedLine_ = 0;
    std::string reason_;
};

} // namespace tolvane::datasources
