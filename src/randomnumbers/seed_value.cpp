#include "randomnumbers/seed_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tolvane::randomnumbers {

double seedValueFromText(const std::string& text) {
    std::size_t end = 0;
    bool point = false;
    bool digit = false;
    while (end < text.size()) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++end;
    }
    if (!digit) {
        return 0.0;
    }
    double value = 0.0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + end, value);
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double: far above any seed the run accepts.
        return std::numeric_limits<double>::infinity();
    }
    return ptr == text.data() ? 0.0 : value;
}

std::optional<std::string> typedSeedRefusal(double seedValue) {
    if (!(seedValue > 0.0)) {
        return "The seed value must be positive.";
    }
    if (seedValue >= 1e15) {
        return "The seed value must be less than 10^15.";
    }
    return std::nullopt;
}

std::string seedText(double seedValue) {
    // The classic pictures round the 15-significant-digit decimal form of the number, an exact
    // half going away from zero.
    const double magnitude = std::fabs(seedValue);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    std::uint64_t mantissa = 0;
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] != '.') {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(scientific[i] - '0');
        }
    }
    int exponent = 0;
    std::size_t exponentStart = e + 1;
    if (scientific[exponentStart] == '+') {
        ++exponentStart; // from_chars takes no plus sign
    }
    std::from_chars(scientific.data() + exponentStart, scientific.data() + scientific.size(),
                    exponent);
    // hundredths = mantissa * 10^(exponent - 12), rounded half up.
    std::uint64_t hundredths = 0;
    const int shift = exponent - 12;
    if (shift >= 0) {
        hundredths = mantissa;
        for (int i = 0; i < shift; ++i) {
            hundredths *= 10;
        }
    } else if (shift > -17) {
        std::uint64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) {
            divisor *= 10;
        }
        hundredths = mantissa / divisor;
        if ((mantissa % divisor) * 2 >= divisor) {
            ++hundredths;
        }
    }
    const std::uint64_t whole = hundredths / 100;
    const std::uint64_t cents = hundredths % 100;
    std::string text = seedValue < 0 && hundredths != 0 ? "-" : "";
    if (whole != 0) {
        text += std::to_string(whole);
    }
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

double reseedNumber(double seedValue) {
    const std::string text = seedText(seedValue);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace tolvane::randomnumbers
