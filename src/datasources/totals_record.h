// A totals record at the end of a table's items: a workbook row or a database record whose
// amounts equal the sums of the three or more items before it (RunningTotals), with no item of
// its own (no item column, or an empty one, or a totals word there), where no item follows it
// (the data's end or a group marker).  As a text file's totals line, it is refused naming it.
#pragma once

#include "datasources/running_totals.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// Whether the text of a record's item names no item: blank, or holding a word of a totals line
// ("TOTAL", "Grand total", "Subtotal:"), the words the text readers know such a line by.
bool namesNoItem(std::string_view item);

// "Row 4 of ...": a record's place ("row 4 of ...") capitalized where it opens a sentence.
std::string placeOpening(std::string place);

class TotalsRecordWatch {
public:
    // An item's record at `place` ("row 7", "record 7"), its `amounts` (not a group marker's),
    // and whether it has no item of its own.
    void note(std::span<const double> amounts, std::string place, bool withoutItem) {
        noteAt(
            amounts, [&place] { return std::move(place); }, withoutItem);
    }
    // The same, the place written by `place()` only for a record that holds sums: a read of a
    // million records writes no million places.
    template <class Place>
    void noteAt(std::span<const double> amounts, Place&& place, bool withoutItem) {
        if (withoutItem && totals_.areSums(amounts))
            last_ = place();
        else
            last_.reset();
        lastCount_ = amounts.size();
        totals_.add(amounts);
    }
    // The items end here (the data's end, or a group marker that begins other items): the
    // sentence refusing the record before, when it is a totals record ("Row 7 holds amounts
    // equal to the sums of the items before it, and no item follows it: ..."); the sums start
    // again.
    std::optional<std::string> itemsEnd();
    // The same where the records are units of a unit source and the group ends where the
    // sample's count of `units` ("the secondary units of primary unit 2") does, so that other
    // units may follow: "Row 7 holds counts equal to the sums of the secondary units of primary
    // unit 2 before it, and closes them: a totals line, ...".
    std::optional<std::string> unitsEnd(std::string_view units);

private:
    // The place of the last record, capitalized, where it holds sums; the sums start again.
    std::optional<std::string> endedPlace();

    RunningTotals totals_;
    std::optional<std::string> last_; // the place of the last record, where it holds sums
    std::size_t lastCount_ = 0;
};

} // namespace tolvane::datasources
