/*
 * Builds the blank-padded line for one stratum and the heading above the list.
 */
#include "appraisal/variable/stratified_multistage/multistage_list_line.h"

#include "platform/format/printed_number.h"

namespace tolvane::appraisal::variable {

namespace {

// Pads on the left, so "30" in width 11 gets nine blanks; the size test comes first because the
// unsigned subtraction would wrap for a longer text.
std::string right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

} // namespace

std::string multistageListLine(int stratum, const StratumPair& pair) {
    return right(platform::printedNumber(stratum), 3) +
           right(platform::printedNumber(pair.estimate), 16) +
           right(platform::printedNumber(pair.stdError), 11);
}

std::string multistageListHeading(int strata) {
    return strata > 4 ? "Stratum      Point Estimate      Standard Error"
                      : "Stratum      Point Estimate  Standard Error";
}

} // namespace tolvane::appraisal::variable
