#include "datasources/written_number.h"

#include "datasources/decimal_number.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace tolvane::datasources {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isIn(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// The code point of the UTF-8 sequence at `at` and its length (the text readers hand on valid
// UTF-8); a stray byte counts as itself.
char32_t codePointAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > text.size()) {
        length = 1;
        return lead;
    }
    char32_t cp = length == 1   ? lead
                  : length == 2 ? lead & 0x1FU
                  : length == 3 ? lead & 0x0FU
                                : lead & 0x07U;
    for (std::size_t i = 1; i < length; ++i) {
        cp = (cp << 6) | (byte(i) & 0x3FU);
    }
    return cp;
}

// Signs that look like "-" or "+" but are other characters: the minus sign, the dashes and
// hyphens (a Windows-1252 file's en and em dash arrive as U+2013 and U+2014), and the small,
// full-width, superscript and subscript forms.
bool isSignLookAlike(char32_t cp) {
    return cp == 0x2212 || (cp >= 0x2010 && cp <= 0x2015) || cp == 0xFE58 || cp == 0xFE62 ||
           cp == 0xFE63 || cp == 0xFF0B || cp == 0xFF0D || cp == 0x207A || cp == 0x207B ||
           cp == 0x208A || cp == 0x208B || cp == 0x2796 || cp == 0x2795;
}

// Spaces other than the ASCII blank: the no-break space (also Windows-1252's 0xA0), the
// typographic spaces and the zero-width space, none of which separates numbers.
bool isOtherSpace(char32_t cp) {
    return cp == 0x00A0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

constexpr char32_t kInfinitySign = 0x221E;

// Whether the ASCII character at `at`, standing between two digits of a token, joins them into
// one number the writer did not mean: a date's "/", a time's ":", a list's ";", a sum's "+" (the
// "+" of an exponent, "1E+5", belongs to the number).  The characters a number holds (".",
// "-", ",", which its own rules judge), the "$" and the apostrophe of thousands ("1'234"), and
// letters (which the readers judge themselves) are not joiners.
bool joinsDigits(std::string_view token, std::size_t at) {
    const char c = token[at];
    if (c == '+') {
        return at == 0 || (token[at - 1] != 'e' && token[at - 1] != 'E');
    }
    return c > ' ' && c < 0x7F && !isDigit(c) &&
           !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && !isIn(c, ".-,$'");
}

bool equalsIgnoringCase(std::string_view text, std::string_view lower);

// The error values a spreadsheet writes into a cell whose formula failed, as a text export
// carries them.
bool isSpreadsheetError(std::string_view token) {
    constexpr std::string_view kErrors[] = {
        "#n/a",   "#n/a!",     "#value!",   "#ref!",     "#div/0!", "#num!",
        "#name?", "#null!",    "#spill!",   "#calc!",    "#field!", "#getting_data",
        "#busy!", "#blocked!", "#connect!", "#unknown!", "#python!"};
    if (!token.starts_with('#')) {
        return false;
    }
    for (const std::string_view error : kErrors) {
        if (equalsIgnoringCase(token, error)) {
            return true;
        }
    }
    return false;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != lower[i]) {
            return false;
        }
    }
    return true;
}

// A token without digits that still stands for a number: NaN, an infinity, or a sign look-alike
// standing apart from its number ("− 4.5", as "- 4.5" is refused).
NumberFault checkWordToken(std::string_view token) {
    std::string_view word = token;
    while (!word.empty() && (word.front() == '+' || word.front() == '-' || word.front() == '$')) {
        word.remove_prefix(1);
    }
    if (equalsIgnoringCase(word, "nan") || equalsIgnoringCase(word, "inf") ||
        equalsIgnoringCase(word, "infinity")) {
        return NumberFault::NotFinite;
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < token.size(); i += length) {
        const char32_t cp = codePointAt(token, i, length);
        if (cp == kInfinitySign) {
            return NumberFault::NotFinite;
        }
        if (isSignLookAlike(cp) && length == token.size()) {
            return NumberFault::SignCharacter;
        }
    }
    return NumberFault::None;
}

// The power of ten of a decimal's first significant digit ("1e400": 400, "0.01e-399": -401),
// for a text that std::from_chars found out of range; clamped far beyond any double's range.
long magnitudeOf(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    long integerDigits = 0;
    long zerosAfterPoint = 0;
    bool significant = false;
    bool point = false;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            point = true;
        } else if (significant || text[i] != '0') {
            significant = true;
            integerDigits += point ? 0 : 1;
        } else if (point) {
            ++zerosAfterPoint;
        }
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        for (; i < text.size() && isDigit(text[i]); ++i) {
            if (exponent < 100000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
        }
        exponent = negative ? -exponent : exponent;
    }
    return integerDigits > 0 ? integerDigits - 1 + exponent : exponent - zerosAfterPoint - 1;
}

} // namespace

bool separatesThousands(std::string_view text, std::size_t at, std::string_view grouping) {
    if (at + 3 >= text.size() || !isDigit(text[at + 1]) || !isDigit(text[at + 2]) ||
        !isDigit(text[at + 3]) || (at + 4 < text.size() && isDigit(text[at + 4]))) {
        return false;
    }
    std::size_t first = at;
    while (first > 0 && isDigit(text[first - 1])) {
        --first;
    }
    const std::size_t digits = at - first;
    if (digits == 0 || digits > 3) {
        return false;
    }
    if (first > 0 && isIn(text[first - 1], grouping)) {
        return digits == 3;
    }
    return (first == 0 || text[first - 1] != '.') && text[first] != '0';
}

NumberFault checkWrittenNumber(std::string_view token, CommaUse commas) {
    if (isSpreadsheetError(token)) {
        return NumberFault::SpreadsheetError;
    }
    const std::size_t firstDigit = token.find_first_of("0123456789");
    if (firstDigit == std::string_view::npos) {
        return checkWordToken(token);
    }
    const std::size_t lastDigit = token.find_last_of("0123456789");
    std::size_t length = 1;
    for (std::size_t i = 0; i < token.size(); i += length) {
        length = 1;
        const char c = token[i];
        if (c == '(' && i < firstDigit) {
            return NumberFault::Parentheses;
        }
        if (c == ',' && commas == CommaUse::Thousands && i > firstDigit && i < lastDigit &&
            !separatesThousands(token, i, ",")) {
            return NumberFault::CommaNotGrouping;
        }
        if (i > firstDigit && i < lastDigit && joinsDigits(token, i)) {
            return NumberFault::JoinedDigits;
        }
        if (static_cast<std::uint8_t>(c) >= 0x80) {
            const char32_t cp = codePointAt(token, i, length);
            if (isSignLookAlike(cp)) {
                return NumberFault::SignCharacter;
            }
            if (cp == kInfinitySign) {
                return NumberFault::NotFinite;
            }
            if (isOtherSpace(cp) && i > firstDigit && i < lastDigit) {
                return NumberFault::SpaceInside;
            }
        }
    }
    return NumberFault::None;
}

NumberFault conversionFault(std::string_view kept) {
    if (kept.size() > 1 && kept.back() == '-') {
        double ignored = 0.0;
        const std::string_view before = kept.substr(0, kept.size() - 1);
        if (before.front() != '-' &&
            parseDecimalNumber(before.data(), before.data() + before.size(), ignored)) {
            return NumberFault::TrailingMinus;
        }
    }
    double value = 0.0;
    const char* const last = kept.data() + kept.size();
    const auto [stop, error] =
        std::from_chars(kept.data(), last, value, std::chars_format::general);
    if (stop == last && (error == std::errc::result_out_of_range || error == std::errc{})) {
        return magnitudeOf(kept) > 0 ? NumberFault::TooLarge : NumberFault::TooSmall;
    }
    return NumberFault::NotANumber;
}

NumberFault readWrittenNumber(std::string_view field, double& value) {
    std::string_view digits = field;
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    // A field that converts whole is a plain number (the conversion takes no parenthesis, no
    // other sign, no space and no infinity); only a field that does not is judged.
    if (!digits.empty() &&
        parseDecimalNumber(digits.data(), digits.data() + digits.size(), value)) {
        return NumberFault::None;
    }
    if (const NumberFault fault = checkWrittenNumber(field, CommaUse::Separator);
        fault != NumberFault::None) {
        return fault;
    }
    return digits.empty() ? NumberFault::NotANumber : conversionFault(digits);
}

std::string quotedForRefusal(std::string_view token) {
    constexpr std::size_t kLongest = 40;
    if (token.size() <= kLongest) {
        return "\"" + std::string(token) + "\"";
    }
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<std::uint8_t>(token[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return "\"" + std::string(token.substr(0, cut)) + "...\"";
}

std::string numberRefusalReason(const NumberRefusal& refusal) {
    const std::string holds = "holds " + quotedForRefusal(refusal.written);
    switch (refusal.fault) {
    case NumberFault::Parentheses:
        return holds + ", a number in parentheses, which the program does not read as negative; "
                       "write a negative number with a minus sign in front (-45.00).";
    case NumberFault::SignCharacter:
        return holds + ", whose sign is not the minus sign \"-\" or the plus sign \"+\" of the "
                       "keyboard; write the sign as \"-\" or \"+\".";
    case NumberFault::CommaNotGrouping:
        return holds + ", whose comma does not separate thousands (groups of three digits, as in "
                       "1,234.50); write the decimal point as \".\" and separate numbers with "
                       "blanks.";
    case NumberFault::SpaceInside:
        return holds + ", a number with a space between its digits; write it without the space.";
    case NumberFault::NotFinite:
        return holds + ", which is not a number.";
    case NumberFault::TooLarge:
        return holds + ", a number too large for the program (the largest is about 1.8E308).";
    case NumberFault::TooSmall:
        return holds + ", a number nearer zero than the program can hold; write 0 if zero is "
                       "meant.";
    case NumberFault::TrailingMinus:
        return holds + ", a number with its minus sign after it; write the minus sign in front "
                       "(-45.00).";
    case NumberFault::JoinedDigits:
        return holds + ", digits joined by a character that is not part of a number (as in a "
                       "date, a time or a fraction), which would read as one other number; "
                       "leave dates and times out and separate numbers with blanks.";
    case NumberFault::SpreadsheetError:
        return holds + ", a spreadsheet's error value where a number should stand; correct the "
                       "cell in the spreadsheet and save the file again.";
    case NumberFault::NotANumber:
    case NumberFault::None:
        break;
    }
    return holds + ", which is not a number.";
}

std::string numberRefusalSentence(const NumberRefusal& refusal, std::size_t line) {
    return (line == 0 ? std::string("The file ") : "Line " + std::to_string(line) + " ") +
           numberRefusalReason(refusal);
}

} // namespace tolvane::datasources
