/*
 * Turns a value into the form a field keeps, or into an error that names the field.
 * convertForField picks the path by field type: text for a numeric or Yes/No field is trimmed and
 * parsed, then toNumberOfType rounds it and checks its range, while text fields take the value's
 * text form and check its length. Numbers travel between these steps as a Value holding a whole
 * number or a double. No state is kept between calls.
 */
#include "platform/database/field_values.h"

#include "platform/format/quoted_excerpt.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace tolvane::platform::database {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Strips blanks and tabs only, so a line break stays and makes parseNumber refuse the text. The
// result points into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A number written in plain decimal or exponent form, with an optional sign.
std::optional<Value> parseNumber(std::string_view text) {
    // std::from_chars accepts no leading plus, so it is removed here. A second sign is refused, or
    // "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    // Whole numbers are tried first, so that those beyond 2^53 keep all their digits. "12.0" stops
    // at the point and 9223372036854775808 overflows; both are then read as doubles.
    auto [wholeEnd, wholeError] = std::from_chars(text.data(), end, whole);
    if (wholeError == std::errc() && wholeEnd == end) {
        return Value(whole);
    }
    double number = 0.0;
    auto [numberEnd, numberError] =
        std::from_chars(text.data(), end, number, std::chars_format::general);
    // The whole text must be used up, which refuses "12abc". from_chars also reads "inf" and
    // "nan", hence the test for a finite number.
    if (numberError != std::errc() || numberEnd != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return Value(number);
}

std::optional<bool> parseYesNo(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (lower == "true" || lower == "yes" || lower == "on") {
        return true;
    }
    if (lower == "false" || lower == "no" || lower == "off") {
        return false;
    }
    return std::nullopt;
}

Error needsNumber(const FieldInfo& field, const std::string& text) {
    return {"the field " + quoted(field.name) + " needs a number, not " + quotedExcerpt(text)};
}

// Callers pass the value as it was before rounding: for a Byte field the message names 255.6, not
// 256.
Error outOfRange(const FieldInfo& field, const Value& value) {
    return {"the value " + valueText(value) + " does not fit the field " + quoted(field.name)};
}

Result<Value> toWhole(const Value& number, const FieldInfo& field, std::int64_t low,
                      std::int64_t high) {
    std::int64_t whole = 0;
    if (const auto* exact = std::get_if<std::int64_t>(&number)) {
        whole = *exact;
    } else {
        // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
        const double rounded = std::nearbyint(std::get<double>(number)); // ties to even
        // The range is tested before the cast, because casting a double beyond int64 is undefined.
        // The negated form also refuses NaN, for which both comparisons are false.
        if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high))) {
            return outOfRange(field, number);
        }
        whole = static_cast<std::int64_t>(rounded);
    }
    if (whole < low || whole > high) {
        return outOfRange(field, number);
    }
    return Value(whole);
}

// The number must hold a whole number or a double; std::get throws for any other kind.
Result<Value> toNumberOfType(const Value& number, const FieldInfo& field) {
    switch (field.type) {
    case FieldType::Byte:
        return toWhole(number, field, 0, 255);
    case FieldType::Integer:
        return toWhole(number, field, std::numeric_limits<std::int16_t>::min(),
                       std::numeric_limits<std::int16_t>::max());
    case FieldType::Long:
        return toWhole(number, field, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max());
    case FieldType::Boolean:
        if (const auto* exact = std::get_if<std::int64_t>(&number)) {
            // Anything but zero is stored as 1, so -1 becomes 1.
            return Value(std::int64_t{*exact != 0});
        }
        return Value(std::int64_t{std::get<double>(number) != 0.0});
    default: { // Currency, Single, Double
        const double value = std::holds_alternative<std::int64_t>(number)
                                 ? static_cast<double>(std::get<std::int64_t>(number))
                                 : std::get<double>(number);
        // A Single is checked for range only and keeps its double precision: 1e39 is refused, 0.1
        // is returned unchanged.
        if (!std::isfinite(value) ||
            (field.type == FieldType::Single && std::fabs(value) > FLT_MAX)) {
            return outOfRange(field, number);
        }
        return Value(value);
    }
    }
}

} // namespace

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é"
        // counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

Result<Value> convertForField(const Value& value, const FieldInfo& field) {
    // Null is passed on before any type is looked at; valueText would turn it into an empty text.
    if (std::holds_alternative<std::monostate>(value)) {
        return value;
    }
    if (isNumericType(field.type) || field.type == FieldType::Boolean) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            const std::string_view bare = trimmed(*text);
            if (bare.empty()) {
                return Value(); // an empty text leaves the field without a value
            }
            if (field.type == FieldType::Boolean) {
                // A text that is none of the words goes on to be read as a number, so "0" and "-1"
                // work too.
                if (const auto yesNo = parseYesNo(bare)) {
                    return Value(std::int64_t{*yesNo});
                }
            }
            const auto number = parseNumber(bare);
            if (!number) {
                return needsNumber(field, *text);
            }
            return toNumberOfType(*number, field);
        }
        return toNumberOfType(value, field);
    }
    if (field.type == FieldType::Text || field.type == FieldType::Memo) {
        // Numbers are accepted here as their text: 5 becomes "5". The limit counts characters, not
        // bytes, so "été" fits a size of 3 though it takes five bytes.
        std::string text = valueText(value);
        if (field.type == FieldType::Text && field.size > 0 &&
            characterCount(text) > static_cast<std::size_t>(field.size)) {
            return Error{"the text " + quotedExcerpt(text) + " is longer than the " +
                         std::to_string(field.size) + " characters of the field " +
                         quoted(field.name)};
        }
        return Value(std::move(text));
    }
    return value; // Date, Binary and other fields keep what they are given
}

} // namespace tolvane::platform::database
