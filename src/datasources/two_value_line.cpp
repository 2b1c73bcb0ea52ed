#include "datasources/two_value_line.h"

#include "datasources/written_number.h"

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
    if (line.label.empty() && line.amounts.empty()) {
        return n + " holds nothing, where a line holds an item number and two values (the "
                   "examined and the audited value).";
    }
    const std::size_t values = line.amounts.size();
    const std::string holds =
        n + " holds " +
        (values == 0 ? std::string("no value")
                     : std::to_string(values) + (values == 1 ? " value" : " values")) +
        " after its item number " + quotedForRefusal(line.label) + kTwo;
    if (values > 2 && line.amountTokens.size() > 2) {
        return holds + "; its third is " + quotedForRefusal(line.amountTokens[2]) + ".";
    }
    if (values == 1 && !line.amountTokens.empty()) {
        return holds + "; its one value is " + quotedForRefusal(line.amountTokens[0]) + ".";
    }
    return holds + ".";
}

} // namespace tolvane::datasources
