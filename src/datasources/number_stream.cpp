#include "datasources/number_stream.h"

namespace tolvane::datasources {

namespace {

constexpr std::size_t kMaxFieldLength = std::size_t{1} << 20;

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r';
}

bool endsField(char ch) {
    return isBlank(ch) || ch == ',' || ch == '\n';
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

NumberStreamReader::Outcome NumberStreamReader::next() {
    refusal_.fault = NumberFault::None;
    // Skip separators; two commas with only blanks between leave an empty field.
    bool comma = false;
    for (;;) {
        const std::string_view window = stream_.window();
        std::size_t at = 0;
        while (at < window.size() && endsField(window[at])) {
            const char ch = window[at++];
            if (ch == '\n') {
                ++line_;
                comma = false; // a comma ending a line is that line's separator
            } else if (ch == ',') {
                if (comma) {
                    stream_.consume(at);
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
            return stream_.failed() ? Outcome::Bad : Outcome::End;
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
    const std::string_view field = stream_.window().substr(0, length);
    double parsed = 0.0;
    const NumberFault fault = readWrittenNumber(field, parsed);
    if (fault != NumberFault::None) {
        refusal_.fault = fault;
        refusal_.written.assign(field.substr(0, 64));
        stream_.consume(length);
        return Outcome::Bad;
    }
    stream_.consume(length);
    value_ = parsed;
    return Outcome::Number;
}

std::string NumberStreamReader::refusalSentence() const {
    // A field that is simply no number ("x", a heading) is named by the readers' own words.
    if (refusal_.fault == NumberFault::None || refusal_.fault == NumberFault::NotANumber) {
        return {};
    }
    return "  " + numberRefusalSentence(refusal_, line_);
}

} // namespace tolvane::datasources
