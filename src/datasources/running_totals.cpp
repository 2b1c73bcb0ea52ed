#include "datasources/running_totals.h"

namespace tolvane::datasources {

void RunningTotals::start(std::size_t columns) {
    count_ = columns;
    held_.fill(Column{});
    if (columns > kHeldColumns) {
        more_.assign(columns, Column{});
    } else {
        more_.clear();
    }
}

void RunningTotals::restart() {
    start(0);
    items_ = 0;
    mixed_ = false;
    atRule_.clear();
    itemsAtRule_ = 0;
    ruleLine_ = 0;
}

RunningTotals::RuleSum RunningTotals::sumUnderRule(std::span<const double> amounts) const {
    if (items_ == 0 || mixed_ || amounts.size() != count_ || amounts.empty()) {
        return RuleSum::None;
    }
    const Column* const held = columns();
    bool sinceStart = true;
    bool anyNonZero = false;
    for (std::size_t column = 0; column < amounts.size(); ++column) {
        const double sum = held[column].total();
        sinceStart = sinceStart && sameAmount(amounts[column], sum);
        anyNonZero = anyNonZero || sum != 0.0;
    }
    if (sinceStart && anyNonZero) {
        return RuleSum::SinceStart;
    }
    // The items since the rule before: at least one, and not all of them (told above).
    if (ruleLine_ == 0 || items_ == itemsAtRule_ || itemsAtRule_ == 0 || atRule_.size() != count_) {
        return RuleSum::None;
    }
    anyNonZero = false;
    for (std::size_t column = 0; column < amounts.size(); ++column) {
        // The difference of two compensated sums, its rounding error found exactly (two-sum),
        // so that a few small items after many large ones are told to the cent.
        const Column& now = held[column];
        const Column& then = atRule_[column];
        const double apart = now.sum - then.sum;
        const double taken = apart - now.sum;
        const double error = (now.sum - (apart - taken)) + (-then.sum - taken);
        const double since = apart + (error + (now.lost - then.lost));
        if (!sameAmount(amounts[column], since)) {
            return RuleSum::None;
        }
        anyNonZero = anyNonZero || since != 0.0;
    }
    return anyNonZero ? RuleSum::SincePreviousRule : RuleSum::None;
}

void RunningTotals::markRule(std::size_t line) {
    ruleLine_ = line;
    itemsAtRule_ = items_;
    if (mixed_ || items_ == 0) {
        atRule_.clear();
        return;
    }
    const Column* const held = columns();
    atRule_.assign(held, held + count_);
}

} // namespace tolvane::datasources
