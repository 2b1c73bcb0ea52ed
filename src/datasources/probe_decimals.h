// The decimals of a probe sample's values, learned from its first values as a data file's are
// learned from its first lines: where all but one of at least eight are written with the same
// decimals, a value written with others (a page number, a count of the items) is refused with its
// line.  The first values are judged once the rule is known, so that one among them is refused
// too; the values are handed on as they are read, since a refusal ends the whole reading.
#pragma once

#include "datasources/line_shape.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

class ProbeDecimals {
public:
    // A value as noted: its line, its row (its place among the sample's values, from 1), its
    // decimals as bits (bit d: d decimals), whether a currency sign marks it, as written.
    struct Value {
        std::size_t line = 0;
        std::int64_t row = 0;
        std::uint32_t decimals = 0;
        bool marked = false;
        std::string written;
    };

    // Notes a value; false when it, or one of the first values once the rule is known from them,
    // does not fit the rule (refused() tells which).
    bool note(std::size_t line, std::int64_t row, std::uint32_t decimals, bool marked,
              std::string_view written) {
        if (decided_) {
            if (fits(decimals, marked)) {
                return true;
            }
            refused_ = {line, row, decimals, marked, std::string(written)};
            return false;
        }
        first_.push_back({line, row, decimals, marked, std::string(written)});
        return first_.size() < kShapeLines || decide();
    }
    // At the sample's end: false when one of the first values does not fit the rule known now.
    bool finish() { return decided_ || decide(); }
    const Value& refused() const { return refused_; }
    int decimals() const { return decimals_; }

private:
    // Amounts with a currency sign are weighed only where most of the first values have one: an
    // amount in another currency may have other decimals.
    bool fits(std::uint32_t decimals, bool marked) const {
        return fitsDecimals(marked && !marked_ ? 0U : decimals, decimals_);
    }
    // Learns the rule from the first values and judges them.
    bool decide();

    std::vector<Value> first_;
    bool decided_ = false;
    bool marked_ = false;
    int decimals_ = -1;
    Value refused_;
};

} // namespace tolvane::datasources
