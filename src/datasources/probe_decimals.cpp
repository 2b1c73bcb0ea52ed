/*
 * Learns one decimals rule from the first kShapeLines values and judges those and later ones by
 * it; a shorter sample gets its rule in finish(), so that call must follow the last value.
 */
#include "datasources/probe_decimals.h"

#include <algorithm>

namespace tolvane::datasources {

bool ProbeDecimals::noteValue(std::size_t line, std::int64_t row, std::uint32_t decimals,
                              bool marked, std::string_view written, bool zeroWritten) {
    zerosKept_ = zerosKept_ || zeroWritten;
    if (decided_) {
        // judge() copies `written` itself where it keeps the value, so none is copied here.
        return judge({line, row, decimals, marked, std::string(), zeroWritten}, written);
    }
    first_.push_back({line, row, decimals, marked, std::string(written), zeroWritten});
    return first_.size() < kShapeLines || decide();
}

bool ProbeDecimals::decide() {
    decided_ = true;
    const auto marked = static_cast<std::size_t>(
        std::count_if(first_.begin(), first_.end(), [](const Value& v) { return v.marked; }));
    // Values with the sample's currency sign are of its one currency: weighed where any is.
    marked_ = marked > 0;
    std::vector<std::uint32_t> bits;
    // weighed() reads marked_, which must therefore be set before this loop.
    for (const Value& value : first_) {
        bits.push_back(weighed(value.decimals, value.marked));
    }
    decimals_ = decimalsRule(bits);
    for (const Value& value : first_) {
        if (!judge(value, value.written)) {
            return false;
        }
    }
    first_.clear();
    first_.shrink_to_fit();
    return true;
}

bool ProbeDecimals::finish() {
    if (!decided_ && !decide()) {
        return false;
    }
    // Under a two-decimal rule, "450" passes while no written zero is known; a later "123.40" sets
    // zerosKept_, and "450" is refused here.
    if (zerosKept_ && dropped_.line != 0) {
        refused_ = dropped_;
        return false;
    }
    return true;
}

} // namespace tolvane::datasources
