#include "datasources/two_value_line.h"

#include "datasources/heading_line.h"
#include "datasources/written_number.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>

namespace tolvane::datasources {

std::string twoValueLineSentence(const TokenizedLine& line, std::size_t number) {
    // A totals line or a balance forward is told as every reader tells it.
    if (!line.layout.totalsWord.empty()) {
        return "  " + numberRefusalSentence({NumberFault::TotalsLine,
                                             std::string(line.layout.totalsWord.substr(0, 64))},
                                            number);
    }
    if (!line.layout.balanceWord.empty()) {
        return "  " + numberRefusalSentence({NumberFault::BalanceForward,
                                             std::string(line.layout.balanceWord.substr(0, 64))},
                                            number);
    }
    const std::string n = "  Line " + std::to_string(number);
    constexpr const char* kTwo = ", where a line holds two (the examined and the audited value)";
    if (line.label.empty() && line.amounts.empty() && isBlankLine(line.text)) {
        return n + " holds nothing, where a line holds an item number and two values (the "
                   "examined and the audited value).";
    }
    const std::size_t values = line.amounts.size();
    const std::string count = values == 0
                                  ? std::string("no value")
                                  : std::to_string(values) + (values == 1 ? " value" : " values");
    if (line.label.empty()) {
        // A Tab-separated line whose first cell is empty, or a line of words that spell a value
        // left out ("N/A"): what it holds, quoted, and what it lacks.
        std::string_view text = line.text;
        const std::size_t first = text.find_first_not_of(" \t\f\v");
        const std::size_t last = text.find_last_not_of(" \t\f\v");
        text = first == std::string_view::npos ? std::string_view()
                                               : text.substr(first, last - first + 1);
        return n + " holds " + platform::quotedExcerpt(text) + ", " + count +
               " and no item number: its item number is missing, where a line holds an item "
               "number and two values (the examined and the audited value).";
    }
    if (!line.layout.firstWord.empty() && values < 2 &&
        line.label.find_first_not_of("0123456789") != std::string_view::npos) {
        // Words before a first number that is not written as item numbers are ("Invoice 12.5%
        // discount 80.00"): that number is a piece of the description, not the item's number.
        return n + " starts with " + platform::quotedExcerpt(line.layout.firstWord) +
               ", a word, where a line starts with its item number and holds two values (the "
               "examined and the audited value); " +
               (values == 0 ? "its one number is " + platform::quotedExcerpt(line.label)
                            : "its numbers are " + platform::quotedExcerpt(line.label) + " and " +
                                  platform::quotedExcerpt(line.amountTokens.front())) +
               ".";
    }
    const std::string holds = n + " holds " + count + " after its item number " +
                              platform::quotedExcerpt(line.label) + kTwo;
    if (values < 2) {
        // A word that spells no value where a value stands ("NULL", "N/A"): the value left out.
        const std::string_view text = line.text;
        for (auto at =
                 static_cast<std::size_t>(line.label.data() - text.data()) + line.label.size();
             at < text.size();) {
            const std::size_t start = text.find_first_not_of(" \t\f\v", at);
            if (start == std::string_view::npos) {
                break;
            }
            const std::size_t end = std::min(text.find_first_of(" \t\f\v", start), text.size());
            const std::string_view word = text.substr(start, end - start);
            if (standsForNoValue(word)) {
                return holds + "; " + platform::quotedExcerpt(word) +
                       " stands where a value stands: the value is missing.";
            }
            at = end;
        }
    }
    if (values > 2 && line.amountTokens.size() > 2) {
        return holds + "; its third is " + platform::quotedExcerpt(line.amountTokens[2]) + ".";
    }
    if (values == 1 && !line.amountTokens.empty()) {
        return holds + "; its one value is " + platform::quotedExcerpt(line.amountTokens[0]) + ".";
    }
    return holds + ".";
}

} // namespace tolvane::datasources
