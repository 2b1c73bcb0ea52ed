/*
 * Turns the seed box's text into a number, refuses one out of range, and rounds by formatting and
 * reading back, so the number used agrees with the seed's text.
 */
#include "randomnumbers/seed_value.h"

#include "platform/basic/leading_number.h"
#include "platform/format/number_picture.h"

#include <charconv>

namespace tolvane::randomnumbers {

double seedValueFromText(const std::string& text) {
    return platform::leadingNumber(text);
}

std::optional<std::string> typedSeedRefusal(double seedValue) {
    // Negated so that NaN is refused too.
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

// 12.346 becomes "12.35" and reads back as 12.35.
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
