// What the units of a unit source (a primary-unit or a secondary-unit file, sheet or table, the
// units an RHC selection draws from) are held to beyond their counts, the same for text, sheets
// and tables: a unit named by a totals word ("TOTAL", "Grand total") is a totals line, as the text
// readers know one by its words; the last unit of a group (all the primary units, or one primary
// unit's secondary units) holding the sums of the group's units before it, with no name or a
// totals word, is their subtotal; a first unit whose counts are the sums of the units after it,
// those past the sample's count too, is a control record.
#pragma once

#include "datasources/control_record_watch.h"
#include "datasources/running_totals.h"
#include "datasources/totals_record.h"

#include <span>
#include <string>
#include <string_view>

namespace tolvane::datasources {

class UnitSourceWatch {
public:
    // `records`: what the source is made of ("lines", "rows", "records").
    explicit UnitSourceWatch(std::string_view records);

    // The sentence refusing a unit at `place` ("the cell A4 of the spreadsheet \"PU\"") by the
    // totals word that ends its name `id` ("The cell A4 ... holds \"TOTAL\", the word of a
    // totals line, ..."), as a text unit file's line is refused by the word before its counts;
    // "" where the name is a unit's.
    static std::string namedAsTotals(const std::string& place, std::string_view id);
    // A unit within the sample's count, at `place` ("row 4 of the spreadsheet \"PU\""), named
    // `id`, with its counts (the same number for every unit of the source: two for a three-stage
    // unit, five for an RHC primary unit), the first as `written`.
    void note(const std::string& place, std::string_view id, std::span<const double> counts,
              std::string_view written);
    // A unit past the sample's count, read only to judge the first unit.
    void noteLater(std::span<const double> counts) { all_.add(counts); }
    // The `units` of a group ("the secondary units of primary unit 2") end here: the sentence
    // refusing the last of them as their subtotal, "" where it is a unit.
    std::string groupEnd(std::string_view units) { return ended(group_, units); }
    // The same for every unit of the source read ("the secondary units").
    std::string sourceEnd(std::string_view units) { return ended(whole_, units); }
    // Whether a unit the watch has not noted (one past the sample's count, or one its checks
    // refused), at `place`, named `id`, with its counts, closes the group's units, or every unit
    // of the source read, as their totals line: the sentence groupEnd or sourceEnd would give had
    // it been noted, "" where it names a unit or holds no sums.  The watch stays as it was.
    std::string groupEndWith(const std::string& place, std::string_view id,
                             std::span<const double> counts, std::string_view units) const {
        return endedWith(place, id, counts, units, &UnitSourceWatch::groupEnd);
    }
    std::string sourceEndWith(const std::string& place, std::string_view id,
                              std::span<const double> counts, std::string_view units) const {
        return endedWith(place, id, counts, units, &UnitSourceWatch::sourceEnd);
    }
    // After the units and those past the sample's count: the sentence refusing the first unit as
    // a control record, "" where it is a unit.
    std::string controlRecord() const;
    // Both judgements of the source's end: the first unit refused as a control record, else the
    // last as the totals line of `units`; "" where every unit is one.
    std::string sourceRefusal(std::string_view units) {
        std::string control = controlRecord();
        return control.empty() ? sourceEnd(units) : control;
    }

private:
    std::string endedWith(const std::string& place, std::string_view id,
                          std::span<const double> counts, std::string_view units,
                          std::string (UnitSourceWatch::*end)(std::string_view)) const;
    static std::string ended(TotalsRecordWatch& totals, std::string_view units) {
        return totals.unitsEnd(units).value_or(std::string());
    }

    ControlRecordWatch control_;
    RunningTotals all_;       // every unit, those past the sample's count too
    TotalsRecordWatch group_; // the units of the group read
    TotalsRecordWatch whole_; // the units of the source read
    std::string firstPlace_;
};

} // namespace tolvane::datasources
