// Whether a line of a data file is a totals line, told by its amounts rather than its words: a
// line whose every amount equals the sum of the same column over the items read before it (since
// the file's start, or the start of a group such as a stratum), after a few items, is a totals or
// subtotals line however it is spelled ("Grand-Total", "Summe", "10 items", none).  Sums of too
// few items tell nothing (10, 20 and 30 are everyday amounts), nor do sums of zero (a file of zero
// differences is no file of totals).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace tolvane::datasources {

// The fewest items whose sums a line of amounts is told by: with fewer, an amount that is the sum
// of those before it is everyday data.
inline constexpr std::size_t kLeastItemsSummed = 3;

class RunningTotals {
public:
    // `leastItems`: fewer where a line holds several counts that must all be sums at once.
    explicit RunningTotals(std::size_t leastItems = kLeastItemsSummed) : leastItems_(leastItems) {}

    // Whether `amounts` are the sums of the items added since the last restart: at least
    // `leastItems` items, the same number of amounts as each of them, each amount equal to its
    // column's sum (to the last of some twelve significant digits, beyond what a written amount
    // differs by from a sum of such amounts), and not every sum zero. Inline, as add: the column
    // reader asks for every record.
    bool areSums(std::span<const double> amounts) const {
        if (items_ < leastItems_ || mixed_ || amounts.size() != columns_.size() ||
            amounts.empty()) {
            return false;
        }
        bool anyNonZero = false;
        for (std::size_t column = 0; column < amounts.size(); ++column) {
            const double sum = columns_[column].total();
            if (!sameAmount(amounts[column], sum)) {
                return false;
            }
            anyNonZero = anyNonZero || sum != 0.0;
        }
        return anyNonZero;
    }

    // Adds an item's amounts to the sums; an item with another number of amounts than those
    // before it leaves the sums unable to name a totals line until the next restart.
    void add(std::span<const double> amounts) {
        if (items_ == 0) {
            columns_.assign(amounts.size(), Column{});
        } else if (amounts.size() != columns_.size()) {
            mixed_ = true;
        }
        ++items_;
        if (mixed_) {
            return;
        }
        for (std::size_t column = 0; column < amounts.size(); ++column) {
            // Neumaier's summation: the part of the smaller addend that the sum cannot hold is
            // kept.
            Column& held = columns_[column];
            const double value = amounts[column];
            const double sum = held.sum + value;
            held.lost += std::fabs(held.sum) >= std::fabs(value) ? (held.sum - sum) + value
                                                                 : (value - sum) + held.sum;
            held.sum = sum;
        }
    }

    // Begins a new group: the sums and the count start again from nothing.
    void restart();

    std::size_t items() const { return items_; }

private:
    // How near an amount must be to its column's sum to be that sum, relative to the larger of
    // the two: written amounts that differ do so in a digit far above this.
    static constexpr double kRelativeTolerance = 1e-12;
    static bool sameAmount(double amount, double sum) {
        const double scale = std::max(std::fabs(amount), std::fabs(sum));
        return std::fabs(amount - sum) <= kRelativeTolerance * scale;
    }

    // Per column, a compensated sum (the running sum and the low-order parts it lost), so that
    // a sum of many amounts with cents equals the written total.
    struct Column {
        double sum = 0.0;
        double lost = 0.0;
        double total() const { return sum + lost; }
    };
    std::vector<Column> columns_;
    std::size_t leastItems_;
    std::size_t items_ = 0;
    bool mixed_ = false; // items with different numbers of amounts were added
};

} // namespace tolvane::datasources
