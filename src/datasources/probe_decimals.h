// The decimals of a probe sample's values, learned from its first values as a data file's are
// learned from its first lines: where all but one of at least eight are written with the same
// decimals, a value written with others (a page number, a count of the items) is refused with its
// line.  The first values are judged once the rule is known, so that one among them is refused
// too; the values are handed on as they are read, since a refusal ends the whole reading.
#pragma once

#include "datasources/line_shape.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

class ProbeDecimals {
public:
    // A value as noted: its line, its row (its place among the sample's values, from 1), its
    // decimals as bits (bit d: d decimals), whether a currency sign marks it, as written, and
    // whether its decimals end in a written zero.
    struct Value {
        std::size_t line = 0;
        std::int64_t row = 0;
        std::uint32_t decimals = 0;
        bool marked = false;
        std::string written;
        bool zeroWritten = false;
    };

    // Notes a value; false when it, or one of the first values once the rule is known from them,
    // does not fit the rule (refused() tells which).
    bool note(std::size_t line, std::int64_t row, std::uint32_t decimals, bool marked,
              std::string_view written, bool zeroWritten) {
        // Most values fit the rule as written and tell nothing new of the zeros.
        return (decided_ && !zeroWritten && fitsDecimals(weighed(decimals, marked), decimals_)) ||
               noteValue(line, row, decimals, marked, written, zeroWritten);
    }
    // At the sample's end: false when one of the first values does not fit the rule known now,
    // or when a value read as written with its trailing zeros dropped ("450" among "123.45")
    // stands in a sample whose other values show that their writer keeps the zeros.
    bool finish();
    // Where the sample is refused at its value `row` before the rule is known: whether one of
    // the values before it does not fit the rule that the values noted so far make, as a data
    // file's lines before a refused line make its rule (refused() tells which).
    bool refusesBefore(std::int64_t row) { return !decided_ && !decide() && refused_.row < row; }
    // Whether the rule is still to be learned from more of the first values.
    bool learning() const { return !decided_ && first_.size() < kShapeLines; }
    // Weighs a first value after a refused line, as its line shows it to every reader: its
    // decimals tell the rule, and whether they end in a written zero that the file keeps its
    // zeros; it is judged at no row (refusesBefore).
    void weighAhead(std::uint32_t decimals, bool marked, bool zeroWritten) {
        zerosKept_ = zerosKept_ || zeroWritten;
        first_.push_back({0, std::numeric_limits<std::int64_t>::max(), decimals, marked,
                          std::string(), zeroWritten});
    }
    // Whether the last first value noted stands on line `line`.
    bool notedOn(std::size_t line) const { return !first_.empty() && first_.back().line == line; }
    const Value& refused() const { return refused_; }
    // Whether some value's decimals ended in a written zero: the next ones need not tell it.
    bool zerosKept() const { return zerosKept_; }
    int decimals() const { return decimals_; }

private:
    // Amounts with a currency sign are weighed only where one of the first values at least has
    // one, the sample's currency: an amount in another currency may have other decimals.
    std::uint32_t weighed(std::uint32_t decimals, bool marked) const {
        return marked && !marked_ ? 0U : decimals;
    }
    // Whether `value` (as `written`) fits the rule; a value that fits it only as a "General"
    // export writes it is noted.
    bool judge(const Value& value, std::string_view written) {
        const std::uint32_t bits = weighed(value.decimals, value.marked);
        if (fitsDecimals(bits, decimals_)) {
            return true;
        }
        if (!zerosKept_ && fitsWithoutZeros(bits, decimals_)) {
            if (dropped_.line == 0) {
                dropped_ = value;
                dropped_.written.assign(written);
            }
            return true;
        }
        refused_ = value;
        refused_.written.assign(written);
        return false;
    }
    bool noteValue(std::size_t line, std::int64_t row, std::uint32_t decimals, bool marked,
                   std::string_view written, bool zeroWritten);
    // Learns the rule from the first values and judges them.
    bool decide();

    std::vector<Value> first_;
    bool decided_ = false;
    bool marked_ = false;
    bool zerosKept_ = false; // some value's decimals end in a written zero
    int decimals_ = -1;
    Value refused_;
    Value dropped_; // the first value read with its trailing zeros dropped (line 0: none)
};

} // namespace tolvane::datasources
