// A control record above the items it controls, judged as a totals line below them is: the first
// item of a file (or of its first group) whose amounts are the sums of the items after it ("12
// 13,929.01" above twelve items), or, where the items are amounts alone written with decimals, a
// whole number that counts them ("3" above three amounts).  Known only at the end of the items.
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

} // namespace tolvane::datasources
