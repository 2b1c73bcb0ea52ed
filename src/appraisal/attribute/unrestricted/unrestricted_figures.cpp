/*
 * Does the projected quantity's rounding on integers and puts ratios into percentage text through
 * one shared picture.
 */
#include "appraisal/attribute/unrestricted/unrestricted_figures.h"

#include "platform/format/number_picture.h"

namespace tolvane::appraisal::attribute {

std::int64_t projectedQuantity(std::int64_t items, std::int64_t sample, std::int64_t universe) {
    const std::int64_t product = items * universe;
    std::int64_t quotient = product / sample;
    const std::int64_t twiceRemainder = 2 * (product % sample);
    // With k = 1 and n = 2, N = 5 leaves an exact half over 2, and the even 2 stays; N = 7 leaves
    // a half over 3, which goes up to 4.
    if (twiceRemainder > sample || (twiceRemainder == sample && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

std::string percentText(double fraction) {
    return platform::formatNumber(fraction, "###.000%");
}

std::string limitPercentText(std::int64_t limit, std::int64_t universe) {
    return percentText(static_cast<double>(limit) / static_cast<double>(universe));
}

} // namespace tolvane::appraisal::attribute
