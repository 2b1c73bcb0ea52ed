// A control record above the items it controls, judged as a totals line below them is: the first
// item of a file (or of its first group) whose amounts are the sums of the items after it ("12
// 13,929.01" above twelve items), or, where the items are amounts alone written with decimals, a
// whole number that counts them ("3" above three amounts).  Known only at the end of the items.
// A count below the items is judged as the count above them is (EndCountWatch).
#pragma once

#include "datasources/running_totals.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// What a source's records are called in the sentence refusing a control record: a data file's
// lines hold amounts and are items; a unit file's lines hold counts and are units, whose counts
// belong in the file.
struct ControlRecordWords {
    std::string_view values = "amounts";
    std::string_view records = "lines";
    std::string_view item = "an item";
    std::string_view leaveOut = "leave control records, totals and counts out of the data file.";
};

class ControlRecordWatch {
public:
    explicit ControlRecordWatch(ControlRecordWords words = {}) : words_(words) {}
    // Notes the first item: its line, its amounts, its first amount as written, and whether it
    // is one amount written whole.
    void note(std::size_t line, std::span<const double> amounts, std::string_view written,
              bool whole);
    // Notes that an item after it holds an amount written whole.
    void noteLater(bool whole) { laterWhole_ = laterWhole_ || whole; }
    // At the end of the items summed in `totals` (the first one among them): the sentence that
    // refuses the first item, "" where it is an item.  `amountsAlone`: the items hold no item
    // numbers, so that a whole number may count them.
    std::string sentence(const RunningTotals& totals, bool amountsAlone) const;
    // The same without the line's name, for a reader that names the line and its file itself:
    // "holds \"60\", the sum of ..."; line() names the line.
    std::string reason(const RunningTotals& totals, bool amountsAlone) const;
    std::size_t line() const { return line_; }

private:
    ControlRecordWords words_;
    std::size_t line_ = 0; // 0: no item noted
    std::vector<double> amounts_;
    std::string written_;
    bool whole_ = false;
    bool laterWhole_ = false;
};

// The sentence that refuses line `line`, whose number `written` counts the `words.values` above it:
// "Line 4 holds \"3\", the count of the amounts before it: a control record, ...".
std::string countBelowSentence(std::size_t line, std::string_view written,
                               const ControlRecordWords& words);

// A count below the items it counts, judged as the count above them is: the last item of a file
// (or of a group that a group marker ends), one amount alone written whole, that equals the number
// of items above it in its group, three at least, where no item above it in the file is written
// whole ("3" under "100.00", "200.00" and "300.00").  A whole amount above it shows that whole
// numbers are amounts ("4", "7", "2"), as a whole amount below a count at the top does.
class EndCountWatch {
public:
    explicit EndCountWatch(ControlRecordWords words = {}) : words_(words) {}
    // Notes item `item` of its group (from 1) on line `line`, one amount alone written whole
    // (`written`, of `value`).  False once the group holds two such items: no item of it is a
    // count, and the watch need not hear of more until restart().
    bool note(std::size_t item, std::size_t line, double value, std::string_view written);
    // At the end of a group of `items` items: the sentence that refuses its last item, "" where
    // it is an item.
    std::string sentence(std::size_t items) const;
    // The line of the item that may count the items above it (0: none).
    std::size_t line() const { return counts_ ? line_ : 0; }
    // A new group begins, its items counted from 1 again.  False where an item written whole
    // stood above it: whole numbers are the file's amounts, and none of its groups ends in a count.
    bool restart() {
        counts_ = false;
        return item_ == 0;
    }

private:
    ControlRecordWords words_;
    std::size_t item_ = 0; // the file's first item written whole, in its group (0: none yet)
    bool counts_ = false;  // and it equals the number of items above it (three at least)
    std::size_t line_ = 0;
    std::string written_;
};

} // namespace tolvane::datasources
