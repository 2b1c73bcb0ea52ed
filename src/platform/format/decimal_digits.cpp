#include "platform/format/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tolvane::platform {

namespace {

void stripTrailingZeros(DecimalDigits& value) {
    while (!value.digits.empty() && value.digits.back() == '0') {
        value.digits.pop_back();
    }
    if (value.digits.empty()) {
        value.negative = false;
        value.pointPosition = 0;
    }
}

// Parses the scientific text "d.ddd e±x" that std::to_chars writes.
DecimalDigits fromScientificText(const char* begin, const char* end) {
    DecimalDigits result;
    const char* p = begin;
    if (p != end && *p == '-') {
        result.negative = true;
        ++p;
    }
    int exponent = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            result.digits.push_back(*p);
        }
    }
    if (p != end) {
        ++p; // 'e'
        const char* exponentBegin = (p != end && *p == '+') ? p + 1 : p;
        std::from_chars(exponentBegin, end, exponent);
    }
    // to_chars writes one digit before the point: d.ddd × 10^e = 0.dddd × 10^(e+1).
    result.pointPosition = exponent + 1;
    stripTrailingZeros(result);
    return result;
}

DecimalDigits viaToChars(double value, bool shortest) {
    if (value == 0.0 || !std::isfinite(value)) {
        return {};
    }
    char buffer[64];
    const auto written = shortest ? std::to_chars(buffer, buffer + sizeof buffer, value,
                                                  std::chars_format::scientific)
                                  : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                  std::chars_format::scientific, 14);
    return fromScientificText(buffer, written.ptr);
}

// Keeps the first `keep` digits (keep may be <= 0) and rounds half away from zero on the digit
// that follows them.
DecimalDigits roundAtDigit(DecimalDigits value, int keep) {
    if (value.isZero() || keep >= static_cast<int>(value.digits.size())) {
        return value;
    }
    if (keep < 0) {
        return {}; // even the first digit lies two or more places below the rounding place
    }
    const bool up = value.digits[static_cast<std::size_t>(keep)] >= '5';
    value.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && value.digits[static_cast<std::size_t>(i)] == '9') {
            value.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++value.digits[static_cast<std::size_t>(i)];
        } else {
            value.digits.insert(value.digits.begin(), '1');
            ++value.pointPosition;
        }
    }
    stripTrailingZeros(value);
    return value;
}

} // namespace

DecimalDigits decimalOf(double value) {
    return viaToChars(value, false);
}

DecimalDigits shortestDecimalOf(double value) {
    return viaToChars(value, true);
}

DecimalDigits roundToPlaces(DecimalDigits value, int places) {
    const int keep = value.pointPosition + places;
    return roundAtDigit(std::move(value), keep);
}

DecimalDigits roundToSignificant(DecimalDigits value, int count) {
    return roundAtDigit(std::move(value), count);
}

} // namespace tolvane::platform
