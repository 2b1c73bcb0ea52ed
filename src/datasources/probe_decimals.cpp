#include "datasources/probe_decimals.h"

#include <algorithm>

namespace tolvane::datasources {

bool ProbeDecimals::decide() {
    decided_ = true;
    const auto marked = static_cast<std::size_t>(
        std::count_if(first_.begin(), first_.end(), [](const Value& v) { return v.marked; }));
    marked_ = 2 * marked > first_.size();
    std::vector<std::uint32_t> weighed;
    for (const Value& value : first_) {
        weighed.push_back(value.marked && !marked_ ? 0U : value.decimals);
    }
    decimals_ = decimalsRule(weighed);
    for (const Value& value : first_) {
        if (!fits(value.decimals, value.marked)) {
            refused_ = value;
            return false;
        }
    }
    first_.clear();
    first_.shrink_to_fit();
    return true;
}

} // namespace tolvane::datasources
