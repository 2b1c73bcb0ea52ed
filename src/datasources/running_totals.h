// Whether a line of a data file is a totals line, told by its amounts rather than its words: a
// line whose every amount equals the sum of the same column over the items read before it (since
// the file's start, or the start of a group such as a stratum), after a few items, is a totals or
// subtotals line however it is spelled ("Grand-Total", "Summe", "10 items", none).  Sums of too
// few items tell nothing (10, 20 and 30 are everyday amounts), nor do sums of zero (a file of zero
// differences is no file of totals).  Every item of a file passes here, so the work of a line stays
// in this header and the sums of the usual few columns stay in the object itself.
#pragma once

#include <algorithm>
#include <array>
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
    // differs by from a sum of such amounts), and not every sum zero.
    bool areSums(std::span<const double> amounts) const {
        if (items_ < leastItems_ || mixed_ || amounts.size() != count_ || amounts.empty()) {
            return false;
        }
        const Column* const held = columns();
        bool anyNonZero = false;
        for (std::size_t column = 0; column < amounts.size(); ++column) {
            const double sum = held[column].total();
            if (!sameAmount(amounts[column], sum)) {
                return false;
            }
            anyNonZero = anyNonZero || sum != 0.0;
        }
        return anyNonZero;
    }

    // Whether `first`, the amounts of the first item added since the last restart, are the sums
    // of the items added after it (at least `leastItems` of them): a control record above its
    // items, judged as a totals line below them is.
    bool firstSumsTheRest(std::span<const double> first) const {
        if (items_ < leastItems_ + 1 || mixed_ || first.size() != count_ || first.empty()) {
            return false;
        }
        const Column* const held = columns();
        bool anyNonZero = false;
        for (std::size_t column = 0; column < first.size(); ++column) {
            const double rest = held[column].total() - first[column];
            if (!sameAmount(first[column], rest)) {
                return false;
            }
            anyNonZero = anyNonZero || rest != 0.0;
        }
        return anyNonZero;
    }

    // What a line right under a rule ("-------") sums, where its amounts are the sums of the
    // items of one column of figures: the items since the last restart, or since the rule before
    // it (markRule).  A rule is drawn under figures to total them, so one item is enough.
    enum class RuleSum { None, SinceStart, SincePreviousRule };
    RuleSum sumUnderRule(std::span<const double> amounts) const;

    // Notes a rule at line `line`, right above the line about to be added: the items after it
    // are summed apart as well, for the line under the next rule.  Costs nothing a line.
    void markRule(std::size_t line);
    // The line of the last rule marked (0: none since the last restart).
    std::size_t ruleLine() const { return ruleLine_; }

    // Adds an item's amounts to the sums; an item with another number of amounts than those
    // before it leaves the sums unable to name a totals line until the next restart.  Inline in
    // every reader's loop, whatever else that loop holds: it runs for every item.
    [[gnu::always_inline]] void add(std::span<const double> amounts) {
        if (items_ == 0) {
            start(amounts.size());
        } else if (amounts.size() != count_) {
            mixed_ = true;
        }
        ++items_;
        if (mixed_) {
            return;
        }
        Column* const held = columns();
        // The sums never overlap the amounts: no check for it before the loop, which would cost
        // a line of one amount more than its addition.
        _Pragma("GCC ivdep") for (std::size_t column = 0; column < amounts.size(); ++column) {
            held[column].add(amounts[column]);
        }
    }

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
        // Knuth's two-sum: the rounding error of each addition, found exactly without a branch
        // on which addend is larger, is kept apart.
        void add(double value) {
            const double next = sum + value;
            const double taken = next - sum; // the part of `value` the sum took in
            lost += (sum - (next - taken)) + (value - taken);
            sum = next;
        }
    };
    // How near an amount must be to its column's sum to be that sum, relative to the larger of
    // the two: written amounts that differ do so in a digit far above this.
    static constexpr double kRelativeTolerance = 1e-12;
    // The columns most files hold, kept without an allocation.
    static constexpr std::size_t kHeldColumns = 4;

    static bool sameAmount(double amount, double sum) {
        const double scale = std::max(std::fabs(amount), std::fabs(sum));
        return std::fabs(amount - sum) <= kRelativeTolerance * scale;
    }
    // The sums start from nothing for items of `columns` amounts.
    void start(std::size_t columns);
    Column* columns() { return count_ <= kHeldColumns ? held_.data() : more_.data(); }
    const Column* columns() const { return count_ <= kHeldColumns ? held_.data() : more_.data(); }

    std::array<Column, kHeldColumns> held_{};
    std::vector<Column> more_; // the columns of an item of more than kHeldColumns amounts
    std::size_t count_ = 0;    // the amounts of each item
    std::size_t leastItems_;
    std::size_t items_ = 0;
    bool mixed_ = false; // items with different numbers of amounts were added
    // The sums and the count of items at the last rule marked: the items since it are the
    // difference, found only for a line under a rule.
    std::vector<Column> atRule_;
    std::size_t itemsAtRule_ = 0;
    std::size_t ruleLine_ = 0;
};

} // namespace tolvane::datasources
