#include "datasources/right_to_left_field_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tolvane::datasources {

namespace {

bool isIn(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the grouping character at `at` separates thousands: a group of exactly three digits
// follows it (up to the next grouping character, the point or the end of the number), and the
// group before it is three digits after another grouping character, or the number's first group
// of one to three digits, not led by a zero, with no point before it.  "12,5" or "1.234,5" is
// written with a decimal comma: dropping its comma would read another number.
bool separatesThousands(std::string_view line, std::size_t at, std::string_view grouping) {
    if (at + 3 >= line.size() || !isDigit(line[at + 1]) || !isDigit(line[at + 2]) ||
        !isDigit(line[at + 3]) || (at + 4 < line.size() && isDigit(line[at + 4]))) {
        return false;
    }
    std::size_t first = at;
    while (first > 0 && isDigit(line[first - 1])) {
        --first;
    }
    const std::size_t digits = at - first;
    if (digits == 0 || digits > 3) {
        return false;
    }
    if (first > 0 && isIn(line[first - 1], grouping)) {
        return digits == 3;
    }
    return (first == 0 || line[first - 1] != '.') && line[first] != '0';
}

bool isLeadingNumbering(char c) {
    return (c >= '0' && c <= '9') || c == ' ' || c == '\t' || c == ',';
}

// The collected characters as a number, with "." as the decimal point whatever the locale.
std::optional<double> toNumber(std::string_view text) {
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Cuts `text` to `width` code points (a UTF-8 character is never split) and, when asked, fills
// it with blanks to exactly that many.
std::string fitToWidth(std::string text, std::size_t width, bool pad) {
    std::size_t points = 0;
    std::size_t cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0U) != 0x80U) {
            if (points == width) {
                cut = i;
                break;
            }
            ++points;
        }
    }
    text.resize(cut);
    if (pad && points < width) {
        text.append(width - points, ' ');
    }
    return text;
}

std::string identifierOf(std::string_view line, std::size_t separatorPos,
                         const RightToLeftFieldRules& rules, bool& missing) {
    std::size_t begin = 0;
    if (rules.identifierStart == RightToLeftFieldRules::IdentifierStart::FirstNonNumeric) {
        begin = static_cast<std::size_t>(
            std::find_if_not(line.begin(), line.end(), isLeadingNumbering) - line.begin());
        // Only leading numbering left of the numbers: there is no identifier to keep.
        if (begin >= separatorPos) {
            missing = true;
            return {};
        }
    }
    const std::size_t end = rules.identifierKeepsSeparator ? separatorPos + 1 : separatorPos;
    std::string id(line.substr(begin, end - begin));
    if (rules.identifierDropsTabs) {
        std::erase(id, '\t');
    }
    return fitToWidth(std::move(id), rules.identifierWidth, rules.padIdentifier);
}

} // namespace

RightToLeftFields parseRightToLeftFields(std::string_view line,
                                         const RightToLeftFieldRules& rules) {
    RightToLeftFields out;
    out.fieldsFromRight.reserve(rules.fieldCount);
    // The number being read, its characters in reverse (they are met from right to left).
    std::string reversed;
    reversed.reserve(rules.maxFieldChars);

    for (std::size_t k = line.size(); k-- > 0;) {
        const char c = line[k];
        if (isIn(c, rules.separators)) {
            if (reversed.empty()) {
                continue;
            }
            const std::string text(reversed.rbegin(), reversed.rend());
            reversed.clear();
            const auto value = toNumber(text);
            if (!value) {
                out.failure = RightToLeftFailure::NotANumber;
                return out;
            }
            out.fieldsFromRight.push_back(*value);
            if (out.fieldsFromRight.size() == rules.fieldCount) {
                bool missing = false;
                out.identifier = identifierOf(line, k, rules, missing);
                if (missing) {
                    out.failure = RightToLeftFailure::MissingIdentifier;
                }
                return out;
            }
        } else if (isIn(c, rules.numericChars)) {
            if (reversed.size() == rules.maxFieldChars) {
                out.failure = RightToLeftFailure::FieldTooLong;
                return out;
            }
            reversed.push_back(c);
        } else if (isIn(c, rules.groupingChars) && !reversed.empty() &&
                   separatesThousands(line, k, rules.groupingChars)) {
            continue; // a thousands separator inside a number
        } else if (rules.foreign == RightToLeftFieldRules::Foreign::Refuse) {
            out.failure = RightToLeftFailure::ForeignCharacter;
            return out;
        }
    }
    // The line ran out: the number in progress, if any, has no separator to its left.
    out.failure = RightToLeftFailure::MissingField;
    return out;
}

} // namespace tolvane::datasources
