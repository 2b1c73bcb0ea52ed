#include "datasources/free_form_tokenizer.h"

#include <charconv>
#include <cmath>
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

class Scanner {
public:
    // The token buffer is kept between lines so that a file's lines cost no allocation each.
    Scanner(TokenizeResult& result, std::string& token, std::size_t maxNumbers)
        : result_(result), token_(token), maxNumbers_(maxNumbers) {
        token_.clear();
    }

    bool append(char c) {
        if (isDigit(c)) {
            if (letterPending_) {
                return fail(TokenizeFault::LettersInNumber);
            }
            hasDigit_ = true;
        }
        token_.push_back(c);
        return true;
    }

    void noteLetter() {
        if (hasDigit_) {
            letterPending_ = true;
        }
    }

    bool hasDigit() const { return hasDigit_; }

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

    // Ends the number being built, if any.
    bool end() {
        if (token_.empty()) {
            reset();
            return true;
        }
        double value = 0.0;
        const char* first = token_.data();
        const char* last = first + token_.size();
        const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
        if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
            return fail(TokenizeFault::NotANumber);
        }
        return store(value);
    }

    void reset() {
        token_.clear();
        hasDigit_ = false;
        letterPending_ = false;
    }

    bool fail(TokenizeFault fault) {
        result_.ok = false;
        result_.fault = fault;
        return false;
    }

private:
    TokenizeResult& result_;
    std::string& token_;
    std::size_t maxNumbers_;
    bool hasDigit_ = false;
    bool letterPending_ = false;
};

} // namespace

TokenizeResult tokenizeFreeFormLine(std::string_view text) {
    return tokenizeFreeFormLine(text, FreeFormRules{});
}

TokenizeResult tokenizeFreeFormLine(std::string_view text, const FreeFormRules& rules) {
    TokenizeResult result;
    thread_local std::string token;
    Scanner scanner(result, token, rules.maxNumbers);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || (rules.commaSeparates && c == ',')) {
            if (!scanner.end()) {
                return result;
            }
            ++i;
        } else if (!scanner.hasDigit() && markerAt(text, i)) {
            // The group marker stands for itself; a sign or point typed before it is dropped.
            scanner.reset();
            if (!scanner.store(3e33)) {
                return result;
            }
            i += 4;
        } else if (isDigit(c) || c == '.' || c == '-') {
            if (!scanner.append(c)) {
                return result;
            }
            ++i;
        } else if (isExponentLetter(c) && scanner.hasDigit() &&
                   ((i + 1 < text.size() && isDigit(text[i + 1])) ||
                    (i + 2 < text.size() && (text[i + 1] == '-' || text[i + 1] == '+') &&
                     isDigit(text[i + 2])))) {
            // An exponent: "E", its sign and its digits belong to the number.
            scanner.append('E');
            ++i;
            if (text[i] == '-' || text[i] == '+') {
                scanner.append(text[i]);
                ++i;
            }
            while (i < text.size() && isDigit(text[i])) {
                if (!scanner.append(text[i])) {
                    return result;
                }
                ++i;
            }
        } else {
            if (isLetter(c)) {
                scanner.noteLetter();
            }
            ++i;
        }
    }
    scanner.end();
    return result;
}

} // namespace tolvane::datasources
