/*
 * Decides from the characters alone whether a comma in a token is a decimal comma. hasDecimalComma
 * judges a whole token; mayBeDecimalComma cuts off what follows the digits and asks it, and
 * zeroLedDecimalComma narrows that answer further.
 */
#include "datasources/decimal_comma.h"

#include "datasources/grouping_space.h"
#include "datasources/written_number.h"

#include <algorithm>

namespace tolvane::datasources {

using namespace stream_fields;

std::size_t groupedDigitsEnd(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (isDigit(text[at]) || groupingSpaceAt(text, at))) {
        // The step is at least one character, so the loop moves on at a digit, where no no-break
        // space is measured.
        at += std::max<std::size_t>(noBreakSpaceAt(text, at), 1);
    }
    return at;
}

bool hasDecimalComma(std::string_view token) {
    std::size_t begin = 0;
    while (begin < token.size() &&
           (token[begin] == '-' || token[begin] == '+' || currencySignLength(token, begin) == 1)) {
        ++begin;
    }
    const std::string_view amount = token.substr(begin);
    const std::size_t comma = amount.find(',');
    const auto digitsOnly = [](std::string_view digits) {
        return !digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit);
    };
    // One or two digits must follow: "12,50" leaves 5 - 2 - 1 = 2 and passes, "1,234" leaves 3 and
    // is refused.
    if (comma == std::string_view::npos || amount.size() - comma - 1 > 2 ||
        !digitsOnly(amount.substr(comma + 1))) {
        return false;
    }
    // Digits, grouped in thousands by no-break spaces ("1<no-break space>234,56") or not.
    return (comma > 0 && groupedDigitsEnd(amount.substr(0, comma)) == comma) ||
           isPointGroupedDecimalComma(amount);
}

bool mayBeDecimalComma(std::string_view token) {
    const std::size_t comma = token.find(',');
    if (comma == std::string_view::npos || token.find(',', comma + 1) != std::string_view::npos) {
        return false;
    }
    std::size_t end = comma + 1;
    while (end < token.size() && isDigit(token[end])) {
        ++end;
    }
    // "12,50EUR" has its comma at 2 and end at 5, so only "12,50" is judged.
    return end - comma - 1 <= 2 && hasDecimalComma(token.substr(0, end));
}

bool zeroLedDecimalComma(std::string_view token) {
    const std::size_t comma = token.find(',');
    return comma != std::string_view::npos && comma + 2 < token.size() && token[comma + 1] == '0' &&
           isDigit(token[comma + 2]) && mayBeDecimalComma(token);
}

} // namespace tolvane::datasources
