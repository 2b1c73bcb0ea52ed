/*
 * Tests whether the digits before the comma rise by one from each data line to the next, and words
 * the refusal for a file where they do. The header's note() calls countsLine() before it adds to
 * lines_, so lines_ holds the number of earlier lines during the test.
 */
#include "datasources/comma_item_watch.h"
#include "platform/format/quoted_excerpt.h"

#include "datasources/written_number.h"

namespace tolvane::datasources {

bool CommaItemWatch::countsLine(std::string_view written) {
    const std::size_t comma = written.find(',');
    // At most six digits may stand before the comma, which keeps the sum below from overflowing.
    if (comma == std::string_view::npos || comma == 0 || comma > 6) {
        return false;
    }
    std::size_t place = 0;
    for (std::size_t at = 0; at < comma; ++at) {
        if (written[at] < '0' || written[at] > '9') {
            return false;
        }
        place = 10 * place + static_cast<std::size_t>(written[at] - '0');
    }
    const std::string_view amount = written.substr(comma + 1);
    const auto digit = [&](std::size_t at) { return amount[at] >= '0' && amount[at] <= '9'; };
    // Three digits, whole ("2,310") or with decimals ("2,310.25").
    if (lines_ == 0) {
        start_ = place;
    }
    // After "1,250.00" start_ is 1, so the second line, with lines_ at 1, must have place 2, as
    // "2,310.25" does. "310." fails for want of a digit after its point, and "250,000.00" because
    // a comma follows its three digits.
    if (place != start_ + lines_ || amount.size() < 3 || !digit(0) || !digit(1) || !digit(2) ||
        (amount.size() > 3 && (amount.size() < 5 || amount[3] != '.'))) {
        return false;
    }
    for (std::size_t at = 4; at < amount.size(); ++at) {
        if (!digit(at)) {
            return false;
        }
    }
    return true;
}

std::string CommaItemWatch::sentence() const {
    return "Line " + std::to_string(first_) + " holds " + platform::quotedExcerpt(written_) +
           ", and the part before the comma of each data line counts the lines as item numbers "
           "do (" +
           std::to_string(start_) + ", " + std::to_string(start_ + 1) + ", " +
           std::to_string(start_ + 2) +
           ", ...): the file may hold item numbers and amounts parted by commas, or "
           "amounts with thousands grouped, and which is meant cannot be told; part item numbers "
           "from amounts with a blank or a Tab, and write amounts without thousands commas.";
}

} // namespace tolvane::datasources
