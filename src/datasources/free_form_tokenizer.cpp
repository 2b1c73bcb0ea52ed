#include "datasources/free_form_tokenizer.h"

#include "datasources/amount_decimals.h"
#include "datasources/decimal_comma.h"
#include "datasources/decimal_number.h"
#include "datasources/heading_line.h"
#include "datasources/line_tokens.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tolvane::datasources {

namespace {

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// `text` without the separators at its ends (the words between two numbers, as written).
std::string_view blanksAround(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\f' ||
                             text.front() == '\v')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\f' ||
                             text.back() == '\v')) {
        text.remove_suffix(1);
    }
    return text;
}

// A name of a vendor or a product that holds digits ("3M", "7-Eleven", "Route66"): letters
// joined to its digits, and no character of a number's other than a hyphen (no point, comma,
// slash or sign that would make it an amount, a date or a ratio).
bool isNameWithDigits(std::string_view token) {
    bool letter = false;
    // A hyphen before digits ("INV-0001") would leave a negative number were the letters dropped.
    for (std::size_t i = 0; i + 1 < token.size(); ++i) {
        if (token[i] == '-' && isAsciiDigit(token[i + 1])) {
            return false;
        }
    }
    for (const char c : token) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || u >= 0x80) {
            letter = true;
        } else if (!isAsciiDigit(c) && c != '-' && c != '&' && c != '\'') {
            return false;
        }
    }
    return letter;
}

// A vendor's name that holds digits and begins a description after the values taken ("3M",
// "21st", "7-Eleven", "3Com"): a name with digits none of whose words is a currency's code or sign
// or a word judged beside an amount ("USD450", "450EUR", "450Credit" are amounts with a mark).
bool isNameAfterValues(std::string_view token) {
    if (!isNameWithDigits(token) || !currencySignIn(token).empty()) {
        return false;
    }
    std::size_t i = 0;
    while (i < token.size()) {
        if (isAsciiDigit(token[i]) || token[i] == '-' || token[i] == '&' || token[i] == '\'') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < token.size() && !isAsciiDigit(token[i]) && token[i] != '-' && token[i] != '&' &&
               token[i] != '\'') {
            ++i;
        }
        const std::string_view word = token.substr(start, i - start);
        if (isCurrencyMark(word) || wordAmongNumbers(word) != NumberFault::NotANumber) {
            return false;
        }
    }
    return true;
}

// A token that is only a currency sign ("$", "€"), which stands before an amount as no word.
bool isCurrencyOnly(std::string_view token) {
    return !token.empty() && currencySignLength(token, 0) == token.size();
}

// A token that is only a sign: "-", "+", or one of the dashes and minus signs that look like
// them (a few bytes of UTF-8 at most).
bool isLoneSign(std::string_view token) {
    if (token == "-" || token == "+") {
        return true;
    }
    if (token.size() != 3 || static_cast<std::uint8_t>(token[0]) != 0xE2) {
        return false;
    }
    // U+2010 to U+2015 (hyphens and dashes) and U+2212 (the minus sign).
    const auto second = static_cast<std::uint8_t>(token[1]);
    const auto third = static_cast<std::uint8_t>(token[2]);
    return (second == 0x80 && third >= 0x90 && third <= 0x95) || (second == 0x88 && third == 0x92);
}

// A word that begins a description after the amounts: two letters or more, and none of the words
// judged beside an amount (a credit, debit, totals or balance word, a dash, a currency).
bool beginsDescription(std::string_view word) {
    std::size_t letters = 0;
    for (const char c : word) {
        const auto u = static_cast<unsigned char>(c);
        letters += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || u >= 0xC0 ? 1 : 0;
    }
    return letters >= 2 && wordAmongNumbers(word) == NumberFault::NotANumber &&
           !isCurrencyMark(word);
}

// Whether a token with digits in a description is written as an amount: a number that is more
// than plain digits (decimals, a sign, grouped thousands, a currency, an exponent), or one refused
// for what only an amount is refused for (parentheses, a minus after it, a spreadsheet's error).
// An invoice number, a code, a date or a percentage is none.
bool writtenAsAmount(const TokenReading& reading, std::string_view token) {
    if (reading.kind == TokenKind::Amount) {
        return token.find_first_not_of("0123456789") != std::string_view::npos;
    }
    switch (reading.fault) {
    case NumberFault::JoinedToText:
    case NumberFault::JoinedDigits:
    case NumberFault::Date:
    case NumberFault::NotANumber:
        return false;
    case NumberFault::CommaEnds: // "Dec 1," is a date's; "12.50," an amount's
        return token.substr(0, token.size() - 1).find_first_not_of("0123456789") !=
               std::string_view::npos;
    default:
        return true;
    }
}

// From `i`, after a word of a description, the tokens with digits that are the description's (not
// written as amounts): where they end, at the next word, amount or the line's end.  `lastEnd`
// becomes the end of the last of them, `whole` tells a whole number among them, and `tabs` counts
// the Tabs passed.  Off the path of lines without descriptions, which it costs nothing.
[[gnu::noinline]] std::size_t skipDescriptionDigits(std::string_view text, std::size_t i,
                                                    const FreeFormRules& rules, CommaUse commas,
                                                    std::size_t& lastEnd, bool& whole,
                                                    std::size_t& tabs);

// The currency sign of an amount scanned with "$" before it, and whether a sign is that one: most
// signed amounts are such, and a comparison of one byte tells them.
constexpr std::string_view kDollarSign = "$";
bool isDollarSign(std::string_view sign) {
    return sign.size() == 1 && sign[0] == '$';
}

// A token without the double quotes that enclose it whole; the test of its first character keeps
// the call off the path of every unquoted amount.
std::string_view unquoted(std::string_view token) {
    return !token.empty() && token.front() == '"' ? withoutEnclosingQuotes(token) : token;
}

// The profile of the splitter of tokens that `rules` make.
LineTokenProfile tokenProfileOf(const FreeFormRules& rules) {
    LineTokenProfile profile;
    profile.commaSeparates = rules.commaSeparates;
    profile.spacesGroupBeforeLabel = rules.spacesGroupBeforeLabel;
    return profile;
}

// A token as readToken reads it, without the double quotes that enclose it whole: a spreadsheet's
// cell, whose commas group thousands even where the file's commas separate numbers.
TokenReading readCell(std::string_view token, CommaUse commas) {
    const std::string_view cell = unquoted(token);
    return readToken(cell, cell.size() == token.size() ? commas : CommaUse::Thousands);
}

// "3E33" written with a sign ("-3E33"): the marker, whose sign users type without meaning it.
bool isSignedMarker(std::string_view token) {
    return token.size() == 5 && (token[0] == '-' || token[0] == '+') && token[1] == '3' &&
           (token[2] == 'E' || token[2] == 'e') && token[3] == '3' && token[4] == '3';
}

// Clears what a line's numbers note in its layout, where the line noted no words.
void clearNumbersNoted(LineLayout& layout) {
    layout.labelField = kNoField;
    layout.amountField = kNoField;
    layout.decimals = 0;
    layout.markedDecimals = 0;
    layout.numbers = 0;
    layout.zeroWritten = false;
    layout.signedAmounts = 0;
    layout.sign = {};
    layout.signsDiffer = false;
}

// Reads a line of numbers only, as most lines are, the way the loop of tokenizeFreeFormLine reads
// it: each number scanned (a plain decimal, or an amount with "$" and thousands commas), one blank
// between two of them and none before the first, its label (where the line has one) a plain
// decimal.  Such a line meets none of the judgements of words, marks and refusals, which are
// passed over.  False, with nothing of `line` changed and no amount noted, for any other line:
// the loop reads it.  `line` holds what the loop's start clears.
bool readScannedNumbersOnly(std::string_view text, const FreeFormRules& rules,
                            TokenizedLine& line) {
    if (rules.labelField != kNoField) {
        return false; // a Tab export's label field: the loop tells the label
    }
    LineLayout& layout = line.layout;
    const char* const first = text.data();
    const char* const last = first + text.size();
    const bool commaGroups = !rules.commaSeparates;
    bool labelled = !rules.labelFirst;
    bool notesZeros = rules.notesZeros;
    std::size_t numbers = 0;
    const char* labelEnd = first; // the first amount stands one blank after it at most
    const char* at = first;
    const auto giveUp = [&] {
        line.label = {};
        line.amounts.clear();
        line.amountTokens.clear();
        clearNumbersNoted(layout);
        return false;
    };
    while (at != last) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        const char* const start = at;
        double value = 0.0;
        const char* end = nullptr;
        int fractionDigits = 0;
        const bool plainDecimal =
            *at != '$' && scanPlainDecimal(at, last, value, end, fractionDigits);
        if (!plainDecimal &&
            (!labelled || !scanGroupedAmount(at, last, commaGroups, value, end, fractionDigits))) {
            return giveUp();
        }
        if (end != last && *end != ' ') {
            return giveUp(); // another separator, or a token the scan does not end
        }
        at = end;
        const std::string_view token(start, static_cast<std::size_t>(end - start));
        if (!labelled) {
            // Words or blanks before the label are noted, and a label written with decimals
            // ("120.50 120.50"), which the reader's shape judges.
            if (start != first || fractionDigits != 0) {
                return giveUp();
            }
            labelled = true;
            line.label = token;
            layout.labelField = 0;
            labelEnd = end;
            ++numbers;
            continue;
        }
        if (numbers == rules.maxNumbers) {
            return giveUp();
        }
        ++numbers;
        if (line.amounts.empty()) {
            if (start - labelEnd > 1) {
                return giveUp(); // blanks before the first amount are noted
            }
            layout.amountField = 0;
        }
        const bool dollar =
            !plainDecimal && (*start == '$' || (end - start > 1 && start[1] == '$'));
        (dollar ? layout.markedDecimals : layout.decimals) |= 1U << std::min(fractionDigits, 15);
        if (dollar) {
            if (layout.signedAmounts++ == 0) {
                layout.sign = kDollarSign;
            } else if (!isDollarSign(layout.sign)) {
                layout.signsDiffer = true;
            }
        }
        if (notesZeros) {
            layout.zeroWritten = fractionDigits > 0 && token.back() == '0';
            notesZeros = !layout.zeroWritten;
        }
        line.amounts.push_back(value);
        line.amountTokens.push_back(token);
    }
    if (rules.points != nullptr) {
        for (const std::string_view token : line.amountTokens) {
            rules.points->note(token);
        }
    }
    layout.numbers = numbers;
    return true;
}

} // namespace

TokenizeResult tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules) {
    TokenizeResult result;
    tokenizeFreeFormLine(text, rules, result);
    return result;
}

void tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules,
                          TokenizeResult& result) {
    TokenizedLine& line = result.line;
    line.text = text;
    line.label = {};
    line.amounts.clear();
    line.amountTokens.clear();
    line.hasGroupMarker = false;
    LineLayout& layout = line.layout;
    // The words and Tabs of a line are seldom there: cleared only where the line before held
    // some.
    if (result.wordsNoted) {
        layout = LineLayout{};
        result.wordsNoted = false;
    } else {
        clearNumbersNoted(layout);
    }
    result.ok = true;
    result.labelBeginsWithLetter = false;
    result.fault = TokenizeFault::NotANumber;
    result.number.fault = NumberFault::None;
    result.number.written.clear();
    if (readScannedNumbersOnly(text, rules, line)) {
        return;
    }
    // A NUL byte, which no text file holds, refuses the line before any other fault.  No
    // separator is a NUL nor does a scan take one, so a NUL stands in a token that is read
    // character by character and is found there; a line refused earlier is searched for one.
    const auto refuseNul = [&] {
        result.ok = false;
        result.fault = TokenizeFault::NulCharacter;
    };
    const auto refuse = [&](NumberFault fault, std::string_view written) {
        if (text.find('\0') != std::string_view::npos) {
            refuseNul();
            return;
        }
        result.ok = false;
        result.fault = TokenizeFault::NotANumber;
        result.number.fault = fault;
        result.number.written.assign(written.substr(0, 64));
    };
    const CommaUse commas = rules.commaSeparates ? CommaUse::Separator : CommaUse::Thousands;
    const LineTokenProfile tokens = tokenProfileOf(rules);
    // The rules read at each token, held apart from the line's stores.
    bool notesZeros = rules.notesZeros; // and off once the line showed a written zero
    const std::size_t labelField = rules.labelField;
    const std::size_t maxNumbers = rules.maxNumbers;
    PointGroupingWatch* const points = rules.points;
    bool labelled = !rules.labelFirst;
    bool digitsBefore = false; // the token before held digits (a label or an amount)
    std::string_view dash;     // a dash standing after the label
    std::size_t numbers = 0;
    std::size_t loneSign = std::string_view::npos;   // where a sign standing alone began
    std::size_t afterStart = std::string_view::npos; // the first word after the last number
    std::size_t afterEnd = 0;
    std::size_t labelEnd = 0; // where the label ends: the words after it stand before the amount
    // A word joined to digits before the first amount ("3M", "7-Eleven"): a name in the
    // description when an amount follows it, the line's fault when none does.
    std::string_view joined;
    bool balance = false;  // a word of a balance ("Balance") was met
    bool carried = false;  // a word of its carrying ("forward", "brought") was met
    std::size_t field = 0; // the Tab field of the token
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // The separator that ended the label was told as one before it: it parts the label from
        // what follows, whatever it is told after the label.
        if (const std::size_t separator =
                separatorAt(text, i, tokens, !labelled || i == labelEnd)) {
            if (text[i] == '\t') {
                ++field;
                layout.tabbed = true;
                result.wordsNoted = true;
            }
            i += separator;
            continue;
        }
        const std::size_t start = i;
        // A plain decimal, or an amount with "$" and thousands commas, as most amounts are, is
        // read as it is scanned.
        const ScannedAmount amount =
            scanAmountToken(text, i, commas == CommaUse::Thousands, [&](std::size_t at) {
                return at == n || separatorAt(text, at, tokens, !labelled) > 0;
            });
        const int fractionDigits = amount.fractionDigits;
        TokenReading reading;
        // Read as it was scanned: its decimals counted, no marker.
        const bool scanned = amount.kind != ScannedKind::Unscanned;
        // Written without a currency sign or a character outside ASCII.
        bool plain = scanned && !amount.dollar;
        // Digits, a sign and a point: none of a list's characters.
        const bool digitsOnly = amount.kind == ScannedKind::PlainDecimal;
        if (scanned) {
            i = amount.end;
            reading = {TokenKind::Amount, NumberFault::None, amount.value};
        } else {
            i = tokenEndAt(text, start, tokens, !labelled);
            if (text.substr(start, i - start).find('\0') != std::string_view::npos) {
                refuseNul();
                return;
            }
            reading = readCell(text.substr(start, i - start), commas);
        }
        // A scanned amount is no word, holds no quotes and is not refused: the reading of words
        // and refusals is passed over for it.
        const std::string_view raw(text.data() + start, i - start);
        const std::string_view token = scanned ? raw : unquoted(raw);
        const bool missingWord =
            !scanned && reading.kind == TokenKind::Refused && !holdsDigit(token);
        // A name that holds digits, before the line's first amount and after its label, in a
        // line judged by its file's shape (where descriptions stand): taken as a word until the
        // line shows whether an amount follows it.
        if (!scanned && reading.kind == TokenKind::Refused &&
            reading.fault == NumberFault::JoinedToText && labelled && line.amounts.empty() &&
            !rules.wordsDecide && isNameWithDigits(token)) {
            joined = joined.empty() ? token : joined;
            reading.kind = TokenKind::Word;
        }
        // A vendor's name with digits just after the values taken begins their description.
        bool named = false;
        if (!scanned && reading.kind == TokenKind::Refused &&
            reading.fault == NumberFault::JoinedToText && rules.descriptionHoldsDigits &&
            numbers > 0 && line.amounts.size() >= rules.valuesTaken && !layout.described &&
            isNameAfterValues(token)) {
            named = true;
            reading.kind = TokenKind::Word;
        }
        if (!scanned && (reading.kind == TokenKind::Word || missingWord)) {
            result.wordsNoted = true;
            if (numbers > 0) {
                afterStart = afterStart == std::string_view::npos ? start : afterStart;
                afterEnd = i;
            } else if (layout.firstWord.empty() && !token.empty() && !isCurrencyOnly(token)) {
                layout.firstWord = token;
            }
        }
        if (!scanned && reading.kind == TokenKind::Word) {
            result.wordsNoted = true;
            switch (wordMeaning(token)) {
            case WordMeaning::Dash:
                dash = labelled && dash.empty() ? token : dash;
                break;
            case WordMeaning::Totals:
                layout.totalsWord = layout.totalsWord.empty() ? token : layout.totalsWord;
                break;
            case WordMeaning::DebitCredit:
                if (digitsBefore && rules.wordsDecide) {
                    refuse(NumberFault::DebitCredit, token);
                    return;
                }
                break;
            case WordMeaning::Plain:
                break;
            }
            switch (balanceWord(token)) {
            case BalanceWord::Mark:
                balance = carried = true;
                layout.balanceWord = layout.balanceWord.empty() ? token : layout.balanceWord;
                break;
            case BalanceWord::Balance:
                balance = true;
                layout.balanceWord = layout.balanceWord.empty() ? token : layout.balanceWord;
                break;
            case BalanceWord::Carried:
                // "brought forward" says so without the word "balance".
                balance = balance || carried;
                carried = true;
                layout.balanceWord = layout.balanceWord.empty() ? token : layout.balanceWord;
                break;
            case BalanceWord::None:
                break;
            }
            // A description begun (descriptionHoldsDigits); the layout holds it from the line's
            // start, cleared after any line that held words.
            layout.described = layout.described || (rules.descriptionHoldsDigits && numbers > 0 &&
                                                    line.amounts.size() >= rules.valuesTaken &&
                                                    (named || beginsDescription(token)));
            digitsBefore = false;
            loneSign = isLoneSign(token) ? start : std::string_view::npos;
            if (layout.described) {
                std::size_t tabs = 0;
                const std::size_t from = i;
                i = skipDescriptionDigits(text, i, rules, commas, afterEnd,
                                          layout.wholeInDescription, tabs);
                field += tabs;
                layout.tabbed = layout.tabbed || tabs > 0;
                loneSign = i == from ? loneSign : std::string_view::npos;
            }
            continue;
        }
        if (missingWord) {
            // A word that spells a missing number refuses the line only where a value is read.
            if (labelled && line.amounts.size() < rules.valuesTaken) {
                refuse(reading.fault, token);
                return;
            }
            digitsBefore = false;
            loneSign = std::string_view::npos;
            continue;
        }
        digitsBefore = true;
        afterStart = std::string_view::npos;
        // A scanned amount has no exponent, nor the digits of a value above the threshold.
        const bool signedMarker = !scanned && isSignedMarker(token);
        const bool marker = signedMarker || (!scanned && reading.kind == TokenKind::Amount &&
                                             reading.value > kGroupMarkerThreshold);
        // In a line with Tabs the label stands in its own field; a line whose label field is
        // empty has none, and its numbers are amounts.
        if (!labelled && labelField != kNoField && field != labelField) {
            labelled = field > labelField;
        }
        if (!labelled && (labelField == kNoField || field == labelField)) {
            // A label is not judged, but a list's characters in it tell a comma-separated or
            // semicolon list, whose numbers would otherwise all stand in the label; quotes that
            // enclose it whole make it one cell, whose commas then part nothing.
            if (!rules.commaSeparates && !digitsOnly &&
                token.find_first_of(",;\"") != std::string_view::npos &&
                (token.size() == raw.size() || token.find(';') != std::string_view::npos)) {
                const TokenReading label = readToken(token, commas);
                if (label.kind == TokenKind::Refused &&
                    (label.fault == NumberFault::List ||
                     label.fault == NumberFault::CommaNotGrouping)) {
                    // One amount with a decimal comma ("450,25", "1.250,00", "450,25EUR") is
                    // told as one, as every reader tells it; a semicolon or a quote tells a list.
                    refuse(mayBeDecimalComma(token) &&
                                   token.find_first_of(";\"") == std::string_view::npos
                               ? NumberFault::CommaNotGrouping
                               : NumberFault::List,
                           token);
                    return;
                }
            }
            labelled = true;
            line.label = token;
            if (!marker && (scanned || reading.kind == TokenKind::Amount)) {
                layout.labelDecimals = decimalsBit(token) & ~1U;
                result.wordsNoted = result.wordsNoted || layout.labelDecimals != 0;
            }
            // A scanned line's label is a number: only a token read here begins with a letter.
            const auto letter = static_cast<unsigned char>(token.front() | 0x20);
            result.labelBeginsWithLetter = letter >= 'a' && letter <= 'z';
            layout.labelField = field;
            if (start > 0) { // the amount's, once the line has one
                layout.before = blanksAround(text.substr(0, start));
                result.wordsNoted = true;
            }
            labelEnd = i;
            loneSign = std::string_view::npos;
            ++numbers;
            line.hasGroupMarker = marker;
            continue;
        }
        if (loneSign != std::string_view::npos) {
            refuse(NumberFault::SignApart, text.substr(loneSign, i - loneSign));
            return;
        }
        if (signedMarker) {
            reading = {TokenKind::Amount, NumberFault::None, 3e33};
        }
        if (!scanned && reading.kind == TokenKind::Refused) {
            // "1, 120, 120": commas after the label too tell a list, not a date's comma.
            const bool list = reading.fault == NumberFault::CommaEnds && line.label.ends_with(',');
            refuse(list ? NumberFault::List : reading.fault, token);
            return;
        }
        if (numbers == maxNumbers) {
            if (text.find('\0') != std::string_view::npos) {
                refuseNul();
                return;
            }
            result.ok = false;
            result.fault = TokenizeFault::TooManyNumbers;
            return;
        }
        ++numbers;
        if (line.amounts.empty()) {
            layout.amountField = field;
            if (start > labelEnd + 1) {
                layout.before = blanksAround(text.substr(labelEnd, start - labelEnd));
                result.wordsNoted = true;
            }
        }
        if (scanned) {
            // The scan told whether "$" marks it and its decimals, and a scanned amount is no
            // group marker: most amounts are scanned, plainly or with "$".
            (plain ? layout.decimals : layout.markedDecimals) |= 1U << std::min(fractionDigits, 15);
            if (!plain) {
                if (layout.signedAmounts++ == 0) {
                    layout.sign = kDollarSign;
                } else if (!isDollarSign(layout.sign)) {
                    layout.signsDiffer = true;
                }
            }
        } else if (!marker) {
            plain = isPlainAmount(token);
            (plain ? layout.decimals : layout.markedDecimals) |= decimalsBit(token);
            if (!plain) {
                // Marked by the sign it holds, if any.
                const std::string_view sign = currencySignIn(token);
                if (!sign.empty()) {
                    layout.signsDiffer = layout.signsDiffer ||
                                         (layout.signedAmounts > 0 && !sameSign(sign, layout.sign));
                    layout.sign = layout.signedAmounts == 0 ? sign : layout.sign;
                    ++layout.signedAmounts;
                }
            }
        }
        if (notesZeros && !marker) {
            layout.zeroWritten =
                scanned ? fractionDigits > 0 && token.back() == '0' : endsInWrittenZero(token);
            notesZeros = !layout.zeroWritten;
        }
        line.amounts.push_back(reading.value);
        line.amountTokens.push_back(token);
        if (marker) {
            line.hasGroupMarker = true;
        }
        if (points != nullptr) {
            points->note(token);
        }
    }
    if (!result.wordsNoted) {
        layout.numbers = numbers; // numbers only, as most lines are: no words to judge
        return;
    }
    if (!joined.empty() && line.amounts.empty()) {
        refuse(NumberFault::JoinedToText, joined);
        return;
    }
    layout.numbers = numbers;
    if (!layout.balanceWord.empty() && (!balance || !carried)) {
        layout.balanceWord = {};
    }
    if (layout.tabbed) {
        // Tabs only before the first token: an indentation, or the empty first cells of a Tab
        // export, as the file's other lines tell.
        const std::size_t first = text.find_first_not_of(" \t\f\v");
        layout.leadingTabsOnly = first != std::string_view::npos && first > 0 &&
                                 text.find('\t', first) == std::string_view::npos;
    }
    if (afterStart != std::string_view::npos) {
        layout.after = text.substr(afterStart, afterEnd - afterStart);
    }
    const bool holdsNumbers = numbers > 0;
    if (!layout.totalsWord.empty() && holdsNumbers && rules.wordsDecide) {
        refuse(NumberFault::TotalsLine, layout.totalsWord);
        return;
    }
    // On a line of words a dash between them is their punctuation ("Paid - see note"); in a
    // value's place ("- EUR", "Paid -") it is the amount's.
    if (!dash.empty() &&
        (holdsNumbers ||
         (!rules.labelFirst && wordMeaning(missingValueOfLine(text, true)) == WordMeaning::Dash)) &&
        line.amounts.size() < rules.valuesTaken) {
        refuse(NumberFault::DashAmount, dash);
    }
}

namespace {

std::size_t skipDescriptionDigits(std::string_view text, std::size_t i, const FreeFormRules& rules,
                                  CommaUse commas, std::size_t& lastEnd, bool& whole,
                                  std::size_t& tabs) {
    const std::size_t n = text.size();
    const LineTokenProfile tokens = tokenProfileOf(rules);
    while (i < n) {
        if (const std::size_t separator = separatorAt(text, i, tokens, false)) {
            tabs += text[i] == '\t' ? 1 : 0;
            i += separator;
            continue;
        }
        const std::size_t end = tokenEndAt(text, i, tokens, false);
        const std::string_view token = unquoted(text.substr(i, end - i));
        if (!holdsDigit(token) || token.find('\0') != std::string_view::npos) {
            return i; // a word, read as words are; a NUL, refused as it is
        }
        const TokenReading reading = readCell(text.substr(i, end - i), commas);
        if (writtenAsAmount(reading, token)) {
            return i;
        }
        whole = whole || reading.kind == TokenKind::Amount;
        lastEnd = end;
        i = end;
    }
    return i;
}

} // namespace

std::string tokenizeFaultSentence(const TokenizeResult& result, const FreeFormRules& rules,
                                  std::size_t line) {
    const std::string n = std::to_string(line);
    switch (result.fault) {
    case TokenizeFault::NulCharacter:
        return "Line " + n + " holds a NUL character, which is not part of a number.";
    case TokenizeFault::TooManyNumbers:
        return "Line " + n + " holds more than " + std::to_string(rules.maxNumbers) +
               " numbers, the most a line may hold.";
    case TokenizeFault::NotANumber:
        break;
    }
    return numberRefusalSentence(result.number, line);
}

bool loneAmountDecimals(std::string_view text, const TokenizedLine& line,
                        const FreeFormRules& labelled, TokenizeResult& alone, std::uint32_t& plain,
                        std::uint32_t& marked) {
    if (line.layout.numbers != 1 || !line.amounts.empty() || line.hasGroupMarker) {
        return false;
    }
    FreeFormRules asAmount = labelled;
    asAmount.labelFirst = false;
    tokenizeFreeFormLine(text, asAmount, alone);
    if (!alone.ok) {
        return false;
    }
    plain = alone.line.layout.decimals;
    marked = alone.line.layout.markedDecimals;
    return true;
}

} // namespace tolvane::datasources
