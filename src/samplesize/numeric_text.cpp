/*
 * Checks a text character by character against the accepted number format while building a plain
 * copy of it, then lets from_chars convert that copy. Each part takes over at the index where the
 * one before stopped, so their order is the order the format demands, and anything left over makes
 * the text not numeric.
 */
#include "samplesize/numeric_text.h"

#include <cctype>
#include <charconv>
#include <string>

namespace tolvane::samplesize {

namespace {
bool isDigit(char c) {
    // isdigit is undefined for negative values, which a plain char can hold for characters beyond
    // ASCII.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
} // namespace

std::optional<double> parseNumericText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);

    std::string plain; // the number without "$" and separators, for from_chars
    std::size_t i = 0;
    bool negative = false;
    bool sawSign = false;
    bool sawCurrency = false;
    // A sign and a currency symbol in either order before the digits.
    while (i < text.size()) {
        // Both "-$5" and "$-5" pass. A second sign or a blank ends the loop, so "--5" and "- 5"
        // fail below for want of digits.
        if ((text[i] == '-' || text[i] == '+') && !sawSign) {
            sawSign = true;
            negative = text[i] == '-';
        } else if (text[i] == '$' && !sawCurrency) {
            sawCurrency = true;
        } else {
            break;
        }
        ++i;
    }
    bool digitsBeforePoint = false;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == ','); ++i) {
        // "1,234" becomes "1234", while ",5" and "5," are refused. Group lengths are not checked:
        // "1,2" reads as 12.
        if (text[i] == ',') {
            // A separator stands between digits.
            if (!digitsBeforePoint || i + 1 >= text.size() || !isDigit(text[i + 1])) {
                return std::nullopt;
            }
            continue;
        }
        digitsBeforePoint = true;
        plain += text[i];
    }
    bool digitsAfterPoint = false;
    if (i < text.size() && text[i] == '.') {
        plain += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            digitsAfterPoint = true;
            plain += text[i];
        }
    }
    // One side of the point is enough: "5." and ".5" pass.
    if (!digitsBeforePoint && !digitsAfterPoint) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string exponent = "e";
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            exponent += text[i++];
        }
        bool exponentDigits = false;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            exponentDigits = true;
            exponent += text[i];
        }
        if (!exponentDigits) {
            return std::nullopt;
        }
        plain += exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A value outside the range of double, such as "1e999", ends here as not numeric.
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    // The sign was kept out of plain because from_chars accepts no leading plus.
    return negative ? -value : value;
}

} // namespace tolvane::samplesize
