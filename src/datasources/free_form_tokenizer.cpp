#include "datasources/free_form_tokenizer.h"

#include "datasources/decimal_number.h"

#include <cstdint>
#include <string>

namespace tolvane::datasources {

namespace {

bool isSeparator(char c, const FreeFormRules& rules) {
    return c == ' ' || c == '\t' || (rules.commaSeparates && c == ',');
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

// A token without the double quotes that enclose it whole; the test of its first character keeps
// the call off the path of every unquoted amount.
std::string_view unquoted(std::string_view token) {
    return !token.empty() && token.front() == '"' ? withoutEnclosingQuotes(token) : token;
}

// "3E33" written with a sign ("-3E33"): the marker, whose sign users type without meaning it.
bool isSignedMarker(std::string_view token) {
    return token.size() == 5 && (token[0] == '-' || token[0] == '+') && token[1] == '3' &&
           (token[2] == 'E' || token[2] == 'e') && token[3] == '3' && token[4] == '3';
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
    line.label = {};
    line.amounts.clear();
    line.hasGroupMarker = false;
    result.ok = true;
    result.fault = TokenizeFault::NotANumber;
    result.number.fault = NumberFault::None;
    result.number.written.clear();
    const auto refuse = [&](NumberFault fault, std::string_view written) {
        result.ok = false;
        result.fault = TokenizeFault::NotANumber;
        result.number.fault = fault;
        result.number.written.assign(written.substr(0, 64));
    };
    if (text.find('\0') != std::string_view::npos) {
        result.ok = false;
        result.fault = TokenizeFault::NulCharacter;
        return;
    }
    const CommaUse commas = rules.commaSeparates ? CommaUse::Separator : CommaUse::Thousands;
    bool labelled = !rules.labelFirst;
    bool digitsBefore = false; // the token before held digits (a label or an amount)
    std::string_view dash;     // a dash standing after the label
    std::string_view totals;   // the word of a totals line
    std::size_t numbers = 0;
    std::size_t loneSign = std::string_view::npos; // where a sign standing alone began
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        if (isSeparator(text[i], rules)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        // A plain decimal, or an amount with "$" and thousands commas, as most amounts are, is
        // read as it is scanned.
        double value = 0.0;
        const char* end = nullptr;
        const char* const last = text.data() + n;
        const auto endsToken = [&] { return end == last || isSeparator(*end, rules); };
        TokenReading reading;
        if ((scanPlainDecimal(text.data() + i, last, value, end) && endsToken()) ||
            (scanGroupedAmount(text.data() + i, last, commas == CommaUse::Thousands, value, end) &&
             endsToken())) {
            i = static_cast<std::size_t>(end - text.data());
            reading = {TokenKind::Amount, NumberFault::None, value};
        } else {
            while (i < n && !isSeparator(text[i], rules)) {
                ++i;
            }
            reading = readToken(unquoted(text.substr(start, i - start)), commas);
        }
        const std::string_view token = unquoted(text.substr(start, i - start));
        if (reading.kind == TokenKind::Word) {
            switch (wordMeaning(token)) {
            case WordMeaning::Dash:
                dash = labelled && dash.empty() ? token : dash;
                break;
            case WordMeaning::Totals:
                totals = totals.empty() ? token : totals;
                break;
            case WordMeaning::DebitCredit:
                if (digitsBefore) {
                    refuse(NumberFault::DebitCredit, token);
                    return;
                }
                break;
            case WordMeaning::Plain:
                break;
            }
            digitsBefore = false;
            loneSign = isLoneSign(token) ? start : std::string_view::npos;
            continue;
        }
        const bool missingWord = reading.kind == TokenKind::Refused &&
                                 token.find_first_of("0123456789") == std::string_view::npos;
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
        const bool marker = isSignedMarker(token) || (reading.kind == TokenKind::Amount &&
                                                      reading.value > kGroupMarkerThreshold);
        if (!labelled) {
            // A label is not judged, but a list's characters in it tell a comma-separated or
            // semicolon list, whose numbers would otherwise all stand in the label.
            if (!rules.commaSeparates && token.find_first_of(",;\"") != std::string_view::npos) {
                const TokenReading label = readToken(token, commas);
                if (label.kind == TokenKind::Refused &&
                    (label.fault == NumberFault::List ||
                     label.fault == NumberFault::CommaNotGrouping)) {
                    refuse(NumberFault::List, token);
                    return;
                }
            }
            labelled = true;
            line.label = token;
            loneSign = std::string_view::npos;
            ++numbers;
            line.hasGroupMarker = marker;
            continue;
        }
        if (loneSign != std::string_view::npos) {
            refuse(NumberFault::SignApart, text.substr(loneSign, i - loneSign));
            return;
        }
        if (isSignedMarker(token)) {
            reading = {TokenKind::Amount, NumberFault::None, 3e33};
        }
        if (reading.kind == TokenKind::Refused) {
            // "1, 120, 120": commas after the label too tell a list, not a date's comma.
            const bool list = reading.fault == NumberFault::CommaEnds && line.label.ends_with(',');
            refuse(list ? NumberFault::List : reading.fault, token);
            return;
        }
        if (numbers == rules.maxNumbers) {
            result.ok = false;
            result.fault = TokenizeFault::TooManyNumbers;
            return;
        }
        ++numbers;
        line.amounts.push_back(reading.value);
        line.hasGroupMarker = line.hasGroupMarker || marker;
        if (rules.points != nullptr) {
            rules.points->note(token);
        }
    }
    const bool holdsNumbers = numbers > 0;
    if (!totals.empty() && holdsNumbers) {
        refuse(NumberFault::TotalsLine, totals);
        return;
    }
    if (!dash.empty() && (holdsNumbers || !rules.labelFirst) &&
        line.amounts.size() < rules.valuesTaken) {
        refuse(NumberFault::DashAmount, dash);
    }
}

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

} // namespace tolvane::datasources
