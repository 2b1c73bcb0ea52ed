#include "datasources/free_form_tokenizer.h"

#include "datasources/decimal_number.h"

#include <cstdint>
#include <string>

namespace tolvane::datasources {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isExponentLetter(char c) {
    return c == 'E' || c == 'e';
}

// "3E33" (either case) at position i.
bool markerAt(std::string_view text, std::size_t i) {
    return i + 4 <= text.size() && text[i] == '3' && isExponentLetter(text[i + 1]) &&
           text[i + 2] == '3' && text[i + 3] == '3';
}

// Builds the numbers of one line.  A number's characters usually stand side by side in the
// line, and then it is parsed where it stands; only a number with skipped characters inside
// ("1,234", "$1$2") is copied, without them, into a small buffer.
bool isSeparator(char c, const FreeFormRules& rules) {
    return c == ' ' || c == '\t' || (rules.commaSeparates && c == ',');
}

// The plain decimal ("-12.50", "3") that starts at `at` and ends at a separator or the end of
// the line, converted exactly as it is scanned (scanPlainDecimal): how most numbers of a data
// file are written.  Its end goes to `next`; false for anything else, which the scanner then
// reads character by character.
bool plainDecimalAt(std::string_view text, std::size_t at, const FreeFormRules& rules,
                    double& value, std::size_t& next) {
    const char* const line = text.data();
    const char* end = line + at;
    double scanned = 0.0;
    if (!scanPlainDecimal(line + at, line + text.size(), scanned, end)) {
        return false;
    }
    const auto i = static_cast<std::size_t>(end - line);
    if (i < text.size() && !isSeparator(text[i], rules)) {
        return false;
    }
    value = scanned;
    next = i;
    return true;
}

class Scanner {
public:
    Scanner(std::string_view text, TokenizeResult& result, std::size_t maxNumbers)
        : text_(text), result_(result), maxNumbers_(maxNumbers) {}

    // Adds the character at `at` to the number being built.
    bool append(std::size_t at) {
        const char c = text_[at];
        if (isDigit(c)) {
            if (letterPending_) {
                return fail(TokenizeFault::LettersInNumber);
            }
            hasDigit_ = true;
        }
        if (begin_ == end_ && !copied_) {
            begin_ = at;
            end_ = at + 1;
        } else if (at == end_ && !copied_) {
            end_ = at + 1;
        } else {
            if (!copied_) {
                copy_.assign(text_.data() + begin_, end_ - begin_);
                copied_ = true;
            }
            copy_.push_back(c);
        }
        return true;
    }

    // Adds the run of digits, points and minus signs [from, to) that follows the character
    // just added.
    bool appendRun(std::size_t from, std::size_t to, bool runHasDigit) {
        if (runHasDigit) {
            if (letterPending_) {
                return fail(TokenizeFault::LettersInNumber);
            }
            hasDigit_ = true;
        }
        if (!copied_ && from == end_) {
            end_ = to;
        } else {
            if (!copied_) {
                copy_.assign(text_.data() + begin_, end_ - begin_);
                copied_ = true;
            }
            copy_.append(text_.data() + from, to - from);
        }
        return true;
    }

    void noteLetter() {
        if (hasDigit_) {
            letterPending_ = true;
        }
    }

    bool hasDigit() const { return hasDigit_; }
    bool empty() const { return begin_ == end_ && !copied_; }

    bool store(double value) {
        if (result_.line.numbers.size() >= maxNumbers_) {
            return fail(TokenizeFault::TooManyNumbers);
        }
        result_.line.numbers.push_back(value);
        if (value > kGroupMarkerThreshold) {
            result_.line.hasGroupMarker = true;
        }
        reset();
        return true;
    }

    // Ends the number being built, if any; `token` is the text it was built from, which a
    // refusal quotes.
    bool end(std::string_view token) {
        if (begin_ == end_ && !copied_) {
            reset();
            return true;
        }
        const char* first = copied_ ? copy_.data() : text_.data() + begin_;
        const char* last = copied_ ? first + copy_.size() : text_.data() + end_;
        double value = 0.0;
        if (!parseDecimalNumber(first, last, value)) {
            return refuse(
                conversionFault(std::string_view(first, static_cast<std::size_t>(last - first))),
                token);
        }
        return store(value);
    }

    bool refuse(NumberFault fault, std::string_view token) {
        result_.number.fault = fault;
        result_.number.written.assign(token.substr(0, 64));
        return fail(TokenizeFault::NotANumber);
    }

    void reset() {
        begin_ = end_ = 0;
        copied_ = false;
        copy_.clear();
        hasDigit_ = false;
        letterPending_ = false;
    }

    bool fail(TokenizeFault fault) {
        result_.ok = false;
        result_.fault = fault;
        return false;
    }

private:
    std::string_view text_;
    TokenizeResult& result_;
    std::size_t maxNumbers_;
    std::size_t begin_ = 0; // the number's characters in the line, while they stand together
    std::size_t end_ = 0;
    bool copied_ = false; // the number is in copy_ instead
    std::string copy_;
    bool hasDigit_ = false;
    bool letterPending_ = false;
};

} // namespace

TokenizeResult tokenizeFreeFormLine(std::string_view text) {
    return tokenizeFreeFormLine(text, FreeFormRules{});
}

TokenizeResult tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules) {
    TokenizeResult result;
    tokenizeFreeFormLine(text, rules, result);
    return result;
}

void tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules,
                          TokenizeResult& result) {
    result.line.numbers.clear();
    result.line.hasGroupMarker = false;
    result.ok = true;
    result.fault = TokenizeFault::NotANumber;
    result.number = {};
    Scanner scanner(text, result, rules.maxNumbers);
    const CommaUse commas = rules.commaSeparates ? CommaUse::Separator : CommaUse::Thousands;
    std::size_t tokenStart = 0;   // the first character of the token being scanned ...
    std::size_t checkedUntil = 0; // ... and the end of the last token checked
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isSeparator(c, rules)) {
            if (!scanner.end(text.substr(tokenStart, i - tokenStart))) {
                return;
            }
            ++i;
            continue;
        }
        if (i >= checkedUntil) {
            // A token starts.  A plain decimal, as most are, needs no check; any other token is
            // refused when skipping its other characters would change its value.
            tokenStart = i;
            double plain = 0.0;
            std::size_t next = 0;
            if ((isDigit(c) || c == '.' || c == '-') &&
                plainDecimalAt(text, i, rules, plain, next)) {
                if (!scanner.store(plain)) {
                    return;
                }
                i = next;
                checkedUntil = next;
                continue;
            }
            checkedUntil = i;
            while (checkedUntil < text.size() && !isSeparator(text[checkedUntil], rules)) {
                ++checkedUntil;
            }
            const std::string_view token = text.substr(i, checkedUntil - i);
            if (const NumberFault fault = checkWrittenNumber(token, commas);
                fault != NumberFault::None) {
                scanner.refuse(fault, token);
                return;
            }
        }
        if (isDigit(c) || c == '.' || c == '-') {
            double plain = 0.0;
            std::size_t next = 0;
            if (scanner.empty() && plainDecimalAt(text, i, rules, plain, next)) {
                if (!scanner.store(plain)) {
                    return;
                }
                i = next;
                continue;
            }
            if (c == '3' && !scanner.hasDigit() && markerAt(text, i)) {
                // The group marker stands for itself; a sign or point typed before it is
                // dropped.
                scanner.reset();
                if (!scanner.store(3e33)) {
                    return;
                }
                i += 4;
                continue;
            }
            if (!scanner.append(i)) {
                return;
            }
            ++i;
            // The rest of the number's digits at once; a "3" that might open the group marker
            // goes the long way while the number has no digit yet.
            const std::size_t from = i;
            bool runHasDigit = false;
            while (i < text.size()) {
                const char d = text[i];
                if (isDigit(d)) {
                    if (d == '3' && !scanner.hasDigit() && !runHasDigit && markerAt(text, i)) {
                        break;
                    }
                    runHasDigit = true;
                } else if (d != '.' && d != '-') {
                    break;
                }
                ++i;
            }
            if (i > from && !scanner.appendRun(from, i, runHasDigit)) {
                return;
            }
        } else if (isExponentLetter(c) && scanner.hasDigit() &&
                   ((i + 1 < text.size() && isDigit(text[i + 1])) ||
                    (i + 2 < text.size() && (text[i + 1] == '-' || text[i + 1] == '+') &&
                     isDigit(text[i + 2])))) {
            // An exponent: "E", its sign and its digits belong to the number.
            scanner.append(i);
            ++i;
            if (text[i] == '-' || text[i] == '+') {
                scanner.append(i);
                ++i;
            }
            while (i < text.size() && isDigit(text[i])) {
                if (!scanner.append(i)) {
                    return;
                }
                ++i;
            }
        } else if (c == '\0') {
            scanner.fail(TokenizeFault::NulCharacter);
            return;
        } else {
            if (isLetter(c)) {
                scanner.noteLetter();
            }
            ++i;
        }
    }
    scanner.end(text.substr(tokenStart));
}

std::string tokenizeFaultSentence(const TokenizeResult& result, const FreeFormRules& rules,
                                  std::size_t line) {
    const std::string n = std::to_string(line);
    switch (result.fault) {
    case TokenizeFault::LettersInNumber:
        return "Letters stand between the digits of a number in line " + n + ".";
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
