#include "datasources/right_to_left_field_parser.h"

#include "datasources/written_number.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tolvane::datasources {

namespace {

bool isIn(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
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

// The word that ends the text left of the separator at `separatorPos`: the one that stands
// just before the line's numbers.
std::string_view wordBefore(std::string_view line, std::size_t separatorPos,
                            const RightToLeftFieldRules& rules) {
    std::size_t end = separatorPos;
    while (end > 0 && isIn(line[end - 1], rules.separators)) {
        --end;
    }
    std::size_t begin = end;
    while (begin > 0 && !isIn(line[begin - 1], rules.separators)) {
        --begin;
    }
    return line.substr(begin, end - begin);
}

// Counts the words of the identifier left of the separator at `separatorPos` (leading
// numbering aside, where the rules drop it) and notes whether its last one holds no digit.
void countIdentifierWords(std::string_view line, std::size_t separatorPos,
                          const RightToLeftFieldRules& rules, RightToLeftFields& out) {
    std::size_t begin = 0;
    if (rules.identifierStart == RightToLeftFieldRules::IdentifierStart::FirstNonNumeric) {
        begin = static_cast<std::size_t>(
            std::find_if_not(line.begin(), line.end(), isLeadingNumbering) - line.begin());
    }
    std::string_view last;
    for (std::size_t i = begin; i < separatorPos && i < line.size();) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < separatorPos && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        last = line.substr(start, i - start);
        ++out.identifierWords;
    }
    out.identifierEndsInWord =
        !last.empty() && last.find_first_of("0123456789") == std::string_view::npos;
}

// Whether `token`, a word that spells a missing number ("nan", "#N/A"), stands right of every
// number of the line, where characters holding no digit, "." or "-" are ignored.
bool ignoredAfterFields(std::string_view token, const RightToLeftFields& parsed) {
    return parsed.fieldsFromRight.empty() &&
           token.find_first_of("0123456789.-") == std::string_view::npos;
}

// The token between blanks or Tabs around the comma at `at`, when it reads whole as an amount
// whose commas group thousands ("1,200", "1,234.56"; a comma ending it dropped).
std::optional<std::string_view> groupedTokenAround(std::string_view line, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && line[start - 1] != ' ' && line[start - 1] != '\t') {
        --start;
    }
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
        ++end;
    }
    std::string_view token = line.substr(start, end - start);
    while (!token.empty() && token.back() == ',') {
        token.remove_suffix(1);
    }
    if (token.find(',') == std::string_view::npos ||
        readToken(token, CommaUse::Thousands).kind != TokenKind::Amount) {
        return std::nullopt;
    }
    return token;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Keeps a currency mark and its place (the numbers right of it, its own one where it stands
// before its number) with the line's marks, as "2:EUR ".
void keepLineMark(std::string& marks, std::size_t place, std::string_view mark) {
    marks.insert(0, std::to_string(place) + ":" + std::string(mark) + " ");
}

// Judges a word (a token without a digit) right of the identifier as every reader judges a word
// among numbers: a credit mark, a balance's or a totals line's word refuses the line, a dash
// where a number stands too; a currency is kept as the line's mark; another word is not a number
// where it holds a number's characters ("No.") right of every number, or stands between two
// numbers (`wordBetween`, refused once a number is found left of it; else it begins the
// identifier of a line that lacks a number: "Hill Centre 4 1250").  A dash right of every number
// ("40 3 -", "40 3 —") may be a sign or a field left blank: where the reader keeps marks
// (`keepsMarks`) it is the line's mark after its numbers, which must be the same on every line,
// as a mark after an amount is; else it is refused as a dash where a number stands.  False when
// the line is refused (`out` says why).
bool wordPassed(std::string_view token, bool numberCharacters, bool keepsMarks,
                RightToLeftFields& out, std::string_view& wordBetween,
                std::string_view& trailingBlank) {
    const NumberFault fault = wordAmongNumbers(token);
    const bool afterFields = out.fieldsFromRight.empty();
    if (fault == NumberFault::DashAmount && afterFields && keepsMarks) {
        out.marks.insert(0, std::string(kBlankCellPlace) + std::string(token) + " ");
        trailingBlank = token;
        return true;
    }
    if (fault != NumberFault::NotANumber) {
        out.failure = fault == NumberFault::DashAmount ? RightToLeftFailure::NotANumber
                                                       : RightToLeftFailure::RefusedNumber;
        out.number = {fault, std::string(token.substr(0, 64))};
        return false;
    }
    if (isCurrencyMark(token)) {
        keepLineMark(out.marks, out.fieldsFromRight.size(), token);
        return true;
    }
    // A word that spells no value ("NULL", "N/A") right of every number is a cell left without a
    // number, as "#N/A" there is.
    if (afterFields && keepsMarks && standsForNoValue(token)) {
        out.marks.insert(0, std::string(kBlankCellPlace) + std::string(token) + " ");
        trailingBlank = token;
        return true;
    }
    if (numberCharacters && afterFields) {
        out.failure = RightToLeftFailure::NotANumber;
        out.number = {NumberFault::NotANumber, std::string(token.substr(0, 64))};
        return false;
    }
    if (!afterFields && wordBetween.empty()) {
        wordBetween = token;
    }
    return true;
}

// "450.-", the Swiss way of writing whole francs, as "450." (450.00); any other token as it is.
std::string_view wholeFrancs(std::string_view token) {
    if (token.size() > 2 && token.ends_with(".-") && token[token.size() - 3] >= '0' &&
        token[token.size() - 3] <= '9') {
        token.remove_suffix(1);
    }
    return token;
}

// The fields of `line`, as parseRightToLeftFields reads them before it judges a line of words.
RightToLeftFields fieldsOfLine(std::string_view line, const RightToLeftFieldRules& rules) {
    RightToLeftFields out;
    out.fieldsFromRight.reserve(rules.fieldCount);
    out.writtenFromRight.reserve(rules.fieldCount);
    // The number being read, its characters in reverse (they are met from right to left).
    std::string reversed;
    reversed.reserve(rules.maxFieldChars);
    // A comma that separates nothing stands inside a number, where it must separate thousands.
    const CommaUse commas = isIn(',', rules.separators) ? CommaUse::Separator : CommaUse::Thousands;
    std::size_t tokenEnd = line.size(); // one past the last character of the token being read
    // The Tab met last, while only blanks stood left of it since; and the last token read, which
    // an empty cell left of it moves into another column.
    bool openTab = false;
    std::string_view lastToken;
    // The value of the token just ended, where it reads as an amount; the first word met after
    // a number.
    std::optional<double> tokenValue;
    std::string_view wordBetween;
    // A reader that skips foreign characters judges the marks beside the numbers line by line;
    // one that refuses them takes digits only, and no mark.
    const bool keepsMarks = rules.foreign == RightToLeftFieldRules::Foreign::Skip;
    // A dash or a missing number's word kept right of every number: where the line then lacks a
    // number, it stood where that number stands.
    std::string_view trailingBlank;

    for (std::size_t k = line.size(); k-- > 0;) {
        const char c = line[k];
        if (c == '\t') {
            // Two Tabs with nothing between them among the numbers: an empty cell, where a Tab
            // export lost a number ("PU1<Tab>30<Tab><Tab>2"); trailing Tabs stand right of
            // every number and are passed over.
            if (openTab && !out.fieldsFromRight.empty()) {
                out.failure = RightToLeftFailure::RefusedNumber;
                out.number = {NumberFault::EmptyCell, std::string(lastToken.substr(0, 64))};
                return out;
            }
            openTab = true;
        } else if (c != ' ') {
            openTab = false;
        }
        // Where commas separate numbers, a token between blanks or Tabs that reads whole as an
        // amount grouped in thousands ("A 40 3 1,200") could be one number or two: it is refused
        // rather than read as two.
        if (c == ',' && commas == CommaUse::Separator) {
            if (auto ambiguous = groupedTokenAround(line, k)) {
                out.failure = RightToLeftFailure::RefusedNumber;
                out.number = {NumberFault::CommaAmbiguous, std::string(ambiguous->substr(0, 64))};
                return out;
            }
        }
        if (isIn(c, rules.separators)) {
            if (k + 1 < tokenEnd) {
                // A token ends here; one whose reading would change its value is refused
                // rather than read or skipped.
                // A comma after a number ends it, as in "120, 80": it is passed over here.
                std::string_view token = line.substr(k + 1, tokenEnd - k - 1);
                while (token.size() > 1 && token.back() == ',') {
                    token.remove_suffix(1);
                }
                lastToken = token;
                tokenValue.reset();
                const TokenReading reading = readToken(wholeFrancs(token), commas);
                if (reading.kind == TokenKind::Refused && !ignoredAfterFields(token, out)) {
                    out.failure = RightToLeftFailure::RefusedNumber;
                    out.number = {reading.fault, std::string(token.substr(0, 64))};
                    return out;
                }
                if (reading.kind == TokenKind::Refused && keepsMarks) {
                    // A missing number's word right of every number ("#N/A", "nan"): a cell
                    // left without a number, a mark after the numbers as a dash there is.
                    out.marks.insert(0, std::string(kBlankCellPlace) + std::string(token) + " ");
                    trailingBlank = token;
                }
                if (reading.kind == TokenKind::Word) {
                    // Its point or dash was taken for a number's ("No.", "-"); the letters an
                    // exponent may hold ("Items") were not.
                    const bool numberCharacters = reversed.find_first_of(".-") != std::string::npos;
                    if (!wordPassed(token, numberCharacters, keepsMarks, out, wordBetween,
                                    trailingBlank)) {
                        return out;
                    }
                    reversed.clear();
                } else if (reading.kind == TokenKind::Amount) {
                    tokenValue = reading.value;
                }
                if (reading.kind == TokenKind::Amount && !token.empty() &&
                    (!isAsciiDigit(token.front()) || !isAsciiDigit(token.back()))) {
                    // A currency sign joined to a number is the line's mark as one apart is,
                    // in the place of one apart: before the number, or after it.
                    std::string_view before;
                    std::string_view after;
                    joinedCurrency(token, before, after);
                    if (!after.empty()) {
                        keepLineMark(out.marks, out.fieldsFromRight.size(), after);
                    }
                    if (!before.empty()) {
                        keepLineMark(out.marks, out.fieldsFromRight.size() + 1, before);
                    }
                }
            }
            tokenEnd = k;
            // Digits of another script are no numeric characters, but their token is a number.
            if (reversed.empty() && !tokenValue) {
                continue;
            }
            const std::string written(reversed.rbegin(), reversed.rend());
            const std::string text(wholeFrancs(written));
            reversed.clear();
            // The number as every reader reads the token ("1.0E+03" is 1000), where it is one.
            const auto value = tokenValue ? tokenValue : toNumber(text);
            tokenValue.reset();
            if (!value) {
                out.failure = RightToLeftFailure::NotANumber;
                out.number = {wordMeaning(text) == WordMeaning::Dash ? NumberFault::DashAmount
                                                                     : conversionFault(text),
                              text};
                return out;
            }
            // A word between two numbers: the line's numbers do not end it ("Page 2 of 3").
            if (!wordBetween.empty()) {
                out.failure = RightToLeftFailure::NotANumber;
                out.number = {NumberFault::NotANumber, std::string(wordBetween.substr(0, 64))};
                return out;
            }
            out.fieldsFromRight.push_back(*value);
            out.writtenFromRight.emplace_back(lastToken.substr(0, 64));
            if (out.fieldsFromRight.size() == rules.fieldCount) {
                // The word just before the numbers is judged as a word among them is: a credit
                // mark before the first amount ("Unit 4 Cr 40 3"), a totals or a balance word,
                // is no part of a unit's name.
                // Where the reader lets it, a credit or debit word there may end a unit's
                // name ("Oak Dr 40 3"): the reader judges it by the file's other lines.
                const std::string_view word = wordBefore(line, k, rules);
                if (!word.empty()) {
                    if (const NumberFault fault = wordAmongNumbers(word);
                        fault == NumberFault::DebitCredit && rules.creditWordMayEndName) {
                        out.creditWord.assign(word.substr(0, 64));
                    } else if (fault == NumberFault::DebitCredit ||
                               fault == NumberFault::TotalsLine ||
                               fault == NumberFault::BalanceForward) {
                        out.failure = RightToLeftFailure::RefusedNumber;
                        out.number = {fault, std::string(word.substr(0, 64))};
                        return out;
                    }
                }
                countIdentifierWords(line, k, rules, out);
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
            std::size_t start = k;
            while (start > 0 && !isIn(line[start - 1], rules.separators)) {
                --start;
            }
            // The token's own fault where it has one ("12,5", "2x"), a word's meaning among
            // numbers ("CR", "b/f"), else the file's rule.
            const std::string_view token = line.substr(start, tokenEnd - start);
            const TokenReading reading = readToken(token, commas);
            out.number = {reading.kind == TokenKind::Refused ? reading.fault
                          : reading.kind == TokenKind::Word  ? wordAmongNumbers(token)
                                                             : NumberFault::DigitsOnly,
                          std::string(token.substr(0, 64))};
            return out;
        }
    }
    // The line ran out: the number in progress, if any, has no separator to its left.
    out.failure = RightToLeftFailure::MissingField;
    if (!wordBetween.empty() && standsForNoValue(wordBetween)) {
        // "S5 NULL 2": the word stands where the line's other number stands.
        out.failure = RightToLeftFailure::NotANumber;
        out.number = {NumberFault::NotANumber, std::string(wordBetween.substr(0, 64))};
        return out;
    }
    if (!trailingBlank.empty()) {
        // "PU1 30 -": the dash stands where the line's last number stands.
        out.failure = RightToLeftFailure::NotANumber;
        out.number = {wordAmongNumbers(trailingBlank) == NumberFault::DashAmount
                          ? NumberFault::DashAmount
                          : readToken(trailingBlank, commas).fault,
                      std::string(trailingBlank.substr(0, 64))};
    }
    return out;
}

} // namespace

RightToLeftFields parseRightToLeftFields(std::string_view line,
                                         const RightToLeftFieldRules& rules) {
    RightToLeftFields out = fieldsOfLine(line, rules);
    // A line of words that names one side ("Credit Amount", "Cr Amt USD") among the units heads
    // what follows as credits (or debits): refused at its side's word, as above the first unit,
    // whichever of its words the reading from the right met first.
    if (out.failure && out.fieldsFromRight.empty()) {
        if (const std::string_view side = oneSideWord(line); !side.empty()) {
            out.failure = RightToLeftFailure::RefusedNumber;
            out.number = {NumberFault::DebitCredit, std::string(side.substr(0, 64))};
        }
    }
    return out;
}

std::optional<std::string> refusedNumberMessage(const RightToLeftFields& parsed,
                                                std::string_view lead, std::size_t line,
                                                SourceHolds holds) {
    if ((parsed.failure != RightToLeftFailure::RefusedNumber &&
         parsed.failure != RightToLeftFailure::ForeignCharacter) ||
        parsed.number.written.empty()) {
        return std::nullopt;
    }
    return std::string(lead) + "  " + numberRefusalSentence(parsed.number, line, holds);
}

std::string rightToLeftFaultSentence(const RightToLeftFields& parsed,
                                     const RightToLeftFieldRules& rules, std::size_t line,
                                     SourceHolds holds) {
    const std::string at = "Line " + std::to_string(line);
    switch (parsed.failure.value_or(RightToLeftFailure::MissingField)) {
    case RightToLeftFailure::ForeignCharacter:
    case RightToLeftFailure::NotANumber:
    case RightToLeftFailure::RefusedNumber:
        if (!parsed.number.written.empty()) {
            return numberRefusalSentence(parsed.number, line, holds);
        }
        break;
    case RightToLeftFailure::FieldTooLong:
        return at + " holds a number of more than " + std::to_string(rules.maxFieldChars) +
               " characters, longer than any number of this file.";
    case RightToLeftFailure::MissingIdentifier:
        return at + " holds no identifier left of its numbers.";
    case RightToLeftFailure::MissingField:
        break;
    }
    return at + " does not end with the " + std::to_string(rules.fieldCount) +
           " numbers it must hold, separated by blanks.";
}

std::string countFaultSentence(const RightToLeftFields& parsed, std::size_t k, std::size_t line) {
    const double value = parsed.fieldsFromRight.at(k);
    if (value > 2147483647.0) {
        return countTooLargeSentence(line);
    }
    const std::string holds = "Line " + std::to_string(line) + " holds " +
                              platform::quotedExcerpt(parsed.writtenFromRight.at(k));
    return value < 0 ? holds + ", a negative count; a count is 0 or more."
                     : holds + ", which is not a whole number.";
}

} // namespace tolvane::datasources
