#include "datasources/right_to_left_field_parser.h"

#include "datasources/line_tokens.h"
#include "datasources/written_number.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <optional>

namespace tolvane::datasources {

namespace {

bool isIn(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

bool isLeadingNumbering(char c) {
    return (c >= '0' && c <= '9') || c == ' ' || c == '\t' || c == ',';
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

// The identifier: the text left of the numbers, from where the rules say it begins to `end`
// (the separator before the numbers, or past it where the identifier keeps it), shaped by them.
// `separatorPos`: where that separator begins.
std::string identifierOf(std::string_view line, std::size_t separatorPos, std::size_t end,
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
    std::string id(line.substr(begin, end - begin));
    if (rules.identifierDropsTabs) {
        std::erase(id, '\t');
    }
    return fitToWidth(std::move(id), rules.identifierWidth, rules.padIdentifier);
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
// identifier of a line that lacks a number: "Hill Centre 4 1250"); a code in small letters is a
// currency where it stands right after an amount, alone right of the numbers or between two
// (`codeBeside`).  A dash right of every number
// ("40 3 -", "40 3 —") may be a sign or a field left blank: where the reader keeps marks
// (`keepsMarks`) it is the line's mark after its numbers, which must be the same on every line,
// as a mark after an amount is; else it is refused as a dash where a number stands.  False when
// the line is refused (`out` says why).
bool wordPassed(std::string_view token, bool numberCharacters, bool keepsMarks, bool codeBeside,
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
    if (isCurrencyMark(token) || codeBeside) {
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

// Where the separator just left of the token that begins at `begin` begins (a no-break space is
// a few bytes).
std::size_t separatorStartBefore(std::string_view line, std::size_t begin) {
    std::size_t k = begin - 1;
    while (k > 0 && (static_cast<unsigned char>(line[k]) & 0xC0U) == 0x80U) {
        --k;
    }
    return k;
}

// Whether the gap [from, to) between two tokens holds two Tabs with only blanks between them: an
// empty cell, where a Tab export lost a number ("PU1<Tab>30<Tab><Tab>2").
bool holdsEmptyCell(std::string_view line, std::size_t from, std::size_t to) {
    bool openTab = false;
    for (std::size_t k = to; k-- > from;) {
        if (line[k] == '\t') {
            if (openTab) {
                return true;
            }
            openTab = true;
        } else if (line[k] != ' ') {
            openTab = false;
        }
    }
    return false;
}

// Whether a character of `token` is none of a number's in a file that refuses others: none of
// `numericChars` and, where the rules take grouped amounts, no character that groups thousands
// (a comma, a straight or typeset apostrophe, a no-break, thin or narrow no-break space) nor the
// double quotes that enclose a cell whole; readToken then judges where they stand.
bool holdsForeignCharacter(std::string_view token, const RightToLeftFieldRules& rules) {
    if (rules.groupedAmounts) {
        token = withoutEnclosingQuotes(token);
    }
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (isIn(c, rules.numericChars)) {
            continue;
        }
        if (!rules.groupedAmounts) {
            return true;
        }
        if (c == ',' || c == '\'') {
            continue;
        }
        // A typeset apostrophe (U+2019) groups thousands as a straight one does.
        const std::string_view rest = token.substr(i);
        const std::size_t grouping =
            rest.starts_with("\xE2\x80\x99") ? 3 : stream_fields::noBreakSpaceAt(rest, 0);
        if (grouping == 0) {
            return true;
        }
        i += grouping - 1;
    }
    return false;
}

// Whether `token` is a currency sign or code alone, or a number with a currency sign or code
// joined to it whose other characters are a number's ("$1,250.00", "1250.00EUR").
bool isCurrencyOrMarkedAmount(std::string_view token, const RightToLeftFieldRules& rules) {
    if (isCurrencyMark(token)) {
        return true;
    }
    std::string_view before;
    std::string_view after;
    joinedCurrency(token, before, after);
    if (before.empty() && after.empty()) {
        return false;
    }
    // The token without its sign: what stands before it (a minus sign) and after it.
    const auto head =
        before.empty() ? std::size_t{0} : static_cast<std::size_t>(before.data() - token.data());
    std::string number(token.substr(0, head));
    number.append(
        token.substr(head + before.size(), token.size() - head - before.size() - after.size()));
    return holdsDigit(number) && !holdsForeignCharacter(number, rules);
}

// How many of `token`'s characters are a number's (`numericChars`), as the rules' longest number
// counts them.
std::size_t numberCharacters(std::string_view token, const RightToLeftFieldRules& rules) {
    return static_cast<std::size_t>(std::count_if(
        token.begin(), token.end(), [&](char c) { return isIn(c, rules.numericChars); }));
}

// The fields of `line`, as parseRightToLeftFields reads them before it judges a line of words:
// the line split into tokens by the shared splitter, walked from the right, each read as every
// reader reads a token (readToken).
RightToLeftFields fieldsOfLine(std::string_view line, const RightToLeftFieldRules& rules) {
    RightToLeftFields out;
    out.fieldsFromRight.reserve(rules.fieldCount);
    out.writtenFromRight.reserve(rules.fieldCount);
    std::vector<LineToken> tokens;
    splitLineTokens(line, rules.tokens, tokens);
    // A comma that separates nothing stands inside a number, where it must separate thousands.
    const CommaUse commas = rules.tokens.commaSeparates ? CommaUse::Separator : CommaUse::Thousands;
    const bool refusesForeign = rules.foreign == RightToLeftFieldRules::Foreign::Refuse;
    // The first word met after a number.
    std::string_view wordBetween;
    // A reader that skips foreign characters judges the marks beside the numbers line by line;
    // one that refuses them takes numbers without marks.
    const bool keepsMarks = !refusesForeign;
    // A dash or a missing number's word kept right of every number: where the line then lacks a
    // number, it stood where that number stands.
    std::string_view trailingBlank;

    for (std::size_t t = tokens.size(); t-- > 0;) {
        const LineToken& place = tokens[t];
        // A comma after a number ends it, as in "120, 80": it is passed over here, where the
        // file takes other characters than a number's.
        std::string_view token = line.substr(place.begin, place.end - place.begin);
        while (!refusesForeign && token.size() > 1 && token.back() == ',') {
            token.remove_suffix(1);
        }
        // Where commas separate numbers, a token between blanks or Tabs that reads whole as an
        // amount grouped in thousands ("A 40 3 1,200") could be one number or two: it is refused
        // rather than read as two.
        if (rules.tokens.commaSeparates) {
            const std::size_t comma =
                place.begin > 0 && line[place.begin - 1] == ','     ? place.begin - 1
                : place.end < line.size() && line[place.end] == ',' ? place.end
                                                                    : std::string_view::npos;
            if (comma != std::string_view::npos) {
                if (auto ambiguous = groupedTokenAround(line, comma)) {
                    out.failure = RightToLeftFailure::RefusedNumber;
                    out.number = {NumberFault::CommaAmbiguous,
                                  std::string(ambiguous->substr(0, 64))};
                    return out;
                }
            }
        }
        // A currency's code in small letters ("usd") right after an amount is a code where it
        // is the only word right of the numbers or stands between two numbers, as beside an
        // amount in every reader; among other words it is a word.
        const auto codeBesideAmount = [&](std::string_view cell) {
            return (out.fieldsFromRight.empty() ? t + 1 == tokens.size() : wordBetween.empty()) &&
                   t > 0 && !currencyCodeOf(cell).empty() &&
                   readToken(
                       line.substr(tokens[t - 1].begin, tokens[t - 1].end - tokens[t - 1].begin),
                       commas)
                           .kind == TokenKind::Amount;
        };
        // A file that refuses other characters in its numbers refuses them right of the
        // identifier: the token's own fault where it has one ("12,5", "2x"), a word's meaning
        // among numbers ("CR", "b/f"), else the file's rule (an amount quoted or marked).
        if (refusesForeign && holdsForeignCharacter(token, rules) &&
            !(rules.currencyMarks &&
              (isCurrencyOrMarkedAmount(token, rules) || codeBesideAmount(token)))) {
            const TokenReading reading =
                readToken(place.quoted ? withoutEnclosingQuotes(token) : token, commas);
            out.failure = RightToLeftFailure::ForeignCharacter;
            out.number = {reading.kind == TokenKind::Refused ? reading.fault
                          : reading.kind == TokenKind::Word  ? wordAmongNumbers(token)
                                                             : NumberFault::DigitsOnly,
                          std::string(token.substr(0, 64))};
            return out;
        }
        if (numberCharacters(token, rules) > rules.maxFieldChars) {
            out.failure = RightToLeftFailure::FieldTooLong;
            return out;
        }
        // The line's first token has no separator left of it: it is no number of the line's.
        if (place.begin == 0) {
            break;
        }
        // A cell wholly in double quotes is read as what they hold, its commas grouping
        // thousands; one whose reading would change its value is refused rather than read or
        // skipped.
        const std::string_view cell = place.quoted ? withoutEnclosingQuotes(token) : token;
        // Most numbers were read where the splitter found their end.
        const TokenReading reading =
            place.amount.kind != ScannedKind::Unscanned
                ? TokenReading{TokenKind::Amount, NumberFault::None, place.amount.value}
                : readToken(wholeFrancs(cell),
                            cell.size() == token.size() ? commas : CommaUse::Thousands);
        if (reading.kind == TokenKind::Refused && !ignoredAfterFields(cell, out)) {
            out.failure = RightToLeftFailure::RefusedNumber;
            out.number = {reading.fault, std::string(cell.substr(0, 64))};
            return out;
        }
        if (reading.kind == TokenKind::Refused && keepsMarks) {
            // A missing number's word right of every number ("#N/A", "nan"): a cell left
            // without a number, a mark after the numbers as a dash there is.
            out.marks.insert(0, std::string(kBlankCellPlace) + std::string(cell) + " ");
            trailingBlank = cell;
        }
        if (reading.kind == TokenKind::Word) {
            // Its point or dash would be a number's ("No.", "-"); the letters an exponent may
            // hold ("Items") would not.
            const bool numberLike = std::any_of(cell.begin(), cell.end(), [&](char c) {
                return (c == '.' || c == '-') && isIn(c, rules.numericChars);
            });
            const bool codeBeside = codeBesideAmount(cell);
            if (!wordPassed(cell, numberLike, keepsMarks, codeBeside, out, wordBetween,
                            trailingBlank)) {
                return out;
            }
        }
        if (reading.kind == TokenKind::Amount) {
            if (!cell.empty() && (!isAsciiDigit(cell.front()) || !isAsciiDigit(cell.back()))) {
                // A currency sign joined to a number is the line's mark as one apart is, in the
                // place of one apart: before the number, or after it.
                std::string_view before;
                std::string_view after;
                joinedCurrency(cell, before, after);
                if (!after.empty()) {
                    keepLineMark(out.marks, out.fieldsFromRight.size(), after);
                }
                if (!before.empty()) {
                    keepLineMark(out.marks, out.fieldsFromRight.size() + 1, before);
                }
            }
            // A word between two numbers: the line's numbers do not end it ("Page 2 of 3").
            if (!wordBetween.empty()) {
                out.failure = RightToLeftFailure::NotANumber;
                out.number = {NumberFault::NotANumber, std::string(wordBetween.substr(0, 64))};
                return out;
            }
            out.fieldsFromRight.push_back(reading.value);
            out.writtenFromRight.emplace_back(cell.substr(0, 64));
        }
        const std::size_t separator = separatorStartBefore(line, place.begin);
        if (out.fieldsFromRight.size() == rules.fieldCount) {
            // The word just before the numbers is judged as a word among them is: a credit mark
            // before the first amount ("Unit 4 Cr 40 3"), a totals or a balance word, is no part
            // of a unit's name.  Where the reader lets it, a credit or debit word there may end
            // a unit's name ("Oak Dr 40 3"): the reader judges it by the file's other lines.
            const std::string_view word =
                t > 0 ? line.substr(tokens[t - 1].begin, tokens[t - 1].end - tokens[t - 1].begin)
                      : std::string_view();
            if (!word.empty()) {
                if (const NumberFault fault = wordAmongNumbers(word);
                    fault == NumberFault::DebitCredit && rules.creditWordMayEndName) {
                    out.creditWord.assign(word.substr(0, 64));
                } else if (fault == NumberFault::DebitCredit || fault == NumberFault::TotalsLine ||
                           fault == NumberFault::BalanceForward) {
                    out.failure = RightToLeftFailure::RefusedNumber;
                    out.number = {fault, std::string(word.substr(0, 64))};
                    return out;
                }
            }
            countIdentifierWords(line, separator, rules, out);
            bool missing = false;
            out.identifier = identifierOf(line, separator,
                                          rules.identifierKeepsSeparator ? place.begin : separator,
                                          rules, missing);
            if (missing) {
                out.failure = RightToLeftFailure::MissingIdentifier;
            }
            return out;
        }
        // Two Tabs with nothing between them among the numbers: an empty cell, which moves the
        // number right of it into another column.  Trailing Tabs stand right of every number and
        // are passed over.
        const std::size_t gapFrom = t > 0 ? tokens[t - 1].end : 0;
        if (!out.fieldsFromRight.empty() && holdsEmptyCell(line, gapFrom, place.begin)) {
            out.failure = RightToLeftFailure::RefusedNumber;
            out.number = {NumberFault::EmptyCell, std::string(cell.substr(0, 64))};
            return out;
        }
    }
    // The line ran out: a number at its very start has no separator to its left.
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
