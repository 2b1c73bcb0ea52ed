#include "randomnumbers/seed_value.h"

#include "platform/format/number_picture.h"

#include <charconv>
#include <cmath>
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
    return platform::formatNumber(seedValue, "#####.00");
}

double seedToTwoDecimals(double seedValue) {
    const std::string text = seedText(seedValue);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double reseedNumber(double seedValue) {
    return seedToTwoDecimals(seedValue);
}

} // namespace tolvane::randomnumbers
