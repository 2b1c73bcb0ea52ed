#include "datasources/running_totals.h"

#include <algorithm>
#include <cmath>

namespace tolvane::datasources {

namespace {
// How near an amount must be to its column's sum to be that sum, relative to the larger of the
// two: written amounts that differ do so in a digit far above this.
constexpr double kRelativeTolerance = 1e-12;

bool sameAmount(double amount, double sum) {
    const double scale = std::max(std::fabs(amount), std::fabs(sum));
    return std::fabs(amount - sum) <= kRelativeTolerance * scale;
}
} // namespace

bool RunningTotals::areSums(std::span<const double> amounts) const {
    if (items_ < kLeastItemsSummed || mixed_ || amounts.size() != columns_.size() ||
        amounts.empty())
        return false;
    bool anyNonZero = false;
    for (std::size_t column = 0; column < amounts.size(); ++column) {
        const double sum = columns_[column].total();
        if (!sameAmount(amounts[column], sum))
            return false;
        anyNonZero = anyNonZero || sum != 0.0;
    }
    return anyNonZero;
}

void RunningTotals::add(std::span<const double> amounts) {
    if (items_ == 0)
        columns_.assign(amounts.size(), Column{});
    else if (amounts.size() != columns_.size())
        mixed_ = true;
    ++items_;
    if (mixed_)
        return;
    for (std::size_t column = 0; column < amounts.size(); ++column) {
        // Neumaier's summation: the part of the smaller addend that the sum cannot hold is kept.
        Column& held = columns_[column];
        const double value = amounts[column];
        const double sum = held.sum + value;
        held.lost += std::fabs(held.sum) >= std::fabs(value) ? (held.sum - sum) + value
                                                             : (value - sum) + held.sum;
        held.sum = sum;
    }
}

void RunningTotals::restart() {
    columns_.clear();
    items_ = 0;
    mixed_ = false;
}

} // namespace tolvane::datasources
