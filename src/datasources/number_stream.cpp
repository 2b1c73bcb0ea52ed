#include "datasources/number_stream.h"

#include <charconv>
#include <cmath>

namespace tolvane::datasources {

namespace {

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r';
}

bool endsField(char ch) {
    return isBlank(ch) || ch == ',' || ch == '\n';
}

} // namespace

NumberStreamReader::NumberStreamReader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) {
        pos_ = 3;
    }
}

NumberStreamReader::Outcome NumberStreamReader::next() {
    // Skip separators; two commas with only blanks between leave an empty field.
    bool comma = false;
    while (pos_ < text_.size() && endsField(text_[pos_])) {
        const char ch = text_[pos_++];
        if (ch == '\n') {
            ++line_;
            comma = false; // a comma ending a line is that line's separator
        } else if (ch == ',') {
            if (comma) {
                return Outcome::Bad;
            }
            comma = true;
        }
    }
    if (pos_ >= text_.size()) {
        return Outcome::End;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !endsField(text_[pos_])) {
        ++pos_;
    }
    std::string_view field = text_.substr(start, pos_ - start);
    if (field.starts_with('+')) {
        field.remove_prefix(1);
    }
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), parsed,
                                              std::chars_format::general);
    if (field.empty() || error != std::errc{} || end != field.data() + field.size() ||
        !std::isfinite(parsed)) {
        return Outcome::Bad;
    }
    value_ = parsed;
    return Outcome::Number;
}

} // namespace tolvane::datasources
