// Whether a line of a data file is a totals line, told by its amounts rather than its words: a
// line whose every amount equals the sum of the same column over the items read before it (since
// the file's start, or the start of a group such as a stratum), after at least two items, is a
// totals or subtotals line however it is spelled ("Grand-Total", "Summe", "10 items", none).
// Sums of fewer than three items tell nothing (10, 20 and 30 are everyday amounts), nor do sums of
// zero (a file of zero differences is no file of totals).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tolvane::datasources {

// The fewest items whose sums a totals line is told by.
inline constexpr std::size_t kLeastItemsSummed = 3;

class RunningTotals {
public:
    // Whether `amounts` are the sums of the items added since the last restart: at least
    // kLeastItemsSummed items, the same number of amounts as each of them, each amount equal to its
    // column's sum (to the last of some twelve significant digits, beyond what a written amount
    // differs by from a sum of such amounts), and not every sum zero.
    bool areSums(std::span<const double> amounts) const;

    // Adds an item's amounts to the sums; an item with another number of amounts than those
    // before it leaves the sums unable to name a totals line until the next restart.
    void add(std::span<const double> amounts);

    // Begins a new group: the sums and the count start again from nothing.
    void restart();

    std::size_t items() const { return items_; }

private:
    // Per column, a compensated sum (the running sum and the low-order parts it lost), so that
    // a sum of many amounts with cents equals the written total.
    struct Column {
        double sum = 0.0;
        double lost = 0.0;
        double total() const { return sum + lost; }
    };
    std::vector<Column> columns_;
    std::size_t items_ = 0;
    bool mixed_ = false; // items with different numbers of amounts were added
};

} // namespace tolvane::datasources
