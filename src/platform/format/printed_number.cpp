/*
 * Rewrites the general number text into the print statement's form by editing its characters, and
 * pads the line to a zone boundary before each number after the first.
 */
#include "platform/format/printed_number.h"

#include "platform/format/number_picture.h"

namespace tolvane::platform {

std::string printedNumber(double value) {
    std::string general = formatGeneralNumber(value);
    // The sign comes off first so the zero test sees the digits: "-0.5" becomes "0.5", ".5", then
    // "-.5".
    const bool negative = !general.empty() && general.front() == '-';
    std::string digits = negative ? general.substr(1) : general;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
        digits.erase(0, 1); // the print statement writes no zero before the point
    }
    return (negative ? "-" : " ") + digits;
}

std::string printedNumbersInZones(const std::vector<double>& values) {
    constexpr std::size_t kZoneWidth = 14;
    std::string line;
    for (double value : values) {
        if (!line.empty()) {
            // Rounds up to whole zones: 3 characters give 16 / 14 = 1, so the next number starts
            // at column 15.
            const std::size_t zones = (line.size() + kZoneWidth - 1) / kZoneWidth;
            line.resize(zones * kZoneWidth, ' ');
        }
        line += printedNumber(value) + ' ';
    }
    return line;
}

} // namespace tolvane::platform
