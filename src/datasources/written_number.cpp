#include "datasources/written_number.h"

#include "datasources/decimal_number.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <system_error>
#include <utility>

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

// A dash as a ledger writes one: the hyphen-minus, the hyphens and dashes, the minus sign.
bool isDashCharacter(char32_t cp) {
    return cp == '-' || (cp >= 0x2010 && cp <= 0x2015) || cp == 0x2212;
}

// Spaces other than the ASCII blank: the no-break space (also Windows-1252's 0xA0), the
// typographic spaces and the zero-width space, none of which separates numbers.
bool isOtherSpace(char32_t cp) {
    return cp == 0x00A0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

constexpr char32_t kInfinitySign = 0x221E;

// Every byte that begins a character outside ASCII in UTF-8.
constexpr std::string_view kNonAsciiLeads =
    "\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4"
    "\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7"
    "\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4";

// Unicode's currency symbols (general category Sc): "$", "€", "£", "¥", "₹", "₽", "฿",
// the full-width and small dollar and the rest, each read as "$" is.
bool isCurrencySign(char32_t cp) {
    if (cp < 0x80) {
        return cp == '$';
    }
    return (cp >= 0x00A2 && cp <= 0x00A5) || cp == 0x058F || cp == 0x060B || cp == 0x07FE ||
           cp == 0x07FF || cp == 0x09F2 || cp == 0x09F3 || cp == 0x09FB || cp == 0x0AF1 ||
           cp == 0x0BF9 || cp == 0x0E3F || cp == 0x17DB || (cp >= 0x20A0 && cp <= 0x20C0) ||
           cp == 0xA838 || cp == 0xFDFC || cp == 0xFE69 || cp == 0xFF04 || cp == 0xFFE0 ||
           cp == 0xFFE1 || cp == 0xFFE5 || cp == 0xFFE6 || (cp >= 0x11FDD && cp <= 0x11FE0) ||
           cp == 0x1E2FF || cp == 0x1ECB0;
}

// The apostrophes that group thousands as "'" does ("1'234.56"): the right single quotation
// mark, as the Swiss apostrophe is typeset, and the modifier letter apostrophe.
bool isGroupingApostrophe(char32_t cp) {
    return cp == '\'' || cp == 0x2019 || cp == 0x02BC;
}

// The zeros of Unicode's decimal digits other than ASCII's (general category Nd): each is the
// first of ten digits in a row, from the Arabic-Indic to the full-width and the mathematical.
constexpr char32_t kOtherScriptZeros[] = {
    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,
    0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,
    0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,
    0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0,
    0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950,
    0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0};

// The zero of the script whose digit `cp` is, or 0 when `cp` is no digit of another script.
char32_t otherScriptZero(char32_t cp) {
    if (cp < kOtherScriptZeros[0]) {
        return 0;
    }
    for (const char32_t zero : kOtherScriptZeros) {
        if (cp >= zero && cp < zero + 10) {
            return zero;
        }
    }
    return 0;
}

// The marks that stand in numbers of those scripts as the point and the comma stand in ASCII's:
// the Arabic decimal and thousands separators and the full-width full stop and comma.
char asciiMarkOf(char32_t cp) {
    return cp == 0x066B || cp == 0xFF0E ? '.' : cp == 0x066C || cp == 0xFF0C ? ',' : '\0';
}

enum class OtherScript { None, OneScript, Mixed };

// `token` with the digits of another script (and that script's points and commas) written as
// ASCII's, in `ascii`; Mixed when its digits are of more than one script, ASCII's included.
OtherScript asciiDigitsOf(std::string_view token, std::string& ascii) {
    char32_t script = 0;
    bool asciiDigit = false;
    bool mixed = false;
    std::size_t length = 1;
    for (std::size_t i = 0; i < token.size(); i += length) {
        length = 1;
        const auto byte = static_cast<std::uint8_t>(token[i]);
        if (byte < 0x80) {
            asciiDigit = asciiDigit || isDigit(token[i]);
            ascii.push_back(token[i]);
            continue;
        }
        const char32_t cp = codePointAt(token, i, length);
        const char32_t zero = otherScriptZero(cp);
        if (zero != 0) {
            mixed = mixed || (script != 0 && script != zero);
            script = zero;
            ascii.push_back(static_cast<char>('0' + (cp - zero)));
        } else if (const char mark = asciiMarkOf(cp); mark != '\0') {
            ascii.push_back(mark);
        } else {
            ascii.append(token.substr(i, length));
        }
    }
    if (script == 0) {
        return OtherScript::None;
    }
    return mixed || asciiDigit ? OtherScript::Mixed : OtherScript::OneScript;
}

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

bool holdsOtherScriptDigit(std::string_view token) {
    if (token.find_first_of(kNonAsciiLeads) == std::string_view::npos) {
        return false;
    }
    std::size_t length = 1;
    for (std::size_t i = 0; i < token.size(); i += length) {
        length = 1;
        if (static_cast<std::uint8_t>(token[i]) >= 0x80 &&
            otherScriptZero(codePointAt(token, i, length)) != 0) {
            return true;
        }
    }
    return false;
}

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

NumberFault readWrittenNumber(std::string_view field, double& value, CommaUse commas) {
    const TokenReading reading = readToken(field, commas);
    switch (reading.kind) {
    case TokenKind::Amount:
        value = reading.value;
        return NumberFault::None;
    case TokenKind::Refused:
        return reading.fault;
    case TokenKind::Word:
        break;
    }
    return NumberFault::NotANumber;
}

bool isMissingNumberWord(std::string_view token) {
    if (isSpreadsheetError(token)) {
        return true;
    }
    std::string_view word = token;
    while (!word.empty() && (word.front() == '+' || word.front() == '-' || word.front() == '$')) {
        word.remove_prefix(1);
    }
    if (equalsIgnoringCase(word, "nan") || equalsIgnoringCase(word, "inf") ||
        equalsIgnoringCase(word, "infinity")) {
        return true;
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < token.size(); i += length) {
        if (codePointAt(token, i, length) == kInfinitySign) {
            return true;
        }
    }
    return false;
}

namespace {

// The words exports write for a value that is not there.  The marks stand for none wherever they
// stand; the others are words of prose as well ("None of the items", "Missing items"), and stand
// for none only where they fill a value's place alone.
struct NoValueWord {
    std::string_view lower;
    bool mark;
};
constexpr NoValueWord kNoValueWords[] = {
    {"null", true}, {"n/a", true},      {"na", true},     {"n.a.", true},   {"none", false},
    {"nil", false}, {"missing", false}, {"empty", false}, {"blank", false},
};

// Whether `word` is one of kNoValueWords (any case), a mark or, where `prose`, any of them.
bool isNoValueWord(std::string_view word, bool prose) {
    for (const NoValueWord& known : kNoValueWords) {
        if ((known.mark || prose) && equalsIgnoringCase(word, known.lower)) {
            return true;
        }
    }
    return false;
}

// Whether `word` is two dashes ("--", "––") or question marks alone ("?", "???"): no text of a
// heading, but a value written as unknown; three dashes and more draw a rule (isRuleLine).
bool isSignsForNoValue(std::string_view word) {
    if (!word.empty() && word.find_first_not_of('?') == std::string_view::npos) {
        return true;
    }
    std::size_t dashes = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i < word.size(); i += length) {
        const char32_t cp = codePointAt(word, i, length);
        if (!isDashCharacter(cp)) {
            return false;
        }
        ++dashes;
    }
    return dashes == 2;
}

// `word` without one currency sign joined to its front or its end ("$NULL", "\u20AC--",
// "N/A\u20AC"): a value written as missing in an amount's place keeps the amounts' sign.
std::string_view withoutJoinedSign(std::string_view word) {
    if (const std::size_t front = currencySignLength(word, 0); front != 0 && front < word.size()) {
        return word.substr(front);
    }
    for (std::size_t length = 1; length <= 3 && length < word.size(); ++length) {
        if (currencySignLength(word, word.size() - length) == length) {
            return word.substr(0, word.size() - length);
        }
    }
    return word;
}

bool spellsNoValueAsWritten(std::string_view word) {
    return isMissingNumberWord(word) || wordMeaning(word) == WordMeaning::Dash ||
           isNoValueWord(word, false);
}

} // namespace

bool spellsNoValue(std::string_view word) {
    return spellsNoValueAsWritten(word) || spellsNoValueAsWritten(withoutJoinedSign(word));
}

bool standsForNoValue(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\f\v");
    if (first == std::string_view::npos) {
        return false;
    }
    std::string_view word = text.substr(first, text.find_last_not_of(" \t\r\f\v") - first + 1);
    if (spellsNoValue(word) || isSignsForNoValue(withoutJoinedSign(word))) {
        return true;
    }
    word = withoutJoinedSign(word);
    // A word in parentheses, brackets or angle brackets, as a pivot table or a data frame
    // writes it: "(blank)", "<NA>", "[null]".
    if (word.size() > 2 && ((word.front() == '(' && word.back() == ')') ||
                            (word.front() == '[' && word.back() == ']') ||
                            (word.front() == '<' && word.back() == '>'))) {
        word = word.substr(1, word.size() - 2);
    }
    return isNoValueWord(word, true);
}

bool isRuleLine(std::string_view line) {
    std::size_t strokes = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char ch = line[at];
        if (ch == '-' || ch == '=' || ch == '_' || ch == '~' || ch == '*') {
            ++strokes;
        } else if (static_cast<unsigned char>(ch) == 0xE2 && at + 2 < line.size() &&
                   (static_cast<unsigned char>(line[at + 1]) == 0x94 ||
                    static_cast<unsigned char>(line[at + 1]) == 0x95)) {
            ++strokes; // U+2500 to U+257F, the box-drawing lines
            at += 2;
        } else if (ch != ' ' && ch != '\t' && ch != '\r') {
            return false;
        }
    }
    return strokes >= 3;
}

namespace {

bool isMonthName(std::string_view part) {
    constexpr std::string_view kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                            "jul", "aug", "sep", "oct", "nov", "dec"};
    if (part.size() < 3) {
        return false;
    }
    for (const std::string_view month : kMonths) {
        if (equalsIgnoringCase(part.substr(0, 3), month)) {
            return true;
        }
    }
    return false;
}

// Whether `token` is written as a date: three parts joined by the same "/", "-" or ".", the outer
// ones digits, the middle one digits or a month's name ("2024-12-01", "01-Dec-2024",
// "12/31/2024", "01.12.2024"), with a year of four digits or, for "/" and "-", parts of one or
// two digits.
bool looksLikeDate(std::string_view token) {
    const std::size_t first = token.find_first_of("/-.");
    if (first == std::string_view::npos || first == 0) {
        return false;
    }
    const char separator = token[first];
    const std::size_t second = token.find(separator, first + 1);
    if (second == std::string_view::npos || token.find(separator, second + 1) != token.npos) {
        return false;
    }
    const std::string_view parts[3] = {token.substr(0, first),
                                       token.substr(first + 1, second - first - 1),
                                       token.substr(second + 1)};
    bool year = false;
    bool shortParts = true;
    for (int p = 0; p < 3; ++p) {
        const std::string_view part = parts[p];
        if (part.empty() || part.size() > 4) {
            return false;
        }
        const bool digits = part.find_first_not_of("0123456789") == std::string_view::npos;
        if (!digits && !(p == 1 && separator != '.' && isMonthName(part))) {
            return false;
        }
        year = year || (digits && part.size() == 4);
        shortParts = shortParts && part.size() <= 2;
    }
    return year || (separator != '.' && shortParts);
}

// The spaces that group thousands: the no-break, the thin and the narrow no-break space.
bool isGroupingSpace(char32_t cp) {
    return cp == 0x00A0 || cp == 0x2009 || cp == 0x202F;
}

TokenReading refusedAs(NumberFault fault) {
    return {TokenKind::Refused, fault, 0.0};
}

// The characters of an amount that its conversion needs (sign, digits, point, exponent), kept as
// the token is scanned; a number longer than the buffer goes on in a string.
class KeptDigits {
public:
    void push(char c) {
        if (!spilled_ && size_ < sizeof buffer_) {
            buffer_[size_++] = c;
            return;
        }
        if (!spilled_) {
            long_.assign(buffer_, size_);
            spilled_ = true;
        }
        long_.push_back(c);
    }
    std::string_view view() const {
        return spilled_ ? std::string_view(long_) : std::string_view(buffer_, size_);
    }

private:
    char buffer_[96]; // filled as far as size_; left uninitialised, as it is on every token
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::string long_;
};

// What follows the digits of an amount inside its token, and why it refuses the token.
NumberFault faultOfRest(std::string_view token, std::size_t at, CommaUse commas) {
    const char c = token[at];
    const bool digitFollows = at + 1 < token.size() && isDigit(token[at + 1]);
    if (looksLikeDate(token)) {
        return NumberFault::Date;
    }
    if (token.find_first_of(";\"") != std::string_view::npos) {
        return NumberFault::List;
    }
    // A decimal comma after points that group the thousands ("12.345.678,90"), whatever its
    // sign or currency sign.
    if (const std::size_t digit = token.find_first_of("0123456789");
        digit != std::string_view::npos && isPointGroupedDecimalComma(token.substr(digit))) {
        return NumberFault::CommaNotGrouping;
    }
    const std::string_view rest = token.substr(at);
    if (equalsIgnoringCase(rest, "cr") || equalsIgnoringCase(rest, "dr")) {
        return NumberFault::DebitCredit;
    }
    switch (c) {
    case '-':
        // "45.00-" is a minus written after; "4410-001" an account's code, as "INV-0001" is.
        return at + 1 == token.size() ? NumberFault::TrailingMinus : NumberFault::JoinedToText;
    case '.':
        return NumberFault::NotANumber;
    case ',':
        return commas == CommaUse::Thousands && digitFollows ? NumberFault::CommaNotGrouping
                                                             : NumberFault::CommaEnds;
    case ';':
    case '"':
        return NumberFault::List;
    case '/':
    case ':':
    case '+':
        return digitFollows ? NumberFault::JoinedDigits : NumberFault::JoinedToText;
    case ')':
        return NumberFault::JoinedToText;
    default:
        break;
    }
    if (static_cast<std::uint8_t>(c) >= 0x80) {
        std::size_t length = 0;
        const char32_t cp = codePointAt(token, at, length);
        if (isSignLookAlike(cp)) {
            return NumberFault::SignCharacter;
        }
        if (cp == kInfinitySign) {
            return NumberFault::NotFinite;
        }
        if (isOtherSpace(cp) && at + length < token.size() && isDigit(token[at + length])) {
            return NumberFault::SpaceInside;
        }
    }
    return NumberFault::JoinedToText;
}

// The length of the hyphen-minus, en dash or em dash at `at` of `token`, or 0.
std::size_t dashLengthAt(std::string_view token, std::size_t at) {
    if (token[at] == '-') {
        return 1;
    }
    std::size_t length = 0;
    const char32_t cp = codePointAt(token, at, length);
    return cp == 0x2013 || cp == 0x2014 ? length : 0;
}

// Whether only characters that add nothing to an amount stand from `at` on: a currency sign and
// spaces other than the blank.
bool onlyTrailingSigns(std::string_view token, std::size_t at) {
    std::size_t length = 0;
    for (std::size_t i = at; i < token.size(); i += length) {
        const char32_t cp = codePointAt(token, i, length);
        if (!isCurrencySign(cp) && !isOtherSpace(cp)) {
            return false;
        }
    }
    return true;
}

} // namespace

TokenReading readToken(std::string_view token, CommaUse commas) {
    {
        // Most amounts are plain decimals or written with "$" and thousands commas, judged and
        // converted in one scan where they stand.
        double direct = 0.0;
        if (scanWholeAmount(token, commas == CommaUse::Thousands, direct)) {
            return {TokenKind::Amount, NumberFault::None, direct};
        }
    }
    // Digits of another script read as the same digits written in ASCII, or are refused; they
    // are never passed over as a word.
    if (holdsOtherScriptDigit(token)) {
        std::string ascii;
        switch (asciiDigitsOf(token, ascii)) {
        case OtherScript::OneScript:
            return readToken(ascii, commas);
        case OtherScript::Mixed:
            return refusedAs(NumberFault::MixedScripts);
        case OtherScript::None:
            break;
        }
    }
    const std::size_t n = token.size();
    std::size_t i = 0;
    // What stands before the first digit.
    bool parenthesis = false;
    bool negative = false;
    int signs = 0;
    bool lookAlike = false;
    bool infinity = false;
    bool joined = false; // letters or other characters joined in front
    while (i < n) {
        const char c = token[i];
        if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(token[i + 1]))) {
            break;
        }
        if (static_cast<std::uint8_t>(c) >= 0x80) {
            std::size_t length = 0;
            const char32_t cp = codePointAt(token, i, length);
            lookAlike = lookAlike || isSignLookAlike(cp);
            infinity = infinity || cp == kInfinitySign;
            joined = joined || !(isCurrencySign(cp) || isOtherSpace(cp) || isSignLookAlike(cp) ||
                                 cp == kInfinitySign);
            i += length;
            continue;
        }
        if (c == '(') {
            parenthesis = true;
        } else if (c == '-' || c == '+') {
            ++signs;
            negative = c == '-';
        } else if (c != '$') {
            joined = true;
        }
        ++i;
    }
    if (i == n) {
        return isMissingNumberWord(token)
                   ? refusedAs(isSpreadsheetError(token) ? NumberFault::SpreadsheetError
                                                         : NumberFault::NotFinite)
                   : TokenReading{};
    }
    // A date or a list is told by the characters after the first digits (faultOfRest), or
    // here by a quote or letters before them.
    if (joined && token.find_first_of(";\"") != std::string_view::npos) {
        return refusedAs(NumberFault::List);
    }
    if (parenthesis) {
        return refusedAs(NumberFault::Parentheses);
    }
    if (lookAlike) {
        return refusedAs(NumberFault::SignCharacter);
    }
    if (infinity) {
        return refusedAs(NumberFault::NotFinite);
    }
    if (joined) {
        return refusedAs(NumberFault::JoinedToText);
    }
    if (signs > 1) {
        return refusedAs(NumberFault::NotANumber);
    }
    KeptDigits kept;
    if (negative) {
        kept.push('-');
    }
    // The whole part, its groups counted: thousands (1 to 3 digits, then groups of three) or
    // lakhs (1 or 2 digits, groups of two, a last group of three).
    std::size_t separators = 0;
    std::size_t firstGroup = 0;
    std::size_t group = 0;
    bool middleThrees = true;
    bool middleTwos = true;
    bool spaceGrouping = false;
    char32_t separatorKind = 0;
    bool mixed = false;
    const bool leadingZero = token[i] == '0';
    for (;;) {
        group = 0;
        while (i < n && isDigit(token[i])) {
            kept.push(token[i]);
            ++group;
            ++i;
        }
        if (i >= n) {
            break;
        }
        std::size_t length = 1;
        char32_t cp = static_cast<std::uint8_t>(token[i]);
        if (cp >= 0x80) {
            cp = codePointAt(token, i, length);
        }
        const bool grouping = (cp == ',' && commas == CommaUse::Thousands) ||
                              isGroupingApostrophe(cp) || isGroupingSpace(cp);
        if (!grouping || i + length >= n || !isDigit(token[i + length])) {
            break;
        }
        if (separators == 0) {
            firstGroup = group;
            separatorKind = cp;
        } else {
            middleThrees = middleThrees && group == 3;
            middleTwos = middleTwos && group == 2;
            mixed = mixed || cp != separatorKind;
        }
        spaceGrouping = spaceGrouping || isGroupingSpace(cp);
        ++separators;
        i += length;
    }
    if (separators > 0) {
        const bool thousands = firstGroup >= 1 && firstGroup <= 3 && middleThrees && group == 3;
        const bool lakhs = separatorKind == ',' && separators > 1 && firstGroup >= 1 &&
                           firstGroup <= 2 && middleTwos && group == 3;
        if (mixed || leadingZero || !(thousands || lakhs)) {
            // A semicolon list with decimal commas ("450,25;300,00") is told as the list it is,
            // as the characters after its digits tell one (faultOfRest).
            if (separatorKind == ',' && token.find(';') != std::string_view::npos) {
                return refusedAs(NumberFault::List);
            }
            return refusedAs(spaceGrouping          ? NumberFault::SpaceInside
                             : separatorKind == ',' ? NumberFault::CommaNotGrouping
                                                    : NumberFault::NotANumber);
        }
    }
    if (i < n && token[i] == '.') {
        kept.push('.');
        ++i;
        const std::size_t fraction = i;
        while (i < n && isDigit(token[i])) {
            kept.push(token[i]);
            ++i;
        }
        // "450.-": the Swiss way of writing whole francs, 450.00.
        if (i == fraction && i < n) {
            const std::size_t dash = dashLengthAt(token, i);
            if (dash > 0 && onlyTrailingSigns(token, i + dash)) {
                kept.push('0');
                i += dash;
            }
        }
    }
    if (i + 1 < n && (token[i] == 'e' || token[i] == 'E') &&
        (isDigit(token[i + 1]) ||
         (i + 2 < n && (token[i + 1] == '-' || token[i + 1] == '+') && isDigit(token[i + 2])))) {
        kept.push('e');
        ++i;
        if (token[i] == '-' || token[i] == '+') {
            kept.push(token[i]);
            ++i;
        }
        while (i < n && isDigit(token[i])) {
            kept.push(token[i]);
            ++i;
        }
    }
    if (i < n && !onlyTrailingSigns(token, i)) {
        return refusedAs(faultOfRest(token, i, commas));
    }
    const std::string_view digits = kept.view();
    double value = 0.0;
    if (!parseDecimalNumber(digits.data(), digits.data() + digits.size(), value)) {
        return refusedAs(conversionFault(digits));
    }
    // Read rounded, it would be another amount than the one written.
    if (significantDigits(digits) > kHeldSignificantDigits) {
        return refusedAs(NumberFault::TooPrecise);
    }
    return {TokenKind::Amount, NumberFault::None, value};
}

bool holdsDigit(std::string_view token) {
    return token.find_first_of("0123456789") != std::string_view::npos ||
           holdsOtherScriptDigit(token);
}

WordMeaning wordMeaning(std::string_view word) {
    std::size_t dashes = 0;
    bool other = false;
    std::size_t length = 0;
    for (std::size_t i = 0; i < word.size() && !other; i += length) {
        const char32_t cp = codePointAt(word, i, length);
        if (isDashCharacter(cp)) {
            ++dashes;
        } else {
            other = !isCurrencySign(cp);
        }
    }
    if (!other && dashes == 1) {
        return WordMeaning::Dash;
    }
    std::string_view bare = word;
    if (bare.size() > 1 && (bare.back() == ':' || bare.back() == '.')) {
        bare.remove_suffix(1);
    }
    if (equalsIgnoringCase(bare, "total") || equalsIgnoringCase(bare, "totals") ||
        equalsIgnoringCase(bare, "subtotal") || equalsIgnoringCase(bare, "sub-total") ||
        equalsIgnoringCase(bare, "sum")) {
        return WordMeaning::Totals;
    }
    if (equalsIgnoringCase(word, "cr") || equalsIgnoringCase(word, "dr")) {
        return WordMeaning::DebitCredit;
    }
    return WordMeaning::Plain;
}

std::string_view totalsWordIn(std::string_view line) {
    std::string_view word;
    for (Words words(line); words.next(word);) {
        if (wordMeaning(word) == WordMeaning::Totals) {
            return word;
        }
    }
    return {};
}

namespace {

// The side of the ledger a credit or debit word names.
enum class LedgerSide { None, Credit, Debit };

// The side `word` names as a credit or debit word, in any spelling the program knows: CR, DR,
// Credit, Debit, Soll, Haben, Credits, Debits (any case), with a full stop, a colon or a dash
// after it, or in parentheses or brackets ("Cr.", "Credits:", "CR-", "(CR)", "[Dr]").
LedgerSide ledgerSideOf(std::string_view word) {
    // A mark in parentheses or brackets is the same mark: "(CR)", "[Dr.]".
    if (word.size() > 2 && ((word.front() == '(' && word.back() == ')') ||
                            (word.front() == '[' && word.back() == ']'))) {
        word = word.substr(1, word.size() - 2);
    }
    // A full stop, a colon or a dash after it is the same mark: "Cr.", "Credit:", "CR-".
    if (word.size() > 1 && (word.back() == '.' || word.back() == ':' || word.back() == '-')) {
        word.remove_suffix(1);
    }
    // The plural names the same side, as a heading above the amounts does ("Credits", "Debits").
    if (word.size() >= 6 && (word.back() == 's' || word.back() == 'S')) {
        word.remove_suffix(1);
    }
    // Soll and Haben: the debit and the credit of German ledgers.
    if (equalsIgnoringCase(word, "cr") || equalsIgnoringCase(word, "credit") ||
        equalsIgnoringCase(word, "haben")) {
        return LedgerSide::Credit;
    }
    if (equalsIgnoringCase(word, "dr") || equalsIgnoringCase(word, "debit") ||
        equalsIgnoringCase(word, "soll")) {
        return LedgerSide::Debit;
    }
    return LedgerSide::None;
}

} // namespace

bool isCreditWord(std::string_view word) {
    return ledgerSideOf(word) != LedgerSide::None;
}

bool isLetterMark(std::string_view token) {
    if (token.size() > 2 && ((token.front() == '(' && token.back() == ')') ||
                             (token.front() == '[' && token.back() == ']'))) {
        token = token.substr(1, token.size() - 2);
    }
    bool letterBefore = false; // a letter stands right before: a stop or the end must follow
    for (std::size_t at = 0; at < token.size();) {
        const auto c = static_cast<unsigned char>(token[at]);
        if (c == '.' && letterBefore) {
            letterBefore = false;
            ++at;
            continue;
        }
        // A letter outside ASCII: one of two bytes from U+00C0 to U+07FF (Latin, Greek,
        // Cyrillic), the signs of multiplying and dividing aside; dashes and other signs have
        // three bytes.
        const auto next = at + 1 < token.size() ? static_cast<unsigned char>(token[at + 1]) : 0U;
        const bool wide = c >= 0xC3 && c <= 0xDF && (next & 0xC0U) == 0x80U &&
                          !(c == 0xC3 && (next == 0x97 || next == 0xB7));
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || wide;
        if (!letter || letterBefore) {
            return false;
        }
        letterBefore = true;
        at += wide ? 2 : 1;
    }
    return !token.empty() && token.front() != '.';
}

namespace {

// Whether `word`, a full stop, a colon or both after it or not ("Amt.", "No:", "Nr.:"), is one
// of `words` (lower case) in any case.
bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    if (word.size() > 1 && word.back() == ':') {
        word.remove_suffix(1);
    }
    if (word.size() > 1 && word.back() == '.') {
        word.remove_suffix(1);
    }
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view lower) { return equalsIgnoringCase(word, lower); });
}

// A heading's word that names the column of amounts, written out or short ("Amount", "Amounts:",
// "Amt.", "Value", "Val", "Betrag").
bool isAmountColumnWord(std::string_view word) {
    return isOneOf(
        word, {"amount", "amounts", "amt", "amts", "amnt", "value", "values", "val", "betrag"});
}

// A heading's word that names a column beside the amounts, written out or short: the item's or
// the unit's number, reference, identifier, description or date ("Item", "No.", "Nbr", "#",
// "Ref", "ID", "Unit", "Desc", "Date").
bool isLabelColumnWord(std::string_view word) {
    return word == "#" ||
           isOneOf(word, {"item", "items", "unit", "units", "no", "nr", "nbr", "num", "number",
                          "ref", "reference", "id", "description", "desc", "date"});
}

bool isInBrackets(std::string_view word) {
    return word.size() > 2 && ((word.front() == '(' && word.back() == ')') ||
                               (word.front() == '[' && word.back() == ']'));
}

// A currency's code or sign in a heading, in parentheses or brackets or not ("USD", "$",
// "(EUR)"): the unit of the amounts' column, which changes nothing of what the heading names.
bool isColumnUnit(std::string_view word) {
    return namesACurrency(isInBrackets(word) ? word.substr(1, word.size() - 2) : word);
}

// Whether `c` may open a word that names a side or a column: a letter or a bracket.
bool opensWord(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '(' || c == '[';
}

} // namespace

std::string_view oneSideWord(std::string_view line) {
    constexpr std::string_view kApart = " \t\r\f\v,";
    std::size_t begin = line.find_first_not_of(kApart);
    if (begin == std::string_view::npos) {
        return {};
    }
    // Every word that can name a side begins with a letter or a bracket: a data line, which
    // begins with its number, is told by its first byte.  A heading may open with the sign of
    // the items' numbers or of the amounts' currency ("# Credit Amount", "$ Credit"), which
    // names no side: the words after it are judged as they are without it.
    if (!opensWord(line[begin])) {
        const auto lead = static_cast<unsigned char>(line[begin]);
        const std::size_t sign = lead == '#' || lead == '$' ? 1
                                 : lead >= 0x80             ? currencySignLength(line, begin)
                                                            : 0;
        if (sign == 0) {
            return {};
        }
        begin = line.find_first_not_of(kApart, begin + sign);
        if (begin == std::string_view::npos || !opensWord(line[begin])) {
            return {};
        }
    }
    std::string_view named; // the first credit or debit word
    LedgerSide side = LedgerSide::None;
    bool sideBefore = false;  // the word before is a credit or debit word
    bool amountOpen = false;  // the word before names amounts that no side word qualified
    bool sideAfter = false;   // the word before is a side's word after an open amount's word
    bool amountApart = false; // a column of amounts of no side: the heading names two columns
    for (std::size_t at = begin; at < line.size();) {
        const std::size_t end = std::min(line.find_first_of(kApart, at), line.size());
        if (end == at) {
            ++at;
            continue;
        }
        const std::string_view token = line.substr(at, end - at);
        at = end;
        const LedgerSide tokenSide = ledgerSideOf(token);
        if (tokenSide != LedgerSide::None) {
            if (side != LedgerSide::None && tokenSide != side) {
                return {}; // both sides: a Debit and Credit heading, which its columns judge
            }
            side = tokenSide;
            named = named.empty() ? token : named;
            // "Amount (Credit)": the side in brackets after the amount's word qualifies it; one
            // without brackets does where the amounts' unit follows it ("Amt. Cr $").
            amountApart = amountApart || sideAfter;
            sideAfter = amountOpen && !isInBrackets(token);
            amountOpen = false;
            sideBefore = true;
            continue;
        }
        if (isColumnUnit(token)) {
            sideAfter = false;
            continue;
        }
        amountApart = amountApart || amountOpen || sideAfter;
        sideAfter = false;
        // "Credit Amount": the side before the amount's word qualifies it; "Item Amount Credit"
        // names a column of amounts and another of credits, which the columns' rules judge.
        amountOpen = isAmountColumnWord(token) && !sideBefore;
        if (!amountOpen && !isAmountColumnWord(token) && !isLabelColumnWord(token)) {
            return {}; // a word no column's heading holds: a description or a title
        }
        sideBefore = false;
    }
    return side != LedgerSide::None && !amountApart && !amountOpen && !sideAfter
               ? named
               : std::string_view();
}

NumberFault wordAmongNumbers(std::string_view word) {
    switch (wordMeaning(word)) {
    case WordMeaning::Dash:
        return NumberFault::DashAmount;
    case WordMeaning::Totals:
        return NumberFault::TotalsLine;
    case WordMeaning::DebitCredit:
        return NumberFault::DebitCredit;
    case WordMeaning::Plain:
        break;
    }
    if (isCreditWord(word)) {
        return NumberFault::DebitCredit;
    }
    // "Forward" or "Opening" alone may begin a description; a balance's own words say it.
    const BalanceWord balance = balanceWord(word);
    return balance == BalanceWord::Mark || balance == BalanceWord::Balance
               ? NumberFault::BalanceForward
               : NumberFault::NotANumber;
}

BalanceWord balanceWord(std::string_view word) {
    // Every such word begins with one of these letters: most words are told by their first.
    if (word.empty() || std::string_view("bcfoBCFO").find(word.front()) == std::string_view::npos) {
        return BalanceWord::None;
    }
    std::string_view bare = word;
    if (bare.size() > 1 && (bare.back() == ':' || bare.back() == '.')) {
        bare.remove_suffix(1);
    }
    for (const std::string_view mark :
         {"b/f", "c/f", "b/fwd", "c/fwd", "bfwd", "cfwd", "b/d", "c/d", "b/fd", "c/fd"}) {
        if (equalsIgnoringCase(bare, mark)) {
            return BalanceWord::Mark;
        }
    }
    if (equalsIgnoringCase(bare, "balance") || equalsIgnoringCase(bare, "bal")) {
        return BalanceWord::Balance;
    }
    for (const std::string_view carried :
         {"forward", "fwd", "brought", "carried", "opening", "closing"}) {
        if (equalsIgnoringCase(bare, carried)) {
            return BalanceWord::Carried;
        }
    }
    return BalanceWord::None;
}

std::size_t currencySignLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    std::size_t length = 0;
    return isCurrencySign(codePointAt(text, at, length)) ? length : 0;
}

std::string_view withoutEnclosingQuotes(std::string_view token) {
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"' &&
        token.substr(1, token.size() - 2).find('"') == std::string_view::npos) {
        return token.substr(1, token.size() - 2);
    }
    return token;
}

void PointGroupingWatch::noteUnsettled(std::string_view amount) {
    ++amounts_;
    // Commas, apostrophes or an exponent tell a file written with a decimal point.
    if (amount.find_first_of(",'eE") != std::string_view::npos) {
        settled_ = true;
        return;
    }
    const std::size_t point = amount.find('.');
    if (point == std::string_view::npos) {
        whole_ = true;
        return;
    }
    std::size_t decimals = 0;
    while (point + 1 + decimals < amount.size() && isDigit(amount[point + 1 + decimals])) {
        ++decimals;
    }
    // Another grouping character before the point (a no-break space, a typeset apostrophe).
    bool plainBefore = true;
    for (std::size_t i = 0, length = 1; i < point && plainBefore; i += length) {
        length = currencySignLength(amount, i);
        plainBefore = length > 0 || static_cast<std::uint8_t>(amount[i]) < 0x80;
        length = length > 0 ? length : 1;
    }
    if (decimals != 3 || !plainBefore) {
        settled_ = true;
        return;
    }
    if (first_.written.empty()) {
        first_ = {NumberFault::PointGrouping, std::string(amount.substr(0, 64))};
        firstLine_ = line_;
        firstPlace_ = amounts_;
    }
}

std::string numberRefusalReason(const NumberRefusal& refusal, SourceHolds held) {
    const std::string holds = "holds " + platform::quotedExcerpt(refusal.written);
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
    case NumberFault::TooPrecise:
        return holds + ", a number of more than " + std::to_string(kHeldSignificantDigits) +
               " significant digits, more than the program holds exactly: it would be read "
               "rounded, not as written; check the number, and write it with at most " +
               std::to_string(kHeldSignificantDigits) + " digits.";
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
    case NumberFault::JoinedToText:
        return holds + ", digits joined to letters or signs, which the program would read as a "
                       "number only by dropping part of what is written; put a blank between "
                       "the number and the text, or leave the text out.";
    case NumberFault::CommaEnds:
        return holds + ", a number followed by a comma that separates nothing (as in the date "
                       "\"Dec 1, 2024\"); leave dates out of the amounts and separate numbers "
                       "with blanks.";
    case NumberFault::Date:
        if (held != SourceHolds::Items) {
            return holds + ", a date, which is not an amount; leave dates out of the amounts.";
        }
        return holds + ", a date, which is not an amount; leave dates out of the amounts, or "
                       "write the date first on the line, where it is the item's label.";
    case NumberFault::List:
        return holds + ", a comma-separated (CSV) or semicolon list; save the file from the "
                       "spreadsheet as \"Text (tab delimited)\" and read that file.";
    case NumberFault::SignApart:
        return holds + ", a sign standing apart from its number; write the sign against the "
                       "number (-4.50).";
    case NumberFault::CommaAmbiguous:
        return holds + ", whose comma could separate two numbers or group thousands; in this "
                       "file commas separate numbers, so write amounts without thousands "
                       "separators (1234.56).";
    case NumberFault::SeveralValues:
        return holds + ", more than one number where a line holds one value; leave item "
                       "numbers out, or separate the values with commas.";
    case NumberFault::DigitsOnly:
        return holds + ", a number written with a character that this file does not take in "
                       "its numbers; write the number with digits only (and a decimal point "
                       "where the number may have a fraction).";
    case NumberFault::DashAmount:
        return holds + ", a dash where an amount stands (the accounting format's zero); write "
                       "the amount as 0.";
    case NumberFault::TotalsLine:
        if (held == SourceHolds::Units) {
            return holds + ", the word of a totals line, which is not a unit; leave totals and "
                           "subtotals out of the units.";
        }
        return holds + ", the word of a totals line, which is not an item; leave totals, "
                       "subtotals and sums out of the data file.";
    case NumberFault::DebitCredit:
        return holds + ", a credit or debit mark, which the program does not read as a sign; "
                       "write credits with a minus sign in front (-450.00) and leave the mark "
                       "out.";
    case NumberFault::PointGrouping:
        return holds + ", an amount whose point may group thousands: every amount with a point "
                       "in this file has three digits after it and the others have none; write "
                       "whole amounts without a thousands separator (1235), or every amount "
                       "with its decimals (1235.00).";
    case NumberFault::MixedScripts:
        return holds + ", a number whose digits are of more than one script; write it with the "
                       "digits 0 to 9.";
    case NumberFault::EmptyField:
        return holds + ", an empty field where a number should stand; write the number, or 0 "
                       "where zero is meant.";
    case NumberFault::EmptyCell:
        return "holds an empty cell (two Tabs with nothing between them) before " +
               platform::quotedExcerpt(refusal.written) +
               ", so that this number stands in another column than on the other lines; write "
               "the missing number, or 0 where zero is meant.";
    case NumberFault::BalanceForward:
        return holds + ", the word of a balance brought or carried forward, which is not an "
                       "item; leave opening, brought-forward and carried-forward balances out of "
                       "the data file.";
    case NumberFault::CurrencyVaries:
        return holds + ", another currency than the amounts before it: a data file holds the "
                       "amounts of one currency, whose sign or code may stand beside every "
                       "amount, some or none; read the amounts of each currency from a file of "
                       "their own.";
    case NumberFault::SpacesPartAndGroup:
        return holds + ", in which a no-break space both separates numbers and groups thousands, "
                       "so which numbers it holds cannot be told; separate numbers with blanks or "
                       "Tabs.";
    case NumberFault::LogicalValue:
        return holds + ", a logical value (TRUE or FALSE), not an amount; write the amount in "
                       "the cell.";
    case NumberFault::DateValue:
        return holds + ", a number its cell's format shows as a date or a time, not an amount; "
                       "leave dates out of the amounts, or format the cell as a number if it "
                       "holds an amount.";
    case NumberFault::PercentValue:
        return holds + ", a number its cell's format shows as a percentage, which could stand "
                       "for this fraction or for the percentage shown; format the cell as a "
                       "number holding the amount meant.";
    case NumberFault::BinaryValue:
        return "holds binary data, not a number or a text; choose a field that holds amounts.";
    case NumberFault::NotANumber:
    case NumberFault::None:
        break;
    }
    return holds + ", which is not a number.";
}

std::string numberRefusalSentence(const NumberRefusal& refusal, std::size_t line,
                                  SourceHolds holds) {
    return (line == 0 ? std::string("The file ") : "Line " + std::to_string(line) + " ") +
           numberRefusalReason(refusal, holds);
}

std::string countTooLargeSentence(std::size_t line, long long largest) {
    // Grouped by commas as the program prints counts.
    std::string digits = std::to_string(largest);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return "Line " + std::to_string(line) + " holds a count larger than " + digits +
           ", the largest the program holds.";
}

std::string notWholeSentence(std::size_t line, double value) {
    // The shortest text that reads back as `value` ("12.5").
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return "Line " + std::to_string(line) + " holds " +
           (error == std::errc{} ? std::string(text, end) : std::string("a number")) +
           ", which is not a whole number.";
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

// A currency after an amount, read past: signs only ("$", "€"), or a code of three capitals
// ("EUR", "CHF").
std::string_view currencySignIn(std::string_view token) {
    for (std::size_t i = 0; i < token.size(); ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        if (c == '$') {
            return token.substr(i, 1);
        }
        if (c >= 0xC0) {
            if (const std::size_t length = currencySignLength(token, i); length > 0) {
                return token.substr(i, length);
            }
        }
    }
    return {};
}

// The codes of the world's currencies (ISO 4217), in order: three capitals that begin most
// lines' descriptions are the file's currency only where they are one ("EUR Office rent"), not
// where they are a word of the descriptions ("ATM withdrawal", "POS purchase").
constexpr std::string_view kCurrencyCodes[] = {
    "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT",
    "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYN", "BZD", "CAD",
    "CDF", "CHF", "CLP", "CNY", "COP", "CRC", "CUP", "CVE", "CZK", "DJF", "DKK", "DOP", "DZD",
    "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHS", "GIP", "GMD", "GNF", "GTQ",
    "GYD", "HKD", "HNL", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD",
    "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR",
    "LRD", "LSL", "LYD", "MAD", "MDL", "MGA", "MKD", "MMK", "MNT", "MOP", "MRU", "MUR", "MVR",
    "MWK", "MXN", "MYR", "MZN", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN",
    "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "RON", "RSD", "RUB", "RWF", "SAR", "SBD", "SCR",
    "SDG", "SEK", "SGD", "SHP", "SLE", "SOS", "SRD", "SSP", "STN", "SVC", "SYP", "SZL", "THB",
    "TJS", "TMT", "TND", "TOP", "TRY", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS",
    "VES", "VND", "VUV", "WST", "XAF", "XCD", "XOF", "XPF", "YER", "ZAR", "ZMW", "ZWL",
};

bool namesACurrency(std::string_view token) {
    return (!token.empty() && currencySignLength(token, 0) == token.size()) ||
           std::binary_search(std::begin(kCurrencyCodes), std::end(kCurrencyCodes), token);
}

bool isPointGroupedDecimalComma(std::string_view token) {
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        token.remove_prefix(1);
    }
    std::size_t at = 0;
    while (at < token.size() && isDigit(token[at])) {
        ++at;
    }
    if (at == 0 || at > 3) {
        return false;
    }
    std::size_t groups = 0;
    while (at + 4 <= token.size() && token[at] == '.' && isDigit(token[at + 1]) &&
           isDigit(token[at + 2]) && isDigit(token[at + 3])) {
        at += 4;
        ++groups;
    }
    const std::size_t decimals = token.size() - at - 1;
    return groups > 0 && at < token.size() && token[at] == ',' && decimals >= 1 && decimals <= 2 &&
           isDigit(token[at + 1]) && isDigit(token.back());
}

std::string_view currencyCodeOf(std::string_view token) {
    if (token.size() != 3) {
        return {};
    }
    char code[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const char c = token[i];
        if (c >= 'a' && c <= 'z') {
            code[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            code[i] = c;
        } else {
            return {};
        }
    }
    const std::string_view capitals(code, 3);
    const auto* const found =
        std::lower_bound(std::begin(kCurrencyCodes), std::end(kCurrencyCodes), capitals);
    return found != std::end(kCurrencyCodes) && *found == capitals ? *found : std::string_view();
}

std::string otherCurrencySentence(std::size_t number, std::string_view written,
                                  std::string_view currency, std::size_t currencyLine) {
    return "Line " + std::to_string(number) + " " +
           otherCurrencyReason(written, currency, currencyLine);
}

std::string otherCurrencyReason(std::string_view written, std::string_view currency,
                                std::size_t currencyLine) {
    return "holds " + platform::quotedExcerpt(written) + ", another currency than the " +
           platform::quotedExcerpt(currency) +
           (currencyLine == 0 ? std::string(" before it on the same line")
                              : " of line " + std::to_string(currencyLine)) +
           ": a data file holds the amounts of one currency, whose sign or code may stand beside "
           "every amount, some or none; read the amounts of each currency from a file of their "
           "own.";
}

std::string_view currencyKey(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"\xE2\x82\xAC", "EUR"}, {"\xC2\xA3", "GBP"},     {"\xE2\x82\xB9", "INR"},
        {"\xE2\x82\xBD", "RUB"}, {"\xE2\x82\xA9", "KRW"}, {"\xE2\x82\xAA", "ILS"},
        {"\xE2\x82\xBA", "TRY"}, {"\xE2\x82\xAB", "VND"}, {"\xE2\x82\xB1", "PHP"},
        {"\xE2\x82\xB4", "UAH"}};
    for (const auto& [sign, code] : kSigns) {
        if (name == sign) {
            return code;
        }
    }
    // A code in any case is the currency of its capitals ("usd" and "USD").
    const std::string_view code = currencyCodeOf(name);
    return code.empty() ? name : code;
}

bool isCurrencyMark(std::string_view token) {
    if (token.size() == 3 &&
        std::all_of(token.begin(), token.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return true;
    }
    for (std::size_t i = 0; i < token.size();) {
        const std::size_t length = currencySignLength(token, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return !token.empty();
}

void appendWithAsciiDigits(std::string_view text, std::string& ascii) {
    asciiDigitsOf(text, ascii);
}

ScriptDigits digitsInAscii(std::string_view text, std::string& ascii, std::string_view& mixed) {
    if (!holdsOtherScriptDigit(text)) {
        return ScriptDigits::Ascii;
    }
    ascii.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto separator = [&](std::size_t at) {
            return text[at] == ' ' || text[at] == '\t' || text[at] == '\f' || text[at] == '\v';
        };
        if (separator(i)) {
            ascii.push_back(text[i++]);
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !separator(i)) {
            ++i;
        }
        const std::string_view token = text.substr(start, i - start);
        if (asciiDigitsOf(token, ascii) == OtherScript::Mixed) {
            mixed = token;
            return ScriptDigits::Mixed;
        }
    }
    return ScriptDigits::Converted;
}

} // namespace tolvane::datasources
