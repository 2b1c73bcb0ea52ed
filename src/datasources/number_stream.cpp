#include "datasources/number_stream.h"

#include "datasources/decimal_number.h"

#include <algorithm>

namespace tolvane::datasources {

namespace {

constexpr std::size_t kMaxFieldLength = std::size_t{1} << 20;

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r';
}

bool endsField(char ch) {
    return isBlank(ch) || ch == ',' || ch == '\n';
}

// Why a word stands where a number is read: a dash, a totals line's word, a credit or debit mark
// tell what the writer meant; any other word is not a number.
NumberFault wordFault(std::string_view word) {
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
    return NumberFault::NotANumber;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text;
}

} // namespace

NumberStreamReader::NumberStreamReader(std::string_view text)
    : stream_(withoutByteOrderMark(text)) {}

NumberStreamReader::NumberStreamReader(platform::files::TextStream stream)
    : stream_(std::move(stream)) {}

NumberStreamReader::Outcome NumberStreamReader::next(bool watched) {
    for (;;) {
        if (const std::optional<Outcome> outcome = nextField(watched)) {
            return *outcome;
        }
    }
}

std::optional<NumberStreamReader::Outcome> NumberStreamReader::nextField(bool watched) {
    refusal_.fault = NumberFault::None;
    refusal_.written.clear();
    // Skip separators; two commas with only blanks between leave an empty field.
    bool comma = false;
    for (;;) {
        const std::string_view window = stream_.window();
        std::size_t at = 0;
        while (at < window.size() && endsField(window[at])) {
            const char ch = window[at++];
            if (ch == '\n') {
                ++line_;
                startsLine_ = true;
                comma = false; // a comma ending a line is that line's separator
            } else if (ch == ',') {
                if (comma) {
                    stream_.consume(at);
                    refusal_ = {NumberFault::EmptyField, ",,"};
                    refusalLine_ = line_;
                    return Outcome::Bad;
                }
                comma = true;
            }
        }
        stream_.consume(at);
        if (at < window.size()) {
            break;
        }
        if (!stream_.more()) {
            if (stream_.failed()) {
                return Outcome::Bad;
            }
            if (points_.refuses()) {
                refusal_ = points_.refusal();
                refusalLine_ = points_.line();
                return Outcome::Bad;
            }
            return Outcome::End;
        }
    }
    // The field runs to the next separator, which may lie in a part of the file not read yet.
    std::size_t length = 0;
    for (;;) {
        const std::string_view window = stream_.window();
        while (length < window.size() && !endsField(window[length])) {
            ++length;
        }
        if (length < window.size()) {
            break;
        }
        if (length > kMaxFieldLength) {
            return Outcome::Bad;
        }
        if (!stream_.more()) {
            if (stream_.failed()) {
                return Outcome::Bad;
            }
            break;
        }
    }
    const std::string_view window = stream_.window();
    const std::string_view field = window.substr(0, length);
    double parsed = 0.0;
    // Most fields are plain decimals, converted where they stand; the others are read whole.
    const char* end = nullptr;
    const NumberFault fault =
        length > 0 && scanPlainDecimal(field.data(), field.data() + length, parsed, end) &&
                end == field.data() + length
            ? NumberFault::None
            : readWrittenNumber(field, parsed);
    if (fault == NumberFault::NotANumber && startsLine_ && wordLineAhead()) {
        return std::nullopt; // a heading or a comment: a line of words only
    }
    startsLine_ = false;
    refusalLine_ = line_;
    if (fault != NumberFault::None) {
        // Looking ahead for a line of words may have moved the window: the field is taken again.
        const std::string_view written = stream_.window().substr(0, length);
        refusal_.fault = fault == NumberFault::NotANumber ? wordFault(written) : fault;
        refusal_.written.assign(written.substr(0, 64));
        stream_.consume(length);
        return Outcome::Bad;
    }
    // Only a comma right after the field can group its digits with the next ones.
    if (length < window.size() && window[length] == ',' && commaCouldGroupThousands(length)) {
        const std::string_view grown = stream_.window();
        const std::size_t stop = std::min(grown.find_first_of(" \t\r\n", length), grown.size());
        refusal_ = {NumberFault::CommaAmbiguous,
                    std::string(grown.substr(0, std::min<std::size_t>(stop, 64)))};
        stream_.consume(length);
        return Outcome::Bad;
    }
    if (watched) {
        points_.atLine(line_);
        points_.note(field);
    }
    stream_.consume(length);
    value_ = parsed;
    return Outcome::Number;
}

bool NumberStreamReader::commaCouldGroupThousands(std::size_t length) {
    // The field, the comma, three digits, a point and a digit: "1,234.56".  Two whole numbers
    // ("10,200") are read as the file's commas say.
    while (stream_.window().size() < length + 6 && stream_.more()) {
    }
    const std::string_view window = stream_.window();
    if (length + 5 > window.size() || window[length] != ',' || !isDigit(window[length + 1]) ||
        !isDigit(window[length + 2]) || !isDigit(window[length + 3])) {
        return false;
    }
    // "1,234.56", or "1,250" followed by a Tab or a blank: a line whose numbers blanks or Tabs
    // separate, where the comma groups thousands.
    const char after = window[length + 4];
    const bool fraction = after == '.' && length + 5 < window.size() && isDigit(window[length + 5]);
    if (!fraction && after != '\t' && after != ' ') {
        return false;
    }
    const std::string_view field = window.substr(0, length);
    std::size_t firstDigit = 0;
    while (firstDigit < field.size()) {
        const std::size_t sign = field[firstDigit] == '-' || field[firstDigit] == '+'
                                     ? 1
                                     : currencySignLength(field, firstDigit);
        if (sign == 0) {
            break;
        }
        firstDigit += sign;
    }
    if (firstDigit == field.size() || field.size() - firstDigit > 3 ||
        field.find_first_not_of("0123456789", firstDigit) != std::string_view::npos) {
        return false;
    }
    return separatesThousands(window.substr(0, length + 5), length, ",");
}

bool NumberStreamReader::wordLineAhead() {
    // The rest of the line, which may lie in a part of the file not read yet.
    std::size_t length = 0;
    for (;;) {
        const std::string_view window = stream_.window();
        while (length < window.size() && window[length] != '\n') {
            ++length;
        }
        if (length < window.size() || length > kMaxFieldLength || !stream_.more()) {
            break;
        }
    }
    const std::string_view rest = stream_.window().substr(0, length);
    if (rest.find_first_of("0123456789") != std::string_view::npos) {
        return false;
    }
    // Words that spell a missing number ("NaN", "#N/A") stand where values are read.
    for (std::size_t at = 0; at < rest.size();) {
        const std::size_t end = std::min(rest.find_first_of(" \t\r,", at), rest.size());
        if (end > at && isMissingNumberWord(rest.substr(at, end - at))) {
            return false;
        }
        at = end + 1;
    }
    stream_.consume(length);
    return true;
}

std::string NumberStreamReader::refusalSentence() const {
    if (refusal_.written.empty()) {
        return {};
    }
    return "  " + numberRefusalSentence(refusal_, refusalLine_);
}

} // namespace tolvane::datasources
